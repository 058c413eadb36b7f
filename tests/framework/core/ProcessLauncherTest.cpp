#include "framework/core/ProcessLauncher.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/core/SystemLauncher.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(SystemLauncher, FindsProgramsOnPath)
{
    fw::SystemLauncher launcher;
    const std::string sh = launcher.FindProgram("sh");
    EXPECT_FALSE(sh.empty());
    EXPECT_EQ(sh.front(), '/');
    EXPECT_EQ(launcher.FindProgram(sh), sh);
    EXPECT_EQ(launcher.FindProgram("kolv-no-such-program"), "");
    EXPECT_EQ(launcher.FindProgram(""), "");
    EXPECT_EQ(launcher.FindProgram("/etc/passwd"), ""); // not executable
}

// An executable file of that content.
std::string Script(const std::string& path, const std::string& body)
{
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

TEST(SystemLauncher, AnEmptyEntryOfPathIsNeverTheCurrentFolder)
{
    // A program planted in the current folder (a project folder from a USB
    // stick, say) must not be started by name through an empty PATH entry.
    const std::string dir = kolv::test::MakeTempDir("path");
    Script(dir + "/kolv-planted", "exit 0");
    fs::create_directories(dir + "/bin");
    Script(dir + "/bin/kolv-listed", "exit 0");
    const fs::path cwd = fs::current_path();
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::current_path(dir);

    fw::SystemLauncher launcher;
    for (const std::string& path : std::vector<std::string>{":" + dir + "/bin", dir + "/bin:", dir + "/bin::/usr/bin", std::string(":")}) {
        ::setenv("PATH", path.c_str(), 1);
        EXPECT_EQ(launcher.FindProgram("kolv-planted"), "") << "PATH=" << path;
        EXPECT_EQ(launcher.Start("kolv-planted", {}).status, fw::LaunchStatus::ProgramNotFound) << "PATH=" << path;
        if (path != ":") {
            EXPECT_EQ(launcher.FindProgram("kolv-listed"), dir + "/bin/kolv-listed") << "PATH=" << path;
        }
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    fs::current_path(cwd);
}

TEST(SystemLauncher, AnOpenerThatEndsWithAFailureIsReported)
{
    // xdg-open ends with 3 when no program opens the file. The watch is
    // long here, so the test never depends on how fast the machine is:
    // the script's end is what the launcher sees.
    const std::string dir = kolv::test::MakeTempDir("opener");
    fw::SystemLauncher launcher(600000);
    const fw::LaunchResult failed = launcher.StartOpener(Script(dir + "/no-handler", "exit 3"), {"a.pdf"});
    EXPECT_EQ(failed.status, fw::LaunchStatus::ExitedWithError);
    EXPECT_EQ(failed.exitCode, 3);

    EXPECT_TRUE(launcher.StartOpener(Script(dir + "/handled", "exit 0"), {"a.pdf"}));
    // Plain starts are not watched: the program's end is its own business.
    EXPECT_TRUE(launcher.Start(dir + "/no-handler", {}));
    // A program that cannot run at all is still a failure to start.
    std::ofstream(dir + "/bogus") << "\x7f" "ELF";
    fs::permissions(dir + "/bogus", fs::perms::owner_all);
    EXPECT_EQ(launcher.StartOpener(dir + "/bogus", {}).status, fw::LaunchStatus::SpawnFailed);
}

// An opener still searching when its first moment is over: xdg-open without
// a desktop environment tries mailcap, mimeopen and a list of browsers, and
// ended with "no method available" and code 3 after the launch had already
// counted as started, so the user was told nothing. Its end is watched on
// and its failure told. The script waits on a pipe the test opens, so the
// order never depends on the machine's speed.
TEST(SystemLauncher, AnOpenerThatFailsLateIsToldAllTheSame)
{
    const std::string dir = kolv::test::MakeTempDir("lateopener");
    const std::string fifo = dir + "/go";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string opener = Script(dir + "/slow-opener", "read line < '" + fifo + "'\nexit 3");

    std::mutex m;
    std::condition_variable told;
    std::optional<fw::LaunchResult> late;
    fw::SystemLauncher launcher(20);
    const fw::LaunchResult first = launcher.StartOpener(opener, {"a.xlsx"}, [&](const fw::LaunchResult& r) {
        const std::lock_guard<std::mutex> lock(m);
        late = r;
        told.notify_all();
    });
    EXPECT_TRUE(first.ok()) << first.message; // still searching: started as far as anyone knows yet
    std::ofstream(fifo) << "go\n";            // the search ends, without a program
    std::unique_lock<std::mutex> lock(m);
    ASSERT_TRUE(told.wait_for(lock, std::chrono::minutes(5), [&] { return late.has_value(); }));
    EXPECT_EQ(late->status, fw::LaunchStatus::ExitedWithError);
    EXPECT_EQ(late->exitCode, 3);
}

TEST(SystemLauncher, StartingTrueSucceeds)
{
    fw::SystemLauncher launcher;
    const fw::LaunchResult result = launcher.Start("true", {});
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.message, "");
}

TEST(SystemLauncher, AMissingProgramGivesAClearMessage)
{
    fw::SystemLauncher launcher;
    const fw::LaunchResult result = launcher.Start("kolv-no-such-program", {"x"});
    EXPECT_EQ(result.status, fw::LaunchStatus::ProgramNotFound);
    EXPECT_NE(result.message.find("\"kolv-no-such-program\" was not found"), std::string::npos) << result.message;
}

TEST(SystemLauncher, AProgramThatCannotRunIsReported)
{
    // Executable, but not a program the system can run.
    const std::string dir = kolv::test::MakeTempDir("spawn");
    const std::string bogus = dir + "/not-a-program";
    std::ofstream(bogus) << "\x7f" "ELF but not really";
    fs::permissions(bogus, fs::perms::owner_all);
    fw::SystemLauncher launcher;
    const fw::LaunchResult result = launcher.Start(bogus, {});
    EXPECT_EQ(result.status, fw::LaunchStatus::SpawnFailed);
    EXPECT_NE(result.message.find("could not be started"), std::string::npos) << result.message;
}

TEST(SystemLauncher, ArgumentsReachTheProgramLiterally)
{
    // With a shell in between, these names would split into several
    // arguments and run commands; without one, cp copies one file to one.
    const std::string dir = kolv::test::MakeTempDir("spawn");
    const std::string source = dir + "/wall; touch injected $(touch injected2) `touch injected3` 'q' \"d\" & | >x.ZIRk";
    const std::string target = dir + "/copy of $HOME; rm -rf * && echo *.ZIRk";
    std::ofstream(source) << "project bytes";
    // The target is a pipe: cp blocks in it until we read, so Start must
    // return without waiting for the program, and reading to the end of
    // the pipe tells us, without a clock, that cp has written everything.
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);

    fw::SystemLauncher launcher;
    const fw::LaunchResult result = launcher.Start("cp", {source, target});
    ASSERT_TRUE(result.ok()) << result.message;
    std::ifstream copied(target);
    std::string content;
    std::getline(copied, content);
    EXPECT_EQ(content, "project bytes");

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2);
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_FALSE(fs::exists("x.ZIRk"));
}

TEST(Launcher, TheSystemOneUnlessReplaced)
{
    fw::SystemLauncher* system = dynamic_cast<fw::SystemLauncher*>(&fw::Launcher());
    EXPECT_NE(system, nullptr);
    fw::RecordingLauncher recording;
    {
        fw::ScopedLauncher scoped(recording);
        EXPECT_EQ(&fw::Launcher(), &recording);
    }
    EXPECT_EQ(&fw::Launcher(), system);
    fw::SetLauncher(&recording);
    EXPECT_EQ(&fw::Launcher(), &recording);
    fw::SetLauncher(nullptr);
    EXPECT_EQ(&fw::Launcher(), system);
}

class Opening : public testing::Test {
protected:
    std::string File(const std::string& name)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path) << "%PDF";
        return path;
    }
    std::string m_dir = kolv::test::MakeTempDir("open");
    fw::RecordingLauncher m_launcher;
    fw::ScopedLauncher m_scoped{m_launcher};
};

TEST_F(Opening, AFileGoesToXdgOpenAsOneArgument)
{
    const std::string manual = File("FHWA-NHI-10-024 (part 1; final).pdf");
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(manual);
    EXPECT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    EXPECT_EQ(m_launcher.Calls()[0].program, "xdg-open");
    EXPECT_EQ(m_launcher.Calls()[0].args, (std::vector<std::string>{manual}));
}

TEST_F(Opening, ANameStartingWithADashCannotPassForAnOption)
{
    const std::string cwd = fs::current_path().string();
    fs::current_path(m_dir);
    File("-h.pdf");
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram("-h.pdf");
    fs::current_path(cwd);
    EXPECT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    EXPECT_EQ(m_launcher.Calls()[0].args, (std::vector<std::string>{"./-h.pdf"}));
}

TEST_F(Opening, WebPagesArePassedAsTheyAre)
{
    EXPECT_TRUE(fw::OpenWithAssociatedProgram("https://example.com/help/KOLV.htm"));
    EXPECT_TRUE(fw::OpenWithAssociatedProgram("mailto:someone@example.com"));
    ASSERT_EQ(m_launcher.Calls().size(), 2u);
    EXPECT_EQ(m_launcher.Calls()[0].args[0], "https://example.com/help/KOLV.htm");
}

TEST_F(Opening, AMissingFileIsReportedAndNothingStarts)
{
    const std::string missing = m_dir + "/FHWA-DEMO-82.pdf";
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(missing);
    EXPECT_EQ(result.status, fw::LaunchStatus::FileNotFound);
    EXPECT_EQ(result.message, "The file \"" + missing + "\" does not exist.");
    EXPECT_EQ(fw::OpenWithAssociatedProgram("").status, fw::LaunchStatus::FileNotFound);
    EXPECT_TRUE(m_launcher.Calls().empty());
}

TEST_F(Opening, WithoutXdgOpenTheMessageSaysWhatIsMissing)
{
    m_launcher.Uninstall("xdg-open");
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(File("logo.bmp"));
    EXPECT_EQ(result.status, fw::LaunchStatus::ProgramNotFound);
    EXPECT_NE(result.message.find("xdg-open"), std::string::npos);
    EXPECT_NE(result.message.find("xdg-utils"), std::string::npos);
    EXPECT_NE(result.message.find("logo.bmp"), std::string::npos);
    EXPECT_NE(result.message.find("an image viewer"), std::string::npos);
    EXPECT_TRUE(m_launcher.Calls().empty());
}

TEST_F(Opening, ASpawnFailureNamesTheFile)
{
    m_launcher.FailWith({fw::LaunchStatus::SpawnFailed, "The program \"xdg-open\" could not be started: boom"});
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(File("a.pdf"));
    EXPECT_EQ(result.status, fw::LaunchStatus::SpawnFailed);
    EXPECT_EQ(result.message.rfind("Cannot open \"" + m_dir + "/a.pdf\": ", 0), 0u) << result.message;
}

TEST_F(Opening, NoProgramForTheFileSaysWhatToInstall)
{
    m_launcher.FailWith({fw::LaunchStatus::ExitedWithError, "ended with code 3", 3});
    struct Case {
        std::string target;
        const char* install;
    } cases[] = {
        {File("FHWA-NHI-10-024.pdf"), "a PDF viewer (for example evince, okular or atril)"},
        {File("KOLV.htm"), "a web browser (for example firefox-esr or chromium)"},
        {"https://example.com/downloads", "a web browser (for example firefox-esr or chromium)"},
        {File("wall.BMP"), "an image viewer (for example eog, gwenview or ristretto)"},
        {File("ideal.xlsx"), "a spreadsheet program (for example libreoffice-calc or gnumeric)"},
        {File("notes.v2"), "a program that opens this kind of file"},
    };
    for (const Case& c : cases) {
        const fw::LaunchResult result = fw::OpenWithAssociatedProgram(c.target);
        EXPECT_EQ(result.status, fw::LaunchStatus::ExitedWithError);
        EXPECT_EQ(result.message, "Cannot open \"" + c.target +
                                      "\": no program to open it was found on this computer (xdg-open ended "
                                      "with code 3). Install " + c.install + ".");
    }
}

TEST_F(Opening, TheCalculatorIsTheFirstOneInstalled)
{
    EXPECT_EQ(fw::StartCalculator().status, fw::LaunchStatus::ProgramNotFound);
    EXPECT_NE(fw::StartCalculator().message.find("calculator"), std::string::npos);

    m_launcher.Install("xcalc");
    m_launcher.Install("kcalc");
    EXPECT_TRUE(fw::StartCalculator());
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    EXPECT_EQ(m_launcher.Calls()[0].program, "kcalc");
    EXPECT_TRUE(m_launcher.Calls()[0].args.empty());
}

TEST_F(Opening, StartProgramGoesThroughTheLauncher)
{
    EXPECT_EQ(fw::StartProgram("gimp", {"a.bmp"}).status, fw::LaunchStatus::ProgramNotFound);
    m_launcher.Install("gimp");
    EXPECT_TRUE(fw::StartProgram("gimp", {"a.bmp"}));
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    EXPECT_EQ(m_launcher.Calls()[0].args, (std::vector<std::string>{"a.bmp"}));
    EXPECT_EQ(fw::FindFirstProgram({"nothing", "gimp"}), "gimp");
}

} // namespace
