#pragma once
// CALL_PAINT of the result screens: a drawing already rendered off-screen
// by the screen's own routine is saved as a bitmap file the user names and
// opened with the desktop's image program. The tip on pictures comes
// first when its switch asks for it. Nothing is opened unless the file was
// written; every failure is told.

#include "framework/gfx/DC.h"

// True when the file was written (whether or not a program then opened
// it); false on Cancel or a failed write.
bool SaveDrawingForPaint(const fw::Bitmap& picture);
