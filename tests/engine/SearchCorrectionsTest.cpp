// Corrections of the DESIGN length searches: heights they cannot search,
// the bounded number of trials, bearing trials without a downward force,
// and the mends of the checks carried over to the searches.

#include "engine/EngineFixture.h"
#include "engine/LengthSearch.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kolv::test;

namespace {

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Every double of a plain block of doubles (the search detail records).
template <class Block>
bool AllFinite(const Block& block)
{
    static_assert(sizeof(Block) % sizeof(double) == 0);
    const double* d = reinterpret_cast<const double*>(&block);
    for (std::size_t i = 0; i < sizeof(Block) / sizeof(double); ++i)
        if (!std::isfinite(d[i])) return false;
    return true;
}

class SearchCorrectionsTest : public EngineTest {
protected:
    void Prepare(int method, bool seismic, int layers = 5, double A = 0.2)
    {
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = A;
        RunLayout run;
        run.mode = MODE_DESIGN;
        run.method = method;
        run.layers = layers;
        PrepareRun(engine, app, run);
    }
    void ExpectTerminateNote()
    {
        S().ClearRecord();
        S().OnDialog("IDD_TERMINATE", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
    }
};

struct SearchRow {
    const char* name;
    int search;
    std::function<void(CStartEngine&)> run;
};

const std::vector<SearchRow>& AllSearches()
{
    static const std::vector<SearchRow> rows = {
        {"bearing", CStartEngine::kSearchBearingStatic, [](CStartEngine& e) { e.DesignLengthForBearing(0); }},
        {"bearing seismic", CStartEngine::kSearchBearingSeismic,
         [](CStartEngine& e) { e.DesignLengthForBearingSeismic(); }},
        {"sliding", CStartEngine::kSearchSlidingStatic, [](CStartEngine& e) { e.DesignLengthForSliding(); }},
        {"sliding seismic", CStartEngine::kSearchSlidingSeismic,
         [](CStartEngine& e) { e.DesignLengthForSlidingSeismic(); }},
        {"eccentricity", CStartEngine::kSearchEccStatic, [](CStartEngine& e) { e.DesignLengthForEccentricity(); }},
        {"eccentricity seismic", CStartEngine::kSearchEccSeismic,
         [](CStartEngine& e) { e.DesignLengthForEccentricitySeismic(); }},
    };
    return rows;
}

// A design height that is not a number, infinite, so large that 50 H is,
// or zero has no length to search for: every search returns at once with
// its base marked unsatisfiable and the run aborted (one note), and stores
// nothing that is not a finite number.
TEST_F(SearchCorrectionsTest, HeightsWithoutALengthEndAtOnce)
{
    const double heights[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              1e308, 0.0, -5.0};
    for (double H : heights) {
        SCOPED_TRACE(H);
        UseLevelWall();
        Prepare(METHOD_AASHTO_98, true);
        app.m_runHeight = H;
        engine.m_aborted = 0;
        ExpectTerminateNote();
        for (const SearchRow& r : AllSearches()) {
            SCOPED_TRACE(r.name);
            r.run(engine);
            EXPECT_EQ(engine.m_lengthUnsatisfiable[r.search][0], 1);
        }
        EXPECT_EQ(engine.m_aborted, 1);
        EXPECT_EQ(S().DialogNames(), std::vector<std::string>{"IDD_TERMINATE"});
        for (int k = 0; k < 101; ++k) {
            EXPECT_TRUE(std::isfinite(app.m_reqLengthSlidingStatic[k]));
            EXPECT_TRUE(std::isfinite(app.m_reqLengthSlidingSeismic[k]));
            EXPECT_TRUE(std::isfinite(app.m_reqLengthEccStatic[k]));
            EXPECT_TRUE(std::isfinite(app.m_reqLengthEccSeismic[k]));
        }
        EXPECT_TRUE(std::isfinite(app.m_reqLengthBearingStatic));
        EXPECT_TRUE(std::isfinite(app.m_reqLengthBearingSeismic));
        EXPECT_TRUE(AllFinite(app.m_bearingSearchStatic));
        EXPECT_TRUE(AllFinite(app.m_bearingSearchSeismic));
        EXPECT_TRUE(AllFinite(app.m_seismicThrustDesign));
        EXPECT_TRUE(AllFinite(app.m_slidingSearchStatic));
        EXPECT_TRUE(AllFinite(app.m_slidingSearchSeismic));
        EXPECT_TRUE(AllFinite(app.m_eccSearchStatic));
        EXPECT_TRUE(AllFinite(app.m_eccSearchSeismic));
    }
}

// A level whose trial length cannot move (no height above it, so a step of
// 0) and whose criterion never holds still ends, after a bounded number of
// trials, as unsatisfiable.
TEST(LevelLoopBound, ALevelThatCannotMoveEndsAfterBoundedTrials)
{
    engine::LevelLoopSetup setup;
    setup.H = 10.0;
    setup.n = 1;
    setup.bound = 500.0;
    double elevations[100] = {10.0}; // the layer at the top: H_1 = 0
    long trials = 0;
    const engine::LevelLoopResult r = engine::RunLevelLoop(
        setup, elevations,
        [&](int k, double, double L, bool) {
            ++trials;
            // The base holds at 2 m; the level above never does.
            return engine::TrialOutcome{k == 0 && L >= 2.0, k == 0 && L >= 2.0};
        },
        [](int, double) {});
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.unsatisfiedLevel, 1);
    EXPECT_LE(trials, engine::kMaxTrialsPerPass + 1000);
}

// A block lighter than the water it stands in cannot bear on its base:
// level wall H = 5 m of fill at 8 kN/m³ with water 5 m high on both sides
// (delta = 0). The uplift 9.81 x 5 x L = 49.05 L exceeds the weight
// 8 x 5 x L = 40 L, so V = -9.05 L and the Meyerhof stress is negative at
// every trial length: no trial meets the required ratio, and the seismic
// bearing search ends at 50 H as unsatisfiable instead of taking its first
// trial.
TEST_F(SearchCorrectionsTest, BearingTrialWithoutDownwardStressFails)
{
    UseLevelWall();
    app.m_gammaReinforced = 8.0;
    app.m_waterExists = 1;
    app.m_waterHw1 = 5.0;
    app.m_waterHw2 = 5.0;
    Prepare(METHOD_AASHTO_98, true);
    app.m_reqLengthBearingSeismic = 7.0;
    engine.m_aborted = 0;
    ExpectTerminateNote();
    engine.DesignLengthForBearingSeismic();
    EXPECT_EQ(engine.m_lengthUnsatisfiable[CStartEngine::kSearchBearingSeismic][0], 1);
    EXPECT_EQ(engine.m_aborted, 1);
    EXPECT_EQ(app.m_reqLengthBearingSeismic, 7.0); // nothing written by an aborted search
}

// A simple wall battered at 30 degrees (b = 5 tan 30 = 2.89 m) under an
// 18-degree slope rising 2 m, whose structure kind still holds the
// superimposed walls of an earlier choice: the searches read the geometry
// kind, so the leftover changes no length (a trial block no longer than b
// carries only the wedge under the batter; the lengths found, about 2.06 m,
// lie within b).
TEST_F(SearchCorrectionsTest, LeftoverStructureKindChangesNoLength)
{
    struct Lengths {
        double bearing, ecc[6];
    };
    auto search = [&](int leftover) {
        UseLevelWall();
        app.m_batter = 30.0;
        app.m_backslope = 18.0;
        app.m_backslopeRise = 2.0;
        app.m_structureKind = leftover;
        Prepare(METHOD_AASHTO_98, false);
        engine.DesignLengthForBearing(0);
        engine.DesignLengthForEccentricity();
        Lengths r{app.m_reqLengthBearingStatic, {}};
        for (int k = 0; k < 6; ++k) r.ecc[k] = app.m_reqLengthEccStatic[k];
        return r;
    };
    const Lengths plain = search(STRUCTURE_BRIDGE_ABUTMENT);
    const Lengths leftover = search(STRUCTURE_SUPERIMPOSED);
    EXPECT_DOUBLE_EQ(leftover.bearing, plain.bearing);
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(leftover.ecc[k], plain.ecc[k]) << "level " << k;
}

// A bridge abutment whose footing stands 20 m behind the face: no trial block
// reaches it, so the dead surcharge behind the footing lies wholly beyond the
// block (and its reduced thrust h' + h - 2 (d - L) is below 0, hence 0). The
// eccentricity lengths are the same with and without that surcharge.
TEST_F(SearchCorrectionsTest, AbutmentSurchargeBeyondTheBlockDoesNotActOnIt)
{
    auto search = [&](double deadSurcharge, double* lengths) {
        UseLevelWall();
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
        app.m_abutD = 20.0;
        app.m_abutDeadSurcharge = deadSurcharge;
        Prepare(METHOD_AASHTO_2007, true);
        engine.DesignLengthForEccentricity();
        engine.DesignLengthForEccentricitySeismic();
        for (int k = 0; k < 6; ++k) {
            lengths[k] = app.m_reqLengthEccStatic[k];
            lengths[6 + k] = app.m_reqLengthEccSeismic[k];
        }
    };
    double without[12], with[12];
    search(0.0, without);
    search(20.0, with);
    for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(with[k], without[k]) << "entry " << k;
}

// Superimposed walls: upper tier H1 = 2 m with E1 = 0.5 m, lower tier
// H2 = 4 m, E = 0.5 m (H = 6.5 m), upper tier set back D = 3 m, level, no
// batter, surcharge 10 kPa, Ka = 1/3, gamma 20 kN/m³, q-ult given as 300 kPa,
// Fs 2. A base shorter than b + D = 3 m ends in front of the upper tier: it
// carries only the lower block, 4 m high (V = 80 L), and no surcharge. The
// back plane is the 4 m below the upper tier's base:
//   Mo = 0.5 x 20 x 4² / 3 x 4 / 3 + 10 x 4 / 3 x 4 / 2 = 71.11 + 26.67 = 97.78
//   e = Mo / V = 1.2222 / L, B' = L - 2.4444 / L, sigma = 80 L / B' <= 150
//   => 70 L² = 150 x 2.4444, L = 2.2887 m.
// The step rule ends one final step (6.5 / 10240) below its last trial,
// which falls short of Fs 2 here: the search ends on the last trial itself,
// at or above 2.2887 m, and V of that trial is 80 L.
TEST_F(SearchCorrectionsTest, BaseInFrontOfTheUpperTierCarriesNoSurcharge)
{
    UseLevelWall();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 2.0;
    app.m_superH2 = 4.0;
    app.m_embedmentE1 = 0.5;
    app.m_superOffset = 3.0;
    app.m_superBackslope1 = app.m_superBackslope2 = 0.0;
    app.m_superBackslopeRise1 = app.m_superBackslopeRise2 = 0.0;
    app.m_superBatter = 0.0;
    app.m_superLiveSurcharge = 10.0;
    app.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
    app.m_qultStatic = 300.0;
    app.m_fsBearing = 2.0;
    Prepare(METHOD_AASHTO_98, false);
    engine.DesignLengthForBearing(0);
    const double L2 = app.m_bearingSearchStatic[1];
    EXPECT_NEAR(L2, 2.2887, 0.0015);
    EXPECT_GE(L2, 2.28868);
    EXPECT_NEAR(app.m_bearingSearchStatic[9], 80.0 * L2, 0.001);
}

// AASHTO 2017-2020, level wall H = 5 m, vertical face, closed form with
// kh = (1.45 - 0.2) 0.2 = 0.25 (theta = 14.036), gEQ = 1.5, gEV = 1.35,
// e/L limit 0.4, no surcharge. Block weight 20 x 5 x L = 100 L,
// Kae = cos²(15.964) / (cos²(14.036) (1 + sqrt(sin 30 sin 15.964 / cos 14.036))²)
//     = 0.51835: P_AE = 0.5 x 20 x 5² x 0.51835 = 129.59 kN/m at 5 / 3;
// the inertia of a block 2.5 m wide, P_IR = 0.25 x 20 x 2.5 x 5 = 62.5 kN/m
// at 2.5 m; the static thrust P_A = 0.5 x 20 x 25 / 3 = 83.33 kN/m, which
// the check's third combination takes as the static check stored it,
// gEH P_A = 1.5 x 83.33 = 125 kN/m.
// Overturning terms, each taking gEQ once:
//   C1 (0.5 x 62.5 x 2.5 + 129.59 x 5/3) x 1.5 = 441.16
//   C2 (62.5 x 2.5 + 64.79 x 5/3) x 1.5       = 396.36
//   C3 (62.5 x 2.5 + 125 x 5/3) x 1.5         = 546.88 (governs)
// e = Mo / (1.35 x 100 L) <= 0.4 L  =>  L = sqrt(546.88 / 54) = 3.1824 m
// (with the inertia factored twice C3 would be 664.06 and L = 3.5068 m).
TEST_F(SearchCorrectionsTest, SeismicBearingCandidatesTakeTheEarthquakeFactorOnce)
{
    UseLevelWall();
    app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    app.m_lfEqExternal = 1.5;
    app.m_lfEvBearingSeismic = 1.35;
    app.m_seismicEoLBearingLrfd = 0.4;
    Prepare(METHOD_AASHTO_2017, true);
    engine.m_aborted = 0;
    engine.DesignLengthForBearingSeismic();
    EXPECT_EQ(engine.m_aborted, 0);
    EXPECT_NEAR(app.m_bearingSearchSeismic[0], 3.1824, 0.001);
}

// Back-to-back walls H = 5 m under a level slope risen S = 1 m (beta = 0: the
// slope never ends, run = 1e8, and its run counted from 0.001 degrees is 0),
// vertical face, Ka = 1/3, gamma 20 kN/m³, no surcharge, walls far apart.
// The back plane is H + S = 6 m high: thrust 0.5 x 20 x 6² / 3 = 120 kN/m at
// 2 m, Mo = 240. Where the block's end is split at the run (the eccentricity
// phase, the seismic search) the block lies on the endless slope and carries
// W1 = 20 x 5 x L = 100 L only; where it is split at the run from 0.001
// degrees (the static bearing phase) it lies beyond the crest and also
// carries the soil S over it, 20 x 1 x L = 20 L.
//   Eccentricity phase: e = L/2 - (50 L² - 240) / (100 L) = 2.4 / L <= 0.1667 L
//   => L = sqrt(2.4 / 0.1667) = 3.7944 m.
//   Bearing phase: V of the last trial = 120 L2.
//   Seismic bearing search: V of its last bearing trial = 100 Lb.
// (One final step below the last trial, 5 / 10240 m, falls short of the
// requirement in both, so each ends on its last trial.)
TEST_F(SearchCorrectionsTest, BearingSearchesSplitTheSlopeAsTheirPhasesSay)
{
    UseLevelWall();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 4.5;
    app.m_b2bBackslope = 0.0;
    app.m_b2bBackslopeRise = 1.0;
    app.m_b2bBatter = 0.0;
    app.m_b2bDistanceW = 100.0;
    app.m_eLLimitSoil = 0.1667;
    Prepare(METHOD_AASHTO_98, true);
    engine.m_aborted = 0;
    engine.DesignLengthForBearing(0);
    engine.DesignLengthForBearingSeismic();
    EXPECT_EQ(engine.m_aborted, 0);
    EXPECT_NEAR(app.m_bearingSearchStatic[0], 3.7944, 0.001);
    EXPECT_NEAR(app.m_bearingSearchStatic[9], 120.0 * app.m_bearingSearchStatic[1], 1e-6);
    EXPECT_NEAR(app.m_bearingSearchSeismic[9], 100.0 * app.m_bearingSearchSeismic[1], 1e-6);
}

// The searches of methods 5 and 6 count the surcharge once too. Level wall
// H = 5 m under AASHTO 2017-2020 with a live surcharge of 10 kPa (seismic
// 5 kPa: thrust 8.333 kN/m at 2.5 m, 20.83 kN m/m, and 5 L on the block;
// static 17.5 kPa factored: thrust 17.5 x 5 / 3 = 29.17 kN/m), kh = 0.25,
// P_AE = 129.59 kN/m at 5/3 m, P_IR = 62.5 kN/m at 2.5 m, gEQ 1. The static
// thrust of the third combination is the static check's:
// gEH P_s = 1.5 x 0.5 x 20 x 5² / 3 = 125 kN/m at 5/3 m.
//  - Seismic bearing, eccentricity phase (gEV 1.35, limit 0.4): the static
//    candidate governs with Mo = 20.83 + 62.5 x 2.5 + 125 x 5/3 = 385.42
//    (against 314.94 and 285.07); V = 135 L + 5 L, Mr = 67.5 L² + 2.5 L²,
//    e = Mo / (140 L) <= 0.4 L => L = sqrt(385.42 / 56) = 2.6234 m.
//  - Seismic eccentricity at the base (gEV 1, stepping at 0.999 x 0.4):
//    the same Mo = 385.42 over V = 100 L: L = sqrt(385.42 / 39.96) = 3.1057 m.
//  - Seismic sliding at the base, R = 100 L tan 30: B = 8.333 + 129.59 =
//    137.92 gives F1 = R / (31.25 + 137.92); A = 125 + 29.17 = 154.17 gives
//    F3 = R / (154.17 + 62.5), which governs: F3 >= 1.0011
//    => L = 1.0011 x 216.67 / 57.735 = 3.7569 m.
TEST_F(SearchCorrectionsTest, Methods56SearchesCountTheSurchargeOnce)
{
    UseLevelWall();
    app.m_liveSurcharge = 10.0;
    app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    app.m_seismicEoLBearingLrfd = 0.4;
    app.m_seismicEoLSlidingLrfd = 0.4;
    Prepare(METHOD_AASHTO_2017, true);
    engine.m_aborted = 0;
    engine.DesignLengthForBearing(0);
    engine.DesignLengthForBearingSeismic();
    engine.DesignLengthForSliding();
    engine.DesignLengthForSlidingSeismic();
    engine.DesignLengthForEccentricity();
    engine.DesignLengthForEccentricitySeismic();
    EXPECT_EQ(engine.m_aborted, 0);
    EXPECT_NEAR(app.m_bearingSearchSeismic[0], 2.6234, 0.001);
    EXPECT_NEAR(app.m_reqLengthEccSeismic[0], 3.1057, 0.001);
    EXPECT_NEAR(app.m_reqLengthSlidingSeismic[0], 3.7569, 0.001);
}

// A horizontal load acts only on the block above a level that lies deeper
// than the load. Level wall H = 5 m (layers at 0.5 ... 4.5 m, ASD), 10 kN/m
// at zh = 1 m, 0.1 m behind the face (over the block at every length the
// search reaches). At layer 5 (Hk = 0.5) it lies 0.5 m below the level:
//  - static: Mo = 0.5 * 20 * 0.5² / 3 * 0.5 / 3 = 0.1388889 whatever L;
//    V = 10 L, Mr = 5 L², e/L = Mo / (10 L²) <= 0.999 * 0.1667
//    => L = sqrt(0.1388889 / 1.665333) = 0.288791 m;
//  - seismic (kh 0.25, Kae - Ka0 = 0.185015): Mo = 0.1388889 + P_IR 0.625
//    at 0.25 + half of PAE 0.4625375 at 0.3 = 0.3645195; e/L <= 0.999 * 0.33
//    => L = sqrt(0.3645195 / 3.2967) = 0.332522 m.
// At layer 4 (Hk = 1.5) it acts, 10 at 0.5 m: static Mo = 7.5 * 0.5 + 5 = 8.75,
// V = 30 L, Mr = 15 L² => L = sqrt(8.75 / (30 * 0.999 * 0.1667)) = 1.323405 m.
TEST_F(SearchCorrectionsTest, EccentricitySearchesLeaveOutAHorizontalLoadBelowTheLevel)
{
    UseLevelWall();
    app.m_hasHorizontalLoad = 1;
    app.m_horizPh[0] = 10.0;
    app.m_horizZh[0] = 1.0;
    app.m_horizLb[0] = 0.1;
    app.m_horizPh[1] = 0.0;
    Prepare(METHOD_AASHTO_98, true);
    engine.m_aborted = 0;
    engine.DesignLengthForEccentricity();
    engine.DesignLengthForEccentricitySeismic();
    EXPECT_EQ(engine.m_aborted, 0);
    EXPECT_NEAR(app.m_eccSearchStatic.m_eccStaticOverturningMoment[5], 0.1388889, 1e-6);
    EXPECT_NEAR(app.m_reqLengthEccStatic[5], 0.288791, 0.0005);
    EXPECT_NEAR(app.m_eccSearchSeismic.m_eccSeismicOverturningMoment[5], 0.3645195, 1e-6);
    EXPECT_NEAR(app.m_reqLengthEccSeismic[5], 0.332522, 0.0005);
    EXPECT_NEAR(app.m_eccSearchStatic.m_eccStaticOverturningMoment[4], 8.75, 1e-6);
    EXPECT_NEAR(app.m_reqLengthEccStatic[4], 1.323405, 0.0005);
}

// The searches of method 5 apply the earthquake factor once to the inertia,
// as to the seismic thrust. Level wall H = 5 m under AASHTO 2017 with
// A = 0.5 (kh = 0.5, Kae = 0.889958: the whole thrust PAE = 250 Kae
// = 222.4894 at 5/3 m), EH static 1, EQ = 0.5; P_IR = 125 at 2.5 m
// (moment 312.5), the static soil thrust 83.3333 at 5/3 m.
//  - Eccentricity at the base (gEV 1, stepping at 0.999 x 0.4): the first
//    combination governs (the moments differ, the resisting ones do not):
//    Mo = 0.5 (222.4894 * 5/3 + 312.5 / 2) = 263.5328 whatever L; V = 100 L,
//    Mr = 50 L² => L = sqrt(263.5328 / 39.96) = 2.568057 m.
//  - Seismic bearing, eccentricity phase (gEV 1.35, limit 0.4): the same
//    Mo over V = 135 L, Mr = 67.5 L²: e = Mo / (135 L) <= 0.4 L
//    => L = sqrt(263.5328 / 54) = 2.209126 m.
//  - Seismic sliding at the base: B = 0.5 * 222.4894 = 111.2447, the
//    inertia 0.5 * 125 = 62.5: F1 = R / (31.25 + 111.2447), F2 = R / (55.62
//    + 62.5), F3 = R / (83.3333 + 62.5) governs with R = 100 L tan 30:
//    F3 >= 1.0011 => L = 1.0011 * 145.8333 / 57.73503 = 2.528686 m.
TEST_F(SearchCorrectionsTest, Method5SearchesFactorTheInertiaOnce)
{
    UseLevelWall();
    app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    app.m_seismicEoLBearingLrfd = 0.4;
    app.m_seismicEoLSlidingLrfd = 0.4;
    app.m_lfEhStatic = 1.0;
    app.m_lfEqExternal = 0.5;
    Prepare(METHOD_AASHTO_2017, true, 5, 0.5);
    engine.m_aborted = 0;
    engine.DesignLengthForBearing(0);
    engine.DesignLengthForBearingSeismic();
    engine.DesignLengthForSliding();
    engine.DesignLengthForSlidingSeismic();
    engine.DesignLengthForEccentricity();
    engine.DesignLengthForEccentricitySeismic();
    EXPECT_EQ(engine.m_aborted, 0);
    EXPECT_NEAR(app.m_eccSearchSeismic.m_eccSeismicOverturningMoment[0], 263.5328, 0.0001);
    EXPECT_NEAR(app.m_reqLengthEccSeismic[0], 2.568057, 0.001);
    EXPECT_NEAR(app.m_bearingSearchSeismic[0], 2.209126, 0.001);
    EXPECT_NEAR(app.m_reqLengthSlidingSeismic[0], 2.528686, 0.001);
}

} // namespace
