/*
 * Defines the notes about the Coherent Gravity Method, the internal slip surface under a
 * backslope, e/L and Fs comp, together with the two dialogs among them that store a choice.
 * Layouts are NoteTemplate constants that the constructors pass to CNoteDialog, and links in the
 * templates lead from one page to the next. CCGM_TypeAorB edits a copy of the option held by the
 * application object and writes it back on OK, whereas CBackslopeInternal records an answer on
 * both of its exits. CFScompNote only reads the design method to decide what is visible.
 * InstallNoteOpeners hands the formulation page to CPolicingLarge and has to run before that box
 * is asked to open it.
 */
#include "notes/NotesProgramManager.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "messages/CPolicingLarge.h"
#include "notes/NoteFigures.h"
#include "notes/NotesInputHelp.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

// The option dialog finds its controls by these ids in four places: the item and button arrays,
// kTypeLinks, kEvents and OnOpen. An id must be unique within a template, or the lookup and the
// event would reach the wrong control.
constexpr int kOptionA = 1168;
constexpr int kOptionB = 1169;
constexpr int kDefaultButton = 1031;
constexpr int kNoteAndComments = 2741;
constexpr int kBasicFormulation = 2742;
constexpr int kAnswer = 2743;

// --- CCGM_TypeAorB ---
const NoteItem kTypeItems[] = {
    Ctl(Static, kNoId,
        "The approach the industry used first for metallic MSE walls was the Coherent Gravity approach (CGA).  FHWA "
        "introduced the Simplified Method (Demo 82) with the empirical coefficient Kr(Z).  In the CGA, Kr = Ko at the "
        "top of the wall, varying linearly to Ka at a depth Z of 6 m or more; calibration against the CGA gave the "
        "Simplified Method Kr = 1.7 Ka at the top, varying to Kr = 1.2 Ka at Z of 6 m or more.  The Simplified Method "
        "was implemented in AASHTO 1998 (ASD) and later in 2007 (LRFD).\n"
        "To distinguish Options A and B, the figure on the right is AASHTO 2020's figure with the inclination of the "
        "lateral earth pressure resultant written \u03b4, a user-specified value.  In the CGA that Meyerhof stress is "
        "used to determine Tmax.  KOLV allows only Option A for AASHTO 2007-2010, while AASHTO 2020 formally "
        "recommends the CGA.",
        250, 0),
    Beside(Figure(kFigure1, 120, 200)),
    Text("Figure 11.10.6.2.1d-2  Forces and stresses for calculating the Meyerhof vertical stress distribution in MSE "
         "walls:  V1 = \u03b3r H L;  V2 = 0.5 L (h \u2212 H) \u03b3r, acting at L/6;  FT = 0.5 \u03b3f h\u00b2 Kaf at "
         "h/3, inclined at \u03b4;  \u03c3v acts over L \u2212 2e."),
    Cell(kNoId, "Why Option A is not available ?", 130),
    Beside(Push(kAnswer, "Answer . . .", 60)),
    Ctl(Radio, kOptionA, "Option A", 55, 10, fw::st::Auto | fw::st::Group),
    Beside(Ctl(Radio, kOptionB, "Option B", 55, 10, fw::st::Auto)),
    Beside(Push(kNoteAndComments, "Note and Comments ", 90)),
    Beside(Push(kBasicFormulation, "CGM Basic Formulation", 100)),
    Text("Option A:  (1) The vertical component FT sin(\u03b4) of the lateral earth pressure resultant is ignored when "
         "calculating \u03c3v but is considered in calculating e.  This is statically incorrect; it is recommended to "
         "run the same problem with the Simplified Method to compare.  (2) Kr = Ko at the elevation of the top of the "
         "wall, not at the soil surface in case of a backslope."),
    Text("Option B:  (1) FT sin(\u03b4) is not ignored in calculating \u03c3v and Tmax; the maximum Tmax may be 20% "
         "more or less than with Option A.  (2) Kr = Ko at the soil surface (crest), decreasing linearly to Kr = Ka at "
         "6 m below the crest; with a backslope, Kr in the upper layers is therefore smaller than with Option A."),
};
// Default only resets the choice inside the dialog; OK is what stores it. OK is also the default
// button, so the Enter key accepts the option shown.
const NoteItem kTypeButtons[] = {Push(kDefaultButton, "&Default"), DefaultButton(fw::IDOK, "OK"),
                                 Push(fw::IDCANCEL, "Cancel")};
// These two buttons just open a page, so a link is enough. The Answer button is missing here
// because its message box has to be set up first, which OnAnswer does through the event table.
const NoteLink kTypeLinks[] = {{kNoteAndComments, &ShowNote<CCGM_Negative_E>},
                               {kBasicFormulation, &ShowNote<CCGM_Form>}};
// Shared by kType and kForm, which both reserve an area under kFigure1 but with different sizes,
// so the drawing has to work in either one.
const NoteFigure kMeyerhof[] = {{kFigure1, &notefig::Meyerhof}};
// Example of what the two options mean for Kr, with Ko = 0.44, Ka = 0.28 and a crest 2 m above the
// top of the wall. For a layer 1 m below the wall top, Option A counts Z from the wall top: 0.44 -
// 0.16 x 1/6 = 0.413. Option B counts from the crest, so Z = 3 m and Kr = 0.44 - 0.16 x 3/6 =
// 0.36, the smaller value that the text speaks of.
const NoteTemplate kType({.resourceId = 1091, .name = "IDD_CGM_TYPE_AorB", .caption = "Coherent Gravity Method",
                          .background = kNoteWhite, .items = kTypeItems, .buttons = kTypeButtons, .width = 470,
                          .links = kTypeLinks, .figures = kMeyerhof});

// --- CCGM_Form ---
const NoteItem kFormItems[] = {
    Text("Note regarding the calculations in the Coherent Gravity Method (CGM)", fw::st::Center),
    Text("AASHTO 2020 Article 11.10.6.2.1d:  its Fig. 11.10.6.2.1d-1 shows the Meyerhof vertical stress distribution "
         "for a surcharge-free nominal case.  The stress is also relevant to any reinforcement elevation (Z in place "
         "of H).  The resultant of the lateral earth pressure on the reinforced mass should be denoted \u03b4, a "
         "user-specified value consistent with the notation for external stability, whereas \u03b2 was used in "
         "editions before 2017.  The figure omits the resultants of external surcharges; including them needs minor "
         "changes of the formulation, and a large surcharge right behind the reinforced mass may have significant "
         "effects."),
    Figure(kFigure1, 110, 240),
    // The equations with their numbers in a column of their own.
    Cell(kNoId, "Tmax = Sv kr \u03c3v", 300),
    Beside(Cell(kNoId, "(11.10.6.2.1d-1)", 70)),
    Cell(kNoId, "\u03c3v = (V1 + V2 + FT sin \u03b2) / (L \u2212 2e)", 300),
    Beside(Cell(kNoId, "(11.10.6.2.1d-2)", 70)),
    Cell(kNoId, "e = [FT (cos \u03b2) h/3 \u2212 FT (sin \u03b2) L/2 \u2212 V2 (L/6)] / (V1 + V2 + FT sin \u03b2)", 300),
    Beside(Cell(kNoId, "(11.10.6.2.1d-3)", 70)),
    Cell(kNoId, "H1 = H + (tan \u03b2) 0.3 H / (1 \u2212 0.3 tan \u03b2)", 300),
    Beside(Cell(kNoId, "(11.10.6.2.1d-4)", 70)),
};
// Declared here because only the formulation page uses it; it continues the numbering of the ids
// at the top so that it does not collide with them.
constexpr int kContinue = 2744;
const NoteItem kFormButtons[] = {Push(kContinue, "C O N T I N U E", 80), DefaultButton(fw::IDOK, "Return")};
const NoteLink kFormLinks[] = {{kContinue, &ShowNote<CCGM_Form2>}};
const NoteTemplate kForm({.resourceId = 1089, .name = "IDD_CGM_FORM", .caption = "Note regarding Coherent Gravity Method",
                          .background = kNoteWhite, .items = kFormItems, .buttons = kFormButtons, .width = 400,
                          .links = kFormLinks, .figures = kMeyerhof});

// --- CCGM_Form2 ---
const NoteItem kForm2Items[] = {
    Text("The equations above are for the nominal case (all load factors 1.0).  For the factored case, with "
         "\u03b3P-EV = 1.35, \u03b3P-ES = 1.5 and \u03b3P-EP = 1.5, and \u03b2 replaced by \u03b4:"),
    Text("(a)  ef = [1.5 FT (cos \u03b4) h/3 \u2212 1.5 FT (sin \u03b4) L/2 \u2212 1.35 V2 L/6] / [1.35 V1 + 1.35 V2 + "
         "1.5 FT (sin \u03b4)]\n"
         "(b)  \u03c3v-f = [1.35 V1 + 1.35 V2 + 1.5 FT (sin \u03b4)] / (L \u2212 2 ef)\n"
         "(c)  Tmax-f = Sv Kr \u03c3v-f,  found by substituting (a) into (b) and (b) into (c)."),
    Text("AASHTO 2020's ratio Tmax-f / Tmax = 1.35 (Eq. 11.10.6.4.1.1) is an approximation not entirely consistent "
         "with LRFD: it may underestimate the factored eccentricity and Tmax-f when the surcharge behind the "
         "reinforced mass is large and the surcharge over it small.  KOLV follows the statics, with superposition of "
         "surcharge (11.10.10.1), and the LRFD principles."),
};
const NoteItem kReturnButtons[] = {DefaultButton(fw::IDOK, "Return")};
const NoteTemplate kForm2({.resourceId = 1090, .name = "IDD_CGM_FORM2",
                           .caption = "Note regarding Coherent Gravity Method (continue)", .background = kNoteWhite,
                           .items = kForm2Items, .buttons = kReturnButtons, .width = 400});

// --- CCGM_Negative_E ---
const NoteItem kNegItems[] = {
    Text("The basic premise of the CGA is a Meyerhof stress at any elevation within the reinforced mass.  The "
         "resultant vertical load R at any elevation is eccentric, and R is spread uniformly over L \u2212 2e.  At "
         "lower elevations e is typically positive (R on the facing side of the centreline).  For large \u03b4, a "
         "steep backslope or high-load footings, e may be negative in upper layers (R on the retained-soil side); the "
         "effective width is then L \u2212 2|e|, with the absolute value of e."),
    Text("Comments:"),
    Text("(1)  In Option A, \u03c3v is calculated at both ends of the tributary space Sv, \u03c3h from the Kr values "
         "at these two points, and Tmax is the trapezoidal area (force) defined by the two values of \u03c3h.  In "
         "Option B, \u03c3v, Kr and \u03c3h are calculated at each reinforcement elevation and then multiplied by Sv; "
         "problems that seem identical may therefore give different Tmax with a large backslope."),
    Text("(2)  Under seismic loading the dynamic load Tmd is superimposed on the static Tmax.  AASHTO is silent on "
         "whether e and \u03c3v influence Tmd; KOLV assumes that e is unaffected by seismicity and that \u03c3v is "
         "affected only by the seismic loading factors."),
};
const NoteItem kReturnCaps[] = {DefaultButton(fw::IDOK, "RETURN")};
// Example for the absolute value in the effective width: with L = 4 and e = -0.3, L - 2|e| = 3.4.
// Using the signed e would give 4.6, wider than the reinforced mass itself, and so too low a
// stress.
const NoteTemplate kNeg({.resourceId = 1092, .name = "IDD_CGM_NEGATIVE_E", .caption = "NOTE: Basic Premise of CGA",
                         .background = kNoteWhite, .items = kNegItems, .buttons = kReturnCaps, .width = 380});

// --- CHelpCoherentMass ---
const NoteItem kMassItems[] = {
    Text("For calculation of Tmax, AASHTO 2007, Section 11.10.6.2.1, states:"),
    Text("\u201cOther widely accepted and published design methods for calculation of Tmax may be used at the "
         "discretion of the wall owner or the approving agency, provided that method-specific resistance factors are "
         "developed.\u201d"),
    Text("The Coherent Gravity Method was used for metallic walls long before the Simplified Method and served to "
         "calibrate it.  KOLV lets you invoke it for metallic walls.  The designer should verify and, if needed, "
         "override the default factors and parameters, and may ask wall producers or the Association for "
         "Metallically Stabilized Earth for such values."),
    Text("AASHTO 2017-2020 allows the use of coherent Gravity Method."),
    Text("Note:  the resistance factors for strength and connection first specified by that association (0.8 and "
         "0.9) and those of AASHTO conflict.  KOLV uses AASHTO's defaults, 0.65 for metal mats and 0.75 for metal "
         "strips."),
};
// The same closing button as kReturnCaps but with R as keyboard mnemonic. Several pages share each
// of these arrays, so a caption edited here changes on all of them.
const NoteItem kReturnAmp[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteTemplate kMass({.resourceId = 1008, .name = "IDD_HELP_COHERENT_MASS", .caption = "Coherent Gravity Method",
                          .background = kNoteWhite, .items = kMassItems, .buttons = kReturnAmp, .width = 340});

// --- CBackslopeInternal ---
constexpr int kThisFigure = 1320;
// Opens CHelpIncline, which comes from NotesInputHelp.h; the other linked pages of this file are
// defined here.
constexpr int kWhatIsI = 2203;
const NoteItem kBackItems[] = {
    Text("1998-2020 editions of AASHTO suggest that for walls with batter  \u03c9  >10 deg, the inclination of planar "
         "slip surface in Internal Stability should be calculated as shown in ",
         0),
    Push(kThisFigure, "this figure", 60),
    Text(" That is, solve a trigonometric equation, stemming from Coulomb\u2019s closed-form solution, to yield the "
         "planar surface inclination  \u03c8."),
    Text("The angle \u03b4 is set equal to the backslope inclination \u03b2.  The influence of \u03b4 on \u03c8 is "
         "small, but \u03b2, representing an infinite slope, especially when it approaches \u03c6, may have a major "
         "impact on \u03c8 and lead to deeper failure planes and longer reinforcement, which may not be reasonable "
         "with a low-rise broken backslope."),
    Text("KOLV lets you explore an equivalent infinite backslope of angle I; both \u03b2 and \u03b4 are then set equal "
         "to I.  Before AASHTO 2020 this equivalent slope angle has been used for external stability.  Using I rather "
         "than the infinite backslope \u03b2 is your judgement."),
    Push(kWhatIsI, "click to realize what is I .", 110),
    Text("The planar surface can be seen in the pullout results of the run; \"Soil, Loads, Ka, Kae, Seismicity\" in "
         "the results shows the computed \u03c8 and I."),
};
// The two buttons are the two answers to the question of the page, placed on the standard ids so
// that OnOK and OnCancel receive them. The default button is IDCANCEL, so the Enter key picks the
// AASHTO value and not the equivalent slope.
const NoteItem kBackButtons[] = {Push(fw::IDOK, "Select equivalent backslope I", 120),
                                 DefaultButton(fw::IDCANCEL, "Use AASHTO specified value", 120)};
const NoteLink kBackLinks[] = {{kThisFigure, &ShowNote<CExperim_Fig>}, {kWhatIsI, &ShowNote<CHelpIncline>}};
const NoteTemplate kBack({.resourceId = 1116, .name = "IDD_BACKSLOPE_INTERN", .caption = "Backslope Inernal Stability",
                          .items = kBackItems, .buttons = kBackButtons, .width = 360, .links = kBackLinks});

// --- CExperim_Fig ---
const NoteItem kFigItems[] = {
    Text("(b) Extensible Reinforcements", fw::st::Center),
    Figure(kFigure1, 150),
    Text("Vertical walls:  \u03c8 = 45 + \u03c6r/2.   Face batter of 10 degrees or more:\n"
         "tan(\u03c8 \u2212 \u03c6r) = [\u2212tan(\u03c6r \u2212 \u03b2) + \u221a(tan(\u03c6r \u2212 \u03b2) [tan(\u03c6r \u2212 "
         "\u03b2) + cot(\u03c6r + \u03b8)] [1 + tan(\u03b4 \u2212 \u03b8) cot(\u03c6r + \u03b8)])] / "
         "(1 + tan(\u03b4 \u2212 \u03b8) [tan(\u03c6r \u2212 \u03b2) + cot(\u03c6r + \u03b8)]),  with \u03b4 = \u03b2"),
};
const NoteFigure kZone[] = {{kFigure1, &notefig::ExtensibleZone}};
const NoteTemplate kFig({.resourceId = 1115, .name = "IDD_EXPERIM_FIG", .caption = "Figure", .background = kNoteWhite,
                         .items = kFigItems, .buttons = kReturnCaps, .width = 320, .label = false, .figures = kZone});

// --- CEoverL_Note ---
const NoteItem kEoLItems[] = {
    Text("AASHTO / FHWA  does NOT specify a maximum allowable value of e/L at the elevation of each reinforcement "
         "layer.  However, KOLV produces sufficiently long reinforcement to satisfy a specified upper "
         "limit of e/L at each elevation.  It is done in the context of  EXTERNAL  STABILITY.  Note that e/L is NOT "
         "being used in internal stability (to calculate reinforcement stresses)."),
    Text("KOLV results associated with e/L can be considered as additional information that may or may not be "
         "relevant to a particular problem."),
};
const NoteTemplate kEoL({.resourceId = 444, .name = "IDD_EoverL_NOTE", .caption = "   e / L  NOTE",
                         .background = kNoteWhite, .items = kEoLItems, .buttons = kReturnAmp});

// --- CFScompNote ---
const NoteItem kFsItems[] = {
    Text("The specified  Fs comp  is used only for comparison with the results of the actual slope stability "
         "analysis.  Under seismic conditions  Fs comp  value may be reduced."),
    TextId(1841, "NOTE:  Slope Stability analysis is conducted using limit equilibrium.  It uses factors of safety and "
                 "not load resistance factors."),
};
// The item with id 1841 is the only one in this template that code looks up. CFScompNote::OnOpen
// shows or hides it, which is why it is made with TextId and not with Text.
const NoteTemplate kFs({.resourceId = 691, .name = "IDD_FScompNOTE", .caption = "   Fs comp   Note",
                        .background = kNoteWhite, .items = kFsItems, .buttons = kReturnAmp});

// Wraps the template call in an ordinary function whose address InstallNoteOpeners can pass on.
void ShowCgmFormulation() { ShowNote<CCGM_Form>(); }

} // namespace

// --- CCGM_TypeAorB ---

using OnType = fw::On<CCGM_TypeAorB>;
// Maps button ids to member functions. Only buttons whose action touches the dialog's state or
// needs preparation are listed; the page links are in kTypeLinks. As a static member, the table
// may also name handlers that are not public.
const fw::EventEntry CCGM_TypeAorB::kEvents[] = {
    OnType::Command(kOptionA, &CCGM_TypeAorB::OnOptionA),
    OnType::Command(kOptionB, &CCGM_TypeAorB::OnOptionB),
    OnType::Defaults(kDefaultButton, &CCGM_TypeAorB::OnDefault),
    OnType::Command(kAnswer, &CCGM_TypeAorB::OnAnswer),
};

// Starts from the option currently stored in the application object, so reopening the dialog shows
// the last accepted choice. From here on m_option is a separate copy. The events are added in the
// body, when the CNoteDialog base has already been constructed.
CCGM_TypeAorB::CCGM_TypeAorB() : CNoteDialog(kType), m_option(theApp().m_cgmOption) { AddEvents(kEvents); }

// Names only the first button of the pair, the one with the Group style. The order of the two
// radio buttons in kTypeItems must therefore agree with the CGM_OPTION codes kept in m_option.
void CCGM_TypeAorB::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, kOptionA, m_option); }

// Adapts the dialog to the current design. Without metal reinforcement it returns at once and
// leaves the controls as the template made them. With metal reinforcement, the AASHTO 2017 method
// combined with coherent gravity fixes the choice to B; in the remaining cases both options stay
// selectable and only the formulation button is hidden.
void CCGM_TypeAorB::OnOpen()
{
    CQzApp& app = theApp();
    if (!IsMetalReinforcement(app.m_reinforcementKind)) return;
    if (app.m_designMethod == METHOD_AASHTO_2017 && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) {
        // Only Option B is consistent here; it is stored at once, even if
        // the dialog is then cancelled.
        GetDlgItem(kBasicFormulation)->ShowWindow(fw::SW_SHOW);
        // Option A stays visible but cannot be picked, and the Answer button next to it explains
        // why.
        GetDlgItem(kOptionA)->EnableWindow(false);
        // The dialog's copy and the application's value are set together so that they agree while
        // the dialog is open.
        m_option = CGM_OPTION_B;
        app.m_cgmOption = CGM_OPTION_B;
    } else {
        GetDlgItem(kBasicFormulation)->ShowWindow(fw::SW_HIDE);
    }
}

// These two handlers keep m_option in step with the buttons as they are clicked. Neither touches
// the application object, which gets the value in OnOK.
void CCGM_TypeAorB::OnOptionA() { m_option = CGM_OPTION_A; }
void CCGM_TypeAorB::OnOptionB() { m_option = CGM_OPTION_B; }

// Resets the choice to Option B in the dialog only; the application keeps its value until OK.
void CCGM_TypeAorB::OnDefault()
{
    // The order matters: the new value is assigned after this call and before UpdateData(false),
    // which writes the member to the radio buttons. Assigned after the last call, B would be
    // stored but the buttons would still show the old choice.
    UpdateDataQuietly();
    m_option = CGM_OPTION_B;
    UpdateData(false);
}

// Explains why Option A is not offered, using the general message box instead of a note page. The
// box is built from the application's current state, then given its kind and text, and only then
// shown, so that it opens with the complete message. It is a local object, which is sufficient
// because DoModal returns only after the box is closed.
void CCGM_TypeAorB::OnAnswer()
{
    CPolicingLarge note(PolicingContextFromApp());
    note.m_kind = CPolicingLarge::KIND_CGM_ANSWER;
    note.SetNoteG1142();
    note.DoModal();
}

// Reads the controls first and stops if that fails, so the dialog stays open and the application's
// option is unchanged. This is where a choice made by the user becomes effective.
void CCGM_TypeAorB::OnOK()
{
    if (!UpdateData(true)) return;
    theApp().m_cgmOption = m_option;
    EndDialog(fw::IDOK);
}

CCGM_Form::CCGM_Form() : CNoteDialog(kForm) {}
CCGM_Form2::CCGM_Form2() : CNoteDialog(kForm2) {}
CCGM_Negative_E::CCGM_Negative_E() : CNoteDialog(kNeg) {}
CHelpCoherentMass::CHelpCoherentMass() : CNoteDialog(kMass) {}

CBackslopeInternal::CBackslopeInternal() : CNoteDialog(kBack) {}

// Chooses the equivalent slope I. The answer is saved before the dialog ends, so it is in place
// when the caller continues.
void CBackslopeInternal::OnOK()
{
    theApp().m_useEquivalentBackslopeI = 1;
    EndDialog(fw::IDOK);
}

// Here Cancel is an answer and not a way to leave things as they were: it stores 0 and thereby
// replaces a 1 from an earlier visit. Closing the dialog with Esc, which arrives as IDCANCEL, has
// the same effect.
void CBackslopeInternal::OnCancel()
{
    theApp().m_useEquivalentBackslopeI = 0;
    EndDialog(fw::IDCANCEL);
}

CExperim_Fig::CExperim_Fig() : CNoteDialog(kFig) {}
CEoverL_Note::CEoverL_Note() : CNoteDialog(kEoL) {}
CFScompNote::CFScompNote() : CNoteDialog(kFs) {}

// Shows the remark that slope stability uses factors of safety and not load and resistance factors
// only when the chosen design method is an LRFD one. Both cases are set explicitly, so the result
// does not depend on the initial state of the control.
void CFScompNote::OnOpen()
{
    GetDlgItem(1841)->ShowWindow(IsLrfdMethod(theApp().m_designMethod) ? fw::SW_SHOW : fw::SW_HIDE);
}

// Registers the opener with CPolicingLarge as a plain function pointer, so that the box can open
// the formulation page without naming its class. The setter is static and belongs to the class, so
// one call serves all boxes, including the one that OnAnswer creates.
void InstallNoteOpeners() { CPolicingLarge::SetCgmFormulationOpener(&ShowCgmFormulation); }
