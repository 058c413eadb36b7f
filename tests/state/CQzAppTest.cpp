// The application object: start-up values, the File New reset, the data
// folder and theApp().

#include "state/CQzApp.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

// The project reader loads into a copy and commits it whole.
static_assert(std::is_copy_constructible_v<CQzApp> && std::is_copy_assignable_v<CQzApp>);

// Checks how the application object starts, what File New (ResetToDefaults) puts back and what it
// leaves alone, and that theApp() hands out one shared record. Most tests build their own CQzApp
// over an environment whose folders lie in a temporary directory, so the data folder made by the
// constructor stays out of the user's real home. They then change fields, call ResetToDefaults and
// compare with literal defaults or with an untouched copy. The last test alone works on the shared
// object and therefore resets it before and after.
fw::XdgEnvironment EnvironmentIn(const std::string& home)
{
    fw::XdgEnvironment env;
    env.home = home;
    env.dataHome = home + "/.local/share";
    env.configHome = home + "/.config";
    return env;
}

TEST(CQzAppTest, StartsWithTheProgramsOwnValuesAndCreatesTheDataFolder)
{
    const std::string home = kolv::test::MakeTempDir("start");
    auto app = std::make_unique<CQzApp>(EnvironmentIn(home));

    // The program folder is taken from the working directory of the process, not from the
    // environment passed in.
    EXPECT_EQ(app->m_programFolder, fs::current_path().string());
    EXPECT_EQ(app->m_dataFolder, home + "/.local/share/VERIN/KOLV+");
    // Nothing in the test creates this folder, so its presence shows that the constructor did.
    EXPECT_TRUE(fs::is_directory(app->m_dataFolder));
    EXPECT_TRUE(app->m_dataFolderMessages.empty());
    EXPECT_EQ(app->m_updateLabel, "Update # 2026.10");
    // The placeholder stands only until the first File New, after which the program's own label
    // takes its place, as a later test checks.
    EXPECT_EQ(app->m_fileUpdateLabel, "***");
    EXPECT_EQ(app->m_hideDialogIds, 1);
    EXPECT_EQ(app->m_pProgramManager, nullptr);
    EXPECT_EQ(app->m_pWallGeometryWnd, nullptr);
    EXPECT_EQ(app->m_pTerrainWnd, nullptr);
    EXPECT_EQ(app->m_pDummyGrid, nullptr);
    EXPECT_EQ(app->m_documentOpen, 0);
    EXPECT_EQ(app->m_resultsAvailable, 0);
}

TEST(CQzAppTest, DataFolderFailuresLeaveTheirMessagesAtStartAndAgainOnFileNew)
{
    const std::string home = kolv::test::MakeTempDir("nofolder");
    // A plain file where the data folder's parent should be: nothing can
    // be created below it.
    std::ofstream(home + "/blocked") << "x";

    // The messages are compared as a whole list, so their number and order count. With an empty
    // environment the folder stays empty; when only creation fails, the path is still filled in
    // and a single message remains.
    struct Case {
        const char* what;
        fw::XdgEnvironment env;
        std::string folder;
        std::vector<std::string> messages;
    } cases[] = {
        {"no local application-data folder", fw::XdgEnvironment{}, "",
         {"Unable to get the location of local application data path.", "Unable to read application data path."}},
        {"folder cannot be created", EnvironmentIn(home + "/blocked"), home + "/blocked/.local/share/VERIN/KOLV+",
         {"Error occurred and unable to create data directory."}},
    };
    for (const Case& c : cases) {
        auto app = std::make_unique<CQzApp>(c.env);
        EXPECT_EQ(app->m_dataFolder, c.folder) << c.what;
        EXPECT_EQ(app->m_dataFolderMessages, c.messages) << c.what;
        // The rest of the defaults are there all the same.
        EXPECT_EQ(app->m_wallHeight, 4.5) << c.what;

        // Emptied so that the second comparison can only be met by messages the reset has produced
        // anew.
        app->m_dataFolderMessages.clear(); // shown
        app->ResetToDefaults();
        EXPECT_EQ(app->m_dataFolder, c.folder) << c.what;
        EXPECT_EQ(app->m_dataFolderMessages, c.messages) << c.what;
    }
}

TEST(CQzAppTest, FileNewKeepsWhatBelongsToTheRunningProgram)
{
    auto app = std::make_unique<CQzApp>(EnvironmentIn(kolv::test::MakeTempDir("keep")));
    // Made-up addresses, each different, so a pointer that is lost or swapped shows up. They point
    // to no object: the test only compares them, and ResetToDefaults must not follow them.
    auto* const programManager = reinterpret_cast<CStart*>(0x1000);
    auto* const wallWnd = reinterpret_cast<CWalldef*>(0x2000);
    auto* const terrainWnd = reinterpret_cast<CTerrain*>(0x3000);
    auto* const dummyGrid = reinterpret_cast<CDummyGrid*>(0x4000);
    app->m_pProgramManager = programManager;
    app->m_pWallGeometryWnd = wallWnd;
    app->m_pTerrainWnd = terrainWnd;
    app->m_pDummyGrid = dummyGrid;
    // Differs from the working directory, so a reset that worked the folder out again would be
    // noticed.
    app->m_programFolder = "/opt/kolv";
    // The opposite of the starting value 1, so that keeping it can be told from setting the
    // default.
    app->m_hideDialogIds = 0; // resource names shown from the about box

    app->ResetToDefaults();

    EXPECT_EQ(app->m_pProgramManager, programManager);
    EXPECT_EQ(app->m_pWallGeometryWnd, wallWnd);
    EXPECT_EQ(app->m_pTerrainWnd, terrainWnd);
    EXPECT_EQ(app->m_pDummyGrid, dummyGrid);
    EXPECT_EQ(app->m_programFolder, "/opt/kolv");
    EXPECT_EQ(app->m_hideDialogIds, 0);
    EXPECT_EQ(app->m_updateLabel, "Update # 2026.10");
    // After File New the about box shows the program's own label.
    EXPECT_EQ(app->m_fileUpdateLabel, "Update # 2026.10");
}

// Every area goes back to its defaults, results included; one field of
// each area stands for the area.
TEST(CQzAppTest, FileNewSetsEveryAreaBackToItsDefaults)
{
    auto app = std::make_unique<CQzApp>(EnvironmentIn(kolv::test::MakeTempDir("reset")));
    // Copied before any field is changed, this holds the defaults for the comparisons below that
    // name no literal value.
    auto fresh = std::make_unique<CQzApp>(*app);

    app->m_documentOpen = 1;
    app->m_resultsAvailable = 1;
    app->m_fileVersionRead = 23;
    app->m_fileUpdateLabel = "Update # 2019.01";
    app->m_projectTitle = "Route 9 wall";
    app->m_mode = MODE_ANALYSIS;
    app->m_superH1 = 7.0;
    app->m_barrierTStrength[1] = 12.5;
    app->m_metalFStarTopRibbedAnl[4] = 2.0;
    // High indexes, such as 99 here and 101 further down, catch a reset that restores only the
    // first slots of an array.
    app->m_layerCRsAnl[4][99] = 0.1;
    app->m_reinfProductName[1] = "Grid 200";
    app->m_krKaMetalGrid[6] = 1.0;
    app->m_stratum5Y[10] = 3.0;
    app->m_facingType = FACING_MODULAR_BLOCKS;
    app->m_gammaReinforced = 18.0;
    app->m_ncmaFsBulging = 2.0;
    app->m_globalStartY[101] = 1.0;
    app->m_layoutLayerCount = 7;
    app->m_stiffSGlobal = 5.0;
    app->m_bearingQultStatic = 300.0;
    app->m_designFailConnection[99] = 1;
    app->m_reqFsStrength = 2.0;
    app->m_moWedgeMaxD = 20.0;

    app->ResetToDefaults();

    EXPECT_EQ(app->m_documentOpen, 0);
    EXPECT_EQ(app->m_resultsAvailable, 0);
    EXPECT_EQ(app->m_fileVersionRead, 0);
    EXPECT_EQ(app->m_projectTitle, "");
    EXPECT_EQ(app->m_mode, MODE_NONE);
    EXPECT_EQ(app->m_superH1, fresh->m_superH1);
    EXPECT_EQ(app->m_barrierTStrength[1], 0.0);
    EXPECT_EQ(app->m_metalFStarTopRibbedAnl[4], fresh->m_metalFStarTopRibbedAnl[4]);
    // This default, like "---" and 1.2 below, is not zero or empty, so a reset that merely cleared
    // the fields would fail.
    EXPECT_EQ(app->m_layerCRsAnl[4][99], 0.5);
    EXPECT_EQ(app->m_reinfProductName[1], "---");
    EXPECT_EQ(app->m_krKaMetalGrid[6], 1.2);
    EXPECT_EQ(app->m_stratum5Y[10], 0.0);
    EXPECT_EQ(app->m_facingType, fresh->m_facingType);
    EXPECT_EQ(app->m_gammaReinforced, fresh->m_gammaReinforced);
    EXPECT_EQ(app->m_ncmaFsBulging, fresh->m_ncmaFsBulging);
    EXPECT_EQ(app->m_globalStartY[101], fresh->m_globalStartY[101]);
    EXPECT_EQ(app->m_layoutLayerCount, fresh->m_layoutLayerCount);
    EXPECT_EQ(app->m_stiffSGlobal, fresh->m_stiffSGlobal);
    EXPECT_EQ(app->m_bearingQultStatic, fresh->m_bearingQultStatic);
    EXPECT_EQ(app->m_designFailConnection[99], fresh->m_designFailConnection[99]);
    EXPECT_EQ(app->m_reqFsStrength, fresh->m_reqFsStrength);
    EXPECT_EQ(app->m_moWedgeMaxD, fresh->m_moWedgeMaxD);
}

// The default layers are placed after H and E are back at 4.5 m and
// 0.5 m, whatever the previous project had.
TEST(CQzAppTest, FileNewPlacesTheDefaultLayersInTheDefaultHeight)
{
    auto app = std::make_unique<CQzApp>(EnvironmentIn(kolv::test::MakeTempDir("layers")));
    // With H = 9.0 and E = 1.0 still in force the layers would be spread over the wrong height,
    // which is why the reset must restore these two before placing layers.
    app->m_wallHeight = 9.0;
    app->m_embedment = 1.0;
    app->m_geoLayerCountAnl = 3;
    app->m_metalLayerElevation[0] = 2.0;

    app->ResetToDefaults();

    EXPECT_EQ(app->m_geoLayerCountAnl, 10);
    EXPECT_DOUBLE_EQ(app->m_metalLayerElevation[0], 0.25);
    // Ten layers 0.5 apart starting at 0.25 end at 0.25 + 9 x 0.5 = 4.75, which lies 0.25 below H
    // + E = 5.0.
    EXPECT_DOUBLE_EQ(app->m_geoLayerElevationAnl[9], 4.75);
    // The slot after the last of the ten layers holds this exact number instead of an elevation.
    EXPECT_EQ(app->m_geoLayerElevationAnl[10], 100001.0);
}

TEST(CQzAppTest, TheAppIsOneRecordUntilATestAsksForAFreshOne)
{
    ResetAppForTesting();
    // A reference, not a copy: the write through it must be visible in the next theApp() call. It
    // is not used again after the reset below, where the object is fetched anew.
    CQzApp& first = theApp();
    EXPECT_EQ(&first, &theApp());
    first.m_wallHeight = 6.0;
    EXPECT_EQ(theApp().m_wallHeight, 6.0);

    ResetAppForTesting();
    EXPECT_EQ(theApp().m_wallHeight, 4.5);
    // Leaves a fresh object to whichever test runs next in the process.
    ResetAppForTesting();
}

} // namespace
