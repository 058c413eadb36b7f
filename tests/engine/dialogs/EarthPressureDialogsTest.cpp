// The Ka/Kae options, the K/Ka profile dialogs and the coherent-mass
// profile, driven as a user drives them: what they show, the messages of
// their checks, what OK stores and that Cancel stores nothing; the K/Ka
// diagram checked for what it draws.

#include "engine/dialogs/CDeltaCoulomb.h"
#include "engine/dialogs/CEarthCoherentMass.h"
#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "engine/dialogs/CNcmaEarthInternal.h"
#include "engine/dialogs/CNote102.h"
#include "engine/dialogs/CUserInput_Ka.h"

#include "state/CQzApp.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Times;

// Dereferenced without a check, so a headless session has to be current whenever a test calls
// this.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
CQzApp& App() { return theApp(); }

// The edits for K/Ka at 0 to 6 m, one per metre: index j is both the depth in metres and the index
// into the stored m_krKa arrays. So 2734 is the value at 2 m, stored in element 2.
constexpr int kValueIds[7] = {2732, 2733, 2734, 2735, 2736, 2737, 2738};

// ---- Options for Ka/Kae (dialog 1095)

TEST(KaKaeOptions, UserValuesEnableOnlyTheirEditsAndOkStoresAllFive)
{
    App().m_kaKaeMethod = KAKAE_USER;
    App().m_kaBatterOption = KA_OMEGA_ZERO;
    CUserInput_Ka dlg;
    // The handler is registered before DoModal, because it runs while DoModal holds the dialog
    // open; it has to end by closing the dialog, or the call would not come back.
    S().OnDialog("IDD_USER_INPUT_Ka", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(2762), fw::BST_CHECKED);
        for (int id : {1085, 1087, 2763, 2765}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(2756));
        EXPECT_TRUE(d.IsEnabled(2760));
        // The test sets neither number, so 1 and 10 are the Ka and Kae of the starting state. The
        // Default test below expects the same two texts.
        EXPECT_EQ(d.Text(2756), "1");
        EXPECT_EQ(d.Text(2760), "10");
        d.Type(2756, "0.35");
        d.Type(2760, "0.001"); // the lower bound is accepted
        // Back to Coulomb: the sub-options open up and the batter can be
        // chosen; what was typed is read first and kept, greyed.
        d.Click(2722);
        EXPECT_TRUE(d.IsEnabled(2765));
        EXPECT_FALSE(d.IsEnabled(2756));
        EXPECT_EQ(d.Text(2756), "0.35");
        // Back to the user values, so that OK stores KAKAE_USER. The detour over Coulomb also
        // shows that 0.35 survives being greyed and enabled again.
        d.Click(2762);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_USER);
    EXPECT_DOUBLE_EQ(App().m_userKa, 0.35);
    EXPECT_DOUBLE_EQ(App().m_userKae, 0.001);
    // Nothing in the test touches the slope angle or the batter, although Coulomb made them
    // reachable for a moment. OK must write back what they held when the dialog opened.
    EXPECT_EQ(App().m_kaSlopeAngleOption, KA_ANGLE_I);
    EXPECT_EQ(App().m_kaBatterOption, KA_OMEGA_ZERO);
}

// Default under the constrained wedge: the radio goes to Coulomb, but the
// sub-options keep the wedge's disabled pattern and the batter choice.
TEST(KaKaeOptions, DefaultKeepsTheBatterAndTheEnabledPatternAndCancelStoresNothing)
{
    // Slope angle, Ka and Kae start at values other than those Default puts in the dialog (beta
    // against i, 2 against 1, 3 against 10). If Default or Cancel stored anything, the checks at
    // the end would see it.
    App().m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    App().m_kaBatterOption = KA_OMEGA_ACTUAL;
    App().m_kaSlopeAngleOption = KA_ANGLE_BETA;
    App().m_userKa = 2.0;
    App().m_userKae = 3.0;
    CUserInput_Ka dlg;
    S().OnDialog("IDD_USER_INPUT_Ka", [](Driver& d) {
        for (int id : {1085, 1087, 2763, 2765, 2756, 2760}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(1013);
        EXPECT_EQ(d.IsChecked(2722), fw::BST_CHECKED);
        EXPECT_EQ(d.IsChecked(1085), fw::BST_CHECKED);
        // Radio 2765 is the actual batter, as set above. Default moves the method and the slope
        // angle but has to leave this one alone.
        EXPECT_EQ(d.IsChecked(2765), fw::BST_CHECKED);
        EXPECT_FALSE(d.IsEnabled(1085));
        EXPECT_FALSE(d.IsEnabled(2763));
        EXPECT_EQ(d.Text(2756), "1");
        EXPECT_EQ(d.Text(2760), "10");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_CONSTRAINED_WEDGE);
    EXPECT_EQ(App().m_kaSlopeAngleOption, KA_ANGLE_BETA);
    EXPECT_DOUBLE_EQ(App().m_userKa, 2.0);
    EXPECT_DOUBLE_EQ(App().m_userKae, 3.0);
}

// A stored Ka out of range (a project file can hold one) in its greyed
// edit neither blocks OK nor changes; once the user values make it
// reachable, OK refuses it and stores nothing.
TEST(KaKaeOptions, StoredKaOutOfRangeIsRefusedOnlyWhereTheUserCanReachIt)
{
    App().m_kaKaeMethod = KAKAE_COULOMB;
    // Half the lower bound of 0.001, so the range check refuses it as soon as it is applied.
    App().m_userKa = 0.0005;
    App().m_kaBatterOption = KA_OMEGA_ZERO;
    {
        CUserInput_Ka dlg;
        S().OnDialog("IDD_USER_INPUT_Ka", [](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(2756));
            // A change that can be seen in the state: the batter arriving as KA_OMEGA_ACTUAL
            // proves that OK really stored, and did not merely close the dialog, with the bad Ka
            // still in its greyed edit.
            d.Click(2765);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_DOUBLE_EQ(App().m_userKa, 0.0005);
        EXPECT_EQ(App().m_kaBatterOption, KA_OMEGA_ACTUAL);
    }
    // The first dialog stored the actual batter. It is put back to zero so that the click on 2765
    // below is a real change, which the refused OK would reveal if it stored it.
    App().m_kaBatterOption = KA_OMEGA_ZERO;
    S().OnMessageBox("Enter a number between 0.001 and 10000.", fw::IDOK);
    CUserInput_Ka dlg;
    S().OnDialog("IDD_USER_INPUT_Ka", [](Driver& d) {
        d.Click(2765); // a batter choice the refused OK must not store
        d.Click(2762);
        EXPECT_TRUE(d.IsEnabled(2756));
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        // The refusal puts the focus on the edit at fault, here Ka. Kae is in range, so the focus
        // tells which of the two was refused.
        EXPECT_EQ(d.FocusId(), 2756);
        d.PressEscape();
    });
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(App().m_userKa, 0.0005);
    EXPECT_EQ(App().m_kaBatterOption, KA_OMEGA_ZERO);
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_COULOMB);
}

// The constrained wedge opens the M-O wedge dialog on every click; each
// help button shows its note.
TEST(KaKaeOptions, WedgeDialogOnEveryWedgeClickAndTheHelpNotes)
{
    // The wedge is already the stored choice, so its radio is checked when the dialog opens. A
    // dialog that reacted only to a change of the selection would fail the count of two below.
    App().m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    // Answers each opening of the wedge dialog, since the two clicks on 2723 open it twice. Escape
    // closes it without a choice.
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) { d.PressEscape(); }, Times::Always);
    const struct {
        int button;
        const char* note;
    } helps[] = {{2494, "IDD_HELP_INCLINE"}, {2495, "IDD_HELP_OMEGA"}, {2766, "IDD_HELP_COULOMB"}, {2767, "IDD_HELP_USER_KA"}};
    for (const auto& h : helps) S().OnDialog(h.note, [](Driver& d) { d.PressEscape(); });
    CUserInput_Ka dlg;
    S().OnDialog("IDD_USER_INPUT_Ka", [&](Driver& d) {
        d.Click(2723);
        d.Click(2723);
        for (const auto& h : helps) d.Click(h.button);
        d.PressEscape();
    });
    dlg.DoModal();
    // The session records the dialogs by template name, so counting names tells how often each was
    // opened, whichever button led there.
    const std::vector<std::string> names = S().DialogNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "IDD_M_O_EXTERNAL"), 2);
    for (const auto& h : helps) EXPECT_EQ(std::count(names.begin(), names.end(), h.note), 1) << h.note;
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_CONSTRAINED_WEDGE); // cancelled
}

// ---- K/Ka profiles (dialogs 164, 226, 490, 491)

// One geosynthetic profile for both modes; 0.5 and 3 are accepted.
TEST(EarthPressure, GeosyntheticProfileIsSharedByDesignAndAnalysis)
{
    // From the upper bound down to the lower, all different, so a value stored at the wrong depth
    // would show. They are written without trailing zeros because the second dialog's texts are
    // compared with these same strings.
    const char* typed[7] = {"3", "2.5", "2", "1.5", "1", "0.75", "0.5"};
    CEarthPressureA analysis;
    S().OnDialog("IDD_EARTHPRESSURE_A", [&](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Variation of Earth Pressure Coefficient :   Analysis");
        EXPECT_EQ(d.Dialog().GetDlgItem(2661), nullptr); // no DEMO 82 button for geosynthetics
        for (int j = 0; j < 7; ++j) d.Type(kValueIds[j], typed[j]);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(analysis.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(App().m_krKaGeosynthetic[0], 3.0);
    EXPECT_DOUBLE_EQ(App().m_krKaGeosynthetic[6], 0.5);

    // Nothing is set between the two dialogs. The design dialog can show the typed values only if
    // it reads the array that the analysis dialog's OK wrote.
    CEarthPressure design;
    S().OnDialog("IDD_EARTHPRESSURE", [&](Driver& d) {
        for (int j = 0; j < 7; ++j) EXPECT_EQ(d.Text(kValueIds[j]), typed[j]) << j;
        d.PressEscape();
    });
    design.DoModal();
}

// Takes a value just below and one just above the range 0.5 to 3, each in a fresh dialog, and
// tries both ways in which an edit is read: losing the focus and pressing Enter.
TEST(EarthPressure, OutOfRangeValueIsToldAndNeverStored)
{
    for (const char* bad : {"0.49", "3.01"}) {
        // Each pass raises the message at least twice, so the answer has to hold for more than one
        // box.
        S().OnMessageBox("Enter a number between 0.5 and 3.", fw::IDOK, Times::Always);
        CEarthPressureMetalStrip dlg;
        S().OnDialog("IDD_EARTHPRESSURE_METAL_STRIP", [&](Driver& d) {
            d.Type(2734, bad);
            d.Click(fw::IDOK); // leaving the edit reads it: the message, focus back
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), 2734);
            d.PressEnter(); // and OK itself refuses it too
            EXPECT_TRUE(d.IsOpen());
            d.PressEscape();
        });
        dlg.DoModal();
        // Edit 2734 is the 2 m value, element 2. It must still be the 1.55 it started with.
        EXPECT_DOUBLE_EQ(App().m_krKaMetalStrip[2], 1.55) << bad;
        // One message from leaving the edit and one from Enter. A single message would mean that
        // one of the two paths let the value through.
        EXPECT_GE(S().MessageTexts().size(), 2u) << bad;
        // Without this, the messages of 0.49 would still be on record in the pass for 3.01, and
        // the count of two would be met before that pass had shown anything.
        S().ClearRecord();
    }
}

// Enter in a value moves down the column (6 m back to 0 m) and never closes.
TEST(EarthPressure, EnterMovesAlongTheValuesAndStoresNothing)
{
    CEarthPressureMetalGrid dlg;
    S().OnDialog("IDD_EARTHPRESSURE_METAL_GRID", [](Driver& d) {
        // The 5 m edit, one above the last. The first Enter therefore goes to the 6 m edit and the
        // second has to wrap round to 0 m.
        d.Type(2737, "1.5");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2738);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2732);
        EXPECT_TRUE(d.IsOpen());
        // Leaving the edit has read the 1.5 into the dialog, but the project keeps 1.4 until OK.
        EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[5], 1.4);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[5], 1.5);
}

// Default gives the kind's straight-line profile (not the new-project
// values) and stores nothing by itself.
TEST(EarthPressure, DefaultProfilesOfTheFourKinds)
{
    // The expected texts lie on a straight line down to 1.2 at 6 m. Metal grid from 2.5: 2.5 - 1.3
    // / 6 = 2.283 at 1 m and 2.5 - 2 x 1.3 / 6 = 2.067 at 2 m. Metal strip from 1.7: 1.7 - 0.5 / 6
    // = 1.617 and 1.7 - 2 x 0.5 / 6 = 1.533. Geosynthetics have 1 at every depth shown here.
    const struct {
        EarthPressureKind kind;
        const char* name;
        const char* at1m;
        const char* at2m;
        const char* at6m;
    } cases[] = {{EarthPressureKind::MetalGrid, "IDD_EARTHPRESSURE_METAL_GRID", "2.283", "2.067", "1.2"},
                 {EarthPressureKind::MetalStrip, "IDD_EARTHPRESSURE_METAL_STRIP", "1.617", "1.533", "1.2"},
                 {EarthPressureKind::GeosyntheticDesign, "IDD_EARTHPRESSURE", "1", "1", "1"},
                 {EarthPressureKind::GeosyntheticAnalysis, "IDD_EARTHPRESSURE_A", "1", "1", "1"}};
    // Moves the stored value away from the 1 that Default shows, so that the last check can tell
    // an untouched project from one that Default has written to.
    App().m_krKaGeosynthetic[1] = 2.0;
    for (const auto& c : cases) {
        std::unique_ptr<CEarthPressure> dlg;
        switch (c.kind) {
        case EarthPressureKind::MetalGrid: dlg = std::make_unique<CEarthPressureMetalGrid>(); break;
        case EarthPressureKind::MetalStrip: dlg = std::make_unique<CEarthPressureMetalStrip>(); break;
        case EarthPressureKind::GeosyntheticAnalysis: dlg = std::make_unique<CEarthPressureA>(); break;
        default: dlg = std::make_unique<CEarthPressure>(); break;
        }
        S().OnDialog(c.name, [&](Driver& d) {
            d.Click(1013);
            EXPECT_EQ(d.Text(2733), c.at1m) << c.name;
            EXPECT_EQ(d.Text(2734), c.at2m) << c.name;
            EXPECT_EQ(d.Text(2738), c.at6m) << c.name;
            d.PressEscape();
        });
        dlg->DoModal();
    }
    // The stored 2.3 and 1.6 are close to the default line's 2.283 and 1.617 but not equal to
    // them, so these checks also tell the two profiles apart.
    EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[1], 2.3);
    EXPECT_DOUBLE_EQ(App().m_krKaMetalStrip[1], 1.6);
    EXPECT_DOUBLE_EQ(App().m_krKaGeosynthetic[1], 2.0);
}

// Under the LRFD methods Coulomb's Ka cannot be chosen; a project that
// holds it already keeps the radio, and OK then shows Error 1091 until the
// AASHTO rule is chosen. The message is about the choice of Ka: the keys go
// to it, as on the chosen radio.
TEST(EarthPressure, CoulombUnderLrfdIsRefusedWithError1091)
{
    // The caption of the same radio depends on the method: Demo82 under AASHTO 2007 and
    // FHWA-NHI-10-024, AASHTO under 2017 and the stiffness method. Because the project holds
    // KA_DEMO82 here, the Coulomb radio is greyed in all four cases.
    const struct {
        int method;
        const char* caption;
    } captions[] = {{METHOD_AASHTO_2007, "Ka (Demo82)"},
                    {METHOD_FHWA_NHI_10_024, "Ka (Demo82)"},
                    {METHOD_AASHTO_2017, "Ka (AASHTO)"},
                    {METHOD_STIFFNESS_2020, "Ka (AASHTO)"}};
    for (const auto& c : captions) {
        App().m_designMethod = c.method;
        App().m_kaMethod = KA_DEMO82;
        CEarthPressure dlg;
        S().OnDialog("IDD_EARTHPRESSURE", [&](Driver& d) {
            EXPECT_EQ(d.Text(1168), c.caption);
            EXPECT_FALSE(d.IsEnabled(1169)) << c.method;
            d.PressEscape();
        });
        dlg.DoModal();
    }

    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_kaMethod = KA_COULOMB;
    // Counted in the message's handler, which runs inside the click on OK, so the count can be
    // checked as soon as that click returns.
    int refused = 0;
    S().OnMessage(1091, [&](Driver& d) {
        ++refused;
        EXPECT_NE(d.Dialog().GetMessageText().find("permissible in LRFD."), std::string::npos);
        d.Click(fw::IDOK);
    });
    CEarthPressureMetalGrid dlg;
    S().OnDialog("IDD_EARTHPRESSURE_METAL_GRID", [&](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(1169));
        // Controls 2247 and 2249 take turns with the choice of Ka in this dialog: the first is
        // visible with Coulomb, the second with the AASHTO rule. The click on 1168 below has to
        // swap them.
        EXPECT_TRUE(d.IsVisible(2247));
        EXPECT_FALSE(d.IsVisible(2249));
        // Typed before the refused OK to show two things: the refusal keeps the whole profile out
        // of the project (still 2.5 below), and the text stays in the dialog for the second OK to
        // store.
        d.Type(2732, "2.4");
        d.Click(fw::IDOK);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1169);
        EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[0], 2.5);
        d.Click(1168);
        EXPECT_TRUE(d.IsVisible(2249));
        EXPECT_FALSE(d.IsVisible(2247));
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_kaMethod, KA_DEMO82);
    EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[0], 2.4);
}

// Each choice of Coulomb opens the delta dialog, which stores its delta on
// its own OK even when the profile dialog is cancelled afterwards.
TEST(EarthPressure, CoulombOpensTheDeltaDialogEveryTime)
{
    // A method under which Coulomb may be chosen; under the LRFD methods its radio would be greyed
    // and the clicks would open nothing.
    App().m_designMethod = METHOD_AASHTO_98;
    App().m_phiReinforced = 34.0;
    int deltas = 0;
    S().OnDialog("IDD_DELTA_COULOMB", [&](Driver& d) {
        ++deltas;
        d.Type(1294, "12");
        d.Click(fw::IDOK);
    }, Times::Always);
    CEarthPressureMetalStrip dlg;
    S().OnDialog("IDD_EARTHPRESSURE_METAL_STRIP", [](Driver& d) {
        d.Click(1169);
        EXPECT_TRUE(d.IsVisible(2248));
        // The radio is already checked now, and the click still has to open the delta dialog,
        // which makes the count of two.
        d.Click(1169);
        d.Click(fw::IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(deltas, 2);
    // Cancel drops the choice of Coulomb, while the 12 degrees remain because the delta dialog has
    // already stored them itself.
    EXPECT_EQ(App().m_kaMethod, KA_DEMO82);
    EXPECT_DOUBLE_EQ(App().m_deltaFacing, 12.0);
}

// Leaving a value repaints the diagram's part of the dialog, and the
// repaint draws the new value.
TEST(EarthPressure, LeavingAValueRedrawsTheDiagram)
{
    CEarthPressure dlg;
    S().OnDialog("IDD_EARTHPRESSURE", [&](Driver& d) {
        const fw::Size size = d.Window().GetClientSize();
        const int W = size.cx, H = size.cy;
        d.Type(2732, "3");
        // Typing may repaint the dialog too. Clearing the record here leaves only what the change
        // of focus causes.
        S().ClearPaints();
        d.SetFocus(2733);
        const fw::Rect diagram{int(0.31 * W), int(0.1 * H), W, int(0.85 * H)};
        EXPECT_TRUE(S().Repainted(d.Window(), diagram));
        // The part was repainted but not the whole client area; a full repaint would satisfy the
        // check above as well, so both are needed.
        EXPECT_FALSE(S().Repainted(d.Window(), fw::Rect{0, 0, W, H}));

        fw::RecordingDC dc({.width = W, .height = H});
        d.Window().Invalidate();
        d.Window().Paint(dc);
        std::vector<fw::Point> profile;
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Polyline && item.pen.color == fw::RGB(255, 0, 0)) profile = item.points;
        // Seven values at 0 to 6 m and an eighth point that carries the last value down to the
        // bottom of the plot.
        ASSERT_EQ(profile.size(), 8u);
        // x0 is the left edge of the plot and q a sixth of its width. The axis runs from 0 to 3,
        // so 1.0 of K/Ka is 2q wide: the 3 lands at 6q and the untouched 1 at 1 m lands at 2q.
        // Both are cut to whole pixels, as the expected points need.
        const int x0 = int(0.4206 * W), q = int(0.528 * W / 6.0);
        EXPECT_EQ(profile[0].x, x0 + 6 * q); // K/Ka = 3 at the top: the right edge of the plot
        EXPECT_EQ(profile[1].x, x0 + 2 * q);
        d.PressEscape();
    });
    dlg.DoModal();
}

// The points of the first polyline drawn in this colour, or none if there is none. An empty result
// therefore means that the line was not drawn, which the tests of the blue line rely on.
std::vector<fw::Point> PolylineOf(const fw::RecordingDC& dc, fw::Color color)
{
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Polyline && item.pen.color == color) return item.points;
    return {};
}

// W = 600, H = 500: x0 = 252, y0 = 184, q = 52, s = 21.
TEST(EarthPressure, DiagramPlotLabelsAndProfileDownTo10m)
{
    KKaDiagram d;
    const double values[7] = {1.7, 1.6, 1.55, 1.45, 1.35, 1.3, 1.2};
    std::copy(values, values + 7, d.values);
    d.unitSystem = UNITS_IMPERIAL;
    fw::RecordingDC dc({.width = 600, .height = 500});
    DrawKKaDiagram(dc, 600, 500, d);

    const fw::RecordedItem* plot = nullptr;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Rectangle) plot = &item;
    ASSERT_NE(plot, nullptr);
    // Six steps of 52 pixels across for K/Ka 0 to 3 and ten steps of 21 down for 0 to 10 m.
    EXPECT_EQ(plot->rect, (fw::Rect{252, 184, 252 + 6 * 52, 184 + 10 * 21}));
    EXPECT_EQ(plot->brush.color, fw::RGB(255, 255, 0));

    const std::vector<fw::Point> red = PolylineOf(dc, fw::RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 8u);
    // 1.0 of K/Ka is 2 x 52 = 104 pixels. At the top 104 x 1.7 = 176.8 is cut to 176, so x = 428;
    // for 1.2 at 6 m, 124.8 is cut to 124, so x = 376.
    EXPECT_EQ(red[0], (fw::Point{252 + int(104 * 1.7), 184}));
    EXPECT_EQ(red[6], (fw::Point{252 + int(104 * 1.2), 184 + 6 * 21}));
    EXPECT_EQ(red[7], (fw::Point{252 + int(104 * 1.2), 184 + 10 * 21})); // the 6 m value below 6 m
    EXPECT_TRUE(PolylineOf(dc, fw::RGB(0, 0, 255)).empty());

    // 10 m in feet: 10 x 3.28084 = 32.8. Only the labels are converted; the point is still drawn
    // ten steps down, as it would be in metres.
    const fw::RecordedItem* deepest = dc.FindText("32.8");
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->points[0], (fw::Point{252 - 35, 184 + 10 * 21 - 5}));
    for (const char* t : {" 0", " 3.3", "19.7", "Z", "0.0", "3.0"}) EXPECT_NE(dc.FindText(t), nullptr) << t;
    // The metric label of the 6 m depth, which must give way to 19.7 and not be drawn beside it.
    EXPECT_EQ(dc.FindText(" 6"), nullptr);
}

// The blue pullout line and its legend: metal grids of a simple wall
// under AASHTO 2007 or 2017 with the Simplified method and the 2007-2010
// pullout only.
TEST(EarthPressure, MetalGridPulloutLegendOnlyUnderItsConditions)
{
    // The two methods that draw the legend come first. Each later row differs from the AASHTO 2017
    // row in one setting only, so a failure points to the condition that was not applied.
    const struct {
        int method, geometry, internal, pullout;
        bool legend;
    } cases[] = {
        {METHOD_AASHTO_2007, GEOMETRY_SIMPLE, INTERNAL_SIMPLIFIED, PULLOUT_AASHTO_2007_2010, true},
        {METHOD_AASHTO_2017, GEOMETRY_SIMPLE, INTERNAL_SIMPLIFIED, PULLOUT_AASHTO_2007_2010, true},
        {METHOD_FHWA_NHI_10_024, GEOMETRY_SIMPLE, INTERNAL_SIMPLIFIED, PULLOUT_AASHTO_2007_2010, false},
        {METHOD_STIFFNESS_2020, GEOMETRY_SIMPLE, INTERNAL_SIMPLIFIED, PULLOUT_AASHTO_2007_2010, false},
        {METHOD_AASHTO_2017, GEOMETRY_COMPLEX, INTERNAL_SIMPLIFIED, PULLOUT_AASHTO_2007_2010, false},
        {METHOD_AASHTO_2017, GEOMETRY_SIMPLE, INTERNAL_COHERENT_GRAVITY, PULLOUT_AASHTO_2007_2010, false},
        {METHOD_AASHTO_2017, GEOMETRY_SIMPLE, INTERNAL_SIMPLIFIED, PULLOUT_RATIONAL, false},
    };
    for (const auto& c : cases) {
        // All four settings are written on each pass because they stay in the application state
        // and would otherwise carry over from the row before.
        App().m_designMethod = c.method;
        App().m_geometryKind = c.geometry;
        App().m_internalMethod = c.internal;
        App().m_metalGridPulloutMode = c.pullout;
        CEarthPressureMetalGrid dlg;
        S().OnDialog("IDD_EARTHPRESSURE_METAL_GRID", [&](Driver& d) {
            const fw::Size size = d.Window().GetClientSize();
            fw::RecordingDC dc({.width = size.cx, .height = size.cy});
            d.Window().Invalidate();
            d.Window().Paint(dc);
            EXPECT_EQ(dc.FindText("Tmax for Pullout") != nullptr, c.legend) << c.method;
            const std::vector<fw::Point> blue = PolylineOf(dc, fw::RGB(0, 0, 255));
            EXPECT_EQ(blue.size(), c.legend ? 3u : 0u) << c.method;
            if (c.legend) {
                const int x0 = int(0.4206 * size.cx), q = int(0.528 * size.cx / 6.0);
                // The pullout line starts at K/Ka 1.7 at the top and its second point is at 1.2,
                // less one pixel. The scale is that of the red profile, 2q for 1.0.
                EXPECT_EQ(blue[0].x, x0 + int(2 * q * 1.7));
                EXPECT_EQ(blue[1].x, x0 + int(2 * q * 1.2) - 1);
            }
            d.PressEscape();
        });
        dlg.DoModal();
    }
}

// Only the depths have a unit: 6 m reads 19.7 ft, while K/Ka is a ratio, so its text and the
// number stored by OK must be the same as in a metric project.
TEST(EarthPressure, ImperialDepthLabelsSameStoredValues)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    CEarthPressureMetalStrip dlg;
    S().OnDialog("IDD_EARTHPRESSURE_METAL_STRIP", [](Driver& d) {
        EXPECT_EQ(d.Text(1157), " 0.0 ft.");
        EXPECT_EQ(d.Text(1164), "19.7 ft.");
        EXPECT_EQ(d.Text(2732), "1.7");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(App().m_krKaMetalStrip[0], 1.7);
}

// The calculator and the DEMO 82 manual are opened through the desktop;
// what cannot be opened is told.
TEST(EarthPressure, CalculatorAndDemo82Manual)
{
    // Stands in for the desktop: it records what would be started and knows only these two
    // programs, so the test opens nothing on the machine it runs on.
    fw::RecordingLauncher launcher({"xdg-open", "kcalc"});
    fw::ScopedLauncher scoped(launcher);
    // A new, empty folder, so the manual is certain to be missing wherever the test runs.
    App().m_programFolder = kolv::test::MakeTempDir("program");
    S().OnAnyMessageBox(fw::IDOK); // the manual is not in the program folder
    CEarthPressureMetalGrid dlg;
    S().OnDialog("IDD_EARTHPRESSURE_METAL_GRID", [&](Driver& d) {
        d.Click(1857);
        // An assertion and not an expectation, because the next line reads the first call and must
        // not do so when there is none.
        ASSERT_EQ(launcher.Calls().size(), 1u);
        EXPECT_EQ(launcher.Calls()[0].program, "kcalc");
        d.Click(2661);
        // Still one call: a manual that is not there is reported without being handed to the
        // launcher.
        EXPECT_EQ(launcher.Calls().size(), 1u);
        launcher.Uninstall("kcalc");
        // The expected text is taken from the same function the button uses. It has to be asked
        // for after the uninstall, since only a start that fails gives this message.
        S().OnMessageBox(fw::StartCalculator().message, fw::IDOK);
        d.Click(1857);
        d.PressEscape();
    });
    dlg.DoModal();
    const std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("FHWA-DEMO-82.pdf"), std::string::npos);
    EXPECT_NE(texts[1].find("calculator"), std::string::npos);
}

// ---- Coherent-mass profile (dialog 1004)

TEST(CoherentMass, ProfileFromTheFrictionAngle)
{
    // The top value equals 1 + sin(phi) and falls in a straight line to 1 at 6 m. For 34 degrees
    // sin is 0.5592: 1.559 at 0 m, 1 + 0.5592 x 5 / 6 = 1.466 at 1 m and 1 + 0.5592 / 2 = 1.280 at
    // 3 m. With phi 0 the whole column is 1.
    const struct {
        double phi;
        int units;
        const char* values[7];
        const char* angle;
        const char* top;
    } cases[] = {
        {34.0, UNITS_SI, {"1.559", "1.466", "1.373", "1.280", "1.186", "1.093", "1.000"}, "34.0 deg.", "0.0 m."},
        {30.0, UNITS_IMPERIAL, {"1.500", "1.417", "1.333", "1.250", "1.167", "1.083", "1.000"}, "30.0 deg.", " 0.0 ft."},
        {0.0, UNITS_SI, {"1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000"}, "0.0 deg.", "0.0 m."},
    };
    for (const auto& c : cases) {
        App().m_phiReinforced = c.phi;
        App().m_unitSystem = c.units;
        App().m_unitLabelVariant = UNIT_LABELS_WESTERN;
        CEarthCoherentMass dlg;
        S().OnDialog("IDD_EARTH_COHERENT_MASS", [&](Driver& d) {
            for (int k = 0; k < 7; ++k) EXPECT_EQ(d.Text(2443 + k), c.values[k]) << c.phi << " at " << k;
            EXPECT_EQ(d.Text(2450), c.angle);
            EXPECT_EQ(d.Text(1157), c.top);
            d.Click(1013); // does nothing
            EXPECT_EQ(d.Text(2443), c.values[0]);
            // The diagram places the plot with its own factors.
            const fw::Size size = d.Window().GetClientSize();
            fw::RecordingDC dc({.width = size.cx, .height = size.cy});
            d.Window().Invalidate();
            d.Window().Paint(dc);
            const std::vector<fw::Point> red = PolylineOf(dc, fw::RGB(255, 0, 0));
            ASSERT_EQ(red.size(), 8u);
            const int x0 = int(0.4206 * size.cx), y0 = int(0.3452 * size.cy);
            const int q = int(0.5231316725978647 * size.cx / 6.0);
            // At 6 m K/Ka is 1 whatever the friction angle, so one expected point serves all three
            // cases: 2q to the right and six depth steps down.
            EXPECT_EQ(red[6], (fw::Point{x0 + 2 * q, y0 + 6 * int(0.42 * size.cy / 10.0)}));
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
    }
    // The last case left the angle at 0, and OK has not written anything else over it.
    EXPECT_DOUBLE_EQ(App().m_phiReinforced, 0.0);
}

// ---- The background of the option dialogs of internal stability

TEST(InternalDialogBackground, GreyExceptTheStiffnessNote)
{
    const fw::Color grey = fw::RGB(192, 192, 192);
    // The dialogs are only constructed, never run: both colours have to be right before a window
    // exists. The array owns them through pointers to the base class, so the loop below must go
    // through it by reference.
    const struct {
        std::unique_ptr<fw::Dialog> dlg;
        fw::Color background;
    } cases[] = {
        {std::make_unique<CIdealFsAnalysis>(), grey},
        {std::make_unique<CDeltaCoulomb>(), grey},
        {std::make_unique<CModifyResistFactorsINT>(), grey},
        {std::make_unique<CModifyResistFactorsINT_Stiffness>(), grey},
        {std::make_unique<CNcmaEarthInternal>(), grey},
        {std::make_unique<CUserInput_Ka>(), grey},
        {std::make_unique<CEarthPressureMetalGrid>(), grey},
        {std::make_unique<CEarthCoherentMass>(), grey},
        {std::make_unique<CNote102>(), fw::kWhite},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.dlg->GetBackgroundColor(), c.background) << c.dlg->GetTemplate().name;
        EXPECT_EQ(c.dlg->GetTextColor(), fw::kBlack) << c.dlg->GetTemplate().name;
    }
}

} // namespace
