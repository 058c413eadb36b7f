#pragma once
// A dialog's OK checks from the table of the sizes it refuses
// (engine/SizeBounds.h), which the run's input checks share.

#include "engine/SizeBounds.h"
#include "input/common/InputDialog.h"

#include <span>
#include <vector>

namespace input {

// One bound on the values as the dialog shows them now; asked, too, as its
// edit is left where the table says so.
template <class Values>
OkCheck SizeCheck(const sizes::Bound<Values>& bound, const Values& values)
{
    OkCheck check{[&bound, values] { return bound.refuses(values); },
                  [&bound, values](CPolicing& p) { bound.message(p, values); }, 0, bound.control};
    check.onLeaving = bound.onLeaving;
    return check;
}

// The bounds of a table, which OK asks, in the table's order.
template <class Values>
std::vector<OkCheck> SizeChecks(std::span<const sizes::Bound<Values>> bounds, const Values& values)
{
    std::vector<OkCheck> checks;
    for (const sizes::Bound<Values>& bound : bounds) checks.push_back(SizeCheck(bound, values));
    return checks;
}

} // namespace input
