/*
 * Turns a grid of numbers into a flat coloured map, a 3D surface and a legend strip.
 * FindFsExtremes writes the smallest and largest usable value and the centre of the smallest into
 * the field; both drawings read them for band levels, surface heights and the minimum's mark, so
 * it has to run first and again whenever the values change. The map colours its cells through
 * FsBand and FsBandColor, and the legend reads the same colour table from its other end. The 3D
 * drawing and FsField3dMaxScale share one formula for the box's back corner, so that limit and
 * picture agree.
 */
#include "global/drawings/FsFieldDrawing.h"

#include "framework/core/Format.h"
#include "results/ResultRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kFieldDeg = 3.141593 / 180;
const fw::Color kYellow = fw::RGB(255, 255, 0);
const fw::Color kGrey = fw::RGB(192, 192, 192);
// Lowest band first: FsBandColor reads index band - 1 and DrawFsLegend reads backwards, so a
// reordering changes map and legend together.
const fw::Color kBands[10] = {fw::RGB(255, 0, 0),   fw::RGB(204, 51, 51), fw::RGB(153, 51, 51), fw::RGB(102, 51, 51),
                              fw::RGB(51, 51, 51),  fw::RGB(51, 0, 153),  fw::RGB(0, 0, 204),   fw::RGB(51, 51, 255),
                              fw::RGB(0, 153, 255), fw::RGB(0, 204, 255)};

int T(double v) { return fw::ToCoord(v); } // toward zero

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(T(x1), T(y1));
    dc.LineTo(T(x2), T(y2));
}

// A centre outside the span reads as 1.0e6, which the callers take for a centre without a circle:
// no extreme, band 0 and a break in the 3D surface.
float Value(const FsFieldData& f, int k) { return k >= 0 && k < static_cast<int>(f.values.size()) ? f.values[k] : 1.0e6f; }

} // namespace

void FindFsExtremes(FsFieldData& f)
{
    // Start values that the first usable value of 0 or more replaces both at once.
    f.fsMin = 1000.0f;
    f.fsMax = 0.0f;
    f.minCentre = 0;
    const int n = f.nx * f.ny;
    for (int k = 1; k <= n; ++k) {
        const float v = Value(f, k);
        // Written as a negation so that a NaN is skipped too.
        if (!(v < 100)) continue;
        if (v >= f.fsMax) f.fsMax = v;
        if (v <= f.fsMin) {
            f.fsMin = v;
            f.minCentre = k;
        }
    }
    // True only when no value counted: fsMax is still 0 and fsMin still 1000, and both end as 0.
    if (f.fsMax < f.fsMin) f.fsMin = f.fsMax;
}

std::string FsExtremeText(const FsFieldData& f, float value)
{
    // Asks minCentre and not the value, since a field without a minimum has 0 in both extremes.
    return f.minCentre == 0 ? std::string(results::kNotApplicableText) : fw::Format("%.3f", value);
}

int FsBand(float v, float fsMin, float fsMax)
{
    if (!(v < 1000)) return 0;
    for (int j = 1; j <= 9; ++j) {
        // With extremes 1.0 and 2.1 the levels stand 0.1 apart from 1.1 to 1.9: 1.25 passes 1.1
        // and 1.2 and stops at 1.3, band 3. Band 10 takes the last two elevenths, above 1.9. With
        // equal extremes the levels coincide and that value falls in band 1.
        const float level = fsMin + (fsMax - fsMin) * j / 11;
        if (v <= level) return j;
    }
    return 10;
}

fw::Color FsBandColor(int band) { return band >= 1 && band <= 10 ? kBands[band - 1] : kGrey; }

void DrawFsFieldColoured(fw::DC& dc, const FsFieldData& f)
{
    // An empty grid counts as a single cell, which keeps the divisions below defined.
    const int nx = std::max(f.nx, 1), ny = std::max(f.ny, 1);
    for (int k = 1; k <= nx * ny; ++k) {
        const int c = (k - 1) % nx + 1, r = (k - 1) / nx + 1;
        const int band = FsBand(Value(f, k), f.fsMin, f.fsMax);
        if (band == 0) continue; // the background shows
        // Row 1 lies at the bottom. Multiplying before the integer division keeps the rounding
        // from adding up: with nx = 7 column 7 starts at 50 + 1800 / 7 = 307, where six cells of
        // 42 would give 302.
        const int left = 50 + (c - 1) * 300 / nx, top = 250 - r * 200 / ny;
        dc.FillSolidRect(fw::Rect{left, top, left + 300 / nx, top + 200 / ny}, FsBandColor(band));
    }
    const fw::Pen thin{fw::PenStyle::Solid, 1, kYellow};
    dc.SelectPen(thin);
    dc.SetTextColor(fw::kBlack); // the frame and its arrows yellow, their values in ink that reads on the silver
    dc.SetBkColor(kGrey);
    dc.SetBkMode(fw::BkMode::Opaque);
    auto xLabel = [&](double x, const char* prefix, double value) {
        dc.TextOut(T(x - 20), 267, fw::Format("%s%.2f", prefix, value));
        Line(dc, x, 250, x, 265);
        dc.MoveTo(T(x - 5), 257);
        dc.LineTo(T(x), 250);
        dc.LineTo(T(x + 5), 257);
    };
    auto yLabel = [&](double y, const char* prefix, double value) {
        dc.TextOut(370, T(y - 5), fw::Format("%s%.2f", prefix, value));
        Line(dc, 350, y, 365, y);
        dc.MoveTo(357, T(y - 5));
        dc.LineTo(350, T(y));
        dc.LineTo(357, T(y + 5));
    };
    // The arrows point at the centres of the first and last cell, not at the frame's corners: with
    // nx = 10 they stand at x = 65 and 335.
    xLabel(50 + 150.0 / nx, "X1 = ", f.x1);
    xLabel(50 + (nx - 0.5) * 300 / nx, "X2 = ", f.x2);
    yLabel(250 - 100.0 / ny, "Y1 = ", f.y1);
    yLabel(250 - (ny - 0.5) * 200 / ny, "Y2 = ", f.y2);

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kYellow});
    const fw::Point frame[5] = {{50, 250}, {350, 250}, {350, 50}, {50, 50}, {50, 250}};
    dc.Polyline(frame);
    dc.SelectPen(thin);
    // The same integer expressions as for the cells, so that the lines fall on their edges; from
    // 20 rows or columns on, the lines of that direction are left out.
    if (ny < 20)
        for (int j = 0; j <= ny; ++j) Line(dc, 50, 250 - j * 200 / ny, 350, 250 - j * 200 / ny);
    if (nx < 20)
        for (int j = 0; j <= nx; ++j) Line(dc, 50 + j * 300 / nx, 250, 50 + j * 300 / nx, 50);

    // A field without a factor of safety has no minimum to mark.
    if (f.minCentre <= 0) return;
    // Back from the 1-based number to column and row: centre 23 with nx = 10 is column 3, row 3,
    // so mx = 50 + 2.5 * 30 = 125.
    const int c = (f.minCentre - 1) % nx + 1;
    const int r = (f.minCentre - 1) / nx + 1;
    const double mx = 50 + (c - 0.5) * 300 / nx, my = 250 - (r - 0.5) * 200 / ny;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 255, 0)});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 255, 0)));
    dc.Ellipse(T(mx - 5), T(my - 5), T(mx + 5), T(my + 5));
}

namespace {

// "Max Fs" stands this far above the top of the box's back edge.
constexpr double kMaxFsAbove = 20;

// The back corner of the box's floor, on the client's y.
double FloorBackY(const FsFieldData& f, const Fs3dView& v)
{
    const int nx = std::max(f.nx, 1);
    // One column's step down the floor. It has to stay equal to ay in DrawFsField3d, whose grid
    // starts at this corner.
    const double ay = nx > 1 ? 0.26 * v.width * std::sin(v.viewAngle * kFieldDeg) / (nx - 1) : 0;
    return 250 - 0.22 * v.height + ay;
}

} // namespace

double FsField3dMaxScale(const FsFieldData& f, const Fs3dView& v)
{
    if (v.height <= 0) return v.fsScale;
    // With a client 500 high, one column and top 30, the corner is at 250 - 110 = 140 and (140 -
    // 20 - 30 - 1) / 500 gives 0.178. Without room the result is 0 and the box goes flat.
    return std::max(0.0, (FloorBackY(f, v) - kMaxFsAbove - v.top - 1) / v.height); // a pixel for the rounding
}

void DrawFsField3d(fw::DC& dc, const FsFieldData& f, const Fs3dView& v)
{
    struct P {
        double x, y;
    };
    const int nx = std::max(f.nx, 1), ny = std::max(f.ny, 1);
    const double w = v.width, h = v.height;
    // The two floor directions share 60 degrees: a view of 57 leaves 3 for the rows, a view of 30
    // gives 30 to both.
    const double a = v.viewAngle * kFieldDeg, b = (60 - v.viewAngle) * kFieldDeg;
    const double U = 0.26 * w, V = h * std::min(v.fsScale, FsField3dMaxScale(f, v));
    const double ax = nx > 1 ? U * std::cos(a) / (nx - 1) : 0, ay = nx > 1 ? U * std::sin(a) / (nx - 1) : 0;
    const double bx = ny > 1 ? U * std::cos(b) / (ny - 1) : 0, by = ny > 1 ? U * std::sin(b) / (ny - 1) : 0;
    const P O{50 + 0.35 * w + ax, FloorBackY(f, v)};
    // Screen y grows downwards: columns run right and down, rows left and down, so O is the far
    // corner of the floor and XY the near one.
    auto floor = [&](int c, int r) { return P{O.x + (c - 1) * ax - (r - 1) * bx, O.y + (c - 1) * ay + (r - 1) * by}; };
    const P Xe{O.x + U * std::cos(a), O.y + U * std::sin(a)};
    const P Ye{O.x - U * std::cos(b), O.y + U * std::sin(b)};
    const P XY{Xe.x + Ye.x - O.x, Xe.y + Ye.y - O.y};
    auto up = [&](P p) { return P{p.x, p.y - V}; };
    // The lower limit keeps a field of equal values from dividing by zero in height.
    const double range = f.fsMax - f.fsMin > 0.001 ? f.fsMax - f.fsMin : 0.001;
    // Values above the largest Fs (no factor of safety) stop at the box's
    // top rather than leave it through the texts above.
    auto height = [&](float value) { return std::min((value - f.fsMin) * V / range, V); };
    auto pt = [](P p) { return fw::Point{T(p.x), T(p.y)}; };

    const fw::Pen black{fw::PenStyle::Solid, 1, fw::kBlack};
    dc.SelectPen(black);
    auto poly = [&](std::initializer_list<P> ps, fw::Color fill) {
        std::vector<fw::Point> pts;
        for (P p : ps) pts.push_back(pt(p));
        dc.SelectBrush(fw::Brush::SolidBrush(fill));
        dc.Polygon(pts);
    };
    // Far parts go first: the two back walls, the floor, then the surface and last the near edges,
    // each painting over what is behind it.
    poly({Ye, up(Ye), up(O), O}, fw::RGB(240, 240, 240));
    poly({Xe, up(Xe), up(O), O}, fw::RGB(215, 215, 215));
    poly({Ye, XY, Xe, O}, fw::kWhite);
    const fw::Point outline[5] = {pt(O), pt(Xe), pt(XY), pt(Ye), pt(O)};
    dc.Polyline(outline);
    Line(dc, O.x, O.y, O.x, O.y - V);

    // The surface: no segment touches a centre without a circle.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 255)});
    auto surface = [&](int c, int r) {
        const float value = Value(f, (r - 1) * nx + c);
        const P p = floor(c, r);
        return std::pair{value, P{p.x, p.y - height(value) - 1}};
    };
    // Joined runs go out as one polyline each; a centre without a circle
    // (or a value above 999999 before it) breaks the run.
    std::vector<fw::Point> run;
    auto flush = [&] {
        if (run.size() >= 2) dc.Polyline(run);
        run.clear();
    };
    auto walk = [&](int count, auto at) {
        float prev = 0;
        for (int i = 1; i <= count; ++i) {
            const auto [value, p] = at(i);
            // For 1.5, 1.6, 1.0e6, 1.7, 1.8 the third value sends out the first two and starts a
            // run, the fourth flushes that single point, too short to be drawn, and the last two
            // form a run of their own.
            if (!(i > 1 && value < 999999 && !(prev > 999999))) flush();
            run.push_back(pt(p));
            prev = value;
        }
        flush();
    };
    for (int r = 1; r <= ny; ++r) walk(nx, [&](int c) { return surface(c, r); });
    for (int c = 1; c <= nx; ++c) walk(ny, [&](int r) { return surface(c, r); });

    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(150, 150, 150)});
    dc.MoveTo(pt(up(Xe)));
    dc.LineTo(pt(up(XY)));
    dc.LineTo(pt(up(Ye)));
    Line(dc, XY.x, XY.y, XY.x, XY.y - V);

    struct Head {
        P w1, w2;
    };
    Head hx, hy;
    // Offsets of the head's two ends from the arrow's tip; an angle other than 3 and 30 takes the
    // pair for 57.
    if (v.viewAngle == 3) hx = {{-6, -3}, {-6, 3}}, hy = {{8, -5}, {-2, -5}};
    else if (v.viewAngle == 30) hx = {{-5, -5}, {-9, 0}}, hy = {{5, -5}, {9, 0}};
    else hx = {{-8, -5}, {2, -5}}, hy = {{6, -3}, {6, 3}};
    auto arrow = [&](P from, P to, Head hd) {
        dc.SelectPen(black);
        Line(dc, from.x, from.y, to.x, to.y);
        dc.MoveTo(pt(P{to.x + hd.w1.x, to.y + hd.w1.y}));
        dc.LineTo(pt(to));
        dc.LineTo(pt(P{to.x + hd.w2.x, to.y + hd.w2.y}));
    };
    const fw::Color green = fw::RGB(0, 155, 0);
    auto mark = [&](P p) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, green});
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 255, 0)));
        dc.Ellipse(T(p.x - 5), T(p.y - 5), T(p.x + 5), T(p.y + 5));
    };
    dc.SetTextColor(fw::kTextGreen); // the marks' green, dark enough to read on the silver
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.SetBkMode(fw::BkMode::Opaque);
    auto text = [&](P p, double dx, double dy, const std::string& s) { dc.TextOut(T(p.x + dx), T(p.y + dy), s); };
    // A corner's two lines at (dx, dy) and 15 below; where a button covers
    // them, at the other place given.
    auto corner = [&](P p, P at, P other, const std::string& a, const std::string& b) {
        // Here a and b are the two texts and hide the angles of the same names. The extents follow
        // the font selected in dc.
        const fw::Size sa = dc.GetTextExtent(a), sb = dc.GetTextExtent(b);
        auto covered = [&](P d) {
            const fw::Rect r{T(p.x + d.x), T(p.y + d.y), T(p.x + d.x) + std::max(sa.cx, sb.cx), T(p.y + d.y) + 15 + sb.cy};
            return std::any_of(v.buttons.begin(), v.buttons.end(), [&](const fw::Rect& k) {
                return r.left < k.right && k.left < r.right && r.top < k.bottom && k.top < r.bottom;
            });
        };
        // With both places covered the texts stay at the first.
        const P d = covered(at) && !covered(other) ? other : at;
        text(p, d.x, d.y, a);
        text(p, d.x, d.y + 15, b);
    };

    arrow(Xe, P{Xe.x + 30 * std::cos(a), Xe.y + 30 * std::sin(a)}, hx);
    mark(Xe);
    corner(Xe, {10, -35}, {10, 8}, fw::Format("X2 = %.2f", f.x2), fw::Format("Y1 = %.2f", f.y1));
    arrow(Ye, P{Ye.x - 30 * std::cos(b), Ye.y + 30 * std::sin(b)}, hy);
    mark(Ye);
    corner(Ye, {-70, -35}, {-70, 8}, fw::Format("X1 = %.2f", f.x1), fw::Format("Y2 = %.2f", f.y2));
    mark(XY);
    const std::string x2 = fw::Format("X2 = %.2f", f.x2), y2 = fw::Format("Y2 = %.2f", f.y2);
    // Ends the wider text 30 left of the corner.
    const double left = -30.0 - std::max(dc.GetTextExtent(x2).cx, dc.GetTextExtent(y2).cx);
    corner(XY, {-30, 10}, {left, -30}, x2, y2);
    mark(up(O));
    // FsField3dMaxScale leaves room for this same distance, so the two have to change together.
    text(O, -30, -V - kMaxFsAbove, "Max Fs = " + FsExtremeText(f, f.fsMax));

    if (f.minCentre <= 0) return;
    const int r = (f.minCentre - 1) / nx + 1;
    const int c = f.minCentre - (r - 1) * nx;
    // The red spot lies on the floor, below the surface's lowest point.
    const P m = floor(c, r);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(255, 0, 0)});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 0, 0)));
    dc.Ellipse(T(m.x - 3), T(m.y - 3), T(m.x + 3), T(m.y + 3));
}

void DrawFsLegend(fw::DC& dc, const fw::Rect& r)
{
    // Ten bands of 30 of the strip's 300 rows, split by grey lines.
    const double k = r.Height() / 300.0;
    for (int band = 0; band < 10; ++band) {
        // Both edges come from the same truncated expression, so a band ends where the next
        // begins: at 150 rows k = 0.5 and the second band runs from 15 to 30.
        const int top = r.top + T(band * 30 * k), bottom = r.top + T((band + 1) * 30 * k);
        dc.FillSolidRect(fw::Rect{r.left, top, r.right, bottom}, kBands[9 - band]);
    }
    // Drawn after the fills, since each line overwrites the top row of its band.
    for (int band = 1; band < 10; ++band) {
        const int top = r.top + T(band * 30 * k);
        dc.FillSolidRect(fw::Rect{r.left, top, r.right, top + 1}, fw::RGB(134, 134, 134));
    }
}
