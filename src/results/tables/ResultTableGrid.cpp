/*
 * Turns computed values into cell text and colour and writes them into the spreadsheet control.
 * RatioCell leaves the verdict on a ruled value to the shared Judge, and the resulting CellValue
 * then goes to PutCell. The cell writers work through the sheet's current row, column and block
 * corner, so the sheet still points at the last written cell when they return. FinishRows closes a
 * fill once the number of data rows is known.
 */
#include "results/tables/ResultTableGrid.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"

#include <cmath>

namespace results::tables {

namespace {
constexpr long kCentred = 2;
constexpr int kMaxRows = 100;
} // namespace

CellValue NotApplicableCell() { return {kNotApplicableText, false, fw::kBlack}; }

CellValue NotMetCell()
{
    const JudgedValue v = NotMetValue();
    return {v.text, true, v.color};
}

CellValue RatioCell(double v, const char* format, Rule rule, double r)
{
    // Without a rule r is ignored and the text stays black; an infinite or NaN value becomes "N/A"
    // instead of being formatted.
    if (rule == Rule::None) return {std::isfinite(v) ? fw::Format(format, v) : std::string(kNotApplicableText), false, fw::kBlack};
    const ColourRule shared = rule == Rule::A   ? ColourRule::A
                              : rule == Rule::B ? ColourRule::B
                              : rule == Rule::C ? ColourRule::C
                              : rule == Rule::D ? ColourRule::D
                                                : ColourRule::Strain;
    const JudgedValue j = Judge(v, format, shared, r);
    return {j.text, true, j.color};
}

void PutCell(CSpread_7065& sheet, int col, int row, const CellValue& value)
{
    sheet.SetRow(row);
    sheet.SetRow2(row);
    sheet.SetCol(col);
    sheet.SetCol2(col);
    sheet.SetTypeHAlign(kCentred);
    // The colour is set on every write, black included, so a refilled cell does not keep the red
    // of an earlier value.
    sheet.SetForeColor(value.coloured ? value.color : fw::kBlack);
    sheet.SetValue(value.text);
}

void PutHeader(CSpread_7065& sheet, int col, int row, const std::string& text)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetCol2(col);
    sheet.SetRow2(row);
    sheet.SetText(text);
}

void SetRowColors(CSpread_7065& sheet)
{
    sheet.SetOddEvenRowColor(kOddRow, fw::kBlack, kEvenRow, fw::kBlack);
}

void FinishRows(CSpread_7065& sheet, int cols, int n)
{
    auto lock = [&](int first, int last) {
        // Skips an empty range: n = 0 drops the first block and n = 100 the second, while n = 12
        // gives rows 1..12 and 13..100.
        if (first > last) return;
        sheet.SetBlockMode(true);
        sheet.SetCol(1);
        sheet.SetCol2(cols);
        sheet.SetRow(first);
        sheet.SetRow2(last);
        sheet.SetProp12(true);
        sheet.SetProp64(true);
        sheet.SetProp97(true);
    };
    lock(1, n);
    lock(n + 1, kMaxRows);
    // Must follow both blocks, because block mode would otherwise stay on for whatever the caller
    // sets next.
    sheet.SetBlockMode(false);
    sheet.SetProp68(n);
}

std::string SpacedKindName(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "G e o g r i d";
    case REINF_GEOTEXTILE: return "G e o t e x t i l e";
    case REINF_METAL_MAT: return "M e t a l   M a t s";
    case REINF_METAL_STRIP: return "M e t a l   S t r i p";
    default: return "";
    }
}

std::string KindName(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid";
    case REINF_GEOTEXTILE: return "Geotextile";
    case REINF_METAL_MAT: return "Metal Mats";
    case REINF_METAL_STRIP: return "Metal Strip";
    default: return "";
    }
}

std::string LengthUnit(int unitSystem) { return unitSystem == UNITS_IMPERIAL ? "[ft]" : "[m]"; }

void SetGreyLook(fw::Dialog& dialog)
{
    dialog.SetBackgroundColor(kDialogGrey);
    dialog.SetTextColor(fw::kBlack);
}

void HideDialogIdIfAsked(fw::Dialog& dialog, const CQzApp& app, int id)
{
    // Only the value 1 hides the text, and a dialog without that control is left as it is.
    if (app.m_hideDialogIds == 1)
        if (fw::Control* c = dialog.GetDlgItem(id)) c->ShowWindow(fw::SW_HIDE);
}

void StartCalculator()
{
    // The fw:: prefix is needed, since the bare name would find this function itself.
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

} // namespace results::tables
