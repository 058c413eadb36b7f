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
    // Origin as fractions of the client size, and where E is written
    // beside its label (the two abutment dialogs differ in both).
    double originX = 0.53, originY = 0.581;
    double eTextX = 0.17, eTextY = 0.31;
    int eTextDy = 2;
};

// The frame of the drawing and of the read-out: s = 0.25 h / Hd, origin
// (ox w, oy h) at the foot of the face at the base of the embedment.
DrawingFrame AbutmentFrame(int width, int height, double designHeight, double ox = 0.53, double oy = 0.581);

// The footing of the FHWA-NHI-10-024 abutment alone, larger: outline with
// the soil on its heel, bearing, the b and bf+cf dimensions, the loads on
// the bearing, the centre line, ef with the resultant R and Pv-sw.
// Display units.
struct NhiFootingPicture {
    int width = 0, height = 0;
    double d = 0, bf = 0, cf = 0, hPrime = 0, t = 0, b = 0, fh = 0, fw = 0;
    double pvDead = 0, pvLive = 0, ph = 0, pvSw = 0, dSw = 0, ef = 0;
    // Ph in kN/m: the horizontal arrow needs at least 0.1.
    double phSI = 0;
};
// s = 0.25 h / max(d, h'), origin (0.6 w, 0.75 h) at the top of the wall at
// its back face; no scale while max(d, h') is not positive.
DrawingFrame NhiFootingFrame(int width, int height, double d, double hPrime);
void DrawNhiFooting(fw::DC& dc, const NhiFootingPicture& p);

void DrawBridgeAbutment(fw::DC& dc, const AbutmentPicture& p);

} // namespace structures
