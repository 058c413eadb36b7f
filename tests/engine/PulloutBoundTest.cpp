// The pullout integration along a layer ends whatever it is given. Before
// it counted its steps, a layer of 1e6 m took 3.4 s (1.7e7 steps of
// H/100), one of 1e7 m 19 s, and 1e14 m, NaN or an infinite length never
// ended. A run refuses such layers; the engine must end all the same.

#include "EngineFixture.h"
#include "InternalRun.h"

#include <cmath>
#include <limits>

namespace kolv::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class PulloutBoundTest : public EngineTest {};

// The level wall (Hd = 5 m), static and seismic, layer 3 given each length
// after the internal steps of an ANALYSIS run: both pullout checks take at
// most the steps of one integration per layer each, and the resistance
// they store stays finite.
TEST_F(PulloutBoundTest, IntegrationEndsWhateverTheLength)
{
    UseLevelWall();
    app.m_seismicNotApplicable = 0;
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_2002, 5, 0.5, 1.0, 4.0});
    RunInternalAnalysis(engine, app);
    const double usual = app.m_pulloutPrStatic[2];
    ASSERT_GT(usual, 0.0);

    for (double L : {1e6, 1e7, 1e14, kInf, kNaN, -kInf}) {
        SCOPED_TRACE(testing::Message() << "L = " << L);
        app.m_geoLayerLengthAnl[2] = L;
        const long long before = engine.m_integrationSteps;
        engine.CheckPullout();
        engine.CheckPulloutSeismic();
        EXPECT_LE(engine.m_integrationSteps - before, 2 * 5 * CStartEngine::kMaxIntegrationSteps);
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(std::isfinite(app.m_pulloutPrStatic[i])) << i;
            EXPECT_TRUE(std::isfinite(app.m_pulloutPrSeismic[i])) << i;
        }
    }
    // The usual layer again gives the usual resistance: nothing carried over.
    app.m_geoLayerLengthAnl[2] = 4.0;
    engine.CheckPullout();
    EXPECT_EQ(app.m_pulloutPrStatic[2], usual);
}

// The searches for a required length end at their bound, also when the
// demand or the height is not a finite number (a height of NaN made every
// step NaN, and the search never reached its bound).
TEST_F(PulloutBoundTest, LengthSearchEndsWhateverTheDemandOrHeight)
{
    UseLevelWall();
    PrepareRun(engine, app, {MODE_ANALYSIS, METHOD_AASHTO_2002, 5, 0.5, 1.0, 4.0});
    RunInternalAnalysis(engine, app);
    const double Hd = app.m_runHeight;
    const struct {
        double T, H;
    } cases[] = {{1e300, Hd}, {kNaN, Hd}, {kInf, Hd}, {10.0, kNaN}, {10.0, kInf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", H = " << c.H);
        for (int i = 0; i < 5; ++i) app.m_tmaxPulloutAnalysis[i] = c.T;
        app.m_runHeight = c.H;
        const long long before = engine.m_integrationSteps;
        engine.ComputePulloutResistance();
        engine.CheckPullout();
        EXPECT_LE(engine.m_integrationSteps - before, 2 * 5 * CStartEngine::kMaxIntegrationSteps);
    }
}

} // namespace
} // namespace kolv::test
