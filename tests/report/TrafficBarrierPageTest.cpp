// The traffic barrier page: the input set by barrier kind, the creep block
// by reinforcement and option, the results table, and the rows of a wall
// with one layer or none.

#include "report/CQzView.h"
#include "report/input/TrafficBarrierPage.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Each test starts from a geogrid wall of eight layers with traffic barrier results, changes the
// few fields it is about, and looks up texts on the recorded page. Positions are in twips with y
// negative downwards; the text lines are 220 apart, so line n lies at y = -220 * n.
class TrafficBarrierPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // theApp() is shared by the tests, so the reset clears what an earlier one left; it has to
        // come before the assignments, which it would otherwise undo.
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_FHWA_NHI_10_024;
        a.m_barrierKind = BARRIER_TRAFFIC;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_impactIncludeRFcr = 1;
        a.m_barrierRuptureAtConnection = 1;
        // 0 prints kPa and kN/m, 1 prints psf and lb/ft; the stored values stay in SI either way.
        a.m_unitSystem = 0;
        a.m_layoutLayerCount = 8;
        // The top layer (i = 7) gets elevation 0.4 + 4.2 = 4.60 m and type 2, the one under it
        // 4.00 m and type 1.
        for (int i = 0; i < 8; ++i) {
            a.m_layoutElevation[i] = 0.4 + 0.6 * i;
            a.m_geoLayerTypeAnl[i] = 1 + i % 2;
        }
        // Looked up by layer type minus 1; the two factors differ, so a creep line that read the
        // wrong layer would show the wrong number.
        a.m_geosynRFcAnl[0] = 1.6;
        a.m_geosynRFcAnl[1] = 1.8;
        // Index 0 feeds the row of the top layer. Forces print to two decimals and ratios to
        // three.
        a.m_barrierTStrength[0] = 20.5;
        a.m_barrierCdrStrength[0] = 1.75;
        a.m_barrierTConnection[0] = 19.0;
        a.m_barrierCdrConnection[0] = 1.5;
        a.m_barrierTPullout[0] = 12.25;
        a.m_barrierCdrPullout[0] = 2.125;
        a.m_barrierCdrStrength[1] = a.m_barrierCdrConnection[1] = a.m_barrierCdrPullout[1] = 1.0;
    }
    void TearDown() override { ResetAppForTesting(); }
    // Prints theApp() as it stands at the call, so a test sets its fields first and prints again
    // after each change.
    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintTrafficBarrierPage(view, *dc);
        return dc;
    }
    // Matches the text anywhere on the page; where it stands is not checked.
    static bool Has(const fw::RecordingDC& dc, std::string_view text) { return dc.FindText(text) != nullptr; }
};

// The creep block is at its longest here, three lines. A shorter one moves the text below it up,
// so the line numbers checked from there on belong to this combination.
TEST_F(TrafficBarrierPage, LongestCombinationEndsOnLine44)
{
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -1100), "INPUT DATA:  Traffic Barrier");
    EXPECT_EQ(TextAt(*dc, 600, -1980), "Traffic surcharge is equal to:  12.00 [kPa]");
    // Greek letters 150 above their lines (11 and 12), in Symbol 300.
    const fw::RecordedItem* gamma = At(*dc, 3150, -2420 + 150);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->text, "\u03B3");
    EXPECT_EQ(TextAt(*dc, 1300, -2640 + 150), "\u03B3");
    // Creep block on lines 18-20: top layer 8 has type 2 (1.8), layer 7 type 1 (1.6).
    EXPECT_EQ(TextAt(*dc, 600, -18 * 220), "Creep reduction factors, RFcr, INCLUDED for impact load component, using:");
    EXPECT_EQ(TextAt(*dc, 600, -19 * 220), "Creep reduction  factor  of  top  layer,    RFc =  1.80");
    EXPECT_EQ(TextAt(*dc, 600, -20 * 220), "Creep reduction factor of layer underneath,  RFc =  1.60");
    EXPECT_EQ(TextAt(*dc, 4000, -32 * 220), "Pullout resistance factor");
    EXPECT_EQ(TextAt(*dc, 600, -35 * 220), "RESULTS:  Traffic Barrier");
    EXPECT_EQ(TextAt(*dc, 3400, -35 * 220), "Rupture is considered at connection.");
    EXPECT_EQ(TextAt(*dc, 4200, -38 * 220), "STRENGTH");
    EXPECT_EQ(TextAt(*dc, 3970, -39 * 220), "T max +");
    EXPECT_EQ(TextAt(*dc, 3970, -40 * 220), "T impact");
    EXPECT_EQ(TextAt(*dc, 4000, -41 * 220 - 50), "[kN/m]");
    // Rows on lines 43 and 44 (y -9680).
    const int top = -43 * 220, below = -44 * 220;
    const char* expected[] = {"8", "4.60", "20.50", "1.750", "19.00", "1.500", "12.25", "2.125"};
    // Columns are 1000 apart: layer number, elevation, then force and ratio for strength, for
    // connection and for pullout.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(TextAt(*dc, 2000 + 1000 * c, top), expected[c]) << c;
    EXPECT_EQ(TextAt(*dc, 600, below), "Layer Below");
    EXPECT_EQ(TextAt(*dc, 2000, below), "7");
    EXPECT_EQ(TextAt(*dc, 3000, below), "4.00");
}

TEST_F(TrafficBarrierPage, CreepBlockAndImpactHeadingsByReinforcementAndOption)
{
    CQzApp& a = theApp();
    struct Row {
        int kind, includeRFcr;
        const char* creepLine; // line 18, or null
        const char* impact;
        int pulloutLine; // line of the added pullout load sentence
    };
    const Row rows[] = {
        {REINF_GEOGRID, 1, "Creep reduction factors, RFcr, INCLUDED for impact load component, using:", "T impact", 22},
        {REINF_GEOTEXTILE, 0, "Creep reduction factors, RFcr, NEGLECTED for impact load component", "T impact / RFc",
         20},
        {REINF_METAL_STRIP, 0, nullptr, "T impact", 18},
    };
    for (const Row& r : rows) {
        a.m_reinforcementKind = r.kind;
        a.m_impactIncludeRFcr = r.includeRFcr;
        auto dc = Print();
        SCOPED_TRACE(r.kind);
        if (r.creepLine) EXPECT_EQ(TextAt(*dc, 600, -18 * 220), r.creepLine);
        else EXPECT_EQ(TextAt(*dc, 600, -18 * 220),
                       "Considering increase in pullout capacity, the added pullout load in:  Top layer");
        EXPECT_EQ(TextAt(*dc, 600, -r.pulloutLine * 220),
                  "Considering increase in pullout capacity, the added pullout load in:  Top layer");
        // The heading serves as an anchor, because the table moves with the creep block. The
        // negation turns the recorded y into the negative y that TextAt takes, and 220 less is the
        // next line: from -8580 to -8800 in the first row.
        const auto* strength = dc->FindText("T max +");
        ASSERT_NE(strength, nullptr);
        EXPECT_EQ(TextAt(*dc, 3970, strength->points[0].y * -1 - 220), r.impact);
        EXPECT_EQ(TextAt(*dc, 5970, strength->points[0].y * -1 - 220), r.impact);
        // The pullout column keeps the plain heading in all three rows; only strength (3970) and
        // connection (5970) gain the division by RFc.
        EXPECT_EQ(TextAt(*dc, 7970, strength->points[0].y * -1 - 220), "T impact");
    }
}

TEST_F(TrafficBarrierPage, FlexiblePostReadsItsOwnInputsAndTheSameResults)
{
    CQzApp& a = theApp();
    a.m_barrierKind = BARRIER_FLEXIBLE_POST;
    a.m_flexPostRuptureLoad[0] = 3.5;
    a.m_flexPostResistFactors[6] = 0.9;
    a.m_unitSystem = 1;
    a.m_barrierRuptureAtConnection = 0;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "INPUT DATA:  Flexible Post and Beam Barrier"));
    EXPECT_TRUE(Has(*dc, "RESULTS:  Flexible Post and Beam Barrier"));
    EXPECT_TRUE(Has(*dc, "Traffic surcharge is equal to:  250.62 [psf]")); // 12 kPa * 20.8846
    EXPECT_TRUE(Has(*dc, "239.82 [lb/ft]"));                              // 3.5 kN/m * 68.519
    EXPECT_TRUE(Has(*dc, "0.900"));
    EXPECT_TRUE(Has(*dc, "Rupture is NOT considered at connection."));
    EXPECT_TRUE(Has(*dc, "1404.64")); // 20.5 kN/m * 68.519: the same result fields
    // x 6000 and 7000 are the force and ratio at the connection. They give N/A although SetUp
    // stored 19.0 and 1.5, because rupture at the connection is switched off.
    EXPECT_EQ(TextAt(*dc, 6000, -43 * 220), "N/A");
    EXPECT_EQ(TextAt(*dc, 7000, -44 * 220), "N/A");
}

TEST_F(TrafficBarrierPage, OneLayerHasNoLayerBelowAndNoneHasNoTopLayer)
{
    CQzApp& a = theApp();
    a.m_geoLayerTypeAnl[0] = 9; // a type outside 1-5: factor 1.00
    // With one layer, index 0 is the top layer, which is why its type is the one changed above.
    a.m_layoutLayerCount = 1;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -19 * 220), "Creep reduction  factor  of  top  layer,    RFc =  1.00");
    EXPECT_EQ(TextAt(*dc, 600, -20 * 220), "Creep reduction factor of layer underneath,  RFc =  N/A");
    EXPECT_EQ(TextAt(*dc, 2000, -43 * 220), "1");
    // The ratios of index 1 are still 1.0 from SetUp; the layer count, not the stored results,
    // decides that the row reads N/A.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(TextAt(*dc, 2000 + 1000 * c, -44 * 220), "N/A") << c;

    // The same holds for the top row: its stored results remain, but without layers there is
    // nothing to print them for.
    a.m_layoutLayerCount = 0;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -19 * 220), "Creep reduction  factor  of  top  layer,    RFc =  N/A");
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(TextAt(*dc, 2000 + 1000 * c, -43 * 220), "N/A") << c;
        EXPECT_EQ(TextAt(*dc, 2000 + 1000 * c, -44 * 220), "N/A") << c;
    }
}

} // namespace
