#pragma once
// Design state: the special structures (bridge abutment, superimposed,
// trapezoidal and back-to-back walls). Each has its own height, batter,
// backslope and surcharges; the loads themselves are the simple wall's
// (StateWall.h), switched on per structure. One set serves both modes.
//
// The live share of a structure is an int percentage: live × 100 /
// (dead + live), truncated, and 100 when the dead surcharge is not above
// 0.001 kPa.

#include "state/Codes.h"

struct QzStructuresState {
    // Bridge abutment.
    double m_abutH = 4.5;             // m
    double m_abutBatter = 0.0;        // degrees
    double m_abutBackslope = 0.0;     // degrees
    double m_abutBackslopeRise = 0.0; // m
    double m_abutDeadSurcharge = 0.0; // kPa
    double m_abutLiveSurcharge = 0.0; // kPa
    int m_abutLivePercent = 100;
    int m_abutHasVerticalLoad = 1;
    int m_abutHasIsolatedLoad = 0; // no switch in the abutment dialog
    int m_abutHasPointLoad = 0;    // no switch in the abutment dialog
    int m_abutHasHorizontalLoad = 0;
    int m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    double m_abutEfLrfd = 0.0; // m, calculated; methods 3, 5 and 6
    double m_abutEfAsd = 0.0;  // m, calculated; the other methods
    double m_abutD = 1.45;     // m, d = bf + cf
    double m_abutBf = 1.25;    // m
    double m_abutCf = 0.2;     // m
    double m_abutHPrime = 1.5; // m, h'
    double m_abutT = 0.5;      // m
    double m_abutB = 0.2;      // m
    double m_abutFh = 0.1;     // m
    double m_abutFw = 0.5;     // m
    double m_abutPh = 5.0;     // kN/m
    double m_abutPvSw = 50.0;  // kN/m
    double m_abutDSw = 1.0;    // m
    double m_abutEf = 0.1;     // m, given (FHWA-NHI-10-024)
    double m_abutPvDead = 50.0;     // kN/m
    double m_abutPvLive = 50.0;     // kN/m
    double m_abutLoadDistance = 1.0; // m

    // Superimposed walls.
    double m_superH1 = 2.5;     // m, upper wall
    double m_superH2 = 2.0;     // m, lower wall
    double m_superHTotal = 4.5; // m, H1 + H2 + S2*, computed by its dialog
    double m_superBatter = 0.0;     // degrees
    double m_superBackslope1 = 20.0; // degrees, above and behind the upper wall
    double m_superBackslope2 = 0.0;  // degrees, between the walls
    double m_superBackslopeRise1 = 2.0; // m
    double m_superBackslopeRise2 = 0.0; // m
    double m_superOffset = 0.5;         // m
    double m_superDeadSurcharge = 0.0;  // kPa
    double m_superLiveSurcharge = 0.0;  // kPa
    int m_superLivePercent = 100;
    int m_superHasStripLoad = 0;
    int m_superHasIsolatedLoad = 0;
    int m_superHasPointLoad = 0;
    int m_superHasHorizontalLoad = 0;

    // Trapezoidal walls.
    double m_trapH = 4.5;              // m
    double m_trapBatter = 0.0;         // degrees
    double m_trapBackslope = 20.0;     // degrees
    double m_trapBackslopeRise = 2.0;  // m
    double m_trapDeadSurcharge = 0.0;  // kPa
    double m_trapLiveSurcharge = 0.0;  // kPa
    int m_trapLivePercent = 100;
    int m_trapHasStripLoad = 0;
    int m_trapHasIsolatedLoad = 0;
    int m_trapHasPointLoad = 0;
    int m_trapHasHorizontalLoad = 0;
    int m_trapClusterCount = 3;
    // Normalized by H, top cluster first; slots 4 and 5 are not entered.
    double m_trapClusterMinLength[5] = {0.7, 0.55, 0.4, 0.0, 0.0};
    // m above the wall base; slot 4 is not entered.
    double m_trapClusterBottom[4] = {3.5, 1.5, 0.0, 0.0};

    // Back-to-back walls.
    double m_b2bReinfLength = 5.0;    // m
    double m_b2bH = 4.5;              // m
    double m_b2bBatter = 0.0;         // degrees
    double m_b2bBackslope = 0.0;      // degrees
    double m_b2bBackslopeRise = 0.0;  // m
    double m_b2bDeadSurcharge = 0.0;  // kPa
    double m_b2bLiveSurcharge = 0.0;  // kPa
    int m_b2bLivePercent = 100;
    int m_b2bHasStripLoad = 0;
    int m_b2bHasIsolatedLoad = 0;
    int m_b2bHasPointLoad = 0;
    int m_b2bHasHorizontalLoad = 0;
    double m_b2bDistanceW = 10.0; // m, between the two walls
    // m; its dialog passes it through unchanged, the drawings, the DXF
    // export and the ANALYSIS global-stability geometry read it as a length.
    double m_b2bAuxLength = 4.0;
};
