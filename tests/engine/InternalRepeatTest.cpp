// Faults of the internal pass found in review: a pass run again must give
// the same numbers, a load never lowers a tension, and a connection curve
// stays flat past its last given point.

#include "EngineFixture.h"
#include "InternalRun.h"

#include "engine/AnalysisColumns.h"

#include <cmath>
#include <vector>

namespace kolv::test {
namespace {

// Steel strips laid out by the optimal-spacing design under LRFD (FHWA
// NHI-10-024): Hd = 6 m (5.5 + 0.5), level backfill, phi_r = 34,
// gamma_r = 20 kN/m³; D1 = 0.4 m, Sv = 0.75 m -> 8 layers at 0.4 .. 5.65 m.
// Fy = 450 MPa, Ac = 100 mm², b = 50 mm, Sh_min = Sh_max = 0.75 m, so
// every layer keeps Sh = 0.75 m whatever its load.
class MetalOptimalLrfdTest : public EngineTest {
protected:
    void SetUp() override
    {
        UseLevelWall();
        app.m_wallHeight = 5.5;
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_internalMethod = INTERNAL_SIMPLIFIED;
        app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
        app.m_metalD1Strips = 0.4;
        app.m_metalSvStrips = 0.75;
        app.m_metalWidthBStrips = 50.0;
        app.m_metalFyStrips = 450.0;
        app.m_metalAcStrips = 100.0;
        app.m_metalShMinStrips = 0.75;
        app.m_metalShMaxStrips = 0.75;
        app.m_rfTensionStripsStatic = 0.75;
        app.m_lfEvInternal = 1.35;
        PrepareRun(engine, app, {MODE_DESIGN, METHOD_FHWA_NHI_10_024, 8, 0.4, 0.75, 5.0});
        engine.DesignOptimalSpacingLayout();
    }

    // The internal steps of a DESIGN run: the pullout pass, the ordinary
    // pass, and the lengths for the global analysis.
    void RunInternalDesign()
    {
        engine.m_excludeLivePass = 1;
        engine.ComputeInternalStability();
        engine.m_excludeLivePass = 0;
        engine.ComputeInternalStability();
        engine.m_pulloutPassFlag = 1;
        engine.ComputePulloutResistance();
        engine.m_pulloutPassFlag = 0;
    }

    std::vector<double> Snapshot() const
    {
        std::vector<double> v;
        for (int i = 0; i < 8; ++i) {
            for (double x : {app.m_layerLtds[i], app.m_layerTavailable[i], app.m_layerRc[i], app.m_layerSh[i],
                             app.m_layerSpecCdrStatic[i], app.m_intRatioStatic[i], app.m_tmaxDesign[i],
                             app.m_tmaxPulloutDesign[i], app.m_globalPulloutStatic[i]})
                v.push_back(x);
        }
        return v;
    }
};

// Ltds = phi_t Fy Ac / b x Rc = 0.75 x 900 kN/m x (0.05 / 0.75) = 45.0 kN/m.
// Bottom layer, band 0 .. 0.775 m, EV = 1.35, Ka = tan²(28) = 0.282715 and
// K/Ka of the strip profile 1.2 at 6 m and 1.2775 at 5.225 m deep:
//   sigma_0 = 1.35 x 0.282715 x 1.2    x 20 x 6     = 54.960 kPa
//   sigma_1 = 1.35 x 0.282715 x 1.2775 x 20 x 5.225 = 50.952 kPa
//   Tmax_0  = 0.775 x (54.960 + 50.952) / 2 = 41.041 kN/m; CDR = 45 / 41.041 = 1.0965.
// Top layer, band 5.275 .. 6 m, K/Ka 1.6275 at 0.725 m:
//   sigma_7 = 1.35 x 0.282715 x 1.6275 x 20 x 0.725 = 9.0068 kPa
//   Tmax_7  = 0.725 x 9.0068 / 2 = 3.2650 kN/m; CDR = 13.783.
TEST_F(MetalOptimalLrfdTest, LayoutStrengthCarriesTheTensionFactorOnce)
{
    EXPECT_EQ(engine.m_runLayerCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(app.m_layerLtds[i], 45.0, 1e-9) << i;
        EXPECT_NEAR(app.m_layerSh[i], 0.75, 1e-12) << i;
        EXPECT_DOUBLE_EQ(app.m_layerSpecCdrStatic[i], 1.0) << i;
    }
    RunInternalDesign();
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(app.m_layerLtds[i], 45.0, 1e-9) << i;
        EXPECT_NEAR(app.m_layerRc[i], 0.05 / 0.75, 1e-12) << i;
    }
    EXPECT_NEAR(app.m_tmaxDesign[0], 41.041, 0.001);
    EXPECT_NEAR(app.m_intRatioStatic[0], 1.0965, 0.0001);
    EXPECT_NEAR(app.m_tmaxDesign[7], 3.2650, 0.0001);
    EXPECT_NEAR(app.m_intRatioStatic[7], 13.783, 0.001);
}

TEST_F(MetalOptimalLrfdTest, RepeatedPassesGiveIdenticalNumbers)
{
    RunInternalDesign();
    const std::vector<double> first = Snapshot();
    RunInternalDesign();
    EXPECT_EQ(Snapshot(), first) << "second run";
    RunInternalDesign();
    EXPECT_EQ(Snapshot(), first) << "third run";
}

// A point load P = 50 kN on level ground behind a steel-strip wall (Hd =
// 5 m, layers at 1.0, 2.5, 4.0 m). The upper leg of the slip surface lies
// 0.3 H = 1.5 m behind the face: a load just beyond it has its zone at the
// top boundary beyond the surface but at the boundary below within it.
// Whatever the position, the top layer's Tmax with the load is never below
// the one without it.
TEST_F(EngineTest, PointLoadNeverLowersTheTopLayerTmax)
{
    UseLevelWall();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    const RunLayout layout{MODE_ANALYSIS, METHOD_AASHTO_98, 3, 1.0, 1.5, 4.0};
    auto topTmax = [&](bool withLoad, double x) {
        app.m_hasPointLoad = withLoad ? 1 : 0;
        app.m_pointD = x;
        app.m_pointPv = 50.0;
        PrepareRun(engine, app, layout);
        engine.ComputeInternalStability();
        return app.m_tmaxDesign[2];
    };
    const double without = topTmax(false, 1.0);
    // Without the load: band 3.25 .. 5 m, K/Ka 1.5625 at 1.75 m:
    // Tmax = 1.75 x 0.282715 x 1.5625 x 20 x 1.75 / 2 = 13.528 kN/m.
    EXPECT_NEAR(without, 13.528, 0.001);
    for (double x = 0.5; x <= 3.5; x += 0.1) EXPECT_GE(topTmax(true, x), without) << "load at x = " << x;
}

// Connection test curves: a point not given has a confining stress above
// 478800 kPa (10000001 kPa stored from SI, 10000001 / 20.8846 = 478821 kPa
// from Imperial units, whatever ratio it holds). Past the last given point
// the curve stays at that point's ratio.
TEST(ConnectionCurve, PointsNotGivenLeaveTheCurveFlat)
{
    const double imperialMark = 10000001.0 / 20.8846;
    const double si[5] = {50.0, 120.0, 10000001.0, 10000001.0, 10000001.0};
    const double imperial[5] = {50.0, 120.0, imperialMark, imperialMark, imperialMark};
    const double ratios[5] = {0.6, 0.9, 0.0, 0.0, 0.0};
    struct Case {
        const double* sigma;
        double x;
        double expected;
    } cases[] = {
        {si, 20.0, 0.6},             // below the first point
        {si, 85.0, 0.75},            // half-way: 0.6 + 35 x 0.3 / 70
        {si, 120.0, 0.9},            // at the last given point
        {si, 144.0, 0.9},            // beyond it
        {si, 300000.0, 0.9},
        {imperial, 85.0, 0.75},
        {imperial, 144.0, 0.9},
        {imperial, 300000.0, 0.9},
        {imperial, 1.0e8, 0.9},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::TestCurveAt(c.sigma, ratios, c.x, engine::kConnectionPointNotGivenAbove), c.expected, 1e-12)
            << (c.sigma == si ? "SI" : "Imperial") << " x = " << c.x;

    // Five given points: the last one holds from there on.
    const double full[5] = {0.0, 50.0, 100.0, 150.0, 200.0};
    const double fullRatio[5] = {0.5, 0.6, 0.7, 0.8, 0.85};
    EXPECT_NEAR(engine::TestCurveAt(full, fullRatio, 175.0, engine::kConnectionPointNotGivenAbove), 0.825, 1e-12);
    EXPECT_NEAR(engine::TestCurveAt(full, fullRatio, 500.0, engine::kConnectionPointNotGivenAbove), 0.85, 1e-12);
}

// The NCMA tables (weights of blocks, kN/m) end at a weight above 145940:
// 10000001 stored from SI, 10000001 / 68.519 = 145946 kN/m from Imperial
// units. Read with the stress tables' bound of 478800 kN/m, the Imperial
// mark of the placeholder's Tultconn curve (10 kN/m, 20 kN/m; then points
// not given with the value 1 lb/ft = 0.0146 kN/m) counted as a point:
// 20 - (50 - 10) x 19.985 / 145936 = 19.9945 at 50 kN/m and
// 20 - 4990 x 19.985 / 145936 = 19.316 at 5000 kN/m, where both unit
// systems must read 20.
TEST(ConnectionCurve, NcmaCurvesEndAtTheirLastGivenPointInBothUnitSystems)
{
    const double mark = 10000001.0 / 68.519;
    const double si[5] = {10.0, 10000001.0, 10000001.0, 10000001.0, 10000001.0};
    const double imperial[5] = {10.0, mark, mark, mark, mark};
    const double siValue[5] = {20.0, 1.0, 1.0, 1.0, 1.0};
    const double imperialValue[5] = {20.0, 1.0 / 68.519, 1.0 / 68.519, 1.0 / 68.519, 1.0 / 68.519};
    for (double x : {5.0, 50.0, 5000.0, 145945.0, 1.0e7}) {
        EXPECT_NEAR(engine::TestCurveAt(si, siValue, x, engine::kNcmaPointNotGivenAbove), 20.0, 1e-12) << x;
        EXPECT_NEAR(engine::TestCurveAt(imperial, imperialValue, x, engine::kNcmaPointNotGivenAbove), 20.0, 1e-12) << x;
    }
    // The default peak bulging curve (N 0, 500, 1000, -, -; V 20, 700, 700,
    // 500, 500) stays at 700 kN/m beyond 1000 kN/m. The bulging reader once
    // ran on towards the empty points' 500 kN/m (500 at a load of 1e7 and
    // more), which as stored from Imperial units lie at 145946 kN/m instead.
    const double bulgN[5] = {0.0, 500.0, 1000.0, 10000001.0, 10000001.0};
    const double bulgV[5] = {20.0, 700.0, 700.0, 500.0, 500.0};
    EXPECT_NEAR(engine::TestCurveAt(bulgN, bulgV, 250.0, engine::kNcmaPointNotGivenAbove), 360.0, 1e-12);
    for (double x : {1000.0, 50000.0, 1.0e7, 2.0e7})
        EXPECT_EQ(engine::TestCurveAt(bulgN, bulgV, x, engine::kNcmaPointNotGivenAbove), 700.0) << x;
}

} // namespace
} // namespace kolv::test
