// The governing circle and the global block: ties, Fs <= 0, statuses,
// deep-only, Np 1, none ("N/A" and 0.00), Imperial feet, the seismic lines
// and underlines.

#include "report/CQzView.h"
#include "report/DesignSummaryPage.h"
#include "report/GlobalBlock.h"
#include "results/GlobalGoverning.h"

#include "PageTestSupport.h"
#include "PrintedPageCheck.h"
#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace reporttest;

using results::FindGoverningCircle;
using results::GoverningRule;

class GlobalBlock : public ::testing::Test {
protected:
    // Two layers exiting the face at (0, 1) and (0, 2); the toe at (0, 0);
    // every circle not computed until a test stores one.
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_layoutLayerCount = 2;
        a.m_layerFaceX[0] = a.m_layerFaceX[1] = 0.0;
        a.m_layoutElevation[0] = 1.0;
        a.m_layoutElevation[1] = 2.0;
        a.m_globalDeepSeatedOnly = 0;
        a.m_deepNp = 0;
        a.m_seismicNotApplicable = 1;
        for (int e = 0; e < 102; ++e) a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = GLOBAL_STATUS_NOT_COMPUTED;
        for (int p = 0; p < 100; ++p) a.m_deepStatusStatic[p] = a.m_deepStatusSeismic[p] = GLOBAL_STATUS_NOT_COMPUTED;
    }
    void TearDown() override { ResetAppForTesting(); }

    static void Exit(int e, double fs, double xc, double yc, int status = 0)
    {
        CQzApp& a = theApp();
        a.m_globalFsStatic[e] = fs;
        a.m_globalXcStatic[e] = xc;
        a.m_globalYcStatic[e] = yc;
        a.m_globalStatusStatic[e] = status;
    }
    static void Deep(int p, double fs, double xc, double yc, int status = 0)
    {
        CQzApp& a = theApp();
        a.m_deepFsStatic[p] = fs;
        a.m_deepXcStatic[p] = xc;
        a.m_deepYcStatic[p] = yc;
        a.m_deepStatusStatic[p] = status;
    }
    static results::GoverningCircle Static(double f = 1.0) { return FindGoverningCircle(theApp(), false, 2, f); }
};

TEST_F(GlobalBlock, TiesGoToTheFirstAndBadCirclesNeverGovern)
{
    // Layer 1 and layer 2 both 1.4: layer 1 (centre (3, 5), exit (0, 1):
    // R = sqrt(9 + 16) = 5) governs.
    Exit(0, 1.4, 3.0, 5.0);
    Exit(1, 1.4, 6.0, 9.0);
    auto g = Static();
    EXPECT_EQ(g.fs, 1.4);
    EXPECT_DOUBLE_EQ(g.r, 5.0);
    EXPECT_EQ(g.xc, 3.0);

    // A lower exit of Fs 0, or of status 1, never governs; the toe (exit
    // 100, point (0, 0)) at 1.3 does: centre (6, 8), R 10.
    Exit(1, 0.0, 1.0, 1.0);
    Exit(100, 1.3, 6.0, 8.0);
    Deep(0, 1.3, 1.0, 1.0); // the same value as the toe: the exit governs
    theApp().m_deepNp = 1;
    theApp().m_deepXpInitial = 4.0;
    g = Static();
    EXPECT_EQ(g.fs, 1.3);
    EXPECT_DOUBLE_EQ(g.r, 10.0);
    Exit(100, 1.3, 6.0, 8.0, 1);
    g = Static();
    // Now the deep point at Xp = 4 (Np 1): centre (1, 1), R = sqrt(9 + 1).
    EXPECT_EQ(g.fs, 1.3);
    EXPECT_DOUBLE_EQ(g.r, std::sqrt(10.0));
}

TEST_F(GlobalBlock, DeepOnlyGovernsEvenAtZeroOrBelowAndPointsSpreadOverTheRange)
{
    CQzApp& a = theApp();
    a.m_globalDeepSeatedOnly = 1;
    Exit(0, 0.5, 3.0, 5.0);
    a.m_deepNp = 3;
    a.m_deepXpInitial = 2.0;
    a.m_deepXpFinal = 8.0; // points at 2, 5, 8
    Deep(0, 1.8, 0.0, 0.0);
    Deep(1, 1.5, 2.0, 4.0);
    Deep(2, -0.2, 8.0, 3.0, 0); // no positivity test for deep points
    auto g = Static();
    EXPECT_EQ(g.fs, -0.2);
    EXPECT_DOUBLE_EQ(g.r, 3.0); // (8, 3) to (8, 0)
    Deep(2, -0.2, 8.0, 3.0, 1);
    g = Static(3.28084);
    EXPECT_EQ(g.fs, 1.5);
    EXPECT_DOUBLE_EQ(g.r, 5.0 * 3.28084); // (2, 4) to (5, 0), in feet

    // A stored count above 100 reads no further than the arrays.
    a.m_deepNp = 250;
    EXPECT_NO_FATAL_FAILURE(Static());
}

TEST_F(GlobalBlock, StatusOnlyRuleTakesExitsOfZeroOrBelow)
{
    Exit(0, -1.0, 3.0, 5.0);
    Exit(1, 1.2, 3.0, 5.0);
    EXPECT_EQ(Static().fs, 1.2);
    EXPECT_EQ(FindGoverningCircle(theApp(), false, 2, 1.0, GoverningRule::StatusOnly).fs, -1.0);
}

TEST_F(GlobalBlock, NoCircleShowsNotApplicableAndStaticOnlyLines)
{
    CQzApp& a = theApp();
    a.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED;
    a.m_ror = 0.5;
    a.m_globalSoilRF = 1.3;
    CQzView view(a);
    view.PreparePrintValues();
    auto dc = TwipsDC();
    report::PrintGlobalBlock(view, *dc, 28);
    ASSERT_NE(dc->FindText("GLOBAL/COMPOUND STABILITY ANALYSIS  (Using D-mod. method, ROR = 0.5, and Fs-soils = 1.30)"),
              nullptr);
    const fw::RecordedItem* line = dc->FindText("For the specified search grid,  the calculated minimum Fs is N/A");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points[0], (fw::Point{600, 5800}));
    EXPECT_NE(dc->FindText("(it corresponds to a critical circle at Xc = 0.00, Yc = 0.00 and R = 0.00 [m] )."), nullptr);
    ASSERT_EQ(dc->Count(fw::ItemKind::Line), 1);
    const auto& under = dc->Items().back();
    EXPECT_EQ(under.points[0].y, 5990);
    EXPECT_EQ(under.points[1].y, 5990);
}

// Each minimum line underlines "specified search grid," and no more: the
// fixed rules from x 1150 to 2950 (3200 to 5000, 3300 to 5100 under the
// seismic lines) ran on under "the" of "  the calculated minimum Fs",
// and the Imperial lines set as long.
TEST_F(GlobalBlock, UnderlinesKeepToSpecifiedSearchGrid)
{
    CQzApp& a = theApp();
    Exit(0, 1.456, 3.0, 5.0);
    for (int units : {UNITS_SI, UNITS_IMPERIAL})
        for (int seismic : {1, 0}) {
            a.m_unitSystem = units;
            a.m_seismicNotApplicable = seismic ? 0 : 1;
            const auto dc = PrintAt(kPrinterDpi, [](CQzView& view, fw::DC& d) { report::PrintGlobalBlock(view, d, 28); });
            EXPECT_EQ(dc->Count(fw::ItemKind::Line), seismic ? 2 : 1);
            EXPECT_TRUE(kolv::test::RulesThroughWords(*dc).empty())
                << units << " " << seismic << ": " << ::testing::PrintToString(kolv::test::RulesThroughWords(*dc));
        }
}

TEST_F(GlobalBlock, SeismicLinesInFeetAndTheBlockBelowTheDesignSummary)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_seismicNotApplicable = 0;
    a.m_globalMethod = GLOBAL_METHOD_BISHOP;
    a.m_ror = 1.0;
    Exit(0, 1.456, 3.0, 5.0);
    a.m_globalFsSeismic[100] = 1.1234;
    a.m_globalXcSeismic[100] = 3.0;
    a.m_globalYcSeismic[100] = 4.0;
    a.m_globalStatusSeismic[100] = 0;
    a.m_globalRunDone = 1;
    a.m_printSection[PRINT_SECTION_GLOBAL] = 1;
    CQzView view(a);
    view.PreparePrintValues();
    auto dc = TwipsDC();
    report::PrintDesignSummaryPage(view, *dc);
    // Two layers: rows 22 (D), H = 1, so the block starts at row 24.
    const fw::RecordedItem* title = dc->FindText("GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 1.0)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points[0], (fw::Point{1200, 4780}));
    EXPECT_NE(dc->FindText("STATIC CONDITIONS: For the specified search grid,  the calculated minimum Fs is 1.456"), nullptr);
    // 5 m radius is 16.40 ft; centre (9.84, 16.40).
    EXPECT_NE(dc->FindText("(it corresponds to a critical circle at Xc = 9.84, Yc = 16.40 and R = 16.40 [ft] )."), nullptr);
    EXPECT_NE(dc->FindText("SEISMIC CONDITIONS: For the specified search grid,  the calculated minimum Fs is 1.123"), nullptr);
    EXPECT_NE(dc->FindText("(it corresponds to a critical circle at Xc = 9.84, Yc = 13.12 and R = 16.40 [ft] )."), nullptr);

    a.m_printSection[PRINT_SECTION_GLOBAL] = 0;
    dc = TwipsDC();
    report::PrintDesignSummaryPage(view, *dc);
    EXPECT_EQ(dc->FindText("GLOBAL/COMPOUND STABILITY ANALYSIS  (Using Bishop method and ROR = 1.0)"), nullptr);
}

} // namespace
