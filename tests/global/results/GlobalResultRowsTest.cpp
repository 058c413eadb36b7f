// The values of the global results tables without a window: one row, the
// look of every status, the edge test, the governing circle and the
// seismic-coefficient statement.

#include "global/results/GlobalResultRows.h"

#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace globalresults;

namespace {

class GlobalResultRows : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// Every listed status has its picture; an unlisted one (-1 of a DESIGN run,
// 70) none. "N/A" goes with the statuses that leave no usable Fs.
TEST_F(GlobalResultRows, StatusLooks)
{
    struct Case {
        int status;
        const char* text;
        bool na;
    };
    const Case cases[] = {
        {-10, "Not executed", false},
        {10, "Max No. of circles > allowed", false},
        {20, "Overhanging cliff   Note #10", true},
        {40, "Overhanging cliff   Note #10", true},
        {30, "Circle outside the slope   Note #20", true},
        {50, "Circle outside the slope   Note #20", true},
        {22, "Circle is not feasible   Note #22", true},
        {25, "Circle is not feasible   Note #25", true},
        {60, "Fs not converging   Note #30", true},
        {80, "m\u03b1 < 0 or m\u03b1 \u2248 0   Note #50", false},
        {85, "Paradoxical situation   Note #85", true},
        {90, "Shallow critical circle   Note #60", false},
        {95, "Unreinforced Bishop   Note #95", true},
        {96, "Reinforcement not needed   Note #96", true},
        {100, "Negative Fs   Note #40", true},
    };
    for (const Case& c : cases) {
        const StatusLook look = StatusLookFor(c.status, false);
        EXPECT_TRUE(look.hasPicture) << c.status;
        EXPECT_EQ(look.picture.text, c.text) << c.status;
        EXPECT_EQ(look.notApplicable, c.na) << c.status;
    }
    // Failures are red; the safe paradox wears the green of a valid circle.
    const fw::Color red = fw::RGB(255, 0, 0), green = StatusLookFor(0, false).picture.fore;
    EXPECT_NE(green, red);
    EXPECT_EQ(StatusLookFor(85, false).picture.fore, green);
    for (int status : {20, 22, 25, 30, 40, 50, 60, 80, 90, 95, 96, 100})
        EXPECT_EQ(StatusLookFor(status, false).picture.fore, red) << status;
    EXPECT_EQ(StatusLookFor(0, false).picture.text, "Within specified search grid");
    EXPECT_EQ(StatusLookFor(0, true).picture.text, "On edge of specified search grid");
    for (int status : {-1, 70}) {
        EXPECT_FALSE(StatusLookFor(status, false).hasPicture) << status;
        EXPECT_FALSE(StatusLookFor(status, false).notApplicable) << status;
    }
}

// A 3 x 3 grid: centre 5 is the middle one, every other is on the edge.
TEST_F(GlobalResultRows, EdgeTestTakesTheLaterOfEqualCentres)
{
    std::vector<float> field(10, 2.0f);
    field[5] = 1.2f;
    EXPECT_FALSE(BestCentreOnEdge(field, 3, 3));
    field[9] = 1.2f; // the later of two equal minima decides: corner 9
    EXPECT_TRUE(BestCentreOnEdge(field, 3, 3));
    std::vector<float> none(10, 1000.5f);
    EXPECT_TRUE(BestCentreOnEdge(none, 3, 3));
    EXPECT_TRUE(BestCentreOnEdge(field, 0, 3));
    // A grid of 1 x 1: its only centre is on the edge.
    EXPECT_TRUE(BestCentreOnEdge(field, 1, 1));
}

// Layer 0 exits at (2, 3); the centre (5, 7) gives R = 5 (3-4-5). In feet
// every length is × 3.28084: R = 16.4042, Fs unconverted.
TEST_F(GlobalResultRows, LayerRowInMetresAndFeet)
{
    CQzApp& app = theApp();
    app.m_layerFaceX[0] = 2.0;
    app.m_layoutElevation[0] = 3.0;
    app.m_layoutLength[0] = 4.0;
    app.m_globalXcStatic[0] = 5.0;
    app.m_globalYcStatic[0] = 7.0;
    app.m_globalFsStatic[0] = 1.3;
    app.m_globalStatusStatic[0] = 0;
    app.m_fsCompoundStatic = 1.3;
    RowValues v = ReadRow(app, Table::Layers, 0, 0, 1.0, 0);
    EXPECT_DOUBLE_EQ(v.radius, 5.0);
    EXPECT_TRUE(v.pass) << "Fs equal to the prescribed value passes";
    v = ReadRow(app, Table::Layers, 0, 0, 3.28084, 0);
    EXPECT_NEAR(v.radius, 16.4042, 1e-9);
    EXPECT_NEAR(v.x, 6.56168, 1e-9);
    EXPECT_NEAR(v.length, 13.12336, 1e-9);
    EXPECT_DOUBLE_EQ(v.fs, 1.3);
}

// The toe exits at (0, 0): a centre there gives the floor √1e-8 = 1e-4, 0.00.
// Status 100 writes -100 into the bank's Fs; the other bank is left alone.
TEST_F(GlobalResultRows, ToeRowAtItsExitAndNegativeFs)
{
    CQzApp& app = theApp();
    app.m_globalXcStatic[100] = 0.0;
    app.m_globalYcStatic[100] = 0.0;
    app.m_globalStatusStatic[100] = 100;
    app.m_globalFsStatic[100] = 0.8;
    app.m_globalFsSeismic[100] = 0.7;
    const RowValues v = ReadRow(app, Table::Toe, 100, 0, 1.0, 0);
    EXPECT_DOUBLE_EQ(v.radius, 1e-4);
    EXPECT_DOUBLE_EQ(v.fs, -100.0);
    EXPECT_DOUBLE_EQ(app.m_globalFsStatic[100], -100.0);
    EXPECT_DOUBLE_EQ(app.m_globalFsSeismic[100], 0.7);
    EXPECT_FALSE(v.pass);
}

// Deep points from Xp 1 to 7 over Np 4 lie 2 m apart; Np 1 at the first.
// The row's own grid decides the edge test.
TEST_F(GlobalResultRows, DeepRowPositionAndOwnGrid)
{
    CQzApp& app = theApp();
    app.m_deepXpInitial = 1.0;
    app.m_deepXpFinal = 7.0;
    app.m_deepNp = 4;
    EXPECT_DOUBLE_EQ(DeepPointX(app, 2), 5.0);
    app.m_deepNp = 1;
    EXPECT_DOUBLE_EQ(DeepPointX(app, 0), 1.0);
    app.m_deepNp = 4;
    app.m_deepStatusStatic[1] = 0;
    app.m_deepFsStatic[1] = 1.5;
    app.m_deepGridNx = 3;
    app.m_deepGridNy = 3;
    app.m_deepPointGridNx[1] = 5;
    app.m_deepPointGridNy[1] = 5;
    auto field = app.m_deepFsFieldStatic[1];
    for (int k = 1; k <= 25; ++k) field[std::size_t(k)] = 2.0f;
    field[5] = 1.5f; // middle of a 3 x 3 grid, top right corner of a 5 x 5 one
    EXPECT_FALSE(ReadRow(app, Table::Deep, 1, 0, 1.0, 0).onEdge);
    EXPECT_TRUE(ReadRow(app, Table::Deep, 1, 0, 1.0, 1).onEdge);
    EXPECT_DOUBLE_EQ(ReadRow(app, Table::Deep, 1, 0, 1.0, 0).x, 3.0);
}

// Pass is status 0 with Fs at least the prescribed value, or Bishop's
// paradox (85: the reinforcement outweighs the driving moment, the actual
// Fs is huge, shown as "N/A"); a prescribed value of zero or not finite
// passes nothing. The other statuses without a usable Fs fail.
TEST_F(GlobalResultRows, PassRule)
{
    EXPECT_TRUE(RowPasses(0, 1.3, 1.3));
    EXPECT_FALSE(RowPasses(0, 1.299, 1.3));
    EXPECT_FALSE(RowPasses(10, 2.0, 1.3));
    EXPECT_FALSE(RowPasses(-1, 2.0, 1.3));
    EXPECT_FALSE(RowPasses(0, 2.0, 0.0));
    EXPECT_FALSE(RowPasses(0, 2.0, NAN));
    EXPECT_TRUE(RowPasses(85, 1.0e6, 1.3));
    EXPECT_TRUE(RowPasses(85, 1.0e6, 2.0));
    EXPECT_FALSE(RowPasses(85, 1.0e6, 0.0));
    for (int status : {20, 22, 25, 30, 40, 50, 60, 80, 90, 95, 96, 100})
        EXPECT_FALSE(RowPasses(status, 1.0e6, 1.3)) << status;
    EXPECT_EQ(FsText(1.23456), "1.235");
    EXPECT_EQ(FsText(1.0e6), "N/A");
    EXPECT_EQ(FsText(INFINITY), "N/A");
}

// The title gives the target the view's STATUS is judged by: 1.30 static,
// 1.10 seismic.
TEST_F(GlobalResultRows, PrescribedTitle)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    app.m_fsCompoundStatic = 1.3;
    app.m_fsCompoundSeismic = 1.1;
    EXPECT_EQ(PrescribedTitle(app, 0), "Prescribed factor of safety = 1.30");
    EXPECT_EQ(PrescribedTitle(app, 1), "Prescribed factor of safety = 1.10");
    app.m_fsCompoundStatic = 0.0;
    EXPECT_EQ(PrescribedTitle(app, 0), "Prescribed factor of safety = N/A");
    app.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED;
    EXPECT_EQ(PrescribedTitle(app, 1), " ");
    app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    app.m_mode = MODE_ANALYSIS;
    EXPECT_EQ(PrescribedTitle(app, 0), " ");
}

// Layers, then toe, then deep points; the first of equal Fs wins; status
// other than 0 and Fs of 1,000,000 never govern; none gives -1 in the
// layer table (the deep screen's table stays 803).
TEST_F(GlobalResultRows, GoverningCircle)
{
    CQzApp& app = theApp();
    app.m_deepNp = 2;
    for (int e = 0; e < 3; ++e) {
        app.m_globalStatusStatic[e] = 0;
        app.m_globalFsStatic[e] = 2.0;
    }
    app.m_globalFsStatic[1] = 1.4;
    app.m_globalStatusStatic[100] = 0;
    app.m_globalFsStatic[100] = 1.4; // ties with layer 1, visited later
    app.m_deepStatusStatic[0] = 0;
    app.m_deepFsStatic[0] = 1.4;
    app.m_deepStatusStatic[1] = 0;
    app.m_deepFsStatic[1] = 1.5;
    Governing g = FindGoverning(app, 0, true, 3);
    EXPECT_EQ(g.exit, 1);
    EXPECT_EQ(g.table, kGoverningLayers);
    app.m_globalStatusStatic[1] = 90;
    g = FindGoverning(app, 0, true, 3);
    EXPECT_EQ(g.exit, 100);
    EXPECT_EQ(g.table, kGoverningToe);
    EXPECT_TRUE(IsGoverningRow(g, Table::Toe, 100));
    g = FindGoverning(app, 0, false, 0);
    EXPECT_EQ(g.exit, 1000);
    EXPECT_EQ(g.table, kGoverningDeep);
    EXPECT_TRUE(IsGoverningRow(g, Table::Deep, 0));
    EXPECT_FALSE(IsGoverningRow(g, Table::Deep, 1));

    // No valid circle: -1, never the first layer or the toe.
    for (int e : {0, 1, 2, 100}) app.m_globalStatusStatic[e] = -1;
    app.m_deepStatusStatic[0] = 20;
    app.m_deepStatusStatic[1] = 0;
    app.m_deepFsStatic[1] = 1.0e6;
    g = FindGoverning(app, 0, true, 3);
    EXPECT_EQ(g.exit, kNoGoverning);
    EXPECT_EQ(g.table, kGoverningLayers);
    EXPECT_FALSE(IsGoverningRow(g, Table::Layers, 0));
    g = FindGoverning(app, 0, false, 0);
    EXPECT_EQ(g.exit, kNoGoverning);
    EXPECT_EQ(g.table, kGoverningDeep);
    EXPECT_FALSE(IsGoverningRow(g, Table::Deep, 0));
}

// A by method: 2007 and NHI-10-024 take the 2008 PGA when the 2008 seismic
// rules are chosen, else A; 2017 and the stiffness method the 2020 PGA; the
// rest A. Both screens choose alike; only the words differ.
TEST_F(GlobalResultRows, KhStatements)
{
    CQzApp& app = theApp();
    app.m_seismicA = 0.4;
    app.m_pga2008 = 0.25;
    app.m_pga2020 = 0.3;
    app.m_seismicSpec = SEISMIC_AASHTO_2008_2010;
    app.m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    const std::string tail = "  has been applied. The seismic force is applied at the center of the sliding mass.";
    struct Case {
        int method;
        const char* value; // A / 2
    };
    const Case cases[] = {{METHOD_AASHTO_98, "0.200"},           {METHOD_NCMA_1997, "0.200"},
                          {METHOD_AASHTO_2002, "0.200"},         {METHOD_AASHTO_2007, "0.125"},
                          {METHOD_FHWA_NHI_10_024, "0.125"},     {METHOD_AASHTO_2017, "0.150"},
                          {METHOD_STIFFNESS_2020, "0.150"}};
    for (const Case& c : cases) {
        app.m_designMethod = c.method;
        EXPECT_EQ(KhStatement(app, false),
                  std::string("A horizontal seismic coefficient, Kh=half of 'A', equal to  ") + c.value + tail)
            << c.method;
        EXPECT_EQ(KhStatement(app, true),
                  std::string("A horizontal seismic coefficient, Kh=half of alpha zero, equal to  ") + c.value +
                      tail)
            << c.method;
    }
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_seismicSpec = SEISMIC_AASHTO_2007;
    app.m_globalSeismicCoefChoice = GLOBAL_KH_FULL_A;
    EXPECT_EQ(KhStatement(app, false), "A horizontal seismic coefficient, Kh='A', equal to  0.400" + tail);
    EXPECT_EQ(KhStatement(app, true), "A horizontal seismic coefficient, Kh=alpha zero, equal to  0.400" + tail);
}

} // namespace
