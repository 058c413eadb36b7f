// The traffic barrier surcharge driven as a user would: the default
// surcharge from the unit weight, the bounds of the load and resistance
// factors, the creep factors of the two top layers, the creep switch with
// its note, and the two barrier kinds each keeping its own set.

#include "input/loads/CHelpTrafficSurcharge.h"

#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace loadtest;

class TrafficSurcharge : public ::testing::Test {
protected:
    ProjectFrame project;
};

int OpenWithKind(int kind)
{
    CHelpTrafficSurcharge dlg;
    dlg.m_barrierKind = kind;
    return dlg.DoModal();
}

// gamma_r = 20 kN/m³: "&Default" gives 0.6 m x 20 = 12 kPa; in Imperial
// units 2 ft x (20 x 6.365627) lb/ft³ = 254.62508, truncated to 254.625.
TEST_F(TrafficSurcharge, DefaultSurchargeIsAnEquivalentSoilLayer)
{
    struct Case {
        int units;
        const char* shown;
        const char* unit;
    };
    for (const Case& c : {Case{UNITS_SI, "12", " [kPa]"}, Case{UNITS_IMPERIAL, "254.625", " [lb/ft \u00b2]"}}) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = c.units;
        app.m_gammaReinforced = 20.0;
        app.m_trafficSurcharge = 3.0;
        S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
            EXPECT_EQ(d.Text(2509), c.unit);
            d.Type(2510, "2");
            d.Click(1013);
            EXPECT_EQ(d.Text(2574), c.shown);
            EXPECT_EQ(d.Text(2510), "1.35");
            EXPECT_EQ(d.Text(2512), c.units == UNITS_SI ? "33.5" : "2300");
            EXPECT_EQ(d.Text(2515), c.units == UNITS_SI ? "8.8" : "600");
            PressOk(d);
        });
        EXPECT_EQ(OpenWithKind(BARRIER_TRAFFIC), fw::IDOK);
        EXPECT_NEAR(app.m_trafficSurcharge, c.units == UNITS_SI ? 12.0 : 254.625 / 20.8846, 1e-12);
        EXPECT_DOUBLE_EQ(app.m_gammaImpact, 1.35);
    }
}

// Each bound: the value at the bound is accepted, the one beyond refused
// with its message, the keys in the refused field (the messages name
// none) and nothing stored.
TEST_F(TrafficSurcharge, BoundsOfTheFactorsAndLoads)
{
    struct Case {
        int id;
        const char *refused, *accepted;
        int message;
    };
    const Case cases[] = {
        {2510, "0.99", "1.0", 123}, // load factor on the surcharge
        {2530, "0.95", "1.0", 124}, // pullout resistance factor
        {2523, "0.09", "0.1", 125}, // strength, geosynthetics
        {2528, "0.09", "0.1", 125}, // connection, metal strip
        {2513, "-1", "0", 121},     // a load
        {2574, "-1", "0", 122},     // the surcharge
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        S().ClearRecord();
        project.doc.SetModifiedFlag(false);
        AcknowledgeAlways(c.message);
        S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
            d.Type(c.id, c.refused);
            PressOk(d);
            EXPECT_TRUE(d.IsOpen()) << c.id;
            EXPECT_EQ(d.FocusId(), c.id);
            EXPECT_FALSE(project.Modified());
            d.Type(c.id, c.accepted);
            PressOk(d);
        });
        EXPECT_EQ(OpenWithKind(BARRIER_TRAFFIC), fw::IDOK) << c.id;
        EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.id;
        // A stored change marks the project; the pullout factor's 1.0 is
        // what the project held.
        EXPECT_EQ(project.Modified(), c.id != 2530) << c.id;
    }
    EXPECT_DOUBLE_EQ(theApp().m_trafficSurcharge, 0.0);
}

// A negative load and a negative surcharge together: Error 121 first.
TEST_F(TrafficSurcharge, NegativeLoadIsReportedBeforeTheSurcharge)
{
    AcknowledgeAlways(121);
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [](Driver& d) {
        d.Type(2574, "-5");
        d.Type(2514, "-1");
        PressOk(d);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(OpenWithKind(BARRIER_TRAFFIC), fw::IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<int>{121});
    EXPECT_EQ(LastMessageText(), "Loads should not be negative.\nPlease correct.");
}

// Ten layers, layer 10 of type 2 and layer 9 of type 1, RFc = 1.6, 1.4:
// the top layer shows 1.40 and the one underneath 1.60. One layer: the
// missing layer underneath shows 1.00.
TEST_F(TrafficSurcharge, CreepFactorsOfTheTwoTopLayers)
{
    struct Case {
        int layers;
        const char* text;
    };
    const Case cases[] = {
        {10, "Creep reduction factor of top layer,    RFc = 1.40\nCreep reduction of layer underneath,  RFc = 1.60"},
        {1, "Creep reduction factor of top layer,    RFc = 1.60\nCreep reduction of layer underneath,  RFc = 1.00"},
        {0, "Creep reduction factor of top layer,    RFc = 1.00\nCreep reduction of layer underneath,  RFc = 1.00"},
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_geoLayerCountAnl = c.layers;
        for (int i = 0; i < 100; ++i) app.m_geoLayerTypeAnl[i] = 0;
        app.m_geoLayerTypeAnl[0] = 1;
        app.m_geoLayerTypeAnl[8] = 1;
        app.m_geoLayerTypeAnl[9] = 2;
        app.m_geosynRFcAnl[0] = 1.6;
        app.m_geosynRFcAnl[1] = 1.4;
        S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
            EXPECT_EQ(d.Text(1930), c.text);
            EXPECT_TRUE(d.IsVisible(1930));
            d.Click(fw::IDCANCEL);
        });
        OpenWithKind(BARRIER_TRAFFIC);
    }
}

// Clearing the creep switch hides the factors and shows NOTE No.2011 with
// "By unselecting"; checking it again "By selecting". Metal strips hide
// the switch, its text and its note, also after "&Default", while OK
// stores the switch as "&Default" set it.
TEST_F(TrafficSurcharge, CreepSwitchAndMetalReinforcement)
{
    CQzApp& app = theApp();
    std::vector<std::string> notes;
    S().OnDialog("IDD_POLICING_LARGE", [&](Driver& d) {
        notes.push_back(d.Text(2774));
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [](Driver& d) {
        d.Click(2571);
        EXPECT_FALSE(d.IsVisible(1930));
        d.Click(2571);
        EXPECT_TRUE(d.IsVisible(1930));
        d.Click(fw::IDCANCEL);
    });
    OpenWithKind(BARRIER_TRAFFIC);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("By unselecting this option, "), std::string::npos);
    EXPECT_NE(notes[1].find("By selecting this option, "), std::string::npos);

    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_impactIncludeRFcr = 0;
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [](Driver& d) {
        for (int id : {2571, 1930, 2573}) EXPECT_FALSE(d.IsVisible(id)) << id;
        d.Click(1013);
        for (int id : {2571, 1930, 2573}) EXPECT_FALSE(d.IsVisible(id)) << id;
        PressOk(d);
    });
    OpenWithKind(BARRIER_TRAFFIC);
    EXPECT_EQ(app.m_impactIncludeRFcr, 1);
}

// Kind 2 stores into the flexible-post set and leaves the traffic-barrier
// set as it was; reopening with kind 1 shows it unchanged. Enter runs
// round the four loads; in the surcharge it does nothing.
TEST_F(TrafficSurcharge, FlexiblePostKeepsTheTrafficBarrierSet)
{
    CQzApp& app = theApp();
    app.m_barrierRuptureLoad[0] = 33.5;
    app.m_barrierResistFactors[0] = 1.2;
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "Flexible Post and Beam Barrier Surcharge");
        EXPECT_EQ(d.Text(2529), "Resistance factors for tensile strength and connection for combined static and post "
                                "and beam barrier impact loads:");
        d.Click(1013);
        EXPECT_EQ(d.Text(2512), "2.2");
        d.Type(2512, "3.5");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2513);
        d.SetFocus(2515);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2512);
        d.SetFocus(2574);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2574);
        d.Type(2523, "0.9");
        PressOk(d);
    });
    EXPECT_EQ(OpenWithKind(BARRIER_FLEXIBLE_POST), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_flexPostRuptureLoad[0], 3.5);
    EXPECT_DOUBLE_EQ(app.m_flexPostResistFactors[0], 0.9);
    EXPECT_DOUBLE_EQ(app.m_barrierRuptureLoad[0], 33.5);
    EXPECT_DOUBLE_EQ(app.m_barrierResistFactors[0], 1.2);

    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "Traffic Barrier Surcharge");
        EXPECT_EQ(d.Text(2512), "33.5");
        EXPECT_EQ(d.Text(2523), "1.2");
        d.Click(fw::IDCANCEL);
    });
    OpenWithKind(BARRIER_TRAFFIC);
}

} // namespace
