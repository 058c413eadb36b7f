/*
 * Runs the design hub for metal grids and metal strips, where lengths, spacing, interaction
 * parameters and K are chosen or opened. The twins share CMetalHub: a Twin supplies the texts,
 * m_mats the behaviour that differs. The constructor loads the state, OnInitDialog adapts the
 * controls to the structure, and OnOK steers Enter, runs OkChecks and stores. The spacing radios
 * write their option to the state and open their dialogs at once, without waiting for OK. The
 * functions in input::metal hold the steps that need no hub object.
 */
#include "input/reinforcement/CMetalMats.h"

#include "engine/dialogs/CEarthCoherentMass.h"
#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CExternalK.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CMetalGrid_KrKa.h"
#include "input/reinforcement/CMetalHowMany.h"
#include "input/reinforcement/CMetalMatsData.h"
#include "input/reinforcement/CMetalOptimalData.h"
#include "input/reinforcement/CMetalEqualSpacing.h"
#include "input/reinforcement/CMetalOptimalSpacing.h"
#include "input/reinforcement/CMetalStripData.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "messages/HelpTopics.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

#include <string_view>
#include <vector>

namespace {

enum : int {
    kUniform = 4001, kPerLayer = 4002, kDatabase = 4003, kEqual = 4004, kOptimal = 4005, kMultiple = 4006,
    kInteraction = 4007, kLe = 4011, kLNormalized = 4012, kL = 4013, kUnitLe = 4014, kUnitL = 4015,
    kInternalK = 4021, kExternalK = 4022, kNhiNote = 4023, kPulloutNote = 4024,
};

// The twins' differences.
struct Twin {
    // Texts that go into the shared layout, followed by the help topic. The name serves both as
    // the template's name and as the label shown at the bottom of the dialog.
    std::string_view name, caption, uniform, perLayer, equal, optimal, multiple, database, interaction, leFirst,
        noteButton, help;
};
constexpr Twin kMatsTwin{"IDD_METAL_MATS",
                         "  Metal Grids -- Design",
                         "Uniform length of metal grid layers (common in construction)",
                         "Minimum required length of each metal grid layer",
                         "Equally spaced single type metal grid",
                         "Optimally spaced single type metal grid",
                         "Multiple metal grids",
                         "Modify or create database for METAL GRIDS",
                         "Metal grids--reinforced soil interaction parameters",
                         "Prescribed   minimum   resistive",
                         "NHI ?",
                         help::kMetalMatsDesign};
constexpr Twin kStripTwin{"IDD_METAL_STRIP",
                          "  Metal Strips -- Design",
                          "Uniform length of metal strip layers (common in construction)",
                          "Minimum required length of each metal strip layer",
                          "Equally spaced single type metal strip",
                          "Optimally spaced single type metal strip",
                          "Multiple metal strips",
                          "Modify or create database for METAL STRIPS",
                          "Metal strips--reinforced soil interaction parameters",
                          "Prescribed minimum resistive",
                          "?",
                          help::kMetalStripsDesign};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The order and the Group flags carry meaning: each run of radios starts with a Group control and
// ends at the next one. DoDataExchange counts positions within a run, so moving or inserting a
// radio changes the number that is stored.
std::vector<fw::ControlTemplate> Controls(const Twin& t)
{
    return {
        {-1, GroupBox, "Length to be calculated by KOLV", {8, 4, 300, 40}},
        {kUniform, Radio, t.uniform, {16, 16, 284, 10}, Group | TabStop | Auto},
        {kPerLayer, Radio, t.perLayer, {16, 28, 284, 10}, Auto},
        {kDatabase, Button, t.database, {316, 10, 176, 28}, Group | Multiline},
        {-1, GroupBox, "Strength and spacing data", {8, 48, 300, 52}},
        {kEqual, Radio, t.equal, {16, 60, 284, 10}, Group | TabStop | Auto},
        {kOptimal, Radio, t.optimal, {16, 72, 284, 10}, Auto},
        {kMultiple, Radio, t.multiple, {16, 84, 284, 10}, Auto},
        {-1, GroupBox, "Interaction parameters", {316, 48, 176, 52}, Group},
        {kInteraction, Button, "I.&P.", {324, 62, 40, 16}},
        {-1, Static, t.interaction, {370, 60, 116, 24}, Multiline},
        {-1, GroupBox, " Minimum required lengths ", {8, 104, 484, 64}},
        {-1, Static, t.leFirst, {16, 116, 130, 8}},
        {-1, Static, "length to prevent pullout :", {16, 125, 130, 8}},
        {-1, Static, "Le =", {150, 120, 20, 8}, Right},
        {kLe, Edit, "", {172, 118, 44, 12}},
        {kUnitLe, Static, "", {220, 120, 20, 8}},
        {-1, Static, "Prescribed minimum normalized", {248, 116, 130, 8}},
        {-1, Static, "total  length for each layer :", {248, 125, 130, 8}},
        {-1, Static, "L / Hd  =", {380, 120, 40, 8}, Right},
        {kLNormalized, Edit, "", {422, 118, 44, 12}},
        {-1, Static, "Prescribed minimum absolute total", {16, 144, 130, 8}},
        {-1, Static, "length for each layer :", {16, 153, 130, 8}},
        {-1, Static, "L =", {150, 148, 20, 8}, Right},
        {kL, Edit, "", {172, 146, 44, 12}},
        {kUnitL, Static, "", {220, 148, 20, 8}},
        {-1, GroupBox, "Lateral earth pressure coefficient, K", {8, 172, 484, 40}},
        {kInternalK, Button, "&Internal Stability K", {16, 184, 110, 22}, Multiline},
        {kExternalK, Button, "&External Stability K", {132, 184, 110, 22}},
        {-1, Static, "View or modify variation of K with depth", {250, 190, 150, 8}},
        {kNhiNote, Button, t.noteButton, {404, 186, 38, 14}, Hidden},
        {kPulloutNote, Button, "P.O. ?", {446, 186, 38, 14}, Hidden},
        {input::metal::kIdDefault, Button, "&Default", {8, 220, 50, 14}},
        {input::metal::kIdTruncate, PictureButton, "TRUNCATE", {62, 220, 50, 14}},
        {fw::IDOK, DefButton, "&OK", {388, 220, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {442, 220, 50, 14}},
        {input::kDialogIdLabel, Static, t.name, {150, 224, 120, 8}},
    };
}
// These two vectors are built at run time, and objects in one source file are initialised in the
// order they are defined, so they have to stand above the templates that use them.
const std::vector<fw::ControlTemplate> kMats = Controls(kMatsTwin);
const std::vector<fw::ControlTemplate> kStrip = Controls(kStripTwin);
constexpr unsigned kStyle = fw::ds::SysMenu | fw::ds::CenterOnOwner;
const fw::DialogTemplate kMatsTemplate{4000, kMatsTwin.name, kMatsTwin.caption, {0, 0, 500, 242}, {}, kMats, kStyle};
const fw::DialogTemplate kStripTemplate{4001, kStripTwin.name, kStripTwin.caption, {0, 0, 500, 242}, {}, kStrip, kStyle};
} // namespace layout

} // namespace

namespace input::metal {

// True for the two AASHTO methods named here on a simple wall with the simplified internal method.
// The hub uses it for the pullout button and the longer caption; OpenInternalK makes its own test
// of method and geometry, so a change here does not reach it.
bool GridPulloutChoiceApplies()
{
    const CQzApp& app = theApp();
    return (app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_AASHTO_2017) &&
           app.m_geometryKind == GEOMETRY_SIMPLE && app.m_internalMethod == INTERNAL_SIMPLIFIED;
}

// Two dialogs in a row: first the data of the metal kind, then the interaction dialog, given by
// its class name. The second opens however the first was closed.
void OpenInteractionParameters(bool mats, const char* interactionClass)
{
    if (mats) {
        CMetalMatsData data;
        data.DoModal();
    } else {
        CMetalStripData data;
        data.DoModal();
    }
    OpenByName(interactionClass);
}

void OpenExternalK()
{
    CExternalK dlg;
    dlg.DoModal();
}

void ShowNhiNote()
{
    CHelpNhi024 note;
    note.DoModal();
}

// Shows the dialogs for the internal K that fit the internal method and the metal kind. For grids
// under the two AASHTO methods on a simple wall, the pullout choice comes before the K dialog.
void OpenInternalK(bool mats)
{
    const CQzApp& app = theApp();
    // Coherent gravity has one K dialog for both metal kinds; returning here also skips the
    // pullout choice.
    if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) {
        CEarthCoherentMass dlg;
        dlg.DoModal();
        return;
    }
    if (mats) {
        if ((app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_AASHTO_2017) &&
            app.m_geometryKind == GEOMETRY_SIMPLE) {
            CMetalGrid_KrKa choice;
            choice.DoModal();
        }
        CEarthPressureMetalGrid dlg;
        dlg.DoModal();
    } else {
        CEarthPressureMetalStrip dlg;
        dlg.DoModal();
    }
}

} // namespace input::metal

using On = fw::On<CMetalHub>;
const fw::EventEntry CMetalHub::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalHub::OnDefault),
    On::Opens(kEqual, &CMetalHub::OnEquallySpaced),
    On::Opens(kOptimal, &CMetalHub::OnOptimallySpaced),
    On::Opens(kMultiple, &CMetalHub::OnMultipleTypes),
    On::Command(kPerLayer, &CMetalHub::OnMinimumLengthEachLayer),
    On::Opens(kInteraction, &CMetalHub::OnInteractionParameters),
    On::Opens(kInternalK, &CMetalHub::OnInternalK),
    On::Opens(kExternalK, &CMetalHub::OnExternalK),
    On::Command(kDatabase, &CMetalHub::OnDatabase),
    On::Command(kNhiNote, &CMetalHub::OnNhiNote),
    On::Command(kPulloutNote, &CMetalHub::OnPulloutNote),
    On::Command(input::metal::kIdTruncate, &CMetalHub::OnTruncate),
    On::Help(&CMetalHub::OnHelpInfo),
};

// Loads both radio choices and binds the three lengths. Le and L are converted between stored and
// display units, whereas L / Hd is a ratio and carries none.
CMetalHub::CMetalHub(const fw::DialogTemplate& t, bool mats) : input::InputDialog(t, kEvents), m_mats(mats)
{
    CQzApp& app = theApp();
    m_lengthChoice = app.m_lengthOption;
    m_spacingChoice = app.m_spacingOption;
    BindNumber(kLe, m_minLeDisp, input::Quantity::Length, &app.m_minLe, 0.0, 1000000.0);
    BindNumber(kLNormalized, m_minLNormalizedDisp, input::Quantity::None, &app.m_minLNormalized, 0.0, 1000.0);
    BindNumber(kL, m_minLDisp, input::Quantity::Length, &app.m_minL, 0.0, 1000000.0);
    // The radios lead to the spacing choice and on to the lengths (see
    // OnOK); here the links among the buttons and the edits. A disabled
    // L / Hd (trapezoidal and back-to-back walls) is passed over.
    SetEnterLinks({{kEqual, kInteraction},
                   {kOptimal, kInteraction},
                   {kMultiple, kInteraction},
                   {kInteraction, kLe},
                   {kLe, kLNormalized},
                   {kLNormalized, kL},
                   {kL, kInternalK},
                   {kInternalK, kExternalK}});
}

CMetalMats::CMetalMats() : CMetalHub(layout::kMatsTemplate, true) {}
CMetalStrip::CMetalStrip() : CMetalHub(layout::kStripTemplate, false) {}

// The structure kind counts only together with complex geometry, so a kind still stored for a
// simple wall has no effect on the hub.
bool CMetalHub::SpecialStructure(int kind) const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == kind;
}

// Adapts the hub to the structure before the base call, so that choices reset to -1 here are
// already in the members when the controls are filled.
bool CMetalHub::OnInitDialog()
{
    SetDlgItemText(kUnitLe, Imperial() ? "[ft]" : "[m]");
    SetDlgItemText(kUnitL, Imperial() ? "[ft]" : "[m]");
    // One condition drives both the pullout button and the caption of the internal K button, so
    // they appear together. Strips get neither.
    const bool pullout = m_mats && input::metal::GridPulloutChoiceApplies();
    ShowControl(kPulloutNote, pullout);
    SetDlgItemText(kInternalK, pullout ? "&Internal Stability K\n(Modify per LRFD?)" : "&Internal Stability K");
    ShowControl(kNhiNote, SpecialStructure(STRUCTURE_BRIDGE_ABUTMENT));
    // For these two structures the length choice is out of reach, and OkChecks accordingly does
    // not ask for it.
    if (SpecialStructure(STRUCTURE_TRAPEZOIDAL) || SpecialStructure(STRUCTURE_BACK_TO_BACK)) {
        EnableControl(kLNormalized, false);
        EnableControl(kUniform, false);
        EnableControl(kPerLayer, false);
    } else if (SpecialStructure(STRUCTURE_BRIDGE_ABUTMENT)) {
        // Length per layer is not offered for an abutment. A stored one becomes -1, no radio is
        // marked, and OK refuses until the uniform length is chosen.
        if (m_lengthChoice == LENGTH_PER_LAYER) m_lengthChoice = -1;
        EnableControl(kPerLayer, false);
    } else if (SpecialStructure(STRUCTURE_SUPERIMPOSED)) {
        // Superimposed walls have no optimal spacing: a stored one shows no
        // choice, which OK refuses until one is made.
        if (m_spacingChoice == SPACING_OPTIMAL_SINGLE) m_spacingChoice = -1;
        EnableControl(kOptimal, false);
    }
    return input::InputDialog::OnInitDialog();
}

// Each radio group is exchanged as the position of the marked button, from 0, or -1 for none. The
// option constants in the state therefore have to follow the order of the radios: equal 0, optimal
// 1, multiple 2.
void CMetalHub::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, kUniform, m_lengthChoice);
    fw::DDX_Radio(dx, kEqual, m_spacingChoice);
    input::InputDialog::DoDataExchange(dx);
}

// Builds the list that PassesChecks works through for OnOK. It depends on the structure and is put
// together afresh on each call, while the conditions inside the lambdas look at the members when
// they are run.
std::vector<input::OkCheck> CMetalHub::OkChecks()
{
    // A group left without a choice is refused where the Tab key enters
    // it, its first option the user can reach; then an arrow or Space
    // chooses. (A group out of reach is not asked.)
    const auto stop = [this](int first) { return RadioGroupStop(first) ? RadioGroupStop(first) : first; };
    std::vector<input::OkCheck> checks;
    if (SpecialStructure(STRUCTURE_BACK_TO_BACK)) {
        // Half the distance between the two walls, converted to display units to match Le and L: a
        // W of 12 m gives 6 m.
        const double half = theApp().m_b2bDistanceW * FactorOf(input::Quantity::Length) / 2.0;
        checks.push_back(input::BackToBackLengthsQuestion(CPolicingThree::KIND_CONSTRAINTS, m_minLeDisp, m_minLDisp,
                                                          half, kLe, kL));
    }
    checks.push_back(
        {[this] { return m_spacingChoice == -1; }, [](CPolicing& p) { p.SetError144(); }, 0, stop(kEqual)});
    // Asked only where the length radios can be reached; for the two structures excluded here, a
    // missing choice could not be put right by the user.
    if (!SpecialStructure(STRUCTURE_TRAPEZOIDAL) && !SpecialStructure(STRUCTURE_BACK_TO_BACK))
        checks.push_back({[this] { return m_lengthChoice == -1; },
                          [this](CPolicing& p) { p.SetError145(m_lengthChoice, m_spacingChoice); }, 0,
                          stop(kUniform)});
    return checks;
}

// Handles Enter as well as the OK button. Each key press reads and validates the boxes, then
// either moves the focus or, with the focus on OK, checks and stores.
void CMetalHub::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    if (focus == kUniform || focus == kPerLayer) {
        // From a length radio Enter goes to the marked spacing radio. Both 2 and -1 lead to
        // kMultiple.
        const int target = m_spacingChoice == 0 ? kEqual : m_spacingChoice == 1 ? kOptimal : kMultiple;
        // A disabled target leaves the focus where it is; the return follows either way, so Enter
        // on a radio does not store.
        if (IsAvailable(target)) GotoDlgCtrl(target);
        return;
    }
    // Closes the circle: after the last K button Enter returns to the length radios. A choice of 0
    // leads to kUniform, 1 and -1 to kPerLayer, which may be disabled.
    if (focus == kExternalK) {
        const int target = m_lengthChoice != 0 ? kPerLayer : kUniform;
        if (IsAvailable(target)) GotoDlgCtrl(target);
        return;
    }
    if (MoveAlongEnterChain()) return;
    if (focus != fw::IDOK) return;

    // Nothing below runs while a check refuses, so the two options and the three lengths are
    // stored together or not at all.
    if (!PassesChecks()) return;
    CQzApp& state = theApp();
    state.m_spacingOption = m_spacingChoice;
    state.m_lengthOption = m_lengthChoice;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

// Both defaults are options that stay available for abutments and superimposed walls. The state is
// left alone until OK.
void CMetalHub::OnDefault()
{
    UpdateDataQuietly();
    m_lengthChoice = LENGTH_UNIFORM;
    m_spacingChoice = SPACING_EQUAL_SINGLE;
    // The defaults for Le and L are metres: with 3.2808 ft to the metre, 2.5 m is shown as about
    // 8.202 ft. The ratio 0.7 needs no factor.
    const double length = FactorOf(input::Quantity::Length);
    m_minLeDisp = 1.0 * length;
    m_minLNormalizedDisp = 0.7;
    m_minLDisp = 2.5 * length;
    UpdateData(false);
}

void CMetalHub::OnEquallySpaced()
{
    // The option goes into the state on opening, so it remains even if the hub is then cancelled.
    theApp().m_spacingOption = SPACING_EQUAL_SINGLE;
    if (IsLrfdMethod(theApp().m_designMethod)) {
        CMetalEqualSpacing_LRFD dlg;
        dlg.DoModal();
    } else {
        CMetalEqualSpacing dlg;
        dlg.DoModal();
    }
}

void CMetalHub::OnOptimallySpaced()
{
    theApp().m_spacingOption = SPACING_OPTIMAL_SINGLE;
    {
        // The block ends the life of the limits dialog before the data dialog is created. The data
        // dialog opens whatever the limits dialog returned.
        CMetalOptimalSpacing limits;
        limits.DoModal();
    }
    if (IsLrfdMethod(theApp().m_designMethod)) {
        CMetalOptimalData_LRFD dlg;
        dlg.DoModal();
    } else {
        CMetalOptimalData dlg;
        dlg.DoModal();
    }
}

void CMetalHub::OnMultipleTypes()
{
    theApp().m_spacingOption = SPACING_MULTIPLE;
    // No test of the method is needed here: CMetalHowMany stores the count and picks the LRFD or
    // the other table itself.
    CMetalHowMany dlg;
    dlg.DoModal();
}

// Choosing the radio brings up an explanatory note. The choice itself reaches m_lengthChoice
// through the radio exchange, not through this handler.
void CMetalHub::OnMinimumLengthEachLayer()
{
    CHelpLengths note;
    note.DoModal();
}

// The metal kind selects the data dialog; the class name passed on is the same for grids and
// strips.
void CMetalHub::OnInteractionParameters() { input::metal::OpenInteractionParameters(m_mats, "CInteractionParmMetal"); }

void CMetalHub::OnInternalK() { input::metal::OpenInternalK(m_mats); }

void CMetalHub::OnExternalK() { input::metal::OpenExternalK(); }

void CMetalHub::OnDatabase() { input::metal::OpenMetalDatabase("DataBase"); }

void CMetalHub::OnNhiNote() { input::metal::ShowNhiNote(); }

void CMetalHub::OnPulloutNote()
{
    CHelpPullout note;
    note.DoModal();
}

// Le and L go through Truncate3, while L / Hd stays as typed. An invalid entry ends the handler
// before a value is changed.
void CMetalHub::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_minLeDisp = input::Truncate3(m_minLeDisp);
    m_minLDisp = input::Truncate3(m_minLDisp);
    UpdateData(false);
}

void CMetalHub::OnHelpInfo() { fw::ShowHelpTopic(m_mats ? kMatsTwin.help : kStripTwin.help); }
