// Times the combined global results screen of a run of 100 layers and 100
// deep-seated points, every exit searched on a grid of 100 × 100 centres:
// opened (static view, every edge test over its 10,000 centres), switched to
// the seismic view and closed. Goal: under 20 ms.

#include "global/results/CGlobalResults.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <benchmark/benchmark.h>

namespace {

void HundredByHundred(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 100;
    a.m_globalGridNx = a.m_globalGridNy = 100;
    a.m_deepGridNx = a.m_deepGridNy = 100;
    a.m_deepNp = 100;
    for (int e = 0; e <= 100; ++e) {
        if (e < 100) a.m_layoutElevation[e] = 0.1 + 0.2 * e;
        a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = 0;
        a.m_globalFsStatic[e] = 1.5 + 0.001 * e;
        a.m_globalFsSeismic[e] = 1.2 + 0.001 * e;
        auto s = a.m_globalFsFieldStatic[std::size_t(e)];
        auto q = a.m_globalFsFieldSeismic[std::size_t(e)];
        for (int k = 1; k <= 10000; ++k) s[std::size_t(k)] = q[std::size_t(k)] = 2.0f + 0.0001f * float(k % 97);
    }
    for (int p = 0; p < 100; ++p) {
        a.m_deepStatusStatic[p] = a.m_deepStatusSeismic[p] = 0;
        a.m_deepFsStatic[p] = 1.4 + 0.001 * p;
        a.m_deepFsSeismic[p] = 1.1 + 0.001 * p;
        auto s = a.m_deepFsFieldStatic[std::size_t(p)];
        auto q = a.m_deepFsFieldSeismic[std::size_t(p)];
        for (int k = 1; k <= 10000; ++k) s[std::size_t(k)] = q[std::size_t(k)] = 2.0f + 0.0001f * float(k % 89);
    }
}

void CombinedScreenBothViews(benchmark::State& state)
{
    fw::headless::Session session(fw::headless::Mode::Batch);
    HundredByHundred(theApp());
    for (auto _ : state) {
        CGlobalResults screen;
        session.OnDialog("IDD_GLOBAL_RESULTS", [](fw::headless::Driver& d) {
            d.Click(CGlobalResults::kSeismic);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        benchmark::DoNotOptimize(screen.m_governingExitSeismic);
    }
}

} // namespace

BENCHMARK(CombinedScreenBothViews)->Unit(benchmark::kMillisecond);
