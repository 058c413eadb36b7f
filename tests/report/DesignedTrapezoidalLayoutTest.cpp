// A trapezoidal wall as its DESIGN run leaves it, printed: the summary's
// table of the layout and the geometry page's drawing of the layers show
// the clusters as the wall is defined, none longer than the one above it,
// and the bearing page is of the wall's bottom layer.

#include "report/CQzView.h"
#include "report/DesignSummaryPage.h"
#include "report/input/GeometryPage.h"
#include "report/results/BearingCapacityPage.h"

#include "PageTestSupport.h"
#include "manager/run/RunFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace reporttest;

class DesignedTrapezoidalLayout : public kolv::test::RunTest {
protected:
    // The sample's wall with a top cluster of 1.2 Hd = 6.00 m. Sliding
    // along the lowest layer asks 4.78 m of the bottom cluster; the middle
    // one (layers 4 to 6) once printed its own 2.99 m under it and over
    // the top one's 6.00 m. It takes the 4.78 m of the cluster below.
    void SetUp() override
    {
        RunTest::SetUp();
        DesignTrapezoidalWallWithLongTopCluster();
    }
    std::unique_ptr<fw::RecordingDC> Print(const std::function<void(CQzView&, fw::DC&)>& page)
    {
        CQzView view(app);
        view.PreparePrintValues();
        auto dc = TwipsDC();
        page(view, *dc);
        return dc;
    }
};

TEST_F(DesignedTrapezoidalLayout, SummaryTableListsTheClustersInOrder)
{
    auto dc = Print([](CQzView& view, fw::DC& dc) { report::PrintDesignSummaryPage(view, dc); });
    // Elevation and length of a layer share the row: 1258 and 2006 in the
    // left half, 6370 and 7120 in the right one.
    std::map<int, std::string> elevations, lengths;
    for (const fw::RecordedItem& item : dc->Items()) {
        if (item.kind != fw::ItemKind::Text) continue;
        const int x = item.points[0].x, y = item.points[0].y;
        if (x == 1258 || x == 6370) elevations[y * 10 + (x > 5000)] = item.text;
        if (x == 2006 || x == 7120) lengths[y * 10 + (x > 5000)] = item.text;
    }
    std::map<std::string, std::string> layout; // elevation -> length, as printed
    for (const auto& [row, z] : elevations)
        if (lengths.count(row)) layout[z] = lengths[row];
    const std::map<std::string, std::string> expected = {
        {"0.20", "4.78"}, {"0.80", "4.78"}, {"1.40", "4.78"}, {"2.00", "4.78"},
        {"2.60", "4.78"}, {"3.20", "4.78"}, {"3.80", "6.00"}, {"4.40", "6.00"},
    };
    EXPECT_EQ(layout, expected);
}

TEST_F(DesignedTrapezoidalLayout, GeometryPageDrawsNoLayerLongerThanTheOneAboveIt)
{
    auto dc = Print(report::PrintGeometryAndLoadsPage);
    // The layers: red horizontal lines 10 twips wide, one per layer.
    std::vector<std::pair<int, int>> layers; // device y (down the page), length in twips
    for (const fw::RecordedItem& item : dc->Items())
        if (item.kind == fw::ItemKind::Line && item.pen.width == 10 && item.pen.color == fw::RGB(255, 0, 0) &&
            item.points[0].y == item.points[1].y)
            layers.emplace_back(item.points[0].y, item.points[1].x - item.points[0].x);
    ASSERT_EQ(layers.size(), 8u);
    std::sort(layers.begin(), layers.end()); // from the top layer down
    // Two layers of 6.00 m over six of 4.78 m, each cluster drawn at one length.
    for (std::size_t k = 0; k + 1 < layers.size(); ++k) {
        if (k == 1) EXPECT_GT(layers[k].second, layers[k + 1].second);
        else EXPECT_EQ(layers[k].second, layers[k + 1].second) << "layers " << 8 - k << " and " << 7 - k;
    }
}

// The texts drawn on the line of the first text `label`, left to right.
std::vector<std::string> LineOf(const fw::RecordingDC& dc, const std::string& label)
{
    const fw::RecordedItem* first = dc.FindText(label);
    if (!first) return {};
    std::vector<std::pair<int, std::string>> line;
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.points[0].y == first->points[0].y)
            line.emplace_back(item.points[0].x, item.text);
    std::sort(line.begin(), line.end());
    std::vector<std::string> texts;
    for (const auto& [x, text] : line) texts.push_back(text);
    return texts;
}

TEST_F(DesignedTrapezoidalLayout, BearingPageIsOfTheBottomLayer)
{
    // Its bottom cluster 4.00 m, the searches asking 3.08 m of the base:
    // the page once printed "Base length 3.08" and Fs 2.57 under "Bearing
    // capacity based on length of bottom layer"; ANALYSIS of the layout
    // gives Fs 4.566.
    DesignFlatTrapezoidalWallInTwoClusters();
    auto dc = Print(report::PrintBearingCapacityPage);
    EXPECT_EQ(LineOf(*dc, "Base length"), (std::vector<std::string>{"Base length", "4.00", "N/A", "[m]"}));
    EXPECT_EQ(LineOf(*dc, "Fs calculated"), (std::vector<std::string>{"Fs calculated", "4.57", "N/A"}));
}

} // namespace
