#pragma once
// The concentrated loads of the current design in print units, as the
// geometry page and the bearing drawing of the report draw them. Every page
// that shows loads asks for the table again, so none reads a stale copy.
//
// Layout of the 37 values (load k of a run is element first + k - 1):
//   0        point load distance d from the wall face      [m | ft]
//   1-3      strip loads, dead load Pv-d                    [kN/m | lb/ft]
//   4-6      strip loads, live load Pv-l                    [kN/m | lb/ft]
//   7-9      strip loads, distance d from the wall face     [m | ft]
//   10-12    strip loads, footing width b                   [m | ft]
//   13-15    strip loads, depth below the soil surface      [m | ft]
//   16-18    isolated loads, total Pv-d + Pv-l              [kN | lb]
//   19-21    isolated loads, distance d                     [m | ft]
//   22-24    isolated loads, width b                        [m | ft]
//   25-27    isolated loads, footing length L               [m | ft]
//   28-30    isolated loads, depth below the soil surface   [m | ft]
//   31-32    horizontal loads, Ph                           [kN/m | lb/ft]
//   33-34    horizontal loads, horizontal distance Lb       [m | ft]
//   35-36    horizontal loads, depth Zh                     [m | ft]
// A bridge abutment fills only strip load 1 (its bridge seat: Pv-d holds
// dead + live, d its distance, b = fh + t) and horizontal load 1 (Ph, Lb =
// d - b of the footing); every other value is 0.

#include <array>

struct CQzApp;
class CQzView;

namespace report {

inline constexpr int kPrintLoadCount = 37;
using PrintLoads = std::array<double, kPrintLoadCount>;

// First element of each run of the table.
namespace loads {
inline constexpr int kPointD = 0;
inline constexpr int kStripPvDead = 1;
inline constexpr int kStripPvLive = 4;
inline constexpr int kStripD = 7;
inline constexpr int kStripB = 10;
inline constexpr int kStripDepth = 13;
inline constexpr int kIsoTotal = 16;
inline constexpr int kIsoD = 19;
inline constexpr int kIsoB = 22;
inline constexpr int kIsoL = 25;
inline constexpr int kIsoDepth = 28;
inline constexpr int kHorizPh = 31;
inline constexpr int kHorizLb = 33;
inline constexpr int kHorizZh = 35;

// Where a vertical load's label stands, in twips above the arrow's point:
// above the end of its shaft (1000), clear also of the feet of its brackets.
inline constexpr int kLabelRise = 1250;
} // namespace loads

// fL: m to print length, fQ: kN/m to print line load, fP: kN to print force.
PrintLoads ConvertLoadsForPrint(const CQzApp& app, double fL, double fQ, double fP);
// With the view's factors (set by CQzView::PreparePrintValues).
PrintLoads ConvertLoadsForPrint(const CQzView& view);

} // namespace report
