#pragma once
// Design state: what a run fills before and during its checks: the
// hinge-height tables of the connection screens, the run's layout, the
// wall model values, the earth-pressure and bearing coefficients, the
// levels where a load was left out, and the results of the DESIGN-mode
// length searches of external stability with their per-level detail.
//
// Per-layer arrays: slot i is layer i + 1 from the bottom. Per-level
// arrays: slot 0 the base of the wall, slot k the level of layer k.
// Arrays start at 0 in every slot unless noted; the constructor fills them.

#include <string>

// m_kaSlopeAngleOption
inline constexpr int KA_ANGLE_I = 0;
inline constexpr int KA_ANGLE_BETA = 1;
// m_kaBatterOption
inline constexpr int KA_OMEGA_ZERO = 0;
inline constexpr int KA_OMEGA_ACTUAL = 1; // actual Omega when above 10 degrees

// Per-level detail of a direct-sliding length search, for the detail
// drawings. Tables are [level][slice], arrays [level]; the strip and
// isolated members hold loads 1 to 3 in turn, the horizontal ones loads 1
// and 2. Forces in kN/m, lengths in m, pressures in kPa; thrusts and
// forces are stored with their load factor where the search applies one.
struct QzSlidingSearchDetail {
    double stripSlices[3][101][10];  // slice forces of the strip load's thrust
    double stripZoneHeight[3][101];  // loaded height of the back plane
    double stripArm[3][101];         // arm of the strip load's horizontal force
    double stripForce[3][101];       // that horizontal force
    double isoSlices[3][101][10];
    double isoZoneHeight[3][101];
    double isoArm[3][101];
    double isoForce[3][101];
    double pointSlices[101][10];
    double pointZoneHeight[101];
    double pointArm[101];
    double pointForce[101];
    double horizArm[2][101];
    double horizTop[2][101];          // top of the pressure distribution above the level
    double horizBottom[2][101];
    double horizPressureTop[2][101];
    double horizPressureBottom[2][101];
    double horizForce[2][101];        // as returned, before the depth test
    double soilThrust[101];           // P_s
    double surchargeThrust[101];      // P_q
    double soilThrustArm[101];
    double surchargeThrustArm[101];
};

// The seismic sliding search: five inertia arrays, then the static layout.
struct QzSlidingSearchSeismicDetail {
    double inertiaHeight[101]; // h_b
    double rearHeight[101];    // h
    double seismicThrust[101]; // ΔP_AE
    double inertiaArm[101];    // y_IR
    double inertiaForce[101];  // P_IR
    QzSlidingSearchDetail loads;
};

// Per-level detail of the static eccentricity length search.
struct QzEccSearchStaticDetail {
    double m_eccStaticStripSlices[3][101][10];
    double m_eccStaticStripZoneHeight[3][101];
    double m_eccStaticStripArm[3][101];
    double m_eccStaticStripThrust[3][101];
    double m_eccStaticIsoSlices[3][101][10];
    double m_eccStaticIsoZoneHeight[3][101];
    double m_eccStaticIsoArm[3][101];
    double m_eccStaticIsoThrust[3][101];
    double m_eccStaticPointSlices[101][10];
    double m_eccStaticPointZoneHeight[101];
    double m_eccStaticPointArm[101];
    double m_eccStaticPointThrust[101];
    double m_eccStaticHorizArm[2][101];
    double m_eccStaticHorizTop[2][101];
    double m_eccStaticHorizBottom[2][101];
    double m_eccStaticHorizPressTop[2][101];
    double m_eccStaticHorizPressBottom[2][101];
    double m_eccStaticHorizForce[2][101];
    double m_eccStaticSoilThrust[101];
    double m_eccStaticSurchargeThrust[101];
    double m_eccStaticSoilThrustArm[101];
    double m_eccStaticSurchargeThrustArm[101];
    double m_eccStaticOverturningMoment[101]; // kN·m/m about the toe
    double m_eccStaticResistingMoment[101];   // kN·m/m about the toe
    double m_eccStaticResultantX[101];        // m from the toe
    double m_eccStaticEccRatio[101];          // signed (L/2 - x) / L
    double m_eccStaticMomentRatio[101];
    double m_eccStaticVerticalForce[101];
};

// Per-level detail of the seismic eccentricity length search.
struct QzEccSearchSeismicDetail {
    double m_eccSeismicStripSlices[3][101][10];
    double m_eccSeismicStripZoneHeight[3][101];
    double m_eccSeismicStripArm[3][101];
    double m_eccSeismicStripThrust[3][101];
    double m_eccSeismicIsoSlices[3][101][10];
    double m_eccSeismicIsoZoneHeight[3][101];
    double m_eccSeismicIsoArm[3][101];
    double m_eccSeismicIsoThrust[3][101];
    double m_eccSeismicPointSlices[101][10];
    double m_eccSeismicPointZoneHeight[101];
    double m_eccSeismicPointArm[101];
    double m_eccSeismicPointThrust[101];
    double m_eccSeismicHorizArm[2][101];
    double m_eccSeismicHorizTop[2][101];
    double m_eccSeismicHorizBottom[2][101];
    double m_eccSeismicHorizPressTop[2][101];
    double m_eccSeismicHorizPressBottom[2][101];
    double m_eccSeismicHorizForce[2][101];
    double m_eccSeismicSoilThrust[101];
    double m_eccSeismicSurchargeThrust[101];
    double m_eccSeismicSoilThrustArm[101];
    double m_eccSeismicSurchargeThrustArm[101];
    double m_eccSeismicOverturningMoment[101];
    double m_eccSeismicResistingMoment[101];
    double m_eccSeismicResultantX[101];
    double m_eccSeismicEccRatio[101];
    double m_eccSeismicMomentRatio[101];
    double m_eccSeismicVerticalForce[101];
    double m_eccSeismicInertiaHeight[101]; // H2
    double m_eccSeismicBackHeight[101];    // h
    double m_eccSeismicPae[101];
    double m_eccSeismicPirArm[101];
    double m_eccSeismicPir[101];
};

struct QzRunModelState {
    QzRunModelState();

    // Hinge-height tables of the modular-block connection screens.
    double m_hingeHeightUsedDsn[100]; // m, min(Hh, Hd - Zi); 0.9 each
    double m_hingeHeightUsedAna[100]; // 0.9 each
    double m_hingeSigmaDsn[100]; // kPa
    double m_hingeSigmaAna[100];
    double m_hingeDepthDsn[100]; // m, Hd - Zi
    double m_hingeDepthAna[100];
    double m_hingeHeightDsn[100]; // m, Hh
    double m_hingeHeightAna[100];

    // Run control and layout.
    int m_outsideRun = 1; // 0 while a run's driver and its results screen are up
    int m_layoutLayerCount = 1;
    double m_layoutSpacing = 0.0; // m, equally spaced layouts only
    double m_layoutElevation[100];   // m above the base
    double m_layoutGivenLength[100]; // m, ANALYSIS

    // Wall model values of the run.
    double m_runHeight = 4.5;           // m, design height H
    double m_runBackslopeAngle = 10.0;  // degrees
    double m_runBackslopeRise = 2.0;    // m
    double m_runBackslopeRun = 11.3426; // m, S / tan(beta), rounded
    double m_runBatter = 0.0;           // degrees
    double m_runSlopeAngleKa = 0.0;     // degrees
    double m_runSlopeAngleEq = 0.0;     // degrees

    // Earth-pressure and bearing coefficients.
    int m_kaSlopeAngleOption = KA_ANGLE_I;
    int m_kaBatterOption = KA_OMEGA_ZERO;
    int m_facingInertiaInternal = 0;
    double m_userKa = 1.0;
    double m_userKae = 10.0;
    double m_kaRootTerm = 1.0; // set to zero by the model when negative
    double m_kae = 0.0;
    double m_kaeZero = 0.0;
    double m_dKae = 0.0;
    double m_kaInternal = 0.0;
    double m_bearingNc = 0.0;
    double m_bearingNgamma = 0.0;
    double m_bearingNq = 0.0;

    // 1 = the load of that kind was left out at level k.
    int m_levelStripLoadNotIncluded[101];
    int m_levelIsolatedLoadNotIncluded[101];
    int m_levelPointLoadNotIncluded[101];

    // DESIGN-mode length searches of external stability.
    double m_kaExternal = 0.0;
    double m_kaeExternal = 0.0;
    double m_bearingSearchStatic[52]; // 0, 1, 6, 7 lengths; 2-5 shown stresses and ratios
    double m_reqLengthBearingStatic = 0.0;       // m
    std::string m_bearingGoverningStatic = " ";  // "ECCENT" or "BEARCP"
    double m_bearingSearchStatic2[5];
    double m_bearingSearchSeismic[52];
    double m_reqLengthBearingSeismic = 0.0;      // m
    std::string m_bearingGoverningSeismic = " ";
    double m_bearingSearchSeismic2[4];
    double m_seismicThrustDesign[5];
    double m_bearingFactorTerms[5];
    double m_reqLengthSlidingStatic[101]; // m
    double m_slidingSearchStaticScalars[2];
    QzSlidingSearchDetail m_slidingSearchStatic{}; // all 0.0
    double m_reqLengthSlidingSeismic[101];
    double m_slidingSearchSeismicScalars[3];
    QzSlidingSearchSeismicDetail m_slidingSearchSeismic{}; // all 0.0
    double m_reqLengthEccStatic[101];
    double m_eccSearchStaticScalars[2];
    QzEccSearchStaticDetail m_eccSearchStatic{}; // all 0.0
    double m_reqLengthEccSeismic[101];
    double m_eccSearchSeismicScalars[3];
    QzEccSearchSeismicDetail m_eccSearchSeismic{}; // all 0.0
};
