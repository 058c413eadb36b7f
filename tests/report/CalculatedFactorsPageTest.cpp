// The calculated factors pages as recorded primitives: layer rows 17/16 at
// N 18/19, block 1, the combined page's rows at N 10, 20, 21 and 23, product
// names, N/A cells and the wrap-around columns.

#include "report/CQzView.h"
#include "report/CalculatedFactorsPage.h"

#include "PageTestSupport.h"
#include "PrintedPageCheck.h"
#include "ReportCases.h"
#include "report/ReportRenderers.h"
#include "framework/gfx/RecordingDC.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Rows of layer 1's number (texts stand 100 above their row).
std::vector<int> FirstLayerRows(const fw::RecordingDC& dc)
{
    std::vector<int> rows;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.text == "1" && item.points[0].x == 848)
            rows.push_back((item.points[0].y + 100) / 200);
    return rows;
}

class CalculatedFactors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        a.m_seismicNotApplicable = 1;
        a.m_globalRunDone = 1;
        a.m_printSection[PRINT_SECTION_GLOBAL] = 1;
        a.m_reinfProductName[0] = "Grid-120-XYZ";  // 12 characters: whole
        a.m_reinfProductName[1] = "Grid-120-XYZW"; // 13: cut
        Layers(10);
    }
    void TearDown() override { ResetAppForTesting(); }

    static void Layers(int n)
    {
        CQzApp& a = theApp();
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_layoutElevation[i] = 0.4 + 0.2 * i;
            a.m_geoLayerLengthAnl[i] = 5.0;
            a.m_geoLayerTypeAnl[i] = 1 + i % 2;
            a.m_intRatioStatic[i] = 1.8;
            a.m_sumPulloutCdrStatic[i] = 2.5;
            a.m_sumConnCdrPullStatic[i] = 3.0;
        }
    }

    std::unique_ptr<fw::RecordingDC> Page(int seismic, int block)
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintCalculatedFactorsPage(view, *dc, seismic, block);
        return dc;
    }
    std::unique_ptr<fw::RecordingDC> Combined()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintCalculatedFactorsCombinedPage(view, *dc);
        return dc;
    }
};

TEST_F(CalculatedFactors, LayerRowsStartOn17UpTo18LayersAndOn16From19)
{
    Layers(18);
    auto dc = Page(0, 0);
    EXPECT_EQ(TextAt(*dc, 848, -3300), "1");
    Layers(19);
    dc = Page(0, 0);
    EXPECT_EQ(TextAt(*dc, 848, -3100), "1");
    // The global block two rows below the last layer (row 34): row 36.
    EXPECT_EQ(RowsOf(*dc, "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)"),
              std::vector<int>{36});
}

TEST_F(CalculatedFactors, BlockOneHoldsLayer51AloneWithTheGlobalLines)
{
    Layers(51);
    auto dc = Page(1, 1);
    EXPECT_NE(dc->FindText("ANALYSIS: CALCULATED FACTORS (Seismic conditions)"), nullptr);
    EXPECT_EQ(TextAt(*dc, 848, -3100), "51");
    EXPECT_TRUE(FirstLayerRows(*dc).empty()); // no layer 1 on this page
    EXPECT_EQ(RowsOf(*dc, "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)"),
              std::vector<int>{18});
}

// Layer rows from 16 (N >= 19), the global block two rows below the last
// layer of the page: six rows with seismic conditions, the last circle line
// 50 twips below its row. Row 71 is the last a text may stand on (-14250 -
// 210 = -14460, above the footer's rule at -14480). With 50 layers on a
// page the block took rows 67 to 72, the seismic circle at -14450 under
// the footer's rules at -14480 and -14490: such a page's block continues,
// title on row 5, on a page of its own that follows it.
TEST_F(CalculatedFactors, GlobalBlockContinuesOnTheNextPageRatherThanUnderTheFooter)
{
    report::InstallReportRenderers();
    reporttest::FillGlobalRun(theApp());
    std::fill(std::begin(theApp().m_printSection), std::end(theApp().m_printSection), 0);
    theApp().m_printSection[PRINT_SECTION_SUMMARY_DESIGN] = theApp().m_printSection[PRINT_SECTION_GLOBAL] = 1;
    const std::string title = "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)";
    struct Row {
        int n;
        bool seismic;
        std::vector<int> globalRows; // per factors page: the block's first row, 5 on a continuation
    };
    const Row rows[] = {
        {49, true, {66, 66}},        // layers on rows 16-64: the block ends on row 71
        {50, true, {0, 5, 0, 5}},    // layers on rows 16-65: it would end on row 72
        {50, false, {67}},           // static: rows 67 to 69
        {60, true, {0, 5, 27, 0, 5, 27}}, // block 1: layers 51-60 on rows 16-25
        {100, true, {0, 5, 0, 5, 0, 5, 0, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("N " + std::to_string(r.n) + (r.seismic ? " seismic" : " static"));
        Layers(r.n);
        theApp().m_seismicNotApplicable = r.seismic ? 0 : 1;
        CQzView view(theApp());
        view.PreparePrintValues();
        view.PlanReport();
        // The factors pages with their continuations, and the global page.
        ASSERT_EQ(view.m_pageCount, static_cast<int>(r.globalRows.size()) + 1);
        const auto pages = PrintedPages(view);
        for (std::size_t p = 0; p < r.globalRows.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::vector<int> expected =
                r.globalRows[p] == 0 ? std::vector<int>{} : std::vector<int>{r.globalRows[p]};
            EXPECT_EQ(RowsOf(*pages[p], title), expected);
            const bool continuation = r.globalRows[p] == 5;
            EXPECT_EQ(TextStarting(*pages[p], "ANALYSIS: CALCULATED FACTORS") == "<none>", continuation);
            // The seismic circle line on row 10, 50 twips low: the toe circle
            // at (2.5, 6.0), R = sqrt(2.5^2 + 6^2) = 6.50.
            if (continuation && r.seismic) {
                EXPECT_EQ(TextAt(*pages[p], 600, -2050),
                          "(it corresponds to a critical circle at Xc = 2.50, Yc = 6.00 and R = 6.50 [m] ).");
            }
        }
    }
}

// With 21 layers or more the combined page has the bearing line on the
// title's row: "ANALYSIS: CALCULATED FACTORS (Seismic conditions)" from x
// 1200 ends at 6489 in the 200-twip semibold title font, and the line from
// x 6000 was printed over its end. There the title starts at 600 (ending
// at 5889). The bearing line, "Bearing capacity, CDR = 3.38, factored
// bearing load = 181.20 kPa." the longest, ends at 11116, by the header's
// rules at 11200.
TEST_F(CalculatedFactors, BearingLineEndsOnThePage)
{
    CQzApp& a = theApp();
    a.m_bearingFsStatic = 3.38;
    a.m_bearingFsSeismic = 2.93;
    a.m_bearingSigmaVStatic = 181.2;
    a.m_bearingSigmaVSeismic = 201.7;
    for (int method : {METHOD_AASHTO_2002, METHOD_FHWA_NHI_10_024})
        for (int units : {UNITS_SI, UNITS_IMPERIAL})
            for (int n : {10, 21}) {
                SCOPED_TRACE(std::to_string(method) + " " + std::to_string(units) + " " + std::to_string(n));
                a.m_designMethod = method;
                a.m_unitSystem = units;
                Layers(n);
                a.m_seismicNotApplicable = 0;
                for (const auto& dc : {Page(0, 0), Page(1, 0), Combined()}) {
                    std::vector<const fw::RecordedItem*> titles;
                    const fw::RecordedItem* bearing = nullptr;
                    for (const auto& item : dc->Items()) {
                        if (item.kind != fw::ItemKind::Text) continue;
                        if (item.text.starts_with("ANALYSIS: CALCULATED FACTORS")) titles.push_back(&item);
                        if (item.text.starts_with("Bearing capacity,")) bearing = &item;
                    }
                    ASSERT_NE(bearing, nullptr);
                    EXPECT_LE(bearing->rect.right, 11200) << bearing->text;
                    for (const fw::RecordedItem* title : titles) {
                        if (title->points[0].y == bearing->points[0].y) {
                            EXPECT_LT(title->rect.right, bearing->rect.left);
                        }
                    }
                }
            }
}

TEST_F(CalculatedFactors, CellsNamesAndTheNotApplicableMarker)
{
    CQzApp& a = theApp();
    a.m_sumPulloutCdrStatic[1] = results::kUnboundedRatio; // a zero demand
    a.m_layerTooShort[2] = 1;
    a.m_bearingFsStatic = 3.456;
    a.m_bearingSigmaVStatic = 150.0;
    auto dc = Page(0, 0);
    // Layer rows from row 17, texts 100 above: layer 1 at -3300, layer 2 at -3500.
    EXPECT_EQ(TextAt(*dc, 10100, -3300), "Grid-120-XYZ");
    EXPECT_EQ(TextAt(*dc, 10100, -3500), "Grid-120-X..");
    EXPECT_EQ(TextAt(*dc, 7300, -3300), "2.500");
    EXPECT_EQ(TextAt(*dc, 7300, -3500), "N/A");
    EXPECT_EQ(TextAt(*dc, 6300, -3300), "1.800");
    EXPECT_EQ(TextAt(*dc, 6300, -3700), "0.000"); // too short
    EXPECT_EQ(TextAt(*dc, 3300, -3300), "3.00");  // modular blocks: the pullout connection factor
    EXPECT_NE(dc->FindText("Bearing capacity, Fs = 3.46, Meyerhof stress = 150.00 kPa."), nullptr);

    // Imperial: the stress without decimals, in lb/ft² (150 kPa is 3133 lb/ft²).
    a.m_unitSystem = UNITS_IMPERIAL;
    dc = Page(0, 0);
    EXPECT_NE(dc->FindText("Bearing capacity, Fs = 3.46, Meyerhof stress = 3133 lb/ft\u00B2."), nullptr);
}

TEST_F(CalculatedFactors, CombinedPageRowsByLayerCount)
{
    theApp().m_seismicNotApplicable = 0;
    const std::string global = "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)";
    struct Row {
        int n;
        int staticFirst, seismicTitle, seismicFirst, globalRow; // 0: the block continues on the next page
    };
    // N 20: layers 15, seismic title 37, its layers 47 to 66.
    // N 21: layers 12, seismic title 33, its layers 41 (33 + 1 + 7), global 62.
    // N 23: seismic layers 43 to 65, global 66. N 10: global 4 rows below 56.
    // N 18: seismic layers 45 to 62, global 66: its six rows end on row 71,
    // the last a text may stand on. With 19 and 20 layers the block would
    // start three rows below the last seismic layer, on rows 67 and 69, and
    // end on 72 and 74, under the footer's rule at -14480: it continues.
    const Row rows[] = {{20, 15, 37, 47, 0},  {19, 15, 36, 46, 0},  {18, 15, 35, 45, 66},
                        {21, 12, 33, 41, 62}, {23, 12, 35, 43, 66}, {10, 15, 27, 37, 50}};
    for (const Row& r : rows) {
        Layers(r.n);
        auto dc = Combined();
        EXPECT_EQ(FirstLayerRows(*dc), (std::vector<int>{r.staticFirst, r.seismicFirst})) << "N " << r.n;
        EXPECT_EQ(RowsOf(*dc, "ANALYSIS: CALCULATED FACTORS (Seismic conditions)"), std::vector<int>{r.seismicTitle})
            << "N " << r.n;
        EXPECT_EQ(RowsOf(*dc, global), r.globalRow ? std::vector<int>{r.globalRow} : std::vector<int>{}) << "N " << r.n;
    }
}

// The combined page of 19 or 20 layers is followed by the page of its
// global block, title on row 5 and both conditions; the plan counts it.
TEST_F(CalculatedFactors, CombinedPageOfNineteenAndTwentyLayersContinuesItsGlobalBlock)
{
    report::InstallReportRenderers();
    reporttest::FillGlobalRun(theApp());
    std::fill(std::begin(theApp().m_printSection), std::end(theApp().m_printSection), 0);
    theApp().m_printSection[PRINT_SECTION_SUMMARY_DESIGN] = theApp().m_printSection[PRINT_SECTION_GLOBAL] = 1;
    theApp().m_seismicNotApplicable = 0;
    const std::string title = "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)";
    for (int n : {18, 19, 20, 21}) {
        SCOPED_TRACE("N " + std::to_string(n));
        Layers(n);
        CQzView view(theApp());
        view.PreparePrintValues();
        view.PlanReport();
        const bool continues = n == 19 || n == 20;
        // The combined page, its continuation, and the global page.
        ASSERT_EQ(view.m_pageCount, continues ? 3 : 2);
        const auto pages = PrintedPages(view);
        if (!continues) continue;
        EXPECT_EQ(view.Plan()[1], (report::PageSlot{report::PageKind::CalculatedFactorsCombined, 0, 0, 1}));
        EXPECT_TRUE(RowsOf(*pages[0], title).empty());
        EXPECT_EQ(RowsOf(*pages[1], title), std::vector<int>{5});
        EXPECT_EQ(TextStarting(*pages[1], "ANALYSIS: CALCULATED FACTORS"), "<none>");
        // The seismic circle on row 10, 50 twips low: the toe circle at
        // (2.5, 6.0), R = sqrt(2.5^2 + 6^2) = 6.50.
        EXPECT_EQ(TextAt(*pages[1], 600, -2050),
                  "(it corresponds to a critical circle at Xc = 2.50, Yc = 6.00 and R = 6.50 [m] ).");
        EXPECT_NE(pages[1]->FindText("Page 2 of  3"), nullptr);
    }
}

// On the combined page foundation line 2 stands on the row right above
// each table: with 10 layers at -1400, the tails of its g, y and commas
// reaching to -1400 - 169 - 42 = -1611. The table's top rule on row 8
// (-1590 to -1610 with its 20-twip pen) ran through them in every seismic
// ANALYSIS report of up to 23 layers. The rule and the frame's vertical
// lines now start 50 twips lower; the single page, three rows below its
// line, keeps its rule on row 10.
TEST_F(CalculatedFactors, TableRuleClearOfTheSlidingLineAboveIt)
{
    theApp().m_seismicNotApplicable = 0;
    auto thickRules = [](const fw::RecordingDC& dc) {
        std::vector<int> ys;
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Line && item.pen.width == 20 && item.points[0].x == 600)
                ys.push_back(-item.points[0].y);
        return ys;
    };
    // N 10: the static table's rules on rows 8 and 13, the seismic one's on
    // rows 30 and 35 (title on row 27).
    EXPECT_EQ(thickRules(*Combined()), (std::vector<int>{-1650, -2600, -6050, -7000}));
    EXPECT_EQ(thickRules(*Page(0, 0)), (std::vector<int>{-2000, -3000}));
    for (int n : {10, 20, 21, 23}) {
        SCOPED_TRACE("N " + std::to_string(n));
        Layers(n);
        const auto printed =
            PrintAt(kPrinterDpi, [](CQzView& v, fw::DC& dc) { report::PrintCalculatedFactorsCombinedPage(v, dc); });
        EXPECT_EQ(kolv::test::RulesThroughWords(*printed), std::vector<std::string>{});
    }
}

TEST_F(CalculatedFactors, WrapAroundUnderTheNewerLrfdMethodsWithGeogrid)
{
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_facingTypeAnl = FACING_WRAP_AROUND;
    auto dc = Page(0, 0);
    EXPECT_EQ(TextAt(*dc, 4300, -3300), "N/A");
    EXPECT_EQ(TextAt(*dc, 5300, -3300), "N/A");
    a.m_seismicNotApplicable = 0;
    dc = Combined();
    // N 10: static layers from row 15, text at -2900; column 3 stays empty.
    EXPECT_EQ(TextAt(*dc, 4300, -2900), "N/A");
    EXPECT_EQ(TextAt(*dc, 5300, -2900), "<none>");
}

} // namespace
