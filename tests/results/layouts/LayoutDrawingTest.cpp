// The layout drawing of both layout screens as recorded primitives: the
// soil polygon of every geometry kind, the height dimension, the layers,
// water, the foundation results in pass/fail colours, the minimum-length
// lines, the overlays and the notes a repaint raises. Every drawing is also
// kept as SVG in test-output/results/layouts/ for a person to look at.
//
// All cases draw into an 800 x 600 client area: origin x0 = 0.55 W = 440,
// y0 = 0.45 H = 270.

#include "results/layouts/LayoutDrawing.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/gfx/RecordingDC.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using layouts::LayoutNote;
using layouts::LayoutView;
using layouts::Screen;
using Points = std::vector<fw::Point>;

constexpr int kW = 800, kH = 600;

CQzApp& App() { return theApp(); }

std::string SvgPath(const std::string& name)
{
    const std::string folder = kolv::test::OutputDir() + "/results/layouts";
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".svg";
}

LayoutView ViewOf(Screen screen)
{
    const CQzApp& app = App();
    LayoutView v;
    v.screen = screen;
    v.units = app.m_unitSystem;
    v.fLength = app.m_unitSystem == UNITS_IMPERIAL ? 3.28084 : 1.0;
    v.layerCount = app.m_layoutLayerCount;
    for (int i = 0; i < v.layerCount; ++i) v.layerElevation[i] = app.m_layoutElevation[i] * v.fLength;
    return v;
}

struct Drawn {
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{kW, kH}};
    std::vector<LayoutNote> notes;
};

void Draw(Drawn& d, LayoutView& v, const std::string& svg)
{
    d.notes = layouts::DrawLayout(d.dc, App(), v, kW, kH);
    EXPECT_TRUE(d.dc.WriteSvg(SvgPath(svg)));
}

const fw::RecordedItem* SoilPolygon(const fw::RecordingDC& dc)
{
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon && it.brush.color == fw::RGB(166, 202, 240)) return &it;
    return nullptr;
}

// Lines drawn with a pen of this colour and width, as (x1, y1, x2, y2).
std::vector<std::vector<int>> LinesOf(const fw::RecordingDC& dc, fw::Color c, int width)
{
    std::vector<std::vector<int>> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == c && it.pen.width == width)
            out.push_back({it.points[0].x, it.points[0].y, it.points[1].x, it.points[1].y});
    return out;
}

// A simple wall H = 6 m, E = 0.5 m (Hd = 6.5 m), batter 0, level backfill.
void SimpleWall(CQzApp& a)
{
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 6.0;
    a.m_embedment = 0.5;
    a.m_batter = 0.0;
    a.m_runBatter = 0.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_backslopeRise = 0.0;
    a.m_layoutLayerCount = 0;
}

class LayoutDrawing : public ::testing::Test {};

// Analysis: G = 600 / 6.5 x 0.2 = 18.46 px/m, Hp = 120 -> face top at y 150.
// Design: G = 600 / 6.5 x 0.25 = 23.08 px/m, Hp = 150 -> face top at y 120.
// Level backfill (angle 0 -> run 1e8, rise 0): a rectangle to the right edge.
TEST_F(LayoutDrawing, SimpleWallIsARectangleOfSoilWithTheDesignHeightDimension)
{
    SimpleWall(App());
    LayoutView analysis = ViewOf(Screen::Analysis);
    Drawn a;
    Draw(a, analysis, "simple_wall_analysis");
    const fw::RecordedItem* soil = SoilPolygon(a.dc);
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->pen.color, fw::RGB(0, 0, 255));
    EXPECT_EQ(soil->points, (Points{{440, 270}, {440, 150}, {800, 150}, {800, 150}, {800, 150}, {800, 150}, {800, 270}}));
    const fw::RecordedItem* label = a.dc.FindText("6.50");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColor, fw::RGB(0, 0, 255));
    EXPECT_EQ(label->points[0], (fw::Point{400, 210})); // (x0 - 40, y0 - Hp/2)
    EXPECT_EQ(analysis.clientWidth, kW);
    EXPECT_EQ(analysis.clientHeight, kH);

    LayoutView design = ViewOf(Screen::Design);
    Drawn d;
    Draw(d, design, "simple_wall_design");
    EXPECT_EQ(SoilPolygon(d.dc)->points,
              (Points{{440, 270}, {440, 120}, {800, 120}, {800, 120}, {800, 120}, {800, 120}, {800, 270}}));
    ASSERT_NE(d.dc.FindText("6.50 m"), nullptr);
    EXPECT_EQ(d.dc.FindText("6.50 m")->points[0], (fw::Point{395, 195}));
    // Dimension line at x0 - 25 over the drawn height, arrowheads at both ends.
    const auto thin = LinesOf(d.dc, fw::kBlack, 1);
    EXPECT_NE(std::find(thin.begin(), thin.end(), std::vector<int>{415, 270, 415, 120}), thin.end());
    EXPECT_NE(std::find(thin.begin(), thin.end(), std::vector<int>{412, 129, 415, 120}), thin.end());
}

// The soil region of every geometry kind (design screen unless said), Hd = 5 m
// everywhere so G = 600 / 5 x 0.25 = 30 px/m and Hp = 150.
struct KindCase {
    const char* name;
    void (*setup)(CQzApp&);
    Screen screen;
    Points soil;
};

void Abutment(CQzApp& a)
{
    // d = 1.45 m -> 43.5 px, h' = 1.5 m -> 45 px.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutH = 4.5;
    a.m_embedment = 0.5;
    a.m_abutD = 1.45;
    a.m_abutHPrime = 1.5;
}

void Superimposed(CQzApp& a)
{
    // Lower wall 2.0 m, upper 2.5 m, offset 0.5 m (Do = 15 px); no slope
    // between the walls (K2 = 0 <= Do: a bench at the lower top, y 195);
    // above the upper wall 2 m at 20 deg: S1 = 60 px, K1 = 60 / tan(20.0001 deg) = 164.85 px.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superH1 = 2.5;
    a.m_superH2 = 2.0;
    a.m_embedment = 0.5;
    a.m_superOffset = 0.5;
    a.m_superBackslope2 = 0.0;
    a.m_superBackslopeRise2 = 0.0;
    a.m_superBackslope1 = 20.0;
    a.m_superBackslopeRise1 = 2.0;
}

void Trapezoidal(CQzApp& a)
{
    // Batter 5 deg: I = tan 5 x 150 = 13.12 px; backslope 2 m at 45 deg:
    // Lr = 60, K = 60 px. Top at (453, 120), slope end at (513, 60).
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    a.m_trapH = 4.5;
    a.m_embedment = 0.5;
    a.m_batter = 5.0;
    a.m_runBatter = 5.0;
    a.m_runBackslopeAngle = 45.0;
    a.m_trapBackslopeRise = 2.0;
}

void BackToBack(CQzApp& a)
{
    // W = 10 m -> 300 px.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_b2bH = 4.5;
    a.m_embedment = 0.5;
    a.m_b2bDistanceW = 10.0;
}

TEST_F(LayoutDrawing, SoilPolygonOfEveryGeometryKind)
{
    const KindCase cases[] = {
        {"abutment", Abutment, Screen::Design,
         {{440, 270}, {440, 120}, {440, 120}, {483, 120}, {483, 75}, {800, 75}, {800, 270}}},
        {"abutment_analysis", Abutment, Screen::Analysis,
         {{440, 270}, {440, 120}, {440, 120}, {483, 120}, {483, 75}, {800, 75}, {800, 270}}},
        {"superimposed", Superimposed, Screen::Design,
         {{440, 270}, {440, 195}, {440, 195}, {455, 195}, {455, 120}, {619, 60}, {800, 60}, {800, 270}}},
        {"trapezoidal_design", Trapezoidal, Screen::Design,
         {{440, 270}, {453, 120}, {513, 60}, {513, 60}, {513, 60}, {800, 60}, {800, 270}}},
        // The analysis screen draws it with a vertical face and a level top.
        {"trapezoidal_analysis", Trapezoidal, Screen::Analysis,
         {{440, 270}, {440, 120}, {440, 120}, {440, 120}, {440, 120}, {800, 120}, {800, 270}}},
        {"back_to_back", BackToBack, Screen::Design, {{440, 270}, {440, 120}, {740, 120}, {740, 270}}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        c.setup(App());
        LayoutView v = ViewOf(c.screen);
        Drawn d;
        Draw(d, v, std::string("soil_") + c.name);
        const fw::RecordedItem* soil = SoilPolygon(d.dc);
        ASSERT_NE(soil, nullptr);
        EXPECT_EQ(soil->points, c.soil);
    }
}

// Back-to-back: black outline, the centre line at xc = 590 in 3 px dashes
// from y0 + Hp/8 = 288.75 upwards (37.5 dash, 15 gap, 15 dash, 15 gap, 37.5,
// 15, 15, 15, 50), ending at 73.75 with "C" at (585, 48); the second wall's
// layers in red, 2 px higher where they reach past the centre.
TEST_F(LayoutDrawing, BackToBackCentreLineAndSecondWallLayers)
{
    BackToBack(App());
    CQzApp& a = App();
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 1.0; // y 240
    a.m_layoutElevation[1] = 3.0; // y 180
    a.m_layerFaceX[0] = a.m_layerFaceX[1] = 0.0;
    a.m_layoutLength[0] = 6.0; // 180 px > Wb/2 = 150
    a.m_layoutLength[1] = 4.0; // 120 px
    LayoutView v = ViewOf(Screen::Design);
    Drawn d;
    Draw(d, v, "back_to_back_layers");
    EXPECT_EQ(SoilPolygon(d.dc)->pen.color, fw::kBlack);
    EXPECT_EQ(LinesOf(d.dc, fw::kBlack, 3), (std::vector<std::vector<int>>{{590, 288, 590, 251},
                                                                          {590, 236, 590, 221},
                                                                          {590, 206, 590, 168},
                                                                          {590, 153, 590, 138},
                                                                          {590, 123, 590, 73}}));
    ASSERT_NE(d.dc.FindText("C"), nullptr);
    EXPECT_EQ(d.dc.FindText("C")->points[0], (fw::Point{585, 48}));
    EXPECT_EQ(LinesOf(d.dc, fw::kBlack, 2), (std::vector<std::vector<int>>{{440, 240, 620, 240}, {440, 180, 560, 180}}));
    EXPECT_EQ(LinesOf(d.dc, fw::RGB(255, 0, 0), 2),
              (std::vector<std::vector<int>>{{740, 238, 560, 238}, {740, 180, 620, 180}}));
}

// Water hw1 = 1 m in front, hw2 = 2 m behind on the design simple wall
// (G = 23.08: 23.08 and 46.15 px): hatched in blue with a red outline,
// the hw2 dimension at the right edge.
TEST_F(LayoutDrawing, WaterIsAHatchedPolygonWithItsDimension)
{
    SimpleWall(App());
    App().m_waterExists = 1;
    App().m_waterHw1 = 1.0;
    App().m_waterHw2 = 2.0;
    LayoutView v = ViewOf(Screen::Design);
    Drawn d;
    Draw(d, v, "water");
    const fw::RecordedItem* water = nullptr;
    for (const fw::RecordedItem& it : d.dc.Items())
        if (it.kind == fw::ItemKind::Polygon && it.brush.style == fw::BrushStyle::DiagCross) water = &it;
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->brush.color, fw::RGB(92, 161, 255));
    EXPECT_EQ(water->pen.color, fw::RGB(255, 0, 0));
    EXPECT_EQ(water->points, (Points{{389, 270}, {800, 270}, {800, 223}, {442, 223}, {442, 246}, {389, 246}}));
    ASSERT_NE(d.dc.FindText("hw2"), nullptr);
    EXPECT_EQ(d.dc.FindText("hw2")->points[0], (fw::Point{775, 198}));
    // Drawn last, over everything else, on the soil's own ground: the
    // layers of a long reinforced block run under it.
    EXPECT_EQ(d.dc.Items().back().text, "hw2");
    EXPECT_EQ(d.dc.Items().back().bkMode, fw::BkMode::Opaque);
    EXPECT_EQ(d.dc.Items().back().bkColor, fw::RGB(166, 202, 240));
}

// Foundation results of the analysis screen: pass green, fail red; a value
// equal to its requirement passes, an e/L equal to its limit fails.
TEST_F(LayoutDrawing, AnalysisResultsInPassAndFailColours)
{
    SimpleWall(App());
    CQzApp& a = App();
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_bearingFsStatic = 1.0;       // = requirement
    a.m_slidingFsStatic[0] = 0.999;  // below 1.0
    a.m_eccEoverLStatic[0] = -0.25;  // |e/L| = limit
    a.m_bearingFsSeismic = 0.5;
    a.m_slidingFsSeismic[0] = 1.2;
    a.m_eccEoverLSeismic[0] = 0.3999; // below the seismic LRFD limit 0.4
    a.m_seismicEoLSlidingLrfd = 0.4;
    LayoutView v = ViewOf(Screen::Analysis);
    v.minBearing = 1.0;
    v.minSliding = 1.0;
    v.maxEoverL = 0.25;
    const fw::Color green = fw::kTextGreen, red = fw::kTextRed; // the text colours that read on the silver
    Drawn s;
    Draw(s, v, "analysis_results_static");
    ASSERT_NE(s.dc.FindText("1.00"), nullptr);
    EXPECT_EQ(s.dc.FindText("1.00")->textColor, green);
    EXPECT_EQ(s.dc.FindText("1.00")->points[0], (fw::Point{125, 278})); // (0.1565 W, 0.4645 H)
    EXPECT_EQ(s.dc.FindText("0.999")->textColor, red);
    EXPECT_EQ(s.dc.FindText("0.999")->points[0], (fw::Point{192, 297}));
    EXPECT_EQ(s.dc.FindText("-0.2500")->textColor, red);
    EXPECT_EQ(s.dc.FindText("-0.2500")->points[0], (fw::Point{272, 297}));

    v.view = 1;
    Drawn q;
    Draw(q, v, "analysis_results_seismic");
    EXPECT_EQ(q.dc.FindText("0.50")->textColor, red);
    EXPECT_EQ(q.dc.FindText("1.200")->textColor, green);
    EXPECT_EQ(q.dc.FindText("0.3999")->textColor, green);
}

// Trapezoidal walls with cluster minima 0.7, 0.6, 0.5 and Hd = 6.00 m.
TEST_F(LayoutDrawing, MinimumLengthLinesAndFailureMessage)
{
    CQzApp& a = App();
    Trapezoidal(a);
    a.m_trapH = 5.5;
    a.m_trapClusterMinLength[0] = 0.7;
    a.m_trapClusterMinLength[1] = 0.6;
    a.m_trapClusterMinLength[2] = 0.5;
    a.m_minL = 2.5;
    LayoutView v = ViewOf(Screen::Design);
    v.failedCheckCount = 1;
    Drawn d;
    Draw(d, v, "minimum_lengths_trapezoidal");
    const std::string line1 = "Prescribed minimum normalized total length of each cluster is:  Li/Hd = 0.70, 0.60, 0.50"
                              "  ---> Li = 4.20, 3.60, 3.00 m. respectively";
    ASSERT_NE(d.dc.FindText(line1), nullptr);
    EXPECT_EQ(d.dc.FindText(line1)->textColor, fw::RGB(0, 0, 192));
    EXPECT_EQ(d.dc.FindText(line1)->points[0], (fw::Point{12, 309}));
    ASSERT_NE(d.dc.FindText("Prescribed minimum absolute total length of each layer is:  L = 2.50 m."), nullptr);
    int failures = 0;
    for (const fw::RecordedItem& it : d.dc.Items())
        if (it.kind == fw::ItemKind::Text && it.text == "A layer does not meet design requirements") {
            ++failures;
            EXPECT_EQ(it.font.face, "Modern");
            EXPECT_EQ(it.textColor, fw::kTextRed);
        }
    EXPECT_EQ(failures, 2); // drawn twice, one pixel apart

    // Other kinds: the normalized length; back-to-back a blank line; Imperial units.
    ResetAppForTesting();
    SimpleWall(App());
    App().m_minLNormalized = 0.7;
    LayoutView s = ViewOf(Screen::Design);
    s.failedCheckCount = 2;
    EXPECT_EQ(layouts::MinimumLengthLine1(App(), s, 6.5),
              "Prescribed minimum normalized length of each layer is:  L/Hd = 0.70  --> L = 4.55 m.");
    BackToBack(App());
    EXPECT_EQ(layouts::MinimumLengthLine1(App(), s, 6.5), " ");
    App().m_unitSystem = UNITS_IMPERIAL;
    LayoutView imp = ViewOf(Screen::Design);
    EXPECT_EQ(layouts::MinimumLengthLine2(App(), imp),
              "Prescribed minimum absolute total length of each layer is:  L = 8.20 ft.");
    Drawn two;
    Draw(two, s, "failure_message_some_layers");
    EXPECT_NE(two.dc.FindText("Some layers do not meet design requirements"), nullptr);
}

// Overlays on the design simple wall (G = 23.077 px/m, x0 = 440, y0 = 270)
// with one layer at 1.2 m (27.69 px: y 242.31), face at 0, failure surface
// at 1.2 m (x 467.69).
void OverlayWall(CQzApp& a)
{
    SimpleWall(a);
    a.m_layoutLayerCount = 1;
    a.m_layoutElevation[0] = 1.2;
    a.m_layerFaceX[0] = 0.0;
    a.m_layerFailureX[0] = 1.2;
    a.m_layoutLength[0] = 5.2;
    a.m_reqLengthSlidingStatic[0] = 3.8;  // 87.69 px
    a.m_reqLengthSlidingSeismic[0] = 3.8;
    a.m_reqLengthSlidingStatic[1] = 2.5;  // 57.69 px
    a.m_reqLengthSlidingSeismic[1] = 2.5;
    a.m_pulloutLeRequiredStatic[0] = 0.5;  // below Le min 1.0: 1.0 + 1.2 = 2.2 m = 50.77 px
    a.m_pulloutLeRequiredSeismic[0] = 1.3; // 1.3 + 1.2 = 2.5 m = 57.69 px
    a.m_minLe = 1.0;
}

TEST_F(LayoutDrawing, OverlaysWhiteTwoPixelsBelowCyan)
{
    OverlayWall(App());
    LayoutView v = ViewOf(Screen::Design);
    v.superimposeStatic[layouts::kOverlaySliding] = 1;
    v.superimposeSeismic[layouts::kOverlaySliding] = 1;
    Drawn d;
    Draw(d, v, "overlay_sliding");
    const fw::Color white = fw::RGB(255, 255, 255), cyan = fw::RGB(0, 255, 255);
    EXPECT_EQ(LinesOf(d.dc, white, 2), (std::vector<std::vector<int>>{{440, 271, 527, 271}, {440, 243, 497, 243}}));
    EXPECT_EQ(LinesOf(d.dc, cyan, 2), (std::vector<std::vector<int>>{{440, 269, 527, 269}, {440, 241, 497, 241}}));

    v.superimposeStatic[layouts::kOverlaySliding] = 0;
    v.superimposeSeismic[layouts::kOverlaySliding] = 0;
    v.superimposeStatic[layouts::kOverlayPullout] = 1;
    v.superimposeSeismic[layouts::kOverlayPullout] = 1;
    Drawn p;
    Draw(p, v, "overlay_pullout");
    EXPECT_EQ(LinesOf(p.dc, white, 2), (std::vector<std::vector<int>>{{440, 243, 490, 243}}));
    EXPECT_EQ(LinesOf(p.dc, cyan, 2), (std::vector<std::vector<int>>{{440, 241, 497, 241}}));
    int surfaces = 0;
    for (const fw::RecordedItem& it : p.dc.Items())
        if (it.kind == fw::ItemKind::Polyline) {
            ++surfaces;
            EXPECT_EQ(it.points, (Points{{440, 270}, {467, 242}}));
        }
    EXPECT_EQ(surfaces, 2);
}

// Bearing overlay on a battered wall: every layer ends at x0 + (F0 + B) G.
TEST_F(LayoutDrawing, BearingOverlayEndsOnOneVerticalLine)
{
    OverlayWall(App());
    CQzApp& a = App();
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[1] = 3.8; // 87.69 px: y 182.31
    a.m_layerFaceX[0] = 0.0;
    a.m_layerFaceX[1] = 0.6; // 13.85 px
    a.m_bearingSearchStatic[1] = 4.5; // 103.85 px
    LayoutView v = ViewOf(Screen::Design);
    v.superimposeStatic[layouts::kOverlayBearing] = 1;
    Drawn d;
    Draw(d, v, "overlay_bearing");
    EXPECT_EQ(LinesOf(d.dc, fw::RGB(255, 255, 255), 2),
              (std::vector<std::vector<int>>{{440, 243, 543, 243}, {453, 183, 543, 183}}));
}

// Notes raised by the drawing come back once, their flags cleared first.
TEST_F(LayoutDrawing, EachNoteOnce)
{
    OverlayWall(App());
    CQzApp& a = App();
    a.m_layoutLength[0] = 1.199; // shorter than its distance to the failure surface
    LayoutView v = ViewOf(Screen::Analysis);
    v.eolWarningPending = 1;
    v.stripNotePending = 1;
    Drawn first;
    Draw(first, v, "notes_first_paint");
    EXPECT_EQ(first.notes, (std::vector<LayoutNote>{LayoutNote::Pullout, LayoutNote::AnalysisEoL, LayoutNote::LoadStrip}));
    EXPECT_EQ(v.pulloutWarningShown, 1);
    EXPECT_EQ(v.eolWarningPending, 0);
    EXPECT_EQ(v.stripNotePending, 0);
    Drawn second;
    Draw(second, v, "notes_second_paint");
    EXPECT_TRUE(second.notes.empty());

    // Back-to-back: the wedge note follows the pullout warning.
    BackToBack(a);
    LayoutView b = ViewOf(Screen::Analysis);
    Drawn w;
    Draw(w, b, "notes_back_to_back");
    EXPECT_EQ(w.notes, (std::vector<LayoutNote>{LayoutNote::Pullout, LayoutNote::AnalysisWedge}));

    // Note No.127: metal, lengths per layer, seismic pullout overlay on:
    // the failure surface without the layer lines, the note once per switching on.
    ResetAppForTesting();
    CQzApp& metal = App();
    OverlayWall(metal);
    metal.m_reinforcementKind = REINF_METAL_STRIP;
    metal.m_lengthOption = LENGTH_PER_LAYER;
    LayoutView m = ViewOf(Screen::Design);
    m.superimposeSeismic[layouts::kOverlayPullout] = 1;
    Drawn n1;
    Draw(n1, m, "note127");
    EXPECT_EQ(n1.notes, (std::vector<LayoutNote>{LayoutNote::Note127}));
    EXPECT_TRUE(LinesOf(n1.dc, fw::RGB(0, 255, 255), 2).empty());
    EXPECT_EQ(n1.dc.Count(fw::ItemKind::Polyline), 1);
    Drawn n2;
    Draw(n2, m, "note127_repaint");
    EXPECT_TRUE(n2.notes.empty());
}

// Read-out: X from the foot of the face, Y up from the bottom of the
// embedment; N/A on and outside the bounds 0.4 W < x < W, 0 < y < 0.75 H
// and before the first repaint.
TEST_F(LayoutDrawing, ReadOutBoundsAndOrigin)
{
    SimpleWall(App());
    LayoutView v = ViewOf(Screen::Design);
    const layouts::Readout before = layouts::LayoutReadout(App(), v, 500, 100);
    EXPECT_EQ(before.x, "X = N/A");
    EXPECT_EQ(before.y, "Y = N/A");
    v.clientWidth = kW;
    v.clientHeight = kH;
    const layouts::Readout origin = layouts::LayoutReadout(App(), v, 440, 270);
    EXPECT_EQ(origin.x, "X = 0.00 m.");
    EXPECT_EQ(origin.y, "Y = 0.00 m.");
    // (740, 120): 300 / 23.077 = 13.00 m across, 150 / 23.077 = 6.50 m up.
    const layouts::Readout top = layouts::LayoutReadout(App(), v, 740, 120);
    EXPECT_EQ(top.x, "X = 13.00 m.");
    EXPECT_EQ(top.y, "Y = 6.50 m.");
    for (fw::Point p : {fw::Point{320, 100}, fw::Point{800, 100}, fw::Point{500, 450}, fw::Point{500, 0}}) {
        const layouts::Readout r = layouts::LayoutReadout(App(), v, p.x, p.y);
        EXPECT_EQ(r.x, "X = N/A") << p.x << "," << p.y;
        EXPECT_EQ(r.y, "Y = N/A");
    }
    EXPECT_EQ(layouts::LayoutReadout(App(), v, 321, 449).x, "X = -5.16 m."); // -119 / 23.077
    // Imperial: the analysis simple wall is drawn at 0.2, in feet.
    App().m_unitSystem = UNITS_IMPERIAL;
    LayoutView imp = ViewOf(Screen::Analysis);
    imp.clientWidth = kW;
    imp.clientHeight = kH;
    // Hd = 6.5 m = 21.3255 ft; G = 600 / 21.3255 x 0.2 = 5.6270 px/ft; 120 px = 21.33 ft.
    EXPECT_EQ(layouts::LayoutReadout(App(), imp, 440, 150).y, "Y = 21.33 ft.");
}

} // namespace
