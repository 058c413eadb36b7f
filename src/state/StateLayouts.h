#pragma once
// Design state: the connection points of the 2017-2020 connection data,
// the K/Ka profiles of internal stability (with their older integer
// encoding), the user's F* per layer, the Ka options, and the four layer
// layouts: geosynthetic and metal, each in a DESIGN and an ANALYSIS
// version.
//
// Layout arrays: 100 slots, index 0 = bottom layer, elevations in m above
// the base of the wall. Slots beyond the count hold the fill values of
// Codes.h. A DESIGN layout has no lengths: DESIGN mode computes them.

#include "state/Codes.h"

struct QzLayoutsState {
    QzLayoutsState();

    // Ten layers in the middles of ten equal slices of the design height
    // H + E (m), type #1, length 5.0 m in the ANALYSIS layouts, horizontal
    // spacing 0.75 m in the metal layouts; every other slot gets its fill
    // value and every count is 10. The default layout of all four.
    void SetDefaultLayouts(double designHeight);

    // Rows 0-4: points of types #1-#5; rows 5-9: the same types' second
    // values; five points (columns) each.
    double m_connSigma2020[10][5]; // 0, but 50 at column 1 of every row

    // Older integer encoding of the K/Ka profiles: K/Ka = 0.5 + 0.05 × value.
    int m_krKaStepsGeo[7] = {10, 10, 10, 10, 10, 10, 10};
    int m_krKaStepsGeoAnl[7] = {10, 10, 10, 10, 10, 10, 10};
    int m_krKaStepsMetalGrid[7] = {40, 36, 31, 27, 23, 18, 14};
    int m_krKaStepsMetalStrip[7] = {24, 22, 21, 19, 17, 16, 14};
    // K/Ka at Z = 0, 1, ..., 5 m and 6 m and deeper below the top.
    double m_krKaGeosynthetic[7] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    double m_krKaMetalGrid[7] = {2.5, 2.3, 2.05, 1.85, 1.65, 1.4, 1.2};
    double m_krKaMetalStrip[7] = {1.7, 1.6, 1.55, 1.45, 1.35, 1.3, 1.2};
    // Experimental pullout value per layer (index 0 = bottom): Ci for
    // geosynthetics, F* itself for metal.
    double m_layerUserFstar[100]; // 1.0 each
    int m_kaMethod = KA_DEMO82;
    double m_deltaFacing = 0.0; // degrees
    int m_metalGridPulloutMode = PULLOUT_RATIONAL;

    // Geosynthetic layouts.
    double m_geoLayerElevation[100];
    int m_geoLayerType[100];
    int m_geoLayoutSpare = 20; // kept, not saved
    int m_geoLayerCount = 10;
    // Added top layer, common to the four layout dialogs. Spacing held in
    // the dialog's entry unit (cm under SI, inch under Imperial) and the
    // length in the display length unit (m or ft): neither is in SI.
    double m_newLayerSpacing = 1.0;
    double m_newLayerLength = 1.0;
    double m_newLayerHorzSpacing = 1.0;
    int m_newLayerType = 1;
    double m_geoLayerElevationAnl[100];
    double m_geoLayerLengthAnl[100];
    int m_geoLayerTypeAnl[100];
    int m_geoLayoutSpareAnl = 20;
    int m_geoLayoutSpare2Anl = 20;
    int m_geoLayerCountAnl = 10;

    // Metal layouts.
    double m_metalLayerElevation[100];
    double m_metalLayerSh[100]; // m
    int m_metalLayerType[100];
    int m_metalLayoutSpare = 20;
    int m_metalLayerCount = 10;
    double m_metalLayerElevationAnl[100];
    double m_metalLayerLengthAnl[100];
    double m_metalLayerShAnl[100]; // m
    int m_metalLayerTypeAnl[100];
    int m_metalLayoutSpareAnl = 20;
    int m_metalLayoutSpare2Anl = 20;
    int m_metalLayerCountAnl = 10;
};
