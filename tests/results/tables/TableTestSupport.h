#pragma once
// Reading a result table as the engineer sees it: the texts of a row, the
// colour of a cell, the spans of the header; and opening a screen through
// the scripted user.

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"

#include <functional>
#include <string>
#include <vector>

namespace tabletest {

using Row = std::vector<std::string>;

inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Texts of columns first..last of a row.
inline Row RowTexts(const fw::Grid& g, int row, int first, int last)
{
    Row r;
    for (int c = first; c <= last; ++c) r.push_back(g.CellText(c, row));
    return r;
}

inline bool HasSpan(const fw::Grid& g, int col, int row, int cols, int rows)
{
    for (const fw::CellSpan& s : g.Spans())
        if (s == fw::CellSpan{col, row, cols, rows}) return true;
    return false;
}

// Opens the dialog modally, runs `act` while it is shown and presses RETURN.
template <class Dlg>
void WithScreen(Dlg& dlg, const char* resourceName, const std::function<void(fw::headless::Driver&)>& act)
{
    S().OnDialog(resourceName, [&](fw::headless::Driver& d) {
        act(d);
        if (d.IsOpen()) d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

} // namespace tabletest
