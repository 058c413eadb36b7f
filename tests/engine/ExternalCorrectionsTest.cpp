// Corrections of the external checks and the DESIGN length searches, each
// against the number an engineer works out by hand: the abutment's self
// weight counted once in the seismic bearing check, the constrained-wedge Ka
// of methods 5 and 6 that no earlier run can change, the point load right
// behind the reinforced zone, and the ground over a battered face under a
// slope.

#include "engine/EngineFixture.h"

#include "engine/DesignStateFunctions.h"
#include "engine/ExternalForces.h"

#include <cmath>

using namespace kolv::test;

namespace {

class ExternalCorrectionsTest : public EngineTest {
protected:
    void Prepare(int method, bool seismic, int mode = MODE_ANALYSIS)
    {
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = 0.2;
        RunLayout run;
        run.mode = mode;
        run.method = method;
        PrepareRun(engine, app, run);
    }
};

// Bridge abutment under FHWA-NHI-10-024 on its spread footing (L = 4 m, the
// footing load within the block). The seat's self weight Psw enters the
// footing load (strip 1) as Psw gES, is taken out of that line and acts on
// its own as Psw gES: raising Psw by 100 kN/m raises V by 100 x 1.5 = 150 kN/m,
// in the seismic check as in the static one.
TEST_F(ExternalCorrectionsTest, AbutmentSelfWeightTakesTheDeadLoadFactorOnce)
{
    UseLevelWall();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    app.m_lfEsStatic = 1.5;
    double staticV[2], seismicV[2];
    const double selfWeight[2] = {0.0, 100.0};
    for (int i = 0; i < 2; ++i) {
        app.m_abutPvSw = selfWeight[i];
        Prepare(METHOD_FHWA_NHI_10_024, true);
        engine.CheckBearingCapacity(0);
        engine.CheckBearingCapacitySeismic();
        staticV[i] = app.m_bearingForcesStatic[4];
        seismicV[i] = app.m_bearingForcesSeismic[4];
    }
    EXPECT_NEAR(staticV[1] - staticV[0], 150.0, 1e-9);
    EXPECT_NEAR(seismicV[1] - seismicV[0], 150.0, 1e-9);
}

// AASHTO 2017-2020 with the constrained wedge: the static check takes the
// static wedge at the back of the reinforced zone as Ka. On the level wall
// (H = 5 m, phi 30) that wedge gives tan²(45 - 15) = 1/3 within the step of
// the search, so the earth thrust is 0.5 x 20 x 5² / 3 = 83.3 kN/m, times
// gEH = 1.5 = 125 kN/m. Whatever ran before (the same run again, a seismic
// check, another project) the numbers stay the same.
TEST_F(ExternalCorrectionsTest, ConstrainedWedgeKaDoesNotDependOnEarlierRuns)
{
    auto useProject = [&](bool sloped) {
        UseLevelWall();
        app.m_backslope = sloped ? 26.0 : 0.0;
        app.m_backslopeRise = sloped ? 3.0 : 0.0;
        app.m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
        app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL_2020;
        app.m_pga2020 = 0.4;
        app.m_fpga2020 = 1.0;
        app.m_moWedgeMaxD = 50.0;
        Prepare(METHOD_AASHTO_2017, true);
    };
    struct Result {
        double fs, e, thrust, V;
    };
    auto run = [&] {
        engine.PrepareWallModel();
        RunExternalChecks(engine, app);
        engine.PrepareWallModel();
        engine.CheckBearingCapacity(0);
        return Result{app.m_bearingFsStatic, app.m_bearingEStatic, app.m_bearingForcesStatic[2],
                      app.m_bearingForcesStatic[4]};
    };
    useProject(false);
    engine.CheckBearingCapacity(0);
    const Result first{app.m_bearingFsStatic, app.m_bearingEStatic, app.m_bearingForcesStatic[2],
                       app.m_bearingForcesStatic[4]};
    EXPECT_NEAR(first.thrust, 125.0, 1.25);
    const Result again = run();
    useProject(true);
    run();
    useProject(false);
    const Result afterOther = run();
    for (const Result& r : {again, afterOther}) {
        EXPECT_DOUBLE_EQ(r.fs, first.fs);
        EXPECT_DOUBLE_EQ(r.e, first.e);
        EXPECT_DOUBLE_EQ(r.thrust, first.thrust);
        EXPECT_DOUBLE_EQ(r.V, first.V);
    }
}

// A 10 kN point load 0.5 mm behind the block of the level wall (L = 4 m,
// H = 5 m, Ka = 1/3): the loaded height is 5 - 0.001 = 4.999 m in ten slices
// of 0.4999 m; slice i spreads over 0.24995 i + 0.001 m, except the first,
// narrower than 0.01 m, which takes half the height above the top layer,
// (5 - 4.5) / 2 = 0.25 m. Force = 0.4999 x 10 / 5 / 3 x sum(1 / width)
// = 0.33327 x 15.2936 = 5.097 kN/m (without the floor the first slice alone
// would give 0.33327 / 0.001 = 333 kN/m).
TEST_F(ExternalCorrectionsTest, PointLoadRightBehindTheBlockSpreadsOverTheFloorDepth)
{
    UseLevelWall();
    app.m_hasPointLoad = 1;
    app.m_pointPv = 10.0;
    app.m_pointD = 4.0005;
    Prepare(METHOD_AASHTO_98, false);
    engine.CheckBearingCapacity(0);
    EXPECT_NEAR(app.m_bearingForcesStatic[17], 5.0968, 0.0005);
    // The searches take the same slices.
    EXPECT_NEAR(engine::PointLoadAtBase(10.0, 5.0, 0.0005, 1.0 / 3.0, 0.25).force, 5.0968, 0.0005);
}

// A face battered at 10 degrees (H = 5 m, b = 5 tan 10 = 0.8816 m) under a
// 20-degree slope rising 1 m (run 1 / tan 20 = 2.7475 m). The slope starts at
// the top of the face and ends b + run = 3.6291 m from the toe, with no step:
//   x = b + 0.01:        5 + 0.01 tan 20          = 5.0036
//   x = run + 0.01:      5 + (run + 0.01 - b) tan 20 = 5.6828 (still on the slope)
//   x = b + run - 0.01:  6 - 0.01 tan 20          = 5.9964
//   x = b + run + 0.01:  5 + 1                    = 6
TEST_F(ExternalCorrectionsTest, GroundOverABatteredFaceRisesOverTheWholeRun)
{
    UseLevelWall();
    app.m_batter = 10.0;
    app.m_backslope = 20.0;
    app.m_backslopeRise = 1.0;
    Prepare(METHOD_AASHTO_98, false);
    const double b = 0.8816350;
    const double run = 2.7474771;
    struct Point {
        double x, g;
    } points[] = {{b + 0.01, 5.00364}, {run + 0.01, 5.68275}, {b + run - 0.01, 5.99636}, {b + run + 0.01, 6.0}};
    for (const Point& p : points) {
        SCOPED_TRACE(p.x);
        EXPECT_NEAR(engine.GroundHeightAt(p.x, b, 0.0, 5.0, 1), p.g, 1e-4);
    }
}

// The eccentricity check clears its trailing arrays at every level, 100 too,
// as the searches do: a level 100 of an earlier run does not survive.
TEST_F(ExternalCorrectionsTest, EccentricityCheckClearsAllOneHundredAndOneLevels)
{
    UseLevelWall();
    Prepare(METHOD_AASHTO_98, false);
    app.m_eccDetailStatic.array[0][100] = 7.0;
    app.m_eccDetailSeismic.array[0][100] = 7.0;
    engine.CheckEccentricity();
    EXPECT_EQ(app.m_eccDetailStatic.array[0][100], 0.0);
    EXPECT_EQ(app.m_eccDetailSeismic.array[0][100], 0.0);
}

// AASHTO 2017-2020, level wall H = 5 m, vertical face, L = 4 m, live surcharge
// 10 kPa (static 10 x 1.75 = 17.5 kPa, seismic 10 x 0.5 = 5 kPa), Ka = 1/3,
// delta = 0, kh = (1.45 - 0.2) 0.2 = 0.25, closed form Kae = 0.51835 (method 5
// takes the whole thrust P_AE = 0.5 x 20 x 5² x 0.51835 = 129.59 kN/m at
// 5/3 m), inertia P_IR = 0.25 x 20 x 2.5 x 5 = 62.5 kN/m at 2.5 m. The
// seismic surcharge thrust 5 x 5 / 3 = 8.333 kN/m (at 2.5 m, 20.83 kN m/m)
// acts in every combination once; the static thrust of the third one is the
// soil's alone, 0.5 x 20 x 5² / 3 x gEH.
TEST_F(ExternalCorrectionsTest, Methods56CountTheSurchargeOnce)
{
    auto prepare = [&](double gEH, double gLS) {
        UseLevelWall();
        app.m_liveSurcharge = 10.0;
        app.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
        app.m_lfEhStatic = gEH;
        app.m_lfLsStatic = gLS;
        Prepare(METHOD_AASHTO_2017, true);
    };
    // Eccentricity at the base, gEH = 1.5: combination 3 governs with
    //   Mo = 20.83 + 83.33 x 1.5 x 5/3 + 62.5 x 2.5 = 20.83 + 208.33 + 156.25 = 385.42,
    // Mr = 400 x 2 = 800, V = 400, e/L = (2 - (800 - 385.42) / 400) / 4 = 0.24089.
    prepare(1.5, 1.75);
    engine.CheckEccentricity();
    engine.CheckEccentricitySeismic();
    EXPECT_NEAR(app.m_eccDetailSeismic2.array[0][0], 385.42, 0.01);
    EXPECT_NEAR(app.m_eccEoverLSeismic[0], 0.24089, 0.00002);
    // Bearing, the same combination with gEV = 1.35 and the seismic
    // surcharge on the block (5 x 4 = 20 kN/m at 2 m): V = 540 + 20 = 560,
    // Mr = 1080 + 40 = 1120, e = 2 - (1120 - 385.42) / 560 = 0.68824 m.
    engine.CheckBearingCapacity(0);
    engine.CheckBearingCapacitySeismic();
    EXPECT_NEAR(app.m_bearingESeismic, 0.68824, 0.00002);
    // Sliding at the base, gEH = gLS = 1: the seismic demand without the
    // inertia and half the increment is 8.333 + 129.59 = 137.92 kN/m, so
    // F1 = R / (62.5 / 2 + 137.92) = R / 169.17 governs (F3 = R / (83.33 +
    // 16.67 + 62.5) = R / 162.5), with R = 400 tan 30 = 230.94: F = 1.36513.
    prepare(1.0, 1.0);
    engine.CheckDirectSliding();
    engine.CheckDirectSlidingSeismic();
    EXPECT_NEAR(app.m_slidingDriveSeismic[0], 169.17, 0.01);
    EXPECT_NEAR(app.m_slidingFsSeismic[0], 1.36513, 0.00002);
}

} // namespace
