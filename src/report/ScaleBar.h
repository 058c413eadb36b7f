#pragma once
// The scale bar under the to-scale drawings of the geometry and bearing
// pages: numbers at y -13600, the unit after them, and a chequered bar of
// two 60-twip rows from x 2000 between y -14000 and -13880.
//
// The bar is chosen by the height H (display units, without the
// embedment): 0 to 6 by 2 up to H = 9, 0 to 10 by 2 below H = 30, 0 to 30
// by 5 from there. Where those numbers would run into each other or the
// bar would leave the drawing (very low and very high walls, high walls in
// feet), the step is the least of 1, 2 and 5 times a power of ten whose
// numbers stand apart, and the bar runs over as many steps as fit, up to 6.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace report {

inline constexpr int kScaleBarLeft = 2000;
inline constexpr int kScaleBarRight = 11000; // the drawing's right edge
inline constexpr int kScaleLabelY = -13600;

struct ScaleBarText {
    int x = 0;
    std::string text;
};

struct ScaleBarPlan {
    std::vector<ScaleBarText> numbers;
    ScaleBarText unit;
    double cell = 1.0;   // display units of one chequer cell
    double length = 6.0; // display units of the whole bar
};

// `s`: twips per display unit; `width`: the width in twips of a text in the
// font the numbers are printed in.
ScaleBarPlan PlanScaleBar(double height, double s, std::string_view unit,
                          const std::function<int(std::string_view)>& width);

// Plans the bar with the font selected in `dc`, prints its texts through
// `text` (x, text; at kScaleLabelY) and draws the bar.
void DrawScaleBar(fw::DC& dc, double height, double s, bool imperial,
                  const std::function<void(int, std::string_view)>& text);

} // namespace report
