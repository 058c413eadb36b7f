// The two screens of one critical circle, opened by class name as the
// circle display opens them: the moments with their factor of safety, and
// the contribution of every layer with its row command.

#include "global/screens/CDriveResistMoments.h"
#include "global/screens/CReinforcementContribution.h"
#include "global/screens/CircleMoments.h"
#include "global/screens/GlobalScreens.h"

#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using D = CDriveResistMoments;

class GlobalCircleScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalScreens();
    }
    void TearDown() override { ResetAppForTesting(); }

    struct Shown {
        std::string caption, header, lines[4], fs, fsModified;
    };
    static Shown Open(int exitIndex, int seismic, double exitX = 0.0)
    {
        Shown shown;
        S().OnDialog("IDD_DRIVE_RESIST_MOMENT", [&](Driver& d) {
            shown.caption = d.Window().GetWindowText();
            shown.header = d.Text(D::kHeader);
            const int ids[4] = {D::kLine1, D::kLine2, D::kLine3, D::kLine4};
            for (int i = 0; i < 4; ++i) shown.lines[i] = d.Text(ids[i]);
            shown.fs = d.Text(D::kFsUpper);
            shown.fsModified = d.Text(D::kFsModified);
            d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set("m_exitIndex", exitIndex);
        args.Set("m_seismic", seismic);
        args.Set("m_exitX", exitX);
        fw::OpenDialog("CDriveResistMoments", args);
        return shown;
    }
};

// Layer index 0, static, Demo 82: D = 100, A = 60, C = 90 give (60 + 90) /
// 100 = 1.500; the fourth line stays empty. Seismic takes the seismic set.
TEST_F(GlobalCircleScreens, MomentsOfALayerCircle)
{
    CQzApp& app = theApp();
    app.m_globalMethod = GLOBAL_METHOD_DEMO82;
    app.m_globalMomentDrivingStatic[0] = 100.0;
    app.m_globalMomentSoilStatic[0] = 60.0;
    app.m_globalMomentReinfStatic[0] = 90.0;
    app.m_globalMomentDrivingSeismic[0] = 150.0;
    app.m_globalMomentSoilSeismic[0] = 60.0;
    app.m_globalMomentReinfSeismic[0] = 90.0;
    Shown s = Open(0, 0);
    EXPECT_EQ(s.caption, "   Driving/Resisting moments for Reinforcement Layer #1 - Static");
    EXPECT_EQ(s.header, "Moments for circle emerging at reinforcement layer  #1");
    EXPECT_EQ(s.lines[0], "100  m \xC2\xB7 kN / m.");
    EXPECT_EQ(s.lines[1], "60  m \xC2\xB7 kN / m.");
    EXPECT_EQ(s.lines[2], "90  m \xC2\xB7 kN / m.");
    EXPECT_EQ(s.lines[3], "");
    EXPECT_EQ(s.fs, "1.500");
    s = Open(0, 1);
    EXPECT_EQ(s.caption, "   Driving/Resisting moments for Reinforcement Layer #1 - Seismic");
    EXPECT_EQ(s.fs, "1.000");
}

// The factor by method from the moments, the denominators zero, tiny and
// ordinary: a zero denominator shows "N/A" (no floor at 0.01), a tiny one
// its true quotient.
TEST_F(GlobalCircleScreens, FactorOfSafetyByMethod)
{
    struct Case {
        int method;
        double d, a, c, e, f;
        const char* fs;
    };
    const Case cases[] = {
        {GLOBAL_METHOD_DEMO82, 0.0, 60.0, 90.0, 0.0, 0.0, "N/A"},
        {GLOBAL_METHOD_DEMO82, 0.005, 1.0, 1.0, 0.0, 0.0, "400.000"}, // 2 / 0.005
        {GLOBAL_METHOD_BISHOP, 100.0, 80.0, 0.0, 5.0, 40.0, "1.250"},  // (80 - 5) / (100 - 40)
        {GLOBAL_METHOD_BISHOP, 40.0, 80.0, 0.0, 5.0, 40.0, "N/A"},
        {GLOBAL_METHOD_DEMO82_MODIFIED, 100.0, 70.0, 45.0, 0.0, 0.0, "1.500"}, // 45 / (100 - 70)
        {GLOBAL_METHOD_DEMO82_MODIFIED, 70.0, 70.0, 45.0, 0.0, 0.0, "N/A"},
    };
    CQzApp& app = theApp();
    for (const Case& c : cases) {
        app.m_globalMethod = c.method;
        app.m_globalMomentDrivingStatic[100] = c.d;
        app.m_globalMomentSoilStatic[100] = c.a;
        app.m_globalMomentReinfStatic[100] = c.c;
        app.m_globalMomentBishopEStatic[100] = c.e;
        app.m_globalMomentBishopFStatic[100] = c.f;
        const Shown s = Open(100, 0);
        EXPECT_EQ(s.caption, "   Driving/Resisting moments for the TOE - Static");
        const bool modified = c.method == GLOBAL_METHOD_DEMO82_MODIFIED;
        EXPECT_EQ(modified ? s.fsModified : s.fs, c.fs) << c.method << " D = " << c.d;
        if (c.method == GLOBAL_METHOD_BISHOP) {
            EXPECT_EQ(s.lines[3], fw::Format("%.0f", c.f) + "  m \xC2\xB7 kN / m.");
        }
    }
    app.m_globalMomentDrivingStatic[100] = NAN;
    app.m_globalMethod = GLOBAL_METHOD_DEMO82;
    EXPECT_EQ(Open(100, 0).fs, "N/A");
}

// Deep-seated point 3 (index 1002) in feet: the header gives its Xp, a
// driving moment of 100 kN.m/m reads 100 x 224.8 = 22480 ft.lb/ft.
TEST_F(GlobalCircleScreens, DeepSeatedPointInFeet)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_globalMethod = GLOBAL_METHOD_DEMO82;
    app.m_deepMomentDrivingSeismic[2] = 100.0;
    Shown s = Open(1002, 1, 16.404);
    EXPECT_EQ(s.caption, "   Driving/Resisting moments for Deep-Seated Analysis point #3 - Seismic");
    EXPECT_EQ(s.header, "Moments for deep-seated circle passing through X = 16.40 ft.");
    EXPECT_EQ(s.lines[0], "22480  ft \xC2\xB7 lb / ft.");
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    s = Open(1002, 1, 16.404);
    EXPECT_EQ(s.lines[0], "22480  ft x lb / ft.");
}

// --- the contribution ---

// A simple wall 4.5 m high on 0.5 m embedment with three layers 5 m long
// at 0.5, 2.5 and 4.5 m, and the toe circle of centre (-1, 8): R = sqrt(1 +
// 64) = 8.062 m. It reaches the level 4.5 at (x + 1)^2 = 65 - 3.5^2 = 52.75,
// x = 6.26 m, past the 5 m layer: the top layer is not crossed.
void ThreeLayerWall(CQzApp& app)
{
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = 4.5;
    app.m_embedment = 0.5;
    app.m_runHeight = 5.0;
    app.m_rorDefaultExtent = 5.0;
    app.m_globalMethod = GLOBAL_METHOD_DEMO82;
    app.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        app.m_layoutElevation[i] = 0.5 + 2.0 * i;
        app.m_layerFaceX[i] = 0.0;
        app.m_layoutLength[i] = 5.0;
        app.m_layerLtds[i] = 40.0;
        app.m_globalPulloutStatic[i] = 1.0;
        app.m_globalPulloutSeismic[i] = 1.0;
        app.m_connTcBreakStatic[i] = 30.0;
        app.m_connTavailStatic[i] = 30.0;
    }
}

struct Table {
    std::string title;
    std::vector<std::vector<std::string>> rows; // columns 1..7 of rows 1..3
    std::string header7, unit7;
    bool picture = false;
};

Table OpenContribution(fw::DialogArgs& args, const std::function<void(Driver&)>& act = {})
{
    Table t;
    S().OnDialog("IDD_REINFORCEMENT_CONTRIBUTION", [&](Driver& d) {
        t.title = d.Window().GetWindowText();
        fw::Grid* grid = d.Control(CReinforcementContribution::kGrid)->GetGrid();
        for (int row = 1; row <= 3; ++row) {
            std::vector<std::string> cells;
            for (int col = 1; col <= 7; ++col) cells.push_back(grid->CellText(col, row));
            t.rows.push_back(cells);
        }
        t.header7 = grid->CellText(7, CResultFrame::HeaderRow(3));
        t.unit7 = grid->CellText(7, CResultFrame::HeaderRow(6));
        t.picture = d.IsVisible(CReinforcementContribution::kPicture);
        if (act) act(d);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CReinforcementContribution", args);
    return t;
}

TEST_F(GlobalCircleScreens, ContributionOfEachLayer)
{
    ThreeLayerWall(theApp());
    std::vector<fw::DialogArgs> opened;
    fw::RegisterDialog("CTdistribution", [&](fw::DialogArgs& a) {
        opened.push_back(a);
        return fw::IDOK;
    });
    fw::DialogArgs args;
    const double r = std::sqrt(65.0);
    args.Set("m_exitIndex", 100);
    args.Set("m_radius", r);
    args.Set("m_centreX", -1.0);
    args.Set("m_centreY", 8.0);
    args.Set("m_fs", 1.4567);
    args.Set("m_seismic", 0);
    const Table t = OpenContribution(args, [](Driver& d) {
        d.ClickCell(CReinforcementContribution::kGrid, 0, 1);
        d.ClickCell(CReinforcementContribution::kGrid, 0, 3); // not crossed: nothing opens
        d.ClickCell(CReinforcementContribution::kGrid, 2, 1); // not a numeral
    });
    EXPECT_EQ(t.title, "Reinforcement Contribution for TOE - Static");
    EXPECT_FALSE(t.picture);
    EXPECT_EQ(t.header7, "Available Moment");
    EXPECT_EQ(t.unit7, "[m kN/m]");
    // The bottom layer: elevation, length, and a crossing on the circle.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0][0], "0.50");
    EXPECT_EQ(t.rows[0][1], "5.00");
    const double x = std::stod(t.rows[0][2]), y = std::stod(t.rows[0][3]);
    EXPECT_NEAR(std::hypot(x + 1.0, y - 8.0), r, 0.01) << x << ", " << y;
    EXPECT_NEAR(y, 0.5, 0.01);
    EXPECT_GT(std::stod(t.rows[0][4]), 0.0);
    // The top layer is not crossed.
    EXPECT_EQ(t.rows[2][2], "N.I.");
    EXPECT_EQ(t.rows[2][3], "N.I.");
    for (int c = 4; c < 7; ++c) EXPECT_EQ(t.rows[2][c], "N/A");
    // The numeral of the bottom layer: its force line with the crossing, the
    // texts of points 1 to 3 only for a simple wall.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Int("m_nLayer", -1), 0);
    EXPECT_NEAR(opened[0].Value("m_xCircle"), x, 0.005);
    EXPECT_EQ(opened[0].Text("m_strX0").empty(), false);
    EXPECT_EQ(opened[0].Text("m_strT2").substr(opened[0].Text("m_strT2").size() - 7), " [kN/m]");
    EXPECT_TRUE(opened[0].Text("m_strX3").empty());
    fw::RegisterDialog("CTdistribution", nullptr);
}

// With Comprehensive Bishop the picture shows and column 7 is the tangent's
// inclination; a deep-seated point's title; in feet the labels print the
// handed values with " [ft]".
TEST_F(GlobalCircleScreens, ContributionWithBishopInFeet)
{
    ThreeLayerWall(theApp());
    theApp().m_globalMethod = GLOBAL_METHOD_BISHOP;
    theApp().m_unitSystem = UNITS_IMPERIAL;
    fw::DialogArgs args;
    args.Set("m_exitIndex", 1002);
    args.Set("m_radius", std::sqrt(65.0) * 3.28084);
    args.Set("m_centreX", -3.28084);
    args.Set("m_centreY", 8.0 * 3.28084);
    args.Set("m_fs", 1.25);
    args.Set("m_seismic", 1);
    std::string labelXc;
    const Table t = OpenContribution(args, [&](Driver& d) { labelXc = d.Text(2164); });
    EXPECT_EQ(t.title, "Reinforcement Contribution for Deep-Seated Analysis point #3 - Seismic");
    EXPECT_TRUE(t.picture);
    EXPECT_EQ(t.header7, "Inclination Theta-tangential");
    EXPECT_EQ(t.unit7, "[degrees]");
    EXPECT_EQ(labelXc, "Xc = -3.28 [ft]");
    EXPECT_EQ(t.rows[0][0], "1.64"); // 0.5 m
}

// EXCEL writes the table to the workbook the user names; PRINT_TABLE prints
// it under the screen's title, the N.I. rows as shown.
TEST_F(GlobalCircleScreens, ContributionExportedAndPrinted)
{
    ThreeLayerWall(theApp());
    fw::DialogArgs args;
    args.Set("m_exitIndex", 100);
    args.Set("m_radius", std::sqrt(65.0));
    args.Set("m_centreX", -1.0);
    args.Set("m_centreY", 8.0);
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    const std::string folder = kolv::test::MakeTempDir("contribution-export");
    S().OnFileDialog(folder + "/circle");
    OpenContribution(args, [](Driver& d) { d.Click(2383); });
    EXPECT_TRUE(std::filesystem::exists(folder + "/circle.xlsx"));

    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    OpenContribution(args, [](Driver& d) { d.Click(2384); });
    ASSERT_NE(service.LastJob(), nullptr);
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.rfind("Reinforcement Contribution  on  ", 0) == 0; }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "N.I."), texts.end());
}

} // namespace
