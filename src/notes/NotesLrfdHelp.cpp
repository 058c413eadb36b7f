/*
 * Holds the wording and layout of help pages on site classes, seismic coefficients, omega,
 * user-defined earth pressure, strip loads, load factors and traffic barriers, and ties each page
 * to its dialog class. A page is an array of NoteItem wrapped in a NoteTemplate, and the
 * constructor of the class hands that template to CNoteDialog. The site class page also carries
 * links that open the two AASHTO table pages. Two classes go beyond fixed text: CNoteGeneric
 * exchanges two strings with its controls, so they must be set before the dialog is shown, and
 * CMethodology fills a list box from a table of lines when it opens.
 */
#include "notes/NotesLrfdHelp.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteFigures.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

// The one closing button shared by the templates below, so a change of caption or id here reaches
// all the pages of this group. The ampersand makes R the keyboard mnemonic.
const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
// Border style of a table cell. It is a bit flag, so centred cells combine it as kCell | Center,
// while the long descriptions use it alone and stay left-aligned.
constexpr unsigned kCell = fw::st::Border;

// Ids of the two buttons that open another page. Each has to appear both in kAlephItems, which
// creates the button, and in kAlephLinks, which gives it an action; the id is the sole connection
// between the two arrays.
constexpr int kSiteClassButton = 2490;
constexpr int kSiteFactorButton = 1321;
const NoteItem kAlephItems[] = {
    Text("\"A site shall be classified as  A  through  F  in accordance with the site class definition in Table "
         "3.10.3.1-1.  Sites shall be classified by their stiffness as determined by shear wave velocity in the upper "
         "100 ft.  Standard Penetration Test (SPT), blow counts and undrained shear strengths of soil samples from soil "
         "borings may also be used to classify sites as indicated in  Table 3.10.3.1-1.\""),
    Push(kSiteClassButton, "Table 3.10.3.1-1:    Site Class Definitions", 280),
    Push(kSiteFactorButton, " Table 3.10.3.2-1:   Values of Site Factors, Fpga", 280),
};
// Pairs a button id with the function that shows the target page. ShowNote is instantiated per
// dialog class, so a link carries no data to the page it opens, and these two buttons need no
// handler in CHelpLRFD_Aleph.
const NoteLink kAlephLinks[] = {{kSiteClassButton, &ShowNote<CHelpLRFD_Beth>},
                                {kSiteFactorButton, &ShowNote<CHelpLRFD_Gimel>}};
// Designated initializers must follow the order in which NoteTemplate declares its fields, and a
// field left out, such as the width here, takes its default. The arrays named here are defined
// above the template because objects at namespace scope in one source file are initialized in
// order of definition. The later templates follow the same pattern.
const NoteTemplate kAleph({.resourceId = 1012, .name = "IDD_HELP_LRFD_ALEPH",
                           .caption = " 3.10.3.1   Site Class Definitions", .background = kNoteWhite,
                           .items = kAlephItems, .buttons = kReturn, .links = kAlephLinks});

const NoteItem kBethItems[] = {
    Text("Table 3.10.3.1-1  Site Class Definitions", fw::st::Center),
    Cell(kNoId, " Site Class", 50, kCell), Beside(Cell(kNoId, "Soil Type and Profile", 340, kCell)),
    Cell(kNoId, "A", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId, "Hard rock with measured shear wave velocity, v\u0305s > 5,000 ft./sec.", 340, 10, kCell)),
    Cell(kNoId, "B", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId, "Rock with 2,500 ft./sec. < v\u0305s < 5,000 ft./sec.", 340, 10, kCell)),
    Cell(kNoId, "C", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId,
               "Very dense soil and soil rock with 1,200 ft./sec. < v\u0305s < 2,500 ft./sec., or with either "
               "N\u0305 > 50 blows/ft., or s\u0305u > 2.0 ksf.",
               340, 18, kCell)),
    Cell(kNoId, "D", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId,
               "Stiff soil with 600 ft./sec. < v\u0305s < 1,200 ft./sec., or with either 15 < N\u0305 < 50 blows/ft., "
               "or 1.0 < s\u0305u < 2.0 ksf.",
               340, 18, kCell)),
    Cell(kNoId, "E", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId,
               "Soil profile with v\u0305s < 600 ft./sec. or with either N\u0305 < 15 blows/ft. or s\u0305u < 1.0 ksf., "
               "or any profile with more than 10 ft. of soft clay defined as soil with PI > 20, w > 40 percent and "
               "s\u0305u < 0.5 ksf.",
               340, 26, kCell)),
    Cell(kNoId, "F", 50, kCell | fw::st::Center),
    Beside(Ctl(Static, kNoId,
               "Soils requiring site-specific evaluations, such as:\n"
               "\u2022  Peats or highly organic clays (H > 10 ft. of peat or highly organic clay where H = thickness of "
               "soil)\n"
               "\u2022  Very high plasticity clays (H > 25 ft. with PI > 75)\n"
               "\u2022  Very thick soft/medium stiff clays (H > 120 ft.)",
               340, 44, kCell)),
    Text("Exceptions:  Where the soil properties are not known in sufficient detail to determine the site class, a "
         "site investigation shall be undertaken sufficient to determine the site class.  Site classes E or F need not "
         "be assumed unless the authority having jurisdiction determines that site class E or F could be present at "
         "the site or in the event that site class E or F is established by geotechnical data."),
    Text("where:\n"
         "v\u0305s = average shear wave velocity for the upper 100 ft. of the soil profile\n"
         "N\u0305 = average Standard Penetration Test (SPT) blow count (blows/ft.) (ASTM D1586) for the upper 100 ft. of "
         "the soil profile\n"
         "s\u0305u = average undrained shear strength in ksf. (ASTM D2166 or D2850) for the upper 100 ft. of the soil "
         "profile\n"
         "PI = plasticity index (ASTM D4318)\n"
         "w = moisture content (ASTM D2216)"),
};
const NoteTemplate kBeth({.resourceId = 1013, .name = "IDD_HELP_LRFD_BETH",
                          .caption = "Table 3.10.3.1-1  Site Class Definitions", .background = kNoteWhite,
                          .items = kBethItems, .buttons = kReturn, .width = 410});

// Expands to the six cells of one table row, separated by commas and without a trailing one, so
// that each use reads like a single array element. The first cell starts the row and the other
// five are placed beside it: 60 + 5 x 50 = 310, within the page width of 340. A macro ignores the
// namespace around it, hence the #undef after the table.
#define KOLV_FPGA_ROW(a, b, c, d, e, f)                                                                                \
    Cell(kNoId, a, 60, kCell | fw::st::Center), Beside(Cell(kNoId, b, 50, kCell | fw::st::Center)),                    \
        Beside(Cell(kNoId, c, 50, kCell | fw::st::Center)), Beside(Cell(kNoId, d, 50, kCell | fw::st::Center)),        \
        Beside(Cell(kNoId, e, 50, kCell | fw::st::Center)), Beside(Cell(kNoId, f, 50, kCell | fw::st::Center))
// Rows are site classes and columns are PGA steps; the first and last columns also cover what lies
// beyond them. Example of the interpolation in note 1: class D at PGA = 0.25 lies halfway between
// 1.4 and 1.2, so Fpga = 1.3 and As = 1.3 x 0.25 = 0.325. Class F has asterisks instead of numbers
// because it needs a site-specific study. The cells are display text, and nothing in this file
// computes with them.
const NoteItem kGimelItems[] = {
    Text("Table 3.10.3.2-1   Values of Site Factor, Fpga, at Zero-Period on Acceleration Spectrum", fw::st::Center),
    KOLV_FPGA_ROW("Site Class", "PGA < 0.10", "PGA = 0.20", "PGA = 0.30", "PGA = 0.40", "PGA > 0.50"),
    KOLV_FPGA_ROW("A", "0.8", "0.8", "0.8", "0.8", "0.8"),
    KOLV_FPGA_ROW("B", "1.0", "1.0", "1.0", "1.0", "1.0"),
    KOLV_FPGA_ROW("C", "1.2", "1.2", "1.1", "1.0", "1.0"),
    KOLV_FPGA_ROW("D", "1.6", "1.4", "1.2", "1.1", "1.0"),
    KOLV_FPGA_ROW("E", "2.5", "1.7", "1.2", "0.9", "0.9"),
    KOLV_FPGA_ROW("F", "*", "*", "*", "*", "*"),
    Text("NOTES:\n"
         "1.  Use straight-line interpolation for intermediate values of PGA.\n"
         "2.  * Site-specific geotechnical investigation and dynamic site response analysis should be performed for all "
         "sites in Site Class F."),
};
#undef KOLV_FPGA_ROW
const NoteTemplate kGimel({.resourceId = 1014, .name = "IDD_HELP_LRFD_GIMEL",
                           .caption = " Table 3.10.3.2-1 Values of Site Factors, Fpga at Zero-Period on Accelaration "
                                      "Spectrum",
                           .background = kNoteWhite, .items = kGimelItems, .buttons = kReturn, .width = 340});

// The last paragraph repeats two columns of kGimelItems in prose, PGA = 0.40 and PGA = 0.20,
// listed from class A to E. A change to the table must be carried over here. Example of the
// formula: class D at PGA = 0.20 gives kho = 1.4 x 0.20 = 0.28, which is also kh when the design
// is not based on displacement.
const NoteItem kDaletItems[] = {
    Text("Section 11.6.5.2 provides some information about the horizontal seismic coefficient kh based on which PAE-h "
         "is calculated using the M-O equation."),
    Text("The seismic horizontal acceleration coefficient kh for the computation of seismic loads is determined from "
         "the PGA at the ground surface:  kho = Fpga PGA = As, where kho is the coefficient for zero wall displacement "
         "(acceleration below the yield acceleration) and Fpga the site factor; As and kho are thus equivalent.  If "
         "the design is not based on displacement, kh = kho."),
    Text("Fpga is selected by the site class definitions of Table 3.10.3.1.1-1.  Broadly, class A is hard rock, B soft "
         "rock, C very dense soil, D stiff soil, E soft-medium soil, and F peats, highly plastic clays and soft clays."),
    Text("Table 3.10.3.2-1 gives Fpga as a function of PGA and site class:  for PGA = 0.40g, 0.8, 1.0, 1.0, 1.1 and "
         "0.9 for classes A, B, C, D and E; for PGA = 0.20g, 0.8, 1.0, 1.2, 1.4 and 1.7."),
};
const NoteTemplate kDalet({.resourceId = 1062, .name = "IDD_HELP_LRFD_DALET", .caption = "Section 11.6.5.2",
                           .background = kNoteWhite, .items = kDaletItems, .buttons = kReturn, .width = 340});

// The points build on one convention: omega is measured from the vertical, so a facing at 90 -
// omega = 75 degrees has omega = 15. By point 2 that wall may use its actual omega, being above 10
// degrees and below the limit of 20, while a wall with omega = 8 is treated as vertical. Points 5
// and 6 describe what the program offers for Ka and Kae, so they have to be kept in step with the
// calculation options.
const NoteItem kOmegaItems[] = {
    Text("1.  Omega is the notation used for facing batter; i.e., the facing average slope angle is (90-omega)."),
    Text("2.  AASHTO suggests an imaginary line behind the reinforcement inclined at (90-omega), parallel to the facing "
         "slope.  Omega below 10 degrees is approximated as zero; above 10 degrees its actual value can be used in "
         "calculating Ka/Kae.  Omega of MSE walls is restricted to a maximum of 20 degrees."),
    Text("3.  The AASHTO omega approximation is suggested when using a closed-form expression, Coulomb or M-O, "
         "considering an infinite backslope."),
    Text("4.  Large omega values are limited to a few cases in practice.  A 2012 paper extending the Mononobe-Okabe "
         "approach to unstable slopes (Soils and Foundations, 52(2), 239-256) shows that the resultant force for such "
         "cases implies an upward force component on the 'steps' that define the average angle omega.  The "
         "alternative, a vertical imaginary line between reinforced and unreinforced soil, is consistent with the "
         "limit-equilibrium approach with a two-part wedge; such a line is commonly used in assessing the lateral "
         "spread potential of an embankment over a weak interface with the foundation soil."),
    Text("5.  KOLV+ allows you to select Ka calculated based on large omega; however, Kae remains restricted to "
         "omega=0."),
    Text("6.  It is suggested to use the option of omega=0 for both Ka and Kae.  It renders larger Ka and thus deemed "
         "safer."),
    Text("7.  For a broken backslope, the 'numerical' option of Coulomb's constrained wedge considers the actual "
         "geometry; it may be less conservative but more realistic.  Ka and Kae are then calculated on a vertical "
         "interface."),
    Text("Tip:  select Omega = 0 for consistency.", fw::st::Border | fw::st::Center),
};
const NoteTemplate kOmega({.resourceId = 1106, .name = "IDD_HELP_OMEGA", .caption = "What is Angle Omega ?",
                           .background = kNoteWhite, .items = kOmegaItems, .buttons = kReturn, .width = 360});

// Explains when the closed-form Ka and Kae do not apply and user values make sense. The permission
// in the last item is limited to external stability, so the text must not be reused for internal
// stability inputs.
const NoteItem kUserKaItems[] = {
    Text("AASHTO solution assumes cohesionless, homogeneous retained soil."),
    Text("In calculating Ka and Kae it cannot consider retained soil that is stable rock, native retained soil with "
         "long-term cohesion, or inhomogeneous retained soil made of layers with varying boundaries.  AASHTO suggests K "
         "values obtained with GLE, a rigorous limit-equilibrium approach with slip surfaces of general shape (unlike "
         "Coulomb, which is restricted to planar surfaces)."),
    Text("For external stability, KOLV+ allows you to specify your own values of Ka and Kae."),
};
const NoteTemplate kUserKa({.resourceId = 1107, .name = "IDD_HELP_USER_KA", .caption = "Why Use this Option ?",
                            .background = kNoteWhite, .items = kUserKaItems, .buttons = kReturn});

// Both controls start empty, since their text arrives through CNoteGeneric::DoDataExchange. With
// no text to size them by, their heights are given here as 34 and 12, so a new message for the
// first control has to fit into 34 units at the page width of 340.
const NoteItem kGenericItems[] = {
    Ctl(Static, 1841, "", 0, 34),
    Ctl(Static, 1842, "", 0, 12, fw::st::Hidden),
};
const NoteTemplate kGeneric({.resourceId = 1083, .name = "IDD_NOTE_GENERIC", .caption = "NOTE",
                             .background = kNoteWhite, .items = kGenericItems, .buttons = kReturn, .width = 340});

// The long text is 220 wide and the figure 120, so the two stand side by side, 340 in total,
// within the template width of 410. Beside applies to the item directly before it, so the figure
// must stay right after the long text.
const NoteItem kStripItems[] = {
    Text("Dead and live  UNIFORMLY DISTRIBUTED  loads are applied immediately behind the face of the wall.", 0),
    Ctl(Static, kNoId,
        "This approach is 'correct' from a theoretical viewpoint.  It is feasible when the backslope angle (or rise) "
        "is zero, and not very likely when backslope angle and rise are both greater than zero, when the dead and live "
        "loads typically stretch over the horizontal portion of the crest (the flat top).  For that situation a strip "
        "footing of large width can represent uniformly distributed dead and live loads: configure the forces per unit "
        "length Pv-d and Pv-l to exert the desired uniform pressure.  KOLV uses a pyramid stress distribution with depth "
        "for the effects of such a load.  The live surcharge is used for bearing capacity (the portion over the "
        "reinforced zone) and for global stability; for eccentricity and direct sliding the live portion over the "
        "reinforced zone is ignored; in pullout only the live portion over the reinforced soil is considered; in "
        "strength and connection the live load is considered over its entire width.",
        220, 0),
    Beside(Figure(kFigure1, 120, 170)),
};
// Connects the area reserved by Figure(kFigure1, ...) to the function that draws it. The id must
// be the same in the item and in this entry.
const NoteFigure kStripFig[] = {{kFigure1, &notefig::StripFooting}};
const NoteTemplate kStrip({.resourceId = 709, .name = "IDD_LIVE_STRIP_LOAD", .caption = "   Live Strip Load",
                           .items = kStripItems, .buttons = kReturn, .width = 410, .figures = kStripFig});

// The list box is created empty and is filled by CMethodology::OnOpen, which finds it by the id
// 2505. The horizontal scroll bar serves the longest lines, which are laid out by hand.
const NoteItem kMethodItems[] = {
    Ctl(ListBox, 2505, "", 0, 200, fw::st::VScroll | fw::st::HScroll),
};
const NoteTemplate kMethod({.resourceId = 1036, .name = "IDD_METHODOLOGY",
                            .caption = " Methodology for Traffic Barrier and Flexible Post", .background = kNoteWhite,
                            .items = kMethodItems, .buttons = kReturn, .width = 420});

// The figures in the text hang together: the ASD seismic factor of safety 1.125 is 0.75 x 1.5.
// With a resistance factor of 1.0, a load factor of 1.5 under seismic conditions would keep the
// full static margin, while matching ASD takes about 1.125, which falls inside the quoted range of
// 1.1 to 1.2.
const NoteItem kNote2Items[] = {
    Text("AASHTO LRFD does NOT provide a load factor for lateral earth pressure under earthquake conditions."),
    Text("One can assume it identical to the static value; hence both default values in KOLV are the same.  The LRFD "
         "design outcome is expected to be similar to AASHTO ASD, at least during the initial implementation of LRFD.  "
         "With seismicity in external stability, the same load factors for lateral earth pressure under static and "
         "seismic conditions may render seismic dimensions significantly larger than for ASD, because ASD allows a "
         "factor of safety of 1.125 under seismic loading against a required minimum of 1.5 under static loading.  "
         "Calibration would require this factor to be about 1.1 -- 1.2 under seismic conditions to yield results "
         "similar to ASD's.  KOLV lets you change the default value to produce a design consistent with ASD; such a "
         "change should be carefully considered."),
};
const NoteTemplate kNote2({.resourceId = 978, .name = "IDD_HELP_NOTE2", .caption = "   NOTE", .background = kNoteWhite,
                           .items = kNote2Items, .buttons = kReturn, .width = 340});

// The equivalent ASD factor of safety is the load factor divided by the resistance factor: 1.50 /
// 1.00 = 1.50 with the default, and 1.50 / 0.90 = 1.67 with the AASHTO 2007 value. The text states
// the program's default of 1.00, so it has to change if that default does.
const NoteItem kLrfdDevItems[] = {
    Text("Table 10.5.5.2.2-1 suggests resistance factor for \u201csoil on soil\u201d of 0.90."),
    Text("The default value in KOLV is 1.00.  For simple walls a load factor of 1.50 and a resistance factor of 1.00 "
         "yield a factor of safety of 1.50 against sliding; with the recommended resistance factor 0.90 the equivalent "
         "ASD factor of safety would be 1.67.  The default value in LRFD may thus lead to a more conservative structure "
         "than one designed in ASD.  Carefully consider whether to use the default of KOLV; a designer more comfortable "
         "with the AASHTO value types 0.90 instead of the default 1.00."),
    Text("This deviation refers to AASHTO 2007.  In 2008 AASHTO recognized the inconsistency and adopted the value 1.0 "
         "(Table 11.5.6-1); the deviation has therefore historical value only."),
};
const NoteTemplate kLrfdDev({.resourceId = 992, .name = "IDD_LRFD_DEVIATION", .caption = "   LRFD Deviation",
                             .background = kNoteWhite, .items = kLrfdDevItems, .buttons = kReturn, .width = 340});

// Each string is one row of the list box. Line breaks are therefore made by hand, a sentence runs
// on in the next entry, and leading spaces do the indenting and centring. Blank rows are strings
// of two spaces. Keep the comma after each entry: without it the compiler joins two adjacent
// literals into one row and the array silently gets shorter. Forces are given in both unit
// systems, such as 2,300 lb/ft x 0.01459 = 33.5 kN/m, so both figures must be edited together.
constexpr std::string_view kMethodLines[] = {
    "  ",
    "             TRAFFIC BARRIERS",
    "             -------------------------",
    "  FHWA NHI-10-024 considers traffic impact load as an equivalent static stating: \u201cThe wall design should ",
    "  ensure that the reinforcement does not rupture or pull out during the impact event.  Where the impact ",
    "  barrier moment slab is cast integrally with a concrete pavement, the additional force may be neglected.",
    "  The recommended static impact forces for rupture and pullout are based on the NCHRP 22-20 project (2009)",
    "  and on past practice.\u201d",
    "  The traffic surcharge is modeled as an equivalent soil height of 2 ft, with the load factor of the soil",
    "  weight (Gamma-P-EV=1.35) for internal stability.  The equivalent static impact load is multiplied by a",
    "  load factor of 1.0.",
    "  ",
    "  Reinforcement Rupture:",
    "  The static impact force adds a horizontal force to the upper 2 layers of reinforcement.",
    "  The upper layer is designed for a rupture impact load equivalent to a static load of",
    "  2,300 lb/ft (33.5 kN/m) of wall, and the second layer for 600 lb/ft (8.8 kN/m) of wall,",
    "  both with a load factor of 1.0.",
    "  The approach ignores the spacing of the layers and the location of the barrier relative",
    "  to the facing; it is simplistic and easy to use.",
    "  ",
    "  \u201cFor geosynthetic reinforcement, the nominal strength used to resist the impact load",
    "  is not increased by eliminating the creep reduction factor (as was done for internal",
    "  seismic design in Section 7.2.1), because full-scale barrier impact tests with",
    "  geosynthetic reinforcement have not been performed.\u201d",
    "  The impact load, though taken as static, is thus considered permanent and subjects the",
    "  geosynthetic to creep; this contradicts the approach taken to seismic loading, which is",
    "  transient.",
    "  ",
    "  Reinforcement Pullout:",
    "  The pullout resistance to the impact load acts over the full length L of the",
    "  reinforcement.",
    "  The traffic surcharge of 2 ft of soil is included in the vertical stress used for",
    "  the pullout resistance.",
    "  The upper layer is designed for a pullout impact load equivalent to a static load of",
    "  1,300 lb/ft (19.0 kN/m) of wall, and the second layer for 600 lb/ft (8.8 kN/m) of wall.",
    "  Unlike the other stability checks, the live load here increases the pullout resistance,",
    "  since it increases the normal stress on the layer.",
    "  ",
    "  Resistance Factors for Tensile and Pullout Resistance:",
    "  Tensile and connection resistance factors Phi for \"Combined static/traffic barrier impact\"",
    "  (not specified in AASHTO), the same as AASHTO's factors for combined static/seismic:",
    "             Geosynthetics     1.20",
    "             Metal Mat            0.85",
    "             Metal Strip           1.00",
    "  (Phi as above for both the tensile and the connection resistance.)",
    "  ",
    "  The recommended pullout resistance factor Phi is 1.00 for metallic and geosynthetic",
    "  reinforcement, between AASHTO's static value (0.90) and its combined static/seismic",
    "  value (1.20).",
    "  ",
    "             POST and BEAM RAILINGS",
    "             ---------------------------------",
    "  FHWA-NHI-10-024 states: \u201cFlexible post and beam barriers, when used, shall be placed at a minimum ",
    "  distance of 3.0 ft (0.9 m) from the wall face, driven 5.0 ft (1.5 m) below grade, and spaced to miss",
    "  the reinforcement where possible.  If the reinforcement cannot be missed, the wall shall be designed",
    "  accounting for the presence of an obstruction.  The upper two rows of reinforcement shall be designed",
    "  for an additional horizontal load of 150 lb/ft (2.2 kN/m) of wall, 300 lb/ft (4.4 kN/m) in total.\u201d",
    "  The added pullout resistive load is assumed to be 150 lb/ft for each of the top two layers",
    "  as well, and the resistance factor Phi is assumed to be the same as for traffic barriers.",
    "  (See FHWA-NHI-10-024 for the detailing of posts near the wall face.)",
    "  ",
    "  ",
};

} // namespace

// This constructor and the eight after it only select a template; the layout, the closing button
// and any links come from there. To change a page, edit its item array and not the class.
CHelpLRFD_Aleph::CHelpLRFD_Aleph() : CNoteDialog(kAleph) {}
CHelpLRFD_Beth::CHelpLRFD_Beth() : CNoteDialog(kBeth) {}
CHelpLRFD_Gimel::CHelpLRFD_Gimel() : CNoteDialog(kGimel) {}
CHelpLRFD_Dalet::CHelpLRFD_Dalet() : CNoteDialog(kDalet) {}
CHelpOmega::CHelpOmega() : CNoteDialog(kOmega) {}
CHelpUser_KaKae::CHelpUser_KaKae() : CNoteDialog(kUserKa) {}
CLiveStripLoad::CLiveStripLoad() : CNoteDialog(kStrip) {}
CHelpNote2::CHelpNote2() : CNoteDialog(kNote2) {}
CLRFD_Deviation::CLRFD_Deviation() : CNoteDialog(kLrfdDev) {}

// Leaves both strings empty. The caller picks a message with one of the Set functions, or assigns
// the public members, before showing the dialog.
CNoteGeneric::CNoteGeneric() : CNoteDialog(kGeneric) {}

// Ties the two members to the ids declared in kGenericItems; an id changed there has to be changed
// here as well. This exchange is the only route by which the strings reach the controls.
void CNoteGeneric::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1841, m_text1);
    fw::DDX_Text(dx, 1842, m_text2);
}

void CNoteGeneric::SetKhReductionNote()
{
    m_text1 = "AASHTO 2020, 11.10.7.2 suggests that Kh in internal stability may be \u201creduced for lateral "
              "displacement of the wall during shaking. The reduced acceleration coefficient, Kh, should be consistent "
              "with the value of Kh used for external stability.\u201d ";
    // This message has one part. Clearing the second string keeps the text of SetFacingInertiaNote
    // from staying behind when the same object is used for both notes.
    m_text2.clear();
}

// Prepares the note about the inertia of the facing. It assigns both strings, so whatever an
// earlier call left in the object is replaced entirely.
void CNoteGeneric::SetFacingInertiaNote()
{
    m_text1 = "Note that in KOLV, inertia of facing is ignored in external stability calculations. This can be "
              "justified since the resistance of facing (e.g., toe resistance), a static force that opposes inertia, "
              "is also ignored.  This resistance is possibly larger than the inertia.";
    m_text2 = "However, to assess the inertial impact of facing on external stability, you may wish to extend the "
              "reinforcement by a length of Wu, and by assuming the unit weight of facing to be equal to that of the "
              "reinforced soil, you may approximately simulate and estimate the effects of inertia of facing on "
              "external stability.";
}

CMethodology::CMethodology() : CNoteDialog(kMethod) {}

// Gives access to the same rows that the dialog shows, without opening it. The span refers to a
// constant array of views on string literals, so it stays valid for the whole run and the caller
// owns nothing. Its length follows from the array, so added rows are included without a change
// here.
std::span<const std::string_view> CMethodology::Lines() { return kMethodLines; }

// Copies the rows into the list box in array order, one AddString per row. The order carries the
// meaning, because sentences run across rows; a sorting style on the list box would scramble the
// text.
void CMethodology::OnOpen()
{
    // The id must match the ListBox item in kMethodItems, since the pointer is used without a
    // test.
    fw::Control* list = GetDlgItem(2505);
    for (std::string_view line : kMethodLines) list->AddString(line);
}
