/*
 * Edits the target factors for reinforcement strength and connection break, static and seismic,
 * that the ideal values of an analysis run are scaled to. The constructor copies the four project
 * values into members, DoDataExchange moves them between members and edits, and OnOK writes all
 * four back once the checks pass. Cancel leaves the project as it was. The design method decides
 * whether the factors read as CDR or Fs-overall and which defaults apply; the stored fields are
 * the same either way.
 */
#include "engine/dialogs/CIdealFsAnalysis.h"

#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

#include <utility>

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1841, Static, "To calculate ideal values and efficiency,a target factor of safety on reinforcement strength and connection break must be specified.", {7, 7, 258, 16}, Multiline},
    {-1, Static, "Please input :", {7, 28, 52, 8}},
    {-1, Static, "Static", {164, 28, 40, 8}, Center},
    {-1, Static, "Seismic", {219, 29, 40, 8}, Center},
    {1842, Static, "Target Fs-overall  ( reinforcement strength ) =", {7, 41, 150, 8}, Right},
    {1294, Edit, "", {163, 39, 40, 14}},
    {1295, Edit, "", {215, 39, 40, 14}},
    {1852, Static, "Target Fs-overall  ( connection break ) =", {7, 57, 150, 8}, Right},
    {1060, Edit, "", {163, 55, 40, 14}},
    {1061, Edit, "", {215, 55, 40, 14}},
    {1013, Button, "&Default", {7, 87, 50, 14}},
    {2346, Static, "IDD_IDEAL_Fs_ANALYSIS", {157, 77, 86, 8}},
    {fw::IDOK, DefButton, "&OK", {158, 87, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {215, 87, 50, 14}},
};
const fw::DialogTemplate kTemplate{576, "IDD_IDEAL_Fs_ANALYSIS", "  Targetted  Fs-overall", {0, 0, 272, 108},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace

using On = fw::On<CIdealFsAnalysis>;
const fw::EventEntry CIdealFsAnalysis::kEvents[] = {
    On::Defaults(1013, &CIdealFsAnalysis::OnDefault),
};

CIdealFsAnalysis::CIdealFsAnalysis() : fw::Dialog(kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    m_connStatic = app.m_targetFsConnection;
    m_strengthStatic = app.m_targetFsStrength;
    m_connSeismic = app.m_targetFsConnectionSeismic;
    m_strengthSeismic = app.m_targetFsStrengthSeismic;
    // The dialog and its static texts on light grey, in black.
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CIdealFsAnalysis::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1060, m_connStatic);
    fw::DDX_Text(dx, 1294, m_strengthStatic);
    fw::DDX_Text(dx, 1061, m_connSeismic);
    fw::DDX_Text(dx, 1295, m_strengthSeismic);
    // The three texts travel with the numbers because their wording depends on the design method
    // and is composed in OnInitDialog.
    fw::DDX_Text(dx, 1841, m_explanation);
    fw::DDX_Text(dx, 1842, m_strengthLabel);
    fw::DDX_Text(dx, 1852, m_connLabel);
}

bool CIdealFsAnalysis::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    SetWindowText(lrfd ? "  Targetted  CDR" : "  Targetted  Fs-overall");
    m_explanation = std::string(lrfd ? "To calculate ideal values and efficiency,a target CDR on"
                                     : "To calculate ideal values and efficiency,a target factor of safety on") +
                    "\nreinforcement strength and connection break must be specified.";
    m_strengthLabel = lrfd ? "Target CDR  ( reinforcement strength ) =" : "Target Fs-overall  ( reinforcement strength ) =";
    m_connLabel = lrfd ? "Target CDR  ( connection break ) =" : "Target Fs-overall  ( connection break ) =";
    if (app.m_seismicNotApplicable == 1) {
        GetDlgItem(1295)->EnableWindow(false);
        GetDlgItem(1061)->EnableWindow(false);
    }
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CIdealFsAnalysis::OnDefault()
{
    UpdateDataQuietly();
    const bool lrfd = IsLrfdMethod(theApp().m_designMethod);
    // One default serves both connection and strength. Under an LRFD method all four become 1.0;
    // otherwise static is 1.5 and seismic 1.125, three quarters of it. Only the working copies
    // change, so the project keeps its values until OK.
    m_connStatic = m_strengthStatic = lrfd ? 1.0 : 1.5;
    m_connSeismic = m_strengthSeismic = lrfd ? 1.0 : 1.125;
    UpdateData(false);
}

namespace {
void TellError111()
{
    CPolicing dlg;
    dlg.SetError111();
    dlg.DoModal();
}
} // namespace

// A target below 1 that the user can reach, in the order OK asks.
std::vector<fw::FieldCheck> CIdealFsAnalysis::Checks()
{
    std::vector<fw::FieldCheck> checks;
    // Each check holds a pointer to its member, so it tests the value at the time it is asked, not
    // the one present when the list was built. The limit itself passes: 1.0 is accepted, 0.99
    // brings up Error 111.
    for (auto [id, value] : {std::pair{1060, &m_connStatic}, std::pair{1061, &m_connSeismic},
                             std::pair{1294, &m_strengthStatic}, std::pair{1295, &m_strengthSeismic}})
        checks.push_back({id, [value] { return *value < 1.0; }, TellError111});
    return checks;
}

// The seismic targets are greyed in a static-only project: not asked,
// they keep what the project held.
void CIdealFsAnalysis::KeepOutOfReach(int id)
{
    // Reloads just the field behind the given id. OnOK stores all four targets, so a field
    // restored here goes back with the value the project already had.
    const CQzApp& app = theApp();
    if (id == 1061) m_connSeismic = app.m_targetFsConnectionSeismic;
    if (id == 1295) m_strengthSeismic = app.m_targetFsStrengthSeismic;
    if (id == 1060) m_connStatic = app.m_targetFsConnection;
    if (id == 1294) m_strengthStatic = app.m_targetFsStrength;
}

void CIdealFsAnalysis::OnOK()
{
    // The edits are read before the focus is looked at, so an entry that fails to read stops here
    // and the focus does not move on.
    if (!UpdateData(true)) return;
    const bool staticOnly = theApp().m_seismicNotApplicable != 0;
    // Enter in an edit walks the fields instead of closing: 1294, 1295, 1060, 1061 and round
    // again, or 1294 and 1060 alone in a static-only project, where the seismic edits are skipped.
    // Values are stored only when the focus is on OK itself.
    switch (GetFocusId()) {
    case 1294: GotoDlgCtrl(staticOnly ? 1060 : 1295); return;
    case 1295: GotoDlgCtrl(1060); return;
    case 1060: GotoDlgCtrl(staticOnly ? 1294 : 1061); return;
    case 1061: GotoDlgCtrl(1294); return;
    case fw::IDOK: break;
    default: return;
    }
    if (!PassesChecks()) return;
    CQzApp& app = theApp();
    // Cleared so that a dialog object shown again after a Cancel does not still read as cancelled.
    m_cancelled = 0;
    app.m_targetFsConnection = m_connStatic;
    app.m_targetFsStrength = m_strengthStatic;
    app.m_targetFsConnectionSeismic = m_connSeismic;
    app.m_targetFsStrengthSeismic = m_strengthSeismic;
    EndDialog(fw::IDOK);
}

void CIdealFsAnalysis::OnCancel()
{
    m_cancelled = 1;
    EndDialog(fw::IDCANCEL);
}
