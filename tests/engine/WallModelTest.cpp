// The wall model: backslope run and equivalent angle, Ka by Rankine and
// Coulomb, load factors, the abutment and the bench of superimposed walls.

#include "engine/EngineFixture.h"

#include <cmath>

using namespace kolv::test;

namespace {

class WallModelTest : public EngineTest {
protected:
    void SetUp() override
    {
        UseLevelWall();
        app.m_designMethod = METHOD_AASHTO_98;
    }
    double Prepared()
    {
        app.m_kaRootTerm = 1.0;
        engine.PrepareWallModel();
        return engine.m_modelKa;
    }
};

TEST_F(WallModelTest, LevelBackslopeRunAndEquivalentAngle)
{
    // beta = 0 with S = 2: a level slope 2 m up that never ends (run 1e8, S 0).
    app.m_backslopeRise = 2.0;
    Prepared();
    EXPECT_EQ(engine.m_modelBackslopeRun, 1e8);
    EXPECT_EQ(engine.m_modelBackslopeRise, 0.0);
    EXPECT_EQ(engine.m_modelSlopeAngleEq, 0.0);
    // beta = 0, S = 0: no slope at all.
    app.m_backslopeRise = 0.0;
    Prepared();
    EXPECT_EQ(engine.m_modelBackslopeRun, 0.0);
    EXPECT_DOUBLE_EQ(app.m_runHeight, 5.0);
}

TEST_F(WallModelTest, BrokenBackCrestWithinTwoHeightsUsesTheEquivalentAngle)
{
    // beta = 26.565 (1:2), S = 2: run 4 m <= 2 Hd = 10 m, so
    // beta_eq = atan(2 / 10) = 11.31 degrees.
    app.m_backslope = std::atan(0.5) / kDegToRad;
    app.m_backslopeRise = 2.0;
    Prepared();
    EXPECT_NEAR(engine.m_modelBackslopeRun, 4.0, 1e-6);
    EXPECT_NEAR(engine.m_modelSlopeAngleEq, std::atan(0.2) / kDegToRad, 1e-9);
    // A crest 12 m back (S = 6): beta_eq = beta.
    app.m_backslopeRise = 6.0;
    Prepared();
    EXPECT_NEAR(engine.m_modelSlopeAngleEq, app.m_backslope, 1e-9);
}

TEST_F(WallModelTest, RankineAndCoulombKa)
{
    // Rankine, level: cos²... (1 - sin 30) / (1 + sin 30) = 1/3.
    EXPECT_NEAR(Prepared(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(app.m_kaExternal, 1.0 / 3.0, 1e-6);
    // Batter 9.99 degrees still Rankine.
    app.m_batter = 9.99;
    EXPECT_NEAR(Prepared(), 1.0 / 3.0, 1e-6);
    // Batter 10: Coulomb with delta = beta_eq = 0, psi = 100:
    // root = sin²30 / sin²100 = 0.25778; Ka = sin²130 / ((1 + 0.50772)² sin 100 sin²100) = 0.27028.
    app.m_batter = 10.0;
    EXPECT_NEAR(Prepared(), 0.270281, 1e-5);
}

TEST_F(WallModelTest, BackslopeSteeperThanPhiRecordsTheNegativeRoot)
{
    // beta = 35 > phi = 30, crest far away (beta_eq = beta): root = cos²35 - cos²30 < 0;
    // beta_eq drops to 30 and Ka = cos 30 (cos 30 - 0) / (cos 30 + 0) = 0.8660.
    app.m_backslope = 35.0;
    app.m_backslopeRise = 20.0;
    EXPECT_NEAR(Prepared(), std::cos(30.0 * kDegToRad), 1e-9);
    const double c35 = std::cos(35.0 * kDegToRad), c30 = std::cos(30.0 * kDegToRad);
    EXPECT_NEAR(app.m_kaRootTerm, c35 * c35 - c30 * c30, 1e-12);
    EXPECT_DOUBLE_EQ(engine.m_modelSlopeAngleEq, 30.0);
    EXPECT_DOUBLE_EQ(app.m_runSlopeAngleKa, 30.0);
}

TEST_F(WallModelTest, LoadFactorsByMethodAndUnfactoredPass)
{
    app.m_liveSurcharge = 10.0;
    app.m_deadSurcharge = 4.0;
    app.m_pointPv = 10.0;
    Prepared(); // method 0: unfactored
    EXPECT_DOUBLE_EQ(engine.m_modelSurcharge, 14.0);
    EXPECT_DOUBLE_EQ(engine.m_modelPointPv, 10.0);
    app.m_designMethod = METHOD_AASHTO_2007; // LS 1.75, ES 1.5
    Prepared();
    EXPECT_DOUBLE_EQ(engine.m_modelLiveSurcharge, 17.5);
    EXPECT_DOUBLE_EQ(engine.m_modelDeadSurcharge, 6.0);
    EXPECT_DOUBLE_EQ(engine.m_modelPointPv, 15.0);
    engine.m_unfactoredModel = 1;
    Prepared();
    EXPECT_DOUBLE_EQ(engine.m_modelSurcharge, 14.0);
    engine.m_unfactoredModel = 0;
    app.m_designMethod = METHOD_STIFFNESS_2020;
    Prepared();
    EXPECT_DOUBLE_EQ(engine.m_modelLiveSurchargeUnfactored, 10.0);
    EXPECT_DOUBLE_EQ(engine.m_modelDeadSurchargeUnfactored, 4.0);
}

TEST_F(WallModelTest, AbutmentOnPilesHasNoFootingLoadButMethod4Has)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutFoundation = ABUT_ON_PILES;
    Prepared();
    EXPECT_EQ(engine.m_isAbutment, 1);
    EXPECT_EQ(engine.m_modelHasStripLoad, 0);
    EXPECT_EQ(engine.m_modelStripDead[0], 0.0);
    // Method 4 takes Pv-d = 50 >= 0.01: footing load Psw ES + Pv-l LS + Pv-d ES
    // = 50 * 1.5 + 50 * 1.75 + 50 * 1.5 = 237.5 kN/m, 0.6 m above the top.
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    Prepared();
    EXPECT_EQ(engine.m_modelHasStripLoad, 1);
    EXPECT_DOUBLE_EQ(engine.m_modelStripDead[0], 237.5);
    EXPECT_DOUBLE_EQ(engine.m_modelStripY[0], -0.6);
    // Piles: ef = 0; method 4 keeps the user's 0.1 unchanged.
    engine.ComputeAbutmentFootingEccentricity();
    EXPECT_DOUBLE_EQ(engine.m_footingEccentricityCalc, 0.1);
    // On piles ef = 0 for the checks; the design state keeps the ef its
    // dialog derived and shows.
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_abutEfAsd = 0.25;
    Prepared();
    engine.ComputeAbutmentFootingEccentricity();
    EXPECT_DOUBLE_EQ(engine.m_footingEccentricityCalc, 0.0);
    EXPECT_DOUBLE_EQ(app.m_abutEfAsd, 0.25);
}

TEST_F(WallModelTest, SuperimposedBenchWithoutSlopeHasNoAreas)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superBackslope2 = 0.005;
    Prepared();
    EXPECT_EQ(engine.m_benchSoilArea, 0.0);
    EXPECT_EQ(engine.m_benchVoidArmY, 0.0);
    // H1 + H2 + E + h = 2.5 + 2 + 0.5 + 0 (h = min(S2, D tan) = 0).
    EXPECT_NEAR(engine.m_modelHeight, 5.0, 1e-6);
    EXPECT_DOUBLE_EQ(engine.m_upperOffset, 0.5);
    EXPECT_EQ(engine.m_modelLengthOption, app.m_lengthOption);
}

TEST_F(WallModelTest, LengthOptionOfSpecialStructures)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    Prepared();
    EXPECT_EQ(engine.m_modelLengthOption, LENGTH_PER_LAYER);
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    Prepared();
    EXPECT_EQ(engine.m_modelLengthOption, LENGTH_UNIFORM);
}

} // namespace
