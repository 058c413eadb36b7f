/*
 * Provides the notes, warnings and help pages of the input screens, most of them fixed text handed
 * to the base class by a constructor. A few do more. CAlpha0 and CDefaultSpacing ask a question
 * and record the answer, 0 for OK and 1 for Cancel, before they close. CHelpLiveLoad chooses its
 * opening words by the design method held in the application object, and CDisclaimer can print its
 * text, which WrapWords first breaks into lines. Control ids join the buttons and text items of
 * the templates to the code that serves them.
 */
#include "notes/NotesInputHelp.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteFigures.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

// In most of these notes RETURN is the plain closing button and carries fw::IDOK. The backslope
// warning further down is different: there fw::IDOK means going on.
const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};
const NoteFigure kEmblem[] = {{kFigure1, &notefig::Emblem}};

// --- CAlpha0 ---
const NoteItem kAlpha0Items[] = {
    Text("Relatively large earthquake shaking  (i.e.,  A \u2265 0.29)  could result in significant\n"
         "permanent  wall deformations.  \n"
         "AASHTO  limits design/analysis to A < 0.29.  You may choose to continue, \n"
         "however, the results should not be used in design unless approved by a specialist."),
};
// The two ids matter beyond closing the note: they are the ones that OnOK and OnCancel of CAlpha0
// end with, and fw::IDOK is also named in the constructor as the answer that goes on. Continue is
// the default button.
const NoteItem kAlpha0Buttons[] = {DefaultButton(fw::IDOK, "Contin&ue"), Push(fw::IDCANCEL, "&Cancel")};
const NoteTemplate kAlpha0({.resourceId = 270, .name = "IDD_ALPHA_ZERO", .caption = "    W  A  R  N  I  N  G",
                            .items = kAlpha0Items, .buttons = kAlpha0Buttons, .width = 330});

// --- CAlpha_045 ---
const NoteItem kAlpha045Items[] = {
    Text("If  A > 0.45,  Am is taken as equal to A", fw::st::Center),
    Text("and  NOT  Am = ( 1.45 -- A ) A", fw::st::Center),
};
const NoteTemplate kAlpha045({.resourceId = 968, .name = "IDD_ALPHA_045", .caption = "    B E W A R E",
                              .items = kAlpha045Items, .buttons = kReturn, .width = 200});

// --- CHelpCoulomb ---
// The two texts that name a button of the results leave room on their
// right for the button's caption (margins of 7, a gap of 4 before the cell).
constexpr int kCoulombWidth = 400;
// Width of the cells that imitate the captions of the results buttons. A wider cell narrows the
// text at its left by the same amount through the next constant.
constexpr int kCoulombCell = 130;
// What remains for the text: 400 - 7 - 4 - 130 - 7 = 252. Text, space, cell and margins then fill
// the note's width exactly, so the cell ends at the right margin.
constexpr int kCoulombBeside = kCoulombWidth - 7 - 4 - kCoulombCell - 7;
const NoteItem kCoulombItems[] = {
    Text("If needed, AASHTO suggests using Coulomb\u2019s approach or GLE to assess Kae.  Consistency implies that it "
         "is also applicable to Ka."),
    Text("Why is it needed?"),
    Text("The M-O equation extends Coulomb's to pseudo-static forces and satisfies force limit equilibrium for planar "
         "slip surfaces, assembled for an infinite backslope.  With a steep backslope the critical wedge can be very "
         "large and the design excessive; when \u03b2 approaches \u03c6 (static) or \u03c6 \u2212 atan(Kh) (seismic) "
         "the force tends to infinity because the two sides of the wedge become parallel."),
    Text("Remedy: "),
    Text("Backslopes are never infinite and are usually broken.  KOLV finds max(Pa) and max(Pae) numerically with "
         "Coulomb's formulation (the pseudo-static force included) over wedges whose extent into the retained soil you "
         "specify, accounting for a broken backslope and for the interface angle \u03b4 between Pa/Pae and the "
         "horizontal.  Pa/Pae acts on a vertical plane at 1/3 of the height defined by the length of the bottom "
         "reinforcement.  For more complex retained soils you may obtain Ka/Kae by another limit-equilibrium method and "
         "enter them in another input section."),
    Ctl(Static, kNoId,
        "To see the outcome of this option, run the problem and in Results click on: \u201cSoil Loads Seismicity Ka, "
        "Kae\u201d",
        kCoulombBeside, 0),
    Beside(Cell(kNoId, "[ Soils Loads Seismicity Ka KAE ]", kCoulombCell)),
    Ctl(Static, kNoId,
        "You can see there the Ka, Kae values as well as the critical wedges upon clicking on \u201cKa View of "
        "Critical Wedges\u201d",
        kCoulombBeside, 0),
    Beside(Cell(kNoId, "[ Ka/Kae: View of Critical Wedges ]", kCoulombCell)),
};
// The width comes from the same constant as the row calculation above; a plain number here could
// drift away from it and push the cells out of line.
const NoteTemplate kCoulomb({.resourceId = 988, .name = "IDD_HELP_COULOMB",
                             .caption = "Coulomb's Constrained Wedge (LE) to calculate Ka and Kae",
                             .background = kNoteWhite, .items = kCoulombItems, .buttons = kReturn,
                             .width = kCoulombWidth});

// --- CHelpIncline ---
constexpr int kNhiButton = 2661;
// Figure, caption and source line follow one another as separate items, so the source has to be
// updated along with the drawing if the figure is ever replaced.
const NoteItem kInclineItems[] = {
    Text("Angle I represent the inclination of an infinite slope which is equivalent to a broken backslope with steeper "
         "angle beta and relatively small rise."),
    Text("The equivalence is in terms of the resultant lateral earth pressure on a vertical plane.  Before 2010 AASHTO "
         "followed FHWA's approximation for broken backslopes, which gives reasonable results with a closed-form "
         "expression compared with the iterative Coulomb wedge of the second option.  Using \u03b2 instead of I with a "
         "small rise may be overly conservative, especially with seismicity.  AASHTO 2020 suggests the "
         "limit-equilibrium approach as an alternative but does not appear to object to the well-tested equivalent "
         "slope I.  The figure is taken from FHWA-NHI-10-024 (click the button to open the document)."),
    Figure(kFigure1, 120),
    Text("Figure 4-4   External analysis: earth pressure; broken backslope", fw::st::Center),
    Text("FHWA-NHI-10-024 MSE Walls and Reinforced Soil Slopes - Volume I", fw::st::Center),
};
const NoteItem kInclineButtons[] = {Push(kNhiButton, "FHWA-NHI-10-024", 80), DefaultButton(fw::IDOK, "&RETURN")};
// Ties the document to the button by id. The back to back wall note uses the same number for a
// different document; the two do not clash, because each template carries its own table.
const NotePdf kInclinePdf[] = {{kNhiButton, "FHWA-NHI-10-024.pdf"}};
const NoteFigure kBroken[] = {{kFigure1, &notefig::BrokenBackslope}};
const NoteTemplate kIncline({.resourceId = 1096, .name = "IDD_HELP_INCLINE", .caption = "What is Angle I ?",
                             .background = kNoteWhite, .items = kInclineItems, .buttons = kInclineButtons,
                             .width = 360, .pdfs = kInclinePdf, .figures = kBroken});

// --- CHelpInertia ---
const NoteItem kInertiaItems[] = {
    Text("AASHTO suggests adding inertia of facings to that of a section of the reinforced soil mass thus increasing "
         "Pir (e.g., Fig 11.7.10.1-1)."),
    Text("For internal stability (Tmd) AASHTO ignores the inertia of the facings, while the Washington State "
         "Department of Transportation's Geotechnical Design Manual (M 46-03.13, Dec. 2020, Appendix 15-E, Eq. "
         "15-E-19) requires it in the Stiffness Method.  The question matters for low walls and large facing units.  "
         "Engineering rationale:"),
    Text("1.  The facing and the active wedge form one coherent mass.\n"
         "2.  They move in unison under seismic excitation.\n"
         "3.  The reinforcement must restrain the inertia of both.\n"
         "4.  Tmd along the boundary of the active wedge is therefore mobilized by both.\n"
         "5.  The inertia of the facings belongs to the same mass."),
    Text("You may choose either way; running the problem twice to see the impact of the facings is advised."),
};
const NoteTemplate kInertia({.resourceId = 1123, .name = "IDD_HELP_INERTIA",
                             .caption = "  Should inertia of facing be considered in Internal Stability? ",
                             .background = kNoteWhite, .items = kInertiaItems, .buttons = kReturn, .width = 360});

// --- CHelpLiveLoad ---
const NoteItem kLiveItems[] = {
    TextId(2509, ""),
    Text("equivalent height of soil for vehicular load, heq, rendering LS = \u03b3 \u00d7 heq would be:"),
    Text("Table 3.11.6.4-1 for Abutments", fw::st::Center),
    Cell(kNoId, "Abutment Height (mm)", 120, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "heq (mm)", 80, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "1500", 120, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "1200", 80, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "3000", 120, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "900", 80, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "\u2265 6000", 120, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "600", 80, fw::st::Border | fw::st::Center)),
    Text("Table 3.11.6.4-2 for Walls with Parallel Traffic", fw::st::Center),
    Cell(kNoId, "Wall Height (mm)", 100, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "heq (mm): 0 mm", 90, fw::st::Border | fw::st::Center)),
    Beside(Cell(kNoId, "heq (mm): 300 mm or Further", 110, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "1500", 100, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "1500", 90, fw::st::Border | fw::st::Center)),
    Beside(Cell(kNoId, "600", 110, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "3000", 100, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "1050", 90, fw::st::Border | fw::st::Center)),
    Beside(Cell(kNoId, "600", 110, fw::st::Border | fw::st::Center)),
    Cell(kNoId, "\u2265 6000", 100, fw::st::Border | fw::st::Center),
    Beside(Cell(kNoId, "600", 90, fw::st::Border | fw::st::Center)),
    Beside(Cell(kNoId, "600", 110, fw::st::Border | fw::st::Center)),
    Text("(Distance from the back face of the wall to the edge of traffic.)"),
    Text("Note: Use linear interpolation for intermediate wall heights."),
};
// Each row of the two tables starts with a Cell and goes on with Beside, so leaving out one cell
// spoils its row. The widest row takes 7 + 100 + 4 + 90 + 4 + 110 + 7 = 322 of the 330 available.
// As an example of the interpolation the note asks for, a wall of 4500 mm with traffic at 0 mm
// lies midway between 1050 and 600, which gives heq = 825 mm. The first item, 2509, is empty here
// and gets its words when the note opens.
const NoteTemplate kLive({.resourceId = 982, .name = "IDD_LIVE_LOAD_SURCHRGE", .caption = "Live Load Suecharge",
                          .background = kNoteWhite, .items = kLiveItems, .buttons = kReturn, .width = 330});

// --- CBataLessThanPhi ---
constexpr int kReturnToCorrect = CReturnToCorrectNote::kReturnToCorrectId;
// The emblem and the text share a row: 7 + 24 + 4 + 230 + 7 = 272, within the width of 280.
const NoteItem kBetaItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "For cohesionless unreinforced slope,\nbackslope angle, \u03b2, should be less than \u03c6 of either "
               "retained or reinforced soil.",
               230, 26)),
};
// The second button has to carry the id defined by CReturnToCorrectNote, the base class of this
// warning, because that is the id the base knows. It must not be given fw::IDOK as the RETURN
// buttons elsewhere are, since here that id stands for continuing with the slope as entered.
const NoteItem kBetaButtons[] = {DefaultButton(fw::IDOK, "&CONTINUE"), Push(kReturnToCorrect, "&RETURN TO CORRECT", 90)};
const NoteTemplate kBeta({.resourceId = 264, .name = "IDD_BETA_PHI", .caption = "   B  E  W  A  R  E",
                          .items = kBetaItems, .buttons = kBetaButtons, .width = 280, .figures = kEmblem});

// --- CBackToBackNote ---
const NoteItem kB2bItems[] = {
    Text("NOTES :"),
    Text("1.  This problem is considered symmetrical.\n"
         "2.  Results are presented for LEFT wall only.\n"
         "3.  Case I : If   D > 0  -->Full active thrust from backfill is considered.\n"
         "     Case II: If   D < 0  -->No active thrust from backfill is considered.\n"
         "     where  D = distance between the two zones of reinforced soil.\n"
         "4.  Only uniform length of reinforcement layers is considered.\n"
         "5.  Only loads acting up to Center Line are considered in Design/Analysis."),
    Text("Length of reinforcement is RESTRICTED to maximum of L = WtW / 2"),
};
// States the limits of the back to back case but does not enforce them. By its last line a
// distance WtW of 12 allows reinforcement of at most 6.
const NoteTemplate kB2b({.resourceId = 459, .name = "IDD_BACKtoBACK_NOTE", .caption = "  N O T E S",
                         .items = kB2bItems, .buttons = kReturn, .width = 320});

// --- CCoordinatesNote ---
const NoteItem kCoordItems[] = {
    Text("The coordinate system in 'Terrain' is convenient when defining the relative position of the wall using "
         "surveying data.  However, in global/compound analysis this coordinate system is automatically translated to "
         "one with its origin, (0,0), at the toe (i.e., local coordinate system).  The local system makes it easier to "
         "visualize and thus specify the grid of centers of circles in the search of minimum Fs."),
};
// The translation described is a shift of the origin to the toe. With the toe at (100, 50) in the
// surveying system, a point at (112, 58) becomes (12, 8) in the local one, and the centers of
// circles are to be given in those local values.
const NoteTemplate kCoord({.resourceId = 693, .name = "IDD_COORDINATES", .caption = "   Coordinate System",
                           .items = kCoordItems, .buttons = kReturn});

// --- CAAA ---
const NoteItem kAaaItems[] = {
    Text("Relative Orientation of Reinforcement Force, ROR", fw::st::Center),
    Text("Values of this nondimensional parameter can vary between 0.0 and 1.0."),
    Text("ROR is used only in the rotational stability analysis.  ROR = 0.0 means that the available tensile force of "
         "the reinforcement is horizontal where it crosses the slip circle; ROR = 1.0 that it is tangential to the "
         "circle (maximum resisting moment).  FHWA guidelines specify ROR = 0 for discrete reinforcement (Rc < 1.0) "
         "and ROR = 1.0 when Rc = 1.0, for the AASHTO-Bishop type of rotational analysis.  With Comprehensive Bishop "
         "ROR = 0 is commonly used.  Values in between define an angle that depends on location, as the figure shows."),
    Figure(kFigure1, 110),
    Text("\u03b8 = ror \u00d7 \u03b8tangential:   \u03b8 = 0 (horizontal, ror = 0.0);   \u03b8 = \u03b8tangential "
         "(tangential, ror = 1.0)."),
};
const NoteFigure kRor[] = {{kFigure1, &notefig::RorCircle}};
const NoteTemplate kAaa({.resourceId = 950, .name = "IDD_AAABC", .caption = "R.O.R.", .background = kNoteWhite,
                         .items = kAaaItems, .buttons = kReturn, .width = 340, .figures = kRor});

// --- CDefaultSpacing ---
const NoteItem kSpacingItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "10 equally spaced layers , each possessing the\nstrength of layer #1, are used as default .\nThese "
               "values are arbitrary.",
               200, 28)),
};
// Cancel is a real answer here and not just a way to close: the two ids lead to the two values
// that CDefaultSpacing leaves in the application object.
const NoteItem kOkCancel[] = {DefaultButton(fw::IDOK, "&OK"), Push(fw::IDCANCEL, "&Cancel")};
const NoteTemplate kSpacing({.resourceId = 198, .name = "IDD_DEFAULT_SPACE", .caption = "   B  E  W  A  R  E",
                             .items = kSpacingItems, .buttons = kOkCancel, .width = 250, .figures = kEmblem});

// --- CHelpLengths ---
const NoteItem kLengthItems[] = {
    Text("Selecting this option is useful in assessing the \u2018excessive\u2019 length of each layer relative to "
         "required performance criteria.  However, specifying such layout for construction could be confusing.  "
         "Furthermore, in-depth slope stability analysis may be needed to ascertain that adequate stability exists.  "
         "The common layout used in design consists of uniform lengths.  "),
    Text("Uniform layout is also recommended by  AASHTO / FHWA."),
};
const NoteTemplate kLength({.resourceId = 949, .name = "IDD_HELP_LENGTHS",
                            .caption = "Minimum required length of each layer", .background = kNoteWhite,
                            .items = kLengthItems, .buttons = kReturn});

// --- CDesignerName ---
const NoteItem kDesignerItems[] = {Text("The designer's name must be specified.", fw::st::Center)};
const NoteTemplate kDesigner({.resourceId = 234, .name = "IDD_WARNING7", .caption = "  W A R N I N G",
                              .items = kDesignerItems, .buttons = kReturn, .width = 200});

// --- CDisclaimer ---
constexpr std::string_view kDisclaimer1 =
    "The sole purpose of the KOLV software is to assist engineers in the design of mechanically stabilized earth "
    "walls.  The user, an experienced engineer, is responsible for the appropriateness and accuracy of the input data "
    "entered into the program and for independently verifying all the results produced by the program.  VERIN "
    "assumes no liability of any kind for any damages, direct, indirect or consequential, arising from the use or "
    "misuse of the program or of its results.  Settlement is not considered "
    "in the analysis performed by KOLV; it should be assessed separately if deemed necessary.";
// The pieces of these paragraphs are joined by the compiler without anything in between, so the
// blank at the end of each piece is needed. Without it two words would run together on the screen
// and in print, and WrapWords would treat them as one.
constexpr std::string_view kDisclaimer2 =
    "The KOLV program is not warranted to be free from bugs and omissions, and it is provided as is.  VERIN does not "
    "warrant that the functions of the program will meet the requirements of every user, or that the operation of "
    "the program will be uninterrupted or error free.  Complex software and its documentation, such as KOLV and its "
    "help, contain errors and omissions.  VERIN and its distributors are not responsible for providing information "
    "on, or corrections to, errors and omissions found in the program or in its documentation at any time, whether "
    "they are reported by users or found by others, now or in the future.  The user should therefore check every "
    "result that is used in a design by independent means, such as hand calculations or other software, before "
    "relying on it.";
constexpr std::string_view kDisclaimer3 =
    "ALL DATA AVAILABLE THROUGH THE KOLV PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OR CONDITION OF ANY KIND, "
    "EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY IMPLIED WARRANTY OR CONDITION OF MERCHANTABILITY AND "
    "ANY IMPLIED WARRANTY OR CONDITION OF FITNESS FOR A PARTICULAR PURPOSE, WHETHER ARISING BY LAW, BY STATUTE OR "
    "OTHERWISE.";
// Stands both in the button list of the template and in the event table of CDisclaimer; the two
// uses together make the PRINT button work.
constexpr int kPrintButton = 2140;
// The note shows the same three constants that PrintLines wraps for the printer, so an edit to the
// wording reaches both. The heading is the exception: it is written here and again in OnPrint.
const NoteItem kDisclaimerItems[] = {
    Text("D I S C L A I M E R", fw::st::Center), Text(kDisclaimer1), Text(kDisclaimer2), Text(kDisclaimer3)};
const NoteItem kDisclaimerButtons[] = {Push(kPrintButton, "&PRINT"), DefaultButton(fw::IDOK, "&OK")};
const NoteTemplate kDisclaimerNote({.resourceId = 653, .name = "IDD_DISCLAIMER", .caption = "   DISCLAIMER",
                                    .background = kNoteWhite, .items = kDisclaimerItems,
                                    .buttons = kDisclaimerButtons, .width = 380, .label = false});

} // namespace

// Fills each line with as many words as fit and starts a new one when the next word would pass the
// width. With width 6, "aa bbb cc" gives "aa bbb" (exactly 6) and "cc". Runs of blanks shrink to
// one, so the double blanks after sentences disappear. A word longer than the width is not cut but
// gets a line to itself, which then exceeds the width. Only the blank separates words, and lengths
// are counted in bytes. Empty or all-blank text gives no lines.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        // If the blanks ran to the end of the text, i equals its size, the search finds nothing
        // and end becomes the size as well.
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        // Reached with nothing left after trailing blanks; leaving here keeps an empty word from
        // being added.
        if (i >= end) break;
        const std::string_view word = text.substr(i, end - i);
        // The 1 counts the blank that would join the word to the line. The test for an empty line
        // matters for an overlong word: without it an empty line would be stored ahead of that
        // word.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        // Adds the blank before a word and only when something precedes it, so no line begins or
        // ends with one.
        if (!line.empty()) line += ' ';
        line += word;
        // Moves on to the blank after the word or to the end of the text. Since end lies beyond i
        // at this point, every pass makes progress and the loop must end.
        i = end;
    }
    // The loop stores a line only when the next word does not fit, so the last one is still
    // waiting here. The test keeps text without words from yielding an empty line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

CAlpha0::CAlpha0() : CNoteDialog(kAlpha0)
{
    // A question on the way: OK goes on, Cancel returns to A.
    SetGoOnAnswer(fw::IDOK);
}

// Records 0 for going on. The result is stored before EndDialog so that it is already in place
// when the dialog ends; keep that order.
void CAlpha0::OnOK()
{
    m_result = 0;
    EndDialog(fw::IDOK);
}

// Records 1, which tells the caller to go back to the input of A rather than continue.
void CAlpha0::OnCancel()
{
    m_result = 1;
    EndDialog(fw::IDCANCEL);
}

CAlpha_045::CAlpha_045() : CNoteDialog(kAlpha045) {}
CHelpCoulomb::CHelpCoulomb() : CNoteDialog(kCoulomb) {}
CHelpIncline::CHelpIncline() : CNoteDialog(kIncline) {}
CHelpInertia::CHelpInertia() : CNoteDialog(kInertia) {}

CHelpLiveLoad::CHelpLiveLoad() : CNoteDialog(kLive) {}

// Links m_firstLine to the item with id 2509 of the live load template. The number is written out
// in both places and has to stay the same.
void CHelpLiveLoad::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2509, m_firstLine); }

// Picks the opening words each time the note opens, so a change of design method since the last
// time is taken into account. It sets only the member; the exchange above carries it to the text
// item.
void CHelpLiveLoad::OnOpen()
{
    // The wording ends in the middle of a sentence on purpose: the next item of the template
    // continues it with "equivalent height of soil", so both versions have to end with "that the".
    const int method = theApp().m_designMethod;
    if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020)
        m_firstLine = "AASHTO 2010, (Live Load Surcharge) recommends that the ";
    else
        m_firstLine = "AASHTO LRFD, Section 3.11.6.4 (Live Load Surcharge) recommends that the";
}

// Built on CReturnToCorrectNote and not directly on CNoteDialog, because its second button uses
// the id which that class defines.
CBataLessThanPhi::CBataLessThanPhi() : CReturnToCorrectNote(kBeta) {}

CBackToBackNote::CBackToBackNote() : CNoteDialog(kB2b) {}
CCoordinatesNote::CCoordinatesNote() : CNoteDialog(kCoord) {}
CAAA::CAAA() : CNoteDialog(kAaa) {}

CDefaultSpacing::CDefaultSpacing() : CNoteDialog(kSpacing) {}

// Accepts the default layers. Unlike CAlpha0, which keeps its result in the dialog, the answer
// goes into the application object and so remains there after the dialog is gone, until the next
// answer replaces it.
void CDefaultSpacing::OnOK()
{
    theApp().m_defaultSpacingAnswer = 0;
    EndDialog(fw::IDOK);
}

// Declines the default layers with 1. Code that reads the answer has to do so after this dialog
// has closed, as an earlier reading would see the previous value.
void CDefaultSpacing::OnCancel()
{
    theApp().m_defaultSpacingAnswer = 1;
    EndDialog(fw::IDCANCEL);
}

CHelpLengths::CHelpLengths() : CNoteDialog(kLength) {}
CDesignerName::CDesignerName() : CNoteDialog(kDesigner) {}

using OnDisclaimer = fw::On<CDisclaimer>;
// Routes the command of the PRINT button to OnPrint. The OK button needs no entry, since this
// class adds nothing of its own to closing.
const fw::EventEntry CDisclaimer::kEvents[] = {
    OnDisclaimer::Command(kPrintButton, &CDisclaimer::OnPrint),
};

// The table has no effect until it is registered, so the constructor adds it once the base class
// has been given the template.
CDisclaimer::CDisclaimer() : CNoteDialog(kDisclaimerNote) { AddEvents(kEvents); }

// Builds the body of the printout, without the heading: the three paragraphs wrapped to 75
// characters, with an empty line between them. The first line ends after "design" at 74
// characters, because " of" would bring it to 77.
std::vector<std::string> CDisclaimer::PrintLines()
{
    std::vector<std::string> lines = WrapWords(kDisclaimer1, 75);
    // Appends an empty string, which becomes the blank line between paragraphs. None follows the
    // third paragraph.
    lines.emplace_back();
    // The vector returned by WrapWords lives until the loop ends, and nobody else uses it, so its
    // strings can be moved instead of copied.
    for (std::string& l : WrapWords(kDisclaimer2, 75)) lines.push_back(std::move(l));
    lines.emplace_back();
    for (std::string& l : WrapWords(kDisclaimer3, 75)) lines.push_back(std::move(l));
    return lines;
}

// Prints and leaves the note open, as nothing here ends the dialog; the user still closes it with
// OK.
void CDisclaimer::OnPrint()
{
    // If the data exchange reports failure, the method returns before any line is built and
    // nothing is printed.
    if (!UpdateData(true)) return;
    const std::vector<std::string> lines = PrintLines();
    // The heading is passed on its own because PrintLines returns the body alone. Adding it there
    // too would print it twice.
    PrintNoteLines("test", "D I S C L A I M E R", lines, 72, 3);
}
