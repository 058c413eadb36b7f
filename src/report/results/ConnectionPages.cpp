/*
 * Prints the connection results of a reinforced wall as tables, either one table of a block of
 * layers per page or the static and the seismic table together on one page. An entry point opens a
 * page, gathers the design settings once into a Case, prints the section title and then draws the
 * table. Headings and row cells are built in separate functions and meet only in the drawing step,
 * where the column number they carry sets their place. A column added, moved or dropped therefore
 * has to change in the heading list, in the matching row function and in the test for paired
 * columns. The strengths and ratios are read from results already stored in the application state;
 * little is worked out here beyond unit conversion, seismic percentages and a few products.
 */
#include "report/results/ConnectionPages.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "report/CQzView.h"
#include "report/results/ConnectionTerms.h"
#include "report/results/ResultPageKit.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateLayerValues.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace report {

namespace {

using namespace page;

// Headings use lines F to F + 5, the rule below them stands at F + 6 and the first layer at F + 7.
// A heading with a seventh text line would run into that rule.
constexpr int kHeaderLines = 6;
constexpr const char* kSpecifiedActual = "Specified   Actual";
constexpr const char* kHingeLine = "****** Important: Hinge height concept is ignored. ******";

// What decides the columns and cells of a connection table.
struct Case {
    // Borrowed from the view, not owned: a Case must not outlive the application object it was
    // made from. It is null until MakeCase sets it, and the row and heading functions dereference
    // it without a check.
    const CQzApp* app = nullptr;
    bool design = false, geosynthetic = true, ncma = false, modular = false, crultCrcr = false, imperial = false;
    int method = 0;
    double lengthFactor = 1, forceFactor = 1;
    // Share of the specified static values that applies to the seismic table, in percent: 75 turns
    // a specified 2.00 into 1.50. The static table does not use it.
    double percent = 100;  // P
    ConnectorFactors phi;
    // Share of CRs that is kept under seismic load, in percent. It scales only the CRs column; the
    // stored pullout strengths and ratios are printed without it.
    int crsPercent = 100;  // r
    ProductLabels labels; // 12 characters at most
};

// The order of the assignments matters: the facing test needs the mode, the CRult/CRcr choice
// needs the facing, and the CRs percentage needs that choice.
Case MakeCase(const CQzView& view)
{
    const CQzApp& a = view.App();
    Case c;
    c.app = &a;
    c.design = IsDesignMode(a);
    c.geosynthetic = IsGeosynthetic(a.m_reinforcementKind);
    c.ncma = a.m_ncmaActive != 0;
    // DESIGN and ANALYSIS keep their facing type in separate fields, so the mode has to be known
    // before this line.
    c.modular = (c.design ? a.m_facingType : a.m_facingTypeAnl) == FACING_MODULAR_BLOCKS;
    // The CRult/CRcr option counts only with modular blocks; a flag left set under another facing
    // is ignored, and the pullout columns stay.
    c.crultCrcr = a.m_useConnectionCRultCRcr == 1 && c.modular;
    c.imperial = IsImperial(view);
    c.method = a.m_designMethod;
    c.lengthFactor = view.m_factorLength;
    c.forceFactor = view.m_factorLineLoad;
    c.percent = SeismicSpecifiedPercent(a);
    c.phi = ConnectorResistanceFactors(a);
    c.crsPercent = SeismicCRsPercent(a, c.crultCrcr);
    c.labels = MakeProductLabels(a, 12);
    return c;
}

bool Method2017(const Case& c) { return c.method == METHOD_AASHTO_2017; }
bool Method2020(const Case& c) { return c.method == METHOD_STIFFNESS_2020; }
// Whether the pullout-criterion columns stand in the table (ANALYSIS keeps
// them under NCMA).
bool PulloutColumns(const Case& c) { return c.design ? !c.crultCrcr : c.ncma || !c.crultCrcr; }

std::string ForceUnit(const Case& c) { return std::string("  ") + ForceUnitLabel(c.imperial); }
std::string LengthUnit(const Case& c) { return LengthUnitLabel(c.imperial); }
std::string CdrWord(const Case& c) { return CdrOr(c.method, "Fs-overall"); }

// A force in kN/m as its cell prints it.
std::string Force(const Case& c, double kNm) { return NumBy(c.imperial, "%.1f", "%.0f", kNm * c.forceFactor); }
// The qualified name is needed: inside this function a plain Ratio would find this one-argument
// version and not the one that takes a format.
std::string Ratio(double v) { return page::Ratio("%.2f", v); }
// A value already in display units, printed without decimals.
std::string Whole(double v) { return Num("%.0f", v); }

// Index of a row type's data where a type outside 1 to 4 takes type 5's.
int TypeSlot(int t) { return t >= 1 && t <= 4 ? t - 1 : 4; }
// Stricter than TypeSlot: a type of 0 or 6 gets slot 4 there but fails here, so the caller can
// leave the cell blank instead of showing type 5's data.
bool KnownType(int t) { return t >= 1 && t <= 5; }

// --- headers ---------------------------------------------------------------

struct Header {
    // Column number given to ColumnX, not a position in the list. A heading and a cell with the
    // same number start from the same x.
    int k;
    std::vector<std::pair<int, std::string>> lines; // header line, text
};

// `combinedSeismic`: the seismic table of the combined page, whose Tmax
// header keeps a trailing blank.
std::vector<Header> GeosyntheticHeaders(const Case& c, bool combinedSeismic)
{
    const std::string word = ReinforcementWord(c.app->m_reinforcementKind), force = ForceUnit(c);
    std::vector<Header> h;
    h.push_back({-2, {{0, "  #"}}});
    h.push_back({0, {{0, word}, {1, "Elevation"}, {2, LengthUnit(c)}}});
    // Column 3 shows a different quantity for each method, so its heading has to follow the same
    // choice as the force cell of the row functions.
    if (Method2017(c))
        h.push_back(
            {3, {{0, "Factored "}, {1, combinedSeismic ? "Tmax (LL " : "Tmax (LL"}, {2, " included)"}, {3, force}}});
    else if (Method2020(c))
        h.push_back({3,
                     {{0, "Factored"}, {1, "Long-Term"}, {2, "Connection"}, {3, "Strength,"}, {4, "Tac (req.)"},
                      {5, force}}});
    else
        h.push_back({3, {{0, "Connection"}, {1, "force, To"}, {2, force}}});
    // Opening lines shared by columns 7 and 11. The helper below copies them before it appends, so
    // the second column does not inherit the first one's extra lines.
    const std::vector<std::pair<int, std::string>> reduction = {{0, "Reduction"}, {1, "factor for"}, {2, "connection"}};
    const auto with = [&](std::vector<std::pair<int, std::string>> more) {
        auto lines = reduction;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // NCMA is tested first because the CRult/CRcr flag can be set at the same time; the bulging
    // headings then win, as the bulging values do in the ANALYSIS rows.
    if (c.ncma) {
        h.push_back({7, {{0, "       FS - Bulging"}, {2, "Peak"}}});
        h.push_back({11, {{2, "Deformation"}}});
    } else if (c.crultCrcr) {
        h.push_back({7, with({{3, "(short-term"}, {4, "strength)"}, {5, "CRult"}})});
        h.push_back({11, with({{3, "(long-term"}, {4, "strength)"}, {5, "CRcr"}})});
    } else {
        h.push_back({7, with({{3, "break,"}, {4, "CRu"}})});
        h.push_back({11, with({{3, "pullout,"}, {4, "CRs"}})});
    }
    const std::vector<std::pair<int, std::string>> available = {{0, "Available"}, {1, "connection"}, {2, "strength,"}};
    const auto criterion = [&](const char* name) {
        auto lines = available;
        lines.push_back({3, name});
        lines.push_back({4, "criterion"});
        lines.push_back({5, force});
        return lines;
    };
    if (Method2020(c))
        h.push_back({15,
                     {{0, "Fact. Avail."}, {1, "Long Term"}, {2, "Conn.Streng."}, {3, "Adj. for Rc,"},
                      {4, "Tac (avail)"}, {5, force}}});
    else if (c.ncma)
        h.push_back({15, criterion("Tcl-failure")});
    else if (c.crultCrcr)
        h.push_back({15, {{0, "Available"}, {1, "connection"}, {2, "strength"}, {5, force}}});
    else
        h.push_back({15, criterion("Tc-break")});
    if (c.ncma)
        h.push_back({19, criterion("Tcs-service")});
    else if (!c.crultCrcr)
        h.push_back({19, criterion("Tc-pullout")});
    // The 2020 method gets no heading here, since its available strength already stands in column
    // 15. The ANALYSIS row leaves column 23 out for the same reason.
    if (Method2017(c))
        h.push_back({23, {{0, "Available"}, {1, "Short-term "}, {2, "Connection"}, {3, "Strength"}, {4, force}}});
    else if (!Method2020(c))
        h.push_back({23, {{0, "Available"}, {1, word}, {2, "strength,"}, {3, "Tavailable"}, {4, force}}});
    // The order of the tests sets the word: NCMA gives "peak" even with CRult/CRcr on, then either
    // CRult/CRcr or the 2017 method gives "strength", and the rest gives "break".
    const char* third = c.ncma ? "peak" : c.crultCrcr || Method2017(c) ? "strength" : "break";
    h.push_back({28, {{0, CdrWord(c)}, {1, "connection"}, {2, third}}});
    if (c.ncma)
        h.push_back({34, {{0, "Fs-overall"}, {1, "connection"}, {2, "service"}}});
    else if (!c.crultCrcr)
        h.push_back({34, {{0, CdrWord(c)}, {1, "connection"}, {2, "pullout"}}});
    h.push_back({40, {{0, CdrWord(c)}, {1, word}, {2, "strength"}}});
    h.push_back({46, {{1, "Product"}, {2, "name"}}});
    return h;
}

// Metal tables have the same columns for every method and mode; only the wording of the ratio
// headings follows the method. The numbering differs from the geosynthetic table, with column 12
// for the force and 42 for the product name.
std::vector<Header> MetalHeaders(const Case& c)
{
    const std::string word = ReinforcementWord(c.app->m_reinforcementKind), force = ForceUnit(c);
    return {{-2, {{0, "  #"}}},
            {0, {{0, word}, {1, "Elevation"}, {2, LengthUnit(c)}}},
            {4, {{0, "Coverage"}, {1, "  ratio"}, {2, "Rc=b/Sh"}}},
            {8, {{0, "Horizontal"}, {1, "spacing, Sh"}, {2, LengthUnit(c)}}},
            {12, {{0, "Connection"}, {1, "force, To"}, {2, force}}},
            {16, {{0, "Reduction"}, {1, "factor for"}, {2, "connection"}, {3, "break,"}, {4, "CRu"}}},
            {20,
             {{0, "Long-term"}, {1, "connection"}, {2, "strength,Tac"}, {3, "(break"}, {4, "criterion)"}, {5, force}}},
            {24, {{0, word}, {1, "long-term"}, {2, "strength,"}, {3, force}}},
            {28, {{0, CdrWord(c)}, {1, "connection"}, {2, "break"}}},
            {34, {{0, CdrWord(c)}, {1, word}, {2, "strength"}}},
            {42, {{1, "Product"}, {2, "name"}}}};
}

// Fs/CDR column pairs: "Specified   Actual" 100 left of the column on
// header line 4.
bool PairColumn(const Case& c, int k)
{
    // Has to agree with the heading lists. Column 34 is a pair only where its pullout or service
    // heading is printed; otherwise the words would stand over an empty column. Metal tables have
    // no column 40.
    if (!c.geosynthetic) return k == 28 || k == 34;
    return k == 28 || k == 40 || (k == 34 && (c.ncma || !c.crultCrcr));
}

// --- cells -----------------------------------------------------------------

struct Cell {
    // May be a column without a heading of its own: 31, 37 and 43 hold the "Actual" value three
    // columns to the right of the "Specified" one at 28, 34 and 40.
    int k;
    std::string text;
};

// The specified values of a DESIGN row (static).
double SpecifiedBreak(const Case& c, int slot)
{
    // Load and resistance factors already carry the margin in an LRFD method, so the ratio to
    // reach is 1.0 and the safety factors entered by type are not read.
    if (IsLrfdMethod(c.method)) return 1.0;
    return c.crultCrcr ? c.app->m_connFsLongTerm[slot] : c.app->m_connFsBreak[slot];
}
// Same rule as for the connection: 1.0 under LRFD, otherwise the safety factor of the row's type.
double SpecifiedStrength(const Case& c, int slot)
{
    return IsLrfdMethod(c.method) ? 1.0 : c.app->m_geosynFs[slot];
}

// CRu of a geosynthetic row as column 7 prints it (slot: the type's index).
double GeosyntheticCRu(const Case& c, int slot, int i)
{
    const CQzApp& a = *c.app;
    // With modular blocks CRu is stored for each type and layer, with other facings once for each
    // type. The layer index has no effect in the second case.
    if (c.design) return c.modular ? a.m_layerCRu[slot][i] : a.m_connCRu[slot];
    return c.modular ? a.m_layerCRuAnl[slot][i] : a.m_connCRuAnl[slot];
}

// Short-term connection strength T x CRu of method 5 (ANALYSIS).
double ShortTermStrength(const Case& c, int t, int i)
{
    const CQzApp& a = *c.app;
    const int slot = TypeSlot(t);
    // The strength entered for the type counts unless the option equates it with Tult. The result
    // stays in kN/m: T = 60 with CRu = 0.80 gives 48, which the caller converts for display.
    const double T = a.m_tlotOption != TLOT_EQUALS_TULT ? a.m_typeTlot[slot] : a.m_geosynTultAnl[slot];
    return T * GeosyntheticCRu(c, slot, i);
}


// Builds one layer's cells for ANALYSIS. No values are specified in this mode, so the left half of
// each pair reads as not applicable and the computed ratio goes to the right half. The order of
// the cells is free, because each one carries its column.
std::vector<Cell> GeosyntheticAnalysisRow(const Case& c, int i, bool seismic)
{
    const CQzApp& a = *c.app;
    const int t = RowType(a, i);
    const bool m5 = Method2017(c), m6 = Method2020(c), m56 = m5 || m6;
    const double lf = c.forceFactor;
    std::vector<Cell> row;
    // Kept beyond column 3 because the seismic column 15 of the 2020 method is derived from it.
    double treq = 0;
    if (!seismic) {
        row.push_back({3, Force(c, m5 ? a.m_tmaxDesign[i] : a.m_connForceAnalysis[i])});
    } else if (c.ncma) {
        // NCMA comes before the method tests, so its seismic load is shown whatever design method
        // is stored.
        row.push_back({3, Force(c, a.m_seisTotalLoadA[i])});
    } else if (m5) {
        // The coherent gravity force is printed as stored, while other methods apply the seismic
        // load factor here: an unfactored Tmax of 20 kN/m with a factor of 1.5 prints as 30.
        row.push_back({3, Force(c, a.m_internalMethod == INTERNAL_COHERENT_GRAVITY
                                       ? a.m_cgmLevelForce[i]
                                       : a.m_tmaxUnfactoredPass[i] * a.m_lfEqInternal)});
    } else if (m6) {
        // The display factor is passed in, so the result is already in display units. It goes
        // through Whole; Force would convert it a second time.
        treq = RequiredLongTermStrength(a, i, t, lf);
        row.push_back({3, Whole(treq)});
    } else {
        row.push_back({3, Force(c, a.m_connForceAnalysisSeis[i])});
    }
    // A row whose type is outside 1 to 5 gets no cells in columns 7 and 11. The test also keeps
    // the slot within the five types.
    if (KnownType(t)) {
        const int slot = t - 1;
        if (c.ncma) {
            row.push_back({7, Ratio(seismic ? a.m_bulgFsUltSeismic[i] : a.m_bulgFsUltStatic[i])});
            row.push_back({11, Ratio(seismic ? a.m_bulgFsServSeismic[i] : a.m_bulgFsServStatic[i])});
        } else {
            row.push_back({7, Ratio(GeosyntheticCRu(c, slot, i))});
            // Only the seismic table reduces CRs: 0.90 at 80 percent prints as 0.72. Facings other
            // than modular blocks show the column as not applicable.
            const double crs = a.m_layerCRsAnl[slot][i] * (seismic ? c.crsPercent / 100.0 : 1.0);
            row.push_back({11, c.modular ? Ratio(crs) : kNA});
        }
    }
    // The 2017 method has no break-criterion value to show. The 2020 method gets its available
    // strength back as required strength times ratio: 1200 required at a ratio of 1.50 gives 1800.
    if (m5)
        row.push_back({15, kNA});
    else if (m6)
        row.push_back({15, seismic ? Whole(treq * a.m_connCdrTavailSeismic[i])
                                   : Force(c, a.m_tmaxDesign[i] * a.m_connCdrTavailStatic[i])});
    else
        row.push_back({15, Force(c, seismic ? a.m_connTcBreakSeismic[i] : a.m_connTcBreakStatic[i])});
    // The same test guards the ratio cells at 34 and 37 below, so a pullout strength does not
    // appear without its ratio.
    if (PulloutColumns(c))
        row.push_back({19, c.modular ? Force(c, seismic ? a.m_connTcPullSeismic[i] : a.m_connTcPullStatic[i])
                                     : kNA});
    // The 2017 method prints the short-term strength, which is the same in the static and the
    // seismic table because the function takes no load case.
    if (m5)
        row.push_back({23, Force(c, ShortTermStrength(c, t, i))});
    else if (!m6)
        row.push_back({23, Force(c, seismic ? a.m_connTavailSeismic[i] : a.m_connTavailStatic[i])});
    row.push_back({28, kNA});
    const double* tavailCdr = seismic ? a.m_connCdrTavailSeismic : a.m_connCdrTavailStatic;
    // For the 2017 and 2020 methods the connection column carries the ratio based on the available
    // strength; the other methods show the break ratio here.
    row.push_back({31, Ratio(m56 ? tavailCdr[i] : (seismic ? a.m_connCdrBreakSeismic : a.m_connCdrBreakStatic)[i])});
    if (PulloutColumns(c)) {
        row.push_back({34, kNA});
        row.push_back({37, c.modular ? Ratio(seismic ? a.m_connCdrPullSeismic[i] : a.m_connCdrPullStatic[i])
                                     : kNA});
    }
    row.push_back({40, kNA});
    // Left out for the 2017 and 2020 methods, whose column 31 already shows this ratio. Column 40
    // still reads as not applicable.
    if (!m56) row.push_back({43, Ratio(tavailCdr[i])});
    row.push_back({46, c.labels.Cell(a, i)});
    return row;
}

// Builds one layer's cells for DESIGN, where both halves of a pair can be filled: the specified
// value, scaled by P in the seismic table, and the computed one.
std::vector<Cell> GeosyntheticDesignRow(const Case& c, int i, bool seismic)
{
    const CQzApp& a = *c.app;
    const int t = RowType(a, i);
    // A row with type 0 is treated as type 1. TypeSlot alone would turn 0 into slot 4, the data of
    // type 5.
    const int slot = TypeSlot(t == 0 ? 1 : t);
    const bool m56 = Method2017(c) || Method2020(c);
    const double p = seismic ? c.percent / 100.0 : 1.0; // specified values
    const double r = seismic ? c.crsPercent / 100.0 : 1.0;
    std::vector<Cell> row;
    // The seismic force is the layer's total seismic load times its connection ratio; the static
    // force is stored ready for printing. A total of 40 kN/m with a ratio of 0.75 gives 30.
    row.push_back({3, Force(c, seismic ? a.m_tTotalSeismicB[i] * a.m_connRatioDesign[i] : a.m_connForceDesign[i])});
    row.push_back({7, Ratio(GeosyntheticCRu(c, slot, i))});
    row.push_back({11, c.modular ? Ratio(a.m_layerCRs[slot][i] * r) : kNA});
    row.push_back({15, Force(c, seismic ? a.m_dsnConnTcBreakSeismic[i] : a.m_dsnConnTcBreakStatic[i])});
    if (!c.crultCrcr)
        row.push_back({19, c.modular ? Force(c, seismic ? a.m_dsnConnTcPullSeismic[i] : a.m_dsnConnTcPullStatic[i])
                                     : kNA});
    row.push_back({23, Force(c, seismic ? a.m_dsnConnTavailSeismic[i] : a.m_dsnConnTavailStatic[i])});
    row.push_back({28, Ratio(SpecifiedBreak(c, slot) * p)});
    // The seismic resistance ratios carry phi-e in place of phi-s.
    const auto tavail = [&] {
        return seismic ? ToSeismicResistance(a.m_dsnConnCdrTavailSeismic[i], c.phi) : a.m_dsnConnCdrTavailStatic[i];
    };
    // In the seismic table the 2017 and 2020 methods put the available-strength ratio here in
    // place of the break ratio, and column 43 is then skipped below. The static table prints both.
    if (seismic && m56)
        row.push_back({31, Ratio(tavail())});
    else
        row.push_back({31, Ratio(seismic ? a.m_dsnConnCdrBreakSeismic[i] : a.m_dsnConnCdrBreakStatic[i])});
    if (!c.crultCrcr) {
        row.push_back({34, c.modular ? Ratio(a.m_connFsPullout[slot] * p) : kNA});
        row.push_back({37, c.modular ? Ratio(seismic ? a.m_dsnConnCdrPullSeismic[i] : a.m_dsnConnCdrPullStatic[i])
                                     : kNA});
    }
    row.push_back({40, Ratio(SpecifiedStrength(c, slot) * p)});
    if (!seismic || !m56) row.push_back({43, Ratio(tavail())});
    row.push_back({46, c.labels.Cell(a, i)});
    return row;
}

// Serves both modes, unlike the geosynthetic rows, because the columns are the same and only the
// source of the values changes.
std::vector<Cell> MetalRow(const Case& c, int i, bool seismic)
{
    const CQzApp& a = *c.app;
    const int t = RowType(a, i);
    const double p = seismic ? c.percent / 100.0 : 1.0;
    std::vector<Cell> row;
    row.push_back({4, fw::Format("%.3f", a.m_layerRc[i])});
    // Sh is a length and needs the display factor, whereas the coverage ratio above has no unit
    // and is printed as stored.
    row.push_back({8, fw::Format("%.3f", a.m_layerSh[i] * c.lengthFactor)});
    // In ANALYSIS the static case is tested before NCMA, so NCMA changes the source of the seismic
    // force only.
    double force = 0;
    if (c.design)
        force = seismic ? a.m_tTotalSeismicB[i] * a.m_connRatioDesign[i] : a.m_connForceDesign[i];
    else
        force = !seismic ? a.m_connForceAnalysis[i] : c.ncma ? a.m_seisTotalLoadA[i] : a.m_connForceAnalysisSeis[i];
    row.push_back({12, Force(c, force)});
    // DESIGN falls back to a slot for each type, with 0 read as type 1. ANALYSIS leaves the cell
    // out for a type outside 1 to 5.
    if (c.design)
        row.push_back({16, Ratio(a.m_metalConnCRu[TypeSlot(t == 0 ? 1 : t)])});
    else if (KnownType(t))
        row.push_back({16, Ratio(a.m_metalConnCRuAnl[t - 1])});
    if (c.design) {
        row.push_back({20, Force(c, seismic ? a.m_dsnConnTcBreakSeismic[i] : a.m_dsnConnTcBreakStatic[i])});
        row.push_back({24, Force(c, seismic ? a.m_dsnConnTavailSeismic[i] : a.m_dsnConnTavailStatic[i])});
        // Metal rows take the specified ratio from the layer, not from its type, and use the same
        // value for the connection here and for the strength in column 34.
        row.push_back({28, Ratio(a.m_layerSpecCdrStatic[i] * p)});
        row.push_back({31, Ratio(seismic ? a.m_dsnConnCdrBreakSeismic[i] : a.m_dsnConnCdrBreakStatic[i])});
        row.push_back({34, Ratio(a.m_layerSpecCdrStatic[i] * p)});
        // Only the strength ratio is converted to the seismic resistance factor; the break ratio
        // in column 31 is printed as stored.
        row.push_back({37, Ratio(seismic ? ToSeismicResistance(a.m_dsnConnCdrTavailSeismic[i], c.phi)
                                         : a.m_dsnConnCdrTavailStatic[i])});
    } else {
        row.push_back({20, Force(c, seismic ? a.m_connTcBreakSeismic[i] : a.m_connTcBreakStatic[i])});
        row.push_back({24, Force(c, seismic ? a.m_connTavailSeismic[i] : a.m_connTavailStatic[i])});
        row.push_back({28, kNA});
        row.push_back({31, Ratio(seismic ? a.m_connCdrBreakSeismic[i] : a.m_connCdrBreakStatic[i])});
        row.push_back({34, kNA});
        row.push_back({37, Ratio(seismic ? a.m_connCdrTavailSeismic[i] : a.m_connCdrTavailStatic[i])});
    }
    row.push_back({42, c.labels.Cell(a, i)});
    return row;
}

// --- drawing ---------------------------------------------------------------

// On the combined page the live-load line stands on the line right above
// a table: the table's top rule goes 50 twips lower, clear of its letters
// and of the header below.
constexpr int kCombinedRuleDrop = 50;

// The table of the case with its first header line F, the layers of
// `layers` on the lines from F + 7 down.
void DrawTable(ResultPage& page, const Case& c, bool seismic, bool combined, int F, LayerRange layers)
{
    // Y grows upward, so subtracting the drop moves the rule down. Only the top rule moves; the
    // lower one keeps its line on both kinds of page.
    page.Rule(ColumnX(-2), ColumnX(50), LineY(F - 1) - (combined ? kCombinedRuleDrop : 0));
    page.Rule(ColumnX(-2), ColumnX(50), LineY(F + kHeaderLines));
    page.UseHeaderFont();
    const std::vector<Header> headers = c.geosynthetic ? GeosyntheticHeaders(c, seismic && combined) : MetalHeaders(c);
    for (const Header& h : headers) {
        for (const auto& [line, text] : h.lines) page.Header(ColumnX(h.k), F + line, text);
        if (PairColumn(c, h.k)) page.Header(ColumnX(h.k) - 100, F + 4, kSpecifiedActual);
    }
    page.UseTextFont();
    // Counted separately from the layer index, so that a later block starts at the top again: with
    // layers.begin = 20 the first row stands on F + 7 and is numbered 21.
    int line = F + kHeaderLines + 1;
    for (int i = layers.begin; i < layers.end; ++i, ++line) {
        page.Body(ColumnX(-2), line, fw::Format("%d", i + 1));
        page.Body(ColumnX(0), line, Num("%.2f", page.View().m_layerElevation[i]));
        // The choice here must match that of the headings above. Metal comes first because
        // MetalRow tells the modes apart by itself.
        const std::vector<Cell> cells = !c.geosynthetic ? MetalRow(c, i, seismic)
                                        : c.design      ? GeosyntheticDesignRow(c, i, seismic)
                                                        : GeosyntheticAnalysisRow(c, i, seismic);
        for (const Cell& cell : cells)
            if (!cell.text.empty()) page.Body(ColumnX(cell.k), line, cell.text);
    }
}

// Looks at the facing types of both modes, so modular blocks in either one are enough, whichever
// mode is active.
bool HingeIgnored(const CQzApp& a)
{
    return (a.m_facingTypeAnl == FACING_MODULAR_BLOCKS || a.m_facingType == FACING_MODULAR_BLOCKS) &&
           a.m_ignoreHingeHeight == 1;
}

// Title and hinge line on `line`, the live-load text on the next; with
// `tmd`, the face-inertia text beside it.
void SectionTitle(ResultPage& page, const char* title, int line, bool tmd)
{
    const CQzApp& a = page.App();
    page.Title(line, title);
    if (HingeIgnored(a)) page.Body(ColumnX(25), line, kHingeLine);
    // Any other option value prints no live-load line. The face-inertia text belongs to the first
    // branch, so it is also missing when live load is ignored.
    const int option = a.m_liveLoadTmaxOption;
    if (option == LIVE_TMAX_ALL || option == LIVE_TMAX_NOT_PULLOUT) {
        page.UseTextFont();
        page.Body(ColumnX(5), line + 1, "Live Load included in calculating Tmax");
        if (tmd)
            page.Body(5500, line + 1, a.m_facingInertiaInternal == 1 ? "Calculation of Tmd includes Face Inertia"
                                                                     : "Calculation of Tmd Excludes Face Inertia");
    } else if (option == LIVE_TMAX_IGNORED) {
        page.UseTextFont();
        page.Body(ColumnX(5), line + 1, "Live Load NOT included in calculating Tmax");
    }
}

constexpr const char* kStaticTitle = "RESULTS for CONNECTION (static conditions)";
constexpr const char* kSeismicTitle = "RESULTS for CONNECTION (seismic conditions)";

// The table begins four lines below the title: live-load text on the next line, then a free line,
// then the top rule. Only the layers of the given block are drawn.
void SinglePage(CQzView& view, fw::DC& dc, int block, bool seismic)
{
    ResultPage page(view, dc);
    const Case c = MakeCase(view);
    SectionTitle(page, seismic ? kSeismicTitle : kStaticTitle, kFirstLine, false);
    DrawTable(page, c, seismic, false, kFirstLine + 4, BlockLayers(block, view.m_layerCount));
}

} // namespace

void PrintConnectionStaticPage(CQzView& view, fw::DC& dc, int block) { SinglePage(view, dc, block, false); }

void PrintConnectionSeismicPage(CQzView& view, fw::DC& dc, int block) { SinglePage(view, dc, block, true); }

// Puts both tables of all layers on one page. The starting line depends on the number of layers,
// and the headings begin three lines below each title instead of four, which is why the top rules
// are lowered.
void PrintConnectionPage(CQzView& view, fw::DC& dc)
{
    ResultPage page(view, dc);
    const Case c = MakeCase(view);
    const LayerRange layers = AllLayers(view.m_layerCount);
    const int n = layers.end;
    const int s0 = CombinedFirstLine(n);
    const int f1 = s0 + 3;
    SectionTitle(page, kStaticTitle, s0, false);
    DrawTable(page, c, false, true, f1, layers);
    // Three free lines after the static rows, one above 20 layers.
    const int s1 = f1 + 7 + n + (n > 20 ? 1 : 3);
    SectionTitle(page, kSeismicTitle, s1, true);
    DrawTable(page, c, true, true, s1 + 3, layers);
}

} // namespace report
