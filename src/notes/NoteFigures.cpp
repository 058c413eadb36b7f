#include "notes/NoteFigures.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace notefig {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Coordinates in a figure are fractions of its rectangle, (0, 0) top left.
struct Frame {
    const fw::Rect& r;
    int X(double fx) const { return r.left + fw::RoundCoord(fx * (r.right - r.left)); }
    int Y(double fy) const { return r.top + fw::RoundCoord(fy * (r.bottom - r.top)); }
    fw::Point P(double fx, double fy) const { return {X(fx), Y(fy)}; }
    int W() const { return r.right - r.left; }
    int H() const { return r.bottom - r.top; }
};

// How a label stands to its point.
enum : unsigned {
    kLeft = 0,     // the point is at the label's left
    kHCenter = 1,
    kRight = 2,    // the point is at the label's right
    kTop = 0,      // the point is at the label's top
    kVCenter = 4,
    kBottom = 8,   // the point is at the label's bottom
};

// A label kept whole inside the figure, set on the note's own colour (the
// DC's background colour), so that an edge never cuts it and a line that
// passes close by never runs through its letters.
void Text(fw::DC& dc, const fw::Rect& r, int x, int y, std::string_view text, unsigned align = kLeft | kTop)
{
    const fw::Size e = dc.GetTextExtent(text);
    int left = (align & kRight) ? x - e.cx : (align & kHCenter) ? x - e.cx / 2 : x;
    int top = (align & kBottom) ? y - e.cy : (align & kVCenter) ? y - e.cy / 2 : y;
    left = std::max(r.left + 2, std::min(left, r.right - 2 - e.cx));
    top = std::max(r.top + 1, std::min(top, r.bottom - 1 - e.cy));
    dc.FillSolidRect(fw::Rect{left - 2, top, left + e.cx + 2, top + e.cy}, dc.GetBkColor());
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.TextOut(left, top, text);
}

void Label(fw::DC& dc, const Frame& f, double fx, double fy, std::string_view text, unsigned align = kLeft | kTop)
{
    Text(dc, f.r, f.X(fx), f.Y(fy), text, align);
}

void Seg(fw::DC& dc, fw::Point a, fw::Point b)
{
    dc.MoveTo(a);
    dc.LineTo(b);
}

void Line(fw::DC& dc, const Frame& f, double x1, double y1, double x2, double y2)
{
    Seg(dc, f.P(x1, y1), f.P(x2, y2));
}

void Head(fw::DC& dc, fw::Point from, fw::Point to)
{
    const double ax = to.x - from.x, ay = to.y - from.y;
    const double len = std::max(1.0, std::hypot(ax, ay));
    const double ux = ax / len, uy = ay / len;
    const auto at = [&](double back, double side) {
        return fw::Point{fw::RoundCoord(to.x - back * ux - side * uy),
                         fw::RoundCoord(to.y - back * uy + side * ux)};
    };
    Seg(dc, to, at(7, 3));
    Seg(dc, to, at(7, -3));
}

void ArrowPx(fw::DC& dc, fw::Point from, fw::Point to)
{
    Seg(dc, from, to);
    Head(dc, from, to);
}

void Arrow(fw::DC& dc, const Frame& f, double x1, double y1, double x2, double y2)
{
    ArrowPx(dc, f.P(x1, y1), f.P(x2, y2));
}

// A dimension between two points, arrows at both ends.
void Dimension(fw::DC& dc, fw::Point a, fw::Point b)
{
    Seg(dc, a, b);
    Head(dc, b, a);
    Head(dc, a, b);
}

void Setup(fw::DC& dc)
{
    dc.SetBkMode(fw::BkMode::Transparent);
    // 9 points at the screen's 96 pixels per inch: Greek letters, primes
    // and indices stay readable beside the 8-point text of the notes.
    dc.SelectFont(fw::Font{"Arial", -12});
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hollow());
}

void Pen(fw::DC& dc, fw::PenStyle style, fw::Color c = fw::kBlack) { dc.SelectPen(fw::Pen{style, 0, c}); }

// Reinforced block with layers, face at fx0, back at fx1, from fyTop to fyBase.
void Block(fw::DC& dc, const Frame& f, double fx0, double fx1, double fyTop, double fyBase, int layers)
{
    dc.Rectangle(f.X(fx0), f.Y(fyTop), f.X(fx1), f.Y(fyBase));
    for (int i = 1; i <= layers; ++i) {
        const double y = fyTop + (fyBase - fyTop) * i / (layers + 1);
        Line(dc, f, fx0, y, fx1, y);
    }
}

// Points of a circle's arc, from angle a0 to a1 (radians, counter-clockwise
// on the screen, 0 pointing right), in pixels.
std::vector<fw::Point> ArcPoints(double cx, double cy, double radius, double a0, double a1, int steps = 48)
{
    std::vector<fw::Point> pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        pts.push_back({fw::RoundCoord(cx + radius * std::cos(a)),
                       fw::RoundCoord(cy - radius * std::sin(a))});
    }
    return pts;
}

// The small centre mark of a circle.
void CentreMark(fw::DC& dc, int x, int y)
{
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
    dc.SelectBrush(fw::Brush::Hollow());
}

} // namespace

void Emblem(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 210, 0)));
    dc.Ellipse(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    dc.SelectFont(fw::Font{"Arial", -(r.bottom - r.top) * 2 / 3, fw::FW_BOLD});
    dc.TextOut((r.left + r.right) / 2, r.top + (r.bottom - r.top) / 8, "!");
}

void Meyerhof(fw::DC& dc, const fw::Rect& r)
{
    // A reinforced block of height H and length L under a backslope of
    // angle beta; the fill above it (V2) and FT on the vertical plane of
    // height h at its back, at h/3 and inclined at delta; the base stress
    // acting over L - 2e.
    Setup(dc);
    const Frame f{r};
    const double x0 = 0.14, x1 = 0.56, top = 0.36, base = 0.78;
    Block(dc, f, x0, x1, top, base, 3);
    // Backslope from the top of the face, then the crest.
    const double slope = 0.42; // rise per width, in fractions of the figure
    const double crestX = 0.74, crestY = top - slope * (crestX - x0);
    Line(dc, f, x0, top, crestX, crestY);
    Line(dc, f, crestX, crestY, 0.99, crestY);
    // The plane of h at the back of the block.
    const double backTop = top - slope * (x1 - x0);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, x1, backTop, x1, base);
    Pen(dc, fw::PenStyle::Solid);
    // FT at h/3 above the base, parallel to the slope.
    const double ftY = base - (base - backTop) / 3;
    const double ftX = 0.86, ftStartY = ftY - slope * (ftX - x1);
    Arrow(dc, f, ftX, ftStartY, x1 + 0.01, ftY);
    // h/3 and H, L dimensions.
    Dimension(dc, f.P(x1 + 0.05, ftY + 0.01), f.P(x1 + 0.05, base));
    Dimension(dc, f.P(x0 - 0.05, top), f.P(x0 - 0.05, base));
    Dimension(dc, f.P(x0, base + 0.05), f.P(x1, base + 0.05));
    // Base stress over L - 2e (from the face).
    for (int i = 0; i < 5; ++i) {
        const double x = x0 + 0.02 + i * 0.062;
        Arrow(dc, f, x, 0.99, x, base + 0.09);
    }
    Label(dc, f, x0 + 0.02 + 4 * 0.062 + 0.03, 0.9, "\u03c3v over L \u2212 2e", kLeft | kTop);
    Label(dc, f, (x0 + x1) / 2, (top + (base - top) / 4 + top + (base - top) / 2) / 2, "V1 = \u03b3r H L",
          kHCenter | kVCenter);
    Label(dc, f, x1 - 0.07, top - 0.03, "V2", kHCenter | kBottom);
    Label(dc, f, ftX + 0.01, ftStartY, "FT, \u03b4", kLeft | kVCenter);
    Label(dc, f, x1 + 0.07, (ftY + base) / 2, "h/3", kLeft | kVCenter);
    Label(dc, f, x1 + 0.02, (backTop + ftY) / 2, "h", kLeft | kVCenter);
    Label(dc, f, x0 - 0.07, (top + base) / 2, "H", kRight | kVCenter);
    Label(dc, f, x0 - 0.01, base + 0.05, "L", kRight | kVCenter);
    // Beta above the slope, near the top of the face.
    Label(dc, f, x0 + 0.12, top - slope * 0.12 - 0.02, "\u03b2", kHCenter | kBottom);
}

void ExtensibleZone(fw::DC& dc, const fw::Rect& r)
{
    // A vertical wall of height H with a backslope beta; the planar surface
    // of maximum stress rises from the toe at psi and splits each layer of
    // length L into the active length La and the resistant length Le.
    Setup(dc);
    const Frame f{r};
    const int x0 = f.X(0.16), x1 = f.X(0.72), top = f.Y(0.22), base = f.Y(0.86);
    const int layers = 4;
    dc.Rectangle(x0, top, x1, base);
    for (int i = 1; i <= layers; ++i) {
        const int y = top + (base - top) * i / (layers + 1);
        Seg(dc, {x0, y}, {x1, y});
    }
    // Backslope and crest.
    Seg(dc, {x0, top}, {f.X(0.42), f.Y(0.06)});
    Seg(dc, {f.X(0.42), f.Y(0.06)}, {f.X(0.99), f.Y(0.06)});
    // The surface at psi = 60 degrees (45 + 30/2) from the toe to the top of the block.
    const double psi = 60.0 * kPi / 180.0;
    const int reach = static_cast<int>((base - top) / std::tan(psi));
    Pen(dc, fw::PenStyle::Dash, fw::RGB(200, 0, 0));
    Seg(dc, {x0, base}, {x0 + reach, top});
    Pen(dc, fw::PenStyle::Solid);
    // La and Le on the second layer from the top, just above it.
    const int layerY = top + (base - top) * 2 / (layers + 1);
    const int split = x0 + static_cast<int>((base - layerY) / std::tan(psi));
    Dimension(dc, {x0, layerY - 8}, {split, layerY - 8});
    Dimension(dc, {split, layerY - 8}, {x1, layerY - 8});
    Dimension(dc, {x0 - 12, top}, {x0 - 12, base});
    Dimension(dc, {x0, base + 10}, {x1, base + 10});
    // The angle psi at the toe.
    dc.Arc(x0 - 22, base - 22, x0 + 22, base + 22, x0 + 22, base, x0 + 11, base - 19);

    const int bandTop = top + (base - top) / (layers + 1);
    Text(dc, r, (x0 + split) / 2, layerY - 10, "La", kHCenter | kBottom);
    Text(dc, r, (split + x1) / 2, layerY - 10, "Le", kHCenter | kBottom);
    Text(dc, r, x0 + 4, (top + bandTop) / 2, "Active zone", kLeft | kVCenter);
    Text(dc, r, x1 - 4, base - (base - top) / (layers + 1) / 2, "Resistant zone", kRight | kVCenter);
    Text(dc, r, x0 + 26, base - 4, "\u03c8", kLeft | kBottom);
    Text(dc, r, x0 - 16, (top + base) / 2, "H", kRight | kVCenter);
    Text(dc, r, (x0 + x1) / 2, base + 12, "L", kHCenter | kTop);
    Text(dc, r, f.X(0.27), f.Y(0.14) - 2, "\u03b2", kRight | kBottom);
}

void BrokenBackslope(fw::DC& dc, const fw::Rect& r)
{
    // A broken backslope of angle beta and its equivalent infinite slope I
    // over 2H behind the face; FT on the vertical plane of height h.
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.1, 0.42, 0.38, 0.86, 3);
    Line(dc, f, 0.1, 0.38, 0.5, 0.14);
    Line(dc, f, 0.5, 0.14, 0.99, 0.14);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.1, 0.38, 0.99, 0.2);
    Line(dc, f, 0.42, 0.3, 0.42, 0.86);
    Pen(dc, fw::PenStyle::Solid);
    Arrow(dc, f, 0.72, 0.62, 0.43, 0.7);
    Label(dc, f, 0.22, 0.26, "\u03b2", kRight | kBottom);
    Label(dc, f, 0.8, 0.25, "I", kHCenter | kTop);
    Label(dc, f, 0.07, 0.62, "H", kRight | kVCenter);
    Label(dc, f, 0.26, 0.88, "L", kHCenter | kTop);
    Label(dc, f, 0.6, 0.13, "rise h \u2212 H over 2H", kLeft | kBottom);
    Label(dc, f, 0.6, 0.6, "FT = \u00bd \u03b3b h\u00b2 Kab, at h/3", kLeft | kBottom);
}

void RorCircle(fw::DC& dc, const fw::Rect& r)
{
    // A slip circle crossing a reinforcement layer at P. There the force T
    // is horizontal for ror = 0.0, tangential to the circle for ror = 1.0,
    // and at theta = ror x theta-tangential in between.
    Setup(dc);
    const Frame f{r};
    const double cx = f.X(0.36), cy = f.Y(0.02), radius = f.H() * 0.86;
    const int layerY = f.Y(0.62);
    // Where the circle crosses the layer, on its right-hand side.
    const double dy = layerY - cy;
    const double px = cx + std::sqrt(std::max(0.0, radius * radius - dy * dy));
    const fw::Point p{fw::RoundCoord(px), layerY};
    // The layer up to P; beyond it the horizontal force stands for it.
    Seg(dc, {f.X(0.04), layerY}, p);
    const std::vector<fw::Point> arc = ArcPoints(cx, cy, radius, -0.12 * kPi, -0.85 * kPi);
    dc.Polyline(arc);
    // The tangent at P points up the circle (away from the centre's foot).
    const double tx = dy / radius, ty = -(px - cx) / radius; // unit tangent, screen axes
    const double len = f.W() * 0.22;
    const double tangential = std::atan2(-ty, tx);
    const fw::Point tip1{fw::RoundCoord(px + len * tx), fw::RoundCoord(layerY + len * ty)};
    const fw::Point tip0{fw::RoundCoord(px + len), layerY};
    const double mid = tangential * 0.5;
    const fw::Point tipMid{fw::RoundCoord(px + len * std::cos(mid)),
                           fw::RoundCoord(layerY - len * std::sin(mid))};
    ArrowPx(dc, p, tip0);
    ArrowPx(dc, p, tip1);
    Pen(dc, fw::PenStyle::Dash);
    ArrowPx(dc, p, tipMid);
    Pen(dc, fw::PenStyle::Solid);
    CentreMark(dc, p.x, p.y);

    Text(dc, r, tip0.x + 4, layerY, "ror = 0.0", kLeft | kVCenter);
    Text(dc, r, tip1.x + 4, tip1.y, "ror = 1.0 (tangential)", kLeft | kBottom);
    Text(dc, r, tipMid.x + 4, tipMid.y, "T at \u03b8", kLeft | kVCenter);
    Text(dc, r, p.x - 4, layerY - 3, "P", kRight | kBottom);
    Text(dc, r, tip0.x, layerY + 4, "reinforcement layer", kRight | kTop);
    Text(dc, r, f.X(0.2), f.Y(0.3), "slip circle", kRight | kVCenter);
}

void BackToBack(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.1, 0.38, 0.15, 0.9, 4);
    Block(dc, f, 0.62, 0.9, 0.15, 0.9, 4);
    Pen(dc, fw::PenStyle::DashDot);
    Line(dc, f, 0.5, 0.12, 0.5, 0.98);
    Pen(dc, fw::PenStyle::Solid);
    const int y = f.Y(0.15) + (f.Y(0.9) - f.Y(0.15)) * 5 / 10;
    Dimension(dc, {f.X(0.38), y}, {f.X(0.62), y});
    Dimension(dc, f.P(0.05, 0.15), f.P(0.05, 0.9));
    Text(dc, r, f.X(0.44), y - 3, "D", kHCenter | kBottom);
    Text(dc, r, f.X(0.04), (f.Y(0.15) + f.Y(0.9)) / 2, "Hd", kRight | kVCenter);
    Text(dc, r, f.X(0.51), f.Y(0.02), "C.L.", kLeft | kTop);
}

void TwoPartWedge(fw::DC& dc, const fw::Rect& r)
{
    // The equivalent two-part approach: the reinforced zone as the passive
    // wedge, the active wedge ABC behind the vertical plane AB, and Pa on
    // AB at the user's delta; omega is the batter of the face.
    Setup(dc);
    const Frame f{r};
    dc.MoveTo(f.X(0.06), f.Y(0.88));
    dc.LineTo(f.X(0.16), f.Y(0.24));
    dc.LineTo(f.X(0.95), f.Y(0.24));
    Line(dc, f, 0.06, 0.88, 0.55, 0.88);
    Line(dc, f, 0.55, 0.24, 0.55, 0.88);
    Pen(dc, fw::PenStyle::Dash, fw::RGB(200, 0, 0));
    Line(dc, f, 0.55, 0.88, 0.86, 0.24);
    Pen(dc, fw::PenStyle::Solid);
    Arrow(dc, f, 0.8, 0.56, 0.56, 0.66);
    // Omega: the batter against the vertical at the toe.
    Pen(dc, fw::PenStyle::Dot);
    Line(dc, f, 0.06, 0.88, 0.06, 0.5);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.56, 0.22, "A", kLeft | kBottom);
    Label(dc, f, 0.56, 0.9, "B", kLeft | kTop);
    Label(dc, f, 0.86, 0.22, "C", kHCenter | kBottom);
    Label(dc, f, 0.32, 0.56, "passive wedge", kHCenter | kVCenter);
    Label(dc, f, 0.68, 0.34, "active wedge", kHCenter | kVCenter);
    Label(dc, f, 0.81, 0.56, "Pa, \u03b4", kLeft | kVCenter);
    Label(dc, f, 0.08, 0.56, "\u03c9", kLeft | kVCenter);
}

void NonUniformLengths(fw::DC& dc, const fw::Rect& r)
{
    // Left, Figure D: the monolithic block of the common approach, W1 over
    // L1 (the length of the short bottom layers) and W2 over L2 beyond it,
    // Pa on the back of the whole block. Right, Figure E: Pa on the
    // vertical section AB at the end of the short layers, at delta, with
    // the active wedge ABC; the base along L2 does not count.
    Setup(dc);
    for (int panel = 0; panel < 2; ++panel) {
        const fw::Rect half{panel == 0 ? r.left : (r.left + r.right) / 2 + 6, r.top,
                            panel == 0 ? (r.left + r.right) / 2 - 6 : r.right, r.bottom};
        const Frame f{half};
        const double x0 = 0.12, xs = 0.46, xl = 0.76, top = 0.2, base = 0.8;
        // Long upper layers, short lower layers.
        Line(dc, f, x0, top, x0, base);
        for (int i = 0; i < 5; ++i) {
            const double y = top + (base - top) * (i + 1) / 6;
            Line(dc, f, x0, y, i < 2 ? xl : xs, y);
        }
        Line(dc, f, x0, top, 0.99, top);
        Line(dc, f, x0, base, 0.99, base);
        Label(dc, f, 0.02, 0.02, panel == 0 ? "Figure D" : "Figure E", kLeft | kTop);
        if (panel == 0) {
            // The block of the common approach, split at the end of the short layers.
            Pen(dc, fw::PenStyle::Solid);
            Line(dc, f, xl, top, xl, base);
            Pen(dc, fw::PenStyle::Dash);
            Line(dc, f, xs, top, xs, base);
            Pen(dc, fw::PenStyle::Solid);
            Arrow(dc, f, 0.98, 0.6, xl + 0.01, 0.6);
            Dimension(dc, f.P(x0, base + 0.07), f.P(xs, base + 0.07));
            Dimension(dc, f.P(xs, base + 0.07), f.P(xl, base + 0.07));
            const double band = (base - top) / 6;
            Label(dc, f, (x0 + xs) / 2, base - band * 1.5, "W1", kHCenter | kVCenter);
            Label(dc, f, (xs + xl) / 2, base - band * 1.5, "W2", kHCenter | kVCenter);
            Label(dc, f, (x0 + xs) / 2, base + 0.09, "L1", kHCenter | kTop);
            Label(dc, f, (xs + xl) / 2, base + 0.09, "L2", kHCenter | kTop);
            Label(dc, f, 0.98, 0.58, "Pa", kRight | kBottom);
        } else {
            // Section AB, the wedge ABC and Pa on AB at delta.
            Line(dc, f, xs, top, xs, base);
            Pen(dc, fw::PenStyle::Dash, fw::RGB(200, 0, 0));
            Line(dc, f, xs, base, 0.95, top);
            Pen(dc, fw::PenStyle::Solid);
            Arrow(dc, f, 0.76, 0.52, xs + 0.01, 0.6);
            Dimension(dc, f.P(x0, base + 0.07), f.P(xs, base + 0.07));
            Label(dc, f, xs - 0.01, top - 0.01, "A", kRight | kBottom);
            Label(dc, f, xs - 0.01, base - 0.01, "B", kRight | kBottom);
            Label(dc, f, 0.95, top - 0.01, "C", kHCenter | kBottom);
            Label(dc, f, 0.77, 0.52, "Pa, \u03b4", kLeft | kBottom);
            Label(dc, f, (x0 + xs) / 2, base + 0.09, "L1", kHCenter | kTop);
        }
    }
}

namespace {

// The slope sketches are drawn to one scale in both directions: u pixels
// for one unit of the sketch (the figure's height), the sketch centred.
struct Sketch {
    const fw::Rect& r;
    double u, ox;
    Sketch(const fw::Rect& rect, double width) : r(rect), u(rect.bottom - rect.top)
    {
        ox = r.left + (r.right - r.left - width * u) / 2;
    }
    double X(double x) const { return ox + x * u; }
    double Y(double y) const { return r.top + y * u; }
    fw::Point P(double x, double y) const
    {
        return {fw::RoundCoord(X(x)), fw::RoundCoord(Y(y))};
    }
};

// Ground: the toe level on the left, the face from the toe up to the crest
// edge, the crest on the right (sketch units).
struct Slope {
    double toeX, toeY, crestX, crestY;
    double FaceX(double t) const { return toeX + t * (crestX - toeX); }
    double FaceY(double t) const { return toeY + t * (crestY - toeY); }
};

void DrawSlope(fw::DC& dc, const Sketch& k, const Slope& s)
{
    const fw::Point pts[] = {{k.r.left, k.P(0, s.toeY).y}, k.P(s.toeX, s.toeY), k.P(s.crestX, s.crestY),
                             {k.r.right, k.P(0, s.crestY).y}};
    dc.Polyline(pts);
}

struct Circle {
    double cx, cy, radius; // pixels
    double Angle(double x, double y) const { return std::atan2(-(y - cy), x - cx); }
};

// The circle through a and b (pixels) whose centre lies `offset` pixels
// from the middle of ab, to the left of the way from a to b.
Circle Through(double ax, double ay, double bx, double by, double offset)
{
    const double dx = bx - ax, dy = by - ay, len = std::max(1.0, std::hypot(dx, dy));
    const double cx = (ax + bx) / 2 + dy / len * offset, cy = (ay + by) / 2 - dx / len * offset;
    return {cx, cy, std::hypot(ax - cx, ay - cy)};
}

// The arc of c from a to b on the side of ab away from the centre.
void MinorArc(fw::DC& dc, const Circle& c, double ax, double ay, double bx, double by)
{
    const double a0 = c.Angle(ax, ay);
    double sweep = c.Angle(bx, by) - a0;
    while (sweep > kPi) sweep -= 2 * kPi;
    while (sweep <= -kPi) sweep += 2 * kPi;
    dc.Polyline(ArcPoints(c.cx, c.cy, c.radius, a0, a0 + sweep));
}

// The centre with its label, and a radius drawn to the arc at `angle`.
void CentreAndRadius(fw::DC& dc, const fw::Rect& r, const Circle& c, double angle, bool labelBelow = false)
{
    const int x = fw::RoundCoord(c.cx), y = fw::RoundCoord(c.cy);
    const fw::Point end{fw::RoundCoord(c.cx + c.radius * std::cos(angle)),
                        fw::RoundCoord(c.cy - c.radius * std::sin(angle))};
    Seg(dc, {x, y}, end);
    CentreMark(dc, x, y);
    // The centre's label on the side away from the radius.
    const bool radiusRight = end.x >= x;
    Text(dc, r, radiusRight ? x - 5 : x + 5, labelBelow ? y + 4 : y - 4, "(Xc, Yc)",
         (radiusRight ? kRight : kLeft) | (labelBelow ? kTop : kBottom));
    // R beside the outer part of the radius, clear of the line.
    const double ux = std::cos(angle), uy = -std::sin(angle);
    const double nx = uy < 0 ? -uy : uy, ny = uy < 0 ? ux : -ux; // the normal that points right
    const double along = 0.8 * c.radius;
    Text(dc, r, fw::RoundCoord(c.cx + along * ux + 10 * nx),
         fw::RoundCoord(c.cy + along * uy + 10 * ny), "R", kHCenter | kVCenter);
}

} // namespace

void OverhangingCircle(fw::DC& dc, const fw::Rect& r)
{
    // The circle's centre lies below the point K where it meets the crest:
    // between K and its rightmost point the circle climbs back over its own
    // centre, and the ground left above that part overhangs the sliding
    // mass (shaded).
    Setup(dc);
    const Sketch k(r, 1.6);
    const Slope s{0.35, 0.62, 0.62, 0.1};
    const double tx = k.X(s.toeX), ty = k.Y(s.toeY), kx = k.X(0.95), ky = k.Y(s.crestY);
    // The centre well below the middle of TK, so that it lies below K.
    const Circle c = Through(tx, ty, kx, ky, -0.12 * k.u);
    const double aT = c.Angle(tx, ty), aK = c.Angle(kx, ky);
    std::vector<fw::Point> overhang = ArcPoints(c.cx, c.cy, c.radius, 0.0, aK, 24);
    overhang.push_back({fw::RoundCoord(c.cx + c.radius), fw::RoundCoord(ky)});
    dc.SelectPen(fw::Pen{fw::PenStyle::Null, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::BDiagonal, fw::RGB(80, 80, 80)));
    dc.Polygon(overhang);
    dc.SelectBrush(fw::Brush::Hollow());
    Pen(dc, fw::PenStyle::Solid);
    DrawSlope(dc, k, s);
    dc.Polyline(ArcPoints(c.cx, c.cy, c.radius, aT, aK < aT ? aK + 2 * kPi : aK));
    // The vertical through the rightmost point bounds the overhang.
    Pen(dc, fw::PenStyle::Dot);
    const int right = fw::RoundCoord(c.cx + c.radius);
    Seg(dc, {right, fw::RoundCoord(c.cy)}, {right, fw::RoundCoord(ky)});
    Seg(dc, {fw::RoundCoord(c.cx), fw::RoundCoord(c.cy)},
        {right, fw::RoundCoord(c.cy)});
    Pen(dc, fw::PenStyle::Solid);
    CentreAndRadius(dc, r, c, -0.6 * kPi);
    ArrowPx(dc, {right + 40, fw::RoundCoord(ky) + 24},
            {right - 4, fw::RoundCoord((ky + c.cy) / 2)});
    Text(dc, r, right + 42, fw::RoundCoord(ky) + 24, "overhanging cliff", kLeft | kVCenter);
    Text(dc, r, fw::RoundCoord(kx), fw::RoundCoord(ky) - 2, "K", kHCenter | kBottom);
}

void CircleOnSlopeSurface(fw::DC& dc, const fw::Rect& r)
{
    // A circle that starts and ends on the slope surface.
    Setup(dc);
    const Sketch k(r, 1.6);
    const Slope s{0.3, 0.9, 0.95, 0.1};
    DrawSlope(dc, k, s);
    const double ax = k.X(s.FaceX(0.15)), ay = k.Y(s.FaceY(0.15));
    const double bx = k.X(s.FaceX(0.8)), by = k.Y(s.FaceY(0.8));
    const Circle c = Through(ax, ay, bx, by, 0.06 * k.u);
    MinorArc(dc, c, ax, ay, bx, by);
    CentreAndRadius(dc, r, c, c.Angle((ax + bx) / 2, (ay + by) / 2) - 0.25);
}

void CircleAtFace(fw::DC& dc, const fw::Rect& r)
{
    // A circle that emerges at the face of the slope above the toe: not
    // deep-seated.
    Setup(dc);
    const Sketch k(r, 2.0);
    const Slope s{0.35, 0.9, 0.8, 0.12};
    DrawSlope(dc, k, s);
    const double ex = k.X(s.FaceX(0.4)), ey = k.Y(s.FaceY(0.4));
    const double bx = k.X(1.5), by = k.Y(s.crestY);
    const Circle c = Through(ex, ey, bx, by, 0.15 * k.u);
    MinorArc(dc, c, ex, ey, bx, by);
    CentreAndRadius(dc, r, c, c.Angle(ex, ey) + 0.45, true);
    const fw::Point at{fw::RoundCoord(ex) - 3, fw::RoundCoord(ey)};
    ArrowPx(dc, {at.x - 50, at.y - 14}, at);
    Text(dc, r, at.x - 52, at.y - 14, "emerges at the face", kRight | kVCenter);
}

void CircleMissingLayers(fw::DC& dc, const fw::Rect& r)
{
    // A reinforced slope and a circle that passes behind the ends of the
    // layers and under the lowest one: it meets none of them.
    Setup(dc);
    const Sketch k(r, 1.5);
    const Slope s{0.3, 0.86, 0.75, 0.12};
    DrawSlope(dc, k, s);
    constexpr int kLayers = 5;
    constexpr double kLength = 0.12;
    for (int i = 1; i <= kLayers; ++i) {
        const double t = static_cast<double>(i) / (kLayers + 1);
        Seg(dc, k.P(s.FaceX(t), s.FaceY(t)), k.P(s.FaceX(t) + kLength, s.FaceY(t)));
    }
    // In front of the toe, under the lowest layer and behind the ends of
    // all of them, up to the crest.
    const double ax = k.X(0.2), ay = k.Y(s.toeY), bx = k.X(1.28), by = k.Y(s.crestY);
    const Circle c = Through(ax, ay, bx, by, 0.36 * k.u);
    MinorArc(dc, c, ax, ay, bx, by);
    CentreAndRadius(dc, r, c, -0.2 * kPi);
    const double t = 3.0 / (kLayers + 1);
    Text(dc, r, fw::ToCoord(k.X(s.FaceX(t))) - 6, fw::ToCoord(k.Y(s.FaceY(t))), "reinforcement",
         kRight | kVCenter);
}

void Slices(fw::DC& dc, const fw::Rect& r)
{
    // Two slices: one whose base rises toward the slope's toe (+alpha) and
    // one whose base falls (-alpha).
    Setup(dc);
    const Frame f{r};
    for (int k = 0; k < 2; ++k) {
        const double x0 = k == 0 ? 0.2 : 0.6, x1 = x0 + 0.16;
        const double yl = k == 0 ? 0.82 : 0.62, yr = k == 0 ? 0.62 : 0.82;
        const fw::Point pts[] = {f.P(x0, 0.12), f.P(x1, 0.12), f.P(x1, yr), f.P(x0, yl), f.P(x0, 0.12)};
        dc.Polyline(pts);
        Pen(dc, fw::PenStyle::Dot);
        Line(dc, f, x0, std::max(yl, yr), x1 + 0.06, std::max(yl, yr));
        Pen(dc, fw::PenStyle::Solid);
        Label(dc, f, x1 + 0.02, std::max(yl, yr) - 0.02, k == 0 ? "+\u03b1" : "\u2212\u03b1", kLeft | kBottom);
        Label(dc, f, (x0 + x1) / 2, 0.4, k == 0 ? "slice i" : "slice j", kHCenter | kVCenter);
    }
}

void StripFooting(fw::DC& dc, const fw::Rect& r)
{
    // A strip footing of width b on the crest behind the facing, loaded by
    // Pv-D and Pv-L, spreading at 2V:1H; the back of the reinforced zone
    // divides what lies In it from what lies Out of it.
    Setup(dc);
    const Frame f{r};
    const double x0 = 0.06, x1 = 0.62, top = 0.4, base = 0.97;
    Block(dc, f, x0, x1, top, base, 3);
    Line(dc, f, x1, top, 0.99, top);
    const double b0 = 0.4, b1 = 0.74;
    dc.Rectangle(f.X(b0), f.Y(top - 0.07), f.X(b1), f.Y(top));
    Arrow(dc, f, 0.5, 0.14, 0.5, top - 0.08);
    Arrow(dc, f, 0.64, 0.14, 0.64, top - 0.08);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, b0, top, b0 - 0.14, top + 0.5);
    Line(dc, f, b1, top, b1 + 0.14, top + 0.5);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.49, 0.14, "Pv-D", kRight | kTop);
    Label(dc, f, 0.65, 0.14, "Pv-L", kLeft | kTop);
    Label(dc, f, 0.02, 0.0, "Live = Pv-L / b", kLeft | kTop);
    // The line under, never closer than a line of text: its background would cut the first.
    Text(dc, f.r, f.X(0.02), std::max(f.Y(0.1), f.Y(0.0) + 2 + dc.GetTextExtent("Dead").cy), "Dead = Pv-D / b", kLeft | kTop);
    Label(dc, f, (b0 + b1) / 2, top - 0.08, "b", kHCenter | kBottom);
    Label(dc, f, b1 + 0.13, top + 0.3, "2V:1H", kLeft | kVCenter);
    Label(dc, f, x1 - 0.01, top + 0.02, "In", kRight | kTop);
    Label(dc, f, x1 + 0.01, top + 0.02, "Out", kLeft | kTop);
}

void AbutmentFooting(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.Rectangle(f.X(0.3), f.Y(0.45), f.X(0.7), f.Y(0.65));
    Pen(dc, fw::PenStyle::DashDot);
    Line(dc, f, 0.5, 0.3, 0.5, 0.8);
    Pen(dc, fw::PenStyle::Solid);
    Arrow(dc, f, 0.6, 0.08, 0.6, 0.44);
    Arrow(dc, f, 0.4, 0.08, 0.4, 0.44);
    Dimension(dc, f.P(0.3, 0.78), f.P(0.5, 0.78));
    Dimension(dc, f.P(0.5, 0.78), f.P(0.7, 0.78));
    Label(dc, f, 0.4, 0.8, "bf/2", kHCenter | kTop);
    Label(dc, f, 0.6, 0.8, "bf/2", kHCenter | kTop);
    Label(dc, f, 0.62, 0.08, "+ef", kLeft | kTop);
    Label(dc, f, 0.38, 0.08, "\u2212ef", kRight | kTop);
}

void TributaryArea(fw::DC& dc, const fw::Rect& r)
{
    // One layer's tributary area Sv between the depths Z-top and Z-bottom
    // behind the face, with the trapezoid of the horizontal stress.
    Setup(dc);
    const Frame f{r};
    Line(dc, f, 0.08, 0.02, 0.08, 0.98);
    Line(dc, f, 0.08, 0.5, 0.62, 0.5);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.02, 0.2, 0.62, 0.2);
    Line(dc, f, 0.02, 0.8, 0.62, 0.8);
    Pen(dc, fw::PenStyle::Solid);
    dc.MoveTo(f.X(0.08), f.Y(0.2));
    dc.LineTo(f.X(0.26), f.Y(0.2));
    dc.LineTo(f.X(0.36), f.Y(0.8));
    dc.LineTo(f.X(0.08), f.Y(0.8));
    Dimension(dc, f.P(0.5, 0.2), f.P(0.5, 0.8));
    Label(dc, f, 0.64, 0.2, "Z-top", kLeft | kVCenter);
    Label(dc, f, 0.64, 0.8, "Z-bottom", kLeft | kVCenter);
    Label(dc, f, 0.52, 0.35, "Sv", kLeft | kVCenter);
    Label(dc, f, 0.64, 0.5, "layer", kLeft | kVCenter);
    Label(dc, f, 0.26, 0.18, "\u03c3h", kHCenter | kBottom);
}

void TerrainSection(fw::DC& dc, const fw::Rect& r)
{
    // The soil surface (top of layer #1) gives the x of the 11 sections;
    // the boundary of layer #2, given at other x, is replaced by points
    // interpolated on the sections.
    Setup(dc);
    const Frame f{r};
    const auto surface = [](double x) { return x < 0.4 ? 0.22 : 0.22 - (x - 0.4) * 0.25; };
    const auto boundary = [](double x) { return 0.58 - x * 0.06 + (x > 0.5 ? (x - 0.5) * 0.1 : 0.0); };
    Pen(dc, fw::PenStyle::Dot);
    for (int i = 0; i < 11; ++i) {
        const double x = 0.04 + i * 0.092;
        Line(dc, f, x, surface(x) + 0.02, x, 0.84);
    }
    Pen(dc, fw::PenStyle::Solid);
    dc.MoveTo(f.P(0.0, surface(0.0)));
    for (int i = 1; i <= 20; ++i) dc.LineTo(f.P(i / 20.0, surface(i / 20.0)));
    dc.MoveTo(f.P(0.0, boundary(0.0)));
    for (int i = 1; i <= 20; ++i) dc.LineTo(f.P(i / 20.0, boundary(i / 20.0)));
    // Interpolated points on the sections (open), the specified ones (filled).
    for (int i = 0; i < 11; ++i) {
        const double x = 0.04 + i * 0.092;
        const fw::Point p = f.P(x, boundary(x));
        dc.Ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
    }
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    for (double x : {0.0, 0.27, 0.61, 1.0}) {
        const fw::Point p = f.P(x, boundary(x));
        dc.Rectangle(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }
    dc.SelectBrush(fw::Brush::Hollow());
    // The layer names between the first sections.
    Label(dc, f, 0.04 + 0.092 * 1.5, 0.38, "layer #1", kHCenter | kVCenter);
    Label(dc, f, 0.04 + 0.092 * 1.5, 0.72, "layer #2", kHCenter | kVCenter);
    // The key below the drawing.
    const int keyY = f.Y(0.93);
    dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
    dc.Rectangle(f.X(0.02), keyY - 3, f.X(0.02) + 6, keyY + 3);
    dc.SelectBrush(fw::Brush::Hollow());
    Text(dc, r, f.X(0.02) + 9, keyY, "specified", kLeft | kVCenter);
    dc.Ellipse(f.X(0.36) - 3, keyY - 3, f.X(0.36) + 4, keyY + 4);
    Text(dc, r, f.X(0.36) + 8, keyY, "interpolated on the sections", kLeft | kVCenter);
}

} // namespace notefig
