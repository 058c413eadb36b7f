// The print selection driven as the user does it: the applicability rules
// at opening and after Default, the captions, OK and Esc.

#include "report/CPrintSelect.h"

#include "support/ShownMessages.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

// Drives the print selection dialog through scripted clicks and checks both what it shows and what
// it leaves in the application state. Each test sets the shared state that theApp() returns,
// passes a script to Run, and reads m_printSection and m_printLogo once the dialog has closed.
// Checks inside a script see the open dialog, while those after Run see what OK stored or Esc left
// alone. Because that state outlives a dialog, a second Run in the same test starts from what the
// first one left.
class PrintSelect : public ::testing::Test {
protected:
    // The state is shared by the whole program, so it is reset on both sides of a test: no flag
    // leaks in from an earlier test or out to a later one.
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Opens the dialog and runs `script` in it.
    int Run(std::function<void(Driver&)> script)
    {
        // The script must be registered before DoModal, which is where the dialog opens and the
        // script gets to run.
        Session::Current()->OnDialog("IDD_PRINT_SELECT", std::move(script));
        CPrintSelect dlg(theApp());
        return dlg.DoModal();
    }

    // The barrier's five conditions all hold.
    static void BarrierCase(CQzApp& app)
    {
        app.m_designMethod = METHOD_FHWA_NHI_10_024;
        app.m_mode = MODE_ANALYSIS;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_considerTrafficImpact = 1;
        app.m_barrierKind = BARRIER_FLEXIBLE_POST;
    }
};

TEST_F(PrintSelect, WrapAroundInDesignGreysFaciaAndConnectionAlsoAfterDefault)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_facingType = FACING_WRAP_AROUND;
    app.m_globalRunDone = 1;
    Run([](Driver& d) {
        for (int id : {2427, 1461}) {
            EXPECT_FALSE(d.IsEnabled(id)) << id;
            EXPECT_EQ(d.IsChecked(id), 0) << id;
        }
        EXPECT_TRUE(d.IsEnabled(2425));
        EXPECT_EQ(d.Dialog().GetWindowText(), "Print Selection: (DESIGN)  -- AASHTO 98 / Demo 82  Procedure");
        EXPECT_EQ(d.Text(2026), "Summary: Design");
        EXPECT_EQ(d.Text(1457), "Results :  Eccentricity");
        EXPECT_FALSE(d.IsEnabled(2433)); // rule F: DESIGN
        EXPECT_FALSE(d.IsEnabled(2432)); // rule L: AASHTO 98
        // Default ticks sections again, such as 2422, but must leave the greyed boxes 2427 and
        // 1461 unticked.
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(2427), 0);
        EXPECT_EQ(d.IsChecked(1461), 0);
        EXPECT_EQ(d.IsChecked(2422), 1);
        d.Click(fw::IDOK);
    });
    // OK stores 0 for the greyed sections, while the global section keeps 1 because
    // m_globalRunDone was set.
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_CONNECTION], 0);
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_INPUT_FACIA], 0);
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_INPUT_LRFD], 0);
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_GLOBAL], 1);
}

TEST_F(PrintSelect, BarrierOnlyUnderTheNhiAnalysisOfASimpleWallWithABarrier)
{
    CQzApp& app = theApp();
    BarrierCase(app);
    // A stored 0 differs from what Default gives, so the test can tell a kept tick from a
    // defaulted one.
    app.m_printSection[PRINT_SECTION_BARRIER] = 0;
    Run([](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(2434));
        EXPECT_EQ(d.IsChecked(2434), 0); // keeps its stored tick
        EXPECT_EQ(d.Dialog().GetWindowText(), "Print Selection: (ANALYSIS)  -- NHI-10-024 Procedure");
        EXPECT_EQ(d.Text(2026), "Summary: (Analysis) Calculated Factors");
        d.Click(1013); // Default ticks it
        EXPECT_EQ(d.IsChecked(2434), 1);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_BARRIER], 1);

    // Only the method changes here. The flag is still 1 from the first OK, so the unticked box
    // shows that the rule overrides a stored tick.
    app.m_designMethod = METHOD_AASHTO_2017;
    Run([](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(2434));
        EXPECT_EQ(d.IsChecked(2434), 0);
        EXPECT_EQ(d.Dialog().GetWindowText(), "Print Selection: (ANALYSIS)  -- LRFD 2017-2020");
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(2434), 0);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_BARRIER], 0);
}

TEST_F(PrintSelect, FacingResistanceStartsUntickedAndEscapeKeepsEveryFlag)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_facingType = 1;
    app.m_facingTypeAnl = 1;
    // The flag is stored as 1, yet the box opens unticked.
    app.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 1;
    app.m_printLogo = 0;
    Run([](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(2433));
        EXPECT_EQ(d.IsChecked(2433), 0);
        EXPECT_EQ(d.IsChecked(1185), 1); // logo NO
        d.Check(2433);
        // Together with unticking 2422, this would turn the logo flag to 1 and the cover flag to 0
        // if Esc stored anything.
        d.Click(1186);
        d.Check(2422, false);
        d.PressEscape();
    });
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_FACING_RESISTANCE], 1);
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_COVER], 1);
    EXPECT_EQ(app.m_printLogo, 0);

    // OK without touching it stores 0; the logo radio pair stores 1 for YES.
    Run([](Driver& d) {
        d.Click(1186);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_FACING_RESISTANCE], 0);
    EXPECT_EQ(app.m_printLogo, 1);
}

TEST_F(PrintSelect, NoGlobalRunGreysTheGlobalSectionAndNcmaRenamesEccentricity)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    // With no global run the box is greyed, the reverse of the first test, and neither Default nor
    // OK may bring the section back.
    app.m_globalRunDone = 0;
    app.m_ncmaActive = 1;
    app.m_designMethod = METHOD_NCMA_1997;
    Run([](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(2425));
        EXPECT_EQ(d.IsChecked(2425), 0);
        EXPECT_EQ(d.Dialog().GetWindowText(), "Print Selection: (DESIGN)  -- NCMA Procedure");
        EXPECT_EQ(d.Text(1457), "Results :  Eccentricity / Overturning");
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(2425), 0);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(app.m_printSection[PRINT_SECTION_GLOBAL], 0);
}

} // namespace
