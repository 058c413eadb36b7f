// The initial values of the search and the method dialog, driven as a
// user would: the caption by method, Default, TRUNCATE, the five points
// and their checks, the raised terrain point, the starting centres, what
// acceptance clears and stores.

#include "global/input/CGlobalROR.h"
#include "global/input/GlobalInputDialogs.h"

#include "GlobalTestSupport.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace globaltest;
using D = CGlobalROR;

class GlobalInitialValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalInputDialogs();
        S().ClearRecord();
        AcknowledgeAlways({1205, 1206});
        // A simple wall 4.5 m high on 0.5 m embedment, level backfill,
        // toe at Y = 0 on a flat stratum 1, two layers of 4 m.
        CQzApp& app = theApp();
        app.m_geometryKind = 1;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_backslope = 0.0;
        app.m_terrainToeY = 0.0;
        for (double& y : app.m_stratum1Y) y = 0.0;
        app.m_runHeight = 5.0;
        app.m_layoutLayerCount = 2;
        app.m_layerFaceX[0] = app.m_layerFaceX[1] = 0.0;
        app.m_layoutElevation[0] = 0.5;
        app.m_layoutElevation[1] = 1.5;
        app.m_layoutLength[0] = 4.0;
        app.m_layoutLength[1] = 4.0;
        app.m_hasPointLoad = 0;
    }
    void TearDown() override { ResetAppForTesting(); }

    static int Open(fw::DialogArgs& args) { return fw::OpenDialog("CGlobalROR", args); }
};

// OK with NO: the last stratum-1 point rises to 0 + 0.5 + 4.5 + 0.2 =
// 5.2 m; ror, the default extent and the flag are stored, m_proceed 1.
TEST_F(GlobalInitialValues, AcceptRaisesTheLastTerrainPointAndStores)
{
    theApp().m_globalMethod = GLOBAL_METHOD_BISHOP;
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), " Compound / Global Initial Values -- using Comprehensive Bishop");
        EXPECT_EQ(d.Text(D::kExtent), "Default extent of reinforced soil is equal to the LONGEST length of "
                                      "reinforcement layers ( L = 4.00 [m] )");
        EXPECT_FALSE(d.IsEnabled(D::kL1));
        d.Type(D::kRor, "0.5");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(Open(args), fw::IDOK);
    const CQzApp& app = theApp();
    EXPECT_EQ(args.Int("m_proceed"), 1);
    EXPECT_EQ(args.Int("m_deepSeatedOnly", 7), 0);
    EXPECT_DOUBLE_EQ(app.m_stratum1Y[10], 5.2);
    EXPECT_DOUBLE_EQ(app.m_stratum1Y[9], 0.0);
    EXPECT_DOUBLE_EQ(app.m_ror, 0.5);
    EXPECT_DOUBLE_EQ(app.m_rorDefaultExtent, 4.0);
    EXPECT_EQ(app.m_rorZoneChanged, 0);
}

// The last stratum-1 point is raised 0.2 m above the ground behind the
// wall as the search's model takes it (toe at 0 m on a flat stratum 1,
// the stratum's points at X = 0, 2, 4, 6, 8, 84 ... 100, the toe at 20):
//   a backslope of 1.8 degrees rising 1 m counts (above 1.5 degrees):
//     0.5 + 4.5 + 1.0 = 6.0 m, raised to 6.2 m (not 5.2 m);
//   one of 1.5 degrees is level: 5.0 m, raised to 5.2 m;
//   a point behind the toe already at 6.0 m reaches the ground: no raise;
//   a point in front of the toe at 10 m does not: raised to 6.2 m;
//   superimposed walls, E 0.5 + H2 2.0 + H1 2.5, the bench of 20 degrees
//     over D = 2 m (2 tan 20 = 0.728 m, below its 1 m rise), the upper
//     backslope 20 degrees rising 2 m: 7.728 m, raised to 7.928 m.
TEST_F(GlobalInitialValues, RaisesStratum1ToTheGroundBehindTheWall)
{
    struct Case {
        const char* wall;
        void (*shape)(CQzApp&);
        double last; // m, after OK
    };
    const Case cases[] = {
        {"1.8 degrees", [](CQzApp& a) { a.m_backslope = 1.8, a.m_backslopeRise = 1.0; }, 6.2},
        {"1.5 degrees", [](CQzApp& a) { a.m_backslope = 1.5, a.m_backslopeRise = 1.0; }, 5.2},
        {"reached behind the toe",
         [](CQzApp& a) { a.m_backslope = 1.8, a.m_backslopeRise = 1.0, a.m_stratum1Y[6] = 6.0; }, 0.0},
        {"high in front of the toe",
         [](CQzApp& a) { a.m_backslope = 1.8, a.m_backslopeRise = 1.0, a.m_stratum1Y[1] = 10.0; }, 6.2},
        {"superimposed walls",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX, a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_superH1 = 2.5, a.m_superH2 = 2.0, a.m_superOffset = 2.0;
             a.m_superBackslope2 = 20.0, a.m_superBackslopeRise2 = 1.0;
             a.m_superBackslope1 = 20.0, a.m_superBackslopeRise1 = 2.0;
         },
         7.928},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        SetUp();
        c.shape(theApp());
        S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) { d.Click(fw::IDOK); });
        fw::DialogArgs args;
        EXPECT_EQ(Open(args), fw::IDOK);
        EXPECT_NEAR(theApp().m_stratum1Y[10], c.last, 0.0005);
    }
}

// Default on a 5 m wall: Y = 0, 1.666, 1.666, 3.332, 3.332 (k = trunc(5000/3)
// = 1666), L = the longest length, ror 0. TRUNCATE: 1.23456 -> 1.235,
// 1.2344 -> 1.234.
TEST_F(GlobalInitialValues, DefaultAndTruncate)
{
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        d.Click(D::kYes);
        d.Click(D::kDefault);
        const char* ys[5] = {"0", "1.666", "1.666", "3.332", "3.332"};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(d.Text(D::kY1 + k), ys[k]);
            EXPECT_EQ(d.Text(D::kL1 + k), "4");
        }
        EXPECT_EQ(d.Text(D::kRor), "0");
        d.Type(D::kY1 + 1, "1.23456");
        d.Type(D::kL1 + 1, "1.2344");
        d.Click(D::kTruncate);
        EXPECT_EQ(d.Text(D::kY1 + 1), "1.235");
        EXPECT_EQ(d.Text(D::kL1 + 1), "1.234");
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_INTERPOLATED_VALUES", [](Driver& d) { d.Click(fw::IDOK); });
    fw::DialogArgs args;
    EXPECT_EQ(Open(args), fw::IDCANCEL);
    EXPECT_EQ(args.Int("m_proceed"), 0);
}

// With YES the five points are checked: a Y of point 3 above H = 5 m gives
// Error 1205 naming point 3; extents 4, 4, 3.5, 5, 5 give Error 1206 naming
// points 2 and 3; the terrain point is raised all the same. With NO the
// same values pass. Enter walks ror -> YES -> L1 -> Y2 -> L2 ...
TEST_F(GlobalInitialValues, FivePointChecks)
{
    auto typePoints = [](Driver& d, const char* y3, const char* l3) {
        const char* ys[5] = {"0", "1", y3, "3", "4"};
        const char* ls[5] = {"4", "4", l3, "5", "5"};
        for (int k = 1; k < 5; ++k) d.Type(D::kY1 + k, ys[k]);
        for (int k = 0; k < 5; ++k) d.Type(D::kL1 + k, ls[k]);
    };
    S().OnDialog("IDD_GLOBAL_ROR", [&](Driver& d) {
        d.Click(D::kYes);
        EXPECT_FALSE(d.IsEnabled(D::kExtent));
        EXPECT_EQ(d.Text(D::kExtent), "Default extent of reinforced soil is equal to the LONGEST length of "
                                      "reinforcement layers ( L =  N/A )");
        d.SetFocus(D::kRor);
        for (int id : {D::kYes, D::kL1, D::kY1 + 1, D::kL1 + 1}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        typePoints(d, "5.01", "4");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), D::kY1 + 2); // the elevation above the wall
        typePoints(d, "2", "3.5");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), D::kL1 + 2); // where the extents fall
        EXPECT_DOUBLE_EQ(theApp().m_stratum1Y[10], 5.2);
        d.Click(D::kNo);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_INTERPOLATED_VALUES", [](Driver& d) { d.Click(fw::IDOK); });
    fw::DialogArgs args;
    EXPECT_EQ(Open(args), fw::IDOK);
    EXPECT_EQ(Messages(), (std::vector<int>{1205, 1206}));
    const auto& record = S().Record();
    std::vector<std::string> texts;
    for (const auto& shown : record)
        if (shown.number) texts.push_back(shown.text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "ELEVATION'S CONFLICT:\n\n Elevation of point #3 is higher than the wall.\nPlease correct.");
    EXPECT_EQ(texts[1], "EXTENT CONFLICT:\n\n The extent of point #2 is larger than the that of #3.\nPlease correct.");
    EXPECT_EQ(theApp().m_rorZoneChanged, 0);
    EXPECT_DOUBLE_EQ(theApp().m_rorZoneL[2], 3.5);
}

// Point 1 stands at the bottom and its elevation is never edited: one
// above the wall, as a file may hold it, is not refused (the user could
// not mend it) and stays as it was.
TEST_F(GlobalInitialValues, PointOnesElevationIsNeverRefused)
{
    CQzApp& app = theApp();
    app.m_rorZoneChanged = 1;
    const double ys[5] = {6.0, 1.0, 2.0, 3.0, 4.0}, ls[5] = {4.0, 4.0, 4.0, 5.0, 5.0};
    std::copy(ys, ys + 5, app.m_rorZoneY);
    std::copy(ls, ls + 5, app.m_rorZoneL);
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(D::kY1));
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(Open(args), fw::IDOK);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.m_rorZoneY[0], 6.0);
    EXPECT_EQ(app.m_rorZoneChanged, 1);
}

// The starting centres are written on opening, kept after Cancel. Layer 0's
// face P = (0, 0.5), layer 1's tail Q = (4, 1.5), H = 5: y = 10, x = 2 -
// (10 - 1) x 1/4 = -0.25; the top layer above its tail (4, 10); toe and deep
// slot (0, 10); steps 5/20 = 0.25. A tail straight above the face (Q = P + (0,
// 1)) stands above the middle: x = 0. Slots from n on are left alone.
TEST_F(GlobalInitialValues, StartingCentres)
{
    CQzApp& app = theApp();
    app.m_globalStartX[2] = 77.0;
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) { d.Click(fw::IDCANCEL); });
    fw::DialogArgs args;
    Open(args);
    EXPECT_DOUBLE_EQ(app.m_globalStartX[0], -0.25);
    EXPECT_DOUBLE_EQ(app.m_globalStartY[0], 10.0);
    EXPECT_DOUBLE_EQ(app.m_globalStartX[1], 4.0);
    EXPECT_DOUBLE_EQ(app.m_globalStartX[100], 0.0);
    EXPECT_DOUBLE_EQ(app.m_globalStartY[101], 10.0);
    EXPECT_DOUBLE_EQ(app.m_globalStartStep[0], 0.25);
    EXPECT_DOUBLE_EQ(app.m_globalStartStep[101], 0.25);
    EXPECT_DOUBLE_EQ(app.m_globalStartX[2], 77.0);

    app.m_layoutLength[1] = 0.0;
    WriteGlobalStartCentres(app);
    EXPECT_DOUBLE_EQ(app.m_globalStartX[0], 0.0);
    EXPECT_DOUBLE_EQ(app.m_globalStartY[0], 10.0);
}

// Acceptance clears rows 0..n of the static field up to 30 Nx Ny entries
// and rows 0..Np of the deep one, zeroes the own-grid flags and leaves the
// seismic field and the rows past n. A point load brings the note; the
// deep-seated button hands the flag back.
TEST_F(GlobalInitialValues, DeepSeatedButtonClearsTheLastSearch)
{
    CQzApp& app = theApp();
    app.m_globalGridNx = 2;
    app.m_globalGridNy = 3; // 180 entries
    app.m_deepNp = 1;
    app.m_hasPointLoad = 1;
    for (int e : {0, 2, 3}) {
        app.m_globalFsFieldStatic[e][180] = 1.5f;
        app.m_globalFsFieldStatic[e][181] = 1.5f;
    }
    app.m_globalFsFieldSeismic[0][5] = 1.2f;
    app.m_deepFsFieldStatic[1][7] = 2.0f;
    app.m_deepFsFieldStatic[2][7] = 2.0f;
    app.m_globalExitOwnGrid[100] = 1;
    app.m_deepPointOwnGrid[4] = 1;
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) { d.Click(D::kDeepSeated); });
    S().OnDialog("IDD_GLOBAL_IMPORTANT_NOTE", [](Driver& d) {
        EXPECT_EQ(d.Text(-1), "Point Load is ignored in\nCompound/Global Stability.");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(Open(args), fw::IDOK);
    EXPECT_EQ(args.Int("m_deepSeatedOnly"), 1);
    EXPECT_EQ(app.m_globalDeepSeatedOnly, 1);
    EXPECT_EQ(app.m_globalFsFieldStatic[0][180], 0.0f);
    EXPECT_EQ(app.m_globalFsFieldStatic[2][180], 0.0f);
    EXPECT_EQ(app.m_globalFsFieldStatic[0][181], 1.5f);
    EXPECT_EQ(app.m_globalFsFieldStatic[3][180], 1.5f);
    EXPECT_EQ(app.m_globalFsFieldSeismic[0][5], 1.2f);
    EXPECT_EQ(app.m_deepFsFieldStatic[1][7], 0.0f);
    EXPECT_EQ(app.m_deepFsFieldStatic[2][7], 2.0f);
    EXPECT_EQ(app.m_globalExitOwnGrid[100], 0);
    EXPECT_EQ(app.m_deepPointOwnGrid[4], 0);
}

// Read unseen (at Open, at a run), the OK leaves the search's tables as
// they are, shared with the copy that puts the project back afterwards:
// zeroing its rows first gave the project a copy of each, 4 MB a table.
TEST_F(GlobalInitialValues, AnUnseenReadingLeavesTheSearchTablesAlone)
{
    CQzApp& app = theApp();
    app.m_globalGridNx = 2;
    app.m_globalGridNy = 3;
    app.m_deepNp = 1;
    app.m_globalFsFieldStatic[0][180] = 1.5f;
    app.m_deepFsFieldStatic[1][7] = 2.0f;
    const auto kept = std::make_unique<CQzApp>(app);
    const float* exits = std::as_const(app).m_globalFsFieldStatic.Values().data();
    const float* deep = std::as_const(app).m_deepFsFieldStatic.Values().data();
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> read = fw::WalkDialogs("CGlobalROR", args);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(std::as_const(app).m_globalFsFieldStatic.Values().data(), exits);
    EXPECT_EQ(std::as_const(app).m_deepFsFieldStatic.Values().data(), deep);
    EXPECT_EQ(std::as_const(app).m_globalFsFieldStatic[0][180], 1.5f);
    EXPECT_EQ(std::as_const(app).m_deepFsFieldStatic[1][7], 2.0f);
}

// Trapezoidal walls edit their own set (no question, YES forced); back-to-back
// walls never show the question and store 0 even after a stored 1.
TEST_F(GlobalInitialValues, TrapezoidalAndBackToBackWalls)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    app.m_trapH = 4.5;
    app.m_trapBackslope = 0.0;
    const double zoneL2 = app.m_rorZoneL[2];
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(D::kYes));
        EXPECT_TRUE(d.IsEnabled(D::kL1 + 2));
        for (int k = 0; k < 5; ++k) d.Type(D::kL1 + k, "3");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs trap;
    Open(trap);
    EXPECT_DOUBLE_EQ(app.m_rorZoneLTrapezoidal[2], 3.0);
    EXPECT_DOUBLE_EQ(app.m_rorZoneL[2], zoneL2);
    EXPECT_EQ(app.m_rorZoneChanged, 1);

    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 4.5;
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(D::kNo));
        EXPECT_FALSE(d.IsEnabled(D::kL1));
        d.Click(fw::IDOK);
    });
    fw::DialogArgs b2b;
    Open(b2b);
    EXPECT_EQ(app.m_rorZoneChanged, 0);
}

// Default of a trapezoidal wall: the staircase of its own clusters, with
// Hd = 5 m and minimum lengths of 0.7, 0.55, 0.4 Hd = 3.5, 2.75, 2.0 m,
// bottoms of the top two clusters at 3 m and 1 m:
// - three clusters: Y = 0, 1, 1, 3, 3; L = 2, 2, 2.75, 2.75, 3.5;
// - two: the second reaches down to the base, though a bottom of 1 m
//   remains from three: Y = 0, 0, 0, 3, 3; L = 2.75 four times, 3.5;
// - one: the top cluster reaches down to the base, though bottoms of 3 m
//   and 1 m remain: Y = 0 five times, L = 3.5 five times. Default once gave
//   the two clusters that are not there, as with three.
TEST_F(GlobalInitialValues, TrapezoidalDefaultTakesTheWallsOwnClusters)
{
    CQzApp& app = theApp();
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    app.m_trapH = 4.5;
    app.m_trapBackslope = 0.0;
    const double ratios[3] = {0.7, 0.55, 0.4}, bottoms[3] = {3.0, 1.0, 0.0};
    std::copy(ratios, ratios + 3, app.m_trapClusterMinLength);
    std::copy(bottoms, bottoms + 3, app.m_trapClusterBottom);
    const struct {
        int clusters;
        const char* ys[5];
        const char* ls[5];
    } cases[] = {
        {3, {"0", "1", "1", "3", "3"}, {"2", "2", "2.75", "2.75", "3.5"}},
        {2, {"0", "0", "0", "3", "3"}, {"2.75", "2.75", "2.75", "2.75", "3.5"}},
        {1, {"0", "0", "0", "0", "0"}, {"3.5", "3.5", "3.5", "3.5", "3.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clusters << " clusters");
        app.m_trapClusterCount = c.clusters;
        S().OnDialog("IDD_GLOBAL_ROR", [&](Driver& d) {
            d.Click(D::kDefault);
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(d.Text(D::kY1 + k), c.ys[k]) << "Y of point " << k + 1;
                EXPECT_EQ(d.Text(D::kL1 + k), c.ls[k]) << "L of point " << k + 1;
            }
            d.Click(fw::IDCANCEL);
        });
        fw::DialogArgs args;
        EXPECT_EQ(Open(args), fw::IDCANCEL);
    }
}

// The method dialog from its button: the caption follows the method chosen.
// A stored 2 opens as Comprehensive Bishop and is stored as 1; a stored 7
// opens as the Demo 82 approach; an RF of 0 is stored as 1.3; Default gives
// 1 and 1.3; Cancel stores nothing.
TEST_F(GlobalInitialValues, MethodDialog)
{
    CQzApp& app = theApp();
    app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    S().OnDialog("IDD_GLOBAL_ROR", [](Driver& d) {
        d.Click(D::kMethod);
        EXPECT_EQ(d.Window().GetWindowText(), " Compound / Global Initial Values -- using Demo 82 approach");
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_STABILITY_ANALYSIS", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(1169), 1);
        d.Click(1168);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    Open(args);
    EXPECT_EQ(app.m_globalMethod, GLOBAL_METHOD_DEMO82);

    struct Case {
        int method;
        double rf;
        int button; // 1013: Default, then OK
        int checked, storedMethod;
        double storedRf;
    };
    const Case cases[] = {
        {2, 1.5, fw::IDOK, 1169, 1, 1.5},
        {2, 1.5, fw::IDCANCEL, 1169, 2, 1.5},
        {7, 0.0, fw::IDOK, 1168, 0, 1.3},
        {0, 0.01, fw::IDOK, 1168, 0, 0.01},
        {0, 2.0, 1013, 1168, 1, 1.3},
    };
    for (const Case& c : cases) {
        app.m_globalMethod = c.method;
        app.m_globalSoilRF = c.rf;
        S().OnDialog("IDD_STABILITY_ANALYSIS", [&](Driver& d) {
            EXPECT_EQ(d.IsChecked(c.checked), 1) << c.method;
            if (c.button == 1013) {
                d.Click(1013);
                EXPECT_EQ(d.IsChecked(1169), 1);
                d.Click(fw::IDOK);
            } else {
                d.Click(c.button);
            }
        });
        fw::OpenDialog("CStabilityAnalysis");
        EXPECT_EQ(app.m_globalMethod, c.storedMethod) << c.method << " " << c.rf;
        EXPECT_DOUBLE_EQ(app.m_globalSoilRF, c.storedRf);
    }
}

} // namespace
