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
// The colour of a judged value follows the same rule (Check, Judge): red
// for a check not met, "N/A" of an unbounded ratio in black.
//
// Nothing here stores infinity or NaN. Plain inline functions so that any
// screen can include it without pulling in more.

#include <cmath>
#include <string>

#include "framework/core/Format.h"
#include "framework/gfx/Geometry.h"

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

// How a value stands against its requirement or limit. The text of a cell
// and its colour both follow it, on every screen: "N/A" of an unbounded
// ratio is no failure; a requirement or limit without meaning, and a value
// that has none (its divisor or factor zero or not finite), fail.
enum class Check { NotApplicable, Meets, Fails };

// A ratio against its requirement, `tolerance` below the requirement still
// meeting it.
inline Check RatioCheck(double ratio, double required, double tolerance = 0.0)
{
    if (!IsUsableLimit(required)) return Check::Fails;
    if (IsUnboundedRatio(ratio)) return Check::NotApplicable;
    return ratio >= required - tolerance ? Check::Meets : Check::Fails;
}

// A value that must stay below its limit (|e/L|, a strain); equal fails.
inline Check BelowLimitCheck(double value, double limit)
{
    if (!IsUsableLimit(limit) || !std::isfinite(value)) return Check::Fails;
    return value < limit ? Check::Meets : Check::Fails;
}

// A ratio against its requirement as a pass or fail: an unbounded ratio
// passes, an unusable requirement fails.
inline bool RatioMeets(double ratio, double required, double tolerance)
{
    return RatioCheck(ratio, required, tolerance) != Check::Fails;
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

// Text colours of judged values in the result tables.
inline constexpr fw::Color kFailsColor = fw::RGB(255, 0, 0);
inline constexpr fw::Color kBelowOneColor = fw::RGB(146, 0, 146);
inline constexpr fw::Color kMeetsColor = fw::RGB(0, 85, 0);

// The colour of a judged value: red when it fails, black for an "N/A" that
// is no failure, purple when it meets a requirement while itself below 1
// (`purpleBelowOne`: the three-colour rule), else dark green.
inline fw::Color CheckColor(Check check, double value, bool purpleBelowOne)
{
    switch (check) {
    case Check::Fails: return kFailsColor;
    case Check::NotApplicable: return fw::kBlack;
    case Check::Meets: break;
    }
    return purpleBelowOne && value < 1.0 ? kBelowOneColor : kMeetsColor;
}

// The colour rules of the result tables, for a value v and its requirement
// or limit r:
// A  red below r; else purple below 1; else dark green (ratios);
// B  red below r, else dark green (ratios);
// C  dark green when |v| < r, else red (e/L);
// D  red below 1, else dark green (ratios);
// Strain  dark green when v < r, else red.
enum class ColourRule { A, B, C, D, Strain };

// A judged value as a cell shows it: its text and the colour of its check.
struct JudgedValue {
    std::string text;
    fw::Color color = fw::kBlack;
};

inline JudgedValue Judge(double v, const char* format, ColourRule rule, double r)
{
    if (rule == ColourRule::C || rule == ColourRule::Strain) {
        const Check check = BelowLimitCheck(rule == ColourRule::C ? std::fabs(v) : v, r);
        return {std::isfinite(v) ? fw::Format(format, v) : std::string(kNotApplicableText), CheckColor(check, v, false)};
    }
    const Check check = RatioCheck(v, rule == ColourRule::D ? 1.0 : r);
    return {RatioText(v, format), CheckColor(check, v, rule == ColourRule::A)};
}

// "N/A" of a value that has no meaning (its divisor, factor or limit is
// zero or not finite): not met, so red.
inline JudgedValue NotMetValue() { return {kNotApplicableText, kFailsColor}; }

} // namespace results
