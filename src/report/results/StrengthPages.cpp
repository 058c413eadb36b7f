// The strength page of long layouts and the strength section of the
// combined strength and pullout page. The two differ in many small ways
// (columns, the Tmax arrays of the DESIGN cells, the order of the tests of
// the seismic cell); each table states its own.

#include "report/results/StrengthPullout.h"

#include "report/CQzView.h"
#include "report/results/InternalPageLines.h"
#include "report/results/StrengthPulloutPages.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <string>

namespace report {

namespace {

using namespace page;

// What a strength row reads besides the state.
struct StrengthContext {
    // Both references point into the view given to the constructor, so a context must not outlive
    // it. The flags and factors below are copies taken once, and a later change of state would not
    // reach them.
    const CQzApp& a;
    const CQzView& v;
    // Here m56 covers both methods 5 and 6, while stiffness singles out one of them. Code that
    // tests both must ask for stiffness first where the two methods differ.
    bool imperial, staticOnly, design, cdr, m56, stiffness, ncma, cg;
    // The run stores Tmax as its method factors it (EV under the LRFD
    // methods, no load factor under the others): the DESIGN cells print it
    // so, with no further EV on it, beside the stored ratio.
    double f, lf, eq, phiRatio, percent;
    // Built once per table, as the rows ask it for a product name layer by layer.
    ProductLabels labels;

    // Members are initialised in the order of their declaration, not of this list. The reference
    // to the state must stay declared before the flags and factors, because their initialisers
    // read through it. The name limit is 20 on the page of long layouts and 12 in the combined
    // section.
    StrengthContext(const CQzView& view, int nameLimit)
        : a(view.App()), v(view), imperial(IsImperial(view)), staticOnly(IsStaticOnly(a)), design(IsDesignMode(a)),
          cdr(UsesCdr(a.m_designMethod)), m56(IsMethod56(a.m_designMethod)),
          stiffness(a.m_designMethod == METHOD_STIFFNESS_2020), ncma(a.m_ncmaActive != 0),
          cg(a.m_internalMethod == INTERNAL_COHERENT_GRAVITY), f(view.m_factorLineLoad), lf(view.m_factorLength),
          eq(a.m_lfEqInternal), phiRatio(TensionResistanceFactors(a).Ratio()),
          percent(StrengthSeismicPercent(a)), labels(MakeProductLabels(a, nameLimit))
    {
    }
    bool TooShort(int i) const { return a.m_layerTooShort[i] != 0; }
    // "%.1f" in SI, "%.0f" in Imperial: the pair cells and their kin.
    std::string P1(double x) const { return NumBy(imperial, "%.1f", "%.0f", x); }
    // Both values must already be in display units. For example 12.34 and 5.67 give "12.3/5.7" in
    // SI and "12/6" in Imperial.
    std::string PairCell(double x, double y) const { return P1(x) + "/" + P1(y); }
    // The DESIGN Tmd of methods 5 and 6: the static Tmd 0, then the seismic.
    std::string ZeroSlash(double y) const { return Num("%.1f", 0.0) + " /" + P1(y); }
    // A too-short layer prints 0.000 whatever ratio is stored for it.
    std::string ActualStatic(int i) const { return TooShort(i) ? "0.000" : Ratio("%.3f", v.m_layerRatio[i]); }
    // The specified static value of a geosynthetic layer in DESIGN mode.
    double GeoSpecified(int i) const
    {
        // The CDR methods compare with 1.0, so the entered safety factors count only for the Fs
        // methods.
        if (cdr) return 1.0;
        // Row type 0 takes the first factor unless the spacing option is multiple. In the
        // remaining cases layer types 1 to 4 read slots 0 to 3 and anything else reads slot 4:
        // type 3 gives m_geosynFs[2], type 0 gives m_geosynFs[4].
        if (RowType(a, i) == 0 && a.m_spacingOption != SPACING_MULTIPLE) return a.m_geosynFs[0];
        const int t = a.m_geoLayerType[i];
        return t >= 1 && t <= 4 ? a.m_geosynFs[t - 1] : a.m_geosynFs[4];
    }
    // The ANALYSIS Tmd: NCMA's dynamic increment, else the stored Tmd.
    std::string AnalysisTmd(int i) const
    {
        // The source is chosen inside the brackets so that either one is converted by f. Neither
        // is multiplied by EQ, unlike the DESIGN Tmd cells.
        return staticOnly ? std::string(kNA)
                          : Num("%.2f", (ncma ? a.m_seisDynIncrement[i] : a.m_tmdAnalysis[i]) * f);
    }
    // The ANALYSIS Tmax of metals; methods 3/4 drop the decimal in Imperial
    // on the single page (`wholeImperial34`), not on the combined one. Every
    // method prints the Tmax after too-short layers have handed on their
    // load, the one the seismic ratio beside it divides by.
    std::string MetalAnalysisTmax(int i, bool wholeImperial34) const
    {
        const int m = a.m_designMethod;
        // A seismic run under methods 5 and 6 prints a pair. Its second value is the Coherent
        // Gravity level force without EQ, or else the unfactored pass times EQ.
        if (!staticOnly && m56)
            return PairCell(a.m_tmaxAnalysis[i] * f, cg ? a.m_cgmLevelForce[i] * f : a.m_tmaxUnfactoredPass[i] * f * eq);
        // A value of 1234.56 prints as 1235 in Imperial and 1234.6 in SI. Static runs do not come
        // here and keep their decimal in both systems.
        if (!staticOnly && wholeImperial34 && (m == METHOD_AASHTO_2007 || m == METHOD_FHWA_NHI_10_024))
            return P1(a.m_tmaxAnalysis[i] * f);
        return Num("%.1f", a.m_tmaxAnalysis[i] * f);
    }
    // The seismic value of the DESIGN Tmax pair: under methods 5 and 6 the
    // Tmax of the run's seismic strength demand, the unfactored pass
    // (method 5) or the nominal Tmax (method 6) times EQ; under the others
    // the stored seismic Tmax times EQ.
    double DesignSeismicTmax(int i) const
    {
        // This branch is reached only from CombinedMetalTable, which asks for a pair under every
        // CDR method. The other three tables call the function only for methods 5 and 6.
        if (!m56) return a.m_tmaxDesignSeis[i] * f * eq;
        return (stiffness ? a.m_intTmaxNominal[i] : a.m_tmaxUnfactoredPass[i]) * f * eq;
    }
    // The seismic value of the ANALYSIS Tmax pair of methods 5 and 6.
    double AnalysisSeismicTmax(int i) const
    {
        // The stiffness method is tested first, so its nominal Tmax is used even when the internal
        // method is Coherent Gravity. The Coherent Gravity force is the one value that takes no
        // EQ.
        if (stiffness) return a.m_intTmaxNominal[i] * f * eq;
        return cg ? a.m_cgmLevelForce[i] * f : a.m_tmaxUnfactoredPass[i] * f * eq;
    }
};

const char* CdrOrFsOverall(const CQzApp& a) { return CdrOr(a.m_designMethod, "Fs-overall"); }

// Four header texts of a ratio column: "Specified"/"Actual", "minimum"/
// "calculated", the CDR/Fs word, the condition.
void RatioHeaders(ResultPage& p, int F, int x, bool specified, const char* word, const char* condition, int wordX = -1)
{
    // The texts take lines F to F + 3, so the lower rule of a table must lie at F + 4 or below.
    p.Header(x, F, specified ? "Specified" : "Actual");
    p.Header(x, F + 1, specified ? "minimum" : "calculated");
    // An empty word leaves the third line blank, and a negative wordX means the word stands at x
    // like the rest. Only the static-only AASHTO 2017 headers of SingleGeoTable pass a wordX, to
    // set the seismic word apart from its column.
    if (word[0] != '\0') p.Header(wordX < 0 ? x : wordX, F + 2, word);
    p.Header(x, F + 3, condition);
}

// A kind that is neither mat nor strip leaves the header cell empty.
const char* MetalWord(int kind)
{
    return kind == REINF_METAL_MAT ? "Metal Mats" : kind == REINF_METAL_STRIP ? "Metal strip" : "";
}

// The metal LTDS header; the Asian-Pacific labels write blanks for the dots.
struct LtdsTexts {
    // DESIGN uses two header lines for the formula and ANALYSIS one. The members point to string
    // literals, so a returned copy stays valid.
    const char *designLine1, *designLine2, *analysisLine1;
};
LtdsTexts MetalLtdsTexts(const CQzApp& a, bool combined)
{
    // UNIT_LABELS_UNREAD counts as Western here, so both settings give the middle dots.
    const bool dots = a.m_unitLabelVariant == UNIT_LABELS_WESTERN || a.m_unitLabelVariant == UNIT_LABELS_UNREAD;
    const bool cdr = UsesCdr(a.m_designMethod);
    if (dots)
        return {"(Fy\u00B7Ac\u00B7Rc)", cdr ? " /(b\u00B7CDR)" : " /(b\u00B7Fs)", "Fy\u00B7Ac\u00B7Rc/b"};
    // The blank forms differ only in the gap after b: one blank on the combined page, two on the
    // single page. With dots both pages share one form.
    if (combined) return {"(Fy Ac Rc)", cdr ? " /(b CDR)" : " /(b Fs)", "Fy Ac Rc/b"};
    return {"(Fy Ac Rc)", cdr ? " /(b  CDR)" : " /(b  Fs)", "Fy Ac Rc/b"};
}

// ---- the strength page of long layouts ----

void SingleGeoTable(ResultPage& p, const StrengthContext& c, int H, LayerRange layers)
{
    // Expects the caller to have set p.unit, drawn both rules and moved the cursor to the first
    // row. The headers are placed from H and not from the cursor: H to H + 3 for the columns, H -
    // 1 for the caption over the pair cells.
    const CQzApp& a = c.a;
    const char* unit = ForceUnitLabel(c.imperial);
    const char* len = LengthUnitLabel(c.imperial);
    const char* word = CdrOrFsOverall(a);
    p.Header(p.X(-2), H, "  #");
    p.Header(p.X(0), H, ReinforcementWord(a.m_reinforcementKind));
    p.Header(p.X(0), H + 1, "Elevation");
    p.Header(p.X(0), H + 3, len);
    // A static-only run under AASHTO 2017 gets headers that call LTDS and Tmax factored; the cells
    // below follow the same path as for the other methods.
    const bool variant2 = !c.stiffness && c.staticOnly && a.m_designMethod == METHOD_AASHTO_2017;
    if (!c.staticOnly && !variant2) p.Header(p.X(6), H - 1, c.m56 ? "Factored:   Static/Seismic" : "  ");
    if (c.stiffness) {
        DrawHeaders(p, H,
                    {{p.X(10), 0, "Limit "}, {p.X(10), 1, "State"}, {p.X(10), 2, "Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Service "}, {p.X(15), 1, "Limit"}, {p.X(15), 2, "Tmax"}, {p.X(15), 3, unit},
                     {p.X(20), 0, "Reinf."}, {p.X(20), 1, "Strain"}, {p.X(20), 3, "[ % ]"},
                     {p.X(25), 0, "Tmd"}, {p.X(25), 3, unit},
                     {p.X(50), 1, "Product"}, {p.X(50), 2, "  name"}});
        RatioHeaders(p, H, p.X(30), true, "CDR", "static");
        RatioHeaders(p, H, p.X(35), false, "CDR", "static");
        RatioHeaders(p, H, p.X(40), true, "CDR", "seismic");
        RatioHeaders(p, H, p.X(45), false, "CDR", "seismic");
    } else if (variant2) {
        DrawHeaders(p, H,
                    {{p.X(5), 0, "Factored"}, {p.X(5), 1, "LTDS "}, {p.X(5), 3, unit},
                     {p.X(10), 0, "Factored"}, {p.X(10), 1, "  Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Tmd"}, {p.X(15), 3, unit},
                     {p.X(40), 1, "Product"}, {p.X(40), 2, "  name"}});
        RatioHeaders(p, H, p.X(20), true, "CDR", "Static");
        RatioHeaders(p, H, p.X(25), false, "CDR", "Static");
        RatioHeaders(p, H, p.X(30), true, "CDR", "seismic", p.X(31));
        RatioHeaders(p, H, p.X(35), false, "CDR", "seismic", p.X(37));
    } else {
        DrawHeaders(p, H,
                    {{p.X(5), 0, "LTDS "}, {p.X(5), 3, unit},
                     {p.X(10), 0, "  Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Tmd"}, {p.X(15), 3, unit},
                     {p.X(40), 1, "Product"}, {p.X(40), 2, "  name"}});
        RatioHeaders(p, H, p.X(20), true, word, "static");
        RatioHeaders(p, H, p.X(25), false, word, "static");
        RatioHeaders(p, H, p.X(30), true, word, "seismic");
        RatioHeaders(p, H, p.X(35), false, word, "seismic");
    }

    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        const double T = a.m_layerTavailable[i];
        const double Rc = a.m_layerRc[i];
        p.Body(p.X(-2), y, IntText(i + 1));
        p.Body(p.X(0), y, Num("%.2f", c.v.m_layerElevation[i]));
        // Methods 5 and 6 print the strength reduced by coverage, the others the strength as
        // stored. With T = 40, Rc = 0.8 and f = 1 this gives 32.0 against 40.0. In a seismic run
        // the pair adds the same strength times phiRatio: with 1.25 it reads "32.0/40.0" in SI.
        if (c.staticOnly)
            p.Body(p.X(5), y, Num("%.1f", (c.m56 ? Rc * T : T) * c.f));
        else if (c.m56)
            p.Body(p.X(5), y, c.PairCell(Rc * T * c.f, Rc * T * c.f * c.phiRatio));
        else
            p.Body(p.X(5), y, Num("%.1f", T * c.f));
        // A static DESIGN run reads m_tmaxDesign, a seismic one m_tmaxDesignSeis. Under methods 5
        // and 6 the first value of the pair carries no EQ; under the others the single value
        // printed does.
        if (c.design) {
            std::string tmax, tmd;
            if (c.staticOnly) {
                tmax = Num("%.1f", a.m_tmaxDesign[i] * c.f);
                tmd = kNA;
            } else if (c.m56) {
                tmax = c.PairCell(a.m_tmaxDesignSeis[i] * c.f, c.DesignSeismicTmax(i));
                tmd = c.ZeroSlash(a.m_tmdDesign[i] * c.f * c.eq);
            } else {
                tmax = NumBy(c.imperial, "%.2f", "%.1f", a.m_tmaxDesignSeis[i] * c.f * c.eq);
                tmd = NumBy(c.imperial, "%.2f", "%.1f", a.m_tmdDesign[i] * c.f * c.eq);
            }
            p.Body(p.X(10), y, tmax);
            p.Body(p.X(15), y, tmd);
            const double S = c.GeoSpecified(i);
            p.Body(p.X(20), y, Num("%.3f", S));
            p.Body(p.X(26), y, c.ActualStatic(i));
            // The seismic minimum is a percentage of the static one: 1.5 with 75 percent gives
            // 1.125.
            p.Body(p.X(31), y, c.staticOnly ? std::string(kNA) : Num("%.3f", S * c.percent / 100.0));
            p.Body(p.X(37), y,
                   c.staticOnly  ? std::string(kNA)
                   : c.TooShort(i) ? std::string("0.000")
                                   : Ratio("%.3f", a.m_strengthCdrSeismicDesign[i]));
            p.Name(p.X(40), y, c.labels.Cell(a, i));
            // The DESIGN row ends here. The cells below belong to ANALYSIS and stand in slightly
            // different columns.
            continue;
        }
        // The stiffness method puts service Tmax and strain at X(15) and X(20), so all later
        // ANALYSIS cells move by 10 units, as their headers do: Tmd from X(15) to X(25), the name
        // from X(40) to X(50).
        const int d = c.stiffness ? 10 : 0;
        if (c.staticOnly || !c.m56)
            p.Body(p.X(10), y, Num("%.1f", a.m_tmaxAnalysis[i] * c.f));
        else
            p.Body(p.X(10), y, c.PairCell(a.m_tmaxAnalysis[i] * c.f, c.AnalysisSeismicTmax(i)));
        if (c.stiffness) {
            p.Body(p.X(15), y, Num("%.2f", a.m_tmaxAnalysisFirstPass[i] * c.f));
            // The seismic run prints two strains in one cell, which starts 200 further left to
            // make room for the wider text.
            if (c.staticOnly)
                p.Body(p.X(20), y, Num("%.3f", a.m_strainStatic[i]));
            else
                p.Body(p.X(20) - 200, y, Pair("%.3f", a.m_strainStatic[i], a.m_strainSeismic[i]));
        }
        p.Body(p.X(d + 15), y, c.AnalysisTmd(i));
        p.Body(p.X(d + 20), y, kNA);
        p.Body(p.X(d + 25), y, c.ActualStatic(i));
        p.Body(p.X(d + 30), y, kNA);
        std::string seismic;
        // NCMA is asked before the too-short test, so its stored ratio is printed even for a
        // too-short layer. CombinedGeoTable asks in the opposite order; merging the two would
        // change the printed cells.
        if (c.staticOnly)
            seismic = kNA;
        else if (c.ncma)
            seismic = Ratio("%.3f", a.m_seisStrengthRatio[i]);
        else
            seismic = c.TooShort(i) ? "0.000" : Ratio("%.3f", a.m_strengthCdrSeismicAnalysis[i]);
        p.Body(p.X(d + 35), y, seismic);
        p.Name(p.X(d + 40), y, c.labels.Cell(a, i));
    }
}

// Uses fixed positions from 600 to 10400 and not multiples of p.unit, so the unit affects only the
// rules that the caller draws. There is no product column.
void SingleMetalTable(ResultPage& p, const StrengthContext& c, int H, LayerRange layers)
{
    const CQzApp& a = c.a;
    const char* unit = ForceUnitLabel(c.imperial);
    const char* len = LengthUnitLabel(c.imperial);
    const char* word = CdrOrFsOverall(a);
    const LtdsTexts ltds = MetalLtdsTexts(a, false);
    const char* ltdsUnit = c.imperial ? "   [lb/ft]" : "   [kN/m]";
    DrawHeaders(p, H,
                {{600, 0, "  #"},
                 {1000, 0, MetalWord(a.m_reinforcementKind)}, {1000, 1, "Elevation"}, {1000, 3, len},
                 {2000, 0, "Coverage"}, {2000, 1, "  ratio,"}, {2000, 2, "Rc=b/Sh"},
                 {3000, 0, "Horizontal"}, {3000, 1, "spacing, Sh"}, {3000, 3, len},
                 {4000, 0, "LTDS ="}, {4000, 3, ltdsUnit},
                 {5000, 0, "  Tmax"}, {5000, 3, unit},
                 {6000, 0, "Tmd"}, {6000, 3, unit}});
    // The formula under "LTDS =" depends on the mode, and the Static/Seismic caption one line
    // above the headers appears only in a seismic ANALYSIS run.
    if (c.design) {
        p.Header(4000, H + 1, ltds.designLine1);
        p.Header(4000, H + 2, ltds.designLine2);
    } else {
        p.Header(4000, H + 1, ltds.analysisLine1);
        if (!c.staticOnly) p.Header(4200, H - 1, c.m56 ? "Factored:   Static/Seismic" : "     Static/Seismic");
    }
    RatioHeaders(p, H, 7000, true, word, "static");
    RatioHeaders(p, H, 8200, false, word, "static");
    RatioHeaders(p, H, 9200, true, word, "seismic");
    RatioHeaders(p, H, 10400, false, word, "seismic");

    const bool m34 = a.m_designMethod == METHOD_AASHTO_2007 || a.m_designMethod == METHOD_FHWA_NHI_10_024;
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        // Already in display units, so the cells below must not multiply by f again;
        // SingleGeoTable scales at each cell instead. Rc is not applied to it either, only shown
        // in its own column.
        const double T = a.m_layerTavailable[i] * c.f;
        p.Body(600, y, IntText(i + 1));
        p.Body(1000, y, Num("%.2f", c.v.m_layerElevation[i]));
        p.Body(2000, y, Num("%.3f", a.m_layerRc[i]));
        p.Body(3000, y, Num("%.3f", a.m_layerSh[i] * c.lf));
        // Methods 3 and 4 drop the decimal in Imperial, and methods 5 and 6 print a static/seismic
        // pair whose second value is the first times phiRatio.
        if (c.staticOnly)
            p.Body(4000, y, Num("%.1f", T));
        else if (c.m56)
            p.Body(4000, y, c.PairCell(T, T * c.phiRatio));
        else
            p.Body(4000, y, m34 ? c.P1(T) : Num("%.1f", T));
        std::string tmax, tmd;
        // In a seismic DESIGN run methods 5 and 6 print a pair, methods 3 and 4 one value times
        // EQ, and the remaining methods the stored value without EQ.
        if (c.design) {
            if (c.staticOnly)
                tmax = Num("%.1f", a.m_tmaxDesign[i] * c.f);
            else if (c.m56)
                tmax = c.PairCell(a.m_tmaxDesignSeis[i] * c.f, c.DesignSeismicTmax(i));
            else if (m34)
                tmax = c.P1(a.m_tmaxDesignSeis[i] * c.f * c.eq);
            else
                tmax = Num("%.1f", a.m_tmaxDesignSeis[i] * c.f);
            // EQ is applied in every seismic case. Only methods 5 and 6 put the static zero in
            // front, to match their Tmax pair.
            if (c.staticOnly)
                tmd = kNA;
            else
                tmd = c.m56 ? c.ZeroSlash(a.m_tmdDesign[i] * c.f * c.eq) : c.P1(a.m_tmdDesign[i] * c.f * c.eq);
        } else {
            tmax = c.MetalAnalysisTmax(i, true);
            tmd = c.AnalysisTmd(i);
        }
        p.Body(5000, y, tmax);
        p.Body(6000, y, tmd);
        // Metals take the specified value from a per-layer array, not from GeoSpecified. It is
        // printed in DESIGN only, and the seismic minimum is derived from it by percentage.
        const double S = a.m_layerSpecCdrStatic[i];
        p.Body(7000, y, c.design ? Num("%.3f", S) : std::string(kNA));
        p.Body(8200, y, c.ActualStatic(i));
        p.Body(9200, y, c.design && !c.staticOnly ? Num("%.3f", S * c.percent / 100.0) : std::string(kNA));
        std::string seismic;
        // The NCMA ratio counts in ANALYSIS only and is asked before the too-short test. In DESIGN
        // a too-short layer gives 0.000 under every method.
        if (c.staticOnly)
            seismic = kNA;
        else if (!c.design && c.ncma)
            seismic = Ratio("%.3f", a.m_seisStrengthRatio[i]);
        else if (c.TooShort(i))
            seismic = "0.000";
        else
            seismic = Ratio("%.3f", c.design ? a.m_strengthCdrSeismicDesign[i] : a.m_strengthCdrSeismicAnalysis[i]);
        p.Body(10400, y, seismic);
    }
}

} // namespace

// Prints one block of layers on a page of its own. It does the title, notes, warning and rules,
// then hands the header line H to the table for geosynthetics or metals, which adds headers and
// rows.
void PrintStrengthPage(CQzView& view, fw::DC& dc, int block)
{
    ResultPage p(view, dc);
    const StrengthContext c(view, 20);
    const CQzApp& a = c.a;
    const bool geo = IsGeosynthetic(a.m_reinforcementKind);
    const std::string title = StrengthTitle(a);
    p.Title(p.line, title);
    // Measured right after the title is drawn and before the text font is selected;
    // InternalMethodLine needs the title's right end to place its text.
    const int titleEnd = kTitleX + p.Dc().GetTextExtent(title).cx;
    LiveLoadLine(p, p.line + 1, LiveLoadWording::Strength);
    InternalMethodLine(p, p.line, titleEnd);
    // The warning costs three lines. The rules and H are worked out from the cursor afterwards, so
    // the whole table moves down with it.
    if (AnyLayerTooShort(a, c.lf)) {
        p.UseTextFont();
        p.Advance(2);
        ShortLayerWarning(p, 600, p.line);
        p.Advance(1);
    }
    // From cursor line L the upper rule falls on L + 3, the headers start at H = L + 5, the lower
    // rule lies on H + 4 and the rows begin on H + 5.
    p.Advance(4);
    // The stiffness table has two more columns and gets its own unit of 180. The unit must be set
    // before the first p.X call, and the right edge below must use the same one, or rules and
    // columns would not line up.
    p.unit = geo && c.stiffness ? 180 : kUnit;
    const int right = !geo ? ColumnX(52) : c.stiffness ? ColumnX(57, 180) : ColumnX(49);
    p.Rule(p.X(-2), right, LineY(p.line - 1));
    p.Advance(1);
    const int H = p.line;
    p.Rule(p.X(-2), right, LineY(H + 4));
    p.UseTextFont();
    p.Advance(5);
    const LayerRange layers = BlockLayers(block, view.m_layerCount);
    if (geo)
        SingleGeoTable(p, c, H, layers);
    else
        SingleMetalTable(p, c, H, layers);
}

// ---- the strength section of the combined page ----

namespace {

// Draws its own rules, unlike SingleGeoTable, and starts from the caller's cursor. It leaves the
// cursor one line below the last row, so more can be printed after it on the same page.
void CombinedGeoTable(ResultPage& p, const StrengthContext& c, LayerRange layers)
{
    const CQzApp& a = c.a;
    p.Advance(4);
    // Taken through p.X, so the rule follows the unit that PrintStrengthSection has set.
    const int right = p.X(c.stiffness ? 57 : 49);
    p.Rule(p.X(-2), right, LineY(p.line - 1));
    p.Advance(1);
    const int F = p.line;
    p.Rule(p.X(-2), right, LineY(F + 4));
    p.UseTextFont();
    p.Header(p.X(7), F - 1, !c.staticOnly && c.m56 ? "Factored:  Static/Seismic" : " ");

    const char* unit = ForceUnitLabel(c.imperial);
    const char* word = CdrOrFsOverall(a);
    const bool variantA = !c.stiffness && c.staticOnly && a.m_designMethod == METHOD_AASHTO_2017;
    const int s = c.stiffness ? 10 : 0; // the header's shift of the ratio and name columns
    DrawHeaders(p, F,
                {{p.X(-2), 0, "  #"},
                 {p.X(0), 0, ReinforcementWord(a.m_reinforcementKind)}, {p.X(0), 1, "Elevation"},
                 {p.X(0), 3, LengthUnitLabel(c.imperial)},
                 {p.X(43 + s), 1, "Product"}, {p.X(43 + s), 2, "  name"}});
    if (c.stiffness) {
        DrawHeaders(p, F,
                    {{p.X(10), 0, "Limit "}, {p.X(10), 1, "State"}, {p.X(10), 2, "Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Service"}, {p.X(15), 1, "Limit"}, {p.X(15), 2, "Tmax"}, {p.X(15), 3, unit},
                     {p.X(20), 0, "Reinf."}, {p.X(20), 1, "Strain"}, {p.X(20), 3, "[ % ]"},
                     {p.X(25), 0, "Tmd"}, {p.X(25), 3, unit}});
        // The header moves left by the same 200 as the strain pair in the rows; the two offsets
        // have to change together.
        if (c.staticOnly)
            p.Header(p.X(20), F + 2, "Static");
        else
            p.Header(p.X(20) - 200, F + 2, "Stat./Seism");
    } else if (variantA) {
        DrawHeaders(p, F,
                    {{p.X(5), 0, "Factored"}, {p.X(5), 1, "LTDS "}, {p.X(5), 3, unit},
                     {p.X(10), 0, "Factored"}, {p.X(10), 1, "  Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Tmd"}, {p.X(15), 3, unit}});
    } else {
        DrawHeaders(p, F,
                    {{p.X(5), 0, "LTDS "}, {p.X(5), 3, unit},
                     {p.X(10), 0, "  Tmax"}, {p.X(10), 3, unit},
                     {p.X(15), 0, "Tmd"}, {p.X(15), 3, unit}});
    }
    RatioHeaders(p, F, p.X(20 + s), true, word, "Static");
    RatioHeaders(p, F, p.X(26 + s), false, word, "Static");
    RatioHeaders(p, F, p.X(31 + s), true, word, "seismic");
    RatioHeaders(p, F, p.X(37 + s), false, word, "seismic");
    p.Advance(5);

    // Rows: the ANALYSIS rows of the stiffness method move right by 10 units.
    const bool shifted = c.stiffness && !c.design;
    const int d = shifted ? 10 : 0;
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        // Scaled once here, so no LTDS cell below multiplies by f.
        const double T = a.m_layerTavailable[i] * c.f;
        const double Rc = a.m_layerRc[i];
        p.Body(p.X(-2), y, IntText(i + 1));
        p.Body(p.X(0), y, Num("%.2f", c.v.m_layerElevation[i]));
        if (c.staticOnly)
            p.Body(p.X(5), y, Num("%.1f", c.m56 ? T * Rc : T));
        else
            p.Body(p.X(5), y, c.m56 ? c.PairCell(T * Rc, T * Rc * c.phiRatio) : Num("%.1f", T));
        std::string tmax, tmd;
        // The plain and the first values come from m_tmaxDesign even in a seismic run, where
        // SingleGeoTable reads m_tmaxDesignSeis. The array is part of what this table prints and
        // must not be unified with the other.
        if (c.design) {
            if (c.staticOnly)
                tmax = Num("%.1f", a.m_tmaxDesign[i] * c.f);
            else if (c.m56)
                tmax = c.PairCell(a.m_tmaxDesign[i] * c.f, c.DesignSeismicTmax(i));
            else
                tmax = NumBy(c.imperial, "%.2f", "%.1f", a.m_tmaxDesign[i] * c.f * c.eq);
            if (c.staticOnly)
                tmd = kNA;
            else
                tmd = c.m56 ? c.ZeroSlash(a.m_tmdDesign[i] * c.f * c.eq)
                            : NumBy(c.imperial, "%.2f", "%.1f", a.m_tmdDesign[i] * c.f * c.eq);
        } else {
            // The pair needs both a seismic run and method 5 or 6; every other case prints the
            // single Tmax with one decimal.
            tmax = !c.staticOnly && c.m56 ? c.PairCell(a.m_tmaxAnalysis[i] * c.f, c.AnalysisSeismicTmax(i))
                                          : Num("%.1f", a.m_tmaxAnalysis[i] * c.f);
            tmd = c.AnalysisTmd(i);
        }
        p.Body(p.X(10), y, tmax);
        if (shifted) {
            p.Body(p.X(15), y, Num("%.2f", a.m_tmaxAnalysisFirstPass[i] * c.f));
            if (c.staticOnly)
                p.Body(p.X(20), y, Num("%.3f", a.m_strainStatic[i]));
            else
                p.Body(p.X(20) - 200, y, Pair("%.3f", a.m_strainStatic[i], a.m_strainSeismic[i]));
        }
        p.Body(p.X(15 + d), y, tmd);
        // Worked out for each row but printed only in DESIGN, where the seismic minimum is its
        // percentage: 1.5 with 75 percent gives 1.125.
        const double Sg = c.GeoSpecified(i);
        p.Body(p.X(20 + d), y, c.design ? Num("%.3f", Sg) : std::string(kNA));
        p.Body(p.X(26 + d), y, c.ActualStatic(i));
        p.Body(p.X(31 + d), y,
               c.design && !c.staticOnly ? Num("%.3f", Sg * c.percent / 100.0) : std::string(kNA));
        std::string seismic;
        // The too-short test comes before the NCMA choice, so such a layer prints 0.000 here under
        // NCMA as well.
        if (c.staticOnly)
            seismic = kNA;
        else if (c.TooShort(i))
            seismic = "0.000";
        else if (c.design)
            seismic = Ratio("%.3f", a.m_strengthCdrSeismicDesign[i]);
        else
            seismic = Ratio("%.3f", c.ncma ? a.m_seisStrengthRatio[i] : a.m_strengthCdrSeismicAnalysis[i]);
        p.Body(p.X(37 + d), y, seismic);
        p.Name(p.X(43 + d), y, c.labels.Cell(a, i));
    }
}

// Serves every kind that is not geosynthetic. Its columns are multiples of p.unit, unlike the
// fixed positions of SingleMetalTable, and the cursor again ends one line below the last row.
void CombinedMetalTable(ResultPage& p, const StrengthContext& c, LayerRange layers)
{
    const CQzApp& a = c.a;
    p.Advance(4);
    const int right = p.X(52);
    p.Rule(p.X(-2), right, LineY(p.line - 1));
    p.Advance(1);
    const int F = p.line;
    p.Rule(p.X(-2), right, LineY(F + 4) + 70); // 70 above its line
    p.UseTextFont();
    if (!c.staticOnly) p.Header(p.X(17), F - 1, c.m56 ? "Factored:  Static/Seismic" : "     Static/Seismic");

    const char* unit = ForceUnitLabel(c.imperial);
    const char* len = LengthUnitLabel(c.imperial);
    const char* word = CdrOrFsOverall(a);
    const LtdsTexts ltds = MetalLtdsTexts(a, true);
    DrawHeaders(p, F,
                {{p.X(-2), 0, "  #"},
                 {p.X(0), 0, MetalWord(a.m_reinforcementKind)}, {p.X(0), 1, "Elevation"}, {p.X(0), 3, len},
                 {p.X(5), 0, "Coverage"}, {p.X(5), 1, "  ratio,"}, {p.X(5), 2, "Rc=b/Sh"},
                 {p.X(10), 0, "Horizontal"}, {p.X(10), 1, "spacing, Sh"}, {p.X(10), 3, len},
                 {p.X(15), 0, "LTDS ="}, {p.X(15), 3, c.imperial ? "   [lb/ft]" : "   [kN/m]"},
                 {p.X(20), 0, "  Tmax"}, {p.X(20), 3, unit},
                 {p.X(25), 0, "Tmd"}, {p.X(25), 3, unit}});
    if (c.design) {
        p.Header(p.X(15), F + 1, ltds.designLine1);
        p.Header(p.X(15), F + 2, ltds.designLine2);
    } else {
        p.Header(p.X(15), F + 1, ltds.analysisLine1);
    }
    RatioHeaders(p, F, p.X(30), true, word, "Static");
    RatioHeaders(p, F, p.X(36), false, word, "Static");
    RatioHeaders(p, F, p.X(41), true, word, "seismic");
    RatioHeaders(p, F, p.X(47), false, word, "seismic");
    // More than 20 layers: the first row 70 under the lower rule.
    p.Advance(c.v.m_layerCount <= 20 ? 5 : 4);

    // Decides whether the layer's coverage ratio is applied to the LTDS in the rows.
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    const bool m34 = a.m_designMethod == METHOD_AASHTO_2007 || a.m_designMethod == METHOD_FHWA_NHI_10_024;
    // The Coherent Gravity seismic CDR takes the connector-free tension
    // factors of mats or strips whatever the method; 0 for another kind.
    double cgPhiRatio = 0.0;
    // The ratio turns a static resistance into a seismic one: factors of 1.00 seismic and 0.75
    // static give 1.333.
    if (a.m_reinforcementKind == REINF_METAL_MAT)
        cgPhiRatio = DivideOrNaN(a.m_rfTensionMatsSeismic, a.m_rfTensionMatsStatic);
    else if (a.m_reinforcementKind == REINF_METAL_STRIP)
        cgPhiRatio = DivideOrNaN(a.m_rfTensionStripsSeismic, a.m_rfTensionStripsStatic);
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        const double T = a.m_layerTavailable[i] * c.f;
        // With 1.0 for metals the products with Rc below leave T unchanged, so the LTDS prints as
        // stored, as in SingleMetalTable. The coverage column still shows the layer's real ratio.
        const double Rc = metal ? 1.0 : a.m_layerRc[i];
        p.Body(p.X(-2), y, IntText(i + 1));
        p.Body(p.X(0), y, Num("%.2f", c.v.m_layerElevation[i]));
        p.Body(p.X(5), y, Num("%.3f", a.m_layerRc[i]));
        p.Body(p.X(10), y, Num("%.3f", a.m_layerSh[i] * c.lf));
        // Only methods 5 and 6 print a pair. Methods 3 and 4 keep their decimal in Imperial too,
        // which SingleMetalTable drops.
        if (!c.staticOnly && c.m56)
            p.Body(p.X(15), y, c.PairCell(T * Rc, T * Rc * c.phiRatio));
        else if (!c.staticOnly && m34)
            p.Body(p.X(15), y, Num("%.1f", T * Rc));
        else
            p.Body(p.X(15), y, Num("%.1f", T));
        std::string tmax, tmd;
        // The pair is chosen by cdr and not by m56, so every CDR method prints two values here.
        // Outside methods 5 and 6 the second is the first times EQ: 10 with EQ 1.5 reads
        // "10.0/15.0" in SI.
        if (c.design) {
            if (c.staticOnly)
                tmax = Num("%.1f", a.m_tmaxDesign[i] * c.f);
            else if (c.cdr)
                tmax = c.PairCell(a.m_tmaxDesignSeis[i] * c.f, c.DesignSeismicTmax(i));
            else
                tmax = Num("%.1f", a.m_tmaxDesign[i] * c.f);
            // The static zero is put in front in every seismic DESIGN run, not just under methods
            // 5 and 6.
            tmd = c.staticOnly ? std::string(kNA) : c.ZeroSlash(a.m_tmdDesign[i] * c.f * c.eq);
        } else {
            // False keeps one decimal for methods 3 and 4 in Imperial as well.
            tmax = c.MetalAnalysisTmax(i, false);
            tmd = c.AnalysisTmd(i);
        }
        p.Body(p.X(20), y, tmax);
        p.Body(p.X(25), y, tmd);
        const double S = a.m_layerSpecCdrStatic[i];
        p.Body(p.X(30), y, c.design ? Num("%.3f", S) : std::string(kNA));
        std::string actual;
        if (c.TooShort(i))
            actual = "0.000";
        else
            actual = Ratio("%.3f", c.v.m_layerRatio[i]);
        p.Body(p.X(36), y, actual);
        p.Body(p.X(41), y, c.design && !c.staticOnly ? Num("%.3f", S * c.percent / 100.0) : std::string(kNA));
        std::string seismic;
        // The order decides the cell: in ANALYSIS the NCMA ratio wins over the too-short zero, and
        // Coherent Gravity comes after both. Its CDR is worked out here from stored values: LTDS
        // 30 with a factor ratio of 1.2 is 36, over a level force of 13 plus a Tmd of 5, giving
        // 2.000. No display factor is needed, since it would cancel.
        if (c.staticOnly)
            seismic = kNA;
        else if (c.design)
            seismic = c.TooShort(i) ? "0.000" : Ratio("%.3f", a.m_strengthCdrSeismicDesign[i]);
        else if (c.ncma)
            seismic = Ratio("%.3f", a.m_seisStrengthRatio[i]);
        else if (c.TooShort(i))
            seismic = "0.000";
        else if (c.cg)
            seismic = Num("%.3f", DivideOrNaN(a.m_layerLtds[i] * cgPhiRatio, a.m_cgmLevelForce[i] + a.m_tmdAnalysis[i]));
        else
            seismic = Ratio("%.3f", a.m_strengthCdrSeismicAnalysis[i]);
        p.Body(p.X(47), y, seismic);
    }
}

} // namespace

// Shared by the page of long layouts and the combined section. Both also measure the returned
// text, so they must pass on exactly the string they draw.
std::string StrengthTitle(const CQzApp& a)
{
    if (IsGeosynthetic(a.m_reinforcementKind)) return "RESULTS for STRENGTH";
    return UsesCdr(a.m_designMethod)
               ? "RESULTS for STRENGTH     [ Note: Actual CDR = (Yield stress) / (Actual stress) ]"
               : "RESULTS for STRENGTH     [ Note: Actual Fs-overall = (Yield stress) / (Actual stress) ]";
}

// Prints on a page that the caller owns, starting at its cursor, with all layers in one table. The
// cursor is left under the last row for the caller to continue.
void PrintStrengthSection(ResultPage& p)
{
    const StrengthContext c(p.View(), 12);
    const CQzApp& a = c.a;
    const std::string title = StrengthTitle(a);
    p.Title(p.line, title);
    const int titleEnd = kTitleX + p.Dc().GetTextExtent(title).cx;
    LiveLoadLine(p, p.line + 1, LiveLoadWording::Strength);
    InternalMethodLine(p, p.line, titleEnd);
    // Set before the warning, because that is placed with p.X(-2) and should begin at the table's
    // left edge.
    p.unit = c.stiffness ? 180 : kUnit;
    if (AnyLayerTooShort(a, c.lf)) {
        p.Advance(2);
        p.UseTextFont();
        ShortLayerWarning(p, p.X(-2), p.line);
        p.Advance(1);
    }
    const LayerRange layers = AllLayers(c.v.m_layerCount);
    if (IsGeosynthetic(a.m_reinforcementKind))
        CombinedGeoTable(p, c, layers);
    else
        CombinedMetalTable(p, c, layers);
    // The page goes back to the caller, so the ordinary unit is restored; otherwise later columns
    // placed with p.X would keep the narrower spacing of the stiffness table.
    p.unit = kUnit;
}

} // namespace report
