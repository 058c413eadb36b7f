// Connection results of metal walls against hand calculations. Common
// data: mats, LTDS = 450 kN/m, connection CRu 0.9 (type 1), specified value
// R = 1.5, To = 200, To,seismic = 300 (navigator), Ttotal,B = 400 with
// To/Tmax = 0.75 (layout screen: 300), Tmax = 100, Tmd = 20; EV 1.35, EQ 1.0.

#include "connection/MetalConnectionResults.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using conn::MetalConnectionResultSet;

// Fills the shared application object with one SI layer and returns a reference to that same
// object, so a test can override single fields before it calls Design. Only index 0 of the
// per-layer arrays is set.
CQzApp& DesignRun(int method)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = method;
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_seismicNotApplicable = 0;
    // With a specified value R of 1.0 this percentage gives a required seismic ratio of 0.75.
    app.m_seismicFsOverallPercent = 75.0;
    app.m_layoutLayerCount = 1;
    app.m_layoutElevation[0] = 1.0;
    app.m_layerLtds[0] = 450.0;
    app.m_layerRc[0] = 0.25;
    app.m_layerSh[0] = 1.0;
    // Tac follows this factor: 450 × 0.9 = 405.
    app.m_metalConnCRu[0] = 0.9;
    app.m_layerCRu[0][0] = 0.9;
    app.m_layerSpecCdrStatic[0] = 1.5;
    app.m_connForceDesign[0] = 200.0;
    app.m_connForceDesignSeis[0] = 300.0;
    app.m_tTotalSeismicB[0] = 400.0;
    app.m_connRatioDesign[0] = 0.75;
    app.m_tmaxDesign[0] = 100.0;
    app.m_tmdDesign[0] = 20.0;
    // The seismic row of method 5 divides Tmax by the EV factor and multiplies by the EQ factor
    // before adding Tmd: 100 / 1.35 × 1.0 + 20 = 94.074.
    app.m_lfEvInternal = 1.35;
    app.m_lfEqInternal = 1.0;
    app.m_rfTensionMatsStatic = 0.65;
    app.m_rfConnMatsStatic = 0.65;
    app.m_rfConnMatsSeismic = 0.85;
    return app;
}

// Reads the application object at the moment of the call and returns a separate result set. After
// changing an input, call it again: a set obtained earlier keeps its old numbers.
MetalConnectionResultSet Design(int openedFrom, bool extended = false)
{
    MetalConnectionResultSet rs;
    conn::ComputeMetalConnectionDesign(theApp(), openedFrom, extended, rs);
    return rs;
}

// The break ratios start from Tac (405 static) and the strength ratios from Tavail (450 static),
// so with equal loads the first is 0.9 times the second.
TEST(MetalConnectionDesign, ByMethodGroup)
{
    struct Case {
        const char* what;
        int method;
        bool extended;
        double breakS, strS, breakE, strE;
    };
    // ASD (method 2): Tavail = 450, Tac = 405; × R: 405 × 1.5 / 200 = 3.0375,
    // 450 × 1.5 / 200 = 3.375; seismic against 300: 2.025 and 2.25.
    // LRFD (method 3): φt = φs = 0.65, φe = 0.85: Tavail = 450, seismic
    // 450 / 0.65 × 0.85 = 588.46, Tac 405 and 529.62; × R as methods 0 to 2.
    // Method 5: no R; To,seismic = 100 / 1.35 × 1.0 + 20 = 94.074:
    // 405 / 200 = 2.025, 450 / 200 = 2.25, 529.62 / 94.074 = 5.6298, 588.46 / 94.074 = 6.2553.
    // Method 5, extended table: × R, To,seismic = 400 × 0.75 = 300.
    const Case cases[] = {
        {"ASD", METHOD_AASHTO_2002, false, 3.0375, 3.375, 2.025, 2.25},
        {"LRFD 3", METHOD_AASHTO_2007, false, 3.0375, 3.375, 529.615385 * 1.5 / 300, 588.461538 * 1.5 / 300},
        {"method 5", METHOD_AASHTO_2017, false, 2.025, 2.25, 5.629770, 6.255300},
        {"method 5 table", METHOD_AASHTO_2017, true, 3.0375, 3.375, 529.615385 * 1.5 / 300, 588.461538 * 1.5 / 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the common inputs again for each case, so that the cases differ only in method and
        // table.
        DesignRun(c.method);
        const MetalConnectionResultSet rs = Design(1, c.extended);
        const auto& L = rs.layers[0];
        // Some expected quotients are written to six decimals, which the tolerance of 1e-5 allows
        // for.
        EXPECT_NEAR(L.breakS, c.breakS, 1e-5);
        EXPECT_NEAR(L.strS, c.strS, 1e-5);
        EXPECT_NEAR(L.breakE, c.breakE, 1e-5);
        EXPECT_NEAR(L.strE, c.strE, 1e-5);
    }
}

TEST(MetalConnectionDesign, SeismicRowShownDiffersFromTheRatiosForce)
{
    DesignRun(METHOD_AASHTO_2017);
    // These two fields feed the row that is shown. The force behind the ratios still comes from
    // the Tmax of 100 and the Tmd of 20 that DesignRun stored.
    theApp().m_seisIntValueA[0] = 135.0;
    theApp().m_tmdAnalysis[0] = 30.0;
    const MetalConnectionResultSet rs = Design(1);
    const auto& L = rs.layers[0];
    // Shown: Tmax 135 / 1.35 × 1.0 = 100, Tmd 30, To 130; behind the ratios 94.074.
    EXPECT_NEAR(L.tmaxShown, 100.0, 1e-9);
    EXPECT_NEAR(L.tmdShown, 30.0, 1e-9);
    EXPECT_NEAR(L.toShown, 130.0, 1e-9);
    EXPECT_NEAR(L.toSeismic, 94.0741, 1e-4);
}

TEST(MetalConnectionDesign, PassRulesAt75PercentAndEquality)
{
    CQzApp& app = DesignRun(METHOD_AASHTO_2002);
    app.m_layerSpecCdrStatic[0] = 1.0;
    // R = 1: static strength 450 / 450 = 1.0 equals R: passes.
    app.m_connForceDesign[0] = 450.0;
    // Raises Tac to the full 450, so the static break ratio is 450 / 450 = 1.0 as well and meets R
    // exactly.
    app.m_metalConnCRu[0] = 1.0;
    // Seismic strength 450 / 375 = 1.2 against 0.75: passes (1.2 < 1.5 would fail at 100 %).
    app.m_connForceDesignSeis[0] = 375.0;
    MetalConnectionResultSet rs = Design(1);
    EXPECT_DOUBLE_EQ(rs.layers[0].strS, 1.0);
    EXPECT_TRUE(rs.layers[0].passStatic);
    EXPECT_DOUBLE_EQ(rs.layers[0].requiredE, 0.75);
    EXPECT_TRUE(rs.layers[0].passSeismic);
    EXPECT_EQ(rs.staticStatement, "All");
    // To = 451: 0.998 < 1: "Not all".
    app.m_connForceDesign[0] = 451.0;
    // 450 / 451 = 0.998 falls short of R, and one failing layer is enough to change the statement
    // for the whole wall.
    rs = Design(1);
    EXPECT_FALSE(rs.layers[0].passStatic);
    EXPECT_EQ(rs.staticStatement, "Not all");
}

TEST(MetalConnectionDesign, TypesZeroLoadAndImperial)
{
    CQzApp& app = DesignRun(METHOD_AASHTO_2002);
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_layoutLayerCount = 2;
    // Types count from 1 and the factor array from 0: type 3 reads index 2, and type 5 reads index
    // 4.
    app.m_metalLayerType[0] = 3;
    app.m_metalLayerType[1] = 8; // type 5
    app.m_metalConnCRu[2] = 0.7;
    app.m_metalConnCRu[4] = 0.6;
    // DesignRun fills the first layer only, so the second needs its own strength and specified
    // value.
    app.m_layerLtds[1] = 450.0;
    app.m_layerSpecCdrStatic[1] = 1.5;
    // Without a load there is no ratio to form: the text becomes "N/A" and the layer counts as
    // passing.
    app.m_connForceDesign[1] = 0.0;
    MetalConnectionResultSet rs = Design(2);
    EXPECT_NEAR(rs.layers[0].tacS, 315.0, 1e-9); // 450 × 0.7
    EXPECT_EQ(rs.layers[1].type, 5);
    EXPECT_NEAR(rs.layers[1].tacS, 270.0, 1e-9); // 450 × 0.6
    EXPECT_EQ(results::RatioText(rs.layers[1].breakS, "%.3f"), "N/A");
    EXPECT_TRUE(rs.layers[1].passStatic);
    // Single-type layouts take type 1 whatever the layer says.
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    // The first layer still carries type 3, yet the result is 450 × 0.9 = 405 from index 0 instead
    // of 315.
    rs = Design(2);
    EXPECT_NEAR(rs.layers[0].tacS, 405.0, 1e-9);
    // Imperial: forces × 68.519, ratios unchanged.
    app.m_unitSystem = UNITS_IMPERIAL;
    const MetalConnectionResultSet us = Design(2);
    EXPECT_NEAR(us.layers[0].tacS, 405.0 * 68.519, 1e-6);
    // Strength and load are both converted, so the factor cancels in the ratio. The set computed
    // in SI units just before serves as the reference.
    EXPECT_NEAR(us.layers[0].breakS, rs.layers[0].breakS, 1e-12);
    EXPECT_NEAR(us.layers[0].breakE, rs.layers[0].breakE, 1e-12);
}

// The inputs carry different numbers, so the resulting force shows which stored field each method
// read. The analysis takes no opening-screen argument, unlike the design calculation.
TEST(MetalConnectionAnalysis, SeismicForceByMethod)
{
    struct Case {
        const char* what;
        int method;
        int internal;
        bool extended;
        double toSeismic, tmax;
    };
    // Tmd 20; method 2: To,seismic = 250 stored. Method 5 Coherent Gravity:
    // 20 + 60 = 80 (extended table: 20 + 1.0 × 50 = 70). Method 6:
    // 40 × 1.0 + 20 = 60, static Tmax 40 × 1.35 = 54.
    const Case cases[] = {{"method 2", METHOD_AASHTO_2002, INTERNAL_SIMPLIFIED, false, 250.0, 110.0},
                          {"method 5 CG", METHOD_AASHTO_2017, INTERNAL_COHERENT_GRAVITY, false, 80.0, 110.0},
                          {"method 5 CG table", METHOD_AASHTO_2017, INTERNAL_COHERENT_GRAVITY, true, 70.0, 110.0},
                          {"method 6", METHOD_STIFFNESS_2020, INTERNAL_SIMPLIFIED, false, 60.0, 54.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQzApp& app = theApp();
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = c.method;
        app.m_internalMethod = c.internal;
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_seismicNotApplicable = 0;
        app.m_layoutLayerCount = 1;
        app.m_metalLayerTypeAnl[0] = 1;
        // The static Tmax for every case but method 6, which builds its own from the nominal 40
        // and the EV factor.
        app.m_tmaxAnalysis[0] = 110.0;
        app.m_intTmaxNominal[0] = 40.0;
        app.m_lfEvInternal = 1.35;
        app.m_lfEqInternal = 1.0;
        app.m_tmdAnalysis[0] = 20.0;
        // Used by method 5 with Coherent Gravity outside the extended table; the extended table
        // takes the unfactored 50 times the EQ factor instead.
        app.m_cgmLevelForce[0] = 60.0;
        app.m_tmaxUnfactoredPass[0] = 50.0;
        app.m_connForceAnalysisSeis[0] = 250.0;
        app.m_connTcBreakSeismic[0] = 400.0;
        app.m_connCdrBreakStatic[0] = 2.5;
        MetalConnectionResultSet rs;
        conn::ComputeMetalConnectionAnalysis(app, c.extended, rs);
        const auto& L = rs.layers[0];
        EXPECT_NEAR(L.toSeismic, c.toSeismic, 1e-9);
        EXPECT_NEAR(L.tmax, c.tmax, 1e-9);
        // The seismic ratio is formed here from the stored strength and the force of the method:
        // 400 / 250 = 1.6 for method 2, 400 / 80 = 5.0 for Coherent Gravity.
        EXPECT_NEAR(L.breakE, 400.0 / c.toSeismic, 1e-9);
        EXPECT_DOUBLE_EQ(L.breakS, 2.5); // the run's stored ratio
    }
}

} // namespace
