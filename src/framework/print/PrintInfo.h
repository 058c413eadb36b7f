#pragma once
// What a printable view learns about the print in progress, and what it
// tells the print loop (the page count). Member names follow the dialog
// framework the program's views were written for, so their print code
// reads unchanged.

#include "framework/gfx/Geometry.h"
#include "framework/print/PageMetrics.h"

#include <algorithm>
#include <string>

namespace fw {

class PrintInfo {
public:
    // A page count nobody has told yet: the loop prints page 1 and asks
    // m_bContinuePrinting before each further page.
    static constexpr unsigned kUnknownMaxPage = 0xFFFF;

    bool m_bPreview = false;          // drawing a preview, not paper
    bool m_bDirect = false;           // print without the printer dialog
    bool m_bContinuePrinting = true;  // a view clears it to stop the loop
    unsigned m_nCurPage = 1;          // the page being drawn, from 1
    // The drawing rectangle: before OnPrepareDC the printable area in
    // device units; in OnPrint the same area in the view's logical units.
    Rect m_rectDraw{};
    PageMetrics m_metrics;            // of the printer (or preview device)
    std::string m_docTitle;           // document name for the print queue

    void SetMinPage(unsigned page) { m_minPage = std::max(1u, page); }
    void SetMaxPage(unsigned page) { m_maxPage = page; }
    unsigned GetMinPage() const { return m_minPage; }
    unsigned GetMaxPage() const { return m_maxPage; }
    // The range the user chose; 0 means "from the first" / "to the last".
    void SetFromPage(unsigned page) { m_fromPage = page; }
    void SetToPage(unsigned page) { m_toPage = page; }
    unsigned GetFromPage() const { return m_fromPage ? std::max(m_fromPage, m_minPage) : m_minPage; }
    unsigned GetToPage() const { return m_toPage ? std::min(m_toPage, m_maxPage) : m_maxPage; }

    // The printable area in device units and in twips (y upward), and the
    // printer's resolution.
    Rect PrintableDevice() const { return m_metrics.PrintableDevice(); }
    Rect PrintableTwips() const { return m_metrics.PrintableTwips(); }
    int DpiX() const { return m_metrics.dpiX; }
    int DpiY() const { return m_metrics.dpiY; }

private:
    unsigned m_minPage = 1;
    unsigned m_maxPage = kUnknownMaxPage;
    unsigned m_fromPage = 0, m_toPage = 0;
};

} // namespace fw
