// Times the DESIGN-mode length searches of external stability on a seismic
// wall with the trial-wedge rule: bearing, sliding and eccentricity, static
// and seismic, as the design driver runs them. The goal is under 50 ms for
// 20 layers (under 25 ms with the 2017-2020 wedge at every trial length) and
// under 1 s for 100 layers with wedges reaching 50 m.

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"

#include "../tests/engine/EngineRunSetup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct WallCase {
    int layers;
    int method;
    int khOption;
    double wedgeMaxD; // m
};

void DesignSearches(benchmark::State& state, WallCase w)
{
    auto app = std::make_unique<CQzApp>();
    CStartEngine engine(*app);
    app->m_wallHeight = 9.5;
    app->m_embedment = 0.5;
    app->m_backslope = 18.0;
    app->m_backslopeRise = 2.0;
    app->m_liveSurcharge = 12.0;
    app->m_hasStripLoad = 1;
    app->m_stripD[0] = 7.5;
    app->m_reinforcementKind = REINF_GEOGRID;
    app->m_seismicNotApplicable = 0;
    app->m_seismicA = 0.25;
    app->m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    app->m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    app->m_externalKhOption = w.khOption;
    app->m_moWedgeMaxD = w.wedgeMaxD;
    kolv::test::RunLayout run;
    run.mode = MODE_DESIGN;
    run.method = w.method;
    run.layers = w.layers;
    run.spacing = 10.0 / (w.layers + 1);
    run.firstElevation = run.spacing / 2.0;
    run.length = 7.0;
    kolv::test::PrepareRun(engine, *app, run);
    for (auto _ : state) {
        // Every run starts without the wedges of the previous one.
        engine.ResetWedgeCache();
        engine.m_aborted = 0;
        engine.DesignLengthForBearing(0);
        engine.DesignLengthForBearingSeismic();
        engine.DesignLengthForSliding();
        engine.DesignLengthForSlidingSeismic();
        engine.DesignLengthForEccentricity();
        engine.DesignLengthForEccentricitySeismic();
        benchmark::DoNotOptimize(app->m_reqLengthEccSeismic[0]);
    }
    if (engine.m_aborted != 0) state.SkipWithError("the wall could not be designed");
}

// Wedges at H_i / 2 of every level (the wedge rule of the ASD and 2007-2010 methods).
void BM_DesignSearch20LayersWedge(benchmark::State& s)
{
    DesignSearches(s, {20, METHOD_AASHTO_2002, EXT_KH_SAME_AS_INTERNAL, 50.0});
}
void BM_DesignSearch100LayersWedge50m(benchmark::State& s)
{
    DesignSearches(s, {100, METHOD_AASHTO_2002, EXT_KH_SAME_AS_INTERNAL, 50.0});
}
// Wedges at every trial length (the constrained wedge of AASHTO 2017-2020).
void BM_DesignSearch20LayersWedge2020(benchmark::State& s)
{
    DesignSearches(s, {20, METHOD_AASHTO_2017, EXT_KH_SAME_AS_INTERNAL_2020, 50.0});
}
void BM_DesignSearch100LayersWedge2020At50m(benchmark::State& s)
{
    DesignSearches(s, {100, METHOD_AASHTO_2017, EXT_KH_SAME_AS_INTERNAL_2020, 50.0});
}

} // namespace

BENCHMARK(BM_DesignSearch20LayersWedge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearch100LayersWedge50m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearch20LayersWedge2020)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearch100LayersWedge2020At50m)->Unit(benchmark::kMillisecond);
