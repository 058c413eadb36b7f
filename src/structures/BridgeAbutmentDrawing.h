#pragma once
// The cross-section of a bridge abutment on its reinforced wall, painted by
// the AASHTO abutment dialog: the soil behind the face up to the roadway,
// the surcharge band, the foundation and front soil, a grid, the Hd, H and
// E dimensions, the footing with its back wall and bearing plate, the loads
// as arrows with their legend, and the note for an abutment on piles.
// Design height Hd = H + E always takes a quarter of the client height.

#include "framework/gfx/DC.h"
#include "structures/StructureDrawing.h"

namespace structures {

// Display units (lengths, loads per length), as the dialog shows them.
struct AbutmentPicture {
    int width = 0, height = 0;
    bool imperial = false;
    double H = 0, E = 0, dead = 0, live = 0;
    bool vertical = false, horizontal = false, piles = false;
    double d = 0, bf = 0, b = 0, t = 0, fh = 0, fw = 0, hPrime = 0;
    double e = 0; // distance of the vertical loads from the back of the wall
    double ph = 0, pvDead = 0, pvLive = 0;
    FrontGround front; // bench and slope height in display units here
};

// The frame of the drawing and of the read-out: s = 0.25 h / Hd, origin
// (0.53 w, 0.581 h) at the foot of the face at the base of the embedment.
DrawingFrame AbutmentFrame(int width, int height, double designHeight);

void DrawBridgeAbutment(fw::DC& dc, const AbutmentPicture& p);

} // namespace structures
