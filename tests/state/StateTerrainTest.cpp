// Defaults of the terrain strata and the phreatic line.

#include "state/StateTerrain.h"

#include "state/Codes.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// The field's own text becomes the row's name, so a failed row says which member is off. The macro
// reads through a local that must be called s, and the cast lets int and double members share one
// row type: a braced initialiser would refuse to narrow a runtime int.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}

TEST(StateTerrainTest, ScalarDefaults)
{
    auto area = ConstructOverDirtyMemory<QzTerrainState>();
    const QzTerrainState& s = *area;
    ExpectScalars({
        ROW(m_terrainLastLayer, 0),
        ROW(m_globalMaxHorzDistMH, 100.0),
        ROW(m_globalMaxVertDistMV, 50.0),
        ROW(m_phreaticSpecified, 0),
        ROW(m_terrainToeX, 20.0),
        ROW(m_terrainToeY, 0.0),
    });
}

// The boundaries are parallel: flat from X = 0 to 90 m, 20 m higher at
// X = 95 and 100 m, stratum k lying 5 (k - 1) m below stratum 1.
TEST(StateTerrainTest, StrataAreParallelAndStepDownFiveMetres)
{
    auto area = ConstructOverDirtyMemory<QzTerrainState>();
    const QzTerrainState& s = *area;
    struct Stratum {
        // References to arrays carry their length in the type, so a stratum member with another
        // number of points stops the build instead of being read past its end.
        const double (&x)[11];
        const double (&y)[11];
        const int (&spare)[2];
        double gamma, cohesion, phi;
    } strata[] = {
        {s.m_stratum1X, s.m_stratum1Y, s.m_stratum1Spare, s.m_stratum1Gamma, s.m_stratum1Cohesion, s.m_stratum1Phi},
        {s.m_stratum2X, s.m_stratum2Y, s.m_stratum2Spare, s.m_stratum2Gamma, s.m_stratum2Cohesion, s.m_stratum2Phi},
        {s.m_stratum3X, s.m_stratum3Y, s.m_stratum3Spare, s.m_stratum3Gamma, s.m_stratum3Cohesion, s.m_stratum3Phi},
        {s.m_stratum4X, s.m_stratum4Y, s.m_stratum4Spare, s.m_stratum4Gamma, s.m_stratum4Cohesion, s.m_stratum4Phi},
        {s.m_stratum5X, s.m_stratum5Y, s.m_stratum5Spare, s.m_stratum5Gamma, s.m_stratum5Cohesion, s.m_stratum5Phi},
    };
    // All five strata share these X values. Points 0 to 8 cover the flat part, X = 0 to 90; points
    // 9 and 10 are on the raised part.
    const double x[11] = {0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100};
    const double flatY[5] = {0, -5, -10, -15, -20};
    const double highY[5] = {20, 15, 10, 5, 0};
    // The local tables hold 5 strata and 11 points, so neither kStrata nor kBoundaryPoints may
    // grow beyond them without new entries here.
    for (int k = 0; k < kStrata; ++k) {
        SCOPED_TRACE(k + 1);
        for (int p = 0; p < kBoundaryPoints; ++p) {
            // Bit for bit: -0.0 equals 0.0 but shows as "-0.00".
            EXPECT_EQ(Bits(strata[k].x[p]), Bits(x[p])) << p;
            // For stratum 3 (k = 2), points 0 to 8 must be at -10 and points 9 and 10 at 10.
            EXPECT_EQ(Bits(strata[k].y[p]), Bits(p < 9 ? flatY[k] : highY[k])) << p;
        }
        EXPECT_EQ(strata[k].spare[0], 20);
        EXPECT_EQ(strata[k].spare[1], 20);
        EXPECT_EQ(strata[k].gamma, 20.0);
        EXPECT_EQ(strata[k].cohesion, 0.0);
        EXPECT_EQ(strata[k].phi, 0.0);
    }
}

// The phreatic line rises uniformly from (0, -25) to (100, 0).
TEST(StateTerrainTest, PhreaticLineRisesUniformly)
{
    auto area = ConstructOverDirtyMemory<QzTerrainState>();
    for (int i = 0; i < kPhreaticPoints; ++i) {
        EXPECT_EQ(Bits(area->m_waterLineX[i]), Bits(10.0 * i)) << i;
        // Multiples of 2.5 this small are exact in binary, so a bit comparison is fair. At i = 10
        // the sum -25 + 25 gives a positive zero, so a stored -0.0 would fail.
        EXPECT_EQ(Bits(area->m_waterLineY[i]), Bits(-25.0 + 2.5 * i)) << i;
    }
    EXPECT_EQ(area->m_waterLineY[10], 0.0);
    EXPECT_EQ(area->m_waterLineSpare[0], 20);
    EXPECT_EQ(area->m_waterLineSpare[1], 20);
}

#undef ROW

} // namespace
