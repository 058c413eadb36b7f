#pragma once
// CALL_PAINT of the two layout screens: the right part of the screen's
// drawing, (0.55 W, 0.1 H) to (1.2 W, 0.7 H) of its client area cut to the
// area (0.45 W x 0.6 H), captured before the tip or the file dialog shows,
// saved as a bitmap the user names and opened with the desktop's image
// program, as every CALL_PAINT of the result screens does.

#include "framework/gfx/Geometry.h"

namespace fw {
class Window;
}

namespace bitmaps {

// The capture rectangle in client pixels, before it is cut to the area.
fw::Rect CallPaintArea(fw::Size client);
// True when the file was written.
bool CallPaint(fw::Window& screen);

} // namespace bitmaps
