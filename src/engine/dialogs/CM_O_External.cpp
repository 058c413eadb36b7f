// Dialog 1016: the extent D of the trial wedges, its minimum and its figure.

#include "engine/dialogs/CM_O_External.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Rounding.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The notes from 194 downwards come in two sets that occupy the same area. OnInitDialog shows one
// and hides the other; a note added there must also go into one of the two id lists, or it will be
// drawn over the other set.
const fw::ControlTemplate kControls[] = {
    {1841, Static, "The maximum distance measured from the toe, D, defining a feasible limit on the extent of M-O wedge",
     {10, 10, 250, 18}},
    {2492, Edit, "", {265, 12, 50, 12}, TabStop},
    {2328, Static, "[ m/ft ]", {320, 14, 30, 8}},
    {fw::IDOK, DefButton, "&OK", {470, 10, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {470, 28, 50, 14}},
    {1013, Button, "&Default", {470, 46, 50, 14}},
    {1395, Button, "Refresh Figure", {470, 64, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {360, 12, 40, 12}},
    {-1, Static, "IMPORTANT NOTES:", {10, 110, 100, 8}},
    {-1, Static, "(1)", {10, 122, 12, 8}},
    {-1, Static,
     "M-O equation is strictly valid for infinite backslope and homogenous backfill. This idealization combined with "
     "large seismic coefficient (Kh=Am) often leads to huge unrealistic Pae thus rendering stability impossible.",
     {24, 122, 500, 16}},
    {-1, Static, "(2) ", {10, 140, 12, 8}},
    {-1, Static,
     "The alternative approach uses an equivalent formulation to M-O but with a wedge of limited extent within which "
     "the retained soil is homogenous and the geometry represents finite backslope (long or broken backslope).",
     {24, 140, 500, 16}},
    {-1, Static, "(3)", {10, 158, 12, 8}},
    {-1, Static,
     "KOLV uses a numerical approach to find max(Kae) within the given range of D.  For long backslope and small Kh, "
     "both approached will yield the same results as they are equivalent.  However, where M-O equation yield "
     "irrational results, the alternative "
     "approach may render reasonable solution considering the real problem.",
     {24, 158, 500, 24}},
    {-1, Static, "(4)", {10, 184, 12, 8}},
    {-1, Static,
     "For consistency, KOLV searches within the given D for max[Kae(Am>0)] and for max[Kae(Am=0)].  Each maximum may "
     "have its own critical wedge. ",
     {24, 184, 500, 8}},
    {2754, Static,
     "The ultimate goal is to find deltaKae={max[AE(Am>0)]-max[Kae(Am=0)]}.  Note that per AASHTO, deltaKae is used to "
     "calculate \\ndeltaPae(=GammaH2² deltaKae/2) to be used in external stability calculations.  Also note that "
     "depending on the broken backslope "
     "geometry, deltaPae is either inclined at Beta or I (i.e., Delta equals to either Beta or I).",
     {24, 194, 500, 24}},
    {2751, Static, "(5)", {10, 218, 12, 8}},
    {2746, Static,
     "For the alternative approach, max(Kae) may represent a wedge defined by the maximum specified value of D.  Such "
     "a case could be a rational substitute to M-O equation.  When in Results, KOLV informs you about the critical D. ",
     {24, 218, 500, 16}},
    {2749, Static, "Upon click of a button it also displays the critical seismic and static wedges. ",
     {24, 234, 420, 8}},
    {2752, Static, "(5)", {10, 194, 12, 8}},
    {2748, Static,
     "Pa and Pae act on the back of reinforced soil defined by the length of bottom layer.  These active forces act in "
     "the direction of Delta as specified in your data.",
     {24, 194, 500, 16}},
    {2753, Static, "(6)", {10, 214, 12, 8}},
    {2747, Static,
     "For the alternative approach, max(Kae) may represent a wedge defined by the maximum specified value of D.  Such "
     "a case could be a rational substitute to M-O equation.  When in Results, KOLV informs you about the critical D. ",
     {24, 214, 500, 16}},
    {2750, Static, "Upon click of a button it also displays the critical seismic and static wedges. ",
     {24, 230, 420, 8}},
    {1020, Picture, "1020", {265, 84, 70, 20}},
    {1107, Picture, "1107", {345, 84, 70, 20}},
    {2346, Static, "IDD_M_O_EXTERNAL", {450, 404, 80, 8}},
};
// DrawWedgeOptionsFigure works out the lower edge of the notes from the height of 420 units, so a
// change of height or of the notes has to be carried over there.
const fw::DialogTemplate kTemplate{1016, "IDD_M_O_EXTERNAL", "Mononobe-Okabe (M-O) Wedge", {0, 0, 531, 420},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// The degree factor of the wedge drawings.
constexpr double kDrawDegToRad = 0.017453292519444445;
double TanR(double degrees) { return std::tan(degrees * kDrawDegToRad); }

// The notes of methods 0 to 4 and those of methods 5 and 6.
constexpr int kNotesMethods0To4[] = {2754, 2751, 2746, 2749};
constexpr int kNotesMethods5And6[] = {2752, 2748, 2753, 2747, 2750};

} // namespace

// Finds the back plane behind the wall from the design state, in stored lengths. A kind sets only
// the values it has: an abutment gives just Hd and leaves slope, rise, batter and offset as the
// struct starts them. The minimum extent and the figure both build on this result, so a change
// here moves the limit for D as well.
WedgeFigureGeometry WedgeOptionsGeometry(const CQzApp& app)
{
    using engine::WallKind;
    WedgeFigureGeometry g;
    const WallKind kind = engine::WallKindOf(app);
    g.kind = static_cast<int>(kind);
    switch (kind) {
    case WallKind::Simple:
        g.Hd = app.m_wallHeight + app.m_embedment;
        g.beta = app.m_backslope;
        g.S = app.m_backslopeRise;
        g.omega = app.m_batter;
        break;
    case WallKind::Abutment: g.Hd = app.m_abutH + app.m_embedment; break;
    case WallKind::Superimposed:
        g.Hd = app.m_superH1 + app.m_superH2 + app.m_embedment;
        g.beta = app.m_superBackslope1;
        g.S = app.m_superBackslopeRise1;
        g.omega = app.m_superBatter;
        g.O = app.m_superOffset;
        break;
    case WallKind::Trapezoidal:
        g.Hd = app.m_trapH + app.m_embedment;
        g.beta = app.m_trapBackslope;
        g.S = app.m_trapBackslopeRise;
        g.omega = app.m_trapBatter;
        break;
    case WallKind::BackToBack:
        g.Hd = app.m_b2bH + app.m_embedment;
        g.beta = app.m_b2bBackslope;
        g.S = app.m_b2bBackslopeRise;
        g.omega = app.m_b2bBatter;
        break;
    }
    const double tb = TanR(g.beta), tw = TanR(g.omega);
    const bool m56 = engine::IsMethod5Or6(app.m_designMethod);
    // Two-tier walls have a vertical back plane, so the shift is zero and the top equals H2. H2 is
    // cut at the crest height Hd + S at once, which makes the crest handling further down
    // unnecessary.
    if (kind == WallKind::Superimposed) {
        g.H2 = std::min((g.Hd - tb * g.O) / (1.0 - 0.5 * tb), g.Hd + g.S);
        g.shift = 0.0;
        g.Htop = g.H2;
        g.xb = m56 ? g.Hd : g.H2 / 2.0;
        return g;
    }
    // H2 is the height of the slope line at a distance H2 / 2 from the toe, so it appears on both
    // sides and is solved for. With Hd = 6, tan beta = 0.2 and no batter or offset it is 6 / 0.9 =
    // 6.667, and indeed 6 + 0.2 x 3.333 = 6.667. The bracket is where the slope begins.
    g.H2 = (g.Hd - tb * (g.Hd * tw + g.O)) / (1.0 - 0.5 * tb);
    // The same as H2 plus tan beta times the shift: leaning back by the shift, the plane meets the
    // slope line that much higher.
    g.Htop = g.H2 + tb * tw * g.H2 / (1.0 + tb * tw);
    g.shift = tw * g.H2 / (1.0 + tb * tw);
    g.xb = g.H2 / 2.0;
    // Methods 5 and 6 put a vertical plane at a distance Hd from the toe, with the wall height as
    // H2. This replaces the values above, so it has to come before the crest test that uses xb and
    // the shift.
    if (m56) {
        g.xb = g.Hd;
        g.H2 = g.Hd;
        g.shift = 0.0;
    }
    // The top of the back plane beyond the crest of the slope.
    if (tb > 0.0 && g.S / tb < g.xb + g.shift && g.Htop > 0.0) {
        // Shortens the plane along its own line down to the crest. A shift of 0.8 at a top of 8
        // with the crest at 7 becomes 0.8 - 0.8 x 1 / 8 = 0.7. The old Htop is needed here, so it
        // may be replaced only afterwards.
        g.shift -= g.shift * (g.Htop - g.Hd - g.S) / g.Htop;
        g.Htop = g.Hd + g.S;
    }
    // The slope line goes on rising past the crest but the ground does not, so neither height may
    // exceed Hd + S.
    if (g.Hd + g.S < g.H2) g.H2 = g.Htop = g.Hd + g.S;
    return g;
}

double MinimumWedgeExtent(const CQzApp& app)
{
    const WedgeFigureGeometry g = WedgeOptionsGeometry(app);
    // For vertical walls of methods 0 to 4 the plane stands at H2 / 2, so this asks for a little
    // more: H2 = 6 gives 3.3 against 3.0. A batter adds its tangent times H2. The result is in
    // stored lengths; callers multiply it by the length factor before comparing it with the field.
    return g.H2 * (0.55 + TanR(g.omega));
}

double WedgeFigureTop(const CQzApp& app, const WedgeFigureGeometry& g, WedgeFigure figure)
{
    using engine::WallKind;
    const WallKind kind = static_cast<WallKind>(g.kind);
    const bool options = figure == WedgeFigure::Options;
    // A slope flatter than 0.001 degrees counts as level and its rise is left out. The special
    // kinds below overwrite this first value.
    double top = g.Hd + (g.beta < 0.001 ? 0.0 : g.S);
    if (kind == WallKind::Abutment) top = g.Hd + app.m_abutHPrime;
    // The back-to-back outline ends level at Hd, so no slope is counted, even when the geometry
    // has one.
    if (kind == WallKind::BackToBack) top = g.Hd;
    if (kind == WallKind::Superimposed) {
        // Only the options figure draws the slope of the bench.
        top = app.m_superH2 + app.m_embedment + app.m_superH1 + g.S + (options ? app.m_superBackslopeRise2 : 0.0);
    }
    // The back plane is drawn too and may end above the outline, so its top is included. Leaving
    // out a part that is drawn would let the scale run it into the notes.
    if (options) return std::max(top, g.Htop);
    for (int i : {2, 3, 6, 7}) top = std::max(top, app.m_moWedgeResult[i]);
    return std::max(top, g.H2);
}

// Takes the places in order of preference and returns the first with no tick between x - 3 and x +
// width + 3. For a width of 40 and a tick at 100, place 58 is refused and 57 accepted, as the
// limits themselves are allowed. If none fits, the first place is used, so the list must not be
// empty.
int ClearOfTicks(std::initializer_list<int> places, int width, std::span<const int> ticks)
{
    constexpr int kClear = 3;
    for (int x : places) {
        const bool clear = std::none_of(ticks.begin(), ticks.end(), [&](int t) {
            return t > x - kClear && t < x + width + kClear;
        });
        if (clear) return x;
    }
    return *places.begin();
}

// Takes the geometry and D in stored metres and converts only the numbers in the labels, so the
// drawing has the same shape in both unit systems. Sizes in world units go through P; arrowheads
// and ticks are plain pixels.
void DrawWedgeOptionsFigure(fw::DC& dc, const CQzApp& app, int cx, int cy, double D)
{
    const WedgeFigureGeometry g = WedgeOptionsGeometry(app);
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    const double lf = imperial ? extdlg::kFeetPerMetre : 1.0;
    const int x0 = static_cast<int>(0.25 * cx), y0 = static_cast<int>(0.85 * cy);
    // The figure keeps below the notes (their last line ends at 242 of the
    // dialog's 420 units): a high backslope makes the scale smaller rather
    // than draw the slope over them.
    const int notesBottom = 248 * cy / 420;
    // The wall normally takes 12 percent of the window height. At cy = 840 and Hd = 6 that is 16.8
    // pixels per metre. The space from the base line up to the notes is 714 - 496 = 218 pixels, so
    // a figure 15 high brings the scale down to 14.5.
    double s = g.Hd > 0.0 ? 0.12 * cy / g.Hd : 1.0;
    if (const double top = WedgeFigureTop(app, g, WedgeFigure::Options); top > 0.0)
        s = std::min(s, (y0 - notesBottom) / top);
    // The origin is the toe. World heights count upwards and pixel rows downwards, hence the minus
    // sign.
    auto P = [&](double x, double y) { return fw::Pt(x0 + x * s, y0 - y * s); };
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkColor(extdlg::kDialogGrey);
    // The clip keeps everything below the notes. It is undone together with the pens, brush and
    // text colour by RestoreDC at the end; returning early in between would leave the context
    // clipped.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(fw::Rect{0, notesBottom, cx, cy});

    // Outline of the kind.
    using engine::WallKind;
    const WallKind kind = static_cast<WallKind>(g.kind);
    const double right = (cx - x0) / s;
    std::vector<fw::Point> outline;
    if (kind == WallKind::Abutment) {
        const double d = app.m_abutD, hp = app.m_abutHPrime;
        outline = {P(0, 0), P(0, g.Hd), P(d, g.Hd), P(d, g.Hd + hp), P(right, g.Hd + hp), P(right, 0)};
    } else if (kind == WallKind::Superimposed) {
        const double Hl = app.m_superH2 + app.m_embedment;
        const double S2 = app.m_superBackslopeRise2;
        // The added 0.0001 degrees keeps the tangent off zero for a level bench.
        const double R2 = S2 / TanR(app.m_superBackslope2 + 0.0001);
        const double b = std::min(R2, g.O);
        // Where the bench slope is longer than the offset, the upper wall cuts it off and only
        // part of the rise is reached. With O = 2, S2 = 1.5 and a run of 3 the bench stops at 2
        // and has risen 2 x 1.5 / 3 = 1.
        const double r = R2 <= g.O ? S2 : g.O * S2 / std::max(R2, 1e-9);
        const double R1 = g.S / TanR(g.beta + 0.0001);
        const double top = Hl + r + app.m_superH1;
        outline = {P(0, 0), P(0, Hl), P(b, Hl + r), P(g.O, Hl + r), P(g.O, top),
                   P(std::min(g.O + R1, right), top + g.S), P(right, top + g.S), P(right, 0)};
    } else if (kind == WallKind::BackToBack) {
        const double W = app.m_b2bDistanceW;
        outline = {P(0, 0), P(0, g.Hd), P(W, g.Hd), P(W, 0)};
    } else {
        const double T = g.Hd * TanR(g.omega);
        // For a level top, run and rise shrink to a thousandth of a pixel, which avoids the
        // division by the tangent and still gives the outline its usual five points.
        const double R = g.beta < 0.001 ? 0.001 / s : g.S / TanR(g.beta + 0.0001);
        const double rise = g.beta < 0.001 ? 0.001 / s : g.S;
        double crestX = T + R;
        double crestY = g.Hd + rise;
        const double limit = right - 10.0 / s;
        if (crestX > limit && R > 0.0) { // moved back along the slope, 10 pixels inside the border
            // The crest moves along the slope by similar triangles, so the drawn inclination stays
            // true. With Hd = 6, T = 0, a run of 20, a rise of 5 and the limit at 12 it lands at 6
            // + 5 x 12 / 20 = 9.
            crestY = g.Hd + rise * (limit - T) / R;
            crestX = limit;
        }
        outline = {P(0, 0), P(T, g.Hd), P(crestX, crestY), P(right, crestY), P(right, 0)};
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(166, 202, 240)));
    dc.Polygon(outline);

    // Height dimension.
    if (kind != WallKind::Trapezoidal) {
        const int a = static_cast<int>((kind == WallKind::Superimposed ? 0.07 : 0.06) * cx);
        // For two tiers the arrow spans both walls and the embedment, without the rise of the
        // bench.
        const double top = kind == WallKind::Superimposed ? app.m_superH2 + app.m_embedment + app.m_superH1 : g.Hd;
        const int x = x0 - a, yTop = P(0, top).y;
        dc.MoveTo(x, y0);
        dc.LineTo(x, yTop);
        dc.MoveTo(x - 5, y0 - 10);
        dc.LineTo(x, y0);
        dc.LineTo(x + 5, y0 - 10);
        dc.MoveTo(x - 5, yTop + 10);
        dc.LineTo(x, yTop);
        dc.LineTo(x + 5, yTop + 10);
        dc.TextOut(x0 - 2 * a + 25, (y0 + yTop) / 2, fw::Format("Hd = %.1f", g.Hd * lf));
    }

    // The back plane.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)});
    dc.MoveTo(P(g.xb, 0));
    dc.LineTo(P(g.xb + g.shift, g.Htop));

    // The extent D and its dimensions.
    const fw::Color dim = fw::RGB(189, 0, 0);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, dim});
    dc.SetTextColor(dim);
    // Pixel columns of the back plane's foot and of D. Together with the toe they are the ticks
    // that the labels must avoid.
    const int xb = P(g.xb, 0).x, xD = P(D, 0).x;
    for (int x : {x0, xb, xD}) {
        dc.MoveTo(x, y0 + 5);
        dc.LineTo(x, y0 + 50);
    }
    // This dimension can be very short, so its arrowheads stand outside and point inwards, with
    // the line running 20 pixels past each tick. The D dimension below has its arrowheads inside.
    dc.MoveTo(x0 - 20, y0 + 20);
    dc.LineTo(xb + 20, y0 + 20);
    dc.MoveTo(x0 - 12, y0 + 16);
    dc.LineTo(x0, y0 + 20);
    dc.LineTo(x0 - 12, y0 + 24);
    dc.MoveTo(xb + 12, y0 + 16);
    dc.LineTo(xb, y0 + 20);
    dc.LineTo(xb + 12, y0 + 24);
    // Each label keeps off the ticks: where its dimension is too short for
    // it, it stands beyond the far tick (past the arrowhead) or before the toe.
    const int ticks[] = {x0, xb, xD};
    {
        // The wording follows xb in WedgeOptionsGeometry: half of H2 for most methods, the wall
        // height for methods 5 and 6.
        const char* label = engine::IsMethod5Or6(app.m_designMethod) ? "L-bott" : "H2 / 2";
        const int w = dc.GetTextExtent(label).cx;
        dc.TextOut(ClearOfTicks({x0 + 5, (x0 + xb - w) / 2, xb + 14, x0 - 14 - w}, w, ticks), y0 + 4, label);
    }
    dc.MoveTo(x0, y0 + 40);
    dc.LineTo(xD, y0 + 40);
    dc.MoveTo(x0 + 12, y0 + 36);
    dc.LineTo(x0, y0 + 40);
    dc.LineTo(x0 + 12, y0 + 44);
    dc.MoveTo(xD - 12, y0 + 36);
    dc.LineTo(xD, y0 + 40);
    dc.LineTo(xD - 12, y0 + 44);
    // Start and end of each dash as fractions of the line's length, drawn with a solid pen. The
    // sample planes further down use the same pattern.
    static constexpr double kDashes[][2] = {{0.0, 0.3}, {0.35, 0.6}, {0.65, 0.85}, {0.9, 0.95}};
    for (const auto& d : kDashes) {
        dc.MoveTo(P(D, d[0] * g.Hd));
        dc.LineTo(P(D, d[1] * g.Hd));
    }
    {
        const std::string label = fw::Format("D = %.1f", D * lf) + (imperial ? " ft." : " m.");
        const int w = dc.GetTextExtent(label).cx;
        dc.TextOut(ClearOfTicks({x0 + 100, (x0 + xD - w) / 2, xD + 5}, w, ticks), y0 + 24, label);
    }

    // Three sample trial planes from the foot of the back plane.
    for (double angle : {20.0, 45.0, 80.0}) {
        // The angles are measured from the vertical, so the sine gives the horizontal part: 20
        // degrees is the steepest plane, and 80 runs 0.98 Hd sideways while rising 0.17 Hd. The
        // planes only illustrate the search; no result is read for them.
        const double sx = std::sin(angle * kDrawDegToRad) * g.Hd, sy = std::cos(angle * kDrawDegToRad) * g.Hd;
        for (const auto& d : kDashes) {
            dc.MoveTo(P(g.xb + sx * d[0], sy * d[0]));
            dc.LineTo(P(g.xb + sx * d[1], sy * d[1]));
        }
    }
    // The figure's font was selected before SaveDC, so restoring the state does not bring back the
    // caller's font. That takes the separate call after it.
    dc.RestoreDC(saved);
    dc.SelectFont(oldFont);
}

using On = fw::On<CM_O_External>;
const fw::EventEntry CM_O_External::kEvents[] = {
    On::Defaults(1013, &CM_O_External::OnDefault),
    On::Command(1395, &CM_O_External::OnRefresh),
    On::Command(2098, &CM_O_External::OnTruncate),
    On::Paint(&CM_O_External::OnPaint),
};

// Copies the stored D, still in metres. OnInitDialog turns it into display units, and from then on
// m_dDisplay is in the unit shown beside the field.
CM_O_External::CM_O_External() : fw::Dialog(layout::kTemplate, kEvents), m_dDisplay(theApp().m_moWedgeMaxD)
{
    SetBackgroundColor(extdlg::kDialogGrey);
}

bool CM_O_External::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    m_lengthFactor = m_imperial ? extdlg::kFeetPerMetre : 1.0;
    // Scales the member in place, so it may run only once per dialog object; a second pass would
    // convert feet again.
    m_dDisplay *= m_lengthFactor;
    m_unitLabel = m_imperial ? "[ft]" : "[m]";
    SetDlgItemText(2328, m_unitLabel);
    const bool m56 = engine::IsMethod5Or6(app.m_designMethod);
    // The two sets are complementary: the same flag shows one and hides the other, so one set is
    // visible for any method.
    for (int id : kNotesMethods0To4) extdlg::ShowControl(*this, id, !m56);
    for (int id : kNotesMethods5And6) extdlg::ShowControl(*this, id, m56);
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    // The minimum is known before the first paint, so OK never checks against 0.
    m_minD = MinimumWedgeExtent(app);
    return fw::Dialog::OnInitDialog();
}

void CM_O_External::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2492, m_dDisplay); }

namespace {
// Error 661 with the least D; the suggestion is rounded up to the one
// decimal it shows, so that taking it passes the test.
fw::Teller TellError661(double minDisplay)
{
    return fw::Teller(
        [](const double& least) {
            CPolicing msg;
            // A least D of 10.83 is suggested as 10.9; rounding to 10.8 would offer a value that
            // is refused again. The small deduction keeps a value such as 3.3, a hair above 33
            // tenths through rounding, from going up to 3.4.
            msg.SetError661(std::ceil(least * 10.0 - 1e-9) / 10.0);
            msg.DoModal();
        },
        minDisplay);
}
} // namespace

// A D below the least the wedge needs, as OK refuses it.
// The keys go to D; the message names the least D, worded as it fails.
std::vector<fw::FieldCheck> CM_O_External::Checks()
{
    // Both lambdas hold the dialog's pointer, so the returned check must not outlive the dialog.
    fw::FieldCheck d;
    d.control = 2492;
    d.fails = [this] {
        m_minD = MinimumWedgeExtent(theApp());
        // Compared in display units, since that is what the user typed. The test is strict: a D
        // equal to the minimum is accepted.
        return m_minD * m_lengthFactor > m_dDisplay;
    };
    d.makeTell = [this] { return TellError661(m_minD * m_lengthFactor); };
    return {d};
}

void CM_O_External::OnOK()
{
    // The field has to be read first, because the check looks at m_dDisplay and not at the
    // control. The stored D is written only after both steps succeed, so a refused entry leaves
    // the design state as it was.
    if (!UpdateData(true)) return;
    if (!PassesChecks()) return;
    theApp().m_moWedgeMaxD = fw::StoredValue(m_dDisplay, m_lengthFactor, theApp().m_moWedgeMaxD);
    EndDialog(fw::IDOK);
}

void CM_O_External::OnDefault()
{
    UpdateDataQuietly();
    // Five times the run height, in display units and cut to three decimals: a height of 6 m gives
    // 30. Nothing is stored until OK.
    m_dDisplay = fw::Truncate3(5.0 * theApp().m_runHeight * m_lengthFactor);
    UpdateData(false);
    Invalidate();
}

void CM_O_External::OnRefresh()
{
    // If the entry cannot be read, the figure stays as it was. The minimum is not tested here, so
    // a D that OK would refuse can still be looked at.
    if (!UpdateData(true)) return;
    Invalidate();
}

void CM_O_External::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_dDisplay = fw::Truncate3(m_dDisplay);
    UpdateData(false);
    Invalidate();
}

void CM_O_External::OnPaint(fw::DC& dc)
{
    const fw::Rect rc = GetClientRect();
    // The drawing works in stored metres, so D is converted back here. The whole client area is
    // passed because the figure's position and the edge of the notes are fractions of it.
    DrawWedgeOptionsFigure(dc, theApp(), rc.right, rc.bottom, m_dDisplay / m_lengthFactor);
    m_minD = MinimumWedgeExtent(theApp());
}
