// The program-manager window as a user meets it: what it shows when it
// opens, the language and unit buttons, the buttons that open other
// dialogs, a new window for the same object, and the note of a length
// search that gave up.

#include "ManagerFixture.h"

#include "manager/StartRules.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/ManagerHooks.h"

using namespace kolv::test;
using fw::headless::Driver;

namespace {

TEST_F(ManagerTest, NewProjectOpensWithNoModeTheRunButtonOffAndTheEnglishCaptions)
{
    Driver d = Open();
    EXPECT_EQ(m_start->GetWindowText(), "PROGRAM  MANAGER");
    EXPECT_FALSE(d.IsEnabled(CStart::kRunButton)); // no mode chosen yet
    EXPECT_EQ(d.IsChecked(CStart::kDesignMode), fw::BST_UNCHECKED);
    EXPECT_EQ(d.IsChecked(CStart::kAnalysisMode), fw::BST_UNCHECKED);
    EXPECT_EQ(d.IsChecked(CStart::kMethodAashto98), fw::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(CStart::kSimple), fw::BST_CHECKED);
    for (int id : {CStart::kWrapAround, CStart::kFullHeight, CStart::kSegmental, CStart::kBlocks})
        EXPECT_EQ(d.IsChecked(id), fw::BST_UNCHECKED) << id;
    EXPECT_FALSE(d.IsVisible(CStart::kNameLabel)); // m_hideDialogIds is 1
    EXPECT_FALSE(d.IsVisible(CStart::kTrafficNo));
    EXPECT_FALSE(d.IsVisible(CStart::kSimplified)); // no metal reinforcement
    EXPECT_EQ(d.Text(2456), "Select   DESIGN  or  ANALYSIS");
    EXPECT_EQ(d.Text(2461), "Facia :");
    EXPECT_EQ(d.Text(CStart::kCgmOption), "Selected Option A");
}

TEST_F(ManagerTest, CaptionsFollowTheStoredLanguageAndAnUnknownOneKeepsTheTemplate)
{
    App().m_language = LANGUAGE_CZECH;
    App().m_hideDialogIds = 0;
    {
        Driver d = Open();
        EXPECT_EQ(d.Text(2366), "-- N\xC3\x81VRH (&D) --"); // the English mnemonic, which the word lacks
        EXPECT_EQ(d.Text(2458), "Metoda re\xC5\xA1" "en\xC3\xAD :");
        ASSERT_TRUE(d.Control(2458)->GetFont());
        EXPECT_EQ(d.Control(2458)->GetFont()->charset, 238);
        EXPECT_EQ(d.Control(2458)->GetFont()->face, "Arial CE");
        EXPECT_TRUE(d.IsVisible(CStart::kNameLabel));
        // Back to English with the language radios (visible once revealed).
        d.Click(CStart::kRevealLanguage);
        d.Click(CStart::kEnglish);
        EXPECT_EQ(App().m_language, LANGUAGE_ENGLISH);
        EXPECT_EQ(d.Text(2366), "-- &DESIGN MODE --");
        EXPECT_EQ(d.Control(2458)->GetFont()->charset, 0);
    }
    m_start->DestroyWindow();
    App().m_language = 7;
    Driver d = Open();
    EXPECT_EQ(d.Text(2366), "-- &DESIGN MODE --");
    EXPECT_FALSE(d.Control(2458)->GetFont()); // the template's font
}

TEST_F(ManagerTest, RevealLanguageShowsTheRadiosAndEveryResourceNameFromThenOn)
{
    Driver d = Open();
    EXPECT_FALSE(d.IsVisible(CStart::kEnglish));
    d.Click(CStart::kRevealLanguage);
    EXPECT_TRUE(d.IsVisible(CStart::kEnglish));
    EXPECT_TRUE(d.IsVisible(CStart::kCzech));
    EXPECT_TRUE(d.IsVisible(CStart::kNameLabel));
    EXPECT_EQ(App().m_hideDialogIds, 0);
    d.Click(CStart::kCzech);
    EXPECT_EQ(App().m_language, LANGUAGE_CZECH);
    EXPECT_EQ(d.Text(2457), "Popis \xC3\xBAlohy");
}

TEST_F(ManagerTest, UnitButtonsSetTheStateButLeaveTheDisplayFactorsUntilANewWindow)
{
    Driver d = Open();
    EXPECT_EQ(m_start->m_lengthFactor, 1.0);
    d.Click(CStart::kUnitsImperial);
    EXPECT_EQ(App().m_unitSystem, UNITS_IMPERIAL);
    EXPECT_EQ(m_start->m_imperial, 0);
    EXPECT_EQ(m_start->m_lengthFactor, 1.0); // kept as specified
    d.Click(CStart::kAsianPacific);
    EXPECT_EQ(App().m_unitLabelVariant, UNIT_LABELS_ASIAN_PACIFIC);
    d.Click(CStart::kWestern);
    EXPECT_EQ(App().m_unitLabelVariant, UNIT_LABELS_WESTERN);

    // A new window takes the system in force: the five factors.
    ASSERT_TRUE(m_start->Reopen(nullptr));
    EXPECT_EQ(m_start->m_imperial, 1);
    EXPECT_DOUBLE_EQ(m_start->m_lengthFactor, 3.28084);
    EXPECT_DOUBLE_EQ(m_start->m_stressFactor, 20.8846);
    EXPECT_DOUBLE_EQ(m_start->m_lineLoadFactor, 68.519);
    EXPECT_DOUBLE_EQ(m_start->m_forceFactor, 224.8);
    EXPECT_DOUBLE_EQ(m_start->m_unitWeightFactor, 6.365627);
    EXPECT_EQ(Drive().IsChecked(CStart::kUnitsImperial), fw::BST_CHECKED);
}

// Modify input refuses, with the first matching text, while the mode, the
// reinforcement or the facing is missing; otherwise the navigator opens.
TEST_F(ManagerTest, ModifyInputRefusesWithTheFirstMissingChoiceThenOpensTheNavigator)
{
    struct Case {
        int mode, reinforcement, facing;
        const char* text;
    };
    const Case cases[] = {
        {MODE_NONE, REINF_NONE, FACING_NONE,
         "Please select first  DESIGN  or  ANALYSIS and then choose Reinforcement Material."},
        {MODE_NONE, REINF_GEOGRID, FACING_NONE, "Please select  DESIGN  or  ANALYSIS."},
        {MODE_DESIGN, REINF_NONE, FACING_NONE, "Please select  Reinforcement Material."},
        {MODE_ANALYSIS, REINF_GEOGRID, FACING_NONE, "Please select  Type of Facia."},
    };
    for (const Case& c : cases) {
        App().m_mode = c.mode;
        App().m_reinforcementKind = c.reinforcement;
        App().m_facingType = App().m_facingTypeAnl = c.facing;
        App().m_resultsAvailable = 1;
        Driver d = Open();
        std::string shown;
        S().OnDialog("IDD_WARNING1", [&](Driver& w) {
            shown = w.Text(2001);
            w.PressEnter();
        });
        d.Click(CStart::kModifyInput);
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(App().m_resultsAvailable, 0);
        m_start->DestroyWindow();
    }

    // Everything chosen: the navigator opens through the registry.
    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_mode = MODE_ANALYSIS;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_facingType = App().m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    App().m_designMethod = METHOD_AASHTO_2002;
    // Opened first: the program manager reads the navigator unseen as it opens.
    Driver d = Open();
    App().m_cgmOption = CGM_OPTION_B; // stale: option B belongs to AASHTO 2017-2020
    int opened = 0;
    fw::RegisterDialog("CModifyInput", [&](fw::DialogArgs& args) {
        ++opened;
        EXPECT_EQ(args.parent, m_start.get());
        App().m_internalMethod = INTERNAL_COHERENT_GRAVITY;
        return fw::IDOK;
    });
    d.Click(CStart::kModifyInput);
    fw::RegisterDialog("CModifyInput", nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_start->m_internalMethodChoice, INTERNAL_COHERENT_GRAVITY);
    EXPECT_EQ(App().m_cgmOption, CGM_OPTION_A); // only 2017-2020 keeps option B
}

TEST_F(ManagerTest, PerformanceButtonsOpenTheLimitDialogOfTheMethodFamily)
{
    struct Case {
        int method;
        const char* targets;   // "" opens nothing
        const char* reference;
    };
    const Case cases[] = {
        {METHOD_AASHTO_98, "IDD_START_DESIGN", "IDD_START_ANALYSIS"},
        {METHOD_NCMA_1997, "", "IDD_START_ANALYSIS"},
        {METHOD_AASHTO_2002, "IDD_START_DESIGN", "IDD_START_ANALYSIS"},
        {METHOD_AASHTO_2007, "IDD_START_DESIGN_LRFD", "IDD_START_ANALYSIS_LRFD"},
        {METHOD_STIFFNESS_2020, "IDD_START_DESIGN_LRFD", "IDD_START_ANALYSIS_LRFD"},
    };
    for (const Case& c : cases) {
        App().m_designMethod = c.method;
        App().m_ncmaActive = c.method == METHOD_NCMA_1997;
        App().m_mode = MODE_ANALYSIS;
        DeriveFromChoices(App()); // as the method's click
        Driver d = Open();
        S().ClearRecord();
        if (*c.targets) Cancel(c.targets);
        d.Click(CStart::kTargets);
        Cancel(c.reference);
        d.Click(CStart::kReference);
        std::vector<std::string> expected;
        if (*c.targets) expected.push_back(c.targets);
        expected.push_back(c.reference);
        EXPECT_EQ(S().DialogNames(), expected) << c.method;
        m_start->DestroyWindow();
    }
}

TEST_F(ManagerTest, ProjectIdentificationOpensThroughTheRegistryAndHelpThroughTheHook)
{
    Driver d = Open();
    S().OnMessageBox("CProjectDescription is not available in this version of KOLV.", fw::IDOK);
    d.Click(CStart::kProjectId);

    std::vector<std::string> opened;
    fw::SetHelpTopicHandler([&](std::string_view t) {
        opened.emplace_back(t);
        return true;
    });
    GetManagerHooks().openManual = [&](std::string_view f) {
        opened.emplace_back(f);
        return true;
    };
    d.F1();
    d.Click(CStart::kOverview);
    GetManagerHooks() = ManagerHooks{};
    fw::SetHelpTopicHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"Window_start.htm", "Working with KOLV.pdf"}));
}

// "Retrieve lost window": the same object, its choices taken again from
// the design state as a fresh window would, R1 included, and the NCMA
// refusal count back to 0; the engine state stays.
TEST_F(ManagerTest, ReopenTakesTheChoicesAgainAndKeepsTheEngineState)
{
    App().m_mode = MODE_ANALYSIS;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    Driver d = Open();
    Answer(182); // NCMA refused with metal reinforcement
    d.Click(CStart::kMethodNcma);
    EXPECT_EQ(m_start->m_ncmaRefusalCount, 1);
    m_start->m_aborted = 1; // engine state of the last run
    CStart* const object = m_start.get();

    App().m_mode = MODE_ANALYSIS;
    App().m_ncmaActive = 1; // with method 0: R1 makes it NCMA
    App().m_designMethod = METHOD_AASHTO_98;
    App().m_seismicFstarPercent = 100; // as choosing NCMA leaves it
    App().m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    ASSERT_TRUE(m_start->Reopen(nullptr));
    EXPECT_EQ(m_start.get(), object);
    EXPECT_EQ(m_start->m_ncmaRefusalCount, 0);
    EXPECT_EQ(m_start->m_modeChoice, 1);
    EXPECT_EQ(m_start->m_methodChoice, METHOD_NCMA_1997);
    EXPECT_EQ(App().m_designMethod, METHOD_NCMA_1997);
    EXPECT_EQ(m_start->m_aborted, 1);
    EXPECT_EQ(Drive().IsChecked(CStart::kBlocks), fw::BST_CHECKED);
    EXPECT_TRUE(Drive().IsEnabled(CStart::kRunButton));
}

TEST_F(ManagerTest, TerminateNoteNamesTheSearchAndTheLevelThatGaveUp)
{
    Open();
    m_start->m_lengthUnsatisfiable[CStartEngine::kSearchSlidingSeismic][0] = 1;
    m_start->m_lengthUnsatisfiable[CStartEngine::kSearchBearingStatic][3] = 1;
    Dismiss("IDD_TERMINATE");
    std::string text;
    S().OnDialog("IDD_WARNING1", [&](Driver& w) {
        text = w.Text(2001);
        w.PressEnter();
    });
    struct Access : CStart {
        using CStart::ShowTerminateNote;
    };
    (m_start.get()->*static_cast<void (CStart::*)()>(&Access::ShowTerminateNote))();
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_TERMINATE", "IDD_WARNING1"}));
    EXPECT_EQ(text, "The length search for bearing capacity (static) found no length up to 50 H at level 3.\n"
                    "The length search for direct sliding (seismic) found no length up to 50 H at level 0 (the base).");
}

} // namespace
