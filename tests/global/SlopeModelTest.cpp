// The slope model handed to the slip-circle kernel, the layers' tension
// diagrams and the terrain conflict check.

#include "global/model/SlopeModel.h"
#include "global/model/TensionDiagrams.h"
#include "global/model/TerrainCheck.h"

#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<CQzApp> App()
{
    auto app = std::make_unique<CQzApp>();
    app->m_geometryKind = GEOMETRY_SIMPLE;
    app->m_rorDefaultExtent = 4.0;
    return app;
}

int IndexOf(const SlopeModel& m, double x, double tol = 1e-6)
{
    for (int i = 0; i < kSlipProfilePoints; ++i)
        if (std::fabs(m.profileX[i] - x) <= tol) return i;
    return -1;
}

// The default terrain (stratum 1 flat at 0 up to X = 90, rising to 20 at
// X = 95), toe at X = 20, simple wall H = 4.5 m, E = 0.5 m, no batter,
// backslope 20 degrees rising 2 m, reinforced soil 4 m deep:
//   Hd = 5, t = 0.0001, v = 2 / tan 20 = 5.4950, fg = Hd + S = 7;
//   stratum 1 reaches 7 on its segment 90..95 at X = 91.75: x = 71.75 from the toe;
//   zone back at x = 4 + (k-1)0.00001, in front of the crest: on the backslope
//   7 - 2 (5.4951 - 4) / 5.4950 = 6.4559 (wall frame);
//   front ground at E = 0.5, the toe at 0.
TEST(SlopeModel, SimpleWallOnTheDefaultTerrain)
{
    auto app = App();
    const SlopeModel m = BuildSlopeModel(*app);
    ASSERT_EQ(m.refusal, SlopeModelRefusal::None);
    EXPECT_DOUBLE_EQ(m.wallHeight, 5.0);
    EXPECT_DOUBLE_EQ(m.faceTopX, 0.0001);
    for (int i = 1; i < kSlipProfilePoints; ++i) ASSERT_LT(m.profileX[i - 1], m.profileX[i]) << i;

    const int toe = IndexOf(m, 0.0, 0.0);
    ASSERT_GE(toe, 0);
    EXPECT_EQ(m.profileY[0][toe], 0.0);
    EXPECT_DOUBLE_EQ(m.profileY[0][toe - 1], 0.5); // the embedment point just in front
    EXPECT_DOUBLE_EQ(m.profileY[0][1], 0.5);       // stratum 1 in front of the toe, raised by E

    const int face = IndexOf(m, 0.0001);
    ASSERT_GE(face, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][face], 5.0);
    const int crest = IndexOf(m, 0.0001 + 2.0 / std::tan(20.0 * 3.1415926535 / 180.0), 1e-9);
    ASSERT_GE(crest, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][crest], 7.0);
    EXPECT_DOUBLE_EQ(m.profileY[1][crest], 7.0); // the zone ends in front of the crest

    const int zone = IndexOf(m, 4.0);
    ASSERT_GE(zone, 0);
    EXPECT_NEAR(m.profileY[0][zone], 6.4559, 1e-4);
    EXPECT_DOUBLE_EQ(m.profileY[1][zone], 0.0);
    EXPECT_NEAR(m.profileY[1][zone + 4], 4 * (5.0 + 1.4559) / 5.0, 1e-3); // (Hd + rise at ext) / 5 steps

    const int meet = IndexOf(m, 71.75);
    ASSERT_GE(meet, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][meet], 7.0);
    EXPECT_DOUBLE_EQ(m.profileY[2][meet], 7.0);
    EXPECT_NEAR(m.profileY[2][IndexOf(m, 70.0)], 0.0, 1e-12); // natural ground under the fill

    // Only one stratum: rows 3 to 6 at -900; no water line.
    for (int i = 0; i < kSlipProfilePoints; ++i) {
        ASSERT_EQ(m.profileY[3][i], -900.0);
        ASSERT_EQ(m.profileY[7][i], -900.0);
    }
    // The kernel's profile is the same, turned half a turn about the toe.
    for (int i = 0; i < kSlipProfilePoints; ++i) {
        ASSERT_EQ(m.kernel.profileX[i], -m.profileX[kSlipProfilePoints - 1 - i]);
        ASSERT_EQ(m.kernel.soilTop[0][i], -m.profileY[0][kSlipProfilePoints - 1 - i]);
    }
}

// Every structure kind on the default terrain gives an ascending profile of
// finite levels with the facing's top at (faceTopX, Hd).
TEST(SlopeModel, EveryKindGivesAnOrderedProfile)
{
    for (int kind = 0; kind <= 4; ++kind) {
        auto app = App();
        if (kind > 0) {
            app->m_geometryKind = GEOMETRY_COMPLEX;
            app->m_structureKind = kind;
        }
        const SlopeModel m = BuildSlopeModel(*app);
        ASSERT_EQ(m.refusal, SlopeModelRefusal::None) << kind;
        for (int i = 1; i < kSlipProfilePoints; ++i) ASSERT_LT(m.profileX[i - 1], m.profileX[i]) << kind << " " << i;
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < kSlipProfilePoints; ++i) ASSERT_TRUE(std::isfinite(m.profileY[r][i]));
        // Superimposed walls: the upper facing rises from the bench at the same
        // x, so its top is the point 0.0001 further on.
        bool found = false;
        for (int i = 0; i < kSlipProfilePoints; ++i)
            if (std::fabs(m.profileX[i] - m.faceTopX) <= 0.00011 && std::fabs(m.profileY[0][i] - m.wallHeight) < 1e-9)
                found = true;
        EXPECT_TRUE(found) << kind;
    }
}

// A backslope of 1.5 degrees or less has no rise: the crest sits 0.0001 behind
// the top of the facing, and the plateau lies at Hd.
TEST(SlopeModel, FlatBackslope)
{
    auto app = App();
    app->m_backslope = 1.5;
    const SlopeModel m = BuildSlopeModel(*app);
    const int crest = IndexOf(m, 0.0002, 1e-9);
    ASSERT_GE(crest, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][crest], 5.0);
    EXPECT_GE(IndexOf(m, 70.0 + 5.0 / 20.0 * 5.0), 0); // stratum 1 reaches 5 at X = 91.25
}

// The abutment's sixth zone point lies on the surface behind the footing
// step (Hd + h'), not at Hd.
TEST(SlopeModel, AbutmentZoneClosesOnTheRaisedSurface)
{
    auto app = App();
    app->m_geometryKind = GEOMETRY_COMPLEX;
    app->m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    const SlopeModel m = BuildSlopeModel(*app);
    const double plateau = app->m_abutH + app->m_embedment + app->m_abutHPrime;
    const int six = IndexOf(m, 0.0001 + 4.0 + 0.0001, 1e-9);
    ASSERT_GE(six, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][six], plateau);
    EXPECT_DOUBLE_EQ(m.profileY[1][six], plateau);
}

// Terrains the builder cannot model are refused with a reason instead of
// read past their points: a toe outside stratum 1, and a stratum 1 that
// never rises to the plateau.
TEST(SlopeModel, UnreachableTerrainIsRefused)
{
    auto app = App();
    app->m_terrainToeX = 150.0;
    EXPECT_EQ(BuildSlopeModel(*app).refusal, SlopeModelRefusal::ToeOutsideTerrain);
    app = App();
    for (double& y : app->m_stratum1Y) y = 0.0;
    const SlopeModel m = BuildSlopeModel(*app);
    EXPECT_EQ(m.refusal, SlopeModelRefusal::PlateauUnreachable);
    EXPECT_FALSE(m.refusalReason.empty());
    app = App();
    app->m_geometryKind = GEOMETRY_COMPLEX;
    app->m_structureKind = STRUCTURE_BACK_TO_BACK;
    app->m_b2bDistanceW = 200.0; // the far facing lies beyond the last point
    EXPECT_EQ(BuildSlopeModel(*app).refusal, SlopeModelRefusal::PlateauUnreachable);
}

// Loads in the kernel frame: isolated loads of 10 + 10 kN on b = 2 m spread
// over L = 1 m give 20 / 2 = 10 kPa, over L = 2 m 20 / 4 = 5 kPa; a
// horizontal load with Lb = 0 gives Ph / 0.001.
TEST(SlopeModel, LoadPressures)
{
    auto app = App();
    app->m_hasIsolatedLoad = 1;
    app->m_hasHorizontalLoad = 1;
    app->m_isoB[0] = app->m_isoB[1] = 2.0;
    app->m_isoL[0] = 1.0;
    app->m_isoL[1] = 2.0;
    app->m_isoPvDead[0] = app->m_isoPvDead[1] = 10.0;
    app->m_isoPvLive[0] = app->m_isoPvLive[1] = 10.0;
    app->m_isoD[0] = 3.0;
    app->m_horizLb[0] = 0.0;
    app->m_horizPh[0] = 10.0;
    const SlopeModel m = BuildSlopeModel(*app);
    EXPECT_EQ(m.kernel.hasIsolated, 1);
    EXPECT_DOUBLE_EQ(m.kernel.isoQ[0], 10.0);
    EXPECT_DOUBLE_EQ(m.kernel.isoQ[1], 5.0);
    // Range xf + D -/+ b/2 = 2.0001 .. 4.0001, negated; no second placing.
    EXPECT_DOUBLE_EQ(m.kernel.isoA[0], -2.0001);
    EXPECT_DOUBLE_EQ(m.kernel.isoB[0], -4.0001);
    EXPECT_EQ(m.kernel.isoC[0], -1000000.0);
    EXPECT_EQ(m.kernel.hasHorizontal, 1);
    EXPECT_DOUBLE_EQ(m.kernel.horizP[0], 10.0 / 0.001);
}

std::unique_ptr<CQzApp> Sample(const char* file)
{
    auto app = std::make_unique<CQzApp>();
    const auto path = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / file;
    EXPECT_TRUE(kolv::file::LoadProject(*app, path.string()).ok()) << path;
    return app;
}

constexpr double kAbsentRange = -1000000.0;

// The load description of the superimposed and trapezoidal samples with
// a strip, an isolated and a horizontal load, slot by slot. Toe-relative
// ranges are negated into the kernel frame; levels become y' = -level.
//   strip 1: 30 kN/m on b = 1 m at d = 1 m, y = 0.5: 30 kPa on xf + 0.5 .. xf + 1.5, level H - 0.5;
//   isolated 1: 40 kN on b = 1 m over L = 2 m at d = 2 m, y = 1: 40 / 2 = 20 kPa on
//     xf + 1.5 .. xf + 2.5, level H - 1 (the load's depth counts for every kind);
//   horizontal 1: 10 kN/m over Lb = 0.5 m at Zh = 0.5: 10 / 0.501 on xf .. xf + 0.5, level H - 0.5;
//   no second placings: only back-to-back walls place their loads twice.
// Superimposed sample: H = H1 + E + H2 + rb = 2.5 + E + 2.0 + 0 (no slope
// between the walls), xf = a + o = 0.0001 + 0.5. Trapezoidal sample: H =
// 4.5 + E, xf = a = 0.0001 (no batter).
TEST(SlopeModel, LoadsOfTheSuperimposedAndTrapezoidalSamples)
{
    for (const char* file : {"superimposed.ZIRk", "trapezoidal.ZIRk"}) {
        SCOPED_TRACE(file);
        auto app = Sample(file);
        const bool superimposed = app->m_structureKind == STRUCTURE_SUPERIMPOSED;
        const double e = app->m_embedment;
        const double h = superimposed ? 2.5 + e + 2.0 : 4.5 + e;
        const double xf = superimposed ? 0.0001 + 0.5 : 0.0001;
        ASSERT_DOUBLE_EQ(superimposed ? app->m_superH1 + app->m_superH2 : app->m_trapH, 4.5);
        (superimposed ? app->m_superHasStripLoad : app->m_trapHasStripLoad) = 1;
        (superimposed ? app->m_superHasIsolatedLoad : app->m_trapHasIsolatedLoad) = 1;
        (superimposed ? app->m_superHasHorizontalLoad : app->m_trapHasHorizontalLoad) = 1;
        for (int k = 0; k < 3; ++k) {
            app->m_stripPvDead[k] = app->m_stripPvLive[k] = 0.0;
            app->m_isoPvDead[k] = app->m_isoPvLive[k] = 0.0;
        }
        app->m_stripPvDead[0] = 30.0;
        app->m_stripB[0] = 1.0;
        app->m_stripD[0] = 1.0;
        app->m_stripY[0] = 0.5;
        app->m_isoPvDead[0] = 30.0;
        app->m_isoPvLive[0] = 10.0;
        app->m_isoB[0] = 1.0;
        app->m_isoL[0] = 2.0;
        app->m_isoD[0] = 2.0;
        app->m_isoY[0] = 1.0;
        app->m_horizPh[0] = 10.0;
        app->m_horizPh[1] = 0.0;
        app->m_horizLb[0] = 0.5;
        app->m_horizZh[0] = 0.5;
        const SlopeModel m = BuildSlopeModel(*app);
        ASSERT_EQ(m.refusal, SlopeModelRefusal::None);
        const SlipCircleInput& in = m.kernel;
        EXPECT_DOUBLE_EQ(m.wallHeight, h);

        EXPECT_EQ(in.hasStrip, 1);
        EXPECT_DOUBLE_EQ(in.stripQ[0], 30.0);
        EXPECT_DOUBLE_EQ(in.stripA[0], -(xf + 0.5));
        EXPECT_DOUBLE_EQ(in.stripB[0], -(xf + 1.5));
        EXPECT_EQ(in.stripC[0], kAbsentRange);
        EXPECT_EQ(in.stripD[0], kAbsentRange);
        EXPECT_DOUBLE_EQ(in.stripY[0], -(h - 0.5));

        EXPECT_EQ(in.hasIsolated, 1);
        EXPECT_DOUBLE_EQ(in.isoQ[0], 20.0);
        EXPECT_DOUBLE_EQ(in.isoA[0], -(xf + 1.5));
        EXPECT_DOUBLE_EQ(in.isoB[0], -(xf + 2.5));
        EXPECT_DOUBLE_EQ(in.isoY[0], -(h - 1.0));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(in.isoC[k], kAbsentRange) << k;
            EXPECT_EQ(in.isoD[k], kAbsentRange) << k;
            EXPECT_EQ(in.isoQ[k] == 0.0, k > 0) << k;
        }

        EXPECT_EQ(in.hasHorizontal, 1);
        EXPECT_DOUBLE_EQ(in.horizP[0], 10.0 / 0.501);
        EXPECT_DOUBLE_EQ(in.horizA[0], -xf);
        EXPECT_DOUBLE_EQ(in.horizB[0], -(xf + 0.5));
        EXPECT_DOUBLE_EQ(in.horizY[0], -(h - 0.5));
        EXPECT_EQ(in.horizP[1], 0.0);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(in.horizC[k], kAbsentRange) << k;
            EXPECT_EQ(in.horizD[k], kAbsentRange) << k;
        }
    }
}

// The bridge abutment sample with its seat loads (spread footing): d = 1.45,
// bf = 1.25, cf = 0.2, h' = 1.5, t = 0.5, Pv = 50 + 50 kN/m, Ph = 5 kN/m.
//   strip 1: 100 / 1.25 = 80 kPa on cf .. d = 0.2 .. 1.45 at level H; strips 2, 3 empty at H;
//   no isolated loads;
//   horizontal 1: 5 / 1.2501 on a + cf .. a + o = 0.2001 .. 1.4501 at H + t, where o = d,
//   and the abutment's horizontal-load box decides whether it acts.
// With the reinforced soil's extent equal to d (within 0.001) the footing
// step stands 0.05 closer to the face, at o = 1.40: the surface steps from
// H up to H + h' there, and the horizontal load ends there.
TEST(SlopeModel, LoadsAndStepOfTheAbutmentSample)
{
    auto app = Sample("bridge_abutment.ZIRk");
    ASSERT_EQ(app->m_structureKind, STRUCTURE_BRIDGE_ABUTMENT);
    app->m_abutFoundation = 0;
    app->m_abutHasVerticalLoad = 1;
    app->m_abutHasHorizontalLoad = 1;
    const double h = app->m_abutH + app->m_embedment;
    {
        const SlopeModel m = BuildSlopeModel(*app);
        ASSERT_EQ(m.refusal, SlopeModelRefusal::None);
        const SlipCircleInput& in = m.kernel;
        EXPECT_EQ(in.hasStrip, 1);
        EXPECT_DOUBLE_EQ(in.stripQ[0], 80.0);
        EXPECT_DOUBLE_EQ(in.stripA[0], -0.2);
        EXPECT_DOUBLE_EQ(in.stripB[0], -1.45);
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(in.stripY[k], -h) << k;
            EXPECT_EQ(in.stripC[k], kAbsentRange) << k;
        }
        for (int k = 1; k < 3; ++k) {
            EXPECT_EQ(in.stripQ[k], 0.0);
            EXPECT_EQ(in.stripA[k], kAbsentRange);
        }
        EXPECT_EQ(in.hasIsolated, 0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(in.isoQ[k], 0.0);
        EXPECT_EQ(in.hasHorizontal, 1);
        EXPECT_DOUBLE_EQ(in.horizP[0], 5.0 / 1.2501);
        EXPECT_DOUBLE_EQ(in.horizA[0], -0.2001);
        EXPECT_DOUBLE_EQ(in.horizB[0], -1.4501);
        EXPECT_DOUBLE_EQ(in.horizY[0], -(h + 0.5));
        EXPECT_EQ(in.horizP[1], 0.0);
        EXPECT_EQ(in.horizY[1], 0.0);
        EXPECT_EQ(in.horizC[0], kAbsentRange);
    }
    app->m_abutHasHorizontalLoad = 0;
    EXPECT_EQ(BuildSlopeModel(*app).kernel.hasHorizontal, 0);

    app->m_abutHasHorizontalLoad = 1;
    app->m_rorDefaultExtent = app->m_abutD + 0.0005;
    const SlopeModel m = BuildSlopeModel(*app);
    EXPECT_DOUBLE_EQ(m.kernel.horizB[0], -(0.0001 + 1.40));
    const int foot = IndexOf(m, 0.0001 + 1.40, 1e-9);
    ASSERT_GE(foot, 0);
    EXPECT_DOUBLE_EQ(m.profileY[0][foot], h);
    EXPECT_DOUBLE_EQ(m.profileY[0][foot + 1], h + 1.5);
    EXPECT_NEAR(m.profileX[foot + 1], 0.0001 + 1.40, 0.00011); // the step's top, moved off its foot
}

// Tension diagrams, wall frame negated into the kernel frame.
TEST(TensionDiagrams, FullLengthWrapAroundAndBackToBack)
{
    auto app = App();
    app->m_mode = MODE_ANALYSIS;
    app->m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    app->m_layoutLayerCount = 1;
    app->m_layoutElevation[0] = 0.0; // handed at 0.001
    app->m_layerFaceX[0] = 0.0;
    app->m_layoutLength[0] = 5.0;
    app->m_layerLtds[0] = 40.0;
    app->m_globalPulloutStatic[0] = 5.0; // L = Le: full strength right at the facing
    app->m_connTcBreakStatic[0] = 30.0;
    app->m_connTavailStatic[0] = 35.0;
    TensionDiagrams d = BuildTensionDiagrams(*app, false);
    EXPECT_DOUBLE_EQ(d.layerY[0], -0.001);
    EXPECT_EQ(d.pointsUsed, 3);
    const double x[6] = {0.0, 0.0, -5.0, -5.01, -5.02, -5.03};
    const double t[6] = {30.0, 40.0, 0.0, 0.0, 0.0, 0.0};
    for (int b = 0; b < 6; ++b) {
        EXPECT_DOUBLE_EQ(d.x[b][0], x[b]) << b;
        EXPECT_DOUBLE_EQ(d.t[b][0], t[b]) << b;
    }
    // Wrap-around facing: the full strength starts at the facing.
    app->m_facingTypeAnl = FACING_WRAP_AROUND;
    d = BuildTensionDiagrams(*app, false);
    EXPECT_DOUBLE_EQ(d.t[0][0], 40.0);
    // Back-to-back walls 6 m apart, layers 5 m long with Le = 2 m: full
    // strength from x = 3 on both sides, so 2T between W - xu = 3 and xu = 3.
    app->m_geometryKind = GEOMETRY_COMPLEX;
    app->m_structureKind = STRUCTURE_BACK_TO_BACK;
    app->m_b2bDistanceW = 6.0;
    app->m_globalPulloutStatic[0] = 2.0;
    d = BuildTensionDiagrams(*app, false);
    EXPECT_EQ(d.pointsUsed, 6);
    const double bx[6] = {0.0, -1.0, -3.0, -3.0, -5.0, -6.0};
    const double bt[6] = {40.0, 40.0, 80.0, 80.0, 40.0, 40.0};
    for (int b = 0; b < 6; ++b) {
        EXPECT_DOUBLE_EQ(d.x[b][0], bx[b]) << b;
        EXPECT_DOUBLE_EQ(d.t[b][0], bt[b]) << b;
    }
}

// The conflict check on a profile whose rows are equal everywhere except
// at the points set by each case.
TEST(TerrainCheck, SnapsThenReportsTheFirstConflict)
{
    struct Case {
        const char* what;
        int point, row;
        double level; // of `row` at `point`; every other level is 0
        int code, id;
    } cases[] = {
        {"0.00002 above row 1 merges", 3, 2, 0.00002, 0, -1},
        {"0.0005 above merges", 3, 2, 0.0005, 0, -1},
        {"0.001 above is a conflict", 3, 2, 0.001, 1, 103},
        {"0.002 above is a conflict", 3, 2, 0.002, 1, 103},
        {"stratum 3 above stratum 2 at point 7", 7, 4, 0.5, 4, 407},
    };
    for (const Case& c : cases) {
        double x[30], y[8][30];
        for (int i = 0; i < 30; ++i) {
            x[i] = i;
            for (int r = 0; r < 8; ++r) y[r][i] = r >= 3 ? -900.0 : 0.0;
            y[3][i] = y[4][i] = -1.0;
        }
        y[c.row][c.point] = c.level;
        if (c.code == 4) y[3][9] = 0.5; // stratum 2 above stratum 1 further on
        const TerrainConflict tc = CheckTerrainConflict(x, y);
        EXPECT_EQ(tc.code, c.code) << c.what;
        EXPECT_EQ(tc.pointId, c.id) << c.what;
        if (c.code == 1) {
            EXPECT_EQ(tc.errorNumber, "Error No.2001");
            EXPECT_EQ(tc.message.substr(0, 24), "The Foundation Soil is s");
        }
        if (c.code == 4) {
            EXPECT_EQ(tc.message, "Point(s) defining the foundation layer #3 is(are) above foundation layer #2."
                                  "\n\nPlease correct data in 'TERRAIN'.");
            EXPECT_EQ(tc.pointX, 7.0);
            EXPECT_EQ(tc.pointY, -1.0);
        }
        if (c.code == 0) {
            EXPECT_EQ(y[2][c.point], 0.0) << "snapped onto row 1";
        }
    }
}

} // namespace
