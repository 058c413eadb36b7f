/*
 * Edits elevation, horizontal spacing and type of each metal layer for DESIGN, with a strength
 * table and elevation box painted beside the grid. The kind of reinforcement, mats or otherwise,
 * picks the header texts, the default spacing and the row of the type tables that DrawPicture
 * reads; the design method picks the formula line shown and enters the stress column. Layers come
 * from the design state through LoadLayout into working arrays and go back to the destinations
 * given in Stores, with StoreExtras adding the count and the values for new layers.
 */
#include "input/layout/CHeightAndStrengthMetal.h"

#include "framework/grid/CSpread_7065.h"
#include "input/layout/LayoutDrawing.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using namespace layoutedit;

// The first two formula lines sit in the same group box at different heights, and OnInitDialog
// shows one of them; the third line is not switched there.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "From \"Reinf. strength and spacing data\" :", {16, 6, 205, 9}},
    {-1, GroupBox, "", {250, 2, 205, 62}},
    {kFormulaAvailable, Static, "T available = FS \u00b7 Fy \u00b7 Ac/b \u00b7 Rc = Fy/Fs \u00b7 Ac/b \u00b7 Rc",
     {256, 14, 195, 9}},
    {kFormulaLongTerm, Static, "T long-term strength = Fy \u00b7 Ac/b \u00b7 Rc", {256, 30, 195, 9}},
    {kFormulaAllowable, Static, "T allowable \u2264 T available", {256, 46, 195, 9}},
    {kGrid, GridControl, "", {7, 95, 192, 135}},
    {-1, Static, "<-- Click on numeral to delete any layer", {204, 98, 96, 18}, Multiline},
    {kTip, PictureButton, "YELLOW_ARROW", {204, 122, 68, 14}},
    {kHdText, Static, "Hd = 0.0 m.", {305, 84, 57, 9}, Right},
    {kHalfHdText, Static, "0.0", {305, 157, 57, 9}, Right},
    {-1, Static, "0.0", {305, 235, 57, 9}, Right},
    // The eleven tick marks of the axis beside the elevation box (0.3 h to
    // 0.8267 h of the client area, at 0.7875 w).
    {-1, Frame, "", {367, 88, 3, 1}},
    {-1, Frame, "", {367, 103, 3, 1}},
    {-1, Frame, "", {367, 118, 3, 1}},
    {-1, Frame, "", {367, 134, 3, 1}},
    {-1, Frame, "", {367, 149, 3, 1}},
    {-1, Frame, "", {367, 164, 3, 1}},
    {-1, Frame, "", {367, 180, 3, 1}},
    {-1, Frame, "", {367, 195, 3, 1}},
    {-1, Frame, "", {367, 211, 3, 1}},
    {-1, Frame, "", {367, 226, 3, 1}},
    {-1, Frame, "", {367, 241, 3, 1}},
    {kYReadout, Static, "Y = N/A", {370, 252, 95, 9}},
    {-1, Static, "Vertical distance =", {7, 237, 68, 9}},
    {kNewSpacing, Edit, "", {76, 235, 40, 12}},
    {kSpacingUnit, Static, "cm.", {119, 237, 25, 9}},
    {-1, Static, "Horz. Spacing =", {7, 252, 68, 9}},
    {kNewHorzSpacing, Edit, "", {76, 250, 40, 12}},
    {kHorzSpacingUnit, Static, "cm.", {119, 252, 25, 9}},
    {-1, Static, "Type # =", {7, 267, 68, 9}},
    {kNewType, Edit, "", {76, 265, 40, 12}},
    {kAddTop, Button, "Click to add top layer", {150, 237, 100, 14}},
    {kDeleteTop, Button, "Click to delete top layer", {150, 253, 100, 14}},
    {kDefault, Button, "&Default", {285, 272, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {340, 272, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {395, 272, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_HEIGHT_STRENGTH_METAL", {150, 281, 130, 8}},
};
const fw::DialogTemplate kTemplate{437, "IDD_HEIGHT_STRENGTH_METAL",
                                   " Specified heights, horiz. spacing and strengths of reinforcements -- Design  ",
                                   {30, 20, 470, 292}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Row of the metal type arrays: 0 mats and grids, 1 strips (any other kind).
int MetalRow(int kind) { return kind == REINF_METAL_MAT ? 0 : 1; }

} // namespace

CHeightAndStrengthMetal::CHeightAndStrengthMetal(fw::Window* parent) : LayoutEditor(kTemplate, {false, true})
{
    if (parent) SetParent(parent);
    LoadLayout();
}

void CHeightAndStrengthMetal::LoadLayout()
{
    const CQzApp& app = theApp();
    std::copy_n(app.m_metalLayerElevation, layoutedit::kMaxLayers, m_layerElevation);
    // Sh is worked on in m_layerShEntry, and Stores names m_metalLayerSh as the place it returns
    // to.
    std::copy_n(app.m_metalLayerSh, layoutedit::kMaxLayers, m_layerShEntry);
    std::copy_n(app.m_metalLayerType, layoutedit::kMaxLayers, m_layerType);
    m_layerCount = app.m_metalLayerCount;
    m_lastType = app.m_metalLastType;
}

bool CHeightAndStrengthMetal::OnInitDialog()
{
    // The base class sets the dialog up first; its result is handed back unchanged, so the choice
    // of formula does not affect it.
    const bool ok = LayoutEditor::OnInitDialog();
    const bool lrfd = IsLrfdMethod(theApp().m_designMethod);
    // One of the two lines is visible at a time: the long-term strength for LRFD, the one with the
    // factor FS for the other methods.
    ShowControl(kFormulaAvailable, !lrfd);
    ShowControl(kFormulaLongTerm, lrfd);
    return ok;
}

int CHeightAndStrengthMetal::TypeOfCell(double value) const
{
    // The clamp keeps the value in the range of int, since converting a double beyond it is
    // undefined. The small addition absorbs rounding: 1.99995 becomes 2.00005 and gives 2, while
    // 1.9998 becomes 1.9999 and gives 1.
    return static_cast<int>(std::trunc(std::clamp(value, -1e6, 1e6) + 0.0001));
}

double CHeightAndStrengthMetal::DefaultSh() const
{
    // With a length factor of 2, mats would get 2.0 and any other kind 1.5.
    return m_lengthFactor * (theApp().m_reinforcementKind == REINF_METAL_MAT ? 1.0 : 0.75);
}

std::vector<LayerField> CHeightAndStrengthMetal::Columns(bool) const
{
    // The fields follow the layer number in this order, so BuildHeaders has to name columns 1 to 3
    // the same way.
    return {LayerField::Elevation, LayerField::Sh, LayerField::Type};
}

void CHeightAndStrengthMetal::BuildHeaders(CSpread_7065& sp, bool)
{
    const bool mats = theApp().m_reinforcementKind == REINF_METAL_MAT;
    // A name of 4 rows plus a unit row, or 5 rows in one piece, fills the header; a different row
    // count means changing each span.
    sp.SetColHeaderRows(5);
    Header(sp, 0, 0, 1, 5, "LAYER #");
    Header(sp, 1, 0, 1, 4, mats ? "Metal Mat Height Above Top of Leveling Pad, h" : "Metal Strip Height Above Top of Leveling Pad, h");
    Header(sp, 1, 4, 1, 1, LengthUnitLabel());
    Header(sp, 2, 0, 1, 4, "Horizontal Spacing, Sh");
    Header(sp, 2, 4, 1, 1, LengthUnitLabel());
    Header(sp, 3, 0, 1, 5, mats ? "Metal Mat Type #" : "Metal Strip Type #");
    sp.SetColWidth(1, 12);
    sp.SetColWidth(2, 10);
    sp.SetColWidth(3, 8);
}

std::vector<LayoutCheck> CHeightAndStrengthMetal::LayoutChecks()
{
    return {CheckCount(),         CheckFacingGap(),          CheckTypes(false), CheckAboveWall(false),
            CheckSameElevation(), CheckZero(LayerField::Sh)};
}

std::vector<LayoutStore> CHeightAndStrengthMetal::Stores()
{
    CQzApp& app = theApp();
    return {{LayerField::Elevation, app.m_metalLayerElevation, nullptr, 100001.0},
            {LayerField::Sh, app.m_metalLayerSh, nullptr, 100001.0},
            {LayerField::Type, nullptr, app.m_metalLayerType, 0.0}};
}

void CHeightAndStrengthMetal::StoreExtras()
{
    CQzApp& app = theApp();
    app.m_metalLayerCount = m_layerCount;
    app.m_newLayerSpacing = m_newSpacing;
    app.m_newLayerHorzSpacing = m_newHorzSpacing;
    app.m_newLayerType = static_cast<int>(m_newType);
}

void CHeightAndStrengthMetal::DrawPicture(fw::DC& dc)
{
    const CQzApp& app = theApp();
    // Fy and FS have to come from the same row, 0 for mats and 1 for any other kind, or a type's
    // strength would be paired with another kind's factor.
    const int r = MetalRow(app.m_reinforcementKind);
    DesignPicture p;
    p.client = {m_clientWidth, m_clientHeight};
    p.metal = true;
    p.reinforcementKind = app.m_reinforcementKind;
    p.designMethod = app.m_designMethod;
    p.lastType = app.m_metalLastType;
    for (int j = 0; j < 5; ++j) {
        p.second[j] = app.m_metalTypeFy[r][j] * m_stressFactor;
        // Takes Fy already in display units, so the third column comes out in the units of the
        // second.
        m_fsFy[j] = MetalStressColumn(p.second[j], app.m_metalTypeFS[r][j], app.m_designMethod);
        p.third[j] = m_fsFy[j];
    }
    p.designHeight = DesignHeight();
    p.layers = {m_layerCount, m_layerElevation, m_layerLength, m_layerType};
    DrawDesignPicture(dc, p);
}

void CHeightAndStrengthMetal::UpdateReadouts(fw::Point at)
{
    // The true stands for metal and has to match p.metal in DrawPicture, so that the height read
    // out agrees with the box drawn.
    const std::string y = DesignReadout({m_clientWidth, m_clientHeight}, true, DesignHeight(), m_imperial, at);
    SetCursor(y != "Y = N/A" ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    m_yReadout = y;
    if (GetDlgItemText(kYReadout) != y) SetDlgItemText(kYReadout, y);
}

fw::Rect CHeightAndStrengthMetal::ChangedArea() const
{
    const double w = m_clientWidth, h = m_clientHeight;
    // On a 1000 by 500 client area this is x 695 to 965 and y 140 to about 478; the axis at 0.7875
    // w lies inside, the grid on the left does not.
    return {fw::ToCoord(0.695 * w), fw::ToCoord(0.28 * h), fw::ToCoord(0.965 * w), fw::ToCoord(0.955 * h)};
}
