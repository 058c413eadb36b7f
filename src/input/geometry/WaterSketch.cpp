/*
 * Draws the wall, its loads and the water from the stored design state; only the two water
 * heights, the water flag and the display factors come from the caller. A single scale k, in
 * pixels per stored length unit, places everything, and without a design height it is zero,
 * leaving level ground. The water is painted after the soil, wall and loads, as a hatch that lets
 * them show through. Font, pen and brush are saved first and selected again at the end.
 */
#include "input/geometry/WaterSketch.h"

#include "framework/gfx/DC.h"
#include "input/geometry/SketchKit.h"
#include "state/CQzApp.h"

#include <cmath>
#include <vector>

namespace input {

namespace {

constexpr double kRad = 3.1415926535 / 180.0;

using namespace sketch;

constexpr fw::Color kWater = fw::RGB(92, 161, 255);

} // namespace

void DrawWaterSketch(fw::DC& dc, const WaterSketchValues& v, const CQzApp& app)
{
    const double W = v.width, Hc = v.height;
    const double x0 = 0.5 * W, yb = 0.7 * Hc;
    const double H = app.m_wallHeight, E = app.m_embedment;
    // Without a design height nothing is to scale: no wall, level ground.
    const bool wall = H + E > 0.0;
    // The wall fills a quarter of the client height. For 400 pixels with H = 5 and E = 1, h is 100
    // and k is 16.67 pixels per unit.
    const double k = wall ? 0.25 * Hc / (H + E) : 0.0;
    const double h = wall ? 0.25 * Hc : 0.0;
    // Shift of the wall's top caused by the batter: 10 degrees over h = 100 pixels gives about
    // 17.6.
    const double t = std::tan(app.m_batter * kRad) * (H + E) * k;
    const double slopeTan = std::tan((app.m_backslope + 0.0001) * kRad);
    double v2 = app.m_backslopeRise * k;
    double u = slopeTan != 0.0 ? v2 / slopeTan : 0.0;
    // Level ground gets a tiny equal rise and run, so that v2 / u in the clipping below stays
    // finite.
    if (app.m_backslope < 0.001) u = v2 = 0.001;
    const double e = E * k;
    const double et = h > 0.0 ? e * t / h : 0.0; // the face's offset at the ground in front
    auto surface = [&](double d) { return d < u ? yb - h - d * slopeTan : yb - h - v2; };

    const fw::Font oldFont = dc.SelectFont(SketchFont(dc));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(kRetained));

    // 1. Reinforced and retained soil.
    if (wall) {
        double cx = x0 + t + u, cy = yb - h - v2;
        // A backslope running past the right margin is cut there, its height taken in proportion:
        // v2 = 30 over u = 60 with 40 pixels left rises 20.
        if (I(cx) >= W - 10) {
            cx = W - 10;
            cy = yb - h - (W - 10 - x0 - t) * v2 / u;
        }
        const std::vector<fw::Point> soil{{I(x0), I(yb)}, {I(x0 + t), I(yb - h)}, {I(cx), I(cy)}, {I(W), I(cy)},
                                          {I(W), I(yb)}};
        dc.Polygon(soil);
    }

    // 2. Foundation and the soil in front of the wall.
    double R = 0, G = 0, B = 0;
    const double Hs = app.m_frontSlopeHs;
    if (wall) {
        if (app.m_designMethod != METHOD_AASHTO_2017 && app.m_designMethod != METHOD_STIFFNESS_2020) {
            switch (app.m_frontSlopeKind) {
            // The slope kind gives the run from the stored height, to scale: Hs = 2 at k = 10
            // drops 20 pixels over 40 for 2H:1V, 60 for 3H:1V and 30 for 3H:2V.
            case FRONT_SLOPE_2H_1V: R = 2 * Hs * k; G = Hs * k; break;
            case FRONT_SLOPE_3H_1V: R = 3 * Hs * k; G = Hs * k; break;
            case FRONT_SLOPE_3H_2V: R = 1.5 * Hs * k; G = Hs * k; break;
            default: break;
            }
        } else if (app.m_frontSoilSloping == 1) {
            const double tanS = std::tan(app.m_frontSlopeAngle * kRad);
            // A slope of 0 degrees has no run: the ground stays level.
            if (tanS > 0.0) {
                B = I(app.m_frontBenchBs * k);
                R = Hs * k / tanS;
                G = Hs * k;
            }
        }
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kFoundationEdge});
    dc.SelectBrush(fw::Brush::SolidBrush(kFoundation));
    // Runs along the base and the bottom edge, then back from the left: the foot of the slope, its
    // top at the end of the bench, and the face at ground level, shifted by et for the batter.
    const std::vector<fw::Point> ground{{I(x0), I(yb)},
                                        {I(W), I(yb)},
                                        {I(W), I(Hc)},
                                        {0, I(Hc)},
                                        {0, I(yb - e + G)},
                                        {I(x0 - B - R), I(yb - e + G)},
                                        {I(x0 - B + et), I(yb - e)},
                                        {I(x0 + et), I(yb - e)}};
    dc.Polygon(ground);

    // 3. Uniform surcharge.
    if (wall && (app.m_deadSurcharge > 0.01 || app.m_liveSurcharge > 0.01)) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kYellow});
        // W > 0 ends the loop; a zero width draws nothing.
        for (int n = 0; W > 0 && n * 0.016 * W < W; ++n) {
            // The distance a starts at the top of the wall, so surface() lets the arrows climb the
            // backslope and then stay level.
            const double a = n * 0.016 * W;
            const double x = x0 + t + a, y = surface(a);
            Line(dc, x, y, x, y - 0.05 * Hc);
            Line(dc, x - 5, y - 10, x, y);
            Line(dc, x, y, x + 5, y - 10);
        }
    }

    if (wall) {
        // 4. The wall.
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
        Line(dc, x0 - 7, yb, x0 + 7, yb);
        Line(dc, x0, yb, x0 + t, yb - h);

        // 5. Horizontal loads.
        if (app.m_hasHorizontalLoad == 1) {
            for (int i = 0; i < 2; ++i) {
                // Loads not above 0.001 in display units are left out; the negated test drops NaN
                // too.
                if (!(app.m_horizPh[i] * v.fForcePerLength > 0.001)) continue;
                const double V = x0 + t + app.m_horizLb[i] * k, Y = yb - h + app.m_horizZh[i] * k;
                dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kDarkGreen});
                const std::vector<fw::Point> arm{{I(x0 + t), I(Y + 1)}, {I(V), I(Y + 1)}, {I(V), I(yb - h)}};
                dc.Polyline(arm);
                dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, kGreen});
                Line(dc, V - 48, Y, V, Y);
                dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kGreen});
                const std::vector<fw::Point> head{{I(V - 40), I(Y - 3)}, {I(V - 50), I(Y)}, {I(V - 40), I(Y + 3)}};
                dc.Polyline(head);
            }
        }
        // 6, 7. Isolated and strip loads with their footings.
        auto footed = [&](const double* d, const double* y, const double* b, const double* dead, const double* live,
                          double factor, fw::Color color) {
            for (int i = 0; i < 3; ++i) {
                if (!((dead[i] + live[i]) * factor > 0.001)) continue;
                const double V = x0 + t + d[i] * k;
                // As long as the load lies before the crest at t + u, the ground is followed up
                // the slope; beyond it the level height applies. With 40 pixels behind the top and
                // a tangent of 0.5 it stands 20 pixels higher.
                const double ys = t + u > V - x0 ? (yb - h) - slopeTan * d[i] * k : yb - h - v2;
                const double Y = ys + y[i] * k;
                // Selected anew for each load, because DownArrow leaves a coloured one-pixel pen
                // behind.
                dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
                Line(dc, V - b[i] * k / 2, Y, V + b[i] * k / 2, Y);
                DownArrow(dc, V, Y, color);
            }
        };
        if (app.m_hasIsolatedLoad == 1)
            footed(app.m_isoD, app.m_isoY, app.m_isoB, app.m_isoPvDead, app.m_isoPvLive, v.fForce, fw::kBlack);
        if (app.m_hasStripLoad == 1)
            footed(app.m_stripD, app.m_stripY, app.m_stripB, app.m_stripPvDead, app.m_stripPvLive, v.fForcePerLength,
                   kBlue);
        // 8. Point load, whatever its size.
        if (app.m_hasPointLoad == 1) {
            const double V = x0 + t + app.m_pointD * k;
            const double ys = t + u > V - x0 ? (yb - h) - slopeTan * app.m_pointD * k : yb - h - v2;
            DownArrow(dc, V, ys, kRed);
        }
    }

    // 9. Water and its dimension lines.
    if (v.water) {
        // The heights arrive in display units while k works on stored ones, so the factor is
        // divided out first: 6.56 at 3.28 is 2 units, or 33 pixels at k = 16.67.
        const double p1 = v.hw1 / v.fLength * k, p2 = v.hw2 / v.fLength * k;
        // Horizontal shift of the face per pixel of height, used to let each water level end at
        // the battered face.
        const double tt = h > 0.0 ? t / h : 0.0;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kRed});
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWater));
        // With a transparent background only the hatch lines are painted, so the soil stays
        // visible between them.
        dc.SetBkMode(fw::BkMode::Transparent);
        // The level is hw1 on the left, in front of the wall, and hw2 on the right, with the step
        // between them along the face. The x of -1 keeps the left outline out of view.
        const std::vector<fw::Point> water{{-1, I(Hc)},
                                           {I(W), I(Hc)},
                                           {I(W), I(yb - p2)},
                                           {I(x0 + p2 * tt + 2), I(yb - p2)},
                                           {I(x0 + p1 * tt + 2), I(yb - p1)},
                                           {-1, I(yb - p1)}};
        dc.Polygon(water);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.SetTextColor(fw::kBlack);
        // Measures p up from the base yb. The line runs 30 pixels past both ends and the heads
        // point inward from outside, so even a very small height stays readable.
        auto dimension = [&](double xf, double p, const char* text) {
            const double x = I(xf);
            Line(dc, x, yb + 30, x, yb - p - 30);
            Line(dc, x - 4, yb - p - 12, x, yb - p);
            Line(dc, x, yb - p, x + 4, yb - p - 12);
            Line(dc, x - 4, yb + 12, x, yb);
            Line(dc, x, yb, x + 4, yb + 12);
            dc.TextOut(I(x + 5), I(yb - p - 25), text);
        };
        dimension(0.2 * W, p1, "hw1");
        dimension(0.8 * W, p2, "hw2");
    }

    dc.SelectFont(oldFont);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

} // namespace input
