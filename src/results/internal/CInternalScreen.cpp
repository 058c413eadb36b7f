/*
 * Runs the static and seismic views of a layer grid and opens the detail of a clicked layer.
 * InitScreen sets the layer count and height, and FillGrid lays out the grid and writes its rows;
 * the two result buttons go through ShowView, which rewrites the rows in place. With a chart, a
 * click only records the layer and invalidates an area, and OnPaint then posts the opening of the
 * detail; without one, the click opens it directly. Subclasses supply the rows, the layout, the
 * detail and any chart.
 */
#include "results/internal/CInternalScreen.h"

#include "framework/gfx/DC.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {
const char* const kStaticHint = "Click on numeral buttons to view Tmax ";
const char* const kSeismicHint = "Click on numeral buttons to view Tmax and Tmd";
} // namespace

using On = fw::On<CInternalScreen>;
const fw::EventEntry CInternalScreen::kEvents[] = {
    On::Paint(&CInternalScreen::OnPaint),
    On::Command(1528, &CInternalScreen::OnStaticResults),
    On::Command(1529, &CInternalScreen::OnSeismicResults),
};

CInternalScreen::CInternalScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, bool hasChart)
    : CResultFrame(t, info), m_hasChart(hasChart)
{
    AddEvents(kEvents);
}

void CInternalScreen::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1519, m_clickLabel);
    // Button 1528 stands for choice 0 and 1529 for choice 1, the same values ShowView receives.
    fw::DDX_Radio(dx, 1528, m_resultsChoice);
}

void CInternalScreen::ShowIf(int id, bool shown)
{
    // The null test lets a screen whose template lacks the control call this without effect.
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(shown ? fw::SW_SHOW : fw::SW_HIDE);
}

void CInternalScreen::InitScreen()
{
    const CQzApp& app = theApp();
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    m_totalHeight = internal::WallHeightShown(app, m_factorLength);
    // Both buttons are disabled together when seismic results do not apply, so the view stays on
    // its current choice.
    for (int id : {1528, 1529})
        if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(app.m_seismicNotApplicable != 1);
    ShowIf(2790, false);
    m_clickLabel = kStaticHint;
    InitInternal();
}

void CInternalScreen::FillGrid()
{
    // m_gridCols is read only after LayoutGrid has run, so an override may set it there.
    LayoutGrid();
    WriteRows();
    FinishGrid(m_gridCols, m_layerCount);
}

void CInternalScreen::PutHeader(int headerRows, const std::vector<Group>& groups, const std::vector<Column>& columns)
{
    CSpread_7065& g = Sheet();
    BeginGrid(headerRows);
    g.SetTypeHAlign(2);
    Header(0, 0, "LAYER #");
    HeaderSpan(0, 0, 1, headerRows);
    g.SetProp373(3);
    for (const Group& gr : groups) {
        Header(gr.first, 0, gr.text);
        if (gr.count > 1) HeaderSpan(gr.first, 0, gr.count, 1);
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        const Column& c = columns[i];
        Header(col, 1, c.header);
        // Column texts start in header row 1. With six header rows, a column without a unit spans
        // five rows; one with a unit spans four and leaves the last row for it. A unit column thus
        // needs at least three header rows.
        HeaderSpan(col, 1, 1, c.unit == 0 ? headerRows - 1 : headerRows - 2);
        if (c.unit != 0)
            Header(col, headerRows - 1,
                   c.unit == 1   ? LengthUnit()
                   : c.unit == 2 ? ForceUnit()
                   : c.unit == 3 ? std::string("[ % ]")
                                 : std::string(m_units != 0 ? "[lb/ft²]" : "[kPa]"));
        g.SetColWidth(col, c.width);
    }
}

void CInternalScreen::WriteRows()
{
    CSpread_7065& g = Sheet();
    // The block mode is saved here and restored at the end, so a rewrite from ShowView leaves the
    // grid in the mode it had.
    const bool blockMode = g.Grid().GetBlockMode();
    const std::vector<internal::Row> rows = Rows(m_resultsChoice == 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const internal::Row& row = rows[i];
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const int col = static_cast<int>(c) + 1;
            // colourCol counts grid columns from 1, like col. Only that cell is coloured, and any
            // colour other than black or dark green comes out red.
            if (col == row.colourCol && row.colour != internal::Row::Colour::Black)
                Value(col, r, row.cells[c],
                      row.colour == internal::Row::Colour::DarkGreen ? results::tables::kDarkGreen
                                                                     : results::tables::kRed);
            else
                Value(col, r, row.cells[c]);
        }
        // A negative status means no STATUS cell. Otherwise it goes in the column after the last
        // data cell: six cells put it in column 7.
        if (row.status >= 0) {
            const int col = static_cast<int>(row.cells.size()) + 1;
            g.SetCol(col);
            g.SetCol2(col);
            g.SetRow(r);
            g.SetRow2(r);
            g.SetCellType(10);
            g.SetTypeHAlign(2);
            g.SetText(row.status == 1 ? "1" : "0");
        }
    }
    g.SetBlockMode(blockMode);
}

void CInternalScreen::ShowView(int choice)
{
    // The choice is stored first because UpdateData(false) sends it to the buttons and WriteRows
    // selects its rows by it.
    m_resultsChoice = choice;
    const int method = theApp().m_designMethod;
    ShowIf(2790, choice == 1 && HasCalculatedCdr() &&
                     (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020));
    if (m_hasChart) {
        const double W = m_clientWidth, H = m_clientHeight;
        // For a client area of 1000 by 600 this repaints x from 450 to 1000 and y from 0 to 270.
        // The sizes come from the last OnPaint and are 0 before it.
        InvalidateRect({int(0.45 * W), 0, int(W), int(0.45 * H)});
    }
    m_clickLabel = choice == 1 ? SeismicHint() : kStaticHint;
    UpdateData(false);
    ViewHeaders(choice == 1);
    WriteRows();
}

std::string CInternalScreen::SeismicHint() const { return kSeismicHint; }

void CInternalScreen::OnStaticResults() { ShowView(0); }
void CInternalScreen::OnSeismicResults() { ShowView(1); }

void CInternalScreen::OnGridClick(int col, int row)
{
    // Only the layer numbers open a detail; header rows and cells do nothing.
    if (col != 0 || IsHeaderRow(row) || !ClickOpens(m_resultsChoice == 1)) return;
    // Grid rows count from 1 and layers from 0. Without a chart the range is checked here; with
    // one, OnPaint checks it.
    const int k = row - 1;
    if (!m_hasChart) {
        if (k < 0 || k >= m_layerCount) return;
        fw::DialogArgs args;
        internal::PutDetailArgs(Detail(k, m_resultsChoice == 1), args);
        OpenByName("CM100GridIS", args);
        return;
    }
    m_selectedLayer = k;
    // Clearing this flag arms the next paint to open the detail, and the invalidation below brings
    // that paint about.
    m_detailShown = 0;
    const double W = m_clientWidth, H = m_clientHeight;
    InvalidateRect({int(0.5 * W), 0, int(W), int(0.45 * H)});
}

void CInternalScreen::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Rect client = GetClientRect();
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    DrawChart(dc);
    // Layer indices end at 99 at most, so both 102 and -2 fail this range test and mean that
    // nothing is selected.
    if (m_selectedLayer < 0 || m_selectedLayer >= m_layerCount || m_detailShown != 0) return;
    // Set before the OpensDetail test, so each click is used up by one paint even when the view
    // refuses a detail; later repaints do not open it again.
    m_detailShown = 1;
    const bool seismic = m_resultsChoice == 1;
    if (!OpensDetail(seismic)) return;
    // A modal screen cannot open inside the paint: it opens right after it.
    fw::DialogArgs args;
    internal::PutDetailArgs(Detail(m_selectedLayer, seismic), args);
    // args is captured by value because the callback runs after OnPaint has returned and its
    // locals are gone; mutable lets that copy be passed on as non-const.
    PostAfterPaint([this, args]() mutable {
        OpenByName("CM100GridIS", args);
        m_selectedLayer = -2;
    });
}
