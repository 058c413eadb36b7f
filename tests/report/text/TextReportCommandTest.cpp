// "Save as Text" driven as a user on the ANALYSIS results screen: the save
// dialog, Cancel, the default extension, replacing a file, two saves, and
// the files that cannot be written.

#include "report/text/TextReport.h"
#include "report/text/TextReportCommand.h"
#include "report/text/TextReportFixtures.h"

#include "results/layouts/CAnalysisLayout.h"

#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fsys = std::filesystem;
using fw::headless::Driver;
using fw::headless::ShownKind;
using namespace report::text;

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

std::vector<std::string> Files(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fsys::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveAsText : public ::testing::Test {
protected:
    CQzApp& a = theApp();
    std::string dir = kolv::test::MakeTempDir("text");

    void SetUp() override
    {
        test::GeogridOnBlocksSeismic(a);
        RegisterTextReport();
    }
    void TearDown() override { fw::RegisterDialog("Save as Text", {}); }

    // Opens the screen, presses "Save as Text" `presses` times, leaves it.
    void PressSaveAsText(int presses = 1)
    {
        CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            for (int i = 0; i < presses; ++i) d.Click(2157);
            d.Click(fw::IDOK);
        });
        screen.DoModal();
    }
    std::string Expected(int globalDone = 0) const
    {
        return EncodeTextReport(BuildTextReport(a, TextReportScreenOf(a, globalDone)));
    }
};

// The project's whole title is proposed as the name; a project without
// one proposes none and shows the text files.
TEST_F(SaveAsText, TheDialogAsksForATextFileNamedAfterTheProject)
{
    const fw::FileDialogRequest r = TextReportSaveRequest(a);
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.defaultExtension, "txt");
    EXPECT_EQ(r.initialPath, "Small wall.txt");
    EXPECT_TRUE(r.filter.empty());
    EXPECT_TRUE(r.overwritePrompt); // choosing an existing file asks first
    a.m_projectTitle = "Geogrid wall, 5.5 m";
    EXPECT_EQ(TextReportSaveRequest(a).initialPath, "Geogrid wall, 5.5 m.txt");
    a.m_projectTitle = "";
    EXPECT_EQ(TextReportSaveRequest(a).initialPath, "*.txt");
}

TEST_F(SaveAsText, CancelWritesNothingAndShowsNothing)
{
    S().OnFileDialog(std::nullopt);
    PressSaveAsText();
    EXPECT_TRUE(Files(dir).empty());
    ASSERT_EQ(S().Record().size(), 2u); // the screen, then the file dialog
    EXPECT_EQ(S().Record()[1].kind, ShownKind::FileDialog);
    EXPECT_EQ(S().Record()[1].name, "Small wall.txt");
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST_F(SaveAsText, ANameWithoutExtensionGetsTxtAndTwoSavesAreIdentical)
{
    S().OnFileDialog(dir + "/wall");
    S().OnFileDialog(dir + "/wall.txt");
    S().OnFileDialog(dir + "/copy.txt");
    PressSaveAsText(3);
    EXPECT_EQ(Files(dir), (std::vector<std::string>{"copy.txt", "wall.txt"}));
    const std::string first = fw::ReadWholeFile(dir + "/wall.txt").value_or("");
    EXPECT_EQ(first, Expected());
    EXPECT_EQ(fw::ReadWholeFile(dir + "/copy.txt").value_or(""), first);
    EXPECT_TRUE(S().MessageTexts().empty());

    // Bytes: no byte-order mark; each degree sign the one byte 0xB0, as
    // many as the text has; the seismic report of a wall without a global
    // run from the screen ends with the pullout section.
    EXPECT_EQ(first.rfind("    TITLE PAGE  \r\n", 0), 0u);
    const std::string text = BuildTextReport(a, TextReportScreenOf(a, 0));
    std::size_t degrees = 0;
    for (std::size_t p = 0; (p = text.find("\xC2\xB0", p)) != std::string::npos; ++p) ++degrees;
    EXPECT_EQ(static_cast<std::size_t>(std::count(first.begin(), first.end(), '\xB0')), degrees);
    EXPECT_GT(degrees, 0u);
    EXPECT_EQ(first.find("GLOBAL  STABILITY"), std::string::npos);
    EXPECT_NE(first.find("RESULTS for CONNECTION (seismic conditions)"), std::string::npos);
}

TEST_F(SaveAsText, AnExistingFileHoldsOnlyTheNewReport)
{
    const std::string path = dir + "/old.txt";
    ASSERT_TRUE(fw::WriteTextFile(path, std::string(200000, 'o')).ok);
    S().OnFileDialog(path);
    PressSaveAsText();
    EXPECT_EQ(fw::ReadWholeFile(path).value_or(""), Expected());
    EXPECT_EQ(Files(dir), std::vector<std::string>{"old.txt"});
}

TEST_F(SaveAsText, TheGlobalFlagHandedByNameAddsTheGlobalSection)
{
    S().OnFileDialog(dir + "/global.txt");
    fw::DialogArgs args;
    args.Set("m_globalSearchDone", 1);
    EXPECT_EQ(fw::OpenDialog("Save as Text", args), fw::IDOK);
    const std::string bytes = fw::ReadWholeFile(dir + "/global.txt").value_or("");
    EXPECT_EQ(bytes, Expected(1));
    EXPECT_NE(bytes.find("    GLOBAL  STABILITY\r\n"), std::string::npos);
}

TEST_F(SaveAsText, AFolderThatCannotHoldTheFileGivesAMessage)
{
    // A regular file where the folder should be.
    ASSERT_TRUE(fw::WriteTextFile(dir + "/notafolder", "x").ok);
    const std::string path = dir + "/notafolder/report.txt";
    S().OnFileDialog(path);
    S().OnAnyMessageBox(fw::IDOK);
    PressSaveAsText();
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_EQ(S().MessageTexts()[0], "The text report could not be saved.\n" + path + ": Not a directory");
    EXPECT_EQ(Files(dir), std::vector<std::string>{"notafolder"});
}

TEST_F(SaveAsText, AFailingWriteKeepsTheOldFile)
{
    const std::string path = dir + "/kept.txt";
    ASSERT_TRUE(fw::WriteTextFile(path, "old report\r\n").ok);
    S().OnFileDialog(path);
    S().OnAnyMessageBox(fw::IDOK);
    {
        // Files may grow to 4 KB only: the report (some 20 KB) cannot be
        // written whole. The signal of the limit is ignored, so the write
        // fails with EFBIG as on a full disk.
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        PressSaveAsText();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_EQ(S().MessageTexts()[0], "The text report could not be saved.\n" + path + ": File too large");
    EXPECT_EQ(fw::ReadWholeFile(path).value_or(""), "old report\r\n");
    EXPECT_EQ(Files(dir), std::vector<std::string>{"kept.txt"}); // no partial file left
}

} // namespace
