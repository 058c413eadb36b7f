// Each external length search judges a trial length as its check judges the
// same length: the check passes at the length the search stored, and fails
// a little (1 %) below it, where the search would not have stopped. Walls
// where the two once wrote different arithmetic: the seismic combinations
// of methods 5 and 6 (the static check's thrusts in the third combination,
// the user's Kae, the dead surcharge on the block), the front-slope factor
// of the bearing factors, and the arm of the vertical part of half the
// seismic thrust under a backslope.

#include "engine/EngineFixture.h"

#include <cmath>
#include <functional>
#include <string>

using namespace kolv::test;

namespace {

class SearchCheckAgreementTest : public EngineTest {
protected:
    void Prepare(int method, bool seismic, double A = 0.2)
    {
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = A;
        app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
        app.m_externalDelta = 15.0;
        RunLayout run;
        run.mode = MODE_DESIGN;
        run.method = method;
        run.layers = 5;
        PrepareRun(engine, app, run);
    }
    // The layout the check reads: the base and every layer at the lengths
    // the search stored for them, times f.
    void UseLevelLengths(const double* req, double f)
    {
        app.m_layoutUniformLength = app.m_layoutRefLength = req[0] * f;
        for (int i = 0; i < engine.m_runLayerCount; ++i) app.m_layoutLength[i] = req[i + 1] * f;
    }
    void UseBaseLength(double L)
    {
        app.m_layoutUniformLength = app.m_layoutRefLength = L;
        for (int i = 0; i < engine.m_runLayerCount; ++i) app.m_layoutLength[i] = L;
    }
};

struct Wall {
    const char* what;
    int method;
    std::function<void(CQzApp&)> make;
};

// Walls under an earthquake of A = 0.2 (kh 0.2 x 1.25 = 0.25 under the
// same-as-internal rule), the level wall of the hand checks otherwise.
const Wall kSeismicWalls[] = {
    // Factored surcharges (live 10, dead 8 kPa, gamma_EH 1.5): the third
    // combination of methods 5 and 6 takes the static check's thrusts.
    {"AASHTO 2017-2020, live and dead surcharge", METHOD_AASHTO_2017,
     [](CQzApp& a) {
         a.m_liveSurcharge = 10.0;
         a.m_deadSurcharge = 8.0;
     }},
    // The user's Kae of 0.6 (Ka 0.35) in place of the closed form.
    {"AASHTO 2017-2020, the user's Ka and Kae", METHOD_AASHTO_2017,
     [](CQzApp& a) {
         a.m_kaKaeMethod = KAKAE_USER;
         a.m_userKa = 0.35;
         a.m_userKae = 0.6;
         a.m_liveSurcharge = 10.0;
     }},
    // A backslope of 10 degrees rising 1 m and the user's wall friction of
    // 20 degrees: K_AE at the slope angle of the check.
    {"AASHTO 2017-2020, backslope and the user's wall friction", METHOD_AASHTO_2017,
     [](CQzApp& a) {
         a.m_backslope = 10.0;
         a.m_backslopeRise = 1.0;
         a.m_externalDeltaUserSpecified = 1;
         a.m_externalDelta = 20.0;
     }},
    // A backslope of 2 degrees rising 1 m under ASD: the vertical part of
    // half the seismic thrust resists at half the thrust's height.
    {"AASHTO 2002, 2 degree backslope rising 1 m", METHOD_AASHTO_2002,
     [](CQzApp& a) {
         a.m_wallHeight = 5.5;
         a.m_backslope = 2.0;
         a.m_backslopeRise = 1.0;
     }},
    {"AASHTO 2007, live surcharge", METHOD_AASHTO_2007, [](CQzApp& a) { a.m_liveSurcharge = 10.0; }},
};

TEST_F(SearchCheckAgreementTest, SeismicSlidingSearchStopsWhereItsCheckFirstPasses)
{
    for (const Wall& w : kSeismicWalls) {
        SCOPED_TRACE(w.what);
        app.ResetToDefaults();
        UseLevelWall();
        w.make(app);
        Prepare(w.method, true);
        engine.m_aborted = 0;
        // The seismic search takes the friction of the layers as the static
        // search left it, as in a run.
        engine.DesignLengthForSliding();
        engine.DesignLengthForSlidingSeismic();
        ASSERT_EQ(engine.m_aborted, 0);
        const bool lrfd = IsLrfdMethod(w.method);
        const double req = lrfd ? app.m_cdrSliding : app.m_fsSliding * app.m_seismicFsSlidingPercent / 100.0;
        double searched[101];
        for (int k = 0; k <= engine.m_runLayerCount; ++k) searched[k] = app.m_reqLengthSlidingSeismic[k];

        UseLevelLengths(searched, 1.0);
        engine.CheckDirectSliding();
        engine.CheckDirectSlidingSeismic();
        for (int k = 0; k <= engine.m_runLayerCount; ++k)
            EXPECT_GE(app.m_slidingFsSeismic[k], req) << "level " << k << " at " << searched[k] << " m";
        // The base and the lowest layer ask the longest lengths; 1 % shorter
        // they slide.
        UseLevelLengths(searched, 0.99);
        engine.CheckDirectSliding();
        engine.CheckDirectSlidingSeismic();
        for (int k = 0; k <= 1; ++k)
            EXPECT_LT(app.m_slidingFsSeismic[k], req) << "level " << k << " at 0.99 x " << searched[k] << " m";
    }
}

TEST_F(SearchCheckAgreementTest, SeismicEccentricitySearchStopsWhereItsCheckFirstPasses)
{
    for (const Wall& w : kSeismicWalls) {
        SCOPED_TRACE(w.what);
        app.ResetToDefaults();
        UseLevelWall();
        w.make(app);
        Prepare(w.method, true);
        engine.m_aborted = 0;
        engine.DesignLengthForEccentricitySeismic();
        ASSERT_EQ(engine.m_aborted, 0);
        const double lim = IsLrfdMethod(w.method) ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding;
        double searched[101];
        for (int k = 0; k <= engine.m_runLayerCount; ++k) searched[k] = app.m_reqLengthEccSeismic[k];

        UseLevelLengths(searched, 1.0);
        RunExternalChecks(engine, app);
        for (int k = 0; k <= engine.m_runLayerCount; ++k)
            EXPECT_LT(app.m_eccEoverLSeismic[k], lim) << "level " << k << " at " << searched[k] << " m";
        UseLevelLengths(searched, 0.99);
        RunExternalChecks(engine, app);
        EXPECT_GE(app.m_eccEoverLSeismic[0], lim) << "the base at 0.99 x " << searched[0] << " m";
    }
}

// The bearing searches stop at the shorter of the lengths their phases ask
// (eccentricity and bearing capacity); at it the check meets both, 1 %
// below it one of them fails.
TEST_F(SearchCheckAgreementTest, SeismicBearingSearchStopsWhereItsCheckFirstPasses)
{
    for (const Wall& w : kSeismicWalls) {
        SCOPED_TRACE(w.what);
        app.ResetToDefaults();
        UseLevelWall();
        w.make(app);
        Prepare(w.method, true);
        engine.m_aborted = 0;
        engine.DesignLengthForBearingSeismic();
        ASSERT_EQ(engine.m_aborted, 0);
        const bool lrfd = IsLrfdMethod(w.method);
        const double req = lrfd ? app.m_cdrBearing : app.m_fsBearing * app.m_seismicFsBearingPercent / 100.0;
        const double lim = lrfd ? app.m_seismicEoLBearingLrfd : app.m_seismicEoLBearing;
        const double L = app.m_reqLengthBearingSeismic;
        auto meets = [&](double length) {
            UseBaseLength(length);
            engine.CheckBearingCapacity(0);
            engine.CheckBearingCapacitySeismic();
            return app.m_bearingFsSeismic >= req && std::fabs(app.m_bearingESeismic) < lim * length;
        };
        EXPECT_TRUE(meets(L)) << L << " m: Fs " << app.m_bearingFsSeismic << ", e " << app.m_bearingESeismic;
        EXPECT_FALSE(meets(0.99 * L)) << "0.99 x " << L << " m";
    }
}

// Methods 5 and 6 reduce N_c and N_gamma for a slope in front of the wall by
// a factor of the footing's width: at H/1000 it is near 1, at the length of
// the wall far smaller. Level wall (Hd 5 m), live 10 kPa, the front sloping
// down at 26 degrees 5 m high from a bench of 0.5 m.
TEST_F(SearchCheckAgreementTest, BearingSearchTakesTheFrontSlopeFactorAtTheLengthTried)
{
    for (const bool seismic : {false, true}) {
        SCOPED_TRACE(seismic ? "seismic" : "static");
        app.ResetToDefaults();
        UseLevelWall();
        app.m_liveSurcharge = 10.0;
        app.m_frontSoilSloping = 1;
        app.m_frontSlopeHs = 5.0;
        app.m_frontBenchBs = 0.5;
        app.m_frontSlopeAngle = 26.0;
        Prepare(METHOD_AASHTO_2017, seismic);
        engine.m_aborted = 0;
        engine.DesignLengthForBearing(0);
        if (seismic) engine.DesignLengthForBearingSeismic();
        ASSERT_EQ(engine.m_aborted, 0);
        const double L = seismic ? app.m_reqLengthBearingSeismic : app.m_reqLengthBearingStatic;
        auto fs = [&](double length) {
            UseBaseLength(length);
            engine.CheckBearingCapacity(0);
            if (seismic) engine.CheckBearingCapacitySeismic();
            return seismic ? app.m_bearingFsSeismic : app.m_bearingFsStatic;
        };
        EXPECT_GE(fs(L), app.m_cdrBearing) << L << " m";
        EXPECT_LT(fs(0.99 * L), app.m_cdrBearing) << "0.99 x " << L << " m";
    }
}

} // namespace
