/*
 * Drives the design hub for geogrid and geotextile reinforcement, one class serving both through a
 * template and a set of texts. The constructor copies the stored options into members and binds
 * the three lengths to the application state. OnInitDialog then withdraws the choices that the
 * structure kind rules out, before the controls are filled. Enter walks the focus from control to
 * control through NextFocus, and only with the focus on OK are the checks run and the members
 * written back. The spacing radios are the exception: each stores its option in the state at once
 * and opens its own dialog.
 */
#include "input/reinforcement/CGeogrid.h"

#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CExternalK.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "messages/HelpTopics.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CGeogrid;

// Both templates share this table, so the geogrid wording is only a starting text that
// OnInitDialog replaces from the twin. The Group flag on a first radio, and on the control after
// the last one, bounds the set that DDX_Radio reads as one number. Moving or inserting a radio
// would therefore shift the meaning of stored options.
const fw::ControlTemplate kControls[] = {
    {1120, GroupBox, "Length to be calculated by KOLV", {8, 6, 300, 50}},
    {C::IDC_UNIFORM_LENGTH, Radio, "Uniform length of geogrid layers (common in construction)", {16, 18, 280, 10}, Group | Auto},
    {C::IDC_PER_LAYER, Radio, "Minimum required length of each geogrid layer", {16, 32, 280, 10}, Auto},
    {C::IDC_DATABASE, Button, "Modify or create database for &GEOGRID", {316, 14, 150, 16}, Group},
    {1121, GroupBox, "Strength and spacing data", {8, 60, 300, 56}},
    {C::IDC_EQUAL, Radio, "Equally spaced single type geogrid", {16, 72, 280, 10}, Group | Auto},
    {C::IDC_OPTIMAL, Radio, "Optimally spaced single type geogrid", {16, 86, 280, 10}, Auto},
    {C::IDC_MULTIPLE, Radio, "Multiple geogrids", {16, 100, 280, 10}, Auto},
    {1122, GroupBox, "Interaction parameters", {8, 120, 300, 30}},
    {C::IDC_IP, Button, "I.&P.", {16, 131, 36, 14}, Group},
    {C::IDC_IP_LABEL, Static, "Geogrid--reinforced soil interaction parameters", {58, 134, 240, 10}},
    {1123, GroupBox, " Minimum required lengths ", {8, 154, 300, 84}},
    {1124, Static, "Prescribed  minimum  resistive\nlength to prevent pullout :", {16, 166, 140, 18}, Multiline},
    {1125, Static, "Le =", {170, 170, 40, 8}, Right},
    {C::IDC_LE, Edit, "", {214, 168, 50, 12}},
    {C::IDC_LE_UNIT, Static, "[m]", {268, 170, 30, 8}},
    {1126, Static, "Prescribed minimum normalized\n     total  length for each layer :", {16, 190, 140, 18}, Multiline},
    {1127, Static, "L / Hd  =", {170, 194, 40, 8}, Right},
    {C::IDC_L_HD, Edit, "", {214, 192, 50, 12}},
    {1128, Static, "Prescribed minimum absolute total\nlength for each layer :", {16, 214, 140, 18}, Multiline},
    {1129, Static, "L =", {170, 218, 40, 8}, Right},
    {C::IDC_L, Edit, "", {214, 216, 50, 12}},
    {C::IDC_L_UNIT, Static, "[m]", {268, 218, 30, 8}},
    {1130, GroupBox, "Lateral earth pressure coefficient, K", {316, 60, 150, 90}},
    {C::IDC_INTERNAL_K, Button, "&Internal Stability K", {326, 74, 130, 16}, Group},
    {C::IDC_EXTERNAL_K, Button, "&External Stability K", {326, 96, 130, 16}},
    {1131, Static, "View or modify variation of K with depth", {324, 118, 136, 20}, Multiline | Center},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {326, 170, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {326, 196, 60, 16}},
    {fw::IDOK, DefButton, "&OK", {396, 196, 60, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {396, 218, 60, 16}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID", {316, 244, 150, 8}},
};
const fw::DialogTemplate kGeogrid{142, "IDD_GEOGRID", "  Geogrid -- Design", {0, 0, 476, 256}, {}, kControls};
const fw::DialogTemplate kGeotextile{465, "IDD_GEOTEXTILE", "  Geotextile -- Design", {0, 0, 476, 256}, {}, kControls};

// The fields are filled by position and nearly all are plain strings, so two swapped lines would
// compile and simply show the wrong text. The dialog keeps a reference to its twin, which is why
// both are constants that live as long as the program.
const input::GeosyntheticTwin kGeogridTwin{
    "Uniform length of geogrid layers (common in construction)",
    "Minimum required length of each geogrid layer",
    "Modify or create database for &GEOGRID",
    "Equally spaced single type geogrid",
    "Optimally spaced single type geogrid",
    "Multiple geogrids",
    "Geogrid--reinforced soil interaction parameters",
    help::kGeogridDesign,
};
const input::GeosyntheticTwin kGeotextileTwin{
    "Uniform length of geotextile layers (common in construction)",
    "Minimum required length of each geotextile layer",
    "Modify or create database for &GEOTEXTILE",
    "Equally spaced single type geotextile",
    "Optimally spaced single type geotextile",
    "Multiple geotextiles",
    "Geotextile--reinforced soil interaction parameters",
    help::kGeotextileDesign,
};

} // namespace

using On = fw::On<CGeogrid>;
// The uniform length radio has no entry, because choosing it opens nothing; the choice is picked
// up by the next data exchange.
const fw::EventEntry CGeogrid::kEvents[] = {
    On::Help(&CGeogrid::OnHelpInfo),
    On::Opens(IDC_EQUAL, &CGeogrid::OnEquallySpaced),
    On::Opens(IDC_OPTIMAL, &CGeogrid::OnOptimallySpaced),
    On::Opens(IDC_MULTIPLE, &CGeogrid::OnMultipleTypes),
    On::Command(IDC_PER_LAYER, &CGeogrid::OnMinimumLengthEachLayer),
    On::Opens(IDC_IP, &CGeogrid::OnInteractionParameters),
    On::Opens(IDC_INTERNAL_K, &CGeogrid::OnInternalK),
    On::Opens(IDC_EXTERNAL_K, &CGeogrid::OnExternalK),
    On::Defaults(IDC_DEFAULT, &CGeogrid::OnDefault),
    On::Command(IDC_TRUNCATE, &CGeogrid::OnTruncate),
    On::Command(IDC_DATABASE, &CGeogrid::OnDatabase),
};

CGeogrid::CGeogrid() : CGeogrid(kGeogrid, kGeogridTwin) {}

CGeogrid::CGeogrid(const fw::DialogTemplate& t, const input::GeosyntheticTwin& twin)
    : input::InputDialog(t, kEvents), m_twin(twin)
{
    // The options are plain copies, so changes to these members reach the state only in OnOK. The
    // numbers are bound with the address of their state field, and the two lengths carry a
    // quantity for unit conversion while L / Hd, a ratio, has none.
    CQzApp& app = theApp();
    m_lengthOption = app.m_lengthOption;
    m_spacingOption = app.m_spacingOption;
    BindNumber(IDC_LE, m_le, input::Quantity::Length, &app.m_minLe, 0.0, 1000000.0);
    BindNumber(IDC_L_HD, m_lHd, input::Quantity::None, &app.m_minLNormalized, 0.0, 1000.0);
    BindNumber(IDC_L, m_l, input::Quantity::Length, &app.m_minL, 0.0, 1000000.0);
}

// Only the template and the texts differ; every handler and check is inherited.
CGeotextile::CGeotextile() : CGeogrid(kGeotextile, kGeotextileTwin) {}

bool CGeogrid::OnInitDialog()
{
    const CQzApp& app = theApp();
    SetDlgItemText(IDC_UNIFORM_LENGTH, m_twin.uniformLength);
    SetDlgItemText(IDC_PER_LAYER, m_twin.perLayer);
    SetDlgItemText(IDC_DATABASE, m_twin.database);
    SetDlgItemText(IDC_EQUAL, m_twin.equal);
    SetDlgItemText(IDC_OPTIMAL, m_twin.optimal);
    SetDlgItemText(IDC_MULTIPLE, m_twin.multiple);
    SetDlgItemText(IDC_IP_LABEL, m_twin.interaction);
    // The label in the shared table names the geogrid template, so the geotextile dialog needs its
    // own name put in here.
    SetDlgItemText(input::kDialogIdLabel, GetTemplate().name);
    m_leUnit = m_lUnit = UnitLabel(input::Quantity::Length);
    // The structure kind counts only for a complex geometry; with any other geometry all the
    // choices stay open.
    if (app.m_geometryKind == GEOMETRY_COMPLEX) {
        switch (app.m_structureKind) {
        case STRUCTURE_TRAPEZOIDAL:
        case STRUCTURE_BACK_TO_BACK:
            // With both length radios disabled the length option may remain without a choice, and
            // OkChecks accepts that for these two structures.
            EnableControl(IDC_L_HD, false);
            EnableControl(IDC_UNIFORM_LENGTH, false);
            EnableControl(IDC_PER_LAYER, false);
            break;
        case STRUCTURE_BRIDGE_ABUTMENT:
            // The per-layer length is not offered for an abutment; the
            // stored choice stays until OK.
            if (m_lengthOption == LENGTH_PER_LAYER) m_lengthOption = -1;
            EnableControl(IDC_PER_LAYER, false);
            break;
        case STRUCTURE_SUPERIMPOSED:
            // Optimal spacing is not offered for superimposed walls: a
            // stored one shows no choice, which OK refuses until one is made.
            if (m_spacingOption == SPACING_OPTIMAL_SINGLE) m_spacingOption = -1;
            EnableControl(IDC_OPTIMAL, false);
            break;
        default: break;
        }
    }
    // The options reset to -1 and the unit texts must be in place before this call, since nothing
    // in this method sends the members to the controls itself.
    return input::InputDialog::OnInitDialog();
}

void CGeogrid::DoDataExchange(fw::DataExchange& dx)
{
    // Each radio group is exchanged through the id of its first button; -1 stands for no button
    // chosen.
    fw::DDX_Radio(dx, IDC_UNIFORM_LENGTH, m_lengthOption);
    fw::DDX_Radio(dx, IDC_EQUAL, m_spacingOption);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, IDC_LE_UNIT, m_leUnit);
    fw::DDX_Text(dx, IDC_L_UNIT, m_lUnit);
}

// Both conditions are needed, because the structure kind has a meaning here only under a complex
// geometry. NextFocus and OkChecks rely on this test.
bool CGeogrid::IsBackToBack() const
{
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

// Gives the control that Enter moves to, or 0 where the focus should stay put. The order runs from
// length to spacing, interaction, the three lengths and the K buttons, then back to length. The
// spacing step lands on the chosen radio: with SPACING_OPTIMAL_SINGLE, leaving a length radio
// leads to IDC_OPTIMAL. OnOK must have run UpdateData first, or the options used here would be out
// of date.
int CGeogrid::NextFocus(int from) const
{
    switch (from) {
    case IDC_UNIFORM_LENGTH:
    case IDC_PER_LAYER:
        return m_spacingOption == SPACING_EQUAL_SINGLE     ? IDC_EQUAL
               : m_spacingOption == SPACING_OPTIMAL_SINGLE ? IDC_OPTIMAL
                                                           : IDC_MULTIPLE;
    case IDC_EQUAL:
    case IDC_OPTIMAL:
    case IDC_MULTIPLE: return IDC_IP;
    case IDC_IP: return IDC_LE;
    // OnInitDialog disables L / Hd for back-to-back walls, so the step goes straight to L.
    case IDC_LE: return IsBackToBack() ? IDC_L : IDC_L_HD;
    case IDC_L_HD: return IDC_L;
    case IDC_L: return IDC_INTERNAL_K;
    case IDC_INTERNAL_K: return IDC_EXTERNAL_K;
    case IDC_EXTERNAL_K: return m_lengthOption != LENGTH_UNIFORM ? IDC_PER_LAYER : IDC_UNIFORM_LENGTH;
    default: return 0;
    }
}

std::vector<input::OkCheck> CGeogrid::OkChecks()
{
    // A group left without a choice is refused where the Tab key enters
    // it, its first option the user can reach. (A group out of reach is
    // not asked.)
    const auto stop = [this](int first) { return RadioGroupStop(first) ? RadioGroupStop(first) : first; };
    // The conditions read the members when a check is run, and they hold this dialog's pointer, so
    // the list must not outlive the dialog. The focus targets are worked out while the list is
    // built, so the controls must already have their final enabled state.
    std::vector<input::OkCheck> checks;
    if (IsBackToBack()) {
        // The lengths compared are in display units, so the stored distance W is converted before
        // it is halved: a W of 12 with a factor of 1 gives 6. The question goes into the list
        // ahead of the two missing-choice checks.
        const double halfW = theApp().m_b2bDistanceW * FactorOf(input::Quantity::Length) / 2.0;
        checks.push_back(input::BackToBackLengthsQuestion(CPolicingThree::KIND_DEVIATION_AASHTO, m_le, m_l, halfW,
                                                          IDC_LE, IDC_L));
    }
    std::vector<input::OkCheck> rest = {
        {[this] { return m_spacingOption == -1; }, [](CPolicing& p) { p.SetError144(); }, 0, stop(IDC_EQUAL)},
        {[this] {
             const CQzApp& app = theApp();
             const bool noLengthNeeded = app.m_geometryKind == GEOMETRY_COMPLEX &&
                                         (app.m_structureKind == STRUCTURE_TRAPEZOIDAL ||
                                          app.m_structureKind == STRUCTURE_BACK_TO_BACK);
             return m_lengthOption == -1 && !noLengthNeeded;
         },
         [this](CPolicing& p) { p.SetError145(m_lengthOption, m_spacingOption); }, 0, stop(IDC_UNIFORM_LENGTH)},
    };
    for (input::OkCheck& check : rest) checks.push_back(std::move(check));
    return checks;
}

// Reading the controls comes first because both the focus step and the checks use the members;
// input that fails the exchange stops here. With the focus in IDC_LE, for instance, Enter only
// moves on to IDC_L_HD and nothing is stored.
void CGeogrid::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    if (focus != fw::IDOK) {
        if (const int next = NextFocus(focus)) SetFocus(next);
        return;
    }
    // The checks precede every write below, so a refusal leaves the stored lengths and length
    // option as they were.
    if (!PassesChecks()) return;
    CQzApp& app = theApp();
    app.m_spacingOption = m_spacingOption;
    app.m_lengthOption = m_lengthOption;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

// The option goes into the state before the dialog opens, so whatever runs under it already sees
// the new choice. The member m_spacingOption is not touched; the next UpdateData reads it from the
// radio. The two handlers below work the same way.
void CGeogrid::OnEquallySpaced()
{
    theApp().m_spacingOption = SPACING_EQUAL_SINGLE;
    CUVSpacing dlg;
    dlg.DoModal();
}

void CGeogrid::OnOptimallySpaced()
{
    theApp().m_spacingOption = SPACING_OPTIMAL_SINGLE;
    COptimalSpacing dlg;
    dlg.Run();
}

void CGeogrid::OnMultipleTypes()
{
    theApp().m_spacingOption = SPACING_MULTIPLE;
    CGeogridHowMany dlg;
    dlg.DoModal();
}

// Unlike the spacing radios, this one writes nothing to the state; the length option waits for OK.
void CGeogrid::OnMinimumLengthEachLayer()
{
    CHelpLengths note;
    note.DoModal();
}

void CGeogrid::OnInteractionParameters()
{
    // The type count below depends on m_spacingOption, which may lag behind the radio until the
    // controls are read.
    if (!UpdateData(true)) return;
    const CQzApp& app = theApp();
    fw::DialogArgs way;
    // The argument set works both ways: it carries the stored source in and is read again after
    // the dialog to get the choice for the second one.
    way.Set("choice", app.m_strapFStarSource);
    fw::OpenDialog("CIP_TaVO_way", way);
    const int choice = way.Int("choice", app.m_strapFStarSource);
    const bool single = m_spacingOption == SPACING_EQUAL_SINGLE || m_spacingOption == SPACING_OPTIMAL_SINGLE;
    fw::DialogArgs types;
    // m_geoLastType is a zero-based index, so a stored 2 means 3 types. Either single-type spacing
    // passes 1, whatever that index holds.
    types.Set("types", single ? 1 : app.m_geoLastType + 1);
    fw::OpenDialog(choice == FSTAR_STRAP_EXPERIMENTAL ? "CInteraction_TaVO_Input" : "CInteractionParm", types);
}

void CGeogrid::OnInternalK()
{
    CEarthPressure dlg;
    dlg.DoModal();
}

void CGeogrid::OnExternalK()
{
    CExternalK dlg;
    dlg.DoModal();
}

// Fills only the members and the screen; the state keeps its values until OK. The lengths 1.0 and
// 2.5 are scaled to display units, so a factor of 2 would show 2.0 and 5.0, while the ratio 0.7 is
// the same in any unit.
void CGeogrid::OnDefault()
{
    UpdateDataQuietly();
    const double f = FactorOf(input::Quantity::Length);
    m_lengthOption = LENGTH_UNIFORM;
    m_spacingOption = SPACING_EQUAL_SINGLE;
    m_le = 1.0 * f;
    m_lHd = 0.7;
    m_l = 2.5 * f;
    UpdateData(false);
}

// Takes in what is typed before cutting it, and gives up if that cannot be read. Only the two
// lengths are cut; L / Hd keeps its digits.
void CGeogrid::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_le = input::Truncate3(m_le);
    m_l = input::Truncate3(m_l);
    UpdateData(false);
}

void CGeogrid::OnDatabase()
{
    input::OpenProductDatabase(input::DatabaseDialogForFacing(theApp().m_facingDatabaseName), "DataBase", nullptr);
}

void CGeogrid::OnHelpInfo() { fw::ShowHelpTopic(m_twin.help); }
