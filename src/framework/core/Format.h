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
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

// Replaces %1..%9 in the pattern by the arguments (the first argument for
// %1). A placeholder without an argument, and a '%' not followed by a
// digit 1..9, stay as they are.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace fw
