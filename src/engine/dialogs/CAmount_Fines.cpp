// Dialog 1109: the amount of fines and the sliding resistance factor.

#include "engine/dialogs/CAmount_Fines.h"

#include "state/CQzApp.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/CNoteDialog.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "AASHTO limits the fines of the reinforced backfill to 15% with a plasticity index of 6.  The RIV-ORIR manual "
     "(published in May 2021) suggests a reduced sliding resistance factor as a function of the fines, a practical "
     "extension of the AASHTO 2020 Simplified Method.  The manual should be considered in its entirety.",
     {10, 6, 300, 32}},
    {-1, Static, "Specify percentage of fines     \n(value between 15% and 100%)", {10, 44, 120, 16}},
    {2770, Edit, "", {134, 46, 30, 12}, TabStop | Number},
    {-1, Static, "%", {168, 48, 10, 8}},
    {2771, Button, "Click to adjust the sliding resistance factor", {10, 66, 160, 14}},
    {2773, Static, "", {174, 69, 140, 8}},
    {2662, Button, "RIV-ORIR manual:  FHWA-HIN-21-002.pdf", {10, 86, 160, 14}},
    {-1, Static,
     "Appendix G of the manual holds a hand-calculated example to compare with the program's results step by step.",
     {10, 104, 300, 16}},
    {fw::IDOK, DefButton, "&OK", {200, 124, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {256, 124, 50, 14}},
    {2346, Static, "IDD_AMOUNT_FINES", {10, 130, 80, 8}},
};
const fw::DialogTemplate kTemplate{1109, "IDD_AMOUNT_FINES", "Amount of Fines", {0, 0, 316, 144},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

// Takes q from a straight line between 15% and 50% fines, then brings it to a step of 0.05 in f.
// At 15% or less both are 1.0, and from 50% up both are 0.5.
FinesFactor SlidingResistanceFactorForFines(int percent)
{
    FinesFactor r;
    if (percent <= 15) r.q = 1.0;
    else if (percent < 50) r.q = 1.214 - 0.014 * percent;
    else r.q = 0.5;
    // Both values are cut, not rounded, to a tenth. If adding 0.025 reaches the next tenth, f lies
    // halfway between the two: 30% gives q = 0.794, t1 = 0.7, t2 = 0.8 and f = 0.75. At 20%, q =
    // 0.934 gives 0.9 twice and f stays 0.9.
    const double t1 = static_cast<int>(10.0 * r.q) / 10.0;
    const double t2 = static_cast<int>(10.0 * (r.q + 0.025)) / 10.0;
    r.f = t2 == t1 ? t1 : std::min(t1, t2) + 0.05;
    // The listed percentages override the step rule, which would give 0.05 less for them: at 25%,
    // q = 0.864 leads to 0.8 by the rule, and 0.85 is used instead.
    switch (percent) {
    case 25: r.f = 0.85; break;
    case 32:
    case 33: r.f = 0.75; break;
    case 39:
    case 40: r.f = 0.65; break;
    case 46:
    case 47: r.f = 0.55; break;
    default: break;
    }
    return r;
}

using On = fw::On<CAmount_Fines>;
const fw::EventEntry CAmount_Fines::kEvents[] = {
    On::Command(2771, &CAmount_Fines::OnAdjust),
    On::Command(2662, &CAmount_Fines::OnManual),
};

CAmount_Fines::CAmount_Fines() : fw::Dialog(layout::kTemplate, kEvents), m_percent(theApp().m_finesPercent)
{
    SetBackgroundColor(extdlg::kDialogGrey);
}

// Changes only the member, from the current m_percent; the caller sees to it that the control
// shows the new text.
void CAmount_Fines::BuildFactorText()
{
    const FinesFactor r = SlidingResistanceFactorForFines(m_percent);
    m_factorText = "= " + fw::Format("%.3f", r.q) + ".  Per RIV-ORIR manual use " + fw::Format("%.2f", r.f);
}

bool CAmount_Fines::OnInitDialog()
{
    // No UpdateData(false) follows here, so the text has to be ready before the base class's
    // OnInitDialog runs.
    BuildFactorText();
    extdlg::ShowControl(*this, 2346, theApp().m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CAmount_Fines::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2770, m_percent);
    fw::DDX_Text(dx, 2773, m_factorText);
}

void CAmount_Fines::OnOK()
{
    if (!UpdateData(true)) return;
    // Reached only after a successful exchange; until then the project keeps its old percentage.
    theApp().m_finesPercent = m_percent;
    EndDialog(fw::IDOK);
}

void CAmount_Fines::OnAdjust()
{
    // The typed number must be read before the text is built and before UpdateData(false) writes
    // the controls again, or the old percentage would come back. The project value is left alone
    // here.
    if (!UpdateData(true)) return;
    BuildFactorText();
    UpdateData(false);
}

void CAmount_Fines::OnManual() { OpenNoteDocument("FHWA-HIN-21-002.pdf"); }
