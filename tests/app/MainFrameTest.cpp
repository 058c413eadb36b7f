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

class MainFrame : public SessionTest {};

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
    EXPECT_EQ(m128.FindCommand(ID_MANUAL_DEMO_82)->text, "DEMO-82");
    EXPECT_EQ(m129.FindCommand(ID_MANUAL_DEMO_82)->text, "Demo 82");
    EXPECT_EQ(m129.FindCommand(ID_RETRIEVE_LOST_WINDOW)->text, "Retrieve \"lost\" window");
    EXPECT_EQ(m129.FindCommand(ID_FILE_NEW)->accelerator, "Ctrl+N");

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
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.open) << "project open, " << r.id;
    theApp().m_resultsAvailable = 1;
    theApp().m_mode = MODE_ANALYSIS;
    theApp().m_designMethod = METHOD_AASHTO_2017;
    for (const Row& r : rows) EXPECT_EQ(Enabled(r.id), r.results) << "results, " << r.id;

    // DESIGN with AASHTO 2017-2020: results exist, yet the report is not printed.
    theApp().m_mode = MODE_DESIGN;
    EXPECT_FALSE(Enabled(ID_FILE_PRINT));
    EXPECT_FALSE(Enabled(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(Enabled(ID_QUANTITIES));
    theApp().m_designMethod = METHOD_AASHTO_2007;
    EXPECT_TRUE(Enabled(ID_FILE_PRINT));

    // Closing clears the results.
    S().AllowUnscripted(); // whatever the close asks
    Command(ID_FILE_CLOSE);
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
    std::ofstream(logo) << "NOSHOW\n \nIn order to see the Note about your Logo Retrieval\n"
                        << std::string(400, '#') << "\nupon exit.\n";
    std::ofstream(DataFile("\\SHOWLRFD.INF")) << "NOSHOW\n";
    std::ofstream(DataFile("\\SHOW_2020.INF")) << "NOSHOW\n";
    theApp().m_show2020Note = 0;
    Command(ID_SHOW_VIEWING_WINDOWS);
    EXPECT_TRUE(ReadNoteSwitch(kSwitchLogo));
    EXPECT_EQ(fw::ReadWholeFile(logo)->find('#'), std::string::npos);
    EXPECT_EQ(theApp().m_show2020Note, 1);
    EXPECT_FALSE(ReadNoteSwitch(kSwitchLrfd)); // its own tip only
    EXPECT_FALSE(std::filesystem::exists(DataFile("\\SHOWPAINT.INF")));
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST_F(MainFrame, ManualsAreLookedForInTheDocumentationFolderThenTheProgramFolder)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    std::filesystem::create_directories(m_root + "/doc");
    std::filesystem::create_directories(m_root + "/program");
    std::ofstream(m_root + "/doc/FHWA-NHI-10-024.pdf") << "%PDF";
    std::ofstream(m_root + "/program/FHWA-NHI-10-024.pdf") << "%PDF";
    std::ofstream(m_root + "/program/FHWA-HIF-17-004.pdf") << "%PDF";

    Command(ID_MANUAL_10_024);
    Command(ID_MANUAL_17_004);
    ASSERT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_EQ(m_launcher.Calls()[0].args.back(), m_root + "/doc/FHWA-NHI-10-024.pdf");
    EXPECT_EQ(m_launcher.Calls()[1].args.back(), m_root + "/program/FHWA-HIF-17-004.pdf");

    // Missing: the manuals' message with this manual's name, and nothing started.
    S().OnMessageBox(ManualMissingMessage("FHWA-DEMO-82.pdf"), fw::IDOK);
    Command(ID_MANUAL_DEMO_82);
    EXPECT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_NE(S().MessageTexts().back().find("'FHWA-DEMO-82.pdf'"), std::string::npos);

    // Found, but no opener installed: the same message.
    m_launcher.Uninstall("xdg-open");
    S().OnMessageBox(ManualMissingMessage("FHWA-NHI-10-024.pdf"), fw::IDOK);
    Command(ID_MANUAL_10_024);
}

TEST_F(MainFrame, HelpOpensTheMainTopicAndTheCalculatorIsTheFirstFound)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().OnMessageBox(HelpMissingMessage(kMainHelpTopic), fw::IDOK);
    Command(ID_HELP_FINDER);
    std::filesystem::create_directories(m_root + "/help");
    std::ofstream(m_root + "/help/KOLV.htm") << "<html></html>";
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    EXPECT_EQ(m_launcher.Calls()[0].args.back(), m_root + "/help/KOLV.htm");

    // No calculator: nothing happens. Two installed: the preferred one.
    Command(ID_CALCULATOR);
    EXPECT_EQ(m_launcher.Calls().size(), 1u);
    m_launcher.Install("xcalc");
    m_launcher.Install("kcalc");
    Command(ID_CALCULATOR);
    ASSERT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_NE(m_launcher.Calls()[1].program.find("kcalc"), std::string::npos);
}

TEST_F(MainFrame, MissingSubsystemsAreToldNotSilentlySkipped)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    int shown = 0;
    GetAppHooks().showLayouts = [&] { ++shown; };
    Command(ID_RETRIEVE_BITMAPS_LAYOUT);
    EXPECT_EQ(shown, 1);
    GetAppHooks().showLayouts = nullptr;
    S().OnMessageBox("The layout viewer is not available in this version of KOLV.", fw::IDOK);
    Command(ID_RETRIEVE_BITMAPS_LAYOUT);

    IdentifyNewProject();
    Command(ID_FILE_NEW);
    theApp().m_resultsAvailable = 1;
    theApp().m_mode = MODE_ANALYSIS;
    std::vector<bool> previews;
    GetAppHooks().printReport = [&](bool preview) {
        previews.push_back(preview);
        return true;
    };
    Command(ID_FILE_PRINT);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(previews, (std::vector<bool>{false, true}));
}

} // namespace
