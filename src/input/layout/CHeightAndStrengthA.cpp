/*
 * Edits the elevation, length and type of each geosynthetic layer for ANALYSIS, with a fourth
 * column for Rc when the second grid is in use. The rcGrid flag picks the columns and headers of
 * one of two grids, while ShowsRcGrid decides whether Rc goes back to the design state. LoadLayout
 * fills the working arrays, which Picture reads, adding the legend, whenever the base class paints
 * or follows the pointer.
 */
#include "input/layout/CHeightAndStrengthA.h"

#include "framework/grid/CSpread_7065.h"
#include "input/layout/AnalysisPictureOf.h"
#include "input/layout/LayoutDrawing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using namespace layoutedit;

// Two grids share one rectangle, and the one for Rc starts hidden, so both have to keep the same
// position and size.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Data from \"Reinforcements strength and reduction factors\" :", {14, 6, 300, 9}},
    {kGrid, GridControl, "", {7, 98, 186, 140}},
    {kGridRc, GridControl, "", {7, 98, 186, 140}, Hidden},
    {-1, Static, "<-- Click numeral to delete a layer", {196, 100, 64, 18}, Multiline},
    {kTip, PictureButton, "YELLOW_ARROW", {196, 120, 66, 14}},
    {kHdText, Static, "Hd = 0.0 m.", {200, 134, 60, 9}, Right},
    {-1, Static, "H d = 0", {200, 218, 60, 9}, Right},
    {kXReadout, Static, "X = N/A", {396, 266, 80, 9}},
    {kYReadout, Static, "Y = N/A", {396, 277, 80, 9}},
    {-1, Static, "Vertical distance =", {7, 245, 66, 9}},
    {kNewSpacing, Edit, "", {74, 243, 36, 12}},
    {kSpacingUnit, Static, "cm.", {113, 245, 22, 9}},
    {-1, Static, "Length =", {7, 260, 66, 9}},
    {kNewLength, Edit, "", {74, 258, 36, 12}},
    {kLengthUnit, Static, "m.", {113, 260, 22, 9}},
    {-1, Static, "Type #", {7, 275, 66, 9}},
    {kNewType, Edit, "", {74, 273, 36, 12}},
    {kAddTop, Button, "Click to add top layer", {140, 243, 100, 14}},
    {kDeleteTop, Button, "Click to delete top layer", {140, 260, 100, 14}},
    {kDefault, Button, "&Default", {250, 282, 45, 14}},
    {fw::IDOK, DefButton, "&OK", {298, 282, 45, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {346, 282, 45, 14}},
    {input::kDialogIdLabel, Static, "IDD_HEIGHT_STRENGTH_A", {7, 290, 110, 8}},
};
const fw::DialogTemplate kTemplate{438, "IDD_HEIGHT_STRENGTH_A",
                                   " Specified heights, lengths and strengths of reinforcements -- Analysis  ",
                                   {30, 20, 480, 300}, {"MS Sans Serif", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

CHeightAndStrengthA::CHeightAndStrengthA(fw::Window* parent)
    : AnalysisLayoutEditor(kTemplate, {true, false})
{
    if (parent) SetParent(parent);
    LoadLayout();
}

void CHeightAndStrengthA::LoadLayout()
{
    const CQzApp& app = theApp();
    std::copy_n(app.m_geoLayerElevationAnl, layoutedit::kMaxLayers, m_layerElevation);
    std::copy_n(app.m_geoLayerLengthAnl, layoutedit::kMaxLayers, m_layerLength);
    std::copy_n(app.m_geoLayerTypeAnl, layoutedit::kMaxLayers, m_layerType);
    // Loaded whether or not the Rc grid is shown, while Stores names it for writing back only when
    // it is.
    std::copy_n(app.m_layerRcInput, layoutedit::kMaxLayers, m_layerRcEntry);
    m_layerCount = app.m_geoLayerCountAnl;
    m_lastType = app.m_geoLastTypeAnl;
}

std::vector<LayerField> CHeightAndStrengthA::Columns(bool rcGrid) const
{
    // Rc comes last, so the first three columns are the same in both grids.
    if (rcGrid) return {LayerField::Elevation, LayerField::Length, LayerField::Type, LayerField::Rc};
    return {LayerField::Elevation, LayerField::Length, LayerField::Type};
}

void CHeightAndStrengthA::BuildHeaders(CSpread_7065& sp, bool rcGrid)
{
    const bool grid = theApp().m_reinforcementKind == REINF_GEOGRID;
    const int n = rcGrid ? 4 : 3;
    sp.SetColHeaderRows(5);
    Header(sp, 0, 0, 1, 5, "LAYER #");
    // The header rows of a column add up to five: the banner takes rows 0 and 1 across all n data
    // columns, the name two more and the unit the last. The banner is blank unless the wall is
    // back-to-back and this is the grid without Rc.
    Header(sp, 1, 0, n, 2,
           IsBackToBack() && !rcGrid ? "Length is specified in the screen of Back-to-Back Walls (Complex Structures)" : "");
    Header(sp, 1, 2, 1, 2, grid ? "Geogrid Height" : "Geotextile Height");
    Header(sp, 1, 4, 1, 1, LengthUnitLabel());
    Header(sp, 2, 2, 1, 2, grid ? "Geogrid Length" : "Geotextile Length");
    Header(sp, 2, 4, 1, 1, LengthUnitLabel());
    if (rcGrid) {
        Header(sp, 3, 2, 1, 3, "Type #");
        Header(sp, 4, 2, 1, 3, "Coverage Ratio, Rc");
        sp.SetColWidth(1, 8);
        sp.SetColWidth(2, 8);
        sp.SetColWidth(3, 4);
        sp.SetColWidth(4, 8);
    } else {
        Header(sp, 3, 2, 1, 3, grid ? "Geogrid Type #" : "Geotextile Type #");
        sp.SetColWidth(1, 10);
        sp.SetColWidth(2, 10);
        sp.SetColWidth(3, 8);
    }
}

std::vector<LayoutCheck> CHeightAndStrengthA::LayoutChecks()
{
    // CheckLowerTierLength and the zero check on Length belong to ANALYSIS, where the length is
    // entered by layer; the DESIGN editors, without a length column, leave them out.
    return {CheckCount(),         CheckFacingGap(),
            CheckLowerTierLength(), CheckTypes(true),
            CheckAboveWall(true), CheckSameElevation(),
            CheckZero(LayerField::Length)};
}

std::vector<LayoutStore> CHeightAndStrengthA::Stores()
{
    CQzApp& app = theApp();
    std::vector<LayoutStore> stores = {{LayerField::Elevation, app.m_geoLayerElevationAnl, nullptr, 100001.0},
                                       {LayerField::Length, app.m_geoLayerLengthAnl, nullptr, 0.0},
                                       {LayerField::Type, nullptr, app.m_geoLayerTypeAnl, 0.0}};
    // With the Rc grid out of use, the coverage ratios in the design state are left as they were.
    if (ShowsRcGrid()) stores.push_back({LayerField::Rc, app.m_layerRcInput, nullptr, 0.0});
    return stores;
}

void CHeightAndStrengthA::StoreExtras()
{
    CQzApp& app = theApp();
    app.m_geoLayerCountAnl = m_layerCount;
    // The DESIGN and ANALYSIS editors write this same member, so the spacing stored by one
    // replaces that of another.
    app.m_newLayerSpacing = m_newSpacing;
    // A back-to-back wall shows its reinforcement length there, greyed: not the user's.
    if (!IsBackToBack()) app.m_newLayerLength = m_newLength;
    // The cast drops the fraction, so 2.9 is stored as 2.
    app.m_newLayerType = static_cast<int>(m_newType);
}

AnalysisPicture CHeightAndStrengthA::Picture() const
{
    const CQzApp& app = theApp();
    // Has to come first: it returns a whole picture, and the legend is then set in it.
    AnalysisPicture p = AnalysisPictureOf(*this, false);
    for (int j = 0; j < 5; ++j) {
        // Only the strength is scaled to display units; the three reduction factors are plain
        // ratios and go in as stored.
        p.legend[0][j] = app.m_geosynTultAnl[j] * m_strengthFactor;
        p.legend[1][j] = app.m_geosynRFdAnl[j];
        p.legend[2][j] = app.m_geosynRFidAnl[j];
        p.legend[3][j] = app.m_geosynRFcAnl[j];
    }
    return p;
}
