// Bearing capacity factors: Meyerhof's factors, the slope factors and the
// reduction table with its interpolation.

#include "engine/EngineFixture.h"

using namespace kolv::test;

namespace {

class BearingFactorsTest : public EngineTest {
protected:
    void SetUp() override
    {
        UseLevelWall();
        PrepareRun(engine, app, RunLayout{});
    }
};

TEST_F(BearingFactorsTest, MeyerhofFactors)
{
    // Nq = e^(pi tan phi) tan²(45 + phi/2), Nc = (Nq - 1) / tan phi, Ng = 2 (Nq + 1) tan phi.
    struct Case {
        double phi, nq, nc, ng;
    } cases[] = {
        {28.0, 14.72, 25.80, 16.72},
        {30.0, 18.40, 30.14, 22.40},
        {34.0, 29.44, 42.16, 41.06},
        {0.0, 1.0, 5.14159265359, 0.0}, // Nc = pi + 2
    };
    for (const Case& c : cases) {
        app.m_phiFoundation = c.phi;
        engine.CheckBearingCapacity(0);
        EXPECT_NEAR(app.m_bearingNq, c.nq, 0.01) << c.phi;
        EXPECT_NEAR(app.m_bearingNc, c.nc, c.phi == 0.0 ? 1e-11 : 0.01) << c.phi;
        EXPECT_NEAR(app.m_bearingNgamma, c.ng, 0.01) << c.phi;
    }
}

TEST_F(BearingFactorsTest, FrontSlopeFactors)
{
    // 2H:1V with Ns = 20 * 5 / 2 = 50 >= 6: Nc is 0. Cohesionless: Ns counts as 10000.
    app.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    app.m_cFoundation = 2.0;
    EXPECT_EQ(engine.SlopeBearingFactorNc(), 0.0);
    app.m_cFoundation = 100.0; // Ns = 1: 4.27 - 0.655
    EXPECT_NEAR(engine.SlopeBearingFactorNc(), 3.615, 1e-12);
    // N_gamma on a 3H:1V slope at phi = 30: 10 / 22.4.
    app.m_frontSlopeKind = FRONT_SLOPE_3H_1V;
    app.m_phiFoundation = 30.0;
    EXPECT_NEAR(engine.SlopeBearingFactorNgamma(), 10.0 / 22.4, 1e-12);
    app.m_frontSlopeKind = FRONT_HORIZONTAL_WALL;
    EXPECT_EQ(engine.SlopeBearingFactorNgamma(), 1.0);
    EXPECT_EQ(engine.SlopeBearingFactorNc(), 5.14);
}

TEST_F(BearingFactorsTest, ReductionTableInterpolation)
{
    app.m_frontSlopeHs = 5.0;
    app.m_frontBenchBs = 0.0;
    app.m_frontSlopeAngle = 40.0;
    app.m_phiFoundation = 30.0;
    app.m_gammaFoundation = 20.0;
    // phi 30, B/Hs = 1, b/B = 0, s = 40, cohesionless: 0.
    app.m_cFoundation = 0.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 0.0, 1e-12);
    // The same with Ns = 20 * 5 / 50 = 2: 0.33.
    app.m_cFoundation = 50.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 0.33, 1e-12);
    // Ns = 5 weighs the Ns = 4 column (0.26) and the cohesionless one (0) equally.
    app.m_cFoundation = 20.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 0.13, 1e-12);
    // s = 5: half-way between level ground and the 10-degree value (0.73 at Ns = 4, 0.67 cohesionless).
    app.m_frontSlopeAngle = 5.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 1.0 + 0.5 * (0.5 * (0.73 + 0.67) - 1.0), 1e-12);
    app.m_frontSlopeAngle = 0.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 1.0, 1e-12);
    // B/Hs beyond the table reads its end rows: B/Hs = 4 is the row of 2.
    app.m_frontSlopeAngle = 40.0;
    app.m_cFoundation = 0.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(20.0), engine.InterpolateBearingFactor(10.0), 1e-12);
    // phi = 25: half-way between the 20 and 30 blocks (B/Hs 1, b/B 0, s 40, cohesionless: 0 and 0).
    app.m_phiFoundation = 25.0;
    EXPECT_NEAR(engine.InterpolateBearingFactor(5.0), 0.0, 1e-12);
}

TEST_F(BearingFactorsTest, FrictionAngleAbove40ReadsThe40DegreeRows)
{
    app.m_frontSlopeHs = 5.0;
    app.m_frontBenchBs = 0.0;
    app.m_frontSlopeAngle = 20.0;
    app.m_cFoundation = 0.0;
    app.m_phiFoundation = 40.0;
    const double at40 = engine.InterpolateBearingFactor(5.0);
    EXPECT_NEAR(at40, 0.45, 1e-12); // phi 40, B/Hs 1, b/B 0, s 20, cohesionless
    app.m_phiFoundation = 48.0;
    const double at48 = engine.InterpolateBearingFactor(5.0);
    EXPECT_DOUBLE_EQ(at48, at40);
    EXPECT_GE(at48, 0.0);
    EXPECT_LE(at48, 1.0);
}

} // namespace
