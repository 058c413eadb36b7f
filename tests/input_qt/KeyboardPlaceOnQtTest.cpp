// The keyboard's place looks as it acts, in the wall input dialogs on the
// real widgets: the button that looks like the default is the one Enter
// presses. Pictures are kept in test-output/input/ for a person to look at.

#include "input/geometry/CGeometry.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
