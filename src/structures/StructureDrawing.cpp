/*
 * Maps structure coordinates in display units to client pixels and draws the marks, legends, loads
 * and ground outline that make up a structure drawing. MakeFrame works out scale and origin once;
 * ToPixel applies them and ReadoutAt inverts them, so a drawn point and the figures read under the
 * pointer agree. Segment and Outline go through ToPixel, while the other marks take pixel
 * positions the caller has worked out. The only state carried from call to call is what is
 * selected into the DC: BeginDrawing sets it up, and the helpers that later change pen or text
 * colour put the former one back.
 */
#include "structures/StructureDrawing.h"

#include "framework/core/Format.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace structures {

namespace {
// The program's angle factor, radians per degree.
constexpr double kDegree = 0.017453294444444444;
// Pixel coordinates far beyond any client area are not drawn: they come
// from a scale that a nearly zero span blew up.
constexpr double kPixelLimit = 1.0e6;

// The test comes before conversion to int, because C++ leaves the conversion of a NaN or an
// out-of-range double undefined.
bool Placeable(double v) { return std::isfinite(v) && std::fabs(v) < kPixelLimit; }
} // namespace

DrawingFrame MakeFrame(int width, int height, double k, double span, double ox, double oy)
{
    DrawingFrame f;
    f.width = width;
    f.height = height;
    f.originX = ox * width;
    f.originY = oy * height;
    // The origin is already set at this point, so marks that need no scale can still be placed in
    // an invalid frame. With k = 0.25, a height of 600 and a span of 10 the scale is 150 / 10 = 15
    // pixels per unit.
    if (width > 0 && height > 0 && std::isfinite(span) && span > 0.0) {
        f.scale = k * height / span;
        // A positive but minute span can still overflow the quotient to infinity, hence the second
        // check.
        f.valid = std::isfinite(f.scale) && f.scale > 0.0;
    }
    return f;
}

std::optional<fw::Point> ToPixel(const DrawingFrame& f, double x, double y)
{
    if (!f.valid) return std::nullopt;
    const double px = f.originX + x * f.scale;
    // Pixel y grows downward, so y is subtracted: with the origin at 330 and a scale of 15, y = 2
    // lands on 300.
    const double py = f.originY - y * f.scale;
    if (!Placeable(px) || !Placeable(py)) return std::nullopt;
    return fw::Pt(px, py);
}

Readout ReadoutAt(const DrawingFrame& f, int px, int py, bool imperial)
{
    Readout r;
    const int left = static_cast<int>(0.43 * f.width);
    const int bottom = static_cast<int>(0.75 * f.height);
    // The early return hands back the N/A texts Readout starts with, and it keeps the divisions
    // below from meeting a zero scale.
    if (!f.valid || !(px > left && px < f.width && py > 0 && py < bottom)) return r;
    const char* unit = imperial ? " ft." : " m.";
    r.x = "X = " + fw::Format("%.2f", (px - f.originX) / f.scale) + unit;
    r.y = "Y = " + fw::Format("%.2f", (f.originY - py) / f.scale) + unit;
    return r;
}

SlopeEnd SlopeTo(double x0, double y0, double angleDeg, double top, double xEdge)
{
    const double t = std::tan(angleDeg * kDegree);
    // The negated comparisons also catch NaN, and a falling line is treated as a level one.
    if (!(t > 0.0) || !std::isfinite(t) || !(top > y0)) return {xEdge, y0};
    const double run = (top - y0) / t;
    // From (0, 5) at 45 degrees to a top of 8 the run is about 3: an edge at 10 gives (3, 8),
    // while an edge at 2 cuts the line at about (2, 7).
    if (x0 + run <= xEdge) return {x0 + run, top};
    return {xEdge, y0 + (xEdge - x0) * t};
}

void Segment(fw::DC& dc, const DrawingFrame& f, double x0, double y0, double x1, double y1)
{
    const auto a = ToPixel(f, x0, y0);
    const auto b = ToPixel(f, x1, y1);
    // One end that cannot be placed drops the whole segment; it is not clipped.
    if (!a || !b) return;
    dc.MoveTo(*a);
    dc.LineTo(*b);
}

void Outline(fw::DC& dc, const DrawingFrame& f, std::span<const double> xy)
{
    std::vector<fw::Point> pts;
    pts.reserve(xy.size() / 2);
    // Stepping by pairs with this bound ignores an odd value left at the end.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        const auto p = ToPixel(f, xy[i], xy[i + 1]);
        // Leaving out just the one vertex would close the polygon into a different shape, so
        // nothing is drawn.
        if (!p) return;
        pts.push_back(*p);
    }
    if (pts.size() >= 3) dc.Polygon(pts);
}

void ArrowHead(fw::DC& dc, fw::Point tip, bool up)
{
    // Positive is further down the screen, so the strokes of an upward head trail below its tip.
    const int back = up ? 10 : -10;
    dc.MoveTo(tip.x - 5, tip.y + back);
    dc.LineTo(tip);
    dc.MoveTo(tip.x + 5, tip.y + back);
    dc.LineTo(tip);
}

void DownArrow(fw::DC& dc, fw::Point tip, const fw::Pen& thick, const fw::Pen& thin, int length)
{
    const fw::Pen old = dc.SelectPen(thick);
    // Stopping 2 pixels short keeps the thick shaft off the point of the thin head.
    dc.MoveTo(tip.x, tip.y - 2);
    dc.LineTo(tip.x, tip.y - length);
    dc.SelectPen(thin);
    const fw::Point head[] = {{tip.x - 3, tip.y - 10}, tip, {tip.x + 3, tip.y - 10}};
    dc.Polyline(head);
    dc.SelectPen(old);
}

void Grid(fw::DC& dc, double ox, double oy, const GridLines& g)
{
    if (!(g.pitch > 0.0) || !std::isfinite(g.pitch)) return;
    for (int i = g.rowFirst; i <= g.rowLast; ++i) {
        // Rows count upward from the origin and both bounds are drawn: with oy = 300 and a pitch
        // of 15, row 2 is at 270. A negative index gives a row below the origin.
        const double y = oy - i * g.pitch;
        if (!Placeable(y)) continue;
        dc.MoveTo(g.left, fw::ToCoord(y));
        dc.LineTo(g.right, fw::ToCoord(y));
    }
    for (int i = g.colFirst; i <= g.colLast; ++i) {
        const double x = ox + i * g.pitch;
        if (!Placeable(x)) continue;
        dc.MoveTo(fw::ToCoord(x), g.bottom);
        dc.LineTo(fw::ToCoord(x), g.top);
    }
}

void LegendRow(fw::DC& dc, int width, int height, int row, fw::Color color, std::string_view text)
{
    // The load's hue, dark enough to read on the silver.
    const fw::Color old = dc.SetTextColor(fw::ReadableOn(color, colors::kGrey));
    // Row 2 in an area 1000 by 600 starts at (520, 36).
    dc.TextOut(static_cast<int>(0.52 * width), static_cast<int>(0.03 * height * row), text);
    dc.SetTextColor(old);
}

std::vector<fw::Point> FoundationOutline(int xo, int yo, int eps, double a, int left, int width,
                                         const FrontGround& g, int faceOffset)
{
    const int xf = xo + faceOffset;
    // A ragged-edge x is k units of a from the base point plus a fixed pixel offset: with xo = 580
    // and a = 44, X(-1, 25) is 561.
    auto X = [&](double k, double plus) { return fw::ToCoord(xo + k * a + plus); };
    // These 19 points run along the ragged bottom to the right edge, back along the base and up
    // the face. Each branch below adds exactly three more, repeating a point where it has fewer
    // corners, so the outline keeps its 22 points.
    std::vector<fw::Point> p = {
        {left, yo + 20},        {X(-1, 25), yo + 25},  {X(1, 10), yo + 44},  {X(2, 0), yo + 47},
        {X(3, 0), yo + 40},     {X(3, 10), yo + 48},   {X(4, 9), yo + 45},   {X(4, 20), yo + 40},
        {X(5, 5), yo + 39},     {X(5, 15), yo + 44},   {X(6, 10), yo + 37},  {X(6, 20), yo + 39},
        {X(7, 10), yo + 35},    {X(7, 20), yo + 29},   {X(8, 10), yo + 24},  {width, yo + 20},
        {width, yo},            {xo, yo},              {xf, yo - eps},
    };
    const int grade = yo - eps;
    if (g.designMethod <= 4) {
        // The surface falls toward the left edge by the slope of its kind.
        double drop = 0.0;
        // With a = 44 the surface at the left edge lies 22, about 14.7 or about 29.3 pixels below
        // grade; another kind stays level.
        if (g.slopeKind == FRONT_SLOPE_2H_1V) drop = a / 2.0;
        else if (g.slopeKind == FRONT_SLOPE_3H_1V) drop = a / 3.0;
        else if (g.slopeKind == FRONT_SLOPE_3H_2V) drop = 2.0 * a / 3.0;
        const int y = fw::ToCoord(grade + drop);
        p.insert(p.end(), {{xf, grade}, {left, y}, {left, y}});
        return p;
    }
    const double tanA = std::tan(g.angleDeg * kDegree);
    if (g.sloping == 0 || !(tanA > 0.0) || !std::isfinite(tanA)) {
        // Level, and a slope of no angle has no run: level as well.
        p.insert(p.end(), {{left, grade}, {left, grade}, {left, grade}});
        return p;
    }
    const int xB = xf - fw::ToCoord(g.benchPx);
    const double v = g.heightPx;
    const double run = v / tanA;
    // The bench alone reaches past the left edge, so only level ground shows.
    if (xB < left) {
        p.insert(p.end(), {{left, grade}, {left, grade}, {left, fw::ToCoord(grade + v)}});
    } else if (xB - run < left) {
        // The slope leaves the area before its toe, so its drop is cut in proportion. With xB =
        // 540, left = 480, v = 60 and run = 120, the cut is 60 * 60 / 120 = 30 pixels.
        const double cut = run > 0.0 ? v * (xB - left) / run : 0.0;
        p.insert(p.end(), {{xB, grade}, {left, fw::ToCoord(grade + cut)}, {left, grade}});
    } else {
        // The whole slope fits: bench, slope down to the toe, then level ground to the left edge.
        p.insert(p.end(), {{xB, grade}, {fw::ToCoord(xB - run), fw::ToCoord(grade + v)},
                           {left, fw::ToCoord(grade + v)}});
    }
    return p;
}

namespace {
constexpr fw::Color kLoadBlack = fw::RGB(0, 0, 0);
constexpr fw::Color kLoadGreen = fw::RGB(0, 255, 0);
constexpr fw::Color kLoadDarkGreen = fw::RGB(0, 128, 0);
constexpr fw::Color kLoadBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kLoadRed = fw::RGB(255, 0, 0);
fw::Pen LoadPen(fw::Color c, int width) { return fw::Pen{fw::PenStyle::Solid, width, c}; }
// Gives 0 for a coordinate Placeable refuses; unlike ToPixel it has no empty result for the caller
// to test.
int Px(double v) { return Placeable(v) ? fw::ToCoord(v) : 0; }

// A footing of width b (pixels) centred at x, black 3 px, and the arrow.
void FootedArrow(fw::DC& dc, double x, double y, double b, fw::Color arrow)
{
    const fw::Pen old = dc.SelectPen(LoadPen(kLoadBlack, 3));
    dc.MoveTo(Px(x - b / 2), Px(y));
    dc.LineTo(Px(x + b / 2), Px(y));
    dc.SelectPen(old);
    DownArrow(dc, {Px(x), Px(y)}, LoadPen(arrow, 3), LoadPen(arrow, 1), 50);
}
} // namespace

int LoadLegends(fw::DC& dc, int width, int height, int row, const LoadSet& l)
{
    // The row advances only for a checked kind, so the legend has no gaps. Starting from row 1
    // with horizontal and strip checked, they take rows 2 and 3, and 3 is returned.
    if (l.horizontal) LegendRow(dc, width, height, ++row, kLoadGreen, "Horizontal Load");
    if (l.isolated) LegendRow(dc, width, height, ++row, kLoadBlack, "Isolated Load");
    if (l.strip) LegendRow(dc, width, height, ++row, kLoadBlue, "Strip Load");
    if (l.point) LegendRow(dc, width, height, ++row, kLoadRed, "Point Load");
    return row;
}

void DrawLoads(fw::DC& dc, const LoadSet& l, const LoadPlace& at)
{
    // Returns before any pen is selected, so the DC is left as it was.
    if (!(at.scale > 0.0) || !std::isfinite(at.scale)) return;
    const double s = at.scale;
    const int dir = at.dir;
    // The ground under a load at the distance d (display units).
    auto ground = [&](double d) {
        // With groundY = 200, a tangent of 0.5, a run of 60, a rise of 30 and a scale of 15, a
        // load at d = 2 stands at 185 and one at d = 6, past the crest, at 170.
        return d * s < at.slopeRun ? at.groundY - at.slopeTan * d * s : at.groundY - at.slopeRise;
    };
    const fw::Pen old = dc.SelectPen(LoadPen(kLoadBlack, 1));
    if (l.horizontal) {
        for (int k = 0; k < 2; ++k) {
            // The negated test skips loads of practically no magnitude and NaN alike.
            if (!(l.horizPh[k] > 0.001)) continue;
            const double lb = l.horizLb[k] * s;
            const int xh = Px(at.faceX + dir * lb), yh = Px(at.topY + l.horizZh[k] * s);
            dc.SelectPen(LoadPen(kLoadDarkGreen, 3));
            // The bracket runs from the face out to the load and up to the level of the wall top,
            // one pixel below the arrow's line.
            const fw::Point bracket[] = {{Px(at.faceX), yh + 1}, {xh, yh + 1}, {xh, Px(at.topY)}};
            dc.Polyline(bracket);
            dc.SelectPen(LoadPen(kLoadGreen, 3));
            // The arrow points back toward the face, its tip 50 pixels from xh; multiplying by dir
            // mirrors it for a wall facing the other way.
            dc.MoveTo(xh - dir * 48, yh);
            dc.LineTo(xh, yh);
            dc.SelectPen(LoadPen(kLoadGreen, 1));
            const fw::Point head[] = {{xh - dir * 40, yh - 3}, {xh - dir * 50, yh}, {xh - dir * 40, yh + 3}};
            dc.Polyline(head);
        }
    }
    if (l.isolated) {
        for (int k = 0; k < 3; ++k) {
            if (!(l.isoPv[k] > 0.001)) continue;
            // The ground is taken at the load's distance, and a positive isoY sets the footing
            // below it.
            FootedArrow(dc, at.faceX + dir * l.isoD[k] * s, ground(l.isoD[k]) + l.isoY[k] * s, l.isoB[k] * s,
                        kLoadBlack);
        }
    }
    if (l.strip) {
        for (int k = 0; k < 3; ++k) {
            if (!(l.stripPv[k] > 0.001)) continue;
            FootedArrow(dc, at.faceX + dir * l.stripD[k] * s, ground(l.stripD[k]) + l.stripY[k] * s, l.stripB[k] * s,
                        kLoadBlue);
        }
    }
    // The point load is drawn whatever its magnitude.
    if (l.point)
        DownArrow(dc, {Px(at.faceX + dir * l.pointD * s), Px(ground(l.pointD))}, LoadPen(kLoadRed, 3),
                  LoadPen(kLoadRed, 1), 50);
    dc.SelectPen(old);
}

fw::Font DrawingFont(const fw::DC& dc) { return dc.PointFont(80, "MS Sans Serif"); }

fw::Pen SolidPen(fw::Color c, int width) { return fw::Pen{fw::PenStyle::Solid, width, c}; }

void BeginDrawing(fw::DC& dc)
{
    dc.SelectFont(DrawingFont(dc));
    dc.SelectBrush(fw::Brush::SolidBrush(colors::kGrey));
    dc.SelectPen(SolidPen(colors::kBlack));
    dc.SetBkColor(colors::kGrey);
    // Opaque text paints its grey cell over whatever lies beneath, so labels must follow the lines
    // and fills they cross.
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextColor(colors::kBlack);
}

void EmbedmentValue(fw::DC& dc, int x, int y, double value, bool imperial)
{
    const fw::Color old = dc.SetTextColor(fw::kTextRed);
    dc.TextOut(x, y, fw::Format("%.2f", value) + (imperial ? " ft." : " m."));
    dc.SetTextColor(old);
}

void HeightMarks(fw::DC& dc, double x0, double y0, double top, double eps, int width, double designHeight,
                 double hdTextX)
{
    auto I = [](double v) { return fw::ToCoord(v); };
    // Height of the wall in pixels, positive because the top has the smaller y.
    const double U = y0 - top;
    const fw::Pen old = dc.SelectPen(SolidPen(colors::kBlack));
    const int xHd = I(x0 - 0.06 * width);
    dc.MoveTo(xHd, I(y0));
    dc.LineTo(xHd, I(top));
    ArrowHead(dc, {xHd, I(top)}, true);
    ArrowHead(dc, {xHd, I(y0)}, false);
    dc.TextOut(I(hdTextX), I(y0 - U / 2), "Hd = " + fw::Format("%.1f", designHeight));
    const int xH = I(x0 - 0.03 * width);
    // The line runs 20 pixels below the base to give the upward head of E a tail. The downward
    // head at grade ends H and also marks the upper limit of E.
    dc.MoveTo(xH, I(y0 + 20));
    dc.LineTo(xH, I(top));
    ArrowHead(dc, {xH, I(top)}, true);
    ArrowHead(dc, {xH, I(y0 - eps)}, false);
    ArrowHead(dc, {xH, I(y0)}, true);
    // This is the midpoint between top and grade: with y0 = 330, U = 150 and eps = 10 it is 250,
    // halfway from 180 to 320.
    dc.TextOut(xH - 5, I(y0 - (U + eps) / 2), "H");
    dc.TextOut(xH, I(y0 + 25), "E");
    const int xExt = I(x0 - 0.09 * width + 5);
    dc.MoveTo(xH + 10, I(y0));
    dc.LineTo(xExt, I(y0));
    dc.MoveTo(xH + 10, I(top));
    dc.LineTo(xExt, I(top));
    dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, colors::kBlack});
    dc.MoveTo(I(x0), I(y0 - eps));
    dc.LineTo(I(x0 - 0.045 * width), I(y0 - eps));
    dc.SelectPen(old);
}

int SurchargeLegend(fw::DC& dc, int width, int height)
{
    auto I = [](double v) { return fw::ToCoord(v); };
    dc.FillRect({I(0.52 * width), I(0.03 * height), I(0.57 * width), I(0.06 * height)},
                fw::Brush::SolidBrush(colors::kTan));
    const fw::Color old = dc.SetTextColor(colors::kYellow);
    fw::OutlinedTextOut(dc, I(0.58 * width), I(0.03 * height), "Uniform surcharge");
    dc.SetTextColor(old);
    // Passed to LoadLegends as its row, this makes the load rows start at 2, below the swatch.
    return 1;
}

} // namespace structures
