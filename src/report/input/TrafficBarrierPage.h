#pragma once
// The traffic barrier page of the report: the impact load inputs of the
// two uppermost layers and the results of their impact checks.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintTrafficBarrierPage(CQzView& view, fw::DC& dc);

} // namespace report
