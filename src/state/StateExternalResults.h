#pragma once
// External stability results of the run's layout: bearing capacity at the
// base, direct sliding and eccentricity at the base and at every level,
// and the per-level details the detail drawings show. Nothing here goes to
// the project file; every slot starts at 0.0.
//
// Per-level arrays [101]: slot 0 is the base (the interface of reinforced
// and foundation soil), slot k the level of layer k.

// A per-level detail block of the external checks: first its tables of
// ten values per level, indexed [table][level][j], then its arrays,
// indexed [array][level]. The checks number them from 1 (T1 is table[0],
// A1 is array[0]).
template <int Tables, int Arrays>
struct QzLevelDetailBlock {
    double table[Tables][101][10] = {};
    double array[Arrays][101] = {};
};

// A per-level detail block made of arrays only, indexed [array][level];
// array 1 is array[0].
template <int Arrays>
struct QzLevelArrayBlock {
    double array[Arrays][101] = {};
};

struct QzExternalResultsState {
    // Bearing capacity at the base, static.
    double m_bearingQultStatic = 0.0;          // kPa
    double m_bearingSigmaVStatic = 0.0;        // kPa, Meyerhof stress
    double m_bearingEStatic = 0.0;             // m
    double m_bearingFsStatic = 0.0;            // Fs or CDR
    double m_bearingBaseLengthStatic = 0.0;    // m
    double m_bearingForcesStatic[23] = {};     // kN/m and m, free-body terms
    // Bearing capacity at the base, seismic.
    double m_bearingQultSeismic = 0.0;         // kPa
    double m_bearingSigmaVSeismic = 0.0;       // kPa
    double m_bearingESeismic = 0.0;            // m
    double m_bearingFsSeismic = 0.0;
    double m_bearingBaseLengthSeismic = 0.0;   // m
    double m_bearingForcesSeismic[23] = {};    // kN/m and m

    // Direct sliding.
    double m_slidingResistStatic[101] = {};    // kN/m
    double m_slidingDriveStatic[101] = {};     // kN/m
    double m_slidingResistSeismic[101] = {};   // kN/m
    double m_slidingDriveSeismic[101] = {};    // kN/m
    double m_slidingFsStatic[101] = {};        // Fs or CDR
    QzLevelDetailBlock<7, 37> m_slidingDetailStatic;
    QzLevelArrayBlock<5> m_slidingDetailSeismicA;
    QzLevelArrayBlock<3> m_slidingSearchSeismicExtra;
    QzLevelArrayBlock<3> m_slidingDetailSeismicB;
    QzLevelArrayBlock<3> m_eccSearchSeismicExtra;
    QzLevelArrayBlock<3> m_eccDetailSeismicB;
    double m_slidingFsSeismic[101] = {};       // Fs or CDR
    QzLevelDetailBlock<7, 37> m_slidingDetailSeismic;

    // Eccentricity.
    QzLevelDetailBlock<7, 1> m_eccDetailStatic;
    double m_eccEoverLStatic[101] = {};        // e/L
    QzLevelArrayBlock<42> m_eccDetailStatic2;
    QzLevelDetailBlock<7, 1> m_eccDetailSeismic;
    double m_eccEoverLSeismic[101] = {};       // e/L
    QzLevelArrayBlock<47> m_eccDetailSeismic2;
};
