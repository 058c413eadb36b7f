#include "framework/core/Format.h"

#include <cstdio>

namespace fw {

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
    // Measure first, then write into a string of exactly that size.
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (length <= 0) return std::string();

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

} // namespace fw
