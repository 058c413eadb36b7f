/*
 * Fills the spread sheet tables of the layout screens, from the merged header rows down to the
 * closing settings. The sheet is driven through a current cell or block held inside it: the
 * helpers first set block mode and position and then write, so the order of the setter calls
 * matters. BuildAnalysisHead writes the headings, the cell functions write one cell at a time, and
 * CloseBlocks ends with the settings that cover whole ranges of rows.
 */
#include "results/layouts/LayoutGrid.h"

#include "results/ResultRules.h"
#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "state/Codes.h"

#include <cmath>

namespace layouts::grid {

namespace {
constexpr long kCentred = 2;

void Block(CSpread_7065& sheet, int col, int row, int lastCol, int lastRow)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetCol2(lastCol);
    sheet.SetRow2(lastRow);
}

// Block mode is switched off first, because ColouredCell and NotApplicableCell leave it on and the
// text has to go to one cell. k counts from 1, as in HeaderRow.
void HeaderText(CSpread_7065& sheet, int col, int k, const std::string& text)
{
    sheet.SetBlockMode(false);
    sheet.SetCol(col);
    sheet.SetRow(HeaderRow(k));
    sheet.SetText(text);
}
} // namespace

int HeaderRow(int k) { return fw::Grid::kHeaderRowBase + k - 1; }

results::JudgedValue JudgeValue(Rule rule, double v, double r, const char* format)
{
    using results::ColourRule;
    switch (rule) {
    case Rule::Three: return results::Judge(v, format, ColourRule::A, r);
    case Rule::Two: return results::Judge(v, format, ColourRule::B, r);
    case Rule::Eccentricity: return results::Judge(v, format, ColourRule::C, r);
    // Strain shares the return after the switch, which also catches a value outside the
    // enumerators.
    case Rule::Strain: break;
    }
    return results::Judge(v, format, ColourRule::Strain, r);
}

void BuildAnalysisHead(CSpread_7065& sheet, const TableHead& head)
{
    const int L = head.lastCol;
    sheet.SetColHeaderRows(4);
    sheet.SetCellType(1);
    // Merged cells.
    sheet.AddCellSpan(1, HeaderRow(1), 3, 1);
    sheet.AddCellSpan(4, HeaderRow(1), 3, 1);
    // The last group takes the columns from 7 to L: with L = 10 the span is 10 - 6 = 4 columns, 7
    // to 10.
    sheet.AddCellSpan(7, HeaderRow(1), L - 6, 1);
    sheet.AddCellSpan(0, HeaderRow(1), 1, 4);
    sheet.AddCellSpan(1, HeaderRow(2), 1, 2);
    sheet.AddCellSpan(2, HeaderRow(2), 1, 2);
    for (int c = 3; c <= L; ++c) sheet.AddCellSpan(c, HeaderRow(2), 1, 3);

    HeaderText(sheet, 0, 1, "LAYER #");
    sheet.SetProp373(3);
    HeaderText(sheet, 1, 1, head.kindTitle);
    HeaderText(sheet, 4, 1, "Connection Strength");
    HeaderText(sheet, 7, 1, "Results of Analysis");
    // heads is indexed by the column itself, so its entry 0 is not written, while entry 0 of
    // widths belongs to column 1. Both loops also stop at the end of their vector, so a short one
    // leaves the remaining columns untouched.
    for (int c = 1; c <= L && c < static_cast<int>(head.heads.size()); ++c) HeaderText(sheet, c, 2, head.heads[c]);
    HeaderText(sheet, 1, 4, head.unit);
    HeaderText(sheet, 2, 4, head.unit);
    for (int c = 1; c <= L && c - 1 < static_cast<int>(head.widths.size()); ++c) sheet.SetColWidth(c, head.widths[c - 1]);
}

void SetRowColours(CSpread_7065& sheet) { sheet.SetOddEvenRowColor(kOddRow, fw::kBlack, kEvenRow, fw::kBlack); }

namespace {
void ColouredCell(CSpread_7065& sheet, int col, int row, const std::string& text, fw::Color colour)
{
    sheet.SetBlockMode(true);
    Block(sheet, col, row, col, row);
    sheet.SetTypeHAlign(kCentred);
    sheet.SetForeColor(colour);
    sheet.SetValue(text);
}
} // namespace

void PlainCell(CSpread_7065& sheet, int col, int row, const std::string& text) { ColouredCell(sheet, col, row, text, fw::kBlack); }

void ValueCell(CSpread_7065& sheet, int col, int row, double value, double requirement, Rule rule, const char* format)
{
    const results::JudgedValue j = JudgeValue(rule, value, requirement, format);
    ColouredCell(sheet, col, row, j.text, j.color);
}

void NotApplicableCell(CSpread_7065& sheet, int col, int row)
{
    sheet.SetBlockMode(true);
    Block(sheet, col, row, col, row);
    sheet.SetTypeHAlign(kCentred);
    sheet.SetForeColor(fw::kBlack);
    sheet.SetText(results::kNotApplicableText);
}

void NotMetCell(CSpread_7065& sheet, int col, int row)
{
    const results::JudgedValue j = results::NotMetValue();
    ColouredCell(sheet, col, row, j.text, j.color);
}

void CloseBlocks(CSpread_7065& sheet, int lastCol, int layers)
{
    sheet.SetBlockMode(true);
    if (layers >= 1) {
        Block(sheet, 1, 1, lastCol, layers);
        sheet.SetProp12(true);
        sheet.SetProp64(true);
        sheet.SetProp97(true);
    }
    // With 100 layers this block would start at row 101, so it is skipped; with 0 layers the block
    // above is skipped and this one covers rows 1 to 100.
    if (layers + 1 <= 100) {
        Block(sheet, 1, layers + 1, lastCol, 100);
        sheet.SetProp12(true);
        sheet.SetProp64(true);
        sheet.SetProp97(true);
    }
    sheet.SetBlockMode(false);
    sheet.SetProp68(layers);
}

const char* KindTitle(int reinforcementKind)
{
    switch (reinforcementKind) {
    case REINF_GEOGRID: return "G e o g r i d";
    case REINF_GEOTEXTILE: return "G e o t e x t i l e";
    case REINF_METAL_MAT: return "M e t a l   M a t s";
    default: return "M e t a l   S t r i p";
    }
}

} // namespace layouts::grid
