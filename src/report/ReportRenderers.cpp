/*
 * Keeps one function pointer per page kind and fills the table with the report's renderers.
 * InstallReportRenderers registers the pages handled here and then calls the installers of the
 * input, result, bearing and connection pages. A later registration for the same kind replaces the
 * earlier one.
 */
#include "report/ReportRenderers.h"

#include "report/CalculatedFactorsPage.h"
#include "report/CoverPage.h"
#include "report/DesignSummaryPage.h"
#include "report/GlobalStabilityPage.h"
#include "report/LrfdFactorsPage.h"
#include "report/UserFStarPage.h"
#include "report/input/InputRenderers.h"
#include "report/results/BearingConnectionRenderers.h"
#include "report/results/ResultRenderers.h"

#include <array>

namespace report {

namespace {
std::array<PageRenderer, static_cast<std::size_t>(PageKind::Count)>& Table()
{
    // Created at the first call, so it is ready however early a renderer is registered. The empty
    // braces set all entries to null, which stands for no renderer.
    static std::array<PageRenderer, static_cast<std::size_t>(PageKind::Count)> table{};
    return table;
}
} // namespace

// The index is not checked here, so kind must be a real page kind below Count.
void SetPageRenderer(PageKind kind, PageRenderer renderer) { Table()[static_cast<std::size_t>(kind)] = renderer; }

PageRenderer GetPageRenderer(PageKind kind)
{
    const auto i = static_cast<std::size_t>(kind);
    // Count or a value beyond it gives null, the same answer as a kind without a renderer.
    return i < Table().size() ? Table()[i] : nullptr;
}

} // namespace report

namespace report {

void InstallReportRenderers()
{
    // The lambdas capture nothing, which lets them convert to the plain function pointer of the
    // table. Each passes on just the slot fields its page needs, such as part for a page that can
    // continue.
    SetPageRenderer(PageKind::Cover,
                    [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) { PrintCoverPage(view, dc); });
    SetPageRenderer(PageKind::DesignSummary, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintDesignSummaryPage(view, dc, slot.part);
    });
    SetPageRenderer(PageKind::CalculatedFactors, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintCalculatedFactorsPage(view, dc, slot.seismic, slot.block, slot.part);
    });
    SetPageRenderer(PageKind::CalculatedFactorsCombined,
                    [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
                        PrintCalculatedFactorsCombinedPage(view, dc, slot.part);
                    });
    SetPageRenderer(PageKind::UserFStar, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintUserFStarPage(view, dc);
    });
    SetPageRenderer(PageKind::LrfdFactors, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintLrfdFactorsPage(view, dc);
    });
    SetPageRenderer(PageKind::GlobalStability, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintGlobalStabilityPage(view, dc);
    });
    InstallInputPageRenderers();
    InstallResultPageRenderers();
    InstallBearingAndConnectionRenderers();
}

} // namespace report
