// The page plan as a table of cases: which pages, in which order, with
// which arguments, for the layer-count classes, the modes, user F*, the
// connection pages and the global run.

#include "report/ReportPlan.h"

#include "state/Codes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using report::PageKind;
using report::PageSlot;
using report::PlanCase;
using report::PlanPages;
using K = PageKind;

// The array holds 20 flags, but only the first kPrintSectionCount are set; the braces zero the
// rest, so a slot past the last section stays unticked. The loop relies on kPrintSectionCount
// being at most 20.
std::array<int, 20> AllSections()
{
    std::array<int, 20> s{};
    for (int i = 0; i < kPrintSectionCount; ++i) s[i] = 1;
    return s;
}

// The defaults describe a run with connection pages, no user F* and a finished global run. The
// flags are positional bools, so a swapped pair still compiles: Case(true, 10, true, true, false,
// false) differs from the default only in its last flag, the missing global run. The continuation
// fields keep PlanCase's own defaults, and a test that needs them sets them on the returned value.
PlanCase Case(bool design, int n, bool seismic, bool connection = true, bool fstar = false, bool global = true)
{
    PlanCase c;
    c.design = design;
    c.layerCount = n;
    c.seismic = seismic;
    c.connectionPages = connection;
    c.userFStar = fstar;
    c.globalRunDone = global;
    return c;
}

// Keeps the order of the pages but drops the other slot values, so a comparison through it cannot
// notice a wrong condition, block or part. Tests that care about those compare whole PageSlot
// vectors.
std::vector<K> Kinds(const std::vector<PageSlot>& plan)
{
    std::vector<K> kinds;
    for (const PageSlot& s : plan) kinds.push_back(s.kind);
    return kinds;
}

// The seven input pages of a DESIGN in print order. ANALYSIS has FaciaConnectionAnalysis in the
// fourth place instead, so this list does not fit that mode.
const std::vector<K> kInputPages{K::Cover, K::DesignData, K::Reinforcement, K::FaciaConnectionDesign,
                                 K::GeometryAndLoads, K::TrafficBarrier, K::LrfdFactors};

TEST(ReportPlan, DesignWithEveryFlagHasThirteenPagesAndTwelveWithWrapAround)
{
    const auto plan = PlanPages(Case(true, 10, true), AllSections());
    // Copied because the result pages are appended to it: 7 input pages and 6 result pages give
    // the 13 checked below. With 10 layers, sliding with eccentricity and strength with pullout
    // each share one page.
    std::vector<K> expected = kInputPages;
    for (K k : {K::DesignSummary, K::BearingCapacity, K::SlidingEccentricity, K::StrengthPullout,
                K::ConnectionCombined, K::GlobalStability})
        expected.push_back(k);
    EXPECT_EQ(Kinds(plan), expected);
    // An ASSERT, because the next line reads index 12 and a shorter plan must stop the test first.
    ASSERT_EQ(plan.size(), 13u);
    EXPECT_EQ(plan[12].kind, K::GlobalStability);

    // Wrap-around: no connection page, the global page moves up to 12.
    const auto wrap = PlanPages(Case(true, 10, true, false), AllSections());
    ASSERT_EQ(wrap.size(), 12u);
    EXPECT_EQ(wrap[11].kind, K::GlobalStability);
}

// The rows sit on both sides of each limit: 23 and 24 layers, where combined pages give way to one
// page per check, and 50 and 51, where each check needs a second page for the layers past 50.
TEST(ReportPlan, LayerCountClassesSplitTheResultPages)
{
    struct Row {
        int n;
        std::vector<PageSlot> results; // from bearing on, sections sliding to pullout only
    };
    // In a slot the second value is the condition and the third the block of 50 layers. At 51
    // layers block 1 holds a single layer and still gets its own page, so four checks make 8
    // pages, both blocks of one check before the next check.
    const std::vector<Row> rows{
        {23, {{K::SlidingEccentricity}, {K::StrengthPullout}}},
        {24, {{K::DirectSliding}, {K::Eccentricity}, {K::Strength}, {K::Pullout}}},
        {50, {{K::DirectSliding}, {K::Eccentricity}, {K::Strength}, {K::Pullout}}},
        {51,
         {{K::DirectSliding, 0, 0}, {K::DirectSliding, 0, 1}, {K::Eccentricity, 0, 0}, {K::Eccentricity, 0, 1},
          {K::Strength, 0, 0}, {K::Strength, 0, 1}, {K::Pullout, 0, 0}, {K::Pullout, 0, 1}}},
    };
    std::array<int, 20> s{};
    for (int i : {PRINT_SECTION_SLIDING, PRINT_SECTION_ECCENTRICITY, PRINT_SECTION_INTERNAL, PRINT_SECTION_PULLOUT})
        s[i] = 1;
    for (const Row& row : rows) EXPECT_EQ(PlanPages(Case(true, row.n, false), s), row.results) << "N " << row.n;

    // N <= 23: one combined page when only one of its two checks is ticked.
    std::array<int, 20> onlyPullout{};
    // Strength and pullout share a page at 23 layers, so ticking pullout alone must still bring
    // that page, and bring it once.
    onlyPullout[PRINT_SECTION_PULLOUT] = 1;
    EXPECT_EQ(Kinds(PlanPages(Case(true, 23, false), onlyPullout)), std::vector<K>{K::StrengthPullout});
}

TEST(ReportPlan, SummaryAndConnectionPagesByModeSeismicAndLayerClass)
{
    std::array<int, 20> s{};
    s[PRINT_SECTION_SUMMARY_DESIGN] = 1;
    s[PRINT_SECTION_CONNECTION] = 1;
    struct Row {
        bool design;
        int n;
        bool seismic;
        std::vector<PageSlot> pages;
    };
    // Calculated factors carry the condition in the slot's second value, 0 static and 1 seismic,
    // while connection pages carry it in their kind and leave that value 0. The combined pages
    // need both few layers and a seismic run: 20 static layers get the plain static pages. In
    // DESIGN the summary stays one page whatever the layer count, so 60 seismic layers give 1 + 4
    // pages, against 4 + 4 in ANALYSIS.
    const std::vector<Row> rows{
        {false, 20, true, {{K::CalculatedFactorsCombined}, {K::ConnectionCombined}}},
        {false, 20, false, {{K::CalculatedFactors, 0, 0}, {K::ConnectionStatic, 0, 0}}},
        {false, 30, true,
         {{K::CalculatedFactors, 0, 0}, {K::CalculatedFactors, 1, 0}, {K::ConnectionStatic, 0, 0},
          {K::ConnectionSeismic, 0, 0}}},
        {false, 60, false,
         {{K::CalculatedFactors, 0, 0}, {K::CalculatedFactors, 0, 1}, {K::ConnectionStatic, 0, 0},
          {K::ConnectionStatic, 0, 1}}},
        // Above 50 layers both modes print static 0, 1 then seismic 0, 1.
        {false, 60, true,
         {{K::CalculatedFactors, 0, 0}, {K::CalculatedFactors, 0, 1}, {K::CalculatedFactors, 1, 0},
          {K::CalculatedFactors, 1, 1}, {K::ConnectionStatic, 0, 0}, {K::ConnectionStatic, 0, 1},
          {K::ConnectionSeismic, 0, 0}, {K::ConnectionSeismic, 0, 1}}},
        {true, 60, true,
         {{K::DesignSummary}, {K::ConnectionStatic, 0, 0}, {K::ConnectionStatic, 0, 1}, {K::ConnectionSeismic, 0, 0},
          {K::ConnectionSeismic, 0, 1}}},
        {true, 20, false, {{K::DesignSummary}, {K::ConnectionStatic, 0, 0}}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PlanPages(Case(r.design, r.n, r.seismic), s), r.pages)
            << (r.design ? "DESIGN" : "ANALYSIS") << " N " << r.n << (r.seismic ? " seismic" : " static");
}

TEST(ReportPlan, UserFStarFollowsTheReinforcementPageAndTheLargestPlanHas26Pages)
{
    auto plan = PlanPages(Case(false, 10, true, true, true), AllSections());
    // Guards the reads up to index 4 below.
    ASSERT_GE(plan.size(), 5u);
    EXPECT_EQ(plan[2].kind, K::Reinforcement);
    EXPECT_EQ(plan[3].kind, K::UserFStar);
    EXPECT_EQ(plan[4].kind, K::FaciaConnectionAnalysis);
    const auto without = PlanPages(Case(false, 10, true, true, false), AllSections());
    EXPECT_EQ(plan.size(), without.size() + 1); // e = 1 moves every later page on

    // User F* has no tick of its own here: with the reinforcement section off its page must go
    // too, though the case still asks for it.
    auto noReinforcement = AllSections();
    noReinforcement[PRINT_SECTION_INPUT_REINFORCEMENT] = 0;
    for (const PageSlot& s : PlanPages(Case(false, 10, true, true, true), noReinforcement))
        EXPECT_NE(s.kind, K::UserFStar);

    // ANALYSIS, e = 1, N > 50, seismic, connection pages, every flag: 8 input
    // pages, 4 summary, bearing, 8 sliding to pullout, 4 connection, global.
    const auto largest = PlanPages(Case(false, 100, true, true, true), AllSections());
    // 8 + 4 + 1 + 8 + 4 + 1 = 26. Sliding to pullout count 4 checks by 2 blocks and are not
    // doubled for the seismic condition, unlike the factors and connection pages.
    EXPECT_EQ(largest.size(), 26u);
    EXPECT_EQ(largest.back().kind, K::GlobalStability);
}

// A page whose last block would run into the footer is followed by the
// page that continues it (part 1), and every later page moves one on.
TEST(ReportPlan, PagesThatContinueFollowTheirPage)
{
    std::array<int, 20> s{};
    s[PRINT_SECTION_INPUT_SOILS] = s[PRINT_SECTION_SUMMARY_DESIGN] = 1;
    PlanCase design = Case(true, 100, true);
    // This is a count of pages, so 2 means the page itself and one part 1, whereas the other
    // continuation fields are flags.
    design.designDataPages = 2;
    design.summaryContinues = true;
    EXPECT_EQ(PlanPages(design, s), (std::vector<PageSlot>{{K::DesignData},
                                                           {K::DesignData, 0, 0, 1},
                                                           {K::DesignSummary},
                                                           {K::DesignSummary, 0, 0, 1}}));

    PlanCase analysis = Case(false, 60, true);
    // The index is the block, not the condition, so this one flag adds a part 1 to both the static
    // and the seismic page of block 0. Each part comes directly after its own page, before block
    // 1.
    analysis.factorsContinue[0] = true; // 50 layers on block 0, 10 on block 1
    EXPECT_EQ(PlanPages(analysis, s), (std::vector<PageSlot>{{K::DesignData},
                                                             {K::CalculatedFactors, 0, 0},
                                                             {K::CalculatedFactors, 0, 0, 1},
                                                             {K::CalculatedFactors, 0, 1},
                                                             {K::CalculatedFactors, 1, 0},
                                                             {K::CalculatedFactors, 1, 0, 1},
                                                             {K::CalculatedFactors, 1, 1}}));

    PlanCase combined = Case(false, 20, true);
    // The combined page has its own flag, separate from the per-block ones.
    combined.combinedFactorsContinue = true; // 19 or 20 layers under both conditions
    EXPECT_EQ(PlanPages(combined, s), (std::vector<PageSlot>{{K::DesignData},
                                                             {K::CalculatedFactorsCombined},
                                                             {K::CalculatedFactorsCombined, 0, 0, 1}}));

    // The largest plan with the global block continued after each of its
    // four factors pages: 26 + 4 pages, the global page last.
    PlanCase largest = Case(false, 100, true, true, true);
    // Two blocks under two conditions make the four extra pages.
    largest.factorsContinue[0] = largest.factorsContinue[1] = true;
    const auto plan = PlanPages(largest, AllSections());
    EXPECT_EQ(plan.size(), 30u);
    EXPECT_EQ(plan.back().kind, K::GlobalStability);
}

TEST(ReportPlan, GlobalPageNeedsARunAndNoSectionGivesNoPage)
{
    // The section is ticked here, so only the missing run can keep the global page out.
    for (const PageSlot& s : PlanPages(Case(true, 10, true, true, false, false), AllSections()))
        EXPECT_NE(s.kind, K::GlobalStability);
    // The case still has connection pages and a finished global run, which must not bring a page
    // without a ticked section.
    EXPECT_TRUE(PlanPages(Case(true, 10, true), std::array<int, 20>{}).empty());
}

} // namespace
