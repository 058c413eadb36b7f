// The sketches of the geometry and water dialogs, recorded and checked for
// what they show: the worked frame of the water sketch, a flat and a cut
// backslope, and the walls without a design height or with a level front
// slope of 0 degrees, drawn without a wall and with level ground. The SVGs
// are kept in test-output/input/ for a person to look at.

#include "input/geometry/GeometrySketch.h"
#include "input/geometry/WaterSketch.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using fw::ItemKind;
using fw::RecordedItem;
using fw::RecordingDC;

std::string Svg(const std::string& name)
{
    const std::string folder = kolv::test::OutputDir() + "/input";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

RecordingDC Dc(int w, int h)
{
    RecordingDC::DeviceInfo info;
    info.width = w;
    info.height = h;
    return RecordingDC(info);
}

const RecordedItem* FindLine(const RecordingDC& dc, fw::Point a, fw::Point b)
{
    for (const RecordedItem& it : dc.Items())
        if (it.kind == ItemKind::Line && it.points.size() == 2 && it.points[0] == a && it.points[1] == b) return &it;
    return nullptr;
}

int ThickBlackLines(const RecordingDC& dc)
{
    int n = 0;
    for (const RecordedItem& it : dc.Items())
        if (it.kind == ItemKind::Line && it.pen.width >= 3 && it.pen.color == fw::kBlack) ++n;
    return n;
}

bool AllFinite(const RecordingDC& dc)
{
    for (const RecordedItem& it : dc.Items())
        for (const fw::Point& p : it.points)
            if (std::abs(p.x) > 100000 || std::abs(p.y) > 100000) return false;
    return true;
}

// 600 x 400 pixels, H = 4.5 m and E = 0.5 m: k = 0.25 x 400 / 5 = 20 px/m,
// x0 = 300, yb = 280, the wall 100 px high. hw1 = 1 m stands 20 px above
// the pad at y = 260; its dimension line at x = 0.2 x 600 = 120 runs from
// yb + 30 = 310 to 260 - 30 = 230, the text "hw1" at (125, 260 - 25 = 235).
TEST(WaterSketch, WorkedFrame)
{
    CQzApp& app = theApp();
    app.m_wallHeight = 4.5;
    app.m_embedment = 0.5;
    app.m_backslope = 20.0;
    app.m_backslopeRise = 2.0;
    RecordingDC dc = Dc(600, 400);
    input::WaterSketchValues v;
    v.width = 600;
    v.height = 400;
    v.water = true;
    v.hw1 = 1.0;
    v.hw2 = 3.0;
    input::DrawWaterSketch(dc, v, app);
    dc.WriteSvg(Svg("water_sketch_600x400.svg"));

    EXPECT_NE(FindLine(dc, {120, 310}, {120, 230}), nullptr);
    const RecordedItem* text = dc.FindText("hw1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0], (fw::Point{125, 235}));
    // hw2 = 3 m: 60 px up at x = 480, text at (485, 280 - 60 - 25 = 195).
    EXPECT_NE(FindLine(dc, {480, 310}, {480, 190}), nullptr);
    EXPECT_EQ(dc.FindText("hw2")->points[0], (fw::Point{485, 195}));
    // The face, 3 px black, from the pad up 100 px.
    const RecordedItem* face = FindLine(dc, {300, 280}, {300, 180});
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->pen.width, 3);
    // The water: level 260 in front of the face, 220 behind it.
    bool water = false;
    for (const RecordedItem& it : dc.Items())
        if (it.kind == ItemKind::Polygon && it.brush.style == fw::BrushStyle::DiagCross) {
            water = true;
            EXPECT_EQ(it.points[5], (fw::Point{-1, 260}));
            EXPECT_EQ(it.points[2], (fw::Point{600, 220}));
        }
    EXPECT_TRUE(water);
}

// No design height (H + E = 0) and a 0-degree front slope: nothing is
// divided by zero; no wall is drawn and the ground in front is level.
TEST(WaterSketch, NoDesignHeightAndLevelFrontSlope)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_frontSoilSloping = 1;
    app.m_frontSlopeAngle = 0.0;
    for (double height : {0.0, 4.5}) {
        app.m_wallHeight = height;
        app.m_embedment = height > 0 ? 0.5 : 0.0;
        RecordingDC dc = Dc(600, 400);
        input::WaterSketchValues v;
        v.width = 600;
        v.height = 400;
        v.water = true;
        v.hw1 = 1.0;
        input::DrawWaterSketch(dc, v, app);
        EXPECT_TRUE(AllFinite(dc));
        EXPECT_EQ(ThickBlackLines(dc) > 0, height > 0);
        // The ground polygon: its points 4 to 7 lie on one level.
        for (const RecordedItem& it : dc.Items())
            if (it.kind == ItemKind::Polygon && it.pen.color == fw::RGB(204, 153, 51)) {
                const int level = it.points[7].y;
                for (int i = 4; i <= 7; ++i) EXPECT_EQ(it.points[i].y, level) << height;
            }
        if (height == 0.0) dc.WriteSvg(Svg("water_sketch_no_height.svg"));
    }
}

class GeometrySketchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.m_embedment = 0.5;
        v.width = 800;
        v.height = 600;
        v.wallHeight = 4.5;
        v.deadSurcharge = 10.0;
    }
    void Draw(RecordingDC& dc, const std::string& svg)
    {
        input::DrawGeometrySketch(dc, v, app);
        dc.WriteSvg(Svg(svg));
    }
    const RecordedItem* Retained(const RecordingDC& dc) const
    {
        for (const RecordedItem& it : dc.Items())
            if (it.kind == ItemKind::Polygon && it.brush.color == fw::RGB(166, 202, 240)) return &it;
        return nullptr;
    }
    CQzApp& app = theApp();
    input::GeometrySketchValues v;
};

// 800 x 600, H + E = 5: a = 150 / 5 = 30 px/m; the foot at (463, 330)
// (0.58 x 800 is 463.99... in binary and is cut to 463),
// the top of the face at y = 180. With beta = 0 the crest is the top of the
// face (the slope is 0.001 px) and every surcharge arrow stands there.
TEST_F(GeometrySketchTest, FlatBackslope)
{
    v.backslope = 0.0;
    v.backslopeRise = 0.0;
    RecordingDC dc = Dc(800, 600);
    Draw(dc, "geometry_sketch_beta0.svg");
    const RecordedItem* soil = Retained(dc);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->points[1], (fw::Point{463, 180}));
    EXPECT_EQ(soil->points[2], (fw::Point{464, 179})); // 463.99.. + 0.001
    EXPECT_EQ(soil->points[3], (fw::Point{800, 179}));
    int arrows = 0;
    for (const RecordedItem& it : dc.Items())
        if (it.kind == ItemKind::Line && it.pen.color == fw::RGB(255, 255, 0) && it.points[0].x == it.points[1].x &&
            it.points[0].y > 100) {
            ++arrows;
            EXPECT_GE(it.points[0].y, 179);
            EXPECT_LE(it.points[0].y, 180);
        }
    // Runs of 0.016 x 800 = 12.8 px while below 800: 63 arrows.
    EXPECT_EQ(arrows, 63);
    EXPECT_NE(dc.FindText("0.50 m."), nullptr);
    EXPECT_NE(dc.FindText("Hd = 5.0"), nullptr);
    // Beside the dialog's "Hd = / Design height = / H + E": 4.5 + 0.5.
    EXPECT_NE(dc.FindText("= 5.00 m."), nullptr);
}

// beta = 5 and S = 20 m: the run 600 / tan 5.0001 = 6858 px passes the
// right edge, so the slope is cut at x = 790, at 180 - 326 x 600 / 6858 =
// 151.5 -> 151, and runs level to the edge.
TEST_F(GeometrySketchTest, CutBackslope)
{
    v.backslope = 5.0;
    v.backslopeRise = 20.0;
    RecordingDC dc = Dc(800, 600);
    Draw(dc, "geometry_sketch_cut_backslope.svg");
    const RecordedItem* soil = Retained(dc);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->points[2], (fw::Point{790, 151}));
    EXPECT_EQ(soil->points[3], (fw::Point{800, 151}));
}

TEST_F(GeometrySketchTest, NoDesignHeightDrawsNoWall)
{
    app.m_embedment = 0.0;
    v.wallHeight = 0.0;
    v.point = v.strip = true;
    RecordingDC dc = Dc(800, 600);
    Draw(dc, "geometry_sketch_no_height.svg");
    EXPECT_TRUE(AllFinite(dc));
    EXPECT_EQ(Retained(dc), nullptr);
    EXPECT_EQ(ThickBlackLines(dc), 0);
    EXPECT_NE(dc.FindText("Point Load"), nullptr); // the legend stays
    EXPECT_EQ(input::GeometrySketchScale(v, 0.0), 0.0);
}

// Methods 5 and 6 with a sloping toe of 0 degrees: no run to divide by;
// the ground in front stays level at the embedment. With 20 degrees the
// bench ends at N = 463 - 30 = 433 and the slope (R = 2 x 30 = 60 px, run
// Q = 60 / tan 20 = 164.8 px) passes the left edge 0.501 x 800 = 400.8, so
// it is cut there, at 315 + 60 x (433 - 400.8) / 164.8 = 326.7 -> 326.
TEST_F(GeometrySketchTest, SlopingToeOfZeroDegreesIsLevel)
{
    app.m_designMethod = METHOD_STIFFNESS_2020;
    app.m_frontSoilSloping = 1;
    app.m_frontSlopeHs = 2.0;
    app.m_frontBenchBs = 1.0;
    for (double angle : {0.0, 20.0}) {
        app.m_frontSlopeAngle = angle;
        RecordingDC dc = Dc(800, 600);
        Draw(dc, angle == 0.0 ? "geometry_sketch_toe_0deg.svg" : "geometry_sketch_toe_20deg.svg");
        EXPECT_TRUE(AllFinite(dc));
        for (const RecordedItem& it : dc.Items())
            if (it.kind == ItemKind::Polygon && it.brush.color == fw::RGB(255, 251, 240)) {
                ASSERT_EQ(it.points.size(), 22u);
                const int top = 330 - 15; // E = 0.5 m = 15 px
                if (angle == 0.0) {
                    for (int i = 19; i <= 21; ++i) EXPECT_EQ(it.points[i].y, top);
                } else {
                    EXPECT_EQ(it.points[19], (fw::Point{433, top})); // bench b = 30 px
                    EXPECT_EQ(it.points[20], (fw::Point{400, 326}));
                    EXPECT_EQ(it.points[21], (fw::Point{400, top}));
                }
            }
    }
}

} // namespace
