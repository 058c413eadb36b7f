#pragma once
// Per-layer reinforcement values of a run, the specified Fs and CDR of the
// analysis checks, the facing's product-database family, the load and
// resistance factors of the LRFD methods, the T-lot option and the
// unfactored bearing values.
//
// Per-layer arrays [100]: slot i is layer i + 1 from the bottom.
// "Seismic" factors are those of the combined static and seismic case.

#include <string>

// m_tlotOption: the strength T-lot to which the 2017-2020 connection
// ratios refer.
inline constexpr int TLOT_EQUALS_TULT = 0;  // "T-lot = T-ult"
inline constexpr int TLOT_USER = 1;         // m_typeTlot[5]

struct QzLayerValuesState {
    QzLayerValuesState();

    // Per-layer reinforcement values of a run.
    double m_layerTavailable[100] = {};     // kN/m, long-term strength
    double m_layerRc[100];                  // 0.04 each; Rc = b / Sh
    double m_layerLtds[100];                // kN/m, 450.0 each; before Rc
    double m_layerSpecCdrStatic[100];       // 1.0 each
    double m_layerSh[100];                  // m, 1.0 each

    // Specified values of the analysis checks (ASD).
    double m_reqFsStrength = 1.5;
    double m_reqFsConnPullout = 1.5;
    double m_reqFsConnBreak = 1.5;
    double m_reservedFs3[3] = {1.5, 1.5, 0.1667};  // kept for the project file only
    double m_reqFsBulgFailure = 1.5;
    double m_reqFsBulgService = 1.0;
    std::string m_facingDatabaseName = " ";  // one blank until the input navigator opens

    // LRFD factors of internal stability.
    double m_lfEvInternal = 1.35;
    double m_lfEqInternal = 1.0;
    double m_rfTensionMatsStatic = 0.65;
    double m_rfTensionMatsSeismic = 0.85;
    double m_rfTensionStripsStatic = 0.75;
    double m_rfTensionStripsSeismic = 1.0;
    double m_rfTensionGeosynStatic = 0.9;
    double m_rfTensionGeosynSeismic = 1.2;
    double m_rfConnMatsStatic = 0.65;
    double m_rfConnMatsSeismic = 0.85;
    double m_rfConnStripsStatic = 0.75;
    double m_rfConnStripsSeismic = 1.0;
    double m_rfConnGeosynStatic = 0.9;
    double m_rfConnGeosynSeismic = 1.2;
    double m_rfPulloutGeosynStatic = 0.9;
    double m_rfPulloutGeosynSeismic = 1.2;
    double m_rfPulloutMetalStatic = 1.0;
    double m_rfPulloutMetalSeismic = 1.0;

    // LRFD factors of external stability.
    double m_lfEvSlidingStatic = 1.0;
    double m_lfEvSlidingSeismic = 1.0;
    double m_lfEvBearingStatic = 1.35;
    double m_lfEvBearingSeismic = 1.35;
    double m_lfEhStatic = 1.5;
    double m_lfEhSeismic = 1.5;
    int m_finesPercent = 0;                 // percent; the dialog takes 15 to 100
    double m_rfSlidingSoilStatic = 1.0;
    double m_rfSlidingReinfStatic = 1.0;
    double m_rfSlidingSoilSeismic = 1.0;
    double m_rfSlidingReinfSeismic = 1.0;
    double m_lfEqExternal = 1.0;
    double m_lfLsStatic = 1.75;
    double m_lfEsStatic = 1.5;
    double m_lfLsSeismic = 0.5;
    double m_lfEsSeismic = 1.0;
    double m_rfBearingStatic = 0.65;
    double m_rfBearingSeismic = 0.65;

    // Specified CDR of the LRFD checks, T-lot and unfactored bearing values.
    double m_reqCdrStrength = 1.0;
    double m_reqCdrConnBreak = 1.0;
    int m_tlotOption = TLOT_EQUALS_TULT;
    double m_typeTlot[5];                   // kN/m, 1000.0 each
    int m_khEmpirical = 0;                  // flag
    double m_bearingUnfactoredStatic[4] = {};
    double m_bearingUnfactoredSeismic[4] = {};
};
