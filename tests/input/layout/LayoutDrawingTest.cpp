// The pictures of the layout editors on recorded primitives, against
// positions worked by hand, and the read-outs against the drawn lines.

#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetalA.h"
#include "input/layout/LayoutDrawing.h"

#include "input/geometry/InputFixture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace layoutedit;
using inputtest::Driver;
using inputtest::S;

fw::RecordingDC Record(fw::Size client)
{
    fw::RecordingDC::DeviceInfo info;
    info.width = client.cx;
    info.height = client.cy;
    return fw::RecordingDC(info);
}

// The 2-pixel layer lines, in drawing order.
std::vector<fw::RecordedItem> LayerLines(const fw::RecordingDC& dc)
{
    std::vector<fw::RecordedItem> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 2) out.push_back(it);
    return out;
}

bool HasText(const fw::RecordingDC& dc, const std::string& text) { return dc.FindText(text) != nullptr; }

// The default geosynthetic types: T ult 1000 kN/m, RFd 2, RFid 3, RFc 5,
// Fs 1.5, Rc 1. Allowable-stress methods: 1000 / (2 x 3 x 5 x 1.5) =
// 22.222 kN/m; load and resistance factor methods leave Fs out:
// 1000 / 30 = 33.333 kN/m.
TEST(DesignPicture, GeosyntheticTableShowsTultAndTallowable)
{
    struct Case {
        int method;
        const char* allowable;
    } cases[] = {{METHOD_AASHTO_98, "22.22"}, {METHOD_AASHTO_2017, "33.33"}};
    for (const Case& c : cases) {
        DesignPicture p;
        p.client = {600, 500};
        p.reinforcementKind = REINF_GEOGRID;
        p.designMethod = c.method;
        p.lastType = 1;
        for (int j = 0; j < 5; ++j) {
            p.second[j] = 1000.0;
            p.third[j] = AllowableStrength(1000.0, 1.0, 2.0, 3.0, 5.0, 1.5, c.method);
        }
        p.designHeight = 5.0;
        fw::RecordingDC dc = Record(p.client);
        DrawDesignPicture(dc, p);
        EXPECT_TRUE(HasText(dc, "Geogrid  Type #"));
        EXPECT_TRUE(HasText(dc, "T allowable"));
        EXPECT_TRUE(HasText(dc, "1000.00"));
        EXPECT_TRUE(HasText(dc, c.allowable)) << c.method;
        // Two types: two rows, "   1" in type 1's red.
        EXPECT_TRUE(HasText(dc, "   2"));
        EXPECT_FALSE(HasText(dc, "   3"));
        EXPECT_EQ(dc.FindText("   1")->textColor, fw::RGB(255, 51, 51));
    }
}

// Box of a 600 x 500 client: L 450, T 160, R 570, B = trunc(411.5) = 411;
// s = (411 - 160) / 5 m = 50.2 px/m. Layers at 0 (bottom edge), 5 m = Hd
// (top edge, y = 160), 5.8 m (y = 119.84, above the box but below the
// cut-off 0.2 x 500 = 100: drawn), 6.5 m (y = 84.7: left out) and a
// layer of type 0 (no line).
TEST(DesignPicture, ElevationBoxLinesAndCutOff)
{
    const double h[] = {0.0, 5.0, 5.8, 6.5, 2.0};
    const int t[] = {1, 2, 3, 1, 0};
    DesignPicture p;
    p.client = {600, 500};
    p.reinforcementKind = REINF_GEOGRID;
    p.designHeight = 5.0;
    p.layers = {5, h, nullptr, t};
    fw::RecordingDC dc = Record(p.client);
    DrawDesignPicture(dc, p);
    const auto lines = LayerLines(dc);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[0], (fw::Point{450, 411}));
    EXPECT_EQ(lines[0].points[1], (fw::Point{570, 411}));
    EXPECT_EQ(lines[1].points[0].y, 160);
    EXPECT_EQ(lines[1].pen.color, fw::RGB(128, 0, 204));
    EXPECT_EQ(lines[2].points[0].y, 119);

    // The read-out turns the pointer back through the box: the line of
    // the layer at 0 reads 0.00, the top edge 5.00; left of 0.7 W = 420
    // (the bound itself included) it says N/A.
    EXPECT_EQ(DesignReadout(p.client, false, 5.0, false, {500, 411}), "Y = 0.00 m.");
    EXPECT_EQ(DesignReadout(p.client, false, 5.0, true, {500, 160}), "Y = 5.00 ft.");
    EXPECT_EQ(DesignReadout(p.client, false, 5.0, false, {420, 300}), "Y = N/A");
    EXPECT_EQ(DesignReadout({0, 0}, false, 5.0, false, {500, 300}), "Y = N/A"); // before the first paint
}

// Metal mats with the default types (Fy 450 MPa, FS 0.48): FS x Fy =
// 216.00 under the allowable-stress methods; under the load and resistance
// factor methods the third column is Fy itself under the title "     Fy".
// With Hd' = 0 there is no box and no line, only the table.
TEST(DesignPicture, MetalTableAndNoBoxWithoutHeight)
{
    const double h[] = {1.0};
    const int t[] = {1};
    DesignPicture p;
    p.client = {600, 500};
    p.metal = true;
    p.reinforcementKind = REINF_METAL_MAT;
    p.designMethod = METHOD_AASHTO_98;
    for (int j = 0; j < 5; ++j) {
        p.second[j] = 450.0;
        p.third[j] = MetalStressColumn(450.0, 0.48, p.designMethod);
    }
    p.designHeight = 5.0;
    p.layers = {1, h, nullptr, t};
    fw::RecordingDC dc = Record(p.client);
    DrawDesignPicture(dc, p);
    EXPECT_TRUE(HasText(dc, "Metal Mat Type #"));
    EXPECT_TRUE(HasText(dc, "FS x Fy"));
    EXPECT_TRUE(HasText(dc, "450.00"));
    EXPECT_TRUE(HasText(dc, "216.00"));
    // Box 0.7875 W .. 0.9625 W, 0.3 Hc .. trunc(0.8267 Hc) = 413.
    ASSERT_EQ(LayerLines(dc).size(), 1u);
    EXPECT_EQ(LayerLines(dc)[0].points[0].x, 472);

    EXPECT_EQ(MetalStressColumn(450.0, 0.48, METHOD_AASHTO_2007), 450.0);
    p.designHeight = 0.0;
    fw::RecordingDC flat = Record(p.client);
    DrawDesignPicture(flat, p);
    EXPECT_TRUE(LayerLines(flat).empty());
    EXPECT_EQ(flat.Count(fw::ItemKind::FillRect), 1); // the type-number column only
    EXPECT_TRUE(HasText(flat, "216.00"));
}

AnalysisPicture SimpleWall(bool metal)
{
    AnalysisPicture p;
    p.client = {800, 600};
    p.metal = metal;
    p.reinforcementKind = metal ? REINF_METAL_MAT : REINF_GEOGRID;
    p.embedment = 0.5;
    p.wallHeightDisp = 4.5;
    p.backslope = 0.0;
    p.backslopeRise = 2.0;
    p.geometryKind = GEOMETRY_SIMPLE;
    p.frontSlopeKind = FRONT_HORIZONTAL_WALL;
    return p;
}

// 800 x 600, vertical face, level ground: toe X0 = 440 on Y0 = 444,
// s = 0.2 x 600 / 5 x 1.338 = 32.112 px/m, the face rises 160.56 px to
// y = 283. The soil: (440, 444), (440, 283), the level crest cut at the
// right edge (800, 283), (800, 283), (800, 444). A layer at 0 starts two
// pixels right of the toe on the base line and is 3.5 x 32.112 = 112.4
// px long; 2.5 m lies at 444 - 80.28 = 363.7; the cut-off 0.475 x 600 =
// 285 keeps 4.95 m (y = 285.05) and leaves out 4.97 m (y = 284.4). Type 4
// is drawn in pure blue; type 0 keeps the pen selected last, that of the
// layer at 4.97 m (type 1), which selects its pen though it is left out.
TEST(AnalysisPicture, VerticalFaceLevelGround)
{
    const double h[] = {0.0, 2.5, 4.95, 4.97, 3.0, 1.0};
    const double len[] = {3.5, 3.5, 3.5, 3.5, 2.0, 2.0};
    const int t[] = {1, 4, 2, 1, 0, 3};
    AnalysisPicture p = SimpleWall(false);
    p.layers = {6, h, len, t};
    fw::RecordingDC dc = Record(p.client);
    DrawAnalysisPicture(dc, p);

    ASSERT_EQ(dc.Count(fw::ItemKind::Polygon), 1);
    const fw::RecordedItem* soil = nullptr;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon) soil = &it;
    const std::vector<fw::Point> outline = {{440, 444}, {440, 283}, {800, 283}, {800, 283}, {800, 444}};
    EXPECT_EQ(soil->points, outline);
    EXPECT_EQ(soil->brush.color, fw::RGB(166, 202, 240));

    const auto lines = LayerLines(dc);
    ASSERT_EQ(lines.size(), 5u); // 4.97 m left out
    EXPECT_EQ(lines[0].points[0], (fw::Point{442, 444}));
    EXPECT_EQ(lines[0].points[1], (fw::Point{554, 444}));
    EXPECT_EQ(lines[1].points[0].y, 363);
    EXPECT_EQ(lines[1].pen.color, fw::RGB(0, 0, 255));
    EXPECT_EQ(lines[2].points[0].y, 285);
    EXPECT_EQ(lines[3].pen.color, fw::RGB(255, 51, 51)); // type 0 drawn with type 1's pen
    EXPECT_EQ(lines[4].pen.color, fw::RGB(0, 128, 0));
    EXPECT_TRUE(HasText(dc, "Strength reduction factors"));
}

// Metal, 800 x 600: toe X0 = 0.58 x 800 on Y0 = 432; in doubles 0.58 x 800
// is 463.99999..., so the truncated toe is X0t = 463. u = 0.044 x 800 =
// 35.2, s = 0.2 x 600 / 5 x 1.3 = 31.2, dy = 156. Embedment at the face
// e = 0.5 x (0.5 + 156) / 5 = 15.65: point 19 = (463, trunc(416.35) = 416);
// point 20 u left of the toe, x = trunc(427.8) = 427: at 416 for level
// front ground, u/2 = 17.6 lower for 2H:1V, y = trunc(433.95) = 433.
// The ochre polygon comes before the soil behind the face. Layers are
// cut only above 0.3 x 600 = 180: 8 m (y = 182.4) is drawn, 8.1 m not.
TEST(AnalysisPicture, MetalFoundationPointsAndFrontGround)
{
    struct Case {
        int front;
        fw::Point p20;
    } cases[] = {{FRONT_HORIZONTAL_WALL, {427, 416}}, {FRONT_SLOPE_2H_1V, {427, 433}}};
    const double h[] = {8.0, 8.1};
    const double len[] = {3.0, 3.0};
    const int t[] = {1, 1};
    for (const Case& c : cases) {
        AnalysisPicture p = SimpleWall(true);
        p.frontSlopeKind = c.front;
        p.layers = {2, h, len, t};
        fw::RecordingDC dc = Record(p.client);
        DrawAnalysisPicture(dc, p);
        const fw::RecordedItem* first = nullptr;
        for (const auto& it : dc.Items())
            if (it.kind == fw::ItemKind::Polygon) {
                first = &it;
                break;
            }
        ASSERT_TRUE(first);
        ASSERT_EQ(first->points.size(), 20u);
        EXPECT_EQ(first->brush.color, fw::RGB(204, 153, 51));
        EXPECT_EQ(first->points[0], (fw::Point{427, 452}));  // X0t - u, Y0t + 20
        EXPECT_EQ(first->points[15], (fw::Point{800, 452})); // W, Y0t + 20
        EXPECT_EQ(first->points[18], (fw::Point{463, 416}));
        EXPECT_EQ(first->points[19], c.p20) << c.front;
        EXPECT_EQ(dc.Count(fw::ItemKind::Polygon), 2);
        const auto lines = LayerLines(dc);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points[0].y, 182);
    }
}

// Back-to-back (and trapezoidal) walls: the box W = 10 m wide with the
// dash-dot centre line and its "C"; with Hd' = 0 only the legend.
TEST(AnalysisPicture, BackToBackBoxAndZeroHeight)
{
    AnalysisPicture p = SimpleWall(false);
    p.geometryKind = GEOMETRY_COMPLEX;
    p.structureKind = STRUCTURE_TRAPEZOIDAL;
    p.b2bDistanceW = 10.0;
    fw::RecordingDC dc = Record(p.client);
    DrawAnalysisPicture(dc, p);
    ASSERT_EQ(dc.Count(fw::ItemKind::Polygon), 1);
    // w = 10 x 32.112 = 321.12: the box from the toe to x = 761.
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon) {
            EXPECT_EQ(it.points[2], (fw::Point{761, 283}));
            EXPECT_EQ(it.pen.color, fw::kBlack);
        }
    EXPECT_TRUE(HasText(dc, "C"));
    int dashes = 0;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 3) ++dashes;
    EXPECT_EQ(dashes, 5);

    p.embedment = 0.0;
    p.wallHeightDisp = 0.0;
    fw::RecordingDC flat = Record(p.client);
    DrawAnalysisPicture(flat, p);
    EXPECT_EQ(flat.Count(fw::ItemKind::Polygon), 0);
    EXPECT_TRUE(HasText(flat, "Geogrid"));
    EXPECT_EQ(AnalysisReadout(p, false, {600, 400}).y, "Y = N/A");
}

// Superimposed walls, 800 x 600: H2 2 m, H1 2.5 m, E 0.5 m, no slope
// between the walls (S2* = 0), offset D 0.5 m, 20 degrees rising 2 m
// above the upper wall; s = 32.112 px/m. The lower face tops at A =
// (440, 444 - 2.5 x 32.112 = 363.72); the level step runs to the upper
// face at 440 + 16.056; its top T at 363.72 - 80.28 = 283.44; the crest
// F at T + (2 x 32.112 / tan 20.0001 deg = 176.45, -64.224) = (632.5,
// 219.2). A layer of the upper wall (3 m >= 2.5 m) starts at the upper
// face: 440 + 2 + 16.056.
TEST(AnalysisPicture, SuperimposedWallsOutlineAndUpperLayers)
{
    AnalysisPicture p = SimpleWall(false);
    p.geometryKind = GEOMETRY_COMPLEX;
    p.structureKind = STRUCTURE_SUPERIMPOSED;
    p.superH1 = 2.5;
    p.superH2 = 2.0;
    p.superOffset = 0.5;
    p.superBackslope1 = 20.0;
    p.superRise1 = 2.0;
    const double h[] = {1.0, 3.0};
    const double len[] = {3.0, 3.0};
    const int t[] = {1, 2};
    p.layers = {2, h, len, t};
    fw::RecordingDC dc = Record(p.client);
    DrawAnalysisPicture(dc, p);
    const fw::RecordedItem* soil = nullptr;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon) soil = &it;
    ASSERT_TRUE(soil);
    const std::vector<fw::Point> outline = {{440, 444}, {440, 363}, {440, 363}, {456, 363},
                                            {456, 283}, {632, 219}, {800, 219}, {800, 444}};
    EXPECT_EQ(soil->points, outline);
    const auto lines = LayerLines(dc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0].x, 442);
    EXPECT_EQ(lines[1].points[0].x, 458);
}

double ReadValue(const std::string& text) // "Y = 2.52 m."
{
    return std::atof(text.c_str() + 4);
}

class ReadoutTest : public inputtest::InputFixture {};

// The analysis editor at two client sizes: the pointer on the drawn line
// of a layer at 2.5 m reads its height within one pixel, and at the line's
// end its length (3.5 m, plus the two pixels it starts off the face).
// A mouse move touches only the read-outs: a text in an edit that is no
// number stays and brings no message.
TEST_F(ReadoutTest, AnalysisReadoutFollowsTheDrawnLines)
{
    app.m_wallHeight = 4.5;
    app.m_embedment = 0.5;
    app.m_batter = 0.0;
    app.m_geoLayerCountAnl = 1;
    app.m_geoLayerElevationAnl[0] = 2.5;
    app.m_geoLayerLengthAnl[0] = 3.5;
    app.m_geoLayerTypeAnl[0] = 1;
    for (int i = 1; i < 100; ++i) app.m_geoLayerElevationAnl[i] = 100001.0, app.m_geoLayerTypeAnl[i] = 0;
    S().OnDialog("IDD_HEIGHT_STRENGTH_A", [](Driver& d) {
        d.Type(kNewSpacing, "abc");
        for (fw::Size size : {fw::Size{800, 600}, fw::Size{1100, 760}}) {
            d.Resize(size.cx, size.cy);
            auto& dlg = static_cast<CHeightAndStrengthA&>(d.Dialog());
            ASSERT_EQ(dlg.m_clientWidth, size.cx);
            fw::RecordingDC dc = Record(size);
            DrawAnalysisPicture(dc, dlg.Picture());
            const auto lines = LayerLines(dc);
            ASSERT_EQ(lines.size(), 1u);
            const fw::Point from = lines[0].points[0], to = lines[0].points[1];
            const double pixel = 1.0 / SideFrameOf(dlg.Picture()).vertical;
            d.MouseMove((from.x + to.x) / 2, from.y);
            EXPECT_NEAR(ReadValue(d.Text(kYReadout)), 2.5, pixel + 0.005) << size.cx;
            d.MouseMove(to.x, to.y);
            EXPECT_NEAR(ReadValue(d.Text(kXReadout)), 3.5, 3 * pixel + 0.005) << size.cx;
            EXPECT_EQ(dlg.GetCursor(), fw::CursorShape::Cross);
            d.MouseMove(10, 10);
            EXPECT_EQ(d.Text(kXReadout), "X = N/A");
            EXPECT_EQ(dlg.GetCursor(), fw::CursorShape::Arrow);
        }
        EXPECT_EQ(d.Text(kNewSpacing), "abc");
        d.Click(fw::IDCANCEL);
    });
    CHeightAndStrengthA dlg;
    dlg.DoModal();
    EXPECT_TRUE(S().MessageTexts().empty());
}

// Adding or deleting the top layer of the metal ANALYSIS editor redraws
// the whole side view, up to the right edge, as every other change does.
TEST_F(ReadoutTest, MetalAnalysisAddAndDeleteRedrawTheWholeSideView)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    S().OnDialog("IDD_HEIGHT_STRENGTH_METAL_A", [](Driver& d) {
        d.Resize(900, 640);
        const fw::Rect sideView{432, 192, 900, 640}; // 0.48 W, 0.3 Hc to W, Hc
        S().ClearPaints();
        d.Click(kAddTop);
        EXPECT_TRUE(S().Repainted(d.Window(), sideView));
        S().ClearPaints();
        d.Click(kDeleteTop);
        EXPECT_TRUE(S().Repainted(d.Window(), sideView));
        d.Click(fw::IDCANCEL);
    });
    CHeightAndStrengthMetalA dlg;
    dlg.DoModal();
}

} // namespace
