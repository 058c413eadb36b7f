#pragma once
// The user-specified F* page of an ANALYSIS with experimental pullout
// values: per layer its number, elevation, length and Ci (geosynthetics)
// or F* (metal), in one or two halves of the page.

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintUserFStarPage(CQzView& view, fw::DC& dc);

// Rows of the left half for n layers: all up to 10, then 10, 20 ... 50.
int UserFStarLeftRows(int n);

} // namespace report
