/*
 * Lets the user edit the elevation and type of each geosynthetic layer in a grid, beside a picture
 * drawn from the working list. LoadLayout copies the design state into the editor's own arrays,
 * while Stores and StoreExtras name what goes back. The allowable strengths are worked out anew
 * inside DrawPicture rather than kept with the layout. The fields named in Columns, LoadLayout and
 * Stores have to stay in step.
 */
#include "input/layout/CHeightAndStrength.h"

#include "framework/grid/CSpread_7065.h"
#include "input/layout/LayoutDrawing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using namespace layoutedit;

// Positions are in dialog units within the 460 by 292 template. The labels at 89, 162 and 234
// stand beside the first, sixth and last of the eleven ticks (93, 167 and 240), so moving the axis
// means moving both.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "From \"Reinf. strength and reduction factors\" :", {16, 6, 205, 9}},
    {-1, Static, "T-allowable =", {250, 22, 55, 9}},
    {-1, Static, "T ult x Rc", {310, 16, 110, 9}, Center},
    {-1, Frame, "", {310, 27, 110, 1}},
    {kTAllowDenominator, Static, "RFd x RFid x RFc x Fs", {310, 30, 110, 9}, Center},
    {kGrid, GridControl, "", {7, 95, 162, 135}},
    {-1, Static, "<-- Click on numeral to delete any layer", {174, 98, 100, 18}, Multiline},
    {kTip, PictureButton, "YELLOW_ARROW", {174, 122, 68, 14}},
    {kHdText, Static, "Hd = 0.0 m.", {285, 89, 57, 9}, Right},
    {kHalfHdText, Static, "0.0", {285, 162, 57, 9}, Right},
    {-1, Static, "0.0", {285, 234, 57, 9}, Right},
    // The eleven tick marks of the axis beside the elevation box (0.32 h to
    // 0.823 h of the client area, at 0.75 w).
    {-1, Frame, "", {342, 93, 3, 1}},
    {-1, Frame, "", {342, 108, 3, 1}},
    {-1, Frame, "", {342, 123, 3, 1}},
    {-1, Frame, "", {342, 137, 3, 1}},
    {-1, Frame, "", {342, 152, 3, 1}},
    {-1, Frame, "", {342, 167, 3, 1}},
    {-1, Frame, "", {342, 181, 3, 1}},
    {-1, Frame, "", {342, 196, 3, 1}},
    {-1, Frame, "", {342, 211, 3, 1}},
    {-1, Frame, "", {342, 225, 3, 1}},
    {-1, Frame, "", {342, 240, 3, 1}},
    {kYReadout, Static, "Y = N/A", {345, 250, 100, 9}},
    {-1, Static, "Vertical distance =", {7, 240, 68, 9}},
    {kNewSpacing, Edit, "", {76, 238, 40, 12}},
    {kSpacingUnit, Static, "cm.", {119, 240, 25, 9}},
    {-1, Static, "Type #", {7, 256, 68, 9}},
    {kNewType, Edit, "", {76, 254, 40, 12}},
    {kAddTop, Button, "Click to add top layer", {150, 237, 100, 14}},
    {kDeleteTop, Button, "Click to delete top layer", {150, 253, 100, 14}},
    {kDefault, Button, "&Default", {275, 272, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {330, 272, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {385, 272, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_HEIGHT_STRENGTH", {7, 278, 100, 8}},
};
const fw::DialogTemplate kTemplate{436, "IDD_HEIGHT_STRENGTH",
                                   " Specified heights and strengths of reinforcements -- Design  ",
                                   {30, 20, 460, 292}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

CHeightAndStrength::CHeightAndStrength(fw::Window* parent) : LayoutEditor(kTemplate, {false, false})
{
    if (parent) SetParent(parent);
    // Called here because a virtual call made from the base constructor would not reach this
    // class's version.
    LoadLayout();
}

void CHeightAndStrength::LoadLayout()
{
    const CQzApp& app = theApp();
    // The copies take all kMaxLayers entries, not just the ones in use; m_layerCount tells how
    // many count.
    std::copy_n(app.m_geoLayerElevation, layoutedit::kMaxLayers, m_layerElevation);
    std::copy_n(app.m_geoLayerType, layoutedit::kMaxLayers, m_layerType);
    m_layerCount = app.m_geoLayerCount;
    m_lastType = app.m_geoLastType;
}

std::vector<LayerField> CHeightAndStrength::Columns(bool) const { return {LayerField::Elevation, LayerField::Type}; }

void CHeightAndStrength::BuildHeaders(CSpread_7065& sp, bool)
{
    const bool grid = theApp().m_reinforcementKind == REINF_GEOGRID;
    // Header takes column, row, columns spanned and rows spanned. Each column has to fill the four
    // header rows: 3 rows of name and 1 of unit, or 4 in one piece.
    sp.SetColHeaderRows(4);
    Header(sp, 0, 0, 1, 4, "LAYER #");
    Header(sp, 1, 0, 1, 3, grid ? "Geogrid Height Above Top of Leveling Pad, h" : "Geotextile Height Above Top of Leveling Pad, h");
    Header(sp, 1, 3, 1, 1, LengthUnitLabel());
    Header(sp, 2, 0, 1, 4, grid ? "Geogrid Type #" : "Geotextile Type #");
    sp.SetColWidth(1, 12);
    sp.SetColWidth(2, 10);
}

std::vector<LayoutCheck> CHeightAndStrength::LayoutChecks()
{
    return {CheckCount(), CheckFacingGap(), CheckTypes(false), CheckAboveWall(false), CheckSameElevation()};
}

std::vector<LayoutStore> CHeightAndStrength::Stores()
{
    CQzApp& app = theApp();
    // The pointers lead straight into the design state; a column gives either a double or an int
    // array and leaves the other null.
    return {{LayerField::Elevation, app.m_geoLayerElevation, nullptr, 100001.0},
            {LayerField::Type, nullptr, app.m_geoLayerType, 0.0}};
}

void CHeightAndStrength::StoreExtras()
{
    CQzApp& app = theApp();
    // The count has to go back along with the arrays, since it says how many of their entries are
    // in use.
    app.m_geoLayerCount = m_layerCount;
    app.m_newLayerSpacing = m_newSpacing;
    app.m_newLayerType = static_cast<int>(m_newType);
}

void CHeightAndStrength::DrawPicture(fw::DC& dc)
{
    const CQzApp& app = theApp();
    DesignPicture p;
    p.client = {m_clientWidth, m_clientHeight};
    p.reinforcementKind = app.m_reinforcementKind;
    p.designMethod = app.m_designMethod;
    p.lastType = app.m_geoLastType;
    for (int j = 0; j < 5; ++j) {
        // Scaled to display units before AllowableStrength sees it, so the allowable strength
        // comes out in the same units as the ultimate one.
        p.second[j] = app.m_geosynTult[j] * m_strengthFactor;
        m_tAllowable[j] = AllowableStrength(p.second[j], app.m_geosynRc[j], app.m_geosynRFd[j], app.m_geosynRFid[j],
                                            app.m_geosynRFc[j], app.m_geosynFs[j], app.m_designMethod);
        p.third[j] = m_tAllowable[j];
    }
    p.designHeight = DesignHeight();
    p.layers = {m_layerCount, m_layerElevation, m_layerLength, m_layerType};
    DrawDesignPicture(dc, p);
}

void CHeightAndStrength::UpdateReadouts(fw::Point at)
{
    const std::string y = DesignReadout({m_clientWidth, m_clientHeight}, false, DesignHeight(), m_imperial, at);
    SetCursor(y != "Y = N/A" ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    m_yReadout = y;
    // Compared first, so that pointer moves that leave the text unchanged do not rewrite the
    // label.
    if (GetDlgItemText(kYReadout) != y) SetDlgItemText(kYReadout, y);
}

fw::Rect CHeightAndStrength::ChangedArea() const
{
    const double w = m_clientWidth, h = m_clientHeight;
    // In template units this is about x 320 to 439 and y 58 to 279: the axis falls inside, while
    // the layer grid, which ends at x 169, stays out.
    return {fw::ToCoord(0.695 * w), fw::ToCoord(0.2 * h), fw::ToCoord(0.955 * w), fw::ToCoord(0.955 * h)};
}
