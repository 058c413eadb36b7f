/*
 * Lays out, fills, reads, sorts and checks a table of five points, each a number in column 1 with
 * its value in column 2. FillPointTable leaves the row of a point not given blank, and
 * ReadPointTable turns such a row back into kPointNotGiven. LeavePointTable orders the rows of a
 * grid and OrderPoints the numbers in arrays; both put given points first by ascending first
 * number, with ties as they stood, and must agree or a curve would change between grid and
 * storage. Functions that need the sorted result without disturbing the user's rows work on a copy
 * of the grid.
 */
#include "connection/PointTable.h"

#include "engine/AnalysisColumns.h"
#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Teller.h"
#include "framework/grid/Grid.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace connection {

namespace {

// The header rows are addressed from -1000 to -996, so five rows make the unit row the last one. A
// change to this count has to move kUnitRow and the spans below with it.
constexpr int kHeaderRows = 5;
constexpr int kFirstHeaderRow = -1000;
constexpr int kUnitRow = -996;

void SetHeaderCell(CSpread_7065& sheet, int col, int row, std::string_view text)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetText(text);
}

} // namespace

void SetUpPointTable(CSpread_7065& sheet, const PointTableLook& look)
{
    sheet.SetColHeaderRows(kHeaderRows);
    sheet.AddCellSpan(0, kFirstHeaderRow, 1, 5);
    sheet.AddCellSpan(1, kFirstHeaderRow, 2, 1);
    sheet.AddCellSpan(1, -999, 1, 3);
    // Without a second unit the header spans four rows, -999 to -996, taking in the unit row; with
    // one it stops at -997. The unit is written below under the same condition.
    sheet.AddCellSpan(2, -999, 1, look.secondUnit.empty() ? 4 : 3);
    sheet.SetTypeHAlign(2);
    sheet.SetCol(0);
    sheet.SetRow(kFirstHeaderRow);
    sheet.SetProp373(3);
    sheet.SetText("Experimental Point #");
    SetHeaderCell(sheet, 1, kFirstHeaderRow, "Experimental Data");
    SetHeaderCell(sheet, 1, -999, look.firstHeader);
    SetHeaderCell(sheet, 2, -999, look.secondHeader);
    SetHeaderCell(sheet, 1, kUnitRow, look.firstUnit);
    if (!look.secondUnit.empty()) SetHeaderCell(sheet, 2, kUnitRow, look.secondUnit);
    sheet.SetColWidth(0, 10.0); // "Experimental" whole on its line
    sheet.SetColWidth(1, look.firstWidth);
    sheet.SetColWidth(2, look.secondWidth);
    sheet.SetProp203(2);
    sheet.SetProp204(kTablePoints);
    // Row -1 addresses whole columns, so the cell type and decimals set in the loop apply to each
    // row of the column.
    sheet.SetRow(-1);
    for (int col = 1; col <= 2; ++col) {
        sheet.SetCol(col);
        sheet.SetCol2(col);
        sheet.SetCellType(13);
        sheet.SetTypeNumberDecPlaces(2);
    }
    sheet.SetBlockMode(true);
    sheet.SetOddEvenRowColor(look.oddBack, fw::kBlack, look.evenBack, fw::kBlack);
    sheet.SetBlockMode(false);
    sheet.SetProp68(kTablePoints);
}

void SetPointHeader(CSpread_7065& sheet, int col, std::string_view text) { SetHeaderCell(sheet, col, -999, text); }

// Only SetProp97 follows `readOnly`; the other properties are set alike in both cases. Block mode
// makes them act on the whole range of columns 1 to 2 and is turned off again so that later calls
// do not.
void LockPointRows(CSpread_7065& sheet, bool readOnly)
{
    sheet.SetCol(1);
    sheet.SetCol2(2);
    sheet.SetRow(1);
    sheet.SetRow2(kTablePoints);
    sheet.SetBlockMode(true);
    sheet.SetProp12(true);
    sheet.SetProp64(true);
    sheet.SetProp97(readOnly);
    sheet.SetBlockMode(false);
    sheet.SetProp68(kTablePoints);
}

// Sets both ends of the selection to the one cell, because LockPointRows and SetUpPointTable leave
// the second column or row set elsewhere.
void WriteCell(CSpread_7065& sheet, int col, int row, std::string_view text)
{
    sheet.SetRow(row);
    sheet.SetRow2(row);
    sheet.SetCol(col);
    sheet.SetCol2(col);
    sheet.SetTypeHAlign(2);
    sheet.SetValue(text);
}

void FillPointTable(CSpread_7065& sheet, const double first[5], const double second[5], double notGivenAbove)
{
    for (int r = 1; r <= kTablePoints; ++r) {
        // The numbers of a point not given are not written anywhere in the grid, so a caller that
        // must keep them has to hold them itself.
        if (!IsGivenRow(r, first[r - 1], notGivenAbove)) {
            BlankPointRow(sheet, r);
            continue;
        }
        // Each cell gives its value back, not its two decimals, until the user types over it.
        for (int col = 1; col <= 2; ++col) {
            const double v = col == 1 ? first[r - 1] : second[r - 1];
            const std::string text = fw::Format("%.2f", v);
            WriteCell(sheet, col, r, text);
            // A value of 12.346 shows as 12.35, yet reads back as 12.346 while the cell is
            // untouched, so opening and closing a table does not round it.
            sheet.Grid().SetCellNumber(col, r, v, text);
        }
    }
}

void BlankPointRow(CSpread_7065& sheet, int row)
{
    WriteCell(sheet, 1, row, "");
    WriteCell(sheet, 2, row, "");
}

namespace {
// One cell of the five rows: false when it holds text that is no number
// (read as 0); a blank cell reads 0.
bool ReadPointCell(CSpread_7065& sheet, int col, int row, double& value)
{
    const fw::TypedCell cell = fw::ReadTypedCell(sheet.Grid(), col, row);
    value = cell.value;
    return cell.blank || cell.number;
}
} // namespace

// Reads all five rows even after a cell that holds no number, which counts as 0, and returns the
// first such cell, row by row. The arrays are therefore filled in full whatever the result.
UnreadCell ReadPointTable(CSpread_7065& sheet, double first[5], double second[5])
{
    UnreadCell bad;
    for (int r = 1; r <= kTablePoints; ++r) {
        double v[2] = {0.0, 0.0};
        for (int col = 1; col <= 2; ++col)
            if (!ReadPointCell(sheet, col, r, v[col - 1]) && !bad) bad = {r, col};
        // A blank cell reads 0, so an empty row after the first gets the marker here. Row 1 is
        // exempt because a curve may start at 0.
        if (r > 1 && v[0] <= kBlankFirstColumnAtMost) v[0] = kPointNotGiven;
        first[r - 1] = v[0];
        second[r - 1] = v[1];
    }
    return bad;
}

namespace {
// The given rows of the table by ascending first column, ties in their
// order, each with its second column; `blank` a blank second cell.
struct GivenRow {
    // The row in the grid before sorting, so that a result can still point at the cell the user
    // typed.
    int row;
    double first, second;
    bool blank;
};
std::vector<GivenRow> GivenRowsInOrder(CSpread_7065& sheet, double notGivenAbove)
{
    std::vector<GivenRow> rows;
    for (int r = 1; r <= kTablePoints; ++r) {
        double x = 0.0, y = 0.0;
        if (!ReadPointCell(sheet, 1, r, x) || !IsGivenRow(r, x, notGivenAbove)) continue;
        if (!ReadPointCell(sheet, 2, r, y)) continue;
        // A blank second cell reads 0; the flag lets FallingRow pass over it instead of taking it
        // for a fall to 0.
        rows.push_back({r, x, y, CellIsBlank(sheet, 2, r)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const GivenRow& a, const GivenRow& b) { return a.first < b.first; });
    return rows;
}

} // namespace

// As shown, both numbers are compared at two decimals: 10.001 after 10.004 does not fall, since
// both show 10.00, while the exact comparison says it does.
bool FallsBelow(double value, double highest, bool asShown)
{
    return asShown ? fw::ShownNumber(value, 2) < fw::ShownNumber(highest, 2) : value < highest;
}

// Finds the first point, in order of the first column, whose second number drops below the highest
// before it, and returns its row with that highest number. Values 10, 30, 20 give the row of the
// 20 and 30. An empty result means that nothing falls.
RaisedRow FallingRow(CSpread_7065& sheet, double notGivenAbove, bool asShown)
{
    bool any = false;
    double highest = 0.0;
    for (const GivenRow& g : GivenRowsInOrder(sheet, notGivenAbove)) {
        if (g.blank) continue;
        if (any && FallsBelow(g.second, highest, asShown)) return {g.row, highest};
        // The first value is taken as it is rather than compared with 0, so a curve that starts
        // below 0 is followed correctly.
        highest = any ? std::max(highest, g.second) : g.second;
        any = true;
    }
    return {};
}

// Raises each falling value to the highest before it, in place, and reports only the first one
// raised. It goes by array order, so the points must already be sorted. With five given points,
// 10, 30, 20, 25, 40 becomes 10, 30, 30, 30, 40 and the result is row 3 with 30.
RaisedRow RaiseFallingPoints(const double first[5], double second[5], double notGivenAbove, bool asShown)
{
    RaisedRow raised;
    bool any = false;
    double highest = 0.0;
    for (int k = 0; k < kTablePoints; ++k) {
        if (!IsGivenRow(k + 1, first[k], notGivenAbove)) continue;
        if (any && FallsBelow(second[k], highest, asShown)) {
            second[k] = highest;
            if (!raised) raised = {k + 1, highest};
            continue;
        }
        // As shown, a value a little below the highest does not fall, nor
        // lowers what the next is compared with.
        highest = any ? std::max(highest, second[k]) : second[k];
        any = true;
    }
    return raised;
}

std::string PointCellNames::Of(int col, int row) const
{
    if (col != 1) return fw::Format("%s in row #%d", second.c_str(), row);
    if (table.empty()) return fw::Format("%s in row #%d", first.c_str(), row);
    return fw::Format("%s in row #%d of the %s table", first.c_str(), row, table.c_str());
}

std::string UnreadCellText(const UnreadCell& cell, const PointCellNames& names)
{
    return fw::CellNumberPrompt(names.Of(cell.col, cell.row));
}

std::string CellRangeText(double least, double most, const PointCellNames& names, int col, int row)
{
    // The bounds written as the framework writes them.
    return fw::CellRangePrompt(fw::FormatDouble(least), fw::FormatDouble(most), names.Of(col, row));
}

// With keepNegatives, a number below 0 in a later row is sorted among the given points, and so
// ahead of them, rather than set aside with the rows that hold none.
void LeavePointTable(CSpread_7065& sheet, double notGivenAbove, bool keepNegatives)
{
    // The given points by their first column, then the rows typed that
    // hold none (they stay in sight until the table is filled again), then
    // the blank rows. Each row keeps what it holds; the keys go with theirs.
    fw::Grid& g = sheet.Grid();
    std::vector<std::pair<double, int>> given;
    std::vector<int> others, blanks;
    for (int r = 1; r <= kTablePoints; ++r) {
        double x = 0.0;
        if (CellIsBlank(sheet, 1, r) && CellIsBlank(sheet, 2, r)) blanks.push_back(r);
        else if (!CellIsBlank(sheet, 1, r) && ReadPointCell(sheet, 1, r, x) &&
                 (IsGivenRow(r, x, notGivenAbove) || (keepNegatives && x < 0.0)))
            given.emplace_back(x, r);
        else
            others.push_back(r);
    }
    std::stable_sort(given.begin(), given.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Lists, for each new row from the top, the row it comes from. With first cells 300, blank,
    // 100, "abc", 200 and the second row blank throughout, it is 3, 5, 1, 4, 2.
    std::vector<int> from;
    for (const auto& point : given) from.push_back(point.second);
    from.insert(from.end(), others.begin(), others.end());
    from.insert(from.end(), blanks.begin(), blanks.end());
    g.ReorderRows(1, 1, 2, kTablePoints, from);
}

LeftOutRow FirstLeftOutRow(CSpread_7065& sheet, double notGivenAbove)
{
    for (int r = 1; r <= kTablePoints; ++r) {
        double x = 0.0;
        // A blank or unreadable cell is not reported as left out; other checks deal with those.
        if (CellIsBlank(sheet, 1, r) || !ReadPointCell(sheet, 1, r, x)) continue;
        // A 0 in row 3 gives row 3 with `above` false; a number over the limit gives its row with
        // `above` true, which lets the caller choose the wording.
        if (!IsGivenRow(r, x, notGivenAbove)) return {r, x > notGivenAbove};
    }
    return {};
}

void ReadPointTableAsLeft(CSpread_7065& sheet, double first[5], double second[5], double notGivenAbove,
                          bool keepNegatives)
{
    // The blanking and sorting below happen in this copy, so the user can go on typing in rows
    // that have not moved.
    fw::Grid copy = sheet.Grid();
    CSpread_7065 left(copy);
    // A row half typed is no point yet (OK refuses it): not one at 0, nor
    // one taking the value of the point before it.
    for (int r = 1; r <= kTablePoints; ++r)
        if (CellIsBlank(left, 1, r) != CellIsBlank(left, 2, r)) BlankPointRow(left, r);
    LeavePointTable(left, notGivenAbove, keepNegatives);
    ReadPointTable(left, first, second);
}

void SortPointTableWhenLeft(CSpread_7065& sheet, double notGivenAbove, std::function<void()> then, bool keepNegatives)
{
    // The handler keeps a reference to `sheet`, which must live as long as the grid can call it.
    // The rows are sorted before `then` runs, so the callback sees the new order.
    sheet.Grid().SetLeaveHandler([&sheet, notGivenAbove, then = std::move(then), keepNegatives] {
        LeavePointTable(sheet, notGivenAbove, keepNegatives);
        if (then) then();
    });
}

PointOrder OrderPoints(double first[5], double second[5], double notGivenAbove)
{
    PointOrder order;
    std::vector<int> given, notGiven;
    for (int k = 0; k < kTablePoints; ++k) (IsGivenRow(k + 1, first[k], notGivenAbove) ? given : notGiven).push_back(k);
    // Sorts indexes, not numbers, so each second number can follow its first and `order.from` can
    // tell where each point came from.
    std::stable_sort(given.begin(), given.end(), [first](int a, int b) { return first[a] < first[b]; });
    given.insert(given.end(), notGiven.begin(), notGiven.end());
    // Collected apart, since writing straight into the arrays would overwrite points still to be
    // moved. First numbers 300, 100, 200000, 200, 0 become 100, 200, 300, 200000, 0, with `from`
    // 1, 3, 0, 2, 4.
    double f[5], v[5];
    for (int k = 0; k < kTablePoints; ++k) {
        order.from[k] = given[static_cast<std::size_t>(k)];
        order.moved = order.moved || order.from[k] != k;
        f[k] = first[order.from[k]];
        v[k] = second[order.from[k]];
    }
    std::copy_n(f, kTablePoints, first);
    std::copy_n(v, kTablePoints, second);
    return order;
}

void RemovePoint(double first[5], double second[5], int point)
{
    // Points count from 1, and the first one cannot be removed; such a call changes nothing.
    if (point < 2 || point > kTablePoints) return;
    for (int i = point - 1; i < kTablePoints - 1; ++i) {
        first[i] = first[i + 1];
        second[i] = second[i + 1];
    }
    // Marking the first number is enough to make the last row vacant; its second number stays
    // behind unused.
    first[kTablePoints - 1] = kPointNotGiven;
}

// Takes all five values as they stand, with no regard to which points are given: 5, 8, 6, 9, 7
// becomes 5, 8, 8, 9, 9.
void MakeNonDecreasing(double values[5], bool asShown)
{
    double highest = values[0];
    for (int k = 1; k < kTablePoints; ++k) {
        if (FallsBelow(values[k], highest, asShown)) values[k] = highest;
        highest = std::max(highest, values[k]);
    }
}

// The text and number to go with the refusal come from the grid `before` when there is one; a null
// pointer means valueBefore is used, written to two decimals.
void RefuseRaisedCell(CSpread_7065& sheet, int row, const fw::Grid* before, double valueBefore)
{
    if (before)
        sheet.Grid().RefuseAsTyped(2, row, before->CellText(2, row), before->CellNumber(2, row));
    else
        sheet.Grid().RefuseAsTyped(2, row, fw::Format("%.2f", valueBefore), valueBefore);
}

// Returns an opened number unchanged if the shown one still stands for it, so converting units
// back and forth does not alter it. All five are tried because sorting may have moved the point to
// another row. A number that matches none is divided by `factor`, which must not be 0.
double StoredPointValue(double shown, double factor, const double opened[5])
{
    for (int k = 0; k < kTablePoints; ++k)
        if (fw::StoredValue(shown, factor, opened[k]) == opened[k]) return opened[k];
    return shown / factor;
}

double TestTableValueAt(const double sigma[5], const double ratio[5], double s)
{
    return engine::TestCurveAt(sigma, ratio, s, engine::kConnectionPointNotGivenAbove);
}

} // namespace connection

namespace connection {
bool ReadCell(CSpread_7065& sheet, int col, int row, double& value) { return ReadPointCell(sheet, col, row, value); }

bool CellIsBlank(CSpread_7065& sheet, int col, int row)
{
    return fw::ReadTypedCell(sheet.Grid(), col, row).blank;
}

std::vector<fw::FieldCheck> UnreadCellChecks(CSpread_7065& sheet, int control, const PointCellNames& names)
{
    std::vector<fw::FieldCheck> checks;
    for (int r = 1; r <= kTablePoints; ++r)
        for (int col = 1; col <= 2; ++col) {
            double v = 0.0;
            // The cells are tested while the list is built, and a readable one adds no check, so
            // the list has to be built again after the cells change.
            if (ReadPointCell(sheet, col, r, v)) continue;
            const UnreadCell cell{r, col};
            checks.push_back(CellCheck(control, col, r,
                                       fw::Teller([](const std::string& words) {
                                           fw::AfxMessageBox(words, fw::MB_OK | fw::MB_ICONEXCLAMATION);
                                       },
                                                  UnreadCellText(cell, names)),
                                       true));
        }
    return checks;
}

std::vector<fw::FieldCheck> HalfPointChecks(CSpread_7065& sheet, int control, double notGivenAbove,
                                            const PointCellNames& names, bool noteless)
{
    std::vector<fw::FieldCheck> checks;
    const auto refuse = [&](int col, int row, std::string text) {
        checks.push_back(CellCheck(control, col, row, fw::TellText(std::move(text)), false));
    };
    const fw::Grid& g = sheet.Grid();
    // Tests the rows as they are now. A value beside a blank first cell asks for the first number,
    // and a given point without a value asks for the value. With `noteless`, a number that makes
    // no point is refused too if a value stands beside it, the words depending on whether it is
    // above the limit or too low.
    for (int r = 1; r <= kTablePoints; ++r) {
        const TypedCell first = ReadTypedCell(g, 1, r), value = ReadTypedCell(g, 2, r);
        if (first.blank && !value.blank) {
            refuse(1, r, UnreadCellText({r, 1}, names));
        } else if (first.number && IsGivenRow(r, first.value, notGivenAbove)) {
            if (value.blank) refuse(2, r, UnreadCellText({r, 2}, names));
        } else if (noteless && first.number && !value.blank) {
            if (first.value > notGivenAbove)
                refuse(1, r, fw::Format("Enter a number not above %s for %s.", fw::FormatDouble(notGivenAbove).c_str(),
                                        names.Of(1, r).c_str()));
            else
                refuse(1, r, "Enter a number above 0 for " + names.Of(1, r) + ".");
        }
    }
    return checks;
}

bool PointTableIsBlank(CSpread_7065& sheet)
{
    for (int r = 1; r <= kTablePoints; ++r)
        for (int col = 1; col <= 2; ++col)
            if (!CellIsBlank(sheet, col, r)) return false;
    return true;
}
} // namespace connection
