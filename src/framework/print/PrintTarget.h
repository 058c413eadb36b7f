#pragma once
// Where the pages of a print job go: a printer, a PDF file, a preview, or
// the recording pages of the headless backend. A target hands out one DC
// per page; every call that can fail says so.

#include "framework/print/PageMetrics.h"

#include <string>

namespace fw {

class DC;

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // The page the target prints on.
    virtual PageMetrics Metrics() const = 0;
    virtual bool BeginDoc(const std::string& title) = 0;
    // A DC measuring for the device between pages (fonts, text extents);
    // valid from BeginDoc to EndDoc or Abort.
    virtual DC& AttributeDC() = 0;
    // The DC of a new page, or null when the device failed; valid until EndPage.
    virtual DC* StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    // Drops the document after a failure or a cancel.
    virtual void Abort() = 0;
    // Why the last call failed.
    virtual std::string LastError() const { return {}; }
};

} // namespace fw
