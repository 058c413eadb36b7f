/*
 * Draws the cross-section of a wall with its soil, reinforced zone, dimensions, loads and layers
 * into a device context. The collector first turns the application's data into values in display
 * units and picks the section kind; the drawing takes those values, reads further lengths from the
 * application and scales them itself with the same factor. The parts are painted back to front, so
 * their order matters: the white zone covers soil already drawn, and the layer lines come last.
 * Vertical coordinates grow downward, so heights are subtracted.
 */
#include "export/bitmap/SectionPicture.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "state/WallSurcharge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bitmaps {

namespace {

int Px(double v) { return fw::ToCoord(v); }

// A run of a backslope below this angle never reaches its crest.
constexpr double kLevelAngle = 0.0001;
// Stands for an endless run, in pixels, so that Crest cuts the slope at the right edge. A rise of
// 50 pixels over it climbs only 0.00015 pixels in 300, which draws as level ground.
constexpr double kLevelRun = 100000000.0;
constexpr std::size_t kTitleChars = 50;
// Far more arrows than any frame holds.
constexpr int kMaxArrows = 100000;

const fw::Color kBlue = fw::RGB(0, 0, 255);
const fw::Color kLightBlue = fw::RGB(166, 202, 240);
const fw::Color kYellow = fw::RGB(255, 255, 0);
const fw::Color kGreen = fw::RGB(0, 255, 0);
const fw::Color kDarkGreen = fw::RGB(0, 128, 0);
const fw::Color kRed = fw::RGB(255, 0, 0);

fw::Pen PenOf(int width, fw::Color c) { return fw::Pen{fw::PenStyle::Solid, width, c}; }

struct P {
    double x = 0, y = 0;
};

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(Px(x1), Px(y1));
    dc.LineTo(Px(x2), Px(y2));
}

void Poly(fw::DC& dc, const std::vector<P>& pts, bool filled)
{
    std::vector<fw::Point> out;
    out.reserve(pts.size());
    for (const P& p : pts) out.push_back(fw::Point{Px(p.x), Px(p.y)});
    if (filled)
        dc.Polygon(out);
    else
        dc.Polyline(out);
}

// Crest of a slope from (xa, ya) with run u and rise v, cut at the right
// edge xR. A slope with no run that starts at or past the edge stays at
// its start's level.
P Crest(double xa, double ya, double u, double v, double xR)
{
    // A crest inside the frame is used as it is; otherwise the slope is cut in proportion. From xa
    // = 100 with a run of 200, a rise of 50 and the edge at 200, it ends at x = 200, raised by 100
    // x 50 / 200 = 25.
    if (Px(xa + u) < xR) return P{xa + u, ya - v};
    if (u > 0) return P{xR, ya - (xR - xa) * v / u};
    return P{xR, ya};
}

// Run of a slope of `rise` at `angle` degrees, in pixels; level below
// 0.0001 degrees.
double Run(double rise, double angle, double s)
{
    // Keeps the division below away from the tangent of 0. A negative angle counts as level too.
    if (angle < kLevelAngle) return kLevelRun;
    return rise / std::tan(angle * kDegToRadFine) * s;
}

// Arrow of the surcharge: a shaft of `length` up from (x, yb) and its
// head, both scaled by `share` (1 the whole load, 1 - lambda its dead part).
void Arrow(fw::DC& dc, double x, double yb, double length, double share)
{
    // With a wholly live load the dead share is 0, and no arrow is drawn, not even a head shrunk
    // to a point.
    if (share <= 0) return;
    Line(dc, x, yb, x, yb - length * share);
    Poly(dc, {{x - 5 * share, yb - 10 * share}, {x, yb}, {x + 5 * share, yb - 10 * share}}, false);
}

double BackslopeRise(const CQzApp& app, SectionKind kind)
{
    switch (kind) {
    case SectionKind::Simple: return app.m_backslopeRise;
    case SectionKind::Superimposed: return app.m_superBackslopeRise1;
    case SectionKind::Trapezoidal: return app.m_trapBackslopeRise;
    case SectionKind::BackToBack: return app.m_b2bBackslopeRise;
    case SectionKind::BridgeAbutment: break;
    }
    return 0.0;
}

} // namespace

std::string SectionTitle(const std::string& title)
{
    // 50 characters, not bytes: a character of several UTF-8 bytes stays whole.
    std::size_t end = 0;
    // Each turn takes one lead byte, then the bytes of the form 10xxxxxx that belong to it. A
    // shorter title ends the loop at its own length and comes back whole.
    for (std::size_t chars = 0; end < title.size() && chars < kTitleChars; ++chars) {
        ++end;
        while (end < title.size() && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) ++end;
    }
    return title.substr(0, end);
}

SectionValues CollectSectionValues(const CQzApp& app)
{
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    const double f = u.length;
    SectionValues v;
    v.f = f;
    // Simple geometry is tested first and wins over whatever structure kind is stored. A structure
    // kind that matches none of those named is drawn as back-to-back.
    if (app.m_geometryKind == GEOMETRY_SIMPLE)
        v.kind = SectionKind::Simple;
    else if (app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT)
        v.kind = SectionKind::BridgeAbutment;
    else if (app.m_structureKind == STRUCTURE_SUPERIMPOSED)
        v.kind = SectionKind::Superimposed;
    else if (app.m_structureKind == STRUCTURE_TRAPEZOIDAL)
        v.kind = SectionKind::Trapezoidal;
    else
        v.kind = SectionKind::BackToBack;

    auto simpleLoads = [&] {
        for (int k = 0; k < 3; ++k) {
            v.strip[k] = {(app.m_stripPvDead[k] + app.m_stripPvLive[k]) * u.forcePerLength, app.m_stripD[k] * f,
                          app.m_stripB[k] * f, app.m_stripY[k] * f};
            v.isolated[k] = {(app.m_isoPvDead[k] + app.m_isoPvLive[k]) * u.force, app.m_isoD[k] * f,
                             app.m_isoB[k] * f, app.m_isoY[k] * f};
        }
        v.pointD = app.m_pointD * f;
        for (int k = 0; k < 2; ++k)
            v.horizontal[k] = {app.m_horizPh[k] * u.forcePerLength, app.m_horizLb[k] * f, app.m_horizZh[k] * f};
    };

    // The wall height is stored unconverted in this switch and multiplied by f once, behind it,
    // while the other lengths are converted at once. A new kind must keep that split, or its
    // height is scaled twice.
    switch (v.kind) {
    case SectionKind::Simple:
        v.wallHeight = app.m_wallHeight;
        simpleLoads();
        break;
    case SectionKind::BridgeAbutment:
        v.wallHeight = app.m_abutH;
        v.faceOffset = app.m_abutD * f;
        v.backFootingHeight = app.m_abutHPrime * f;
        v.strip[0] = {(app.m_abutPvDead + app.m_abutPvLive) * u.forcePerLength, app.m_abutLoadDistance * f, 0, 0};
        v.horizontal[0] = {app.m_abutPh * u.forcePerLength, app.m_abutB * f, 0};
        break;
    case SectionKind::Superimposed:
        v.wallHeight = app.m_superH1 + app.m_superH2;
        v.faceOffset = app.m_superOffset * f;
        simpleLoads();
        break;
    case SectionKind::Trapezoidal:
        v.wallHeight = app.m_trapH;
        simpleLoads();
        break;
    case SectionKind::BackToBack:
        v.wallHeight = app.m_b2bH;
        simpleLoads();
        break;
    }
    const WallSurcharge load = WallSurchargeOf(app);
    v.q = (load.dead + load.live) * u.pressure;
    v.liveShare = load.livePercent / 100.0;
    v.hasStrip = load.strip;
    v.hasIsolated = load.isolated;
    v.hasPoint = load.point;
    v.hasHorizontal = load.horizontal;
    v.wallHeight *= f;
    v.batter = app.m_runBatter;
    v.backslopeAngle = app.m_runBackslopeAngle;
    // Bounds the loop below, which then writes elevations 0 to 99 at most; a negative count gives
    // no layers.
    v.layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    for (int i = 0; i < v.layerCount; ++i) v.elevation[i] = app.m_layoutElevation[i] * f;
    return v;
}

void DrawSectionPicture(fw::DC& dc, const CQzApp& app, const SectionValues& v, double h, int wc, int hc)
{
    // Returns before anything is selected into the device context, so nothing has to be put back.
    // Written as !(h > 0), the test also turns away a NaN, which would spoil the scale below.
    if (wc <= 0 || hc <= 0 || !(h > 0)) return;
    const double f = v.f, Wc = wc, Hc = hc;
    const bool abutment = v.kind == SectionKind::BridgeAbutment;
    const bool super = v.kind == SectionKind::Superimposed;
    const bool backToBack = v.kind == SectionKind::BackToBack;

    // The height h spans a fifth of the canvas: a canvas 500 high and h = 5 give 20 pixels per
    // unit.
    const double s = (Hc / 5.0) / h;
    const double Hd = app.m_embedment * f + v.wallHeight;
    const double x0 = 0.5 * Wc;
    // Places the base so that the top T comes out at 0.2 x Hc whatever the wall's height; a taller
    // wall grows downward. With Hc = 500, h = 5 and Hd = 6: yB = 200 + 20 = 220 and T = 220 - 120
    // = 100.
    const double yB = 0.4 * Hc + (Hd - h) * s;
    const double T = yB - Hd * s;
    // The batter moves the top of the face to the right by this many pixels; the abutment is drawn
    // with a vertical face and no backslope.
    const double o = abutment ? 0.0 : std::tan(v.batter * kDegToRadFine) * Hd * s;
    const double S = BackslopeRise(app, v.kind) * f;
    const double vRise = abutment ? 0.0 : S * s;
    const double uRun = abutment ? 0.0 : Run(S, v.backslopeAngle, s);
    const double L = app.m_bearingBaseLengthStatic * f * s;
    const double e = v.faceOffset * s;

    // The earlier pen, brush and font are kept here and selected again at the end.
    const fw::Pen oldPen = dc.SelectPen(PenOf(1, kBlue));
    const fw::Brush oldBrush = dc.SelectBrush(fw::Brush::SolidBrush(kLightBlue));
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(60, "Small Fonts"));

    dc.FillSolidRect(fw::Rect{Px(0.367 * Wc), Px(0.05 * Hc), Px(0.967 * Wc), Px(0.515 * Hc)}, fw::kWhite);
    const double xR = Px(0.967 * Wc);

    // 1. Retained soil.
    const double D = app.m_superOffset * f * s;
    const double Y2 = yB - (app.m_embedment + app.m_superH2) * f * s;
    // The small angle added keeps the tangent above 0 for a level slope, so the run becomes very
    // long instead of a division by 0.
    const double U2 = app.m_superBackslopeRise2 * f / std::tan((app.m_superBackslope2 + kLevelAngle) * kDegToRadFine) * s;
    const double V2 = app.m_superBackslopeRise2 * f * s;
    const double Wb = app.m_b2bDistanceW * f * s;
    fw::Pen zonePen = PenOf(1, kBlue);
    switch (v.kind) {
    case SectionKind::Simple:
    case SectionKind::Trapezoidal: {
        const P q = Crest(x0 + o, T, uRun, vRise, xR);
        Poly(dc, {{x0, yB}, {x0 + o, T}, q, {xR, q.y}, {xR, yB}}, true);
        break;
    }
    case SectionKind::BridgeAbutment: {
        const double d = app.m_abutD * f * s, hp = app.m_abutHPrime * f * s;
        Poly(dc, {{x0, yB}, {x0, T}, {x0 + d, T}, {x0 + d, T - hp}, {xR, T - hp}, {xR, yB}}, true);
        break;
    }
    case SectionKind::Superimposed: {
        const double U1 = app.m_superBackslopeRise1 * f / std::tan((app.m_superBackslope1 + kLevelAngle) * kDegToRadFine) * s;
        const double V1 = app.m_superBackslopeRise1 * f * s;
        // The point where the lower slope meets the upper wall or levels off before it. With an
        // offset D of 30, a run of 60 and a rise of 20, the slope is cut at D, raised by 10; a run
        // shorter than D ends at its crest and the ground goes on level.
        const P b = U2 > 0 && Px(U2) > D ? P{x0 + D, Y2 - D * V2 / U2} : P{x0 + U2, Y2 - V2};
        const P q1 = Crest(x0 + D, T, U1, V1, xR);
        Poly(dc, {{x0, yB}, {x0, Y2}, b, {x0 + D, b.y}, {x0 + D, T}, q1, {xR, q1.y}, {xR, yB}}, true);
        break;
    }
    case SectionKind::BackToBack: {
        zonePen = PenOf(1, fw::kBlack);
        dc.SelectPen(zonePen);
        Poly(dc, {{x0, yB}, {x0, T}, {x0 + Wb, T}, {x0 + Wb, yB}}, true);
        // The centre line between the walls, dashed, with its mark.
        const double xc = x0 + Wb / 2, unit = Hd * s;
        dc.SelectPen(PenOf(3, fw::kBlack));
        double y = yB + unit / 8;
        const double dashes[] = {1.0 / 4, 1.0 / 10, 1.0 / 4, 1.0 / 10, 1.0 / 3};
        // Five dashes with four gaps of a tenth of the height between them. They add up to about
        // 1.43 heights from 1/8 below the base, so the line ends some 0.31 heights above the top;
        // no gap follows the last dash, so the mark hangs on its tip.
        for (int k = 0; k < 5; ++k) {
            Line(dc, xc, y, xc, y - unit * dashes[k]);
            y -= unit * dashes[k];
            if (k < 4) y -= unit / 10;
        }
        const double ye = y;
        dc.SetTextColor(fw::kBlack);
        dc.SetBkColor(fw::kWhite);
        dc.SetBkMode(fw::BkMode::Opaque);
        dc.TextOut(Px(xc - 5), Px(ye - 25), "C");
        dc.SelectPen(PenOf(1, fw::kBlack));
        Poly(dc, {{xc, ye - 20}, {xc, ye - 8}, {xc + 8, ye - 8}}, false);
        break;
    }
    }

    // 2. Reinforced zone, white, outlined as the soil.
    dc.SelectPen(zonePen);
    dc.SelectBrush(fw::Brush::StockWhite());
    {
        const int n = v.layerCount;
        std::vector<P> zone{{x0 + L, yB}};
        double Rn = L;
        // Walks up the back edge in stored order, so the outline crosses itself unless the
        // elevations ascend. Each point is the back end of its layer, the face position plus the
        // length; the last one is carried up to the top, and without layers the base length is.
        for (int i = 0; i < n; ++i) {
            Rn = (app.m_layoutLength[i] + app.m_layerFaceX[i]) * f * s;
            zone.push_back({x0 + Rn, yB - v.elevation[i] * s});
        }
        if (super) Rn = std::max(Rn, D);
        zone.push_back({x0 + Rn, T});
        zone.push_back({x0 + o + (super ? D : 0.0), T});
        if (super) {
            // The same test as for the soil's corner b above; the two must agree, or the zone's
            // outline leaves the slope of the lower wall.
            if (U2 > 0 && D < Px(U2)) {
                zone.push_back({x0 + D, Y2 - D * V2 / U2});
            } else {
                zone.push_back({x0 + D, Y2 - V2});
                zone.push_back({x0 + U2, Y2 - V2});
            }
            zone.push_back({x0 + o, Y2});
        }
        zone.push_back({x0, yB});
        Poly(dc, zone, true);
    }

    // 3. Height dimension.
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.SetBkColor(fw::kWhite);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextColor(kBlue);
    Line(dc, x0 - 5, yB, x0 - 50, yB);
    Line(dc, x0 + o - 5, T, x0 - 50, T);
    Line(dc, x0 - 25, yB, x0 - 25, T);
    Poly(dc, {{x0 - 28, T + 9}, {x0 - 25, T}, {x0 - 22, T + 9}}, false);
    Poly(dc, {{x0 - 28, yB - 9}, {x0 - 25, yB}, {x0 - 22, yB - 9}}, false);
    // Written after the dimension line, so that its opaque background breaks the line behind the
    // number. The unit hangs on the factor alone: exactly 1.0 means metres, any other value feet.
    dc.TextOut(Px(x0 - 40), Px(yB - Hd * s / 2), fw::Format("%.2f", Hd) + (f == 1.0 ? " m." : " ft."));

    // 4. Base dimension and the title.
    Line(dc, x0, yB + 5, x0, yB + 30);
    Line(dc, x0 + L, yB + 5, x0 + L, yB + 30);
    Line(dc, x0, yB + 20, x0 + L, yB + 20);
    Poly(dc, {{x0 + 9, yB + 17}, {x0, yB + 20}, {x0 + 9, yB + 23}}, false);
    Poly(dc, {{x0 + L - 9, yB + 17}, {x0 + L, yB + 20}, {x0 + L - 9, yB + 23}}, false);
    dc.TextOut(Px(x0 + L / 2 - 10), Px(yB + 10), fw::Format("%.2f", app.m_bearingBaseLengthStatic * f));
    dc.TextOut(Px(x0 + L + 10), Px(yB + 10), SectionTitle(app.m_projectTitle));

    // 5. Uniform surcharge: over the reinforced zone only its dead part.
    if (v.q > 0.01 && Wc > 0) {
        dc.SelectPen(PenOf(1, kYellow));
        // Arrows stand 1.4% of the canvas width apart and are 7% of its height long. With a live
        // share of 0.25 those over the reinforced zone are drawn at 0.75 of that length.
        const double a = 0.014 * Wc, len = 0.07 * Hc, dead = 1.0 - v.liveShare;
        const double xs = x0 + e;
        if (abutment) {
            const double d = app.m_abutD * f * s, hp = app.m_abutHPrime * f * s;
            for (int r = 0; r * a < d && r < kMaxArrows; ++r) Arrow(dc, x0 + o + r * a, T, len, dead);
            // Behind the step the ground lies hp higher. Distances count from the step here, so
            // the zone's end is L less d and o.
            for (int r = 0; r * a < xR && r < kMaxArrows; ++r)
                Arrow(dc, x0 + d + o + r * a, T - hp, len, r * a < L - d - o ? dead : 1.0);
        } else if (backToBack) {
            // One row starts at each wall and runs to the middle. The second counts r down from 0,
            // so its arrows step to the left and its test for the dead part is the mirror of the
            // first.
            for (int r = 0; r * a < Wb / 2 && r < kMaxArrows; ++r) Arrow(dc, xs + o + r * a, T - vRise, len, r * a < L - o ? dead : 1.0);
            for (int r = 0; r * a >= -Wb / 2 && r > -kMaxArrows; --r)
                Arrow(dc, x0 + Wb + o + r * a, T - vRise, len, r * a >= o - L ? dead : 1.0);
        } else {
            for (int r = 0; r * a < xR && r < kMaxArrows; ++r) {
                // The arrow's foot follows the slope up to the crest, then stays level: with a
                // rise of 40 over a run of 80, the arrow at 20 stands 10 above T. As r starts at
                // 0, the division is reached only when the run is above 0.
                const double yb = r * a < uRun ? T - r * a * vRise / uRun : T - vRise;
                Arrow(dc, xs + o + r * a, yb, len, r * a < L - e - o ? dead : 1.0);
            }
        }
    }

    // 6. Loads, each kind with its legend row.
    const double tanBeta = std::tan(v.backslopeAngle * kDegToRadFine);
    // Load distances count from the top of the face. The face offset is added for the other kinds,
    // but not for the abutment, whose distance is used as it stands.
    auto loadX = [&](double distance) { return x0 + o + distance * s + (abutment ? 0.0 : e); };
    // Ground level under a load: on the slope it rises with the distance, past the crest it is the
    // crest's level. With a tangent of 0.5 and a run of 80, a load 40 pixels in stands on T - 20,
    // one at 100 on T - 40 when the offset is 0.
    auto ground = [&](double xc, double distance) {
        return o + uRun + e > xc - x0 ? T - tanBeta * (distance * s) : T - vRise;
    };
    int row = 1;
    auto legend = [&](const char* text, fw::Color c) {
        // Counted up before use, so the first legend stands at 0.06 x Hc, just inside the white
        // frame, and the next at 0.09. Kinds that are absent take no row.
        ++row;
        dc.SetTextColor(c);
        dc.TextOut(Px(0.37 * Wc), Px(0.03 * Hc * row), text);
    };
    auto vertical = [&](const SectionLoad& load, fw::Color c) {
        const double xc = loadX(load.d);
        // The load's depth is added, which lowers its footing below the ground; the bar and the
        // arrow both hang on this level.
        const double yf = ground(xc, load.d) + load.y * s;
        dc.SelectPen(PenOf(4, fw::kBlack));
        Line(dc, xc - load.b * s / 2, yf, xc + load.b * s / 2, yf);
        dc.SelectPen(PenOf(3, c));
        Line(dc, xc, yf - 2, xc, yf - 25);
        dc.SelectPen(PenOf(1, c));
        Poly(dc, {{xc - 3, yf - 10}, {xc, yf}, {xc + 3, yf - 10}}, false);
    };
    if (v.hasHorizontal == 1) {
        legend("Horizontal Load", kGreen);
        for (const SectionHorizontalLoad& load : v.horizontal) {
            if (!(load.ph > 0.001)) continue;
            // The bracket runs along the underside of the loaded block and up its back. Since xh
            // already holds the distance lb, going back by lb reaches the top of the face, and
            // going up by zh reaches T. The arrow then points from the block's back towards the
            // face.
            const double xh = loadX(load.lb), yh = T + load.zh * s;
            dc.SelectPen(PenOf(3, kDarkGreen));
            Poly(dc, {{xh - load.lb * s, yh + 1}, {xh, yh + 1}, {xh, yh - load.zh * s}}, false);
            dc.SelectPen(PenOf(3, kGreen));
            Line(dc, xh - 23, yh, xh, yh);
            dc.SelectPen(PenOf(1, kGreen));
            Poly(dc, {{xh - 15, yh - 3}, {xh - 25, yh}, {xh - 15, yh + 3}}, false);
        }
    }
    if (v.hasIsolated == 1) {
        legend("Isolated Load", fw::kBlack);
        for (const SectionLoad& load : v.isolated)
            if (load.p > 0.001) vertical(load, fw::kBlack);
    }
    if (v.hasStrip == 1) {
        legend(abutment ? "Strip Load (dead only)" : "Strip Load", kBlue);
        for (const SectionLoad& load : v.strip)
            if (load.p > 0.001) vertical(load, kBlue);
    }
    if (v.hasPoint == 1) {
        legend("Point Load", fw::kTextRed); // as the screen writes it: dark enough for the silver
        // A point load has neither width nor depth, so only the arrow is drawn, straight on the
        // ground.
        const double xc = loadX(v.pointD), g = ground(xc, v.pointD);
        dc.SelectPen(PenOf(3, kRed));
        Line(dc, xc, g - 2, xc, g - 25);
        dc.SelectPen(PenOf(1, kRed));
        Poly(dc, {{xc - 3, g - 10}, {xc, g}, {xc + 3, g - 10}}, false);
    }

    // 7. Layers.
    dc.SelectPen(PenOf(1, kRed));
    for (int i = 0; i < v.layerCount; ++i) {
        // Face position plus length gives the same back end as the zone's outline above, so each
        // line spans the zone at its elevation. Both use the stored values times f and s; changing
        // one alone pulls the lines off the outline.
        const double fx = app.m_layerFaceX[i] * f * s, z = yB - v.elevation[i] * s;
        Line(dc, x0 + fx, z, x0 + fx + app.m_layoutLength[i] * f * s, z);
    }

    // 8.
    dc.SelectFont(oldFont);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

} // namespace bitmaps
