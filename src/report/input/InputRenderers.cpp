#include "report/input/InputRenderers.h"

#include "report/ReportRenderers.h"
#include "report/input/DesignDataPage.h"
#include "report/input/FaciaPages.h"
#include "report/input/GeometryPage.h"
#include "report/input/ReinforcementPage.h"
#include "report/input/TrafficBarrierPage.h"

namespace report {

void InstallInputPageRenderers()
{
    SetPageRenderer(PageKind::DesignData, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintDesignDataPage(view, dc);
    });
    SetPageRenderer(PageKind::GeometryAndLoads, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintGeometryAndLoadsPage(view, dc);
    });
    SetPageRenderer(PageKind::Reinforcement, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintReinforcementPage(view, dc);
    });
    SetPageRenderer(PageKind::FaciaConnectionDesign, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintFaciaConnectionDesignPage(view, dc);
    });
    SetPageRenderer(PageKind::FaciaConnectionAnalysis, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintFaciaConnectionAnalysisPage(view, dc);
    });
    SetPageRenderer(PageKind::TrafficBarrier, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) {
        PrintTrafficBarrierPage(view, dc);
    });
}

} // namespace report
