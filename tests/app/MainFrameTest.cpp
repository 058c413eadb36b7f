// The main window's menus and the rule that enables each command, before a
// project, with one, and after results; the frame's own commands.

#include "SessionHelpers.h"

#include "state/Codes.h"
#include "framework/ui/Menu.h"
#include "notes/NoteSwitch.h"

#include <filesystem>
#include <fstream>

namespace {

using kolv::test::IdentifyNewProject;
using kolv::test::S;
using kolv::test::SessionTest;

// Drives the main frame's commands in a headless session and checks which are enabled, which files
// or programs they reach and what they tell the user. The menu and toolbar tables are read
// straight from static builders, while tests that send commands call Start first. Replies to
// dialogs and message boxes are scripted before the command that raises them. Manuals, help pages
// and the calculator go to a recording launcher, whose calls add up over a test, so an unchanged
// count proves that nothing was launched. Temporary files under the test's root decide what a
// command finds.
class MainFrame : public SessionTest {};

// Top-level titles in menu order, ampersands included, so that one comparison catches a popup that
// is missing, added or moved.
std::vector<std::string> PopupTitles(const fw::Menu& m)
{
    std::vector<std::string> titles;
    for (const fw::MenuItem& item : m.Items()) titles.push_back(item.text);
    return titles;
}

TEST_F(MainFrame, MenusOfNoProjectAndOfAnOpenProject)
{
    const fw::Menu m128 = CMainFrame::BuildMenu128();
    const fw::Menu m129 = CMainFrame::BuildMenu129();
    EXPECT_EQ(PopupTitles(m128), (std::vector<std::string>{"&File", "&View", "&Help Options"}));
    EXPECT_EQ(PopupTitles(m129), (std::vector<std::string>{"&File", "&View", "&Help Options", "&Exit"}));
    // Print Setup and Show Viewing windows are in menu 129 only.
    for (int id : {ID_FILE_PRINT_SETUP, ID_SHOW_VIEWING_WINDOWS, ID_FILE_CLOSE, ID_RETRIEVE_LOST_WINDOW}) {
        EXPECT_EQ(m128.FindCommand(id), nullptr) << id;
        EXPECT_NE(m129.FindCommand(id), nullptr) << id;
    }
    // The same command carries a different text in each menu, so one label cannot be checked for
    // both.
    EXPECT_EQ(m128.FindCommand(ID_MANUAL_DEMO_82)->text, "DEMO-82");
    EXPECT_EQ(m129.FindCommand(ID_MANUAL_DEMO_82)->text, "Demo 82");
    EXPECT_EQ(m129.FindCommand(ID_RETRIEVE_LOST_WINDOW)->text, "Retrieve \"lost\" &window");
    EXPECT_EQ(m129.FindCommand(ID_FILE_NEW)->accelerator, "Ctrl+N");

    // The whole row of ids is compared, zeros included: a button that moves between groups fails
    // just as a missing one does.
    std::vector<int> toolbar;
    for (const fw::ToolbarButton& b : CMainFrame::BuildToolbar()) toolbar.push_back(b.id);
    EXPECT_EQ(toolbar, (std::vector<int>{57600, 57601, 57602, 57603, 0, 57607, 57609, 32779, 32782, 0, 57664, 0,
                                          32781, 0, 32771, 0, 57665}));
    EXPECT_EQ(CMainFrame::GetToolTip(ID_FILE_PRINT), "Print final report");
    EXPECT_EQ(CMainFrame::GetMessageString(ID_RETRIEVE_LOST_WINDOW),
              "Click on tool bar button to retrieve window that was accidentially erased");
}

TEST_F(MainFrame, EnablingBeforeAndWithAProjectAndAfterResults)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    EXPECT_EQ(Frame().GetShowCommand(), fw::SW_SHOWMAXIMIZED);
    EXPECT_EQ(Frame().GetStatusText(), "For Help, press F1");

    // Expected state of each command at three moments: before a project, with one open, and with
    // results. New and Open are the only rows that go from enabled to disabled, since a project
    // must be closed before another is begun.
    struct Row {
        int id;
        bool none, open, results;
    } rows[] = {
        {ID_FILE_NEW, true, false, false},
        {ID_FILE_OPEN, true, false, false},
        {ID_FILE_CLOSE, false, true, true},
        {ID_FILE_SAVE, false, true, true},
        {ID_FILE_SAVE_AS, false, true, true},
        {ID_FILE_PRINT, false, false, true},
        {ID_FILE_PRINT_PREVIEW, false, false, true},
        {ID_FILE_PRINT_SETUP, true, true, true},
        {ID_RETRIEVE_BITMAPS_LAYOUT, true, true, true},
        {ID_RETRIEVE_LOST_WINDOW, false, true, true},
        {ID_QUANTITIES, false, false, true},
        {ID_SHOW_VIEWING_WINDOWS, true, true, true},
        {ID_CALCULATOR, true, true, true},
        {ID_MANUAL_17_004, true, true, true},
        {ID_APP_ABOUT, true, true, true},
        {ID_HELP_FINDER, true, true, true},
        {ID_APP_EXIT, true, true, true},
    };
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.none) << "no project, " << r.id;
    // Prepares the answers for the dialogs of New, so it has to come before the command.
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.open) << "project open, " << r.id;
    // Results are simulated by setting the state directly, without a run. Mode and method are set
    // too because the print commands depend on them: ANALYSIS with AASHTO 2017-2020 prints, DESIGN
    // with the same method does not.
    theApp().m_resultsAvailable = 1;
    theApp().m_mode = MODE_ANALYSIS;
    theApp().m_designMethod = METHOD_AASHTO_2017;
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.results) << "results, " << r.id;

    // DESIGN with AASHTO 2017-2020: results exist, yet the report is not printed.
    theApp().m_mode = MODE_DESIGN;
    EXPECT_FALSE(Enabled(ID_FILE_PRINT));
    EXPECT_FALSE(Enabled(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(Enabled(ID_QUANTITIES));
    // Only the method changes here, still in DESIGN, and printing comes back: it is the pair of
    // mode and method that blocks the report, neither of them alone.
    theApp().m_designMethod = METHOD_AASHTO_2007;
    EXPECT_TRUE(Enabled(ID_FILE_PRINT));

    // Closing clears the results.
    S().AllowUnscripted(); // whatever the close asks
    CloseWithoutSaving();
    EXPECT_EQ(theApp().m_resultsAvailable, 0);
    EXPECT_FALSE(Enabled(ID_FILE_PRINT));
}

TEST_F(MainFrame, AcceleratorsSendTheirCommandsOnlyWhenEnabled)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    EXPECT_TRUE(Frame().InputAccelerator('N', fw::ModCtrl));
    EXPECT_NE(m_app->Document(), nullptr);
    // New is disabled now: the key is taken and nothing happens.
    EXPECT_TRUE(Frame().InputAccelerator('N', fw::ModCtrl));
    // Both dialogs belong to the first Ctrl+N. Had the second one run New again, the count would
    // have passed 2.
    EXPECT_EQ(S().DialogNames().size(), 2u);
}

TEST_F(MainFrame, ShowViewingWindowsRewritesTheFourSwitchesThatExist)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    // None present: nothing is created, nothing shown.
    Command(ID_SHOW_VIEWING_WINDOWS);
    for (const char* f : {"\\SHOW_2020.INF", "\\SHOWLOGO.INF", "\\SHOWPAINT.INF", "\\SHOW_STIFF.INF"})
        EXPECT_FALSE(std::filesystem::exists(DataFile(f))) << f;

    // A long NOSHOW file becomes a short SHOW file: nothing of the old tail stays.
    const std::string logo = DataFile("\\SHOWLOGO.INF");
    // The 400 filler characters make the old file far longer than a short switch file. If the
    // command wrote over the start without truncating, some of them would survive and the search
    // for '#' below would find them.
    std::ofstream(logo) << "NOSHOW\n \nIn order to see the Note about your Logo Retrieval\n"
                        << std::string(400, '#') << "\nupon exit.\n";
    // This switch is not one of the four the command rewrites, so it must still read as off
    // afterwards.
    std::ofstream(DataFile("\\SHOWLRFD.INF")) << "NOSHOW\n";
    std::ofstream(DataFile("\\SHOW_2020.INF")) << "NOSHOW\n";
    // Cleared in memory as well as in the file: the 1 expected below can then come only from the
    // command, which must update the running session and not just the disk.
    theApp().m_show2020Note = 0;
    Command(ID_SHOW_VIEWING_WINDOWS);
    EXPECT_TRUE(ReadNoteSwitch(kSwitchLogo));
    EXPECT_EQ(fw::ReadWholeFile(logo)->find('#'), std::string::npos);
    EXPECT_EQ(theApp().m_show2020Note, 1);
    EXPECT_FALSE(ReadNoteSwitch(kSwitchLrfd)); // its own tip only
    // Rewriting the switches that exist must not create one that was absent, even when others were
    // found.
    EXPECT_FALSE(std::filesystem::exists(DataFile("\\SHOWPAINT.INF")));
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST_F(MainFrame, ManualsAreFoundBesideTheProgramWhateverTheCurrentFolder)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    const std::string doc = m_root + "/share/doc/kolv";
    // The first manual lies in both the doc and bin folders and the second in bin only. The two
    // calls thus show that doc is searched before bin and that bin is still reached when doc has
    // no copy.
    WriteFile(doc + "/FHWA-NHI-10-024.pdf", "%PDF");
    WriteFile(m_root + "/bin/FHWA-NHI-10-024.pdf", "%PDF");
    WriteFile(m_root + "/bin/FHWA-HIF-17-004.pdf", "%PDF");
    // A manual in the current folder (or the folder current at start) is
    // not one of the program's.
    const std::string elsewhere = kolv::test::MakeTempDir("cwd");
    WriteFile(elsewhere + "/FHWA-DEMO-82.pdf", "%PDF");
    WriteFile(m_root + "/program/FHWA-DEMO-82.pdf", "%PDF");
    // The current folder belongs to the whole process, so it is kept here and put back once the
    // lookups that must ignore it are done.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);

    Command(ID_MANUAL_10_024);
    Command(ID_MANUAL_17_004);
    ASSERT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_EQ(m_launcher.Calls()[0].args.back(), doc + "/FHWA-NHI-10-024.pdf");
    EXPECT_EQ(m_launcher.Calls()[1].args.back(), m_root + "/bin/FHWA-HIF-17-004.pdf");

    // Missing: a published manual does not come with KOLV; the message says
    // where a copy may be put, the user's own folder first.
    const std::string own = m_root + "/data/kolv/manuals";
    S().OnMessageBox("KOLV does not come with 'FHWA-DEMO-82.pdf', a published document. \nTo read it from KOLV, put "
                     "a copy of it under this name in one of the folders where KOLV looks for its manuals (the "
                     "first is your own):\n    " + own + "\n    " + doc + "\n    " + m_root + "/bin",
                     fw::IDOK);
    Command(ID_MANUAL_DEMO_82);
    std::filesystem::current_path(cwd);
    // Still the two calls from before: a missing manual gives the message and launches nothing.
    EXPECT_EQ(m_launcher.Calls().size(), 2u);
    // A copy put there is found, before the installed one.
    WriteFile(own + "/FHWA-DEMO-82.pdf", "%PDF");
    // This manual now exists in all three folders, so opening it proves the full order: the user's
    // own folder, then doc, then bin.
    WriteFile(own + "/FHWA-NHI-10-024.pdf", "%PDF");
    Command(ID_MANUAL_DEMO_82);
    Command(ID_MANUAL_10_024);
    ASSERT_EQ(m_launcher.Calls().size(), 4u);
    EXPECT_EQ(m_launcher.Calls()[2].args.back(), own + "/FHWA-DEMO-82.pdf");
    EXPECT_EQ(m_launcher.Calls()[3].args.back(), own + "/FHWA-NHI-10-024.pdf");
}

TEST_F(MainFrame, AProgramOfTheBuildTreeFindsTheHelpOfTheSourceTree)
{
    // The test programs lie in <build>/tests as the program lies in
    // <build>/src: the build mirrors the installed folders.
    fw::SetProgramPathForTesting("");
    const std::string page = fw::FindHelpPage(fw::kMainHelpTopic);
    ASSERT_NE(page, "");
    // Canonical paths resolve links and dot segments, so two spellings of the same page compare
    // equal. Going up two levels from the test data folder gives the source root.
    EXPECT_EQ(std::filesystem::canonical(page),
              std::filesystem::canonical(std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "help/KOLV.htm"));
}

TEST_F(MainFrame, AManualThatCannotBeShownSaysWhatToInstall)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    WriteFile(m_root + "/bin/FHWA-NHI-10-024.pdf", "%PDF");
    // Each case pairs what the launcher reports with whether xdg-open is installed, and gives a
    // fragment the message must contain. The first needs no failure of its own, as the missing
    // opener is enough.
    struct Case {
        fw::LaunchResult failure;
        bool xdgOpenInstalled;
        const char* mentions;
    } cases[] = {
        {{}, false, "Install the package xdg-utils, and a PDF viewer (for example evince"},
        {{fw::LaunchStatus::ExitedWithError, "ended with code 3", 3}, true,
         "no program to open it was found on this computer (xdg-open ended with code 3). Install a PDF viewer"},
        {{fw::LaunchStatus::SpawnFailed, "The program \"xdg-open\" could not be started: Permission denied"}, true,
         "could not be started: Permission denied"},
    };
    for (const Case& c : cases) {
        // Set both ways in each round because the launcher keeps its state from one case to the
        // next.
        if (c.xdgOpenInstalled)
            m_launcher.Install("xdg-open");
        else
            m_launcher.Uninstall("xdg-open");
        m_launcher.FailWith(c.failure);
        S().OnAnyMessageBox(fw::IDOK);
        Command(ID_MANUAL_10_024);
        // Messages pile up over the loop, so the last one is this round's.
        const std::string shown = S().MessageTexts().back();
        // A match at position 0 means the text begins with this sentence; the advice after it
        // varies with the cause.
        EXPECT_EQ(shown.rfind("KOLV could NOT show 'FHWA-NHI-10-024.pdf'. \n", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.mentions), std::string::npos) << shown;
    }
}

TEST_F(MainFrame, HelpOpensTheMainTopicAndTheCalculatorIsTheFirstFound)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().OnMessageBox("KOLV could NOT show its help: the page 'KOLV.htm' is in none of the folders where KOLV looks "
                     "for its help pages:\n    " + m_root + "/share/kolv/help\n    " + m_root + "/bin/help",
                     fw::IDOK);
    Command(ID_HELP_FINDER);
    // Only the second of the two help folders has the page at first, so F1 falls back to it. Once
    // the first folder has one too, that copy wins.
    WriteFile(m_root + "/bin/help/KOLV.htm", "<html></html>");
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    WriteFile(m_root + "/share/kolv/help/KOLV.htm", "<html></html>");
    Command(ID_HELP_FINDER);
    ASSERT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_EQ(m_launcher.Calls()[0].args.back(), m_root + "/bin/help/KOLV.htm");
    EXPECT_EQ(m_launcher.Calls()[1].args.back(), m_root + "/share/kolv/help/KOLV.htm");

    // No browser (xdg-open ran and found none): said, with what to install.
    m_launcher.FailWith({fw::LaunchStatus::ExitedWithError, "ended with code 3", 3});
    S().OnAnyMessageBox(fw::IDOK);
    Command(ID_HELP_FINDER);
    EXPECT_NE(S().MessageTexts().back().find("Install a web browser"), std::string::npos) << S().MessageTexts().back();
    m_launcher.FailWith({});

    // No calculator: said, with what to install. Two installed: the preferred one.
    S().OnMessageBox("No calculator program was found. Install a desktop calculator, for example "
                     "gnome-calculator, kcalc or galculator.",
                     fw::IDOK);
    Command(ID_CALCULATOR);
    // Two help pages opened plus the attempt that failed make 3; the failed launch is recorded
    // too, while the missing calculator adds nothing.
    EXPECT_EQ(m_launcher.Calls().size(), 3u);
    // The less preferred program is installed first, so picking kcalc cannot be the effect of
    // installation order.
    m_launcher.Install("xcalc");
    m_launcher.Install("kcalc");
    Command(ID_CALCULATOR);
    ASSERT_EQ(m_launcher.Calls().size(), 4u);
    EXPECT_EQ(m_launcher.Calls()[3].program, "kcalc");
}

TEST_F(MainFrame, MissingSubsystemsAreToldNotSilentlySkipped)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    int shown = 0;
    // A counter stands in for the layout viewer, showing that the command calls the hook once.
    // With the hook empty, the same command must give a message instead.
    GetAppHooks().showLayouts = [&] { ++shown; };
    Command(ID_RETRIEVE_BITMAPS_LAYOUT);
    EXPECT_EQ(shown, 1);
    GetAppHooks().showLayouts = nullptr;
    S().OnMessageBox("The layout viewer is not available in this version of KOLV.", fw::IDOK);
    Command(ID_RETRIEVE_BITMAPS_LAYOUT);

    IdentifyNewProject();
    Command(ID_FILE_NEW);
    theApp().m_resultsAvailable = 1;
    // ANALYSIS avoids the DESIGN case in which printing is disabled, where the hook would not be
    // reached.
    theApp().m_mode = MODE_ANALYSIS;
    std::vector<bool> previews;
    GetAppHooks().printReport = [&](bool preview) {
        previews.push_back(preview);
        return true;
    };
    Command(ID_FILE_PRINT);
    Command(ID_FILE_PRINT_PREVIEW);
    // One hook serves both commands: Print passes false and Print Preview passes true, in the
    // order they were sent.
    EXPECT_EQ(previews, (std::vector<bool>{false, true}));
}

} // namespace
