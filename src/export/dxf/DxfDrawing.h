#pragma once
// The two drawings of the DXF export: the wall layout of a run (kinds 0
// and 1) and the global stability result with its slip circles (kinds 2
// and 3), each written to the DXF writer and painted as the dialog's
// preview from one set of quantities, so file and preview agree.

#include "framework/gfx/DC.h"

#include <vector>

struct CQzApp;
class DxfWriter;

// What the dialog hands a drawing: its check boxes, the opener's choice of
// condition and governing circles, and the preview's zoom and shift.
struct DxfDrawOptions {
    int drawGeometry = 1;
    int drawReinforcement = 1;
    int drawCriticalCircle = 1;
    int drawCirclesAtFace = 1;
    int drawToeCircle = 1;
    int drawDeepCircles = 1;
    int showSeismic = 0;
    // 0..99 layer exit, 100 toe, 1000 + j deep point j; -1 for none.
    int criticalStatic = -1;
    int criticalSeismic = -1;
    double scale = 1.0;   // preview only, at least 0.001
    double panX = 0.0;    // preview only, fractions of the client size
    double panY = 0.0;
};

// Pixels by truncation, held within ±1e7: the preview's scale has no upper
// bound.
int DxfPx(double v);

void WriteLayoutDxf(DxfWriter& out, const CQzApp& app, const DxfDrawOptions& opt);
void PaintLayoutPreview(fw::DC& dc, const CQzApp& app, const DxfDrawOptions& opt, fw::Size client);

void WriteGlobalDxf(DxfWriter& out, const CQzApp& app, const DxfDrawOptions& opt);
void PaintGlobalPreview(fw::DC& dc, const CQzApp& app, const DxfDrawOptions& opt, fw::Size client);

// One circle of the global drawing, display units, not scaled by the
// drawing scale: centre, radius, where its arc starts (in front of or at
// the wall) and ends (behind it). No ends when the circle misses the level
// it should end on: such a circle has no arc in file or preview.
struct DxfCircle {
    int code = 0;   // 0..99 layer, 100 toe, 1000 + j deep point
    int option = 0; // its group's check box
    double xc = 0, yc = 0, r = 0;
    bool hasArc = false;
    double sx = 0, sy = 0, ex = 0, ey = 0;
};

// The global drawing's scale A and its circles in drawing order; computed
// once per file or paint.
struct GlobalDxfCircles {
    double a = 1.0;
    std::vector<DxfCircle> circles;
};
GlobalDxfCircles ComputeGlobalDxfCircles(const CQzApp& app, const DxfDrawOptions& opt);
