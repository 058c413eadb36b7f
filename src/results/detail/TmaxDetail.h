#pragma once
// What the Tmax detail screen draws: the whole wall with its layers, the
// failure surface, the Tmax of the layer shown, the loads with their
// legend, the water and, on request, the approximate horizontal stress
// distribution over the height from which Tmax follows.

#include "framework/gfx/Geometry.h"

#include <vector>

class CQzApp;

namespace fw {
class DC;
}

namespace detail {

struct DetailLoadSnapshot;

// The view of one paint, in the frame's terms.
struct TmaxView {
    int clientWidth = 0, clientHeight = 0;
    double x0 = 0, y0 = 0, s = 0;      // origin and pixels per display unit
    double fLength = 1.0, fPressure = 1.0;
    int imperial = 0;
    int layer = 0, layerCount = 0;
    double tmax = 0.0;                 // display units
    double wallHeight = 0.0;           // display units
    double batter = 0.0, backslope = 0.0;
    int viewApprox = 0;
    int noteRight = 0;                 // right edge of the NOTE button, pixels
};

// The approximate horizontal stress distribution: exactly 120 points,
// walking the tributary boundaries and the eight concentrated loads (each
// load a step of two points) upward, the points left over repeating the last.
std::vector<fw::Point> TmaxDistribution(const CQzApp& app, const TmaxView& v, const DetailLoadSnapshot& loads);

void DrawTmaxDetail(fw::DC& dc, const CQzApp& app, const TmaxView& v, const DetailLoadSnapshot& loads);

} // namespace detail
