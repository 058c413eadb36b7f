/*
 * Draws the critical circles of the static or the seismic bank as arcs over one scene of the wall.
 * OnInitDialog prepares the scene once, and each paint derives a view from the window size, draws
 * the scene and then lays the arcs over it. For each circle DrawPicture scales the centre to
 * display units and takes the radius from the point the circle passes through; AllCirclesEnds then
 * finds where it cuts the ground on either side. A circle without such ends is left out. Set
 * m_seismic and the governing exits before the dialog opens, as title and colours depend on them.
 */
#include "global/drawings/CGlobalShowCircles.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/Window.h"
#include "messages/HelpTopics.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {fw::IDOK, DefButton, "&RETURN", {328, 179, 45, 14}},
    {2346, Static, "IDD_GLOBAL_SHOW_CIRCLES", {195, 185, 120, 8}},
};
const fw::DialogTemplate kTemplate{624, "IDD_GLOBAL_SHOW_CIRCLES", "   Calculated Critical Circles", {200, 100, 450, 200},
                                   {"Arial", 8}, kControls};
} // namespace layout

// Turns degrees into radians for std::tan.
constexpr double kSceneDeg = 0.017453292519444445;
constexpr int kDeepNotMade = -10; // status of a deep-seated point not analysed

int Px(double v) { return ScenePx(v); }

struct Pt {
    double x = 0, y = 0;
};
double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
Pt Mid(Pt a, Pt b) { return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

} // namespace

GlobalView AllCirclesView(const GlobalScene& scene, fw::Size client)
{
    // Ties the scale to the wall height, so a wall takes a fifth of the window height before any
    // adjustment by EffectiveSceneScale. A client of 900 by 400 with hd = 8 gives 10 px per unit
    // and the toe at (540, 140). The height hd must not be zero.
    return GlobalView{0.2 * client.cy / scene.hd, 0.6 * client.cx, 0.35 * client.cy};
}

std::optional<CircleArcEnds> AllCirclesEnds(const CQzApp& app, const GlobalScene& sc, const GlobalView& view,
                                            CircleOrigin origin, double xc, double yc, double r, double ex, double ey,
                                            double xp, int p)
{
    const SceneKind kind = SceneKindOf(app);
    const double f = sc.fLength;
    const double s = EffectiveSceneScale(sc, view.scale, app);
    const double beta = app.m_runBackslopeAngle;
    const bool abutment = kind == SceneKind::Abutment;
    const double rise = SceneBackslopeRise(app) * f;
    const double setBack = abutment ? 0.0 : std::tan(app.m_runBatter * kSceneDeg) * sc.hd;
    // T is the top of the wall face, set back by the batter, and K is the point where the
    // backslope ends. Together they bound the stretch of slope searched below.
    const Pt T{setBack, sc.hd};
    double yK = beta >= 0.0001 ? sc.hd + rise : sc.hd;
    if (abutment) yK += app.m_abutHPrime * f;
    // Without a slope the tangent would be zero, so a huge distance replaces the division. Only
    // the height of K matters then, because the test on beta below takes the level branch.
    const double run = beta >= 0.0001 ? rise / std::tan(beta * kSceneDeg) : 100000000.0 / s;
    const Pt K = abutment ? Pt{app.m_abutD * f, yK} : Pt{setBack + run + sc.loadOffsetX, yK};
    const Pt O{xc, yc};
    const Pt E{ex, ey};
    auto pxX = [&](double x) { return Px(view.toeX + x * s); };
    auto pxY = [&](double y) { return Px(view.toeY - y * s); };

    // B: behind the wall, on the crest or the slope.
    Pt B;
    // When K lies inside the circle, or there is no slope, the circle leaves through the level
    // ground at yK, and the right-hand crossing is taken. With xc = -2, yc = 10, r = 10 and yK =
    // 4, h2 is 64 and B is at x = 6.
    if (Dist(K, O) <= r || beta < 0.0001) {
        const double h2 = r * r - (yc - yK) * (yc - yK);
        if (h2 < 0) return std::nullopt; // the circle stays below the crest
        B = Pt{xc + std::sqrt(h2), yK};
        if (kind == SceneKind::BackToBack) {
            const double U = app.m_b2bDistanceW * f;
            const double u = U * s;
            // The crossing lies beyond the far face of a back-to-back wall, where there is no
            // crest to meet. If that face's top is inside the circle and its foot outside, B moves
            // onto the face; if the foot is inside too, B moves to level 0. With U = 6, hd = 4,
            // centre (0, 8) and r = 8, the crest crossing at 6.93 becomes a point on the face at a
            // height of about 2.71.
            if (pxX(B.x) > Px(view.toeX + u)) {
                const double toTop = Dist(Pt{U, sc.hd}, O), toFoot = Dist(Pt{U, 0}, O);
                if (toTop < r && r < toFoot)
                    B = Pt{U, yc - std::sqrt(std::max(0.0, r * r - (U - xc) * (U - xc)))};
                else if (r > toFoot && r * r >= yc * yc)
                    B = Pt{xc + std::sqrt(r * r - yc * yc), 0};
            }
        }
    } else {
        // Halves the stretch from T to K, with N kept on the inside and F on the outside, until
        // the midpoint is within 0.01 units of the circle.
        Pt N = T, F = K, M2;
        for (int it = 0; it < 200; ++it) {
            const Pt M = Mid(N, F);
            if (Dist(M, O) < r) N = M;
            else F = M;
            M2 = Mid(N, F);
            if (std::fabs(Dist(M2, O) - r) < 0.01) break;
            // Halving needs T inside the circle. If it is not, or the exit point lies outside, the
            // search stops after the first pass instead of closing in on a false crossing.
            if (it == 0 && (Dist(E, O) > r || Dist(T, O) >= r)) break;
        }
        B = M2;
    }
    // The ground behind may stand higher than the wall's own surface.
    const float* X = sc.profile[0];
    const float* Y = sc.profile[3]; // row 2 of the profile, the terrain surface
    for (int k = 0; k < 30; ++k) {
        const Pt Q{X[k], Y[k]};
        // Takes the first profile point that is inside the circle and drawn higher than B; a
        // smaller pixel y is higher on the screen.
        if (!(Dist(Q, O) < r && pxY(Q.y) < pxY(B.y))) continue;
        if (k >= 1) {
            const Pt Q0{X[k - 1], Y[k - 1]};
            const double d0 = Dist(Q0, O), d1 = Dist(Q, O);
            // Both ends at one distance give no crossing to move to.
            if (d1 != d0) {
                // Interpolates on the distance to the centre, which approximates the crossing
                // without solving for it: distances of 12 and 8 with r = 10 give t = 0.5, the
                // middle of the segment.
                const double t = (r - d0) / (d1 - d0);
                B = Pt{Q0.x + (Q.x - Q0.x) * t, Q0.y + (Q.y - Q0.y) * t};
            }
        }
        break;
    }

    // The toe is the origin of the wall coordinates, so a toe circle keeps this value.
    Pt A{0, 0};
    if (origin == CircleOrigin::Layer) {
        A = E;
    } else if (origin == CircleOrigin::Deep) {
        // Index j marks the first of two neighbouring profile points. A hit at point 0 has none
        // before it and gives -1, which leads to the second search below.
        int j = 0;
        for (int k = 0; k < 30; ++k)
            if (X[k] < xc && Dist(Pt{X[k], Y[k]}, O) > r && j == 0) j = k - 1;
        Pt in, out;
        if (j >= 0) {
            in = Pt{X[j], Y[j]}, out = Pt{X[j + 1], Y[j + 1]};
        } else {
            // The terrain rows are stored from the left, so the scan above
            // meets the far field first, outside every deep circle. The
            // crossing sought is the one nearest the wall: the last point
            // left of the centre that lies outside, followed by one inside.
            for (int k = 28; k >= 0 && j < 0; --k)
                if (X[k] < xc && Dist(Pt{X[k], Y[k]}, O) > r && Dist(Pt{X[k + 1], Y[k + 1]}, O) < r) j = k;
            if (j < 0) return std::nullopt; // the profile never enters the circle in front of the wall
            out = Pt{X[j], Y[j]}, in = Pt{X[j + 1], Y[j + 1]};
        }
        // Starts from the outer point so that A is set even if the loop runs out. The halving
        // keeps one end inside and one outside, and stops within 0.01 of the radius or when the
        // two ends practically coincide.
        A = out;
        for (int it = 0; it < 200; ++it) {
            const Pt M = Mid(in, out);
            const double d = Dist(M, O);
            if (std::fabs(d - r) < 0.01) {
                A = M;
                break;
            }
            if (d >= r) out = M;
            else in = M;
            if (std::fabs(in.x - out.x) < 0.000001 && std::fabs(in.y - out.y) < 0.000001) {
                A = out;
                break;
            }
        }
        if (app.m_embedment < 0.1 && app.m_deepXpInitial < 0.1 && p == 0) A.x = 0;
        // A circle through a point this close to the toe is taken to start at the toe itself. This
        // comes after the search so that it overrides its result.
        if (xp < 0.01) A = Pt{0, 0};
    }
    return CircleArcEnds{A.x, A.y, B.x, B.y};
}

using On = fw::On<CGlobalShowCircles>;
const fw::EventEntry CGlobalShowCircles::kEvents[] = {
    On::Paint(&CGlobalShowCircles::OnPaint),
    On::Help(&CGlobalShowCircles::OnHelpInfo),
};

CGlobalShowCircles::CGlobalShowCircles() : fw::Dialog(layout::kTemplate, kEvents)
{
    SetBackgroundColor(fw::RGB(244, 255, 255));
    SetTextColor(fw::kBlack);
}

bool CGlobalShowCircles::OnInitDialog()
{
    const bool result = fw::Dialog::OnInitDialog();
    SetWindowText(std::string("   Calculated Critical Circles") + (m_seismic ? " - Seismic" : " - Static"));
    // DrawPicture reads this scene, so it has to be prepared before the first paint.
    m_scene = PrepareGlobalScene(theApp());
    results::HideResourceNameIfAsked(*this);
    return result;
}

void CGlobalShowCircles::DrawPicture(fw::DC& dc, fw::Size client)
{
    const CQzApp& app = theApp();
    // Font, pen and brush are kept here and selected again at the end, so the caller gets the
    // device context back with its own tools.
    const fw::Font font = dc.CurrentFont();
    const fw::Pen pen = dc.CurrentPen();
    const fw::Brush brush = dc.CurrentBrush();
    const GlobalView view = AllCirclesView(m_scene, client);
    DrawGlobalScene(dc, m_scene, view, -1, AllCirclesStyle(), app, client);

    const double f = m_scene.fLength;
    const double s = EffectiveSceneScale(m_scene, view.scale, app);
    const bool sei = m_seismic != 0;
    const int governing = sei ? m_governingExitSeismic : m_governingExitStatic;
    auto draw = [&](int exitIndex, CircleOrigin origin, double xc, double yc, double r, double ex, double ey,
                    double xp, int p) {
        fw::Pen circlePen{fw::PenStyle::Solid, 1, origin == CircleOrigin::Deep ? fw::RGB(204, 153, 51) : fw::kBlack};
        // Overrides the colour chosen by origin, so a governing deep-seated circle is red as well.
        // The index must use the numbering of the governing exit, hence 1000 + p for deep-seated
        // points.
        if (exitIndex == governing) circlePen = fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)};
        const auto ends = AllCirclesEnds(app, m_scene, view, origin, xc, yc, r, ex, ey, xp, p);
        if (!ends) return;
        auto px = [&](double x, double y) { return fw::Point{Px(view.toeX + x * s), Px(view.toeY - y * s)}; };
        const fw::Point a = px(ends->ax, ends->ay), b = px(ends->bx, ends->by);
        if (a == b) return; // the device would draw the whole circle
        dc.SelectPen(circlePen);
        // Corners of the square around the circle. Screen y grows downwards, so the top edge comes
        // from yc + r.
        const fw::Point tl = px(xc - r, yc + r), br = px(xc + r, yc - r);
        // From a in front of the wall to b behind it, this direction runs through the bottom of
        // the circle, which is the part in the soil; the opposite one would draw the arc overhead.
        dc.SetArcDirection(fw::ArcDirection::CounterClockwise);
        dc.Arc(tl.x, tl.y, br.x, br.y, a.x, a.y, b.x, b.y);
    };

    if (app.m_globalDeepSeatedOnly != 1) {
        const double* xcs = sei ? app.m_globalXcSeismic : app.m_globalXcStatic;
        const double* ycs = sei ? app.m_globalYcSeismic : app.m_globalYcStatic;
        const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
        for (int e = 0; e < n; ++e) {
            const double xc = xcs[e] * f, yc = ycs[e] * f;
            // The radius is the distance from the centre to the layer's exit point, so the circle
            // passes through that point: a centre at (-3, 12) and an exit at (0, 8) give 5.
            const double ex = app.m_layerFaceX[e] * f, ey = app.m_layoutElevation[e] * f;
            draw(e, CircleOrigin::Layer, xc, yc, std::hypot(ex - xc, ey - yc), ex, ey, 0, 0);
        }
        // Entry 100 holds the toe's centre, and since the toe is the origin the radius is simply
        // the centre's distance from it.
        const double xc = xcs[100] * f, yc = ycs[100] * f;
        draw(100, CircleOrigin::Toe, xc, yc, std::hypot(xc, yc), 0, 0, 0, 0);
    }
    const double* xcs = sei ? app.m_deepXcSeismic : app.m_deepXcStatic;
    const double* ycs = sei ? app.m_deepYcSeismic : app.m_deepYcStatic;
    const int np = std::clamp(app.m_deepNp, 0, 100);
    for (int p = 0; p < np; ++p) {
        // The mark in either bank drops the point from both pictures, not just from the one being
        // shown.
        if (app.m_deepStatusStatic[p] == kDeepNotMade || app.m_deepStatusSeismic[p] == kDeepNotMade) continue;
        const double xp = DeepPointX(app, p);
        const double xc = xcs[p] * f, yc = ycs[p] * f;
        draw(1000 + p, CircleOrigin::Deep, xc, yc, std::hypot(xp - xc, -yc), 0, 0, xp, p);
    }
    dc.SelectFont(font);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

void CGlobalShowCircles::OnPaint(fw::DC& dc)
{
    const fw::Rect client = GetClientRect();
    DrawPicture(dc, fw::Size{client.Width(), client.Height()});
}

void CGlobalShowCircles::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
