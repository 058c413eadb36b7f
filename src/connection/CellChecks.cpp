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

bool PassesCellChecks(fw::Dialog& dlg, int control, int col, int row)
{
    std::vector<fw::FieldCheck> checks;
    for (fw::FieldCheck& check : dlg.Checks())
        if (check.onLeaving && check.control == control && check.col == col && check.row == row)
            checks.push_back(std::move(check));
    return dlg.PassesChecks(checks, 0, checks.size());
}

} // namespace connection
