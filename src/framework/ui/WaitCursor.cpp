/*
 * Counts the living wait cursors, so that only the outermost one begins and ends the backend's
 * cursor.
 */
#include "framework/ui/WaitCursor.h"

#include "framework/ui/Backend.h"

namespace fw {

namespace {
int g_depth = 0;
}

WaitCursor::WaitCursor()
{
    if (g_depth++ == 0) GetBackend().BeginWaitCursor();
}

WaitCursor::~WaitCursor()
{
    if (--g_depth == 0) GetBackend().EndWaitCursor();
}

bool WaitCursor::IsActive() { return g_depth > 0; }

} // namespace fw
