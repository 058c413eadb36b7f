/*
 * Draws two ratio curves over a stress axis, with grid, labels, axes and legend, all placed as
 * fractions of the client size. DrawRatioPlot takes the largest stress of both curves, rounds it
 * to an axis end and builds a Frame from it, through which DrawCurve turns points into pixels.
 * Nothing here filters points: a marker stress left in a curve would stretch the axis, so
 * CarryForwardNotGiven has to run before such a curve is drawn.
 */
#include "connection/CurvePlot.h"

#include "connection/PointTable.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"

#include <algorithm>
#include <cmath>

namespace connection {

namespace {

constexpr fw::Color kPlotGrey = fw::RGB(192, 192, 192);

int Px(double v) { return fw::ToCoord(v); }

void Text(fw::DC& dc, int x, int y, std::string_view text, fw::Color color)
{
    dc.SetTextColor(color);
    dc.TextOut(x, y, text);
}

void Line(fw::DC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

} // namespace

double PlotAxisEnd(double largest)
{
    // Written as a negation so that NaN is caught too. The floor keeps the end at 100 or more,
    // since 0 would give trunc(0.999) = 0 and Frame::At divides by the end.
    if (!(largest >= 0.1)) largest = 0.101;
    // Rounds up to the next hundred: 250 gives trunc(3.499) = 3, so 300, while exactly 300 gives
    // trunc(3.999) = 3 and stays 300.
    return 100.0 * std::trunc((largest + 99.9) / 100.0);
}

int PlotTickValue(double axisEnd, int k)
{
    const float step = static_cast<float>(axisEnd / 5.0);
    return static_cast<int>(std::trunc(k * static_cast<double>(step) + 0.5));
}

std::string PlotTickText(double axisEnd, int k) { return fw::Format("%6d", PlotTickValue(axisEnd, k)); }

void CarryForwardNotGiven(double x[5], double y[5], double notGivenAbove)
{
    // Runs upward so that a copied point can be copied again: with points 3 to 5 not given, all
    // three end up equal to point 2. The first point is not tested, having none before it.
    for (int k = 1; k < kTablePoints; ++k)
        if (IsNotGiven(x[k], notGivenAbove)) {
            x[k] = x[k - 1];
            y[k] = y[k - 1];
        }
}

fw::Rect RatioPlotRegion(fw::Size client)
{
    // These fractions do not follow RatioPlotLayout. A layout that draws outside them needs them
    // widened, or a repaint of this region leaves part of the graph stale.
    return fw::Rect{Px(0.01 * client.cx), Px(0.48 * client.cy), Px(0.9 * client.cx), Px(0.99 * client.cy)};
}

// Uses the font already selected and leaves its dotted pen selected, so the caller has to put its
// own pen back.
void DrawCurveLegend(fw::DC& dc, fw::Size client)
{
    const double w = client.cx, h = client.cy;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    Line(dc, Px(0.15 * w + 25), Px(0.95 * h), Px(0.25 * w + 25), Px(0.95 * h));
    Text(dc, Px(0.26 * w + 25), Px(0.938 * h), "Interpolated value", fw::kBlack);
    dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::kBlack});
    for (int i = 0; i < 3; ++i) Line(dc, Px(0.15 * w + 25), Px(0.975 * h) + i, Px(0.25 * w + 25), Px(0.975 * h) + i);
    Text(dc, Px(0.26 * w + 25), Px(0.965 * h), "Extrapolated value", fw::kBlack);
}

namespace {

struct Frame {
    int x0, y0;
    double width, height, axisEnd;
    fw::Point At(double sigma, double ratio) const
    {
        // Pixels grow downward, hence the minus for the ratio. With origin (130, 680), width 700,
        // height 240 and axis end 200, the point (50, 0.5) lands at (305, 560).
        return {Px(x0 + width / axisEnd * sigma), Px(y0 - height * ratio)};
    }
};

void DrawCurve(fw::DC& dc, const Frame& f, const RatioPlotCurve& c, bool holdZeroRatios)
{
    fw::Point p[5];
    for (int k = 0; k < kTablePoints; ++k) {
        p[k] = f.At(c.sigma[k], c.ratio[k]);
        // Takes the height already settled for the previous point, so a run of zero ratios stays
        // level with the last real one. The first point keeps its own height.
        if (holdZeroRatios && k > 0 && c.ratio[k] <= 0.0001) p[k].y = p[k - 1].y;
    }
    const fw::Pen dotted{fw::PenStyle::Dot, 1, c.color};
    dc.SelectPen(dotted);
    for (int d = 1; d >= -1; --d) Line(dc, f.x0, p[0].y + d, p[0].x, p[0].y + d);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, c.color});
    dc.MoveTo(p[0].x, p[0].y - 1);
    for (int k = 1; k < kTablePoints; ++k) dc.LineTo(p[k]);
    dc.SelectPen(dotted);
    const int end = Px(f.x0 + f.width);
    for (int d = 1; d >= -1; --d) Line(dc, p[4].x, p[4].y + d, end, p[4].y + d);
}

} // namespace

void DrawRatioPlot(fw::DC& dc, fw::Size client, const RatioPlotLayout& layout, const RatioPlotCurve& first,
                   const RatioPlotCurve& second, bool imperial)
{
    const double w = client.cx, h = client.cy;
    double largest = 0.0;
    for (int k = 0; k < kTablePoints; ++k) largest = std::max({largest, first.sigma[k], second.sigma[k]});
    // The origin is rounded to whole pixels first, while width and height stay fractional, so grid
    // lines and curve points are rounded from the same base.
    const Frame f{Px(layout.x0 * w), Px(layout.y0 * h), layout.width * w, layout.height * h, PlotAxisEnd(largest)};

    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Pen oldPen = dc.CurrentPen();
    dc.SetBkColor(kPlotGrey);
    dc.SetBkMode(fw::BkMode::Opaque);

    // Ratio grid, 0 to 1.00.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    // The grid's lines stay white; its numbers and the curves' names in ink that reads on the silver.
    Text(dc, f.x0 - 30, f.y0 - 10, "0.00", fw::kBlack);
    // Starts at 1 because the black ratio and stress axes, drawn later, take the place of the
    // lines at 0.
    for (int k = 1; k <= 5; ++k) {
        const int y = Px(f.y0 - f.height * k / 5.0);
        Line(dc, f.x0, y, Px(f.x0 + f.width), y);
        Text(dc, f.x0 - 30, y - 10, fw::Format("%.2f", 0.2 * k), fw::kBlack);
    }
    // Stress grid.
    for (int k = 0; k <= 5; ++k) {
        const int x = Px(f.x0 + f.width * k / 5.0);
        Text(dc, x - 10, f.y0 + 10, PlotTickText(f.axisEnd, k), fw::kBlack);
        if (k > 0) Line(dc, x, f.y0, x, Px(f.y0 - f.height));
    }

    // A curve's name ends a space before the ratio numbers, whatever the
    // width of the window: a narrow one would set it against "0.80".
    const int numbersLeft = f.x0 - 30;
    auto nameX = [&](std::string_view name) {
        const int space = dc.GetTextExtent(" ").cx;
        // The smaller x wins. With w = 500, f.x0 = 65, labelDx 0, a space of 3 and a name of 25
        // pixels, the choice is between 15 and 35 - 28 = 7, so the name starts at 7.
        return std::min(Px(f.x0 - 0.1 * w) + layout.labelDx, numbersLeft - space - dc.GetTextExtent(name).cx);
    };
    DrawCurve(dc, f, first, layout.holdZeroRatios);
    Text(dc, nameX(first.label), Px(f.y0 - f.height) + first.labelDy, first.label, fw::ReadableOn(first.color, kPlotGrey));
    DrawCurve(dc, f, second, layout.holdZeroRatios);
    Text(dc, nameX(second.label), Px(f.y0 - f.height) + second.labelDy, second.label,
         fw::ReadableOn(second.color, kPlotGrey));

    // Drawn after grid and curves so that the axes lie on top where they meet.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.MoveTo(f.x0, Px(f.y0 - f.height));
    dc.LineTo(f.x0, f.y0);
    dc.LineTo(Px(f.x0 + f.width), f.y0);

    const std::string title =
        std::string(layout.title) + (imperial ? " [ lb/ft \u00b2]" : " [ kPa ]");
    Text(dc, Px(0.45 * w), Px(f.y0 + 0.05 * w), title, fw::kBlack);
    DrawCurveLegend(dc, client);

    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}

} // namespace connection
