// The load-and-resistance-factor seismicity twins driven as a user would:
// the four states and the coercion over methods, editions and the
// static-only switch; the AASHTO 2017 question and Error 934; the Enter
// chains; the coefficients shown; the earth-pressure options; the painted
// panel of the analysis twin; the registration.

#include "input/seismicity/CSeismicityDesignLRFD.h"
#include "input/seismicity/SeismicityDialogs.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/seismicity/SeismicityTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace seismicity_test;

class SeismicityLrfd : public SeismicityDialogTest {
protected:
    void SetUp() override
    {
        SeismicityDialogTest::SetUp();
        App().m_seismicNotApplicable = 0;
        App().m_reinforcementKind = REINF_GEOGRID;
    }
    int Run(bool analysis, std::function<void(Driver&)> script)
    {
        S().OnDialog(analysis ? "IDD_SEISMICITY_ANALYSIS_LRFD" : "IDD_SEISMICITY_DESIGN_LRFD", std::move(script));
        if (analysis) {
            CSeismicityAnalysisLRFD dlg;
            return dlg.DoModal();
        }
        CSeismicityDesignLRFD dlg;
        return dlg.DoModal();
    }
    static void PressOk(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(SeismicityLrfd, StatesAndCoercionOverMethodsEditionsAndTheSwitch)
{
    enum State { S2007, S2008, S2017, NA };
    // What the user can reach in each state: 2007, 2008-2010, 2017-2020, not applicable.
    struct Reach {
        int id;
        bool enabled[4];
    };
    const Reach reach[] = {
        {1240, {1, 0, 0, 0}}, {2482, {0, 1, 0, 0}}, {2487, {0, 0, 1, 0}}, {2480, {1, 1, 0, 0}},
        {2386, {0, 0, 1, 0}}, {1488, {1, 1, 1, 0}}, {1395, {1, 1, 1, 0}}, {2661, {1, 1, 0, 0}},
        {1171, {1, 1, 0, 0}}, {2727, {0, 0, 1, 0}}, {2723, {0, 0, 1, 0}}, {1087, {0, 0, 1, 0}},
        {2760, {0, 0, 0, 0}}, // Ka/Kae method 0: the user values stay out of reach
        {1107, {1, 1, 1, 1}},
    };
    const int marks[4] = {2651, 2652, 2653, 0};
    struct Case {
        int method, edition, notApplicable;
        State state;
        int storedEdition, storedOption;
    };
    // A stored option 2 (a 2017-2020 code) opens as 0 under methods 3 and
    // 4, the switch checked or not (an untouched OK must not store a
    // 2017-2020 code under 2007-2010); methods 5 and 6 take the option from
    // m_khEmpirical 0: 2. The switch checked leaves the edition as it was.
    const Case cases[] = {
        {METHOD_AASHTO_2007, 0, 0, S2007, 0, EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2007, 1, 0, S2008, 1, EXT_KH_SAME_AS_INTERNAL},
        {METHOD_FHWA_NHI_10_024, 2, 0, S2008, 1, EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2017, 0, 0, S2017, 2, EXT_KH_SAME_AS_INTERNAL_2020},
        {METHOD_STIFFNESS_2020, 1, 0, S2017, 2, EXT_KH_SAME_AS_INTERNAL_2020},
        {METHOD_AASHTO_2017, 2, 0, S2017, 2, EXT_KH_SAME_AS_INTERNAL_2020},
        {METHOD_AASHTO_2007, 2, 1, NA, 2, EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2017, 0, 1, NA, 0, EXT_KH_SAME_AS_INTERNAL_2020},
    };
    for (bool analysis : {false, true})
        for (const Case& c : cases) {
            App().m_designMethod = c.method;
            App().m_seismicSpec = c.edition;
            App().m_seismicNotApplicable = c.notApplicable;
            App().m_externalKhOption = EXT_KH_SAME_AS_INTERNAL_2020;
            App().m_khEmpirical = 0;
            App().m_kaKaeMethod = KAKAE_COULOMB;
            App().m_pga2020 = 0.5; // As above 0.4: no question
            const std::string what = "method " + std::to_string(c.method) + ", edition " + std::to_string(c.edition) +
                                     ", box " + std::to_string(c.notApplicable) + (analysis ? ", analysis" : "");
            Run(analysis, [&](Driver& d) {
                for (const Reach& r : reach) EXPECT_EQ(d.IsEnabled(r.id), r.enabled[c.state]) << what << ": " << r.id;
                for (int m : {2651, 2652, 2653}) EXPECT_EQ(d.IsVisible(m), m == marks[c.state]) << what << ": " << m;
                EXPECT_EQ(d.IsVisible(2696), analysis || c.state == S2017) << what;
                PressOk(d);
            });
            EXPECT_EQ(App().m_seismicSpec, c.storedEdition) << what;
            EXPECT_EQ(App().m_externalKhOption, c.storedOption) << what;
        }
}

// Under 2007-2010 the radios show the option stored, whatever the flag of
// 2017-2020, and an untouched OK keeps it: the displacement-based Kh the
// user chose (and the run takes) came back as "Same as in Internal
// Stability" and OK stored that.
TEST_F(SeismicityLrfd, OpeningOnTheStoredOptionUnder2007AndOnTheEmpiricalFlagUnder2017)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    for (int flag : {0, 1})
        for (int option : {EXT_KH_SAME_AS_INTERNAL, EXT_KH_DISPLACEMENT}) {
            App().m_khEmpirical = flag;
            App().m_externalKhOption = option;
            const std::string what = "flag " + std::to_string(flag) + ", option " + std::to_string(option);
            for (bool analysis : {false, true}) {
                Run(analysis, [&](Driver& d) {
                    EXPECT_EQ(d.IsChecked(2661), option == EXT_KH_SAME_AS_INTERNAL) << what;
                    EXPECT_EQ(d.IsChecked(2649), option == EXT_KH_DISPLACEMENT) << what;
                    EXPECT_EQ(d.IsEnabled(2698), flag == 1) << what; // on opening, with the flag set
                    PressOk(d);
                });
                EXPECT_EQ(App().m_externalKhOption, option) << what;
                EXPECT_EQ(App().m_khEmpirical, flag) << what;
            }
        }

    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_pga2020 = 0.5;
    Run(false, [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2654));
        EXPECT_EQ(d.Text(2654), "(Seismicity to be conducted)");
        PressOk(d);
    });
    EXPECT_EQ(App().m_externalKhOption, EXT_KH_DISPLACEMENT_2020);
}

TEST_F(SeismicityLrfd, SwitchWritesTheFlagAtOnceAndClearingCoerces)
{
    App().m_designMethod = METHOD_FHWA_NHI_10_024;
    App().m_seismicSpec = SEISMIC_AASHTO_2017_2020;
    App().m_seismicNotApplicable = 1;
    App().m_seismicInvoke2020 = 0;
    Run(false, [](Driver& d) {
        d.Click(1107); // cleared: edition 2 becomes 1
        EXPECT_TRUE(d.IsVisible(2652));
        EXPECT_EQ(d.IsChecked(2481), 1);
        EXPECT_TRUE(d.IsEnabled(2482));
        d.Click(1107); // checked again
        EXPECT_FALSE(d.IsEnabled(2482));
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(App().m_seismicInvoke2020, 1); // survives Cancel
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2017_2020);
}

// Method 5, box 2727 clear, PGA 0.1 x Fpga 1.0 = As 0.1 <= 0.4.
TEST_F(SeismicityLrfd, QuestionOnEveryPassAndError934WithTheKeysOnTheBoxUntilItIsChecked)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    int questions = 0, errors = 0;
    S().OnDialog("IDD_SEISMIC_EXTERN_2020", [&](Driver& d) {
        ++questions;
        d.Click(2652); // "Ignore Sesmicity (No seismic analysis)"
    }, fw::headless::Times::Always);
    S().OnMessage(934, [&](Driver& d) {
        ++errors;
        EXPECT_EQ(d.Window().GetWindowText(), "Conflict -- before running . . . .");
        EXPECT_TRUE(d.IsVisible(2497));
        d.Click(fw::IDOK);
    });
    Run(false, [&](Driver& d) {
        d.SetFocus(2486);
        d.PressEnter();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(d.FocusId(), 2487);
        EXPECT_EQ(theApp().m_seismicInvoke2020, 0);
        PressOk(d);
        EXPECT_EQ(questions, 2);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(d.IsOpen());
        // The way out the message names: the static-only box, which has the
        // keys and also invokes seismicity again.
        EXPECT_EQ(d.FocusId(), 1107);
        d.Click(1107);
        EXPECT_EQ(theApp().m_seismicInvoke2020, 1);
        PressOk(d);
    });
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(App().m_seismicNotApplicable, 1);
    EXPECT_TRUE(Modified());

    // PGA 0.5: no question at all.
    App().m_seismicNotApplicable = 0;
    App().m_pga2020 = 0.5;
    Run(false, [](Driver& d) { PressOk(d); });
    EXPECT_EQ(questions, 2);
}

// PGA and Fpga of the edition in use are refused when negative, and so is
// their product As outside 0.001 to 1.45, the range of A in the other
// seismicity dialogs; the message names the field and the focus goes
// there. Before, PGA -3 x Fpga 1e6 was stored and a run took As = -3e6
// for A (a seismic bearing ratio of about 1e-13, finite but meaningless).
TEST_F(SeismicityLrfd, GroundMotionOfTheEditionInUseIsRefusedOutsideItsRange)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_seismicSpec = SEISMIC_AASHTO_2008_2010;
    App().m_pga2008 = 0.1;
    App().m_fpga2008 = 1.0;
    // The 2017-2020 row is not in use: a negative value there is no fault.
    App().m_pga2020 = -1.0;
    S().OnDialog("IDD_ALPHA_045", [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    const char* refusals[] = {
        "Enter a number of 0 or more for PGA (AASHTO 2008-2010).",
        "As = Fpga x PGA = 3000000 (AASHTO 2008-2010) must lie between 0.001 and 1.45: correct PGA or Fpga.",
        "Enter a number of 0 or more for Fpga (AASHTO 2008-2010).",
        "As = Fpga x PGA = 0 (AASHTO 2008-2010) must lie between 0.001 and 1.45: correct PGA or Fpga.",
    };
    for (const char* text : refusals) S().OnMessageBox(text, fw::IDOK);
    Run(false, [](Driver& d) {
        struct Step {
            const char *pga, *fpga;
            int focus;
        } steps[] = {{"-3", "1e6", 2482}, {"3", "1e6", 2482}, {"0.3", "-1.2", 2483}, {"0", "1.2", 2482}};
        for (const Step& s : steps) {
            d.Type(2482, s.pga);
            d.Type(2483, s.fpga);
            PressOk(d);
            EXPECT_TRUE(d.IsOpen()) << s.pga << " x " << s.fpga;
            EXPECT_EQ(d.FocusId(), s.focus) << s.pga << " x " << s.fpga;
        }
        d.Type(2482, "0.3");
        d.Type(2483, "1.2");
        PressOk(d);
    });
    EXPECT_EQ(S().MessageTexts().size(), 4u);
    EXPECT_DOUBLE_EQ(App().m_pga2008, 0.3);
    EXPECT_DOUBLE_EQ(App().m_fpga2008, 1.2);
    EXPECT_DOUBLE_EQ(App().m_pga2020, -1.0);
}

TEST_F(SeismicityLrfd, EnterChainsOfTheTwins)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    Run(false, [](Driver& d) {
        d.SetFocus(1240);
        for (int next : {1488, 1490, 1242, 1107, 1107}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), next);
        }
        d.Click(fw::IDCANCEL);
    });
    Run(true, [](Driver& d) {
        d.SetFocus(1240);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1242);
        d.SetFocus(1488);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1488);
        d.Click(fw::IDCANCEL);
    });
    // Design twin, F* 120: the range message, the focus back in F*, nothing stored.
    S().OnMessageBox("Enter a number between 50 and 100.", fw::IDOK);
    Run(false, [](Driver& d) {
        d.Type(1242, "120");
        PressOk(d);
        EXPECT_EQ(d.FocusId(), 1242);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_DOUBLE_EQ(App().m_seismicFstarPercent, 80.0);
    // Enter in 2756 (method 5, user Ka/Kae) leaves the focus there.
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_kaKaeMethod = KAKAE_USER;
    App().m_pga2020 = 0.5;
    Run(false, [](Driver& d) {
        d.SetFocus(2756);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2756);
        d.Click(fw::IDCANCEL);
    });
}

TEST_F(SeismicityLrfd, CoefficientsWhileTheUserTypes)
{
    // 2008-2010: PGA 0.3 x Fpga 1.2 = As 0.36; Am = 1.09 x 0.36 = 0.3924.
    App().m_designMethod = METHOD_AASHTO_2007;
    int notes045 = 0;
    S().OnDialog("IDD_ALPHA_045", [&](Driver& d) {
        ++notes045;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    App().m_seismicSpec = SEISMIC_AASHTO_2008_2010;
    Run(false, [&](Driver& d) {
        d.Type(2482, "0.3");
        d.Type(2483, "1.2");
        d.SetFocus(1488);
        EXPECT_EQ(d.Text(2485), "0.3924");
        EXPECT_EQ(d.Text(2661), "Same as in Internal Stability  [Kh = 0.392]");
        EXPECT_FALSE(d.IsVisible(3202));
        // A product beyond the doubles: the edit keeps its last number
        // (1e200 x 1.2 when PGA was left), the note says why.
        d.Type(2482, "1e200");
        d.Type(2483, "1e200");
        d.SetFocus(1488);
        EXPECT_EQ(d.Text(2485), "1.2e+200");
        EXPECT_TRUE(d.IsVisible(3202));
        EXPECT_EQ(d.Text(2661), "Same as in Internal Stability  [Kh = (cannot be computed)]");
        EXPECT_EQ(notes045, 2); // As above 0.45 on leaving each edit
        d.Click(fw::IDCANCEL);
    });
    S().ClearRecord();
    // 2017-2020, option 2: PGA 0.12346 shows 0.123, 0.12351 shows 0.124.
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_pga2020 = 0.5;
    Run(false, [](Driver& d) {
        EXPECT_EQ(d.Text(2510), "AASHTO 2017-2020 :       Kh = Fpga x PGA = As =");
        d.Type(2486, "0.12346");
        d.SetFocus(2487);
        EXPECT_EQ(d.Text(2490), "0.123");
        d.Type(2486, "0.12351");
        d.SetFocus(2487);
        EXPECT_EQ(d.Text(2490), "0.124");
        d.Type(2486, "0.5");
        d.SetFocus(2487);
        d.Click(fw::IDCANCEL);
    });
    // Appendix with no displacement: edit 2490 keeps its text, the note says
    // why, and OK asks no question on a Kh that was not computed.
    App().m_khEmpirical = 1;
    App().m_seismic2020Source = SEISMIC_2020_APPENDIX;
    App().m_allowDisplacement2020 = 0.0;
    App().m_pga2020 = 0.1;
    Run(false, [](Driver& d) {
        EXPECT_EQ(d.Text(2490), "0");
        EXPECT_TRUE(d.IsVisible(3203));
        EXPECT_EQ(d.Text(1933),
                  "Kh has the same value in Internal and external stability,  Kh (empirical) = (cannot be computed)");
        PressOk(d);
    });
    // No AASHTO 2017 question came.
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_SEISMICITY_DESIGN_LRFD", "IDD_SEISMICITY_DESIGN_LRFD"}));
}

TEST_F(SeismicityLrfd, EmpiricalCheckAsksOnKhHalfAs)
{
    // As = 0.1, Section 11: Kh = 0.05 <= 0.4 brings the question.
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_pga2020 = 0.5;
    S().OnDialog("IDD_SEISMIC_EXTERN_2020", [](Driver& d) { d.Click(fw::IDOK); });
    Run(false, [](Driver& d) {
        d.Type(2486, "0.1");
        d.Click(2727);
        EXPECT_EQ(d.Text(2490), "0.05");
        EXPECT_EQ(d.Text(2700), "[ Kh = As/2 = 0.050 ]");
        EXPECT_TRUE(d.IsEnabled(2698));
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_SEISMICITY_DESIGN_LRFD", "IDD_SEISMIC_EXTERN_2020"}));
}

TEST_F(SeismicityLrfd, EarthPressureOptions)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_pga2020 = 0.5;
    // The constrained wedge, its dialog cancelled: method 1 stays, the rest out of reach.
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) { d.Click(fw::IDCANCEL); });
    Run(false, [](Driver& d) {
        d.Type(1242, "70");
        d.Click(1087); // a choice without a handler
        d.Click(2723);
        EXPECT_EQ(d.Text(1242), "70");
        EXPECT_EQ(d.IsChecked(2723), 1);
        EXPECT_EQ(d.IsChecked(1087), 1);
        for (int id : {1085, 1087, 2763, 2765, 2756, 2760}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        PressOk(d);
    });
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_CONSTRAINED_WEDGE);
    EXPECT_EQ(App().m_kaSlopeAngleOption, KA_ANGLE_BETA);
    EXPECT_DOUBLE_EQ(App().m_seismicFstarPercent, 70.0);

    // User Ka/Kae: Ka 0 is refused by the range; 0.001 and 10000 pass.
    S().OnMessageBox("Enter a number between 0.001 and 10000.", fw::IDOK);
    Run(false, [](Driver& d) {
        d.Click(2762);
        EXPECT_TRUE(d.IsEnabled(2756));
        d.Type(2756, "0");
        PressOk(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2756);
        d.Type(2756, "0.001");
        d.Type(2760, "10000");
        PressOk(d);
    });
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_USER);
    EXPECT_DOUBLE_EQ(App().m_userKa, 0.001);
    EXPECT_DOUBLE_EQ(App().m_userKae, 10000.0);

    // "&Default" sets the method to 0 but leaves the layout as it was.
    Run(false, [](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(2722), 1);
        EXPECT_EQ(d.Text(2756), "1");
        EXPECT_TRUE(d.IsEnabled(2756));
        EXPECT_FALSE(d.IsEnabled(1085));
        d.Click(fw::IDCANCEL);
    });
}

TEST_F(SeismicityLrfd, KaeWedgeUnderMethods3And4)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_SEISMIC_EXTERN_LRFD", [](Driver& d) { d.Click(fw::IDCANCEL); });
    Run(false, [](Driver& d) {
        d.Type(1488, "0.3");
        d.Click(1171);
        EXPECT_EQ(d.Text(1488), "0.3");
        // The empirical radio, its dialog cancelled: option 1 stays and its
        // caption is built on the stored displacement (A 0.1, 100 mm:
        // Kh_d = 0.0295, Am(Ext.) = 0.0419).
        d.Click(2649);
        EXPECT_EQ(d.IsChecked(2649), 1);
        EXPECT_FALSE(d.IsEnabled(1170));
        EXPECT_EQ(d.Text(2649), "Empirical displacement-based value:  [ Kh_d = 0.030,  Kh = Am(Ext.) = 0.042 ]");
        PressOk(d);
    });
    EXPECT_EQ(App().m_kaeMethod, KAE_MO_CONSTRAINED_WEDGE);
    EXPECT_EQ(App().m_externalKhOption, EXT_KH_DISPLACEMENT);
    EXPECT_DOUBLE_EQ(App().m_seismicEoLSlidingLrfd, 0.3);
}

TEST_F(SeismicityLrfd, DesignTwinReminders)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_foundationMaterialLrfd = FOUNDATION_ROCK;
    App().m_eLLimitRockLrfd = 0.375;
    App().m_foundationMaterial = FOUNDATION_SOIL;
    Run(false, [](Driver& d) {
        EXPECT_EQ(d.Text(1491), "( Specified max static eccentricity is 0.3750 )");
        EXPECT_EQ(d.Text(1013), " &Default");
        d.Click(fw::IDCANCEL);
    });
}

// The panel of the analysis twin in a client area of 780 x 832 pixels.
TEST_F(SeismicityLrfd, AnalysisTwinPaintsTheLimitPanel)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    Run(true, [](Driver& d) {
        const fw::Size size = d.Window().GetClientSize();
        ASSERT_EQ(size.cx, 780); // 520 x 512 dialog units
        ASSERT_EQ(size.cy, 832);
        fw::RecordingDC dc({.width = size.cx, .height = size.cy});
        d.Window().Invalidate();
        d.Window().Paint(dc);
        // Fill at x 0.0134615 x 780 = 10.5, y 0.675 x 832 + 44 = 605.6, width
        // 0.9615385 x 780 = 750.0, height 0.1625 x 832 = 135.2.
        ASSERT_EQ(dc.Count(fw::ItemKind::FillRect), 1);
        EXPECT_EQ(dc.Items().front().rect, (fw::Rect{10, 605, 760, 740}));
        EXPECT_EQ(dc.Items().front().brush.color, fw::RGB(192, 230, 192));
        // Title at (0.3846154 x 780, 0.65 x 832 + 46) = (300.0, 586.8).
        const fw::RecordedItem* title = dc.FindText("Desired Limit Values");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->points.at(0), (fw::Point{300, 586}));
        EXPECT_EQ(title->bkColor, fw::RGB(192, 192, 192));
        // Frames from x 0.0288462 x 780 = 22.5 to 750; the first from
        // 0.6925 x 832 + 44 = 620.2 to 0.745 x 832 + 44 = 663.8.
        std::vector<fw::Rect> frames;
        for (const fw::RecordedItem& i : dc.Items())
            if (i.kind == fw::ItemKind::Rectangle) frames.push_back(i.rect);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0], (fw::Rect{22, 620, 750, 663}));
        // The second from 0.77 x 832 + 44 = 684.6 to 0.8225 x 832 + 44 = 728.3.
        EXPECT_EQ(frames[1], (fw::Rect{22, 684, 750, 728}));
        const fw::RecordedItem* title2 = dc.FindText("  Bearing Capacity  ");
        ASSERT_NE(title2, nullptr);
        // (0.3846154 x 780, 0.7625 x 832 + 44) = (300.0, 678.4).
        EXPECT_EQ(title2->points.at(0), (fw::Point{300, 678}));
        EXPECT_EQ(title2->bkColor, fw::RGB(192, 230, 192));
        EXPECT_EQ(dc.Texts().size(), 5u);
        EXPECT_FALSE(d.IsVisible(3301));
        EXPECT_TRUE(d.IsVisible(2794));
        d.Click(fw::IDCANCEL);
    });
    Run(false, [](Driver& d) {
        fw::RecordingDC dc;
        d.Window().Invalidate();
        d.Window().Paint(dc);
        EXPECT_TRUE(dc.Items().empty());
        EXPECT_FALSE(d.IsVisible(2794));
        d.Click(fw::IDCANCEL);
    });
}

TEST_F(SeismicityLrfd, NavigatorOpensTheDialogsByName)
{
    RegisterSeismicityDialogs();
    App().m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_SEISMICITY_ANALYSIS_LRFD", [](Driver& d) { PressOk(d); });
    fw::DialogArgs ok;
    EXPECT_EQ(fw::OpenDialog("CSeismicityAnalysisLRFD", ok), fw::IDOK);
    EXPECT_EQ(ok.Int("continue", -1), 1);
    S().OnDialog("IDD_SEISMICITY", [](Driver& d) { d.PressEscape(); });
    fw::DialogArgs cancelled;
    EXPECT_EQ(fw::OpenDialog("CSeismicity", cancelled), fw::IDCANCEL);
    EXPECT_EQ(cancelled.Int("continue", -1), 0);
    for (const char* name : {"CSeismicityAnalysis", "CSeismicityDesignLRFD", "CSeismicExternal", "CSeismicExternal_LRFD",
                             "CSeismicExternal_LRFD_2020", "CSeismicExternal_2020"})
        EXPECT_TRUE(fw::IsDialogRegistered(name)) << name;
}

} // namespace
