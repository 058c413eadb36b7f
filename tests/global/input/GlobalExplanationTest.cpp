// The conflict explanation as recorded primitives: where the terrain, the
// toe and the marks land, the printed levels with their offset, the
// interpolated point, zoom, and the terrain that ends before the toe.

#include "global/input/CGlobalExplanation.h"
#include "global/input/ExplanationDrawing.h"
#include "global/input/GlobalInputDialogs.h"

#include "GlobalTestSupport.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace globaltest;
using fw::ItemKind;
using fw::RecordedItem;
using fw::RecordingDC;

class GlobalExplanation : public ::testing::Test {
protected:
    // SI; the terrain 100 m wide and 50 m high (MH, MV); stratum 1 flat at 0
    // with points every 10 m; the toe at X = 20; a simple wall 5 m high on
    // 0.5 m embedment with two layers 4 m long. On 800 x 400 pixels the
    // scale is 800 / 100 = 8 px/m and (x, y) lands on (8x, 400 - 8 (25 + y)).
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_globalMaxHorzDistMH = 100.0;
        app.m_globalMaxVertDistMV = 50.0;
        for (int i = 0; i < 11; ++i) {
            app.m_stratum1X[i] = 10.0 * i;
            app.m_stratum1Y[i] = 0.0;
        }
        app.m_terrainToeX = 20.0;
        app.m_terrainToeY = 0.0;
        app.m_terrainLastLayer = 0;
        app.m_phreaticSpecified = 0;
        app.m_geometryKind = 1;
        app.m_wallHeight = 5.0;
        app.m_embedment = 0.5;
        app.m_batter = 0.0;
        app.m_backslope = 0.0;
        app.m_layoutLayerCount = 2;
        for (int i = 0; i < 2; ++i) {
            app.m_layerFaceX[i] = 0.0;
            app.m_layoutLength[i] = 4.0;
            app.m_layoutElevation[i] = 1.0 + 2.0 * i;
        }
    }
    void TearDown() override { ResetAppForTesting(); }

    ExplanationTexts Draw(RecordingDC& dc, int pointId, double x = 0.0, double y = 0.0, double zoom = 1.0)
    {
        const ExplanationScene scene = MakeExplanationScene(theApp(), pointId, x, y);
        return DrawExplanation(dc, theApp(), scene, ExplanationView{zoom, 0.0, 0.0, 800, 400}, {});
    }
    static std::vector<const RecordedItem*> Circles(const RecordingDC& dc, fw::Color colour)
    {
        std::vector<const RecordedItem*> found;
        for (const RecordedItem& item : dc.Items())
            if (item.kind == ItemKind::Ellipse && item.brush.color == colour) found.push_back(&item);
        return found;
    }
};

// Code 1 (id 105): the first point at or behind the facing is point 2 (x =
// 20, exactly at the toe, so raised by e = 0.5 x 8 = 4 px): its red circle
// at (160, 200 - 4); the layers end at 24 m = 192 px, so only point 2 is
// red and one green circle stands at (192, 200). The printed level is the
// level 0 plus the offset 100.
TEST_F(GlobalExplanation, FirstStratumInsideTheReinforcedSoil)
{
    RecordingDC dc;
    const ExplanationTexts texts = Draw(dc, 105, 20.0, 0.0);
    const auto red = Circles(dc, fw::RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->rect, (fw::Rect{157, 193, 163, 199}));
    const auto green = Circles(dc, fw::RGB(0, 255, 0));
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0]->rect, (fw::Rect{189, 197, 195, 203}));
    EXPECT_EQ(Circles(dc, fw::RGB(255, 255, 0)).size(), 10u);
    const RecordedItem* shadow = dc.FindText(" Impermissible ");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->points[0], (fw::Point{160 - 101, 200 + 19}));
    EXPECT_NE(dc.FindText(" Permissible "), nullptr);
    EXPECT_EQ(texts.explanation, "\n Try to lower point with X = 20.00 and Y = 100.00. Or move\n"
                                 "  it to left or right so it does not cross layer above.");
    EXPECT_FALSE(texts.noteVisible);
    // The first polygon is stratum 1: 17 vertices, the toe inserted after
    // point 2 with the step of the embedment.
    const RecordedItem* stratum = nullptr;
    for (const RecordedItem& item : dc.Items())
        if (item.kind == ItemKind::Polygon && !stratum) stratum = &item;
    ASSERT_NE(stratum, nullptr);
    ASSERT_EQ(stratum->points.size(), 17u);
    EXPECT_EQ(stratum->points[5], (fw::Point{160, 196}));
    EXPECT_EQ(stratum->points[6], (fw::Point{160, 200}));
}

// The offset: MV = 50 m in SI prints level 0 as 100.00; MV = 150 m, or MV =
// 50 m in feet (164 ft), print it as 1000.00 (X then in feet: 65.62).
TEST_F(GlobalExplanation, PrintedLevelsCarryTheOffset)
{
    struct Case {
        double mv;
        int units;
        const char* x;
        const char* y;
    };
    const Case cases[] = {{50.0, UNITS_SI, "20.00", "100.00"},
                          {150.0, UNITS_SI, "20.00", "1000.00"},
                          {50.0, UNITS_IMPERIAL, "65.62", "1000.00"}};
    for (const Case& c : cases) {
        theApp().m_globalMaxVertDistMV = c.mv;
        theApp().m_unitSystem = c.units;
        RecordingDC dc;
        const ExplanationTexts texts = Draw(dc, 102);
        EXPECT_EQ(texts.explanation, std::string("\n Try to lower point with X = ") + c.x + " and Y = " + c.y +
                                         ". Or move\n  it to left or right so it does not cross layer above.");
    }
}

// An interpolated point (id 407) is marked where the run reports it,
// relative to the toe: (20 + 3, 0 - 1.5) lands on (184, 212); its texts name
// strata 2 and 3 (the code-4 text) and the note explains the numerical cause. Id -1 draws no
// label and leaves the texts as they were.
TEST_F(GlobalExplanation, InterpolatedPointAndNoPoint)
{
    RecordingDC dc;
    const ExplanationTexts texts = Draw(dc, 407, 3.0, -1.5);
    const RecordedItem* marker = nullptr;
    for (const RecordedItem& item : dc.Items())
        if (item.kind == ItemKind::Ellipse && item.pen.color == fw::kBlack) marker = &item;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->rect, (fw::Rect{180, 208, 188, 216}));
    EXPECT_EQ(texts.explanation, "  A point having INTERPOLATED coordinate (X = 23.00, Y = 98.50)\n"
                                 "  of foundation soil layer #2 is below foundation soil layer #3.\n"
                                 "  This is inadmissible. Check points rendering this interpolation.");
    EXPECT_NE(texts.note.find("assign a slightly smaller 'Y' for the lower layer."), std::string::npos);
    EXPECT_EQ(dc.FindText(" Permissible "), nullptr);

    RecordingDC none;
    const ExplanationTexts empty = Draw(none, -1);
    EXPECT_EQ(empty.explanation, "");
    EXPECT_EQ(none.FindText(" Impermissible "), nullptr);
}

// The run gives the point from the toe, whose y = 0 is the ground there:
// with stratum 1 at 0.5 m, (3, -1.5) is at X = 20 + 3 = 23.00, Y = 100 +
// 0.5 - 1.5 = 99.00, on (184, 400 - 8 x (25 + 0.5 - 1.5)) = (184, 208),
// whatever Y of the toe an older file kept (here 0).
TEST_F(GlobalExplanation, InterpolatedPointStandsOnTheGroundAtTheToe)
{
    for (double& y : theApp().m_stratum1Y) y = 0.5;
    RecordingDC dc;
    const ExplanationTexts texts = Draw(dc, 407, 3.0, -1.5);
    const RecordedItem* marker = nullptr;
    for (const RecordedItem& item : dc.Items())
        if (item.kind == ItemKind::Ellipse && item.pen.color == fw::kBlack) marker = &item;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->rect, (fw::Rect{180, 204, 188, 212}));
    EXPECT_EQ(texts.explanation.substr(0, 64), "  A point having INTERPOLATED coordinate (X = 23.00, Y = 99.00)\n");
}

// A toe beyond the last stratum-1 point takes the last segment (no twelfth
// point is read), and with every point in front of the facing nothing is
// marked red or green and no label is drawn.
TEST_F(GlobalExplanation, ToeBeyondTheLastPoint)
{
    theApp().m_terrainToeX = 105.0;
    RecordingDC dc;
    const ExplanationTexts texts = Draw(dc, 110);
    EXPECT_TRUE(Circles(dc, fw::RGB(255, 0, 0)).empty());
    EXPECT_TRUE(Circles(dc, fw::RGB(0, 255, 0)).empty());
    EXPECT_EQ(dc.FindText(" Impermissible "), nullptr);
    EXPECT_EQ(texts.explanation, "");
    for (const RecordedItem& item : dc.Items())
        for (const fw::Point& p : item.points) EXPECT_LT(std::abs(p.y), 100000) << "a point read past the terrain";
}

// Opened through the conflict's button: at zoom 1 the point at x = MH lies
// on the right edge of the client area; BIGGER puts it 10 % beyond,
// SMALLER brings it back; DOWN moves the drawing a tenth of the height.
TEST_F(GlobalExplanation, ZoomAndPanInTheDialog)
{
    RegisterGlobalInputDialogs();
    theApp().m_hideDialogIds = 1;
    S().OnDialog("IDD_GLOBAL_EXPLANATION", [](Driver& d) {
        auto& dlg = static_cast<CGlobalExplanation&>(d.Dialog());
        EXPECT_FALSE(d.IsVisible(2346));
        auto lastPointX = [&] {
            RecordingDC dc;
            dlg.Invalidate();
            dlg.Paint(dc);
            const auto& items = dc.Items();
            // Point 10 is the eleventh point circle (yellow here).
            int seen = 0;
            for (const RecordedItem& item : items)
                if (item.kind == ItemKind::Ellipse && ++seen == 11) return (item.rect.left + item.rect.right) / 2;
            return -1;
        };
        const int edge = lastPointX();
        const int width = dlg.m_clientWidth;
        EXPECT_EQ(edge, width);
        d.Click(CGlobalExplanation::kBigger);
        EXPECT_NEAR(lastPointX(), 1.1 * width, 1.0);
        d.Click(CGlobalExplanation::kSmaller);
        EXPECT_EQ(lastPointX(), edge);
        d.Click(CGlobalExplanation::kDown);
        EXPECT_DOUBLE_EQ(dlg.m_shiftY, 0.1 * dlg.m_clientHeight);
        EXPECT_EQ(d.Text(CGlobalExplanation::kExplanation).rfind("\n Try to lower point with X = 20.00", 0), 0u);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_pointId", 102);
    EXPECT_EQ(fw::OpenDialog("CGlobalExplanation", args), fw::IDOK);
}

} // namespace
