#pragma once
// What the result tables share: the colour rules of their values, the
// writing of one centred cell, the header cells and spans, the closing
// blocks of a fill, the grey look of the screens and the kind headings.

#include "results/ResultRules.h"

#include <string>

class CSpread_7065;
class CQzApp;

namespace fw {
class Dialog;
}

namespace results::tables {

inline constexpr fw::Color kRed = results::kFailsColor;
inline constexpr fw::Color kPurple = results::kBelowOneColor;
inline constexpr fw::Color kDarkGreen = results::kMeetsColor;
inline constexpr fw::Color kOddRow = fw::RGB(206, 255, 255);
inline constexpr fw::Color kEvenRow = fw::RGB(255, 255, 185);
inline constexpr fw::Color kDialogGrey = fw::RGB(192, 192, 192);

// Header row k of the grid, from 0 (the top one, -1000).
inline constexpr int HeaderRow(int k) { return -1000 + k; }

// Colour rules of a value v against its required value r (the rules of
// results::ColourRule; None: no colour).
enum class Rule { None, A, B, C, D, Strain };

// One value of a table: its text and, where it has a rule, its colour.
// Text and colour follow results::Judge: a ratio that stands for
// "unbounded" or "does not apply" shows "N/A" in black; a requirement or
// limit without meaning counts as not met.
struct CellValue {
    std::string text;
    bool coloured = false;
    fw::Color color = fw::kBlack;
};
CellValue RatioCell(double v, const char* format, Rule rule, double r);
// "N/A" in black: the criterion does not apply.
CellValue NotApplicableCell();
// "N/A" in red: the value has no meaning, which counts as not met.
CellValue NotMetCell();

// Writes a data cell as the tables do: the cell current as a one-cell
// block, centred, its colour (black where it has none), its value.
void PutCell(CSpread_7065& sheet, int col, int row, const CellValue& value);
// A header text into a cell.
void PutHeader(CSpread_7065& sheet, int col, int row, const std::string& text);

// Rows 1..n and n+1..100 over columns 1..cols read-only, block mode off,
// and n data rows.
void FinishRows(CSpread_7065& sheet, int cols, int n);
// The odd/even row colours of every table (black text on both).
void SetRowColors(CSpread_7065& sheet);

// "G e o g r i d", "G e o t e x t i l e", "M e t a l   M a t s",
// "M e t a l   S t r i p"; "" for another kind.
std::string SpacedKindName(int reinforcementKind);
// "Geogrid", "Geotextile", "Metal Mats", "Metal Strip"; "" for another kind.
std::string KindName(int reinforcementKind);
// "[m]" or "[ft]".
std::string LengthUnit(int unitSystem);

// Black text on grey for the dialog and its static texts.
void SetGreyLook(fw::Dialog& dialog);
// Hides the resource-name text 2346 when the user asked for that.
void HideDialogIdIfAsked(fw::Dialog& dialog, const CQzApp& app, int id = 2346);
// CALCULATOR: starts the desktop calculator; a failure is told.
void StartCalculator();

} // namespace results::tables
