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

// The global result over the simple wall of SimpleWallSi with a flat
// backfill (every circle ends on the crest level y = 6 m): the terrain
// points x = -20, -18, ..., 38 m; the ground (rows 0 and 2) at 0 in front
// of the wall and up to x = 0, at 6 m behind it, never above the crest;
// rows 1, 3..6 at -r m, the water line (row 7) at -1 m.
//   layer 0: exit (0, 0.75), centre (-1, 8), R = √53.5625 = 7.318640,
//            end (-1 + √(53.5625 - 4), 6) = (6.040063, 6);
//   layer 1: exit (0, 2.25), centre (0, 9), R = 6.75,
//            end (√(45.5625 - 9), 6) = (6.046693, 6);
//   toe:     centre (-2, 10), R = √104 = 10.198039, end (-2 + √88, 6) = (7.380832, 6);
//   deep points x = 1, 2, 3 (Np 3), point 1 not analysed (status -10):
//     j = 0: centre (-2, 8), R = √73 = 8.544004, crosses the ground in front
//            of the wall at x = -2 - √(73 - 64) = -5; end (-2 + √69, 6) = (6.306624, 6);
//     j = 2: centre (-1, 9), R = √97 = 9.848858, front crossing -1 - √(97 - 81) = -5;
//            end (-1 + √88, 6) = (8.380832, 6).
// The seismic centres lie 0.5 m right of the static ones.
inline double GroundRow(int r, double x)
{
    if (r == 0 || r == 2) return x <= 0 ? 0.0 : 6.0;
    if (r == 7) return -1.0;
    return -r;
}

inline void GlobalResultSi(CQzApp& app)
{
    SimpleWallSi(app);
    app.m_runBackslopeAngle = 0.0;
    app.m_backslopeRise = 0.0;
    app.m_globalDeepSeatedOnly = 0;
    for (int k = 0; k < 30; ++k) {
        app.m_globalProfileX[k] = -20.0 + 2 * k;
        for (int r = 0; r < 8; ++r) app.m_globalProfileY[r][k] = GroundRow(r, app.m_globalProfileX[k]);
    }
    const double xc[3] = {-1, 0, -2}, yc[3] = {8, 9, 10};
    for (int i = 0; i < 3; ++i) {
        const int slot = i == 2 ? 100 : i;
        app.m_globalXcStatic[slot] = xc[i], app.m_globalYcStatic[slot] = yc[i];
        app.m_globalXcSeismic[slot] = xc[i] + 0.5, app.m_globalYcSeismic[slot] = yc[i];
    }
    app.m_deepNp = 3;
    app.m_deepXpInitial = 1.0;
    app.m_deepXpFinal = 3.0;
    const double dxc[3] = {-2, -1.5, -1}, dyc[3] = {8, 8, 9};
    for (int j = 0; j < 3; ++j) {
        app.m_deepXcStatic[j] = dxc[j], app.m_deepYcStatic[j] = dyc[j];
        app.m_deepXcSeismic[j] = dxc[j] + 0.5, app.m_deepYcSeismic[j] = dyc[j];
        app.m_deepStatusStatic[j] = app.m_deepStatusSeismic[j] = 0;
    }
    app.m_deepStatusStatic[1] = -10;
}
