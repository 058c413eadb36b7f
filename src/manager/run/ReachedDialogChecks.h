#pragma once
// What the dialogs the project reaches would refuse of what they show.
// A project file written by hand or by another program may hold a number
// that the user could reach but its dialog would refuse: a cohesion of
// -1000, a factor of safety of 0.5 where the dialog takes 1 to 1000, a
// negative surcharge. The dialogs are found as the user finds them: the
// input navigator is opened unseen, and every window it and its dialogs
// open under the project's choices is read as its OK reads it
// (fw::WalkDialogs), as are the windows the results screens open for the
// global search and the ideal values. A number a dialog binds to one field
// of the design state is held to the range the dialog takes it in, and the
// dialogs are read again until nothing more is held; any other refusal
// stands, for the run (or the global search) to refuse with the dialog's
// own message. Everything the dialogs refuse is named, whatever else they
// refuse; a field two checks refuse is named by the first.

#include "framework/ui/DialogProbe.h"
#include "manager/run/RefusalPlaces.h"

#include <memory>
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
    // Its dialog opens, and refuses it there, each time before what it
    // holds is used (the global search's initial values and grid).
    bool shownBeforeUse = false;
    // How the program opens that dialog, as the reading found it opened.
    std::optional<fw::OpenedByName> openedAs;
};

struct ReachedOutcome {
    std::vector<NumberHeld> held;
    std::vector<ValueRefused> refused;
    // Every dialog the last reading read, for the places a run's messages
    // name (run::PlaceOfRefusal), which read none.
    std::vector<run::DialogFound> found;
};

// Where the user finds a dialog: the class the reading opens, as the
// program opens it, and whether the wall's run uses what it holds.
struct ReadingRoot {
    std::string_view className;
    bool wallRun = true;
    // A button of it whose windows, the terrain's strata, serve the global
    // search alone (0: none).
    int globalOnlyVia = 0;
    // Opened, and so read by the user, each time before what it leads to
    // uses what it holds.
    bool shownBeforeUse = false;
};
// The windows the reading opens first, for `app`: the input navigator,
// and the input the results screens ask for (the global search's initial
// values and grid, the targets of the ideal values of an ANALYSIS run).
std::vector<ReadingRoot> ReadingRoots(const CQzApp& app);

// Every dialog the reading of `app` reads, by resource name, with what it
// found; for the tests that keep the reading whole. Works on theApp().
struct DialogRead {
    fw::DialogProbe probe;
    bool wallRun = true;
    bool shownBeforeUse = false;
    bool strata = false; // behind the navigator's STRATA: the terrain
};
std::vector<DialogRead> ReadEveryDialog(CQzApp& app);

// Reads every dialog `app` reaches; holds the bound numbers out of their
// range to what the dialog shows for them instead, else to the nearest
// end of the range (a number that is none to the least) in `app`,
// reading again until nothing more is held (a last reading, which holds
// nothing, names what is still refused), and leaves everything else in it
// as it was. The windows the results screens open are read over the wall
// the run models (its height), as they open after a run. Works on
// theApp(), where the dialogs read; nothing for another state. `scratch` holds the state meanwhile (a caller that reads
// often keeps one, so that no reading asks the system for fresh pages),
// and keeps no share of the search's tables afterwards.
ReachedOutcome CheckReachedDialogs(CQzApp& app, CQzApp& scratch);
ReachedOutcome CheckReachedDialogs(CQzApp& app);

// Whole design states to hold another meanwhile (the reading's scratch,
// the state a run found), kept for the program's life: a fresh one is a
// megabyte of pages the system hands over anew, at each Open and each
// program manager. A state given back keeps no share of the search's
// tables, so that the project writes them without copying them first.
std::unique_ptr<CQzApp> TakeSpareState();
void GiveBackSpareState(std::unique_ptr<CQzApp> state);
// `state`, one such, gives up its share of the search's tables.
void LetGoOfTheSearchTables(CQzApp& state);

} // namespace reach
