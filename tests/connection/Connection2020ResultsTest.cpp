// Connection results under AASHTO 2017-2020 (method 5) and the Stiffness
// Method 2020 (method 6), against hand calculations.
//
// Common data: Tult = 1000 kN/m, RFc = 5, RFd = 2, RFid = 3 (Tal = 33.333),
// connection RFd = 2, φs = 0.9, φe = 1.2, Rc = 1; To = 20, Tmax = 25,
// Tmd = 10, T0 = 12, r = 0.8, S = 15, seismic To = 16; EQ load factor 1.0,
// EV 1.35.

#include "connection/Connection2020Results.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using conn::Connection2020ResultSet;

// Fills the global run with one layer of type 1 and returns it by reference, so a test can change
// single inputs before computing. It doesn't assign m_rcPerElevation, m_layerRcInput or
// m_tlotOption, so a second call in the same test leaves those as the previous case set them.
CQzApp& AnalysisRun(int method)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = method;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingTypeAnl = FACING_WRAP_AROUND;
    app.m_seismicNotApplicable = 0;
    app.m_layoutLayerCount = 1;
    // Types count from 1 but their arrays count from 0, so type 1 reads index 0 of the
    // geosynthetic and connection arrays below.
    app.m_geoLayerTypeAnl[0] = 1;
    app.m_geosynTultAnl[0] = 1000.0;
    app.m_geosynRFcAnl[0] = 5.0;
    app.m_geosynRFdAnl[0] = 2.0;
    app.m_geosynRFidAnl[0] = 3.0;
    app.m_geosynRcAnl[0] = 1.0;
    app.m_connRFdAnl[0] = 2.0;
    app.m_connCRuAnl[0] = 0.8;
    app.m_layerCRsAnl[0][0] = 0.5;
    // A percentage, not a fraction: 80 enters the seismic serviceability as 0.8.
    app.m_connSeismicPulloutPercentAnl = 80;
    app.m_rfConnGeosynStatic = 0.9;
    app.m_rfConnGeosynSeismic = 1.2;
    app.m_lfEqInternal = 1.0;
    app.m_lfEvInternal = 1.35;
    app.m_tmaxDesign[0] = 25.0;
    app.m_connForceAnalysis[0] = 20.0;
    app.m_connForceAnalysisSeis[0] = 16.0;
    app.m_tmdAnalysis[0] = 10.0;
    app.m_seisIntValueA[0] = 15.0;
    app.m_connRatioAnalysis[0] = 0.8;
    // Both fields get the same T0, because the expected TreqQ = 12 × 1.0 + 10 / 5 = 14 assumes 12.
    // Change them together.
    app.m_tmaxUnfactoredPass[0] = 12.0;
    app.m_intTmaxNominal[0] = 12.0;
    return app;
}

// Reads the global run at the moment of the call and fills a fresh result set, so inputs must be
// changed first. The extended flag selects the second table variant, which changes the seismic CDR
// and its demand but not the serviceability ratios.
Connection2020ResultSet Analysis(bool extended = false)
{
    Connection2020ResultSet rs;
    conn::ComputeConnectionAnalysis2020(theApp(), extended, rs);
    return rs;
}

// Reaches the CDR by two routes that must agree. In Tac / Treq, Rc and φs enlarge the demand; in
// column 9 over column 6 they reduce the strength and the demand stays To. For Rc 0.5 both give 80
// / 44.444 = 36 / 20 = 1.8.
TEST(Connection2020Analysis, CdrIsColumnNineOverColumnSix)
{
    struct Case {
        const char* what;
        int rcPerElevation;
        double rcInput;
        int tlot;
        double cdr, col6, col9, tultCon;
    };
    // Tac = 1000 × 0.8 / (5 × 2) = 80 whatever T-lot is.
    // Rc 1: Treq = 20 / 1 / 0.9 = 22.222 → CDR 3.6; col 6 = To = 20, col 9 = 80 × 0.9 = 72.
    // Rc 0.5 at the elevation: Treq = 44.444 → CDR 1.8; col 9 = 80 × 0.5 × 0.9 = 36.
    // User T-lot 800: Tult-con = 800 × 0.8 = 640, the rest unchanged.
    const Case cases[] = {{"type Rc", 0, 1.0, 0, 3.6, 20.0, 72.0, 800.0},
                          {"Rc per elevation", 1, 0.5, 0, 1.8, 20.0, 36.0, 800.0},
                          {"user T-lot", 0, 1.0, 1, 3.6, 20.0, 72.0, 640.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQzApp& app = AnalysisRun(METHOD_AASHTO_2017);
        app.m_rcPerElevation = c.rcPerElevation;
        app.m_layerRcInput[0] = c.rcInput;
        app.m_tlotOption = c.tlot;
        // Given in each case, but it counts only when the T-lot option is 1; with option 0
        // Tult-con stays 1000 × 0.8 = 800.
        app.m_typeTlot[0] = 800.0;
        const Connection2020ResultSet rs = Analysis();
        const auto& L = rs.layers[0];
        EXPECT_NEAR(L.tac, 80.0, 1e-9);
        EXPECT_NEAR(L.tultCon, c.tultCon, 1e-9);
        EXPECT_NEAR(L.cdrS, c.cdr, 1e-9);
        EXPECT_NEAR(L.reqStatic, c.col6, 1e-9);
        EXPECT_NEAR(L.availStatic, c.col9, 1e-9);
        EXPECT_NEAR(L.cdrS, L.availStatic / L.reqStatic, 1e-12);
    }
}

TEST(Connection2020Analysis, SeismicViewByMethodAndTheExtendedTablesVariant)
{
    // Method 5: TreqQ = 12 × 1.0 + 10/5 = 14; col 9 = 80 × 1.2 × 0.8 = 76.8 → 5.4857.
    AnalysisRun(METHOD_AASHTO_2017);
    Connection2020ResultSet rs = Analysis();
    EXPECT_NEAR(rs.layers[0].reqSeismic, 14.0, 1e-9);
    EXPECT_NEAR(rs.layers[0].cdrE, 76.8 / 14.0, 1e-9);
    EXPECT_NEAR(rs.layers[0].cdrE, rs.layers[0].availSeismic / rs.layers[0].reqSeismic, 1e-12);
    // Method 6: Deq = (25/1.35 + 2) × 1.0 = 20.5185 → 76.8 / 20.5185 = 3.7430.
    AnalysisRun(METHOD_STIFFNESS_2020);
    rs = Analysis();
    EXPECT_NEAR(rs.layers[0].cdrE, 3.74296, 1e-5);
    // Under method 6 the shown demand is still TreqQ while the CDR divides by Deq, so the CDR is
    // no longer the quotient of the two columns: 76.8 / 14 would be 5.4857, not 3.743.
    EXPECT_NEAR(rs.layers[0].reqSeismic, 14.0, 1e-9);
    // Extended table: p = 1 outside the CRult/CRcr case, φe on the method-6
    // TreqQ: 96 / 20.5185 = 4.6787; TreqQ = 14 × 1.2 = 16.8.
    rs = Analysis(true);
    // With p at 1 the 80 % drops out of the strength: 80 × 1.2 × 1 = 96 instead of 76.8.
    EXPECT_DOUBLE_EQ(rs.p, 1.0);
    EXPECT_NEAR(rs.layers[0].cdrE, 4.67870, 1e-5);
    EXPECT_NEAR(rs.layers[0].reqSeismic, 16.8, 1e-9);
}

TEST(Connection2020Analysis, PulloutRatiosAreTheRunsServiceabilityRatios)
{
    // Tser = 1000 × CRs 0.5 = 500, over the connection force and without a
    // resistance factor: static 500 × Rc / 20; seismic 500 × 80 % × Rc / 16
    // (the seismic To of the run). Not 500 × Rc × Rc × φs / 20, nor against
    // Tmd / RFc + T0 = 14.
    struct Case {
        const char* what;
        int method, rcPerElevation;
        double rc, pullS, pullE;
    };
    const Case cases[] = {{"method 5", METHOD_AASHTO_2017, 0, 1.0, 25.0, 25.0},
                          {"method 6", METHOD_STIFFNESS_2020, 0, 1.0, 25.0, 25.0},
                          {"Rc 0.5 at the elevation", METHOD_AASHTO_2017, 1, 0.5, 12.5, 12.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQzApp& app = AnalysisRun(c.method);
        app.m_rcPerElevation = c.rcPerElevation;
        app.m_layerRcInput[0] = c.rc;
        // The p of 1 in the extended variant must not reach the serviceability ratio, which keeps
        // its 80 %: 500 × 0.8 / 16 = 25, where p = 1 would give 31.25.
        for (bool extended : {false, true}) {
            const Connection2020ResultSet rs = Analysis(extended);
            EXPECT_NEAR(rs.layers[0].pullS, c.pullS, 1e-9);
            EXPECT_NEAR(rs.layers[0].pullE, c.pullE, 1e-9);
        }
        // AnalysisRun doesn't clear this flag, so it is switched off here before anything else
        // uses the run.
        app.m_rcPerElevation = 0;
    }
}

TEST(Connection2020Analysis, ZeroLoadAndZeroFactorsGiveNotApplicable)
{
    CQzApp& app = AnalysisRun(METHOD_AASHTO_2017);
    app.m_connForceAnalysis[0] = app.m_connForceAnalysisSeis[0] = 0.0;
    // T0 and Tmd stay at 12 and 10, so zero connection forces alone would leave the seismic CDR a
    // demand; the zero RFc is what takes it to "N/A".
    app.m_geosynRFcAnl[0] = 0.0;
    const Connection2020ResultSet rs = Analysis();
    const auto& L = rs.layers[0];
    for (double r : {L.cdrS, L.pullS, L.strS, L.cdrE, L.pullE, L.strE})
        EXPECT_EQ(results::RatioText(r, "%.3f"), "N/A");
    // A ratio that cannot be formed counts as met, so such a layer is not marked as failing.
    EXPECT_TRUE(L.cdrMetS);
    EXPECT_TRUE(L.cdrMetE);
}

TEST(Connection2020Analysis, TypeFiveAndImperial)
{
    CQzApp& app = AnalysisRun(METHOD_AASHTO_2017);
    app.m_geoLayerTypeAnl[0] = 0; // not 1 to 4: type 5
    // Half the Tult of type 1, which still sits at index 0: reading the wrong index would give Tac
    // 80 and CDR 3.6 instead of 40 and 1.8.
    app.m_geosynTultAnl[4] = 500.0;
    app.m_geosynRFcAnl[4] = 5.0;
    app.m_geosynRFdAnl[4] = 2.0;
    app.m_geosynRFidAnl[4] = 3.0;
    app.m_geosynRcAnl[4] = 1.0;
    app.m_connRFdAnl[4] = 2.0;
    app.m_connCRuAnl[4] = 0.8;
    const Connection2020ResultSet si = Analysis();
    EXPECT_EQ(si.layers[0].type, 5);
    EXPECT_NEAR(si.layers[0].cdrS, 1.8, 1e-9); // Tac = 40 → 40 / 22.222
    // Only the unit switch changes, the stored inputs keep their SI numbers. Forces are converted
    // on the way out and ratios must not move.
    app.m_unitSystem = UNITS_IMPERIAL;
    const Connection2020ResultSet us = Analysis();
    EXPECT_NEAR(us.layers[0].cdrS, si.layers[0].cdrS, 1e-12);
    EXPECT_NEAR(us.layers[0].cdrE, si.layers[0].cdrE, 1e-12);
    EXPECT_NEAR(us.layers[0].tac, 40.0 * 68.519, 1e-9);
}

// DESIGN, method 5, modular blocks with CRu 0.9 and CRs 0.5 of the layer.
CQzApp& DesignRun()
{
    // Tult and the reduction factors are not assigned here, so the expected Tac of 90 rests on the
    // values the run already holds for them.
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_seismicNotApplicable = 0;
    app.m_layoutLayerCount = 1;
    app.m_rfConnGeosynStatic = 0.9;
    app.m_rfConnGeosynSeismic = 1.2;
    app.m_lfEqInternal = 1.0;
    app.m_lfEvInternal = 1.35;
    app.m_layerCRu[0][0] = 0.9;
    app.m_layerCRs[0][0] = 0.5;
    app.m_tmaxDesign[0] = 25.0;
    app.m_tmaxUnfactoredPass[0] = 12.0;
    app.m_connForceDesign[0] = 20.0;
    app.m_connRatioDesign[0] = 0.8;
    app.m_tmaxDesignSeis[0] = 15.0;
    app.m_tmdDesign[0] = 10.0;
    app.m_tmdAnalysis[0] = 10.0;
    app.m_seisIntValueA[0] = 15.0;
    // The run's seismic load: (Tmax / EV + Tmd) x EQ = 25 / 1.35 + 10.
    app.m_tTotalSeismicB[0] = 25.0 / 1.35 + 10.0;
    app.m_connSeismicPulloutPercent = 80;
    return app;
}

// Keeps three seismic demands apart: TreqQ for the row of the view, Dq for the opening statement
// and the run's total load for the serviceability ratio.
TEST(Connection2020Design, StaticSeismicAndTheStatementFromDq)
{
    CQzApp& app = DesignRun();
    Connection2020ResultSet rs;
    conn::ComputeConnectionDesign2020(app, rs);
    const auto& L = rs.layers[0];
    // Tac = 1000 × 0.9 / (5 × 2) = 90; static CDR 90 × 0.9 / 20 = 4.05;
    // strength 33.333 × 0.9 / 20 = 1.5; serviceability 500 / 20 = 25.
    EXPECT_NEAR(L.tac, 90.0, 1e-9);
    EXPECT_NEAR(L.cdrS, 4.05, 1e-9);
    EXPECT_NEAR(L.strS, 1.5, 1e-9);
    EXPECT_NEAR(L.pullS, 25.0, 1e-9);
    // Seismic: TeqS = 0.8 × (15 + 2) = 13.6 → 40 / 13.6 = 2.9412;
    // serviceability, the run's: 500 × 80 % / (0.8 × 28.5185) = 400 /
    // 22.8148 = 17.532 (not against (2 + 12) × φe 1.2 = 16.8, 29.762);
    // Dq = 0.8 × (15 / 1.35 + 2) = 10.4889 → 108 / 10.4889 = 10.2966;
    // the view: TreqQ = 12 + 2 = 14 → 108 / 14 = 7.7143.
    EXPECT_NEAR(L.strE, 2.94118, 1e-5);
    EXPECT_NEAR(L.pullE, 17.5325, 1e-4);
    // The 108 in both CDRs is Tac 90 × φe 1.2, without the 80 % that the serviceability ratio
    // takes; the 40 of the strength ratio is 33.333 × 1.2.
    EXPECT_NEAR(L.cdrEOpening, 10.2966, 1e-4);
    EXPECT_NEAR(L.cdrE, 7.71429, 1e-5);
    EXPECT_EQ(rs.staticStatement, "All");
    EXPECT_EQ(rs.seismicStatement, "All");

    // S = 200: Dq = 0.8 × (148.148 + 2) = 120.12 → 0.899: the statement
    // says "Not all" while the view's row (TreqQ) still passes.
    app.m_seisIntValueA[0] = 200.0;
    // Fills the same result set again, so the checks below also show that the statement is renewed
    // and not left at "All".
    conn::ComputeConnectionDesign2020(app, rs);
    EXPECT_LT(rs.layers[0].cdrEOpening, 1.0);
    // The row's pass flag follows cdrE, whose TreqQ has no S in it and so stays at 14.
    EXPECT_TRUE(rs.layers[0].passSeismic);
    EXPECT_EQ(rs.seismicStatement, "Not all");
}

// The static failure must show in both the layer's flag and the statement. Without a seismic run
// the seismic statement is a single space, not an empty string, and its tail carries the "N/A".
TEST(Connection2020Design, StaticOnlyAndAFailingLayer)
{
    CQzApp& app = DesignRun();
    app.m_seismicNotApplicable = 1;
    app.m_connForceDesign[0] = 100.0; // CDR 90 × 0.9 / 100 = 0.81 < 1
    Connection2020ResultSet rs;
    conn::ComputeConnectionDesign2020(app, rs);
    EXPECT_NEAR(rs.layers[0].cdrS, 0.81, 1e-12);
    EXPECT_FALSE(rs.layers[0].passStatic);
    EXPECT_EQ(rs.staticStatement, "Not all");
    EXPECT_EQ(rs.seismicStatement, " ");
    EXPECT_EQ(rs.seismicStatementTail, "N/A");
}

} // namespace
