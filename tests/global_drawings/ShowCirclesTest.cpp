// All critical circles of one bank over the scene: which are drawn, in
// which pen, and where each meets the ground.

#include "global/drawings/CGlobalShowCircles.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "global_drawings/SceneFixture.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Client 600 × 300: toe at (360, 105), s = 0.2·300 / 5 = 12 px/m.
constexpr fw::Size kClient{600, 300};

// Toe circle centre (2, 6), R = √40; layer circles through their exits at
// the facing with centres (1, 4 + e); deep-seated points 1, 3, 5, 7 m.
void Circles(CQzApp& app)
{
    for (int e = 0; e < 3; ++e) {
        app.m_globalXcStatic[e] = 1.0, app.m_globalYcStatic[e] = 4.0 + e;
        app.m_globalXcSeismic[e] = 1.5, app.m_globalYcSeismic[e] = 4.0 + e;
        app.m_globalStatusStatic[e] = e == 1 ? 100 : 0; // drawn whatever its status
    }
    app.m_globalXcStatic[100] = 2.0, app.m_globalYcStatic[100] = 6.0;
    app.m_globalXcSeismic[100] = 2.0, app.m_globalYcSeismic[100] = 6.0;
    app.m_deepNp = 4;
    app.m_deepXpInitial = 1.0;
    app.m_deepXpFinal = 7.0;
    for (int p = 0; p < 4; ++p) {
        // Large circles: the first profile point (−10, 5) inside them.
        app.m_deepXcStatic[p] = 2.0 + p, app.m_deepYcStatic[p] = 30.0;
        app.m_deepXcSeismic[p] = 2.0 + p, app.m_deepYcSeismic[p] = 30.0;
        app.m_deepStatusStatic[p] = app.m_deepStatusSeismic[p] = 0;
    }
}

std::vector<const fw::RecordedItem*> Arcs(const fw::RecordingDC& dc)
{
    std::vector<const fw::RecordedItem*> out;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Arc) out.push_back(&it);
    return out;
}

class ShowCircles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
        Circles(theApp());
        RegisterGlobalDrawings();
    }
    void TearDown() override { ResetAppForTesting(); }

    // Opened by name as the results screens open it; painted at 600 × 300.
    std::string Open(int seismic, int governingStatic, int governingSeismic, fw::RecordingDC& dc)
    {
        std::string caption;
        S().OnDialog("IDD_GLOBAL_SHOW_CIRCLES", [&](Driver& d) {
            caption = d.Window().GetWindowText();
            dynamic_cast<CGlobalShowCircles&>(d.Dialog()).DrawPicture(dc, kClient);
            d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set(globalargs::kSeismic, seismic);
        args.Set(globalargs::kGoverningExitStatic, governingStatic);
        args.Set(globalargs::kGoverningExitSeismic, governingSeismic);
        fw::OpenDialog(globalargs::kShowCircles, args);
        return caption;
    }
};

// Three layers, the toe and four deep-seated points: eight arcs, layers and
// toe black, deep-seated ones RGB(204, 153, 51); the governing toe circle
// of the static bank red and 3 px; the seismic bank's governing index is
// not the static one's.
TEST_F(ShowCircles, EveryCircleOfTheBankWithTheGoverningOneRed)
{
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{600, 300}};
    EXPECT_EQ(Open(0, 100, 1001, dc), "   Calculated Critical Circles - Static");
    std::filesystem::create_directories(kolv::test::OutputDir() + "/global");
    dc.WriteSvg(kolv::test::OutputDir() + "/global/show-circles.svg");
    const auto arcs = Arcs(dc);
    ASSERT_EQ(arcs.size(), 8u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(arcs[i]->pen, (fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack})) << i;
    EXPECT_EQ(arcs[3]->pen, (fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)}));
    for (int i = 4; i < 8; ++i) EXPECT_EQ(arcs[i]->pen.color, fw::RGB(204, 153, 51)) << i;

    // Toe circle: x 360 + (2 ∓ 6.325)·12 = 308.1, 459.9; y 105 − (6 ± 6.325)·12
    // = −42.9, 108.9; truncated.
    EXPECT_EQ(arcs[3]->rect, (fw::Rect{308, -42, 459, 108}));

    fw::RecordingDC seismic{fw::RecordingDC::DeviceInfo{600, 300}};
    EXPECT_EQ(Open(1, 100, 1001, seismic), "   Calculated Critical Circles - Seismic");
    const auto sa = Arcs(seismic);
    ASSERT_EQ(sa.size(), 8u);
    EXPECT_EQ(sa[3]->pen.width, 1);
    EXPECT_EQ(sa[5]->pen.color, fw::RGB(255, 0, 0));

    // −1: nothing marked.
    fw::RecordingDC none{fw::RecordingDC::DeviceInfo{600, 300}};
    Open(0, -1, -1, none);
    for (const auto* a : Arcs(none)) EXPECT_NE(a->pen.color, fw::RGB(255, 0, 0));
}

// Deep-seated only: the four deep circles; points not analysed (status −10
// in either bank) draw nothing.
TEST_F(ShowCircles, DeepSeatedOnlyAndPointsNotAnalysed)
{
    CQzApp& app = theApp();
    app.m_globalDeepSeatedOnly = 1;
    app.m_deepStatusSeismic[1] = -10;
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{600, 300}};
    Open(0, 1000, -1, dc);
    const auto arcs = Arcs(dc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0]->pen.color, fw::RGB(255, 0, 0));
    for (const auto* a : arcs) EXPECT_NE(a->pen.color, fw::kBlack);
}

GlobalScene SceneWithProfile(const CQzApp& app)
{
    GlobalScene sc = PrepareGlobalScene(app);
    for (int k = 0; k < 30; ++k) {
        sc.profile[0][k] = static_cast<float>(app.m_globalProfileX[k]);
        sc.profile[3][k] = static_cast<float>(app.m_globalProfileY[2][k]);
    }
    return sc;
}

// Ends of single circles, β = 20°, rise 2 m: crest level 7 m, crest point
// K = (2 / tan 20°, 7) = (5.495, 7).
TEST_F(ShowCircles, CrestAndSlopeEnds)
{
    CQzApp& app = theApp();
    const GlobalScene sc = SceneWithProfile(app);
    const GlobalView view = AllCirclesView(sc, kClient);

    // Toe circle O = (2, 6), R = √40: |K − O| = 3.64 ≤ R, crest mode:
    // B = (2 + √(40 − 1), 7) = (8.245, 7); A the toe.
    auto toe = AllCirclesEnds(app, sc, view, CircleOrigin::Toe, 2, 6, std::sqrt(40.0), 0, 0);
    ASSERT_TRUE(toe);
    EXPECT_NEAR(toe->bx, 8.245, 0.001);
    EXPECT_DOUBLE_EQ(toe->by, 7.0);
    EXPECT_DOUBLE_EQ(toe->ax, 0.0);

    // Layer exit (0, 0.5), O = (1, 4), R = √13.25 = 3.640: |K − O| = 5.40 >
    // R, slope mode from T = (0, 5) to K. On the slope P = (5.495 t, 5 + 2 t):
    // (5.495 t − 1)² + (1 + 2 t)² = 13.25 gives 34.195 t² − 6.99 t − 11.25
    // = 0, t = 0.6849, P = (3.764, 6.370), found within 0.01 of R.
    auto layer = AllCirclesEnds(app, sc, view, CircleOrigin::Layer, 1, 4, std::sqrt(13.25), 0, 0.5);
    ASSERT_TRUE(layer);
    EXPECT_NEAR(layer->bx, 3.764, 0.02);
    EXPECT_NEAR(layer->by, 6.370, 0.01);
    EXPECT_DOUBLE_EQ(layer->ax, 0.0);
    EXPECT_DOUBLE_EQ(layer->ay, 0.5);

    // A flat backfill and a circle that never reaches the crest level: no
    // real half-chord, no arc.
    app.m_runBackslopeAngle = 0.0;
    EXPECT_FALSE(AllCirclesEnds(app, sc, view, CircleOrigin::Toe, 1, 1, std::sqrt(2.0), 0, 0));
}

// The ground check: the first profile point inside the circle and above B
// moves B between it and the point before. Q6 = (1.5, 4.5) inside but
// below B, Q7 = (2.5, 7.5) inside and above, both √2.5 from O = (2, 6):
// nothing to interpolate by, B stays at the crest.
TEST_F(ShowCircles, GroundCheckWithEqualDistancesKeepsB)
{
    CQzApp& app = theApp();
    GlobalScene sc = SceneWithProfile(app);
    for (int k = 0; k < 30; ++k) sc.profile[3][k] = -50.0f;
    sc.profile[0][6] = 1.5f, sc.profile[3][6] = 4.5f;
    sc.profile[0][7] = 2.5f, sc.profile[3][7] = 7.5f;
    const GlobalView view = AllCirclesView(sc, kClient);
    auto toe = AllCirclesEnds(app, sc, view, CircleOrigin::Toe, 2, 6, std::sqrt(40.0), 0, 0);
    ASSERT_TRUE(toe);
    EXPECT_NEAR(toe->bx, 8.245, 0.001);
    EXPECT_DOUBLE_EQ(toe->by, 7.0);

    // Q7 one metre further out: B moves onto Q6 Q7 where the distance is R.
    sc.profile[0][6] = -4.0f, sc.profile[3][6] = 8.0f; // d = √40 = R
    sc.profile[0][7] = -3.0f, sc.profile[3][7] = 8.0f; // inside, above
    toe = AllCirclesEnds(app, sc, view, CircleOrigin::Toe, 2, 6, std::sqrt(40.0), 0, 0);
    ASSERT_TRUE(toe);
    EXPECT_NEAR(toe->bx, -4.0, 1e-5);
    EXPECT_NEAR(toe->by, 8.0, 1e-5);
}

// Deep-seated start: a circle through Xp = 0 starts at the toe.
TEST_F(ShowCircles, DeepSeatedStart)
{
    CQzApp& app = theApp();
    const GlobalScene sc = SceneWithProfile(app);
    const GlobalView view = AllCirclesView(sc, kClient);
    // The first profile point (−10, 5) outside O = (5, 4), R = 4: the start
    // is the crossing nearest the wall, on the circle.
    const auto first = AllCirclesEnds(app, sc, view, CircleOrigin::Deep, 5, 4, 4, 0, 0, 1.0, 1);
    ASSERT_TRUE(first);
    EXPECT_NEAR(std::hypot(first->ax - 5, first->ay - 4), 4.0, 0.01);
    // Q0 = (−10, 5) inside O = (2, 14), R = 15: scanning left of the centre,
    // Q1 outside? no: all of row 2 (5 m) with |X − 2| < 12 are inside; the
    // first outside is none, so the bisection runs on Q0 Q1 and ends on the
    // outer end; Xp = 0 puts A on the toe.
    auto deep = AllCirclesEnds(app, sc, view, CircleOrigin::Deep, 2, 14, 15, 0, 0, 0.0, 0);
    ASSERT_TRUE(deep);
    EXPECT_DOUBLE_EQ(deep->ax, 0.0);
    EXPECT_DOUBLE_EQ(deep->ay, 0.0);
}

// The terrain rows are stored from the left, so a deep circle's first
// profile point usually lies far outside it. The start is then the crossing
// nearest the wall. Front ground level at 0 through (−30, −20, −10, −2, 0);
// O = (−1, 8) through the deep point (3, 0): R = √(16 + 64) = 8.944, and the
// ground y = 0 meets the circle again at x = 2·(−1) − 3 = −5, between the
// outside point −10 (distance √(81 + 64) = 12.04) and the inside point −2
// (√(1 + 64) = 8.06).
TEST_F(ShowCircles, DeepSeatedStartFromAProfileStoredFromTheLeft)
{
    CQzApp& app = theApp();
    GlobalScene sc = SceneWithProfile(app);
    const float front[5] = {-30, -20, -10, -2, 0};
    for (int k = 0; k < 30; ++k) {
        sc.profile[0][k] = k < 5 ? front[k] : float(k - 4);
        sc.profile[3][k] = k < 5 ? 0.0f : 5.0f;
    }
    const GlobalView view = AllCirclesView(sc, kClient);
    const double r = std::sqrt(80.0);
    auto deep = AllCirclesEnds(app, sc, view, CircleOrigin::Deep, -1, 8, r, 0, 0, 3.0, 1);
    ASSERT_TRUE(deep);
    EXPECT_NEAR(deep->ax, -5.0, 0.02);
    EXPECT_NEAR(deep->ay, 0.0, 1e-9);
    // A circle that the front ground never enters has no start and no arc:
    // O = (−1, 20), R = 8 stays above the ground.
    EXPECT_FALSE(AllCirclesEnds(app, sc, view, CircleOrigin::Deep, -1, 20, 8, 0, 0, 3.0, 1));
}

} // namespace
