// Dialog 617: the search grid of the deep-seated circles.

#include "global/input/CGlobalReSearchGridDeep.h"

#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using G = CGlobalReSearchGridDeep;
// The point rows follow the shared grid controls. Both Yp edits are created disabled and
// OnInitDialog does not enable them, since their level is fixed at 0.
const std::vector<fw::ControlTemplate> kControls = [] {
    std::vector<fw::ControlTemplate> c;
    G::AddExplanation(c, 7);
    c.push_back({G::kPicture, Custom, "", {7, 36, 180, 130}});
    G::AddCorners(c, 46);
    G::AddCounts(c, 174);
    const fw::ControlTemplate points[] = {
        {-1, Static, ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
                     ". . . . . . . . . . . . . . . .",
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
        {-1, Static, "(Xp,Yp)  =  coordinate of a point through which the potential failure circle must pass.",
         {206, 214, 102, 35}},
        {-1, Static, "Subscripts  i  and  f  pertain to initial and final specified points.", {7, 254, 301, 8}},
        {-1, Static, "Np = number of Xp points including initial and final points", {7, 268, 220, 8}},
        {G::kNp, Edit, "", {230, 266, 40, 12}},
    };
    c.insert(c.end(), std::begin(points), std::end(points));
    G::AddButtons(c, 288, "IDD_GLOBAL_RE_SEARCH_GRID_DEEP");
    return c;
}();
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

// The range of points belongs to the common grid, so its three edits are open in mode 0 and closed
// while one point's own grid is shown. They are set before the base initialisation runs.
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
    // Each length check directly follows the exchange of its own edit and so tests the value just
    // read. Ypi and Ypf get no check, as Load sets them to 0 and their edits are disabled.
    DDV_ProjectLength(dx, m_xpInitial);
    fw::DDX_Text(dx, kYpInitial, m_ypInitial);
    fw::DDX_Text(dx, kXpFinal, m_xpFinal);
    DDV_ProjectLength(dx, m_xpFinal);
    fw::DDX_Text(dx, kYpFinal, m_ypFinal);
    fw::DDX_Text(dx, kNp, m_np);
    for (int id : {1604, 1605, 1606, 1608}) fw::DDX_Text(dx, id, m_unit);
}

// Mode 0 takes the corners and counts from the common fields, mode 1 from the arrays at point p.
// Xpi, Xpf and Np come from the common fields in both modes, so a single point's grid still shows
// the common range.
void CGlobalReSearchGridDeep::Load()
{
    const CQzApp& app = theApp();
    const double f = LengthFactor();
    // Keeps the index inside the arrays of 100 points; in mode 0 it is not used.
    const int p = std::clamp(m_pointIndex, 0, 99);
    const bool common = m_gridMode == 0;
    const double corners[] = {common ? app.m_deepGridX1 : app.m_deepPointGridX1[p],
                              common ? app.m_deepGridY1 : app.m_deepPointGridY1[p],
                              common ? app.m_deepGridX2 : app.m_deepPointGridX2[p],
                              common ? app.m_deepGridY2 : app.m_deepPointGridY2[p]};
    double* shown[] = {&m_x1, &m_y1, &m_x2, &m_y2};
    for (int k = 0; k < 4; ++k) ShowStored(*shown[k], corners[k], fw::Truncate3(f * corners[k]));
    m_nx = common ? app.m_deepGridNx : app.m_deepPointGridNx[p];
    m_ny = common ? app.m_deepGridNy : app.m_deepPointGridNy[p];
    // Unlike the corners, the two X limits are handed over as converted, without rounding to three
    // decimals.
    ShowStored(m_xpInitial, app.m_deepXpInitial, app.m_deepXpInitial * f);
    ShowStored(m_xpFinal, app.m_deepXpFinal, app.m_deepXpFinal * f);
    m_ypInitial = m_ypFinal = 0.0;
    m_np = app.m_deepNp;
}

// The points are held in arrays of 100: Np outside 1 to 100 is refused
// where it can be typed.
std::vector<input::OkCheck> CGlobalReSearchGridDeep::OkChecks()
{
    std::vector<input::OkCheck> checks = GlobalGridDialog::OkChecks();
    // Added after the checks of the base class. In mode 1 Np cannot be typed, so a number out of
    // range there does not block OK. The lambda holds this, so the list must not outlive the
    // dialog.
    checks.push_back({[this] { return m_gridMode == 0 && (m_np < 1 || m_np > 100); },
                      [](CPolicing& p) { p.SetError1204Points(); }, 0, kNp});
    return checks;
}

// Rounded before the division: the display value has three decimals. A
// value left as shown keeps its number.
void CGlobalReSearchGridDeep::Store()
{
    CQzApp& app = theApp();
    const double f = LengthFactor();
    const int p = std::clamp(m_pointIndex, 0, 99);
    // Each conditional below selects the field itself and not a copy, so the assignment goes to
    // the place Load read from. With a factor of 3.28084 a typed 10.0006 becomes 10.001 and is
    // stored as about 3.04830.
    const bool common = m_gridMode == 0;
    (common ? app.m_deepGridX1 : app.m_deepPointGridX1[p]) = StoredOr(m_x1, fw::Truncate3(m_x1) / f);
    (common ? app.m_deepGridY1 : app.m_deepPointGridY1[p]) = StoredOr(m_y1, fw::Truncate3(m_y1) / f);
    (common ? app.m_deepGridX2 : app.m_deepPointGridX2[p]) = StoredOr(m_x2, fw::Truncate3(m_x2) / f);
    (common ? app.m_deepGridY2 : app.m_deepPointGridY2[p]) = StoredOr(m_y2, fw::Truncate3(m_y2) / f);
    (common ? app.m_deepGridNx : app.m_deepPointGridNx[p]) = m_nx;
    (common ? app.m_deepGridNy : app.m_deepPointGridNy[p]) = m_ny;
    // The X limits are divided without the rounding given to the corners. They and Np go to the
    // common fields in both modes, the same fields Load took them from.
    app.m_deepXpInitial = StoredOr(m_xpInitial, m_xpInitial / f);
    app.m_deepXpFinal = StoredOr(m_xpFinal, m_xpFinal / f);
    app.m_deepNp = m_np;
}

// Adds the four point fields to the values that Truncate is applied to, so that the point rows are
// treated along with the shared grid fields.
void CGlobalReSearchGridDeep::TruncateMore()
{
    for (double* v : {&m_xpInitial, &m_ypInitial, &m_xpFinal, &m_ypFinal}) Truncate(*v);
}
