// The global stability result in the DXF file and in the export dialog's
// preview: wall, reinforcement, the terrain the search used, and its slip
// circles, each computed once for both.

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfDrawingParts.h"
#include "export/dxf/DxfWriter.h"

#include "global/drawings/GlobalScene.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Degrees times this give radians; the arc angles divide by it to get back to degrees.
constexpr double kDeg = 0.017453292519444445;
// Stands in for the endless run of a level backfill, where rise over tan(0) has no usable value.
constexpr double kFlatRun = 100000000.0;
constexpr int kDeepNotMade = -10; // status of a deep-seated point the search has not analysed
constexpr int kMaxSteps = 200;    // bisections end here whatever single precision does

struct Pt {
    double x = 0, y = 0;
};
// A non-finite coordinate gives a non-finite distance, which ComputeGlobalDxfCircles uses to
// reject a circle.
double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
Pt Mid(Pt a, Pt b) { return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The wall and terrain quantities both the file and the preview read,
// display units.
struct Model {
    SceneKind kind = SceneKind::Simple;
    double f = 1.0;
    double hd = 0;
    double a = 1.0;      // drawing scale
    double bt = 0;       // set-back of the top of the face
    double rise = 0;     // backslope rise S
    double run = 0;      // backslope run, unscaled; kFlatRun for a flat backfill
    bool flat = false;
    double dX = 0;
    // In single precision values near 1e8 lie 8 apart, so a flat backfill's kx loses the set-back;
    // EndPoint then relies on ky alone.
    float tx = 0, ty = 0, kx = 0, ky = 0; // top of the face T and crest K
    // Thirty abscissae shared by eight rows. The code below takes row 2 as the ground for circle
    // ends, rows 1 to 6 as the strata and row 7 as the water line.
    float X[30] = {}, Y[8][30] = {};
};

// Lengths are turned into display units here but not multiplied by the drawing scale; the file and
// the preview each apply that themselves. Abutments keep set-back, rise and run at 0.
Model ModelOf(const CQzApp& app)
{
    Model m;
    const GlobalScene scene = PrepareGlobalScene(app);
    m.kind = SceneKindOf(app);
    m.f = scene.fLength;
    m.hd = scene.hd;
    m.a = EffectiveSceneScale(scene, 1.0, app); // 1 without a base length to shrink to
    const bool abut = m.kind == SceneKind::Abutment;
    m.flat = app.m_runBackslopeAngle < 0.0001;
    if (!abut) {
        m.bt = std::tan(app.m_runBatter * kDeg) * m.hd;
        m.rise = SceneBackslopeRise(app) * m.f;
        // With a rise of 2 at 20 degrees the run is 2 / 0.364 = 5.49; a height of 6 with a batter
        // of 10 degrees adds a set-back of 1.06, so the crest is at x = 6.55 and y = 8.
        m.run = m.flat ? kFlatRun : m.rise / std::tan(app.m_runBackslopeAngle * kDeg);
    }
    m.dX = abut ? app.m_abutD * m.f : m.kind == SceneKind::Superimposed ? app.m_superOffset * m.f : 0.0;
    m.tx = static_cast<float>(m.bt);
    m.ty = static_cast<float>(m.hd);
    // The file's crest: a flat run of 1e8 is not scaled, so it stands 1e8 / A away.
    m.kx = static_cast<float>((m.flat ? kFlatRun / m.a : m.run) + m.bt + m.dX);
    double ky = m.flat ? m.hd : m.hd + m.rise;
    if (abut) ky += app.m_abutHPrime * m.f;
    m.ky = static_cast<float>(ky);
    for (int k = 0; k < 30; ++k) {
        m.X[k] = static_cast<float>(app.m_globalProfileX[k] * m.f);
        for (int r = 0; r < 8; ++r) m.Y[r][k] = static_cast<float>(app.m_globalProfileY[r][k] * m.f);
    }
    return m;
}

// The family settles where a circle starts: at its layer's exit on the face, at the toe, or where
// it crosses the ground ahead of the wall.
enum class Family { Face, Toe, Deep };

// Where the circle ends behind the wall; none when it does not reach the
// level it should end on.
std::optional<Pt> EndPoint(const Model& m, const CQzApp& app, Pt o, double r, Family family)
{
    // The end is first sought on the wall's own surface, then moved if the ground profile rises
    // above it inside the circle.
    const Pt K{m.kx, m.ky}, T{m.tx, m.ty};
    Pt end;
    // With the crest inside the circle, or no slope at all, the circle comes up through the level
    // of the crest. Centre (2, 12), radius 10 and level 6 give h2 = 100 - 36 = 64 and the end (10,
    // 6).
    if (Dist(o, K) <= r || m.flat) {
        const double h2 = r * r - (o.y - K.y) * (o.y - K.y);
        if (h2 < 0) return std::nullopt;
        end = Pt{o.x + std::sqrt(h2), K.y};
        if (m.kind == SceneKind::BackToBack) {
            const double wu = app.m_b2bDistanceW * m.f;
            const double toTop = Dist(o, Pt{wu, m.hd}), toFoot = Dist(o, Pt{wu, 0});
            // An end beyond the far wall is in the air. If the far top is inside the circle and
            // the far foot outside, the circle leaves through the far face: in the example above
            // with wu = 8, v = 100 - 36 = 64 and the end is (8, 4).
            if (end.x > wu && toTop < r && toFoot > r) {
                const double v = r * r - (wu - o.x) * (wu - o.x);
                if (v < 0) return std::nullopt;
                end = Pt{wu, o.y - std::sqrt(v)};
            } else if (end.x > wu && toFoot < r) {
                // With the far foot inside too, the circle passes under the far wall and comes up
                // at level 0 behind it.
                const double v = r * r - o.y * o.y;
                if (v < 0) return std::nullopt;
                end = Pt{o.x + std::sqrt(v), 0};
            }
        }
    } else {
        // Bisection on the backslope between the crest (outside) and the top
        // of the face.
        Pt p1 = K, p2 = T;
        double d = Dist(o, Mid(p1, p2));
        for (int step = 0; step < kMaxSteps; ++step) {
            // p1 keeps the outer end and p2 the inner one, so the crossing stays between them as
            // the segment halves.
            if (r <= d) p1 = Mid(p1, p2);
            else p2 = Mid(p1, p2);
            d = Dist(o, Mid(p1, p2));
            if (std::fabs(r - d) < 0.01 || r <= Dist(o, T)) break;
            if (family == Family::Deep && r < Dist(o, Pt{0, 0})) break;
        }
        end = Mid(p1, p2);
    }
    // The ground may stand higher behind the wall than its own surface.
    for (int k = 0; k < 30; ++k) {
        const Pt pk{m.X[k], m.Y[2][k]};
        const double dk = Dist(o, pk);
        // Written as a negated test so that a point with a NaN distance is skipped as well.
        if (!(dk < r && pk.y > end.y)) continue;
        if (k > 0) {
            const Pt pp{m.X[k - 1], m.Y[2][k - 1]};
            const double dp = Dist(o, pp);
            if (dk != dp) {
                // Interpolates on the distance from the centre, which approximates the crossing:
                // with r = 10, 11 at the previous point and 9 at this one, t = -1 / -2 = 0.5, the
                // middle of the segment.
                const double t = (r - dp) / (dk - dp);
                end = Pt{pp.x + t * (pk.x - pp.x), pp.y + t * (pk.y - pp.y)};
            }
        }
        // Stops at the first ground point found, so the crossing nearest the start of the profile
        // counts.
        break;
    }
    return end;
}

// Where a deep-seated circle comes up in front of the wall: the crossing
// with the ground row nearest the wall.
Pt DeepStart(const Model& m, const CQzApp& app, Pt o, double r, double xj, int j)
{
    auto P = [&](int k) { return Pt{m.X[k], m.Y[2][k]}; };
    // Looks for the first profile point left of the centre and outside the circle; -1 means there
    // is none, and the first segment of the profile is then tried.
    int first = -1;
    for (int k = 0; k < 30 && first < 0; ++k)
        if (m.X[k] < o.x && Dist(o, P(k)) > r) first = k;
    Pt nearEnd = P(0), farEnd = P(1);
    bool bracket = true;
    if (first > 0) {
        nearEnd = P(first - 1), farEnd = P(first);
    } else if (first == 0) {
        // The profile runs from the left, so its first point is the far
        // field: bracket the last crossing before the centre instead.
        bracket = false;
        for (int k = 28; k >= 0 && !bracket; --k)
            if (m.X[k] < o.x && Dist(o, P(k)) > r && Dist(o, P(k + 1)) < r) {
                farEnd = P(k), nearEnd = P(k + 1), bracket = true;
            }
    }
    Pt start = P(0); // no crossing: the point itself
    if (bracket) {
        // Stays the result if the loop uses up its steps. Even a segment 1e8 long shrinks below
        // 0.000001 in about 47 halvings, so the cap matters for coordinates that are not finite.
        start = farEnd;
        for (int step = 0; step < kMaxSteps; ++step) {
            const Pt mid = Mid(nearEnd, farEnd);
            const double d = Dist(o, mid);
            if (std::fabs(d - r) < 0.01) {
                start = mid;
                break;
            }
            // A midpoint on or outside the circle becomes the far end, otherwise the near end,
            // which keeps the crossing bracketed.
            if (r <= d) farEnd = mid;
            else nearEnd = mid;
            if (std::fabs(nearEnd.x - farEnd.x) < 0.000001 && std::fabs(nearEnd.y - farEnd.y) < 0.000001) {
                start = Pt{o.x, farEnd.y}; // the segment never met the circle
                break;
            }
        }
    }
    // With hardly any embedment the first deep point's arc begins at the face line, keeping the
    // height found above.
    if (app.m_embedment < 0.1 && app.m_deepXpInitial < 0.1 && j == 0) start.x = 0;
    // Comes last so that it overrides the line above: a point less than 0.01 from the toe starts
    // exactly at the toe.
    if (xj < 0.01) start = Pt{0, 0};
    return start;
}

// Drawn from the static arrays unless the seismic condition is shown.
bool Seismic(const DxfDrawOptions& opt) { return opt.showSeismic != 0; }

} // namespace

// Lists each circle whatever its check box says, because a circle whose group is switched off may
// still be the governing one. The option is carried along for the drawing code to test.
GlobalDxfCircles ComputeGlobalDxfCircles(const CQzApp& app, const DxfDrawOptions& opt)
{
    const Model m = ModelOf(app);
    GlobalDxfCircles out;
    out.a = m.a;
    const bool sei = Seismic(opt);
    // The radius follows from the centre o and the point e that the circle passes through. A
    // circle without a valid end is still listed, with hasArc left false.
    auto add = [&](int code, int option, Family family, Pt e, Pt o, double xj, int j) {
        DxfCircle c;
        c.code = code;
        c.option = option;
        c.xc = o.x, c.yc = o.y;
        c.r = Dist(o, e);
        const std::optional<Pt> end = EndPoint(m, app, o, c.r, family);
        // EndPoint has already run by now, even for a radius that is not finite; its step cap
        // makes it return, and the circle is rejected here.
        if (end && std::isfinite(c.r)) {
            const Pt start = family == Family::Deep ? DeepStart(m, app, o, c.r, xj, j)
                             : family == Family::Toe ? Pt{0, 0}
                                                     : e;
            c.hasArc = true;
            c.sx = start.x, c.sy = start.y, c.ex = end->x, c.ey = end->y;
        }
        out.circles.push_back(c);
    };
    if (app.m_globalDeepSeatedOnly == 0) {
        const double* xcs = sei ? app.m_globalXcSeismic : app.m_globalXcStatic;
        const double* ycs = sei ? app.m_globalYcSeismic : app.m_globalYcStatic;
        // The clamp keeps i below 100, because index 100 of the centre arrays holds the toe
        // circle.
        for (int i = 0; i < std::clamp(app.m_layoutLayerCount, 0, 100); ++i)
            add(i, opt.drawCirclesAtFace, Family::Face, Pt{app.m_layerFaceX[i] * m.f, app.m_layoutElevation[i] * m.f},
                Pt{xcs[i] * m.f, ycs[i] * m.f}, 0, 0);
        add(100, opt.drawToeCircle, Family::Toe, Pt{0, 0}, Pt{xcs[100] * m.f, ycs[100] * m.f}, 0, 0);
    }
    const double* xcs = sei ? app.m_deepXcSeismic : app.m_deepXcStatic;
    const double* ycs = sei ? app.m_deepYcSeismic : app.m_deepYcStatic;
    for (int j = 0; j < std::clamp(app.m_deepNp, 0, 100); ++j) {
        // A point lacking either analysis is left out under both conditions, so the same deep
        // circles are listed for static and seismic.
        if (app.m_deepStatusStatic[j] == kDeepNotMade || app.m_deepStatusSeismic[j] == kDeepNotMade) continue;
        const double xj = DeepPointX(app, j);
        add(1000 + j, opt.drawDeepCircles, Family::Deep, Pt{xj, 0}, Pt{xcs[j] * m.f, ycs[j] * m.f}, xj, j);
    }
    return out;
}

namespace {

// The governing circle of the condition shown; -1 (none) matches no code.
bool IsCritical(const DxfDrawOptions& opt, int code)
{
    // The seismic flag must be exactly 0 or 1 here, whereas the choice of centres takes any value
    // other than 0 as seismic.
    if (opt.drawCriticalCircle != 1) return false;
    if (opt.showSeismic == 0) return code == opt.criticalStatic;
    if (opt.showSeismic == 1) return code == opt.criticalSeismic;
    return false;
}

// Gives the corners in file units, from the toe up the face, along the surface and back along the
// base, with the first point repeated to close the outline.
std::vector<Pt> FileOutline(const Model& m, const CQzApp& app)
{
    // X carries the surface 100 length units past the last corner, multiplied by the display
    // factor but not by the drawing scale.
    const double f = m.f, A = m.a, X = 100 * f;
    switch (m.kind) {
    case SceneKind::Simple:
    case SceneKind::Trapezoidal: {
        // The flat run is left unscaled on purpose of agreeing with kx in the model, which is
        // divided by the scale for this reason.
        const double cb = m.bt * A, dsl = m.flat ? kFlatRun : m.run * A, esl = m.rise * A, top = m.hd * A;
        return {{0, 0}, {cb, top}, {cb + dsl, top + esl}, {cb + dsl + X, top + esl}, {cb + dsl + X, 0}, {0, 0}};
    }
    case SceneKind::Abutment: {
        const double xa = app.m_abutD * f * A, top = m.hd * A, y = top + app.m_abutHPrime * f * A;
        return {{0, 0}, {0, top}, {0, top}, {xa, top}, {xa, y}, {xa + X, y}, {xa + X, 0}, {0, 0}};
    }
    case SceneKind::Superimposed: {
        const double low = (app.m_embedment + app.m_superH2) * f * A, off = app.m_superOffset * f * A;
        const double rise2 = app.m_superBackslopeRise2 * f * A;
        // The added 0.0001 degrees keeps tan above 0, so a level slope without rise gives a run of
        // 0 instead of 0 / 0.
        const double run2 = app.m_superBackslopeRise2 * f / std::tan((app.m_superBackslope2 + 0.0001) * kDeg) * A;
        const double rise1 = app.m_superBackslopeRise1 * f * A;
        const double run1 = app.m_superBackslopeRise1 * f / std::tan((app.m_superBackslope1 + 0.0001) * kDeg) * A;
        // The height the lower slope gains up to the upper wall, at most its full rise: an offset
        // of 3 at 20 degrees gives 1.09, below a rise of 2; at 45 degrees the 3 is cut to 2.
        const double s2 =
            std::min(app.m_superBackslopeRise2 * f, std::tan(app.m_superBackslope2 * kDeg) * app.m_superOffset * f);
        const double top = low + app.m_superH1 * f * A + s2 * A;
        std::vector<Pt> v{{0, 0}, {0, low}};
        // The lower slope ends before the upper wall, so a level stretch joins its crest to the
        // wall.
        if (run2 <= off) {
            v.push_back({run2, low + rise2});
            v.push_back({off, low + rise2});
        } else {
            // The upper wall cuts the slope off: rise 2, run 5.49 and offset 3 give 3 * 2 / 5.49 =
            // 1.09, the same height as s2. The point is entered twice, so both branches yield nine
            // vertices.
            const Pt p{off, low + off * rise2 / run2};
            v.push_back(p);
            v.push_back(p);
        }
        v.insert(v.end(), {{off, top}, {off + run1, top + rise1}, {off + run1 + X, top + rise1}, {off + run1 + X, 0},
                           {0, 0}});
        return v;
    }
    case SceneKind::BackToBack: {
        const double w = app.m_b2bDistanceW * f * A, top = m.hd * A;
        return {{0, 0}, {0, top}, {w, top}, {w, 0}, {0, 0}};
    }
    }
    return {};
}

bool BackToBack(const CQzApp& app)
{
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

} // namespace

// Writes the sections in the order the writer needs and leaves the entities section open, which
// FinishDxfFile closes. Layers are declared before the entities that name them.
void WriteGlobalDxf(DxfWriter& out, const CQzApp& app, const DxfDrawOptions& opt)
{
    out.WriteHeaderSection(-3, -3, 15, 15);
    out.BeginTablesSection(6);
    static const std::pair<const char*, int> kLayers[] = {
        {"LINES", 1}, {"TEXT", 7},  {"ARC_Y", 2}, {"ARC_R", 1}, {"SOLID", 5}, {"POLY1", 3}, {"POLY2", 4},
        {"POLY3", 5}, {"POLY4", 6}, {"POLY5", 7}, {"POLY6", 8}, {"POLY7", 9}, {"POLY8", 11}, {"POLY_W", 4}};
    for (const auto& [name, colour] : kLayers) out.AddLayer(name, colour);
    out.BeginViewTable(0);
    out.EndTablesSection();
    WriteNorthBlock(out);
    out.BeginEntitiesSection();

    const Model m = ModelOf(app);
    const double A = m.a, f = m.f;
    // The wall outline is written whatever the check boxes say.
    out.BeginPolyline("POLY_W", 10.0);
    for (const Pt& p : FileOutline(m, app)) out.AddVertex(p.x, p.y, 0, 0.1, 0.1, "POLY_W");
    out.EndPolyline();

    if (opt.drawReinforcement == 1) {
        const double w = app.m_b2bDistanceW * f * A;
        for (int i = 0; i < std::clamp(app.m_layoutLayerCount, 0, 100); ++i) {
            const double y = app.m_layoutElevation[i] * f * A, x1 = app.m_layerFaceX[i] * f * A;
            const double len = app.m_layoutLength[i] * f * A;
            out.AddLine(x1, y, 0, x1 + len, y, 0, "LINES");
            // The second wall mirrors the first about the middle of the distance w: with w = 20,
            // x1 = 0.5 and a length of 6, one layer runs from 0.5 to 6.5 and the other from 19.5
            // to 13.5.
            if (BackToBack(app)) out.AddLine(w - x1, y, 0, w - x1 - len, y, 0, "LINES");
        }
    }
    if (opt.drawGeometry == 1) {
        const float fa = static_cast<float>(A);
        static const char* const kRows[] = {"POLY1", "POLY2", "POLY3", "POLY4", "POLY5", "POLY6", "POLY7", "POLY8"};
        // All eight rows go to the file as open lines, each on its own layer, while the preview
        // fills rows 1 to 6 and strokes row 7.
        for (int r = 0; r < 8; ++r) {
            out.BeginPolyline(kRows[r], 10.0);
            for (int k = 0; k < 30; ++k) out.AddVertex(m.X[k] * fa, m.Y[r][k] * fa, 0, 0.1, 0.1, kRows[r]);
            out.EndPolyline();
        }
    }
    for (const DxfCircle& c : ComputeGlobalDxfCircles(app, opt).circles) {
        if (!c.hasArc) continue;
        // The angles come from unscaled points, since one scale for x and y leaves them unchanged.
        // For centre (2, 12), start (0, 0) and end (12.58, 6) they are -99.5 and -29.6 degrees,
        // and counter-clockwise between them runs through the bottom of the circle.
        const double start = std::atan2(c.sy - c.yc, c.sx - c.xc) / kDeg;
        const double end = std::atan2(c.ey - c.yc, c.ex - c.xc) / kDeg;
        if (c.option == 1) out.AddArc(c.xc * A, c.yc * A, 0, c.r * A, start, end, "ARC_Y");
        // The red arc does not depend on the group's box, so the governing circle appears even
        // when its group is off, and lies on top when both are drawn.
        if (IsCritical(opt, c.code)) out.AddArc(c.xc * A, c.yc * A, 0, c.r * A, start, end, "ARC_R");
    }
}

// Paints from back to front: backfill, reinforcement, strata, water, circles. Changing the order
// would let the filled strata cover the circles.
void PaintGlobalPreview(fw::DC& dc, const CQzApp& app, const DxfDrawOptions& opt, fw::Size client)
{
    // Font, brush and pen are kept here and put back at the end, so a return added in between
    // would have to restore them too.
    const fw::Font fontBefore = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    const fw::Brush brushBefore = dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    const fw::Pen penBefore = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const fw::Pen thin{fw::PenStyle::Solid, 1, fw::kBlack};

    const Model m = ModelOf(app);
    const GlobalDxfCircles circles = ComputeGlobalDxfCircles(app, opt);
    const double W = client.cx, Hc = client.cy, f = m.f;
    // The pixel position of the toe, to which all coordinates below are added: at 800 x 600
    // without panning it is (560, 360). Heights are subtracted because pixel y grows downward.
    const double X0 = W * (0.7 + opt.panX), Y0 = Hc * (0.6 + opt.panY);
    // Pixels per display length: a scale of 10 with m.a = 1 gives 5, so a wall 6 high is 30 pixels
    // tall.
    const double s = 0.5 * opt.scale * m.a;
    auto P = [&](double x, double y) { return fw::Point{DxfPx(x), DxfPx(y)}; };
    const int w = DxfPx(W);

    // Group 1: the backfill outline, cut at the right edge.
    const double bh = s * m.hd, cb = s * m.bt, esl = s * m.rise, dsl = m.flat ? kFlatRun : s * m.run;
    // The backslope's height at the right edge; level where it has no run.
    auto cutY = [&](double fromX, double baseY, double run, double rise) {
        // With 200 pixels left to the edge, a run of 400 and a rise of 100, the surface stands 50
        // pixels above baseY at the edge.
        return baseY - (run > 0 ? (W - fromX) * rise / run : rise);
    };
    std::vector<fw::Point> pts;
    const double wb = s * app.m_b2bDistanceW * f;
    switch (m.kind) {
    case SceneKind::Simple:
    case SceneKind::Trapezoidal:
    case SceneKind::Abutment: {
        const bool abut = m.kind == SceneKind::Abutment;
        const double tx = X0 + (abut ? 0 : cb), ty = Y0 - bh;
        const double run = abut ? 0 : dsl, rise = abut ? 0 : esl;
        fw::Point p = P(tx + run, ty - rise);
        // A crest at or past the right edge is replaced by the point where the slope meets the
        // edge. A flat backfill always comes here, as its 1e8 is held at 1e7 pixels.
        if (DxfPx(tx + run) >= w) p = P(W, cutY(tx, ty, run, rise));
        if (!abut) {
            pts = {P(X0, Y0), P(tx, ty), p, p, p, fw::Point{w, p.y}, P(W, Y0)};
        } else {
            // The step of the abutment is built from the already truncated p, so its corners line
            // up with the wall top to the pixel.
            const double fx = p.x + s * app.m_abutD * f, fy = p.y - s * app.m_abutHPrime * f;
            pts = {P(X0, Y0), P(X0, ty), p, P(fx, p.y), P(fx, fy), P(W, fy), P(W, Y0)};
        }
        break;
    }
    case SceneKind::Superimposed: {
        const double low = s * (app.m_superH2 + app.m_embedment) * f, off = s * app.m_superOffset * f;
        const double rise2 = s * app.m_superBackslopeRise2 * f;
        const double run2 = rise2 / std::tan((app.m_superBackslope2 + 0.0001) * kDeg);
        const double rise1 = s * app.m_superBackslopeRise1 * f;
        const double run1 = rise1 / std::tan((app.m_superBackslope1 + 0.0001) * kDeg);
        const double s2 =
            std::min(app.m_superBackslopeRise2 * f, std::tan(app.m_superBackslope2 * kDeg) * app.m_superOffset * f);
        // As in the file, the lower slope is cut where the upper wall stands if it would run
        // farther than the offset.
        const fw::Point q = DxfPx(run2) > off ? P(X0 + off, Y0 - low - off * rise2 / run2)
                                              : P(X0 + run2, Y0 - low - rise2);
        // s2 is still a length here, unlike the neighbouring terms that already contain s, and so
        // is scaled on its own.
        const double uy = Y0 - low - s * app.m_superH1 * f - s * s2;
        fw::Point v = P(X0 + off + run1, uy - rise1);
        // The upper backslope is cut at the right edge in the same way as for a simple wall.
        if (DxfPx(X0 + off + run1) >= w) v = P(W, cutY(X0 + off, uy, run1, rise1));
        pts = {P(X0, Y0), P(X0, Y0 - low), q, fw::Point{DxfPx(X0 + off), q.y}, P(X0 + off, uy), v,
               fw::Point{w, v.y}, P(W, Y0)};
        break;
    }
    case SceneKind::BackToBack: pts = {P(X0, Y0), P(X0, Y0 - bh), P(X0 + wb, Y0 - bh), P(X0 + wb, Y0)}; break;
    }
    dc.SelectBrush(fw::Brush::SolidBrush(kOutlineFill));
    dc.SelectPen(m.kind == SceneKind::BackToBack ? thin : fw::Pen{fw::PenStyle::Solid, 1, kOutlineEdge});
    dc.Polygon(pts);
    // The mark stands halfway between the two faces and is drawn after the polygon, whose fill
    // would hide it.
    if (m.kind == SceneKind::BackToBack) DrawCentreLineMark(dc, X0 + wb / 2, Y0, bh);

    // Group 2: reinforcement; back-to-back walls mirrored at the far wall.
    if (opt.drawReinforcement == 1) {
        for (int i = 0; i < std::clamp(app.m_layoutLayerCount, 0, 100); ++i) {
            const double xf = s * app.m_layerFaceX[i] * f, y = Y0 - s * app.m_layoutElevation[i] * f;
            const double len = s * app.m_layoutLength[i] * f;
            dc.SelectPen(thin);
            dc.MoveTo(P(X0 + xf, y));
            dc.LineTo(P(X0 + xf + len, y));
            if (BackToBack(app)) {
                dc.SelectPen(i == 1 ? fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack} : thin);
                dc.MoveTo(P(X0 + wb - xf, y));
                dc.LineTo(P(X0 + wb - xf - len, y));
            }
        }
    }

    // Group 3: strata filled down to the bottom, the water line over them.
    if (opt.drawGeometry == 1) {
        static const fw::Color kStrata[6] = {fw::RGB(128, 0, 0),     fw::RGB(204, 153, 51), fw::RGB(204, 102, 0),
                                             fw::RGB(251, 222, 179), fw::RGB(128, 128, 0),  fw::RGB(213, 213, 213)};
        const int hc = DxfPx(Hc);
        int px[30];
        for (int k = 0; k < 30; ++k) px[k] = DxfPx(X0 + s * m.X[k]);
        // The profile runs from left to right: points beyond the first one
        // past the right edge take its abscissa, and points before the last
        // one past the left edge take its.
        int kR = -1, kL = -1;
        for (int k = 0; k < 30; ++k) {
            // Takes the first point past the right edge but the last one past the left, so one
            // point beyond each edge keeps its own abscissa: at a width of 800, the values 780,
            // 820, 900 become 780, 820, 820.
            if (kR < 0 && px[k] > w) kR = k;
            if (px[k] < 0) kL = k;
        }
        if (kR >= 0)
            for (int k = kR + 1; k < 30; ++k) px[k] = px[kR];
        if (kL >= 0)
            for (int k = 0; k < kL; ++k) px[k] = px[kL];
        // The base of the fills lies 1000 length units below the toe, held within the client area.
        const int yb = std::clamp(DxfPx(Y0 + 1000 * s), 0, hc);
        const fw::Point b29{std::clamp(DxfPx(X0 + s * m.X[29]), 0, w), yb};
        const fw::Point b0{std::clamp(DxfPx(X0 + s * m.X[0]), 0, w), yb};
        dc.SelectPen(thin);
        // Each fill reaches down to the base, so the next row paints over what lies below its own
        // line and a stratum stays visible between the two. The rows must therefore be drawn in
        // rising order.
        for (int r = 1; r <= 6; ++r) {
            std::vector<fw::Point> poly;
            for (int k = 0; k < 30; ++k) poly.push_back(fw::Point{px[k], std::clamp(DxfPx(Y0 - s * m.Y[r][k]), 0, hc)});
            poly.push_back(b29);
            poly.push_back(b0);
            dc.SelectBrush(fw::Brush::SolidBrush(kStrata[r - 1]));
            dc.Polygon(poly);
        }
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 255)});
        std::vector<fw::Point> water;
        // The water line takes the original abscissae and unclamped heights, since it is stroked
        // and not filled; DxfPx alone bounds it.
        for (int k = 0; k < 30; ++k) water.push_back(P(X0 + s * m.X[k], Y0 - s * m.Y[7][k]));
        dc.Polyline(water);
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(192, 192, 192)));
    }

    // Group 4: the circles, the governing one again in red.
    dc.SetArcDirection(fw::ArcDirection::CounterClockwise);
    for (const DxfCircle& c : circles.circles) {
        if (!c.hasArc) continue;
        const fw::Point a = P(X0 + s * c.sx, Y0 - s * c.sy), b = P(X0 + s * c.ex, Y0 - s * c.ey);
        if (a == b) continue; // the device would draw the whole circle
        // The corners of the square around the circle; yc + r is its upper side, which has the
        // smaller pixel y.
        const fw::Point tl = P(X0 + s * (c.xc - c.r), Y0 - s * (c.yc + c.r));
        const fw::Point br = P(X0 + s * (c.xc + c.r), Y0 - s * (c.yc - c.r));
        if (c.option == 1) {
            dc.SelectPen(thin);
            dc.Arc(tl.x, tl.y, br.x, br.y, a.x, a.y, b.x, b.y);
        }
        // Drawn after the thin arc of the same circle, so the wide red line covers it.
        if (IsCritical(opt, c.code)) {
            dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)});
            dc.Arc(tl.x, tl.y, br.x, br.y, a.x, a.y, b.x, b.y);
        }
    }
    dc.SelectFont(fontBefore);
    dc.SelectBrush(brushBefore);
    dc.SelectPen(penBefore);
}
