// The metal hubs walked as a user would, through every chain they open,
// with stand-ins for the dialogs of later subsystems: each store checked
// in SI.

#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/CMetalMatsA.h"

#include "MetalTestSupport.h"
#include "input/geometry/InputFixture.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using metaltest::AnswerMessages;
using metaltest::PressOk;
using metaltest::S;
using metaltest::ShownDialogs;
using metaltest::ShownNumbers;

CQzApp& App() { return theApp(); }

// DESIGN hub.
constexpr int kUniform = 4001, kPerLayer = 4002, kEqual = 4004, kOptimal = 4005, kMultiple = 4006,
              kInteraction = 4007, kLe = 4011, kLNormalized = 4012, kL = 4013, kInternalK = 4021, kNhiNote = 4023,
              kPulloutNote = 4024, kTruncate = 2098, kDefault = 1013;
// ANALYSIS hub.
constexpr int kSpecifyA = 4104, kInteractionA = 4107;
// Elsewhere in the chains.
constexpr int kEqualSv = 3802, kCount = 3601;

// Holds what the hub tests have in common: a DESIGN project with metal grids under AASHTO 2002,
// which a test then changes as it needs.
class MetalHub : public ::testing::Test {
protected:
    MetalHub()
    {
        App().m_mode = MODE_DESIGN;
        App().m_designMethod = METHOD_AASHTO_2002;
        App().m_reinforcementKind = REINF_METAL_MAT;
        // 144 is the message for a missing spacing option, 145 the one for a missing length
        // option.
        AnswerMessages({144, 145});
        m_standIns.Add("CHeightAndStrengthMetal");
        m_standIns.Add("CHeightAndStrengthMetalA");
        m_standIns.Add("CInteractionParmMetal");
        m_standIns.Add("CInteractionParmMetalA");
    }
    metaltest::StandIns m_standIns;
};

// OK is refused twice before it succeeds, as the hub asks for the spacing first and for the length
// option next. The scripts of the inner dialogs are registered before the hub runs, because clicks
// in the hub's own script open them.
TEST_F(MetalHub, EqualSpacingChainThenTheHubsOwnChecks)
{
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "  Metal Grids -- Design");
        // Nothing is chosen in either group at the start, which is what lets both messages appear.
        EXPECT_FALSE(d.IsChecked(kUniform) || d.IsChecked(kPerLayer) || d.IsChecked(kEqual));
        EXPECT_FALSE(d.IsVisible(kPulloutNote));
        EXPECT_FALSE(d.IsVisible(kNhiNote));
        PressOk(d); // no spacing option: Error 144, the keys on the group's first option
        EXPECT_EQ(d.FocusId(), kEqual);
        d.Click(kEqual);
        // The radio writes the state itself without waiting for OK, and its dialog for Sv has
        // already come and gone by now.
        EXPECT_EQ(App().m_spacingOption, SPACING_EQUAL_SINGLE); // at once
        PressOk(d); // now the length choice: Error 145, the keys on its group
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kUniform);
        d.Click(kPerLayer); // the note on per-layer lengths, then the user thinks again
        d.Click(kUniform);
        d.Type(kLe, "1.2");
        d.Type(kLNormalized, "0.8");
        d.Type(kL, "3");
        PressOk(d);
    });
    S().OnDialog("IDD_METAL_EQUAL_SPACING", [](Driver& d) {
        d.Type(kEqualSv, "0.75");
        PressOk(d);
    });
    // Opened by the click on the per-layer option. Closing it leaves the user free to go back to
    // uniform lengths, which is what gets stored.
    S().OnDialog("IDD_HELP_LENGTHS", [](Driver& d) { d.PressEscape(); });
    CMetalMats hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_EQ(ShownNumbers(), (std::vector<int>{144, 145}));
    EXPECT_DOUBLE_EQ(App().m_metalSvMats, 0.75);
    EXPECT_EQ(App().m_lengthOption, LENGTH_UNIFORM);
    EXPECT_EQ(App().m_spacingOption, SPACING_EQUAL_SINGLE);
    EXPECT_DOUBLE_EQ(App().m_minLe, 1.2);
    EXPECT_DOUBLE_EQ(App().m_minLNormalized, 0.8);
    EXPECT_DOUBLE_EQ(App().m_minL, 3.0);
}

// The project's modified mark: the hubs set it when they close only if the
// project changed, by their own fields or by a dialog they opened (which
// mostly do not mark it themselves), with OK or with Escape.
class MetalHubModified : public inputtest::InputFixture {
protected:
    // The base set-up runs first, so that these settings are laid over it. With both a spacing and
    // a length option in place, an untouched OK raises neither 144 nor 145.
    void SetUp() override
    {
        InputFixture::SetUp();
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        app.m_lengthOption = LENGTH_UNIFORM;
    }
};

// Four hubs run one after another on the same project: untouched OK and a typed Le in DESIGN, then
// untouched OK and Escape in ANALYSIS. The mark has to be right after each.
TEST_F(MetalHubModified, OnlyAChangeMarksTheProject)
{
    // DESIGN, untouched OK.
    app.m_mode = MODE_DESIGN;
    app.m_minLe = 1.0 / 3.28084; // a value the field shows rounded under Imperial units
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_METAL_STRIP", [](Driver& d) { metaltest::PressOk(d); });
    {
        CMetalStrip hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_FALSE(Modified());
    // Compared exactly on purpose: a value read back from the text of the field could differ in
    // its last digits and count as a change.
    EXPECT_EQ(app.m_minLe, 1.0 / 3.28084);

    // DESIGN, Le typed: OK marks.
    S().OnDialog("IDD_METAL_STRIP", [](Driver& d) {
        // 4 ft instead of the 1 ft held, so this time the hub has something to store.
        d.Type(kLe, "4");
        metaltest::PressOk(d);
    });
    {
        CMetalStrip hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_TRUE(Modified());
    // Otherwise the mark left by the typed Le would still be there for the next check, which
    // expects none.
    ClearModified();

    // ANALYSIS, untouched OK, then Escape after a dialog it opened stored.
    app.m_mode = MODE_ANALYSIS;
    S().OnDialog("IDD_METAL_STRIP_A", [](Driver& d) { metaltest::PressOk(d); });
    {
        CMetalStripA hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_FALSE(Modified());
    metaltest::StandIns standIns;
    // Changes the project without marking it, as a real inner dialog may, so the mark must come
    // from the hub noticing the change.
    standIns.Add("CInteractionParmMetalA", [](const fw::DialogArgs&) { theApp().m_metalAlphaAnl[0] = 0.9; });
    S().OnDialog("IDD_METAL_STRIP_A", [](Driver& d) {
        d.Click(kInteractionA);
        d.PressEscape();
    });
    S().OnDialog("IDD_METAL_STRIP_DATA", [](Driver& d) { d.PressEscape(); });
    {
        CMetalStripA hub;
        EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    }
    EXPECT_TRUE(Modified());
}

// One click on the radio runs the whole chain: the count, the table for that many types, then the
// height and strength dialog. The hub is then escaped, yet all that the chain stored remains.
TEST_F(MetalHub, MultipleTypesStoreTheCountBeforeTheTableAndReachTheLayout)
{
    App().m_reinforcementKind = REINF_METAL_STRIP;
    S().OnDialog("IDD_METAL_STRIP", [](Driver& d) {
        EXPECT_EQ(d.Text(kMultiple), "Multiple metal strips");
        d.Click(kMultiple);
        d.PressEscape();
    });
    S().OnDialog("IDD_METAL_HOWMANY", [](Driver& d) {
        // The list counts from 0, so entry 2 reads "3", and 2 is also the last type stored below.
        d.PickFromList(kCount, 2); // "3"
        d.PressEnter(); // the list has the focus: nothing
        EXPECT_TRUE(d.IsOpen());
        PressOk(d);
    });
    S().OnDialog("IDD_FIVETYPE_METALS", [](Driver& d) {
        // The word Three comes from the count just picked, so it must be stored before the table
        // opens.
        EXPECT_EQ(d.Window().GetWindowText(), "   Three types of  REINFORCEMENT -- Design");
        EXPECT_EQ(d.Text(1841), "Metal strip\ntype  #");
        d.Type(1940 + 2, "500"); // Fy of type 3
        PressOk(d);
    });
    CMetalStrip hub;
    EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"IDD_METAL_STRIP", "IDD_METAL_HOWMANY", "IDD_FIVETYPE_METALS"}));
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CHeightAndStrengthMetal"});
    EXPECT_EQ(App().m_spacingOption, SPACING_MULTIPLE); // written by the radio, kept by Cancel
    EXPECT_EQ(App().m_metalLastType, 2);
    // For strips the first index is 1; the second is the type counted from 0, so 2 is type 3.
    EXPECT_DOUBLE_EQ(App().m_metalTypeFy[1][2], 500.0);
}

// The radio opens two dialogs in turn, and cancelling the first does not stop the second. Under
// AASHTO 2017 the second is the LRFD form.
TEST_F(MetalHub, OptimalSpacingShowsTheLimitsThenTheDataHoweverTheyClose)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        d.Click(kOptimal);
        d.PressEscape();
    });
    S().OnDialog("IDD_METAL_OPTIMAL_SPACING", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_METAL_OPTIMAL_DATA_LRFD", [](Driver& d) {
        d.Type(3805, "500");
        PressOk(d);
    });
    CMetalMats hub;
    hub.DoModal();
    EXPECT_EQ(App().m_spacingOption, SPACING_OPTIMAL_SINGLE);
    // The data dialog was closed with OK, so its width is stored even though the hub itself is
    // escaped.
    EXPECT_DOUBLE_EQ(App().m_metalWidthBMats, 500.0);
    EXPECT_DOUBLE_EQ(App().m_metalShMin, 1.0); // the limits were cancelled
}

TEST_F(MetalHub, InteractionAndInternalKOfGridsUnderLrfd)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        // Under AASHTO 2002 this note is hidden, as the equal spacing test checks.
        EXPECT_TRUE(d.IsVisible(kPulloutNote));
        EXPECT_EQ(d.Text(kInternalK), "&Internal Stability K\n(Modify per LRFD?)");
        d.Click(kInteraction);
        d.Click(kInternalK);
        d.PressEscape();
    });
    S().OnDialog("IDD_METAL_MATS_DATA", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_METAL_GRID_KR_KA", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_EARTHPRESSURE_METAL_GRID", [](Driver& d) { d.PressEscape(); });
    CMetalMats hub;
    hub.DoModal();
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"IDD_METAL_MATS", "IDD_METAL_MATS_DATA", "IDD_METAL_GRID_KR_KA",
                                                       "IDD_EARTHPRESSURE_METAL_GRID"}));
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CInteractionParmMetal"});
}

TEST_F(MetalHub, BackToBackWallsWarnWhenTheLengthsPassHalfTheDistance)
{
    App().m_geometryKind = GEOMETRY_COMPLEX;
    App().m_structureKind = STRUCTURE_BACK_TO_BACK;
    App().m_b2bDistanceW = 10.0;
    App().m_spacingOption = SPACING_EQUAL_SINGLE;
    S().OnMessage(3545, [](Driver& d) { d.Click(fw::IDOK); }); // C&ontinue
    for (const char* le : {"5.0", "5.002"}) {
        S().OnDialog("IDD_METAL_MATS", [le](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(kUniform));
            EXPECT_FALSE(d.IsEnabled(kLNormalized));
            d.Type(kLe, le);
            d.SetFocus(kLe);
            d.PressEnter(); // L / Hd is disabled: on to L
            EXPECT_EQ(d.FocusId(), kL);
            PressOk(d);
        });
        CMetalMats hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    // 5.0 + 0.001 > 5.0 passed; 5.002 warned, and Continue stored it.
    EXPECT_EQ(ShownNumbers(), std::vector<int>{3545});
    EXPECT_DOUBLE_EQ(App().m_minLe, 5.002);
    // With the uniform option disabled the hub does not insist on a length option: no 145 appears
    // and the state keeps -1 for none.
    EXPECT_EQ(App().m_lengthOption, -1);
}

// The warning names no field; "RETURN to Change" puts the keys in the
// length that passes W/2 + 0.001 = 5.001 m: Le of 6 m first, else L of
// 5.5 m. Nothing is stored.
TEST_F(MetalHub, BackToBackWarningReturnsTheKeysToTheLengthToMend)
{
    App().m_geometryKind = GEOMETRY_COMPLEX;
    App().m_structureKind = STRUCTURE_BACK_TO_BACK;
    App().m_b2bDistanceW = 10.0;
    App().m_spacingOption = SPACING_EQUAL_SINGLE;
    // Both differ from every length typed below, so a store by mistake would show.
    App().m_minLe = 1.0;
    App().m_minL = 2.5;
    // Both cases raise the warning, so the answer has to serve more than once.
    S().OnMessage(3545, [](Driver& d) { d.Click(fw::IDCANCEL); }, fw::headless::Times::Always); // RETURN
    struct Case {
        const char *le, *l;
        int keys;
    } cases[] = {{"6", "6", kLe}, {"5", "5.5", kL}};
    // With 6 and 6 both lengths are too long and Le gets the keys. With 5 and 5.5 only L is over
    // 5.001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.le);
        S().OnDialog("IDD_METAL_MATS", [&c](Driver& d) {
            d.Type(kLe, c.le);
            d.Type(kL, c.l);
            PressOk(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), c.keys);
            d.Click(fw::IDCANCEL);
        });
        CMetalMats hub;
        EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    }
    EXPECT_EQ(ShownNumbers(), (std::vector<int>{3545, 3545}));
    EXPECT_DOUBLE_EQ(App().m_minLe, 1.0);
    EXPECT_DOUBLE_EQ(App().m_minL, 2.5);
}

// Two walls for which a stored option is not on offer: optimal spacing for superimposed walls,
// per-layer lengths for a bridge abutment. The hub shows such an option as not chosen and leaves
// the stored value as it is.
TEST_F(MetalHub, SuperimposedAndAbutmentOpeningRules)
{
    App().m_geometryKind = GEOMETRY_COMPLEX;
    App().m_structureKind = STRUCTURE_SUPERIMPOSED;
    App().m_spacingOption = SPACING_OPTIMAL_SINGLE;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(kOptimal));
        EXPECT_FALSE(d.IsChecked(kEqual) || d.IsChecked(kOptimal) || d.IsChecked(kMultiple));
        d.PressEscape();
    });
    CMetalMats superimposed;
    superimposed.DoModal();
    EXPECT_EQ(App().m_spacingOption, SPACING_OPTIMAL_SINGLE); // shown as none; Cancel stores nothing

    App().m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    App().m_lengthOption = LENGTH_PER_LAYER;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(kNhiNote));
        EXPECT_FALSE(d.IsEnabled(kPerLayer));
        EXPECT_FALSE(d.IsChecked(kPerLayer) || d.IsChecked(kUniform));
        // Replaces the optimal spacing still held from the first half, so that OK gets past the
        // spacing check and stops at the length.
        d.Click(kEqual);
        PressOk(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kUniform); // Error 145 on the one length option left
        d.PressEscape();
    });
    S().OnDialog("IDD_METAL_EQUAL_SPACING", [](Driver& d) { d.PressEscape(); });
    CMetalMats abutment;
    abutment.DoModal();
    EXPECT_EQ(ShownNumbers(), std::vector<int>{145});
    // The choice that could not be shown is still in the state, because the hub was escaped.
    EXPECT_EQ(App().m_lengthOption, LENGTH_PER_LAYER);
}

TEST_F(MetalHub, ImperialLengthsTruncateAndDefaultThenCancel)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_lengthOption = LENGTH_UNIFORM;
    // With a spacing and a length option both set, OK goes through without a message.
    App().m_spacingOption = SPACING_MULTIPLE;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        EXPECT_EQ(d.Text(kLe), "3.28084");
        // One click rounds all the lengths, not only the one looked at here, which is why L
        // changes too in the checks below.
        d.Click(kTruncate);
        EXPECT_EQ(d.Text(kLe), "3.281");
        PressOk(d);
    });
    CMetalMats hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    // OK stores the rounded text converted back, 3.281 / 3.28084 or about 1.00005 m, not the 1 m
    // held before.
    EXPECT_DOUBLE_EQ(App().m_minLe, 3.281 / 3.28084);
    EXPECT_DOUBLE_EQ(App().m_minL, 8.202 / 3.28084); // 2.5 m = 8.2021 ft, rounded too

    // Moved away from 1 m, so that the return to 3.28084 ft can only be the work of the default
    // button.
    App().m_minLe = 2.0;
    S().OnDialog("IDD_METAL_MATS", [](Driver& d) {
        d.Click(kDefault);
        EXPECT_EQ(d.Text(kLe), "3.28084");
        EXPECT_EQ(d.IsChecked(kEqual), 1);
        d.PressEscape();
    });
    CMetalMats again;
    EXPECT_EQ(again.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(App().m_minLe, 2.0);
    // The default button checks the equal spacing radio without writing the state, unlike a click
    // on that radio, so Cancel still finds the multiple types here.
    EXPECT_EQ(App().m_spacingOption, SPACING_MULTIPLE);
}

// The button for the layers asks for the count first and then opens the table. The count stays
// although the table is escaped.
TEST_F(MetalHub, AnalysisSpecifyLayersStoresTheCountEvenWhenTheTableIsCancelled)
{
    App().m_mode = MODE_ANALYSIS;
    App().m_designMethod = METHOD_STIFFNESS_2020;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    S().OnDialog("IDD_METAL_STRIP_A", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "  Metal Strips -- Analysis");
        // The ids of the ANALYSIS hub lie 100 above those of DESIGN, as with 4007 and 4107 for the
        // interaction button. The label here has no second line about LRFD, which the grids show
        // under AASHTO 2007.
        EXPECT_EQ(d.Text(kInternalK + 100), "&Internal Stability K");
        d.Click(kSpecifyA);
        d.Click(kInteractionA);
        PressOk(d);
    });
    S().OnDialog("IDD_METAL_HOWMANY_A", [](Driver& d) {
        d.PickFromList(kCount, 1);
        PressOk(d);
    });
    // The stiffness method of 2020 gets the LRFD form of the table.
    S().OnDialog("IDD_FIVETYPE_METAL_A_LRFD", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_METAL_STRIP_DATA", [](Driver& d) { d.PressEscape(); });
    CMetalStripA hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_metalLastTypeAnl, 1);
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CInteractionParmMetalA"});
}

// Takes one hub of each mode and each kind, and checks that F1 asks for the page that belongs to
// it.
TEST_F(MetalHub, F1OpensTheHelpPageOfEachTwin)
{
    std::vector<std::string> topics;
    // The handler only notes the topic and reports it as handled, so no help window is needed.
    fw::SetHelpTopicHandler([&topics](std::string_view topic) {
        topics.emplace_back(topic);
        return true;
    });
    for (const char* name : {"IDD_METAL_MATS", "IDD_METAL_STRIP_A"})
        S().OnDialog(name, [](Driver& d) {
            d.F1();
            d.PressEscape();
        });
    CMetalMats design;
    design.DoModal();
    CMetalStripA analysis;
    analysis.DoModal();
    // The handler refers to the local list of topics, so it must be gone before the test returns
    // and the list with it.
    fw::SetHelpTopicHandler(nullptr);
    EXPECT_EQ(topics, (std::vector<std::string>{"Metal_Mats.htm", "Metal_Strip_A.htm"}));
}

// For a trapezoidal wall the button brings up a note in place of the chain. The exact list of
// dialogs shows that neither the count nor the table was opened.
TEST_F(MetalHub, AnalysisSpecifyLayersOfATrapezoidalWallShowsOnlyTheNote)
{
    App().m_mode = MODE_ANALYSIS;
    App().m_geometryKind = GEOMETRY_COMPLEX;
    App().m_structureKind = STRUCTURE_TRAPEZOIDAL;
    S().OnDialog("IDD_METAL_MATS_A", [](Driver& d) {
        d.Click(kSpecifyA);
        d.PressEscape();
    });
    S().OnDialog("IDD_WARNING18", [](Driver& d) { d.PressEscape(); });
    CMetalMatsA hub;
    EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"IDD_METAL_MATS_A", "IDD_WARNING18"}));
}

} // namespace
