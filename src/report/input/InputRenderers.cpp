#include "report/input/InputRenderers.h"

#include "report/ReportRenderers.h"
#include "report/input/GeometryPage.h"

namespace report {

void InstallInputPageRenderers()
{
    SetPageRenderer(PageKind::GeometryAndLoads, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintGeometryAndLoadsPage(view, dc);
    });
}

} // namespace report
