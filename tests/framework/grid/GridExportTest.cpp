#include "framework/grid/CSpread_7065.h"
#include "framework/grid/ResultTableFixture.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fw {
namespace {

std::string Unzip(const std::string& zip, const std::string& member)
{
    std::string cmd = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

struct Workbook {
    std::string sheet;
    std::vector<std::string> strings;

    explicit Workbook(const std::string& path) : sheet(Unzip(path, "xl/worksheets/sheet1.xml"))
    {
        std::string sst = Unzip(path, "xl/sharedStrings.xml");
        std::regex si("<si><t[^>]*>([^<]*)</t></si>");
        for (auto it = std::sregex_iterator(sst.begin(), sst.end(), si); it != std::sregex_iterator(); ++it) strings.push_back((*it)[1]);
    }

    // "s:text" for a string cell, "n:value" for a number, "" when absent.
    std::string Cell(const std::string& ref) const
    {
        std::smatch m;
        std::regex cell("<c r=\"" + ref + "\"([^>]*)>(?:<v>([^<]*)</v>)?</c>");
        if (!std::regex_search(sheet, m, cell)) return "";
        if (m[1].str().find("t=\"s\"") != std::string::npos) {
            size_t i = std::stoul(m[2].str());
            return i < strings.size() ? "s:" + strings[i] : "s:?";
        }
        return m[2].matched ? "n:" + m[2].str() : "blank";
    }
};

TEST(GridExport, ResultTableBecomesAWorkbook)
{
    CSpread_7065 s;
    kolv::test::FillResultTable(s, 4);
    std::string dir = kolv::test::MakeTempDir("xlsx");
    std::string path = dir + "/results.xlsx";

    // The export as the screens make it.
    ASSERT_TRUE(s.SaveToFile(dir + "/temp_A.ss7", true));
    s.SetProp381(1);
    ASSERT_TRUE(s.ExportToExcel(path, dir + "/temp_A.ss7")) << s.LastError();
    std::filesystem::copy_file(path, kolv::test::OutputDir() + "/grid-results.xlsx", std::filesystem::copy_options::overwrite_existing);

    Workbook wb(path);
    ASSERT_FALSE(wb.sheet.empty());
    // Header rows are rows 1 to 3, the spans merged ranges.
    EXPECT_EQ(wb.Cell("A1"), "s:LAYER\n#");
    EXPECT_EQ(wb.Cell("B1"), "s:Strength");
    EXPECT_EQ(wb.Cell("C2"), "s:Tal");
    EXPECT_EQ(wb.Cell("D1"), "s:OK");
    EXPECT_NE(wb.sheet.find("<mergeCell ref=\"A1:A3\"/>"), std::string::npos);
    EXPECT_NE(wb.sheet.find("<mergeCell ref=\"B1:C1\"/>"), std::string::npos);
    // Data row 1 is sheet row 4: the row number and the number cells are
    // numbers, texts stay texts, check boxes are 1 and 0.
    EXPECT_EQ(wb.Cell("A4"), "n:1");
    EXPECT_EQ(wb.Cell("B4"), "s:Layer 1");
    EXPECT_EQ(wb.Cell("C4"), "n:11.5");
    EXPECT_EQ(wb.Cell("D4"), "n:1");
    EXPECT_EQ(wb.Cell("D5"), "n:0");
    EXPECT_EQ(wb.Cell("B7"), "s:Layer 4");
    EXPECT_EQ(wb.Cell("A8"), ""); // the table offers 4 rows
    EXPECT_EQ(wb.sheet.find("<row r=\"8\""), std::string::npos);
    // Widths in characters.
    EXPECT_TRUE(std::regex_search(wb.sheet, std::regex("<col min=\"3\" max=\"3\" width=\"10\\.")));
    EXPECT_TRUE(std::regex_search(wb.sheet, std::regex("<col min=\"4\" max=\"4\" width=\"4\\.")));
}

TEST(GridExport, UnwritablePathIsAFailure)
{
    CSpread_7065 s;
    kolv::test::FillResultTable(s, 2);
    std::string dir = kolv::test::MakeTempDir("xlsxbad");
    EXPECT_FALSE(s.ExportToExcel(dir + "/no/such/folder/t.xlsx", ""));
    EXPECT_FALSE(s.LastError().empty());
    EXPECT_FALSE(s.ExportToExcel(dir, "")); // a folder, not a file
}

} // namespace
} // namespace fw
