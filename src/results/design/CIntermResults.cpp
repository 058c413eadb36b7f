// Dialog 537: the intermediate results navigator.

#include "results/design/CIntermResults.h"

#include "engine/EngineKinds.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/NotesResults.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The ids link each picture to its handler in kEvents and to its class in ClassFor. They do not
// follow the rows: 1458 is Pullout and stands in the internal group, after 1460 and 1461.
const fw::ControlTemplate kControls[] = {
    {-1, GroupBox, "  EXTERNAL  STABILITY  ", {8, 4, 213, 82}},
    {-1, Static, "Minimum required lengths obtained from :", {16, 16, 190, 8}},
    {1455, PictureButton, "BEARING", {20, 28, 54, 32}, TabStop},
    {1456, PictureButton, "SLIDING", {88, 28, 54, 32}, TabStop},
    {1457, PictureButton, "ECCENTRICITY", {156, 28, 54, 32}, TabStop},
    {-1, Static, "Bearing Capacity", {14, 64, 66, 8}, Center},
    {-1, Static, "Direct Sliding", {82, 64, 66, 8}, Center},
    {-1, Static, "Eccentricity", {150, 64, 66, 8}, Center},
    {-1, GroupBox, "  INTERNAL  STABILITY  ", {8, 90, 213, 86}},
    {-1, Static, "Minimum required  values :", {16, 102, 190, 8}},
    {1460, PictureButton, "STRENGTH", {20, 114, 54, 32}, TabStop},
    {1461, PictureButton, "CONNECTION", {88, 114, 54, 32}, TabStop},
    {1458, PictureButton, "PULLOUT", {156, 114, 54, 32}, TabStop},
    {-1, Static, "Strength", {14, 150, 66, 8}, Center},
    {-1, Static, "Connection", {82, 150, 64, 8}, Center},
    {-1, Static, "Pullout and total lengths", {148, 150, 72, 18}, Center | Multiline},
    {2224, Button, "Live Load and Seismicity", {8, 182, 100, 16}},
    {fw::IDOK, DefButton, "&RETURN", {160, 182, 60, 16}},
    {2346, Static, "IDD_INTERM_RESULTS", {8, 203, 90, 8}},
};
const fw::DialogTemplate kTemplate{537, "IDD_INTERM_RESULTS", "  Intermediate Results", {0, 0, 229, 214},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

namespace results {

// Picks the live surcharge that belongs to the wall kind, since each kind keeps its own in the
// state. A kind that matches no case leaves live at 0.0, and the note is then not offered.
bool NavigatorShowsLiveLoadNote()
{
    const CQzApp& app = theApp();
    if (app.m_seismicNotApplicable != 0) return false;
    double live = 0.0;
    switch (engine::WallKindOf(app)) {
    case engine::WallKind::Simple: live = app.m_liveSurcharge; break;
    case engine::WallKind::Abutment: live = app.m_abutLiveSurcharge; break;
    case engine::WallKind::Superimposed: live = app.m_superLiveSurcharge; break;
    case engine::WallKind::Trapezoidal: live = app.m_trapLiveSurcharge; break;
    case engine::WallKind::BackToBack: live = app.m_b2bLiveSurcharge; break;
    }
    // The small threshold treats a nearly zero surcharge as none: 0.001 itself gives false, 0.5
    // gives true.
    return live > 0.001;
}

} // namespace results

using On = fw::On<CIntermResults>;
const fw::EventEntry CIntermResults::kEvents[] = {
    On::Command(1455, &CIntermResults::OnBearing),    On::Command(1456, &CIntermResults::OnSliding),
    On::Command(1457, &CIntermResults::OnEccentricity), On::Command(1460, &CIntermResults::OnStrength),
    On::Command(1461, &CIntermResults::OnConnection), On::Command(1458, &CIntermResults::OnPullout),
    On::Command(2224, &CIntermResults::OnLiveLoad),
};

CIntermResults::CIntermResults() : fw::Dialog(layout::kTemplate, kEvents)
{
    results::ApplyResultsBackground(*this);
}

// The external checks have one screen for all reinforcement, whereas strength, connection and
// pullout have a separate one for metal. The names must match those in the dialog registry
// exactly. An unknown id gives an empty name.
std::string CIntermResults::ClassFor(int buttonId, bool metal)
{
    switch (buttonId) {
    case 1455: return "CBearingCapacity";
    case 1456: return "CDirectSliding";
    case 1457: return "CEccentricity";
    case 1460: return metal ? "CInternalStabilMetal" : "CInternalStability";
    case 1461: return metal ? "CConnectionMetal" : "CConnection";
    case 1458: return metal ? "CPulloutMetal" : "CPullout";
    default: return {};
    }
}

bool CIntermResults::OnInitDialog()
{
    const CQzApp& app = theApp();
    // A wrap-around facing leaves the connection screen out of reach: its button stays visible but
    // is disabled. The live-load button is hidden instead when its note does not apply.
    GetDlgItem(1461)->EnableWindow(app.m_facingType != FACING_WRAP_AROUND);
    GetDlgItem(2224)->ShowWindow(results::NavigatorShowsLiveLoadNote() ? fw::SW_SHOW : fw::SW_HIDE);
    results::HideResourceNameIfAsked(*this);
    fw::Dialog::OnInitDialog();
    // Enter means RETURN, not the picture button first in the tab order.
    SetFocus(fw::IDOK);
    // As in a Win32 dialog procedure, false goes with a focus set by hand; true would ask for the
    // default focus and undo the line above.
    return false;
}

// Common path of the six picture buttons. The reinforcement kind is read at the press, so the
// class fits the current state. A null member means that the screen gets no value, and the number
// passed with it is ignored.
void CIntermResults::Open(int buttonId, const char* member, double value)
{
    fw::DialogArgs args;
    args.parent = this;
    if (member) args.Set(member, value);
    fw::OpenDialog(ClassFor(buttonId, IsMetalReinforcement(theApp().m_reinforcementKind)), args);
}

// 102: no level selected. 1: opened from this navigator.
void CIntermResults::OnBearing() { Open(1455, nullptr, 0.0); }
// The member name is plain text that the opened screen looks up, so renaming the member there
// means changing it here too.
void CIntermResults::OnSliding() { Open(1456, "m_selectedLevel", 102); }
void CIntermResults::OnEccentricity() { Open(1457, "m_selectedLevel", 102); }
void CIntermResults::OnStrength() { Open(1460, "m_openedFrom", 1); }
void CIntermResults::OnConnection() { Open(1461, "m_openedFrom", 1); }
void CIntermResults::OnPullout() { Open(1458, nullptr, 0.0); }

void CIntermResults::OnLiveLoad()
{
    // The note is built and run directly, without the registry; the local object lasts long enough
    // because DoModal returns only after the note is closed.
    CNoteLiveLoad note;
    note.DoModal();
}
