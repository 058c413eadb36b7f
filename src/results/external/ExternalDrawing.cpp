/*
 * Draws the wall pictures and per-layer charts of the external stability screens.
 * TakeDrawingValues copies the application state into one value record, mixing display lengths
 * with lengths kept in metres, and the drawing calls then work from that record. WallScaleFor
 * fixes the origin and the pixels per length unit, which the wall, the water and the pointer
 * read-out share, so they agree on positions. The wall is painted from back to front: soil,
 * reinforced zone, dimensions, loads, layers. Legend rows are handed out by a running counter, so
 * the order of the load steps sets the order of the names.
 */
#include "results/external/ExternalDrawing.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Degrees to radians as the drawings have always turned them (pi taken as
// 3.1415926535).
constexpr double kRad = 0.017453292519444445;

const fw::Color kGrey = fw::RGB(192, 192, 192);
const fw::Color kSoil = fw::RGB(166, 202, 240);
const fw::Color kZone = fw::RGB(128, 128, 128);
const fw::Color kWaterHatch = fw::RGB(92, 161, 255);
const fw::Color kBlue = fw::RGB(0, 0, 255);
const fw::Color kYellow = fw::RGB(255, 255, 0);
const fw::Color kDarkGreen = fw::RGB(0, 128, 0);
const fw::Color kGreen = fw::RGB(0, 255, 0);
const fw::Color kRed = fw::RGB(255, 0, 0);
const fw::Color kDarkRed = fw::RGB(128, 0, 0);
const fw::Color kCyan = fw::RGB(0, 255, 255);
const fw::Color kChartGreen = fw::RGB(0, 189, 0);

// Turns a computed position into an integer device coordinate. Geometry stays in double until this
// point, so rounding does not add up along a shape.
int T(double v) { return fw::ToCoord(v); }

fw::Pen P(fw::Color c, int w = 1, fw::PenStyle style = fw::PenStyle::Solid) { return fw::Pen{style, w, c}; }

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(T(x1), T(y1));
    dc.LineTo(T(x2), T(y2));
}

void Text(fw::DC& dc, double x, double y, const std::string& text) { dc.TextOut(T(x), T(y), text); }

// Arrow of the surcharge with its tip at (x, y).
void SurchargeArrow(fw::DC& dc, double x, double y, double tail, double halfWidth, double headHeight)
{
    // Device y grows downward, so the tail lies above the tip at y - tail. The arrow uses whatever
    // pen the caller has selected.
    Line(dc, x, y, x, y - tail);
    dc.MoveTo(T(x - halfWidth), T(y - headHeight));
    dc.LineTo(T(x), T(y));
    dc.LineTo(T(x + halfWidth), T(y - headHeight));
}

// Fractions of the client: a and b place the wall's toe across and down, and k is the share of the
// client height that the wall's height takes up. For {0.6, 0.55, 0.25} on 800 by 600 the toe is at
// (480, 330) and the wall is 150 pixels high.
struct Layout {
    double a, b, k;
};
Layout LayoutOf(ExternalScreenKind screen)
{
    switch (screen) {
    case ExternalScreenKind::DirectSliding:
    case ExternalScreenKind::Eccentricity: return {0.6, 0.55, 0.25};
    case ExternalScreenKind::DirectSlidSynergy: return {0.55, 0.42, 0.195};
    // From the face as far left as the sliding screen's: on the narrower
    // eccentricity screen a long reinforced zone otherwise reaches the
    // water's level marker at the right edge.
    case ExternalScreenKind::EccentricSynergy: return {0.55, 0.43, 0.195};
    }
    // Reached only by a value outside the enumeration; it gets the layout of the two DESIGN
    // screens.
    return {0.6, 0.55, 0.25};
}

// Every pixel value of the wall that the steps share.
struct Geo {
    WallScale sc;
    // s is pixels per display length unit, X0 and Y0 the toe in pixels, G the wall's height in
    // pixels, and lf the factor from metres to display length.
    double W = 0, Hc = 0, s = 0, X0 = 0, Y0 = 0, G = 0, lf = 1;
    // Hb is how far the batter sets the wall's top back; R and Lr are the rise and run of the
    // backslope. In pixels, like the fields below.
    double Hb = 0, R = 0, Lr = 0;
    // Filled for superimposed walls only: the offset D of the upper wall, the heights of both
    // walls, and the run and rise of the lower slope (L2, R2) and of the upper one (L1, R1). Yt is
    // the y of the upper wall's top.
    double D = 0, Hu = 0, Hl = 0, Ru = 0, L2 = 0, R2 = 0, L1 = 0, R1 = 0, Yt = 0;
    double Db = 0;
};

// The record mixes units, so check each field before scaling it. Hd, m_drawUpperRise and the layer
// elevations are already display lengths and take s alone; superH1, superOffset, backslopeRise and
// the face x are metres and take lf as well.
Geo GeoOf(const ExternalDrawingValues& v, const WallPicture& p)
{
    Geo g;
    g.sc = WallScaleFor(p.screen, v, p.width, p.height);
    g.W = p.width;
    g.Hc = p.height;
    g.s = g.sc.s;
    g.X0 = g.sc.X0;
    g.Y0 = g.sc.Y0;
    g.G = g.s * g.sc.Hd;
    g.lf = v.m_factorLength;
    const double s = g.s, lf = g.lf;
    // A batter of 10 degrees on a wall 150 pixels high sets the top back by about 26 pixels. An
    // abutment is drawn with a vertical face.
    g.Hb = v.kind == WallKind::Abutment ? 0.0 : std::tan(v.m_drawBatter * kRad) * g.sc.Hd * s;
    if (v.kind != WallKind::Abutment) {
        const double S = v.kind == WallKind::Superimposed ? v.superBackslopeRise1 : v.backslopeRise;
        g.R = S * lf * s;
        // A level backslope would divide by tan 0. The huge run stands for a slope that never
        // ends, and SlopeEnd cuts it at the right edge with next to no rise.
        g.Lr = v.m_drawBackslope < 0.0001 ? 100000000.0 : (S * lf / std::tan(v.m_drawBackslope * kRad)) * s;
    }
    if (v.kind == WallKind::Superimposed) {
        g.D = v.superOffset * lf * s;
        g.Hu = v.superH1 * lf * s;
        g.Hl = (v.superH2 + v.embedment) * lf * s;
        g.Ru = v.m_drawUpperRise * s;
        // The small addition to the angle keeps the tangent off zero. With a zero rise the run is
        // still 0, which the callers test for before they divide by it.
        g.L2 = s * lf * v.superBackslopeRise2 / std::tan((v.superBackslope2 + 0.0001) * kRad);
        g.R2 = s * lf * v.superBackslopeRise2;
        g.L1 = s * lf * v.superBackslopeRise1 / std::tan((v.superBackslope1 + 0.0001) * kRad);
        g.R1 = s * lf * v.superBackslopeRise1;
        g.Yt = g.Y0 - g.Hl - g.Hu - g.Ru;
    }
    if (v.kind == WallKind::BackToBack) g.Db = v.b2bDistanceW * lf * s;
    return g;
}

// The title band of the DESIGN screens, across the top right.
fw::Rect TitleBand(ExternalScreenKind screen, double W, double Hc)
{
    // Width and height are rounded apart from the corner and then added, so the band's size does
    // not change with where the corner happens to round.
    if (screen == ExternalScreenKind::Eccentricity)
        return {T(0.4 * W), T(0.0033 * Hc), T(0.4 * W) + T(0.584 * W), T(0.0033 * Hc) + T(0.0528 * Hc)};
    return {T(0.4 * W), T(0.008 * Hc), T(0.4 * W) + T(0.584 * W), T(0.008 * Hc) + T(0.0405 * Hc)};
}

// Where the soil stops going up: under the title band on the DESIGN
// screens, so that a high backslope does not cover the title.
double SoilTop(ExternalScreenKind screen, double W, double Hc)
{
    // The value for the other screens lies far above any client, so the top clipping in SlopeEnd
    // never takes effect there.
    return IsDesignScreen(screen) ? TitleBand(screen, W, Hc).bottom : -1.0e9;
}

// The end of a slope started at (xs, ys), clipped at the right edge and
// at the soil's top.
fw::Point SlopeEnd(double xs, double ys, double run, double rise, double W, double top)
{
    // The right edge is applied first and the top second. From (480, 180) with run 600 and rise
    // 200 on a width of 800, the end (1080, -20) becomes (800, 73). With the top at 100 it becomes
    // (720, 100), since 80 pixels of rise need 240 of run.
    double x = xs + run, y = ys - rise;
    if (T(x) >= W) {
        x = W;
        // A slope without run has no gradient to interpolate, so its full rise is taken.
        y = run != 0.0 ? ys - (W - xs) * rise / run : ys - rise;
    }
    if (y < top && rise > 0.0) {
        // The smaller x is kept so that a point already cut at the right edge is not pushed out
        // again.
        x = std::min(x, xs + (ys - top) * run / rise);
        y = top;
    }
    return {T(x), T(y)};
}

// Without a length table each level counts as 0 long. Index 0 is the interface, so layer k reads
// entry k.
double LevelLength(const WallPicture& p, int k) { return p.levelLengths ? p.levelLengths[k] : 0.0; }

// Face offset f(k) of the reinforced zone at level k.
double ZoneFaceOffset(const ExternalDrawingValues& v, const WallPicture& p, const Geo& g, int k)
{
    const double z = v.m_layerElevation[k - 1];
    // These cases use the stored face position of each layer; the remaining ones derive it from
    // the batter.
    const bool faceX = !IsDesignScreen(p.screen) || v.kind == WallKind::Superimposed ||
                       (p.screen == ExternalScreenKind::Eccentricity && v.kind == WallKind::Abutment);
    if (faceX) return g.s * g.lf * v.m_layerFaceX[k - 1];
    // Follows the straight battered face: with Hb 26 and G 150, a layer 75 pixels up starts 13
    // pixels behind the toe.
    return g.G > 0 ? g.s * z * g.Hb / g.G : 0.0;
}

// Lists the soil outline from the toe up the face, along the ground to the right edge and down to
// the base. The pen chosen here stays selected and also outlines the reinforced zone that DrawZone
// paints next.
void DrawSoil(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p, const Geo& g)
{
    const double X0 = g.X0, Y0 = g.Y0, G = g.G, W = g.W, s = g.s, lf = g.lf;
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    dc.SelectPen(P(v.kind == WallKind::BackToBack ? fw::kBlack : kBlue));
    std::vector<fw::Point> pts;
    auto add = [&](double x, double y) { pts.push_back({T(x), T(y)}); };
    switch (v.kind) {
    case WallKind::Simple:
    case WallKind::Trapezoidal: {
        add(X0, Y0);
        add(X0 + g.Hb, Y0 - G);
        // The end point comes back already rounded, and its y is reused for the level ground
        // behind it, so slope and level join without a step.
        const fw::Point e = SlopeEnd(X0 + g.Hb, Y0 - G, g.Lr, g.R, W, SoilTop(p.screen, W, g.Hc));
        pts.push_back(e);
        add(W, e.y);
        add(W, Y0);
        break;
    }
    case WallKind::Abutment: {
        // The ground behind an abutment rises in one vertical step at abutD, by abutHPrime, and
        // then runs level to the right edge.
        const double xd = X0 + s * lf * v.abutD;
        add(X0, Y0);
        add(X0, Y0 - G);
        add(xd, Y0 - G);
        add(xd, Y0 - G - s * lf * v.abutHPrime);
        add(W, Y0 - G - s * lf * v.abutHPrime);
        add(W, Y0);
        break;
    }
    case WallKind::Superimposed: {
        // A lower slope longer than the offset is cut where it meets the upper wall, at a
        // proportional height: run 100, rise 50 and offset 60 give a rise of 30. A shorter one
        // ends at its crest, and the ground is level from there to the upper wall.
        fw::Point pb = T(g.L2) > g.D && g.L2 != 0.0 ? fw::Point{T(X0 + g.D), T(Y0 - g.Hl - g.D * g.R2 / g.L2)}
                                                    : fw::Point{T(X0 + g.L2), T(Y0 - g.Hl - g.R2)};
        add(X0, Y0);
        add(X0, Y0 - g.Hl);
        pts.push_back(pb);
        add(X0 + g.D, pb.y);
        add(X0 + g.D, g.Yt);
        const fw::Point pu = SlopeEnd(X0 + g.D, g.Yt, g.L1, g.R1, W, SoilTop(p.screen, W, g.Hc));
        pts.push_back(pu);
        add(W, pu.y);
        add(W, Y0);
        break;
    }
    case WallKind::BackToBack: {
        // Two walls back to back are drawn as one plain block as wide as their distance, without
        // batter or slope.
        add(X0, Y0);
        add(X0, Y0 - G);
        add(X0 + g.Db, Y0 - G);
        add(X0 + g.Db, Y0);
        break;
    }
    }
    dc.Polygon(pts);

    if (v.kind != WallKind::BackToBack) return;
    // The centre line between the two walls, from G/8 below the base up:
    // dashes of G/4, G/10, G/4, G/10 and G/3 with gaps of G/10.
    const double x = X0 + g.Db / 2;
    dc.SelectPen(P(fw::kBlack, 3));
    double y = Y0 + G / 8;
    const double dashes[] = {G / 4, G / 10, G / 4, G / 10, G / 3};
    // After the last dash there is no gap, so y ends on the tip of the line, about 1.31 G above
    // the base. The sign is placed from that point.
    for (int i = 0; i < 5; ++i) {
        Line(dc, x, y, x, y - dashes[i]);
        y -= dashes[i];
        if (i < 4) y -= G / 10;
    }
    const double Ye = y;
    const fw::Font before = dc.CurrentFont();
    if (p.screen == ExternalScreenKind::Eccentricity) dc.SelectFont(dc.PointFont(120, "Arial Narrow"));
    const fw::Color oldText = dc.SetTextColor(fw::kBlack);
    Text(dc, x - 5, Ye - 25, "C");
    // Colour and font go back to what they were because the following steps draw with the device
    // context's current ones.
    dc.SetTextColor(oldText);
    dc.SelectFont(before);
    // Two strokes in the shape of an L under the letter C, together the usual centre-line sign.
    dc.SelectPen(P(fw::kBlack, 1));
    dc.MoveTo(T(x), T(Ye - 20));
    dc.LineTo(T(x), T(Ye - 8));
    dc.LineTo(T(x + 8), T(Ye - 8));
    dc.SelectPen(P(fw::kBlack));
}

// Builds the outline from the end of the base up the back of the zone, level by level, and then
// down the face to the toe. The base length is already a display length, while the level lengths
// are metres and take lf.
void DrawZone(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p, const Geo& g)
{
    const int n = v.m_layerCount;
    const double X0 = g.X0, Y0 = g.Y0, G = g.G, s = g.s, lf = g.lf;
    // Without layers the outline has no top level to rise from: no zone.
    if (n >= 1) {
        std::vector<fw::Point> pts;
        auto add = [&](double x, double y) { pts.push_back({T(x), T(y)}); };
        add(X0 + s * p.baseLength, Y0);
        double xLast = X0 + s * p.baseLength;
        for (int k = 1; k <= n; ++k) {
            double off = ZoneFaceOffset(v, p, g, k) + s * lf * LevelLength(p, k);
            // Lengthens the top level of a superimposed wall to at least the offset, so that the
            // zone reaches the upper wall's face.
            if (v.kind == WallKind::Superimposed && k == n && off < g.D) off = g.D;
            xLast = X0 + off;
            add(xLast, Y0 - s * v.m_layerElevation[k - 1]);
        }
        // Goes straight up from the top layer to the wall's top, since there is no length above
        // the last layer.
        add(xLast, Y0 - G);
        if (v.kind == WallKind::Superimposed) {
            add(X0 + g.Hb + g.D, g.Yt);
            // The way down mirrors the two cases of DrawSoil: a long lower slope is met at the
            // upper wall, a short one leaves a level stretch between its crest and the upper wall.
            if (g.L2 > g.D && g.L2 != 0.0) {
                add(X0 + g.D, Y0 - g.Hl - g.D * g.R2 / g.L2);
            } else {
                add(X0 + g.D, Y0 - g.Hl - g.R2);
                add(X0 + g.L2, Y0 - g.Hl - g.R2);
            }
            add(X0 + g.Hb, Y0 - g.Hl);
            add(X0, Y0);
        } else {
            add(X0 + g.Hb, Y0 - G);
            add(X0, Y0);
        }
        // No pen is selected here: the outline keeps the pen that DrawSoil left, black for
        // back-to-back walls and blue for the others. A step put between the two would change its
        // colour.
        dc.SelectBrush(fw::Brush::SolidBrush(kZone));
        dc.Polygon(pts);
    }
    // Carries the end of the base length on as a dashed line through the raised ground behind the
    // abutment.
    if (!IsDesignScreen(p.screen) && v.kind == WallKind::Abutment) {
        dc.SelectPen(P(kBlue, 1, fw::PenStyle::Dash));
        const double x = X0 + g.Hb + s * p.baseLength;
        Line(dc, x, Y0 - G, x, Y0 - G - s * lf * v.abutHPrime);
    }
}

// The lengths are metres with entry 0 at the interface, and a null table draws nothing. The line
// is left open, from the base end up to the wall's top, so the zone beneath stays visible.
void DrawOutline(fw::DC& dc, const ExternalDrawingValues& v, const Geo& g, const double* lengths, fw::Color c)
{
    if (!lengths) return;
    const int n = v.m_layerCount;
    const double s = g.s, lf = g.lf;
    std::vector<fw::Point> pts;
    pts.push_back({T(g.X0 + s * lengths[0] * lf), T(g.Y0)});
    double xLast = g.X0 + s * lengths[0] * lf;
    for (int k = 1; k <= n; ++k) {
        xLast = g.X0 + s * lf * v.m_layerFaceX[k - 1] + s * lf * lengths[k];
        pts.push_back({T(xLast), T(g.Y0 - s * v.m_layerElevation[k - 1])});
    }
    if (n >= 1) pts.push_back({T(xLast), T(g.Y0 - g.G)});
    dc.SelectPen(P(c, 2));
    dc.Polyline(pts);
}

// Lays the static and the seismic outline over the zone, which in this view already has the larger
// length at each level. Seismic comes second, so where both lengths agree the cyan line covers the
// white one.
void DrawMinimumOutlines(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p, const Geo& g)
{
    const double W = g.W, Hc = g.Hc;
    const double ox = -0.09 * W;
    // Moves the two names down by the same share of the height as LegendOf gives the surcharge row
    // on each DESIGN screen.
    const double oy = (p.screen == ExternalScreenKind::Eccentricity ? 0.036 : 0.03) * Hc;
    dc.SetBkColor(kGrey);
    dc.SetTextColor(fw::kWhite);
    // The names keep their lines' light colours, outlined to read on the silver.
    fw::LegibleTextOut(dc, T(0.7 * W + ox), T(0.025 * Hc + oy), "STATIC");
    dc.SelectPen(P(fw::kWhite, 2));
    Line(dc, 0.58 * W + ox, 0.035 * Hc + oy, 0.68 * W + ox, 0.035 * Hc + oy);
    DrawOutline(dc, v, g, p.staticLengths, fw::kWhite);
    dc.SetTextColor(kCyan);
    fw::LegibleTextOut(dc, T(0.7 * W + ox), T(0.055 * Hc + oy), "SEISMIC");
    dc.SelectPen(P(kCyan, 2));
    Line(dc, 0.58 * W + ox, 0.065 * Hc + oy, 0.68 * W + ox, 0.065 * Hc + oy);
    DrawOutline(dc, v, g, p.seismicLengths, kCyan);
}

void DrawDimensions(fw::DC& dc, const ExternalDrawingValues&, const WallPicture& p, const Geo& g)
{
    const double X0 = g.X0, Y0 = g.Y0, G = g.G;
    dc.SelectPen(P(fw::kBlack));
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
    // The extension lines run out to 50 pixels left of the toe, with the dimension line halfway at
    // 25. The upper one starts at the battered top, so it is longer on a leaning wall.
    Line(dc, X0 - 5, Y0, X0 - 50, Y0);
    Line(dc, X0 + g.Hb - 5, Y0 - G, X0 - 50, Y0 - G);
    Line(dc, X0 - 25, Y0, X0 - 25, Y0 - G);
    dc.MoveTo(T(X0 - 28), T(Y0 - G + 9));
    dc.LineTo(T(X0 - 25), T(Y0 - G));
    dc.LineTo(T(X0 - 22), T(Y0 - G + 9));
    dc.MoveTo(T(X0 - 28), T(Y0 - 9));
    dc.LineTo(T(X0 - 25), T(Y0));
    dc.LineTo(T(X0 - 22), T(Y0 - 9));
    // The height shown is the scale's Hd, which includes the embedment and is already in display
    // units.
    Text(dc, X0 - 40, Y0 - G / 2, fw::Format("%.2f", g.sc.Hd));

    const double Lp = g.s * p.baseLength;
    Line(dc, X0, Y0 + 5, X0, Y0 + 30);
    Line(dc, X0 + Lp, Y0 + 5, X0 + Lp, Y0 + 30);
    Line(dc, X0, Y0 + 20, X0 + Lp, Y0 + 20);
    dc.MoveTo(T(X0 + 9), T(Y0 + 17));
    dc.LineTo(T(X0), T(Y0 + 20));
    dc.LineTo(T(X0 + 9), T(Y0 + 23));
    dc.MoveTo(T(X0 + Lp - 9), T(Y0 + 17));
    dc.LineTo(T(X0 + Lp), T(Y0 + 20));
    dc.LineTo(T(X0 + Lp - 9), T(Y0 + 23));
    // The value keeps 2 px off the arrowheads: where the dimension is too
    // short for it, it stands past the right extension line.
    const std::string length = fw::Format("%.2f", p.baseLength);
    const int tw = dc.GetTextExtent(length).cx;
    // Two pixels of air on each side of the text, measured against arrowheads 9 pixels long.
    auto between = [&](double left) { return T(left) - 2 >= T(X0 + 9) && T(left) + tw + 2 <= T(X0 + Lp - 9); };
    double at = X0 + Lp / 2 - 20;
    // Tries the usual place first, then the true centre, then outside. With a dimension of 60
    // pixels and a text of 30, the usual place starts 10 pixels in and fails, while the centred
    // one runs from 15 to 45 and fits.
    if (!between(at)) at = between(X0 + Lp / 2 - tw / 2.0) ? X0 + Lp / 2 - tw / 2.0 : X0 + Lp + 3;
    Text(dc, at, Y0 + 10, length);
}

// The legend row positions of a screen.
struct Legend {
    // ox shifts the legend sideways. The surcharge row has a vertical offset of its own and the
    // rows after it share another. row counts the names drawn so far and is advanced by each step
    // that writes one.
    double ox = 0, oySurcharge = 0, oyLater = 0;
    int row = 0;
};
Legend LegendOf(ExternalScreenKind screen, double W, double Hc)
{
    switch (screen) {
    case ExternalScreenKind::DirectSliding: return {-0.09 * W, 0.03 * Hc, 0.03 * Hc, 0};
    case ExternalScreenKind::Eccentricity: return {-0.09 * W, 0.036 * Hc, 0.046 * Hc, 0};
    default: return {0, 0, 0, 0};
    }
}

void LegendText(fw::DC& dc, Legend& lg, const Geo& g, const std::string& text, fw::Color c)
{
    // Advanced before use, so the first row is 1. On a client 600 high with no offset, row 2
    // starts at y 36.
    ++lg.row;
    dc.SetTextColor(c);
    dc.SetBkColor(kGrey);
    fw::LegibleTextOut(dc, T(0.52 * g.W + lg.ox), T(0.03 * g.Hc * lg.row + lg.oyLater), text);
}

void DrawSurcharge(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p, const Geo& g, Legend& lg)
{
    // Leaves before the row counter moves, so without a surcharge the next name takes the first
    // row.
    if (v.m_drawSurcharge <= 0.01) return;
    ++lg.row;
    const double W = g.W, Hc = g.Hc, oy = lg.oySurcharge, ox = lg.ox;
    dc.SelectPen(P(kYellow));
    // Four sample arrows for the legend. Their height is fixed to the first row, which holds
    // because the surcharge is drawn before the other loads.
    for (double f : {0.52, 0.535, 0.55, 0.565}) {
        const double x = f * W + ox;
        Line(dc, x, 0.03 * Hc + oy, x, 0.06 * Hc + oy);
        dc.MoveTo(T(x - 3), T(0.06 * Hc + oy - 6));
        dc.LineTo(T(x), T(0.06 * Hc + oy));
        dc.LineTo(T(x + 3), T(0.06 * Hc + oy - 6));
    }
    dc.SetTextColor(kYellow);
    dc.SetBkColor(kGrey);
    fw::OutlinedTextOut(dc, T(0.58 * W + ox), T(0.03 * Hc * lg.row + oy), "Uniform surcharge");

    const double pStep = 0.014 * W;
    // A window without width gives no step: no arrows rather than no end.
    if (!(pStep > 0)) return;
    const double t = 0.07 * Hc;
    // Arrows start at the wall's top edge plus the surcharge offset. q - Hb is the distance from
    // there to the end of the base length.
    const double xs = g.X0 + g.Hb + g.s * v.m_drawSurchargeOffset;
    const double ys = g.Y0 - g.s * v.m_drawSurchargeRise - g.G;
    const double q = g.s * (p.baseLength - v.m_drawSurchargeOffset);
    // With a live share of 25 percent this is 0.75. Arrows over the reinforced zone are drawn at
    // that size, for the dead part alone, and those beyond it at full size for dead and live
    // together.
    const double dead = 1.0 - v.m_drawLiveShare;
    auto arrow = [&](double x, double y, bool deadOnly) {
        if (deadOnly)
            SurchargeArrow(dc, x, y, dead * t, dead * 5, dead * 10);
        else
            SurchargeArrow(dc, x, y, t, 5, 10);
    };
    switch (v.kind) {
    case WallKind::BackToBack: {
        // Each wall gets its own run of arrows, from its face to the middle. The second loop
        // counts downward from the right face, so its test against the zone's end has the signs
        // reversed.
        for (int i = 0; i * pStep < g.Db / 2; ++i) arrow(xs + i * pStep, ys - g.R, i * pStep < q - g.Hb);
        for (int i = 0; i * pStep >= -g.Db / 2; --i) arrow(xs + g.Db + i * pStep, ys - g.R, i * pStep >= g.Hb - q);
        break;
    }
    case WallKind::Abutment:
        for (int i = 0; i * pStep < W; ++i) arrow(xs + i * pStep, ys, i * pStep < q - g.Hb);
        break;
    default:
        // The bound W on the distance keeps the loop to 72 arrows at a step of 0.014 W, whatever
        // the window's size.
        for (int i = 0; i * pStep < W; ++i) {
            const double e = i * pStep;
            // Arrow tips follow the slope and then the level ground behind it: 60 pixels along a
            // run of 120 with a rise of 40 puts the tip 20 pixels up.
            const double y = e < g.Lr ? ys - e * g.R / g.Lr : ys - g.R;
            arrow(xs + e, y, e < q - g.Hb);
        }
        break;
    }
}

void DrawHorizontalLoads(fw::DC& dc, const ExternalDrawingValues& v, const Geo& g, Legend& lg)
{
    if (v.m_drawLoadFlags[3] != 1) return;
    LegendText(dc, lg, g, "Horizontal Load", kGreen);
    for (int j = 0; j < 2; ++j) {
        // Written as a negated comparison, so a value that is not a number is skipped along with
        // the small ones.
        if (!(v.m_drawHorizPh[j] > 0.001)) continue;
        const double Zh = v.m_drawHorizZh[j];
        // Zh counts downward from the wall's top. The abutment stores it negative, which puts its
        // load above the top.
        const double U = g.Y0 - g.G + g.s * Zh;
        double V = g.X0 + g.Hb + g.s * v.m_drawHorizLb[j];
        // An abutment's distance is already measured with abutD included, and its surcharge offset
        // is that same abutD; adding it would count the offset twice.
        if (v.kind != WallKind::Abutment) V += g.s * v.m_drawSurchargeOffset;
        const double a = g.s * v.m_drawHorizLb[j];
        dc.SelectPen(P(kDarkGreen, 3));
        // Draws the base and the right side of the loaded block, from the load's level back to the
        // wall's top. The load itself is an arrow pointing left, out of the wall.
        dc.MoveTo(T(V - a), T(U + 1));
        dc.LineTo(T(V), T(U + 1));
        dc.LineTo(T(V), T(U - g.s * Zh));
        dc.SelectPen(P(kGreen, 3));
        Line(dc, V - 48, U, V, U);
        dc.SelectPen(P(kGreen, 1));
        dc.MoveTo(T(V - 40), T(U - 3));
        dc.LineTo(T(V - 50), T(U));
        dc.LineTo(T(V - 40), T(U + 3));
    }
}

// x of a vertical load at distance d, and the ground level under it.
std::pair<double, double> LoadPlace(const ExternalDrawingValues& v, const Geo& g, double d)
{
    // For an abutment the shift and the surcharge offset are the same length and cancel, so d
    // counts from the wall's face.
    const double V = g.X0 + g.Hb - g.s * v.m_drawLoadShift + g.s * d + g.s * v.m_drawSurchargeOffset;
    double Yg;
    // Up to the end of the backslope the ground climbs with the distance: 50 pixels at 20 degrees
    // gives about 18. Beyond it the level of the crest applies.
    if (g.Hb + g.Lr + g.s * v.m_drawSurchargeOffset > V - g.X0)
        Yg = g.Y0 - g.G - std::tan(v.m_drawBackslope * kRad) * g.s * d;
    else
        Yg = g.Y0 - g.G - g.R;
    return {V, Yg};
}

// A load arrow with its tip on (x, y): a shaft 48 pixels up and a head.
void DownArrow(fw::DC& dc, double x, double y, fw::Color c)
{
    dc.SelectPen(P(c, 3));
    // The thick shaft stops 2 pixels short of the tip so that the thin head keeps its point.
    Line(dc, x, y - 2, x, y - 50);
    dc.SelectPen(P(c, 1));
    dc.MoveTo(T(x - 3), T(y - 10));
    dc.LineTo(T(x), T(y));
    dc.LineTo(T(x + 3), T(y - 10));
}

// Shows the loaded width b as a thick black bar centred under the arrow. y is a depth below the
// ground at that place, so a positive value moves the bar down.
void VerticalLoad(fw::DC& dc, const ExternalDrawingValues& v, const Geo& g, double d, double b, double y, fw::Color c)
{
    const auto [V, Yg] = LoadPlace(v, g, d);
    const double U = Yg + g.s * y, a = g.s * b / 2;
    dc.SelectPen(P(fw::kBlack, 4));
    Line(dc, V - a, U, V + a, U);
    DownArrow(dc, V, U, c);
}

void DrawVerticalLoads(fw::DC& dc, const ExternalDrawingValues& v, const Geo& g, Legend& lg)
{
    // The name is written as soon as the flag is set, even if none of the three loads is large
    // enough to draw. The order isolated, strip, point has to match the list in LegendShift.
    if (v.m_drawLoadFlags[1] == 1) {
        LegendText(dc, lg, g, "Isolated Load", fw::kBlack);
        for (int j = 0; j < 3; ++j)
            if (v.m_drawIsoLoad[j] > 0.001)
                VerticalLoad(dc, v, g, v.m_drawIsoD[j], v.m_drawIsoB[j], v.m_drawIsoY[j], fw::kBlack);
    }
    if (v.m_drawLoadFlags[0] == 1) {
        LegendText(dc, lg, g, v.kind == WallKind::Abutment ? "Strip Load (dead only)" : "Strip Load", kBlue);
        for (int j = 0; j < 3; ++j)
            if (v.m_drawStripLoad[j] > 0.001)
                VerticalLoad(dc, v, g, v.m_drawStripD[j], v.m_drawStripB[j], v.m_drawStripY[j], kBlue);
    }
    if (v.m_drawLoadFlags[2] == 1) {
        LegendText(dc, lg, g, "Point Load", fw::kTextRed); // the arrow bright, its name dark enough for the silver
        const auto [V, Yg] = LoadPlace(v, g, v.m_drawPointD);
        DownArrow(dc, V, Yg, kRed);
    }
}

// How far left the legend moves so that no load's arrow runs through its
// texts: the arrows stand where the loads act, the legend only needs room.
double LegendShift(fw::DC& dc, const ExternalDrawingValues& v, const Geo& g, const Legend& lg)
{
    // Repeats the names in the order in which the drawing steps take their rows: surcharge,
    // horizontal, isolated, strip, point. A change of order or wording in those steps has to be
    // made here too, or the wrong places are measured.
    std::vector<std::string> rows;
    // The empty entry only holds the surcharge's row so that the later names keep their numbers;
    // the loop below skips it.
    if (v.m_drawSurcharge > 0.01) rows.push_back("");
    if (v.m_drawLoadFlags[3] == 1) rows.push_back("Horizontal Load");
    if (v.m_drawLoadFlags[1] == 1) rows.push_back("Isolated Load");
    if (v.m_drawLoadFlags[0] == 1) rows.push_back(v.kind == WallKind::Abutment ? "Strip Load (dead only)" : "Strip Load");
    if (v.m_drawLoadFlags[2] == 1) rows.push_back("Point Load");
    struct Arrow {
        double x, top, bottom;
    };
    std::vector<Arrow> arrows;
    // Gathers each drawn arrow as a vertical span 50 pixels high, the length DownArrow draws. A
    // null y table puts the tip on the ground, as for the point load.
    auto add = [&](const double* loads, const double* d, const double* y, int n, bool on) {
        for (int j = 0; on && j < n; ++j)
            if (loads[j] > 0.001) {
                const auto [V, Yg] = LoadPlace(v, g, d[j]);
                const double U = Yg + (y ? g.s * y[j] : 0.0);
                arrows.push_back({V, U - 50, U});
            }
    };
    add(v.m_drawIsoLoad, v.m_drawIsoD, v.m_drawIsoY, 3, v.m_drawLoadFlags[1] == 1);
    add(v.m_drawStripLoad, v.m_drawStripD, v.m_drawStripY, 3, v.m_drawLoadFlags[0] == 1);
    // The point load has a flag but no size in this record, so a constant above the threshold lets
    // it pass the same test.
    const double point = 1.0;
    add(&point, &v.m_drawPointD, nullptr, 1, v.m_drawLoadFlags[2] == 1);
    double shift = 0.0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].empty()) continue;
        const fw::Size e = dc.GetTextExtent(rows[k]);
        // Must stay the same formula as in LegendText, with k + 1 as the row number.
        const double left = 0.52 * g.W + lg.ox, top = 0.03 * g.Hc * double(k + 1) + lg.oyLater;
        // An arrow counts when it comes within 4 pixels of the text sideways and overlaps it in
        // height. A text from 344 to 434 and an arrow at 400 give a shift of 39, after which the
        // text ends at 395. The largest shift wins, so all the rows move together.
        for (const Arrow& a : arrows)
            if (a.x > left - 4 && a.x < left + e.cx + 4 && a.top < top + e.cy && a.bottom > top)
                shift = std::max(shift, left + e.cx + 5 - a.x);
    }
    return shift;
}

void DrawLayers(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p, const Geo& g)
{
    for (int k = 1; k <= v.m_layerCount; ++k) {
        // The selected level counts from 0, as the grid click stores it. Level -1, the interface,
        // matches no layer and thickens none.
        dc.SelectPen(P(fw::kBlack, k - 1 == p.selectedLevel ? 4 : 2));
        const double x = g.X0 + g.s * g.lf * v.m_layerFaceX[k - 1];
        const double y = g.Y0 - g.s * v.m_layerElevation[k - 1];
        Line(dc, x, y, x + g.s * g.lf * LevelLength(p, k), y);
    }
}

} // namespace

// A simple geometry settles the kind before the structure is looked at. Structure values without a
// case count as back-to-back.
WallKind WallKindOf(int geometryKind, int structureKind)
{
    if (geometryKind == GEOMETRY_SIMPLE) return WallKind::Simple;
    switch (structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return WallKind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return WallKind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return WallKind::Trapezoidal;
    default: return WallKind::BackToBack;
    }
}

void TakeSurfaceLoads(const CQzApp& a, double lf, double qf, double ff, const SurfaceLoadFields& to)
{
    *to.pointD = a.m_pointD * lf;
    // Dead and live parts are added and only then converted, strip and horizontal loads with qf
    // and isolated loads with ff. The target arrays need three entries for the vertical loads and
    // two for the horizontal ones.
    for (int j = 0; j < 3; ++j) {
        to.stripLoad[j] = (a.m_stripPvDead[j] + a.m_stripPvLive[j]) * qf;
        to.stripD[j] = a.m_stripD[j] * lf;
        to.stripB[j] = a.m_stripB[j] * lf;
        to.stripY[j] = a.m_stripY[j] * lf;
        to.isoLoad[j] = (a.m_isoPvDead[j] + a.m_isoPvLive[j]) * ff;
        to.isoD[j] = a.m_isoD[j] * lf;
        to.isoB[j] = a.m_isoB[j] * lf;
        to.isoY[j] = a.m_isoY[j] * lf;
    }
    for (int j = 0; j < 2; ++j) {
        to.horizPh[j] = a.m_horizPh[j] * qf;
        to.horizLb[j] = a.m_horizLb[j] * lf;
        to.horizZh[j] = a.m_horizZh[j] * lf;
    }
}

// lf, pf, qf and ff convert lengths, pressures, forces per length and forces to display units.
// Fields that stay in metres are multiplied by m_factorLength later, when they are drawn.
ExternalDrawingValues TakeDrawingValues(const CQzApp& a, double lf, double pf, double qf, double ff)
{
    ExternalDrawingValues v;
    v.kind = WallKindOf(a.m_geometryKind, a.m_structureKind);
    v.m_units = a.m_unitSystem;
    v.m_factorLength = lf;
    // Limits the count to 0..100, so that a negative or larger count cannot carry the loop below
    // past 100 layers.
    v.m_layerCount = std::clamp(a.m_layoutLayerCount, 0, 100);
    for (int i = 0; i < v.m_layerCount; ++i) {
        // Elevations are converted here and face positions are not; the drawing steps apply lf to
        // the face positions only.
        v.m_layerElevation[i] = a.m_layoutElevation[i] * lf;
        v.m_layerFaceX[i] = a.m_layerFaceX[i];
    }
    v.m_layerSpacing = a.m_layoutSpacing * lf;

    v.m_drawUpperOffset = a.m_superOffset * lf;
    // The slope climbs until it reaches either the upper wall or its own full rise. At an offset
    // of 2 m, 20 degrees gives 0.73, while 30 degrees would give 1.15 and is held at a rise of
    // 1.0.
    v.m_drawUpperRise = std::min(std::tan(a.m_superBackslope2 * kRad) * v.m_drawUpperOffset, a.m_superBackslopeRise2 * lf);
    v.m_drawUpperEmbedment = a.m_embedmentE1 * lf;
    v.m_drawBatter = a.m_runBatter;
    v.m_drawBackslope = a.m_runBackslopeAngle;

    // The pointers are matched by position, so their order here has to follow the declaration of
    // SurfaceLoadFields.
    auto sharedLoads = [&] {
        TakeSurfaceLoads(a, lf, qf, ff,
                         {v.m_drawStripLoad, v.m_drawStripD, v.m_drawStripB, v.m_drawStripY, v.m_drawIsoLoad, v.m_drawIsoD,
                          v.m_drawIsoB, v.m_drawIsoY, v.m_drawHorizPh, v.m_drawHorizLb, v.m_drawHorizZh, &v.m_drawPointD});
    };
    // The kinds with the loads of a plain wall: height, surcharge and its
    // live share, the four load flags and the backslope rise.
    auto ordinary = [&](double height, double dead, double live, double livePercent, const int (&flags)[4],
                        double rise) {
        v.m_drawHeight = height;
        v.m_drawSurcharge = (dead + live) * pf;
        v.m_drawLiveShare = livePercent / 100.0;
        for (int j = 0; j < 4; ++j) v.m_drawLoadFlags[j] = flags[j];
        v.backslopeRise = rise;
        sharedLoads();
    };
    switch (v.kind) {
    case WallKind::Simple:
        ordinary(a.m_wallHeight * lf, a.m_deadSurcharge, a.m_liveSurcharge, a.m_livePercent,
                 {a.m_hasStripLoad, a.m_hasIsolatedLoad, a.m_hasPointLoad, a.m_hasHorizontalLoad}, a.m_backslopeRise);
        break;
    case WallKind::Abutment:
        // The abutment does not use the shared loads: it fills only the first strip and the first
        // horizontal entry from its own data, and its top level is raised by abutHPrime.
        v.m_drawHeight = a.m_abutH * lf;
        v.m_drawSurcharge = (a.m_abutDeadSurcharge + a.m_abutLiveSurcharge) * pf;
        v.m_drawSurchargeOffset = a.m_abutD * lf;
        v.m_drawSurchargeRise = a.m_abutHPrime * lf;
        v.m_drawLiveShare = a.m_abutLivePercent / 100.0;
        // On piles the strip load is switched off, whatever its own flag says.
        v.m_drawLoadFlags[0] = a.m_abutFoundation == ABUT_ON_PILES ? 0 : a.m_abutHasVerticalLoad;
        v.m_drawLoadFlags[1] = a.m_abutHasIsolatedLoad;
        v.m_drawLoadFlags[2] = a.m_abutHasPointLoad;
        v.m_drawLoadFlags[3] = a.m_abutHasHorizontalLoad;
        v.m_drawLoadShift = a.m_abutD * lf;
        v.m_drawStripLoad[0] = (a.m_abutPvDead + a.m_abutPvLive) * qf;
        v.m_drawStripD[0] = a.m_abutLoadDistance * lf;
        v.m_drawHorizPh[0] = a.m_abutPh * qf;
        // From the wall's face to the middle of the width Fw: 3.0 less 0.5 less half of 1.0 gives
        // 2.0.
        v.m_drawHorizLb[0] = (a.m_abutD - a.m_abutB - a.m_abutFw / 2) * lf;
        // Negative because the load acts above the wall's top, while this value counts downward.
        v.m_drawHorizZh[0] = -(a.m_abutT + a.m_abutFh) * lf;
        break;
    case WallKind::Superimposed:
        v.m_drawSurchargeOffset = a.m_superOffset * lf;
        // The upper rise is already a display length, so it is added after the two heights have
        // been converted.
        ordinary((a.m_superH1 + a.m_superH2) * lf + v.m_drawUpperRise, a.m_superDeadSurcharge, a.m_superLiveSurcharge,
                 a.m_superLivePercent,
                 {a.m_superHasStripLoad, a.m_superHasIsolatedLoad, a.m_superHasPointLoad, a.m_superHasHorizontalLoad},
                 a.m_superBackslopeRise1);
        break;
    case WallKind::Trapezoidal:
        ordinary(a.m_trapH * lf, a.m_trapDeadSurcharge, a.m_trapLiveSurcharge, a.m_trapLivePercent,
                 {a.m_trapHasStripLoad, a.m_trapHasIsolatedLoad, a.m_trapHasPointLoad, a.m_trapHasHorizontalLoad},
                 a.m_trapBackslopeRise);
        break;
    case WallKind::BackToBack:
        ordinary(a.m_b2bH * lf, a.m_b2bDeadSurcharge, a.m_b2bLiveSurcharge, a.m_b2bLivePercent,
                 {a.m_b2bHasStripLoad, a.m_b2bHasIsolatedLoad, a.m_b2bHasPointLoad, a.m_b2bHasHorizontalLoad},
                 a.m_b2bBackslopeRise);
        break;
    }
    // From here on the lengths are copied as stored, in metres, and the angles in degrees.
    v.embedment = a.m_embedment;
    v.superH1 = a.m_superH1;
    v.superH2 = a.m_superH2;
    v.superBackslope1 = a.m_superBackslope1;
    v.superBackslopeRise1 = a.m_superBackslopeRise1;
    v.superBackslope2 = a.m_superBackslope2;
    v.superBackslopeRise2 = a.m_superBackslopeRise2;
    v.superOffset = a.m_superOffset;
    v.b2bDistanceW = a.m_b2bDistanceW;
    v.abutD = a.m_abutD;
    v.abutHPrime = a.m_abutHPrime;
    v.slopeAngleEq = a.m_runSlopeAngleEq;
    v.waterExists = a.m_waterExists;
    v.waterHw1 = a.m_waterHw1;
    v.waterHw2 = a.m_waterHw2;
    return v;
}

WallScale WallScaleFor(ExternalScreenKind screen, const ExternalDrawingValues& v, int W, int Hc)
{
    WallScale sc;
    const Layout l = LayoutOf(screen);
    // Only the embedment takes the factor, as m_drawHeight has been converted before.
    sc.Hd = v.embedment * v.m_factorLength + v.m_drawHeight;
    sc.X0 = l.a * W;
    sc.Y0 = l.b * Hc;
    // A wall without height has no scale: nothing of it is drawn.
    if (!(sc.Hd > 0) || W <= 0 || Hc <= 0) return sc;
    // One scale serves both directions, so angles are drawn true. On the sliding screen a client
    // height of 600 and a wall of 6 give 0.25 * 600 / 6 = 25 pixels per unit.
    sc.s = l.k * Hc / sc.Hd;
    sc.valid = true;
    return sc;
}

// Later steps paint over earlier ones, so the order matters: the zone must follow the soil and the
// layers come last to stay visible. The device context is saved and restored, so the caller's pen,
// font and colours survive.
void DrawWallAndLoads(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p)
{
    const Geo g = GeoOf(v, p);
    if (!g.sc.valid) return;
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kGrey);
    dc.SelectBrush(fw::Brush::SolidBrush(kGrey));

    DrawSoil(dc, v, p, g);
    DrawZone(dc, v, p, g);
    if (v.kind != WallKind::BackToBack) {
        dc.SelectPen(P(kBlue, 1, fw::PenStyle::Dash));
        // A dashed line from the wall's top, or from the upper wall's face, at the angle
        // slopeAngleEq. It runs 2 G sideways: at 10 degrees and G 150 it climbs about 53 pixels
        // over 300.
        const double x = g.X0 + g.Hb + (v.kind == WallKind::Superimposed ? g.D : 0.0);
        Line(dc, x, g.Y0 - g.G, x + 2 * g.G, g.Y0 - g.G - 2 * g.G * std::tan(v.slopeAngleEq * kRad));
    }
    // The combined view of the DESIGN screens shows the two outlines in place of the loads, and
    // both use the same corner for their names.
    const bool minimum = IsDesignScreen(p.screen) && p.lengthView == 2;
    if (minimum) DrawMinimumOutlines(dc, v, p, g);
    DrawDimensions(dc, v, p, g);
    if (!minimum) {
        // The surcharge takes the first row; the eccentricity screen sets
        // the later rows lower than the surcharge's.
        Legend lg = LegendOf(p.screen, g.W, g.Hc);
        // Has to be applied before the first row is drawn, because the surcharge samples and the
        // names take their x from ox.
        lg.ox -= LegendShift(dc, v, g, lg);
        DrawSurcharge(dc, v, p, g, lg);
        DrawHorizontalLoads(dc, v, g, lg);
        DrawVerticalLoads(dc, v, g, lg);
    }
    DrawLayers(dc, v, p, g);
    dc.RestoreDC(saved);
}

void DrawDesignTitle(fw::DC& dc, const ExternalDrawingValues&, const WallPicture& p)
{
    if (!IsDesignScreen(p.screen)) return;
    const double W = p.width, Hc = p.height;
    const bool ecc = p.screen == ExternalScreenKind::Eccentricity;
    const int saved = dc.SaveDC();
    dc.SetBkMode(fw::BkMode::Opaque);
    const fw::Font small = dc.PointFont(80, "MS Sans Serif");
    const fw::Font title = dc.PointFont(120, "Arial Narrow");
    const char* titles[] = {"Required  lengths  under  STATIC  loading", "Required  lengths  under  SEISMIC  loading",
                            "MINIMUM  required  lengths  for  design"};
    // Keeps the index inside the three titles even for an unexpected view number.
    const int view = std::clamp(p.lengthView, 0, 2);
    auto band = [&] {
        dc.SelectFont(title);
        dc.SetTextColor(fw::kWhite);
        dc.SetBkColor(kZone);
        dc.FillSolidRect(TitleBand(p.screen, W, Hc), kZone);
        Text(dc, 0.42 * W, (ecc ? 0.01 : 0.008) * Hc, titles[view]);
    };
    // Outlines one of two places on the left, chosen by the view. The combined view belongs to
    // neither and gets no frame.
    auto frame = [&] {
        if (view == 2) return;
        double l, t, w, h;
        if (ecc) {
            l = 0.0156 * W;
            t = (view == 0 ? 0.2695 : 0.3501) * Hc;
            w = 0.5 * W;
            h = (view == 0 ? 0.0709 : 0.0699) * Hc;
        } else {
            l = 0.019 * W;
            t = (view == 0 ? 0.293 : 0.331) * Hc;
            w = 0.5 * W;
            h = 0.037 * Hc;
        }
        dc.SelectPen(P(kDarkRed));
        dc.MoveTo(T(l), T(t));
        dc.LineTo(T(l + w), T(t));
        dc.LineTo(T(l + w), T(t + h));
        dc.LineTo(T(l), T(t + h));
        dc.LineTo(T(l), T(t));
    };
    if (!ecc) {
        band();
        dc.SelectFont(small);
        dc.SetBkColor(kGrey);
        frame();
    } else {
        // The required length's caption is the first row of the screen's
        // results table, which stands where a drawn caption would lie:
        // drawn, the table would cover it.
        frame();
        band();
    }
    dc.RestoreDC(saved);
}

void DrawWater(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p)
{
    // Only the value 1 counts as water present.
    if (v.waterExists != 1) return;
    const Geo g = GeoOf(v, p);
    if (!g.sc.valid) return;
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWaterHatch));
    dc.SelectPen(P(kRed));
    dc.SetTextColor(fw::kBlack);
    // The water heights are metres, so they take lf as well as the scale.
    const double w1 = g.s * g.lf * v.waterHw1, w2 = g.s * g.lf * v.waterHw2;
    const double X0 = g.X0, Y0 = g.Y0, W = g.W, G = g.G;
    const double Xw = X0 - (p.screen == ExternalScreenKind::EccentricSynergy ? 41 : 51);
    // Sideways setback of the face per pixel of height, used to keep the water's edge along a
    // battered wall. A wall without height gives 0.
    const double batter = G > 0 ? g.Hb / G : 0.0;
    // One hatched shape covers both water levels: w1 in front of the wall and w2 behind it, joined
    // along the face 2 pixels inside.
    const fw::Point pts[] = {{T(Xw), T(Y0)},
                             {T(W), T(Y0)},
                             {T(W), T(Y0 - w2)},
                             {T(X0 + w2 * batter + 2), T(Y0 - w2)},
                             {T(X0 + w1 * batter + 2), T(Y0 - w1)},
                             {T(Xw), T(Y0 - w1)}};
    dc.Polygon(pts);
    dc.SelectPen(P(fw::kBlack));
    // The level marker stands 30 pixels from the right edge, with one arrowhead down on the water
    // surface and one up on the base.
    Line(dc, W - 30, Y0 + 30, W - 30, Y0 - w2 - 30);
    dc.MoveTo(T(W - 34), T(Y0 - w2 - 12));
    dc.LineTo(T(W - 30), T(Y0 - w2));
    dc.LineTo(T(W - 26), T(Y0 - w2 - 12));
    dc.MoveTo(T(W - 34), T(Y0 + 12));
    dc.LineTo(T(W - 30), T(Y0));
    dc.LineTo(T(W - 26), T(Y0 + 12));
    Text(dc, W - 25, Y0 - w2 - 25, "hw2");
    dc.RestoreDC(saved);
}

void DrawSlidingChart(fw::DC& dc, const SlidingChart& c)
{
    const int n = c.layerCount;
    if (c.width <= 0 || c.height <= 0) return;
    const double W = c.width, H = c.height;
    // The axis stops a little above the 3.0 line, under the screen's mouse
    // read-out: at 0.52 H it ran through "Y = ...".
    const int yBase = T(0.83 * H), u = T(0.08 * H), y1 = yBase - u, yTop = T(0.55 * H);
    // The plot takes the right part of the client. yBase is factor 0, u the height of one unit of
    // the factor and y1 the line at 1.0.
    const int xL = T(0.7 * W), xR = T(0.985 * W);
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SelectBrush(fw::Brush::SolidBrush(kZone));
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
    auto hline = [&](int y) { Line(dc, xL, y, xR, y); };
    dc.SelectPen(P(kBlue));
    hline(yBase);
    Text(dc, xL - 20, yBase - 8, "0.0");
    dc.SelectPen(P(kRed));
    hline(y1);
    Text(dc, xL - 20, y1 - 8, "1.0");
    dc.SelectPen(P(kBlue));
    hline(y1 - u);
    Text(dc, xL - 20, y1 - u - 8, "2.0");
    hline(y1 - 2 * u);
    // The seismic requirement is a share of the static one: 75 percent of 1.5 is 1.125.
    const double Rs = c.seismicRequiredPercent / 100.0 * c.requiredFs;
    // On a client 600 high the unit is 48 pixels and the 1.0 line lies at 450, so a factor of 1.5
    // is drawn at 426.
    auto yOf = [&](double R) { return T(y1 - (R - 1) * u); };
    dc.SelectPen(P(fw::kWhite));
    hline(yOf(c.requiredFs));
    if (c.seismic) {
        dc.SelectPen(P(fw::kBlack));
        hline(yOf(Rs));
    }
    Text(dc, xL - 20, y1 - 2 * u - 8, "3.0");
    // The axis is named CDR under the LRFD methods and Fs under the others.
    if (IsLrfdMethod(c.designMethod))
        Text(dc, xL - 25, y1 - 2 * u + 12, "CDR");
    else
        Text(dc, xL - 20, y1 - 2 * u + 12, "Fs");
    dc.SelectPen(P(kBlue));
    Line(dc, xL, yBase, xL, yTop);

    // The slot width divides the plot by the layer count: none without layers.
    if (n < 1) {
        dc.RestoreDC(saved);
        return;
    }
    // The division is done in whole pixels before the cast, so the slots are equally wide: 228
    // pixels for 10 layers give 22 each, and the 8 left over stay empty at the right.
    const double s = static_cast<double>((xR - xL) / n);
    auto bar = [&](double v, int x, double R, const fw::Pen& pen) {
        // Bars are cut at 3.1, just above the top line. A factor of 5 ends there and gets two
        // short dashes on top to show that it goes on.
        const double h = v <= 3.1 ? u * v : u * 3.1;
        dc.SelectPen(pen);
        Line(dc, x, yBase - 1, x, T(yBase - h));
        if (v > 3.1) {
            Line(dc, x, T(yBase - h - 3), x, T(yBase - h - 10));
            Line(dc, x, T(yBase - h - 13), x, T(yBase - h - 20));
            return;
        }
        const int yt = T(yBase - h);
        // The tip is red below the required value and green from that value on. Cut bars have
        // returned already and carry no dot.
        dc.SelectPen(P(v < R ? kRed : kChartGreen));
        dc.Ellipse(x, yt - 1, x + 1, yt + 1);
    };
    for (int k = 1; k <= n; ++k) {
        const double xc = xL + s / 2 + (k - 1) * s;
        dc.SetTextColor(fw::kWhite);
        // Results count from 1 like the layers. A missing table draws as factor 0.
        bar(c.fsStatic ? c.fsStatic[k] : 0.0, T(xc), c.requiredFs, P(fw::kWhite));
        dc.SelectPen(P(fw::kWhite));
        Line(dc, xL + 130, yBase + 18, xL + 150, yBase + 18);
        fw::LegibleTextOut(dc, T(xL + 155), T(yBase + 10), "Static"); // white as its bars, outlined
        if (c.seismic) {
            dc.SetTextColor(fw::kBlack);
            // Stands 3 pixels right of the static bar so that both can be seen, and is judged
            // against the seismic requirement.
            bar(c.fsSeismic ? c.fsSeismic[k] : 0.0, T(xc + 3), Rs, P(fw::kBlack));
            dc.SelectPen(P(fw::kBlack));
            Line(dc, xL + 130, yBase + 33, xL + 150, yBase + 33);
            Text(dc, xL + 155, yBase + 25, "Seismic");
        }
    }
    dc.RestoreDC(saved);
}

void DrawEccentricityChart(fw::DC& dc, const EccentricityChart& c)
{
    const int n = c.layerCount;
    if (c.width <= 0 || c.height <= 0) return;
    const double W = c.width, H = c.height;
    // yZ is the line for zero eccentricity and b the height of one step of L/6, so the three steps
    // on each side reach L/2.
    const int yZ = T(0.74 * H), b = T(0.0448 * H), xL = T(0.72 * W), xR = T(0.983 * W);
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SelectBrush(fw::Brush::SolidBrush(kZone));
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
    // The bands go from the widest to the narrowest, each covering the middle of the one before:
    // dark grey out to L/2, light grey to L/3, white to L/6. The other order would leave only the
    // widest visible.
    dc.FillSolidRect({xL, yZ - 3 * b, xR, yZ + 3 * b}, fw::RGB(210, 210, 210));
    dc.FillSolidRect({xL, yZ - 2 * b, xR, yZ + 2 * b}, fw::RGB(235, 235, 235));
    dc.FillSolidRect({xL, yZ - b, xR, yZ + b}, fw::kWhite);
    dc.SetBkColor(kGrey);
    dc.SelectPen(P(kBlue));
    for (int y : {yZ, yZ - b, yZ - 2 * b, yZ - 3 * b, yZ + b, yZ + 2 * b, yZ + 3 * b}) Line(dc, xL, y, xR, y);
    Line(dc, xL, yZ - 3 * b, xL, yZ + 3 * b);
    dc.SelectPen(P(kBlue, 2));
    dc.Ellipse(xL - 20, yZ + 3 * b + 16, xL - 16, yZ + 3 * b + 20);
    Text(dc, xL + 5, yZ + 3 * b + 10, "Static");
    if (c.seismic) {
        dc.SelectPen(P(kDarkRed, 2));
        dc.Ellipse(xL - 20, yZ + 3 * b + 31, xL - 16, yZ + 3 * b + 35);
        dc.SetTextColor(kDarkRed);
        Text(dc, xL + 5, yZ + 3 * b + 25, "Seismic");
        dc.SetTextColor(kBlue);
    }
    Text(dc, xL - 25, yZ - 3, "e/L");
    Text(dc, xL - 25, yZ - b - 3, "L/6");
    Text(dc, xL - 25, yZ - 2 * b - 3, "L/3");
    Text(dc, xL - 25, yZ - 3 * b - 3, "L/2");
    Text(dc, xL - 30, yZ + b - 3, "-L/6");
    Text(dc, xL - 30, yZ + 2 * b - 3, "-L/3");
    Text(dc, xL - 30, yZ + 3 * b - 3, "-L/2");
    // The scale and its labels are drawn even without layers; only the bars need a layer count to
    // divide by.
    if (n < 1) {
        dc.RestoreDC(saved);
        return;
    }
    const double s = static_cast<double>((xR - xL) / n);
    for (int k = 1; k <= n; ++k) {
        const double xc = xL + s / 2 + (k - 1) * s;
        // One sixth is one step of b, hence the factor 6: with b at 26, an e/L of 0.10 is about 16
        // pixels. Positive values rise above the zero line, negative ones hang below it, and the
        // height is not limited to the bands.
        const double hs = 6.0 * b * (c.eoLStatic ? c.eoLStatic[k] : 0.0);
        dc.SelectPen(P(kBlue));
        Line(dc, T(xc), yZ, T(xc), T(yZ - hs));
        dc.SelectPen(P(kBlue, 2));
        dc.Ellipse(T(xc - 2), T(yZ - hs - 2), T(xc + 2), T(yZ - hs + 2));
        if (c.seismic) {
            // Seismic uses the same scale, drawn 3 pixels to the right so that it does not cover
            // the static bar.
            const double hq = 6.0 * b * (c.eoLSeismic ? c.eoLSeismic[k] : 0.0);
            dc.SelectPen(P(kDarkRed));
            Line(dc, T(xc + 3), yZ, T(xc + 3), T(yZ - hq));
            dc.SelectPen(P(kDarkRed, 2));
            dc.Ellipse(T(xc + 1), T(yZ - hq - 2), T(xc + 5), T(yZ - hq + 2));
        }
    }
    dc.RestoreDC(saved);
}

// Runs the drawing's scale backwards, so it needs the same screen, values and client size as the
// picture under the pointer.
std::pair<std::string, std::string> PointerReadout(ExternalScreenKind screen, const ExternalDrawingValues& v, int W,
                                                   int Hc, int px, int py)
{
    const WallScale sc = WallScaleFor(screen, v, W, Hc);
    // Only the picture's part of the client gives coordinates: right of 0.4 W and above 0.75 Hc.
    // An invalid scale is excluded here too, which keeps the divisions below off a zero scale.
    const bool inside = sc.valid && px > 0.4 * W && px < W && py > 0 && py < 0.75 * Hc;
    if (!inside) return {"X = N/A", "Y = N/A"};
    const char* unit = v.m_units != 0 ? " ft." : " m.";
    // X counts from the toe to the right and Y upward from the base, in display units. With the
    // toe at (480, 330) and 25 pixels per unit, the pixel (530, 280) reads X = 2.00 and Y = 2.00.
    const double x = (px - sc.X0) / sc.s, y = (sc.Y0 - py) / sc.s;
    return {"X = " + fw::Format("%.2f", x) + unit, "Y = " + fw::Format("%.2f", y) + unit};
}
