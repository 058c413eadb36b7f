// The keyboard's place looks as it acts, in the wall input dialogs on the
// real widgets: the button that looks like the default is the one Enter
// presses, the list that has the keyboard when its dialog opens shows it,
// and the arrows choose within a radio group as a click does. Pictures are
// kept in test-output/input/ for a person to look at.

#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CGeometry.h"
#include "input/terrain/CTrrainInitialData.h"

#include "framework/qt/FocusCue.h"
#include "framework/qt/OnScreen.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::FocusWidget;
using kolv::test::LeftClick;
using kolv::test::PressKeyAsKeyboard;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input", name); }

class KeyboardPlaceOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

bool LooksLikeTheDefault(QtSession& s, fw::Dialog& d, int id)
{
    auto* button = qobject_cast<QPushButton*>(s.Backend().ControlWidget(d, id));
    return button && button->isDefault();
}

// "E" clicked, the embedment left with Esc: the keyboard is on "E", and
// Enter presses it (the embedment opens again). "E" is the button that
// looks like the default, not OK.
TEST_F(KeyboardPlaceOnQt, EnterPressesTheButtonThatLooksLikeTheDefault)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    for (int i = 0; i < 2; ++i)
        s.OnDialog("IDD_EMBEDMENT", [](QWidget&, fw::Dialog&) {
            ProcessEvents();
            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
        });
    s.OnDialog("IDD_GEOMETRY", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_TRUE(LooksLikeTheDefault(s, d, fw::IDOK));
        LeftClick(s.Backend().ControlWidget(d, 1225));
        ProcessEvents();
        ASSERT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOMETRY", "IDD_EMBEDMENT"}));
        EXPECT_EQ(d.GetFocusId(), 1225);
        EXPECT_TRUE(LooksLikeTheDefault(s, d, 1225));
        EXPECT_FALSE(LooksLikeTheDefault(s, d, fw::IDOK));
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("geometry_after_e.png"))));
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOMETRY", "IDD_EMBEDMENT", "IDD_EMBEDMENT"}));
        EXPECT_FALSE(d.HasEnded());
        d.EndDialog(fw::IDCANCEL);
    });
    CGeometry dlg;
    dlg.DoModal();
}

// The drop-down list that has the keyboard when its dialog opens shows it
// from the start, as it does when Tab reaches it, clear of its text: the
// front slope of the embedment, the number of soil layers of the terrain.
TEST_F(KeyboardPlaceOnQt, TheListThatHasTheKeyboardAtTheStartShowsIt)
{
    auto open = [](fw::Dialog&& dialog, const char* resource, int list, const char* png) {
        SCOPED_TRACE(resource);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(png))));
            EXPECT_TRUE(kolv::test::IsAClearCue(kolv::test::FocusCueAtTheStart(s.Backend(), d, list)));
            d.EndDialog(fw::IDCANCEL);
        });
        dialog.DoModal();
    };
    open(CEmbedment{}, "IDD_EMBEDMENT", 1235, "embedment_list_at_start.png");
    open(CTrrainInitialData{}, "IDD_TERRAIN_INITIALDATA", CTrrainInitialData::kStrata, "terrain_list_at_start.png");
}

// The ground in front of the 2017-2020 embedment chosen with the arrows:
// Down from "Horizontal" chooses "sloping down", the dialog hears it (the
// toe's rows and picture come) and its focus goes along; Down again comes
// round to "Horizontal", Up back to "sloping down".
TEST_F(KeyboardPlaceOnQt, TheArrowsChooseTheGroundInFrontOfTheWall)
{
    theApp().m_frontSoilSloping = 0;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_EMBEDMENT_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        const QRect toe = fw::qt::ToQRect(d.GetControlRect(1932));
        const QImage level = kolv::test::OnScreen(w).copy(toe);
        LeftClick(s.Backend().ControlWidget(d, 1168));
        ProcessEvents();
        ASSERT_EQ(d.GetFocusId(), 1168);
        struct Step {
            int key;
            int chosen;
        };
        for (const Step step : {Step{Qt::Key_Down, 1169}, Step{Qt::Key_Down, 1168}, Step{Qt::Key_Up, 1169}}) {
            SCOPED_TRACE(step.chosen == 1169 ? "sloping" : "horizontal");
            PressKeyAsKeyboard(FocusWidget(), step.key);
            ProcessEvents();
            const bool sloping = step.chosen == 1169;
            EXPECT_EQ(d.IsDlgButtonChecked(1169), sloping ? fw::BST_CHECKED : fw::BST_UNCHECKED);
            EXPECT_EQ(d.IsDlgButtonChecked(1168), sloping ? fw::BST_UNCHECKED : fw::BST_CHECKED);
            EXPECT_EQ(qobject_cast<QAbstractButton*>(s.Backend().ControlWidget(d, 1169))->isChecked(), sloping);
            EXPECT_EQ(d.GetDlgItem(1788)->IsWindowVisible(), sloping) << "the height of the slope, Hs";
            EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, toe));
            EXPECT_EQ(kolv::test::OnScreen(w).copy(toe) == level, !sloping) << "the toe's picture";
            EXPECT_EQ(d.GetFocusId(), step.chosen);
            EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, step.chosen));
        }
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture("embedment_2020_arrows.png"))));
        d.EndDialog(fw::IDCANCEL);
    });
    CEmbedment_2020 dlg;
    dlg.DoModal();
}

} // namespace
