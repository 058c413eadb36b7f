#pragma once
// The global stability page: how the search was made, the seismic
// coefficient, the governing circles at the toe and in terrain
// coordinates, and the strata and water table in terrain coordinates.

class CQzView;
struct CQzApp;

namespace fw {
class DC;
}

namespace report {

void PrintGlobalStabilityPage(CQzView& view, fw::DC& dc);

// The vertical shift of the terrain coordinates in print units: 1000 when
// MV in print units is above 100, else 100.
double TerrainShift(const CQzApp& app, double lengthFactor);

} // namespace report
