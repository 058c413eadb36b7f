#pragma once
// Pieces shared by the message texts of the message dialogs: values in the
// formats the messages print, and the limit rule. Used by the .cpp files
// of this folder only.

#include "framework/core/Format.h"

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

// A limit is shown 0.004 below itself, so that rounding never shows a
// value the input may not reach (33.698 shows as 33.69, not 33.70). A limit
// just above zero shows as 0.00 rather than -0.00.
inline std::string WithoutNegativeZero(std::string text)
{
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}
inline std::string Limit1(double limit) { return WithoutNegativeZero(Fixed1(limit - 0.004)); }
inline std::string Limit2(double limit) { return WithoutNegativeZero(Fixed2(limit - 0.004)); }

} // namespace policing
