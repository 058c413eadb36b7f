// The DESIGN layout screen driven as a user would: the status pictures
// at equality, the table of pass marks with its failure count, the overlay
// check boxes, the ways out, and its commands.

#include "results/layouts/CDesignLayout.h"
#include "results/layouts/LayoutScreens.h"

#include "results/layouts/LayoutTestSupport.h"
#include "manager/run/RunFixture.h"
#include "results/ResultsDialogs.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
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

int H(int k) { return fw::Grid::kHeaderRowBase + k - 1; }

// AASHTO 2007-2010, geogrid with modular blocks, several types; three
// designed layers. Bearing CDR exactly at its requirement (met), sliding
// 0.001 below (not met), e/L exactly at its limit (not met).
void DesignWall(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_seismicNotApplicable = 1;
    a.m_layoutLayerCount = 3;
    const double z[3] = {0.4, 1.6, 2.8};
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = z[i];
        a.m_layoutLength[i] = 4.2;
        a.m_layerFailureX[i] = 1.5;
        a.m_geoLayerType[i] = i + 1;
        a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailPullout[i] = 1;
        a.m_designFailSliding[i] = a.m_designFailEccentricity[i] = 1;
    }
    a.m_designFailStrength[1] = 0;
    a.m_designFailPullout[2] = 0;
    a.m_designFailSliding[2] = 0;
    a.m_cdrBearing = 1.0;
    a.m_cdrSliding = 1.0;
    a.m_eLLimitLayersLrfd = 0.25;
    a.m_bearingFsStatic = 1.0;
    a.m_slidingFsStatic[0] = 0.999;
    a.m_eccEoverLStatic[0] = 0.25;
    a.m_stratum1Phi = 30.0;
}

class DesignLayout : public ::testing::Test {
protected:
    CQzApp& app = theApp();
};

TEST_F(DesignLayout, StatusPicturesAndTableOfPassMarks)
{
    DesignWall(app);
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        EXPECT_EQ(screen.GetWindowText(), "Design Layout -- AASHTO 2007-2010 (LRFD)");
        // Bearing met (tick), sliding and eccentricity not (empty box).
        EXPECT_TRUE(d.IsVisible(2109));
        EXPECT_FALSE(d.IsVisible(2110));
        EXPECT_FALSE(d.IsVisible(2111));
        EXPECT_TRUE(d.IsVisible(2112));
        EXPECT_FALSE(d.IsVisible(2113));
        EXPECT_TRUE(d.IsVisible(2114));
        EXPECT_EQ(d.Text(1841), "Bearing capacity based on length of bottom layer, CDR :");
        // Static only: the seismic boxes and their label are hidden.
        for (int id : {2469, 2468, 2470, 2471, 2472}) EXPECT_FALSE(d.IsVisible(id)) << id;
        EXPECT_TRUE(d.IsVisible(2465));
        EXPECT_TRUE(d.IsVisible(1681));
        EXPECT_TRUE(d.IsVisible(2038));
        EXPECT_FALSE(d.IsVisible(2059));
        EXPECT_FALSE(d.IsEnabled(1990));

        const fw::Grid& g = screen.Grid().Grid();
        EXPECT_EQ(g.CellText(0, H(1)), "#");
        EXPECT_EQ(g.CellText(1, H(1)), "G e o g r i d");
        EXPECT_EQ(g.CellText(4, H(1)), "S  T  A  T  U  S      O  F :");
        EXPECT_EQ(RowTexts(g, H(2), 8), (Row{"Elevation", "Length", "Type", "Connection Strength", "Geogrid Strength",
                                             "Pullout Resistance", " Direct  Sliding ", "Eccentricity"}));
        EXPECT_EQ(g.CellText(1, H(4)), "[m]");
        const std::vector<fw::CellSpan> spans = g.Spans();
        for (const fw::CellSpan s : {fw::CellSpan{0, H(1), 1, 4}, fw::CellSpan{1, H(1), 3, 1}, fw::CellSpan{4, H(1), 5, 1},
                                     fw::CellSpan{3, H(2), 1, 3}, fw::CellSpan{8, H(2), 1, 3}})
            EXPECT_NE(std::find(spans.begin(), spans.end(), s), spans.end()) << s.col << "," << s.row;
        EXPECT_EQ(RowTexts(g, 1, 8), (Row{"0.40", "4.20", "1", "1", "1", "1", "1", "1"}));
        EXPECT_EQ(RowTexts(g, 2, 8), (Row{"1.60", "4.20", "2", "1", "0", "1", "1", "1"}));
        EXPECT_EQ(RowTexts(g, 3, 8), (Row{"2.80", "4.20", "3", "1", "1", "0", "0", "1"}));
        EXPECT_EQ(g.StyleAt(5, 2).type, fw::CellType::CheckBox);
        EXPECT_EQ(g.MaxRows(), 3);
        EXPECT_EQ(g.RowBackColor(2), fw::RGB(255, 255, 185));
        EXPECT_EQ(screen.m_draw.failedCheckCount, 3);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// Wrap-around facing, single type, Imperial, seismic: "N / A" in the
// connection column (its marks count as met), a disabled CONNECS, "N/A"
// for the type; seismic values decide the pictures too.
TEST_F(DesignLayout, WrapAroundSingleTypeImperialSeismic)
{
    DesignWall(app);
    app.m_facingType = FACING_WRAP_AROUND;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_seismicNotApplicable = 0;
    app.m_slidingFsStatic[0] = 1.5;
    app.m_eccEoverLStatic[0] = 0.1;
    app.m_bearingFsSeismic = 0.999; // below 1.0 x 100 %
    app.m_slidingFsSeismic[0] = 1.0;
    app.m_eccEoverLSeismic[0] = 0.3999; // below 0.4
    app.m_seismicEoLSlidingLrfd = 0.4;
    app.m_liveSurcharge = 12.0;
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        const fw::Grid& g = screen.Grid().Grid();
        EXPECT_EQ(RowTexts(g, 1, 4), (Row{"1.31", "13.78", "N/A", "N / A"}));
        EXPECT_EQ(g.CellText(2, H(4)), "[ft]");
        EXPECT_FALSE(d.IsEnabled(1637));
        EXPECT_FALSE(d.IsVisible(2109));
        EXPECT_TRUE(d.IsVisible(2111));
        EXPECT_TRUE(d.IsVisible(2113));
        EXPECT_TRUE(d.IsVisible(2472));
        EXPECT_TRUE(d.IsVisible(2224)); // live load with seismicity
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// The read-out follows the mouse: positions inside the drawing in metres,
// "N/A" outside it (left of 0.4 W here).
TEST_F(DesignLayout, ReadOutFollowsTheMouse)
{
    DesignWall(app);
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        d.MouseMove(10, 10);
        EXPECT_EQ(d.Text(2334), "X = N/A");
        EXPECT_EQ(d.Text(2335), "Y = N/A");
        const int W = screen.m_draw.clientWidth, Hc = screen.m_draw.clientHeight;
        d.MouseMove(W - 2, 5);
        EXPECT_EQ(d.Text(2334).substr(0, 4), "X = ");
        EXPECT_NE(d.Text(2334), "X = N/A");
        EXPECT_EQ(d.Text(2335).substr(d.Text(2335).size() - 3), " m.");
        EXPECT_EQ(screen.m_xText, d.Text(2334));
        EXPECT_GT(Hc, 0);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// One check's overlays at a time: checking bearing disables the other
// rows, its seismic box keeps them disabled, unchecking both enables them.
TEST_F(DesignLayout, OverlayCheckBoxesOneCheckAtATime)
{
    DesignWall(app);
    app.m_seismicNotApplicable = 0;
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        const int others[] = {2466, 2425, 2467, 2470, 2471, 2472};
        S().ClearPaints();
        d.Click(2465);
        EXPECT_EQ(screen.m_draw.superimposeStatic[0], 1);
        for (int id : others) EXPECT_FALSE(d.IsEnabled(id)) << id;
        // The drawing area from 0.4 W to W and down to 0.6 H is repainted.
        const int W = screen.m_draw.clientWidth, Hh = screen.m_draw.clientHeight;
        EXPECT_TRUE(S().Repainted(screen, fw::Rect{int(0.4 * W), 0, W, int(0.6 * Hh)}));
        d.Click(2468);
        EXPECT_EQ(screen.m_draw.superimposeSeismic[0], 1);
        d.Click(2465);
        for (int id : others) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(2468);
        for (int id : others) EXPECT_TRUE(d.IsEnabled(id)) << id;
        EXPECT_EQ(screen.m_draw.superimposeStatic[0], 0);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// Note No.127 once per switching on of the seismic pullout overlay, not on
// every repaint; it opens after the paint, not inside it.
TEST_F(DesignLayout, Note127OncePerSwitchingOn)
{
    DesignWall(app);
    app.m_seismicNotApplicable = 0;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_lengthOption = LENGTH_PER_LAYER;
    int shown = 0;
    S().OnMessage(127, [&](Driver& d) {
        ++shown;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        d.Click(2472);
        EXPECT_EQ(shown, 1);
        screen.Invalidate();
        d.MouseMove(10, 10);
        EXPECT_EQ(shown, 1);
        d.Click(2472); // off
        d.Click(2472); // on again
        EXPECT_EQ(shown, 2);
        d.Click(fw::IDOK);
    });
    screen.DoModal();
}

// The ways out, as the DESIGN results dialog opens the screen: the flag
// it hands in comes back, and every way out writes it to m_globalRunDone.
TEST_F(DesignLayout, EveryWayOutWritesTheSearchFlag)
{
    RegisterLayoutScreens();
    struct Way {
        const char* name;
        void (*leave)(Driver&);
        int outsideRun;
    };
    const Way ways[] = {
        {"RETURN", [](Driver& d) { d.Click(fw::IDOK); }, 1},
        {"Esc", [](Driver& d) { d.PressEscape(); }, 0},
        {"close box", [](Driver& d) { d.Close(); }, 0},
    };
    for (const Way& way : ways) {
        for (int flag : {0, 1}) {
            SCOPED_TRACE(std::string(way.name) + " " + std::to_string(flag));
            ResetAppForTesting();
            CQzApp& a = theApp();
            DesignWall(a);
            a.m_outsideRun = 0;
            a.m_globalRunDone = 1 - flag;
            S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
                EXPECT_EQ(d.IsEnabled(1990), flag == 1);
                way.leave(d);
            });
            fw::DialogArgs args;
            args.Set("m_globalSearchDone", flag);
            fw::OpenDialog("CDesignLayout", args);
            EXPECT_EQ(args.Int("m_globalSearchDone", -1), flag);
            EXPECT_EQ(a.m_globalRunDone, flag);
            EXPECT_EQ(a.m_outsideRun, way.outsideRun);
        }
    }
    fw::RegisterDialog("CAnalysisLayout", {});
    fw::RegisterDialog("CDesignLayout", {});
}

TEST_F(DesignLayout, CommandsOpenTheirScreens)
{
    struct Case {
        const char* name;
        void (*setup)(CQzApp&);
        int button;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"STRENGS", [](CQzApp&) {}, 1636, {"CInternalStability"}},
        {"STRENGS metal", [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_MAT; }, 1636, {"CInternalStabilMetal"}},
        {"CONNECS", [](CQzApp&) {}, 1637, {"CConnection"}},
        {"CONNECS method 5", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, 1637, {"CConnection_D_2020"}},
        {"CONNECS metal", [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_STRIP; }, 1637, {"CConnectionMetal"}},
        {"PULLS", [](CQzApp&) {}, 1621, {"CPulloutSynergy"}},
        {"LARGE_TABLE", [](CQzApp&) {}, 1843, {"CDesignLayoutTable"}},
        {"Target Design Values", [](CQzApp&) {}, 2267, {"CRequiredDesignV"}},
        {"CALL_DXF", [](CQzApp&) {}, 2306, {"CCreateDXFfile"}},
        {"COMPOUND_RESULTS deep-seated", [](CQzApp& a) { a.m_globalDeepSeatedOnly = 1; }, 1990, {"CGlobalResultsDeep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        DesignWall(a);
        c.setup(a);
        StandIns standIns({"CInternalStability", "CInternalStabilMetal", "CConnection", "CConnection_D_2020",
                           "CConnectionMetal", "CPulloutSynergy", "CDesignLayoutTable", "CRequiredDesignV",
                           "CCreateDXFfile", "CGlobalResultsDeep", "CGlobalResults"});
        CDesignLayout screen;
        screen.m_globalSearchDone = 1;
        S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
            d.Click(c.button);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        ASSERT_EQ(standIns.Names(), c.opened);
        const fw::DialogArgs& args = standIns.OpenedDialogs()[0].args;
        if (c.button == 1636 || c.button == 1637) {
            EXPECT_EQ(args.Int("m_openedFrom"), 2);
        }
        if (c.button == 2306) {
            EXPECT_EQ(args.Int("m_drawingKind", -1), 1);
        }
    }
}

// Methods 5 and 6 hide LARGE_TABLE and the three ideal-value buttons; a
// class nobody registered says it is not available.
TEST_F(DesignLayout, Method5HidesTablesAndUnregisteredScreensSaySo)
{
    DesignWall(app);
    app.m_designMethod = METHOD_AASHTO_2017;
    CDesignLayout screen;
    S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
        for (int id : {1843, 2038, 2059, 2039}) EXPECT_FALSE(d.IsVisible(id)) << id;
        d.Click(1623);
        d.Click(fw::IDOK);
    });
    S().OnMessageBox(fw::NotAvailableText("CBearingSynergy"), fw::IDOK);
    screen.DoModal();
}

} // namespace


namespace {

class DesignRun : public kolv::test::RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        RegisterResultsDialogs();
        RegisterLayoutScreens();
    }
    void TearDown() override
    {
        RunTest::TearDown();
        for (const char* name : {"CStartResults", "CIntermResults", "CRequiredDesignV", "CResultsBarrier", "CAnalysisLayout",
                                 "CDesignLayout"})
            fw::RegisterDialog(name, {});
    }
};

// A DESIGN run under AASHTO 2017-2020 ends on the layout screen itself;
// whichever way it is left after a completed search, the report learns of
// the search, and Note 1125 follows.
TEST_F(DesignRun, Method5EndsOnTheLayoutScreen)
{
    StandIns search({"CGlobalROR", "CGlobalSearchGrid", "CGlobalRun"}, [](const std::string& name, fw::DialogArgs& args) {
        if (name == "CGlobalRun") args.Set("m_completed", 1);
        else args.Set("m_proceed", 1);
    });
    struct Way {
        const char* name;
        void (*leave)(Driver&);
    };
    const Way ways[] = {
        {"RETURN", [](Driver& d) { d.Click(fw::IDOK); }},
        {"Esc", [](Driver& d) { d.PressEscape(); }},
        {"close box", [](Driver& d) { d.Close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_designMethod = run.m_methodChoice = METHOD_AASHTO_2017;
        app.m_stratum1Phi = 30.0;
        app.m_globalRunDone = 0;
        S().ClearRecord();
        S().OnMessage(1125, [](Driver& d) { d.PressEnter(); });
        S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), "Design Layout -- AASHTO 2017-2020");
            d.Click(1562);
            way.leave(d);
        });
        run.OnRun();
        EXPECT_EQ(app.m_globalRunDone, 1);
        EXPECT_EQ(app.m_resultsAvailable, 1);
        EXPECT_EQ(app.m_outsideRun, 1);
        EXPECT_EQ(MessageNumbers(), std::vector<int>{1125});
    }
}

} // namespace
