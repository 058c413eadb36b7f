// Shares of the concentrated loads on the reinforced zone and the lateral
// force of the part beyond it.

#include "engine/EngineFixture.h"

using namespace kolv::test;

namespace {

class LoadsTest : public EngineTest {
protected:
    void SetUp() override
    {
        UseLevelWall();
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_hasStripLoad = 1;
        app.m_stripB[0] = 1.0;
        app.m_stripPvDead[0] = 30.0;
        app.m_stripPvLive[0] = 10.0;
        engine.PrepareWallModel(); // Ka = 1/3, H = 5 m
    }
};

TEST_F(LoadsTest, StripOnTheBlockHasNoLateralForce)
{
    app.m_stripD[0] = 1.0; // centre at 1 m, back at 1.5 m <= L = 4 m
    engine.PrepareWallModel();
    engine.StripLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_EQ(engine.m_stripVIn, 30.0);
    EXPECT_EQ(engine.m_stripH, 0.0);
    engine.StripLoadContribution(1, 2, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_EQ(engine.m_stripVIn, 40.0);
}

TEST_F(LoadsTest, StripBeyondTheBlockPressesFromTwiceItsGapDown)
{
    // Front at L: the pressure starts at the load level, over 5 m; slice i
    // spreads over 0.25 i + 1 m: sum of 0.5 * 40 / (1 + 0.25 i) / 3 = 35.915 kN/m.
    app.m_stripD[0] = 4.5;
    engine.PrepareWallModel();
    engine.StripLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_DOUBLE_EQ(engine.m_stripDepthH, 5.0);
    double expected = 0.0;
    for (int i = 0; i < 10; ++i) expected += 0.5 * 40.0 / (1.0 + 0.25 * i) / 3.0;
    EXPECT_NEAR(engine.m_stripH, expected, 1e-6 * expected); // Ka = 1/3 to 1e-7
    EXPECT_EQ(engine.m_stripVIn, 0.0);
    // 1 m farther out: the pressure starts 2 m lower, so it acts over 3 m.
    app.m_stripD[0] = 5.5;
    engine.PrepareWallModel();
    engine.StripLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_DOUBLE_EQ(engine.m_stripDepthH, 3.0);
}

TEST_F(LoadsTest, IsolatedLoadPerMetreInSiAndPerFootInImperial)
{
    app.m_hasIsolatedLoad = 1;
    app.m_isoL[0] = 0.5;
    app.m_isoPvDead[0] = 12.0;
    app.m_isoD[0] = 1.0;
    engine.PrepareWallModel();
    engine.IsolatedLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_DOUBLE_EQ(engine.m_isoVIn, 12.0); // 0.5 m counts as 1 m
    app.m_unitSystem = UNITS_IMPERIAL;
    engine.IsolatedLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_DOUBLE_EQ(engine.m_isoVIn, 12.0 / 0.5); // 0.5 m is more than one foot
    app.m_isoL[0] = 0.2;
    engine.IsolatedLoadContribution(1, 1, 0.0, 0.0, 4.0, 0.0, 5.0, 0, 1);
    EXPECT_DOUBLE_EQ(engine.m_isoVIn, 12.0 / 0.3048);
}

TEST_F(LoadsTest, HorizontalLoadOverTheBlockAndBeyondTheWedge)
{
    app.m_hasHorizontalLoad = 1;
    app.m_horizPh[0] = 10.0;
    app.m_horizZh[0] = 0.5;
    app.m_horizLb[0] = 0.5;
    engine.PrepareWallModel();
    engine.HorizontalLoadContribution(1, 5.0, 0.0, 4.0, 0.0);
    EXPECT_DOUBLE_EQ(engine.m_horizLoadForce, 10.0);
    EXPECT_DOUBLE_EQ(engine.m_horizLoadArm, 4.5);
    // Beyond L + H tan(45 - 15) = 4 + 2.887: nothing.
    app.m_horizLb[0] = 7.0;
    engine.PrepareWallModel();
    engine.HorizontalLoadContribution(1, 5.0, 0.0, 4.0, 0.0);
    EXPECT_EQ(engine.m_horizLoadForce, 0.0);
    EXPECT_EQ(engine.m_horizLoadResultant, 0.0);
}

TEST_F(LoadsTest, LayerStressesLeaveTheLiveLoadOutOnlyInThePulloutPass)
{
    app.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    engine.PrepareWallModel();
    // Zone 2 m wide: 40 / 2 = 20 kPa, 30 / 2 = 15 kPa in the pullout pass.
    EXPECT_DOUBLE_EQ(engine.StripLoadStressAtLayer(1, 5.0, 1.0, 3.0), 20.0);
    engine.m_excludeLivePass = 1; // the internal pass whose Tmax serves pullout
    EXPECT_DOUBLE_EQ(engine.StripLoadStressAtLayer(1, 5.0, 1.0, 3.0), 15.0);
}

} // namespace
