// The charts of the internal stability screens, recorded: bar widths by
// layer count, numbering, the 3.0 cap with its dotted tail, the colours at
// equality, and the empty chart that draws only its frame and axes.

#include "results/internal/CInternalStabilMetal.h"
#include "results/internal/CInternalStabilMetalA.h"
#include "results/internal/CInternalStability.h"
#include "results/internal/CInternalStabilityA.h"
#include "results/internal/CInternalStabilityStiff_A.h"
#include "results/internal/InternalCharts.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kW = 800, kH = 600;
const fw::Color kDarkRed = fw::RGB(128, 0, 0);
const fw::Color kGreen = fw::RGB(0, 128, 0);
const fw::Color kRed = fw::RGB(255, 0, 0);

std::string Svg(const std::string& name)
{
    const std::string folder = kolv::test::OutputDir() + "/results/internal";
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".svg";
}

std::vector<const fw::RecordedItem*> Lines(const fw::RecordingDC& dc, fw::Color c)
{
    std::vector<const fw::RecordedItem*> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == c) out.push_back(&it);
    return out;
}

std::vector<const fw::RecordedItem*> Polygons(const fw::RecordingDC& dc)
{
    std::vector<const fw::RecordedItem*> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon) out.push_back(&it);
    return out;
}

// Texts drawn on the row of the layer numbers.
std::vector<std::string> TextsAt(const fw::RecordingDC& dc, int top)
{
    std::vector<std::string> out;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Text && it.rect.top == top) out.push_back(it.text);
    return out;
}

internal::ActualChart Actual(int n, double v)
{
    internal::ActualChart c;
    c.width = kW;
    c.height = kH;
    c.values.assign(size_t(n), v);
    return c;
}

// x0 = 0.5 w = 400, S = 0.465 w = 372, y0 = 0.48 h = 288, U = 0.115 h = 69.
TEST(InternalCharts, ActualBarsThreePixelsUpToThirtyLayersOneAbove)
{
    for (auto [n, width] : {std::pair{30, 3}, std::pair{31, 1}}) {
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{kW, kH}};
        internal::DrawActualChart(dc, Actual(n, 1.5));
        const auto bars = Lines(dc, kDarkRed);
        ASSERT_EQ(bars.size(), size_t(n)) << n;
        EXPECT_EQ(bars[0]->pen.width, width);
        // Layer 1 at x = V/2 - 3 + 400 with V = 372 / n; from 288 up to 288 - 1.5 x 69 = 184.5.
        EXPECT_EQ(bars[0]->points[0].x, int(400 + 372.0 / n / 2 - 3));
        EXPECT_EQ(bars[0]->points[1].y, 184);
    }
}

TEST(InternalCharts, LayerNumbersAllUpToFifteenThenEveryFifth)
{
    // The numbers stand at y0 + 0.08 U = 293.52.
    fw::RecordingDC a{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(a, Actual(15, 1.0));
    EXPECT_EQ(TextsAt(a, 293).size(), 15u);
    fw::RecordingDC b{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(b, Actual(16, 1.0));
    EXPECT_EQ(TextsAt(b, 293), (std::vector<std::string>{"5", "10", "15"}));
}

// 3.0 reaches the 3.0 gridline (288 - 207 = 81) solid; 3.01 stops there and
// a dotted tail goes on to 3.5 (288 - 241.5 = 46).
TEST(InternalCharts, ThreeIsSolidAndAboveThreeHasTheDottedTail)
{
    fw::RecordingDC solid{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(solid, Actual(1, 3.0));
    auto bars = Lines(solid, kDarkRed);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->points[1].y, 81);
    fw::RecordingDC tailed{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(tailed, Actual(1, 3.01));
    bars = Lines(tailed, kDarkRed);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->points[1].y, 81);
    EXPECT_EQ(bars[1]->pen.style, fw::PenStyle::Dot);
    EXPECT_EQ(bars[1]->points[1].y, 46);
    EXPECT_TRUE(tailed.WriteSvg(Svg("actual_chart_tailed")));
}

// Without layers, or with only unbounded values, no bar and no division:
// the axes and the value labels only.
TEST(InternalCharts, EmptyOrUnboundedDrawsFrameAndAxesOnly)
{
    fw::RecordingDC empty{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(empty, Actual(0, 1.0));
    EXPECT_TRUE(Lines(empty, kDarkRed).empty());
    EXPECT_FALSE(Lines(empty, fw::kWhite).empty());
    fw::RecordingDC unbounded{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawActualChart(unbounded, Actual(3, 1.0e6));
    EXPECT_TRUE(Lines(unbounded, kDarkRed).empty());

    internal::PrescribedChart p;
    p.width = kW;
    p.height = kH;
    fw::RecordingDC none{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawPrescribedChart(none, p);
    EXPECT_TRUE(Polygons(none).empty());
    EXPECT_FALSE(Lines(none, fw::RGB(0, 0, 255)).empty()); // the vertical axis
    for (const fw::RecordedItem& it : none.Items())
        for (const fw::Point& pt : it.points) EXPECT_TRUE(pt.y >= -1000 && pt.y <= 1000);
}

// Equality draws red although STATUS passes; a larger actual value green;
// an unbounded one no bar.
TEST(InternalCharts, PrescribedChartRedAtEqualityGreenAbove)
{
    internal::PrescribedChart c;
    c.width = kW;
    c.height = kH;
    c.prescribed = {1.5, 1.5, 1.5};
    c.actualStatic = {1.5, 2.0, 1.0e6};
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{kW, kH}};
    internal::DrawPrescribedChart(dc, c);
    const auto bars = Polygons(dc);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->brush.color, kRed);
    EXPECT_EQ(bars[1]->brush.color, kGreen);
    // y0 = 0.3056 x 600 = 183.36, h = 90: the prescribed level of the
    // largest prescribed value is y0 itself. The tallest bar would rise
    // 1.6 h = 144, but the title band ends at (0.0262 + 0.046) x 600 = 43.32
    // and the bar stops 0.012 x 600 = 7.2 below it: it rises 183.36 - 50.52
    // = 132.84, so 2.0 with D max 0.5 lies at 50.52.
    EXPECT_EQ(bars[1]->points[0].y, 183);
    EXPECT_EQ(bars[1]->points[1].y, 50);
    EXPECT_TRUE(dc.WriteSvg(Svg("prescribed_chart")));
}

// Opened from the design layout, the seismic bars are the final layout's
// ratios its grid shows; from the navigator the minimum-length ratios.
TEST(InternalCharts, DesignChartDrawsWhatItsGridShows)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_seismicNotApplicable = 0;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_geosynFs[0] = 1.5;
    app.m_layoutLayerCount = 1;
    app.m_intRatioStatic[0] = 1.6;
    app.m_strengthCdrSeismicAnalysis[0] = 1.0; // below 1.125
    app.m_strengthCdrSeismicDesign[0] = 2.0;   // above
    for (auto [from, colour] : {std::pair{1, kRed}, std::pair{2, kGreen}}) {
        CInternalStability screen;
        screen.m_openedFrom = from;
        screen.m_layerCount = 1;
        screen.m_seismicOverallPercent = 75.0;
        screen.m_resultsChoice = 1;
        screen.m_clientWidth = kW;
        screen.m_clientHeight = kH;
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{kW, kH}};
        screen.DrawChart(dc);
        const auto bars = Polygons(dc);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->brush.color, colour) << from;
    }
}

// The required (green) line of the ANALYSIS charts stands where the layout
// screen judges the strength ratio. Under AASHTO 2017-2020 a CDR passes at
// m_reqCdrStrength = 1.0, yet the line stood at m_reqFsStrength = 1.5, so a
// passing 1.2 stood under it. x0 = 400, y0 = 0.48 x 600 = 288 (metal
// 0.49 x 600 = 294), U = 69: 1.0 at 288 - 69 = 219, 1.5 at 184.5, the ASD
// seismic 1.5 x 75 % = 1.125 at 210.375, a bar of 1.2 tops at 205.2 (metal
// 211.2).
TEST(InternalCharts, RequiredLineStandsWhereTheRatioIsJudged)
{
    struct Case {
        const char* name;
        int method;
        int kind;
        bool seismic;
        int lineY;
        bool passes; // 1.2 meets the requirement
    };
    const Case cases[] = {
        {"AASHTO 2017 static", METHOD_AASHTO_2017, REINF_GEOGRID, false, 219, true},
        {"AASHTO 2017 seismic", METHOD_AASHTO_2017, REINF_GEOGRID, true, 219, true},
        {"stiffness method", METHOD_STIFFNESS_2020, REINF_GEOGRID, false, 219, true},
        {"AASHTO 2017 metal strips", METHOD_AASHTO_2017, REINF_METAL_STRIP, false, 225, true},
        {"AASHTO 2002 static, Fs", METHOD_AASHTO_2002, REINF_GEOGRID, false, 184, false},
        {"AASHTO 2002 seismic, 75 % of Fs", METHOD_AASHTO_2002, REINF_GEOGRID, true, 210, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = c.method;
        app.m_reinforcementKind = c.kind;
        app.m_seismicNotApplicable = 0;
        app.m_reqFsStrength = 1.5;
        app.m_reqCdrStrength = 1.0;
        app.m_seismicFsOverallPercent = 75.0;
        app.m_layoutLayerCount = 1;
        app.m_intRatioStatic[0] = app.m_intRatioFactored[0] = app.m_strengthCdrSeismicAnalysis[0] = 1.2;
        std::unique_ptr<CInternalScreen> screen;
        if (c.method == METHOD_STIFFNESS_2020) screen = std::make_unique<CInternalStabilityStiff_A>();
        else if (IsMetalReinforcement(c.kind)) screen = std::make_unique<CInternalStabilMetalA>();
        else screen = std::make_unique<CInternalStabilityA>();
        screen->m_layerCount = 1;
        screen->m_resultsChoice = c.seismic ? 1 : 0;
        screen->m_clientWidth = kW;
        screen->m_clientHeight = kH;
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{kW, kH}};
        screen->DrawChart(dc);
        const auto lines = Lines(dc, kGreen);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points[0].y, c.lineY);
        const auto bars = Lines(dc, kDarkRed);
        ASSERT_EQ(bars.size(), 1u);
        // A bar that meets its requirement stands above its line.
        EXPECT_EQ(bars[0]->points[1].y < c.lineY, c.passes);
        EXPECT_TRUE(dc.WriteSvg(Svg(std::string("required_line_") + (c.seismic ? "seismic_" : "") +
                                    std::to_string(c.method) + "_" + std::to_string(c.kind))));
    }
}

} // namespace
