// Start-up: the command line, the first screen with its exit code, the
// data-folder messages once a user interface exists, the splash picture.

#include "SessionHelpers.h"

#include "app/CFirstScreen.h"
#include "app/KolvMain.h"
#include "app/MakerInfo.h"
#include "projectfile/ProjectFile.h"
#include "notes/CNoteDialog.h"
#include "framework/ui/Control.h"

#include <filesystem>
#include <fstream>

namespace {

using fw::headless::Driver;
using kolv::test::AppTest;
using kolv::test::S;
using kolv::test::SessionTest;
using Result = CQzWinApp::StartResult;

// Runs without a fixture, as only Parse is called and no program is started. Every row lists its
// arguments and then the value expected in each of six parsed fields. A switch that lacks what it
// needs falls back: "-p" with no file gives FileNew, the same as no arguments at all.
TEST(CommandLine, StandardSwitches)
{
    // Rows are filled by position, so a field added in the middle shifts the values of every row.
    // The last three flags are splash, embedded and automated: "-Embedding" gives false, true,
    // false. In the "-pt" row only the file and "Office" are checked; "drv" and "port" end up in
    // no field compared here.
    struct Row {
        std::vector<std::string> args;
        CCommandLineInfo::ShellCommand command;
        std::string file, printer;
        bool splash, embedded, automated;
    } rows[] = {
        {{}, CCommandLineInfo::FileNew, "", "", true, false, false},
        {{"/home/u/wall.ZIRk"}, CCommandLineInfo::FileOpen, "/home/u/wall.ZIRk", "", true, false, false},
        {{"-p", "w.ZIRk"}, CCommandLineInfo::FilePrint, "w.ZIRk", "", true, false, false},
        {{"/pt"}, CCommandLineInfo::FileOpen, "/pt", "", true, false, false}, // a path here, not a switch
        {{"-pt", "w.ZIRk", "Office", "drv", "port"}, CCommandLineInfo::FilePrintTo, "w.ZIRk", "Office", true, false,
         false},
        {{"-p"}, CCommandLineInfo::FileNew, "", "", true, false, false}, // nothing to print
        {{"-Embedding"}, CCommandLineInfo::FileNew, "", "", false, true, false},
        {{"--automation"}, CCommandLineInfo::FileNew, "", "", false, false, true},
        {{"-Regserver"}, CCommandLineInfo::AppRegister, "", "", true, false, false},
        {{"-Unregister"}, CCommandLineInfo::AppUnregister, "", "", true, false, false},
        {{"-nosplash", "--", "-odd.ZIRk"}, CCommandLineInfo::FileOpen, "-odd.ZIRk", "", false, false, false},
    };
    for (const Row& r : rows) {
        const CCommandLineInfo info = CCommandLineInfo::Parse(r.args);
        // Names the failing row by its first argument. The empty row needs its own text because
        // front() on an empty vector is undefined.
        SCOPED_TRACE(r.args.empty() ? std::string("(none)") : r.args.front());
        EXPECT_EQ(info.m_nShellCommand, r.command);
        EXPECT_EQ(info.m_strFileName, r.file);
        EXPECT_EQ(info.m_strPrinterName, r.printer);
        EXPECT_EQ(info.m_bShowSplash, r.splash);
        EXPECT_EQ(info.m_bRunEmbedded, r.embedded);
        EXPECT_EQ(info.m_bRunAutomated, r.automated);
    }
}

class Startup : public SessionTest {};

// The first screen is scripted by hand and InitInstance called directly, because Start() would
// script button 1116, which goes on. Button 1117 must stop the start before a main window exists.
TEST_F(Startup, FirstScreenExitEndsWithCode2019BeforeAnyMainWindow)
{
    S().OnDialog("IDD_FIRST_SCREEN", [](Driver& d) { d.Click(1117); });
    const Result r = m_app->InitInstance(CCommandLineInfo::Parse({}));
    EXPECT_EQ(r, Result::ExitFirstScreen);
    EXPECT_EQ(CQzWinApp::ExitCodeOf(r), 2019);
    EXPECT_EQ(m_app->MainFrame(), nullptr);
}

TEST_F(Startup, FirstScreenAcceptEnterAndEscapeAllGoOn)
{
    const std::function<void(Driver&)> ways[] = {
        [](Driver& d) { d.Click(1116); },
        [](Driver& d) { d.PressEnter(); },
        [](Driver& d) { d.PressEscape(); },
    };
    // Each way gets a program object of its own, since InitInstance builds the main window that is
    // checked; the fixture's m_app is not started here.
    for (const auto& way : ways) {
        CQzWinApp app;
        S().OnDialog("IDD_FIRST_SCREEN", [&](Driver& d) {
            EXPECT_EQ(d.Text(2348), "KOLV+   Update # 2026.10");
            EXPECT_EQ(d.Control(fw::IDOK)->DialogRect().cx, 0); // not to be seen
            way(d);
        });
        EXPECT_EQ(app.InitInstance(CCommandLineInfo::Parse({})), Result::Run);
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->IsWindowVisible());
        // The splash state is static and outlives the program object, so it is cleared before the
        // next way starts.
        CSplashWnd::ResetForTesting();
    }
}

TEST_F(Startup, FirstScreenButtonsOpenTheDisclaimerThePagesAndTheOverview)
{
    // This script runs only inside InitInstance, further down. By then the disclaimer and both
    // message boxes are scripted too, so the clicks find their answers waiting.
    S().OnDialog("IDD_FIRST_SCREEN", [this](Driver& d) {
        d.Click(2139);
        d.Click(2429);
        d.Click(2430);
        d.Click(2695); // the overview is missing
        // No browser: the web-site button says so and what to install.
        m_launcher.FailWith({fw::LaunchStatus::ExitedWithError, "ended with code 3", 3});
        d.Click(2430);
        d.Click(1116);
    });
    S().OnDialog("IDD_DISCLAIMER", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessageBox(MissingDocumentMessage(kOverviewDocument), fw::IDOK);
    S().OnMessageBox("Cannot open \"" + std::string(kMakerWeb) +
                         "\": no program to open it was found on this computer (xdg-open ended with code 3). "
                         "Install a web browser (for example firefox-esr or chromium).",
                     fw::IDOK);
    EXPECT_EQ(m_app->InitInstance(CCommandLineInfo::Parse({})), Result::Run);
    // Three launches from five clicks before the accept: 2429, 2430 and 2430 again. A failed
    // launch still counts as a call, while the disclaimer and the missing overview launch nothing.
    ASSERT_EQ(m_launcher.Calls().size(), 3u);
    EXPECT_EQ(m_launcher.Calls()[0].args.back(), kMakerDownloads);
    EXPECT_EQ(m_launcher.Calls()[1].args.back(), kMakerWeb);
}

TEST_F(Startup, EmbeddingAndRegistrationStartWithoutAnyWindow)
{
    for (const char* sw : {"-Embedding", "-Automation", "-Register", "-Unregserver"}) {
        CQzWinApp app;
        EXPECT_EQ(app.InitInstance(CCommandLineInfo::Parse({sw})), Result::EndNow) << sw;
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
    }
    // One check for all four switches, as the record is not cleared between them. No answer for
    // the first screen is scripted either.
    EXPECT_TRUE(S().Record().empty()); // not even the first screen
}

TEST_F(Startup, ProjectFileOnTheCommandLineOpensAfterTheFirstScreen)
{
    const std::string path = m_root + "/cmd.ZIRk";
    theApp().m_projectTitle = "From the command line";
    ASSERT_TRUE(kolv::file::SaveProject(theApp(), path));
    // Wipes the title set above, so that it can come back only from the file. The reset also loses
    // the program folder, which is therefore set again before the start.
    ResetAppForTesting();
    theApp().m_programFolder = m_root + "/program";

    EXPECT_EQ(Start({path}), Result::Run);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_projectTitle, "From the command line");
    EXPECT_EQ(theApp().m_documentOpen, 1);
    EXPECT_EQ(S().DialogNames(), std::vector<std::string>{"IDD_FIRST_SCREEN"});
}

TEST_F(Startup, UnreadableProjectOnTheCommandLineIsToldOverTheMainWindowAndTheProgramStays)
{
    const std::string good = kolv::file::WriteProjectBytes(theApp());
    std::string noise(30000, '\0');
    unsigned x = 12345;
    // A linear congruential generator with a fixed seed, so each run of the test writes the same
    // 30000 bytes. Unsigned overflow wraps by definition, and the shift by 16 skips the low bits,
    // which repeat after short cycles.
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
    struct Row {
        const char* what;
        std::string name;
        // Only tells whether a file is written; what goes into it is always `bytes`. An empty
        // string here with empty `bytes` therefore makes a file of length zero, not a missing one.
        const char* content; // nullptr: no file
        std::string bytes;
        const char* headline;
        const char* reason;
    } rows[] = {
        {"random bytes", "noise.ZIRk", "", noise, "Unexpected file format.", nullptr},
        {"an empty file", "empty.ZIRk", "", "", "Unexpected file format.", "The file is empty."},
        {"a truncated file", "cut.ZIRk", "", good.substr(0, 20000), "Unexpected file format.",
         "The file ends after 20000 bytes, before the project's data are complete."},
        {"a missing file", "missing.ZIRk", nullptr, "", "Failed to open document.",
         "It cannot be opened: No such file or directory."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string path = m_root + "/" + r.name;
        if (r.content) std::ofstream(path, std::ios::binary) << r.bytes;
        S().ClearRecord();
        S().OnAnyMessageBox(fw::IDOK);
        // A fresh program for each row, because Start() works on m_app and the previous row ended
        // by destroying it.
        m_app = std::make_unique<CQzWinApp>();
        ASSERT_EQ(Start({path}), Result::Run);
        ASSERT_NE(m_app->MainFrame(), nullptr);
        EXPECT_TRUE(m_app->MainFrame()->IsWindowVisible());
        EXPECT_EQ(m_app->Document(), nullptr);
        EXPECT_EQ(theApp().m_documentOpen, 0);
        EXPECT_EQ(m_app->RecentFiles().Size(), 0u);
        // The splash has made way for the message.
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        const std::vector<std::string> messages = S().MessageTexts();
        ASSERT_EQ(messages.size(), 1u);
        const std::string& text = messages[0];
        // rfind with position 0 is a starts-with test. The message is the headline, an empty line,
        // the path on its own line, and then the reason.
        EXPECT_EQ(text.rfind(std::string(r.headline) + "\n\n" + path + "\n", 0), 0u) << text;
        if (r.reason) {
            // Cuts out what follows the path line. "Unexpected file format." has 23 characters, so
            // the search starts at 25, past the two line breaks and on the first character of the
            // path; the next line break ends the path and the reason starts one further on.
            EXPECT_EQ(text.substr(text.find('\n', std::string(r.headline).size() + 2) + 1), r.reason);
        }
        // The program goes on: File New works as ever.
        kolv::test::IdentifyNewProject();
        Command(ID_FILE_NEW);
        ASSERT_NE(m_app->Document(), nullptr);
        // The identification typed at File New counts as a change; with the flag cleared, File
        // Close has nothing to ask.
        m_app->Document()->SetModifiedFlag(false);
        Command(ID_FILE_CLOSE);
        m_app.reset();
        CSplashWnd::ResetForTesting();
    }
}

// The same kind of failure as a missing file to open, but with "-p" the start gives Failed and
// exit code 1, where opening alone goes on with Run.
TEST_F(Startup, UnreadableProjectToPrintEndsTheStart)
{
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_EQ(Start({"-p", m_root + "/missing.ZIRk"}), Result::Failed);
    EXPECT_EQ(CQzWinApp::ExitCodeOf(Result::Failed), 1);
}

TEST_F(Startup, PrintSwitchOpensPrintsAndEnds)
{
    const std::string path = m_root + "/print.ZIRk";
    ASSERT_TRUE(kolv::file::SaveProject(theApp(), path));
    // Neither a printer name used here nor an empty one, so a hook that is never called shows up
    // in the check below.
    std::string printer = "?";
    // Stands in for the printing itself. The project must be open while it runs, and closed again
    // by the time InitInstance returns.
    GetAppHooks().printReportDirect = [&](const std::string& p) {
        printer = p;
        EXPECT_EQ(theApp().m_documentOpen, 1);
        return true;
    };
    EXPECT_EQ(Start({"-pt", path, "Office"}), Result::EndNow);
    EXPECT_EQ(printer, "Office");
    EXPECT_EQ(m_app->Document(), nullptr);
    EXPECT_EQ(CSplashWnd::Current(), nullptr); // a print shows no splash
}

class DataFolderMessages : public AppTest {};

TEST_F(DataFolderMessages, WaitForTheUserInterfaceAndComeBeforeTheFirstScreen)
{
    // A data folder that cannot be made: its parent is a file.
    std::filesystem::remove_all(m_root + "/blocked");
    // A plain file where a folder is needed makes creating anything beneath it fail.
    fw::WriteTextFile(m_root + "/blocked", "file");
    ::setenv("XDG_DATA_HOME", (m_root + "/blocked").c_str(), 1);
    // Must follow setenv: the state is built anew at the next theApp(), and only then meets the
    // changed variable.
    ResetAppForTesting();
    // Building the state shows nothing...
    theApp();
    EXPECT_TRUE(S().Record().empty());
    // ...start-up shows its message, once, before the first screen.
    CQzWinApp app;
    S().OnMessageBox(std::string(fw::kMsgDataFolderNotCreated), fw::IDOK);
    kolv::test::AcceptFirstScreen();
    EXPECT_EQ(app.InitInstance(CCommandLineInfo::Parse({})), Result::Run);
    // Exactly two entries in this order show that the message came once, and ahead of the first
    // screen.
    ASSERT_EQ(S().Record().size(), 2u);
    EXPECT_EQ(S().Record()[0].text, fw::kMsgDataFolderNotCreated);
    EXPECT_EQ(S().Record()[1].name, "IDD_FIRST_SCREEN");
}

class Splash : public SessionTest {};

TEST_F(Splash, ShownOverTheNewMainWindowUntilAPressOrTheTimer)
{
    ASSERT_EQ(Start(), Result::Run);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetParent(), m_app->MainFrame());
    EXPECT_EQ(splash->TimerInterval(CSplashWnd::kTimerId), 60000u);
    EXPECT_EQ(splash->GetClientSize(), (fw::Size{726, 478}));

    // A move of the mouse is passed on; a key press is taken and hides it.
    EXPECT_FALSE(CQzWinApp::PreTranslateMessage(CSplashWnd::Input::Other));
    // True means the input was consumed by the splash and goes no further; false, as for a mouse
    // move, lets it through.
    EXPECT_TRUE(CQzWinApp::PreTranslateMessage(CSplashWnd::Input::KeyDown));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // With no splash up, presses go on as usual; it never comes back.
    EXPECT_FALSE(CQzWinApp::PreTranslateMessage(CSplashWnd::Input::LButtonDown));
    // Even a direct request shows nothing once the splash has been dismissed.
    CSplashWnd::ShowSplash(*m_app->MainFrame());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(Splash, GoesAfterSixtySecondsWithoutAPress)
{
    ASSERT_EQ(Start(), Result::Run);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    // Delivers the timer's tick by hand, so the test does not wait out the 60000 ms interval.
    CSplashWnd::Current()->InputTimer(CSplashWnd::kTimerId);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    m_app->MainFrame()->PurgeDestroyed();
}

TEST_F(Splash, NotShownWhenTheCommandLineSaysSo)
{
    ASSERT_EQ(Start({"-nosplash"}), Result::Run);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

} // namespace

namespace {

class ProgramStart : public kolv::test::AppTest {};

// Four starts in one process, through KolvMain with a raw argc and argv. The callable takes the
// place of the event loop, and what it returns becomes the exit code when the loop is reached.
TEST_F(ProgramStart, ExitCodesOfMain)
{
    char prog[] = "kolv";
    char embedding[] = "-Embedding";
    char* plain[] = {prog, nullptr};
    char* embedded[] = {prog, embedding, nullptr};

    S().OnDialog("IDD_FIRST_SCREEN", [](Driver& d) { d.Click(1117); });
    bool looped = false;
    // The comma expression notes that the loop was entered and returns 0. Here it must not run, so
    // 2019 can come only from the first screen.
    EXPECT_EQ(KolvMain(1, plain, [&](fw::FrameWindow&) { return looped = true, 0; }), 2019);
    EXPECT_FALSE(looped);

    EXPECT_EQ(KolvMain(2, embedded, [&](fw::FrameWindow&) { return looped = true, 0; }), 0);
    EXPECT_FALSE(looped);

    // A project that cannot be read: told, and the loop runs all the same.
    std::string bad = m_root + "/bad.ZIRk";
    std::ofstream(bad, std::ios::binary) << "KOLV";
    // argv needs writable, null-terminated text, which data() of a non-const string gives. `bad`
    // must stay unchanged while the array is in use.
    char* withFile[] = {prog, bad.data(), nullptr};
    kolv::test::AcceptFirstScreen();
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_EQ(KolvMain(2, withFile, [&](fw::FrameWindow& frame) {
                  looped = true;
                  EXPECT_TRUE(frame.IsWindowVisible());
                  frame.SendCommand(ID_APP_EXIT);
                  return 0;
              }),
              0);
    EXPECT_TRUE(looped);
    EXPECT_EQ(S().MessageTexts().back().rfind("Unexpected file format.\n\n" + bad + "\n", 0), 0u);

    // A normal start runs the loop over the maximised main window; Exit ends it.
    kolv::test::AcceptFirstScreen();
    EXPECT_EQ(KolvMain(1, plain, [&](fw::FrameWindow& frame) {
                  EXPECT_EQ(frame.GetShowCommand(), fw::SW_SHOWMAXIMIZED);
                  EXPECT_EQ(frame.GetMenu().Items().size(), 3u); // menu 128
                  frame.SendCommand(ID_APP_EXIT);
                  // Returns 1 if the main window still exists after Exit, so the expected 0 also
                  // proves that Exit destroyed it.
                  return frame.IsCreated() ? 1 : 0;
              }),
              0);
}

} // namespace
