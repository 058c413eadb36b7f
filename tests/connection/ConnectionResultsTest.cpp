// Per-layer connection results of geosynthetic walls, against hand
// calculations from the formulas of the connection screens.
//
// Common data unless a case says otherwise (the design state's defaults):
// Tult = 1000 kN/m, RFc = 5, RFd = 2, RFid = 3 (Ta = 1000 / 30 = 33.333,
// Ta2 = 1000 / 10 = 100), Rc = 1; connection RFd = 2, RFc = 5, CRu = 0.9,
// CRs = 0.5, required Fs 1.5 everywhere.

#include "connection/ConnectionResults.h"

#include "engine/AnalysisColumns.h"
#include "results/ResultRules.h"
#include "results/design/DesignResults.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using conn::ConnectionResultSet;

// A DESIGN run of method 2 (ASD) with one layer, modular blocks with CRu/CRs
// data: To = 20, Tmax = 25; seismic T1 = 15, T2 = 10, r = To/Tmax = 0.8,
// To,e = 24 (navigator) or Ttotal,B = 30 (layout screen: 30 × 0.8 = 24).
CQzApp& DesignRun()
{
    // Writes into the shared application object, so a test calls this first and then overrides
    // single fields. Tult, the reduction factors and the required Fs are not set here; the
    // expected numbers rest on their defaults.
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_seismicNotApplicable = 0;
    app.m_seismicFsOverallPercent = 75.0;
    app.m_layoutLayerCount = 1;
    app.m_layoutElevation[0] = 0.5;
    app.m_connForceDesign[0] = 20.0;
    app.m_tmaxDesign[0] = 25.0;
    // The ratio is stored by hand and not recomputed from the two forces above. A test that
    // changes To keeps r = 0.8 unless it also sets this field.
    app.m_connRatioDesign[0] = 0.8;
    app.m_seisIntValueA[0] = 15.0;
    app.m_tmdAnalysis[0] = 10.0;
    app.m_connForceDesignSeis[0] = 24.0;
    app.m_tmaxDesignSeis[0] = 15.0;
    app.m_tmdDesign[0] = 10.0;
    // 30 × 0.8 gives the same 24 as the stored seismic connection force, so both openers reach one
    // To,e and can share one set of expected values.
    app.m_tTotalSeismicB[0] = 30.0;
    // The first index is the reinforcement type less one, the second the layer.
    app.m_layerCRu[0][0] = 0.9;
    app.m_layerCRs[0][0] = 0.5;
    return app;
}

// Runs the calculation on the current application state; openedFrom is 1 for the navigator and 2
// for the layout screen. A fresh result set is filled on each call, so changes to the state show
// up at the next call.
ConnectionResultSet Design(int openedFrom)
{
    ConnectionResultSet rs;
    conn::ComputeConnectionDesign(theApp(), openedFrom, rs);
    return rs;
}

TEST(ConnectionDesign, AsdBlocksFromBothOpeners)
{
    DesignRun();
    for (int opener : {1, 2}) {
        SCOPED_TRACE(opener);
        const ConnectionResultSet rs = Design(opener);
        ASSERT_EQ(rs.n, 1);
        const conn::ConnectionLayer& L = rs.layers[0];
        // TcS = 1000 × 0.9 / (2 × 5) = 90; TpS = 1000 × 0.5 = 500; Ta = 33.333.
        EXPECT_NEAR(L.tcS, 90.0, 1e-9);
        EXPECT_NEAR(L.tpS, 500.0, 1e-9);
        EXPECT_NEAR(L.ta, 33.3333, 1e-4);
        // Ta2 leaves out RFid: 1000 / (2 × 5). Ta divides by RFid = 3 as well.
        EXPECT_NEAR(L.ta2, 100.0, 1e-9);
        // Static: break 90/20 = 4.5, pullout 500/20 = 25, strength 33.333/20 = 1.6667.
        EXPECT_NEAR(L.breakS, 4.5, 1e-9);
        EXPECT_NEAR(L.pullS, 25.0, 1e-9);
        EXPECT_NEAR(L.strS, 1.66667, 1e-5);
        // Seismic, V = 80 % (blocks with CRu/CRs): TcE = 90, TpE = 400.
        // TeqS = 0.8 × (15 + 10/5) = 13.6; TeqC = 0.8 × (15 + 10/5) = 13.6.
        // break 90/13.6 = 6.6176; pullout 400/24 = 16.667; strength 33.333/13.6 = 2.4510.
        EXPECT_NEAR(L.tpE, 400.0, 1e-9);
        EXPECT_NEAR(L.toE, 24.0, 1e-9);
        EXPECT_NEAR(L.breakE, 6.61765, 1e-5);
        // Pullout is judged against To,e = 24 itself, while break and strength use the equivalent
        // load 13.6, in which T2 is divided by the creep factor.
        EXPECT_NEAR(L.pullE, 16.6667, 1e-4);
        EXPECT_NEAR(L.strE, 2.45098, 1e-5);
        EXPECT_TRUE(L.passStatic);
        // The seismic ratios are held against 1.5 × 0.75 = 1.125; the lowest of them here is
        // strength at 2.451.
        EXPECT_TRUE(L.passSeismic);
        EXPECT_EQ(rs.staticStatement, "All");
        EXPECT_EQ(rs.seismicStatement, "All");
        EXPECT_EQ(rs.seismicStatementTail, "connections meet design requirements.");
    }
}

// Under LRFD the resistance factors multiply the strengths, and the required ratios for break and
// strength drop to 1.
TEST(ConnectionDesign, LrfdAppliesResistanceFactorsAndUnitRequirements)
{
    CQzApp& app = DesignRun();
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_rfConnGeosynStatic = 0.9;
    // The static factor equals CRu (both 0.9), so the static break value cannot tell them apart.
    // The seismic 1.2 does: 108 comes out only if this factor and CRu are each applied once.
    app.m_rfConnGeosynSeismic = 1.2;
    const ConnectionResultSet rs = Design(1);
    const conn::ConnectionLayer& L = rs.layers[0];
    EXPECT_TRUE(rs.lrfd);
    // The 75 % set in DesignRun is still in the state, but the seismic reduction of the required
    // Fs belongs to ASD and must not be applied here.
    EXPECT_DOUBLE_EQ(rs.seismicRequiredPercent, 100.0);
    // Rb = Rs = 1, Rp stays 1.5.
    EXPECT_DOUBLE_EQ(L.rb, 1.0);
    EXPECT_DOUBLE_EQ(L.rs, 1.0);
    EXPECT_DOUBLE_EQ(L.rp, 1.5);
    // TcS = 1000 × 0.9 × 0.9 / 10 = 81 → 81/20 = 4.05; strength 33.333 × 0.9 / 20 = 1.5.
    EXPECT_NEAR(L.tcS, 81.0, 1e-9);
    EXPECT_NEAR(L.breakS, 4.05, 1e-9);
    EXPECT_NEAR(L.strS, 1.5, 1e-9);
    // TcE = 1000 × 1.2 × 0.9 / 10 = 108 → 108 / 13.6 = 7.9412; strength 33.333 × 1.2 / 13.6 = 2.9412.
    EXPECT_NEAR(L.breakE, 7.94118, 1e-5);
    EXPECT_NEAR(L.strE, 2.94118, 1e-5);
}

// In this mode the connection strength comes from CRs = 0.5 and is divided by RFd alone, without
// creep. T2 is scaled by CRs/CRu instead of 1/RFc: 10 × 0.5 / 0.9 = 5.556.
TEST(ConnectionDesign, CRultCRcrCaseHasNoPulloutCriterion)
{
    CQzApp& app = DesignRun();
    app.m_useConnectionCRultCRcr = 1;
    // This percentage lowers the seismic break strength, 250 to 200. In the CRu/CRs mode TcE stays
    // equal to TcS and the 80 % acts on pullout.
    app.m_connSeismicRsPercent = 80;
    app.m_connFsLongTerm[0] = 1.4;
    const ConnectionResultSet rs = Design(1);
    const conn::ConnectionLayer& L = rs.layers[0];
    EXPECT_TRUE(rs.crultCrcr);
    EXPECT_FALSE(rs.pulloutTested);
    // TcS = 1000 × 0.5 / 2 = 250 → 12.5; TcE = 250 × 0.8 = 200.
    // TeqC = 0.8 × (15 + 10 × 0.5 / 0.9) = 16.4444 → 200 / 16.4444 = 12.1622.
    EXPECT_NEAR(L.tcS, 250.0, 1e-9);
    EXPECT_NEAR(L.breakS, 12.5, 1e-9);
    EXPECT_NEAR(L.tcE, 200.0, 1e-9);
    EXPECT_NEAR(L.breakE, 12.1622, 1e-4);
    // The required break ratio is the layer's long-term Fs from the state, not the general 1.5.
    EXPECT_DOUBLE_EQ(L.rb, 1.4);
    // A criterion that is not tested carries a huge finite ratio, so comparing it with a required
    // value cannot produce a failure.
    EXPECT_DOUBLE_EQ(L.pullS, 1.0e7);
    EXPECT_DOUBLE_EQ(L.pullE, 1.0e7);
}

// The pullout ratio is still computed for every facing here, but it decides the pass for the
// modular blocks alone.
TEST(ConnectionDesign, PanelsAndWrapAroundLeavePulloutOutOfThePass)
{
    CQzApp& app = DesignRun();
    app.m_connForceDesign[0] = 400.0; // pullout 500/400 = 1.25 < 1.5
    // Strength becomes 30000 / 30 / 400 = 2.5, so a failure can come from pullout only.
    app.m_geosynTult[0] = 30000.0;   // strength and break far above
    for (int facing : {FACING_WRAP_AROUND, FACING_FULL_HEIGHT_PRECAST, FACING_MODULAR_BLOCKS}) {
        SCOPED_TRACE(facing);
        app.m_facingType = facing;
        // CRs is cut by the same factor of 30 by which Tult was raised, which holds TpS at 500 and
        // the pullout ratio at 1.25.
        app.m_layerCRs[0][0] = 0.5 / 30.0; // TpS = 500
        const ConnectionResultSet rs = Design(1);
        const conn::ConnectionLayer& L = rs.layers[0];
        EXPECT_NEAR(L.pullS, 1.25, 1e-9);
        EXPECT_EQ(L.passStatic, facing != FACING_MODULAR_BLOCKS);
        // V: 1 for panels, 80 % otherwise.
        EXPECT_DOUBLE_EQ(rs.seismicStrengthFactor, facing == FACING_FULL_HEIGHT_PRECAST ? 1.0 : 0.8);
    }
}

TEST(ConnectionDesign, EqualityPassesAndAsdSeismicAt75Percent)
{
    CQzApp& app = DesignRun();
    // Ta = 900 / 30 = 30 → static strength 30 / 20 = 1.5 = Rs: passes.
    app.m_geosynTult[0] = 900.0;
    // Seismic: r = 1, T1 = 30, T2 = 0 → TeqS = 30 → strength 30/30 = 1.0;
    // required 1.5 × 0.75 = 1.125: fails. With Tult 1080, Ta = 36 → 1.20: passes.
    app.m_connRatioDesign[0] = 1.0;
    // With T2 = 0 the creep factor drops out of the equivalent load, so TeqS is simply r × T1 =
    // 30.
    app.m_seisIntValueA[0] = 30.0;
    app.m_tmdAnalysis[0] = 0.0;
    ConnectionResultSet rs = Design(1);
    EXPECT_DOUBLE_EQ(rs.layers[0].strS, 1.5);
    // The ratio equals the requirement exactly, so this fails if the comparison is ever made
    // strict.
    EXPECT_TRUE(rs.layers[0].strengthMetS);
    EXPECT_FALSE(rs.layers[0].strengthMetE);
    EXPECT_EQ(rs.seismicStatement, "Not all");
    app.m_geosynTult[0] = 1080.0;
    rs = Design(1);
    // 1.2 lies between 1.125 and 1.5: the layer passes only because the requirement is reduced to
    // 75 %.
    EXPECT_NEAR(rs.layers[0].strE, 1.2, 1e-12);
    EXPECT_TRUE(rs.layers[0].passSeismic);
    EXPECT_EQ(rs.seismicStatement, "All");
}

// Layer types are numbered from 1 and index the per-type arrays at type less one. A stored type
// outside 1 to 4 is treated as type 5, so both layers read index 4.
TEST(ConnectionDesign, TypeFiveLayerReadsTheFifthType)
{
    CQzApp& app = DesignRun();
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_layoutLayerCount = 2;
    app.m_geoLayerType[0] = 9; // not 1 to 4: type 5
    app.m_geoLayerType[1] = 5;
    // Half the default Tult of the first type. Reading index 0 by mistake would give 90 / 20 = 4.5
    // instead of 2.25.
    app.m_geosynTult[4] = 500.0;
    app.m_layerCRu[4][0] = app.m_layerCRu[4][1] = 0.9;
    app.m_connForceDesign[1] = 20.0;
    app.m_connRatioDesign[1] = 0.8;
    const ConnectionResultSet rs = Design(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rs.layers[i].type, 5);
        // 500 × 0.9 / 10 = 45 → 45 / 20 = 2.25.
        EXPECT_NEAR(rs.layers[i].breakS, 2.25, 1e-9);
    }
}

// A zero divisor must yield a finite ratio that prints as N/A and counts as met, not an infinity,
// a NaN or a failure.
TEST(ConnectionDesign, ZeroLoadAndZeroFactorsGiveNotApplicableNeverFail)
{
    CQzApp& app = DesignRun();
    app.m_connForceDesign[0] = 0.0;
    app.m_connRFc[0] = 0.0; // TeqC and TcS have no value
    app.m_geosynRFc[0] = 0.0; // Ta and TeqS have no value
    const ConnectionResultSet rs = Design(1);
    const conn::ConnectionLayer& L = rs.layers[0];
    // The seismic pullout ratio is left out because none of its inputs is zeroed: it remains 400 /
    // 24.
    for (double r : {L.breakS, L.pullS, L.strS, L.breakE, L.strE}) {
        EXPECT_TRUE(std::isfinite(r));
        EXPECT_EQ(results::RatioText(r, "%.3f"), "N/A");
    }
    EXPECT_TRUE(L.passStatic);
    EXPECT_TRUE(L.passSeismic);
}

TEST(ConnectionDesign, StaticOnlyStatements)
{
    CQzApp& app = DesignRun();
    app.m_seismicNotApplicable = 1;
    app.m_connForceDesign[0] = 200.0; // strength 0.167: fails
    const ConnectionResultSet rs = Design(2);
    EXPECT_EQ(rs.staticStatement, "Not all");
    // The empty seismic statement is a single blank, not an empty string, and the tail carries the
    // N/A.
    EXPECT_EQ(rs.seismicStatement, " ");
    EXPECT_EQ(rs.seismicStatementTail, "N/A");
}

// The state keeps its SI values when the unit system changes; the conversion happens while the
// result set is filled. Strengths and loads scale alike, so their ratios must not move.
TEST(ConnectionDesign, ImperialGivesTheSameRatios)
{
    CQzApp& app = DesignRun();
    const ConnectionResultSet si = Design(1);
    app.m_unitSystem = UNITS_IMPERIAL;
    const ConnectionResultSet us = Design(1);
    const auto& a = si.layers[0];
    const auto& b = us.layers[0];
    // Pointers to members let one loop compare the six ratios, with a tolerance relative to each
    // value.
    for (auto m : {&conn::ConnectionLayer::breakS, &conn::ConnectionLayer::pullS, &conn::ConnectionLayer::strS,
                   &conn::ConnectionLayer::breakE, &conn::ConnectionLayer::pullE, &conn::ConnectionLayer::strE})
        EXPECT_NEAR(a.*m, b.*m, 1e-9 * (a.*m));
    EXPECT_NEAR(b.to, 20.0 * 68.519, 1e-9);
    EXPECT_NEAR(b.elevation, 0.5 * 3.28084, 1e-12);
}

TEST(ConnectionDesign, AgreesWithTheRunsStoredConnectionValues)
{
    // The DESIGN results derive the same break, strength and seismic break
    // values for the layout screen's opener; one LRFD run, blocks.
    CQzApp& app = DesignRun();
    app.m_designMethod = METHOD_AASHTO_2007;
    results::DesignResultsValues v;
    // The requirements are put into v first, then handed on to the connection step, which stores
    // its values in the m_dsnConn arrays compared below.
    results::SetDesignRequirements(app, v);
    results::ComputeDesignConnection(app, v);
    const ConnectionResultSet rs = Design(2);
    const conn::ConnectionLayer& L = rs.layers[0];
    EXPECT_NEAR(L.tcS, app.m_dsnConnTcBreakStatic[0], 1e-9);
    EXPECT_NEAR(L.breakS, app.m_dsnConnCdrBreakStatic[0], 1e-9);
    EXPECT_NEAR(L.strS, app.m_dsnConnCdrTavailStatic[0], 1e-9);
    EXPECT_NEAR(L.breakE, app.m_dsnConnCdrBreakSeismic[0], 1e-9);
    EXPECT_NEAR(L.pullS, app.m_dsnConnCdrPullStatic[0], 1e-9);
}

// ANALYSIS run, method 2, one layer: To = 20, S = 15, Tmd = 10, r = 0.8,
// To,e = 24.
CQzApp& AnalysisRun(int facing)
{
    // ANALYSIS reads its own set of input fields for facing, material and connection data. Tult
    // and the reduction factors are written out here, so the hand calculations do not lean on
    // defaults for them.
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingTypeAnl = facing;
    app.m_seismicNotApplicable = 0;
    app.m_layoutLayerCount = 1;
    app.m_layoutElevation[0] = 0.5;
    app.m_geoLayerTypeAnl[0] = 1;
    app.m_geosynTultAnl[0] = 1000.0;
    app.m_geosynRFcAnl[0] = 5.0;
    app.m_geosynRFdAnl[0] = 2.0;
    app.m_geosynRFidAnl[0] = 3.0;
    app.m_connRFdAnl[0] = 2.0;
    app.m_connRFcAnl[0] = 5.0;
    // The type's CRu (0.8) differs from the layer's CRu (0.9) below, so the resulting strength, 80
    // or 90, shows which one was read.
    app.m_connCRuAnl[0] = 0.8;
    app.m_layerCRuAnl[0][0] = 0.9;
    app.m_layerCRsAnl[0][0] = 0.5;
    app.m_connSeismicPulloutPercentAnl = 80;
    app.m_connForceAnalysis[0] = 20.0;
    app.m_connRatioAnalysis[0] = 0.8;
    app.m_seisIntValueA[0] = 15.0;
    app.m_tmdAnalysis[0] = 10.0;
    app.m_connForceAnalysisSeis[0] = 24.0;
    return app;
}

ConnectionResultSet Analysis()
{
    ConnectionResultSet rs;
    conn::ComputeConnectionAnalysis(theApp(), rs);
    return rs;
}

TEST(ConnectionAnalysis, ByFacing)
{
    struct Case {
        int facing;
        double tcS, breakS, pullE;
    };
    // Wrap-around: CRu 0.8 of the type: 1000 × 0.8 / 10 = 80 → 4.0; k = 0.8: 400 / 24.
    // Panels: the same strength, k = 1: 500 / 24.
    // Blocks: CRu 0.9 of the layer: 90 → 4.5; k = 0.8.
    const Case cases[] = {{FACING_WRAP_AROUND, 80.0, 4.0, 400.0 / 24.0},
                          {FACING_SEGMENTAL_PANELS, 80.0, 4.0, 500.0 / 24.0},
                          {FACING_MODULAR_BLOCKS, 90.0, 4.5, 400.0 / 24.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        // The state is set up again for each case, as only the facing may differ between them.
        AnalysisRun(c.facing);
        const ConnectionResultSet rs = Analysis();
        const conn::ConnectionLayer& L = rs.layers[0];
        EXPECT_NEAR(L.tcS, c.tcS, 1e-9);
        EXPECT_NEAR(L.breakS, c.breakS, 1e-9);
        EXPECT_NEAR(L.pullE, c.pullE, 1e-9);
        // TeqS = 0.8 × (15 + 10/5) = 13.6 → 33.333 / 13.6 = 2.4510.
        EXPECT_NEAR(L.strE, 2.45098, 1e-5);
    }
}

TEST(ConnectionAnalysis, BlocksWithCRultCRcr)
{
    CQzApp& app = AnalysisRun(FACING_MODULAR_BLOCKS);
    app.m_useConnectionCRultCRcr = 1;
    app.m_connRFdLongTerm[0] = 2.0;
    // Differs from the 80 % pullout percentage set in AnalysisRun, so TcE = 175 shows that this
    // field was used; the other would give 200.
    app.m_connSeismicRsPercent = 70;
    const ConnectionResultSet rs = Analysis();
    const conn::ConnectionLayer& L = rs.layers[0];
    // TcS = 1000 × 0.5 / 2 = 250 → 12.5; TcE = 250 × 0.7 = 175;
    // TeqC = 0.8 × (15 + 10 × 0.5 / 0.9) = 16.4444 → 175 / 16.4444 = 10.6419.
    EXPECT_NEAR(L.breakS, 12.5, 1e-9);
    EXPECT_NEAR(L.tcE, 175.0, 1e-9);
    EXPECT_NEAR(L.breakE, 10.6419, 1e-4);
}

TEST(ConnectionAnalysis, NcmaStrengthsAndLoads)
{
    CQzApp& app = AnalysisRun(FACING_MODULAR_BLOCKS);
    // This flag alone switches to the NCMA rules here; the design method field still holds AASHTO
    // 2002.
    app.m_ncmaActive = 1;
    // Under NCMA the CRu and CRs fields hold strengths in kN/m, not ratios to Tult, so they are
    // used without Tult or reduction factors.
    app.m_layerCRuAnl[0][0] = 30.0; // Tcl, kN/m
    app.m_layerCRsAnl[0][0] = 24.0; // Tcs, kN/m
    app.m_seisDynIncrement[0] = 10.0;
    app.m_seisTotalLoadA[0] = 25.0;
    const ConnectionResultSet rs = Analysis();
    const conn::ConnectionLayer& L = rs.layers[0];
    // The 80 % from AnalysisRun is ignored under NCMA. Applied, it would turn the service strength
    // of 24 into 19.2.
    EXPECT_DOUBLE_EQ(rs.seismicStrengthFactor, 1.0);
    // Failure 30 / 20 = 1.5, service 24 / 20 = 1.2.
    EXPECT_NEAR(L.breakS, 1.5, 1e-12);
    EXPECT_NEAR(L.pullS, 1.2, 1e-12);
    // TeqS = (15 + 10) / 5 × 0.8 = 4 → 33.333 / 4 = 8.3333;
    // TeqC = (15 + 10 / 1) × 0.8 = 20 → 30 / 20 = 1.5; service 24 / 25 = 0.96.
    EXPECT_NEAR(L.teqS, 4.0, 1e-12);
    EXPECT_NEAR(L.strE, 8.33333, 1e-5);
    EXPECT_NEAR(L.breakE, 1.5, 1e-12);
    // The service ratio takes the total load of 25 as it stands, without the factor r = 0.8.
    EXPECT_NEAR(L.pullE, 0.96, 1e-12);
}

TEST(ConnectionAnalysis, AgreesWithTheRunsStoredRatios)
{
    CQzApp& app = AnalysisRun(FACING_WRAP_AROUND);
    app.m_rcPerElevation = 0;
    engine::AnalysisScreenValues s;
    s.m_nLayers = 1;
    // This must run before the comparisons, as it fills the stored m_conn arrays. The layer count
    // is passed through s.
    engine::ComputeConnectionResults(app, s);
    const ConnectionResultSet rs = Analysis();
    EXPECT_NEAR(rs.layers[0].breakS, app.m_connCdrBreakStatic[0], 1e-12);
    EXPECT_NEAR(rs.layers[0].tcS, app.m_connTcBreakStatic[0], 1e-12);
    EXPECT_NEAR(rs.layers[0].breakE, app.m_connCdrBreakSeismic[0], 1e-12);
    EXPECT_NEAR(rs.layers[0].pullS, app.m_connCdrPullStatic[0], 1e-12);
}

} // namespace
