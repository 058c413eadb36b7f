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
#include "framework/grid/Grid.h"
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
#include <QCoreApplication>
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
                PressKeys(*dlg, fw::IDOK);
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
    void PressKeys(const fw::Dialog& d, int id)
    {
        TabTo(d, id, std::to_string(id));
        KeyboardPress(Qt::Key_Space);
    }
    void Press(const fw::Dialog& d, int id, const std::string& name)
    {
        EXPECT_TRUE(Names(d, id, name)) << name << " is not what control " << id << " of " << d.DebugName() << " shows";
        m_user.Took(name); // before what the press opens
        TabTo(d, id, name);
        KeyboardPress(Qt::Key_Space);
    }

    // A radio chosen as the keyboard chooses: Tab to its group (onto the
    // radio chosen in it, or its first), then the arrows, in the order the
    // radios stand, until it is the one; Space where none was chosen yet.
    void Choose(const fw::Dialog& d, int id, const std::string& name)
    {
        EXPECT_TRUE(Names(d, id, name)) << name << " is not what control " << id << " of " << d.DebugName() << " shows";
        m_user.Took(name);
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
    void Type(const fw::Dialog& d, int id, const std::string& label, const std::string& text)
    {
        EXPECT_TRUE(Labelled(d, label)) << d.DebugName() << " has no label " << label;
        m_user.Took(label);
        TabTo(d, id, label);
        KeyboardType(text);
        EXPECT_EQ(d.GetDlgItem(id)->GetWindowText(), text) << label;
    }

    // A menu command with its Alt+letter and the item's letter.
    void Menu(int menuLetter, int itemLetter, const std::string& path)
    {
        m_user.Took(path); // before what the command opens
        KeyboardPress(menuLetter, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << path << ": no menu opened";
        KeyboardPress(itemLetter);
    }

    // The search dialog started with its OK; its stages come back through
    // the event loop until it closes.
    void OnGlobalRun()
    {
        m_user.OnDialog("IDD_GLOBAL_RUN", [this](QWidget&, fw::Dialog& d) {
            Press(d, fw::IDOK, "OK");
            while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    }
};

TEST_F(FirstWallByKeysOnQt, TheReadmesFirstWallStepsOneToSixWithTheKeyboardAlone)
{
    std::string edgeBefore, edgeAfter;
    int designedLayers = 0;
    bool searched = false;
    const auto acceptFirstScreen = [this](fw::Dialog& d) { Press(d, 1116, "By clicking here, you confirm"); };
    Run(acceptFirstScreen, [&](CMainFrame& frame, fw::qt::MainWindow& main) {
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

        m_user.OnDialog("IDD_PROJECT_DESCRIPTION", [this](QWidget&, fw::Dialog& d) {
            Type(d, 1333, "Title", "Riverside geogrid wall");
            Type(d, 1335, "Designer", "J. Novak");
            Press(d, fw::IDOK, "OK");
        });
        Menu(Qt::Key_F, Qt::Key_N, "File > New");
        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_projectTitle, "Riverside geogrid wall");
        EXPECT_EQ(app.m_projectDesigner, "J. Novak");
        CStart* manager = ProgramManager(frame);
        ASSERT_NE(manager, nullptr);
        ShotOfProjectWindows(frame, "new_project");

        // README step 2: the program manager's choices, where the keyboard
        // is after File New.
        m_user.Step(2);
        ExpectKeysIn(*manager);
        m_user.OnDialog("IDD_START_DESIGN", [this](QWidget&, fw::Dialog& d) { Press(d, fw::IDOK, "OK"); });
        Choose(*manager, CStart::kDesignMode, "-- DESIGN MODE --");
        Choose(*manager, CStart::kMethodAashto2002, "AASHTO 2002 / NHI-043 (ASD)");
        Choose(*manager, CStart::kGeogrid, "Geogrid");
        m_user.On("message 2041", [this](QWidget&, fw::Window* m) { Press(*dynamic_cast<fw::Dialog*>(m), fw::IDOK, "RETURN"); });
        Choose(*manager, CStart::kWrapAround, "Wrap Around");
        ASSERT_EQ(app.m_mode, MODE_DESIGN);
        ASSERT_EQ(app.m_designMethod, METHOD_AASHTO_2002);
        ASSERT_EQ(app.m_reinforcementKind, REINF_GEOGRID);
        ASSERT_EQ(app.m_facingType, FACING_WRAP_AROUND);
        EXPECT_EQ(app.m_geometryKind, GEOMETRY_SIMPLE);
        EXPECT_EQ(app.m_unitSystem, UNITS_SI);
        m_user.Shot(*Backend().WidgetOf(*manager), "program_manager_design");

        // README step 3: the navigator and the inputs a run and the global search ask for.
        m_user.Step(3);
        m_user.OnDialog("IDD_MODIFY_INPUT", [&](QWidget& w, fw::Dialog& d) {
            m_user.OnDialog("IDD_GEOMETRY", [this](QWidget&, fw::Dialog& g) {
                Type(g, 1022, "Height, H", "5.5");
                Press(g, fw::IDOK, "OK");
            });
            Press(d, 1028, "Geometry and Surcharge");

            m_user.OnDialog("IDD_GEOGRID", [this](QWidget&, fw::Dialog& g) {
                Choose(g, 1101, "Uniform length of geogrid layers");
                m_user.OnDialog("IDD_UVSPACING", [this](QWidget&, fw::Dialog& s) {
                    Choose(s, 1403, "Spacing between layers");
                    Type(s, 1404, "Spacing between layers", "0.6");
                    Press(s, fw::IDOK, "OK");
                });
                m_user.OnDialog("IDD_GEOGRID_SPACING", [this](QWidget&, fw::Dialog& s) {
                    Type(s, 1701, "Product name", "Grid type A");
                    Press(s, fw::IDOK, "OK");
                });
                Choose(g, 1104, "Equally spaced single type geogrid");
                Press(g, fw::IDOK, "OK");
            });
            Press(d, 1031, "Reinforcement (Geogrid)");

            m_user.OnDialog("IDD_TERRAIN_INITIALDATA", [this](QWidget&, fw::Dialog& t) {
                m_user.OnDialog("IDD_TERRAIN_FIRST_LAYER", [this](QWidget&, fw::Dialog& l) {
                    Type(l, 1295, "angle of friction, \u03c6", "30");
                    Press(l, fw::IDOK, "OK");
                });
                Press(t, fw::IDOK, "NEXT");
            });
            Press(d, 2360, "Strata for Global Stability Analysis");
            m_user.Shot(w, "navigator_input_done");
            Press(d, fw::IDOK, "OK");
        });
        Press(*manager, CStart::kModifyInput, "MODIFY INPUT DATA");
        EXPECT_DOUBLE_EQ(app.m_wallHeight, 5.5);
        EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
        EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
        EXPECT_DOUBLE_EQ(app.m_uniformSpacing, 0.6);
        EXPECT_DOUBLE_EQ(app.m_stratum1Phi, 30.0);
        ShotOfProjectWindows(frame, "input_done");

        // README step 4: the DESIGN run, its results and LAYOUT.
        m_user.Step(4);
        m_user.OnDialog("IDD_START_RESULTS", [this](QWidget&, fw::Dialog& d) {
            m_user.OnDialog("IDD_DESIGN_LAYOUT", [this](QWidget&, fw::Dialog& l) { Press(l, fw::IDOK, "RETURN"); });
            Press(d, 1459, "LAYOUT");
            Press(d, fw::IDOK, "RETURN");
        });
        Press(*manager, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_EQ(app.m_resultsAvailable, 1);
        designedLayers = app.m_layoutLayerCount;
        EXPECT_GT(designedLayers, 0);

        // README step 5: ANALYSIS of the designed layout, each check's screen.
        m_user.Step(5);
        m_user.OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [this](QWidget&, fw::Dialog& d) { Press(d, fw::IDOK, "Change"); });
        Choose(*manager, CStart::kAnalysisMode, "-- ANALYSIS MODE --");
        ASSERT_EQ(app.m_mode, MODE_ANALYSIS);
        m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget&, fw::Dialog& d) {
            const std::pair<int, const char*> checks[] = {
                {1623, "Bearing"}, {1617, "Sliding"}, {1622, "Eccentricity"}, {1636, "Strength"}, {1621, "Pullout"}};
            for (const auto& [id, name] : checks) {
                Press(d, id, name);
                ExpectKeysIn(d); // back from the check's screen
            }

            // README step 6: the global search, deep-seated circles too; the
            // keyboard is back in the layout screen, then in the results a
            // circle on the edge of the grid searched again over a wider grid.
            m_user.Step(6);
            m_user.OnDialog("IDD_GLOBAL_ROR", [this](QWidget&, fw::Dialog& r) { Press(r, fw::IDOK, "OK"); });
            m_user.OnDialog("IDD_GLOBAL_SEARCH_GRID", [this](QWidget&, fw::Dialog& g) { Press(g, fw::IDOK, "OK"); });
            OnGlobalRun();
            m_user.OnDialog("IDD_DEEPSEATED_Y_N", [this](QWidget&, fw::Dialog& q) { Press(q, fw::IDOK, "YES"); });
            m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [this](QWidget&, fw::Dialog& g) { Press(g, fw::IDOK, "OK"); });
            Press(d, 1562, "Global stability");
            ExpectKeysIn(d);

            m_user.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget& rw, fw::Dialog& r) {
                const fw::Grid& g = *r.GetDlgItem(kFaceCircles)->GetGrid();
                const int row = 1;
                edgeBefore = FaceStatus(r, row);
                EXPECT_EQ(g.CellText(kFaceYcColumn, row), "12.50");
                m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [this](QWidget&, fw::Dialog& s) {
                    EXPECT_EQ(s.GetDlgItem(1295)->GetWindowText(), "5") << "X2";
                    Type(s, 1294, "X1", "-10");
                    Type(s, 1061, "Y2", "30");
                    Type(s, 2115, "Nx", "31");
                    Type(s, 2116, "Ny", "46");
                    Press(s, fw::IDOK, "OK");
                });
                OnGlobalRun();
                // The Re-Run of the row: Tab to the table, the arrows to its
                // cell, Space as on a button.
                const auto rerun = g.StyleAt(kFaceReRunColumn, row).picture;
                ASSERT_TRUE(rerun && rerun->text == "Re-Run");
                m_user.Took("Re-Run");
                TabTo(r, kFaceCircles, "the table of the face circles");
                auto* table = dynamic_cast<fw::qt::GridView*>(m_user.Control(r, kFaceCircles));
                ASSERT_NE(table, nullptr);
                for (int n = 0; n < 20 && table->currentRow() != table->TableRow(row); ++n)
                    KeyboardPress(table->currentRow() < table->TableRow(row) ? Qt::Key_Down : Qt::Key_Up);
                for (int n = 0; n < 20 && table->currentColumn() != kFaceReRunColumn; ++n)
                    KeyboardPress(table->currentColumn() < kFaceReRunColumn ? Qt::Key_Right : Qt::Key_Left);
                ASSERT_EQ(table->currentRow(), table->TableRow(row));
                ASSERT_EQ(table->currentColumn(), kFaceReRunColumn);
                KeyboardPress(Qt::Key_Space);
                ASSERT_EQ(m_user.Shown().back(), "IDD_GLOBAL_RUN") << "Space on Re-Run";
                edgeAfter = FaceStatus(r, row);
                ExpectKeysIn(r);
                m_user.Shot(rw, "global_results_after_rerun");
                Press(r, fw::IDOK, "RETURN");
            });
            Press(d, 1990, "Global results");
            searched = true;
            ExpectKeysIn(d);
            Press(d, fw::IDOK, "RETURN");
        });
        Press(*manager, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_EQ(app.m_layoutLayerCount, designedLayers);
        // Back where the way goes on.
        ExpectKeysIn(*manager);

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
    EXPECT_EQ(edgeBefore, "On edge of specified search grid");
    EXPECT_EQ(edgeAfter, "Within specified search grid");
}

} // namespace
