#pragma once
// The geometry and surcharge loads page of the report: the structure's
// heights, slopes, surcharge, abutment and concentrated loads as text beside
// a to-scale drawing of the structure with its loads and layers.

#include "report/input/PrintLoads.h"

class CQzView;

namespace fw {
class DC;
}

namespace report {

// The structure as the page takes it, lengths and surcharges in print
// units, by kind (simple wall, or abutment, superimposed, trapezoidal,
// back-to-back for the complex geometry).
enum class StructureShape { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };

struct GeometryValues {
    StructureShape shape = StructureShape::Simple;
    double H = 0;  // height of the structure
    double E = 0;  // embedment
    double S = 0;  // backslope rise
    double R2 = 0; // superimposed: rise of the ground over the offset
    double dead = 0, live = 0;
    int stripFlag = 0, isolatedFlag = 0, pointFlag = 0, horizontalFlag = 0;
};

GeometryValues GeometryValuesOf(const CQzView& view);

void PrintGeometryAndLoadsPage(CQzView& view, fw::DC& dc);

} // namespace report
