/*
 * Prints the eccentricity and direct sliding checks, either as separate pages holding one block of
 * layers or as one combined page holding all layers. The page functions move the shared cursor
 * p.line through title, summary and table, so each routine starts where the one before it stopped.
 * Sliding first gathers the facing resistances and the column positions, and its texts, headers
 * and rows then work from these. In the per-level result arrays element 0 is the foundation
 * interface and element i + 1 is layer i, whereas the arrays of layer properties start with the
 * first layer at 0.
 */
#include "report/results/SlidingEccentricityPages.h"

#include "report/CQzView.h"
#include "report/results/ResultPageKit.h"
#include "results/tables/CRequiredFacingResist.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <string>

namespace report {

namespace {

using namespace page;

constexpr int kNameLimit = 20;

// ---- eccentricity ----

void EccentricityTitle(ResultPage& p, int line)
{
    const CQzApp& a = p.App();
    p.Title(line, IsDesignMode(a) ? "ECCENTRICITY for DESIGNED LAYOUT" : "ECCENTRICITY for GIVEN LAYOUT");
    // Only metals get the note; an internal method other than INTERNAL_SIMPLIFIED takes the
    // Coherent Gravity wording.
    if (IsMetalReinforcement(a.m_reinforcementKind))
        p.Body(5200, line,
               a.m_internalMethod == INTERNAL_SIMPLIFIED ? "(for Simplified Method)"
                                                         : "(for Coherent Gravity Mass Method)");
}

// Builds one line for the foundation interface alone, hence index 0 throughout. The seismic parts
// are appended only for a run that is not static only.
std::string EccentricitySummary(const CQzApp& a)
{
    const bool cdr = UsesCdr(a.m_designMethod);
    const bool seismic = !IsStaticOnly(a);
    std::string s = "At interface with foundation:  e/L static = " + Num("%.4f", a.m_eccEoverLStatic[0]);
    if (seismic) s += ",  e/L seismic = " + Num("%.4f", a.m_eccEoverLSeismic[0]);
    s += cdr ? "; Overturning: CDR-static = " : "; Overturning: Fs-static = ";
    // The third per-level array of the eccentricity detail: Fs or CDR against overturning.
    s += Ratio("%.2f", a.m_eccDetailStatic2.array[2][0]);
    // The parentheses make the label be chosen first and the number added afterwards. Without them
    // + would bind to the Fs label alone and the CDR text would lose its value.
    if (seismic) s += (cdr ? ", CDR-seismic = " : ", Fs-seismic = ") + Ratio("%.2f", a.m_eccDetailSeismic2.array[2][0]);
    return s;
}

// Header lines F..F+2 and the rows of the eccentricity table from line `first`.
void EccentricityTable(ResultPage& p, int headerLine, int ruleRight, LayerRange layers)
{
    const CQzApp& a = p.App();
    const CQzView& v = p.View();
    const bool imperial = IsImperial(v);
    const char* word = ReinforcementWord(a.m_reinforcementKind);
    const char* unit = LengthUnitLabel(imperial);
    p.TableRules(headerLine, 3, kNumberX, ruleRight);
    DrawHeaders(p, headerLine,
                {{600, 0, "  #"},
                 {1000, 0, word}, {1000, 1, "Elevation"}, {1000, 2, unit},
                 {2200, 0, word}, {2200, 1, "Length"}, {2200, 2, unit},
                 {4000, 0, " e / L"}, {4000, 1, "Static"},
                 {5200, 0, " e / L"}, {5200, 1, "Seismic"},
                 {6400, 0, word}, {6400, 1, "Type  #"},
                 {7600, 1, "Product name"}});
    const ProductLabels labels = MakeProductLabels(a, kNameLimit);
    const bool staticOnly = IsStaticOnly(a);
    // The headers take three lines and the fourth is left for the rule: with headerLine 10 they
    // stand on 10 to 12 and the first row on 14.
    p.line = headerLine + 4;
    // The index is the absolute layer index, so the second block goes on with number 51. The
    // cursor ends one line below the last row, which is where the combined page carries on.
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        p.Body(600, p.line, IntText(i + 1));
        p.Body(1000, p.line, Num("%.2f", v.m_layerElevation[i]));
        p.Body(2200, p.line, Num("%.2f", v.m_layerLength[i]));
        // The first layer, i = 0 and printed as 1, reads element 1, because element 0 belongs to
        // the foundation interface shown in the summary.
        p.Body(4000, p.line, Num("%.4f", a.m_eccEoverLStatic[i + 1]));
        p.Body(5200, p.line, staticOnly ? std::string(kNA) : Num("%.4f", a.m_eccEoverLSeismic[i + 1]));
        p.Body(6400, p.line, TypeNumberCell(a, i));
        p.Name(7600, p.line, labels.Cell(a, i));
    }
}

// ---- direct sliding ----

// Where the columns after "Length" stand; the facing-resistance section
// moves them to make room for the two Rf_r columns.
struct SlidingColumns {
    bool facingRoom = false;  // the section is ticked: columns moved
    bool facingCells = false; // and the method is 0 to 4: Rf_r printed
    bool rc = false;          // combined page with Rc at each elevation
    int fsStatic = 4000, fsSeismic = 5200, type = 6400, rcX = 7400, product = 7600;
};

// Settles all column positions in one place so that headers and rows cannot drift apart. With the
// facing section ticked and Rc shown, type stands at 8200, Rc at 9200 and the product name at
// 10200; with Rc alone they are 6400, 7400 and 8600.
SlidingColumns SlidingColumnsOf(const CQzApp& a, bool combined)
{
    SlidingColumns c;
    c.facingRoom = a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] == 1;
    // Under methods 5 and 6 a ticked section still moves the columns, but the room stays empty
    // since no Rf_r is printed.
    c.facingCells = c.facingRoom && !IsMethod56(a.m_designMethod);
    c.rc = combined && a.m_rcPerElevation == 1;
    if (c.facingRoom) {
        c.fsStatic = 3400;
        c.fsSeismic = 4600;
        c.type = 8200;
        c.product = 9200;
    }
    // Derived after the move so that Rc follows the type column; the product name gives way only
    // when Rc is really shown.
    c.rcX = c.type + 1000;
    if (c.rc) c.product += 1000;
    return c;
}

// Rf_r of every level in display units, negative values as 0.
struct FacingResistance {
    // The 101 elements are the foundation interface at 0 and up to 100 layers at 1 to 100.
    double targetStatic = 0, targetSeismic = 0;
    double rfStatic[101] = {}, rfSeismic[101] = {};
};

// Both sliding pages call this once, before any text, because the targets go into the "Specified"
// line and the resistances into the rows.
FacingResistance FacingResistanceOf(const CQzView& v)
{
    const RequiredFacingResistance r = ComputeRequiredFacingResistance(v.App());
    FacingResistance f;
    f.targetStatic = r.targetStatic;
    f.targetSeismic = r.targetSeismic;
    for (int k = 0; k <= 100; ++k) {
        // With 0.0 as the first argument a NaN also turns into 0, since the comparison 0.0 < NaN
        // is false. Swapping the arguments would let it through to the cells.
        f.rfStatic[k] = std::max(0.0, r.rfStatic[k]) * v.m_factorLineLoad;
        f.rfSeismic[k] = std::max(0.0, r.rfSeismic[k]) * v.m_factorLineLoad;
    }
    return f;
}

// Title, "Specified" line (DESIGN) and interface line from p.line; leaves
// the cursor on the interface line.
void SlidingTexts(ResultPage& p, const FacingResistance& f)
{
    const CQzApp& a = p.App();
    const bool cdr = UsesCdr(a.m_designMethod);
    const bool seismic = !IsStaticOnly(a);
    std::string title = IsDesignMode(a) ? "DIRECT SLIDING for DESIGNED LAYOUT" : "DIRECT SLIDING for GIVEN LAYOUT";
    switch (a.m_reinforcementKind) {
    case REINF_GEOGRID: title += "      (for GEOGRID reinforcements)"; break;
    case REINF_GEOTEXTILE: title += "      (for GEOTEXTILE reinforcements)"; break;
    case REINF_METAL_MAT: title += "      (for METAL MATS/GRIDS reinforcements)"; break;
    case REINF_METAL_STRIP: title += "      (for METAL STRIPS reinforcements)"; break;
    default: break;
    }
    p.Title(p.line, title);
    p.UseTextFont();
    // DESIGN takes two more lines than ANALYSIS. The callers go on from the cursor and not from a
    // fixed line, so the table moves down with it.
    if (IsDesignMode(a)) {
        p.Advance(2);
        std::string s = (cdr ? "Specified CDR-static = " : "Specified Fs-static = ") + Num("%.3f", f.targetStatic);
        if (seismic) s += (cdr ? " and CDR-seismic = " : " and Fs-seismic = ") + Num("%.3f", f.targetSeismic);
        p.Body(600, p.line, s);
    }
    p.Advance(2);
    std::string s = std::string(cdr ? "Along reinforced and foundation soils interface:  CDR-static = "
                                    : "Along reinforced and foundation soils interface:  Fs-static = ") +
                    Ratio("%.3f", a.m_slidingFsStatic[0]);
    if (seismic) s += (cdr ? "  and  CDR-seismic = " : "  and  Fs-seismic = ") + Ratio("%.3f", a.m_slidingFsSeismic[0]);
    p.Body(600, p.line, s);
}

void SlidingHeaders(ResultPage& p, int headerLine, const SlidingColumns& c, const char* word)
{
    const CQzApp& a = p.App();
    const bool imperial = IsImperial(p.View());
    const char* unit = LengthUnitLabel(imperial);
    const char* ratio = UsesCdr(a.m_designMethod) ? "  CDR" : "  Fs";
    p.TableRules(headerLine, 3, kNumberX, ColumnX(50));
    DrawHeaders(p, headerLine,
                {{600, 0, "  #"},
                 {1000, 0, word}, {1000, 1, "Elevation"}, {1000, 2, unit},
                 {2200, 0, word}, {2200, 1, "Length"}, {2200, 2, unit},
                 {c.fsStatic, 0, ratio}, {c.fsStatic, 1, "Static"},
                 {c.fsSeismic, 0, ratio}, {c.fsSeismic, 1, "Seismic"},
                 {c.type, 0, word}, {c.type, 1, "Type  #"},
                 {c.product, 1, "Product name"}});
    // These texts fill the gap between the seismic column at 4600 and the type column at 8200, so
    // they may appear only when SlidingColumnsOf has moved the columns.
    if (c.facingCells)
        DrawHeaders(p, headerLine,
                    {{5600, 0, "Required facing resistance"},
                     {5600, 1, imperial ? "to render target:     in [lb/ft]" : "to render target:     in [kN/m]"},
                     {5500, 2, "Rf_r (Static)"}, {6700, 2, "Rf_r (Seismic)"}});
    if (c.rc) DrawHeaders(p, headerLine, {{c.rcX, 0, "Coverage"}, {c.rcX, 1, "Ratio, Rc"}});
}

// The rows of the sliding table from p.line; `interfaceRow`: the row of
// the foundation interface on the line above the first layer.
void SlidingRows(ResultPage& p, const SlidingColumns& c, const FacingResistance& f, LayerRange layers,
                 bool interfaceRow)
{
    const CQzApp& a = p.App();
    const CQzView& v = p.View();
    const bool staticOnly = IsStaticOnly(a);
    const ProductLabels labels = MakeProductLabels(a, kNameLimit);
    // Takes a level index, not a layer index: 0 is the foundation interface and i + 1 is layer i.
    auto seismicRf = [&](int k) { return staticOnly ? std::string(kNA) : Num("%.2f", f.rfSeismic[k]); };
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        if (c.facingCells) {
            // This row goes one line above the cursor, so the caller must have left that line free
            // under the rule. The test on i keeps it off a block that does not start with the
            // first layer.
            if (i == 0 && interfaceRow) {
                p.Body(600, p.line - 1, "0   (at Foundation Interface)");
                p.Body(5600, p.line - 1, Num("%.2f", f.rfStatic[0]));
                p.Body(6600, p.line - 1, seismicRf(0));
            }
            p.Body(5600, p.line, Num("%.2f", f.rfStatic[i + 1]));
            p.Body(6600, p.line, seismicRf(i + 1));
        }
        p.Body(600, p.line, IntText(i + 1));
        p.Body(1000, p.line, Num("%.2f", v.m_layerElevation[i]));
        p.Body(2200, p.line, Num("%.2f", v.m_layerLength[i]));
        p.Body(c.fsStatic, p.line, Ratio("%.3f", a.m_slidingFsStatic[i + 1]));
        p.Body(c.fsSeismic, p.line, staticOnly ? std::string(kNA) : Ratio("%.3f", a.m_slidingFsSeismic[i + 1]));
        p.Body(c.type, p.line, TypeNumberCell(a, i));
        if (c.rc) p.Body(c.rcX, p.line, Num("%.3f", a.m_layerRcInput[i]));
        p.Name(c.product, p.line, labels.Cell(a, i));
    }
}

// The combined page has its own column words, while the single page takes ReinforcementWord. Any
// kind not listed prints as "Metal strip".
const char* CombinedSlidingWord(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid";
    case REINF_GEOTEXTILE: return "Geotextile";
    case REINF_METAL_MAT: return "Metal Mats";
    default: return "Metal strip";
    }
}

} // namespace

// With the title on line L the summary lands on L + 3, the table header on L + 6 and the first row
// on L + 10. The summary is printed one line above the cursor, which has already moved on by 4.
void PrintEccentricityPage(CQzView& view, fw::DC& dc, int block)
{
    ResultPage p(view, dc);
    EccentricityTitle(p, p.line);
    p.Advance(4);
    p.UseTextFont();
    p.Body(600, p.line - 1, EccentricitySummary(view.App()));
    p.Advance(2);
    EccentricityTable(p, p.line, ColumnX(44), BlockLayers(block, view.m_layerCount));
}

// Passes false for the combined layout, so the Rc column does not appear here even when coverage
// is set per elevation. Only block 0 gets the foundation-interface row.
void PrintDirectSlidingPage(CQzView& view, fw::DC& dc, int block)
{
    ResultPage p(view, dc);
    const CQzApp& a = view.App();
    const FacingResistance f = FacingResistanceOf(view);
    const SlidingColumns c = SlidingColumnsOf(a, false);
    SlidingTexts(p, f);
    p.Advance(3);
    SlidingHeaders(p, p.line, c, ReinforcementWord(a.m_reinforcementKind));
    // The line under the lower rule is kept for the foundation-interface row.
    p.Advance(5);
    SlidingRows(p, c, f, BlockLayers(block, view.m_layerCount), block == 0);
}

void PrintSlidingEccentricityPage(CQzView& view, fw::DC& dc)
{
    ResultPage p(view, dc);
    const CQzApp& a = view.App();
    const int n = view.m_layerCount;
    // The starting line depends on the number of layers, as both tables share one sheet.
    p.line = CombinedFirstLine(n);
    const LayerRange layers = AllLayers(n);
    // The two sections are ticked independently. The eccentricity part starts from the cursor, so
    // it moves up by itself when sliding is left out.
    if (a.m_printSection[PRINT_SECTION_SLIDING] == 1) {
        const FacingResistance f = FacingResistanceOf(view);
        const SlidingColumns c = SlidingColumnsOf(a, true);
        SlidingTexts(p, f);
        p.Advance(3);
        SlidingHeaders(p, p.line, c, CombinedSlidingWord(a.m_reinforcementKind));
        // The fifth line is the free one for the foundation-interface row, needed only when Rf_r
        // cells are printed. Otherwise the rows start 4 below the header, as in the eccentricity
        // table.
        p.Advance(c.facingCells ? 5 : 4);
        // True can be passed in every case because SlidingRows draws the interface row only when
        // it prints Rf_r cells.
        SlidingRows(p, c, f, layers, true);
    }
    if (a.m_printSection[PRINT_SECTION_ECCENTRICITY] == 1) {
        p.Advance(1);
        EccentricityTitle(p, p.line);
        // Above 20 layers one line is saved between title and summary.
        p.Advance(n > 20 ? 3 : 4);
        p.UseTextFont();
        p.Body(600, p.line - 1, EccentricitySummary(a));
        p.Advance(2);
        EccentricityTable(p, p.line, ColumnX(50), layers);
    }
}

} // namespace report
