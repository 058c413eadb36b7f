/*
 * Runs the dialog that shows the analysis results in a grid, with a static and a seismic view.
 * Opening it derives the values once into m_values, builds the header and writes the rows; the two
 * radio handlers then only set m_view and write the rows again from the same values. Each rewrite
 * ends with the rules that put "N/A" over checks the facing or geometry rules out. Export and
 * printing work on that same grid, so they carry the view last written.
 */
#include "results/tables/CAnalysisExtendedTable.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"

using namespace results::tables;

using On = fw::On<CAnalysisExtendedTable>;
// 1528 and 1529 are the two radio buttons. Their order must match m_view, 0 for static and 1 for
// seismic, because DoDataExchange ties the group to that number.
const fw::EventEntry CAnalysisExtendedTable::kEvents[] = {
    On::Command(1528, &CAnalysisExtendedTable::OnStaticResults),
    On::Command(1529, &CAnalysisExtendedTable::OnSeismicResults),
    On::Command(1857, &CAnalysisExtendedTable::OnCalculator),
    On::Command(2383, &CAnalysisExtendedTable::OnExcel),
    On::Command(2384, &CAnalysisExtendedTable::OnPrintTable),
};

CAnalysisExtendedTable::CAnalysisExtendedTable(const fw::DialogTemplate& t, const Columns& columns)
    : fw::Dialog(t, kEvents), m_columns(columns)
{
    SetGreyLook(*this);
}

void CAnalysisExtendedTable::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, 1528, m_view); }

bool CAnalysisExtendedTable::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The grid has to be attached before BuildHeader and WriteRows, which both write through
    // m_sheet.
    m_sheet.Attach(*GetDlgItem(m_columns.gridId)->GetGrid());
    const bool seismic = app.m_seismicNotApplicable != 1;
    // When seismic results do not apply both buttons are disabled, which holds the table in the
    // static view set below.
    GetDlgItem(1528)->EnableWindow(seismic);
    GetDlgItem(1529)->EnableWindow(seismic);
    // Comes before WriteRows and FinishRows, which take the layer count and the cell values from
    // m_values.
    DeriveValues(app);
    BuildHeader();
    m_view = 0;
    m_sheet.SetProp203(m_columns.count);
    m_sheet.SetProp204(20);
    m_sheet.SetBlockMode(true);
    SetRowColors(m_sheet);
    WriteRows();
    FinishRows(m_sheet, m_columns.count, m_values.n);
    HideDialogIdIfAsked(*this, app);
    return fw::Dialog::OnInitDialog();
}

void CAnalysisExtendedTable::BuildHeader()
{
    const CQzApp& app = theApp();
    const int cols = m_columns.count;
    // Four header rows: group titles in the first, column titles from the second, length units in
    // the last. The groups cover columns 1 to 3, 4 to 6, and 7 to the end, so a table of 12
    // columns gives the last group 6.
    m_sheet.SetColHeaderRows(4);
    m_sheet.AddCellSpan(1, HeaderRow(0), 3, 1);
    m_sheet.AddCellSpan(4, HeaderRow(0), 3, 1);
    m_sheet.AddCellSpan(7, HeaderRow(0), cols - 6, 1);
    m_sheet.SetCellType(1);
    m_sheet.AddCellSpan(0, HeaderRow(0), 1, 4);
    // Elevation and Length span two rows to leave the fourth free for their unit; the columns from
    // 3 on have no unit cell and span three.
    for (int c = 1; c <= 2; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 2);
    for (int c = 3; c <= cols; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 3);

    m_sheet.SetCol(0);
    m_sheet.SetRow(HeaderRow(0));
    m_sheet.SetProp373(3);
    PutHeader(m_sheet, 0, HeaderRow(0), "LAYER #");
    PutHeader(m_sheet, 1, HeaderRow(0), SpacedKindName(app.m_reinforcementKind));
    PutHeader(m_sheet, 4, HeaderRow(0), "Connection Strength");
    PutHeader(m_sheet, 7, HeaderRow(0), "Results of Analysis");
    PutHeader(m_sheet, 1, HeaderRow(1), "Elevation");
    PutHeader(m_sheet, 2, HeaderRow(1), "Length");
    PutHeader(m_sheet, 3, HeaderRow(1), "Type");
    for (int c = 4; c <= cols; ++c) PutHeader(m_sheet, c, HeaderRow(1), Title(app, c));
    PutHeader(m_sheet, 1, HeaderRow(3), LengthUnit(app.m_unitSystem));
    PutHeader(m_sheet, 2, HeaderRow(3), LengthUnit(app.m_unitSystem));

    // Grid columns count from 1 here because column 0 holds the layer number, while widths starts
    // at index 0.
    for (int c = 1; c <= cols; ++c) m_sheet.SetColWidth(c, m_columns.widths[c - 1]);
}

void CAnalysisExtendedTable::WriteRows()
{
    const CQzApp& app = theApp();
    const AnalysisTableValues& v = m_values;
    const bool seismic = m_view == 1;
    m_sheet.SetBlockMode(true);
    for (int i = 0; i < v.n; ++i) {
        // Data rows start at 1, so layer 0 goes to row 1.
        const int row = i + 1;
        // Elevation and length are plain values; Rule::None with a limit of 0 keeps them from
        // being judged.
        PutCell(m_sheet, 1, row, RatioCell(v.elevation[i], "%.2f", Rule::None, 0));
        PutCell(m_sheet, 2, row, RatioCell(v.length[i], "%.2f", Rule::None, 0));
        PutCell(m_sheet, 3, row, {std::to_string(v.type[i])});
        WriteChecks(app, i, seismic);
    }
    // Has to follow the loop, since it overwrites check cells just written, and has to run at each
    // view change because WriteRows fills them anew.
    ApplyNotApplicableRules();
}

void CAnalysisExtendedTable::ApplyNotApplicableRules()
{
    const CQzApp& app = theApp();
    const int n = m_values.n;
    // Without layers the block would run from row 1 back to row 0.
    if (n <= 0) return;
    // Selects the columns given over all layer rows and sets the alignment, colour and text for
    // the whole block at once. Black replaces any colour the check gave the cell.
    auto block = [&](int firstCol, int lastCol) {
        m_sheet.SetBlockMode(true);
        m_sheet.SetCol(firstCol);
        m_sheet.SetCol2(lastCol);
        m_sheet.SetRow(1);
        m_sheet.SetRow2(n);
        m_sheet.SetTypeHAlign(2);
        m_sheet.SetForeColor(fw::kBlack);
        m_sheet.SetValue("N/A");
    };
    const int facing = app.m_facingTypeAnl;
    // The rules may overlap without harm, as each writes the same text. Columns 4 to 6 are the
    // connection checks, so a wrap-around facing blanks the whole group and the panel facings only
    // its first column.
    if (facing == FACING_WRAP_AROUND) block(4, 6);
    if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) block(4, 4);
    // Sliding is dropped for back-to-back walls whose reinforced zones overlap: two lengths of 6
    // over a distance of 10 give 12 > 10. The column comes from m_columns because its place
    // depends on the layout.
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK &&
        2.0 * app.m_b2bReinfLength > app.m_b2bDistanceW)
        block(m_columns.slidingCol, m_columns.slidingCol);
    if (app.m_ncmaActive == 0 && app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS) block(4, 4);
}

void CAnalysisExtendedTable::OnStaticResults()
{
    // WriteRows reads m_view, so it is set first; UpdateData(false) then carries it to the radio
    // buttons.
    m_view = 0;
    WriteRows();
    UpdateData(false);
}

void CAnalysisExtendedTable::OnSeismicResults()
{
    m_view = 1;
    WriteRows();
    UpdateData(false);
}

void CAnalysisExtendedTable::OnCalculator() { StartCalculator(); }

void CAnalysisExtendedTable::OnExcel() { fw::ExportGridTable(m_sheet, theApp().m_dataFolder, theApp().m_projectTitle); }

void CAnalysisExtendedTable::OnPrintTable()
{
    fw::PrintGridTable(m_sheet, "Summary of Analysis Layout Results", theApp().m_documentPath);
}
