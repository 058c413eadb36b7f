// The ANALYSIS results screen driven as a user would: the table of both
// layouts with its colours and "N/A" rules in both views and both unit
// systems, the ways out of a scripted run, and the commands with the
// short-layer warning.

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/LayoutScreens.h"
#include "results/AnalysisResults.h"

#include "results/layouts/LayoutTestSupport.h"
#include "manager/run/RunFixture.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using layouts::test::RowTexts;
using layouts::test::S;
using layouts::test::StandIns;
using Row = std::vector<std::string>;

constexpr fw::Color kRed = fw::RGB(255, 0, 0), kGreen = fw::RGB(0, 85, 0), kPurple = fw::RGB(146, 0, 146);
constexpr fw::Color kBlack = fw::RGB(0, 0, 0);

int H(int k) { return fw::Grid::kHeaderRowBase + k - 1; }

// AASHTO 2007-2010 (LRFD), geogrid, wrap-around facing, seismic; two
// layers at 0.4 and 2.2 m, 4.2 m long, types 1 and 2. Strength CDR
// required 0.8 (below 1, so the purple band shows).
void AnalysisWall(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_WRAP_AROUND;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.4;
    a.m_layoutElevation[1] = 2.2;
    for (int i = 0; i < 2; ++i) {
        a.m_layoutLength[i] = 4.2;
        a.m_layerFaceX[i] = 0.0;
        a.m_layerFailureX[i] = 1.5;
        a.m_geoLayerTypeAnl[i] = i + 1;
    }
    a.m_reqCdrStrength = 0.8;
    a.m_intRatioStatic[0] = 0.8; // = requirement below 1: purple
    a.m_intRatioStatic[1] = 1.2;
    a.m_strengthCdrSeismicAnalysis[0] = 0.79;
    a.m_strengthCdrSeismicAnalysis[1] = 1.0;
    a.m_pulloutCdrStaticAnalysis[0] = 1.0; // = CDR 1.0: meets
    a.m_pulloutCdrStaticAnalysis[1] = 0.999;
    a.m_pulloutCdrSeismicAnalysis[0] = 2.0;
    a.m_pulloutCdrSeismicAnalysis[1] = 0.5;
    a.m_slidingFsStatic[1] = 1.0;
    a.m_slidingFsStatic[2] = 1.5;
    a.m_slidingFsSeismic[1] = 0.9;
    a.m_slidingFsSeismic[2] = 1.1;
    a.m_eccEoverLStatic[1] = 0.25; // = limit: fails
    a.m_eccEoverLStatic[2] = -0.1;
    a.m_eccEoverLSeismic[1] = 0.39;
    a.m_eccEoverLSeismic[2] = 0.4; // = seismic limit: fails
    a.m_eLLimitLayersLrfd = 0.25;
    a.m_seismicEoLSlidingLrfd = 0.4;
    a.m_stratum1Phi = 30.0;
}

std::vector<fw::Color> RowColours(const fw::Grid& g, int row, int first, int last)
{
    std::vector<fw::Color> out;
    for (int c = first; c <= last; ++c) out.push_back(g.TextColor(c, row));
    return out;
}

class AnalysisLayout : public ::testing::Test {
protected:
    CQzApp& app = theApp();
};

TEST_F(AnalysisLayout, TableOfBothViewsWithColoursAtEquality)
{
    AnalysisWall(app);
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        EXPECT_EQ(screen.GetWindowText(), "Results of Analysis -- AASHTO 2007-2010 (LRFD)");
        EXPECT_TRUE(d.IsVisible(2352));
        EXPECT_FALSE(d.IsVisible(2363));
        const fw::Grid& g = screen.Grid().Grid();
        // Head.
        EXPECT_EQ(g.CellText(0, H(1)), "LAYER #");
        EXPECT_EQ(g.CellText(1, H(1)), "G e o g r i d");
        EXPECT_EQ(g.CellText(4, H(1)), "Connection Strength");
        EXPECT_EQ(g.CellText(7, H(1)), "Results of Analysis");
        EXPECT_EQ(RowTexts(g, H(2), 10),
                  (Row{"Elevation", "Length", "Type", "CDR\n(pullout criterion)", "CDR\n(break criterion)",
                       "CDR\n(geogrid strength)", "Geogrid Strength,\nCDR", "Pullout\nresistance,\nCDR",
                       "Direct sliding,\nCDR", "Eccentricity, e/L"}));
        EXPECT_EQ(g.CellText(1, H(4)), "[m]");
        EXPECT_EQ(g.CellText(2, H(4)), "[m]");
        const std::vector<fw::CellSpan> spans = g.Spans();
        for (const fw::CellSpan s : {fw::CellSpan{1, H(1), 3, 1}, fw::CellSpan{4, H(1), 3, 1}, fw::CellSpan{7, H(1), 4, 1},
                                     fw::CellSpan{0, H(1), 1, 4}, fw::CellSpan{1, H(2), 1, 2}, fw::CellSpan{10, H(2), 1, 3}})
            EXPECT_NE(std::find(spans.begin(), spans.end(), s), spans.end()) << s.col << "," << s.row;
        EXPECT_EQ(g.ColWidth(3), 5.0);
        EXPECT_EQ(g.MaxRows(), 2);
        EXPECT_EQ(g.RowBackColor(1), fw::RGB(206, 255, 255));
        EXPECT_EQ(g.RowBackColor(2), fw::RGB(255, 255, 185));

        // Static rows: wrap-around facing shows N/A for the connection.
        EXPECT_EQ(RowTexts(g, 1, 10), (Row{"0.40", "4.20", "1", "N/A", "N/A", "N/A", "0.800", "1.000", "1.000", "0.2500"}));
        EXPECT_EQ(RowTexts(g, 2, 10), (Row{"2.20", "4.20", "2", "N/A", "N/A", "N/A", "1.200", "0.999", "1.500", "-0.1000"}));
        EXPECT_EQ(RowColours(g, 1, 4, 10), (std::vector<fw::Color>{kBlack, kBlack, kBlack, kPurple, kGreen, kGreen, kRed}));
        EXPECT_EQ(RowColours(g, 2, 7, 10), (std::vector<fw::Color>{kGreen, kRed, kGreen, kGreen}));
        EXPECT_EQ(screen.m_bearingLabel, "Bearing capacity :  CDR =");

        d.Click(1529);
        EXPECT_EQ(RowTexts(g, 1, 10), (Row{"0.40", "4.20", "1", "N/A", "N/A", "N/A", "0.790", "2.000", "0.900", "0.3900"}));
        EXPECT_EQ(RowTexts(g, 2, 10), (Row{"2.20", "4.20", "2", "N/A", "N/A", "N/A", "1.000", "0.500", "1.100", "0.4000"}));
        EXPECT_EQ(RowColours(g, 1, 7, 10), (std::vector<fw::Color>{kRed, kGreen, kRed, kGreen}));
        EXPECT_EQ(RowColours(g, 2, 7, 10), (std::vector<fw::Color>{kGreen, kRed, kGreen, kRed}));
        EXPECT_EQ(screen.m_draw.view, 1);

        d.Click(1528); // back to the opening's texts and colours
        EXPECT_EQ(RowTexts(g, 1, 10), (Row{"0.40", "4.20", "1", "N/A", "N/A", "N/A", "0.800", "1.000", "1.000", "0.2500"}));
        EXPECT_EQ(RowColours(g, 1, 7, 10), (std::vector<fw::Color>{kPurple, kGreen, kGreen, kRed}));
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// Imperial: 0.4 m = 1.31 ft, 2.2 m = 7.22 ft, 4.2 m = 13.78 ft; ASD
// (AASHTO 2002): Fs heads; without seismicity both radios are disabled.
TEST_F(AnalysisLayout, ImperialAsdStaticOnly)
{
    AnalysisWall(app);
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_seismicNotApplicable = 1;
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        const fw::Grid& g = screen.Grid().Grid();
        EXPECT_EQ(g.CellText(1, H(4)), "[ft]");
        EXPECT_EQ(RowTexts(g, 1, 3), (Row{"1.31", "13.78", "1"}));
        EXPECT_EQ(RowTexts(g, 2, 3), (Row{"7.22", "13.78", "2"}));
        EXPECT_EQ(g.CellText(8, H(2)), "Pullout resistance, Fs");
        EXPECT_EQ(g.CellText(4, H(2)), "Fs-overall (pullout criterion)");
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
        EXPECT_FALSE(d.IsVisible(1681)); // LOAD_FACT only for methods 3 to 6
        EXPECT_EQ(screen.m_bearingLabel, "Bearing capacity :  Fs =");
        EXPECT_EQ(d.Text(1842), "Foundation interface:  Fs-direct sliding =");
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// "N/A" marks of the facing and of overlapping back-to-back layers.
TEST_F(AnalysisLayout, NotApplicableMarks)
{
    struct Case {
        const char* name;
        void (*setup)(CQzApp&);
        std::vector<int> na;    // columns that read N/A
        std::vector<int> values; // columns that keep a value
    };
    const Case cases[] = {
        {"precast panels", [](CQzApp& a) { a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST; }, {4}, {7, 9}},
        {"blocks with CRu/CRcr",
         [](CQzApp& a) {
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 1;
         },
         {4},
         {9}},
        {"back-to-back, 2L = W",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bReinfLength = 5.0;
             a.m_b2bDistanceW = 10.0;
         },
         {4, 5, 6},
         {9}},
        {"back-to-back, 2L > W",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bReinfLength = 5.01;
             a.m_b2bDistanceW = 10.0;
         },
         {4, 5, 6, 9},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        AnalysisWall(a);
        c.setup(a);
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            const fw::Grid& g = screen.Grid().Grid();
            for (int col : c.na) EXPECT_EQ(g.CellText(col, 1), "N/A") << col;
            for (int col : c.values) EXPECT_NE(g.CellText(col, 1), "N/A") << col;
            EXPECT_EQ(d.IsVisible(2026), a.m_geometryKind == GEOMETRY_COMPLEX);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
    }
}

// Method 6: grid 2363 with the strain against the type's maximum strain
// (equality fails); a type outside 1 to 5 has no stiffness: "N/A".
TEST_F(AnalysisLayout, StiffnessMethodTableWithStrain)
{
    AnalysisWall(app);
    app.m_designMethod = METHOD_STIFFNESS_2020;
    app.m_layoutLayerCount = 3;
    app.m_layoutElevation[2] = 3.0;
    app.m_layoutLength[2] = 4.2;
    app.m_layerFailureX[2] = 1.0;
    app.m_geoLayerTypeAnl[2] = 7;
    app.m_geosynJ2[0] = app.m_geosynJ2[1] = 1000.0;
    app.m_geosynEpsMax[0] = 2.5;
    app.m_geosynEpsMax[1] = 2.5;
    app.m_phiSf = 1.0;
    // Strain = T x 100 / (phi_sf J2): 25 kN/m -> 2.5 % (= the limit), 12.5 -> 1.25 %.
    app.m_tmaxAnalysisFirstPass[0] = 25.0;
    app.m_tmaxAnalysisFirstPass[1] = 12.5;
    app.m_tmaxAnalysisFirstPass[2] = 12.5;
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2363));
        EXPECT_FALSE(d.IsVisible(2352));
        EXPECT_TRUE(d.IsVisible(2697));
        EXPECT_FALSE(d.IsVisible(2157));
        EXPECT_FALSE(d.IsVisible(2172));
        EXPECT_FALSE(d.IsVisible(2038));
        const fw::Grid& g = screen.GridStiffness().Grid();
        EXPECT_EQ(g.CellText(8, H(2)), "Reinforcemet\nStrain\n%");
        EXPECT_EQ(g.CellText(6, 1), "N/A");
        EXPECT_EQ(g.CellText(8, 1), "2.500");
        EXPECT_EQ(g.TextColor(8, 1), kRed);
        EXPECT_EQ(g.CellText(8, 2), "1.250");
        EXPECT_EQ(g.TextColor(8, 2), kGreen);
        // Type 7 has no stiffness: no strain, and its check is not met.
        EXPECT_EQ(g.CellText(8, 3), "N/A");
        EXPECT_EQ(g.TextColor(8, 3), kRed);
        d.Click(1529);
        EXPECT_EQ(g.CellText(8, 1), "N/A"); // no seismic strain
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// ---- the ways out of a scripted run

class AnalysisRun : public kolv::test::RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        RegisterLayoutScreens();
    }
    void TearDown() override
    {
        RunTest::TearDown();
        fw::RegisterDialog("CDesignLayout", {});
    }
};

// The search from the screen runs to its end through stand-ins of the
// search's dialogs; then the screen is left.
TEST_F(AnalysisRun, EveryWayOutHandsTheSearchFlagToTheDesignState)
{
    StandIns search({"CGlobalROR", "CGlobalSearchGrid", "CGlobalRun", "CHeightAndStrengthA"},
                    [](const std::string& name, fw::DialogArgs& args) {
                        if (name == "CGlobalRun") args.Set("m_completed", 1);
                        else args.Set("m_proceed", 1);
                    });
    struct Way {
        const char* name;
        void (*leave)(Driver&);
        int resultsAvailable;
    };
    const Way ways[] = {
        {"RETURN", [](Driver& d) { d.Click(fw::IDOK); }, 1},
        {"Esc", [](Driver& d) { d.PressEscape(); }, 1},
        {"close box", [](Driver& d) { d.Close(); }, 1},
        {"MODIF_REINF", [](Driver& d) { d.Click(2293); }, 0},
    };
    for (const Way& way : ways) {
        for (int search : {0, 1}) {
            SCOPED_TRACE(std::string(way.name) + (search ? " after a search" : " without a search"));
            UseQuietWall(MODE_ANALYSIS);
            app.m_stratum1Phi = 30.0;
            app.m_globalRunDone = search ? 0 : 1; // a previous run's value
            app.m_resultsAvailable = 1 - way.resultsAvailable;
            int outsideRunInside = -1;
            S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
                outsideRunInside = app.m_outsideRun;
                if (search) {
                    d.Click(1562);
                    EXPECT_TRUE(d.IsEnabled(1990));
                }
                way.leave(d);
            });
            run.OnRun();
            EXPECT_EQ(outsideRunInside, 0);
            EXPECT_EQ(app.m_globalRunDone, search);
            EXPECT_EQ(app.m_resultsAvailable, way.resultsAvailable);
            EXPECT_EQ(app.m_outsideRun, 1);
        }
    }
    // MODIF_REINF opened the analysis layout input of geosynthetics.
    const std::vector<std::string> names = search.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "CHeightAndStrengthA"), 2);
}

// Only RETURN marks the run as over from the screen itself; Esc leaves
// m_outsideRun to the run that opened it.
TEST_F(AnalysisLayout, ReturnMarksTheRunOverEscDoesNot)
{
    AnalysisWall(app);
    for (bool viaReturn : {true, false}) {
        app.m_outsideRun = 0;
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            if (viaReturn) d.Click(fw::IDOK);
            else d.PressEscape();
        });
        screen.DoModal();
        EXPECT_EQ(app.m_outsideRun, viaReturn ? 1 : 0);
        EXPECT_EQ(screen.m_keepResults, 1);
    }
}

// ---- commands

const std::vector<std::string> kClasses = {
    "CBearingSynergy",     "CDirectSlidSynergy",   "CEccentricSynergy",        "CInternalStabilityA",
    "CInternalStabilMetalA", "CInternalStabilityStiff_A", "CConnectionsA",    "CConnectionsA_2020",
    "CConnectionMetalA",   "CPulloutSynergy",      "CPulloutMetalSynergy",     "CSoilLoadDisplay",
    "CSoilLoadDisplay_2020", "CLRFD_Data",         "CLRFD_Data_Stiff",         "CAnalysisLayoutTable",
    "CAnalysisLayoutTable_Stiff", "CGlobalResults", "CGlobalResultsDeep",      "CSaveAsBitmap",
    "CCreateDXFfile",      "CResultsBarrier",      "Save as Text",             "CALL_PAINT",
    "Export to Pelro",
};

struct CommandCase {
    const char* name;
    void (*setup)(CQzApp&);
    int button;
    std::vector<std::string> opened;
};

TEST_F(AnalysisLayout, CommandsOpenTheirScreens)
{
    const CommandCase cases[] = {
        {"BEARS", [](CQzApp&) {}, 1623, {"CBearingSynergy"}},
        {"SLIDS", [](CQzApp&) {}, 1617, {"CDirectSlidSynergy"}},
        {"ECCENTS", [](CQzApp&) {}, 1622, {"CEccentricSynergy"}},
        {"STRENGS geosynthetic", [](CQzApp&) {}, 1636, {"CInternalStabilityA"}},
        {"STRENGS method 6", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, 1636, {"CInternalStabilityStiff_A"}},
        {"STRENGS metal, method 6",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             a.m_reinforcementKind = REINF_METAL_STRIP;
         },
         1636,
         {"CInternalStabilMetalA"}},
        {"CONNECS method 6",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
         },
         1637,
         {"CConnectionsA_2020"}},
        {"CONNECS method 3",
         [](CQzApp& a) { a.m_facingTypeAnl = FACING_MODULAR_BLOCKS; },
         1637,
         {"CConnectionsA"}},
        {"CONNECS metal",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_MAT;
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
         },
         1637,
         {"CConnectionMetalA"}},
        {"PULLS metal", [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_MAT; }, 1621, {"CPulloutMetalSynergy"}},
        {"SOIL1", [](CQzApp&) {}, 1679, {"CSoilLoadDisplay"}},
        {"SOIL1 method 5", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, 1679, {"CSoilLoadDisplay_2020"}},
        {"LOAD_FACT", [](CQzApp&) {}, 1681, {"CLRFD_Data"}},
        {"LOAD_FACT method 6", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, 1681, {"CLRFD_Data_Stiff"}},
        {"LARGE_TABLE", [](CQzApp&) {}, 1843, {"CAnalysisLayoutTable"}},
        {"LARGE_TABLE method 6", [](CQzApp& a) { a.m_designMethod = METHOD_STIFFNESS_2020; }, 1843,
         {"CAnalysisLayoutTable_Stiff"}},
        {"CALL_DXF", [](CQzApp&) {}, 2306, {"CCreateDXFfile"}},
        {"CALL_PAINT", [](CQzApp&) {}, 2305, {"CALL_PAINT"}},
        {"Export to Pelro", [](CQzApp&) {}, 2345, {"Export to Pelro"}},
        {"Save as Text", [](CQzApp&) {}, 2157, {"Save as Text"}},
        {"Save as Bitmap", [](CQzApp&) {}, 2172, {"CSaveAsBitmap"}},
        {"BARRIER",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_FHWA_NHI_10_024;
             a.m_considerTrafficImpact = 1;
             a.m_barrierKind = BARRIER_TRAFFIC;
         },
         2545,
         {"CResultsBarrier"}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        AnalysisWall(a);
        c.setup(a);
        StandIns standIns(kClasses);
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            d.Click(c.button);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        EXPECT_EQ(standIns.Names(), c.opened);
        if (c.button == 2306) {
            EXPECT_EQ(standIns.OpenedDialogs()[0].args.Int("m_drawingKind", -1), 0);
        }
        if (c.button == 2545) {
            // The ratios just recomputed for the two top layers are handed over.
            const fw::DialogArgs& args = standIns.OpenedDialogs()[0].args;
            EXPECT_DOUBLE_EQ(args.Value("m_cdrStrength0", -1.0), a.m_barrierCdrStrength[0]);
            EXPECT_DOUBLE_EQ(args.Value("m_cdrPullout1", -1.0), a.m_barrierCdrPullout[1]);
        }
    }
}

// The short-layer warning: a layer exactly as long as its distance to the
// failure surface raises none, 0.001 m shorter does, on every press; on a
// back-to-back wall the wedge note follows.
TEST_F(AnalysisLayout, ShortLayerWarningOnEveryPress)
{
    AnalysisWall(app);
    app.m_layerFailureX[1] = 4.2; // = the length: not short
    StandIns standIns(kClasses);
    {
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
        results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            d.Click(1621);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_ANALYSIS_LAYOUT"}));
    }
    S().ClearRecord();
    app.m_layerFailureX[1] = 4.201;
    app.m_layoutLength[1] = 4.2;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 5.5;
    // The drawing's own warning pair comes once, at the first paint.
    S().OnDialog("IDD_WARNING_PULLOUT", [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    S().OnDialog("IDD_WTW_ANALYSIS_WEDGE", [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        d.Click(1636);
        d.Click(1621);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_ANALYSIS_LAYOUT", "IDD_WARNING_PULLOUT", "IDD_WTW_ANALYSIS_WEDGE",
                                        "IDD_WARNING_PULLOUT", "IDD_WTW_ANALYSIS_WEDGE", "IDD_WARNING_PULLOUT",
                                        "IDD_WTW_ANALYSIS_WEDGE"}));
}

// CALCULATOR starts the desktop calculator; without one the user is told.
TEST_F(AnalysisLayout, CalculatorStartsTheDesktopCalculator)
{
    AnalysisWall(app);
    fw::RecordingLauncher launcher({"kcalc"});
    fw::SetLauncher(&launcher);
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        d.Click(1857);
        launcher.Uninstall("kcalc");
        d.Click(1857);
        d.Click(fw::IDOK);
    });
    S().OnAnyMessageBox(fw::IDOK);
    screen.DoModal();
    fw::SetLauncher(nullptr);
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_NE(launcher.Calls()[0].program.find("kcalc"), std::string::npos);
    EXPECT_EQ(S().MessageTexts().size(), 1u);
}

} // namespace

namespace {

// A zero demand leaves the ratio unbounded: "N/A" in black, no failure;
// an e/L stays a number (the engine's value at a zero length fails).
TEST_F(AnalysisLayout, ZeroDemandRatioReadsNotApplicable)
{
    AnalysisWall(app);
    app.m_pulloutCdrStaticAnalysis[0] = 1.0e6;
    app.m_eccEoverLStatic[2] = 1.0e6;
    results::DeriveAnalysisResults(app);
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        const fw::Grid& g = screen.Grid().Grid();
        EXPECT_EQ(g.CellText(8, 1), "N/A");
        EXPECT_EQ(g.TextColor(8, 1), kBlack);
        EXPECT_EQ(g.CellText(10, 2), "1000000.0000");
        EXPECT_EQ(g.TextColor(10, 2), kRed);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

} // namespace

namespace {

// The seismic trial-wedge search stopped short: Note 2010 at the opening
// with the distance (m_moWedgeResult[1] + [5]) = 3.25 + 1.5 m.
TEST_F(AnalysisLayout, WedgeSearchNoteAtOpening)
{
    AnalysisWall(app);
    app.m_moWedgeFlag[3] = 1;
    app.m_moWedgeResult[1] = 3.25;
    app.m_moWedgeResult[5] = 1.5;
    results::DeriveAnalysisResults(app);
    std::string text;
    S().OnMessage(2010, [&](Driver& d) {
        text = d.Dialog().GetMessageText();
        d.Click(fw::IDOK);
    });
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [](Driver& d) { d.Click(fw::IDOK); });
    screen.DoModal();
    EXPECT_NE(text.find("max(4.75) m., "), std::string::npos) << text;
}

// A strip load left out at some levels: its note opens after the first
// paint, once; switching the view repaints without raising it again.
TEST_F(AnalysisLayout, LoadNoteOnceAfterTheFirstPaint)
{
    AnalysisWall(app);
    app.m_levelStripLoadNotIncluded[0] = 1;
    app.m_levelStripLoadNotIncluded[1] = 0;
    app.m_levelStripLoadNotIncluded[2] = 0;
    results::DeriveAnalysisResults(app);
    int notes = 0;
    S().OnDialog("IDD_LOAD_NOT_INCLUDED_STRIP", [&](Driver& d) {
        ++notes;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        d.Click(1529);
        d.Click(1528);
        EXPECT_TRUE(S().Repainted(screen, fw::Rect{int(0.014 * screen.m_draw.clientWidth), int(0.4408 * screen.m_draw.clientHeight),
                                                    int(0.474 * screen.m_draw.clientWidth), int(0.5263 * screen.m_draw.clientHeight)}));
        d.Click(fw::IDOK);
    });
    screen.DoModal();
    EXPECT_EQ(notes, 1);
}

} // namespace

namespace {

// IDEAL_ULT: the targets first; Cancel there opens no ideal values, OK
// stores the targets and opens them. The design screen opens them directly.
TEST_F(AnalysisLayout, IdealValuesAfterTheTargets)
{
    AnalysisWall(app);
    app.m_designMethod = METHOD_AASHTO_2002;
    results::DeriveAnalysisResults(app);
    CAnalysisLayout screen;
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [](Driver& d) {
        d.Type(1294, "1.6");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_IDEAL_PLASTICS", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [](Driver& d) {
        d.Click(2038);
        d.Click(2038);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_ANALYSIS_LAYOUT", "IDD_IDEAL_Fs_ANALYSIS",
                                                           "IDD_IDEAL_Fs_ANALYSIS", "IDD_IDEAL_PLASTICS"}));
    EXPECT_DOUBLE_EQ(app.m_targetFsStrength, 1.6);
}

// The stiffness-method document opens from the program's folders; when it
// is not there the user is told which file is missing.
TEST_F(AnalysisLayout, StiffnessDocumentMissingIsSaid)
{
    AnalysisWall(app);
    app.m_designMethod = METHOD_STIFFNESS_2020;
    results::DeriveAnalysisResults(app);
    fw::RecordingLauncher launcher;
    fw::SetLauncher(&launcher);
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [](Driver& d) {
        d.Click(2697);
        d.Click(fw::IDOK);
    });
    S().OnAnyMessageBox(fw::IDOK);
    screen.DoModal();
    fw::SetLauncher(nullptr);
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find("Implementation of Stiffness Method in KOLV.pdf"), std::string::npos);
    EXPECT_TRUE(launcher.Calls().empty());
}

} // namespace

namespace {

// The note buttons: CDR NOTE, the two deviations and live load with
// seismicity; COMPOUND_RESULTS after a search opens the global results.
TEST_F(AnalysisLayout, NoteButtons)
{
    AnalysisWall(app);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 5.5;
    app.m_b2bLiveSurcharge = 12.0;
    results::DeriveAnalysisResults(app);
    for (const char* note : {"IDD_LRFD_RoL_NOTE", "IDD_DEVIATION_EoL", "IDD_DEVIATION_WTW", "IDD_NOTE_LIVE_LOAD"})
        S().OnDialog(note, [](Driver& d) { d.PressEnter(); });
    StandIns standIns({"CGlobalROR", "CGlobalSearchGrid", "CGlobalRun", "CGlobalResults"},
                      [](const std::string& name, fw::DialogArgs& args) {
                          if (name == "CGlobalRun") args.Set("m_completed", 1);
                          else args.Set("m_proceed", 1);
                      });
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2026));
        EXPECT_TRUE(d.IsVisible(2224));
        for (int id : {2391, 2025, 2026, 2224}) d.Click(id);
        d.Click(1562);
        d.Click(1990);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
    const std::vector<std::string> names = S().DialogNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 5),
              (std::vector<std::string>{"IDD_LRFD_RoL_NOTE", "IDD_DEVIATION_EoL", "IDD_DEVIATION_WTW", "IDD_NOTE_LIVE_LOAD"}));
    EXPECT_EQ(standIns.Names().back(), "CGlobalResults");
}

// A layout without layers: the heads only, no note, nothing longest.
TEST_F(AnalysisLayout, LayoutWithoutLayers)
{
    AnalysisWall(app);
    app.m_layoutLayerCount = 0;
    results::DeriveAnalysisResults(app);
    CAnalysisLayout screen;
    S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
        const fw::Grid& g = screen.Grid().Grid();
        EXPECT_EQ(g.MaxRows(), 0);
        EXPECT_EQ(g.CellText(1, H(2)), "Elevation");
        EXPECT_EQ(g.CellText(1, 1), "");
        EXPECT_EQ(screen.m_maxLength, 0.0);
        d.Click(1529);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
    EXPECT_EQ(S().DialogNames(), std::vector<std::string>{"IDD_ANALYSIS_LAYOUT"});
}

} // namespace
