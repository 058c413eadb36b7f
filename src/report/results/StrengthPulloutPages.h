#pragma once
// The report pages of reinforcement strength and pullout: one page per
// check and layer block for layouts of more than 23 layers, one combined
// page (strength section, then pullout section) for shorter ones.

class CQzView;

namespace fw {
class DC;
}

namespace report {

// block 0: layers 1-50, any other block: 51-100.
void PrintStrengthPage(CQzView& view, fw::DC& dc, int block);
void PrintPulloutPage(CQzView& view, fw::DC& dc, int block);
void PrintStrengthPulloutPage(CQzView& view, fw::DC& dc);

} // namespace report
