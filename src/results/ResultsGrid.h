#pragma once
// Filling the result tables of the grid screens: header cells with their
// spans, and value cells written as one-cell blocks, centred, coloured
// before the value is set.

#include "framework/gfx/Geometry.h"

#include <string>

class CSpread_7065;

namespace results {

// Header row `headerRow` (1 = the first) of column `col`, spanning `cols`
// columns and `rows` header rows.
void SetHeaderCell(CSpread_7065& sheet, int col, int headerRow, const std::string& text, int cols = 1, int rows = 1);

// A data cell (row 1 = the first data row).
void SetValueCell(CSpread_7065& sheet, int col, int row, const std::string& text, fw::Color fore = fw::kBlack);

// The alternating data-row colours of every result table.
void SetResultRowColours(CSpread_7065& sheet);

} // namespace results
