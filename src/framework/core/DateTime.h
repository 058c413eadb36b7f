#pragma once
// Date and time texts in the local time zone, always in English whatever
// the locale: the C library's asctime form that the identification dialog
// and the report header show, and the short date and time of printed
// table headers.

#include "framework/core/Clock.h"

#include <string>

namespace fw {

// The local time of the given calendar date and time of day (month 1-12).
TimePoint MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// "Sat Dec 12 19:22:45 2026": 24 characters, the day of the month in two
// (a leading blank below 10), no line end.
std::string FormatAsctime(TimePoint time);

// "12/14/2026": month/day/year without leading zeros.
std::string FormatShortDate(TimePoint time);

// "10:05 AM": the 12-hour clock, minutes in two digits.
std::string FormatShortTime(TimePoint time);

} // namespace fw
