/*
 * Fills the renderer slots of six page kinds with lambdas of one common signature that forward to
 * the functions printing the pages. None of them uses the print info. The slot matters only for
 * the kinds split by layer block, whose lambdas pass on its block number.
 */
#include "report/results/ResultRenderers.h"

#include "report/ReportRenderers.h"
#include "report/results/SlidingEccentricityPages.h"
#include "report/results/StrengthPulloutPages.h"

namespace report {

void InstallResultPageRenderers()
{
    // This page takes every layer at once, so the slot has no block to hand over.
    SetPageRenderer(PageKind::SlidingEccentricity, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintSlidingEccentricityPage(view, dc);
    });
    SetPageRenderer(PageKind::DirectSliding, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintDirectSlidingPage(view, dc, slot.block);
    });
    SetPageRenderer(PageKind::Eccentricity, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintEccentricityPage(view, dc, slot.block);
    });
    SetPageRenderer(PageKind::StrengthPullout, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintStrengthPulloutPage(view, dc);
    });
    SetPageRenderer(PageKind::Strength, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintStrengthPage(view, dc, slot.block);
    });
    SetPageRenderer(PageKind::Pullout, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintPulloutPage(view, dc, slot.block);
    });
}

} // namespace report
