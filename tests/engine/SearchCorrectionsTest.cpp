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
    void Prepare(int method, bool seismic, int layers = 5)
    {
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = 0.2;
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

} // namespace
