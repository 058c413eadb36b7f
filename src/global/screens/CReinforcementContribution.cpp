// Dialog 716: the reinforcement contribution of one circle.

#include "global/screens/CReinforcementContribution.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"
#include "messages/HelpTopics.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Control ids need to be unique just within one dialog; 2164 and 2165 name other controls in
// dialog 674.
constexpr int kLabelFs = 2170, kLabelXc = 2164, kLabelYc = 2165, kLabelR = 2166;
// Below this a force in display units counts as no crossing.
constexpr double kNoCrossing = 0.001;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CReinforcementContribution;
// The two frames of width or height 1 form an elbow from under the numeral column to the bordered
// hint, which tells the user to click there. The text of the Fs label is a placeholder until
// DoDataExchange replaces it.
const fw::ControlTemplate kControls[] = {
    {kLabelFs, Static, "Fs = 1123.456", {10, 8, 80, 9}},
    {kLabelXc, Static, "", {10, 20, 90, 8}},
    {kLabelYc, Static, "", {10, 30, 90, 8}},
    {kLabelR, Static, "", {10, 40, 90, 8}},
    {-1, Static, "N.I. = Slip circle does not intersect reinforcement.", {10, 54, 190, 8}},
    {D::kPicture, Custom, "", {236, 4, 157, 62}},
    {D::kGrid, GridControl, "", {7, 70, 386, 170}},
    {-1, Frame, "", {13, 241, 1, 12}},
    {-1, Frame, "", {13, 253, 9, 1}},
    // The frame, and its text inset from it.
    {-1, Static, "", {24, 245, 126, 22}, Border},
    {-1, Static, "Click on numeral to see\nTavailable along reinforcement", {27, 247, 120, 18}, Multiline},
    {2384, PictureButton, "PRINT_TABLE", {250, 250, 24, 20}},
    {2383, PictureButton, "EXCEL", {280, 250, 24, 20}},
    {fw::IDOK, DefButton, "&OK", {343, 254, 50, 15}},
    {2346, Static, "IDD_REINFORCEMENT_CONTRIBUTION", {7, 272, 140, 8}},
};
const fw::DialogTemplate kTemplate{716, "IDD_REINFORCEMENT_CONTRIBUTION", "  Reinforcement Contribution",
                                   {0, 0, 400, 283}, {"Arial", 8}, kControls};
} // namespace layout

// The caption is set by the screen itself: the frame adds no method suffix.
const ResultFrameInfo kInfo{{}, CReinforcementContribution::kGrid, "Reinforcement Contribution", ResultFamily::Sliding,
                            false, {}};

// Radians to degrees by 3.1415926535 / 180.
constexpr double kRadToDegDivisor = 0.017453292519444445;

} // namespace

using On = fw::On<CReinforcementContribution>;
const fw::EventEntry CReinforcementContribution::kEvents[] = {
    On::DrawItem(kPicture, &CReinforcementContribution::OnDrawCrossing),
    On::Help(&CReinforcementContribution::OnHelpInfo),
};

CReinforcementContribution::CReinforcementContribution() : CResultFrame(layout::kTemplate, kInfo)
{
    AddEvents(kEvents);
}

// Prepares what the rest of the screen reads: m_result, m_layers and m_bishop must be set before
// FillGrid, a grid click or the picture can use them.
void CReinforcementContribution::InitScreen()
{
    const CQzApp& app = theApp();
    const double f = m_factorLength;
    const int e = m_exitIndex;
    std::string title;
    // Same coding of the exit as in dialog 674: below 100 a layer, 100 the toe, 1000 + p a
    // deep-seated point, so 1000 is point #1.
    if (e < 100)
        title = fw::Format("Reinforcement Contribution for layer #%d", e + 1);
    else if (e == 100)
        title = "Reinforcement Contribution for TOE";
    else
        title = fw::Format("Reinforcement Contribution for Deep-Seated Analysis point #%d", e - 999);
    SetWindowText(title + (m_seismic ? " - Seismic" : " - Static"));

    const char* unit = m_units != 0 ? " [ft]" : " [m]";
    // The centre and radius are held in display lengths and are printed as they stand.
    m_labelFs = "Fs = " + fw::Format("%.3f", m_fs);
    m_labelXc = "Xc = " + fw::Format("%.2f", m_centreX) + unit;
    m_labelYc = "Yc = " + fw::Format("%.2f", m_centreY) + unit;
    m_labelR = "R = " + fw::Format("%.2f", m_radius) + unit;

    // The computation works in the units of the design state, so the display centre is divided by
    // the length factor: with a factor of 3.28, a centre at 32.8 ft is passed as 10 m. The radius
    // is not passed; the exit and the centre describe the circle.
    ContributionRequest request;
    request.exitIndex = m_exitIndex;
    request.centreX = m_centreX / f;
    request.centreY = m_centreY / f;
    request.seismic = m_seismic;
    m_result = ComputeContribution(app, request);
    // The count bounds the grid rows and the accepted clicks, and through them the index into the
    // per-layer arrays. A negative count gives an empty table and anything above 100 is cut to
    // 100, matching layer exits 0 to 99.
    m_layers = std::clamp(app.m_layoutLayerCount, 0, 100);
    // The picture explains Theta-tangential, which the grid lists just for the Bishop method; with
    // the other methods it is hidden.
    m_bishop = app.m_globalMethod == GLOBAL_METHOD_BISHOP;
    if (fw::Control* picture = GetDlgItem(kPicture)) picture->ShowWindow(m_bishop ? fw::SW_SHOW : fw::SW_HIDE);
}

void CReinforcementContribution::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kLabelFs, m_labelFs);
    fw::DDX_Text(dx, kLabelXc, m_labelXc);
    fw::DDX_Text(dx, kLabelYc, m_labelYc);
    fw::DDX_Text(dx, kLabelR, m_labelR);
}

// Decides by force, not by geometry: a layer the circle meets where the available force is
// practically zero is also reported as not intersected. The index is not checked, so callers keep
// it within the layer count.
bool CReinforcementContribution::Crossed(int layer) const
{
    return m_result.forceAvailable[layer] * m_factorForcePerLength >= kNoCrossing;
}

// The header takes seven rows: three for the group titles, three for the column titles and one for
// the units. Column 0 spans all seven and holds the layer numerals that OnGridClick answers to.
void CReinforcementContribution::FillGrid()
{
    const CQzApp& app = theApp();
    const double f = m_factorLength, F = m_factorForcePerLength;
    const bool imperial = m_units != 0;
    BeginGrid(7);
    Header(0, 0, "LAYER #");
    HeaderSpan(0, 0, 1, 7);
    Sheet().SetProp373(3);
    Header(1, 0, "Reinforcement Layer");
    HeaderSpan(1, 0, 2, 3);
    Header(3, 0, "Intersecting Coordinates of Circle with Reinforcement");
    HeaderSpan(3, 0, 2, 3);
    Header(5, 0, "R e i n f o r c e m e n t :");
    HeaderSpan(5, 0, 3, 3);
    // The last column depends on the method: the tangential angle for Bishop, the available moment
    // otherwise. Its title, its unit and the value written in the row loop test m_bishop
    // separately and must be changed together.
    const char* titles[7] = {"Elevation", "Length", "X", "Y", "Reinforcement Force, T-available", "Inclination, Theta",
                             m_bishop ? "Inclination Theta-tangential" : "Available Moment"};
    const char* length = imperial ? "[ft]" : "[m]";
    const char* units[7] = {length, length, length, length, imperial ? "[lb/ft]" : "[kN/m]", "[degrees]",
                            m_bishop ? "[degrees]" : (imperial ? "[ft lb/ft]" : "[m kN/m]")};
    const double widths[7] = {9, 9, 8, 8, 10, 10, 10};
    for (int c = 0; c < 7; ++c) {
        Header(c + 1, 3, titles[c]);
        HeaderSpan(c + 1, 3, 1, 3);
        Header(c + 1, 6, units[c]);
        Sheet().SetColWidth(c + 1, widths[c]);
    }
    BeginData(7, 10);
    // Layer i stands in row i + 1; OnGridClick reverses this to find the layer.
    for (int i = 0; i < m_layers; ++i) {
        const int row = i + 1;
        Value(1, row, Fixed(app.m_layoutElevation[i] * f));
        Value(2, row, Fixed(app.m_layoutLength[i] * f));
        // The remaining columns are still written for an uncrossed layer, with N.I. for the
        // coordinates and the not-applicable text for force, angle and last column, so no computed
        // value appears there.
        if (!Crossed(i)) {
            Value(3, row, "N.I.");
            Value(4, row, "N.I.");
            for (int c = 5; c <= 7; ++c) Value(c, row, results::kNotApplicableText);
            continue;
        }
        // X into the backfill and Y up from the toe, as the circle display.
        Value(3, row, Fixed(-m_result.crossX[i] * f));
        Value(4, row, Fixed(-m_result.crossY[i] * f));
        Value(5, row, Fixed(m_result.forceAvailable[i] * F));
        // Angles are kept in radians: 0.5236 divided by the constant gives 30 degrees.
        Value(6, row, Fixed(m_result.theta[i] / kRadToDegDivisor));
        // The moment is a force per length times a length, so it needs both display factors; the
        // angle needs neither, just the change to degrees.
        Value(7, row, Fixed(m_bishop ? m_result.thetaTangential[i] / kRadToDegDivisor
                                     : m_result.momentAvailable[i] * F * f));
    }
    FinishGrid(7, m_layers);
}

// The numeral of a crossed layer opens its force line with the crossing.
void CReinforcementContribution::OnGridClick(int col, int row)
{
    // Clicks on other columns, on the header or below the last layer do nothing, which also keeps
    // the array index in range.
    if (col != 0 || row < 1 || row > m_layers) return;
    const int i = row - 1;
    // Written as a negated comparison so that a force that is not a number is turned away along
    // with the small ones.
    if (!(m_result.forceAvailable[i] * m_factorForcePerLength > kNoCrossing)) return;
    const CQzApp& app = theApp();
    const double f = m_factorLength, F = m_factorForcePerLength;
    // Both the geometry kind and the structure kind must say back-to-back before the second half
    // of the points gets its texts.
    const bool backToBack = app.m_geometryKind == 2 && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    const char* forceUnit = m_units != 0 ? " [lb/ft]" : " [kN/m]";
    const char* lengthUnit = m_units != 0 ? " [ft]" : " [m]";
    fw::DialogArgs args;
    // Passed counting from 0, unlike the numeral that was clicked.
    args.Set("m_nLayer", i);
    args.Set("m_view", m_seismic);
    // Six points describe the force line, with the point as first array index and the layer as
    // second. The numbers are passed for all six, but texts for points 3 to 5 just for
    // back-to-back walls. Argument names are built from the index, m_x0 to m_x5, and have to match
    // what the opened dialog expects.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        const double x = -m_result.distX[k][i] * f, t = m_result.distT[k][i] * F;
        args.Set("m_x" + n, x);
        args.Set("m_t" + n, t);
        if (k < 3 || backToBack) {
            args.SetText("m_strX" + n, Fixed(x) + lengthUnit);
            args.SetText("m_strT" + n, Fixed(t) + forceUnit);
        }
    }
    // The sign is turned as for the points, so the crossing falls on the same axis as the force
    // line.
    args.Set("m_xCircle", -m_result.crossX[i] * f);
    // The dialog is found by its name at run time; a misspelling here would not be caught by the
    // compiler.
    OpenByName("CTdistribution", args);
}

// The circle of radius R crossing a layer: T-available at Theta from the
// horizontal and the tangent at Theta-tangential.
void CReinforcementContribution::OnDrawCrossing(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, fw::kWhite);
    // A fixed sketch, not drawn from the computed circle. The centre lies two picture heights
    // above the top and the radius is 2.75 heights, so just the lower part of the circle is in
    // view. With a height of 100, the crossing at 30 degrees falls at 2.75 * 100 * cos 30 - 200,
    // about 38 below the top.
    const int cx = r.left + r.Width() / 6, cy = r.top - r.Height() * 2;
    const int radius = r.Height() * 11 / 4;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(200, 0, 0)});
    std::vector<fw::Point> arc;
    for (int k = 0; k <= 30; ++k) {
        // Angles run from 10 to 55 degrees, measured from straight down, hence sine for x and
        // cosine for y. The arc passes the picture's top at about 43 degrees, so the crossing must
        // stay below that.
        const double a = (10.0 + k * 1.5) * std::numbers::pi / 180.0;
        arc.push_back({cx + fw::ToCoord(radius * std::sin(a)), cy + fw::ToCoord(radius * std::cos(a))});
    }
    dc.Polyline(arc);
    const double a = 30.0 * std::numbers::pi / 180.0;
    const fw::Point p{cx + fw::ToCoord(radius * std::sin(a)), cy + fw::ToCoord(radius * std::cos(a))};
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(0, 120, 0)});
    dc.MoveTo(r.left + 4, p.y);
    dc.LineTo(r.right - 4, p.y);
    // Tangent and force, both pointing back toward the wall (left).
    const int len = r.Width() / 3;
    dc.SelectPen(fw::Pen{fw::PenStyle::Dash, 1, fw::RGB(200, 0, 0)});
    dc.MoveTo(p);
    // At an angle a from straight down, the circle's tangent is inclined by the same a to the
    // horizontal, so the crossing angle serves again here.
    dc.LineTo(p.x - fw::ToCoord(len * std::cos(a)), p.y + fw::ToCoord(len * std::sin(a)));
    // Any angle between the horizontal layer and the 30-degree tangent would do; 15 keeps the
    // force line apart from both.
    const double theta = 15.0 * std::numbers::pi / 180.0;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 160)});
    dc.MoveTo(p);
    dc.LineTo(p.x - fw::ToCoord(len * std::cos(theta)), p.y + fw::ToCoord(len * std::sin(theta)));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectFont(dc.PointFont(70, "Arial"));
    dc.SetTextColor(fw::RGB(0, 0, 160));
    // Left of the end of the force's line, clear of it and of the tangent.
    const fw::Size label = dc.GetTextExtent("T-available");
    dc.TextOut(p.x - fw::ToCoord(len * std::cos(theta)) - label.cx - 4,
               p.y + fw::ToCoord(len * std::sin(theta)) - label.cy / 2, "T-available");
    dc.SetTextColor(fw::kBlack);
    // Above the circle, which rises to the right of the crossing at 30°.
    dc.TextOut(p.x + 1, p.y - 17, "\xCE\x98");
    dc.SetTextColor(fw::RGB(200, 0, 0));
    dc.TextOut(p.x - len * 3 / 4, p.y + len / 2, "\xCE\x98-tangential");
    dc.TextOut(r.left + 4, r.top + 2, "R");
}

void CReinforcementContribution::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }
