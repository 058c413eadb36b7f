/*
 * Shows the base pressure under a wall for one loading case as two diagrams, an equivalent uniform
 * block above and a linear distribution below. TrapezValuesFor picks the case's results and
 * converts them to display units, LinearDistribution turns length, eccentricity and load into edge
 * stresses, and DrawTrapezData scales and draws both. The same drawing routine serves the screen
 * and the exported picture, so the two cannot drift apart. OnInitDialog must have set the wall
 * height before the first drawing, and OnPaint leaves the client size in m_cx and m_cy for the
 * export.
 */
#include "results/pullout/CTrapezData.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "results/PaintPicture.h"
#include "results/ResultsLook.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The diagrams have no controls of their own, as they are painted straight onto the client area.
// ID 2305 links the picture button to its entry in kEvents.
const fw::ControlTemplate kControls[] = {
    {fw::IDOK, DefButton, "&OK", {168, 134, 50, 14}},
    {2305, PictureButton, "CALL_PAINT", {7, 132, 67, 15}},
    {2346, Static, "IDD_TRAPEZ_DATA", {85, 138, 70, 8}},
};
const fw::DialogTemplate kTemplate{359, "IDD_TRAPEZ_DATA", "Stress distributions", {0, 0, 225, 153}, {"Arial", 8},
                                   kControls};
} // namespace layout

constexpr double kDegToRadTrapez = 0.017453292519444445;

int I(double v) { return fw::ToCoord(v); }

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(I(x1), I(y1));
    dc.LineTo(I(x2), I(y2));
}

// An arrowhead pointing down with its tip at (x, y), for the load arrows that end on the base
// line.
void Head(fw::DC& dc, double x, double y)
{
    const std::array<fw::Point, 3> pts{{{I(x - 3), I(y - 8)}, {I(x), I(y)}, {I(x + 3), I(y - 8)}}};
    dc.Polyline(pts);
}

// Where a width's value stands: on its dimension line between the heads,
// or beside the right tick where the heads leave it no room.
double DimensionValueX(fw::DC& dc, double xa, double xb, const std::string& text)
{
    // The 10 pixel margins clear the 9 pixel heads of Dimension. From 100 to 200 a text 30 wide
    // starts at 140 and ends at 170, so it fits; from 100 to 130 it would start at 105, too near
    // the left head, and goes to 134 instead.
    const double x = (xa + xb) / 2 - 10;
    return x > xa + 10 && x + dc.GetTextExtent(text).cx < xb - 10 ? x : xb + 4;
}

// Draws below the base line y: ticks from 5 to 25 pixels down and the dimension line at 20, with a
// head at either end pointing outwards.
void Dimension(fw::DC& dc, double xa, double xb, double y)
{
    Line(dc, xa, y + 5, xa, y + 25);
    Line(dc, xb, y + 5, xb, y + 25);
    Line(dc, xa, y + 20, xb, y + 20);
    const std::array<fw::Point, 3> left{{{I(xa + 9), I(y + 23)}, {I(xa), I(y + 20)}, {I(xa + 9), I(y + 17)}}};
    const std::array<fw::Point, 3> right{{{I(xb - 9), I(y + 23)}, {I(xb), I(y + 20)}, {I(xb - 9), I(y + 17)}}};
    dc.Polyline(left);
    dc.Polyline(right);
}

// The result is in the application's own units, and OnInitDialog converts it. For superimposed
// walls the upper backslope adds its rise over the offset, capped by the given rise: an offset of
// 2 at 45 degrees rises 2, but a cap of 1.5 adds just 1.5.
double WallHeight(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH;
    case STRUCTURE_SUPERIMPOSED:
        return app.m_superH1 + app.m_superH2 +
               std::min(app.m_superOffset * std::tan(app.m_superBackslope2 * kDegToRadTrapez), app.m_superBackslopeRise2);
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH;
    default: return app.m_b2bH;
    }
}

} // namespace

TrapezValues TrapezValuesFor(const CQzApp& app, int nCase)
{
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI);
    const double fL = u.length, fP = u.pressure, fF = u.forcePerLength;
    TrapezValues t;
    // Cases 0 and 1 read the design search, static and seismic. The other cases read the bearing
    // results, where 3 and 5 are seismic and the rest static.
    if (nCase == 0 || nCase == 1) {
        const bool seismic = nCase == 1;
        const double* s = seismic ? app.m_bearingSearchSeismic : app.m_bearingSearchStatic;
        // The search arrays hold their results in neighbouring pairs, the even index for a length
        // governed by eccentricity and the odd one otherwise. All four reads must use the same
        // choice, or L, e, V and the stress would come from different solutions.
        const bool ecc = (seismic ? app.m_bearingGoverningSeismic : app.m_bearingGoverningStatic) == "ECCENT";
        t.upperL = (seismic ? app.m_reqLengthBearingSeismic : app.m_reqLengthBearingStatic) * fL;
        // The index differs between the two arrays: 3 for seismic and 4 for static.
        t.upperE = (seismic ? app.m_bearingSearchSeismic2[3] : app.m_bearingSearchStatic2[4]) * fL;
        t.L = s[ecc ? 10 : 11] * fL;
        t.e = s[ecc ? 6 : 7] * fL;
        t.V = s[ecc ? 8 : 9] * fF;
        t.sigmaV = s[ecc ? 4 : 5] * fP;
    } else {
        const bool seismic = nCase == 3 || nCase == 5;
        // Outside the design search both diagrams share one length and one eccentricity.
        t.L = t.upperL = (seismic ? app.m_bearingBaseLengthSeismic : app.m_bearingBaseLengthStatic) * fL;
        t.e = t.upperE = (seismic ? app.m_bearingESeismic : app.m_bearingEStatic) * fL;
        t.V = (seismic ? app.m_bearingForcesSeismic[4] : app.m_bearingForcesStatic[4]) * fF;
        t.sigmaV = (seismic ? app.m_bearingSigmaVSeismic : app.m_bearingSigmaVStatic) * fP;
    }
    return t;
}

TrapezShape LinearDistribution(double L, double e, double V)
{
    TrapezShape s;
    // The sign of e does not affect the stresses. The drawing uses it to choose which edge carries
    // qMax.
    const double ae = std::fabs(e);
    // Nothing to divide by, or no loaded length: no diagram.
    if (!(L > 0.0) || !std::isfinite(L) || !std::isfinite(e) || !std::isfinite(V) || V == 0.0 || ae >= L / 2.0)
        return s;
    // Beyond a sixth of the base the far edge would go into tension, so the load is carried by a
    // triangle on part of the base. With L = 6, V = 600 and e = 1.5, B is 4.5 and qMax 266.7, and
    // half their product gives back 600.
    if (ae / L > 1.0 / 6.0) {
        s.triangle = true;
        s.qMax = (2.0 * V / 3.0) / (L / 2.0 - ae);
        s.qMin = 0.0;
        s.B = 3.0 * (L / 2.0 - ae);
    } else {
        // Within the middle third the whole base is loaded. With L = 6, V = 600 and e = 0.5 the
        // edges carry 150 and 50. At exactly L / 6 both branches give qMax = 2V / L, so there is
        // no jump.
        s.qMax = V / L * (1.0 + 6.0 * ae / L);
        s.qMin = V / L * (1.0 - 6.0 * ae / L);
        s.B = L;
    }
    // The drawing divides by qMax, so a zero or infinite value must not count as valid.
    s.valid = s.qMax != 0.0 && std::isfinite(s.qMax);
    return s;
}

fw::Rect TrapezPaintBand(int cx, int cy) { return fw::Rect{0, I(0.1 * cy), cx, I(0.93 * cy)}; }

void DrawTrapezData(fw::DC& dc, const CQzApp& app, int cx, int cy, int nCase, double wallHeightDisp)
{
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI);
    const bool imperial = app.m_unitSystem != 0;
    const double x0 = 0.15 * cx, yM = 0.1 * cy + 0.13 * cy, yT = 0.6 * cy + 0.13 * cy;
    // wallHeightDisp already comes in display units, so only the embedment is converted here.
    const double Hd = u.length * app.m_embedment + wallHeightDisp;
    const TrapezValues v = TrapezValuesFor(app, nCase);
    const double k = app.m_geometryKind == GEOMETRY_SIMPLE ? 0.5769 : 0.25;
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Font fontBefore = dc.CurrentFont();
    const fw::Pen thick{fw::PenStyle::Solid, 4, fw::RGB(0, 0, 0)}, thin{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 0)};
    const fw::Font small = dc.PointFont(80, "MS Sans Serif");
    // The opaque grey background blanks whatever lies under the text. The width values rely on
    // this to break their dimension line, so labels must be drawn after the lines they sit on.
    const auto label = [&](double x, double y, const std::string& text) {
        dc.SetTextColor(fw::RGB(0, 0, 255));
        dc.SetBkMode(fw::BkMode::Opaque);
        dc.SetBkColor(fw::RGB(192, 192, 192));
        dc.TextOut(I(x), I(y), text);
    };
    // Selected before any text is measured, since the extents used for the scale below depend on
    // the current font.
    dc.SelectFont(small);
    label(x0, yM - 50, IsLrfdMethod(app.m_designMethod) ? "Factored Meyerhof equivalent load distribution"
                                                         : "Meyerhof equivalent stress distribution");
    label(x0, yT - 70, "Trapezoidal stress distribution assuming rigid footing:");

    // Without a height or a base the scale is undefined: the labels alone.
    const double s0 = Hd > 0.0 ? k * cy / Hd : 0.0;
    // A base at least twice the height is scaled to the length the height would have. With Hd = 10
    // and L = 25 the scale falls to 0.4 of s0, and the base is drawn k * cy long.
    double sU = v.upperL >= 2.0 * Hd && v.upperL > 0.0 ? s0 * (Hd / v.upperL) : s0;
    double sL = v.L >= 2.0 * Hd && v.L > 0.0 ? s0 * (Hd / v.L) : s0;
    const std::string lengthUnit = imperial ? "  [ft]" : "  [m]";
    const TrapezShape q = LinearDistribution(v.L, v.e, v.V);
    const std::string qMax = fw::Format("%.1f", q.qMax);
    // A smallest stress below 1.0 in size prints as 0.0, so 0.6 is shown as 0.0 as well.
    const std::string qMin = std::fabs(q.qMin) < 1.0 ? std::string("0.0") : fw::Format("%.1f", q.qMin);
    // The upper base ends before the stress and eccentricity texts beside
    // it, and the stress beside the right end of the lower base stays in
    // the window: bases reaching further draw both diagrams smaller.
    double f = 1.0;
    if (v.upperL > 0.0 && sU > 0.0) f = std::min(f, (0.5 * cx - 4) / (v.upperL * sU));
    if (q.valid && v.L > 0.0 && sL > 0.0)
        f = std::min(f, (cx - 2 - dc.GetTextExtent(v.e >= 0 ? qMin : qMax).cx - 0.03 * cx - x0) / (v.L * sL));
    // One factor for both scales keeps their ratio. In a very narrow window the limit can be zero
    // or negative, which would collapse or mirror the diagrams, so the scales are then left alone.
    if (f > 0.0) sU *= f, sL *= f;

    // Upper diagram (Meyerhof).
    if (sU > 0.0 && v.upperL > 0.0 && std::fabs(v.upperE) < v.upperL / 2.0) {
        const double Lpx = v.upperL * sU;
        dc.SelectPen(thick);
        Line(dc, x0, yM, x0 + Lpx, yM);
        dc.SelectPen(thin);
        // The block is 2|e| shorter than the base and is cut at the right for a positive e, at the
        // left for a negative one. With L = 6 and e = 0.5 it covers the left 5. The test above
        // keeps its width positive.
        const double xa = v.upperE < 0 ? x0 + 2 * std::fabs(v.upperE) * sU : x0;
        const double xb = v.upperE < 0 ? x0 + Lpx : x0 + Lpx - 2 * v.upperE * sU;
        const std::array<fw::Point, 4> block{{{I(xa), I(yM)}, {I(xa), I(yM - 30)}, {I(xb), I(yM - 30)}, {I(xb), I(yM)}}};
        dc.Polyline(block);
        for (int i = 0; i <= 10; ++i) {
            const double x = xa + (xb - xa) * i / 10.0;
            Line(dc, x, yM, x, yM - 30);
            Head(dc, x, yM);
        }
        Dimension(dc, x0, x0 + Lpx, yM);
        const std::string width = fw::Format("%.2f", v.upperL);
        label(DimensionValueX(dc, x0, x0 + Lpx, width), yM + 10, width);
    }
    // In the Symbol font the letter s appears as a Greek sigma. Its index v needs the small font
    // again.
    dc.SelectFont(dc.PointFont(120, "Symbol"));
    label(x0 + 0.2 * cx + 0.3 * cx, yM - 0.095 * cy, "s   =");
    dc.SelectFont(small);
    label(x0 + 0.2 * cx + 0.325 * cx, yM - 0.069 * cy, "v");
    label(x0 + 0.2 * cx + 0.425 * cx, yM - 0.083 * cy,
          fw::Format("%.1f", v.sigmaV) + (imperial ? "  [lb/ft \u00b2]" : "  [kPa]"));
    label(x0 + 0.2 * cx + 0.327 * cx, yM - 0.004 * cy, "e  =  " + fw::Format("%.2f", v.e) + lengthUnit);

    // Lower diagram (linear distribution).
    if (sL > 0.0 && v.L > 0.0) {
        const double Lpx = v.L * sL;
        dc.SelectPen(thick);
        Line(dc, x0, yT, x0 + Lpx, yT);
        dc.SelectPen(thin);
        if (q.valid) {
            const bool left = v.e >= 0;
            // xs is the edge with the largest stress and d the direction in which the stress
            // falls: rightwards from the left end for e >= 0, leftwards from the right end
            // otherwise.
            const double xs = left ? x0 : x0 + Lpx, d = left ? 1.0 : -1.0;
            const double Bpx = q.B * sL;
            const std::array<fw::Point, 4> outline{{{I(xs), I(yT)},
                                                    {I(xs), I(yT - 50)},
                                                    {I(xs + d * Bpx), I(yT - 50 * q.qMin / q.qMax)},
                                                    {I(xs + d * Bpx), I(yT)}}};
            dc.Polyline(outline);
            // The arrows stop at i = 9, because at the far edge a triangle has no height left and
            // the outline closes that side anyway. With stresses of 150 and 50, the arrow at i = 5
            // is 33 pixels long, for a stress of 100.
            for (int i = 0; i <= 9; ++i) {
                const double x = xs + d * Bpx * i / 10.0;
                Line(dc, x, yT, x, yT - 50 * (1 - (q.qMax - q.qMin) * i / q.qMax / 10));
                Head(dc, x, yT);
            }
            const double xa = std::min(xs, xs + d * Bpx), xb = std::max(xs, xs + d * Bpx);
            Dimension(dc, xa, xb, yT);
            const std::string width = fw::Format("%.2f", Bpx / sL);
            label(DimensionValueX(dc, xa, xb, width), yT + 10, width);
            // The left stress keeps off the diagram's left edge.
            const double leftX =
                std::max(0.0, std::min(x0 - 0.09 * cx, x0 - 3.0 - dc.GetTextExtent(left ? qMax : qMin).cx));
            const double rightX = x0 + Lpx + 0.03 * cx;
            // The two values change sides with the sign of e, so qMax stands at the heavier edge.
            label(left ? leftX : rightX, yT - 20, qMax);
            label(left ? rightX : leftX, yT - 20, qMin);
        }
    }
    dc.SelectPen(penBefore);
    dc.SelectFont(fontBefore);
}

using On = fw::On<CTrapezData>;
const fw::EventEntry CTrapezData::kEvents[] = {
    On::Command(2305, &CTrapezData::OnCallPaintCommand),
    On::Paint(&CTrapezData::OnPaint),
};

CTrapezData::CTrapezData() : fw::Dialog(layout::kTemplate, kEvents) { results::tables::SetGreyLook(*this); }

bool CTrapezData::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_wallHeightDisp = WallHeight(app) * UnitFactorsFor(app.m_unitSystem != 0 ? UNITS_IMPERIAL : UNITS_SI).length;
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

void CTrapezData::OnPaint(fw::DC& dc)
{
    const fw::Rect client = GetClientRect();
    // Kept for the export, which must lay the drawing out at the same size as the screen.
    m_cx = client.Width();
    m_cy = client.Height();
    DrawTrapezData(dc, theApp(), m_cx, m_cy, m_nCase, m_wallHeightDisp);
}

void CTrapezData::OnCallPaintCommand() { OnCallPaint(); }

namespace {
// Carries the dialog and the band through the untyped context pointer of the offscreen renderer.
// It lives on the stack of OnCallPaint, so DrawBand must not keep the pointer.
struct BandDraw {
    const CTrapezData* dlg;
    fw::Rect band;
};
void DrawBand(fw::DC& dc, void* context)
{
    const auto* b = static_cast<const BandDraw*>(context);
    // The page is the band: move the drawing up by the band's top.
    dc.FillRect(fw::Rect{0, 0, b->band.Width(), b->band.Height()}, fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    // Set after the fill, which works in page coordinates. With a client height of 500 the band
    // starts at 50, so what the screen shows at row 50 lands on row 0 of the picture.
    dc.SetViewportOrg(-b->band.left, -b->band.top);
    DrawTrapezData(dc, theApp(), b->dlg->m_cx, b->dlg->m_cy, b->dlg->m_nCase, b->dlg->m_wallHeightDisp);
}
} // namespace

bool CTrapezData::OnCallPaint()
{
    // The band is drawn first, from the same routine as the screen and
    // before any other window opens.
    if (m_cx <= 0 || m_cy <= 0) {
        // Covers a call before the first paint, when no client size has been stored and the band
        // would be empty.
        const fw::Rect client = GetClientRect();
        m_cx = client.Width();
        m_cy = client.Height();
    }
    BandDraw band{this, TrapezPaintBand(m_cx, m_cy)};
    const fw::Bitmap picture =
        fw::RenderOffscreen(fw::Size{band.band.Width(), band.band.Height()}, &DrawBand, &band);

    return SaveDrawingForPaint(picture);
}
