#pragma once
// Design state: the simple wall and what loads it (uniform surcharges,
// water, live-load treatment, traffic barrier with its results, strip,
// isolated, point and horizontal loads), and the embedment with the slope
// in front of the wall. The special structures use the load, embedment and
// front-slope fields of this area as well. One set serves both modes.

#include "state/Codes.h"
#include "state/Units.h"

// Default height and embedment of the simple wall, m. The default layer
// layouts are placed in the design height of these two.
inline constexpr double kDefaultWallHeight = 4.5;
inline constexpr double kDefaultEmbedment = 0.5;

struct QzWallState {
    // Simple wall.
    double m_wallHeight = kDefaultWallHeight; // m, H; design height Hd = H + E
    double m_batter = 0.0;                    // degrees
    double m_backslope = 20.0;                // degrees
    double m_backslopeRise = 2.0;             // m, S
    double m_deadSurcharge = 0.0;             // kPa
    double m_liveSurcharge = 0.0;             // kPa
    int m_livePercent = 100;                  // live share of the surcharge
    int m_hasStripLoad = 0;
    int m_hasIsolatedLoad = 0;
    int m_hasPointLoad = 0;
    int m_hasHorizontalLoad = 0;

    // Hydrostatic water.
    int m_waterExists = 0;
    double m_waterHw1 = 0.0;     // m above the levelling pad
    double m_waterHw2 = 0.0;     // m above the levelling pad
    double m_gammaWater = 9.81;  // kN/m³
    int m_waterInRun = 0;        // set by each run, not saved
    int m_liveLoadTmaxOption = LIVE_TMAX_ALL;

    // Traffic barrier. Two load sets, chosen by m_barrierKind; the traffic
    // barrier's loads are Imperial values (lb/ft) kept unrounded in kN/m.
    int m_barrierKind = BARRIER_NONE;
    int m_barrierRuptureAtConnection = 1;
    double m_barrierRuptureLoad[2] = {2300.0 / kFactorForcePerLength, 600.0 / kFactorForcePerLength};
    double m_barrierPulloutLoad[2] = {1300.0 / kFactorForcePerLength, 600.0 / kFactorForcePerLength};
    double m_flexPostRuptureLoad[2] = {2.2, 2.2}; // kN/m
    double m_flexPostPulloutLoad[2] = {2.2, 2.2}; // kN/m
    // [0..2] strength of geosynthetics, metal mats, metal strips;
    // [3..5] connection strength of the same; [6] pullout.
    double m_barrierResistFactors[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
    double m_flexPostResistFactors[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
    // Results of a run, [0] top layer, [1] the layer below; kN/m.
    double m_barrierTStrength[2] = {0.0, 0.0};
    double m_barrierTPullout[2] = {0.0, 0.0};
    double m_barrierTConnection[2] = {0.0, 0.0};
    double m_trafficSurcharge = 12.0; // kPa
    double m_gammaImpact = 1.35;
    int m_impactIncludeRFcr = 1;
    // Results of a run: CDRs of the two top layers and their pullout values.
    double m_barrierCdrStrength[2] = {0.0, 0.0};
    double m_barrierCdrConnection[2] = {0.0, 0.0};
    double m_barrierCdrPullout[2] = {0.0, 0.0};
    double m_barrierPulloutResist[2] = {0.0, 0.0};

    // Strip loads (index 0 = load #1).
    double m_stripB[3] = {1.0, 1.0, 1.0};       // m, width
    double m_stripD[3] = {1.0, 1.0, 1.0};       // m, from the wall face
    double m_stripY[3] = {0.0, 0.0, 0.0};       // m, below the soil surface
    double m_stripPvDead[3] = {10.0, 0.0, 0.0}; // kN/m
    double m_stripPvLive[3] = {10.0, 0.0, 0.0}; // kN/m
    double m_stripQvDead[3] = {10.0, 0.0, 0.0}; // kPa, Pv-d / b
    double m_stripQvLive[3] = {10.0, 0.0, 0.0}; // kPa, Pv-l / b
    int m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
    int m_liveSurchargeIgnoredSeismic = 0;
    int m_stripLiveIgnoredSeismic = 0;

    // Isolated loads.
    double m_isoL[3] = {1.0, 1.0, 1.0};        // m, depth of the loaded area
    double m_isoPvDead[3] = {10.0, 0.0, 0.0};  // kN
    double m_isoPvLive[3] = {10.0, 0.0, 0.0};  // kN
    double m_isoD[3] = {1.0, 1.0, 1.0};        // m, from the wall face
    double m_isoB[3] = {1.0, 1.0, 1.0};        // m, width
    double m_isoY[3] = {0.0, 0.0, 0.0};        // m, below the soil surface

    // Point load.
    double m_pointD = 1.0;   // m
    double m_pointPv = 10.0; // kN

    // Horizontal loads.
    double m_horizPh[2] = {10.0, 0.0}; // kN/m
    double m_horizZh[2] = {0.5, 0.5};  // m, depth
    double m_horizLb[2] = {0.5, 0.5};  // m, horizontal distance

    // Embedment and the slope in front of the wall.
    double m_embedment = kDefaultEmbedment; // m, E
    int m_frontSlopeKind = FRONT_HORIZONTAL_WALL;
    double m_frontSlopeHs = 5.0;    // m
    double m_embedmentE1 = 0.0;     // m, upper wall of superimposed walls
    double m_frontBenchBs = 3.0;    // m
    double m_frontSlopeAngle = 20.0; // degrees
    int m_frontSoilSloping = 0;      // 0 horizontal, 1 sloping down
};
