// The geosynthetic chains walked as a user would, from the hub of the mode
// to the table of the method, with stand-ins for the layer layout editors,
// the interaction parameters and the product databases; and the hub's own
// rules (minimum lengths, special structures, the order of its messages).

#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"
#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridA.h"
#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/CUVSpacing.h"
#include "input/reinforcement/GeosyntheticDialogs.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "input/reinforcement/StandIns.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "input/geometry/InputFixture.h"
#include "messages/CPolicingThree.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
using kolv::test::StandIns;
// Current() is dereferenced without a check, so a session has to be active whenever a test calls
// S(). Both the scripted replies to dialogs and the record of opened dialogs go through it.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

using Hub = CGeogrid;

// Common start: a geogrid wall of simple geometry, in design mode, by AASHTO 2002. The tests then
// change only what differs. Fields not assigned here keep the value that app has on entry;
// PerLayerLengthShowsTheNoteOnLengthsAtEachClick, for one, expects m_lengthOption to be -1 without
// setting it.
struct GeosyntheticChains : ::testing::Test {
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
    }
};

// DoModal and OpenDialog return only when the dialog has closed, so the replies are queued
// beforehand. Each lambda plays the user while its dialog is open, and the stored values are
// checked once the whole chain has returned.
TEST_F(GeosyntheticChains, DesignEqualSpacingLeadsToTheSingleTypeAndStoresIt)
{
    // Through the registry, as the navigator opens the hub.
    RegisterGeosyntheticDialogs();
    // The click on Equal opens the spacing dialog from inside this handler, so IDD_UVSPACING runs
    // while the hub is still open and before the length is typed.
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "  Geogrid -- Design");
        d.Click(Hub::IDC_EQUAL);
        d.Click(Hub::IDC_UNIFORM_LENGTH);
        d.Type(Hub::IDC_LE, "1.2");
        // The focus goes to OK before the click, so the length field loses it with the typed text
        // in place, as happens when a user clicks the button.
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_UVSPACING", [](Driver& d) {
        d.Type(CUVSpacing::IDC_COUNT, "12");
        d.Type(CUVSpacing::IDC_D1, "0.3");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) {
        d.Type(CGeogridSpace::IDC_NAME, "Grid 55");
        d.Type(CGeogridSpace::IDC_TULT, "55");
        d.Type(CGeogridSpace::IDC_FS, "1.6");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    // The arguments go in empty, so the "continue" value read after the call was put there by the
    // dialog that was opened.
    fw::DialogArgs args;
    EXPECT_EQ(fw::OpenDialog("CGeogrid", args), fw::IDOK);
    EXPECT_EQ(args.Int("continue"), 1);
    // The exact list proves both the order and that no further dialog came up, such as the
    // question of how many types.
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_GEOGRID", "IDD_UVSPACING", "IDD_GEOGRID_SPACING"}));
    EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
    EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
    EXPECT_DOUBLE_EQ(app.m_minLe, 1.2);
    EXPECT_EQ(app.m_uniformLayerCount, 12);
    EXPECT_EQ(app.m_uniformSpacingBy, UNIFORM_BY_LAYER_COUNT);
    EXPECT_DOUBLE_EQ(app.m_uniformBottomHeight, 0.3);
    EXPECT_EQ(app.m_reinfProductName[0], "Grid 55");
    EXPECT_DOUBLE_EQ(app.m_geosynTult[0], 55.0);
    EXPECT_DOUBLE_EQ(app.m_geosynFs[0], 1.6);
    // The check has to come before the call that follows it, which replaces the entry of the same
    // name with an empty one, so that the registration made above is not carried into later tests.
    for (const char* n : {"CGeogrid", "CGeotextile", "CGeogridA", "CGeotextileA", "CGeogridHowMany", "CGeogridHowManyA",
                          "CUVSpacing", "COptimalSpacing", "CGeogridSpace", "CGeogridSpace_LRFD", "CFiveTypeGeogrid",
                          "CFiveTypeGeogridLRFD", "CFiveTypeGeogridA", "CFiveTypeGeogridA_LRFD",
                          "CFiveTypeGeogridA_Stifness", "CCalculator_J"}) {
        EXPECT_TRUE(fw::IsDialogRegistered(n)) << n;
        fw::RegisterDialog(n, {});
    }
}

// The click on Multiple starts the whole chain: the number of types, the table of the method, then
// the layout editor. The stores are therefore expected even though the hub itself is left with
// Cancel.
TEST_F(GeosyntheticChains, DesignMultipleTypesStoreTheCountThenTheTableThenTheLayoutEditor)
{
    // Imperial units, so that the store is checked in SI.
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_designMethod = METHOD_AASHTO_2007;
    // Takes the place of the layout editor at the end of the chain and logs its opening. It has to
    // outlive the hub's DoModal, since the log is read afterwards.
    StandIns later{"CHeightAndStrength"};
    S().OnDialog("IDD_GEOTEXTILE", [](Driver& d) {
        EXPECT_EQ(d.Text(Hub::IDC_MULTIPLE), "Multiple geotextiles");
        d.Click(Hub::IDC_MULTIPLE);
        d.Click(fw::IDCANCEL); // the radio has stored its choice already
    });
    S().OnDialog("IDD_GEOGRID_HOWMANY", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(CGeogridHowMany::IDC_NOTE)); // AASHTO 2007: no single-type note
        d.SelectString(CGeogridHowMany::IDC_COUNT, "3");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_FIVETYPE_GEOGRID_LRFD", [&](Driver& d) {
        // The field holds the index of the last type, not the count: "3" in the list is stored as
        // 2.
        EXPECT_EQ(theApp().m_geoLastType, 2); // stored before the table opened
        EXPECT_EQ(d.Window().GetWindowText(), "   Three types of  REINFORCEMENT -- Design (LRFD)");
        EXPECT_EQ(d.Text(CFiveTypeGeogrid::IDC_TULT_UNIT), "[lb/ft]");
        EXPECT_FALSE(d.IsVisible(CFiveTypeGeogrid::IDC_FS));
        // Controls of one row have consecutive ids, so the base id plus the type index gives the
        // cell. With three types, indexes 0 to 2 can be edited and index 3 is the first one
        // disabled.
        EXPECT_TRUE(d.IsEnabled(CFiveTypeGeogrid::IDC_TULT + 2));
        EXPECT_FALSE(d.IsEnabled(CFiveTypeGeogrid::IDC_TULT + 3));
        d.Type(CFiveTypeGeogrid::IDC_TULT + 2, "6851.9"); // 100 kN/m
        d.Type(CFiveTypeGeogrid::IDC_RC + 2, "0.8");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeotextile hub;
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    hub.DoModal();
    EXPECT_EQ(app.m_spacingOption, SPACING_MULTIPLE);
    EXPECT_EQ(later.Names(), std::vector<std::string>{"CHeightAndStrength"});
    // 6851.9 lb/ft divided by 68.519 is 100 kN/m. The tolerance of 1e-9 leaves no room for a
    // conversion factor with other digits.
    EXPECT_NEAR(app.m_geosynTult[2], 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(app.m_geosynRc[2], 0.8);
    EXPECT_DOUBLE_EQ(app.m_geosynTultAnl[2], 1000.0); // the ANALYSIS set is not this table's
}

// Five methods lead to three tables, and the path up to the table is the same for all of them. A
// method added to the list needs the name of the table it should open.
TEST_F(GeosyntheticChains, AnalysisSpecifyOpensTheTableOfTheMethod)
{
    struct Case {
        int method;
        const char* table;
    };
    const Case cases[] = {
        {METHOD_AASHTO_98, "IDD_FIVETYPE_GEOGRID_A"},
        {METHOD_NCMA_1997, "IDD_FIVETYPE_GEOGRID_A"},
        {METHOD_FHWA_NHI_10_024, "IDD_FIVETYPE_GEOGRID_A_LRFD"},
        {METHOD_AASHTO_2017, "IDD_FIVETYPE_GEOGRID_A_LRFD"},
        {METHOD_STIFFNESS_2020, "IDD_FIVETYPE_GEOGRID_A_STIFNESS"},
    };
    app.m_mode = MODE_ANALYSIS;
    StandIns later{"CHeightAndStrengthA"};
    for (const Case& c : cases) {
        app.m_designMethod = c.method;
        S().ClearRecord();
        S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
            d.Click(CGeogridA::IDC_SPECIFY);
            d.Click(fw::IDOK); // "&RETURN"
        });
        S().OnDialog("IDD_GEOGRID_HOWMANY_A", [](Driver& d) {
            d.SelectString(CGeogridHowMany::IDC_COUNT, "2");
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        S().OnDialog(c.table, [](Driver& d) {
            // The + 1 addresses the name of the second type, which can be edited because two types
            // were chosen just before.
            d.Type(CFiveTypeGeogrid::IDC_NAME + 1, "Second");
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        CGeogridA hub;
        hub.DoModal();
        EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_GEOGRID_A", "IDD_GEOGRID_HOWMANY_A", c.table}))
            << c.method;
        EXPECT_EQ(app.m_geoLastTypeAnl, 1);
        EXPECT_EQ(app.m_reinfProductName[1], "Second");
        // Puts a neutral name back, so that the next pass cannot succeed on the "Second" left by
        // this one.
        app.m_reinfProductName[1] = "---";
    }
    // One layout editor for each table closed with OK: five cases, five entries.
    EXPECT_EQ(later.Log().size(), std::size(cases));
}

// The click on Specify is answered by a note, and the question of how many types does not follow,
// as the list of dialog names shows. The hub stays open and needs its own Escape.
TEST_F(GeosyntheticChains, AnalysisSpecifyOnATrapezoidalWallShowsOnlyTheNote)
{
    app.m_mode = MODE_ANALYSIS;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    // Replies are matched by dialog name, so this one may be queued before that of the hub
    // although the note opens later.
    S().OnDialog("IDD_WARNING18", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
        d.Click(CGeogridA::IDC_SPECIFY);
        d.PressEscape();
    });
    CGeogridA hub;
    hub.DoModal();
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_GEOGRID_A", "IDD_WARNING18"}));
}

TEST_F(GeosyntheticChains, InteractionParametersGetTheNumberOfTypes)
{
    app.m_geoLastType = 2;
    app.m_geoLastTypeAnl = 4;
    StandIns later{"CIP_TaVO_way", "CInteractionParm", "CInteractionParmA"};
    // A reply serves one opening. The hub is opened twice in this test, so the same script is
    // queued twice, and the two are used in turn.
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_IP);
        d.PressEscape();
    });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_IP);
        d.PressEscape();
    });
    S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
        d.Click(CGeogridA::IDC_IP);
        d.PressEscape();
    });
    {
        // The spacing option decides which count is passed on: a single type gives 1, while
        // Multiple gives the last index plus one, 2 + 1 = 3. The analysis hub takes its own index,
        // 4 + 1 = 5.
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        CGeogrid one;
        one.DoModal();
        app.m_spacingOption = SPACING_MULTIPLE;
        CGeogrid three;
        three.DoModal();
        CGeogridA five;
        five.DoModal();
    }
    const auto& log = later.Log();
    // Three clicks make six entries, two for each click. The parameter dialogs are the second of
    // each pair, hence the odd indexes below. The size is asserted first, because a shorter log
    // would make those accesses run past its end.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[1].name, "CInteractionParm");
    EXPECT_EQ(log[1].types, 1); // single type whatever m_geoLastType holds
    EXPECT_EQ(log[3].types, 3);
    EXPECT_EQ(log[5].name, "CInteractionParmA");
    EXPECT_EQ(log[5].types, 5);
}

// The project's modified mark: the hubs set it when they close only if the
// project changed, by their own inputs or by a dialog they opened (which
// store on their own and do not mark it), with OK or with Escape.
class GeosyntheticHubModified : public inputtest::InputFixture {
protected:
    void SetUp() override
    {
        // The base goes first, so that the values assigned below win over whatever it sets.
        InputFixture::SetUp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        app.m_lengthOption = LENGTH_UNIFORM;
        app.m_strapFStarSource = FSTAR_DEFAULT_GEOSYNTHETIC;
    }
    // Static and with the signature of a reply, so it can be called inside a script or queued
    // directly as the whole script, as the analysis part does.
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

// The steps share one project and build on each other. The mark is cleared after each step that
// sets it, so that the next expectation shows the effect of its own step alone.
TEST_F(GeosyntheticHubModified, OnlyAChangeMarksTheProject)
{
    // An interaction dialog that stores a value of the project, as the user's OK there does.
    StandIns later{"CIP_TaVO_way"};
    // Adding 1 rather than assigning a fixed value makes a real change at each call, also at the
    // second one in the analysis part, where an assigned constant would already be there.
    for (const char* name : {"CInteractionParm", "CInteractionParmA"})
        later.Add(name, [](fw::DialogArgs&) { theApp().m_geosynTult[0] += 1.0; });

    // DESIGN, Imperial: Enter along the hub, then an untouched OK. Le of
    // 1 ft shows rounded and stays as stored.
    app.m_mode = MODE_DESIGN;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_minLe = 1.0 / 3.28084;
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.SetFocus(Hub::IDC_LE);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), Hub::IDC_L_HD);
        Ok(d);
    });
    {
        CGeogrid hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_FALSE(Modified());
    // Compared exactly on purpose: 1 / 3.28084 m is about 0.3048 m, and a value converted back
    // from the text shown could differ in its last digits. That would count as a change although
    // the user typed nothing.
    EXPECT_EQ(app.m_minLe, 1.0 / 3.28084);

    // Le typed: OK marks.
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        // 4 ft is about 1.219 m against the 0.305 m stored, a difference far beyond rounding.
        d.Type(Hub::IDC_LE, "4");
        Ok(d);
    });
    {
        CGeogrid hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_TRUE(Modified());
    ClearModified();

    // Escape after the interaction parameters stored: marks.
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_IP);
        d.PressEscape();
    });
    {
        CGeogrid hub;
        EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    }
    EXPECT_TRUE(Modified());
    ClearModified();

    // ANALYSIS: RETURN untouched leaves the project unmarked; Escape after
    // the interaction parameters stored marks it.
    app.m_mode = MODE_ANALYSIS;
    // Runs after the mark was cleared, so the expectation of an unmarked project below covers only
    // this opening of the analysis hub.
    S().OnDialog("IDD_GEOGRID_A", Ok);
    {
        CGeogridA hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
    }
    EXPECT_FALSE(Modified());
    S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
        d.Click(CGeogridA::IDC_IP);
        d.PressEscape();
    });
    {
        CGeogridA hub;
        EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    }
    EXPECT_TRUE(Modified());
}

// --- the hub's own inputs ---

TEST_F(GeosyntheticChains, BackToBackLengthsAgainstHalfTheDistance)
{
    // W = 10 m: Le may be W/2 + 0.001 = 5.001 m at most.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 10.0;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    // Counts the openings of message 3545. 5.002 m is above the limit of 5.001 m and brings it up;
    // 5.0 m is below and passes, so the total has to be 1.
    int warnings = 0;
    S().OnMessage(3545, [&](Driver& d) {
        ++warnings;
        EXPECT_EQ(d.Window().GetWindowText(), CPolicingThree::CaptionForKind(CPolicingThree::KIND_DEVIATION_AASHTO));
        d.Click(fw::IDCANCEL); // RETURN to Change
    });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(Hub::IDC_L_HD));
        d.Type(Hub::IDC_LE, "5.002");
        d.Type(Hub::IDC_L, "2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        // Cancel in the message returns to the hub rather than closing it, so the script goes on
        // in the same dialog and presses OK a second time.
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), Hub::IDC_LE); // RETURN: the keys in the length to shorten
        // Enter in Le skips the disabled L/Hd.
        d.SetFocus(Hub::IDC_LE);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), Hub::IDC_L);
        d.Type(Hub::IDC_LE, "5.0");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_EQ(warnings, 1);
    EXPECT_DOUBLE_EQ(app.m_minLe, 5.0);
    EXPECT_EQ(app.m_lengthOption, -1); // back-to-back walls need no length choice
}

// The other answer to the same message. L = 6 m exceeds the 5.001 m allowed for W = 10 m, and OK
// in the message accepts it unchanged. The limit is thus a warning that the user may overrule, for
// L as well as for Le.
TEST_F(GeosyntheticChains, BackToBackWarningContinuedStoresAsEntered)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 10.0;
    // Preset rather than clicked: OK then finds a spacing choice and does not stop at message 144,
    // and the chain that a click on Multiple starts stays out of the test.
    app.m_spacingOption = SPACING_MULTIPLE;
    S().OnMessage(3545, [](Driver& d) { d.Click(fw::IDOK); }); // Continue
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Type(Hub::IDC_L, "6");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_minL, 6.0);
}

// Both choices are missing at the first OK, yet only 144 appears. 145 comes at the second OK, once
// a spacing is chosen.
TEST_F(GeosyntheticChains, NoSpacingChoiceSpeaksBeforeNoLengthChoice)
{
    app.m_lengthOption = -1;
    app.m_spacingOption = -1;
    std::vector<int> shown;
    // Needed because the click on Equal opens this dialog at once. Leaving it with Escape does not
    // undo the radio, so the second OK gets past the spacing check.
    S().OnDialog("IDD_UVSPACING", [](Driver& d) { d.PressEscape(); });
    S().OnMessage(144, [&](Driver& d) {
        shown.push_back(144);
        d.Click(fw::IDOK);
    });
    S().OnMessage(145, [&](Driver& d) {
        shown.push_back(145);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), Hub::IDC_EQUAL); // the keys on the group left without a choice
        d.Click(Hub::IDC_EQUAL); // its spacing dialog is left with Esc
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), Hub::IDC_UNIFORM_LENGTH);
        d.PressEscape();
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
    // Two entries and no more: the first OK stops at its first message instead of showing both.
    EXPECT_EQ(shown, (std::vector<int>{144, 145}));
    EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE); // the radio's own store survives Cancel
}

TEST_F(GeosyntheticChains, AbutmentAndSuperimposedWallsShowNoChoiceOfWhatTheyDoNotOffer)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    // A stored choice that this kind of wall does not offer. The hub has to show it as no choice
    // and ask for one, without touching the stored value until an OK goes through.
    app.m_lengthOption = LENGTH_PER_LAYER;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    S().OnMessage(145, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(Hub::IDC_PER_LAYER));
        EXPECT_EQ(d.IsChecked(Hub::IDC_PER_LAYER), 0);
        EXPECT_EQ(d.IsChecked(Hub::IDC_UNIFORM_LENGTH), 0);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK); // Error 145: the keys on the one length option left
        EXPECT_EQ(d.FocusId(), Hub::IDC_UNIFORM_LENGTH);
        d.PressEscape();
    });
    {
        CGeogrid hub;
        hub.DoModal();
    }
    EXPECT_EQ(app.m_lengthOption, LENGTH_PER_LAYER); // kept until an OK

    // Same rule for the spacing. The length option is still LENGTH_PER_LAYER from the first half,
    // and the reply queued is for 144, the message about the spacing.
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    S().OnMessage(144, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID", [&](Driver& d) {
        EXPECT_EQ(app.m_spacingOption, SPACING_OPTIMAL_SINGLE); // shown as none, stored as it was
        EXPECT_FALSE(d.IsEnabled(Hub::IDC_OPTIMAL));
        EXPECT_EQ(d.IsChecked(Hub::IDC_EQUAL), 0);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK); // Error 144
        d.PressEscape();
    });
    CGeogrid hub;
    hub.DoModal();
    EXPECT_EQ(app.m_spacingOption, SPACING_OPTIMAL_SINGLE); // Cancel stores nothing
}

// OK closes the hub with no length chosen and without message 145, which has no reply queued here.
// The -1 then stays as the stored "no choice".
TEST_F(GeosyntheticChains, TrapezoidalWallStoresNoLengthChoice)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    app.m_lengthOption = -1;
    app.m_spacingOption = SPACING_MULTIPLE;
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_lengthOption, -1);
}

TEST_F(GeosyntheticChains, ImperialDefaultLeTruncatedIsStoredInMetres)
{
    // Le default 1.0 m = 3.28084 ft; TRUNCATE shows 3.281 ft; OK stores
    // 3.281 / 3.28084 = 1.0000488 m.
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        EXPECT_EQ(d.Text(Hub::IDC_LE_UNIT), "[ft]");
        // Default selects the equal spacing without opening its dialog, unlike a click on the
        // radio; no reply for IDD_UVSPACING is queued here.
        d.Click(Hub::IDC_DEFAULT);
        EXPECT_EQ(d.Text(Hub::IDC_LE), "3.28084");
        EXPECT_EQ(d.IsChecked(Hub::IDC_EQUAL), 1);
        d.Click(Hub::IDC_TRUNCATE);
        EXPECT_EQ(d.Text(Hub::IDC_LE), "3.281");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    // The tolerance separates the two possible sources: storing the untruncated 1.0 m would be off
    // by about 4.9e-5, far more than 1e-7.
    EXPECT_NEAR(app.m_minLe, 1.0000488, 1e-7);
    EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
    EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
    // L/Hd is a ratio, so it is stored as 0.7 in Imperial units too, with no conversion.
    EXPECT_DOUBLE_EQ(app.m_minLNormalized, 0.7);
}

TEST_F(GeosyntheticChains, HubDatabaseButtonOpensTheDatabaseOfTheFacingToViewIt)
{
    StandIns later{"CDatabaseGeogridRevised", "CDatabaseNcma"};
    app.m_facingDatabaseName = "Blocks -- Revised Demo 82";
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_DATABASE);
        d.PressEscape();
    });
    {
        CGeogrid hub;
        hub.DoModal();
    }
    // The facing name set above stays in place, so the second opening shows that the NCMA flag
    // takes precedence over it.
    app.m_ncmaActive = 1; // NCMA: its own database whatever the facing says
    S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
        d.Click(CGeogridA::IDC_DATABASE);
        d.PressEscape();
    });
    CGeogridA hub;
    hub.DoModal();
    ASSERT_EQ(later.Log().size(), 2u);
    EXPECT_EQ(later.Log()[0].name, "CDatabaseGeogridRevised");
    EXPECT_EQ(later.Log()[0].target, "DataBase");
    EXPECT_EQ(later.Log()[1].name, "CDatabaseNcma");
}

TEST_F(GeosyntheticChains, PerLayerLengthShowsTheNoteOnLengthsAtEachClick)
{
    int notes = 0;
    // Two clicks open the note twice, and each opening uses up one reply. The counter is captured
    // by reference and outlives the DoModal below.
    for (int i = 0; i < 2; ++i)
        S().OnDialog("IDD_HELP_LENGTHS", [&](Driver& d) {
            ++notes;
            d.PressEscape();
        });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_PER_LAYER);
        d.Click(Hub::IDC_PER_LAYER); // the radio already selected reacts too
        d.PressEscape();
    });
    CGeogrid hub;
    hub.DoModal();
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(app.m_lengthOption, -1); // Cancel stores nothing
}

TEST_F(GeosyntheticChains, EnterMovesAlongTheHub)
{
    // Enter in the length group goes to the spacing radio that is selected, so this choice fixes
    // the target of the first step below. With another spacing the expected id would differ.
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_lengthOption = LENGTH_PER_LAYER;
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        struct Step {
            int from, to;
        };
        const Step steps[] = {
            {Hub::IDC_PER_LAYER, Hub::IDC_OPTIMAL}, // the radio of the spacing chosen
            {Hub::IDC_OPTIMAL, Hub::IDC_IP},
            {Hub::IDC_LE, Hub::IDC_L_HD},
            {Hub::IDC_L_HD, Hub::IDC_L},
            {Hub::IDC_L, Hub::IDC_INTERNAL_K},
        };
        // The focus is set anew for each step instead of following the chain, so one wrong step
        // does not make the later ones fail as well. Enter must move the focus only, never close
        // the hub.
        for (const Step& s : steps) {
            d.SetFocus(s.from);
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), s.to) << s.from;
        }
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    CGeogrid hub;
    EXPECT_EQ(hub.DoModal(), fw::IDCANCEL);
}

TEST_F(GeosyntheticChains, KButtonsOpenTheWindowsOfTheModeAndOfNcma)
{
    // IDD_EXTERNAL_K is listed twice because the design and the analysis hub share that window,
    // and each opening needs a reply of its own.
    for (const char* name : {"IDD_EARTHPRESSURE", "IDD_EXTERNAL_K", "IDD_EARTHPRESSURE_A", "IDD_EXTERNAL_K",
                             "IDD_NCMA_EARTHPRESSURE", "IDD_NCMA_EXTERNAL"})
        S().OnDialog(name, [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_GEOGRID", [](Driver& d) {
        d.Click(Hub::IDC_INTERNAL_K);
        d.Click(Hub::IDC_EXTERNAL_K);
        d.PressEscape();
    });
    for (int i = 0; i < 2; ++i)
        S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
            d.Click(CGeogridA::IDC_INTERNAL_K);
            d.Click(CGeogridA::IDC_EXTERNAL_K);
            d.PressEscape();
        });
    CGeogrid design;
    design.DoModal();
    app.m_mode = MODE_ANALYSIS;
    CGeogridA analysis;
    analysis.DoModal();
    // The same CGeogridA class now opens the two NCMA windows, because the state is read from app.
    // The flag and the method are therefore both set before this hub is opened.
    app.m_ncmaActive = 1;
    app.m_designMethod = METHOD_NCMA_1997;
    CGeogridA ncma;
    ncma.DoModal();
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_GEOGRID", "IDD_EARTHPRESSURE", "IDD_EXTERNAL_K", "IDD_GEOGRID_A",
                                        "IDD_EARTHPRESSURE_A", "IDD_EXTERNAL_K", "IDD_GEOGRID_A",
                                        "IDD_NCMA_EARTHPRESSURE", "IDD_NCMA_EXTERNAL"}));
}

TEST_F(GeosyntheticChains, TypeCountStaysWhenTheTableIsCancelled)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    // Index 3 means four types. It differs from what Default would store, 0 for one type, so an
    // unwanted store would show.
    app.m_geoLastType = 3;
    S().OnDialog("IDD_GEOGRID_HOWMANY", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(CGeogridHowMany::IDC_NOTE)); // shown, not enforced
        d.Click(CGeogridHowMany::IDC_DEFAULT);
        EXPECT_EQ(d.Text(CGeogridHowMany::IDC_COUNT), "1");
        d.PressEscape();
    });
    {
        CGeogridHowMany count;
        EXPECT_EQ(count.DoModal(), fw::IDCANCEL);
    }
    EXPECT_EQ(app.m_geoLastType, 3); // Default then Cancel stores nothing
    S().OnDialog("IDD_GEOGRID_HOWMANY", [](Driver& d) {
        d.SelectString(CGeogridHowMany::IDC_COUNT, "3");
        d.PressEnter(); // in the list: the focus stays
        EXPECT_TRUE(d.IsOpen());
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    // The table opens from the OK of the count dialog, before that dialog's DoModal returns.
    // Cancelling the table neither turns the result into IDCANCEL nor takes back the count: "3"
    // stays stored as index 2.
    S().OnDialog("IDD_FIVETYPE_GEOGRID_LRFD", [](Driver& d) { d.PressEscape(); });
    CGeogridHowMany count;
    EXPECT_EQ(count.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geoLastType, 2);
}

TEST_F(GeosyntheticChains, F1OpensTheHelpPageOfTheTwin)
{
    std::vector<std::string> topics;
    fw::SetHelpTopicHandler([&](std::string_view t) {
        topics.emplace_back(t);
        return true;
    });
    S().OnDialog("IDD_GEOTEXTILE", [](Driver& d) {
        d.F1();
        d.PressEscape();
    });
    S().OnDialog("IDD_GEOGRID_A", [](Driver& d) {
        d.F1();
        d.PressEscape();
    });
    // The class decides the dialog and its help page: the fixture has set the reinforcement kind
    // to geogrid, yet this hub opens as the geotextile one.
    CGeotextile design;
    design.DoModal();
    CGeogridA analysis;
    analysis.DoModal();
    // The handler holds a reference to the local topics, so it has to be removed before the test
    // ends; a later F1 would otherwise write to a destroyed vector.
    fw::SetHelpTopicHandler(nullptr);
    EXPECT_EQ(topics, (std::vector<std::string>{"Geotextile_material.htm", "Geogrid_Analysis.htm"}));
}

} // namespace
