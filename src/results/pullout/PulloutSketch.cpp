// The wall sketch of the DESIGN pullout screens, drawn in client pixels.
#include "results/pullout/CPullout.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace results::pullout;

namespace {

constexpr double kSketchDegToRad = 0.017453292519444445; // pi taken as 3.1415926535

fw::Pen P(fw::Color c, int w = 1) { return fw::Pen{fw::PenStyle::Solid, w, c}; }
int I(double v) { return fw::ToCoord(v); }

// Leaves the current position at the second point. The arrowheads depend on this, since they call
// LineTo straight afterwards to add their other stroke.
void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(I(x1), I(y1));
    dc.LineTo(I(x2), I(y2));
}

// The load and offset fields of whichever structure is active, gathered in one shape so that the
// drawing steps need not switch on the structure for them. Values stay in stored units, and the
// drawing code applies the factors.
struct Kind {
    double backslopeRise = 0; // m
    double surcharge = 0, liveSurcharge = 0;
    bool abutment = false, backToBack = false;
    double offsetX = 0; // m: the abutment's footing distance, the superimposed walls' offset
    int hasStrip = 0, hasIsolated = 0, hasPoint = 0, hasHorizontal = 0;
};

Kind KindOf(const CQzApp& app)
{
    Kind k;
    // The rise, the surcharge (dead and live) and the four load flags of a kind.
    auto take = [&k](double rise, double dead, double live, int strip, int isolated, int point, int horizontal) {
        k.backslopeRise = rise;
        // Holds dead plus live. Step 7a subtracts the live part again to get the dead load it
        // draws.
        k.surcharge = dead + live;
        k.liveSurcharge = live;
        k.hasStrip = strip;
        k.hasIsolated = isolated;
        k.hasPoint = point;
        k.hasHorizontal = horizontal;
    };
    if (app.m_geometryKind == GEOMETRY_SIMPLE) {
        take(app.m_backslopeRise, app.m_deadSurcharge, app.m_liveSurcharge, app.m_hasStripLoad, app.m_hasIsolatedLoad,
             app.m_hasPointLoad, app.m_hasHorizontalLoad);
        return k;
    }
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT:
        k.abutment = true;
        k.offsetX = app.m_abutD;
        // No rise; a strip load only on spread footings.
        take(0.0, app.m_abutDeadSurcharge, app.m_abutLiveSurcharge,
             app.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? app.m_abutHasVerticalLoad : 0, app.m_abutHasIsolatedLoad,
             app.m_abutHasPointLoad, app.m_abutHasHorizontalLoad);
        break;
    case STRUCTURE_SUPERIMPOSED:
        k.offsetX = app.m_superOffset;
        take(app.m_superBackslopeRise1, app.m_superDeadSurcharge, app.m_superLiveSurcharge, app.m_superHasStripLoad,
             app.m_superHasIsolatedLoad, app.m_superHasPointLoad, app.m_superHasHorizontalLoad);
        break;
    case STRUCTURE_TRAPEZOIDAL:
        take(app.m_trapBackslopeRise, app.m_trapDeadSurcharge, app.m_trapLiveSurcharge, app.m_trapHasStripLoad,
             app.m_trapHasIsolatedLoad, app.m_trapHasPointLoad, app.m_trapHasHorizontalLoad);
        break;
    // Any structure kind not listed above is treated as back-to-back, the same fallback
    // PulloutSketchWallHeight uses for the height.
    default:
        k.backToBack = true;
        take(app.m_b2bBackslopeRise, app.m_b2bDeadSurcharge, app.m_b2bLiveSurcharge, app.m_b2bHasStripLoad,
             app.m_b2bHasIsolatedLoad, app.m_b2bHasPointLoad, app.m_b2bHasHorizontalLoad);
        break;
    }
    return k;
}

const char* TitleOf(int view)
{
    switch (view) {
    case 1: return "Pullout  lengths  under  SEISMIC  loading";
    case 2: return "Pullout  lengths  for  PREVAILING  loading";
    default: return "Pullout  lengths  under  STATIC  loading";
    }
}

// The highlighted layer's tension: where its label stands and what it says.
struct TensionLabel {
    bool shown = false;
    double x = 0, y = 0;
    std::string text;
};

// Works out the label apart from drawing it, because the arrow belongs to the layers while the
// text must go on after the water. The position repeats the arithmetic of the arrow in step 4, so
// the two have to change together.
TensionLabel TensionLabelOf(const CQzApp& app, const PulloutSketchOptions& o, const SketchTransform& t)
{
    TensionLabel label;
    const int i = o.highlight;
    // A negative highlight means no layer is marked. The test also guards the array reads below,
    // and the returned label keeps shown at false.
    if (!t.valid || i < 0 || i >= std::clamp(app.m_layoutLayerCount, 0, 100)) return label;
    const double f = o.lengthFactor, s = t.scale;
    const double leSt = std::max(app.m_pulloutLeRequiredStatic[i], app.m_minLe);
    const double leSe = std::max(app.m_pulloutLeRequiredSeismic[i], app.m_minLe);
    const PulloutUnits u = PulloutUnitsOf(app);
    const double tmaxSt = app.m_tmaxPulloutDesign[i] * u.force;
    // The seismic label is the static Tmax plus Tmd.
    const double tmaxSe = tmaxSt + app.m_tmdPulloutAnalysis[i] * u.force;
    // Follows the tie rule of PulloutRows. With a minimum of 1.0, required lengths of 0.6 static
    // and 0.8 seismic both become 1.0, so the seismic tension is printed.
    const bool seismicPrevails = !(leSe < leSt);
    // When layout lengths are supplied, the caller's own value is printed and the view has no say
    // in it.
    const double value = o.layoutLe          ? o.highlightValue
                         : o.view == 0       ? tmaxSt
                         : o.view == 1       ? tmaxSe
                         : seismicPrevails   ? tmaxSe
                                             : tmaxSt;
    // The tip of the arrow, 0.15 of the client width in front of the failure surface. At a width
    // of 800 that is 120 pixels, and the label starts 25 pixels back from the tip.
    const double xt = t.x0 + app.m_layerFailureX[i] * f * s - 0.15 * o.width;
    label.shown = true;
    label.x = xt + 25;
    label.y = t.y0 - app.m_intElevation[i] * f * s - 5;
    label.text = fw::Format("%.2f", value);
    return label;
}

} // namespace

// The convenience form for callers without layout lengths: it fills the options and draws both
// passes. The water pass must come second, because its hatch and the tension label lie over the
// finished wall.
void DrawPulloutSketch(fw::DC& dc, const CQzApp& app, int width, int height, int view, int highlight, bool metal,
                       double lengthFactor, double wallHeightDisplay)
{
    PulloutSketchOptions o;
    o.width = width;
    o.height = height;
    o.view = view;
    o.highlight = highlight;
    o.metal = metal;
    o.lengthFactor = lengthFactor;
    o.wallHeightDisplay = wallHeightDisplay;
    o.originYShare = metal ? 0.5 : 0.48;
    DrawPulloutSketch(dc, app, o);
    DrawPulloutWater(dc, app, o);
}

// Paints back to front: title, soil, dimension, layers, tension line, dots, then loads, so
// reordering the steps would hide the earlier ones. Pen, brush and font are put back at the end,
// while the text and background colours are left as last set.
void DrawPulloutSketch(fw::DC& dc, const CQzApp& app, const PulloutSketchOptions& o)
{
    const int width = o.width, height = o.height, view = o.view, highlight = o.highlight;
    const bool metal = o.metal;
    const double W = width, H = height, f = o.lengthFactor, wallHeightDisplay = o.wallHeightDisplay;
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Brush brushBefore = dc.CurrentBrush();
    const fw::Font fontBefore = dc.CurrentFont();

    // 1. The title band.
    const fw::Rect band{I(0.4 * W), I(0.0033 * H), I(0.4 * W) + I(0.584 * W), I(0.0033 * H) + I(0.0528 * H)};
    dc.FillRect(band, fw::Brush::SolidBrush(fw::RGB(128, 128, 128)));
    dc.SelectFont(dc.PointFont(120, "Arial Narrow"));
    dc.SetTextColor(fw::RGB(255, 255, 255));
    dc.SetBkColor(fw::RGB(128, 128, 128));
    dc.TextOut(I(0.43 * W), I(0.01 * H), TitleOf(view));

    const SketchTransform t =
        PulloutSketchTransform(width, height, app.m_embedment * f, wallHeightDisplay, o.originYShare, o.heightShare);
    // Up to here the font is the one selected tool that has changed, so it alone is put back
    // before leaving.
    if (!t.valid) {
        // No height to scale by: the band alone.
        dc.SelectFont(fontBefore);
        return;
    }
    const double s = t.scale, x0 = t.x0, y0 = t.y0;
    const double Hs = app.m_embedment * f + wallHeightDisplay;
    // Hp is the wall with its embedment in pixels and yT the pixel row of its top. With a client
    // height of 600, an origin share of 0.48 and a height share of 0.2, y0 is 288, Hp is 120 and
    // yT is 168.
    const double Hp = Hs * s, yT = y0 - Hp;
    const Kind kind = KindOf(app);
    // How far the battered face leans back over the full height: 10 degrees on 120 pixels gives
    // about 21. Abutments are drawn with a vertical face.
    const double bp = kind.abutment ? 0.0 : std::tan(app.m_runBatter * kSketchDegToRad) * Hp;
    const double beta = app.m_runBackslopeAngle;
    double rp = kind.abutment ? 0.0 : kind.backslopeRise * f * s;
    // The horizontal run of the backslope in pixels. For a practically level backslope the huge
    // start value stays, which avoids dividing by a zero tangent and puts the crest far beyond the
    // right edge, where the clipping below brings it back.
    double qp = 100000000.0;
    if (!kind.abutment && beta >= 0.0001) qp = kind.backslopeRise * f / std::tan(beta * kSketchDegToRad) * s;
    if (kind.abutment) qp = 0.0;
    double xk = x0 + bp + qp, yk = yT - rp;
    // The crest lies outside the window, so the slope is cut at the right edge at its proportional
    // height. With x0 = 480, bp = 0, qp = 640, rp = 160 and W = 800, 320 of the 640 pixels fit and
    // the ground ends 80 pixels above yT.
    if (I(xk) >= width) {
        xk = W;
        yk = yT - (qp > 0 ? (W - x0 - bp) * rp / qp : 0.0);
    }
    // The soil stops under the title band: a high backslope would cover the title.
    if (yk < band.bottom && rp > 0.0) {
        // Moves the crest back along the slope to where it meets the band, keeping the
        // inclination. The minimum preserves a cut already made at the right edge.
        xk = std::min(xk, x0 + bp + (yT - band.bottom) * qp / rp);
        yk = band.bottom;
    }

    // Superimposed walls: the lower wall with its embedment, the upper
    // wall set back by the offset, the slope between them and above.
    const bool super = !kind.abutment && !kind.backToBack && app.m_geometryKind != GEOMETRY_SIMPLE &&
                       app.m_structureKind == STRUCTURE_SUPERIMPOSED;
    // The lower bound keeps the division in the angle alpha of step 5 finite when the offset is
    // zero.
    const double superOffset = std::max(app.m_superOffset * f, 0.00001);
    // The ground between the walls climbs until it reaches the upper wall or its own full rise,
    // whichever comes first. This is the rule PulloutSketchWallHeight applies, so both must agree
    // for the parts to add up to the total height.
    const double superRise = std::min(app.m_superOffset * f * std::tan(app.m_superBackslope2 * kSketchDegToRad),
                                      app.m_superBackslopeRise2 * f);
    const double hL = (app.m_superH2 + app.m_embedment) * f * s, hU = app.m_superH1 * f * s;
    const double op = app.m_superOffset * f * s, rU = superRise * s;
    // The run the lower slope needs for its full rise. The added 0.0001 degrees keeps the tangent
    // from being zero on level ground.
    const double q2 = app.m_superBackslopeRise2 * f / std::tan((app.m_superBackslope2 + 0.0001) * kSketchDegToRad) * s;
    const double r2 = app.m_superBackslopeRise2 * f * s;
    const double q1 = app.m_superBackslopeRise1 * f / std::tan((app.m_superBackslope1 + 0.0001) * kSketchDegToRad) * s;
    const double r1 = app.m_superBackslopeRise1 * f * s;

    // 2. The soil mass.
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(166, 202, 240)));
    dc.SelectPen(P(kind.backToBack ? fw::RGB(0, 0, 0) : fw::RGB(0, 0, 255)));
    // A stepped outline: up the wall, back by d to the footing distance, up again by hp, then
    // level to the right edge.
    if (kind.abutment) {
        const double d = app.m_abutD * f * s, hp = app.m_abutHPrime * f * s;
        const std::array<fw::Point, 6> pts{{{I(x0), I(y0)},
                                            {I(x0), I(yT)},
                                            {I(x0 + d), I(yT)},
                                            {I(x0 + d), I(yT - hp)},
                                            {width, I(yT - hp)},
                                            {width, I(y0)}}};
        dc.Polygon(pts);
    } else if (kind.backToBack) {
        const double wb = app.m_b2bDistanceW * f * s;
        const std::array<fw::Point, 4> pts{{{I(x0), I(y0)}, {I(x0), I(yT)}, {I(x0 + wb), I(yT)}, {I(x0 + wb), I(y0)}}};
        dc.Polygon(pts);
        // The centre line between the walls, dashed upward from below the
        // base, with its symbol above.
        const double xc = x0 + wb / 2;
        dc.SelectPen(P(fw::RGB(0, 0, 0), 3));
        double y = y0 + Hp / 8;
        // Even entries are dashes and odd ones gaps, taken upward from Hp / 8 below the base.
        const double pattern[] = {Hp / 4, Hp / 10, Hp / 10, Hp / 10, Hp / 4, Hp / 10, Hp / 10, Hp / 10, Hp / 3};
        for (int k = 0; k < 9; ++k) {
            if (k % 2 == 0) Line(dc, xc, y, xc, y - pattern[k]);
            y -= pattern[k];
        }
        // The upper end of that pattern: its entries add up to 1.4333 Hp, and less the 0.125 Hp
        // below the base this leaves 1.3083 Hp. A change to the pattern or its start needs a new
        // number here, or the symbol will no longer sit on the line.
        const double ye = y0 - 1.3083 * Hp;
        dc.SelectFont(dc.PointFont(120, "Arial Narrow"));
        dc.SetTextColor(fw::RGB(0, 0, 0));
        dc.SetBkColor(fw::RGB(192, 192, 192));
        dc.TextOut(I(xc - 5), I(ye - 25), "C");
        dc.SelectPen(P(fw::RGB(0, 0, 0)));
        Line(dc, xc, ye - 20, xc, ye - 8);
        dc.LineTo(I(xc + 8), I(ye - 8));
        dc.SelectPen(P(fw::RGB(0, 0, 0)));
    } else if (super) {
        std::vector<fw::Point> pts;
        pts.push_back({I(x0), I(y0)});
        pts.push_back({I(x0), I(y0 - hL)});
        // If the slope is longer than the offset, it runs into the upper wall before its crest.
        // With op = 40, q2 = 60 and r2 = 30 it arrives 20 pixels up. Otherwise the crest gets a
        // point of its own, followed by a level stretch to the wall.
        if (I(q2) > op) {
            pts.push_back({I(x0 + op), I(y0 - hL - op * r2 / q2)});
        } else {
            pts.push_back({I(x0 + q2), I(y0 - hL - r2)});
            pts.push_back({I(x0 + op), I(y0 - hL - r2)});
        }
        const double yTop = y0 - hL - rU - hU;
        pts.push_back({I(x0 + op), I(yTop)});
        double cx1 = x0 + op + q1, cy1 = yTop - r1;
        // The same cut at the right edge as for the single wall, worked out from the upper wall's
        // top.
        if (I(cx1) >= width) {
            cx1 = W;
            cy1 = yTop - (q1 > 0 ? (W - x0 - op) * r1 / q1 : 0.0);
        }
        pts.push_back({I(cx1), I(cy1)});
        pts.push_back({width, I(cy1)});
        pts.push_back({width, I(y0)});
        dc.Polygon(pts);
    } else {
        const std::array<fw::Point, 5> pts{
            {{I(x0), I(y0)}, {I(x0 + bp), I(yT)}, {I(xk), I(yk)}, {width, I(yk)}, {width, I(y0)}}};
        dc.Polygon(pts);
    }

    // 3. The height dimension.
    dc.SelectPen(P(fw::RGB(0, 0, 0)));
    // The extension lines start beside the toe and beside the battered top but end in one column,
    // so the dimension line stays vertical whatever the batter.
    Line(dc, x0 - 5, y0, x0 - 50, y0);
    Line(dc, x0 + bp - 5, yT, x0 - 50, yT);
    Line(dc, x0 - 25, y0, x0 - 25, yT);
    Line(dc, x0 - 28, yT + 9, x0 - 25, yT);
    dc.LineTo(I(x0 - 22), I(yT + 9));
    Line(dc, x0 - 28, y0 - 9, x0 - 25, y0);
    dc.LineTo(I(x0 - 22), I(y0 - 9));
    const fw::Font small = dc.PointFont(80, "MS Sans Serif");
    // This font stays selected until the legend rows; the surcharge caption in step 7a is written
    // in it too. It must also be set before the text height is measured below.
    dc.SelectFont(small);
    dc.SetTextColor(fw::RGB(0, 0, 255));
    dc.SetBkColor(fw::RGB(192, 192, 192));
    // Beside the highlighted layer's tension label the height moves to the
    // middle of the longer free part of its dimension line.
    double heightTop = y0 - Hp / 2;
    const int layers = std::clamp(app.m_layoutLayerCount, 0, 100);
    if (highlight >= 0 && highlight < layers) {
        const double line = dc.GetTextExtent("0").cy;
        const double tensionTop = y0 - app.m_intElevation[highlight] * f * s - 5;
        // True when the two one-line boxes overlap or come within 2 pixels. With yT = 168, y0 =
        // 288, a line height of 13 and the tension at 220, the height at 228 collides. The free
        // parts are 52 above and 55 below, so it moves to 233 + (55 - 13) / 2 = 254.
        if (heightTop < tensionTop + line + 2 && tensionTop < heightTop + line + 2) {
            const double above = tensionTop - yT, below = y0 - (tensionTop + line);
            heightTop = above > below ? yT + (above - line) / 2 : tensionTop + line + (below - line) / 2;
        }
    }
    dc.TextOut(I(x0 - 40), I(heightTop), fw::Format("%.2f", Hs));

    // 4. The layers: in front of the line of maximum tension thin, behind it
    // the resisting length thick; the highlighted one with its tension.
    const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
    for (int i = 0; i < n; ++i) {
        const double yi = y0 - app.m_intElevation[i] * f * s;
        const double xa = x0 + app.m_layerFaceX[i] * f * s, xf = x0 + app.m_layerFailureX[i] * f * s;
        const double leSt = std::max(app.m_pulloutLeRequiredStatic[i], app.m_minLe);
        const double leSe = std::max(app.m_pulloutLeRequiredSeismic[i], app.m_minLe);
        if (o.layoutLe) {
            // The whole reinforcement, NCMA geosynthetics measured from the
            // front of the units; over it the resisting length shown.
            double xe = x0 + (app.m_layerFaceX[i] + app.m_layoutLength[i]) * f * s;
            // Shifts the far end forward by the unit depth, so the drawn length counts from the
            // front of the units and not from the layer's face position.
            if (!metal && app.m_ncmaActive != 0) xe -= app.m_blockDepthWu * f * s;
            dc.SelectPen(P(fw::RGB(0, 0, 0), 2));
            Line(dc, xa, yi, xe, yi);
            dc.SelectPen(P(fw::RGB(255, 255, 255), 3));
            // These lengths are already in display units and need the scale alone, whereas lengths
            // taken from the app are multiplied by f as well.
            Line(dc, xf, yi, xf + o.layoutLe[i] * s, yi);
        } else {
            // Taking the larger length in the prevailing view matches the governing set, because
            // both sets start at the same failure surface.
            const double le = view == 0 ? leSt : view == 1 ? leSe : std::max(leSt, leSe);
            dc.SelectPen(P(fw::RGB(0, 0, 0)));
            Line(dc, xa, yi, xf, yi);
            dc.SelectPen(P(fw::RGB(0, 0, 0), 3));
            Line(dc, xf, yi, x0 + (app.m_layerFailureX[i] + le) * f * s, yi);
        }
        if (i == highlight) {
            // Its arrow; its value goes on last (DrawPulloutWater).
            const double xt = xf - 0.15 * W;
            // The arrow points from the failure surface towards the face. Its tip uses the same
            // 0.15 share as TensionLabelOf, which places the value above it.
            dc.SelectPen(P(fw::RGB(0, 255, 255), 3));
            Line(dc, xf, yi, xt, yi);
            dc.SelectPen(P(fw::RGB(0, 255, 255)));
            Line(dc, xt + 20, yi - 7, xt, yi);
            dc.LineTo(I(xt + 20), I(yi + 7));
        }
    }

    // 5. The line of maximum tension: bilinear for metals, else straight.
    dc.SelectPen(P(fw::RGB(0, 0, 0), 2));
    const double xe = x0 + app.m_intScalarA * f * s, ye = yT - app.m_intScalarB * f * s;
    const double e1 = app.m_embedmentE1 * f;
    // The angle in degrees from the lower toe up to a point e1 below the upper wall's toe. A lower
    // wall with embedment of 5, a rise of 0.5, an e1 of 0.5 and an offset of 5 give atan(5 / 5) =
    // 45, so a slip angle of 60 takes the branch with two lines.
    const double alpha =
        std::atan((app.m_superH2 * f + app.m_embedment * f + superRise - e1) / superOffset) / kSketchDegToRad;
    if (super && app.m_ksii > alpha) {
        // One line for each wall: the slip plane passes in front of the upper wall's toe.
        const double ha = hL + rU - e1 * s, hb = hU + e1 * s;
        const double tk = std::tan(app.m_ksii * kSketchDegToRad);
        if (IsMetalReinforcement(app.m_reinforcementKind)) {
            // For metals each line runs to 0.3 of its height at mid-height and continues
            // vertically from there.
            Line(dc, x0, y0, x0 + 0.3 * ha, y0 - 0.5 * ha);
            dc.LineTo(I(x0 + 0.3 * ha), I(y0 - ha));
            Line(dc, x0 + op, y0 - ha, x0 + op + 0.3 * hb, y0 - hL - rU - 0.5 * hb);
            dc.LineTo(I(x0 + op + 0.3 * hb), I(y0 - hL - rU - hU));
        } else if (tk > 0.0) {
            Line(dc, x0, y0, x0 + ha / tk, y0 - ha);
            Line(dc, x0 + op, y0 - ha, x0 + op + hb / tk, y0 - ha - hb);
        }
    } else if (IsMetalReinforcement(app.m_reinforcementKind)) {
        // The first leg ends at the stored break point, and the second joins it to the top point
        // the straight line would also use.
        Line(dc, x0, y0, x0 + app.m_intProfileRatio * f * s, y0 - app.m_intProfileValue * f * s);
        dc.LineTo(I(xe), I(ye));
    } else {
        Line(dc, x0, y0, xe, ye);
    }

    // 6. The dots where the layers cross that line.
    dc.SelectPen(P(fw::RGB(255, 0, 0)));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 0, 0)));
    for (int i = 0; i < n; ++i) {
        const double yi = y0 - app.m_intElevation[i] * f * s, xf = x0 + app.m_layerFailureX[i] * f * s;
        dc.Ellipse(I(xf - 3), I(yi - 3), I(xf + 3), I(yi + 3));
    }

    // 7a. The uniform surcharge (static and seismic views).
    // The dead part, compared as shown (display stress).
    const double stressFactor = UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI).pressure;
    // Converted before the comparison, so the 0.01 limit applies to the number in the user's
    // units. The same value decides whether the legend in step 7b leaves its first row to the
    // surcharge.
    const double dead = (kind.surcharge - kind.liveSurcharge) * stressFactor;
    if (view != 2 && dead > 0.01) {
        dc.SelectPen(P(fw::RGB(255, 255, 0)));
        for (double x : {0.43 * W, 0.445 * W, 0.46 * W, 0.475 * W}) {
            Line(dc, x, 0.066 * H, x, 0.096 * H);
            Line(dc, x + 3, 0.096 * H - 6, x, 0.096 * H);
            dc.LineTo(I(x - 3), I(0.096 * H - 6));
        }
        dc.SetTextColor(fw::RGB(255, 255, 0));
        dc.SetBkColor(fw::RGB(192, 192, 192));
        fw::OutlinedTextOut(dc, I(0.51 * W), I(0.03 * H + 0.036 * H), metal ? "Uniform surcharge" : "Uniform dead load surcharge");
        const double sp = 0.014 * W;
        // A zero step would never leave the loop.
        if (sp > 0.0) {
            const double offsetX = kind.offsetX * f;
            const double offsetY = kind.abutment ? app.m_abutHPrime * f : 0.0;
            // yb is the base the arrows count from, raised by the step height for abutments, and
            // yc is the ground level beyond the crest.
            const double yb = y0 - offsetY * s, yc = yb - Hp - rp;
            // Between back-to-back walls the arrows stop at the far wall; elsewhere they may run
            // for a full client width.
            const double limit = kind.backToBack ? app.m_b2bDistanceW * f * s : W;
            for (int k = 0; k * sp < limit; ++k) {
                const double x = x0 + offsetX * s + bp + k * sp;
                double y = yc;
                // On the slope the arrow's foot follows the ground. With rp = 160 and qp = 640, an
                // arrow 56 pixels back stands 14 pixels above the wall top. The test k * sp < qp
                // also guarantees a nonzero divisor.
                if (!kind.backToBack && !kind.abutment && k * sp < qp) y = yb - Hp - k * sp * rp / qp;
                Line(dc, x, y, x, y - 0.07 * H);
                Line(dc, x - 5, y - 10, x, y);
                dc.LineTo(I(x + 5), I(y - 10));
            }
        }
    }

    // 7b-7e. The concentrated loads with their legend rows (static and
    // seismic views); the rows close up over absent items.
    if (view != 2) {
        const UnitFactors uf = UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI);
        // F converts loads per unit of wall length, and Fp converts single forces such as the
        // isolated loads.
        const double F = uf.forcePerLength, Fp = uf.force;
        int row = dead > 0.01 ? 1 : 0;
        // The row is counted up before it is used. With no surcharge the first entry stands at
        // 0.076 H, and with one it stands at 0.106 H, below the surcharge arrows.
        const auto legend = [&](const char* text, fw::Color c) {
            ++row;
            dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
            dc.SetTextColor(c);
            dc.SetBkColor(fw::RGB(192, 192, 192));
            fw::LegibleTextOut(dc, I(0.43 * W), I(0.03 * H * row + 0.046 * H), text);
        };
        // For abutments the offset and the shift are the same distance and cancel out in the sum
        // below, so D counts from the wall face.
        const double offX = kind.offsetX * f * s, shift = kind.abutment ? app.m_abutD * f : 0.0;
        // Draws one downward arrow of fixed length, whatever the size of the load, with a bar of
        // width B under it when there is a footing. D and B are display lengths, and a positive Y
        // lowers the foot because pixel rows grow downward.
        const auto vertical = [&](double D, double B, double Y, bool footing, fw::Color shaft) {
            const double xv = x0 + bp + (D - shift) * s + offX;
            const double tanBeta = std::tan(beta * kSketchDegToRad);
            // In front of the crest the ground rises with D: at a slope of 1 in 4, a D of 2 and a
            // scale of 20 the foot is 10 pixels above yT. Behind the crest it is level at the full
            // rise.
            const double yv = xv - x0 < bp + qp + offX ? yT - tanBeta * D * s + Y * s : yT - rp + Y * s;
            if (footing) {
                dc.SelectPen(P(fw::RGB(0, 0, 0), 4));
                Line(dc, xv - B * s / 2, yv, xv + B * s / 2, yv);
            }
            dc.SelectPen(P(shaft, 3));
            Line(dc, xv, yv - 2, xv, yv - 50);
            dc.SelectPen(P(shaft));
            Line(dc, xv - 3, yv - 10, xv, yv);
            dc.LineTo(I(xv + 3), I(yv - 10));
        };
        if (kind.hasHorizontal == 1) {
            legend("Horizontal Load", fw::RGB(0, 255, 0));
            for (int j = 0; j < 2; ++j) {
                double Ph = app.m_horizPh[j] * F, X = app.m_horizLb[j] * f, Z = app.m_horizZh[j] * f;
                // An abutment has a single horizontal load with fields of its own, so the second
                // slot is zeroed and skipped. Z is negative here because the load acts above the
                // wall top.
                if (kind.abutment) {
                    Ph = j == 0 ? app.m_abutPh * F : 0.0;
                    X = j == 0 ? (app.m_abutD - app.m_abutB - app.m_abutFw / 2) * f : 0.0;
                    Z = j == 0 ? -(app.m_abutT + app.m_abutFh) * f : 0.0;
                }
                if (!(Ph > 0.001)) continue;
                const double yh = yT + Z * s;
                const double xh = x0 + bp + X * s + (kind.abutment ? 0.0 : offX);
                dc.SelectPen(P(fw::RGB(0, 128, 0), 3));
                // The dark line ties the load to the wall: it comes in horizontally over the
                // distance X, then goes vertically back to the level of the wall top.
                Line(dc, xh - X * s, yh + 1, xh, yh + 1);
                dc.LineTo(I(xh), I(yh - Z * s));
                dc.SelectPen(P(fw::RGB(0, 255, 0), 3));
                Line(dc, xh - 48, yh, xh, yh);
                dc.SelectPen(P(fw::RGB(0, 255, 0)));
                Line(dc, xh - 40, yh - 3, xh - 50, yh);
                dc.LineTo(I(xh - 40), I(yh + 3));
            }
        }
        if (kind.hasIsolated == 1) {
            legend("Isolated Load", fw::RGB(0, 0, 0));
            if (!kind.abutment)
                for (int k = 0; k < 3; ++k)
                    if ((app.m_isoPvDead[k] + app.m_isoPvLive[k]) * Fp > 0.001)
                        vertical(app.m_isoD[k] * f, app.m_isoB[k] * f, app.m_isoY[k] * f, true, fw::RGB(0, 0, 0));
        }
        if (kind.hasStrip == 1) {
            legend(kind.abutment ? "Strip Load (dead+live)" : "Strip Load", fw::RGB(0, 0, 255));
            for (int k = 0; k < 3; ++k) {
                double load = (app.m_stripPvDead[k] + app.m_stripPvLive[k]) * F;
                double D = app.m_stripD[k] * f, B = app.m_stripB[k] * f, Y = app.m_stripY[k] * f;
                // Abutments replace the three strip slots by their one vertical load, dead plus
                // live, in slot 0; the other two come out as zero and draw nothing.
                if (kind.abutment) {
                    load = k == 0 ? (app.m_abutPvDead + app.m_abutPvLive) * F : 0.0;
                    D = k == 0 ? app.m_abutLoadDistance * f : 0.0;
                    B = Y = 0.0;
                }
                if (load > 0.001) vertical(D, B, Y, true, fw::RGB(0, 0, 255));
            }
        }
        // No magnitude is tested for the point load: the flag alone brings up both the legend row
        // and the arrow, which has no footing bar.
        if (kind.hasPoint == 1) {
            legend("Point Load", fw::kTextRed); // the arrow bright, its name dark enough for the silver
            vertical(kind.abutment ? 0.0 : app.m_pointD * f, 0.0, 0.0, false, fw::RGB(255, 0, 0));
        }
    }

    dc.SelectPen(penBefore);
    dc.SelectBrush(brushBefore);
    dc.SelectFont(fontBefore);
}

// The second pass, run after DrawPulloutSketch. It rebuilds transform and batter from the options,
// so it must get the same options as the first pass to line up with the wall.
void DrawPulloutWater(fw::DC& dc, const CQzApp& app, const PulloutSketchOptions& o)
{
    const double W = o.width, f = o.lengthFactor;
    const SketchTransform t = PulloutSketchTransform(o.width, o.height, app.m_embedment * f, o.wallHeightDisplay,
                                                     o.originYShare, o.heightShare);
    if (!t.valid) return;
    const int width = o.width;
    const double s = t.scale, x0 = t.x0, y0 = t.y0;
    const double Hp = (app.m_embedment * f + o.wallHeightDisplay) * s;
    const Kind kind = KindOf(app);
    const double bp = kind.abutment ? 0.0 : std::tan(app.m_runBatter * kSketchDegToRad) * Hp;
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Brush brushBefore = dc.CurrentBrush();
    const fw::Font fontBefore = dc.CurrentFont();
    // 8. Water, in every view.
    if (app.m_waterExists == 1) {
        dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
        const double h1 = app.m_waterHw1 * f * s, h2 = app.m_waterHw2 * f * s;
        // Leaves the layers and soil visible between the hatch lines. The former mode returns
        // before the tension label, which sets its own opaque ground.
        const fw::BkMode bkBefore = dc.SetBkMode(fw::BkMode::Transparent);
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, fw::RGB(92, 161, 255)));
        dc.SelectPen(P(fw::RGB(255, 0, 0)));
        // The outline steps at the wall face from the level h2 behind to h1 in front. The face has
        // moved back by h * bp / Hp at height h: with bp = 21, Hp = 120 and h1 = 40 that is 7
        // pixels, plus 2 to clear the face line.
        const std::array<fw::Point, 6> pts{{{I(x0 - 51), I(y0)},
                                            {width, I(y0)},
                                            {width, I(y0 - h2)},
                                            {I(x0 + h2 * bp / Hp + 2), I(y0 - h2)},
                                            {I(x0 + h1 * bp / Hp + 2), I(y0 - h1)},
                                            {I(x0 - 51), I(y0 - h1)}}};
        dc.Polygon(pts);
        dc.SelectPen(P(fw::RGB(0, 0, 0)));
        Line(dc, W - 30, y0 + 30, W - 30, y0 - h2 - 30);
        Line(dc, W - 34, y0 - h2 - 12, W - 30, y0 - h2);
        dc.LineTo(I(W - 26), I(y0 - h2 - 12));
        Line(dc, W - 34, y0 + 12, W - 30, y0);
        dc.LineTo(I(W - 26), I(y0 + 12));
        dc.SetTextColor(fw::RGB(0, 0, 0));
        dc.TextOut(I(W - 25), I(y0 - h2 - 25), "hw2");
        dc.SetBkMode(bkBefore);
    }

    // The highlighted layer's tension on its own ground, over the water's
    // edge: wide values reach the water in front of the wall.
    if (const TensionLabel label = TensionLabelOf(app, o, t); label.shown) {
        dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
        const fw::BkMode bkBefore = dc.SetBkMode(fw::BkMode::Opaque);
        dc.SetTextColor(fw::RGB(0, 0, 0));
        dc.SetBkColor(fw::RGB(0, 255, 255));
        dc.TextOut(I(label.x), I(label.y), label.text);
        dc.SetBkMode(bkBefore);
    }

    dc.SelectPen(penBefore);
    dc.SelectBrush(brushBefore);
    dc.SelectFont(fontBefore);
}

// Plots the ratio of each layer as a vertical bar on a scale from 0 to 3, with the required values
// as horizontal lines. Missing arrays and values that are not finite are left out instead of being
// drawn.
void DrawCdrPlot(fw::DC& dc, int width, int height, const CdrPlotValues& v)
{
    const double W = width, H = height;
    // yb is the zero line and u the height of one unit of ratio. At a client height of 600 they
    // are 300 and 36, and the axis top ya falls on the 3.0 line because 0.5 - 3 x 0.06 = 0.32.
    const int yb = I(0.5 * H), u = I(0.06 * H);
    const int y1 = yb - u, y2 = yb - 2 * u, y3 = yb - 3 * u, ya = I(0.32 * H);
    const int xl = I(0.2444 * W), xr = I(0.4556 * W);
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Font fontBefore = dc.CurrentFont();
    const fw::Color blue = fw::RGB(0, 0, 255), red = fw::RGB(255, 0, 0), white = fw::RGB(255, 255, 255),
                    black = fw::RGB(0, 0, 0), green = fw::RGB(0, 255, 0);
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.SetTextColor(blue);
    const auto hline = [&](fw::Color c, double y) {
        dc.SelectPen(P(c));
        Line(dc, xl, y, xr, y);
    };
    hline(blue, yb);
    dc.TextOut(xl - 20, yb - 8, "0.0");
    hline(red, y1);
    dc.TextOut(xl - 20, y1 - 8, "1.0");
    hline(blue, y2);
    dc.TextOut(xl - 20, y2 - 8, "2.0");
    hline(blue, y3);
    const double R = v.required, Rs = v.requiredSeismic;
    // Measured from the 1.0 line: with u = 36 and y1 = 264, a required 1.5 lies at 246.
    if (std::isfinite(R)) hline(white, y1 - (R - 1.0) * u);
    if (v.seismic && std::isfinite(Rs)) hline(black, y1 - (Rs - 1.0) * u);
    dc.TextOut(xl - 20, y3 - 8, "3.0");
    if (v.cdr)
        dc.TextOut(xl - 25, y3 + 9, "CDR");
    else
        dc.TextOut(xl - 20, y3 + 9, "Fs");
    dc.SelectPen(P(blue));
    Line(dc, xl, yb, xl, ya);

    // Bars: a pitch needs at least one layer.
    const int n = std::clamp(v.layerCount, 0, 100);
    if (n > 0) {
        // Whole pixels per layer, with the remainder left free at the right: 169 pixels for 8
        // layers give a pitch of 21.
        const int p = (xr - xl) / n;
        const auto bar = [&](double x, double value, fw::Color c, double required) {
            if (!std::isfinite(value)) return; // nothing to show
            dc.SelectPen(P(c));
            // Ratios above 3.1 are cut there and continued by two short dashes to show that the
            // bar goes on. With u = 36 a ratio of 5 is drawn 111.6 pixels tall. Cut bars get no
            // pass or fail marker.
            const double hv = value > 3.1 ? 3.1 * u : value * u;
            Line(dc, x, yb - 1, x, yb - hv);
            if (value > 3.1) {
                Line(dc, x, yb - hv - 3, x, yb - hv - 10);
                Line(dc, x, yb - hv - 13, x, yb - hv - 20);
            } else if (v.markers) {
                const int t = I(yb - hv);
                // Reaching the required value exactly counts as a pass and gives the green marker.
                dc.SelectPen(P(value >= required ? green : red));
                dc.Ellipse(I(x), t - 1, I(x) + 1, t + 1);
            }
        };
        for (int i = 0; i < n; ++i) {
            const double xi = xl + p / 2 + i * p;
            dc.SetTextColor(white);
            // A null array yields NAN, which the bar function skips.
            bar(xi, v.staticRatio ? v.staticRatio[i] : NAN, white, R);
            dc.SelectPen(P(white));
            Line(dc, xl - 20, yb + 18, xl, yb + 18);
            fw::LegibleTextOut(dc, xl + 5, yb + 10, "Static"); // white as its bars, outlined
            if (v.seismic) {
                dc.SetTextColor(black);
                // Shifted 3 pixels to the right so that the static bar of the same layer stays
                // visible, and judged against the seismic requirement.
                bar(xi + 3, v.seismicRatio ? v.seismicRatio[i] : NAN, black, Rs);
                dc.SelectPen(P(black));
                Line(dc, xl - 20, yb + 33, xl, yb + 33);
                dc.TextOut(xl + 5, yb + 25, "Seismic");
            }
        }
    }
    dc.SelectPen(penBefore);
    dc.SelectFont(fontBefore);
}
