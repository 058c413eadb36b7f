// Dialog 719: delta of the external earth force.

#include "engine/dialogs/CExternalK.h"

#include "engine/dialogs/CUserInput_Ka.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/CPolicing_1094.h"
#include "notes/NotesExternal.h"
#include "notes/NotesInputWarnings.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1930, Static, "", {10, 6, 280, 16}},
    {1168, Radio, "Use default value for  δ", {10, 26, 110, 10}, Group | TabStop | Auto},
    {2372, Static, "as required in AASHTO 1998 through 2010", {122, 27, 160, 8}},
    {1169, Radio, "User specified value for  δ", {10, 42, 110, 10}, Auto},
    {1294, Edit, "", {122, 41, 40, 12}, Group | TabStop},
    {2182, Static, "[degrees]", {166, 43, 40, 8}},
    {2509, Static, "As per AASHTO 2017-2020   ( ", {10, 60, 100, 8}},
    {2510, Picture, "δ", {110, 60, 8, 8}},
    {2511, Picture, "≤", {118, 60, 8, 8}},
    {2516, Picture, "2/3 φ", {126, 60, 20, 8}},
    {2517, Static, "where", {148, 60, 22, 8}},
    {2518, Picture, "φ", {170, 60, 8, 8}},
    {2530, Static, "is of either ", {180, 60, 40, 8}},
    {2529, Static, "reinforced or retained, whichever is smaller)", {10, 70, 200, 8}},
    {2263, Button, "Note #&1", {10, 86, 50, 14}},
    {2262, Button, "Note #&2", {64, 86, 50, 14}},
    {2662, Button, "Note", {10, 86, 50, 14}},
    {2246, Button, "What is Delta ?", {118, 86, 60, 14}},
    {2756, Button, "Options for Ka/Kae to produce resultant force Pa/Pae on a \nvertical plane", {10, 104, 200, 20},
     Multiline},
    {1013, Button, "&Default", {284, 26, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {284, 86, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {284, 104, 50, 14}},
    {2346, Static, "IDD_EXTERNAL_K", {10, 128, 80, 8}},
};
const fw::DialogTemplate kTemplate{719, "IDD_EXTERNAL_K", "K for External Stability Computations", {0, 0, 344, 140},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

constexpr int kReminder2017[] = {2509, 2510, 2511, 2516, 2517, 2518, 2530, 2529};
constexpr double kTwoThirds = 0.6666666666666666;
// A stored delta above this opens as 0, degrees.
constexpr double kMostDeltaShown = 50.0;

} // namespace

using On = fw::On<CExternalK>;
const fw::EventEntry CExternalK::kEvents[] = {
    On::Command(1168, &CExternalK::OnDefaultRadio), On::Command(1169, &CExternalK::OnUserRadio),
    On::Defaults(1013, &CExternalK::OnDefault),      On::Command(2263, &CExternalK::OnNote1),
    On::Command(2262, &CExternalK::OnNote2),        On::Command(2662, &CExternalK::OnNote),
    On::Command(2246, &CExternalK::OnWhatIsDelta),  On::Opens(2756, &CExternalK::OnKaKaeOptions),
    On::Change(1294, &CExternalK::OnDeltaTyped),
};

CExternalK::CExternalK()
    : fw::Dialog(layout::kTemplate, kEvents), m_choice(theApp().m_externalDeltaUserSpecified),
      m_delta(theApp().m_externalDelta)
{
    SetBackgroundColor(extdlg::kDialogGrey);
}

bool CExternalK::OnInitDialog()
{
    const CQzApp& app = theApp();
    if (m_choice > 1) m_choice = 0;
    if (m_delta > kMostDeltaShown) m_delta = 0.0;
    const bool m56 = engine::IsMethod5Or6(app.m_designMethod);
    m_choice = m56 ? 1 : 0;
    extdlg::ShowControl(*this, 2263, !m56);
    extdlg::ShowControl(*this, 2262, !m56);
    extdlg::ShowControl(*this, 2662, m56);
    extdlg::EnableControl(*this, 1168, !m56);
    extdlg::EnableControl(*this, 2372, !m56);
    extdlg::EnableControl(*this, 1169, m56);
    extdlg::EnableControl(*this, 1294, m56);
    extdlg::ShowControl(*this, 2756, m56);
    m_noteCaption = m56 ? "On External Stability Analysis (modification of AASHTO when batter > 10 deg.)"
                        : "\nOn External Stability Analysis";
    if (app.m_designMethod <= METHOD_AASHTO_2002)
        for (int id : kReminder2017) extdlg::ShowControl(*this, id, false);
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CExternalK::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, 1168, m_choice);
    fw::DDX_Text(dx, 1294, m_delta);
    // What the dialog shows of a stored delta, which the note at Open says too.
    fw::DDV_MinMaxDouble(dx, m_delta, 0.0, kMostDeltaShown);
    fw::DDX_Text(dx, 1930, m_noteCaption);
}

namespace {
bool DeltaAbovePhi(double delta)
{
    const CQzApp& app = theApp();
    return delta > app.m_phiReinforced || delta > app.m_phiRetained;
}
void TellError1093()
{
    CPolicing msg;
    msg.SetError1093();
    msg.DoModal();
}
} // namespace

// A stored delta above 50 opens as 0, which OK takes: held so, where the
// user sees it, before the run could lean the thrust at a delta no window
// shows. Then what OK refuses.
std::vector<fw::FieldCheck> CExternalK::Checks()
{
    std::vector<fw::FieldCheck> checks;
    CQzApp& app = theApp();
    if (app.m_externalDelta > kMostDeltaShown) {
        fw::FieldCheck held{1294, [this] { return !m_deltaTyped && !m_defaultTaken; }, {}};
        held.bound = fw::BoundNumber{&app.m_externalDelta, 1.0, 0.0, kMostDeltaShown, "degrees", 0.0};
        checks.push_back(std::move(held));
    }
    checks.push_back({1294, [this] { return DeltaAbovePhi(m_delta); }, TellError1093});
    return checks;
}

std::vector<fw::FieldCheck> CExternalK::Refusals()
{
    std::vector<fw::FieldCheck> checks = Checks();
    std::erase_if(checks, [](const fw::FieldCheck& c) { return c.bound && c.bound->shownOutside.has_value(); });
    return checks;
}

// Greyed (the methods that take the default delta): kept as stored.
void CExternalK::KeepOutOfReach(int) { m_delta = theApp().m_externalDelta; }

void CExternalK::OnOK()
{
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    const double phiR = app.m_phiReinforced, phiB = app.m_phiRetained;
    // What it holds of the file it shows and stores so.
    const std::vector<fw::FieldCheck> refusals = Refusals();
    if (!PassesChecks(refusals, 0, refusals.size())) return;
    // A question the user may go past: not among the checks.
    if (m_choice == 1 && app.m_designMethod >= METHOD_AASHTO_2007 &&
        (m_delta > kTwoThirds * phiR || m_delta > kTwoThirds * phiB)) {
        CPolicing_1094 warning;
        warning.SetError1094();
        warning.DoModal();
        if (warning.m_returnToCorrect != 0) {
            GotoDlgCtrl(1294);
            return;
        }
    }
    app.m_externalDelta = m_delta;
    if (m_deltaTyped)
        app.m_externalDeltaFollowsSoils = false;
    else if (m_defaultTaken)
        app.m_externalDeltaFollowsSoils = true;
    // The choice is stored only when it reads otherwise than stored: under
    // methods 5 and 6 a stored 0 already reads as the user's delta.
    if (engine::UsesUserDelta(app) != (m_choice == 1)) app.m_externalDeltaUserSpecified = m_choice;
    EndDialog(fw::IDOK);
}

void CExternalK::OnDefaultRadio()
{
    // δ greys: what it holds is read, and refused, while it can be reached.
    if (!ReadForRadio(1168, m_choice)) return;
    m_choice = 0;
    extdlg::EnableControl(*this, 1294, false);
}

void CExternalK::OnUserRadio()
{
    m_choice = 1;
    extdlg::EnableControl(*this, 1294, true);
}

void CExternalK::OnDefault()
{
    UpdateDataQuietly();
    const CQzApp& app = theApp();
    // What a new project takes, from the soils as stored.
    m_delta = DefaultExternalDelta(app.m_phiReinforced, app.m_phiRetained);
    m_deltaTyped = false;
    m_defaultTaken = true;
    // Methods 5 and 6 offer only the user's delta: Default resets its value.
    const bool m56 = engine::IsMethod5Or6(app.m_designMethod);
    m_choice = m56 ? 1 : 0;
    extdlg::EnableControl(*this, 1294, m56);
    UpdateData(false);
}

void CExternalK::OnDeltaTyped()
{
    m_deltaTyped = true;
    m_defaultTaken = false;
}

void CExternalK::OnNote1()
{
    CExternalStability1 note;
    note.DoModal();
}

void CExternalK::OnNote2()
{
    CExternalStability note;
    note.DoModal();
}

void CExternalK::OnNote()
{
    CExternalStability3 note;
    note.DoModal();
}

void CExternalK::OnWhatIsDelta()
{
    CWhatIsDelta note;
    note.DoModal();
}

void CExternalK::OnKaKaeOptions()
{
    CUserInput_Ka options;
    options.DoModal();
}
