// The wall and load picture, the required-length outlines and the two
// charts of the external stability screens, checked as recorded primitives
// (the SVGs are kept in build/test-output/results/external/).

#include "results/external/ExternalDrawing.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int W = 900, Hc = 600;

void Keep(const fw::RecordingDC& dc, const std::string& name)
{
    const std::string dir = kolv::test::OutputDir() + "/results/external";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(dc.WriteSvg(dir + "/" + name + ".svg"));
}

std::vector<const fw::RecordedItem*> Items(const fw::RecordingDC& dc, fw::ItemKind kind)
{
    std::vector<const fw::RecordedItem*> out;
    for (const fw::RecordedItem& i : dc.Items())
        if (i.kind == kind) out.push_back(&i);
    return out;
}

const fw::RecordedItem* PolygonFilled(const fw::RecordingDC& dc, fw::Color c)
{
    for (const fw::RecordedItem& i : dc.Items())
        if (i.kind == fw::ItemKind::Polygon && i.brush.color == c && i.brush.style == fw::BrushStyle::Solid) return &i;
    return nullptr;
}

// A simple wall: H 5.5 m, E 0.5 m (Hd 6 m), three layers at 0.5, 2.5 and
// 4.5 m, 4 m long, level backfill.
CQzApp& Wall()
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_runBatter = 0.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_backslopeRise = 0.0;
    a.m_deadSurcharge = a.m_liveSurcharge = 0.0;
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 0;
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.5 + 2.0 * i;
        a.m_layoutLength[i] = 4.0;
        a.m_layerFaceX[i] = 0.0;
    }
    a.m_waterExists = 0;
    return a;
}

WallPicture Picture(ExternalScreenKind screen, const double* lengths, double base)
{
    WallPicture p;
    p.screen = screen;
    p.width = W;
    p.height = Hc;
    p.baseLength = base;
    p.levelLengths = lengths;
    return p;
}

struct Lengths {
    double L[101] = {};
    explicit Lengths(double v) { std::fill(std::begin(L), std::end(L), v); }
};

TEST(ExternalDrawing, DrawingValuesFollowTheWallKindInDisplayUnits)
{
    CQzApp& a = Wall();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    // Bridge abutment on piles: no vertical load; the horizontal load at
    // d - b - fw/2 = 3 - 1 - 0.25 = 1.75 m from the face, t + fh = 0.6 m above the top.
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutH = 6.0;
    a.m_abutD = 3.0;
    a.m_abutB = 1.0;
    a.m_abutFw = 0.5;
    a.m_abutT = 0.5;
    a.m_abutFh = 0.1;
    a.m_abutFoundation = ABUT_ON_PILES;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutPh = 10.0;
    ExternalDrawingValues v = TakeDrawingValues(a, 3.28084, 20.8846, 68.519, 224.8);
    EXPECT_EQ(v.kind, WallKind::Abutment);
    EXPECT_DOUBLE_EQ(v.m_drawHeight, 6.0 * 3.28084);
    EXPECT_EQ(v.m_drawLoadFlags[0], 0);
    EXPECT_DOUBLE_EQ(v.m_drawHorizLb[0], 1.75 * 3.28084);
    EXPECT_DOUBLE_EQ(v.m_drawHorizZh[0], -0.6 * 3.28084);
    EXPECT_DOUBLE_EQ(v.m_drawHorizPh[0], 10.0 * 68.519);
    EXPECT_DOUBLE_EQ(v.m_drawLoadShift, 3.0 * 3.28084);
    EXPECT_DOUBLE_EQ(v.m_drawPointD, 0.0);

    // Superimposed: H1 2.5 + H2 2.0 + the rise between the walls, the smaller
    // of tan(20°)·0.5 = 0.18199 m and 1.0 m.
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superH1 = 2.5;
    a.m_superH2 = 2.0;
    a.m_superOffset = 0.5;
    a.m_superBackslope2 = 20.0;
    a.m_superBackslopeRise2 = 1.0;
    v = TakeDrawingValues(a, 1, 1, 1, 1);
    EXPECT_NEAR(v.m_drawHeight, 4.5 + 0.18199, 1e-5);
    EXPECT_DOUBLE_EQ(v.m_drawSurchargeOffset, 0.5);

    const std::pair<int, WallKind> kinds[] = {{STRUCTURE_TRAPEZOIDAL, WallKind::Trapezoidal},
                                              {4, WallKind::BackToBack},
                                              {7, WallKind::BackToBack}};
    for (const auto& [structure, kind] : kinds) EXPECT_EQ(WallKindOf(GEOMETRY_COMPLEX, structure), kind);
    EXPECT_EQ(WallKindOf(GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT), WallKind::Simple);
}

TEST(ExternalDrawing, SoilAndZonePolygonsPerWallKind)
{
    struct Case {
        int geometry, structure;
        size_t soilPoints;
        const char* name;
    };
    const Case cases[] = {{GEOMETRY_SIMPLE, 0, 5, "simple"},
                          {GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT, 6, "abutment"},
                          {GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED, 8, "superimposed"},
                          {GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL, 5, "trapezoidal"},
                          {GEOMETRY_COMPLEX, 4, 4, "back_to_back"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQzApp& a = Wall();
        a.m_geometryKind = c.geometry;
        a.m_structureKind = c.structure;
        a.m_abutH = a.m_trapH = a.m_b2bH = 5.5;
        a.m_superH1 = 2.5;
        a.m_superH2 = 3.0;
        a.m_superOffset = 1.0;
        a.m_superBackslope2 = 0.0;
        a.m_superBackslopeRise2 = 0.0;
        a.m_b2bDistanceW = 6.0;
        const ExternalDrawingValues v = TakeDrawingValues(a, 1, 1, 1, 1);
        Lengths L(4.0);
        fw::RecordingDC dc({W, Hc});
        DrawWallAndLoads(dc, v, Picture(ExternalScreenKind::DirectSlidSynergy, L.L, 4.0));
        Keep(dc, std::string("wall_") + c.name);
        const fw::RecordedItem* soil = PolygonFilled(dc, fw::RGB(166, 202, 240));
        ASSERT_TRUE(soil);
        EXPECT_EQ(soil->points.size(), c.soilPoints);
        const fw::RecordedItem* zone = PolygonFilled(dc, fw::RGB(128, 128, 128));
        ASSERT_TRUE(zone);
        // Base end, three level ends, the top above the last, then the face.
        EXPECT_EQ(zone->points.size(), c.structure == STRUCTURE_SUPERIMPOSED ? 10u : 7u);
        // ANALYSIS sliding screen: s = 0.195·600/6 = 19.5 px/m, X0 = 495, Y0 = 252;
        // the base end 4 m out lies at 495 + 78 = 573.
        EXPECT_EQ(zone->points[0], (fw::Point{573, 252}));
        const bool b2b = c.structure == 4;
        EXPECT_EQ(dc.FindText("C") != nullptr, b2b);
        int thickBlack = 0;
        for (const auto* l : Items(dc, fw::ItemKind::Line))
            if (l->pen.width == 3 && l->pen.color == fw::kBlack) ++thickBlack;
        EXPECT_EQ(thickBlack, b2b ? 5 : 0) << "the five dashes of the centre line";
        // Three layers drawn 2 px (none chosen).
        int layers = 0;
        for (const auto* l : Items(dc, fw::ItemKind::Line))
            if (l->pen.width == 2 && l->pen.color == fw::kBlack) ++layers;
        EXPECT_EQ(layers, 3);
    }
}

TEST(ExternalDrawing, AHighBackslopeStopsUnderTheDesignTitleBand)
{
    // β 29°, S 15 m over the 6 m wall. DESIGN sliding screen: s = 0.25·600/6
    // = 25 px/m, X0 = 540, Y0 = 330, wall top at 180; the slope runs
    // 15/tan 29° = 27.06 m = 676.5 px and rises 375 px. The title band ends
    // at 4 + 24 = 28: the slope meets it at 540 + 152·676.5/375 = 814 and
    // goes on level under it.
    CQzApp& a = Wall();
    a.m_runBackslopeAngle = 29.0;
    a.m_backslopeRise = 15.0;
    const ExternalDrawingValues v = TakeDrawingValues(a, 1, 1, 1, 1);
    Lengths L(4.0);
    fw::RecordingDC dc({W, Hc});
    DrawDesignTitle(dc, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    DrawWallAndLoads(dc, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    Keep(dc, "wall_high_backslope_design");
    const fw::RecordedItem* soil = PolygonFilled(dc, fw::RGB(166, 202, 240));
    ASSERT_TRUE(soil);
    EXPECT_EQ(soil->points, (std::vector<fw::Point>{{540, 330}, {540, 180}, {814, 28}, {900, 28}, {900, 330}}));
    // The ANALYSIS screen has no band: the slope leaves at the right edge,
    // above the window (X0 = 495, top 135: 135 - 405·tan 29° = -89).
    fw::RecordingDC an({W, Hc});
    DrawWallAndLoads(an, v, Picture(ExternalScreenKind::DirectSlidSynergy, L.L, 4.0));
    soil = PolygonFilled(an, fw::RGB(166, 202, 240));
    ASSERT_TRUE(soil);
    EXPECT_EQ(soil->points[2].x, 900);
    EXPECT_LT(soil->points[2].y, 0);
}

TEST(ExternalDrawing, WithoutLayersOrHeightOnlyWhatStaysDefinedIsDrawn)
{
    CQzApp& a = Wall();
    a.m_layoutLayerCount = 0;
    Lengths L(4.0);
    ExternalDrawingValues v = TakeDrawingValues(a, 1, 1, 1, 1);
    fw::RecordingDC dc({W, Hc});
    DrawWallAndLoads(dc, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    EXPECT_TRUE(PolygonFilled(dc, fw::RGB(166, 202, 240)));
    EXPECT_FALSE(PolygonFilled(dc, fw::RGB(128, 128, 128))) << "no zone outline without a top level";
    EXPECT_TRUE(dc.FindText("6.00")) << "the height dimension stays";

    a.m_wallHeight = 0.0;
    a.m_embedment = 0.0;
    v = TakeDrawingValues(a, 1, 1, 1, 1);
    fw::RecordingDC none({W, Hc});
    DrawWallAndLoads(none, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    DrawWater(none, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    EXPECT_TRUE(none.Items().empty());
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 700, 100).first, "X = N/A");

    // Charts without layers: the axes but no bars.
    fw::RecordingDC chart({W, Hc});
    SlidingChart c;
    c.width = W;
    c.height = Hc;
    DrawSlidingChart(chart, c);
    EXPECT_TRUE(chart.FindText("3.0"));
    EXPECT_EQ(chart.Count(fw::ItemKind::Ellipse), 0);
}

TEST(ExternalDrawing, SurchargeArrowsLegendAndLoads)
{
    CQzApp& a = Wall();
    Lengths L(4.0);
    // 0.005 kPa is no surcharge to draw.
    a.m_deadSurcharge = 0.005;
    fw::RecordingDC none({W, Hc});
    DrawWallAndLoads(none, TakeDrawingValues(a, 1, 1, 1, 1), Picture(ExternalScreenKind::DirectSlidSynergy, L.L, 4.0));
    EXPECT_FALSE(none.FindText("Uniform surcharge"));

    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 10.0;
    a.m_livePercent = 40;
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 1;
    a.m_stripPvDead[0] = 20;
    a.m_isoPvDead[0] = 20;
    a.m_horizPh[0] = 5;
    fw::RecordingDC dc({W, Hc});
    DrawWallAndLoads(dc, TakeDrawingValues(a, 1, 1, 1, 1), Picture(ExternalScreenKind::DirectSlidSynergy, L.L, 4.0));
    Keep(dc, "wall_loads");
    // Legend rows r = 1..5 at y = 0.03·600·r = 18, 36, 54, 72, 90 on the ANALYSIS screens.
    const std::pair<const char*, int> rows[] = {{"Uniform surcharge", 18}, {"Horizontal Load", 36},
                                                {"Isolated Load", 54},     {"Strip Load", 72},
                                                {"Point Load", 90}};
    for (const auto& [text, y] : rows) {
        const fw::RecordedItem* t = dc.FindText(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->points[0].y, y) << text;
    }
    EXPECT_EQ(dc.FindText("Strip Load")->textColor, fw::RGB(0, 0, 255));
    // The point load's name in the dark red that reads on the silver (pure red
    // gives 2.2:1); its arrow stays pure red.
    EXPECT_EQ(dc.FindText("Point Load")->textColor, fw::kTextRed);
    // Arrows over the reinforced zone (4 m = 78 px from the face) show the
    // dead part: tail (1 - 0.4)·0.07·600 = 25.2 px; the others 42 px. The
    // ground lies at Y0 - G = 252 - 117 = 135, so the dead tail ends at
    // trunc(109.8) = 109: 26 px as drawn.
    int dead = 0, full = 0;
    for (const auto* l : Items(dc, fw::ItemKind::Line)) {
        if (l->pen.color != fw::RGB(255, 255, 0) || l->points[0].x != l->points[1].x) continue;
        const int tail = l->points[0].y - l->points[1].y;
        if (tail == 26) ++dead;
        if (tail == 42) ++full;
    }
    // p = 0.014·900 = 12.6 px: offsets 0, 12.6 .. 75.6 (7 arrows) lie within 78 px.
    EXPECT_EQ(dead, 7);
    EXPECT_GT(full, 0);

    // The minimum view of a DESIGN screen draws no legend, surcharge or load.
    WallPicture minimum = Picture(ExternalScreenKind::DirectSliding, L.L, 4.0);
    minimum.lengthView = 2;
    Lengths S(3.0), E(5.0);
    minimum.staticLengths = S.L;
    minimum.seismicLengths = E.L;
    fw::RecordingDC md({W, Hc});
    DrawWallAndLoads(md, TakeDrawingValues(a, 1, 1, 1, 1), minimum);
    Keep(md, "wall_minimum_view");
    EXPECT_FALSE(md.FindText("Uniform surcharge"));
    EXPECT_FALSE(md.FindText("Point Load"));
    EXPECT_TRUE(md.FindText("STATIC"));
    EXPECT_TRUE(md.FindText("SEISMIC"));
    int outlines = 0;
    for (const auto* pl : Items(md, fw::ItemKind::Polyline))
        if (pl->pen.width == 2 && (pl->pen.color == fw::kWhite || pl->pen.color == fw::RGB(0, 255, 255))) {
            ++outlines;
            EXPECT_EQ(pl->points.size(), 5u) << "base, three levels, the top";
        }
    EXPECT_EQ(outlines, 2);
}

TEST(ExternalDrawing, BackToBackArrowsStayBetweenTheWallsAndAZeroWidthEnds)
{
    CQzApp& a = Wall();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = 4;
    a.m_b2bH = 5.5;
    a.m_b2bDistanceW = 6.0;
    a.m_b2bDeadSurcharge = 12.0;
    const ExternalDrawingValues v = TakeDrawingValues(a, 1, 1, 1, 1);
    Lengths L(4.0);
    fw::RecordingDC dc({W, Hc});
    DrawWallAndLoads(dc, v, Picture(ExternalScreenKind::EccentricSynergy, L.L, 4.0));
    // s = 19.5 px/m, X0 = 0.55 x 900 = 495: the walls stand at 495 and 495 + 117 = 612.
    int arrows = 0;
    for (const auto* l : Items(dc, fw::ItemKind::Line)) {
        if (l->pen.color != fw::RGB(255, 255, 0) || l->points[0].x != l->points[1].x) continue;
        if (l->points[0].y < 100) continue; // the legend's arrows
        ++arrows;
        EXPECT_GE(l->points[0].x, 495);
        EXPECT_LE(l->points[0].x, 612);
    }
    EXPECT_GT(arrows, 0);

    // The centre line's "C": 8 points on the sliding screens, the 12-point
    // title font on the DESIGN eccentricity screen.
    fw::RecordingDC ecc({W, Hc});
    DrawWallAndLoads(ecc, v, Picture(ExternalScreenKind::Eccentricity, L.L, 4.0));
    ASSERT_TRUE(ecc.FindText("C") && dc.FindText("C"));
    EXPECT_NEAR(ecc.FindText("C")->font.emPixels / dc.FindText("C")->font.emPixels, 1.5, 0.1);

    // A window of no width: the step is 0, no arrow, and the paint ends.
    fw::RecordingDC zero({1, Hc});
    WallPicture p = Picture(ExternalScreenKind::EccentricSynergy, L.L, 4.0);
    p.width = 0;
    DrawWallAndLoads(zero, v, p);
    SUCCEED();
}

TEST(ExternalDrawing, WaterScaleAndPointerReadout)
{
    CQzApp& a = Wall();
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.0;
    Lengths L(4.0);
    const ExternalDrawingValues v = TakeDrawingValues(a, 1, 1, 1, 1);
    fw::RecordingDC dc({W, Hc});
    DrawWater(dc, v, Picture(ExternalScreenKind::DirectSliding, L.L, 4.0));
    ASSERT_EQ(dc.Count(fw::ItemKind::Polygon), 1);
    const fw::RecordedItem& water = dc.Items()[0];
    EXPECT_EQ(water.brush.style, fw::BrushStyle::DiagCross);
    // DESIGN screens: s = 0.25·600/6 = 25 px/m, X0 = 540, Y0 = 330; hw2 2 m = 50 px.
    EXPECT_EQ(water.points[0], (fw::Point{489, 330}));
    EXPECT_EQ(water.points[2], (fw::Point{900, 280}));
    EXPECT_TRUE(dc.FindText("hw2"));

    // A window twice as tall doubles the scale.
    EXPECT_DOUBLE_EQ(WallScaleFor(ExternalScreenKind::DirectSliding, v, W, 2 * Hc).s,
                     2 * WallScaleFor(ExternalScreenKind::DirectSliding, v, W, Hc).s);
    // The read-out: the origin reads 0.00, a point 25 px right and 50 px up
    // reads 1 m and 2 m; the left 40 % and the lowest quarter read N/A.
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 540, 330),
              (std::pair<std::string, std::string>{"X = 0.00 m.", "Y = 0.00 m."}));
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 565, 280).first, "X = 1.00 m.");
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 360, 280).first, "X = N/A");
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 600, 450).second, "Y = N/A");
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 360, 1).first, "X = N/A") << "strict bound";
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, v, W, Hc, 361, 1).first, "X = -7.16 m.");
    a.m_unitSystem = UNITS_IMPERIAL;
    const ExternalDrawingValues ft = TakeDrawingValues(a, 3.28084, 20.8846, 68.519, 224.8);
    EXPECT_EQ(PointerReadout(ExternalScreenKind::DirectSliding, ft, W, Hc, 540, 330).second, "Y = 0.00 ft.");
}

TEST(ExternalDrawing, SlidingChartLinesBarsAndMarkers)
{
    // H = 600: yBase = 498, u = 48, y1 = 450; xL = 630, xR = 886, four
    // layers: slots of 64 px centred at 662, 726, 790, 854.
    double fsStatic[101] = {9.0, 1.5, 3.1, 3.2, 1.4};
    double fsSeismic[101] = {9.0, 1.125, 1.0, 2.0, 0.5};
    SlidingChart c;
    c.width = W;
    c.height = Hc;
    c.layerCount = 4;
    c.fsStatic = fsStatic;
    c.fsSeismic = fsSeismic;
    c.requiredFs = 1.5;
    c.seismicRequiredPercent = 75.0;
    fw::RecordingDC dc({W, Hc});
    DrawSlidingChart(dc, c);
    Keep(dc, "chart_sliding");
    auto lineAt = [&](fw::Color color, int y) {
        for (const auto* l : Items(dc, fw::ItemKind::Line))
            if (l->pen.color == color && l->points[0] == fw::Point{630, y} && l->points[1] == fw::Point{886, y}) return true;
        return false;
    };
    EXPECT_TRUE(lineAt(fw::kWhite, 426)) << "required 1.5: 450 - 0.5·48";
    EXPECT_TRUE(lineAt(fw::kBlack, 444)) << "seismic 1.125: 450 - 0.125·48";
    EXPECT_TRUE(lineAt(fw::RGB(255, 0, 0), 450));
    EXPECT_TRUE(dc.FindText("Fs"));
    // The axis from the 0.0 line up to 0.55·600 = 330, 24 px over the 3.0
    // line and clear of the screen's read-out above it.
    const auto lines = Items(dc, fw::ItemKind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const fw::RecordedItem* l) {
        return l->pen.color == fw::RGB(0, 0, 255) && l->points[0] == fw::Point{630, 498} && l->points[1] == fw::Point{630, 330};
    }));
    // Markers: static 1.5 (= required, green), 3.1 (green, full bar), 1.4
    // (red); 3.2 has none. Seismic 1.125 (= Rs, green), 1.0 (red), 2.0
    // (green), 0.5 (red).
    const fw::Color green = fw::RGB(0, 189, 0), red = fw::RGB(255, 0, 0);
    std::vector<std::pair<int, fw::Color>> markers;
    for (const auto* e : Items(dc, fw::ItemKind::Ellipse)) markers.emplace_back(e->rect.left, e->pen.color);
    const std::vector<std::pair<int, fw::Color>> expected = {
        {662, green}, {665, green}, {726, green}, {729, red}, {793, green}, {854, red}, {857, red}};
    EXPECT_EQ(markers, expected);
    // 3.2: the bar stops at 3.1 (148.8 px up, at 349) with two dashes above.
    int dashes = 0;
    for (const auto* l : Items(dc, fw::ItemKind::Line))
        if (l->points[0].x == 790 && l->points[1].x == 790 && l->points[0].y < 349) ++dashes;
    EXPECT_EQ(dashes, 2);

    // LRFD: "CDR", and a static-only project draws nothing seismic.
    c.designMethod = METHOD_AASHTO_2007;
    c.seismic = false;
    fw::RecordingDC st({W, Hc});
    DrawSlidingChart(st, c);
    EXPECT_TRUE(st.FindText("CDR"));
    EXPECT_FALSE(st.FindText("Seismic"));
    EXPECT_EQ(st.Count(fw::ItemKind::Ellipse), 3);
}

TEST(ExternalDrawing, EccentricityChartBandsAndBars)
{
    // H = 600: yZ = 444, b = 26 (6b = 156 px per 1.0 of e/L); xL = 648, xR = 884.
    double st[101] = {0, 0.1, -0.2, 0.0};
    double se[101] = {0, 0.6, 0.3, -0.1};
    EccentricityChart c{W, Hc, 3, st, se, true};
    fw::RecordingDC dc({W, Hc});
    DrawEccentricityChart(dc, c);
    Keep(dc, "chart_eccentricity");
    const auto fills = Items(dc, fw::ItemKind::FillRect);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0]->rect, (fw::Rect{648, 366, 884, 522})) << "within ±L/2";
    EXPECT_EQ(fills[2]->rect, (fw::Rect{648, 418, 884, 470})) << "within ±L/6";
    for (const char* label : {"e/L", "L/6", "L/3", "L/2", "-L/6", "-L/3", "-L/2", "Static", "Seismic"})
        EXPECT_TRUE(dc.FindText(label)) << label;
    // Layer 1 static 0.1: bar from 444 up 15.6 px to 428; seismic 0.6 past the bands to 350.
    bool staticBar = false, seismicBar = false;
    for (const auto* l : Items(dc, fw::ItemKind::Line)) {
        if (l->points[0] == fw::Point{687, 444} && l->points[1] == fw::Point{687, 428}) staticBar = true;
        if (l->points[0] == fw::Point{690, 444} && l->points[1] == fw::Point{690, 350}) seismicBar = true;
    }
    EXPECT_TRUE(staticBar);
    EXPECT_TRUE(seismicBar);
    EXPECT_EQ(dc.Count(fw::ItemKind::Ellipse), 2 + 6) << "two legend dots and a marker per bar";
}

} // namespace
