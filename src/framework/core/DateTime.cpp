/*
 * Converts between time points and local calendar fields through the C library, and writes those
 * fields as text. The formatters share LocalTime for the conversion and differ only in layout.
 */
#include "framework/core/DateTime.h"

#include "framework/core/Format.h"

#include <ctime>

namespace fw {

namespace {

// Indexed by tm_wday and tm_mon, which count from 0, so Sunday and January must stay first.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalTime(TimePoint time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

} // namespace

TimePoint MakeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    // A tm counts years from 1900 and months from 0: December 2026 is stored as 126 and 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // let the C library decide whether summer time applies
    // mktime also normalises fields out of range, so 31 April becomes 1 May.
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string FormatAsctime(TimePoint time)
{
    const std::tm t = LocalTime(time);
    return Format("%.3s %.3s%3d %.2d:%.2d:%.2d %d", kWeekdays[t.tm_wday], kMonths[t.tm_mon], t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec, 1900 + t.tm_year);
}

std::string FormatShortDate(TimePoint time)
{
    const std::tm t = LocalTime(time);
    return Format("%d/%d/%d", t.tm_mon + 1, t.tm_mday, 1900 + t.tm_year);
}

std::string FormatShortTime(TimePoint time)
{
    const std::tm t = LocalTime(time);
    // Hours 0 and 12 both show as 12, while 13 shows as 1.
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    return Format("%d:%02d %s", hour12, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
}

} // namespace fw
