// Dialog 1078: the analysis extended table of the stiffness method 2020.

#include "results/tables/CAnalysisLayoutTable_Stiff.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {2363, GridControl, "", {7, 7, 516, 242}},
    {1528, Radio, "Sta&tic results", {350, 258, 64, 16}, Group | TabStop | Auto | PushLike},
    {1529, Radio, "Seis&mic results", {282, 258, 64, 16}, Auto | PushLike},
    {1857, PictureButton, "CALCULATOR", {200, 261, 12, 10}, Group},
    {2383, PictureButton, "EXCEL", {222, 261, 12, 10}},
    {2384, PictureButton, "PRINT_TABLE", {244, 261, 12, 10}},
    {2346, Static, "IDD_ANALYSIS_LAYOUT_TABLE_STIFF", {7, 264, 130, 8}},
    {fw::IDOK, DefButton, "&RETURN", {464, 259, 59, 16}},
};
const fw::DialogTemplate kTemplate{1078, "IDD_ANALYSIS_LAYOUT_TABLE_STIFF", "Analysis Layout -- extended table",
                                   {0, 0, 530, 282}, {"Arial", 8}, kControls};
} // namespace layout

using namespace results::tables;

constexpr int kCols = 11;

std::string CdrStrengthTitle(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "CDR\n(Geogrid Strength)";
    case REINF_GEOTEXTILE: return "CDR\n(Geotextile Strength)";
    case REINF_METAL_MAT: return "CDR\n(Metal Mats Strength)";
    case REINF_METAL_STRIP: return "CDR\n{Metal Strip Strength)";
    default: return "";
    }
}

} // namespace

std::string CAnalysisLayoutTable_Stiff::ColumnTitle(const CQzApp& app, int col)
{
    const int kind = app.m_reinforcementKind;
    const bool crult = app.m_useConnectionCRultCRcr == 1 && app.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    switch (col) {
    case 4: return crult ? "N / A" : "CDR (pullout criterion)";
    case 5: return crult ? "CDR (connection Strength)" : "CDR (break criterion)";
    case 6:
        if (!crult && kind == REINF_GEOGRID) return "CDR (geogrid strength)";
        if (!crult && kind == REINF_GEOTEXTILE) return "CDR (geotextile strength)";
        return CdrStrengthTitle(kind);
    case 7: return KindName(kind).empty() ? "" : KindName(kind) + " Strength, CDR";
    case 8: return "Reinforcemet\nStrain\n%";
    case 9: return "Pullout Resistance, CDR";
    case 10: return "Direct Sliding,\nCDR";
    case 11: return "Eccentricity, e/L";
    default: return "";
    }
}

using On = fw::On<CAnalysisLayoutTable_Stiff>;
const fw::EventEntry CAnalysisLayoutTable_Stiff::kEvents[] = {
    On::Command(1528, &CAnalysisLayoutTable_Stiff::OnStaticResults),
    On::Command(1529, &CAnalysisLayoutTable_Stiff::OnSeismicResults),
    On::Command(1857, &CAnalysisLayoutTable_Stiff::OnCalculator),
    On::Command(2383, &CAnalysisLayoutTable_Stiff::OnExcel),
    On::Command(2384, &CAnalysisLayoutTable_Stiff::OnPrintTable),
};

CAnalysisLayoutTable_Stiff::CAnalysisLayoutTable_Stiff() : fw::Dialog(layout::kTemplate, kEvents) { SetGreyLook(*this); }

void CAnalysisLayoutTable_Stiff::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, 1528, m_view); }

bool CAnalysisLayoutTable_Stiff::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_sheet.Attach(*GetDlgItem(2363)->GetGrid());
    const bool seismic = app.m_seismicNotApplicable != 1;
    GetDlgItem(1528)->EnableWindow(seismic);
    GetDlgItem(1529)->EnableWindow(seismic);
    DeriveAnalysisTableValues(app, true, m_values);
    // The stiffness method counts as LRFD whatever the table's method code.
    m_values.reqPullout = app.m_cdrPullout;
    m_values.reqSliding = app.m_cdrSliding;
    m_values.reqEoL = app.m_eLLimitLayersLrfd;
    m_values.Ps = m_values.Pp = m_values.Po = 100.0;
    BuildHeader();
    m_view = 0;
    m_sheet.SetProp203(kCols);
    m_sheet.SetProp204(20);
    m_sheet.SetBlockMode(true);
    SetRowColors(m_sheet);
    WriteRows();
    FinishRows(m_sheet, kCols, m_values.n);
    HideDialogIdIfAsked(*this, app);
    return fw::Dialog::OnInitDialog();
}

void CAnalysisLayoutTable_Stiff::BuildHeader()
{
    const CQzApp& app = theApp();
    m_sheet.SetColHeaderRows(4);
    m_sheet.AddCellSpan(1, HeaderRow(0), 3, 1);
    m_sheet.AddCellSpan(4, HeaderRow(0), 3, 1);
    m_sheet.AddCellSpan(7, HeaderRow(0), 5, 1);
    m_sheet.SetCellType(1);
    m_sheet.AddCellSpan(0, HeaderRow(0), 1, 4);
    for (int c = 1; c <= 2; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 2);
    for (int c = 3; c <= kCols; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 3);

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
    for (int c = 4; c <= kCols; ++c) PutHeader(m_sheet, c, HeaderRow(1), ColumnTitle(app, c));
    PutHeader(m_sheet, 1, HeaderRow(3), LengthUnit(app.m_unitSystem));
    PutHeader(m_sheet, 2, HeaderRow(3), LengthUnit(app.m_unitSystem));

    const double widths[kCols] = {8, 8, 5, 8, 8, 8, 8, 12, 10, 8, 9}; // strain and pullout headings whole on their lines
    for (int c = 1; c <= kCols; ++c) m_sheet.SetColWidth(c, widths[c - 1]);
}

void CAnalysisLayoutTable_Stiff::WriteRows()
{
    const CQzApp& app = theApp();
    const AnalysisTableValues& v = m_values;
    const bool seismic = m_view == 1;
    const int s = seismic ? 1 : 0;
    const double eLimit = seismic ? app.m_seismicEoLSlidingLrfd : v.reqEoL;
    m_sheet.SetBlockMode(true);
    for (int i = 0; i < v.n; ++i) {
        const int row = i + 1;
        PutCell(m_sheet, 1, row, RatioCell(v.elevation[i], "%.2f", Rule::None, 0));
        PutCell(m_sheet, 2, row, RatioCell(v.length[i], "%.2f", Rule::None, 0));
        PutCell(m_sheet, 3, row, {std::to_string(v.type[i])});
        PutCell(m_sheet, 4, row, RatioCell(v.connPull[s][i], "%.2f", Rule::A, 1.0));
        PutCell(m_sheet, 5, row, RatioCell(v.connTavail[s][i], "%.2f", Rule::A, app.m_reqCdrStrength));
        PutCell(m_sheet, 6, row, NotApplicableCell());
        PutCell(m_sheet, 7, row, RatioCell(v.strength[s][i], "%.3f", Rule::A, app.m_reqCdrStrength));
        if (seismic) {
            PutCell(m_sheet, 8, row, NotApplicableCell());
        } else {
            CellValue strain = RatioCell(v.strain[i], "%.3f", Rule::None, 0);
            strain.coloured = true;
            strain.color = v.strain[i] < v.strainLimit[i] ? kDarkGreen : kRed;
            PutCell(m_sheet, 8, row, strain);
        }
        PutCell(m_sheet, 9, row, RatioCell(v.pullout[s][i].value, "%.3f", Rule::B, app.m_cdrPullout));
        PutCell(m_sheet, 10, row, RatioCell(v.sliding[s][i], "%.3f", Rule::B, app.m_cdrSliding));
        PutCell(m_sheet, 11, row, RatioCell(v.ecc[s][i], "%.4f", Rule::C, eLimit));
    }
    ApplyNotApplicableRules();
}

void CAnalysisLayoutTable_Stiff::ApplyNotApplicableRules()
{
    const CQzApp& app = theApp();
    const int n = m_values.n;
    if (n <= 0) return;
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
    if (facing == FACING_WRAP_AROUND) block(4, 6);
    if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) block(4, 4);
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK &&
        2.0 * app.m_b2bReinfLength > app.m_b2bDistanceW)
        block(10, 10);
    if (app.m_ncmaActive == 0 && app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS) block(4, 4);
}

void CAnalysisLayoutTable_Stiff::OnStaticResults()
{
    m_view = 0;
    WriteRows();
    UpdateData(false);
}

void CAnalysisLayoutTable_Stiff::OnSeismicResults()
{
    m_view = 1;
    WriteRows();
    UpdateData(false);
}

void CAnalysisLayoutTable_Stiff::OnCalculator() { StartCalculator(); }

void CAnalysisLayoutTable_Stiff::OnExcel() { fw::ExportGridTable(m_sheet, theApp().m_dataFolder); }

void CAnalysisLayoutTable_Stiff::OnPrintTable()
{
    fw::PrintGridTable(m_sheet, "Summary of Analysis Layout Results", theApp().m_documentPath);
}
