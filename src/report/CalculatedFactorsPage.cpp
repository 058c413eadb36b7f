/*
 * Draws the analysis tables of calculated factors, one row for each reinforcement layer, for
 * static or seismic conditions on a page of their own or for both on a combined page. Small
 * functions first work out the rows from the layer count, and DrawTable then draws at those rows.
 * The global block goes below the table if it fits, else on a continuation page, drawn when part
 * is not 0. The Continues functions and the print functions use the same row arithmetic, so they
 * agree on where the block goes. The layer count, elevations, lengths and static ratios come from
 * the view and must have been prepared before.
 */
#include "report/CalculatedFactorsPage.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/GlobalBlock.h"
#include "report/ReportLook.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace report {

// A longer name is cut to 10 characters plus two dots, so the result never exceeds the 12 that are
// allowed whole.
std::string ProductDisplayName(const std::string& name) { return name.size() <= 12 ? name : name.substr(0, 10) + ".."; }

namespace {

// Where one table of a condition stands on its page.
struct TablePlace {
    // bearingRow may equal titleRow, as on a crowded combined page; DrawTable then moves the title
    // to the left.
    int titleRow, bearingRow, slidingRow;
    int ruleTop;       // thick rules on ruleTop and ruleTop + 5, headings above the four rows between
    int ruleDrop;      // twips the top rule stands below its row
    int firstLayerRow; // layer rows, each text 100 above its row
    bool combined;     // the combined page's few differences
};

// caption is the spaced heading over the layer columns, word heads the strength column, and
// kindWord opens a bracket that the heading line below it closes with "strength]".
struct Words {
    const char *caption, *word, *kindWord;
};

// An unknown kind gives empty words, not null, so they can go straight to the heading code, which
// skips empty text.
Words WordsOf(int kind, bool combined)
{
    switch (kind) {
    case REINF_GEOGRID: return {"G E O G R I D", "Geogrid", "[geogrid"};
    case REINF_GEOTEXTILE: return {"G E O T E X T I L E", "Geotextile", "[geotextile"};
    case REINF_METAL_MAT: return {"M E T A L   M A T S", combined ? "Metal Mats" : "Metal mats", "[metal mats"};
    case REINF_METAL_STRIP: return {"M E T A L   S T R I P", "Metal strip", "[metal strip"};
    default: return {"", "", ""};
    }
}

// Draws the title, foundation lines, frame, headings and the rows of
// layers first..last (1-based); returns the row of the last layer.
int DrawTable(CQzView& view, fw::DC& dc, bool seismic, int first, int last, const TablePlace& at)
{
    const CQzApp& a = view.App();
    const fw::Font body = BodyFont();
    // Chooses the wording throughout: CDR for LRFD methods, Fs for the others. The numbers are
    // read from the same arrays either way.
    const bool cdr = IsLrfdMethod(a.m_designMethod);
    const bool method56 = a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020;
    const bool geosynthetic = a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    const bool ncma = a.m_ncmaActive == 1;
    // Needs both the option and modular block facing. It leaves the first connection column
    // without heading or values and changes "break]" to "strength]" in the second.
    const bool modularCase = a.m_useConnectionCRultCRcr == 1 && a.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    const bool imperial = view.m_printUnits == UNITS_IMPERIAL;

    // A title that shares its row with the bearing line starts at the
    // table's left edge: from 1200 it would run under the line's start.
    TextIn(dc, TitleFont(), at.bearingRow == at.titleRow ? 600 : 1200, RowY(at.titleRow),
           seismic ? "ANALYSIS: CALCULATED FACTORS (Seismic conditions)"
                   : "ANALYSIS: CALCULATED FACTORS (Static conditions)");

    const double bearing = seismic ? a.m_bearingFsSeismic : a.m_bearingFsStatic;
    // Only the stress is converted to print units; the bearing ratio has none.
    const double stress = (seismic ? a.m_bearingSigmaVSeismic : a.m_bearingSigmaVStatic) * view.m_factorPressure;
    std::string unit = " kPa.";
    if (imperial) unit = a.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC ? " lb/ft^2." : " lb/ft\u00B2.";
    TextIn(dc, body, 6000, RowY(at.bearingRow),
           std::string(cdr ? "Bearing capacity, CDR = " : "Bearing capacity, Fs = ") +
               results::RatioText(bearing, "%.2f") + (cdr ? ", factored bearing load = " : ", Meyerhof stress = ") +
               fw::Format(imperial ? "%.0f" : "%.2f", stress) + unit);
    // Entry 0 of both arrays is the foundation interface and entry i is layer i, so the layer rows
    // below index them with i. The other layer arrays start at layer 1 and are indexed with k = i
    // - 1.
    const double* sliding = seismic ? a.m_slidingFsSeismic : a.m_slidingFsStatic;
    const double* ecc = seismic ? a.m_eccEoverLSeismic : a.m_eccEoverLStatic;
    const double overturning = seismic ? a.m_eccDetailSeismic2.array[2][0] : a.m_eccDetailStatic2.array[2][0];
    TextIn(dc, body, 600, RowY(at.slidingRow),
           std::string(cdr ? "Foundation Interface: Direct sliding, CDR = "
                           : "Foundation Interface: Direct sliding, Fs = ") +
               results::RatioText(sliding[0], "%.3f") +
               (seismic || at.combined ? ", Eccentricity, e/L = " : ", Eccentricity,   e/L = ") +
               fw::Format("%.4f", ecc[0]) + (cdr ? ", CDR-overturning = " : ", Fs-overturning = ") +
               results::RatioText(overturning, "%.2f"));

    // Frame.
    const int top = at.ruleTop;
    dc.SelectPen(SolidPen(20));
    // y grows upward, so subtracting ruleDrop lowers the rule. The vertical lines start from the
    // same y, to meet it without a gap.
    HLine(dc, 600, 11200, RowY(top) - at.ruleDrop);
    HLine(dc, 600, 11200, RowY(top + 5));
    dc.SelectPen(SolidPen(2));
    for (int x : {600, 3100, 6100, 10100, 11200}) VLine(dc, x, RowY(top) - at.ruleDrop, RowY(top + 5));

    // Headings, lines 1..4 100 above rows top + 1 .. top + 4.
    auto head = [&](int x, int line, std::string_view text) {
        // Empty text draws nothing, so a column can leave a heading line out by passing "".
        if (!text.empty()) TextIn(dc, body, x, RowY(top + line) + 100, text);
    };
    const Words w = WordsOf(a.m_reinforcementKind, at.combined);
    const std::string lengthUnit = imperial ? "[ft]" : "[m]";
    const char* factorWord = cdr ? "  CDR" : "   Fs";
    head(720, 3, "#");
    head(1040, 3, "Elevation");
    head(1280, 1, w.caption);
    head(1280, 4, lengthUnit);
    head(1880, 3, "Length");
    head(2120, 4, lengthUnit);
    head(2480, 3, "Type");
    head(2580, 4, "#");
    head(3380, 1, "C O N N E C T I O N");
    auto column = [&](int x, const char* l2, const char* l3, const char* l4) {
        head(x, 2, l2);
        head(x, 3, l3);
        head(x, 4, l4);
    };
    // NCMA is tested first and overrides the other cases. The order of these tests matches the
    // cells of the first connection column in the layer rows; a change to one needs the same
    // change in the other, or values would stand under the wrong heading.
    if (ncma)
        column(3200, "Fs @ 3/4\"", "[service", " criterion]");
    else if (modularCase)
        ;
    else if (cdr && !method56)
        column(3200, "CDR", " [pullout", "resistance]");
    else if (cdr)
        column(3200, " ", " ", " ");
    else
        column(3200, "Fs-overall", " [pullout", "resistance]");
    if (ncma)
        column(4200, "Fs-peak", "[failure", " criterion]");
    else
        column(4200, cdr ? "CDR" : "Fs-overall", "[connection", modularCase ? "strength]" : "    break]");
    // The third connection column. NCMA names the product only for geogrid and geotextile; for any
    // other kind the middle line stays empty.
    if (ncma)
        column(5200, "Fs-overall",
               a.m_reinforcementKind == REINF_GEOGRID      ? "[geogrid"
               : a.m_reinforcementKind == REINF_GEOTEXTILE ? "[geotextile"
                                                           : "",
               " strength]");
    else if (cdr && !method56)
        column(5200, "CDR", w.kindWord, "strength]");
    else if (cdr && geosynthetic)
        column(5200, " ", " ", " ");
    else if (cdr)
        column(5200, " ", "CDR", "Strength");
    else
        column(5200, "Fs-overall", w.kindWord, "strength]");
    column(6200, w.word, "strength", factorWord);
    column(7200, "Pullout", "resistance", factorWord);
    column(8200, "Direct", "sliding", factorWord);
    head(8960, 2, "Eccentricity");
    head(9200, 3, "   e/L");
    column(10200, "Product", "name", "");

    // Layer rows.
    const double* pull = seismic ? (ncma ? a.m_connCdrPullSeismic : a.m_sumConnCdrPullSeismic) : a.m_sumConnCdrPullStatic;
    const double* brk = seismic ? a.m_sumConnCdrBreakSeismic : a.m_sumConnCdrBreakStatic;
    const double* str = seismic ? a.m_sumConnCdrStrengthSeismic : a.m_sumConnCdrStrengthStatic;
    const double* pullout = seismic ? a.m_sumPulloutCdrSeismic : a.m_sumPulloutCdrStatic;
    const bool wrap = a.m_facingTypeAnl == FACING_WRAP_AROUND;
    int row = at.firstLayerRow - 1;
    for (int i = first; i <= last; ++i) {
        const int k = i - 1;
        row = at.firstLayerRow + (i - first);
        const int y = RowY(row) + 100;
        auto cell = [&](int x, const std::string& text) {
            if (!text.empty()) TextIn(dc, body, x, y, text);
        };
        const int type = metal ? a.m_metalLayerTypeAnl[k] : a.m_geoLayerTypeAnl[k];
        cell(848, fw::Format("%d", i));
        cell(1258, fw::Format("%.2f", view.m_layerElevation[k]));
        cell(2006, fw::Format("%.2f", view.m_layerLength[k]));
        cell(2800, fw::Format("%d", type));
        // The pullout value is shown for NCMA or for modular blocks; other facings get "N/A". With
        // METHOD_AASHTO_2017 or METHOD_STIFFNESS_2020 the cell stays blank, unless NCMA is active.
        if (ncma)
            cell(3300, results::RatioText(pull[k], "%.2f"));
        else if (modularCase)
            ;
        else if (cdr && method56)
            cell(3300, " ");
        else
            cell(3300, a.m_facingTypeAnl == FACING_MODULAR_BLOCKS ? results::RatioText(pull[k], "%.2f") : "N/A");
        // Wrap-around facing is tested first, so it shows "N/A" whatever ratios the arrays hold.
        if (wrap) {
            cell(4300, "N/A");
            // The combined page leaves the headless column 3 empty here.
            if (!(at.combined && method56 && geosynthetic)) cell(5300, "N/A");
        } else if (method56 && geosynthetic) {
            // Here the strength ratio takes the second column, where the other methods print the
            // break ratio, and the third stays empty.
            cell(4300, results::RatioText(str[k], "%.2f"));
        } else {
            cell(4300, results::RatioText(brk[k], "%.2f"));
            cell(5300, results::RatioText(str[k], "%.2f"));
        }
        // m_layerRatio holds the static ratio, already chosen between factored and unfactored by
        // PreparePrintValues; a seismic table replaces it.
        double strength = view.m_layerRatio[k];
        if (seismic) strength = ncma ? a.m_seisStrengthRatio[k] : a.m_strengthCdrSeismicAnalysis[k];
        // A layer marked too short prints 0.000 in place of its computed strength ratio, except in
        // the seismic NCMA table, where the mark is ignored.
        const bool tooShort = a.m_layerTooShort[k] != 0 && !(seismic && ncma);
        cell(6300, tooShort ? std::string("0.000") : results::RatioText(strength, "%.3f"));
        cell(7300, results::RatioText(pullout[k], "%.3f"));
        cell(8300, results::RatioText(sliding[i], "%.3f"));
        cell(9300, fw::Format("%.4f", ecc[i]));
        // Types count from 1 and names from 0: type 3 reads m_reinfProductName[2]. A type outside
        // 1 to 5 leaves the cell empty and does not index the names.
        cell(10100, type >= 1 && type <= 5 ? ProductDisplayName(a.m_reinfProductName[type - 1]) : std::string());
    }
    return row;
}

// The table of a single page and its layers: block 0 holds layers 1-50,
// block 1 layers 51-100.
struct SinglePage {
    TablePlace at;
    int first, last;
    // Two rows below the last layer, which leaves one row free. With 18 layers on block 0: 17 + 17
    // + 2 = row 36.
    int GlobalRow() const { return at.firstLayerRow + (last - first) + 2; }
};

// With 70 layers, block 0 covers 1-50 and block 1 covers 51-70. The choice of first row depends on
// the total count, not on the layers of this block: up to 18 layers leave a free row under the
// headings, more start one row higher.
SinglePage SinglePageOf(int layerCount, int block)
{
    const int first = 50 * block + 1;
    return {{5, 6, 7, 10, 0, layerCount <= 18 ? 17 : 16, false}, first, std::min(layerCount, first + 49)};
}

// The combined page's table of a pass whose title stands on row s. Its
// sliding line stands on the row right above the table: the top rule goes
// 50 twips lower, clear of the line's letters and of the headings.
TablePlace CombinedPlace(int layerCount, int s)
{
    // Up to 20 layers get a looser layout. For s = 5 the title is on row 5, bearing on 6, sliding
    // on 7, the top rule on 8 and the first layer on 15. With more layers and s = 4, title and
    // bearing share row 4, sliding is on 5, the rule on 6 and the first layer on 12.
    const bool few = layerCount <= 20;
    const int t = few ? s + 2 : s + 1;
    return {s, t - 1, t, t + 1, 50, few ? t + 8 : t + 7, true};
}

// The combined page's rows: the title of each pass and the global block's
// first row below the seismic table.
struct CombinedRows {
    int staticTitle, seismicTitle, global;
};

// Each position builds on the one before, so the order of the steps is fixed. For 10 layers the
// static title is on row 5, its layers on 15-24, the seismic title on 27, its layers on 37-46 and
// the global block on 50. For 25 layers the rows are 4, 12-36, 37, 45-69 and 70.
CombinedRows CombinedRowsOf(int layerCount)
{
    const int n = layerCount;
    const bool few = n <= 20;
    const int staticTitle = few ? 5 : 4;
    const int staticLast = CombinedPlace(n, staticTitle).firstLayerRow + n - 1;
    const int seismicTitle = staticLast + (few ? 3 : 1);
    const int seismicLast = CombinedPlace(n, seismicTitle).firstLayerRow + n - 1;
    return {staticTitle, seismicTitle, n <= 18 ? seismicLast + 4 : few ? seismicLast + 3 : seismicLast + 1};
}

} // namespace

// True only when the global block is wanted and does not fit below this table. The height tested
// depends on whether seismic conditions apply to the project, not on which condition the page
// shows.
bool CalculatedFactorsContinue(const CQzView& view, int block)
{
    const CQzApp& a = view.App();
    return GlobalLinesWanted(a) &&
           !GlobalBlockFits(a.m_seismicNotApplicable == 0, SinglePageOf(view.m_layerCount, block).GlobalRow());
}

void PrintCalculatedFactorsPage(CQzView& view, fw::DC& dc, int seismic, int block, int part)
{
    PageScope scope(dc);
    const bool continues = CalculatedFactorsContinue(view, block);
    // The continuation part draws no table, and nothing at all when the block fitted on the first
    // part. Together with the last line of this function, this puts the block on exactly one of
    // the two parts.
    if (part != 0) {
        if (continues) PrintGlobalBlock(view, dc, kContinuedRow);
        return;
    }
    const SinglePage page = SinglePageOf(view.m_layerCount, block);
    DrawTable(view, dc, seismic != 0, page.first, page.last, page.at);
    if (GlobalLinesWanted(view.App()) && !continues) PrintGlobalBlock(view, dc, page.GlobalRow());
}

// The combined page is always of both conditions: its block has six rows.
bool CalculatedFactorsCombinedContinues(const CQzView& view)
{
    return GlobalLinesWanted(view.App()) && !GlobalBlockFits(true, CombinedRowsOf(view.m_layerCount).global);
}

// Both tables take layers 1 to n in full, without the split into blocks of 50 that single pages
// use. The rows come from one CombinedRowsOf call, so the seismic table starts below the last
// static layer.
void PrintCalculatedFactorsCombinedPage(CQzView& view, fw::DC& dc, int part)
{
    PageScope scope(dc);
    const bool continues = CalculatedFactorsCombinedContinues(view);
    if (part != 0) {
        if (continues) PrintGlobalBlock(view, dc, kContinuedRow);
        return;
    }
    const int n = view.m_layerCount;
    const CombinedRows rows = CombinedRowsOf(n);
    DrawTable(view, dc, false, 1, n, CombinedPlace(n, rows.staticTitle));
    DrawTable(view, dc, true, 1, n, CombinedPlace(n, rows.seismicTitle));
    if (GlobalLinesWanted(view.App()) && !continues) PrintGlobalBlock(view, dc, rows.global);
}

} // namespace report
