// Dialogs IDD_INTERACTION_PARM_METAL and IDD_INTERACTION_PARM_METAL_A.

#include "input/interaction/CInteractionParmMetal.h"

#include "framework/ui/Braces.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/interaction/CUserInputFstar.h"
#include "input/interaction/InteractionDefaults.h"
#include "input/interaction/InteractionExchange.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using C = CInteractionParmMetal;
// k is the type number shown to the user and y the top of the row's fields; the control ids count
// from zero, hence k - 1. ROW(3, 82) gives the caption "# 3" and the ids 1502, 1512, 1522, 1532
// and 1542, the same ids the loops over k = 0 to 4 use.
#define ROW(k, y)                                                                                             \
    {-1, Static, "# " #k, {16, y + 2, 26, 8}}, {C::RhoTopId(k - 1), Edit, "", {56, y, 44, 12}},              \
        {C::Rho6mId(k - 1), Edit, "", {104, y, 44, 12}}, {C::FStarTopId(k - 1), Edit, "", {160, y, 44, 12}}, \
        {C::FStar6mId(k - 1), Edit, "", {208, y, 44, 12}}, {C::AlphaId(k - 1), Edit, "", {266, y, 44, 12}}
// DESIGN and ANALYSIS share this table, so both contain the experimental option and View Modify,
// which OnInitDialog hides where they do not apply. The two Insert buttons and Default lie on one
// rectangle, because just one of them is shown at a time. Statics with an empty caption and an id
// of their own get their text from the data exchange. The three radio buttons must stay in this
// order, since their position is the value kept in m_valueSource.
const fw::ControlTemplate kControls[] = {
    {C::kTitle, Static, "", {60, 4, 220, 8}, Center},
    {C::kTypeHeading, Static, "", {8, 24, 46, 18}, Multiline},
    {C::kNoteRho, Button, "NOTE", {56, 16, 30, 11}},
    {-1, Static, "\u03c1  [deg.]", {90, 18, 50, 8}},
    {-1, Static, "Top", {56, 32, 44, 8}, Center},
    {C::kDepthLabelRho, Static, "", {104, 30, 44, 16}, Multiline | Center},
    {C::kNoteFStar, Button, "NOTE", {160, 16, 30, 11}},
    {-1, Static, "F*", {196, 18, 20, 8}},
    {-1, Static, "Top", {160, 32, 44, 8}, Center},
    {C::kDepthLabelFStar, Static, "", {208, 30, 44, 16}, Multiline | Center},
    {-1, Static, "\u03b1", {284, 24, 12, 8}},
    ROW(1, 50), ROW(2, 66), ROW(3, 82), ROW(4, 98), ROW(5, 114),
    {-1, Static, "\u03c1", {8, 134, 8, 8}},
    {C::kRhoLegend, Static, "", {18, 134, 316, 8}},
    {-1, Static, "F*   =   Pullout resistance factor", {8, 146, 170, 8}},
    {-1, Static, "}", {182, 146, 10, 20}},
    {-1, Static, "(used in Pullout computations)", {194, 150, 140, 8}},
    {-1, Static, "\u03b1   =   Scale effect correction factor", {8, 158, 170, 8}},
    {-1, Frame, "", {6, 170, 330, 14}},
    {C::kDepthNote, Static, "", {10, 173, 150, 8}},
    {-1, Static, "\u03c1  or  F* are linearly interpolated.", {162, 173, 140, 8}},
    {-1, GroupBox, "\u03c1,  F*,  \u03b1", {6, 188, 330, 54}},
    {C::kDefaultOption, Radio, "Default values for the above variables are automatically assigned", {14, 200, 300, 10},
     Group | Auto},
    {C::kUserOption, Radio, "User prescribed values for the above variables", {14, 213, 300, 10}, Auto},
    {C::kExperimentalOption, Radio, "User specified Experimental values of F* for Reinforcement layers",
     {14, 226, 240, 10}, Auto},
    {C::kViewModify, Button, "View Modify", {262, 224, 60, 14}, Group},
    {C::kInsertTSt, Button, "Insert values corresponding to given t, St", {6, 248, 150, 14}},
    {C::kInsertCu, Button, "Insert values corresponding to given Cu", {6, 248, 150, 14}},
    {C::kDefaultButton, Button, "&Default", {6, 248, 150, 14}},
    {C::kCalculator, PictureButton, "CALCULATOR", {162, 248, 56, 14}},
    {fw::IDOK, DefButton, "&OK", {226, 248, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {282, 248, 50, 14}},
    {2346, Static, "IDD_INTERACTION_PARM_METAL", {6, 268, 130, 8}},
};
#undef ROW
constexpr fw::DlgRect kRect{0, 0, 342, 280};
const fw::DialogTemplate kDesign{2219, "IDD_INTERACTION_PARM_METAL",
                                 "Reinforcement-reinforced soil interaction parameters -- Design", kRect,
                                 {"MS Sans Serif", 8}, kControls};
const fw::DialogTemplate kAnalysis{2220, "IDD_INTERACTION_PARM_METAL_A",
                                   "Reinforcement-reinforced soil interaction parameters -- Analysis", kRect,
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CInteractionParmMetal>;
// The three buttons on the shared rectangle lead to one handler: FillDefaults finds out from the
// project data which kind it is working for, so the handler need not know which button was
// pressed.
const fw::EventEntry CInteractionParmMetal::kEvents[] = {
    On::Command(kDefaultOption, &CInteractionParmMetal::OnDefaultValues),
    On::Command(kUserOption, &CInteractionParmMetal::OnUserValues),
    On::Command(kExperimentalOption, &CInteractionParmMetal::OnExperimentalValues),
    On::Opens(kViewModify, &CInteractionParmMetal::OnViewModify),
    On::Command(kInsertTSt, &CInteractionParmMetal::OnInsert),
    On::Command(kInsertCu, &CInteractionParmMetal::OnInsert),
    On::Command(kDefaultButton, &CInteractionParmMetal::OnInsert),
    On::Command(kNoteRho, &CInteractionParmMetal::OnNoteRho),
    On::Command(kNoteFStar, &CInteractionParmMetal::OnNoteFStar),
    On::Command(kCalculator, &CInteractionParmMetal::OnCalculator),
};

// The bindings are fixed here for the life of the dialog, so the reinforcement kind and strip
// surface must be set before it is constructed. m_variant is initialised before the body runs,
// which SetOfCurrentKind and AlphaField depend on.
CInteractionParmMetal::CInteractionParmMetal(Variant variant, fw::Window* parent)
    : input::InputDialog(variant == Variant::Design ? layout::kDesign : layout::kAnalysis, kEvents, parent),
      m_variant(variant)
{
    // Each field bound to its place in the set of the current kind (α to
    // the one array of all kinds): a value the user leaves as shown goes
    // back to the last bit. The data exchange below, with its ranges in
    // their order, reads and shows them.
    const KindSet set = SetOfCurrentKind();
    double* alpha = AlphaField();
    for (int k = 0; k < 5; ++k) {
        // Quantity::None throughout: ρ is in degrees and F* and α are plain factors, so the
        // numbers are the same in both unit systems.
        BindNumber(AlphaId(k), m_alpha[k], input::Quantity::None, &alpha[k]);
        BindNumber(FStarTopId(k), m_fStarTop[k], input::Quantity::None, &set.fStarTop[k]);
        BindNumber(FStar6mId(k), m_fStar6m[k], input::Quantity::None, &set.fStar6m[k]);
        BindNumber(RhoTopId(k), m_rhoTop[k], input::Quantity::None, &set.rhoTop[k]);
        BindNumber(Rho6mId(k), m_rho6m[k], input::Quantity::None, &set.rho6m[k]);
    }
    // DESIGN and ANALYSIS share this one setting, so either may find a choice made in the other;
    // OnInitDialog adjusts one that this variant does not offer.
    m_valueSource = theApp().m_interactionValueSource;
}

double* CInteractionParmMetal::AlphaField() const
{
    CQzApp& app = theApp();
    return m_variant == Variant::Design ? app.m_metalAlpha : app.m_metalAlphaAnl;
}

// Returns pointers into the application's own arrays, not copies, so writing through them changes
// the project. The initialisers must follow the member order of KindSet (F* top, F* 6 m, ρ top, ρ
// 6 m): all four are double*, and the compiler would accept a swap.
CInteractionParmMetal::KindSet CInteractionParmMetal::SetOfCurrentKind() const
{
    CQzApp& app = theApp();
    const bool d = m_variant == Variant::Design;
    // Mats are tested first because the strip surface has a meaning for strips only; whatever it
    // holds is ignored for mats.
    if (app.m_reinforcementKind == REINF_METAL_MAT)
        return d ? KindSet{app.m_metalFStarTopMats, app.m_metalFStar6mMats, app.m_metalRhoTopMats, app.m_metalRho6mMats}
                 : KindSet{app.m_metalFStarTopMatsAnl, app.m_metalFStar6mMatsAnl, app.m_metalRhoTopMatsAnl,
                           app.m_metalRho6mMatsAnl};
    if (app.m_steelStripSurface != STEEL_STRIP_SMOOTH)
        return d ? KindSet{app.m_metalFStarTopRibbed, app.m_metalFStar6mRibbed, app.m_metalRhoTopRibbed,
                           app.m_metalRho6mRibbed}
                 : KindSet{app.m_metalFStarTopRibbedAnl, app.m_metalFStar6mRibbedAnl, app.m_metalRhoTopRibbedAnl,
                           app.m_metalRho6mRibbedAnl};
    return d ? KindSet{app.m_metalFStarTopSmooth, app.m_metalFStar6mSmooth, app.m_metalRhoTopSmooth,
                       app.m_metalRho6mSmooth}
             : KindSet{app.m_metalFStarTopSmoothAnl, app.m_metalFStar6mSmoothAnl, app.m_metalRhoTopSmoothAnl,
                       app.m_metalRho6mSmoothAnl};
}

// Runs in both directions, fields to members and back. The captions are members too, so a changed
// caption appears only after UpdateData(false).
void CInteractionParmMetal::DoDataExchange(fw::DataExchange& dx)
{
    input::ExchangeTypeColumn(dx, AlphaId, m_alpha, 0.3, 2.0);
    // The range at the top goes far beyond that at 6 m: a top F* above 2.0 is a matter for the
    // warning in AcceptFStarAtTheTop, not for a refusal here.
    input::ExchangeTypeColumn(dx, FStarTopId, m_fStarTop, 0.01, 200.0);
    input::ExchangeTypeColumn(dx, FStar6mId, m_fStar6m, 0.01, 2.0);
    input::ExchangeTypeColumn(dx, RhoTopId, m_rhoTop, 1.0, 80.0);
    input::ExchangeTypeColumn(dx, Rho6mId, m_rho6m, 1.0, 80.0);
    fw::DDX_Text(dx, kTypeHeading, m_typeHeading);
    fw::DDX_Text(dx, kRhoLegend, m_rhoLegend);
    fw::DDX_Text(dx, kTitle, m_title);
    fw::DDX_Text(dx, kDepthLabelRho, m_depthLabelRho);
    fw::DDX_Text(dx, kDepthLabelFStar, m_depthLabelFStar);
    fw::DDX_Text(dx, kDepthNote, m_depthNote);
    fw::DDX_Radio(dx, kDefaultOption, m_valueSource);
}

// The order matters: m_lastType must be settled before InUse and EnableRowsInUse use it, and the
// captions and default values must be in the members before the closing UpdateData(false) shows
// them.
bool CInteractionParmMetal::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool analysis = m_variant == Variant::Analysis;
    SetDlgItemText(input::kDialogIdLabel, analysis ? "IDD_INTERACTION_PARM_METAL_A" : "IDD_INTERACTION_PARM_METAL");
    // The experimental option belongs to the ANALYSIS twin under AASHTO
    // 2017-2020; elsewhere a stored 2 reads as the user's own values (the
    // DESIGN dialog too, which offers no such option).
    const bool experimental = analysis && app.m_designMethod == METHOD_AASHTO_2017;
    // Changes the member only; the project's setting follows when OnOK stores it.
    if (!experimental && m_valueSource == INTERACTION_EXPERIMENTAL_FSTAR) m_valueSource = INTERACTION_USER_VALUES;
    ShowControl(kExperimentalOption, experimental);
    ShowControl(kViewModify, experimental);

    fw::SizeBracesToTheirBoxes(*this);
    const bool shown = input::InputDialog::OnInitDialog();
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    // DESIGN uses several types only with multiple spacing; with any other spacing option just
    // type #1 is open, whatever last type is stored.
    m_lastType = analysis ? app.m_metalLastTypeAnl : (app.m_spacingOption == SPACING_MULTIPLE ? app.m_metalLastType : 0);
    // Keeps the index within the five rows: a stored -1 becomes 0 and a stored 7 becomes 4. Type
    // #1 is therefore in use in every case.
    if (m_lastType < 0) m_lastType = 0;
    if (m_lastType > 4) m_lastType = 4;

    const bool mats = app.m_reinforcementKind == REINF_METAL_MAT;
    const bool smooth = !mats && app.m_steelStripSurface == STEEL_STRIP_SMOOTH;
    // The three conditions exclude each other: mats show the t, St button, smooth strips Default,
    // and the other strip kinds the Cu button.
    ShowControl(kInsertTSt, mats);
    ShowControl(kInsertCu, !mats && !smooth);
    ShowControl(kDefaultButton, smooth);

    // Starts at type #2, as type #1 is always in use. Rows past m_lastType are greyed here and
    // nowhere else, since EnableRowsInUse leaves them alone: with m_lastType = 1, rows #3 to #5
    // stay grey under every value source.
    for (int k = 1; k < 5; ++k)
        for (int id : {RhoTopId(k), Rho6mId(k), FStarTopId(k), FStar6mId(k), AlphaId(k)}) EnableControl(id, InUse(k));

    m_typeHeading = mats ? "Metal Mat\ntype" : "Metal Strip\ntype";
    m_rhoLegend = mats ? "=   Friction angle along metal mat-soil interface (used in Direct Sliding analysis)"
                       : "=   Friction angle along metal strip-soil interface (used in Direct Sliding analysis)";
    // Only the smooth and ribbed surfaces have a title; mats and the remaining strip kind leave it
    // blank.
    m_title = mats                                             ? ""
              : app.m_steelStripSurface == STEEL_STRIP_RIBBED ? "RIBBED  STEEL  STRIPS"
              : smooth                                         ? "SMOOTH  STEEL  STRIPS"
                                                               : "";
    // Only the wording depends on the units: 6 m is 19.685 ft, shown as 19.7.
    m_depthLabelRho = m_depthLabelFStar = m_imperial ? "19.7 ft  and\nbelow" : "6 m   and\nbelow";
    m_depthNote = m_imperial ? "NOTE:    At depths between 0 and   19.7 ft," : "NOTE:    At depths between 0 and   6 m,";

    if (m_valueSource == INTERACTION_DEFAULT_VALUES) FillDefaults();
    EnableRowsInUse();
    UpdateData(false);
    return shown;
}

// Default values close all columns, user values open all, and the experimental F* opens ρ and α
// alone. Call it after each change of m_valueSource, or the fields no longer match the chosen
// option.
void CInteractionParmMetal::EnableRowsInUse()
{
    // Under the experimental F* the run takes F* from the layers' own
    // values, but ρ and α still from here: they stay open, and checked.
    const bool rhoAlpha = m_valueSource != INTERACTION_DEFAULT_VALUES;
    const bool fStar = rhoAlpha && m_valueSource != INTERACTION_EXPERIMENTAL_FSTAR;
    for (int k = 0; k <= m_lastType; ++k) {
        for (int id : {RhoTopId(k), Rho6mId(k), AlphaId(k)}) EnableControl(id, rhoAlpha);
        for (int id : {FStarTopId(k), FStar6mId(k)}) EnableControl(id, fStar);
    }
    EnableControl(kViewModify, m_valueSource == INTERACTION_EXPERIMENTAL_FSTAR);
}

// Works on the members alone, for all five rows, so the caller has to follow with
// UpdateData(false) to show the result. The inputs come from the project data, not from this
// dialog's fields.
void CInteractionParmMetal::FillDefaults()
{
    // Starts from the present members, so that a value the computation does not set comes back as
    // it was instead of undefined.
    input::MetalInteractionValues v;
    for (int k = 0; k < 5; ++k) {
        v.alpha[k] = m_alpha[k];
        v.fStarTop[k] = m_fStarTop[k];
        v.fStar6m[k] = m_fStar6m[k];
        v.rhoTop[k] = m_rhoTop[k];
        v.rho6m[k] = m_rho6m[k];
    }
    input::ComputeMetalInteractionDefaults(input::MetalInteractionInputsOf(theApp()), v);
    for (int k = 0; k < 5; ++k) {
        m_alpha[k] = v.alpha[k];
        m_fStarTop[k] = v.fStarTop[k];
        m_fStar6m[k] = v.fStar6m[k];
        m_rhoTop[k] = v.rhoTop[k];
        m_rho6m[k] = v.rho6m[k];
    }
}

// If the fields cannot be read, the value source and the open fields stay as they were. Otherwise
// the defaults replace the members, and what was typed is gone from the screen.
void CInteractionParmMetal::OnDefaultValues()
{
    if (!ReadForRadio(kDefaultOption, m_valueSource)) return;
    m_valueSource = INTERACTION_DEFAULT_VALUES;
    EnableRowsInUse();
    FillDefaults();
    UpdateData(false);
}

// Needs no reading first: this choice only opens fields, so no typed value gets out of reach.
// After default values, the numbers shown remain as a starting point for the user.
void CInteractionParmMetal::OnUserValues()
{
    m_valueSource = INTERACTION_USER_VALUES;
    EnableRowsInUse();
}

void CInteractionParmMetal::OnExperimentalValues()
{
    // F* greys: what it holds is read, and refused, while the user can still reach it.
    if (!ReadForRadio(kDefaultOption, m_valueSource)) return;
    // No defaults are filled in: ρ and α keep the user's numbers, and the greyed F* fields keep
    // theirs for a return to user values.
    m_valueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    EnableRowsInUse();
}

// Nothing is taken over on return: this dialog's members and fields stay the same however the
// other one was closed.
void CInteractionParmMetal::OnViewModify()
{
    CUserInputFstar dlg(this);
    dlg.DoModal();
}

// The value source does not change, so under user values the inserted numbers can be edited
// further and are stored by OK like typed ones.
void CInteractionParmMetal::OnInsert()
{
    // Without reading the fields: the defaults (or, for the third strip
    // kind, the members as they are) replace what was typed.
    FillDefaults();
    UpdateData(false);
}

// Chooses by the same tests as SetOfCurrentKind, so the note matches the set being edited; a strip
// that is neither smooth nor ribbed gets the ribbed note.
void CInteractionParmMetal::OnNoteRho()
{
    const CQzApp& app = theApp();
    if (app.m_reinforcementKind == REINF_METAL_MAT) {
        CNoteMetalGridRo note;
        note.DoModal();
    } else if (app.m_steelStripSurface != STEEL_STRIP_SMOOTH) {
        CNoteMetalStripRoRibbed note;
        note.DoModal();
    } else {
        CNoteMetalStripRoSmooth note;
        note.DoModal();
    }
}

void CInteractionParmMetal::OnNoteFStar()
{
    const CQzApp& app = theApp();
    if (app.m_reinforcementKind == REINF_METAL_MAT) {
        CNoteMetalGridFstar note;
        note.DoModal();
    } else if (app.m_steelStripSurface != STEEL_STRIP_SMOOTH) {
        CNoteMetalStripFstarRibbed note;
        note.DoModal();
    } else {
        CNoteMetalStripFstarSmooth note;
        note.DoModal();
    }
}

void CInteractionParmMetal::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A failed start is only reported; the dialog and its values are unaffected.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

// Lets OnOK tell the F* columns, which may be grey while the rest of the row is open, from ρ and
// α.
bool CInteractionParmMetal::IsFStar(int id)
{
    for (int k = 0; k < 5; ++k)
        if (id == FStarTopId(k) || id == FStar6mId(k)) return true;
    return false;
}

// The conditions read the members only when they are run, so the fields must have been read into
// them before. k is captured by value, as each check outlives its loop pass.
std::vector<input::OkCheck> CInteractionParmMetal::OkChecks()
{
    // Each check names the field it is about: a greyed one (default values,
    // F* under the experimental F*, a type not in use) is never refused and
    // keeps what it holds.
    const CQzApp& app = theApp();
    // From last index to count: m_lastType = 2 gives n = 3, and the loops below cover rows 0 to 2.
    const int n = m_lastType + 1;
    const double phi = app.m_phiReinforced;
    constexpr int conflict = CPolicing::POLICING_CONFLICT;
    std::vector<input::OkCheck> checks;
    // ρ above the soil's angle is refused for smooth strips only.
    if (app.m_reinforcementKind == REINF_METAL_STRIP && app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
        const auto error149 = [](CPolicing& p) { p.SetError149(); };
        for (int k = 0; k < n; ++k)
            checks.push_back({[this, k, phi] { return m_rhoTop[k] > phi; }, error149, conflict, RhoTopId(k)});
        for (int k = 0; k < n; ++k)
            checks.push_back({[this, k, phi] { return m_rho6m[k] > phi; }, error149, conflict, Rho6mId(k)});
    }
    // The hard limit on F* at 6 m and below; the field's range holds it
    // already wherever the user can type.
    for (int k = 0; k < n; ++k)
        checks.push_back({[this, k] { return m_fStar6m[k] > 2.0; }, [](CPolicing& p) { p.SetError150FStarMax(); },
                          conflict, FStar6mId(k)});
    return checks;
}

// Returns true when there is nothing to warn about or the user chooses to go on. With 1.8, 2.5 and
// 3.0 in three open rows, the warning comes once, for row #2; going on accepts the 3.0 as well,
// and returning moves the focus to row #2.
bool CInteractionParmMetal::AcceptFStarAtTheTop()
{
    // One warning for every F* at the top above 2.0 the user can change:
    // "RETURN to Change" puts the keys in the first of them.
    for (int k = 0; k <= m_lastType; ++k) {
        const int id = FStarTopId(k);
        // Exactly 2.0 gives no warning, and neither does a greyed field, so under default values
        // or the experimental F* the warning never appears.
        if (!(m_fStarTop[k] > 2.0) || !fw::Reachable(*GetDlgItem(id))) continue;
        CPolicingThree warning;
        warning.SetError3616();
        warning.DoModal();
        if (warning.m_returnToChange == 0) return true;
        GotoDlgCtrl(id);
        return false;
    }
    return true;
}

// Goes along a row from ρ to F* to α, then to the next type in use, and from the last one back to
// type #1. With three types in use, α #2 leads to ρ #3 and α #3 to ρ #1. The result is 0 for any
// other control, which tells OnOK that Enter was not pressed in the table.
int CInteractionParmMetal::EnterTarget(int from) const
{
    const int n = m_lastType + 1;
    for (int k = 0; k < 5; ++k) {
        if (from == RhoTopId(k)) return Rho6mId(k);
        if (from == Rho6mId(k)) return FStarTopId(k);
        if (from == FStarTopId(k)) return FStar6mId(k);
        if (from == FStar6mId(k)) return AlphaId(k);
        if (from == AlphaId(k)) return k + 1 < n && k < 4 ? RhoTopId(k + 1) : RhoTopId(0);
    }
    return 0;
}

// Serves both Enter and the OK button, told apart by the focus: in a table field it moves on, on
// OK it checks and stores, and on any other control it does nothing more than read the fields.
void CInteractionParmMetal::OnOK()
{
    if (!ReadFields()) return;
    const int focus = GetFocusId();
    if (int next = EnterTarget(focus)) {
        // F* greyed under the experimental F*: Enter goes on from ρ to α.
        while (IsFStar(next) && !IsAvailable(next)) next = EnterTarget(next);
        if (IsAvailable(next)) GotoDlgCtrl(next);
        return;
    }
    if (focus != fw::IDOK) return;

    // Refusals come before the warning, so the user is not asked to accept an F* while another
    // value still keeps the dialog open.
    if (!PassesChecks()) return;
    if (!AcceptFStarAtTheTop()) return;

    // The values go into the set of the current kind, the one the run reads,
    // and only where the run takes them from the user: under default values
    // the run derives them itself from the soil and the grid or strip data,
    // so the defaults shown here are not stored over what the set holds.
    CQzApp& app = theApp();
    // Writes through the pointers bound in the constructor. The value source on the next line is
    // stored in every case, as the run needs to know of a change to default values too.
    if (m_valueSource != INTERACTION_DEFAULT_VALUES) StoreNumbers();
    app.m_interactionValueSource = m_valueSource;
    EndDialog(fw::IDOK);
}
