/*
 * Draws the profile of available reinforcement force along one layer, with its point values as
 * text beside it. The dialog does no calculation: its public members are filled before it opens,
 * DoDataExchange ties the texts to the controls, and each paint hands the numbers to
 * DrawTdistribution. That function derives its scales from the client size and the data, then
 * works from back to front: filled shape, axes, reinforcement, dots, circle mark. The
 * application's geometry and structure kinds decide between three points and the six of a
 * back-to-back wall.
 */
#include "results/pullout/CTdistribution.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"
#include "results/ResultsLook.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The captions number the points from 1 while the arrays start at 0, so X (1) belongs to m_x[0].
// The controls with ID -1 are fixed text and frames that the code here does not look up.
const fw::ControlTemplate kControls[] = {
    {2174, Static, "X (1) =", {23, 8, 50, 8}, Right},
    {1294, Static, "", {83, 8, 40, 8}},
    {2168, Static, "Tavailable (1) =", {23, 16, 50, 8}, Right},
    {2185, Static, "", {83, 16, 50, 8}},
    {2175, Static, "X (2) =", {23, 26, 50, 8}, Right},
    {1295, Static, "", {83, 26, 40, 8}},
    {2169, Static, "Tavailable (2) =", {23, 34, 50, 8}, Right},
    {2177, Static, "", {83, 34, 50, 8}},
    {1296, Static, "X (3) =", {23, 45, 50, 8}, Right},
    {1300, Static, "", {83, 45, 40, 8}},
    {2170, Static, "Tavailable (3) =", {23, 53, 50, 8}, Right},
    {2178, Static, "", {83, 53, 50, 8}},
    {1297, Static, "X (4) =", {23, 73, 50, 8}, Right},
    {1301, Static, "", {83, 73, 40, 8}},
    {2171, Static, "Tavailable (4) =", {23, 81, 50, 8}, Right},
    {2179, Static, "", {83, 81, 50, 8}},
    {1298, Static, "X (5) =", {23, 91, 50, 8}, Right},
    {1302, Static, "", {83, 91, 40, 8}},
    {2172, Static, "Tavailable (5) =", {23, 99, 50, 8}, Right},
    {2180, Static, "", {83, 99, 50, 8}},
    {1299, Static, "X (6) =", {23, 110, 50, 8}, Right},
    {1303, Static, "", {83, 110, 40, 8}},
    {2173, Static, "Tavailable (6) =", {23, 118, 50, 8}, Right},
    {2181, Static, "", {83, 118, 50, 8}},
    {-1, Frame, "", {169, 151, 192, 13}, Border},
    {-1, Static, "X coordinate of intersection of circle with reinforcement", {172, 153, 187, 9}},
    {2346, Static, "IDD_T_DISTRIBUTION", {42, 155, 70, 8}},
    {-1, Frame, "", {7, 168, 331, 72}, Sunken},
    {-1, Static, "N O T E S :", {12, 171, 60, 8}},
    {-1, Static, "1.   X(1) is at the connection.", {12, 180, 320, 8}},
    {-1, Static, "2.   Tavailable(1) is the minimum available connection strength.", {12, 189, 320, 8}},
    {-1, Static, "3.   Le = X(3) - X(2)", {12, 198, 320, 8}},
    {-1, Static, "4.   Le corresponds to Fs-pullout = 1.0.", {12, 207, 320, 8}},
    {-1, Static, "5.   Tavailable at X(2) corresponds to Fr developing along Le. (Fr < Available long-term strength).",
     {12, 216, 323, 8}},
    {-1, Static, "6.   X(3) - X(1) = Length of reinforcement.", {12, 225, 320, 8}},
    {fw::IDOK, DefButton, "&OK", {347, 226, 50, 14}},
};
const fw::DialogTemplate kTemplate{718, "IDD_T_DISTRIBUTION", "T-available distribution", {0, 0, 404, 247},
                                   {"Arial", 8}, kControls};
} // namespace layout

// Entry k of both tables belongs to point k + 1. The IDs are not consecutive: 1296 to 1299 are
// captions of X (3) to X (6), so the X values jump from 1295 to 1300. Keep the order when a
// control is added.
constexpr int kTIds[6] = {2185, 2177, 2178, 2179, 2180, 2181};
constexpr int kXIds[6] = {1294, 1295, 1300, 1301, 1302, 1303};

int I(double v) { return fw::ToCoord(v); }

// Leaves the current position at the second point. The arrowheads below rely on this: a LineTo
// straight after Line draws the second stroke from the tip.
void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(I(x1), I(y1));
    dc.LineTo(I(x2), I(y2));
}

} // namespace

void DrawTdistribution(fw::DC& dc, int cx, int cy, const double (&x)[6], const double (&t)[6], double xCircle,
                       bool backToBack)
{
    // The origin lies at 42% of the width, to the right of the value texts, which end at 133 of
    // the template's 404 units, about 33%.
    const double x0 = 0.42 * cx, y0 = 0.5 * cy;
    double tm = 0.0;
    for (double v : t) tm = std::max(tm, v);
    // Back-to-back lengths are measured from zero up to x[5], the others from x[0] to x[2].
    const double span = backToBack ? x[5] : x[2] - x[0];
    // Without a force or a length the scales are not finite: axes only.
    const bool scaled = tm > 0.0 && std::isfinite(tm) && std::isfinite(span) && std::fabs(span) > 1e-12;
    // The largest force is drawn 0.2 cx high and the span 0.45 cx wide. With cx = 1000, a largest
    // force of 50 and a span of 6, u is 4 and w is 75 pixels per unit. Both are zero when there is
    // nothing to scale, which shrinks the axes to their fixed 50 pixel ends.
    const double u = scaled ? 0.2 * cx / tm : 0.0;
    const double w = scaled ? 0.45 * cx / span : 0.0;
    const double Lx = span * w;
    // The pen, brush and font are kept here and put back at the end, so the function must not
    // return in between.
    const fw::Pen penBefore = dc.CurrentPen();
    const fw::Brush brushBefore = dc.CurrentBrush();
    const fw::Font fontBefore = dc.CurrentFont();
    const fw::Pen black{fw::PenStyle::Solid, 1, fw::RGB(0, 0, 0)}, thick{fw::PenStyle::Solid, 4, fw::RGB(0, 0, 0)};
    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));

    if (scaled) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 255, 0)});
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 255, 0)));
        if (backToBack) {
            // The six force points are closed by a baseline point at either end.
            std::array<fw::Point, 8> pts{};
            pts[0] = {I(x0), I(y0)};
            for (int k = 0; k < 6; ++k) pts[k + 1] = {I(x0 + x[k] * w), I(y0 - t[k] * u)};
            pts[7] = {I(x0 + x[5] * w), I(y0)};
            dc.Polygon(pts);
        } else {
            // No closing baseline point is added: the polygon runs from the third point straight
            // back to the origin, along the axis when t[2] is zero.
            std::array<fw::Point, 4> pts{};
            pts[0] = {I(x0), I(y0)};
            for (int k = 0; k < 3; ++k) pts[k + 1] = {I(x0 + (x[k] - x[0]) * w), I(y0 - t[k] * u)};
            dc.Polygon(pts);
        }
    }
    const double t2 = t[1] * u;
    dc.SetTextColor(fw::RGB(0, 0, 0));
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.TextOut(I(x0 + Lx + 40), I(y0 + 5), "X");
    dc.TextOut(I(x0 - 20), I(y0 - t2 - 70), "Tavailable");
    dc.SelectPen(black);
    Line(dc, x0, y0, x0 + Lx + 50, y0);
    Line(dc, x0 + Lx + 40, y0 + 3, x0 + Lx + 50, y0);
    dc.LineTo(I(x0 + Lx + 40), I(y0 - 3));
    Line(dc, x0, y0, x0, y0 - t2 - 50);
    Line(dc, x0 - 3, y0 - t2 - 40, x0, y0 - t2 - 50);
    dc.LineTo(I(x0 + 3), I(y0 - t2 - 40));
    if (scaled) {
        dc.SelectPen(thick);
        // The thick line is the reinforcement itself, drawn 2 pixels short at its ends. A
        // back-to-back wall has two pieces, with a gap from x[2] to x[3].
        if (backToBack) {
            Line(dc, x0 + 2, y0, x0 + x[2] * w - 2, y0);
            Line(dc, x0 + x[3] * w + 2, y0, x0 + x[5] * w - 2, y0);
        } else {
            Line(dc, x0 + 2, y0, x0 + (x[2] - x[0]) * w - 2, y0);
        }
        struct Dot {
            fw::Color fill;
            double share;
        };
        // One colour per point, used for both the dot on the profile and its legend dot. The
        // shares grow with the point number to follow the text rows downwards: with cx = 1000 the
        // first legend dot is centred at 40 and the second at 95.
        const Dot dots[6] = {{fw::RGB(255, 0, 0), 0.04},     {fw::RGB(255, 255, 0), 0.095},
                             {fw::RGB(0, 0, 255), 0.15},     {fw::RGB(166, 202, 240), 0.22},
                             {fw::RGB(204, 153, 51), 0.275}, {fw::RGB(128, 0, 0), 0.33}};
        dc.SelectPen(black);
        for (int k = 0; k < (backToBack ? 6 : 3); ++k) {
            dc.SelectBrush(fw::Brush::SolidBrush(dots[k].fill));
            const double px = k < 3 ? x0 + (x[k] - x[0]) * w : x0 + x[k] * w, py = y0 - t[k] * u;
            dc.Ellipse(I(px - 5), I(py - 5), I(px + 5), I(py + 5));
            // The legend dot: across from the height, down from the width.
            const double lx = 0.044 * cy, ly = dots[k].share * cx;
            dc.Ellipse(I(lx - 5), I(ly - 5), I(lx + 5), I(ly + 5));
        }
        // The circle's crossing is measured from x[0], like the first three points. A short thick
        // tick marks it on the axis, and an arrow points up at it from below.
        const double xc = x0 + (xCircle - x[0]) * w;
        dc.SelectPen(thick);
        Line(dc, xc, y0 + 5, xc, y0 - 5);
        dc.SelectPen(black);
        Line(dc, xc, y0 + 50, xc, y0 + 10);
        Line(dc, xc + 3, y0 + 20, xc, y0 + 10);
        dc.LineTo(I(xc - 3), I(y0 + 20));
    }
    dc.SelectPen(penBefore);
    dc.SelectBrush(brushBefore);
    dc.SelectFont(fontBefore);
}

using On = fw::On<CTdistribution>;
const fw::EventEntry CTdistribution::kEvents[] = {
    On::Paint(&CTdistribution::OnPaint),
    On::Help(&CTdistribution::OnHelpInfo),
};

CTdistribution::CTdistribution() : fw::Dialog(layout::kTemplate, kEvents) { results::tables::SetGreyLook(*this); }

void CTdistribution::DoDataExchange(fw::DataExchange& dx)
{
    for (int k = 0; k < 6; ++k) {
        fw::DDX_Text(dx, kTIds[k], m_strT[k]);
        fw::DDX_Text(dx, kXIds[k], m_strX[k]);
    }
}

bool CTdistribution::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The layer index starts at 0, so layer 0 is titled #1.
    SetWindowText("T-available distribution for layer #" + fw::Format("%d", m_nLayer + 1) +
                  (m_view == 0 ? " - Static" : " - Seismic"));
    const bool b2b = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    // Switches the captions of points 4 to 6 only. Their value controls stay as they are and show
    // whatever m_strT and m_strX hold for those points.
    for (int id : {2171, 2172, 2173, 1297, 1298, 1299}) GetDlgItem(id)->ShowWindow(b2b ? fw::SW_SHOW : fw::SW_HIDE);
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

void CTdistribution::OnPaint(fw::DC& dc)
{
    const fw::Rect client = GetClientRect();
    const CQzApp& app = theApp();
    // The same test as in OnInitDialog. Both must agree, or the captions shown would not match the
    // number of points drawn.
    const bool b2b = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    DrawTdistribution(dc, client.Width(), client.Height(), m_x, m_t, m_xCircle, b2b);
}

void CTdistribution::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
