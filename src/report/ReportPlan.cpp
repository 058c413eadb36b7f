/*
 * Turns the design state and the ticked sections into the ordered list of report pages. PlanCaseOf
 * first reduces the view to the few facts that matter, asking the pages themselves whether they
 * need a continuation. PlanPages then works from those facts and the flags alone, and the order of
 * its statements is the print order.
 */
#include "report/ReportPlan.h"

#include "report/CQzView.h"
#include "report/CalculatedFactorsPage.h"
#include "report/DesignSummaryPage.h"
#include "report/input/DesignDataPage.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report {

PlanCase PlanCaseOf(const CQzView& view)
{
    const CQzApp& app = view.App();
    PlanCase c;
    c.design = app.m_mode == MODE_DESIGN;
    c.userFStar = !c.design && app.m_interactionValueSource == INTERACTION_EXPERIMENTAL_FSTAR;
    c.layerCount = app.m_layoutLayerCount;
    c.seismic = app.m_seismicNotApplicable != 1;
    // Each mode keeps its own facing type, so the one tested must belong to the mode being
    // printed.
    c.connectionPages = (c.design ? app.m_facingType : app.m_facingTypeAnl) != FACING_WRAP_AROUND;
    c.globalRunDone = app.m_globalRunDone == 1;
    c.designDataPages = DesignDataPageCount(view);
    c.summaryContinues = DesignSummaryContinues(view);
    for (int block = 0; block < 2; ++block) c.factorsContinue[block] = CalculatedFactorsContinue(view, block);
    c.combinedFactorsContinue = CalculatedFactorsCombinedContinues(view);
    return c;
}

std::vector<PageSlot> PlanPages(const PlanCase& c, std::span<const int> sections)
{
    // A flag counts as ticked only when it equals 1, and a section beyond the end of a short span
    // counts as not ticked.
    auto on = [&](int section) { return section < static_cast<int>(sections.size()) && sections[section] == 1; };
    const int n = c.layerCount;
    // The layer count sets the page layout: 23 layers still share combined pages, 24 get separate
    // ones, and 51 need a second block.
    const bool combined = n <= 23;
    const int blocks = n > 50 ? 2 : 1;

    std::vector<PageSlot> pages;
    auto add = [&](PageKind kind, int seismic = 0, int block = 0, int part = 0) {
        pages.push_back({kind, seismic, block, part});
    };
    auto perBlock = [&](PageKind kind) {
        for (int b = 0; b < blocks; ++b) add(kind, 0, b);
    };

    if (on(PRINT_SECTION_COVER)) add(PageKind::Cover);
    if (on(PRINT_SECTION_INPUT_SOILS))
        for (int part = 0; part < c.designDataPages; ++part) add(PageKind::DesignData, 0, 0, part);
    if (on(PRINT_SECTION_INPUT_REINFORCEMENT)) {
        add(PageKind::Reinforcement);
        if (c.userFStar) add(PageKind::UserFStar);
    }
    if (on(PRINT_SECTION_INPUT_FACIA))
        add(c.design ? PageKind::FaciaConnectionDesign : PageKind::FaciaConnectionAnalysis);
    if (on(PRINT_SECTION_INPUT_GEOMETRY)) add(PageKind::GeometryAndLoads);
    if (on(PRINT_SECTION_BARRIER)) add(PageKind::TrafficBarrier);
    if (on(PRINT_SECTION_INPUT_LRFD)) add(PageKind::LrfdFactors);

    if (on(PRINT_SECTION_SUMMARY_DESIGN)) {
        if (c.design) {
            add(PageKind::DesignSummary);
            if (c.summaryContinues) add(PageKind::DesignSummary, 0, 0, 1);
        } else if (c.seismic && combined) {
            add(PageKind::CalculatedFactorsCombined);
            if (c.combinedFactorsContinue) add(PageKind::CalculatedFactorsCombined, 0, 0, 1);
        } else {
            // All static blocks come before the seismic ones, and a continuation directly follows
            // its page. With 60 layers and seismic conditions this gives static 1-50, static
            // 51-100, seismic 1-50, seismic 51-100: four pages, or more with continuations. The
            // continuation flag is kept by block and serves both conditions.
            for (int s = 0; s <= (c.seismic ? 1 : 0); ++s)
                for (int b = 0; b < blocks; ++b) {
                    add(PageKind::CalculatedFactors, s, b);
                    if (c.factorsContinue[b]) add(PageKind::CalculatedFactors, s, b, 1);
                }
        }
    }
    if (on(PRINT_SECTION_BEARING_LAYOUT)) add(PageKind::BearingCapacity);

    // A combined page holds two checks, so ticking either section prints it, and ticking both
    // still prints it once. Above 23 layers each check has pages of its own and follows its own
    // flag.
    if (combined) {
        if (on(PRINT_SECTION_SLIDING) || on(PRINT_SECTION_ECCENTRICITY)) add(PageKind::SlidingEccentricity);
        if (on(PRINT_SECTION_INTERNAL) || on(PRINT_SECTION_PULLOUT)) add(PageKind::StrengthPullout);
    } else {
        if (on(PRINT_SECTION_SLIDING)) perBlock(PageKind::DirectSliding);
        if (on(PRINT_SECTION_ECCENTRICITY)) perBlock(PageKind::Eccentricity);
        if (on(PRINT_SECTION_INTERNAL)) perBlock(PageKind::Strength);
        if (on(PRINT_SECTION_PULLOUT)) perBlock(PageKind::Pullout);
    }

    if (c.connectionPages && on(PRINT_SECTION_CONNECTION)) {
        if (c.seismic && combined) {
            add(PageKind::ConnectionCombined);
        } else {
            // Static blocks first, then seismic, in both modes: an ANALYSIS
            // wall above 50 layers keeps its static connection results.
            perBlock(PageKind::ConnectionStatic);
            if (c.seismic) perBlock(PageKind::ConnectionSeismic);
        }
    }

    // The tick alone is not enough: without a finished global run there is no page.
    if (on(PRINT_SECTION_GLOBAL) && c.globalRunDone) add(PageKind::GlobalStability);
    return pages;
}

} // namespace report
