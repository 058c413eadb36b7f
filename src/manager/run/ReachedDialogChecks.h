#pragma once
// What the dialogs the project reaches would refuse of what they show.
// A project file written by hand or by another program may hold a number
// that the user could reach but its dialog would refuse: a cohesion of
// -1000, a factor of safety of 0.5 where the dialog takes 1 to 1000, a
// negative surcharge. Each dialog the project reaches (the navigator's
// chains and what the project's choices open from them) is opened unseen
// and read as its OK reads it (fw::ProbeDialog). A number the dialog binds
// to one field of the design state is held to the range the dialog takes
// it in; any other refusal stands, for the run to refuse with the
// dialog's own message.

#include "framework/ui/DialogProbe.h"

#include <string>
#include <vector>

class CQzApp;

namespace reach {

// A number a dialog binds to the design state, held to its range.
struct NumberHeld {
    std::string dialog; // the dialog's title
    std::string label;  // what labels the field there
    fw::BoundNumber bound;
    double was = 0.0, now = 0.0; // as shown (bound.factor x stored)
};

// A field a dialog would refuse, with its place and message.
struct ValueRefused {
    std::string dialog; // the dialog's title
    fw::FieldRefusal refusal;
    bool wallRun = true; // false: the global search alone uses it
};

struct ReachedOutcome {
    std::vector<NumberHeld> held;
    std::vector<ValueRefused> refused;
};

// Reads every dialog `app` reaches; holds the bound numbers out of their
// range to what the dialog shows for them instead, else to the nearest
// end of the range (a number that is none to the least) in `app`,
// and leaves everything else in it as it was. Works on theApp(), where the
// dialogs read; nothing for another state.
ReachedOutcome CheckReachedDialogs(CQzApp& app);

} // namespace reach
