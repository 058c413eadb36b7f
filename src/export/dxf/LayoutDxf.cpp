// The wall layout in the DXF file and in the export dialog's preview.

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfDrawingParts.h"
#include "export/dxf/DxfWriter.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/LayoutLayerLength.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kDeg = 0.017453292519444445;
constexpr double kFlatRun = 100000000.0; // a flat backfill reaches this far

enum class Kind { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };

// The simple geometry is tested first, so the structure kind is read only for other geometries. A
// structure code without a case of its own counts as back-to-back.
Kind KindOf(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return Kind::Simple;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return Kind::Abutment;
    case STRUCTURE_SUPERIMPOSED: return Kind::Superimposed;
    case STRUCTURE_TRAPEZOIDAL: return Kind::Trapezoidal;
    default: return Kind::BackToBack;
    }
}

// The outline's quantities in drawing units (m or ft).
struct Wall {
    Kind kind = Kind::Simple;
    double f = 1.0;
    double hd = 0;                 // design height, embedment included
    double b = 0, r = 0, s = 0;    // simple wall: batter offset, backslope run and rise
    double d = 0, hp = 0;          // abutment: back footing distance and height
    double lo = 0, off = 0, up = 0, s2 = 0, r2 = 0, s1 = 0, r1 = 0, s2star = 0; // superimposed
    double w = 0;                  // back-to-back: distance between the faces
    double x = 0;                  // extension beyond the crest in the file: 10 m
};

// Scales the input lengths by the unit factor once, so the outline code works in drawing units
// alone. The batter and backslope fields are set for a simple wall only; the other fields are
// filled whatever the kind, and FileOutline picks those its case needs.
Wall WallOf(const CQzApp& app)
{
    Wall w;
    w.kind = KindOf(app);
    w.f = UnitFactorsFor(app.m_unitSystem).length;
    const double f = w.f;
    // Height the lower slope has gained where it meets the upper face: its full rise, or less if
    // the offset cuts it short. With a rise of 2, a slope of tangent 0.5 and an offset of 3 it is
    // min(2, 1.5) = 1.5. It has to come before the switch, which adds it to the superimposed
    // height.
    w.s2star = std::min(app.m_superBackslopeRise2 * f, std::tan(app.m_superBackslope2 * kDeg) * app.m_superOffset * f);
    double h = 0;
    switch (w.kind) {
    case Kind::Simple: h = app.m_wallHeight * f; break;
    case Kind::Abutment: h = app.m_abutH * f; break;
    case Kind::Superimposed: h = (app.m_superH1 + app.m_superH2) * f + w.s2star; break;
    case Kind::Trapezoidal: h = app.m_trapH * f; break;
    case Kind::BackToBack: h = app.m_b2bH * f; break;
    }
    w.hd = app.m_embedment * f + h;
    if (w.kind == Kind::Simple) {
        w.b = w.hd * std::tan(app.m_batter * kDeg);
        w.s = app.m_backslopeRise * f;
        // Below 0.0001 degrees the tangent is too near zero to divide by, so a fixed long run
        // stands in.
        w.r = app.m_backslope >= 0.0001 ? w.s / std::tan(app.m_backslope * kDeg) : kFlatRun;
    }
    w.d = app.m_abutD * f;
    w.hp = app.m_abutHPrime * f;
    // The lower segment carries the embedment and the upper one does not, so for a superimposed
    // wall hd equals lo + up + s2star.
    w.lo = (app.m_embedment + app.m_superH2) * f;
    w.off = app.m_superOffset * f;
    w.up = app.m_superH1 * f;
    w.s2 = app.m_superBackslopeRise2 * f;
    // The extra 0.0001 degrees keeps the divisor off zero for a level slope: a rise of 0 then
    // gives a run of 0 instead of 0/0.
    w.r2 = w.s2 / std::tan((app.m_superBackslope2 + 0.0001) * kDeg);
    w.s1 = app.m_superBackslopeRise1 * f;
    w.r1 = w.s1 / std::tan((app.m_superBackslope1 + 0.0001) * kDeg);
    w.w = app.m_b2bDistanceW * f;
    w.x = 10 * f;
    return w;
}

struct Pt {
    double x = 0, y = 0;
};

// Lists the corners with the wall's toe at the origin, x running into the soil and y upwards. The
// last point repeats the first to close the outline. Points repeated in between only add edges of
// zero length.
std::vector<Pt> FileOutline(const Wall& w)
{
    switch (w.kind) {
    case Kind::Simple: {
        const Pt k{w.b + w.r, w.hd + w.s};
        return {{0, 0}, {w.b, w.hd}, k, k, k, {k.x + w.x, k.y}, {k.x + w.x, 0}, {0, 0}};
    }
    case Kind::Abutment:
        return {{0, 0},          {0, w.hd},         {0, w.hd},         {w.d, w.hd},
                {w.d, w.hd + w.hp}, {w.d + w.x, w.hd + w.hp}, {w.d + w.x, 0}, {0, 0}};
    case Kind::Superimposed: {
        // The slope between the segments is cut at the upper face when it
        // runs further than the offset.
        const Pt p = w.r2 > w.off ? Pt{w.off, w.lo + w.off * w.s2 / w.r2} : Pt{w.r2, w.lo + w.s2};
        // Since s2star is the slope's height at the offset, the upper face is up high. With a
        // lower rise of 2 over a run of 4 and an offset of 3, p lies 1.5 above lo and q lies up +
        // 1.5 above it.
        const Pt q{w.off, w.lo + w.up + w.s2star};
        const Pt c{w.off + w.r1, q.y + w.s1};
        return {{0, 0}, {0, w.lo}, p, {w.off, p.y}, q, c, {c.x + w.x, c.y}, {c.x + w.x, 0}, {0, 0}};
    }
    case Kind::Trapezoidal:
        return {{0, 0}, {0, w.hd}, {0, w.hd}, {0, w.hd}, {0, w.hd}, {w.x, w.hd}, {w.x, 0}, {0, 0}};
    case Kind::BackToBack: return {{0, 0}, {0, w.hd}, {w.w, w.hd}, {w.w, 0}, {0, 0}};
    }
    return {};
}

double LayerLength(const CQzApp& app, int i) { return LayoutLayerLength(app, app.m_mode == MODE_DESIGN, i); }

// A negative count draws nothing and a count above 100 stops at 100, which bounds the index into
// the per-layer arrays.
int LayerCount(const CQzApp& app) { return std::clamp(app.m_layoutLayerCount, 0, 100); }

} // namespace

// The sections go out in the order header, tables, blocks, entities, which a DXF reader expects.
// The layers named by the entities are declared in the tables first.
void WriteLayoutDxf(DxfWriter& out, const CQzApp& app, const DxfDrawOptions& opt)
{
    out.WriteHeaderSection(-3, -3, 15, 15);
    out.BeginTablesSection(6);
    // The outline is written on POLY1 and the reinforcement on LINES, so these two names have to
    // stay in the table.
    static const std::pair<const char*, int> kLayers[] = {
        {"LINES", 1},  {"TEXT", 7},   {"ARC", 1},    {"SOLID", 5},   {"POLY1", 3},   {"POLY2", 4},      {"POLY3", 5},
        {"POLY_C", 2}, {"POLY_W", 5}, {"POLY_GL", 1}, {"POLY_DS", 1}, {"POLY_3P", 1}, {"BACKGROUND", 3}};
    for (const auto& [name, colour] : kLayers) out.AddLayer(name, colour);
    out.BeginViewTable(0);
    out.EndTablesSection();
    WriteNorthBlock(out);
    out.BeginEntitiesSection();

    const Wall w = WallOf(app);
    if (opt.drawGeometry == 1) {
        out.BeginPolyline("POLY1", 10);
        for (const Pt& p : FileOutline(w)) out.AddVertex(p.x, p.y, 0, 0.1, 0.1, "POLY1");
        out.EndPolyline();
    }
    if (opt.drawReinforcement == 1) {
        // Back-to-back walls: the layers of one wall, from its face.
        for (int i = 0; i < LayerCount(app); ++i) {
            const double x0 = app.m_layerFaceX[i] * w.f, y = app.m_layoutElevation[i] * w.f;
            out.AddLine(x0, y, 0, x0 + LayerLength(app, i) * w.f, y, 0, "LINES");
        }
    }
}

// Builds its points in pixels and does not use FileOutline, so a change to a wall's shape has to
// be made in both places. Screen y grows downwards, hence heights are subtracted from y0.
void PaintLayoutPreview(fw::DC& dc, const CQzApp& app, const DxfDrawOptions& opt, fw::Size client)
{
    const fw::Font fontBefore = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush brushBefore = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    const fw::Pen penBefore = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});

    const Wall w = WallOf(app);
    const double wc = client.cx, hc = client.cy;
    // Screen position of the toe; the pan values are fractions of the client area. In a 400 by 300
    // area without pan it is (220, 195), and a panX of 0.1 moves it 40 pixels right.
    const double x0 = wc * 0.55 + wc * opt.panX, y0 = hc * 0.65 + hc * opt.panY;
    // A wall without height has no scale: nothing to draw.
    if (w.hd > 0) {
        // Pixels per drawing unit. At scale 1 a simple wall takes 20 % of the client height and
        // the others 25 %: a height of 6 in 300 pixels gives 12.5, so the wall is 75 pixels high.
        const double k = hc / w.hd * (w.kind == Kind::Simple ? 0.2 : 0.25) * opt.scale;
        auto P = [&](double x, double y) { return fw::Point{DxfPx(x), DxfPx(y)}; };
        if (opt.drawGeometry == 1) {
            std::vector<fw::Point> pts;
            const double top = y0 - k * w.hd;
            switch (w.kind) {
            case Kind::Simple: {
                const double tx = x0 + k * w.b;
                // The flat run is taken as pixels here and not multiplied by k, so it passes the
                // right edge at any zoom.
                const double run = app.m_backslope >= 0.0001 ? k * w.r : kFlatRun; // a flat backfill in pixels
                const double rise = k * w.s;
                fw::Point c = P(tx + run, top - rise);
                // A crest beyond the right edge is replaced by the point where the slope crosses
                // that edge. With tx = 220, wc = 400, a run of 300 and a rise of 100, the slope
                // leaves the picture 180 * 100 / 300 = 60 pixels above top.
                if (DxfPx(tx + run) >= DxfPx(wc)) c = P(wc, top - (run > 0 ? (wc - tx) * rise / run : rise));
                pts = {P(x0, y0), P(tx, top), c, c, c, fw::Point{DxfPx(wc), c.y}, P(wc, y0)};
                break;
            }
            case Kind::Abutment: {
                const double fy = top - k * w.hp;
                pts = {P(x0, y0), P(x0, top), P(x0, top), P(x0 + k * w.d, top), P(x0 + k * w.d, fy), P(wc, fy),
                       P(wc, y0)};
                break;
            }
            case Kind::Superimposed: {
                const double lo = y0 - k * w.lo;
                // The same cut at the upper face as in FileOutline, but decided on the pixel value
                // of the run.
                fw::Point p = DxfPx(k * w.r2) > k * w.off ? P(x0 + k * w.off, lo - k * w.off * w.s2 / w.r2)
                                                           : P(x0 + k * w.r2, lo - k * w.s2);
                const double qy = y0 - k * (w.lo + w.up + w.s2star);
                const double cx = x0 + k * (w.off + w.r1);
                fw::Point c = P(cx, qy - k * w.s1);
                // The upper slope is clipped at the right edge like the simple backslope; the test
                // on r1 avoids a division by zero when the slope has no run.
                if (DxfPx(cx) >= DxfPx(wc))
                    c = P(wc, qy - (w.r1 > 0 ? (wc - x0 - k * w.off) * w.s1 / w.r1 : k * w.s1));
                pts = {P(x0, y0), P(x0, lo), p, fw::Point{DxfPx(x0 + k * w.off), p.y}, P(x0 + k * w.off, qy), c,
                       fw::Point{DxfPx(wc), c.y}, P(wc, y0)};
                break;
            }
            case Kind::Trapezoidal:
                pts = {P(x0, y0), P(x0, top), P(x0, top), P(x0, top), P(x0, top), P(wc, top), P(wc, y0)};
                break;
            case Kind::BackToBack:
                pts = {P(x0, y0), P(x0, top), P(x0 + k * w.w, top), P(x0 + k * w.w, y0)};
                break;
            }
            dc.SelectBrush(fw::Brush::SolidBrush(kOutlineFill));
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, w.kind == Kind::BackToBack ? fw::kBlack : kOutlineEdge});
            dc.Polygon(pts);
            if (w.kind == Kind::BackToBack) DrawCentreLineMark(dc, x0 + k * w.w / 2, y0, k * w.hd);
        }
        if (opt.drawReinforcement == 1) {
            // The layers are drawn after the filled polygon, which would otherwise cover them.
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::kBlack});
            for (int i = 0; i < LayerCount(app); ++i) {
                const double xs = app.m_layerFaceX[i] * w.f, y = app.m_layoutElevation[i] * w.f;
                const double len = LayerLength(app, i) * w.f;
                dc.MoveTo(P(x0 + k * xs, y0 - k * y));
                dc.LineTo(P(x0 + k * (xs + len), y0 - k * y));
            }
        }
    }
    // Outside the height test, so the caller gets its font, brush and pen back even when nothing
    // was drawn.
    dc.SelectFont(fontBefore);
    dc.SelectBrush(brushBefore);
    dc.SelectPen(penBefore);
}
