// Dialog 616: the re-run search grid of one exit point.

#include "global/input/CGlobalReSearchGrid.h"

#include "framework/core/Format.h"
#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTitle = 2136;
constexpr int kToe = 100;

namespace layout {
using enum fw::ControlKind;
using G = GlobalGridDialog;
// Filled once at start-up by the lambda. It has to stay above kTemplate, which is initialised from
// it in order of definition.
const std::vector<fw::ControlTemplate> kControls = [] {
    std::vector<fw::ControlTemplate> c{{kTitle, Static, "Re-running search for layer emerging at the Toe.", {7, 7, 301, 8}}};
    G::AddExplanation(c, 20);
    c.push_back({G::kPicture, Custom, "", {7, 50, 180, 130}});
    G::AddCorners(c, 60);
    G::AddCounts(c, 188);
    G::AddButtons(c, 228, "IDD_GLOBAL_RE_SEARCH_GRID");
    return c;
}();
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
    // Replaces the toe caption of the template by the title that Load composed for this exit.
    fw::DDX_Text(dx, kTitle, m_title);
}

// Column e of the exit grids, shown to three decimals (half away from zero).
void CGlobalReSearchGrid::Load()
{
    const CQzApp& app = theApp();
    const int e = std::clamp(m_exitIndex, 0, 101);
    const double f = LengthFactor();
    // Listed in the row order of m_globalExitGridCorners: X1, Y1, X2, Y2. Store uses the same
    // order, so each corner returns to the row it came from.
    double* corners[] = {&m_x1, &m_y1, &m_x2, &m_y2};
    for (int k = 0; k < 4; ++k) {
        const double stored = app.m_globalExitGridCorners[k][e];
        // With a length factor of 3.28084 a stored 1.234 is 4.04856 and shows as 4.049. If 4.049
        // is typed, Store divides it to 1.234135 and rounds that to 1.234.
        ShowStored(*corners[k], stored, fw::Truncate3(stored * f));
    }
    m_nx = app.m_globalExitGridNx[e];
    m_ny = app.m_globalExitGridNy[e];
    // The number shown counts from 1: index 4 reads as layer #5.
    m_title = m_exitIndex == kToe ? std::string("Re-running search for layer emerging at the Toe.")
                                  : fw::Format("Re-running search for layer #%d", m_exitIndex + 1);
}

// Rounded after the division: the stored metres have three decimals. A
// corner left as shown keeps its number.
void CGlobalReSearchGrid::Store()
{
    CQzApp& app = theApp();
    // The same clamp as in Load, so that the column read and the column written agree and the
    // index stays within 0 to 101.
    const int e = std::clamp(m_exitIndex, 0, 101);
    const double f = LengthFactor();
    const double* corners[] = {&m_x1, &m_y1, &m_x2, &m_y2};
    for (int k = 0; k < 4; ++k)
        app.m_globalExitGridCorners[k][e] = StoredOr(*corners[k], fw::Truncate3(*corners[k] / f));
    app.m_globalExitGridNx[e] = m_nx;
    app.m_globalExitGridNy[e] = m_ny;
}
