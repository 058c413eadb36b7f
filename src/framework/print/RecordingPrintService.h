#pragma once
// The headless print service: every print and preview is run onto
// recording pages and kept, so tests can look at what was printed. The
// printer dialog is answered by `cancelPrinterDialog` and the page range
// below; PDF output needs the Qt backend and is reported as a failure.

#include "framework/gfx/RecordingDC.h"
#include "framework/print/PrintService.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class RecordingPrintService final : public PrintService {
public:
    struct Job {
        std::string title;
        bool preview = false;
        bool direct = false;
        PrintResult result = PrintResult::Failed;
        unsigned maxPage = 0; // the page count the view gave
        std::vector<std::unique_ptr<RecordingDC>> pages;
        std::string error;
    };

    PageSetup pageSetup = PageSetup::Letter();
    bool cancelPrinterDialog = false;
    unsigned fromPage = 0, toPage = 0; // the range chosen in the printer dialog; 0 all
    int failAtPage = 0;                // for tests: the printer stops at this page

    bool DoPreparePrinting(PrintInfo& info) override;
    PrintResult Print(PrintableView& view, bool direct) override;
    PrintResult Preview(PrintableView& view) override;
    PrintResult PrintToPdf(PrintableView& view, const std::string& path) override;
    bool PrintSetup() override; // answered by cancelPrinterDialog
    // Only the names in `printers` exist; the chosen one is kept in `printer`.
    bool SelectPrinter(const std::string& name) override;
    std::vector<std::string> printers;
    std::string printer;
    std::string LastError() const override { return m_error; }

    const std::vector<Job>& Jobs() const { return m_jobs; }
    const Job* LastJob() const { return m_jobs.empty() ? nullptr : &m_jobs.back(); }
    int PrinterDialogsShown() const { return m_dialogs; }
    int PrintSetupsShown() const { return m_setups; }
    void Clear();

private:
    PrintResult Run(PrintableView& view, bool preview, bool direct);
    std::vector<Job> m_jobs;
    int m_dialogs = 0;
    int m_setups = 0;
    std::string m_error;
};

} // namespace fw
