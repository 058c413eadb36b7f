// The start of the global stability search from the layout screens: the
// terrain check with Error No.288, the order of the search's dialogs, the
// back-to-back warning, and what each screen records when the run ends.

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "results/layouts/LayoutCommands.h"

#include "results/layouts/LayoutTestSupport.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/headless/Driver.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using layouts::test::S;
using layouts::test::StandIns;
using Names = std::vector<std::string>;

// A simple wall of two layers with one stratum of phi 30 degrees.
void Wall(CQzApp& a)
{
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.4;
    a.m_layoutElevation[1] = 2.2;
    a.m_layoutLength[0] = a.m_layoutLength[1] = 4.2;
    a.m_layerFailureX[0] = a.m_layerFailureX[1] = 1.5;
    a.m_terrainLastLayer = 0;
    a.m_stratum1Cohesion = 0.0;
    a.m_stratum1Phi = 30.0;
}

// Stand-ins of the search's dialogs: initial values (OK, deep-seated or
// Cancel), search grid (OK or Cancel), run (completed or not).
struct Search {
    int initial = 1;        // 1 OK, 2 deep-seated, 0 Cancel
    int grid = 1;           // m_proceed
    int completed = 1;      // m_completed
    StandIns standIns{{"CGlobalROR", "CGlobalSearchGrid", "CGlobalRun"}, [this](const std::string& name, fw::DialogArgs& a) {
                          if (name == "CGlobalROR") {
                              a.Set("m_proceed", initial != 0 ? 1 : 0);
                              a.Set("m_deepSeatedOnly", initial == 2 ? 1 : 0);
                          } else if (name == "CGlobalSearchGrid") {
                              a.Set("m_proceed", grid);
                          } else {
                              a.Set("m_completed", completed);
                          }
                      }};
};

class GlobalSearchStart : public ::testing::Test {
protected:
    CQzApp& app = theApp();
};

// One stratum with cohesion 0.0005 kPa and phi 0 is refused naming layer 1;
// cohesion exactly 0.001 is accepted.
TEST_F(GlobalSearchStart, TerrainWithoutShearStrengthIsRefused)
{
    Wall(app);
    app.m_stratum1Phi = 0.0;
    app.m_stratum1Cohesion = 0.0005;
    Search search;
    std::string text;
    S().OnMessage(288, [&](Driver& d) {
        text = d.Dialog().GetMessageText();
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Ended);
    EXPECT_NE(text.find("Shear strength parameters of soil layers must be specified \n"), std::string::npos);
    EXPECT_NE(text.find("in Terrain, before running Global Stability.\nSee layer number 1."), std::string::npos);
    EXPECT_TRUE(search.standIns.Names().empty());

    app.m_stratum1Cohesion = 0.001;
    EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Completed);
    EXPECT_EQ(search.standIns.Names(), (Names{"CGlobalROR", "CGlobalSearchGrid", "CGlobalRun"}));
    const fw::DialogArgs& run = search.standIns.OpenedDialogs()[2].args;
    EXPECT_EQ(run.Int("m_singleExitPoint", -1), 0);
    EXPECT_EQ(run.Int("m_deepSeatedOnly", -1), 0);
}

// Three strata in use, 2 and 3 without parameters: layer 3 is named; a
// stratum beyond those in use is never examined.
TEST_F(GlobalSearchStart, HighestFailingStratumIsNamed)
{
    Wall(app);
    app.m_terrainLastLayer = 2;
    app.m_stratum2Phi = 0.0;
    app.m_stratum3Phi = 0.0;
    app.m_stratum4Phi = 0.0;
    EXPECT_EQ(layouts::StratumWithoutShearStrength(app), 3);
    app.m_stratum2Phi = app.m_stratum3Phi = 28.0;
    EXPECT_EQ(layouts::StratumWithoutShearStrength(app), 0);
    app.m_stratum1Phi = 0.0009;
    EXPECT_EQ(layouts::StratumWithoutShearStrength(app), 1);
}

// Deep-seated analysis skips the search grid; Cancel in the initial values
// or the grid ends without a run.
TEST_F(GlobalSearchStart, OrderOfTheDialogs)
{
    Wall(app);
    {
        Search search;
        search.initial = 2;
        EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Completed);
        EXPECT_EQ(search.standIns.Names(), (Names{"CGlobalROR", "CGlobalRun"}));
        EXPECT_EQ(search.standIns.OpenedDialogs()[1].args.Int("m_deepSeatedOnly"), 1);
    }
    {
        Search search;
        search.initial = 0;
        EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Ended);
        EXPECT_EQ(search.standIns.Names(), (Names{"CGlobalROR"}));
    }
    {
        Search search;
        search.grid = 0;
        EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Ended);
        EXPECT_EQ(search.standIns.Names(), (Names{"CGlobalROR", "CGlobalSearchGrid"}));
    }
    {
        Search search;
        search.completed = 0;
        EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::NotCompleted);
    }
    // Without the search's dialogs the command ends as after Cancel.
    S().OnMessageBox(fw::NotAvailableText("CGlobalROR"), fw::IDOK);
    EXPECT_EQ(layouts::StartGlobalSearch(app, nullptr), layouts::GlobalSearchOutcome::Ended);
}

// Back-to-back walls: the longest layer exactly W shows no warning; 0.01 m
// longer shows it once, however many layers exceed W.
TEST_F(GlobalSearchStart, BackToBackWarningOnce)
{
    Wall(app);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 4.2;
    Search search;
    layouts::StartGlobalSearch(app, nullptr);
    EXPECT_TRUE(S().DialogNames().empty());
    app.m_layoutLength[0] = app.m_layoutLength[1] = 4.21;
    S().OnDialog("IDD_WARNING_WTW", [](Driver& d) { d.Click(fw::IDOK); });
    layouts::StartGlobalSearch(app, nullptr);
    EXPECT_EQ(S().DialogNames(), (Names{"IDD_WARNING_WTW"}));
}

// After a completed search and one whose run is cancelled: the analysis
// screen keeps COMPOUND_RESULTS enabled with its flag 0; the design screen
// disables it.
TEST_F(GlobalSearchStart, FlagOutcomesOnBothScreens)
{
    Wall(app);
    app.m_mode = MODE_ANALYSIS;
    Search search;
    {
        CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(1990));
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 1);
            EXPECT_TRUE(d.IsEnabled(1990));
            search.completed = 0;
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 0);
            EXPECT_TRUE(d.IsEnabled(1990));
            d.Click(fw::IDOK);
        });
        screen.DoModal();
        EXPECT_EQ(app.m_globalRunDone, 0);
    }
    app.m_mode = MODE_DESIGN;
    search.completed = 1;
    {
        CDesignLayout screen;
        S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 1);
            EXPECT_EQ(screen.m_globalResultsEnabled, 1);
            EXPECT_TRUE(d.IsEnabled(1990));
            search.completed = 0;
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 0);
            EXPECT_EQ(screen.m_globalResultsEnabled, 0);
            EXPECT_FALSE(d.IsEnabled(1990));
            // A refused start leaves the flags as they were.
            search.completed = 1;
            d.Click(1562);
            theApp().m_stratum1Phi = 0.0;
            d.Click(1562);
            EXPECT_EQ(screen.m_globalSearchDone, 1);
            d.Click(fw::IDOK);
        });
        S().OnMessage(288, [](Driver& d) { d.Click(fw::IDOK); });
        screen.DoModal();
        EXPECT_EQ(app.m_globalRunDone, 1);
    }
}

} // namespace
