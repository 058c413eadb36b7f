// The EXCEL and PRINT_TABLE pair shared by every grid screen: the workbook
// read back from its zipped sheet, the scratch copy, a cancelled dialog,
// failures told with their reasons, and the printed header and footer.

#include "framework/ui/GridTableOutput.h"

#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// What a program prints on its standard output (a fixed command of the test).
std::string Capture(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    return out;
}

class GridTableOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = kolv::test::MakeTempDir("gridout");
        dataFolder = folder + "/data";
        std::filesystem::create_directories(dataFolder);
        // A two-column table with a heading row, as the result screens build it.
        sheet.SetColHeaderRows(3);
        sheet.SetProp203(2);
        sheet.SetCol(1);
        sheet.SetRow(fw::Grid::kHeaderRowBase);
        sheet.SetText("Tmax");
        sheet.SetCol(1);
        sheet.SetRow(1);
        sheet.SetValue("12.34");
        sheet.SetCol(2);
        sheet.SetRow(1);
        sheet.SetValue("N/A");
        sheet.SetProp68(1);
    }
    std::string folder, dataFolder;
    CSpread_7065 sheet;
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
};

TEST_F(GridTableOutput, WorkbookHoldsTheCellsAndIsOpened)
{
    const std::string workbook = folder + "/north wall.xlsx";
    S().OnFileDialog(folder + "/north wall"); // the extension is added
    ASSERT_TRUE(fw::ExportGridTable(sheet, dataFolder, "Geogrid wall, 5.5 m"));
    // The project's whole title proposed, ".5 m" no extension.
    EXPECT_EQ(S().Record().front().name, "Geogrid wall, 5.5 m.xlsx");

    // The sheet's cells are inline or shared strings; either way the texts
    // are in the unzipped parts.
    const std::string parts = Capture("unzip -p '" + workbook + "' xl/worksheets/sheet1.xml xl/sharedStrings.xml");
    EXPECT_NE(parts.find("<worksheet"), std::string::npos) << parts.substr(0, 200);
    for (const char* text : {"Tmax", "12.34", "N/A"}) EXPECT_NE(parts.find(text), std::string::npos) << text;

    EXPECT_TRUE(std::filesystem::exists(fw::JoinDataPath(dataFolder, fw::kGridScratchFile)));
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].args.back(), workbook);
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST_F(GridTableOutput, CancelWritesNothingNotEvenTheScratchCopy)
{
    S().OnFileDialog(std::nullopt);
    EXPECT_FALSE(fw::ExportGridTable(sheet, dataFolder, ""));
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder));
    EXPECT_TRUE(launcher.Calls().empty());
}

TEST_F(GridTableOutput, FailuresAreToldWithTheirReasons)
{
    // A workbook in a folder that does not exist: told, and nothing opened.
    const std::string workbook = folder + "/no such folder/t.xlsx";
    S().OnFileDialog(workbook);
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_FALSE(fw::ExportGridTable(sheet, dataFolder, ""));
    std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    const std::string lead = fw::GridExportFailureMessage(workbook, "");
    EXPECT_EQ(texts[0].rfind(lead, 0), 0u) << texts[0];
    EXPECT_GT(texts[0].size(), lead.size()); // the reason follows
    EXPECT_TRUE(launcher.Calls().empty());

    // Written, but no program to open it: the workbook stays and that is told.
    S().ClearRecord();
    launcher.Uninstall("xdg-open");
    S().OnFileDialog(folder + "/t.xlsx");
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_TRUE(fw::ExportGridTable(sheet, dataFolder, ""));
    EXPECT_TRUE(std::filesystem::exists(folder + "/t.xlsx"));
    texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(folder + "/t.xlsx"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("not installed"), std::string::npos) << texts[0];

    // An unusable data folder ("") costs only the scratch copy.
    S().ClearRecord();
    S().OnFileDialog(folder + "/u.xlsx");
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_TRUE(fw::ExportGridTable(sheet, "", ""));
    EXPECT_TRUE(std::filesystem::exists(folder + "/u.xlsx"));
}

TEST_F(GridTableOutput, PrintoutHasTitleDateTimeAndProjectPath)
{
    EXPECT_EQ(fw::GridTablePrintHeader("Summary of Analysis Layout Results"),
              "/cSummary of Analysis Layout Results  on  /date  at  /time/n");
    EXPECT_EQ(fw::GridTablePrintFooter("Not saved, yet"), "/cNot saved, yet");

    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    ASSERT_TRUE(fw::PrintGridTable(sheet, "Summary of Design Layout Results", "Not saved, yet"));
    ASSERT_NE(service.LastJob(), nullptr);
    ASSERT_FALSE(service.LastJob()->pages.empty());
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    auto has = [&](auto pred) { return std::any_of(texts.begin(), texts.end(), pred); };
    EXPECT_TRUE(has([](const std::string& t) {
        return t.rfind("Summary of Design Layout Results  on  ", 0) == 0 && t.find("  at  ") != std::string::npos &&
               t.find("/date") == std::string::npos;
    }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "Not saved, yet"; }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "12.34"; }));
    EXPECT_EQ(sheet.Grid().PrintSettings().headerWeight, 700);
    EXPECT_EQ(sheet.Grid().PrintSettings().headerPoints, 10);
    EXPECT_TRUE(sheet.Grid().PrintSettings().fitToWidth);

    // A printer that stops is told by the print service's reporter.
    service.failAtPage = 1;
    S().OnAnyMessageBox(fw::IDOK);
    EXPECT_FALSE(fw::PrintGridTable(sheet, "Summary of Design Layout Results", "Not saved, yet"));
    const std::vector<std::string> messages = S().MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Nothing was printed.", 0), 0u) << messages[0];
}

} // namespace
