#pragma once
// Captures of a window for the picture exports: the window's own drawing
// rendered off-screen at 24 bits per pixel (so no colour table), taken in
// its client area rather than from the screen.

#include "export/bitmap/PackedDib.h"

namespace fw {
class DC;
class Window;
}

namespace bitmaps {

// The window's own drawing (its background, paint handler and drawn
// controls) over the rectangle of its client area, which is cut to the
// client area first. Rendered off-screen by the backend; without one (a
// batch run) a white picture of the size. Null or none for an empty
// rectangle.
fw::Bitmap CaptureAreaToBitmap(fw::Window& window, const fw::Rect& rect);
PackedDib CaptureAreaToDib(fw::Window& window, const fw::Rect& rect);

// The window paints its whole client area into `dc`; what was waiting to
// be painted on the screen is still waiting afterwards.
void PaintWholeWindow(fw::Window& window, fw::DC& dc);

} // namespace bitmaps
