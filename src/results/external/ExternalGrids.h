#pragma once
// The grids the external stability screens share: the type number and
// designated name of a layer, the header of the six-header-row grids, and
// the ANALYSIS grids of sliding and eccentricity that the main screens and
// their extended tables fill alike.

#include <string>

class CQzApp;
class CSpread_7065;

namespace external {

// The header rows -1000 (first) to -995 (sixth).
inline constexpr int Header(int k) { return -1000 + k; }

// Type number of layer i on a DESIGN screen: the layer's own type with
// several types, 0 (shown "N/A") with a single type.
int DesignTypeNumber(const CQzApp& app, int i);
// Type number on an ANALYSIS screen: the analysis layout's in ANALYSIS
// mode, otherwise as DesignTypeNumber.
int SynergyTypeNumber(const CQzApp& app, int i);
// "%d" of t, or "N/A" for 0 (a single type).
std::string TypeText(int t);
// Designated name of type t: names 1..5, type #1 for 0, " " otherwise.
std::string DesignatedName(const CQzApp& app, int t);
// "[m]" or "[ft.]" in the unit row of the external grids.
std::string GridLengthUnit(int units);

// The spans and header texts of the six-header-row grids: the corner
// (showing `corner`), the title over `titleCols` columns, "LAYER #" and the
// column headers of the third header row, the unit row under columns 1, 2.
void PutExternalHeader(CSpread_7065& sheet, int units, const std::string& corner, const std::string& title,
                       int titleCols, const char* const* headers, int headerCount);

// The sliding grid of the ANALYSIS screens (seven columns).
void FillSlidingSynergyGrid(CSpread_7065& sheet, const CQzApp& app, int units, double lf, int visibleRows);
// The e/L grid of the ANALYSIS screens (seven columns).
void FillEccentricSynergyGrid(CSpread_7065& sheet, const CQzApp& app, int units, double lf, int visibleRows,
                              const std::string& corner);

} // namespace external
