#pragma once
// The global stability lines that end the summary and factors pages: the
// method of the analysis and, per condition, the minimum Fs with its
// governing circle.

#include <string>

class CQzView;
struct CQzApp;

namespace fw {
class DC;
}

namespace report {

// "  (Using Bishop method and ROR = 0.5)" and its kin.
std::string GlobalMethodClause(const CQzApp& app);
// The block from row `firstRow`.
void PrintGlobalBlock(CQzView& view, fw::DC& dc, int firstRow);

// Whether the summary and factors pages end with the block: a search was
// run and its section is ticked.
bool GlobalLinesWanted(const CQzApp& app);
// Whether the block from row `firstRow` ends above the footer; its last
// line is row firstRow + 5 with seismic conditions, else firstRow + 2.
bool GlobalBlockFits(bool seismic, int firstRow);

} // namespace report
