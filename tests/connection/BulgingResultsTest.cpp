// The bulging values per layer and the overturning check of the
// unreinforced top, against numbers worked by hand.

#include "connection/BulgingResults.h"

#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace connection;

// One layer at 1 m of a 3 m wall: stress 10 kPa at the layer, 2 kPa at the top.
CQzApp& SingleLayer()
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_SI;
    app.m_layoutLayerCount = 1;
    app.m_runHeight = 3.0;
    app.m_layoutElevation[0] = 1.0;
    app.m_facingLateralStress[0] = 10.0;
    app.m_intLevelValueC[1] = 2.0;
    app.m_tmaxDesign[0] = 40.0; // the top layer subtracts nothing
    app.m_connForceAnalysis[0] = 9.0;
    app.m_bulgBlockWeight[0] = 6.0;
    app.m_bulgUltCapacity[0] = 30.0;
    app.m_bulgServCapacity[0] = 18.0;
    app.m_geoLayerTypeAnl[0] = 5;
    app.m_geosynRcAnl[4] = 0.8;
    app.m_ncmaFsBulging = 1.5;
    return app;
}

TEST(BulgingResults, SingleLayerCarriesTheWholeStrip)
{
    const BulgingResults r = ComputeBulging(SingleLayer(), kBulgingStatic);
    ASSERT_EQ(r.rows.size(), 1u);
    const BulgingRow& row = r.rows[0];
    // S = (2 + 10) / 2 x (3 - 1) = 12 kN/m; nothing above to subtract.
    EXPECT_DOUBLE_EQ(row.netShear, 12.0);
    EXPECT_DOUBLE_EQ(row.coverageRatio, 0.8); // type 5 takes the fifth Rc
    EXPECT_DOUBLE_EQ(row.tmd, 0.0);
    EXPECT_DOUBLE_EQ(row.connectionForce, 9.0);
    ASSERT_TRUE(row.hasFactors);
    EXPECT_DOUBLE_EQ(row.fsVu, 2.5);        // 30 / 12
    EXPECT_DOUBLE_EQ(row.fsVuService, 1.5); // 18 / 12, equal to the target: not marked
    EXPECT_FALSE(row.failsVu);
    EXPECT_FALSE(row.failsVuService);
}

TEST(BulgingResults, NegativeShearHasNoFactorAndTargetMarksBelowOnly)
{
    CQzApp& app = theApp();
    app.m_layoutLayerCount = 2;
    app.m_runHeight = 2.0;
    app.m_layoutElevation[0] = 0.0;
    app.m_layoutElevation[1] = 1.0;
    app.m_facingLateralStress[0] = 20.0;
    app.m_facingLateralStress[1] = 10.0;
    app.m_intLevelValueC[2] = 0.0;
    app.m_tmaxDesign[0] = 3.0;
    app.m_tmaxDesign[1] = 25.0;
    app.m_bulgUltCapacity[1] = 7.45;
    app.m_bulgServCapacity[1] = 7.5;
    app.m_ncmaFsBulging = 1.5;
    const BulgingResults r = ComputeBulging(app, kBulgingStatic);
    ASSERT_EQ(r.rows.size(), 2u);
    // Top: S1 = (0 + 10) / 2 x 1 = 5; 7.45 / 5 = 1.49 red, 7.5 / 5 = 1.50 not.
    EXPECT_DOUBLE_EQ(r.rows[1].netShear, 5.0);
    EXPECT_NEAR(r.rows[1].fsVu, 1.49, 1e-12);
    EXPECT_TRUE(r.rows[1].failsVu);
    EXPECT_FALSE(r.rows[1].failsVuService);
    // Lower: S0 = (10 + 20) / 2 x 1 = 15; P0 = 5 + 15 - 25 = -5: "N/A".
    EXPECT_DOUBLE_EQ(r.rows[0].netShear, -5.0);
    EXPECT_FALSE(r.rows[0].hasFactors);
    EXPECT_FALSE(r.rows[0].failsVu);
    EXPECT_FALSE(r.rows[0].failsVuService);
}

TEST(BulgingResults, TinyPositiveShearHasNoFactorEither)
{
    CQzApp& app = SingleLayer();
    app.m_layoutElevation[0] = 0.0;
    app.m_runHeight = 1.0;
    app.m_facingLateralStress[0] = 0.0001;
    app.m_intLevelValueC[1] = 0.0;
    // P = 0.0001 / 2 x 1 = 0.00005 kN/m: below the floor, no failing 0.
    const BulgingRow row = ComputeBulging(app, kBulgingStatic).rows[0];
    EXPECT_NEAR(row.netShear, 0.00005, 1e-15);
    EXPECT_FALSE(row.hasFactors);
    EXPECT_FALSE(row.failsVu);
    EXPECT_TRUE(std::isfinite(row.fsVu));
}

TEST(BulgingResults, SeismicCoefficient)
{
    EXPECT_NEAR(NcmaSeismicCoefficient(0.3), 0.345, 1e-12); // (1.45 - 0.3) x 0.3
    EXPECT_DOUBLE_EQ(NcmaSeismicCoefficient(0.5), 0.5);     // above 0.45: A
    EXPECT_DOUBLE_EQ(NcmaSeismicCoefficient(0.0), 0.0);
}

TEST(BulgingResults, SeismicSingleLayerWithInertiaAndIncrement)
{
    CQzApp& app = SingleLayer();
    app.m_seismicA = 0.3;
    app.m_blockUnitWeight = 20.0;
    app.m_blockDepthWu = 0.5;
    app.m_seisInertiaIncrement[1] = 4.0;
    app.m_phiReinforced = 30.0;
    app.m_runBatter = 5.0;
    app.m_seisDynIncrement[0] = 1.25;
    app.m_seisTotalLoadA[0] = 11.0;
    const BulgingRow row = ComputeBulging(app, kBulgingSeismic).rows[0];
    // Am = 0.345; I = 0.345 x 20 x 0.5 x (3 - 1) = 6.9;
    // d = 2/3 x 30 - 5 = 15 deg, cos 15 x 4 = 3.863703; P = 3.863703 + 12 + 6.9 = 22.763703.
    EXPECT_NEAR(row.netShear, 22.763703, 1e-6);
    EXPECT_DOUBLE_EQ(row.tmd, 1.25);
    EXPECT_DOUBLE_EQ(row.connectionForce, 11.0);
}

TEST(BulgingResults, SeismicSubtractsLayersAboveWithTheirIncrements)
{
    CQzApp& app = theApp();
    app.m_layoutLayerCount = 2;
    app.m_runHeight = 2.0;
    app.m_layoutElevation[0] = 0.0;
    app.m_layoutElevation[1] = 1.0;
    app.m_facingLateralStress[0] = 20.0;
    app.m_facingLateralStress[1] = 10.0;
    app.m_intLevelValueC[2] = 0.0;
    app.m_tmaxDesign[1] = 2.0;
    app.m_seisDynIncrement[1] = 1.0;
    app.m_seismicA = 0.5; // Am = 0.5
    app.m_blockUnitWeight = 20.0;
    app.m_blockDepthWu = 0.5;
    app.m_seisInertiaIncrement[1] = 3.0;
    app.m_seisInertiaIncrement[2] = 1.0;
    app.m_phiReinforced = 30.0;
    app.m_runBatter = 25.0; // 20 - 25 < 0: the angle is 0, the full increment
    const BulgingResults r = ComputeBulging(app, kBulgingSeismic);
    // Top: 1 + S1 5 + I1 (0.5 x 20 x 0.5 x 1 = 5) = 11.
    EXPECT_NEAR(r.rows[1].netShear, 11.0, 1e-12);
    // Lower: 3 + (5 + 15) + I0 (0.5 x 20 x 0.5 x 2 = 10) - (2 + 1) = 30.
    EXPECT_NEAR(r.rows[0].netShear, 30.0, 1e-12);
}

TEST(BulgingResults, ImperialTopLayerHandedOverInDisplayUnits)
{
    CQzApp& app = SingleLayer();
    app.m_unitSystem = UNITS_IMPERIAL;
    const BulgingResults r = ComputeBulging(app, kBulgingStatic);
    EXPECT_DOUBLE_EQ(r.rows[0].fsVu, 2.5); // factors do not depend on units
    BulgingSrwInput in;
    ASSERT_TRUE(BulgingSrwInputFrom(app, r, in));
    EXPECT_NEAR(in.blockWeight, 6.0 * 68.519, 1e-9);
    EXPECT_NEAR(in.stressTop, 2.0 * 20.8846, 1e-9);
    EXPECT_NEAR(in.stressTopLayer, 10.0 * 20.8846, 1e-9);
    EXPECT_NEAR(in.height, 2.0 * 3.28084, 1e-9);
    EXPECT_DOUBLE_EQ(in.fsVuService, 1.5);

    app.m_layoutLayerCount = 0;
    EXPECT_FALSE(BulgingSrwInputFrom(app, ComputeBulging(app, kBulgingStatic), in));
}

// The unreinforced top: sigma_top 0, sigma_tl 10 kPa, h 0.6 m, W 6 kN/m,
// vertical facing, Gu 0.15 m.
BulgingSrwInput TopInput(int view)
{
    BulgingSrwInput in;
    in.view = view;
    in.blockWeight = 6.0;
    in.stressTop = 0.0;
    in.stressTopLayer = 10.0;
    in.height = 0.6;
    return in;
}

CQzApp& TopApp()
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_SI;
    app.m_runBatter = 0.0;
    app.m_blockGu = 0.15;
    app.m_phiReinforced = 30.0;
    app.m_runSlopeAngleEq = 0.0;
    app.m_gammaReinforced = 20.0;
    app.m_runHeight = 3.0;
    return app;
}

TEST(BulgingSrw, StaticOverturning)
{
    CQzApp& app = TopApp();
    app.m_seismicA = 0.3; // not used by the static view
    const BulgingSrwResult r = ComputeBulgingSrw(app, TopInput(kBulgingStatic));
    // M drive = 10 x 0.6 / 2 x 0.6 / 3 = 0.6; M resist = 6 x 0.15 = 0.9; FSot = 1.50.
    EXPECT_NEAR(r.momentDrive, 0.6, 1e-12);
    EXPECT_NEAR(r.momentResist, 0.9, 1e-12);
    EXPECT_NEAR(r.fsot, 1.5, 1e-12);
}

TEST(BulgingSrw, SeismicWithoutAccelerationIsStatic)
{
    CQzApp& app = TopApp();
    app.m_seismicA = 0.0;
    const BulgingSrwResult r = ComputeBulgingSrw(app, TopInput(kBulgingSeismic));
    EXPECT_DOUBLE_EQ(r.am, 0.0);
    EXPECT_NEAR(r.kae, r.ka, 1e-12);
    EXPECT_NEAR(r.fsot, 1.5, 1e-12);
}

TEST(BulgingSrw, NoUnreinforcedHeightFloorsTheDrivingMoment)
{
    BulgingSrwInput in = TopInput(kBulgingStatic);
    in.height = 0.0;
    const BulgingSrwResult r = ComputeBulgingSrw(TopApp(), in);
    EXPECT_DOUBLE_EQ(r.momentDrive, 0.0);
    EXPECT_NEAR(r.fsot, 6.0 * 0.15 / 0.0001, 1e-6); // W x Gu / 0.0001 = 9000
}

TEST(BulgingSrw, SlopeSteeperThanFrictionClampsBothCoefficients)
{
    CQzApp& app = TopApp();
    app.m_runSlopeAngleEq = 40.0; // beta > phi = 30: both roots' arguments negative
    app.m_seismicA = 0.2;
    const BulgingSrwResult r = ComputeBulgingSrw(app, TopInput(kBulgingSeismic));
    // delta = 20, omega = 0, q0 and q clamped at 0:
    // KA = cos^2 30 / cos 20 = 0.75 / 0.939693 = 0.798133.
    EXPECT_NEAR(r.ka, 0.798133, 1e-6);
    // Am = 1.25 x 0.2 = 0.25, theta = atan 0.25 = 14.036242 deg;
    // KAE = cos^2(15.963758) / (cos 14.036242 x cos 34.036242) = 1.149784.
    EXPECT_NEAR(r.kae, 1.149784, 1e-6);
    // dK = 0.351651 x cos 20 = 0.330444; F = (0.48 - 0.036) x 0.330444 x 20 x 3 = 8.803021,
    // a = (0.72 - 0.036) / (2.4 - 0.18) = 0.308108;
    // M drive = 0.25 x 6 x 0.3 + 0.6 + 8.803021 x 0.308108 = 0.45 + 0.6 + 2.712282 = 3.762282.
    EXPECT_NEAR(r.momentDrive, 3.762282, 1e-5);
    EXPECT_NEAR(r.fsot, 0.9 / 3.762282, 1e-5);
}

} // namespace
