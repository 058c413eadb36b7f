// Times the external checks of one ANALYSIS run on a 20-layer seismic
// wall: bearing, sliding and eccentricity, static and seismic, once with
// the closed-form seismic thrust and once with the trial-wedge search.

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"

#include "../tests/engine/EngineRunSetup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void SetUpWall(CQzApp& app, int kaeMethod)
{
    app.m_wallHeight = 9.5;
    app.m_embedment = 0.5;
    app.m_backslope = 18.0;
    app.m_backslopeRise = 2.0;
    app.m_liveSurcharge = 12.0;
    app.m_hasStripLoad = 1;
    app.m_stripD[0] = 7.5;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.25;
    app.m_kaeMethod = kaeMethod;
}

void ExternalChecks(benchmark::State& state, int kaeMethod)
{
    auto app = std::make_unique<CQzApp>();
    CStartEngine engine(*app);
    SetUpWall(*app, kaeMethod);
    kolv::test::RunLayout run;
    run.method = METHOD_AASHTO_2002;
    run.layers = 20;
    run.firstElevation = 0.25;
    run.spacing = 0.5;
    run.length = 7.0;
    kolv::test::PrepareRun(engine, *app, run);
    for (auto _ : state) {
        kolv::test::RunExternalChecks(engine, *app);
        benchmark::DoNotOptimize(app->m_eccEoverLSeismic[0]);
    }
}

void BM_ExternalChecks20LayersClosedForm(benchmark::State& state) { ExternalChecks(state, KAE_MONONOBE_OKABE); }
void BM_ExternalChecks20LayersWedgeSearch(benchmark::State& state) { ExternalChecks(state, KAE_MO_CONSTRAINED_WEDGE); }

} // namespace

BENCHMARK(BM_ExternalChecks20LayersClosedForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExternalChecks20LayersWedgeSearch)->Unit(benchmark::kMicrosecond);
