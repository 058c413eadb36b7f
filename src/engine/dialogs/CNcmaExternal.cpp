// Dialog 841: the delta of NCMA.

#include "engine/dialogs/CNcmaExternal.h"

#include "state/CQzApp.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Picture, "δ", {10, 10, 8, 8}},
    {-1, Static, "is the smaller of: (", {20, 10, 60, 8}},
    {-1, Picture, "φ", {82, 10, 8, 8}},
    {-1, Static, "reinforced", {92, 10, 36, 8}},
    {-1, Static, ",", {130, 10, 4, 8}},
    {-1, Picture, "φ", {136, 10, 8, 8}},
    {-1, Static, "retained", {146, 10, 30, 8}},
    {-1, Static, ")  =", {178, 10, 16, 8}},
    {2265, Static, "", {196, 10, 50, 8}},
    {fw::IDOK, DefButton, "&RETURN", {100, 28, 50, 14}},
    {2346, Static, "IDD_NCMA_EXTERNAL", {10, 46, 80, 8}},
};
const fw::DialogTemplate kTemplate{841, "IDD_NCMA_EXTERNAL", "K for External Stability Computations -- NCMA",
                                   {0, 0, 250, 58}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

CNcmaExternal::CNcmaExternal() : fw::Dialog(layout::kTemplate) { SetBackgroundColor(extdlg::kDialogGrey); }

bool CNcmaExternal::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The text is complete before the base call below, so the exchange has a finished string to
    // show. The smaller angle gets two decimals and its unit: with 34 and 30 the dialog shows
    // "30.00 °", or "30.00 deg." under the Asian-Pacific label variant.
    m_value = fw::Format("%.2f", std::min(app.m_phiReinforced, app.m_phiRetained)) +
              (app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC ? " deg." : " °");
    // Only the flag value 1 hides the dialog name; ShowControl does nothing when the control is
    // absent.
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

// The result goes to a static control, so the user cannot edit it and no OnOK override is needed
// to store anything.
void CNcmaExternal::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2265, m_value); }
