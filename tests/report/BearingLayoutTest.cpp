// The bearing page's drawing as recorded primitives: the outline of each
// kind of structure, the flat backfill and the crest cut at the right edge,
// the reinforced zone of a short base, the loads drawn and left out, the
// three scale bars, and the drawings that have nothing to divide by.

#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "report/results/BearingLayout.h"

#include "PageTestSupport.h"
#include "support/DrawingLabels.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace reporttest;
using namespace report::loads;

constexpr fw::Color kSilver = fw::RGB(192, 192, 192);
constexpr fw::Color kSoil = fw::RGB(204, 102, 102);
constexpr fw::Color kBand = fw::RGB(166, 202, 240);

// Twip points of the polygons filled with a brush of this colour.
std::vector<std::vector<fw::Point>> Polygons(const fw::RecordingDC& dc, fw::Color brush)
{
    std::vector<std::vector<fw::Point>> found;
    for (const auto& item : dc.Items()) {
        if (item.kind != fw::ItemKind::Polygon || item.brush.color != brush) continue;
        std::vector<fw::Point> pts;
        for (fw::Point p : item.points) pts.push_back({p.x, -p.y});
        found.push_back(pts);
    }
    return found;
}

// The outline is the first polygon, drawn with the white brush of entry.
std::vector<fw::Point> Outline(const fw::RecordingDC& dc) { return Polygons(dc, fw::kWhite).at(0); }

bool EveryCoordinateSane(const fw::RecordingDC& dc)
{
    for (const auto& item : dc.Items())
        for (fw::Point p : item.points)
            if (std::abs(p.x) > 100000 || std::abs(p.y) > 100000) return false;
    return true;
}

class BearingLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_geometryKind = GEOMETRY_SIMPLE;
        a.m_wallHeight = 6.0;
        a.m_embedment = 0.0;
        a.m_runBatter = 0.0;
        a.m_runBackslopeAngle = 0.0;
        a.m_backslopeRise = 0.0;
        a.m_deadSurcharge = a.m_liveSurcharge = 0.0;
        a.m_bearingBaseLengthStatic = 4.5;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_frontSlopeKind = 3; // horizontal in front
    }
    void TearDown() override { ResetAppForTesting(); }

    std::unique_ptr<fw::RecordingDC> Draw()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::DrawBearingLayout(view, *dc, report::BodyFont(), report::TitleFont(), loads);
        return dc;
    }

    report::PrintLoads loads{};
};

TEST_F(BearingLayout, FlatBackfillRunsAtTheFaceTopToTheRightEdge)
{
    // H 6 m, E 0: 2000 twips for 6 m; the face top at y -11500 + 2000.
    const auto outline = Outline(*Draw());
    const std::vector<fw::Point> expected = {
        {3500, -11500}, {3500, -9500}, {11000, -9500}, {11000, -9500}, {11000, -11500}};
    EXPECT_EQ(outline, expected);
}

TEST_F(BearingLayout, BackslopeBeyondTheEdgeIsCutOnItsLine)
{
    // 10 degrees rising 10 m: run 56.7 m = 18904 twips, past x 11000; at
    // the edge the slope has risen 7500 tan 10 = 1322.4 twips.
    theApp().m_runBackslopeAngle = 10.0;
    theApp().m_backslopeRise = 10.0;
    const auto outline = Outline(*Draw());
    EXPECT_EQ(outline[2], (fw::Point{11000, -8177}));
    EXPECT_EQ(outline[3], (fw::Point{11000, -8177}));
}

TEST_F(BearingLayout, BackslopeEndingBeforeTheEdgeKeepsItsCrest)
{
    // 2 m rise at 45 degrees: run 2 m = 666.7 twips, rise 666.7 twips.
    theApp().m_runBackslopeAngle = 45.0;
    theApp().m_backslopeRise = 2.0;
    const auto outline = Outline(*Draw());
    EXPECT_EQ(outline[2], (fw::Point{4166, -8833}));
    EXPECT_EQ(outline[3], (fw::Point{11000, -8833}));
}

TEST_F(BearingLayout, OutlineOfEveryKindOfStructure)
{
    struct Case {
        int kind; // 0 simple, else the structure kind
        std::vector<fw::Point> expected;
    };
    // Every structure 6 m high without embedment: s = 333.33 twips/m.
    const std::vector<Case> cases = {
        {0, {{3500, -11500}, {3500, -9500}, {11000, -9500}, {11000, -9500}, {11000, -11500}}},
        // Abutment: back footing a step of h' 1.5 m (500) at D 1 m (333).
        {STRUCTURE_BRIDGE_ABUTMENT,
         {{3500, -11500}, {3500, -9500}, {3833, -9500}, {3833, -9000}, {11000, -9000}, {11000, -11500}}},
        // Superimposed: lower wall 3 m (1000), upper 3 m standing 2 m (666)
        // behind it, level between and behind.
        {STRUCTURE_SUPERIMPOSED,
         {{3500, -11500}, {3500, -10500}, {3500, -10500}, {4166, -10500}, {4166, -9500}, {4166, -9500}, {11000, -9500},
          {11000, -11500}}},
        // Trapezoidal: a level slope of no rise ends at the face top.
        {STRUCTURE_TRAPEZOIDAL, {{3500, -11500}, {3500, -9500}, {3500, -9500}, {11000, -9500}, {11000, -11500}}},
        // Back-to-back walls 5 m apart: a rectangle 1666 wide.
        {STRUCTURE_BACK_TO_BACK, {{3500, -11500}, {3500, -9500}, {5166, -9500}, {5166, -11500}}},
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        SetUp();
        CQzApp& a = theApp();
        if (c.kind != 0) {
            a.m_geometryKind = GEOMETRY_COMPLEX;
            a.m_structureKind = c.kind;
        }
        a.m_abutH = a.m_trapH = a.m_b2bH = 6.0;
        a.m_abutD = 1.0;
        a.m_abutHPrime = 1.5;
        a.m_superH1 = a.m_superH2 = 3.0;
        a.m_superOffset = 2.0;
        a.m_superBackslope1 = a.m_superBackslope2 = 0.0;
        a.m_superBackslopeRise1 = a.m_superBackslopeRise2 = 0.0;
        a.m_trapBatter = a.m_b2bBatter = 0.0;
        a.m_trapBackslopeRise = a.m_b2bBackslopeRise = 0.0;
        a.m_b2bDistanceW = 5.0;
        EXPECT_EQ(Outline(*Draw()), c.expected) << "kind " << c.kind;
    }
}

TEST_F(BearingLayout, BackToBackCentreLineAndBandStopShortOfIt)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_b2bH = 6.0;
    a.m_b2bBatter = 0.0;
    a.m_b2bBackslopeRise = 0.0;
    a.m_b2bDistanceW = 6.0; // 2000 twips: the centre line at x 4500
    a.m_b2bDeadSurcharge = 10.0;
    const auto dc = Draw();
    int dashes = 0;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Line && item.pen.width == 30 && item.points[0].x == 4500) ++dashes;
    EXPECT_EQ(dashes, 6);
    // The last dash ends at Y0 + 1.425 h = -8650; the letter 280 above.
    EXPECT_EQ(TextAt(*dc, 4420, -8370), "C");
    // The centre-line mark is a C and a line through it: its strokes (120
    // and 80 twips) are shorter than a line of text is high, no rules.
    EXPECT_EQ(kolv::test::RulesThroughWords(*dc), std::vector<std::string>{});
    const auto band = Polygons(*dc, kBand).at(0);
    EXPECT_EQ(band[2], (fw::Point{4492, -9500}));
    EXPECT_EQ(band[3], (fw::Point{4492, -8700}));
}

TEST_F(BearingLayout, ShortBaseDrawsTheZoneAsTheTriangleUnderTheFace)
{
    // Batter 10 degrees over 6 m: b = 6 tan 10 = 1.058 m = 352.6 twips; a
    // base of 0.5 m (166.7) meets the face at 166.7 x 2000 / 352.6 = 945.3
    // above the base.
    theApp().m_runBatter = 10.0;
    theApp().m_bearingBaseLengthStatic = 0.5;
    const auto zone = Polygons(*Draw(), kSilver).at(0);
    const std::vector<fw::Point> expected = {
        {3500, -11500}, {3852, -9500}, {3666, -10554}, {3666, -10554}, {3666, -11500}};
    EXPECT_EQ(zone, expected);
}

TEST_F(BearingLayout, ZoneWithoutBatterOrBaseStandsOnTheBase)
{
    theApp().m_bearingBaseLengthStatic = 0.0;
    const auto dc = Draw();
    const auto zone = Polygons(*dc, kSilver).at(0);
    for (std::size_t k = 2; k < zone.size(); ++k) EXPECT_EQ(zone[k].y, -11500) << k;
    EXPECT_TRUE(EveryCoordinateSane(*dc));
}

TEST_F(BearingLayout, ScaleBarByHeight)
{
    struct Case {
        double H;
        std::vector<std::pair<std::string, int>> labels; // text, x
        int unitX, cells;
    };
    const std::vector<Case> cases = {
        // s = 2000 / 9 = 222.2: six units, labels every two.
        {9.0, {{"0", 2000}, {"2", 2444}, {"4", 2888}, {"6", 3333}}, 3453, 6},
        // s = 2000 / 9.01 = 221.98: ten units, the unit label after 11.
        {9.01, {{"0", 2000}, {"8", 3775}, {"10", 4219}}, 4561, 10},
        // s = 66.67: thirty units, labels one unit to the left.
        {30.0, {{"0", 1933}, {"5", 2266}, {"30", 3933}}, 4253, 6},
    };
    for (const Case& c : cases) {
        theApp().m_wallHeight = c.H;
        const auto dc = Draw();
        EXPECT_EQ(TextAt(*dc, 2000, -13200), "SCALE:");
        for (const auto& [text, x] : c.labels) EXPECT_EQ(TextAt(*dc, x, -13600), text) << c.H << " " << text;
        EXPECT_EQ(TextAt(*dc, c.unitX, -13600), "[m]") << c.H;
        int cells = 0;
        for (const auto& item : dc->Items())
            if (item.kind == fw::ItemKind::FillRect && item.brush.color == kSilver) ++cells;
        EXPECT_EQ(cells, c.cells) << c.H;
    }
}

TEST_F(BearingLayout, LoadsAboveTheirThresholdAndThePointLoadAlways)
{
    CQzApp& a = theApp();
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 1;
    loads[kStripPvDead] = 10.0;   // strip 1 dead
    loads[kStripPvLive + 1] = 0.0005; // strip 2 live only: below the threshold
    loads[kStripD] = 1.5;    // strip 1 at 1.5 m (500 twips)
    loads[kStripB] = 0.6;   // 200 twips wide
    loads[kIsoTotal + 1] = 0.0009; // isolated 2: left out
    loads[kIsoTotal] = 50.0;
    loads[kIsoD] = 3.0;
    loads[kHorizPh] = 5.0;    // horizontal 1
    loads[kHorizLb] = 1.2;
    loads[kHorizZh] = 0.3;
    const auto dc = Draw();
    for (const char* shown : {"[S1]", "[ I1 ]", "[P]", "[H1]"}) EXPECT_NE(dc->FindText(shown), nullptr) << shown;
    for (const char* hidden : {"[S2]", "[S3]", "[ I2 ]", "[H2]"}) EXPECT_EQ(dc->FindText(hidden), nullptr) << hidden;
    // Strip 1 at the face top (the 0.0001 degree of the run's slope lifts it
    // less than a twip), its label 1250 above, 60 left of the arrow at
    // x 3500 + 500: clear of the shaft's end, 1000 above (at 1200 the feet
    // of its "[" stood on it).
    EXPECT_EQ(TextAt(*dc, 3940, -8249), "[S1]");
    // The point load at d = 0 stands on the face top.
    EXPECT_EQ(TextAt(*dc, 3440, -8250), "[P]");
    // Horizontal load 1 at Lb 1.2 m (400), Zh 0.3 m (100) below the top.
    EXPECT_EQ(TextAt(*dc, 2900, -9800), "[H1]");
    // No shaft through a label: at 1200 the shaft's end, 1000 above the
    // point (1010 with half its 20-twip pen), met the foot of the "[",
    // which reaches 1200 - 169 - 42 = 989 above it.
    EXPECT_EQ(kolv::test::RulesThroughWords(*dc), std::vector<std::string>{});
}

TEST_F(BearingLayout, AbutmentLoadsAreLabelledAsItsOwn)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutH = 6.0;
    a.m_abutFoundation = 0;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutHasHorizontalLoad = 1;
    loads[kStripPvDead] = 100.0;
    loads[kHorizPh] = 20.0;
    auto dc = Draw();
    EXPECT_NE(dc->FindText("[S]"), nullptr);
    EXPECT_NE(dc->FindText("[H]"), nullptr);
    a.m_abutFoundation = 1; // piles: no strip load drawn
    dc = Draw();
    EXPECT_EQ(dc->FindText("[S]"), nullptr);
}

TEST_F(BearingLayout, FrontSlopeOfZeroDegreesIsDrawnLevel)
{
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_embedment = 0.5; // H + E 6.5: e = 153.8 twips
    a.m_frontSoilSloping = 1;
    a.m_frontSlopeAngle = 0.0;
    a.m_frontBenchBs = 0.0;
    const auto dc = Draw();
    const auto soil = Polygons(*dc, kSoil).at(0);
    ASSERT_EQ(soil.size(), 22u);
    for (std::size_t k = 18; k < 22; ++k) EXPECT_EQ(soil[k].y, -11346) << k;
    EXPECT_EQ(soil[21].x, 3500 - 2260);
    EXPECT_TRUE(EveryCoordinateSane(*dc));
}

TEST_F(BearingLayout, NoHeightNoDrawing)
{
    theApp().m_wallHeight = 0.0;
    theApp().m_embedment = 0.0;
    const auto dc = Draw();
    EXPECT_EQ(dc->Count(fw::ItemKind::Polygon), 0);
    EXPECT_EQ(dc->Count(fw::ItemKind::Text), 0);
    EXPECT_EQ(dc->CurrentFont(), report::BodyFont());
}

TEST(SlopeCrest, ZeroRunEndsAtItsStartWhereverItStarts)
{
    EXPECT_EQ(report::SlopeCrest(12000, -9000, 0, 0).x, 11000);
    EXPECT_EQ(report::SlopeCrest(12000, -9000, 0, 0).y, -9000);
    EXPECT_EQ(report::SlopeCrest(5000, -9000, 0, 0).x, 5000);
}

} // namespace
