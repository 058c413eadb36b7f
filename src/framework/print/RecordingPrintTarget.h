#pragma once
// The headless print target: every page becomes a RecordingDC that tests
// look at and a person can dump as SVG. Letter paper at 600 dpi with
// quarter-inch unprintable margins unless told otherwise.

#include "framework/gfx/RecordingDC.h"
#include "framework/print/PrintTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class RecordingPrintTarget final : public PrintTarget {
public:
    explicit RecordingPrintTarget(const PageSetup& setup = PageSetup::Letter());

    PageMetrics Metrics() const override { return m_metrics; }
    bool BeginDoc(const std::string& title) override;
    DC& AttributeDC() override { return *m_attribute; }
    DC* StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void Abort() override;
    std::string LastError() const override { return m_error; }

    const std::string& Title() const { return m_title; }
    const std::vector<std::unique_ptr<RecordingDC>>& Pages() const { return m_pages; }
    // Hands the recorded pages over, leaving none here.
    std::vector<std::unique_ptr<RecordingDC>> TakePages() { return std::move(m_pages); }
    bool Finished() const { return m_finished; }
    bool Aborted() const { return m_aborted; }
    // Writes page k (from 1) as <stem>-k.svg for a person to look at.
    bool WriteSvgPages(const std::string& stem) const;

    // For tests of the failure paths: StartPage of this page (from 1) fails.
    void FailAtPage(int page) { m_failAtPage = page; }

private:
    RecordingDC::DeviceInfo Device() const;
    PageMetrics m_metrics;
    std::unique_ptr<RecordingDC> m_attribute;
    std::vector<std::unique_ptr<RecordingDC>> m_pages;
    std::string m_title, m_error;
    bool m_inDoc = false, m_inPage = false, m_finished = false, m_aborted = false;
    int m_failAtPage = 0;
};

} // namespace fw
