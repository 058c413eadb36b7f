/*
 * Turns the terrain points and the wall's dimensions into polygons and lines on a device context.
 * Both entry points first build a SectionView, then have FindToeAndCrest locate the wall on
 * stratum 1, and pass the two to the drawing pieces. Each stratum is filled down to the bottom
 * edge, so strata must be painted from the top one downwards, each covering the lower part of the
 * one before. The window works in metres, the editors' plot in display units with a datum added to
 * the elevations.
 */
#include "input/terrain/TerrainDrawing.h"

#include "framework/gfx/DC.h"
#include "input/terrain/TerrainStrata.h"
#include "state/CQzApp.h"
#include "state/TerrainProfile.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using Points = std::span<const double, kTerrainPoints>;
constexpr int kLast = kTerrainPoints - 1;

const fw::Pen kOutlinePen{fw::PenStyle::Solid, 1, fw::kBlack};
const fw::Pen kFacePen{fw::PenStyle::Solid, 3, fw::kBlack};
const fw::Pen kWallPen{fw::PenStyle::Solid, 1, kTerrainWallColor};
const fw::Pen kWaterPen{fw::PenStyle::Solid, 2, kWaterBlue};
const fw::Pen kWaterMarkPen{fw::PenStyle::Solid, 1, kWaterBlue};
constexpr fw::Color kPointYellow = fw::RGB(255, 255, 0);

// Guards the divisions by MH and MV: zero, negative, infinite and NaN extents are all refused.
bool Usable(double v) { return std::isfinite(v) && v > 0.0; }

// The pens and brush a paint selects, put back when it ends.
class KeepDrawingState {
public:
    explicit KeepDrawingState(fw::DC& dc) : m_dc(dc), m_pen(dc.CurrentPen()), m_brush(dc.CurrentBrush()) {}
    ~KeepDrawingState()
    {
        m_dc.SelectPen(m_pen);
        m_dc.SelectBrush(m_brush);
    }
    // A copy would put the pen and brush back a second time, when it went out of scope itself.
    KeepDrawingState(const KeepDrawingState&) = delete;
    KeepDrawingState& operator=(const KeepDrawingState&) = delete;

private:
    fw::DC& m_dc;
    fw::Pen m_pen;
    fw::Brush m_brush;
};

// A stratum of the state in the units of a drawing: X x f, Y x f + datum.
struct Scaled {
    std::array<double, kTerrainPoints> x{}, y{};
};
// The datum is added after scaling, so it is in display units: an elevation of 2 m with f = 3 and
// a datum of 100 becomes 106.
Scaled ScaleStratum(const double* x, const double* y, double f, double datum)
{
    Scaled s;
    for (int i = 0; i < kTerrainPoints; ++i) {
        s.x[i] = x[i] * f;
        s.y[i] = y[i] * f + datum;
    }
    return s;
}

void PointMarkers(fw::DC& dc, const SectionView& v, Points x, Points y, double toeX, double raise, double f)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, kPointYellow});
    dc.SelectBrush(fw::Brush::SolidBrush(kPointYellow));
    for (int i = 0; i < kTerrainPoints; ++i) {
        const int px = fw::ToCoord(v.Px(x[i]));
        const int py = fw::ToCoord(v.Py(y[i] + StratumPointRaise(1, x[i], toeX, raise, f)));
        dc.Ellipse(px - 3, py - 3, px + 3, py + 3);
    }
}

} // namespace

// Stratum 5 takes the default grey, as does a number outside 1 to 5.
fw::Color StratumColor(int stratum)
{
    switch (stratum) {
    case 1: return fw::RGB(204, 153, 51);
    case 2: return fw::RGB(204, 102, 0);
    case 3: return fw::RGB(251, 222, 179);
    case 4: return fw::RGB(128, 128, 0);
    default: return fw::RGB(213, 213, 213);
    }
}

// The outline starts at the bottom left corner, runs level from the left edge to the first point
// and from the last point to the right edge, and ends at the bottom right. Those four extra
// corners are the + 4 in the reserve.
void DrawStratum(fw::DC& dc, const SectionView& v, Points x, Points y, fw::Color fill)
{
    std::vector<fw::Point> p;
    p.reserve(kTerrainPoints + 4);
    p.push_back(fw::Pt(v.left, v.bottom));
    p.push_back(fw::Pt(v.left, v.Py(y[0])));
    for (int i = 0; i < kTerrainPoints; ++i) p.push_back(fw::Pt(v.Px(x[i]), v.Py(y[i])));
    p.push_back(fw::Pt(v.right, v.Py(y[kLast])));
    p.push_back(fw::Pt(v.right, v.bottom));
    dc.SelectPen(kOutlinePen);
    dc.SelectBrush(fw::Brush::SolidBrush(fill));
    dc.Polygon(p);
}

// Points up to tc.toePoint are lifted by the embedment and the later ones are left as stored. Two
// corners at the toe X make the vertical step between them: with toeY = 10 and an embedment of 1
// the outline drops from 11 to 10. The indices and toeY must come from FindToeAndCrest for these
// same x, y and toeX.
void DrawStratumWithToe(fw::DC& dc, const SectionView& v, Points x, Points y, double toeX, double embedment,
                        const ToeAndCrest& tc, fw::Color fill)
{
    std::vector<fw::Point> p;
    p.reserve(kTerrainPoints + 6);
    p.push_back(fw::Pt(v.left, v.bottom));
    p.push_back(fw::Pt(v.left, v.Py(y[0])));
    for (int i = 0; i <= tc.toePoint; ++i) p.push_back(fw::Pt(v.Px(x[i]), v.Py(y[i] + embedment)));
    p.push_back(fw::Pt(v.Px(toeX), v.Py(tc.toeY + embedment)));
    p.push_back(fw::Pt(v.Px(toeX), v.Py(tc.toeY)));
    for (int i = tc.toePoint + 1; i < kTerrainPoints; ++i) p.push_back(fw::Pt(v.Px(x[i]), v.Py(y[i])));
    p.push_back(fw::Pt(v.right, v.Py(y[kLast])));
    p.push_back(fw::Pt(v.right, v.bottom));
    dc.SelectPen(kOutlinePen);
    dc.SelectBrush(fw::Brush::SolidBrush(fill));
    dc.Polygon(p);
}

void DrawWallAndFaces(fw::DC& dc, const SectionView& v, Points x, Points y, double toeX, const ToeAndCrest& tc,
                      const WallOutline& o, const StructureFigures& s)
{
    const double base = tc.toeY;
    const double top = base + o.m_outlineHeight + s.embedment;
    // The crest level already includes the slope rise and the abutment step, so the backslope ends
    // exactly on it: base 0, height 6, embedment 1 and slope rise 2 give a top of 7 and a crest
    // level of 9.
    const double q = tc.crestLevel;
    const double b = o.m_outlineSetback;
    const double c = o.m_outlineSlopeLength;
    const double lowerTop = base + s.lowerWallH + s.embedment; // superimposed: top of the lower wall
    const double upperFaceX = toeX + s.stepWidth;

    std::vector<fw::Point> p;
    auto add = [&](double px, double py) { p.push_back(fw::Pt(v.Px(px), v.Py(py))); };
    switch (s.kind) {
    case TerrainWallKind::Simple:
    case TerrainWallKind::Trapezoidal:
        add(toeX + b, top);
        add(toeX + b, top);
        add(toeX + b + c, q);
        add(tc.crestX, q);
        break;
    case TerrainWallKind::Abutment:
        add(toeX + b, top);
        add(toeX + b + s.stepWidth, top);
        add(toeX + b + s.stepWidth, top + s.stepHeight);
        add(toeX + b + s.stepWidth + c, q);
        add(tc.crestX, q);
        break;
    case TerrainWallKind::Superimposed:
        // The bench climbs first and is level after that. With an offset of 4, a slope tangent of
        // 0.5 and a rise limited to 1, it climbs over a run of 2 and stays level for the other 2.
        // StructureFiguresOf gives benchOffset and stepWidth the same value here, so the third and
        // fourth corners coincide.
        add(toeX + b, lowerTop);
        add(toeX + b + s.benchSlopeRun, lowerTop + s.benchSlopeRise);
        add(toeX + b + s.benchOffset, lowerTop + s.benchRise);
        add(toeX + b + s.stepWidth, lowerTop + s.benchRise);
        add(toeX + b + s.stepWidth, lowerTop + s.benchRise + s.upperWallH);
        add(toeX + b + s.stepWidth + c, q);
        add(tc.crestX, q);
        break;
    case TerrainWallKind::BackToBack:
        // The fill between the two walls is a closed block of its own, so neither the crest nor
        // the natural surface is used.
        add(toeX, base);
        add(toeX, top);
        add(toeX + s.b2bDistance, top);
        add(toeX + s.b2bDistance, base);
        break;
    }
    if (s.kind != TerrainWallKind::BackToBack) {
        // Down the natural surface from the crest to the toe, then closed at the toe.
        for (int i = tc.crestPoint; i > tc.toePoint; --i) add(x[i], y[i]);
        while (p.size() < 20) add(toeX, base);
    }
    dc.SelectPen(kWallPen);
    dc.SelectBrush(fw::Brush::SolidBrush(kTerrainWallColor));
    dc.Polygon(p);

    // The faces come after the fill, which would otherwise cover them. The tick at the base has a
    // fixed length in pixels, whatever the scale.
    dc.SelectPen(kFacePen);
    auto tick = [&](double atX) {
        const int px = fw::ToCoord(v.Px(atX));
        const int py = fw::ToCoord(v.Py(base));
        dc.MoveTo(px - 5, py);
        dc.LineTo(px + 5, py);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
        dc.MoveTo(fw::Pt(v.Px(x1), v.Py(y1)));
        dc.LineTo(fw::Pt(v.Px(x2), v.Py(y2)));
    };
    tick(toeX);
    switch (s.kind) {
    case TerrainWallKind::Superimposed:
        line(toeX, base, toeX, lowerTop);
        // The upper face starts below the bench by its own embedment: with the bench at 5, an
        // embedment of 0.5 and an upper wall of 3, it runs from 4.5 to 8.
        line(upperFaceX, lowerTop + s.benchRise - s.upperEmbedment, upperFaceX,
             lowerTop + s.benchRise + s.upperWallH);
        break;
    case TerrainWallKind::BackToBack:
        line(toeX, base, toeX + b, top);
        tick(toeX + s.b2bDistance);
        line(toeX + s.b2bDistance, base, toeX + s.b2bDistance + b, top);
        break;
    default: line(toeX, base, toeX + b, top); break;
    }
}

void DrawWaterLine(fw::DC& dc, const SectionView& v, Points x, Points y)
{
    std::vector<fw::Point> p;
    for (int i = 0; i < kTerrainPoints; ++i) p.push_back(fw::Pt(v.Px(x[i]), v.Py(y[i])));
    // The line is carried level to the right edge, but on the left it begins at its first point.
    p.push_back(fw::Pt(v.right, v.Py(y[kLast])));
    dc.SelectPen(kWaterPen);
    dc.Polyline(p);

    // The water-table sign over the tenth point.
    const fw::Point tip = fw::Pt(v.Px(x[9]), v.Py(y[9]));
    // Pixel Y grows downwards, so subtracting 14 puts the flat side above the line and the tip on
    // it.
    const fw::Point mark[] = {tip, {tip.x - 10, tip.y - 14}, {tip.x + 10, tip.y - 14}};
    dc.SelectPen(kWaterMarkPen);
    dc.SelectBrush(fw::Brush::SolidBrush(kWaterBlue));
    dc.Polygon(mark);
}

SectionView TerrainWindowView(const CQzApp& app, fw::Size client)
{
    SectionView v;
    const double mh = app.m_globalMaxHorzDistMH;
    if (!Usable(mh)) return v;
    // One scale serves both directions, so slopes keep their true angle; MV only sets where Y = 0
    // lies. With MH = 50, MV = 40 and a client area of 1000 x 600, the scale is 20 pixels per
    // metre, Y = 0 is at pixel 200 and Y = -20 at 600.
    v.sx = v.sy = client.cx / mh;
    v.originX = 0.0;
    v.originY = client.cy - app.m_globalMaxVertDistMV / 2.0 * v.sy;
    v.left = 0.0;
    v.right = client.cx;
    v.bottom = client.cy;
    return v;
}

void DrawTerrainWindow(fw::DC& dc, const CQzApp& app, fw::Size client)
{
    // Its destructor also restores the pen and brush on the early return below.
    KeepDrawingState keep(dc);
    dc.FillSolidRect(fw::Rect{0, 0, client.cx, client.cy}, kTerrainWindowBackground);
    if (!Usable(app.m_globalMaxHorzDistMH) || client.cx <= 0 || client.cy <= 0) return;
    const SectionView v = TerrainWindowView(app, client);

    const StratumPoints s1 = StratumPointsOf(app, 1);
    const WallOutline outline = TerrainWindowOutline(app);
    const StructureFigures figures = StructureFiguresOf(app, 1.0);
    const double toeX = app.m_terrainToeX;
    const ToeAndCrest tc = FindToeAndCrest(Points(s1.x, kTerrainPoints), Points(s1.y, kTerrainPoints), toeX, outline,
                                           figures, app.m_terrainCrestPoint);
    DrawStratumWithToe(dc, v, Points(s1.x, kTerrainPoints), Points(s1.y, kTerrainPoints), toeX, figures.embedment, tc,
                       StratumColor(1));
    DrawWallAndFaces(dc, v, Points(s1.x, kTerrainPoints), Points(s1.y, kTerrainPoints), toeX, tc, outline, figures);
    for (int n = 2; n <= 5; ++n) {
        // The last layer counts from zero: a value of 2 means three strata, so n = 3 is still
        // drawn and n = 4 ends the loop.
        if (app.m_terrainLastLayer < n - 1) break;
        const StratumPoints s = StratumPointsOf(app, n);
        DrawStratum(dc, v, Points(s.x, kTerrainPoints), Points(s.y, kTerrainPoints), StratumColor(n));
    }
    if (app.m_phreaticSpecified == 1)
        DrawWaterLine(dc, v, Points(app.m_waterLineX, kTerrainPoints), Points(app.m_waterLineY, kTerrainPoints));
}

// These fractions must agree with StratumPlotBoxOf: 0.28 is its bottom 0.83 less its height 0.55.
// The right side goes on to the client edge, past the box's end at 0.987.
fw::Rect StratumPlotInvalidRect(fw::Size client)
{
    return fw::Rect{fw::ToCoord(0.397 * client.cx), fw::ToCoord(0.28 * client.cy), client.cx,
                    fw::ToCoord(0.83 * client.cy)};
}

StratumPlotBox StratumPlotBoxOf(const CQzApp& app, fw::Size client, double f, double datum)
{
    StratumPlotBox box;
    const double xL = 0.397 * client.cx;
    const double yB0 = 0.83 * client.cy;
    const double wP = 0.59 * client.cx;
    const double hP = 0.55 * client.cy;
    box.rect = fw::Rect{fw::ToCoord(xL), fw::ToCoord(yB0 - hP), fw::ToCoord(xL + wP), fw::ToCoord(yB0)};
    const double mh = app.m_globalMaxHorzDistMH * f;
    const double mv = app.m_globalMaxVertDistMV * f;
    // The box itself is already set, so the caller can still paint its background when there is no
    // scale.
    if (!Usable(mh) || !Usable(mv)) return box;
    SectionView& v = box.view;
    v.sx = wP / mh;
    v.sy = hP / mv;
    v.originX = xL;
    // Moves the origin so that the datum elevation falls at mid-height. For a box from 224 to 664
    // with mv = 40, the scale is 11; a datum of 100 puts the origin at 1544, and elevation 100 at
    // 1544 - 1100 = 444.
    v.originY = yB0 - (mv / 2.0) * v.sy + datum * v.sy;
    v.left = xL;
    v.right = xL + wP;
    v.bottom = yB0;
    box.valid = true;
    return box;
}

void DrawStratumPlot(fw::DC& dc, const CQzApp& app, const StratumPlot& plot)
{
    KeepDrawingState keep(dc);
    const StratumPlotBox box = StratumPlotBoxOf(app, plot.client, plot.lengthFactor, plot.datum);
    dc.FillSolidRect(box.rect, kStratumPlotBackground);
    if (!box.valid) return;
    const SectionView& v = box.view;
    const double f = plot.lengthFactor;

    // Stratum 1 and the toe: the working copy in the first stratum's
    // editor, the design state in the others.
    const bool first = plot.edited == 1;
    Scaled s1;
    double toeX = plot.toeX;
    int startCrest = plot.startCrest;
    if (first) {
        // The working copy is already in display units with the datum, so it is copied unscaled,
        // unlike the state's points below.
        for (int i = 0; i < kTerrainPoints; ++i) {
            s1.x[i] = plot.x[i];
            s1.y[i] = plot.y[i];
        }
    } else {
        const StratumPoints state1 = StratumPointsOf(app, 1);
        s1 = ScaleStratum(state1.x, state1.y, f, plot.datum);
        toeX = app.m_terrainToeX * f;
        startCrest = app.m_terrainCrestPoint;
    }
    const ToeAndCrest tc = FindToeAndCrest(s1.x, s1.y, toeX, plot.outline, plot.figures, startCrest);
    DrawStratumWithToe(dc, v, s1.x, s1.y, toeX, plot.figures.embedment, tc, StratumColor(1));

    auto referenceLines = [&] {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, plot.referenceColor});
        dc.MoveTo(fw::Pt(v.left, v.Py(0.0)));
        dc.LineTo(fw::Pt(v.right, v.Py(0.0)));
        dc.MoveTo(fw::Pt(v.Px(0.0), v.bottom));
        // The view has no top edge, so the upper end is taken from the box.
        dc.LineTo(fw::Pt(v.Px(0.0), box.rect.top));
    };

    if (first) {
        // The markers show the points as the table does: left of the toe at
        // the finished grade. The wall is drawn over them.
        referenceLines();
        PointMarkers(dc, v, plot.x, plot.y, toeX, plot.figures.embedment, f);
        DrawWallAndFaces(dc, v, s1.x, s1.y, toeX, tc, plot.outline, plot.figures);
        return;
    }
    DrawWallAndFaces(dc, v, s1.x, s1.y, toeX, tc, plot.outline, plot.figures);
    // The water line is shown over all the strata in use, a stratum only over those above it:
    // editing stratum 4 draws 2 and 3 here, then 4 itself from the working copy.
    const int lastAbove = plot.edited == 0 ? app.m_terrainLastLayer + 1 : plot.edited - 1;
    for (int n = 2; n <= lastAbove && n <= 5; ++n) {
        const StratumPoints s = StratumPointsOf(app, n);
        const Scaled scaled = ScaleStratum(s.x, s.y, f, plot.datum);
        DrawStratum(dc, v, scaled.x, scaled.y, StratumColor(n));
    }
    if (plot.edited == 0)
        DrawWaterLine(dc, v, plot.x, plot.y);
    else
        DrawStratum(dc, v, plot.x, plot.y, StratumColor(plot.edited));
    // Drawn after the strata, whose fills would hide the lines and markers. The zero raise leaves
    // these points at their own elevations.
    referenceLines();
    PointMarkers(dc, v, plot.x, plot.y, 0.0, 0.0, f);
}
