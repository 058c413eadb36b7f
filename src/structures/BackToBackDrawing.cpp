/*
 * Paints the back-to-back elevation in one pass, from the fill at the back to the wall lines on
 * top, so the order of the numbered steps decides what covers what. Lengths in display units are
 * multiplied by the frame's scale once, near the start, and the steps then work in pixels with y
 * growing downward. The right wall mirrors the left about the centre line, half of W from the left
 * foot.
 */
#include "structures/BackToBackDrawing.h"

#include "framework/core/Format.h"

#include <cmath>
#include <vector>

namespace structures {

namespace {
// Same value as kDegToRad in state/Units.h, with pi taken as 3.141593.
constexpr double kDegree = 0.017453294444444444;
using namespace colors;
constexpr fw::Color kDarkGreen = fw::RGB(0, 128, 0);
constexpr fw::Color kPurple = fw::RGB(128, 0, 128);
constexpr fw::Color kMaroon = fw::RGB(128, 0, 0);
// Colours both the fill and the legend box for D, which must match.
constexpr fw::Color kLightBlue = kSoil;
constexpr fw::Color kZone = fw::RGB(0, 153, 102);

fw::Pen Solid(fw::Color c, int width = 1) { return SolidPen(c, width); }
int I(double v) { return fw::ToCoord(v); }
} // namespace

DrawingFrame BackToBackFrame(int width, int height, double designHeight)
{
    return MakeFrame(width, height, 0.25, designHeight, 0.58, 0.55);
}

void DrawBackToBack(fw::DC& dc, const BackToBackPicture& p)
{
    const int w = p.width, h = p.height;
    const int saved = dc.SaveDC();
    BeginDrawing(dc);
    // 2 E beside its label.
    EmbedmentValue(dc, I(0.182 * w), I(0.33 * h), p.E, p.imperial);

    const DrawingFrame f = BackToBackFrame(w, h, p.H + p.E);
    // Without a usable scale only the E value is painted. The saved DC state has to be restored on
    // this exit as well.
    if (!f.valid) {
        dc.RestoreDC(saved);
        return;
    }
    const double s = f.scale, x0 = f.originX, y0 = f.originY;
    const double Hd = (p.E + p.H) * s;
    const double K = p.W * s, xc = x0 + K / 2, Lr = p.L * s;
    // F is how far a face leans inward over the full height, Fe how far it has leaned at the top
    // of the embedment. With a batter of 10 degrees and Hd = 100 px, F is about 17.6 px; with E a
    // tenth of Hd, Fe is about 1.8 px.
    const double F = std::tan(p.batter * kDegree) * Hd;
    const double Sp = p.rise * s;
    const double Le = p.E * s, Fe = Le * F / Hd;
    const double top = y0 - Hd;

    // 3 Fill between the walls.
    dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
    dc.Rectangle(I(x0), I(y0), I(x0 + K), I(top));

    // 4 Surcharge bands along the backslopes to the centre line. A slope
    // with no rise ends where it starts: no run to divide by.
    const bool surcharge = p.dead > 0.01 || p.live > 0.01;
    if (surcharge) {
        // The added 0.0001 degree keeps the tangent above zero on a level backslope. A rise of 20
        // px at 45 degrees gives a run of about 20 px.
        const double t = std::tan((p.backslope + 0.0001) * kDegree);
        const double run = Sp > 0.0 && t > 0.0 ? Sp / t : 0.0;
        dc.SelectPen(Solid(kYellow));
        dc.SelectBrush(fw::Brush::SolidBrush(kTan));
        // Outlines a band 40 px thick that climbs from the wall top at xs to the crest and then
        // runs level to the centre line. `dir` is 1 for a slope rising to the right, -1 to the
        // left.
        auto band = [&](double xs, int dir, bool cut) {
            double xe = xs + dir * run, ye = top - Sp;
            // A crest beyond the right edge is moved back to the edge, at the height the slope has
            // there. With xs = 600, w = 800, run = 400 and Sp = 100, the band stops 50 px above
            // the top, not 100.
            if (cut && run > 0.0 && I(xe) >= w) {
                xe = w;
                ye = top - (w - xs) * Sp / run;
            }
            const fw::Point pts[] = {{I(xs), I(top)},      {I(xe), I(ye)},      {I(xc), I(ye)},
                                     {I(xc), I(ye - 40)}, {I(xe), I(ye - 40)}, {I(xs), I(top - 40)}};
            dc.Polygon(pts);
        };
        band(x0 + F, 1, true);
        band(x0 + K - F, -1, false);
    }

    // 5 Foundation soil and the ground in front of the left wall.
    dc.SelectPen(Solid(kOchre));
    dc.SelectBrush(fw::Brush::SolidBrush(kCream));
    // Scaled in a copy, as the caller's picture is const and stays in display units.
    FrontGround ground = p.front;
    ground.benchPx *= s;
    ground.heightPx *= s;
    const std::vector<fw::Point> soil =
        FoundationOutline(I(x0), I(y0), I(Le), 0.044 * w, I(0.48 * w), w, ground, I(Fe));
    dc.Polygon(soil);

    // 6 Grid.
    dc.SelectPen(Solid(fw::RGB(255, 255, 255)));
    Grid(dc, x0, y0, {Hd / 4, -1, 8, -1, 10, I(x0 - 50), w - 5, 5, I(y0 + 50)});
    // 7
    dc.SetBkColor(kCream);
    dc.TextOut(I(0.73 * w), I(y0 + 20), "Foundation  soil");
    dc.SetBkColor(kGrey);

    // 8 Dimensions.
    HeightMarks(dc, x0, y0, top, Le, w, p.E + p.H, x0 - 0.12 * w + 5);

    // 9 Reinforced zones, only in ANALYSIS.
    if (p.analysis) {
        // Each zone is L long from the foot of its own face and is drawn upright, without the
        // batter. With W = 10 and L = 6 the zones overlap by 2, and the right rectangle covers the
        // left one there; the outlines therefore follow both fills, so that each zone's end still
        // shows.
        dc.SelectPen(Solid(kDarkGreen));
        dc.SelectBrush(fw::Brush::SolidBrush(kZone));
        dc.Rectangle(I(x0), I(y0), I(x0 + Lr), I(top));
        dc.Rectangle(I(x0 + K - Lr), I(y0), I(x0 + K), I(top));
        dc.SelectPen(Solid(kPurple, 2));
        const fw::Point left[] = {{I(x0), I(y0)}, {I(x0 + Lr), I(y0)}, {I(x0 + Lr), I(top)}};
        dc.Polyline(left);
        dc.SelectPen(Solid(kMaroon, 2));
        // Raised one pixel so that its base line does not fall exactly on the left zone's.
        const fw::Point right[] = {{I(x0 + K), I(y0 - 1)}, {I(x0 + K - Lr), I(y0 - 1)}, {I(x0 + K - Lr), I(top)}};
        dc.Polyline(right);
        dc.SelectPen(Solid(kDarkGreen));
        dc.SelectBrush(fw::Brush::SolidBrush(kZone));
        dc.Rectangle(I(0.72 * w), I(0.03 * h), I(0.77 * w), I(0.06 * h));
        dc.TextOut(I(0.775 * w), I(0.03 * h), "Reinforced soil (length=L)");
        dc.SelectPen(Solid(kLightBlue));
        dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
        dc.Rectangle(I(0.72 * w), I(0.08 * h), I(0.77 * w), I(0.11 * h));
        dc.TextOut(I(0.775 * w), I(0.08 * h), "D");
    }

    // 10 Centre line, dashes and gaps in parts of Hd.
    dc.SelectPen(Solid(kBlack, 3));
    // Even entries are dashes, odd ones gaps. The parts add up to about 1.433 Hd, so with Hd = 100
    // px the line runs from 12.5 px below the base to about 131 px above it.
    const double parts[] = {1 / 4.0, 1 / 10.0, 1 / 10.0, 1 / 10.0, 1 / 4.0, 1 / 10.0, 1 / 10.0, 1 / 10.0, 1 / 3.0};
    double y = y0 + Hd / 8;
    for (int i = 0; i < 9; ++i) {
        const double next = y - parts[i] * Hd;
        if (i % 2 == 0) {
            dc.MoveTo(I(xc), I(y));
            dc.LineTo(I(xc), I(next));
        }
        y = next;
    }
    // The C and the L-shaped strokes below it form the centre line mark, over the end of the last
    // dash.
    const int yt = I(y);
    dc.TextOut(I(xc) - 5, yt - 25, "C");
    dc.SelectPen(Solid(kBlack));
    dc.MoveTo(I(xc), yt - 20);
    dc.LineTo(I(xc), yt - 8);
    dc.LineTo(I(xc) + 8, yt - 8);

    // 11 Legend and loads of both walls.
    int row = 0;
    // Stays 0 without a surcharge; otherwise the load rows continue from the row count returned
    // here.
    if (surcharge) row = SurchargeLegend(dc, w, h);
    LoadLegends(dc, w, h, row, p.loads);
    // Both walls carry the same loads, mirrored by the last value and measured from the top of
    // each leaning face, hence the shift by F.
    DrawLoads(dc, p.loads, {x0 + F, top, top - Sp, s, 1});
    DrawLoads(dc, p.loads, {x0 + K - F, top, top - Sp, s, -1});

    // 12 The walls.
    dc.SelectPen(Solid(kBlack, 3));
    // Drawn last so that the fill, grid and zones cannot cover the faces. Each foot gets a base
    // stroke 14 px wide.
    dc.MoveTo(I(x0 - 7), I(y0));
    dc.LineTo(I(x0 + 7), I(y0));
    dc.MoveTo(I(x0 + K - 7), I(y0));
    dc.LineTo(I(x0 + K + 7), I(y0));
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(x0 + F), I(top));
    dc.MoveTo(I(x0 + K), I(y0));
    dc.LineTo(I(x0 + K - F), I(top));
    dc.RestoreDC(saved);
}

} // namespace structures
