#pragma once
// The reference wall of the global stability tests and benchmark: the
// default simple wall (H = 4.5 m, E = 0.5 m, backslope 20 degrees rising
// 2 m) on the default terrain of sand (phi 30 degrees), eight geogrid layers 4 m long from 0.3 m to
// 4.5 m, an ANALYSIS run with segmental panels, seismic (A = 0.1), the
// default grids (11 x 11 centres) and four deep-seated points.

#include "state/CQzApp.h"
#include "state/Codes.h"

inline void SetReferenceWall(CQzApp& app)
{
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_mode = MODE_ANALYSIS;
    app.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.1;
    app.m_rorDefaultExtent = 4.0;
    app.m_stratum1Phi = 30.0; // foundation: sand
    app.m_stratum1Cohesion = 0.0;
    app.m_layoutLayerCount = 8;
    for (int i = 0; i < 8; ++i) {
        app.m_layoutElevation[i] = 0.3 + 0.6 * i; // m
        app.m_layerFaceX[i] = 0.0;
        app.m_layoutLength[i] = 4.0;
        app.m_layerLtds[i] = 40.0;              // kN/m
        app.m_globalPulloutStatic[i] = 1.0;     // m
        app.m_globalPulloutSeismic[i] = 1.3;    // m
        app.m_connTcBreakStatic[i] = 30.0;
        app.m_connTcBreakSeismic[i] = 28.0;
        app.m_connTavailStatic[i] = 35.0;
    }
}
