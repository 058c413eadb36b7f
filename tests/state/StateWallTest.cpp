// Defaults of the simple wall, its loads, water, barrier and embedment.

#include "state/StateWall.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// The argument may be an array element as well as a plain member: m_barrierRuptureLoad[0] is
// reported with its subscript, so two slots of one array stay distinguishable. A local named s
// must be in scope.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}

TEST(StateWallTest, ScalarDefaults)
{
    auto area = ConstructOverDirtyMemory<QzWallState>();
    const QzWallState& s = *area;
    // Switches and option codes are compared as numbers beside the lengths and loads. Most
    // switches start at 0, but m_barrierRuptureAtConnection and m_impactIncludeRFcr start at 1, so
    // zero-filling the state would not give these defaults.
    ExpectScalars({
        ROW(m_wallHeight, 4.5),
        ROW(m_batter, 0.0),
        ROW(m_backslope, 20.0),
        ROW(m_backslopeRise, 2.0),
        ROW(m_deadSurcharge, 0.0),
        ROW(m_liveSurcharge, 0.0),
        ROW(m_livePercent, 100),
        ROW(m_hasStripLoad, 0),
        ROW(m_hasIsolatedLoad, 0),
        ROW(m_hasPointLoad, 0),
        ROW(m_hasHorizontalLoad, 0),
        ROW(m_waterExists, 0),
        ROW(m_waterHw1, 0.0),
        ROW(m_waterHw2, 0.0),
        ROW(m_gammaWater, 9.81),
        ROW(m_waterInRun, 0),
        ROW(m_liveLoadTmaxOption, 0),
        ROW(m_barrierKind, 0),
        ROW(m_barrierRuptureAtConnection, 1),
        ROW(m_trafficSurcharge, 12.0),
        ROW(m_gammaImpact, 1.35),
        ROW(m_impactIncludeRFcr, 1),
        ROW(m_stripLoadMode, 0),
        ROW(m_liveSurchargeIgnoredSeismic, 0),
        ROW(m_stripLiveIgnoredSeismic, 0),
        ROW(m_pointD, 1.0),
        ROW(m_pointPv, 10.0),
        ROW(m_embedment, 0.5),
        ROW(m_frontSlopeKind, 4),
        ROW(m_frontSlopeHs, 5.0),
        ROW(m_embedmentE1, 0.0),
        ROW(m_frontBenchBs, 3.0),
        ROW(m_frontSlopeAngle, 20.0),
        ROW(m_frontSoilSloping, 0),
    });
}

// The traffic barrier's loads are lb/ft values kept as unrounded
// quotients: shown in Imperial units they come back as 2300, 600 and 1300.
TEST(StateWallTest, BarrierLoadsAreImperialValuesStoredInSi)
{
    auto area = ConstructOverDirtyMemory<QzWallState>();
    const QzWallState& s = *area;
    // The expected values are written as the divisions themselves, since a rounded decimal such as
    // 33.5673 would not equal the stored double.
    ExpectScalars({
        ROW(m_barrierRuptureLoad[0], 2300.0 / 68.519),
        ROW(m_barrierRuptureLoad[1], 600.0 / 68.519),
        ROW(m_barrierPulloutLoad[0], 1300.0 / 68.519),
        ROW(m_barrierPulloutLoad[1], 600.0 / 68.519),
    });
    // 2300 / 68.519 is about 33.56733, so the stored value lies some 0.00003 from the rounded
    // figure, inside the tolerance.
    EXPECT_NEAR(s.m_barrierRuptureLoad[0], 33.5673, 1e-4);
    // Dividing and then multiplying by the same factor can lose the last bit, hence a comparison
    // that allows a few units in the last place. It also ties kFactorForcePerLength to the 68.519
    // used in the rows above: if one changes alone, this line fails.
    EXPECT_DOUBLE_EQ(s.m_barrierRuptureLoad[0] * kFactorForcePerLength, 2300.0);
}

// Only load #1 of each kind carries a load; the others keep their
// geometric defaults.
TEST(StateWallTest, PerLoadDefaults)
{
    auto area = ConstructOverDirtyMemory<QzWallState>();
    const QzWallState& s = *area;
    // The traffic barrier and the flexible post keep separate arrays but start from the same seven
    // factors, so one table serves both.
    const double resistFactors[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(s.m_barrierResistFactors[k], resistFactors[k]) << k;
        EXPECT_EQ(s.m_flexPostResistFactors[k], resistFactors[k]) << k;
    }
    // Strip and isolated loads are checked in one loop, which relies on both sets of arrays having
    // at least kStripLoads entries.
    for (int i = 0; i < kStripLoads; ++i) {
        // Index 0 is load #1, so the dead and live magnitudes start as 10, 0, 0 and so on, while
        // widths and distances are 1.0 for every index.
        const double load = i == 0 ? 10.0 : 0.0;
        EXPECT_EQ(s.m_stripB[i], 1.0) << i;
        EXPECT_EQ(s.m_stripD[i], 1.0) << i;
        EXPECT_EQ(s.m_stripY[i], 0.0) << i;
        EXPECT_EQ(s.m_stripPvDead[i], load) << i;
        EXPECT_EQ(s.m_stripPvLive[i], load) << i;
        EXPECT_EQ(s.m_stripQvDead[i], load) << i;
        EXPECT_EQ(s.m_stripQvLive[i], load) << i;
        EXPECT_EQ(s.m_isoL[i], 1.0) << i;
        EXPECT_EQ(s.m_isoPvDead[i], load) << i;
        EXPECT_EQ(s.m_isoPvLive[i], load) << i;
        EXPECT_EQ(s.m_isoD[i], 1.0) << i;
        EXPECT_EQ(s.m_isoB[i], 1.0) << i;
        EXPECT_EQ(s.m_isoY[i], 0.0) << i;
    }
    // Horizontal loads have their own count, so they need their own loop. Only the force differs
    // by index; the two 0.5 values hold for all of them.
    for (int i = 0; i < kHorizontalLoads; ++i) {
        EXPECT_EQ(s.m_horizPh[i], i == 0 ? 10.0 : 0.0) << i;
        EXPECT_EQ(s.m_horizZh[i], 0.5) << i;
        EXPECT_EQ(s.m_horizLb[i], 0.5) << i;
    }
    // Both slots of each pair start alike here, so one expected value is enough. The traffic
    // barrier loads differ between their slots and are therefore checked element by element in the
    // test above.
    ExpectArrays({
        {"m_flexPostRuptureLoad", SlotsOf(s.m_flexPostRuptureLoad), {2}, 2.2},
        {"m_flexPostPulloutLoad", SlotsOf(s.m_flexPostPulloutLoad), {2}, 2.2},
        {"m_barrierTStrength", SlotsOf(s.m_barrierTStrength), {2}, 0.0},
        {"m_barrierTPullout", SlotsOf(s.m_barrierTPullout), {2}, 0.0},
        {"m_barrierTConnection", SlotsOf(s.m_barrierTConnection), {2}, 0.0},
        {"m_barrierCdrStrength", SlotsOf(s.m_barrierCdrStrength), {2}, 0.0},
        {"m_barrierCdrConnection", SlotsOf(s.m_barrierCdrConnection), {2}, 0.0},
        {"m_barrierCdrPullout", SlotsOf(s.m_barrierCdrPullout), {2}, 0.0},
        {"m_barrierPulloutResist", SlotsOf(s.m_barrierPulloutResist), {2}, 0.0},
    });
}

#undef ROW

} // namespace
