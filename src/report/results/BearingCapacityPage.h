#pragma once
// The bearing capacity page: its title, the to-scale drawing of the wall
// and its loads, the static and seismic results and, after an ANALYSIS run
// under the CDR methods, the unfactored applied bearing pressure.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintBearingCapacityPage(CQzView& view, fw::DC& dc);

} // namespace report
