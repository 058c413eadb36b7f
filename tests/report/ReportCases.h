#pragma once
// Two projects as a run leaves them, for the printed report on Qt and its
// benchmark: the largest plan (a seismic ANALYSIS of 100 layers under FHWA
// NHI-10-024 with a traffic barrier, user F*, modular blocks, a completed
// global run and every section ticked: 30 pages) and a seismic DESIGN of 10
// layers (the combined result pages).

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateGlobalResults.h"

namespace reporttest {

// The per-layer results every result page reads, varying by layer.
inline void FillLayerResults(CQzApp& a, int n)
{
    for (int i = 0; i < n; ++i) {
        const double z = 0.25 + 0.3 * i; // layer 1 at 0.25 m, layer 50 at 14.95, layer 100 at 29.95
        a.m_layoutElevation[i] = a.m_geoLayerElevationAnl[i] = z;
        a.m_layoutLength[i] = a.m_geoLayerLengthAnl[i] = 0.7 * (0.25 + 0.3 * n);
        a.m_geoLayerTypeAnl[i] = a.m_geoLayerType[i] = 1 + i % 2;
        const double t = 4.0 + 0.2 * (n - i); // kN/m, larger low down
        a.m_tmaxDesign[i] = t;
        a.m_connForceAnalysis[i] = a.m_connForceDesign[i] = 0.9 * t;
        a.m_connForceAnalysisSeis[i] = a.m_tTotalSeismicB[i] = 1.3 * t;
        a.m_connRatioDesign[i] = 0.9;
        a.m_intRatioStatic[i] = a.m_intRatioFactored[i] = 1.2 + 0.01 * i;
        a.m_connTcBreakStatic[i] = a.m_dsnConnTcBreakStatic[i] = 30.0;
        a.m_connTcBreakSeismic[i] = a.m_dsnConnTcBreakSeismic[i] = 27.0;
        a.m_connTcPullStatic[i] = a.m_dsnConnTcPullStatic[i] = 20.0;
        a.m_connTcPullSeismic[i] = a.m_dsnConnTcPullSeismic[i] = 16.0;
        a.m_connTavailStatic[i] = a.m_dsnConnTavailStatic[i] = 25.0;
        a.m_connTavailSeismic[i] = a.m_dsnConnTavailSeismic[i] = 25.0;
        a.m_connCdrBreakStatic[i] = a.m_dsnConnCdrBreakStatic[i] = 30.0 / (0.9 * t);
        a.m_connCdrBreakSeismic[i] = a.m_dsnConnCdrBreakSeismic[i] = 27.0 / (1.3 * t);
        a.m_connCdrPullStatic[i] = a.m_dsnConnCdrPullStatic[i] = 20.0 / (0.9 * t);
        a.m_connCdrPullSeismic[i] = a.m_dsnConnCdrPullSeismic[i] = 16.0 / (1.3 * t);
        a.m_connCdrTavailStatic[i] = a.m_dsnConnCdrTavailStatic[i] = 25.0 / (0.9 * t);
        a.m_connCdrTavailSeismic[i] = a.m_dsnConnCdrTavailSeismic[i] = 25.0 / (1.3 * t);
        a.m_sumPulloutCdrStatic[i] = a.m_sumPulloutCdrSeismic[i] = 2.0 + 0.02 * i;
        a.m_slidingFsStatic[i + 1] = 1.6 + 0.01 * i;
        a.m_slidingFsSeismic[i + 1] = 1.3 + 0.01 * i;
        a.m_eccEoverLStatic[i + 1] = 0.05;
        a.m_eccEoverLSeismic[i + 1] = 0.09;
    }
    a.m_slidingFsStatic[0] = 1.62;
    a.m_slidingFsSeismic[0] = 1.31;
}

inline void FillBearing(CQzApp& a)
{
    a.m_bearingQultStatic = 612.5;
    a.m_bearingQultSeismic = 590.0;
    a.m_bearingSigmaVStatic = 181.2;
    a.m_bearingSigmaVSeismic = 201.7;
    a.m_bearingEStatic = 0.31;
    a.m_bearingESeismic = 0.66;
    a.m_bearingBaseLengthStatic = a.m_bearingBaseLengthSeismic = 0.7 * a.m_wallHeight;
    a.m_bearingFsStatic = 3.38;
    a.m_bearingFsSeismic = 2.93;
    const double u[4] = {420.0, 0.7 * a.m_wallHeight, 0.25, 120.4};
    for (int k = 0; k < 4; ++k) a.m_bearingUnfactoredStatic[k] = a.m_bearingUnfactoredSeismic[k] = u[k];
}

inline void FillGlobalRun(CQzApp& a)
{
    a.m_globalRunDone = 1;
    for (int e = 0; e < 102; ++e) a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = GLOBAL_STATUS_NOT_COMPUTED;
    a.m_deepNp = 0;
    a.m_globalFsStatic[100] = 1.62;
    a.m_globalXcStatic[100] = 2.0;
    a.m_globalYcStatic[100] = 6.0;
    a.m_globalStatusStatic[100] = 0;
    a.m_globalFsSeismic[100] = 1.21;
    a.m_globalXcSeismic[100] = 2.5;
    a.m_globalYcSeismic[100] = 6.0;
    a.m_globalStatusSeismic[100] = 0;
    // The ground 0.5 m above the datum: the terrain's coordinates of the
    // centres stand 0.5 m higher than the datum alone would put them.
    for (int i = 0; i < 11; ++i) {
        a.m_stratum1X[i] = 10.0 * i;
        a.m_stratum1Y[i] = 0.5;
    }
    a.m_terrainToeY = 0.5;
}

// Every optional line of the design data page under an allowable-stress
// method: Coulomb's Ka with the user's deltas, the external Kh from an
// allowable displacement (AASHTO 2002 equation) and a negative root term.
inline void EveryDesignDataLine(CQzApp& a)
{
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_kaMethod = KA_COULOMB;
    a.m_externalDeltaUserSpecified = 1;
    a.m_externalKhOption = 1;
    a.m_kaRootTerm = -0.1;
    a.m_seismicSpec = SEISMIC_AASHTO_2007;
    a.m_displacementFormula = 1;
}

inline void TickEverySection(CQzApp& a)
{
    for (int s = 0; s <= PRINT_SECTION_BARRIER; ++s) a.m_printSection[s] = 1;
}

inline void LargestAnalysis(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_projectTitle = "Interchange ramp wall";
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 30.0;
    a.m_embedment = 1.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_backslopeRise = 0.0;
    a.m_considerTrafficImpact = 1;
    a.m_barrierKind = BARRIER_TRAFFIC;
    a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_seismicNotApplicable = 0;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_reinfProductName[0] = "Grid 120";
    a.m_reinfProductName[1] = "Grid 200 high-strength";
    a.m_layoutLayerCount = a.m_geoLayerCountAnl = 100;
    FillLayerResults(a, 100);
    FillBearing(a);
    FillGlobalRun(a);
    TickEverySection(a);
}

inline void TenLayerDesign(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_projectTitle = "Route 9 wall";
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.4;
    a.m_embedment = 0.6;
    a.m_runBatter = 4.0;
    a.m_runBackslopeAngle = 18.0;
    a.m_backslopeRise = 1.5;
    a.m_deadSurcharge = 10.0;
    a.m_hasStripLoad = 1;
    a.m_stripPvDead[0] = 40.0;
    a.m_stripD[0] = 4.0;
    a.m_stripB[0] = 1.0;
    a.m_hasPointLoad = 1;
    a.m_pointD = 2.0;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_seismicNotApplicable = 0;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_reinfProductName[0] = "Grid 55";
    a.m_reinfProductName[1] = "Grid 80 extra-long name";
    a.m_layoutLayerCount = 10;
    FillLayerResults(a, 10);
    for (int i = 0; i < 10; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailPullout[i] = 1;
        a.m_designFailSliding[i] = a.m_designFailEccentricity[i] = 1;
    }
    FillBearing(a);
    FillGlobalRun(a);
    TickEverySection(a);
}

} // namespace reporttest
