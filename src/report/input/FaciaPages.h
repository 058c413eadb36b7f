#pragma once
// The facia and connection pages of the report, one per mode: the facing
// units, the connection force ratios To/Tmax as a table and a chart, the
// connection test points of block facings and the closing table of the
// connection data.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintFaciaConnectionDesignPage(CQzView& view, fw::DC& dc);
void PrintFaciaConnectionAnalysisPage(CQzView& view, fw::DC& dc);

} // namespace report
