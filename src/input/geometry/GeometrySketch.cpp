/*
 * Draws the simple wall from two sources: the geometry dialog's current values, already in display
 * units, and the design state, whose lengths are multiplied by fLength first. GeometrySketchScale
 * fixes one scale for everything, and its zero result switches off the wall, grid, dimensions and
 * load symbols while texts and ground are still drawn. The steps paint over one another, so their
 * order matters: soil, surcharge, ground, grid, dimensions, face, then legend and loads. The
 * device's font, brush and pen are saved at the start and put back at the end.
 */
#include "input/geometry/GeometrySketch.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "input/geometry/SketchKit.h"
#include "state/CQzApp.h"

#include <cmath>
#include <vector>

namespace input {

namespace {

// Degrees to radians of the sketch (pi as 3.1415926535).
constexpr double kRad = 3.1415926535 / 180.0;
// Pi / 180 to full double precision, used only for the angle of the slope in front of the wall;
// batter and backslope use kRad.
constexpr double kRadFront = 0.017453292519444445;

constexpr fw::Color kGrey = fw::RGB(192, 192, 192);

using namespace sketch;

// For these two methods the ground in front is drawn from bench width, slope height and angle; for
// the others it follows the front slope kind.
bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

// A downward arrow whose tip stands on (x, y): a shaft 48 pixels up and a head.
void LoadArrow(fw::DC& dc, double x, double y, fw::Color color)
{
    // DownArrow changes the selected pen, so the caller's pen is kept here and selected again
    // afterwards.
    const fw::Pen oldPen = dc.CurrentPen();
    DownArrow(dc, x, y, color);
    dc.SelectPen(oldPen);
}

} // namespace

double GeometrySketchScale(const GeometrySketchValues& v, double embedmentSi)
{
    // Only the embedment needs converting, as the wall height is already in display units. The
    // wall always takes a quarter of the client height: with 600 pixels, H = 18 and E = 2, the
    // scale is 150 / 20 = 7.5 pixels per unit.
    const double hd = embedmentSi * v.fLength + v.wallHeight;
    // The negated comparison also catches NaN, which a plain hd <= 0.0 would let through.
    if (!(hd > 0.0) || !std::isfinite(hd)) return 0.0;
    return 0.25 * v.height / hd;
}

fw::Rect GeometrySketchRegion(int width, int height)
{
    // The left edge is the same 0.501 of the width at which the ground polygon starts in
    // DrawGeometrySketch; the two must be changed together.
    return fw::Rect{I(0.501 * width), 0, width, I(0.69 * height)};
}

fw::Rect GeometryEmbedmentValueRegion(int width, int height)
{
    // Must enclose the starting points of the two texts of step 2. At a height of 600 the region
    // spans y = 90 to 210 and the texts start at 118 and 165.
    return fw::Rect{I(0.25 * width), I(0.15 * height), I(0.35 * width), I(0.35 * height)};
}

void DrawGeometrySketch(fw::DC& dc, const GeometrySketchValues& v, const CQzApp& app)
{
    const double W = v.width, Hc = v.height;
    const double f = v.fLength;
    const double Ed = app.m_embedment * f;
    const double HdD = Ed + v.wallHeight;
    const double a = GeometrySketchScale(v, app.m_embedment);
    // Without a design height there is nothing to scale: no wall, level ground.
    const bool wall = a > 0.0;
    const double HdPx = HdD * a;
    const double x0 = 0.58 * W, y0 = 0.55 * Hc;
    const int x0i = I(x0), y0i = I(y0);
    // Horizontal shift of the wall's top against its base. A batter of 10 degrees over 150 pixels
    // moves the top 26 pixels to the right.
    const double m = std::tan(v.batter * kRad) * HdPx;
    double t = v.backslopeRise * a;
    // The added 0.0001 degree keeps the tangent away from zero on level ground. The run o follows
    // from the rise: t = 30 pixels at a tangent of 0.5 gives o = 60.
    const double slopeTan = std::tan((v.backslope + 0.0001) * kRad);
    double o = slopeTan != 0.0 ? t / slopeTan : 0.0;
    // A level backslope gets a tiny equal rise and run instead of zeros, so that t / o in the
    // clipping of step 3 stays finite and any entered rise is ignored.
    if (v.backslope < 0.001) t = o = 0.001;
    const double Epx = Ed * a;
    // Shift of the battered face at the ground level in front, by similar triangles: with E = 15
    // of 150 pixels and m = 26.4, e is 2.6.
    const double e = HdPx > 0.0 ? Epx * m / HdPx : 0.0;
    // Height of the soil surface d pixels behind the top of the wall: it climbs along the
    // backslope up to o and is level beyond. Device y grows downward, so rising means subtracting.
    auto surface = [&](double d) { return d < o ? y0 - HdPx - d * slopeTan : y0 - HdPx - t; };

    // 1. Setup.
    const fw::Font oldFont = dc.SelectFont(SketchFont(dc));
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(kGrey));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SetTextColor(fw::kTextRed);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kGrey);

    // 2. Embedment value, after the dialog's "E ="; the design height after
    // its "Hd = / Design height = / H + E" (151 and 90 of the template's 600
    // by 326 units), in the same region.
    const char* unit = v.imperial ? " ft." : " m.";
    // Both figures are printed even when there is no wall to draw.
    dc.TextOut(I(0.3163636 * W), I(0.196875 * Hc), fw::Format("%.2f", Ed) + unit);
    dc.TextOut(I(0.2516667 * W), I(0.2760736 * Hc), "= " + fw::Format("%.2f", HdD) + unit);

    const bool surcharge = v.deadSurcharge > 0.01 || v.liveSurcharge > 0.01;
    if (wall) {
        // 3. Retained soil with the backslope, cut at W - 10 when it runs further.
        double cx = x0 + m + o, cy = y0 - HdPx - t;
        // The crest would fall outside the picture, so the slope is cut and its height there
        // interpolated. With t = 30, o = 60 and 40 pixels left, the soil rises 20 pixels.
        if (I(cx) >= W - 10) {
            cx = W - 10;
            cy = y0 - HdPx - (W - 10 - x0 - m) * t / o;
        }
        dc.SelectBrush(fw::Brush::SolidBrush(kRetained));
        const std::vector<fw::Point> retained{{I(x0), I(y0)}, {I(x0 + m), I(y0 - HdPx)}, {I(cx), I(cy)},
                                              {I(W), I(cy)}, {I(W), I(y0)}};
        dc.Polygon(retained);

        // 4. Uniform surcharge.
        if (surcharge) {
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kYellow});
            // Arrows stand every 1.6 % of the width, 63 in all, counted from the top of the wall,
            // so the last ones lie beyond the right edge.
            for (int k = 0; k * 0.016 * W < W; ++k) {
                const double d = k * 0.016 * W;
                const double x = x0 + m + d, ys = surface(d);
                Line(dc, x, ys, x, ys - 0.05 * Hc);
                Line(dc, x - 5, ys - 10, x, ys);
                Line(dc, x, ys, x + 5, ys - 10);
            }
        }
    }

    // 5. Foundation soil and the ground in front of the wall.
    const double D = 0.044 * W;
    const double left = 0.501 * W;
    std::vector<fw::Point> ground{
        {I(left), y0i + 20},          {I(x0i - D + 25), y0i + 25},  {I(x0i + D + 10), y0i + 44},
        {I(x0i + 2 * D), y0i + 47},   {I(x0i + 3 * D), y0i + 40},   {I(x0i + 3 * D + 10), y0i + 48},
        {I(x0i + 4 * D + 9), y0i + 45}, {I(x0i + 4 * D + 20), y0i + 40}, {I(x0i + 5 * D + 5), y0i + 39},
        {I(x0i + 5 * D + 15), y0i + 44}, {I(x0i + 6 * D + 10), y0i + 37}, {I(x0i + 6 * D + 20), y0i + 39},
        {I(x0i + 7 * D + 10), y0i + 35}, {I(x0i + 7 * D + 20), y0i + 29}, {I(x0i + 8 * D + 10), y0i + 24},
        {I(W), y0i + 20},             {I(W), y0i},                  {x0i, y0i},
        {I(x0i + e), I(y0i - Epx)},
    };
    const double top = y0i - Epx;
    // All three points start at the left edge at ground level, which draws level ground whenever
    // no branch below replaces them.
    fw::Point p19{I(left), I(top)}, p20{I(left), I(top)}, p21{I(left), I(top)};
    if (!IsMethod5Or6(app.m_designMethod)) {
        // G is the drop at the left edge, taken from D and not from the stored slope height, so
        // this slope only indicates the kind. With D = 44 the drops are 22, 14.7 and 29.3 pixels.
        double G = 0;
        switch (app.m_frontSlopeKind) {
        case FRONT_SLOPE_2H_1V: G = D / 2; break;
        case FRONT_SLOPE_3H_1V: G = D / 3; break;
        case FRONT_SLOPE_3H_2V: G = 2 * D / 3; break;
        default: break;
        }
        p19 = ground.back();
        p20 = p21 = fw::Point{I(left), I(top + G)};
    } else if (app.m_frontSoilSloping == 1 && wall) {
        // The bench is cut to whole pixels. N is where it ends and the slope begins, counted
        // leftward from the face at ground level; R is the drop of the slope.
        const double b = I(app.m_frontBenchBs * f * a);
        const double R = app.m_frontSlopeHs * f * a;
        const double tanS = std::tan(app.m_frontSlopeAngle * kRadFront);
        const double N = x0i + e - b;
        // A slope of 0 degrees has no run: the ground stays level.
        if (tanS > 0.0 && N >= left) {
            const double Q = R / tanS;
            p19 = fw::Point{I(N), I(top)};
            // If the whole run Q fits, the ground goes on level at the foot. Otherwise the slope
            // is cut at the left edge with a proportional drop: R = 30, Q = 60 and 40 pixels of
            // room give 20.
            if (N - Q >= left) {
                p20 = fw::Point{I(N - Q), I(top + R)};
                p21 = fw::Point{I(left), I(top + R)};
            } else {
                p20 = fw::Point{I(left), I(top + R * (N - left) / Q)};
                p21 = fw::Point{I(left), I(top)};
            }
        }
    }
    ground.push_back(p19);
    ground.push_back(p20);
    ground.push_back(p21);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kFoundationEdge});
    dc.SelectBrush(fw::Brush::SolidBrush(kFoundation));
    dc.Polygon(ground);

    if (wall) {
        // 6. Grid at a quarter of the design height.
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kWhite});
        const double step = HdPx / 4;
        for (int i = -1; i <= 8; ++i) Line(dc, x0 - 50, y0 - i * step, W - 5, y0 - i * step);
        for (int i = -1; i <= 10; ++i) Line(dc, x0 + i * step, y0 + 50, x0 + i * step, 5);
    }

    // 7. Label of the foundation.
    dc.SetTextColor(fw::kBlack);
    dc.SetBkColor(kFoundation);
    dc.TextOut(I(0.73 * W), I(0.6 * Hc), "Foundation  soil");

    if (wall) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SetBkColor(kGrey);
        // 8. Design height with heads at both ends.
        const double xd = x0 - 0.06 * W;
        Line(dc, xd, y0, xd, y0 - HdPx);
        Line(dc, xd - 5, y0 - HdPx + 10, xd, y0 - HdPx);
        Line(dc, xd, y0 - HdPx, xd + 5, y0 - HdPx + 10);
        Line(dc, xd - 5, y0 - 10, xd, y0);
        Line(dc, xd, y0, xd + 5, y0 - 10);
        dc.TextOut(I(x0 - 0.12 * W + 20), I(y0 - HdPx / 2), "Hd = " + fw::Format("%.1f", HdD));

        // 9. H and E.
        const double xh = x0 - 0.03 * W;
        // One line serves both H and E. The heads at the base and at the top of E point at each
        // other from outside, because E may be too short to hold them.
        Line(dc, xh, y0 + 20, xh, y0 - HdPx);
        Line(dc, xh - 5, y0 - HdPx + 10, xh, y0 - HdPx); // top, pointing up
        Line(dc, xh, y0 - HdPx, xh + 5, y0 - HdPx + 10);
        Line(dc, xh - 5, y0 - Epx - 10, xh, y0 - Epx); // top of E, pointing down
        Line(dc, xh, y0 - Epx, xh + 5, y0 - Epx - 10);
        Line(dc, xh - 5, y0 + 10, xh, y0); // base, pointing up
        Line(dc, xh, y0, xh + 5, y0 + 10);
        // The label sits midway between the ground in front and the top of the wall: for 150 and
        // 15 pixels, 82.5 above the base.
        dc.TextOut(I(xh - 5), I(y0 - (HdPx + Epx) / 2), "H");
        dc.TextOut(I(xh), I(y0 + 25), "E");
        Line(dc, xh + 10, y0, x0 - 0.09 * W + 5, y0);
        Line(dc, xh + 10, y0 - HdPx, x0 - 0.09 * W + 5, y0 - HdPx);
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::kBlack});
        Line(dc, x0, y0 - Epx, x0 - 0.045 * W, y0 - Epx);

        // 10. The wall: levelling pad and face.
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
        Line(dc, x0 - 7, y0, x0 + 7, y0);
        Line(dc, x0, y0, x0 + m, y0 - HdPx);
    }

    // 11. Legend and loads.
    dc.SetBkColor(kGrey);
    int n = 0;
    // Reads n by reference, so each entry must raise n before asking for its row. Entries that are
    // off leave no gap: a strip load after the surcharge stands at 6 % of the height, alone at 3
    // %.
    auto legendY = [&] { return I(0.03 * Hc * n); };
    if (surcharge) {
        ++n;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kYellow});
        for (int j = 0; j <= 7; ++j) Line(dc, 0.52 * W + 5 * j, 0.03 * Hc, 0.52 * W + 5 * j, 0.06 * Hc);
        dc.SetTextColor(kYellow);
        fw::OutlinedTextOut(dc, I(0.58 * W), I(0.03 * Hc), "Uniform surcharge");
    }
    const double topY = y0 - HdPx;
    if (v.horizontal) {
        ++n;
        dc.SetTextColor(kGreen);
        fw::LegibleTextOut(dc, I(0.52 * W), legendY(), "Horizontal Load");
        // The wall test sits in the loop condition, so the legend text appears even when nothing
        // can be drawn to scale.
        for (int i = 0; wall && i < 2; ++i) {
            if (!(app.m_horizPh[i] * v.fForcePerLength > 0.001)) continue;
            const double Z = x0 + m + app.m_horizLb[i] * f * a;
            // The depth counts down from the top of the wall, not from the sloping surface. The
            // arrow is 48 pixels long whatever the load; only loads above 0.001 in display units
            // are shown.
            const double y = topY + app.m_horizZh[i] * f * a;
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kDarkGreen});
            const std::vector<fw::Point> arm{{I(x0 + m), I(y + 1)}, {I(Z), I(y + 1)}, {I(Z), I(topY)}};
            dc.Polyline(arm);
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kGreen});
            Line(dc, Z - 48, y, Z, y);
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kGreen});
            const std::vector<fw::Point> head{{I(Z - 40), I(y - 3)}, {I(Z - 50), I(y)}, {I(Z - 40), I(y + 3)}};
            dc.Polyline(head);
        }
    }
    // Shared by isolated and strip loads, which differ in their arrays, colour and factor: force
    // for the former, force per length for the latter.
    auto footedLoads = [&](const double* dist, const double* depth, const double* width, const double* dead,
                           const double* live, double factor, fw::Color color) {
        for (int i = 0; wall && i < 3; ++i) {
            if (!((dead[i] + live[i]) * factor > 0.001)) continue;
            const double Z = x0 + m + dist[i] * f * a;
            // The depth is measured from the surface above the load, so on the backslope the
            // footing moves up with the ground. The footing extends w, half its width, to each
            // side.
            const double y = surface(Z - x0 - m) + depth[i] * f * a;
            const double w = width[i] * f * a / 2;
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
            Line(dc, Z - w, y, Z + w, y);
            LoadArrow(dc, Z, y, color);
        }
    };
    if (v.isolated) {
        ++n;
        dc.SetTextColor(fw::kBlack);
        dc.TextOut(I(0.52 * W), legendY(), "Isolated Load");
        footedLoads(app.m_isoD, app.m_isoY, app.m_isoB, app.m_isoPvDead, app.m_isoPvLive, v.fForce, fw::kBlack);
    }
    if (v.strip) {
        ++n;
        dc.SetTextColor(kBlue);
        dc.TextOut(I(0.52 * W), legendY(), "Strip Load");
        footedLoads(app.m_stripD, app.m_stripY, app.m_stripB, app.m_stripPvDead, app.m_stripPvLive, v.fForcePerLength,
                    kBlue);
    }
    if (v.point) {
        ++n;
        dc.SetTextColor(fw::kTextRed);
        dc.TextOut(I(0.52 * W), legendY(), "Point Load");
        if (wall) {
            // No magnitude is tested here: the arrow appears as soon as the dialog's flag is set.
            const double Z = x0 + m + app.m_pointD * f * a;
            LoadArrow(dc, Z, surface(Z - x0 - m), kRed);
        }
    }

    // 12. Restore.
    dc.SelectFont(oldFont);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

} // namespace input
