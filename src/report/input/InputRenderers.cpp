#include "report/input/InputRenderers.h"

#include "report/ReportRenderers.h"
#include "report/input/GeometryPage.h"
#include "report/input/TrafficBarrierPage.h"

namespace report {

void InstallInputPageRenderers()
{
    SetPageRenderer(PageKind::GeometryAndLoads, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintGeometryAndLoadsPage(view, dc);
    });
    SetPageRenderer(PageKind::TrafficBarrier, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintTrafficBarrierPage(view, dc);
    });
}

} // namespace report
