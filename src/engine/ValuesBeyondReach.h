#pragma once
// The values of a special structure that the run computes with and that no
// dialog lets the user change: the batter, backslope and backslope rise its
// dialog shows greyed, and the abutment's d = bf + cf and the distance of
// its vertical loads from the back of the wall, which the geometry dialogs
// derive from the footing. A project file written by hand or by an older
// version may hold any number there; no dialog could then put it right, and
// the run would compute a wall nobody entered. So they are brought back when
// the project opens and when a run starts, and the user is told which.

#include <vector>

class CQzApp;

namespace sizes {

struct ValueBroughtBack {
    const char* field = ""; // the project file's name of the field
    double was = 0.0, now = 0.0; // m (length), else degrees
    bool length = false;
};

// For the structure the project holds (none for a simple wall): an angle
// or a rise outside the range the program takes for it goes to its dialog's
// Default (0), a derived length to what the geometry dialogs derive (for a
// footing they take; the run refuses any other).
// Returns what changed, in the order of the dialog's fields.
std::vector<ValueBroughtBack> BringBackValuesBeyondReach(CQzApp& app);

} // namespace sizes
