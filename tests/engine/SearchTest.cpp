// DESIGN-mode length searches against hand calculations on the level wall,
// the frame of the level searches on a criterion of our own, and the stop
// at 50 H of a wall that cannot be satisfied.

#include "engine/EngineFixture.h"
#include "engine/LengthSearch.h"

#include "engine/DesignStateFunctions.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace kolv::test;

namespace {

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The level wall of UseLevelWall in DESIGN mode (H = 5 m, Ka = 1/3, delta = 0,
// gamma 20 kN/m³ everywhere, tan 30 = 0.57735 under the base, geogrid with
// rho = 21.33 and Rc = 1 at the layers, layers at 0.5, 1.5, ... 4.5 m).
// Seismic: A = 0.2 gives kh = Am = 0.25; the closed form with delta = i = 0
// gives dK = 0.185015. A level k carries Hk = 5 - z_k:
//   block weight 20 L Hk, soil thrust 10 Hk² / 3 at Hk / 3,
//   inertia P_IR = 2.5 Hk² at Hk / 2, seismic thrust 10 Hk² dK (half at 0.6 Hk).
constexpr double kTan30 = 0.5773503;
constexpr double kTanRho = 0.3904871;
constexpr double kDK = 0.185015;

class SearchTest : public EngineTest {
protected:
    void Prepare(int method, bool seismic, int layers = 5)
    {
        UseLevelWall();
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = 0.2;
        RunLayout run;
        run.mode = MODE_DESIGN;
        run.method = method;
        run.layers = layers;
        PrepareRun(engine, app, run);
    }
    static double Hk(int k) { return k == 0 ? 5.0 : 5.0 - (0.5 + (k - 1)); }
    // The last step of a level search: its start step halved ten times.
    static double FinalStep(int k) { return (k == 0 ? 0.5 : Hk(k) / 100.0) / 1024.0; }
};

// The root of an increasing function, by bisection.
double Root(const std::function<double(double)>& f, double lo, double hi)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) < 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

TEST_F(SearchTest, SlidingStaticFindsTheRootAtEveryLevel)
{
    Prepare(METHOD_AASHTO_98, false);
    engine.DesignLengthForSliding();
    // F = 20 L Hk mu / (10 Hk² / 3) passes the step rule at 1.0011 x 1.5:
    // L = 1.0011 x 1.5 x Hk / (6 mu); mu = tan 30 at the base, tan rho above.
    for (int k = 0; k <= 5; ++k) {
        const double mu = k == 0 ? kTan30 : kTanRho;
        const double root = 1.0011 * 1.5 * Hk(k) / (6.0 * mu);
        EXPECT_NEAR(app.m_reqLengthSlidingStatic[k], root, FinalStep(k)) << "level " << k;
    }
    EXPECT_EQ(app.m_reqLengthSlidingStatic[6], 0.0);
    // The result excludes the base: the largest level is layer 1 (Hk = 4.5).
    EXPECT_NEAR(app.m_slidingSearchStaticScalars[1], app.m_reqLengthSlidingStatic[1], 1e-12);
    // The record holds the soil thrust of the level's last trial.
    EXPECT_NEAR(app.m_slidingSearchStatic.soilThrust[0], 250.0 / 3.0, 1e-4); // Ka to the engine's pi
    EXPECT_EQ(engine.m_aborted, 0);
}

TEST_F(SearchTest, SlidingSeismicUsesInertiaAndHalfTheThrust)
{
    Prepare(METHOD_AASHTO_98, true);
    engine.DesignLengthForSliding();
    engine.DesignLengthForSlidingSeismic();
    // D = P_IR + P_s + dP / 2 = Hk² (2.5 + 10/3 + 5 dK); req_s = 0.75 x 1.5.
    for (int k = 0; k <= 5; ++k) {
        const double mu = k == 0 ? kTan30 : kTanRho;
        const double root = 1.0011 * 1.125 * Hk(k) * (2.5 + 10.0 / 3.0 + 5.0 * kDK) / (20.0 * mu);
        EXPECT_NEAR(app.m_reqLengthSlidingSeismic[k], root, FinalStep(k) + 1e-5) << "level " << k;
    }
    EXPECT_DOUBLE_EQ(app.m_slidingSearchSeismicScalars[2], 1.125);
    EXPECT_NEAR(app.m_slidingSearchSeismic.inertiaForce[0], 62.5, 1e-9); // 2.5 x 25
    EXPECT_NEAR(app.m_slidingSearchSeismic.seismicThrust[0], 250.0 * kDK, 1e-3);
}

TEST_F(SearchTest, EccentricityStaticAndSeismicFindTheRoot)
{
    Prepare(METHOD_AASHTO_98, true);
    engine.DesignLengthForEccentricity();
    engine.DesignLengthForEccentricitySeismic();
    for (int k = 0; k <= 5; ++k) {
        const double h = Hk(k);
        // Static: e/L = Hk² / (18 L²) steps at 0.999 x 0.1667.
        const double rootStatic = h / std::sqrt(18.0 * 0.999 * 0.1667);
        EXPECT_NEAR(app.m_reqLengthEccStatic[k], rootStatic, FinalStep(k)) << "level " << k;
        // Seismic: Mo = Hk³ (10/9 + 3 dK + 1.25) over V = 20 L Hk, stepping at 0.999 x 0.33.
        const double rootSeismic = h * std::sqrt((10.0 / 9.0 + 3.0 * kDK + 1.25) / (20.0 * 0.999 * 0.33));
        EXPECT_NEAR(app.m_reqLengthEccSeismic[k], rootSeismic, FinalStep(k) + 1e-5) << "level " << k;
    }
    // The detail belongs to the last trial: its moments give its own e/L.
    const QzEccSearchStaticDetail& d = app.m_eccSearchStatic;
    EXPECT_NEAR(d.m_eccStaticOverturningMoment[0], 1250.0 / 9.0, 1e-4);
    EXPECT_NEAR(d.m_eccStaticResistingMoment[0] - d.m_eccStaticOverturningMoment[0],
                d.m_eccStaticVerticalForce[0] * d.m_eccStaticResultantX[0], 1e-9);
    EXPECT_NEAR(app.m_eccSearchSeismic.m_eccSeismicPir[2], 2.5 * Hk(2) * Hk(2), 1e-9);
}

TEST_F(SearchTest, EccentricityClearsAllOneHundredAndOneEntries)
{
    Prepare(METHOD_AASHTO_98, false, 3);
    app.m_reqLengthEccStatic[100] = 9.0;  // left by an earlier run of 100 layers
    app.m_reqLengthEccSeismic[100] = 9.0;
    engine.DesignLengthForEccentricity();
    EXPECT_EQ(app.m_reqLengthEccStatic[100], 0.0);
    EXPECT_EQ(app.m_reqLengthEccSeismic[100], 0.0);
    EXPECT_NEAR(app.m_eccSearchStaticScalars[1], app.m_reqLengthEccStatic[1], 1e-12);
}

TEST_F(SearchTest, BearingStaticTakesTheLongerOfItsTwoPhases)
{
    Prepare(METHOD_AASHTO_98, false);
    engine.DesignLengthForBearing(0);
    // Phase 1: e = Mo / V = (1250/9) / (100 L) <= 0.1667 L.
    const double L1 = std::sqrt(1250.0 / 9.0 / 100.0 / 0.1667);
    // Phase 2: q-ult = 0.5 B' 20 Ngamma (Ngamma = 22.4025 for phi 30), sigma = 100 L / B',
    // B' = L - 2e; the ratio reaches Fs = 2.
    const double Ng = 2.0 * (std::exp(3.14159265359 * kTan30) * 3.0 + 1.0) * kTan30;
    const double L2 = Root(
        [&](double L) {
            const double B = L - 2.0 * 1250.0 / 9.0 / (100.0 * L);
            return B <= 0 ? -1.0 : 0.5 * B * 20.0 * Ng * B / (100.0 * L) - 2.0;
        },
        1.0, 20.0);
    EXPECT_NEAR(app.m_bearingSearchStatic[0], L1, 0.5 / 1024.0 + 1e-6);
    EXPECT_NEAR(app.m_bearingSearchStatic[1], L2, 0.5 / 1024.0 + 1e-6);
    EXPECT_EQ(app.m_bearingGoverningStatic, L2 > L1 ? "BEARCP" : "ECCENT");
    EXPECT_DOUBLE_EQ(app.m_reqLengthBearingStatic, std::max(app.m_bearingSearchStatic[0], app.m_bearingSearchStatic[1]));
    EXPECT_EQ(app.m_reqLengthBearingSeismic, 0.0);
    EXPECT_NEAR(app.m_bearingSearchStatic2[0], 250.0 / 3.0, 1e-4);
}

TEST_F(SearchTest, BearingSeismicAddsThrustAndInertia)
{
    Prepare(METHOD_AASHTO_98, true);
    engine.DesignLengthForBearingSeismic();
    // Mo = 25 x 5 (10/9 + 3 dK + 1.25) at the base; e = Mo / (100 L).
    const double Mo = 125.0 * (10.0 / 9.0 + 3.0 * kDK + 1.25);
    const double Le = std::sqrt(Mo / 100.0 / 0.33);
    const double Ng = 2.0 * (std::exp(3.14159265359 * kTan30) * 3.0 + 1.0) * kTan30;
    const double Lb = Root(
        [&](double L) {
            const double B = L - 2.0 * Mo / (100.0 * L);
            return B <= 0 ? -1.0 : 0.5 * B * 20.0 * Ng * B / (100.0 * L) - 1.5;
        },
        1.0, 20.0);
    EXPECT_NEAR(app.m_bearingSearchSeismic[0], Le, 0.5 / 1024.0 + 1e-5);
    EXPECT_NEAR(app.m_bearingSearchSeismic[1], Lb, 0.5 / 1024.0 + 1e-5);
    EXPECT_DOUBLE_EQ(app.m_reqLengthBearingSeismic, std::max(Le, Lb) == Le ? app.m_bearingSearchSeismic[0]
                                                                             : app.m_bearingSearchSeismic[1]);
    // Thrust and inertia of the last trial: P_IR = 62.5 at 2.5 m, PAE = 250 dK over H_i = 5 m.
    EXPECT_NEAR(app.m_seismicThrustDesign[3], 62.5, 1e-9);
    EXPECT_NEAR(app.m_seismicThrustDesign[2], 2.5, 1e-9);
    EXPECT_NEAR(app.m_seismicThrustDesign[1], 250.0 * kDK, 1e-3);
    EXPECT_NEAR(app.m_seismicThrustDesign[4], 5.0, 1e-9);
}

// With the wedge rule the searches take K_AE - K_A of the wedge search at
// H_i / 2; the level length follows from those two coefficients.
TEST_F(SearchTest, SlidingSeismicWithTheWedgeRule)
{
    Prepare(METHOD_AASHTO_98, true);
    app.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    engine.DesignLengthForSliding();
    engine.DesignLengthForSlidingSeismic();
    const double dK = std::fabs(ComputeSeismicThrust(app, 2.5, THRUST_SEISMIC) - ComputeSeismicThrust(app, 2.5, THRUST_STATIC));
    EXPECT_GT(dK, 0.0);
    const double root = 1.0011 * 1.125 * 5.0 * (2.5 + 10.0 / 3.0 + 5.0 * dK) / (20.0 * kTan30);
    EXPECT_NEAR(app.m_reqLengthSlidingSeismic[0], root, FinalStep(0) + 1e-6);
}

// No thrust at all: the first trial already passes and the base length
// would step back below zero; it is stored as 0.
TEST_F(SearchTest, BaseLengthNeverBelowZero)
{
    Prepare(METHOD_AASHTO_98, false);
    app.m_gammaRetained = 0.0;
    engine.PrepareWallModel();
    engine.DesignLengthForSliding();
    EXPECT_EQ(app.m_reqLengthSlidingStatic[0], 0.0);
}

// A foundation without friction or cohesion cannot resist sliding and a
// reinforced soil without weight cannot hold the resultant: every search
// stops at 50 H with the note, marks the level and aborts the run, once.
TEST_F(SearchTest, UnsatisfiableWallStopsAtFiftyHWithOneNote)
{
    struct Row {
        const char* name;
        int search;
        std::function<void(CStartEngine&)> run;
    } rows[] = {
        {"bearing", CStartEngine::kSearchBearingStatic, [](CStartEngine& e) { e.DesignLengthForBearing(0); }},
        {"bearing seismic", CStartEngine::kSearchBearingSeismic, [](CStartEngine& e) { e.DesignLengthForBearingSeismic(); }},
        {"sliding", CStartEngine::kSearchSlidingStatic, [](CStartEngine& e) { e.DesignLengthForSliding(); }},
        {"sliding seismic", CStartEngine::kSearchSlidingSeismic, [](CStartEngine& e) { e.DesignLengthForSlidingSeismic(); }},
        {"eccentricity", CStartEngine::kSearchEccStatic, [](CStartEngine& e) { e.DesignLengthForEccentricity(); }},
        {"eccentricity seismic", CStartEngine::kSearchEccSeismic,
         [](CStartEngine& e) { e.DesignLengthForEccentricitySeismic(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Prepare(METHOD_AASHTO_98, true);
        app.m_gammaReinforced = 0.0;
        app.m_phiFoundation = 0.0;
        app.m_phiReinforced = 0.0;
        app.m_cFoundation = 0.0;
        app.m_reqLengthBearingStatic = 7.0;
        engine.PrepareWallModel();
        engine.m_aborted = 0;
        S().ClearRecord();
        S().OnDialog("IDD_TERMINATE", [](fw::headless::Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), "   Computations terminated");
            d.Click(fw::IDOK);
        });
        r.run(engine);
        r.run(engine); // the run goes on after an abort; no second note
        EXPECT_EQ(engine.m_aborted, 1);
        EXPECT_EQ(engine.m_lengthUnsatisfiable[r.search][0], 1);
        EXPECT_EQ(S().DialogNames(), std::vector<std::string>{"IDD_TERMINATE"});
        EXPECT_EQ(app.m_reqLengthBearingStatic, 7.0); // an aborted search writes no result
    }
}

// ---- The frame of the level searches, on a criterion F = L / target.

struct FrameCase {
    engine::LevelLoopSetup setup;
    double elevations[100] = {};
};

// A wall H = 10 m high (bound 500 m) with layers at the elevations given.
FrameCase TenMetreWall(std::initializer_list<double> elevations)
{
    FrameCase f;
    f.setup.H = 10.0;
    f.setup.bound = 500.0;
    for (double z : elevations) f.elevations[f.setup.n++] = z;
    return f;
}

TEST(LevelLoop, OrdinaryLevelsEndWithinTheFinalStep)
{
    FrameCase f = TenMetreWall({2.0, 6.0});
    double stored[101] = {};
    const double target[3] = {3.0, 2.5, 0.7};
    auto trial = [&](int k, double, double L, bool) {
        return engine::TrialOutcome{L >= 1.0011 * target[k], L >= target[k], L >= target[k]};
    };
    const engine::LevelLoopResult r =
        engine::RunLevelLoop(f.setup, f.elevations, trial, [&](int k, double L) { stored[k] = L; });
    EXPECT_TRUE(r.complete);
    EXPECT_NEAR(stored[0], 1.0011 * 3.0, 1.0 / 1024.0);
    EXPECT_NEAR(stored[1], 1.0011 * 2.5, 0.08 / 1024.0);
    EXPECT_NEAR(stored[2], 1.0011 * 0.7, 0.04 / 1024.0);
}

// A criterion without a margin: the step rule ends one final step below its
// last trial, often short of the requirement. Every level ends on a
// length that meets it, within one final step of the target: the base
// (H = 10 m) steps from 1.0 m, its final step 1 / 1024 m; layer 1 (Hk = 8)
// from 0.08 m, final step 0.08 / 1024 m.
TEST(LevelLoop, EveryLevelEndsOnALengthThatMeetsItsRequirement)
{
    FrameCase f = TenMetreWall({2.0});
    const double finalStep[2] = {1.0 / 1024.0, 0.08 / 1024.0};
    for (double t0 = 3.0; t0 < 3.01; t0 += 0.0001) {
        const double target[2] = {t0, t0 - 0.5};
        double stored[101] = {};
        auto trial = [&](int k, double, double L, bool) {
            return engine::TrialOutcome{L >= target[k], L >= target[k], L >= target[k]};
        };
        engine::RunLevelLoop(f.setup, f.elevations, trial, [&](int k, double L) { stored[k] = L; });
        for (int k = 0; k < 2; ++k) {
            EXPECT_GE(stored[k], target[k]) << "target " << target[k];
            EXPECT_LT(stored[k], target[k] + finalStep[k]) << "target " << target[k];
        }
    }
}

// Superimposed walls: a lower-tier level (Hk > U) is searched again from the
// offset plus Hk/100, up to the first trial that meets the requirement.
TEST(LevelLoop, LowerTierLevelsAreSearchedTwice)
{
    FrameCase f = TenMetreWall({2.0, 7.0});
    f.setup.superimposed = true;
    f.setup.tierDepth = 5.0; // layer 1 (Hk = 8) is a lower-tier level, layer 2 (Hk = 3) is not
    f.setup.offset = 4.0;

    struct Case {
        double target;   // L that meets the requirement at layer 1
        double expected; // its stored length
        double tolerance;
    } cases[] = {
        // Past the offset: the second pass starts at 4.08 and steps by 0.008;
        // it meets at 5.008 and stores the length the step rule leaves, 5.016.
        {5.003, 5.016, 1e-6},
        // Within the offset: the second pass meets at once; the first pass's length stays.
        {2.0, 1.0011 * 2.0, 0.008 / 1024.0},
    };
    for (const Case& c : cases) {
        double stored[101] = {};
        std::vector<int> passes;
        auto trial = [&](int k, double, double L, bool repeated) {
            if (k == 1) passes.push_back(repeated ? 2 : 1);
            const double t = k == 1 ? c.target : 1.0;
            return engine::TrialOutcome{L >= 1.0011 * t, L >= t, L >= t};
        };
        engine::RunLevelLoop(f.setup, f.elevations, trial, [&](int k, double L) { stored[k] = L; });
        EXPECT_NEAR(stored[1], c.expected, c.tolerance) << c.target;
        EXPECT_EQ(passes.front(), 1);
        EXPECT_EQ(passes.back(), 2);
        EXPECT_NEAR(stored[2], 1.0011, 0.03 / 1024.0); // the upper tier once
    }
}

TEST(LevelLoop, ACriterionNeverMetStopsAtTheBound)
{
    FrameCase f;
    f.setup.H = 2.0;
    f.setup.n = 1;
    f.setup.bound = 100.0;
    f.elevations[0] = 1.0;
    int trials = 0;
    auto trial = [&](int k, double, double, bool) {
        ++trials;
        return engine::TrialOutcome{k == 0, k == 0};
    };
    const engine::LevelLoopResult r = engine::RunLevelLoop(f.setup, f.elevations, trial, [](int, double) {});
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.unsatisfiedLevel, 1);
    EXPECT_LT(trials, 12000); // 100 m in steps of 0.01 m, after the base's ten halvings
}

} // namespace
