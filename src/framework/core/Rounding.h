#pragma once
// Roundings of values in display units, shared by every dialog that offers
// a TRUNCATE button and by the database refills. Plain functions with no
// dependencies, so that any layer may use them.

#include <cmath>

namespace fw {

// TRUNCATE: three decimals, half away from zero. A positive value becomes
// the integer part of (x + 0.0005) x 1000, divided by 1000; a negative
// value is rounded as its magnitude (adding 0.0005 and cutting toward zero
// would turn -5 into -4.999).
inline double Truncate3(double value)
{
    const double magnitude = static_cast<long long>((std::fabs(value) + 0.0005) * 1000.0) / 1000.0;
    return value < 0.0 ? -magnitude : magnitude;
}

// Three decimals, half upward: values refilled from a product database.
inline double RoundHalfUp3(double value) { return std::floor(value * 1000.0 + 0.5) / 1000.0; }

} // namespace fw
