/*
 * Resolves the time through one process-wide pointer; null means the system clock.
 */
#include "framework/core/Clock.h"

#include <atomic>

namespace fw {

namespace {

SystemClock g_systemClock;
std::atomic<Clock*> g_clock{nullptr};

} // namespace

Clock& GetClock()
{
    Clock* clock = g_clock.load();
    return clock ? *clock : g_systemClock;
}

void SetClock(Clock* clock)
{
    g_clock.store(clock);
}

TimePoint Now()
{
    return GetClock().Now();
}

// Nested scopes must end in reverse order, or a stale pointer is restored.
ScopedClock::ScopedClock(Clock& clock) : m_previous(g_clock.exchange(&clock)) {}

ScopedClock::~ScopedClock()
{
    g_clock.store(m_previous);
}

} // namespace fw
