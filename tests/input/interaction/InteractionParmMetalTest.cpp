// The interaction parameters of metal reinforcement, DESIGN and ANALYSIS,
// driven as a user would: defaults shown at opening and left to the run,
// the user's values stored into the kind's set, the Enter order, Error 149 for smooth strips
// only, the warning 3616 with Continue and RETURN, greyed fields never
// refused, the third strip kind and the experimental option, under which
// ρ and α stay open.

#include "input/interaction/CInteractionParmMetal.h"

#include "input/interaction/InteractionTestSupport.h"
#include "state/Codes.h"

namespace {

using namespace interactiontest;
using M = CInteractionParmMetal;

class InteractionParmMetal : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        app.m_phiReinforced = 34.0;
        app.m_spacingOption = SPACING_MULTIPLE;
    }
};

// Mats t 10, St 300, φ 34° with source 0: F* 0.666 / 0.333 and ρ 34 (the
// Demo 82 rule fails at 20 × 10 / tan 34° = 296.5 < 300) shown, disabled.
// The run derives default values itself: OK stores none of them over the
// stored set (0.667 / 33.66 / 18.42 here, from another φ), and an
// untouched OK leaves the project unmodified. Choosing the user's values
// stores what the rows show, into the set the run reads (the mats set)
// and not into the general copies, which nothing reads.
TEST_F(InteractionParmMetal, DefaultsShownAreLeftToTheRunAndUserValuesStoredIntoTheKind)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    for (int k = 0; k < 5; ++k) {
        app.m_metalFStarTopMats[k] = app.m_metalFStarTop[k] = 0.667;
        app.m_metalRhoTopMats[k] = 33.66;
        app.m_metalRho6mMats[k] = 18.42;
        app.m_metalAlpha[k] = 0.8;
    }
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        EXPECT_EQ(d.Text(M::FStarTopId(0)), "0.666");
        EXPECT_EQ(d.Text(M::FStar6mId(0)), "0.333");
        EXPECT_EQ(d.Text(M::RhoTopId(0)), "34");
        EXPECT_EQ(d.Text(M::AlphaId(0)), "1");
        EXPECT_FALSE(d.IsEnabled(M::RhoTopId(0)));
        EXPECT_TRUE(d.IsVisible(M::kInsertTSt));
        EXPECT_FALSE(d.IsVisible(M::kInsertCu));
        EXPECT_FALSE(d.IsVisible(M::kDefaultButton));
        EXPECT_EQ(d.Text(M::kTitle), "");
        EXPECT_EQ(d.Text(M::kDepthLabelRho), "6 m   and\nbelow");
        d.Click(M::kDefaultOption); // chosen again: still the defaults
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        M dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(app.m_metalFStarTopMats[k], 0.667);
        EXPECT_DOUBLE_EQ(app.m_metalRhoTopMats[k], 33.66);
        EXPECT_DOUBLE_EQ(app.m_metalRho6mMats[k], 18.42);
        EXPECT_DOUBLE_EQ(app.m_metalAlpha[k], 0.8);
    }
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_DEFAULT_VALUES);
    EXPECT_FALSE(Modified());

    // The user's values: the defaults shown become editable and are stored.
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        d.Click(M::kUserOption);
        EXPECT_TRUE(d.IsEnabled(M::RhoTopId(0)));
        d.Type(M::RhoTopId(0), "30.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        M dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopMats[0], 0.666);
    EXPECT_DOUBLE_EQ(app.m_metalRho6mMats[0], 34.0);
    EXPECT_DOUBLE_EQ(app.m_metalRhoTopMats[0], 30.5);
    EXPECT_DOUBLE_EQ(app.m_metalAlpha[0], 1.0);
    EXPECT_DOUBLE_EQ(app.m_metalFStarTop[0], 0.667); // the general copy: not written
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[0], 1.802); // other kinds untouched
    EXPECT_TRUE(Modified());
}

// The user's values stored as the file holds them, also the noise of a
// value truncated to three decimals by the run (9 x 0.001 is
// 0.009000000000000001, shown 0.009) and a value the field shows rounded
// (1/3): an untouched OK gives every one back to the last bit and leaves
// the project unmodified.
TEST_F(InteractionParmMetal, UntouchedOkKeepsTheUsersValues)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    const double fTop[5] = {1.802, 0.6745, 1.0 / 3.0, 9 * 0.001, 0.1 + 0.2};
    for (int k = 0; k < 5; ++k) {
        app.m_metalFStarTopRibbed[k] = fTop[k];
        app.m_metalFStarTop[k] = 0.667; // a general copy of another kind
    }
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    M dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(app.m_metalFStarTopRibbed[k], fTop[k]) << k;
        EXPECT_EQ(app.m_metalFStarTop[k], 0.667) << k;
    }
    EXPECT_FALSE(Modified());
}

// One type in use (DESIGN with a single-type spacing, whatever
// m_metalLastType says): α #1 leads back to ρ top #1. Two types in the
// ANALYSIS set: α #2 back to ρ top #1.
TEST_F(InteractionParmMetal, EnterOrder)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_metalLastType = 3;
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(M::RhoTopId(1)));
        d.SetFocus(M::RhoTopId(0));
        for (int id : {M::Rho6mId(0), M::FStarTopId(0), M::FStar6mId(0), M::AlphaId(0), M::RhoTopId(0)}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        d.Click(fw::IDCANCEL);
    });
    {
        M dlg;
        dlg.DoModal();
    }
    app.m_metalLastTypeAnl = 1;
    S().OnDialog("IDD_INTERACTION_PARM_METAL_A", [](Driver& d) {
        d.SetFocus(M::AlphaId(0));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), M::RhoTopId(1));
        d.SetFocus(M::AlphaId(1));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), M::RhoTopId(0));
        d.Click(fw::IDCANCEL);
    });
    CInteractionParmMetalA dlg;
    dlg.DoModal();
}

// ρ equal to φ passes; 0.001 more is refused with Error 149 for smooth
// strips (focus on that field), and passes for ribbed strips and mats.
TEST_F(InteractionParmMetal, RhoAboveThePhiOfTheSoilForSmoothStripsOnly)
{
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    struct Case {
        int kind, surface;
        bool refused;
    } cases[] = {{REINF_METAL_STRIP, STEEL_STRIP_SMOOTH, true},
                 {REINF_METAL_STRIP, STEEL_STRIP_RIBBED, false},
                 {REINF_METAL_MAT, STEEL_STRIP_SMOOTH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.surface);
        app.m_reinforcementKind = c.kind;
        app.m_steelStripSurface = c.surface;
        S().ClearRecord();
        if (c.refused) S().OnMessage(149, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_INTERACTION_PARM_METAL", [&](Driver& d) {
            d.Type(M::RhoTopId(0), "34");
            d.Type(M::Rho6mId(0), "34.001");
            d.Click(fw::IDOK);
            if (c.refused) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusId(), M::Rho6mId(0));
                d.Type(M::Rho6mId(0), "34");
                d.Click(fw::IDOK);
            }
        });
        M dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(Shown(149), c.refused ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(app.m_metalRho6mMats[0], 34.001);
    EXPECT_DOUBLE_EQ(app.m_metalRho6mSmooth[0], 34.0);
}

// F* at the top of 2.0 passes silently; 2.001 raises 3616 once: RETURN
// keeps the dialog with nothing stored and the keys in that F*, Continue
// stores. 3.0 in a type not in use raises nothing.
TEST_F(InteractionParmMetal, Warning3616ContinueAndReturn)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_metalLastType = 1;
    app.m_metalFStarTopRibbed[3] = 3.0;
    S().OnMessage(3616, [](Driver& d) { d.Click(fw::IDCANCEL); }); // RETURN to Change
    S().OnMessage(3616, [](Driver& d) { d.Click(fw::IDOK); });     // Continue
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [&](Driver& d) {
        d.Type(M::FStarTopId(0), "2.0");
        d.Type(M::FStarTopId(1), "2.001");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), M::FStarTopId(1)); // RETURN: the keys in the value to change
        EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[1], 1.802);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    M dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(3616), 2);
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[1], 2.001);
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[3], 3.0);
}

// A field the user cannot reach is the program's: no check refuses it or
// warns of it, and OK keeps what it holds. Each case under AASHTO
// 2017-2020 in ANALYSIS, one type in use, φ 34°:
// - ribbed strips, experimental F* (F* greyed), a stored F* at 6 m of 2.5 > 2.0: no
//   Error No.150; a stored F* at the top of 3.0: no warning No.3616;
// - mats with default values and t 100, St 300: F* at the top
//   20 × 100/300 = 6.666 and at 6 m 10 × 100/300 = 3.333 (cut to three
//   decimals), shown greyed: neither No.150 nor No.3616, and OK leaves
//   them to the run (the stored 0.333 stays);
// - smooth strips, the user's values, ρ of 40 for type #2, not in use.
TEST_F(InteractionParmMetal, GreyedFieldsAreNeitherRefusedNorWarnedOfAndKeepTheirValues)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_metalLastTypeAnl = 0;
    struct Case {
        const char* what;
        int kind, surface, source;
        double* field; // the stored value the case is about
        double stored;
        int id;        // its field, greyed
        double kept;   // what OK leaves there
    } cases[] = {
        {"ribbed, experimental, F* 6 m 2.5", REINF_METAL_STRIP, STEEL_STRIP_RIBBED, INTERACTION_EXPERIMENTAL_FSTAR,
         &app.m_metalFStar6mRibbedAnl[0], 2.5, M::FStar6mId(0), 2.5},
        {"ribbed, experimental, F* top 3.0", REINF_METAL_STRIP, STEEL_STRIP_RIBBED, INTERACTION_EXPERIMENTAL_FSTAR,
         &app.m_metalFStarTopRibbedAnl[0], 3.0, M::FStarTopId(0), 3.0},
        {"mats, defaults of t 100", REINF_METAL_MAT, STEEL_STRIP_SMOOTH, INTERACTION_DEFAULT_VALUES,
         &app.m_metalFStar6mMatsAnl[0], 0.333, M::FStar6mId(0), 0.333},
        {"smooth, user values, rho 6 m 40 of a type not in use", REINF_METAL_STRIP, STEEL_STRIP_SMOOTH,
         INTERACTION_USER_VALUES, &app.m_metalRho6mSmoothAnl[1], 40.0, M::Rho6mId(1), 40.0},
    };
    for (double& t : app.m_matThicknessT) t = 100.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.m_reinforcementKind = c.kind;
        app.m_steelStripSurface = c.surface;
        app.m_interactionValueSource = c.source;
        const double was = *c.field;
        *c.field = c.stored;
        S().ClearRecord();
        S().OnDialog("IDD_INTERACTION_PARM_METAL_A", [&](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(c.id));
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        CInteractionParmMetalA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(S().Record().size(), 1u); // the dialog alone: no message
        EXPECT_DOUBLE_EQ(*c.field, c.kept);
        EXPECT_EQ(app.m_interactionValueSource, c.source);
        *c.field = was; // one case at a time
    }
}

// ANALYSIS under AASHTO 2017-2020, smooth strips, φ 34°, one type: ρ 30
// typed under the user's values, then the experimental F*. The run takes
// F* from the layers' own values but ρ (direct sliding) and α (pullout)
// from here, so only the F* columns grey; Enter goes from ρ at 6 m over
// them to α; OK stores ρ 30 and the source. With φ lowered to 25° the
// dialog refuses ρ 30 > 25 at OK with Error No.149 and the keys in it, as
// under the user's values; 25 typed there is stored. α keeps its range:
// 2.5 is refused (0.3 to 2.0).
TEST_F(InteractionParmMetal, UnderTheExperimentalFStarRhoAndAlphaStayOpenAndChecked)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_metalLastTypeAnl = 0;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_metalRho6mSmoothAnl[0] = 20.0;
    app.m_metalAlphaAnl[0] = 1.0;
    S().OnDialog("IDD_INTERACTION_PARM_METAL_A", [](Driver& d) {
        d.Type(M::RhoTopId(0), "30");
        d.Click(M::kExperimentalOption);
        for (int id : {M::RhoTopId(0), M::Rho6mId(0), M::AlphaId(0)}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (int id : {M::FStarTopId(0), M::FStar6mId(0)}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.SetFocus(M::Rho6mId(0));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), M::AlphaId(0));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        CInteractionParmMetalA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
    EXPECT_DOUBLE_EQ(app.m_metalRhoTopSmoothAnl[0], 30.0);

    app.m_phiReinforced = 25.0;
    S().ClearRecord();
    S().OnMessage(149, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessageBox("Enter a number between 0.3 and 2.", fw::IDOK);
    S().OnDialog("IDD_INTERACTION_PARM_METAL_A", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(M::kExperimentalOption), fw::BST_CHECKED);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), M::RhoTopId(0));
        d.Type(M::RhoTopId(0), "25");
        d.Type(M::AlphaId(0), "2.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), M::AlphaId(0));
        d.Type(M::AlphaId(0), "1.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CInteractionParmMetalA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(149), 1);
    EXPECT_DOUBLE_EQ(app.m_metalRhoTopSmoothAnl[0], 25.0);
    EXPECT_DOUBLE_EQ(app.m_metalAlphaAnl[0], 1.5);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
}

// The third strip kind: no title, the Cu insert button, the ribbed set
// shown; the insert replaces what was typed with the members (no rule).
TEST_F(InteractionParmMetal, ThirdStripKindKeepsTheRibbedSet)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_BREVICK;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    app.m_metalFStarTopRibbed[0] = 1.5;
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        EXPECT_EQ(d.Text(M::kTitle), "");
        EXPECT_TRUE(d.IsVisible(M::kInsertCu));
        EXPECT_EQ(d.Text(M::FStarTopId(0)), "1.5");
        d.Click(M::kUserOption);
        d.Type(M::FStarTopId(0), "1.7");
        d.Click(M::kInsertCu);
        EXPECT_EQ(d.Text(M::FStarTopId(0)), "1.5");
        d.Type(M::FStarTopId(0), "1.6");
        d.Click(fw::IDOK);
    });
    M dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[0], 1.6);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
}

// ANALYSIS under AASHTO 2017-2020 opened with source 2: fields disabled,
// "View Modify" enabled, no defaults. Under AASHTO 2007 the option is
// absent and OK stores 1; the DESIGN dialog does the same.
TEST_F(InteractionParmMetal, ExperimentalSource)
{
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    app.m_designMethod = METHOD_AASHTO_2017;
    S().OnDialog("IDD_INTERACTION_PARM_METAL_A", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(M::kExperimentalOption), 1);
        EXPECT_TRUE(d.IsEnabled(M::kViewModify));
        EXPECT_FALSE(d.IsEnabled(M::FStarTopId(0)));
        EXPECT_EQ(d.Text(M::FStarTopId(0)), "0.667"); // stored, no defaults computed
        d.Click(M::kUserOption);
        EXPECT_FALSE(d.IsEnabled(M::kViewModify));
        d.Click(fw::IDCANCEL);
    });
    {
        CInteractionParmMetalA dlg;
        dlg.DoModal();
    }
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);

    for (bool analysis : {true, false}) {
        app.m_designMethod = METHOD_AASHTO_2007;
        app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
        S().OnDialog(analysis ? "IDD_INTERACTION_PARM_METAL_A" : "IDD_INTERACTION_PARM_METAL", [](Driver& d) {
            EXPECT_FALSE(d.IsVisible(M::kExperimentalOption));
            EXPECT_EQ(d.IsChecked(M::kUserOption), 1);
            d.Click(fw::IDOK);
        });
        if (analysis) {
            CInteractionParmMetalA dlg;
            dlg.DoModal();
        } else {
            M dlg;
            dlg.DoModal();
        }
        EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
    }
}

// The notes over the columns follow the kind; Imperial changes only the labels.
TEST_F(InteractionParmMetal, NotesAndImperialLabels)
{
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    S().AllowUnscripted();
    S().OnDialog("IDD_INTERACTION_PARM_METAL", [](Driver& d) {
        EXPECT_EQ(d.Text(M::kTitle), "SMOOTH  STEEL  STRIPS");
        EXPECT_EQ(d.Text(M::kDepthLabelFStar), "19.7 ft  and\nbelow");
        EXPECT_EQ(d.Text(M::kDepthNote), "NOTE:    At depths between 0 and   19.7 ft,");
        EXPECT_EQ(d.Text(M::FStarTopId(0)), "0.312");
        EXPECT_TRUE(d.IsVisible(M::kDefaultButton));
        d.Click(M::kNoteRho);
        d.Click(M::kNoteFStar);
        d.Click(fw::IDCANCEL);
    });
    M dlg;
    dlg.DoModal();
    const auto names = S().DialogNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(names[1], names[2]);
}

} // namespace
