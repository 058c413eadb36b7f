#pragma once
// The wall the drawing tests draw.

#include "state/CQzApp.h"
#include "state/Codes.h"

// Simple wall H = 4.5 m, E = 0.5 m (Hd = 5 m), vertical facing, backslope
// 20 degrees rising 2 m; three layers 4 m long; a terrain of flat strata.
inline void SimpleWall(CQzApp& app)
{
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_unitSystem = UNITS_SI;
    app.m_wallHeight = 4.5;
    app.m_embedment = 0.5;
    app.m_runBatter = 0.0;
    app.m_runBackslopeAngle = 20.0;
    app.m_backslopeRise = 2.0;
    app.m_deadSurcharge = 0.0;
    app.m_liveSurcharge = 0.0;
    app.m_hasStripLoad = app.m_hasIsolatedLoad = app.m_hasPointLoad = app.m_hasHorizontalLoad = 0;
    app.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        app.m_layoutElevation[i] = 0.5 + 1.5 * i;
        app.m_layerFaceX[i] = 0.0;
        app.m_layoutLength[i] = 4.0;
    }
    app.m_bearingBaseLengthStatic = 4.0;
    app.m_reqLengthBearingStatic = 3.0;
    for (int k = 0; k < 30; ++k) {
        app.m_globalProfileX[k] = -10.0 + k;
        for (int r = 0; r < 8; ++r) app.m_globalProfileY[r][k] = 7.0 - r; // rows 7 .. 0 m
    }
}

