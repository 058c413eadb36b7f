// Times the internal stability screen of a 100-layer seismic DESIGN wall as
// the engineer opens it: the grid filled in the static view, switched to the
// seismic view (every row rewritten) and the prescribed-versus-actual chart
// painted headless into a recording device. Goal: under 10 ms.

#include "results/internal/CInternalStability.h"
#include "results/internal/CInternalStabilityA.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <benchmark/benchmark.h>

namespace {

void HundredLayerWall(CQzApp& a)
{
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_seismicNotApplicable = 0;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_layoutLayerCount = 100;
    for (int i = 0; i < 100; ++i) {
        a.m_layoutElevation[i] = 0.1 + 0.2 * i;
        a.m_tributaryZ[i] = 0.2 * i;
        a.m_geoLayerType[i] = a.m_geoLayerTypeAnl[i] = 1 + i % 5;
        a.m_layerLtds[i] = 40.0;
        a.m_tmaxDesign[i] = a.m_tmaxAnalysis[i] = 10.0 + 0.1 * i;
        a.m_intRatioStatic[i] = 1.2 + 0.03 * i;
        a.m_tmaxDesignSeis[i] = a.m_seisIntValueB[i] = 12.0;
        a.m_tmdDesign[i] = a.m_tmdAnalysis[i] = 3.0;
        a.m_strengthCdrSeismicDesign[i] = a.m_strengthCdrSeismicAnalysis[i] = 0.9 + 0.03 * i;
    }
    a.m_tributaryZ[100] = 20.0;
}

template <class Screen>
void OpenSeismicScreen(benchmark::State& state, const char* resourceName, int openedFrom)
{
    fw::headless::Session session(fw::headless::Mode::Batch);
    HundredLayerWall(theApp());
    for (auto _ : state) {
        Screen screen;
        screen.m_openedFrom = openedFrom;
        session.OnDialog(resourceName, [](fw::headless::Driver& d) {
            d.Click(1529);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{900, 600}};
        screen.m_clientWidth = 900;
        screen.m_clientHeight = 600;
        screen.DrawChart(dc);
        benchmark::DoNotOptimize(dc.Items().size());
    }
}

void DesignScreen(benchmark::State& state) { OpenSeismicScreen<CInternalStability>(state, "IDD_INTERNAL_STABILITY", 2); }
void AnalysisScreen(benchmark::State& state) { OpenSeismicScreen<CInternalStabilityA>(state, "IDD_INTERNAL_STABILITY_A", 0); }

} // namespace

BENCHMARK(DesignScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalysisScreen)->Unit(benchmark::kMillisecond);
