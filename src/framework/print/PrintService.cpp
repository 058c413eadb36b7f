/*
 * Sends print and preview requests to one process-wide service pointer, or to a built-in recording
 * service while that pointer is null, and passes outcomes other than Done to a reporter if one is
 * installed. In the recording service, Print and Preview share Run, which drives a PrintJob onto a
 * new recording target and files the result as a Job. During that run a view may come back through
 * DoPreparePrinting to the service in use for its dialog answer. The globals have no locking.
 */
#include "framework/print/PrintService.h"

#include "framework/print/PrintableView.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/print/RecordingPrintTarget.h"

#include <algorithm>

namespace fw {

namespace {

PrintService* g_service = nullptr;
PrintOutcomeReporter g_reporter = nullptr;

PrintResult Reported(PrintResult result)
{
    // The reason is read after the print has ended, so the service that ran it must still be the
    // one in use here.
    if (result != PrintResult::Done && g_reporter) g_reporter(result, GetPrintService().LastError());
    return result;
}

RecordingPrintService& DefaultService()
{
    // Built on first use, so it does not depend on the order in which other statics are
    // initialised.
    static RecordingPrintService service;
    return service;
}

} // namespace

PrintService& GetPrintService() { return g_service ? *g_service : DefaultService(); }

void SetPrintService(PrintService* service) { g_service = service; }

void SetPrintOutcomeReporter(PrintOutcomeReporter reporter) { g_reporter = reporter; }

PrintResult PrintView(PrintableView& view, bool direct) { return Reported(GetPrintService().Print(view, direct)); }

PrintResult PreviewView(PrintableView& view) { return Reported(GetPrintService().Preview(view)); }

// A null previous pointer is kept too, and restoring it brings the default back. Nested scopes
// must end in reverse order.
ScopedPrintService::ScopedPrintService(PrintService& service) : m_previous(g_service) { g_service = &service; }

ScopedPrintService::~ScopedPrintService() { g_service = m_previous; }

// --- PrintableView ---------------------------------------------------------

void PrintableView::OnBeginPrinting(DC&, PrintInfo&) {}
void PrintableView::OnPrepareDC(DC&, PrintInfo&) {}
void PrintableView::OnEndPrinting(DC&, PrintInfo&) {}
void PrintableView::OnEndPrintPreview(DC&, PrintInfo&) {}

bool PrintableView::DoPreparePrinting(PrintInfo& info)
{
    if (info.m_bPreview || info.m_bDirect) return true;
    return GetPrintService().DoPreparePrinting(info);
}

// --- RecordingPrintService -------------------------------------------------

bool RecordingPrintService::DoPreparePrinting(PrintInfo& info)
{
    ++m_dialogs;
    if (cancelPrinterDialog) return false;
    info.SetFromPage(fromPage);
    info.SetToPage(toPage);
    return true;
}

PrintResult RecordingPrintService::Run(PrintableView& view, bool preview, bool direct)
{
    PrintInfo info;
    info.m_bPreview = preview;
    info.m_bDirect = direct;
    PrintJob job(view, [this](const PrintInfo&) {
        auto target = std::make_unique<RecordingPrintTarget>(pageSetup);
        if (failAtPage > 0) target->FailAtPage(failAtPage);
        return target;
    });
    Job record;
    record.preview = preview;
    record.direct = direct;
    record.result = job.Run(info);
    record.title = info.m_docTitle;
    // Read after the run because the view may set its page count as late as OnBeginPrinting.
    record.maxPage = info.GetMaxPage();
    record.error = job.Error();
    // A print cancelled in the dialog has made no target; the cast then gives null and the record
    // keeps no pages.
    if (auto* target = dynamic_cast<RecordingPrintTarget*>(job.Target())) {
        // The job owns the target and both end with this function, so the pages are moved out to
        // outlive them.
        record.pages = target->TakePages();
        if (preview && record.result == PrintResult::Done) {
            // The recorded preview is closed as soon as it is made.
            view.OnEndPrintPreview(target->AttributeDC(), info);
        }
    }
    // Copied before the record is moved into the list, which may leave its string empty. The
    // append can also reallocate, so a pointer from LastJob holds only until the next run.
    m_error = record.error;
    PrintResult result = record.result;
    m_jobs.push_back(std::move(record));
    return result;
}

PrintResult RecordingPrintService::Print(PrintableView& view, bool direct) { return Run(view, false, direct); }

PrintResult RecordingPrintService::Preview(PrintableView& view) { return Run(view, true, false); }

PrintResult RecordingPrintService::PrintToPdf(PrintableView&, const std::string& path)
{
    m_error = "PDF output needs the desktop backend; " + path + " was not written";
    return PrintResult::Failed;
}

bool RecordingPrintService::PrintSetup()
{
    ++m_setups;
    return !cancelPrinterDialog;
}

bool RecordingPrintService::SelectPrinter(const std::string& name)
{
    if (name.empty()) return true;
    if (std::find(printers.begin(), printers.end(), name) == printers.end()) {
        m_error = "There is no printer named \"" + name + "\".";
        return false;
    }
    printer = name;
    return true;
}

void RecordingPrintService::Clear()
{
    // Only results and counters are reset; the dialog answers, page setup and printers stay as
    // configured.
    m_jobs.clear();
    m_dialogs = 0;
    m_setups = 0;
    m_error.clear();
}

} // namespace fw
