// README.md's "Your first wall", steps 1 to 6, with the keyboard alone, on
// the Qt backend (offscreen platform): Tab, Shift+Tab, the arrows, Space,
// Enter, Esc, Alt+letters and F10, each sent to the window that has the
// keyboard as the window system sends it, and nothing else: no click, no
// handler called. A control is reached with Tab from wherever the
// keyboard is, a radio of a group chosen with the arrows, a button pressed
// with Space, a field typed into where Tab leaves its text selected. The
// way stops where a control cannot be reached so, or where the keyboard
// is in no window or in another one than the window of the next step.
//
// Each step is checked for what it reaches, as the way with clicks is:
// the design state and the windows that showed, and the README names what
// the keys acted on and every window answered (FirstWallWay.h).

#include "app_e2e_qt/FirstWallWay.h"

#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "framework/qt/GridView.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::KeyboardPress;
using kolv::test::KeyboardType;
using kolv::test::ProcessEvents;
using namespace kolv::test::firstwall;

class FirstWallByKeysOnQt : public FirstWallTest {
protected:
    FirstWallByKeysOnQt() : FirstWallTest("e2e_keys")
    {
        // A window the way does not answer is left with its OK (or RETURN),
        // reached with Tab, or a message box with Enter on its default button.
        m_user.LeaveWith([this](QWidget&, fw::Dialog* dlg) {
            if (!dlg) {
                KeyboardPress(Qt::Key_Return);
                return;
            }
            const fw::Control* ok = dlg->GetDlgItem(fw::IDOK);
            if (ok && ok->IsWindowVisible() && ok->IsWindowEnabled())
                DoPress(*dlg, fw::IDOK, "its OK");
            else
                KeyboardPress(Qt::Key_Escape);
        });
    }

    // The window that has the keyboard, as a widget; null for none.
    static QWidget* KeyboardWindow()
    {
        ProcessEvents();
        const QWindow* focus = QGuiApplication::focusWindow();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (focus && w->windowHandle() == focus) return w;
        return nullptr;
    }

    // The keyboard is in the window of this dialog.
    void ExpectKeysIn(const fw::Dialog& d)
    {
        QWidget* shown = Backend().WidgetOf(d);
        QWidget* keys = KeyboardWindow();
        ASSERT_EQ(keys, shown) << "the keyboard is in " << (keys ? keys->windowTitle().toStdString() : "no window")
                               << ", not in " << d.DebugName();
    }

    // Tab until the control has the keyboard: every control is reached so
    // from wherever the keyboard is in its dialog.
    void TabTo(const fw::Dialog& d, int id, const std::string& name)
    {
        ExpectKeysIn(d);
        std::vector<int> visited;
        const int limit = static_cast<int>(d.Controls().size()) + 2;
        for (int n = 0; n < limit && d.GetFocusId() != id; ++n) {
            KeyboardPress(Qt::Key_Tab);
            visited.push_back(d.GetFocusId());
        }
        ASSERT_EQ(d.GetFocusId(), id) << name << " is not reached with Tab in " << d.DebugName()
                                      << "; Tab went through " << ::testing::PrintToString(visited);
        EXPECT_EQ(QApplication::focusWidget(), m_user.Control(d, id)) << name << ": the keys are not where the dialog says";
    }

    // A button or check box pressed with Space once Tab has reached it.
    void DoPress(const fw::Dialog& d, int id, const std::string& name) override
    {
        TabTo(d, id, name);
        KeyboardPress(Qt::Key_Space);
    }

    // A radio chosen as the keyboard chooses: Tab to its group (onto the
    // radio chosen in it, or its first), then the arrows, in the order the
    // radios stand, until it is the one; Space where none was chosen yet.
    void DoChoose(const fw::Dialog& d, int id, const std::string& name) override
    {
        const std::vector<fw::Control*> group = d.RadioGroup(id);
        const auto inGroup = [&] {
            return std::any_of(group.begin(), group.end(), [&](const fw::Control* c) { return c->GetDlgCtrlID() == d.GetFocusId(); });
        };
        ExpectKeysIn(d);
        std::vector<int> visited;
        const int limit = static_cast<int>(d.Controls().size()) + 2;
        for (int n = 0; n < limit && !inGroup(); ++n) {
            KeyboardPress(Qt::Key_Tab);
            visited.push_back(d.GetFocusId());
        }
        ASSERT_TRUE(inGroup()) << "the group of " << name << " is not reached with Tab in " << d.DebugName()
                               << "; Tab went through " << ::testing::PrintToString(visited);
        for (const int arrow : {Qt::Key_Down, Qt::Key_Up})
            for (std::size_t n = 0; n < group.size() && d.GetFocusId() != id; ++n) KeyboardPress(arrow);
        ASSERT_EQ(d.GetFocusId(), id) << name << " is not reached with the arrows in its group";
        // A group without a choice yet takes the keys on its first radio, unchosen: Space chooses it.
        if (d.IsDlgButtonChecked(id) != fw::BST_CHECKED) KeyboardPress(Qt::Key_Space);
        EXPECT_EQ(d.IsDlgButtonChecked(id), fw::BST_CHECKED) << name;
    }

    // A field typed into: Tab leaves its text selected, the keys replace it.
    void DoType(const fw::Dialog& d, int id, const std::string& label, const std::string& text) override
    {
        TabTo(d, id, label);
        KeyboardType(text);
        EXPECT_EQ(d.GetDlgItem(id)->GetWindowText(), text) << label;
    }

    // A table's button cell pressed: Tab to the table, the arrows to the
    // cell, Space as on a button. The way presses one: a circle's Re-Run,
    // which starts the search again.
    void DoPressCell(const fw::Dialog& d, int id, int row, int col, const std::string& name) override
    {
        TabTo(d, id, "the table of " + name);
        auto* table = dynamic_cast<fw::qt::GridView*>(m_user.Control(d, id));
        ASSERT_NE(table, nullptr);
        for (int n = 0; n < 20 && table->currentRow() != table->TableRow(row); ++n)
            KeyboardPress(table->currentRow() < table->TableRow(row) ? Qt::Key_Down : Qt::Key_Up);
        for (int n = 0; n < 20 && table->currentColumn() != col; ++n)
            KeyboardPress(table->currentColumn() < col ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(table->currentRow(), table->TableRow(row));
        ASSERT_EQ(table->currentColumn(), col);
        KeyboardPress(Qt::Key_Space);
        ASSERT_EQ(m_user.Shown().back(), "IDD_GLOBAL_RUN") << "Space on " << name;
    }

    // The way goes on where the keyboard is.
    void GoesOnIn(const fw::Dialog& d) override { ExpectKeysIn(d); }

    // A menu command with its Alt+letter and the item's letter.
    void Menu(int menuLetter, int itemLetter, const std::string& path)
    {
        m_user.Took(path); // before what the command opens
        KeyboardPress(menuLetter, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << path << ": no menu opened";
        KeyboardPress(itemLetter);
    }
};

TEST_F(FirstWallByKeysOnQt, TheReadmesFirstWallStepsOneToSixWithTheKeyboardAlone)
{
    bool searched = false;
    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        // README step 1: the first key closes the splash and does nothing
        // else; the keyboard is then in the main window.
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        QWidget* splash = Backend().WidgetOf(*CSplashWnd::Current());
        ASSERT_NE(splash, nullptr);
        m_user.Saw(*splash, DrawnNamesOfWindow(*CSplashWnd::Current()), "splash");
        KeyboardPress(Qt::Key_Space);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
        ASSERT_EQ(KeyboardWindow(), &main);

        CStart* manager = NewProject(frame, [&] { Menu(Qt::Key_F, Qt::Key_N, "File > New"); });
        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_projectDesigner, "J. Novak");
        ASSERT_NE(manager, nullptr);

        // README step 2 where the keyboard is after File New; the arrows
        // chose in their groups alone.
        ASSERT_NO_FATAL_FAILURE(ChooseTheWall(*manager));
        EXPECT_EQ(app.m_geometryKind, GEOMETRY_SIMPLE);
        EXPECT_EQ(app.m_unitSystem, UNITS_SI);

        // README steps 3 to 6, the keyboard back in each window the way goes
        // on in.
        ASSERT_NO_FATAL_FAILURE(EnterTheInputs(frame, *manager));
        ASSERT_NO_FATAL_FAILURE(RunTheDesign(*manager));
        ASSERT_NO_FATAL_FAILURE(AnalyseAndSearch(*manager, [&](QWidget&, fw::Dialog&) { searched = true; }));

        // Off the README's way: the project closed unsaved, with keys too.
        m_user.EndOfWay();
        m_user.On("box", [](QWidget& w, fw::Window*) {
            // No: Tab from the default button (Yes) to it, Space.
            QAbstractButton* no = static_cast<QMessageBox&>(w).button(QMessageBox::No);
            ASSERT_NE(no, nullptr);
            for (int n = 0; n < 4 && QApplication::focusWidget() != no; ++n) KeyboardPress(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), no);
            KeyboardPress(Qt::Key_Space);
        });
        KeyboardPress(Qt::Key_F, Qt::AltModifier);
        KeyboardPress(Qt::Key_C);
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
        EXPECT_EQ(KeyboardWindow(), &main);
    });
    ASSERT_TRUE(searched);

    // The README walks this way, steps 1 to 6, with the names the keys acted on.
    ExpectTheReadmeNamesTheWalk(m_user);
    ExpectShownInOrder(m_user.Shown(), {"IDD_FIRST_SCREEN", "IDD_PROJECT_DESCRIPTION", "IDD_START_DESIGN", "IDD_MODIFY_INPUT",
                                        "IDD_GEOMETRY", "IDD_GEOGRID", "IDD_UVSPACING", "IDD_GEOGRID_SPACING",
                                        "IDD_TERRAIN_INITIALDATA", "IDD_TERRAIN_FIRST_LAYER", "IDD_START_RESULTS",
                                        "IDD_DESIGN_LAYOUT", "IDD_WARNING_DESIGN_ANALYSIS", "IDD_ANALYSIS_LAYOUT",
                                        "IDD_GLOBAL_ROR", "IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RUN", "IDD_DEEPSEATED_Y_N",
                                        "IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "IDD_GLOBAL_RESULTS", "IDD_GLOBAL_RE_SEARCH_GRID",
                                        "IDD_GLOBAL_RUN"});
    // The wrap-around facing's note; the question of the Close.
    EXPECT_EQ(m_user.Messages(), (std::vector<std::string>{"message 2041", "box: Save changes to KOLV1?"}));
}

} // namespace
