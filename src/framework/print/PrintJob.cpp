/*
 * Drives one printout from the view's preparation to the end of the document, with a single
 * PrintInfo carrying page range, metrics and drawing rectangle between view and target.
 * OnBeginPrinting is called only after BeginDoc has succeeded, and every return after that point
 * has called OnEndPrinting.
 */
#include "framework/print/PrintJob.h"

#include "framework/gfx/DC.h"
#include "framework/print/PrintableView.h"

namespace fw {

PrintJob::PrintJob(PrintableView& view, TargetFactory factory) : m_view(view), m_factory(std::move(factory)) {}

// `began` says whether OnBeginPrinting has run; only then is the view told of the end, and before
// the target is aborted. Without a target only the error text is set.
PrintResult PrintJob::Fail(PrintInfo& info, const std::string& why, bool began)
{
    m_error = why;
    if (m_target) {
        if (began) m_view.OnEndPrinting(m_target->AttributeDC(), info);
        m_target->Abort();
    }
    return PrintResult::Failed;
}

PrintResult PrintJob::Run(PrintInfo& info)
{
    m_pages = 0;
    m_error.clear();
    m_target.reset();
    if (info.m_docTitle.empty()) info.m_docTitle = m_view.PrintTitle();
    if (!m_view.OnPreparePrinting(info)) return PrintResult::Cancelled;

    m_target = m_factory ? m_factory(info) : nullptr;
    if (!m_target) return Fail(info, "No printer is available", false);
    info.m_metrics = m_target->Metrics();
    info.m_rectDraw = info.m_metrics.PrintableDevice();
    if (!m_target->BeginDoc(info.m_docTitle)) return Fail(info, "The print could not be started: " + m_target->LastError(), false);

    m_view.OnBeginPrinting(m_target->AttributeDC(), info);
    const unsigned first = info.GetFromPage();
    // The range is read after OnBeginPrinting, so a view may still set its page count there.
    const bool counted = info.GetMaxPage() != PrintInfo::kUnknownMaxPage;
    const unsigned last = info.GetToPage();
    for (unsigned page = first; page <= last; ++page) {
        // The first page is printed whatever the flag says. A range whose start lies past its end
        // prints nothing and still counts as done.
        if (page > first && !info.m_bContinuePrinting) break;
        // With no page count a view gets another page only by setting
        // m_bContinuePrinting while it draws this one.
        info.m_bContinuePrinting = counted;
        info.m_nCurPage = page;
        DC* dc = m_target->StartPage();
        if (!dc) return Fail(info, "Page " + std::to_string(page) + " could not be printed: " + m_target->LastError(), true);
        Rect device = info.m_metrics.PrintableDevice();
        m_view.OnPrepareDC(*dc, info);
        // The view draws in its own mapping: hand it the page in those units.
        Point topLeft = dc->DPtoLP(Point{device.left, device.top});
        Point bottomRight = dc->DPtoLP(Point{device.right, device.bottom});
        info.m_rectDraw = Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        m_view.OnPrint(*dc, info);
        if (!m_target->EndPage()) return Fail(info, "Page " + std::to_string(page) + " could not be printed: " + m_target->LastError(), true);
        ++m_pages;
    }
    m_view.OnEndPrinting(m_target->AttributeDC(), info);
    // The view has already had its OnEndPrinting, so this failure is handled here without calling
    // it a second time.
    if (!m_target->EndDoc()) {
        m_error = "The print could not be finished: " + m_target->LastError();
        m_target->Abort();
        return PrintResult::Failed;
    }
    return PrintResult::Done;
}

} // namespace fw
