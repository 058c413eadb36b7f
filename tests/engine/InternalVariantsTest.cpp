// The Stiffness Method and Coherent Gravity variants of the internal pass,
// the optimal-spacing layout, the bounded length searches, and the
// derivations of the ANALYSIS results screen.

#include "EngineFixture.h"
#include "InternalRun.h"

#include "engine/AnalysisColumns.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"

#include <cmath>

namespace kolv::test {
namespace {

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class VariantsTest : public EngineTest {
protected:
    void UseGeogrid()
    {
        UseLevelWall();
        app.m_geosynTultAnl[0] = 100.0;
        app.m_geosynRFcAnl[0] = 2.0;
        app.m_geosynRFdAnl[0] = 1.0;
        app.m_geosynRFidAnl[0] = 1.0;
        app.m_geosynRcAnl[0] = 1.0;
        app.m_geosynFStarCoefAnl[0] = 0.8;
        app.m_geosynAlphaAnl[0] = 0.8;
        app.m_facingTypeAnl = FACING_WRAP_AROUND;
    }
};

// Five equal bands of 1 m in Hd = 5 m, one type with J = 101 kN/m:
// S_global = 5 x 101 / 5 = 101 kPa, so Phi_g = 0.16 (101 / 101)^0.26 = 0.16;
// S_local equal everywhere, so Phi_local = 1.
TEST_F(VariantsTest, StiffnessMethodFactors)
{
    UseGeogrid();
    app.m_geosynJ2[0] = 101.0;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_STIFFNESS_2020, 5, 0.5, 1.0, 4.0});
    engine.ComputeInternalStability();
    EXPECT_NEAR(app.m_stiffSGlobal, 101.0, 1e-9);
    EXPECT_NEAR(app.m_stiffPhiGlobal, 0.16, 1e-12);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(app.m_stiffPhiLocal[i], 1.0, 1e-12) << i;
    // zb = 0.4 x 5^1.2 = 2.758 m; the bottom band (4 to 5 m deep) lies below it.
    EXPECT_NEAR(app.m_stiffDtmax[0], 1.0, 1e-12);
    // Top band: mean of 0.12 and Dtmax at 1 m = 0.12 + 0.88 / 2.758.
    const double zb = 0.4 * std::pow(5.0, 1.2);
    EXPECT_NEAR(app.m_stiffDtmax[4], (0.12 + 0.12 + 0.88 / zb) / 2.0, 1e-12);
    // Vertical face: Phi_fb = (Ka / Ka)^0.4 = 1; Tmax of the bottom layer from
    // sigma' = gamma Dtmax H Kav Phi_fb Phi_g Phi_local Phi_fs, times EV = 1.35.
    const double kav = std::pow(std::tan(28.0 * 0.017453294444444444), 2);
    EXPECT_NEAR(app.m_stiffPhiFb, 1.0, 1e-12);
    EXPECT_NEAR(app.m_intSigmaH[0], 20.0 * 1.0 * 5.0 * kav * 0.16, 1e-9);
    EXPECT_NEAR(app.m_tmaxDesign[0], 1.35 * app.m_intSigmaH[0] * 1.0, 1e-9);
    EXPECT_NEAR(app.m_intTmaxNominal[0], app.m_intSigmaH[0], 1e-12);
}

// Coherent Gravity option A: Tmax / (1 - 2 e / L). e = L/2 multiplies by
// 5000 (r taken as 0.4999); beyond L/2 the wall above is not feasible: the
// layer is flagged and the value stays finite and positive.
TEST_F(VariantsTest, CoherentGravityOptionABoundsTheEccentricity)
{
    UseLevelWall();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = CGM_OPTION_A;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_2017, 3, 1.0, 1.5, 4.0});
    // L = 4: (MR - MO) / V = 0 gives e = 2 = L/2; -1 gives e = 3; 2 gives e = 0.
    const double diff[3] = {0.0, -1.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        app.m_cgmVertical[i + 1] = 1.0;
        app.m_cgmMomentO[i + 1] = 0.0;
        app.m_cgmMomentR[i + 1] = diff[i];
    }
    engine.ComputeInternalStability();
    double plain[3];
    for (int i = 0; i < 3; ++i) plain[i] = app.m_tmaxDesign[i];
    engine.m_analysisInternalPass = 1;
    engine.ComputeInternalStability();
    EXPECT_NEAR(app.m_tmaxDesign[0], plain[0] * 5000.0, 1e-6 * plain[0] * 5000.0);
    EXPECT_EQ(engine.m_cgmInfeasible[0], 0);
    EXPECT_NEAR(app.m_tmaxDesign[1], plain[1] * 5000.0, 1e-6 * plain[1] * 5000.0);
    EXPECT_EQ(engine.m_cgmInfeasible[1], 1);
    EXPECT_EQ(engine.m_effectiveWidthWarning, 1);
    EXPECT_NEAR(app.m_tmaxDesign[2], plain[2], 1e-9);
    EXPECT_NEAR(app.m_cgmLevelValue[1], 3.0, 1e-12);
}

// Metal, H = 6 m, D1 = 0.4 m, Sv = 0.75 m: trunc(5.6 / 0.75) + 1 = 8 layers,
// the top one at 0.4 + 7 x 0.75 = 5.65 m.
TEST_F(VariantsTest, MetalOptimalLayout)
{
    UseLevelWall();
    app.m_wallHeight = 5.5;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalD1Strips = 0.4;
    app.m_metalSvStrips = 0.75;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    PrepareRun(engine, app, {MODE_DESIGN, METHOD_AASHTO_98, 1, 0.4, 0.75, 4.0});
    engine.DesignOptimalSpacingLayout();
    EXPECT_EQ(engine.m_runLayerCount, 8);
    EXPECT_EQ(app.m_layoutLayerCount, 8);
    EXPECT_NEAR(engine.m_runElevation[7], 5.65, 1e-12);
    EXPECT_NEAR(app.m_layoutElevation[7], 5.65, 1e-12);
    // Every layer got a horizontal spacing in steps of Sh_min.
    for (int i = 0; i < 8; ++i) {
        const double steps = app.m_layerSh[i] / app.m_metalShMinStrips;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << i;
        EXPECT_GE(steps, 1.0);
    }
}

// Geosynthetics, D_min 0.3 and D_max 0.6: a strong product takes 0.6 m
// everywhere, a weak one 0.3 m; 0.01 m steps would need more than 100 layers.
TEST_F(VariantsTest, GeosyntheticOptimalLayoutSpacingAndCap)
{
    UseLevelWall();
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_optimalSpacingD1 = 0.3;
    app.m_optimalSpacingDmin = 0.3;
    app.m_optimalSpacingDmax = 0.6;
    app.m_geosynRFc[0] = app.m_geosynRFd[0] = app.m_geosynRFid[0] = 1.0;
    app.m_geosynFs[0] = 1.5;
    PrepareRun(engine, app, {MODE_DESIGN, METHOD_AASHTO_98, 1, 0.3, 0.3, 4.0});

    struct Case {
        double tult;
        double spacing;
    } cases[] = {{10000.0, 0.6}, {0.001, 0.3}};
    for (const Case& c : cases) {
        app.m_geosynTult[0] = c.tult;
        engine.DesignOptimalSpacingLayout();
        const int n = engine.m_runLayerCount;
        ASSERT_GE(n, 3);
        EXPECT_EQ(engine.m_layoutCapped, 0);
        for (int i = 1; i < n - 1; ++i)
            EXPECT_NEAR(engine.m_runElevation[i] - engine.m_runElevation[i - 1], c.spacing, 1e-9) << c.tult << " " << i;
        EXPECT_LT(engine.m_runElevation[n - 1], 5.0);
    }
    app.m_optimalSpacingDmin = 0.01;
    app.m_optimalSpacingDmax = 0.01;
    engine.DesignOptimalSpacingLayout();
    EXPECT_EQ(engine.m_layoutCapped, 1);
    EXPECT_EQ(engine.m_runLayerCount, 100);
}

// NCMA with metal: Error 613 is shown and the layout and the run stop.
TEST_F(VariantsTest, NcmaWithMetalStopsTheLayout)
{
    UseLevelWall();
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    PrepareRun(engine, app, {MODE_DESIGN, METHOD_NCMA_1997, 4, 0.5, 1.0, 4.0});
    bool shown = false;
    S().OnMessage(613, [&](fw::headless::Driver& d) {
        shown = true;
        d.Click(fw::IDOK);
    });
    engine.DesignOptimalSpacingLayout();
    EXPECT_TRUE(shown);
    EXPECT_EQ(engine.m_layoutStopped, 1);
    EXPECT_EQ(engine.m_aborted, 1);
    EXPECT_EQ(engine.m_runLayerCount, 4); // the layers are left as they were
    EXPECT_EQ(app.m_ksii, 0.0);
}

// With no interaction (F* = 0) the length searches cannot reach the demand:
// they stop at 50 H and report the layer.
TEST_F(VariantsTest, LengthSearchesStopAtTheirBound)
{
    UseGeogrid();
    app.m_geosynFStarCoefAnl[0] = 0.0;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_98, 3, 1.0, 1.5, 4.0});
    RunInternalAnalysis(engine, app);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.m_pulloutSearchCapped[i], 1) << i;
        EXPECT_NEAR(app.m_pulloutLeRequiredStatic[i], 50.0 * 5.0 + 0.001, 1e-9);
        EXPECT_EQ(app.m_pulloutCdrStaticAnalysis[i], 0.0); // no resistance at all
    }

    // DESIGN, seismic check: the 1 % lengthening stops at the bound too.
    app.m_mode = MODE_DESIGN;
    app.m_seismicNotApplicable = 0;
    engine.m_enginePhase = 2;
    for (int i = 0; i < 3; ++i) {
        app.m_layoutLength[i] = 4.0;
        app.m_seisIntValueF[i] = 10.0;
    }
    engine.m_lengthenAgain = 0;
    engine.CheckPulloutSeismic();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.m_seismicLengthCapped[i], 1) << i;
        EXPECT_LE(app.m_layoutLength[i], 50.0 * 5.0 + 1e-9);
    }
    EXPECT_EQ(engine.m_lengthenAgain, 1);
}

// A zero demand overshoots six times at once: Le = H / 6400 (+ 0.001 m).
TEST_F(VariantsTest, ZeroDemandGivesTheSmallestLength)
{
    UseGeogrid();
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_98, 2, 1.0, 2.0, 4.0});
    RunInternalAnalysis(engine, app);
    for (int i = 0; i < 2; ++i) app.m_tmaxPulloutAnalysis[i] = 0.0;
    engine.m_pulloutPassFlag = 0;
    engine.ComputePulloutResistance();
    EXPECT_NEAR(app.m_pulloutLeRequiredStatic[0], 5.0 / 6400.0 + 0.001, 1e-12);
}

// A 100-layer NCMA wall has 101 levels behind the facing; every one is kept.
TEST_F(VariantsTest, NcmaFacingStressKeepsAllLevels)
{
    UseGeogrid();
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_NCMA_1997, 100, 0.025, 0.049, 6.0});
    engine.ComputeInternalStability();
    // At the top only the surcharge, load and water terms: here nothing.
    EXPECT_NEAR(engine.m_facingStressLevels[100], 0.0, 1e-12);
    EXPECT_GT(engine.m_facingStressLevels[0], engine.m_facingStressLevels[50]);
    EXPECT_DOUBLE_EQ(app.m_facingLateralStress[99], engine.m_facingStressLevels[99]);
}

// The screen's derivations for a wall of one geogrid layer, FHWA NHI-10-024
// (EV = 1.35, phi_t = phi_conn = phi_po = 0.9), full-height panels, layer at
// 2.0 m, 4 m long, Hd = 5 m; K = Ka = tan²28 = 0.282715.
//   The band is the whole wall: Tmax = 5 x 1.35 x 0.282715 x 20 x 5 / 2 = 95.416 kN/m.
//   Strength: Tal = 100 / (2 x 1 x 1) = 50, x 0.9 = 45 kN/m; 45 / 95.416 = 0.47162.
//   Pullout: La = 2 / tan 62 = 1.06342, Le = 2.93658 m, sigma_v = 20 x 3 = 60 kPa,
//     F* = 0.8 tan 34 = 0.53961, alpha = 0.8:
//     Pr = 2 x 60 x 2.93658 x 0.53961 x 0.8 = 152.12 kN/m; 0.9 x 152.12 / 95.416 = 1.4349.
//   Connection: r = (5 - 2) / 5 = 0.6, To/Tmax = 0.7 + (0.8 - 0.7) x 0.1 / 0.25 = 0.74
//     on the profile 0.5, 0.6, 0.7, 0.8, 1.0; To = 0.74 x 95.416 = 70.608 kN/m.
//     Break: Tc = 100 x 0.9 x CRu 0.8 / (RFd 1.1 x RFc 2) = 32.727 kN/m; 32.727 / 70.608 = 0.46351.
//     Strength: Tal phi_conn = 50 x 0.9 = 45 kN/m; 45 / 70.608 = 0.63732.
// A wall of one layer gives the barrier check no layer below the top.
TEST_F(VariantsTest, AnalysisScreenColumnsOfASingleLayer)
{
    UseGeogrid();
    app.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    const double profile[5] = {0.5, 0.6, 0.7, 0.8, 1.0};
    for (int k = 0; k < 5; ++k) app.m_fullHeightToTmaxAnl[k] = profile[k];
    app.m_lfEvInternal = 1.35;
    app.m_rfTensionGeosynStatic = 0.9;
    app.m_rfConnGeosynStatic = 0.9;
    app.m_rfPulloutGeosynStatic = 0.9;
    app.m_connCRuAnl[0] = 0.8;
    app.m_connRFdAnl[0] = 1.1;
    app.m_connRFcAnl[0] = 2.0;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_FHWA_NHI_10_024, 1, 2.0, 1.0, 4.0});
    RunInternalAnalysis(engine, app);
    app.m_layoutLayerCount = 1;
    app.m_layoutElevation[0] = 2.0;
    app.m_considerTrafficImpact = 1;
    app.m_barrierKind = BARRIER_TRAFFIC;
    app.m_slidingFsStatic[1] = 2.5;
    const engine::AnalysisScreenValues s = engine::DeriveAnalysisScreenValues(app);
    EXPECT_EQ(s.m_nLayers, 1);
    EXPECT_NEAR(app.m_tmaxDesign[0], 95.416, 0.001);
    EXPECT_NEAR(s.m_colStrengthStatic[0], 0.47162, 0.00001);
    EXPECT_NEAR(s.m_colPulloutStatic[0], 1.4349, 0.002);
    EXPECT_DOUBLE_EQ(s.m_colSlidingStatic[0], 2.5);
    EXPECT_NEAR(app.m_connForceAnalysis[0], 70.608, 0.001);
    EXPECT_NEAR(s.m_colConnBreakStatic[0], 0.46351, 0.00001);
    EXPECT_NEAR(s.m_colConnStrengthStatic[0], 0.63732, 0.00001);
    EXPECT_TRUE(std::isfinite(app.m_barrierCdrStrength[0]));
    EXPECT_DOUBLE_EQ(app.m_barrierCdrStrength[1], 1.0e6);
}

} // namespace
} // namespace kolv::test
