#pragma once
// A dialog's OK checks from the table of the sizes it refuses
// (engine/SizeBounds.h), which the run's input checks share.

#include "engine/SizeBounds.h"
#include "input/common/InputDialog.h"

#include <span>
#include <vector>

namespace input {

// One bound on the values as the dialog shows them now.
template <class Values>
OkCheck SizeCheck(const sizes::Bound<Values>& bound, const Values& values)
{
    return {[&bound, values] { return bound.refuses(values); },
            [&bound, values](CPolicing& p) { bound.message(p, values); }, 0, bound.control};
}

// The bounds of a table on one edit, which the dialog tests when the edit
// is left, in the table's order.
template <class Values>
std::vector<OkCheck> EditChecks(std::span<const sizes::Bound<Values>> bounds, int control, const Values& values)
{
    std::vector<OkCheck> checks;
    for (const sizes::Bound<Values>& bound : bounds)
        if (bound.control == control) checks.push_back(SizeCheck(bound, values));
    return checks;
}

// The bounds of a table the dialog tests at OK, in the table's order.
template <class Values>
std::vector<OkCheck> SizeChecks(std::span<const sizes::Bound<Values>> bounds, const Values& values)
{
    std::vector<OkCheck> checks;
    for (const sizes::Bound<Values>& bound : bounds)
        if (bound.atOk) checks.push_back(SizeCheck(bound, values));
    return checks;
}

} // namespace input
