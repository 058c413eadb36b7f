/*
 * Builds the minimum checks for a set of factor edits and finds the row of an edit id.
 */
#include "engine/dialogs/LeastFactors.h"

#include "messages/CPolicing.h"

namespace lrfd {

namespace {
void TellError426()
{
    CPolicing msg;
    msg.SetError426();
    msg.DoModal();
}
} // namespace

std::vector<fw::FieldCheck> LeastFactorChecks(std::span<const int> ids, std::span<const double> factors)
{
    std::vector<fw::FieldCheck> checks;
    // Each check holds a pointer into factors and reads it when run, so that array must outlive
    // the checks; surplus ids or factors are ignored.
    for (std::size_t i = 0; i < factors.size() && i < ids.size(); ++i)
        checks.push_back({ids[i], [value = &factors[i]] { return *value < kLeastFactor; }, TellError426});
    return checks;
}

int RowOf(std::span<const int> ids, int id)
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

} // namespace lrfd
