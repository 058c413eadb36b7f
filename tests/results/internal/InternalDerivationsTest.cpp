// The values the internal stability screens derive, without a window: wall
// height, Rc by type, prescribed and actual with STATUS, the seismic
// strength ratios, the seismic Tmax and Tmd by method and opening, and the
// guards of the ratios.

#include "results/internal/InternalDerivations.h"

#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using internal::Factors;

class InternalDerivations : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.m_layoutLayerCount = 2;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_spacingOption = SPACING_MULTIPLE;
        for (int i = 0; i < 2; ++i) {
            app.m_layoutElevation[i] = 0.4 + i;
            app.m_layerLtds[i] = 30.0;
            app.m_tmaxDesign[i] = 12.0;
            app.m_intRatioStatic[i] = 1.5;
        }
        app.m_tributaryZ[0] = 0.0;
        app.m_tributaryZ[1] = 0.9;
        app.m_tributaryZ[2] = 1.9;
    }
};

TEST_F(InternalDerivations, WallHeightByGeometry)
{
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = 6.0;
    EXPECT_DOUBLE_EQ(internal::WallHeightShown(app, 1.0), 6.0);
    EXPECT_NEAR(internal::WallHeightShown(app, 3.28084), 19.685, 1e-3);
    app.m_geometryKind = 2;
    app.m_abutH = 4.5;
    app.m_trapH = 7.0;
    app.m_b2bH = 8.0;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    EXPECT_DOUBLE_EQ(internal::WallHeightShown(app, 1.0), 4.5);
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    EXPECT_DOUBLE_EQ(internal::WallHeightShown(app, 1.0), 7.0);
    app.m_structureKind = 9; // any other code: back-to-back
    EXPECT_DOUBLE_EQ(internal::WallHeightShown(app, 1.0), 8.0);
    // Superimposed: 3 + 2 plus the rise over an offset of 2 m at 45 degrees
    // (2 m) unless the slope's own rise is smaller (0.5 m).
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH1 = 3.0;
    app.m_superH2 = 2.0;
    app.m_superOffset = 2.0;
    app.m_superBackslope2 = 45.0;
    app.m_superBackslopeRise2 = 10.0;
    EXPECT_NEAR(internal::WallHeightShown(app, 1.0), 7.0, 1e-9);
    app.m_superBackslopeRise2 = 0.5;
    EXPECT_NEAR(internal::WallHeightShown(app, 1.0), 5.5, 1e-12);
}

TEST_F(InternalDerivations, RcAndPrescribedByTypeOutsideOneToFourTakeTypeFive)
{
    for (int t = 0; t < 5; ++t) {
        app.m_geosynRc[t] = 0.5 + 0.1 * t;
        app.m_geosynFs[t] = 1.1 + 0.1 * t;
        app.m_geosynRcAnl[t] = 0.2 + 0.1 * t;
    }
    const std::pair<int, int> cases[] = {{1, 0}, {4, 3}, {5, 4}, {0, 4}, {-3, 4}, {77, 4}};
    for (auto [type, slot] : cases) {
        app.m_geoLayerType[0] = app.m_geoLayerTypeAnl[0] = type;
        EXPECT_DOUBLE_EQ(internal::DesignRc(app, 0), app.m_geosynRc[slot]) << type;
        EXPECT_DOUBLE_EQ(internal::DesignPrescribed(app, 0), app.m_geosynFs[slot]) << type;
        EXPECT_DOUBLE_EQ(internal::AnalysisRc(app, 0), app.m_geosynRcAnl[slot]) << type;
    }
    // One type: type 1 whatever the layer says; CDR methods prescribe 1.
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    EXPECT_DOUBLE_EQ(internal::DesignRc(app, 0), 0.5);
    EXPECT_DOUBLE_EQ(internal::DesignPrescribed(app, 0), 1.1);
    app.m_designMethod = METHOD_AASHTO_2007;
    EXPECT_DOUBLE_EQ(internal::DesignPrescribed(app, 0), 1.0);
    // Rc per elevation replaces the analysis type's.
    app.m_rcPerElevation = 1;
    app.m_layerRcInput[0] = 0.77;
    EXPECT_DOUBLE_EQ(internal::AnalysisRc(app, 0), 0.77);
}

TEST_F(InternalDerivations, StatusAtEqualityPassesAndTheNotApplicableRule)
{
    EXPECT_TRUE(internal::StrengthPasses(1.5, 1.5));
    EXPECT_FALSE(internal::StrengthPasses(1.5, 1.4999));
    EXPECT_TRUE(internal::StrengthPasses(1.5, 1.0e6));        // zero demand: unbounded, passes
    EXPECT_FALSE(internal::StrengthPasses(0.0, 2.0));         // no usable requirement
    EXPECT_FALSE(internal::StrengthPasses(1.5, std::nan(""))); // no value
}

// Seismic prescribed 1.5 x 75 % = 1.125 under an allowable-stress method;
// the rows carry it and the seismic values of the navigator's opening.
TEST_F(InternalDerivations, DesignRowsStaticAndSeismicByOpening)
{
    app.m_geosynFs[0] = app.m_geosynFs[1] = 1.5;
    app.m_geoLayerType[0] = app.m_geoLayerType[1] = 1;
    app.m_seismicFsOverallPercent = 75.0;
    app.m_seisIntValueA[0] = 14.0;
    app.m_tmdAnalysis[0] = 3.0;
    app.m_strengthCdrSeismicAnalysis[0] = 1.125; // equals the prescribed: passes
    app.m_tmaxDesignSeis[0] = 15.0;
    app.m_tmdDesign[0] = 4.0;
    app.m_strengthCdrSeismicDesign[0] = 1.0;
    const Factors si{1.0, 1.0};
    auto st = internal::DesignGeosynRows(app, si, false, 1, false);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0].cells, (std::vector<std::string>{"0.40", "0.00", "0.90", "1.00", "30.00", "12.00", "0.00",
                                                     "1.500", "1.500"}));
    EXPECT_EQ(st[0].status, 1);
    auto nav = internal::DesignGeosynRows(app, si, true, 1, false);
    EXPECT_EQ(nav[0].cells[5], "14.00");
    EXPECT_EQ(nav[0].cells[6], "3.00");
    EXPECT_EQ(nav[0].cells[7], "1.125");
    EXPECT_EQ(nav[0].cells[8], "1.125");
    EXPECT_EQ(nav[0].status, 1);
    auto lay = internal::DesignGeosynRows(app, si, true, 2, false);
    EXPECT_EQ(lay[0].cells[5], "15.00");
    EXPECT_EQ(lay[0].cells[6], "4.00");
    EXPECT_EQ(lay[0].status, 0);
    // Imperial: 30 kN/m = 2055.57 lb/ft, 0.4 m = 1.31 ft; ratios unchanged.
    auto imp = internal::DesignGeosynRows(app, {3.28084, 68.519}, false, 1, false);
    EXPECT_EQ(imp[0].cells[0], "1.31");
    EXPECT_EQ(imp[0].cells[4], "2055.57");
    EXPECT_EQ(imp[0].cells[8], "1.500");
}

// Under CDR methods the seismic strength is the static one x 1.2 / 0.9
// (100 kN/m -> 133.33); a zero static factor gives "N/A", never inf.
TEST_F(InternalDerivations, SeismicStrengthRatioOfGeosyntheticsAndItsGuard)
{
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_layerLtds[0] = 100.0;
    auto rows = internal::DesignGeosynRows(app, {1, 1}, true, 2, true);
    EXPECT_EQ(rows[0].cells[4], "133.33");
    app.m_rfTensionGeosynStatic = 0.0;
    rows = internal::DesignGeosynRows(app, {1, 1}, true, 2, true);
    EXPECT_EQ(rows[0].cells[4], "N/A");
    auto arows = internal::AnalysisGeosynRows(app, {1, 1}, true, false);
    EXPECT_EQ(arows[0].cells[4], "N/A");
}

// Metal strips 1 / 0.75 and mats 0.85 / 0.65 under CDR methods: a static
// strength of 30 kN/m becomes 40.00 and 39.23; the ratio over Tmax + Tmd.
TEST_F(InternalDerivations, MetalSeismicStrengthAndRatioGuards)
{
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_seismicNotApplicable = 0;
    app.m_tmaxDesignSeis[0] = 15.0;
    app.m_tmdDesign[0] = 5.0;
    app.m_layerSpecCdrStatic[0] = 1.0;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    auto rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[5], "40.00");
    EXPECT_EQ(rows[0].cells[9], "2.000"); // 40 / (15 + 5)
    EXPECT_EQ(rows[0].status, 1);
    app.m_reinforcementKind = REINF_METAL_MAT;
    rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[5], "39.23"); // 30 x 0.85 / 0.65
    EXPECT_EQ(rows[0].cells[9], "1.962");
    // No demand: "N/A" and passing; no static factor: "N/A" and failing.
    app.m_tmaxDesignSeis[0] = app.m_tmdDesign[0] = 0.0;
    rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[9], "N/A");
    EXPECT_EQ(rows[0].status, 1);
    app.m_rfTensionMatsStatic = 0.0;
    rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[5], "N/A");
    EXPECT_EQ(rows[0].cells[9], "N/A");
    EXPECT_EQ(rows[0].status, 0);
    // Method 5 from the design layout: stored seismic Tmax / EV x EQ; a zero EV has no value.
    app.m_rfTensionMatsStatic = 0.65;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_tmaxDesignSeis[0] = 13.5;
    app.m_lfEvInternal = 1.35;
    app.m_lfEqInternal = 1.0;
    rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[6], "10.00");
    app.m_lfEvInternal = 0.0;
    rows = internal::DesignMetalRows(app, {1, 1}, true, 2);
    EXPECT_EQ(rows[0].cells[6], "N/A");
    EXPECT_EQ(rows[0].status, 0);
    // Static under method 5: strength over Tmax, 30 / 12 = 2.5; zero Tmax "N/A".
    rows = internal::DesignMetalRows(app, {1, 1}, false, 2);
    EXPECT_EQ(rows[0].cells[9], "2.500");
    app.m_tmaxDesign[0] = 0.0;
    rows = internal::DesignMetalRows(app, {1, 1}, false, 2);
    EXPECT_EQ(rows[0].cells[9], "N/A");
}

// ANALYSIS seismic Tmax by method: 5 unfactored x EQ, 6 nominal x EQ,
// others the B value; the extended table leaves EQ out. NCMA takes its own
// Tmd and ratio; a layer too short shows 0.000 and "N/A" in its detail.
TEST_F(InternalDerivations, AnalysisSeismicValuesByMethod)
{
    app.m_tmaxUnfactoredPass[0] = 10.0;
    app.m_intTmaxNominal[0] = 22.0;
    app.m_seisIntValueB[0] = 30.0;
    app.m_lfEqInternal = 1.5;
    app.m_designMethod = METHOD_AASHTO_2017;
    EXPECT_DOUBLE_EQ(internal::AnalysisSeismicTmax(app, 0, true), 15.0);
    EXPECT_DOUBLE_EQ(internal::AnalysisSeismicTmax(app, 0, false), 10.0);
    app.m_designMethod = METHOD_STIFFNESS_2020;
    EXPECT_DOUBLE_EQ(internal::AnalysisSeismicTmax(app, 0, true), 33.0); // 22 x 1.5
    EXPECT_DOUBLE_EQ(internal::AnalysisSeismicTmax(app, 0, false), 30.0);
    app.m_designMethod = METHOD_AASHTO_98;
    EXPECT_DOUBLE_EQ(internal::AnalysisSeismicTmax(app, 0, true), 30.0);
    app.m_ncmaActive = 1;
    app.m_seisDynIncrement[0] = 2.5;
    app.m_seisStrengthRatio[0] = 1.7;
    auto rows = internal::AnalysisGeosynRows(app, {1, 1}, true, false);
    EXPECT_EQ(rows[0].cells[6], "2.50");
    EXPECT_EQ(rows[0].cells[7], "1.700");
    app.m_layerTooShort[0] = 1;
    rows = internal::AnalysisGeosynRows(app, {1, 1}, true, false);
    EXPECT_EQ(rows[0].cells[7], "0.000");
    EXPECT_EQ(internal::AnalysisGeosynDetail(app, {1, 1}, 0, true, 6.0).actualText, "N/A");
}

TEST_F(InternalDerivations, DetailMembersForTheLayerScreen)
{
    app.m_geosynFs[0] = app.m_geosynFs[1] = 1.5;
    app.m_geoLayerType[1] = 1;
    app.m_seismicFsOverallPercent = 75.0;
    app.m_seisIntValueA[1] = 14.0;
    app.m_tmdAnalysis[1] = 3.0;
    app.m_strengthCdrSeismicAnalysis[1] = 1.2;
    const internal::LayerDetail d = internal::DesignGeosynDetail(app, {1, 1}, 1, true, 1, 6.0, false);
    fw::DialogArgs args;
    internal::PutDetailArgs(d, args);
    EXPECT_EQ(args.Int("m_layer"), 1);
    EXPECT_EQ(args.Int("m_layerCount"), 2);
    EXPECT_DOUBLE_EQ(args.Value("m_tmax"), 17.0); // 14 + 3: Tmd included
    EXPECT_EQ(args.Text("m_layerText"), "2");
    EXPECT_EQ(args.Text("m_minimumText"), "1.125");
    EXPECT_EQ(args.Text("m_actualText"), "1.200");
    EXPECT_DOUBLE_EQ(args.Value("m_viewWallHeight"), 6.0);
}

} // namespace
