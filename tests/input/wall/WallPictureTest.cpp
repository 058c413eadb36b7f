// The picture of the wall-geometry window worked out from the design state:
// positions against hand calculations for a client area of 800 x 600
// pixels, the caption rows, the thresholds of what is drawn, and the
// faults of the drawing that are mended (no wall for H + E = 0, a level
// front for a slope angle of 0, no endless row of surcharge arrows).
//
// The frame every hand calculation below starts from (default simple
// wall, H = 4.5 m, E = 0.5 m, W = 800, Hc = 600):
//   S = 0.2 * 600 / 5.0 * 1.3 = 31.2 px/m, x0 = 160, y0 = 480,
//   Hv = 5.0 * 31.2 = 156, yTop = 324, De = 156 * 0.5 / 5 = 15.6.
//   Backslope 20 deg, rise 2 m: tan(20.0001 deg) = 0.3639722,
//   Ls = 2 / 0.3639722 * 31.2 = 171.44 px, Rs = 62.4 px.

#include "input/wall/WallPicture.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::Point;

class WallPictureTest : public ::testing::Test {
protected:
    static CQzApp& Fresh()
    {
        ResetAppForTesting();
        return theApp();
    }
    void TearDown() override { ResetAppForTesting(); }
    CQzApp& a = Fresh();

    WallPicture Picture(double W = 800, double Hc = 600, int units = UNITS_SI) const
    {
        return MakeWallPicture(a, units, W, Hc);
    }
    static const WallShape& Only(const WallPicture& p, WallLayer layer, WallShapeKind kind)
    {
        static const WallShape none;
        for (const WallShape* s : p.Of(layer))
            if (s->kind == kind) return *s;
        ADD_FAILURE() << "no such shape";
        return none;
    }
    static int CountOf(const WallPicture& p, WallLayer layer, WallShapeKind kind)
    {
        int n = 0;
        for (const WallShape* s : p.Of(layer)) n += s->kind == kind;
        return n;
    }
    // The shapes of a layer without its captions.
    static std::vector<const WallShape*> Drawn(const WallPicture& p, WallLayer layer)
    {
        std::vector<const WallShape*> out;
        for (const WallShape* s : p.Of(layer))
            if (s->kind != WallShapeKind::Text) out.push_back(s);
        return out;
    }
    // The shafts of the loads of a layer (the 50-pixel vertical lines).
    static std::vector<Point> ShaftFeet(const WallPicture& p, WallLayer layer)
    {
        std::vector<Point> feet;
        for (const WallShape* s : p.Of(layer))
            if (s->kind == WallShapeKind::Polyline && s->points.size() == 2 && s->points[0].x == s->points[1].x &&
                s->points[0].y - s->points[1].y == 48)
                feet.push_back(s->points[0]);
        return feet;
    }
};

using Pts = std::vector<Point>;

TEST_F(WallPictureTest, DefaultSimpleWallStandsWhereTheHandCalculationPutsIt)
{
    const WallPicture p = Picture();
    EXPECT_DOUBLE_EQ(p.frame.S, 31.2);
    EXPECT_DOUBLE_EQ(p.frame.yTop, 324.0);
    EXPECT_NEAR(p.frame.Ls, 171.44, 0.01);
    // Crest at x0 + Ls = 331.44, yTop - Rs = 261.6, then level to the right edge.
    EXPECT_EQ(Only(p, WallLayer::SoilBehind, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {160, 324}, {331, 261}, {800, 261}, {800, 480}}));
    // Level ground in front at the embedment top 480 - 15.6 = 464.4.
    EXPECT_EQ(Only(p, WallLayer::Foreground, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {800, 480}, {800, 600}, {0, 600}, {0, 464}, {160, 464}, {160, 464}, {160, 464}}));
    // Face and base tick, 3 pixels black.
    const std::vector<const WallShape*> faces = p.Of(WallLayer::Face);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0]->points, (Pts{{153, 480}, {167, 480}}));
    EXPECT_EQ(faces[1]->points, (Pts{{160, 480}, {160, 324}}));
    EXPECT_EQ(faces[1]->pen.width, 3);
    // Dimension captions: Hd at (160 - 2.2 * 48, 480 - 0.4 * 156) = (54.4, 417.6);
    // H at (160 - 48 - 10, 480 - 0.6 * 171.6) = (102, 377.04);
    // E at (160 - 0.7 * 24, 480 + 0.028 * 600) = (143.2, 496.8) on the foreground colour.
    ASSERT_NE(p.FindText("Hd = 5.0 m"), nullptr);
    EXPECT_EQ(p.FindText("Hd = 5.0 m")->points[0], (Point{54, 417}));
    EXPECT_EQ(p.FindText("H = 4.5 m")->points[0], (Point{102, 377}));
    const WallShape* e = p.FindText("E = 0.5 m");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->points[0], (Point{143, 496}));
    EXPECT_EQ(e->bkColor, fw::RGB(255, 251, 240));
    EXPECT_EQ(p.captionRows, 0);
}

TEST_F(WallPictureTest, LevelButRaisedBackslopeIsCutAtTheRightEdge)
{
    // beta = 0 with a rise of 2 m: Ls = 2 / tan(0.0001 deg) * 31.2 = 3.575e7 px,
    // far beyond the window; at the right edge the slope has risen
    // 640 * 62.4 / 3.575e7 = 0.0011 px: Q = (800, 323.9989).
    a.m_backslope = 0;
    EXPECT_EQ(Only(Picture(), WallLayer::SoilBehind, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {160, 324}, {800, 323}, {800, 323}, {800, 480}}));
    // 30 deg, 12 m: Ls = 12 / tan 30 * 31.2 = 648.5 px ends past the window
    // (160 + 648.5 > 800), Rs = 374.4; at the edge the slope has risen
    // 640 * 374.4 / 648.5 = 369.5 px: Q = (800, 324 - 369.5 = -45.5).
    a.m_backslope = 30;
    a.m_backslopeRise = 12;
    EXPECT_EQ(Only(Picture(), WallLayer::SoilBehind, WallShapeKind::Polygon).points[2], (Point{800, -45}));
}

TEST_F(WallPictureTest, BatteredFaceAndWaterStepBesideIt)
{
    // Batter 10 deg: Hv = 156 cos 10 = 153.63, dx = 156 sin 10 = 27.09.
    // Water hw1 = 1 m = 31.2 px, hw2 = 2 m = 62.4 px; the face is at
    // x0 + h tan 10 (tan 10 = 0.17633), the step 2 px right of it:
    // x = 160 + 62.4 * 0.17633 + 2 = 173.0 and 160 + 31.2 * 0.17633 + 2 = 167.5.
    a.m_batter = 10;
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.0;
    const WallPicture p = Picture();
    EXPECT_NEAR(p.frame.Hv, 153.63, 0.01);
    EXPECT_NEAR(p.frame.dx, 27.09, 0.01);
    EXPECT_EQ(p.Of(WallLayer::Face)[1]->points, (Pts{{160, 480}, {187, 326}}));
    const WallShape& water = Only(p, WallLayer::Water, WallShapeKind::Polygon);
    EXPECT_EQ(water.points, (Pts{{-1, 600}, {800, 600}, {800, 417}, {173, 417}, {167, 448}, {-1, 448}}));
    EXPECT_EQ(water.brush, fw::Brush::Hatch(fw::BrushStyle::DiagCross, fw::RGB(92, 161, 255)));
    EXPECT_EQ(water.bkMode, fw::BkMode::Transparent);
    EXPECT_EQ(water.pen.color, fw::RGB(255, 0, 0));
    // Water is the last layer, drawn over the soil.
    EXPECT_EQ(p.shapes.back().layer, WallLayer::Water);

    // Both heights 0: exactly the area below the base level.
    a.m_waterHw1 = a.m_waterHw2 = 0;
    EXPECT_EQ(Only(Picture(), WallLayer::Water, WallShapeKind::Polygon).points,
              (Pts{{-1, 600}, {800, 600}, {800, 480}, {162, 480}, {162, 480}, {-1, 480}}));
}

TEST_F(WallPictureTest, WaterIsDrawnForTheSimpleWallOnly)
{
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.0;
    for (int kind : {STRUCTURE_BRIDGE_ABUTMENT, STRUCTURE_SUPERIMPOSED, STRUCTURE_TRAPEZOIDAL, STRUCTURE_BACK_TO_BACK}) {
        a.m_geometryKind = GEOMETRY_COMPLEX;
        a.m_structureKind = kind;
        EXPECT_TRUE(Picture().Of(WallLayer::Water).empty()) << kind;
    }
}

TEST_F(WallPictureTest, SceneTakesEachKindsOwnFieldsInDisplayUnits)
{
    a.m_geometryKind = GEOMETRY_COMPLEX;
    struct Row {
        int kind;
        double H, omega, beta, rise, surfaceStart, surfaceRaise, loadOrigin;
    };
    a.m_trapH = 6.0;
    a.m_trapBatter = 4;
    a.m_trapBackslope = 18;
    a.m_trapBackslopeRise = 1.5;
    a.m_b2bH = 7.0;
    a.m_b2bBatter = 2;
    a.m_b2bBackslope = 0;
    a.m_b2bBackslopeRise = 0;
    a.m_superHTotal = 5.5;
    a.m_superBatter = 3;
    const Row rows[] = {
        {STRUCTURE_BRIDGE_ABUTMENT, 4.5, 0, 0, 0, 1.45, 1.5, 1.45},
        {STRUCTURE_SUPERIMPOSED, 5.5, 3, 20, 2.0, 0.5, 0, 0},
        {STRUCTURE_TRAPEZOIDAL, 6.0, 4, 18, 1.5, 0, 0, 0},
        {STRUCTURE_BACK_TO_BACK, 7.0, 2, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        a.m_structureKind = r.kind;
        const WallScene s = MakeWallScene(a, WallUnitFactorsFor(UNITS_SI));
        EXPECT_DOUBLE_EQ(s.m_sceneH, r.H);
        EXPECT_DOUBLE_EQ(s.m_sceneBatter, r.omega);
        EXPECT_DOUBLE_EQ(s.m_sceneBackslope, r.beta);
        EXPECT_DOUBLE_EQ(s.m_sceneRise, r.rise);
        EXPECT_DOUBLE_EQ(s.m_sceneSurfaceStart, r.surfaceStart);
        EXPECT_DOUBLE_EQ(s.m_sceneSurfaceRaise, r.surfaceRaise);
        EXPECT_DOUBLE_EQ(s.m_sceneLoadOrigin, r.loadOrigin);
    }
    // Imperial: lengths in feet, the abutment's seat load (50 + 50 kN/m) in lb/ft.
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    const WallScene s = MakeWallScene(a, WallUnitFactorsFor(UNITS_IMPERIAL));
    EXPECT_DOUBLE_EQ(s.m_sceneH, 4.5 * 3.28084);
    EXPECT_DOUBLE_EQ(s.m_sceneStripLoad[0], 100 * 68.519);
    EXPECT_DOUBLE_EQ(s.m_sceneSeatFooting, 0.5 * 3.28084);
}

TEST_F(WallPictureTest, CaptionRowsStackInTheOrderOfTheLayersAboveFiveHundredPixels)
{
    // Surcharge, isolated loads #1 and #2 (#3 of value 0 takes no row), strip #1.
    a.m_deadSurcharge = 10;
    a.m_liveSurcharge = 2;
    a.m_hasIsolatedLoad = 1;
    a.m_isoPvDead[0] = 100;
    a.m_isoPvLive[0] = 0;
    a.m_isoD[0] = 1.0;
    a.m_isoB[0] = 1.0;
    a.m_isoPvLive[1] = 40;
    a.m_isoD[1] = 8.0;
    a.m_isoB[1] = 2.0;
    a.m_hasStripLoad = 1;
    a.m_stripPvDead[0] = 20;
    a.m_stripPvLive[0] = 5;
    a.m_stripD[0] = 3.0;
    a.m_stripB[0] = 1.0;
    a.m_stripY[0] = 0.5;

    const WallPicture p = Picture();
    EXPECT_EQ(p.captionRows, 4);
    struct Row {
        const char* text;
        int row;
        Point at; // x = 0.4 W (0.1 W for strips), y = 0.03 Hc * row = 18 * row
        fw::Color colour;
    } rows[] = {
        {"Uniformly distributed load = 12.0 kPa (Dead load = 10.0 and Live load = 2.0 )", 1, {320, 18},
         fw::RGB(255, 255, 0)},
        {"Isolated Load #1 = 100.0 kN", 2, {320, 36}, fw::kBlack},
        {"Isolated Load #2 = 40.0 kN", 3, {320, 54}, fw::kBlack},
        {"Strip Load #1 = 25.0 kN/m", 4, {80, 72}, fw::RGB(0, 0, 255)},
    };
    for (const Row& r : rows) {
        const WallShape* t = p.FindText(r.text);
        ASSERT_NE(t, nullptr) << r.text;
        EXPECT_EQ(t->captionRow, r.row) << r.text;
        EXPECT_EQ(t->points[0], r.at) << r.text;
        EXPECT_EQ(t->textColor, r.colour) << r.text;
        EXPECT_EQ(t->bkColor, kWallGrey) << r.text;
    }

    // Where the loads stand: isolated #1 at D = 1 m, x = 160 + 31.2, on the
    // slope y = 324 - 31.2 * 0.3639722 = 312.64; #2 at D = 8 m beyond the
    // crest (249.6 >= Ls), y = 261.6, with its 2 m footing from 378.4 to
    // 440.8; strip #1 at D = 3 m on the slope, 0.5 m deep:
    // y = 324 - 93.6 * 0.3639722 + 15.6 = 305.53.
    EXPECT_EQ(ShaftFeet(p, WallLayer::IsolatedLoad), (Pts{{191, 310}, {409, 259}}));
    EXPECT_EQ(Drawn(p, WallLayer::IsolatedLoad)[3]->points, (Pts{{378, 261}, {440, 261}}));
    EXPECT_EQ(ShaftFeet(p, WallLayer::StripLoad), (Pts{{253, 303}}));
    EXPECT_EQ(Drawn(p, WallLayer::StripLoad)[0]->pen, (fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack}));
    EXPECT_EQ(Drawn(p, WallLayer::StripLoad)[1]->pen, (fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(0, 0, 255)}));

    // 500 pixels wide: the same rows counted, no caption, no dimension, no
    // arrow heads; the load glyphs remain.
    const WallPicture narrow = Picture(500, 600);
    EXPECT_EQ(narrow.captionRows, 4);
    EXPECT_TRUE(narrow.Texts().empty());
    EXPECT_TRUE(narrow.Of(WallLayer::Dimension).empty());
    for (const WallShape* s : narrow.Of(WallLayer::Surcharge)) EXPECT_EQ(s->points.size(), 2u);
    EXPECT_EQ(ShaftFeet(narrow, WallLayer::IsolatedLoad).size(), 2u);
    EXPECT_EQ(ShaftFeet(narrow, WallLayer::StripLoad).size(), 1u);
    EXPECT_FALSE(Picture(501, 600).Texts().empty());
}

TEST_F(WallPictureTest, SurchargeOfOneHundredthIsNotDrawnTwoHundredthsIs)
{
    a.m_deadSurcharge = 0.01;
    EXPECT_TRUE(Picture().Of(WallLayer::Surcharge).empty());
    EXPECT_EQ(Picture().captionRows, 0);

    a.m_deadSurcharge = 0.02;
    const WallPicture p = Picture();
    const WallShape* caption = p.FindText("Uniformly distributed load = 0.0 kPa (Dead load = 0.0 and Live load = 0.0 )");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->captionRow, 1);
    // Arrows every 0.016 * 800 = 12.8 px from the face top across the
    // window: i = 0..62 (62 * 12.8 = 793.6 < 800), each a shaft and a head.
    EXPECT_EQ(p.Of(WallLayer::Surcharge).size(), 1u + 63 * 2);
    // Arrow 1 on the slope: x = 172.8, y = 324 - 12.8 * 62.4 / 171.44 = 319.34,
    // shaft 0.05 * 600 = 30 px up.
    EXPECT_EQ(p.Of(WallLayer::Surcharge)[3]->points, (Pts{{172, 319}, {172, 289}}));
    EXPECT_EQ(p.Of(WallLayer::Surcharge)[4]->points, (Pts{{167, 309}, {172, 319}, {177, 309}}));
    // Arrow 20 beyond the crest: x = 160 + 256, y = 324 - 62.4.
    EXPECT_EQ(p.Of(WallLayer::Surcharge)[41]->points, (Pts{{416, 261}, {416, 231}}));
}

TEST_F(WallPictureTest, FrontSlopeThreeToTwoWithTwoMetresRunsThreeMetres)
{
    // FRONT_SLOPE_3H_2V, Hs = 2 m: drop 62.4 px, run 1.5 * 62.4 = 93.6 px = 3 m.
    // The ground leaves the face at 464.4, falls to 464.4 + 62.4 = 526.8 at
    // x = 160 - 93.6 = 66.4 and runs level to the left edge.
    a.m_frontSlopeKind = FRONT_SLOPE_3H_2V;
    a.m_frontSlopeHs = 2.0;
    const Pts front = Only(Picture(), WallLayer::Foreground, WallShapeKind::Polygon).points;
    EXPECT_EQ(front, (Pts{{160, 480}, {800, 480}, {800, 600}, {0, 600}, {0, 526}, {66, 526}, {160, 464}, {160, 464}}));

    struct Row {
        int kind;
        int toeX; // 160 - run
    } rows[] = {{FRONT_SLOPE_2H_1V, 35}, {FRONT_SLOPE_3H_1V, -27}, {FRONT_SLOPE_3H_2V, 66}};
    for (const Row& r : rows) {
        a.m_frontSlopeKind = r.kind;
        EXPECT_EQ(Only(Picture(), WallLayer::Foreground, WallShapeKind::Polygon).points[5].x, r.toeX) << r.kind;
    }

    // AASHTO 2017-2020 with horizontal front soil: no slope whatever the kind says.
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_frontSoilSloping = 0;
    EXPECT_EQ(Only(Picture(), WallLayer::Foreground, WallShapeKind::Polygon).points[4], (Point{0, 464}));
    // Sloping: bench bs = 1 m (31 px), s = 45 deg, Hs = 2 m: run 62.4 px from the bench edge.
    a.m_frontSoilSloping = 1;
    a.m_frontBenchBs = 1.0;
    a.m_frontSlopeAngle = 45;
    EXPECT_EQ(Only(Picture(), WallLayer::Foreground, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {800, 480}, {800, 600}, {0, 600}, {0, 526}, {66, 526}, {129, 464}, {160, 464}}));
}

TEST_F(WallPictureTest, FrontSlopeAngleOfZeroGivesLevelGround)
{
    // Mended: the run Hs / tan 0 has no end; the ground in front is drawn level.
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_frontSoilSloping = 1;
    a.m_frontSlopeAngle = 0;
    a.m_frontSlopeHs = 2.0;
    const Pts front = Only(Picture(), WallLayer::Foreground, WallShapeKind::Polygon).points;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(front[i].y, 464) << i;
    EXPECT_EQ(front[5].x, 160 - 93); // the bench of 3 m (93.6 px) still shows
}

TEST_F(WallPictureTest, NoWallToScaleShowsLevelGroundOnly)
{
    // Mended: H + E = 0 divided by zero in the scale. The window shows level
    // ground at the base level and nothing else.
    a.m_wallHeight = 0;
    a.m_embedment = 0;
    a.m_deadSurcharge = 10;
    a.m_waterExists = 1;
    a.m_hasPointLoad = 1;
    const WallPicture p = Picture();
    EXPECT_FALSE(p.frame.hasWall);
    ASSERT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.shapes[0].points, (Pts{{0, 480}, {800, 480}, {800, 600}, {0, 600}}));
    EXPECT_EQ(p.shapes[0].brush.color, fw::RGB(255, 251, 240));
}

TEST_F(WallPictureTest, BridgeAbutmentWithItsFootingsBearingsAndSeatLoad)
{
    // Defaults: d 1.45, bf 1.25, cf 0.2, h' 1.5, t 0.5, b 0.2, Fh 0.1, Fw 0.5 m;
    // seat load 50 + 50 kN/m at 1.0 m; at 31.2 px/m: d = 45.24, h' = 46.8.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    const WallPicture p = Picture();
    // Q = face top (Rs = 0.001), fill raised by h' behind the top footing.
    EXPECT_EQ(Only(p, WallLayer::SoilBehind, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {160, 324}, {160, 323}, {205, 323}, {205, 277}, {800, 277}, {800, 480}}));
    std::vector<fw::Rect> rects;
    std::vector<fw::Color> fills;
    for (const WallShape* s : p.Of(WallLayer::Structure))
        if (s->kind == WallShapeKind::FillRect) {
            rects.push_back(s->rect);
            fills.push_back(s->brush.color);
        }
    // Bearings: left 205.24 - 0.7 * 31.2 = 183.4, top 324 - 0.6 * 31.2 = 305.28, 15.6 x 3.12.
    // Side footing: left 160 + 6.24, top 324 - 15.6, 39 x 15.6.
    // Top footing: left 205.24 - 6.24 = 199, top 277.2, 6.24 x 31.2.
    EXPECT_EQ(rects, (std::vector<fw::Rect>{{183, 305, 198, 308}, {166, 308, 205, 323}, {199, 277, 205, 308}}));
    EXPECT_EQ(fills, (std::vector<fw::Color>{fw::RGB(0, 0, 128), fw::kBlack, fw::kBlack}));
    // Road line at the top of the top footing.
    EXPECT_EQ(Only(p, WallLayer::Structure, WallShapeKind::Polyline).points, (Pts{{205, 277}, {800, 277}}));
    // The seat load at 1.0 m < d stands on the side footing: y = 324 - 15.6.
    EXPECT_EQ(ShaftFeet(p, WallLayer::StripLoad), (Pts{{191, 306}}));
    EXPECT_EQ(p.FindText("Vertical Load = 100.0 kN/m, where Pv-dead = 50.0 and Pv-live = 50.0 kN/m.")->points[0],
              (Point{80, 18}));
    EXPECT_EQ(p.FindText("At a distance of 1.0 m. from back face of wall.")->points[0], (Point{96, 36}));
    EXPECT_EQ(p.captionRows, 2);

    // The horizontal load 2 px above the bearing: xh = 160 + (1.45 - 0.1 - 0.25) * 31.2 = 194.32,
    // yh = 324 - 0.6 * 31.2 - 2 = 303.28.
    a.m_abutHasHorizontalLoad = 1;
    const WallPicture h = Picture();
    EXPECT_EQ(h.FindText("Horizontal Load = 5.0 kN/m")->captionRow, 1);
    EXPECT_EQ(Only(h, WallLayer::HorizontalLoad, WallShapeKind::Polyline).points, (Pts{{146, 303}, {194, 303}}));
}

TEST_F(WallPictureTest, SeatLoadShowsByTheMethodsRule)
{
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    struct Row {
        int method;
        double dead, live;
        int checkBox, foundation;
        bool shown;
    } rows[] = {
        {METHOD_FHWA_NHI_10_024, 0, 0.005, 1, ABUT_ON_SPREAD_FOOTING, false},
        {METHOD_FHWA_NHI_10_024, 0.01, 0, 0, ABUT_ON_PILES, true}, // the box and footing do not count here
        {METHOD_FHWA_NHI_10_024, 0, 0.01, 1, ABUT_ON_SPREAD_FOOTING, false},
        {METHOD_FHWA_NHI_10_024, 0, 0.02, 1, ABUT_ON_SPREAD_FOOTING, true},
        {METHOD_AASHTO_2017, 50, 50, 1, ABUT_ON_SPREAD_FOOTING, true},
        {METHOD_AASHTO_2017, 50, 50, 1, ABUT_ON_PILES, false},
        {METHOD_AASHTO_2002, 50, 50, 0, ABUT_ON_SPREAD_FOOTING, false},
    };
    for (const Row& r : rows) {
        a.m_designMethod = r.method;
        a.m_abutPvDead = r.dead;
        a.m_abutPvLive = r.live;
        a.m_abutHasVerticalLoad = r.checkBox;
        a.m_abutFoundation = r.foundation;
        a.m_abutPh = 0;
        const WallPicture p = Picture();
        SCOPED_TRACE(testing::Message() << r.method << " " << r.dead << " " << r.live);
        EXPECT_EQ(!p.Of(WallLayer::StripLoad).empty(), r.shown);
        EXPECT_EQ(p.captionRows, r.shown ? 2 : 0);
    }
}

TEST_F(WallPictureTest, SuperimposedWallsWithAShortAndALongSlopeBetweenThem)
{
    // H1 = 2.5 (upper), H2 = 2.0 (lower), offset 4 m, slope between them
    // 45 deg with a rise of 1 m, H = 2.5 + 2 + 1 = 5.5: S = 120 / 6 * 1.3 = 26.
    // Hl = 2.5 * 26 = 65, Hu = 65, off = 104, Ls2 = Rs2 = 26, hb = 26;
    // above: 20 deg, 2 m: Ls1 = 5.4949 * 26 = 142.87, Rs1 = 52.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superOffset = 4.0;
    a.m_superBackslope2 = 45;
    a.m_superBackslopeRise2 = 1.0;
    a.m_superHTotal = 5.5;
    WallPicture p = Picture();
    EXPECT_DOUBLE_EQ(p.frame.S, 26.0);
    // Short: its crest at (160 + 26, 415 - 26), a bench to the upper wall at
    // 264, the upper wall's top at 480 - 65 - 65 - 26 = 324, the crest above
    // at (264 + 142.87, 324 - 52).
    EXPECT_EQ(Only(p, WallLayer::SoilBehind, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {160, 415}, {185, 389}, {264, 389}, {264, 324}, {406, 272}, {800, 272}, {800, 480}}));
    std::vector<Pts> faces;
    for (const WallShape* s : p.Of(WallLayer::Face)) faces.push_back(s->points);
    EXPECT_EQ(faces, (std::vector<Pts>{{{153, 480}, {167, 480}},
                                       {{160, 480}, {160, 415}},
                                       {{257, 389}, {271, 389}},
                                       {{264, 389}, {264, 324}}}));

    // Long: offset 0.5 m, 20 deg, rise 1 m (H = 2.5 + 2 + 0.182 = 4.682):
    // the fill meets the upper wall part-way up the slope, at the foot of the
    // upper face (E1 = 0), the point taken twice.
    a.m_superOffset = 0.5;
    a.m_superBackslope2 = 20;
    a.m_superHTotal = 4.682;
    p = Picture();
    const Pts soil = Only(p, WallLayer::SoilBehind, WallShapeKind::Polygon).points;
    EXPECT_EQ(soil[2], soil[3]);
    EXPECT_EQ(p.Of(WallLayer::Face)[3]->points[0], soil[2]);
}

TEST_F(WallPictureTest, BackToBackWallsAreLoadedBetweenTheirFacesOnly)
{
    // W = 10 m: Wd = 312 px; surcharge arrows every 12.8 px while i * 12.8 < 312: 25.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_b2bBackslope = 0;
    a.m_b2bBackslopeRise = 0;
    a.m_b2bDeadSurcharge = 10;
    const WallPicture p = Picture();
    EXPECT_EQ(Only(p, WallLayer::SoilBehind, WallShapeKind::Polygon).points,
              (Pts{{160, 480}, {160, 324}, {472, 324}, {472, 480}}));
    EXPECT_EQ(p.Of(WallLayer::Surcharge).size(), 1u + 25 * 2);
    // Centre line at 316 from 480 + 19.5 up: dashes 39, 15.6, 39, 15.6, 52
    // with gaps of 15.6; it ends at 499.5 - 1.4333 * 156 = 275.9, the "C" 25 px above.
    std::vector<Pts> dashes;
    for (const WallShape* s : p.Of(WallLayer::Structure))
        if (s->kind == WallShapeKind::Polyline && s->pen.width == 3) dashes.push_back(s->points);
    EXPECT_EQ(dashes, (std::vector<Pts>{{{316, 499}, {316, 460}},
                                        {{316, 444}, {316, 429}},
                                        {{316, 413}, {316, 374}},
                                        {{316, 359}, {316, 343}},
                                        {{316, 327}, {316, 275}}}));
    EXPECT_EQ(p.FindText("C")->points[0], (Point{311, 250}));

    // Mended: with a client width of 0 the spacing is 0 and the row of
    // arrows never ended; now it has none.
    const WallPicture none = Picture(0, 600);
    EXPECT_EQ(none.Of(WallLayer::Surcharge).size(), 0u);
}

TEST_F(WallPictureTest, HorizontalAndPointLoadsWithTheirCaptions)
{
    // Horizontal load #1: 10 kN/m, Lb = 2 m, Zh = 1 m: xh = 160 + 62.4, yh = 324 + 31.2.
    a.m_hasHorizontalLoad = 1;
    a.m_horizPh[0] = 10;
    a.m_horizLb[0] = 2;
    a.m_horizZh[0] = 1;
    // Flagged on with the value 0 at the face: the point load still shows.
    a.m_hasPointLoad = 1;
    a.m_pointPv = 0;
    a.m_pointD = 0;
    const WallPicture p = Picture();
    EXPECT_EQ(p.FindText("Horizontal Load #1 = 10.0 kN/m")->captionRow, 1);
    EXPECT_EQ(p.FindText("Horizontal Load #1 = 10.0 kN/m")->textColor, fw::RGB(0, 128, 0));
    const std::vector<const WallShape*> h = p.Of(WallLayer::HorizontalLoad);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[1]->points, (Pts{{160, 356}, {222, 356}, {222, 324}}));
    EXPECT_EQ(h[2]->points, (Pts{{174, 355}, {222, 355}}));
    EXPECT_EQ(h[3]->points, (Pts{{182, 352}, {172, 355}, {182, 358}}));
    const WallShape* point = p.FindText("Point Load = 0.0 kN");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->captionRow, 2);
    EXPECT_EQ(ShaftFeet(p, WallLayer::PointLoad), (Pts{{160, 322}}));
}

TEST_F(WallPictureTest, ImperialCaptionsOverTheSamePicture)
{
    a.m_deadSurcharge = 10;
    a.m_liveSurcharge = 2;
    a.m_hasStripLoad = 1;
    a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    a.m_stripQvDead[0] = 30;
    a.m_stripQvLive[0] = 0;
    a.m_stripD[0] = 3;
    a.m_stripB[0] = 1;
    a.m_hasIsolatedLoad = 1;
    a.m_isoPvDead[0] = 100;
    a.m_isoPvLive[0] = 0;
    a.m_isoD[0] = 1;
    const WallPicture si = Picture();
    const WallPicture imperial = Picture(800, 600, UNITS_IMPERIAL);
    // 12 kPa * 20.8846 = 250.6 lb/ft²; 30 kPa = 626.5 lb/ft²; 100 kN * 224.8 = 22480 lb;
    // H 4.5 m = 14.8 ft, E 0.5 m = 1.6 ft, Hd = 16.4 ft.
    for (const char* text : {"Uniformly distributed load = 250.6 lb/ft\u00b2 (Dead load = 208.8 and Live load = 41.8 )",
                             "Strip Load #1 = 626.5 lb/ft\u00b2", "Isolated Load #1 = 22480.0 lb", "Hd = 16.4 ft",
                             "H = 14.8 ft", "E = 1.6 ft"})
        EXPECT_NE(imperial.FindText(text), nullptr) << text;
    EXPECT_NE(si.FindText("Strip Load #1 = 30.0 kPa"), nullptr);
    // Every shape where SI puts it, to within the truncation of a pixel.
    ASSERT_EQ(si.shapes.size(), imperial.shapes.size());
    for (size_t i = 0; i < si.shapes.size(); ++i) {
        ASSERT_EQ(si.shapes[i].points.size(), imperial.shapes[i].points.size()) << i;
        for (size_t j = 0; j < si.shapes[i].points.size(); ++j) {
            EXPECT_NEAR(si.shapes[i].points[j].x, imperial.shapes[i].points[j].x, 1) << i;
            EXPECT_NEAR(si.shapes[i].points[j].y, imperial.shapes[i].points[j].y, 1) << i;
        }
    }
}

} // namespace
