// The 3D surface of a full 100 × 100 field of factors of safety painted on
// the recording device: one paint reads and joins 10,000 centres twice.

#include "global/drawings/FsFieldDrawing.h"

#include "framework/gfx/RecordingDC.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

static void BM_FsField3dPaint(benchmark::State& state)
{
    std::vector<float> values(10001, 0.0f);
    for (int k = 1; k <= 10000; ++k) {
        const int c = (k - 1) % 100, r = (k - 1) / 100;
        values[k] = static_cast<float>(1.2 + 0.0002 * ((c - 40) * (c - 40) + (r - 60) * (r - 60)));
    }
    values[5050] = 1.0e6f; // one centre without a circle
    FsFieldData field;
    field.values = values;
    field.nx = 100, field.ny = 100;
    field.x1 = -5, field.y1 = 2.5, field.x2 = 5, field.y2 = 12.5;
    FindFsExtremes(field);
    for (auto _ : state) {
        fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{517, 405}};
        DrawFsField3d(dc, field, Fs3dView{0.22, 30, 517, 405});
        benchmark::DoNotOptimize(dc.Items().size());
    }
}
BENCHMARK(BM_FsField3dPaint)->Unit(benchmark::kMillisecond);
