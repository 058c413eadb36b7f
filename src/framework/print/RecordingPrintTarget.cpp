/*
 * Keeps a print document in memory, one RecordingDC per page, all with the same device measures.
 * The flags enforce the order BeginDoc, then StartPage and EndPage in pairs, then EndDoc; a call
 * out of turn fails and leaves its reason in m_error.
 */
#include "framework/print/RecordingPrintTarget.h"

namespace fw {

// Device() reads m_metrics, so that member must stay declared before m_attribute.
RecordingPrintTarget::RecordingPrintTarget(const PageSetup& setup)
    : m_metrics(PageMetrics::FromSetup(setup)), m_attribute(std::make_unique<RecordingDC>(Device()))
{
}

RecordingDC::DeviceInfo RecordingPrintTarget::Device() const
{
    RecordingDC::DeviceInfo d;
    d.width = m_metrics.printableWidth;
    d.height = m_metrics.printableHeight;
    d.dpiX = m_metrics.dpiX;
    d.dpiY = m_metrics.dpiY;
    d.physicalWidth = m_metrics.physicalWidth;
    d.physicalHeight = m_metrics.physicalHeight;
    d.offsetX = m_metrics.offsetX;
    d.offsetY = m_metrics.offsetY;
    return d;
}

bool RecordingPrintTarget::BeginDoc(const std::string& title)
{
    if (m_inDoc) {
        m_error = "A document is already being printed";
        return false;
    }
    m_title = title;
    m_pages.clear();
    m_inDoc = true;
    // m_inPage needs no reset, since EndDoc and Abort both leave it false.
    m_finished = m_aborted = false;
    return true;
}

DC* RecordingPrintTarget::StartPage()
{
    if (!m_inDoc || m_inPage) {
        m_error = "No document to start a page in";
        return nullptr;
    }
    // With m_failAtPage 3 and two pages recorded, 2 + 1 matches and page 3 fails; the two stay
    // recorded. Zero turns this off.
    if (m_failAtPage > 0 && int(m_pages.size()) + 1 == m_failAtPage) {
        m_error = "The printer stopped at page " + std::to_string(m_failAtPage);
        return nullptr;
    }
    m_pages.push_back(std::make_unique<RecordingDC>(Device()));
    m_inPage = true;
    return m_pages.back().get();
}

bool RecordingPrintTarget::EndPage()
{
    if (!m_inPage) {
        m_error = "No page to end";
        return false;
    }
    m_inPage = false;
    return true;
}

bool RecordingPrintTarget::EndDoc()
{
    if (!m_inDoc || m_inPage) {
        m_error = m_inPage ? "A page is still open" : "No document to end";
        return false;
    }
    m_inDoc = false;
    m_finished = true;
    return true;
}

void RecordingPrintTarget::Abort()
{
    // Closes an open page as well, but keeps the pages recorded so far.
    m_inDoc = m_inPage = false;
    m_aborted = true;
}

bool RecordingPrintTarget::WriteSvgPages(const std::string& stem) const
{
    bool ok = true;
    // WriteSvg stands before "&& ok" so that a failed page does not stop later ones from being
    // written.
    for (size_t i = 0; i < m_pages.size(); ++i) ok = m_pages[i]->WriteSvg(stem + "-" + std::to_string(i + 1) + ".svg") && ok;
    return ok;
}

} // namespace fw
