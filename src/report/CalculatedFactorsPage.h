#pragma once
// The calculated factors of an ANALYSIS: one condition and one layer block
// a page, or for at most 23 layers with seismicity both conditions on one
// combined page; the global block below when a search was run and chosen.

#include <string>

class CQzView;

namespace fw {
class DC;
}

namespace report {

// Part 0 is the page; part 1 the page that continues it with the global
// block, when the block would run into the footer below the layer rows
// (both pages, the combined one below its seismic table).
void PrintCalculatedFactorsPage(CQzView& view, fw::DC& dc, int seismic, int block, int part = 0);
bool CalculatedFactorsContinue(const CQzView& view, int block);
void PrintCalculatedFactorsCombinedPage(CQzView& view, fw::DC& dc, int part = 0);
bool CalculatedFactorsCombinedContinues(const CQzView& view);

// A product name as the table prints it: whole up to 12 characters, else
// its first 10 and "..".
std::string ProductDisplayName(const std::string& name);

} // namespace report
