#pragma once
// Something that prints itself page by page: the report view, a grid.
// The print loop (PrintJob) calls, in this order: OnPreparePrinting once
// (false cancels the print), OnBeginPrinting, then for every page
// OnPrepareDC and OnPrint, and OnEndPrinting at the end, also after a
// failure. OnEndPrintPreview comes when a preview is closed.

#include "framework/print/PrintInfo.h"

#include <string>

namespace fw {

class DC;

class PrintableView {
public:
    virtual ~PrintableView() = default;

    // Set the page count here (or in OnBeginPrinting) and return
    // DoPreparePrinting(info), which shows the printer dialog.
    virtual bool OnPreparePrinting(PrintInfo& info) { return DoPreparePrinting(info); }
    // `dc` measures for the printer; it is no page.
    virtual void OnBeginPrinting(DC& dc, PrintInfo& info);
    virtual void OnPrepareDC(DC& dc, PrintInfo& info);
    virtual void OnPrint(DC& dc, PrintInfo& info) = 0;
    virtual void OnEndPrinting(DC& dc, PrintInfo& info);
    virtual void OnEndPrintPreview(DC& dc, PrintInfo& info);
    // Name of the document in the print queue and on the PDF.
    virtual std::string PrintTitle() const { return "KOLV"; }

protected:
    // The printer dialog of the print service in use; skipped for a
    // preview and a direct print. False when the user cancels it.
    bool DoPreparePrinting(PrintInfo& info);
};

} // namespace fw
