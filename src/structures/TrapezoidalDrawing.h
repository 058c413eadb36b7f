#pragma once
// The cross-section of a trapezoidal wall painted by CTrapezoidal (retained
// soil with the backslope, the reinforced soil in one to three clusters,
// surcharge, foundation soil, the Hd, H, E and cluster marks, a grid and
// the loads).
// Hd = H + E takes a quarter of the client height.

#include "framework/gfx/DC.h"
#include "structures/StructureDrawing.h"

namespace structures {

// Display units; angles in degrees; clusters 1 (top) to 3.
struct TrapezoidalPicture {
    int width = 0, height = 0;
    bool imperial = false;
    double H = 0, E = 0, batter = 0, beta = 0, S = 0, dead = 0, live = 0;
    int clusters = 3;
    double minLength[3]{}, bottom[3]{};
    LoadSet loads;
    FrontGround front; // bench and slope height in display units
};

// s = 0.25 h / (H + E), origin (0.61 w, 0.60 h) at the foot of the facing.
DrawingFrame TrapezoidalFrame(int width, int height, double designHeight);

void DrawTrapezoidal(fw::DC& dc, const TrapezoidalPicture& p);

} // namespace structures
