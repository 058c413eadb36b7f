// Seismic coefficients, the closed form of Mononobe-Okabe, the trial-wedge
// search and the Coherent Gravity profile.

#include "engine/DesignStateFunctions.h"
#include "engine/EngineFixture.h"

#include <cmath>

using namespace kolv::test;

namespace {

using SeismicTest = EngineTest;

TEST_F(SeismicTest, Rule145MeetsAtPoint45AndLeavesLargerValues)
{
    // (1.45 - 0.2) 0.2 = 0.25; (1.45 - 0.45) 0.45 = 0.45 (both branches meet); 0.5 stays.
    EXPECT_NEAR(SeismicRule145(0.2), 0.25, 1e-12);
    EXPECT_NEAR(SeismicRule145(0.45), 0.45, 1e-12);
    EXPECT_NEAR(SeismicRule145(0.5), 0.5, 1e-12);
}

TEST_F(SeismicTest, AmAndKhFollowMethodAndSpecification)
{
    app.m_seismicA = 0.2;
    app.m_pga2008 = 0.3;
    app.m_fpga2008 = 1.0;
    app.m_pga2020 = 0.4;
    app.m_fpga2020 = 1.2; // As20 = 0.48
    struct Case {
        int method, spec, option, source;
        double am, kh;
    } cases[] = {
        {METHOD_AASHTO_98, 0, EXT_KH_SAME_AS_INTERNAL, 0, 0.25, 0.25},
        // As08 = 0.3: (1.45 - 0.3) 0.3 = 0.345
        {METHOD_AASHTO_2007, SEISMIC_AASHTO_2008_2010, EXT_KH_SAME_AS_INTERNAL, 0, 0.345, 0.345},
        // Am = As20, but kh of option 0 takes the 1.45 rule of A
        {METHOD_AASHTO_2007, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL, 0, 0.48, 0.25},
        {METHOD_AASHTO_2017, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020, 0, 0.48, 0.48},
        {METHOD_AASHTO_2017, SEISMIC_AASHTO_2017_2020, EXT_KH_DISPLACEMENT_2020, SEISMIC_2020_SECTION_11, 0.24, 0.24},
    };
    for (const Case& c : cases) {
        app.m_designMethod = c.method;
        app.m_seismicSpec = c.spec;
        app.m_externalKhOption = c.option;
        app.m_seismic2020Source = c.source;
        EXPECT_NEAR(SeismicCoefficientAm(app), c.am, 1e-12) << c.method << "/" << c.spec;
        EXPECT_NEAR(ComputeSeismicKh(app), c.kh, 1e-12) << c.method << "/" << c.spec;
        EXPECT_NEAR(app.m_seismicAExternalResult, c.kh, 1e-12);
    }
}

TEST_F(SeismicTest, DisplacementFormKeepsTheValueBeforeThe145RuleForDisplay)
{
    // Method 0, AASHTO form: k = 1.66 * 0.2 * (0.2 / 100)^0.25 = 0.0702; kh = (1.45 - k) k.
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_seismicA = 0.2;
    app.m_externalKhOption = EXT_KH_DISPLACEMENT;
    app.m_displacementFormula = DISPLACEMENT_AASHTO;
    app.m_allowDisplacementAashto = 100.0;
    const double k = 1.66 * 0.2 * std::pow(0.002, 0.25);
    EXPECT_NEAR(ComputeSeismicKh(app), (1.45 - k) * k, 1e-12);
    EXPECT_NEAR(app.m_seismicKhExternalResult, k, 1e-12);
}

TEST_F(SeismicTest, MononobeOkabeClosedForm)
{
    // phi = 30, theta = atan 0.25, delta = omega = i = 0:
    // cos²(30 - 14.036) / (cos²theta (1 + sqrt(sin 30 sin 15.964 / cos theta))²) = 0.51835;
    // theta = 0 gives Rankine, cos²30 / (1 + sin 30)² = 1/3.
    const double theta = std::atan(0.25) / kDegToRad;
    EXPECT_NEAR(MononobeOkabeKae(30.0, theta, 0.0, 0.0, 0.0), 0.518348, 1e-5);
    EXPECT_NEAR(MononobeOkabeKae(30.0, 0.0, 0.0, 0.0, 0.0), 1.0 / 3.0, 1e-6);
    // A slope steeper than phi - theta makes the root term negative: it counts as 0.
    const double c = std::cos((30.0 - theta) * kDegToRad);
    const double ct = std::cos(theta * kDegToRad);
    EXPECT_NEAR(MononobeOkabeKae(30.0, theta, 0.0, 0.0, 20.0), c * c / (ct * ct), 1e-9);
}

class WedgeSearchTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Level backfill, vertical face, delta 0, extent far beyond the critical wedge.
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_backslope = 0.0;
        app.m_backslopeRise = 0.0;
        app.m_batter = 0.0;
        app.m_phiRetained = 30.0;
        app.m_gammaRetained = 20.0;
        app.m_runSlopeAngleKa = 0.0;
        app.m_moWedgeMaxD = 50.0;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_seismicA = 0.2; // Am = 0.25
    }
};

TEST_F(WedgeSearchTest, StaticSearchOnLevelBackfillGivesRankine)
{
    // tan²(45 - 15) = 1/3, critical wedge near 45 + phi/2 = 60 degrees.
    const WedgeSearchOutcome out = ComputeSeismicThrustSearch(app, 2.5, THRUST_STATIC);
    EXPECT_NEAR(out.coefficient, 1.0 / 3.0, 2e-3);
    EXPECT_LE(out.coefficient, 1.0 / 3.0 + 1e-9); // a wedge is never worse than the true maximum
    EXPECT_NEAR(out.criticalAngle, 60.0, 1.0);
}

TEST_F(WedgeSearchTest, SeismicSearchOnLevelBackfillGivesMononobeOkabe)
{
    // The closed form above, about 0.518.
    EXPECT_NEAR(ComputeSeismicThrust(app, 2.5, THRUST_SEISMIC), 0.518348, 3e-3);
}

TEST_F(WedgeSearchTest, RecordingPassesWriteOnlyTheirOwnSlots)
{
    for (double& v : app.m_moWedgeResult) v = -7.0;
    ComputeSeismicThrust(app, 2.5, THRUST_STATIC);
    ComputeSeismicThrust(app, 2.5, THRUST_SEISMIC);
    for (double v : app.m_moWedgeResult) EXPECT_EQ(v, -7.0);

    ComputeSeismicThrust(app, 2.5, THRUST_STATIC_RECORD);
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0) EXPECT_NE(app.m_moWedgeResult[i], -7.0) << i;
        else EXPECT_EQ(app.m_moWedgeResult[i], -7.0) << i;
    }
    // Back plane: height w = 5 m at x = 2.5 m, drawn at w/2; its top at x.
    EXPECT_NEAR(app.m_moWedgeResult[6], 5.0, 1e-9);
    EXPECT_NEAR(app.m_moWedgeResult[4], 2.5, 1e-9);
    EXPECT_NEAR(app.m_moWedgeResult[8], 2.5, 1e-9);
    EXPECT_NEAR(app.m_moWedgeExtra[1], 60.0, 1.0);
}

TEST_F(WedgeSearchTest, NoTrialWithinTheExtentGivesZero)
{
    app.m_moWedgeMaxD = 2.55; // at or below x + 0.1
    const WedgeSearchOutcome out = ComputeSeismicThrustSearch(app, 2.5, THRUST_SEISMIC);
    EXPECT_EQ(out.trials, 0);
    EXPECT_EQ(out.coefficient, 0.0);
    EXPECT_EQ(out.criticalAngle, 0.0);
}

TEST_F(WedgeSearchTest, SteepLongBackslopeStopsNearTheSlope)
{
    // beta = 33.69 degrees (1:1.5), 10 m rise: the wedges flatten toward the
    // slope and the search stops at the first within 5 degrees of it.
    app.m_backslope = 33.69;
    app.m_backslopeRise = 10.0;
    app.m_phiRetained = 40.0;
    const WedgeSearchOutcome out = ComputeSeismicThrustSearch(app, 2.5, THRUST_STATIC_RECORD);
    EXPECT_GT(out.coefficient, 0.0);
    EXPECT_TRUE(std::isfinite(out.coefficient));
    EXPECT_LT(out.trials, 5000);
}

TEST_F(WedgeSearchTest, WallWithoutHeightEndsAtOnce)
{
    app.m_wallHeight = 0.0;
    app.m_embedment = 0.0;
    const WedgeSearchOutcome out = ComputeSeismicThrustSearch(app, 1.0, THRUST_SEISMIC);
    EXPECT_EQ(out.trials, 0);
    EXPECT_EQ(out.coefficient, 0.0);
}

TEST_F(WedgeSearchTest, GroundHeightOnSlopeAndBeyondIt)
{
    // beta = 26.565 (1:2), S = 2 m: run 4 m. At x = 2 m, 5 + 2 * 0.5 = 6 m;
    // beyond the crest 7 m, 3 m past its end.
    app.m_backslope = std::atan(0.5) / kDegToRad;
    app.m_backslopeRise = 2.0;
    double dist = -1.0;
    EXPECT_NEAR(WedgeGroundHeight(app, 2.0, dist), 6.0, 1e-6);
    EXPECT_EQ(dist, 0.0);
    EXPECT_NEAR(WedgeGroundHeight(app, 7.0, dist), 7.0, 1e-9);
    EXPECT_NEAR(dist, 3.0, 1e-6);
}

TEST_F(SeismicTest, CoherentGravityProfile)
{
    // 1 + sin 30 = 1.5 at the top, then 1/12 less per metre, 1.0 at 6 m.
    app.m_phiReinforced = 30.0;
    SetCoherentGravityKProfile(app);
    const double expected[7] = {1.5, 1.416667, 1.333333, 1.25, 1.166667, 1.083333, 1.0};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(app.m_coherentGravityFactor[k], expected[k], 1e-6) << k;
    app.m_phiReinforced = 0.0;
    SetCoherentGravityKProfile(app);
    for (double v : app.m_coherentGravityFactor) EXPECT_DOUBLE_EQ(v, 1.0);
}

} // namespace
