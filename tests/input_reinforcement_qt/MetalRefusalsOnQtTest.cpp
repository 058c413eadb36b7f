// The metal hub's and the grid data's own numbered checks on the real
// widgets of the Qt backend: after the message the keys are on what the
// check names, or, for a check that names nothing, on what the user mends:
// the group left without a choice, the length that is too long. Pictures
// in test-output/input/reinforcement/.

#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/CMetalMatsData.h"

#include "faces/InstallButtonFaces.h"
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

using kolv::test::FocusWidget;
using kolv::test::KeyboardPress;
using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

// The hub's controls.
constexpr int kUniform = 4001, kEqual = 4004, kLe = 4011;
// The grid data's first row.
constexpr int kThickness = 3301, kSpacing = 3311;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/reinforcement", name); }

void Faces(QtSession& s) { faces::InstallButtonFaces(s.Backend()); }

// t of 0.5 mm (No.256) and St of 20 mm (No.257) in row #1 of the grid data.
TEST(MetalRefusalsOnQt, GridDataRefusalsTakeTheKeysToTheRow)
{
    const auto open = [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = REINF_METAL_MAT;
        app.m_matThicknessT[0] = 10.0;
        app.m_matBarSpacingSt[0] = 300.0;
        CMetalMatsData dlg;
        dlg.DoModal();
    };
    kolv::test::ExpectEachRefusalHolds(
        {{.what = "t below 1 mm", .resource = "IDD_METAL_MATS_DATA", .open = open, .field = kThickness,
          .act = kolv::test::ClickOn(fw::IDOK), .picture = Picture("metal_mats_data_refused_256.png"),
          .unchanged = {kSpacing}, .after = [] { EXPECT_DOUBLE_EQ(theApp().m_matThicknessT[0], 10.0); },
          .typed = "0.5", .message = 256},
         {.what = "St below 50 mm", .resource = "IDD_METAL_MATS_DATA", .open = open, .field = kSpacing,
          .act = kolv::test::ClickOn(fw::IDOK), .picture = Picture("metal_mats_data_refused_257.png"),
          .unchanged = {kThickness}, .after = [] { EXPECT_DOUBLE_EQ(theApp().m_matBarSpacingSt[0], 300.0); },
          .typed = "20", .message = 257}},
        Faces);
    ResetAppForTesting();
}

// "Metal Grids -- Design" with a group left without a choice: Alt+O shows
// Error No.144 (strength and spacing) or No.145 (length); the keys are then
// on the group's first option, where Space chooses it, and Alt+O stores.
TEST(MetalRefusalsOnQt, AGroupLeftWithoutAChoiceTakesTheKeys)
{
    struct Case {
        const char* what;
        int spacing, length; // stored options, -1 none
        int message, keys;
    } cases[] = {{"no spacing option", -1, LENGTH_UNIFORM, 144, kEqual},
                 {"no length option", SPACING_MULTIPLE, -1, 145, kUniform}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_METAL_MAT;
        app.m_spacingOption = c.spacing;
        app.m_lengthOption = c.length;
        QtSession s;
        Faces(s);
        s.OnMessage(c.message, [&s](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
        // Space on "Equally spaced" opens its spacing dialog, which the user leaves.
        if (c.keys == kEqual)
            s.OnDialog("IDD_METAL_EQUAL_SPACING", [](QWidget&, fw::Dialog& d) { d.EndDialog(fw::IDCANCEL); });
        s.OnDialog("IDD_METAL_MATS", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            ASSERT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.keys);
            EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, c.keys));
            EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("metal_mats_refused_" +
                                                                     std::to_string(c.message) + ".png"))));
            KeyboardPress(Qt::Key_Space);
            ProcessEvents();
            EXPECT_EQ(d.IsDlgButtonChecked(c.keys), fw::BST_CHECKED);
            KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            if (!d.HasEnded()) {
                ADD_FAILURE() << "the dialog stayed open";
                d.EndDialog(fw::IDCANCEL);
            }
        });
        CMetalMats hub;
        EXPECT_EQ(hub.DoModal(), fw::IDOK);
        EXPECT_EQ(s.Shown().at(1), "message " + std::to_string(c.message));
        EXPECT_EQ(app.m_spacingOption, c.spacing == -1 ? SPACING_EQUAL_SINGLE : c.spacing);
        EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
    }
    ResetAppForTesting();
}

// Back-to-back walls 10 m apart: Le of 6 m passes half the distance.
// Alt+O warns with No.3545; "&RETURN to Change" puts the keys in Le, where
// 4 typed replaces the 6, and Alt+O stores it without a word.
TEST(MetalRefusalsOnQt, ReturnAfterTheBackToBackWarningTakesTheKeysToLe)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 10.0;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_minLe = 1.0;
    app.m_minL = 2.5;
    QtSession s;
    Faces(s);
    s.OnMessage(3545, [&s](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDCANCEL)); });
    s.OnDialog("IDD_METAL_MATS", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        QWidget* le = s.Backend().ControlWidget(d, kLe);
        kolv::test::TypeInto(le, "6");
        KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(d.GetFocusId(), kLe);
        EXPECT_EQ(FocusWidget(), le);
        kolv::test::TypeKeys("4");
        EXPECT_EQ(d.GetDlgItemText(kLe), "4");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("metal_mats_return_3545.png"))));
        KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        if (!d.HasEnded()) {
            ADD_FAILURE() << "the dialog stayed open";
            d.EndDialog(fw::IDCANCEL);
        }
    });
    CMetalMats hub;
    EXPECT_EQ(hub.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_METAL_MATS", "message 3545"}));
    EXPECT_DOUBLE_EQ(app.m_minLe, 4.0);
    ResetAppForTesting();
}

} // namespace
