#pragma once
// The project's printable view: the engine of the printed report and of its
// preview. Each print takes the per-print values (units, factors, layers),
// lets the user tick the sections, plans the pages and then draws every
// page as header, the page's renderer, footer.
//
// Page coordinates: twips, origin at the top-left corner of the printable
// area, y upward (every y is 0 or below); pages are laid out for
// 11205 x 15105 twips, rows of 200 twips.

#include "framework/gfx/Geometry.h"
#include "framework/print/PrintableView.h"
#include "report/ReportPlan.h"

#include <functional>
#include <string>
#include <vector>

struct CQzApp;

namespace fw {
class DC;
}

class CQzView : public fw::PrintableView {
public:
    explicit CQzView(CQzApp& app);

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnPrint(fw::DC& dc, fw::PrintInfo& info) override;
    void OnEndPrintPreview(fw::DC& dc, fw::PrintInfo& info) override;
    std::string PrintTitle() const override;

    // The per-print values, the selection dialog and the plan, in the order
    // of a print. False when no page was selected ("Nothing selected to
    // print." has been shown): no job or preview may start.
    bool PrepareReport();
    // Runs the plan again from the flags as they stand, without asking.
    void PlanReport();
    // Takes the per-print values from the design state.
    void PreparePrintValues();

    void PrintPageHeader(fw::DC& dc) const;
    void PrintPageFooter(fw::DC& dc) const;

    CQzApp& App() const { return m_app; }
    const std::vector<report::PageSlot>& Plan() const { return m_plan; }

    // Called around a preview: hide the three project windows and show
    // them again however the preview ends.
    std::function<void()> m_hideProjectWindows;
    std::function<void()> m_showProjectWindows;

    // Per-print values, read by every page renderer.
    int m_printUnits = 0;
    double m_factorLength = 1, m_factorPressure = 1, m_factorLineLoad = 1, m_factorForce = 1;
    double m_factorUnitWeight = 1, m_factorMillimetre = 1, m_factorModulus = 1, m_factorArea = 1;
    int m_layerCount = 0;
    double m_layerElevation[100] = {};
    double m_layerLength[100] = {};
    double m_layerRatio[100] = {};
    int m_strapFStarExperimental = 0;
    int m_currentPage = 0;
    int m_pageCount = 0;
    int m_rightMargin = 300;
    int m_coverBackToBackFlag = 0; // set by the cover
    fw::Rect m_pageRect{0, 0, 11205, -15105};

private:
    CQzApp& m_app;
    std::vector<report::PageSlot> m_plan;
    bool m_prepared = false; // PrepareReport ran for the print in progress
};

namespace report {

// Header and footer fonts and the band of product text.
inline constexpr const char* kBandText = "Version KOLV+ ";
std::string BandLine();
// The document path as the header prints it: whole up to 100 characters,
// else its first 3, ".....", and its last 90.
std::string ShortenedPath(const std::string& path);

} // namespace report
