#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/grid/Grid.h"
#include "framework/grid/ResultTableFixture.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

namespace fw {
namespace {

TEST(Grid, AddressingHeaderRowsDataRowsAndRowNumbers)
{
    Grid g;
    g.SetColHeaderRows(3);
    EXPECT_TRUE(g.IsHeaderRow(-1000));
    EXPECT_TRUE(g.IsHeaderRow(-998));
    EXPECT_FALSE(g.IsHeaderRow(-997));
    EXPECT_TRUE(g.IsHeaderRow(0)); // row 0 names the first header row

    g.SetCol(2);
    g.SetRow(-999);
    g.SetText("Tmax\n[kN/m]");
    EXPECT_EQ(g.CellText(2, -999), "Tmax\n[kN/m]");
    g.SetRow(0);
    g.SetText("top");
    EXPECT_EQ(g.CellText(2, -1000), "top");

    // Column 0 shows the row's number until a text is put there.
    EXPECT_EQ(g.DisplayText(0, 7), "7");
    EXPECT_EQ(g.DisplayText(0, -1000), "");
    g.SetCellText(0, 7, "N/A");
    EXPECT_EQ(g.DisplayText(0, 7), "N/A");
}

TEST(Grid, SpansShowTheirTopLeftTextAndDoNotOverlap)
{
    Grid g;
    g.SetColHeaderRows(3);
    g.SetCellText(0, -1000, "LAYER #");
    g.SetCellText(0, -999, "hidden");
    ASSERT_TRUE(g.AddCellSpan(0, -1000, 1, 3));
    ASSERT_TRUE(g.AddCellSpan(1, -1000, 3, 1));
    EXPECT_EQ(g.DisplayText(0, -1000), "LAYER #");
    EXPECT_EQ(g.DisplayText(0, -999), ""); // covered
    EXPECT_EQ(g.SpanAt(0, -998)->row, -1000);
    EXPECT_FALSE(g.AddCellSpan(3, -1000, 2, 1)); // overlaps the second
    EXPECT_FALSE(g.AddCellSpan(5, 1, 0, 2));
    EXPECT_EQ(g.Spans().size(), 2u);
}

TEST(Grid, CellTypesAndBlockSettingsLastOneWins)
{
    Grid g;
    g.SetCellType(CellType::Edit); // no current cell: the whole sheet
    g.SetTypeHAlign(HAlign::Center);
    g.SetBlockMode(true);
    g.SetCol(2);
    g.SetCol2(3);
    g.SetRow(1);
    g.SetRow2(4);
    g.SetCellType(CellType::Number);
    g.SetTypeNumberDecPlaces(3);
    g.SetBlockMode(false);
    g.SetCol(4);
    g.SetRow(-1); // the whole column
    g.SetCellType(CellType::CheckBox);

    g.SetCellText(2, 1, "12.34567");
    g.SetCellText(2, 2, "n/a");
    g.SetCellText(1, 1, "12.34567");
    EXPECT_EQ(g.DisplayText(2, 1), "12.346");
    EXPECT_EQ(g.DisplayText(2, 2), "n/a");     // not a number: shown as typed
    EXPECT_EQ(g.DisplayText(1, 1), "12.34567"); // an edit cell
    EXPECT_EQ(g.StyleAt(3, 4).type, CellType::Number);
    EXPECT_EQ(g.StyleAt(3, 5).type, CellType::Edit);
    EXPECT_EQ(g.StyleAt(4, 9).type, CellType::CheckBox);
    EXPECT_EQ(g.StyleAt(2, 1).align, HAlign::Center);

    // A later sheet-wide setting overrides the earlier block one.
    g.SetCol(-1);
    g.SetRow(-1);
    g.SetTypeHAlign(HAlign::Left);
    EXPECT_EQ(g.StyleAt(2, 1).align, HAlign::Left);

    // One cell of the block set alone, then the block again: each attribute
    // as last set, on screen and in a saved grid.
    g.SetCol(3);
    g.SetRow(2);
    g.SetTypeNumberDecPlaces(1);
    g.SetForeColor(RGB(9, 9, 9));
    EXPECT_EQ(g.StyleAt(3, 2).decimals, 1);
    EXPECT_EQ(g.StyleAt(3, 3).decimals, 3);
    g.SetBlockMode(true);
    g.SetCol(2);
    g.SetCol2(3);
    g.SetRow(1);
    g.SetRow2(4);
    g.SetTypeNumberDecPlaces(4);
    g.SetBlockMode(false);
    EXPECT_EQ(g.StyleAt(3, 2).decimals, 4);
    EXPECT_EQ(g.StyleAt(3, 2).fore, RGB(9, 9, 9));
    const std::string path = kolv::test::MakeTempDir("gridblock") + "/block.ss7";
    ASSERT_TRUE(g.SaveToFile(path));
    Grid back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_TRUE(back == g);
    EXPECT_EQ(back.StyleAt(3, 2).decimals, 4);
    EXPECT_EQ(back.StyleAt(3, 2).fore, RGB(9, 9, 9));
    EXPECT_EQ(back.StyleAt(2, 4).type, CellType::Number);
    EXPECT_EQ(back.StyleAt(2, 5).type, CellType::Edit);
}

TEST(Grid, RowColoursAndForeColours)
{
    Grid g;
    g.SetOddEvenRowColor(RGB(206, 255, 255), kBlack, RGB(255, 255, 185), RGB(0, 0, 128));
    EXPECT_EQ(g.RowBackColor(1), RGB(206, 255, 255));
    EXPECT_EQ(g.RowBackColor(2), RGB(255, 255, 185));
    EXPECT_EQ(g.RowBackColor(-1000), std::nullopt);
    EXPECT_EQ(g.TextColor(1, 2), RGB(0, 0, 128));
    g.SetCol(1);
    g.SetRow(2);
    g.SetForeColor(RGB(255, 0, 0));
    EXPECT_EQ(g.TextColor(1, 2), RGB(255, 0, 0));
}

TEST(Grid, LockedCellsRefuseEditsAndEventsCarryColumnAndRow)
{
    Grid g;
    g.SetMaxCols(3);
    g.SetMaxRows(5);
    std::vector<std::pair<int, int>> clicks, changes;
    g.SetClickHandler([&](int c, int r) { clicks.push_back({c, r}); });
    g.SetChangeHandler([&](int c, int r) { changes.push_back({c, r}); });

    g.SetBlockMode(true);
    g.SetCol(1);
    g.SetCol2(3);
    g.SetRow(1);
    g.SetRow2(2);
    g.SetLocked(true);
    g.SetBlockMode(false);

    EXPECT_FALSE(g.EditCell(1, 2, "x"));
    EXPECT_TRUE(g.EditCell(1, 3, "x"));
    EXPECT_FALSE(g.EditCell(1, 6, "x")); // past the rows offered
    EXPECT_FALSE(g.EditCell(4, 3, "x")); // past the columns
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 3}}));
    g.Click(0, 4);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST(CSpread_7065, ScreenSetUpGivesColumnsRowsAndReadOnlyCells)
{
    CSpread_7065 s;
    kolv::test::FillResultTable(s, 4);
    const Grid& g = s.Grid();
    EXPECT_EQ(g.MaxCols(), 3);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.VisibleRows(), 20);
    EXPECT_EQ(g.ColWidth(2), 10);
    EXPECT_EQ(g.DisplayText(2, 3), "13.50");
    EXPECT_EQ(g.StyleAt(0, -1000).textMode, 3);
    EXPECT_TRUE(g.StyleAt(3, 4).locked);
    EXPECT_FALSE(s.Grid().EditCell(3, 2, "1"));

    // SetProp97 FALSE: a table the user edits.
    s.SetBlockMode(true);
    s.SetCol(1);
    s.SetCol2(3);
    s.SetRow(1);
    s.SetRow2(4);
    s.SetProp97(false);
    s.SetBlockMode(false);
    EXPECT_TRUE(s.Grid().EditCell(3, 2, "1"));
    EXPECT_FALSE(s.Grid().EditCell(3, 2, "yes")); // a check box holds 1 or 0
}

TEST(GridFile, SaveAndLoadGiveTheSameGrid)
{
    CSpread_7065 s;
    kolv::test::FillResultTable(s, 6);
    s.SetPrintHeader("/cResults  on  /date/n");
    s.SetPrintFooter("/c/home/nina/walls.kol");
    s.SetCol(1);
    s.SetRow(2);
    s.SetText("back\\slash\ttab\r\nnew line");
    s.SetForeColor(RGB(1, 2, 3));
    s.SetProp381(0);
    s.SetProp405(0);

    std::string path = kolv::test::MakeTempDir("grid") + "/temp_A.ss7";
    ASSERT_TRUE(s.SaveToFile(path, true)) << s.LastError();
    Grid back;
    std::string error;
    ASSERT_TRUE(back.LoadFromFile(path, &error)) << error;
    EXPECT_TRUE(back == s.Grid());
    EXPECT_EQ(back.CellText(1, 2), "back\\slash\ttab\r\nnew line");
    EXPECT_EQ(back.TextColor(1, 2), RGB(1, 2, 3));
    EXPECT_EQ(back.PrintFooter(), "/c/home/nina/walls.kol");

    // A later setting still wins over the loaded ones.
    back.SetCol(-1);
    back.SetRow(-1);
    back.SetCellType(CellType::Edit);
    EXPECT_EQ(back.StyleAt(2, 1).type, CellType::Edit);
}

TEST(GridFile, BadFilesAndUnwritablePathsAreReported)
{
    Grid g;
    g.SetCellText(1, 1, "kept");
    std::string dir = kolv::test::MakeTempDir("gridbad");
    std::string error;
    EXPECT_FALSE(g.SaveToFile(dir + "/missing/folder/t.ss7", &error));
    EXPECT_FALSE(error.empty());

    struct Case { const char* name; const char* content; } cases[] = {
        {"empty", ""},
        {"foreign", "hello\n"},
        {"cut short", "KOLV-GRID 1\nshape 1 3 5 0\ntext 1 1 a\n"},
        {"bad escape", "KOLV-GRID 1\ntext 1 1 a\\q\nend\n"},
        {"bad span", "KOLV-GRID 1\nspan 1 1 0 0\nend\n"},
    };
    for (const Case& c : cases) {
        std::string path = dir + "/bad.ss7";
        std::ofstream(path) << c.content;
        error.clear();
        EXPECT_FALSE(g.LoadFromFile(path, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(g.CellText(1, 1), "kept") << c.name; // left as it was
    }
    EXPECT_FALSE(g.LoadFromFile(dir + "/none.ss7", &error));
}

} // namespace
} // namespace fw

// The change event comes when a changed cell is left, once; typing and
// leaving without a net change reports nothing.
TEST(Grid, ChangeIsReportedWhenTheChangedCellIsLeft)
{
    fw::Grid g;
    g.SetMaxCols(2);
    g.SetMaxRows(11);
    g.SetCellText(1, 3, "8");
    std::vector<std::pair<int, int>> changes;
    g.SetChangeHandler([&](int c, int r) { changes.push_back({c, r}); });

    EXPECT_TRUE(g.TypeCell(1, 3, "9"));
    EXPECT_TRUE(g.TypeCell(1, 3, "90")); // still in the cell
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(g.CellText(1, 3), "90");
    g.TypeCell(2, 3, "5"); // moving on leaves (1, 3)
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 3}}));
    g.Click(2, 3); // a click in the same cell does not leave it
    EXPECT_EQ(changes.size(), 1u);
    g.LeaveCell();
    EXPECT_EQ(changes.back(), (std::pair<int, int>{2, 3}));

    g.TypeCell(1, 4, "x");
    g.TypeCell(1, 4, ""); // back to what it held
    g.LeaveCell();
    EXPECT_EQ(changes.size(), 2u);
}

// Three lengths 4.5012, 3.2 and 5.0049 m shown "4.50", "3.20", "5.00":
// each cell gives its number back, to the last bit, while it holds the
// text it was set with, also after the rows are sorted and one deleted;
// an editor opened and closed untouched (the same text typed) changes
// nothing; a text typed or written by the program is read as it stands.
TEST(Grid, ACellSetFromANumberGivesItBackUntilItsTextChanges)
{
    fw::Grid g;
    g.SetMaxCols(1);
    g.SetMaxRows(5);
    const double lengths[] = {4.5012, 3.2, 5.0049};
    for (int r = 1; r <= 3; ++r) g.SetCellNumber(1, r, lengths[r - 1], fw::Format("%.2f", lengths[r - 1]));
    g.SetCellNumber(1, 4, std::nan(""), "nan");
    // As the tables read a cell: the number under its text, else the text.
    auto read = [&g](int row) {
        if (const std::optional<double> shown = g.CellNumber(1, row)) return *shown;
        double v = -1;
        return fw::ParseNumber(g.CellText(1, row), v) ? v : -1.0;
    };
    EXPECT_EQ(g.CellText(1, 1), "4.50");
    EXPECT_EQ(read(1), 4.5012);
    EXPECT_EQ(read(4), -1.0); // "nan" is no number

    g.SetSortKey(1, 1);
    g.SetSortKeyOrder(1, 1);
    g.SortBlock(1, 1, 1, 3);
    EXPECT_EQ((std::vector<double>{read(1), read(2), read(3)}), (std::vector<double>{3.2, 4.5012, 5.0049}));
    g.DeleteRow(1);
    EXPECT_EQ((std::vector<double>{read(1), read(2)}), (std::vector<double>{4.5012, 5.0049}));

    g.TypeCell(1, 1, "4.50");
    g.LeaveCell();
    EXPECT_EQ(read(1), 4.5012);
    g.TypeCell(1, 1, "4.5");
    g.LeaveCell();
    EXPECT_EQ(read(1), 4.5);
    g.SetCellText(1, 2, "5.00");
    EXPECT_EQ(read(2), 5.0);
}

// A table that sorts its points by X as a cell is left, as the terrain
// tables do: points (2, a), (5, b), (8, c). 9 typed over the first X and
// Tab: the point goes to the bottom and the keys with it, to its Y, which
// takes the next value; Enter after a value that sorts goes to the row
// below where that point now stands. A cell its handler refuses after the
// sort is the one reported again.
TEST(Grid, TheKeysGoWithTheRowASortMoves)
{
    fw::Grid g;
    g.SetMaxCols(2);
    g.SetMaxRows(3);
    g.SetCellType(fw::CellType::Number);
    const char* points[][2] = {{"2", "a"}, {"5", "b"}, {"8", "c"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) g.SetCellText(c, r, points[r - 1][c - 1]);
    g.SetSortKey(1, 1);
    g.SetSortKeyOrder(1, 1);
    bool refuse = false;
    std::vector<std::pair<int, int>> reported;
    g.SetChangeHandler([&](int c, int r) {
        reported.push_back({c, r});
        g.SortBlock(1, 1, 2, 3);
        if (refuse) g.RefuseReportedChange();
    });
    auto column = [&g](int c) { return std::vector<std::string>{g.CellText(c, 1), g.CellText(c, 2), g.CellText(c, 3)}; };

    g.TypeCell(1, 1, "9");
    EXPECT_TRUE(g.InputTab(true));
    EXPECT_EQ(column(1), (std::vector<std::string>{"5", "8", "9"}));
    EXPECT_EQ((std::pair{g.CurrentCol(), g.CurrentRow()}), (std::pair{2, 3}));
    g.TypeCell(g.CurrentCol(), g.CurrentRow(), "z");
    g.LeaveCell();
    EXPECT_EQ(column(2), (std::vector<std::string>{"b", "c", "z"}));

    // 1 over the X of row 2 (8) and Enter: that point is now row 1, the keys go to row 2.
    g.TypeCell(1, 2, "1");
    EXPECT_TRUE(g.InputEnter());
    EXPECT_EQ(column(1), (std::vector<std::string>{"1", "5", "9"}));
    EXPECT_EQ((std::pair{g.CurrentCol(), g.CurrentRow()}), (std::pair{1, 2}));

    // Refused after the sort: the user stays on that point, and leaving it
    // again reports it from where it stands.
    refuse = true;
    g.TypeCell(1, 1, "7");
    EXPECT_TRUE(g.InputTab(true));
    EXPECT_EQ(column(1), (std::vector<std::string>{"5", "7", "9"}));
    EXPECT_EQ((std::pair{g.CurrentCol(), g.CurrentRow()}), (std::pair{1, 2}));
    refuse = false;
    EXPECT_TRUE(g.LeaveCell());
    EXPECT_EQ(reported.back(), (std::pair{1, 2}));
}

// A table that sorts its points as the user leaves it, as the point
// tables do: (5, b), (8, c) and an empty row. 2 Tab z Tab typed into row
// 3: no row moves while the keys are in the table, and the leave handler
// waits. Leaving the table reports the cell
// and runs it once, the keys going with the row they are on; leaving again
// after no change runs nothing. The keys on a row's numeral go with the
// row too, and a key typed there goes to the row's first cell.
TEST(Grid, ATableSortsAsItIsLeft)
{
    fw::Grid g;
    g.SetMaxCols(2);
    g.SetMaxRows(3);
    g.SetCellType(fw::CellType::Number);
    g.SetCellText(1, 1, "5");
    g.SetCellText(2, 1, "b");
    g.SetCellText(1, 2, "8");
    g.SetCellText(2, 2, "c");
    g.SetSortKey(1, 1);
    g.SetSortKeyOrder(1, 1);
    int left = 0;
    g.SetChangeHandler([](int, int) {});
    g.SetLeaveHandler([&] {
        ++left;
        g.SortBlock(1, 1, 2, 3);
    });
    auto column = [&g](int c) { return std::vector<std::string>{g.CellText(c, 1), g.CellText(c, 2), g.CellText(c, 3)}; };

    g.TypeCell(1, 3, "2");
    EXPECT_TRUE(g.InputTab(true));
    g.TypeCell(2, 3, "z");
    EXPECT_FALSE(g.InputTab(true)); // from the last cell Tab is the dialog's: it leaves the table
    EXPECT_EQ(column(1), (std::vector<std::string>{"5", "8", "2"}));
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(g.LeaveTable());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(column(1), (std::vector<std::string>{"2", "5", "8"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"z", "b", "c"}));
    EXPECT_EQ((std::pair{g.CurrentCol(), g.CurrentRow()}), (std::pair{2, 1}));
    EXPECT_TRUE(g.LeaveTable());
    EXPECT_EQ(left, 1);

    g.SetCellText(1, 1, "9");
    g.SetCurrentCell(0, 1);
    g.SortBlock(1, 1, 2, 3);
    EXPECT_EQ((std::pair{g.CurrentCol(), g.CurrentRow()}), (std::pair{0, 3}));
    EXPECT_EQ(g.TypingColumnOf(3), 1);
}

// The terrain tables sort their 11 points by X (key 1 = column 1,
// ascending) over the block of both columns.
TEST(CSpread_7065, SortsABlockByAKeyColumn)
{
    CSpread_7065 s;
    s.SetProp203(2);
    s.SetProp68(5);
    const char* xs[] = {"10", "2", "-1.5", "2", "abc"};
    const char* ys[] = {"a", "b", "c", "d", "e"};
    for (int r = 1; r <= 5; ++r) {
        s.Grid().SetCellText(1, r, xs[r - 1]);
        s.Grid().SetCellText(2, r, ys[r - 1]);
    }
    s.SetProp221(1, 1);
    s.SetProp222(1, 1);
    s.Method484(1, 1, 2, 5, 0, 0, 0);
    // Numbers by value (2 and 2 keep their order), text after them.
    const char* sortedX[] = {"-1.5", "2", "2", "10", "abc"};
    const char* sortedY[] = {"c", "b", "d", "a", "e"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(s.Grid().CellText(1, r), sortedX[r - 1]) << r;
        EXPECT_EQ(s.Grid().CellText(2, r), sortedY[r - 1]) << r;
    }
    // Descending, and a block of rows 2..3 only.
    s.SetProp222(1, 2);
    s.Method484(1, 2, 2, 3, 0, 0, 0);
    EXPECT_EQ(s.Grid().CellText(2, 2), "b");
    s.Method484(1, 1, 2, 5, 0, 0, 0);
    EXPECT_EQ(s.Grid().CellText(1, 1), "abc");
    EXPECT_EQ(s.Grid().CellText(1, 2), "10");
    EXPECT_EQ(s.Grid().CellText(1, 5), "-1.5");
}

// A layer table of five filled rows: a click on the number of row 3
// deletes it, the rows below move up, the count of filled rows drops to 4
// and the last row is empty; the row look (centred number cells) stays.
TEST(CSpread_7065, DeletesARowAndCountsTheFilledRows)
{
    CSpread_7065 s;
    s.SetProp203(3);
    s.SetProp68(100);
    s.SetBlockMode(true);
    s.SetCol(1);
    s.SetCol2(3);
    s.SetRow(1);
    s.SetRow2(100);
    s.SetCellType(13);
    s.SetTypeHAlign(2);
    s.SetBlockMode(false);
    EXPECT_EQ(s.GetProp34(), 0);
    EXPECT_EQ(s.GetProp31(), 0);
    for (int r = 1; r <= 5; ++r) {
        s.Grid().SetCellText(1, r, std::to_string(r) + ".00");
        s.Grid().SetCellText(2, r, std::to_string(r * 10));
    }
    s.Grid().SetCellText(3, 100, "x"); // the last row of the table holds data
    EXPECT_EQ(s.GetProp34(), 100);
    EXPECT_EQ(s.GetProp31(), 3);
    s.Method471(100, 1);
    EXPECT_EQ(s.GetProp34(), 5);
    EXPECT_EQ(s.GetProp31(), 2);

    s.Method471(3, 1);
    EXPECT_EQ(s.GetProp34(), 4);
    const char* hs[] = {"1.00", "2.00", "4.00", "5.00", ""};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.Grid().CellText(1, r), hs[r - 1]) << r;
    EXPECT_EQ(s.Grid().CellText(2, 3), "40");
    EXPECT_EQ(s.Grid().CellText(0, 3), "3"); // row numbers stay the rows' own
    EXPECT_EQ(s.Grid().StyleAt(1, 5).align, fw::HAlign::Center);
    EXPECT_EQ(s.Grid().StyleAt(2, 5).type, fw::CellType::Number);
    // Rows outside the table are no rows.
    EXPECT_FALSE(s.Grid().DeleteRow(0));
    EXPECT_FALSE(s.Grid().DeleteRow(101));
    EXPECT_EQ(s.GetProp34(), 4);
}

// The grey locked column of the back-to-back walls: every row of column 2
// on RGB(220, 220, 220) with grey text and closed to typing; the other
// columns keep the alternating row colours. The file keeps the colour.
TEST(CSpread_7065, GreyLockedColumnOverTheRowColours)
{
    CSpread_7065 s;
    s.SetProp203(3);
    s.SetProp68(10);
    s.SetOddEvenRowColor(fw::RGB(164, 209, 255), fw::kBlack, fw::RGB(217, 236, 255), fw::kBlack);
    s.SetBlockMode(true);
    s.SetCol(2);
    s.SetCol2(2);
    s.SetRow(1);
    s.SetRow2(10);
    s.SetBackColor(fw::RGB(220, 220, 220));
    s.SetForeColor(fw::RGB(100, 100, 100));
    s.SetProp12(true);
    s.SetProp64(true);
    s.SetProp97(true);
    s.SetBlockMode(false);
    const fw::Grid& g = s.Grid();
    EXPECT_EQ(g.BackColor(2, 1), fw::RGB(220, 220, 220));
    EXPECT_EQ(g.BackColor(2, 10), fw::RGB(220, 220, 220));
    EXPECT_EQ(g.TextColor(2, 4), fw::RGB(100, 100, 100));
    EXPECT_EQ(g.BackColor(1, 1), fw::RGB(164, 209, 255));
    EXPECT_EQ(g.BackColor(3, 2), fw::RGB(217, 236, 255));
    EXPECT_FALSE(g.BackColor(2, -1000).has_value()); // header cells keep the header look
    EXPECT_FALSE(s.Grid().TypeCell(2, 3, "7.00"));
    EXPECT_TRUE(s.Grid().TypeCell(1, 3, "7.00"));

    const std::string path = kolv::test::MakeTempDir("grey") + "/grey.grid";
    ASSERT_TRUE(s.SaveToFile(path, true));
    fw::Grid back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.BackColor(2, 5), fw::RGB(220, 220, 220));
    EXPECT_TRUE(back == s.Grid());
}
