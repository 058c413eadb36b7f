#pragma once
// The graph of connection test curves against the confining stress: ratio
// grid 0 to 1.00, stress grid to an axis end that is a multiple of 100,
// each curve solid between its points and dotted (a band three pixels high)
// from the ratio axis to its first point and from its last point on to the
// end of the plot, the axes, the axis title and the legend. The available
// strength dialogs of the CRu/CRs, CRult/CRcr and 2017-2020 forms draw it;
// the same helpers give the other plots of these dialogs their axis ends
// and tick labels.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>

namespace fw {
class DC;
}

namespace connection {

// End of an axis whose largest value is `largest`: below 0.1 it counts as
// 0.101, then 100 x trunc((largest + 99.9) / 100).
double PlotAxisEnd(double largest);
// Tick label k (0 to 5) of an axis ending at `axisEnd`: the whole number
// nearest to k x (axisEnd / 5), the step held in single precision.
int PlotTickValue(double axisEnd, int k);
// The "%6d" text of a tick label.
std::string PlotTickText(double axisEnd, int k);

// A point not given (first value above `notGivenAbove`), from the second on,
// takes the values of the point before it, so the curve ends at the last
// given point.
void CarryForwardNotGiven(double x[5], double y[5], double notGivenAbove);

struct RatioPlotCurve {
    double sigma[5] = {};
    double ratio[5] = {};
    fw::Color color = fw::kBlack;
    std::string label;
    int labelDy = 0; // label at y0 - plot height + labelDy
};

struct RatioPlotLayout {
    double x0 = 0.13, y0 = 0.85;        // origin, fractions of the client size
    double width = 0.7, height = 0.3;   // plot size, fractions of the client size
    int labelDx = 0;                    // curve labels at x0 - 0.1 W + labelDx
    std::string_view title = "Confining stress";
    // A point whose ratio is 0.0001 or less drawn at the height of the point before it.
    bool holdZeroRatios = false;
};

// Draws the whole graph into a client area of `client` pixels; `second`
// is drawn after `first` and covers it where they meet.
void DrawRatioPlot(fw::DC& dc, fw::Size client, const RatioPlotLayout& layout, const RatioPlotCurve& first,
                   const RatioPlotCurve& second, bool imperial);

// The region the graph occupies, which the dialogs invalidate.
fw::Rect RatioPlotRegion(fw::Size client);

// The legend of interpolated (solid) and extrapolated (dotted) values.
void DrawCurveLegend(fw::DC& dc, fw::Size client);

} // namespace connection
