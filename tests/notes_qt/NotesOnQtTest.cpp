// Every note by its class name on the real widgets of the Qt backend (the
// offscreen platform): caption, background and a key text as the user
// sees them, every text whole in its control, and a picture of each note
// kept in test-output/notes/ for a person to look at.

#include "notes/Notes.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// Drives one test from a table in which each row pairs a maker for a note with the caption,
// background and text expected on screen. Rows() builds the table, the Make templates turn a class
// into a maker, and the test runs each maker inside a QtSession of its own. The checks sit in a
// handler that is registered before DoModal and ends the dialog itself. Notes that depend on the
// design read the application object behind theApp(), which all rows share, so a maker sets that
// state before it constructs the note.
struct Row {
    const char* className;
    std::function<std::unique_ptr<CNoteDialog>()> make;
    const char* caption;
    fw::Color background;
    const char* keyText; // a piece of some control's text; empty: none to look for
};

// Returns a maker, not a note. Rows() runs before the first QtSession of the test exists, and the
// note is built later, when its row's session is in place.
template <class T>
std::function<std::unique_ptr<CNoteDialog>()> Make()
{
    // The lambda returns a unique_ptr to the derived class, which std::function converts to the
    // unique_ptr<CNoteDialog> of its signature, so makers for different classes fit in one vector.
    return [] { return std::make_unique<T>(); };
}

// A note shown as its caller shows it: the design state its content
// follows set first, then the caller's texts and values filled in.
template <class T>
std::function<std::unique_ptr<CNoteDialog>()> Make(std::function<void(CQzApp&)> state,
                                                     std::function<void(T&)> fill = nullptr)
{
    // Captures copies, because both parameters are gone by the time the maker is called. The order
    // inside matters: state comes first, so that a constructor reading theApp() already finds the
    // row's values, and fill comes last because it needs the finished object.
    return [state, fill] {
        state(theApp());
        auto note = std::make_unique<T>();
        // A row that passes only a state leaves fill empty through the nullptr default. Calling an
        // empty std::function throws, hence the test.
        if (fill) fill(*note);
        return note;
    };
}

// The class name is used twice, as the template argument and, through #T, as the text that labels
// failures and names the picture. A renamed class therefore carries its row along, and only the
// literals need care.
#define ROW(T, caption, bg, key) Row{#T, Make<T>(), caption, bg, key}
// The variable arguments go to the second Make unchanged. This lets a row pass one or two
// callables, and it keeps commas inside a lambda body from being taken for further macro
// parameters.
#define ROW_AS_CALLED(T, caption, bg, key, ...) Row{#T, Make<T>(__VA_ARGS__), caption, bg, key}

// Make calls its state function without testing it, so a row that only fills the note still needs
// something callable in that position. An empty function there would throw when the note is made.
void NoChange(CQzApp&) {}

// Layers 3 to 7 of ten under the load.
void LoadOverLayers3To7(CQzApp& app)
{
    // Ten layers are in use, so the marked range ends before the last layer, and there are layers
    // outside the load at both ends.
    app.m_layoutLayerCount = 10;
    // Writes all indexes from 0 to 100, not just those of the ten layers, so no mark from earlier
    // state remains in that range.
    for (int k = 0; k <= 100; ++k) {
        // Zero marks a layer the load reaches and 1 a layer it misses, as the arrays say
        // NotIncluded. So k = 2 gives 1, k = 3 and k = 7 give 0, and k = 8 gives 1.
        const int mark = k >= 3 && k <= 7 ? 0 : 1;
        // The same mark goes into the arrays of all three load kinds, which lets one state
        // function serve the isolated, point and strip notes.
        app.m_levelIsolatedLoadNotIncluded[k] = mark;
        app.m_levelPointLoadNotIncluded[k] = mark;
        app.m_levelStripLoadNotIncluded[k] = mark;
    }
}

// Short names for the background column of the table below. The test compares the colour channel
// by channel with the palette of the shown window.
const fw::Color W = kNoteWhite, G = kNoteGrey, S = kNoteSalmon, B = kNoteLightBlue;

// The caption must equal the window title in full, while the key text need only occur inside one
// control. Both are compared letter for letter, so spelling, capitals and leading or doubled
// spaces are part of the expected value, and a changed wording in a note has to be changed here
// too. Numbers are expected as displayed: the row that sets m_ratio to 0.4167 looks for 0.417.
// Adding or removing a row also means changing the count the test asserts.
std::vector<Row> Rows()
{
    return {
        ROW(CShowOrNotLogo, "IMPORTANT", G, "Or:   7.5 inch x 1.5 inch    or    19 cm x 3.8 cm."),
        ROW(CShowOrNotPaint, "IMPORTANT", G, "in the image program of your desktop."),
        ROW(CShowOrNotLRFD, "IMPORTANT TIP", G, "and External Stability LRFD dialogs. "),
        ROW_AS_CALLED(CShowOrNot_2020, "IMPORTANT TIP", G, "The method you have selected is Simplified AASHTO.",
                      [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }),
        ROW_AS_CALLED(CShowOrNotApprox_Stiff, "IMPORTANT", G, "Do NOT show this window",
                      [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }),
        ROW(CCGM_TypeAorB, "Coherent Gravity Method", W, "Kr = 1.7 Ka at the top"),
        ROW(CCGM_Form, "Note regarding Coherent Gravity Method", W, "H1 = H + (tan \u03b2) 0.3 H"),
        ROW(CCGM_Form2, "Note regarding Coherent Gravity Method (continue)", W, "\u03b3P-EV = 1.35"),
        ROW(CCGM_Negative_E, "NOTE: Basic Premise of CGA", W, "L \u2212 2|e|"),
        ROW(CHelpCoherentMass, "Coherent Gravity Method", W, "AASHTO 2017-2020 allows the use of coherent Gravity Method."),
        ROW(CBackslopeInternal, "Backslope Inernal Stability", G, "1998-2020 editions of AASHTO suggest"),
        ROW(CExperim_Fig, "Figure", W, "(b) Extensible Reinforcements"),
        ROW(CEoverL_Note, "   e / L  NOTE", W, "AASHTO / FHWA  does NOT specify a maximum allowable value of e/L"),
        ROW(CFScompNote, "   Fs comp   Note", W, "The specified  Fs comp  is used only for comparison"),
        ROW(CAlpha0, "    W  A  R  N  I  N  G", G, "AASHTO  limits design/analysis to A < 0.29."),
        ROW(CAlpha_045, "    B E W A R E", G, "If  A > 0.45,  Am is taken as equal to A"),
        ROW(CHelpCoulomb, "Coulomb's Constrained Wedge (LE) to calculate Ka and Kae", W, "If needed, AASHTO suggests using Coulomb\u2019s approach"),
        ROW(CHelpIncline, "What is Angle I ?", W, "Angle I represent the inclination of an infinite slope"),
        ROW(CHelpInertia, "  Should inertia of facing be considered in Internal Stability? ", W, "M 46-03.13"),
        ROW(CHelpLiveLoad, "Live Load Suecharge", W, "Note: Use linear interpolation for intermediate wall heights."),
        ROW(CBataLessThanPhi, "   B  E  W  A  R  E", G, "For cohesionless unreinforced slope,"),
        ROW(CBackToBackNote, "  N O T E S", G, "5.  Only loads acting up to Center Line are considered in Design/Analysis."),
        ROW(CCoordinatesNote, "   Coordinate System", G, "(i.e., local coordinate system)"),
        ROW(CAAA, "R.O.R.", W, "Values of this nondimensional parameter can vary between 0.0 and 1.0."),
        ROW(CDefaultSpacing, "   B  E  W  A  R  E", G, "These values are arbitrary."),
        ROW(CHelpLengths, "Minimum required length of each layer", W, "Uniform layout is also recommended by  AASHTO / FHWA."),
        ROW(CDesignerName, "  W A R N I N G", G, "The designer's name must be specified."),
        ROW(CDisclaimer, "   DISCLAIMER", W, "The sole purpose of the KOLV software is to assist engineers"),
        ROW(CDesignBcPointLoad, "    N  O  T  E", G, "is acting above of the reinforced soil."),
        ROW(CDesignBcSurcharge, "    B E W A R E", G, "A uniform surcharge , equals to the dead + live load"),
        ROW(CDesignDsPointLoad, "    N  O  T  E", G, "above some of the reinforcement layers."),
        ROW(CDislayForces, "  N o t e", G, "Only lateral force resultants, acting on the side"),
        ROW(CDeviationEoverL, "  Deviation  from  AASHTO / FHWA", G, "KOLV provides e/L for information only."),
        ROW(CDeviationWTW, "   DEVIATION (Back to back wall)", G, "DEMO 82 defins two cases"),
        ROW(CExternalStability1, "External Stability Calculations -- Note #1", G, "and Demo 82 in calculating Pa."),
        ROW(CExternalStability, "External Stability Calculations -- Note #2", G, "Note  #2:"),
        ROW(CExternalStability3, "External Stability Calculations -- AASHTO 2017-2020", G, "52(2), 2012, 239-256"),
        ROW(CHelpBearCap_LRFD, "  F Y I", W, "NOTE: KOLV uses Meyerhof Bearing Capacity approach."),
        ROW(CFsOverallTult, "    Tult given :    Fs-overall Equations", G, "(Tult x Rc) / (RFd x RFid x RFc x Tmax)  \u2265  (Fs-overall) static"),
        ROW(CFsOverallTultA, "    Tult given :    Fs-overall Equations", G, "(Fs-overall) static  =  (Tult Rc)"),
        ROW(CFsOverallConTult, "    Tult given :    Fs-overall Equations", G, "Its default value, per DEMO 82, is 1.0."),
        ROW(CFsOverallConTultA, "    Tult given :    Fs-overall Equations", G, "The following safety factors exist at the connection"),
        ROW(CFsOverallConNewD, "Revised Demo 82 Equations - Design", G, " Where :   (CRcr) seismic = (CRcr) static x Rs"),
        ROW(CFsOverallConNewA, "Revised Demo 82 Equations - Analysis", G, "(CRcr / CRult) x (1 / Rs) x Tmd"),
        ROW(CFsEqutionsMetal, "   EQUATIONS", G, "Rc = b / Sh"),
        ROW(CFsConnectionMetal, "   EQUATIONS", G, "(TLong-term strength x CRu) / To-static"),
        ROW(CDeviationStrength, "  Deviation  from  DEMO 82", G, "Hs = 0.7 x Hd x tan \u03b2"),
        ROW(CHelpCalcCDR, "   NOTE", W, "CDR = LTDS / (Tmax + Tmd / RFc)"),
        ROW(CEfficiency, "   Efficiency", G, "Efficiency, E, is a measure of global utilization"),
        ROW(CHelpLRFD_Aleph, " 3.10.3.1   Site Class Definitions", W, "A site shall be classified as  A  through  F"),
        ROW(CHelpLRFD_Beth, "Table 3.10.3.1-1  Site Class Definitions", W, "Soil Type and Profile"),
        ROW(CHelpLRFD_Gimel, " Table 3.10.3.2-1 Values of Site Factors, Fpga at Zero-Period on Accelaration Spectrum", W, "PGA > 0.50"),
        ROW(CHelpLRFD_Dalet, "Section 11.6.5.2", W, "kho = Fpga PGA = As"),
        ROW(CHelpOmega, "What is Angle Omega ?", W, "Kae remains restricted to omega=0."),
        ROW(CHelpUser_KaKae, "Why Use this Option ?", W, "AASHTO solution assumes cohesionless, homogeneous retained soil."),
        ROW_AS_CALLED(CNoteGeneric, "NOTE", W, "inertia of facing is ignored in external stability", NoChange,
                      [](CNoteGeneric& n) { n.SetFacingInertiaNote(); }),
        ROW(CLiveStripLoad, "   Live Strip Load", G, "loads are applied immediately behind the face of the wall."),
        ROW(CMethodology, " Methodology for Traffic Barrier and Flexible Post", W, ""),
        ROW(CHelpNote2, "   NOTE", W, "AASHTO LRFD does NOT provide a load factor"),
        ROW(CLRFD_Deviation, "   LRFD Deviation", W, "suggests resistance factor for \u201csoil on soil\u201d of 0.90."),
        ROW(CHelpNhi024, " NOTE", W, "Read text below to select the distribution of Kr/Ka and F*"),
        ROW(CHelpPullout, "Pullout Calculations Exception", W, "This \"rule\" may be imposed:"),
        ROW(CNote101, "  Stiffness Method 2020 -- Note #101", G, "and 2.5% for flexible faced wall. "),
        ROW(CNoteMetalGridFstar, " NOTE", G, "F* = 20 ( t / St )      at  top of wall"),
        ROW(CNoteMetalGridRo, " NOTE", G, "Note that from equations  5  and  6  in DEMO 82"),
        ROW(CNoteMetalStripFstarRibbed, " NOTE", G, "F * = 1.2 + log Cu"),
        ROW(CNoteMetalStripFstarSmooth, " NOTE", G, "Ideally, F *  should be determined using pullout tests."),
        ROW_AS_CALLED(CNotationGeogridConn, "  N o t a t i o n", G, "ultimate tensile strength of geogrid type #1",
                      [](CQzApp& a) {
                          // The expected text speaks of geogrid type #1, so the row chooses the
                          // reinforcement kind itself and does not depend on what an earlier row
                          // left in the application object.
                          a.m_reinforcementKind = REINF_GEOGRID;
                          a.m_designMethod = METHOD_AASHTO_2017;
                      }),
        ROW_AS_CALLED(CNotationGeoConnNew, "  N o t a t i o n", G, "Tensile strength lot of geotextile",
                      [](CQzApp& a) {
                          // Writes both fields again with other values, so the geogrid and the
                          // 2017 method of the row above cannot reach this note, whose key text
                          // speaks of geotextile.
                          a.m_reinforcementKind = REINF_GEOTEXTILE;
                          a.m_designMethod = METHOD_STIFFNESS_2020;
                      }),
        ROW(CNoteFacing, "   Facing thickness", G, "Program KOLV conservatively ignores the facing effects"),
        ROW(CLRFD_RoLNote, "   CDR  NOTE", W, "CDR is not an AASHTO term."),
        ROW_AS_CALLED(CLoadNotIncludedIsolat, "   NOTE", G, "isolated load.", LoadOverLayers3To7),
        ROW_AS_CALLED(CLoadNotIncludedPoint, "   NOTE", G, "point load.", LoadOverLayers3To7),
        ROW_AS_CALLED(CLoadNotIncludedStrip, "   NOTE", G, "strip load.", LoadOverLayers3To7),
        ROW(CNoteLiveLoad, "   Live Load and Seismicity", W, "KOLV is NOT ignoring live load."),
        ROW(CHelpTmax, "   N O T E", G, "Zbottom and Ztop define the tributary area"),
        ROW(CHelp_CGM, "  Clarification to CGM (Coherent Gravity Method)", W, "T-total-f = Gamma_seis (Tmax+Tmd)"),
        ROW(CNoteExternalStability, "   N O T E S", W, "General:  Self weight of footing and bearing plates are considered negligible."),
        ROW(CNote10, "   Overhanging cliff -- Note #10", G, "\"overhanging cliff(s)\""),
        ROW(CNote20, "   Not relevant circle -- Note #20", G, "implies circles outside the slope."),
        ROW(CNote22, "   Not relevant circle -- Note #22", G, "starts and ends on the slope surface."),
        ROW(CNote25, "   Not relevant circle -- Note #25", G, "non deepseated circles"),
        ROW(CNote30, "   Non-converging Fs -- Note #30", G, "Fs did not converge after 30 iterations."),
        ROW(CNote40, "   Negative Fs -- Note #40", G, "Bishop's Fs has converged to a negative value."),
        ROW(CNote50, "   M-sub-alpha -- Note #50", G, "Vol. 93, No. SM4"),
        ROW(CNote60, "   Shallow critical circles -- Note #60", G, "CIRCLES  EMERGING  AT  FACE/TOE:"),
        ROW(CNote85, "Paradoxical situation -- Note #85", G, "the actual Fs is huge."),
        ROW(CNote95, "Unreinforced Bishop -- Note #95", G, "conventional UNREINFORCED Bishop Stability Analysis"),
        ROW(CNote96, "Reinforcement not needed -- Note #96", G, "no reinforcement is needed."),
        ROW_AS_CALLED(CWarning1, "", G, "Only AASHTO procedure can run using metallic reinforcements.", NoChange,
                      [](CWarning1& n) {
                          // The two literals join into one string with no break between them. The
                          // key text relies on this, as it runs across the join, from "Only AASHTO
                          // " into "procedure can run". The \n before it starts a new line, so the
                          // key text begins after that.
                          n.m_message = "NCMA procedure cannot run with metallic reinforcements.\nOnly AASHTO "
                                        "procedure can run using metallic reinforcements.";
                      }),
        ROW(CWarningDatabase, "Warning -- Potential Inconsistency", G, "1.  Reinforced system data was retrieved from database."),
        ROW(CWarningNoLengths, "  NOTE", G, "Before switching from  DESIGN  to  ANALYSIS,  run KOLV."),
        ROW(CNote_920, "Note ", B, "Conflict No.920"),
        ROW(CTerminate, "   Computations terminated", S, "(within the range  50Hd>L>0)."),
        ROW(CWarningTooShort, "Warning:  KOLV Limitation Exceeded", G, "less  than  11  short  layers"),
        ROW(CBrenTolk, "Experimental PSII", G, "Beware that selecting a different value than AASHTO\u2019s is based solely on your judgement. "),
        ROW(CRelevantDocuments, "Access Helpful Documents", W, "Access Helpul Documents:"),
        ROW(CWarningAnalysisEoL, "   W A R N I N G", G, "eccentricity :  e > L/2."),
        ROW(CWarningPullout, "   WARNING", G, "Some layers are too short and cannot develop resistance to pullout at the slip surface."),
        ROW(CNote_Print_Doc, "NOTE", W, "lick on Analysis Mode."),
        ROW(CWarningTmd, "   N O T E", G, "final layout  ( synergy ) than for the MINIMUM required resistive pullout length ."),
        ROW(CTmaxTmd, "  Live Load", G, "It is included, however, in the calculations of Tmax."),
        ROW(CNoteStiffness, "Stiffness Method 2020", G, "empirical distribution function, Dtmax."),
        ROW(CWarningWTW, "   Results  NOT  VALID", S, "is presented for information only."),
        ROW(CWtwSymmetryNote, "Restricted length, symmetry and eccentricity", S, "eccentricity is zero."),
        ROW(CWtwSeismicPullout, "Seismicity and Pullout", S, "their presentation has an instructive value. "),
        ROW(CWtWDesignWedge, "Overlapping of reinforcement is required", S, "either side of the double-faced wall."),
        ROW(CWtWAnalysisWedge, "Pullout requires overlapping of reinforcement", S, "its design mode and then viewing"),
        ROW(CNoteMetalStripRoRibbed, " NOTE", G, "equations 3 and 4 in DEMO 82"),
        ROW(CNoteMetalStripRoSmooth, " NOTE", G, "( tan \u03c1 / tan \u03c6 ) = 0.5"),
        ROW(CPhiGreaterThanBeta, "   B  E  W  A  R  E", G, "greater than the backslope angle,"),
        ROW(CQuestion, "   TIP", G, "To insert a data line, simply write on the blank cell."),
        ROW(CQuestion2, "  TIP", G, "Note that 11 vertical sections describe the soil profile and the phreatic table."),
        ROW(CTrapezoidalNote, "   DESIGN  NOTE", G, "eccentricity, pullout) ."),
        ROW(CWarning12, "   B  E  W  A  R  E", G, "Data  CANNOT  be changeed while results are displayed"),
        ROW(CWarning18, "   N O T E", G, "Use analysis for simple geometry"),
        ROW_AS_CALLED(CWarning19, "W A R N I N G", G, "(ef / bf = 0.417 )", NoChange,
                      [](CWarning19& n) { n.m_ratio = 0.4167; }),
        ROW_AS_CALLED(CWarning5, "  W A R N I N G", G, "Distance to center of gravity cannot be larger", NoChange,
                      [](CWarning5& n) {
                          // Here too the key text spans the join of the literals, which works
                          // because the first one ends in a space.
                          n.m_message = "There is an inconsistancy in the distances .\nDistance to center of gravity "
                                        "cannot be larger than block width.";
                      }),
        ROW_AS_CALLED(CWarning8, "  W A R N I N G", G, "PLEASE  CHECK  point #", NoChange,
                      [](CWarning8& n) { n.m_point = 7; }),
        ROW_AS_CALLED(CWarningGeneric, "", W, "Check whether, under seismic loading, local design code allows",
                      NoChange, [](CWarningGeneric& n) { n.SetLiveLoadNote(); }),
        ROW(CWhatIsDelta, "What is delta?", G, "is the inclination of resultant lateral force"),
    };
}

// The texts the user reads on the note's widgets.
std::vector<std::string> ShownTexts(QWidget& dialog)
{
    // Only labels, buttons and group boxes are read. A text held by another kind of widget is not
    // found, so a row's key text has to come from one of these three.
    std::vector<std::string> texts;
    // findChildren searches the whole tree below the dialog, so labels nested in group boxes are
    // included. isVisible holds only when the widget and its parents are shown, so the function
    // must run while the dialog is open. A widget merely covered by another still counts as
    // visible.
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisible()) texts.push_back(l->text().toStdString());
    // The abstract base class takes in push buttons, check boxes and radio buttons in one search.
    // Their text comes back as it was set, including any ampersand that marks a shortcut key.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible()) texts.push_back(b->text().toStdString());
    // A group box keeps its heading in title(), so neither of the searches above would find it.
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
        if (g->isVisible()) texts.push_back(g->title().toStdString());
    return texts;
}

// A piece must lie within a single text, as pieces spread over two controls do not match. An empty
// piece is found in the first text whatever it says, which is why the test skips empty key texts
// before calling this.
bool Holds(const std::vector<std::string>& texts, const std::string& piece)
{
    for (const std::string& t : texts)
        if (t.find(piece) != std::string::npos) return true;
    return false;
}

// Resets the application object on both sides of the test. The loop over the rows makes no such
// call in between, so a row whose text follows the design state has to set the fields it needs.
class NotesOnQt : public ::testing::Test {
protected:
    // The rows then start from the reset state, whatever an earlier test in the same process has
    // set.
    void SetUp() override { ResetAppForTesting(); }
    // Runs after a failed ASSERT as well, so the methods, kinds and load marks set by the rows do
    // not carry over to the next test.
    void TearDown() override { ResetAppForTesting(); }
};

// DoModal returns only once the dialog has ended, so the checks cannot follow it in the usual way.
// They run in the handler while the note is on screen, and the code after DoModal only confirms
// that the handler was called.
TEST_F(NotesOnQt, EveryNoteShowsWholeOnTheScreen)
{
    const std::string folder = kolv::test::OutputDir() + "/notes";
    // mkpath creates missing parent folders too and also succeeds when the folder is already
    // there. Without the folder the picture of each row would fail to save, so the test stops here
    // instead.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::vector<Row> rows = Rows();
    // Guards against a row lost from the table, which would otherwise just test less without a
    // failure. Change the number together with the rows.
    ASSERT_EQ(rows.size(), 121u);
    for (const Row& r : rows) {
        // Adds the class name to any failure reported during this turn of the loop, including
        // those raised inside the handler.
        SCOPED_TRACE(r.className);
        // Declared before the note, so it is destroyed after it and the note never outlives its
        // session.
        QtSession s;
        std::unique_ptr<CNoteDialog> note = r.make();
        // Without this flag a note that never opened would run none of the checks and its row
        // would pass.
        bool shown = false;
        // The handler is looked up by the dialog template's name, which need not be the class
        // name. It captures by reference, which holds because DoModal runs while the row's
        // variables still exist.
        s.OnDialog(std::string(note->GetTemplate().name), [&](QWidget& w, fw::Dialog& d) {
            shown = true;
            // The checks in this handler are EXPECT, not ASSERT. A failed ASSERT would return from
            // the lambda at once and skip EndDialog, leaving the modal dialog open.
            EXPECT_EQ(w.windowTitle().toStdString(), r.caption);
            // A QColor built from three channels is fully opaque, and the comparison includes
            // opacity, so a translucent background would fail as well.
            EXPECT_EQ(w.palette().color(QPalette::Window), QColor(r.background.r, r.background.g, r.background.b));
            const std::vector<std::string> texts = ShownTexts(w);
            // An empty piece occurs in every text, so looking for it would tell nothing about the
            // note.
            if (*r.keyText) {
                EXPECT_TRUE(Holds(texts, r.keyText)) << r.keyText;
            }
            // The resource-name label is hidden while names are off.
            EXPECT_FALSE(Holds(texts, std::string(d.GetTemplate().name)));
            // Each fault becomes a failure of its own and the loop goes on, so one run lists
            // everything unreadable on the note.
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            // The picture has to be taken before the dialog ends. Its file name is the class name,
            // so a new run replaces the old picture, and two rows for one class would overwrite
            // each other. save returns false if the file cannot be written.
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.className + ".png")));
            // Must stay the last step, as it closes the note that the lines above examine and lets
            // DoModal return.
            d.EndDialog(fw::IDOK);
        });
        note->DoModal();
        EXPECT_TRUE(shown);
    }
}

} // namespace
