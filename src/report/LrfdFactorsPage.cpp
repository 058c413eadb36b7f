/*
 * Prints the load and resistance factors from the design state's stored values, top to bottom on
 * one page. A local writer keeps the line counter, and its helpers place labels, Symbol-font
 * letters, subscripts and numbers relative to that line. The print function advances the counter
 * by hand before each row, so rows that depend on the method or the fines push down what follows.
 * The fines note has its own test, which compares the stored sliding factors with a reference
 * value.
 */
#include "report/LrfdFactorsPage.h"

#include "engine/dialogs/CAmount_Fines.h"
#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace report {

// The reference is cut, not rounded: a q of 0.678 gives 67.8, then 67, then 0.67. Both interface
// factors must then lie strictly between 0.622 and 0.718, or the note is dropped. Exactly 15 %
// fines does not print it either.
bool LrfdFinesNoteApplies(const CQzApp& a)
{
    const int f = a.m_finesPercent;
    const double r = std::trunc(SlidingResistanceFactorForFines(f).q * 100) / 100;
    return f > 15 && std::fabs(a.m_rfSlidingSoilStatic - r) < 0.048 && std::fabs(a.m_rfSlidingSoilSeismic - r) < 0.048;
}

namespace {

constexpr int kStep = -250; // this page's line step

// Holds the page's position as a line count that only Advance changes, so several calls in a row
// build up one line. Each text selects its own font and needs none left by the call before.
class FactorWriter {
public:
    FactorWriter(fw::DC& dc) : m_dc(dc) {}
    int Y() const { return m_line * kStep; }
    void Advance(int lines) { m_line += lines; }
    void Text(int x, std::string_view text, int dy = 0) { TextIn(m_dc, m_body, x, Y() + dy, text); }
    void Title(std::string_view text) { TextIn(m_dc, TitleFont(), 1200, Y(), text); }
    // The letters are codes of the Symbol font: g prints as gamma, f as small phi, F as capital
    // Phi. A positive dy raises the text, here to offset the taller font.
    void Greek(int x, std::string_view letter, int dy = 60) { TextIn(m_dc, m_greek, x, Y() + dy, letter); }
    void Small(int x, std::string_view text, int dy = -70) { TextIn(m_dc, SmallFont(), x, Y() + dy, text); }
    void Value(int x, double v, const char* fmt = "%.2f") { Text(x, fw::Format(fmt, v)); }
    // Label, symbol with its subscript and the value at 8200.
    void Factor(std::string_view label, std::string_view letter, std::string_view sub, double v)
    {
        Text(700, label);
        Greek(7200, letter);
        Small(7300, sub);
        Value(8200, v);
    }
    void Pair(double s, double q)
    {
        Value(8200, s);
        Value(10200, q);
    }
    // Where a text starting at x 700 reaches after its first `n` characters.
    int After(std::string_view text, std::size_t n)
    {
        // The extent depends on the font selected, and a subscript may have been printed just
        // before, so the body font is selected again before measuring.
        m_dc.SelectFont(m_body);
        return 700 + m_dc.GetTextExtent(text.substr(0, n)).cx;
    }
    // The subscripts of the two P of a label "... P    and P    ):", each
    // right after its P.
    void SubscriptsOfP(std::string_view label)
    {
        // The search needs exactly four blanks after each P, the gap the subscript fills. In the
        // EQ label the first P is at index 49, so 50 characters are measured and AE starts right
        // after the letter. Without a match, npos + 1 wraps to 0 and the subscript lands at the
        // label's start.
        const std::size_t first = label.find("P    and");
        const std::size_t second = label.find("P    )");
        Small(After(label, first + 1), "AE", -100);
        Small(After(label, second + 1), "IR", -100);
    }
    void Heads(std::string_view combined)
    {
        Text(8200, "Static");
        // At 9200, or further left so as to end with the header's rules.
        m_dc.SelectFont(m_body);
        // A heading 2300 twips wide starts at 11200 - 2300 = 8900; one of 2000 or less stays at
        // 9200.
        Text(std::min(9200, kRightEdge - m_dc.GetTextExtent(combined).cx), combined);
    }

private:
    fw::DC& m_dc;
    int m_line = 5;
    fw::Font m_body = TimesFont(200);
    fw::Font m_greek = SymbolFont(220);
};

const char* TitleOf(int method)
{
    switch (method) {
    case METHOD_AASHTO_2007: return "AASHTO 2007-2010 (LRFD) \u2013 Load and Resisting Factors";
    case METHOD_FHWA_NHI_10_024: return "FHWA-NHI-10-024 \u2013 Load and Resisting Factors";
    case METHOD_AASHTO_2017: return "AASHTO 2017-2020 \u2013 Load and Resisting Factors";
    case METHOD_STIFFNESS_2020: return "Stiffness Method 2020 \u2013 Load and Resisting Factors";
    default: return "Method not selected";
    }
}

} // namespace

void PrintLrfdFactorsPage(CQzView& view, fw::DC& dc)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const int method = a.m_designMethod;
    const int kind = a.m_reinforcementKind;
    FactorWriter w(dc);

    w.Title(TitleOf(method));
    w.Advance(3);
    w.Title("INTERNAL STABILITY");

    w.Advance(2);
    w.Factor("Load factor for vertical earth pressure, EV:", "g", "p-EV", a.m_lfEvInternal);
    if (method == METHOD_STIFFNESS_2020) {
        w.Advance(1);
        w.Factor("Load factor for prediction of Tmax for the soil failure limit state:", "g", "p-EVfs", a.m_gammaPEVsf);
    }
    w.Advance(1);
    w.Factor("Load factor for earthquake loads, EQ:", "g", "p-EQ", a.m_lfEqInternal);
    w.Advance(2);
    w.Factor("Load factor for live load surcharge, LS:", "g", "p-LS", a.m_lfLsStatic);
    w.Advance(1);
    w.Text(2200, "(Same as in External Stability).");
    w.Advance(1);
    w.Factor("Load factor for dead load surcharge, ES:", "g", "p-ES", a.m_lfEsStatic);
    w.Advance(1);
    w.Text(2200, "(Same as in External Stability).");

    // Picks one of three static and seismic pairs by the reinforcement kind, so tension and
    // connectors share one layout. Geogrid and geotextile differ in name alone; a kind that is
    // neither geosynthetic nor metal mat falls to the strips.
    auto kindRow = [&](double geoS, double geoQ, double matS, double matQ, double stripS, double stripQ) {
        w.Advance(1);
        if (kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE) {
            w.Text(5200, kind == REINF_GEOGRID ? "Geogrid:" : "Geotextile:");
            w.Pair(geoS, geoQ);
        } else if (kind == REINF_METAL_MAT) {
            w.Text(5200, "Metal Mats:");
            w.Pair(matS, matQ);
        } else {
            w.Text(5200, "Metal Strips:");
            w.Pair(stripS, stripQ);
        }
    };
    w.Advance(2);
    w.Text(700, "Resistance factor for reinforcement tension");
    w.Greek(7200, "f");
    w.Heads("Combined static/seismic");
    kindRow(a.m_rfTensionGeosynStatic, a.m_rfTensionGeosynSeismic, a.m_rfTensionMatsStatic, a.m_rfTensionMatsSeismic,
            a.m_rfTensionStripsStatic, a.m_rfTensionStripsSeismic);

    if (method == METHOD_STIFFNESS_2020) {
        w.Advance(1);
        w.Text(700, "Resistance factor accounting for uncertainty in measurement ");
        w.Advance(1);
        w.Text(700, "       of geosynthetic stiffness J at 2% strain");
        w.Greek(7200, "F");
        w.Small(7400, "sf");
        w.Value(8200, a.m_phiSf, "%.3f");
        w.Advance(1);
        w.Text(700, "Facing stiffness factor (recommended by AASHTO for flexible facing as 1.0)");
        w.Greek(7200, "F");
        w.Small(7400, "fs");
        w.Value(8200, a.m_phiFs, "%.3f");
    }

    w.Advance(2);
    w.Text(700, "Resistance factor for reinforcement tension in connectors");
    w.Greek(7200, "f");
    w.Heads("Combined static/seismic");
    kindRow(a.m_rfConnGeosynStatic, a.m_rfConnGeosynSeismic, a.m_rfConnMatsStatic, a.m_rfConnMatsSeismic,
            a.m_rfConnStripsStatic, a.m_rfConnStripsSeismic);

    w.Advance(2);
    const bool geosynthetic = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;
    // Only this method tells metal from geosynthetic pullout. The others print the pair held in
    // the geosynthetic fields whatever the kind, and their label depends on the method alone.
    if (method == METHOD_AASHTO_2017) {
        if (geosynthetic) w.Text(700, "Resistance factor for geosynthetic pullout");
        else if (kind == REINF_METAL_MAT) w.Text(700, "Resistance factor for Metal Mats pullout");
        else if (kind == REINF_METAL_STRIP) w.Text(700, "Resistance factor for Metal Strips pullout");
        w.Greek(7200, "f");
        if (geosynthetic) w.Pair(a.m_rfPulloutGeosynStatic, a.m_rfPulloutGeosynSeismic);
        else if (IsMetalReinforcement(kind)) w.Pair(a.m_rfPulloutMetalStatic, a.m_rfPulloutMetalSeismic);
    } else {
        w.Text(700, method == METHOD_STIFFNESS_2020 ? "Resistance factor for geosynthetic pullout"
                                                    : "Resistance factor for reinforcement pullout");
        w.Greek(7200, "f");
        w.Pair(a.m_rfPulloutGeosynStatic, a.m_rfPulloutGeosynSeismic);
    }

    w.Advance(3);
    w.Title("EXTERNAL STABILITY");
    w.Advance(2);
    w.Text(700, "Load factor for vertical earth pressure, EV");
    w.Heads("Combined Static/Seismic");
    auto evRow = [&](std::string_view name, double s, double q) {
        w.Advance(1);
        w.Text(4200, name);
        w.Greek(7200, "g");
        w.Greek(9200, "g");
        w.Small(7300, "p-EV");
        w.Small(9300, "p-EQ");
        w.Pair(s, q);
    };
    evRow("Sliding and Eccentricity", a.m_lfEvSlidingStatic, a.m_lfEvSlidingSeismic);
    evRow("Bearing Capacity", a.m_lfEvBearingStatic, a.m_lfEvBearingSeismic);

    w.Advance(2);
    w.Text(700, "Load factor of active lateral earth pressure, EH");
    // A single value, so it stands at 9700 instead of in the two columns. Both offsets are 30
    // above the defaults of 60 and -70, which keeps letter and subscript the same distance apart.
    w.Greek(8700, "g", 90);
    w.Small(8800, "p-EH", -40);
    w.Value(9700, a.m_lfEhStatic);
    if (method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024) {
        w.Advance(1);
        const std::string_view label =
            "Load factor of active lateral earth pressure during earthquake (does not multiply P    and P    ):";
        w.Text(700, label);
        // The blanks inside the parentheses hold the subscript p-EH; EQ is set further right and
        // lower, as the subscript of the whole bracket.
        w.Greek(8700, "(g      )");
        w.Small(8900, "p-EH");
        w.Small(9250, "EQ", -140);
        w.SubscriptsOfP(label);
        w.Value(9700, a.m_lfEhSeismic);
    }
    w.Advance(1);
    const std::string_view label = "Load factor for earthquake loads, EQ (multiplies P    and P    ):";
    w.Text(700, label);
    w.Greek(8700, "g");
    w.Small(8900, "p-EQ");
    w.SubscriptsOfP(label);
    w.Value(9700, a.m_lfEqExternal);
    // The blanks in sub leave room for the closing parenthesis drawn at 9215. The parameter label
    // hides the EQ row's label of the same name.
    auto surcharge = [&](std::string_view label, std::string_view sub, double v) {
        w.Advance(1);
        w.Text(700, label);
        w.Text(8535, "(");
        w.Greek(8700, "g");
        w.Small(8900, sub);
        w.Text(9215, ")");
        w.Value(9700, v);
    };
    surcharge("Load factor for live load surcharge under seismic conditions:  ", "p-LS     EQ", a.m_lfLsSeismic);
    surcharge("Load factor for dead load surcharge under seismic conditions:  ", "p-ES     EQ", a.m_lfEsSeismic);

    w.Advance(2);
    w.Text(700, "Resistance factor for shear resistance along common interfaces");
    w.Heads("Combined Static/Seismic");
    if (LrfdFinesNoteApplies(a)) {
        w.Advance(1);
        w.Text(1300, "Values are based on " + fw::Format("%d", a.m_finesPercent) + "% fines, following FHWA-HIN-21-022.");
    }
    auto shear = [&](std::string_view name, double s, double q) {
        w.Advance(1);
        w.Text(4200, name);
        w.Greek(7200, "f");
        // Small() prints in Times, so the tau subscript is drawn directly in a Symbol font, at
        // Small()'s usual offset of -70.
        TextIn(dc, SymbolFont(150), 7350, w.Y() - 70, "t");
        w.Pair(s, q);
    };
    shear("Reinforced Soil and Foundation", a.m_rfSlidingSoilStatic, a.m_rfSlidingSoilSeismic);
    shear("Reinforced Soil and Reinforcement", a.m_rfSlidingReinfStatic, a.m_rfSlidingReinfSeismic);

    w.Advance(2);
    w.Text(700, "Resistance factor for bearing capacity of shallow foundation");
    w.Heads("Combined Static/Seismic");
    w.Advance(1);
    w.Greek(7200, "f");
    w.Small(7350, "b");
    w.Pair(a.m_rfBearingStatic, a.m_rfBearingSeismic);
}

} // namespace report
