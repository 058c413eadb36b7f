/*
 * Turns computed connection results into the model of a connection screen (captions, button flags,
 * grid text and colours, chart series) and writes the grid part of that model to a spreadsheet
 * control. BuildConnectionScreen picks a builder by screen kind; the builder runs its Compute
 * function into a local result set, sets up the columns, then walks the layers and appends to the
 * grid, the details and the chart data in step. Index 0 is the static view and index 1 the seismic
 * one throughout. FillConnectionGrid lays out the headers and then calls WriteConnectionRows,
 * which can also run alone to show the other view. Column numbers are 1-based everywhere, as on
 * the sheet.
 */
#include "connection/ConnectionScreenModel.h"

#include "connection/Connection2020Results.h"
#include "connection/ConnectionResults.h"
#include "connection/MetalConnectionResults.h"
#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "results/ConnectionRequirements.h"
#include "results/ResultRules.h"
#include "results/external/CResultFrame.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <memory>

namespace conn {

namespace {

using results::RatioText;

// Serves two cases: a value that F finds unusable, and a cell that does not apply to the facing or
// the strength model at hand.
constexpr const char* kNA = "N/A";

// The format must take exactly one double. The limit is tested on the upper side only, so a large
// negative number is still printed as a number.
std::string F(const char* fmt, double v)
{
    // A stored "no value" marker (or anything not finite) reads "N/A".
    if (!std::isfinite(v) || v >= results::kUnboundedRatio) return kNA;
    return fw::Format(fmt, v);
}

// The text begins with a line break so that it falls on its own line under the Tmax header it is
// appended to. Any other option yields an empty string and leaves the header as it is.
std::string LiveLoadSuffix(int option)
{
    if (option == LIVE_TMAX_ALL || option == LIVE_TMAX_NOT_PULLOUT) return "\n(LL included)";
    if (option == LIVE_TMAX_IGNORED) return "\n(LL excluded)";
    return "";
}

std::string Hint(bool cdr)
{
    return cdr ? "Click on numeral buttons to view  CDR  values at the connection"
               : "Click on numeral buttons to view  Fs  values at the connection";
}

// A kind outside these four gives an empty header; the column itself stays, so the column numbers
// do not shift.
std::string StrengthName(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid Strength";
    case REINF_GEOTEXTILE: return "Geotextile Strength";
    case REINF_METAL_MAT: return "Metal Mat Strength";
    case REINF_METAL_STRIP: return "Metal Strip Strength";
    default: return "";
    }
}

// Gives Met or Failed but never None; callers pass Mark::None themselves where a criterion is not
// tested.
Mark M(bool met) { return met ? Mark::Met : Mark::Failed; }

// A row of a view, every cell black until it is judged.
void AddRow(ConnectionGridModel& g, int view, std::vector<std::string> cells)
{
    // The colours are sized before the cells are moved away, because after the move cells.size()
    // could no longer be relied on. Both vectors grow by one row of equal length here, which lets
    // WriteConnectionRows index them with the same i and c.
    g.colours[view].emplace_back(cells.size(), fw::kBlack);
    g.rows[view].push_back(std::move(cells));
}

// The ratio in column `col` of the last row of `view`, judged against its
// requirement: its text and its colour by the rule of every result table.
void JudgeCell(ConnectionGridModel& g, int view, int col, double ratio, const results::Requirement& r)
{
    // AddRow must have run for this view first, since back() is the row being judged. The judged
    // text replaces the one AddRow stored. The column is 1-based, so column 3 changes element 2 of
    // the row.
    const results::JudgedValue j = results::Judge(ratio, "%.3f", r.rule, r.value);
    g.rows[view].back()[static_cast<size_t>(col - 1)] = j.text;
    g.colours[view].back()[static_cast<size_t>(col - 1)] = j.color;
}

// A DESIGN screen's requirement: the screen's own pass rule, three colours.
results::Requirement Required(double value) { return {value, results::ColourRule::A}; }

results::Requirement AnalysisRequired(const CQzApp& app, results::ConnectionCriterion c, int view)
{
    // The last argument is true for the seismic view alone, so the two views of one screen can be
    // held to different requirements.
    return results::AnalysisConnectionRequirement(app, c, view == 1);
}

// --- geosynthetic, DESIGN ---
void BuildDesign(const CQzApp& app, int openedFrom, ConnectionScreenModel& m)
{
    // The result set is freed on return, so whatever the screen needs later has to be put into m
    // here.
    auto rs = std::make_unique<ConnectionResultSet>();
    ComputeConnectionDesign(app, openedFrom, *rs);
    // With either panel facing the pullout columns do not apply: their ratio, CRs factor and
    // pullout strength all read "N/A".
    const bool panels = rs->facing == FACING_FULL_HEIGHT_PRECAST || rs->facing == FACING_SEGMENTAL_PANELS;
    // With the CRult/CRcr model one connection strength takes the place of separate break and
    // pullout strengths. That changes the headers and blanks out the pullout cells.
    const bool cr = rs->crultCrcr;
    const bool geogrid = app.m_reinforcementKind == REINF_GEOGRID;
    // These two methods take their available strength from ta2, spell out the facing inertia in
    // the Tmd header and drop the ideal ultimate strength button.
    const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    m.lrfd = rs->lrfd;
    m.caption = "  Connection -- Design" + MethodCaptionSuffix(app.m_ncmaActive, app.m_designMethod);
    m.resourceName = m.extendedTable ? "IDD_CONNECTION_TABLE" : "IDD_CONNECTION_D";
    m.statements = true;
    m.staticStatement = rs->staticStatement;
    m.seismicStatement = rs->seismicStatement;
    m.seismicStatementTail = rs->seismicStatementTail;
    // The equation and the CDR note exclude each other: the first belongs to safety factors, the
    // second to LRFD ratios.
    m.showEquation = !rs->lrfd;
    m.equationNote = cr ? "CFsOverallConNewD" : "CFsOverallConTult";
    m.showCdrNote = rs->lrfd;
    // When openedFrom is 1 the large table is not offered but the Excel print is; for other values
    // the print depends on the extended table.
    m.showLargeTable = openedFrom != 1;
    m.largeTable = "CConnectionTable";
    m.showIdealUlt = openedFrom == 2 && !m56;
    m.showExcelPrint = openedFrom == 1 || m.extendedTable;
    m.showHinge = app.m_mode == MODE_DESIGN && rs->facing == FACING_MODULAR_BLOCKS;
    m.hingeOpensTable = true;

    ConnectionGridModel& g = m.grid;
    // STATUS takes column 2, so the three grouped ratios are columns 3 to 5. The JudgeCell calls
    // below use the same numbers and must move with them if a column is inserted.
    g.statusColumn = 2;
    g.groupFirst = 3;
    g.groupCount = 3;
    g.groupTitle = rs->lrfd ? "CDR Values at Connection" : "Fs Values at Connection";
    std::string tmd = "T md";
    if (m56) tmd = app.m_facingInertiaInternal == 1 ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia";
    // The position in this list decides which cell appears under which header: 14 columns here and
    // 14 texts in each AddRow call below. A column added to one must be added at the same place in
    // the other two.
    g.columns = {
        {"Elevation", UnitRow::Length, 7},
        {"STATUS", UnitRow::Spans, 3},
        {cr ? "Connection Strength" : "Connection Break", UnitRow::Spans, 8, true},
        {(panels || cr) ? "N / A" : "Connection Pullout", UnitRow::Spans, 8, true},
        {geogrid ? "Geogrid Strength" : "Geotextile Strength", UnitRow::Spans, 8, true},
        {"Coverage Ratio, Rc", UnitRow::Spans, 8},
        {"T max" + LiveLoadSuffix(app.m_liveLoadTmaxOption), UnitRow::Force, 8},
        {tmd, UnitRow::Force, 8},
        {"Connection force, To-static", UnitRow::Force, 8},
        {cr ? "Reduction factor for connection, (Short term strength) CRult"
            : "Reduction factor for connection break, CRu",
         UnitRow::Spans, 8},
        {panels ? " "
         : cr   ? "Reduction factor for connection, (Long term strength) CRcr"
                : "Reduction factor for connection pullout, CRs",
         UnitRow::Spans, 8},
        {cr ? "Available connection strength" : "Available connection strength, Tc-break criterion", UnitRow::Force,
         8},
        {(panels || cr) ? " " : "Available connection strength, Tc-pullout criterion", UnitRow::Force, 7},
        {geogrid ? "Available geogrid strength, Tavailable" : "Available geotextile strength, Tavailable",
         UnitRow::Force, 8},
    };
    // Column 9 is the connection force. Its header says To-static by default and
    // WriteConnectionRows swaps in this text for the seismic view.
    g.seismicHeaders = {{9, "Connection force, To-seismic"}};
    // The factor applied to the requirements in the seismic view; the static view uses them
    // unchanged.
    const double p = rs->P();
    for (int i = 0; i < rs->n; ++i) {
        const ConnectionLayer& L = rs->layers[i];
        const double ta = m56 ? L.ta2 : L.ta;
        const bool noPull = panels || cr;
        // The static row has no Tmd part, so that cell is a fixed 0.00. The available strength is
        // ta times the static phi, worked out here and not stored in the layer.
        AddRow(g, 0, {F("%.2f", L.elevation), L.passStatic ? "1" : "0", RatioText(L.breakS, "%.3f"),
                      noPull ? kNA : RatioText(L.pullS, "%.3f"), RatioText(L.strS, "%.3f"), F("%.2f", L.rc),
                      F("%.2f", L.tmax), F("%.2f", 0.0), F("%.2f", L.to), F("%.2f", L.crU),
                      panels ? kNA : F("%.2f", L.crS), F("%.1f", L.tcS), noPull ? kNA : F("%.1f", L.tpS),
                      F("%.1f", rs->phiStatic * ta)});
        // The seismic row splits the tension into t1 and t2 under the Tmax and Tmd headers. The
        // seismic strength factor is applied to crS but not to crU: a crS of 0.90 with a factor of
        // 0.80 would show as 0.72.
        AddRow(g, 1, {F("%.2f", L.elevation), L.passSeismic ? "1" : "0", RatioText(L.breakE, "%.3f"),
                      noPull ? kNA : RatioText(L.pullE, "%.3f"), RatioText(L.strE, "%.3f"), F("%.2f", L.rc),
                      F("%.2f", L.t1), F("%.2f", L.t2), F("%.2f", L.toE), F("%.2f", L.crU),
                      panels ? kNA : F("%.2f", L.crS * rs->seismicStrengthFactor), F("%.1f", L.tcE),
                      noPull ? kNA : F("%.1f", L.tpE), F("%.1f", rs->phiSeismic * ta)});
        // Each ratio against the requirement of the pass rule; the pullout
        // only where that rule tests it.
        for (int v = 0; v < 2; ++v) {
            // A layer requirement of 1.50 with P() at 0.75 would be judged as 1.50 in the static
            // view and 1.125 in the seismic one.
            const double f = v == 1 ? p : 1.0;
            JudgeCell(g, v, 3, v == 1 ? L.breakE : L.breakS, Required(L.rb * f));
            // When pullout is not tested the cell keeps the text AddRow gave it and stays black.
            if (rs->pulloutTested) JudgeCell(g, v, 4, v == 1 ? L.pullE : L.pullS, Required(L.rp * f));
            JudgeCell(g, v, 5, v == 1 ? L.strE : L.strS, Required(L.rs * f));
        }
        // Each entry holds ratio and requirement in pairs, in the order break, pullout, strength.
        // The seismic entry repeats the scaling by p so that it agrees with the colours in the
        // grid.
        m.details[0].push_back({L.breakS, L.rb, L.pullS, L.rp, L.strS, L.rs});
        m.details[1].push_back({L.breakE, L.rb * p, L.pullE, L.rp * p, L.strE, L.rs * p});
        for (int v = 0; v < 2; ++v) {
            const bool s = v == 0;
            // The order here is strength, break, pullout, which differs from the details above.
            // The marks use the result set's own met flags and are not derived again from the
            // ratios.
            m.markers[v].layers.push_back({M(s ? L.strengthMetS : L.strengthMetE), M(s ? L.breakMetS : L.breakMetE),
                                           rs->pulloutTested ? M(s ? L.pulloutMetS : L.pulloutMetE) : Mark::None});
        }
    }
    for (int v = 0; v < 2; ++v) {
        MarkerChart& c = m.markers[v];
        c.seismicView = v == 1;
        // The key goes by the facing while the legend goes by whether pullout was tested, so with
        // modular blocks the two can differ.
        c.plusInKey = rs->facing == FACING_MODULAR_BLOCKS;
        c.plusInLegend = rs->pulloutTested;
        c.circleLegend = geogrid ? "Geogrid strength" : "Geotextile strength";
        c.squareLegend = cr ? "Connection strength" : "Connection break";
        c.plusLegend = "Connection pullout";
    }
    m.clickHint = Hint(rs->lrfd);
    m.seismicNotApplicable = rs->seismicNotApplicable;
}

// --- geosynthetic, ANALYSIS, methods 0 to 4 ---
void BuildAnalysis(const CQzApp& app, ConnectionScreenModel& m)
{
    auto rs = std::make_unique<ConnectionResultSet>();
    ComputeConnectionAnalysis(app, *rs);
    const bool panels = rs->facing == FACING_FULL_HEIGHT_PRECAST || rs->facing == FACING_SEGMENTAL_PANELS;
    const bool cr = rs->crultCrcr;
    const bool ncma = rs->ncma;
    const bool geogrid = app.m_reinforcementKind == REINF_GEOGRID;
    m.lrfd = rs->lrfd;
    // Value 1 names the NCMA procedure, any other non-zero value gives the dotted placeholder, and
    // zero falls through to the suffix of the design method.
    std::string suffix = app.m_ncmaActive == 1   ? " -- NCMA Procedure"
                         : app.m_ncmaActive != 0 ? " -- ....."
                                                 : MethodCaptionSuffix(0, app.m_designMethod);
    // This is an ordered comparison, so it depends on the numeric order of the method constants:
    // every method after FHWA_NHI_10_024 gets the dots. Reordering those constants would change
    // captions.
    if (app.m_ncmaActive == 0 && app.m_designMethod > METHOD_FHWA_NHI_10_024) suffix = " -- .....";
    m.caption = "  Connection -- Analysis" + suffix;
    m.resourceName = m.extendedTable ? "IDD_CONNECTION_A_TABLE" : "IDD_CONNECTION_A";
    // NCMA screens show neither this nor the CDR note unless the result set is LRFD.
    m.showEquation = !rs->lrfd && !ncma;
    // The bulging option belongs to the NCMA procedure alone and is left off the extended table.
    m.showBulging = !m.extendedTable && app.m_ncmaActive == 1;
    m.equationNote = "CFsOverallTultA";
    m.showCdrNote = rs->lrfd;
    m.showLargeTable = true;
    m.largeTable = "CConnectionsATable";
    m.showIdealUlt = true;
    m.showExcelPrint = m.extendedTable;
    m.showHinge = rs->facing == FACING_MODULAR_BLOCKS;
    m.hingeOpensTable = true;
    m.clickHint = Hint(rs->lrfd);
    m.seismicNotApplicable = rs->seismicNotApplicable;
    m.barChart = true;

    ConnectionGridModel& g = m.grid;
    // There is no STATUS column on this screen, so the ratio group starts one column earlier than
    // in BuildDesign and the judged columns are 2 to 4.
    g.groupFirst = 2;
    g.groupCount = 3;
    g.groupTitle = rs->lrfd ? "CDR Values at Connection" : "Fs Values at Connection";
    const std::string strength = geogrid ? "Geogrid Strength" : "Geotextile Strength";
    // Thirteen columns, matched by position with the thirteen texts of each AddRow call below. A
    // header's unit row is chosen here too: Blank columns still keep a separate unit row, but it
    // holds only a space.
    g.columns = {
        {"Elevation", UnitRow::Length, 7},
        {cr ? "Connection Strength" : ncma ? "Fs-overall\n(failure criterion)" : "Connection Break", UnitRow::Spans, 8,
         true},
        {cr ? "N / A" : ncma ? "Fs-overall\n(service criterion)" : "Connection Pullout", UnitRow::Spans, 8, true},
        {ncma ? "Fs-overall\n(" + strength + ")" : strength, UnitRow::Spans, 8, true},
        {"Coverage Ratio, Rc", UnitRow::Spans, 7},
        {"T max" + LiveLoadSuffix(app.m_liveLoadTmaxOption), UnitRow::Force, 8},
        {"Tmd", UnitRow::Force, 8},
        {"Calculated Connection Force, To", UnitRow::Force, 8},
        {ncma ? "N/A"
         : cr ? "Reduction Factor for Connection, (Short-term Strength), CRult"
              : "Reduction Factor for Connection Break, CRu",
         UnitRow::Blank, 8},
        {ncma ? "N/A"
         : cr ? "Reduction Factor for Connection (Long-term Strength), CRcr"
              : "Reduction Factor for Connection Pullout, CRs",
         UnitRow::Blank, 8},
        {cr     ? "Available Connection Strength"
         : ncma ? "Available Connection Strength, Tcl-failure Criterion"
                : "Available Connection Strength, Tc-break Criterion",
         UnitRow::Force, 8},
        {cr     ? " "
         : ncma ? "Available Connection Strength, Tcs-service Criterion"
                : "Available Connection Strength, Tc-pullout Criterion",
         UnitRow::Blank, 8},
        {geogrid ? "Geogrid Available Strength, Tavailable" : "Geotextile Available Strength, Tavailable",
         UnitRow::Force, 7},
    };
    const bool noPull = panels || cr;
    // Indexed as values[view][series], with series 0 for strength, 1 for break and 2 for pullout.
    // Each series gets one number per layer, in layer order.
    std::vector<double> values[2][3];
    for (int i = 0; i < rs->n; ++i) {
        const ConnectionLayer& L = rs->layers[i];
        // NCMA uses neither reduction factor, so both cells read "N/A" under headers that say the
        // same. For panels only the second one is blanked.
        AddRow(g, 0, {F("%.2f", L.elevation), RatioText(L.breakS, "%.3f"),
                      noPull ? kNA : RatioText(L.pullS, "%.3f"), RatioText(L.strS, "%.3f"), F("%.2f", L.rc),
                      F("%.2f", L.tmax), F("%.2f", 0.0), F("%.2f", L.to), ncma ? kNA : F("%.2f", L.crU),
                      (panels || ncma) ? kNA : F("%.2f", L.crS), F("%.1f", L.tcS),
                      noPull ? kNA : F("%.1f", L.tpS), F("%.1f", L.ta * rs->phiStatic)});
        AddRow(g, 1, {F("%.2f", L.elevation), RatioText(L.breakE, "%.3f"),
                      noPull ? kNA : RatioText(L.pullE, "%.3f"), RatioText(L.strE, "%.3f"), F("%.2f", L.rc),
                      F("%.2f", L.t1), F("%.2f", L.t2), F("%.2f", L.toE), ncma ? kNA : F("%.2f", L.crU),
                      (panels || ncma) ? kNA : F("%.2f", L.crS * rs->seismicStrengthFactor),
                      F("%.1f", L.tcE), noPull ? kNA : F("%.1f", L.tpE), F("%.1f", L.ta * rs->phiSeismic)});
        // As the layout screen's table judges the same ratios.
        using results::ConnectionCriterion;
        for (int v = 0; v < 2; ++v) {
            // The requirement is looked up per criterion and per view, where BuildDesign takes it
            // from the layer.
            JudgeCell(g, v, 2, v == 1 ? L.breakE : L.breakS, AnalysisRequired(app, ConnectionCriterion::Break, v));
            if (rs->pulloutTested)
                JudgeCell(g, v, 3, v == 1 ? L.pullE : L.pullS, AnalysisRequired(app, ConnectionCriterion::Pullout, v));
            JudgeCell(g, v, 4, v == 1 ? L.strE : L.strS, AnalysisRequired(app, ConnectionCriterion::Strength, v));
        }
        // The requirement slots are 0 because the layer results supply no requirement to this
        // screen; the colours come from AnalysisRequired instead.
        m.details[0].push_back({L.breakS, 0, L.pullS, 0, L.strS, 0});
        m.details[1].push_back({L.breakE, 0, L.pullE, 0, L.strE, 0});
        // Pullout is collected for every layer even if it is not drawn; pullBars below decides
        // whether the series reaches the chart.
        values[0][0].push_back(L.strS);
        values[0][1].push_back(L.breakS);
        values[0][2].push_back(L.pullS);
        values[1][0].push_back(L.strE);
        values[1][1].push_back(L.breakE);
        values[1][2].push_back(L.pullE);
    }
    // Pullout is a criterion of its own only for modular blocks without the CRult/CRcr model. The
    // flag controls the bar, its reference line and its legend entry, so the three appear or
    // vanish together.
    const bool pullBars = rs->facing == FACING_MODULAR_BLOCKS && app.m_useConnectionCRultCRcr == 0;
    for (int v = 0; v < 2; ++v) {
        BarChart& c = m.bars[v];
        c.seismicView = v == 1;
        c.n = rs->n;
        // Each series repeats its colour in the legend and, where it has one, in its required
        // line. A colour changed in one place has to be changed in the others.
        c.bars.push_back({kChartBlue, -3, values[v][0]});
        c.bars.push_back({kChartYellow, 0, values[v][1]});
        if (pullBars) c.bars.push_back({kChartMaroon, 3, values[v][2]});
        // The required lines where the grid judges the bars.
        using results::ConnectionCriterion;
        // The line at 1.0 is drawn on every chart, whatever the method.
        c.references.push_back({kChartRed, 2, 1.0, 0});
        // NCMA charts keep the pullout bar but get no pullout line.
        if (pullBars && !ncma)
            c.references.push_back({kChartMaroon, 1, AnalysisRequired(app, ConnectionCriterion::Pullout, v).value, 1});
        // LRFD charts have no separate break and strength lines, so those bars are read against
        // the line at 1.0.
        if (!rs->lrfd) {
            c.references.push_back({kChartYellow, 1, AnalysisRequired(app, ConnectionCriterion::Break, v).value, 0});
            c.references.push_back({kChartBlue, 1, AnalysisRequired(app, ConnectionCriterion::Strength, v).value, -1});
        }
        c.legend.push_back({"Available strength", kChartBlue, 0.062});
        c.legend.push_back({cr ? "Connection strength" : ncma ? "Connection failure" : "Connection break", kChartYellow,
                            0.089});
        // The NCMA wording calls the same series serviceability, in line with the service
        // criterion in its column header.
        if (pullBars) c.legend.push_back({ncma ? "Connection serviceability" : "Connection pullout", kChartMaroon, 0.115});
    }
}

// --- geosynthetic, ANALYSIS, methods 5 and 6 ---
void BuildAnalysis2020(const CQzApp& app, ConnectionScreenModel& m)
{
    auto rs = std::make_unique<Connection2020ResultSet>();
    // The extended flag goes into the calculation as well as the layout, so m.extendedTable must
    // be set before this builder runs.
    ComputeConnectionAnalysis2020(app, m.extendedTable, *rs);
    const bool m6 = rs->method == METHOD_STIFFNESS_2020;
    // Both methods served here are LRFD, so the wording is fixed to CDR and the equation flag is
    // not set.
    m.lrfd = true;
    m.caption = std::string("  Connection -- Analysis") + (m6 ? " -- Stiffness Method 2020" : " -- AASHTO 2017-2020");
    // This builder sets the extended caption itself, since BuildConnectionScreen replaces it only
    // for the Design and Analysis kinds.
    if (m.extendedTable) m.caption = "Connection -- Extended Table";
    m.resourceName = m.extendedTable ? "IDD_CONNECTION_A_TABLE_2020" : "IDD_CONNECTION_A_2020";
    m.showCdrNote = true;
    m.showLargeTable = true;
    m.largeTable = "CConnectionsATable_2020";
    m.showExcelPrint = m.extendedTable;
    m.showHinge = rs->facing == FACING_MODULAR_BLOCKS;
    m.hingeOpensTable = true;
    m.clickHint = Hint(true);
    m.seismicNotApplicable = rs->seismicNotApplicable;
    m.barChart = true;
    // Neither a STATUS column nor a ratio group is set here: the grid has a single ratio, in
    // column 2, whose header spans the full height.
    ConnectionGridModel& g = m.grid;
    // Nine columns, in the same order as the nine texts of each row below.
    g.columns = {
        {"Elevation", UnitRow::Length, 7},
        {"CDR\nConnection Strength", UnitRow::Spans, 8},
        {"Coverage Ratio, Rc", UnitRow::Spans, 8},
        {std::string(m6 ? "Limit State Tmax" : "Factored Tmax") + LiveLoadSuffix(app.m_liveLoadTmaxOption),
         UnitRow::Force, 8},
        {app.m_facingInertiaInternal == 1 ? "Factored\nT md, Includes Face Inertia"
                                          : "Factored\nT md, Excludes Face Inertia",
         UnitRow::Force, 9},
        {"Factored Required Long-term Connection Strength,\nTac (req.)", UnitRow::Force, 12},
        {"Reduction Factor for Connection, (Short-term Strength),\nCRu", UnitRow::Spans, 8},
        {"Available Short-term connection Strength,\nTult-con", UnitRow::Force, 10},
        {"Factored Available Long-term Connection Strength, Adj. for Rc, Tac(avail.)", UnitRow::Force, 12},
    };
    // Indexed as values[view][series], with series 0 for the connection CDR and 1 for pullout.
    std::vector<double> values[2][2];
    for (int i = 0; i < rs->n; ++i) {
        const Connection2020Layer& L = rs->layers[i];
        // Tmd is a fixed 0.00 in the static row, while the seismic row reads its own. Coverage
        // ratio, CRu and Tult-con are common to both views.
        AddRow(g, 0, {F("%.2f", L.elevation), RatioText(L.cdrS, "%.3f"), F("%.2f", L.rc), F("%.2f", L.tmax),
                      F("%.2f", 0.0), F("%.2f", L.reqStatic), F("%.2f", L.cru), F("%.1f", L.tultCon),
                      F("%.1f", L.availStatic)});
        AddRow(g, 1, {F("%.2f", L.elevation), RatioText(L.cdrE, "%.3f"), F("%.2f", L.rc),
                      F("%.2f", L.tmaxSeismic), F("%.2f", L.tmdSeismic), F("%.2f", L.reqSeismic),
                      F("%.2f", L.cru), F("%.1f", L.tultCon), F("%.1f", L.availSeismic)});
        // Only the connection CDR is coloured, under the Break criterion. Pullout and strength
        // have no column here and reach the screen through the details and, for pullout, the
        // chart.
        for (int v = 0; v < 2; ++v)
            JudgeCell(g, v, 2, v == 1 ? L.cdrE : L.cdrS, AnalysisRequired(app, results::ConnectionCriterion::Break, v));
        m.details[0].push_back({L.cdrS, 0, L.pullS, 0, L.strS, 0});
        m.details[1].push_back({L.cdrE, 0, L.pullE, 0, L.strE, 0});
        values[0][0].push_back(L.cdrS);
        values[0][1].push_back(L.pullS);
        values[1][0].push_back(L.cdrE);
        values[1][1].push_back(L.pullE);
    }
    for (int v = 0; v < 2; ++v) {
        BarChart& c = m.bars[v];
        c.seismicView = v == 1;
        c.n = rs->n;
        // These placement values override what BarChart starts with. BuildAnalysis sets none of
        // them, so its charts keep the starting layout.
        c.titleX = 0.305;
        c.titleWidth = 0.68;
        c.titleTextX = 0.33;
        c.x0 = 0.45;
        c.y0 = 0.49;
        c.chartWidth = 0.45;
        c.legendX = 0.13;
        c.bars.push_back({kChartYellow, 0, values[v][0]});
        // pulloutShown governs the bar, the reference line and the legend entry, which have to
        // agree.
        if (rs->pulloutShown) c.bars.push_back({kChartMaroon, 3, values[v][1]});
        c.references.push_back({kChartRed, 2, 1.0, 0});
        // The pullout line is drawn in the static view only; the seismic chart shows the bar
        // against the line at 1.0 alone.
        if (v == 0 && rs->pulloutShown)
            c.references.push_back(
                {kChartMaroon, 1, AnalysisRequired(app, results::ConnectionCriterion::Pullout, v).value, 1});
        c.legend.push_back({rs->crultCrcr ? "Connection strength" : "Connection break", kChartYellow, 0.089});
        if (rs->pulloutShown) c.legend.push_back({"Connection pullout", kChartMaroon, 0.115});
    }
}

// --- geosynthetic, DESIGN, method 5 ---
void BuildDesign2020(const CQzApp& app, ConnectionScreenModel& m)
{
    auto rs = std::make_unique<Connection2020ResultSet>();
    ComputeConnectionDesign2020(app, *rs);
    // Pullout can only matter for modular blocks, so this flag controls the plus marks, the key
    // and, in DESIGN mode, the hinge button.
    const bool blocks = rs->facing == FACING_MODULAR_BLOCKS;
    m.lrfd = true;
    m.caption = "  Connection -- Design -- AASHTO 2017-2020";
    m.resourceName = "IDD_CONNECTION_D_2020";
    m.statements = true;
    m.staticStatement = rs->staticStatement;
    m.seismicStatement = rs->seismicStatement;
    m.seismicStatementTail = rs->seismicStatementTail;
    m.showCdrNote = true;
    m.showHinge = app.m_mode == MODE_DESIGN && blocks;
    m.hingeOpensTable = true;
    m.clickHint = Hint(true);
    m.seismicNotApplicable = rs->seismicNotApplicable;
    ConnectionGridModel& g = m.grid;
    // STATUS again takes column 2, which puts the only judged ratio in column 3.
    g.statusColumn = 2;
    // Ten columns, matched by position with the ten texts of both rows below.
    g.columns = {
        {"Elevation", UnitRow::Length, 7},
        {"STATUS", UnitRow::Spans, 3},
        {"CDR Connection Strength", UnitRow::Spans, 8},
        {"Coverage Ratio, Rc", UnitRow::Spans, 8},
        {"Factored Tmax," + LiveLoadSuffix(app.m_liveLoadTmaxOption), UnitRow::Force, 8},
        {app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia" : "Factored Tmd, Excludes Face Inertia",
         UnitRow::Force, 8},
        {"Factored required Long-term Connection Strength, Tac(req.)", UnitRow::Force, 10},
        {"Reduction factor for connection (Short-term Strength), CRu", UnitRow::Spans, 9},
        {"Available Short-term Connection strength, Tult-con", UnitRow::Force, 9},
        {"Factored Available Long-term Connection Strength, Adj. for Rc, Tac(avail.)", UnitRow::Force, 11},
    };
    for (int i = 0; i < rs->n; ++i) {
        const Connection2020Layer& L = rs->layers[i];
        // The pass flag is stored as "1" or "0" because the STATUS column is given a cell type of
        // its own in FillConnectionGrid.
        AddRow(g, 0, {F("%.2f", L.elevation), L.passStatic ? "1" : "0", RatioText(L.cdrS, "%.3f"),
                      F("%.2f", L.rc), F("%.2f", L.tmax), F("%.2f", 0.0), F("%.2f", L.to), F("%.2f", L.cru),
                      F("%.1f", L.tultCon), F("%.1f", L.availStatic)});
        AddRow(g, 1, {F("%.2f", L.elevation), L.passSeismic ? "1" : "0", RatioText(L.cdrE, "%.3f"),
                      F("%.2f", L.rc), F("%.2f", L.tmaxSeismic), F("%.2f", L.tmdSeismic),
                      F("%.2f", L.reqSeismic), F("%.2f", L.cru), F("%.1f", L.tultCon),
                      F("%.1f", L.availSeismic)});
        // The connection CDR of both views against 1, as the pass rule has it.
        JudgeCell(g, 0, 3, L.cdrS, Required(1.0));
        JudgeCell(g, 1, 3, L.cdrE, Required(1.0));
        // The CDR and the strength are held to 1.0 as the pass rule has it, while pullout carries
        // the layer's own requirement rp. Both views use the same three requirements, with no
        // seismic scaling.
        m.details[0].push_back({L.cdrS, 1.0, L.pullS, L.rp, L.strS, 1.0});
        m.details[1].push_back({L.cdrE, 1.0, L.pullE, L.rp, L.strE, 1.0});
        // The chart has no strength circle (the statement still counts it).
        for (int v = 0; v < 2; ++v) {
            const bool s = v == 0;
            // The plus mark is present for modular blocks without the CRult/CRcr model. The same
            // condition sets plusInLegend below, so the legend never names a mark that no layer
            // has.
            m.markers[v].layers.push_back({Mark::None, M(s ? L.cdrMetS : L.cdrMetE),
                                           blocks && !rs->crultCrcr ? M(s ? L.pulloutMetS : L.pulloutMetE)
                                                                    : Mark::None});
        }
    }
    for (int v = 0; v < 2; ++v) {
        // No circle legend is set because every layer has Mark::None in the strength place.
        MarkerChart& c = m.markers[v];
        c.seismicView = v == 1;
        c.plusInKey = blocks;
        c.plusInLegend = blocks && !rs->crultCrcr;
        c.squareLegend = "Connection strength";
        c.plusLegend = "Connection pullout";
    }
}

// --- metal ---
void BuildMetal(const CQzApp& app, int openedFrom, bool analysis, ConnectionScreenModel& m)
{
    auto rs = std::make_unique<MetalConnectionResultSet>();
    // One builder serves both metal screens. openedFrom matters to the DESIGN calculation only,
    // and the extended flag goes to both.
    if (analysis) ComputeMetalConnectionAnalysis(app, m.extendedTable, *rs);
    else ComputeMetalConnectionDesign(app, openedFrom, m.extendedTable, *rs);
    const bool m56 = rs->method == METHOD_AASHTO_2017 || rs->method == METHOD_STIFFNESS_2020;
    // DESIGN and ANALYSIS keep separate facing fields, and the program mode decides which one is
    // read, not the analysis argument.
    const int facing = app.m_mode == MODE_DESIGN ? app.m_facingType : app.m_facingTypeAnl;
    const bool cr = app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS;
    const bool mats = app.m_reinforcementKind == REINF_METAL_MAT;
    const bool strips = app.m_reinforcementKind == REINF_METAL_STRIP;
    m.lrfd = rs->lrfd;
    m.caption = std::string(analysis ? "  Connection -- Analysis" : "  Connection -- Design") +
                MethodCaptionSuffix(app.m_ncmaActive, app.m_designMethod);
    // Set here for the same reason as in BuildAnalysis2020: the final pass in
    // BuildConnectionScreen leaves the caption of metal screens alone.
    if (m.extendedTable) m.caption = "Connection -- Extended Table";
    m.resourceName = m.extendedTable ? (analysis ? "IDD_CONNECTION_METAL_A_TABLE" : "IDD_CONNECTION_METAL_TABLE")
                                     : (analysis ? "IDD_CONNECTION_METAL_A" : "IDD_CONNECTION_METAL");
    m.statements = !analysis;
    m.staticStatement = rs->staticStatement;
    m.seismicStatement = rs->seismicStatement;
    m.seismicStatementTail = rs->seismicStatementTail;
    m.showEquation = !rs->lrfd;
    m.equationNote = "CFsEqutionsMetal";
    m.showCdrNote = rs->lrfd;
    // The large table is withheld for the two newest methods on both screens; DESIGN also requires
    // that the screen was opened with value 2.
    m.showLargeTable = analysis ? !m56 : (openedFrom == 2 && !m56);
    m.largeTable = analysis ? "CConnectionMetalATable" : "CConnectionMetalTable";
    m.showIdealMetal = true;
    m.showExcelPrint = analysis ? m.extendedTable : (openedFrom == 1 || m.extendedTable);
    m.showHinge = facing == FACING_MODULAR_BLOCKS;
    m.hingeOpensTable = false; // metal walls have no modular-block connection data
    // The extended LRFD table of DESIGN speaks of RoL where the other LRFD screens say CDR. The
    // group title below tests the same three conditions, and the two must stay in step.
    m.clickHint = m.extendedTable && !analysis && rs->lrfd ? "Click on numeral buttons to view  RoL  values at the connection"
                                                          : Hint(rs->lrfd);
    m.seismicNotApplicable = rs->seismicNotApplicable;
    m.barChart = analysis;

    ConnectionGridModel& g = m.grid;
    // This text heads the last column on the ANALYSIS screen and strengthA heads it on DESIGN.
    // Both are empty for a kind that is neither mat nor strip.
    const std::string strength = mats ? (m56 ? "Factored Metal Mats Long-term strength" : "Metal mats long-term strength")
                                 : strips ? (m56 ? "Factored Metal Strip Long-term strength" : "Metal strip long-term strength")
                                          : "";
    const std::string strengthA = mats ? (m56 ? "Factored Metal Mats Long-term Strength, Tac(avail.)"
                                              : "Available Metal Mats Strength, Tavailable")
                                  : strips ? (m56 ? "Factored Metal Strip Long-term Strength, Tac(avail.)"
                                                  : "Available Metal Strip Strength, Tavailable")
                                           : "";
    std::string groupTitle = rs->lrfd ? "CDR Values at Connection" : "Fs Values at Connection";
    if (m.extendedTable && !analysis && rs->lrfd) groupTitle = "RoL Values at Connection";
    g.groupTitle = groupTitle;
    g.groupCount = 3;
    // The list is built step by step because STATUS exists on DESIGN only, giving 13 columns there
    // and 12 on ANALYSIS. The row lambda below skips the same cell under the same test.
    std::vector<GridColumn> cols = {{"Elevation", UnitRow::Length, 8}};
    if (!analysis) cols.push_back({"STATUS", UnitRow::Spans, 3});
    // The group starts right after the columns pushed so far. ANALYSIS has one, so the group
    // begins at column 2; DESIGN has two, so it begins at column 3.
    g.groupFirst = static_cast<int>(cols.size()) + 1;
    cols.push_back({cr ? "Connection Strength" : "Connection Break", UnitRow::Spans, 8, true});
    cols.push_back({cr ? "N / A" : "Connection Pullout", UnitRow::Spans, 8, true});
    cols.push_back({StrengthName(app.m_reinforcementKind), UnitRow::Spans, 8, true});
    cols.push_back({"Coverage Ratio, Rc", UnitRow::Spans, analysis ? 8.0 : 7.0});
    cols.push_back({"Horizontal Spacing, Sh", UnitRow::Length, analysis ? 8.0 : 8.0});
    cols.push_back({std::string(m56 ? "Factored Tmax" : "T max") + LiveLoadSuffix(app.m_liveLoadTmaxOption),
                    UnitRow::Force, analysis ? 9.0 : 8.0});
    cols.push_back({m56 ? (app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia"
                                                            : "Factored Tmd, Excludes Face Inertia")
                        : "T md",
                    UnitRow::Force, analysis ? 9.0 : 8.0});
    cols.push_back({m56 ? "Factored Calculated Connection Force, To"
                        : (analysis ? "Calculated Connection Force, To" : "Connection Force, To-static"),
                    UnitRow::Force, analysis ? 9.0 : 8.0});
    cols.push_back({analysis ? "Reduction Factor for Connection break, CRu" : "Reduction Factor for Connection Break, CRu",
                    analysis ? UnitRow::Spans : UnitRow::Blank, analysis ? 9.0 : 8.0});
    cols.push_back({analysis ? (m56 ? "Factored Long-term Conn. strength, Tac [break criterion]"
                                    : "Long-term Connection strength, Tac [break criterion]")
                             : (m56 ? "Factored Long-term Conn. Strength, Tac [break criterion]"
                                    : "Available Connection Strength, Tac [ break criterion ]"),
                    UnitRow::Force, analysis ? 10.0 : 8.0});
    cols.push_back({analysis ? strength : strengthA, UnitRow::Force, analysis ? 9.0 : 8.0});
    g.columns = cols;
    // Column 10 is the connection force on DESIGN. Only there, and only for the older methods,
    // does the header say static, so no other case needs a seismic text.
    if (!analysis && !m56) g.seismicHeaders = {{10, "Connection Force, To-seismic"}};
    if (!analysis) g.statusColumn = 2;
    // Applies to the last two columns, the connection and the reinforcement strength: one decimal
    // on ANALYSIS, two on DESIGN.
    const char* tf = analysis ? "%.1f" : "%.2f";
    std::vector<double> values[2][2];
    for (int i = 0; i < rs->n; ++i) {
        const MetalConnectionLayer& L = rs->layers[i];
        // Builds the texts of one layer for either view, so the two rows cannot differ in length
        // or order. It captures L by reference and is used within the same pass of the loop.
        auto row = [&](bool s) {
            std::vector<std::string> r = {F("%.2f", L.elevation)};
            if (!analysis) r.push_back((s ? L.passStatic : L.passSeismic) ? "1" : "0");
            r.push_back(RatioText(s ? L.breakS : L.breakE, "%.3f"));
            // No pullout ratio is given for metal reinforcement. The cell holds the column's place
            // so that strength stays two columns after break.
            r.push_back(kNA);
            r.push_back(RatioText(s ? L.strS : L.strE, "%.3f"));
            r.push_back(F("%.2f", L.rc));
            r.push_back(F("%.2f", L.sh));
            // The seismic view reads the "Shown" fields for Tmax, Tmd and To, while coverage
            // ratio, spacing and CRu are the same in both views.
            r.push_back(F("%.2f", s ? L.tmax : L.tmaxShown));
            r.push_back(F("%.2f", s ? 0.0 : L.tmdShown));
            r.push_back(F("%.2f", s ? L.to : L.toShown));
            r.push_back(F("%.2f", L.cru));
            r.push_back(F(tf, s ? L.tacS : L.tacE));
            r.push_back(F(tf, s ? L.tavailS : L.tavailE));
            return r;
        };
        AddRow(g, 0, row(true));
        AddRow(g, 1, row(false));
        // Break and strength: against the specified values on the DESIGN
        // screen, as the layout screen's table judges them on the ANALYSIS one.
        const int breakCol = analysis ? 2 : 3, strengthCol = breakCol + 2;
        for (int v = 0; v < 2; ++v) {
            const bool s = v == 0;
            using results::ConnectionCriterion;
            // On DESIGN, break and strength share one requirement per view; on ANALYSIS each
            // criterion has its own.
            JudgeCell(g, v, breakCol, s ? L.breakS : L.breakE,
                      analysis ? AnalysisRequired(app, ConnectionCriterion::Break, v)
                               : Required(s ? L.requiredS : L.requiredE));
            JudgeCell(g, v, strengthCol, s ? L.strS : L.strE,
                      analysis ? AnalysisRequired(app, ConnectionCriterion::Strength, v)
                               : Required(s ? L.requiredS : L.requiredE));
        }
        // The two zeros in the middle stand in the pullout places, and ANALYSIS leaves the
        // requirement slots at 0 as BuildAnalysis does.
        m.details[0].push_back({L.breakS, analysis ? 0 : L.requiredS, 0, 0, L.strS, analysis ? 0 : L.requiredS});
        m.details[1].push_back({L.breakE, analysis ? 0 : L.requiredE, 0, 0, L.strE, analysis ? 0 : L.requiredE});
        for (int v = 0; v < 2; ++v) {
            const bool s = v == 0;
            const double req = s ? L.requiredS : L.requiredE;
            // The marks are worked out here from the ratios and the layer requirement, where the
            // geosynthetic builders read ready-made flags.
            m.markers[v].layers.push_back({M(results::RatioMeets(s ? L.strS : L.strE, req, 0.0)),
                                           M(results::RatioMeets(s ? L.breakS : L.breakE, req, 0.0)), Mark::None});
        }
        values[0][0].push_back(L.strS);
        values[0][1].push_back(L.breakS);
        values[1][0].push_back(L.strE);
        values[1][1].push_back(L.breakE);
    }
    // For these two methods the green break line is left out and the line at 1.0 is the only
    // reference.
    const bool lrfd34 = rs->method == METHOD_AASHTO_2007 || rs->method == METHOD_FHWA_NHI_10_024;
    for (int v = 0; v < 2; ++v) {
        // Both kinds of chart are filled on either screen; m.barChart, set above from the analysis
        // argument, records which one the screen is to use.
        MarkerChart& c = m.markers[v];
        c.seismicView = v == 1;
        c.plusInKey = c.plusInLegend = app.m_facingType == FACING_MODULAR_BLOCKS;
        c.circleLegend = mats ? "Metal mats strength" : "Metal strip strength";
        c.squareLegend = "Connection break";
        c.plusLegend = "Connection pullout";
        BarChart& b = m.bars[v];
        b.seismicView = v == 1;
        b.n = rs->n;
        b.titleX = 0.2089;
        b.titleWidth = 0.776;
        b.titleTextX = 0.27;
        b.x0 = 0.385;
        b.chartWidth = 0.57;
        b.unitHeight = 0.115;
        // Series 0 is strength and series 1 is break, as filled in the layer loop. There is no
        // pullout series to draw.
        b.bars.push_back({kChartBlue, -3, values[v][0]});
        b.bars.push_back({kChartYellow, 0, values[v][1]});
        b.references.push_back({kChartRed, 2, 1.0, 0});
        if (!lrfd34)
            b.references.push_back(
                {kChartGreen, 2, AnalysisRequired(app, results::ConnectionCriterion::Break, v).value, 0});
        b.legend.push_back({"Available strength", kChartBlue, 0.062});
        b.legend.push_back({"Connection break", kChartYellow, 0.089});
        if (app.m_facingTypeAnl == FACING_MODULAR_BLOCKS) b.legend.push_back({"Connection pullout", kChartMaroon, 0.115});
    }
}

} // namespace

// Works in three steps whose order matters: the common fields are set first because the builders
// read m.extendedTable, then one builder fills the rest, and last the extended table overrides
// some of what the builder chose.
ConnectionScreenModel BuildConnectionScreen(const CQzApp& app, ConnectionScreenKind kind, int openedFrom,
                                            bool extendedTable)
{
    ConnectionScreenModel m;
    m.kind = kind;
    m.extendedTable = extendedTable;
    m.grid.imperial = app.m_unitSystem == UNITS_IMPERIAL;
    // There is no default case, so a kind not listed would return a model holding only the fields
    // set above.
    switch (kind) {
    case ConnectionScreenKind::Design: BuildDesign(app, openedFrom, m); break;
    case ConnectionScreenKind::Analysis: BuildAnalysis(app, m); break;
    case ConnectionScreenKind::Analysis2020: BuildAnalysis2020(app, m); break;
    case ConnectionScreenKind::Design2020: BuildDesign2020(app, m); break;
    case ConnectionScreenKind::Metal: BuildMetal(app, openedFrom, false, m); break;
    case ConnectionScreenKind::MetalAnalysis: BuildMetal(app, openedFrom, true, m); break;
    }
    // This has to come after the builder, which sets these same flags for the ordinary screen and
    // would otherwise switch the buttons back on.
    if (extendedTable) {
        // The metal and 2020 analysis builders write this caption themselves.
        if (kind == ConnectionScreenKind::Design || kind == ConnectionScreenKind::Analysis)
            m.caption = "Connection -- Extended Table";
        m.showLargeTable = m.showIdealUlt = m.showIdealMetal = m.showEquation = m.showCdrNote = m.showHinge = false;
        m.showExcelPrint = true;
    }
    return m;
}

// Sets up headers, units and cell types once, then has the rows written. Column 0 is the layer
// number, so the model's columns start at sheet column 1.
void FillConnectionGrid(CSpread_7065& sheet, const ConnectionGridModel& g, int view)
{
    using results::tables::HeaderRow;
    const int cols = static_cast<int>(g.columns.size());
    // Every header has to fill these six rows: as one span of 6, as a group title of 1 over a span
    // of 5, or as a span of 5 over a unit row of 1.
    sheet.SetColHeaderRows(6);
    sheet.SetCellType(1);
    sheet.AddCellSpan(0, HeaderRow(0), 1, 6);
    results::tables::PutHeader(sheet, 0, HeaderRow(0), "LAYER #");
    if (g.groupCount > 0) {
        // The title covers groupCount columns in the top header row only, leaving the five rows
        // below it for the columns' own headers.
        sheet.AddCellSpan(g.groupFirst, HeaderRow(0), g.groupCount, 1);
        results::tables::PutHeader(sheet, g.groupFirst, HeaderRow(0), g.groupTitle);
    }
    const std::string len = g.imperial ? "[ft]" : "[m]";
    const std::string force = g.imperial ? "[lb/ft]" : "[kN/m]";
    for (int c = 1; c <= cols; ++c) {
        const GridColumn& col = g.columns[c - 1];
        sheet.SetColWidth(c, col.width);
        // The inGroup flags must mark the same columns as groupFirst and groupCount. A flag
        // missing inside the group would put a header over the group title's row.
        if (col.inGroup) {
            sheet.AddCellSpan(c, HeaderRow(1), 1, 5);
            results::tables::PutHeader(sheet, c, HeaderRow(1), col.header);
            continue;
        }
        // A column of this sort has no unit, so its header takes the unit row as well.
        if (col.unit == UnitRow::Spans) {
            sheet.AddCellSpan(c, HeaderRow(0), 1, 6);
            results::tables::PutHeader(sheet, c, HeaderRow(0), col.header);
            continue;
        }
        sheet.AddCellSpan(c, HeaderRow(0), 1, 5);
        results::tables::PutHeader(sheet, c, HeaderRow(0), col.header);
        // Header rows count from 0, so this is the sixth and last, just below the span of five. A
        // Blank column gets a space there.
        results::tables::PutHeader(sheet, c, HeaderRow(5),
                                   col.unit == UnitRow::Length ? len : col.unit == UnitRow::Force ? force : " ");
    }
    sheet.SetProp203(cols);
    sheet.SetProp204(5);
    sheet.SetBlockMode(true);
    results::tables::SetRowColors(sheet);
    // Gives the STATUS column its own cell type over rows 1 to 100, before the "1" and "0" texts
    // are written. A grid without that column leaves statusColumn at zero or below and skips this.
    if (g.statusColumn > 0) {
        sheet.SetCol(g.statusColumn);
        sheet.SetCol2(g.statusColumn);
        sheet.SetRow(1);
        sheet.SetRow2(100);
        sheet.SetCellType(10);
    }
    WriteConnectionRows(sheet, g, view);
    // The row count of view 0 holds for both views, because every builder adds one row to each
    // view per layer.
    results::tables::FinishRows(sheet, cols, static_cast<int>(g.rows[0].size()));
}

// Overwrites texts and colours in place and clears nothing. That is enough for switching views
// because both have the same number of rows and columns.
void WriteConnectionRows(CSpread_7065& sheet, const ConnectionGridModel& g, int view)
{
    using results::tables::HeaderRow;
    // Any view number other than 1 is treated as static, which keeps the array index within 0 and
    // 1.
    const int v = view == 1 ? 1 : 0;
    // Going back to the static view restores the header from the column list, so the list must
    // keep the static wording.
    for (const auto& [col, text] : g.seismicHeaders)
        results::tables::PutHeader(sheet, col, HeaderRow(0), v == 1 ? text : g.columns[col - 1].header);
    const auto& rows = g.rows[v];
    const auto& colours = g.colours[v];
    // Row and column are raised by one because the sheet counts data cells from 1, with column 0
    // taken by the layer number. Element 0 of the first row thus goes to column 1, row 1.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            results::tables::PutCell(sheet, static_cast<int>(c) + 1, static_cast<int>(i) + 1,
                                     {rows[i][c], true, colours[i][c]});
}

} // namespace conn
