// The internal pass against hand calculations: concentrated loads (strip
// band force, the stress taken out of the band, the point load), a
// superimposed wall, the Coherent Gravity option B, the NCMA seismic
// increment, the NCMA bulging curve and the traffic-impact pass.
//
// Common wall: Hd = 5 m, vertical face, phi_r = 34, gamma = 20 kN/m³,
// Ka = tan²(45 - 34/2) = tan²(28) = 0.282715; three layers at 1.0, 2.5 and
// 4.0 m, 4 m long, so the bands end at T = 0, 1.75, 3.25, 5 m. Geosynthetic
// slip plane 45 + 34/2 = 62 degrees (tan 62 = 1.880726).

#include "EngineFixture.h"
#include "InternalRun.h"

#include <cmath>

namespace kolv::test {
namespace {

class HandNumbersTest : public EngineTest {
protected:
    RunLayout layout{MODE_ANALYSIS, METHOD_AASHTO_98, 3, 1.0, 1.5, 4.0};

    void UseGeogrid()
    {
        UseLevelWall();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_geosynTultAnl[0] = 100.0;
        app.m_geosynRFcAnl[0] = 2.0;
        app.m_geosynRFdAnl[0] = 1.1;
        app.m_geosynRFidAnl[0] = 1.2;
        app.m_geosynRcAnl[0] = 1.0;
        app.m_rcPerElevation = 0;
        app.m_facingTypeAnl = FACING_WRAP_AROUND;
    }
};

// Strip load B = 1 m, centre 1 m behind the face, base 0.6 m deep (at
// 4.4 m), 60 kN/m dead. Its zone at T is [max(0.5 - zs/2, 0), 1.5 + zs/2]
// with zs = 4.4 - T, inside the slip plane at every boundary below its base:
//   T = 0:    width 3.7   -> 16.216 kPa, K x = 4.5846
//   T = 1.75: width 2.825 -> 21.239 kPa, K x = 6.0046
//   T = 3.25: width 2.075 -> 28.916 kPa, K x = 8.1749
//   T = 5:    above the base, 0.
// Base in band 2 (3.25 .. 5): F = (4.4 - 3.25) K (60 / 1 + 28.916) / 2
//   = 1.15 x 0.282715 x 44.458 = 14.454 kN/m; r = 8.1749 kPa.
// Soil K gamma (H - T) = 28.272, 18.376, 9.895, 0 kPa, so
//   sigma = 32.856, 24.381, 18.070, 0 kPa
//   Tmax_0 = 1.75 (32.856 + 24.381) / 2 = 50.082 kN/m
//   Tmax_1 = 1.5  (24.381 + 18.070) / 2 = 31.838 kN/m
//   Tmax_2 = 1.75 (18.070 + 0) / 2 - 1.75 x 8.1749 / 2 + 14.454 = 23.112 kN/m
// Drawing values at the base: 18.070 (1 - 1.15 / 1.75) = 6.1954 kPa, and
// with the load's own 60 kPa, 66.195 kPa.
TEST_F(HandNumbersTest, StripLoadBandForceAndStressTakenOut)
{
    UseGeogrid();
    app.m_hasStripLoad = 1;
    app.m_stripB[0] = 1.0;
    app.m_stripD[0] = 1.0;
    app.m_stripY[0] = 0.6;
    app.m_stripPvDead[0] = 60.0;
    app.m_stripPvLive[0] = 0.0;
    PrepareRun(engine, app, layout);
    engine.ComputeInternalStability();
    const double sigma[4] = {32.856, 24.381, 18.070, 0.0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(app.m_intLevelValueC[k], sigma[k], 0.001) << k;
    EXPECT_NEAR(app.m_tmaxDesign[0], 50.082, 0.001);
    EXPECT_NEAR(app.m_tmaxDesign[1], 31.838, 0.001);
    EXPECT_NEAR(app.m_tmaxDesign[2], 23.112, 0.001);
    EXPECT_NEAR(app.m_kProfileDepth[2], 6.1954, 0.0001);
    EXPECT_NEAR(app.m_kProfileDepth2[2], 66.195, 0.001);
}

// Point load P = 20 kN, 1 m behind the face on level ground. Its zone at T
// is [max(1 - zs/2, 0), 1 + zs/2] with zs = 5 - T and p = P / w / (2 (end - 1)):
//   T = 0:    w 3.5   -> 20 / 3.5 / 5       = 1.14286 kPa
//   T = 1.75: w 2.625 -> 20 / 2.625 / 3.25  = 2.34432 kPa
//   T = 3.25: w 1.75  -> 20 / 1.75 / 1.75   = 6.53061 kPa
//   T = 5:    no width: P / (H - z_2)² = 20 / 1² = 20, extrapolated to
//             2 x 20 - 6.53061 = 33.4694 kPa.
// K p = 0.32310, 0.66277, 1.84630, 9.46230 kPa; the point load has no band
// force, so Tmax_2 = 1.75 (9.89503 + 1.84630 + 9.46230) / 2 = 18.553 kN/m
// and Tmax_0 = 1.75 (28.2715 + 0.3231 + 18.3765 + 0.6628) / 2 = 41.680 kN/m.
TEST_F(HandNumbersTest, PointLoadStressAtEveryBoundary)
{
    UseGeogrid();
    app.m_hasPointLoad = 1;
    app.m_pointD = 1.0;
    app.m_pointPv = 20.0;
    PrepareRun(engine, app, layout);
    engine.ComputeInternalStability();
    const double sigma[4] = {28.2715 + 0.32310, 18.3765 + 0.66277, 9.89503 + 1.84630, 9.46230};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(app.m_intLevelValueC[k], sigma[k], 0.0001) << k;
    EXPECT_NEAR(app.m_tmaxDesign[0], 41.680, 0.001);
    EXPECT_NEAR(app.m_tmaxDesign[2], 18.553, 0.001);
}

// Superimposed geogrid wall: upper tier H1 = 2.5 m with embedment E1 =
// 0.5 m, set back D = 3 m on the bench of a lower tier H2 = 2 m (+ 0.5 m
// embedment): Hd = 5 m, the upper tier's base at zU = 2.5 - 0.5 = 2.0 m,
// hU = 3.0 m, theta_U = atan(2 / 3) = 33.69 < psi = 62. Layers at 0.6, 1.6,
// 2.6, 3.6, 4.6 m: the boundary above the last layer below zU moves from
// 2.1 to 2.0 m; T = 0, 1.1, 2.0, 3.1, 4.1, 5.
class SuperimposedTest : public HandNumbersTest {
protected:
    void SetUpWall(double slopeDeg, double rise)
    {
        UseGeogrid();
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
        app.m_superH1 = 2.5;
        app.m_superH2 = 2.0;
        app.m_embedment = 0.5;
        app.m_embedmentE1 = 0.5 - 0.00001; // the model adds 0.00001
        app.m_superOffset = 3.0;
        app.m_superBackslope1 = slopeDeg;
        app.m_superBackslopeRise1 = rise;
        app.m_superBackslope2 = 0.0;
        app.m_superBackslopeRise2 = 0.0;
        PrepareRun(engine, app, {MODE_ANALYSIS, layout.method, 5, 0.6, 1.0, 6.0});
    }
};

TEST_F(SuperimposedTest, SlipSurfaceExitAndBands)
{
    SetUpWall(0.0, 0.0);
    engine.ComputeInternalStability();
    // D = 3 lies beyond H / tan 62 = 2.6586: the surface leaves through the
    // upper tier's base, u = (H - hU) / tan 62 = 1.06342 m.
    EXPECT_EQ(app.m_intPassKind, -1);
    EXPECT_NEAR(app.m_intScalarA, 1.06342, 0.00001);
    EXPECT_NEAR(app.m_tributaryZ[2], 2.0, 1e-9);
    EXPECT_NEAR(app.m_tributaryZ[3], 3.1, 1e-9);
    // Layer 2 (2.6 m) stands in the upper tier: face at D = 3, slip plane at
    // (2.6 - 2.0) / tan 62 + 3 = 3.31903 m; layer 0 at 0.6 / tan 62 = 0.31903 m.
    EXPECT_NEAR(app.m_layerFaceX[2], 3.0, 1e-9);
    EXPECT_NEAR(app.m_layerFailureX[2], 3.31903, 0.00001);
    EXPECT_NEAR(app.m_layerFaceX[0], 0.0, 1e-12);
    EXPECT_NEAR(app.m_layerFailureX[0], 0.31903, 0.00001);
    // Top boundary: hU / tan 62 + D = 4.59513 m.
    EXPECT_NEAR(app.m_intLevelValueB[5], 4.59513, 0.00001);
}

// With a 20 degree slope rising 1 m behind the upper tier: run 2.74748 m,
// B = 0.7 H = 3.5 m, q_s = 20 (2.74748 / 2 + (3.5 - 2.74748)) / 3.5 =
// 12.1501 kPa, K q_s = 3.43500 kPa. Below zU the share a1 of the upper
// tier: g4 = D - (2 - T) / tan 34 = 0.0349 (T = 0) and 1.6657 (T = 1.1) lie
// at or beyond the slip plane T / tan 62 = 0 and 0.5849, so a1 = 0 at both:
// only the lower tier's own soil, K gamma (2 - T), and no sloping fill.
//   sigma = 11.3086, 5.0889, 20.3979, 14.1782, 8.5239, 3.4350 kPa
//   Tmax  = 9.0186, 11.4690, 19.0168, 11.3510, 5.3815 kN/m
TEST_F(SuperimposedTest, UpperTierWeightAndSlopingFillByItsShare)
{
    SetUpWall(20.0, 1.0);
    engine.ComputeInternalStability();
    const double sigma[6] = {11.3086, 5.0889, 20.3979, 14.1782, 8.5239, 3.4350};
    const double tmax[5] = {9.0186, 11.4690, 19.0168, 11.3510, 5.3815};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(app.m_intLevelValueC[k], sigma[k], 0.0001) << k;
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(app.m_tmaxDesign[i], tmax[i], 0.0001) << i;
}

// The Stiffness Method takes the same share of the sloping fill: where
// a1 = 0 the slope adds nothing to sigma'. Above zU it adds
// K q_s (6 / H) Kav Phi_fb Phi_g Phi_local phi_fs: one type J = 101 kN/m on
// bands 1.1, 1.0, 1.0, 1.0, 0.9 m gives S_global = 101 kPa (Phi_g = 0.16),
// S_local 91.82 .. 112.22, mean 101.41, Phi_local_2 = (101 / 101.41)^0.5 =
// 0.99799; 0.282715 x 12.1501 x 1.2 x 0.282715 x 0.16 x 0.99799 = 0.18608 kPa.
TEST_F(SuperimposedTest, StiffnessMethodSlopingFillByTheUpperTierShare)
{
    layout.method = METHOD_STIFFNESS_2020;
    app.m_geosynJ2[0] = 101.0;
    app.m_phiFs = 1.0;
    SetUpWall(0.0, 0.0);
    engine.ComputeInternalStability();
    double level[3];
    for (int k = 0; k < 3; ++k) level[k] = app.m_intSigmaH[k];
    SetUpWall(20.0, 1.0);
    engine.ComputeInternalStability();
    EXPECT_NEAR(app.m_intSigmaH[0], level[0], 1e-12);
    EXPECT_NEAR(app.m_intSigmaH[1], level[1], 1e-12);
    EXPECT_NEAR(app.m_intSigmaH[2] - level[2], 0.18608, 0.00001);
}

// Coherent Gravity option B, steel strips, method 5: K/Ka runs from
// 1 + sin 34 = 1.559193 at the top to 1 at 6 m, so at the boundaries
// (depths 5, 3.25, 1.75, 0 m) K = 0.309064, 0.355174, 0.394697, 0.440807.
// The driver stored the Meyerhof stresses 120, 80 and 40 kPa above the
// layers: Tmax_i = sigma_v (K_i + K_i+1) / 2 x Sv_i
//   = 120 x 0.332119 x 1.75 = 69.745, 80 x 0.374936 x 1.5 = 44.992,
//     40 x 0.417752 x 1.75 = 29.243 kN/m; scalar B = 120 x 0.309064 = 37.088 kPa.
// The top level from the stored moments: MO = 10, MR = 50, V = 40, L = 4:
// e = 2 - 40 / 40 = 1 m, sigma_v = 40 / (4 - 2) = 20 kPa, level force
// 0.417752 x 20 x 1.75 = 14.621 kN/m. The eccentricity of level 1 from
// MR - MO = 24, V = 60: e = 2 - 0.4 = 1.6 m.
TEST_F(HandNumbersTest, CoherentGravityOptionBFromStoredLevelValues)
{
    UseLevelWall();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = CGM_OPTION_B;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_2017, 3, 1.0, 1.5, 4.0});
    const double sigmaV[4] = {0.0, 120.0, 80.0, 40.0};
    for (int k = 1; k <= 3; ++k) app.m_cgmSigmaVOptionB[k] = sigmaV[k];
    app.m_cgmBaseMomentO[3] = 10.0;
    app.m_cgmBaseMomentR[3] = 50.0;
    app.m_cgmBaseVertical[3] = 40.0;
    app.m_cgmMomentO[1] = 6.0;
    app.m_cgmMomentR[1] = 30.0;
    app.m_cgmVertical[1] = 60.0;
    engine.m_analysisInternalPass = 1;
    engine.ComputeInternalStability();
    EXPECT_NEAR(app.m_tmaxDesign[0], 69.745, 0.001);
    EXPECT_NEAR(app.m_tmaxDesign[1], 44.992, 0.001);
    EXPECT_NEAR(app.m_tmaxDesign[2], 29.243, 0.001);
    EXPECT_NEAR(app.m_cgmScalarB, 37.088, 0.001);
    EXPECT_NEAR(app.m_cgmEccentricity[3], 1.0, 1e-12);
    EXPECT_NEAR(app.m_cgmSigmaV[3], 20.0, 1e-12);
    EXPECT_NEAR(app.m_cgmLevelForce[2], 14.621, 0.001);
    EXPECT_NEAR(app.m_cgmLevelForce[3], 14.621, 0.001);
    EXPECT_NEAR(app.m_cgmLevelValue[0], 1.6, 1e-12);
}

// NCMA seismic increment, A = 0.2: Am = (1.45 - 0.2) 0.2 = 0.25,
// theta = atan 0.25 = 14.036, delta = 2/3 x 34 = 22.667, vertical face,
// level ground:
//   Kae = cos²(34 - 14.036) / (cos 14.036 cos 36.703 (1 + sqrt R)²) with
//   R = sin 56.667 sin 19.964 / cos 36.703 = 0.35580 -> Kae = 0.44562;
//   Ka  = cos²34 / (cos 22.667 (1 + sqrt R0)²), R0 = sin 56.667 sin 34 /
//   cos 22.667 = 0.50630 -> Ka = 0.25426; dKae = 0.19136,
//   dKh = 0.19136 cos 22.667 = 0.17658.
// dF_i = (0.8 - 0.6 (H - z_i) / H) dKh gamma H h_i + Am h_i Wu gamma_u
//   (Wu = 0.3 m, gamma_u = 24 kN/m³):
//   z = 1.0, h 1.75: 0.32 x 0.17658 x 100 x 1.75 + 0.25 x 1.75 x 7.2 = 13.039
//   z = 2.5, h 1.5:  0.50 x 0.17658 x 100 x 1.5  + 0.25 x 1.5  x 7.2 = 15.944
//   z = 4.0, h 1.75: 0.68 x 0.17658 x 100 x 1.75 + 0.25 x 1.75 x 7.2 = 24.163
// Static Tmax with Kah = Ka cos 22.667 = 0.234622: 33.874, 17.597, 7.1853;
// totals 46.912, 33.540, 31.349 kN/m; ratio Ltds Rc RFc / total with
// Ltds = 100 / 2.64: 1.6149, 2.2587, 2.4166.
TEST_F(HandNumbersTest, NcmaSeismicIncrement)
{
    UseGeogrid();
    app.m_blockDepthWu = 0.3;
    app.m_blockUnitWeight = 24.0;
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.2;
    layout.method = METHOD_NCMA_1997;
    PrepareRun(engine, app, layout);
    RunInternalAnalysis(engine, app);
    const double dF[3] = {13.039, 15.944, 24.163};
    const double tmax[3] = {33.874, 17.597, 7.1853};
    const double total[3] = {46.912, 33.540, 31.349};
    const double ratio[3] = {1.6149, 2.2587, 2.4166};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(app.m_seisDynIncrement[i], dF[i], 0.001) << i;
        EXPECT_NEAR(app.m_tmaxDesign[i], tmax[i], 0.001) << i;
        EXPECT_NEAR(app.m_seisTotalLoadA[i], total[i], 0.001) << i;
        EXPECT_NEAR(app.m_seisStrengthRatio[i], ratio[i], 0.0001) << i;
    }
}

// The default failure-state bulging curve (N 0, 500, 1000, -, -; V 20, 700,
// 700, 500, 500): 250 kN/m lies half-way up the first segment,
// 20 + 0.5 x 680 = 360 kN/m. The layer at 2.5 m of a vertical 5 m facing
// carries gamma_u x 2.5 x Wu: with Wu = 0.3 m, gamma_u = 250 / 0.75 gives
// the 250 kN/m.
TEST_F(HandNumbersTest, NcmaBulgingCurve)
{
    UseGeogrid();
    app.m_blockDepthWu = 0.3;
    app.m_blockUnitWeight = 250.0 / (0.3 * 2.5);
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_NCMA_1997, 1, 2.5, 1.0, 4.0});
    engine.ComputeNcmaFacingCapacity();
    EXPECT_NEAR(app.m_bulgBlockWeight[0], 250.0, 1e-9);
    EXPECT_NEAR(app.m_bulgUltCapacity[0], 360.0, 1e-9);
    // Service curve (0, 500, 1000; 0, 300, 500): 0 + 0.5 x 300 = 150 kN/m.
    EXPECT_NEAR(app.m_bulgServCapacity[0], 150.0, 1e-9);
}

// Traffic-impact pass, FHWA NHI-10-024, traffic barrier: rupture loads 30
// and 10 kN/m divided by RFc = 2 of the layers' type give I = 15 and 5 kN/m;
// the live surcharge is the traffic surcharge 12 kPa x gamma_impact 1.
//   sigma = 1.35 K gamma (H - T) + K 12 = 41.559, 28.201, 16.751, 3.3926 kPa
//   Tmax_2 = 1.75 (16.751 + 3.3926) / 2 = 17.626, Tmax_1 = 1.5 (28.201 +
//   16.751) / 2 = 33.714 kN/m; with the impact 32.626 and 38.714 kN/m.
// The top layer's strength carries the barrier factor 0.9:
// 100 / 2.64 x 0.9 = 34.091 kN/m, ratio 34.091 / 32.626 = 1.0449.
// Rupture not considered at the connection: the connection loads are the
// Tmax without the impact loads, 17.626 and 33.714 kN/m.
TEST_F(HandNumbersTest, TrafficImpactPass)
{
    UseGeogrid();
    app.m_liveSurcharge = 0.0;
    app.m_barrierKind = BARRIER_TRAFFIC;
    app.m_barrierRuptureLoad[0] = 30.0;
    app.m_barrierRuptureLoad[1] = 10.0;
    app.m_barrierResistFactors[0] = 0.9;
    app.m_impactIncludeRFcr = 0;
    app.m_trafficSurcharge = 12.0;
    app.m_gammaImpact = 1.0;
    app.m_lfEvInternal = 1.35;
    app.m_barrierRuptureAtConnection = 0;
    layout.method = METHOD_FHWA_NHI_10_024;
    PrepareRun(engine, app, layout);
    engine.m_trafficPass = 1;
    engine.ComputeInternalStability();
    engine.ComputeConnectionLoads();
    EXPECT_NEAR(engine.m_tmaxTopLayer, 17.626, 0.001);
    EXPECT_NEAR(engine.m_tmaxSecondLayer, 33.714, 0.001);
    EXPECT_NEAR(app.m_barrierTStrength[0], 32.626, 0.001);
    EXPECT_NEAR(app.m_barrierTStrength[1], 38.714, 0.001);
    EXPECT_NEAR(app.m_layerLtds[2], 34.091, 0.001);
    EXPECT_NEAR(app.m_intRatioStatic[2], 1.0449, 0.0001);
    EXPECT_NEAR(app.m_barrierTConnection[0], 17.626, 0.001);
    EXPECT_NEAR(app.m_barrierTConnection[1], 33.714, 0.001);
    // Rupture considered at the connection: the Tmax with the impact loads.
    app.m_barrierRuptureAtConnection = 1;
    engine.ComputeConnectionLoads();
    EXPECT_NEAR(app.m_barrierTConnection[0], 32.626, 0.001);
    EXPECT_NEAR(app.m_barrierTConnection[1], 38.714, 0.001);
    engine.m_trafficPass = 0;
}

} // namespace
} // namespace kolv::test
