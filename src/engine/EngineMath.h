#pragma once
// Small numeric helpers of the engine. Angles are in degrees and turned
// into radians with the engine's own factor (pi taken as 3.141593); arc
// tangents come back in degrees through the same factor.

#include "state/Units.h"

#include <cmath>

namespace engine {

inline double SinD(double degrees) { return std::sin(degrees * kDegToRad); }
inline double CosD(double degrees) { return std::cos(degrees * kDegToRad); }
inline double TanD(double degrees) { return std::tan(degrees * kDegToRad); }
inline double AtanD(double value) { return std::atan(value) / kDegToRad; }

// Pi as the bearing capacity factors take it.
inline constexpr double kBearingPi = 3.14159265359;

// A ratio of capacity to a demand that is zero (no thrust, no overturning):
// shown as a very large number, never as infinity.
inline constexpr double kUnboundedRatio = 1.0e6;

// Below this a divisor counts as zero.
inline constexpr double kTinyDivisor = 1.0e-12;

// num / den, or `whenZero` where den is (nearly) zero.
inline double DivideOr(double num, double den, double whenZero)
{
    return std::fabs(den) > kTinyDivisor ? num / den : whenZero;
}

// A capacity-demand ratio; a zero demand gives kUnboundedRatio.
inline double CapacityRatio(double capacity, double demand)
{
    return DivideOr(capacity, demand, kUnboundedRatio);
}

// An arm M / F of a force; a zero force has arm 0.
inline double ArmOf(double moment, double force) { return DivideOr(moment, force, 0.0); }

// A finite value or the fallback: nothing that is not a number is stored.
inline double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace engine
