#pragma once
// The design data page of the report: the design objectives (DESIGN
// mode), the soils, the earth pressure coefficients, the bearing capacity
// and the seismicity with its reductions.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintDesignDataPage(CQzView& view, fw::DC& dc);

} // namespace report
