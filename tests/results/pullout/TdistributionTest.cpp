// The T-available distribution: opened by name with the opener's values,
// its title and the labels of points 4 to 6, F1 through the results' help
// opener, and the recorded diagram of a simple and a back-to-back wall.

#include "results/pullout/CTdistribution.h"
#include "results/pullout/PulloutScreens.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

std::vector<std::string> g_topics;
bool RecordTopic(std::string_view topic)
{
    g_topics.emplace_back(topic);
    return true;
}

TEST(Tdistribution, OpensWithTheOpenersValuesAndHelp)
{
    RegisterPulloutScreens();
    fw::SetHelpTopicHandler(&RecordTopic);
    CQzApp& app = theApp();
    app.ResetToDefaults();
    for (bool b2b : {false, true}) {
        app.m_geometryKind = b2b ? GEOMETRY_COMPLEX : GEOMETRY_SIMPLE;
        app.m_structureKind = STRUCTURE_BACK_TO_BACK;
        g_topics.clear();
        bool shown = false;
        S().OnDialog("IDD_T_DISTRIBUTION", [&](Driver& d) {
            shown = true;
            EXPECT_EQ(d.Dialog().GetWindowText(), "T-available distribution for layer #3 - Seismic");
            EXPECT_EQ(d.Text(1294), "0.00 [m]");
            EXPECT_EQ(d.Text(2185), "12.50 [kN/m]");
            for (int id : {2171, 2172, 2173, 1297, 1298, 1299}) EXPECT_EQ(d.IsVisible(id), b2b) << id;
            d.F1();
            d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set("m_nLayer", 2);
        args.Set("m_view", 1);
        args.SetText("m_strX0", "0.00 [m]");
        args.SetText("m_strT0", "12.50 [kN/m]");
        fw::OpenDialog("CTdistribution", args);
        EXPECT_TRUE(shown);
        EXPECT_EQ(g_topics, std::vector<std::string>{"GlobalStability.htm"});
    }
    fw::SetHelpTopicHandler(nullptr);
}

const fw::RecordedItem* Filled(const fw::RecordingDC& dc)
{
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Polygon) return &it;
    return nullptr;
}

TEST(Tdistribution, DiagramOfASimpleAndABackToBackWall)
{
    // cx 1000, cy 600: x0 420, y0 300. Simple: X 0, 1, 5; T 10, 20, 0:
    // u = 200 / 20 = 10 px, w = 450 / 5 = 90 px.
    const double x[6] = {0, 1, 5, 0, 0, 0}, t[6] = {10, 20, 0, 0, 0, 0};
    fw::RecordingDC dc({1000, 600});
    DrawTdistribution(dc, 1000, 600, x, t, 3.0, false);
    const fw::RecordedItem* p = Filled(dc);
    ASSERT_NE(p, nullptr);
    const std::vector<fw::Point> simple = {{420, 300}, {420, 200}, {510, 100}, {870, 300}};
    EXPECT_EQ(p->points, simple);
    EXPECT_EQ(dc.Count(fw::ItemKind::Ellipse), 6) << "three points and their legend dots";
    // The T axis is T(2) + 50 px tall: up to 300 - 200 - 50 = 50.
    bool axis = false;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.points[0] == fw::Point{420, 300} && it.points[1] == fw::Point{420, 50})
            axis = true;
    EXPECT_TRUE(axis);

    // Back-to-back: X 0, 1, 4, 6, 9, 10; w = 45 px; eight corners, closed at X(6).
    const double xb[6] = {0, 1, 4, 6, 9, 10}, tb[6] = {10, 20, 0, 0, 20, 10};
    fw::RecordingDC b({1000, 600});
    DrawTdistribution(b, 1000, 600, xb, tb, 3.0, true);
    const fw::RecordedItem* q = Filled(b);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->points.size(), 8u);
    EXPECT_EQ(q->points[6], (fw::Point{870, 200}));
    EXPECT_EQ(q->points[7], (fw::Point{870, 300}));
    // The reinforcement in two pieces with the gap from X(3) to X(4).
    int pieces = 0;
    for (const fw::RecordedItem& it : b.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 4 && it.points[0].y == 300 && it.points[1].y == 300) ++pieces;
    EXPECT_EQ(pieces, 2);

    // All T zero, or X(3) = X(1): the axes only, nothing divided by zero.
    const double zero[6] = {};
    for (auto [xs, ts] : {std::pair{&x, &zero}, std::pair{&zero, &t}}) {
        fw::RecordingDC z({1000, 600});
        DrawTdistribution(z, 1000, 600, *xs, *ts, 3.0, false);
        EXPECT_EQ(Filled(z), nullptr);
        EXPECT_EQ(z.Count(fw::ItemKind::Ellipse), 0);
        EXPECT_NE(z.FindText("Tavailable"), nullptr);
    }
}

} // namespace
