// The global stability DXF of a tall wall written to memory: 100 layers
// with their circles, the toe and 100 deep-seated points, every circle
// ending on the backslope by bisection, the eight terrain lines.

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <benchmark/benchmark.h>

#include <string>

// Fills the drawing's input by hand, with no search run: total height 49.5 + 0.5 = 50, and layers
// from 0.25 up to 0.25 + 0.5 * 99 = 49.75.
static void Wall(CQzApp& app)
{
    app.m_unitSystem = UNITS_SI;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = 49.5;
    app.m_embedment = 0.5;
    app.m_runBatter = 2.0;
    app.m_runBackslopeAngle = 20.0;
    app.m_backslopeRise = 5.0;
    app.m_layoutLayerCount = 100;
    for (int i = 0; i < 100; ++i) {
        app.m_layoutElevation[i] = 0.25 + 0.5 * i;
        app.m_layerFaceX[i] = 0.0;
        app.m_layoutLength[i] = 35.0;
        app.m_globalXcStatic[i] = -5.0 - 0.05 * i, app.m_globalYcStatic[i] = 55.0 + 0.1 * i;
    }
    // Slot 100, just past the layers' slots 0 to 99, holds the circle centre of the toe.
    app.m_globalXcStatic[100] = -6.0, app.m_globalYcStatic[100] = 60.0;
    app.m_deepNp = 100;
    app.m_deepXpInitial = 1.0;
    app.m_deepXpFinal = 30.0;
    for (int j = 0; j < 100; ++j) {
        app.m_deepXcStatic[j] = -8.0 + 0.1 * j, app.m_deepYcStatic[j] = 60.0;
        app.m_deepStatusStatic[j] = app.m_deepStatusSeismic[j] = 0;
    }
    for (int k = 0; k < 30; ++k) {
        app.m_globalProfileX[k] = -60.0 + 5 * k;
        for (int r = 0; r < 8; ++r)
            app.m_globalProfileY[r][k] = (app.m_globalProfileX[k] < 0 ? 0.0 : 50.0) - (r == 2 ? 0.0 : r);
    }
}

static void BM_GlobalDxfToMemory(benchmark::State& state)
{
    // The wall goes into the shared application object, so values from earlier use are cleared
    // first.
    ResetAppForTesting();
    Wall(theApp());
    DxfDrawOptions opt;
    opt.criticalStatic = 1050;
    std::size_t arcs = 0;
    for (auto _ : state) {
        // A new writer each time keeps the text from growing across iterations.
        DxfWriter out;
        WriteGlobalDxf(out, theApp(), opt);
        out.FinishDxfFile();
        benchmark::DoNotOptimize(out.Text().size());
    }
    // The drawing is written once more outside the timed loop, so counting its arcs adds nothing
    // to the measured time.
    DxfWriter out;
    WriteGlobalDxf(out, theApp(), opt);
    for (std::size_t at = out.Text().find("\nARC\r"); at != std::string::npos; at = out.Text().find("\nARC\r", at + 1))
        ++arcs;
    state.counters["arcs"] = static_cast<double>(arcs);
}
BENCHMARK(BM_GlobalDxfToMemory)->Unit(benchmark::kMillisecond);
