// The DESIGN summary as recorded primitives: rows at 10 and 100 layers,
// the halves of an odd count, the marks at equality, V and X, N/A.

#include "report/CQzView.h"
#include "report/DesignSummaryPage.h"

#include "PageTestSupport.h"
#include "PrintedPageCheck.h"
#include "ReportCases.h"
#include "report/ReportRenderers.h"
#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class DesignSummary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_DESIGN;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_spacingOption = SPACING_MULTIPLE;
        a.m_facingType = 1;
        a.m_seismicNotApplicable = 1;
        Layers(10);
    }
    void TearDown() override { ResetAppForTesting(); }

    static void Layers(int n)
    {
        CQzApp& a = theApp();
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_layoutElevation[i] = 0.4 + 0.6 * i;
            a.m_layoutLength[i] = 5.0;
            a.m_geoLayerType[i] = 1 + i % 3;
            a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailPullout[i] = 1;
            a.m_designFailSliding[i] = a.m_designFailEccentricity[i] = 1;
        }
    }

    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintDesignSummaryPage(view, *dc);
        return dc;
    }
};

TEST_F(DesignSummary, TenLayersInTwoHalvesOfFiveRows)
{
    theApp().m_designFailPullout[6] = 0; // layer 7, right half, second row
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "REINFORCEMENT LAYOUT AND DESIGN CRITERIA");
    EXPECT_EQ(TextAt(*dc, 600, -1400), "LEGEND:"); // row 7
    // Rows 22 to 26, offset +100: layer 1 at y -4300, layer 6 beside it.
    EXPECT_EQ(TextAt(*dc, 848, -4300), "1");
    EXPECT_EQ(TextAt(*dc, 1258, -4300), "0.40");
    EXPECT_EQ(TextAt(*dc, 2006, -4300), "5.00");
    EXPECT_EQ(TextAt(*dc, 2700, -4300), "1");
    EXPECT_EQ(TextAt(*dc, 5960, -4300), "6");
    EXPECT_EQ(TextAt(*dc, 6370, -4300), "3.40");
    EXPECT_EQ(TextAt(*dc, 848, -5100), "5"); // row 26
    EXPECT_EQ(TextAt(*dc, 5960, -5100), "10");
    EXPECT_EQ(TextAt(*dc, 9218, -4500), "\u2297"); // layer 7's pullout fails
    EXPECT_EQ(TextAt(*dc, 9218, -4300), "\u221A");
    // The first rules at row 16.
    int rules = 0;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Line && item.points[0].y == 3300) ++rules;
    EXPECT_EQ(rules, 2);
}

TEST_F(DesignSummary, HundredLayersCloseTheGapsAndOddCountsLeaveTheLastRightEmpty)
{
    Layers(100);
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -1200), "LEGEND:"); // row 6
    EXPECT_EQ(TextAt(*dc, 848, -3700), "1");       // row 19
    EXPECT_EQ(TextAt(*dc, 848, -13500), "50");     // row 68
    EXPECT_EQ(TextAt(*dc, 5960, -13500), "100");

    Layers(7);
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 848, -4900), "4"); // row 25: layer 4, no right entry
    EXPECT_EQ(At(*dc, 5960, -4900), nullptr);
    Layers(1);
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 848, -4300), "1");
    EXPECT_EQ(At(*dc, 5960, -4300), nullptr);
}

// The global block needs six rows with seismic conditions (title, static
// minimum, its circle line 50 twips lower, a blank row, seismic minimum,
// its circle line) and three without. A text on row 71, also 50 twips
// lower, ends at -14250 - 210 = -14460, above the footer's rule at -14480;
// one on row 72 would not. Below fewer than 90 layers the block starts on
// row 23 + ceil(N / 2), from 90 on on row 20 + ceil(N / 2). Where its last
// row would pass 71 the block continues, title on row 5, on the next page:
// with 100 layers it took rows 70 to 75, its seismic circle at -15050 in
// the footer's band text.
TEST_F(DesignSummary, GlobalBlockContinuesOnTheNextPageRatherThanUnderTheFooter)
{
    report::InstallReportRenderers();
    reporttest::FillGlobalRun(theApp());
    struct Row {
        int n;
        bool seismic;
        int globalRow; // where the block starts below the layer rows
        int pages;     // summary pages
    };
    const Row rows[] = {
        {86, true, 66, 1}, // 23 + 43: ends on row 71
        {87, true, 67, 2}, // 23 + 44: would end on row 72
        {89, true, 68, 2},  {90, true, 65, 1}, // the gaps close: 20 + 45
        {92, true, 66, 1},  {93, true, 67, 2}, {100, true, 70, 2},
        {98, false, 69, 1}, // static: rows 69 to 71
        {99, false, 70, 2},
    };
    const std::string title = "GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 0.0)";
    for (const Row& r : rows) {
        SCOPED_TRACE("N " + std::to_string(r.n) + (r.seismic ? " seismic" : " static"));
        CQzApp& a = theApp();
        Layers(r.n);
        a.m_seismicNotApplicable = r.seismic ? 0 : 1;
        std::fill(std::begin(a.m_printSection), std::end(a.m_printSection), 0);
        a.m_printSection[PRINT_SECTION_SUMMARY_DESIGN] = a.m_printSection[PRINT_SECTION_GLOBAL] = 1;
        CQzView view(a);
        view.PreparePrintValues();
        view.PlanReport();
        // The summary, its continuation, and the global page.
        ASSERT_EQ(view.m_pageCount, r.pages + 1);
        const auto pages = PrintedPages(view);
        if (r.pages == 1) {
            EXPECT_EQ(RowsOf(*pages[0], title), std::vector<int>{r.globalRow});
        } else {
            EXPECT_TRUE(RowsOf(*pages[0], title).empty());
            EXPECT_EQ(RowsOf(*pages[1], title), std::vector<int>{5});
            EXPECT_EQ(pages[1]->FindText("REINFORCEMENT LAYOUT AND DESIGN CRITERIA"), nullptr);
            EXPECT_NE(pages[1]->FindText("Page 2 of  3"), nullptr);
            // The block whole: the seismic minimum too where there is one.
            EXPECT_EQ(TextStarting(*pages[1], "SEISMIC CONDITIONS:") != "<none>", r.seismic);
        }
    }
}

// From 90 layers on the gap under the headings is one row: with 100 layers
// the units "[m]" stand at -3400 - 100 = -3500, the feet of their brackets
// at -3500 - 169 - 42 = -3711, and layer 1 from -3700, its digits from
// about -3740. The rule under the headings, at RowY(18) - 150 = -3750 with
// a 20-twip pen, ran through the tops of layers 1 and 51 on every such
// report. The headings and the rule now stand 50 twips higher: the feet of
// the brackets at -3661, the rule from -3690 to -3710, above the digits.
// Below 90 layers nothing moves (10 layers: the rule at RowY(20) - 150).
TEST_F(DesignSummary, RuleUnderTheHeadingsClearOfTheFirstLayerRow)
{
    struct Row {
        int n;
        int rule, units; // y of the rule under the headings and of "[m]"
    };
    const Row rows[] = {{10, -4150, -3900}, {89, -4150, -3900}, {90, -3700, -3450}, {100, -3700, -3450}};
    for (const Row& r : rows) {
        SCOPED_TRACE("N " + std::to_string(r.n));
        Layers(r.n);
        auto dc = Print();
        int rules = 0;
        for (const auto& item : dc->Items())
            if (item.kind == fw::ItemKind::Line && item.pen.width == 20 && item.points[0].y == -r.rule) ++rules;
        EXPECT_EQ(rules, 2);
        EXPECT_EQ(TextAt(*dc, 1300, r.units), "[m]");

        const auto printed =
            PrintAt(kPrinterDpi, [](CQzView& v, fw::DC& dc) { report::PrintDesignSummaryPage(v, dc); });
        EXPECT_EQ(kolv::test::RulesThroughWords(*printed), std::vector<std::string>{});
    }
}

TEST_F(DesignSummary, ExternalMarksAtEqualityAndUnderLrfd)
{
    CQzApp& a = theApp();
    // Bearing and sliding exactly at their required value pass; e/L at its
    // limit fails.
    a.m_bearingFsStatic = a.m_fsBearing;
    a.m_slidingFsStatic[0] = a.m_fsSliding;
    a.m_eccEoverLStatic[0] = a.m_eLLimitLayers;
    auto m = report::DesignExternalMarks(a);
    EXPECT_TRUE(m.bearing);
    EXPECT_TRUE(m.sliding);
    EXPECT_FALSE(m.eccentricity);

    // Seismic under LRFD: the thresholds are the static required values
    // (100 %): CDR 0.99 < 1.00 fails, 1.00 passes.
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_seismicNotApplicable = 0;
    a.m_cdrBearing = 1.0;
    a.m_cdrSliding = 1.0;
    a.m_bearingFsStatic = a.m_slidingFsStatic[0] = 2.0;
    a.m_bearingFsSeismic = 0.99;
    a.m_slidingFsSeismic[0] = 1.0;
    a.m_eccEoverLStatic[0] = a.m_eccEoverLSeismic[0] = 0.1;
    m = report::DesignExternalMarks(a);
    EXPECT_FALSE(m.bearing);
    EXPECT_TRUE(m.sliding);
    EXPECT_TRUE(m.eccentricity);

    // Asian-Pacific labels draw V and X in the body font.
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    auto dc = Print();
    const fw::RecordedItem* bearing = At(*dc, 2400, -2600); // row 13
    ASSERT_NE(bearing, nullptr);
    EXPECT_EQ(bearing->text, "X");
    EXPECT_EQ(bearing->font.face, "Times New Roman");
    EXPECT_EQ(TextStarting(*dc, "V"), "V");
}

// "Foudation Interface:   Direct sliding     ;  Eccentricity" from x 600:
// in the 190-twip body font "sliding" ends at 3328 and the ";" takes 3565
// to 3618. The direct sliding mark stood at x 3520, the radical sign over
// 3520 to 3630, on the ";" of every DESIGN summary: marks over words found
// it at 300, 600 and 1440 dpi. At 96 dpi the body font is realised at 13
// pixels for 12.67 and the label prints 2.6 % longer, the ";" out from
// under the mark. The mark now stands in the five blanks before the ";",
// at every resolution, whichever mark it is.
TEST_F(DesignSummary, DirectSlidingMarkStandsInTheBlanksBeforeItsSemicolon)
{
    CQzApp& a = theApp();
    for (int variant : {UNIT_LABELS_WESTERN, UNIT_LABELS_ASIAN_PACIFIC})
        for (bool satisfied : {true, false})
            for (int dpi : {96, 300, 600, 1440}) {
                SCOPED_TRACE(std::to_string(dpi) + " dpi, labels " + std::to_string(variant) +
                             (satisfied ? ", satisfactory" : ", unsatisfactory"));
                a.m_unitLabelVariant = variant;
                a.m_slidingFsStatic[0] = satisfied ? 9.0 : 0.1;
                const auto dc = PrintAt(dpi, [](CQzView& v, fw::DC& d) { report::PrintDesignSummaryPage(v, d); });
                EXPECT_EQ(kolv::test::MarksOverWords(*dc), std::vector<std::string>{});
                const fw::Rect page{0, 0, dc->Info().width, dc->Info().height};
                EXPECT_EQ(kolv::test::UnreadableLabels(*dc, page, kolv::test::LabelExtent::Letters),
                          std::vector<std::string>{});
            }
}

TEST_F(DesignSummary, WrapAroundAndSingleTypePrintNotApplicableInTheBodyFont)
{
    CQzApp& a = theApp();
    a.m_facingType = FACING_WRAP_AROUND;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_reinforcementKind = REINF_NONE;
    auto dc = Print();
    const fw::RecordedItem* connection = At(*dc, 3164, -4300);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->text, "N/A");
    EXPECT_EQ(connection->font.face, "Times New Roman");
    EXPECT_EQ(TextAt(*dc, 2700, -4300), "N/A");
    EXPECT_EQ(dc->FindText("G   e   o   g   r   i   d"), nullptr);
    EXPECT_EQ(At(*dc, 1700, -1600), nullptr); // no criterion ( 2 ) text
}

} // namespace

#include "support/CommaLocale.h"

namespace {

TEST_F(DesignSummary, NumbersKeepTheirPointUnderADecimalCommaLocale)
{
    kolv::test::CommaLocale comma;
    if (comma.Name().empty()) GTEST_SKIP() << "no decimal-comma locale could be had";
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1258, -4300), "0.40");
    EXPECT_EQ(TextAt(*dc, 2006, -4300), "5.00");
}

} // namespace
