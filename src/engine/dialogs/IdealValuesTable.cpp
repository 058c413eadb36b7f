/*
 * Lays out a result grid with layered headings and supplies the base dialog that handles the
 * controls around it. ReadRun has to come first, since it attaches the grid and sets the units,
 * mode and layer count that later steps use; BuildTable sets headings and column formats, SetCell
 * puts in the values, and FinishOpening locks the rows and opens the dialog. ShowEfficiency
 * expects the sums m_S1 to m_S4 to be set beforehand and turns them into the texts that
 * DoDataExchange shows.
 */
#include "engine/dialogs/IdealValuesTable.h"

#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/gfx/DesignBox.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/GridTableOutput.h"
#include "notes/NotesEquations.h"

#include <algorithm>
#include <cmath>

namespace ideal {

namespace {
constexpr int kHeaderRow1 = fw::Grid::kHeaderRowBase; // header row k is kHeaderRow1 + k - 1
constexpr int kMaxLayers = 100;
constexpr long kNumberCell = 13;
constexpr long kCentred = 2;
constexpr int kVisibleRows = 8;

void SetHeader(CSpread_7065& sheet, int col, int headerRow, int rows, const std::string& text)
{
    sheet.SetCol(col);
    sheet.SetRow(kHeaderRow1 + headerRow - 1);
    sheet.SetText(text);
    if (rows > 1) sheet.AddCellSpan(col, kHeaderRow1 + headerRow - 1, 1, rows);
}
} // namespace

std::string Number(const char* format, double value)
{
    if (!std::isfinite(value)) return "N/A";
    return fw::Format(format, value);
}

void BuildTable(CSpread_7065& sheet, int headerRows, std::span<const Group> groups, std::span<const Column> columns)
{
    const int cols = static_cast<int>(columns.size());
    sheet.SetColHeaderRows(headerRows);
    sheet.SetProp203(cols);
    sheet.SetProp204(kVisibleRows);

    sheet.SetCol(0);
    sheet.SetRow(-1);
    sheet.SetProp373(3);
    SetHeader(sheet, 0, 1, headerRows, "LAYER #");

    for (const Group& g : groups) {
        sheet.SetCol(g.firstCol);
        sheet.SetRow(kHeaderRow1);
        sheet.SetText(g.text);
        sheet.AddCellSpan(g.firstCol, kHeaderRow1, g.cols, 2);
    }
    for (int c = 1; c <= cols; ++c) {
        const Column& column = columns[c - 1];
        // With headerRows = 5 a heading with a unit spans rows 3 and 4 and the unit takes row 5,
        // while one without spans rows 3 to 5. A unit needs at least 4 header rows, or it would
        // overwrite the heading.
        if (column.unit.empty()) {
            SetHeader(sheet, c, 3, headerRows - 2, column.heading);
        } else {
            SetHeader(sheet, c, 3, headerRows - 3, column.heading);
            SetHeader(sheet, c, headerRows, 1, column.unit);
        }
        sheet.SetColWidth(c, column.width);
        sheet.SetCol(c);
        sheet.SetRow(-1);
        sheet.SetCellType(kNumberCell);
        sheet.SetTypeNumberDecPlaces(static_cast<short>(column.decimals));
        sheet.SetTypeHAlign(kCentred);
    }
    sheet.SetOddEvenRowColor(fw::RGB(206, 255, 255), fw::kBlack, fw::RGB(255, 255, 185), fw::kBlack);
}

void FinishTable(CSpread_7065& sheet, int cols, int layers)
{
    auto lockRows = [&](int first, int last) {
        // An empty range is skipped: 0 layers drops the first call and 100 layers the second,
        // which would run from 101 to 100.
        if (first > last) return;
        sheet.SetBlockMode(true);
        sheet.SetCol(1);
        sheet.SetCol2(cols);
        sheet.SetRow(first);
        sheet.SetRow2(last);
        sheet.SetProp12(true);
        sheet.SetProp64(true);
        sheet.SetProp97(true);
    };
    lockRows(1, layers);
    lockRows(layers + 1, kMaxLayers);
    // Block mode has to be off again, or later single-cell access would still act on a range.
    sheet.SetBlockMode(false);
    sheet.SetProp68(layers);
}

void SetCell(CSpread_7065& sheet, int col, int row, const std::string& text)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetValue(text);
}

Dialog::Dialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events) : fw::Dialog(t, events)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void Dialog::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2104, m_textE);
    fw::DDX_Text(dx, 2040, m_textE1);
    fw::DDX_Text(dx, 2041, m_textE2);
    fw::DDX_Radio(dx, 1528, m_view);
    fw::DDX_Text(dx, 2050, m_targetStrengthText);
    fw::DDX_Text(dx, 2051, m_targetConnectionText);
}

void Dialog::ReadRun()
{
    const CQzApp& app = theApp();
    m_sheet.Attach(*GetDlgItem(2375)->GetGrid());
    m_unitSystem = app.m_unitSystem;
    const UnitFactors u = UnitFactorsFor(m_unitSystem);
    m_fL = u.length;
    m_fF = u.forcePerLength;
    m_analysis = app.m_mode == MODE_ANALYSIS;
    m_lrfd = IsLrfdMethod(app.m_designMethod);
    m_P = m_lrfd ? 100.0 : app.m_seismicFsOverallPercent;
    // Analysis and design keep the facing in separate fields, so the mode decides which one
    // counts.
    m_wrapAround = (m_analysis ? app.m_facingTypeAnl : app.m_facingType) == FACING_WRAP_AROUND;
    // The limit of 100 equals the size of m_elevation, so the loop cannot write past it.
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < m_layerCount; ++i) m_elevation[i] = app.m_layoutElevation[i] * m_fL;

    const bool seismic = app.m_seismicNotApplicable != 1;
    GetDlgItem(1528)->EnableWindow(seismic);
    GetDlgItem(1529)->EnableWindow(seismic);
    // Both view radios are greyed when seismic does not apply, so the view has to start at 0, the
    // static one.
    m_view = 0;
}

bool Dialog::FinishOpening(int columns)
{
    FinishTable(m_sheet, columns, m_layerCount);
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void Dialog::ShowEfficiency()
{
    // With m_S1 = 180 and m_S3 = 240, E1 is 0.75; with m_S2 = 90 and m_S4 = 100, E2 is 0.90, and E
    // shows the larger, 0.90. A zero divisor is raised to kMinRatio, which keeps the quotient
    // finite.
    const double E1 = m_S1 / AtLeastMinRatio(m_S3);
    const double E2 = m_S2 / AtLeastMinRatio(m_S4);
    m_textE1 = Number("%.2f", E1);
    m_textE2 = m_wrapAround ? "N/A" : Number("%.2f", E2);
    m_textE = Number("%.2f", std::max(E1, E2));
}

void Dialog::OnEfficiency()
{
    CEfficiency note;
    note.DoModal();
}

namespace {
// Centred in the box at the dialog's 8 points, the index as the program
// sets K's indices.
void DrawLayerSum(fw::DC& dc, const fw::Rect& r, std::string_view sum)
{
    // The font height is negative here, as Windows gives character heights, so the sign is turned
    // to get a positive em.
    const double em = -dc.PointFont(80, "MS Sans Serif").height;
    fw::DesignBox box(dc, r, fw::Size{r.Width(), r.Height()});
    box.CentredRuns(r.Width() / 2.0, 0, em, {{sum}, {"i", fw::RunPos::Sub}});
}
} // namespace

void Dialog::OnDrawSumRequired(fw::DC& dc, const fw::Rect& r) { DrawLayerSum(dc, r, "\u03a3 ( T-required )"); }

void Dialog::OnDrawSumAllowable(fw::DC& dc, const fw::Rect& r) { DrawLayerSum(dc, r, "\u03a3 ( T-allowable )"); }

void Dialog::OnExcel() { fw::ExportGridTable(m_sheet, theApp().m_dataFolder, theApp().m_projectTitle); }

} // namespace ideal
