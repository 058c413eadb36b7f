// Internal stability of a geosynthetic and of a steel-strip wall, static
// and seismic, against hand calculations; the slip angle at the batter
// limit; the redistribution of too-short layers.

#include "EngineFixture.h"
#include "InternalRun.h"

#include <cmath>

namespace kolv::test {
namespace {

constexpr double kDeg = 0.017453294444444444;

// Hd = 5 m, vertical face, level backfill, phi_r = 34, gamma_r = 20 kN/m³,
// no surcharge; three layers at 1.0, 2.5 and 4.0 m, 4 m long, ANALYSIS,
// AASHTO 98 (every factor 1). Bands: T = 0, 1.75, 3.25, 5.
class InternalWallTest : public EngineTest {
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
        app.m_geosynFStarCoefAnl[0] = 0.8;
        app.m_geosynAlphaAnl[0] = 0.8;
        app.m_strapFStarSource = 0;
        app.m_interactionValueSource = INTERACTION_USER_VALUES;
        app.m_rcPerElevation = 0;
        app.m_facingTypeAnl = FACING_WRAP_AROUND;
    }

    void UseSteelStrips()
    {
        UseLevelWall();
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_internalMethod = INTERNAL_SIMPLIFIED;
        app.m_metalTypeWidthBAnl[1][0] = 50.0;  // mm
        app.m_metalTypeFyAnl[1][0] = 450.0;     // MPa
        app.m_metalTypeAcAnl[1][0] = 150.0;     // mm²
        app.m_steelStripSurface = STEEL_STRIP_RIBBED;
        app.m_metalFStarTopRibbedAnl[0] = 1.5;
        app.m_metalFStar6mRibbedAnl[0] = 0.5;
        app.m_metalAlphaAnl[0] = 1.0;
        app.m_facingTypeAnl = FACING_WRAP_AROUND;
    }

    void Run()
    {
        PrepareRun(engine, app, layout);
        for (int i = 0; i < 3; ++i) app.m_metalLayerShAnl[i] = 0.75;
        RunInternalAnalysis(engine, app);
    }
};

// Trapezoid of the bands with sigma = K gamma (H - T): Tmax_i = K gamma Sv_i (H - band middle).
TEST_F(InternalWallTest, GeogridStaticTmaxStrengthPulloutAndConnection)
{
    UseGeogrid();
    Run();
    // psi = 45 + 34/2 = 62; Ka = tan²(28) = 0.282715; K/Ka = 1.
    EXPECT_NEAR(app.m_ksii, 62.0, 1e-9);
    const double Ka = std::pow(std::tan(28.0 * kDeg), 2);
    EXPECT_NEAR(app.m_kaInternal, Ka, 1e-12);
    const double Kg = Ka * 20.0;
    const double expected[3] = {Kg * 1.75 * (5.0 - 0.875), Kg * 1.5 * (5.0 - 2.5), Kg * 1.75 * (5.0 - 4.125)};
    // Tmax = 40.817, 21.204, 8.658 kN/m
    EXPECT_NEAR(expected[0], 40.817, 0.001);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(app.m_tmaxDesign[i], expected[i], 1e-9) << i;
        EXPECT_NEAR(app.m_tmaxAnalysis[i], expected[i], 1e-9) << i;
        EXPECT_NEAR(app.m_tmaxPulloutAnalysis[i], expected[i], 1e-9) << i;
        // Ta = 100 / (2 x 1.1 x 1.2) = 37.879; Fs = Ta Rc / Tmax.
        EXPECT_NEAR(app.m_intRatioStatic[i], 100.0 / 2.64 / expected[i], 1e-9) << i;
        // Wrap-around facing: To = Tmax.
        EXPECT_NEAR(app.m_connForceAnalysis[i], expected[i], 1e-9) << i;
        EXPECT_EQ(app.m_layerTooShort[i], 0);
    }
    // La = z / tan 62 = 0.53171 m for the bottom layer.
    const double La0 = 1.0 / std::tan(62.0 * kDeg);
    EXPECT_NEAR(app.m_layerFailureX[0] - app.m_layerFaceX[0], La0, 1e-9);

    // Pullout per metre of length at z = 1: 2 x 20 x 4 x 1 x 0.8 x 0.8 x tan 34 = 69.07 kN/m².
    const double r0 = 2.0 * 80.0 * 0.64 * std::tan(34.0 * kDeg);
    // Required Le = 1.0011 x 1.5 x 40.817 / 69.07 = 0.8874 m, + 0.001, to the search's last step (H/6400).
    const double le = 1.0011 * 1.5 * expected[0] / r0;
    EXPECT_NEAR(le, 0.8874, 0.0001);
    EXPECT_NEAR(app.m_pulloutLeRequiredStatic[0], le + 0.001, 2.0 * 5.0 / 6400.0);
    // The global pass develops Ltds / phi_t = 37.879 kN/m with R = 1.
    EXPECT_NEAR(app.m_globalPulloutStatic[0], 100.0 / 2.64 / r0, 2.0 * 5.0 / 6400.0);
    // Given layout: Le = 4 - 0.5317 = 3.468 m, Pr = 69.07 x 3.468 = 239.6 kN/m.
    EXPECT_NEAR(app.m_pulloutPrStatic[0], r0 * (4.0 - La0), r0 * 5.0 / 3200.0);
    EXPECT_NEAR(app.m_pulloutCdrStaticAnalysis[0], app.m_pulloutPrStatic[0] / expected[0], 1e-12);
    EXPECT_EQ(engine.m_pulloutSearchCapped[0], 0);
}

TEST_F(InternalWallTest, GeogridSeismicIncrementShareAndPullout)
{
    UseGeogrid();
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.2;
    Run();
    // Am = (1.45 - 0.2) x 0.2 = 0.25. Exit at the level ground (code 3):
    // W = gamma H d / 2 with d = H / tan 62 = 2.6586 m -> 132.93 kN/m; Pi = 33.23 kN/m.
    const double d = 5.0 / std::tan(62.0 * kDeg);
    const double Pi = 0.25 * 20.0 * 5.0 * d / 2.0;
    EXPECT_EQ(app.m_intPassKind, 3);
    EXPECT_NEAR(app.m_seisIntScalar, Pi, 1e-9);
    EXPECT_NEAR(Pi, 33.23, 0.01);
    // Tmd shared by the resistive lengths Le = 4 - z / tan 62.
    double Le[3], sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        Le[i] = 4.0 - (1.0 + 1.5 * i) / std::tan(62.0 * kDeg);
        sum += Le[i];
    }
    for (int i = 0; i < 3; ++i) {
        const double tmd = Pi * Le[i] / (sum + 0.0001);
        EXPECT_NEAR(app.m_tmdAnalysis[i], tmd, 1e-9) << i;
        EXPECT_NEAR(app.m_tTotalSeismicA[i], app.m_tmaxDesign[i] + tmd, 1e-9) << i;
        // Fs = Ta Rc / (Tmd / RFc + Tmax).
        EXPECT_NEAR(app.m_strengthCdrSeismicAnalysis[i], 100.0 / 2.64 / (tmd / 2.0 + app.m_tmaxAnalysis[i]), 1e-9);
        EXPECT_NEAR(app.m_seisIntValueE[i], app.m_tmaxPulloutDesign[i] + tmd, 1e-9) << i;
        // Seismic F* is 80 % of the static: Pr_seismic = 0.8 Pr_static.
        EXPECT_NEAR(app.m_pulloutPrSeismic[i], 0.8 * app.m_pulloutPrStatic[i], 1e-9) << i;
        EXPECT_NEAR(app.m_pulloutCdrSeismicAnalysis[i], app.m_pulloutPrSeismic[i] / app.m_seisIntValueE[i], 1e-12);
        EXPECT_NEAR(app.m_connForceAnalysisSeis[i], app.m_tTotalSeismicA[i], 1e-12);
    }
    // Seismic required Le carries 0.01 m more than the length found.
    const double r0 = 0.8 * 2.0 * 80.0 * 0.64 * std::tan(34.0 * kDeg);
    const double le = 1.0011 * 1.5 * 0.75 * app.m_seisIntValueE[0] / r0;
    EXPECT_NEAR(app.m_pulloutLeRequiredSeismic[0], le + 0.01, 2.0 * 5.0 / 6400.0);
}

// Steel strips: psi = atan(0.5 / 0.3) = 59.04, kink at H/2 = 2.5 m and
// 0.3 H = 1.5 m from the face; K = Ka x the strip profile at the depth.
TEST_F(InternalWallTest, SteelStripStaticAndSeismic)
{
    UseSteelStrips();
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.2;
    Run();
    EXPECT_NEAR(app.m_ksii, std::atan(0.5 / 0.3) / kDeg, 1e-9);
    EXPECT_NEAR(app.m_intProfileRatio, 1.5, 1e-9);  // kink x
    EXPECT_NEAR(app.m_intProfileValue, 2.5, 1e-9);  // kink elevation
    EXPECT_NEAR(app.m_layerFailureX[0], 0.6, 1e-9); // below the kink: z / (5/3)
    EXPECT_NEAR(app.m_layerFailureX[2], 1.5, 1e-9); // above it: 0.3 H
    const double Ka = std::pow(std::tan(28.0 * kDeg), 2);
    // K/Ka at the depths 5, 3.25, 1.75 and 0 m: 1.3, 1.425, 1.5625, 1.7.
    const double K[4] = {Ka * 1.3, Ka * 1.425, Ka * 1.5625, Ka * 1.7};
    const double T[4] = {0.0, 1.75, 3.25, 5.0};
    double sigma[4];
    for (int k = 0; k < 4; ++k) sigma[k] = K[k] * 20.0 * (5.0 - T[k]);
    for (int i = 0; i < 3; ++i) {
        const double tmax = (T[i + 1] - T[i]) * (sigma[i] + sigma[i + 1]) / 2.0;
        EXPECT_NEAR(app.m_tmaxDesign[i], tmax, 1e-9) << i;
        // Rc = 0.05 / 0.75, T = Rc Fy Ac / b = 90 kN/m; Fs = 90 / Tmax.
        EXPECT_NEAR(app.m_layerRc[i], 0.05 / 0.75, 1e-12);
        EXPECT_NEAR(app.m_layerLtds[i], 90.0, 1e-9);
        EXPECT_NEAR(app.m_intRatioStatic[i], 90.0 / tmax, 1e-9) << i;
    }
    // Bottom layer: 55.07 kN/m.
    EXPECT_NEAR(app.m_tmaxDesign[0], 55.07, 0.01);
    // F* at Z = 4 m: 1.5 - (1.5 - 0.5) x 4 / 6 = 0.8333; resistance per metre
    // 2 x 80 x (1/15) x 0.8333 = 8.889 kN/m².
    EXPECT_NEAR(engine.m_runFStar[0], 1.5 - 4.0 / 6.0, 1e-12);
    const double r0 = 2.0 * 80.0 * (0.05 / 0.75) * (1.5 - 4.0 / 6.0);
    EXPECT_NEAR(app.m_pulloutLeRequiredStatic[0], 1.0011 * 1.5 * app.m_tmaxDesign[0] / r0 + 0.001, 2.0 * 5.0 / 6400.0);
    // Seismic: W = gamma ((H - yk) b + yk b / 2) with b = 1.5 -> 112.5 kN/m; Pi = 0.25 x 112.5.
    EXPECT_NEAR(app.m_seisIntScalar, 0.25 * 20.0 * (2.5 * 1.5 + 2.5 * 1.5 / 2.0), 1e-9);
    double Le[3], sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        Le[i] = 4.0 - (app.m_layerFailureX[i] - app.m_layerFaceX[i]);
        sum += Le[i];
    }
    for (int i = 0; i < 3; ++i) {
        const double tmd = app.m_seisIntScalar * Le[i] / (sum + 0.0001);
        EXPECT_NEAR(app.m_tmdAnalysis[i], tmd, 1e-9);
        // Metal: Fs = T Q / (Tmd + Tmax).
        EXPECT_NEAR(app.m_strengthCdrSeismicAnalysis[i], 90.0 / (tmd + app.m_tmaxAnalysis[i]), 1e-9);
    }
}

TEST_F(InternalWallTest, ConnectionRatioFollowsTheFacingProfile)
{
    UseGeogrid();
    app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    const double profile[5] = {0.5, 0.6, 0.7, 0.8, 1.0};
    for (int k = 0; k < 5; ++k) app.m_otherFacingToTmaxAnl[k] = profile[k];
    Run();
    // r = (H - z) / H: 0.8 -> 0.84, 0.5 -> 0.7 (end of the second quarter), 0.2 -> 0.58.
    EXPECT_NEAR(app.m_connRatioAnalysis[0], 0.84, 1e-12);
    EXPECT_NEAR(app.m_connRatioAnalysis[1], 0.70, 1e-12);
    EXPECT_NEAR(app.m_connRatioAnalysis[2], 0.58, 1e-12);
    EXPECT_NEAR(app.m_connForceAnalysis[0], 0.84 * app.m_tmaxDesign[0], 1e-12);
    // Static only: the seismic To equals the static one.
    EXPECT_NEAR(app.m_connForceAnalysisSeis[2], app.m_connForceAnalysis[2], 1e-12);
}

// The slip plane of geosynthetics. With the default Ka the Rankine plane
// 45 + phi / 2 = 62 holds below a batter of 10 degrees; from 10 on the
// Coulomb plane, which for level ground and delta = beta = 0 is
// 45 + (phi - omega) / 2: 57.0 at 10 degrees (t = tan 34 = 0.674509,
// ct = cot 44 = 1.035530, tan(-10) = -0.176327: N = 0.296485, M = 0.698474,
// 34 + atan 0.424479 = 57.000). A user's Coulomb delta keeps the plane
// formula on a vertical face: delta = 20, ct = cot 34 = 1.482561,
// tan 20 = 0.363970: N = 0.822178, M = 1.785109, 34 + atan 0.460576 = 58.7297.
TEST_F(InternalWallTest, SlipAngleSwitchesAtBatterTen)
{
    UseGeogrid();
    struct Case {
        int kaMethod;
        double batter;
        double psi;
    } cases[] = {{KA_DEMO82, 0.0, 62.0}, {KA_DEMO82, 9.9, 62.0}, {KA_DEMO82, 10.0, 57.0}, {KA_COULOMB, 0.0, 58.7297}};
    app.m_deltaFacing = 20.0;
    for (const Case& c : cases) {
        app.m_kaMethod = c.kaMethod;
        app.m_batter = c.batter;
        Run();
        EXPECT_NEAR(app.m_ksii, c.psi, 0.0001) << c.kaMethod << " batter " << c.batter;
    }
}

// Short layers: a layer whose length does not reach the slip surface.
class TooShortTest : public InternalWallTest {
protected:
    void RunWithLengths(int n, const double* lengths)
    {
        UseGeogrid();
        layout.layers = n;
        layout.firstElevation = 0.2;
        layout.spacing = 0.4;
        PrepareRun(engine, app, layout);
        for (int i = 0; i < n; ++i) app.m_geoLayerLengthAnl[i] = app.m_layoutLength[i] = lengths[i];
        engine.ComputeInternalStability();
    }
};

TEST_F(TooShortTest, BottomChainHandsItsLoadToTheFirstLongLayer)
{
    const double L[6] = {0.01, 0.01, 0.01, 4.0, 4.0, 4.0};
    RunWithLengths(6, L);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(app.m_layerTooShort[i], 1);
        EXPECT_DOUBLE_EQ(app.m_tmaxAnalysis[i], 0.0001);
    }
    const double sum = app.m_tmaxDesign[0] + app.m_tmaxDesign[1] + app.m_tmaxDesign[2] + app.m_tmaxDesign[3];
    EXPECT_NEAR(app.m_tmaxAnalysis[3], sum, 1e-9);
    EXPECT_EQ(engine.m_tooManyShortLayers, 0);
}

TEST_F(TooShortTest, MiddleLayerSplitsByDistanceAndTopLayerGoesDown)
{
    const double L[5] = {4.0, 0.01, 4.0, 4.0, 0.01};
    RunWithLengths(5, L);
    // Layer 1 half-way between layers 0 and 2: half to each.
    const double* TM = app.m_tmaxDesign;
    EXPECT_NEAR(app.m_tmaxAnalysis[0], TM[0] + TM[1] / 2.0, 1e-9);
    EXPECT_NEAR(app.m_tmaxAnalysis[1], 0.0001, 1e-12);
    EXPECT_NEAR(app.m_tmaxAnalysis[2], TM[2] + TM[1] / 2.0, 1e-9);
    // The short top layer hands everything to the layer below.
    EXPECT_NEAR(app.m_tmaxAnalysis[3], TM[3] + TM[4], 1e-9);
    EXPECT_NEAR(app.m_tmaxAnalysis[4], 0.0001, 1e-12);
    // DESIGN mode flags but moves nothing.
    app.m_mode = MODE_DESIGN;
    engine.ComputeInternalStability();
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(app.m_tmaxAnalysis[i], app.m_tmaxDesign[i]);
}

TEST_F(TooShortTest, ElevenConsecutiveShortLayersStopTheRunTenDoNot)
{
    for (int shortCount : {10, 11}) {
        double L[12];
        for (int i = 0; i < 12; ++i) L[i] = i < shortCount ? 0.01 : 4.0;
        RunWithLengths(12, L);
        EXPECT_EQ(engine.m_tooManyShortLayers, shortCount >= 11 ? 1 : 0) << shortCount;
    }
}

TEST_F(TooShortTest, SingleShortLayerStaysFinite)
{
    const double L[1] = {0.01};
    RunWithLengths(1, L);
    EXPECT_EQ(app.m_layerTooShort[0], 1);
    EXPECT_TRUE(std::isfinite(app.m_tmaxAnalysis[0]));
    EXPECT_DOUBLE_EQ(app.m_tmaxAnalysis[0], app.m_tmaxDesign[0]);
}

} // namespace
} // namespace kolv::test
