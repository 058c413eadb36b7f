/*
 * Fills the renderer table with a function for each kind of input page. Install wraps a page that
 * needs just the view and the device context; the design data page has its own lambda because it
 * also takes the slot's part.
 */
#include "report/input/InputRenderers.h"

#include "report/ReportRenderers.h"
#include "report/input/DesignDataPage.h"
#include "report/input/FaciaPages.h"
#include "report/input/GeometryPage.h"
#include "report/input/ReinforcementPage.h"
#include "report/input/TrafficBarrierPage.h"

namespace report {

namespace {

// An input page draws from the view alone; the slot carries nothing for it.
template <void (*Page)(CQzView&, fw::DC&)>
void Install(PageKind kind)
{
    // Page is a template argument, so the lambda captures nothing and each page gets its own
    // function.
    SetPageRenderer(kind, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot&) { Page(view, dc); });
}

} // namespace

void InstallInputPageRenderers()
{
    SetPageRenderer(PageKind::DesignData, [](CQzView& view, fw::DC& dc, fw::PrintInfo&, const PageSlot& slot) {
        PrintDesignDataPage(view, dc, slot.part);
    });
    Install<PrintReinforcementPage>(PageKind::Reinforcement);
    Install<PrintFaciaConnectionDesignPage>(PageKind::FaciaConnectionDesign);
    Install<PrintFaciaConnectionAnalysisPage>(PageKind::FaciaConnectionAnalysis);
    Install<PrintGeometryAndLoadsPage>(PageKind::GeometryAndLoads);
    Install<PrintTrafficBarrierPage>(PageKind::TrafficBarrier);
}

} // namespace report
