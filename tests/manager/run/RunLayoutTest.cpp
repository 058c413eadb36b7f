// The layers of a run and the swap of the 33 load and resistance factors.

#include "manager/run/RunFixture.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kolv::test {
namespace {

class RunLayoutTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        UseQuietWall(MODE_DESIGN);
        run.PrepareWallModel(); // H = 5.5 + 0.5 = 6.0 m
    }
};

TEST_F(RunLayoutTest, EqualSpacingByGivenSpacing)
{
    // H 6.0, z0 0.2, Sv 0.6: N = trunc((6.0 - 0.05 - 0.2) / 0.6) + 1
    // = trunc(9.583) + 1 = 10 layers at 0.2, 0.8, ... 5.6 m.
    run.SetUpRunLayout();
    ASSERT_TRUE(run.m_layoutRefusal.empty());
    ASSERT_EQ(run.m_runLayerCount, 10);
    EXPECT_EQ(app.m_layoutLayerCount, 10);
    EXPECT_DOUBLE_EQ(run.m_runSpacing, 0.6);
    EXPECT_DOUBLE_EQ(app.m_layoutSpacing, 0.6);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(run.m_runElevation[i], 0.2 + 0.6 * i, 1e-12) << i;
        EXPECT_EQ(app.m_layoutElevation[i], run.m_runElevation[i]) << i;
    }
    EXPECT_NEAR(run.m_runElevation[9], 5.6, 1e-12);
}

TEST_F(RunLayoutTest, EqualSpacingByLayerCount)
{
    // 10 layers above z0 0.2 under H 6.0: Sv = 5.8 / 10 = 0.58, top layer
    // at 0.2 + 9 x 0.58 = 5.42 m, one spacing below the top.
    app.m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT;
    app.m_uniformLayerCount = 10;
    run.SetUpRunLayout();
    ASSERT_EQ(run.m_runLayerCount, 10);
    EXPECT_NEAR(run.m_runSpacing, 0.58, 1e-12);
    EXPECT_NEAR(run.m_runElevation[9], 5.42, 1e-12);
}

TEST_F(RunLayoutTest, MetalMatsAndStripsTakeTheirOwnSpacing)
{
    // Strips: Sv 0.75, D1 0.3: N = trunc((6 - 0.05 - 0.3) / 0.75) + 1 = trunc(7.53) + 1 = 8.
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalSvStrips = 0.75;
    app.m_metalD1Strips = 0.3;
    run.SetUpRunLayout();
    EXPECT_EQ(run.m_runLayerCount, 8);
    EXPECT_NEAR(run.m_runElevation[7], 0.3 + 7 * 0.75, 1e-12);
    // Mats: Sv 0.6, D1 0.3: trunc(5.65 / 0.6) + 1 = 10, top at 5.7.
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_metalSvMats = 0.6;
    app.m_metalD1Mats = 0.3;
    run.SetUpRunLayout();
    EXPECT_EQ(run.m_runLayerCount, 10);
    EXPECT_NEAR(run.m_runElevation[9], 5.7, 1e-12);
}

TEST_F(RunLayoutTest, AnalysisCopiesTheGivenLayoutAndLengths)
{
    app.m_mode = MODE_ANALYSIS;
    run.m_runSpacing = 0.123;
    SetAnalysisLayout(3, 0.5, 1.0, 4.0);
    app.m_geoLayerLengthAnl[2] = 3.5;
    run.SetUpRunLayout();
    ASSERT_EQ(run.m_runLayerCount, 3);
    EXPECT_EQ(run.m_runElevation[2], 2.5);
    EXPECT_EQ(run.m_runLength[2], 3.5);
    EXPECT_EQ(app.m_layoutGivenLength[2], 3.5);
    // A given layout has no spacing: the run keeps a new project's, not
    // that of an earlier run.
    EXPECT_EQ(run.m_runSpacing, 1.0);
    EXPECT_EQ(app.m_layoutSpacing, 1.0);
}

TEST_F(RunLayoutTest, SuperimposedUpperTierStartsAboveTheOffset)
{
    // Superimposed walls: H2 = 3.0 m and E = 0.5 m, so the tier starts at a2 = 3.5 m;
    // a level bench (rise 0) and E1 = 0: d = 0 - 0.00001 + 0.2 = 0.19999.
    // Given spacing 0.6 from 0.2: N = trunc((6 - 0.05 - 0.2 - 0.19999) / 0.6) + 1 = 10.
    // Layers 0.2 ... 3.2 (i < 6) stay; 3.8 > a2 - 0.01 is the first of the
    // upper tier (i0 = 6) and goes to 3.5 + 0.19999 = 3.69999, then up by 0.6.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH2 = 3.0;
    app.m_superBackslope2 = 0.0;
    app.m_embedmentE1 = 0.0;
    run.PrepareWallModel();
    ASSERT_NEAR(run.m_modelOffsetRise, 0.0, 1e-12);
    const double H = run.m_modelHeight;
    run.SetUpRunLayout();
    const double d = 0.0 - 0.00001 + 0.2;
    const int expected = static_cast<int>(std::trunc((H - 0.05 - 0.2 - d) / 0.6)) + 1;
    ASSERT_EQ(run.m_runLayerCount, expected);
    EXPECT_NEAR(run.m_runElevation[5], 3.2, 1e-12);
    EXPECT_NEAR(run.m_runElevation[6], 3.5 + d, 1e-12);
    EXPECT_NEAR(run.m_runElevation[7], 3.5 + d + 0.6, 1e-12);
}

// Layouts the run's arrays cannot hold, or that no search can work on, are
// refused by name before any array is written.
struct Refusal {
    const char* what;
    void (*set)(CQzApp&);
    const char* says; // part of the warning text
};

TEST_F(RunLayoutTest, RefusesLayoutsThatGiveNoRun)
{
    const Refusal cases[] = {
        {"no layer by count", [](CQzApp& a) { a.m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT; a.m_uniformLayerCount = 0; },
         "N\u00a0=\u00a00"},
        {"101 layers by count", [](CQzApp& a) { a.m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT; a.m_uniformLayerCount = 101; },
         "N\u00a0=\u00a0101"},
        // 5.75 / 0.05 + 1 = 116 layers.
        {"too fine a spacing", [](CQzApp& a) { a.m_uniformSpacing = 0.05; }, "N\u00a0=\u00a0116"},
        {"zero spacing", [](CQzApp& a) { a.m_uniformSpacing = 0.0; }, "Sv\u00a0=\u00a00.00\u00a0m"},
        {"negative spacing", [](CQzApp& a) { a.m_uniformSpacing = -0.5; }, "Sv\u00a0=\u00a0-0.50\u00a0m"},
        // By count with z0 above the wall: Sv = (6 - 7) / 10 < 0.
        {"count above the wall", [](CQzApp& a) {
             a.m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT;
             a.m_uniformLayerCount = 10;
             a.m_uniformBottomHeight = 7.0;
         },
         "Sv\u00a0=\u00a0-0.10\u00a0m"},
        // trunc((6 - 0.05 - 7) / 0.6) + 1 = trunc(-1.75) + 1 = 0.
        {"bottom layer above the wall", [](CQzApp& a) { a.m_uniformBottomHeight = 7.0; }, "N\u00a0=\u00a00"},
        {"no DESIGN layout", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; a.m_geoLayerCount = 0; }, "N\u00a0=\u00a00"},
        {"DESIGN layer without type", [](CQzApp& a) {
             a.m_spacingOption = SPACING_MULTIPLE;
             a.m_geoLayerCount = 3;
             a.m_geoLayerType[0] = a.m_geoLayerType[1] = 1;
             a.m_geoLayerType[2] = 0;
         },
         "Layer 3 carries the reinforcement type 0"},
        {"ANALYSIS layer without type", [](CQzApp& a) {
             a.m_mode = MODE_ANALYSIS;
             a.m_geoLayerTypeAnl[4] = -1;
         },
         "Layer 5 carries the reinforcement type -1"},
        {"ANALYSIS 101 layers", [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; a.m_geoLayerCountAnl = 101; }, "N\u00a0=\u00a0101"},
        // Every computation takes a layer to lie above the one below it;
        // the start of a run puts a list in order before, so this is the
        // guard behind it.
        {"ANALYSIS layers out of order", [](CQzApp& a) {
             a.m_mode = MODE_ANALYSIS;
             std::swap(a.m_geoLayerElevationAnl[1], a.m_geoLayerElevationAnl[2]);
         },
         "Layer 3 lies at"},
        {"DESIGN layers at one height as the table shows them", [](CQzApp& a) {
             a.m_spacingOption = SPACING_MULTIPLE;
             a.m_geoLayerCount = 3;
             a.m_geoLayerType[0] = a.m_geoLayerType[1] = a.m_geoLayerType[2] = 1;
             a.m_geoLayerElevation[0] = 0.5;
             a.m_geoLayerElevation[1] = 1.004;
             a.m_geoLayerElevation[2] = 1.005;
         },
         "Layer 3 lies at 1.00\u00a0m, no higher than layer 2 at 1.00\u00a0m"},
        {"ANALYSIS metal no layer", [](CQzApp& a) {
             a.m_mode = MODE_ANALYSIS;
             a.m_reinforcementKind = REINF_METAL_STRIP;
             a.m_metalLayerCountAnl = 0;
         },
         "N\u00a0=\u00a00"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        UseQuietWall(MODE_DESIGN);
        run.PrepareWallModel();
        run.m_runLayerCount = 7;
        c.set(app);
        run.SetUpRunLayout();
        EXPECT_NE(run.m_layoutRefusal.find(c.says), std::string::npos) << run.m_layoutRefusal;
        EXPECT_EQ(run.m_runLayerCount, 7) << "nothing set up";
    }
}

TEST_F(RunLayoutTest, DesignSlotsBeyondTheLayoutAreNotChecked)
{
    // A DESIGN layout of 3 layers: the slots above hold -1 and do not count.
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_geoLayerCount = 3;
    for (int i = 0; i < 100; ++i) {
        app.m_geoLayerType[i] = i < 3 ? 1 : -1;
        app.m_geoLayerElevation[i] = i < 3 ? 0.5 + i : kUnusedElevation;
    }
    run.SetUpRunLayout();
    EXPECT_TRUE(run.m_layoutRefusal.empty()) << run.m_layoutRefusal;
    EXPECT_EQ(run.m_runLayerCount, 3);
    // Equal spacing does not use the types of the DESIGN layout at all.
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_geoLayerType[0] = 0;
    run.SetUpRunLayout();
    EXPECT_TRUE(run.m_layoutRefusal.empty()) << run.m_layoutRefusal;
}

TEST_F(RunLayoutTest, RefusesADesignHeightThatIsNoPositiveNumber)
{
    for (double H : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        run.m_modelHeight = H;
        run.SetUpRunLayout();
        EXPECT_NE(run.m_layoutRefusal.find("design height"), std::string::npos) << H;
    }
    // In the unit system of the project.
    app.m_unitSystem = UNITS_IMPERIAL;
    run.m_modelHeight = -1.0;
    run.SetUpRunLayout();
    EXPECT_NE(run.m_layoutRefusal.find("H\u00a0=\u00a0-3.28\u00a0ft"), std::string::npos) << run.m_layoutRefusal;
}

TEST_F(RunLayoutTest, RefusedRunShowsThePlainWarningAndStops)
{
    // A spacing its dialog takes, of more layers than a run takes.
    app.m_uniformSpacing = 0.05;
    std::string shown;
    S().OnDialog("IDD_WARNING1", [&](fw::headless::Driver& d) {
        shown = d.Text(2001);
        d.Click(fw::IDOK);
    });
    run.OnRun();
    EXPECT_NE(shown.find("N\u00a0=\u00a0116"), std::string::npos) << shown;
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(app.m_outsideRun, 1);
}

TEST_F(RunLayoutTest, FactorSwapSetsThirtyThreeFactorsToOneAndPutsThemBack)
{
    app.m_lfEhStatic = 1.5;
    app.m_lfLsSeismic = 0.5;
    app.m_lfEsSeismic = 0.65;
    app.m_rfBearingSeismic = 0.9;
    app.m_rfPulloutMetalSeismic = 1.2;
    app.m_lfEvInternal = 1.35;
    CQzApp before = app;
    run.SaveOrRestoreFactors(0);
    EXPECT_EQ(app.m_lfEhStatic, 1.0);
    EXPECT_EQ(app.m_rfBearingSeismic, 1.0);
    EXPECT_EQ(app.m_rfPulloutMetalSeismic, 1.0);
    EXPECT_EQ(app.m_lfEvInternal, 1.0);
    // The seismic surcharge factors are not swapped.
    EXPECT_EQ(app.m_lfLsSeismic, 0.5);
    EXPECT_EQ(app.m_lfEsSeismic, 0.65);
    run.SaveOrRestoreFactors(2); // does nothing
    EXPECT_EQ(app.m_lfEhStatic, 1.0);
    run.SaveOrRestoreFactors(1);
    EXPECT_EQ(app.m_lfEhStatic, 1.5);
    EXPECT_EQ(app.m_rfBearingSeismic, 0.9);
    EXPECT_EQ(app.m_lfEvInternal, 1.35);
    EXPECT_EQ(app.m_rfSlidingReinfSeismic, before.m_rfSlidingReinfSeismic);
    EXPECT_EQ(app.m_lfEsStatic, before.m_lfEsStatic);
}

} // namespace
} // namespace kolv::test
