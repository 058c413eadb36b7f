/*
 * Turns the project's state into numbered report pages. PrepareReport has to finish before the
 * first OnPrint, because the plan, the page count and the converted layer values live in members
 * that the renderers reach through the view. It may also be called ahead of a print: m_prepared
 * then lets OnPreparePrinting go on without asking again, and is used up there. Each OnPrint call
 * draws one page, looked up in m_plan by its number, between a header and a footer that restore
 * the font and pen they found.
 */
#include "report/CQzView.h"

#include "framework/core/DateTime.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/MessageBox.h"
#include "report/CPrintSelect.h"
#include "report/ReportLook.h"
#include "report/ReportRenderers.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>

namespace report {

// Repeats the 14 characters of kBandText 24 times, giving a line of 336 characters.
std::string BandLine()
{
    std::string band;
    for (int i = 0; i < 24; ++i) band += kBandText;
    return band;
}

// A cut path has 3 + 5 + 90 = 98 characters, so the result stays within the limit of 100. The
// early return also guarantees that the path is long enough for both substr calls.
std::string ShortenedPath(const std::string& path)
{
    if (path.size() <= 100) return path;
    return path.substr(0, 3) + "....." + path.substr(path.size() - 90);
}

} // namespace report

namespace {

constexpr int kBandHeight = 60;
constexpr int kHeaderTitleHeight = 190;
constexpr int kHeaderSmallHeight = 120;
constexpr int kFooterHeight = 160;

void Rule(fw::DC& dc, int y, int right) { report::HLine(dc, 500, right, y); }

using report::TimesFont;

} // namespace

CQzView::CQzView(CQzApp& app) : m_app(app) {}

std::string CQzView::PrintTitle() const
{
    return m_app.m_projectTitle.empty() ? std::string("KOLV") : m_app.m_projectTitle;
}

void CQzView::PreparePrintValues()
{
    const CQzApp& a = m_app;
    m_strapFStarExperimental = a.m_strapFStarSource != 0 ? 1 : 0;
    // Cleared first, so that a print with fewer layers does not keep entries of an earlier one.
    std::fill(std::begin(m_layerElevation), std::end(m_layerElevation), 0.0);
    std::fill(std::begin(m_layerLength), std::end(m_layerLength), 0.0);

    m_printUnits = a.m_unitSystem;
    const bool imperial = m_printUnits != 0;
    // Multipliers from the stored metric values to the printed ones: 3 m prints as 9.84 ft, 100
    // kPa as 2088 lb/ft². They must be set before the layer loops below, which use m_factorLength.
    m_factorLength = imperial ? 3.28084 : 1;
    m_factorPressure = imperial ? 20.8846 : 1;
    m_factorLineLoad = imperial ? 68.519 : 1;
    m_factorForce = imperial ? 224.8 : 1;
    m_factorUnitWeight = imperial ? 6.365627 : 1;
    m_factorMillimetre = imperial ? 0.03937 : 1;
    m_factorModulus = imperial ? 0.145032 : 1;
    m_factorArea = imperial ? 0.00155 : 1;

    // A negative count becomes 0 and a large one is cut to kMaxLayers, so the loops stay inside
    // the layer arrays.
    m_layerCount = std::clamp(a.m_layoutLayerCount, 0, kMaxLayers);
    const bool geosynthetic = a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
    const bool factored = a.m_designMethod == METHOD_AASHTO_2017 && !IsMetalReinforcement(a.m_reinforcementKind);
    for (int i = 0; i < m_layerCount; ++i) m_layerElevation[i] = a.m_layoutElevation[i] * m_factorLength;
    // Design takes the layout's length for any reinforcement; analysis has separate arrays for
    // geosynthetics and metal.
    for (int i = 0; i < m_layerCount; ++i) {
        const double length = a.m_mode == MODE_DESIGN ? a.m_layoutLength[i]
                              : geosynthetic          ? a.m_geoLayerLengthAnl[i]
                                                      : a.m_metalLayerLengthAnl[i];
        m_layerLength[i] = length * m_factorLength;
    }
    // Ratios have no unit and are not converted. Entries past the last layer get 1.0, not 0.
    for (int i = 0; i < kMaxLayers; ++i)
        m_layerRatio[i] = i < m_layerCount ? (factored ? a.m_intRatioFactored[i] : a.m_intRatioStatic[i]) : 1.0;
}

void CQzView::PlanReport()
{
    m_plan = report::PlanPages(report::PlanCaseOf(*this), m_app.m_printSection);
    m_pageCount = static_cast<int>(m_plan.size());
}

bool CQzView::PrepareReport()
{
    PreparePrintValues();
    CPrintSelect select(m_app);
    select.DoModal(); // Esc keeps the flags of the earlier print
    // Planned after the dialog closes, because the plan reads the flags in the project, which OK
    // has just written.
    PlanReport();
    m_prepared = m_pageCount > 0;
    if (!m_prepared) fw::AfxMessageBox("Nothing selected to print.", fw::MB_OK);
    return m_prepared;
}

bool CQzView::OnPreparePrinting(fw::PrintInfo& info)
{
    if (!m_prepared && !PrepareReport()) return false;
    m_prepared = false; // the next print asks again
    info.SetMaxPage(static_cast<unsigned>(m_pageCount));
    return DoPreparePrinting(info);
}

void CQzView::OnPrint(fw::DC& dc, fw::PrintInfo& info)
{
    m_pageRect = info.m_rectDraw;
    dc.SetMapMode(fw::MapMode::Twips);
    // Texts on white paper: an opaque text cell, taller than the 200-twip
    // line on some fonts, would wipe the descenders of the line above.
    dc.SetBkMode(fw::BkMode::Transparent);
    m_currentPage = static_cast<int>(info.m_nCurPage);
    PrintPageHeader(dc);
    // Pages count from 1 and slots from 0: page 3 uses m_plan[2]. A page outside the plan, or a
    // kind without a renderer, still gets its header and footer.
    if (m_currentPage >= 1 && m_currentPage <= static_cast<int>(m_plan.size())) {
        const report::PageSlot& slot = m_plan[static_cast<std::size_t>(m_currentPage - 1)];
        if (report::PageRenderer render = report::GetPageRenderer(slot.kind)) {
            // Undoes the fonts, pens and modes a renderer leaves selected, so the footer starts
            // from the state set above.
            const int saved = dc.SaveDC();
            render(*this, dc, info, slot);
            dc.RestoreDC(saved);
        }
    }
    PrintPageFooter(dc);
}

void CQzView::OnEndPrintPreview(fw::DC&, fw::PrintInfo&) {}

void CQzView::PrintPageHeader(fw::DC& dc) const
{
    const int right = 11500 - m_rightMargin;
    const int textRight = 11400 - m_rightMargin;
    const fw::Font old = dc.SelectFont(TimesFont(kBandHeight));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const std::string band = report::BandLine();
    dc.TextOut(500, -20, band);
    Rule(dc, 0, right);
    Rule(dc, -10, right);

    dc.SelectFont(TimesFont(kHeaderTitleHeight));
    dc.TextOut(600, -180, "KOLV -- Mechanically Stabilized Earth Walls");
    // Right-aligned by subtracting the text's width from textRight. The width depends on the
    // selected font, so the font must be chosen before GetTextExtent; the same holds for the path
    // and the page number.
    dc.TextOut(textRight - dc.GetTextExtent(m_app.m_projectTitle).cx, -180, m_app.m_projectTitle);

    dc.SelectFont(TimesFont(kHeaderSmallHeight));
    dc.TextOut(600, -400, "Present Date/Time:  " + fw::FormatAsctime(fw::Now()));
    const std::string path = report::ShortenedPath(m_app.m_documentPath);
    dc.TextOut(textRight - dc.GetTextExtent(path).cx, -400, path);
    Rule(dc, -610, right);
    Rule(dc, -620, right);

    dc.SelectFont(TimesFont(kBandHeight));
    dc.TextOut(500, -550, band);
    dc.SelectPen(oldPen);
    dc.SelectFont(old);
}

void CQzView::PrintPageFooter(fw::DC& dc) const
{
    const int right = 11500 - m_rightMargin;
    const int textRight = 11400 - m_rightMargin;
    const fw::Font old = dc.SelectFont(TimesFont(kBandHeight));
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    const std::string band = report::BandLine();
    Rule(dc, -14490, right);
    Rule(dc, -14480, right);
    dc.TextOut(500, -14500, band);

    dc.SelectFont(TimesFont(kFooterHeight));
    dc.TextOut(600, -14650, m_app.m_projectTitle);
    // The number comes from OnPrint and the total from PlanReport, so both must have run.
    const std::string page = fw::Format("Page %d of  %d", m_currentPage, m_pageCount);
    dc.TextOut(textRight - dc.GetTextExtent(page).cx, -14650, page);

    dc.SelectFont(TimesFont(kBandHeight));
    dc.TextOut(500, -15050, band);
    for (int y : {-15100, -15110, -15120}) Rule(dc, y, right);
    dc.SelectPen(oldPen);
    dc.SelectFont(old);
}
