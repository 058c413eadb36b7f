/*
 * Keeps one source of ranged bindings per dialog class and uses them to pull fields of the design
 * state back into range. SetDialogRanges registers or replaces a source; BringIntoDialogRanges
 * calls the sources afresh, compares in shown units, writes the stored value back and returns what
 * it changed.
 */
#include "engine/DialogRanges.h"

#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace sizes {

namespace {

struct Source {
    std::string dialogClass;
    DialogRangeSource ranges;
};

std::vector<Source>& Sources()
{
    static std::vector<Source> sources;
    return sources;
}

// A value shown within a few units in its last place of an end is that
// end: a bound read back through a unit factor (100 ft stored in metres).
bool Within(double shown, double least, double most)
{
    // The slack grows with the larger end but stays at least 1e-9: for a range of 0 to 100 it is
    // 1e-7.
    const double slack = 1e-9 * std::max({1.0, std::fabs(least), std::fabs(most)});
    return shown >= least - slack && shown <= most + slack;
}

} // namespace

void SetDialogRanges(std::string_view dialogClass, DialogRangeSource source)
{
    std::vector<Source>& sources = Sources();
    const auto same = std::find_if(sources.begin(), sources.end(),
                                   [&](const Source& s) { return s.dialogClass == dialogClass; });
    if (same != sources.end()) same->ranges = std::move(source);
    else sources.push_back({std::string(dialogClass), std::move(source)});
}

std::vector<ValueOutOfRange> BringIntoDialogRanges(CQzApp& app, const std::function<bool(std::string_view)>& reached)
{
    std::vector<ValueOutOfRange> out;
    if (&app != &theApp()) return out;
    std::vector<const double*> named;
    for (const Source& source : Sources()) {
        if (reached && !reached(source.dialogClass)) continue;
        for (const DialogRange& r : source.ranges()) {
            if (!r.field || !(r.factor > 0.0)) continue;
            // A field enters named only when corrected, so one that passes the first dialog's
            // range is still tested against the next dialog's.
            if (std::find(named.begin(), named.end(), r.field) != named.end()) continue;
            const double shown = *r.field * r.factor;
            if (Within(shown, r.least, r.most)) continue;
            // A NaN fails both comparisons in Within, so it gets here and takes the least.
            const double now = std::isnan(shown) || shown < r.least ? r.least : r.most;
            out.push_back({r, shown, now});
            *r.field = now / r.factor;
            named.push_back(r.field);
        }
    }
    return out;
}

} // namespace sizes
