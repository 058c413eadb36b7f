#include "connection/CellChecks.h"

#include "framework/grid/Grid.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"

#include <vector>

namespace connection {

TypedCell ReadTypedCell(const fw::Grid& g, int col, int row)
{
    TypedCell cell;
    if (const std::optional<double> shown = g.CellNumber(col, row)) {
        cell.blank = false;
        cell.number = true;
        cell.value = *shown;
        return cell;
    }
    const std::string text = g.CellText(col, row);
    cell.blank = text.find_first_not_of(" \t") == std::string::npos;
    cell.number = !cell.blank && fw::ParseDouble(text, cell.value);
    if (!cell.number) cell.value = 0.0;
    return cell;
}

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
    std::vector<fw::FieldCheck> here;
    for (const fw::FieldCheck& check : checks)
        if (check.onLeaving && check.control == control && check.col == col && check.row == row) here.push_back(check);
    return dialog.PassesChecks(here, 0, here.size());
}

bool PassesCellChecks(fw::Dialog& dlg, int control, int col, int row)
{
    return PassesCellChecks(dlg, dlg.Checks(), control, col, row);
}

int FirstFailing(const std::vector<fw::FieldCheck>& checks, std::size_t from)
{
    for (std::size_t k = from; k < checks.size(); ++k)
        if (checks[k].fails && checks[k].fails()) return static_cast<int>(k);
    return -1;
}

bool PassesTypedChecks(fw::Dialog& dlg, const TypedChecks& list, const std::function<void(int type)>& show)
{
    if (const int first = FirstFailing(list.checks); first >= 0) show(list.types[static_cast<std::size_t>(first)]);
    return dlg.PassesChecks(list.checks, 0, list.checks.size());
}

bool PassesChecksOfType(fw::Dialog& dlg, const TypedChecks& list, int type, int skipControl, int skipRow)
{
    std::vector<fw::FieldCheck> checks;
    for (std::size_t k = 0; k < list.checks.size() && k < list.types.size(); ++k) {
        const fw::FieldCheck& check = list.checks[k];
        if (list.types[k] != type || (skipControl != 0 && check.control == skipControl && check.row == skipRow)) continue;
        checks.push_back(check);
    }
    return dlg.PassesChecks(checks, 0, checks.size());
}

} // namespace connection
