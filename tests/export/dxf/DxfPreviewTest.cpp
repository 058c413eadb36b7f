// The previews as recorded primitives: the scale of the global preview,
// the governing circle in red, the terrain held near the view, the layout
// preview and the drawings that have nothing to divide by.

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWalls.h"

#include "framework/gfx/RecordingDC.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr fw::Size kClient{400, 300};
const fw::Color kRed = fw::RGB(255, 0, 0);

class DxfPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        GlobalResultSi(theApp());
    }
    void TearDown() override { ResetAppForTesting(); }
};

std::vector<const fw::RecordedItem*> Items(const fw::RecordingDC& dc, fw::ItemKind kind)
{
    std::vector<const fw::RecordedItem*> out;
    for (const auto& it : dc.Items())
        if (it.kind == kind) out.push_back(&it);
    return out;
}

// Origin (0.7 W, 0.6 Hc) = (280, 180); 0.5 px per display unit: Hd 6 m is
// 3 px high; in feet 0.5·6·3.28084 = 9.84 px, from the integral Y0 180 to
// 170.16, truncated 170: 10 px.
TEST_F(DxfPreview, GlobalPreviewIsHalfAPixelPerDisplayUnit)
{
    DxfDrawOptions opt;
    fw::RecordingDC si{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(si, theApp(), opt, kClient);
    const auto* outline = Items(si, fw::ItemKind::Polygon).front();
    EXPECT_EQ(outline->points[0], (fw::Point{280, 180}));
    EXPECT_EQ(outline->points[1], (fw::Point{280, 177}));
    EXPECT_EQ(outline->brush.color, fw::RGB(166, 202, 240));
    EXPECT_EQ(outline->pen.color, fw::RGB(0, 0, 255));

    theApp().m_unitSystem = UNITS_IMPERIAL;
    fw::RecordingDC ft{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(ft, theApp(), opt, kClient);
    EXPECT_EQ(Items(ft, fw::ItemKind::Polygon).front()->points[1], (fw::Point{280, 170}));
}

// Layer 1 governs: its arc in black and again red, 3 px; -1 marks nothing;
// the deep point left out for its status draws nothing even as the code.
TEST_F(DxfPreview, GoverningCircleRedOverItsBlackArc)
{
    DxfDrawOptions opt;
    opt.scale = 20; // 10 px per metre
    opt.criticalStatic = 1;
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(dc, theApp(), opt, kClient);
    std::filesystem::create_directories(kolv::test::OutputDir() + "/dxf");
    dc.WriteSvg(kolv::test::OutputDir() + "/dxf/global_preview.svg");
    const auto arcs = Items(dc, fw::ItemKind::Arc);
    ASSERT_EQ(arcs.size(), 6u); // layers 0, 1 (twice), toe, deep points 0 and 2
    EXPECT_EQ(arcs[2]->pen, (fw::Pen{fw::PenStyle::Solid, 3, kRed}));
    EXPECT_EQ(arcs[2]->rect, arcs[1]->rect);
    EXPECT_EQ(arcs[1]->pen, (fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack}));
    // Layer 1: centre (0, 9), R 6.75: x 280 ∓ 67.5, y 180 − (9 ± 6.75)·10.
    EXPECT_EQ(arcs[1]->rect, (fw::Rect{212, 22, 347, 157}));

    // Its group unticked: the red arc alone.
    opt.drawCirclesAtFace = 0;
    fw::RecordingDC alone{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(alone, theApp(), opt, kClient);
    const auto few = Items(alone, fw::ItemKind::Arc);
    ASSERT_EQ(few.size(), 4u);
    EXPECT_EQ(few[0]->pen.color, kRed);

    for (int code : {-1, 1001}) {
        opt.criticalStatic = code;
        fw::RecordingDC none{fw::RecordingDC::DeviceInfo{400, 300}};
        PaintGlobalPreview(none, theApp(), opt, kClient);
        for (const auto* a : Items(none, fw::ItemKind::Arc)) EXPECT_NE(a->pen.color, kRed) << code;
    }
}

// At 10 px per metre the terrain x = -20 + 2k lies at 80 + 20k px: from
// k = 17 (x 14 m, 420 px) on it is past the right edge, so points 18..29
// take 420; heights are limited to the view (row 1 at -1 m is 190 px, the
// closing points at the bottom 300), the water line is not.
TEST_F(DxfPreview, TerrainHeldNearTheView)
{
    DxfDrawOptions opt;
    opt.scale = 20;
    theApp().m_globalProfileY[1][0] = 100.0; // far above the view: limited to 0
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(dc, theApp(), opt, kClient);
    const auto polys = Items(dc, fw::ItemKind::Polygon);
    ASSERT_EQ(polys.size(), 7u); // outline and six strata
    const auto& row1 = *polys[1];
    EXPECT_EQ(row1.brush.color, fw::RGB(128, 0, 0));
    ASSERT_EQ(row1.points.size(), 32u);
    EXPECT_EQ(row1.points[0], (fw::Point{80, 0}));
    EXPECT_EQ(row1.points[17], (fw::Point{420, 190}));
    for (int k = 18; k < 30; ++k) EXPECT_EQ(row1.points[k].x, 420) << k;
    EXPECT_EQ(row1.points[30], (fw::Point{400, 300}));
    EXPECT_EQ(row1.points[31], (fw::Point{80, 300}));
    const auto water = Items(dc, fw::ItemKind::Polyline);
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0]->points[29], (fw::Point{660, 190}));
    EXPECT_EQ(water[0]->pen, (fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 255)}));
}

// The layout preview of the simple wall: k = 300/6·0.2 = 10 px/m at the
// origin (220, 195); the top of the face (220, 135), the crest 2 m on and
// up (240, 115) three times, the right edge; layers 2 px from the face.
TEST_F(DxfPreview, LayoutPreviewAndAWallWithoutHeight)
{
    SimpleWallSi(theApp());
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintLayoutPreview(dc, theApp(), DxfDrawOptions{}, kClient);
    const auto polys = Items(dc, fw::ItemKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const std::vector<fw::Point> outline{{220, 195}, {220, 135}, {240, 115}, {240, 115},
                                         {240, 115}, {400, 115}, {400, 195}};
    EXPECT_EQ(polys[0]->points, outline);
    const auto lines = Items(dc, fw::ItemKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<fw::Point>{{220, 187}, {262, 187}}));
    EXPECT_EQ(lines[0]->pen.width, 2);

    theApp().m_wallHeight = 0.0;
    theApp().m_embedment = 0.0;
    fw::RecordingDC flat{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintLayoutPreview(flat, theApp(), DxfDrawOptions{}, kClient);
    EXPECT_TRUE(Items(flat, fw::ItemKind::Polygon).empty());
    EXPECT_TRUE(Items(flat, fw::ItemKind::Line).empty());
}

// Outlines cut at the right edge where the slope has no run: the abutment
// with its origin past the edge (four presses of RIGHT from 0.7 W), the
// upper slope of a superimposed wall with no rise; level, not 0/0.
TEST_F(DxfPreview, CutsAtTheRightEdgeWithoutARun)
{
    Complex(theApp(), STRUCTURE_BRIDGE_ABUTMENT);
    theApp().m_abutH = 5.4, theApp().m_abutD = 1.45, theApp().m_abutHPrime = 1.5;
    DxfDrawOptions opt;
    opt.panX = 0.4;
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(dc, theApp(), opt, kClient);
    // Y0 180, Hd 6 m at 0.5 px: 177.
    EXPECT_EQ(Items(dc, fw::ItemKind::Polygon).front()->points[2], (fw::Point{400, 177}));

    ResetAppForTesting();
    GlobalResultSi(theApp());
    Complex(theApp(), STRUCTURE_SUPERIMPOSED);
    theApp().m_superH1 = 3.0, theApp().m_superH2 = 4.0, theApp().m_superOffset = 0.5;
    theApp().m_superBackslope1 = 30.0, theApp().m_superBackslopeRise1 = 0.0;
    theApp().m_superBackslope2 = 30.0, theApp().m_superBackslopeRise2 = 0.0;
    opt.panX = 0.4;
    fw::RecordingDC sup{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(sup, theApp(), opt, kClient);
    // Top of the upper wall: 180 − 0.5·(0.6 + 4 + 3) = 176.2 → 176.
    const auto& pts = Items(sup, fw::ItemKind::Polygon).front()->points;
    EXPECT_EQ(pts[5], (fw::Point{400, 176}));
    // The layout preview: origin 0.55 W + 0.5 W = 420, past the edge; the
    // upper crest level with the top, 195 − 300/7.6·0.25·7.6 = 120.
    opt.panX = 0.5;
    PaintLayoutPreview(sup, theApp(), opt, kClient);
    EXPECT_EQ(Items(sup, fw::ItemKind::Polygon).back()->points[5], (fw::Point{400, 120}));
}

// Back-to-back walls H 5.4 (Hd 6), W 20 at 10 px/m from (280, 180): the
// space between the faces outlined in black, the centre line at x = 380
// with its "C", every layer from both faces, layer index 1's mirror 3 px.
TEST_F(DxfPreview, BackToBackCentreLineAndMirroredLayers)
{
    Complex(theApp(), STRUCTURE_BACK_TO_BACK);
    theApp().m_b2bH = 5.4, theApp().m_b2bDistanceW = 20.0;
    DxfDrawOptions opt;
    opt.scale = 20;
    opt.drawGeometry = 1;
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
    PaintGlobalPreview(dc, theApp(), opt, kClient);
    const auto* outline = Items(dc, fw::ItemKind::Polygon).front();
    EXPECT_EQ(outline->points, (std::vector<fw::Point>{{280, 180}, {280, 120}, {480, 120}, {480, 180}}));
    EXPECT_EQ(outline->pen.color, fw::kBlack);
    ASSERT_NE(dc.FindText("C"), nullptr);
    // Layer 1 at 2.25 m (157.5 px) from x = 480 leftwards by 42 px.
    bool thickMirror = false;
    for (const auto* l : Items(dc, fw::ItemKind::Line))
        if (l->points == std::vector<fw::Point>{{480, 157}, {438, 157}}) thickMirror = l->pen.width == 3;
    EXPECT_TRUE(thickMirror);
}

// The Scale edit has no upper bound: pixels stay within the drawable range at any zoom.
TEST_F(DxfPreview, PixelsHeldAtAnyScale)
{
    DxfDrawOptions opt;
    opt.scale = 1e12;
    opt.criticalStatic = 1;
    for (int kind : {0, 2}) {
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{400, 300}};
        if (kind == 0) PaintLayoutPreview(dc, theApp(), opt, kClient);
        else PaintGlobalPreview(dc, theApp(), opt, kClient);
        for (const auto& it : dc.Items()) {
            for (const fw::Point& p : it.points) {
                EXPECT_LE(std::abs(p.x), fw::kMaxCoordinate) << kind;
                EXPECT_LE(std::abs(p.y), fw::kMaxCoordinate) << kind;
            }
            EXPECT_LE(std::abs(it.rect.left), fw::kMaxCoordinate) << kind;
            EXPECT_LE(std::abs(it.rect.bottom), fw::kMaxCoordinate) << kind;
        }
    }
}

} // namespace
