// The run window of the global stability search driven as a user drives
// it: OK, the progress texts, the deep-seated question, a terrain
// conflict, Cancel; and the layout screens' "Global stability" button.

#include "global/GlobalDialogs.h"
#include "global/input/GlobalInputDialogs.h"
#include "global/results/CGlobalResults.h"
#include "global/results/GlobalResultsDialogs.h"
#include "global/ReferenceWall.h"
#include "global/search/CGlobalRun.h"

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"

#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Test stand-ins of the dialogs the run opens by name; each records the
// arguments it was given and answers as the test says.
struct StandIns {
    int goDeep = 0;
    int acceptDeepGrid = 1;
    std::vector<std::string> opened;
    fw::DialogArgs conflict;
    std::function<void()> onDeepQuestion;

    StandIns()
    {
        fw::RegisterDialog("CDeepSeated_YN", [this](fw::DialogArgs& a) {
            opened.push_back("CDeepSeated_YN");
            if (onDeepQuestion) onDeepQuestion();
            a.Set("m_goDeep", goDeep);
            return fw::IDOK;
        });
        fw::RegisterDialog("CGlobalReSearchGridDeep", [this](fw::DialogArgs& a) {
            opened.push_back("CGlobalReSearchGridDeep:" + std::to_string(a.Int("m_gridMode", -1)));
            a.Set("m_accepted", acceptDeepGrid);
            return acceptDeepGrid == 1 ? fw::IDOK : fw::IDCANCEL;
        });
        fw::RegisterDialog("CGlobalConflict", [this](fw::DialogArgs& a) {
            opened.push_back("CGlobalConflict");
            conflict = a;
            return fw::IDOK;
        });
        fw::RegisterDialog("CGlobalROR", [](fw::DialogArgs& a) {
            a.Set("m_proceed", 1);
            a.Set("m_deepSeatedOnly", 0);
            return fw::IDOK;
        });
        fw::RegisterDialog("CGlobalSearchGrid", [](fw::DialogArgs& a) {
            a.Set("m_proceed", 1);
            return fw::IDOK;
        });
    }
    ~StandIns()
    {
        for (const char* name :
             {"CDeepSeated_YN", "CGlobalReSearchGridDeep", "CGlobalConflict", "CGlobalROR", "CGlobalSearchGrid"})
            fw::RegisterDialog(name, {});
    }
};

class GlobalRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp() = CQzApp{};
        SetReferenceWall(theApp());
        RegisterGlobalDialogs();
    }
    CQzApp& app = theApp();
};

int OpenRun(fw::DialogArgs& args) { return fw::OpenDialog("CGlobalRun", args); }

// The real dialogs of a search from a layout screen, each answered with
// OK and noted in `shown`: initial values, search grid, the run, and the
// deep-seated question, YES with OK in its grid when `goDeep`, else NO.
void AnswerTheSearchDialogs(std::vector<std::string>& shown, bool goDeep)
{
    auto ok = [&shown](const char* resource, const char* name) {
        S().OnDialog(resource, [&shown, name](Driver& d) {
            shown.push_back(name);
            d.Click(fw::IDOK);
        });
    };
    ok("IDD_GLOBAL_ROR", "ROR");
    ok("IDD_GLOBAL_SEARCH_GRID", "grid");
    S().OnDialog("IDD_GLOBAL_RUN", [&shown](Driver& d) {
        shown.push_back("run");
        d.Click(fw::IDOK);
        d.RunPostedTasksUntilClosed();
    });
    S().OnDialog("IDD_DEEPSEATED_Y_N", [&shown, goDeep](Driver& d) {
        shown.push_back("deep?");
        d.Click(goDeep ? fw::IDOK : fw::IDCANCEL);
    });
    if (goDeep) ok("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "deep grid");
}

// OK runs the search: the static layers and toe, the deep-seated question
// (YES), the deep-seated points, the seismic pass; then the results are
// stored and the window closes completed.
TEST_F(GlobalRun, CompletesThroughTheDeepSeatedQuestion)
{
    StandIns standIns;
    standIns.goDeep = 1;
    Driver* run = nullptr;
    std::string toeText, caption, xc, yc;
    standIns.onDeepQuestion = [&] {
        // The static toe has just been searched; its last centre is shown.
        toeText = run->Text(2131);
        xc = run->Text(2124);
        yc = run->Text(2125);
        caption = run->Dialog().GetWindowText();
    };
    S().OnDialog("IDD_GLOBAL_RUN", [&](Driver& d) {
        run = &d;
        EXPECT_EQ(d.Text(2126), "Click on   OK   button to start analysis");
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.IsVisible(fw::IDOK));
        EXPECT_TRUE(d.IsVisible(fw::IDCANCEL)); // Cancel stops the search at any time
        d.RunPostedTasksUntilClosed();
    });
    fw::DialogArgs args;
    args.Set("m_singleExitPoint", 0);
    args.Set("m_deepSeatedOnly", 0);
    args.Set("m_completed", 0);
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 1);
    EXPECT_EQ(standIns.opened, (std::vector<std::string>{"CDeepSeated_YN"}));
    EXPECT_EQ(toeText, "TOE");
    EXPECT_EQ(xc, "5.00"); // the default grid's last centre (5, 12.5)
    EXPECT_EQ(yc, "12.50");
    EXPECT_EQ(caption, "  Progression of Bishop Analysis -- Static");
    // Results of both passes, layers, toe and deep-seated points.
    EXPECT_EQ(app.m_globalStatusStatic[100], 0);
    EXPECT_GT(app.m_globalFsStatic[100], 0.5);
    EXPECT_LT(app.m_globalFsStatic[100], 100.0);
    EXPECT_LT(app.m_globalFsSeismic[100], app.m_globalFsStatic[100]);
    EXPECT_GT(app.m_globalFsStatic[7], 0.0);
    EXPECT_NE(app.m_deepStatusStatic[0], -10);
    EXPECT_NE(app.m_deepStatusSeismic[3], -10);
    EXPECT_EQ(app.m_deepStatusStatic[4], -10); // only Np = 4 points are searched
    EXPECT_GT(app.m_globalFsFieldStatic[100][121], 0.0f);
    EXPECT_EQ(app.m_globalFsFieldStatic[100][122], 0.0f);
}

// NO to the deep-seated question: both passes' deep-seated points read Fs
// 100 with status -10.
TEST_F(GlobalRun, NoDeepSeatedAnalysis)
{
    StandIns standIns;
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        d.Click(fw::IDOK);
        d.RunPostedTasksUntilClosed();
    });
    fw::DialogArgs args;
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 1);
    EXPECT_EQ(app.m_deepFsStatic[0], 100.0);
    EXPECT_EQ(app.m_deepStatusStatic[99], -10);
    EXPECT_EQ(app.m_deepFsSeismic[50], 100.0);
    EXPECT_EQ(app.m_deepStatusSeismic[0], -10);
}

// Cancel, pressed while the search runs and after the deep-seated question
// stored a grid, leaves the design state as it was when the window opened.
TEST_F(GlobalRun, CancelLeavesTheDesignStateAsItWas)
{
    StandIns standIns;
    standIns.goDeep = 1;
    standIns.onDeepQuestion = [&] { theApp().m_deepGridNx = 5; }; // the question's grid stores this
    const CQzApp before = app;
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        d.Click(fw::IDOK);
        d.RunPostedTasks(true); // the static layers and toe are done: the deep-seated question
        d.Click(fw::IDCANCEL);
    });
    fw::DialogArgs args;
    EXPECT_EQ(OpenRun(args), fw::IDCANCEL);
    EXPECT_EQ(args.Int("m_completed"), 0);
    EXPECT_EQ(app.m_deepGridNx, before.m_deepGridNx);
    EXPECT_EQ(app.m_globalFsStatic[100], before.m_globalFsStatic[100]);
    EXPECT_EQ(app.m_globalStatusStatic[0], before.m_globalStatusStatic[0]);
    EXPECT_EQ(app.m_deepStatusStatic[0], before.m_deepStatusStatic[0]);
    EXPECT_EQ(app.m_globalFsFieldStatic[100][1], before.m_globalFsFieldStatic[100][1]);
    EXPECT_EQ(app.m_globalProfileX[5], before.m_globalProfileX[5]);
}

// Stratum 2 above stratum 1 under the wall: the conflict dialog names the
// point, no circle is evaluated, the run ends not completed.
TEST_F(GlobalRun, TerrainConflictRefusesTheRun)
{
    StandIns standIns;
    app.m_terrainLastLayer = 1;
    for (int i = 0; i < 11; ++i) app.m_stratum2Y[i] = 1.0; // above stratum 1 at 0 in front of the hill
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) { d.Click(fw::IDOK); });
    fw::DialogArgs args;
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 0);
    ASSERT_EQ(standIns.opened, (std::vector<std::string>{"CGlobalConflict"}));
    EXPECT_EQ(standIns.conflict.Text("m_errorNumber"), "Error No.2003");
    EXPECT_EQ(standIns.conflict.Int("m_pointId") / 100, 3);
    EXPECT_EQ(app.m_globalStatusStatic[100], GLOBAL_STATUS_NOT_COMPUTED);
}

// A terrain that never rises to the plateau is refused with its reason.
TEST_F(GlobalRun, UnreachablePlateauRefusesTheRun)
{
    StandIns standIns;
    for (double& y : app.m_stratum1Y) y = 0.0;
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) { d.Click(fw::IDOK); });
    fw::DialogArgs args;
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 0);
    ASSERT_EQ(standIns.opened, (std::vector<std::string>{"CGlobalConflict"}));
    EXPECT_NE(standIns.conflict.Text("m_message").find("never rises"), std::string::npos);
}

// A water line that is not a number is refused as a stratum-1 point is:
// its reason in the conflict dialog, no circle, nothing written.
TEST_F(GlobalRun, WaterLineThatIsNotANumberRefusesTheRun)
{
    StandIns standIns;
    app.m_phreaticSpecified = 1;
    app.m_waterLineY[5] = std::numeric_limits<double>::quiet_NaN();
    const double profileBefore = app.m_globalProfileY[7][10];
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) { d.Click(fw::IDOK); });
    fw::DialogArgs args;
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 0);
    ASSERT_EQ(standIns.opened, (std::vector<std::string>{"CGlobalConflict"}));
    EXPECT_EQ(standIns.conflict.Text("m_message"),
              "A point of the water line is not a number.\n\nPlease correct data in 'TERRAIN'.");
    EXPECT_EQ(app.m_globalStatusStatic[100], GLOBAL_STATUS_NOT_COMPUTED);
    EXPECT_EQ(app.m_globalProfileY[7][10], profileBefore);
}

// The extent of the reinforced soil and a layer's elevation are refused as
// a terrain point is when they are not numbers: the reason in the conflict
// dialog, no circle, nothing written (the search used to complete, storing
// non-finite profile values, or dropping the layer).
TEST_F(GlobalRun, ValuesThatAreNotNumbersRefuseTheRun)
{
    struct Case {
        std::function<void(CQzApp&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {[](CQzApp& a) { a.m_rorDefaultExtent = std::numeric_limits<double>::quiet_NaN(); },
         "Default extent of reinforced soil, L (dialog \"Compound / Global Initial Values\") is not a number.\n\n"
         "Please correct."},
        {[](CQzApp& a) { a.m_layoutElevation[3] = std::numeric_limits<double>::quiet_NaN(); },
         "The elevation of layer #4 is not a number.\n\nPlease correct."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        theApp() = CQzApp{};
        SetReferenceWall(app);
        StandIns standIns;
        c.spoil(app);
        const double profileBefore = app.m_globalProfileY[0][10];
        S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) { d.Click(fw::IDOK); });
        fw::DialogArgs args;
        OpenRun(args);
        EXPECT_EQ(args.Int("m_completed"), 0);
        ASSERT_EQ(standIns.opened, (std::vector<std::string>{"CGlobalConflict"}));
        EXPECT_EQ(standIns.conflict.Text("m_message"), c.message);
        EXPECT_EQ(app.m_globalStatusStatic[100], GLOBAL_STATUS_NOT_COMPUTED);
        EXPECT_EQ(app.m_globalStatusSeismic[3], GLOBAL_STATUS_NOT_COMPUTED);
        EXPECT_EQ(app.m_globalFsFieldStatic[100][1], 0.0f);
        EXPECT_EQ(app.m_globalProfileY[0][10], profileBefore);
    }
}

// The deep-seated grid is taken when the question has stored it: one whose
// corner is not a number ends the run there, refused, with nothing written
// (the static layers and toe already searched included) and the grid the
// question stored put back, as after Cancel.
TEST_F(GlobalRun, DeepSeatedGridThatIsNotANumberRefusesTheRun)
{
    StandIns standIns;
    standIns.goDeep = 1;
    const double x1 = app.m_deepGridX1;
    standIns.onDeepQuestion = [] { theApp().m_deepGridX1 = std::numeric_limits<double>::quiet_NaN(); };
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        d.Click(fw::IDOK);
        d.RunPostedTasksUntilClosed();
    });
    fw::DialogArgs args;
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 0);
    EXPECT_EQ(standIns.opened, (std::vector<std::string>{"CDeepSeated_YN", "CGlobalConflict"}));
    EXPECT_EQ(standIns.conflict.Text("m_message"),
              "A corner of the deep-seated search grid is not a number.\n\nPlease correct the search grid.");
    EXPECT_EQ(app.m_globalStatusStatic[100], GLOBAL_STATUS_NOT_COMPUTED);
    EXPECT_EQ(app.m_deepGridX1, x1);
}

// Deep-seated only: the common deep-seated grid is asked first; left
// without accepting, the window stays open until Cancel.
TEST_F(GlobalRun, DeepOnlyGridNotAccepted)
{
    StandIns standIns;
    standIns.acceptDeepGrid = 0;
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_TRUE(d.IsVisible(fw::IDCANCEL));
        d.Click(fw::IDCANCEL);
    });
    fw::DialogArgs args;
    args.Set("m_deepSeatedOnly", 1);
    OpenRun(args);
    EXPECT_EQ(args.Int("m_completed"), 0);
    EXPECT_EQ(standIns.opened, (std::vector<std::string>{"CGlobalReSearchGridDeep:0"}));
}

// The layout screens' "Global stability" button (1562), pressed on an
// ANALYSIS and on a DESIGN result, completes a search through the real run
// window and enables "Global results" (1990).
TEST_F(GlobalRun, LayoutScreensButtonCompletesASearch)
{
    StandIns standIns;
    auto runScript = [](Driver& d) {
        d.Click(fw::IDOK);
        d.RunPostedTasksUntilClosed();
    };
    app.m_mode = MODE_ANALYSIS;
    {
        CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            S().OnDialog("IDD_GLOBAL_RUN", runScript);
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 1);
            EXPECT_TRUE(d.IsEnabled(1990));
            d.Click(fw::IDOK);
        });
        screen.DoModal();
    }
    EXPECT_GT(app.m_globalFsStatic[100], 0.0);
    app.m_globalFsStatic[100] = 1.0;
    app.m_mode = MODE_DESIGN;
    {
        CDesignLayout screen;
        S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
            S().OnDialog("IDD_GLOBAL_RUN", runScript);
            d.Click(1562);
            EXPECT_EQ(screen.m_globalResultsEnabled, 1);
            EXPECT_TRUE(d.IsEnabled(1990));
            d.Click(fw::IDOK);
        });
        screen.DoModal();
    }
    EXPECT_NE(app.m_globalFsStatic[100], 1.0);
}

// The same button with the real dialogs of the search: initial values OK,
// search grid OK, the run, YES to the deep-seated question and OK in its
// grid; on an ANALYSIS and on a DESIGN result.
TEST_F(GlobalRun, LayoutScreensButtonWithTheRealDialogs)
{
    RegisterGlobalInputDialogs();
    std::vector<std::string> shown;
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
        app.m_mode = mode;
        app.m_deepStatusStatic[0] = GLOBAL_STATUS_NOT_COMPUTED;
        shown.clear();
        int done = 0;
        auto press = [&](Driver& d, const int& flag) {
            AnswerTheSearchDialogs(shown, true);
            d.Click(1562);
            done = flag;
            EXPECT_TRUE(d.IsEnabled(1990)) << mode;
            d.Click(fw::IDOK);
        };
        if (mode == MODE_ANALYSIS) {
            CAnalysisLayout screen;
            S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) { press(d, screen.m_globalSearchDone); });
            screen.DoModal();
        } else {
            CDesignLayout screen;
            S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) { press(d, screen.m_globalResultsEnabled); });
            screen.DoModal();
        }
        EXPECT_EQ(done, 1) << mode;
        EXPECT_EQ(shown, (std::vector<std::string>{"ROR", "grid", "run", "deep?", "deep grid"})) << mode;
        EXPECT_NE(app.m_deepStatusStatic[0], GLOBAL_STATUS_NOT_COMPUTED);
        EXPECT_NE(app.m_deepStatusStatic[0], -10);
        EXPECT_GT(app.m_globalFsStatic[100], 0.0);
    }
}

// Ordinary walls on flat terrain (stratum 1 level at 0 m), searched as a
// user reaches the search: COMPOUND on the ANALYSIS layout screen, OK in
// the initial values, which raise the last stratum-1 point above the
// ground behind the wall, OK in the search grid and in the run, NO to the
// deep-seated question, then the global results. The model meets stratum 1
// at that ground:
//   a simple wall, H 4.5 m on E 0.5 m, its backslope of 1.8 degrees rising
//   1 m: 0 + 5.0 + 1.0 = 6.0 m, the last point raised to 6.2 m (counting
//   the rise only above 2 degrees raised it to 5.2 m, and the search
//   refused: "Foundation layer #1 never rises to the level of the ground
//   behind the wall.");
//   superimposed walls, H2 2.0 m on E 0.5 m under H1 2.5 m, the bench of
//   20 degrees over D = 2 m rising at most 1 m: s = 2 tan 20 = 0.728 m
//   (below 1 m), the upper backslope 20 degrees rising 2 m: 2.5 + 0.5 +
//   2.0 + 0.728 + 2.0 = 7.728 m, raised to 7.928 m (without the bench to
//   7.2 m, refused the same way).
TEST_F(GlobalRun, OrdinaryWallsOnFlatTerrainAreSearched)
{
    RegisterGlobalInputDialogs();
    RegisterGlobalResultsDialogs();
    struct Case {
        const char* wall;
        void (*shape)(CQzApp&);
        double raisedTo; // m
    };
    const Case cases[] = {
        {"simple wall, 1.8-degree backslope",
         [](CQzApp& a) {
             a.m_backslope = 1.8;
             a.m_backslopeRise = 1.0;
         },
         6.2},
        {"superimposed walls, 20-degree bench",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_superH1 = 2.5;
             a.m_superH2 = 2.0;
             a.m_superOffset = 2.0;
             a.m_superBackslope2 = 20.0;
             a.m_superBackslopeRise2 = 1.0;
             a.m_superBackslope1 = 20.0;
             a.m_superBackslopeRise1 = 2.0;
             // Four layers in the lower wall, four in the upper one set back by D.
             for (int i = 0; i < 8; ++i) {
                 a.m_layerFaceX[i] = i < 4 ? 0.0 : 2.0;
                 a.m_layoutElevation[i] = i < 4 ? 0.3 + 0.6 * i : 3.5 + 0.6 * (i - 4);
             }
         },
         7.928},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        theApp() = CQzApp{};
        SetReferenceWall(app);
        for (double& y : app.m_stratum1Y) y = 0.0;
        app.m_terrainToeY = 0.0;
        c.shape(app);
        std::vector<std::string> shown;
        std::string toeRow;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& layout) {
            AnswerTheSearchDialogs(shown, false);
            // Not expected; shows the reason should the search refuse.
            S().OnDialog(
                "IDD_GLOBAL_CONFLICT",
                [&](Driver& d) {
                    shown.push_back("refused: " + d.Text(1490));
                    d.Click(fw::IDOK);
                },
                fw::headless::Times::Always);
            S().OnDialog("IDD_GLOBAL_RESULTS", [&](Driver& d) {
                shown.push_back("results");
                const fw::Grid& toe = *d.Dialog().GetDlgItem(CGlobalResults::kGridToe)->GetGrid();
                toeRow = toe.CellText(6, 1) + "|" + toe.StyleAt(8, 1).picture->text;
                d.Click(fw::IDOK);
            });
            layout.Click(1562);
            ASSERT_TRUE(layout.IsEnabled(1990));
            layout.Click(1990);
            layout.Click(fw::IDOK);
        });
        CAnalysisLayout screen;
        screen.DoModal();
        EXPECT_EQ(shown, (std::vector<std::string>{"ROR", "grid", "run", "deep?", "results"}));
        EXPECT_NEAR(app.m_stratum1Y[10], c.raisedTo, 0.0005);
        EXPECT_EQ(app.m_globalStatusStatic[100], 0);
        EXPECT_GT(app.m_globalFsStatic[100], 1.0);
        EXPECT_LT(app.m_globalFsStatic[100], 10.0);
        EXPECT_EQ(toeRow, fw::Format("%.3f", app.m_globalFsStatic[100]) + "|Minimum static Fs");
    }
}

} // namespace
