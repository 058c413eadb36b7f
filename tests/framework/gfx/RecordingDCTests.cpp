// A report-page drawing in twips, recorded and dumped as SVG.

#include "framework/gfx/RecordingDC.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace fw {
namespace {

// A 600-dpi page with y up and the viewport origin at (100, 50) pixels.
class TwipsPage : public ::testing::Test {
protected:
    // With this mapping a twip point lands at x = 100 + x * 600 / 1440 and y = 50 - y * 600 / 1440
    // pixels. It is set before anything is drawn, because PointFont works out its height from the
    // mapping and resolution in force.
    TwipsPage() : dc(Info())
    {
        dc.SetMapMode(MapMode::Twips);
        dc.SetViewportOrg(100, 50);
    }
    static RecordingDC::DeviceInfo Info()
    {
        RecordingDC::DeviceInfo i;
        i.width = 1600;
        i.height = 1400;
        i.dpiX = i.dpiY = 600;
        return i;
    }
    // A hatched soil block, its outline and a right-aligned caption.
    void DrawWall()
    {
        dc.SelectPen(Pen{PenStyle::Solid, 0, RGB(0, 0, 128)});
        dc.SelectBrush(Brush::Hatch(BrushStyle::DiagCross, RGB(128, 64, 0)));
        const Point block[] = {{0, 0}, {1440, 0}, {1440, -2880}, {0, -2880}};
        dc.Polygon(block);
        dc.SelectPen(Pen{PenStyle::Dash, 0, kBlack});
        dc.MoveTo(0, -1440);
        dc.LineTo(2160, -1440);
        dc.SelectFont(dc.PointFont(100, "Arial"));
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(2880, -720, "H = 6.00 m");
        // The Symbol face must be selected before TextOut: it is what turns the Latin f and the
        // byte 0xB0 into φ and ° in the record.
        dc.SelectFont(dc.PointFont(100, "Symbol"));
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(1500, -2000, "f = 30\xB0");
        dc.SelectBrush(Brush::Hollow());
        // The first four numbers box the ellipse, the last four are points that aim its two radii:
        // from the centre (2000, -2700) to the right edge, then to the top.
        dc.Pie(1500, -2200, 2500, -3200, 2500, -2700, 2000, -2200);
    }
    RecordingDC dc;
};

TEST_F(TwipsPage, DeviceCoordinatesByHand)
{
    DrawWall();
    ASSERT_EQ(dc.Count(ItemKind::Polygon), 1);
    const RecordedItem& block = dc.Items()[0];
    // 1440 twips = 600 px; y up; viewport origin (100, 50).
    const std::vector<Point> expected{{100, 50}, {700, 50}, {700, 1250}, {100, 1250}};
    EXPECT_EQ(block.points, expected);
    EXPECT_EQ(block.brush, Brush::Hatch(BrushStyle::DiagCross, RGB(128, 64, 0)));
    EXPECT_EQ(block.pen.width, 1);

    const RecordedItem& line = dc.Items()[1];
    EXPECT_EQ(line.kind, ItemKind::Line);
    EXPECT_EQ(line.points, (std::vector<Point>{{100, 650}, {1000, 650}}));
    EXPECT_EQ(line.pen.style, PenStyle::Dash);

    // 10 pt at 600 dpi: 83 px per em. Right-aligned at (2880, -720) -> (1300, 350).
    const RecordedItem* caption = dc.FindText("H = 6.00 m");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->points[0], (Point{1300, 350}));
    EXPECT_EQ(caption->font.emPixels, 83);
    EXPECT_EQ(caption->rect.right, 1300);
    EXPECT_EQ(caption->rect.top, 350);
    // Right alignment puts the reference point on the right edge, so the left edge is found by
    // going back the text width, rounded to whole pixels.
    EXPECT_EQ(caption->rect.left, 1300 - static_cast<int>(std::lround(caption->textWidth)));
    EXPECT_EQ(caption->bkMode, BkMode::Transparent);

    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"H = 6.00 m", "φ = 30°"}));
    EXPECT_EQ(dc.Count(ItemKind::Pie), 1);
}

TEST_F(TwipsPage, SvgHoldsPatternEvenOddPolygonAndTextAndIsStable)
{
    // The clip is set before drawing because it applies to what is drawn after it. In pixels it
    // spans x 100 to 1300 and y 50 to 1250, the 1200 by 1200 rectangle looked for below.
    dc.IntersectClipRect(Rect{0, 0, 2880, -2880});
    DrawWall();
    const std::string svg = dc.ToSvg();
    // Writing must leave the recording unchanged and start its ids afresh: a second call gives
    // hatch1 and clip1 again, not hatch2.
    EXPECT_EQ(svg, dc.ToSvg());
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"1400\""), std::string::npos);
    EXPECT_NE(svg.find("<pattern id=\"hatch1\""), std::string::npos);
    EXPECT_NE(svg.find("<polygon points=\"100,50 700,50 700,1250 100,1250\" fill=\"url(#hatch1)\" fill-rule=\"evenodd\""),
              std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"18,6\""), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\""), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"Liberation Sans\" font-size=\"83\""), std::string::npos);
    EXPECT_NE(svg.find(">H = 6.00 m</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"Liberation Serif\""), std::string::npos);
    EXPECT_NE(svg.find(">φ = 30°</text>"), std::string::npos);
    EXPECT_NE(svg.find("<clipPath id=\"clip1\"><rect x=\"100\" y=\"50\" width=\"1200\" height=\"1200\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("clip-path=\"url(#clip1)\""), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M"), std::string::npos);

    const std::string path = kolv::test::OutputDir() + "/gfx_twips_page.svg";
    ASSERT_TRUE(dc.WriteSvg(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream back;
    back << in.rdbuf();
    EXPECT_EQ(back.str(), svg);
}

TEST(RecordingSvg, TextIsEscapedAndOpaqueTextGetsItsBackground)
{
    RecordingDC dc;
    dc.SelectFont(Font{"Arial", -20, FW_BOLD, true});
    dc.SetBkColor(RGB(192, 192, 192));
    dc.TextOut(10, 10, "a < b & \"c\" \x01");
    // Clear drops the items but keeps the drawing state: the font and background colour selected
    // above still show in the text drawn next.
    dc.Clear();
    EXPECT_TRUE(dc.Items().empty());
    dc.TextOut(10, 10, "a < b & \"c\" \x01");
    const std::string svg = dc.ToSvg();
    // XML 1.0 does not allow U+0001, not even as a character reference, so it comes out as U+FFFD,
    // whose UTF-8 bytes are EF BF BD.
    EXPECT_NE(svg.find(">a &lt; b &amp; &quot;c&quot; \xEF\xBF\xBD</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-weight=\"bold\" font-style=\"italic\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#c0c0c0\""), std::string::npos);
}

TEST(RecordingSvg, ArcEndPointsAndSweepFlag)
{
    RecordingDC dc;
    // Upper right quarter of a circle of radius 50 about (50, 50), counter-clockwise on screen.
    dc.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    dc.Ellipse(0, 0, 100, 50);
    dc.Arc(0, 0, 100, 100, 100, 50, 100, 50); // whole circle
    const std::string svg = dc.ToSvg();
    // Both flags are 0: the small arc, and a sweep that runs counter-clockwise on a screen with y
    // down.
    EXPECT_NE(svg.find("<path d=\"M100 50A50 50 0 0 0 50 0\" fill=\"none\""), std::string::npos);
    EXPECT_NE(svg.find("<ellipse cx=\"50\" cy=\"25\" rx=\"50\" ry=\"25\""), std::string::npos);
    // Equal start and end points mean the full circle. An SVG arc whose ends coincide draws
    // nothing, so the path goes through (0, 50) in two half turns.
    EXPECT_NE(svg.find("<path d=\"M100 50A50 50 0 0 0 0 50A50 50 0 0 0 100 50\""), std::string::npos);
}

} // namespace
} // namespace fw
