#pragma once
// The five-point test tables of the connection and product dialogs: two
// grid columns (a confining stress, a normal load or a block weight, and
// the value measured there) over five rows, one row per test point.
//
// - A point not given carries the marker 10000001 in its first column; a
//   table shows it as an empty row. Each table has its own bound above
//   which a first-column value counts as not given (the bounds below, or
//   the engine's kConnectionPointNotGivenAbove for the confining stresses).
// - Reading back: a cell the user has not typed into reads the value it
//   was filled with (not its two decimals); a blank cell reads 0; in rows 2 to 5 a first column of
//   0.00001 or less becomes the marker. A cell holding text that is no
//   number is reported by its row; its dialog's list refuses it as the
//   cell is left and at OK (UnreadCellChecks), the text kept to mend.
// - The grid sorts its rows by the first column as the user leaves it,
//   never while he is in it (LeavePointTable): a row typed that reads as
//   no point (a first column of 0 or less in rows 2 to 5, or above the
//   bound) goes after the points, still showing what was typed, and blank
//   rows go last; the keys go with the row they are on.
// - A point not given that the table is filled with shows as an empty row.
// - The points a table keeps are its given points in ascending order of
//   the first column, the points not given after them (OrderPoints); the
//   readers of a stored curve take its given points in that order too
//   (engine::TestPointsOf), whatever order a file holds them in.

#include "engine/ConnectionTestPoints2020.h"
#include "connection/CellChecks.h"
#include "engine/TestPoints.h"
#include "framework/gfx/Geometry.h"
#include "framework/ui/Dialog.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CSpread_7065;

namespace connection {

inline constexpr int kTablePoints = 5;
// The first column of a point not given, in display units.
inline constexpr double kPointNotGiven = 10000001.0;
// A first column read back at or below this (a blank cell) in rows 2 to 5
// is a point not given.
inline constexpr double kBlankFirstColumnAtMost = engine::kBlankTestPointAtMost;
// Bounds above which a first column counts as not given, by table:
// the product point tables (stresses of a product record),
inline constexpr double kProductPointNotGivenAbove = 478000.0;
// the normal loads of the 2017-2020 connection data (kN/m or lb/ft),
inline constexpr double kNormalLoadNotGivenAbove = engine::kNormalLoadNotGivenAbove;
// the block weights of the NCMA test tables (kN/m or lb/ft).
inline constexpr double kBlockWeightNotGivenAbove = 145940.0;

// The look of one table: header texts, units and row colours.
struct PointTableLook {
    std::string firstHeader;  // "Confining Stress, Sigma", "Weight of Blocks"
    std::string secondHeader; // "CRu", "Tc-ult (#1)"
    std::string firstUnit;    // "[kPa]"
    std::string secondUnit;   // empty: the second header runs down to the unit row
    fw::Color oddBack = fw::kWhite;
    fw::Color evenBack = fw::kWhite;
    double firstWidth = 10.0; // characters
    double secondWidth = 7.0;
};

// Five header rows, the merged header cells, widths, row colours; five rows.
void SetUpPointTable(CSpread_7065& sheet, const PointTableLook& look);
// Replaces the text of a header cell of the second row (column 1 or 2).
void SetPointHeader(CSpread_7065& sheet, int col, std::string_view text);
// Makes the five rows editable or read-only.
void LockPointRows(CSpread_7065& sheet, bool readOnly);

// Whether row `row` (1 to 5) holds a given point with this first column:
// a number not above `notGivenAbove`, and in rows 2 to 5 not blank.
inline bool IsGivenRow(int row, double first, double notGivenAbove);

// Writes the five rows ("%.2f", centred); rows that hold no given point
// (IsGivenRow) are left empty.
void FillPointTable(CSpread_7065& sheet, const double first[5], const double second[5], double notGivenAbove);
// Empties both cells of one row (1 to 5).
void BlankPointRow(CSpread_7065& sheet, int row);

// The first cell (row 1 to 5, column 1 or 2) holding text that is no number.
struct UnreadCell {
    int row = 0;
    int col = 0;
    explicit operator bool() const { return row != 0; }
};
// Reads the five rows back (see above). A cell that is no number reads 0.
UnreadCell ReadPointTable(CSpread_7065& sheet, double first[5], double second[5]);

// What a table's messages call its cells: its first column ("Sigma", "the
// weight"), its second ("CRcr", "Tultconn") and, where the dialog shows two
// tables whose first columns bear one name, the table ("CRcr"), which a
// cell of the first column is then named by.
struct PointCellNames {
    std::string first, second, table;
    // "Sigma in row #2 of the CRcr table", "CRcr in row #2".
    std::string Of(int col, int row) const;
};
// "Enter a number for <cell>." for the cell.
std::string UnreadCellText(const UnreadCell& cell, const PointCellNames& names);
// The framework's range prompt for the cell: "Enter a number between 0
// and 1 for CRcr in row #2."
std::string CellRangeText(double least, double most, const PointCellNames& names, int col, int row);

// The first row whose second column falls (0: none) and the value it is
// taken as.
struct RaisedRow {
    int row = 0;
    double value = 0.0;
    explicit operator bool() const { return row != 0; }
};
// In the given rows of the table (their first column a number not above
// `notGivenAbove`, and in rows 2 to 5 above 0.00001), taken in order of
// the first column: the first row whose second column falls below that of
// a row before it, with the value it is taken as. A row whose second cell
// is blank (a point being typed) or holds no number is passed over.
// Nothing is written: leaving a cell changes no other row. `asShown`: the
// values are compared as the cells show them (two decimals), so 55.00
// after 55.004 does not fall.
RaisedRow FallingRow(CSpread_7065& sheet, double notGivenAbove, bool asShown = false);
// The same rule over a table's arrays (display units): the second value of
// every given point (IsGivenRow) that falls below a given point before it
// takes the highest value before it.
RaisedRow RaiseFallingPoints(const double first[5], double second[5], double notGivenAbove, bool asShown = false);
// Whether `value` falls below `highest`: as the cells show them when
// `asShown` (two decimals), else by any amount.
bool FallsBelow(double value, double highest, bool asShown);

// The table as the user leaves it: the rows that hold a given point
// sorted by the first column (`keepNegatives`: a negative first column
// counts as one, for OK to refuse), then the rows typed that hold no
// point, as they stand, then the blank rows. No row is emptied: a point
// not given stays in sight until the table is filled again. The cell the
// keys are on moves with its row.
void LeavePointTable(CSpread_7065& sheet, double notGivenAbove, bool keepNegatives = false);
// The first row typed whose first column makes no point (0.00001 or less
// in rows 2 to 5, or above the bound: `above`); row 0: none.
struct LeftOutRow {
    int row = 0;
    bool above = false;
    explicit operator bool() const { return row != 0; }
};
LeftOutRow FirstLeftOutRow(CSpread_7065& sheet, double notGivenAbove);
// The five rows read back (ReadPointTable) as the table will hold them
// once the user leaves it: what the curve is while he is still typing, a
// row that holds half a point (HalfPointChecks) left out.
void ReadPointTableAsLeft(CSpread_7065& sheet, double first[5], double second[5], double notGivenAbove,
                          bool keepNegatives = false);
// Has the table do so each time the user leaves it after a change, then
// run `then` (the dialog's redraw).
void SortPointTableWhenLeft(CSpread_7065& sheet, double notGivenAbove, std::function<void()> then,
                            bool keepNegatives = false);

// Puts five points (display units) in the order a table keeps: the given
// points (IsGivenRow by the place each held) by ascending first column,
// ties in their order, then the points not given in theirs. `from[k]`
// tells which point went to place k; `moved` whether any did.
struct PointOrder {
    int from[5] = {0, 1, 2, 3, 4};
    bool moved = false;
};
PointOrder OrderPoints(double first[5], double second[5], double notGivenAbove);

// OK raised the value of row `row` (1 to 5) of a table it has filled again
// since: the keys go to that cell, which holds the raised value as if the
// user had typed it there, so that Escape gives back what the cell held
// before OK: as `before` (a copy of the table then) shows it, or, for a
// table not shown then, `valueBefore` as the table is filled with it.
void RefuseRaisedCell(CSpread_7065& sheet, int row, const fw::Grid* before, double valueBefore);

// Removes point `point` (2 to 5): the points below move up by one, the last
// point gets the marker and keeps its value.
void RemovePoint(double first[5], double second[5], int point);
// Raises every value below the one before it (points 2 to 5 in order);
// `asShown`: only one that falls as the cells show them (FallsBelow).
void MakeNonDecreasing(double values[5], bool asShown = false);

// The number to store for a table value shown as `shown` (display units)
// in a table opened with `opened` (stored units) x `factor`: the opened
// value itself, to the last bit, while one of them is shown as it was (the
// rows may have moved since), since x * f / f may differ from x in its last
// bit; else shown / factor.
double StoredPointValue(double shown, double factor, const double opened[5]);
// Whether a first column counts as a point not given under a bound.
inline bool IsNotGiven(double first, double notGivenAbove) { return first > notGivenAbove; }
inline bool IsGivenRow(int row, double first, double notGivenAbove)
{
    return engine::IsTestPointGiven(row - 1, first, notGivenAbove);
}

// The value of a stored test curve at stress s (kPa): the value of point 1
// below it, linear between given points, the last given value beyond.
double TestTableValueAt(const double sigma[5], const double ratio[5], double s);

} // namespace connection

namespace connection {
// --- the refusals of a point table, as checks of its dialog's list ---
// One cell (row 1 to 5, column 1 or 2) read as ReadPointTable reads it:
// false when it holds text that is no number (value 0); blank reads 0.
bool ReadCell(CSpread_7065& sheet, int col, int row, double& value);
// Whether the cell holds nothing but blanks.
bool CellIsBlank(CSpread_7065& sheet, int col, int row);
// A check for each cell of the table that holds text that is no number,
// in the order ReadPointTable names the first: "Enter a number for <name>
// in row #<row>.", asked as the cell is left and at OK; the cell keeps
// what was typed, for the user to mend.
std::vector<fw::FieldCheck> UnreadCellChecks(CSpread_7065& sheet, int control, const PointCellNames& names);
// A check for each row that holds half a point, as the table stands: a
// value beside a blank first cell (a blank reads 0, a point at 0 nobody
// typed, or no point at all, the value dropped), and a blank value beside
// a first column that makes a point (read as 0, or raised to the point
// before it): "Enter a number for <the blank cell>.", the keys in it.
// Asked at OK and wherever the dialog reads the table (a type switch, a
// deletion), not as a cell is left: the user may be typing the row.
// `noteless`: a table with no line to say that a row is left out also
// refuses a row typed whose first column makes no point beside a value
// ("Enter a number above 0 ..." after row 1, "... not above <bound> ...").
std::vector<fw::FieldCheck> HalfPointChecks(CSpread_7065& sheet, int control, double notGivenAbove,
                                            const PointCellNames& names, bool noteless = false);

// Whether every cell of the five rows is blank.
bool PointTableIsBlank(CSpread_7065& sheet);
// Writes one cell, centred, as the connection dialogs' tables show theirs.
void WriteCell(CSpread_7065& sheet, int col, int row, std::string_view text);
} // namespace connection
