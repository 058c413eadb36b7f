#pragma once
// The walls the DXF tests draw, with their results worked by hand in the
// tests that use them.

#include "state/CQzApp.h"
#include "state/Codes.h"

// Simple wall H = 5.4 m, E = 0.6 m (Hd = 6 m), vertical face, backslope 45°
// rising 2 m (run 2 m); ANALYSIS layout of two layers 4.2 m long at 0.75 m
// and 2.25 m, starting at the face.
inline void SimpleWallSi(CQzApp& app)
{
    app.m_unitSystem = UNITS_SI;
    app.m_mode = MODE_ANALYSIS;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = 5.4;
    app.m_embedment = 0.6;
    app.m_batter = 0.0;
    app.m_backslope = 45.0;
    app.m_backslopeRise = 2.0;
    app.m_runBatter = 0.0;
    app.m_runBackslopeAngle = 45.0;
    app.m_layoutLayerCount = 2;
    app.m_layoutElevation[0] = 0.75;
    app.m_layoutElevation[1] = 2.25;
    app.m_layerFaceX[0] = app.m_layerFaceX[1] = 0.0;
    app.m_layoutLength[0] = app.m_layoutLength[1] = 4.2;
    app.m_bearingBaseLengthStatic = 4.2;
    app.m_reqLengthBearingStatic = 4.0; // less than 2 Hd: drawn at scale 1
}

inline void Complex(CQzApp& app, int structure)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = structure;
}
