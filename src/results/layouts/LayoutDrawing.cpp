/*
 * Draws the wall cross-section for both layout screens and turns mouse positions back into wall
 * coordinates. DrawHeightOf gives the height in display units, FrameOf derives from it the foot of
 * the face and the scale G in pixels per display unit, and the shapes are placed from these.
 * LayoutReadout inverts the same mapping with the client size that DrawLayout stores in the view,
 * so a repaint has to come first. Flags in the view decide which notes a repaint returns, and
 * DrawLayout changes them as it goes.
 */
#include "results/layouts/LayoutDrawing.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace layouts {

namespace {

// Degrees to radians as the layout screens compute (pi taken as 3.1415926535).
constexpr double kDeg = 0.017453292519444445;
constexpr fw::Color kSoil = fw::RGB(166, 202, 240);
constexpr fw::Color kGrey = fw::RGB(192, 192, 192);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kWater = fw::RGB(92, 161, 255);
constexpr fw::Color kLineBlue = fw::RGB(0, 0, 192);
constexpr fw::Color kWhite = fw::RGB(255, 255, 255);
constexpr fw::Color kCyan = fw::RGB(0, 255, 255);

// Positions stay in double until this conversion, so edges computed from the same expression land
// on the same pixel.
int T(double v) { return fw::ToCoord(v); }
fw::Point P(double x, double y) { return fw::Point{T(x), T(y)}; }

fw::Pen PenOf(int width, fw::Color c) { return fw::Pen{fw::PenStyle::Solid, width, c}; }

// A geometry kind other than GEOMETRY_COMPLEX counts as simple, including unexpected values.
bool IsSimple(const CQzApp& app) { return app.m_geometryKind != GEOMETRY_COMPLEX; }
bool IsKind(const CQzApp& app, int structure) { return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == structure; }

// The drawing frame of one repaint.
struct Frame {
    // W and H are the client size, (x0, y0) the foot of the wall face, all in pixels. hd is the
    // design height with embedment in display units, G the pixels per display unit, and Hp the
    // same height in pixels.
    double W = 0, H = 0, x0 = 0, y0 = 0, hd = 0, G = 0, Hp = 0;
};

Frame FrameOf(const CQzApp& app, const LayoutView& v, double drawH, int width, int height)
{
    Frame f;
    f.W = width;
    f.H = height;
    f.x0 = 0.55 * f.W;
    f.y0 = 0.45 * f.H;
    f.hd = app.m_embedment * v.fLength + drawH;
    // Share of the client height the wall takes up. Since G is scaled by hd, walls of different
    // heights are drawn equally tall.
    const double k = v.screen == Screen::Analysis && IsSimple(app) ? 0.2 : 0.25;
    // With H = 600, hd = 6 and k = 0.25, G is 25 and Hp 150. Without a positive height G is 0,
    // which callers take as the sign to leave out the geometry.
    f.G = f.hd > 0.0 ? f.H / f.hd * k : 0.0;
    f.Hp = f.hd * f.G;
    return f;
}

// The wall terms in pixels: shift of the face top, backslope run and rise.
struct WallTerms {
    double I = 0, K = 0, Lr = 0;
};

WallTerms WallTermsOf(const CQzApp& app, const LayoutView& v, const Frame& f)
{
    WallTerms w;
    const bool analysis = v.screen == Screen::Analysis;
    // The negative start value marks kinds without a backslope here. They keep all three terms at
    // zero, so their face is drawn upright, without the batter shift.
    double rise = -1.0;
    if (IsSimple(app))
        rise = app.m_backslopeRise;
    else if (!analysis && IsKind(app, STRUCTURE_TRAPEZOIDAL))
        rise = app.m_trapBackslopeRise;
    if (rise < 0.0) return w;
    const double batter = analysis ? app.m_batter : app.m_runBatter;
    w.I = std::tan(batter * kDeg) * f.Hp;
    w.Lr = rise * v.fLength * f.G;
    const double slope = app.m_runBackslopeAngle;
    // A nearly level slope would divide by almost zero. The huge run puts the crest far beyond the
    // right edge, where the drawing cuts the slope off in proportion and so gets a practically
    // level line.
    w.K = slope < 0.0001 ? 1.0e8 : w.Lr / std::tan(slope * kDeg);
    return w;
}

// "%.2f" without a minus sign on a value that rounds to zero: the foot of
// the face reads 0.00 whatever the last bit of the origin's product.
std::string TwoDecimals(double v)
{
    std::string text = fw::Format("%.2f", v);
    if (text == "-0.00") text = "0.00";
    return text;
}

void DrawText(fw::DC& dc, double x, double y, const std::string& text) { dc.TextOut(T(x), T(y), text); }

} // namespace

void DrawCentreLineMark(fw::DC& dc, double xc, double y0, double height)
{
    // Dashes and gaps upwards from below the base.
    const double h = height;
    // Even entries are dashes, odd ones gaps. They add up to about 1.433 h, so the line, starting
    // h/8 below the base, ends about 1.308 h above it: some 196 pixels for a height of 150.
    const double parts[] = {h / 4, h / 10, h / 10, h / 10, h / 4, h / 10, h / 10, h / 10, h / 3};
    double y = y0 + h / 8.0;
    dc.SelectPen(PenOf(3, fw::kBlack));
    for (int k = 0; k < 9; ++k) {
        const double next = y - parts[k];
        if (k % 2 == 0) {
            dc.MoveTo(T(xc), T(y));
            dc.LineTo(T(xc), T(next));
        }
        y = next;
    }
    const double ye = y;
    // The text colour and the pens chosen here stay selected on return; the caller has to select
    // its own before drawing on.
    dc.SetTextColor(fw::kBlack);
    DrawText(dc, xc - 5, ye - 25, "C");
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.MoveTo(T(xc), T(ye - 20));
    dc.LineTo(T(xc), T(ye - 8));
    dc.LineTo(T(xc + 8), T(ye - 8));
}

bool IsBackToBackLayout(const CQzApp& app)
{
    // Written as a negated range so that it agrees with the default case of DrawHeightOf: an
    // unexpected structure kind is treated as back-to-back in both.
    return app.m_geometryKind == GEOMETRY_COMPLEX && !(app.m_structureKind >= STRUCTURE_BRIDGE_ABUTMENT &&
                                                       app.m_structureKind <= STRUCTURE_TRAPEZOIDAL);
}

double DrawHeightOf(const CQzApp& app, double fLength, double drawSuperRise)
{
    if (IsSimple(app)) return app.m_wallHeight * fLength;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH * fLength;
    // drawSuperRise is already a display length and must not be multiplied by fLength again.
    // Embedment is left out here because FrameOf adds it.
    case STRUCTURE_SUPERIMPOSED: return app.m_superH1 * fLength + app.m_superH2 * fLength + drawSuperRise;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH * fLength;
    default: return app.m_b2bH * fLength;
    }
}

double LayoutScale(const CQzApp& app, const LayoutView& v, int clientHeight)
{
    // The scale depends on the height alone, so a width of 0 will do.
    const Frame f = FrameOf(app, v, DrawHeightOf(app, v.fLength, v.drawSuperRise), 0, clientHeight);
    return std::isfinite(f.G) && f.G > 0.0 ? f.G : 0.0;
}

std::string MinimumLengthLine1(const CQzApp& app, const LayoutView& v, double hd)
{
    const char* unit = v.units == UNITS_IMPERIAL ? " ft." : " m.";
    if (IsKind(app, STRUCTURE_TRAPEZOIDAL)) {
        // These are ratios to the height, so multiplying by hd, already in display units, gives
        // display lengths without fLength.
        const double* c = app.m_trapClusterMinLength;
        return fw::Format("Prescribed minimum normalized total length of each cluster is:  Li/Hd = %.2f, %.2f, %.2f"
                          "  ---> Li = %.2f, %.2f, %.2f%s respectively",
                          c[0], c[1], c[2], c[0] * hd, c[1] * hd, c[2] * hd, unit);
    }
    // The blank lets DrawLayout draw this line without a special case.
    if (IsBackToBackLayout(app)) return " ";
    return fw::Format("Prescribed minimum normalized length of each layer is:  L/Hd = %.2f  --> L = %.2f%s",
                      app.m_minLNormalized, app.m_minLNormalized * hd, unit);
}

std::string MinimumLengthLine2(const CQzApp& app, const LayoutView& v)
{
    // An absolute length, unlike the ratios of the first line, so it needs the conversion by
    // fLength.
    return fw::Format("Prescribed minimum absolute total length of each layer is:  L = %.2f%s", app.m_minL * v.fLength,
                      v.units == UNITS_IMPERIAL ? " ft." : " m.");
}

// Paints from back to front: soil, dimension, layers, then the texts and overlays of the screen,
// and water on top. Moving a step changes what covers what. With a zero scale the geometry is
// skipped, but texts are still drawn and notes still raised.
std::vector<LayoutNote> DrawLayout(fw::DC& dc, const CQzApp& app, LayoutView& v, int width, int height)
{
    std::vector<LayoutNote> notes;
    const bool analysis = v.screen == Screen::Analysis;
    // LayoutReadout relies on these two to map the mouse to the drawing last painted.
    v.clientWidth = width;
    v.clientHeight = height;
    const double drawH = DrawHeightOf(app, v.fLength, v.drawSuperRise);
    const Frame f = FrameOf(app, v, drawH, width, height);
    const double W = f.W, H = f.H, x0 = f.x0, y0 = f.y0, G = f.G, Hp = f.Hp, fL = v.fLength;
    // layerElevation has 100 entries, so a larger count is cut and a negative one draws no layers.
    const int n = std::clamp(v.layerCount, 0, 100);

    // Paired with RestoreDC at the end; an early return added in between would leave the caller's
    // DC changed.
    const int saved = dc.SaveDC();
    const fw::Font font = dc.PointFont(80, "MS Sans Serif");
    dc.SelectFont(font);
    dc.SelectBrush(fw::Brush::SolidBrush(kGrey));
    dc.SelectPen(PenOf(1, fw::kBlack));
    dc.SetBkColor(kGrey);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextColor(fw::kBlack);

    const WallTerms w = G > 0.0 ? WallTermsOf(app, v, f) : WallTerms{};
    const double I = w.I, K = w.K, Lr = w.Lr;
    const double Wb = app.m_b2bDistanceW * fL * G;
    const bool b2b = IsBackToBackLayout(app);
    // Where the soil's top meets the right edge (none: it stops short of it).
    int soilTopAtRight = INT_MAX;

    // --- soil region
    if (G > 0.0) {
        dc.SelectBrush(fw::Brush::SolidBrush(kSoil));
        dc.SelectPen(PenOf(1, b2b ? fw::kBlack : kBlue));
        std::vector<fw::Point> pts;
        if (IsSimple(app) || IsKind(app, STRUCTURE_TRAPEZOIDAL)) {
            fw::Point top = P(x0 + I, y0 - Hp);
            fw::Point end;
            // If the crest lies inside the window, the soil rises to it and runs on level.
            // Otherwise the slope is cut at the right edge: with 450 pixels left of a run of 900
            // and a rise of 300, it ends 150 higher.
            if (T(x0 + I + K) < W)
                end = P(x0 + I + K, y0 - Hp - Lr);
            else
                end = P(W, y0 - Hp - (W - x0 - I) * Lr / K);
            // The repeated point adds edges of no length and leaves the outline as it is.
            pts = {P(x0, y0), top, end, end, end, fw::Point{T(W), end.y}, P(W, y0)};
        } else if (IsKind(app, STRUCTURE_BRIDGE_ABUTMENT)) {
            const double d = app.m_abutD * fL * G;
            const double h = app.m_abutHPrime * fL * G;
            pts = {P(x0, y0), P(x0, y0 - Hp), P(x0, y0 - Hp), P(x0 + d, y0 - Hp), P(x0 + d, y0 - Hp - h),
                   P(W, y0 - Hp - h), P(W, y0)};
        } else if (IsKind(app, STRUCTURE_SUPERIMPOSED)) {
            const double Do = app.m_superOffset * fL * G;
            // The lower wall carries the embedment. Together with Hu and Rs it adds up to Hp, so
            // yTop lies at the height where the dimension line ends.
            const double Hl = (app.m_superH2 + app.m_embedment) * fL * G;
            const double Hu = app.m_superH1 * fL * G;
            const double Rs = v.drawSuperRise * G;
            const double S2 = app.m_superBackslopeRise2 * fL * G;
            // The small added angle keeps a level slope from dividing by zero. If the rise is zero
            // as well, the run is 0, which the tests on K2 and K1 below catch.
            const double K2 = S2 / std::tan((app.m_superBackslope2 + 0.0001) * kDeg);
            const double S1 = app.m_superBackslopeRise1 * fL * G;
            const double K1 = S1 / std::tan((app.m_superBackslope1 + 0.0001) * kDeg);
            // A slope longer than the offset is cut at the upper wall's face: with Do = 60, K2 =
            // 120 and S2 = 40 it has risen 20 there. A shorter one reaches its crest and runs on
            // level to that face.
            fw::Point q = T(K2) > Do ? P(x0 + Do, y0 - Hl - (K2 != 0.0 ? Do * S2 / K2 : 0.0)) : P(x0 + K2, y0 - Hl - S2);
            const double yTop = y0 - Hl - Hu - Rs;
            fw::Point r = T(x0 + Do + K1) < W ? P(x0 + Do + K1, yTop - S1)
                                              : P(W, yTop - (K1 != 0.0 ? (W - x0 - Do) * S1 / K1 : 0.0));
            pts = {P(x0, y0), P(x0, y0 - Hl), q, fw::Point{T(x0 + Do), q.y}, P(x0 + Do, yTop), r,
                   fw::Point{T(W), r.y}, P(W, y0)};
        } else {
            // A closed block between the two faces, Wb apart, instead of soil running on to the
            // right edge.
            pts = {P(x0, y0), P(x0, y0 - Hp), P(x0 + Wb, y0 - Hp), P(x0 + Wb, y0)};
        }
        dc.Polygon(pts);
        // Pixel y grows downwards, so the smallest y on the right edge is the soil's top. The
        // water label uses it to choose its background.
        for (const fw::Point& p : pts)
            if (p.x == T(W)) soilTopAtRight = std::min(soilTopAtRight, p.y);

        if (b2b) DrawCentreLineMark(dc, x0 + Wb / 2.0, y0, Hp);

        // --- height dimension
        dc.SelectPen(PenOf(1, fw::kBlack));
        dc.MoveTo(T(x0 - 5), T(y0));
        dc.LineTo(T(x0 - 50), T(y0));
        // Starts beside the top of the face, which batter has shifted by I, while the foot line
        // starts at x0.
        dc.MoveTo(T(x0 + I - 5), T(y0 - Hp));
        dc.LineTo(T(x0 - 50), T(y0 - Hp));
        dc.MoveTo(T(x0 - 25), T(y0));
        dc.LineTo(T(x0 - 25), T(y0 - Hp));
        dc.MoveTo(T(x0 - 28), T(y0 - Hp + 9));
        dc.LineTo(T(x0 - 25), T(y0 - Hp));
        dc.LineTo(T(x0 - 22), T(y0 - Hp + 9));
        dc.MoveTo(T(x0 - 28), T(y0 - 9));
        dc.LineTo(T(x0 - 25), T(y0));
        dc.LineTo(T(x0 - 22), T(y0 - 9));
        dc.SetTextColor(kBlue);
        // Hp / G gives back hd, so the figure shown includes the embedment.
        if (analysis)
            DrawText(dc, x0 - 40, y0 - Hp / 2, fw::Format("%.2f", Hp / G));
        else
            DrawText(dc, x0 - 45, y0 - Hp / 2,
                     fw::Format("%.2f", Hp / G) + (v.units == UNITS_IMPERIAL ? " ft" : " m"));

        // --- layers
        dc.SelectPen(PenOf(2, fw::kBlack));
        for (int i = 0; i < n; ++i) {
            // Face offsets and lengths are converted with fL and G; layerElevation is already a
            // display length and takes G alone.
            const double x1 = x0 + app.m_layerFaceX[i] * fL * G;
            const double yi = y0 - v.layerElevation[i] * G;
            dc.MoveTo(T(x1), T(yi));
            dc.LineTo(T(x1 + app.m_layoutLength[i] * fL * G), T(yi));
        }
        if (!analysis && b2b) {
            dc.SelectPen(PenOf(2, kRed));
            for (int i = 0; i < n; ++i) {
                // The opposite wall is the mirror image: its layers start from the face at x0 + Wb
                // and run to the left.
                const double x2 = x0 + Wb - app.m_layerFaceX[i] * fL * G;
                const double len = app.m_layoutLength[i] * fL * G;
                // Layers longer than half the distance cross the centre line and would cover those
                // of the first wall, so they are raised by 2 pixels. With Wb = 200 that happens at
                // a length of 120, but not at 100.
                const double yi = y0 - v.layerElevation[i] * G - (len > Wb / 2.0 ? 2.0 : 0.0);
                dc.MoveTo(T(x2), T(yi));
                dc.LineTo(T(x2 - len), T(yi));
            }
        }
    }

    // Called by both screens at the point where these notes belong in the returned order: last on
    // ANALYSIS, ahead of Note127 on DESIGN.
    auto loadNotes = [&] {
        if (v.isolatedNotePending == 1) {
            v.isolatedNotePending = 0;
            notes.push_back(LayoutNote::LoadIsolated);
        }
        if (v.pointNotePending == 1) {
            v.pointNotePending = 0;
            notes.push_back(LayoutNote::LoadPoint);
        }
        if (v.stripNotePending == 1) {
            v.stripNotePending = 0;
            notes.push_back(LayoutNote::LoadStrip);
        }
    };

    if (analysis) {
        // The flag is set only when a short layer is found, so until then each ANALYSIS repaint
        // tests again. ShortLayerWarning neither reads nor sets it.
        if (v.pulloutWarningShown == 0) {
            bool shortLayer = false;
            for (int i = 0; i < n; ++i)
                if (app.m_layoutLength[i] * fL < (app.m_layerFailureX[i] - app.m_layerFaceX[i]) * fL) shortLayer = true;
            if (shortLayer) {
                v.pulloutWarningShown = 1;
                notes.push_back(LayoutNote::Pullout);
                if (b2b) notes.push_back(LayoutNote::AnalysisWedge);
            }
        }
        if (v.eolWarningPending == 1) {
            v.eolWarningPending = 0;
            notes.push_back(LayoutNote::AnalysisEoL);
        }
        loadNotes();

        // --- results at the foundation level
        const bool seismic = v.view == 1;
        const double bearing = seismic ? app.m_bearingFsSeismic : app.m_bearingFsStatic;
        const double sliding = seismic ? app.m_slidingFsSeismic[0] : app.m_slidingFsStatic[0];
        const double ecc = seismic ? app.m_eccEoverLSeismic[0] : app.m_eccEoverLStatic[0];
        // The seismic requirement is a percentage of the static one: 75 percent of 2.0 asks for
        // 1.5. Sliding works the same way, while eccentricity has seismic limits of its own,
        // chosen by the design method.
        const double bearingReq = seismic ? v.minBearing * v.seismicBearingPercent / 100.0 : v.minBearing;
        const double slidingReq = seismic ? v.seismicSlidingPercent / 100.0 * v.minSliding : v.minSliding;
        const double eccLimit = seismic ? (IsLrfdMethod(app.m_designMethod) ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding)
                                        : v.maxEoverL;
        // As the tables judge them: a ratio of a zero demand reads "N/A" and
        // passes; a requirement or limit without meaning fails.
        dc.SetTextColor(results::RatioMeets(bearing, bearingReq, 0.0) ? fw::kTextGreen : fw::kTextRed);
        DrawText(dc, 0.1565 * W, 0.4645 * H, results::RatioText(bearing, "%.2f"));
        dc.SetTextColor(results::RatioMeets(sliding, slidingReq, 0.0) ? fw::kTextGreen : fw::kTextRed);
        DrawText(dc, 0.24 * W, 0.495 * H, results::RatioText(sliding, "%.3f"));
        // Judged by its size but printed with its sign, so a negative value can still show red.
        dc.SetTextColor(results::BelowLimitCheck(std::fabs(ecc), eccLimit) == results::Check::Meets ? fw::kTextGreen : fw::kTextRed);
        DrawText(dc, 0.34 * W, 0.495 * H, fw::Format("%.4f", ecc));
    } else {
        // --- failure message, thickened by drawing it twice
        const char* failure = v.failedCheckCount == 1  ? "A layer does not meet design requirements"
                              : v.failedCheckCount > 1 ? "Some layers do not meet design requirements"
                                                       : nullptr;
        if (failure) {
            dc.SelectFont(dc.PointFont(150, "Modern"));
            dc.SetTextColor(fw::kTextRed);
            DrawText(dc, 0.0156 * W, 0.57 * H, failure);
            // The shift is 0.001 of the width, one pixel at a width of 1000.
            DrawText(dc, 0.0166 * W, 0.57 * H, failure);
            dc.SelectFont(font);
        }
        // --- minimum lengths
        dc.SetTextColor(kLineBlue);
        // f.hd includes the embedment, so the lengths printed here refer to the full design
        // height.
        DrawText(dc, 0.0156 * W, 0.515 * H, MinimumLengthLine1(app, v, f.hd));
        DrawText(dc, 0.0156 * W, 0.545 * H, MinimumLengthLine2(app, v));
        loadNotes();

        // --- overlays of the required lengths
        if (G > 0.0) {
            const double F0 = app.m_layerFaceX[0];
            const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
            for (int check = 0; check < 4; ++check) {
                for (int seismic = 0; seismic < 2; ++seismic) {
                    const int on = seismic ? v.superimposeSeismic[check] : v.superimposeStatic[check];
                    if (on != 1) continue;
                    // Static lines go one pixel below the layer and seismic ones one pixel above,
                    // so the two results of a check can be told apart when both are switched on.
                    const int dy = seismic ? -1 : 1;
                    dc.SelectPen(PenOf(2, seismic ? kCyan : kWhite));
                    auto line = [&](double xa, double y, double xb) {
                        dc.MoveTo(T(xa), T(y + dy));
                        dc.LineTo(T(xb), T(y + dy));
                    };
                    if (check == kOverlayBearing) {
                        // One length B serves all layers. It is measured from the face of the
                        // first layer, so the lines end on the same vertical however far back each
                        // layer starts.
                        const double B = seismic ? app.m_bearingSearchSeismic[1] : app.m_bearingSearchStatic[1];
                        for (int i = 0; i < n; ++i)
                            line(x0 + app.m_layerFaceX[i] * fL * G, y0 - v.layerElevation[i] * G, x0 + (F0 + B) * fL * G);
                    } else if (check == kOverlaySliding || check == kOverlayEccentricity) {
                        const double* req = check == kOverlaySliding
                                                ? (seismic ? app.m_reqLengthSlidingSeismic : app.m_reqLengthSlidingStatic)
                                                : (seismic ? app.m_reqLengthEccSeismic : app.m_reqLengthEccStatic);
                        // Entry 0 belongs to the base and is drawn from the foot; layer i
                        // therefore finds its length at i + 1.
                        line(x0, y0, x0 + req[0] * fL * G);
                        for (int i = 0; i < n; ++i) {
                            const double x1 = x0 + app.m_layerFaceX[i] * fL * G;
                            line(x1, y0 - v.layerElevation[i] * G, x1 + req[i + 1] * fL * G);
                        }
                    } else {
                        // The failure surface, then the resistive lengths behind it.
                        dc.SelectPen(PenOf(1, fw::kBlack));
                        // Joins the foot to the failure points in index order, so the order of the
                        // layers decides the shape of the line.
                        std::vector<fw::Point> surface{P(x0, y0)};
                        for (int i = 0; i < n; ++i)
                            surface.push_back(P(x0 + app.m_layerFailureX[i] * fL * G, y0 - v.layerElevation[i] * G));
                        dc.Polyline(surface);
                        // For this combination only the failure surface is drawn; the note takes
                        // the place of the lengths, and the loop goes on to the next overlay.
                        if (seismic && metal && app.m_lengthOption == LENGTH_PER_LAYER) {
                            if (v.note127Shown == 0) {
                                v.note127Shown = 1;
                                notes.push_back(LayoutNote::Note127);
                            }
                            continue;
                        }
                        // Selected again because the surface was drawn with the thin black pen.
                        dc.SelectPen(PenOf(2, seismic ? kCyan : kWhite));
                        const double* le = seismic ? app.m_pulloutLeRequiredSeismic : app.m_pulloutLeRequiredStatic;
                        for (int i = 0; i < n; ++i) {
                            const double x1 = x0 + app.m_layerFaceX[i] * fL * G;
                            // The length behind the surface, at least m_minLe, plus the part in
                            // front of it. With 0.8 required, a minimum of 1.0, the surface at 2.5
                            // and the face at 0.5, the line is 3.0 long.
                            const double len = std::max(le[i], app.m_minLe) + app.m_layerFailureX[i] - app.m_layerFaceX[i];
                            line(x1, y0 - v.layerElevation[i] * G, x1 + len * fL * G);
                        }
                    }
                }
            }
        }
    }

    // --- water, last
    if (app.m_waterExists == 1 && G > 0.0) {
        const double hw1 = app.m_waterHw1 * fL * G;
        const double hw2 = app.m_waterHw2 * fL * G;
        dc.SelectBrush(fw::Brush::Hatch(fw::BrushStyle::DiagCross, kWater));
        dc.SelectPen(PenOf(1, kRed));
        // The transparent mode lets soil and layers show between the hatch lines.
        dc.SetBkMode(fw::BkMode::Transparent);
        // Shift of the battered face per pixel of height, so the water meets the face at its own
        // level: with I = 15 and Hp = 150, a level 50 pixels up lies 5 pixels to the right.
        const double Ih = Hp > 0.0 ? I / Hp : 0.0;
        // The level hw2 runs from the face to the right edge, hw1 from the face to 51 pixels in
        // front of the foot. Different values make a step along the face.
        const fw::Point water[] = {P(x0 - 51, y0),           P(W, y0),
                                   P(W, y0 - hw2),           P(x0 + Ih * hw2 + 2, y0 - hw2),
                                   P(x0 + Ih * hw1 + 2, y0 - hw1), P(x0 - 51, y0 - hw1)};
        dc.Polygon(water);
        dc.SelectPen(PenOf(1, fw::kBlack));
        // The arrows point inwards from outside the two levels, so they stay readable when hw2 is
        // small.
        dc.MoveTo(T(W - 30), T(y0 + 30));
        dc.LineTo(T(W - 30), T(y0 - hw2 - 30));
        dc.MoveTo(T(W - 34), T(y0 - hw2 - 12));
        dc.LineTo(T(W - 30), T(y0 - hw2));
        dc.LineTo(T(W - 26), T(y0 - hw2 - 12));
        dc.MoveTo(T(W - 34), T(y0 + 12));
        dc.LineTo(T(W - 30), T(y0));
        dc.LineTo(T(W - 26), T(y0 + 12));
        dc.SetTextColor(fw::kBlack);
        // On its own ground, a little wider than its letters: a long
        // reinforced block's layers run under it.
        const fw::Color ground = T(y0 - hw2 - 25) >= soilTopAtRight ? kSoil : kGrey;
        const fw::Size extent = dc.GetTextExtent("hw2");
        dc.FillSolidRect({T(W - 28), T(y0 - hw2 - 25), T(W - 25) + extent.cx, T(y0 - hw2 - 25) + extent.cy}, ground);
        dc.SetBkMode(fw::BkMode::Opaque);
        dc.SetBkColor(ground);
        DrawText(dc, W - 25, y0 - hw2 - 25, "hw2");
    }

    dc.RestoreDC(saved);
    return notes;
}

Readout LayoutReadout(const CQzApp& app, const LayoutView& v, int x, int y)
{
    const int W = v.clientWidth, H = v.clientHeight;
    // The scale is worked out afresh from the current state; only the client size comes from the
    // last repaint.
    const double G = LayoutScale(app, v, H);
    if (W <= 0 || H <= 0 || G <= 0.0) return {"X = N/A", "Y = N/A"};
    // Limits the read-out to the area around the wall: for a client of 1000 by 600, x from 401 to
    // 999 and y from 1 to 449.
    const bool inside = x > T(0.4 * W) && x < W && y > 0 && y < T(0.75 * H);
    if (!inside) return {"X = N/A", "Y = N/A"};
    // The same fractions as in FrameOf; a change in one place alone would shift the read-out
    // against the drawing.
    const double x0 = 0.55 * W, y0 = 0.45 * H;
    const char* unit = v.units == UNITS_IMPERIAL ? " ft." : " m.";
    // Y is turned round so that it grows upwards from the foot: with y0 = 270, G = 25 and the
    // mouse at 170 it reads 4.00. Points left of the face or below the foot read negative.
    return {"X = " + TwoDecimals((x - x0) / G) + unit, "Y = " + TwoDecimals((y0 - y) / G) + unit};
}

} // namespace layouts
