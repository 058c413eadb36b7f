// A run that stops at a value says where the user changes it, as the note
// at Open does, and offers to go there: the message ends with the field
// and its dialog ("Where to change it: ..."), and "Go there" opens that
// dialog, once the run has ended, with the keys in the field. A value a
// dialog refuses names the dialog it was read in; a check of the run's own
// names the place its table gives for the message.

#include "SampleSession.h"

#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/grid/Grid.h"
#include "input/layout/LayoutEditor.h"
#include "manager/navigator/CModifyInput.h"
#include "manager/run/ReachedDialogChecks.h"
#include "manager/run/RefusalPlaces.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>

namespace {

using fw::headless::Driver;
using kolv::test::S;

constexpr int kPlace = 2776;
constexpr int kGoThere = 2777;

class RunRefusalPlace : public kolv::test::RunSession {};

// AASHTO 2017-2020 takes the user's delta; a file holds 34 degrees, above
// phi of the retained soil (30): the run stops with Error No.1093 and says
// where delta is. "Go there" opens the dialog of delta with the keys in
// it; 20 typed there, the next run computes.
TEST_F(RunRefusalPlace, TheDeltaAboveThePhisIsChangedWhereTheRunSays)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_externalDelta = 34.0; });
    std::string place;
    S().OnMessage(1093, [&](Driver& d) {
        place = d.Text(kPlace);
        EXPECT_TRUE(d.IsVisible(kGoThere));
        d.Click(kGoThere);
    });
    bool opened = false;
    S().OnDialog("IDD_EXTERNAL_K", [&](Driver& d) {
        opened = true;
        EXPECT_EQ(d.FocusId(), 1294);
        EXPECT_EQ(d.Text(1294), "34");
        d.Type(1294, "20");
        d.Click(fw::IDOK);
    });
    m_screens.clear();
    Run();
    EXPECT_EQ(place, "Where to change it:  \"User specified value for \u03b4\" in the dialog \"K for External Stability "
                     "Computations\" (the button \"External Stability K\" of the reinforcement dialog, or \"Click "
                     "to Specify Values\" of the soil properties, opens it).");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(theApp().m_externalDelta, 20.0);
    // The mend is the project's: closing would ask, and saving keeps it.
    EXPECT_TRUE(m_app->Document()->IsModified());
    Command(ID_FILE_SAVE);
    auto saved = std::make_unique<CQzApp>();
    ASSERT_TRUE(kolv::file::LoadProject(*saved, m_folder + "/seismic_aashto_2017.ZIRk").ok());
    EXPECT_EQ(saved->m_externalDelta, 20.0);
    Run();
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    Close();
}

// The EV of bearing capacity of a file at -1 (steel_strip_wall_imperial,
// whose EV of internal stability is 1.35): the external factors dialog
// shows it and refuses it (No.426), so the run stops at it and says where
// it is. (The internal factors dialog's OK, read first, put its own EV
// there: Open said nothing and the run took -1, a bearing CDR of
// 1.09e-07.) Mended there to 1.35, the run gives the sample's own bearing.
TEST_F(RunRefusalPlace, TheBearingEvTheExternalFactorsRefuseStopsTheRun)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenFromMenu(kolv::test::ExamplesFolder() + "steel_strip_wall_imperial.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    Run();
    const double sampleBearing = theApp().m_bearingFsStatic;
    ASSERT_GT(sampleBearing, 1.0);
    Close();

    OpenChanged("steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_lfEvBearingStatic = -1.0; });
    std::string place;
    S().OnMessage(426, [&](Driver& d) {
        place = d.Text(kPlace);
        d.Click(kGoThere);
    });
    bool opened = false;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [&](Driver& d) {
        opened = true;
        EXPECT_EQ(d.FocusId(), 2390);
        EXPECT_EQ(d.Text(2390), "-1");
        d.Type(2390, "1.35");
        d.Click(fw::IDOK);
    });
    m_screens.clear();
    Run();
    EXPECT_EQ(place, "Where to change it:  \"Bearing Capacity : Static\" in the dialog \"Load and Resistance Factors "
                     "-- EXTERNAL STABILITY\".");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(theApp().m_lfEvBearingStatic, 1.35);
    EXPECT_EQ(theApp().m_lfEvInternal, 1.35);
    Run();
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    EXPECT_EQ(theApp().m_bearingFsStatic, sampleBearing);
    Close();
}

// A delta of 25 under AASHTO 2017-2020 (phi 34 and 30): above two thirds of
// phi, which the K dialog warns of (No.1094) and takes. The run warns once,
// with where delta is changed, and goes on to its results; the warning's
// place is found without the dialogs being read again. (The place was once
// looked up by reading every dialog, whose K dialog warned again and
// looked up its place again, until the program died.)
TEST_F(RunRefusalPlace, TheRunWarnsOfADeltaAboveTwoThirdsOfPhiOnceAndGoesOn)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    S().ClearRecord();
    OpenChanged("seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_externalDelta = 25.0; }, false);
    // A value the dialog takes: nothing to name at Open.
    for (const fw::headless::Shown& shown : S().Record()) EXPECT_EQ(shown.number, 0) << shown.text;
    std::string place;
    S().OnMessage(1094, [&](Driver& d) {
        place = d.Text(kPlace);
        d.Click(fw::IDOK); // Continue
    });
    S().ClearRecord();
    m_screens.clear();
    Run();
    int warned = 0;
    for (const fw::headless::Shown& shown : S().Record()) warned += shown.number == 1094 ? 1 : 0;
    EXPECT_EQ(warned, 1);
    EXPECT_NE(place.find("\"User specified value for \u03b4\" in the dialog \"K for External Stability "
                         "Computations\""),
              std::string::npos)
        << place;
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    EXPECT_EQ(theApp().m_externalDelta, 25.0);

    // A run of the project as the last run left it reads no dialog: the
    // warning's place is found from the reading that run made.
    int readings = 0;
    fw::RegisterDialogClass<CModifyInput>("CModifyInput", [&readings](CModifyInput& dlg, fw::DialogArgs&) {
        if (fw::ReadingDialogs()) ++readings;
        return dlg.DoModal();
    });
    place.clear();
    S().OnMessage(1094, [&](Driver& d) {
        place = d.Text(kPlace);
        d.Click(fw::IDOK);
    });
    Run();
    fw::RegisterDialogClass<CModifyInput>("CModifyInput");
    EXPECT_EQ(readings, 0);
    EXPECT_NE(place.find("in the dialog \"K for External Stability Computations\""), std::string::npos) << place;
    Close();
}

// A value its dialog refuses with a check of its own: a foundation of
// neither friction nor cohesion (Error No.130). The run names the field
// as the soil dialog labels it; "Go there" opens that dialog, found among
// those the project reaches by its title, with the keys in the field.
TEST_F(RunRefusalPlace, AValueADialogRefusesIsChangedInThatDialog)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("geotextile_wall.ZIRk", [](CQzApp& a) {
        a.m_cFoundation = 0.0;
        a.m_phiFoundation = 0.0;
    });
    std::string place;
    S().OnMessage(130, [&](Driver& d) {
        place = d.Text(kPlace);
        d.Click(kGoThere);
    });
    bool opened = false;
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        opened = true;
        EXPECT_EQ(d.FocusId(), 1360);
        d.Type(1360, "28");
        d.Click(fw::IDOK);
    });
    m_screens.clear();
    Run();
    EXPECT_EQ(place, "Where to change it:  \"\u03c6 equiv.\" in the dialog \"Soil properties\".");
    EXPECT_TRUE(opened);
    EXPECT_EQ(theApp().m_phiFoundation, 28.0);
    Run();
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
    Close();
}

// A choice of the program manager the run's own check refuses (no facing
// chosen, Error No.109): the message names the choice, and "Go there"
// puts the keys on it in the program manager. OK alone changes nothing.
TEST_F(RunRefusalPlace, AChoiceOfTheProgramManagerIsNamedAndTheKeysGoToIt)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    kolv::test::IdentifyNewProject();
    Command(ID_FILE_NEW);
    ASSERT_NE(Manager(), nullptr);
    Driver pm(S(), *Manager());
    pm.Click(CStart::kAnalysisMode);
    pm.Click(CStart::kGeogrid);
    std::string place;
    S().OnMessage(109, [&](Driver& d) {
        place = d.Text(kPlace);
        d.Click(fw::IDOK);
    });
    Run();
    EXPECT_EQ(place, "Where to change it:  \"Facia\" in the PROGRAM MANAGER.");
    EXPECT_NE(pm.FocusId(), CStart::kWrapAround);
    S().OnMessage(109, [&](Driver& d) { d.Click(kGoThere); });
    Run();
    EXPECT_EQ(pm.FocusId(), CStart::kWrapAround);
    Close();
}

// A stop of the run at a value its message names with its place: the
// field (a row's by its row), the dialog, and "Go there", which opens that
// dialog with the keys in the field (a table's in the row's cell).
TEST_F(RunRefusalPlace, EachStopNamesItsPlaceAndGoesThere)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        int number;
        std::string place;    // the line the message ends with
        const char* dialog;   // the dialog "Go there" opens
        int control;          // where the keys are
        int col = 0, row = 0; // and, in a table, in which cell
    };
    const Case cases[] = {
        // Layer 8 of 8 at 6 m, the wall 5.2 m high: above the crest.
        {"layer above the crest", "geotextile_wall.ZIRk",
         [](CQzApp& a) { a.m_geoLayerElevationAnl[7] = a.m_wallHeight + 1.0; }, 165,
         "Where to change it:  \"Elevation of layer #8\" in the dialog \" Specified heights, lengths and strengths "
         "of reinforcements -- Analysis  \".",
         "IDD_HEIGHT_STRENGTH_A", 2374, 1, 8},
        // The second strip load is 0 m wide.
        {"strip of no width", "geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripPvDead[1] = 10.0;
             a.m_stripB[1] = 0.0;
         },
         409, "Where to change it:  \"Width, b of strip #2\" in the dialog \"  Strip Load   --   P v\".",
         "IDD_STRIP_LOAD", 1269},
        // Strip #1 0.01 m wide under 1e14 kN/m: the pressure that follows,
        // 1e16 kPa, is more than a project holds; changed in the load.
        {"strip pressure beyond what a project holds", "geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripB[0] = 0.01;
             a.m_stripPvDead[0] = 1e14;
             a.m_stripQvDead[0] = 100.0;
         },
         160, "Where to change it:  \"Dead load, Pv-d of strip #1\" in the dialog \"  Strip Load   --   P v\".",
         "IDD_STRIP_LOAD", 1265},
        // A batter of 30 degrees.
        {"batter beyond 20", "geotextile_wall.ZIRk", [](CQzApp& a) { a.m_batter = 30.0; }, 202,
         "Where to change it:  \"Batter\" in the dialog \" SIMPLE WALL - Geometry / Surcharge\".", "IDD_GEOMETRY",
         1047},
        // Water under the foundation of a wall with water, which the
        // navigator's OK refuses: named by the navigator as a whole.
        {"conflict of the navigator", "geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_waterExists = 1;
             a.m_foundationWaterOption = 1;
         },
         4003, "Where to change it:  the dialog \"Modify Input Data in ANALYSIS MODE  -- AASHTO 2002 (ASD)\".", "IDD_MODIFY_INPUT", 0},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenChanged(c.sample, c.change);
        std::string place;
        bool offered = false;
        S().OnMessage(c.number, [&](Driver& d) {
            place = d.Text(kPlace);
            offered = d.IsVisible(kGoThere);
            d.Click(kGoThere);
        });
        int focus = -1;
        std::pair<int, int> cell{-1, -1};
        S().OnDialog(c.dialog, [&](Driver& d) {
            focus = d.FocusId();
            if (const fw::Grid* grid = d.Dialog().GetDlgItem(focus)->GetGrid())
                cell = {grid->CurrentCol(), grid->CurrentRow()};
            d.Close();
        });
        m_screens.clear();
        Run();
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(offered);
        EXPECT_TRUE(m_screens.empty());
        if (c.control != 0) {
            EXPECT_EQ(focus, c.control);
        }
        if (c.row != 0) {
            EXPECT_EQ(cell, std::make_pair(c.col, c.row));
        }
        Close();
    }
}

// A file refused in several places is one stop, not a message after
// another (No.201 or No.202, then No.409, in geogrid_wall): the first with
// its words, its place and Go there, and under it each other refusal with
// where it is changed. Go there goes to the first. The same where the
// dialogs alone refuse (a layer above the crest and the strip, in
// geotextile_wall).
TEST_F(RunRefusalPlace, SeveralRefusalsAreOneStopThatNamesThemAll)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        int number;         // the stop
        const char* dialog; // Go there opens it
        int control;        // the keys there
        std::string others; // what the stop names under its place
    };
    const auto strip = [](CQzApp& a) {
        a.m_hasStripLoad = 1;
        a.m_stripPvDead[1] = 10.0;
        a.m_stripB[1] = 0.0;
    };
    const std::string stripNamed =
        "This run found 1 more:\n- No.409: \"Width, b of strip #2\" in the dialog \"  Strip Load   --   P v\"";
    const Case cases[] = {
        {"a wall 0.1 m high and a strip of no width", "geogrid_wall.ZIRk",
         [&](CQzApp& a) {
             a.m_wallHeight = 0.1;
             strip(a);
         },
         201, "IDD_GEOMETRY", 1022, stripNamed},
        {"a batter of 25 degrees and a strip of no width", "geogrid_wall.ZIRk",
         [&](CQzApp& a) {
             a.m_batter = 25.0;
             strip(a);
         },
         202, "IDD_GEOMETRY", 1047, stripNamed},
        {"a layer above the crest and a strip of no width", "geotextile_wall.ZIRk",
         [&](CQzApp& a) {
             a.m_geoLayerElevationAnl[7] = a.m_wallHeight + 1.0;
             strip(a);
         },
         409, "IDD_STRIP_LOAD", 1269,
         "This run found 1 more:\n- No.165: \"Elevation of layer #8\" in the dialog \" Specified heights, lengths "
         "and strengths of reinforcements -- Analysis  \""},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenChanged(c.sample, c.change);
        std::string others, place;
        bool offered = false;
        S().OnMessage(c.number, [&](Driver& d) {
            others = d.Text(2779);
            place = d.Text(kPlace);
            offered = d.IsVisible(kGoThere);
            d.Click(kGoThere);
        });
        int focus = -1;
        S().OnDialog(c.dialog, [&](Driver& d) {
            focus = d.FocusId();
            d.Close();
        });
        S().ClearRecord();
        m_screens.clear();
        Run();
        std::vector<int> told;
        for (const fw::headless::Shown& shown : S().Record())
            if (shown.number != 0) told.push_back(shown.number);
        EXPECT_EQ(told, std::vector<int>{c.number}) << "one stop";
        EXPECT_EQ(others, c.others);
        EXPECT_EQ(place.rfind("Where to change it:  \"", 0), 0u) << place;
        EXPECT_TRUE(offered);
        EXPECT_EQ(focus, c.control);
        EXPECT_TRUE(m_screens.empty());
        Close();
    }
}

// What an OK refuses of the project as a whole is in its dialog's list of
// checks: the reading names it as that dialog's own (not as a refusal met
// by pressing OK), and a run that stops at it tells the dialog's message.
TEST_F(RunRefusalPlace, WhatAnOkRefusesIsInItsDialogsList)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        int number;
        std::size_t dialogs; // how many dialogs refuse it
    };
    const Case cases[] = {
        // The navigator: water under the foundation of a wall with water.
        {"navigator, No.4003", "geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_waterExists = 1;
             a.m_foundationWaterOption = 1;
         },
         4003, 1},
        // The navigator and the complex geometries: a superimposed wall
        // under AASHTO 2007.
        {"navigator and complex, No.914", "superimposed.ZIRk",
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; }, 914, 2},
        // The global initial values: a point of the changed zone above the wall.
        {"initial values, No.1205", "global_strata_water.ZIRk",
         [](CQzApp& a) {
             a.m_rorZoneChanged = 1;
             a.m_rorZoneY[2] = 100.0;
         },
         1205, 1},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenChanged(c.sample, c.change, false);
        std::size_t listed = 0;
        for (const reach::ValueRefused& r : reach::CheckReachedDialogs(theApp()).refused)
            if (r.refusal.number == c.number) {
                EXPECT_TRUE(r.refusal.listed) << r.dialog;
                ++listed;
            }
        EXPECT_EQ(listed, c.dialogs);
        Close();
    }
}

// The points of the terrain the strata editors refuse are named at Open
// with their point, and the global search stops at them naming the point
// and its stratum: X beyond MH or below 0, a point under the battered
// face, a surface that never rises above the crest (No.325).
TEST_F(RunRefusalPlace, TheTerrainPointsTheStrataRefuseAreNamed)
{
    struct Case {
        const char* name;
        std::function<void(CQzApp&)> change;
        std::string named;
    };
    const Case cases[] = {
        {"X beyond MH", [](CQzApp& a) { a.m_stratum2X[10] = a.m_globalMaxHorzDistMH + 10.0; },
         "X of point #11 (dialog \" Terrain - Second layer\")"},
        {"X below 0", [](CQzApp& a) { a.m_stratum2X[0] = -5.0; }, "X of point #1 (dialog \" Terrain - Second layer\")"},
        {"a point under the face",
         [](CQzApp& a) {
             a.m_batter = 10.0;
             a.m_stratum1X[5] = a.m_terrainToeX + 0.1;
         },
         "X of point #6 (dialog \" Terrain - First  layer\")"},
        {"no point above the crest",
         [](CQzApp& a) {
             for (double& y : a.m_stratum1Y) y = std::min(y, a.m_terrainToeY);
         },
         "Y of point #11 (dialog \" Terrain - First  layer\")"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    const auto said = [](const std::string& words) {
        return std::ranges::any_of(S().Record(), [&](const fw::headless::Shown& shown) {
            return shown.text.find(words) != std::string::npos;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().ClearRecord();
        OpenChanged("global_strata_water.ZIRk", c.change);
        EXPECT_TRUE(said(c.named));
        Run();
        S().ClearRecord();
        EXPECT_EQ(layouts::StartGlobalSearch(theApp(), nullptr), layouts::GlobalSearchOutcome::Ended);
        // By the stratum's own message, or by the point and its dialog.
        const std::string point = c.named.substr(0, c.named.find(" ("));
        EXPECT_TRUE(said(point)) << point;
        Close();
    }
}

// Each place of the table is where it says: its dialog opens under the
// title given, its field is there, labelled as given, and the user can
// reach it in a project that meets the message (the seismic sample; the
// back-to-back walls in DESIGN, with the reinforcement of the dialog, for
// their lengths; the strata of the sample with a terrain).
TEST_F(RunRefusalPlace, EachPlaceOfTheTableIsWhereItSays)
{
    // The dialogs of the table opened by name, by resource name, with the
    // reinforcement a back-to-back wall takes to reach the one of the four.
    struct Dialog {
        std::string_view className;
        const char* resource;
        int reinforcement = -1;
    };
    const Dialog dialogs[] = {
        {"CExternalK", "IDD_EXTERNAL_K"},
        {"CHeightAndStrengthA", "IDD_HEIGHT_STRENGTH_A"},
        {"CGeogrid", "IDD_GEOGRID", REINF_GEOGRID},
        {"CGeotextile", "IDD_GEOTEXTILE", REINF_GEOTEXTILE},
        {"CMetalMats", "IDD_METAL_MATS", REINF_METAL_MAT},
        {"CMetalStrip", "IDD_METAL_STRIP", REINF_METAL_STRIP},
        {"CTerrainFirstL", "IDD_TERRAIN_FIRST_LAYER"},
        {"CTerrainSecondL", "IDD_TERRAIN_SECOND_LAYER"},
        {"CTerrainThirdL", "IDD_TERRAIN_THIRD_LAYER"},
        {"CTerrainFourthL", "IDD_TERRAIN_FOURTH_LAYER"},
        {"CTerrainFifthL", "IDD_TERRAIN_FIFTH_LAYER"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const run::RefusalPlace& p : run::AllRefusalPlaces()) {
        SCOPED_TRACE(std::to_string(p.number) + " " + std::string(p.className));
        const Dialog* dialog = nullptr;
        for (const Dialog& d : dialogs)
            if (d.className == p.className) dialog = &d;
        const char* sample = p.number == 3545  ? "back_to_back.ZIRk"
                             : p.number == 324 ? "global_strata_water.ZIRk"
                                               : "seismic_aashto_2017.ZIRk";
        const int reinforcement = dialog ? dialog->reinforcement : -1;
        OpenChanged(sample,
                    [reinforcement](CQzApp& a) {
                        if (reinforcement < 0) return;
                        a.m_mode = MODE_DESIGN;
                        a.m_reinforcementKind = reinforcement;
                    },
                    false);
        if (p.className == run::kProgramManager) {
            CStart* manager = Manager();
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(manager->GetWindowText(), p.dialog);
            ASSERT_NE(manager->GetDlgItem(p.control), nullptr);
            // The choice's own words, or the heading of its frame.
            bool labelled = fw::OneLine(manager->GetDlgItemText(p.control)) == p.field;
            for (const auto& c : manager->Controls()) {
                std::string text = fw::OneLine(c->GetWindowText());
                while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
                if (c->Kind() == fw::ControlKind::Static || c->Kind() == fw::ControlKind::GroupBox)
                    labelled = labelled || text == p.field;
            }
            EXPECT_TRUE(labelled) << p.field;
            Close();
            continue;
        }
        // A row of a table (a layer of the layout): named with its row, in
        // the layout of the project's mode and kind, the keys in the table.
        const bool row = p.field.find("%1") != std::string::npos;
        const std::vector<run::DialogFound> found = reach::CheckReachedDialogs(theApp()).found;
        std::optional<run::RefusalPlace> place = run::PlaceOfRefusal(found, p.number, 3);
        // The strata by their own.
        if (p.number == 324) place = run::PlaceOfField(p.number, p.dialog, p.control, p.field, std::nullopt);
        ASSERT_TRUE(place.has_value());
        if (row && place->className != p.className) { // another mode's or kind's layout
            Close();
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(place->opened.has_value());
        EXPECT_EQ(place->opened->className, p.className);
        bool opened = false;
        const auto look = [&](Driver& d) {
            opened = true;
            EXPECT_EQ(d.Dialog().GetWindowText(), p.dialog);
            EXPECT_TRUE(d.IsEnabled(p.control));
            if (row) {
                EXPECT_EQ(place->field, "Elevation of layer #3");
                const fw::Grid* grid = d.Dialog().GetDlgItem(p.control)->GetGrid();
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(std::make_pair(grid->CurrentCol(), grid->CurrentRow()), std::make_pair(1, 3));
            } else
                EXPECT_EQ(fw::LabelOf(d.Dialog(), p.control), p.field);
            EXPECT_EQ(d.FocusId(), p.control);
            d.PressEscape();
        };
        S().OnDialog(dialog->resource, look);
        run::GoToPlace(*place, nullptr);
        EXPECT_TRUE(opened);
        Close();
    }
}

// A project the file cannot hold is refused by File > Save in the words it
// always was, and now with where the user changes the value and "Go
// there": a height beyond any number a file holds is in the geometry
// dialog, which refuses it too (the keys go to it); an external Kh code
// of -1, which no radio shows, is in the seismicity dialog of the sample's
// ANALYSIS (the keys where it opens them). Nothing is written, and the project is not changed by
// looking the place up.
TEST_F(RunRefusalPlace, ASaveRefusedNamesTheDialogAndGoesThere)
{
    struct Case {
        const char* sample;
        std::function<void(CQzApp&)> refuse;
        const char* words;  // in the save's own message
        const char* dialog; // the resource opened by Go there
        int focus;          // where the keys are then; 0: the dialog's own choice
    };
    const Case cases[] = {
        {"steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_wallHeight = 1e16; }, "Height, H", "IDD_GEOMETRY",
         1022},
        {"seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_externalKhOption = -1; },
         "seismic coefficient of external stability", "IDD_SEISMICITY_ANALYSIS_LRFD", 0},
        // No radio of the group chosen: the keys on its first, where Tab
        // enters the group.
        {"seismic_asd_imperial.ZIRk", [](CQzApp& a) { a.m_externalKhOption = -1; },
         "seismic coefficient of external stability", "IDD_SEISMICITY_ANALYSIS", 1085},
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_deadSurcharge = 2e15; }, "Dead load surcharge", "IDD_GEOMETRY",
         1052},
        // The type of a layer added on top, which each layout editor shows:
        // named in the one of the project's mode and reinforcement, and
        // the keys in its "Type #".
        {"geotextile_wall.ZIRk", [](CQzApp& a) { a.m_newLayerType = 6; },
         "Type of an added top layer (dialog \"Specified heights, lengths and strengths of reinforcements -- "
         "Analysis\") the value 6; it must lie between 1 and 5.",
         "IDD_HEIGHT_STRENGTH_A", layoutedit::kNewType},
        {"steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_newLayerType = 0; },
         "Type of an added top layer (dialog \"Specified heights, lengths and strengths of reinforcements -- "
         "Analysis\") the value 0;",
         "IDD_HEIGHT_STRENGTH_METAL_A", layoutedit::kNewType},
        // (DESIGN reaches its editor with layers at specified heights.)
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_spacingOption = SPACING_MULTIPLE;
             a.m_newLayerType = -1;
         },
         "Type of an added top layer (dialog \"Specified heights and strengths of reinforcements -- Design\") the "
         "value -1;",
         "IDD_HEIGHT_STRENGTH", layoutedit::kNewType},
        {"bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_spacingOption = SPACING_MULTIPLE;
             a.m_newLayerType = 6;
         },
         "Type of an added top layer (dialog \"Specified heights, horiz. spacing and strengths of reinforcements -- "
         "Design\") the value 6;",
         "IDD_HEIGHT_STRENGTH_METAL", layoutedit::kNewType},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        OpenChanged(c.sample, [](CQzApp&) {}, false);
        const std::string path = m_folder + "/" + c.sample;
        const std::string before = kolv::test::ReadBytes(path);
        c.refuse(theApp());
        const std::string refused = kolv::file::WriteProjectBytes(theApp());
        std::string text, place;
        bool offered = false;
        S().OnDialog("IDD_SAVE_REFUSED", [&](Driver& d) {
            text = d.Text(1490);
            place = d.Text(2776);
            offered = d.IsVisible(kGoThere);
            d.Click(kGoThere);
        });
        bool opened = false;
        int focus = 0;
        S().OnDialog(c.dialog, [&](Driver& d) {
            opened = true;
            focus = d.FocusId();
            d.Click(fw::IDCANCEL);
        });
        Command(ID_FILE_SAVE);
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        EXPECT_NE(text.find("nothing was written"), std::string::npos) << text;
        EXPECT_EQ(place.rfind("Where to change it:  \"", 0), 0u) << place;
        EXPECT_TRUE(offered);
        EXPECT_TRUE(opened) << place;
        if (c.focus != 0) {
            EXPECT_EQ(focus, c.focus);
        }
        EXPECT_EQ(kolv::test::ReadBytes(path), before);
        EXPECT_EQ(kolv::file::WriteProjectBytes(theApp()), refused);
        Close();
    }
}

// AASHTO 2017-2020 chosen in the program manager for the trapezoidal
// sample, whose soil holds a unit weight of -5 (No.131): the run stops at
// the note of the complex structures (No.920), which two dialogs tell.
// The stop shows the note whole, names the choice of the program manager
// as its place, names the note once and the other refusal under it; "Go
// there" puts the keys on the geometry. Saved and opened again, the note
// at Open names No.920 once, in the program manager.
TEST_F(RunRefusalPlace, ANoteOfTheProgramManagersChoicesIsOneStopWithItsPlace)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("trapezoidal.ZIRk", [](CQzApp& a) { a.m_gammaReinforced = -5.0; });
    Driver(S(), *Manager()).Click(CStart::kMethodAashto2017);
    std::string text, place, others;
    S().OnMessage(920, [&](Driver& d) {
        text = d.Text(1490);
        place = d.Text(kPlace);
        others = d.Text(2779);
        d.Click(kGoThere);
    });
    S().ClearRecord();
    Run();
    EXPECT_EQ(std::ranges::count_if(S().Record(), [](const fw::headless::Shown& s) { return s.number == 920; }), 1);
    // Its last words, and no number label among them.
    EXPECT_NE(text.find("with a global stability analysis to ensure a stable outcome."), std::string::npos) << text;
    EXPECT_EQ(text.find("Conflict No.920"), std::string::npos) << text;
    EXPECT_EQ(place, "Where to change it:  \"Geometry\" in the PROGRAM MANAGER.");
    EXPECT_EQ(others, "This run found 1 more:\n- No.131: \"Unit weight, \u03b3\" in the dialog \"Soil properties\"");
    EXPECT_TRUE(m_screens.empty());
    // The keys on the geometry's choice.
    EXPECT_EQ(Manager()->GetFocusId(), CStart::kComplex);

    Command(ID_FILE_SAVE);
    Close();
    std::string note;
    S().OnMessage(2008, [&note](Driver& d) {
        note = d.Dialog().GetMessageText();
        d.PressEnter();
    });
    OpenFromMenu(m_folder + "/trapezoidal.ZIRk");
    std::size_t named = 0;
    for (std::size_t at = note.find("No.920"); at != std::string::npos; at = note.find("No.920", at + 1)) ++named;
    EXPECT_EQ(named, 1u) << note;
    EXPECT_NE(note.find("\"Geometry\" in the PROGRAM MANAGER:  No.920: 1. AASHTO 2020"), std::string::npos) << note;
    EXPECT_EQ(note.find("as a whole"), std::string::npos) << note;
    Close();
}

// The note at Open names what the user sees: a held code by its option,
// a unit as written after a number, a point of a curve left out once (not
// the values the rows after it moved), the range of delta the dialog
// holds it to, the seismic EV factor by its row and column, a stratum's
// negative friction angle.
TEST_F(RunRefusalPlace, TheNoteAtOpenNamesWhatTheUserSees)
{
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(CQzApp&)> change;
        std::vector<std::string> said, notSaid;
    };
    const Case cases[] = {
        {"seismic codes held",
         "seismic_lrfd.ZIRk",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_seismicSpec = SEISMIC_AASHTO_2007;
             a.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
         },
         {"(dialog \"Seismicity -- Design / Analysis\"):  \"AASHTO 2007\"  -->  \"AASHTO 2017-2020\"",
          ":  \"Same as in Internal Stability\"  -->  \"Same as in Internal Stability (AASHTO 2017-2020)\""},
         {"0  -->  2"}},
        {"a point left out",
         "ncma_wall.ZIRk",
         [](CQzApp& a) { a.m_ncmaUltBlockWeight[0][1] = 0.0; },
         {"\n    Point #2 of the Tultconn curve, type #1 (weight of blocks 0 kN/m), left out: the points after it "
          "move up (dialog \"NCMA --  Available  Connection  Strength\")\n"},
         {"point #3", "point #4", "-->"}},
        {"delta below 0", "seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_externalDelta = -1.0; },
         {"User specified value for \u03b4 (dialog \"K for External Stability Computations\"):  -1\u00b0  (Enter a "
          "number between 0 and 50.)"},
         {"10000000"}},
        {"seismic EV", "seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_lfEvBearingSeismic = -1.0; },
         {"Bearing Capacity: Combined static / seismic * (dialog \"Load and Resistance Factors -- EXTERNAL "
          "STABILITY\"):  -1  (No.426"},
         {"Static: Combined"}},
        {"a unit weight", "geogrid_wall.ZIRk", [](CQzApp& a) { a.m_gammaReinforced = -5.0; },
         {"Unit weight, \u03b3 (dialog \"Soil properties\"):  -5 kN/m\u00b3  (No.131"},
         {"-5 kN/m \u00b3"}},
        {"a stratum's phi", "global_strata_water.ZIRk",
         [](CQzApp& a) {
             a.m_stratum2Cohesion = 0.0;
             a.m_stratum2Phi = -1.0;
         },
         {"Design value of internal angle of friction, \u03c6 (dialog \" Terrain - Second layer\"):  -1\u00b0  "
          "(No.323"},
         {}},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string note;
        S().OnMessage(2008, [&note](Driver& d) {
            note = d.Dialog().GetMessageText();
            d.PressEnter();
        });
        OpenChanged(c.sample, c.change, false);
        for (const std::string& words : c.said) EXPECT_NE(note.find(words), std::string::npos) << words << "\n" << note;
        for (const std::string& words : c.notSaid) EXPECT_EQ(note.find(words), std::string::npos) << words << "\n" << note;
        Close();
    }
}

// The global search stops at a stratum without shear strength (No.288),
// one not entered yet and one with a friction angle of -1, and says where
// it is entered: "Go there" opens the stratum's editor with the keys in
// its friction angle.
TEST_F(RunRefusalPlace, AStratumWithoutStrengthIsEnteredWhereTheSearchSays)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const double phi : {0.0, -1.0}) {
        SCOPED_TRACE(phi);
        OpenChanged("global_strata_water.ZIRk",
                    [phi](CQzApp& a) {
                        a.m_stratum2Cohesion = 0.0;
                        a.m_stratum2Phi = phi;
                    },
                    false);
        Run();
        std::string place;
        S().OnMessage(288, [&place](Driver& d) {
            place = d.Text(kPlace);
            EXPECT_TRUE(d.IsVisible(kGoThere));
            d.Click(kGoThere);
        });
        int focus = 0;
        S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [&focus](Driver& d) {
            focus = d.FocusId();
            d.Click(fw::IDCANCEL);
        });
        EXPECT_EQ(layouts::StartGlobalSearch(theApp(), nullptr), layouts::GlobalSearchOutcome::Ended);
        EXPECT_EQ(place, "Where to change it:  \"Design value of internal angle of friction, \u03c6\" in the dialog \" "
                         "Terrain - Second layer\" (the button \"Strata for Global Stability Analysis\" of the input "
                         "opens it, after the initial data).");
        EXPECT_EQ(focus, 1398);
        Close();
    }
}

// Back-to-back walls in DESIGN with Le as long as the distance between
// them: the run asks about No.3545, which says where Le is; "RETURN to
// Change" opens the reinforcement dialog with the keys in Le.
TEST_F(RunRefusalPlace, ReturnToChangeOfTheBackToBackLengthsGoesToLe)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("back_to_back.ZIRk",
                [](CQzApp& a) {
                    a.m_mode = MODE_DESIGN;
                    a.m_minLe = a.m_b2bDistanceW;
                },
                false);
    std::string place;
    S().OnMessage(3545, [&place](Driver& d) {
        place = d.Text(kPlace);
        d.Click(2778); // RETURN to Change
    });
    int focus = 0;
    S().OnDialog("IDD_GEOGRID", [&focus](Driver& d) {
        focus = d.FocusId();
        d.Click(fw::IDCANCEL);
    });
    m_screens.clear();
    Run();
    EXPECT_EQ(place, "Where to change it:  \"Prescribed minimum resistive length to prevent pullout Le\" in the "
                     "dialog \"  Geogrid -- Design\".");
    EXPECT_EQ(focus, 1109);
    EXPECT_TRUE(m_screens.empty());
    // Esc only returns.
    focus = 0;
    S().OnMessage(3545, [](Driver& d) { d.PressEscape(); });
    Run();
    EXPECT_EQ(focus, 0);
    EXPECT_TRUE(m_screens.empty());
    Close();
}

} // namespace
