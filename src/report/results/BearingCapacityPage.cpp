/*
 * Prints a titled page with a scaled wall drawing on top and a table of static and seismic results
 * below it. The results are read from the application state as already computed; this code only
 * scales them by the view's unit factors, formats them and picks the wording. The design method
 * decides between factored resistance with CDR and ultimate capacity with Fs. The loads are
 * converted first because the drawing needs them in print units, and the text font is selected
 * after the drawing, before the table is written.
 */
#include "report/results/BearingCapacityPage.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "report/input/PrintLoads.h"
#include "report/results/BearingLayout.h"
#include "report/results/ResultPageKit.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateSoils.h"

#include <string>

namespace report {

namespace {

constexpr int kLabelX = 600, kStaticX = 4600, kSeismicX = 5800, kUnitX = 7000;

// An unread label variant counts as the western one, so both print the superscript two and the
// Greek sigma.
bool WesternLabels(const CQzApp& a)
{
    return a.m_unitLabelVariant == UNIT_LABELS_WESTERN || a.m_unitLabelVariant == UNIT_LABELS_UNREAD;
}

// Print units of 0 mean SI. The label converts nothing, so the figure beside it must already carry
// the view's pressure factor.
std::string PressureLabel(const CQzView& view)
{
    if (view.m_printUnits == 0) return "[kPa]";
    return WesternLabels(view.App()) ? "[lb/ft \u00B2]" : "[lb/ft^2]";
}

std::string BasisNote(const CQzApp& a, bool cdr)
{
    // A given resistance or capacity makes the water table irrelevant to the note. Any option not
    // listed falls to the wall base wording.
    switch (a.m_foundationWaterOption) {
    case FOUNDATION_QULT_GIVEN:
        return cdr ? "(Given factored bearing resistance,  q-r=(fi)*q-n)" : "(Given ultimate bearing capacity, q-ult)";
    case FOUNDATION_WATER_NO_EFFECT: return "(Water table does not affect bearing capacity)";
    default: return "(Water table is at wall base elevation)";
    }
}

// e / L of a condition; a run without base length has no ratio ("N/A").
std::string EccentricityRatio(double e, double base, double lengthFactor)
{
    // Both lengths take the same factor, so the ratio does not depend on the units: e = 0.5 and a
    // base of 5 give 0.100.
    return page::Quotient("%.3f", e * lengthFactor, base * lengthFactor);
}

// One unfactored line from "%.2f" of R on.
std::string UnfactoredTail(const CQzView& view, const double (&u)[4])
{
    const bool imperial = view.m_printUnits != 0;
    // The array holds R, L, e and Sigma in that order, and each has its own factor: line load,
    // length, length, pressure. A changed order would print plausible figures under the wrong
    // names.
    std::string line = page::Num("%.2f", u[0] * view.m_factorLineLoad);
    line += imperial ? "  [lb/ft]," : "  [kN/m],";
    line += " L = " + page::Num("%.2f", u[1] * view.m_factorLength);
    line += ", Unfactored  e = " + page::Num("%.2f", u[2] * view.m_factorLength);
    line += imperial ? "  [ft]" : "  [m]";
    line += ",  and Sigma = " + page::Num("%.2f", u[3] * view.m_factorPressure);
    line += !imperial ? "  [kPa]" : WesternLabels(view.App()) ? "  [lb/ft \u00B2]" : "  [lb/ft^2]";
    return line;
}

} // namespace

void PrintBearingCapacityPage(CQzView& view, fw::DC& dc)
{
    page::ResultPage page(view, dc);
    const CQzApp& a = view.App();
    const fw::Font title = page::TitleFont(), text = page::TextFont();
    const bool cdr = IsLrfdMethod(a.m_designMethod);
    const bool staticOnly = a.m_seismicNotApplicable != 0;
    const bool imperial = view.m_printUnits != 0;
    const double P = view.m_factorPressure, L = view.m_factorLength;

    // Design mode takes precedence over the method, so the AASHTO wording appears only for a given
    // layout.
    const char* heading = a.m_mode == MODE_DESIGN ? "BEARING CAPACITY for DESIGNED LAYOUT"
                          : a.m_designMethod == METHOD_AASHTO_2017 || a.m_designMethod == METHOD_STIFFNESS_2020
                              ? "BEARING CAPACITY for GIVEN LAYOUT \u2013 Using AASHTO 2017-2020 method"
                              : "BEARING CAPACITY for GIVEN LAYOUT";
    page.Title(page::kFirstLine, heading);

    // The loads as the current design holds them, whichever pages came before.
    const PrintLoads loads = ConvertLoadsForPrint(view);
    DrawBearingLayout(view, dc, text, title, loads);

    page.Advance(4);
    page.UseTextFont();
    page.Header(kStaticX, page.line, "STATIC");
    page.Header(kSeismicX, page.line, "SEISMIC");
    page.Header(kUnitX, page.line, "UNITS");

    const std::string pressure = PressureLabel(view), length = imperial ? "[ft]" : "[m]";
    // Empty strings leave their cells blank. In a static-only run a filled seismic cell becomes
    // N/A, while a row that has no seismic value, such as the basis note, stays blank.
    const auto row = [&](int n, const std::string& label, const std::string& st, const std::string& se,
                         const std::string& unit) {
        page.Body(kLabelX, n, label);
        if (!st.empty()) page.Body(kStaticX, n, st);
        if (!se.empty()) page.Body(kSeismicX, n, staticOnly ? std::string(page::kNA) : se);
        if (!unit.empty()) page.Body(kUnitX, n, unit);
    };
    row(10, BasisNote(a, cdr), "", "", "");
    // The format follows the print units, with fewer decimals for imperial because its pressure
    // figures are much larger: 100 kPa is about 2089 lb/ft^2.
    const auto pressureCell = [&](const char* si, const char* imp, double kPa) {
        return page::NumBy(imperial, si, imp, kPa * P);
    };
    row(11, cdr ? "Factored bearing resistance,  q-r=(fi)*q-n" : "Ultimate bearing capacity, q-ult",
        pressureCell("%.1f", "%.0f", a.m_bearingQultStatic), pressureCell("%.1f", "%.0f", a.m_bearingQultSeismic),
        pressure);
    // The stress keeps one decimal more in its static cell.
    row(12, cdr ? "Factored bearing load," : "Meyerhof stress,", pressureCell("%.2f", "%.1f", a.m_bearingSigmaVStatic),
        pressureCell("%.1f", "%.0f", a.m_bearingSigmaVSeismic), pressure);
    // The sigma mark: the Symbol face shows "s" as a Greek sigma.
    TextIn(dc, WesternLabels(a) ? GreekFont() : text, 2600, RowY(12) + 30, "s");
    // The V sits 110 twips below the sigma in a smaller font, as its subscript.
    TextIn(dc, SmallFont(), 2720, RowY(12) - 80, "V");
    // The mark uses other fonts, so the text font is selected again for the remaining rows.
    page.UseTextFont();
    row(13, "Eccentricity,  e", page::Num("%.2f", a.m_bearingEStatic * L), page::Num("%.2f", a.m_bearingESeismic * L),
        length);
    row(14, "Eccentricity,  e/L", EccentricityRatio(a.m_bearingEStatic, a.m_bearingBaseLengthStatic, L),
        EccentricityRatio(a.m_bearingESeismic, a.m_bearingBaseLengthSeismic, L), "");
    row(15, cdr ? "CDR calculated" : "Fs calculated", page::Ratio("%.2f", a.m_bearingFsStatic),
        page::Ratio("%.2f", a.m_bearingFsSeismic), "");
    row(16, "Base length", page::Num("%.2f", a.m_bearingBaseLengthStatic * L),
        page::Num("%.2f", a.m_bearingBaseLengthSeismic * L), length);

    // The printed formula spreads R over the base less twice e: R = 200, L = 5 and e = 0.5 give
    // 200 / 4 = 50. The page prints the stored Sigma and does not evaluate the formula.
    if (a.m_mode == MODE_ANALYSIS && cdr) {
        page.Body(kLabelX, 18, "Unfactored applied bearing pressure = (Unfactored R) / [ L - 2 * (Unfactored  e) ] = ");
        page.Body(1200, 19,
                  std::string(staticOnly ? "" : "Static:    ") + "Unfactored R = " +
                      UnfactoredTail(view, a.m_bearingUnfactoredStatic));
        // Without a seismic case this line is left out, and the line above drops its "Static:"
        // prefix.
        if (!staticOnly)
            page.Body(1200, 20, "Seismic: Unfactored R = " + UnfactoredTail(view, a.m_bearingUnfactoredSeismic));
    }
}

} // namespace report
