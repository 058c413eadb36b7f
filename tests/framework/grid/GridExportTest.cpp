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
    std::string styles;
    std::vector<std::string> strings;

    explicit Workbook(const std::string& path)
        : sheet(Unzip(path, "xl/worksheets/sheet1.xml")), styles(Unzip(path, "xl/styles.xml"))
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

    // The number format of a cell ("0.000"), "General" without one.
    std::string NumberFormat(const std::string& ref) const
    {
        std::smatch m;
        if (!std::regex_search(sheet, m, std::regex("<c r=\"" + ref + "\"[^>]* s=\"([0-9]+)\""))) return "General";
        const std::size_t xfIndex = std::stoul(m[1].str());
        const std::size_t xfs = styles.find("<cellXfs");
        std::regex xf("<xf numFmtId=\"([0-9]+)\"");
        std::size_t k = 0;
        for (auto it = std::sregex_iterator(styles.begin() + std::ptrdiff_t(xfs), styles.end(), xf); it != std::sregex_iterator();
             ++it, ++k) {
            if (k != xfIndex) continue;
            const std::string id = (*it)[1];
            if (id == "0") return "General";
            if (id == "1") return "0";
            if (id == "2") return "0.00";
            std::smatch f;
            if (std::regex_search(styles, f, std::regex("<numFmt numFmtId=\"" + id + "\" formatCode=\"([^\"]*)\""))) return f[1];
            return "id " + id;
        }
        return "?";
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

// The result tables write their values as text into edit cells ("%.3f"
// as "1.250"): the workbook held every one of them as a text cell, which a
// spreadsheet flags as "number stored as text" and leaves out of formulas.
// A data cell that shows a plain decimal is a number now, its shown
// rounding kept as the cell's format; "N/A", names, codes with leading
// zeros and the headings stay text.
TEST(GridExport, ShownNumbersAreNumericCellsWithTheirRounding)
{
    CSpread_7065 s;
    s.SetProp203(7);
    s.SetProp68(1);
    s.SetColHeaderRows(1);
    s.SetCellType(1);
    const char* heads[] = {"", "1.5", "Length", "CDR", "Type", "e/L", "Code", "Name"};
    const char* row[] = {"", "0.40", "1.250", "N/A", "3", "-0.1000", "007", "Layer 1"};
    for (int c = 1; c <= 7; ++c) {
        s.SetCol(c);
        s.SetRow(-1000);
        s.SetText(heads[c]);
        s.SetRow(1);
        s.SetValue(row[c]);
    }
    const std::string path = kolv::test::MakeTempDir("xlsxnum") + "/numbers.xlsx";
    s.SetProp381(1);
    ASSERT_TRUE(s.ExportToExcel(path, "")) << s.LastError();

    Workbook wb(path);
    ASSERT_FALSE(wb.sheet.empty());
    EXPECT_EQ(wb.Cell("B1"), "s:1.5"); // a heading stays text
    struct Expect {
        const char* ref;
        const char* cell;
        const char* format;
    };
    const Expect expected[] = {
        {"B2", "n:0.4", "0.00"},     {"C2", "n:1.25", "0.000"},   {"D2", "s:N/A", "General"}, {"E2", "n:3", "0"},
        {"F2", "n:-0.1", "0.0000"}, {"G2", "s:007", "General"}, {"H2", "s:Layer 1", "General"},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(wb.Cell(e.ref), e.cell) << e.ref;
        if (std::string(e.cell).rfind("n:", 0) == 0) {
            EXPECT_EQ(wb.NumberFormat(e.ref), e.format) << e.ref;
        }
    }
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
