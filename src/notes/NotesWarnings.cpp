#include "notes/NotesWarnings.h"

#include "state/CQzApp.h"
#include "framework/ui/DataExchange.h"
#include "notes/NoteFigures.h"
#include "notes/NotesProgramManager.h"

namespace {
using namespace nt;
using enum fw::ControlKind;

const NoteItem kReturn[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteItem kReturnPlain[] = {DefaultButton(fw::IDOK, "RETURN")};
const NoteFigure kEmblem[] = {{kFigure1, &notefig::Emblem}};

// --- Part: program manager and run ---
// Room for a report of a few lines (the run names layers in it).
const NoteItem kW1Items[] = {Figure(kFigure1, 28, 28), Beside(Ctl(Static, 2001, "", 300, 120))};
const NoteItem kOk[] = {DefaultButton(fw::IDOK, "&OK")};
const NoteTemplate kW1({.resourceId = 174, .name = "IDD_WARNING1", .caption = "", .items = kW1Items, .buttons = kOk,
                        .width = 350, .figures = kEmblem});

const NoteItem kDbItems[] = {
    Text("1.  Reinforced system data was retrieved from database."),
    Text("2.  While up to 5 types of reinforcement can be specified in a single wall system, only \n     one facing type "
         "is used."),
    Text("3.  The retrieved data includes connection details for all reinforcements but does not \n     include the "
         "facing information (i.e., Wu, Hu, facing unit weight, and Gu)."),
    Text("4.  Subsequently, facing information relevant to the connection data needs to be input."),
};
const NoteItem kDbButtons[] = {DefaultButton(fw::IDOK, "&CONTINUE"), Push(fw::IDCANCEL, "&RETURN")};
const NoteTemplate kDb({.resourceId = 858, .name = "IDD_WARNING_DATABASE",
                        .caption = "Warning -- Potential Inconsistency", .items = kDbItems, .buttons = kDbButtons,
                        .width = 360});

const NoteItem kNoLenItems[] = {
    Text("Before switching from  DESIGN  to  ANALYSIS,  run KOLV.  This run will generate reinforcement lengths that "
         "will be used as input in ANALYSIS.  Once in the ANALYSIS mode, you may change these lengths."),
};
const NoteTemplate kNoLen({.resourceId = 580, .name = "IDD_WARNING_NO_LENGTHS", .caption = "  NOTE",
                           .items = kNoLenItems, .buttons = kReturn});

const NoteItem k920Items[] = {
    Text("1.   AASHTO 2020 Bridge Abutment provides limited guidance regarding\n     calculations in Section 11.10.11."),
    Text("     That guidance lacks details of the seismic implementation in external stability.  KOLV+ offers options "
         "for it, which you should weigh; you must respect the geometric limits required by AASHTO (e.g., 11.10.10 and "
         "Commentary 11.10.11)."),
    Text("2.   Other complex structures are not available in KOLV+ because AASHTO LRFD (all versions) gives no "
         "details:\n"
         "     a.  previous editions of AASHTO suggested FHWA-NH-00-024;\n"
         "     b.  AASHTO 2020 suggests the limit-equilibrium framework of FHWA-HIF-17-004, implemented in Pelro+;\n"
         "     c.  a plausible approach is AASHTO ASD (1998 or 2002, available in KOLV+);\n"
         "     d.  common practice is to approximate with the Simple Geometry option on an equivalent problem: a "
         "user-specified Ka for the reduced earth pressure of back-to-back walls, user-specified lengths for a "
         "trapezoidal layout, a strip-footing surcharge for further tiers.  Consider each equivalent case carefully, "
         "with a global stability analysis to ensure a stable outcome."),
    Text("Conflict No.920"),
};
const NoteTemplate k920({.resourceId = 1118, .name = "IDD_NOTE_920", .caption = "Note ", .background = kNoteLightBlue,
                         .items = k920Items, .buttons = kReturn, .width = 380, .numberLabel = "Conflict No.920"});

const NoteItem kTermItems[] = {
    Text("For the given equivalent strength of the foundation soil,  L  that satisfies the prescribed  Fs  for bearing "
         "capacity could   NOT  be obtained (within the range  50Hd>L>0)."),
    Text("It is suggested to assess the feasibility of designing a satisfactory wall using the ANALYSIS Mode of the "
         "program."),
};
const NoteTemplate kTerm({.resourceId = 650, .name = "IDD_TERMINATE", .caption = "   Computations terminated",
                          .background = kNoteSalmon, .items = kTermItems, .buttons = kReturn});

const NoteItem kShortItems[] = {
    Text("You have reached the preset limits of KOLV.  That is, KOLV is limited to  a  maximum  of  10  consecutive  "
         "intermediate  layers.   Recall  that 'intermediate layers' are defined as short layers not exceeding the slip "
         "surface defining the active wedge.  To run KOLV, return to data and specify  less  than  11  short  layers  "
         "in  between  two  long  (primary) reinforcing layers."),
};
const NoteTemplate kShort({.resourceId = 785, .name = "IDD_WARNING_TOO_SHORT",
                           .caption = "Warning:  KOLV Limitation Exceeded", .items = kShortItems, .buttons = kReturn});

constexpr int kReproduced = 1320;
const NoteItem kBrenItems[] = {
    Text("1998 \u2013 2020 editions of AASHTO suggest that for walls with batter >10 deg, the planar slip surface in "
         "Internal Stability be calculated as shown in the figure,"),
    Push(kReproduced, "reproduced from AASHTO", 100),
    Text("The inclination \u03c8 of the planar surface comes from a trigonometric equation stemming from Coulomb's "
         "closed-form equation, and sets the available pullout resistive length.  AASHTO sets \u03b4 equal to the "
         "backslope inclination \u03b2.  Two comments:\n"
         "1.  \u03b4 is a material property of the soil-facing interface, while \u03b2 is purely geometrical.\n"
         "2.  A large \u03b4 gives a deep, likely unreasonable planar surface and longer reinforcement.  KOLV shows "
         "whether the specified reinforcement is too short (Pullout in Results draws the surface; \"Soils, Loads, Ka, "
         "Kae, Seismicity\" shows \u03c8).\n"
         "An alternative is to represent the backslope as a dead-load surcharge on a horizontal crest (\u03b2 = 0).  "
         "To explore the effect you may enter:"),
    Cell(kNoId, "\u03b4 =", 20),
    Beside(Ctl(Edit, 2787, "", 40, 12)),
    Beside(Cell(kNoId, "deg.  any magic value between zero and \u03b2", 200)),
    Text("This is more consistent with Coulomb's Ka computed in internal stability with \u03b4 = 0, though still not "
         "fully consistent because that Ka is for a horizontal crest."),
    Text("Beware that selecting a different value than AASHTO\u2019s is based solely on your judgement. "),
};
const NoteItem kBrenButtons[] = {DefaultButton(fw::IDOK, "YES,  use the NON-AASHTO value", 130),
                                 Push(fw::IDCANCEL, "Use AASHTO default value", 110)};
const NoteLink kBrenLinks[] = {{kReproduced, &ShowNote<CExperim_Fig>}};
const NoteTemplate kBren({.resourceId = 1114, .name = "IDD_BREN_TOLK", .caption = "Experimental PSII",
                          .items = kBrenItems, .buttons = kBrenButtons, .width = 360, .links = kBrenLinks});

// --- Part: result screens ---
const NoteItem kEoLItems[] = {
    Text("The specified reinforcement length implies unfeasible\n"
         "eccentricity :  e > L/2.   Hence,  q-ult  is set to zero,\n"
         "\u03c3v  is set to extremely large value,  and  Fs  of bearing capacity\n"
         "is calculated as zero.   You may view the detailed results by clicking on the 'Bearing  Capacity' button."),
    Text("     To overcome this problem, increase the length of bottom layers until satisfactory eccentricity and hence "
         "bearing capacity are obtained."),
};
const NoteTemplate kEoL({.resourceId = 593, .name = "IDD_WARNING_ANALYSIS_EoL", .caption = "   W A R N I N G",
                         .items = kEoLItems, .buttons = kReturn});

const NoteItem kPullItems[] = {
    Text("Warning:  The specified reinforcement layout is beyond AASHTO / FHWA / NCMA  guidelines."),
    Text("Some layers are too short and cannot develop resistance to pullout at the slip surface."),
    Text("KOLV treats these layers as intermediate reinforcements.  They do not contribute to internal stability at the "
         "slip surface, but may carry part of the facing load: they help connect the facing to the active wedge, not "
         "restrain the wedge.  The result is:\n"
         "1.  Load shedding at the connections: the connection load is distributed among all layers, intermediate ones "
         "included, by the tributary area of each layer at the facing, which lowers each connection load.\n"
         "2.  Tmax, the force that ties back the active wedge, is unaffected by the intermediate layers; the tributary "
         "areas for Tmax ignore them."),
    Text("NOTE:  KOLV assumes that each intermediate layer is embedded long enough inside the active wedge to develop "
         "its connection load; typically one meter is enough.  You may need to ascertain it."),
};
const NoteTemplate kPull({.resourceId = 396, .name = "IDD_WARNING_PULLOUT", .caption = "   WARNING",
                          .items = kPullItems, .buttons = kReturn, .width = 360});

const NoteItem kPrintDocItems[] = {
    Text("Saving results as text file is no longer available when running KOLV+ in Design Mode.  This option was "
         "eliminated since sometime the results may be inaccurate; critical review of results is needed."),
    Text("After running in Design Mode, return to Main Menu and lick on Analysis Mode.  The layout generated in Design "
         "Mode will be transferred to Analysis Mode."),
    Text("Rerun the Problem and when in results, you can save the generated information as a text file.  The saved "
         "results then are explicit (i.e., actual safety factors in ASD or CDR in LRFD)."),
};
const NoteTemplate kPrintDoc({.resourceId = 1122, .name = "IDD_NOTE_PRINT_DOC", .caption = "NOTE",
                              .background = kNoteWhite, .items = kPrintDocItems, .buttons = kReturn});

const NoteItem kTmdItems[] = {
    Text("Tmd is calculated from the AVAILABLE resistive length to prevent pullout .  Consequently,  in DESIGN,  both "
         "Tmd and the pullout lengths are determined using an iterative procedure.  Hence, Tmd  may have different "
         "values for the "
         "final layout  ( synergy ) than for the MINIMUM required resistive pullout length ."),
    TextId(2001, "", fw::st::Border),
};
const NoteTemplate kTmd({.resourceId = 371, .name = "IDD_WARNING_TMD", .caption = "   N O T E", .items = kTmdItems,
                         .buttons = kReturn});

const NoteItem kTmaxTmdItems[] = {
    Text("Live load is not included in calculating the overburden pressure used to assess pullout resistance.  It is "
         "included, however, in the calculations of Tmax."),
};
const NoteTemplate kTmaxTmd({.resourceId = 546, .name = "IDD_TMAX_TMD", .caption = "  Live Load",
                             .items = kTmaxTmdItems, .buttons = kReturn});

const NoteItem kStiffItems[] = {
    // The first two items beside the figure at the top right.
    Ctl(Static, kNoId,
        "1.  The basis for calculating Tmax in SS is empirical distribution function, Dtmax.\n\n"
        "2.  Tmax for each layer is equal to Sv times X where X is related to Dtmax, other empirical adjustment, and "
        "horizontal stresses due to surcharge.",
        196, 64),
    Beside(Figure(kFigure1, 64, 126)),
    Text("3.  Indirectly, this is equivalent in format to Simplified AASHTO in a sense that Tmax = Sv \u03a3\u03c3h "
         "where \u03c3h is the representative horizontal stress over Sv.  Thus X = \u03a3\u03c3h"),
    Text("4.  KOLV allows you to realize the equivalent value of \u03a3\u03c3h at the top (Ztop) and bottom (Zbottom) "
         "of each tributary area Sv=(Zbottom-Ztop).  These two values are used to calculate the corresponding Tmax "
         "considering the trapezoidal area defined by these two stresses."),
    Text("5.  You can see this stress distribution by clicking on the numeral on the left of the table and then click "
         "on the button on top of the dialog that appears."),
};
const NoteFigure kTributary[] = {{kFigure1, &notefig::TributaryArea}};
const NoteTemplate kStiff({.resourceId = 1074, .name = "IDD_NOTE_STIFFNESS", .caption = "Stiffness Method 2020",
                           .items = kStiffItems, .buttons = kReturnPlain, .width = 340, .figures = kTributary});

// --- Part: back-to-back walls ---
const NoteItem kWtwItems[] = {
    Text("The required total length of reinforcement is in excess of the specified distance in between the two walls. "
         "  Therefore, the design outcome by  KOLV  is  NOT  VALID.   The \"design\" output is presented for "
         "information only."),
};
const NoteTemplate kWtw({.resourceId = 566, .name = "IDD_WARNING_WTW", .caption = "   Results  NOT  VALID",
                         .background = kNoteSalmon, .items = kWtwItems, .buttons = kReturn});

const NoteItem kSymItems[] = {
    Text("Length of reinforcement, L, is restricted to WtW/2 (i.e., at L=WtW/2, the entire soil mass is reinforced).  "
         "The following is noted:"),
    Text("1.  If the run using Design Mode indicates the required length is in excess of WtW/2\n(see Intermediate "
         "Results), the final (synergy) length is arbitrarily set to L=WtW/2."),
    Text("2.  Due to symmetry and since L=WtW/2, equilibrium implies that under static conditions, eccentricity is "
         "zero."),
    Text("3.  Under seismic (pseudo-static) loading, eccentricity is calculated for the mass between the face and "
         "centerline, ignoring the potential lateral loads exerted by the other reinforced soil half."),
};
const NoteTemplate kSym({.resourceId = 699, .name = "IDD_WTW_SYMMETRY_NOTE",
                         .caption = "Restricted length, symmetry and eccentricity", .background = kNoteSalmon,
                         .items = kSymItems, .buttons = kReturn, .width = 340});

const NoteItem kSeisItems[] = {
    Text("Seismicity requires lengths that resist pullout in excess of WtW/2.  Though such lengths violate the "
         "restricted value of L ,  their presentation has an instructive value. "),
};
const NoteTemplate kSeis({.resourceId = 700, .name = "IDD_WTW_SEISMIC_PULLOUT", .caption = "Seismicity and Pullout",
                          .background = kNoteSalmon, .items = kSeisItems, .buttons = kReturn});

const NoteItem kDesignWedgeItems[] = {
    Text("The active wedge is wider than WtW/2 (i.e., wider than max(L) that is considered in analysis in KOLV).  "
         "Consequently, some layers are too short for developing their required pullout resistance.  The user can "
         "assess that length by viewing the Intermediate Results (Pullout).  The intermediate results indicate the "
         "resistance length regardless of reinforcement location.  The user can then estimate the overlapping length "
         "needed for some layers so that pullout can safely develop for either side of the double-faced wall."),
};
const NoteTemplate kDesignWedge({.resourceId = 711, .name = "IDD_WTW_DESIGN_WEDGE",
                                 .caption = "Overlapping of reinforcement is required", .background = kNoteSalmon,
                                 .items = kDesignWedgeItems, .buttons = kReturn, .width = 340});

const NoteItem kAnalysisWedgeItems[] = {
    Text("The active wedge is wider than WtW/2 (i.e., wider than max(L) that is considered in analysis in KOLV).  "
         "Consequently, some layers are too short for developing their required pullout resistance.  The user can "
         "assess that length by running KOLV in "
         "its design mode and then viewing the Intermediate Results (Pullout).  The intermediate results indicate the "
         "resistance length regardless of reinforcement location.  The user can then estimate the overlapping length "
         "needed for some"
         " layers so that pullout can safely develop for either side of the double-faced wall."),
};
const NoteTemplate kAnalysisWedge({.resourceId = 710, .name = "IDD_WTW_ANALYSIS_WEDGE",
                                   .caption = "Pullout requires overlapping of reinforcement",
                                   .background = kNoteSalmon, .items = kAnalysisWedgeItems, .buttons = kReturn,
                                   .width = 340});

} // namespace

CWarning1::CWarning1() : CNoteDialog(kW1) {}
void CWarning1::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2001, m_message); }

CWarningDatabase::CWarningDatabase() : CNoteDialog(kDb) {}

void CWarningDatabase::OnOK()
{
    m_result = 0;
    EndDialog(fw::IDOK);
}

void CWarningDatabase::OnCancel()
{
    m_result = 1;
    EndDialog(fw::IDCANCEL);
}

CWarningNoLengths::CWarningNoLengths() : CNoteDialog(kNoLen) {}
CNote_920::CNote_920() : CNoteDialog(k920) {}
CTerminate::CTerminate() : CNoteDialog(kTerm) {}
CWarningTooShort::CWarningTooShort() : CNoteDialog(kShort) {}

CBrenTolk::CBrenTolk() : CNoteDialog(kBren), m_angle(theApp().m_backslope) {}

void CBrenTolk::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2787, m_angle); }

void CBrenTolk::OnOK()
{
    if (!UpdateData(true)) return;
    theApp().m_slipAngleNonAashto = 1;
    theApp().m_slipAngleValue = m_angle;
    EndDialog(fw::IDOK);
}

void CBrenTolk::OnCancel()
{
    theApp().m_slipAngleNonAashto = 0;
    EndDialog(fw::IDCANCEL);
}

CWarningAnalysisEoL::CWarningAnalysisEoL() : CNoteDialog(kEoL) {}
CWarningPullout::CWarningPullout() : CNoteDialog(kPull) {}
CNote_Print_Doc::CNote_Print_Doc() : CNoteDialog(kPrintDoc) {}
CTmaxTmd::CTmaxTmd() : CNoteDialog(kTmaxTmd) {}
CNoteStiffness::CNoteStiffness() : CNoteDialog(kStiff) {}

CWarningTmd::CWarningTmd() : CNoteDialog(kTmd) {}
void CWarningTmd::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2001, m_text); }

void CWarningTmd::OnOpen()
{
    m_text = m_kind == 2 ? "This screen represents Tmd  based on final reinforcement layout."
                         : "This screen represents Tmd based on minimum resistive pullout length.";
}

CWarningWTW::CWarningWTW() : CNoteDialog(kWtw) {}
CWtwSymmetryNote::CWtwSymmetryNote() : CNoteDialog(kSym) {}
CWtwSeismicPullout::CWtwSeismicPullout() : CNoteDialog(kSeis) {}
CWtWDesignWedge::CWtWDesignWedge() : CNoteDialog(kDesignWedge) {}
CWtWAnalysisWedge::CWtWAnalysisWedge() : CNoteDialog(kAnalysisWedge) {}
