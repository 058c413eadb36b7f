#pragma once
// Prepares the design state and the engine for the external checks the way
// the run does before it calls them: mode and method, the reinforcement
// kind, the root term of Ka reset, the wall model, then the layer set-up
// (equally spaced layers, one length for every layer).

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"

#include <algorithm>

namespace kolv::test {

struct RunLayout {
    int mode = MODE_ANALYSIS;
    int method = METHOD_AASHTO_98;
    int layers = 5;
    double firstElevation = 0.5; // m above the base
    double spacing = 1.0;        // m
    double length = 4.0;         // m, every layer and the base
};

inline void PrepareRun(CStartEngine& engine, CQzApp& app, const RunLayout& run)
{
    app.m_mode = run.mode;
    app.m_designMethod = run.method;
    app.m_ncmaActive = run.method == METHOD_NCMA_1997 ? 1 : 0;
    if (app.m_reinforcementKind == REINF_NONE) app.m_reinforcementKind = REINF_GEOGRID;
    if (app.m_lengthOption < 0) app.m_lengthOption = LENGTH_UNIFORM;
    if (app.m_spacingOption < 0) app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_kaRootTerm = 1.0;
    for (int f = 0; f < 4; ++f) app.m_moWedgeFlag[f] = 0;
    engine.m_lengthAtHalfDistance = 0;
    engine.PrepareWallModel();

    const int n = std::clamp(run.layers, 0, 100);
    engine.m_runLayerCount = n;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < n;
        engine.m_runElevation[i] = used ? run.firstElevation + i * run.spacing : kUnusedElevation;
        app.m_layoutLength[i] = used ? run.length : 0.0;
        app.m_geoLayerLengthAnl[i] = used ? run.length : 0.0;
        app.m_metalLayerLengthAnl[i] = used ? run.length : 0.0;
        app.m_geoLayerTypeAnl[i] = used ? 1 : 0;
        app.m_metalLayerTypeAnl[i] = used ? 1 : 0;
        app.m_geoLayerType[i] = used ? 1 : -1;
        app.m_metalLayerType[i] = used ? 1 : -1;
    }
    app.m_geoLayerLengthAnl[0] = app.m_metalLayerLengthAnl[0] = run.length;
    app.m_layoutUniformLength = run.length;
    app.m_layoutRefLength = run.length;
}

// The checks of an ANALYSIS run in the order the run calls them.
inline void RunExternalChecks(CStartEngine& engine, const CQzApp& app)
{
    engine.CheckBearingCapacity(0);
    if (app.m_seismicNotApplicable == 0) engine.CheckBearingCapacitySeismic();
    engine.CheckDirectSliding();
    if (app.m_seismicNotApplicable == 0) engine.CheckDirectSlidingSeismic();
    engine.CheckEccentricity();
    if (app.m_seismicNotApplicable == 0) engine.CheckEccentricitySeismic();
}

} // namespace kolv::test
