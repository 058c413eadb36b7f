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
// Part 0 is the page; a section that would run into the footer continues,
// whole and with its heading, on the next part.
void PrintDesignDataPage(CQzView& view, fw::DC& dc, int part);
// The design data page and the pages that continue it.
int DesignDataPageCount(const CQzView& view);

} // namespace report
