/*
 * Writes header and value cells of the result tables through the sheet's current-cell and block
 * settings, which stay in force between calls.
 */
#include "results/ResultsGrid.h"

#include "framework/grid/CSpread_7065.h"

namespace results {

namespace {
constexpr long kCentred = 2;
}

void SetHeaderCell(CSpread_7065& sheet, int col, int headerRow, const std::string& text, int cols, int rows)
{
    // Header row 1 falls on kHeaderRowBase itself, hence the minus one.
    const int row = fw::Grid::kHeaderRowBase + headerRow - 1;
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetText(text);
    if (cols > 1 || rows > 1) sheet.AddCellSpan(col, row, cols, rows);
}

void SetValueCell(CSpread_7065& sheet, int col, int row, const std::string& text, fw::Color fore)
{
    sheet.SetBlockMode(true);
    sheet.SetCol(col);
    sheet.SetCol2(col);
    sheet.SetRow(row);
    sheet.SetRow2(row);
    sheet.SetTypeHAlign(kCentred);
    sheet.SetForeColor(fore);
    sheet.SetValue(text);
    // Block mode is switched off again so that later single-cell calls do not act on this block.
    sheet.SetBlockMode(false);
}

void SetResultRowColours(CSpread_7065& sheet)
{
    sheet.SetOddEvenRowColor(fw::RGB(206, 255, 255), fw::kBlack, fw::RGB(255, 255, 185), fw::kBlack);
}

} // namespace results
