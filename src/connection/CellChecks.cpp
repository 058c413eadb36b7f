/*
 * Helpers that choose which field checks of a dialog to run, and in what order; the dialog itself
 * runs them and gives the messages. In TypedChecks the check and its type share one index.
 */
#include "connection/CellChecks.h"

#include "framework/grid/Grid.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"

#include <vector>

namespace connection {

// The condition is always true, so this check fails whenever it is run. It suits a fault the
// caller has already found.
fw::FieldCheck CellCheck(int control, int col, int row, fw::Teller tell, bool onLeaving)
{
    fw::FieldCheck check{control, [] { return true; }, std::move(tell)};
    check.col = col;
    check.row = row;
    check.onLeaving = onLeaving;
    return check;
}

bool PassesCellChecks(fw::Dialog& dialog, const std::vector<fw::FieldCheck>& checks, int control, int col, int row)
{
    return dialog.PassesChecksOfCell(checks, control, col, row);
}

bool PassesCellChecks(fw::Dialog& dlg, int control, int col, int row)
{
    return PassesCellChecks(dlg, dlg.Checks(), control, col, row);
}

int FirstFailing(const std::vector<fw::FieldCheck>& checks, std::size_t from)
{
    // An empty condition counts as passed; calling it would throw. The result is an index into the
    // whole list, not counted from the start position.
    for (std::size_t k = from; k < checks.size(); ++k)
        if (checks[k].fails && checks[k].fails()) return static_cast<int>(k);
    return -1;
}

bool PassesTypedChecks(fw::Dialog& dlg, const TypedChecks& list, const std::function<void(int type)>& show)
{
    // The type at fault is shown first, so the message appears over its cells. Conditions run
    // again in PassesChecks and must not change anything.
    if (const int first = FirstFailing(list.checks); first >= 0) show(list.types[static_cast<std::size_t>(first)]);
    return dlg.PassesChecks(list.checks, 0, list.checks.size());
}

bool PassesChecksOfType(fw::Dialog& dlg, const TypedChecks& list, int type, int skipControl, int skipRow)
{
    std::vector<fw::FieldCheck> checks;
    for (std::size_t k = 0; k < list.checks.size() && k < list.types.size(); ++k) {
        const fw::FieldCheck& check = list.checks[k];
        // The skip covers the whole row in every column; skipControl 0 skips nothing.
        if (list.types[k] != type || (skipControl != 0 && check.control == skipControl && check.row == skipRow)) continue;
        checks.push_back(check);
    }
    return dlg.PassesChecks(checks, 0, checks.size());
}

} // namespace connection
