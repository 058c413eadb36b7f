#pragma once
// The superimposed walls: the rise S2* of the ground between the walls at
// the upper wall's face and the total height, as plain functions, and the
// elevation of both tiers painted by CSuperImpos (retained soil with both
// backslopes, foundation soil, the walls, grid, dimensions of the heights,
// E1 and the offset, surcharge and loads). The height with E2 always takes
// 30 % of the client height.

#include "framework/gfx/DC.h"
#include "structures/StructureDrawing.h"

#include <string>

namespace structures {

// Display units; angles in degrees.
struct SuperimposedHeights {
    double s2Star = 0.0;
    double total = 0.0; // H = H1 + H2 + S2*
    std::string label;  // "(S2*=0.36 m.)" or "(S2*=S2)"
};
// S2* = D tan(beta2) when that is below S2, else S2.
SuperimposedHeights SuperimposedTotal(double h1, double h2, double s2, double offset, double beta2Deg,
                                      bool imperial);

struct SuperimposedPicture {
    int width = 0, height = 0;
    bool imperial = false;
    double H1 = 0, H2 = 0, S1 = 0, S2 = 0, D = 0, beta1 = 0, beta2 = 0, batter = 0;
    double s2Star = 0, total = 0, dead = 0, live = 0;
    double E1 = 0, E2 = 0;
    LoadSet loads;
    FrontGround front; // bench and slope height in display units
};

// s = 0.3 h / (H1 + H2 + S2* + E2), origin (0.6 w, 0.6 h) at the foot of
// the lower wall's face at the bottom of its embedment.
DrawingFrame SuperimposedFrame(int width, int height, double span);

void DrawSuperimposed(fw::DC& dc, const SuperimposedPicture& p);

} // namespace structures
