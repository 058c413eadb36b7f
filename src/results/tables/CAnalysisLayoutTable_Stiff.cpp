// Dialog 1078: the analysis extended table of the stiffness method 2020.

#include "results/tables/CAnalysisLayoutTable_Stiff.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "framework/ui/Ids.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The grid is control 2363 here, not 2352 as in the ordinary table, and the constructor passes the
// same id.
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

// One more than the ordinary table: strain takes column 8 and moves pullout, direct sliding and
// eccentricity to 9, 10 and 11.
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

// The design method is not consulted, so every title that names a measure says CDR. A col outside
// 4 to 11 gives an empty title.
std::string CAnalysisLayoutTable_Stiff::ColumnTitle(const CQzApp& app, int col)
{
    const int kind = app.m_reinforcementKind;
    const bool crult = app.m_useConnectionCRultCRcr == 1 && app.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    switch (col) {
    case 4: return crult ? "N / A" : "CDR (pullout criterion)";
    case 5: return crult ? "CDR (connection Strength)" : "CDR (break criterion)";
    case 6:
        // The one-line wording is for geosynthetics without the crult case. A geogrid with it
        // falls through to CdrStrengthTitle and gets the two-line form.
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

const double kWidths[kCols] = {8, 8, 5, 8, 8, 8, 8, 12, 10, 8, 9}; // strain and pullout headings whole on their lines

// Direct sliding is column 10 here, one further right than in the ordinary table because of the
// strain column.
CAnalysisLayoutTable_Stiff::CAnalysisLayoutTable_Stiff()
    : CAnalysisExtendedTable(layout::kTemplate, {2363, kCols, kWidths, 10})
{
}

void CAnalysisLayoutTable_Stiff::DeriveValues(const CQzApp& app)
{
    // This call has to come first: the assignments after it replace requirements and percentages
    // in the same m_values, and a later derivation could undo them.
    DeriveAnalysisTableValues(app, true, m_values);
    // The stiffness method counts as LRFD whatever the table's method code.
    m_values.reqPullout = app.m_cdrPullout;
    m_values.reqSliding = app.m_cdrSliding;
    m_values.reqEoL = app.m_eLLimitLayersLrfd;
    // These are percentages, so 100 stands for a factor of 1: the seismic view keeps the full
    // static requirement.
    m_values.Ps = m_values.Pp = m_values.Po = 100.0;
}

void CAnalysisLayoutTable_Stiff::WriteChecks(const CQzApp& app, int i, bool seismic)
{
    const AnalysisTableValues& v = m_values;
    const int s = seismic ? 1 : 0;
    const int row = i + 1;
    // Only the eccentricity limit changes with the view. The strength, pullout and sliding
    // requirements below are the same for static and seismic.
    const double eLimit = seismic ? app.m_seismicEoLSlidingLrfd : v.reqEoL;
    PutCell(m_sheet, 4, row, RatioCell(v.connPull[s][i], "%.2f", Rule::A, 1.0));
    PutCell(m_sheet, 5, row, RatioCell(v.connTavail[s][i], "%.2f", Rule::A, app.m_reqCdrStrength));
    // As for geosynthetics under AASHTO 2017 in the ordinary table, connTavail stands in column 5
    // and column 6 has no check. Here that holds for every reinforcement kind.
    PutCell(m_sheet, 6, row, NotApplicableCell());
    PutCell(m_sheet, 7, row, RatioCell(v.strength[s][i], "%.3f", Rule::A, app.m_reqCdrStrength));
    // The seismic view has no strain; a layer without a stiffness has none
    // either, and its check is not met.
    if (seismic)
        PutCell(m_sheet, 8, row, NotApplicableCell());
    else if (!v.strainDefined[i])
        PutCell(m_sheet, 8, row, NotMetCell());
    else
        PutCell(m_sheet, 8, row, RatioCell(v.strain[i], "%.3f", Rule::Strain, v.strainLimit[i]));
    // The same field DeriveValues copies into reqPullout, so the cell and the derived requirement
    // agree.
    PutCell(m_sheet, 9, row, RatioCell(v.pullout[s][i].value, "%.3f", Rule::B, app.m_cdrPullout));
    PutCell(m_sheet, 10, row, RatioCell(v.sliding[s][i], "%.3f", Rule::B, app.m_cdrSliding));
    PutCell(m_sheet, 11, row, RatioCell(v.ecc[s][i], "%.4f", Rule::C, eLimit));
}
