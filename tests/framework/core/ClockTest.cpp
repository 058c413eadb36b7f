/*
 * Checks the process-wide clock, which a test can swap for one it moves by hand, and the date and
 * time texts made from local time points. The swap is global state, so each test that makes it
 * also undoes it before its manual clock goes out of scope.
 */
#include "framework/core/Clock.h"
#include "framework/core/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace std::chrono_literals;

TEST(Clock, SystemClockUnlessReplaced)
{
    EXPECT_NE(dynamic_cast<fw::SystemClock*>(&fw::GetClock()), nullptr);
    // Read first, so the launched reading can't be earlier; 5 s leaves room for a slow machine.
    const auto before = std::chrono::system_clock::now();
    const auto now = fw::Now();
    EXPECT_LE(before, now);
    EXPECT_LT(now - before, 5s);
}

TEST(Clock, ManualClockStandsStillUntilMoved)
{
    const fw::TimePoint printed = fw::MakeLocalTime(2026, 12, 14, 10, 5, 0);
    fw::ManualClock manual(printed);
    {
        fw::ScopedClock scoped(manual);
        EXPECT_EQ(fw::Now(), printed);
        manual.Advance(90s);
        EXPECT_EQ(fw::Now(), printed + 90s);
        manual.Set(printed);
        EXPECT_EQ(fw::GetClock().Now(), printed);
    }
    EXPECT_EQ(&fw::GetClock() == &manual, false);

    // Unlike ScopedClock, this swap has no scope to undo it: without ResetClock the global clock
    // would still point at a local that is gone.
    fw::SetClock(&manual);
    EXPECT_EQ(fw::Now(), printed);
    fw::ResetClock();
    EXPECT_NE(fw::Now(), printed);
}

TEST(DateTime, AsctimeForm)
{
    EXPECT_EQ(fw::FormatAsctime(fw::MakeLocalTime(2026, 12, 12, 19, 22, 45)), "Sat Dec 12 19:22:45 2026");
    // Below the 10th the day takes a leading blank.
    EXPECT_EQ(fw::FormatAsctime(fw::MakeLocalTime(2027, 1, 4, 7, 3, 9)), "Mon Jan  4 07:03:09 2027");
    // 24 characters are 3+1+3+1+2+1+8+1+4, with no line end.
    EXPECT_EQ(fw::FormatAsctime(fw::MakeLocalTime(2026, 12, 12)).size(), 24u);
}

TEST(DateTime, AsctimeMatchesTheCLibrary)
{
    const fw::TimePoint t = fw::MakeLocalTime(2031, 7, 9, 23, 59, 1);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // asctime_r needs at least 26 bytes: the 24 characters, a newline and the final zero.
    char buffer[32];
    ::asctime_r(&local, buffer);
    EXPECT_EQ(fw::FormatAsctime(t) + "\n", buffer);
}

TEST(DateTime, ShortDateAndTime)
{
    EXPECT_EQ(fw::FormatShortDate(fw::MakeLocalTime(2026, 12, 14, 10, 5)), "12/14/2026");
    EXPECT_EQ(fw::FormatShortDate(fw::MakeLocalTime(2027, 3, 5)), "3/5/2027");
    EXPECT_EQ(fw::FormatShortTime(fw::MakeLocalTime(2026, 12, 14, 10, 5)), "10:05 AM");
    // Hour 0 shows as 12 AM and hour 12 as 12 PM, never as 0.
    EXPECT_EQ(fw::FormatShortTime(fw::MakeLocalTime(2026, 12, 14, 0, 30)), "12:30 AM");
    EXPECT_EQ(fw::FormatShortTime(fw::MakeLocalTime(2026, 12, 14, 12, 0)), "12:00 PM");
    EXPECT_EQ(fw::FormatShortTime(fw::MakeLocalTime(2026, 12, 14, 23, 59)), "11:59 PM");
}

} // namespace
