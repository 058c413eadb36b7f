/*
 * Shows one angle and takes no input. OnInitDialog derives it from the friction angle of the
 * reinforced soil and keeps it as text, which DoDataExchange passes to static 2265.
 */
#include "engine/dialogs/CNcmaEarthInternal.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CDeltaCoulomb.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Ka is calculated in such a way that :", {10, 10, 200, 8}},
    {-1, Static, "δ  =  2/3 of  φ", {20, 28, 70, 10}},
    {-1, Static, "reinforced", {90, 33, 40, 8}},
    {-1, Static, "=", {132, 28, 10, 10}},
    {2265, Static, "", {145, 28, 60, 10}},
    {fw::IDOK, DefButton, "&RETURN", {170, 58, 50, 14}},
    {2346, Static, "IDD_NCMA_EARTHPRESSURE", {10, 64, 100, 8}},
};
const fw::DialogTemplate kTemplate{840, "IDD_NCMA_EARTHPRESSURE", "Variation of Earth Pressure Coefficient -- NCMA",
                                   {0, 0, 232, 80}, {"MS Sans Serif", 8}, kControls};
} // namespace

CNcmaEarthInternal::CNcmaEarthInternal() : fw::Dialog(kTemplate)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CNcmaEarthInternal::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2265, m_deltaText); }

bool CNcmaEarthInternal::OnInitDialog()
{
    const CQzApp& app = theApp();
    // Uses the helper of CDeltaCoulomb rather than a formula of its own. By the 2/3 rule on the
    // dialog, φ = 34° appears as 22.67.
    const double delta = CDeltaCoulomb::TwoThirdsOf(app.m_phiReinforced);
    // The unit is part of the text, and one label variant spells it out instead of using the
    // degree sign. The text is built before the base class call, so it is ready when that runs.
    m_deltaText = fw::Format("%.2f", delta) + (app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC ? " deg." : " °");
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}
