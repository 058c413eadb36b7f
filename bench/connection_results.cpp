// Times every connection result set of a 100-layer seismic wall: the
// geosynthetic DESIGN (both openers) and ANALYSIS sets, the 2017-2020
// ANALYSIS (screen and extended table) and DESIGN sets, and the metal
// DESIGN (screen and table) and ANALYSIS (screen and table) sets.

#include "connection/Connection2020Results.h"
#include "connection/ConnectionResults.h"
#include "connection/MetalConnectionResults.h"
#include "state/CQzApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Writes made-up forces straight into the state instead of running the engine, so the benchmark
// below times the connection sets alone. Forces are fixed multiples of one load per layer, and the
// design and analysis arrays get equal values.
void FillWall(CQzApp& app)
{
    app.m_seismicNotApplicable = 0;
    app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_layoutLayerCount = 100;
    for (int i = 0; i < 100; ++i) {
        // Elevations rise from 0.1 at i = 0 to 0.1 + 0.195 * 99 = 19.405 at the last layer.
        const double z = 0.1 + 0.195 * i;
        app.m_layoutElevation[i] = z;
        // Types cycle through 1 to 5, so neighbouring layers never share one: i = 7 gives 1 + 7 %
        // 5 = 3.
        app.m_geoLayerType[i] = app.m_geoLayerTypeAnl[i] = 1 + i % 5;
        app.m_metalLayerType[i] = app.m_metalLayerTypeAnl[i] = 1 + i % 5;
        // The load falls with height, from 45 at i = 0 to 5.4 at i = 99; the factor 0.9 on the
        // connection force agrees with the ratio stored below.
        const double load = 5.0 + 0.4 * (100 - i);
        app.m_connForceDesign[i] = app.m_connForceAnalysis[i] = 0.9 * load;
        app.m_tmaxDesign[i] = app.m_tmaxAnalysis[i] = load;
        app.m_connRatioDesign[i] = app.m_connRatioAnalysis[i] = 0.9;
        app.m_seisIntValueA[i] = app.m_tmaxDesignSeis[i] = load;
        app.m_tmdAnalysis[i] = app.m_tmdDesign[i] = 0.2 * load;
        app.m_connForceDesignSeis[i] = app.m_connForceAnalysisSeis[i] = 1.1 * load;
        app.m_tTotalSeismicB[i] = 1.2 * load;
        app.m_tmaxUnfactoredPass[i] = app.m_intTmaxNominal[i] = 0.8 * load;
    }
}

// The wall and the three result sets are allocated once, outside the timing; every iteration
// writes into the same sets again.
void AllConnectionResultSets(benchmark::State& state)
{
    auto app = std::make_unique<CQzApp>();
    FillWall(*app);
    auto geo = std::make_unique<conn::ConnectionResultSet>();
    auto g20 = std::make_unique<conn::Connection2020ResultSet>();
    auto met = std::make_unique<conn::MetalConnectionResultSet>();
    for (auto _ : state) {
        // Method and reinforcement are set inside the loop because the previous iteration leaves
        // the 2017 method and metal strips behind.
        app->m_designMethod = METHOD_AASHTO_2002;
        app->m_reinforcementKind = REINF_GEOGRID;
        conn::ComputeConnectionDesign(*app, 1, *geo);
        conn::ComputeConnectionDesign(*app, 2, *geo);
        conn::ComputeConnectionAnalysis(*app, *geo);
        benchmark::DoNotOptimize(geo->layers[99].strE);
        app->m_designMethod = METHOD_AASHTO_2017;
        conn::ComputeConnectionAnalysis2020(*app, false, *g20);
        conn::ComputeConnectionAnalysis2020(*app, true, *g20);
        conn::ComputeConnectionDesign2020(*app, *g20);
        benchmark::DoNotOptimize(g20->layers[99].cdrE);
        // Only the reinforcement changes here, so the metal sets run under the 2017 method set
        // above.
        app->m_reinforcementKind = REINF_METAL_STRIP;
        conn::ComputeMetalConnectionDesign(*app, 1, false, *met);
        conn::ComputeMetalConnectionDesign(*app, 2, true, *met);
        conn::ComputeMetalConnectionAnalysis(*app, false, *met);
        conn::ComputeMetalConnectionAnalysis(*app, true, *met);
        benchmark::DoNotOptimize(met->layers[99].strE);
    }
}
BENCHMARK(AllConnectionResultSets)->Unit(benchmark::kMicrosecond);

} // namespace
