#pragma once
// The to-scale cross-section of the bearing capacity page: the wall and the
// ground behind it for each kind of structure, the surcharge band, the
// foundation soil with the ground in front, the reinforced zone as long as
// the static base length, the concentrated loads and a scale bar.
//
// Twips, y upward: the toe of the face stands at (3500, -11500), the wall
// is drawn 2000 high, the ground ends at x 11000.

#include "report/input/PrintLoads.h"

#include <span>

class CQzView;

namespace fw {
class DC;
struct Font;
} // namespace fw

namespace report {

inline constexpr int kLayoutX0 = 3500;
inline constexpr int kLayoutY0 = -11500;
inline constexpr int kLayoutRight = 11000;

// Twips per display unit of length for a drawn height of 2000, or 0 when
// the structure has no height (E + H not above 0): nothing can be drawn.
double BearingLayoutScale(double embedment, double height);

// The end of a slope that starts at (ax, ay) with run r and rise t (twips),
// cut on its line at the right edge. A slope without run ends at its start.
struct LayoutPoint {
    double x = 0, y = 0;
};
LayoutPoint SlopeCrest(double ax, double ay, double run, double rise);

// Draws the cross-section, its loads from the load table in print units
// (ConvertLoadsForPrint) and the scale bar. Entered with the page's title font
// selected; leaves the text font selected and the pen and brush of entry.
// Without a scale (E + H = 0) only the text font is selected.
void DrawBearingLayout(const CQzView& view, fw::DC& dc, const fw::Font& textFont, const fw::Font& titleFont,
                       std::span<const double, kPrintLoadCount> table);

} // namespace report
