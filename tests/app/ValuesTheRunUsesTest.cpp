// What the run uses is what the windows show and would take, from any
// file: under the experimental F* the interaction dialogs' ρ and α, which
// the run still takes from them, are read at Open and refused at the run
// as the dialogs refuse them; a strip load's form not entered is derived
// from the one entered before any use, and the note at Open names it.

#include "SampleSession.h"

#include "manager/StartRules.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/MessageBox.h"
#include "manager/CStart.h"
#include "manager/navigator/CModifyInput.h"
#include "manager/run/ReachedDialogChecks.h"
#include "messages/CPolicingLarge.h"
#include "results/layouts/LayoutCommands.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using kolv::test::S;

class ValuesTheRunUses : public kolv::test::RunSession {
protected:
    // The sample with `change`, saved under the folder of the test.
    std::string Write(const char* sample, const std::function<void(CQzApp&)>& change, const std::string& name)
    {
        auto state = std::make_unique<CQzApp>();
        EXPECT_TRUE(kolv::file::LoadProject(*state, kolv::test::ExamplesFolder() + sample).ok());
        change(*state);
        const std::string path = m_folder + "/" + name + ".ZIRk";
        EXPECT_TRUE(kolv::file::SaveProject(*state, path).ok);
        return path;
    }
    std::unique_ptr<CQzApp> RunToResults()
    {
        S().ClearRecord();
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_TRUE(NumbersShown().empty());
        return std::make_unique<CQzApp>(theApp());
    }
};

// The steel-strip sample in ANALYSIS under AASHTO 2017-2020 with smooth
// strips and the experimental F* (0.5 in every layer), φ of the
// reinforced soil 34°.
void SmoothStripsExperimental(CQzApp& a)
{
    a.m_designMethod = METHOD_AASHTO_2017;
    DeriveFromChoices(a); // as the method's click
    a.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    for (double& f : a.m_layerUserFstar) f = 0.5;
    for (int k = 0; k < 5; ++k) {
        a.m_metalRhoTopSmoothAnl[k] = a.m_metalRho6mSmoothAnl[k] = 20.0;
        a.m_metalAlphaAnl[k] = 1.0;
    }
}

// Under the experimental F* the run takes ρ (direct sliding) and α
// (pullout) from the interaction dialogs. Each value below the dialog
// refuses: before, Open said nothing and the run computed with it (ρ 95
// of the steel-strip sample gave a direct-sliding CDR of -0.514 in layer 2
// for 2.539). Now Open names it, once, by the headings of its column ("ρ
// Top", not "Top"; α, not the "x tan φ" that ends the F* field's line),
// with its unit, and the run stops at it as the dialog tells it. The wall
// as the dialogs take it opens and runs without a word.
TEST_F(ValuesTheRunUses, UnderTheExperimentalFStarOpenAndTheRunReadRhoAndAlpha)
{
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(CQzApp&)> set;
        const char* line; // of the note
        int message;      // what the run tells; 0: the range, in a box
    };
    const auto smooth = [](std::function<void(CQzApp&)> more) {
        return [more](CQzApp& a) {
            SmoothStripsExperimental(a);
            more(a);
        };
    };
    const auto geogrid = [](double alpha) {
        return [alpha](CQzApp& a) {
            a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
            for (double& f : a.m_layerUserFstar) f = 0.8;
            a.m_geosynAlphaAnl[0] = alpha;
        };
    };
    const Case cases[] = {
        {"rho 95", "steel_strip_wall_imperial.ZIRk", smooth([](CQzApp& a) { a.m_metalRhoTopSmoothAnl[0] = 95.0; }),
         "\n    \u03c1 Top (row # 1) (dialog \"Reinforcement-reinforced soil interaction parameters -- Analysis\"):  "
         "95\u00b0  (Enter a number between 1 and 80.)",
         0},
        // ρ 30 typed beside φ 34, then φ lowered to 25: Error No.149, as
        // under the user's own values.
        {"rho 30 above phi 25", "steel_strip_wall_imperial.ZIRk",
         smooth([](CQzApp& a) {
             a.m_phiReinforced = 25.0;
             a.m_metalRhoTopSmoothAnl[0] = 30.0;
         }),
         "\u03c1 Top (row # 1) (dialog \"Reinforcement-reinforced soil interaction parameters -- Analysis\"):  "
         "30\u00b0  (No.149:",
         149},
        {"metal alpha 2.5", "steel_strip_wall_imperial.ZIRk", smooth([](CQzApp& a) { a.m_metalAlphaAnl[0] = 2.5; }),
         "\n    \u03b1 (row # 1) (dialog \"Reinforcement-reinforced soil interaction parameters -- Analysis\"):  2.5  "
         "(Enter a number between 0.3 and 2.)",
         0},
        // Not "x tan φ", the end of the F* field's line before it.
        {"geogrid alpha 1.5", "seismic_aashto_2017.ZIRk", geogrid(1.5),
         "\n    \u03b1 (row # 1) (dialog \"Reinforcement-reinforced soil interaction parameters -- Analysis\"):  1.5  "
         "(Enter a number between 0.1 and 1.)",
         0},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips; the messages are counted
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool metal = std::string(c.sample) == "steel_strip_wall_imperial.ZIRk";
        const auto taken = metal ? std::function<void(CQzApp&)>(SmoothStripsExperimental) : geogrid(0.8);
        ASSERT_TRUE(Open(Write(c.sample, taken, "taken")));
        EXPECT_TRUE(NumbersShown().empty()) << Note();
        RunToResults();
        Close();

        ASSERT_TRUE(Open(Write(c.sample, c.set, "refused"), true));
        EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
        EXPECT_NE(Note().find(c.line), std::string::npos) << Note();
        // ρ 95, above 80 and above φ, named once, as its column names it.
        const std::string line = c.line;
        const std::string place = line.substr(0, line.find(":  "));
        EXPECT_EQ(Note().find(place), Note().rfind(place)) << Note();
        S().ClearRecord();
        m_screens.clear();
        if (c.message != 0)
            S().OnMessage(c.message, [](fw::headless::Driver& d) { d.PressEnter(); });
        else // a range: the program's message with the place, as a numbered one
            S().OnDialog("IDD_POLICING", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
        Run();
        EXPECT_TRUE(m_screens.empty()) << "the run stopped";
        if (c.message != 0) {
            EXPECT_EQ(NumbersShown(), std::vector<int>{c.message});
        } else {
            const std::string line = c.line;
            const std::string words = line.substr(line.rfind("  (") + 3, line.size() - line.rfind("  (") - 4);
            EXPECT_TRUE(std::ranges::any_of(S().Record(), [&](const fw::headless::Shown& s) {
                return s.text.find(words) != std::string::npos;
            })) << words;
        }
        Close();
    }
}

// The geogrid sample with strip #1 on a footing 2 m wide, 1 m from the
// face, entered as a contact pressure of 10 kPa (no live load).
void PressureStrip(CQzApp& a, double pvHeld)
{
    a.m_hasStripLoad = 1;
    a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    a.m_stripB[0] = 2.0;
    a.m_stripD[0] = 1.0;
    a.m_stripQvDead[0] = 10.0;
    a.m_stripPvDead[0] = pvHeld;
    a.m_stripQvLive[0] = a.m_stripPvLive[0] = 0.0;
}

// A file holding Pv-d 50 kN/m (or -10) beside Qv-d 10 kPa on b 2 m, the
// pressure entered: the dialog shows Pv-d = 2 x 10 = 20 kN/m, and so the
// project holds it from Open on, which the note names. The run computes
// what it computes for the file holding 20 from the start. Before, the
// run took 50, or stopped at -10 with "The input value of the load should
// be positive" (Error No.410), which Open had not named.
TEST_F(ValuesTheRunUses, TheLoadOfAPressureEnteredFollowsFromItBeforeAnyUse)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(Write("geogrid_wall.ZIRk", [](CQzApp& a) { PressureStrip(a, 20.0); }, "derived"), false));
    EXPECT_TRUE(NumbersShown().empty()) << Note();
    const auto opened = std::make_unique<CQzApp>(theApp());
    const std::unique_ptr<CQzApp> expected = RunToResults();
    Close();

    struct Case {
        double held;
        const char* line;
    } cases[] = {
        {50.0, "\n    Dead load, Pv-d of strip #1 (dialog \"Strip Load -- P v\"):  50 kN/m  -->  20 kN/m\n"},
        {-10.0, "\n    Dead load, Pv-d of strip #1 (dialog \"Strip Load -- P v\"):  -10 kN/m  -->  20 kN/m\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ASSERT_TRUE(Open(Write("geogrid_wall.ZIRk", [&c](CQzApp& a) { PressureStrip(a, c.held); }, "held"), true));
        EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
        EXPECT_NE(Note().find(c.line), std::string::npos) << Note();
        EXPECT_EQ(kolv::test::StoredDifferences(*opened, theApp()), "");
        const std::unique_ptr<CQzApp> ran = RunToResults();
        EXPECT_EQ(kolv::test::StoredDifferences(*expected, *ran), "");
        Close();
    }
}

// Every dialog the project reaches is read at Open, found as the user
// finds it, not from a list: the terrain's strata behind the navigator's
// STRATA (which only the global search uses), the design area of a metal
// wall of equal spacing, the targets of the ideal values. Before, Open said
// nothing of any of them: the global search of global_strata_water took a
// unit weight of -20 (Fs 1.820 for 1.848) or a cohesion of -50 (2.185),
// the DESIGN run a design area of 1 mm2. Each is named at Open with its
// dialog's own message; what the wall's run uses stops it, what the global
// search alone uses stops the search. The targets, which no file holds,
// are read too; their dialog shows and refuses them each time before the
// ideal values use them, so they stop nothing. The points of the terrain
// that the strata editor's OK refuses (beyond MH, a last point too low) are
// named with the point: before, the search computed on them and ended at
// its own "Conflict" window.
TEST_F(ValuesTheRunUses, EveryDialogTheProjectReachesIsReadAtOpen)
{
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(CQzApp&)> set;
        int message;      // the dialog's own, named at Open; 0: a warning of no number
        const char* stops; // "run", "search" or "" (nothing)
        const char* named = ""; // what the note and the refusal name
    };
    const Case cases[] = {
        {"stratum 1 unit weight -20", "global_strata_water.ZIRk", [](CQzApp& a) { a.m_stratum1Gamma = -20.0; }, 320,
         "search"},
        {"stratum 1 cohesion -50", "global_strata_water.ZIRk", [](CQzApp& a) { a.m_stratum1Cohesion = -50.0; }, 322,
         "search"},
        {"design area 1 mm2", "steel_strip_wall_imperial.ZIRk",
         [](CQzApp& a) {
             a.m_mode = MODE_DESIGN;
             a.m_spacingOption = SPACING_EQUAL_SINGLE;
             a.m_metalAcStrips = 1.0;
         },
         238, "run"},
        {"stratum 1 point #11 at X 150", "global_strata_water.ZIRk", [](CQzApp& a) { a.m_stratum1X[10] = 150.0; }, 0,
         "search", "X of point #11 (dialog \" Terrain - First  layer\"):  150 m"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Open(Write(c.sample, c.set, "reached"), true));
        EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
        if (c.message != 0) {
            EXPECT_NE(Note().find("No." + std::to_string(c.message)), std::string::npos) << Note();
        }
        EXPECT_NE(Note().find(c.named), std::string::npos) << Note();

        S().ClearRecord();
        m_screens.clear();
        if (c.message != 0) S().OnMessage(c.message, [](fw::headless::Driver& d) { d.PressEnter(); });
        Run();
        if (std::string(c.stops) == "run") {
            EXPECT_TRUE(m_screens.empty()) << "the run stopped";
            EXPECT_EQ(NumbersShown(), std::vector<int>{c.message});
        } else {
            EXPECT_EQ(m_screens.size(), 1u) << "the run went on";
            EXPECT_EQ(std::ranges::count(NumbersShown(), c.message), 0);
            // The global search, started as the results screen starts it.
            S().ClearRecord();
            const layouts::GlobalSearchOutcome searched = layouts::StartGlobalSearch(theApp(), nullptr);
            if (std::string(c.stops) == "search") {
                EXPECT_EQ(searched, layouts::GlobalSearchOutcome::Ended);
                const std::string named = std::string(c.named).substr(0, std::string(c.named).find(" ("));
                if (c.message != 0) {
                    EXPECT_EQ(NumbersShown(), std::vector<int>{c.message});
                } else {
                    EXPECT_TRUE(std::ranges::any_of(S().Record(), [&](const fw::headless::Shown& s) {
                        return s.text.find(named) != std::string::npos;
                    })) << "the refusal names " << named;
                }
            }
        }
        Close();
    }

    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk", false));
    theApp().m_targetFsStrength = 0.5;
    const reach::ReachedOutcome read = reach::CheckReachedDialogs(theApp());
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].refusal.number, 111);
    EXPECT_FALSE(read.refused[0].wallRun);
    EXPECT_TRUE(read.refused[0].shownBeforeUse);
    Close();
}

// The search's tables are the project's alone once a reading of the
// dialogs or a run has ended: neither the reading's copy nor the state
// the run kept holds a share of them, so the next search writes them in
// place. Before, each kept its share and the search's first write to a
// table copied it whole, 4 MB.
TEST_F(ValuesTheRunUses, TheSearchWritesItsTablesInPlaceAfterAReadingOrARun)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "geogrid_wall.ZIRk", false));
    CQzApp& app = theApp();
    // What a search left, then what the next one writes in the same table.
    const auto searchedThenWritten = [&app](const char* after) {
        SCOPED_TRACE(after);
        const float* table = std::as_const(app).m_globalFsFieldSeismic.Values().data();
        app.m_globalFsFieldSeismic[100][2] = 1.25f;
        EXPECT_EQ(std::as_const(app).m_globalFsFieldSeismic.Values().data(), table);
        EXPECT_EQ(std::as_const(app).m_globalFsFieldSeismic[100][1], 1.5f);
    };
    app.m_globalFsFieldSeismic[100][1] = 1.5f;
    app.m_fsPullout += 0.1; // a change, which the next reading reads
    ASSERT_NE(app.m_pProgramManager, nullptr);
    app.m_pProgramManager->BringBackValuesBeyondReach();
    searchedThenWritten("a reading");
    app.m_fsPullout += 0.1;
    RunToResults();
    searchedThenWritten("a run");
    Close();
}

// Holding one value may set off another refusal, which the note names
// too: φ of the reinforced soil 60 is held to 55, below which the Coulomb
// δ of the facing, 58, is refused (Error No.200). Before, the note named
// only the hold and the first run stopped at No.200.
TEST_F(ValuesTheRunUses, TheDialogsAreReadAgainUntilNothingMoves)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(Write("geogrid_wall.ZIRk",
               [](CQzApp& a) {
                   a.m_kaMethod = KA_COULOMB;
                   a.m_phiReinforced = 60.0;
                   a.m_deltaFacing = 58.0;
               },
               "chain"),
         true));
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    const std::string note = Note();
    EXPECT_NE(note.find("60\u00b0  -->  55\u00b0"), std::string::npos) << note;
    EXPECT_NE(note.find("No.200"), std::string::npos) << note;
    EXPECT_EQ(theApp().m_phiReinforced, 55.0);
    EXPECT_EQ(theApp().m_deltaFacing, 58.0);
    Close();
}

// What the note of a run says the project holds, it holds, whether the
// run goes on or stops: φ of the retained soil set to 10 after Open is held
// to 15 (the soil dialog takes 15 to 55), and the run then stops at a
// surcharge of -3 (Error No.671). Before, the refused run put 10 back.
TEST_F(ValuesTheRunUses, AValueTheNoteHeldStaysHeldWhenTheRunStops)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "geogrid_wall.ZIRk", false));
    theApp().m_phiRetained = 10.0;
    theApp().m_deadSurcharge = -3.0;
    S().ClearRecord();
    m_screens.clear();
    S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
    S().OnMessage(671, [](fw::headless::Driver& d) { d.PressEnter(); });
    Run();
    EXPECT_TRUE(m_screens.empty()) << "the run stopped";
    EXPECT_EQ(NumbersShown(), (std::vector<int>{2008, 671}));
    EXPECT_NE(Note().find("10\u00b0  -->  15\u00b0"), std::string::npos) << Note();
    EXPECT_EQ(theApp().m_phiRetained, 15.0);
    EXPECT_EQ(theApp().m_deadSurcharge, -3.0);
    Close();
}

} // namespace

namespace {

// Under FHWA-NHI-10-024 the navigator's Seismic Parameters asks first
// (Note No.4005, Continue or Cancel); the reading goes on as the user does
// and reads the seismic dialogs behind it. A coefficient A of 3 (the
// dialog takes 0.001 to 1.45) is named at Open and stops the run. Before,
// the reading answered Cancel: Open said nothing and the run computed.
TEST_F(ValuesTheRunUses, WhatTheUserReachesPastAQuestionIsRead)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(Write("geogrid_wall.ZIRk",
               [](CQzApp& a) {
                   a.m_designMethod = METHOD_FHWA_NHI_10_024;
                   a.m_seismicNotApplicable = 0;
                   a.m_seismicA = 3.0;
               },
               "fhwa"),
         true));
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    const std::string line = "\n    Peak Ground Acceleration Coefficient, A = PGA (dialog \" Seismicity -- Design\"):  3  "
                             "(Enter a number between 0.001 and 1.45.)";
    EXPECT_NE(Note().find(line), std::string::npos) << Note();
    S().ClearRecord();
    m_screens.clear();
    S().OnDialog("IDD_POLICING", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
    Run();
    EXPECT_TRUE(m_screens.empty()) << "the run stopped";
    ASSERT_FALSE(S().Record().empty());
    EXPECT_NE(S().Record().front().text.find("Enter a number between 0.001 and 1.45."), std::string::npos);
    EXPECT_EQ(theApp().m_seismicA, 3.0);
    Close();
}

// The note of Open is not told again each time the global search starts:
// the search's own windows (its initial values, its grid) store what they
// show as it starts, which changes nothing the note says. A change the
// user makes that the dialogs refuse is told once, as the search next
// starts. Before, every start after the first told the whole note again.
TEST_F(ValuesTheRunUses, TheNoteIsToldOncePerChangeAsTheSearchStarts)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    // Y1 below the wall: the grid's dialog refuses it as the search starts;
    // a factor of safety of 0.5, held to 1 at Open.
    ASSERT_TRUE(Open(Write("geogrid_wall.ZIRk",
               [](CQzApp& a) {
                   a.m_globalGridY1 = 4.0;
                   a.m_fsPullout = 0.5;
               },
               "search"),
         true));
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    RunToResults();
    // `opens`: the search gets as far as its windows.
    const auto notesAsTheSearchStarts = [](bool opens = true) {
        S().ClearRecord();
        if (opens) {
            S().OnDialog("IDD_GLOBAL_ROR", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
            S().OnDialog("IDD_GLOBAL_SEARCH_GRID", [](fw::headless::Driver& d) { d.Click(fw::IDCANCEL); });
        }
        layouts::StartGlobalSearch(theApp(), nullptr);
        return std::ranges::count_if(S().Record(), [](const fw::headless::Shown& s) { return s.number == 2008; });
    };
    for (int start = 0; start < 3; ++start) EXPECT_EQ(notesAsTheSearchStarts(), 0) << "start " << start;
    // A stratum given a cohesion its dialog refuses: told once.
    theApp().m_stratum1Cohesion = -50.0;
    S().OnMessage(322, [](fw::headless::Driver& d) { d.PressEnter(); }, fw::headless::Times::Always);
    EXPECT_EQ(notesAsTheSearchStarts(false), 1);
    EXPECT_EQ(notesAsTheSearchStarts(false), 0);
    Close();
}

// Ten numbers, each taken up to the one before it (the first up to 50):
// a project holding 100 in each has one more held by each reading.
class ChainedNumbers : public fw::Dialog {
public:
    ChainedNumbers() : fw::Dialog(kTemplate) {}
    std::vector<fw::FieldCheck> Checks() override
    {
        double* x = theApp().m_geoLayerLengthAnl;
        std::vector<fw::FieldCheck> checks(10);
        for (int k = 0; k < 10; ++k) {
            const double most = k == 0 ? 50.0 : x[k - 1];
            checks[k].control = 100 + k;
            checks[k].fails = [x, k, most] { return x[k] > most; };
            checks[k].tell = [] { fw::AfxMessageBox("Too long."); };
            checks[k].bound = fw::BoundNumber{&x[k], 1.0, 0.0, most, "m", {}};
        }
        return checks;
    }

private:
    static constexpr fw::ControlTemplate kControls[] = {
        {100, fw::ControlKind::Edit, "", {10, 10, 40, 12}}, {101, fw::ControlKind::Edit, "", {10, 24, 40, 12}},
        {102, fw::ControlKind::Edit, "", {10, 38, 40, 12}}, {103, fw::ControlKind::Edit, "", {10, 52, 40, 12}},
        {104, fw::ControlKind::Edit, "", {10, 66, 40, 12}}, {105, fw::ControlKind::Edit, "", {10, 80, 40, 12}},
        {106, fw::ControlKind::Edit, "", {10, 94, 40, 12}}, {107, fw::ControlKind::Edit, "", {10, 108, 40, 12}},
        {108, fw::ControlKind::Edit, "", {10, 122, 40, 12}}, {109, fw::ControlKind::Edit, "", {10, 136, 40, 12}},
        {fw::IDCANCEL, fw::ControlKind::Button, "&Cancel", {10, 152, 50, 14}},
    };
    static constexpr fw::DialogTemplate kTemplate{901, "IDD_TEST_CHAINED", "Chained", {0, 0, 80, 172}, {}, kControls};
};

// The readings that hold stop after eight; the one after them holds
// nothing and names what is still refused. Before, the ninth number,
// refused only once the eighth was held, was named nowhere.
TEST_F(ValuesTheRunUses, TheLastReadingNamesWhatIsLeftOutsideItsRange)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "geogrid_wall.ZIRk", false));
    for (int k = 0; k < 10; ++k) theApp().m_geoLayerLengthAnl[k] = 100.0;
    fw::RegisterDialogClass<ChainedNumbers>("CModifyInput");
    const reach::ReachedOutcome read = reach::CheckReachedDialogs(theApp());
    fw::RegisterDialogClass<CModifyInput>("CModifyInput");
    ASSERT_EQ(read.held.size(), 8u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(theApp().m_geoLayerLengthAnl[k], 50.0) << k;
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].refusal.control, 108);
    EXPECT_EQ(read.refused[0].refusal.value, "100");
    Close();
}

// A connection strength or a block-shear capacity below 0 from a file: the
// NCMA sample with Tult-conn -10 kN/m at point #2 of type #1 and the
// service shear Vu' -5 kN/m at point #2. Before, Open said nothing and the
// run computed with them (a connection CDR of -2.82). Now the note at
// Open names each with its dialog's range, and the run stops at the first,
// in a box that says where it stands.
TEST_F(ValuesTheRunUses, ANegativeStrengthFromAFileIsNamedAtOpenAndStopsTheRun)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "ncma_wall.ZIRk", false));
    EXPECT_TRUE(NumbersShown().empty()) << Note();
    RunToResults();
    Close();

    ASSERT_TRUE(Open(Write("ncma_wall.ZIRk",
               [](CQzApp& a) {
                   a.m_ncmaUltConnStrength[0][1] = -10.0;
                   a.m_ncmaBulgServShear[1] = -5.0;
               },
               "negative"),
         true));
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    const std::string note = Note();
    for (const char* line :
         {"\n    Tult-conn, point #2, type #1 (dialog \"NCMA --  Available  Connection  Strength\"):  -10 kN/m  (Enter a "
          "number between 0 and 1000000 for Tultconn in row #2.)\n",
          "\n    Shear capacity of point #2, For Service State (dialog \"Blocks resistance to shear (bulging)\"):  -5 kN/m  "
          "(Enter a number between 0 and 1000000 for Vu' in row #2.)"})
        EXPECT_NE(note.find(line), std::string::npos) << note;
    EXPECT_EQ(theApp().m_ncmaUltConnStrength[0][1], -10.0); // named, not changed
    S().ClearRecord();
    m_screens.clear();
    S().OnDialog("IDD_POLICING", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
    Run();
    EXPECT_TRUE(m_screens.empty()) << "the run stopped";
    EXPECT_TRUE(std::ranges::any_of(S().Record(), [](const fw::headless::Shown& s) {
        return s.text.find("Tult-conn, point #2, type #1") != std::string::npos &&
               s.text.find("Enter a number between 0 and 1000000 for Tultconn in row #2.") != std::string::npos &&
               s.text.find("Where to change it:") != std::string::npos;
    }));
    Close();
}

} // namespace
