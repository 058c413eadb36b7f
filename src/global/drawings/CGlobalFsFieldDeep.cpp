/*
 * Shows the safety factors of one deep-seated point over its grid of circle centres and, beneath
 * them, a bar chart that sets the smallest factor of each such point beside that of the toe. The
 * base dialog calls on this class through two overrides: LoadField supplies the field, status and
 * titles, and DrawBelow paints the chart. Both read the program state afresh at each call, and
 * m_seismic selects the seismic or the static bank for both. Own grids take precedence over the
 * common one, and grid counts are held to 1..100 wherever they are read.
 */
#include "global/drawings/CGlobalFsFieldDeep.h"

#include "framework/core/Format.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalFsFieldDeep;
// The value texts, legend and buttons use the ids declared in CGlobalFsField, so both dialogs name
// them by the same constants. The title has an id of its own, kDeepTitle, which the constructor
// must hand to the base class.
const fw::ControlTemplate kControls[] = {
    {D::kDeepTitle, Static, "", {43, 7, 201, 8}},
    {1841, Static, "LEGEND :", {252, 2, 44, 8}},
    {1842, Static, "Maximum", {301, 8, 37, 8}, Right},
    {D::kMaxText, Static, "", {283, 18, 55, 8}, Right},
    {D::kLegend, Custom, "", {318, 28, 20, 185}},
    {1855, Static, "Minimum", {300, 217, 38, 8}, Right},
    {D::kMinText, Static, "", {283, 229, 55, 8}, Right},
    {D::kEnlarge, Button, "Enlarge Fs Scale", {7, 20, 35, 20}, Multiline},
    {D::kReduce, Button, "Reduce Fs Scale", {7, 42, 35, 20}, Multiline},
    {D::kL, Button, "L", {7, 65, 11, 14}},
    {D::kM, Button, "M", {19, 65, 11, 14}},
    {D::kR, Button, "R", {31, 65, 11, 14}},
    {D::kColoured, Button, "Colored presentation", {7, 291, 50, 23}, Multiline},
    {D::k3d, Button, "3D presentation", {61, 291, 50, 23}, Multiline},
    {fw::IDOK, DefButton, "&CONTINUE\n( view slip circle )", {131, 291, 76, 23}, Multiline},
    {D::kNote, Button, "&NOTE", {288, 257, 50, 14}},
    {D::kReturn, Button, "&RETURN", {288, 296, 50, 14}},
    {2346, Static, "IDD_GLOBAL_FS_FIELD_DEEP", {212, 311, 126, 8}},
};
const fw::DialogTemplate kTemplate{618, "IDD_GLOBAL_FS_FIELD_DEEP", "   Fs  field  for  Deep-seated  circles",
                                   {0, 0, 345, 320}, {"Arial", 8}, kControls};
} // namespace layout
// The buttons stand below the chart's labels (y 446 to 463 px), so the
// dialog is 16 units taller than the field's twin would be; the resource
// name has the row under RETURN to itself, the others being the chart's.

int T(double v) { return fw::ToCoord(v); }

// Smallest value in (0.0001, 500) over centres 1..n, 1000 with none.
double RowMinimum(std::span<const float> row, int n)
{
    // Entry 0 is skipped because centres count from 1, and the size test stops the scan in a row
    // shorter than n + 1 entries. The start value lies above the accepted range, so it survives
    // only when nothing qualifies: entries 1 to 4 of 0, 1.8, 1.4 and 900 give 1.4.
    double m = 1000.0;
    for (int k = 1; k <= n && k < static_cast<int>(row.size()); ++k)
        if (row[k] > 0.0001 && row[k] < 500 && row[k] < m) m = row[k];
    return m;
}

// Uses the same grid choice and limits as ReadDeepFsField, so a bar is the minimum over the same
// centres as the point's field. A grid of 12 by 8 gives 96 centres.
int DeepCentres(const CQzApp& app, int p)
{
    const bool own = app.m_deepPointOwnGrid[p] == 1;
    const int nx = std::clamp(own ? app.m_deepPointGridNx[p] : app.m_deepGridNx, 1, 100);
    const int ny = std::clamp(own ? app.m_deepPointGridNy[p] : app.m_deepGridNy, 1, 100);
    return nx * ny;
}

} // namespace

FsFieldData ReadDeepFsField(const CQzApp& app, int p, int seismic)
{
    // A point outside 0..99 falls back to the nearest end, so -1 reads point 0 instead of indexing
    // before the arrays.
    const int q = std::clamp(p, 0, 99);
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    FsFieldData d;
    if (app.m_deepPointOwnGrid[q] == 1) {
        d.nx = app.m_deepPointGridNx[q], d.ny = app.m_deepPointGridNy[q];
        d.x1 = app.m_deepPointGridX1[q], d.y1 = app.m_deepPointGridY1[q];
        d.x2 = app.m_deepPointGridX2[q], d.y2 = app.m_deepPointGridY2[q];
    } else {
        d.nx = app.m_deepGridNx, d.ny = app.m_deepGridNy;
        d.x1 = app.m_deepGridX1, d.y1 = app.m_deepGridY1, d.x2 = app.m_deepGridX2, d.y2 = app.m_deepGridY2;
    }
    d.nx = std::clamp(d.nx, 1, 100), d.ny = std::clamp(d.ny, 1, 100);
    // Only the grid corners are lengths and need the display unit; the factors of safety have no
    // dimension and stay as stored.
    d.x1 *= f, d.y1 *= f, d.x2 *= f, d.y2 *= f;
    const auto row = (seismic ? app.m_deepFsFieldSeismic : app.m_deepFsFieldStatic)[q];
    d.values = std::span<const float>(row.data(), row.size());
    // Comes last because the search for extremes needs the grid counts and the values in place.
    FindFsExtremes(d);
    return d;
}

DeepChart DeepChartMinima(const CQzApp& app, int seismic)
{
    DeepChart c;
    const int np = std::clamp(app.m_deepNp, 0, 100);
    const auto& bank = seismic ? app.m_deepFsFieldSeismic : app.m_deepFsFieldStatic;
    for (int j = 0; j < np; ++j) {
        // Each row over the grid it was searched on.
        const auto row = bank[j];
        c.minima.push_back(RowMinimum(std::span<const float>(row.data(), row.size()), DeepCentres(app, j)));
    }
    // Slot 100 of the exit point arrays belongs to the toe, whose grid and field come from the
    // global search and not from the deep-seated one.
    const bool own = app.m_globalExitOwnGrid[100] == 1;
    const int nx = std::clamp(own ? app.m_globalExitGridNx[100] : app.m_globalGridNx, 1, 100);
    const int ny = std::clamp(own ? app.m_globalExitGridNy[100] : app.m_globalGridNy, 1, 100);
    const auto toe = (seismic ? app.m_globalFsFieldSeismic : app.m_globalFsFieldStatic)[100];
    c.toe = RowMinimum(std::span<const float>(toe.data(), toe.size()), nx * ny);
    // Rows without a result hold 1000 and are passed over, otherwise one of them would set the
    // scale and flatten the real bars. Minima of 1.4, 1000 and 2.1 with a toe of 1.8 give a top of
    // 2.1.
    for (double m : c.minima)
        if (m > 0.0001 && m < 500 && c.top <= m) c.top = m;
    if (c.toe > 0.0001 && c.toe < 500 && c.top <= c.toe) c.top = c.toe;
    return c;
}

void DrawDeepChart(fw::DC& dc, const DeepChart& c, int shownPoint)
{
    const fw::Color yellow = fw::RGB(255, 255, 0), green = fw::RGB(0, 155, 0), bright = fw::RGB(0, 255, 0);
    const fw::Color grey = fw::RGB(192, 192, 192), toeColour = fw::RGB(204, 153, 51);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetBkColor(grey);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, yellow});
    const fw::Point axes[3] = {{50, 300}, {50, 440}, {420, 440}};
    dc.Polyline(axes);

    const int np = static_cast<int>(c.minima.size());
    const double F = c.top;
    // From 20 points on, a slot is 15 px wide or less, so the bars get narrower and only each
    // fifth number is written.
    const bool dense = np >= 20;
    const int K = dense ? 3 : 5;
    for (int j = 0; j < np; ++j) {
        // The 300 px to the right of x = 70 are shared equally and each bar stands in the middle
        // of its slot: with 10 points the first is at 85 and the last at 355.
        const int x = 70 + static_cast<int>((j + 0.5) * 300 / np);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.MoveTo(x, 435);
        dc.LineTo(x, 445);
        dc.SetTextColor(fw::kTextGreen);
        if (!dense) dc.TextOut(x - 5, 450, fw::Format("%d", j + 1));
        else if ((j + 1) % 5 == 0) dc.TextOut(x - 3, 446, fw::Format("%d", j + 1));
        // A point without a result keeps its tick but gets no bar. This also keeps the starting
        // top of -1.5 out of the division, since that value remains only when no minimum is valid.
        if (c.minima[j] <= 500) {
            // The largest minimum is 130 px high and reaches y = 310, where the top mark is drawn.
            // With F = 2.0 a minimum of 1.0 gives 65 px, so its bar starts at y = 375.
            const double h = 130 * c.minima[j] / F;
            dc.FillSolidRect(fw::Rect{x - K, T(440 - h), x + K, T(440 - h) + T(h)}, j == shownPoint ? bright : green);
        }
    }
    // The axes yellow and the bars green; their texts in ink that reads on the silver.
    dc.SetTextColor(fw::kBlack);
    dc.TextOut(410, 450, "Np");
    dc.TextOut(20, 270, "Fs");
    dc.SetTextColor(fw::kTextGreen);
    const std::string top = fw::Format("%.3f", F);
    dc.TextOut(20, 290, top);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, green});
    dc.MoveTo(45, 310);
    dc.LineTo(55, 310);
    if (shownPoint >= 0 && shownPoint < np) {
        const double m = c.minima[shownPoint];
        const int y = T(440 - 130 * m / F);
        dc.SetTextColor(bright);
        // The point shown with the largest minimum already has its value written at the top.
        if (const std::string value = fw::Format("%.3f", m); value != top) fw::OutlinedTextOut(dc, 20, y, value);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, bright});
        dc.MoveTo(45, y);
        dc.LineTo(55, y);
    }
    // A toe without a result is shown as a flat 4 px block across the axis, so its place stays
    // visible beside the label.
    if (c.toe >= 1000) {
        dc.FillSolidRect(fw::Rect{55, 438, 65, 442}, toeColour);
    } else {
        const double h = 130 * c.toe / F;
        dc.FillSolidRect(fw::Rect{55, T(440 - h), 65, 440}, toeColour);
    }
    dc.SetTextColor(fw::ReadableOn(toeColour, grey));
    dc.TextOut(50, 450, "Toe");
}

CGlobalFsFieldDeep::CGlobalFsFieldDeep() : CGlobalFsField(layout::kTemplate, kDeepTitle) { m_fsScale = 0.15; }

void CGlobalFsFieldDeep::LoadField()
{
    const CQzApp& app = theApp();
    SetWindowText(std::string("   Fs  field  for  Deep-seated  circles") + (m_seismic ? " - Seismic" : " - Static"));
    m_field = ReadDeepFsField(app, m_deepPoint, m_seismic);
    const int p = std::clamp(m_deepPoint, 0, 99);
    m_status = (m_seismic ? app.m_deepStatusSeismic : app.m_deepStatusStatic)[p];
    // With a single point Np - 1 would be zero, so the divisor becomes 1 and Xp is the initial
    // position. Otherwise the points are evenly spaced with both ends included: from 2 to 10 with
    // 5 points, p = 1 lies at 4.
    const int divisor = app.m_deepNp == 1 ? 1 : app.m_deepNp - 1;
    const float xp = static_cast<float>(app.m_deepXpInitial + p * (app.m_deepXpFinal - app.m_deepXpInitial) / divisor);
    m_titleText = fw::Format("Deep-seated circle passing through  Xp = %.2f, Yp = 0.0",
                             xp * UnitFactorsFor(app.m_unitSystem).length);
}

void CGlobalFsFieldDeep::DrawBelow(fw::DC& dc, fw::Size)
{
    DrawDeepChart(dc, DeepChartMinima(theApp(), m_seismic), m_deepPoint);
}
