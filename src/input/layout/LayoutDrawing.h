#pragma once
// The pictures of the four layer layout editors, drawn through fw::DC from
// plain values so that a test can record them without a dialog:
//
// - the DESIGN editors: a table of the types in use at the top left and an
//   elevation box at the right with one line per layer;
// - the ANALYSIS editors: a legend of the types at the top left and a side
//   view of the wall (face, ground, special structures, for metal the
//   foundation in ochre) with every layer laid off from the face.
//
// Every position is a fraction of the client area, computed in doubles and
// truncated when drawn. The read-outs turn a pointer position back through
// the same mapping the picture was drawn with, so they agree with the drawn
// lines at any client size. With a design height of zero there is no scale:
// only the tables are drawn and the read-outs say "N/A".

#include "framework/gfx/Geometry.h"

#include <string>

namespace fw {
class DC;
}

namespace layoutedit {

// Colours of the five reinforcement types, in every picture and table.
fw::Color TypeColor(int type);
// Layer lines of the analysis side views draw type 4 in pure blue.
fw::Color AnalysisLineColor(int type);

// The editor's working list, display length units, bottom layer first.
struct LayerView {
    int count = 0;
    const double* elevation = nullptr;
    const double* length = nullptr; // analysis editors
    const int* type = nullptr;
};

// --- DESIGN: the table of types and the elevation box ---

struct DesignPicture {
    fw::Size client{};
    bool metal = false;
    int reinforcementKind = 0;
    int designMethod = 0;
    int lastType = 0;       // number of types minus one
    double second[5] = {};  // T ult, or Fy, display units
    double third[5] = {};   // T allowable, or FS x Fy, display units
    double designHeight = 0; // Hd' = E fL + H', display length
    LayerView layers;
};

// T allowable = T ult x Rc / (RFd x RFid x RFc x Fs); Fs taken as 1 under
// the load and resistance factor methods. Display units as `tultDisplay`.
double AllowableStrength(double tultDisplay, double rc, double rfd, double rfid, double rfc, double fs, int designMethod);
// FS x Fy under the allowable-stress methods, Fy alone under the others.
double MetalStressColumn(double fyDisplay, double fs, int designMethod);

void DrawDesignPicture(fw::DC& dc, const DesignPicture& p);

// The elevation box and its scale (pixels per display length unit).
struct DesignBox {
    fw::Rect rect{};
    double scale = 0; // 0: no design height, nothing to draw
};
DesignBox DesignBoxOf(fw::Size client, bool metal, double designHeight);
// "Y = 2.50 m." over the box, "Y = N/A" outside the read-out region.
std::string DesignReadout(fw::Size client, bool metal, double designHeight, bool imperial, fw::Point at);

// --- ANALYSIS: the legend and the side view ---

struct AnalysisPicture {
    fw::Size client{};
    bool metal = false;
    int reinforcementKind = 0;
    int lastType = 0;
    // Legend values in display units: geosynthetics T ult, RFd, RFid, RFc;
    // metal Fy in the first column only.
    double legend[4][5] = {};
    double lengthFactor = 1.0;
    double embedment = 0;       // m
    double wallHeightDisp = 0;  // H', display length
    double batter = 0, backslope = 0; // degrees, of the current geometry
    int geometryKind = 1;
    int structureKind = 1;
    double backslopeRise = 0;   // m
    double abutD = 0, abutHPrime = 0; // m
    double superH1 = 0, superH2 = 0;  // m
    double superBackslope1 = 0, superBackslope2 = 0; // degrees
    double superRise1 = 0, superRise2 = 0;            // m
    double superOffset = 0;     // m
    double superStepRiseDisp = 0; // S2*, display length
    double b2bDistanceW = 0;    // m
    int frontSlopeKind = 4;
    LayerView layers;
};

// The side view's frame: toe, base line, scale and the face's lean.
struct SideFrame {
    double x0 = 0, y0 = 0;
    double scale = 0;   // pixels per display length unit; 0: nothing to draw
    double dx = 0, dy = 0;
    double vertical = 0; // v = cos(b) s: the scale layers are laid off in
    double designHeight = 0;
};
SideFrame SideFrameOf(const AnalysisPicture& p);

void DrawAnalysisPicture(fw::DC& dc, const AnalysisPicture& p);

// "X = 1.20 m." and "Y = 3.40 m." from the toe and the base line of the
// drawn frame; both "N/A" outside the read-out region or without a frame.
struct XYReadout {
    std::string x, y;
};
XYReadout AnalysisReadout(const AnalysisPicture& p, bool imperial, fw::Point at);

} // namespace layoutedit
