// The seismicity dialogs on the real widgets of the Qt backend (offscreen
// platform): no text is cut off and no control lies outside its dialog, in
// the states the user meets them in. A picture of each is kept in
// test-output/input/seismicity/ for a person to look at.

#include "engine/dialogs/CM_O_External.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicExternal_2020.h"
#include "input/seismicity/CSeismicity.h"
#include "input/seismicity/CSeismicityDesignLRFD.h"

#include "framework/qt/OnScreen.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/RefusedRead.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

struct Row {
    const char* picture;
    std::function<void(CQzApp&)> prepare;
    std::function<void()> show;
};

template <class T>
std::function<void()> Modal(double a = 0.0, double as = 0.0, int spec = 0)
{
    return [=] {
        T dlg;
        if constexpr (std::is_base_of_v<CSeismicExternalFamily, T>) {
            dlg.m_inputA = a;
            dlg.m_inputAs = as;
            dlg.m_inputSpec = spec;
        }
        dlg.DoModal();
    };
}

void Seismic(CQzApp& app, int method)
{
    app.m_seismicNotApplicable = 0;
    app.m_designMethod = method;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_pga2020 = 0.4;
    app.m_fpga2020 = 1.2;
}

std::vector<Row> Rows()
{
    return {
        {"CSeismicity", [](CQzApp& a) { Seismic(a, METHOD_AASHTO_2002); }, Modal<CSeismicity>()},
        {"CSeismicityAnalysis", [](CQzApp& a) { Seismic(a, METHOD_AASHTO_98); }, Modal<CSeismicityAnalysis>()},
        {"CSeismicityAnalysis_static_only", [](CQzApp& a) { Seismic(a, METHOD_AASHTO_98); a.m_seismicNotApplicable = 1; },
         Modal<CSeismicityAnalysis>()},
        {"CSeismicityDesignLRFD_2007", [](CQzApp& a) { Seismic(a, METHOD_AASHTO_2007); }, Modal<CSeismicityDesignLRFD>()},
        {"CSeismicityDesignLRFD_2008",
         [](CQzApp& a) { Seismic(a, METHOD_AASHTO_2007); a.m_seismicSpec = SEISMIC_AASHTO_2008_2010; a.m_khEmpirical = 1; },
         Modal<CSeismicityDesignLRFD>()},
        {"CSeismicityDesignLRFD_2017",
         [](CQzApp& a) { Seismic(a, METHOD_AASHTO_2017); a.m_khEmpirical = 1; a.m_kaKaeMethod = KAKAE_USER; },
         Modal<CSeismicityDesignLRFD>()},
        {"CSeismicityAnalysisLRFD_2017", [](CQzApp& a) { Seismic(a, METHOD_STIFFNESS_2020); }, Modal<CSeismicityAnalysisLRFD>()},
        {"CSeismicityAnalysisLRFD_static_only",
         [](CQzApp& a) { Seismic(a, METHOD_AASHTO_2007); a.m_seismicNotApplicable = 1; }, Modal<CSeismicityAnalysisLRFD>()},
        {"CSeismicExternal", [](CQzApp& a) { a.m_displacementFormula = DISPLACEMENT_AASHTO; },
         Modal<CSeismicExternal>(0.3)},
        {"CSeismicExternal_LRFD", [](CQzApp&) {}, Modal<CSeismicExternal_LRFD>(0.3, 0.36, SEISMIC_AASHTO_2007)},
        {"CSeismicExternal_LRFD_imperial", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; },
         Modal<CSeismicExternal_LRFD>(0.3, 0.36, SEISMIC_AASHTO_2008_2010)},
        {"CSeismicExternal_LRFD_2020", [](CQzApp&) {}, Modal<CSeismicExternal_LRFD_2020>(0.0, 0.2)},
        {"CSeismicExternal_2020", [](CQzApp&) {}, Modal<CSeismicExternal_2020>()},
        {"CSeismicExternal_2020_info", [](CQzApp&) {}, [] {
             CSeismicExternal_2020 dlg;
             dlg.m_infoOnly = 1;
             dlg.DoModal();
         }},
    };
}

class SeismicityOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(SeismicityOnQt, EveryDialogShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/input/seismicity";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.picture);
        ResetAppForTesting();
        r.prepare(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            if (shown == 1) { EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.picture + ".png"))); }
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        EXPECT_EQ(shown, 1);
    }
}

// x in the seismic safety factor of sliding: Enter does not go on to the
// eccentricity, and the static-only box goes back to clear, with the
// fields it would have greyed still open to the user.
TEST_F(SeismicityOnQt, ARefusedValueStopsEnterAndTheStaticOnlyBox)
{
    auto open = [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        Seismic(app, METHOD_AASHTO_2002);
        app.m_seismicA = 0.1;
        app.m_seismicEoLSliding = 0.33;
        CSeismicity dlg;
        dlg.DoModal();
    };
    kolv::test::ExpectEachRefusalHolds(
        {
            {"Enter in the safety factor", "IDD_SEISMICITY", open, 1241, kolv::test::PressEnter(),
             {{1240, "0.1"}, {1488, "0.33"}}, {}, kolv::test::OutputPicture("input/seismicity", "seismicity_refused_enter.png"),
             {}, 1, {}, {}, "150", "Enter a number between 50 and 100."},
            {"The static-only box", "IDD_SEISMICITY", open, 1241, kolv::test::ClickOn(1107),
             {{1240, "0.1"}, {1488, "0.33"}}, {{1107, false}}, kolv::test::OutputPicture("input/seismicity", "seismicity_refused_static_only.png")},
        },
        [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

// The seismicity dialog's OK has no O mnemonic: Alt+O, as the user's
// hand gives it for OK, typed an "o" into the focused field, and Enter
// then answered "Enter a number.". It types nothing: the value stays, and
// Enter goes on to the next field without a message.
TEST_F(SeismicityOnQt, AltOThatNoControlAnswersTypesNothing)
{
    Seismic(theApp(), METHOD_AASHTO_2002);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::string before, after;
    s.OnDialog("IDD_SEISMICITY", [&](QWidget&, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        ASSERT_NE(kolv::test::FocusWidget(), nullptr);
        before = d.GetDlgItemText(d.GetFocusId());
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_O, Qt::AltModifier);
        after = d.GetDlgItemText(d.GetFocusId());
        // Enter presses OK, which takes the user on to the next field; OK clicked accepts.
        const int field = d.GetFocusId();
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
        kolv::test::ProcessEvents();
        EXPECT_NE(d.GetFocusId(), field);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        kolv::test::ProcessEvents();
    });
    CSeismicity dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_SEISMICITY"});
}

// The computed Kh of the seismicity dialogs takes no typing: it shows on
// the grey of a greyed field, not on the white of the open acceleration A,
// its value dark where a greyed text is grey (#6D6D6D), also while
// "Seismicity is NOT applicable" greys the fields round it; and Tab round
// the whole dialog never stops on it.
TEST_F(SeismicityOnQt, TheComputedKhLooksReadOnlyAndTabPassesIt)
{
    struct Case {
        const char* name;
        int method;
        int notApplicable;
        std::function<void()> show;
        std::vector<int> kh;
    };
    const Case cases[] = {
        {"allowable stress", METHOD_AASHTO_2002, 0, Modal<CSeismicity>(), {2432}},
        {"allowable stress, static only", METHOD_AASHTO_2002, 1, Modal<CSeismicity>(), {2432}},
        {"LRFD", METHOD_AASHTO_2007, 0, Modal<CSeismicityDesignLRFD>(), {2484, 2485, 2490}},
        {"LRFD, static only", METHOD_AASHTO_2007, 1, Modal<CSeismicityDesignLRFD>(), {2484, 2485, 2490}},
    };
    const std::string folder = kolv::test::OutputDir() + "/input/seismicity";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        Seismic(theApp(), c.method);
        theApp().m_seismicA = 0.2;
        theApp().m_seismicNotApplicable = c.notApplicable;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* d = dynamic_cast<fw::Dialog*>(model);
            if (!d) return;
            const kolv::test::FieldLook a = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(*d, 1240));
            const std::string picture = std::string("seismicity_kh_") + c.name + ".png";
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + picture)));
            for (int id : c.kh) {
                SCOPED_TRACE(id);
                ASSERT_FALSE(d->GetDlgItemText(id).empty());
                const kolv::test::FieldLook kh = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(*d, id));
                if (c.notApplicable) {
                    EXPECT_EQ(kh.ground, a.ground) << "not on the grey of the greyed A";
                    EXPECT_LT(kh.darkest + 40, a.darkest) << "the value reads as greyed";
                } else {
                    EXPECT_NE(kh.ground, a.ground) << "on the white of the open A";
                    EXPECT_LT(kh.darkest, 80) << "as faint as a greyed text";
                }
            }
            std::set<int> reached;
            const int start = d->GetFocusId();
            for (int presses = 0; presses < 80; ++presses) {
                kolv::test::KeyboardPress(Qt::Key_Tab);
                kolv::test::ProcessEvents();
                reached.insert(d->GetFocusId());
                if (d->GetFocusId() == start) break;
            }
            EXPECT_EQ(d->GetFocusId(), start) << "Tab does not come round";
            EXPECT_GT(reached.size(), 3u);
            for (int id : c.kh) EXPECT_EQ(reached.count(id), 0u) << "Tab stops on the read-only " << id;
            d->EndDialog(fw::IDCANCEL);
        });
        c.show();
    }
}

// A displacement out of range (Error 916) and a wedge extent below the
// least (Error 661), refused at OK: the keys after the message go into the
// field the message is about, never to OK, so that the 2 typed next
// replaces the refused value; the greyed row of the other edition is not
// asked.
TEST_F(SeismicityOnQt, TheKeysAfterANumberedRefusalGoIntoTheFieldItNames)
{
    const auto keeps = [](double CQzApp::*stored) {
        return [stored, before = theApp().*stored] { EXPECT_EQ(theApp().*stored, before); };
    };
    const auto picture = [](const char* name) { return kolv::test::OutputPicture("input/seismicity", name); };
    kolv::test::ExpectEachRefusalHolds(
        {
            {.what = "AASHTO 2007: d of 300 mm", .resource = "IDD_SEISMIC_EXTERN_LRFD",
             .open =
                 [] {
                     ResetAppForTesting();
                     theApp().m_allowDisplacement2008 = 300.0; // greyed: not asked
                     Modal<CSeismicExternal_LRFD>(0.3, 0.36, SEISMIC_AASHTO_2007)();
                 },
             .field = 2486, .act = kolv::test::ClickOn(fw::IDOK), .picture = picture("error916_refused.png"),
             .unchanged = {2439}, .after = keeps(&CQzApp::m_allowDisplacement2007), .typed = "300", .message = 916},
            {.what = "AASHTO form: d of 10 mm", .resource = "IDD_SEISMIC_EXTERN",
             .open =
                 [] {
                     ResetAppForTesting();
                     theApp().m_displacementFormula = DISPLACEMENT_AASHTO;
                     Modal<CSeismicExternal>(0.3)();
                 },
             .field = 2437, .act = kolv::test::ClickOn(fw::IDOK), .picture = picture("error916_form_refused.png"),
             .unchanged = {2433}, .after = keeps(&CQzApp::m_allowDisplacementAashto), .typed = "10", .message = 916},
            {.what = "The wedges' extent: D of 1 m", .resource = "IDD_M_O_EXTERNAL",
             .open =
                 [] {
                     ResetAppForTesting();
                     theApp().m_wallHeight = 6.0;
                     theApp().m_embedment = 0.5;
                     CM_O_External dlg;
                     dlg.DoModal();
                 },
             .field = 2492, .act = kolv::test::ClickOn(fw::IDOK), .picture = picture("error661_refused.png"),
             .after = keeps(&CQzApp::m_moWedgeMaxD), .typed = "1", .message = 661},
        },
        [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

// AASHTO 2017, As 0.1 <= 0.4: OK asks whether to invoke seismicity; the
// user ignores it, and Error 934 asks for the static-only box at the top.
// The keys are on that box: Space checks it, and OK then closes.
TEST_F(SeismicityOnQt, AfterError934SpaceChecksTheStaticOnlyBox)
{
    CQzApp& app = theApp();
    Seismic(app, METHOD_AASHTO_2017);
    app.m_pga2020 = 0.1;
    app.m_fpga2020 = 1.0;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_SEISMIC_EXTERN_2020",
               [&s](QWidget&, fw::Dialog& d) { kolv::test::LeftClick(s.Backend().ControlWidget(d, 2652)); });
    s.OnMessage(934, [&s](QWidget&, fw::Dialog& m) { kolv::test::LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
    s.OnDialog("IDD_SEISMICITY_DESIGN_LRFD", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        kolv::test::ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(d.GetFocusId(), 1107);
        QWidget* box = s.Backend().ControlWidget(d, 1107);
        EXPECT_EQ(kolv::test::FocusWidget(), box);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(
            kolv::test::OutputPicture("input/seismicity", "error934_keys_on_the_box.png"))));
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Space);
        kolv::test::ProcessEvents();
        EXPECT_EQ(d.IsDlgButtonChecked(1107), fw::BST_CHECKED);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        kolv::test::ProcessEvents();
    });
    CSeismicityDesignLRFD dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_seismicNotApplicable, 1);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_SEISMICITY_DESIGN_LRFD", "IDD_SEISMIC_EXTERN_2020",
                                                    "message 934"}));
}

} // namespace
