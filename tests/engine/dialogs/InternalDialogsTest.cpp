// The option dialogs of internal stability, driven as a user drives them:
// values typed, OK pressed, the numbered message that appears, and what
// reaches the design state.

#include "engine/dialogs/CDeltaCoulomb.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "engine/dialogs/CNcmaEarthInternal.h"
#include "engine/dialogs/CNote102.h"

#include "state/CQzApp.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;

// Dereferences Current() without a check, so a headless session must already be current when a
// test calls it.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class InternalDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests write straight into the state that theApp() returns, so it is reset first.
        // Otherwise a value stored by one test would show up in the fields of the next.
        ResetAppForTesting();
        app().m_hideDialogIds = 1;
    }
    static CQzApp& app() { return theApp(); }
};

// ---- Target factor.

TEST_F(InternalDialogsTest, TargetBelowOneIsRefusedInOrderAndOneIsAccepted)
{
    app().m_designMethod = METHOD_AASHTO_2007;
    app().m_seismicNotApplicable = 0;
    int messages = 0;
    // Registered for every occurrence because this test provokes the message twice. The handler
    // runs and dismisses the message inside the click on OK, so the count is already up to date on
    // the line after that click.
    S().OnMessage(111, [&](Driver& d) {
        ++messages;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    CIdealFsAnalysis dlg;
    // The handler is only registered here; it runs once DoModal opens the dialog. It captures by
    // reference, so the locals it uses must outlive that call.
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [&](Driver& d) {
        EXPECT_EQ(d.Text(1842), "Target CDR  ( reinforcement strength ) =");
        d.Type(1294, "0.999"); // strength static
        // Both fields are below the limit at once, which is what makes the order of the checks
        // visible: 1061 is refused first, and 1294 only after 1061 has been corrected.
        d.Type(1061, "0.5");   // connection seismic: reported first
        d.Click(fw::IDOK);
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(d.FocusId(), 1061);
        d.Type(1061, "1.0");
        d.Click(fw::IDOK);
        EXPECT_EQ(messages, 2);
        EXPECT_EQ(d.FocusId(), 1294);
        EXPECT_DOUBLE_EQ(app().m_targetFsStrength, 1.5); // nothing written yet
        // Exactly 1 is the limit itself and must pass, where 0.999 did not.
        d.Type(1294, "1");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.m_cancelled, 0);
    EXPECT_DOUBLE_EQ(app().m_targetFsStrength, 1.0);
    EXPECT_DOUBLE_EQ(app().m_targetFsConnectionSeismic, 1.0);
}

// A static-only project greys the seismic targets: what they hold is not
// asked (Error 111 stopped OK with the keys in a greyed field) and stays.
TEST_F(InternalDialogsTest, TargetsOutOfReachAreNotAskedAndKeepTheirValues)
{
    app().m_designMethod = METHOD_AASHTO_2007;
    app().m_seismicNotApplicable = 1;
    // Both values lie below the limit of 1, so the message would appear if OK still checked the
    // greyed fields.
    app().m_targetFsConnectionSeismic = 0.5;
    app().m_targetFsStrengthSeismic = 0.75;
    CIdealFsAnalysis dlg;
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1061));
        EXPECT_FALSE(d.IsEnabled(1295));
        d.Type(1294, "2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(S().MessageTexts().empty());
    // Compared exactly, since a field that is not asked must leave its number untouched and not
    // merely close.
    EXPECT_EQ(app().m_targetFsConnectionSeismic, 0.5);
    EXPECT_EQ(app().m_targetFsStrengthSeismic, 0.75);
    EXPECT_DOUBLE_EQ(app().m_targetFsStrength, 2.0);
}

// With the seismic targets greyed, Enter must step over them: 1294 goes to 1060 and then back to
// 1294. Escape then has to discard both the typed number and the defaults.
TEST_F(InternalDialogsTest, TargetStaticOnlyEnterChainAndDefaultThenCancel)
{
    app().m_designMethod = METHOD_AASHTO_98;
    app().m_seismicNotApplicable = 1;
    CIdealFsAnalysis dlg;
    S().OnDialog("IDD_IDEAL_Fs_ANALYSIS", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1295));
        EXPECT_FALSE(d.IsEnabled(1061));
        d.SetFocus(1294);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1060);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1294);
        d.Type(1294, "2.5");
        d.Click(1013);
        EXPECT_EQ(d.Text(1294), "1.5");
        // The default button fills the greyed seismic field as well: 1.125 is 0.75 x 1.5.
        EXPECT_EQ(d.Text(1295), "1.125");
        d.PressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_cancelled, 1);
    EXPECT_DOUBLE_EQ(app().m_targetFsStrength, 1.5);
}

// ---- Stiffness Method Note #102.

// H = 6 + 0.5 m, E = 7517501 kPa, b = 0.3 m, heff = 0.6 m, Sglobal = 1538 kPa:
// Ff = 1.5 x 6.5³ x 101 / (7517501 x 0.3³ x (0.6 / 6.5)) = 2.2206,
// Phi_fs = 0.57 (1538 / 101 x 2.2206)^0.15 = 0.967.
TEST_F(InternalDialogsTest, Note102DefaultAndCalculateInBothUnitSystems)
{
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        // Repeated for each unit system, because the first pass stores its typed numbers on OK and
        // the second must start without them.
        ResetAppForTesting();
        CQzApp& a = app();
        a.m_unitSystem = units;
        a.m_wallHeight = 6.0;
        a.m_embedment = 0.5;
        a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        a.m_blockDepthWu = 0.3;
        a.m_geoLayerCountAnl = 10;
        for (int i = 0; i < 10; ++i) a.m_geoLayerTypeAnl[i] = 1;
        // Ten layers of 1000 over H = 6 + 0.5 = 6.5 m give 10 x 1000 / 6.5 = 1538.46, the 1538
        // expected in field 2749.
        a.m_geosynJ2[0] = 1000.0;
        a.m_geosynRcAnl[0] = 1.0;
        // The state stays in SI whatever the unit system, so only typed numbers are scaled: feet
        // per metre for lengths, lb/ft² per kPa for stresses.
        const double fl = units == UNITS_SI ? 1.0 : 3.28084, fs = units == UNITS_SI ? 1.0 : 20.8846;
        CNote102 dlg;
        S().OnDialog("IDD_NOTE_102", [&](Driver& d) {
            EXPECT_EQ(d.Text(2748), "0");
            d.Click(1013);
            if (units == UNITS_SI) {
                EXPECT_EQ(d.Text(2745), "7517501");
                EXPECT_EQ(d.Text(2746), "0.3");
                EXPECT_EQ(d.Text(2747), "0.6");
                EXPECT_EQ(d.Text(2749), "1538"); // 10000 / 6.5
            }
            // Whole numbers are typed for the stresses and three decimals for the lengths. In
            // Imperial units 1538 x 20.8846 = 32120.51 becomes 32121, and 0.3 x 3.28084 = 0.984252
            // becomes 0.984.
            d.Type(2749, fw::FormatDouble(std::floor(1538.0 * fs + 0.5)));
            d.Type(2745, fw::FormatDouble(std::floor(7517501.0 * fs + 0.5)));
            d.Type(2746, fw::FormatDouble(std::floor(0.3 * fl * 1000 + 0.5) / 1000));
            d.Type(2747, fw::FormatDouble(std::floor(0.6 * fl * 1000 + 0.5) / 1000));
            d.Click(2744);
            // The factor has no unit, so both passes must show the same three decimals despite the
            // rounding of the typed numbers.
            EXPECT_EQ(d.Text(2748), "0.967") << units;
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
        // The tolerance covers the Imperial rounding: 32121 / 20.8846 = 1538.023.
        EXPECT_NEAR(a.m_sGlobal, 1538.0, 0.05);
        EXPECT_EQ(a.m_phiFs, 1.0); // the calculator never stores the factor
    }
    // A thickness b of 0 would put a zero in the divisor of Ff; the function answers 0 instead.
    EXPECT_DOUBLE_EQ(CNote102::FacingStiffnessFactor(6.5, 7517501.0, 0.0, 0.6, 1538.0), 0.0);
}

// ---- Delta for Coulomb.

TEST_F(InternalDialogsTest, DeltaDefaultLimitAndNegative)
{
    // This angle is also the upper limit for delta: 34 is stored, 34.5 is refused, and the
    // negative -2 is accepted.
    app().m_phiReinforced = 34.0;
    struct Case {
        const char* typed;
        bool stored;
    } cases[] = {{"34.5", false}, {"34", true}, {"-2", true}};
    for (const Case& c : cases) {
        app().m_deltaFacing = 0.0;
        bool refused = false;
        if (!c.stored) S().OnMessage(200, [&](Driver& d) {
            refused = true;
            d.Click(fw::IDOK);
        });
        CDeltaCoulomb dlg;
        S().OnDialog("IDD_DELTA_COULOMB", [&](Driver& d) {
            d.Click(1013);
            // 2/3 x 34 = 22.6667, shown with three decimals. The typed value then replaces it.
            EXPECT_EQ(d.Text(1294), "22.667");
            d.Type(1294, c.typed);
            d.Click(fw::IDOK);
            if (!c.stored) {
                EXPECT_TRUE(refused);
                EXPECT_EQ(d.FocusId(), 1294);
                // A refusal leaves the dialog open, so it has to be cancelled for DoModal to
                // return. The 0.0 set at the top of the loop must survive.
                d.Click(fw::IDCANCEL);
            }
        });
        dlg.DoModal();
        EXPECT_DOUBLE_EQ(app().m_deltaFacing, c.stored ? std::stod(c.typed) : 0.0) << c.typed;
    }
    EXPECT_DOUBLE_EQ(CDeltaCoulomb::TwoThirdsOf(30.0), 20.0);
}

// ---- Load and resistance factors.

TEST_F(InternalDialogsTest, FactorsHaveAMinimumOfOneTenth)
{
    app().m_designMethod = METHOD_AASHTO_2007;
    app().m_reinforcementKind = REINF_GEOGRID;
    int refused = 0;
    S().OnMessage(426, [&](Driver& d) {
        ++refused;
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsINT dlg;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT", [&](Driver& d) {
        // Methods 3 and 4: one pullout pair for every reinforcement.
        EXPECT_FALSE(d.IsVisible(2409));
        EXPECT_FALSE(d.IsEnabled(2690));
        // A valid new EV is entered together with a factor below the minimum, to show that one
        // refused field keeps the valid one from being stored too.
        d.Type(2388, "1.4");
        d.Type(2402, "0.09");
        d.Click(fw::IDOK);
        EXPECT_EQ(refused, 1);
        EXPECT_DOUBLE_EQ(app().m_lfEvInternal, 1.35);
        d.Type(2402, "0.1");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app().m_rfConnGeosynSeismic, 0.1);
    EXPECT_DOUBLE_EQ(app().m_lfEvInternal, 1.4);
    // An EV changed here is carried over to the bearing EV; one left alone is not, as
    // AnUntouchedOkLeavesTheBearingEv checks.
    EXPECT_DOUBLE_EQ(app().m_lfEvBearingStatic, 1.4);
}

// Option B of the Coherent Gravity Method ties EQ to 1 and EV to the
// bearing EV: the dialog shows them so and OK stores them; Escape stores
// nothing, not even those.
TEST_F(InternalDialogsTest, CoherentGravityOptionBShowsEqAndEvTiedAndOkStoresThem)
{
    app().m_designMethod = METHOD_AASHTO_2017;
    app().m_reinforcementKind = REINF_METAL_STRIP;
    app().m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app().m_cgmOption = CGM_OPTION_B;
    // 1.3 and 1.25 differ from the tied EQ of 1 and from the stored internal EV of 1.35, so the
    // fields can show the tied values only if the dialog applied the ties.
    app().m_lfEqInternal = 1.3;
    app().m_lfEvBearingStatic = 1.25;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(2391));
        EXPECT_EQ(d.Text(2391), "1");
        EXPECT_EQ(d.Text(2388), "1.25");
        EXPECT_TRUE(d.IsEnabled(2691));
        EXPECT_FALSE(d.IsEnabled(2410));
        d.Click(2691); // AMSE defaults: mats 0.8, strips 0.9
        EXPECT_EQ(d.Text(2389), "0.8");
        EXPECT_EQ(d.Text(2394), "0.9");
        d.PressEscape();
    });
    {
        CModifyResistFactorsINT dlg;
        dlg.DoModal();
    }
    EXPECT_DOUBLE_EQ(app().m_lfEqInternal, 1.3);
    EXPECT_DOUBLE_EQ(app().m_lfEvInternal, 1.35);
    EXPECT_DOUBLE_EQ(app().m_rfTensionMatsStatic, 0.65);

    // The second opening presses OK without touching a field, so what reaches the state comes from
    // the ties alone.
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT", [](Driver& d) { d.Click(fw::IDOK); });
    {
        CModifyResistFactorsINT dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app().m_lfEqInternal, 1.0);
    EXPECT_DOUBLE_EQ(app().m_lfEvInternal, 1.25);
    EXPECT_DOUBLE_EQ(app().m_lfEvBearingStatic, 1.25);
}

// The bearing EV is the external dialog's: an untouched OK here leaves it
// as it is, whatever this dialog's EV (the reading presses that OK before
// it reads the external dialog, which refuses a bearing EV of -1).
TEST_F(InternalDialogsTest, AnUntouchedOkLeavesTheBearingEv)
{
    app().m_designMethod = METHOD_AASHTO_2007;
    app().m_reinforcementKind = REINF_METAL_STRIP;
    // A value far from the internal EV of 1.35, so that any copy from one to the other would show.
    app().m_lfEvBearingStatic = -1.0;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT", [](Driver& d) { d.Click(fw::IDOK); });
    CModifyResistFactorsINT dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app().m_lfEvInternal, 1.35);
    EXPECT_DOUBLE_EQ(app().m_lfEvBearingStatic, -1.0);
}

// A facing factor above 1 is refused with a message box told by its text, and the dialog stays
// open. The defaults then replace the 1.2, which lets the second OK through with a factor of 1.
TEST_F(InternalDialogsTest, StiffnessFactorsRangeOfTheFacingFactorAndNote)
{
    app().m_designMethod = METHOD_STIFFNESS_2020;
    S().OnMessageBox("Enter a number between 0.1 and 1.", fw::IDOK);
    // Registered ahead of the outer dialog's handler, whose click on 2743 brings up this note;
    // cancelling it returns control to the factors.
    S().OnDialog("IDD_NOTE_102", [](Driver& d) { d.Click(fw::IDCANCEL); });
    CModifyResistFactorsINT_Stiffness dlg;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT_STIFFNESS", [&](Driver& d) {
        d.Click(2743);
        d.Type(2680, "1.2");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(1013);
        EXPECT_EQ(d.Text(2399), "0.7");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app().m_rfPulloutGeosynStatic, 0.7);
    EXPECT_DOUBLE_EQ(app().m_phiFs, 1.0);
    EXPECT_DOUBLE_EQ(app().m_rfTensionGeosynStatic, 0.8);
}

} // namespace

namespace {

// 2/3 x 34 = 22.6667 is rounded to 22.667 first, then shown with two decimals.
TEST_F(InternalDialogsTest, NcmaDeltaWithItsDegreeLabel)
{
    struct Case {
        double phi;
        int labels;
        const char* shown;
    } cases[] = {{34.0, UNIT_LABELS_WESTERN, "22.67 °"}, {30.0, UNIT_LABELS_ASIAN_PACIFIC, "20.00 deg."},
                 {30.0, UNIT_LABELS_UNREAD, "20.00 °"}};
    // The label follows the variant: "deg." for Asian Pacific, the degree sign for Western and
    // also for the unread one. A round 20 still shows both decimals.
    for (const Case& c : cases) {
        app().m_phiReinforced = c.phi;
        app().m_unitLabelVariant = c.labels;
        CNcmaEarthInternal dlg;
        S().OnDialog("IDD_NCMA_EARTHPRESSURE", [&](Driver& d) {
            EXPECT_EQ(d.Text(2265), c.shown);
            // Enter alone must close this dialog, or DoModal would not return.
            d.PressEnter();
        });
        dlg.DoModal();
    }
}

} // namespace
