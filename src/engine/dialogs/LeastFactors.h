#pragma once
// The least load or resistance factor the LRFD factor dialogs take, and
// the most of the seismic surcharge factors.

#include "framework/ui/Dialog.h"

#include <cstddef>
#include <span>
#include <vector>

namespace lrfd {

// An arbitrary floor of 0.1, under which a factor is unreasonable.
inline constexpr double kLeastFactor = 0.1;

// The checks that every factor, as read from its edit `ids[i]`, is at
// least kLeastFactor (Error 426), in the order of the rows. A greyed or
// hidden row is never refused: the dialog's KeepOutOfReach gives it back
// what the design state holds (RowOf finds it).
std::vector<fw::FieldCheck> LeastFactorChecks(std::span<const int> ids, std::span<const double> factors);
// The row of edit `id`, -1 when none.
int RowOf(std::span<const int> ids, int id);

// A seismic surcharge factor (LS or ES under seismic conditions) above
// 99 is what older versions left unset: a project opens with 1.0 there,
// and the external factors' dialog takes none (Error 426).
inline constexpr double kMostSeismicSurchargeFactor = 99.0;
inline constexpr double kUnsetSeismicSurchargeFactor = 1.0;
inline bool SeismicSurchargeFactorUnset(double factor) { return factor > kMostSeismicSurchargeFactor; }

} // namespace lrfd
