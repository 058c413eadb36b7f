// The direct sliding detail screen: the frame's view (zoom, pan, what
// RETURN keeps and Esc does not), the read-out, the toggles and radios as
// the callers open the screen, and the drawing of a level as recorded
// primitives against hand numbers.

#include "results/bearing/BearingScreens.h"
#include "results/detail/CM100Grid.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "results/layouts/LayoutTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using fw::headless::Driver;
using layouts::test::S;

class SlidingDetail : public ::testing::Test {
protected:
    CQzApp& app = theApp();

    // H 5.4 + E 0.6 m, vertical face, level backfill, no loads; the
    // layout check at the base: L 4.2 m, Ft 55 kN/m at 2.0 m.
    void SetUp() override
    {
        RegisterBearingAndDetailScreens();
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.4;
        app.m_embedment = 0.6;
        app.m_runBatter = 0.0;
        app.m_runBackslopeAngle = 0.0;
        app.m_runSlopeAngleKa = 0.0;
        app.m_designMethod = METHOD_AASHTO_2007;
        app.m_seismicNotApplicable = 0;
        app.m_hasStripLoad = app.m_hasIsolatedLoad = app.m_hasPointLoad = app.m_hasHorizontalLoad = 0;
        app.m_deadSurcharge = app.m_liveSurcharge = 0.0;
        app.m_bearingBaseLengthStatic = 4.2;
        app.m_slidingDetailStatic.array[7][0] = 55.0; // A8 Ft
        app.m_slidingDetailStatic.array[9][0] = 2.0;  // A10 its height
        app.m_layoutLayerCount = 3;
        for (int i = 0; i < 3; ++i) {
            app.m_layoutElevation[i] = 0.4 + 2.0 * i;
            app.m_layoutLength[i] = 4.2;
        }
    }

    // Opens the screen as the layout screens' sliding screen does.
    int Open(int layer, const std::string& source, int condition, const std::function<void(Driver&, CM100Grid&)>& act)
    {
        fw::DialogArgs args;
        args.Set("m_layer", layer);
        args.Set("m_massHeight", 6.0 - (layer < 0 ? 0.0 : app.m_layoutElevation[layer]));
        args.Set("m_viewWallHeight", 5.4);
        args.SetText("m_source", source);
        args.Set("m_condition", condition);
        bool shown = false;
        S().OnDialog("IDD_M100GRID_DS", [&](Driver& d) {
            shown = true;
            act(d, dynamic_cast<CM100Grid&>(d.Dialog()));
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        const int result = fw::OpenDialog("CM100Grid", args);
        EXPECT_TRUE(shown);
        return result;
    }
};

TEST_F(SlidingDetail, ZoomAndPanKeptByReturnNotByEscape)
{
    Open(-1, "SYNERGY", 1, [&](Driver& d, CM100Grid& g) {
        EXPECT_EQ(g.GetWindowText(), "DIRECT SLIDING :    DETAILS");
        EXPECT_EQ(d.Text(1513), "0");
        for (int i = 0; i < 3; ++i) d.Click(2011);
        EXPECT_NEAR(g.m_zoom, 1.331, 1e-12);
        d.Click(2012);
        EXPECT_NEAR(g.m_zoom, 1.21, 1e-12);
        d.Click(1013);
        EXPECT_EQ(g.m_zoom, 1.0);
        d.Click(2011);
        d.Click(2013); // up 20
        d.Click(2013);
        d.Click(2009); // right 20
        EXPECT_EQ(g.m_panY, -40);
        EXPECT_EQ(g.m_panX, 20);
        d.Click(fw::IDOK);
    });
    EXPECT_NEAR(app.m_detailZoom, 1.1, 1e-12);
    EXPECT_EQ(app.m_detailZoomEcIs, 1.0); // the eccentricity and Tmax family keeps its own
    EXPECT_EQ(app.m_detailPanVertical, -40);
    EXPECT_EQ(app.m_detailPanHorizontal, 20);
    // The next opening starts from the kept view; Esc keeps nothing.
    Open(-1, "SYNERGY", 1, [&](Driver& d, CM100Grid& g) {
        EXPECT_NEAR(g.m_zoom, 1.1, 1e-12);
        EXPECT_EQ(g.m_panY, -40);
        d.Click(1321);
        d.Click(2011);
        d.PressEscape();
    });
    EXPECT_NEAR(app.m_detailZoom, 1.1, 1e-12);
    EXPECT_EQ(app.m_detailPanVertical, -40);
}

TEST_F(SlidingDetail, ReadOutOriginAndBounds)
{
    Open(-1, "SYNERGY", 1, [&](Driver& d, CM100Grid& g) {
        EXPECT_EQ(d.Text(2334), ""); // before the pointer moves
        const int W = g.m_clientWidth, H = g.m_clientHeight;
        ASSERT_GT(W, 0);
        // L / H = 4.2 / 6 = 0.7 ≤ 1.2: scaled to the height, s = 0.25 H / 6 px/m.
        EXPECT_DOUBLE_EQ(g.Scale(), 0.25 * H / 6.0);
        d.MouseMove(static_cast<int>(0.2 * W), static_cast<int>(0.65 * H));
        const double x0 = 0.2 * W, y0 = 0.65 * H;
        const double s = 0.25 * H / 6.0;
        const int px = static_cast<int>(0.2 * W), py = static_cast<int>(0.65 * H);
        char want[64];
        std::snprintf(want, sizeof want, "X = %.2f m.", std::fabs((px - x0) / s) < 0.005 ? 0.0 : (px - x0) / s);
        EXPECT_EQ(d.Text(2334), want);
        std::snprintf(want, sizeof want, "Y = %.2f m.", std::fabs((y0 - py) / s) < 0.005 ? 0.0 : (y0 - py) / s);
        EXPECT_EQ(d.Text(2335), want);
        d.MouseMove(0, 10);
        EXPECT_EQ(d.Text(2334), "X = N/A");
        d.MouseMove(10, H);
        EXPECT_EQ(d.Text(2335), "Y = N/A");
    });
}

TEST_F(SlidingDetail, TogglesAndRadiosAsTheCallersOpenIt)
{
    app.m_hasStripLoad = 1;
    app.m_hasHorizontalLoad = 1;
    Open(0, "RESULTS", 1, [&](Driver& d, CM100Grid&) {
        EXPECT_EQ(d.Text(1513), "1");
        for (int id : {1107, 1108, 1112, 1118, 1117}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (int id : {1115, 1113, 1114, 1109}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsVisible(1528));
        EXPECT_FALSE(d.IsVisible(1529));
        EXPECT_FALSE(d.IsVisible(2660));
    });
    app.m_seismicNotApplicable = 1;
    Open(0, "SYNERGY", 1, [&](Driver& d, CM100Grid&) {
        EXPECT_TRUE(d.IsVisible(1529));
        EXPECT_FALSE(d.IsEnabled(1529));
    });
}

TEST_F(SlidingDetail, CombinationValuesOfMethods5And6)
{
    app.m_slidingDetailSeismicB.array[0][2] = 40.0;
    app.m_slidingDetailSeismicB.array[1][2] = 12.345;
    app.m_slidingDetailSeismicB.array[2][2] = 7.5;
    Open(1, "SYNERGY", 1, [&](Driver& d, CM100Grid&) {
        d.Click(1529);
        EXPECT_FALSE(d.IsVisible(2660)); // method 3
    });
    app.m_designMethod = METHOD_AASHTO_2017;
    Open(1, "SYNERGY", 1, [&](Driver& d, CM100Grid&) {
        d.Click(1529);
        EXPECT_TRUE(d.IsVisible(2660));
        EXPECT_TRUE(d.IsVisible(2799));
        EXPECT_EQ(d.Text(2660), "Ft = 40.00 kN/m");
        EXPECT_EQ(d.Text(2661), "Pae = 12.35 kN/m");
        EXPECT_EQ(d.Text(2662), "Pir = 7.50 kN/m");
        d.Click(1528);
        EXPECT_FALSE(d.IsVisible(2660));
        EXPECT_EQ(d.Text(2660), "");
    });
    // From the DESIGN screen with seismic lengths: shown at once.
    app.m_slidingSearchSeismicExtra.array[1][0] = 9.0;
    Open(-1, "RESULTS", 2, [&](Driver& d, CM100Grid&) { EXPECT_EQ(d.Text(2661), "Pae = 9.00 kN/m"); });
}

// The drawing, on a screen whose members are set as the opening sets them.
class SlidingDrawing : public SlidingDetail {
protected:
    CM100Grid grid;
    std::unique_ptr<fw::RecordingDC> Draw(int layer, double massHeight)
    {
        grid.m_layer = layer;
        grid.m_massHeight = massHeight;
        grid.m_viewWallHeight = 5.4;
        grid.m_source = "SYNERGY";
        grid.m_condition = 1;
        grid.m_clientWidth = 800;
        grid.m_clientHeight = 600;
        grid.m_loads = detail::TakeDetailSnapshot(app, {});
        auto dc = std::make_unique<fw::RecordingDC>();
        detail::DrawLevelDetail(*dc, app, grid, grid.m_loads, grid.DetailSet());
        return dc;
    }
};

int Lines(const fw::RecordingDC& dc, fw::Color c, int width)
{
    int n = 0;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == c && it.pen.width == width) ++n;
    return n;
}

TEST_F(SlidingDrawing, BaseOfTheWallByHand)
{
    // 800 × 600: s = 0.25 × 600 / 6 = 25 px/m; origin (160, 390); Lp = 105.
    auto dc = Draw(-1, 6.0);
    const fw::RecordedItem* ft = dc->FindText("Ft = 55.0 kN/m");
    ASSERT_NE(ft, nullptr);
    // Ft at 2.0 m: (xb + 50, y0 − 50 + 5) = (315, 345).
    EXPECT_EQ(ft->points[0], (fw::Point{315, 345}));
    EXPECT_NE(dc->FindText("6.00 m"), nullptr);
    EXPECT_NE(dc->FindText("4.20 m"), nullptr);
    EXPECT_NE(dc->FindText("2.00"), nullptr);
    // The sliding plane at the base: 2 px black from the toe to the back.
    bool plane = false;
    for (const fw::RecordedItem& it : dc->Items())
        plane = plane || (it.kind == fw::ItemKind::Line && it.pen.width == 2 && it.pen.color == fw::kBlack &&
                          it.points[0] == fw::Point{160, 390} && it.points[1] == fw::Point{265, 390});
    EXPECT_TRUE(plane);
    std::filesystem::create_directories(kolv::test::OutputDir() + "/results/detail");
    EXPECT_TRUE(dc->WriteSvg(kolv::test::OutputDir() + "/results/detail/sliding_base.svg"));
    // At layer 2 (elevation 2.4 m) the plane is 4 px wide.
    dc = Draw(1, 3.6);
    EXPECT_EQ(Lines(*dc, fw::kBlack, 4), 1);
}

TEST_F(SlidingDrawing, LiveShareShortensTheArrowsOverTheMass)
{
    // 10 kPa, 40 % live: over the mass the arrows are 60 % long,
    // 0.6 × 0.07 × 600 = 25.2 px; beyond it 0.07 × 600 = 42 px (each end
    // truncated to a whole pixel).
    app.m_deadSurcharge = 6.0;
    app.m_liveSurcharge = 4.0;
    app.m_livePercent = 40;
    auto dc = Draw(-1, 6.0);
    int over = 0, beyond = 0;
    for (const fw::RecordedItem& it : dc->Items()) {
        if (it.kind != fw::ItemKind::Line || it.pen.color != fw::RGB(255, 255, 0) || it.pen.width != 1) continue;
        if (it.points[0].x != it.points[1].x) continue;
        const int len = it.points[1].y - it.points[0].y;
        if (it.points[0].x < 265) {
            EXPECT_NEAR(len, 25.2, 1.0) << it.points[0].x;
            ++over;
        } else {
            EXPECT_NEAR(len, 42.0, 1.0);
            ++beyond;
        }
    }
    // Every 16 px from the face: x = 160, 176, ..., 256 over the mass (7 arrows).
    EXPECT_EQ(over, 7);
    EXPECT_GT(beyond, 20);
    // All live: none over the mass.
    app.m_livePercent = 100;
    dc = Draw(-1, 6.0);
    for (const fw::RecordedItem& it : dc->Items()) {
        if (it.kind == fw::ItemKind::Line && it.pen.color == fw::RGB(255, 255, 0)) {
            EXPECT_GE(it.points[0].x, 265);
        }
    }
}

TEST_F(SlidingDrawing, LoadMessagesAndWaterAtALayer)
{
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0;
    app.m_stripD[0] = 1.0; // inside the 4.2 m mass
    app.m_stripPvDead[1] = 20.0;
    app.m_stripD[1] = 9.0; // beyond, with no stress on the mass
    app.m_stripPvLive[1] = app.m_stripPvLive[2] = 0.0;
    app.m_stripPvDead[2] = 0.0;
    grid.m_toggles[detail::kStrip1] = grid.m_toggles[detail::kStrip2] = grid.m_toggles[detail::kStrip3] = 1;
    auto dc = Draw(-1, 6.0);
    const fw::RecordedItem* m1 = dc->FindText("Strip load #1 acts inside the reinforced soil mass.");
    const fw::RecordedItem* m2 = dc->FindText("Strip load #2 acts acts too far to exert lateral force on reinforced soil mass.");
    ASSERT_NE(m1, nullptr);
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m1->points[0], (fw::Point{8, 78}));  // 0.1 h + 0.03 h
    EXPECT_EQ(m2->points[0], (fw::Point{8, 96}));  // 0.1 h + 0.06 h
    EXPECT_EQ(dc->FindText("Strip load #3 acts inside the reinforced soil mass."), nullptr); // no load
    // Water 1.0 m in front and 2.0 m behind, seen from layer 1 at 0.4 m:
    // 0.6 m and 1.6 m above the level, 15 and 40 px.
    app.m_waterExists = 1;
    app.m_waterHw1 = 1.0;
    app.m_waterHw2 = 2.0;
    app.m_hasStripLoad = 0;
    dc = Draw(0, 5.6);
    const fw::RecordedItem* water = nullptr;
    for (const fw::RecordedItem& it : dc->Items())
        if (it.kind == fw::ItemKind::Polygon && it.brush.style == fw::BrushStyle::DiagCross) water = &it;
    ASSERT_NE(water, nullptr);
    const double s = 0.25 * 600 / 5.6;
    EXPECT_EQ(water->points[2].y, static_cast<int>(390 - s * 1.6));
    EXPECT_EQ(water->points[5].y, static_cast<int>(390 - s * 0.6));
}

TEST_F(SlidingDrawing, NothingWithoutAMass)
{
    app.m_bearingBaseLengthStatic = 0.0;
    EXPECT_TRUE(Draw(-1, 6.0)->Items().empty());
    app.m_bearingBaseLengthStatic = 4.2;
    EXPECT_TRUE(Draw(-1, 0.0)->Items().empty());
}

} // namespace
