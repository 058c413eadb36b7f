// Dialog 605: the common search grid.

#include "global/input/CGlobalSearchGrid.h"

#include "framework/core/Rounding.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/CNoteDialog.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

constexpr int kDocument = 2699;
constexpr int kCoordinates = 2214;

namespace layout {
using enum fw::ControlKind;
using G = GlobalGridDialog;
const std::vector<fw::ControlTemplate> kControls = [] {
    std::vector<fw::ControlTemplate> c;
    G::AddExplanation(c, 7);
    c.push_back({kDocument, Button, "Compound and Foundation Slope Stability.pdf", {7, 36, 180, 14}});
    c.push_back({G::kPicture, Custom, "", {7, 54, 180, 130}});
    G::AddCorners(c, 60);
    c.push_back({kCoordinates, PictureButton, "COORDINATES", {219, 140, 80, 16}});
    G::AddCounts(c, 192);
    G::AddButtons(c, 232, "IDD_GLOBAL_SEARCH_GRID");
    return c;
}();
const fw::DialogTemplate kTemplate{605, "IDD_GLOBAL_SEARCH_GRID", "   Search  Grid", {0, 0, 315, 260},
                                   {"Arial", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CGlobalSearchGrid>;
// Covers the two buttons this dialog adds to the shared grid controls; the constructor hands the
// table to the base class.
const fw::EventEntry CGlobalSearchGrid::kEvents[] = {
    On::Command(kCoordinates, &CGlobalSearchGrid::OnCoordinates),
    On::Command(kDocument, &CGlobalSearchGrid::OnDocument),
};

CGlobalSearchGrid::CGlobalSearchGrid(fw::Window* parent) : GlobalGridDialog(layout::kTemplate, kEvents, parent, false)
{
    // Enter goes through the corners and then the two counts, passing over the note buttons.
    SetEnterChain({kX1, kY1, kX2, kY2, kNx, kNy});
}

// Shown to three decimals, half away from zero.
void CGlobalSearchGrid::Load()
{
    const CQzApp& app = theApp();
    const double f = LengthFactor();
    // ShowStored receives both the stored number and its rounded display value. StoredOr in Store
    // relies on that pair to recognise a corner that was not edited, so the two calls must stay
    // matched field by field.
    ShowStored(m_x1, app.m_globalGridX1, fw::Truncate3(app.m_globalGridX1 * f));
    ShowStored(m_y1, app.m_globalGridY1, fw::Truncate3(app.m_globalGridY1 * f));
    ShowStored(m_x2, app.m_globalGridX2, fw::Truncate3(app.m_globalGridX2 * f));
    ShowStored(m_y2, app.m_globalGridY2, fw::Truncate3(app.m_globalGridY2 * f));
    m_nx = app.m_globalGridNx;
    m_ny = app.m_globalGridNy;
}

// Stored without further rounding; a corner left as shown keeps its number.
void CGlobalSearchGrid::Store()
{
    CQzApp& app = theApp();
    const double f = LengthFactor();
    // An edited corner is divided as typed: 10.0006 at a factor of 3.28084 gives about 3.04818,
    // with no cut to three decimals before or after the division.
    app.m_globalGridX1 = StoredOr(m_x1, m_x1 / f);
    app.m_globalGridY1 = StoredOr(m_y1, m_y1 / f);
    app.m_globalGridX2 = StoredOr(m_x2, m_x2 / f);
    app.m_globalGridY2 = StoredOr(m_y2, m_y2 / f);
    app.m_globalGridNx = m_nx;
    app.m_globalGridNy = m_ny;
}

// Sets the flag before the base class takes over, so it is already right when the dialog closes.
// The assignment also matters when the same object is opened again after a Cancel, which left 0
// behind.
void CGlobalSearchGrid::OnOK()
{
    m_proceed = 1;
    GlobalGridDialog::OnOK();
}

// Clears the flag ahead of the base handling, so a caller that looks at it once the dialog has
// closed finds 0.
void CGlobalSearchGrid::OnCancel()
{
    m_proceed = 0;
    GlobalGridDialog::OnCancel();
}

void CGlobalSearchGrid::OnCoordinates() { ShowNote<CCoordinatesNote>(); }

void CGlobalSearchGrid::OnDocument() { OpenNoteDocument("Compound and Foundation Slope Stability.pdf"); }
