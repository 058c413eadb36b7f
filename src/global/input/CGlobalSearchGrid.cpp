// Dialog 605: the common search grid.

#include "global/input/CGlobalSearchGrid.h"

#include "framework/core/Rounding.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/CNoteDialog.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"

namespace {

constexpr int kDocument = 2699;
constexpr int kCoordinates = 2214;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "(X1,Y1)  and  (X2,Y2)  are coordinates of the diagonally opposite centers of slip circles that define the "
     "boundaries of the search grid.  Note that the origin of the axis system, (X0,Y0),  is set at the toe.",
     {7, 7, 301, 26}},
    {kDocument, Button, "Compound and Foundation Slope Stability.pdf", {7, 36, 180, 14}},
    {GlobalGridDialog::kPicture, Custom, "", {7, 54, 180, 130}},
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
    {kCoordinates, PictureButton, "COORDINATES", {219, 140, 80, 16}},
    {-1, Static, "Nx = number of centers in  X-direction", {7, 194, 150, 8}},
    {-1, Static, "Nx =", {160, 194, 20, 8}},
    {GlobalGridDialog::kNx, Edit, "", {182, 192, 40, 12}},
    {-1, Static, "Ny = number of centers in  Y-direction", {7, 211, 150, 8}},
    {-1, Static, "Ny =", {160, 211, 20, 8}},
    {GlobalGridDialog::kNy, Edit, "", {182, 209, 40, 12}},
    {GlobalGridDialog::kDefault, Button, "&Default", {7, 232, 50, 14}},
    {GlobalGridDialog::kTruncate, PictureButton, "TRUNCATE", {62, 231, 60, 16}},
    {fw::IDOK, DefButton, "&OK", {196, 232, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {256, 232, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_SEARCH_GRID", {7, 250, 100, 8}},
};
const fw::DialogTemplate kTemplate{605, "IDD_GLOBAL_SEARCH_GRID", "   Search  Grid", {0, 0, 315, 260},
                                   {"Arial", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CGlobalSearchGrid>;
const fw::EventEntry CGlobalSearchGrid::kEvents[] = {
    On::Command(kCoordinates, &CGlobalSearchGrid::OnCoordinates),
    On::Command(kDocument, &CGlobalSearchGrid::OnDocument),
};

CGlobalSearchGrid::CGlobalSearchGrid(fw::Window* parent) : GlobalGridDialog(layout::kTemplate, kEvents, parent, false)
{
    SetEnterChain({kX1, kY1, kX2, kY2, kNx, kNy});
}

// Shown to three decimals, half away from zero.
void CGlobalSearchGrid::Load()
{
    const CQzApp& app = theApp();
    const double f = LengthFactor();
    m_x1 = fw::Truncate3(app.m_globalGridX1 * f);
    m_y1 = fw::Truncate3(app.m_globalGridY1 * f);
    m_x2 = fw::Truncate3(app.m_globalGridX2 * f);
    m_y2 = fw::Truncate3(app.m_globalGridY2 * f);
    m_nx = app.m_globalGridNx;
    m_ny = app.m_globalGridNy;
}

// Stored without further rounding.
void CGlobalSearchGrid::Store()
{
    CQzApp& app = theApp();
    const double f = LengthFactor();
    app.m_globalGridX1 = m_x1 / f;
    app.m_globalGridY1 = m_y1 / f;
    app.m_globalGridX2 = m_x2 / f;
    app.m_globalGridY2 = m_y2 / f;
    app.m_globalGridNx = m_nx;
    app.m_globalGridNy = m_ny;
}

void CGlobalSearchGrid::OnOK()
{
    m_proceed = 1;
    GlobalGridDialog::OnOK();
}

void CGlobalSearchGrid::OnCancel()
{
    m_proceed = 0;
    GlobalGridDialog::OnCancel();
}

void CGlobalSearchGrid::OnCoordinates() { ShowNote<CCoordinatesNote>(); }

void CGlobalSearchGrid::OnDocument() { OpenNoteDocument("Compound and Foundation Slope Stability.pdf"); }
