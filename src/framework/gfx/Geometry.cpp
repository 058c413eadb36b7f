/*
 * Decides whether a segment touches a rectangle by narrowing the stretch of it that can lie
 * inside.
 */
#include "framework/gfx/Geometry.h"

#include <algorithm>

namespace fw {

bool SegmentMeetsBox(double ax, double ay, double bx, double by, double left, double top, double right, double bottom)
{
    // Clips the segment's parameter range against the box's four sides.
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: dividing is impossible, and the start point alone decides.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double u = q[i] / p[i];
        // Negative p enters across the side, positive p leaves.
        if (p[i] < 0.0) t0 = std::max(t0, u);
        else t1 = std::min(t1, u);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace fw
