#pragma once
// A printout of one page laid out in device pixels, the way the program's
// small printouts (notes, the maker's card, quantities) are drawn: the
// printer dialog offers page 1 only, the origin lies 100 pixels in from
// the printable area's corner, and text is written on its baseline.

#include "framework/gfx/DC.h"
#include "framework/print/PrintableView.h"

namespace fw {

class OnePageTextView : public PrintableView {
public:
    bool OnPreparePrinting(PrintInfo& info) override
    {
        info.SetMinPage(1);
        info.SetMaxPage(1);
        return DoPreparePrinting(info);
    }
    void OnPrepareDC(DC& dc, PrintInfo&) override
    {
        dc.SetMapMode(MapMode::Text);
        dc.SetViewportOrg(100, 100);
        dc.SetTextAlign(TA_BASELINE);
    }
};

} // namespace fw
