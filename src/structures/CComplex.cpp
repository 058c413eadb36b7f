// Dialog 329: the selector of the special structure.

#include "structures/CComplex.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputHooks.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesReinforcement.h"
#include "notes/NotesWarnings.h"
#include "state/CQzApp.h"
#include "structures/CBridgeAbut_Kr_Ka_Distrib.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The lamps of each kind lie on top of each other, the ON one shown for the
// kind chosen; they are words until the program carries their pictures.
const fw::ControlTemplate kControls[] = {
    {1661, PictureButton, "BRIDGE", {7, 4, 39, 35}},
    {2401, Static, "Bridge abutments", {57, 7, 80, 8}},
    {2507, Button, "?", {56, 22, 20, 16}},
    {1983, Static, "ON", {83, 16, 16, 10}, Hidden | Center},
    {1984, Static, "OFF", {83, 16, 16, 10}, Center},
    {1662, PictureButton, "SUPERIMPOSED", {7, 51, 39, 35}},
    {2402, Static, "Superimposed walls", {57, 52, 80, 8}},
    {1986, Static, "ON", {83, 62, 16, 10}, Hidden | Center},
    {1985, Static, "OFF", {83, 62, 16, 10}, Center},
    {1663, PictureButton, "TRAPEZOIDAL", {7, 98, 39, 35}},
    {2403, Static, "Trapezoidal walls", {57, 98, 80, 8}},
    {1988, Static, "ON", {83, 108, 16, 10}, Hidden | Center},
    {1987, Static, "OFF", {83, 108, 16, 10}, Center},
    {1664, PictureButton, "BACKTOBACK", {7, 145, 39, 35}},
    {2404, Static, "Back-to-back walls", {57, 146, 80, 8}},
    {1990, Static, "ON", {83, 154, 16, 10}, Hidden | Center},
    {1989, Static, "OFF", {83, 154, 16, 10}, Center},
    {2405, Picture, "790", {21, 181, 16, 20}},
    {2406, Static, "Click to Change", {42, 189, 60, 8}},
    {fw::IDOK, DefButton, "&OK", {44, 205, 55, 14}},
    {2346, Static, "IDD_COMPLEX", {104, 216, 38, 8}},
};
// No close box: Esc is the only way to cancel.
const fw::DialogTemplate kTemplate{329, "IDD_COMPLEX", "Complex structures", {250, 30, 143, 226}, {"Arial", 8},
                                   kControls, 0};
} // namespace layout

// ON and OFF lamp of each kind, by kind code 1 to 4.
struct Lamp {
    int on, off;
};
// Indexed by kind code minus 1. The ids follow no common pattern: the bridge abutment has ON 1983
// below OFF 1984, while in the other three pairs ON is the higher number.
constexpr Lamp kLamps[] = {{1983, 1984}, {1986, 1985}, {1988, 1987}, {1990, 1989}};

// The kinds the methods 3, 5 and 6 refuse at OK, with their notice; method
// 4 refuses at the buttons.
bool RefusedAtOk(int method, int kind)
{
    // The abutment passes under every method, so the list below concerns the other three kinds.
    // FHWA-NHI-10-024 is in it too, because a kind already stored in the project can reach OK
    // without a kind button being pressed.
    if (kind == STRUCTURE_BRIDGE_ABUTMENT) return false;
    return method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024 || method == METHOD_AASHTO_2017 ||
           method == METHOD_STIFFNESS_2020;
}

} // namespace

using On = fw::On<CComplex>;
const fw::EventEntry CComplex::kEvents[] = {
    On::Command(1661, &CComplex::OnBridge),
    On::Command(1662, &CComplex::OnSuperimposed),
    On::Command(1663, &CComplex::OnTrapezoidal),
    On::Command(1664, &CComplex::OnBackToBack),
    On::Command(2507, &CComplex::OnNhiHelp),
    On::Paint(&CComplex::OnPaint),
};

CComplex::CComplex(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    m_selectedKind = theApp().m_structureKind;
}

bool CComplex::OnInitDialog()
{
    // This just sets a flag; the message itself waits for OnPaint, when the dialog is being drawn.
    if (RefusedAtOk(theApp().m_designMethod, m_selectedKind)) m_pendingNotice = 1;
    SetLamps();
    ShowControl(2507, true);
    return input::InputDialog::OnInitDialog();
}

bool CComplex::OpensWindow(int id) const
{
    constexpr int kKindButtons[] = {1661, 1662, 1663, 1664}; // by the codes of m_structureKind
    // With kind 2 chosen, 1662 gives true while 1661, 1663 and 1664 give false. Ids outside the
    // table are left to the base class.
    for (int kind = 1; kind <= 4; ++kind)
        if (id == kKindButtons[kind - 1]) return kind == m_selectedKind;
    return input::InputDialog::OpensWindow(id);
}

void CComplex::SetLamps()
{
    // The two lamps of a pair occupy the same rectangle, so both are set on every change: one
    // shown, the other hidden.
    for (int kind = 1; kind <= 4; ++kind) {
        ShowControl(kLamps[kind - 1].on, kind == m_selectedKind);
        ShowControl(kLamps[kind - 1].off, kind != m_selectedKind);
    }
}

void CComplex::Choose(int kind)
{
    m_selectedKind = kind;
    // The member and the design state change together, so the kind's own dialog already opens with
    // the new kind in the state.
    theApp().m_structureKind = kind;
    SetLamps();
}

// The notice of a stored kind the method refuses, on appearing and at OK.
void CComplex::ShowMethodNotice()
{
    // The callers have established that the kind is refused, so the method alone picks the message
    // here. The 2017 method has a note dialog of its own instead of a CPolicing message; a method
    // not listed shows nothing.
    switch (theApp().m_designMethod) {
    case METHOD_AASHTO_2007:
        ShowMessage([](CPolicing& p) { p.SetConflict914(); }, CPolicing::POLICING_POSSIBLE_CONFLICT);
        break;
    case METHOD_FHWA_NHI_10_024: ShowMessage([](CPolicing& p) { p.SetNote4002(); }, CPolicing::POLICING_NOTE); break;
    case METHOD_AASHTO_2017: {
        CNote_920 note;
        note.DoModal();
        break;
    }
    case METHOD_STIFFNESS_2020:
        ShowMessage([](CPolicing& p) { p.SetConflict921(); }, CPolicing::POLICING_POSSIBLE_CONFLICT);
        break;
    default: break;
    }
}

void CComplex::OnPaint(fw::DC&)
{
    // A modal note must not open inside the paint itself.
    if (m_pendingNotice == 1 && m_selectedKind != STRUCTURE_BRIDGE_ABUTMENT) {
        // Cleared before the notice is queued, so that a repaint while the notice is open does not
        // queue a second one.
        m_pendingNotice = 0;
        PostAfterPaint([this] { ShowMethodNotice(); });
    }
}

void CComplex::OnBridge()
{
    Choose(STRUCTURE_BRIDGE_ABUTMENT);
    CQzApp& app = theApp();
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    if (metal) {
        CBridgeAbut_Kr_Ka_Distrib origin(this);
        origin.DoModal();
        // The return value of the origin dialog is not examined; the datum found in the state
        // afterwards decides, giving 1 for the roadway and 0 otherwise. Without metal
        // reinforcement the dialog is skipped and the value is 0.
        app.m_depthFromRoadway = app.m_abutKrKaDatum == ABUT_Z0_ROADWAY ? 1 : 0;
    } else {
        app.m_depthFromRoadway = 0;
    }
    fw::DialogArgs args;
    args.parent = this;
    // The NHI dialog needs both metal reinforcement and FHWA-NHI-10-024; other combinations get
    // the general one. The foundation test has to follow this call, because the abutment dialog
    // can change m_abutFoundation at its OK.
    fw::OpenDialog(metal && app.m_designMethod == METHOD_FHWA_NHI_10_024 ? "CBridgeAbutm_NHI" : "CBridgeAbutm", args);
    // Piles carry the seat: Z is measured from the top of the wall.
    if (theApp().m_abutFoundation == ABUT_ON_PILES) theApp().m_depthFromRoadway = 0;
}

void CComplex::OtherKind(int kind, const char* dialog)
{
    const CQzApp& app = theApp();
    // Under this method the click is answered with the note, the selection falls back to the
    // abutment and the kind's dialog stays closed. Testing it first means a trapezoidal wall
    // outside design mode gets this one message, not two.
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024) {
        ShowMessage([](CPolicing& p) { p.SetNote4002(); }, CPolicing::POLICING_NOTE);
        Choose(STRUCTURE_BRIDGE_ABUTMENT);
        return;
    }
    // Trapezoidal walls are designed, not analysed.
    if (kind == STRUCTURE_TRAPEZOIDAL && app.m_mode != MODE_DESIGN) {
        // Leaving before Choose keeps the previous kind, with its lamp and its place in the design
        // state.
        CWarning18 note;
        note.DoModal();
        return;
    }
    Choose(kind);
    fw::DialogArgs args;
    args.parent = this;
    fw::OpenDialog(dialog, args);
}

void CComplex::OnSuperimposed() { OtherKind(STRUCTURE_SUPERIMPOSED, "CSuperImpos"); }
void CComplex::OnTrapezoidal() { OtherKind(STRUCTURE_TRAPEZOIDAL, "CTrapezoidal"); }
void CComplex::OnBackToBack() { OtherKind(STRUCTURE_BACK_TO_BACK, "CBackToBack"); }

void CComplex::OnNhiHelp()
{
    CHelpNhi024 note;
    note.DoModal();
}

std::vector<fw::FieldCheck> CComplex::Checks()
{
    std::vector<fw::FieldCheck> checks = input::InputDialog::Checks();
    const int method = theApp().m_designMethod;
    // The method is copied when the check is built, while m_selectedKind is read through this when
    // the check runs, so the latest choice counts. The base class's checks stay ahead of this one
    // in the list.
    checks.push_back({0, [this, method] { return RefusedAtOk(method, m_selectedKind); },
                      fw::Teller(
                          [](const int& of) {
                              // Under FHWA-NHI-10-024 the refusal carries the conflict caption.
                              if (of == METHOD_FHWA_NHI_10_024) ShowMessage([](CPolicing& p) { p.SetNote4002(); });
                              else ShowMethodNotice();
                          },
                          method)});
    return checks;
}

void CComplex::OnOK()
{
    if (!PassesChecks()) return;
    theApp().m_structureKind = m_selectedKind;
    EndDialog(fw::IDOK);
    // The repaints come after the kind is stored, so that the windows can draw from the new state.
    input::RepaintWallWindow();
    input::RepaintTerrainWindow();
}
