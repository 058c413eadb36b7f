#include "framework/core/Format.h"

#include "framework/core/Text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

namespace fw {

namespace {

// The "C" locale, made once: formatting under it gives '.' as the decimal
// point whatever setlocale left in force.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches this thread to the "C" locale for the lifetime of the object.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}
    ~CLocaleScope()
    {
        if (m_previous) uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool ParseNumber(std::string_view text, double& value)
{
    text = TrimBlanks(text);
    // A leading '+' is a number as the user means it; from_chars wants none.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    if (text.empty()) return false;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParsePlainDecimal(std::string_view text, double& value, int& decimals)
{
    text = TrimBlanks(text);
    std::string_view body = text;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.remove_prefix(1);
    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return false;
    for (char c : whole)
        if (!IsDigit(c)) return false;
    for (char c : fraction)
        if (!IsDigit(c)) return false;
    if (whole.size() > 1 && whole.front() == '0') return false; // "007" is a code, not a number
    const std::size_t leading = whole == "0" ? fraction.find_first_not_of('0') : 0;
    const std::size_t significant = whole == "0" ? (leading == std::string_view::npos ? 0 : fraction.size() - leading)
                                                 : whole.size() + fraction.size();
    if (significant > 15) return false;
    if (!ParseNumber(text, value)) return false;
    decimals = static_cast<int>(fraction.size());
    return true;
}

std::string Format(const char* fmt, ...)
{
    std::va_list args;
    va_start(args, fmt);
    std::string text = FormatV(fmt, args);
    va_end(args);
    return text;
}

std::string FormatV(const char* fmt, std::va_list args)
{
    const CLocaleScope c;
    // Most texts fit a line: written once there; a longer one is measured
    // by that first writing, then written into a string of exactly its size.
    char line[256];
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(line, sizeof line, fmt, measure);
    va_end(measure);
    if (length <= 0) return std::string();
    if (static_cast<std::size_t>(length) < sizeof line) return std::string(line, static_cast<std::size_t>(length));

    std::string text(static_cast<std::size_t>(length), '\0');
    std::va_list write;
    va_copy(write, args);
    std::vsnprintf(text.data(), text.size() + 1, fmt, write);
    va_end(write);
    return text;
}

std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                text += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

double ShownNumber(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    double shown = value;
    // As "%.*f" writes it (the same digits, rounded alike), without printf.
    char text[512];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (written.ec != std::errc()) return ParseNumber(Format("%.*f", decimals < 0 ? 0 : decimals, value), shown) ? shown : value;
    return ParseNumber(std::string_view(text, written.ptr), shown) ? shown : value;
}

} // namespace fw
