#pragma once
// One rule for every result screen, report and export when a ratio or a
// check has nothing to divide by:
//
// - a zero demand leaves the capacity unbounded: the ratio is stored as
//   kUnboundedRatio (1e6, the engine's marker, also used where a criterion
//   does not apply, such as the connection pullout of metal layers), shown
//   as "N/A" and never counted as a failure;
// - a zero or non-finite limit, requirement or resistance factor has no
//   meaning: the value depending on it is shown as "N/A" and the check
//   counts as not met.
//
// Nothing here stores infinity or NaN. Plain inline functions so that any
// screen can include it without pulling in more.

#include <cmath>
#include <string>

#include "framework/core/Format.h"

namespace results {

// The text of a cell or label that has no value.
inline constexpr const char* kNotApplicableText = "N/A";

// The stored ratio of a zero demand (and of a criterion that does not apply).
inline constexpr double kUnboundedRatio = 1.0e6;

// Below this a demand or a divisor counts as zero.
inline constexpr double kZeroDivisor = 1.0e-12;

// A demand that gives no ratio: zero (or not finite).
inline bool IsZeroDemand(double demand) { return !std::isfinite(demand) || std::fabs(demand) <= kZeroDivisor; }

// A limit, requirement or resistance factor that can be judged against.
inline bool IsUsableLimit(double limit) { return std::isfinite(limit) && std::fabs(limit) > kZeroDivisor; }

// A stored ratio that stands for "unbounded" or "does not apply".
inline bool IsUnboundedRatio(double ratio) { return !std::isfinite(ratio) || ratio >= kUnboundedRatio; }

// capacity / demand, kUnboundedRatio for a zero demand, 0 for a capacity
// that is not finite.
inline double RatioOrUnbounded(double capacity, double demand)
{
    if (IsZeroDemand(demand)) return kUnboundedRatio;
    const double r = capacity / demand;
    return std::isfinite(r) ? r : 0.0;
}

// num / den, or `whenZero` where den is zero or anything is not finite.
inline double QuotientOr(double num, double den, double whenZero)
{
    if (!std::isfinite(num) || !std::isfinite(den) || std::fabs(den) <= kZeroDivisor) return whenZero;
    const double q = num / den;
    return std::isfinite(q) ? q : whenZero;
}

// A value that may be stored: finite, else `fallback`.
inline double StoredOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A ratio against its requirement, `tolerance` below the requirement still
// passing: an unbounded ratio passes, an unusable requirement fails.
inline bool RatioMeets(double ratio, double required, double tolerance)
{
    if (!IsUsableLimit(required)) return false;
    if (IsUnboundedRatio(ratio)) return true;
    return ratio >= required - tolerance;
}

// A ratio as a cell shows it: "N/A" for an unbounded ratio, else `fmt`.
inline std::string RatioText(double ratio, const char* fmt)
{
    return IsUnboundedRatio(ratio) ? std::string(kNotApplicableText) : fw::Format(fmt, ratio);
}

// A limit or requirement as a cell shows it: "N/A" when unusable.
inline std::string LimitText(double limit, const char* fmt)
{
    return IsUsableLimit(limit) ? fw::Format(fmt, limit) : std::string(kNotApplicableText);
}

} // namespace results
