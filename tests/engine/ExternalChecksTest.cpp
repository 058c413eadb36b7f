// Bearing, sliding and eccentricity of whole walls, static and seismic,
// against hand calculations; and the faults the checks must not have.

#include "engine/EngineFixture.h"

#include <cmath>

using namespace kolv::test;

namespace {

// The level wall of UseLevelWall. Hand values used throughout:
//   Ka = 1/3 (Rankine, level), delta = 0, tan 30 = 0.57735, tan 34 = 0.67451,
//   rho = 21.33 (geogrid default, Rc = 1): tan rho = 0.39048.
//   Block of level k: Hk = 5 - z_k, weight 20 * 4 * Hk = 80 Hk at 2 m;
//   soil thrust F1 = 0.5 * 20 * Hk² / 3 = 10 Hk² / 3 at Hk / 3.
//   Seismic, A = 0.2: kh = Am = 0.25, theta = 14.036; closed form with
//   delta = i = 0: Kae = 0.518348, Ka0 = 1/3, dK = 0.185015.
//   Inertia zone of a level: h_b = Hk, w = Hk / 2: weight 10 Hk² at Hk / 2,
//   P_IR = 2.5 Hk²; seismic thrust 0.5 * 20 * Hk² dK = 10 Hk² dK.
constexpr double kTanRho = 0.3904871; // tan 21.33
constexpr double kDK = 0.185015;

// Within 1e-5 of the hand value, relative: the hand values carry six digits.
void ExpectRelative(double actual, double expected, int level)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected)) << "level " << level;
}

class LevelWallTest : public EngineTest {
protected:
    void Prepare(int method, bool seismic)
    {
        UseLevelWall();
        app.m_seismicNotApplicable = seismic ? 0 : 1;
        app.m_seismicA = 0.2;
        RunLayout run;
        run.method = method;
        PrepareRun(engine, app, run);
    }
    static double Hk(int k) { return k == 0 ? 5.0 : 5.0 - (0.5 + (k - 1)); }
};

TEST_F(LevelWallTest, AsdWallStatic)
{
    Prepare(METHOD_AASHTO_98, false);
    RunExternalChecks(engine, app);

    // Bearing: V = 400, Mr = 800, Mo = 5 * 83.333 / 3 = 138.889;
    // e = 2 - (800 - 138.889) / 400 = 0.34722; B' = 3.30556;
    // q-ult = 0.5 * 3.30556 * 20 * 22.4025 = 740.53; sigma = 121.008; Fs = 6.1196.
    EXPECT_NEAR(app.m_bearingEStatic, 0.347222, 1e-5);
    EXPECT_NEAR(app.m_bearingQultStatic, 740.527, 0.01);
    EXPECT_NEAR(app.m_bearingSigmaVStatic, 121.0084, 1e-3);
    EXPECT_NEAR(app.m_bearingFsStatic, 6.11964, 1e-4);
    EXPECT_NEAR(app.m_bearingForcesStatic[2], 83.3333, 1e-3);

    // Sliding, base: R = min(400 tan 30, 400 tan 34) = 230.940 over D = 83.333: 2.77128.
    EXPECT_NEAR(app.m_slidingResistStatic[0], 230.940, 1e-3);
    EXPECT_NEAR(app.m_slidingDriveStatic[0], 83.3333, 1e-3);
    EXPECT_NEAR(app.m_slidingFsStatic[0], 2.77128, 1e-4);
    // Levels: 80 Hk tan rho / (10 Hk² / 3) = 24 tan rho / Hk (Hk = 4.5: 2.08255).
    for (int k = 1; k <= 5; ++k) ExpectRelative(app.m_slidingFsStatic[k], 24.0 * kTanRho / Hk(k), k);
    EXPECT_EQ(app.m_slidingFsStatic[6], 0.0);

    // Eccentricity: xr = 2 - (10 Hk³ / 9) / (80 Hk), so e/L = Hk² / 288 (base: 0.086806).
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(app.m_eccEoverLStatic[k], Hk(k) * Hk(k) / 288.0, 1e-6) << k;
    EXPECT_NEAR(app.m_eccDetailStatic2.array[1][0], 800.0, 1e-6); // Mr
    EXPECT_NEAR(app.m_eccDetailStatic2.array[0][0], 138.889, 1e-3); // Mo
}

TEST_F(LevelWallTest, AsdWallSeismic)
{
    Prepare(METHOD_AASHTO_98, true);
    RunExternalChecks(engine, app);

    // Bearing: Mo = P_IR y_IR + 0.5 dP 0.6 h + F1 h / 3 = 156.25 + 69.376 + 138.889 = 364.519;
    // e = 2 - (800 - 364.519) / 400 = 0.91130; B' = 2.17740; q-ult = 487.79; sigma = 183.705; Fs = 2.6553.
    EXPECT_NEAR(engine.m_seismicThrustIncrement, 46.2537, 1e-3);
    EXPECT_NEAR(app.m_bearingESeismic, 0.911299, 1e-5);
    EXPECT_NEAR(app.m_bearingFsSeismic, 2.65530, 1e-4);
    EXPECT_NEAR(app.m_bearingFactorTerms[3], 62.5, 1e-9); // P_IR

    // Sliding, base: D = P_IR + P_H = 62.5 + 83.333 + 0.5 * 46.254 = 168.960; 230.940 / 168.960 = 1.36683.
    EXPECT_NEAR(app.m_slidingFsSeismic[0], 1.366832, 1e-5);
    EXPECT_NEAR(app.m_slidingDriveSeismic[0], 168.960, 1e-3);
    // Levels: 80 Hk tan rho / (Hk² (2.5 + 5 dK + 10/3)).
    for (int k = 1; k <= 5; ++k) {
        const double h = Hk(k);
        ExpectRelative(app.m_slidingFsSeismic[k], 80.0 * kTanRho / (h * (2.5 + 5.0 * kDK + 10.0 / 3.0)), k);
        EXPECT_NEAR(app.m_slidingDetailSeismicA.array[3][k], h / 2.0, 1e-9) << k; // y_IR
    }
    // Eccentricity: Mt = 10 Hk³/9 + 0.6 Hk 0.5 (10 Hk² dK) + 0.25 * 10 Hk² * Hk / 2,
    // e/L = Mt / (80 Hk) / 4 = Hk² (10/9 + 3 dK + 1.25) / 320 (base: 0.227825).
    for (int k = 0; k <= 5; ++k) {
        const double h = Hk(k);
        EXPECT_NEAR(app.m_eccEoverLSeismic[k], h * h * (10.0 / 9.0 + 3.0 * kDK + 1.25) / 320.0, 1e-5) << k;
    }
}

TEST_F(LevelWallTest, LrfdWallStatic)
{
    // FHWA-NHI-10-024: EH 1.5, EV 1.35 (bearing) and 1.0 (sliding), phi_b 0.65, phi_s 1.0.
    Prepare(METHOD_FHWA_NHI_10_024, false);
    RunExternalChecks(engine, app);

    // Bearing: V = 1.35 * 400 = 540, Mr = 1080, Mo = 1.5 * 138.889 = 208.333;
    // e = 2 - 871.667 / 540 = 0.385802; B' = 3.228395;
    // q-ult = 0.65 * 0.5 * 3.228395 * 20 * 22.4025 = 470.107; sigma = 167.266; CDR = 2.81054.
    EXPECT_NEAR(app.m_bearingEStatic, 0.385802, 1e-5);
    EXPECT_NEAR(app.m_bearingQultStatic, 470.107, 0.01);
    EXPECT_NEAR(app.m_bearingFsStatic, 2.81054, 1e-4);

    // Sliding: R = 230.940, D = 1.5 * 83.333 = 125: CDR 1.84752; levels 80 Hk tan rho / (5 Hk²).
    EXPECT_NEAR(app.m_slidingDriveStatic[0], 125.0, 1e-3);
    EXPECT_NEAR(app.m_slidingFsStatic[0], 1.847521, 1e-5);
    for (int k = 1; k <= 5; ++k) ExpectRelative(app.m_slidingFsStatic[k], 16.0 * kTanRho / Hk(k), k);

    // Eccentricity: Mo = 1.5 * 10 Hk³ / 9, V = 80 Hk (EV 1.0): e/L = Hk² / 192 (base 0.130208).
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(app.m_eccEoverLStatic[k], Hk(k) * Hk(k) / 192.0, 1e-6) << k;
}

TEST_F(LevelWallTest, LrfdWallSeismic)
{
    // EH seismic 1.5, EQ 1.0, EV 1.35 (bearing) and 1.0 (sliding), phi_bs 0.65.
    Prepare(METHOD_FHWA_NHI_10_024, true);
    RunExternalChecks(engine, app);

    // Bearing: Mo = 0.5 dP 0.6 h + P_IR y_IR + 1.5 F1 h / 3 = 69.376 + 156.25 + 208.333 = 433.96;
    // Mr = 1080, V = 540: e = 2 - 646.04 / 540 = 0.803637; B' = 2.392726;
    // q-ult = 0.65 * 0.5 * 2.392726 * 20 * 22.4025 = 348.42; sigma = 225.684; CDR = 1.54384.
    EXPECT_NEAR(app.m_bearingESeismic, 0.803637, 1e-5);
    EXPECT_NEAR(app.m_bearingFsSeismic, 1.543840, 1e-4);

    // Sliding: demand = (0.5 dP + P_IR) EQ + (D - P_IR - 0.5 dP) EHs = 85.627 + 1.5 * 83.333 = 210.627;
    // CDR = 230.940 / 210.627 = 1.09644. Levels: 80 Hk tan rho / (Hk² (5 dK + 2.5 + 5)).
    EXPECT_NEAR(app.m_slidingFsSeismic[0], 1.096442, 1e-5);
    for (int k = 1; k <= 5; ++k) {
        const double h = Hk(k);
        ExpectRelative(app.m_slidingFsSeismic[k], 80.0 * kTanRho / (h * (5.0 * kDK + 7.5)), k);
    }
    // Eccentricity: Mo = EQ (0.6 Hk 0.5 PAE + MIR) + EHs * 10 Hk³ / 9, V = 80 Hk:
    // e/L = Hk² (3 dK + 1.25 + 1.5 * 10/9) / 320 (base 0.271227).
    for (int k = 0; k <= 5; ++k) {
        const double h = Hk(k);
        EXPECT_NEAR(app.m_eccEoverLSeismic[k], h * h * (3.0 * kDK + 1.25 + 15.0 / 9.0) / 320.0, 1e-5) << k;
    }
}

TEST_F(LevelWallTest, Methods5And6ApplyTheEarthquakeFactorToTheInertiaOnce)
{
    // Method 6, closed form: the third combination governs (static thrust
    // S3 = 1.5 * 83.333 = 125 with the whole inertia):
    // Mo = EQ (S3 h/3 + P_IR y_IR) = EQ (208.333 + 156.25), Mr = 1.35 * 800, V = 540.
    // EQ = 1.2: Mo = 437.5, e = 2 - (1080 - 437.5) / 540 = 0.810185.
    Prepare(METHOD_STIFFNESS_2020, true);
    app.m_lfEqExternal = 1.2;
    engine.CheckBearingCapacity(0);
    engine.CheckBearingCapacitySeismic();
    EXPECT_NEAR(app.m_bearingESeismic, 0.810185, 1e-5);
}

TEST_F(LevelWallTest, WithoutAccelerationTheSeismicChecksEqualTheStaticOnes)
{
    Prepare(METHOD_AASHTO_98, true);
    app.m_seismicA = 0.0;
    RunExternalChecks(engine, app);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_NEAR(app.m_slidingFsSeismic[k], app.m_slidingFsStatic[k], 1e-9) << k;
        EXPECT_EQ(app.m_slidingDetailSeismicA.array[3][k], 0.0) << k; // y_IR of no inertia
        EXPECT_NEAR(app.m_eccEoverLSeismic[k], app.m_eccEoverLStatic[k], 1e-9) << k;
    }
}

TEST_F(LevelWallTest, OverlappingBackToBackWallsWithoutAccelerationHaveNoDemand)
{
    // P_H = 0 and no inertia: the demand is zero and the ratio very large, never infinite.
    Prepare(METHOD_AASHTO_98, true);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_seismicA = 0.0;
    PrepareRun(engine, app, RunLayout{});
    engine.m_lengthAtHalfDistance = 1;
    engine.CheckDirectSliding();
    engine.CheckDirectSlidingSeismic();
    EXPECT_EQ(app.m_slidingFsSeismic[0], 1.0e6);
    EXPECT_TRUE(std::isfinite(app.m_slidingDriveSeismic[0]));
}

TEST_F(LevelWallTest, LeftoverStructureKindDoesNotChangeASimpleWall)
{
    // A battered simple wall whose base ends under the face (b = 5 tan 40 = 4.2 > L = 3).
    UseLevelWall();
    app.m_batter = 40.0;
    RunLayout run;
    run.length = 3.0;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    PrepareRun(engine, app, run);
    RunExternalChecks(engine, app);
    const double bearing = app.m_bearingFsStatic;
    const double sliding = app.m_slidingFsStatic[0];
    const double ecc = app.m_eccEoverLStatic[0];
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    PrepareRun(engine, app, run);
    RunExternalChecks(engine, app);
    EXPECT_DOUBLE_EQ(app.m_bearingFsStatic, bearing);
    EXPECT_DOUBLE_EQ(app.m_slidingFsStatic[0], sliding);
    EXPECT_DOUBLE_EQ(app.m_eccEoverLStatic[0], ecc);
    // Under the face the base carries the wedge 20 * 3² / tan 40 / 2 = 107.25 kN/m.
    EXPECT_NEAR(app.m_eccDetailStatic2.array[8][0], 0.5 * 20.0 * 9.0 / std::tan(40.0 * kDegToRad), 1e-6);
}

TEST_F(LevelWallTest, AbutmentFootingPastTheBlockCarriesNoSurchargeOnIt)
{
    // d = 1.45 > L = 1.2: the surcharge behind the footing lies beyond the
    // block; the vertical force on the base is that of no surcharge.
    UseLevelWall();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutHasVerticalLoad = 0;
    RunLayout run;
    run.length = 1.2;
    PrepareRun(engine, app, run);
    RunExternalChecks(engine, app);
    const double bearingV = app.m_bearingForcesStatic[4];
    const double eccV = app.m_eccDetailStatic2.array[8][0];
    const double resist = app.m_slidingResistStatic[0];
    app.m_abutDeadSurcharge = 12.0;
    PrepareRun(engine, app, run);
    RunExternalChecks(engine, app);
    EXPECT_NEAR(app.m_bearingForcesStatic[4], bearingV, 1e-9);
    EXPECT_NEAR(app.m_eccDetailStatic2.array[8][0], eccV, 1e-9);
    EXPECT_NEAR(app.m_slidingResistStatic[0], resist, 1e-9);
}

TEST_F(LevelWallTest, PointLoadSliceNearTheBlockTakesHalfTheHeightAboveTheTopLayer)
{
    // Point load 0.503 m behind the face, block 0.5 m: a = 0.003, so the first
    // slice spreads over 0.006 m < 0.01 m and takes (5 - 4.5) / 2 = 0.25 m.
    // Slice 0 at the base: (4.994 / 10) * 10 / (0.25 * 5) / 3 = 1.3317 kN/m.
    UseLevelWall();
    app.m_hasPointLoad = 1;
    app.m_pointD = 0.503;
    app.m_pointPv = 10.0;
    RunLayout run;
    run.length = 0.5;
    PrepareRun(engine, app, run);
    engine.CheckDirectSliding();
    const double loadedHeight = 5.0 - 0.006;
    EXPECT_NEAR(app.m_slidingDetailStatic.table[6][0][0], loadedHeight / 10.0 * 10.0 / (0.25 * 5.0) / 3.0, 1e-6);
    // One layer: the height above it; no layer at all: half the wall.
    run.layers = 0;
    PrepareRun(engine, app, run);
    engine.CheckDirectSliding();
    EXPECT_NEAR(app.m_slidingDetailStatic.table[6][0][0], loadedHeight / 10.0 * 10.0 / (2.5 * 5.0) / 3.0, 1e-6);
}

TEST_F(LevelWallTest, StaticSlidingClearsTheSeismicResults)
{
    Prepare(METHOD_AASHTO_98, true);
    RunExternalChecks(engine, app);
    EXPECT_GT(app.m_slidingFsSeismic[0], 0.0);
    engine.CheckDirectSliding();
    for (int k = 0; k < 101; ++k) EXPECT_EQ(app.m_slidingFsSeismic[k], 0.0);
}

} // namespace
