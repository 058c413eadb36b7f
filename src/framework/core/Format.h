#pragma once
// Text formatting into std::string: printf-style formats as the program
// writes them ("%.2f", "%d"), and the %1..%9 placeholders of framework
// messages ("Enter a number between %1 and %2."). Nothing is cut short:
// the result is as long as the text needs.

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fw {

// printf-style formatting. A format the C library rejects gives "".
// Numbers are written with '.' whatever the locale of the process (a
// desktop set to a decimal comma included): what is shown is read back,
// and the files, reports and exports keep their formats.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

// A number as the program writes it and the user types it, read with '.'
// whatever the locale: blanks, tabs and line ends around it, a sign, digits
// with an optional fraction and exponent. False for anything else (a comma,
// hex, trailing text) and for a value that is not finite, so that "inf"
// and "nan" typed into a field are no numbers. `value` is left as it was
// when false.
bool ParseNumber(std::string_view text, double& value);

// The number a value shows as with `decimals` decimals ("%.2f" of it, read
// back): values that show alike give the same number, so a check between
// numbers the user typed compares what he sees. A value that is not finite
// comes back as it is.
double ShownNumber(double value, int decimals);

// A plain decimal as a table shows it ("-12.340", "7"): blanks around it,
// an optional sign, digits without superfluous leading zeros, an optional
// fraction, at most 15 significant digits so the value is the text.
// `decimals` is the number of digits after the point.
bool ParsePlainDecimal(std::string_view text, double& value, int& decimals);

// Replaces %1..%9 in the pattern by the arguments (the first argument for
// %1). A placeholder without an argument, and a '%' not followed by a
// digit 1..9, stay as they are.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace fw
