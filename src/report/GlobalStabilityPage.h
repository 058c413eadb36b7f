#pragma once
// The global stability page: how the search was made, the seismic
// coefficient, the governing circles at the toe and in terrain
// coordinates, and the strata and water table in terrain coordinates.

class CQzView;
namespace fw {
class DC;
}

namespace report {

void PrintGlobalStabilityPage(CQzView& view, fw::DC& dc);

} // namespace report
