// Dialog 1022: the critical wedges of the seismic thrust search.

#include "engine/dialogs/CM_O_Results.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The captions 2065 and 2064 are filled by DoDataExchange. DrawWedgeResultsFigure places its bands
// by the 300 units of this dialog's height: 18 lies just below the upper row (6 + 10 = 16) and 193
// just below the lower one (181 + 10 = 191). Moving a row or changing the height means changing
// those numbers too.
const fw::ControlTemplate kControls[] = {
    {584, Picture, "584", {10, 6, 60, 10}},
    {2065, Static, "", {72, 7, 40, 8}},
    {583, Picture, "583", {10, 181, 60, 10}},
    {2064, Static, "", {72, 182, 40, 8}},
    {fw::IDOK, DefButton, "&RETURN", {440, 280, 50, 14}},
    {2346, Static, "IDD_M_O_RESULTS", {10, 288, 80, 8}},
};
const fw::DialogTemplate kTemplate{1022, "IDD_M_O_RESULTS", " Kae -- Wedges", {0, 0, 500, 300},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

constexpr double kDrawDegToRad = 0.017453292519444445;
double TanR(double degrees) { return std::tan(degrees * kDrawDegToRad); }

// The arms start dx pixels beside the tip, so the sign of dx sets the direction: a negative dx
// points right, a positive one left.
void Arrowhead(fw::DC& dc, fw::Point tip, int dx)
{
    dc.MoveTo(tip.x + dx, tip.y - 4);
    dc.LineTo(tip);
    dc.LineTo(tip.x + dx, tip.y + 4);
}

// Draws one wedge in metres from the toe, which lies at pixel `toe`, with s pixels per metre. The
// filled outline comes first, since it would cover the planes and dimensions drawn after it. The
// caller sets the clipping, because the outline runs to the right edge of the client area.
void DrawPanel(fw::DC& dc, const CQzApp& app, const WedgeFigureGeometry& g, int cx, double s, fw::Point toe,
               fw::Color fill, bool seismic)
{
    using engine::WallKind;
    const bool m56 = engine::IsMethod5Or6(app.m_designMethod);
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    const double lf = imperial ? extdlg::kFeetPerMetre : 1.0;
    // The results are stored in pairs, static at the even index and seismic at the odd one, so o =
    // 1 turns entries 0, 2, 4, 6 and 8 into 1, 3, 5, 7 and 9.
    const int o = seismic ? 1 : 0;
    const double width = app.m_moWedgeResult[0 + o], N = app.m_moWedgeResult[2 + o];
    const double xd = m56 ? (seismic ? app.m_bearingDisplaySeismic : app.m_bearingDisplayStatic)
                          : app.m_moWedgeResult[4 + o];
    const double w = app.m_moWedgeResult[6 + o], xTop = app.m_moWedgeResult[8 + o];
    // Pixel y grows downwards, hence the minus sign: at s = 15, a point 6 m above the toe lies 90
    // pixels above it.
    auto P = [&](double x, double y) {
        return fw::Pt(toe.x + x * s, toe.y - y * s);
    };
    // The x in metres of the client's right edge, so that retained soil without an end is drawn up
    // to the border.
    const double right = (cx - toe.x) / s;

    // The outline of the kind.
    const WallKind kind = static_cast<WallKind>(g.kind);
    std::vector<fw::Point> outline;
    if (kind == WallKind::Abutment) {
        const double d = app.m_abutD, hp = app.m_abutHPrime;
        outline = {P(0, 0), P(0, g.Hd), P(d, g.Hd), P(d, g.Hd + hp), P(right, g.Hd + hp), P(right, 0)};
    } else if (kind == WallKind::BackToBack) {
        const double W = app.m_b2bDistanceW;
        outline = {P(0, 0), P(0, g.Hd), P(W, g.Hd), P(W, 0)};
        // Replaces the caller's fill, so a back-to-back wall has the same colour in both panels.
        fill = fw::RGB(166, 202, 240);
    } else if (kind == WallKind::Superimposed) {
        const double Hl = app.m_superH2 + app.m_embedment;
        const double top = Hl + app.m_superH1;
        // The 0.0001 degrees keep the divisor off zero for a level backslope: with S = 0 and beta
        // = 0 the run is 0 instead of 0 / 0.
        const double R1 = g.S / TanR(g.beta + 0.0001);
        outline = {P(0, 0), P(0, Hl), P(g.O, Hl), P(g.O, top), P(g.O + R1, top + g.S), P(right, top + g.S),
                   P(right, 0)};
    } else {
        const double T = g.Hd * TanR(g.omega);
        // Below 0.001 degrees the backslope counts as level, and both its run and its rise are
        // dropped, whatever S holds. Otherwise S = 2 m at beta = 20 degrees gives a run of about
        // 5.5 m.
        const double R = g.beta < 0.001 ? 0.0 : g.S / TanR(g.beta + 0.0001);
        const double rise = g.beta < 0.001 ? 0.0 : g.S;
        outline = {P(0, 0), P(T, g.Hd), P(T + R, g.Hd + rise), P(right, g.Hd + rise), P(right, 0)};
    }
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fill));
    dc.Polygon(outline);

    // The back plane, and for methods 0 to 4 the effective back line.
    const fw::Color dim = fw::RGB(189, 0, 0);
    // For methods 5 and 6 this vertical line is the thick red one. For the others it stays thin,
    // as the thick red pen then marks the inclined line below.
    dc.SelectPen(m56 ? fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)} : fw::Pen{fw::PenStyle::Solid, 0, dim});
    dc.MoveTo(P(xd, 0));
    dc.LineTo(P(xd, w));
    if (!m56) {
        const double tb = TanR(g.beta), tw = TanR(g.omega);
        double H2 = g.H2, H2p = H2;
        if (kind == WallKind::Superimposed) {
            H2p = H2;
        } else if (H2 <= g.Hd + g.S) {
            // Where a line leaning by omega from the foot meets the slope beta that starts at
            // height H2: the sum equals H2 / (1 - tb * tw). With H2 = 6 m, beta = 20 and omega =
            // 10 degrees it gives about 6.41 m. The crest Hd + S is the upper limit.
            H2p = std::min(H2 + tb * tw * H2 / (1.0 - tb * tw), g.Hd + g.S);
        } else {
            H2 = H2p = g.Hd + g.S;
        }
        // The horizontal run to that same meeting point, equal to H2 * tw / (1 - tb * tw): about
        // 1.13 m for the numbers above. With omega = 0 the divisor is huge and the line stands
        // practically vertical.
        const double run = H2 / (TanR(90.0 - g.omega) - tb);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(255, 0, 0)});
        dc.MoveTo(P(xd, 0));
        dc.LineTo(P(xd + run, H2p));
    }

    // Ticks and the dimension of the back plane's distance.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, dim});
    dc.SetTextColor(dim);
    const fw::Point base = P(0, 0), atXd = P(xd, 0), atD = P(xd + width, 0);
    dc.MoveTo(base.x, base.y + 5);
    dc.LineTo(base.x, base.y + 60);
    dc.MoveTo(atXd.x, base.y + 5);
    dc.LineTo(atXd.x, base.y + 30);
    dc.MoveTo(atD.x, base.y - 30);
    dc.LineTo(atD.x, base.y + 60);
    // The line overshoots both ticks by 20 pixels and the arrowheads point inwards from outside,
    // which leaves the space between the ticks free even when the distance is short.
    dc.MoveTo(base.x - 20, base.y + 30);
    dc.LineTo(atXd.x + 20, base.y + 30);
    Arrowhead(dc, {base.x, base.y + 30}, -12);
    Arrowhead(dc, {atXd.x, base.y + 30}, 12);
    // The labels keep off the ticks as in the options figure.
    {
        const char* label = m56 ? "L-bott" : "H2/2";
        // Inside this block w is the label's width in pixels and hides the back plane's height w
        // in metres; the block for D does the same.
        const int w = dc.GetTextExtent(label).cx;
        const int ticks[] = {base.x, atXd.x, atD.x};
        dc.TextOut(ClearOfTicks({base.x + 5, (base.x + atXd.x - w) / 2, atXd.x + 14, base.x - 14 - w}, w, ticks),
                   base.y + 16, label);
    }

    // The critical plane of the wedge and its extent D.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::RGB(0, 128, 0)});
    dc.MoveTo(P(xd, 0));
    dc.LineTo(P(xd + width, N));
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, dim});
    dc.MoveTo(base.x, base.y + 50);
    dc.LineTo(atD.x, base.y + 50);
    Arrowhead(dc, {atD.x, base.y + 50}, -12);
    {
        // The stored width starts at the back plane while D counts from the toe, so xd is added:
        // 2.1 m and 7.4 m print as D = 9.5 m.
        const std::string label = fw::Format("D = %.1f", (xd + width) * lf) + (imperial ? " ft." : " m.");
        const int w = dc.GetTextExtent(label).cx;
        const int ticks[] = {base.x, atD.x}; // the one at xd ends above this line
        dc.TextOut(ClearOfTicks({base.x + 25, (base.x + atD.x - w) / 2, atD.x + 5}, w, ticks), base.y + 36, label);
    }

    // The height of the back plane.
    const int hx = base.x - 50, yw = P(0, w).y;
    dc.MoveTo(hx, base.y);
    dc.LineTo(hx, yw);
    dc.MoveTo(hx - 4, base.y - 12);
    dc.LineTo(hx, base.y);
    dc.LineTo(hx + 4, base.y - 12);
    dc.MoveTo(hx - 4, yw + 12);
    dc.LineTo(hx, yw);
    dc.LineTo(hx + 4, yw + 12);
    dc.MoveTo(base.x - 70, base.y);
    dc.LineTo(base.x - 20, base.y);
    dc.MoveTo(base.x - 70, yw);
    dc.LineTo(P(xTop, 0).x - 10, yw);
    // A low back plane would put its height on the "Toe" below; it stays above it.
    dc.TextOut(base.x - 70, std::min(fw::ToCoord(base.y - w * s / 2.0 - 14), base.y - 34),
               fw::Format("H2 = %.2f", w * lf) + (imperial ? " ft." : " m."));

    // The toe.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SetTextColor(fw::kBlack);
    dc.MoveTo(base.x - 40, base.y - 8);
    dc.LineTo(base.x - 20, base.y - 8);
    dc.LineTo(base);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 255, 0)));
    dc.Ellipse(base.x - 5, base.y - 5, base.x + 5, base.y + 5);
    dc.TextOut(base.x - 40, base.y - 20, "Toe");
}

} // namespace

// Both panels share one scale, so the two wedges can be compared by eye. The notes are drawn last,
// outside the panels' clipping.
void DrawWedgeResultsFigure(fw::DC& dc, const CQzApp& app, int cx, int cy)
{
    const WedgeFigureGeometry g = WedgeOptionsGeometry(app);
    // Each panel keeps to its band: the static one between the top label
    // (and the note of a cut search) and its toe, the seismic one between
    // its label and its toe. A steep or high backslope makes the scale
    // smaller rather than run into the band above.
    const int staticToe = static_cast<int>(0.35 * cy), seismicToe = static_cast<int>(0.85 * cy);
    const bool staticNote = app.m_moWedgeFlag[0] == 1 || app.m_moWedgeFlag[1] == 1;
    const int staticTop = staticNote ? 56 : 18 * cy / 300 + 6;
    const int seismicTop = 193 * cy / 300 + 6;
    // The tighter band rules. For cy = 600 without a static note the bands are 210 - 42 = 168 and
    // 510 - 392 = 118 pixels, so room is 118.
    const double room = std::min(staticToe - staticTop, seismicToe - seismicTop);
    const double top = WedgeFigureTop(app, g, WedgeFigure::Results);
    // The usual scale draws Hd as 15% of the client height: 15 pixels per metre for 6 m in 600
    // pixels. With 118 pixels of room, a figure 10 m high lowers it to 11.8.
    double s = g.Hd > 0.0 ? 0.15 * cy / g.Hd : 1.0;
    if (top > 0.0 && room > 0.0) s = std::min(s, room / top);
    const fw::Font oldFont = dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetBkColor(extdlg::kDialogGrey);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(fw::Rect{0, staticTop, cx, seismicTop - 30});
    DrawPanel(dc, app, g, cx, s, {cx / 4, staticToe}, fw::RGB(220, 197, 204), false);
    // Restoring lifts the static clip. The two bands do not overlap, so intersecting the second
    // rectangle with the first would leave nothing to draw in.
    dc.RestoreDC(saved);
    const int saved2 = dc.SaveDC();
    dc.IntersectClipRect(fw::Rect{0, seismicTop, cx, cy});
    DrawPanel(dc, app, g, cx, s, {cx / 4, seismicToe}, fw::RGB(209, 225, 239), true);
    dc.RestoreDC(saved2);

    // Notes on searches cut short.
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    const double lf = imperial ? extdlg::kFeetPerMetre : 1.0;
    const std::string unit = imperial ? " ft." : " m.";
    dc.SetTextColor(fw::RGB(189, 0, 0));
    dc.SetBkMode(fw::BkMode::Transparent);
    const int x = 7 * cx / 500;
    if (app.m_moWedgeFlag[2] == 1 || app.m_moWedgeFlag[3] == 1) {
        const int y = 143 * cy / 300;
        dc.TextOut(x, y + 20, "NOTE:  Specified maximum D for search of max(Kae) renders numerical difficulties.  ");
        dc.TextOut(x, y + 35, "Hence, the search for max(Kae) was terminated at D = " +
                                  fw::Format("%.2f", (app.m_moWedgeResult[1] + app.m_moWedgeResult[5]) * lf) + unit);
    }
    if (app.m_moWedgeFlag[0] == 1 || app.m_moWedgeFlag[1] == 1) {
        dc.TextOut(x, 20, "NOTE:  Specified maximum D for search of max(Kae) renders numerical difficulties.");
        dc.TextOut(x, 35, "Hence, the search for max(Kae) was terminated at D = " +
                              fw::Format("%.2f", (app.m_moWedgeResult[0] + app.m_moWedgeResult[4]) * lf) + unit);
    }
    dc.SelectFont(oldFont);
}

using On = fw::On<CM_O_Results>;
const fw::EventEntry CM_O_Results::kEvents[] = {
    On::Paint(&CM_O_Results::OnPaint),
};

CM_O_Results::CM_O_Results() : fw::Dialog(layout::kTemplate, kEvents) { SetBackgroundColor(extdlg::kDialogGrey); }

bool CM_O_Results::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_kaeText = fw::Format("%.4f", app.m_kae);
    m_kaeZeroText = fw::Format("%.4f", app.m_kaeZero);
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CM_O_Results::DoDataExchange(fw::DataExchange& dx)
{
    // The seismic coefficient goes to 2064 beside the lower panel and the one for Am = 0 to 2065
    // beside the upper, so the ids run against the order on screen.
    fw::DDX_Text(dx, 2064, m_kaeText);
    fw::DDX_Text(dx, 2065, m_kaeZeroText);
}

void CM_O_Results::OnPaint(fw::DC& dc)
{
    const fw::Rect rc = GetClientRect();
    DrawWedgeResultsFigure(dc, theApp(), rc.right, rc.bottom);
}
