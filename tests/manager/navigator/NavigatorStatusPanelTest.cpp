// The navigator's status panel as painted (texts, colours, places), its
// refresh after the reinforcement dialog, the counts it compares, and the
// surcharges the Stiffness Method 2020 check finds over the layers.

#include "NavigatorFixture.h"

#include "manager/navigator/NavigatorChecks.h"
#include "framework/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace navtest;

constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);

// Geogrid in ANALYSIS, segmental panels, three types and connection data
// for two: "Three types specified" in blue, "Two types checked - Conflict"
// in red, in the two status boxes.
TEST_F(NavigatorTest, PanelPaintsTheCountsAndTheConflictInRed)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_AASHTO_98, REINF_GEOGRID, FACING_SEGMENTAL_PANELS);
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastTypeAnl = 1;
    RunNavigator([&](Driver& d) {
        const fw::Size size = d.Window().GetClientSize();
        // 299 x 328 dialog units at the headless 6 x 13 base units.
        ASSERT_EQ(size.cx, 448);
        ASSERT_EQ(size.cy, 533);
        fw::RecordingDC dc({.width = size.cx, .height = size.cy});
        d.Window().Invalidate();
        d.Window().Paint(dc);
        ASSERT_EQ(dc.Texts(), (std::vector<std::string>{"Three types specified", "Two types checked - Conflict"}));
        const fw::RecordedItem* specified = dc.FindText("Three types specified");
        const fw::RecordedItem* checked = dc.FindText("Two types checked - Conflict");
        // x = 0.5563 x 448 = 249.2; y = 0.3963 x 533 = 211.3 and 0.4573 x 533 = 243.8.
        EXPECT_EQ(specified->points.at(0), (fw::Point{249, 211}));
        EXPECT_EQ(checked->points.at(0), (fw::Point{249, 243}));
        EXPECT_EQ(specified->textColor, kBlue);
        EXPECT_EQ(checked->textColor, kRed);
        EXPECT_EQ(checked->bkColor, CModifyInput::kBackground);
        EXPECT_EQ(checked->font.face, "MS Sans Serif");
        // Both lie in the status boxes (x 159 to 273, y 125 to 162 dialog units).
        EXPECT_GT(specified->rect.top, 125 * 13 / 8);
        EXPECT_LT(checked->rect.bottom, 162 * 13 / 8);
        EXPECT_LT(checked->rect.right, 273 * 6 / 4);
        d.PressEscape();
    });
}

TEST_F(NavigatorTest, PanelLinesForEachCount)
{
    struct Row {
        const char* what;
        int mode, reinforcement, facing, spacing, types, connections;
        const char* specified;
        const char* checked;
        fw::Color colour;
    };
    const Row rows[] = {
        {"connection data for more types than specified", MODE_ANALYSIS, REINF_GEOGRID, FACING_FULL_HEIGHT_PRECAST,
         SPACING_MULTIPLE, 1, 4, "Two types specified", "Five types checked - OK", kBlue},
        {"DESIGN with one spacing counts one type", MODE_DESIGN, REINF_GEOTEXTILE, FACING_MODULAR_BLOCKS,
         SPACING_EQUAL_SINGLE, 4, 0, "Single type specified", "Single type checked - OK", kBlue},
        {"DESIGN with multiple spacing counts them all", MODE_DESIGN, REINF_GEOGRID, FACING_MODULAR_BLOCKS,
         SPACING_MULTIPLE, 4, 3, "Five types specified", "Four types checked - Conflict", kRed},
        {"metal in ANALYSIS", MODE_ANALYSIS, REINF_METAL_STRIP, FACING_SEGMENTAL_PANELS, SPACING_MULTIPLE, 1, 3,
         "Two types specified", "Four types checked - OK", kBlue},
        {"a wrapped face: OK alone", MODE_DESIGN, REINF_GEOGRID, FACING_WRAP_AROUND, SPACING_MULTIPLE, 2, 2,
         "Three types specified", "OK", kBlue},
        {"a wrapped face: nothing for a conflict", MODE_ANALYSIS, REINF_GEOGRID, FACING_WRAP_AROUND, SPACING_MULTIPLE,
         2, 0, "Three types specified", "", kRed},
        {"no connection data yet", MODE_ANALYSIS, REINF_GEOGRID, FACING_MODULAR_BLOCKS, SPACING_MULTIPLE, 0, -1,
         "Single type specified", "Conflict", kRed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CQzApp& app = Project(r.mode, METHOD_AASHTO_2002, r.reinforcement, r.facing);
        app.m_spacingOption = r.spacing;
        const bool geo = r.reinforcement <= REINF_GEOTEXTILE;
        const bool design = r.mode == MODE_DESIGN;
        // Put the other family's and the other mode's counts out of the way.
        app.m_geoLastType = app.m_geoLastTypeAnl = app.m_metalLastType = app.m_metalLastTypeAnl = 3;
        app.m_connTableLastType = app.m_connTableLastTypeAnl = app.m_metalConnLastType = app.m_metalConnLastTypeAnl = 0;
        (geo ? (design ? app.m_geoLastType : app.m_geoLastTypeAnl) : (design ? app.m_metalLastType : app.m_metalLastTypeAnl)) = r.types;
        (geo ? (design ? app.m_connTableLastType : app.m_connTableLastTypeAnl)
             : (design ? app.m_metalConnLastType : app.m_metalConnLastTypeAnl)) = r.connections;
        const navigator::StatusPanel panel = navigator::StatusPanelOf(app);
        EXPECT_EQ(panel.specified, r.specified);
        EXPECT_EQ(panel.checked, r.checked);
        EXPECT_EQ(panel.checkedColor, r.colour);
    }
}

// The reinforcement dialog changes the type count; the panel's rectangle
// is repainted and shows the new count.
TEST_F(NavigatorTest, PanelFollowsTheReinforcementDialog)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_AASHTO_98, REINF_GEOGRID, FACING_SEGMENTAL_PANELS);
    app.m_geoLastTypeAnl = 0;
    app.m_connTableLastTypeAnl = 4;
    Next("IDD_GEOGRID_A");
    m_onNext["CGeogridA"] = [&] { app.m_geoLastTypeAnl = 4; };
    RunNavigator([&](Driver& d) {
        auto& nav = static_cast<CModifyInput&>(d.Dialog());
        S().ClearPaints();
        d.Click(kIdReinforcement);
        // 0.53 x 448, 0.28 x 533 to 0.95 x 448, 0.5 x 533.
        EXPECT_EQ(nav.StatusPanelRect(), (fw::Rect{237, 149, 425, 266}));
        EXPECT_TRUE(S().Repainted(d.Window(), nav.StatusPanelRect()));
        ASSERT_FALSE(S().Paints().empty());
        const std::vector<std::string>& texts = S().Paints().back().texts;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Five types specified"), texts.end());
        d.PressEscape();
    });
}

// Each load kind against a layer 3.0 m long, at the edge and just inside.
TEST(NavigatorSurcharge, LoadsThatReachOverTheLayers)
{
    struct Row {
        const char* what;
        std::function<void(CQzApp&)> load;
        bool fires;
    };
    const Row rows[] = {
        {"strip: near edge 2.9 < 3.0", [](CQzApp& a) { a.m_hasStripLoad = 1; a.m_stripB[2] = 0.2; a.m_stripD[2] = 3.0; a.m_stripPvLive[2] = 5; }, true},
        {"strip: near edge at 3.0", [](CQzApp& a) { a.m_hasStripLoad = 1; a.m_stripB[2] = 0.2; a.m_stripD[2] = 3.1; a.m_stripPvLive[2] = 5; }, false},
        {"strip: flag off", [](CQzApp& a) { a.m_hasStripLoad = 0; a.m_stripD[0] = 1.0; a.m_stripPvDead[0] = 5; }, false},
        {"strip: a load of 0.001 is none", [](CQzApp& a) { a.m_hasStripLoad = 1; a.m_stripD[0] = 1.0; a.m_stripPvDead[0] = 0.001; }, false},
        {"isolated: near edge 2.5", [](CQzApp& a) { a.m_hasIsolatedLoad = 1; a.m_isoB[1] = 1.0; a.m_isoD[1] = 3.0; a.m_isoPvDead[1] = 20; }, true},
        {"point load at 2.99", [](CQzApp& a) { a.m_hasPointLoad = 1; a.m_pointD = 2.99; a.m_pointPv = 50; }, true},
        {"point load at 3.0", [](CQzApp& a) { a.m_hasPointLoad = 1; a.m_pointD = 3.0; a.m_pointPv = 50; }, false},
        {"horizontal load 2 at 1.0", [](CQzApp& a) { a.m_hasHorizontalLoad = 1; a.m_horizLb[1] = 1.0; a.m_horizPh[1] = 2; }, true},
        {"horizontal load without force", [](CQzApp& a) { a.m_hasHorizontalLoad = 1; a.m_horizLb[0] = 1.0; a.m_horizPh[0] = 0; }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_hasStripLoad = app.m_hasIsolatedLoad = app.m_hasPointLoad = app.m_hasHorizontalLoad = 0;
        // A shorter layer first, then the 3.0 m one; a longer one past the count is not read.
        app.m_geoLayerCountAnl = 2;
        app.m_geoLayerLengthAnl[0] = 0.5;
        app.m_geoLayerLengthAnl[1] = 3.0;
        app.m_geoLayerLengthAnl[2] = 9.0;
        for (int k = 0; k < 3; ++k) {
            app.m_stripPvDead[k] = app.m_stripPvLive[k] = app.m_isoPvDead[k] = app.m_isoPvLive[k] = 0.0;
            app.m_stripD[k] = app.m_isoD[k] = 50.0;
        }
        app.m_horizPh[0] = app.m_horizPh[1] = 0.0;
        app.m_pointPv = 0.0;
        r.load(app);
        EXPECT_EQ(navigator::SurchargeOverLayers(app), r.fires);
    }
    // A layer count out of range reads the whole layout and no further; a
    // negative one reads nothing.
    CQzApp& app = theApp();
    for (double& L : app.m_geoLayerLengthAnl) L = 0.1;
    app.m_geoLayerLengthAnl[99] = 9.0;
    app.m_hasPointLoad = 1;
    app.m_pointD = 5.0;
    app.m_pointPv = 50.0;
    app.m_geoLayerCountAnl = 100000;
    EXPECT_TRUE(navigator::SurchargeOverLayers(app));
    app.m_geoLayerCountAnl = -3;
    EXPECT_FALSE(navigator::SurchargeOverLayers(app));
}

} // namespace
