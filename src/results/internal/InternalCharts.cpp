/*
 * Draws two bar charts from plain value structs, reading no application state. Both work in
 * fractions of the given width and height, so the drawing scales with the control. The prescribed
 * chart uses two vertical scales that meet at the highest prescribed value, while the actual chart
 * uses one fixed scale that is cut off above 3. Each saves the font, brush and pen it finds and
 * selects them again on the way out, including the early return.
 */
#include "results/internal/InternalCharts.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "results/ResultRules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace internal {

namespace {

const fw::Color kGreen = fw::RGB(0, 128, 0);
const fw::Color kRed = fw::RGB(255, 0, 0);
const fw::Color kYellow = fw::RGB(255, 255, 0);
const fw::Color kBlue = fw::RGB(0, 0, 255);
const fw::Color kDarkRed = fw::RGB(128, 0, 0);
const fw::Color kTitleGrey = fw::RGB(128, 128, 128);
const fw::Color kGrey = fw::RGB(192, 192, 192);

int T(double v) { return fw::ToCoord(v); }

fw::Pen P(fw::Color c, int w = 1, fw::PenStyle s = fw::PenStyle::Solid) { return fw::Pen{s, w, c}; }

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(T(x1), T(y1));
    dc.LineTo(T(x2), T(y2));
}

// A value that a bar can show.
bool Drawable(double v) { return std::isfinite(v) && !results::IsUnboundedRatio(v); }

// Paints the band and its text, then puts the former font back so that the legend and axis numbers
// keep the small font. The text and background colours are not restored; the callers set their own
// afterwards.
void Title(fw::DC& dc, double x, double y, double w, double h, double tx, const std::string& text)
{
    dc.FillSolidRect(fw::Rect{T(x), T(y), T(x + w), T(y + h)}, kTitleGrey);
    const fw::Font before = dc.SelectFont(dc.PointFont(120, "Arial Narrow"));
    dc.SetTextColor(fw::kWhite);
    dc.SetBkColor(kTitleGrey);
    dc.TextOut(T(tx), T(y), text);
    dc.SelectFont(before);
}

} // namespace

void DrawPrescribedChart(fw::DC& dc, const PrescribedChart& c)
{
    const double W = c.width, H = c.height;
    const int n = static_cast<int>(c.prescribed.size());
    const fw::Font font0 = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush brush0 = dc.SelectBrush(fw::Brush::SolidBrush(kGrey));
    const fw::Pen pen0 = dc.SelectPen(P(fw::kBlack));

    const double x0 = 0.52 * W, y0 = (c.metal ? 0.315 : 0.3056) * H, h = 0.15 * H;
    const double titleY = (c.metal ? 0.027 : 0.0262) * H, titleH = (c.metal ? 0.049 : 0.046) * H;
    const std::string what = c.cdr ? "CDR" : "Fs-overall";
    Title(dc, 0.4 * W, titleY, 0.584 * W, titleH, 0.41 * W,
          "Prescribed vs. actual " + what + (c.seismic ? " for SEISMIC loading" : " for STATIC loading"));

    // Legend.
    dc.SetBkColor(kGrey);
    dc.SetTextColor(fw::kTextGreen);
    dc.TextOut(T(0.476 * W), T(0.489 * H), "Satisfactory");
    dc.SetTextColor(fw::kTextRed);
    dc.TextOut(T(0.476 * W), T((c.metal ? 0.522 : 0.515) * H), "Unsatisfactory");
    const double boxG = (c.metal ? 0.492 : 0.48) * H, boxR = (c.metal ? 0.525 : 0.512) * H;
    dc.FillSolidRect(fw::Rect{T(0.42 * W), T(boxG), T(0.46 * W), T(boxG + 0.025 * H)}, kGreen);
    dc.FillSolidRect(fw::Rect{T(0.42 * W), T(boxR), T(0.46 * W), T(boxR + 0.025 * H)}, kRed);

    // The values of one view and the extremes over both (one scale for both views).
    const double pct = c.seismicPercent / 100.0;
    auto prescribedOf = [&](int i, bool seismic) { return c.prescribed[size_t(i)] * (seismic ? pct : 1.0); };
    auto actualOf = [&](int i, bool seismic) {
        const std::vector<double>& a = seismic ? c.actualSeismic : c.actualStatic;
        return size_t(i) < a.size() ? a[size_t(i)] : std::nan("");
    };
    // pMax is the highest prescribed value and dMax the largest excess of an actual value over its
    // own layer's prescribed value. Taking both views keeps the scale unchanged when the user
    // switches; the seismic values count only where they apply.
    double dMax = 0.0, pMax = 0.0;
    for (int i = 0; i < n; ++i) {
        for (bool seismic : {false, true}) {
            if (seismic && !c.seismicApplies) continue;
            const double p = prescribedOf(i, seismic), a = actualOf(i, seismic);
            if (std::isfinite(p)) pMax = std::max(pMax, p);
            if (Drawable(a) && std::isfinite(p)) dMax = std::max(dMax, a - p);
        }
    }

    auto axes = [&] {
        dc.SelectPen(P(kBlue));
        Line(dc, x0 - 2, y0 + h, x0 - 2, y0 - h - 0.05 * H);
        dc.SelectPen(P(fw::kBlack));
        Line(dc, x0 - 5, y0 + h, x0 + 0.4 * W, y0 + h);
        dc.SetTextColor(kBlue);
        dc.SetBkColor(kGrey);
        dc.TextOut(T(x0 - 0.08 * W), T(y0 - 0.23 * H), what);
    };
    // No layer or no prescribed value to scale by: the frame and axes only.
    if (n == 0 || !results::IsUsableLimit(pMax)) {
        axes();
        dc.SelectPen(pen0);
        dc.SelectBrush(brush0);
        dc.SelectFont(font0);
        return;
    }
    // Values from 0 to pMax share the height h between the base line and y0. With h = 60 and pMax
    // = 1.5 a unit is 40 high, so 0.75 ends 30 above the base line.
    const double sP = h / pMax;
    // The tallest bar rises 1.6 h above the prescribed level, or less where
    // that would reach the title band: it stops a little below the band.
    const double rise = std::min(1.6 * h, y0 - (titleY + titleH) - 0.012 * H);
    // A layer's excess over pMax cannot be larger than its excess over its own prescribed value,
    // so no bar passes the rise. The threshold avoids dividing by a zero or tiny excess.
    const double sA = dMax >= 0.00001 ? rise / dMax : rise;
    auto level = [&](double a) { return a < pMax ? y0 + h - a * sP : y0 - (a - pMax) * sA; };

    // The bars and gaps fill exactly 0.4 W: n bars of width b plus n - 1 gaps that total 3 b. For
    // n = 4 that gives b = 0.4 W / 7 and a gap equal to b. A single layer takes its own branch
    // because n - 1 would be zero.
    const double b = 0.4 * W / (n + 3);
    const double g = n == 1 ? 3 * b : 3 * b / (n - 1);
    auto xOf = [&](int i) { return x0 + i * (b + g); };
    for (int i = 0; i < n; ++i) {
        const double p = prescribedOf(i, c.seismic), a = actualOf(i, c.seismic);
        const double x = xOf(i);
        if (Drawable(a) && std::isfinite(p)) {
            double colourBy = a;
            // Only the colour follows this other value; the bar's height still shows the actual
            // one. The seismic view, or a list that is too short, falls back to the actual value.
            if (!c.seismic && size_t(i) < c.colourStatic.size()) colourBy = c.colourStatic[size_t(i)];
            const bool good = colourBy - p > 0;
            const fw::Color col = good ? kGreen : kRed;
            dc.SelectPen(P(col));
            dc.SelectBrush(fw::Brush::SolidBrush(col));
            // The bar spans from the prescribed to the actual level, so it stands above the step
            // line when the layer exceeds its requirement and hangs below it when it falls short.
            const double yp = level(p), ya = level(a);
            const fw::Point pts[] = {{T(x), T(yp)}, {T(x), T(ya)}, {T(x + b), T(ya)}, {T(x + b), T(yp)}};
            dc.Polygon(pts);
        }
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(kGrey);
        // Above 15 layers only every fifth number is written, so that the numbers do not run into
        // each other.
        if (n <= 15) dc.TextOut(T(x), T(y0 + h + 2), fw::Format("%d", i + 1));
        else if ((i + 1) % 5 == 0) dc.TextOut(T(x + g), T(y0 + h + 2), fw::Format("%d", i + 1));
    }
    dc.SelectBrush(fw::Brush::SolidBrush(kGrey));

    // The reference arrow at the first layer's prescribed level, and the step line of every layer's.
    const double yr = level(prescribedOf(0, c.seismic));
    dc.SelectPen(P(kYellow));
    Line(dc, x0 - 0.05 * W, yr, x0 - 0.02 * W, yr);
    dc.MoveTo(T(x0 - 0.02 * W - 12), T(yr + 4));
    dc.LineTo(T(x0 - 0.02 * W), T(yr));
    dc.LineTo(T(x0 - 0.02 * W - 12), T(yr - 4));
    dc.SelectPen(P(kYellow, 2));
    dc.MoveTo(T(x0), T(yr));
    dc.LineTo(T(x0 - 0.5 * g), T(yr));
    // Neighbouring layers meet in the middle of the gap, since x + b + g / 2 is the next layer's x
    // - g / 2. A change of prescribed value therefore shows as a vertical step there, and the last
    // step ends at its bar's edge.
    for (int i = 0; i < n; ++i) {
        const double y = level(prescribedOf(i, c.seismic));
        const double x = xOf(i);
        dc.LineTo(T(x - 0.5 * g), T(y));
        dc.LineTo(T(i == n - 1 ? x + b : x + b + 0.5 * g), T(y));
    }
    // The axes come last so that they lie over the bars and the step line.
    axes();
    dc.SelectPen(pen0);
    dc.SelectBrush(brush0);
    dc.SelectFont(font0);
}

void DrawActualChart(fw::DC& dc, const ActualChart& c)
{
    const double w = c.width, h = c.height;
    const int n = static_cast<int>(c.values.size());
    const fw::Font font0 = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush brush0 = dc.SelectBrush(fw::Brush::SolidBrush(kGrey));
    const fw::Pen pen0 = dc.SelectPen(P(fw::kBlack));

    const std::string what = c.cdr ? "Actual  CDR  for  " : "Actual  Fs-overall  for  ";
    Title(dc, (c.stiffness ? 0.498 : 0.4) * w, 0.024 * h, (c.stiffness ? 0.48 : 0.584) * w, 0.049 * h,
          (c.stiffness ? 0.52 : 0.42) * w, what + (c.seismic ? "SEISMIC  Loading" : "STATIC  Loading"));

    const double x0 = (c.stiffness ? 0.58 : 0.5) * w, S = (c.stiffness ? 0.395 : 0.465) * w;
    // U is the height of one unit of ratio. With h = 400 and the default baseline, y0 is 192 and U
    // is 46, so a value of 2 ends at 100.
    const double y0 = c.baseline * h, U = 0.115 * h;
    // Without layers there is no pitch: the frame and axes only.
    const double V = n > 0 ? S / n : 0.0;
    if (n > 0) {
        const fw::Pen bar = P(kDarkRed, n <= 30 ? 3 : 1);
        const fw::Pen tail = P(kDarkRed, 1, fw::PenStyle::Dot);
        for (int k = 0; k < n; ++k) {
            const double v = c.values[size_t(k)];
            // Zero stands for a layer that is too short, so its place stays empty but its number
            // is still written below.
            if (!Drawable(v) || v == 0.0) continue;
            const double x = k * V + x0 + V / 2 - 3;
            dc.SelectPen(bar);
            if (v <= 3.0) {
                Line(dc, x, y0, x, y0 - v * U);
            } else {
                // Above 3 the bar is cut: a solid part to 3 U, then a dotted tail to 3.5 U that
                // marks the value as off the scale. The tail starts where Line left the current
                // position, so nothing may move it in between. With the numbers above, 5 is solid
                // to 54 and dotted to 31.
                Line(dc, x, y0, x, y0 - 3 * U);
                dc.SelectPen(tail);
                dc.LineTo(T(x), T(y0 - 3.5 * U));
            }
        }
        dc.SelectPen(P(kRed, 2));
        // The red line marks a ratio of 1; the green one marks the required value where the method
        // has one.
        Line(dc, x0, y0 - U, x0 + S, y0 - U);
        if (c.requiredLine && std::isfinite(c.required)) {
            dc.SelectPen(P(kGreen, 2));
            Line(dc, x0, y0 - c.required * U, x0 + S, y0 - c.required * U);
        }
    }
    dc.SelectPen(P(fw::kWhite, 2));
    dc.MoveTo(T(x0 + S), T(y0 + 1));
    dc.LineTo(T(x0), T(y0 + 1));
    dc.LineTo(T(x0), T(y0 - 3.5 * U));
    dc.SelectPen(P(fw::kWhite));
    Line(dc, x0 - 5, y0 - U, x0, y0 - U);
    Line(dc, x0 - 5, y0 - 2 * U, x0 + S, y0 - 2 * U);
    Line(dc, x0 - 5, y0 - 3 * U, x0 + S, y0 - 3 * U);
    dc.SetTextColor(fw::kBlack); // the numbers read on the silver ground; the axes stay white
    dc.SetBkColor(kGrey);
    for (int j = 0; j <= 3; ++j) dc.TextOut(T(x0 - 20), T(y0 - j * U - 5), fw::Format("%d", j));
    for (int k = 0; k < n; ++k)
        if (n <= 15 || (k + 1) % 5 == 0) dc.TextOut(T(k * V + x0 + V / 2 - 3), T(y0 + 0.08 * U), fw::Format("%d", k + 1));
    dc.SelectPen(pen0);
    dc.SelectBrush(brush0);
    dc.SelectFont(font0);
}

} // namespace internal
