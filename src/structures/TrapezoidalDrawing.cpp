#include "structures/TrapezoidalDrawing.h"

#include "framework/core/Format.h"

#include <cmath>
#include <vector>

namespace structures {

namespace {
constexpr double kDegree = 0.017453294444444444;
// The batter of this drawing is turned with pi = 3.1415926535.
constexpr double kBatterDegree = 3.1415926535 / 180.0;
using namespace colors;
constexpr fw::Color kLightBlue = kSoil;
constexpr fw::Color kWheat = kTan;
constexpr fw::Color kFloral = kCream;

fw::Pen Solid(fw::Color c, int width = 1) { return SolidPen(c, width); }
int I(double v) { return fw::ToCoord(v); }
} // namespace

DrawingFrame TrapezoidalFrame(int width, int height, double designHeight)
{
    return MakeFrame(width, height, 0.25, designHeight, 0.61, 0.60);
}

void DrawTrapezoidal(fw::DC& dc, const TrapezoidalPicture& p)
{
    const int w = p.width, h = p.height;
    const int saved = dc.SaveDC();
    BeginDrawing(dc);
    // 2 E beside its label.
    EmbedmentValue(dc, I(0.181 * w), I(0.4333 * h), p.E, p.imperial);

    const double Hd = p.E + p.H;
    const DrawingFrame fr = TrapezoidalFrame(w, h, Hd);
    if (!fr.valid) {
        dc.RestoreDC(saved);
        return;
    }
    const double s = fr.scale, x0 = fr.originX, y0 = fr.originY;
    const double e = Hd * s;
    const double f = std::tan(p.batter * kBatterDegree) * e;
    const double tx = x0 + f, ty = y0 - e;
    const double tb = std::tan((p.beta + 0.0001) * kDegree);
    const double hS = p.S * s;
    const double g = hS > 0.0 && tb > 0.0 ? hS / tb : 0.0;
    const double crx = tx + g, cry = ty - hS;
    const double F = p.E * s, Fb = F * f / e;
    double L[3], B[3];
    for (int k = 0; k < 3; ++k) {
        L[k] = p.minLength[k] * Hd * s;
        B[k] = p.bottom[k] * s;
    }
    // The crest, or the slope cut at the edge; a slope with no run is level.
    auto cut = [&](double edge, double limit, double& x, double& y) {
        x = crx;
        y = cry;
        if (!(I(crx) < limit)) {
            x = edge;
            y = g > 0.0 ? ty - (edge - tx) * hS / g : cry;
        }
    };

    // 3 Retained soil.
    double cx, cy;
    cut(w - 10, w - 10, cx, cy);
    dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
    const fw::Point retained[] = {{I(x0), I(y0)}, {I(tx), I(ty)}, {I(cx), I(cy)}, {w, I(cy)}, {w, I(y0)}};
    dc.Polygon(retained);

    // 4 Reinforced soil in clusters, the last down to the base.
    std::vector<fw::Point> zone = {{I(x0), I(y0)}, {I(tx), I(ty)}, {I(x0 + L[0]), I(ty)}};
    if (p.clusters == 1) {
        zone.insert(zone.end(), 5, fw::Point{I(x0 + L[0]), I(y0 - B[2])});
    } else if (p.clusters == 2) {
        zone.push_back({I(x0 + L[0]), I(y0 - B[0])});
        zone.push_back({I(x0 + L[1]), I(y0 - B[0])});
        zone.insert(zone.end(), 3, fw::Point{I(x0 + L[1]), I(y0 - B[2])});
    } else {
        zone.push_back({I(x0 + L[0]), I(y0 - B[0])});
        zone.push_back({I(x0 + L[1]), I(y0 - B[0])});
        zone.push_back({I(x0 + L[1]), I(y0 - B[1])});
        zone.push_back({I(x0 + L[2]), I(y0 - B[1])});
        zone.push_back({I(x0 + L[2]), I(y0 - B[2])});
    }
    dc.SelectBrush(fw::Brush::SolidBrush(kBlue));
    dc.Polygon(zone);

    // 6 Surcharge band along the ground behind the wall.
    const bool surcharge = p.dead > 0.01 || p.live > 0.01;
    if (surcharge) {
        double bx, by;
        cut(w - 10, w, bx, by);
        dc.SelectPen(Solid(kYellow));
        dc.SelectBrush(fw::Brush::SolidBrush(kWheat));
        const fw::Point band[] = {{I(tx), I(ty)},   {I(bx), I(by)},      {w, I(by)},
                                  {w, I(by - 40)}, {I(bx), I(by - 40)}, {I(tx), I(ty - 40)}};
        dc.Polygon(band);
    }

    // 7 Foundation soil and the ground in front.
    dc.SelectPen(Solid(kOchre));
    dc.SelectBrush(fw::Brush::SolidBrush(kFloral));
    FrontGround ground = p.front;
    ground.benchPx *= s;
    ground.heightPx *= s;
    dc.Polygon(FoundationOutline(I(x0), I(y0), I(F), 0.044 * w, I(0.48 * w), w, ground, I(Fb)));
    // 8 Grid.
    dc.SelectPen(Solid(fw::RGB(255, 255, 255)));
    Grid(dc, x0, y0, {e / 4.0, -1, 8, -1, 10, I(x0 - 50), w - 5, 5, I(y0 + 50)});
    // 5 Heights of the bottoms of clusters 1 and 2, over the grid: its
    // lines would run through their labels.
    dc.SelectPen(Solid(kBlack));
    dc.SetBkColor(kLightBlue);
    for (int k = 0; k < 2; ++k) {
        const int x = I(x0 + L[k] + 5), yTip = I(y0 - B[k]);
        dc.MoveTo(x, I(y0));
        dc.LineTo(x, yTip);
        const fw::Point head[] = {{x - 3, yTip + 10}, {x, yTip}, {x + 3, yTip + 10}};
        dc.Polyline(head);
        dc.TextOut(I(x0 + L[k] + 10), yTip, k == 0 ? "H1" : "H2");
    }
    dc.SetBkColor(kGrey);

    // 9
    dc.SetBkColor(kFloral);
    dc.TextOut(I(0.73 * w), I(y0 + 0.04 * h), "Foundation  soil");
    dc.SetBkColor(kGrey);

    // 10, 11 Dimensions.
    HeightMarks(dc, x0, y0, ty, F, w, Hd, x0 - 0.12 * w + 5);

    // 12 Levelling mark and facing (the ground line came with the marks).
    dc.SelectPen(Solid(kBlack, 3));
    dc.MoveTo(I(x0 - 7), I(y0));
    dc.LineTo(I(x0 + 7), I(y0));
    dc.SelectPen(Solid(kBlack, 4));
    dc.MoveTo(I(x0), I(y0));
    dc.LineTo(I(tx), I(ty));

    // 13 Legend and loads on the uncut ground surface.
    int row = 0;
    if (surcharge) row = SurchargeLegend(dc, w, h);
    LoadLegends(dc, w, h, row, p.loads);
    LoadPlace at{tx, ty, ty, s, 1};
    at.slopeTan = tb;
    at.slopeRun = g;
    at.slopeRise = hS;
    DrawLoads(dc, p.loads, at);
    dc.RestoreDC(saved);
}

} // namespace structures
