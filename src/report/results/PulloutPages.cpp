// The pullout page of long layouts and the pullout section of the combined
// strength and pullout page. Their columns and several cells differ: the
// combined page scales by the Kr/Ka ratio R(i) of metal grids, the single
// page does not (as the run's pages have always printed them).

#include "engine/InternalLoadFactors.h"
#include "report/CQzView.h"
#include "report/results/InternalPageLines.h"
#include "report/results/StrengthPullout.h"
#include "report/results/StrengthPulloutPages.h"
#include "results/ResultRules.h"
#include "results/pullout/PulloutRows.h"
#include "results/pullout/SynergyRows.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <cmath>
#include <string>

namespace report {

namespace {

using namespace page;

struct PulloutContext {
    const CQzApp& a;
    const CQzView& v;
    bool imperial, staticOnly, design, m56, ncma, liveLoad, cgll;
    double f, lf, ev, eq, specified, percent;

    explicit PulloutContext(const CQzView& view)
        : a(view.App()), v(view), imperial(IsImperial(view)), staticOnly(IsStaticOnly(a)), design(IsDesignMode(a)),
          m56(IsMethod56(a.m_designMethod)), ncma(a.m_ncmaActive != 0),
          liveLoad(results::pullout::PulloutHasLiveLoad(a)), cgll(CoherentGravityLiveLoadCase(a)),
          f(view.m_factorLineLoad), lf(view.m_factorLength), ev(engine::InternalEvFactor(a)), eq(a.m_lfEqInternal),
          specified(UsesCdr(a.m_designMethod) ? a.m_cdrPullout : a.m_fsPullout),
          percent(UsesCdr(a.m_designMethod) ? 100.0 : a.m_seismicFsPulloutPercent)
    {
    }
    std::string P1(double x) const { return NumBy(imperial, "%.1f", "%.0f", x); }
    double La(int i) const { return a.m_layerFailureX[i] * lf - a.m_layerFaceX[i] * lf; }
    // Le as the tables print it.
    double Le(int i) const
    {
        const double L = a.m_layoutLength[i] * lf;
        const double e = L - La(i);
        if (a.m_ncmaActive == 1) return e < 0 ? 0.0 : e - a.m_blockDepthWu * lf;
        if (design) {
            const double minimum = a.m_minLe * lf;
            return minimum < e ? e : minimum;
        }
        return e < 0 ? 0.0 : e;
    }
    // The seismic Tmax of the ANALYSIS pair of methods 5 and 6 (outside the
    // Coherent Gravity live-load case).
    double AnalysisSeismicTmax(int i) const
    {
        const double tmax = a.m_tmaxPulloutAnalysisSeis[i] * f;
        if (a.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT) return DivideOrNaN(tmax, ev) * eq;
        if (a.m_designMethod == METHOD_STIFFNESS_2020) return a.m_intTmaxNominal[i] * f * eq;
        if (!IsGeosynthetic(a.m_reinforcementKind) && a.m_internalMethod == INTERNAL_COHERENT_GRAVITY)
            return a.m_cgmLevelForce[i] * f;
        return a.m_tmaxUnfactoredPass[i] * f * eq;
    }
    // The seismic Tmax of a DESIGN run's seismic pullout demand under methods
    // 5 and 6: the unfactored pass (method 5) or the nominal Tmax (method 6)
    // times EQ, the Tmax that the stored seismic CDR divides by.
    double DesignSeismicTmax(int i) const
    {
        const double t = a.m_designMethod == METHOD_STIFFNESS_2020 ? a.m_intTmaxNominal[i] : a.m_tmaxUnfactoredPass[i];
        return t * f * eq;
    }
    // Pr seismic / (Tmd + Tmax / EV x EQ), N/A without a divisor.
    std::string SeismicQuotient(int i) const
    {
        const double tmax = DivideOrNaN(a.m_tmaxPulloutAnalysisSeis[i] * f, ev) * eq;
        return Num("%.3f", DivideOrNaN(a.m_pulloutPrSeismic[i] * f, a.m_tmdPulloutAnalysis[i] * f + tmax));
    }
    // The Tmax cell; R the Kr/Ka divisor of the combined page (1 on the
    // single page, which has none).
    std::string Tmax(int i, double R) const
    {
        if (design) {
            if (staticOnly) return Num("%.1f", a.m_tmaxPulloutDesign[i] * f);
            if (!m56) return Num("%.1f", a.m_tmaxPulloutDesignSeis[i] * f);
            // "Factored: Stat./Seis." as in ANALYSIS: the seismic one is the
            // Tmax of the seismic demand, not the factored static Tmax.
            return P1(a.m_tmaxPulloutDesignSeis[i] * f) + "/" + P1(DesignSeismicTmax(i));
        }
        if (staticOnly) return Num("%.1f", (cgll ? a.m_tmaxAnalysisCgm[i] : a.m_tmaxPulloutAnalysis[i]) * f);
        if (!m56) return P1(a.m_tmaxPulloutAnalysisSeis[i] * f);
        if (cgll) return P1(a.m_tmaxAnalysisCgm[i] * f) + "/" + P1(a.m_anaPulloutValueA[i] * f);
        return P1(DivideOrNaN(a.m_tmaxPulloutAnalysisSeis[i] * f, R)) + "/" + P1(DivideOrNaN(AnalysisSeismicTmax(i), R));
    }
    std::string Tmd(int i) const
    {
        if (staticOnly) return kNA;
        if (design) {
            const std::string d = NumBy(imperial, "%.2f", "%.1f", a.m_tmdPulloutDesign[i] * f);
            return m56 ? "0/" + d : d;
        }
        const double d = (ncma ? a.m_seisDynIncrement[i] : a.m_tmdPulloutAnalysis[i]) * f;
        return m56 ? "0/" + Num("%.1f", d) : Num("%.1f", d);
    }
};

const char* FsOrCdr(const CQzApp& a) { return CdrOr(a.m_designMethod, "Fs"); }

// The note under the live-load line when a live load acts.
constexpr const char* kLiveLoadNote =
    "NOTE: Live load is not included in calculating the overburden pressure used to assess pullout resistance.";

// Where the two pullout tables differ in their headers.
struct SeismicHeaderPlaces {
    int pr, prUnit, specifiedWord, actual, actualWord;
    const char* seismic; // "Seismic" on the single page, "seismic" on the combined one
};

void PulloutHeaders(ResultPage& p, const PulloutContext& c, int F, const SeismicHeaderPlaces& at)
{
    const CQzApp& a = c.a;
    const char* len = LengthUnitLabel(c.imperial, false);
    const char* force = ForceUnitLabel(c.imperial);
    const char* word = FsOrCdr(a);
    DrawHeaders(p, F,
                {{600, 0, "  #"},
                 {1000, 0, ReinforcementWord(a.m_reinforcementKind)}, {1000, 1, "Elevation"}, {1200, 2, len},
                 {2000, 0, "Coverage"}, {2000, 1, "Ratio"},
                 {3000, 0, "Tmax"}, {3000, 2, force},
                 {3900, 0, "Tmd"}, {3900, 2, force},
                 {4600, 0, "Le"}, {4600, 2, len},
                 {5300, 0, "La"}, {5300, 2, len},
                 {5700, 0, "Avail.Static"}, {5700, 1, "Pullout, Pr"}, {5900, 2, force},
                 {6800, 0, "Specified"}, {6800, 1, "Static"}, {7000, 2, word},
                 {7700, 0, "Actual"}, {7700, 1, "Static"}, {7900, 2, word},
                 {at.pr, 0, "Avail.Seism."}, {at.pr, 1, "Pullout, Pr"}, {at.prUnit, 2, force},
                 {9300, 0, "Specified"}, {9300, 1, at.seismic}, {at.specifiedWord, 2, word},
                 {at.actual, 0, "Actual"}, {at.actual, 1, at.seismic}, {at.actualWord, 2, word}});
    if (IsMetalReinforcement(a.m_reinforcementKind)) p.Header(2000, F + 2, "Rc=b/Sh");
    // Under "Le", on the header line the column leaves empty: beside the unit
    // labels it would run into "[kN/m]" and "[m]".
    if (c.liveLoad) p.Header(4600, F + 1, "(see NOTE)");
}

} // namespace

void PrintPulloutPage(CQzView& view, fw::DC& dc, int block)
{
    ResultPage p(view, dc);
    const PulloutContext c(view);
    const CQzApp& a = c.a;
    constexpr int kPen = 5;
    p.Title(p.line, "RESULTS for PULLOUT");
    LiveLoadLine(p, p.line, LiveLoadWording::Pullout);
    p.UseTextFont();
    p.Advance(1);
    if (c.liveLoad) {
        p.Advance(1);
        p.Body(600, p.line, kLiveLoadNote);
    }
    p.Advance(3);
    p.Rule(600, 11000, LineY(p.line - 1), kPen);
    if (c.m56) {
        p.Write(2950, LineY(p.line - 1) - 80, c.staticOnly ? " " : "Factored: Stat./Seis.");
        p.Advance(1);
    }
    const int F = p.line;
    p.Rule(600, 11000, LineY(F + 3), kPen);

    PulloutHeaders(p, c, F, {8300, 8500, 9500, 10200, 10400, "Seismic"});
    const bool fStar = view.m_strapFStarExperimental == 1 && IsGeosynthetic(a.m_reinforcementKind);
    if (fStar) p.Header(10900, F + 1, "F*");

    p.Advance(4);
    const LayerRange layers = BlockLayers(block, view.m_layerCount);
    const double tanPhi = std::tan(a.m_phiReinforced * 3.1415926535 / 180.0);
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        p.Body(600, y, IntText(i + 1));
        p.Body(1000, y, Num("%.2f", view.m_layerElevation[i]));
        p.Body(2000, y, Num("%.3f", a.m_layerRc[i]));
        p.Body(3000, y, c.Tmax(i, 1.0));
        p.Body(3900, y, c.Tmd(i));
        p.Body(4600, y, Num("%.2f", c.Le(i)));
        p.Body(5300, y, Num("%.2f", c.La(i)));
        p.Body(5900, y, Num("%.1f", a.m_pulloutPrStatic[i] * c.f));
        p.Body(6800, y, c.design ? Num("%.3f", c.specified) : std::string(kNA));
        std::string actual;
        if (c.design)
            actual = Ratio("%.3f", a.m_pulloutFsDesign[i]);
        else
            actual = Ratio("%.3f", c.cgll ? a.m_anaPulloutValueB[i] : a.m_pulloutCdrStaticAnalysis[i]);
        p.Body(7700, y, actual);
        p.Body(8500, y, c.staticOnly ? std::string(kNA) : Num("%.1f", a.m_pulloutPrSeismic[i] * c.f));
        if (c.design) {
            p.Body(9400, y, c.staticOnly ? std::string(kNA) : Num("%.3f", c.specified * c.percent / 100.0));
            p.Body(10300, y, c.staticOnly ? std::string(kNA) : Ratio("%.3f", a.m_pulloutCdrSeismicAnalysis[i]));
        } else {
            p.Body(c.staticOnly ? 9400 : 9300, y, kNA);
            if (c.staticOnly)
                p.Body(10100, y, kNA);
            else if (a.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT)
                p.Body(10000, y, c.cgll ? Ratio("%.3f", a.m_anaPulloutValueC[i]) : c.SeismicQuotient(i));
            else // the run's ratio: its demand carries no EV to take off
                p.Body(10000, y, Ratio("%.3f", a.m_pulloutCdrSeismicAnalysis[i]));
        }
        if (fStar) p.Body(10940, y, Num("%.3f", tanPhi * a.m_layerFStar[i]));
    }
}

void PrintPulloutSection(ResultPage& p)
{
    const PulloutContext c(p.View());
    const CQzApp& a = c.a;
    p.UseTitleFont();
    p.Advance(c.v.m_layerCount <= 20 ? 3 : 2);
    p.Title(p.line, "RESULTS for PULLOUT");
    LiveLoadLine(p, p.line + 1, LiveLoadWording::Pullout);
    p.Advance(1);
    p.UseTextFont();
    if (c.liveLoad) {
        p.Advance(1);
        p.Body(600, p.line, kLiveLoadNote);
    }
    p.Advance(3);
    p.Rule(600, 11000, LineY(p.line - 1));
    if (a.m_designMethod == METHOD_AASHTO_2017) {
        p.Write(2950, LineY(p.line - 1) - 80, "Factored: Stat./Seis.");
        p.Advance(1);
    }
    const int F = p.line;
    p.Rule(600, 11000, LineY(F + 3));
    PulloutHeaders(p, c, F, {8260, 8460, 9400, 10100, 10300, "seismic"});
    p.Advance(4);
    p.UseTextFont();

    const LayerRange layers = AllLayers(c.v.m_layerCount);
    for (int i = layers.begin; i < layers.end; ++i, p.Advance()) {
        const int y = p.line;
        // The Kr/Ka ratio of metal grids; 1 for every other case.
        const double R = results::pullout::MetalTmaxDivisor(a, i);
        p.Body(600, y, IntText(i + 1));
        p.Body(1000, y, Num("%.2f", c.v.m_layerElevation[i]));
        p.Body(2000, y, Num("%.3f", a.m_layerRc[i]));
        p.Body(2920, y, c.Tmax(i, R));
        p.Body(3900, y, c.Tmd(i));
        p.Body(4600, y, Num("%.2f", c.Le(i)));
        p.Body(5300, y, Num("%.2f", c.La(i)));
        p.Body(5900, y, Num("%.1f", a.m_pulloutPrStatic[i] * c.f));
        p.Body(8500, y, c.staticOnly ? std::string(kNA) : Num("%.1f", a.m_pulloutPrSeismic[i] * c.f));
        p.Body(6800, y, c.design ? Num("%.3f", c.specified) : std::string(kNA));
        std::string actual;
        if (c.design)
            actual = Ratio("%.3f", a.m_pulloutFsDesign[i]);
        else if (c.cgll)
            actual = Ratio("%.3f", a.m_anaPulloutValueB[i]);
        else
            actual = ScaledRatio("%.3f", a.m_pulloutCdrStaticAnalysis[i], R);
        p.Body(7700, y, actual);
        p.Body(9400, y,
               c.design && !c.staticOnly ? Num("%.3f", c.specified * c.percent / 100.0) : std::string(kNA));
        std::string seismic;
        if (c.staticOnly)
            seismic = kNA;
        else if (c.design)
            seismic = Ratio("%.3f", a.m_pulloutCdrSeismicAnalysis[i]);
        else if (a.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT)
            seismic = c.cgll ? Ratio("%.3f", a.m_anaPulloutValueC[i]) : c.SeismicQuotient(i);
        else {
            const double tmax = a.m_tmaxPulloutAnalysisSeis[i], tmd = a.m_tmdPulloutAnalysis[i];
            seismic = ScaledRatio("%.3f", a.m_pulloutCdrSeismicAnalysis[i], DivideOrNaN(tmax * R + tmd, tmax + tmd));
        }
        p.Body(10300, y, seismic);
    }
}

void PrintStrengthPulloutPage(CQzView& view, fw::DC& dc)
{
    ResultPage p(view, dc);
    const CQzApp& a = view.App();
    p.line = CombinedFirstLine(view.m_layerCount);
    if (a.m_printSection[PRINT_SECTION_INTERNAL] == 1) PrintStrengthSection(p);
    if (a.m_printSection[PRINT_SECTION_PULLOUT] == 1) PrintPulloutSection(p);
}

} // namespace report
