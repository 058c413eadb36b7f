// Dialog 616: the re-run search grid of one exit point.

#include "global/input/CGlobalReSearchGrid.h"

#include "framework/core/Format.h"
#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

constexpr int kTitle = 2136;
constexpr int kToe = 100;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kTitle, Static, "Re-running search for layer emerging at the Toe.", {7, 7, 301, 8}},
    {-1, Static,
     "(X1,Y1)  and  (X2,Y2)  are coordinates of the diagonally opposite centers of slip circles that define the "
     "boundaries of the search grid.  Note that the origin of the axis system, (X0,Y0),  is set at the toe.",
     {7, 20, 301, 26}},
    {GlobalGridDialog::kPicture, Custom, "", {7, 50, 180, 130}},
    {-1, Static, "X1 =", {195, 62, 22, 8}},
    {GlobalGridDialog::kX1, Edit, "", {219, 60, 55, 12}},
    {1597, Static, "", {278, 62, 30, 8}},
    {-1, Static, "Y1 =", {195, 80, 22, 8}},
    {GlobalGridDialog::kY1, Edit, "", {219, 78, 55, 12}},
    {1598, Static, "", {278, 80, 30, 8}},
    {-1, Static, "X2 =", {195, 98, 22, 8}},
    {GlobalGridDialog::kX2, Edit, "", {219, 96, 55, 12}},
    {1599, Static, "", {278, 98, 30, 8}},
    {-1, Static, "Y2 =", {195, 116, 22, 8}},
    {GlobalGridDialog::kY2, Edit, "", {219, 114, 55, 12}},
    {1603, Static, "", {278, 116, 30, 8}},
    {-1, Static, "Nx = number of centers in  X-direction", {7, 190, 150, 8}},
    {-1, Static, "Nx =", {160, 190, 20, 8}},
    {GlobalGridDialog::kNx, Edit, "", {182, 188, 40, 12}},
    {-1, Static, "Ny = number of centers in  Y-direction", {7, 207, 150, 8}},
    {-1, Static, "Ny =", {160, 207, 20, 8}},
    {GlobalGridDialog::kNy, Edit, "", {182, 205, 40, 12}},
    {GlobalGridDialog::kDefault, Button, "&Default", {7, 228, 50, 14}},
    {GlobalGridDialog::kTruncate, PictureButton, "TRUNCATE", {62, 227, 60, 16}},
    {fw::IDOK, DefButton, "&OK", {196, 228, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {256, 228, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_RE_SEARCH_GRID", {7, 246, 110, 8}},
};
const fw::DialogTemplate kTemplate{616, "IDD_GLOBAL_RE_SEARCH_GRID", "   Re-run  Search  Grid", {0, 0, 315, 256},
                                   {"Arial", 8}, kControls};
} // namespace layout

} // namespace

CGlobalReSearchGrid::CGlobalReSearchGrid(fw::Window* parent) : GlobalGridDialog(layout::kTemplate, {}, parent, false)
{
    SetEnterChain({kX1, kY1, kX2, kY2, kNx, kNy});
}

void CGlobalReSearchGrid::DoDataExchange(fw::DataExchange& dx)
{
    GlobalGridDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, kTitle, m_title);
}

// Column e of the exit grids, shown to three decimals (half away from zero).
void CGlobalReSearchGrid::Load()
{
    const CQzApp& app = theApp();
    const int e = std::clamp(m_exitIndex, 0, 101);
    const double f = LengthFactor();
    m_x1 = fw::Truncate3(app.m_globalExitGridCorners[0][e] * f);
    m_y1 = fw::Truncate3(app.m_globalExitGridCorners[1][e] * f);
    m_x2 = fw::Truncate3(app.m_globalExitGridCorners[2][e] * f);
    m_y2 = fw::Truncate3(app.m_globalExitGridCorners[3][e] * f);
    m_nx = app.m_globalExitGridNx[e];
    m_ny = app.m_globalExitGridNy[e];
    m_title = m_exitIndex == kToe ? std::string("Re-running search for layer emerging at the Toe.")
                                  : fw::Format("Re-running search for layer #%d", m_exitIndex + 1);
}

// Rounded after the division: the stored metres have three decimals.
void CGlobalReSearchGrid::Store()
{
    CQzApp& app = theApp();
    const int e = std::clamp(m_exitIndex, 0, 101);
    const double f = LengthFactor();
    app.m_globalExitGridCorners[0][e] = fw::Truncate3(m_x1 / f);
    app.m_globalExitGridCorners[1][e] = fw::Truncate3(m_y1 / f);
    app.m_globalExitGridCorners[2][e] = fw::Truncate3(m_x2 / f);
    app.m_globalExitGridCorners[3][e] = fw::Truncate3(m_y2 / f);
    app.m_globalExitGridNx[e] = m_nx;
    app.m_globalExitGridNy[e] = m_ny;
}
