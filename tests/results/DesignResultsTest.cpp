// The DESIGN results derivation on small walls whose run results are set by
// hand, so that each mark, required value and connection result can be
// checked against a hand calculation.

#include "results/design/DesignResults.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateGlobalResults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DesignResultsTest : public ::testing::Test {
protected:
    CQzApp& app = theApp();

    // A 5.5 m geogrid wall on 0.5 m embedment (Hd = 6 m), AASHTO 98 (ASD),
    // three layers at 1, 2 and 3 m, wrap-around facing, no seismicity. Every
    // run result is set well above its requirement, so a test moves only
    // the value it is about.
    void SetUp() override
    {
        app.m_mode = MODE_DESIGN;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.5;
        app.m_embedment = 0.5;
        app.m_runBatter = 0.0;
        app.m_seismicNotApplicable = 1;
        app.m_facingType = FACING_WRAP_AROUND;
        app.m_layoutLayerCount = 3;
        for (int i = 0; i < 3; ++i) {
            app.m_layoutElevation[i] = 1.0 + i;
            app.m_geoLayerType[i] = 1;
            app.m_metalLayerType[i] = 1;
            app.m_pulloutFsDesign[i] = 10.0;
            app.m_pulloutCdrSeismicAnalysis[i] = 10.0;
            app.m_slidingFsStatic[i + 1] = 10.0;
            app.m_slidingFsSeismic[i + 1] = 10.0;
            app.m_eccEoverLStatic[i + 1] = 0.05;
            app.m_eccEoverLSeismic[i + 1] = 0.05;
            app.m_intRatioStatic[i] = 10.0;
            app.m_strengthCdrSeismicDesign[i] = 10.0;
            app.m_connForceDesign[i] = 10.0;
            app.m_connRatioDesign[i] = 1.0;
            app.m_tTotalSeismicB[i] = 10.0;
        }
    }

    void UseBlocks(double batterDeg)
    {
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_runBatter = batterDeg;
        app.m_blockUnitWeight = 24.0;
        app.m_blockDepthWu = 0.3;
        app.m_blockGu = 0.15;
    }
};

TEST_F(DesignResultsTest, PassMarksAllowFiveTenThousandthsBelowTheRequirement)
{
    // ASD: pullout, sliding and strength require 1.5 (geogrid type 1 Fs 1.5).
    struct Case {
        double value;
        int mark;
    };
    for (const Case c : {Case{1.4996, 1}, Case{1.4994, 0}, Case{1.5, 1}}) {
        app.m_pulloutFsDesign[0] = c.value;
        app.m_slidingFsStatic[1] = c.value;
        app.m_intRatioStatic[0] = c.value;
        results::DeriveDesignResults(app);
        EXPECT_EQ(app.m_designFailPullout[0], c.mark) << c.value;
        EXPECT_EQ(app.m_designFailSliding[0], c.mark) << c.value;
        EXPECT_EQ(app.m_designFailStrength[0], c.mark) << c.value;
        EXPECT_EQ(app.m_designFailPullout[1], 1);
    }
    // Required values, static row and seismic row (75 % of the static ones).
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][0], 1.5);
    EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[3][0], 1.125);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[4][2], 1.5);
    EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[4][2], 1.125);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[5][1], 1.5);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[6][1], 0.1667);
    EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[6][1], 0.33);
}

TEST_F(DesignResultsTest, EccentricityPassesBelowOneTenthPercentAboveTheLimit)
{
    // Limit 0.1667: 0.09 % above is 0.16685003, 0.11 % above 0.16688337.
    app.m_eccEoverLStatic[1] = 0.1667 * 1.0009;
    app.m_eccEoverLStatic[2] = 0.1667 * 1.0011;
    app.m_eccEoverLStatic[3] = -0.4; // signed: a negative e/L is within
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailEccentricity[0], 1);
    EXPECT_EQ(app.m_designFailEccentricity[1], 0);
    EXPECT_EQ(app.m_designFailEccentricity[2], 1);

    // Seismic limit 0.33 joins when seismicity applies.
    app.m_seismicNotApplicable = 0;
    app.m_eccEoverLStatic[2] = 0.05;
    app.m_eccEoverLSeismic[3] = 0.33 * 1.0011;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailEccentricity[1], 1);
    EXPECT_EQ(app.m_designFailEccentricity[2], 0);
}

TEST_F(DesignResultsTest, WithSeismicityPulloutIsJudgedOnTheSeismicValueOnly)
{
    app.m_seismicNotApplicable = 0;
    // Static 0.5 far below 1.5; seismic requirement 1.5 x 75 % = 1.125.
    app.m_pulloutFsDesign[0] = 0.5;
    app.m_pulloutCdrSeismicAnalysis[0] = 1.1246;
    app.m_pulloutCdrSeismicAnalysis[1] = 1.1244;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailPullout[0], 1);
    EXPECT_EQ(app.m_designFailPullout[1], 0);

    // Sliding and strength need both conditions.
    app.m_slidingFsSeismic[1] = 1.1244;
    app.m_strengthCdrSeismicDesign[2] = 1.1244;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailSliding[0], 0);
    EXPECT_EQ(app.m_designFailStrength[2], 0);
    EXPECT_EQ(app.m_designFailStrength[1], 1);
}

TEST_F(DesignResultsTest, LrfdMethodsUseCdrAndFullSeismicShares)
{
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_cdrPullout = 1.0;
    app.m_cdrSliding = 1.1;
    app.m_eLLimitLayersLrfd = 0.25;
    const results::DesignResultsValues v = results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(v.m_minPullout, 1.0);
    EXPECT_DOUBLE_EQ(v.m_minSliding, 1.1);
    EXPECT_DOUBLE_EQ(v.m_maxEoverL, 0.25);
    EXPECT_DOUBLE_EQ(v.m_seismicOverallPercent, 100.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][i], 1.0);
        EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[3][i], 1.0);
        EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[5][i], 1.1);
        EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[6][i], app.m_seismicEoLSlidingLrfd);
    }
    // Geosynthetic factors: 0.9 / 0.9 static connection over tension.
    app.m_rfConnGeosynStatic = 0.9;
    app.m_rfConnGeosynSeismic = 0.6;
    app.m_rfTensionGeosynStatic = 0.9;
    const results::DesignResultsValues w = results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(w.m_rfConnRatioStatic, 1.0);
    EXPECT_NEAR(w.m_rfConnRatioSeismic, 0.6667, 1e-4);
    // A tension factor of 0 leaves no ratio: 0, never infinity.
    app.m_rfTensionGeosynStatic = 0.0;
    const results::DesignResultsValues z = results::DeriveDesignResults(app);
    EXPECT_EQ(z.m_rfConnRatioStatic, 0.0);
    EXPECT_EQ(z.m_rfConnRatioSeismic, 0.0);
}

TEST_F(DesignResultsTest, StrengthOfMethods5And6IsLtdsOverTmaxAndZeroTmaxIsUnbounded)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_layerLtds[0] = 30.0;
    app.m_tmaxDesign[0] = 20.0;
    app.m_layerLtds[1] = 30.0;
    app.m_tmaxDesign[1] = 0.0; // no demand
    app.m_geosynRc[0] = 0.8;
    const results::DesignResultsValues v = results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(v.m_layerStrengthRatio[0], 1.2); // 30 x 0.8 / 20
    EXPECT_EQ(v.m_layerStrengthRatio[1], results::kUnboundedRatio);
    EXPECT_EQ(app.m_designFailStrength[1], 1);
}

TEST_F(DesignResultsTest, TypeNumbersSelectSlotTypeMinusOneAndOthersTypeFive)
{
    // Several types: metal mats of types 2, 5 and 9 (9 counts as type 5).
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_metalLayerType[0] = 2;
    app.m_metalLayerType[1] = 5;
    app.m_metalLayerType[2] = 9;
    app.m_metalTypeFS[0][1] = 0.5;  // type 2: Fs 1 / 0.5 = 2
    app.m_metalTypeFS[0][4] = 0.25; // type 5: Fs 4
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][0], 2.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][1], 4.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][2], 4.0);

    // A strength factor of 0 gives no requirement: stored 0, not met.
    app.m_metalTypeFS[0][4] = 0.0;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_requiredValueStatic[3][1], 0.0);
    EXPECT_EQ(app.m_designFailStrength[1], 0);

    EXPECT_EQ(results::TypeSlot(1), 0);
    EXPECT_EQ(results::TypeSlot(5), 4);
    EXPECT_EQ(results::TypeSlot(0), 4);
    EXPECT_EQ(results::TypeSlot(-1), 4);
}

TEST_F(DesignResultsTest, ZeroLimitsShowNothingAndFail)
{
    app.m_eLLimitLayers = 0.0;
    app.m_fsSliding = 0.0;
    results::DeriveDesignResults(app);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(app.m_designFailEccentricity[i], 0);
        EXPECT_EQ(app.m_designFailSliding[i], 0);
        EXPECT_EQ(app.m_requiredValueStatic[6][i], 0.0);
    }
}

TEST_F(DesignResultsTest, EarlierGlobalResultsAreCleared)
{
    for (int e = 0; e < 102; ++e) {
        app.m_globalFsStatic[e] = 1.3;
        app.m_globalXcStatic[e] = 2.0;
        app.m_globalStatusStatic[e] = GLOBAL_STATUS_VALID;
    }
    for (int p = 0; p < 100; ++p) {
        app.m_deepFsStatic[p] = 1.3;
        app.m_deepStatusStatic[p] = GLOBAL_STATUS_VALID;
    }
    results::DeriveDesignResults(app);
    for (int e = 0; e < 102; ++e) {
        EXPECT_EQ(app.m_globalFsStatic[e], 0.0);
        EXPECT_EQ(app.m_globalXcStatic[e], 0.0);
        EXPECT_EQ(app.m_globalStatusStatic[e], GLOBAL_STATUS_CLEARED);
    }
    for (int p = 0; p < 100; ++p) {
        EXPECT_EQ(app.m_deepFsStatic[p], 0.0);
        EXPECT_EQ(app.m_deepStatusStatic[p], GLOBAL_STATUS_CLEARED);
    }
}

// ---- Connection: hinge height and stress ratios.

TEST_F(DesignResultsTest, BlockHingeHeightIsTwiceWuLessGuOverTanBatter)
{
    // Wu 0.3, Gu 0.15, batter 5 degrees: Hh = 2 x 0.15 / tan 5 = 0.3 / 0.0874887
    // = 3.42902 m, below Hd = 6 m. Layer at 1 m: d = 5 m, used 3.42902 m,
    // sigma = 24 x 3.42902 = 82.296 kPa. Layer at 3 m: d = 3 m < Hh.
    UseBlocks(5.0);
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_hingeHeightDsn[0], 3.42902, 1e-4);
    EXPECT_DOUBLE_EQ(app.m_hingeDepthDsn[0], 5.0);
    EXPECT_NEAR(app.m_hingeHeightUsedDsn[0], 3.42902, 1e-4);
    EXPECT_NEAR(app.m_hingeSigmaDsn[0], 82.2965, 1e-3);
    EXPECT_DOUBLE_EQ(app.m_hingeHeightUsedDsn[2], 3.0);
    EXPECT_DOUBLE_EQ(app.m_hingeSigmaDsn[2], 72.0);
    // Deeper than the hinge height: the same ratios as at the hinge height.
    app.m_layoutElevation[1] = 6.0 - 3.42902;
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_layerCRu[0][0], app.m_layerCRu[0][1], 1e-5);
    EXPECT_NEAR(app.m_layerCRs[0][0], app.m_layerCRs[0][1], 1e-5);
}

TEST_F(DesignResultsTest, NearlyVerticalFacesUseTheDesignHeight)
{
    // At 0.001 degree and below Hh = Hd = 6 m; just above it
    // Hh = 0.3 / tan(0.0011 deg) = 15626 m, entered in the table as it is
    // but limited to Hd for the stress.
    UseBlocks(0.001);
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_hingeHeightDsn[0], 6.0);
    EXPECT_DOUBLE_EQ(app.m_hingeSigmaDsn[0], 120.0); // 24 x 5
    UseBlocks(0.0011);
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_hingeHeightDsn[0], 15626.0, 1.0);
    EXPECT_DOUBLE_EQ(app.m_hingeHeightUsedDsn[0], 5.0);
    // Ignoring the hinge height uses Hd as well.
    UseBlocks(5.0);
    app.m_ignoreHingeHeight = 1;
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_hingeHeightUsedDsn[0], 5.0);

    // Panels: Hh reduced to Hd, the table's hinge height 0.
    app.m_facingType = FACING_SEGMENTAL_PANELS;
    app.m_panelUnitWeight = 24.0;
    app.m_panelDepthWu = 0.4;
    app.m_panelGu = 0.2;
    app.m_runBatter = 0.0;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_hingeHeightDsn[0], 0.0);
    EXPECT_DOUBLE_EQ(app.m_hingeHeightUsedDsn[0], 5.0);
    EXPECT_DOUBLE_EQ(app.m_hingeSigmaDsn[0], 120.0);
}

TEST_F(DesignResultsTest, ConnectionCurvesClampAndEndAtTheirLastGivenPoint)
{
    // CRu points at 50 and 120 kPa (0.6 and 0.9), the rest not given
    // (1e7) with a value 1.2 that must not take part. Hd 6 m, 24 kN/m3:
    // normaliser 144 kPa.
    UseBlocks(0.0);
    for (int k = 0; k < 5; ++k) {
        app.m_connCRuSigma[0][k] = k == 0 ? 50.0 : k == 1 ? 120.0 : 1.0e7;
        app.m_connCRuValue[0][k] = k == 0 ? 0.6 : k == 1 ? 0.9 : 1.2;
    }
    app.m_layoutElevation[0] = 5.5; // sigma 12: below the first point
    app.m_layoutElevation[1] = 3.0; // sigma 72: 0.6 + 22 / 70 x 0.3 = 0.694286
    app.m_layoutElevation[2] = 0.0; // sigma 144: beyond 120, flat at 0.9
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_layerCRu[0][0], 0.6);
    EXPECT_NEAR(app.m_layerCRu[0][1], 0.694286, 1e-6);
    EXPECT_NEAR(app.m_layerCRu[0][2], 0.9, 1e-12);

    // A point not given as entered in Imperial units (10000001 lb/ft2 =
    // 478821 kPa) ends the curve the same way.
    app.m_connCRuSigma[0][2] = 478821.0;
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_layerCRu[0][2], 0.9, 1e-12);
    // A third given point does take part: 120 -> 0.9, 240 -> 1.2 at 144.
    app.m_connCRuSigma[0][2] = 240.0;
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_layerCRu[0][2], 0.9 + 24.0 / 120.0 * 0.3, 1e-9);
}

TEST_F(DesignResultsTest, WaterLowersTheTabulatedStressUpToTheHingeHeight)
{
    // Hh = 3.42902 m (batter 5 degrees); water 4 m above the pad.
    UseBlocks(5.0);
    app.m_waterExists = 1;
    app.m_waterHw1 = 4.0;
    app.m_gammaWater = 9.81;
    results::DeriveDesignResults(app);
    const double cru = app.m_layerCRu[0][0];
    // Layer at 1 m: hw = min(3, Hh) = 3: 82.2965 - 29.43 = 52.8665 kPa.
    EXPECT_NEAR(app.m_hingeSigmaDsn[0], 52.8665, 1e-3);
    // Layer at 3 m: hw = 1: 72 - 9.81.
    EXPECT_NEAR(app.m_hingeSigmaDsn[2], 62.19, 1e-9);
    // Water 10 m up: hw capped at Hh: 82.2965 - 9.81 x 3.42902 = 48.6576.
    app.m_waterHw1 = 10.0;
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_hingeSigmaDsn[0], 48.6576, 1e-3);
    EXPECT_DOUBLE_EQ(app.m_layerCRu[0][0], cru); // the ratios ignore water
    // NCMA leaves water out.
    app.m_ncmaActive = 1;
    results::DeriveDesignResults(app);
    EXPECT_NEAR(app.m_hingeSigmaDsn[0], 82.2965, 1e-3);
}

// ---- Connection: strengths, ratios and marks.

class DesignConnectionTest : public DesignResultsTest {
protected:
    // Geogrid type 1: Tult 100 kN/m, connection CRu 0.9, RFd = RFc = 1, so
    // the break strength is Tb = 100 x 0.9 = 90 kN/m; reduction factors
    // 1 x 1 x 1 give Ta = 100 kN/m; Rc 1. Panels, vertical face.
    void SetUp() override
    {
        DesignResultsTest::SetUp();
        app.m_facingType = FACING_FULL_HEIGHT_PRECAST;
        app.m_geosynTult[0] = 100.0;
        app.m_geosynRc[0] = 1.0;
        app.m_connCRu[0] = 0.9;
        app.m_connRFd[0] = app.m_connRFc[0] = 1.0;
        app.m_geosynRFc[0] = app.m_geosynRFd[0] = app.m_geosynRFid[0] = 1.0;
        app.m_connFsBreak[0] = 1.5;
        app.m_geosynFs[0] = 1.5;
    }
};

TEST_F(DesignConnectionTest, BreakAndAvailableStrengthPassFourThousandthsBelow)
{
    struct Case {
        double shortfall;
        int mark;
    };
    for (const Case c : {Case{0.004, 1}, Case{0.006, 0}}) {
        // Break: 90 / To = 1.5 - shortfall; available 100 / To is higher.
        app.m_connForceDesign[0] = 90.0 / (1.5 - c.shortfall);
        // Available strength: 100 / To = 1.5 - shortfall; break 90 / To lower,
        // so its requirement is lowered out of the way.
        app.m_connForceDesign[1] = 100.0 / (1.5 - c.shortfall);
        app.m_connFsBreak[0] = 1.5;
        results::DeriveDesignResults(app);
        EXPECT_NEAR(app.m_dsnConnCdrBreakStatic[0], 1.5 - c.shortfall, 1e-12);
        EXPECT_EQ(app.m_designFailConnection[0], c.mark) << c.shortfall;
        EXPECT_EQ(app.m_designFailConnection[1], 0); // its break is below
        app.m_connFsBreak[0] = 1.0;
        results::DeriveDesignResults(app);
        EXPECT_NEAR(app.m_dsnConnCdrTavailStatic[1], 1.5 - c.shortfall, 1e-12);
        EXPECT_EQ(app.m_designFailConnection[1], c.mark) << c.shortfall;
    }
    EXPECT_DOUBLE_EQ(app.m_dsnConnTcBreakStatic[0], 90.0);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTavailStatic[0], 100.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[1][0], 1.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[2][0], 1.5);
    EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[2][0], 1.125);
}

TEST_F(DesignConnectionTest, BlockPulloutPassesFourThousandthsBelowUnlessLongTermTables)
{
    // Blocks, vertical: CRs curve flat at 0.5, so Tp = 100 x 0.5 = 50 kN/m;
    // required pullout Fs 1.5.
    UseBlocks(0.0);
    for (int k = 0; k < 5; ++k) {
        app.m_connCRsSigma[0][k] = k == 0 ? 0.0 : 1.0e7;
        app.m_connCRsValue[0][k] = 0.5;
        app.m_connCRuSigma[0][k] = k == 0 ? 0.0 : 1.0e7;
        app.m_connCRuValue[0][k] = 1.0;
    }
    app.m_connFsPullout[0] = 1.5;
    app.m_connFsBreak[0] = 0.5;
    app.m_geosynFs[0] = 0.5;
    app.m_connForceDesign[0] = 50.0 / 1.496;
    app.m_connForceDesign[1] = 50.0 / 1.494;
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTcPullStatic[0], 50.0);
    EXPECT_EQ(app.m_designFailConnection[0], 1);
    EXPECT_EQ(app.m_designFailConnection[1], 0);
    // With the CRult/CRcr tables the pullout tests count as met; the ratio
    // keeps its value.
    app.m_useConnectionCRultCRcr = 1;
    for (int k = 0; k < 5; ++k) {
        app.m_connCRcrSigma[0][k] = k == 0 ? 0.0 : 1.0e7;
        app.m_connCRcrValue[0][k] = 0.5;
        app.m_connCRultSigma[0][k] = k == 0 ? 0.0 : 1.0e7;
        app.m_connCRultValue[0][k] = 1.0;
    }
    app.m_connFsLongTerm[0] = 0.5;
    app.m_connRFdLongTerm[0] = 1.0;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailConnection[1], 1);
    EXPECT_NEAR(app.m_dsnConnCdrPullStatic[1], 1.494, 1e-12);
}

TEST_F(DesignConnectionTest, WrapAroundPassesAndItsPulloutRowHoldsNothing)
{
    app.m_facingType = FACING_WRAP_AROUND;
    // A CRs row left by an earlier run must not reach the results.
    app.m_layerCRs[0][0] = 0.77;
    app.m_connForceDesign[0] = 1000.0; // far too weak elsewhere
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_designFailConnection[0], 1);
    EXPECT_EQ(app.m_dsnConnTcPullStatic[0], 0.0);
    EXPECT_EQ(app.m_dsnConnCdrPullStatic[0], 0.0);
    EXPECT_EQ(app.m_dsnConnCdrPullSeismic[0], 0.0);
    EXPECT_EQ(app.m_hingeDepthDsn[0], 0.0);
    EXPECT_EQ(app.m_hingeSigmaDsn[0], 0.0);
}

TEST_F(DesignConnectionTest, ZeroDemandIsUnboundedAndPasses)
{
    app.m_connForceDesign[0] = 0.0;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_dsnConnCdrBreakStatic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_dsnConnCdrTavailStatic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_designFailConnection[0], 1);
    // Seismic demands of 0 when seismicity applies are unbounded too.
    app.m_seismicNotApplicable = 0;
    app.m_tmdDesign[0] = 0.0;
    app.m_tmaxDesignSeis[0] = 0.0;
    app.m_strengthCdrSeismicDesign[0] = 10.0;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_dsnConnCdrBreakSeismic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_dsnConnCdrTavailSeismic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_designFailConnection[0], 1);
}

TEST_F(DesignConnectionTest, SeismicDemandsOfTheBreakAndTheAvailableStrength)
{
    // Tmd 6, Tmax seismic 4, To/Tmax 0.8, connection and creep RFc 2:
    // break demand (6 / 2 + 4) x 0.8 = 5.6; available (6 / 2 + 4) x 0.8 = 5.6.
    // ASD: P = 75 %, q = r = 1: Tb_E = 100 x 0.9 / (1 x 2) = 45, ratio 45 / 5.6.
    app.m_seismicNotApplicable = 0;
    app.m_connRFc[0] = 2.0;
    app.m_geosynRFc[0] = 2.0;
    app.m_tmdDesign[0] = 6.0;
    app.m_tmaxDesignSeis[0] = 4.0;
    app.m_connRatioDesign[0] = 0.8;
    app.m_tTotalSeismicB[0] = 12.5; // To_E = 10
    app.m_layerLtds[0] = 40.0;
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTcBreakSeismic[0], 45.0);
    EXPECT_NEAR(app.m_dsnConnCdrBreakSeismic[0], 45.0 / 5.6, 1e-12);
    // Ta = 100 / (2 x 1 x 1) = 50; ratio 50 / 5.6; the stored Ta_E is LTDS x r/s.
    EXPECT_NEAR(app.m_dsnConnCdrTavailSeismic[0], 50.0 / 5.6, 1e-12);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTavailSeismic[0], 40.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueSeismic[1][0], 1.5 * 0.75);
}

TEST_F(DesignConnectionTest, MetalLayersHaveNoPulloutCriterion)
{
    // Metal strips, method 3: q = 0.9, tension factor 0.75 -> q/s = 1.2;
    // LTDS 50: Ta = 60, CRm 0.9: Tb = 54; spec CDR 1; To 10.
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_rfConnStripsStatic = 0.9;
    app.m_rfConnStripsSeismic = 0.9;
    app.m_rfTensionStripsStatic = 0.75;
    app.m_layerLtds[0] = 50.0;
    app.m_metalConnCRu[0] = 0.9;
    app.m_layerSpecCdrStatic[0] = 1.0;
    results::DeriveDesignResults(app);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTavailStatic[0], 60.0);
    EXPECT_DOUBLE_EQ(app.m_dsnConnTcBreakStatic[0], 54.0);
    EXPECT_DOUBLE_EQ(app.m_dsnConnCdrBreakStatic[0], 5.4);
    EXPECT_DOUBLE_EQ(app.m_dsnConnCdrTavailStatic[0], 6.0);
    EXPECT_EQ(app.m_dsnConnCdrPullStatic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_dsnConnTcPullSeismic[0], results::kUnboundedRatio);
    EXPECT_EQ(app.m_requiredValueStatic[0][0], 0.0);
    EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[1][0], 1.0);
    EXPECT_EQ(app.m_designFailConnection[0], 1);
    // Panels with metal: CRu of the metal type, no depth in the table.
    EXPECT_DOUBLE_EQ(app.m_layerCRu[0][0], 0.9);
    EXPECT_EQ(app.m_hingeDepthDsn[0], 0.0);
}

TEST_F(DesignConnectionTest, ImperialProjectsGiveTheSameResults)
{
    UseBlocks(5.0);
    app.m_seismicNotApplicable = 0;
    app.m_tmdDesign[1] = 3.0;
    results::DeriveDesignResults(app);
    const double cdr = app.m_dsnConnCdrBreakSeismic[1], sigma = app.m_hingeSigmaDsn[1];
    const int mark = app.m_designFailConnection[1];
    app.m_unitSystem = UNITS_IMPERIAL;
    results::DeriveDesignResults(app);
    EXPECT_EQ(app.m_dsnConnCdrBreakSeismic[1], cdr);
    EXPECT_EQ(app.m_hingeSigmaDsn[1], sigma);
    EXPECT_EQ(app.m_designFailConnection[1], mark);
}

} // namespace
