#pragma once
// Design state: the terrain around the wall for global stability: up to
// five soil strata, each bounded above by a line through eleven points,
// the place of the wall's toe, and the phreatic line. Terrain coordinates
// in m, X horizontal, Y upwards. One set serves both modes.
//
// By default the strata boundaries are parallel, flat from X = 0 to 90 m
// and 20 m higher at X = 95 and 100 m, each 5 m below the one above.

struct QzTerrainState {
    QzTerrainState();

    int m_terrainLastLayer = 0; // number of strata minus one
    double m_globalMaxHorzDistMH = 100.0; // m
    double m_globalMaxVertDistMV = 50.0;  // m
    int m_phreaticSpecified = 0;

    // Stratum 1, the top one.
    double m_stratum1X[11];
    double m_stratum1Y[11];
    double m_terrainToeX = 20.0; // m
    double m_terrainToeY = 0.0;  // m
    int m_stratum1Spare[2] = {20, 20};
    double m_stratum1Gamma = 20.0;   // kN/m³
    double m_stratum1Cohesion = 0.0; // kPa
    double m_stratum1Phi = 0.0;      // degrees

    double m_stratum2X[11];
    double m_stratum2Y[11];
    int m_stratum2Spare[2] = {20, 20};
    double m_stratum2Gamma = 20.0;
    double m_stratum2Cohesion = 0.0;
    double m_stratum2Phi = 0.0;

    double m_stratum3X[11];
    double m_stratum3Y[11];
    int m_stratum3Spare[2] = {20, 20};
    double m_stratum3Gamma = 20.0;
    double m_stratum3Cohesion = 0.0;
    double m_stratum3Phi = 0.0;

    double m_stratum4X[11];
    double m_stratum4Y[11];
    int m_stratum4Spare[2] = {20, 20};
    double m_stratum4Gamma = 20.0;
    double m_stratum4Cohesion = 0.0;
    double m_stratum4Phi = 0.0;

    double m_stratum5X[11];
    double m_stratum5Y[11];
    int m_stratum5Spare[2] = {20, 20};
    double m_stratum5Gamma = 20.0;
    double m_stratum5Cohesion = 0.0;
    double m_stratum5Phi = 0.0;

    // Phreatic line, used when m_phreaticSpecified is 1.
    double m_waterLineX[11];
    double m_waterLineY[11];
    int m_waterLineSpare[2] = {20, 20};
};
