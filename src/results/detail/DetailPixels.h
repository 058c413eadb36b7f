#pragma once
// The pixel helpers the level details and the bearing free body draw with:
// every coordinate is computed in floating point and truncated toward zero,
// held within a million pixels either way.

#include "framework/gfx/DC.h"

#include <initializer_list>

namespace detail::px {

int T(double v);
fw::Point P(double x, double y);
fw::Pen PenOf(int width, fw::Color c, fw::PenStyle style = fw::PenStyle::Solid);
void Line(fw::DC& dc, double x1, double y1, double x2, double y2);
void Path(fw::DC& dc, std::initializer_list<fw::Point> pts);

} // namespace detail::px
