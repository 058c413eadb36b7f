/*
 * Prints the closing global stability lines from a row chosen by the caller. A page asks
 * GlobalLinesWanted and GlobalBlockFits to decide whether the block goes on it or on a
 * continuation; PrintGlobalBlock itself checks neither. FindGoverningCircle supplies the minimum
 * and circle for each condition, and GlobalMethodClause also ends the title of the global
 * stability page.
 */
#include "report/GlobalBlock.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "results/GlobalGoverning.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report {

std::string GlobalMethodClause(const CQzApp& a)
{
    // Any method but Demo 82 and Bishop gets the D-mod. wording, yet Fs-soils is added only for
    // GLOBAL_METHOD_DEMO82_MODIFIED. With that method, m_ror 1 and m_globalSoilRF 1.3, the clause
    // ends "ROR = 1.0, and Fs-soils = 1.30)".
    std::string clause = a.m_globalMethod == GLOBAL_METHOD_DEMO82   ? "  (Using Demo 82 method and ROR = "
                         : a.m_globalMethod == GLOBAL_METHOD_BISHOP ? "  (Using Bishop method and ROR = "
                                                                    : "  (Using D-mod. method, ROR = ";
    clause += fw::Format("%.1f", a.m_ror);
    if (a.m_globalMethod == GLOBAL_METHOD_DEMO82_MODIFIED) clause += ", and Fs-soils = " + fw::Format("%.2f", a.m_globalSoilRF);
    return clause + ")";
}

namespace {

std::string CircleLine(const results::GoverningCircle& c, bool imperial)
{
    // The circle is printed unscaled, so it must already be in the units that imperial names.
    return "(it corresponds to a critical circle at Xc = " + fw::Format("%.2f", c.xc) + ", Yc = " +
           fw::Format("%.2f", c.yc) + " and R = " + fw::Format("%.2f", c.r) + (imperial ? " [ft] )." : " [m] ).");
}

} // namespace

bool GlobalLinesWanted(const CQzApp& a) { return a.m_globalRunDone == 1 && a.m_printSection[PRINT_SECTION_GLOBAL] == 1; }

// The circle lines stand 50 twips below their rows.
bool GlobalBlockFits(bool seismic, int firstRow) { return AboveFooter(RowY(firstRow + (seismic ? 5 : 2)) - 50); }

void PrintGlobalBlock(CQzView& view, fw::DC& dc, int g)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const bool seismic = a.m_seismicNotApplicable == 0;
    const bool imperial = view.m_printUnits == UNITS_IMPERIAL;
    const auto stat = results::FindGoverningCircle(a, false, view.m_layerCount, view.m_factorLength);
    const auto seis = results::FindGoverningCircle(a, true, view.m_layerCount, view.m_factorLength);
    const fw::Font body = BodyFont();

    TextIn(dc, TitleFont(), 1200, RowY(g) + 20, "GLOBAL/COMPOUND STABILITY ANALYSIS" + GlobalMethodClause(a));
    // No qualifying circle keeps the start value, the N/A marker.
    // The minimum lines underline "specified search grid," as they print it.
    const char* underlined = "specified search grid,";
    const char* staticLead = seismic ? "STATIC CONDITIONS: For the " : "For the ";
    TextIn(dc, body, 600, RowY(g + 1),
           std::string(staticLead) + underlined + " " + " the calculated minimum Fs is " +
               results::RatioText(stat.fs, "%.3f"));
    TextIn(dc, body, 600, RowY(g + 2) - 50, CircleLine(stat, imperial));
    dc.SelectPen(SolidPen(5));
    // The lead must be the very text printed before the underlined words, or the line would miss
    // them; the static lead changes with seismic.
    UnderlineWords(dc, 600, RowY(g + 2) + 10, staticLead, underlined);
    // The rows used here must agree with GlobalBlockFits, which counts 2 rows past g without
    // seismic and 5 with it.
    if (!seismic) return;
    const char* seismicLead = "SEISMIC CONDITIONS: For the ";
    TextIn(dc, body, 600, RowY(g + 4),
           std::string(seismicLead) + underlined + " " + " the calculated minimum Fs is " +
               results::RatioText(seis.fs, "%.3f"));
    TextIn(dc, body, 600, RowY(g + 5) - 50, CircleLine(seis, imperial));
    UnderlineWords(dc, 600, RowY(g + 5) + 10, seismicLead, underlined);
}

} // namespace report
