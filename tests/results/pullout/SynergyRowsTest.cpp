// The values of the layout pullout rows without a window: Le under the
// modes and NCMA, the pass mark at the seismic threshold, the seismic ratio
// of the live-load option, the Kr/Ka divisor of metal grids, and the rows
// that have nothing to divide by.

#include "results/pullout/SynergyRows.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace results::pullout;

class SynergyRowsTest : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.ResetToDefaults();
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_layoutLayerCount = 1;
        app.m_layoutElevation[0] = 2.5;
        app.m_layoutLength[0] = 4.0;
        app.m_layerFaceX[0] = 0.0;
        app.m_layerFailureX[0] = 1.5; // La 1.5, Le 2.5
        app.m_tmaxPulloutAnalysis[0] = 10.0;
        app.m_tmaxPulloutAnalysisSeis[0] = 11.0;
        app.m_tmdPulloutAnalysis[0] = 2.0;
        app.m_pulloutCdrStaticAnalysis[0] = 2.0;
        app.m_pulloutCdrSeismicAnalysis[0] = 1.8;
    }
};

TEST_F(SynergyRowsTest, ImperialRowOfAGeosyntheticLayer)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    const SynergyRow r = GeoSynergyRows(app, 0)[0];
    // 2.5 m x 3.28084 = 8.2021 ft -> "8.20"; 10 kN/m x 68.519 = 685.19 lb/ft.
    EXPECT_NEAR(r.elevation, 8.2021, 1e-4);
    EXPECT_NEAR(r.tmax, 685.19, 1e-9);
    EXPECT_DOUBLE_EQ(r.tmd, 0.0);
    EXPECT_NEAR(r.le, 2.5 * 3.28084, 1e-9);
    EXPECT_NEAR(r.la, 1.5 * 3.28084, 1e-9);
    EXPECT_DOUBLE_EQ(r.ratio, 2.0);
    const SynergyRow s = GeoSynergyRows(app, 1)[0];
    EXPECT_NEAR(s.tmax, 11.0 * 68.519, 1e-9);
    EXPECT_NEAR(s.tmd, 2.0 * 68.519, 1e-9);
    EXPECT_DOUBLE_EQ(s.ratio, 1.8);
}

TEST_F(SynergyRowsTest, LeUnderNcmaAndByMode)
{
    app.m_ncmaActive = 1;
    app.m_blockDepthWu = 0.3;
    // L - La = 0.5: 0.5 - 0.3 = 0.20; L - La = 0.2: -0.10 shown as 0;
    // L - La < 0: 0.
    const std::pair<double, double> cases[] = {{2.0, 0.2}, {1.7, 0.0}, {1.0, 0.0}};
    for (auto [L, le] : cases) {
        app.m_layoutLength[0] = L;
        EXPECT_NEAR(GeoSynergyRows(app, 0)[0].le, le, 1e-12) << "L " << L;
    }
    // DESIGN: at least the prescribed minimum (1.0 m), equality included.
    app.m_ncmaActive = 0;
    app.m_mode = MODE_DESIGN;
    app.m_minLe = 1.0;
    app.m_layoutLength[0] = 2.5;
    EXPECT_DOUBLE_EQ(GeoSynergyRows(app, 0)[0].le, 1.0);
    app.m_layoutLength[0] = 2.0;
    EXPECT_DOUBLE_EQ(GeoSynergyRows(app, 0)[0].le, 1.0);
    app.m_layoutLength[0] = 3.0;
    EXPECT_DOUBLE_EQ(GeoSynergyRows(app, 0)[0].le, 1.5);
}

TEST_F(SynergyRowsTest, SeismicThresholdScalesTheFactorOfSafety)
{
    app.m_mode = MODE_DESIGN;
    app.m_fsPullout = 1.5;
    app.m_seismicFsPulloutPercent = 70.0;
    // 1.5 x 70 / 100 = 1.05.
    EXPECT_DOUBLE_EQ(SynergyThreshold(app, 1), 1.05);
    app.m_pulloutCdrSeismicAnalysis[0] = 1.05;
    EXPECT_TRUE(GeoSynergyRows(app, 1)[0].passes);
    app.m_pulloutCdrSeismicAnalysis[0] = 1.04;
    EXPECT_FALSE(GeoSynergyRows(app, 1)[0].passes);
    // The static view compares with 1.5.
    app.m_pulloutFsDesign[0] = 1.49;
    EXPECT_FALSE(GeoSynergyRows(app, 0)[0].passes);
    app.m_pulloutFsDesign[0] = 1.5;
    EXPECT_TRUE(GeoSynergyRows(app, 0)[0].passes);
    // LRFD: the CDR of 1.00 is met at equality.
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_cdrPullout = 1.0;
    app.m_pulloutFsDesign[0] = 1.0;
    EXPECT_TRUE(GeoSynergyRows(app, 0)[0].passes);
}

TEST_F(SynergyRowsTest, SeismicRatioWithoutLiveLoadInPulloutAndItsZeroDemand)
{
    app.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    app.m_pulloutPrSeismic[0] = 26.0;
    // Pr / (Tmd + Tmax) = 26 / (2 + 11) = 2.0.
    SynergyRow r = GeoSynergyRows(app, 1)[0];
    EXPECT_DOUBLE_EQ(r.ratio, 2.0);
    // Nothing to resist: unbounded, "N/A" and passing, never inf or NaN.
    app.m_tmdPulloutAnalysis[0] = 0.0;
    app.m_tmaxPulloutAnalysisSeis[0] = 0.0;
    r = GeoSynergyRows(app, 1)[0];
    EXPECT_TRUE(results::IsUnboundedRatio(r.ratio));
    EXPECT_TRUE(r.passes);
    // Method 5 divides by EV: a zero EV gives no ratio, and no pass.
    app.m_tmaxPulloutAnalysisSeis[0] = 11.0;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_lfEvInternal = 0.0;
    r = GeoSynergyRows(app, 1)[0];
    EXPECT_FALSE(r.ratioDefined);
    EXPECT_FALSE(r.passes);
    EXPECT_TRUE(std::isfinite(r.tmax));
}

TEST_F(SynergyRowsTest, KrKaDivisorOfMetalGrids)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    app.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    app.m_runHeight = 7.5;
    app.m_layoutLayerCount = 2;
    app.m_layoutElevation[0] = 0.5; // 7 m below the top
    app.m_layoutElevation[1] = 7.0; // 0.5 m below the top
    // Default profile 2.5, 2.3, ...: (2.5 - 0.5 x 0.2) / 1.7 = 1.4118; 1.2 / 1.2 = 1.
    EXPECT_NEAR(MetalTmaxDivisor(app, 1), 1.4118, 5e-5);
    EXPECT_DOUBLE_EQ(MetalTmaxDivisor(app, 0), 1.0);
    // Shown Tmax divided, the static CDR multiplied by it.
    app.m_tmaxPulloutAnalysis[1] = 10.0;
    app.m_pulloutCdrStaticAnalysis[1] = 2.0;
    const SynergyRow r = MetalSynergyRows(app, 0)[1];
    EXPECT_NEAR(r.tmax, 10.0 / 1.41176, 1e-4);
    EXPECT_NEAR(r.ratio, 2.0 * 1.41176, 1e-4);
    // Strips, another wall, Coherent Gravity or the rational pullout: 1.
    struct Variation {
        const char* what;
        void (*apply)(CQzApp&);
    };
    const Variation others[] = {
        {"strips", [](CQzApp& a) { a.m_reinforcementKind = REINF_METAL_STRIP; }},
        {"trapezoidal", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }},
        {"coherent gravity", [](CQzApp& a) { a.m_internalMethod = INTERNAL_COHERENT_GRAVITY; }},
        {"rational", [](CQzApp& a) { a.m_metalGridPulloutMode = PULLOUT_RATIONAL; }},
        {"method 3", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; }},
    };
    for (const Variation& v : others) {
        CQzApp saved = app;
        v.apply(app);
        EXPECT_DOUBLE_EQ(MetalTmaxDivisor(app, 1), 1.0) << v.what;
        app = saved;
    }
    // A zero profile value: no Tmax to judge by, "N/A" and not met.
    app.m_krKaMetalGrid[0] = app.m_krKaMetalGrid[1] = 0.0;
    const SynergyRow z = MetalSynergyRows(app, 0)[1];
    EXPECT_FALSE(z.ratioDefined);
    EXPECT_FALSE(z.passes);
    EXPECT_TRUE(std::isfinite(z.tmax));
}

TEST_F(SynergyRowsTest, CoherentGravityWithLiveLoadKeptOutOfPullout)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    app.m_tmaxAnalysisCgm[0] = 14.0;
    app.m_anaPulloutValueB[0] = 1.7;
    // 0.005 kPa does not exceed 0.01: the ordinary Tmax and ratio.
    app.m_liveSurcharge = 0.005;
    SynergyRow r = MetalSynergyRows(app, 0)[0];
    EXPECT_DOUBLE_EQ(r.tmax, 10.0);
    EXPECT_DOUBLE_EQ(r.ratio, 2.0);
    // 0.02 kPa: the Coherent Gravity values.
    app.m_liveSurcharge = 0.02;
    r = MetalSynergyRows(app, 0)[0];
    EXPECT_DOUBLE_EQ(r.tmax, 14.0);
    EXPECT_DOUBLE_EQ(r.ratio, 1.7);
    // Seismic, method 3: Pr / (Tmd + Tcgm / EV x EQ) = 30 / (2 + 14 / 1.4 x 1) = 2.5.
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_lfEvInternal = 1.4;
    app.m_lfEqInternal = 1.0;
    app.m_pulloutPrSeismic[0] = 30.0;
    r = MetalSynergyRows(app, 1)[0];
    EXPECT_NEAR(r.ratio, 2.5, 1e-12);
}

// DESIGN, AASHTO 2017, seismic view: the Tmax shown beside the run's
// seismic ratio is the one that ratio divides by, the unfactored pass times
// EQ, for metals as for geosynthetics. Unfactored Tmax 8, EQ 1.0, Tmd 2:
// demand 8 x 1.0 + 2 = 10, so Pr 30 gives the stored 3.0 = 30 / (8 + 2).
// Not the pullout pass's factored Tmax over EV, 11 / 1.35 x 1.0 = 8.15.
TEST_F(SynergyRowsTest, DesignMethod5SeismicTmaxIsTheDemands)
{
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    app.m_lfEvInternal = 1.35;
    app.m_lfEqInternal = 1.0;
    app.m_tmaxUnfactoredPass[0] = 8.0;
    app.m_tmdPulloutDesign[0] = 2.0;
    app.m_pulloutPrSeismic[0] = 30.0;
    app.m_pulloutCdrSeismicAnalysis[0] = 3.0;
    for (int kind : {REINF_METAL_STRIP, REINF_GEOGRID}) {
        SCOPED_TRACE(kind);
        app.m_reinforcementKind = kind;
        const SynergyRow r = IsMetalReinforcement(kind) ? MetalSynergyRows(app, 1)[0] : GeoSynergyRows(app, 1)[0];
        EXPECT_NEAR(r.tmax, 8.0, 1e-12);
        EXPECT_NEAR(r.tmd, 2.0, 1e-12);
        EXPECT_TRUE(r.ratioDefined);
        EXPECT_NEAR(r.ratio, 3.0, 1e-12);
        EXPECT_NEAR((r.tmax + r.tmd) * r.ratio, app.m_pulloutPrSeismic[0], 1e-9);
    }
}

TEST_F(SynergyRowsTest, MetalSeismicRatioKeepsTheStoredValueAtDivisorOne)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_layerRc[0] = 0.04;
    app.m_layerSh[0] = 0.75;
    const SynergyRow r = MetalSynergyRows(app, 1)[0];
    EXPECT_NEAR(r.ratio, 1.8, 1e-12);
    EXPECT_DOUBLE_EQ(r.sh, 0.75);
    // A zero demand (Tmax + Tmd = 0) is unbounded, not a division by zero.
    app.m_tmaxPulloutAnalysisSeis[0] = app.m_tmdPulloutAnalysis[0] = 0.0;
    const SynergyRow z = MetalSynergyRows(app, 1)[0];
    EXPECT_TRUE(results::IsUnboundedRatio(z.ratio));
    EXPECT_TRUE(z.passes);
}

} // namespace
