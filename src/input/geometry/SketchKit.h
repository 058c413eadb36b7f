#pragma once
// What the geometry and water sketches share: their colours, whole-pixel
// lines, the load arrow and the sketch font.

#include "framework/gfx/DC.h"

namespace input::sketch {

inline constexpr fw::Color kRetained = fw::RGB(166, 202, 240);
inline constexpr fw::Color kFoundation = fw::RGB(255, 251, 240);
inline constexpr fw::Color kFoundationEdge = fw::RGB(204, 153, 51);
inline constexpr fw::Color kYellow = fw::RGB(255, 255, 0);
inline constexpr fw::Color kRed = fw::RGB(255, 0, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
inline constexpr fw::Color kGreen = fw::RGB(0, 255, 0);
inline constexpr fw::Color kDarkGreen = fw::RGB(0, 128, 0);

inline int I(double v) { return fw::ToCoord(v); } // toward zero, as drawn

void Line(fw::DC& dc, double x1, double y1, double x2, double y2);
// A downward arrow whose tip stands on (x, y): a shaft 48 pixels up and a
// head; the head's one-pixel pen stays selected.
void DownArrow(fw::DC& dc, double x, double y, fw::Color color);
// The sketches' 8-point "MS Sans Serif" for the device.
fw::Font SketchFont(fw::DC& dc);

} // namespace input::sketch
