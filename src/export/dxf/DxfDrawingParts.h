#pragma once
// What the layout and global drawings share: colours of the previews, the
// back-to-back centre-line mark and the unused NORTH block of both files.

#include "framework/gfx/DC.h"

class DxfWriter;

inline constexpr fw::Color kOutlineFill = fw::RGB(166, 202, 240);
inline constexpr fw::Color kOutlineEdge = fw::RGB(0, 0, 255);

// Dashed centre line at x upward from y0 + v/8, with its "C" mark; v the
// wall height in pixels.
void DrawCentreLineMark(fw::DC& dc, double x, double y0, double v);

// The block "NORTH" (a line of 5 units on "LINES") in its own section;
// never inserted.
void WriteNorthBlock(DxfWriter& out);
