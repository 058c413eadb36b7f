/*
 * Warnings, tips and document lists shown from the input screens, each described by constant
 * tables instead of drawing code. The item, button, figure and PDF arrays are gathered into a
 * template, and the constructor of each dialog hands its template to the base class. Where the
 * wording is known only at run time, the template holds an empty static control whose id is bound
 * to a string member in DoDataExchange. That member is filled either by OnOpen or by the caller,
 * so it must have its value before the exchange runs.
 */
#include "notes/NotesInputWarnings.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteFigures.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};
// Shared by the templates that show one emblem. The figure is tied to its place by the id, so an
// item list using this table needs a Figure with kFigure1.
const NoteFigure kEmblem[] = {{kFigure1, &notefig::Emblem}};
// One id for both the button in the delta page and its PDF entry; the two must agree for the click
// to find the file.
constexpr int kDemo82Button = 2661;
const NotePdf kDemo82[] = {{kDemo82Button, "FHWA-DEMO-82.pdf"}};

// Taken from the base class of CPhiGreaterThanBeta, so that the button below and the base class
// cannot drift apart.
constexpr int kReturnToCorrect = CReturnToCorrectNote::kReturnToCorrectId;
// The Greek letters are universal character names in narrow strings, so their bytes follow the
// compiler's execution character set, and the code that shows them has to expect the same
// encoding. The emblem and the text share a row: 24 + 250 = 274 units of the 300 available.
const NoteItem kPhiItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "For cohesionless unreinforced slope, \u03c6 of either reinforced or retained soil should be\ngreater "
               "than the backslope angle, \u03b2 .",
               250, 26)),
};
// The access keys are O and C. Both labels contain a C, so the ampersands are placed to keep the
// two keys different.
const NoteItem kPhiButtons[] = {DefaultButton(fw::IDOK, "C&ONTINUE"), Push(kReturnToCorrect, "RETURN TO &CORRECT", 90)};
// Designated initializers must keep the order in which the template's fields are declared; a new
// field goes in at its declared place, not at the end.
const NoteTemplate kPhi({.resourceId = 263, .name = "IDD_PHI_BETA", .caption = "   B  E  W  A  R  E",
                         .items = kPhiItems, .buttons = kPhiButtons, .width = 300, .figures = kEmblem});

// Used by both table tips, so a change of wording here appears in each.
constexpr std::string_view kXOrder =
    "X values are tabulated in ascending order.  If X value is inserted out of order, upon exiting the cell values in "
    "the table will automatically be rearranged to their proper order.  Please note that numbers do not 'disappear' "
    "but rather rearranged.";
// The text describes how the input table handles deleting, inserting and sorting; if that
// behaviour changes, these lines have to change with it.
const NoteItem kQuestionItems[] = {
    Text("It is convenient to use this input data table as a spreadsheet.  Click on the desired cell in the table, type "
         "in the number, and use either the Tab key, the up/down right/left keys, or Enter key to 'navigate.'  The "
         "drawing on this screen will reflect changes in data once you exit a cell."),
    Text("To delete a data line, click on the line's numeral (numbers on the left side of table)"),
    Text("To insert a data line, simply write on the blank cell."),
    Text(kXOrder, fw::st::Border),
};
const NoteTemplate kQuestion({.resourceId = 659, .name = "IDD_QUESTION", .caption = "   TIP", .items = kQuestionItems,
                              .buttons = kReturn, .width = 340});

// The count of 11 sections is plain text here, as is "point 11" in the last paragraph; neither
// follows a constant, so both need editing by hand if the number of sections changes.
const NoteItem kQuestion2Items[] = {
    Text("It is convenient to use this input data table as a spreadsheet.  Click on the desired cell in the table, type "
         "in the number, and use either the Tab key, the up/down right/left keys, or Enter key to 'navigate.'  The "
         "drawing on this screen will reflect changes in data once you exit a cell."),
    Text(kXOrder, fw::st::Border),
    Ctl(Static, kNoId,
        "Note that 11 vertical sections describe the soil profile and the phreatic table.  The sections are defined by "
        "the x-ordinates of the soil surface (top of layer #1); other x-ordinates given for a layer or for the water "
        "are replaced by linearly interpolated points on those sections.  Bear this approximation in mind; the drawing "
        "with the global stability results shows the interpolated profile.  (The reinforced and retained soils are "
        "defined in \"Soils\" and \"Geometry\", not in \"Terrain\".)",
        0, 0),
    Figure(kFigure1, 90),
    Text("Layers may not fully extend from left to right (i.e., from x of point 1 to x of point 11).  In these cases "
         "simply specify the same y-ordinate as the layer above.  Such representation creates 'pseudo' layers of zero "
         "thickness thus has no effects on stability."),
};
const NoteFigure kTerrain[] = {{kFigure1, &notefig::TerrainSection}};
const NoteTemplate kQuestion2({.resourceId = 662, .name = "IDD_QUESTION2", .caption = "  TIP",
                               .items = kQuestion2Items, .buttons = kReturn, .width = 400, .figures = kTerrain});

const NoteItem kTrapItems[] = {
    Text("DEMO 82 suggests simplified design rules which are suitable for hand calculations (e.g., the wall  is "
         "represented by an equivalent rectangular block for external stability calculations)."),
    Text("Program KOLV considers the minimum length that is given for each cluster  when calculating layer length so as "
         "to  satisfy the prescribed design criteria  (i.e. ,  bearing capacity, direct sliding, eccentricity, "
         "pullout) ."),
};
const NoteTemplate kTrap({.resourceId = 446, .name = "IDD_TRAPEZOIDAL_NOTE", .caption = "   DESIGN  NOTE",
                          .items = kTrapItems, .buttons = kOk});

// An emblem stands on each side of the sentence in one row: 20 + 190 + 20 = 230 units, which
// leaves 30 of the width of 260 for gaps and margins.
const NoteItem kW12Items[] = {
    Figure(kFigure1, 20, 20),
    Beside(Cell(kNoId, "Data  CANNOT  be changeed while results are displayed", 190, fw::st::Center)),
    Beside(Figure(kFigure2, 20, 20)),
};
// The same drawing is listed twice because each of the two figure controls has its own id.
const NoteFigure kTwoEmblems[] = {{kFigure1, &notefig::Emblem}, {kFigure2, &notefig::Emblem}};
const NoteTemplate kW12({.resourceId = 277, .name = "IDD_WARNING12", .caption = "   B  E  W  A  R  E",
                         .items = kW12Items, .buttons = kOk, .width = 260, .figures = kTwoEmblems});

const NoteItem kW18Items[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "Use analysis for simple geometry and specify variable lengths of reinforcement (i.e., click on Simple "
               "Geometry button and input data accordingly).",
               230, 28)),
};
const NoteTemplate kW18({.resourceId = 402, .name = "IDD_WARNING18", .caption = "   N O T E", .items = kW18Items,
                         .buttons = kReturn, .width = 280, .figures = kEmblem});

// The text starts empty because the ratio is known only when the dialog opens. The id 1841 must
// match the one in CWarning19::DoDataExchange.
const NoteItem kW19Items[] = {
    Figure(kFigure1, 70),
    Ctl(Static, 1841, "", 0, 26), // three lines: the sentence takes two, the ratio its own
};
const NoteFigure kFooting[] = {{kFigure1, &notefig::AbutmentFooting}};
const NoteTemplate kW19({.resourceId = 464, .name = "IDD_WARNING19", .caption = "W A R N I N G", .items = kW19Items,
                         .buttons = kReturn, .width = 320, .figures = kFooting});

// Holds whatever message the caller supplies, in a fixed height of 26; a longer text than that
// height can show needs a larger value here.
const NoteItem kW5Items[] = {Ctl(Static, 1758, "", 0, 26)};
const NoteTemplate kW5({.resourceId = 206, .name = "IDD_WARNING5", .caption = "  W A R N I N G", .items = kW5Items,
                        .buttons = kReturn, .width = 280});

// The point number gets a cell of its own, 1428, beside the label, so the fixed wording stays in
// the template and only the number is exchanged.
const NoteItem kW8Items[] = {
    Text("A value of X ecceeded the range specified as  :"),
    Text("\"Maximum Horizontal Distance\". "),
    Cell(kNoId, "PLEASE  CHECK  point #", 100),
    Beside(Cell(1428, "", 30)),
};
const NoteTemplate kW8({.resourceId = 256, .name = "IDD_WARNING8", .caption = "  W A R N I N G", .items = kW8Items,
                        .buttons = kReturn, .width = 240});

// The id 2509 is used again in the delta page. That does no harm, since a control id has to be
// unique only within its own dialog.
const NoteItem kGenericItems[] = {Ctl(Static, 2509, "", 0, 18)};
const NoteTemplate kGeneric({.resourceId = 1111, .name = "IDD_WARNING_GENERIC", .caption = "",
                             .background = kNoteWhite, .items = kGenericItems, .buttons = kOk, .width = 260});

const NoteItem kDeltaItems[] = {
    Text("\u03b4 is the inclination of resultant lateral force acting against the reinforced soil mass",
         fw::st::Border),
    Push(kDemo82Button, "The seminal reference of DEMO 82, in PDF format, can be accessed by clicking here.", 300),
    Text("For long backslope:     I = \u03b2"),
    Text("For short backslope:    I =  >  See FHWA NHI-10-024 and AASHTO prior to 2010"),
    Text("I = tan\u207b\u00b9 ((h - H) / (2H))", fw::st::Center),
    Figure(kFigure1, 90),
    Text("Default:   \u03b4 = \u03b2  for long backslope  or,   \u03b4 = I  for short backslope  or,   \u03b4 = 0  "
         "for horizontal crest"),
    Text("For AASHTO 2017-2020 specify    0 \u2264 \u03b4 \u2264 2/3 \u03c6"),
    TextId(2509, "In KOLV+ (AASHTO 201-2020) you may use the I approximation or Beta for the backslope angle."),
    Text("Equations:"),
    Text("STATIC:   Ka = sin\u00b2(\u03b8 + \u03c6) / { sin\u00b2\u03b8 sin(\u03b8 \u2212 \u03b4) [1 + "
         "\u221a(sin(\u03c6 + \u03b4) sin(\u03c6 \u2212 I) / (sin(\u03b8 \u2212 \u03b4) sin(\u03b8 + I)))]\u00b2 }"),
    Text("SEISMIC:   KAE = cos\u00b2(\u03c6 + \u03b8 \u2212 \u03be \u2212 90) / { cos \u03be cos\u00b2(\u03b8 \u2212 "
         "90) cos(\u03b4 + 90 \u2212 \u03b8 + \u03be) [1 + \u221a(sin(\u03c6 + \u03b4) sin(\u03c6 \u2212 \u03be \u2212 "
         "I) / (cos(\u03b4 + 90 \u2212 \u03b8 + \u03be) cos(I + 90 \u2212 \u03b8)))]\u00b2 }"),
    Text("where  \u03b8 = 90 deg. + \u03c9   and   \u03c9 = wall face inclination (batter)"),
    TextId(2510, "In KOLV+, Omega=0 is used for AASHTO 2017-2020 \u2013 see NOTE in previous screen"),
};
const NoteFigure kBroken[] = {{kFigure1, &notefig::BrokenBackslope}};
const NoteTemplate kDelta({.resourceId = 727, .name = "IDD_WHAT_IS_DELTA", .caption = "What is delta?",
                           .items = kDeltaItems, .buttons = kReturn, .width = 380, .pdfs = kDemo82,
                           .figures = kBroken});

// Each row holds the button id, the label on the button and the name of the file to open. Label
// and file name are the same except in row 2610, so neither may be used in place of the other. A
// new document needs a row here, a Push in kDocItems and an entry in kDocPdfs; Documents() picks
// it up by itself.
constexpr CRelevantDocuments::Document kDocuments[] = {
    {2601, "FHWA-DEMO-82.pdf", "FHWA-DEMO-82.pdf"},
    {2602, "FHWA-NHI-00-043.pdf", "FHWA-NHI-00-043.pdf"},
    {2603, "FHWA-NHI-00-044.pdf", "FHWA-NHI-00-044.pdf"},
    {2604, "FHWA-NHI-09-087.pdf", "FHWA-NHI-09-087.pdf"},
    {2605, "FHWA-NHI-10-024.pdf", "FHWA-NHI-10-024.pdf"},
    {2606, "FHWA-NHI-10-025.pdf", "FHWA-NHI-10-025.pdf"},
    {2607, "FHWA-HIF-17-004.pdf", "FHWA-HIF-17-004.pdf"},
    {2608, "FHWA-HIN-21-002.pdf", "FHWA-HIN-21-002.pdf"},
    {2609, "Implementation of Stiffness Method in KOLV.pdf", "Implementation of Stiffness Method in KOLV.pdf"},
    {2610, "No-Seismic Design Paper, 2015.pdf", "2015 Seismic --Paper_424_Geosynthetic 2015 Portland.pdf"},
    {2611, "Compound and Foundation Slope Stability.pdf", "Compound and Foundation Slope Stability.pdf"},
};
const NoteItem kDocItems[] = {
    Text("Access Helpul Documents:"),
    Push(kDocuments[0].id, kDocuments[0].caption, 200),
    Push(kDocuments[1].id, kDocuments[1].caption, 200),
    Push(kDocuments[2].id, kDocuments[2].caption, 200),
    Push(kDocuments[3].id, kDocuments[3].caption, 200),
    Push(kDocuments[4].id, kDocuments[4].caption, 200),
    Push(kDocuments[5].id, kDocuments[5].caption, 200),
    Push(kDocuments[6].id, kDocuments[6].caption, 200),
    Push(kDocuments[7].id, kDocuments[7].caption, 200),
    Push(kDocuments[8].id, kDocuments[8].caption, 200),
    Push(kDocuments[9].id, kDocuments[9].caption, 200),
    Push(kDocuments[10].id, kDocuments[10].caption, 200),
};
// Ties each button id to its file, using the same rows as the buttons, so ids and names are
// written only once.
const NotePdf kDocPdfs[] = {
    {kDocuments[0].id, kDocuments[0].file}, {kDocuments[1].id, kDocuments[1].file},
    {kDocuments[2].id, kDocuments[2].file}, {kDocuments[3].id, kDocuments[3].file},
    {kDocuments[4].id, kDocuments[4].file}, {kDocuments[5].id, kDocuments[5].file},
    {kDocuments[6].id, kDocuments[6].file}, {kDocuments[7].id, kDocuments[7].file},
    {kDocuments[8].id, kDocuments[8].file}, {kDocuments[9].id, kDocuments[9].file},
    {kDocuments[10].id, kDocuments[10].file},
};
const NoteItem kDocButtons[] = {DefaultButton(fw::IDOK, "OK")};
const NoteTemplate kDocs({.resourceId = 1066, .name = "IDD_RELEVANT_DOCUMENTS", .caption = "Access Helpful Documents",
                          .background = kNoteWhite, .items = kDocItems, .buttons = kDocButtons, .width = 230,
                          .font = {"MS Shell Dlg", 8}, .pdfs = kDocPdfs});

} // namespace

// Derives from the return-to-correct note and not from the plain one because the user has a second
// answer besides continuing.
CPhiGreaterThanBeta::CPhiGreaterThanBeta() : CReturnToCorrectNote(kPhi) {}

CQuestion::CQuestion() : CNoteDialog(kQuestion) {}
CQuestion2::CQuestion2() : CNoteDialog(kQuestion2) {}
CTrapezoidalNote::CTrapezoidalNote() : CNoteDialog(kTrap) {}
CWarning12::CWarning12() : CNoteDialog(kW12) {}
CWarning18::CWarning18() : CNoteDialog(kW18) {}

CWarning19::CWarning19() : CNoteDialog(kW19) {}
void CWarning19::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 1841, m_text); }

// Overwrites m_text on opening, so the caller sets m_ratio beforehand and not the text. The line
// break puts the ratio on its own line, with three decimals: 0.4 gives "(ef / bf = 0.400 )".
void CWarning19::OnOpen()
{
    m_text = "Your data implies that the bridge abutment foundation is subjected to excessively high eccentricity \n"
             "(ef / bf = " +
             fw::Format("%.3f", m_ratio) + " )";
}

CWarning5::CWarning5() : CNoteDialog(kW5) {}
// No text is built here: the caller must fill m_message before the dialog opens, or the box stays
// without a message.
void CWarning5::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 1758, m_message); }

CWarning8::CWarning8() : CNoteDialog(kW8) {}
void CWarning8::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 1428, m_text); }
// The number is shown exactly as given, with no offset: m_point = 4 reads "point # 4". The caller
// therefore passes it in the numbering the user sees.
void CWarning8::OnOpen() { m_text = fw::Format("%d", m_point); }

CWarningGeneric::CWarningGeneric() : CNoteDialog(kGeneric) {}
void CWarningGeneric::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2509, m_message); }

// Replaces the message with a fixed sentence but does not open the dialog; call it before opening,
// and not after setting another text, which would be lost.
void CWarningGeneric::SetLiveLoadNote()
{
    m_message = "Check whether, under seismic loading, local design code allows to ignore this LL.";
}

CWhatIsDelta::CWhatIsDelta() : CNoteDialog(kDelta) {}

// The two notes on KOLV+ apply only to the AASHTO 2017 and stiffness 2020 methods. The comparisons
// bind before the conditional operator, so either method selects SW_SHOW and any other hides both
// lines. This is done on opening because the controls must exist before GetDlgItem can reach them.
void CWhatIsDelta::OnOpen()
{
    const int method = theApp().m_designMethod;
    const int show = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020 ? fw::SW_SHOW : fw::SW_HIDE;
    GetDlgItem(2509)->ShowWindow(show);
    GetDlgItem(2510)->ShowWindow(show);
}

CRelevantDocuments::CRelevantDocuments() : CNoteDialog(kDocs) {}

// The span views a constant with static storage, so it stays valid for the whole run; the order is
// that of the buttons.
std::span<const CRelevantDocuments::Document> CRelevantDocuments::Documents() { return kDocuments; }
