// The internal stability screens opened as their openers open them, driven
// as a user would: headers, units, cells and STATUS through the view
// switches in SI and Imperial, the buttons each opening shows, the layer
// detail opened once per click after the paint, EXCEL and PRINT_TABLE.

#include "results/internal/CInternalStabilMetal.h"
#include "results/internal/CInternalStabilMetalA.h"
#include "framework/gfx/RecordingDC.h"
#include "results/internal/CInternalStability.h"
#include "results/internal/CInternalStabilityA.h"
#include "results/internal/CInternalStabilityATable.h"
#include "results/internal/CInternalStabilityTable.h"
#include "results/tables/ResultTableGrid.h"
#include "results/internal/InternalScreens.h"

#include "framework/core/RecordingLauncher.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "results/tables/TableTestSupport.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "support/WorkbookCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using fw::headless::Driver;

// A geogrid wall of three layers, DESIGN run under AASHTO 2002 with
// seismicity: layer 1 meets its minimum exactly, layer 2 passes, layer 3
// fails; the seismic values differ by opening.
void GeogridDesign(CQzApp& a)
{
    // GeogridAnalysis and MetalAnalysis both start from these values and then overwrite some of
    // them, and StiffnessWall builds on GeogridAnalysis. A number changed here therefore also
    // moves the expected cells of the ANALYSIS, stiffness and metal tests further down.
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_ncmaActive = 0;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_seismicNotApplicable = 0;
    a.m_seismicFsOverallPercent = 75.0;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 6.0;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_layoutLayerCount = 3;
    // All five type slots get the same minimum, so the prescribed value stays 1.5 whichever type a
    // layer is given. Rc by type is not set here and comes from the state as the test finds it.
    for (int t = 0; t < 5; ++t) a.m_geosynFs[t] = 1.5;
    const double ratios[] = {1.5, 2.0, 1.2};
    for (int i = 0; i < 3; ++i) {
        // Elevations 0.5, 2.5 and 4.5 m lie in tributary bands that start at 0, 2 and 4 m, so each
        // layer has 2 m of wall.
        a.m_layoutElevation[i] = 0.5 + 2.0 * i;
        a.m_tributaryZ[i] = 2.0 * i;
        a.m_geoLayerType[i] = 1;
        a.m_layerLtds[i] = 30.0;
        a.m_tmaxDesign[i] = 10.0 + i;
        a.m_intRatioStatic[i] = ratios[i];
        // Two sets of seismic values. These three arrays are what the navigator's opening (1)
        // shows: Tmax 12, Tmd 2, ratio 1.125. The three after them belong to the layout's opening
        // (2): 13, 3 and 1.0. They differ on purpose of the checks: a screen that reads the wrong
        // set shows wrong cells, and its STATUS changes from 1 to 0.
        a.m_seisIntValueA[i] = 12.0;
        a.m_tmdAnalysis[i] = 2.0;
        a.m_strengthCdrSeismicAnalysis[i] = 1.125; // equals 1.5 x 75 %
        a.m_tmaxDesignSeis[i] = 13.0;
        a.m_tmdDesign[i] = 3.0;
        a.m_strengthCdrSeismicDesign[i] = 1.0;
    }
    // There is one boundary more than there are layers, because layer i reaches from entry i to
    // entry i + 1. The third layer ends here, at the top of the 6 m wall.
    a.m_tributaryZ[3] = 6.0;
}

// Fixture that fills the application state, registers the screens and scripts one modal opening at
// a time. Open queues a handler, opens the class by name and hands the test the dialog, its grid
// and the driver. Layer details land in `details`, so a test opens a screen first and looks at
// what was recorded after Open returns.
class InternalScreens : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    // Holds a copy of the arguments of each detail opened, in click order. Tests that index it
    // first check its size with ASSERT_EQ, since reading past the end would be undefined
    // behaviour.
    std::vector<fw::DialogArgs> details;
    void SetUp() override
    {
        RegisterInternalScreens();
        // The layer detail belongs to another screen family: a stand-in records what it is given.
        fw::RegisterDialog("CM100GridIS", [this](fw::DialogArgs& args) {
            details.push_back(args);
            return fw::IDOK;
        });
        GeogridDesign(app);
    }
    void TearDown() override { fw::RegisterDialog("CM100GridIS", {}); }

    // Opens a screen by class name with the opener's value and runs `act`.
    void Open(const char* className, const char* resourceName, int openedFrom,
              const std::function<void(fw::Dialog&, const fw::Grid&, Driver&)>& act)
    {
        // The handler has to be queued before fw::OpenDialog, because the whole script runs inside
        // that call. For the same reason capturing `act` by reference is enough: it outlives the
        // dialog.
        S().OnDialog(resourceName, [&](Driver& d) {
            fw::Dialog& dlg = d.Dialog();
            // The grid is control 2365 on the screens opened through here. Scripts keep this one
            // reference across view switches, which works because the screen refills the same grid
            // instead of replacing it.
            const fw::Grid& g = *dlg.GetDlgItem(2365)->GetGrid();
            act(dlg, g, d);
            // A script may already have closed the dialog itself. Otherwise OK is clicked here, so
            // that the modal call returns and the test can go on.
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        // Zero leaves the argument out altogether, as for the ANALYSIS screens, which are opened
        // without it. The DESIGN screens get 1 for the navigator and 2 for the design layout.
        if (openedFrom != 0) args.Set("m_openedFrom", openedFrom);
        fw::OpenDialog(className, args);
    }
};

// The control must exist, since the pointer is used unchecked. For a control that a screen lacks,
// compare GetDlgItem with nullptr, as the stiffness test does for 2790.
bool Shown(fw::Dialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }

// Goes from static to seismic and back, so that the return to the static view is shown to restore
// both the numbers and the note. Button 1529 selects the seismic view and 1528 the static one.
TEST_F(InternalScreens, DesignGeosyntheticFromTheNavigatorStaticAndSeismic)
{
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Internal Stability -- Design -- AASHTO 2002 (ASD)");
        // Cells are addressed column first, then row. Header rows count up from -1000, with the
        // units in row -996 on this screen, and layers start at row 1.
        EXPECT_EQ(g.CellText(0, -1000), "LAYER #");
        EXPECT_EQ(g.CellText(1, -1000), "Geogrid");
        EXPECT_EQ(g.CellText(6, -1000), "Calculated Values");
        EXPECT_EQ(g.CellText(6, -999), "T max\n(LL included)");
        EXPECT_EQ(g.CellText(8, -999), "Prescribed Minimum Fs-overall");
        EXPECT_EQ(g.CellText(1, -996), "[m]");
        EXPECT_EQ(g.CellText(5, -996), "[kN/m]");
        // The last two numbers are columns and rows covered. "LAYER #" takes one column over five
        // header rows, -1000 to -996, and "Calculated Values" covers the five columns 6 to 10 in a
        // single row.
        EXPECT_TRUE(HasSpan(g, 0, -1000, 1, 5));
        EXPECT_TRUE(HasSpan(g, 6, -1000, 5, 1));
        EXPECT_TRUE(HasSpan(g, 8, -999, 1, 4));
        EXPECT_EQ(g.MaxRows(), 3);
        // The arguments after the grid are the row, then the first and last column. Layer 1 has an
        // actual ratio of 1.500 against a prescribed 1.500, and equality passes, so STATUS in
        // column 10 is "1".
        EXPECT_EQ(RowTexts(g, 1, 1, 10),
                  (Row{"0.50", "0.00", "2.00", "1.00", "30.00", "10.00", "0.00", "1.500", "1.500", "1"}));
        // Layer 3 falls short, 1.2 against 1.5, so its STATUS is "0".
        EXPECT_EQ(RowTexts(g, 3, 8, 10), (Row{"1.500", "1.200", "0"}));
        // STATUS is a check box cell, yet its text can be read as "1" or "0", which is how the row
        // comparisons see it.
        EXPECT_EQ(g.StyleAt(10, 1).type, fw::CellType::CheckBox);
        EXPECT_EQ(dlg.GetDlgItem(1578)->GetWindowText(), "( Fs-overall ) seismic = 0.75 x ( Fs-overall ) static");
        // From the navigator: EXCEL and PRINT_TABLE, no large table, no ideal values.
        EXPECT_TRUE(Shown(dlg, 2383));
        EXPECT_TRUE(Shown(dlg, 2384));
        EXPECT_FALSE(Shown(dlg, 1843));
        EXPECT_FALSE(Shown(dlg, 2038));
        EXPECT_FALSE(Shown(dlg, 2039));
        EXPECT_TRUE(Shown(dlg, 1790));
        EXPECT_FALSE(Shown(dlg, 2391));

        d.Click(1529);
        EXPECT_EQ(dlg.GetDlgItem(1519)->GetWindowText(), "Click on numeral buttons to view Tmax and Tmd");
        // Seismic prescribed 1.5 x 75 % = 1.125, met exactly by the minimum-length ratio.
        EXPECT_EQ(RowTexts(g, 1, 5, 10), (Row{"30.00", "12.00", "2.00", "1.125", "1.125", "1"}));
        // Control 2790 belongs to the seismic view under method 5, so it stays hidden here even
        // after the switch to seismic.
        EXPECT_FALSE(Shown(dlg, 2790));
        d.Click(1528);
        EXPECT_EQ(RowTexts(g, 1, 5, 10), (Row{"30.00", "10.00", "0.00", "1.500", "1.500", "1"}));
        // The static text ends in a blank, and the comparison is exact, so trimming the label
        // would break it.
        EXPECT_EQ(dlg.GetDlgItem(1519)->GetWindowText(), "Click on numeral buttons to view Tmax ");
    });
}

// Two openings from the design layout: first an allowable-stress method in Imperial units, then
// method 5 in SI, where headings, buttons and the choice of ratio change.
TEST_F(InternalScreens, DesignGeosyntheticFromTheLayoutImperialAndCdr)
{
    app.m_unitSystem = 1;
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 2, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(g.CellText(1, -996), "[ft]");
        EXPECT_EQ(g.CellText(6, -996), "[lb/ft]");
        // 0.5 m = 1.64 ft; 30 kN/m = 2055.57 lb/ft; ratios unchanged.
        EXPECT_EQ(RowTexts(g, 1, 1, 9),
                  (Row{"1.64", "0.00", "6.56", "1.00", "2055.57", "685.19", "0.00", "1.500", "1.500"}));
        EXPECT_FALSE(Shown(dlg, 2383));
        EXPECT_TRUE(Shown(dlg, 1843));
        EXPECT_TRUE(Shown(dlg, 2038));
        d.Click(1529);
        // The final layout's values: 13 kN/m = 890.75 lb/ft, 3 kN/m = 205.56 lb/ft.
        EXPECT_EQ(RowTexts(g, 1, 6, 10), (Row{"890.75", "205.56", "1.125", "1.000", "0"}));
    });
    // Back to SI before the second opening; the state object is shared by both, and GeogridDesign
    // does not set the unit system.
    app.m_unitSystem = 0;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_facingInertiaInternal = 1;
    // Just layer 1 gets a factored ratio, so row 1 is the one to look at. Its 1.300 differs from
    // the static ratio of 1.5, which shows which of the two arrays the cell was read from.
    app.m_intRatioFactored[0] = 1.3;
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 2, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(g.CellText(5, -999), "Factored LTDS Adjusted for Rc");
        EXPECT_EQ(g.CellText(6, -999), "Factored Tmax\n(LL included)");
        EXPECT_EQ(g.CellText(7, -999), "Factored Tmd, Includes Face Inertia");
        EXPECT_EQ(g.CellText(8, -999), "Prescribed Minimum CDR");
        EXPECT_EQ(g.CellText(9, 1), "1.300"); // the factored ratio under method 5
        // LARGE_TABLE and the ideal values are hidden under method 5, though the same opening
        // showed them under AASHTO 2002 above.
        EXPECT_FALSE(Shown(dlg, 1843));
        EXPECT_FALSE(Shown(dlg, 2038));
        EXPECT_TRUE(Shown(dlg, 2391));
        EXPECT_TRUE(Shown(dlg, 1681));
        EXPECT_FALSE(Shown(dlg, 1790));
        EXPECT_FALSE(Shown(dlg, 2790));
        d.Click(1529);
        EXPECT_TRUE(Shown(dlg, 2790));
        // The prescribed value stays 1.000 although the state still asks for 75 %. The reduction
        // applies to the allowable-stress methods, where 1.5 would become 1.125.
        EXPECT_EQ(g.CellText(8, 1), "1.000"); // CDR: 100 %
        d.Click(1528);
        EXPECT_FALSE(Shown(dlg, 2790));
    });
}

TEST_F(InternalScreens, StaticOnlyDisablesTheViewsAndTheNote)
{
    // With seismic not applicable there is one view left, so both view buttons and control 1792
    // are disabled and the 75 % note is blank.
    app.m_seismicNotApplicable = 1;
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog& dlg, const fw::Grid&, Driver&) {
        EXPECT_FALSE(dlg.GetDlgItem(1528)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(1529)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(1792)->IsWindowEnabled());
        EXPECT_EQ(dlg.GetDlgItem(1578)->GetWindowText(), "");
    });
}

// A layer number opens its detail once, after the paint, with the members
// of the detail screen; header rows and other columns open nothing.
TEST_F(InternalScreens, LayerNumberOpensTheDetailOncePerClick)
{
    // Five clicks on the grid, of which two may open a detail. The header rows and column 3 are
    // tried first; then layer 2 is clicked once in the seismic view and once in the static view.
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.ClickCell(2365, 0, -1000);
        d.ClickCell(2365, 0, -999);
        d.ClickCell(2365, 3, 2);
        d.Click(1529);
        d.ClickCell(2365, 0, 2);
        d.Click(1528); // repaints: no second detail
        d.ClickCell(2365, 0, 2);
    });
    // ASSERT rather than EXPECT, because the lines below index both entries.
    ASSERT_EQ(details.size(), 2u);
    const fw::DialogArgs& s = details[0];
    // The layer index passed on counts from 0 while the text shown counts from 1, so grid row 2
    // gives index 1 and text "2".
    EXPECT_EQ(s.Int("m_layer"), 1);
    EXPECT_EQ(s.Int("m_layerCount"), 3);
    EXPECT_DOUBLE_EQ(s.Value("m_tmax"), 14.0); // 12 + 2: seismic Tmax with Tmd
    EXPECT_EQ(s.Text("m_layerText"), "2");
    EXPECT_EQ(s.Text("m_minimumText"), "1.125");
    EXPECT_EQ(s.Text("m_actualText"), "1.125");
    EXPECT_DOUBLE_EQ(s.Value("m_viewWallHeight"), 6.0);
    // In the static view the detail gets the static Tmax of layer 2, 10 + 1 = 11, with no Tmd
    // added.
    EXPECT_DOUBLE_EQ(details[1].Value("m_tmax"), 11.0);
    EXPECT_EQ(details[1].Text("m_minimumText"), "1.500");
}

// The extended table: the final layout's values, the detail at once.
TEST_F(InternalScreens, DesignTableOpensFromLargeTableWithItsValues)
{
    // A CDR method, so the minimum is 1.000 and the seismic strength is rescaled by 1.2 / 0.9. The
    // strength of 90 is chosen to give a round 120.00.
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_layerLtds[0] = 90.0;
    // The table's handler is queued before the parent screen opens, because the table comes up
    // from inside the parent's script when 1843 is clicked.
    S().OnDialog("IDD_INTERNAL_STABILITY_TABLE", [&](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(d.Dialog().GetWindowText(), "  Internal stability  --  extended table");
        EXPECT_EQ(g.CellText(5, -999), "T available");
        EXPECT_EQ(g.CellText(9, -999), "Actual Calculated CDR");
        EXPECT_EQ(RowTexts(g, 1, 5, 10), (Row{"90.00", "10.00", "0.00", "1.000", "1.500", "1"}));
        d.Click(1529);
        // 90 x 1.2 / 0.9 = 120.
        EXPECT_EQ(RowTexts(g, 1, 5, 10), (Row{"120.00", "13.00", "3.00", "1.000", "1.000", "1"}));
        // Row 3 is the last layer and the one click that may open a detail. The two clicks after
        // it aim outside the layer rows and must leave the count at one.
        d.ClickCell(2365, 0, 3);
        d.ClickCell(2365, 0, 4); // beyond the last layer
        d.ClickCell(2365, 0, -999);
        d.Click(fw::IDOK);
    });
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 2, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.Click(1843);
    });
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].Int("m_layer"), 2);
    // The final layout's seismic values, 13 + 3, and not the 12 + 2 that the navigator's opening
    // would give.
    EXPECT_DOUBLE_EQ(details[0].Value("m_tmax"), 16.0);
    EXPECT_EQ(details[0].Text("m_actualText"), "1.000");
}

// A geogrid ANALYSIS run under each method family and NCMA.
void GeogridAnalysis(CQzApp& a, int method)
{
    // Has to come first: it sets DESIGN mode, another method and its own seismic ratios, all of
    // which are overwritten below. What is not overwritten stays in use, such as the strength of
    // 30, the Tmd of 2 and the static ratios.
    GeogridDesign(a);
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = method;
    for (int t = 0; t < 5; ++t) a.m_geosynRcAnl[t] = 0.8;
    for (int i = 0; i < 3; ++i) {
        a.m_geoLayerTypeAnl[i] = 1;
        // The four possible sources of Tmax hold different numbers, 9, 11, 8 and 7, so the value
        // in the cell tells which array a method took it from.
        a.m_tmaxAnalysis[i] = 9.0;
        a.m_seisIntValueB[i] = 11.0;
        a.m_tmaxUnfactoredPass[i] = 8.0;
        a.m_intTmaxNominal[i] = 7.0;
        a.m_intRatioFactored[i] = 1.4;
        a.m_strengthCdrSeismicAnalysis[i] = 1.6;
    }
    a.m_lfEqInternal = 1.0;
    // Layer 3 is marked too short. Its ratio then shows "0.000" and its detail gets "N/A",
    // whatever ratio is stored for it.
    a.m_layerTooShort[2] = 1;
}

TEST_F(InternalScreens, AnalysisScreenUnderMethodsZeroThreeFiveAndNcma)
{
    // One opening per method. The rows hold columns 5 to 8, that is strength, Tmax, Tmd and ratio,
    // for each view. The three flags at the end say whether controls 1790, 2391 and 2038 are
    // shown.
    struct Case {
        int method, ncma;
        const char* caption;
        Row staticRow, seismicRow;
        bool equation, cdrNote, idealUlt;
    };
    // The seismic strength follows the method: 30 stays 30 under AASHTO 98 and NCMA, becomes 30 x
    // 1.2 / 0.9 = 40 under AASHTO 2007, and under method 5 is first reduced by Rc to 24 and then
    // rescaled to 32.
    const Case cases[] = {
        {METHOD_AASHTO_98, 0, "  Internal Stability -- Analysis -- AASHTO 98 / Demo 82  (ASD)",
         {"30.00", "9.00", "0.00", "1.500"}, {"30.00", "11.00", "2.00", "1.600"}, true, false, true},
        {METHOD_AASHTO_2007, 0, "  Internal Stability -- Analysis -- AASHTO 2007-2010 (LRFD)",
         {"30.00", "9.00", "0.00", "1.500"}, {"40.00", "11.00", "2.00", "1.600"}, false, true, true},
        // Method 5: strength x Rc 0.8, factored ratio, unfactored Tmax x EQ.
        {METHOD_AASHTO_2017, 0, "  Internal Stability -- Analysis -- AASHTO 2017-2020",
         {"24.00", "9.00", "0.00", "1.400"}, {"32.00", "8.00", "2.00", "1.600"}, false, true, false},
        // NCMA: the dynamic increment and its own ratio.
        {METHOD_NCMA_1997, 1, "  Internal Stability -- Analysis -- NCMA Procedure",
         {"30.00", "9.00", "0.00", "1.500"}, {"30.00", "11.00", "4.00", "1.900"}, false, false, true},
    };
    for (const Case& c : cases) {
        GeogridAnalysis(app, c.method);
        // Set after GeogridAnalysis, which clears this flag by way of GeogridDesign. In the other
        // order the NCMA case would run with the flag off.
        app.m_ncmaActive = c.ncma;
        for (int i = 0; i < 3; ++i) {
            app.m_seisDynIncrement[i] = 4.0;
            app.m_seisStrengthRatio[i] = 1.9;
        }
        Open("CInternalStabilityA", "IDD_INTERNAL_STABILITY_A", 0, [&](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
            // Names the running case in a failure message, as the checks below are shared by all
            // four.
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(dlg.GetWindowText(), c.caption);
            EXPECT_EQ(RowTexts(g, 1, 5, 8), c.staticRow);
            EXPECT_EQ(g.CellText(4, 1), "0.80");
            EXPECT_EQ(g.CellText(8, 3), "0.000"); // too short
            EXPECT_EQ(Shown(dlg, 1790), c.equation);
            EXPECT_EQ(Shown(dlg, 2391), c.cdrNote);
            EXPECT_EQ(Shown(dlg, 2038), c.idealUlt);
            EXPECT_FALSE(Shown(dlg, 2039));
            d.Click(1529);
            EXPECT_EQ(RowTexts(g, 1, 5, 8), c.seismicRow);
            EXPECT_EQ(Shown(dlg, 2790), c.method == METHOD_AASHTO_2017);
        });
    }
    // Method 5's Tmd header by who writes it.
    GeogridAnalysis(app, METHOD_AASHTO_2017);
    app.m_ncmaActive = 0;
    app.m_facingInertiaInternal = 0;
    Open("CInternalStabilityA", "IDD_INTERNAL_STABILITY_A", 0, [](fw::Dialog&, const fw::Grid& g, Driver& d) {
        // The heading at opening and the one written by the static button are two different
        // strings for the same column. Both are compared letter for letter, including the
        // capitals.
        EXPECT_EQ(g.CellText(7, -999), "Factored Tmd, eXCLUDES Face Inertia");
        d.Click(1528);
        EXPECT_EQ(g.CellText(7, -999), "T md, Excludes Face Inertia");
    });
}

TEST_F(InternalScreens, AnalysisDetailAndTableUnderMethodFive)
{
    GeogridAnalysis(app, METHOD_AASHTO_2017);
    // With a factor other than 1 the screen's 8 x 1.5 = 12 can be told from the table's plain
    // 8.00. At 1.0 both would read the same.
    app.m_lfEqInternal = 1.5;
    app.m_liveLoadTmaxOption = LIVE_TMAX_IGNORED;
    Open("CInternalStabilityA", "IDD_INTERNAL_STABILITY_A", 0, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.Click(1529);
        d.ClickCell(2365, 0, 1);
        d.ClickCell(2365, 0, 3);
    });
    ASSERT_EQ(details.size(), 2u);
    EXPECT_DOUBLE_EQ(details[0].Value("m_tmax"), 14.0); // 8 x 1.5 + 2
    EXPECT_EQ(details[0].Text("m_minimumText"), "N/A");
    EXPECT_EQ(details[0].Text("m_actualText"), "1.600");
    EXPECT_EQ(details[1].Text("m_actualText"), "N/A"); // too short
    // Drops the two details of the screen, so that the size checked at the end counts the table's
    // detail alone.
    details.clear();
    S().OnDialog("IDD_INTERNAL_STABILITY_A_TABLE", [](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(g.CellText(6, -999), "Factored Tmax\n(LL excluded)");
        d.Click(1529);
        EXPECT_EQ(g.CellText(6, -999), "Nominal Tmax\n(LL excluded)");
        EXPECT_EQ(g.CellText(6, 1), "8.00"); // without the EQ factor
        d.ClickCell(2365, 0, 1);
        d.Click(fw::IDOK);
    });
    Open("CInternalStabilityA", "IDD_INTERNAL_STABILITY_A", 0, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.Click(1843);
    });
    ASSERT_EQ(details.size(), 1u);
    EXPECT_DOUBLE_EQ(details[0].Value("m_tmax"), 14.0); // the detail keeps the EQ factor
}

// Metal strips under AASHTO 2007: strength over Tmax + Tmd computed by the grid.
TEST_F(InternalScreens, MetalDesignScreenStripsAndMats)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2007;
    for (int i = 0; i < 3; ++i) {
        app.m_layerRc[i] = 0.1;
        app.m_layerSh[i] = 0.5;
        app.m_layerSpecCdrStatic[i] = 1.0;
    }
    Open("CInternalStabilMetal", "IDD_INTERNAL_STABIL_METAL", 2, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        // The metal grid has six header rows, -1000 to -995, one more than the geosynthetic grid.
        // Its units therefore stand in row -995 instead of -996.
        EXPECT_EQ(g.ColHeaderRows(), 6);
        EXPECT_EQ(g.CellText(1, -1000), "Metal  Strip");
        EXPECT_EQ(g.CellText(6, -999), "Long Term Strength =\n(Fy Ac Rc)/b");
        EXPECT_EQ(g.CellText(5, -995), "[m]");
        // Metal has an extra column for the spacing, so STATUS moves to column 11. The static
        // ratio is the stored 1.500; the seismic one further down is worked out from the strength
        // and the demand.
        EXPECT_EQ(RowTexts(g, 1, 4, 11),
                  (Row{"0.10", "0.50", "30.00", "10.00", "0.00", "1.000", "1.500", "1"}));
        EXPECT_TRUE(Shown(dlg, 2059));
        EXPECT_TRUE(Shown(dlg, 1843));
        d.Click(1529);
        // 30 x 1 / 0.75 = 40; 40 / (13 + 3) = 2.5.
        EXPECT_EQ(RowTexts(g, 1, 6, 11), (Row{"40.00", "13.00", "3.00", "1.000", "2.500", "1"}));
    });
    app.m_reinforcementKind = REINF_METAL_MAT;
    Open("CInternalStabilMetal", "IDD_INTERNAL_STABIL_METAL", 1, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(g.CellText(1, -1000), "Metal  Mats");
        // Control 2059 is shown for strips and hidden for mats. The opening changes as well, to
        // the navigator's, which brings EXCEL.
        EXPECT_FALSE(Shown(dlg, 2059));
        EXPECT_TRUE(Shown(dlg, 2383));
        d.Click(1529);
        // 30 x 0.85 / 0.65 = 39.23; Tmax from the navigator 12 x EQ 1, Tmd 2: 39.23 / 14 = 2.802.
        EXPECT_EQ(RowTexts(g, 1, 6, 10), (Row{"39.23", "12.00", "2.00", "1.000", "2.802"}));
    });
}

// Returns the XML of the first sheet and of the shared strings as one text, because a cell's text
// may be kept in either part. A file that cannot be read gives an empty string, and the checks
// that look for a text then fail.
std::string Unzipped(const std::string& path)
{
    std::string out;
    FILE* p = popen(("unzip -p '" + path + "' xl/worksheets/sheet1.xml xl/sharedStrings.xml 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    // fread does not end its data with a zero, so the count read is what bounds each append.
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// EXCEL writes the view shown; PRINT_TABLE prints its title and the footer.
TEST_F(InternalScreens, ExcelHoldsTheCurrentViewAndPrintCarriesHeaderAndFooter)
{
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    const std::string folder = kolv::test::MakeTempDir("internal-export");
    // The name is given without an extension, and the workbook is then looked for as
    // strength.xlsx: the export adds the ending.
    S().OnFileDialog(folder + "/strength");
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.Click(1529);
        d.Click(2383);
    });
    const std::string sheet = Unzipped(folder + "/strength.xlsx");
    for (const char* text : {"LAYER #", "Calculated Values"}) EXPECT_NE(sheet.find(text), std::string::npos) << text;
    // The values are numbers, shown as "1.125" and "12.00".
    for (const char* value : {"1.125", "12"}) EXPECT_TRUE(kolv::test::HasNumberCell(sheet, value)) << value;
    // This check and 1.125 are what tell the views apart. The 12 alone would not, since layer 3
    // also has a static Tmax of 10 + 2 = 12.
    EXPECT_FALSE(kolv::test::HasNumberCell(sheet, "10")); // the static Tmax is not the view shown

    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    app.m_documentPath = "Not saved, yet";
    // A fresh opening starts in the static view whatever the last one showed, so the printed title
    // says "(Static)".
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(2384); });
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    // A match at position 0 means the text starts with this title. What follows "on" is left open.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Summary of Internal Strength Results (Static)  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved, yet"), texts.end());

    // A workbook that cannot be written is told.
    S().OnFileDialog(folder + "/no such folder/t.xlsx");
    S().OnAnyMessageBox(fw::IDOK);
    // Clears what earlier openings recorded, so the single message counted below comes from the
    // failed export.
    S().ClearRecord();
    Open("CInternalStability", "IDD_INTERNAL_STABILITY", 1, [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(2383); });
    EXPECT_EQ(S().MessageTexts().size(), 1u);
}

} // namespace

namespace {

// A geogrid ANALYSIS run under the stiffness method (J2 400 kN/m, phi_sf
// 1.0): layer 1's strain equals its type's maximum 2.5 %, layer 2 is
// below, layer 3 has a type number outside 1 to 5 (Rc of type 5, no
// stiffness: its strain "N/A", not met, red).
void StiffnessWall(CQzApp& a)
{
    // Gives AASHTO 2002 values with ANALYSIS overrides, of which the loops below replace Rc, the
    // strength and the strains.
    GeogridAnalysis(a, METHOD_STIFFNESS_2020);
    for (int t = 0; t < 5; ++t) {
        a.m_geosynEpsMax[t] = 2.5;
        a.m_geosynRcAnl[t] = 1.0;
        a.m_geosynJ2[t] = 400.0;
    }
    a.m_phiSf = 1.0;
    // After the loop, which sets all five slots to 1.0. Layer 3 has type number 9 and falls back
    // to this fifth slot, so its strength shows as 90 x 0.5 = 45.00.
    a.m_geosynRcAnl[4] = 0.5;
    a.m_geoLayerTypeAnl[2] = 9;
    const double strain[] = {2.5, 1.0, 1.0};
    for (int i = 0; i < 3; ++i) {
        a.m_strainStatic[i] = strain[i];
        a.m_tmaxAnalysisFirstPass[i] = 6.0;
        a.m_layerLtds[i] = 90.0;
    }
    // GeogridAnalysis marked layer 3 as too short. With the mark removed, the "N/A" it shows comes
    // from its type number and not from its length.
    a.m_layerTooShort[2] = 0;
    a.m_lfEqInternal = 1.0;
}

TEST_F(InternalScreens, StiffnessScreenStrainColoursHeadersAndViews)
{
    StiffnessWall(app);
    Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Internal Stability -- Analysis -- Stiffness Method 2020");
        EXPECT_EQ(g.CellText(6, -999), "Limit State\nT max\n(LL included)");
        EXPECT_EQ(g.CellText(8, -999), "Reinforcemet Strain");
        EXPECT_EQ(g.CellText(8, -996), "[ % ]");
        EXPECT_EQ(RowTexts(g, 1, 4, 11),
                  (Row{"1.00", "90.00", "9.00", "6.00", "2.500", "2.500", "0.00", "1.500"}));
        // Equal strain red here; below green; a type outside 1 to 5: Rc of type 5, limit 0.
        EXPECT_EQ(g.StyleAt(8, 1).fore, results::tables::kRed);
        EXPECT_EQ(g.StyleAt(8, 2).fore, results::tables::kDarkGreen);
        EXPECT_EQ(RowTexts(g, 3, 4, 5), (Row{"0.50", "45.00"}));
        EXPECT_EQ(g.CellText(8, 3), "N/A"); // was "1.000": no stiffness, no strain
        EXPECT_EQ(g.CellText(9, 3), "0.000");
        EXPECT_EQ(g.StyleAt(8, 3).fore, results::tables::kRed);
        EXPECT_FALSE(Shown(dlg, 1790));
        EXPECT_TRUE(Shown(dlg, 2391));
        d.Click(1529);
        EXPECT_EQ(dlg.GetDlgItem(1519)->GetWindowText(), "N/A");
        EXPECT_EQ(g.CellText(6, -999), "Factored\nT max\n(LL included)");
        EXPECT_EQ(g.CellText(10, -999), "Factored T md, Excludes Face Inertia");
        // 90 x 1.2 / 0.9 = 120; nominal 7 x EQ 1.
        EXPECT_EQ(RowTexts(g, 1, 5, 11), (Row{"120.00", "7.00", "N/A", "N/A", "N/A", "2.00", "1.600"}));
        EXPECT_EQ(g.StyleAt(8, 1).fore, fw::kBlack);
        EXPECT_EQ(dlg.GetDlgItem(2790), nullptr); // no "Calculated CDR" on this screen
        d.ClickCell(2365, 0, 1); // the seismic view opens no detail
        d.Click(1528);
        EXPECT_EQ(g.CellText(6, -999), "Limt State\nT max\n(LL included)");
        d.ClickCell(2365, 0, 2);
    });
    // One detail from two clicks: the seismic click opens nothing, and the static one passes layer
    // 2 with Tmax 9 and its stored ratio of 2.0.
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].Int("m_layer"), 1);
    EXPECT_DOUBLE_EQ(details[0].Value("m_tmax"), 9.0);
    EXPECT_EQ(details[0].Text("m_actualText"), "2.000");
}

TEST_F(InternalScreens, StiffnessTableGreenAtEqualityAndNominalTmax)
{
    StiffnessWall(app);
    // A factor of 1.5 makes the nominal value visible: the table shows 7.00, where a factored Tmax
    // would read 10.50.
    app.m_lfEqInternal = 1.5;
    S().OnDialog("IDD_INTERNAL_STABILITY_STIFF_A_TABLE", [](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(g.CellText(6, -999), "Factored Limit State Tmax\n(LL included)");
        EXPECT_EQ(g.StyleAt(8, 1).fore, results::tables::kDarkGreen);
        EXPECT_EQ(g.StyleAt(8, 3).fore, results::tables::kRed);
        d.Click(1529);
        EXPECT_EQ(g.CellText(6, -999), "Nominal\nT max\n(LL included)");
        EXPECT_EQ(g.CellText(6, 1), "7.00"); // without EQ
        d.ClickCell(2365, 0, 1);            // nothing in the seismic view
        d.Click(1528);
        d.ClickCell(2365, 0, 2);
        d.ClickCell(2365, 0, 2);
        d.Click(fw::IDOK);
    });
    Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0,
         [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(1843); });
    EXPECT_EQ(details.size(), 2u); // once per click
}

// A type with J2 = 0 gives no strain (stored 0): the screen and its table
// showed "0.000" in green; like the layout screen they show "N/A", not met.
TEST_F(InternalScreens, StiffnessStrainWithoutAStiffnessIsNotMet)
{
    StiffnessWall(app);
    app.m_geosynJ2[0] = 0.0; // type 1 of layers 1 and 2
    // A plain comparison would take 0 as below the limit of 2.5 and paint it green. The missing
    // stiffness has to be tested before the strain is compared.
    app.m_strainStatic[0] = app.m_strainStatic[1] = 0.0;
    Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0, [](fw::Dialog&, const fw::Grid& g, Driver&) {
        EXPECT_EQ(g.CellText(8, 2), "N/A");
        EXPECT_EQ(g.StyleAt(8, 2).fore, results::tables::kRed);
    });
    S().OnDialog("IDD_INTERNAL_STABILITY_STIFF_A_TABLE", [](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(g.CellText(8, 2), "N/A");
        EXPECT_EQ(g.StyleAt(8, 2).fore, results::tables::kRed);
        d.Click(fw::IDOK);
    });
    // This second opening serves just to reach the table, whose handler was queued above.
    Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0,
         [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(1843); });
}

TEST_F(InternalScreens, StiffnessManualMissingIsTold)
{
    StiffnessWall(app);
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    S().OnAnyMessageBox(fw::IDOK);
    Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0,
         [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(2697); });
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    // Just the name of the manual is looked for, so the rest of the message may change freely.
    EXPECT_NE(S().MessageTexts()[0].find("Implementation of Stiffness Method in KOLV.pdf"), std::string::npos);
}

} // namespace

namespace {

// Metal strips after an ANALYSIS run: strength 30 kN/m, Tmax 10, seismic
// B value 12 and Tmd 3; Coherent Gravity eccentricities and level forces.
void MetalAnalysis(CQzApp& a, int method, int internalMethod)
{
    GeogridDesign(a);
    a.m_mode = MODE_ANALYSIS;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_designMethod = method;
    a.m_internalMethod = internalMethod;
    a.m_cgmOption = CGM_OPTION_A;
    a.m_lfEqInternal = 1.0;
    for (int i = 0; i < 3; ++i) {
        a.m_layerRc[i] = 0.1;
        a.m_layerSh[i] = 0.5;
        a.m_tmaxAnalysis[i] = 10.0;
        a.m_seisIntValueB[i] = 12.0;
        a.m_tmdAnalysis[i] = 3.0;
        a.m_tmaxUnfactoredPass[i] = 9.0;
        a.m_cgmLevelValue[i] = 0.125;
        // The seismic eccentricities are stored one entry later than the layers, while the static
        // ones above use the layer's own index. The values 0.25 and 0.125 differ so that the views
        // cannot be mixed up unnoticed.
        a.m_cgmEccentricity[i + 1] = 0.25;
        a.m_cgmLevelForce[i] = 11.0;
        // The stored ratios, 2.2 static and 1.7 seismic, differ from what strength over demand
        // gives, such as 30 / 10 = 3. A cell thus shows whether its ratio was stored or computed.
        a.m_intRatioStatic[i] = 2.2;
        a.m_strengthCdrSeismicAnalysis[i] = 1.7;
        // GeogridDesign leaves this mark alone, so it is cleared here for the three layers.
        a.m_layerTooShort[i] = 0;
    }
}

TEST_F(InternalScreens, MetalAnalysisScreenCoherentGravityAndRecomputedRatio)
{
    MetalAnalysis(app, METHOD_AASHTO_2017, INTERNAL_COHERENT_GRAVITY);
    Open("CInternalStabilMetalA", "IDD_INTERNAL_STABIL_METAL_A", 0, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(),
                  "  Internal Stability -- Analysis -- AASHTO 2017-2020, CGM, Selected Option \"A\"");
        EXPECT_EQ(g.CellText(7, -999), "Eccen.\n e");
        EXPECT_EQ(g.CellText(8, -999), "Factored Tmax (*)\n(LL included)");
        EXPECT_GT(g.ColWidth(7), 0.0);
        EXPECT_TRUE(Shown(dlg, 2734));
        EXPECT_TRUE(Shown(dlg, 2509));
        EXPECT_FALSE(Shown(dlg, 2059));
        // Static under method 5: 30 / 10 = 3.000, e of the level 0.125.
        EXPECT_EQ(RowTexts(g, 1, 6, 10), (Row{"30.00", "0.125", "10.00", "0.00", "3.000"}));
        d.Click(1529);
        // Seismic: 30 x 1 / 0.75 = 40 over CGM force 11 + Tmd 3 = 2.857; e of entry i + 1.
        EXPECT_EQ(RowTexts(g, 1, 6, 10), (Row{"40.00", "0.250", "11.00", "3.00", "2.857"}));
    });
    // Simplified method: the e column has no width; seismic Tmax 9 x EQ.
    MetalAnalysis(app, METHOD_AASHTO_2017, INTERNAL_SIMPLIFIED);
    // Layer 2 loses Tmd here and the unfactored Tmax on the next line. Its seismic demand is then
    // 0 x 1 + 0 = 0, the divisor that must give "N/A".
    app.m_tmdAnalysis[1] = 0.0;
    app.m_tmaxUnfactoredPass[1] = 0.0;
    Open("CInternalStabilMetalA", "IDD_INTERNAL_STABIL_METAL_A", 0, [](fw::Dialog& dlg, const fw::Grid& g, Driver& d) {
        EXPECT_EQ(dlg.GetWindowText(), "  Internal Stability -- Analysis -- AASHTO 2017-2020");
        EXPECT_EQ(g.ColWidth(7), 0.0);
        EXPECT_FALSE(Shown(dlg, 2734));
        d.Click(1529);
        EXPECT_EQ(g.CellText(8, 1), "9.00");
        EXPECT_EQ(g.CellText(10, 2), "N/A"); // no demand: never inf
        d.ClickCell(2365, 0, 1);
    });
    ASSERT_EQ(details.size(), 1u);
    // The detail does not repeat the grid: the cell shows the method 5 value 9.00, while the
    // detail gets the B value with Tmd, and the stored ratio instead of the computed one.
    EXPECT_DOUBLE_EQ(details[0].Value("m_tmax"), 15.0); // B value 12 + Tmd 3
    EXPECT_EQ(details[0].Text("m_actualText"), "1.700");
}

TEST_F(InternalScreens, MetalAnalysisChartUsesStoredRatios)
{
    MetalAnalysis(app, METHOD_AASHTO_2002, INTERNAL_SIMPLIFIED);
    app.m_layoutLayerCount = 2;
    app.m_intRatioStatic[0] = 3.0;
    app.m_intRatioStatic[1] = 3.01;
    // The chart is drawn without opening the dialog, so the layer count and client size are set by
    // hand. The recording device below has the same 800 x 600.
    CInternalStabilMetalA screen;
    screen.m_layerCount = 2;
    screen.m_clientWidth = 800;
    screen.m_clientHeight = 600;
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{800, 600}};
    screen.DrawChart(dc);
    // y0 = 0.49 x 600 = 294, U = 69: 3.0 ends at 87 solid; 3.01 at 87 with a dotted tail to 52.5.
    std::vector<const fw::RecordedItem*> bars;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == fw::RGB(128, 0, 0)) bars.push_back(&it);
    // One line for the first layer and two for the second. A bar stops at a ratio of 3, 294 - 3 x
    // 69 = 87, and any larger ratio adds a dotted piece of half a unit: 294 - 3.5 x 69 = 52.5,
    // drawn at 52.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0]->points[0].y, 294);
    EXPECT_EQ(bars[0]->points[1].y, 87);
    EXPECT_EQ(bars[1]->points[1].y, 87);
    EXPECT_EQ(bars[2]->pen.style, fw::PenStyle::Dot);
    EXPECT_EQ(bars[2]->points[1].y, 52);
    EXPECT_EQ(bars[0]->pen.width, 3);
}

TEST_F(InternalScreens, MetalTablesByOpeningAndMethodFive)
{
    MetalAnalysis(app, METHOD_AASHTO_2007, INTERNAL_SIMPLIFIED);
    S().OnDialog("IDD_INTERNAL_STABIL_METAL_A_TABLE", [](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(g.CellText(9, -999), "Actual Calculated CDR");
        // The static ratio is the stored 2.200, not 30 / 10; under AASHTO 2007 the table computes
        // the ratio in the seismic view.
        EXPECT_EQ(RowTexts(g, 1, 6, 9), (Row{"30.00", "10.00", "0.00", "2.200"}));
        d.Click(1529);
        EXPECT_EQ(RowTexts(g, 1, 6, 9), (Row{"40.00", "12.00", "3.00", "2.667"})); // 40 / 15
        d.Click(fw::IDOK);
    });
    Open("CInternalStabilMetalA", "IDD_INTERNAL_STABIL_METAL_A", 0,
         [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(1843); });

    // DESIGN table under method 5 from the design layout: the static value
    // is the seismic-pass ratio over EV (2.7 / 1.35 = 2.000) while the detail
    // gets the static ratio; no rescaled strength under method 5.
    GeogridDesign(app);
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_lfEvInternal = 1.35;
    app.m_lfEqInternal = 1.0;
    // 2.7 and 13.5 are multiples of EV 1.35, so the divided values come out as exactly 2.000 and
    // 10.00. A cell that still showed the stored number would mean the division was left out.
    for (int i = 0; i < 3; ++i) {
        app.m_intRatioSeismicPass[i] = 2.7;
        app.m_layerSpecCdrStatic[i] = 1.0;
        app.m_tmaxDesignSeis[i] = 13.5;
    }
    S().OnDialog("IDD_INTERNAL_STABIL_METAL_TABLE", [](Driver& d) {
        const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
        EXPECT_EQ(g.CellText(11, -999), "STATUS");
        EXPECT_EQ(g.CellText(7, -999), "T max\n(LL included)");
        EXPECT_EQ(RowTexts(g, 1, 6, 11), (Row{"30.00", "10.00", "0.00", "1.000", "2.000", "1"}));
        d.ClickCell(2365, 0, 1);
        d.Click(1529);
        // 13.5 / 1.35 x 1 = 10, Tmd 3: 30 / 13 = 2.308.
        EXPECT_EQ(RowTexts(g, 1, 6, 11), (Row{"30.00", "10.00", "3.00", "1.000", "2.308", "1"}));
        d.Click(fw::IDOK);
    });
    // Under method 5 the screen hides LARGE_TABLE: the table is opened as the screen would open it.
    fw::DialogArgs args;
    // The table needs the opening as an argument, because it decides between the layout's values
    // and the navigator's. Here it is the layout.
    args.Set("m_openedFrom", 2);
    fw::OpenDialog("CInternalStabilMetalTable", args);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].Text("m_actualText"), "1.500"); // the static ratio, not the shown 2.000
}

} // namespace

namespace {

// 0.5 m of tributary height under 20 kPa: 10.00 kN/m, or 10 x 68.519 =
// 685.19 lb/ft; the stiffnesses 1234 kPa x 20.8846 = 25771.6, shown 25772 lb/ft².
TEST_F(InternalScreens, StiffnessParametersTenKilonewtonsAndImperial)
{
    StiffnessWall(app);
    app.m_layoutLayerCount = 1;
    app.m_tributaryZ[0] = 0.0;
    app.m_tributaryZ[1] = 0.5;
    app.m_intSigmaH[0] = 20.0;
    app.m_stiffDtmax[0] = 0.8;
    app.m_phiFs = 0.5;
    app.m_stiffPhiFb = 0.75;
    app.m_stiffPhiLocal[0] = 1.1;
    app.m_stiffSLocal[0] = 1234.0;
    app.m_stiffPhiGlobal = 0.9;
    app.m_stiffSGlobal = 1234.0;
    // The same state is shown in both unit systems, so the conversion must happen on display and
    // leave the stored values as they are.
    for (int units : {0, 1}) {
        app.m_unitSystem = units;
        S().OnDialog("IDD_INTERNAL_STIFF_INTERM_PARAM", [units](Driver& d) {
            const fw::Grid& g = *d.Dialog().GetDlgItem(2365)->GetGrid();
            EXPECT_EQ(d.Dialog().GetWindowText(), "Internal Stability -- Stiffness Intermediate Parameters");
            EXPECT_EQ(g.CellText(4, -1000), "Intermediate Parameters");
            EXPECT_EQ(g.CellText(4, -999), "Unfactored (Nominal)\nTmax");
            EXPECT_EQ(g.CellText(9, -996), units ? "[lb/ft²]" : "[kPa]");
            EXPECT_EQ(g.MaxRows(), 1);
            if (units == 0)
                EXPECT_EQ(RowTexts(g, 1, 4, 11),
                          (Row{"10.00", "0.80", "0.500", "0.750", "1.100", "1234", "0.900", "1234"}));
            else
                EXPECT_EQ(RowTexts(g, 1, 4, 11),
                          (Row{"685.19", "0.80", "0.500", "0.750", "1.100", "25772", "0.900", "25772"}));
            d.Click(fw::IDOK);
        });
        Open("CInternalStabilityStiff_A", "IDD_INTERNAL_STABILITY_STIFF_A", 0,
             [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(2691); });
    }
    // The state object is shared and GeogridDesign does not set the unit system, so Imperial would
    // otherwise be left behind after the last round.
    app.m_unitSystem = 0;
}

// The connection summary as a connection screen opens it.
TEST_F(InternalScreens, ConnectionSummaryTitleRowsAndNotApplicable)
{
    // Takes the place of the fixture's Open, since this dialog gets its values as arguments and is
    // read by its labels. The arguments come by value, so each opening starts from the same set.
    auto open = [](fw::DialogArgs args, const std::function<void(Driver&)>& act) {
        S().OnDialog("IDD_FS100_CONNECT", [&](Driver& d) {
            act(d);
            d.Click(fw::IDOK);
        });
        fw::OpenDialog("CFs100Connection", args);
    };
    auto text = [](Driver& d, int id) { return d.Dialog().GetDlgItem(id)->GetWindowText(); };
    app.m_mode = MODE_DESIGN;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_useConnectionCRultCRcr = 0;
    fw::DialogArgs a;
    // The layer number is shown as passed, "#4", without adding one as the layer details do.
    a.Set("m_layerNumber", 4);
    a.Set("m_seismicView", 1);
    a.Set("m_breakActual", 1.5);
    a.Set("m_breakSpecified", 1.0);
    a.Set("m_strengthActual", 1.0e6); // no demand
    a.Set("m_strengthSpecified", 1.0);
    open(a, [&](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "    CDR values at the connection");
        EXPECT_EQ(text(d, 1808), "Metal strip #4   for SEISMIC conditions.");
        EXPECT_EQ(text(d, 1841), "CDR");
        EXPECT_EQ(text(d, 1809), "1.000");
        EXPECT_EQ(text(d, 1810), "1.500");
        EXPECT_EQ(text(d, 1811), "0.000"); // metal screens pass no pullout values
        EXPECT_EQ(text(d, 1814), "N/A");
        EXPECT_EQ(text(d, 1877), "Metal Strip strength");
    });
    // ANALYSIS, geogrid, method 5, panels: no strength row, N/A specified and pullout.
    app.m_mode = MODE_ANALYSIS;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_designMethod = METHOD_AASHTO_2017;
    // ANALYSIS reads its own facing type, a field apart from the one set for DESIGN above. The
    // arguments still carry a specified value of 1.0, but in this mode the screen shows "N/A" for
    // it.
    app.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    open(a, [&](Driver& d) {
        EXPECT_EQ(text(d, 1809), "N/A");
        EXPECT_EQ(text(d, 1811), "N/A");
        EXPECT_EQ(text(d, 1812), "N/A");
        EXPECT_FALSE(d.Dialog().GetDlgItem(1877)->IsWindowVisible());
    });
    // Modular blocks with the CRult/CRcr tables: two rows, "Connection strength".
    app.m_mode = MODE_DESIGN;
    // AASHTO 98 is an allowable-stress method, so the title speaks of Fs where AASHTO 2007 gave
    // CDR.
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_useConnectionCRultCRcr = 1;
    open(a, [&](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "   Fs values at the connection");
        EXPECT_EQ(text(d, 2303), "Connection strength");
        EXPECT_FALSE(d.Dialog().GetDlgItem(2302)->IsWindowVisible());
    });
}

} // namespace

namespace {

// IDEAL_ULT of the ANALYSIS screen: the targets first; Cancel there opens
// no ideal values, OK opens them for the ultimate strength.
TEST_F(InternalScreens, IdealValuesAfterTheTargetsOnTheAnalysisScreen)
{
    GeogridAnalysis(app, METHOD_AASHTO_2002);
    // Two handlers for the same dialog are used up in the order they were queued: the first click
    // on 2038 meets Cancel, the second meets the one that types a target and accepts.
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [](Driver& d) {
        d.Type(1294, "1.6");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_IDEAL_PLASTICS", [](Driver& d) { d.Click(fw::IDOK); });
    Open("CInternalStabilityA", "IDD_INTERNAL_STABILITY_A", 0, [](fw::Dialog&, const fw::Grid&, Driver& d) {
        d.Click(2038);
        d.Click(2038);
    });
    // The ideal values appear once, at the end. Had Cancel opened them too, the name would also
    // stand between the two target dialogs.
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_INTERNAL_STABILITY_A", "IDD_IDEAL_Fs_ANALYSIS",
                                                           "IDD_IDEAL_Fs_ANALYSIS", "IDD_IDEAL_PLASTICS"}));
}

// LARGE_TABLE hands the metal table the screen's opening.
TEST_F(InternalScreens, LargeTableTakesTheOpening)
{
    std::vector<int> openings;
    // Replaces the real table in the registry by a recorder, so no table handler is needed.
    fw::RegisterDialog("CInternalStabilMetalTable", [&](fw::DialogArgs& a) {
        openings.push_back(a.Int("m_openedFrom"));
        return fw::IDOK;
    });
    app.m_reinforcementKind = REINF_METAL_MAT;
    Open("CInternalStabilMetal", "IDD_INTERNAL_STABIL_METAL", 2,
         [](fw::Dialog&, const fw::Grid&, Driver& d) { d.Click(1843); });
    EXPECT_EQ(openings, std::vector<int>{2});
    // Puts the real table back. The recorder refers to the local `openings`, which ends with this
    // test, so it must not stay registered.
    RegisterInternalScreens();
}

} // namespace

#include "results/design/CIntermResults.h"

namespace {

// The navigator's STRENGTH button opens the geosynthetic screen as its
// first opening (EXCEL and PRINT_TABLE shown), or the metal one for metals.
TEST_F(InternalScreens, NavigatorOpensTheScreenOfTheReinforcementKind)
{
    std::vector<std::string> seen;
    for (int kind : {REINF_GEOGRID, REINF_METAL_MAT}) {
        app.m_reinforcementKind = kind;
        const char* name = kind == REINF_GEOGRID ? "IDD_INTERNAL_STABILITY" : "IDD_INTERNAL_STABIL_METAL";
        // Queued before the navigator's handler runs, because the click on 1460 opens this screen
        // while the navigator is still open.
        S().OnDialog(name, [&](Driver& d) {
            seen.push_back(d.Dialog().GetDlgItem(2346)->GetWindowText());
            // EXCEL is visible for the navigator's opening and hidden for the layout's, so this
            // shows that the navigator passed the right value.
            EXPECT_TRUE(d.Dialog().GetDlgItem(2383)->IsWindowVisible());
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_INTERM_RESULTS", [](Driver& d) {
            d.Click(1460);
            d.Click(fw::IDOK);
        });
        CIntermResults navigator;
        navigator.DoModal();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"IDD_INTERNAL_STABILITY", "IDD_INTERNAL_STABIL_METAL"}));
}

} // namespace
