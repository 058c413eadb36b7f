#pragma once
// The reinforcement page of the report: the properties of each
// reinforcement type in one column per type (the ANALYSIS set, or the
// DESIGN set by single or multiple types) and the K/Ka profile against
// depth as a table and a chart.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintReinforcementPage(CQzView& view, fw::DC& dc);

} // namespace report
