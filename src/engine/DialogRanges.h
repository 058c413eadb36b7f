#pragma once
// The numbers an input dialog takes only within a range, applied to what a
// project file brings: a file written by hand or by another program may
// hold a value the dialog would refuse (a negative cohesion, an angle of
// friction of 80 degrees), and the run would compute with it unseen. Each
// dialog that binds a field with a range hands its bindings over through
// a source set here (the dialog builds them, so the ranges are its own),
// and what lies outside is brought to the nearest end of its range when
// the project opens and when a run starts, named with the range.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CQzApp;

namespace sizes {

// One number an input dialog binds to a field of the design state with a
// range, as the dialog shows it.
struct DialogRange {
    double* field = nullptr;        // in theApp()
    double factor = 1.0;            // stored (SI) x factor = shown
    double least = 0.0, most = 0.0; // as shown
    std::string dialog;             // the dialog's title, as its title bar reads
    std::string unit;               // "kPa", "ft"; empty for an angle or a ratio
};
// The ranged bindings of one dialog as it would open on theApp() now.
using DialogRangeSource = std::function<std::vector<DialogRange>()>;
// Adds (or replaces) the source of a dialog class; in the order added.
void SetDialogRanges(std::string_view dialogClass, DialogRangeSource source);

struct ValueOutOfRange {
    DialogRange range;
    double was = 0.0, now = 0.0; // as shown
};
// Every ranged number of the dialogs the project reaches (`reached` by
// their class; all when empty) that lies outside its range (or is not a
// number) goes to the nearest end of it (NaN to the least); a field that
// several dialogs bind is named once, with the first. Works on theApp(),
// where the dialogs bind their fields; nothing for another state.
std::vector<ValueOutOfRange> BringIntoDialogRanges(CQzApp& app,
                                                   const std::function<bool(std::string_view)>& reached = {});

} // namespace sizes
