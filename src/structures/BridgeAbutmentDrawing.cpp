#include "structures/BridgeAbutmentDrawing.h"

#include "framework/core/Format.h"

#include <algorithm>
#include <string>

namespace structures {

namespace {
using namespace colors;
constexpr fw::Color kNavy = fw::RGB(0, 0, 128);
constexpr fw::Color kSurcharge = kTan;
constexpr fw::Color kFrontSoil = kCream;

fw::Pen Solid(fw::Color c, int width = 1) { return SolidPen(c, width); }
int I(double v) { return fw::ToCoord(v); }

const char* const kPileNote[] = {
    "KOLV assumes that the resultant horizontal force, F1, due to lateral earth ",
    "pressure on the abutment backwall, h', is resisted by reinforcement layers.  ",
    "The load transfer to the reinforcement is defined by the back edge of the ",
    "wall's base, (cf+bf).  Distribution of F1 onto the reinforcement follows the ",
    "scheme shown in Fig. 32a, FHWA-NHI-00-043 document (click on Help)",
};
} // namespace

DrawingFrame AbutmentFrame(int width, int height, double designHeight, double ox, double oy)
{
    return MakeFrame(width, height, 0.25, designHeight, ox, oy);
}

void DrawBridgeAbutment(fw::DC& dc, const AbutmentPicture& p)
{
    const int w = p.width, h = p.height;
    const int saved = dc.SaveDC();
    BeginDrawing(dc);
    // E beside "foundation soil ,    E =" of the embedment group.
    EmbedmentValue(dc, I(p.eTextX * w), I(p.eTextY * h + p.eTextDy), p.E, p.imperial);

    const double Hd = p.H + p.E;
    const DrawingFrame f = AbutmentFrame(w, h, Hd, p.originX, p.originY);
    const bool surcharge = p.dead > 0.01 || p.live > 0.01;
    int row = 0;
    if (f.valid) {
        const double s = f.scale, ox = f.originX, oy = f.originY;
        const double U = Hd * s;
        const double yT = oy - U, yR = yT - p.hPrime * s, eps = p.E * s;
        const double a = 0.044 * w;
        const int left = I(0.46 * w);

        // 1 Soil behind the face, up to the roadway.
        dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
        const fw::Point soil[] = {{I(ox), I(oy)},          {I(ox), I(yT)}, {I(ox + p.d * s), I(yT)},
                                  {I(ox + p.d * s), I(yR)}, {w, I(yR)},     {w, I(oy)}};
        dc.Polygon(soil);
        // 2 The surcharge band on the roadway.
        if (surcharge) {
            dc.SelectPen(Solid(kYellow));
            dc.SelectBrush(fw::Brush::SolidBrush(kSurcharge));
            dc.Rectangle(I(ox + p.d * s), I(yR), w, I(yR - 40));
        }
        // 3 Foundation soil and the soil in front.
        dc.SelectPen(Solid(kOchre));
        dc.SelectBrush(fw::Brush::SolidBrush(kFrontSoil));
        FrontGround ground = p.front;
        ground.benchPx *= s;
        ground.heightPx *= s;
        const std::vector<fw::Point> front = FoundationOutline(I(ox), I(oy), I(eps), a, left, w, ground);
        dc.Polygon(front);
        // 4 Grid, a quarter of the wall's drawn height apart.
        dc.SelectPen(Solid(fw::RGB(255, 255, 255)));
        Grid(dc, ox, oy, {U / 4.0, -1, 8, -1, 10, I(ox - 50), w - 5, 5, I(oy + 50)});
        // 5
        dc.SetBkColor(kFrontSoil);
        dc.TextOut(I(0.73 * w), I(0.60 * h), "Foundation  soil");
        dc.SetBkColor(kGrey);
        // 6 to 8 Hd, H and E, the finished grade in front.
        HeightMarks(dc, ox, oy, yT, eps, w, Hd, ox - 0.108 * w);
        // 9 The face.
        dc.SelectPen(Solid(kBlack, 3));
        dc.MoveTo(I(ox - 7), I(oy));
        dc.LineTo(I(ox + 7), I(oy));
        dc.MoveTo(I(ox), I(oy));
        dc.LineTo(I(ox), I(yT));
        // 10 Footing and back wall.
        dc.SelectPen(Solid(kBlack));
        dc.SelectBrush(fw::Brush::SolidBrush(kBlack));
        const double xBack = ox + p.d * s, xFront = ox + (p.d - p.bf) * s, xWall = ox + (p.d - p.b) * s;
        const double ySlab = yT - p.t * s - 1;
        const fw::Point footing[] = {{I(xFront), I(yT)}, {I(xFront), I(ySlab)}, {I(xWall), I(ySlab)},
                                     {I(xWall), I(yR)},  {I(xBack), I(yR)},     {I(xBack), I(yT)}};
        dc.Polygon(footing);
        // 11 Bearing plate on the slab against the back wall.
        dc.SelectPen(Solid(kNavy));
        dc.SelectBrush(fw::Brush::SolidBrush(kBlue));
        dc.Rectangle(I(ox + (p.d - p.b - p.fw) * s), I(yT - p.t * s), I(xWall), I(yT - (p.t + p.fh) * s));

        // 12 Legend and loads.
        if (surcharge) {
            dc.FillRect({I(0.52 * w), I(0.03 * h), I(0.57 * w), I(0.06 * h)}, fw::Brush::SolidBrush(kSurcharge));
            const fw::Color old = dc.SetTextColor(kYellow);
            fw::OutlinedTextOut(dc, I(0.58 * w), I(0.03 * h * 1), "Uniform");
            fw::OutlinedTextOut(dc, I(0.58 * w), I(0.03 * h * 2), "surcharge");
            dc.SetTextColor(old);
            row = 2;
        }
        const double yPlate = yT - (p.t + p.fh) * s;
        if (p.horizontal) {
            LegendRow(dc, w, h, ++row, kGreen, "Horizontal Load");
            if (p.ph > 0.01) {
                const int yH = I(yT - 5 - (p.t + p.fh) * s), xHl = I(ox + (p.d - p.bf / 2) * s);
                dc.SelectPen(Solid(kGreen, 3));
                dc.MoveTo(xHl - 48, yH);
                dc.LineTo(xHl, yH);
                dc.SelectPen(Solid(kGreen));
                const fw::Point head[] = {{xHl - 40, yH - 3}, {xHl - 50, yH}, {xHl - 40, yH + 3}};
                dc.Polyline(head);
            }
        }
        if (p.vertical && !p.piles) {
            const int x = I(ox + p.e * s);
            const bool live = p.pvLive > 0.01;
            if (live) {
                LegendRow(dc, w, h, ++row, kBlue, "Vertical live load");
                DownArrow(dc, {x, I(yPlate)}, Solid(kBlue, 3), Solid(kBlue));
            }
            if (p.pvDead > 0.01) {
                LegendRow(dc, w, h, ++row, kRed, "Vertical dead load");
                DownArrow(dc, {x, I(live ? yPlate - 25 : yPlate)}, Solid(kRed, 3), Solid(kRed));
            }
        }
    }
    // 13 How an abutment on piles is taken.
    if (p.piles) {
        // Dark red reads on the silver; the lines start below the
        // eccentricity texts and their unit in the dialog's top corner.
        dc.SetTextColor(fw::kTextRed);
        for (int i = 0; i < 5; ++i) dc.TextOut(I(0.47 * w), I((0.12 + 0.027 * i) * h), kPileNote[i]);
        dc.SetTextColor(kBlack);
    }
    dc.RestoreDC(saved);
}

} // namespace structures

namespace structures {

DrawingFrame NhiFootingFrame(int width, int height, double d, double hPrime)
{
    return MakeFrame(width, height, 0.25, std::max(d, hPrime), 0.6, 0.75);
}

namespace {
// A dimension head at `tip`, its strokes `back` pixels back along x and
// `side` pixels aside; dx 1 points right, -1 left.
void SideHead(fw::DC& dc, fw::Point tip, int dx, int back, int side)
{
    dc.MoveTo(tip.x - dx * back, tip.y - side);
    dc.LineTo(tip);
    dc.MoveTo(tip.x - dx * back, tip.y + side);
    dc.LineTo(tip);
}

void HorizontalArrow(fw::DC& dc, fw::Point at)
{
    const fw::Pen old = dc.SelectPen(Solid(kGreen, 3));
    dc.MoveTo(at.x - 48, at.y);
    dc.LineTo(at);
    dc.SelectPen(Solid(kGreen));
    const fw::Point head[] = {{at.x - 40, at.y - 3}, {at.x - 50, at.y}, {at.x - 40, at.y + 3}};
    dc.Polyline(head);
    dc.SelectPen(old);
}
} // namespace

void DrawNhiFooting(fw::DC& dc, const NhiFootingPicture& p)
{
    const int w = p.width, h = p.height;
    const int saved = dc.SaveDC();
    dc.SelectFont(DrawingFont(dc));
    dc.SelectPen(Solid(kBlack));
    dc.SetBkColor(kGrey);
    dc.SetTextColor(kBlack);
    const DrawingFrame f = NhiFootingFrame(w, h, p.d, p.hPrime);
    const double x0 = f.originX, y0 = f.originY;
    // The back face of the wall has a place whatever the scale.
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(x0), I(y0 + 70));
    dc.TextOut(I(x0), I(y0 + 70), "<--- Back face of the wall");
    if (!f.valid) {
        dc.RestoreDC(saved);
        return;
    }
    const double s = f.scale;
    auto X = [&](double v) { return I(x0 + v * s); };
    auto Y = [&](double v) { return I(y0 - v * s); };
    // 2 Footing: the slab from cf to d and the back wall up to h'.
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(120, 120, 120)));
    const fw::Point footing[] = {{I(x0), I(y0)},          {X(p.d), I(y0)},        {X(p.d), Y(p.t)},
                                 {X(p.d - p.b / 2), Y(p.t)}, {X(p.d - p.b / 2), Y(p.hPrime)},
                                 {X(p.d - p.b), Y(p.hPrime)}, {X(p.d - p.b), Y(p.t)}, {X(p.cf), Y(p.t)},
                                 {X(p.cf), I(y0)},        {I(x0), I(y0)}};
    dc.Polygon(footing);
    // 4 Bearing, 5 soil on the heel.
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 100, 180)));
    dc.Rectangle(X(p.d - p.b - p.fw), Y(p.t + p.fh), X(p.d - p.b), Y(p.t));
    dc.SelectPen(Solid(fw::RGB(128, 0, 0)));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(128, 0, 0)));
    dc.Rectangle(X(p.d - p.b / 2), Y(p.hPrime), X(p.d), Y(p.t));
    dc.SelectPen(Solid(kBlack));
    // 6 b, 10 px above the back wall.
    const int yb = Y(p.hPrime) - 10;
    dc.MoveTo(X(p.d - p.b), yb);
    dc.LineTo(X(p.d), yb);
    SideHead(dc, {X(p.d - p.b), yb}, -1, 9, 3);
    SideHead(dc, {X(p.d), yb}, 1, 9, 3);
    const fw::Point bAt{X(p.d - p.b / 2) - 2, Y(p.hPrime) - 25};
    dc.TextOut(bAt.x, bAt.y, "b");
    // 7 d = bf + cf.
    const int yd = I(y0 + 55);
    dc.MoveTo(I(x0), yd);
    dc.LineTo(X(p.d), yd);
    SideHead(dc, {I(x0), yd}, -1, 9, 3);
    SideHead(dc, {X(p.d), yd}, 1, 9, 3);
    dc.TextOut(I(x0 + p.d * s / 2 - 2), I(y0 + 40), "bf+cf");
    dc.TextOut(I(x0 + p.cf * s / 2 - 2), I(y0 - 15), "cf");
    // 8 Loads at the middle of the bearing.
    const int xe = X(p.d - p.b - p.fw / 2), yTop = Y(p.t + p.fh);
    if (p.phSI >= 0.1) HorizontalArrow(dc, {xe, yTop - 5});
    const bool live = p.pvLive > 0.01;
    if (live) DownArrow(dc, {xe, yTop}, Solid(kBlue, 3), Solid(kBlue));
    if (p.pvDead > 0.01) DownArrow(dc, {xe, live ? yTop - 25 : yTop}, Solid(kRed, 3), Solid(kRed));
    // 9 Centre line: dashes and gaps in parts of h' s, dash first.
    const int xc = X(p.cf + p.bf / 2);
    const double parts[] = {1 / 4.0, 1 / 10.0, 1 / 10.0, 1 / 10.0, 1 / 4.0, 1 / 10.0, 1 / 10.0, 1 / 10.0, 1 / 3.0};
    double y = y0 + p.hPrime * s / 3.5;
    for (int i = 0; i < 9; ++i) {
        const double next = y - parts[i] * p.hPrime * s;
        if (i % 2 == 0) {
            dc.MoveTo(xc, I(y));
            dc.LineTo(xc, I(next));
        }
        y = next;
    }
    const int yt = I(y);
    dc.TextOut(xc - 5, yt - 25, "C");
    dc.MoveTo(xc, yt - 20);
    dc.LineTo(xc, yt - 8);
    dc.LineTo(xc + 8, yt - 8);
    // 10 ef, toward the wall when positive.
    const int xr = X(p.cf + p.bf / 2 - p.ef), ye = I(y0 + 20);
    dc.MoveTo(xc, ye);
    dc.LineTo(xr, ye);
    SideHead(dc, {xr, ye}, p.ef > 0 ? -1 : 1, 6, 2);
    dc.TextOut(p.ef > 0 ? xc + 2 : xc - 16, I(y0 + 8), "ef");
    // 11 R, only for ef > 0.
    if (p.ef > 0) {
        dc.SelectPen(Solid(kBlack, 3));
        dc.MoveTo(xr, I(y0 + 30));
        dc.LineTo(xr, I(y0));
        dc.SelectPen(Solid(kBlack));
        dc.MoveTo(xr - 3, I(y0 + 10));
        dc.LineTo(xr, I(y0));
        dc.MoveTo(xr + 3, I(y0 + 10));
        dc.LineTo(xr, I(y0));
        // Left of the shaft: under its tail "R" would sit on the "bf+cf"
        // label, which stands near the footing's middle as R does.
        dc.TextOut(xr - 12, I(y0 + 18), "R");
    }
    // 12 Pv-sw.
    if (p.pvSw > 0.01) {
        const int xs = X(p.dSw);
        const int yLow = yTop - 20;
        dc.SelectPen(Solid(kBlack, 3));
        dc.MoveTo(xs, yTop - 80);
        dc.LineTo(xs, yLow);
        dc.SelectPen(Solid(kBlack));
        dc.MoveTo(xs - 3, yLow - 10);
        dc.LineTo(xs, yLow);
        dc.MoveTo(xs + 3, yLow - 10);
        dc.LineTo(xs, yLow);
        // Right of the shaft's top; where that would run into "b" on the
        // same line, two spaces clear of it on the shaft's side.
        const fw::Size label = dc.GetTextExtent("Pv-sw"), bSize = dc.GetTextExtent("b");
        const int space = 2 * dc.GetTextExtent(" ").cx, yLabel = yTop - 100;
        int xLabel = xs - 3;
        const bool sameLine = yLabel < bAt.y + bSize.cy && bAt.y < yLabel + label.cy;
        if (sameLine && xLabel < bAt.x + bSize.cx + space && bAt.x < xLabel + label.cx + space)
            xLabel = xs <= bAt.x + bSize.cx / 2 ? std::min(xLabel, bAt.x - space - label.cx)
                                                 : std::max(xLabel, bAt.x + bSize.cx + space);
        dc.TextOut(xLabel, yLabel, "Pv-sw");
    }
    dc.RestoreDC(saved);
}

} // namespace structures
