/*
 * Puts up the read-only notes on metal and geosynthetic reinforcement: Kr/Ka and F* distributions,
 * pullout, default F* and ρ values, connection notation and facing thickness. Each note is a
 * constant table of items bound to a template, and its dialog class hands that template to
 * CNoteDialog. Where wording depends on the project, the table leaves a control blank or hideable,
 * and OnOpen settles it from the unit system, design method or reinforcement kind in theApp(),
 * which is read here and not changed. The connection notations go through member strings, so their
 * data exchange has to run after OnOpen has filled them.
 */
#include "notes/NotesReinforcement.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
constexpr int kDemo82Button = 2661;
// The button id ties this PDF entry to the push button in kDemo82Buttons. A note that takes those
// buttons therefore also passes .pdfs = kDemo82, and the templates below keep the two together.
const NotePdf kDemo82[] = {{kDemo82Button, "FHWA-DEMO-82.pdf"}};
const NoteItem kDemo82Buttons[] = {Push(kDemo82Button, "Access DEMO 82", 70), DefaultButton(fw::IDOK, "&RETURN")};

// --- CHelpNhi024 ---
constexpr int kPrintButton = 2209;
// Text of the list box, one entry per row, broken by hand because a list box does not wrap. The
// two leading spaces are a screen margin that PrintLines strips again. There are 30 entries, of
// which the last three are blank; PrintLines depends on that count.
constexpr std::string_view kNhiLines[] = {
    "  On page 4-35, NHI-10-024 states: \u201cThe Kr/Ka ratio for metallic (inextensible) reinforcements decreases ",
    "  from the top of the reinforced wall fill to a constant value 20 ft (6 m) below the top of the wall.  For ",
    "  extensible (geosynthetic) reinforcements the Kr/Ka ratio is a constant.  The ratio is referenced to the top ",
    "  of the wall at the face, excluding copings and appurtenances, for both level and sloping backfills.  For an ",
    "  MSE wall supporting a spread-footing bridge abutment, the starting elevation is the top of the backfill ",
    "  (see Chapter 6 and the design example in the appendix).\u201d",
    "  ",
    "  Fig. 4-10 (above left) shows the distribution for walls, including sloping backfill, and Fig. 6-2 the ",
    "  distribution for a bridge abutment on a spread footing.  The two show a jump discontinuity when the two ",
    "  structures are compared.",
    "",
    "  Kr/Ka is based on FHWA calibration with field measurements on MSE walls, in which the backslope was ",
    "  converted to an equivalent uniform vertical surcharge (see Fig. 4-11).",
    "",
    "  The reference from which NHI-10-024 measures Kr/Ka and F* seems to differ from the calibrated values.  ",
    "  AASHTO does not state the reference explicitly: its sketches and notation (editions up to 2010) measure ",
    "  the distributions from the top of the wall, without a definition for bridge abutments alone.",
    "  ",
    "",
    "  Demo 82 and NHI 2001 (both in the help of KOLV) are consistent with AASHTO's notation and sketches, but ",
    "  their example problem for a bridge abutment uses the same reference as NHI-10-024, without narration ",
    "  explaining the deviation; it is unclear whether it is a calculation error.",
    "  ",
    "",
    "  KOLV allows the user to select either distribution for all designs.",
    "",
    "  It is noted that Kr/Ka and F* for geosynthetics are not affected as Kr=Ka and F* are constants.",
    "",
    "  ",
    "",
};
// The two bordered texts stand side by side, each 240 wide within the note's 500, with their
// figure captions in cells of the same width below, so the widths have to change together. List
// box 2505 starts empty and is filled in OnOpen. The print button belongs to the items because it
// sits beside the list; the button row holds just RETURN.
const NoteItem kNhiItems[] = {
    Ctl(Static, kNoId,
        "Variation of the lateral stress ratio Kr/Ka with depth below the top of the wall:  metal strips 1.7 at the "
        "top, metal bar mats and welded wire grids 2.5 at the top, each decreasing to 1.2 at 20 ft (6 m) and constant "
        "below; geosynthetics 1.0 at every depth.",
        240, 60, fw::st::Border),
    Beside(Ctl(Static, kNoId,
               "MSE abutment on a spread footing: location of the critical failure surface, and the variation of Kr/Ka "
               "and F* with the depth z, measured from the top of the backfill (roadway surface).",
               240, 60, fw::st::Border)),
    Cell(kNoId, "<--- Figure 4-10", 240, fw::st::Center),
    Beside(Cell(kNoId, "---> Figure 6-2", 240, fw::st::Center)),
    Text("Read text below to select the distribution of Kr/Ka and F*", fw::st::Center),
    Ctl(ListBox, 2505, "", 420, 120, fw::st::VScroll | fw::st::HScroll),
    Beside(Push(kPrintButton, "<--- PRINT", 60)),
};
const NoteTemplate kNhi({.resourceId = 1029, .name = "IDD_HELP_NHI_024", .caption = " NOTE", .background = kNoteWhite,
                         .items = kNhiItems, .buttons = kReturn, .width = 500});

// --- CHelpPullout ---
const NoteItem kPulloutItems[] = {
    Text("When using:\n"
         "   \u00b7 Metalic Grids / Mats\n"
         "   \u00b7 Simple Geometry\n"
         "   \u00b7 Simplified Method\n"
         "   \u00b7 AASHTO 2007-2010 or AASHTO 2017-2020  but not when using FHWA-NHI-10-024\n"
         "\n"
         "This \"rule\" may be imposed:"),
    Text("Section 11.10.6.1 \u201cMaximum Reinforcement Loads\u201d LRFD 4th edition 2009, Section 11.10.6.2 in AASHTO "
         "2017, and AASHTO 2020 Appendix B.11 state \u201cFor assessment of reinforcement pullout, the Simplified "
         "Method multiplier for steel strip walls shall be used for all steel reinforced walls.  For reinforcement "
         "rupture, the multiplier applicable to the specific type of steel reinforcement shall be used.\u201d"),
    Text("Pullout resistance needs to ensure that factored Tmax can develop.\n"
         "It appears as an irrational approach to use different factored Tmax for rupture and pullout for metal  mat "
         "reinforcement. That is, for the same problem and same reinforcement, are there different Tmax values for "
         "strngth and pullout ?",
         fw::st::Border),
    TextId(2793, "Note that in calculating Tmax for pullout (your selected option), an approximate approach is used as "
                 "compared to the more accurate method in AASHTO 2007-2010.  Typically, the \u2018error\u2019 due to "
                 "this approx. is a few percent larger than for the exact value."),
};
const NoteItem kOkButton[] = {DefaultButton(fw::IDOK, "OK")};
const NoteTemplate kPullout({.resourceId = 1049, .name = "IDD_HELP_PULLOUT",
                             .caption = "Pullout Calculations Exception", .background = kNoteWhite,
                             .items = kPulloutItems, .buttons = kOkButton, .width = 360});

// --- CNote101 ---
const NoteItem kNote101Items[] = {
    Text("\u03b5mxmx is recommended to be 2% for stiff faced wall\nand 2.5% for flexible faced wall. "),
};
const NoteTemplate kNote101({.resourceId = 1071, .name = "IDD_NOTE_101",
                             .caption = "  Stiffness Method 2020 -- Note #101", .items = kNote101Items,
                             .buttons = kReturn, .width = 240});

// --- the metal notes ---
constexpr std::string_view kDepthSiWide = "at depth of  6m  and below";
// The same depth as the SI text: 6 m / 0.3048 = 19.7 ft. It is kept as fixed wording, not
// converted at run time, so a change of one text needs the matching change in the other.
constexpr std::string_view kDepthImperialWide = "at depth of  19.7 ft  and below";

// Cell 2001 is blank because its depth text depends on the unit system; CNoteMetalDepth::OnOpen
// writes it. The rule halves F* between the top and 6 m: with t = 10 mm and St = 150 mm, F* is 20
// · 10/150 = 1.33 at the top and 0.67 at depth.
const NoteItem kGridFstarItems[] = {
    Text("Default values are calculated based on  t  and  St  following DEMO 82 :"),
    Text("F* = 20 ( t / St )      at  top of wall"),
    Cell(kNoId, "F* = 10 ( t / St )", 90),
    Beside(Cell(2001, "", 150)),
};
const NoteTemplate kGridFstar({.resourceId = 551, .name = "IDD_NOTE_METAL_GRID_Fstar", .caption = " NOTE",
                               .items = kGridFstarItems, .buttons = kDemo82Buttons, .pdfs = kDemo82});
constexpr int kDepth2001[] = {2001};
// Worded with single spaces, unlike the wide texts, so this note has a record of its own although
// it fills the same control id as the strip notes.
const CNoteMetalDepth::Depth kGridFstarDepth{kDepth2001, "at depth of 6 m and below", "at depth of 19.7 ft and below"};

// The closing limits follow from putting Fq into Sopt = t·Fq / (2·tan φ): Fq = 40 gives 20t / tan
// φ and Fq = 20 gives 10t / tan φ. With t = 10 mm and φ = 34° that is about 297 mm at the top and
// 148 mm at depth. At St = Sopt the formula for ρ yields tan ρ = tan φ, so it meets the ρ = φ
// default used for wider spacing without a jump.
const NoteItem kGridRoItems[] = {
    Text("When  St > Sopt ,  where  Sopt = t\u00b7Fq / (2\u00b7tan \u03c6)  DEMO 82 states that \u03c1 is not "
         "applicable.  KOLV uses a default value \u03c1 = \u03c6 ( i.e. , the interface angle mobilized along the "
         "reinforcement is \u03c6 thus \u03c1 has no effect  on direct sliding )"),
    Text("When  St \u2264 Sopt  DEMO 82 suggests to obtain \u03c1 from tests.  KOLV uses default values as follows :"),
    Text("\u03c1 = tan\u207b\u00b9(F*) = tan\u207b\u00b9[20\u00b7(t/St)]   at top of wall"),
    Cell(kNoId, "\u03c1 = tan\u207b\u00b9(F*) = tan\u207b\u00b9[10\u00b7(t/St)]", 150),
    Beside(Cell(2001, "", 140)),
    Text("Note that from equations  5  and  6  in DEMO 82 it follows that :"),
    Text("Fq = 40    at top of wall"),
    Cell(kNoId, "Fq = 20", 150),
    Beside(Cell(2014, "", 140)),
    Text("Hence,  these fefault values of \u03c1 are applicable when :"),
    Text("St \u2264 20t / tan \u03c6   at top of wall"),
    Cell(kNoId, "St \u2264 10t / tan \u03c6", 150),
    Beside(Cell(2002, "", 140)),
};
const NoteTemplate kGridRo({.resourceId = 550, .name = "IDD_NOTE_METAL_GRID_RO", .caption = " NOTE",
                            .items = kGridRoItems, .buttons = kDemo82Buttons, .width = 340, .pdfs = kDemo82});
// The three blank cells of the ρ note, in the order of their rows. Each must appear in this list,
// since OnOpen writes the depth text just to the ids it finds here; a cell left out would stay
// blank.
constexpr int kDepthGridRo[] = {2001, 2014, 2002};
const CNoteMetalDepth::Depth kGridRoDepth{kDepthGridRo, kDepthSiWide, kDepthImperialWide};

// Shared by the four strip notes, each of which has one depth cell with the id 2001.
const CNoteMetalDepth::Depth kDepth2001Wide{kDepth2001, kDepthSiWide, kDepthImperialWide};

// The strip notes: a formula cell and its depth cell on one row, inside
// the margins of 7 of a note 300 wide.
constexpr int kStripFormulaCell = 150;
// What the formula cell leaves of the row: 300 - 7 - 150 - 4 - 7 = 132. Widening the formula cell
// narrows this one by the same amount. The strip templates set no width, so the 300 has to agree
// with the width a note gets by default.
constexpr int kStripDepthCell = 300 - 7 - kStripFormulaCell - 4 - 7;

// With the logarithm to base 10, Cu = 4 gives F* = 1.2 + 0.60 = 1.80 at the top of the wall, while
// Cu = 10 would give 2.2 and is held at 2.0. The limit takes over from Cu of about 6.3. At depth
// F* no longer depends on Cu, just on φ.
const NoteItem kStripFstarRibbedItems[] = {
    Text("Default values for ribbed strips are calculated based on  Cu and \u03c6 following DEMO 82 :"),
    Text("F * = 1.2 + log Cu  \u2264  2.0   ....... at top of wall"),
    Cell(kNoId, "F * = tan \u03c6 .................................", kStripFormulaCell),
    Beside(Cell(2001, "", kStripDepthCell)),
};
const NoteTemplate kStripFstarRibbed({.resourceId = 553, .name = "IDD_NOTE_METAL_STRIP_Fstar_RIBBED",
                                      .caption = " NOTE", .items = kStripFstarRibbedItems,
                                      .buttons = kDemo82Buttons, .pdfs = kDemo82});

const NoteItem kStripFstarSmoothItems[] = {
    Text("KOLV uses the following default values  for smooth steel strips :"),
    Text("F * = 0.5  tan \u03c6   at top of wall"),
    Cell(kNoId, "F * = 0.5  tan \u03c6", kStripFormulaCell),
    Beside(Cell(2001, "", kStripDepthCell)),
    Text("Ideally, F *  should be determined using pullout tests."),
};
// Takes the plain RETURN button and no PDF, as its text does not cite DEMO 82; the other strip
// notes do and offer the document.
const NoteTemplate kStripFstarSmooth({.resourceId = 554, .name = "IDD_NOTE_METAL_STRIP_Fstar_SMOOTH",
                                      .caption = " NOTE", .items = kStripFstarSmoothItems, .buttons = kReturn});

// ρ is the angle whose tangent is the ribbed-strip F*: for Cu = 4 the top value is tan⁻¹(1.80),
// about 61°, and at depth F* = tan φ turns into ρ = φ. The depth cell 2001 is filled on opening.
const NoteItem kStripRoRibbedItems[] = {
    Text("DEMO 82 suggests to obtain \u03c1 from tests.  KOLV uses \nequations 3 and 4 in DEMO 82 to estimate default "
         "values :"),
    Text("\u03c1 = tan\u207b\u00b9 (1.2 + log Cu)  .....................  at top of wall"),
    Cell(kNoId, "\u03c1 = \u03c6  .....................", kStripFormulaCell),
    Beside(Cell(2001, "", kStripDepthCell)),
};
const NoteTemplate kStripRoRibbed({.resourceId = 552, .name = "IDD_NOTE_METAL_STRIP_RO_RIBBED", .caption = " NOTE",
                                   .items = kStripRoRibbedItems, .buttons = kDemo82Buttons, .pdfs = kDemo82});

// The closing ratio follows from the lines above it, because tan ρ = F* = 0.5 · tan φ. For φ =
// 34°, F* is 0.337 and ρ about 18.6°. The formula is the same at the top and at depth, so ρ is
// constant over the height.
const NoteItem kStripRoSmoothItems[] = {
    Text("DEMO 82 suggests to obtain \u03c1 from tests.  KOLV uses the following default values:"),
    Text("\u03c1 = tan\u207b\u00b9 (F*)   at top of wall"),
    Cell(kNoId, "\u03c1 = tan\u207b\u00b9 (F*)", kStripFormulaCell),
    Beside(Cell(2001, "", kStripDepthCell)),
    Text("where  F * = 0.5 x tan \u03c6"),
    Text("In essence ,  KOLV uses for smooth steel default values of :  ( tan \u03c1 / tan \u03c6 ) = 0.5"),
};
const NoteTemplate kStripRoSmooth({.resourceId = 555, .name = "IDD_NOTE_METAL_STRIP_RO_SMOOTH", .caption = " NOTE",
                                   .items = kStripRoSmoothItems, .buttons = kDemo82Buttons, .pdfs = kDemo82});

// --- connection notations ---
constexpr std::string_view kHyphens = "------------------------------------------------------------------------";
// Controls 1879 and 1880 are blank because they name the geosynthetic; CNotationGeogridConn
// supplies them. The symbol σ has its own narrow cell, which is why the text for 1879 begins with
// the equals sign. Both reduction factors are taken against Tult-i: Tc-ult = 40 and Tc-po = 30
// with Tult-i = 50 give CRu = 0.8 and CRs = 0.6.
const NoteItem kGeoConnItems[] = {
    Cell(kNoId, "\u03c3", 12), Beside(Cell(1879, "", 300)),
    Text("\u03b3f  =  average unit weight of facing unit"),
    Text("Hd  =  design height of wall"),
    Text(kHyphens),
    Text("If  ULTIMATE  strength of connection is given :"),
    Text("Tc-ult  =  peak rupture strength of the reinforcement at the connection"),
    Text("Tc-po  =  peak pullout strength of the reinforcement confined in between stacked facing units"),
    TextId(1880, ""),
    Text("CRu   =  reduction factor of ultimate strength due to connection break = Tc-ult / Tult-i"),
    Text("CRs   =  reduction factor of ultimate strength due to connection pullout = Tc-po / Tult-i"),
    Text(kHyphens),
    Text("If   AVAILABLE strength of connection is given :"),
    Text("Tc-break   =  long-term available strength of connection."),
    Text("Tc-pullout  =  available pullout strength of reinforcement confined in between stacked blocks."),
    Text(kHyphens),
    Text("NOTE:  At low \u03c3, Tult-c may not be realized since pullout occurs first."),
    Text(" At high \u03c3,  Tult-c is likely to occur before pullout"),
    Text("(Allowable strength)  =  (Available strength) / Fs"),
};
const NoteTemplate kGeoConn({.resourceId = 344, .name = "IDD_NOTATION_GEOGRID_CONN", .caption = "  N o t a t i o n",
                             .items = kGeoConnItems, .buttons = kReturn, .width = 400});

const NoteItem kGeoConnNewItems[] = {
    Cell(kNoId, "\u03c3", 12), Beside(Cell(1879, "", 300)),
    Text(" (note that block depth is considered.)"),
    Text("\u03b3f  =  average unit weight of facing unit"),
    Text("Hd  =  design height of wall"),
    Text(kHyphens),
    TextId(2509, ""),
    TextId(2510, ""),
    TextId(1880, ""),
    TextId(2517, ""),
    Ctl(Static, 2511, "", 0, 18),
    Text(kHyphens),
    TextId(2516, ""),
    TextId(2518, "CRcr = Tcre / T-lot  = Tult-conn / (RFcr * T-lot)"),
};
const NoteTemplate kGeoConnNew({.resourceId = 818, .name = "IDD_NOTATION_GEO_CONN_NEW",
                                .caption = "  N o t a t i o n", .items = kGeoConnNewItems, .buttons = kReturn,
                                .width = 420});

// --- CNoteFacing ---
const NoteItem kFacingItems[] = {
    Text("Refer to DEMO 82, Figures 24 through 26.", 0),
    Text("An inset on these figures states that \"for relatively thick facing elements (e.g., segmental concrete facing "
         "blocks) it may be desirable to include the facing dimensions and weight\" in direct sliding, eccentricity and "
         "bearing capacity calculations.  In external stability such calculations may lead to required reinforcement "
         "lengths shorter by as much as the thickness (or depth) Wu, or more, than the lengths calculated ignoring the "
         "facing.  The weight and dimensions of the facing are ignored in global/compound stability, which may be "
         "slightly unconservative, while ignoring the shear strength of the facing in compound stability is "
         "conservative."),
    Text("Program KOLV conservatively ignores the facing effects in external stability calculations."),
    TextId(2504, "KOLV produces the facing resistance Rf_r needed for sufficient direct sliding resistance.\n"
                 "The direct sliding screen of the results shows Rf_r at each elevation."),
};
const NoteTemplate kFacing({.resourceId = 666, .name = "IDD_NOTE_FACING", .caption = "   Facing thickness",
                            .items = kFacingItems, .buttons = kDemo82Buttons, .width = 340, .pdfs = kDemo82});

// This test and the next can both be false, for any other reinforcement kind. Callers treat that
// as a third case and leave the material-dependent lines empty.
bool IsGeogrid() { return theApp().m_reinforcementKind == REINF_GEOGRID; }
bool IsGeotextile() { return theApp().m_reinforcementKind == REINF_GEOTEXTILE; }

// Text to the right of the σ cell, shared by both connection notations so that they read alike. It
// is empty when the reinforcement is neither geogrid nor geotextile, and the σ cell then stands
// alone.
std::string StressLine()
{
    if (IsGeogrid()) return "=  normal stress between stacked facing units that confine the geogrid";
    if (IsGeotextile()) return "=  normal stress between stacked facing units that confine the geotextile";
    return {};
}

} // namespace

// --- CHelpNhi024 ---

using OnNhi = fw::On<CHelpNhi024>;
const fw::EventEntry CHelpNhi024::kEvents[] = {
    OnNhi::Command(kPrintButton, &CHelpNhi024::OnPrint),
};

CHelpNhi024::CHelpNhi024() : CNoteDialog(kNhi) { AddEvents(kEvents); }

// Gives the full screen text with its margin and trailing blank rows, as a view of the constant
// table without copying. PrintLines is the version prepared for paper.
std::span<const std::string_view> CHelpNhi024::Lines() { return kNhiLines; }

// Builds the printed form of the note from the list text: margin removed, blank rows kept as rows,
// and the tail of the list cut off. It returns 28 strings, 27 from the table and a closing empty
// one.
std::vector<std::string> CHelpNhi024::PrintLines()
{
    std::vector<std::string> lines;
    // Stops after the sentence on geosynthetics, entry 27, and so drops the three blank entries
    // that end the list. The count is fixed: lines added to kNhiLines before the end push text out
    // of the print unless it is raised, and a table of fewer than 27 entries would be read past
    // its end.
    for (std::size_t i = 0; i < 27; ++i) {
        std::string_view line = kNhiLines[i];
        // Removes exactly one margin, so deeper indentation would survive. An entry of just two
        // spaces becomes empty here and is handled by the next statement like an entry that was
        // empty from the start.
        if (line.starts_with("  ")) line.remove_prefix(2);
        // A blank row goes out as a single space, not as an empty string, so that rows between
        // paragraphs differ from the empty string appended after the loop.
        lines.emplace_back(line.empty() ? std::string_view(" ") : line);
    }
    lines.emplace_back();
    return lines;
}

// Loads the entries as they stand, margin and trailing blanks included, in table order. The list
// therefore shows more rows than the print has.
void CHelpNhi024::OnOpen()
{
    fw::Control* list = GetDlgItem(2505);
    for (std::string_view line : kNhiLines) list->AddString(line);
}

// Prints nothing if the data exchange reports failure. The text comes from PrintLines and not from
// the list box, so selection or scrolling in the list has no effect on the output.
void CHelpNhi024::OnPrint()
{
    if (!UpdateData(true)) return;
    const std::vector<std::string> lines = PrintLines();
    PrintNoteLines("NOTE", "NOTE", lines, 100, 2);
}

CHelpPullout::CHelpPullout() : CNoteDialog(kPullout) {}

// Paragraph 2793 speaks of the selected option and its approximate Tmax, so it appears just for
// METHOD_AASHTO_2017. Every other method hides it, METHOD_STIFFNESS_2020 included; the rest of the
// note is the same for all methods.
void CHelpPullout::OnOpen()
{
    GetDlgItem(2793)->ShowWindow(theApp().m_designMethod == METHOD_AASHTO_2017 ? fw::SW_SHOW : fw::SW_HIDE);
}

CNote101::CNote101() : CNoteDialog(kNote101) {}
CNoteFacing::CNoteFacing() : CNoteDialog(kFacing) {}

// Common base of the six metal notes: each passes its template and the record that says which
// cells receive the depth and in what wording. A new note of this kind needs a constructor and
// tables, but no OnOpen of its own.
CNoteMetalDepth::CNoteMetalDepth(const NoteTemplate& note, const Depth& depth) : CNoteDialog(note), m_depth(depth) {}

// Chooses one wording and writes it to each listed cell, so the depths within a note cannot
// disagree. Any unit system other than UNITS_SI gets the imperial text. The choice is made on
// opening; an open note does not follow a later change of units.
void CNoteMetalDepth::OnOpen()
{
    const std::string_view text = theApp().m_unitSystem == UNITS_SI ? m_depth.si : m_depth.imperial;
    for (int id : m_depth.controls) SetDlgItemText(id, text);
}

CNoteMetalGridFstar::CNoteMetalGridFstar() : CNoteMetalDepth(kGridFstar, kGridFstarDepth) {}
CNoteMetalGridRo::CNoteMetalGridRo() : CNoteMetalDepth(kGridRo, kGridRoDepth) {}
CNoteMetalStripFstarRibbed::CNoteMetalStripFstarRibbed() : CNoteMetalDepth(kStripFstarRibbed, kDepth2001Wide) {}
CNoteMetalStripFstarSmooth::CNoteMetalStripFstarSmooth() : CNoteMetalDepth(kStripFstarSmooth, kDepth2001Wide) {}
CNoteMetalStripRoRibbed::CNoteMetalStripRoRibbed() : CNoteMetalDepth(kStripRoRibbed, kDepth2001Wide) {}
CNoteMetalStripRoSmooth::CNoteMetalStripRoSmooth() : CNoteMetalDepth(kStripRoSmooth, kDepth2001Wide) {}

CNotationGeogridConn::CNotationGeogridConn() : CNoteDialog(kGeoConn) {}

// Links the two strings to the blank lines of the note. OnOpen changes just the strings, so
// nothing appears until an exchange towards the controls has run after it.
void CNotationGeogridConn::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1879, m_stressLine);
    fw::DDX_Text(dx, 1880, m_tultLine);
}

// Sets both strings on each opening, including the case of neither geosynthetic, where the second
// is cleared; otherwise a dialog object opened again could keep the name of the earlier material.
void CNotationGeogridConn::OnOpen()
{
    m_stressLine = StressLine();
    if (IsGeogrid())
        m_tultLine = "Tult-i  =  ultimate tensile strength of geogrid type #1 (or 2 . . .)";
    else if (IsGeotextile())
        m_tultLine = "Tult-i  =  ultimate tensile strength of geotextile type #1 (or 2 . . .)";
    else
        m_tultLine.clear();
}

CNotationGeoConnNew::CNotationGeoConnNew() : CNoteDialog(kGeoConnNew) {}

// Carries seven strings. Control 2518 is not among them, because its text is fixed in the template
// and OnOpen switches its visibility directly.
void CNotationGeoConnNew::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1879, m_1879);
    fw::DDX_Text(dx, 1880, m_1880);
    fw::DDX_Text(dx, 2509, m_2509);
    fw::DDX_Text(dx, 2510, m_2510);
    fw::DDX_Text(dx, 2511, m_2511);
    fw::DDX_Text(dx, 2516, m_2516);
    fw::DDX_Text(dx, 2517, m_2517);
}

// Selects between two complete sets of definitions. Both branches assign the same six strings, so
// no line of one set can remain beside the other; a string added to one branch needs its
// counterpart in the other. The stress line is common to both and is set beforehand.
void CNotationGeoConnNew::OnOpen()
{
    const int method = theApp().m_designMethod;
    // The two methods that measure connection strength against the lot tested, T-lot. Any other
    // method value falls to the older notation, which refers to Tult-i and Appendix A.3.
    const bool recent = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    // Held as a std::string so that it can be joined into the sentences below. An empty value
    // means neither geogrid nor geotextile, and the strength line is then left out instead of
    // showing a gap where the material belongs.
    const std::string material = IsGeogrid() ? "geogrid" : IsGeotextile() ? "geotextile" : "";
    m_1879 = StressLine();
    if (recent) {
        m_2509 = "Tult-conn  =  Peak short-term tensile connection capacity (experimental)";
        m_2510 = "Tac(avail.) =  Available long-term (75 -- 100 years) connection strength = Crcr * Tult.";
        m_2517 = "CRu   =  Short-term reduction factor of ultimate strength = Tult-conn / T-lot-i,  based on quick test.";
        m_2511 = "CRcr  =  Long-term reduction factor of ultimate strength, Tcre / T-lot -i, based on long term "
                 "connection testing.";
        m_2516 = "CRcr is implied by Tult-conn.";
        // Defines the denominator of the factors in this branch. A quick-test Tult-conn of 40 on a
        // lot with T-lot-i = 50 gives CRu = 0.8.
        m_1880 = material.empty() ? "" : "T-lot-i  =  Tensile strength lot of " + material + " type #1 (or 2 . . .)";
    } else {
        m_2509 = "Tc-ult  =  short term peak strength of the reinforcement at the connection (see Appendix A.3; "
                 "Tult-conn)";
        m_2510 = "Tcre   =  extrapolated (75 -- 100 years) connection strength (Appendix A.3)";
        m_2517 = "CRult  =  reduction factor of ultimate strength,  Tc-ult / Tult-i ,  based on quick test.";
        m_2511 = "CRcr  =  reduction factor of ultimate strength, Tcre / Tult -i, based on long term connection "
                 "testing.\n              (Appendix A.3)";
        m_2516 = "NOTE:  CRult is invoked (needed) only if seismicity is considered and pullout mode of failure "
                 "prevails.";
        // The older counterpart defines Tult-i, the denominator of CRult and CRcr in this branch,
        // so it has to change together with those two lines.
        m_1880 = material.empty() ? "" : "Tult-i   =  Ultimate tensile strength of " + material + " type #1 (or 2 . . .)";
    }
    // The formula in 2518 uses T-lot and Tult-conn as the recent set defines them. It is hidden
    // with the older set, whose CRcr is written with Tult-i.
    GetDlgItem(2518)->ShowWindow(recent ? fw::SW_SHOW : fw::SW_HIDE);
}
