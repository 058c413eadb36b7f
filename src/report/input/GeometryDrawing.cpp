/*
 * Draws the wall, its soils, loads, water and reinforcement on the report page, with one scale for
 * heights and lengths. The constructor works out that scale and the batter, backslope and offset
 * distances for the shape in use; the drawing methods add these to the face base, with y growing
 * upward. The work is split into two calls so that the page can print its text in between. Later
 * polygons cover earlier ones, so the order of the steps is part of the picture.
 */
#include "report/input/GeometryDrawing.h"

#include "report/CQzView.h"
#include "report/ScaleBar.h"
#include "report/input/InputPageKit.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TrapezoidalClusters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace report {

using namespace input;

namespace {

// Green marks horizontal loads, blue strip loads and yellow isolated loads; red serves the point
// load, the water's outline and the reinforcement layers.
constexpr fw::Color kGreen = fw::RGB(0, 255, 0);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kYellow = fw::RGB(255, 255, 0);

fw::Pen PenOf(int width, fw::Color color = fw::kBlack) { return fw::Pen{fw::PenStyle::Solid, width, color}; }

// Twips to a device coordinate, cut toward zero; far values (a level
// backslope's run of 1e8) are held inside the int range.
int C(double v) { return fw::ToCoord(v); }

fw::Point P(double x, double y) { return fw::Point{C(x), C(y)}; }

// Lower edge of the foundation soil and of the water: (m, p) of each point
// x0 + m * u + p.
constexpr int kEdgeM[15] = {-2, -1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8};
// With u = 0.08 * 11000 = 880 the first point lies at 3500 - 1760 - 500 = 1240 and the last at
// 3500 + 7040 + 200 = 10740, short of the edge. The x values must keep rising or the edge would
// fold back.
constexpr int kEdgeP[15] = {-500, 500, 200, 0, 0, 200, 180, 400, 100, 300, 200, 400, 200, 400, 200};
// Depths below the face base. The loops read 15 entries from each of the four tables, so their
// lengths must stay equal. The water's depths are 500 less than the soil's, 250 at the last point,
// which leaves soil visible beneath the water.
constexpr int kSoilQ[15] = {1350, 1400, 1380, 1440, 1300, 1460, 1400, 1300, 1280, 1380, 1240, 1280, 1200, 1080, 730};
constexpr int kWaterQ[15] = {850, 900, 880, 940, 800, 960, 900, 800, 780, 880, 740, 780, 700, 580, 480};

double Tan(double degrees) { return std::tan(degrees * kDegToRad); }

} // namespace

fw::Brush SurchargeBrush() { return fw::Brush::SolidBrush(fw::RGB(0xA6, 0xCA, 0xF0)); }

// Holds references to the page, view, values and loads, so the caller must keep them until the
// last draw call. Distances a shape does not set stay 0, and the shared formulas rely on that: an
// abutment has neither batter nor backslope run here.
GeometryDrawing::GeometryDrawing(InputPage& page, const CQzView& view, const GeometryValues& v,
                                 const PrintLoads& loads)
    : m_page(page), m_dc(page.Dc()), m_view(view), m_v(v), m_loads(loads)
{
    const CQzApp& a = view.App();
    const double fL = view.m_factorLength;
    const double hd = v.E + v.H;
    // Rejects zero, negative, infinite and NaN heights before the division; both draw methods then
    // return at once.
    m_hasScale = hd > 0 && std::isfinite(hd);
    if (!m_hasScale) return;
    // A design height of 8 m gives 250 twips per metre, so a layer of 5.6 m is drawn 1400 twips
    // long.
    m_s = 2000 / hd;
    const double s = m_s;
    switch (v.shape) {
    case StructureShape::Simple:
        m_bx = Tan(a.m_runBatter) * hd * s;
        // A level backslope would divide by tan 0, so its run is set far beyond the edge. Cut
        // there, a rise of 100 twips adds 7500 * 100 / 1e8, less than a hundredth of a twip.
        m_rx = a.m_runBackslopeAngle < 0.0001 ? 100000000.0 : v.S / Tan(a.m_runBackslopeAngle) * s;
        m_ry = v.S * s;
        break;
    case StructureShape::Abutment:
        m_dx = a.m_abutD * fL * s;
        m_dy = a.m_abutHPrime * fL * s;
        break;
    case StructureShape::Superimposed:
        // The extra 0.0001 degrees keep the divisor off zero for a level slope; a rise of 0 still
        // gives a run of 0.
        m_rx = v.S / Tan(a.m_superBackslope1 + 0.0001) * s;
        m_ry = v.S * s;
        m_ox = a.m_superOffset * fL * s;
        m_dx = m_ox;
        break;
    case StructureShape::Trapezoidal:
        m_bx = Tan(a.m_trapBatter) * hd * s;
        m_rx = v.S / Tan(a.m_trapBackslope + 0.0001) * s;
        m_ry = v.S * s;
        break;
    case StructureShape::BackToBack:
        m_bx = Tan(a.m_b2bBatter) * hd * s;
        m_rx = v.S / Tan(a.m_b2bBackslope + 0.0001) * s;
        m_ry = v.S * s;
        break;
    }
}

fw::Point GeometryDrawing::GroundPoint(double xf, double yf, double rx, double ry)
{
    // From xf 3500 with a run of 10000 and a rise of 1000, the slope is cut 7500 * 1000 / 10000 =
    // 750 above yf.
    if (static_cast<long long>(xf + rx) < xR) return P(xf + rx, yf + ry);
    // Reached when the start is at or beyond the edge; it keeps the next line from dividing by
    // zero.
    if (rx == 0) return P(xf, yf);
    return P(xR, yf + (xR - xf) * ry / rx);
}

void GeometryDrawing::DrawStructure()
{
    if (!m_hasScale) return;
    DrawOutline();
    DrawSurchargeBand();
    DrawSoil();
    DrawLoads();
}

void GeometryDrawing::DrawLayout()
{
    // Layers come after the water so that its hatch does not cross their lines.
    if (!m_hasScale) return;
    DrawWater();
    DrawLayers();
    DrawScale();
}

void GeometryDrawing::DrawOutline()
{
    const CQzApp& a = m_view.App();
    const double s = m_s;
    const double fL = m_view.m_factorLength;
    m_dc.SelectPen(PenOf(10));
    std::vector<fw::Point> pts;
    switch (m_v.shape) {
    case StructureShape::Simple:
    case StructureShape::Trapezoidal: {
        const fw::Point top = P(x0 + m_bx, y0 + 2000);
        const fw::Point g = GroundPoint(x0 + m_bx, y0 + 2000, m_rx, m_ry);
        pts = {P(x0, y0), top, g};
        if (m_v.shape == StructureShape::Simple) pts.insert(pts.end(), {g, g});
        pts.insert(pts.end(), {fw::Point{xR, g.y}, fw::Point{xR, y0}});
        break;
    }
    case StructureShape::Abutment:
        pts = {P(x0, y0),
               P(x0, y0 + 2000),
               P(x0, y0 + 2000),
               P(x0 + m_dx, y0 + 2000),
               P(x0 + m_dx, y0 + 2000 + m_dy),
               P(xR, y0 + 2000 + m_dy),
               P(xR, y0)};
        break;
    case StructureShape::Superimposed: {
        const double h2e = (a.m_superH2 * fL + m_v.E) * s;
        const double h1 = a.m_superH1 * fL * s;
        const double r2 = m_v.R2 * s;
        const double s2 = a.m_superBackslopeRise2 * fL;
        const double rx2 = s2 / Tan(a.m_superBackslope2 + 0.0001) * s;
        const double ry2 = s2 * s;
        // The lower slope either reaches its full rise before the upper face and runs level from
        // there, or is cut at the offset. With rx2 1000, ry2 500 and m_ox 600 it is cut 600 * 500
        // / 1000 = 300 up.
        fw::Point mid = static_cast<long long>(rx2) <= m_ox || rx2 == 0
                            ? P(x0 + rx2, y0 + h2e + ry2)
                            : P(x0 + m_ox, y0 + h2e + m_ox * ry2 / rx2);
        // The parts add up to the drawn 2000, since (E + H2) + H1 + R2 is the height the scale was
        // taken from.
        const double topX = x0 + m_ox + m_bx, topY = y0 + h2e + h1 + r2;
        const fw::Point g = GroundPoint(topX, topY, m_rx, m_ry);
        pts = {P(x0, y0), P(x0, y0 + h2e), mid, fw::Point{C(x0 + m_ox), mid.y}, P(topX, topY), P(topX, topY), g,
               fw::Point{xR, g.y}, fw::Point{xR, y0}};
        break;
    }
    case StructureShape::BackToBack: {
        const double w = a.m_b2bDistanceW * fL * s;
        pts = {P(x0, y0), P(x0, y0 + 2000), P(x0 + w, y0 + 2000), P(x0 + w, y0)};
        break;
    }
    }
    m_dc.Polygon(pts);

    if (m_v.shape == StructureShape::Trapezoidal) {
        const int n = a.m_trapClusterCount;
        double l[3], z[3];
        for (int k = 0; k < 3; ++k) {
            // Lengths are fractions of the design height, so 0.55 becomes 1100 twips.
            l[k] = a.m_trapClusterMinLength[k] * 2000;
            z[k] = TrapezoidalClusterBottom(a, k) * fL * s;
        }
        std::vector<fw::Point> zone = {P(x0, y0),        P(x0 + m_bx, y0 + 2000), P(x0 + l[0], y0 + 2000),
                                       P(x0 + l[0], y0 + z[0]), P(x0 + l[1], y0 + z[0]), P(x0 + l[1], y0 + z[1]),
                                       P(x0 + l[2], y0 + z[1]), P(x0 + l[2], y0 + z[2])};
        // With fewer zones the surplus points collapse onto one, and the last zone in use runs
        // straight down to z[2].
        if (n <= 1) std::fill(zone.begin() + 3, zone.end(), P(x0 + l[0], y0 + z[2]));
        else if (n == 2) std::fill(zone.begin() + 5, zone.end(), P(x0 + l[1], y0 + z[2]));
        m_dc.SelectPen(PenOf(3));
        m_dc.Polyline(zone);
        m_dc.SelectPen(PenOf(2));
    }
    if (m_v.shape == StructureShape::BackToBack) {
        const int xc = C(x0 + a.m_b2bDistanceW * fL * s / 2);
        m_dc.SelectPen(PenOf(30));
        // Three pairs of dashes, 500 and 200 long with gaps of 200, run from 250 below the base to
        // 2850 above it, just under the centreline mark.
        int y = y0 - 250;
        for (int i = 0; i < 3; ++i)
            for (int len : {500, 200}) {
                m_dc.MoveTo(xc, y);
                m_dc.LineTo(xc, y + len);
                y += len + 200;
            }
        m_dc.SetTextColor(fw::kBlack);
        m_dc.TextOut(xc - 80, y0 + 3130, "C");
        m_dc.SelectPen(PenOf(10));
        m_dc.MoveTo(xc, y0 + 3050);
        m_dc.LineTo(xc, y0 + 2930);
        m_dc.LineTo(xc + 80, y0 + 2930);
    }
}

void GeometryDrawing::DrawSurchargeBand()
{
    m_dc.SelectBrush(fw::Brush::StockWhite());
    if (!(m_v.dead > 0.01 || m_v.live > 0.01)) return;
    m_dc.SelectBrush(SurchargeBrush());
    m_dc.SelectPen(PenOf(2));
    std::vector<fw::Point> pts;
    if (m_v.shape == StructureShape::BackToBack) {
        const double w = m_view.App().m_b2bDistanceW * m_view.m_factorLength * m_s;
        const fw::Point f = P(x0 + m_bx, y0 + 2000);
        const fw::Point e = GroundPoint(f.x, f.y, m_rx, m_ry);
        const int xc = C(x0 + w / 2 - 8);
        pts = {f, e, {xc, e.y}, {xc, e.y + 800}, {e.x, e.y + 800}, {f.x, f.y + 800}};
    } else {
        const double fx = x0 + m_dx + m_bx, fy = y0 + m_dy + 2000;
        fw::Point e;
        // Same rule as GroundPoint. The last case can leave out m_dy because the abutment, the
        // shape that sets it, has a run of 0.
        if (static_cast<long long>(fx + m_rx) < xR) e = P(fx + m_rx, fy + m_ry);
        else if (m_rx == 0) e = P(fx, fy); // a band starting at or beyond the edge
        else e = P(xR, y0 + 2000 + (xR - fx) * m_ry / m_rx);
        const fw::Point f = P(fx, fy);
        pts = {f, e, {xR, e.y}, {xR, e.y + 800}, {e.x, e.y + 800}, {f.x, f.y + 800}};
    }
    m_dc.Polygon(pts);
}

void GeometryDrawing::DrawSoil()
{
    const CQzApp& a = m_view.App();
    const double fL = m_view.m_factorLength;
    const double u = 0.08 * xR;
    const double e = m_v.E * m_s;
    double bs = 0, run = 0, drop = 0;
    // These two methods give the front slope as bench, height and angle, the others as a ratio:
    // 3H:2V with a drop of 200 runs 300.
    if (a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020) {
        if (a.m_frontSoilSloping != 0) {
            bs = std::trunc(a.m_frontBenchBs * fL * m_s);
            drop = a.m_frontSlopeHs * fL * m_s;
            const double t = Tan(a.m_frontSlopeAngle);
            // A front slope of 0 degrees is level ground.
            if (t != 0 && std::isfinite(drop / t)) run = drop / t;
            else drop = 0;
        }
    } else {
        drop = a.m_frontSlopeHs * fL * m_s;
        switch (a.m_frontSlopeKind) {
        case FRONT_SLOPE_2H_1V: run = 2 * drop; break;
        case FRONT_SLOPE_3H_1V: run = 3 * drop; break;
        case FRONT_SLOPE_3H_2V: run = 1.5 * drop; break;
        default: run = drop = 0; break;
        }
    }
    std::vector<fw::Point> pts;
    for (int i = 0; i < 15; ++i) pts.push_back(P(x0 + kEdgeM[i] * u + kEdgeP[i], y0 - kSoilQ[i]));
    // The leaning face at embedment height: with m_bx 353 and e 400 it stands 353 * 400 / 2000,
    // about 71 twips, behind the base.
    const double faceX = x0 + e * m_bx / 2000;
    // Continues from the right edge to the face base, up the buried face, out along the bench and
    // down the front slope; the polygon then closes to the lower edge's first point.
    pts.insert(pts.end(), {fw::Point{xR, y0 - 500}, fw::Point{xR, y0}, fw::Point{x0, y0}, P(faceX, y0 + e),
                           P(faceX - bs, y0 + e), P(x0 - bs - run, y0 + e - drop),
                           P(x0 - bs - 2 * u - 500, y0 + e - drop)});
    m_dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0xCC, 0x66, 0x66)));
    m_dc.SelectPen(PenOf(2));
    m_dc.Polygon(pts);
}

double GeometryDrawing::GroundAt(double d) const
{
    const double x = x0 + m_bx + m_ox + d * m_s;
    // m_bx and m_ox cancel out, so this asks whether d * m_s has passed the run. Beyond it the
    // ground is level at the full rise.
    if (m_bx + m_rx + m_ox <= x - x0) return y0 + 2000 + m_ry;
    return y0 + 2000 + Tan(m_view.App().m_runBackslopeAngle + 0.0001) * d * m_s;
}

void GeometryDrawing::DrawLoads()
{
    using namespace report::loads;
    const double s = m_s;
    const std::size_t n = 0;
    auto at = [&](int i) { return m_loads[n + static_cast<std::size_t>(i)]; };
    auto xOf = [&](double d) { return x0 + m_bx + m_ox + d * s; };
    // The arrow's tip is at (x, y); the thick shaft starts 40 higher so that it does not blunt the
    // thin head.
    auto vertical = [&](double x, double y, fw::Color color) {
        m_dc.SelectPen(PenOf(20, color));
        m_dc.MoveTo(P(x, y + 40));
        m_dc.LineTo(P(x, y + 1000));
        m_dc.SelectPen(PenOf(6, color));
        m_dc.MoveTo(P(x - 60, y + 200));
        m_dc.LineTo(P(x, y));
        m_dc.LineTo(P(x + 60, y + 200));
    };
    auto footing = [&](double x, double y, double b) {
        m_dc.SelectPen(PenOf(40));
        m_dc.MoveTo(P(x - b * s / 2, y));
        m_dc.LineTo(P(x + b * s / 2, y));
    };
    m_dc.SelectFont(m_page.body);

    if (m_v.horizontalFlag == 1)
        for (int k = 0; k < 2; ++k) {
            // The negated test skips NaN as well as loads of 0.001 or less.
            if (!(at(kHorizPh + k) > 0.001)) continue;
            const double lb = at(kHorizLb + k);
            const double x = xOf(lb);
            const double y = y0 + 2000 - at(kHorizZh + k) * s;
            m_dc.SelectPen(PenOf(40));
            // Runs from the face back to Lb at depth Zh, then up to the level of the face top; the
            // green arrow points toward the face.
            m_dc.MoveTo(P(x - lb * s, y - 20));
            m_dc.LineTo(P(x, y - 20));
            m_dc.LineTo(P(x, y0 + 2000));
            m_dc.SelectPen(PenOf(20, kGreen));
            m_dc.MoveTo(P(x - 1000, y));
            m_dc.LineTo(P(x, y));
            m_dc.SelectPen(PenOf(6, kGreen));
            m_dc.MoveTo(P(x - 800, y - 30));
            m_dc.LineTo(P(x - 1000, y));
            m_dc.LineTo(P(x - 800, y + 30));
            m_dc.TextOut(C(x - 1000), C(y - 200), k == 0 ? "[H]" : "[H2]");
        }
    if (m_v.isolatedFlag == 1)
        for (int k = 0; k < 3; ++k) {
            if (!(at(kIsoTotal + k) > 0.001)) continue;
            const double d = at(kIsoD + k);
            const double x = xOf(d);
            const double y = GroundAt(d) - at(kIsoDepth + k) * s;
            footing(x, y, at(kIsoB + k));
            vertical(x, y, kYellow);
            m_dc.TextOut(C(x - 60), C(y + kLabelRise), "[ I" + Int(k + 1) + " ]");
        }
    if (m_v.stripFlag == 1)
        for (int k = 0; k < 3; ++k) {
            if (!(at(kStripPvDead + k) + at(kStripPvLive + k) > 0.001)) continue;
            const double d = at(kStripD + k);
            const double x = xOf(d);
            // The depth counts from the ground above the load, which on a backslope is higher than
            // the face top.
            const double y = GroundAt(d) - at(kStripDepth + k) * s;
            footing(x, y, at(kStripB + k));
            vertical(x, y, kBlue);
            const bool seat = k == 0 && m_v.shape == StructureShape::Abutment;
            m_dc.TextOut(C(x - 60), C(y + kLabelRise), seat ? std::string("[S]") : "[S" + Int(k + 1) + "]");
        }
    // No threshold or depth applies here: the flag alone decides, and the arrow stands on the
    // ground.
    if (m_v.pointFlag == 1) {
        const double d = at(kPointD);
        const double x = xOf(d);
        const double y = GroundAt(d);
        vertical(x, y, kRed);
        m_dc.TextOut(C(x - 60), C(y + kLabelRise), "[P]");
    }
}

void GeometryDrawing::DrawWater()
{
    const CQzApp& a = m_view.App();
    if (!(a.m_waterExists == 1 && m_v.shape == StructureShape::Simple)) return;
    const double fL = m_view.m_factorLength;
    const double u = 0.08 * xR;
    const double h1 = a.m_waterHw1 * fL * m_s, h2 = a.m_waterHw2 * fL * m_s;
    std::vector<fw::Point> pts;
    for (int i = 0; i < 15; ++i) pts.push_back(P(x0 + kEdgeM[i] * u + kEdgeP[i], y0 - kWaterQ[i]));
    // Water stands at h2 behind the wall and h1 in front, both measured from the face base;
    // between the two levels the polygon follows the batter.
    pts.insert(pts.end(), {fw::Point{xR, y0 - 400}, P(xR, y0 + h2), P(x0 + h2 * m_bx / 2000 + 2, y0 + h2),
                           P(x0 + h1 * m_bx / 2000 + 2, y0 + h1), P(x0 - 2 * u - 500, y0 + h1)});
    // Lets the shapes beneath show between the hatch lines.
    m_dc.SetBkMode(fw::BkMode::Transparent);
    const fw::Brush old = m_dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, fw::RGB(0x5C, 0xA1, 0xFF)));
    m_dc.SelectPen(PenOf(6, kRed));
    m_dc.Polygon(pts);
    m_dc.SelectBrush(old);
}

void GeometryDrawing::DrawLayers()
{
    const CQzApp& a = m_view.App();
    m_dc.SelectPen(PenOf(10, kRed));
    for (int i = 0; i < m_view.m_layerCount && i < 100; ++i) {
        // Elevation and length need just the drawing scale, while the face position must first be
        // brought to print units.
        const double y = y0 + m_view.m_layerElevation[i] * m_s;
        const double x = x0 + a.m_layerFaceX[i] * m_view.m_factorLength * m_s;
        m_dc.MoveTo(P(x, y));
        m_dc.LineTo(P(x + m_view.m_layerLength[i] * m_s, y));
    }
}

void GeometryDrawing::DrawScale()
{
    m_page.TextIn(m_page.title, 2000, -13200, "SCALE:");
    DrawScaleBar(m_dc, m_v.H, m_s, m_view.m_printUnits != 0,
                 [&](int x, std::string_view text) { m_page.TextIn(m_page.body, x, kScaleLabelY, text); });
}

} // namespace report
