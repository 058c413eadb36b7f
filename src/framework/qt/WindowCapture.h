#pragma once
// Pictures of windows, for the bitmap exports and the captures of the
// drawings: the window's own drawing rendered by the Qt DC, or what the
// user sees of it. Needs the Qt backend's application; includes no Qt.

#include "framework/gfx/DC.h"

#include <functional>
#include <string>

namespace fw {
class Window;
}

namespace fw::qt {

// The window's drawing (its paint handler and custom-drawn controls) at
// its client size, on its background colour (white when it has none).
Bitmap RenderWindowDrawing(Window& window);
// What the user sees of the window's client area: its widget with the
// controls on it; the drawing alone when the window has no widget.
Bitmap CaptureWindow(Window& window);
// A drawing made through the DC on a white bitmap of this size (a null
// bitmap for an empty size): the program's pictures drawn as code.
Bitmap RenderBitmap(Size size, const std::function<void(DC& dc)>& draw);
// Writes a PNG file; false when it cannot be written.
bool SavePng(const Bitmap& bmp, const std::string& path);

} // namespace fw::qt
