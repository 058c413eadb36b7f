#include "global/input/GlobalSketches.h"

#include "framework/gfx/DC.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace globalsketch {

namespace {

constexpr fw::Color kSky = fw::RGB(200, 230, 250);
constexpr fw::Color kSoil = fw::RGB(204, 153, 51);
constexpr fw::Color kReinforced = fw::RGB(230, 200, 140);
constexpr fw::Color kWall = fw::RGB(128, 0, 0);
constexpr fw::Color kCentre = fw::RGB(0, 0, 160);
constexpr fw::Color kCircle = fw::RGB(200, 0, 0);
constexpr fw::Color kCircleText = fw::RGB(140, 0, 0); // the circle's red, dark enough for labels on the soil
constexpr fw::Color kLayer = fw::RGB(0, 120, 0);

// Model units (x right, y up) onto a rectangle of the control: the box
// [x0, x1] x [y0, y1] fills it, keeping the aspect.
class Frame {
public:
    Frame(const fw::Rect& r, double x0, double x1, double y0, double y1) : m_r(r), m_x0(x0), m_y1(y1)
    {
        m_scale = std::min(r.Width() / (x1 - x0), r.Height() / (y1 - y0));
    }
    fw::Point At(double x, double y) const
    {
        return {m_r.left + fw::ToCoord((x - m_x0) * m_scale), m_r.top + fw::ToCoord((m_y1 - y) * m_scale)};
    }
    int Len(double d) const { return fw::ToCoord(d * m_scale); }

private:
    fw::Rect m_r;
    double m_x0, m_y1, m_scale = 1.0;
};

void Label(fw::DC& dc, fw::Point p, std::string_view text, fw::Color c = fw::kBlack, unsigned align = fw::TA_LEFT)
{
    dc.SetTextColor(c);
    dc.SetTextAlign(align | fw::TA_TOP);
    dc.TextOut(p.x, p.y, text);
}

// A label on ground that lines run through: a patch of the ground's colour,
// 3 pixels wider than the text all round, breaks them off before its letters.
void GroundLabel(fw::DC& dc, fw::Point p, std::string_view text, unsigned align)
{
    const fw::Size e = dc.GetTextExtent(text);
    const int left = align == fw::TA_RIGHT ? p.x - e.cx : align == fw::TA_CENTER ? p.x - e.cx / 2 : p.x;
    dc.FillSolidRect(fw::Rect{left - 3, p.y - 3, left + e.cx + 3, p.y + e.cy + 3}, kSoil);
    Label(dc, p, text, fw::kBlack, align);
}

void Dot(fw::DC& dc, fw::Point p, int radius, fw::Color c)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, c});
    dc.SelectBrush(fw::Brush::SolidBrush(c));
    dc.Ellipse(p.x - radius, p.y - radius, p.x + radius + 1, p.y + radius + 1);
}

// The part of a circle below the centre between two angles (degrees from
// the downward vertical, positive toward +x).
void CircleArc(fw::DC& dc, const Frame& f, double cx, double cy, double radius, double fromDeg, double toDeg)
{
    std::vector<fw::Point> pts;
    for (int i = 0; i <= 40; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / 40.0) * std::numbers::pi / 180.0;
        pts.push_back(f.At(cx + radius * std::sin(a), cy - radius * std::cos(a)));
    }
    dc.Polyline(pts);
}

// Ground in front of the toe (level 0), the wall from x 0 to 1 of height
// h, the backfill behind it; returns nothing, draws into the frame.
void WallInGround(fw::DC& dc, const Frame& f, double left, double right, double bottom, double h)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    const fw::Point ground[] = {f.At(left, 0), f.At(0, 0), f.At(0, h), f.At(right, h), f.At(right, bottom),
                                f.At(left, bottom)};
    dc.Polygon(ground);
    dc.SelectBrush(fw::Brush::SolidBrush(kReinforced));
    const double length = 0.7 * h;
    const fw::Point zone[] = {f.At(0, 0), f.At(0, h), f.At(length, h), f.At(length, 0)};
    dc.Polygon(zone);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kLayer});
    for (int i = 1; i <= 5; ++i) {
        dc.MoveTo(f.At(0, h * i / 6.0));
        dc.LineTo(f.At(length, h * i / 6.0));
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kWall});
    dc.MoveTo(f.At(0, 0));
    dc.LineTo(f.At(0, h));
}

void Axes(fw::DC& dc, const Frame& f, double xLen, double yLen)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Point o = f.At(0, 0);
    dc.MoveTo(o);
    dc.LineTo(f.At(xLen, 0));
    dc.MoveTo(o);
    dc.LineTo(f.At(0, yLen));
    const fw::Point xe = f.At(xLen, 0), ye = f.At(0, yLen);
    dc.MoveTo(xe.x - 5, xe.y - 3);
    dc.LineTo(xe);
    dc.LineTo(xe.x - 5, xe.y + 4);
    dc.MoveTo(ye.x - 3, ye.y + 5);
    dc.LineTo(ye);
    dc.LineTo(ye.x + 4, ye.y + 5);
    // Beside the arrowheads, clear of their strokes.
    Label(dc, {xe.x - 4, xe.y + 7}, "X");
    Label(dc, {ye.x + 7, ye.y - 2}, "Y");
}

} // namespace

void DrawSearchGrid(fw::DC& dc, const fw::Rect& r, bool deep)
{
    dc.FillSolidRect(r, kSky);
    const Frame f(r, -7.0, 13.0, -6.0, 13.0);
    const double h = 5.0;
    WallInGround(dc, f, -7.0, 13.0, -6.0, h);
    dc.SelectFont(dc.PointFont(75, "Arial"));
    dc.SetBkMode(fw::BkMode::Transparent);

    // The trial circles of one centre through the toe, and deep circles
    // through the points on the level of the toe.
    const double xi = 1.0, yj = 10.0;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kCircle});
    CircleArc(dc, f, xi, yj, std::hypot(xi, yj), -60.0, 58.0);
    if (deep) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Dash, 1, kCircle});
        for (double xp : {2.0, 4.5, 7.0}) CircleArc(dc, f, xi, yj, std::hypot(xp - xi, yj), -62.0, 60.0);
        for (double xp : {2.0, 4.5, 7.0}) Dot(dc, f.At(xp, 0), 2, fw::kBlack);
        // Under the first and last points, clear of the dots and the ground line.
        for (auto [xp, name] : {std::pair{2.0, "Xpi"}, std::pair{7.0, "Xpf"}}) {
            const fw::Point at = f.At(xp, 0);
            GroundLabel(dc, {at.x, at.y + 6}, name, fw::TA_CENTER);
        }
    }

    // The grid: 5 x 4 centres between (X1,Y1) and (X2,Y2).
    dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, kCentre});
    dc.SelectBrush(fw::Brush::Hollow());
    const fw::Point lo = f.At(-3.0, 7.5), hi = f.At(3.0, 12.0);
    dc.Rectangle(lo.x, hi.y, hi.x + 1, lo.y + 1);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) Dot(dc, f.At(-3.0 + 1.5 * i, 7.5 + 1.5 * j), 2, kCentre);
    Dot(dc, f.At(xi, yj), 3, kCircle);
    Label(dc, {lo.x - 2, lo.y + 3}, "X1,Y1", kCentre, fw::TA_RIGHT);
    Label(dc, {hi.x + 3, hi.y - 12}, "X2,Y2", kCentre);
    // The centre's name beside the grid, clear of its border and dots,
    // with a leader back to the centre.
    const fw::Point centre = f.At(xi, yj);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kCircle});
    dc.MoveTo(centre.x + 4, centre.y);
    dc.LineTo(hi.x + 6, centre.y);
    Label(dc, {hi.x + 8, centre.y - 6}, "Xi,Yj", kCircle);

    Axes(dc, f, 11.5, 6.8);
    // The deep circles run under it too.
    GroundLabel(dc, {f.At(0, 0).x - 4, f.At(0, 0).y + 5}, "X0,Y0", fw::TA_RIGHT);
}

void DrawReinforcedExtent(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, kSky);
    const Frame f(r, -2.0, 11.0, -1.5, 8.0);
    const double h = 6.0;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    const fw::Point ground[] = {f.At(-2, 0), f.At(0, 0), f.At(0, h), f.At(11, h), f.At(11, -1.5), f.At(-2, -1.5)};
    dc.Polygon(ground);
    // The user's staircase through points 1 to 5 (Y, L), rising extents.
    const double pts[5][2] = {{0.0, 4.0}, {2.0, 4.0}, {2.0, 5.5}, {4.0, 5.5}, {4.0, 7.0}};
    std::vector<fw::Point> zone{f.At(0, 0)};
    for (const auto& p : pts) zone.push_back(f.At(p[1], p[0]));
    zone.push_back(f.At(7.0, h));
    zone.push_back(f.At(0, h));
    dc.SelectBrush(fw::Brush::SolidBrush(kReinforced));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, kCircle});
    dc.Polygon(zone);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kLayer});
    for (int i = 0; i < 6; ++i) {
        const double y = 0.5 + i;
        const double length = y < 2.0 ? 4.0 : (y < 4.0 ? 5.5 : 7.0);
        dc.MoveTo(f.At(0, y));
        dc.LineTo(f.At(length * 0.95, y));
    }
    // The default extent: the longest length, uniform.
    dc.SelectPen(fw::Pen{fw::PenStyle::Dash, 1, kCentre});
    dc.MoveTo(f.At(7.0, 0));
    dc.LineTo(f.At(7.0, h));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kWall});
    dc.MoveTo(f.At(0, 0));
    dc.LineTo(f.At(0, h));
    dc.SelectFont(dc.PointFont(75, "Arial"));
    dc.SetBkMode(fw::BkMode::Transparent);
    for (int k = 0; k < 5; ++k) {
        const fw::Point p = f.At(pts[k][1], pts[k][0]);
        Dot(dc, p, 2, kCircle);
        const char* names[] = {"1", "2", "3", "4", "5"};
        // Below and right of its point, off the reinforced zone where the
        // layers run.
        Label(dc, {p.x + 3, p.y + 1}, names[k], kCircleText);
    }
    Label(dc, {f.At(7.0, h).x + 3, f.At(7.0, h).y + 2}, "L", kCentre);
    Axes(dc, f, 10.5, 7.6);
}

void DrawRorAngle(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, kSky);
    // Room below the crossing for the label under the tangent.
    const Frame f(r, -1.0, 9.0, -2.0, 6.0);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kCircle});
    CircleArc(dc, f, 0.0, 8.0, 8.5, 5.0, 55.0);
    // A layer crossing the circle at its point of crossing.
    const double a = 30.0 * std::numbers::pi / 180.0;
    const double px = 8.5 * std::sin(a), py = 8.0 - 8.5 * std::cos(a);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kLayer});
    dc.MoveTo(f.At(px - 3.0, py));
    dc.LineTo(f.At(px + 2.0, py));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack});
    dc.MoveTo(f.At(px, py));
    dc.LineTo(f.At(px - 2.5, py));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, kCentre});
    dc.MoveTo(f.At(px, py));
    dc.LineTo(f.At(px - 2.5 * std::cos(a), py - 2.5 * std::sin(a)));
    dc.SelectFont(dc.PointFont(70, "Arial"));
    dc.SetBkMode(fw::BkMode::Transparent);
    Label(dc, f.At(px - 2.8, py + 1.0), "ror = 0", fw::kBlack);
    Label(dc, f.At(px - 2.8, py - 1.2), "ror = 1", kCentre);
}

void DrawInterpolation(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, fw::kWhite);
    dc.SelectFont(dc.PointFont(75, "Arial"));
    dc.SetBkMode(fw::BkMode::Transparent);
    // Two panels: poor (left) and good (right) interpolation.
    for (int panel = 0; panel < 2; ++panel) {
        const int w = r.Width() / 2;
        const fw::Rect p{r.left + panel * w + 4, r.top + 14, r.left + (panel + 1) * w - 4, r.bottom - 4};
        const Frame f(p, -1.0, 11.0, -4.0, 6.0);
        Label(dc, {p.left + p.Width() / 2, r.top + 1}, panel == 0 ? "Poor interpolation" : "Good interpolation",
              panel == 0 ? kCircle : kLayer, fw::TA_CENTER);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::SolidBrush(kReinforced));
        const fw::Point zone[] = {f.At(0, 0), f.At(0, 5), f.At(6, 5), f.At(6, 0)};
        dc.Polygon(zone);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kWall});
        dc.MoveTo(f.At(0, 0));
        dc.LineTo(f.At(0, 5));
        // The true boundary of the stratum through the user's points.
        const double userX[] = {-1.0, 2.0, 9.0, 11.0};
        const double userY[] = {-1.0, -1.0, -3.0, -3.0};
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack});
        for (int i = 0; i < 3; ++i) {
            dc.MoveTo(f.At(userX[i], userY[i]));
            dc.LineTo(f.At(userX[i + 1], userY[i + 1]));
        }
        for (int i = 0; i < 4; ++i) Dot(dc, f.At(userX[i], userY[i]), 2, fw::kBlack);
        // The program's points at the extents L: off the user's points in
        // the poor case, on them in the good one.
        const double lx[] = {0.0, 6.0};
        dc.SelectPen(fw::Pen{fw::PenStyle::Dash, 1, panel == 0 ? kCircle : kLayer});
        const double y6 = -1.0 - 2.0 * (6.0 - 2.0) / 7.0;
        if (panel == 0) {
            dc.MoveTo(f.At(-1.0, -1.0));
            dc.LineTo(f.At(0.0, -1.0));
            dc.LineTo(f.At(6.0, y6));
            dc.LineTo(f.At(11.0, -3.0));
            Dot(dc, f.At(lx[1], y6), 3, kCircle);
            const fw::Point a = f.At(2.0, -3.6), b = f.At(6.0, -3.6);
            dc.MoveTo(a);
            dc.LineTo(b);
            Label(dc, {a.x, a.y + 1}, "influenced length", kCircle);
        } else {
            dc.MoveTo(f.At(-1.0, -1.0));
            dc.LineTo(f.At(2.0, -1.0));
            dc.LineTo(f.At(11.0, -3.0));
            Dot(dc, f.At(2.0, -1.0), 3, kLayer);
            Label(dc, f.At(2.3, -0.2), "L", kLayer);
        }
    }
}

void DrawOmega(fw::DC& dc, const fw::Rect& r)
{
    dc.SelectFont(dc.PointFont(90, "Symbol"));
    dc.SetBkMode(fw::BkMode::Transparent);
    Label(dc, {r.left + r.Width() / 2, r.top}, "w", fw::kBlack, fw::TA_CENTER);
}

} // namespace globalsketch
