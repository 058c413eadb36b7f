// The user F* page as recorded primitives: the halves at 7, 10, 11, 45 and
// 100 layers, the Ci and F* heads, feet in Imperial with the value as stored.

#include "report/CQzView.h"
#include "report/UserFStarPage.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Row r of either half lies at y = -3100 - 200 * (r - 1), and the right half repeats the columns
// of the left 5300 further right, so x 1100 becomes 6400.
class UserFStar : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Fills the geosynthetic and the metal arrays alike, so one helper serves every reinforcement
    // kind.
    static void Layers(int kind, int n)
    {
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_reinforcementKind = kind;
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_geoLayerElevationAnl[i] = a.m_metalLayerElevationAnl[i] = 0.5 + 0.25 * i;
            a.m_geoLayerLengthAnl[i] = a.m_metalLayerLengthAnl[i] = 4.0;
            a.m_layerUserFstar[i] = 0.8;
        }
    }
    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintUserFStarPage(view, *dc);
        return dc;
    }
};

TEST_F(UserFStar, SplitsBetweenTheHalvesByLayerCount)
{
    struct Row {
        int n, left;
    };
    // Up to 10 layers all stay left. Above that the left half takes n / 20 rounded up, times 10:
    // 45 gives 3 * 10 = 30 and leaves 15, 61 gives 40 and leaves 21.
    for (const Row r : {Row{0, 0}, Row{7, 7}, Row{10, 10}, Row{11, 10}, Row{20, 10}, Row{21, 20}, Row{45, 30},
                        Row{60, 30}, Row{61, 40}, Row{81, 50}, Row{100, 50}})
        EXPECT_EQ(report::UserFStarLeftRows(r.n), r.left) << r.n;

    Layers(REINF_GEOGRID, 7);
    auto dc = Print();
    EXPECT_NE(dc->FindText("F* = Ci * tan(phi)"), nullptr);
    EXPECT_EQ(TextAt(*dc, 5100, -2500), "Ci");
    EXPECT_EQ(TextAt(*dc, 1100, -3100), "1");
    EXPECT_EQ(TextAt(*dc, 1100, -4300), "7");
    // Layer 7 is at 0.5 + 0.25 * 6 = 2.00 m.
    EXPECT_EQ(TextAt(*dc, 2100, -4300), "2.00");
    EXPECT_EQ(At(*dc, 6400, -3100), nullptr);
    EXPECT_EQ(TextAt(*dc, 10400, -2500), "Ci"); // the right half has its heads

    Layers(REINF_GEOGRID, 11);
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 1100, -4900), "10");
    EXPECT_EQ(TextAt(*dc, 6400, -3100), "11"); // beside row 1

    Layers(REINF_METAL_STRIP, 45);
    dc = Print();
    // Metal prints F* itself, so the formula with Ci must be absent.
    EXPECT_EQ(dc->FindText("F* = Ci * tan(phi)"), nullptr);
    EXPECT_EQ(TextAt(*dc, 5100, -2500), "F*");
    EXPECT_EQ(TextAt(*dc, 1100, -8900), "30");
    EXPECT_EQ(TextAt(*dc, 6400, -3100), "31");
    // Layer 45 is the 15th on the right: -3100 - 14 * 200 = -5900.
    EXPECT_EQ(TextAt(*dc, 6400, -5900), "45");

    Layers(REINF_GEOTEXTILE, 100);
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 1100, -12900), "50");
    EXPECT_EQ(TextAt(*dc, 6400, -12900), "100");
}

TEST_F(UserFStar, ImperialFeetAndTheValueAsStored)
{
    Layers(REINF_GEOGRID, 1);
    theApp().m_unitSystem = UNITS_IMPERIAL;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 2200, -2700), "[ft]");
    EXPECT_EQ(TextAt(*dc, 2100, -3100), "1.64"); // 0.5 m
    EXPECT_EQ(TextAt(*dc, 3600, -3100), "13.12"); // 4 m
    // The factor has no unit, so only the lengths are multiplied by 3.28084.
    EXPECT_EQ(TextAt(*dc, 5100, -3100), "0.800");
}

} // namespace
