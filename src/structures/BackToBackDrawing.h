#pragma once
// The elevation of two walls built back to back, painted by CBackToBack:
// both faces with the fill between them, the foundation soil and the
// embedment, the Hd, H and E dimensions, a grid, the centre line, the
// surcharge bands, the concentrated loads of each wall and, in ANALYSIS,
// the two reinforced zones. Hd = H + E takes a quarter of the client
// height.

#include "framework/gfx/DC.h"
#include "structures/StructureDrawing.h"

namespace structures {

// Display units; angles in degrees.
struct BackToBackPicture {
    int width = 0, height = 0;
    bool imperial = false, analysis = false;
    double H = 0, E = 0, batter = 0, backslope = 0, rise = 0, dead = 0, live = 0;
    double W = 0, L = 0;
    LoadSet loads;
    FrontGround front; // bench and slope height in display units
};

// s = 0.25 h / (H + E), origin (0.58 w, 0.55 h) at the foot of the left face.
DrawingFrame BackToBackFrame(int width, int height, double designHeight);

void DrawBackToBack(fw::DC& dc, const BackToBackPicture& p);

} // namespace structures
