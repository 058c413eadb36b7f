/*
 * Presents the ANALYSIS panels for metal grids and metal strips from one layout and one set of
 * handlers; each button leads on to another dialog, a note or a help topic. A Twin record supplies
 * the texts that differ, and m_mats picks the grid or strip path in the shared input::metal
 * functions. OnInitDialog reads the application state to settle which note buttons show and how
 * the internal K button is labelled. Pressing Enter works through the four main buttons first, and
 * the panel closes only when the focus is on OK.
 */
#include "input/reinforcement/CMetalMatsA.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/CMetalHowMany.h"
#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/HelpTopics.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

#include <array>
#include <string_view>

namespace {

enum : int {
    kDatabase = 4103, kSpecify = 4104, kInteraction = 4107, kInternalK = 4121, kExternalK = 4122, kNhiNote = 4123,
    kPulloutNote = 4124,
};

// The twins' differences.
struct Twin {
    // These views own no text. The names and captions point at string literals, which last as long
    // as the program, so the records can be constexpr.
    std::string_view name, caption, database, layerLine, interaction, noteButton, help;
};
constexpr Twin kMatsTwin{"IDD_METAL_MATS_A", "  Metal Grids -- Analysis", "Modify or create database for METAL GRIDS",
                         "of each metal grid layer", "Metal grids--reinforced soil interaction parameters", "NHI ?",
                         help::kMetalMatsAnalysis};
constexpr Twin kStripTwin{"IDD_METAL_STRIP_A", "  Metal Strips -- Analysis", "Modify or create database for METAL STRIPS",
                          "of each metal strips layer", "Metal strips--reinforced soil interaction parameters", "?",
                          help::kMetalStripsAnalysis};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The size 16 must match the number of rows. An extra row fails to compile, but a missing one
// compiles and leaves a blank default control at the end.
constexpr std::array<fw::ControlTemplate, 16> Controls(const Twin& t)
{
    return {{
        {kDatabase, Button, t.database, {8, 6, 300, 16}},
        {-1, GroupBox, "Strength and spacing data", {8, 28, 300, 36}},
        {kSpecify, Button, "&S", {16, 40, 30, 16}},
        {-1, Static, " Specify height, length and  strength", {54, 40, 246, 8}},
        {-1, Static, t.layerLine, {54, 50, 246, 8}},
        {-1, GroupBox, "Interaction parameters", {8, 68, 300, 32}},
        {kInteraction, Button, "I.&P.", {16, 78, 30, 16}},
        {-1, Static, t.interaction, {54, 82, 246, 8}},
        {-1, GroupBox, "Lateral earth pressure coefficient, K", {8, 104, 300, 56}},
        {kInternalK, Button, "&Internal Stability K", {16, 116, 110, 22}, Multiline},
        {kExternalK, Button, "&External Stability K", {132, 116, 110, 22}},
        {-1, Static, "View or modify variation of K with depth", {16, 144, 160, 8}},
        {kNhiNote, Button, t.noteButton, {182, 142, 38, 14}, Hidden},
        {kPulloutNote, Button, "P.O. ?", {226, 142, 38, 14}, Hidden},
        {fw::IDOK, DefButton, "&OK", {258, 166, 50, 14}},
        {input::kDialogIdLabel, Static, t.name, {8, 170, 110, 8}},
    }};
}
// Both tables are computed at compile time, so their rows exist before the two templates below are
// constructed.
constexpr auto kMats = Controls(kMatsTwin);
constexpr auto kStrip = Controls(kStripTwin);
constexpr unsigned kStyle = fw::ds::SysMenu | fw::ds::CenterOnOwner;
const fw::DialogTemplate kMatsTemplate{4100, kMatsTwin.name, kMatsTwin.caption, {0, 0, 316, 186}, {}, kMats, kStyle};
const fw::DialogTemplate kStripTemplate{4101, kStripTwin.name, kStripTwin.caption, {0, 0, 316, 186}, {}, kStrip, kStyle};
} // namespace layout

} // namespace

using On = fw::On<CMetalHubA>;
const fw::EventEntry CMetalHubA::kEvents[] = {
    On::Opens(kSpecify, &CMetalHubA::OnSpecifyLayers),
    On::Opens(kInteraction, &CMetalHubA::OnInteractionParameters),
    On::Opens(kInternalK, &CMetalHubA::OnInternalK),
    On::Opens(kExternalK, &CMetalHubA::OnExternalK),
    On::Command(kDatabase, &CMetalHubA::OnDatabase),
    On::Command(kNhiNote, &CMetalHubA::OnNhiNote),
    On::Command(kPulloutNote, &CMetalHubA::OnPulloutNote),
    On::Help(&CMetalHubA::OnHelpInfo),
};

CMetalHubA::CMetalHubA(const fw::DialogTemplate& t, bool mats) : input::InputDialog(t, kEvents), m_mats(mats)
{
    SetEnterChain({kSpecify, kInteraction, kInternalK, kExternalK});
}

CMetalMatsA::CMetalMatsA() : CMetalHubA(layout::kMatsTemplate, true) {}
CMetalStripA::CMetalStripA() : CMetalHubA(layout::kStripTemplate, false) {}

bool CMetalHubA::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The pullout question concerns grids alone; for strips the test stops at m_mats and the
    // button stays hidden.
    const bool pullout = m_mats && input::metal::GridPulloutChoiceApplies();
    ShowControl(kPulloutNote, pullout);
    // The longer label has a line break, which is why this button carries the Multiline style in
    // the layout.
    SetDlgItemText(kInternalK, pullout ? "&Internal Stability K\n(Modify per LRFD?)" : "&Internal Stability K");
    // Both conditions must hold: a bridge abutment that is not entered as complex geometry shows
    // no NHI button.
    ShowControl(kNhiNote, app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT);
    return input::InputDialog::OnInitDialog();
}

// OK and Enter both arrive here. If the Enter chain takes the keystroke, the panel stays open;
// otherwise it closes only with the focus on OK itself.
void CMetalHubA::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    EndDialog(fw::IDOK);
}

void CMetalHubA::OnSpecifyLayers()
{
    const CQzApp& app = theApp();
    // A complex trapezoidal structure gets a warning in place of the layer dialog, so its layers
    // cannot be entered from here.
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        CWarning18 note;
        note.DoModal();
        return;
    }
    CMetalHowManyA dlg;
    dlg.DoModal();
}

// The class name selects the ANALYSIS form of the interaction dialog.
void CMetalHubA::OnInteractionParameters() { input::metal::OpenInteractionParameters(m_mats, "CInteractionParmMetalA"); }

void CMetalHubA::OnInternalK() { input::metal::OpenInternalK(m_mats); }

void CMetalHubA::OnExternalK() { input::metal::OpenExternalK(); }

void CMetalHubA::OnDatabase() { input::metal::OpenMetalDatabase("DataBase"); }

void CMetalHubA::OnNhiNote() { input::metal::ShowNhiNote(); }

void CMetalHubA::OnPulloutNote()
{
    CHelpPullout note;
    note.DoModal();
}

void CMetalHubA::OnHelpInfo() { fw::ShowHelpTopic(m_mats ? kMatsTwin.help : kStripTwin.help); }
