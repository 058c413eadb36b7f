#pragma once
// Pieces shared by the message texts of the message dialogs: values in the
// formats the messages print, and the limit rule. Used by the .cpp files
// of this folder only.

#include "framework/core/Format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace policing {

// The caret notation ("kN/m^3", "deg.") for any unit-label variant but
// the superscript one (0) and "not read yet" (-1).
inline bool CaretNotation(int unitLabelVariant)
{
    return unitLabelVariant != 0 && unitLabelVariant != -1;
}

inline std::string Int(int value) { return fw::Format("%d", value); }
// A number counted from 0, shown counted from 1 (data lines, points, types).
inline std::string Counted(int index) { return fw::Format("%d", index + 1); }
inline std::string Fixed1(double value) { return fw::Format("%.1f", value); }
inline std::string Fixed2(double value) { return fw::Format("%.2f", value); }

// A bound as a message gives it, with `decimals` decimals, on the side the
// check lets through: an upper bound the largest such number not above it,
// a lower bound the least not below it. The number the message gives is
// then one its field takes: 33.698 and 33.6996 show as 33.69, never 33.70;
// a height of 6.004 to rise above shows as 6.01. Zero shows as 0.00, not
// -0.00.
inline std::string WithoutNegativeZero(std::string text)
{
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}
inline std::string ShownBound(double bound, int decimals, bool upper)
{
    // Beyond a trillion the decimals are no longer told apart.
    if (!std::isfinite(bound) || std::fabs(bound) >= 1e12) return fw::Format("%.*f", decimals, bound);
    const double scale = std::pow(10.0, decimals);
    // A bound a hair from a shown number (0.29 is 0.28999999999999998) is
    // that number; the number read back decides.
    double steps = upper ? std::floor(bound * scale + 1e-6) : std::ceil(bound * scale - 1e-6);
    std::string text;
    for (int tries = 0; tries < 3; ++tries, steps += upper ? -1.0 : 1.0) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, steps / scale, std::chars_format::fixed, decimals).ptr;
        text.assign(buffer, end);
        double shown = 0.0;
        std::from_chars(buffer, end, shown);
        if (upper ? shown <= bound : shown >= bound) break;
    }
    return WithoutNegativeZero(text);
}
inline std::string AtMost(double bound, int decimals) { return ShownBound(bound, decimals, true); }
inline std::string AtLeast(double bound, int decimals) { return ShownBound(bound, decimals, false); }

} // namespace policing
