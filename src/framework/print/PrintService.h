#pragma once
// How program code asks for a print: "print this view" (with the printer
// dialog, or directly) and "preview this view". The backend in use
// answers: the Qt backend with its dialogs, printers, preview and PDF
// writer; the headless backend by recording the pages.

#include "framework/print/PrintJob.h"

#include <string>

namespace fw {

class PrintableView;

class PrintService {
public:
    virtual ~PrintService() = default;

    // The printer dialog, called from PrintableView::DoPreparePrinting for
    // a print that is neither a preview nor direct. It may set the page
    // range in `info`. False when the user cancels.
    virtual bool DoPreparePrinting(PrintInfo& info) = 0;
    // The Print command (direct = false: through the printer dialog) and
    // the direct-print command (the default printer, no dialog).
    virtual PrintResult Print(PrintableView& view, bool direct) = 0;
    // Shows the pages until the user closes the preview; then calls the
    // view's OnEndPrintPreview.
    virtual PrintResult Preview(PrintableView& view) = 0;
    // Prints the view into a PDF file.
    virtual PrintResult PrintToPdf(PrintableView& view, const std::string& path) = 0;
    // Print Setup: the printer and the page (paper, orientation) for the
    // prints that follow; nothing is printed. False when the user cancels.
    virtual bool PrintSetup() = 0;
    // The printer of the direct prints that follow, by its name; "" keeps the
    // current one. False, with the reason in LastError, when no printer has
    // that name.
    virtual bool SelectPrinter(const std::string& name) = 0;
    // Why the last request failed.
    virtual std::string LastError() const = 0;
};

// The service in use. Until a backend sets one, a RecordingPrintService
// (pages kept in memory) answers.
PrintService& GetPrintService();
// nullptr restores that default. The caller keeps ownership.
void SetPrintService(PrintService* service);

// Print and preview as the program's commands ask for them. A print that
// printed nothing (it failed, or was cancelled) is told to the user by the
// reporter below, with the reason, so that no caller leaves it unsaid.
PrintResult PrintView(PrintableView& view, bool direct = false);
PrintResult PreviewView(PrintableView& view);

// Tells the user of a print that printed nothing: PrintResult::Failed with
// the reason, or PrintResult::Cancelled. The user-interface layer installs
// its message boxes here; without one nothing is told.
using PrintOutcomeReporter = void (*)(PrintResult result, const std::string& reason);
void SetPrintOutcomeReporter(PrintOutcomeReporter reporter);

// Sets a service for the lifetime of the object, then restores the one before.
class ScopedPrintService {
public:
    explicit ScopedPrintService(PrintService& service);
    ~ScopedPrintService();
    ScopedPrintService(const ScopedPrintService&) = delete;
    ScopedPrintService& operator=(const ScopedPrintService&) = delete;

private:
    PrintService* m_previous;
};

} // namespace fw
