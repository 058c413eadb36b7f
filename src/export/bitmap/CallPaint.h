#pragma once
// CALL_PAINT of the two layout screens: the section the screen draws (the
// wall, its height dimension, layers, loads and water), as the screen shows
// it, captured before the tip or the file dialog shows, saved as a bitmap
// the user names and opened with the desktop's image program, as every
// CALL_PAINT of the result screens does.

namespace fw {
class Window;
}

namespace bitmaps {

// True when the file was written.
bool CallPaint(fw::Window& screen);

} // namespace bitmaps
