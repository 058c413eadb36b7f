// The circle search without its window: grids, ties, passes, the
// deep-seated reset, the Fs fields and the thread count.

#include "global/search/GlobalSearch.h"

#include "global/ReferenceWall.h"
#include "global/model/TensionDiagrams.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <limits>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CQzApp> Wall()
{
    auto app = std::make_unique<CQzApp>();
    SetReferenceWall(*app);
    return app;
}

bool SameCircle(const GlobalCircle& a, const GlobalCircle& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The same fields and critical circles, bit for bit, with 1, 2 and 8 threads.
TEST(GlobalSearch, ResultsDoNotDependOnTheThreadCount)
{
    auto app = Wall();
    GlobalSearch one(*app, {.threads = 1});
    ASSERT_FALSE(one.Refused());
    ASSERT_TRUE(one.RunAll(true));
    EXPECT_EQ(one.Passes(), 2);
    for (int threads : {2, 8}) {
        GlobalSearch many(*app, {.threads = threads});
        ASSERT_TRUE(many.RunAll(true));
        EXPECT_EQ(many.CirclesEvaluated(), one.CirclesEvaluated());
        for (int pass = 0; pass < 2; ++pass) {
            for (int e : {0, 3, 7, 100}) {
                EXPECT_TRUE(SameCircle(one.Slot(pass, e), many.Slot(pass, e))) << threads << " " << pass << " " << e;
                EXPECT_EQ(one.FsRow(pass, e), many.FsRow(pass, e));
            }
            for (int p = 0; p < 4; ++p) {
                EXPECT_TRUE(SameCircle(one.Deep(pass, p), many.Deep(pass, p)));
                EXPECT_EQ(one.DeepFsRow(pass, p), many.DeepFsRow(pass, p));
            }
        }
    }
    // 8 layers and the toe, 4 deep-seated points, 121 centres each, two passes.
    EXPECT_EQ(one.CirclesEvaluated(), 2 * (9 + 4) * 121);
    // A seismic circle is less safe than the static one.
    EXPECT_LT(one.Slot(1, 100).fs, one.Slot(0, 100).fs);
    EXPECT_EQ(one.Slot(0, 100).status, 0);
}

// A grid of one centre evaluates (X1, Y1); a grid of equal corners is a
// valid grid of one point evaluated Nx x Ny times; of equal factors the
// later centre is the critical one.
TEST(GlobalSearch, GridCornersAndTies)
{
    auto app = Wall();
    app->m_globalGridNx = app->m_globalGridNy = 1;
    app->m_globalGridX1 = -1.0;
    app->m_globalGridY1 = 9.0;
    GlobalSearch single(*app, {});
    ASSERT_TRUE(single.RunAll(false));
    EXPECT_EQ(single.FsRow(0, 100).size(), 2u);
    EXPECT_EQ(single.Slot(0, 100).xc, -1.0);
    EXPECT_EQ(single.Slot(0, 100).yc, 9.0);
    EXPECT_EQ(single.CirclesEvaluated(), 2 * 9);

    // Centres behind the toe exit (x > 0): all rejected (25) with Fs 1,000,000;
    // the last of the tied centres, (3, 8), is the critical one.
    app->m_globalGridX1 = 1.0;
    app->m_globalGridX2 = 3.0;
    app->m_globalGridY1 = app->m_globalGridY2 = 8.0;
    app->m_globalGridNx = 3;
    GlobalSearch ties(*app, {});
    ASSERT_TRUE(ties.RunAll(false));
    const GlobalCircle& toe = ties.Slot(0, 100);
    EXPECT_EQ(toe.status, 25);
    EXPECT_EQ(toe.fs, 1000000.0);
    EXPECT_EQ(toe.xc, 3.0);
    EXPECT_EQ(toe.yc, 8.0);
    EXPECT_EQ(toe.momentD + toe.arcX1 + toe.arcY2 + toe.exitAngle, 0.0);
}

// Layer #7 (slot 6) of the reference wall, static pass, Bishop. Of the
// 11 x 11 centres (-5..5, 7.5..12.5) the 55 right of the facing (x = 1 to
// 5 m, beyond half the exit's x = 0) are turned away before the kernel
// (status 25). Each of the 66 others is evaluated, and its reinforcement
// outweighs the driving moment (centre (-5, 7.5): C = 201.8 > D =
// 48.5 kN.m/m): Bishop's paradox, status 85, Fs 1,000,000. All 121 tie at
// 1,000,000; the last evaluated centre, (0, 12.5), is the critical one,
// not the last rejected one, (5, 12.5), which read "Circle is not
// feasible -- Note #25" with no arc while the seismic pass of the same
// layer reads 7.34.
TEST(GlobalSearch, RejectedCentresNeverGovernAnEvaluatedOne)
{
    auto app = Wall();
    GlobalSearch s(*app, {.threads = 2});
    ASSERT_TRUE(s.RunAll(false));
    for (std::size_t k = 1; k <= 121; ++k) ASSERT_EQ(s.FsRow(0, 6)[k], 1000000.0f) << k;
    const GlobalCircle& layer7 = s.Slot(0, 6);
    EXPECT_EQ(layer7.status, SLIP_STATUS_PARADOX);
    EXPECT_EQ(layer7.fs, 1000000.0);
    EXPECT_EQ(layer7.xc, 0.0);
    EXPECT_EQ(layer7.yc, 12.5);
    EXPECT_GT(layer7.momentC, layer7.momentD);
    EXPECT_GT(layer7.momentD, 0.0);
    // Its arc enters the ground behind the wall and leaves at the facing,
    // at the layer's elevation 0.3 + 6 x 0.6 = 3.9 m.
    EXPECT_GT(layer7.arcX1, 4.0);
    EXPECT_NEAR(layer7.arcX2, 0.0, 0.001);
    EXPECT_NEAR(layer7.arcY2, 3.9, 0.001);
    EXPECT_NEAR(s.Slot(1, 6).fs, 7.345, 0.001);
    EXPECT_EQ(s.Slot(1, 6).status, 0);
}

// The critical centre of an exit, over the outcomes of its centres in
// centre order: valid circles by the least Fs (the later of equals); a
// circle with a factor despite a warning (80) as one with a factor;
// Bishop's paradox (85, a safe circle whose Fs is huge) after every circle
// with a factor, even where it reads a lower number; then the kernel's
// rejections for the geometry (20, 30, 40, 50) and its other outcomes
// without a factor (100); last the centres turned away before the kernel
// (22, 25), of which the last is kept when every centre was. The outcomes
// are gathered per centre, whatever the thread that evaluated them.
TEST(GlobalSearch, CriticalCentreOrder)
{
    const CentreOutcome away22{1e6, 22, true}, away25{1e6, 25, true};
    const CentreOutcome paradox{1e6, SLIP_STATUS_PARADOX, false};
    auto valid = [](double fs) { return CentreOutcome{fs, SLIP_STATUS_VALID, false}; };
    auto kernel = [](int status) { return CentreOutcome{1e6, status, false}; };
    struct Case {
        const char* what;
        std::vector<CentreOutcome> centres;
        int critical;
    };
    const Case cases[] = {
        {"one centre", {valid(1.5)}, 0},
        {"least Fs", {valid(1.5), valid(1.3), valid(1.4)}, 1},
        {"equal Fs: the later", {valid(1.3), valid(1.3), valid(1.7)}, 1},
        {"valid at 1,000,000 before the paradox", {valid(1e6), paradox}, 0},
        {"valid before a paradox reading less", {CentreOutcome{1.2, SLIP_STATUS_PARADOX, false}, valid(2.0)}, 1},
        {"mα warning with a lower factor", {valid(1.6), CentreOutcome{0.9, 80, false}}, 1},
        {"paradox before a later overhanging cliff (20)", {paradox, kernel(20)}, 0},
        {"paradox before a later overhanging cliff (40)", {kernel(40), paradox, kernel(40)}, 1},
        {"paradox before circles outside the slope (30, 50)", {paradox, kernel(30), kernel(50)}, 0},
        {"paradox before a negative Fs (100)", {paradox, kernel(100)}, 0},
        {"paradoxes: the later", {paradox, kernel(20), paradox, away25}, 2},
        {"kernel's rejections before centres turned away", {kernel(20), away25, away22}, 0},
        {"kernel's rejections: the later", {kernel(50), away22, kernel(30), away25}, 2},
        {"all turned away: the last", {away25, away22, away25}, 2},
        {"valid among everything", {away25, kernel(20), paradox, valid(3.1), kernel(40), away22}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(CriticalCentre(c.centres), c.critical) << c.what;
}

// The reference wall under a 22 degree backslope rising 2 m, Bishop, the
// common grid X -11 ... -2, Y 4 ... 6 (11 x 11), static. Of the 121 centres
// of layer #2 (exit 0.9 m) 22 are evaluated as Bishop's paradox (status
// 85), of layer #3 (exit 1.5 m) 31; the rest the kernel rejects for their
// geometry (overhanging cliff, Fs 1,000,000 as a marker) or never takes.
// Both layers used to read "Overhanging cliff -- Note #10", N/A, no arc:
// the last rejected centre won the tie at 1,000,000. They now keep an
// evaluated circle, status 85, with its arc from the ground behind the wall
// to the layer at the facing; the same for 1, 2 and 8 threads.
TEST(GlobalSearch, ParadoxGovernsOverTheKernelsRejections)
{
    auto app = Wall();
    app->m_seismicNotApplicable = 1;
    app->m_backslope = 22.0;
    app->m_backslopeRise = 2.0;
    app->m_globalMethod = GLOBAL_METHOD_BISHOP;
    app->m_globalGridX1 = -11.0;
    app->m_globalGridX2 = -2.0;
    app->m_globalGridY1 = 4.0;
    app->m_globalGridY2 = 6.0;
    app->m_globalGridNx = app->m_globalGridNy = 11;

    // The fixture as it was reported: the statuses of every centre of
    // layers #2 and #3, each circle evaluated by the kernel on its own.
    const SlopeModel model = BuildSlopeModel(*app);
    ASSERT_EQ(model.refusal, SlopeModelRefusal::None);
    SlipCircleInput in = model.kernel;
    DiagramsToKernel(BuildTensionDiagrams(*app, false), in);
    const int paradoxes[2] = {22, 31};
    for (int e : {1, 2}) {
        in.exitX = -app->m_layerFaceX[e];
        in.exitY = -app->m_layoutElevation[e];
        in.evaluationBudget = app->m_globalStartCount[e];
        int paradox = 0, cliff = 0;
        for (int j = 0; j < 11; ++j)
            for (int i = 0; i < 11; ++i) {
                const double x = -11.0 + 0.9 * i, y = 4.0 + 0.2 * j; // wall frame
                if (PreRejection(model, in.exitX, -x, -y) != 0) continue;
                in.centreX = -x;
                in.centreY = -y;
                SlipCircleWork work;
                SlipCircleResult r;
                SlipCircleKernel::Evaluate(in, work, r);
                ASSERT_NE(r.status, SLIP_STATUS_VALID) << e << " " << x << " " << y;
                paradox += r.status == SLIP_STATUS_PARADOX;
                cliff += r.status == SLIP_STATUS_BELOW_ENTRY || r.status == SLIP_STATUS_BELOW_EXIT;
            }
        EXPECT_EQ(paradox, paradoxes[e - 1]) << "layer #" << e + 1;
        EXPECT_GT(cliff, 0) << "layer #" << e + 1;
    }

    GlobalSearch one(*app, {.threads = 1});
    ASSERT_TRUE(one.RunAll(false));
    for (int e : {1, 2}) {
        const GlobalCircle& c = one.Slot(0, e);
        EXPECT_EQ(c.status, SLIP_STATUS_PARADOX) << "layer #" << e + 1;
        EXPECT_EQ(c.fs, 1000000.0);
        EXPECT_GT(c.momentC, c.momentD) << "the reinforcement outweighs the driving moment";
        // The arc leaves at the facing at the layer's elevation.
        EXPECT_NEAR(c.arcX2, 0.0, 0.001);
        EXPECT_NEAR(c.arcY2, app->m_layoutElevation[e], 0.001);
        EXPECT_GT(c.arcX1, 0.0);
    }
    for (int threads : {2, 8}) {
        GlobalSearch many(*app, {.threads = threads});
        ASSERT_TRUE(many.RunAll(false));
        for (int e : {0, 1, 2, 3, 7, 100})
            EXPECT_TRUE(SameCircle(one.Slot(0, e), many.Slot(0, e))) << threads << " threads, exit " << e;
    }
}

// Every value the slope model reads, besides the terrain, is refused when
// it is not a number, before any circle and with nothing to store: the
// extent of the reinforced soil (the default one, or the five points once
// changed), a layer's elevation, a load that acts. Unrefused, a NaN default
// extent let the search complete and store 13 non-finite profile values,
// and a NaN elevation of layer #3 dropped the layer: the toe's static Fs of
// the reference wall became 1.343 instead of 1.552. Values the model does not
// read (the five points while the default extent holds, a load switched
// off) are not refused.
TEST(GlobalSearch, ValuesTheModelReadsThatAreNotNumbersAreRefused)
{
    auto reference = Wall();
    reference->m_seismicNotApplicable = 1;
    GlobalSearch sound(*reference, {});
    ASSERT_TRUE(sound.RunAll(false));
    EXPECT_NEAR(sound.Slot(0, 100).fs, 1.552, 0.0005);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> spoil;
        std::string reason; // empty: searched
    };
    const Case cases[] = {
        {"default extent", [&](CQzApp& a) { a.m_rorDefaultExtent = nan; },
         "Default extent of reinforced soil, L (dialog \"Compound / Global Initial Values\") is not a number."},
        {"extent of point #3", [&](CQzApp& a) { a.m_rorZoneChanged = 1, a.m_rorZoneL[2] = nan; },
         "Extent, L of point #3 (dialog \"Compound / Global Initial Values\") is not a number."},
        {"elevation of point #5", [&](CQzApp& a) { a.m_rorZoneChanged = 1, a.m_rorZoneY[4] = -inf; },
         "Elevation, Y of point #5 (dialog \"Compound / Global Initial Values\") is not a number."},
        {"points not read", [&](CQzApp& a) { a.m_rorZoneChanged = 0, a.m_rorZoneL[2] = nan; }, ""},
        {"default extent not read", [&](CQzApp& a) { a.m_rorZoneChanged = 1, a.m_rorDefaultExtent = nan; }, ""},
        {"elevation of layer #3", [&](CQzApp& a) { a.m_layoutElevation[2] = nan; },
         "The elevation of layer #3 is not a number."},
        {"pullout length of layer #8", [&](CQzApp& a) { a.m_globalPulloutStatic[7] = inf; },
         "The pullout length of layer #8 is not a number."},
        {"strip load", [&](CQzApp& a) { a.m_hasStripLoad = 1, a.m_stripB[1] = nan; },
         "Width, b of strip #2 (dialog \"Strip Load -- P v\") is not a number."},
        {"strip load switched off", [&](CQzApp& a) { a.m_hasStripLoad = 0, a.m_stripB[1] = nan; }, ""},
        {"backslope", [&](CQzApp& a) { a.m_backslope = nan; },
         "Backslope (dialog \"SIMPLE WALL - Geometry / Surcharge\") is not a number."},
        {"soil of layer #2", [&](CQzApp& a) { a.m_terrainLastLayer = 1, a.m_stratum2Phi = inf; },
         "Design value of internal angle of friction (dialog \"Terrain - Second layer\") is not a number."},
        {"soil of layer #3, not there", [&](CQzApp& a) { a.m_terrainLastLayer = 1, a.m_stratum3Gamma = nan; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = Wall();
        app->m_seismicNotApplicable = 1;
        c.spoil(*app);
        GlobalSearch s(*app, {.threads = 2});
        EXPECT_EQ(s.RunAll(false), c.reason.empty());
        EXPECT_EQ(s.Model().refusal,
                  c.reason.empty() ? SlopeModelRefusal::None : SlopeModelRefusal::ValueNotANumber);
        EXPECT_EQ(s.Model().refusalReason, c.reason);
        if (!c.reason.empty()) {
            EXPECT_EQ(s.CirclesEvaluated(), 0);
        }
    }
}

// A grid of absurd size ends normally and stores no NaN: every centre
// gets a status.
TEST(GlobalSearch, HugeGridsEndWithStatuses)
{
    auto app = Wall();
    app->m_globalGridX1 = 1e308;
    app->m_globalGridNx = 0;   // taken as 1
    app->m_globalGridNy = 500; // taken as 100
    GlobalSearch s(*app, {.threads = 2});
    ASSERT_TRUE(s.RunAll(false));
    const GlobalCircle& toe = s.Slot(0, 100);
    EXPECT_FALSE(std::isnan(toe.fs));
    EXPECT_FALSE(std::isnan(toe.momentD));
    EXPECT_EQ(s.FsRow(0, 100).size(), 101u);
    for (float f : s.FsRow(0, 100)) ASSERT_FALSE(std::isnan(f));
}

// Every boundary the model reads and every corner of the grids the run
// searches is refused when it is not a number, as a stratum-1 point is,
// before any circle. Unrefused, a NaN stratum 2 or a NaN or infinite water
// line let the search complete with exactly the dry result and 30
// non-finite profile values stored; NaN corners gave Fs 1,000,000 at every
// exit and NaN centres. A stratum that does not exist is not read; the
// deep-seated points (Xp) are refused like the corners of their grid.
TEST(GlobalSearch, BoundariesAndCornersThatAreNotNumbersAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> spoil;
        GlobalSearchOptions options;
        bool goDeep;
        std::string reason; // empty: searched
    };
    const Case cases[] = {
        {"stratum 2", [&](CQzApp& a) { a.m_terrainLastLayer = 1, a.m_stratum2Y[4] = nan; }, {}, false,
         "A point of foundation layer #2 is not a number."},
        {"stratum 5", [&](CQzApp& a) { a.m_terrainLastLayer = 4, a.m_stratum5X[10] = inf; }, {}, false,
         "A point of foundation layer #5 is not a number."},
        {"stratum 3, not there", [&](CQzApp& a) { a.m_terrainLastLayer = 1, a.m_stratum3Y[4] = nan; }, {}, false, ""},
        {"water line, NaN", [&](CQzApp& a) { a.m_phreaticSpecified = 1, a.m_waterLineY[3] = nan; }, {}, false,
         "A point of the water line is not a number."},
        {"water line, infinite", [&](CQzApp& a) { a.m_phreaticSpecified = 1, a.m_waterLineX[0] = -inf; }, {}, false,
         "A point of the water line is not a number."},
        {"water line, not given", [&](CQzApp& a) { a.m_phreaticSpecified = 0, a.m_waterLineY[3] = nan; }, {}, false, ""},
        {"common grid", [&](CQzApp& a) { a.m_globalGridY2 = nan; }, {}, false,
         "A corner of the search grid is not a number."},
        {"toe's own grid", [&](CQzApp& a) { a.m_globalExitGridCorners[0][100] = inf; }, {.rerun = 1, .rerunExit = 100},
         false, "A corner of the search grid of the toe is not a number."},
        {"layer's own grid", [&](CQzApp& a) { a.m_globalExitGridCorners[3][2] = nan; }, {.rerun = 1, .rerunExit = 2},
         false, "A corner of the search grid of layer #3 is not a number."},
        {"deep point's own grid", [&](CQzApp& a) { a.m_deepPointGridX2[1] = nan; },
         {.rerun = 1, .rerunExit = 101, .rerunDeepPoint = 1}, false,
         "A corner of the search grid of deep-seated point #2 is not a number."},
        {"deep-seated grid", [&](CQzApp& a) { a.m_deepGridX1 = nan; }, {}, true,
         "A corner of the deep-seated search grid is not a number."},
        {"deep-seated grid, not searched", [&](CQzApp& a) { a.m_deepGridX1 = nan; }, {}, false, ""},
        {"deep-seated points", [&](CQzApp& a) { a.m_deepXpFinal = inf; }, {}, true,
         "Xp of the deep-seated points is not a number."},
        {"deep-seated point of a re-run", [&](CQzApp& a) { a.m_deepXpInitial = nan; },
         {.rerun = 1, .rerunExit = 101, .rerunDeepPoint = 0}, false, "Xp of the deep-seated points is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = Wall();
        app->m_seismicNotApplicable = 1;
        c.spoil(*app);
        GlobalSearch s(*app, c.options);
        const bool searched = s.RunAll(c.goDeep);
        EXPECT_EQ(searched, c.reason.empty());
        EXPECT_EQ(s.Refused(), !c.reason.empty());
        const std::string reason = s.Model().refusal != SlopeModelRefusal::None ? s.Model().refusalReason : s.GridRefusal();
        EXPECT_EQ(reason, c.reason);
        if (!c.reason.empty()) {
            EXPECT_EQ(s.CirclesEvaluated(), 0);
        }
        if (!searched) continue;
        s.Commit(*app);
        for (int i = 0; i < 30; ++i)
            for (int r = 0; r < 8; ++r) ASSERT_TRUE(std::isfinite(app->m_globalProfileY[r][i])) << r << " " << i;
    }
}

// Static-only projects write no seismic result; declining the deep-seated
// analysis gives every deep-seated point Fs 100 and status -10.
TEST(GlobalSearch, StaticOnlyAndNoDeepSeatedAnalysis)
{
    auto app = Wall();
    app->m_seismicNotApplicable = 1;
    app->m_globalFsSeismic[100] = 7.0;
    GlobalSearch s(*app, {});
    EXPECT_EQ(s.Passes(), 1);
    ASSERT_TRUE(s.RunAll(false));
    s.Commit(*app);
    EXPECT_EQ(app->m_globalFsSeismic[100], 7.0);
    EXPECT_EQ(app->m_globalFsStatic[100], s.Slot(0, 100).fs);
    for (int p : {0, 50, 99}) {
        EXPECT_EQ(app->m_deepFsStatic[p], 100.0);
        EXPECT_EQ(app->m_deepStatusStatic[p], -10);
    }
    // The profile handed to the kernel is stored in the wall frame.
    EXPECT_EQ(app->m_globalProfileX[0], s.Model().profileX[0]);
}

// A 100 x 100 own grid of the toe: elements 1 to 10000 of its row hold the
// factors; nothing is written past the row.
TEST(GlobalSearch, FullGridWritesItsRowOnly)
{
    auto app = Wall();
    app->m_seismicNotApplicable = 1;
    app->m_globalExitGridNx[100] = app->m_globalExitGridNy[100] = 100;
    app->m_globalFsFieldStatic[101][0] = 5.0f; // the element after row 100
    GlobalSearch s(*app, {.threads = 8, .rerun = 1, .rerunExit = 100});
    ASSERT_TRUE(s.RunAll(false));
    s.Commit(*app);
    EXPECT_GT(app->m_globalFsFieldStatic[100][1], 0.0f);
    EXPECT_GT(app->m_globalFsFieldStatic[100][10000], 0.0f);
    EXPECT_EQ(app->m_globalFsFieldStatic[101][0], 5.0f);
    EXPECT_EQ(s.CirclesEvaluated(), 10000);
}

// A valid critical circle leaving steeper than 45 + phi/2 of the reinforced
// soil (45 + 34/2 = 62 degrees) is stored with status 90: the top layer's
// exit (0, 4.5) with the one centre (-6, 5.5) of its own grid leaves at
// about 80 degrees (Demo 82 approach).
TEST(GlobalSearch, SteepExitGivesStatus90)
{
    auto app = Wall();
    app->m_seismicNotApplicable = 1;
    app->m_globalExitGridCorners[0][7] = app->m_globalExitGridCorners[2][7] = -6.0;
    app->m_globalExitGridCorners[1][7] = app->m_globalExitGridCorners[3][7] = 5.5;
    app->m_globalExitGridNx[7] = app->m_globalExitGridNy[7] = 1;
    app->m_globalMethod = GLOBAL_METHOD_DEMO82;
    GlobalSearch s(*app, {.rerun = 1, .rerunExit = 7});
    ASSERT_TRUE(s.RunAll(false));
    EXPECT_EQ(s.Slot(0, 7).status, 90);
    EXPECT_GT(s.Slot(0, 7).exitAngle, 62.0);
    s.Commit(*app);
    EXPECT_EQ(app->m_globalStatusStatic[7], 90);
    EXPECT_EQ(app->m_globalStatusStatic[6], GLOBAL_STATUS_NOT_COMPUTED); // a re-run writes its exit only
}

// The seismic pass's coefficient: A by the design method (2008 or 2020
// acceleration where they apply), halved unless the full A is chosen.
TEST(GlobalSearch, SeismicCoefficientOfTheSeismicPass)
{
    struct Case {
        int method, spec, choice;
        double kh;
    } cases[] = {
        {METHOD_AASHTO_98, 1, GLOBAL_KH_FULL_A, 0.10},        {METHOD_AASHTO_2007, 0, GLOBAL_KH_FULL_A, 0.10},
        {METHOD_AASHTO_2007, 1, GLOBAL_KH_FULL_A, 0.20},      {METHOD_FHWA_NHI_10_024, 2, GLOBAL_KH_HALF_A, 0.10},
        {METHOD_AASHTO_2017, 0, GLOBAL_KH_FULL_A, 0.30},      {METHOD_STIFFNESS_2020, 0, GLOBAL_KH_HALF_A, 0.15},
    };
    for (const Case& c : cases) {
        auto app = Wall();
        app->m_seismicA = 0.1;
        app->m_pga2008 = 0.2;
        app->m_pga2020 = 0.3;
        app->m_designMethod = c.method;
        app->m_seismicSpec = c.spec;
        app->m_globalSeismicCoefChoice = c.choice;
        EXPECT_DOUBLE_EQ(GlobalSearch(*app, {}).SeismicKh(), c.kh) << c.method << " " << c.spec;
    }
}

// A stop request ends the search without a result.
TEST(GlobalSearch, StopsWhenAsked)
{
    auto app = Wall();
    std::stop_source stop;
    stop.request_stop();
    GlobalSearch s(*app, {.threads = 2});
    EXPECT_FALSE(s.RunAll(true, stop.get_token()));
    EXPECT_EQ(s.CirclesEvaluated(), 0);
}

} // namespace
