/*
 * Builds the two ANALYSIS grids, sliding and e/L, on one shared layout. Each public fill routine
 * composes a title from index 0 of its ratio arrays, picks the column headings and hands both to
 * FillSynergyGrid, which calls PutExternalHeader and then writes one row per layer. The ratio
 * arrays hold the foundation interface at 0 and the layers from 1, while the layout and type
 * arrays count layers from 0, so the two indices must stay one apart. The small text helpers turn
 * a type number into what the last two columns show.
 */
#include "results/external/ExternalGrids.h"

#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace external {

using results::tables::FinishRows;
using results::tables::PutCell;
using results::tables::PutHeader;
using results::tables::SetRowColors;

namespace {
// Reinforcement kinds 1 and 2 select the geo type arrays; any other value falls through to the
// metal ones.
bool Geosynthetic(const CQzApp& app) { return app.m_reinforcementKind == 1 || app.m_reinforcementKind == 2; }
// A zero or negative count gives a grid with no layer rows, and 130 would give 100.
int LayerCount(const CQzApp& app) { return std::clamp(app.m_layoutLayerCount, 0, 100); }
} // namespace

int DesignTypeNumber(const CQzApp& app, int i)
{
    // Spacing options 0 and 1 return before the per-layer arrays are read. The 0 then becomes
    // "N/A" in TypeText and the first product name in DesignatedName.
    if (app.m_spacingOption == 0 || app.m_spacingOption == 1) return 0;
    return Geosynthetic(app) ? app.m_geoLayerType[i] : app.m_metalLayerType[i];
}

int SynergyTypeNumber(const CQzApp& app, int i)
{
    // A non-zero mode reads the analysis arrays directly, without the spacing option test that
    // DesignTypeNumber applies.
    if (app.m_mode != 0) return Geosynthetic(app) ? app.m_geoLayerTypeAnl[i] : app.m_metalLayerTypeAnl[i];
    return DesignTypeNumber(app, i);
}

std::string TypeText(int t) { return t == 0 ? std::string("N/A") : fw::Format("%d", t); }

std::string DesignatedName(const CQzApp& app, int t)
{
    // Types count from 1 and names from 0, so type 5 reads index 4. The range test keeps other
    // numbers from being used as an index; they give a single blank.
    if (t >= 1 && t <= 5) return app.m_reinfProductName[t - 1];
    if (t == 0) return app.m_reinfProductName[0];
    return " ";
}

std::string GridLengthUnit(int units) { return units != 0 ? "[ft.]" : "[m]"; }

void PutExternalHeader(CSpread_7065& sheet, int units, const std::string& corner, const std::string& title,
                       int titleCols, const char* const* headers, int headerCount)
{
    sheet.SetColHeaderRows(6);
    sheet.SetCellType(1);
    sheet.AddCellSpan(0, Header(0), 1, 2);
    sheet.AddCellSpan(1, Header(0), titleCols, 2);
    sheet.AddCellSpan(0, Header(2), 1, 4);
    // Columns 1 and 2 span three rows, -998 to -996, which leaves row -995 free for the unit.
    // Columns without a unit span four rows, down to -995.
    sheet.AddCellSpan(1, Header(2), 1, 3);
    sheet.AddCellSpan(2, Header(2), 1, 3);
    for (int c = 3; c < headerCount; ++c) sheet.AddCellSpan(c, Header(2), 1, 4);
    sheet.SetCol(0);
    sheet.SetRow(Header(0));
    sheet.SetProp373(0);
    PutHeader(sheet, 0, Header(0), corner);
    // The foundation interface, level 0 under the first layer, opens its
    // details as the layers' numerals do.
    if (corner == "0") sheet.Grid().SetHeaderNumeral(0, Header(0));
    sheet.SetCol(1);
    sheet.SetRow(Header(0));
    sheet.SetProp373(0);
    PutHeader(sheet, 1, Header(0), title);
    for (int c = 0; c < headerCount; ++c) {
        // The copy into a std::string makes the comparisons below test the text; comparing the raw
        // pointers would test addresses.
        const std::string text = headers[c];
        if (text == "LAYER #" || text == "TYPE") {
            sheet.SetCol(c);
            sheet.SetRow(Header(2));
            sheet.SetProp373(3);
        }
        PutHeader(sheet, c, Header(2), text);
    }
    // Both units are written to Header(5), the row just below the three-row spans, so a change to
    // those spans must keep this row uncovered.
    PutHeader(sheet, 1, Header(5), GridLengthUnit(units));
    PutHeader(sheet, 2, Header(5), GridLengthUnit(units));
}

namespace {

// The six-column grid of an ANALYSIS screen: elevation, length, the static
// and seismic ratios of every layer (index 1..n, in `format`), type, name.
void FillSynergyGrid(CSpread_7065& sheet, const CQzApp& app, int units, double lf, int visibleRows,
                     const std::string& corner, const std::string& title, const char* const (&headers)[7],
                     const double* staticRatio, const double* seismicRatio, const char* format)
{
    PutExternalHeader(sheet, units, corner, title, 6, headers, 7);
    const double widths[] = {7, 7, 7, 7, 5, 13}; // "TYPE" on one line
    for (int c = 1; c <= 6; ++c) sheet.SetColWidth(c, widths[c - 1]);
    sheet.SetProp203(6);
    sheet.SetProp204(visibleRows);
    sheet.SetBlockMode(true);
    SetRowColors(sheet);
    const int n = LayerCount(app);
    // Grid row r also indexes the ratio arrays, while i = r - 1 indexes the layout and type
    // arrays. Row 1 therefore shows elevation[0] beside staticRatio[1]; staticRatio[0] belongs to
    // the interface quoted in the title.
    for (int r = 1; r <= n; ++r) {
        const int i = r - 1;
        const int t = SynergyTypeNumber(app, i);
        PutCell(sheet, 1, r, {fw::Format("%.2f", app.m_layoutElevation[i] * lf)});
        PutCell(sheet, 2, r, {fw::Format("%.2f", app.m_layoutLength[i] * lf)});
        PutCell(sheet, 3, r, {fw::Format(format, staticRatio[r])});
        PutCell(sheet, 4, r,
                {app.m_seismicNotApplicable == 1 ? std::string("N/A") : fw::Format(format, seismicRatio[r])});
        // Only mode 0 turns type 0 into "N/A"; in the other modes the number is printed as it
        // stands.
        PutCell(sheet, 5, r, {app.m_mode == 0 ? TypeText(t) : fw::Format("%d", t)});
        PutCell(sheet, 6, r, {DesignatedName(app, t)});
    }
    FinishRows(sheet, 6, n);
}

} // namespace

void FillSlidingSynergyGrid(CSpread_7065& sheet, const CQzApp& app, int units, double lf, int visibleRows)
{
    // The design method changes the wording only: the same arrays and number format serve both CDR
    // and Fs.
    const bool cdr = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    std::string title = std::string(cdr ? "CDR" : "Fs") + " along reinforced and foundation soils interface\n" +
                        (cdr ? "Static CDR = " : "Static Fs = ") + fw::Format("%.3f", app.m_slidingFsStatic[0]);
    if (seismic)
        title += std::string(cdr ? "   Seismic CDR = " : "   Seismic Fs = ") + fw::Format("%.3f", app.m_slidingFsSeismic[0]);
    const char* const headers[] = {"LAYER #", "Elevation", "Length", cdr ? "CDR\nStatic" : "Fs\nStatic",
                                   cdr ? "CDR\nSeismic" : "Fs\nSeismic", "TYPE", "Designated Name"};
    // The corner text "0" is also what makes PutExternalHeader turn the corner into a numeral
    // header, so it is more than a label.
    FillSynergyGrid(sheet, app, units, lf, visibleRows, "0", title, headers, app.m_slidingFsStatic,
                    app.m_slidingFsSeismic, "%.2f");
}

void FillEccentricSynergyGrid(CSpread_7065& sheet, const CQzApp& app, int units, double lf, int visibleRows,
                              const std::string& corner)
{
    const bool seismic = app.m_seismicNotApplicable == 0;
    std::string title =
        "e/L along reinforced and foundation soils interface\nStatic e/L = " + fw::Format("%.4f", app.m_eccEoverLStatic[0]);
    if (seismic) title += "   Seismic e/L = " + fw::Format("%.4f", app.m_eccEoverLSeismic[0]);
    const char* const headers[] = {"LAYER #",     "Elevation", "Length", "e/L Static",
                                   "e/L Seismic", "TYPE",      "Designated Name"};
    // Rows show three decimals and the title four: 0.1234 reads "0.123" in a row and "0.1234" in
    // the title. The caller's corner text decides, by being "0" or not, whether the corner becomes
    // a numeral.
    FillSynergyGrid(sheet, app, units, lf, visibleRows, corner, title, headers, app.m_eccEoverLStatic,
                    app.m_eccEoverLSeismic, "%.3f");
}

} // namespace external
