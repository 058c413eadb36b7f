// Every note by its class name, as the scripted user sees it: resource
// name and number, caption, background, a key text, and the resource-name
// label hidden by default and shown when asked.

#include "notes/Notes.h"

#include "state/CQzApp.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

// One expected note. The tests loop over these rows: name picks the dialog to script, make builds
// the note, and the other members are what the script compares with the dialog while it is shown.
// ROW fills the members by position, so their order here and in the macro must stay the same.
// Several of them are plain strings, and a swap among those would still compile.
struct Row {
    const char* className;
    // A factory and not a finished note, so building the table creates no dialog and each test
    // gets a fresh note when its turn comes. It also keeps Row copyable, which a unique_ptr member
    // would not.
    std::function<std::unique_ptr<CNoteDialog>()> make;
    // Serves twice: as the key under which the script is registered and, in the label test, as the
    // exact text the label must show.
    const char* name;
    int resourceId;
    // Compared whole, so leading and doubled blanks count.
    const char* caption;
    fw::Color background;
    const char* keyText; // a piece of some control's text
};

// Wraps the construction of T in a callable of one common type, so that notes of different classes
// fit in one table. T has to be default-constructible and derive from CNoteDialog, because the
// unique_ptr<T> is converted to unique_ptr<CNoteDialog> on return. The note is later deleted
// through that base pointer, which requires a virtual destructor in the base.
template <class T>
std::function<std::unique_ptr<CNoteDialog>()> Make()
{
    // Captures nothing, so the factory can be copied along with its Row. Each call hands the
    // caller a new note to own.
    return [] { return std::make_unique<T>(); };
}

// A macro because #T turns the class name into text, which a template cannot do. The same token
// feeds Make<T>, so the name in a failure message cannot drift from the class that was built.
// ROW(CAlpha0, "IDD_ALPHA_ZERO", 270, ...) becomes Row{"CAlpha0", Make<CAlpha0>(),
// "IDD_ALPHA_ZERO", 270, ...}.
#define ROW(T, name, id, caption, bg, key) Row{#T, Make<T>(), name, id, caption, bg, key}

// Short names for the background column of the table. They copy the shared kNote constants, so a
// row pins down which of the four a note uses and not the colour's value: a shade changed at its
// definition changes the expectation with it.
const fw::Color W = kNoteWhite, G = kNoteGrey, S = kNoteSalmon, B = kNoteLightBlue;

// Builds the table anew on each call, so neither test can leave changes in it for the other. A new
// note needs a row here and a higher count in both tests: 121 in the first, and in the second 121
// again, with 13 raised too if the note has no label.
std::vector<Row> Rows()
{
    return {
        ROW(CShowOrNotLogo, "IDD_SHOW_OR_NOT_LOGO", 856, "IMPORTANT", G, "Or:   7.5 inch x 1.5 inch    or    19 cm x 3.8 cm."),
        ROW(CShowOrNotPaint, "IDD_SHOW_OR_NOT_PAINT", 822, "IMPORTANT", G, "in the image program of your desktop."),
        ROW(CShowOrNotLRFD, "IDD_SHOW_OR_NOT_LRFD", 1113, "IMPORTANT TIP", G, "and External Stability LRFD dialogs. "),
        ROW(CShowOrNot_2020, "IDD_SHOW_OR_NOT_2020", 1061, "IMPORTANT TIP", G, "Do NOT show this window in subsequent runs"),
        ROW(CShowOrNotApprox_Stiff, "IDD_SHOW_OR_NOT_APPROX_STIFF", 1086, "IMPORTANT", G, "Do NOT show this window"),
        ROW(CCGM_TypeAorB, "IDD_CGM_TYPE_AorB", 1091, "Coherent Gravity Method", W, "Kr = 1.7 Ka at the top"),
        ROW(CCGM_Form, "IDD_CGM_FORM", 1089, "Note regarding Coherent Gravity Method", W, "H1 = H + (tan \u03b2) 0.3 H"),
        ROW(CCGM_Form2, "IDD_CGM_FORM2", 1090, "Note regarding Coherent Gravity Method (continue)", W, "\u03b3P-EV = 1.35"),
        ROW(CCGM_Negative_E, "IDD_CGM_NEGATIVE_E", 1092, "NOTE: Basic Premise of CGA", W, "L \u2212 2|e|"),
        ROW(CHelpCoherentMass, "IDD_HELP_COHERENT_MASS", 1008, "Coherent Gravity Method", W, "AASHTO 2017-2020 allows the use of coherent Gravity Method."),
        ROW(CBackslopeInternal, "IDD_BACKSLOPE_INTERN", 1116, "Backslope Inernal Stability", G, "1998-2020 editions of AASHTO suggest"),
        ROW(CExperim_Fig, "IDD_EXPERIM_FIG", 1115, "Figure", W, "(b) Extensible Reinforcements"),
        ROW(CEoverL_Note, "IDD_EoverL_NOTE", 444, "   e / L  NOTE", W, "AASHTO / FHWA  does NOT specify a maximum allowable value of e/L"),
        ROW(CFScompNote, "IDD_FScompNOTE", 691, "   Fs comp   Note", W, "The specified  Fs comp  is used only for comparison"),
        ROW(CAlpha0, "IDD_ALPHA_ZERO", 270, "    W  A  R  N  I  N  G", G, "AASHTO  limits design/analysis to A < 0.29."),
        ROW(CAlpha_045, "IDD_ALPHA_045", 968, "    B E W A R E", G, "If  A > 0.45,  Am is taken as equal to A"),
        ROW(CHelpCoulomb, "IDD_HELP_COULOMB", 988, "Coulomb's Constrained Wedge (LE) to calculate Ka and Kae", W, "If needed, AASHTO suggests using Coulomb\u2019s approach"),
        ROW(CHelpIncline, "IDD_HELP_INCLINE", 1096, "What is Angle I ?", W, "Angle I represent the inclination of an infinite slope"),
        ROW(CHelpInertia, "IDD_HELP_INERTIA", 1123, "  Should inertia of facing be considered in Internal Stability? ", W, "M 46-03.13"),
        ROW(CHelpLiveLoad, "IDD_LIVE_LOAD_SURCHRGE", 982, "Live Load Suecharge", W, "Note: Use linear interpolation for intermediate wall heights."),
        ROW(CBataLessThanPhi, "IDD_BETA_PHI", 264, "   B  E  W  A  R  E", G, "For cohesionless unreinforced slope,"),
        ROW(CBackToBackNote, "IDD_BACKtoBACK_NOTE", 459, "  N O T E S", G, "5.  Only loads acting up to Center Line are considered in Design/Analysis."),
        ROW(CCoordinatesNote, "IDD_COORDINATES", 693, "   Coordinate System", G, "(i.e., local coordinate system)"),
        ROW(CAAA, "IDD_AAABC", 950, "R.O.R.", W, "Values of this nondimensional parameter can vary between 0.0 and 1.0."),
        ROW(CDefaultSpacing, "IDD_DEFAULT_SPACE", 198, "   B  E  W  A  R  E", G, "These values are arbitrary."),
        ROW(CHelpLengths, "IDD_HELP_LENGTHS", 949, "Minimum required length of each layer", W, "Uniform layout is also recommended by  AASHTO / FHWA."),
        ROW(CDesignerName, "IDD_WARNING7", 234, "  W A R N I N G", G, "The designer's name must be specified."),
        ROW(CDisclaimer, "IDD_DISCLAIMER", 653, "   DISCLAIMER", W, "The sole purpose of the KOLV software is to assist engineers"),
        ROW(CDesignBcPointLoad, "IDD_DESIGN_BC_POINT", 273, "    N  O  T  E", G, "is acting above of the reinforced soil."),
        ROW(CDesignBcSurcharge, "IDD_DESIGN_BC_SURCHARGE", 271, "    B E W A R E", G, "A uniform surcharge , equals to the dead + live load"),
        ROW(CDesignDsPointLoad, "IDD_DESIGN_DS_POINT", 274, "    N  O  T  E", G, "above some of the reinforcement layers."),
        ROW(CDislayForces, "IDD_DISPLY_FORCES", 272, "  N o t e", G, "Only lateral force resultants, acting on the side"),
        ROW(CDeviationEoverL, "IDD_DEVIATION_EoL", 540, "  Deviation  from  AASHTO / FHWA", G, "KOLV provides e/L for information only."),
        ROW(CDeviationWTW, "IDD_DEVIATION_WTW", 564, "   DEVIATION (Back to back wall)", G, "DEMO 82 defins two cases"),
        ROW(CExternalStability1, "IDD_EXTERNAL_STABILITY1", 777, "External Stability Calculations -- Note #1", G, "and Demo 82 in calculating Pa."),
        ROW(CExternalStability, "IDD_EXTERNAL_STABILITY", 767, "External Stability Calculations -- Note #2", G, "Note  #2:"),
        ROW(CExternalStability3, "IDD_EXTERNAL_STABILITY3", 1067, "External Stability Calculations -- AASHTO 2017-2020", G, "52(2), 2012, 239-256"),
        ROW(CHelpBearCap_LRFD, "IDD_HELP_LRFD_BC", 971, "  F Y I", W, "NOTE: KOLV uses Meyerhof Bearing Capacity approach."),
        ROW(CFsOverallTult, "IDD_FS_OVERALL_Tult", 370, "    Tult given :    Fs-overall Equations", G, "(Tult x Rc) / (RFd x RFid x RFc x Tmax)  \u2265  (Fs-overall) static"),
        ROW(CFsOverallTultA, "IDD_FS_OVERALL_Tult_A", 388, "    Tult given :    Fs-overall Equations", G, "(Fs-overall) static  =  (Tult Rc)"),
        ROW(CFsOverallConTult, "IDD_FS_OVERALL_CON_Tult", 383, "    Tult given :    Fs-overall Equations", G, "Its default value, per DEMO 82, is 1.0."),
        ROW(CFsOverallConTultA, "IDD_FS_OVERALL_CON_Tult_A", 385, "    Tult given :    Fs-overall Equations", G, "The following safety factors exist at the connection"),
        ROW(CFsOverallConNewD, "IDD_FS_OVERALL_CONN_NEW_D", 820, "Revised Demo 82 Equations - Design", G, " Where :   (CRcr) seismic = (CRcr) static x Rs"),
        ROW(CFsOverallConNewA, "IDD_FS_OVERALL_CONN_NEW_A", 819, "Revised Demo 82 Equations - Analysis", G, "(CRcr / CRult) x (1 / Rs) x Tmd"),
        ROW(CFsEqutionsMetal, "IDD_FsEQUATIONS_METAL", 494, "   EQUATIONS", G, "Rc = b / Sh"),
        ROW(CFsConnectionMetal, "IDD_FsCONNECTION_METAL", 497, "   EQUATIONS", G, "(TLong-term strength x CRu) / To-static"),
        ROW(CDeviationStrength, "IDD_DEVIATION_STRENGTH", 541, "  Deviation  from  DEMO 82", G, "Hs = 0.7 x Hd x tan \u03b2"),
        ROW(CHelpCalcCDR, "IDD_HELP_CALC_CDR_STREGTH", 1117, "   NOTE", W, "CDR = LTDS / (Tmax + Tmd / RFc)"),
        ROW(CEfficiency, "IDD_EFFICIENCY", 670, "   Efficiency", G, "Efficiency, E, is a measure of global utilization"),
        ROW(CHelpLRFD_Aleph, "IDD_HELP_LRFD_ALEPH", 1012, " 3.10.3.1   Site Class Definitions", W, "A site shall be classified as  A  through  F"),
        ROW(CHelpLRFD_Beth, "IDD_HELP_LRFD_BETH", 1013, "Table 3.10.3.1-1  Site Class Definitions", W, "Soil Type and Profile"),
        ROW(CHelpLRFD_Gimel, "IDD_HELP_LRFD_GIMEL", 1014, " Table 3.10.3.2-1 Values of Site Factors, Fpga at Zero-Period on Accelaration Spectrum", W, "PGA > 0.50"),
        ROW(CHelpLRFD_Dalet, "IDD_HELP_LRFD_DALET", 1062, "Section 11.6.5.2", W, "kho = Fpga PGA = As"),
        ROW(CHelpOmega, "IDD_HELP_OMEGA", 1106, "What is Angle Omega ?", W, "Kae remains restricted to omega=0."),
        ROW(CHelpUser_KaKae, "IDD_HELP_USER_KA", 1107, "Why Use this Option ?", W, "AASHTO solution assumes cohesionless, homogeneous retained soil."),
        ROW(CNoteGeneric, "IDD_NOTE_GENERIC", 1083, "NOTE", W, ""),
        ROW(CLiveStripLoad, "IDD_LIVE_STRIP_LOAD", 709, "   Live Strip Load", G, "loads are applied immediately behind the face of the wall."),
        ROW(CMethodology, "IDD_METHODOLOGY", 1036, " Methodology for Traffic Barrier and Flexible Post", W, ""),
        ROW(CHelpNote2, "IDD_HELP_NOTE2", 978, "   NOTE", W, "AASHTO LRFD does NOT provide a load factor"),
        ROW(CLRFD_Deviation, "IDD_LRFD_DEVIATION", 992, "   LRFD Deviation", W, "suggests resistance factor for \u201csoil on soil\u201d of 0.90."),
        ROW(CHelpNhi024, "IDD_HELP_NHI_024", 1029, " NOTE", W, "Read text below to select the distribution of Kr/Ka and F*"),
        ROW(CHelpPullout, "IDD_HELP_PULLOUT", 1049, "Pullout Calculations Exception", W, "This \"rule\" may be imposed:"),
        ROW(CNote101, "IDD_NOTE_101", 1071, "  Stiffness Method 2020 -- Note #101", G, "and 2.5% for flexible faced wall. "),
        ROW(CNoteMetalGridFstar, "IDD_NOTE_METAL_GRID_Fstar", 551, " NOTE", G, "F* = 20 ( t / St )      at  top of wall"),
        ROW(CNoteMetalGridRo, "IDD_NOTE_METAL_GRID_RO", 550, " NOTE", G, "Note that from equations  5  and  6  in DEMO 82"),
        ROW(CNoteMetalStripFstarRibbed, "IDD_NOTE_METAL_STRIP_Fstar_RIBBED", 553, " NOTE", G, "F * = 1.2 + log Cu"),
        ROW(CNoteMetalStripFstarSmooth, "IDD_NOTE_METAL_STRIP_Fstar_SMOOTH", 554, " NOTE", G, "Ideally, F *  should be determined using pullout tests."),
        ROW(CNotationGeogridConn, "IDD_NOTATION_GEOGRID_CONN", 344, "  N o t a t i o n", G, "(Allowable strength)  =  (Available strength) / Fs"),
        ROW(CNotationGeoConnNew, "IDD_NOTATION_GEO_CONN_NEW", 818, "  N o t a t i o n", G, " (note that block depth is considered.)"),
        ROW(CNoteFacing, "IDD_NOTE_FACING", 666, "   Facing thickness", G, "Program KOLV conservatively ignores the facing effects"),
        ROW(CLRFD_RoLNote, "IDD_LRFD_RoL_NOTE", 956, "   CDR  NOTE", W, "CDR is not an AASHTO term."),
        ROW(CLoadNotIncludedIsolat, "IDD_LOAD_NOT_INCLUDED_ISOLAT", 595, "   NOTE", G, "isolated load."),
        ROW(CLoadNotIncludedPoint, "IDD_LOAD_NOT_INCLUDED_POINT", 596, "   NOTE", G, "point load."),
        ROW(CLoadNotIncludedStrip, "IDD_LOAD_NOT_INCLUDED_STRIP", 594, "   NOTE", G, "strip load."),
        ROW(CNoteLiveLoad, "IDD_NOTE_LIVE_LOAD", 690, "   Live Load and Seismicity", W, "KOLV is NOT ignoring live load."),
        ROW(CHelpTmax, "IDD_HELP_TMAX", 980, "   N O T E", G, "Zbottom and Ztop define the tributary area"),
        ROW(CHelp_CGM, "IDD_HELP_CGM", 1124, "  Clarification to CGM (Coherent Gravity Method)", W, "T-total-f = Gamma_seis (Tmax+Tmd)"),
        ROW(CNoteExternalStability, "IDD_NOTE_ABUTMENT", 1058, "   N O T E S", W, "General:  Self weight of footing and bearing plates are considered negligible."),
        ROW(CNote10, "IDD_NOTE10", 630, "   Overhanging cliff -- Note #10", G, "\"overhanging cliff(s)\""),
        ROW(CNote20, "IDD_NOTE20", 631, "   Not relevant circle -- Note #20", G, "implies circles outside the slope."),
        ROW(CNote22, "IDD_NOTE22", 701, "   Not relevant circle -- Note #22", G, "starts and ends on the slope surface."),
        ROW(CNote25, "IDD_NOTE25", 702, "   Not relevant circle -- Note #25", G, "non deepseated circles"),
        ROW(CNote30, "IDD_NOTE30", 640, "   Non-converging Fs -- Note #30", G, "Fs did not converge after 30 iterations."),
        ROW(CNote40, "IDD_NOTE40", 641, "   Negative Fs -- Note #40", G, "Bishop's Fs has converged to a negative value."),
        ROW(CNote50, "IDD_NOTE50", 642, "   M-sub-alpha -- Note #50", G, "Vol. 93, No. SM4"),
        ROW(CNote60, "IDD_NOTE60", 643, "   Shallow critical circles -- Note #60", G, "CIRCLES  EMERGING  AT  FACE/TOE:"),
        ROW(CNote85, "IDD_NOTE85", 753, "Paradoxical situation -- Note #85", G, "the actual Fs is huge."),
        ROW(CNote95, "IDD_NOTE95", 754, "Unreinforced Bishop -- Note #95", G, "conventional UNREINFORCED Bishop Stability Analysis"),
        ROW(CNote96, "IDD_NOTE96", 756, "Reinforcement not needed -- Note #96", G, "no reinforcement is needed."),
        ROW(CWarning1, "IDD_WARNING1", 174, "", G, ""),
        ROW(CWarningDatabase, "IDD_WARNING_DATABASE", 858, "Warning -- Potential Inconsistency", G, "1.  Reinforced system data was retrieved from database."),
        ROW(CWarningNoLengths, "IDD_WARNING_NO_LENGTHS", 580, "  NOTE", G, "Before switching from  DESIGN  to  ANALYSIS,  run KOLV."),
        ROW(CNote_920, "IDD_NOTE_920", 1118, "Note ", B, "Conflict No.920"),
        ROW(CTerminate, "IDD_TERMINATE", 650, "   Computations terminated", S, "(within the range  50Hd>L>0)."),
        ROW(CWarningTooShort, "IDD_WARNING_TOO_SHORT", 785, "Warning:  KOLV Limitation Exceeded", G, "less  than  11  short  layers"),
        ROW(CBrenTolk, "IDD_BREN_TOLK", 1114, "Experimental PSII", G, "Beware that selecting a different value than AASHTO\u2019s is based solely on your judgement. "),
        ROW(CRelevantDocuments, "IDD_RELEVANT_DOCUMENTS", 1066, "Access Helpful Documents", W, "Access Helpul Documents:"),
        ROW(CWarningAnalysisEoL, "IDD_WARNING_ANALYSIS_EoL", 593, "   W A R N I N G", G, "eccentricity :  e > L/2."),
        ROW(CWarningPullout, "IDD_WARNING_PULLOUT", 396, "   WARNING", G, "Some layers are too short and cannot develop resistance to pullout at the slip surface."),
        ROW(CNote_Print_Doc, "IDD_NOTE_PRINT_DOC", 1122, "NOTE", W, "lick on Analysis Mode."),
        ROW(CWarningTmd, "IDD_WARNING_TMD", 371, "   N O T E", G, "final layout  ( synergy ) than for the MINIMUM required resistive pullout length ."),
        ROW(CTmaxTmd, "IDD_TMAX_TMD", 546, "  Live Load", G, "It is included, however, in the calculations of Tmax."),
        ROW(CNoteStiffness, "IDD_NOTE_STIFFNESS", 1074, "Stiffness Method 2020", G, "empirical distribution function, Dtmax."),
        ROW(CWarningWTW, "IDD_WARNING_WTW", 566, "   Results  NOT  VALID", S, "is presented for information only."),
        ROW(CWtwSymmetryNote, "IDD_WTW_SYMMETRY_NOTE", 699, "Restricted length, symmetry and eccentricity", S, "eccentricity is zero."),
        ROW(CWtwSeismicPullout, "IDD_WTW_SEISMIC_PULLOUT", 700, "Seismicity and Pullout", S, "their presentation has an instructive value. "),
        ROW(CWtWDesignWedge, "IDD_WTW_DESIGN_WEDGE", 711, "Overlapping of reinforcement is required", S, "either side of the double-faced wall."),
        ROW(CWtWAnalysisWedge, "IDD_WTW_ANALYSIS_WEDGE", 710, "Pullout requires overlapping of reinforcement", S, "its design mode and then viewing"),
        ROW(CNoteMetalStripRoRibbed, "IDD_NOTE_METAL_STRIP_RO_RIBBED", 552, " NOTE", G, "equations 3 and 4 in DEMO 82"),
        ROW(CNoteMetalStripRoSmooth, "IDD_NOTE_METAL_STRIP_RO_SMOOTH", 555, " NOTE", G, "( tan \u03c1 / tan \u03c6 ) = 0.5"),
        ROW(CPhiGreaterThanBeta, "IDD_PHI_BETA", 263, "   B  E  W  A  R  E", G, "greater than the backslope angle,"),
        ROW(CQuestion, "IDD_QUESTION", 659, "   TIP", G, "To insert a data line, simply write on the blank cell."),
        ROW(CQuestion2, "IDD_QUESTION2", 662, "  TIP", G, "Note that 11 vertical sections describe the soil profile and the phreatic table."),
        ROW(CTrapezoidalNote, "IDD_TRAPEZOIDAL_NOTE", 446, "   DESIGN  NOTE", G, "eccentricity, pullout) ."),
        ROW(CWarning12, "IDD_WARNING12", 277, "   B  E  W  A  R  E", G, "Data  CANNOT  be changeed while results are displayed"),
        ROW(CWarning18, "IDD_WARNING18", 402, "   N O T E", G, "Use analysis for simple geometry"),
        ROW(CWarning19, "IDD_WARNING19", 464, "W A R N I N G", G, "excessively high eccentricity"),
        ROW(CWarning5, "IDD_WARNING5", 206, "  W A R N I N G", G, ""),
        ROW(CWarning8, "IDD_WARNING8", 256, "  W A R N I N G", G, "PLEASE  CHECK  point #"),
        ROW(CWarningGeneric, "IDD_WARNING_GENERIC", 1111, "", W, ""),
        ROW(CWhatIsDelta, "IDD_WHAT_IS_DELTA", 727, "What is delta?", G, "is the inclination of resultant lateral force"),
    };
}

// Looks for the text inside each control's text in turn and stops at the first hit. The match is
// exact in case and blanks and stays within one control: a sentence split over two controls is not
// found as a whole. An empty text is found at the start of whatever string is searched, so it asks
// no more than that the dialog has a control.
bool AnyControlHolds(const fw::Dialog& dlg, const std::string& text)
{
    // find gives the position of the match, and 0 is a valid one, so the result is compared with
    // npos and not used as a truth value.
    for (const auto& c : dlg.Controls())
        if (c->GetWindowText().find(text) != std::string::npos) return true;
    // Also the answer for a dialog without controls, since the loop then has nothing to look at.
    return false;
}

// Both tests work on the global application object, and the second changes a setting in it. The
// fixture therefore resets that object around each test, so that the tests can run in either
// order.
class NoteCatalogue : public ::testing::Test {
protected:
    // The first test relies on the default setting that hides the label, so it cannot start from
    // whatever an earlier test left behind.
    void SetUp() override { ResetAppForTesting(); }
    // Drops the setting changed by the label test, so that it does not reach tests of other
    // fixtures in the same program.
    void TearDown() override { ResetAppForTesting(); }
};

// Registers a script under the row's resource name, builds the note and runs it modally. The
// script is called while the note is open and compares it with the row, then ends it so that
// DoModal can return. The resource name has no comparison of its own: it is proved by the script
// being found under it.
TEST_F(NoteCatalogue, EveryNoteShowsItsTemplate)
{
    // Kept in a variable because both the count and the loop need it. The script refers to a row
    // by reference, so the vector has to outlive the DoModal calls.
    const std::vector<Row> rows = Rows();
    // Catches a row dropped from or added to the table without thought. As an EXPECT and not an
    // ASSERT it lets the loop run on, so a wrong count does not hide failures in the notes
    // themselves.
    EXPECT_EQ(rows.size(), 121u);
    for (const Row& r : rows) {
        // The expectations below sit on the same lines for each row, so without the class name a
        // failure would not tell which note it belongs to. The trace ends with the iteration.
        SCOPED_TRACE(r.className);
        // Starts false again for each row. If a note opened under another name, the expectations
        // inside the script would not run and the row would pass unnoticed; this flag turns that
        // into a failure.
        bool shown = false;
        // Has to come before DoModal, which is where the script gets its turn. Capturing by
        // reference is enough because r and shown both live until DoModal has returned.
        Session::Current()->OnDialog(r.name, [&](Driver& d) {
            shown = true;
            EXPECT_EQ(d.Dialog().GetWindowText(), r.caption);
            // The number is checked apart from the name, as the two are separate entries in the
            // row and either could be wrong alone.
            EXPECT_EQ(d.Dialog().GetTemplate().resourceId, r.resourceId);
            // Compared with == inside EXPECT_TRUE, so a failure reports false and the row's class
            // name but not the two colours.
            EXPECT_TRUE(d.Dialog().GetBackgroundColor() == r.background);
            // The text is streamed into the message because EXPECT_TRUE by itself would not say
            // which words were missing.
            EXPECT_TRUE(AnyControlHolds(d.Dialog(), r.keyText)) << r.keyText;
            // Some notes have no label, and GetDlgItem then gives null. Such a note is passed over
            // here; how many there are is checked by the count in the label test.
            if (fw::Control* label = d.Dialog().GetDlgItem(kNoteLabelId)) {
                EXPECT_FALSE(label->IsWindowVisible());
            }
            d.Dialog().EndDialog(fw::IDOK); // how it closes is not the point here
        });
        // Built after its script is registered and destroyed at the end of the iteration, so no
        // two notes of the table exist at once.
        std::unique_ptr<CNoteDialog> note = r.make();
        // The return value is dropped: the script ends the note with IDOK itself, so the result
        // would say nothing about the note.
        note->DoModal();
        EXPECT_TRUE(shown);
    }
}

// Runs the same table with the setting turned over. Where a label exists it must be visible and
// hold exactly the resource name. The labels are counted as well, because the check for null alone
// would let a note that had lost its label pass.
TEST_F(NoteCatalogue, LabelShowsTheResourceNameWhenNamesAreOn)
{
    // Zero turns the names on. It is set before the first note is built, and it stays in force for
    // the whole loop.
    theApp().m_hideDialogIds = 0;
    // Has to end at 121 - 13 = 108. It also stands in for the shown flag of the first test: if the
    // script of a note with a label does not run, the sum comes out one short.
    int withLabel = 0;
    // The loop keeps the temporary vector alive until its end, so r stays valid inside the script.
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.className);
        Session::Current()->OnDialog(r.name, [&](Driver& d) {
            // Decides on the dialog as it is shown and not on a column of the table, so a note
            // that gains a label is noticed through the count.
            if (d.Dialog().GetDlgItem(kNoteLabelId)) {
                ++withLabel;
                // Visibility and text are checked separately, since a hidden label could still
                // hold the right name.
                EXPECT_TRUE(d.IsVisible(kNoteLabelId));
                EXPECT_EQ(d.Text(kNoteLabelId), r.name);
            }
            d.Dialog().EndDialog(fw::IDOK);
        });
        // The temporary pointer lives to the end of the full expression, so the note exists for
        // the whole of DoModal and is destroyed right after it.
        r.make()->DoModal();
    }
    // The disclaimer, the figure and the eleven slip-circle notes have none.
    EXPECT_EQ(withLabel, 121 - 13);
}

} // namespace
