// The global stability search of the reference wall (8 layers, default
// grids, static and seismic passes, the four default deep-seated points),
// and one circle of the slip-circle kernel.

#include "global/ReferenceWall.h"
#include "global/search/GlobalSearch.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_DefaultSearch(benchmark::State& state)
{
    auto app = std::make_unique<CQzApp>();
    SetReferenceWall(*app);
    long long circles = 0;
    for (auto _ : state) {
        GlobalSearch search(*app, {.threads = static_cast<int>(state.range(0))});
        search.RunAll(true);
        circles = search.CirclesEvaluated();
        benchmark::DoNotOptimize(search.Slot(0, 100).fs);
    }
    state.counters["circles"] = static_cast<double>(circles);
}
BENCHMARK(BM_DefaultSearch)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// One circle: the toe exit of the reference wall's static pass, a centre
// of the default grid that the kernel evaluates in full.
void BM_OneCircle(benchmark::State& state)
{
    auto app = std::make_unique<CQzApp>();
    SetReferenceWall(*app);
    GlobalSearch search(*app, {});
    SlipCircleInput in = search.Model().kernel;
    in.exitX = in.exitY = 0.0;
    auto work = std::make_unique<SlipCircleWork>();
    auto out = std::make_unique<SlipCircleResult>();
    SlipCircleKernel::Prepare(in, *work);
    for (auto _ : state) {
        SlipCircleKernel::EvaluateCentre(in, 1.0, -10.0, *work, *out);
        benchmark::DoNotOptimize(out->fs);
    }
    state.counters["status"] = out->status;
    state.counters["slices"] = work->sliceCount;
}
BENCHMARK(BM_OneCircle)->Unit(benchmark::kMicrosecond);

} // namespace
