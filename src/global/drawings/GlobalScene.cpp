/*
 * Draws a wall's cross-section with its loads, reinforcement layers and ground, in pixels around a
 * given toe. PrepareGlobalScene first gathers the application's data into a GlobalScene in display
 * units, choosing the fields by SceneKindOf. DrawGlobalScene then derives a Frame of pixel
 * quantities and passes both through backfill, legend and loads, layers and terrain, in that
 * painting order. Part of the data is still read from the application at paint time, so a scene
 * has to be prepared again when that data changes. A SceneStyle carries the differences in
 * colours, widths and detail.
 */
#include "global/drawings/GlobalScene.h"

#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kSceneDeg = 0.017453292519444445; // radians per degree
// Given to slopes below 0.0001 degrees, where dividing by the tangent would fail or explode. It
// lies far beyond a client's width yet fits an int, so such a slope is cut at the right edge with
// next to no rise.
constexpr double kFlatSlopeRun = 100000000.0;       // pixels, a slope too flat to end

int Px(double v) { return ScenePx(v); }

const fw::Pen kOutline{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 255)};
const fw::Pen kThinBlack{fw::PenStyle::Solid, 1, fw::kBlack};
const fw::Pen kBlack3{fw::PenStyle::Solid, 3, fw::kBlack};
const fw::Pen kBlack4{fw::PenStyle::Solid, 4, fw::kBlack};
const fw::Pen kStripShaft{fw::PenStyle::Solid, 3, fw::RGB(0, 0, 255)};
const fw::Pen kStripHead{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 255)};
const fw::Pen kPost{fw::PenStyle::Solid, 3, fw::RGB(0, 128, 0)};
const fw::Pen kPushShaft{fw::PenStyle::Solid, 3, fw::RGB(0, 255, 0)};
const fw::Pen kPushHead{fw::PenStyle::Solid, 1, fw::RGB(0, 255, 0)};
const fw::Pen kWater{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 255)};
const fw::Pen kStratumLine{fw::PenStyle::Solid, 1, fw::RGB(128, 0, 0)};
const fw::Pen kWaterLine{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 255)};
const fw::Color kBackfill = fw::RGB(166, 202, 240);
const fw::Color kStrata[6] = {fw::RGB(128, 0, 0),   fw::RGB(204, 153, 51),  fw::RGB(204, 102, 0),
                              fw::RGB(251, 222, 179), fw::RGB(128, 128, 0), fw::RGB(213, 213, 213)};

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(Px(x1), Px(y1));
    dc.LineTo(Px(x2), Px(y2));
}

void Line3(fw::DC& dc, double x1, double y1, double x2, double y2, double x3, double y3)
{
    dc.MoveTo(Px(x1), Px(y1));
    dc.LineTo(Px(x2), Px(y2));
    dc.LineTo(Px(x3), Px(y3));
}

// A downward arrow whose shaft and head are scaled by k (1 full length).
void DownArrow(fw::DC& dc, double x, double tip, double shaft, double k)
{
    // The tip stays in place whatever k is: with k = 0.6 and a shaft of 50 the arrow starts 30
    // above it.
    Line(dc, x, tip - k * shaft, x, tip);
    Line3(dc, x - k * 5, tip - k * 10, x, tip, x + k * 5, tip - k * 10);
}

// Pixel quantities of one paint.
struct Frame {
    // W and Hc are the client's size, x0 and y0 the toe on it, s the pixels per display length.
    double W = 0, Hc = 0, x0 = 0, y0 = 0, s = 0;
    // All in pixels: t is the height with embedment, l the facing's lean over that height, o the
    // backslope's rise, m the run that rise takes and u the distance between back-to-back walls.
    // An abutment keeps l, o and m at 0.
    double t = 0, l = 0, o = 0, m = 0, u = 0;
};

void DrawBackfill(fw::DC& dc, const GlobalScene& sc, const Frame& f, SceneKind kind, const CQzApp& app,
                  const SceneStyle& style)
{
    const double fl = sc.fLength;
    const double s = f.s, x0 = f.x0, y0 = f.y0, W = f.W, t = f.t, l = f.l, o = f.o, m = f.m;
    std::vector<fw::Point> pts;
    auto add = [&](double x, double y) { pts.push_back(fw::Point{Px(x), Px(y)}); };
    dc.SelectPen(kind == SceneKind::BackToBack ? kThinBlack : kOutline);
    dc.SelectBrush(fw::Brush::SolidBrush(kBackfill));
    switch (kind) {
    case SceneKind::Simple:
    case SceneKind::Trapezoidal: {
        // The slope's crest or, where that lies past the right edge, the point at which the slope
        // meets the edge: o = 50 over m = 100 with 40 pixels left gives a rise of 20.
        double pcx = x0 + l + m, pcy = y0 - t - o;
        if (Px(x0 + l + m) >= Px(W)) {
            pcx = W;
            pcy = y0 - t - (W - x0 - l) * o / m;
        }
        add(x0, y0);
        add(x0 + l, y0 - t);
        add(pcx, pcy);
        // Repeated points add edges of no length and leave the shape as it is.
        add(pcx, pcy);
        add(pcx, pcy);
        add(W, pcy);
        add(W, y0);
        break;
    }
    case SceneKind::Abutment: {
        // The face goes straight up to the wall's top, then the outline runs level to xd and steps
        // up by m_abutHPrime.
        const double xd = x0 + app.m_abutD * fl * s;
        const double yh = y0 - t - app.m_abutHPrime * fl * s;
        add(x0, y0);
        add(x0, y0 - t);
        add(x0, y0 - t);
        add(xd, y0 - t);
        add(xd, yh);
        add(W, yh);
        add(W, y0);
        break;
    }
    case SceneKind::Superimposed: {
        // The lower tier's height with embedment; t already holds both tiers and the slope step
        // between them, see tierStep.
        const double hL = (app.m_superH2 + app.m_embedment) * fl * s;
        const double a = app.m_superOffset * fl * s;
        const double o2 = app.m_superBackslopeRise2 * fl * s;
        // The added 0.0001 degrees keep a level slope from dividing by tan(0).
        const double m2 = o2 / std::tan((app.m_superBackslope2 + 0.0001) * kSceneDeg);
        const double o1 = app.m_superBackslopeRise1 * fl * s;
        const double m1 = o1 / std::tan((app.m_superBackslope1 + 0.0001) * kSceneDeg);
        // The lower slope as the upper tier's face cuts it: o2 = 30 over m2 = 60 with a = 40 has
        // risen 40 * 30 / 60 = 20 there. If the slope ends before the face, its own crest replaces
        // this point and the ground runs level from there.
        double p2x = x0 + a, p2y = y0 - hL - a * o2 / m2;
        if (!(Px(m2) > a)) {
            p2x = x0 + m2;
            p2y = y0 - hL - o2;
        }
        double c1x = x0 + a + m1, c1y = y0 - t - o1;
        // The upper slope is cut at the right edge in the same way as the simple wall's.
        if (Px(x0 + a + m1) >= Px(W)) {
            c1x = W;
            c1y = y0 - t - (W - x0 - a) * o1 / m1;
        }
        add(x0, y0);
        add(x0, y0 - hL);
        add(p2x, p2y);
        add(x0 + a, p2y);
        add(x0 + a, y0 - t);
        add(c1x, c1y);
        add(W, c1y);
        add(W, y0);
        break;
    }
    case SceneKind::BackToBack: {
        add(x0, y0);
        add(x0, y0 - t);
        add(x0 + f.u, y0 - t);
        add(x0 + f.u, y0);
        break;
    }
    }
    dc.Polygon(pts);

    if (kind == SceneKind::BackToBack) {
        // Centre line between the walls: dashes upwards from below the base.
        const double xc = x0 + f.u / 2;
        // Gaps of t / 10 lie between the dashes. For t = 200 the line starts 25 below the base and
        // ends about 262 above it, so it stands out over the wall's top.
        const double dashes[5] = {t / 4, t / 10, t / 4, t / 10, t / 3};
        dc.SelectPen(kBlack3);
        double y = y0 + t / 8;
        double ye = y;
        for (int i = 0; i < 5; ++i) {
            Line(dc, xc, y, xc, y - dashes[i]);
            ye = y - dashes[i];
            y = ye - t / 10;
        }
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(style.textBackground);
        dc.TextOut(Px(xc - 5), Px(ye - 25), "C");
        dc.SelectPen(kThinBlack);
        // Together with the C above, these strokes make the centre line sign; both hang on ye, the
        // end of the last dash.
        Line3(dc, xc, ye - 20, xc, ye - 8, xc + 8, ye - 8);
    }
}

void DrawSurchargeArrows(fw::DC& dc, const GlobalScene& sc, const Frame& f, SceneKind kind, const CQzApp& app,
                         const SceneStyle& style)
{
    // Spacing and length follow the client's size and not the scale, so zooming leaves the arrows
    // alike.
    const double g = 0.014 * f.W, shaft = 0.07 * f.Hc;
    // The offsets carry the row to where the loaded surface begins: the upper tier's face of a
    // superimposed wall, the step of an abutment.
    const double xs = f.x0 + f.l + sc.loadOffsetX * f.s;
    const double ys = f.y0 - sc.loadOffsetY * f.s;
    const double crest = ys - f.t - f.o;
    switch (kind) {
    case SceneKind::Simple:
    case SceneKind::Trapezoidal:
    case SceneKind::Superimposed:
        for (int i = 0; i * g < f.W; ++i) {
            const double run = i * g;
            // The tips climb with the slope and stay level behind the crest: halfway along m the
            // tip is o / 2 above the wall's top.
            const double tip = run < f.m ? ys - f.t - run * f.o / f.m : crest;
            DownArrow(dc, xs + run, tip, shaft, 1.0);
        }
        break;
    case SceneKind::Abutment:
        if (!style.deadShareArrows) {
            // The ledge between the face and the step gets its own arrows at the wall's top, lower
            // than the row behind the step.
            for (int i = 0; i * g < app.m_abutD * sc.fLength * f.s; ++i)
                DownArrow(dc, f.x0 + f.l + i * g, f.y0 - f.t - f.o, shaft, 1.0);
        }
        for (int i = 0; i * g < f.W; ++i) DownArrow(dc, xs + i * g, crest, shaft, 1.0);
        break;
    case SceneKind::BackToBack: {
        // Over the reinforced zone the live part of the surcharge is left out.
        const double zone = app.m_bearingBaseLengthStatic * sc.fLength * f.s - sc.loadOffsetX * f.s;
        // A live share of 0.4 leaves arrows of 0.6 of the full length over the zone.
        const double dead = 1.0 - sc.liveShare;
        for (int i = 0; i * g < f.u / 2; ++i) {
            const double k = style.deadShareArrows && i * g < zone - f.l ? dead : 1.0;
            DownArrow(dc, xs + i * g, crest, shaft, k);
        }
        // The other half starts at the second wall and runs leftwards, i counting down from 0, so
        // the zone test is mirrored as well.
        for (int i = 0; i * g >= -f.u / 2; --i) {
            const double k = style.deadShareArrows && i * g >= f.l - zone ? dead : 1.0;
            DownArrow(dc, f.x0 + f.u + f.l + i * g, crest, shaft, k);
        }
        break;
    }
    }
}

// A vertical load (isolated or strip) at distance d from the facing.
void DrawVerticalLoad(fw::DC& dc, const GlobalScene& sc, const Frame& f, double F, double d, double b, double y,
                      const fw::Pen& shaftPen, const fw::Pen& headPen)
{
    // Ground level under the load, first taken as the level crest; y counts downwards from the
    // surface.
    double yi = f.y0 - f.t - f.o + y * f.s;
    // Before the crest the load stands on the slope: at 45 degrees, d = 3 and 20 pixels per length
    // it is 60 above the wall's top. A flat backslope has m = kFlatSlopeRun and so comes here too,
    // with next to no rise.
    if (f.l + f.m + sc.loadOffsetX * f.s > F - f.x0)
        yi = f.y0 - f.t - std::tan(sc.backslope * kPi / 180) * d * f.s + y * f.s;
    dc.SelectPen(kBlack4);
    // A bar as wide as the load, centred on F, with a fixed 50 pixel arrow pointing down at it.
    Line(dc, F - b * f.s / 2, yi, F + b * f.s / 2, yi);
    dc.SelectPen(shaftPen);
    Line(dc, F, yi - 2, F, yi - 50);
    dc.SelectPen(headPen);
    Line3(dc, F - 3, yi - 10, F, yi, F + 3, yi - 10);
}

void DrawLegendAndLoads(fw::DC& dc, const GlobalScene& sc, const Frame& f, SceneKind kind, const CQzApp& app,
                        const SceneStyle& style)
{
    const double W = f.W, Hc = f.Hc, s = f.s, x0 = f.x0, y0 = f.y0, t = f.t, l = f.l;
    const double xL = 0.22 * W;
    const bool b2b = kind == SceneKind::BackToBack;
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(style.textBackground);
    // Counts the captions so far; a caption stands at 0.04 * Hc * n, so an absent load leaves no
    // empty row. The surcharge has to stay first, as its sample arrows sit at the fixed height of
    // row 1.
    int n = 0;

    if (sc.surcharge > 0.01) {
        ++n;
        const fw::Pen pen{fw::PenStyle::Solid, 1, style.surcharge};
        dc.SelectPen(pen);
        for (int k = 0; k < 4; ++k) {
            const double x = xL + 0.015 * k * W;
            Line(dc, x, 0.04 * Hc, x, 0.07 * Hc);
            Line3(dc, x + 3, 0.07 * Hc - 6, x, 0.07 * Hc, x - 3, 0.07 * Hc - 6);
        }
        dc.SetTextColor(style.surcharge);
        fw::OutlinedTextOut(dc, Px(xL + 0.06 * W), Px(0.04 * Hc * n), "Uniform surcharge"); // yellow as its arrows
        // DrawSurchargeArrows selects no pen and relies on the one chosen by its caller.
        DrawSurchargeArrows(dc, sc, f, kind, app, style);
    }

    if (sc.horizontalFlag == 1) {
        ++n;
        dc.SetTextColor(fw::RGB(0, 255, 0));
        dc.TextOut(Px(xL), Px(0.04 * Hc * n), "Horizontal Load");
        for (int j = 0; j < 2; ++j) {
            // Unused entries hold no force; the negated test skips a NaN too.
            if (!(sc.horizP[j] > 0.001)) continue;
            const double lb = sc.horizLb[j] * s, zh = sc.horizZh[j] * s;
            // Depth counts down from the wall's top: zh = 2 at 20 pixels per length gives 40 below
            // it. An abutment's zh is negative, which puts the push above the top.
            const double yh = y0 - t + zh;
            double F = x0 + l + lb;
            // An abutment's lb is measured from the facing already, so adding the offset would
            // count m_abutD twice.
            if (kind != SceneKind::Abutment) F += sc.loadOffsetX * s;
            dc.SelectPen(kPost);
            // A foot from the facing side to F, then a post joining the load's level to the wall's
            // top.
            Line3(dc, F - lb, yh + 1, F, yh + 1, F, yh - zh);
            dc.SelectPen(kPushShaft);
            Line(dc, F - 48, yh, F, yh);
            dc.SelectPen(kPushHead);
            Line3(dc, F - 40, yh - 3, F - 50, yh, F - 40, yh + 3);
            if (b2b) {
                // Mirror image for the second wall: distances count leftwards from it and the
                // arrow points right.
                const double Fm = x0 + f.u + l - lb;
                dc.SelectPen(kPost);
                Line3(dc, Fm + lb, yh + 1, Fm, yh + 1, Fm, yh - zh);
                dc.SelectPen(kPushShaft);
                Line(dc, Fm + 48, yh, Fm, yh);
                dc.SelectPen(kPushHead);
                Line3(dc, Fm + 40, yh - 3, Fm + 50, yh, Fm + 40, yh + 3);
            }
        }
    }

    auto loads = [&](const double* P, const double* D, const double* B, const double* Y, const fw::Pen& shaft,
                     const fw::Pen& head) {
        for (int j = 0; j < 3; ++j) {
            if (!(P[j] > 0.001)) continue;
            // An abutment's loadOriginShift equals its loadOffsetX and the two cancel, so D counts
            // from the facing; on a superimposed wall it counts from the upper tier's face.
            const double F = x0 + l - sc.loadOriginShift * s + D[j] * s + sc.loadOffsetX * s;
            DrawVerticalLoad(dc, sc, f, F, D[j], B[j], Y[j], shaft, head);
            if (b2b) DrawVerticalLoad(dc, sc, f, x0 + f.u + l - D[j] * s, D[j], B[j], Y[j], shaft, head);
        }
    };
    if (sc.isolatedFlag == 1) {
        ++n;
        dc.SetTextColor(fw::kBlack);
        dc.TextOut(Px(xL), Px(0.04 * Hc * n), "Isolated Load");
        loads(sc.isoP, sc.isoD, sc.isoB, sc.isoY, kBlack3, kThinBlack);
    }
    if (sc.stripFlag == 1) {
        ++n;
        dc.SetTextColor(fw::RGB(0, 0, 255));
        dc.TextOut(Px(xL), Px(0.04 * Hc * n), kind == SceneKind::Abutment ? "Vertical Load" : "Strip Load");
        loads(sc.stripP, sc.stripD, sc.stripB, sc.stripY, kStripShaft, kStripHead);
    }
}

void DrawLayers(fw::DC& dc, const GlobalScene& sc, const Frame& f, bool b2b, int highlight, const CQzApp& app,
                const SceneStyle& style)
{
    const int n = std::clamp(sc.layerCount, 0, 100);
    for (int i = 0; i < n; ++i) {
        // A fixed width wins over the highlight, so in such a style the chosen layer looks like
        // the others.
        if (style.layerWidth > 0)
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, style.layerWidth, fw::kBlack});
        else
            dc.SelectPen(i == highlight ? kBlack3 : kThinBlack);
        // Face position and length come straight from the application and still need fLength;
        // layerElevation was converted in PrepareGlobalScene and must not be multiplied again.
        const double fx = app.m_layerFaceX[i] * sc.fLength * f.s;
        const double len = app.m_layoutLength[i] * sc.fLength * f.s;
        const double y = f.y0 - sc.layerElevation[i] * f.s;
        Line(dc, f.x0 + fx, y, f.x0 + fx + len, y);
        // The second wall has the same layers, running from its face towards the first.
        if (b2b) Line(dc, f.x0 + f.u - fx, y, f.x0 + f.u - fx - len, y);
    }
}

void DrawTerrain(fw::DC& dc, const GlobalScene& sc, const Frame& f, const SceneStyle& style)
{
    // Row 0 of the profile holds the x values; the heights of row r stand in profile[r + 1].
    const float* X = sc.profile[0];
    auto at = [&](int k, const float* Y) { return fw::Point{Px(f.x0 + X[k] * f.s), Px(f.y0 - Y[k] * f.s)}; };
    std::vector<fw::Point> pts;
    if (style.outlineTerrain) {
        // Rows 2..6 of the profile: the tops of the strata.
        dc.SelectPen(kStratumLine);
        for (int r = 2; r <= 6; ++r) {
            pts.clear();
            for (int k = 0; k < 30; ++k) pts.push_back(at(k, sc.profile[r + 1]));
            dc.Polyline(pts);
        }
        dc.SelectPen(kWaterLine);
    } else {
        dc.SelectPen(kThinBlack);
        const int W = Px(f.W), Hc = Px(f.Hc);
        // Top stratum first: each polygon fills everything below its row, and the next deeper one
        // paints over the part that is its own. In the reverse order the upper strata would hide
        // the lower.
        for (int r = 1; r <= 6; ++r) {
            pts.clear();
            for (int k = 0; k < 30; ++k) pts.push_back(at(k, sc.profile[r + 1]));
            // The bottom is put 1000 lengths below the toe and then clamped, so the fill closes at
            // the client's lower edge or above it where the scale is tiny.
            const int yb = Px(f.y0 + 1000 * f.s);
            pts.push_back(fw::Point{std::clamp(Px(f.x0 + X[29] * f.s), 0, W), yb});
            pts.push_back(fw::Point{std::clamp(Px(f.x0 + X[0] * f.s), 0, W), yb});
            for (fw::Point& p : pts) p.y = std::clamp(p.y, 0, Hc);
            dc.SelectBrush(fw::Brush::SolidBrush(kStrata[r - 1]));
            dc.Polygon(pts);
        }
        dc.SelectPen(kWater);
    }
    pts.clear();
    // Row 7, the water line, comes after the strata so that their fills don't cover it.
    for (int k = 0; k < 30; ++k) pts.push_back(at(k, sc.profile[8]));
    dc.Polyline(pts);
}

} // namespace

SceneStyle CircleDisplayStyle() { return SceneStyle{}; }

SceneStyle AllCirclesStyle()
{
    // Starts from the defaults, so a field added to SceneStyle reaches this style too unless it is
    // set here. The layer width of 2 also switches off the highlight in DrawLayers.
    SceneStyle s;
    s.textBackground = fw::RGB(244, 255, 255);
    s.surcharge = fw::RGB(193, 193, 0);
    s.deadShareArrows = true;
    s.layerWidth = 2;
    s.outlineTerrain = true;
    return s;
}

SceneKind SceneKindOf(const CQzApp& app)
{
    // A simple geometry decides before the structure kind is read, so whatever that member holds
    // has no effect then; an unknown kind is drawn as a simple wall too.
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return SceneKind::Simple;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return SceneKind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return SceneKind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return SceneKind::Trapezoidal;
    case STRUCTURE_BACK_TO_BACK: return SceneKind::BackToBack;
    default: return SceneKind::Simple;
    }
}

double SceneBackslopeRise(const CQzApp& app)
{
    // In the application's own length unit: callers multiply by fLength. For a superimposed wall
    // this is the upper tier's rise; DrawBackfill works out the lower one itself.
    switch (SceneKindOf(app)) {
    case SceneKind::Simple: return app.m_backslopeRise;
    case SceneKind::Trapezoidal: return app.m_trapBackslopeRise;
    case SceneKind::BackToBack: return app.m_b2bBackslopeRise;
    case SceneKind::Superimposed: return app.m_superBackslopeRise1;
    case SceneKind::Abutment: return 0.0;
    }
    return 0.0;
}

double DeepPointX(const CQzApp& app, int p)
{
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    // One point has no spacing, and m_deepNp - 1 would divide by zero.
    if (app.m_deepNp == 1) return app.m_deepXpInitial * f;
    // p counts from 0, so the last point, m_deepNp - 1, lands on the final x: from 2 to 10 with 5
    // points, p = 3 gives 2 + 3 * 8 / 4 = 8.
    return (app.m_deepXpInitial + p * (app.m_deepXpFinal - app.m_deepXpInitial) / (app.m_deepNp - 1)) * f;
}

GlobalScene PrepareGlobalScene(const CQzApp& app)
{
    GlobalScene sc;
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    const double fl = u.length;
    sc.unitSystem = app.m_unitSystem;
    sc.fLength = fl;
    sc.fPressure = u.pressure;
    sc.fLineLoad = u.forcePerLength;
    sc.fForce = u.force;
    sc.layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    // Converts the whole table; layerCount limits how many entries are drawn.
    for (int i = 0; i < 100; ++i) sc.layerElevation[i] = app.m_layoutElevation[i] * fl;

    sc.tierOffset = app.m_superOffset * fl;
    // How far the lower slope has risen at the upper tier's face, at most its full rise: offset 2
    // at 45 degrees with a rise of 1.5 gives 1.5.
    sc.tierStep = std::min(std::tan(app.m_superBackslope2 * kSceneDeg) * sc.tierOffset, app.m_superBackslopeRise2 * fl);
    // Angles stay in degrees and take no unit factor; the drawing converts them to radians.
    sc.batter = app.m_runBatter;
    sc.backslope = app.m_runBackslopeAngle;

    const SceneKind kind = SceneKindOf(app);
    double dead = 0, live = 0;
    int livePercent = 0;
    // Each kind reads height, surcharge and load flags from its own group of members. A new kind
    // needs a case here as well as in SceneBackslopeRise, DrawBackfill and DrawSurchargeArrows.
    switch (kind) {
    case SceneKind::Simple:
        sc.h = app.m_wallHeight * fl;
        dead = app.m_deadSurcharge, live = app.m_liveSurcharge, livePercent = app.m_livePercent;
        sc.stripFlag = app.m_hasStripLoad, sc.isolatedFlag = app.m_hasIsolatedLoad;
        sc.pointFlag = app.m_hasPointLoad, sc.horizontalFlag = app.m_hasHorizontalLoad;
        break;
    case SceneKind::Trapezoidal:
        sc.h = app.m_trapH * fl;
        dead = app.m_trapDeadSurcharge, live = app.m_trapLiveSurcharge, livePercent = app.m_trapLivePercent;
        sc.stripFlag = app.m_trapHasStripLoad, sc.isolatedFlag = app.m_trapHasIsolatedLoad;
        sc.pointFlag = app.m_trapHasPointLoad, sc.horizontalFlag = app.m_trapHasHorizontalLoad;
        break;
    case SceneKind::BackToBack:
        sc.h = app.m_b2bH * fl;
        dead = app.m_b2bDeadSurcharge, live = app.m_b2bLiveSurcharge, livePercent = app.m_b2bLivePercent;
        sc.stripFlag = app.m_b2bHasStripLoad, sc.isolatedFlag = app.m_b2bHasIsolatedLoad;
        sc.pointFlag = app.m_b2bHasPointLoad, sc.horizontalFlag = app.m_b2bHasHorizontalLoad;
        break;
    case SceneKind::Superimposed:
        // The upper tier stands on the lower slope, so the step it has climbed adds to the two
        // heights.
        sc.h = (app.m_superH1 + app.m_superH2) * fl + sc.tierStep;
        dead = app.m_superDeadSurcharge, live = app.m_superLiveSurcharge, livePercent = app.m_superLivePercent;
        sc.stripFlag = app.m_superHasStripLoad, sc.isolatedFlag = app.m_superHasIsolatedLoad;
        sc.pointFlag = app.m_superHasPointLoad, sc.horizontalFlag = app.m_superHasHorizontalLoad;
        sc.loadOffsetX = app.m_superOffset * fl;
        break;
    case SceneKind::Abutment:
        sc.h = app.m_abutH * fl;
        dead = app.m_abutDeadSurcharge, live = app.m_abutLiveSurcharge, livePercent = app.m_abutLivePercent;
        // On piles the flag is cleared, so neither the vertical load nor its caption is drawn,
        // though its force is still stored below.
        sc.stripFlag = app.m_abutFoundation == ABUT_ON_PILES ? 0 : app.m_abutHasVerticalLoad;
        sc.isolatedFlag = app.m_abutHasIsolatedLoad;
        sc.pointFlag = app.m_abutHasPointLoad, sc.horizontalFlag = app.m_abutHasHorizontalLoad;
        sc.loadOffsetX = app.m_abutD * fl;
        sc.loadOffsetY = app.m_abutHPrime * fl;
        // Set equal to loadOffsetX on purpose of the sum in DrawLegendAndLoads, where the two
        // cancel for vertical loads.
        sc.loadOriginShift = app.m_abutD * fl;
        break;
    }
    // Converted first, so the threshold for showing a surcharge applies to the display unit.
    sc.surcharge = (dead + live) * u.pressure;
    sc.liveShare = livePercent / 100.0;
    sc.hd = app.m_embedment * fl + sc.h;

    if (kind == SceneKind::Abutment) {
        // The abutment's own loads: its seat load and its horizontal load.
        sc.stripP[0] = (app.m_abutPvDead + app.m_abutPvLive) * u.forcePerLength;
        sc.stripD[0] = app.m_abutLoadDistance * fl;
        sc.horizP[0] = app.m_abutPh * u.forcePerLength;
        sc.horizLb[0] = (app.m_abutD - app.m_abutB - app.m_abutFw / 2) * fl;
        // Negative because the load acts above the wall's top while zh counts downwards.
        sc.horizZh[0] = -(app.m_abutT + app.m_abutFh) * fl;
    } else {
        // Copied whether or not the flags are set; the flags alone decide whether a group is
        // drawn, and zero entries within it are skipped.
        for (int j = 0; j < 3; ++j) {
            sc.isoP[j] = (app.m_isoPvDead[j] + app.m_isoPvLive[j]) * u.force;
            sc.isoD[j] = app.m_isoD[j] * fl;
            sc.isoB[j] = app.m_isoB[j] * fl;
            sc.isoY[j] = app.m_isoY[j] * fl;
            sc.stripP[j] = (app.m_stripPvDead[j] + app.m_stripPvLive[j]) * u.forcePerLength;
            sc.stripD[j] = app.m_stripD[j] * fl;
            sc.stripB[j] = app.m_stripB[j] * fl;
            sc.stripY[j] = app.m_stripY[j] * fl;
        }
        for (int j = 0; j < 2; ++j) {
            sc.horizP[j] = app.m_horizPh[j] * u.forcePerLength;
            sc.horizLb[j] = app.m_horizLb[j] * fl;
            sc.horizZh[j] = app.m_horizZh[j] * fl;
        }
    }
    return sc;
}

double EffectiveSceneScale(const GlobalScene& sc, double scale, const CQzApp& app)
{
    if (SceneKindOf(app) != SceneKind::Simple) return scale;
    const double required = app.m_reqLengthBearingStatic * sc.fLength;
    const double base = app.m_bearingBaseLengthStatic * sc.fLength;
    // Without a base length there is nothing to shrink to: the scale stays.
    if (2 * sc.hd <= required && base > 0) return scale * sc.hd / base;
    return scale;
}

void DrawGlobalScene(fw::DC& dc, GlobalScene& sc, const GlobalView& view, int highlightLayer,
                     const SceneStyle& style, const CQzApp& app, fw::Size client)
{
    sc.clientWidth = client.cx;
    sc.clientHeight = client.cy;
    const SceneKind kind = SceneKindOf(app);
    Frame f;
    f.W = sc.clientWidth;
    f.Hc = sc.clientHeight;
    f.x0 = view.toeX;
    f.y0 = view.toeY;
    // Every pixel length below comes from this scale and not from view.scale, so anything laid
    // over the scene has to use EffectiveSceneScale too.
    f.s = EffectiveSceneScale(sc, view.scale, app);
    f.t = sc.hd * f.s;
    if (kind != SceneKind::Abutment) {
        f.l = std::tan(sc.batter * kSceneDeg) * sc.hd * f.s;
        f.o = SceneBackslopeRise(app) * sc.fLength * f.s;
        // The run follows from rise and angle: a rise of 50 pixels at 45 degrees takes 50.
        f.m = sc.backslope >= 0.0001 ? f.o / std::tan(sc.backslope * kSceneDeg) : kFlatSlopeRun;
    }
    f.u = app.m_b2bDistanceW * sc.fLength * f.s;

    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(style.textBackground);

    // Later steps paint over earlier ones: loads and layers must follow the backfill polygon,
    // which would cover them.
    DrawBackfill(dc, sc, f, kind, app, style);
    DrawLegendAndLoads(dc, sc, f, kind, app, style);
    DrawLayers(dc, sc, f, kind == SceneKind::BackToBack, highlightLayer, app, style);

    // The profile the search used, taken afresh at every paint.
    for (int k = 0; k < 30; ++k) {
        sc.profile[0][k] = static_cast<float>(app.m_globalProfileX[k] * sc.fLength);
        // The application's row r lands in profile[r + 1], as row 0 is taken by x. This has to
        // precede DrawTerrain, which reads nothing but the copy in sc.
        for (int r = 0; r < 8; ++r) sc.profile[r + 1][k] = static_cast<float>(app.m_globalProfileY[r][k] * sc.fLength);
    }
    DrawTerrain(dc, sc, f, style);
}
