// Dialog 519: the combined global results screen.

#include "global/results/CGlobalResults.h"

#include "framework/core/Format.h"
#include "framework/ui/DialogTemplate.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>

using namespace globalresults;

namespace {

constexpr long kEditCell = 1, kCentred = 2, kWrapKept = 3;
// The layer table and the toe table are both printed under this title; the deep table has its own
// in GlobalResultsScreen.
constexpr const char* kFaceTitle = "Global Results of Circles Emerging at the Face";

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CGlobalResults;
// The ids written as numbers must agree with the event tables: 2383 to 2388 are bound in kEvents
// below, 1792 in the base class. The Static radio carries Group and stands directly before
// Seismic, so DDX_Radio on kStatic maps m_seismicShown 0 to static and 1 to seismic, although
// Seismic is drawn to the left.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "R E S U L T S    O F   C I R C L E S   E M E R G I N G   A T   F A C E", {130, 4, 280, 8}, Center},
    // Narrower than its frame so that NOTE sits beside it, covering no cell.
    {D::kGridLayers, GridControl, "", {7, 14, 458, 108}},
    {1792, PictureButton, "NOTE", {467, 16, 27, 20}},
    {2384, PictureButton, "PRINT_TABLE", {54, 123, 12, 10}},
    {2383, PictureButton, "EXCEL", {69, 123, 12, 10}},
    {D::kToe, Button, "Toe", {7, 134, 20, 11}},
    {-1, Static, "             Toe : ", {33, 134, 67, 10}, Right},
    {D::kGridToe, GridControl, "", {104, 134, 391, 22}},
    {2386, PictureButton, "PRINT_TABLE", {54, 147, 12, 10}},
    {2385, PictureButton, "EXCEL", {69, 147, 12, 10}},
    {-1, Static, "R E S U L T S    O F    D E E P -- S E A T E D     C I R C L E S", {189, 157, 239, 8}},
    {D::kGridDeep, GridControl, "", {83, 166, 411, 89}},
    {1857, PictureButton, "CALCULATOR", {25, 200, 33, 24}},
    {2388, PictureButton, "PRINT_TABLE", {40, 247, 12, 10}},
    {2387, PictureButton, "EXCEL", {55, 247, 12, 10}},
    {D::kStatic, Radio, "Sta&tic Results", {291, 257, 57, 17}, Auto | Group | PushLike},
    {D::kSeismic, Radio, "Seis&mic Results", {233, 257, 57, 17}, Auto | PushLike},
    {-1, Frame, "", {15, 134, 1, 130}},
    {-1, Frame, "", {15, 264, 83, 1}},
    {-1, Frame, "", {98, 257, 123, 20}},
    {-1, Static, "Click on numeral buttons to", {100, 259, 119, 8}, Center},
    {-1, Static, "view detailed intermediate results", {100, 267, 119, 8}, Center},
    {D::kViewAll, Button, "View all calculated critical circles", {352, 257, 72, 22}, Multiline},
    {D::kCallDxf, PictureButton, "CALL_DXF", {428, 257, 66, 17}},
    {D::kKhStatement, Static, "", {7, 279, 270, 16}, Multiline},
    {2346, Static, "IDD_GLOBAL_RESULTS", {337, 285, 88, 8}},
    {fw::IDOK, DefButton, "&RETURN", {429, 278, 50, 15}},
};
const fw::DialogTemplate kTemplate{519, "IDD_GLOBAL_RESULTS", "Compound/Global Analysis Results",
                                   {0, 0, 500, 300}, {"Arial", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CGlobalResults>;
// The table buttons come in pairs of Excel and print: 2383/2384 for the layers, 2385/2386 for the
// toe, 2387/2388 for the deep points. They go through void wrappers that drop the bool result. The
// view switch, NOTE and the DXF button are bound by the base class.
const fw::EventEntry CGlobalResults::kEvents[] = {
    On::Command(kToe, &CGlobalResults::OnToe),
    On::Command(2383, &CGlobalResults::OnExcelLayersCommand),
    On::Command(2384, &CGlobalResults::OnPrintLayersCommand),
    On::Command(2385, &CGlobalResults::OnExcelToeCommand),
    On::Command(2386, &CGlobalResults::OnPrintToeCommand),
    On::Command(2387, &CGlobalResults::OnExcelDeepCommand),
    On::Command(2388, &CGlobalResults::OnPrintDeepCommand),
};

// The true marks the combined screen. The base class uses it for the caption, the wording of the
// seismic statement and the drawing kind given to the DXF dialog.
CGlobalResults::CGlobalResults() : GlobalResultsScreen(layout::kTemplate, true) { AddEvents(kEvents); }

// The order matters. OpenScreen sets m_lengthFactor, which the elevations and row values are
// multiplied by, and each sheet must be attached to its grid before it is set up. The governing
// circles come last because finding them refills rows in tables that must already have their
// columns.
void CGlobalResults::InitScreen()
{
    const CQzApp& app = theApp();
    OpenScreen();
    BindGrid(kGridLayers, m_gridLayers, [this](int col, int row) { OnLayerGridClick(col, row); });
    BindGrid(kGridToe, m_gridToe, [this](int col, int row) { OnToeGridClick(col, row); });
    // The limit matches the 100 elements of m_layerElevationDisplay and keeps layer indexes at
    // 0..99, below the toe's slot 100. Row filling and click checks use this count too.
    m_layerRowCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    // With imperial units a layer at 2 m is kept as 6.56 ft.
    for (int i = 0; i < m_layerRowCount; ++i) m_layerElevationDisplay[i] = app.m_layoutElevation[i] * m_lengthFactor;
    SetUpLayerTable();
    SetUpToeTable();
    SetUpDeepTable(5);
    FindGoverningCircles();
}

// Searches both banks at once, so switching the view later needs no new search. It ends in the
// static view whichever view was shown before, and that call refills the three tables with the new
// marks.
void CGlobalResults::FindGoverningCircles()
{
    const CQzApp& app = theApp();
    StoreGoverning(FindGoverning(app, 0, true, m_layerRowCount), FindGoverning(app, 1, true, m_layerRowCount));
    OnStaticResults();
}

// Called by the base class on each change of view, before the deep rows are filled. The header
// above the status pictures is rewritten as well, because the static and seismic views are judged
// by different prescribed values.
void CGlobalResults::FillOtherRows()
{
    results::tables::PutHeader(m_gridLayers, 10, HeaderRow(0), PrescribedTitle(theApp(), m_seismicShown));
    // Values start in column 3 here because columns 1 and 2 hold the layer's elevation and length;
    // the toe row has neither and starts in column 1.
    for (int e = 0; e < m_layerRowCount; ++e) FillRow(m_gridLayers, Table::Layers, e, e + 1, 3);
    FillRow(m_gridToe, Table::Toe, kToeExit, 1, 1);
}

// Builds five header rows: two for group titles, two for column names and one for units. The
// column order must match what FillRow writes and what OnLayerGridClick tests: Fs in 8, STATUS in
// 9, the picture in 10 and the re-run button in 11.
void CGlobalResults::SetUpLayerTable()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = m_gridLayers;
    const auto header = [&](int col, int k, const std::string& text) {
        results::tables::PutHeader(g, col, HeaderRow(k), text);
    };
    g.SetColHeaderRows(5);
    g.AddCellSpan(0, HeaderRow(0), 1, 5);
    g.AddCellSpan(1, HeaderRow(0), 2, 2);
    g.AddCellSpan(3, HeaderRow(0), 2, 2);
    g.AddCellSpan(5, HeaderRow(0), 3, 2);
    g.AddCellSpan(8, HeaderRow(0), 2, 2);
    for (int col = 1; col <= 7; ++col) g.AddCellSpan(col, HeaderRow(2), 1, 2);
    // These four columns carry no unit, so their names also take the fifth row, which columns 1 to
    // 7 leave free for it.
    for (int col = 8; col <= 11; ++col) g.AddCellSpan(col, HeaderRow(2), 1, 3);
    g.AddCellSpan(10, HeaderRow(0), 1, 2);
    g.AddCellSpan(11, HeaderRow(0), 1, 2);
    g.SetCellType(kEditCell);
    g.SetTypeHAlign(kCentred);
    g.SetProp373(kWrapKept);
    header(0, 0, "LAYER #");
    header(1, 0, "Reinforcement Layer");
    header(1, 2, "Elevation");
    header(2, 2, "Length");
    header(3, 0, "Slip Circle Emerges at :");
    header(3, 2, "X");
    header(4, 2, "Y");
    header(5, 0, "Critical Circle");
    header(5, 2, "Radius");
    header(6, 2, "Xc");
    header(7, 2, "Yc");
    header(8, 0, "Factor of Safety, Fs");
    header(8, 2, "Calculated");
    g.SetProp373(kWrapKept);
    // Outside DESIGN mode there is no verdict to show, and FillRow leaves the cells under this
    // title blank.
    header(9, 2, app.m_mode == MODE_DESIGN ? "STATUS" : "N/A");
    header(10, 0, PrescribedTitle(app, m_seismicShown));
    header(10, 2, "Calculated Fs :");
    header(11, 0, "NOTE");
    header(11, 2, "Single Run");
    const std::string unit = results::tables::LengthUnit(app.m_unitSystem);
    for (int col = 1; col <= 7; ++col) header(col, 4, unit);
    const double widths[] = {7, 7, 6, 6, 7, 7, 7, kFsWidth, kStatusWidth, 20, 6};
    for (int col = 1; col <= 11; ++col) g.SetColWidth(col, widths[col - 1]);
    g.SetProp203(11);
    g.SetProp204(5);
    g.SetBlockMode(true);
    results::tables::SetRowColors(g);
    // This first fill gives the rows their contents; FindGoverningCircles fills them again once
    // the marks are known.
    for (int e = 0; e < m_layerRowCount; ++e) FillRow(g, Table::Layers, e, e + 1, 3);
    results::tables::FinishRows(g, 11, m_layerRowCount);
}

// The toe table has no header of its own. Its nine columns repeat layer columns 3 to 11 with the
// same widths, so a value in layer column 8 stands in toe column 6.
void CGlobalResults::SetUpToeTable()
{
    CSpread_7065& g = m_gridToe;
    const double widths[] = {6, 6, 7, 7, 7, kFsWidth, kStatusWidth, 20, 6};
    for (int col = 1; col <= 9; ++col) g.SetColWidth(col, widths[col - 1]);
    g.SetTypeHAlign(kCentred);
    g.SetProp203(9);
    g.SetProp204(1);
    g.SetBlockMode(true);
    results::tables::SetRowColors(g);
    FillRow(g, Table::Toe, kToeExit, 1, 1);
    results::tables::FinishRows(g, 9, 1);
}

// --- row commands ---

void CGlobalResults::OnToe() { ShowCircle(kToeExit); }

// Column 0 opens the circle, 10 the note for the status and 11 a new search. Row 3 stands for
// layer index 2.
void CGlobalResults::OnLayerGridClick(int col, int row)
{
    // The row becomes an array index below, so clicks outside the layer rows must stop here.
    if (row < 1 || row > m_layerRowCount) return;
    const int e = row - 1;
    switch (col) {
    case 0: ShowCircle(e); break;
    case 10: ShowStatusNote(StatusOf(e)); break;
    case 11: ReSearchExit(e); break;
    default: break;
    }
}

// Columns 8 and 9 do what 10 and 11 do in the layer table, as the elevation and length columns are
// absent. The circle itself is opened with the Toe button.
void CGlobalResults::OnToeGridClick(int col, int row)
{
    if (row != 1) return;
    switch (col) {
    case 8: ShowStatusNote(StatusOf(kToeExit)); break;
    case 9: ReSearchExit(kToeExit); break;
    default: break;
    }
}

// --- tables out ---

bool CGlobalResults::OnExcelLayers() { return fw::ExportGridTable(m_gridLayers, theApp().m_dataFolder, theApp().m_projectTitle); }
bool CGlobalResults::OnPrintLayers() { return fw::PrintGridTable(m_gridLayers, kFaceTitle, theApp().m_documentPath); }
bool CGlobalResults::OnExcelToe() { return fw::ExportGridTable(m_gridToe, theApp().m_dataFolder, theApp().m_projectTitle); }
bool CGlobalResults::OnPrintToe() { return fw::PrintGridTable(m_gridToe, kFaceTitle, theApp().m_documentPath); }
