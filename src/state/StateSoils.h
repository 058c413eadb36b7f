#pragma once
// Design state: soils, seismicity, the inputs of the global-stability
// search, the target factors of safety of the ideal values, the delta of
// external stability and the texts of the quantities dialog. Defaults
// written "each" are filled by the constructor.

#include <string>

// m_foundationWaterOption
inline constexpr int FOUNDATION_WATER_AT_BASE = 0;
inline constexpr int FOUNDATION_WATER_NO_EFFECT = 1;
inline constexpr int FOUNDATION_QULT_GIVEN = 2; // m_qultStatic, m_qultSeismic
// m_globalSeismicCoefChoice
inline constexpr int GLOBAL_KH_FULL_A = 0;
inline constexpr int GLOBAL_KH_HALF_A = 1;
// m_externalKhOption; the _2020 pair serves AASHTO 2017-2020 and the
// Stiffness Method 2020
inline constexpr int EXT_KH_SAME_AS_INTERNAL = 0;
inline constexpr int EXT_KH_DISPLACEMENT = 1;
inline constexpr int EXT_KH_SAME_AS_INTERNAL_2020 = 2;
inline constexpr int EXT_KH_DISPLACEMENT_2020 = 3;
// m_displacementFormula
inline constexpr int DISPLACEMENT_FHWA_NHI_00_043 = 0;
inline constexpr int DISPLACEMENT_AASHTO = 1;
// m_seismicSpec
inline constexpr int SEISMIC_AASHTO_2007 = 0;
inline constexpr int SEISMIC_AASHTO_2008_2010 = 1;
inline constexpr int SEISMIC_AASHTO_2017_2020 = 2;
// m_seismic2020Source
inline constexpr int SEISMIC_2020_SECTION_11 = 0;
inline constexpr int SEISMIC_2020_APPENDIX = 1;
// m_globalMethod
inline constexpr int GLOBAL_METHOD_DEMO82 = 0;
inline constexpr int GLOBAL_METHOD_BISHOP = 1;
inline constexpr int GLOBAL_METHOD_DEMO82_MODIFIED = 2;

// The delta of the external thrust a project takes until the user gives
// one (degrees): two thirds of the smaller friction angle of the
// reinforced and the retained soil, the most AASHTO 2017-2020 allows,
// written to the hundredth of a degree below it.
double DefaultExternalDelta(double phiReinforced, double phiRetained);

struct QzSoilsState {
    QzSoilsState();

    // The friction angles of the soils have changed: a delta that follows
    // them (m_externalDeltaFollowsSoils) takes their default; any other stays.
    void FollowDefaultExternalDelta();

    // Soils: unit weights in kN/m³, friction angles in degrees.
    double m_gammaAbutmentFill = 20.0;
    double m_phiAbutmentFill = 34.0;
    double m_gammaReinforced = 20.0;
    double m_phiReinforced = 34.0;
    double m_gammaRetained = 20.0;
    double m_phiRetained = 30.0;
    double m_cFoundation = 0.0; // kPa
    double m_gammaFoundation = 20.0;
    double m_phiFoundation = 28.0;
    int m_foundationWaterOption = FOUNDATION_WATER_NO_EFFECT;
    double m_qultStatic = 1000.0;  // kPa
    double m_qultSeismic = 1000.0; // kPa

    // Seismicity; accelerations are fractions of g.
    double m_seismicA = 0.1;
    // Seismic factors of safety as percentages of the static ones.
    double m_seismicFsSlidingPercent = 75.0;
    double m_seismicFsBearingPercent = 75.0;
    double m_seismicFsPulloutPercent = 75.0;
    double m_seismicFsOverallPercent = 75.0;
    double m_seismicFstarPercent = 80.0;
    int m_seismicNotApplicable = 1; // 1: every seismic pass is skipped
    double m_seismicEoLSliding = 0.33;
    double m_seismicEoLBearing = 0.33;
    int m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    int m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    // Allowable displacements d in mm.
    double m_allowDisplacementFhwa = 100.0;
    double m_allowDisplacementAashto = 100.0;
    double m_allowDisplacement2007 = 100.0;
    double m_allowDisplacement2008 = 25.4;
    double m_allowDisplacement2020 = 25.4;
    // Last values of the seismic computations, for display.
    double m_seismicAmResult = 0.0;
    double m_seismicKhExternalResult = 0.0;
    double m_seismicAExternalResult = 0.0;
    int m_depthFromRoadway = 0;     // 1: Z from the roadway, 0: from the top of the wall
    double m_runDepthOffset = 0.0;  // m; kept as stored: a run derives it (engine::RunDepthOffset)
    int m_displacementFormula = DISPLACEMENT_FHWA_NHI_00_043;
    int m_seismicSpec = SEISMIC_AASHTO_2007;
    double m_pga2008 = 0.1;
    double m_fpga2008 = 1.0;
    double m_pga2020 = 0.1;
    double m_fpga2020 = 1.0;
    int m_seismicInvoke2020 = 1;
    int m_seismic2020Source = SEISMIC_2020_SECTION_11;
    int m_showLrfdNote = 1;
    double m_seismicEoLSlidingLrfd = 0.4;
    double m_seismicEoLBearingLrfd = 0.4;

    // Global-stability inputs. Exit point e: 0..99 the face at layer e + 1,
    // 100 the toe, 101 the deep-seated search; deep-seated point p: 0..99.
    double m_ror = 0.0; // 0 horizontal .. 1 tangential reinforcement force
    int m_rorZoneChanged = 0;
    int m_globalDeepSeatedOnly = 0;
    double m_rorZoneY[5] = {0.0, 1.67, 1.67, 3.33, 3.33}; // m
    double m_rorZoneL[5];                                 // m, 4.0 each
    double m_rorZoneYTrapezoidal[5] = {0.0, 1.5, 1.5, 3.5, 3.5};
    double m_rorZoneLTrapezoidal[5] = {2.0, 2.0, 2.75, 2.75, 3.5};
    double m_rorDefaultExtent = 0.0; // m
    int m_terrainToePoint = 0;       // surface point index 0..10 of stratum 1
    int m_terrainCrestPoint = 0;
    double m_reservedGlobalA = 0.5; // file only
    double m_reservedGlobalB = 5.0; // file only
    int m_reservedGlobalC = 10;     // file only
    double m_targetFsConnection = 1.5;
    double m_targetFsStrength = 1.5;
    double m_targetFsConnectionSeismic = 1.125;
    double m_targetFsStrengthSeismic = 1.125;
    int m_externalDeltaUserSpecified = 0;
    // Degrees. A new project's is the default of its soils
    // (DefaultExternalDelta of 34 and 30 degrees), which AASHTO 2017-2020
    // and the stiffness method take as it stands.
    double m_externalDelta = 20.0;
    // Whether m_externalDelta follows the soils to their default: a new
    // project's does until the user types one, or takes the default again
    // in its dialog; one a project file holds never does. Not in the file.
    bool m_externalDeltaFollowsSoils = true;
    // Common search grid: corners (X1, Y1) and (X2, Y2) in m, Nx × Ny centres.
    double m_globalGridX1 = -5.0;
    double m_globalGridY1 = 7.5;
    double m_globalGridX2 = 5.0;
    double m_globalGridY2 = 12.5;
    int m_globalGridNy = 11;
    int m_globalGridNx = 11;
    // Own grid of each exit point: rows X1, Y1, X2, Y2; column e.
    // Each starts as the common grid's default: -5, 7.5, 5, 12.5, 11 x 11.
    double m_globalExitGridCorners[4][102];
    int m_globalExitGridNy[102];
    int m_globalExitGridNx[102];
    int m_globalExitOwnGrid[102]; // 1: own grid, 0 (each): common grid
    double m_deepGridX1 = -5.0;
    double m_deepGridY1 = 7.5;
    double m_deepGridX2 = 5.0;
    double m_deepGridY2 = 12.5;
    int m_deepGridNy = 11;
    int m_deepGridNx = 11;
    // Own grid of each deep-seated point, as the exit points' grids.
    double m_deepPointGridX1[100]; // -5.0 each
    double m_deepPointGridY1[100]; // 7.5 each
    double m_deepPointGridX2[100]; // 5.0 each
    double m_deepPointGridY2[100]; // 12.5 each
    int m_deepPointGridNy[100];    // 11 each
    int m_deepPointGridNx[100];    // 11 each
    int m_deepPointOwnGrid[100];   // 0 each
    double m_deepXpInitial = 1.0; // m, at Yp = 0
    double m_deepXpFinal = 7.0;   // m
    int m_deepNp = 4;
    int m_globalMethod = GLOBAL_METHOD_BISHOP;
    double m_globalSoilRF = 1.3;

    // Quantities dialog texts, kept while the program runs.
    std::string m_quantityUnitCost[5]; // "0.00" each
    std::string m_quantityRemarks;
};
