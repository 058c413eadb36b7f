// Times the internal pass of a 100-layer seismic wall: both static passes,
// the pullout lengths and checks, the seismic passes with their pullout,
// and the connection loads, in the order of an ANALYSIS run.

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"

#include "../tests/engine/EngineRunSetup.h"
#include "../tests/engine/InternalRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void InternalPass100Layers(benchmark::State& state)
{
    auto app = std::make_unique<CQzApp>();
    CStartEngine engine(*app);
    app->m_wallHeight = 19.5;
    app->m_embedment = 0.5;
    app->m_backslope = 18.0;
    app->m_backslopeRise = 2.0;
    app->m_liveSurcharge = 12.0;
    app->m_hasStripLoad = 1;
    app->m_stripD[0] = 3.0;
    app->m_reinforcementKind = REINF_GEOGRID;
    app->m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    app->m_seismicNotApplicable = 0;
    app->m_seismicA = 0.25;
    kolv::test::RunLayout run;
    run.method = METHOD_AASHTO_2002;
    run.layers = 100;
    run.firstElevation = 0.1;
    run.spacing = 0.195;
    run.length = 14.0;
    kolv::test::PrepareRun(engine, *app, run);
    for (auto _ : state) {
        kolv::test::RunInternalAnalysis(engine, *app);
        benchmark::DoNotOptimize(app->m_connForceAnalysisSeis[99]);
    }
}
BENCHMARK(InternalPass100Layers)->Unit(benchmark::kMillisecond);

} // namespace
