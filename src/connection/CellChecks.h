#pragma once
// The checks of a table's cells in a dialog's list (fw::FieldCheck with its
// cell): each is asked as its cell is left, for that cell alone, and at OK
// with the others, so that what a table refuses is the list's wherever it
// is refused.

#include "framework/grid/Grid.h"
#include "framework/ui/Dialog.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace connection {

using fw::ReadTypedCell;
using fw::TypedCell;

// A check of the list of the dialog whose table `control` is: refused at
// the cell (col, row), the keys going there; asked too as that cell is
// left when `onLeaving` (PassesCellChecks). Its `fails` holds nothing:
// the list is made as the table stands, each check one that fails.
fw::FieldCheck CellCheck(int control, int col, int row, fw::Teller tell, bool onLeaving);
// As leaving cell (col, row) of table `control` asks them: the checks of
// `checks` marked onLeaving at that cell, in order. True when none refused.
bool PassesCellChecks(fw::Dialog& dialog, const std::vector<fw::FieldCheck>& checks, int control, int col, int row);
// The same, for the checks of `dlg`'s own list as it stands.
bool PassesCellChecks(fw::Dialog& dlg, int control, int col, int row);
// The first of `checks`, from `from` on, that fails; -1: none.
int FirstFailing(const std::vector<fw::FieldCheck>& checks, std::size_t from = 0);

// The list of a dialog whose tables show one type at a time, each check
// with the type whose table it names.
struct TypedChecks {
    std::vector<fw::FieldCheck> checks;
    std::vector<int> types;
};
// As OK asks them: the type of the first that fails shown (`show`), so
// that the keys go to the cell its message names, then the list asked;
// false when one refused.
bool PassesTypedChecks(fw::Dialog& dlg, const TypedChecks& list, const std::function<void(int type)>& show);
// Those of type `type` alone, as OK asks them: what a type switch and a
// deletion ask of the type shown before they read its tables, a deletion
// passing over the row it deletes (row `skipRow` of table `skipControl`);
// false when one refused.
bool PassesChecksOfType(fw::Dialog& dlg, const TypedChecks& list, int type, int skipControl = 0, int skipRow = 0);

} // namespace connection
