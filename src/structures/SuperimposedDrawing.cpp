/*
 * Works out the height figures of two stacked walls and paints their elevation. DrawSuperimposed
 * takes s2Star and total from its picture as given, so they must fit the H1, H2 and S2 beside
 * them. SuperimposedFrame turns the summed heights into a scale and an origin, from which the
 * painter derives pixel levels once and reuses them. Painting order matters: soils and surcharge
 * come first, then grid, dimensions, walls and loads, so that later strokes lie on top.
 */
#include "structures/SuperimposedDrawing.h"

#include "engine/SuperimposedHeight.h"
#include "framework/core/Format.h"

#include <cmath>
#include <vector>

namespace structures {

namespace {
// The angle factor of these two walls, radians per degree.
constexpr double kDegree = 0.017453292519444445;
using namespace colors;
constexpr fw::Color kBrown = kOchre;
constexpr fw::Color kLightBlue = kSoil;
constexpr fw::Color kPeach = kTan;

fw::Pen Solid(fw::Color c, int width = 1) { return SolidPen(c, width); }
int I(double v) { return fw::ToCoord(v); }
} // namespace

SuperimposedHeights SuperimposedTotal(double h1, double h2, double s2, double offset, double beta2Deg,
                                      bool imperial)
{
    SuperimposedHeights r;
    r.s2Star = sizes::SuperimposedS2Star(s2, offset, beta2Deg);
    r.label = r.s2Star < s2 ? "(S2*=" + fw::Format("%.2f", r.s2Star) + (imperial ? " ft.)" : " m.)") : "(S2*=S2)";
    r.total = sizes::SuperimposedTotalHeight(h1, h2, s2, offset, beta2Deg);
    return r;
}

DrawingFrame SuperimposedFrame(int width, int height, double span)
{
    return MakeFrame(width, height, 0.30, span, 0.60, 0.60);
}

void DrawSuperimposed(fw::DC& dc, const SuperimposedPicture& p)
{
    const int w = p.width, h = p.height;
    const int saved = dc.SaveDC();
    BeginDrawing(dc);
    // 1 E2 and E1 beside their labels.
    EmbedmentValue(dc, I(0.18 * w), I(0.405 * h), p.E2, p.imperial);
    EmbedmentValue(dc, I(0.28 * w), I(0.405 * h), p.E1, p.imperial);

    // The sum includes E2, so the 30 % covers everything from the bottom of the embedment to the
    // top: 600 pixels and a sum of 12 give 15 pixels per unit.
    const DrawingFrame f = SuperimposedFrame(w, h, p.H1 + p.H2 + p.E2 + p.s2Star);
    if (!f.valid) {
        dc.RestoreDC(saved);
        return;
    }
    const double s = f.scale, x0 = f.originX, y0 = f.originY;
    // Pixel y grows downward, so heights are subtracted from y0. With y0 = 360, s = 15, E2 = 1, H2
    // = 4, S2* = 1 and H1 = 6 the levels are yG = 345, yA = 285, yB = 270 and yT = 180.
    const double yG = y0 - p.E2 * s, yA = y0 - (p.E2 + p.H2) * s, yB = yA - p.s2Star * s;
    const double yT = yB - p.H1 * s, yE = yB + p.E1 * s;
    const double l = std::tan(p.batter * kDegree) * p.H1 * s;
    const double xU = x0 + l + p.D * s;
    // The added 0.0001 degree keeps both tangents above zero on level ground, so the divisions
    // below stay finite. S1 = 2 at s = 15 would still run some 17 million pixels, hence the token
    // run for slopes below 0.001 degree.
    const double t1 = std::tan((p.beta1 + 0.0001) * kDegree), t2 = std::tan((p.beta2 + 0.0001) * kDegree);
    double r1 = p.S1 * s / t1, u1 = p.S1 * s;
    if (p.beta1 < 0.001) r1 = u1 = 0.001;
    double r2 = p.S2 * s / t2;
    if (p.beta2 < 0.001) r2 = 0.001;
    // The crest of the upper backslope, or where it leaves at the right
    // edge; a backslope with no run has no line to cut.
    double c1x = xU + r1, c1y = yT - u1;
    // With xU = 500, w = 640, r1 = 280 and u1 = 70 the crest would lie at 780; the line is cut at
    // 640 after rising 140 * 70 / 280 = 35 pixels.
    if (!(I(xU + r1) < w)) {
        c1x = w;
        c1y = r1 > 0.0 ? yT - (w - xU) * u1 / r1 : yT - u1;
    }
    double p2x = x0 + r2, p2y = yB;
    // When the lower backslope needs more run than the offset D gives, it ends at D with a rise of
    // D tan(beta2); otherwise it reaches its crest at yB.
    if (p.D * s < I(r2)) {
        p2x = x0 + p.D * s;
        p2y = yA - p.D * s * t2;
    }

    // 2 Retained soil.
    dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
    const fw::Point retained[] = {{I(x0), I(y0)},         {I(x0), I(yA)},      {I(p2x), I(p2y)},
                                  {I(x0 + p.D * s), I(p2y)}, {I(xU), I(yT)},      {I(xU), I(yT)},
                                  {I(c1x), I(c1y)},        {w, I(c1y)},         {w, I(y0)}};
    dc.Polygon(retained);
    // 3 Surcharge band behind the upper wall.
    const bool surcharge = p.dead > 0.01 || p.live > 0.01;
    if (surcharge) {
        dc.SelectPen(Solid(kYellow));
        dc.SelectBrush(fw::Brush::SolidBrush(kPeach));
        // The lower edge uses the same points as the soil surface, so the two meet without a gap;
        // the thickness stays 40 pixels at any scale.
        const fw::Point band[] = {{I(xU), I(yT)},        {I(c1x), I(c1y)},      {w, I(c1y)},
                                  {w, I(c1y - 40)},      {I(c1x), I(c1y - 40)}, {I(xU), I(yT - 40)}};
        dc.Polygon(band);
    }
    // 4 Foundation soil.
    dc.SelectPen(Solid(kBrown));
    dc.SelectBrush(fw::Brush::SolidBrush(kCream));
    FrontGround ground = p.front;
    // Until here both fields hold display units despite their names; scaling a copy leaves the
    // caller's picture as it was.
    ground.benchPx *= s;
    ground.heightPx *= s;
    dc.Polygon(FoundationOutline(I(x0), I(y0), I(p.E2 * s), 0.044 * w, I(0.48 * w), w, ground));
    // 5 Grid.
    dc.SelectPen(Solid(fw::RGB(255, 255, 255)));
    Grid(dc, x0, y0, {(y0 - yT) / 4.0, -1, 8, -1, 10, I(x0 - 50), w - 5, 5, I(y0 + 50)});
    // 6
    dc.SetBkColor(kCream);
    dc.TextOut(I(0.73 * w), I(0.62 * h), "Foundation  soil");
    dc.SetBkColor(kGrey);

    // 7 Heights.
    dc.SelectPen(Solid(kBlack));
    const int xd = I(x0 - 0.06 * w);
    dc.MoveTo(xd, I(y0));
    dc.LineTo(xd, I(yT));
    ArrowHead(dc, {xd, I(yT)}, true);
    ArrowHead(dc, {xd, I(y0)}, false);
    dc.TextOut(I(x0 - 0.12 * w + 5), I((y0 + yT) / 2), "Hd = " + fw::Format("%.1f", p.E2 + p.total));
    const int xe = I(x0 - 0.03 * w);
    dc.MoveTo(xe, I(y0 + 20));
    dc.LineTo(xe, I(yT));
    ArrowHead(dc, {xe, I(yT)}, true);
    ArrowHead(dc, {xe, I(yB)}, false);
    ArrowHead(dc, {xe, I(yA)}, true);
    ArrowHead(dc, {xe, I(yG)}, false);
    ArrowHead(dc, {xe, I(y0)}, true);
    dc.TextOut(xe - 5, I(yB - p.H1 * s / 2), "H1");
    // S2* between its arrowheads; a rise too short to hold it puts it
    // above the upper head, clear of its strokes.
    const int s2Height = dc.GetTextExtent("S2*").cy;
    // For text 16 pixels high, a rise of 15 is under the limit of 20 and the text starts 27 above
    // yB; a rise of 40 starts it 10 below yB.
    const int s2Top = p.s2Star * s < s2Height + 4 ? I(yB) - 11 - s2Height : I(yA - (p.s2Star * s + 20) / 2);
    dc.TextOut(xe + 3, s2Top, "S2*");
    dc.TextOut(xe - 5, I(yG - (p.E2 + p.H2) * s / 2), "H2");
    dc.TextOut(xe, I(y0 + 25), "E2");
    const int xExt = I(x0 - 0.09 * w + 5);
    dc.MoveTo(xe + 10, I(y0));
    dc.LineTo(xExt, I(y0));
    dc.MoveTo(xe + 10, I(yT));
    dc.LineTo(xExt, I(yT));
    dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, kBlack});
    dc.MoveTo(I(x0), I(yG));
    dc.LineTo(I(x0 - 0.045 * w), I(yG));

    // 8 Walls with their levelling pads.
    dc.SelectPen(Solid(kBlack, 3));
    dc.MoveTo(I(x0 - 7), I(y0));
    dc.LineTo(I(x0 + 7), I(y0));
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(x0 + l), I(yA));
    dc.MoveTo(I(xU - 7), I(yE));
    dc.LineTo(I(xU + 7), I(yE));
    dc.MoveTo(I(xU), I(yE));
    dc.LineTo(I(xU), I(yT));

    // 9 E1 of the upper wall.
    dc.SelectPen(Solid(kBlack));
    const int xu = I(xU);
    dc.MoveTo(xu + 10, I(yE));
    dc.LineTo(xu + 30, I(yE));
    dc.MoveTo(xu + 10, I(yB));
    dc.LineTo(xu + 30, I(yB));
    // The line overshoots both ends by 15 pixels because the heads point inward from outside,
    // which leaves room for a small E1.
    dc.MoveTo(xu + 20, I(yE + 15));
    dc.LineTo(xu + 20, I(yB - 15));
    const fw::Point e1Low[] = {{xu + 23, I(yE + 6)}, {xu + 20, I(yE)}, {xu + 17, I(yE + 6)}};
    const fw::Point e1High[] = {{xu + 23, I(yB - 6)}, {xu + 20, I(yB)}, {xu + 17, I(yB - 6)}};
    dc.Polyline(e1Low);
    dc.Polyline(e1High);
    dc.SetBkColor(kLightBlue);
    dc.TextOut(xu + 35, I(yB + p.E1 * s / 2), "E1");
    dc.SetBkColor(kGrey);

    // 10 Offset.
    const int xl = I(x0 + l);
    for (int x : {xu, xl}) {
        dc.MoveTo(x, I(yT - 10));
        dc.LineTo(x, I(yT - 40));
    }
    dc.MoveTo(xl - 60, I(yT - 20));
    dc.LineTo(xu + 10, I(yT - 20));
    const fw::Point offLeft[] = {{xl - 10, I(yT - 27)}, {xl, I(yT - 20)}, {xl - 10, I(yT - 13)}};
    const fw::Point offRight[] = {{xu + 12, I(yT - 26)}, {xu, I(yT - 20)}, {xu + 12, I(yT - 14)}};
    dc.Polyline(offLeft);
    dc.Polyline(offRight);
    dc.TextOut(I(x0 - 0.03 * w - 40), I(yT - 35), "Offset");

    // 11 Legend and loads; the ground under a load follows the upper backslope.
    int row = 0;
    // The surcharge legend hands back the row at which the load legends go on; without surcharge
    // they start at row 0.
    if (surcharge) row = SurchargeLegend(dc, w, h);
    LoadLegends(dc, w, h, row, p.loads);
    LoadPlace at{xU, yT, yT, s, 1};
    at.slopeTan = t1;
    // The full run and rise go in here, not the crest cut at the right edge, so the slope keeps
    // its true shape for the loads.
    at.slopeRun = r1;
    at.slopeRise = u1;
    DrawLoads(dc, p.loads, at);
    dc.RestoreDC(saved);
}

} // namespace structures
