// Where the wall stands on the terrain and where its retained fill meets
// the terrain again, worked by hand; the wall outline the initial data
// hands on; and the separation of equal X. The terrain window's drawing
// is checked for its fit to the client area.

#include "input/terrain/TerrainDrawing.h"
#include "input/terrain/TerrainSection.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Points = std::array<double, kTerrainPoints>;

// The default surface: X = 0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100 m; flat
// at 0 with points 10 and 11 at 20 m.
const Points kDefaultX = {0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100};
const Points kDefaultY = {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20};

// Simple wall of 4.5 m, backslope rise 2 m, no batter, E = 0.5 m.
WallOutline DefaultWall()
{
    WallOutline o;
    o.m_outlineHeight = 4.5;
    o.m_outlineSlopeRise = 2.0;
    o.m_outlineSlopeLength = 2.0 / std::tan(20.0 * 0.017453292519444445);
    return o;
}
StructureFigures Embedment(double e)
{
    StructureFigures s;
    s.embedment = e;
    return s;
}

// Toe at X = 20 m: the last point at or left of it is point 5 (index 4);
// the base lies on the flat surface at 0. The crest level is
// Q = 0 + 4.5 + 0.5 + 2 = 7 m; points 1 to 9 lie below it and point 10
// (index 9, right of the toe) rises above it, so the crest is index 8
// (X = 90 m) and the level meets the slope at 90 + (7 - 0)(95 - 90)/(20 - 0)
// = 91.75 m.
TEST(TerrainToeAndCrest, DefaultTerrainWithTheToeAt20m)
{
    const ToeAndCrest tc = FindToeAndCrest(kDefaultX, kDefaultY, 20.0, DefaultWall(), Embedment(0.5), 0);
    EXPECT_EQ(tc.toePoint, 4);
    EXPECT_DOUBLE_EQ(tc.toeY, 0.0);
    EXPECT_DOUBLE_EQ(tc.crestLevel, 7.0);
    EXPECT_EQ(tc.crestPoint, 8);
    EXPECT_DOUBLE_EQ(tc.crestX, 91.75);
    EXPECT_TRUE(tc.surfaceAboveCrest);
}

// The same with a datum of 100 on every elevation (as the editors hold
// them) and in feet: the same points, the same crest.
TEST(TerrainToeAndCrest, DatumAndFeetChangeNothingButTheUnits)
{
    const double f = 3.28084;
    Points x, y;
    for (int i = 0; i < kTerrainPoints; ++i) {
        x[i] = kDefaultX[i] * f;
        y[i] = kDefaultY[i] * f + 1000.0;
    }
    WallOutline o = DefaultWall();
    o.m_outlineHeight *= f;
    o.m_outlineSlopeRise *= f;
    const ToeAndCrest tc = FindToeAndCrest(x, y, 20.0 * f, o, Embedment(0.5 * f), 0);
    EXPECT_EQ(tc.toePoint, 4);
    EXPECT_NEAR(tc.toeY, 1000.0, 1e-9);
    EXPECT_EQ(tc.crestPoint, 8);
    EXPECT_NEAR(tc.crestX / f, 91.75, 1e-9);
}

struct DegenerateCase {
    const char* what;
    Points x, y;
    double toeX;
    int startCrest;
    int toePoint;
    double toeY;
    int crestPoint;
    double crestX;
};

// Sections the drawings met without a defined answer: each now has one.
const DegenerateCase kDegenerate[] = {
    // Toe at the last point: the last segment (95, 20)-(100, 30) carries the
    // base: 20 + (100 - 95) x 10 / 5 = 30. Q = 30 + 7 = 37 lies above every
    // point, so the crest is the last point below it, index 10, at its X.
    {"toe at the last point", {0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 30},
     100.0, 0, 10, 30.0, 10, 100.0},
    // Toe past the last point: extrapolated on the last segment, 20 + 10 x 2 = 40.
    {"toe past the last point", {0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 30},
     105.0, 0, 10, 40.0, 10, 100.0},
    // Toe left of point 1: extrapolated on the first segment, 5 + (-2)(-5)/2 = 10.
    {"toe left of the first point", {2, 4, 6, 8, 10, 84, 86, 88, 90, 95, 100}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20},
     0.0, 0, 0, 10.0, 8, 90.0 + (17.0 - 0.0) * 5.0 / 20.0},
    // The last two points at one X with the toe there: the last segment has
    // no extent and is taken as level at the toe point (index 10), 25 m;
    // Q = 32 lies above every point, so the crest is the last point.
    {"equal X at the toe", {0, 2, 4, 6, 8, 84, 86, 88, 90, 100, 100}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 25}, 100.0, 0,
     10, 25.0, 10, 100.0},
    // No point below Q: the first segment rises 50 m over 2 m, so a toe at
    // X = 0 extrapolates the base to 0 + (0 - 10) x 50 / 2 = -250 and
    // Q = -243. The kept crest point 6 (index) stands, and its level
    // segment gives the crest at its own X, 86 m.
    {"nothing below the crest, level segment", {10, 12, 14, 16, 18, 84, 86, 88, 90, 95, 100},
     {0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 0.0, 6, 0, -250.0, 6, 86.0},
};

TEST(TerrainToeAndCrest, DegenerateSectionsHaveAnAnswer)
{
    for (const DegenerateCase& c : kDegenerate) {
        SCOPED_TRACE(c.what);
        const ToeAndCrest tc = FindToeAndCrest(c.x, c.y, c.toeX, DefaultWall(), Embedment(0.5), c.startCrest);
        EXPECT_EQ(tc.toePoint, c.toePoint);
        EXPECT_DOUBLE_EQ(tc.toeY, c.toeY);
        EXPECT_EQ(tc.crestPoint, c.crestPoint);
        EXPECT_NEAR(tc.crestX, c.crestX, 1e-12);
        EXPECT_TRUE(std::isfinite(tc.crestX));
    }
}

// A surface above the crest level left of the toe does not end the scan;
// only a point right of the toe point does. Q = 7: point 2 (index 1) at 10
// lies above Q left of the toe (20 m), so the crest is still index 8.
TEST(TerrainToeAndCrest, HighGroundLeftOfTheToeDoesNotStopTheScan)
{
    Points y = kDefaultY;
    y[1] = 10.0;
    const ToeAndCrest tc = FindToeAndCrest(kDefaultX, y, 20.0, DefaultWall(), Embedment(0.5), 0);
    EXPECT_EQ(tc.crestPoint, 8);
}

// Back-to-back walls close their fill at the second wall: the crest is the
// last point with X < toe + W = 20 + 70 = 90, index 7 (X = 88).
TEST(TerrainToeAndCrest, BackToBackCrestIsTheLastPointBeforeTheSecondWall)
{
    StructureFigures s = Embedment(0.5);
    s.kind = TerrainWallKind::BackToBack;
    s.b2bDistance = 70.0;
    const ToeAndCrest tc = FindToeAndCrest(kDefaultX, kDefaultY, 20.0, DefaultWall(), s, 0);
    EXPECT_EQ(tc.crestPoint, 7);
}

// Equal X are separated by 0.001 from the predecessor as moved: three equal
// X become X, X + 0.001, X + 0.002 (the program this replaces gave X,
// X + 0.001, X: two points at one X again). A run at MH ends at MH.
TEST(TerrainEqualX, RunsAreSeparatedCumulativelyAndKeptInside)
{
    Points x = {0, 2, 4, 6, 6, 6, 86, 88, 90, 95, 100};
    SeparateEqualX(x, 100.0);
    EXPECT_DOUBLE_EQ(x[3], 6.0);
    EXPECT_DOUBLE_EQ(x[4], 6.001);
    EXPECT_DOUBLE_EQ(x[5], 6.002);
    EXPECT_DOUBLE_EQ(x[6], 86.0);

    Points atEdge = {0, 2, 4, 6, 8, 84, 86, 88, 100, 100, 100};
    SeparateEqualX(atEdge, 100.0);
    EXPECT_DOUBLE_EQ(atEdge[10], 100.0);
    EXPECT_NEAR(atEdge[9], 99.999, 1e-12);
    EXPECT_NEAR(atEdge[8], 99.998, 1e-12);
    EXPECT_DOUBLE_EQ(atEdge[7], 88.0);

    // A point beyond MH already is left for the range check to name.
    Points beyond = {0, 2, 4, 6, 8, 84, 86, 88, 90, 101, 101};
    SeparateEqualX(beyond, 100.0);
    EXPECT_DOUBLE_EQ(beyond[9], 101.0);
    EXPECT_GT(beyond[10], 100.0);
}

// The outline handed to the editors. A simple wall of 4.5 m with E 0.5 m
// and a batter of 10 degrees: B = tan 10 x 5 = 0.8816 m. A backslope of
// exactly 2 degrees is flat; 2.01 degrees gives its rise and run.
TEST(TerrainOutline, InitialDataOutlineOfASimpleWall)
{
    CQzApp& app = theApp();
    app.m_wallHeight = 4.5;
    app.m_embedment = 0.5;
    app.m_batter = 10.0;
    app.m_backslope = 2.0;
    app.m_backslopeRise = 1.0;
    WallOutline o = InitialDataOutline(app, 1.0);
    EXPECT_DOUBLE_EQ(o.m_outlineHeight, 4.5);
    EXPECT_NEAR(o.m_outlineSetback, 0.881635, 1e-6);
    EXPECT_EQ(o.m_outlineSlopeRise, 0.0);
    EXPECT_EQ(o.m_outlineSlopeLength, 0.0);
    app.m_backslope = 2.01;
    o = InitialDataOutline(app, 3.28084);
    EXPECT_DOUBLE_EQ(o.m_outlineSlopeRise, 3.28084);
    EXPECT_NEAR(o.m_outlineSlopeLength, 3.28084 / std::tan(2.01 * 0.017453292519444445), 1e-9);

    // Superimposed walls: H1 + H2 + min(tan 10 x 0.5, 0.05) = 2.5 + 2 + 0.05.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superBackslope2 = 10.0;
    app.m_superBackslopeRise2 = 0.05;
    app.m_superOffset = 0.5;
    EXPECT_NEAR(InitialDataOutline(app, 1.0).m_outlineHeight, 4.55, 1e-12);
}

// ---- the terrain window

const fw::RecordedItem* NthPolygon(const fw::RecordingDC& dc, int n)
{
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Polygon && n-- == 0) return &item;
    return nullptr;
}

// The default project in a 400 x 300 client area: s = 400 / 100 = 4 px/m,
// elevation 0 at y = 300 - 25 x 4 = 200. The toe (20 m) at x = 80; the
// finished grade 0.5 m higher at y = 198; the wall top (5 m) at y = 180;
// the crest level (7 m) at y = 172, reached at 91.75 m, x = 367.
// Twice as wide: s = 8, y(0) = 300 - 200 = 100, the toe at x = 160.
TEST(TerrainWindowDrawing, FitsTheClientAreaAndRefitsOnResize)
{
    CQzApp& app = theApp();
    fw::RecordingDC dc;
    DrawTerrainWindow(dc, app, fw::Size{400, 300});
    const fw::RecordedItem* ground = NthPolygon(dc, 0);
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->points.size(), 17u);
    EXPECT_EQ(ground->brush.color, fw::RGB(204, 153, 51));
    EXPECT_EQ(ground->points[0], (fw::Point{0, 300}));
    EXPECT_EQ(ground->points[1], (fw::Point{0, 200}));
    EXPECT_EQ(ground->points[2], (fw::Point{0, 198})); // point 1 at the finished grade
    EXPECT_EQ(ground->points[7], (fw::Point{80, 198})); // the toe at the finished grade
    EXPECT_EQ(ground->points[8], (fw::Point{80, 200})); // and the base
    const fw::RecordedItem* wall = NthPolygon(dc, 1);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->points.size(), 20u);
    EXPECT_EQ(wall->brush.color, fw::RGB(128, 0, 0));
    EXPECT_EQ(wall->points[0], (fw::Point{80, 180}));
    EXPECT_EQ(wall->points[3], (fw::Point{367, 172}));
    EXPECT_EQ(wall->points[4], (fw::Point{360, 200})); // point 9 (90 m), down the surface
    EXPECT_EQ(NthPolygon(dc, 2), nullptr);             // one stratum, no water
    dc.WriteSvg(kolv::test::OutputDir() + "/terrain_window_400x300.svg");

    fw::RecordingDC wide;
    DrawTerrainWindow(wide, app, fw::Size{800, 300});
    const fw::RecordedItem* wideGround = NthPolygon(wide, 0);
    ASSERT_NE(wideGround, nullptr);
    EXPECT_EQ(wideGround->points[1], (fw::Point{0, 100}));
    EXPECT_EQ(wideGround->points[8], (fw::Point{160, 100}));
}

// All five strata and the water line; in Imperial units the same picture
// (the window draws in metres whatever the display units).
TEST(TerrainWindowDrawing, FiveStrataAndWaterTheSameInEitherUnits)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 4;
    app.m_phreaticSpecified = 1;
    fw::RecordingDC si;
    DrawTerrainWindow(si, app, fw::Size{500, 400});
    EXPECT_EQ(si.Count(fw::ItemKind::Polygon), 2 + 4 + 1); // stratum 1, wall, strata 2-5, water sign
    EXPECT_EQ(si.Count(fw::ItemKind::Polyline), 1);
    const fw::RecordedItem* fifth = NthPolygon(si, 5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->brush.color, fw::RGB(213, 213, 213));
    app.m_unitSystem = UNITS_IMPERIAL;
    fw::RecordingDC imperial;
    DrawTerrainWindow(imperial, app, fw::Size{500, 400});
    ASSERT_EQ(imperial.Items().size(), si.Items().size());
    for (size_t i = 0; i < si.Items().size(); ++i) EXPECT_EQ(imperial.Items()[i].points, si.Items()[i].points);
}

// Superimposed walls in a 400 x 300 window (4 px/m, elevation 0 at
// y = 200, toe at x = 80): the lower wall (H2 = 2 m, E = 0.5 m) stands
// vertical from y = 200 to 200 - 2.5 x 4 = 190; the upper face, 0.5 m
// behind (x = 82), starts E1 = 0.3 m below the level bench (2.2 m,
// y = 191.2 -> 191) and rises to H1 + H2 + E = 5 m (y = 180).
TEST(TerrainWindowDrawing, SuperimposedWallsStandOnTheirBench)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superOffset = 0.5;
    app.m_superBackslope2 = 0.0;
    app.m_superBackslopeRise2 = 0.0;
    app.m_superBatter = 0.0;
    app.m_embedment = 0.5;
    app.m_embedmentE1 = 0.3;
    fw::RecordingDC dc;
    DrawTerrainWindow(dc, app, fw::Size{400, 300});
    std::vector<std::vector<fw::Point>> faces;
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Line && item.pen.width == 3) faces.push_back(item.points);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces[0], (std::vector<fw::Point>{{75, 200}, {85, 200}}));
    EXPECT_EQ(faces[1], (std::vector<fw::Point>{{80, 200}, {80, 190}}));
    EXPECT_EQ(faces[2], (std::vector<fw::Point>{{82, 191}, {82, 180}}));
}

// An MH of zero has no scale: only the background is drawn.
TEST(TerrainWindowDrawing, ZeroExtentDrawsOnlyTheBackground)
{
    CQzApp& app = theApp();
    app.m_globalMaxHorzDistMH = 0.0;
    fw::RecordingDC dc;
    DrawTerrainWindow(dc, app, fw::Size{400, 300});
    ASSERT_EQ(dc.Items().size(), 1u);
    EXPECT_EQ(dc.Items()[0].kind, fw::ItemKind::FillRect);
}

// ---- the editors' plot

// A 1000 x 500 client area: the box from x = 397 (0.397 W) over 590 px and
// from y = 415 (0.83 H) up 275 px; MH 100 m and MV 50 m give 5.9 and 5.5
// px/m. With the datum 100 the displayed elevation 100 (Y = 0) lies at
// 415 - 25 x 5.5 = 277.5. The toe at 20 m: x = 397 + 118 = 515; the wall
// base at y = 277, the finished grade 0.5 m higher at 274.75 -> 274.
TEST(StratumPlotDrawing, FirstStratumInTheFramedBox)
{
    CQzApp& app = theApp();
    Points x = kDefaultX, y = kDefaultY;
    for (double& v : y) v += 100.0;
    StratumPlot plot{.edited = 1, .client = {1000, 500}, .lengthFactor = 1.0, .datum = 100.0, .x = x, .y = y,
                     .toeX = 20.0, .startCrest = 0, .outline = DefaultWall(), .figures = Embedment(0.5)};
    fw::RecordingDC dc;
    DrawStratumPlot(dc, app, plot);
    ASSERT_FALSE(dc.Items().empty());
    EXPECT_EQ(dc.Items()[0].kind, fw::ItemKind::FillRect);
    EXPECT_EQ(dc.Items()[0].rect, (fw::Rect{397, 140, 987, 415}));
    const fw::RecordedItem* ground = NthPolygon(dc, 0);
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->points.size(), 17u);
    EXPECT_EQ(ground->points[0], (fw::Point{397, 415}));
    EXPECT_EQ(ground->points[7], (fw::Point{515, 274}));
    EXPECT_EQ(ground->points[8], (fw::Point{515, 277}));
    EXPECT_EQ(ground->points[16], (fw::Point{987, 415}));
    EXPECT_EQ(dc.Count(fw::ItemKind::Ellipse), 11); // a marker on every point
}

// MH or MV of zero has no scale: the box alone.
TEST(StratumPlotDrawing, ZeroExtentDrawsTheBoxAlone)
{
    CQzApp& app = theApp();
    app.m_globalMaxVertDistMV = 0.0;
    Points x = kDefaultX, y = kDefaultY;
    StratumPlot plot{.edited = 2, .client = {700, 400}, .x = x, .y = y, .outline = {}, .figures = {}};
    fw::RecordingDC dc;
    DrawStratumPlot(dc, app, plot);
    ASSERT_EQ(dc.Items().size(), 1u);
    EXPECT_EQ(dc.Items()[0].kind, fw::ItemKind::FillRect);
}

} // namespace
