/*
 * Shorthands that turn floating-point drawing positions into whole pixels through T before they
 * reach the DC; Line and Path draw with whatever pen the caller has selected.
 */
#include "results/detail/DetailPixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace detail::px {

int T(double v) { return fw::ToCoord(v); }

fw::Point P(double x, double y) { return {T(x), T(y)}; }

fw::Pen PenOf(int width, fw::Color c, fw::PenStyle style) { return fw::Pen{style, width, c}; }

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(T(x1), T(y1));
    dc.LineTo(T(x2), T(y2));
}

void Path(fw::DC& dc, std::initializer_list<fw::Point> pts)
{
    std::vector<fw::Point> v(pts);
    dc.Polyline(v);
}

} // namespace detail::px
