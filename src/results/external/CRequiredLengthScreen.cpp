/*
 * Runs the shared behaviour of the screens that show required lengths per level in a static, a
 * seismic or a combined view. The current view number is the shared state: the length lookup, the
 * grid, the hint and the detail screen all read it. A radio button sets the view, writes the
 * controls, invalidates parts of the client and rewrites the view-dependent cells. A grid click
 * stores a level and clears the shown flag, after which the detail step can queue the screen for
 * that level.
 */
#include "results/external/CRequiredLengthScreen.h"

#include "framework/core/Format.h"
#include "results/external/ExternalGrids.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

namespace {
const char* const kHint = "Click on numeral buttons to view detailed intermediate results";
} // namespace

using On = fw::On<CRequiredLengthScreen>;
// CResultFrame::OnPrintTable looks at the same three ids to add the checked view's name to the
// printed title, so a changed id has to change there as well.
const fw::EventEntry CRequiredLengthScreen::kEvents[] = {
    On::Command(1528, &CRequiredLengthScreen::OnStaticLengths),
    On::Command(1529, &CRequiredLengthScreen::OnSeismicLengths),
    On::Command(1530, &CRequiredLengthScreen::OnMinimumLengths),
};

CRequiredLengthScreen::CRequiredLengthScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info,
                                             ExternalScreenKind kind, const Lengths& required)
    : CExternalScreen(t, info, kind), m_required(required)
{
    AddEvents(kEvents);
}

// The member pointer is resolved against the application on each call, so the screen reads the
// current results and keeps no copy of its own.
const double* CRequiredLengthScreen::StaticLengths() const { return theApp().*m_required.staticLengths; }
const double* CRequiredLengthScreen::SeismicLengths() const { return theApp().*m_required.seismicLengths; }

void CRequiredLengthScreen::InitScreen()
{
    m_hintText = kHint;
    CExternalScreen::InitScreen();
}

// View 2 takes the larger of the two at this level, so static 4.20 and seismic 5.00 give 5.00,
// while another level may be governed by static. A view number other than 1 or 2 reads as static.
double CRequiredLengthScreen::RequiredLength(int k) const
{
    const double st = StaticLengths()[k], se = SeismicLengths()[k];
    switch (m_lengthView) {
    case 1: return se * m_factorLength;
    case 2: return (se < st ? st : se) * m_factorLength;
    default: return st * m_factorLength;
    }
}

void CRequiredLengthScreen::LevelLengths(double (&out)[101]) const
{
    // Divides the display factor out again, so the values are in metres. Entry 0 is not written
    // here; the interface length comes from BaseLength.
    for (int k = 1; k <= 100; ++k) out[k] = RequiredLength(k) / m_factorLength;
}

void CRequiredLengthScreen::FillGrid()
{
    CSpread_7065& g = Sheet();
    const char* headers[] = {"LAYER #", "Elevation", "Required Minimum Length", "TYPE", "Designated Name"};
    external::PutExternalHeader(g, m_units, "0", "", m_required.headerTitleCols, headers, 5);
    const double widths[] = {8, 8, 5, 15}; // "TYPE" on one line
    for (int c = 1; c <= 4; ++c) g.SetColWidth(c, widths[c - 1]);
    g.SetProp203(4);
    g.SetProp204(5);
    g.SetBlockMode(true);
    results::tables::SetRowColors(g);
    WriteTitleAndRows();
    const CQzApp& app = theApp();
    // Column 4 does not depend on the view, so it is filled here once and left alone by
    // ChangeView. Grid rows count from 1 and the design types from 0, hence r - 1.
    for (int r = 1; r <= m_drawing.m_layerCount; ++r)
        results::tables::PutCell(g, 4, r, {external::DesignatedName(app, external::DesignTypeNumber(app, r - 1))});
    FinishGrid(4, m_drawing.m_layerCount);
}

// The title cell and columns 1 to 3 of the current view.
void CRequiredLengthScreen::WriteTitleAndRows()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::string unit = m_units != 0 ? " [ft]" : " [m]";
    results::tables::PutHeader(g, 1, external::Header(0),
                               ViewTitle(m_lengthView) + fw::Format("%.2f", RequiredLength(0)) + unit);
    // Called with block mode on from FillGrid and also on its own from ChangeView, so the mode
    // found on entry is put back at the end.
    const bool blockMode = g.Grid().GetBlockMode();
    g.SetBlockMode(true);
    for (int r = 1; r <= m_drawing.m_layerCount; ++r) {
        results::tables::PutCell(g, 1, r, {fw::Format("%.2f", m_drawing.m_layerElevation[r - 1])});
        // Takes r and not r - 1, because index 0 of the length arrays is the interface and layer 1
        // sits at index 1.
        results::tables::PutCell(g, 2, r, {fw::Format("%.2f", RequiredLength(r))});
        results::tables::PutCell(g, 3, r, {external::TypeText(external::DesignTypeNumber(app, r - 1))});
    }
    g.SetBlockMode(blockMode);
}

// Scales the stored fractions by the present client size: a left edge of 0.5 on a client 800 wide
// gives 400.
void CRequiredLengthScreen::RepaintPart(int i)
{
    const double W = m_clientWidth, H = m_clientHeight;
    const double* f = m_required.repaint[i];
    InvalidateRect({int(f[0] * W), int(f[1] * H), int(f[2] * W), int(f[3] * H)});
}

void CRequiredLengthScreen::ChangeView(int view)
{
    // Has to come first, since the steps below read the lengths and the title through the new view
    // number.
    m_lengthView = view;
    m_hintText = view == 2 ? " " : kHint;
    OnViewChanged();
    UpdateData(false);
    for (int i = 0; i < 3; ++i) RepaintPart(i);
    WriteTitleAndRows();
}

void CRequiredLengthScreen::OnStaticLengths() { ChangeView(0); }
void CRequiredLengthScreen::OnSeismicLengths() { ChangeView(1); }
void CRequiredLengthScreen::OnMinimumLengths() { ChangeView(2); }

// Row 3 becomes level 2, counted from 0 like the layers. In the combined view the level is 102,
// and OpenChosenDetail refuses that view anyway.
void CRequiredLengthScreen::OnGridClick(int col, int row)
{
    // Every click records its level first; only the row numbers go on.
    m_selectedLevel = m_lengthView == 2 ? 102 : row - 1;
    if (col != 0) return;
    // The corner cell stands for the interface, level -1. A click on header row -1000 leaves
    // -1001, which OpenChosenDetail rejects.
    if (row == -999) m_selectedLevel = m_lengthView == 2 ? 102 : -1;
    // Arms OpenChosenDetail, which does nothing while this flag is other than 0.
    m_detailShown = 0;
    RepaintPart(0);
}

// Level -1 is the lowest one accepted, and the + 1 below turns it into index 0, the interface. The
// length is handed on in display units, with 2 marking seismic and 1 static.
void CRequiredLengthScreen::OpenChosenDetail()
{
    if (m_selectedLevel < -1 || m_selectedLevel >= m_drawing.m_layerCount || m_detailShown != 0 || m_lengthView == 2)
        return;
    const bool seismicView = m_lengthView == 1;
    const double length =
        (seismicView ? SeismicLengths() : StaticLengths())[m_selectedLevel + 1] * m_factorLength;
    QueueDetail(m_required.detailClass, length, seismicView ? 2 : 1, "RESULTS");
}

// Compares two display lengths: true once the zone at the interface reaches the point load's
// distance.
bool CRequiredLengthScreen::PointLoadNoteDue() const { return RequiredLength(0) >= m_drawing.m_drawPointD; }
