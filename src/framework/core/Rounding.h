#pragma once
// Roundings of values in display units, shared by every dialog that offers
// a TRUNCATE button and by the database refills. Plain functions with no
// dependencies, so that any layer may use them.

#include <cmath>

namespace fw {

// From this magnitude on a double holds no thousandths (neighbouring
// doubles lie more than 0.001 apart), so the roundings give such a value
// back unchanged; below it the scaled value stays far inside every range.
inline constexpr double kRoundingLimit = 1e13;

// TRUNCATE: three decimals, half away from zero. A positive value becomes
// the integer part of (x + 0.0005) x 1000, divided by 1000; a negative
// value is rounded as its magnitude (adding 0.0005 and cutting toward zero
// would turn -5 into -4.999). NaN, infinities and magnitudes from
// kRoundingLimit on come back as they are.
inline double Truncate3(double value)
{
    if (!(std::fabs(value) < kRoundingLimit)) return value;
    const double magnitude = std::trunc((std::fabs(value) + 0.0005) * 1000.0) / 1000.0;
    return value < 0.0 ? -magnitude : magnitude;
}

// Three decimals, half upward: values refilled from a product database.
// The same pass-through as Truncate3 beyond kRoundingLimit.
inline double RoundHalfUp3(double value)
{
    if (!(std::fabs(value) < kRoundingLimit)) return value;
    return std::floor(value * 1000.0 + 0.5) / 1000.0;
}

} // namespace fw
