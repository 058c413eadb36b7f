#pragma once
// The cells of the layout screens' tables: heads over four header rows,
// value cells coloured against their requirement, "N/A" marks and the
// closing block settings.

#include "framework/grid/CSpread_7065.h"
#include "framework/gfx/Geometry.h"
#include "results/ResultRules.h"

#include <string>
#include <vector>

namespace layouts::grid {

inline constexpr fw::Color kFail = results::kFailsColor;
inline constexpr fw::Color kPurple = results::kBelowOneColor;
inline constexpr fw::Color kMeets = results::kMeetsColor;
inline constexpr fw::Color kOddRow = fw::RGB(206, 255, 255);
inline constexpr fw::Color kEvenRow = fw::RGB(255, 255, 185);

// Header row k (1 to 4) of the grid.
int HeaderRow(int k);
// The spaced reinforcement-kind title over columns 1-3 ("G e o g r i d").
const char* KindTitle(int reinforcementKind);

enum class Rule {
    Three,        // v < r red; else v < 1 purple; else green
    Two,          // v < r red; else green
    Eccentricity, // |v| < limit green; else red
    Strain,       // v < maximum green; else red
};
// The text and colour of a value under a rule, as every result table
// judges it (results::Judge).
results::JudgedValue JudgeValue(Rule rule, double value, double requirement, const char* format);

struct TableHead {
    int lastCol = 10;
    std::string kindTitle; // over columns 1-3
    std::string unit;      // "[m]" or "[ft]" in header row 4 of columns 1 and 2
    std::vector<std::string> heads; // header row 2, index = column
    std::vector<double> widths;     // columns 1..lastCol
};
// The ANALYSIS table's head: "LAYER #", kind title, "Connection Strength"
// over 4-6, "Results of Analysis" over 7-L, the column heads and widths.
void BuildAnalysisHead(CSpread_7065& sheet, const TableHead& head);

void SetRowColours(CSpread_7065& sheet);
// A one-cell block, centred, in black.
void PlainCell(CSpread_7065& sheet, int col, int row, const std::string& text);
// A value in its format and colour (JudgeValue).
void ValueCell(CSpread_7065& sheet, int col, int row, double value, double requirement, Rule rule, const char* format);
// "N/A" in black: the criterion does not apply.
void NotApplicableCell(CSpread_7065& sheet, int col, int row);
// "N/A" in red: the value has no meaning, which counts as not met.
void NotMetCell(CSpread_7065& sheet, int col, int row);
// Rows 1..layers and layers+1..100 read-only, block mode off, row count.
void CloseBlocks(CSpread_7065& sheet, int lastCol, int layers);

} // namespace layouts::grid
