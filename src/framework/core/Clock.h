#pragma once
// The time of day as the program sees it: the system clock, or a clock a
// test sets, so that dated texts (report headers, the identification date)
// come out the same on every run.

#include <chrono>

namespace fw {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// Stands still until it is set or advanced.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint now = TimePoint{}) : m_now(now) {}
    TimePoint Now() const override { return m_now; }
    void Set(TimePoint now) { m_now = now; }
    void Advance(std::chrono::system_clock::duration step) { m_now += step; }

private:
    TimePoint m_now;
};

// The clock in use: the system clock unless one has been set.
Clock& GetClock();
// nullptr goes back to the system clock. The caller keeps ownership.
void SetClock(Clock* clock);
inline void ResetClock() { SetClock(nullptr); }
// GetClock().Now().
TimePoint Now();

// Sets a clock for the lifetime of the object, then restores the one
// before.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

} // namespace fw
