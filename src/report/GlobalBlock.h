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

} // namespace report
