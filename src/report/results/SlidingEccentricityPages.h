#pragma once
// The report pages of eccentricity and direct sliding: one page per check
// and layer block for layouts of more than 23 layers, one combined page for
// shorter ones. The sliding tables add the facing resistance a level would
// need to reach the target when that section is ticked.

class CQzView;

namespace fw {
class DC;
}

namespace report {

// block 0: layers 1-50, any other block: 51-100.
void PrintEccentricityPage(CQzView& view, fw::DC& dc, int block);
void PrintDirectSlidingPage(CQzView& view, fw::DC& dc, int block);
void PrintSlidingEccentricityPage(CQzView& view, fw::DC& dc);

} // namespace report
