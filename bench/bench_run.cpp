// Times the engine part of whole runs as the program manager drives them:
// the wall model, the layer set-up and the driver of the mode, on a seismic
// wall of 20 layers (H 9.5 m + E 0.5 m, backslope 18 degrees, live surcharge
// and a strip load, A = 0.25). Goals: an ANALYSIS run under 2 ms; a DESIGN
// run under 10 ms with the wedge rule of the ASD methods and under 50 ms with
// the constrained wedge of AASHTO 2017-2020.

#include "manager/run/CStartRun.h"
#include "state/CQzApp.h"

#include "framework/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct RunCase {
    int mode;
    int method;
    int khOption;
};

void WholeRun(benchmark::State& state, RunCase c)
{
    // Messages a run might show take their default answers.
    fw::headless::Session session(fw::headless::Mode::Batch);
    auto app = std::make_unique<CQzApp>();
    CStartRun run(*app);
    app->m_mode = c.mode;
    app->m_designMethod = run.m_methodChoice = c.method;
    app->m_reinforcementKind = run.m_reinforcementChoice = REINF_GEOGRID;
    app->m_wallHeight = 9.5;
    app->m_embedment = 0.5;
    app->m_backslope = 18.0;
    app->m_backslopeRise = 2.0;
    app->m_liveSurcharge = 12.0;
    app->m_hasStripLoad = 1;
    app->m_stripD[0] = 7.5;
    app->m_seismicNotApplicable = 0;
    app->m_seismicA = 0.25;
    app->m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    app->m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    app->m_externalKhOption = c.khOption;
    app->m_moWedgeMaxD = 50.0;
    app->m_facingType = app->m_facingTypeAnl = FACING_WRAP_AROUND;
    app->m_lengthOption = LENGTH_UNIFORM;
    // DESIGN: 20 layers, Sv 0.5 m from 0.25 m: trunc((10 - 0.05 - 0.25) / 0.5) + 1 = 20.
    app->m_spacingOption = SPACING_EQUAL_SINGLE;
    app->m_uniformSpacingBy = UNIFORM_BY_SPACING;
    app->m_uniformSpacing = 0.5;
    app->m_uniformBottomHeight = 0.25;
    // ANALYSIS: the same 20 layers, 7 m long.
    app->m_geoLayerCountAnl = 20;
    for (int i = 0; i < 20; ++i) {
        app->m_geoLayerElevationAnl[i] = 0.25 + 0.5 * i;
        app->m_geoLayerLengthAnl[i] = 7.0;
        app->m_geoLayerTypeAnl[i] = 1;
    }
    for (auto _ : state) {
        app->m_kaRootTerm = 1.0;
        run.PrepareWallModel();
        run.SetUpRunLayout();
        run.m_aborted = 0;
        if (c.mode == MODE_DESIGN) run.RunDesign();
        else run.RunAnalysis(0);
        benchmark::DoNotOptimize(app->m_layoutLength[0]);
    }
    if (run.m_runLayerCount != 20) state.SkipWithError("the layout is not the 20-layer wall");
    if (run.m_aborted != 0) state.SkipWithError("the wall could not be designed");
}

void BM_AnalysisRun20LayersSeismic(benchmark::State& s)
{
    WholeRun(s, {MODE_ANALYSIS, METHOD_AASHTO_2002, EXT_KH_SAME_AS_INTERNAL});
}
void BM_AnalysisRun20LayersSeismic2020(benchmark::State& s)
{
    WholeRun(s, {MODE_ANALYSIS, METHOD_AASHTO_2017, EXT_KH_SAME_AS_INTERNAL_2020});
}
// Wedges at H_i / 2 of every level (the wedge rule of the ASD methods).
void BM_DesignRun20LayersSeismicWedge(benchmark::State& s)
{
    WholeRun(s, {MODE_DESIGN, METHOD_AASHTO_2002, EXT_KH_SAME_AS_INTERNAL});
}
// Wedges at every trial length (the constrained wedge of AASHTO 2017-2020).
void BM_DesignRun20LayersSeismicWedge2020(benchmark::State& s)
{
    WholeRun(s, {MODE_DESIGN, METHOD_AASHTO_2017, EXT_KH_SAME_AS_INTERNAL_2020});
}

} // namespace

BENCHMARK(BM_AnalysisRun20LayersSeismic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisRun20LayersSeismic2020)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignRun20LayersSeismicWedge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignRun20LayersSeismicWedge2020)->Unit(benchmark::kMillisecond);
