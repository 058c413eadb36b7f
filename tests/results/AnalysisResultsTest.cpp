// The ANALYSIS results derivation: the strain of the stiffness method, the
// notes the screen raises once, and the summary of the wall and its loads.

#include "results/AnalysisResults.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

// These tests put inputs and run results by hand into the shared application state, call the
// strain, summary or screen-value function on it, and compare the outcome with hand calculations.
// No run takes place, so each test must set the values its expectation depends on; SetUp writes
// only the fields it names. The state is metric throughout: an Imperial expectation is the metric
// input times a factor. The strain is written back into the state, while the summary is returned
// by value and has to be built again after each change.
class AnalysisResultsTest : public ::testing::Test {
protected:
    CQzApp& app = theApp();

    // Gives every test three layers at 0.5, 1.5 and 2.5 m, 4, 5 and 6 m long, all of type 1. Later
    // tests count on these numbers, such as 6 m for the longest layer.
    void SetUp() override
    {
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = METHOD_STIFFNESS_2020;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_layoutLayerCount = 3;
        for (int i = 0; i < 3; ++i) {
            app.m_layoutElevation[i] = 0.5 + i;
            app.m_layoutLength[i] = 4.0 + i;
            // The layout and the ANALYSIS input get the same lengths, so a length expectation
            // holds whichever of the two is read.
            app.m_geoLayerLengthAnl[i] = 4.0 + i;
            app.m_geoLayerTypeAnl[i] = 1;
        }
    }
};

TEST_F(AnalysisResultsTest, StrainIsTmaxOverPhiSfTimesJ2)
{
    // T = 25 kN/m, Tmd 5 kN/m, J2 = 1000 kN/m, phi_sf 0.8:
    // static 25 x 100 / 800 = 3.125 %, seismic 30 x 100 / 800 = 3.75 %.
    app.m_phiSf = 0.8;
    // Type numbers start at 1 and the property arrays at 0, so the type 2 given to layer 0 below
    // has to find its stiffness in slot 1.
    app.m_geosynJ2[1] = 1000.0;
    app.m_geosynEpsMax[1] = 2.5;
    app.m_geoLayerTypeAnl[0] = 2;
    app.m_tmaxAnalysisFirstPass[0] = 25.0;
    app.m_tmdAnalysis[0] = 5.0;
    results::ComputeStiffnessStrain(app);
    EXPECT_DOUBLE_EQ(app.m_strainStatic[0], 3.125);
    EXPECT_DOUBLE_EQ(app.m_strainSeismic[0], 3.75);
    const results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    // The summary keeps the type number itself, 2, and not the slot it selects.
    EXPECT_EQ(s.m_layerTypeStiff[0], 2);
    EXPECT_DOUBLE_EQ(s.m_layerJ2[0], 1000.0);
    EXPECT_DOUBLE_EQ(s.m_layerEpsMax[0], 2.5);
    EXPECT_TRUE(s.m_strainDefined[0]);
}

// Each case spoils one condition of a layer that would otherwise have a static strain of 25 x 100
// / (1 x 1000) = 2.5 %, so a 0 can only come from that condition.
TEST_F(AnalysisResultsTest, StrainWithoutStiffnessIsZeroAndNotShown)
{
    struct Case {
        const char* what;
        int kind, type;
        double phiSf, J2;
        // Cases that name no method run under the stiffness method, so what stops their strain is
        // the kind, the type or a zero divisor.
        int method = METHOD_STIFFNESS_2020;
    };
    const Case cases[] = {
        {"metal", REINF_METAL_STRIP, 1, 1.0, 1000.0},
        {"type 0", REINF_GEOGRID, 0, 1.0, 1000.0},
        {"type 6", REINF_GEOGRID, 6, 1.0, 1000.0},
        {"J2 0", REINF_GEOGRID, 1, 1.0, 0.0},
        {"phi_sf 0", REINF_GEOGRID, 1, 0.0, 1000.0},
        // No window of another method shows J(2%), phi_sf or a strain.
        {"AASHTO 2017-2020", REINF_GEOGRID, 1, 1.0, 1000.0, METHOD_AASHTO_2017},
        {"AASHTO 2002", REINF_GEOTEXTILE, 1, 1.0, 1000.0, METHOD_AASHTO_2002},
    };
    for (const Case& c : cases) {
        app.m_designMethod = c.method;
        app.m_reinforcementKind = c.kind;
        app.m_geoLayerTypeAnl[0] = c.type;
        app.m_phiSf = c.phiSf;
        // The stiffness always goes into the slot of type 1; types 0 and 6 must not borrow it.
        app.m_geosynJ2[0] = c.J2;
        app.m_tmaxAnalysisFirstPass[0] = 25.0;
        // The 7.0 stands for a result of an earlier run: the function has to overwrite it with 0,
        // not merely skip the layer.
        app.m_strainStatic[0] = app.m_strainSeismic[0] = 7.0;
        results::ComputeStiffnessStrain(app);
        EXPECT_EQ(app.m_strainStatic[0], 0.0) << c.what;
        EXPECT_EQ(app.m_strainSeismic[0], 0.0) << c.what;
        EXPECT_FALSE(results::BuildAnalysisSummary(app).m_strainDefined[0]) << c.what;
    }
}

TEST_F(AnalysisResultsTest, LoadNotesArePendingOnlyForAMixtureOfLevels)
{
    // Levels 0 to 3 (one more than the three layers).
    const int mixed[4] = {0, 1, 1, 0}, allOne[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 0};
    // A note is pending when the flags of the levels differ: 0, 1, 1, 0 raises it, four ones or
    // four zeros do not.
    for (int k = 0; k < 4; ++k) {
        app.m_levelIsolatedLoadNotIncluded[k] = mixed[k];
        app.m_levelStripLoadNotIncluded[k] = allOne[k];
        app.m_levelPointLoadNotIncluded[k] = none[k];
    }
    // Levels 0 to 3 are all 1 here, so reading one level too many would see a mixture and raise
    // the strip note.
    app.m_levelStripLoadNotIncluded[4] = 0; // beyond the levels: not read
    results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    EXPECT_EQ(s.m_isolatedNotePending, 1);
    EXPECT_EQ(s.m_stripNotePending, 0);
    EXPECT_EQ(s.m_pointNotePending, 0);

    // No layers: one level, all equal.
    app.m_layoutLayerCount = 0;
    // Only level 0 is left, which has nothing to differ from. The lengths of the three layers are
    // still in the state, yet the longest must be 0.
    s = results::BuildAnalysisSummary(app);
    EXPECT_EQ(s.m_isolatedNotePending, 0);
    EXPECT_EQ(s.m_maxLength, 0.0);
}

TEST_F(AnalysisResultsTest, TrialWedgeNoteNamesWhereTheSearchStopped)
{
    app.m_moWedgeResult[0] = 3.0;
    app.m_moWedgeResult[4] = 1.0;
    app.m_moWedgeResult[1] = 5.0;
    app.m_moWedgeResult[5] = 2.0;
    // Distances alone raise no note; one of the flags has to be set.
    EXPECT_EQ(results::BuildAnalysisSummary(app).m_moWedgeNotePending, 0);
    app.m_moWedgeFlag[1] = 1;
    results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    EXPECT_EQ(s.m_moWedgeNotePending, 1);
    // The static distance is the sum of entries 0 and 4: 3 + 1 = 4 m.
    EXPECT_DOUBLE_EQ(s.m_moWedgeDistance, 4.0);
    app.m_moWedgeFlag[3] = 1; // the seismic flags win
    app.m_unitSystem = UNITS_IMPERIAL;
    s = results::BuildAnalysisSummary(app);
    // Flag 1 is still set, but flag 3 switches to entries 1 and 5: 5 + 2 = 7 m, shown in feet.
    EXPECT_DOUBLE_EQ(s.m_moWedgeDistance, 7.0 * 3.28084);
}

TEST_F(AnalysisResultsTest, WallAndLoadSummaryInDisplayUnits)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_wallHeight = 6.0;
    app.m_backslopeRise = 1.0;
    app.m_deadSurcharge = 10.0;
    app.m_liveSurcharge = 12.0;
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0;
    app.m_stripPvLive[0] = 5.0;
    app.m_stripD[0] = 2.0;
    // The isolated and horizontal loads sit in the second slot, which shows that each load keeps
    // its index in the summary.
    app.m_isoPvDead[1] = 8.0;
    app.m_isoPvLive[1] = 2.0;
    app.m_horizPh[1] = 3.0;
    app.m_horizZh[1] = 0.5;
    app.m_runBatter = 4.0;
    app.m_frontSlopeKind = FRONT_SLOPE_3H_2V;
    app.m_frontSlopeHs = 2.0;
    const results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    EXPECT_DOUBLE_EQ(s.m_drawH, 6.0 * 3.28084);
    EXPECT_DOUBLE_EQ(s.m_drawBackslopeRise, 3.28084);
    EXPECT_DOUBLE_EQ(s.m_drawDeadSurcharge, 10.0 * 20.8846);
    EXPECT_DOUBLE_EQ(s.m_drawLiveSurcharge, 12.0 * 20.8846);
    EXPECT_EQ(s.m_drawHasStrip, 1);
    // Dead and live parts are added before the conversion: 20 + 5 = 25 kN/m. Line loads, point
    // loads and surcharges each have a factor of their own.
    EXPECT_DOUBLE_EQ(s.m_drawStripP[0], 25.0 * 68.519);
    EXPECT_DOUBLE_EQ(s.m_drawStripD[0], 2.0 * 3.28084);
    EXPECT_DOUBLE_EQ(s.m_drawIsoP[1], 10.0 * 224.8);
    EXPECT_DOUBLE_EQ(s.m_drawHorizP[1], 3.0 * 68.519);
    EXPECT_DOUBLE_EQ(s.m_drawHorizZh[1], 0.5 * 3.28084);
    // The batter is the same number in both unit systems.
    EXPECT_DOUBLE_EQ(s.m_drawBatter, 4.0);
    EXPECT_EQ(s.m_stripLiveActive, 1);
    // Lengths in display units for the report, the longest in metres.
    EXPECT_DOUBLE_EQ(s.m_layerLength[2], 6.0 * 3.28084);
    EXPECT_DOUBLE_EQ(s.m_layerElevation[1], 1.5 * 3.28084);
    EXPECT_DOUBLE_EQ(s.m_maxLength, 6.0);
    // 3H:2V front slope of 2 m: extent 1.5 x 2 m.
    EXPECT_DOUBLE_EQ(s.m_frontSlopeH, 2.0);
    // Both front slope values stay in metres although the project is Imperial; in feet the extent
    // would be 9.84.
    EXPECT_DOUBLE_EQ(s.m_frontSlopeExtent, 3.0);
}

TEST_F(AnalysisResultsTest, BridgeAbutmentSummaryTakesItsOwnLoads)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    app.m_abutH = 5.0;
    app.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    app.m_abutHasVerticalLoad = 1;
    app.m_abutPvDead = 100.0;
    app.m_abutPvLive = 50.0;
    app.m_abutLoadDistance = 1.2;
    app.m_abutPh = 7.0;
    app.m_abutD = 1.45;
    app.m_abutB = 0.2;
    app.m_frontSlopeKind = -1;
    const results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    EXPECT_DOUBLE_EQ(s.m_drawH, 5.0);
    EXPECT_EQ(s.m_drawHasStrip, 1);
    // The abutment's vertical load takes the first strip slot as dead plus live, 100 + 50, and the
    // second slot stays 0.
    EXPECT_DOUBLE_EQ(s.m_drawStripP[0], 150.0);
    EXPECT_EQ(s.m_drawStripP[1], 0.0);
    EXPECT_DOUBLE_EQ(s.m_drawStripD[0], 1.2);
    EXPECT_DOUBLE_EQ(s.m_drawHorizP[0], 7.0);
    // The distance is the difference of the two abutment lengths: 1.45 - 0.2 = 1.25 m.
    EXPECT_DOUBLE_EQ(s.m_drawHorizLb[0], 1.25);
    EXPECT_EQ(s.m_drawPointD, 0.0);
    EXPECT_EQ(s.m_frontSlopeH, 0.0);
    // Without a front slope the height is 0 but the extent falls back to 1, not 0.
    EXPECT_EQ(s.m_frontSlopeExtent, 1.0);
}

TEST_F(AnalysisResultsTest, SuperimposedRiseIsTheSmallerOfSlopeAndGivenRise)
{
    // Offset 2 m, upper backslope 45 degrees: tan 45 x 2 = 2 m against a
    // given rise of 1.5 m: 1.5 m; H = 3 + 2 + 1.5.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 3.0;
    app.m_superH2 = 2.0;
    app.m_superOffset = 2.0;
    app.m_superBackslope2 = 45.0;
    app.m_superBackslopeRise2 = 1.5;
    results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    EXPECT_DOUBLE_EQ(s.m_drawSuperRise, 1.5);
    EXPECT_DOUBLE_EQ(s.m_drawH, 6.5);
    // With 3 m given, the slope governs: tan 45 x 2 = 2 m. The tangent is not exact in floating
    // point, hence the tolerance.
    app.m_superBackslopeRise2 = 3.0;
    s = results::BuildAnalysisSummary(app);
    EXPECT_NEAR(s.m_drawSuperRise, 2.0, 1e-9);
}

TEST_F(AnalysisResultsTest, RequirementSetsByMethod)
{
    app.m_designMethod = METHOD_AASHTO_2002;
    results::AnalysisSummary s = results::BuildAnalysisSummary(app);
    // The expected requirements are read from the state, so the test checks which field a method
    // uses and not its default value.
    EXPECT_DOUBLE_EQ(s.m_minPullout, app.m_fsPullout);
    EXPECT_DOUBLE_EQ(s.m_seismicBearingPercent, app.m_seismicFsBearingPercent);
    EXPECT_EQ(s.m_rfConnRatioStatic, 1.0);
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_rfConnMatsStatic = 0.9;
    app.m_rfTensionMatsStatic = 0.0; // no resistance factor: no ratio
    s = results::BuildAnalysisSummary(app);
    EXPECT_DOUBLE_EQ(s.m_minBearing, app.m_cdrBearing);
    EXPECT_EQ(s.m_seismicOverallPercent, 100.0);
    EXPECT_EQ(s.m_rfConnRatioStatic, 0.0);
    app.m_designMethod = METHOD_STIFFNESS_2020;
    s = results::BuildAnalysisSummary(app);
    // The mat factors are still 0.9 and 0, yet the stiffness method gives 1 for both factor and
    // ratio: it does not take them from the mats.
    EXPECT_EQ(s.m_rfConnStatic, 1.0);
    EXPECT_EQ(s.m_rfConnRatioStatic, 1.0);
}

} // namespace

namespace {

TEST_F(AnalysisResultsTest, ZeroTensionFactorLeavesNoConnectionStrength)
{
    // Metal strips under AASHTO 2007: connection factor 0.9 over a tension
    // factor of 0 has no value; the available strengths become 0 and fail
    // rather than taking the connection factor unreduced.
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_rfConnStripsStatic = 0.9;
    app.m_rfTensionStripsStatic = 0.0;
    engine::AnalysisScreenValues s;
    engine::SetAnalysisScreenMembers(app, s);
    EXPECT_EQ(s.m_phiConnStaticRel, 0.0);
    EXPECT_EQ(s.m_phiConnSeismicRel, 0.0);
    app.m_rfTensionStripsStatic = 0.75;
    // The same object is filled again, so 0.9 / 0.75 = 1.2 also has to replace the 0 of the first
    // call.
    engine::SetAnalysisScreenMembers(app, s);
    EXPECT_DOUBLE_EQ(s.m_phiConnStaticRel, 1.2);
}

} // namespace
