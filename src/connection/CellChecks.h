#pragma once
// The checks of a table's cells in a dialog's list (fw::FieldCheck with its
// cell): each is asked as its cell is left, for that cell alone, and at OK
// with the others, so that what a table refuses is the list's wherever it
// is refused.

#include <string>

namespace fw {
class Dialog;
class Grid;
} // namespace fw

namespace connection {

// What one cell holds as the user left it: blank, a number (the one it
// was filled with while he has not typed over it) or text that is none.
struct TypedCell {
    bool blank = true;
    bool number = false;
    double value = 0.0;
};
TypedCell ReadTypedCell(const fw::Grid& g, int col, int row);

// The checks of `dlg`'s list asked as cell (col, row) of table `control`
// is left, in their order: false when one refused (told, the keys in it).
bool PassesCellChecks(fw::Dialog& dlg, int control, int col, int row);

} // namespace connection
