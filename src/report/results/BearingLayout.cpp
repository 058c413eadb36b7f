/*
 * Draws the wall, its surcharge, soil, reinforced zone and loads to one scale inside a fixed part
 * of the page. MakeLayout first turns the five structure kinds into one Layout in twips, with y
 * growing upward from the base, and the drawing functions then work from that. The scale makes
 * embedment plus height 2000 twips, so a tall and a low wall fill the same space. Painting order
 * matters, since later filled shapes cover earlier ones. DrawBearingLayout keeps the caller's pen
 * and brush and restores them at the end.
 */
#include "report/results/BearingLayout.h"


#include "framework/gfx/DC.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "report/ScaleBar.h"
#include "report/input/PrintLoads.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/WallSurcharge.h"

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace report {

namespace {

constexpr double kPi = 3.1415926535; // the drawing's own value of pi
double Deg(double a) { return a * kPi / 180.0; }

// X0, Y0 is the foot of the wall face, where the outlines start. XR is the right edge at which
// ground surfaces are cut off.
constexpr int X0 = kLayoutX0;
constexpr int Y0 = kLayoutY0;
constexpr int XR = kLayoutRight;

int Twip(double v) { return fw::ToCoord(v); }

fw::Point P(double x, double y) { return {Twip(x), Twip(y)}; }

// num / den, 0 where den is zero.
double Over(double num, double den) { return std::fabs(den) > 1e-12 ? num / den : 0.0; }

enum class Kind { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };

// Simple geometry wins whatever the structure code says. Any structure code not listed is drawn as
// back-to-back.
Kind KindOf(const CQzApp& a)
{
    if (a.m_geometryKind == GEOMETRY_SIMPLE) return Kind::Simple;
    switch (a.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return Kind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return Kind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return Kind::Trapezoidal;
    default: return Kind::BackToBack;
    }
}

// What the drawing needs of the structure, twips unless said.
struct Layout {
    // The defaults matter: MakeLayout fills only the lengths its kind has, and the shared drawing
    // code relies on the others being zero.
    Kind kind = Kind::Simple;
    double E = 0, H = 0; // display units
    double s = 0;        // twips per display unit
    // Full face height from the base, embedment, and length of the reinforced zone.
    double h = 0, e = 0, l = 0;
    // Horizontal offset of the face top due to batter, run and rise of the backslope, then the
    // offset and rise from the lower face top to where the surcharge starts.
    double b = 0, r = 0, t = 0, fx = 0, fy = 0;
    double o = 0, h2 = 0; // superimposed: offset of the upper wall, face height of the lower one
    // Surcharge pressures in display units, used only to decide whether the band is drawn.
    double dead = 0, live = 0;
    bool strip = false, isolated = false, point = false, horizontal = false;
    LayoutPoint K;        // crest of the structure
    LayoutPoint K2, T;    // superimposed: lower crest, top of the upper wall
    double w = 0;         // back-to-back: distance between the faces
};

// Stored lengths become display units through the length factor, then twips through the scale.
// When there is no usable scale it returns early with s at 0 and the twip lengths unset, so
// callers must test s first.
Layout MakeLayout(const CQzView& view)
{
    const CQzApp& a = view.App();
    const double L = view.m_factorLength;
    Layout g;
    g.kind = KindOf(a);
    g.E = a.m_embedment * L;
    double q = 0;
    if (g.kind == Kind::Superimposed) {
        // Height gained on the slope between the two walls: what the slope climbs within the
        // offset, but no more than its full rise. With tan 0.5, an offset of 4 and a rise of 1.5,
        // the climb of 2 is cut to 1.5.
        const double reach = std::tan(Deg(a.m_superBackslope2)) * a.m_superOffset * L;
        q = reach < a.m_superBackslopeRise2 * L ? reach : a.m_superBackslopeRise2 * L;
    }
    switch (g.kind) {
    case Kind::Simple: g.H = a.m_wallHeight * L; break;
    // Only the lower height sets the scale; the upper step is drawn above the 2000 twips.
    case Kind::Abutment: g.H = a.m_abutH * L; break;
    case Kind::Superimposed: g.H = (a.m_superH1 + a.m_superH2) * L + q; break;
    case Kind::Trapezoidal: g.H = a.m_trapH * L; break;
    case Kind::BackToBack: g.H = a.m_b2bH * L; break;
    }
    g.s = BearingLayoutScale(g.E, g.H);
    if (g.s <= 0) return g;
    const double s = g.s, EH = g.E + g.H;
    g.h = EH * s;
    g.e = g.E * s;
    g.l = a.m_bearingBaseLengthStatic * L * s;

    // Run of a slope of the given rise behind a structure's top; a level
    // slope (tan 0) has no end within the page.
    const auto run = [&](double rise, double angle) { return Over(rise * L, std::tan(Deg(angle + 0.0001))) * s; };
    // Surcharges in display units.
    const WallSurcharge load = WallSurchargeOf(a);
    g.dead = load.dead * view.m_factorPressure;
    g.live = load.live * view.m_factorPressure;
    g.strip = load.strip;
    g.isolated = load.isolated;
    g.point = load.point;
    g.horizontal = load.horizontal;
    switch (g.kind) {
    case Kind::Simple:
        g.b = std::tan(Deg(a.m_runBatter)) * EH * s;
        // A level backslope gets a run far beyond the page, so SlopeCrest cuts it at the right
        // edge with practically no rise.
        g.r = a.m_runBackslopeAngle < 0.0001 ? 100000000.0
                                              : Over(a.m_backslopeRise * L, std::tan(Deg(a.m_runBackslopeAngle))) * s;
        g.t = a.m_backslopeRise * L * s;
        break;
    case Kind::Abutment:
        g.fx = a.m_abutD * L * s;
        g.fy = a.m_abutHPrime * L * s;
        break;
    case Kind::Superimposed:
        g.r = run(a.m_superBackslopeRise1, a.m_superBackslope1);
        g.t = a.m_superBackslopeRise1 * L * s;
        g.o = a.m_superOffset * L * s;
        // Lets the surcharge band start at the top of the upper wall, as it does at the abutment's
        // upper step.
        g.fx = g.o;
        break;
    case Kind::Trapezoidal:
        g.b = std::tan(Deg(a.m_trapBatter)) * EH * s;
        g.r = run(a.m_trapBackslopeRise, a.m_trapBackslope);
        g.t = a.m_trapBackslopeRise * L * s;
        break;
    case Kind::BackToBack:
        g.b = std::tan(Deg(a.m_b2bBatter)) * EH * s;
        g.r = run(a.m_b2bBackslopeRise, a.m_b2bBackslope);
        g.t = a.m_b2bBackslopeRise * L * s;
        g.w = a.m_b2bDistanceW * L * s;
        break;
    }

    if (g.kind == Kind::Superimposed) {
        const double h1 = a.m_superH1 * L * s;
        const double h2 = g.h2 = (a.m_superH2 * L + g.E) * s;
        const double r2 = run(a.m_superBackslopeRise2, a.m_superBackslope2);
        const double t2 = a.m_superBackslopeRise2 * L * s;
        // If the lower slope ends before the upper wall, its crest is drawn at full rise.
        // Otherwise it is cut at the wall: a run of 400 and a rise of 200 with an offset of 300
        // give a height of 150.
        g.K2 = Twip(r2) <= g.o ? LayoutPoint{X0 + r2, Y0 + h2 + t2}
                               : LayoutPoint{X0 + g.o, Y0 + h2 + g.o * Over(t2, r2)};
        // The upper wall stands on the slope at its foot, so the height gained there is added to
        // both face heights.
        g.T = {X0 + g.o, Y0 + h2 + h1 + q * s};
        g.K = SlopeCrest(g.T.x, g.T.y, g.r, g.t);
    } else {
        // An abutment has no batter, run or rise here, so its crest falls on the top of the lower
        // face.
        g.K = SlopeCrest(X0 + g.b, Y0 + g.h, g.r, g.t);
    }
    return g;
}

void Polygon(fw::DC& dc, const std::vector<fw::Point>& pts) { dc.Polygon(pts); }

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(Twip(x1), Twip(y1));
    dc.LineTo(Twip(x2), Twip(y2));
}

// Selects no brush, so these polygons take whatever brush the caller had. Apart from back-to-back,
// each shape follows the ground to XR and closes along the base.
void Outline(fw::DC& dc, const Layout& g)
{
    switch (g.kind) {
    case Kind::Simple:
    case Kind::Trapezoidal:
        Polygon(dc, {P(X0, Y0), P(X0 + g.b, Y0 + g.h), P(g.K.x, g.K.y), P(XR, g.K.y), P(XR, Y0)});
        break;
    case Kind::Abutment:
        Polygon(dc, {P(X0, Y0), P(X0, Y0 + g.h), P(X0 + g.fx, Y0 + g.h), P(X0 + g.fx, Y0 + g.h + g.fy),
                     P(XR, Y0 + g.h + g.fy), P(XR, Y0)});
        break;
    case Kind::Superimposed:
        Polygon(dc, {P(X0, Y0), P(X0, Y0 + g.h2), P(g.K2.x, g.K2.y), P(X0 + g.o, g.K2.y), P(g.T.x, g.T.y),
                     P(g.K.x, g.K.y), P(XR, g.K.y), P(XR, Y0)});
        break;
    case Kind::BackToBack:
        // Only the rectangle between the two faces is drawn, without batter or backslope.
        Polygon(dc, {P(X0, Y0), P(X0, Y0 + g.h), P(X0 + g.w, Y0 + g.h), P(X0 + g.w, Y0)});
        break;
    }
}


// Back-to-back walls: the dashed centre line between the walls and its mark.
void CentreLine(fw::DC& dc, const Layout& g, const fw::Font& titleFont)
{
    const double x = X0 + g.w / 2, h = g.h;
    const fw::Pen thick = SolidPen(30), thin = SolidPen(10);
    dc.SelectPen(thick);
    // dash, gap, dash, gap, ... from h/8 below the base
    const double steps[] = {h / 4, h / 10, h / 10, h / 10, h / 4, h / 10, h / 10, h / 10, h / 4, h / 10, h / 10};
    // The steps add up to 1.55 h. With h = 2000 the line runs from 250 twips below the base to
    // 2850 above it.
    double y = Y0 - h / 8;
    for (int k = 0; k < 11; ++k) {
        // Even steps are dashes and odd ones gaps; y advances for both, so it ends at the top of
        // the last dash.
        if (k % 2 == 0) Line(dc, x, y, x, y + steps[k]);
        y += steps[k];
    }
    const double yT = y;
    dc.SetTextColor(fw::kBlack);
    TextIn(dc, titleFont, Twip(x - 80), Twip(yT + 280), "C");
    dc.SelectPen(thin);
    // A thin L drawn across the letter C completes the usual centre line sign.
    dc.MoveTo(Twip(x), Twip(yT + 200));
    dc.LineTo(Twip(x), Twip(yT + 80));
    dc.LineTo(Twip(x + 80), Twip(yT + 80));
}

void SurchargeBand(fw::DC& dc, const CQzApp& a, const Layout& g)
{
    // The band is 800 twips high whatever the pressure; it shows that a surcharge exists, not its
    // size.
    if (!(g.dead > 0.01 || g.live > 0.01)) return;
    dc.SelectPen(SolidPen(2));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(166, 202, 240)));
    // The structure code is tested as well because KindOf also returns BackToBack for codes it
    // does not list; those get the general band below.
    if (g.kind == Kind::BackToBack && a.m_structureKind == STRUCTURE_BACK_TO_BACK) {
        // Stops the band 8 twips short of the centre line.
        const double xc = X0 + g.w / 2 - 8;
        Polygon(dc, {P(X0 + g.b, Y0 + g.h), P(g.K.x, g.K.y), P(xc, g.K.y), P(xc, g.K.y + 800), P(g.K.x, g.K.y + 800),
                     P(X0 + g.b, Y0 + g.h + 800)});
        return;
    }
    const LayoutPoint A{X0 + g.fx + g.b, Y0 + g.fy + g.h};
    // The crest is worked out again from the shifted start, because for an abutment the stored
    // crest lies on the lower face, not on the upper step.
    const LayoutPoint D = SlopeCrest(A.x, A.y, g.r, g.t);
    Polygon(dc, {P(A.x, A.y), P(D.x, D.y), P(XR, D.y), P(XR, D.y + 800), P(D.x, D.y + 800), P(A.x, A.y + 800)});
}

// The ground in front of the wall is described by a level bench, then the run and fall of a slope.
// Which inputs supply them depends on the design method.
void FoundationSoil(fw::DC& dc, const CQzView& view, const Layout& g)
{
    const CQzApp& a = view.App();
    const double L = view.m_factorLength, s = g.s;
    double bench = 0, fr = 0, ft = 0;
    if (a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020) {
        if (a.m_frontSoilSloping != 0) {
            // The bench exists only under these two methods; elsewhere it stays 0 and the slope
            // starts at the face.
            bench = Twip(a.m_frontBenchBs * L * s);
            const double tanA = std::tan(Deg(a.m_frontSlopeAngle));
            // A slope of 0 degrees has no run: the ground in front is drawn level.
            if (std::fabs(tanA) > 1e-12) {
                ft = a.m_frontSlopeHs * L * s;
                fr = ft / tanA;
            }
        }
    } else {
        ft = a.m_frontSlopeHs * L * s;
        // The run follows from the named ratio: at 3H:2V a fall of 200 twips runs 300. Any other
        // kind clears the fall too, so the ground is level.
        switch (a.m_frontSlopeKind) {
        case FRONT_SLOPE_2H_1V: fr = 2 * ft; break;
        case FRONT_SLOPE_3H_1V: fr = 3 * ft; break;
        case FRONT_SLOPE_3H_2V: fr = 1.5 * ft; break;
        default: fr = ft = 0; break;
        }
    }
    dc.SelectPen(SolidPen(2));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(204, 102, 102)));
    // Shift of a battered face at ground level, by similar triangles: an embedment of 200, a
    // batter of 400 and a height of 2000 give 40.
    const double e = g.e, face = Over(e * g.b, g.h);
    // The fixed points form the ragged lower edge and the base level. They are literals and do not
    // follow a change of X0, Y0 or XR.
    std::vector<fw::Point> pts = {{1240, -12850}, {3120, -12900}, {4580, -12880}, {5260, -12940}, {6140, -12800},
                                  {6340, -12960}, {7200, -12900}, {7420, -12800}, {8000, -12780}, {8200, -12880},
                                  {8980, -12740}, {9180, -12780}, {9860, -12700}, {10060, -12580}, {10740, -12230},
                                  {11000, -12000}, {11000, -11500}, {3500, -11500}};
    // From the foot the border climbs the buried face to ground level, crosses the bench, descends
    // the slope and runs level for 2260 twips. Without bench and slope it ends at x 1240, straight
    // above the first point.
    pts.push_back(P(3500 + face, -11500 + e));
    pts.push_back(P(3500 - bench + face, -11500 + e));
    pts.push_back(P(3500 - bench - fr, -11500 + e - ft));
    pts.push_back(P(3500 - bench - 2260, -11500 + e - ft));
    Polygon(dc, pts);
}

// The zone is cut off by a vertical at the static base length, so its top depends on whether that
// vertical meets the face, the backslope or the level ground behind the crest.
void ReinforcedZone(fw::DC& dc, const Layout& g)
{
    dc.SelectPen(SolidPen(2));
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    const double l = g.l;
    switch (g.kind) {
    case Kind::Simple:
    case Kind::Abutment:
    case Kind::Trapezoidal: {
        LayoutPoint third = g.K;
        double y3 = 0;
        if (l <= g.b) {
            // Under the battered face; a face without batter has nothing
            // above the base there.
            y3 = g.b > 0 ? Y0 + l * g.h / g.b : Y0;
            third = {X0 + l, y3};
        } else if (l <= g.b + g.r) {
            // The cut meets the backslope: with no batter, a run of 800 and a rise of 200, a
            // length of 400 ends 100 above the face top.
            y3 = Y0 + g.h + (l - g.b) * Over(g.t, g.r);
        } else {
            y3 = Y0 + g.h + g.t;
        }
        Polygon(dc, {P(X0, Y0), P(X0 + g.b, Y0 + g.h), P(third.x, third.y), P(X0 + l, y3), P(X0 + l, Y0)});
        break;
    }
    case Kind::Superimposed: {
        // The order runs from the foot up over both walls and back to the base. T appears twice so
        // that the shorter cases can move points without changing their number.
        std::array<LayoutPoint, 9> p = {LayoutPoint{X0, Y0},
                                        {X0, Y0 + g.h2},
                                        g.K2,
                                        {X0 + g.o, g.K2.y},
                                        g.T,
                                        g.T,
                                        g.K,
                                        {X0 + l, g.K.y},
                                        {X0 + l, Y0}};
        // The zone ends before the upper wall: the points in between collapse onto one corner,
        // leaving a rectangle as high as the lower face.
        if (l <= g.o) {
            for (int k = 2; k <= 6; ++k) p[k] = {X0 + l, Y0 + g.h2};
            p[7] = {X0 + l, Y0};
            p[8] = {X0, Y0};
        } else if (l <= g.o + g.r) {
            // The zone ends on the upper backslope, so both crest points move to where the cut
            // meets it.
            p[5] = p[6] = {X0 + l, g.T.y + (l - g.o) * Over(g.t, g.r)};
            p[7] = {X0 + l, Y0};
            p[8] = {X0, Y0};
        }
        std::vector<fw::Point> pts;
        for (const LayoutPoint& q : p) pts.push_back(P(q.x, q.y));
        Polygon(dc, pts);
        break;
    }
    case Kind::BackToBack:
        Polygon(dc, {P(X0, Y0), P(X0 + g.b, Y0 + g.h), P(X0 + g.b + l, Y0 + g.h), P(X0 + g.b + l, Y0)});
        break;
    }
}

// A downward arrow onto (x, y), its label above it.
void DownArrow(fw::DC& dc, double x, double y, fw::Color color, const char* label)
{
    dc.SelectPen(SolidPen(20, color));
    // The thick shaft stops 40 twips above the target and leaves the tip to the thin head. The
    // arrow's length is fixed and does not show the size of the load.
    Line(dc, x, y + 40, x, y + 1000);
    dc.SelectPen(SolidPen(6, color));
    dc.MoveTo(Twip(x - 60), Twip(y + 200));
    dc.LineTo(Twip(x), Twip(y));
    dc.LineTo(Twip(x + 60), Twip(y + 200));
    dc.TextOut(Twip(x - 60), Twip(y + loads::kLabelRise), label);
}

// The table must be in display units, since its distances are multiplied by the scale alone. The
// entries of one kind of load lie next to each other, so k steps from one load to the next.
void DrawLoads(fw::DC& dc, const CQzView& view, const Layout& g, std::span<const double, kPrintLoadCount> table)
{
    const CQzApp& a = view.App();
    // Load distances count from the top of the face, which for superimposed walls is the upper
    // one.
    const double s = g.s, xf = X0 + g.b + g.o;
    const bool abutment = a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT;
    // Height of the ground at distance d behind the face top.
    const auto ground = [&](double d) {
        const double x = xf + d * s;
        // From the crest of the backslope on, the ground is level at the full rise.
        if (g.b + g.r + g.o <= x - X0) return Y0 + g.h + g.t;
        return Y0 + g.h + std::tan(Deg(a.m_runBackslopeAngle + 0.0001)) * d * s;
    };
    if (g.horizontal) {
        for (int k = 0; k < 2; ++k) {
            if (!(table[loads::kHorizPh + k] > 0.001)) continue;
            // The first value is the length of the footing behind the face, the second its depth
            // below the face top.
            const double lb = table[loads::kHorizLb + k] * s, zh = table[loads::kHorizZh + k] * s;
            const double x = xf + lb, y = Y0 + g.h - zh;
            dc.SelectPen(SolidPen(40));
            // Draws an L: the base from the face to x, then the stem up to the level of the face
            // top.
            dc.MoveTo(Twip(x - lb), Twip(y - 20));
            dc.LineTo(Twip(x), Twip(y - 20));
            dc.LineTo(Twip(x), Twip(y + zh));
            const fw::Color green = fw::RGB(0, 255, 0);
            dc.SelectPen(SolidPen(20, green));
            // The arrow points left, out of the soil towards the face.
            Line(dc, x - 1000, y, x, y);
            dc.SelectPen(SolidPen(6, green));
            dc.MoveTo(Twip(x - 800), Twip(y - 30));
            dc.LineTo(Twip(x - 1000), Twip(y));
            dc.LineTo(Twip(x - 800), Twip(y + 30));
            dc.TextOut(Twip(x - 1000), Twip(y - 200), k == 1 ? "[H2]" : abutment ? "[H]" : "[H1]");
        }
    }
    // Isolated and strip loads: a footing and an arrow onto it.
    const auto footed = [&](double d, double depth, double width, fw::Color color, const char* label) {
        // With 200 twips per unit, a load at distance 2, depth 0.5 and width 1 lies 400 behind the
        // face top, 100 below ground, and its footing reaches 100 to each side.
        const double x = xf + d * s, y = ground(d) - depth * s, w2 = width / 2 * s;
        dc.SelectPen(SolidPen(40));
        Line(dc, x - w2, y, x + w2, y);
        DownArrow(dc, x, y, color, label);
    };
    if (g.isolated) {
        static constexpr const char* labels[] = {"[ I1 ]", "[ I2 ]", "[ I3 ]"};
        for (int k = 0; k < 3; ++k)
            if (table[loads::kIsoTotal + k] > 0.001)
                footed(table[loads::kIsoD + k], table[loads::kIsoDepth + k], table[loads::kIsoB + k],
                       fw::RGB(255, 255, 0), labels[k]);
    }
    if (g.strip) {
        // An abutment names its first strip load [S], as it names its first horizontal load [H].
        const char* labels[] = {abutment ? "[S]" : "[S1]", "[S2]", "[S3]"};
        for (int k = 0; k < 3; ++k)
            if (table[loads::kStripPvDead + k] + table[loads::kStripPvLive + k] > 0.001)
                footed(table[loads::kStripD + k], table[loads::kStripDepth + k], table[loads::kStripB + k],
                       fw::RGB(0, 0, 255), labels[k]);
    }
    if (g.point) {
        // A point load has no footing and no minimum size: the flag alone brings the arrow, set on
        // the ground surface.
        const double d = table[loads::kPointD];
        DownArrow(dc, xf + d * s, ground(d), fw::RGB(255, 0, 0), "[P]");
    }
}

void ScaleBar(fw::DC& dc, const CQzView& view, const Layout& g)
{
    dc.TextOut(2000, -13200, "SCALE:");
    DrawScaleBar(dc, g.H, g.s, view.m_printUnits != 0, [&](int x, std::string_view text) { dc.TextOut(x, kScaleLabelY, text); });
}

} // namespace

// Returns twips per display unit, for example 2000 / 10 = 200 for an embedment of 1 and a height
// of 9.
double BearingLayoutScale(double embedment, double height)
{
    const double eh = embedment + height;
    // A sum that is not finite, or is practically zero or negative, gives 0, which the drawing
    // takes as the sign to leave itself out.
    if (!std::isfinite(eh) || eh <= 1e-9) return 0.0;
    return 2000.0 / eh;
}

// End of a slope starting at (ax, ay), cut at the right edge. With 1000 twips left, a run of 2000
// and a rise of 500, it ends at the edge, 250 higher.
LayoutPoint SlopeCrest(double ax, double ay, double run, double rise)
{
    // Compared in whole drawing coordinates, so a crest that would land on the edge counts as cut.
    if (Twip(ax + run) < XR) return {ax + run, ay + rise};
    if (!(std::fabs(run) > 1e-9)) return {ax < XR ? ax : XR, ay}; // no run: it ends where it starts
    return {static_cast<double>(XR), ay + (XR - ax) * rise / run};
}

} // namespace report

namespace report {

// Both ways out leave the text font selected; the caller's font is not restored.
void DrawBearingLayout(const CQzView& view, fw::DC& dc, const fw::Font& textFont, const fw::Font& titleFont,
                       std::span<const double, kPrintLoadCount> table)
{
    const Layout g = MakeLayout(view);
    if (g.s <= 0) {
        // No height, no scale: the page keeps its table without a drawing.
        dc.SelectFont(textFont);
        return;
    }
    // Taken before the first selection below, or the restore at the end would bring back the
    // drawing's own pen and brush.
    const fw::Pen pen = dc.CurrentPen();
    const fw::Brush brush = dc.CurrentBrush();
    dc.SelectPen(SolidPen(10));
    Outline(dc, g);
    if (g.kind == Kind::BackToBack) CentreLine(dc, g, titleFont);
    SurchargeBand(dc, view.App(), g);
    FoundationSoil(dc, view, g);
    // Drawn after the band and the soil so that it covers them where they overlap, and before the
    // loads so that arrows and footings stay visible on it.
    ReinforcedZone(dc, g);
    dc.SelectFont(textFont);
    DrawLoads(dc, view, g, table);
    ScaleBar(dc, view, g);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

} // namespace report
