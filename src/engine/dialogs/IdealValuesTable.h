#pragma once
// What the two ideal-value dialogs (geosynthetic and metal reinforcement)
// share: the layout of their result table in the grid, the formatting of
// its cells, and its Excel export and printing.

#include <span>
#include <string>
#include <string_view>

class CSpread_7065;

namespace ideal {

// A calculated Fs or CDR below this is shown and used as this value, so
// that the ideal values stay finite.
inline constexpr double kMinRatio = 0.0001;
inline double AtLeastMinRatio(double v) { return v < kMinRatio ? kMinRatio : v; }

// A value in the given printf format; "N/A" where it has no meaning
// (a division by a zero coverage ratio or target).
std::string Number(const char* format, double value);

// Headings of the table: groups over header rows 1-2, then one heading per
// data column from row 3 on, with its unit in the last header row (or
// spanning down to it when it has no unit).
struct Group {
    int firstCol;
    int cols;
    std::string text;
};
struct Column {
    std::string heading;
    std::string unit;   // "" when the column has no unit
    double width;       // characters
    int decimals;
};
void BuildTable(CSpread_7065& sheet, int headerRows, std::span<const Group> groups, std::span<const Column> columns);
// The rows 1..n of the table read-only, and the rows below it removed.
void FinishTable(CSpread_7065& sheet, int cols, int layers);
void SetCell(CSpread_7065& sheet, int col, int row, const std::string& text);

// Asks for the workbook's name, writes it and opens it with the desktop's
// program for it. A workbook that cannot be written is reported with the
// reason. False when nothing was written (cancelled or failed).
bool ExportTable(CSpread_7065& sheet);

// Prints the table under the header "<title>  on  <date>  at  <time>" and
// the project path as footer; a failed printout is reported.
bool PrintTable(CSpread_7065& sheet, std::string_view title);

// The message of a workbook that could not be written.
std::string ExportFailureMessage(const std::string& path, const std::string& reason);

} // namespace ideal
