/*
 * Draws the two connection charts from plain structures onto a device context: markers stacked on
 * either side of an axis, and bars of ratios against reference lines. Each function returns at
 * once on an empty client area, then saves the DC, draws the title strip and the chart, and
 * restores the DC, so that fonts, pens and colours chosen here do not reach the caller. Positions
 * are worked out in double from the client size and turned into pixels last. Drawing order
 * matters, as later shapes and opaque text cover earlier ones.
 */
#include "connection/ConnectionCharts.h"

#include "framework/gfx/DC.h"
#include "results/ResultRules.h"

#include <algorithm>
#include <cmath>

namespace conn {

namespace {

int T(double v) { return fw::ToCoord(v); }

void Text(fw::DC& dc, int x, int y, const std::string& s) { dc.TextOut(x, y, s); }

void Title(fw::DC& dc, double W, double H, double x, double width, double textX, bool seismic)
{
    // Origin and size are converted apart and then added, so the far edge can differ by a pixel
    // from converting their sum.
    dc.FillSolidRect({T(x * W), T(0.0231 * H), T(x * W) + T(width * W), T(0.0231 * H) + T(0.0495 * H)}, kChartGrey);
    const fw::Font label = dc.SelectFont(dc.PointFont(120, "Arial Narrow"));
    dc.SetTextColor(fw::kWhite);
    dc.SetBkColor(kChartGrey);
    Text(dc, T(textX * W), T(0.027 * H),
         seismic ? "Status  of  CONNECTION  for  SEISMIC  Loading" : "Status  of  CONNECTION  for  STATIC  Loading");
    // The font goes back, but the white text and grey background stay set: both charts choose
    // their own colours before their next text.
    dc.SelectFont(label);
}

// A marker centred on (x, y): circle, square or plus.
void Marker(fw::DC& dc, int shape, int x, int y)
{
    switch (shape) {
    case 0: dc.Ellipse(x - 3, y - 3, x + 3, y + 3); break;
    case 1: dc.Rectangle(x - 3, y - 3, x + 3, y + 3); break;
    default:
        // The plus is two crossed bars, so it takes its colour from pen and brush as the other
        // shapes do.
        dc.Rectangle(x - 1, y - 3, x + 1, y + 3);
        dc.Rectangle(x - 3, y - 1, x + 3, y + 1);
        break;
    }
}

// Marker outlines with the pen and fills with the brush, so both have to change together.
void UseColour(fw::DC& dc, fw::Color c)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, c});
    dc.SelectBrush(fw::Brush::SolidBrush(c));
}

} // namespace

void DrawConnectionMarkerChart(fw::DC& dc, const MarkerChart& c)
{
    if (c.width <= 0 || c.height <= 0) return;
    const double W = c.width, H = c.height;
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    Title(dc, W, H, 0.4, 0.584, 0.42, c.seismicView);

    // Colour key.
    dc.SetBkColor(kChartSilver);
    dc.SetTextColor(fw::kTextGreen);
    Text(dc, T(0.46 * W), T(0.45 * H), "Satisfactory");
    dc.SetTextColor(fw::kTextRed);
    Text(dc, T(0.46 * W), T(0.483 * H - 3), "Unsatisfactory");
    const int shapes = c.plusInKey ? 3 : 2;
    const double keyX[3] = {0.42, 0.435, 0.45};
    UseColour(dc, kChartGreen);
    // Shape numbers follow the order of the criteria, so leaving out the plus only shortens the
    // loop.
    for (int s = 0; s < shapes; ++s) Marker(dc, s, T(keyX[s] * W), T(0.465 * H));
    UseColour(dc, kChartRed);
    for (int s = 0; s < shapes; ++s) Marker(dc, s, T(keyX[s] * W), T(0.5 * H - 3));

    // Axis band.
    const int n = static_cast<int>(c.layers.size());
    const double x0 = 0.56 * W, y0 = 0.29 * H, E = 0.03 * H, D = 0.4 * W;
    // Layers stand G + J apart, J sharing three widths of G among the n - 1 gaps. The last marker
    // thus lies at (n + 2) × G, one G short of the band's end: with n = 4, G = J = D / 7 and it
    // stands at 6D / 7. Adding 3 also keeps the division valid with no layers.
    const double G = D / (n + 3);
    const double J = n > 1 ? 3.0 * G / (n - 1) : 3.0 * G;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    dc.MoveTo(T(x0 - 15), T(y0));
    dc.LineTo(T(x0 + D), T(y0));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kChartBlue});
    dc.SelectBrush(fw::Brush::Hollow());
    // Four steps of E on each side leave room for three stacked markers.
    dc.Rectangle(T(x0 - 15), T(y0 - 4 * E), T(x0 + D), T(y0 + 4 * E));

    // Markers.
    for (int i = 0; i < n; ++i) {
        const int x = T(x0 + i * (G + J));
        // Met and failed marks are counted apart and take the nearest free step, so the shape, not
        // the height, tells the criterion. Met, Failed, Met puts the circle at y0 - E, the square
        // at y0 + E and the plus at y0 - 2E.
        int met = 0, failed = 0;
        for (int k = 0; k < 3; ++k) {
            const Mark m = c.layers[i][k];
            if (m == Mark::None) continue;
            if (m == Mark::Met) {
                UseColour(dc, kChartGreen);
                Marker(dc, k, x, T(y0 - ++met * E));
            } else {
                UseColour(dc, kChartRed);
                Marker(dc, k, x, T(y0 + ++failed * E));
            }
        }
    }

    // Shape legend.
    UseColour(dc, kChartBlue);
    dc.SetTextColor(kChartBlue);
    dc.SetBkColor(kChartSilver);
    Text(dc, T(x0 - 0.065 * W), T(y0 - 5 * E), "Status");
    // `k` counts steps of E above the axis; a negative shape draws the text alone.
    auto row = [&](int shape, double k, const std::string& text) {
        const double y = y0 - k * E + 0.015 * W;
        if (shape >= 0) Marker(dc, shape, T(x0), T(y));
        Text(dc, T(x0 + 0.02 * W), T(y - 0.02 * H), text.empty() ? " " : text);
    };
    row(c.circleLegend.empty() ? -1 : 0, 7, c.circleLegend);
    row(1, 6, c.squareLegend);
    if (c.plusInLegend) row(2, 5, c.plusLegend);

    // Layer numbers.
    for (int i = 0; i < n; ++i) {
        // Beyond 15 layers only each fifth is numbered, so that the figures do not run together:
        // 22 layers show 5, 10, 15 and 20.
        if (n <= 15)
            Text(dc, T(x0 + i * G + (i - 1) * J), T(y0 + 4.5 * E), std::to_string(i + 1));
        else if ((i + 1) % 5 == 0)
            Text(dc, T(x0 + i * (G + J)), T(y0 + 4.5 * E), std::to_string(i + 1));
    }
    dc.RestoreDC(saved);
}

void DrawConnectionBarChart(fw::DC& dc, const BarChart& c)
{
    if (c.width <= 0 || c.height <= 0) return;
    const double W = c.width, H = c.height;
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    Title(dc, W, H, c.titleX, c.titleWidth, c.titleTextX, c.seismicView);

    // P is the height of one unit of ratio, and the bars, reference lines and scale are all
    // measured in it.
    const double x0 = c.x0 * W, y0 = c.y0 * H, N = c.chartWidth * W, P = c.unitHeight * H;
    const int n = c.n;
    // Each layer owns a slot Q wide, its bars standing around the middle by their dx. With no
    // layers Q falls back to N to avoid dividing by zero.
    const double Q = n > 0 ? N / n : N;
    const int barWidth = n > 30 ? 1 : 3;
    for (const BarChart::Bars& b : c.bars) {
        // A series shorter than n simply ends early, and values beyond n are not drawn.
        for (int j = 0; j < n && j < static_cast<int>(b.values.size()); ++j) {
            double v = b.values[j];
            if (!std::isfinite(v) || v < 0.0) v = 0.0; // no value reaches the chart as NaN
            const int x = T(x0 + j * Q + Q / 2) + b.dx;
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, barWidth, b.color});
            dc.MoveTo(x, T(y0));
            // Above 3 the bar no longer tells the size: ratios of 3.2 and 50 both run solid to 3
            // and dotted to 3.5.
            if (v <= 3.0) {
                dc.LineTo(x, T(y0 - v * P));
            } else {
                dc.LineTo(x, T(y0 - 3.0 * P));
                dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, b.color});
                dc.MoveTo(x, T(y0 - 3.0 * P));
                dc.LineTo(x, T(y0 - 3.5 * P));
            }
        }
    }
    for (const BarChart::Reference& r : c.references) {
        // A non-finite reference has no place on the scale and is left out.
        if (!std::isfinite(r.value)) continue;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, r.penWidth, r.color});
        const int y = T(y0 - r.value * P) + r.yAdjust;
        dc.MoveTo(T(x0), y);
        dc.LineTo(T(x0 + N), y);
    }
    // Axes.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kWhite});
    // The axes come after the bars, so that they stay visible over the bars' feet.
    dc.MoveTo(T(x0 + N), T(y0 + 1));
    dc.LineTo(T(x0), T(y0 + 1));
    dc.LineTo(T(x0), T(y0 - 3.5 * P));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
    dc.MoveTo(T(x0 - 5), T(y0 - P));
    dc.LineTo(T(x0), T(y0 - P));
    for (int k = 2; k <= 3; ++k) {
        dc.MoveTo(T(x0 - 5), T(y0 - k * P));
        dc.LineTo(T(x0 + N), T(y0 - k * P));
    }
    dc.SetTextColor(fw::kWhite);
    dc.SetBkColor(kChartSilver);
    for (int k = 0; k <= 3; ++k) fw::LegibleTextOut(dc, T(x0 - 20), T(y0 - k * P - 5), std::to_string(k));
    for (int j = 0; j < n; ++j)
        if (n <= 15 || (j + 1) % 5 == 0) fw::LegibleTextOut(dc, T(x0 + j * Q + Q / 2), T(y0 + 0.08 * P), std::to_string(j + 1));
    const double Dy = 0.03 * H;
    for (const BarChart::Legend& l : c.legend) {
        dc.SetTextColor(l.color);
        // A long entry ends short of the value axis's numbers.
        const double x = std::min(x0 - c.legendX * W, x0 - 24 - dc.GetTextExtent(l.text).cx);
        // The yellow entry keeps its colour, outlined to read on the silver.
        if (l.color == kChartYellow) fw::OutlinedTextOut(dc, T(std::max(x, 2.0)), T(l.y * H + Dy), l.text);
        else Text(dc, T(std::max(x, 2.0)), T(l.y * H + Dy), l.text);
    }
    dc.RestoreDC(saved);
}

} // namespace conn
