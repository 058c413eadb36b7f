/*
 * Draws a reinforced wall in section, soil first and loads last, marks the tension of one layer
 * with an arrow and works out the curve of horizontal stress against height. DrawTmaxDetail does
 * the painting and calls TmaxDistribution only when the view asks for the curve. Lengths and
 * stresses of the design state are multiplied by fLength and fPressure to reach display units, and
 * lengths then by s to reach pixels. The toe of the wall is at x0, y0, and y falls as height
 * rises. Later shapes cover earlier ones, so the order of the drawing steps matters.
 */
#include "results/detail/TmaxDetail.h"

#include "results/detail/CDetailFrame.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "results/detail/DetailPixels.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace detail {

namespace {

constexpr double kDeg = 0.017453292519444445;
constexpr fw::Color kSilver = fw::RGB(192, 192, 192);
constexpr fw::Color kSoil = fw::RGB(166, 202, 240);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kYellow = fw::RGB(255, 255, 0);
constexpr fw::Color kGreen = fw::RGB(0, 255, 0);
constexpr fw::Color kDarkGreen = fw::RGB(0, 128, 0);
constexpr fw::Color kCyan = fw::RGB(0, 255, 255);
constexpr fw::Color kWater = fw::RGB(92, 161, 255);

using namespace detail::px;

void Text(fw::DC& dc, double x, double y, const std::string& s, fw::Color c)
{
    dc.SetTextColor(c);
    dc.TextOut(T(x), T(y), s);
}

// Keeps the layer count within 0 to 100, so the loops that run to j <= n read index 100 at most.
int Count(const TmaxView& v) { return std::clamp(v.layerCount, 0, 100); }

// Pixels per display unit of stress, chosen so that the largest layer stress spans a fifth of the
// window: 1000 pixels wide and a top value of 40 give 200 / 40 = 5. When the stresses are
// practically zero the scale is that of a top value of 1, which avoids dividing by zero. The curve
// and the lines drawn under it must both use this scale to fit each other.
double StressScale(const CQzApp& app, const TmaxView& v)
{
    double top = 0.0;
    for (int j = 0; j < Count(v); ++j) top = std::max(top, app.m_intLevelValueC[j] * v.fPressure);
    return top < 0.0001 ? 0.2 * v.clientWidth : 0.2 * v.clientWidth / top;
}

} // namespace

// Merges the n + 1 tributary boundaries with the eight loads by elevation, then turns each entry
// into a point at the wall face plus its stress. A load gives two points at one elevation, B[k]
// closing the stretch below it and A[k] opening the one above, which makes the step in the curve.
std::vector<fw::Point> TmaxDistribution(const CQzApp& app, const TmaxView& v, const DetailLoadSnapshot& loads)
{
    const double s = v.s, fL = v.fLength, fP = v.fPressure, x0 = v.x0, y0 = v.y0;
    const double Hd = v.wallHeight + app.m_embedment * fL;
    const double p = StressScale(app, v);
    const int n = Count(v);
    // The eight loads: horizontal #1, #2, strip #1-#3, isolated #1-#3.
    double A[8], B[8], Z[8];
    // A load that does not act keeps z = Hd and zero stress, so both its points fall on the face
    // at the top of the wall.
    for (int k = 0; k < 8; ++k) {
        bool acts = false;
        double z = Hd;
        if (k < 2) {
            acts = loads.hasHorizontal == 1 && loads.horizPh[k] > 0.001;
            if (acts) z = Hd - loads.horizZh[k];
        } else if (k < 5) {
            const int j = k - 2;
            acts = loads.hasStrip == 1 && loads.stripPv[j] > 0.001;
            // Elevation of the load above the base: wall height, plus the rise of the backslope at
            // the load's distance, less its depth. With Hd 6, a slope of 10 degrees, distance 2
            // and depth 1 this is 6 + 0.35 - 1 = 5.35.
            if (acts) z = Hd + std::tan(v.backslope * kDeg) * loads.stripD[j] - loads.stripY[j];
        } else {
            const int j = k - 5;
            acts = loads.hasIsolated == 1 && loads.isoP[j] > 0.001;
            if (acts) z = Hd + std::tan(v.backslope * kDeg) * loads.isoD[j] - loads.isoY[j];
        }
        A[k] = acts ? app.m_kProfileDepth[k] * fP : 0.0;
        B[k] = acts ? app.m_kProfileDepth2[k] * fP : 0.0;
        // A load standing on the slope above the wall is brought down to the top; 6.35 over a wall
        // of 6 becomes 6.
        Z[k] = std::min(z, Hd);
    }
    struct Entry {
        double z;
        int load; // -1 a boundary
        bool copy;
    };
    std::vector<Entry> list;
    for (int j = 0; j <= n; ++j) list.push_back({app.m_tributaryZ[j] * fL, -1, false});
    std::vector<Entry> loadEntries;
    for (int k = 0; k < 8; ++k) loadEntries.push_back({Z[k] + 0.0000000001, k, false});
    // Stable sorts: equal elevations keep their order, and a load at a
    // boundary's elevation (raised by 1e-10) comes after the boundary.
    std::stable_sort(loadEntries.begin(), loadEntries.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
    list.insert(list.end(), loadEntries.begin(), loadEntries.end());
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
    // Puts a copy right behind each load and lifts everything after the pair by 0.0001, so
    // elevations stay in order. The copy flag stops the loop from copying the copy. Eight loads
    // lift the last entries by 0.0008 at most, and the loads themselves are plotted from Z[k],
    // which is not lifted.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].load < 0 || list[i].copy) continue;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, {list[i].z, list[i].load, true});
        for (std::size_t m = i + 2; m < list.size(); ++m) list[m].z += 0.0001;
    }
    std::vector<fw::Point> pts;
    int boundary = 0;
    const double topFace = app.m_intLevelValueB[n] * fL;
    for (const Entry& e : list) {
        if (e.load < 0) {
            // Boundaries are numbered in the order met after sorting, so m_tributaryZ has to rise
            // with its index for offset and stress j to belong to boundary j.
            const int j = std::min(boundary++, 100);
            pts.push_back(P(x0 + app.m_intLevelValueB[j] * fL * s + app.m_intLevelValueC[j] * fP * p, y0 - std::min(e.z, Hd) * s));
        } else {
            const int k = e.load;
            // Face offset at the load, taken in proportion to height: an offset of 0.5 at the top
            // of a wall of 10 gives 0.2 at elevation 4.
            const double xk = Hd > 0 ? topFace * Z[k] / Hd * s : 0.0;
            pts.push_back(P(x0 + xk + (e.copy ? A[k] : B[k]) * p, y0 - Z[k] * s));
        }
    }
    // At 100 layers the list holds 101 boundaries and 16 load points, 117 in all, so nothing is
    // cut; 10 layers give 27 points and 93 repeats of the last.
    if (pts.size() > 120) pts.resize(120);
    while (pts.size() < 120) pts.push_back(pts.empty() ? P(x0, y0) : pts.back());
    return pts;
}

// Paints in layers: soil, water, centre line, height dimension, reinforcement, stress curve,
// failure surface, loads. The DC is saved after the scale test and restored at the end, so a
// return added in between would have to restore it too.
void DrawTmaxDetail(fw::DC& dc, const CQzApp& app, const TmaxView& v, const DetailLoadSnapshot& loads)
{
    const double s = v.s;
    if (!(s > 0.0)) return; // no design height: nothing is defined to draw
    const int saved = dc.SaveDC();
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SelectBrush(fw::Brush::SolidBrush(kSilver));
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.SetBkColor(kSilver);
    const double W = v.clientWidth, Hc = v.clientHeight, x0 = v.x0, y0 = v.y0, fL = v.fLength, fP = v.fPressure;
    const double Hd = v.wallHeight + app.m_embedment * fL, Hp = Hd * s;
    const bool simple = app.m_geometryKind == GEOMETRY_SIMPLE;
    const int kind = simple ? 0 : app.m_structureKind;
    const bool abutment = kind == STRUCTURE_BRIDGE_ABUTMENT, superimposed = kind == STRUCTURE_SUPERIMPOSED;
    // Back-to-back is what remains: whatever is not simple and matches none of the three named
    // kinds is drawn that way.
    const bool backToBack = !simple && !abutment && !superimposed && kind != STRUCTURE_TRAPEZOIDAL;
    double S = app.m_backslopeRise;
    if (superimposed) S = app.m_superBackslopeRise1;
    else if (kind == STRUCTURE_TRAPEZOIDAL) S = app.m_trapBackslopeRise;
    else if (backToBack) S = app.m_b2bBackslopeRise;
    // I, J and K are pixels: the lean of the face at the top, the run of the backslope to its
    // crest, and its rise. A batter of 5 degrees on a height of 6 leans 0.525 units; a rise of 2
    // at 20 degrees runs 5.49. A level backslope has no finite run, so J gets a huge value that
    // puts the crest far beyond the window and spares a division by zero.
    double I = std::tan(v.batter * kDeg) * Hd * s;
    double J = v.backslope < 0.0001 ? 100000000.0 : S * fL / std::tan(v.backslope * kDeg) * s;
    double K = S * fL * s;
    if (abutment) I = J = K = 0.0;
    const int n = Count(v);

    // Superimposed walls.
    double Dp = 0, U1 = 0, J2 = 0, K2 = 0, J1 = 0, K1 = 0, r = 0, e1 = 0, L0 = 0;
    if (superimposed) {
        Dp = app.m_superOffset * fL * s;
        U1 = app.m_superH1 * fL * s;
        K2 = app.m_superBackslopeRise2 * fL * s;
        // The added 0.0001 degree keeps the tangent from being zero on a level slope; with no rise
        // the run is then simply 0.
        J2 = K2 / std::tan((app.m_superBackslope2 + 0.0001) * kDeg);
        K1 = app.m_superBackslopeRise1 * fL * s;
        J1 = K1 / std::tan((app.m_superBackslope1 + 0.0001) * kDeg);
        r = loads.superRise * s;
        e1 = loads.embedmentE1 * s;
        // When the height shown is no more than the upper wall's, only that wall is left and the
        // lower one gets height 0. Otherwise the lower wall takes the rest: 600 pixels less 200
        // for the upper wall and 50 for the rise between them leave 350.
        if (Hp <= U1) {
            U1 = Hp;
            L0 = 0;
            J2 = K2 = 0;
        } else {
            L0 = Hp - U1 - r;
        }
    }

    // 3. Soil.
    dc.SelectPen(PenOf(1, backToBack ? fw::kBlack : kBlue));
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    std::vector<fw::Point> soil;
    if (abutment) {
        const double xs = x0 + app.m_abutD * fL * s, ys = y0 - Hp - app.m_abutHPrime * fL * s;
        soil = {P(x0, y0), P(x0, y0 - Hp), P(x0, y0 - Hp), P(xs, y0 - Hp), P(xs, ys), P(W, ys), P(W, y0)};
    } else if (superimposed) {
        // The slope between the walls is cut off where the upper wall's face stands. With a run of
        // 100, a rise of 50 and an offset of 40 it has climbed 20 pixels there; a shorter slope
        // reaches its full rise and goes on level.
        const fw::Point bench = J2 > Dp ? P(x0 + Dp, y0 - L0 - Dp * K2 / J2) : P(x0 + J2, y0 - L0 - K2);
        const double yTop = y0 - L0 - U1 - r;
        const fw::Point crest = x0 + Dp + J1 < W ? P(x0 + Dp + J1, yTop - K1) : P(W, yTop - (W - x0 - Dp) * K1 / J1);
        soil = {P(x0, y0), P(x0, y0 - L0), bench, fw::Point{T(x0 + Dp), bench.y}, P(x0 + Dp, yTop), crest,
                fw::Point{T(W), crest.y}, P(W, y0)};
    } else if (backToBack) {
        const double Wb = app.m_b2bDistanceW * fL * s;
        soil = {P(x0, y0), P(x0, y0 - Hp), P(x0 + Wb, y0 - Hp), P(x0 + Wb, y0)};
    } else {
        // A crest beyond the right edge is replaced by the point where the slope crosses that
        // edge. Level ground takes this branch through the huge J, which makes the rise there
        // vanish.
        const fw::Point crest = x0 + I + J < W ? P(x0 + I + J, y0 - Hp - K) : P(W, y0 - Hp - (W - x0 - I) * K / J);
        soil = {P(x0, y0), P(x0 + I, y0 - Hp), crest, crest, crest, fw::Point{T(W), crest.y}, P(W, y0)};
    }
    dc.Polygon(soil);

    // Water, from the base whatever layer is shown: over the soil, under
    // the layers, the loads and the texts drawn after it, so that its
    // hatching crosses none of them.
    if (app.m_waterExists == 1) {
        const double h1 = std::max(0.0, app.m_waterHw1 * fL * s), h2 = std::max(0.0, app.m_waterHw2 * fL * s);
        // Transparent mode lets the soil show between the hatch lines; the former mode is put back
        // for what follows.
        const fw::BkMode mode = dc.SetBkMode(fw::BkMode::Transparent);
        dc.SelectPen(PenOf(1, kRed));
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWater));
        // Level h1 stands in front of the wall and h2 behind it, each meeting the face at the
        // batter's offset for its height, h * I / Hp.
        dc.Polygon(std::vector<fw::Point>{P(x0 - 51, y0), P(W, y0), P(W, y0 - h2), P(x0 + h2 * I / Hp + 2, y0 - h2),
                                          P(x0 + h1 * I / Hp + 2, y0 - h1), P(x0 - 51, y0 - h1)});
        dc.SetBkMode(mode);
    }
    if (backToBack) {
        const double Wb = app.m_b2bDistanceW * fL * s, xc = x0 + Wb / 2;
        const double parts[] = {Hp / 4, Hp / 10, Hp / 10, Hp / 10, Hp / 4, Hp / 10, Hp / 3};
        double y = y0 + Hp / 8;
        dc.SelectPen(PenOf(3, fw::kBlack));
        // Dash and dot centre line, where even parts are drawn and odd parts are gaps. For Hp =
        // 240 it starts 30 pixels below the base and ends about 26 above the top, where the C and
        // its L are set.
        for (int i = 0; i < 7; ++i) {
            if (i % 2 == 0) Line(dc, xc, y, xc, y - parts[i]);
            y -= parts[i];
        }
        Text(dc, xc - 5, y - 25, "C", fw::kBlack);
        dc.SelectPen(PenOf(1, fw::kBlack));
        Path(dc, {P(xc, y - 20), P(xc, y - 8), P(xc + 8, y - 8)});
    }

    // 4. Height dimension.
    dc.SelectPen(PenOf(1, fw::kBlack));
    Line(dc, x0 - 5, y0, x0 - 50, y0);
    Line(dc, x0 + I - 5, y0 - Hp, x0 - 50, y0 - Hp);
    Line(dc, x0 - 25, y0, x0 - 25, y0 - Hp);
    Path(dc, {P(x0 - 28, y0 - Hp + 9), P(x0 - 25, y0 - Hp), P(x0 - 22, y0 - Hp + 9)});
    Path(dc, {P(x0 - 28, y0 - 9), P(x0 - 25, y0), P(x0 - 22, y0 - 9)});
    // The opaque ground behind the figure interrupts the dimension line that runs through it.
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kSilver);
    Text(dc, x0 - 45, y0 - Hp / 2, fw::Format("%.2f", Hd) + (v.imperial ? " ft" : " m"), kBlue);

    // 5.-6. Layers and the Tmax of the layer shown.
    const double p = StressScale(app, v);
    for (int i = 0; i < n; ++i) {
        const double y = y0 - app.m_intElevation[i] * fL * s;
        const double xf = x0 + app.m_layerFailureX[i] * fL * s;
        // The layer is compared and not used as an index, so a value outside the range marks no
        // layer. The arrow starts at the layer's failure point and has a fixed length of a quarter
        // of the window, whatever the tension.
        if (i == v.layer) {
            const double x = xf + 0.25 * W;
            dc.SelectPen(PenOf(3, kCyan));
            Line(dc, xf, y, x, y);
            dc.SelectPen(PenOf(1, kCyan));
            Path(dc, {P(x - 20, y - 7), P(x, y), P(x - 20, y + 7)});
            // On the soil's ground: the water's hatching and outline stop at its letters.
            dc.SetBkMode(fw::BkMode::Opaque);
            dc.SetBkColor(kSoil);
            Text(dc, x + 10, y - 10, fw::Format("%.2f", v.tmax) + (v.imperial ? " lb/ft" : " kN/m"), fw::kBlack);
            dc.SetBkColor(kSilver);
        }
        dc.SelectPen(PenOf(i == v.layer ? 3 : 1, fw::kBlack));
        Line(dc, x0 + app.m_layerFaceX[i] * fL * s, y, xf, y);
    }

    // 7. The approximate horizontal stress distribution.
    if (v.viewApprox == 1) {
        dc.SelectPen(PenOf(1, kRed));
        dc.SetBkMode(fw::BkMode::Transparent);
        // The range test rests on the numeric order of the method codes: a code placed between
        // these two counts as LRFD.
        if (app.m_designMethod >= METHOD_AASHTO_2007 && app.m_designMethod <= METHOD_STIFFNESS_2020)
            // Beside the NOTE button, in a red dark enough for the silver.
            Text(dc, std::max(0.03 * W, v.noteRight + 8.0), 0.12 * Hc, "Displayed horizontal stress is factored per LRFD",
                 fw::ReadableOn(kRed, kSilver));
        const std::vector<fw::Point> pts = TmaxDistribution(app, v, loads);
        dc.Polyline(pts);
        dc.SelectPen(PenOf(1, kRed));
        // Joins the toe to the first point of the curve. The list has at least one boundary and is
        // filled to 120 points, so front() exists.
        Line(dc, x0, y0, pts.front().x, pts.front().y);
        for (int j = 0; j <= n; ++j) {
            const double y = y0 - app.m_tributaryZ[j] * fL * s;
            const double xf = x0 + app.m_intLevelValueB[j] * fL * s;
            Line(dc, xf, y, xf + app.m_intLevelValueC[j] * fP * p, y);
        }
        const double xs = x0 + app.m_intLevelValueC[0] * fP * p;
        Line(dc, x0, y0 + 5, x0, y0 + 30);
        Line(dc, xs, y0 + 5, xs, y0 + 30);
        Line(dc, x0, y0 + 25, xs, y0 + 25);
        Path(dc, {P(x0 + 15, y0 + 20), P(x0, y0 + 25), P(x0 + 15, y0 + 30)});
        Path(dc, {P(xs - 15, y0 + 20), P(xs, y0 + 25), P(xs - 15, y0 + 30)});
        // Under coherent gravity the figure printed is one of two scalars picked by m_cgmOption,
        // while the width of the dimension still follows the stress at level 0.
        double base = app.m_intLevelValueC[0];
        if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) base = app.m_cgmOption != 0 ? app.m_cgmScalarB : app.m_cgmScalarA;
        dc.SetBkMode(fw::BkMode::Opaque);
        dc.SetBkColor(kSilver);
        Text(dc, (x0 + xs) / 2 - 10, y0 + 20, fw::Format("%.2f", base * fP), kBlue);
        const bool dotted = app.m_unitLabelVariant == UNIT_LABELS_WESTERN || app.m_unitLabelVariant == UNIT_LABELS_UNREAD;
        Text(dc, (x0 + xs) / 2 - 10, y0 + 35, v.imperial ? (dotted ? "lb/ft ²" : "lb/ft^2") : "kPa", kBlue);
        dc.SetBkMode(fw::BkMode::Transparent);
    }

    // 8. Potential failure surface.
    dc.SelectPen(PenOf(2, fw::kBlack));
    const bool metal = app.m_reinforcementKind == REINF_METAL_MAT || app.m_reinforcementKind == REINF_METAL_STRIP;
    const double endX = x0 + app.m_intScalarA * fL * s, endY = y0 - Hp - app.m_intScalarB * fL * s;
    bool twoSurfaces = false;
    double h = 0;
    if (superimposed) {
        const double D = std::max(loads.superOffset, 0.00001);
        // Angle in degrees at which a line from the toe meets the upper wall's embedded foot. If
        // the failure line is steeper, it reaches that height before the upper wall, and each wall
        // gets its own surface. For height 4 and offset 3 the angle is 53.1 degrees: 60 gives two
        // surfaces, 45 gives one. The lower bound on D avoids dividing by zero.
        const double psi = std::atan((L0 / s + loads.superRise - loads.embedmentE1) / D) / kDeg;
        h = L0 + r - e1;
        twoSurfaces = app.m_ksii > psi;
    }
    if (metal) {
        if (twoSurfaces) {
            // Metal reinforcement has a broken surface: 0.3 of the height back at mid-height, then
            // vertical. A height of 400 pixels breaks at 120 back and 200 up.
            Path(dc, {P(x0, y0), P(x0 + 0.3 * h, y0 - 0.5 * h), P(x0 + 0.3 * h, y0 - h)});
            const double xk = x0 + Dp + 0.3 * (U1 + e1);
            Path(dc, {P(x0 + Dp, y0 - h), P(xk, y0 - L0 - r - 0.5 * (U1 + e1)), P(xk, y0 - L0 - r - U1)});
        } else {
            Path(dc, {P(x0, y0), P(x0 + app.m_intProfileRatio * fL * s, y0 - app.m_intProfileValue * fL * s), P(endX, endY)});
        }
    } else if (twoSurfaces) {
        const double t = std::tan(app.m_ksii * kDeg);
        Line(dc, x0, y0, x0 + h / t, y0 - h);
        Line(dc, x0 + Dp, y0 - h, x0 + Dp + (U1 + e1) / t, y0 - L0 - U1 - r);
    } else {
        Line(dc, x0, y0, endX, endY);
    }
    dc.SelectPen(PenOf(1, kRed));
    dc.SelectBrush(fw::Brush::SolidBrush(kRed));
    for (int i = 0; i < n; ++i) {
        const double x = x0 + app.m_layerFailureX[i] * fL * s, y = y0 - app.m_intElevation[i] * fL * s;
        dc.Ellipse(T(x - 3), T(y - 3), T(x + 3), T(y + 3));
    }

    // 9. Loads with their legend.
    int row = 0;
    // The row advances only when a name is written, so absent loads leave no gap in the legend.
    auto legend = [&](const char* text, fw::Color c) {
        ++row;
        dc.SetTextColor(c);
        fw::LegibleTextOut(dc, T(0.7 * W), T(0.03 * Hc * row), text);
    };
    const double offset = loads.structureOffset * s;
    const double pi180 = 3.1415926535 / 180.0;
    // Ground level above a load: up the backslope as far as the crest, level at K beyond it.
    auto groundAt = [&](double x, double d) {
        if (x - x0 < I + J + offset) return y0 - Hp - std::tan(v.backslope * pi180) * d * s;
        return y0 - Hp - K;
    };
    auto loadX = [&](double d) { return x0 + I + (d + loads.structureOffset - loads.abutmentSeat) * s; };
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kSilver);
    if (loads.surcharge > 0.01) {
        legend("Uniform surcharge", kYellow);
        dc.SelectPen(PenOf(1, kYellow));
        // These sample arrows stand at the height of the first legend row, so the surcharge has to
        // stay the first load to call legend().
        for (double fx : {0.52, 0.535, 0.55, 0.565}) {
            const double x = fx * W, tip = 0.06 * Hc;
            Line(dc, x, 0.03 * Hc, x, tip);
            Path(dc, {P(x + 3, tip - 6), P(x, tip), P(x - 3, tip - 6)});
        }
        // The arrows step by a fraction of the width: none without a width.
        const double step = 0.014 * W;
        const double yb = y0 - loads.footingHeight * s;
        const double limit = backToBack ? W / 2 : W;
        if (step > 0.0)
            for (int i = 0; i * step < limit; ++i) {
                const double a = i * step, x = x0 + offset + I + a;
                double tip = yb - Hp - K;
                // Tips follow the slope up to the crest and stay at K after it. The test a < J
                // also keeps a zero J out of the division.
                if (!abutment && !backToBack && a < J) tip = yb - Hp - a * K / J;
                Line(dc, x, tip - 0.07 * Hc, x, tip);
                Path(dc, {P(x - 5, tip - 10), P(x, tip), P(x + 5, tip - 10)});
            }
    }
    if (loads.hasHorizontal == 1) {
        legend("Horizontal Load", kGreen);
        for (int m = 0; m < 2; ++m) {
            if (!(loads.horizPh[m] > 0.001)) continue;
            // The load lies horizZh below the top of the wall, the same level that
            // TmaxDistribution uses for its step.
            const double xr = x0 + I + (loads.horizLb[m] + loads.structureOffset) * s, y = y0 - Hp + loads.horizZh[m] * s;
            dc.SelectPen(PenOf(3, kDarkGreen));
            Path(dc, {P(xr - loads.horizLb[m] * s, y + 1), P(xr, y + 1), P(xr, y - loads.horizZh[m] * s)});
            dc.SelectPen(PenOf(3, kGreen));
            Line(dc, xr - 48, y, xr, y);
            dc.SelectPen(PenOf(1, kGreen));
            Path(dc, {P(xr - 40, y - 3), P(xr - 50, y), P(xr - 40, y + 3)});
        }
    }
    // Draws a downward arrow of 50 pixels whose tip is at the load's depth under the ground, with
    // a black bar of width b for the footing if there is one.
    auto vertical = [&](double d, double b, double depth, fw::Color c, bool footing) {
        const double x = loadX(d), y = groundAt(x, d) + depth * s;
        if (footing) {
            dc.SelectPen(PenOf(4, fw::kBlack));
            Line(dc, x - b * s / 2, y, x + b * s / 2, y);
        }
        dc.SelectPen(PenOf(3, c));
        Line(dc, x, y - 2, x, y - 50);
        dc.SelectPen(PenOf(1, c));
        Path(dc, {P(x - 3, y - 10), P(x, y), P(x + 3, y - 10)});
    };
    if (loads.hasIsolated == 1) {
        // The flag alone brings up the legend name; an arrow also needs a load above 0.001, the
        // threshold TmaxDistribution applies.
        legend("Isolated Load", fw::kBlack);
        for (int j = 0; j < 3; ++j)
            if (loads.isoP[j] > 0.001) vertical(loads.isoD[j], loads.isoB[j], loads.isoY[j], fw::kBlack, true);
    }
    if (loads.hasStrip == 1) {
        legend(abutment ? "Strip Load (dead+live)" : "Strip Load", kBlue);
        for (int j = 0; j < 3; ++j)
            if (loads.stripPv[j] > 0.001) vertical(loads.stripD[j], loads.stripB[j], loads.stripY[j], kBlue, true);
    }
    if (loads.hasPoint == 1) {
        legend("Point Load", fw::kTextRed); // the arrow bright, its name dark enough for the silver
        vertical(loads.pointD, 0.0, 0.0, kRed, false);
    }

    dc.RestoreDC(saved);
}

} // namespace detail
