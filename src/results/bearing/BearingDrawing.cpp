#include "results/bearing/BearingDrawing.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "results/detail/DetailPixels.h"
#include "results/external/ExternalDrawing.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bearing {

namespace {

// Degrees to radians as the screens compute (pi taken as 3.1415926535).
constexpr double kDeg = 0.017453292519444445;
constexpr fw::Color kSilver = fw::RGB(192, 192, 192);
constexpr fw::Color kSoil = fw::RGB(166, 202, 240);
constexpr fw::Color kZone = fw::RGB(128, 128, 128);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kYellow = fw::RGB(255, 255, 0);
constexpr fw::Color kFtGreen = fw::RGB(0, 128, 0);
constexpr fw::Color kLight = fw::RGB(0, 255, 0);
constexpr fw::Color kWater = fw::RGB(92, 161, 255);

using namespace detail::px;

void Text(fw::DC& dc, double x, double y, const std::string& text) { dc.TextOut(T(x), T(y), text); }

bool IsComplex(const CQzApp& app, int kind) { return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == kind; }
bool IsSimple(const CQzApp& app) { return app.m_geometryKind != GEOMETRY_COMPLEX; }

// An open head: two strokes meeting at the tip, `len` back along (dx, dy) and `side` to each side.
void OpenHead(fw::DC& dc, double tipX, double tipY, double dx, double dy, double len, double side)
{
    const double n = std::hypot(dx, dy);
    if (n <= 0.0) return;
    const double ux = dx / n, uy = dy / n;
    Line(dc, tipX + ux * len - uy * side, tipY + uy * len + ux * side, tipX, tipY);
    dc.LineTo(T(tipX + ux * len + uy * side), T(tipY + uy * len - ux * side));
}

// A filled triangle in the pen and brush of one colour.
void FilledHead(fw::DC& dc, fw::Color c, std::initializer_list<fw::Point> pts)
{
    dc.SelectPen(PenOf(1, c));
    dc.SelectBrush(fw::Brush::SolidBrush(c));
    std::vector<fw::Point> v(pts);
    dc.Polygon(v);
}

// A force inclined like Ft: 3-px shaft of 50 px and a filled head at its base point.
void InclinedForce(fw::DC& dc, fw::Color c, double xb, double yb, double t, double shaft = 50.0)
{
    dc.SelectPen(PenOf(3, c));
    Line(dc, xb, yb, xb + shaft, yb - shaft * t);
    FilledHead(dc, c, {{T(xb + 21), T(yb - 7 - 21 * t)}, {T(xb), T(yb)}, {T(xb + 21), T(yb + 7 - 21 * t)}});
}

// A vertical dimension line with open heads at both ends.
void VerticalDimension(fw::DC& dc, double x, double yTop, double yBottom)
{
    Line(dc, x, yTop, x, yBottom);
    OpenHead(dc, x, yTop, 0, yBottom > yTop ? 1 : -1, 9, 3);
    OpenHead(dc, x, yBottom, 0, yBottom > yTop ? -1 : 1, 9, 3);
}

std::string LineLoadText(const BearingDrawInputs& in, const char* label, double valueKnPerM)
{
    return std::string(label) + fw::Format("%.1f", valueKnPerM * in.m_factorForcePerLength) +
           (in.m_units == 0 ? " kN/m" : " lb/ft");
}

// The texts beside the back of the reinforced zone (the thrust, its angle,
// the surcharge force, their heights, the water), placed in the order they
// are drawn: each ends inside the window and left of a line it must not
// cross (the water's height dimension, drawn last), and one that would
// run into a text placed before it moves a line down, then up, then two,
// until it is clear (a long base puts the back of the zone near the
// window's edge, and Imperial forces are long: "Ft = 57975.0 lb/ft").
// Whether the segment from (ax, ay) to (bx, by) passes through the box,
// widened by a pixel all round: a line that grazes a text touches its
// letters.
bool SegmentMeets(double ax, double ay, double bx, double by, const fw::Rect& r)
{
    return fw::SegmentMeetsBox(ax, ay, bx, by, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
}

class SideTexts {
public:
    SideTexts(fw::DC& dc, double right) : m_dc(dc), m_right(T(right)) {}
    void Avoid(const fw::Rect& line) { m_line = line; }
    // A slanted line the texts keep off, as a force's direction.
    void AvoidSegment(double ax, double ay, double bx, double by) { m_segments.push_back({ax, ay, bx, by}); }

    // Draws the lines `step` pixels apart from where they are wanted, (x, y), or where they fit.
    void Draw(double x, double y, std::initializer_list<std::string> lines, double step = 0.0, bool outlined = false)
    {
        Place(x, y, lines, step, outlined, true);
    }
    // Draws a line of text at (x, y) only where it is clear there.
    bool DrawIfClear(double x, double y, const std::string& text) { return Place(x, y, {text}, 0.0, false, false); }

private:
    bool Place(double x, double y, std::initializer_list<std::string> lines, double step, bool outlined, bool moves)
    {
        std::vector<int> widths;
        int width = 0, height = 0;
        for (const std::string& text : lines) {
            const fw::Size e = m_dc.GetTextExtent(text);
            widths.push_back(e.cx);
            width = std::max(width, e.cx);
            height = std::max(height, e.cy);
        }
        const int margin = outlined ? 1 : 0; // the outline around the letters
        auto lineTop = [&](int top, std::size_t k) { return top + T(step * static_cast<double>(k)); };
        auto box = [&](int shift) {
            const int top = T(y) + shift * height;
            int left = std::min(T(x), m_right - 2 - margin - width);
            // Left of the line where one of the texts would cross it.
            for (std::size_t k = 0; k < widths.size() && m_line.Width() > 0; ++k)
                if (Meets({left - margin, lineTop(top, k) - margin, left + widths[k] + margin, lineTop(top, k) + height + margin}, m_line))
                    left = std::min(left, m_line.left - 1 - margin - width);
            return fw::Rect{left - margin, top - margin, left + width + margin, lineTop(top, widths.size() - 1) + height + margin};
        };
        fw::Rect at = box(0);
        if (!moves && Hits(at)) return false;
        for (int k = 1; k <= 20 && Hits(at); ++k) at = box(k % 2 ? (k + 1) / 2 : -k / 2);
        m_taken.push_back(at);
        std::size_t k = 0;
        for (const std::string& text : lines) {
            const int top = lineTop(at.top + margin, k++);
            if (outlined) fw::OutlinedTextOut(m_dc, at.left + margin, top, text);
            else m_dc.TextOut(at.left + margin, top, text);
        }
        return true;
    }

    // Boxes that share more than `slack` pixels both across and down.
    static bool Meets(const fw::Rect& a, const fw::Rect& b, int slack = 0)
    {
        return std::min(a.right, b.right) - std::max(a.left, b.left) > slack &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > slack;
    }
    // Side by side, texts keep a gap of four pixels (less reads as one
    // text); one over the other, a pixel in common is the outline of one
    // touching the other's letters, not one over the other.
    bool Hits(const fw::Rect& r) const
    {
        auto near = [&](const fw::Rect& o) {
            return std::min(r.right + 4, o.right) - std::max(r.left - 4, o.left) > 0 &&
                   std::min(r.bottom, o.bottom) - std::max(r.top, o.top) > 1;
        };
        return std::any_of(m_taken.begin(), m_taken.end(), near) ||
               std::any_of(m_segments.begin(), m_segments.end(),
                           [&](const std::array<double, 4>& l) { return SegmentMeets(l[0], l[1], l[2], l[3], r); });
    }
    fw::DC& m_dc;
    int m_right;
    fw::Rect m_line{};
    std::vector<fw::Rect> m_taken;
    std::vector<std::array<double, 4>> m_segments;
};

// Backslope rise of the kind, in metres.
double BackslopeRise(const CQzApp& app)
{
    if (IsComplex(app, STRUCTURE_SUPERIMPOSED)) return app.m_superBackslopeRise1;
    if (IsComplex(app, STRUCTURE_TRAPEZOIDAL)) return app.m_trapBackslopeRise;
    if (IsComplex(app, STRUCTURE_BACK_TO_BACK)) return app.m_b2bBackslopeRise;
    return app.m_backslopeRise;
}

// The frame of one paint in pixels (names as the drawing's description uses them).
struct Frame {
    double w = 0, h = 0, x0 = 0, y0 = 0, s = 0, hd = 0, l = 0, L = 0, t = 0, f = 0, g = 0, r = 0;
    // Superimposed walls.
    double o = 0, hL = 0, hU = 0, rU = 0, g1 = 0, r1 = 0, g2 = 0, r2 = 0;
    double b = 0; // back-to-back distance
};

double SlopeRun(double riseM, double angleDeg, double fLength, double s)
{
    const double tg = std::tan(angleDeg * kDeg);
    return tg != 0.0 ? riseM * fLength / tg * s : 100000000.0;
}

} // namespace

BearingDrawInputs TakeBearingDrawInputs(const CQzApp& app)
{
    BearingDrawInputs in;
    in.m_units = app.m_unitSystem == UNITS_SI ? 0 : 1;
    const UnitFactors uf = UnitFactorsFor(in.m_units == 0 ? UNITS_SI : UNITS_IMPERIAL);
    const double fL = in.m_factorLength = uf.length;
    const double fS = in.m_factorStress = uf.pressure;
    const double fP = in.m_factorForcePerLength = uf.forcePerLength;
    const double fF = uf.force;

    in.m_drawBatter = app.m_runBatter;
    in.m_drawBackslope = app.m_runBackslopeAngle;
    in.m_drawSuperOffset = app.m_superOffset * fL;
    in.m_drawE1 = app.m_embedmentE1 * fL;
    in.m_drawSuperRise = std::min(app.m_superBackslopeRise2 * fL, std::tan(app.m_superBackslope2 * kDeg) * in.m_drawSuperOffset);

    auto simpleLoads = [&] {
        TakeSurfaceLoads(app, fL, fP, fF,
                         {in.m_drawStripP, in.m_drawStripD, in.m_drawStripB, in.m_drawStripY, in.m_drawIsoP, in.m_drawIsoD,
                          in.m_drawIsoB, in.m_drawIsoY, in.m_drawHorizP, in.m_drawHorizLb, in.m_drawHorizZh, &in.m_drawPointD});
    };

    if (IsSimple(app) || app.m_structureKind < STRUCTURE_BRIDGE_ABUTMENT || app.m_structureKind > STRUCTURE_BACK_TO_BACK) {
        in.m_drawH = app.m_wallHeight * fL;
        in.m_drawSurcharge = (app.m_deadSurcharge + app.m_liveSurcharge) * fS;
        in.m_drawHasStrip = app.m_hasStripLoad;
        in.m_drawHasIsolated = app.m_hasIsolatedLoad;
        in.m_drawHasPoint = app.m_hasPointLoad;
        in.m_drawHasHorizontal = app.m_hasHorizontalLoad;
        simpleLoads();
    } else if (app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT) {
        in.m_drawH = app.m_abutH * fL;
        in.m_drawSurcharge = (app.m_abutDeadSurcharge + app.m_abutLiveSurcharge) * fS;
        in.m_drawOffset = app.m_abutD * fL;
        in.m_drawFootingHeight = app.m_abutHPrime * fL;
        in.m_drawHasStrip = app.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? app.m_abutHasVerticalLoad : 0;
        in.m_drawHasIsolated = app.m_abutHasIsolatedLoad;
        in.m_drawHasPoint = app.m_abutHasPointLoad;
        in.m_drawHasHorizontal = app.m_abutHasHorizontalLoad;
        in.m_drawAbutLoadX = app.m_abutD * fL;
        in.m_drawStripP[0] = (app.m_abutPvDead + app.m_abutPvLive) * fP;
        in.m_drawStripD[0] = app.m_abutLoadDistance * fL;
        in.m_drawHorizP[0] = app.m_abutPh * fP;
        in.m_drawHorizLb[0] = (app.m_abutD - app.m_abutB - app.m_abutFw / 2.0) * fL;
        in.m_drawHorizZh[0] = -(app.m_abutT + app.m_abutFh) * fL;
    } else if (app.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        in.m_drawH = app.m_superH2 * fL + app.m_superH1 * fL + in.m_drawSuperRise;
        in.m_drawSurcharge = (app.m_superDeadSurcharge + app.m_superLiveSurcharge) * fS;
        in.m_drawOffset = app.m_superOffset * fL;
        in.m_drawHasStrip = app.m_superHasStripLoad;
        in.m_drawHasIsolated = app.m_superHasIsolatedLoad;
        in.m_drawHasPoint = app.m_superHasPointLoad;
        in.m_drawHasHorizontal = app.m_superHasHorizontalLoad;
        simpleLoads();
    } else if (app.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        in.m_drawH = app.m_trapH * fL;
        in.m_drawSurcharge = (app.m_trapDeadSurcharge + app.m_trapLiveSurcharge) * fS;
        in.m_drawHasStrip = app.m_trapHasStripLoad;
        in.m_drawHasIsolated = app.m_trapHasIsolatedLoad;
        in.m_drawHasPoint = app.m_trapHasPointLoad;
        in.m_drawHasHorizontal = app.m_trapHasHorizontalLoad;
        simpleLoads();
    } else {
        in.m_drawH = app.m_b2bH * fL;
        in.m_drawSurcharge = (app.m_b2bDeadSurcharge + app.m_b2bLiveSurcharge) * fS;
        in.m_drawHasStrip = app.m_b2bHasStripLoad;
        in.m_drawHasIsolated = app.m_b2bHasIsolatedLoad;
        in.m_drawHasPoint = app.m_b2bHasPointLoad;
        in.m_drawHasHorizontal = app.m_b2bHasHorizontalLoad;
        simpleLoads();
    }
    return in;
}

FreeBodyForces ForcesOfDesignSearch(const CQzApp& app, int view)
{
    FreeBodyForces f;
    const bool seismic = view == 1;
    const double* block = seismic ? app.m_bearingSearchSeismic : app.m_bearingSearchStatic;
    const std::string& governing = seismic ? app.m_bearingGoverningSeismic : app.m_bearingGoverningStatic;
    const int k = governing == "ECCENT" ? 0 : 20;
    for (int i = 0; i < 3; ++i) {
        f.strip[i] = block[12 + i + k];
        f.stripHeight[i] = block[15 + i + k];
        f.iso[i] = block[18 + i + k];
        f.isoHeight[i] = block[21 + i + k];
    }
    f.point = block[24 + k];
    f.pointHeight = block[25 + k];
    for (int i = 0; i < 2; ++i) {
        f.horizHeight[i] = block[26 + i + k];
        f.horiz[i] = block[28 + i + k];
    }
    f.heightFt = block[30 + k];
    f.heightFq = block[31 + k];
    if (seismic) {
        f.ft = app.m_bearingSearchSeismic2[0];
        f.fq = app.m_bearingSearchSeismic2[1];
        f.r = app.m_bearingSearchSeismic2[2];
        f.e = app.m_bearingSearchSeismic2[3];
        f.length = app.m_reqLengthBearingSeismic;
    } else {
        f.ft = app.m_bearingSearchStatic2[0];
        f.fq = app.m_bearingSearchStatic2[1];
        f.r = app.m_bearingSearchStatic2[2];
        f.e = app.m_bearingSearchStatic2[4];
        f.length = app.m_reqLengthBearingStatic;
    }
    const double* terms = app.m_mode == MODE_DESIGN ? app.m_seismicThrustDesign : app.m_bearingFactorTerms;
    std::copy(terms, terms + 5, f.seismic);
    return f;
}

FreeBodyForces ForcesOfLayoutCheck(const CQzApp& app, int view)
{
    FreeBodyForces f;
    const bool seismic = view == 1;
    const double* F = seismic ? app.m_bearingForcesSeismic : app.m_bearingForcesStatic;
    const double* S = app.m_bearingForcesStatic; // heights of the load resultants
    f.heightFt = F[0];
    f.heightFq = F[1];
    f.ft = F[2];
    f.fq = F[3];
    f.r = F[4];
    for (int i = 0; i < 3; ++i) {
        f.strip[i] = F[5 + i];
        f.stripHeight[i] = S[8 + i];
        f.iso[i] = F[11 + i];
        f.isoHeight[i] = S[14 + i];
    }
    f.point = F[17];
    f.pointHeight = S[18];
    for (int i = 0; i < 2; ++i) {
        f.horizHeight[i] = S[19 + i];
        f.horiz[i] = F[21 + i];
    }
    f.e = seismic ? app.m_bearingESeismic : app.m_bearingEStatic;
    f.length = seismic ? app.m_bearingBaseLengthSeismic : app.m_bearingBaseLengthStatic;
    std::copy(app.m_bearingFactorTerms, app.m_bearingFactorTerms + 5, f.seismic);
    return f;
}

FreeBodyStyle DesignSearchStyle() { return FreeBodyStyle{}; }

FreeBodyStyle LayoutCheckStyle()
{
    FreeBodyStyle s;
    s.titlesInDesignModeOnly = true;
    s.setbackForAllButAbutment = true;
    s.abutmentFootingLine = true;
    s.angleTextIsTheta = true;
    s.fqDimensionX = 30;
    s.fqValueX = 20;
    s.massWidthForEveryMethod = true;
    s.legendX = 0.48;
    s.firstHorizontalDarkGreen = true;
    return s;
}

FreeBodyScale ScaleOf(const CQzApp& app, const BearingDrawInputs& in, double lengthM, int w, int h)
{
    FreeBodyScale sc;
    sc.x0 = 0.55 * w;
    sc.y0 = 0.5 * h;
    sc.hd = app.m_embedment * in.m_factorLength + in.m_drawH;
    sc.lengthShown = lengthM * in.m_factorLength;
    // Without a positive design height there is no scale: nothing is drawn to it.
    if (!(sc.hd > 0.0) || h <= 0) return sc;
    const double k = IsSimple(app) ? 0.2 : 0.25;
    sc.s = k * h / sc.hd;
    if (sc.lengthShown > 0.0 && 2.0 * sc.hd <= sc.lengthShown) sc.s *= sc.hd / sc.lengthShown;
    return sc;
}

void ReadOut(const CQzApp& app, const BearingDrawInputs& in, double lengthM, int w, int h, int x, int y,
             std::string& xText, std::string& yText)
{
    const FreeBodyScale sc = ScaleOf(app, in, lengthM, w, h);
    const bool inside = x > T(0.4 * w) && x < w && y > 0 && y < T(0.75 * h);
    if (!inside || sc.s <= 0.0) {
        xText = "X = N/A";
        yText = "Y = N/A";
        return;
    }
    const char* unit = in.m_units == 0 ? " m." : " ft.";
    // The origin lies a rounding error off a whole pixel: it reads 0.00, not -0.00.
    auto shown = [](double v) { return std::fabs(v) < 0.005 ? 0.0 : v; };
    xText = "X = " + fw::Format("%.2f", shown((x - sc.x0) / sc.s)) + unit;
    yText = "Y = " + fw::Format("%.2f", shown((sc.y0 - y) / sc.s)) + unit;
}

namespace {

using Segment = std::array<double, 4>;

bool IsAbutment(const BearingDrawInputs& in) { return in.m_drawAbutLoadX != 0.0 || in.m_drawFootingHeight != 0.0; }

// Where a load figure stands: horizontal load i at the end of its arrow,
// a vertical load at the distance d from the face and y below the ground.
std::pair<double, double> HorizontalLoadAt(const BearingDrawInputs& in, const Frame& fr, int i)
{
    const double X = fr.x0 + fr.f + fr.s * in.m_drawHorizLb[i] + (IsAbutment(in) ? 0.0 : fr.s * in.m_drawOffset);
    return {X, fr.y0 - fr.hd + fr.s * in.m_drawHorizZh[i]};
}
std::pair<double, double> VerticalLoadAt(const BearingDrawInputs& in, const Frame& fr, double d, double y)
{
    const double X = fr.x0 + fr.f + fr.s * (d + in.m_drawOffset - in.m_drawAbutLoadX);
    const double ground = fr.f + fr.g + fr.s * in.m_drawOffset > X - fr.x0
                              ? fr.y0 - fr.hd - std::tan(in.m_drawBackslope * 3.1415926535 / 180.0) * fr.s * d
                              : fr.y0 - fr.hd - fr.r;
    return {X, ground + fr.s * y};
}

// The strokes of the load figures of step 11, each as wide as its pen:
// the texts placed before them keep off.
std::vector<Segment> LoadFigureLines(const BearingDrawInputs& in, const Frame& fr)
{
    std::vector<Segment> lines;
    auto wide = [&](double ax, double ay, double bx, double by, double half) {
        const bool across = std::fabs(bx - ax) >= std::fabs(by - ay);
        for (const double k : {-half, 0.0, half})
            lines.push_back(across ? Segment{ax, ay + k, bx, by + k} : Segment{ax + k, ay, bx + k, by});
    };
    if (in.m_drawHasHorizontal == 1)
        for (int i = 0; i < 2; ++i) {
            if (!(in.m_drawHorizP[i] > 0.001)) continue;
            const auto [X, Y] = HorizontalLoadAt(in, fr, i);
            wide(X - fr.s * in.m_drawHorizLb[i], Y + 1, X, Y + 1, 1);
            wide(X, Y + 1, X, Y - fr.s * in.m_drawHorizZh[i], 1);
            wide(X - 50, Y, X, Y, 1);
            wide(X - 50, Y, X - 40, Y, 3);
        }
    auto arrow = [&](double X, double Y) {
        wide(X, Y, X, Y - 50, 1);
        wide(X, Y, X, Y - 10, 3);
    };
    auto footed = [&](int has, const double* P, const double* D, const double* B, const double* Yd) {
        for (int i = 0; i < 3 && has == 1; ++i) {
            if (!(P[i] > 0.001)) continue;
            const auto [X, Y] = VerticalLoadAt(in, fr, D[i], Yd[i]);
            wide(X - fr.s * B[i] / 2, Y, X + fr.s * B[i] / 2, Y, 2);
            arrow(X, Y);
        }
    };
    footed(in.m_drawHasIsolated, in.m_drawIsoP, in.m_drawIsoD, in.m_drawIsoB, in.m_drawIsoY);
    footed(in.m_drawHasStrip, in.m_drawStripP, in.m_drawStripD, in.m_drawStripB, in.m_drawStripY);
    if (in.m_drawHasPoint == 1) {
        const auto [X, Y] = VerticalLoadAt(in, fr, in.m_drawPointD, 0.0);
        arrow(X, Y);
    }
    return lines;
}

// Step 11: the external loads, their legend and their resultants on the back of the zone.
void DrawLoads(fw::DC& dc, const BearingDrawInputs& in, const FreeBodyForces& F, const FreeBodyStyle& style,
               const FreeBodyView& view, const Frame& fr)
{
    const double s = fr.s, x0 = fr.x0, y0 = fr.y0, f = fr.f, t = fr.t, w = fr.w, h = fr.h;
    const double fL = in.m_factorLength;
    // The legend's row counter: "Horizontal Load" sets it to 0, every other kind adds 1.
    int row = -1;
    auto legend = [&](const char* text, fw::Color c, bool first) {
        row = first ? 0 : row + 1;
        dc.SetBkColor(kSilver);
        dc.SetTextColor(c);
        fw::LegibleTextOut(dc, T(style.legendX * w), T(0.03 * h * row), text);
    };
    auto resultantText = [&](double xb, double yb, double force, fw::Color c) {
        dc.SetBkColor(kSoil);
        dc.SetTextColor(c);
        Text(dc, xb + 78, yb - 5, LineLoadText(in, "", force));
    };
    const double xb = x0 + fr.l;

    if (in.m_drawHasHorizontal == 1) {
        legend("Horizontal Load", kLight, true);
        for (int i = 0; i < 2; ++i) {
            const auto [X, Y] = HorizontalLoadAt(in, fr, i);
            if (in.m_drawHorizP[i] > 0.001) {
                dc.SelectPen(PenOf(3, kFtGreen));
                Line(dc, X - s * in.m_drawHorizLb[i], Y + 1, X, Y + 1);
                dc.LineTo(T(X), T(Y - s * in.m_drawHorizZh[i]));
                dc.SelectPen(PenOf(3, kLight));
                Line(dc, X - 48, Y, X, Y);
                dc.SelectPen(PenOf(1, kLight));
                OpenHead(dc, X - 50, Y, 1, 0, 10, 3);
                if (view.m_showResultants == 1 && f / s + in.m_drawHorizLb[i] > fr.L) {
                    const double yb = y0 - s * fL * F.horizHeight[i];
                    const fw::Color c = style.firstHorizontalDarkGreen && i == 0 ? fw::RGB(0, 125, 0) : kLight;
                    dc.SelectPen(PenOf(3, kLight));
                    Line(dc, xb, yb, xb + 70, yb);
                    resultantText(xb, yb, F.horiz[i], c);
                    FilledHead(dc, kLight, {{T(xb + 21), T(yb - 7)}, {T(xb), T(yb)}, {T(xb + 21), T(yb + 7)}});
                }
            }
        }
    }
    auto vertical = [&](const double* P, const double* D, const double* B, const double* Yd, const double* force,
                        const double* height, fw::Color c, bool footing) {
        for (int i = 0; i < 3; ++i) {
            if (!(P[i] > 0.001)) continue;
            const auto [X, Y] = VerticalLoadAt(in, fr, D[i], Yd[i]);
            if (footing) {
                dc.SelectPen(PenOf(4, fw::kBlack));
                Line(dc, X - s * B[i] / 2, Y, X + s * B[i] / 2, Y);
            }
            dc.SelectPen(PenOf(3, c));
            Line(dc, X, Y - 2, X, Y - 50);
            dc.SelectPen(PenOf(1, c));
            OpenHead(dc, X, Y, 0, -1, 10, 3);
            if (view.m_showResultants == 1 && f / s + D[i] + B[i] / 2 > fr.L) {
                const double yb = y0 - s * fL * height[i];
                dc.SelectPen(PenOf(3, c));
                Line(dc, xb, yb, xb + 70, yb - 70 * t);
                dc.SetBkColor(kSoil);
                dc.SetTextColor(c);
                Text(dc, xb + 78, yb - 70 * t - 5, LineLoadText(in, "", force[i]));
                FilledHead(dc, c, {{T(xb + 21), T(yb - 7 - 21 * t)}, {T(xb), T(yb)}, {T(xb + 21), T(yb + 7 - 21 * t)}});
            }
        }
    };
    if (in.m_drawHasIsolated == 1) {
        legend("Isolated Load", fw::kBlack, false);
        vertical(in.m_drawIsoP, in.m_drawIsoD, in.m_drawIsoB, in.m_drawIsoY, F.iso, F.isoHeight, fw::kBlack, true);
    }
    if (in.m_drawHasStrip == 1) {
        legend(IsAbutment(in) ? "Strip Load (dead+live)" : "Strip Load", kBlue, false);
        vertical(in.m_drawStripP, in.m_drawStripD, in.m_drawStripB, in.m_drawStripY, F.strip, F.stripHeight, kBlue, true);
    }
    if (in.m_drawHasPoint == 1) {
        legend("Point Load", fw::kTextRed, false); // the arrow bright, its name dark enough for the silver
        const auto [X, Y] = VerticalLoadAt(in, fr, in.m_drawPointD, 0.0);
        dc.SelectPen(PenOf(3, kRed));
        Line(dc, X, Y - 2, X, Y - 50);
        dc.SelectPen(PenOf(1, kRed));
        OpenHead(dc, X, Y, 0, -1, 10, 3);
        if (view.m_showResultants == 1 && f / s + in.m_drawPointD > fr.L && F.point * in.m_factorStress > 0.001) {
            const double yb = y0 - s * fL * F.pointHeight;
            dc.SelectPen(PenOf(3, kRed));
            Line(dc, xb, yb, xb + 70, yb - 70 * t);
            dc.SetBkColor(kSoil);
            dc.SetTextColor(kRed);
            Text(dc, xb + 78, yb - 70 * t - 5, LineLoadText(in, "", F.point));
            FilledHead(dc, kRed, {{T(xb + 21), T(yb - 7 - 21 * t)}, {T(xb), T(yb)}, {T(xb + 21), T(yb + 7 - 21 * t)}});
        }
    }
}

} // namespace

FreeBodyNotes DrawFreeBody(fw::DC& dc, const CQzApp& app, const BearingDrawInputs& in, const FreeBodyForces& F,
                           const FreeBodyStyle& style, FreeBodyView& view, int width, int height)
{
    FreeBodyNotes notes;
    view.m_clientWidth = width;
    view.m_clientHeight = height;
    const int saved = dc.SaveDC();
    const double fL = in.m_factorLength;
    const bool seismicView = view.m_view == 1;
    const bool method56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    const bool asian = app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC;

    // 1. Preparation.
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SelectBrush(fw::Brush::SolidBrush(kSilver));
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(kSilver);
    dc.SetTextColor(kBlue);
    const double w = width, h = height;

    // 2. Titles.
    if (!style.titlesInDesignModeOnly) {
        Text(dc, 0.202 * w, 0.085 * h, seismicView ? "SEISMIC  DESIGN  REQUIREMENTS" : "STATIC  DESIGN  REQUIREMENTS");
        Text(dc, 0.202 * w, 0.255 * h, seismicView ? "SEISMIC  RESULTS" : "STATIC  RESULTS");
    } else if (app.m_mode == MODE_DESIGN) {
        Text(dc, 0.08 * w, 0.14 * h, seismicView ? "SEISMIC  PARAMETERS" : "STATIC  PARAMETERS");
    }

    // 3. Frame and scale; without a positive design height nothing more is defined.
    const FreeBodyScale sc = ScaleOf(app, in, F.length, width, height);
    if (!(sc.s > 0.0)) {
        dc.RestoreDC(saved);
        return notes;
    }
    Frame fr;
    fr.w = w;
    fr.h = h;
    fr.x0 = sc.x0;
    fr.y0 = sc.y0;
    fr.s = sc.s;
    fr.L = sc.lengthShown;
    fr.hd = sc.s * sc.hd;
    fr.l = sc.s * fr.L;
    const double s = fr.s, x0 = fr.x0, y0 = fr.y0, hd = fr.hd, l = fr.l, Hd = sc.hd;
    double theta = app.m_runSlopeAngleKa;
    if (app.m_ncmaActive == 1) theta = std::min(app.m_phiReinforced, app.m_phiRetained) - app.m_runBatter;
    const double t = fr.t = std::tan(theta * kDeg);
    const bool simple = IsSimple(app);
    const bool abutment = IsComplex(app, STRUCTURE_BRIDGE_ABUTMENT);
    const bool superimposed = IsComplex(app, STRUCTURE_SUPERIMPOSED);
    const bool backToBack = IsComplex(app, STRUCTURE_BACK_TO_BACK);
    const bool setback = simple || superimposed || (style.setbackForAllButAbutment && !abutment);
    const double f = fr.f = setback ? std::tan(in.m_drawBatter * kDeg) * Hd * s : 0.0;
    const double beta = in.m_drawBackslope;
    const double S = BackslopeRise(app);
    double g = beta < 0.0001 ? 100000000.0 : S * fL / std::tan(beta * kDeg) * s;
    double r = S * fL * s;
    if (abutment) g = r = 0.0;
    fr.g = g;
    fr.r = r;
    if (superimposed) {
        fr.o = s * app.m_superOffset * fL;
        fr.hL = s * (app.m_superH2 + app.m_embedment) * fL;
        fr.hU = s * app.m_superH1 * fL;
        fr.rU = s * in.m_drawSuperRise;
        fr.g2 = SlopeRun(app.m_superBackslopeRise2, app.m_superBackslope2 + 0.0001, fL, s);
        fr.r2 = s * app.m_superBackslopeRise2 * fL;
        fr.g1 = SlopeRun(app.m_superBackslopeRise1, app.m_superBackslope1 + 0.0001, fL, s);
        fr.r1 = s * app.m_superBackslopeRise1 * fL;
    }
    if (backToBack) fr.b = s * app.m_b2bDistanceW * fL;

    // 4. Soil outline.
    dc.SelectPen(PenOf(1, backToBack ? fw::kBlack : kBlue));
    dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
    fw::Point P{T(x0 + f + g), T(y0 - hd - r)};
    if (!(T(x0 + f + g) < w)) P = {T(w), T(y0 - hd - (g > 0 ? (w - x0 - f) * r / g : 0.0))};
    std::vector<fw::Point> soil;
    double yUpperEnd = 0; // superimposed: the end of the upper slope
    fw::Point upperEnd{};
    if (abutment) {
        const double xs = x0 + s * app.m_abutD * fL, ys = y0 - hd - s * app.m_abutHPrime * fL;
        soil = {{T(x0), T(y0)}, {T(x0), T(y0 - hd)}, {T(xs), T(y0 - hd)}, {T(xs), T(ys)}, {T(w), T(ys)}, {T(w), T(y0)}};
    } else if (superimposed) {
        const double y1 = y0 - fr.hL, o = fr.o;
        soil = {{T(x0), T(y0)}, {T(x0), T(y1)}};
        double ySlope;
        if (T(fr.g2) > o) {
            ySlope = fr.g2 > 0 ? y1 - o * fr.r2 / fr.g2 : y1;
            soil.push_back({T(x0 + o), T(ySlope)});
        } else {
            ySlope = y1 - fr.r2;
            soil.push_back({T(x0 + fr.g2), T(ySlope)});
        }
        soil.push_back({T(x0 + o), T(ySlope)});
        const double y4 = y0 - fr.hL - fr.hU - fr.rU;
        soil.push_back({T(x0 + o), T(y4)});
        if (T(x0 + o + fr.g1) < w) {
            upperEnd = {T(x0 + o + fr.g1), T(y4 - fr.r1)};
            yUpperEnd = y4 - fr.r1;
        } else {
            yUpperEnd = y4 - (fr.g1 > 0 ? (w - x0 - o) * fr.r1 / fr.g1 : 0.0);
            upperEnd = {T(w), T(yUpperEnd)};
        }
        soil.push_back(upperEnd);
        soil.push_back({T(w), T(yUpperEnd)});
        soil.push_back({T(w), T(y0)});
    } else if (backToBack) {
        soil = {{T(x0), T(y0)}, {T(x0), T(y0 - hd)}, {T(x0 + fr.b), T(y0 - hd)}, {T(x0 + fr.b), T(y0)}};
    } else {
        soil = {{T(x0), T(y0)}, {T(x0 + f), T(y0 - hd)}, P, {T(w), P.y}, {T(w), T(y0)}};
    }
    dc.Polygon(soil);
    if (backToBack) {
        // The axis of symmetry, dashed by hand upward from below the base.
        const double xc = x0 + fr.b / 2;
        const double parts[] = {hd / 4, hd / 10, hd / 10, hd / 10, hd / 4, hd / 10, hd / 10, hd / 10, hd / 3};
        double y = y0 + hd / 8;
        dc.SelectPen(PenOf(3, fw::kBlack));
        for (int i = 0; i < 9; ++i) {
            if (i % 2 == 0) Line(dc, xc, y, xc, y - parts[i]);
            y -= parts[i];
        }
        dc.SetBkColor(kSilver);
        dc.SetTextColor(fw::kBlack);
        Text(dc, xc - 5, y - 25, "C");
        dc.SelectPen(PenOf(1, fw::kBlack));
        Line(dc, xc, y - 20, xc, y - 8);
        dc.LineTo(T(xc + 8), T(y - 8));
    }

    // 5. Reinforced zone, in the pen still selected.
    dc.SelectBrush(fw::Brush::SolidBrush(kZone));
    double topY;
    if (l <= f && f > 0) topY = y0 - hd * l / f;
    else if (l <= f + g && g > 0) topY = y0 - hd - r * (l - f) / g;
    else topY = y0 - hd - r;
    std::vector<fw::Point> zone;
    if (abutment || backToBack) {
        zone = {{T(x0), T(y0)}, {T(x0), T(y0 - hd)}, {T(x0 + l), T(y0 - hd)}, {T(x0 + l), T(y0)}};
    } else if (superimposed) {
        const double o = fr.o, y1 = y0 - fr.hL, y4 = y0 - fr.hL - fr.hU - fr.rU;
        if (l <= o) {
            zone = {{T(x0), T(y0)}, {T(x0), T(y1)}, {T(x0 + l), T(y1)}, {T(x0 + l), T(y0)}};
        } else {
            zone.assign(soil.begin(), soil.begin() + 5); // up to the top of the upper wall
            if (l <= o + fr.g1) {
                zone.push_back({T(x0 + l), T(y4 - (fr.g1 > 0 ? (l - o) * fr.r1 / fr.g1 : 0.0))});
            } else {
                zone.push_back(upperEnd);
                zone.push_back({T(x0 + l), T(yUpperEnd)});
            }
            zone.push_back({T(x0 + l), T(y0)});
        }
    } else {
        zone = {{T(x0), T(y0)}, {T(x0 + f), T(y0 - hd)}};
        if (l > f + g) zone.push_back(P);
        else zone.push_back({T(x0 + f), T(y0 - hd)});
        zone.push_back({T(x0 + l), T(topY)});
        zone.push_back({T(x0 + l), T(y0)});
    }
    dc.Polygon(zone);
    if (abutment && style.abutmentFootingLine) {
        dc.SelectPen(PenOf(1, kBlue, fw::PenStyle::Dash));
        Line(dc, x0 + l, y0 - hd, x0 + l, y0 - hd - s * app.m_abutHPrime * fL);
    }

    // 6. Effective backslope.
    if (!backToBack) {
        const double shift = superimposed ? fr.o : 0.0;
        dc.SelectPen(PenOf(1, kBlue, fw::PenStyle::Dash));
        Line(dc, x0 + f + shift, y0 - hd, x0 + f + shift + 2 * hd, y0 - hd - 2 * hd * std::tan(app.m_runSlopeAngleEq * kDeg));
    }

    std::vector<fw::Point> water;
    // The water, over the soil and the zone and under every force and text
    // drawn after it: its hatching crosses no letter. Its height is
    // dimensioned at the end (15).
    if (app.m_waterExists == 1) {
        const double hw1 = s * fL * app.m_waterHw1, hw2 = s * fL * app.m_waterHw2;
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SelectPen(PenOf(1, kRed));
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWater));
        water = {{T(x0 - 51), T(y0)},
                                              {T(w), T(y0)},
                                              {T(w), T(y0 - hw2)},
                                              {T(x0 + f * hw2 / hd + 2), T(y0 - hw2)},
                                              {T(x0 + f * hw1 / hd + 2), T(y0 - hw1)},
                                              {T(x0 - 51), T(y0 - hw1)}};
        dc.Polygon(water);
        dc.SetBkMode(fw::BkMode::Opaque);
    }

    // 7. Dimensions.
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.SetBkColor(kSilver);
    dc.SetTextColor(kBlue);
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    Line(dc, x0 - 5, y0, x0 - 50, y0);
    Line(dc, x0 + f - 5, y0 - hd, x0 - 50, y0 - hd);
    VerticalDimension(dc, x0 - 25, y0 - hd, y0);
    // The height's value 2 px off the heads: below the middle, else
    // centred on it, else left of the line (a long base draws the wall low).
    fw::Rect hdValue;
    {
        const std::string height = fw::Format("%.2f", Hd);
        const fw::Size e = dc.GetTextExtent(height);
        auto fits = [&](double top) { return top >= y0 - hd + 11 && top + e.cy <= y0 - 11; };
        double x = x0 - 40, y = y0 - hd / 2;
        if (!fits(y)) {
            y = y0 - (hd + e.cy) / 2;
            if (!fits(y)) x = x0 - 30 - e.cx;
        }
        Text(dc, x, y, height);
        hdValue = {T(x), T(y), T(x) + e.cx, T(y) + e.cy};
    }
    Line(dc, x0, y0 + 5, x0, y0 + 80);
    Line(dc, x0 + l, y0 + 5, x0 + l, y0 + 80);
    Line(dc, x0, y0 + 70, x0 + l, y0 + 70);
    OpenHead(dc, x0, y0 + 70, 1, 0, 9, 3);
    OpenHead(dc, x0 + l, y0 + 70, -1, 0, 9, 3);
    {
        // Centred between the heads, 2 px clear of them; a base too short
        // for that has its value beside the back's extension line.
        const std::string length = fw::Format("%.2f", fr.L);
        const double tw = dc.GetTextExtent(length).cx;
        Text(dc, tw + 22 <= l ? x0 + (l - tw) / 2 : x0 + l + 4, y0 + 60, length);
    }
    dc.SetBkColor(kSoil);

    const double xb = x0 + l;
    SideTexts side(dc, w);
    for (const Segment& stroke : LoadFigureLines(in, fr)) side.AvoidSegment(stroke[0], stroke[1], stroke[2], stroke[3]);
    if (app.m_waterExists == 1) {
        const double top = y0 - s * fL * app.m_waterHw2 - 30;
        side.Avoid(fw::Rect{T(w - 30) - 1, T(top), T(w - 30) + 2, T(y0 + 30)});
    }
    // The half dynamic thrust of the seismic view (13), where it acts: the
    // texts beside the back of the zone keep off its line.
    struct HalfPae {
        bool shown = false;
        double xq = 0, yq = 0, lx = 0;
    } halfPae;
    const double hP = s * fL * F.seismic[4];
    if (app.m_seismicNotApplicable == 0 && seismicView) {
        if (app.m_ncmaActive == 1) {
            halfPae = {true, x0 + l, y0 - 0.6 * s * fL * F.seismic[0], x0 + l - 0.05 * w};
        } else if (!method56) {
            halfPae = {true, x0 + 0.5 * hP, y0 - 0.6 * hP, x0 + 0.5 * hP - 0.07 * w};
        }
        if (halfPae.shown) side.AvoidSegment(halfPae.xq, halfPae.yq, halfPae.xq + 50, halfPae.yq - 50 * t);
    }

    // The labels of Ft and Fq start where the extension lines of their
    // heights end (xb + 50); a force inclined upward lifts its label onto
    // the end of one, and the label then starts 4 px past it.
    auto pastTicks = [&](double top, std::initializer_list<double> ticks) {
        const double rows = dc.GetTextExtent("0").cy;
        for (const double y : ticks) {
            side.AvoidSegment(xb + 20, y, xb + 50, y);
            if (top - 1 <= y && y <= top + rows + 1) return xb + 54;
        }
        return xb + 50;
    };

    // The value of a height dimension (a vertical line at x from yTop to
    // yBottom, heads 9 px long and 3 px to each side) where it is wanted
    // when it keeps 2 px off the heads, else beside them, halfway up. A
    // text or a load's figure there moves it along the line, then beside
    // it, as near as it is clear; nowhere clear, it steps aside a line.
    auto heightValue = [&](double x, double wantedX, double wantedY, double yTop, double yBottom, double value) {
        const std::string text = fw::Format("%.2f", value);
        const double rows = dc.GetTextExtent(text).cy;
        const double low = yTop + 11, high = yBottom - 11 - rows;
        if (!(wantedY >= low && wantedY <= high)) {
            side.Draw(x + 6, (yTop + yBottom - rows) / 2, {text});
            return;
        }
        for (double d = 0; d <= high - low; d += 2)
            for (const double y : {wantedY + d, wantedY - d})
                if (y >= low && y <= high)
                    for (const double at : {wantedX, x + 6})
                        if (side.DrawIfClear(at, y, text)) return;
        side.Draw(wantedX, wantedY, {text});
    };

    // 8. Ft.
    if (view.m_showResultants == 0) {
        const double a = fL * F.heightFt, ya = y0 - s * a;
        dc.SelectPen(PenOf(1, kFtGreen));
        Line(dc, xb, ya, xb + 150, ya - 150 * t);
        side.AvoidSegment(xb, ya, xb + 150, ya - 150 * t);
        InclinedForce(dc, kRed, xb, ya, t);
        // The force's value before its angle: the angle gives way.
        dc.SetTextColor(fw::kTextRed);
        const double top = ya - 50 * t + 5;
        side.Draw(pastTicks(top, {ya}), top, {LineLoadText(in, method56 && seismicView ? "Pae = " : "Ft = ", F.ft)});
        dc.SetTextColor(kFtGreen);
        side.Draw(xb + 130, ya - 150 * t + 10,
                  {"Angle of Ft=", fw::Format("%.2f", style.angleTextIsTheta ? theta : app.m_runSlopeAngleKa) + (asian ? "deg." : "°")},
                  15);
        dc.SelectPen(PenOf(1, fw::kBlack));
        Line(dc, xb + 20, ya, xb + 50, ya);
        VerticalDimension(dc, xb + 30, ya, y0);
        dc.SetTextColor(kBlue);
        heightValue(xb + 30, xb + 20, y0 - (y0 - ya) / 2, ya, y0, a);
    }

    // 9. Surcharge.
    const double q = in.m_drawSurcharge;
    std::vector<Segment> surchargeArrows; // kept for the labels drawn later
    if (q > 0.01) {
        if (view.m_showResultants == 0) {
            const double bh = fL * F.heightFq, yb = y0 - s * bh;
            InclinedForce(dc, kYellow, xb, yb, t);
            side.AvoidSegment(xb, yb, xb + 50, yb - 50 * t);
            dc.SetTextColor(kYellow);
            // Above the Ft label where the two forces act close together.
            double labelY = yb - 50 * t + 5;
            if (view.m_showResultants == 0) {
                const double ftY = y0 - s * fL * F.heightFt - 50 * t + 5, line = dc.GetTextExtent("0").cy + 2;
                if (std::fabs(labelY - ftY) < line) labelY = ftY - line;
            }
            side.Draw(pastTicks(labelY, {yb, y0 - hd}), labelY, {LineLoadText(in, "Fq = ", F.fq)}, 0.0, true);
            dc.SelectPen(PenOf(1, fw::kBlack));
            Line(dc, xb + 20, y0 - hd, xb + 50, y0 - hd);
            Line(dc, xb + 20, yb, xb + 50, yb);
            VerticalDimension(dc, xb + style.fqDimensionX, y0 - hd, yb);
            dc.SetTextColor(kBlue);
            heightValue(xb + style.fqDimensionX, xb + style.fqValueX, y0 - hd + 20, y0 - hd, yb, Hd - bh);
        }
        // The arrows step by a fraction of the width: a window without width draws none.
        const double dx = 0.014 * w;
        if (dx > 0.0) {
            dc.SelectPen(PenOf(1, kYellow));
            const double xs = x0 + s * in.m_drawOffset, ys = y0 - s * in.m_drawFootingHeight;
            const double limit = backToBack ? fr.b : w;
            for (int i = 0; i * dx < limit; ++i) {
                const double x = xs + f + i * dx;
                double tip = ys - hd - r;
                if (!abutment && !backToBack && i * dx < g) tip = ys - hd - i * dx * r / g;
                Line(dc, x, tip - 0.05 * h, x, tip);
                OpenHead(dc, x, tip, 0, -1, 10, 5);
                surchargeArrows.push_back({x - 5, tip - 10, x + 5, tip - 10});
                surchargeArrows.push_back({x, tip - 0.05 * h, x, tip});
            }
        }
    }

    // 10. R.
    const double xr = x0 + s * (fr.L - 2 * fL * F.e) / 2;
    {
        dc.SelectPen(PenOf(3, kRed));
        Line(dc, xr, y0, xr, y0 + 50);
        FilledHead(dc, kRed, {{T(xr - 7), T(y0 + 21)}, {T(xr), T(y0)}, {T(xr + 7), T(y0 + 21)}});
        dc.SetBkColor(kSilver);
        dc.SetTextColor(fw::kTextRed);
        Text(dc, xr + 10, y0 + 35, LineLoadText(in, "R = ", F.r));
    }

    // 11. External loads.
    DrawLoads(dc, in, F, style, view, fr);

    // 12. Centre line of the reinforced zone. Its mark is drawn after the
    // seismic forces (13), over the back of the mass that carries Pir where
    // that runs down the line, and moves along the line, up first, off
    // their points and arrows: a wall as wide as high puts the point of the
    // half dynamic thrust on it.
    const bool seismicShown = app.m_seismicNotApplicable == 0 && seismicView;
    const double yP = y0 - s * fL * F.seismic[2];
    const double xc = x0 + l / 2;
    double yc = y0 - 85; // the top of the mark's letter
    dc.SelectPen(PenOf(1, fw::kBlack, fw::PenStyle::DashDot));
    Line(dc, xc, y0 + 15, xc, y0 - 140);
    if (seismicShown) {
        const fw::Size c = dc.GetTextExtent("C"), pir = dc.GetTextExtent("Pir");
        auto covered = [&](double top) {
            const fw::Rect mark{T(xc - 4) - 1, T(top) - 1, T(xc + 6) + 2, T(std::max(top + c.cy, top + 15)) + 2};
            auto meets = [&](double left, double up, double right, double down) {
                return left < mark.right && right > mark.left && up < mark.bottom && down > mark.top;
            };
            return meets(x0 + 0.1 * hP, yP - 5, x0 + 0.4 * hP, yP + 5) ||
                   meets(x0 + 0.1 * hP, yP + 5, x0 + 0.1 * hP + pir.cx, yP + 5 + pir.cy) ||
                   (halfPae.shown && (meets(halfPae.xq - 5, halfPae.yq - 5, halfPae.xq + 5, halfPae.yq + 5) ||
                                      SegmentMeets(halfPae.xq, halfPae.yq, halfPae.xq + 50, halfPae.yq - 50 * t, mark)));
        };
        for (const double step : {0.0, -10.0, -20.0, -30.0, -40.0, -50.0, 10.0, 20.0, 30.0, 40.0, 50.0})
            if (!covered(y0 - 85 + step)) {
                yc = y0 - 85 + step;
                break;
            }
    }
    auto centreMark = [&] {
        dc.SetBkColor(kZone);
        dc.SetTextColor(fw::kBlack);
        Text(dc, xc - 4, yc, "C");
        dc.SelectPen(PenOf(1, fw::kBlack));
        Line(dc, xc, yc + 5, xc, yc + 15);
        dc.LineTo(T(xc + 6), T(yc + 15));
    };

    // 13. Seismic forces.
    if (seismicShown) {
        dc.SelectPen(PenOf(1, kRed));
        Line(dc, x0 + 0.5 * hP, y0, x0 + 0.5 * hP, y0 - hP);
        dc.SelectPen(PenOf(1, fw::kBlack));
        dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
        const double cx = x0 + 0.25 * hP;
        dc.Ellipse(T(cx - 5), T(yP - 5), T(cx + 5), T(yP + 5));
        dc.SelectPen(PenOf(3, kRed));
        Line(dc, x0 + 0.1 * hP, yP, x0 + 0.4 * hP, yP);
        dc.SelectPen(PenOf(1, kRed));
        OpenHead(dc, x0 + 0.1 * hP, yP, 1, 0, 15, 5);
        dc.SetBkColor(kZone);
        dc.SetTextColor(fw::ReadableOn(kRed, kZone));
        Text(dc, x0 + 0.1 * hP, yP + 5, "Pir");
        if (halfPae.shown) {
            const double xq = halfPae.xq, yq = halfPae.yq, lx = halfPae.lx;
            dc.SelectPen(PenOf(1, fw::kBlack));
            dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
            dc.Ellipse(T(xq - 5), T(yq - 5), T(xq + 5), T(yq + 5));
            dc.SelectPen(PenOf(3, kRed));
            Line(dc, xq, yq, xq + 50, yq - 50 * t);
            dc.SetBkColor(kSilver);
            dc.SetTextColor(fw::ReadableOn(kRed, kSilver));
            // Left of the centre line's mark where it would run into it.
            const std::string label = asian ? "1/2 Pae" : "½ Pae";
            const fw::Size e = dc.GetTextExtent(label), c = dc.GetTextExtent("C");
            double at = lx, ly = yq - 20;
            if (std::min(at + e.cx + 4, xc - 4 + c.cx) - std::max(at - 4, xc - 4) > 0 && std::min(ly + e.cy, yc + c.cy) - std::max(ly, yc) > 0)
                at = xc - 9 - e.cx;
            // A short wall under a long base brings the face, the top's
            // extension line and the loads up to it: it moves up a line at
            // a time, and left, until it is clear of them.
            std::vector<Segment> strokes = LoadFigureLines(in, fr);
            strokes.insert(strokes.end(), surchargeArrows.begin(), surchargeArrows.end());
            auto outline = [&](const std::vector<fw::Point>& shape) {
                for (std::size_t k = 0; k < shape.size(); ++k) {
                    const fw::Point a = shape[k], b = shape[(k + 1) % shape.size()];
                    strokes.push_back({double(a.x), double(a.y), double(b.x), double(b.y)});
                }
            };
            outline(soil);
            outline(zone);
            outline(water);
            strokes.push_back({x0 - 5, y0 - hd, x0 - 50, y0 - hd});
            strokes.push_back({x0 - 25, y0 - hd, x0 - 25, y0});
            strokes.push_back({xc, y0 + 15, xc, y0 - 140});
            strokes.push_back({x0 + 0.5 * hP, y0, x0 + 0.5 * hP, y0 - hP});
            for (const double k : {-1.0, 0.0, 1.0}) {
                strokes.push_back({xq, yq + k, xq + 50, yq - 50 * t + k});
                strokes.push_back({x0 + 0.1 * hP, yP + k, x0 + 0.4 * hP, yP + k});
            }
            const fw::Size pir = dc.GetTextExtent("Pir");
            const std::vector<fw::Rect> boxes = {hdValue,
                {T(xc - 4), T(yc), T(xc - 4) + c.cx, T(yc) + c.cy},
                {T(xq - 5), T(yq - 5), T(xq + 5), T(yq + 5)},
                {T(x0 + 0.1 * hP), T(yP + 5), T(x0 + 0.1 * hP) + pir.cx, T(yP + 5) + pir.cy}};
            auto clear = [&](double x, double y) {
                const fw::Rect r{T(x) - 1, T(y), T(x) + e.cx + 1, T(y) + e.cy};
                return std::none_of(strokes.begin(), strokes.end(),
                                    [&](const Segment& l) { return SegmentMeets(l[0], l[1], l[2], l[3], r); }) &&
                       std::none_of(boxes.begin(), boxes.end(), [&](const fw::Rect& b) {
                           return std::min(r.right + 3, b.right) > std::max(r.left - 3, b.left) &&
                                  std::min(r.bottom + 1, b.bottom) > std::max(r.top - 1, b.top);
                       });
            };
            [&] {
                for (const int rows : {0, -1, -2, 1, -3, 2})
                    for (double dx = 0; dx <= 0.05 * w; dx += 2)
                        if (clear(at - dx, ly + rows * (e.cy + 1))) {
                            at -= dx;
                            ly += rows * (e.cy + 1);
                            return;
                        }
            }();
            Text(dc, at, ly, label);
            dc.SelectPen(PenOf(1, kRed));
            Line(dc, xq + 15, yq - 5 - 15 * t, xq, yq);
            dc.LineTo(T(xq + 15), T(yq + 5 - 15 * t));
        }
        dc.SelectPen(PenOf(1, kRed));
        Line(dc, x0 + 0.5 * hP, y0 + 5, x0 + 0.5 * hP, y0 + 20);
        Line(dc, x0, y0 + 15, x0 + 0.5 * hP, y0 + 15);
        OpenHead(dc, x0, y0 + 15, 1, 0, 9, 3);
        OpenHead(dc, x0 + 0.5 * hP, y0 + 15, -1, 0, 9, 3);
        dc.SetBkColor(kSilver);
        dc.SetTextColor(fw::ReadableOn(kRed, kSilver));
        if (!method56 || style.massWidthForEveryMethod) {
            // The width of the mass between its arrowheads, else just
            // outside the dimension, right or (without the values of Pir and
            // Pae there) left, else past R's arrow or the back of the zone:
            // 2 px clear of every line that crosses its row.
            const std::string width = fw::Format("%.2f", 0.5 * hP / s);
            const double tw = dc.GetTextExtent(width).cx, xm = x0 + 0.5 * hP;
            std::vector<std::pair<double, double>> taken = {{x0, x0 + 10}, {xm - 10, xm}, {x0 + l, x0 + l}, {xr - 7, xr + 7}};
            if (app.m_waterExists == 1) taken.push_back({w - 30, w - 30});
            const double leftmost = method56 ? x0 - 0.1 * w : x0 + 1;
            auto clear = [&](double left) {
                return left >= leftmost && left + tw <= w - 2 &&
                       std::none_of(taken.begin(), taken.end(),
                                    [&](const auto& o) { return T(o.first) < T(left) + tw + 2 && T(o.second) > T(left) - 2; });
            };
            const double places[] = {x0 + 0.25 * hP - tw / 2, xm + 3, x0 - 3 - tw, xr + 10, x0 + l + 3};
            const double* at = std::find_if(std::begin(places), std::end(places), clear);
            Text(dc, at != std::end(places) ? *at : x0 + 0.25 * hP - 0.05 * w, y0 + 10, width);
        }
        if (!method56) {
            const std::string pirLabel = "Pir =", paeLabel = asian ? "1/2 Pae =" : "½ Pae =";
            const std::string pir = fw::Format("%.1f", in.m_factorForcePerLength * F.seismic[3]);
            const std::string pae = fw::Format("%.1f", in.m_factorForcePerLength * 0.5 * F.seismic[1]);
            const std::string unit = in.m_units == 0 ? "kN/m" : "lb/ft";
            // Below the base from the drawing's left edge to the extension
            // line of the base length; where either would not end short of
            // that line, each value goes under its label.
            const double left = x0 - 0.1 * w, room = x0 - 4 - left;
            const double widest =
                std::max(dc.GetTextExtent(pirLabel + " " + pir).cx, dc.GetTextExtent(paeLabel + " " + pae).cx);
            if (widest <= room) {
                Text(dc, left, y0 + 5, pirLabel + " " + pir);
                Text(dc, left, y0 + 25, paeLabel + " " + pae);
                Text(dc, left + 15, y0 + 40, unit);
            } else {
                const double line = dc.GetTextExtent(unit).cy + 1;
                double y = y0 + 5;
                for (const auto& [label, value] : {std::pair{pirLabel, pir}, std::pair{paeLabel, pae}}) {
                    Text(dc, left, y, label);
                    Text(dc, left + 15, y + line, value);
                    y += 2 * line + 4;
                }
                Text(dc, left + 15, y - 4, unit);
            }
        }
    }
    centreMark();

    // 14. Notes, each once per opening; the flag is set before the note opens.
    if (q > 0.001 && view.m_surchargeNoteShown == 0) {
        view.m_surchargeNoteShown = 1;
        notes.surcharge = true;
    }
    if (in.m_drawHasPoint == 1 && fr.L >= in.m_drawPointD && view.m_pointLoadNoteShown == 0) {
        view.m_pointLoadNoteShown = 1;
        notes.pointLoad = true;
    }

    // 15. Water.
    if (app.m_waterExists == 1) {
        const double hw2 = s * fL * app.m_waterHw2;
        dc.SelectPen(PenOf(1, fw::kBlack));
        Line(dc, w - 30, y0 + 30, w - 30, y0 - hw2 - 30);
        OpenHead(dc, w - 30, y0 - hw2, 0, -1, 12, 4);
        OpenHead(dc, w - 30, y0, 0, 1, 12, 4);
        dc.SetTextColor(fw::kBlack);
        side.Draw(w - 25, y0 - hw2 - 25, {"hw2"});
    }

    // 16. Restore what was selected before.
    dc.RestoreDC(saved);
    return notes;
}

} // namespace bearing
