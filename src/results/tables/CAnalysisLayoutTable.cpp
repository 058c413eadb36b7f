// Dialog 433: the analysis extended table.

#include "results/tables/CAnalysisLayoutTable.h"

#include "results/ConnectionRequirements.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "framework/ui/Ids.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Control 2352 is the grid, and its id must match the one given to the base constructor. Group on
// 1528 opens the pair of view buttons and Group on 1857 closes it, so the two views stay one
// choice.
const fw::ControlTemplate kControls[] = {
    {2352, GridControl, "", {7, 7, 516, 242}},
    {1528, Radio, "Sta&tic results", {350, 256, 64, 16}, Group | TabStop | Auto | PushLike},
    {1529, Radio, "Seis&mic results", {282, 256, 64, 16}, Auto | PushLike},
    {1857, PictureButton, "CALCULATOR", {200, 259, 12, 10}, Group},
    {2383, PictureButton, "EXCEL", {222, 259, 12, 10}},
    {2384, PictureButton, "PRINT_TABLE", {244, 259, 12, 10}},
    {2346, Static, "IDD_ANALYSIS_LAYOUT_TABLE", {7, 262, 110, 8}},
    {fw::IDOK, DefButton, "&RETURN", {464, 256, 59, 16}},
};
const fw::DialogTemplate kTemplate{433, "IDD_ANALYSIS_LAYOUT_TABLE", "Analysis Layout -- extended table",
                                   {0, 0, 530, 280}, {"Arial", 8}, kControls};
} // namespace layout

using namespace results::tables;

// Columns 1 to 3 hold elevation, length and type, and 4 to 10 the checks. kWidths must keep one
// entry for each.
constexpr int kCols = 10;

// Selects only the wording of titles 4 to 6; the required values follow Family instead.
enum class Case { CrultModular, Ncma, Aashto2017, Lrfd34, Asd };

// The first match wins, so the order of the tests is part of the rule. Modular blocks with
// m_useConnectionCRultCRcr at 1 under AASHTO 2017 give CrultModular, not Aashto2017. With NCMA
// active the first test fails and the second returns before the design method is looked at.
Case ConnectionCase(const CQzApp& app)
{
    if (app.m_ncmaActive == 0 && app.m_useConnectionCRultCRcr == 1 && app.m_facingTypeAnl == FACING_MODULAR_BLOCKS)
        return Case::CrultModular;
    if (app.m_ncmaActive != 0) return Case::Ncma;
    if (app.m_designMethod == METHOD_AASHTO_2017) return Case::Aashto2017;
    if (IsLrfdMethod(app.m_designMethod)) return Case::Lrfd34;
    return Case::Asd;
}

bool IsGeosynthetic(int kind) { return kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE; }

// Title of column 6 when no geosynthetic wording applies: for metals, and for every kind in the
// CrultModular case. An unknown kind gives an empty title.
std::string DefaultColumn6Title(bool lrfd, int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return lrfd ? "CDR\n(Geogrid Strength)" : "Fs-overall (Geogrid Strength)";
    case REINF_GEOTEXTILE: return lrfd ? "CDR\n(Geotextile Strength)" : "Fs-overall (Geotextile Strength)";
    case REINF_METAL_MAT: return lrfd ? "CDR\n(Metal Mats Strength)" : "Fs-overall (Metal Mats Strength)";
    case REINF_METAL_STRIP: return lrfd ? "CDR\n{Metal Strip Strength)" : "Fs-overall {Metal Strip Strength)";
    default: return "";
    }
}

// Which method family a column's requirement follows.
enum class Family { Asd, Ncma, Lrfd34, Aashto2017 };
// NCMA is tested first, so an active NCMA run ignores the method code. The two named methods have
// to be picked out before IsLrfdMethod is asked, because whatever else it accepts becomes
// Aashto2017.
Family FamilyOf(const CQzApp& app)
{
    if (app.m_ncmaActive != 0) return Family::Ncma;
    if (app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_FHWA_NHI_10_024) return Family::Lrfd34;
    if (IsLrfdMethod(app.m_designMethod)) return Family::Aashto2017;
    return Family::Asd;
}

// When notApplicable is set, the cell is written without looking at rule or r.
struct Requirement {
    Rule rule = Rule::None;
    double r = 0.0;
    bool notApplicable = false; // the column reads "N/A"
};

// The required value and rule of columns 4 to 10 in a view.
Requirement RequirementOf(const CQzApp& app, const AnalysisTableValues& v, int col, bool seismic)
{
    const Family f = FamilyOf(app);
    // Po is a percentage that scales the static requirement for the seismic view: with Po = 75 a
    // required 1.5 becomes 1.125.
    const double Po = v.Po / 100.0;
    const bool geo = IsGeosynthetic(app.m_reinforcementKind);
    switch (col) {
    case 4:
        if (f == Family::Asd) return {Rule::A, app.m_reqFsConnPullout * (seismic ? Po : 1.0)};
        if (f == Family::Ncma) return {Rule::A, app.m_reqFsBulgService * (seismic ? Po : 1.0)};
        // Both LRFD families compare with 1.0 in either view, with no percentage applied.
        return {Rule::A, 1.0};
    case 5:
        // The seismic view uses rule B for every family, while the static view uses it only for
        // Aashto2017. Only the safety factor families are scaled by Po; a required CDR is taken as
        // it is.
        if (seismic) {
            if (f == Family::Asd || f == Family::Ncma) return {Rule::B, app.m_reqFsConnBreak * Po};
            return {Rule::B, app.m_reqCdrConnBreak};
        }
        if (f == Family::Asd) return {Rule::A, app.m_reqFsConnBreak};
        if (f == Family::Ncma) return {Rule::A, app.m_reqFsBulgFailure};
        if (f == Family::Lrfd34) return {Rule::A, app.m_reqCdrConnBreak};
        return {Rule::B, app.m_reqCdrConnBreak};
    case 6:
        if (f == Family::Asd) return {Rule::A, app.m_reqFsStrength};
        if (f == Family::Ncma) return {Rule::A, app.m_reqFsBulgFailure};
        if (f == Family::Lrfd34) return {Rule::A, app.m_reqCdrStrength};
        // In this family geosynthetics have no check in column 6, while metals are compared with
        // 1.0 under rule D.
        if (geo) return {Rule::None, 0.0, true};
        return {Rule::D, 1.0};
    case 7: return {Rule::A, results::AnalysisStrengthRequirement(app, seismic)};
    case 8: return {Rule::B, v.reqPullout * (seismic ? v.Pp / 100.0 : 1.0)};
    case 9: return {Rule::B, v.reqSliding * (seismic ? v.Ps / 100.0 : 1.0)};
    case 10:
        // Eccentricity takes no percentage: the seismic limit is a field of its own, chosen by
        // family, and does not derive from the static one.
        if (!seismic) return {Rule::C, v.reqEoL};
        return {Rule::C, (f == Family::Asd || f == Family::Ncma) ? app.m_seismicEoLSliding : app.m_seismicEoLSlidingLrfd};
    default: return {};
    }
}

} // namespace

// Titles 7 to 10 depend on the reinforcement kind and on LRFD or not; 4 to 6 also depend on the
// connection case. Callers must keep col within 4 to 10, since any other number ends up with the
// title of column 6.
std::string CAnalysisLayoutTable::ColumnTitle(const CQzApp& app, int col)
{
    const int kind = app.m_reinforcementKind;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const std::string name = KindName(kind);
    switch (col) {
    case 7:
        if (name.empty()) return "";
        return name + (lrfd ? " Strength, CDR" : " Strength, Fs");
    case 8: return lrfd ? "Pullout Resistance, CDR" : "Pullout Resistance, Fs";
    case 9: return lrfd ? "Direct Sliding,\nCDR" : "Direct Sliding, Fs";
    case 10: return "Eccentricity, e/L";
    default: break;
    }
    const Case c = ConnectionCase(app);
    const std::string def6 = DefaultColumn6Title(lrfd, kind);
    // Metals fall back to the default title, so an NCMA run with metal mats that is not LRFD reads
    // "Fs-overall (Metal Mats Strength)".
    auto geoTitle = [&](const char* prefix) {
        if (kind == REINF_GEOGRID) return std::string(prefix) + " (geogrid strength)";
        if (kind == REINF_GEOTEXTILE) return std::string(prefix) + " (geotextile strength)";
        return def6;
    };
    switch (c) {
    case Case::CrultModular:
        if (col == 4) return "N / A";
        if (col == 5) return lrfd ? "CDR (connection Strength)" : "Fs-overall (connection Strength)";
        return def6;
    case Case::Ncma:
        if (col == 4) return "Fs-overall (service criterion)";
        if (col == 5) return "Fs-overall (failure criterion)";
        return geoTitle("Fs-overall");
    case Case::Aashto2017:
        if (col == 4) return "N / A";
        if (col == 5) return "CDR";
        return "N / A";
    case Case::Lrfd34:
        if (col == 4) return "CDR (pullout criterion)";
        if (col == 5) return "CDR (break criterion)";
        return geoTitle("CDR");
    case Case::Asd:
        if (col == 4) return "Fs-overall (pullout criterion)";
        if (col == 5) return "Fs-overall (break criterion)";
        return geoTitle("Fs-overall");
    }
    // Not reached for the cases listed, as each of them returns; it gives the function a value on
    // every path.
    return "";
}

const double kWidths[kCols] = {8, 8, 5, 8, 8, 8, 8, 10, 8, 9}; // "Resistance" whole on its line

// The last number is the direct sliding column, which must follow any change in column order.
// Columns keeps only a pointer to kWidths, so that array has to outlive the dialog, as it does at
// namespace scope.
CAnalysisLayoutTable::CAnalysisLayoutTable() : CAnalysisExtendedTable(layout::kTemplate, {2352, kCols, kWidths, 9}) {}

// The flag is false here and true in the stiffness table.
void CAnalysisLayoutTable::DeriveValues(const CQzApp& app) { DeriveAnalysisTableValues(app, false, m_values); }

// Reads the values already derived into m_values and judges each against RequirementOf for the
// same column and view. Nothing is computed per row, so DeriveValues has to come first.
void CAnalysisLayoutTable::WriteChecks(const CQzApp& app, int i, bool seismic)
{
    const AnalysisTableValues& v = m_values;
    const int s = seismic ? 1 : 0;
    const int row = i + 1;
    // Geosynthetics under AASHTO 2017 show connTavail in column 5 instead of 6. Only the value
    // moves; it is still judged by the requirement of column 5, and column 6 reads "N/A".
    const bool aashto2017Geo = app.m_designMethod == METHOD_AASHTO_2017 && IsGeosynthetic(app.m_reinforcementKind);
    auto ratio = [&](int col, double value, const char* format) {
        const Requirement q = RequirementOf(app, v, col, seismic);
        if (q.notApplicable) return NotApplicableCell();
        return RatioCell(value, format, q.rule, q.r);
    };
    PutCell(m_sheet, 4, row, ratio(4, v.connPull[s][i], "%.2f"));
    PutCell(m_sheet, 5, row, ratio(5, aashto2017Geo ? v.connTavail[s][i] : v.connBreak[s][i], "%.2f"));
    PutCell(m_sheet, 6, row, aashto2017Geo ? NotApplicableCell() : ratio(6, v.connTavail[s][i], "%.2f"));
    PutCell(m_sheet, 7, row, ratio(7, v.strength[s][i], "%.3f"));
    const PulloutRatio& p = v.pullout[s][i];
    // A seismic pullout without an EV factor has no meaning: not met.
    PutCell(m_sheet, 8, row, p.defined ? ratio(8, p.value, "%.3f") : NotMetCell());
    PutCell(m_sheet, 9, row, ratio(9, v.sliding[s][i], "%.3f"));
    PutCell(m_sheet, 10, row, ratio(10, v.ecc[s][i], "%.4f"));
}
