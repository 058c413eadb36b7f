// The option dialogs of external stability driven as a user drives them:
// what they show on opening, the numbered messages of their checks, what OK
// writes into the design state and that Cancel writes nothing; and the
// figures of the wedge dialogs.

#include "engine/dialogs/CAmount_Fines.h"
#include "engine/dialogs/CExternalK.h"
#include "engine/EngineKinds.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CM_O_Results.h"
#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "engine/dialogs/CNHI_HelpForces.h"
#include "engine/dialogs/CNcmaExternal.h"
#include "engine/dialogs/CPresumptiveQult.h"

#include "state/CQzApp.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// The simple wall of the wedge dialog: H = 6 m with E = 0.5 m, no slope, no batter.
void SimpleWall(CQzApp& app, double wallHeight)
{
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_wallHeight = wallHeight;
    app.m_embedment = 0.5;
    app.m_backslope = 0.0;
    app.m_backslopeRise = 0.0;
    app.m_batter = 0.0;
    app.m_designMethod = METHOD_AASHTO_98;
}

// ---- Dialog 1016, the extent of the trial wedges.

TEST(WedgeOptions, MinimumExtentFollowsTheGeometry)
{
    CQzApp& app = theApp();
    SimpleWall(app, 6.0);
    // H2 = Hd = 6.5; D_min = 6.5 x 0.55.
    EXPECT_NEAR(MinimumWedgeExtent(app), 3.575, 1e-12);
    // Methods 5 and 6 stand the back plane at Hd: the same H2 here.
    app.m_designMethod = METHOD_AASHTO_2017;
    EXPECT_NEAR(MinimumWedgeExtent(app), 3.575, 1e-12);
    // A batter of 10 degrees: H2 = 6.5, D_min = 6.5 (0.55 + tan 10).
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_batter = 10.0;
    EXPECT_NEAR(MinimumWedgeExtent(app), 6.5 * (0.55 + std::tan(10.0 * 0.017453292519444445)), 1e-9);
}

// D below the minimum shows Error 661 with a suggestion rounded up, which
// the dialog then accepts. Hd = 6.4 m: D_min = 3.52 m, suggested as 3.6.
// After the message the keys are in D, its text selected.
TEST(WedgeOptions, TooSmallDShowsError661AndTheSuggestionPasses)
{
    CQzApp& app = theApp();
    SimpleWall(app, 5.9);
    app.m_moWedgeMaxD = 50.0;
    std::string message;
    S().OnMessage(661, [&](Driver& d) {
        message = d.Dialog().GetMessageText();
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) {
        EXPECT_EQ(d.Text(2492), "50");
        EXPECT_EQ(d.Text(2328), "[m]");
        d.Type(2492, "3.5");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2492);
        d.Type(2492, "3.6");
        d.Click(fw::IDOK);
    });
    CM_O_External dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NE(message.find("Try D = 3.6 m. or greater."), std::string::npos) << message;
    EXPECT_DOUBLE_EQ(app.m_moWedgeMaxD, 3.6);
    EXPECT_NEAR(dlg.m_minD, 3.52, 1e-12);
}

TEST(WedgeOptions, DefaultTruncateAndCancel)
{
    CQzApp& app = theApp();
    SimpleWall(app, 6.0);
    app.m_runHeight = 4.5;
    app.m_moWedgeMaxD = 12.0;
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(d.Text(2492), "22.5"); // 5 x the design height of the last model
        d.Type(2492, "12.34567");
        d.Click(2098);
        EXPECT_EQ(d.Text(2492), "12.346");
        d.Click(fw::IDCANCEL);
    });
    CM_O_External dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_moWedgeMaxD, 12.0);
}

TEST(WedgeOptions, ImperialUnitsShowAndStoreFeet)
{
    CQzApp& app = theApp();
    SimpleWall(app, 6.0);
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_moWedgeMaxD = 10.0;
    std::string message;
    S().OnMessage(661, [&](Driver& d) {
        message = d.Dialog().GetMessageText();
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) {
        EXPECT_EQ(d.Text(2328), "[ft]");
        EXPECT_EQ(d.Text(2492), "32.8084");
        d.Type(2492, "11.7");  // D_min = 3.575 m = 11.729 ft
        d.Click(fw::IDOK);
        d.Type(2492, "40");
        d.Click(fw::IDOK);
    });
    CM_O_External dlg;
    dlg.DoModal();
    EXPECT_NE(message.find("Try D = 11.8 ft. or greater."), std::string::npos) << message;
    EXPECT_NEAR(app.m_moWedgeMaxD, 40.0 / 3.28084, 1e-12);
}

// The figure: the red back plane at H2/2 from the toe, D labelled and dashed.
TEST(WedgeOptions, FigureShowsTheBackPlaneAndTheExtent)
{
    CQzApp& app = theApp();
    SimpleWall(app, 6.0);
    fw::RecordingDC dc;
    DrawWedgeOptionsFigure(dc, app, 800, 600, 10.0);
    const double s = 0.12 * 600 / 6.5; // pixels per metre
    bool backPlane = false;
    for (const fw::RecordedItem& item : dc.Items()) {
        if (item.kind != fw::ItemKind::Line || item.pen.color != fw::RGB(255, 0, 0) || item.pen.width != 3) continue;
        backPlane = std::abs(item.points[0].x - static_cast<int>(200 + 3.25 * s)) <= 1 &&
                    std::abs(item.points[1].y - static_cast<int>(510 - 6.5 * s)) <= 1;
    }
    EXPECT_TRUE(backPlane);
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "D = 10.0 m."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "H2 / 2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hd = 6.5"), texts.end());
    dc.WriteSvg(kolv::test::OutputDir() + "/wedge_options.svg");
}

// ---- Dialog 1022, the critical wedges.

TEST(WedgeResults, ShowsCoefficientsAndTheNoteOfACutSearch)
{
    CQzApp& app = theApp();
    SimpleWall(app, 6.0);
    app.m_kae = 0.51834;
    app.m_kaeZero = 0.33333;
    app.m_moWedgeResult[1] = 4.0;  // seismic width
    app.m_moWedgeResult[5] = 3.25; // seismic back plane
    app.m_moWedgeFlag[2] = 1;
    S().OnDialog("IDD_M_O_RESULTS", [](Driver& d) {
        EXPECT_EQ(d.Text(2064), "0.5183");
        EXPECT_EQ(d.Text(2065), "0.3333");
        d.Click(fw::IDOK);
    });
    CM_O_Results dlg;
    dlg.DoModal();
    fw::RecordingDC dc;
    DrawWedgeResultsFigure(dc, app, 1000, 600);
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hence, the search for max(Kae) was terminated at D = 7.25 m."),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "D = 7.2 m."), texts.end()); // seismic panel, 3.25 + 4
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Toe"), 2);
}

// ---- Dialogs 719 and 841, delta of the external thrust.

TEST(ExternalK, DefaultsOfTheMethodsAndError1093)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_externalDelta = 34.0;
    app.m_externalDeltaUserSpecified = 1;
    S().OnDialog("IDD_EXTERNAL_K", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(1168), 1);   // methods 0 to 4: always the default choice
        EXPECT_FALSE(d.IsEnabled(1294));
        EXPECT_FALSE(d.IsVisible(2509));   // no 2017-2020 reminder for methods 0 to 2
        EXPECT_FALSE(d.IsVisible(2756));
        d.Click(fw::IDOK);                 // delta 34 > phi retained 30, greyed: not refused
    });
    {
        CExternalK dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(app.m_externalDeltaUserSpecified, 0);
    EXPECT_EQ(app.m_externalDelta, 34.0);

    app.m_designMethod = METHOD_STIFFNESS_2020;
    S().OnMessage(1093, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_EXTERNAL_K", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(1294));
        d.Click(fw::IDOK);                 // the user's delta: 34 > phi retained 30
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1294);
        d.Click(1013); // the default of the soils, 2/3 x 30; the only choice of the method stays
        EXPECT_EQ(d.Text(1294), "20");
        EXPECT_EQ(d.IsChecked(1169), 1);
        EXPECT_TRUE(d.IsEnabled(1294));
        d.Click(fw::IDOK);
    });
    CExternalK dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(engine::UsesUserDelta(app)); // as shown: the user's delta of 20
    EXPECT_EQ(app.m_externalDelta, 20.0);
}

// Methods 5 and 6 show the user's delta chosen whatever the file holds, and
// the run reads it so: an untouched OK over a stored 0 stores nothing new.
TEST(ExternalK, UntouchedOkUnderMethodsFiveAndSixStoresNothing)
{
    CQzApp& app = theApp();
    for (int method : {METHOD_AASHTO_2017, METHOD_STIFFNESS_2020}) {
        app.m_designMethod = method;
        app.m_externalDeltaUserSpecified = 0;
        app.m_externalDelta = 15.0; // below 2/3 of phi retained 30: no warning
        S().OnDialog("IDD_EXTERNAL_K", [](Driver& d) {
            EXPECT_EQ(d.IsChecked(1169), 1);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        CExternalK dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(app.m_externalDeltaUserSpecified, 0) << method;
        EXPECT_EQ(app.m_externalDelta, 15.0);
        EXPECT_TRUE(engine::UsesUserDelta(app));
    }
}

TEST(ExternalK, LrfdWarning1094ContinueOrReturn)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_externalDelta = 10.0;
    for (bool returnToCorrect : {true, false}) {
        SCOPED_TRACE(returnToCorrect ? "return" : "continue");
        S().OnMessage(1094, [&](Driver& d) { d.Click(returnToCorrect ? fw::IDCANCEL : fw::IDOK); });
        S().OnDialog("IDD_EXTERNAL_K", [&](Driver& d) {
            EXPECT_EQ(d.IsChecked(1169), 1); // methods 5 and 6: the user's delta
            EXPECT_TRUE(d.IsVisible(2756));
            d.Type(1294, "30"); // equal to phi retained: passes 1093, above 2/3 phi
            d.Click(fw::IDOK);
            if (returnToCorrect) {
                EXPECT_TRUE(d.IsOpen());
                d.Click(fw::IDCANCEL);
            }
        });
        CExternalK dlg;
        dlg.DoModal();
        EXPECT_EQ(app.m_externalDelta, returnToCorrect ? 10.0 : 30.0);
    }
    EXPECT_TRUE(engine::UsesUserDelta(app));
}

TEST(ExternalK, KaKaeOptionsButtonOpensTheOptions)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    S().OnDialog("IDD_USER_INPUT_Ka", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_EXTERNAL_K", [](Driver& d) {
        d.Click(2756);
        d.Click(fw::IDCANCEL);
    });
    CExternalK dlg;
    dlg.DoModal();
    const std::vector<std::string> names = S().DialogNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "IDD_USER_INPUT_Ka"), names.end());
}

TEST(NcmaExternal, ShowsTheSmallerFrictionAngle)
{
    CQzApp& app = theApp();
    app.m_phiReinforced = 34.0;
    app.m_phiRetained = 30.0;
    app.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    S().OnDialog("IDD_NCMA_EXTERNAL", [](Driver& d) {
        EXPECT_EQ(d.Text(2265), "30.00 °");
        d.Click(fw::IDOK);
    });
    CNcmaExternal dlg;
    dlg.DoModal();
}

// ---- Dialog 969 and the amount of fines.

TEST(FinesFactor, RuleAndFixedValues)
{
    struct Row {
        int F;
        double q, f;
    } rows[] = {{-5, 1.0, 1.0},  {15, 1.0, 1.0},  {16, 0.990, 0.95}, {22, 0.906, 0.90}, {25, 0.864, 0.85},
                {33, 0.752, 0.75}, {40, 0.654, 0.65}, {47, 0.556, 0.55}, {49, 0.528, 0.50}, {50, 0.5, 0.5},
                {100, 0.5, 0.5}};
    for (const Row& r : rows) {
        const FinesFactor x = SlidingResistanceFactorForFines(r.F);
        EXPECT_NEAR(x.q, r.q, 1e-9) << r.F;
        EXPECT_NEAR(x.f, r.f, 1e-9) << r.F;
    }
}

TEST(ResistFactorsExt, FactorBelowTheMinimumRefusesTheWholeOk)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_lfEhStatic = 1.5;
    S().OnMessage(426, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) {
        EXPECT_EQ(d.Text(2397), "1.5");
        EXPECT_FALSE(d.IsVisible(2413)); // seismic LS only for methods 5 and 6
        d.Type(2397, "1.6");
        d.Type(2390, "0.09");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Type(2390, "0.1");
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsEXT dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_lfEhStatic, 1.6);
    EXPECT_DOUBLE_EQ(app.m_lfEvBearingStatic, 0.1);
    EXPECT_DOUBLE_EQ(app.m_lfEvInternal, 0.1); // the bearing EV of both stabilities stays one
}

// Under AASHTO 2017-2020 the seismic surcharge factors show. A project
// opens one above 99 as 1.0 (what older versions left unset), so the
// dialog takes none: gamma LS-EQ 150, a slip for 1.50, is refused in its
// field with Error 426, then gamma ES-EQ 100 in its own; 99 is taken.
TEST(ResistFactorsExt, ASeismicSurchargeFactorAbove99IsRefusedInItsField)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_lfLsSeismic = 0.5;
    app.m_lfEsSeismic = 1.0;
    S().ClearRecord();
    S().OnMessage(426, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) {
        d.Type(2413, "150");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2413);
        d.Type(2413, "1.5");
        d.Type(2428, "100");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2428);
        d.Type(2428, "99");
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsEXT dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_lfLsSeismic, 1.5);
    EXPECT_DOUBLE_EQ(app.m_lfEsSeismic, 99.0);
    std::vector<std::string> told;
    for (const auto& shown : S().Record())
        if (shown.number == 426) told.push_back(shown.text);
    const std::string says = "Input of unreasonable factor:\nThe load factors for live and dead load surcharge under "
                             "seismic conditions have an arbitrary maximum of 99.\nPlease correct.";
    EXPECT_EQ(told, (std::vector<std::string>{says, says}));
}

TEST(ResistFactorsExt, DefaultTakesTheFinesFactorAndCancelWritesNothing)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_finesPercent = 25;
    app.m_rfBearingSeismic = 0.65;
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) {
        EXPECT_EQ(d.Text(2772), "( Based on 25% fines ) :");
        EXPECT_FALSE(d.IsEnabled(2399)); // EQ fixed at 1.0 for methods 5 and 6
        d.Click(1013);
        EXPECT_EQ(d.Text(2393), "0.85");
        EXPECT_EQ(d.Text(2395), "0.85");
        EXPECT_EQ(d.Text(2403), "0.9");
        EXPECT_EQ(d.Text(2410), "1");
        d.Click(fw::IDCANCEL);
    });
    CModifyResistFactorsEXT dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_rfBearingSeismic, 0.65);
    EXPECT_DOUBLE_EQ(app.m_rfSlidingSoilStatic, 1.0);
}

// Under AASHTO 2017-2020 with metal strips, the Coherent Gravity method
// and its option B the dialog shows the two bearing EV factors that option
// ties (seismic 1.0, static that of internal stability, 1.2 here) and
// greys the seismic one; opening and Cancel write nothing, even in a state
// that does not hold them yet (the program manager derives them), and OK
// stores what was shown.
TEST(ResistFactorsExt, OptionBShowsItsBearingFactorsAndOnlyOkStoresThem)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = CGM_OPTION_B;
    app.m_lfEvInternal = 1.2;
    app.m_lfEvBearingStatic = 1.35;
    app.m_lfEvBearingSeismic = 1.35;
    const auto shown = [](Driver& d) {
        EXPECT_EQ(d.Text(2390), "1.2");
        EXPECT_EQ(d.Text(2405), "1");
        EXPECT_FALSE(d.IsEnabled(2405));
        EXPECT_TRUE(d.IsVisible(2416));
    };
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [&shown](Driver& d) {
        shown(d);
        d.Click(fw::IDCANCEL);
    });
    CModifyResistFactorsEXT cancelled;
    cancelled.DoModal();
    EXPECT_DOUBLE_EQ(app.m_lfEvBearingStatic, 1.35);
    EXPECT_DOUBLE_EQ(app.m_lfEvBearingSeismic, 1.35);
    EXPECT_DOUBLE_EQ(app.m_lfEvInternal, 1.2);

    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [&shown](Driver& d) {
        shown(d);
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsEXT taken;
    taken.DoModal();
    EXPECT_DOUBLE_EQ(app.m_lfEvBearingStatic, 1.2);
    EXPECT_DOUBLE_EQ(app.m_lfEvBearingSeismic, 1.0);
    EXPECT_DOUBLE_EQ(app.m_lfEvInternal, 1.2);
}

TEST(ResistFactorsExt, FinesDialogSetsTheSlidingFactorsEvenWhenCancelled)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_finesPercent = 40;
    S().OnDialog("IDD_AMOUNT_FINES", [](Driver& d) {
        EXPECT_EQ(d.Text(2773), "= 0.654.  Per RIV-ORIR manual use 0.65");
        d.Type(2770, "16");
        d.Click(2771);
        EXPECT_EQ(d.Text(2773), "= 0.990.  Per RIV-ORIR manual use 0.95");
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) {
        d.Click(2769);
        EXPECT_EQ(d.Text(2393), "0.65"); // from the stored 40 %
        EXPECT_EQ(d.Text(2772), "( Based on 40% fines ) :");
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsEXT dlg;
    dlg.DoModal();
    EXPECT_EQ(app.m_finesPercent, 40);
    EXPECT_DOUBLE_EQ(app.m_rfSlidingSoilStatic, 0.65);
    EXPECT_DOUBLE_EQ(app.m_rfSlidingSoilSeismic, 0.65);
}

TEST(ResistFactorsExt, StiffnessMethodShowsNote180InsteadOfTheFinesDialog)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_STIFFNESS_2020;
    app.m_finesPercent = 40;
    S().OnMessage(180, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_EXT", [](Driver& d) {
        d.Click(2769);
        d.Click(1013);
        EXPECT_EQ(d.Text(2393), "1");
        d.Click(fw::IDOK);
    });
    CModifyResistFactorsEXT dlg;
    dlg.DoModal();
    const std::vector<std::string> names = S().DialogNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "IDD_AMOUNT_FINES"), 0);
}

// ---- Dialog 780, presumptive q-ult.

TEST(PresumptiveQult, EnterMovesBetweenTheEditsAndOnlyOkStores)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_PRESUMPT_Qult", [](Driver& d) {
        EXPECT_EQ(d.Text(1841), "Static presumptive value of  q-ult  ( =q-n )");
        EXPECT_EQ(d.Text(2268), "[kPa]");
        d.Type(1294, "800.12345");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1060);
        d.Type(1060, "-5");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1294);
        d.Click(2098);
        EXPECT_EQ(d.Text(1294), "800.123");
        EXPECT_EQ(d.Text(1060), "-5"); // rounding keeps a negative value, not -4.999
        d.Click(fw::IDOK);
    });
    CPresumptiveQult dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_qultStatic, 800.123);
    EXPECT_DOUBLE_EQ(app.m_qultSeismic, -5.0); // no range of its own
}

TEST(PresumptiveQult, ImperialDefaultAndCancel)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    S().OnDialog("IDD_PRESUMPT_Qult", [](Driver& d) {
        EXPECT_EQ(d.Text(2268), "[lb/ft ²]");
        d.Click(1013);
        EXPECT_EQ(d.Text(1294), "20000");
        d.Click(fw::IDCANCEL);
    });
    CPresumptiveQult cancelled;
    cancelled.DoModal();
    EXPECT_DOUBLE_EQ(app.m_qultStatic, 1000.0);
    S().OnDialog("IDD_PRESUMPT_Qult", [](Driver& d) {
        d.Click(1013);
        d.Click(fw::IDOK);
    });
    CPresumptiveQult stored;
    stored.DoModal();
    EXPECT_DOUBLE_EQ(app.m_qultStatic, 20000.0 / 20.8846);
}

// ---- Dialog 1033, the worked example of ef.

TEST(NhiHelpForces, WorkedExampleByHand)
{
    CQzApp& app = theApp();
    app.m_phiRetained = 30.0;
    app.m_gammaRetained = 20.0;
    app.m_lfEhStatic = 1.5;
    app.m_lfEsStatic = 1.25;
    app.m_lfLsStatic = 1.75;
    app.m_abutDeadSurcharge = 10.0;
    app.m_abutLiveSurcharge = 12.0;
    CNHI_HelpForces dlg;
    dlg.m_bf = 3.0, dlg.m_cf = 0.5, dlg.m_hPrime = 2.0, dlg.m_t = 0.6, dlg.m_b = 0.8, dlg.m_fh = 0.1, dlg.m_fw = 0.4;
    dlg.m_pvDead = 100.0, dlg.m_pvLive = 40.0, dlg.m_ph = 10.0, dlg.m_pvSw = 30.0, dlg.m_dSw = 2.0;
    // Ka = 1/3; F1 = 0.5 20 4 Ka 1.5 = 20; F2 = (12.5 + 21) 2 Ka = 22.333;
    // V1 = 125, V2 = 37.5, V3 = 70, H1 = 12.5, R = 232.5;
    // M = 2.0 (125 + 70) + 1.5 x 37.5 - 0.7 x 12.5 - 20 x 2/3 - 22.333 x 1 = 401.833;
    // ef = 1.5 - 401.833 / 232.5 = -0.22832.
    const NhiFootingExample x = dlg.Compute();
    EXPECT_NEAR(x.Ka, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(x.F1, 20.0, 1e-4);
    EXPECT_NEAR(x.F2, 22.3333, 1e-4);
    EXPECT_NEAR(x.R, 232.5, 1e-12);
    EXPECT_NEAR(x.ef, 1.5 - 401.83333 / 232.5, 1e-5);
    S().OnDialog("IDD_NHI_HELP_FORCES", [](Driver& d) {
        EXPECT_EQ(d.Text(2543), "Ka = 0.3333");
        EXPECT_EQ(d.Text(2542), "232.50 [kN/m]");
        EXPECT_EQ(d.Text(2544), "= -0.2283 [m]");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

TEST(NhiHelpForces, NoLoadsDivideByTheSmallestResultant)
{
    CQzApp& app = theApp();
    app.m_abutDeadSurcharge = app.m_abutLiveSurcharge = 0.0;
    CNHI_HelpForces dlg;
    dlg.m_bf = 3.0;
    const NhiFootingExample x = dlg.Compute();
    EXPECT_EQ(x.R, 0.0);
    EXPECT_DOUBLE_EQ(x.ef, 1.5);
}

} // namespace
