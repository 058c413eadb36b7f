#pragma once
// A result table as the screens build it through the wrapper: three header
// rows with spans, a text column, a number column with two decimals and a
// check-box column, alternating row colours, read-only rows.

#include "framework/grid/CSpread_7065.h"

#include <string>

namespace kolv::test {

inline void FillResultTable(CSpread_7065& s, int layers)
{
    s.SetColHeaderRows(3);
    s.AddCellSpan(0, -1000, 1, 3);
    s.AddCellSpan(1, -1000, 2, 1);
    s.SetCellType(1);
    s.SetTypeHAlign(2);
    s.SetCol(0);
    s.SetRow(-1000);
    s.SetProp373(3);
    s.SetText("LAYER\n#");
    const char* heads[][4] = {{"", "Strength", "", "OK"}, {"", "Tmax", "Tal", ""}, {"", "[kN/m]", "[kN/m]", ""}};
    for (int h = 0; h < 3; ++h)
        for (int c = 1; c <= 3; ++c) {
            s.SetCol(c);
            s.SetRow(-1000 + h);
            s.SetText(heads[h][c]);
        }
    s.SetColWidth(1, 9);
    s.SetColWidth(2, 10);
    s.SetColWidth(3, 4);
    s.SetProp203(3);
    s.SetProp204(20);
    s.SetBlockMode(true);
    s.SetOddEvenRowColor(fw::RGB(206, 255, 255), fw::kBlack, fw::RGB(255, 255, 185), fw::kBlack);
    s.SetCol(2);
    s.SetCol2(2);
    s.SetRow(1);
    s.SetRow2(100);
    s.SetCellType(13);
    s.SetTypeNumberDecPlaces(2);
    s.SetCol(3);
    s.SetCol2(3);
    s.SetCellType(10);
    s.SetBlockMode(false);
    for (int r = 1; r <= layers; ++r) {
        s.SetRow(r);
        s.SetCol(1);
        s.SetText("Layer " + std::to_string(r));
        s.SetCol(2);
        s.SetValue(std::to_string(10 + r) + ".5");
        s.SetCol(3);
        s.SetText(r % 2 ? "1" : "0");
    }
    s.SetBlockMode(true);
    s.SetCol(1);
    s.SetCol2(3);
    s.SetRow(1);
    s.SetRow2(layers);
    s.SetProp12(true);
    s.SetProp64(true);
    s.SetProp97(true);
    s.SetRow(layers + 1);
    s.SetRow2(100);
    s.SetProp12(true);
    s.SetProp64(true);
    s.SetProp97(true);
    s.SetBlockMode(false);
    s.SetProp68(layers);
}

} // namespace kolv::test
