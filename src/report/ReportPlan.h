#pragma once
// The page plan of the printed report: from the case (mode, user F*,
// layer-count class, seismic, connection pages possible) and the ticked
// sections, the ordered list of pages, each a renderer kind with its
// arguments. Page n of the print is element n - 1. A pure function, so the
// print loop can ask again for any page in any order.

#include <span>
#include <vector>

class CQzView;

namespace report {

// One value per page renderer. The result pages are drawn by renderers
// that another part of the report installs (ReportRenderers.h).
enum class PageKind {
    Cover,
    DesignData,
    Reinforcement,
    UserFStar,
    FaciaConnectionDesign,
    FaciaConnectionAnalysis,
    GeometryAndLoads,
    TrafficBarrier,
    LrfdFactors,
    DesignSummary,
    CalculatedFactors,         // (seismic, block)
    CalculatedFactorsCombined, // static and seismic, N <= 23
    BearingCapacity,
    SlidingEccentricity,       // N <= 23
    DirectSliding,             // (block)
    Eccentricity,              // (block)
    StrengthPullout,           // N <= 23
    Strength,                  // (block)
    Pullout,                   // (block)
    ConnectionCombined,        // static and seismic, N <= 23
    ConnectionStatic,          // (block)
    ConnectionSeismic,         // (block)
    GlobalStability,
    Count
};

struct PageSlot {
    PageKind kind = PageKind::Cover;
    int seismic = 0; // 0 static, 1 seismic conditions
    int block = 0;   // 0 layers 1-50, 1 layers 51-100
    int part = 0;    // 0 the page, 1 the page that continues it
    friend bool operator==(const PageSlot&, const PageSlot&) = default;
};

// What the plan depends on besides the section flags.
struct PlanCase {
    bool design = true;          // MODE_DESIGN; any other mode plans as ANALYSIS
    bool userFStar = false;      // ANALYSIS with experimental F*: its own page
    int layerCount = 1;          // N
    bool seismic = false;        // m_seismicNotApplicable != 1
    bool connectionPages = true; // the mode's facing is not wrap-around
    bool globalRunDone = false;
    // Pages whose last block would run into the footer continue on a page
    // of their own, which the plan counts.
    int designDataPages = 1;       // the design data page and its continuation
    bool summaryContinues = false; // the DESIGN summary's global block
    bool factorsContinue[2] = {};  // a calculated factors page's global block, by layer block
    bool combinedFactorsContinue = false; // the combined calculated factors page's global block
};

// The case of the view's print: the design state's and, for the pages that
// continue, the pages' own measure of the print's values.
PlanCase PlanCaseOf(const CQzView& view);

// The pages to print, in print order. `sections` holds the flags indexed by
// PRINT_SECTION_*.
std::vector<PageSlot> PlanPages(const PlanCase& c, std::span<const int> sections);

} // namespace report
