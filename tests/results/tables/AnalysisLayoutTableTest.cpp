// The extended table of an ANALYSIS run: header, rows and colours of both
// views against the required values, the "N/A" rules, units, the method
// cases, and its pullout rules with the Kr/Ka ratio of metal grids.

#include "results/tables/AnalysisTableValues.h"
#include "results/tables/CAnalysisLayoutTable.h"
#include "results/tables/ResultTableGrid.h"

#include "engine/KrKaRatio.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "results/tables/TableTestSupport.h"
#include "support/WorkbookCells.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace tabletest;
using results::tables::kDarkGreen;
using results::tables::kPurple;
using results::tables::kRed;

// Header rows have negative numbers counted up from -1000, while data rows start at 1. H0 holds
// the group titles, H1 the column titles and H3 the units; -998 needs no name because the titles
// of H1 span over it.
constexpr int H0 = -1000, H1 = -999, H3 = -997;

// A geogrid wall under AASHTO 2002 (ASD) with segmental panels, two layers.
// Requirements: Fs pullout 1.5, sliding 1.5, e/L 0.1667 at the layers;
// connection 1.5 / 1.5, strength 1.5; seismic percentages 75.
void TwoLayerGeogridWall(CQzApp& a)
{
    // Values are stored in metres and as plain ratios whatever the unit system. Tests call this
    // first and then change single fields, since it overwrites the method, reinforcement, facing
    // and layer values.
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_seismicNotApplicable = 0;
    a.m_unitSystem = UNITS_SI;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.3;
    a.m_layoutElevation[1] = 1.1;
    a.m_layoutLength[0] = 4.2;
    a.m_layoutLength[1] = 4.2;
    a.m_geoLayerTypeAnl[0] = 1;
    a.m_geoLayerTypeAnl[1] = 2;
    a.m_fsPullout = 1.5;
    a.m_fsSliding = 1.5;
    a.m_eLLimitLayers = 0.1667;
    a.m_reqFsConnPullout = 1.5;
    a.m_reqFsConnBreak = 1.5;
    a.m_reqFsStrength = 1.5;
    a.m_seismicFsOverallPercent = 75;
    a.m_seismicFsPulloutPercent = 75;
    a.m_seismicFsSlidingPercent = 75;
    // The seismic eccentricity limit is a value of its own and takes no percentage, unlike the
    // factors of safety, whose 1.5 becomes 1.5 x 0.75 = 1.125.
    a.m_seismicEoLSliding = 0.33;
    // Layer 1: values exactly at their requirements (pass, e/L at the limit fails).
    a.m_connCdrPullStatic[0] = 1.5;
    a.m_connCdrBreakStatic[0] = 1.5;
    a.m_connCdrTavailStatic[0] = 1.5;
    a.m_intRatioStatic[0] = 1.5;
    a.m_pulloutCdrStaticAnalysis[0] = 1.5;
    // Sliding and eccentricity keep layer n at index n, while the connection, strength and pullout
    // arrays keep it at n - 1. Index 1 here is therefore still layer 1, and index 2 below is layer
    // 2.
    a.m_slidingFsStatic[1] = 1.5;
    a.m_eccEoverLStatic[1] = 0.1667;
    // Layer 2: below them (fail), e/L negative and inside the limit.
    a.m_connCdrPullStatic[1] = 1.49;
    a.m_connCdrBreakStatic[1] = 1.2;
    a.m_connCdrTavailStatic[1] = 2.0;
    a.m_intRatioStatic[1] = 1.4999;
    a.m_pulloutCdrStaticAnalysis[1] = 3.0;
    a.m_slidingFsStatic[2] = 1.0;
    a.m_eccEoverLStatic[2] = -0.1;
    // Seismic: requirement x 0.75 = 1.125 (connection, strength, pullout,
    // sliding); e/L limit 0.33.
    a.m_connCdrPullSeismic[0] = 1.125;
    a.m_connCdrBreakSeismic[0] = 1.124;
    a.m_connCdrTavailSeismic[0] = 1.6;
    a.m_strengthCdrSeismicAnalysis[0] = 1.125;
    a.m_pulloutCdrSeismicAnalysis[0] = 1.125;
    a.m_slidingFsSeismic[1] = 1.2;
    a.m_eccEoverLSeismic[1] = 0.32;
}

// Fixture around the shared application object: it is reset and loaded with the two-layer wall
// before each test. A test adjusts single fields and then calls Open, which builds a new dialog
// from that state.
class AnalysisTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        TwoLayerGeogridWall(theApp());
    }
    // The application object outlives the test, so its settings are cleared here to keep them from
    // reaching whichever test runs next.
    void TearDown() override { ResetAppForTesting(); }

    // Opens the table, gives its grid to `look`, switching to the seismic
    // view first when asked.
    void Open(const std::function<void(const fw::Grid&, fw::headless::Driver&)>& look, bool seismic = false)
    {
        // The dialog lives only for this call, so `look` must do its checks inside and not keep
        // the grid reference.
        CAnalysisLayoutTable dlg;
        WithScreen(dlg, "IDD_ANALYSIS_LAYOUT_TABLE", [&](fw::headless::Driver& d) {
            // 1529 selects the seismic view and 1528 the static one. The click comes before
            // `look`, so the callback finds the grid already refilled.
            if (seismic) d.Click(1529);
            look(dlg.Sheet().Grid(), d);
        });
    }
};

// The static view is the one checked on opening, with no click needed.
TEST_F(AnalysisTable, HeaderOfAnAsdGeogridWall)
{
    Open([](const fw::Grid& g, fw::headless::Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Analysis Layout -- extended table");
        EXPECT_EQ(g.ColHeaderRows(), 4);
        EXPECT_EQ(g.MaxCols(), 10);
        // Eleven cells, columns 0 to 10. A group title stands in the first cell of its span and
        // the cells it covers read empty, hence the blank strings.
        EXPECT_EQ(RowTexts(g, H0, 0, 10), (Row{"LAYER #", "G e o g r i d", "", "", "Connection Strength", "", "",
                                               "Results of Analysis", "", "", ""}));
        EXPECT_EQ(RowTexts(g, H1, 1, 10),
                  (Row{"Elevation", "Length", "Type", "Fs-overall (pullout criterion)", "Fs-overall (break criterion)",
                       "Fs-overall (geogrid strength)", "Geogrid Strength, Fs", "Pullout Resistance, Fs",
                       "Direct Sliding, Fs", "Eccentricity, e/L"}));
        EXPECT_EQ(RowTexts(g, H3, 1, 2), (Row{"[m]", "[m]"}));
        // Each entry is column, row, columns covered, rows covered: {7, H0, 4, 1} is "Results of
        // Analysis" over columns 7 to 10. Elevation and Length cover two rows and leave H3 free
        // for their unit, while Type and e/L have none and cover three.
        for (auto [c, r, cs, rs] : {std::array{1, H0, 3, 1}, {4, H0, 3, 1}, {7, H0, 4, 1}, {0, H0, 1, 4},
                                    {1, H1, 1, 2}, {2, H1, 1, 2}, {3, H1, 1, 3}, {10, H1, 1, 3}})
            EXPECT_TRUE(HasSpan(g, c, r, cs, rs)) << c << "," << r;
        EXPECT_EQ(g.ColWidth(3), 5);
        EXPECT_EQ(g.ColWidth(10), 9);
        EXPECT_TRUE(d.IsChecked(1528));
    });
}

// Also pins the number formats: two decimals for elevation, length and the connection factors,
// three for strength, pullout and sliding, four for e/L. The factors pass at or above their
// requirement, whereas e/L must stay strictly below its limit in absolute value.
TEST_F(AnalysisTable, StaticRowsAreColouredAgainstTheirRequirements)
{
    Open([](const fw::Grid& g, fw::headless::Driver&) {
        EXPECT_EQ(g.MaxRows(), 2);
        EXPECT_EQ(RowTexts(g, 1, 1, 10),
                  (Row{"0.30", "4.20", "1", "1.50", "1.50", "1.50", "1.500", "1.500", "1.500", "0.1667"}));
        EXPECT_EQ(RowTexts(g, 2, 1, 10),
                  (Row{"1.10", "4.20", "2", "1.49", "1.20", "2.00", "1.500", "3.000", "1.000", "-0.1000"}));
        // At the requirement: met (green); e/L equal to its limit: red.
        for (int c = 4; c <= 9; ++c) EXPECT_EQ(g.TextColor(c, 1), kDarkGreen) << c;
        EXPECT_EQ(g.TextColor(10, 1), kRed);
        // Below it: red; 1.4999 shows "1.500" but is judged as stored.
        for (int c : {4, 5, 7, 9}) EXPECT_EQ(g.TextColor(c, 2), kRed) << c;
        // Colour belongs to the cell, not the row: 2.00 against 1.5 stays green between the red
        // cells around it.
        EXPECT_EQ(g.TextColor(6, 2), kDarkGreen);
        EXPECT_EQ(g.TextColor(10, 2), kDarkGreen); // |-0.1| < 0.1667
        EXPECT_EQ(g.TextColor(1, 1), fw::kBlack);
        EXPECT_EQ(g.RowBackColor(1), fw::RGB(206, 255, 255));
        EXPECT_EQ(g.RowBackColor(2), fw::RGB(255, 255, 185));
    });
}

TEST_F(AnalysisTable, SeismicViewUsesThePercentagesAndComesBack)
{
    Open(
        [](const fw::Grid& g, fw::headless::Driver& d) {
            EXPECT_TRUE(d.IsChecked(1529));
            // 1.125 is exact in binary and "%.2f" rounds it to even: "1.12".
            EXPECT_EQ(RowTexts(g, 1, 4, 10),
                      (Row{"1.12", "1.12", "1.60", "1.125", "1.125", "1.200", "0.3200"}));
            // 1.125 = 1.5 x 75 %: met, below 1 never (purple needs v < 1).
            EXPECT_EQ(g.TextColor(4, 1), kDarkGreen);
            // Columns 4 and 5 both read "1.12" but differ in colour, because the comparison uses
            // the stored 1.125 and 1.124 and not the rounded text.
            EXPECT_EQ(g.TextColor(5, 1), kRed); // 1.124 < 1.125, rule B
            EXPECT_EQ(g.TextColor(7, 1), kDarkGreen);
            EXPECT_EQ(g.TextColor(8, 1), kDarkGreen);
            // 1.2 would fail the static requirement of 1.5, so green here shows that the reduced
            // 1.125 is in use.
            EXPECT_EQ(g.TextColor(9, 1), kDarkGreen);
            // Likewise 0.32 lies above the static limit of 0.1667 and passes only against the
            // seismic one.
            EXPECT_EQ(g.TextColor(10, 1), kDarkGreen); // 0.32 < 0.33
            // Switching back refills the same grid in place: `g` is still the reference taken
            // before the click, and column 4 returns to the static 1.50.
            d.Click(1528);
            EXPECT_EQ(g.CellText(4, 1), "1.50");
        },
        true);
}

// Purple marks a value that meets its requirement but is still under 1. The band exists only when
// the requirement itself is below 1; with the usual 1.5 a value of 0.9 is simply red.
TEST_F(AnalysisTable, RequirementBelowOneShowsThePurpleBand)
{
    CQzApp& a = theApp();
    a.m_reqFsStrength = 0.8;
    a.m_intRatioStatic[0] = 0.9;  // 0.8 <= 0.9 < 1: purple
    a.m_intRatioStatic[1] = 0.79; // below: red
    Open([](const fw::Grid& g, fw::headless::Driver&) {
        EXPECT_EQ(g.TextColor(7, 1), kPurple);
        EXPECT_EQ(g.TextColor(7, 2), kRed);
    });
}

// Conversion happens on display only. The factors are ratios without a unit, so column 4 keeps its
// 1.50.
TEST_F(AnalysisTable, ImperialChangesOnlyElevationAndLength)
{
    theApp().m_unitSystem = UNITS_IMPERIAL;
    Open([](const fw::Grid& g, fw::headless::Driver&) {
        EXPECT_EQ(RowTexts(g, H3, 1, 2), (Row{"[ft]", "[ft]"}));
        // 0.3 m x 3.28084 = 0.984 ft; 4.2 m = 13.78 ft.
        EXPECT_EQ(RowTexts(g, 1, 1, 4), (Row{"0.98", "13.78", "1", "1.50"}));
    });
}

// Each case lists the columns that must read "N/A". The comparison works both ways, so a column
// that is not listed must show something else, in both layers and both views.
TEST_F(AnalysisTable, NotApplicableRules)
{
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> set;
        std::vector<int> naColumns;
    };
    const Case cases[] = {
        {"wrap-around", [](CQzApp& a) { a.m_facingTypeAnl = FACING_WRAP_AROUND; }, {4, 5, 6}},
        {"segmental panels", [](CQzApp& a) { a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS; }, {4}},
        {"full-height precast", [](CQzApp& a) { a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST; }, {4}},
        {"CRult tables with blocks", [](CQzApp& a) { a.m_useConnectionCRultCRcr = 1; }, {4}},
        {"back-to-back overlapping", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             // Two lengths of 5.01 make 10.02, more than the distance of 10.0, so the layers
             // overlap and direct sliding in column 9 does not apply.
             a.m_b2bReinfLength = 5.01;
             a.m_b2bDistanceW = 10.0;
         }, {9}},
        {"back-to-back meeting", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             // 2 x 5.0 is exactly 10.0: layers that just meet do not count as overlapping, and all
             // columns keep their values.
             a.m_b2bReinfLength = 5.0;
             a.m_b2bDistanceW = 10.0;
         }, {}},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test and not once per case, so the state is rebuilt here; otherwise
        // the wrap-around facing of the first case, for example, would carry over into the
        // back-to-back ones.
        ResetAppForTesting();
        TwoLayerGeogridWall(theApp());
        c.set(theApp());
        for (bool seismic : {false, true})
            Open(
                [&](const fw::Grid& g, fw::headless::Driver&) {
                    for (int col = 4; col <= 10; ++col) {
                        const bool na = std::find(c.naColumns.begin(), c.naColumns.end(), col) != c.naColumns.end();
                        for (int row = 1; row <= 2; ++row) {
                            EXPECT_EQ(g.CellText(col, row) == "N/A", na) << c.what << " col " << col << " seismic " << seismic;
                            if (na) {
                                EXPECT_EQ(g.TextColor(col, row), fw::kBlack);
                            }
                        }
                    }
                },
                seismic);
    }
}

// Under this method the three connection columns shrink to one: column 5 carries the title "CDR",
// and columns 4 and 6 become "N / A".
TEST_F(AnalysisTable, Aashto2017GeosyntheticShowsTavailUnderCdr)
{
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reqCdrConnBreak = 1.0;
    // The break value of layer 1 is still 1.5, so reading "0.95" in column 5 shows that the cell
    // takes the Tavail value instead.
    a.m_connCdrTavailStatic[0] = 0.95;
    Open([](const fw::Grid& g, fw::headless::Driver&) {
        EXPECT_EQ(RowTexts(g, H1, 4, 9), (Row{"N / A", "CDR", "N / A", "Geogrid Strength, CDR",
                                              "Pullout Resistance, CDR", "Direct Sliding,\nCDR"}));
        EXPECT_EQ(g.CellText(5, 1), "0.95"); // Tavail., rule B against 1.0
        EXPECT_EQ(g.TextColor(5, 1), kRed);
        EXPECT_EQ(g.CellText(6, 1), "N/A");
    });
}

// ColumnTitle works from the application object alone, so no screen is opened. The settings build
// on one another from block to block, and moving a block changes what the later ones test.
TEST_F(AnalysisTable, ColumnTitlesByConnectionCase)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_designMethod = METHOD_AASHTO_2007;
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 6), "CDR\n{Metal Strip Strength)");
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 4), "CDR (pullout criterion)");
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_ncmaActive = 1;
    a.m_reinforcementKind = REINF_GEOTEXTILE;
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 4), "Fs-overall (service criterion)");
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 6), "Fs-overall (geotextile strength)");
    // Turned off again so that the next titles come from the CRult switch together with the
    // modular blocks, and not from the NCMA case above.
    a.m_ncmaActive = 0;
    a.m_useConnectionCRultCRcr = 1;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 5), "Fs-overall (connection Strength)");
    // The comparison is exact, and capitals matter: this case expects "Geotextile Strength" where
    // the NCMA case expects "geotextile strength".
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 6), "Fs-overall (Geotextile Strength)");
    // For reinforcement kind 7 the strength title must be empty, not borrowed from another
    // material.
    a.m_reinforcementKind = 7;
    EXPECT_EQ(CAnalysisLayoutTable::ColumnTitle(a, 7), "");
}

// A layout without layers still gets its complete header, only with no data rows below it, and
// neither view button can be used.
TEST_F(AnalysisTable, NoLayersNoSeismicity)
{
    theApp().m_layoutLayerCount = 0;
    theApp().m_seismicNotApplicable = 1;
    Open([](const fw::Grid& g, fw::headless::Driver& d) {
        EXPECT_EQ(g.MaxRows(), 0);
        EXPECT_EQ(g.CellText(1, H1), "Elevation");
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
    });
}

TEST_F(AnalysisTable, TooShortLayerShowsZeroStrengthInRed)
{
    // Index 1 is layer 2. The flag overrides the stored strength ratio: without it this cell would
    // read "1.500", from 1.4999.
    theApp().m_layerTooShort[1] = 1;
    Open([](const fw::Grid& g, fw::headless::Driver&) {
        EXPECT_EQ(g.CellText(7, 2), "0.000");
        EXPECT_EQ(g.TextColor(7, 2), kRed);
    });
}

// Kr/Ka profile of metal grids, K = 2.5, 2.3, 2.1, 1.9, 1.7, 1.5, 1.3 at 0..6 m.
TEST(KrKaRatio, AtTheBandsOfTheProfile)
{
    // K[i] is the value at a depth of i metres, and the numerator runs linearly between
    // neighbours. The divisors in the figures below drop by 0.08333 per band, from 1.7 for 0-1
    // over 1.5333 for 2-3 to 1.2833 for 5-6, and end at 1.2 beyond 6 m. A depth of exactly 6 m
    // still belongs to band 5-6.
    const double K[7] = {2.5, 2.3, 2.1, 1.9, 1.7, 1.5, 1.3};
    // 2.5 m: band 2-3, (2.1 - 0.5 x 0.2) / 1.5333333 = 2.0 / 1.5333333 = 1.3043479
    EXPECT_NEAR(engine::MetalGridKrKaRatio(K, 2.5), 1.3043479, 1e-6);
    // 6 m: band 5-6, (1.5 - 1 x 0.2) / 1.2833333 = 1.3 / 1.2833333 = 1.0129871
    EXPECT_NEAR(engine::MetalGridKrKaRatio(K, 6.0), 1.0129871, 1e-6);
    // beyond 6 m: 1.3 / 1.2 = 1.0833333
    EXPECT_NEAR(engine::MetalGridKrKaRatio(K, 7.5), 1.0833333, 1e-6);
    // 0.5 m: band 0-1, (2.5 - 0.5 x 0.2) / 1.7 = 1.4117647
    EXPECT_NEAR(engine::MetalGridKrKaRatio(K, 0.5), 1.4117647, 1e-6);
    // at and above the top: 1.0
    EXPECT_EQ(engine::MetalGridKrKaRatio(K, 0.0), 1.0);
    // A layer above the top gives a negative depth; it must return exactly 1.0 and not extrapolate
    // the profile.
    EXPECT_EQ(engine::MetalGridKrKaRatio(K, -0.4), 1.0);
}

// Inputs for the pullout rules on layer index 0. The stored ratios 2.0 and 1.6 differ from what
// the resistances give, such as 30 / 12 = 2.5, so a result tells which rule produced it.
class TablePullout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_pulloutCdrStaticAnalysis[0] = 2.0;
        a.m_pulloutCdrSeismicAnalysis[0] = 1.6;
        a.m_pulloutPrStatic[0] = 30.0;
        a.m_pulloutPrSeismic[0] = 36.0;
        a.m_tmaxAnalysisCgm[0] = 12.0;
        a.m_tmaxPulloutAnalysisSeis[0] = 4.0;
        a.m_tmdPulloutAnalysis[0] = 8.0;
        // An LRFD method: the allowable-stress ones take no EV factor.
        a.m_designMethod = METHOD_AASHTO_2007;
        // The seismic formulas below divide by this factor: 12 / 1.35 = 8.888889.
        a.m_lfEvInternal = 1.35;
        a.m_lfEqInternal = 1.0;
    }
};

// Settings accumulate through the test: the live load option set for the second rule stays on for
// the Coherent Gravity cases after it. The third argument is the Kr/Ka ratio R.
TEST_F(TablePullout, RulesOfTheTable)
{
    CQzApp& a = theApp();
    a.m_liveLoadTmaxOption = 0;
    // Plain: static Cs x R = 2.0 x 1.0; seismic Cq.
    auto p = results::tables::AnalysisTablePullout(a, 0, 1.0, false);
    EXPECT_DOUBLE_EQ(p.staticRatio.value, 2.0);
    EXPECT_DOUBLE_EQ(p.seismicRatio.value, 1.6);
    // R = 1.25 > 1: static 2.5; seismic 1.6 x (1.25 x 4 + 8) / (4 + 8) = 1.6 x 13/12 = 1.7333333
    p = results::tables::AnalysisTablePullout(a, 0, 1.25, false);
    // R multiplies the static ratio as a whole, but in the seismic one it weighs only the 4.0 and
    // leaves the 8.0 alone, so 1.25 raises 1.6 by just 13/12.
    EXPECT_DOUBLE_EQ(p.staticRatio.value, 2.5);
    EXPECT_NEAR(p.seismicRatio.value, 1.7333333, 1e-6);
    // Live load not in pullout: seismic 36 / (8 + 4 x 1/1.35) = 36 / 10.962963 = 3.2837838
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    p = results::tables::AnalysisTablePullout(a, 0, 1.0, false);
    EXPECT_NEAR(p.seismicRatio.value, 3.2837838, 1e-6);
    // Coherent Gravity with a live surcharge on metal strips: static 30 / 12 = 2.5;
    // seismic 36 / (8 + 12 / 1.35) = 36 / 16.888889 = 2.1315789
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_liveSurcharge = 12.0;
    p = results::tables::AnalysisTablePullout(a, 0, 1.0, false);
    // The stored ratio of 2.0 is passed over here; the value is worked out anew as resistance over
    // tensile force.
    EXPECT_DOUBLE_EQ(p.staticRatio.value, 2.5);
    EXPECT_NEAR(p.seismicRatio.value, 2.1315789, 1e-6);
    // The same with the live load only on a strip load (flag from the caller).
    a.m_liveSurcharge = 0.0;
    // With the surcharge back at zero, the flag alone has to select the recalculated 2.5; the
    // stored ratio would give 2.0.
    p = results::tables::AnalysisTablePullout(a, 0, 1.0, true);
    EXPECT_DOUBLE_EQ(p.staticRatio.value, 2.5);
}

// Separates two outcomes: no tensile force leaves a defined but unbounded ratio, whereas a missing
// EV factor leaves the seismic ratio undefined.
TEST_F(TablePullout, ZeroDenominatorsGiveNoInfinity)
{
    CQzApp& a = theApp();
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_liveSurcharge = 12.0;
    a.m_tmaxAnalysisCgm[0] = 0.0;
    // Both parts of the seismic denominator must vanish: 0 + 0 / 1.35 = 0. With the 8.0 of SetUp
    // left in place the ratio would be finite.
    a.m_tmdPulloutAnalysis[0] = 0.0;
    // No demand: unbounded, shown "N/A", not a failure.
    auto p = results::tables::AnalysisTablePullout(a, 0, 1.0, false);
    EXPECT_EQ(p.staticRatio.value, results::kUnboundedRatio);
    EXPECT_EQ(p.seismicRatio.value, results::kUnboundedRatio);
    EXPECT_TRUE(p.staticRatio.defined);
    // No EV load factor: the seismic ratio has no meaning.
    a.m_tmaxAnalysisCgm[0] = 12.0;
    a.m_lfEvInternal = 0.0;
    p = results::tables::AnalysisTablePullout(a, 0, 1.0, false);
    EXPECT_FALSE(p.seismicRatio.defined);
    // The static ratio does not use the EV factor, so it stays at 30 / 12 = 2.5 while the seismic
    // one is undefined.
    EXPECT_DOUBLE_EQ(p.staticRatio.value, 30.0 / 12.0);

    // On the screen both read "N/A": the unbounded static ratio in black,
    // the seismic one without an EV factor in red (not met).
    TwoLayerGeogridWall(a);
    // Has to follow TwoLayerGeogridWall, which has just put back AASHTO 2002 and geogrid; the
    // rules tested here need a load factor method and metal reinforcement.
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_liveSurcharge = 12.0;
    a.m_tmaxAnalysisCgm[0] = 0.0;
    a.m_lfEvInternal = 0.0;
    CAnalysisLayoutTable dlg;
    WithScreen(dlg, "IDD_ANALYSIS_LAYOUT_TABLE", [&](fw::headless::Driver& d) {
        EXPECT_EQ(dlg.Sheet().Grid().CellText(8, 1), "N/A");
        EXPECT_EQ(dlg.Sheet().Grid().TextColor(8, 1), fw::kBlack);
        d.Click(1529);
        EXPECT_EQ(dlg.Sheet().Grid().CellText(8, 1), "N/A");
        // The text is the same in both views, so only the colour tells "nothing to resist" from
        // "cannot be judged".
        EXPECT_EQ(dlg.Sheet().Grid().TextColor(8, 1), fw::RGB(255, 0, 0));
    });
}

// The depth of a layer is the run height minus its elevation, for example 6.0 - 3.5 = 2.5 m. The
// profile is the one of the KrKaRatio test, so the same depths must give the same ratios.
TEST_F(TablePullout, MetalGridRatioAppliesOnlyInItsCase)
{
    CQzApp& a = theApp();
    const double K[7] = {2.5, 2.3, 2.1, 1.9, 1.7, 1.5, 1.3};
    std::copy(K, K + 7, a.m_krKaMetalGrid);
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_runHeight = 6.0;
    a.m_layoutLayerCount = 3;
    a.m_layoutElevation[0] = 3.5; // 2.5 m deep
    a.m_layoutElevation[1] = 0.0; // 6 m deep
    a.m_layoutElevation[2] = 6.0; // at the top
    // Left uninitialised on purpose of the checks: r[3] lies past the three layers and must still
    // come back as 1.0, so the function has to fill entries beyond the layer count.
    double r[101];
    results::tables::AnalysisTableKrKaRatios(a, r);
    EXPECT_NEAR(r[0], 1.3043479, 1e-6);
    EXPECT_NEAR(r[1], 1.0129871, 1e-6);
    EXPECT_EQ(r[2], 1.0);
    EXPECT_EQ(r[3], 1.0);
    // Nothing but the reinforcement kind changes, and the 1.3043479 of the first layer falls back
    // to 1.0.
    a.m_reinforcementKind = REINF_METAL_STRIP;
    results::tables::AnalysisTableKrKaRatios(a, r);
    EXPECT_EQ(r[0], 1.0);
}

} // namespace

namespace {

// The recording launcher and print service stand in for the desktop, so both buttons can be
// pressed and their effects read back afterwards.
TEST_F(AnalysisTable, ExcelButtonWritesTheTableAndPrintButtonItsTitle)
{
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    const std::string folder = kolv::test::MakeTempDir("table-export");
    // The file dialog's answer has to be in place before the click. The name comes without an
    // extension, and the export is expected to add ".xlsx".
    S().OnFileDialog(folder + "/north");
    Open([](const fw::Grid&, fw::headless::Driver& d) { d.Click(2383); });
    const std::string sheet = kolv::test::UnzippedSheet(folder + "/north.xlsx");
    for (const char* text : {"LAYER #", "Results of Analysis", "Fs-overall (pullout criterion)"})
        EXPECT_NE(sheet.find(text), std::string::npos) << text;
    // The values are numbers, shown as "0.1667" and "-0.1000".
    for (const char* value : {"0.1667", "-0.1"}) EXPECT_TRUE(kolv::test::HasNumberCell(sheet, value)) << value;
    // This file belongs in the data folder, not in the folder chosen for the workbook.
    EXPECT_TRUE(std::filesystem::exists(fw::JoinDataPath(theApp().m_dataFolder, "temp_A.ss7")));
    ASSERT_EQ(launcher.Calls().size(), 1u);

    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    theApp().m_documentPath = "Not saved, yet";
    Open([](const fw::Grid&, fw::headless::Driver& d) { d.Click(2384); });
    // Stops the test if nothing was printed, since the next line dereferences the job.
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    // Only the beginning is compared (rfind at position 0), because the text that follows "on" is
    // not fixed here.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Summary of Analysis Layout Results  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not saved, yet"), texts.end());
}

} // namespace

namespace {

TEST_F(AnalysisTable, CalculatorStartsTheDesktopCalculatorOrSaysWhyNot)
{
    // The list names the programs the launcher treats as installed, so the result does not depend
    // on the machine running the test.
    fw::RecordingLauncher launcher({"xdg-open", "galculator"});
    fw::ScopedLauncher scoped{launcher};
    Open([](const fw::Grid&, fw::headless::Driver& d) { d.Click(1857); });
    ASSERT_EQ(launcher.Calls().size(), 1u);
    // Searched as a part of the program text, so a name with a path in front of it would pass as
    // well.
    EXPECT_NE(launcher.Calls()[0].program.find("galculator"), std::string::npos);
    // No message so far, which makes the single one counted at the end belong to the second
    // attempt.
    EXPECT_TRUE(S().MessageTexts().empty());

    // With the calculator gone, the same button must report it in a message box; the answer to
    // that box is registered before the click.
    launcher.Uninstall("galculator");
    S().OnAnyMessageBox(fw::IDOK);
    Open([](const fw::Grid&, fw::headless::Driver& d) { d.Click(1857); });
    EXPECT_EQ(S().MessageTexts().size(), 1u);
}

} // namespace
