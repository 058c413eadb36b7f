/*
 * Registers one small adapter per page kind, each fitting a print function to the common renderer
 * signature and dropping the arguments that function does not take.
 */
#include "report/results/BearingConnectionRenderers.h"

#include "report/ReportRenderers.h"
#include "report/results/BearingCapacityPage.h"
#include "report/results/ConnectionPages.h"

namespace report {

// Must run before these pages are printed through the table. The static and seismic connection
// pages pass on the slot's block number; the other two ignore the slot.
void InstallBearingAndConnectionRenderers()
{
    SetPageRenderer(PageKind::BearingCapacity, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintBearingCapacityPage(view, dc);
    });
    SetPageRenderer(PageKind::ConnectionStatic, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintConnectionStaticPage(view, dc, slot.block);
    });
    SetPageRenderer(PageKind::ConnectionSeismic, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintConnectionSeismicPage(view, dc, slot.block);
    });
    SetPageRenderer(PageKind::ConnectionCombined, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintConnectionPage(view, dc);
    });
}

} // namespace report
