#pragma once
// The EXCEL and PRINT_TABLE pair of every screen that shows a result table
// in a spreadsheet grid: the two handlers are the same everywhere except
// for the table's print title, so every screen calls these two.

#include <string>
#include <string_view>

class CSpread_7065;

namespace fw {

// The name of the grid's scratch copy in the data folder; every export
// overwrites the one before.
inline constexpr std::string_view kGridScratchFile = "temp_A.ss7";

// EXCEL: asks for the workbook's name (a save dialog that proposes the
// name `title` gives and asks before replacing a file), saves the grid's scratch copy in `dataFolder`, writes
// the workbook and opens it with the desktop's program for it. A workbook
// that cannot be written is reported with the reason, and so is a workbook
// that cannot be opened. The scratch copy is not needed to make the
// workbook, so failing to save it (an unusable data folder, already told at
// start-up) does not stop the export. False when no workbook was written
// (cancelled or failed).
bool ExportGridTable(CSpread_7065& sheet, const std::string& dataFolder, std::string_view title);

// PRINT_TABLE: prints the grid under the bold header
// "<title>  on  <date>  at  <time>" (centred), with `note` on a line of its
// own below it when there is one, and above the centred
// footer `documentPath` (the project's path, "Not saved, yet" before its
// first save). A print that printed nothing is told to the user by the
// print service's reporter, with the reason. False when nothing printed.
bool PrintGridTable(CSpread_7065& sheet, std::string_view title, const std::string& documentPath,
                    std::string_view note = {});

// The header and footer texts with the grid's print codes.
std::string GridTablePrintHeader(std::string_view title, std::string_view note = {});
std::string GridTablePrintFooter(const std::string& documentPath);

// The message of a workbook that could not be written.
std::string GridExportFailureMessage(const std::string& path, const std::string& reason);

} // namespace fw
