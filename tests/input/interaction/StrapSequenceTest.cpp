// The F* source of geosynthetics and the polyester-strap profiles: the
// I.P. sequence the entry windows run, the value source set on opening or
// clicking the strap option, the Enter order, Errors 146 to 148, TRUNCATE,
// the depths of types #2 to #5 following type #1, α and ρ of the mode, and
// an untouched OK that stores nothing new.

#include "input/interaction/CInteraction_TaVO_Input.h"
#include "input/interaction/InteractionDialogs.h"
#include "input/interaction/InteractionSequence.h"

#include "input/interaction/InteractionTestSupport.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

namespace {

using namespace interactiontest;
using T = CInteraction_TaVO_Input;
constexpr int kStrap = 1201, kDefaultSource = 1200;

class StrapSequence : public InteractionTest {};

TEST_F(StrapSequence, SourceChoiceLeadsToTheNextDialog)
{
    struct Case {
        const char* name;
        int stored;
        bool clickStrap, markDefault, ok;
        const char* next;
        int strapAfter, valueSourceAfter;
    } cases[] = {
        // Strap clicked, then Escape: the source stays 0, the per-type
        // parameters follow, and nothing else changed either.
        {"click strap, cancel", 0, true, false, false, "IDD_INTERACTION_PARM", 0, 0},
        // Strap chosen with OK: the strap profiles follow, their values
        // are the user's own.
        {"strap, OK", 0, true, false, true, "IDD_INTERACTION_TAVO_INPUT", 1, 1},
        // Stored 1, default marked, OK: source 0, per-type parameters;
        // opening the dialog changed nothing.
        {"stored strap, default, OK", 1, false, true, true, "IDD_INTERACTION_PARM_A", 0, 0},
        // Stored 1 and Escape: the strap profiles follow.
        {"stored strap, cancel", 1, false, false, false, "IDD_INTERACTION_TAVO_INPUT", 1, 0},
        // Stored 0, OK: nothing changes the value source.
        {"default, OK", 0, false, false, true, "IDD_INTERACTION_PARM_A", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.m_strapFStarSource = c.stored;
        app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
        S().ClearRecord();
        S().OnDialog("IDD_IP_TAVO_WAY", [&](Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), "Interction Parameters");
            EXPECT_EQ(d.IsChecked(c.stored ? kStrap : kDefaultSource), 1);
            if (c.clickStrap) d.Click(kStrap);
            if (c.markDefault) d.Click(kDefaultSource);
            if (c.ok)
                d.Click(fw::IDOK);
            else
                d.PressEscape();
        });
        S().OnDialog(c.next, [](Driver& d) { d.Click(fw::IDCANCEL); });
        const bool analysis = std::string(c.next) != "IDD_INTERACTION_PARM";
        input::RunGeosynInteractionSequence(nullptr, analysis, 1);
        EXPECT_EQ(S().DialogNames().back(), c.next);
        EXPECT_EQ(app.m_strapFStarSource, c.strapAfter);
        EXPECT_EQ(app.m_interactionValueSource, c.valueSourceAfter);
    }
}

TEST_F(StrapSequence, TypeCountOfTheEntryWindows)
{
    app.m_geoLastType = 3;
    app.m_geoLastTypeAnl = 2;
    EXPECT_EQ(input::GeosynInteractionTypeCount(app, false, SPACING_EQUAL_SINGLE), 1);
    EXPECT_EQ(input::GeosynInteractionTypeCount(app, false, SPACING_OPTIMAL_SINGLE), 1);
    EXPECT_EQ(input::GeosynInteractionTypeCount(app, false, SPACING_MULTIPLE), 4);
    EXPECT_EQ(input::GeosynInteractionTypeCount(app, true, SPACING_EQUAL_SINGLE), 3);
}

// The dialog shows α and ρ of the mode's own set, as its run takes them.
// Cancel stores nothing; OK gives what the user changed (ρ #1 27) to both
// modes, and leaves every value not typed over as each mode stored it.
TEST_F(StrapSequence, AlphaAndRhoOfTheModeShownAndAChangeGoesToBothModes)
{
    for (int k = 0; k < 5; ++k) {
        app.m_geosynAlphaAnl[k] = 0.5;
        app.m_geosynRhoAnl[k] = 25.0;
    }
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        app.m_mode = mode;
        const bool analysis = mode == MODE_ANALYSIS;
        SCOPED_TRACE(analysis ? "ANALYSIS" : "DESIGN");
        S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [&](Driver& d) {
            EXPECT_EQ(d.Text(T::AlphaId(0)), analysis ? "0.5" : "0.8");
            EXPECT_EQ(d.Text(T::RhoId(4)), analysis ? "25" : "21.33");
            d.Click(fw::IDCANCEL);
        });
        T dlg;
        dlg.DoModal();
    }
    EXPECT_DOUBLE_EQ(app.m_geosynAlpha[0], 0.8);
    EXPECT_DOUBLE_EQ(app.m_geosynRho[4], 21.33);
    EXPECT_FALSE(Modified());

    app.m_mode = MODE_DESIGN;
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        d.Type(T::RhoId(0), "27");
        d.Click(fw::IDOK);
    });
    T dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynRho[0], 27.0);
    EXPECT_DOUBLE_EQ(app.m_geosynRhoAnl[0], 27.0);
    EXPECT_DOUBLE_EQ(app.m_geosynAlpha[3], 0.8);
    EXPECT_DOUBLE_EQ(app.m_geosynAlphaAnl[3], 0.5);
    EXPECT_DOUBLE_EQ(app.m_geosynRho[4], 21.33);
    EXPECT_DOUBLE_EQ(app.m_geosynRhoAnl[4], 25.0);
    EXPECT_TRUE(Modified());
}

// Five types: ρ #1, α #1, ρ #2, α #2 … α #5, then back to ρ #2. Enter in a
// depth or Ci field does nothing.
TEST_F(StrapSequence, EnterOrder)
{
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        d.SetFocus(T::RhoId(0));
        std::vector<int> expected;
        for (int k = 0; k < 5; ++k) {
            expected.push_back(T::AlphaId(k));
            if (k < 4) expected.push_back(T::RhoId(k + 1));
        }
        expected.push_back(T::RhoId(1));
        for (int id : expected) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        d.SetFocus(T::CiId(0, 2));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), T::CiId(0, 2));
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    T dlg;
    dlg.m_typeCount = 5;
    dlg.DoModal();
}

// The depth checks in their order, each with its message and focus;
// nothing is stored until all pass. Z1 of 0 and Z2 of exactly 6 m pass.
TEST_F(StrapSequence, DepthChecks)
{
    for (int k = 0; k < 5; ++k) {
        app.m_strapDepthZ[k][0] = 1.0;
        app.m_strapDepthZ[k][1] = 2.0;
    }
    S().OnMessage(146, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessage(147, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        d.Type(T::Z1Id(0), "-0.5");
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::Z1Id(0));
        d.Type(T::Z1Id(0), "6.01");
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::Z1Id(0));
        d.Type(T::Z1Id(0), "0");
        d.Type(T::Z2Id(0), "6.01");
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::Z2Id(0));
        EXPECT_TRUE(d.IsOpen());
        d.Type(T::Z2Id(0), "6");
        d.Click(fw::IDOK);
    });
    T dlg;
    dlg.m_typeCount = 3;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(146), 1);
    EXPECT_EQ(Shown(147), 2);
    EXPECT_NE(TextOf(146).find("could not be smaller than 0.0."), std::string::npos);
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[2][0], 0.0);
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[0][1], 6.0);
}

// The depths of types #2 to #5 cannot be typed. As stored (type #3 with
// Z1 4 above its Z2 3, type #2 with Z1 -1), no check refuses them: OK
// closes without a message and keeps them. Leaving a depth of type #1
// gives types #2 to #5 both its depths; a fault in them is then type #1's,
// refused in type #1's field: Z1 1.5 above Z2 1.2 is Error No.148 naming
// type #1, with the keys in its Z1. 1.0 typed there is stored for the
// types in use; types #4 and #5, not in use, keep their stored depths.
TEST_F(StrapSequence, DepthsFollowTypeOneAndOnlyTypeOnesFieldsAreRefused)
{
    for (int k = 0; k < 5; ++k) {
        app.m_strapDepthZ[k][0] = 1.0;
        app.m_strapDepthZ[k][1] = 2.0;
    }
    app.m_strapDepthZ[1][0] = -1.0;
    app.m_strapDepthZ[2][0] = 4.0;
    app.m_strapDepthZ[2][1] = 3.0;
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(T::Z1Id(2)));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        T dlg;
        dlg.m_typeCount = 3;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(S().Record().size(), 1u); // no message
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[1][0], -1.0);
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[2][0], 4.0);
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[2][1], 3.0);

    S().OnMessage(148, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        d.Type(T::Z1Id(0), "1.5");
        d.PressTab();
        EXPECT_EQ(d.Text(T::Z1Id(2)), "1.5");
        EXPECT_EQ(d.Text(T::Z2Id(2)), "2"); // type #1's Z2, not its own 3
        EXPECT_EQ(d.Text(T::Z1Id(4)), "1.5");
        d.Type(T::Z2Id(0), "1.2");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), T::Z1Id(0));
        d.Type(T::Z1Id(0), "1.0");
        d.Click(fw::IDOK);
    });
    T dlg;
    dlg.m_typeCount = 3;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(148), 1);
    EXPECT_NE(TextOf(148).find("Type #1"), std::string::npos);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(app.m_strapDepthZ[k][0], 1.0) << k;
        EXPECT_DOUBLE_EQ(app.m_strapDepthZ[k][1], 1.2) << k;
    }
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[3][0], 1.0);
    EXPECT_DOUBLE_EQ(app.m_strapDepthZ[4][1], 2.0);
}

// OK without an edit, in either unit system and either mode, stores
// nothing new: depths such as 1.1 m (3.608924 ft), Ci and ρ that no field
// shows to the last digit (0.1 + 0.2, 100/3), DESIGN and ANALYSIS sets
// that differ, a type #3 whose depths are not type #1's. Every stored
// value stays to the last bit and the project is not marked modified.
TEST_F(StrapSequence, AnUntouchedOkStoresNothingNew)
{
    for (int k = 0; k < 5; ++k) {
        app.m_strapDepthZ[k][0] = 1.1;
        app.m_strapDepthZ[k][1] = 2.3 + 0.1 * k;
        for (int j = 0; j < 4; ++j) app.m_strapFStarCi[k][j] = 0.1 + 0.2 + 0.1 * j;
        app.m_geosynRhoAnl[k] = 100.0 / 3.0;
        app.m_geosynAlphaAnl[k] = 0.7;
    }
    app.m_strapDepthZ[2][0] = 0.7;
    for (int units : {UNITS_SI, UNITS_IMPERIAL})
        for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
            SCOPED_TRACE(testing::Message() << "units " << units << ", mode " << mode);
            app.m_unitSystem = units;
            app.m_mode = mode;
            ClearModified();
            const std::string before = kolv::file::WriteProjectBytes(app);
            S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
                d.SetFocus(fw::IDOK);
                d.Click(fw::IDOK);
            });
            T dlg;
            dlg.m_typeCount = 5;
            EXPECT_EQ(dlg.DoModal(), fw::IDOK);
            EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == before);
            EXPECT_DOUBLE_EQ(app.m_strapDepthZ[2][0], 0.7);
            EXPECT_FALSE(Modified());
        }
}

// Imperial: depths in feet; 19.68 ft (5.9985 m) passes, 19.69 ft (6.0016 m)
// is refused with Error 147. TRUNCATE rounds depths and ρ, not α and Ci.
TEST_F(StrapSequence, ImperialDepthsAndTruncate)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnMessage(147, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        EXPECT_EQ(d.Text(T::DepthLabelId(0, 0)), "Z = 0.0 ft.");
        EXPECT_EQ(d.Text(T::DepthLabelId(0, 1)), "Z = 19.7 ft.");
        EXPECT_EQ(d.Text(T::Z1Id(0)), "3"); // 3 ft stored as 3/3.28084 m
        d.Type(T::Z2Id(0), "19.69");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Type(T::Z1Id(0), "1.23456");
        d.Type(T::Z2Id(0), "19.68");
        d.Type(T::RhoId(0), "30.0004");
        d.Type(T::AlphaId(0), "0.55555");
        d.Type(T::CiId(0, 1), "1.23456");
        d.Click(T::kTruncate);
        EXPECT_EQ(d.Text(T::Z1Id(0)), "1.235");
        EXPECT_EQ(d.Text(T::RhoId(0)), "30");
        EXPECT_EQ(d.Text(T::AlphaId(0)), "0.55555");
        EXPECT_EQ(d.Text(T::CiId(0, 1)), "1.23456");
        d.Click(fw::IDOK);
    });
    T dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(147), 1);
    EXPECT_NEAR(app.m_strapDepthZ[0][0], 1.235 / 3.28084, 1e-12);
    EXPECT_NEAR(app.m_strapDepthZ[0][1], 19.68 / 3.28084, 1e-12);
    EXPECT_DOUBLE_EQ(app.m_strapFStarCi[0][1], 1.23456);
}

} // namespace

namespace {

// Opened by class name, as the entry windows on other branches do: the
// source chosen and "continue" come back, the type count goes in.
TEST_F(StrapSequence, OpenedByClassName)
{
    RegisterInteractionDialogs();
    app.m_strapFStarSource = 0;
    S().OnDialog("IDD_IP_TAVO_WAY", [](Driver& d) {
        d.Click(kStrap);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(fw::OpenDialog("CIP_TaVO_way", args), fw::IDOK);
    EXPECT_EQ(args.Int("m_fstarSource"), 1);
    EXPECT_EQ(args.Int("choice"), 1);
    EXPECT_EQ(args.Int("continue"), 1);

    S().OnDialog("IDD_INTERACTION_TAVO_INPUT", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(T::RhoId(1)));
        EXPECT_FALSE(d.IsEnabled(T::RhoId(2)));
        d.Click(fw::IDCANCEL);
    });
    fw::DialogArgs two;
    two.Set("types", 2);
    EXPECT_EQ(fw::OpenDialog("CInteraction_TaVO_Input", two), fw::IDCANCEL);
    EXPECT_EQ(two.Int("continue"), 0);
    for (const char* name : {"CInteractionParm", "CInteractionParmA", "CInteractionParmMetal", "CInteractionParmMetalA",
                             "CUserInputFstar", "CInterParmShow", "CInterParmShowA", "CInterParmMetalShow",
                             "CInterParmMetalShowA"})
        EXPECT_TRUE(fw::IsDialogRegistered(name)) << name;
}

} // namespace
