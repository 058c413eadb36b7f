// The interaction dialogs' own numbered checks on the real widgets of the
// Qt backend: a value refused at OK takes the keys, so that the digit
// typed after the message lands in it (RefusedRead.h); a greyed value is
// never refused, and OK closes over it. Pictures in
// test-output/input/interaction/.

#include "input/interaction/CInteractionParm.h"
#include "input/interaction/CInteractionParmMetal.h"
#include "input/interaction/CInteraction_TaVO_Input.h"

#include "framework/qt/QtSession.h"
#include "framework/qt/RefusedRead.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kolv::test::ClickOn;
using kolv::test::FocusWidget;
using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;
using M = CInteractionParmMetal;
using C = CInteractionParm;
using T = CInteraction_TaVO_Input;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/interaction", name); }

// Resets the design state, lets `state` set it and shows the dialog.
template <class D>
std::function<void()> Open(std::function<void(CQzApp&)> state, int typeCount = 0)
{
    return [state, typeCount] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_phiReinforced = 34.0;
        state(app);
        D dlg;
        if constexpr (requires { dlg.m_typeCount; })
            if (typeCount) dlg.m_typeCount = typeCount;
        dlg.DoModal();
    };
}

void SmoothStripsOfTheUser(CQzApp& a)
{
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    a.m_interactionValueSource = INTERACTION_USER_VALUES;
    a.m_metalRho6mSmooth[0] = 20.0;
}

void GeogridOfTheUser(CQzApp& a)
{
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_interactionValueSource = INTERACTION_USER_VALUES;
    a.m_geoLastType = 0;
    a.m_geosynFStarCoef[0] = 0.8;
}

// ANALYSIS under AASHTO 2017-2020 with the experimental F* chosen: the
// run takes F* from the layers, ρ and α from the interaction dialogs.
void SmoothStripsExperimental(CQzApp& a)
{
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    a.m_metalLastTypeAnl = 0;
    a.m_metalRho6mSmoothAnl[0] = 20.0;
    a.m_metalAlphaAnl[0] = 1.0;
}

void GeogridExperimental(CQzApp& a)
{
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    a.m_geoLastTypeAnl = 0;
    a.m_geosynAlphaAnl[0] = 0.8;
}

void StrapDepths(CQzApp& a)
{
    for (auto& z : a.m_strapDepthZ) {
        z[0] = 1.0;
        z[1] = 2.0;
    }
}

// Nothing reached the design state (each open makes a new one: the field
// is looked up once the dialog has closed).
std::function<void()> Keeps(std::function<double(const CQzApp&)> stored, double value)
{
    return [stored, value] { EXPECT_DOUBLE_EQ(stored(theApp()), value); };
}

// Each value typed is refused by a numbered message at OK: ρ at 6 m of
// 40 > φ 34 for smooth strips (No.149), Ci of 1.5 (No.931), a strap depth
// Z1 of -1 (No.146), Z2 of 7 m (No.147), Z1 of 5 above Z2 of 2 (No.148 of
// type #1). The keys are back in that value after the message.
TEST(InteractionRefusalsOnQt, TheKeysAfterANumberedRefusalGoIntoTheRefusedValue)
{
    const std::vector<kolv::test::RefusedRead> cases = {
        {.what = "Metal interaction: rho at 6 m above phi", .resource = "IDD_INTERACTION_PARM_METAL",
         .open = Open<M>(SmoothStripsOfTheUser), .field = M::Rho6mId(0), .act = ClickOn(fw::IDOK),
         .picture = Picture("metal_refused_149.png"), .unchanged = {M::RhoTopId(0), M::FStarTopId(0)},
         .after = Keeps([](const CQzApp& a) { return a.m_metalRho6mSmooth[0]; }, 20.0), .typed = "40", .message = 149},
        {.what = "Interaction: Ci above 1", .resource = "IDD_INTERACTION_PARM", .open = Open<C>(GeogridOfTheUser, 1),
         .field = C::CiId(0), .act = ClickOn(fw::IDOK), .picture = Picture("interaction_refused_931.png"),
         .unchanged = {C::RhoId(0), C::AlphaId(0)}, .after = Keeps([](const CQzApp& a) { return a.m_geosynFStarCoef[0]; }, 0.8), .typed = "1.5",
         .message = 931},
        {.what = "Straps: Z1 below 0", .resource = "IDD_INTERACTION_TAVO_INPUT", .open = Open<T>(StrapDepths, 2),
         .field = T::Z1Id(0), .act = ClickOn(fw::IDOK), .picture = Picture("straps_refused_146.png"),
         .unchanged = {T::Z2Id(0)}, .after = Keeps([](const CQzApp& a) { return a.m_strapDepthZ[1][0]; }, 1.0), .typed = "-1", .message = 146},
        {.what = "Straps: Z2 below 6 m", .resource = "IDD_INTERACTION_TAVO_INPUT", .open = Open<T>(StrapDepths, 2),
         .field = T::Z2Id(0), .act = ClickOn(fw::IDOK), .picture = Picture("straps_refused_147.png"),
         .unchanged = {T::Z1Id(0)}, .after = Keeps([](const CQzApp& a) { return a.m_strapDepthZ[0][1]; }, 2.0), .typed = "7", .message = 147},
        {.what = "Straps: Z1 above Z2", .resource = "IDD_INTERACTION_TAVO_INPUT", .open = Open<T>(StrapDepths, 2),
         .field = T::Z1Id(0), .act = ClickOn(fw::IDOK), .picture = Picture("straps_refused_148.png"),
         .unchanged = {T::Z2Id(0)}, .after = Keeps([](const CQzApp& a) { return a.m_strapDepthZ[0][0]; }, 1.0), .typed = "5", .message = 148},
    };
    kolv::test::ExpectEachRefusalHolds(cases);
    ResetAppForTesting();
}

// Under the experimental F* the run still takes ρ and α from the
// interaction dialogs, so they stay open to the keys and their checks
// hold: for smooth strips ρ at 6 m of 40 > φ 34 is refused at OK (No.149),
// α of 2.5 by its range of 0.3 to 2, and the geogrid's α of 1.5 by its
// range of 0.1 to 1; the keys are back in the value after the message.
TEST(InteractionRefusalsOnQt, UnderTheExperimentalFStarTheRhoAndAlphaTheRunUsesAreRefusedWhereTyped)
{
    using MA = CInteractionParmMetalA;
    using CA = CInteractionParmA;
    const std::vector<kolv::test::RefusedRead> cases = {
        {.what = "Metal, experimental F*: rho at 6 m above phi", .resource = "IDD_INTERACTION_PARM_METAL_A",
         .open = Open<MA>(SmoothStripsExperimental), .field = M::Rho6mId(0), .act = ClickOn(fw::IDOK),
         .picture = Picture("metal_experimental_refused_149.png"), .unchanged = {M::RhoTopId(0), M::AlphaId(0)},
         .after = Keeps([](const CQzApp& a) { return a.m_metalRho6mSmoothAnl[0]; }, 20.0), .typed = "40",
         .message = 149},
        {.what = "Metal, experimental F*: alpha out of its range", .resource = "IDD_INTERACTION_PARM_METAL_A",
         .open = Open<MA>(SmoothStripsExperimental), .field = M::AlphaId(0), .act = ClickOn(fw::IDOK),
         .picture = Picture("metal_experimental_refused_alpha.png"), .unchanged = {M::Rho6mId(0)},
         .after = Keeps([](const CQzApp& a) { return a.m_metalAlphaAnl[0]; }, 1.0), .typed = "2.5",
         .prompt = "Enter a number between 0.3 and 2."},
        {.what = "Geogrid, experimental F*: alpha out of its range", .resource = "IDD_INTERACTION_PARM_A",
         .open = Open<CA>(GeogridExperimental, 1), .field = C::AlphaId(0), .act = ClickOn(fw::IDOK),
         .picture = Picture("interaction_experimental_refused_alpha.png"), .unchanged = {C::RhoId(0)},
         .after = Keeps([](const CQzApp& a) { return a.m_geosynAlphaAnl[0]; }, 0.8), .typed = "1.5",
         .prompt = "Enter a number between 0.1 and 1."},
    };
    kolv::test::ExpectEachRefusalHolds(cases);
    ResetAppForTesting();
}

// The same dialog with the keyboard alone: 25 typed in ρ at the top,
// Enter to ρ at 6 m, 22 typed, Enter passes over the greyed F* to α, 1.2
// typed, Alt+O stores the three.
TEST(InteractionRefusalsOnQt, UnderTheExperimentalFStarEnterGoesFromRhoOverTheGreyedFStarToAlpha)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    app.m_phiReinforced = 34.0;
    SmoothStripsExperimental(app);
    QtSession s;
    s.OnDialog("IDD_INTERACTION_PARM_METAL_A", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto widget = [&](int id) { return s.Backend().ControlWidget(d, id); };
        kolv::test::TypeInto(widget(M::RhoTopId(0)), "25");
        kolv::test::KeyboardPress(Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(FocusWidget(), widget(M::Rho6mId(0)));
        kolv::test::KeyboardPress(Qt::Key_A, Qt::ControlModifier);
        kolv::test::KeyboardType("22");
        kolv::test::KeyboardPress(Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(FocusWidget(), widget(M::AlphaId(0)));
        kolv::test::KeyboardPress(Qt::Key_A, Qt::ControlModifier);
        kolv::test::KeyboardType("1.2");
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        if (!d.HasEnded()) {
            ADD_FAILURE() << "the dialog stayed open";
            d.EndDialog(fw::IDCANCEL);
        }
    });
    CInteractionParmMetalA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_INTERACTION_PARM_METAL_A"});
    EXPECT_DOUBLE_EQ(app.m_metalRhoTopSmoothAnl[0], 25.0);
    EXPECT_DOUBLE_EQ(app.m_metalRho6mSmoothAnl[0], 22.0);
    EXPECT_DOUBLE_EQ(app.m_metalAlphaAnl[0], 1.2);
    ResetAppForTesting();
}

// Ribbed strips, F* at the top of 2.5 typed, Alt+O: warning No.3616;
// "&RETURN to Change" gives the keys back to that F*, where 1.5 typed
// replaces it; Alt+O then stores it without a word.
TEST(InteractionRefusalsOnQt, ReturnToChangeAfterTheFStarWarningTakesTheKeysToThatFStar)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    QtSession s;
    s.OnMessage(3616, [&s](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDCANCEL)); });
    s.OnDialog("IDD_INTERACTION_PARM_METAL", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        QWidget* top = s.Backend().ControlWidget(d, M::FStarTopId(0));
        kolv::test::TypeInto(top, "2.5");
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(d.GetFocusId(), M::FStarTopId(0));
        EXPECT_EQ(FocusWidget(), top);
        kolv::test::TypeKeys("1.5");
        EXPECT_EQ(d.GetDlgItemText(M::FStarTopId(0)), "1.5");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("metal_return_3616.png"))));
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
    });
    M dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_INTERACTION_PARM_METAL", "message 3616"}));
    EXPECT_DOUBLE_EQ(app.m_metalFStarTopRibbed[0], 1.5);
    ResetAppForTesting();
}

// ANALYSIS under AASHTO 2017-2020 with the experimental F* chosen: the F*
// columns are greyed, the run takes F* from the layers. A stored F* at 6 m
// of 2.5 (above 2.0, Error No.150) of ribbed or smooth strips is the
// program's: Alt+O closes the dialog with no message, and the value stays.
TEST(InteractionRefusalsOnQt, AltOClosesOverGreyedValuesThatNoCheckRefuses)
{
    struct Case {
        const char* what;
        int surface;
        double stored; // F* at 6 m
    } cases[] = {{"smooth, F* 2.5", STEEL_STRIP_SMOOTH, 2.5}, {"ribbed, F* 2.5", STEEL_STRIP_RIBBED, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_phiReinforced = 34.0;
        app.m_designMethod = METHOD_AASHTO_2017;
        app.m_reinforcementKind = REINF_METAL_STRIP;
        app.m_steelStripSurface = c.surface;
        app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
        app.m_metalLastTypeAnl = 0;
        double& stored = c.surface == STEEL_STRIP_SMOOTH ? app.m_metalFStar6mSmoothAnl[0] : app.m_metalFStar6mRibbedAnl[0];
        stored = c.stored;
        QtSession s;
        s.OnDialog("IDD_INTERACTION_PARM_METAL_A", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            EXPECT_FALSE(s.Backend().ControlWidget(d, M::FStar6mId(0))->isEnabled());
            kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            if (!d.HasEnded()) {
                ADD_FAILURE() << "the dialog stayed open";
                d.EndDialog(fw::IDCANCEL);
            }
        });
        CInteractionParmMetalA dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_INTERACTION_PARM_METAL_A"});
        EXPECT_DOUBLE_EQ(stored, c.stored);
    }
    ResetAppForTesting();
}

} // namespace
