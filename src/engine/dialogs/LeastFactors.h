#pragma once
// The least load or resistance factor the LRFD factor dialogs take.

#include <cstddef>
#include <functional>
#include <span>

namespace fw {
class DataExchange;
class Dialog;
} // namespace fw

namespace lrfd {

// An arbitrary floor of 0.1, under which a factor is unreasonable.
inline constexpr double kLeastFactor = 0.1;

// Every factor as read from its edit `ids[i]` is at least kLeastFactor
// (Error 426). The first below it in a row the user can reach is refused,
// with the keyboard on that row; a greyed or hidden row is never refused
// and takes back `stored(i)`, what the design state holds. False after a
// refusal.
bool FactorsAtLeastLeast(fw::Dialog& dialog, std::span<const int> ids, std::span<double> factors,
                         const std::function<double(std::size_t)>& stored);
// The same check for a probe: each factor below kLeastFactor is refused
// through `dx` with Error 426.
void ProbeFactorsAtLeastLeast(fw::DataExchange& dx, std::span<const int> ids, std::span<const double> factors);

} // namespace lrfd
