// The interaction parameters of geosynthetics, DESIGN and ANALYSIS, driven
// as a user would: defaults at opening, the Enter order, Error 931, the
// rows not in use, the experimental option of the ANALYSIS twin and NCMA.

#include "input/interaction/CInteractionParm.h"

#include "input/interaction/InteractionTestSupport.h"
#include "state/Codes.h"

namespace {

using namespace interactiontest;
using C = CInteractionParm;

class InteractionParm : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_phiReinforced = 34.0;
    }
};

// Source 0 under AASHTO 2002 at φ 34°: the fields show Ci 0.667, α 0.8 and
// ρ = atan(0.667 tan 34°) = 24.223 in place of the stored values and are
// disabled. Cancel and an untouched OK both keep the stored values and the
// project unmarked: the run derives the defaults itself from φ, so they are
// not stored. Choosing the default option over user values stores only the
// source, and marks the project.
TEST_F(InteractionParm, DefaultsShownAtOpeningAreNotStored)
{
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    app.m_geoLastType = 1;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        EXPECT_EQ(d.Text(C::RhoId(0)), "24.223");
        EXPECT_EQ(d.Text(C::CiId(1)), "0.667");
        EXPECT_EQ(d.Text(C::AlphaId(4)), "0.8");
        EXPECT_FALSE(d.IsEnabled(C::RhoId(0)));
        EXPECT_FALSE(d.IsEnabled(C::CiId(1)));
        EXPECT_EQ(d.IsChecked(C::kDefaultOption), 1);
        EXPECT_FALSE(d.IsVisible(C::kExperimentalOption));
        EXPECT_EQ(d.Text(C::kTypeHeading), "Geogrid\ntype");
        d.Click(fw::IDCANCEL);
    });
    {
        C dlg;
        dlg.m_typeCount = 2;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(app.m_geosynRho[0], 21.33);
    EXPECT_FALSE(Modified());

    const double ci = app.m_geosynFStarCoef[1], alpha = app.m_geosynAlpha[4];
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) { d.Click(fw::IDOK); });
    {
        C dlg;
        dlg.m_typeCount = 2;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app.m_geosynRho[0], 21.33);
    EXPECT_EQ(app.m_geosynFStarCoef[1], ci);
    EXPECT_EQ(app.m_geosynAlpha[4], alpha);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_DEFAULT_VALUES);
    EXPECT_FALSE(Modified());

    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.Click(C::kDefaultOption);
        EXPECT_EQ(d.Text(C::RhoId(0)), "24.223");
        d.Click(fw::IDOK);
    });
    {
        C dlg;
        dlg.m_typeCount = 2;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app.m_geosynRho[0], 21.33);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_DEFAULT_VALUES);
    EXPECT_TRUE(Modified());
}

// User values, untouched OK: every row given back to the last bit and the
// project unmarked; a value typed is stored and marks it.
TEST_F(InteractionParm, OnlyAChangeOfUserValuesMarksTheProject)
{
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geoLastType = 1;
    app.m_geosynRho[0] = 24.22345678901234;
    app.m_geosynFStarCoef[1] = 2.0 / 3.0;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        C dlg;
        dlg.m_typeCount = 2;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(app.m_geosynRho[0], 24.22345678901234);
    EXPECT_EQ(app.m_geosynFStarCoef[1], 2.0 / 3.0);
    EXPECT_FALSE(Modified());

    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.Type(C::AlphaId(1), "0.7");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        C dlg;
        dlg.m_typeCount = 2;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app.m_geosynAlpha[1], 0.7);
    EXPECT_TRUE(Modified());
}

// With two types: ρ #1 → Ci #1 → α #1 → ρ #2 → Ci #2 → α #2 → ρ #1; nothing stored.
// A single-type spacing with m_geoLastType 2: α #1 aims at ρ #2, which is
// disabled, and the focus stays.
TEST_F(InteractionParm, EnterOrder)
{
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geoLastType = 1;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.SetFocus(C::RhoId(0));
        const int expected[] = {C::CiId(0), C::AlphaId(0), C::RhoId(1), C::CiId(1), C::AlphaId(1), C::RhoId(0)};
        for (int id : expected) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    {
        C dlg;
        dlg.m_typeCount = 2;
        dlg.DoModal();
    }
    app.m_geoLastType = 2;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(C::RhoId(1)));
        d.SetFocus(C::AlphaId(0));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), C::AlphaId(0));
        d.Click(fw::IDCANCEL);
    });
    C dlg;
    dlg.m_typeCount = 1;
    dlg.DoModal();
}

// Ci 1.001 is refused with Error 931, the keys go into it and nothing is
// stored; 1.0 passes. A
// Ci above 1 or an α out of range in a row not in use neither blocks OK nor
// stops the reading: the rows in use are stored, that row keeps its values.
TEST_F(InteractionParm, Error931AndRowsNotInUse)
{
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geoLastType = 2;
    app.m_geosynFStarCoef[3] = 5.0;
    app.m_geosynAlpha[3] = 7.0;
    S().OnMessage(931, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.Type(C::CiId(1), "1.001");
        d.Type(C::RhoId(2), "30");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), C::CiId(1)); // the keys in the value to mend
        d.Type(C::CiId(1), "1.0");
        d.Click(fw::IDOK);
    });
    C dlg;
    dlg.m_typeCount = 3;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(931), 1);
    EXPECT_EQ(TextOf(931), "F* values are limited between 0.1 and 1.0.\nPlease correct.");
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoef[1], 1.0);
    EXPECT_DOUBLE_EQ(app.m_geosynRho[2], 30.0);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoef[3], 5.0);
    EXPECT_DOUBLE_EQ(app.m_geosynAlpha[3], 7.0);
}

// Text that is not a number, or a ρ above 80, is refused by the framework
// in a row in use; the OK then goes no further: the focus stays on ρ and
// nothing is stored.
TEST_F(InteractionParm, FieldsOfRowsInUseAreReadWithTheirRanges)
{
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    S().OnMessageBox("Enter a number.", fw::IDOK);
    S().OnMessageBox("Enter a number between 1 and 80.", fw::IDOK);
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.Type(C::RhoId(0), "abc");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), C::RhoId(0));
        d.Type(C::RhoId(0), "80.5");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Type(C::RhoId(0), "80");
        d.Click(fw::IDOK);
    });
    C dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynRho[0], 80.0);
}

// "&Default" under user values fills the defaults into fields that stay
// editable; OK stores source 1.
TEST_F(InteractionParm, DefaultButtonKeepsUserValues)
{
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    S().OnDialog("IDD_INTERACTION_PARM", [](Driver& d) {
        d.Click(C::kDefault);
        EXPECT_EQ(d.Text(C::RhoId(0)), "28.352"); // atan(0.8 tan 34°)
        EXPECT_TRUE(d.IsEnabled(C::RhoId(0)));
        d.Click(fw::IDOK);
    });
    C dlg;
    dlg.DoModal();
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
    EXPECT_NEAR(app.m_geosynRho[0], 28.352, 1e-12);
}

// A stored source 2 opens the DESIGN dialog (and the ANALYSIS twin under
// AASHTO 2007) with the user's values marked, and OK stores 1.
TEST_F(InteractionParm, StoredExperimentalSourceBecomesUserValuesWhereNotOffered)
{
    for (bool analysis : {false, true}) {
        SCOPED_TRACE(analysis ? "analysis" : "design");
        app.m_designMethod = METHOD_AASHTO_2007;
        app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
        S().OnDialog(analysis ? "IDD_INTERACTION_PARM_A" : "IDD_INTERACTION_PARM", [](Driver& d) {
            EXPECT_EQ(d.IsChecked(C::kUserOption), 1);
            EXPECT_FALSE(d.IsVisible(C::kExperimentalOption));
            EXPECT_FALSE(d.IsVisible(C::kViewModify));
            EXPECT_TRUE(d.IsEnabled(C::RhoId(0)));
            d.Click(fw::IDOK);
        });
        if (analysis) {
            CInteractionParmA dlg;
            dlg.DoModal();
        } else {
            C dlg;
            dlg.DoModal();
        }
        EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
    }
}

// ANALYSIS under AASHTO 2017-2020 with source 1: the third option and
// "View Modify" shown, the button disabled until the option is marked,
// which greys Ci alone (the run takes F* from the layers, ρ and α from
// here), so that Enter goes from ρ to α; it opens the experimental F*
// table; OK stores 2.
TEST_F(InteractionParm, AnalysisExperimentalOption)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Reinforcement-reinforced soil interaction parameters -- Analysis");
        EXPECT_TRUE(d.IsVisible(C::kExperimentalOption));
        EXPECT_FALSE(d.IsEnabled(C::kViewModify));
        d.Click(C::kExperimentalOption);
        EXPECT_TRUE(d.IsEnabled(C::kViewModify));
        EXPECT_FALSE(d.IsEnabled(C::CiId(0)));
        EXPECT_TRUE(d.IsEnabled(C::RhoId(0)));
        EXPECT_TRUE(d.IsEnabled(C::AlphaId(0)));
        d.SetFocus(C::RhoId(0));
        d.PressEnter(); // over the greyed Ci
        EXPECT_EQ(d.FocusId(), C::AlphaId(0));
        d.Click(C::kViewModify);
        d.Click(fw::IDOK);
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(S().DialogNames().size(), 2u);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
}

// AASHTO 2017, ANALYSIS, the user's own values: Ci 5 (its range is 0.1 to
// 100, and Error No.931 holds it to 1), α 0.5 and ρ 30 typed, then the
// experimental option, which greys Ci. It reads the rows first: Ci is
// refused there, the option stays on the user's values and the keys stay
// in Ci. With Ci 0.9 the option acts, and OK stores what was typed.
TEST_F(InteractionParm, TheExperimentalOptionReadsTheRowsBeforeGreyingThem)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geoLastTypeAnl = 0;
    S().OnMessageBox("Enter a number between 0.1 and 100.", fw::IDOK);
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        d.Type(C::AlphaId(0), "0.5");
        d.Type(C::CiId(0), "500");
        d.Type(C::RhoId(0), "30");
        d.Click(C::kExperimentalOption);
        EXPECT_EQ(d.IsChecked(C::kUserOption), fw::BST_CHECKED);
        EXPECT_EQ(d.IsChecked(C::kExperimentalOption), fw::BST_UNCHECKED);
        EXPECT_TRUE(d.IsEnabled(C::CiId(0)));
        EXPECT_EQ(d.FocusId(), C::CiId(0));
        d.Type(C::CiId(0), "0.9");
        d.Click(C::kExperimentalOption);
        EXPECT_FALSE(d.IsEnabled(C::CiId(0)));
        EXPECT_TRUE(d.IsEnabled(C::AlphaId(0)));
        d.Click(fw::IDOK);
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
    EXPECT_DOUBLE_EQ(app.m_geosynAlphaAnl[0], 0.5);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 0.9);
    EXPECT_DOUBLE_EQ(app.m_geosynRhoAnl[0], 30.0);
}

// Under the experimental F* (a project file can hold any number): a stored
// Ci of 500 (its range is 0.1 to 100) is greyed, since the run takes F*
// from the layers: no message at opening, OK closes and keeps it. A stored
// α of 5 (its range is 0.1 to 1) stays open, since the run takes α from
// here: told as the dialog opens, refused again at OK with the keys in it,
// and 0.8 typed there is stored. The user's values then open Ci: OK
// refuses its 500.
TEST_F(InteractionParm, AGreyedValueOutOfRangeIsRefusedOnlyOnceTheUserCanReachIt)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    app.m_geoLastTypeAnl = 0;
    app.m_geosynFStarCoefAnl[0] = 500.0;
    app.m_geosynAlphaAnl[0] = 5.0;
    app.m_geosynRhoAnl[0] = 25.0;
    for (int told = 0; told < 2; ++told) S().OnMessageBox("Enter a number between 0.1 and 1.", fw::IDOK);
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(C::CiId(0)));
        EXPECT_TRUE(d.IsEnabled(C::AlphaId(0)));
        EXPECT_EQ(S().Record().size(), 2u); // told as it opened
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), C::AlphaId(0));
        d.Type(C::AlphaId(0), "0.8");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        CInteractionParmA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app.m_geosynAlphaAnl[0], 0.8);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 500.0);
    EXPECT_EQ(S().Record().size(), 3u); // the dialog and the message twice

    S().ClearRecord();
    S().OnMessageBox("Enter a number between 0.1 and 100.", fw::IDOK);
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        d.Click(C::kUserOption);
        EXPECT_TRUE(d.IsEnabled(C::CiId(0)));
        d.Type(C::RhoId(0), "30");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), C::CiId(0));
        d.PressEscape();
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 500.0);
    EXPECT_DOUBLE_EQ(app.m_geosynRhoAnl[0], 25.0);
}

// Under the experimental values the rows are greyed: a stored Ci of 1.5
// is not refused (no Error 931), OK closes and keeps it. Once the user's
// values make the row reachable, OK refuses it with the keys in it, and
// 0.9 typed there is stored.
TEST_F(InteractionParm, Error931OnlyWhereTheUserCanReachCi)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    app.m_geoLastTypeAnl = 0;
    app.m_geosynFStarCoefAnl[0] = 1.5;
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(C::CiId(0)));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        CInteractionParmA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(Shown(931), 0);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 1.5);

    S().OnMessage(931, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        d.Click(C::kUserOption);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), C::CiId(0));
        d.Type(C::CiId(0), "0.9");
        d.Click(fw::IDOK);
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Shown(931), 1);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 0.9);
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_USER_VALUES);
}

// NCMA 1997: no α field visible in the ANALYSIS twin; OK keeps the α values.
TEST_F(InteractionParm, NcmaHidesAlpha)
{
    app.m_ncmaActive = 1;
    app.m_designMethod = METHOD_NCMA_1997;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geosynAlphaAnl[0] = 0.55;
    S().OnDialog("IDD_INTERACTION_PARM_A", [](Driver& d) {
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(d.IsVisible(C::AlphaId(k)));
        d.Click(fw::IDOK);
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynAlphaAnl[0], 0.55);
}

} // namespace
