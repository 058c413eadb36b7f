/*
 * Edits elevation, length, horizontal spacing and type of each metal layer for ANALYSIS, beside a
 * side view of the wall. LoadLayout brings the ANALYSIS arrays of the design state into the
 * working arrays; Stores gives the same arrays as destinations, and StoreExtras adds the count and
 * the values entered for new layers. Picture takes the geometry and layers from AnalysisPictureOf
 * and adds the yield strengths as legend. A back-to-back wall changes the banner over the grid and
 * keeps the length field from being stored.
 */
#include "input/layout/CHeightAndStrengthMetalA.h"

#include "framework/grid/CSpread_7065.h"
#include "input/layout/AnalysisPictureOf.h"
#include "input/layout/LayoutDrawing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using namespace layoutedit;

// There is one grid here, without a counterpart for Rc, so the flag passed to Columns and
// BuildHeaders has nothing to choose. The four entry fields on the lower left hold the values for
// a new layer.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Data from \"Reinf. strength and spacing data\" :", {16, 6, 170, 9}},
    {-1, GroupBox, "", {240, 2, 200, 58}},
    {kFormulaAvailable, Static, "T available = FS \u00b7 Fy \u00b7 Ac/b \u00b7 Rc = Fy/Fs \u00b7 Ac/b \u00b7 Rc",
     {245, 12, 192, 9}},
    {kFormulaLongTerm, Static, "T long-term strength = Fy \u00b7 Ac/b \u00b7 Rc", {245, 27, 192, 9}},
    {kFormulaAllowable, Static, "T allowable \u2264 T available", {245, 42, 192, 9}},
    {kGrid, GridControl, "", {7, 98, 196, 140}},
    {-1, Static, "<-- Click numeral to delete a layer", {206, 100, 64, 18}, Multiline},
    {kTip, PictureButton, "YELLOW_ARROW", {206, 120, 66, 14}},
    {kHdText, Static, "Hd = 0.0 m.", {218, 140, 60, 9}, Right},
    {-1, Static, "H d = 0", {210, 212, 46, 9}, Right},
    {kXReadout, Static, "X = N/A", {400, 266, 85, 9}},
    {kYReadout, Static, "Y = N/A", {400, 277, 85, 9}},
    {-1, Static, "Vertical distance =", {7, 243, 66, 9}},
    {kNewSpacing, Edit, "", {74, 241, 36, 12}},
    {kSpacingUnit, Static, "cm.", {113, 243, 22, 9}},
    {-1, Static, "Length =", {7, 257, 66, 9}},
    {kNewLength, Edit, "", {74, 255, 36, 12}},
    {kLengthUnit, Static, "m.", {113, 257, 22, 9}},
    {-1, Static, "Type # =", {7, 271, 66, 9}},
    {kNewType, Edit, "", {74, 269, 36, 12}},
    {-1, Static, "Horz. Spacing =", {7, 285, 66, 9}},
    {kNewHorzSpacing, Edit, "", {74, 283, 36, 12}},
    {kHorzSpacingUnit, Static, "cm.", {113, 285, 22, 9}},
    {kAddTop, Button, "Click to add top layer", {140, 243, 100, 14}},
    {kDeleteTop, Button, "Click to delete top layer", {140, 260, 100, 14}},
    {kDefault, Button, "&Default", {255, 284, 45, 14}},
    {fw::IDOK, DefButton, "&OK", {303, 284, 45, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {351, 284, 45, 14}},
    {input::kDialogIdLabel, Static, "IDD_HEIGHT_STRENGTH_METAL_A", {140, 278, 112, 8}},
};
const fw::DialogTemplate kTemplate{439, "IDD_HEIGHT_STRENGTH_METAL_A",
                                   " Specified heights, lengths and strengths of reinforcements -- Analysis  ",
                                   {30, 20, 490, 302}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

CHeightAndStrengthMetalA::CHeightAndStrengthMetalA(fw::Window* parent)
    : AnalysisLayoutEditor(kTemplate, {true, true})
{
    if (parent) SetParent(parent);
    LoadLayout();
}

void CHeightAndStrengthMetalA::LoadLayout()
{
    const CQzApp& app = theApp();
    std::copy_n(app.m_metalLayerElevationAnl, layoutedit::kMaxLayers, m_layerElevation);
    std::copy_n(app.m_metalLayerLengthAnl, layoutedit::kMaxLayers, m_layerLength);
    std::copy_n(app.m_metalLayerShAnl, layoutedit::kMaxLayers, m_layerShEntry);
    std::copy_n(app.m_metalLayerTypeAnl, layoutedit::kMaxLayers, m_layerType);
    // The count says how many of the copied entries are in use; the copies above take all
    // kMaxLayers.
    m_layerCount = app.m_metalLayerCountAnl;
    m_lastType = app.m_metalLastTypeAnl;
}

double CHeightAndStrengthMetalA::DefaultSh() const
{
    // Strips, and any other kind that is not a mat, get three quarters of the mats' spacing, both
    // scaled by the length factor.
    return m_lengthFactor * (theApp().m_reinforcementKind == REINF_METAL_MAT ? 1.0 : 0.75);
}

std::vector<LayerField> CHeightAndStrengthMetalA::Columns(bool) const
{
    // Length sits between elevation and spacing, one column more than in the DESIGN editor; the
    // headers and widths of columns 1 to 4 follow this order.
    return {LayerField::Elevation, LayerField::Length, LayerField::Sh, LayerField::Type};
}

void CHeightAndStrengthMetalA::BuildHeaders(CSpread_7065& sp, bool)
{
    const bool mats = theApp().m_reinforcementKind == REINF_METAL_MAT;
    sp.SetColHeaderRows(5);
    Header(sp, 0, 0, 1, 5, "LAYER #");
    // The banner covers rows 0 and 1 over all four data columns and is blank unless the wall is
    // back-to-back. Below it a column has two rows of name and one of unit, or three in one piece,
    // which makes five in all.
    Header(sp, 1, 0, 4, 2, IsBackToBack() ? "Length is specified in the screen of Back-to-Back Walls (Complex Structures)" : "");
    Header(sp, 1, 2, 1, 2, "Height");
    Header(sp, 1, 4, 1, 1, LengthUnitLabel());
    Header(sp, 2, 2, 1, 2, "Length");
    Header(sp, 2, 4, 1, 1, LengthUnitLabel());
    Header(sp, 3, 2, 1, 2, "Horizontal Spacing, Sh");
    Header(sp, 3, 4, 1, 1, LengthUnitLabel());
    Header(sp, 4, 2, 1, 3, mats ? "Metal Mat Type #" : "Metal Strip Type #");
    sp.SetColWidth(1, 8);
    sp.SetColWidth(2, 8);
    sp.SetColWidth(3, 8);
    sp.SetColWidth(4, 6);
}

std::vector<LayoutCheck> CHeightAndStrengthMetalA::LayoutChecks()
{
    return {CheckCount(),         CheckFacingGap(),          CheckLowerTierLength(),
            CheckTypes(true),     CheckAboveWall(true),      CheckSameElevation(),
            CheckZero(LayerField::Length), CheckZero(LayerField::Sh)};
}

std::vector<LayoutStore> CHeightAndStrengthMetalA::Stores()
{
    CQzApp& app = theApp();
    // The last number for Sh is 0.0 here but 100001.0 in the DESIGN editor, so the two tables
    // cannot be swapped.
    return {{LayerField::Elevation, app.m_metalLayerElevationAnl, nullptr, 100001.0},
            {LayerField::Length, app.m_metalLayerLengthAnl, nullptr, 0.0},
            {LayerField::Sh, app.m_metalLayerShAnl, nullptr, 0.0},
            {LayerField::Type, nullptr, app.m_metalLayerTypeAnl, 0.0}};
}

void CHeightAndStrengthMetalA::StoreExtras()
{
    CQzApp& app = theApp();
    app.m_metalLayerCountAnl = m_layerCount;
    app.m_newLayerSpacing = m_newSpacing;
    app.m_newLayerHorzSpacing = m_newHorzSpacing;
    // A back-to-back wall shows its reinforcement length there, greyed: not the user's.
    if (!IsBackToBack()) app.m_newLayerLength = m_newLength;
    // Goes through the inherited rule for reading a type number, as this class does not override
    // TypeOfCell.
    app.m_newLayerType = TypeOfCell(m_newType);
}

AnalysisPicture CHeightAndStrengthMetalA::Picture() const
{
    const CQzApp& app = theApp();
    AnalysisPicture p = AnalysisPictureOf(*this, true);
    const int r = app.m_reinforcementKind == REINF_METAL_MAT ? 0 : 1;
    // Only the first legend row is filled, with Fy in display units; the stress factor applies
    // because a yield strength is a force per area, not per width.
    for (int j = 0; j < 5; ++j) p.legend[0][j] = app.m_metalTypeFyAnl[r][j] * m_stressFactor;
    return p;
}
