#pragma once
// The live sketch of the simple wall on the right of the geometry dialog:
// retained soil with the backslope, uniform surcharge, foundation soil with
// the ground in front, a scale grid, the dimensions Hd, H and E, the face and
// a legend with the concentrated loads. One function of the dialog's current
// values (display units) and the design state, drawn on any fw::DC.

#include "framework/gfx/Geometry.h"

class CQzApp;

namespace fw {
class DC;
}

namespace input {

struct GeometrySketchValues {
    int width = 0, height = 0; // client area, pixels
    // The dialog's values in display units.
    double wallHeight = 0, batter = 0, backslope = 0, backslopeRise = 0;
    double deadSurcharge = 0, liveSurcharge = 0;
    bool strip = false, isolated = false, point = false, horizontal = false;
    // Display factors: length, force per length, force.
    double fLength = 1, fForcePerLength = 1, fForce = 1;
    bool imperial = false;
};

// The scale of the sketch: pixels per display unit, 0 when the design
// height H + E is not above 0 (nothing to scale; no wall is drawn).
double GeometrySketchScale(const GeometrySketchValues& v, double embedmentSi);

void DrawGeometrySketch(fw::DC& dc, const GeometrySketchValues& v, const CQzApp& app);

// The region the dialog repaints when a drawn value changes.
fw::Rect GeometrySketchRegion(int width, int height);
// Where the sketch prints the embedment value and the design height.
fw::Rect GeometryEmbedmentValueRegion(int width, int height);

} // namespace input
