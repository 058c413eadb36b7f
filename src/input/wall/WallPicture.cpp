/*
 * Turns the wall in the design state into a list of pixel shapes, and paints such a list on a
 * device context. MakeWallPicture runs a Builder, which first derives the scene and the frame
 * (scale and base point) and then appends one layer after another. DrawWallPicture paints the
 * shapes in list order, so the order of the calls in Build decides what covers what. Because the
 * list holds finished coordinates, colours and texts, it can also be searched by layer or text
 * without painting.
 */
#include "input/wall/WallPicture.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "framework/core/Format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using fw::Color;
using fw::Pen;
using fw::PenStyle;
using fw::RGB;

constexpr Color kSoilPen = RGB(0, 0, 255);
constexpr Color kSoilFill = RGB(166, 202, 240);
constexpr Color kForegroundPen = RGB(204, 153, 51);
constexpr Color kForegroundFill = RGB(255, 251, 240);
constexpr Color kBearings = RGB(0, 0, 128);
constexpr Color kSurcharge = RGB(255, 255, 0);
constexpr Color kDarkGreen = RGB(0, 128, 0);
constexpr Color kGreen = RGB(0, 255, 0);
constexpr Color kBlue = RGB(0, 0, 255);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kWaterHatch = RGB(92, 161, 255);
constexpr double k = kDegToRadFine;

Pen Solid(int width, Color c) { return Pen{PenStyle::Solid, width, c}; }

// The rise of a slope of this run and rise at a distance along it; a slope
// without run has risen all of it.
double RiseAt(double along, double run, double rise) { return run > 0 ? along * rise / run : rise; }

struct Unit {
    const char* length;
    const char* pressure;
    const char* lineLoad;
    const char* force;
};
constexpr Unit kSi{"m", "kPa", "kN/m", "kN"};
constexpr Unit kImperial{"ft", "lb/ft\u00b2", "lb/ft", "lb"};

// Collects the shapes of one picture. Lengths from the design state go through Px, while scene
// values are already in display units and need only the scale S. Y grows downward, so heights
// above the wall base are subtracted from y0.
class Builder {
public:
    Builder(const CQzApp& app, int unitSystem, double W, double Hc)
        : a(app), f(WallUnitFactorsFor(unitSystem)), u(unitSystem == UNITS_IMPERIAL ? kImperial : kSi)
    {
        // The frame is computed from the scene, so the scene must be filled first.
        p.scene = MakeWallScene(app, f);
        p.frame = MakeWallFrame(app, p.scene, f, W, Hc);
    }

    WallPicture Build()
    {
        // Without a wall there is no scale to draw the other layers with, so the picture ends with
        // the ground.
        if (!p.frame.hasWall) {
            LevelGround();
            return std::move(p);
        }
        // Paint order: the foreground must follow the soil because its polygon covers the full
        // width below the base, and the faces come after both so that their thick lines stay
        // visible.
        SoilBehind();
        if (s().m_sceneSurchargeTotal > 0.01) Surcharge();
        Foreground();
        HorizontalLoads();
        IsolatedLoads();
        StripLoads();
        PointLoad();
        Dimensions();
        Faces();
        Water();
        // Moves the member out, so a Builder can build only once.
        return std::move(p);
    }

private:
    const WallScene& s() const { return p.scene; }
    const WallFrame& r() const { return p.frame; }
    // A window of exactly 500 pixels still counts as narrow; it loses captions, dimensions and the
    // surcharge arrowheads, while the loads themselves are still drawn.
    bool Wide() const { return r().W > 500; }
    // A design-state length in pixels.
    double Px(double metres) const { return metres * f.length * r().S; }

    // --- shapes ---
    void Polygon(WallLayer layer, std::vector<std::pair<double, double>> pts, Pen pen, fw::Brush brush,
                 fw::BkMode mode = fw::BkMode::Opaque)
    {
        WallShape sh;
        sh.kind = WallShapeKind::Polygon;
        sh.layer = layer;
        for (const auto& [x, y] : pts) sh.points.push_back(fw::Pt(x, y));
        sh.pen = pen;
        sh.brush = brush;
        sh.bkMode = mode;
        p.shapes.push_back(std::move(sh));
    }
    void Polyline(WallLayer layer, Pen pen, std::vector<std::pair<double, double>> pts)
    {
        WallShape sh;
        sh.kind = WallShapeKind::Polyline;
        sh.layer = layer;
        for (const auto& [x, y] : pts) sh.points.push_back(fw::Pt(x, y));
        sh.pen = pen;
        p.shapes.push_back(std::move(sh));
    }
    void Line(WallLayer layer, Pen pen, double x1, double y1, double x2, double y2)
    {
        Polyline(layer, pen, {{x1, y1}, {x2, y2}});
    }
    void FillRect(WallLayer layer, Color c, double left, double top, double width, double height)
    {
        WallShape sh;
        sh.kind = WallShapeKind::FillRect;
        sh.layer = layer;
        // Width and height are converted apart from the corner, so a rectangle keeps the same
        // pixel size wherever it stands.
        const int l = fw::ToCoord(left), t = fw::ToCoord(top);
        sh.rect = fw::Rect{l, t, l + fw::ToCoord(width), t + fw::ToCoord(height)};
        sh.brush = fw::Brush::SolidBrush(c);
        p.shapes.push_back(std::move(sh));
    }
    void Text(WallLayer layer, double x, double y, std::string text, Color colour, Color background = kWallGrey,
              int row = 0)
    {
        WallShape sh;
        sh.kind = WallShapeKind::Text;
        sh.layer = layer;
        sh.points.push_back(fw::Pt(x, y));
        sh.text = std::move(text);
        sh.textColor = colour;
        sh.bkColor = background;
        sh.captionRow = row;
        p.shapes.push_back(std::move(sh));
    }
    // The next caption row; its text only in a window wider than 500 pixels.
    void Caption(WallLayer layer, double xFraction, std::string text, Color colour)
    {
        // The row is counted even when the text is left out, so captionRows does not depend on the
        // window width. Rows are 3% of the client height apart: at a height of 600, row 3 stands
        // at y = 54.
        const int row = ++p.captionRows;
        if (Wide()) Text(layer, xFraction * r().W, 0.03 * r().Hc * row, std::move(text), colour, kWallGrey, row);
    }
    // A head of two wings meeting at (x, y), the wings `dy` away in y.
    void Head(WallLayer layer, Pen pen, double x, double y, double half, double dy)
    {
        // The sign of dy turns the head: with dy = -10 the wings lie above the tip and it points
        // down, with dy = 10 it points up.
        Polyline(layer, pen, {{x - half, y + dy}, {x, y}, {x + half, y + dy}});
    }

    // --- layers ---
    void LevelGround()
    {
        // No wall to scale (H + E not above 0): level ground at the base.
        const double W = r().W, Hc = r().Hc, y0 = r().y0;
        Polygon(WallLayer::Foreground, {{0, y0}, {W, y0}, {W, Hc}, {0, Hc}}, Solid(1, kForegroundPen),
                fw::Brush::SolidBrush(kForegroundFill));
    }

    void SoilBehind()
    {
        const double W = r().W, x0 = r().x0, y0 = r().y0, dx = r().dx, yTop = r().yTop, Ls = r().Ls, Rs = r().Rs;
        const Pen pen = Solid(1, kSoilPen);
        const fw::Brush fill = fw::Brush::SolidBrush(kSoilFill);
        // Crest of a backslope from the face top, or its cut at the right edge.
        std::pair<double, double> Q{x0 + dx + Ls, yTop - Rs};
        // A crest beyond the window is replaced by the point where the slope crosses the right
        // edge. With the face top at x = 400, W = 1000, Ls = 800 and Rs = 200, the slope has risen
        // 600 * 200 / 800 = 150 pixels there.
        if (fw::ToCoord(x0 + dx + Ls) >= W) Q = {W, yTop - RiseAt(W - x0 - dx, Ls, Rs)};

        if (s().IsAbutment()) {
            // The soil runs level from Q for the distance d and then steps up by h' to the right
            // edge. The seat parts below are placed back from that same step, at d behind the face
            // top.
            const double d = Px(a.m_abutD), hp = Px(a.m_abutHPrime);
            Polygon(WallLayer::SoilBehind,
                    {{x0, y0}, {x0 + dx, yTop}, Q, {Q.first + d, Q.second}, {Q.first + d, Q.second - hp},
                     {W, Q.second - hp}, {W, y0}},
                    pen, fill);
            Line(WallLayer::Structure, Solid(1, fw::kBlack), x0 + dx + d, yTop - hp, W, yTop - hp);
            FillRect(WallLayer::Structure, kBearings, x0 + dx + d - Px(a.m_abutFw + a.m_abutB),
                     yTop - Px(a.m_abutT + a.m_abutFh), Px(a.m_abutFw), Px(a.m_abutFh));
            FillRect(WallLayer::Structure, fw::kBlack, x0 + dx + Px(a.m_abutCf), yTop - Px(a.m_abutT),
                     Px(a.m_abutBf), Px(a.m_abutT));
            FillRect(WallLayer::Structure, fw::kBlack, x0 + dx + d - Px(a.m_abutB), yTop - hp, Px(a.m_abutB),
                     hp - Px(a.m_abutT));
        } else if (s().IsSuperimposed()) {
            // The outline goes up the lower face, over the bench to the upper wall, up that wall
            // and along its backslope, then down the right edge to the base.
            const Super g = SuperGeometry();
            std::vector<std::pair<double, double>> v{{x0, y0}, {x0, y0 - g.Hl}};
            // The bench slope ends before the upper wall, so the bench has a sloping part and a
            // level part.
            if (fw::ToCoord(g.Ls2) <= g.off) {
                v.push_back({x0 + g.Ls2, y0 - g.Hl - g.Rs2});
                v.push_back({x0 + g.off, y0 - g.Hl - g.Rs2});
            } else {
                // The slope reaches the upper wall before its full rise, so it is cut there: with
                // off = 60, Ls2 = 100 and Rs2 = 50 it has risen 30 pixels. The point is added
                // twice so that both branches give the same number of vertices.
                const std::pair<double, double> meet{x0 + g.off, y0 - g.Hl - g.off * g.Rs2 / g.Ls2};
                v.push_back(meet);
                v.push_back(meet);
            }
            const double top = y0 - g.Hl - g.Hu - g.hb;
            v.push_back({x0 + g.off, top});
            std::pair<double, double> Q1{x0 + g.off + g.Ls1, top - g.Rs1};
            // The same cut at the right edge as for the simple wall, measured from the upper face.
            if (fw::ToCoord(x0 + g.off + g.Ls1) >= W) Q1 = {W, top - RiseAt(W - x0 - g.off, g.Ls1, g.Rs1)};
            v.push_back(Q1);
            v.push_back({W, Q1.second});
            v.push_back({W, y0});
            Polygon(WallLayer::SoilBehind, std::move(v), pen, fill);
        } else if (s().IsBackToBack()) {
            const double Wd = r().Wd, Hv = r().Hv;
            Polygon(WallLayer::SoilBehind, {{x0, y0}, {x0, yTop}, {x0 + Wd, yTop}, {x0 + Wd, y0}}, pen, fill);
            // Starts an eighth of the wall height below the base, so that the line sticks out
            // under the walls.
            CentreLine(x0 + Wd / 2, y0 + Hv / 8, Hv);
        } else {
            // Simple and trapezoidal walls.
            Polygon(WallLayer::SoilBehind, {{x0, y0}, {x0 + dx, yTop}, Q, {W, Q.second}, {W, y0}}, pen, fill);
        }
    }

    // The dashed centre line between back-to-back walls, from its foot
    // upward, and the "C" mark above it.
    void CentreLine(double xc, double y, double Hv)
    {
        // Dashes and gaps alternate, beginning and ending with a dash, each a fraction of the wall
        // height. They add up to about 1.43 Hv, so from Hv / 8 below the base the line ends about
        // 0.31 Hv above the wall top.
        static constexpr double kPattern[] = {1.0 / 4, 1.0 / 10, 1.0 / 10, 1.0 / 10, 1.0 / 4,
                                              1.0 / 10, 1.0 / 10, 1.0 / 10, 1.0 / 3};
        const Pen pen = Solid(3, fw::kBlack);
        bool dash = true;
        for (double part : kPattern) {
            const double next = y - part * Hv;
            if (dash) Line(WallLayer::Structure, pen, xc, y, xc, next);
            y = next;
            dash = !dash;
        }
        Text(WallLayer::Structure, xc - 5, y - 25, "C", fw::kBlack);
        Polyline(WallLayer::Structure, Solid(1, fw::kBlack), {{xc, y - 20}, {xc, y - 8}, {xc + 8, y - 8}});
    }

    struct Super {
        double Hl, Hu, off, Ls2, Rs2, Ls1, Rs1, hb;
    };
    // Pixel sizes of the two stacked walls, used by both SoilBehind and Faces so that the face
    // lines fall on the edge of the soil.
    Super SuperGeometry() const
    {
        const double S = r().S;
        Super g{};
        // Heights are measured from the wall base, so the lower wall includes its embedment.
        g.Hl = Px(a.m_superH2 + a.m_embedment);
        g.Hu = Px(a.m_superH1);
        g.off = Px(a.m_superOffset);
        // The added 0.0001 degrees keeps the tangent from being zero on a flat bench. A rise of 0
        // then gives a run of 0, while a rise with a flat angle gives a very long run.
        g.Ls2 = a.m_superBackslopeRise2 * f.length / std::tan((a.m_superBackslope2 + 0.0001) * k) * S;
        g.Rs2 = Px(a.m_superBackslopeRise2);
        g.Ls1 = a.m_superBackslopeRise1 * f.length / std::tan((a.m_superBackslope1 + 0.0001) * k) * S;
        g.Rs1 = Px(a.m_superBackslopeRise1);
        // Height of the bench where the upper wall stands: the slope's height at the offset, but
        // never more than its full rise. With a rise of 2, a tangent of 0.5 and an offset of 3 it
        // is min(2, 1.5) = 1.5.
        const double h = std::min(a.m_superBackslopeRise2 * f.length,
                                  std::tan(a.m_superBackslope2 * k) * a.m_superOffset * f.length);
        g.hb = h * S;
        return g;
    }

    void Surcharge()
    {
        Caption(WallLayer::Surcharge, 0.4,
                fw::Format("Uniformly distributed load = %.1f %s (Dead load = %.1f and Live load = %.1f )",
                           s().m_sceneSurchargeTotal, u.pressure, s().m_sceneSurchargeDead,
                           s().m_sceneSurchargeLive),
                kSurcharge);
        const double W = r().W, Hc = r().Hc, S = r().S, Ls = r().Ls, Rs = r().Rs;
        // Arrow spacing and length follow the window, not the wall: 1000 pixels of width give an
        // arrow every 16 pixels.
        const double sp = 0.016 * W, La = 0.05 * Hc;
        const double xs = r().x0 + r().dx + s().m_sceneSurfaceStart * S;
        // Level of the loaded surface at the top of the face, before the rise of the backslope.
        const double yb = r().y0 - s().m_sceneSurfaceRaise * S - r().Hv;
        // Back-to-back walls are loaded between their faces only. Arrows
        // past the client width stand outside the window, so no loop runs
        // further than that (nor at all without a width).
        const double bound = s().IsBackToBack() ? std::min(r().Wd, W) : W;
        if (!(sp > 0)) return;
        const Pen pen = Solid(1, kSurcharge);
        for (int i = 0; i * sp < bound; ++i) {
            const double along = i * sp;
            const double x = xs + along;
            // Arrows stand on the crest level unless the next line puts them on the slope.
            double y = yb - Rs;
            // Since along is never negative, along < Ls also ensures that Ls is above 0 before the
            // division. With Ls = 200 and Rs = 50, an arrow at 80 stands 20 pixels above the start
            // of the slope.
            if (!s().IsBackToBack() && !s().IsAbutment() && along < Ls) y = yb - along * Rs / Ls;
            Line(WallLayer::Surcharge, pen, x, y, x, y - La);
            if (Wide()) Head(WallLayer::Surcharge, pen, x, y, 5, -10);
        }
    }

    void Foreground()
    {
        const double W = r().W, Hc = r().Hc, S = r().S, Hv = r().Hv, De = r().De;
        // Hf is the drop of the ground in front of the wall and Lf its horizontal run; both stay 0
        // for level ground.
        double Hf = 0, Lf = 0;
        int Bb = 0;
        // These two methods describe the front slope by an angle and a bench of width Bs; the
        // others choose from fixed ratios and have no bench.
        if (s().designMethod == METHOD_AASHTO_2017 || s().designMethod == METHOD_STIFFNESS_2020) {
            if (a.m_frontSoilSloping != 0) {
                Bb = fw::ToCoord(a.m_frontBenchBs * f.length * S);
                Hf = Px(a.m_frontSlopeHs);
                const double t = std::tan(a.m_frontSlopeAngle * k);
                // A slope angle of 0 has no run: the ground is level.
                if (t != 0)
                    Lf = Hf / t;
                else
                    Hf = 0;
            }
        } else {
            Hf = Px(a.m_frontSlopeHs);
            switch (a.m_frontSlopeKind) {
            // The run follows from the ratio: a drop of 40 pixels gives 80 at 2H:1V, 120 at 3H:1V
            // and 60 at 3H:2V.
            case FRONT_SLOPE_2H_1V: Lf = 2 * Hf; break;
            case FRONT_SLOPE_3H_1V: Lf = 3 * Hf; break;
            case FRONT_SLOPE_3H_2V: Lf = 1.5 * Hf; break;
            // Any other kind means level ground, so the drop read above is cleared as well.
            default: Hf = Lf = 0; break;
            }
        }
        const double xi = fw::ToCoord(r().x0), yi = fw::ToCoord(r().y0);
        // Setback of the battered face at the height of the finished grade, so that the ground
        // meets the face line. With dx = 30, Hv = 300 and De = 60 it is 6 pixels.
        const double de = Hv > 0 ? De * r().dx / Hv : 0;
        // Runs along the base to the right edge, round the bottom of the window, and up to the
        // front ground. From there it climbs the slope and crosses the bench to the face at the
        // finished grade. A larger Hf puts the outer ground lower, since y grows downward.
        Polygon(WallLayer::Foreground,
                {{xi, yi},
                 {W, yi},
                 {W, Hc},
                 {0, Hc},
                 {0, yi - De + Hf},
                 {(xi - Bb) - Lf, yi - De + Hf},
                 {(xi - Bb) + de, yi - De},
                 {xi + de, yi - De}},
                Solid(1, kForegroundPen), fw::Brush::SolidBrush(kForegroundFill));
    }

    // Where a strip, isolated or point load stands: on the crest beyond the
    // backslope's run, else on the slope at its distance; Y below the surface.
    std::pair<double, double> LoadPosition(double D, double Y, bool strip) const
    {
        const double S = r().S;
        const double x = r().x0 + r().dx - s().m_sceneLoadOrigin * S + D * S + s().m_sceneSurfaceStart * S;
        // At or past the crest the load stands on the level part, so the full rise Rs applies
        // however far back it is.
        if (r().dx + r().Ls + s().m_sceneSurfaceStart * S <= x - r().x0) return {x, r().yTop - r().Rs + Y * S};
        // On the slope the surface has risen by D times the tangent of the backslope: D = 4 at a
        // tangent of 0.5 lies 2 display units above the face top. Y then moves the load down.
        double y = r().yTop - D * S * std::tan((s().m_sceneBackslope + 0.0001) * k) + Y * S;
        // Only strip loads on the slope are raised by the seat footing; on the crest the strip
        // flag has no effect.
        if (strip) y -= s().m_sceneSeatFooting * S;
        return {x, y};
    }

    // A vertical load: footing line of width B (display units), shaft and head.
    void Glyph(WallLayer layer, std::pair<double, double> at, double B, const Pen* footing, Pen shaft, Pen head)
    {
        const auto [x, y] = at;
        if (footing) {
            const double half = B * r().S / 2;
            Line(layer, *footing, x - half, y, x + half, y);
        }
        // The shaft stops 2 pixels short of the load point, so its thick end does not blunt the
        // arrow tip.
        Line(layer, shaft, x, y - 2, x, y - 50);
        Head(layer, head, x, y, 3, -10);
    }

    // A horizontal arrow 50 pixels long, its tip at (xh, yh), toward the wall.
    void HorizontalArrow(double xh, double yh)
    {
        // The wings at xh - 40 meet at xh - 50, so the head sits at the left end of the shaft and
        // (xh, yh) is its right end.
        Line(WallLayer::HorizontalLoad, Solid(3, kGreen), xh - 48, yh, xh, yh);
        Polyline(WallLayer::HorizontalLoad, Solid(1, kGreen), {{xh - 40, yh - 3}, {xh - 50, yh}, {xh - 40, yh + 3}});
    }

    void HorizontalLoads()
    {
        if (s().m_sceneHasHorizontal != 1) return;
        const double S = r().S;
        // An abutment has a single horizontal load, entry 0, drawn without the threshold test used
        // for the others.
        if (s().IsAbutment()) {
            Caption(WallLayer::HorizontalLoad, 0.4,
                    fw::Format("Horizontal Load = %.1f %s", s().m_sceneHorizPh[0], u.lineLoad), kDarkGreen);
            // Halfway between the front edge of the bearing and the back of the abutment wall, 2
            // pixels above the top of the bearing.
            const double xh = r().x0 + r().dx + Px(a.m_abutD - a.m_abutB / 2 - a.m_abutFw / 2);
            const double yh = r().yTop - Px(a.m_abutT + a.m_abutFh) - 2;
            HorizontalArrow(xh, yh);
            return;
        }
        for (int i = 0; i < 2; ++i) {
            // Entries of 0.001 or less are skipped, but the caption keeps the entry's own number:
            // if only the second is set, it reads "#2".
            if (!(s().m_sceneHorizPh[i] > 0.001)) continue;
            Caption(WallLayer::HorizontalLoad, 0.4,
                    fw::Format("Horizontal Load #%d = %.1f %s", i + 1, s().m_sceneHorizPh[i], u.lineLoad), kDarkGreen);
            const double Lb = s().m_sceneHorizLb[i] * S, Zh = s().m_sceneHorizZh[i] * S;
            const double xh = r().x0 + s().m_sceneSurfaceStart * S + r().dx + Lb;
            const double yh = r().yTop + Zh;
            // The base of the loaded footing from the face to Lb, and its side up to the surface.
            Polyline(WallLayer::HorizontalLoad, Solid(3, kDarkGreen), {{xh - Lb, yh + 1}, {xh, yh + 1}, {xh, yh - Zh}});
            HorizontalArrow(xh, yh);
        }
    }

    void IsolatedLoads()
    {
        if (s().m_sceneHasIsolated != 1) return;
        const Pen thick = Solid(3, fw::kBlack);
        for (int i = 0; i < 3; ++i) {
            if (!(s().m_sceneIsoLoad[i] > 0.001)) continue;
            // The caption takes its row before the glyph is drawn, so the rows follow the order of
            // the load layers.
            Caption(WallLayer::IsolatedLoad, 0.4,
                    fw::Format("Isolated Load #%d = %.1f %s", i + 1, s().m_sceneIsoLoad[i], u.force), fw::kBlack);
            Glyph(WallLayer::IsolatedLoad, LoadPosition(s().m_sceneIsoD[i], s().m_sceneIsoY[i], false),
                  s().m_sceneIsoB[i], &thick, thick, Solid(1, fw::kBlack));
        }
    }

    void StripLoads()
    {
        if (s().m_sceneHasStrip != 1) return;
        const Pen footing = Solid(3, fw::kBlack);
        for (int i = 0; i < 3; ++i) {
            if (!(s().m_sceneStripLoad[i] > 0.001)) continue;
            // An abutment's strip load is the bridge seat's load, so it takes two caption rows:
            // the dead and live parts, then the distance.
            if (s().IsAbutment()) {
                Caption(WallLayer::StripLoad, 0.1,
                        fw::Format("Vertical Load = %.1f %s, where Pv-dead = %.1f and Pv-live = %.1f %s.",
                                   s().m_sceneStripLoad[i], u.lineLoad, s().m_sceneSeatDead, s().m_sceneSeatLive,
                                   u.lineLoad),
                        kBlue);
                Caption(WallLayer::StripLoad, 0.12,
                        fw::Format("At a distance of %.1f %s. from back face of wall.", s().m_sceneStripD[i], u.length),
                        kBlue);
            } else {
                // A load given on a footing is a force per length; in the other modes it is a
                // pressure.
                const char* unit = s().stripLoadMode == STRIP_LOAD_ON_FOOTING ? u.lineLoad : u.pressure;
                Caption(WallLayer::StripLoad, 0.1,
                        fw::Format("Strip Load #%d = %.1f %s", i + 1, s().m_sceneStripLoad[i], unit), kBlue);
            }
            Glyph(WallLayer::StripLoad, LoadPosition(s().m_sceneStripD[i], s().m_sceneStripY[i], true),
                  s().m_sceneStripB[i], &footing, Solid(3, kBlue), Solid(1, kBlue));
        }
    }

    void PointLoad()
    {
        if (s().m_sceneHasPoint != 1) return;
        Caption(WallLayer::PointLoad, 0.4, fw::Format("Point Load = %.1f %s", s().m_scenePointLoad, u.force), kRed);
        // A point load has no footing line, so the width of 0 is not used, and it lies on the
        // surface with Y = 0.
        Glyph(WallLayer::PointLoad, LoadPosition(s().m_scenePointD, 0, false), 0, nullptr, Solid(3, kRed),
              Solid(1, kRed));
    }

    void Dimensions()
    {
        if (!Wide()) return;
        const double W = r().W, Hc = r().Hc, x0 = r().x0, y0 = r().y0, yTop = r().yTop, Hv = r().Hv, De = r().De;
        const Pen pen = Solid(1, fw::kBlack);
        const WallLayer L = WallLayer::Dimension;
        // Design height H + E.
        const double uu = 0.06 * W, xd = x0 - 1.5 * uu;
        Line(L, pen, xd, y0, xd, yTop);
        Head(L, pen, xd, yTop, 5, 10);
        Head(L, pen, xd, y0, 5, -10);
        Text(L, x0 - 2.2 * uu, y0 - 0.4 * Hv, fw::Format("Hd = %.1f %s", s().m_sceneH + r().E, u.length), fw::kBlack);
        // Wall height H and embedment E.
        const double v = 0.03 * W, xv = x0 - v;
        // One line serves both dimensions. It runs from the wall top past the finished grade to 20
        // pixels below the base.
        Line(L, pen, xv, y0 + 20, xv, yTop);
        Head(L, pen, xv, yTop, 5, 10);
        // The tip on the finished grade closes H from above. Together with the upward tip at the
        // base, drawn below, it also bounds E.
        Head(L, pen, xv, y0 - De, 5, -10);
        Text(L, x0 - 2 * v - 10, y0 - 0.6 * (Hv + De), fw::Format("H = %.1f %s", s().m_sceneH, u.length), fw::kBlack);
        Head(L, pen, xv, y0, 5, 10);
        // The label lies on the front soil, so its background takes the soil's fill colour instead
        // of the window grey.
        Text(L, x0 - 0.7 * v, y0 + 0.4 * 0.07 * Hc, fw::Format("E = %.1f %s", r().E, u.length), fw::kBlack,
             kForegroundFill);
        // Witness lines at the base and the wall top, long enough to cross both dimension lines;
        // the dotted one marks the finished grade.
        Line(L, pen, x0 - v + 10, y0, x0 - 4 * v, y0);
        Line(L, pen, x0 - v + 10, yTop, x0 - 4 * v, yTop);
        Line(L, Pen{PenStyle::Dot, 1, fw::kBlack}, x0, y0 - De, x0 - 1.5 * v, y0 - De);
    }

    void Faces()
    {
        const double x0 = r().x0, y0 = r().y0, dx = r().dx;
        const Pen pen = Solid(3, fw::kBlack);
        // A foot 14 pixels wide marks the base of the wall.
        Line(WallLayer::Face, pen, x0 - 7, y0, x0 + 7, y0);
        if (!s().IsSuperimposed()) {
            Line(WallLayer::Face, pen, x0, y0, x0 + dx, r().yTop);
            return;
        }
        // The upper wall stands embedded E1 below the ground between the walls.
        const Super g = SuperGeometry();
        Line(WallLayer::Face, pen, x0, y0, x0 + dx, y0 - g.Hl);
        const double xu = x0 + dx + g.off;
        // The bench surface is Hl + hb above the base and the upper wall starts E1 below it. With
        // Hl = 200, hb = 30, E1 = 20 and Hu = 150 pixels, the face runs from 210 to 380 above the
        // base.
        const double yu = y0 - (g.Hl + g.hb - Px(a.m_embedmentE1));
        Line(WallLayer::Face, pen, xu - 7, yu, xu + 7, yu);
        Line(WallLayer::Face, pen, xu, yu, xu, y0 - (g.Hu + g.Hl + g.hb));
    }

    void Water()
    {
        // Water is drawn for simple walls only, even if the design state has it switched on for
        // another kind.
        if (a.m_waterExists != 1 || !s().IsSimple()) return;
        const double W = r().W, Hc = r().Hc, x0 = r().x0, y0 = r().y0, Hv = r().Hv;
        const double hw1 = Px(a.m_waterHw1), hw2 = Px(a.m_waterHw2);
        const double slope = Hv > 0 ? r().dx / Hv : 0; // face setback per pixel of height
        // Fills the window below the water level, hw1 in front of the wall and hw2 behind it, both
        // measured from the wall base. The step between them follows the battered face, 2 pixels
        // behind its line. The left edge at -1 keeps the outline there out of sight, and the
        // transparent mode lets the earlier layers show through the hatch.
        Polygon(WallLayer::Water,
                {{-1, Hc},
                 {W, Hc},
                 {W, y0 - hw2},
                 {x0 + hw2 * slope + 2, y0 - hw2},
                 {x0 + hw1 * slope + 2, y0 - hw1},
                 {-1, y0 - hw1}},
                Solid(1, kRed), fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWaterHatch), fw::BkMode::Transparent);
    }

    const CQzApp& a;
    WallUnitFactors f;
    Unit u;
    WallPicture p;
};

} // namespace

// The pointers refer to this picture's own shapes, so they end with the picture or with a change
// to its list; do not call this on a temporary.
std::vector<const WallShape*> WallPicture::Of(WallLayer layer) const
{
    std::vector<const WallShape*> out;
    for (const WallShape& s : shapes)
        if (s.layer == layer) out.push_back(&s);
    return out;
}

// Copies the texts in drawing order; those left out in a narrow window are missing here too.
std::vector<std::string> WallPicture::Texts() const
{
    std::vector<std::string> out;
    for (const WallShape& s : shapes)
        if (s.kind == WallShapeKind::Text) out.push_back(s.text);
    return out;
}

// Compares the whole text exactly, units and decimals included, and returns the first match or
// null. The pointer is valid only as long as the picture's shape list is unchanged.
const WallShape* WallPicture::FindText(const std::string& text) const
{
    for (const WallShape& s : shapes)
        if (s.kind == WallShapeKind::Text && s.text == text) return &s;
    return nullptr;
}

WallPicture MakeWallPicture(const CQzApp& app, int unitSystem, double clientWidth, double clientHeight)
{
    return Builder(app, unitSystem, clientWidth, clientHeight).Build();
}

void DrawWallPicture(fw::DC& dc, const WallPicture& picture)
{
    // Each call returns the previous setting, which is kept so that the context can be handed back
    // as it came.
    const fw::Font font = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush brush = dc.SelectBrush(fw::Brush::SolidBrush(kWallGrey));
    const fw::Pen pen = dc.SelectPen(Solid(1, fw::kBlack));
    const fw::BkMode mode = dc.SetBkMode(fw::BkMode::Opaque);
    const fw::Color text = dc.GetTextColor();
    const fw::Color back = dc.GetBkColor();
    const unsigned align = dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);

    // Clears the whole client area first, since the shapes do not cover all of it.
    dc.FillSolidRect(fw::Rect{0, 0, fw::ToCoord(picture.frame.W), fw::ToCoord(picture.frame.Hc)}, kWallGrey);
    for (const WallShape& s : picture.shapes) {
        switch (s.kind) {
        case WallShapeKind::Polygon:
            dc.SelectPen(s.pen);
            dc.SelectBrush(s.brush);
            dc.SetBkMode(s.bkMode);
            dc.Polygon(s.points);
            // Restored after each polygon so that a transparent hatch does not affect the shapes
            // that follow.
            dc.SetBkMode(fw::BkMode::Opaque);
            break;
        case WallShapeKind::Polyline:
            dc.SelectPen(s.pen);
            dc.Polyline(s.points);
            break;
        case WallShapeKind::FillRect: dc.FillRect(s.rect, s.brush); break;
        case WallShapeKind::Text:
            dc.SetTextColor(s.textColor);
            dc.SetBkColor(s.bkColor);
            dc.SetBkMode(fw::BkMode::Opaque);
            dc.TextOut(s.points.front().x, s.points.front().y, s.text);
            break;
        }
    }

    // Puts back the caller's settings; a setting changed in the loop above must also be saved and
    // restored here.
    dc.SetTextAlign(align);
    dc.SetBkColor(back);
    dc.SetTextColor(text);
    dc.SetBkMode(mode);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    dc.SelectFont(font);
}
