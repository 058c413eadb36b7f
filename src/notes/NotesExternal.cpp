/*
 * Supplies the wording and layout of ten fixed notes on bearing, sliding, eccentricity and earth
 * pressure. Each note is built from constant tables: a list of items, a list of buttons and, where
 * needed, figures and documents, all gathered in a NoteTemplate. The constructors at the end hand
 * these templates to CNoteDialog, and nothing else is executed here. Figures and documents are
 * joined to their place in the note by a control id, so the same id has to stand in both tables.
 * The tables stand above the templates that use them, and so are set up first.
 */
#include "notes/NotesExternal.h"

#include "notes/NoteFigures.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

// Both closing buttons carry fw::IDOK and differ only in caption, so a note may change from one to
// the other without any effect on how it ends.
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};
const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
// Joins the id of a Figure item to the drawing that fills it. The three notes with an emblem share
// this table, which works because each of them places its emblem under kFigure1.
const NoteFigure kEmblem[] = {{kFigure1, &notefig::Emblem}};
constexpr int kDemo82Button = 2661;

// The emblem comes first because Beside sets its control on the row of the item before it. The row
// has to fit the template's width: with side margins of 7 and a space of 4 between the two, 7 + 24
// + 4 + 240 + 7 = 282, within the 290 given below.
const NoteItem kBcPointItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "Point load ,   P v ',   is acting above of the reinforced soil.  The effects of this concentrated force "
               "on bearing capacity (of a 'strip' foundation) are considered negligble and therefore ignored .",
               240, 36)),
};
// The named fields have to follow the order in which the structure declares them, as C++ demands
// of designated initializers. A new field, for example a background, therefore goes in its
// declared place (before the items) and not simply at the end.
const NoteTemplate kBcPoint({.resourceId = 273, .name = "IDD_DESIGN_BC_POINT", .caption = "    N  O  T  E",
                             .items = kBcPointItems, .buttons = kOk, .width = 290, .figures = kEmblem});

const NoteItem kBcSurItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "A uniform surcharge , equals to the dead + live load, is being used in calculating the eccentricity  and "
               "the Meyerhof stress for evaluation of bearing capacity.",
               240, 28)),
};
const NoteTemplate kBcSur({.resourceId = 271, .name = "IDD_DESIGN_BC_SURCHARGE", .caption = "    B E W A R E",
                           .items = kBcSurItems, .buttons = kOk, .width = 290, .figures = kEmblem});

// This is the sliding counterpart of the point load note on bearing. It says "some of the
// reinforcement layers" because the neglect concerns the layers below the load, not the whole
// base.
const NoteItem kDsPointItems[] = {
    Figure(kFigure1, 24, 24),
    Beside(Ctl(Static, kNoId,
               "Point load ,   P v ',   is acting above some of the reinforcement layers.  The effects of this "
               "concentrated force on increasing the resistance to direct sliding are considered negligble and "
               "therefore ignored  for these layers .",
               240, 44)),
};
const NoteTemplate kDsPoint({.resourceId = 274, .name = "IDD_DESIGN_DS_POINT", .caption = "    N  O  T  E",
                             .items = kDsPointItems, .buttons = kOk, .width = 290, .figures = kEmblem});

const NoteItem kForcesItems[] = {
    Text("Only lateral force resultants, acting on the side of the reinforced soil block, are displayed."),
    Text("These resultants come from external loads applied outside the reinforced block; they are drawn at their "
         "points of action (the centroid of the calculated lateral stress distribution).  Resultants of loads over the "
         "reinforced block are not displayed; in the computations they act at their centroids, each corresponding to "
         "the stress distribution at the location of the load."),
};
// Sets a position of its own, {10, 50}, which no other template here does; the rest leave the
// placing to the default.
const NoteTemplate kForces({.resourceId = 272, .name = "IDD_DISPLY_FORCES", .caption = "  N o t e",
                            .items = kForcesItems, .buttons = kOk, .position = {10, 50}});

const NoteItem kDevEoLItems[] = {
    Text("AASHTO / FHWA do not require evaluation of e/L at the elevation of each reinforcement layer.  KOLV provides "
         "e/L for information only."),
};
const NoteTemplate kDevEoL({.resourceId = 540, .name = "IDD_DEVIATION_EoL",
                            .caption = "  Deviation  from  AASHTO / FHWA", .items = kDevEoLItems, .buttons = kOk});

// The text splits the distance D at Hd x tan(45 - φ/2) and at zero. With Hd = 6 and φ = 30 degrees
// the upper limit is 6 x 0.577 = 3.46, so D = 4 is Case I, and D = 2 falls in between, where the
// note says the full thrust is taken as in Case I. These are words only: the rule itself is not
// applied here, so a change to the calculation needs a matching change of this text.
const NoteItem kDevWtwItems[] = {
    Text("DEMO 82 defins two cases for backfill thrust and its influence on external stability calculations:"),
    Text("Case I :    D > Hd x tan( 45 - \u03c6ret. / 2 )      Here the full active thrust is mobilized."),
    Text("Case II:    D <  0.   Due to overlapping no active thrust from backfill exists."),
    Text("No explicit guidlines are given for \"Casse III\" ( i.e.,  Hd x tan( 45 - \u03c6ret. / 2 )  > D > 0.  )"),
    Text("Consequently,  it is assumed in KOLV that Case III is same as case I,  that is:"),
    Text("Case I :    when  D >  0   the  FULL  active thrust of retained soil developes."),
    Figure(kFigure1, 90),
};
// The first button opens a document and the second closes the note. The button's id is what links
// it to the entry of the document table below; the constructor adds no handler of its own for it.
const NoteItem kDevWtwButtons[] = {Push(kDemo82Button, "Access DEMO 82", 70), DefaultButton(fw::IDOK, "&RETURN")};
// Pairs the button id with the name of the document. If the id differed from the one in the button
// list, the button would have no document to open.
const NotePdf kDemo82[] = {{kDemo82Button, "FHWA-DEMO-82.pdf"}};
const NoteFigure kB2b[] = {{kFigure1, &notefig::BackToBack}};
const NoteTemplate kDevWtw({.resourceId = 564, .name = "IDD_DEVIATION_WTW",
                            .caption = "   DEVIATION (Back to back wall)", .items = kDevWtwItems,
                            .buttons = kDevWtwButtons, .width = 340, .pdfs = kDemo82, .figures = kB2b});

const NoteItem kExt1Items[] = {
    Text("For the user specified \u03b4", fw::st::Center),
    Text("This note explains the difference between the option of user specified \u03b4 and Demo 82 in calculating "
         "Pa."),
    Text("The differences apply only to walls with batter greater than zero (Demo 82, Figure 25 and equations on pages "
         "99-108).  Demo 82 assumes an imaginary facing at the back, parallel to the front face, so that the lateral "
         "earth pressure decreases as the batter increases.  It computes Pa as in Figure A (following Equation 17) but "
         "uses it in equilibrium as in Figure B (components of Pa, or FT, in Equation 19).  The \u03b4 option of KOLV "
         "computes Pa consistently on a vertical section AB by the Coulomb equation (Equation 17, Figure C), which is "
         "equivalent to the two-part wedge method of slope stability.  Since the batter in this procedure is zero, "
         "larger values of \u03b4 can be justified as the wall batter increases."),
    Figure(kFigure1, 90),
    Text("Figure A: actual calculated Pa in Demo 82 (Pa at \u03b4 \u2212 \u03c9, slope I \u2212 \u03c9).   Figure B: "
         "actual consideration of Pa in equilibrium (Pa at \u03b4 = I).   Figure C: the \u03b4 option of KOLV "
         "(equivalent two-part approach, section AB, Pa at the user-specified \u03b4)."),
};
// Used by both Note #1 and the AASHTO 2017-2020 note, so a change to this drawing alters the two
// of them. Their texts refer to its section AB.
const NoteFigure kWedge[] = {{kFigure1, &notefig::TwoPartWedge}};
const NoteTemplate kExt1({.resourceId = 777, .name = "IDD_EXTERNAL_STABILITY1",
                          .caption = "External Stability Calculations -- Note #1", .items = kExt1Items,
                          .buttons = kReturn, .width = 380, .figures = kWedge});

// The formula quoted in the text is that of the common approach, not of KOLV. For instance W1 =
// 100, W2 = 60, both friction terms 0.5 and Pa = 40 give Fs = (50 + 30) / 40 = 2.0. The two
// captions at the end share one row under the figure: 7 + 180 + 4 + 180 + 7 = 378, which just fits
// the width of 380, so neither can be widened by more than a unit or two.
const NoteItem kExt2Items[] = {
    Text("Note  #2:"),
    Text("This note relates to cases in which the reinforcement length is nonuniform with shorter layers at the "
         "bottom."),
    Text("The common approach treats the reinforced mass as a monolithic block (Figure D), so that in direct sliding"),
    Text("Fs = (W1 tan \u03c11 + W2 tan \u03c12) / Pa", fw::st::Center),
    Text("with \u03c1 the coefficient of friction along the base L.  KOLV instead (Figure E) lets the resultant "
         "lateral force act on section AB and ignores the contribution along segment L2.  This conservative "
         "approximation is justified because the upper layers are typically within the active wedge ABC, and the soil "
         "prism above L2 does not slide purely horizontally (the wedge ABC moves along BC).  The tension that layers "
         "crossing AB may develop is ignored; in lieu of it a larger \u03b4 along AB than in the common approach can "
         "be specified.  Considerable judgement is needed; values as high as \u03b4 = \u03c6 might be justified."),
    Figure(kFigure1, 100),
    Ctl(Static, kNoId, "Figure D: the common representation of the problem in external stability analysis.", 180, 18),
    Beside(Ctl(Static, kNoId, "Figure E: its representation in KOLV.", 180, 18)),
};
const NoteFigure kLengths[] = {{kFigure1, &notefig::NonUniformLengths}};
const NoteTemplate kExt2({.resourceId = 767, .name = "IDD_EXTERNAL_STABILITY",
                          .caption = "External Stability Calculations -- Note #2", .items = kExt2Items,
                          .buttons = kReturn, .width = 380, .figures = kLengths});

// The last text is boxed by the border style and broken by its own line feed, which sets it off
// from the explanation above the figure.
const NoteItem kExt3Items[] = {
    Text("In external stability, KOLV assumes that the resultant force of static or seismic lateral earth pressure is "
         "acting on an imaginary vertical plane AB \u2013 see figure."),
    Text("Point B is at the back end of the reinforcement L.  The user-specified interface friction angle \u03b4 is "
         "measured from the horizontal, consistent with a two-part wedge analysis with rigorous force equilibrium.  "
         "AASHTO computes the resultant on a plane parallel to the face at L (inclined at \u03c9) with \u03b4 measured "
         "from its normal, which may give an upward-acting resultant (e.g., \u03c9 > 0 and \u03b4 = 0), and treats the "
         "whole reinforced zone as the passive wedge, transferring the weight of the part resting on the active wedge "
         "to the base.  The approach of KOLV is deemed more rational.  For vertical walls (\u03c9 = 0) both give "
         "identical results.  AASHTO suggests \u03c9 = 0 for batters below 10 degrees, so differences arise for "
         "batters above 10 degrees, and their relative conservatism is case-specific.  Details for block walls are in "
         "the journal paper \"Extension of Mononobe-Okabe Approach to Unstable Slopes,\u201d Soils and Foundations, "
         "52(2), 2012, 239-256"),
    Figure(kFigure1, 90),
    Text("AASHTO allows limit equilibrium (LE) approach to determine Pa and Pae.\n"
         "The alternative approach in KOLV (2017-2020) is consistent with LE, 2-part wedge mechanism, considering delta "
         "at the interwedge interface.",
         fw::st::Border),
};
const NoteTemplate kExt3({.resourceId = 1067, .name = "IDD_EXTERNAL_STABILITY3",
                          .caption = "External Stability Calculations -- AASHTO 2017-2020", .items = kExt3Items,
                          .buttons = kReturn, .width = 380, .figures = kWedge});

// The table of factors is a single text with one line per row, not a grid of cells. The values are
// lined up by runs of dots whose length differs from row to row, so rewording a description or
// changing the font shifts its value sideways and the dots have to be adjusted again.
const NoteItem kBcLrfdItems[] = {
    Text("The values recommended by AASHTO LRFD, given in the table below, are for shallow rigid footings."),
    Text("The base of an MSE wall is flexible.  AASHTO 2002 (ASD) allows a factor of safety of 2.0 against bearing "
         "failure (see FHWA-NHI-00-043 in the help), smaller than the common practice for rigid footings (Fs > 3).  In "
         "LRFD terms this implies a resistance factor of about 0.65, hence the default of KOLV, \u03c6b = 0.65, which "
         "you may accept or replace.  Strict adherence to LRFD means selecting a factor from the table:"),
    Text("Resistance factors \u03c6b for bearing resistance (AASHTO LRFD):\n"
         "\u2022  Theoretical method, in clay ........................................ 0.50\n"
         "\u2022  Theoretical method, in sand, using CPT ...................... 0.50\n"
         "\u2022  Theoretical method, in sand, using SPT ...................... 0.45\n"
         "\u2022  Semi-empirical methods, all soils .............................. 0.45\n"
         "\u2022  Footings on rock ....................................................... 0.45\n"
         "\u2022  Plate load test ......................................................... 0.55"),
    Text("NOTE: KOLV uses Meyerhof Bearing Capacity approach."),
    Text("This page refers to AASHTO 2007.  In 2008 AASHTO recognized the inconsistency and adopted a default of 0.65 "
         "(Tab. 11.5.6-1); the page therefore has historical value only."),
};
const NoteTemplate kBcLrfd({.resourceId = 971, .name = "IDD_HELP_LRFD_BC", .caption = "  F Y I",
                            .background = kNoteWhite, .items = kBcLrfdItems, .buttons = kReturn, .width = 340});

} // namespace

// These constructors are the sole link between a class and its text. All templates have the same
// type, so a mix-up would compile and show the wrong note.
CDesignBcPointLoad::CDesignBcPointLoad() : CNoteDialog(kBcPoint) {}
CDesignBcSurcharge::CDesignBcSurcharge() : CNoteDialog(kBcSur) {}
CDesignDsPointLoad::CDesignDsPointLoad() : CNoteDialog(kDsPoint) {}
CDislayForces::CDislayForces() : CNoteDialog(kForces) {}
CDeviationEoverL::CDeviationEoverL() : CNoteDialog(kDevEoL) {}
CDeviationWTW::CDeviationWTW() : CNoteDialog(kDevWtw) {}
CExternalStability1::CExternalStability1() : CNoteDialog(kExt1) {}
// The class without a number shows Note #2, while CExternalStability1 shows Note #1. The names
// give no hint of this, so check the template when choosing between them.
CExternalStability::CExternalStability() : CNoteDialog(kExt2) {}
CExternalStability3::CExternalStability3() : CNoteDialog(kExt3) {}
CHelpBearCap_LRFD::CHelpBearCap_LRFD() : CNoteDialog(kBcLrfd) {}
