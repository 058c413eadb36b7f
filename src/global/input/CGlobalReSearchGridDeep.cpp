// Dialog 617: the search grid of the deep-seated circles.

#include "global/input/CGlobalReSearchGridDeep.h"

#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using G = CGlobalReSearchGridDeep;
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "(X1,Y1)  and  (X2,Y2)  are coordinates of the diagonally opposite centers of slip circles that define the "
     "boundaries of the search grid.  Note that the origin of the axis system, (X0,Y0),  is set at the toe.",
     {7, 7, 301, 26}},
    {G::kPicture, Custom, "", {7, 36, 180, 130}},
    {-1, Static, "X1 =", {195, 48, 22, 8}},
    {G::kX1, Edit, "", {219, 46, 55, 12}},
    {1597, Static, "", {278, 48, 30, 8}},
    {-1, Static, "Y1 =", {195, 66, 22, 8}},
    {G::kY1, Edit, "", {219, 64, 55, 12}},
    {1598, Static, "", {278, 66, 30, 8}},
    {-1, Static, "X2 =", {195, 84, 22, 8}},
    {G::kX2, Edit, "", {219, 82, 55, 12}},
    {1599, Static, "", {278, 84, 30, 8}},
    {-1, Static, "Y2 =", {195, 102, 22, 8}},
    {G::kY2, Edit, "", {219, 100, 55, 12}},
    {1603, Static, "", {278, 102, 30, 8}},
    {-1, Static, "Nx = number of centers in  X-direction", {7, 176, 150, 8}},
    {-1, Static, "Nx =", {160, 176, 20, 8}},
    {G::kNx, Edit, "", {182, 174, 40, 12}},
    {-1, Static, "Ny = number of centers in  Y-direction", {7, 193, 150, 8}},
    {-1, Static, "Ny =", {160, 193, 20, 8}},
    {G::kNy, Edit, "", {182, 191, 40, 12}},
    {-1, Static, ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
                 ". . . . . . . . . . . . .",
     {7, 204, 301, 8}},
    {-1, Static, "Xpi =", {7, 222, 22, 8}},
    {G::kXpInitial, Edit, "", {31, 220, 50, 12}},
    {1604, Static, "", {84, 222, 22, 8}},
    {-1, Static, "Ypi =", {112, 222, 22, 8}},
    {G::kYpInitial, Edit, "", {136, 220, 40, 12}, Disabled},
    {1605, Static, "", {179, 222, 22, 8}},
    {-1, Static, "Xpf =", {7, 238, 22, 8}},
    {G::kXpFinal, Edit, "", {31, 236, 50, 12}},
    {1606, Static, "", {84, 238, 22, 8}},
    {-1, Static, "Ypf =", {112, 238, 22, 8}},
    {G::kYpFinal, Edit, "", {136, 236, 40, 12}, Disabled},
    {1608, Static, "", {179, 238, 22, 8}},
    {-1, Static, "(Xp,Yp)  =  coordinate of a point through which the potential ", {206, 214, 102, 25}},
    {-1, Static, "failure circle must pass.", {206, 241, 102, 8}},
    {-1, Static, "Subscripts  i  and  f  pertain to initial and final specified points.", {7, 254, 301, 8}},
    {-1, Static, "Np = number of Xp points including initial and final points", {7, 268, 220, 8}},
    {G::kNp, Edit, "", {230, 266, 40, 12}},
    {G::kDefault, Button, "&Default", {7, 288, 50, 14}},
    {G::kTruncate, PictureButton, "TRUNCATE", {62, 287, 60, 16}},
    {fw::IDOK, DefButton, "&OK", {196, 288, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {256, 288, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_RE_SEARCH_GRID_DEEP", {7, 306, 150, 8}},
};
const fw::DialogTemplate kTemplate{617, "IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "   Search  Grid  for  Deep-seated  circles",
                                   {0, 0, 315, 316}, {"Arial", 8}, kControls};
} // namespace layout

} // namespace

CGlobalReSearchGridDeep::CGlobalReSearchGridDeep(fw::Window* parent)
    : GlobalGridDialog(layout::kTemplate, {}, parent, true)
{
    // In mode 1 the point edits are disabled and Enter after Ny passes over
    // them to X1.
    SetEnterChain({kX1, kY1, kX2, kY2, kNx, kNy, kXpInitial, kXpFinal, kNp});
}

bool CGlobalReSearchGridDeep::OnInitDialog()
{
    const bool common = m_gridMode == 0;
    for (int id : {kXpInitial, kXpFinal, kNp}) EnableControl(id, common);
    return GlobalGridDialog::OnInitDialog();
}

void CGlobalReSearchGridDeep::DoDataExchange(fw::DataExchange& dx)
{
    GlobalGridDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, kXpInitial, m_xpInitial);
    fw::DDX_Text(dx, kYpInitial, m_ypInitial);
    fw::DDX_Text(dx, kXpFinal, m_xpFinal);
    fw::DDX_Text(dx, kYpFinal, m_ypFinal);
    fw::DDX_Text(dx, kNp, m_np);
    for (int id : {1604, 1605, 1606, 1608}) fw::DDX_Text(dx, id, m_unit);
}

void CGlobalReSearchGridDeep::Load()
{
    const CQzApp& app = theApp();
    const double f = LengthFactor();
    const int p = std::clamp(m_pointIndex, 0, 99);
    const bool common = m_gridMode == 0;
    m_x1 = fw::Truncate3(f * (common ? app.m_deepGridX1 : app.m_deepPointGridX1[p]));
    m_y1 = fw::Truncate3(f * (common ? app.m_deepGridY1 : app.m_deepPointGridY1[p]));
    m_x2 = fw::Truncate3(f * (common ? app.m_deepGridX2 : app.m_deepPointGridX2[p]));
    m_y2 = fw::Truncate3(f * (common ? app.m_deepGridY2 : app.m_deepPointGridY2[p]));
    m_nx = common ? app.m_deepGridNx : app.m_deepPointGridNx[p];
    m_ny = common ? app.m_deepGridNy : app.m_deepPointGridNy[p];
    m_xpInitial = app.m_deepXpInitial * f;
    m_xpFinal = app.m_deepXpFinal * f;
    m_ypInitial = m_ypFinal = 0.0;
    m_np = app.m_deepNp;
}

// The points are held in arrays of 100: Np outside 1 to 100 is refused
// where it can be typed.
bool CGlobalReSearchGridDeep::CheckMore()
{
    const input::OkCheck check{[this] { return m_gridMode == 0 && (m_np < 1 || m_np > 100); },
                               [](CPolicing& p) { p.SetError1204Points(); }, 0, kNp};
    return RunCheck(check);
}

// Rounded before the division: the display value has three decimals.
void CGlobalReSearchGridDeep::Store()
{
    CQzApp& app = theApp();
    const double f = LengthFactor();
    const int p = std::clamp(m_pointIndex, 0, 99);
    const bool common = m_gridMode == 0;
    (common ? app.m_deepGridX1 : app.m_deepPointGridX1[p]) = fw::Truncate3(m_x1) / f;
    (common ? app.m_deepGridY1 : app.m_deepPointGridY1[p]) = fw::Truncate3(m_y1) / f;
    (common ? app.m_deepGridX2 : app.m_deepPointGridX2[p]) = fw::Truncate3(m_x2) / f;
    (common ? app.m_deepGridY2 : app.m_deepPointGridY2[p]) = fw::Truncate3(m_y2) / f;
    (common ? app.m_deepGridNx : app.m_deepPointGridNx[p]) = m_nx;
    (common ? app.m_deepGridNy : app.m_deepPointGridNy[p]) = m_ny;
    app.m_deepXpInitial = m_xpInitial / f;
    app.m_deepXpFinal = m_xpFinal / f;
    app.m_deepNp = m_np;
}

void CGlobalReSearchGridDeep::TruncateMore()
{
    for (double* v : {&m_xpInitial, &m_ypInitial, &m_xpFinal, &m_ypFinal}) *v = fw::Truncate3(*v);
}
