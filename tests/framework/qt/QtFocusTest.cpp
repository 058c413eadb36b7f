// Where the keyboard goes, on the real widgets with clicks and keys as the
// window system delivers them: to the control the user clicks, also out of
// a cell being edited (whose value stays, and whose table is left as a
// table is left); back to a field only where the dialog refuses its value;
// and an Alt+letter that no control answers types nothing. The button that
// looks like the default is the one Enter presses; Tab and the arrows of a
// radio group move the keyboard as the dialog does.

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "support/TestEnv.h"
#include "support/TestMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using kolv::test::ClickTableCell;
using kolv::test::FocusWidget;
using kolv::test::LeftClick;
using kolv::test::PressKeyAsKeyboard;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;
using kolv::test::TypeKeys;

constexpr int kTable = 1300, kLine = 1302, kShowAll = 1303, kStatic = 1304, kSeismic = 1305, kList = 1306, kType = 1307,
              kKind = 1308, kOther = 1309, kSave = 1310, kNote = 1311, kOnce = 1312, kHide = 1313;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kTable, GridControl, "", {5, 5, 150, 70}},
    {-1, Static, "Line number :", {165, 6, 48, 8}},
    {kLine, Edit, "", {215, 4, 40, 12}},
    {kShowAll, CheckBox, "Show all", {165, 20, 80, 10}, Auto},
    {kStatic, Radio, "Static", {165, 32, 60, 10}, Group | Auto | TabStop},
    {kSeismic, Radio, "Seismic", {165, 42, 60, 10}, Auto},
    {kList, ListBox, "", {165, 55, 45, 40}, Group},
    {kType, ComboBox, "", {215, 55, 45, 60}},
    {kKind, ComboBox, "", {215, 75, 45, 60}, DropList},
    {kOther, GridControl, "", {5, 80, 150, 45}},
    {kNote, Edit, "", {165, 96, 45, 12}},
    {kSave, Button, "&Save", {165, 110, 30, 14}},
    {kOnce, Button, "O&nce", {5, 128, 30, 14}},
    {fw::IDOK, DefButton, "RETURN", {200, 110, 30, 14}}, // no O mnemonic, as the input dialogs' RETURN
    {fw::IDCANCEL, Button, "&Cancel", {235, 110, 30, 14}},
    {kHide, Button, "&Hide", {40, 128, 30, 14}},
};
const fw::DialogTemplate kTemplate{901, "IDD_TEST_FOCUS", "Focus", {0, 0, 270, 146}, {}, kControls};
} // namespace layout

// Two small tables of values, every control kind the user can click into,
// a line number that, where given, must lie between 1 and 9, and a button
// that can be pressed once (it disables itself), and one that hides itself.
class FocusDialog : public fw::Dialog {
public:
    FocusDialog();
    bool OnInitDialog() override
    {
        for (int id : {kTable, kOther}) {
            fw::Grid& g = *GetDlgItem(id)->GetGrid();
            g.SetMaxCols(2);
            g.SetMaxRows(4);
            g.SetColWidth(1, 8);
            g.SetColWidth(2, 8);
            for (int r = 1; r <= 4; ++r) g.SetCellText(1, r, std::to_string(10 * r));
            g.SetClickHandler([this, id](int col, int row) {
                events.push_back("clicked " + std::to_string(id) + " (" + std::to_string(col) + ", " + std::to_string(row) + ")");
            });
        }
        for (const char* item : {"1", "2", "3"}) {
            GetDlgItem(kList)->AddString(item);
            GetDlgItem(kType)->AddString(std::string("Type ") + item);
            GetDlgItem(kKind)->AddString(std::string("Kind ") + item);
        }
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> events;

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusTable() { events.push_back("left the table"); }
    void OnKillfocusLine()
    {
        const std::string text = GetDlgItemText(kLine);
        if (text.empty() || (text.size() == 1 && text[0] >= '1' && text[0] <= '9')) return;
        kolv::test::TestMessage::Show(777, "Enter a line number between 1 and 9.");
        GotoDlgCtrl(kLine);
    }
    void OnSave() { events.push_back("save"); }
    void OnOnce()
    {
        events.push_back("once");
        GetDlgItem(kOnce)->EnableWindow(false);
    }
    void OnHide()
    {
        events.push_back("hide");
        GetDlgItem(kHide)->ShowWindow(fw::SW_HIDE);
    }
    void OnSelchangeList() { events.push_back("row " + std::to_string(GetDlgItem(kList)->GetCurSel())); }
};

using On = fw::On<FocusDialog>;
const fw::EventEntry FocusDialog::kEvents[] = {
    On::KillFocus(kTable, &FocusDialog::OnKillfocusTable),
    On::KillFocus(kLine, &FocusDialog::OnKillfocusLine),
    On::Command(kSave, &FocusDialog::OnSave),
    On::Command(kOnce, &FocusDialog::OnOnce),
    On::Command(kHide, &FocusDialog::OnHide),
    On::SelChange(kList, &FocusDialog::OnSelchangeList),
};

FocusDialog::FocusDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

fw::qt::GridView* Table(QtSession& s, fw::Dialog& d, int id) { return dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, id)); }

// 56 typed into a cell without Enter, one click into another control, 2
// typed: the click hands the 56 in and the 2 goes to the control clicked,
// not into a new editor in the old cell. Each kind of control the user can
// click into.
TEST(QtFocus, AClickOutOfAnOpenCellEditorTakesTheKeysToTheControlClicked)
{
    struct Case {
        const char* name;
        int target;
    };
    const Case cases[] = {{"an edit box", kLine}, {"an editable combo box", kType}, {"a check box", kShowAll},
                          {"a radio button", kSeismic}, {"a list", kList}, {"another table", kOther},
                          {"a drop-down list", kKind}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtSession s;
        FocusDialog dlg;
        s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            fw::qt::GridView* table = Table(s, d, kTable);
            ASSERT_NE(table, nullptr);
            ClickTableCell(*table, 2, 1);
            TypeKeys("56");
            ASSERT_NE(table->indexWidget(table->currentIndex()), nullptr); // still in the cell's editor
            QWidget* target = s.Backend().ControlWidget(d, c.target);
            if (c.target == kOther)
                ClickTableCell(*Table(s, d, kOther), 3, 1);
            else
                LeftClick(target);
            ProcessEvents();
            if (auto* combo = qobject_cast<QComboBox*>(target); combo && !combo->isEditable()) {
                combo->hidePopup(); // its list opened on the click; the box keeps the keys
                ProcessEvents();
            }
            // The cell keeps what was typed, the table was left as a table
            // is left, and the keyboard is where the user clicked, in the
            // model as in the widgets.
            const fw::Grid& grid = *d.GetDlgItem(kTable)->GetGrid();
            EXPECT_EQ(grid.CellText(1, 2), "56");
            EXPECT_EQ(std::count(dlg.events.begin(), dlg.events.end(), "left the table"), 1);
            EXPECT_EQ(d.GetFocusId(), c.target);
            EXPECT_TRUE(FocusWidget() == target || target->isAncestorOf(FocusWidget()));

            TypeKeys("2");
            ProcessEvents();
            EXPECT_EQ(grid.CellText(1, 2), "56");
            EXPECT_EQ(table->indexWidget(table->currentIndex()), nullptr); // no new editor in the old cell
            switch (c.target) {
            case kLine: EXPECT_EQ(d.GetDlgItemText(kLine), "2"); break;
            case kType: EXPECT_EQ(d.GetDlgItemText(kType), "2"); break;
            case kList: EXPECT_EQ(d.GetDlgItem(kList)->GetCurSel(), 1); break; // the list finds "2"
            case kOther: {
                PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
                EXPECT_EQ(d.GetDlgItem(kOther)->GetGrid()->CellText(1, 3), "2");
                break;
            }
            case kShowAll: EXPECT_EQ(d.IsDlgButtonChecked(kShowAll), fw::BST_CHECKED); break;
            case kSeismic: EXPECT_EQ(d.IsDlgButtonChecked(kSeismic), fw::BST_CHECKED); break;
            default: break;
            }
            LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_TEST_FOCUS"});
    }
}

// A value the dialog refuses keeps the keyboard: 0 typed as the line
// number, a click into the table; the message says why, and the next keys
// go to the line number again, not into a cell.
TEST(QtFocus, ARefusedValueTakesTheKeysBackToItsField)
{
    QtSession s;
    FocusDialog dlg;
    s.OnMessage(777, [&](QWidget&, fw::Dialog& d) { LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); });
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        kolv::test::TypeInto(s.Backend().ControlWidget(d, kLine), "0");
        ClickTableCell(*Table(s, d, kTable), 2, 1);
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), kLine);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kLine));
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backspace);
        TypeKeys("4");
        EXPECT_EQ(d.GetDlgItemText(kLine), "4");
        EXPECT_EQ(d.GetDlgItem(kTable)->GetGrid()->CellText(1, 2), "20");
        LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_TEST_FOCUS", "message 777"}));
}

// Whether an empty edit draws a text cursor: anything dark inside its frame.
bool DrawsACaret(QWidget* edit)
{
    const QImage shot = edit->grab().toImage();
    const QRect inside = shot.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) return true;
    return false;
}

// 0 typed as the line number (refused), then one click elsewhere: one
// message, the keys back in the line number, and the click does nothing
// else. The list chooses no row (which would ask for the focus and bring
// the message again), the drop-down list does not open, the cell's click
// is not reported, and the edit clicked draws no second text cursor.
TEST(QtFocus, AClickTheDialogRefusesGoesNoFurther)
{
    struct Case {
        const char* name;
        int target;
    };
    const Case cases[] = {{"a list", kList}, {"a drop-down list", kKind}, {"a table's cell", kOther}, {"another edit", kNote}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtSession s;
        FocusDialog dlg;
        s.OnMessage(777, [&](QWidget&, fw::Dialog& d) { LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); });
        s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            QWidget* line = s.Backend().ControlWidget(d, kLine);
            kolv::test::TypeInto(line, "0");
            dlg.events.clear();
            QWidget* target = s.Backend().ControlWidget(d, c.target);
            if (c.target == kOther) {
                ClickTableCell(*Table(s, d, kOther), 3, 1);
            } else if (auto* list = qobject_cast<QListWidget*>(target)) {
                const QRect row = list->visualItemRect(list->item(1));
                kolv::test::LeftClickAt(list->viewport(), row.center().x(), row.center().y());
            } else {
                LeftClick(target);
            }
            ProcessEvents();
            auto* combo = qobject_cast<QComboBox*>(target);
            const bool opened = combo && combo->view()->isVisible();
            if (opened) combo->hidePopup();
            ProcessEvents();

            EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_TEST_FOCUS", "message 777"}));
            EXPECT_EQ(d.GetFocusId(), kLine);
            EXPECT_EQ(FocusWidget(), line);
            EXPECT_EQ(dlg.events, std::vector<std::string>{}); // no row chosen, no cell clicked
            EXPECT_EQ(d.GetDlgItem(kList)->GetCurSel(), -1);
            EXPECT_EQ(qobject_cast<QListWidget*>(s.Backend().ControlWidget(d, kList))->currentRow(), -1);
            EXPECT_FALSE(opened);
            EXPECT_FALSE(DrawsACaret(s.Backend().ControlWidget(d, kNote)));

            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backspace);
            TypeKeys("4");
            EXPECT_EQ(d.GetDlgItemText(kLine), "4");
            LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
}

// A button that disables itself when pressed keeps the dialog's focus,
// while the keyboard is elsewhere: Enter then presses the default button,
// as it does wherever the focused control cannot take it.
TEST(QtFocus, EnterPressesTheDefaultButtonWhenTheFocusedOneIsDisabled)
{
    QtSession s;
    FocusDialog dlg;
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        LeftClick(s.Backend().ControlWidget(d, kOnce));
        ProcessEvents();
        ASSERT_EQ(dlg.events.back(), "once");
        EXPECT_FALSE(d.GetDlgItem(kOnce)->IsWindowEnabled());
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        if (!d.HasEnded()) LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

// A button that disables or hides itself when pressed takes the focus
// with it, as on the desktop: the dialog has no focused control and the
// keyboard is on the dialog itself, not on a control Qt chose and the
// dialog does not know; Enter then presses the default button.
TEST(QtFocus, AButtonThatDisablesOrHidesItselfTakesTheFocusWithIt)
{
    for (int button : {kOnce, kHide}) {
        SCOPED_TRACE(button == kOnce ? "disabled" : "hidden");
        QtSession s;
        FocusDialog dlg;
        s.OnDialog("IDD_TEST_FOCUS", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            LeftClick(s.Backend().ControlWidget(d, button));
            ProcessEvents();
            ASSERT_EQ(dlg.events.back(), button == kOnce ? "once" : "hide");
            EXPECT_EQ(d.GetFocusId(), 0);
            EXPECT_EQ(FocusWidget(), &w);
            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
            ProcessEvents();
            if (!d.HasEnded()) LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
}

// Alt+O where no control has the O mnemonic (the OK here is RETURN) typed
// an "o" into the focused field; the dialog then answered "Enter a
// number.". It types nothing, in a field, a cell's editor or a table; an
// Alt+letter a button answers still presses it.
TEST(QtFocus, AnAltLetterNoControlAnswersTypesNothing)
{
    QtSession s;
    FocusDialog dlg;
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        QWidget* line = s.Backend().ControlWidget(d, kLine);
        kolv::test::TypeInto(line, "3");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(qobject_cast<QLineEdit*>(line)->text(), "3");
        EXPECT_EQ(d.GetDlgItemText(kLine), "3");

        fw::qt::GridView* table = Table(s, d, kTable);
        ClickTableCell(*table, 1, 1);
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_O, Qt::AltModifier); // no editor opens for it
        EXPECT_EQ(table->indexWidget(table->currentIndex()), nullptr);
        TypeKeys("7");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_O, Qt::AltModifier); // nor does the open one take it
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.GetDlgItem(kTable)->GetGrid()->CellText(1, 1), "7");

        PressKeyAsKeyboard(FocusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(dlg.events.back(), "save");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_TEST_FOCUS"});
}

// The button that looks like the default is the one Enter presses: the
// push button that has the keyboard while it has it, else the dialog's
// default one (RETURN here). Which buttons look like the default, and what
// Enter pressed, after each move.
std::vector<int> LookLikeTheDefault(QtSession& s, fw::Dialog& d)
{
    std::vector<int> ids;
    for (int id : {kSave, kOnce, kHide, fw::IDOK, fw::IDCANCEL})
        if (auto* b = qobject_cast<QPushButton*>(s.Backend().ControlWidget(d, id)); b && b->isDefault()) ids.push_back(id);
    return ids;
}

TEST(QtFocus, TheButtonThatLooksLikeTheDefaultIsTheOneEnterPresses)
{
    QtSession s;
    FocusDialog dlg;
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_EQ(LookLikeTheDefault(s, d), std::vector<int>{fw::IDOK}); // the table has the keyboard

        LeftClick(s.Backend().ControlWidget(d, kSave)); // the click keeps the keyboard on Save
        ProcessEvents();
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kSave));
        EXPECT_EQ(LookLikeTheDefault(s, d), std::vector<int>{kSave});
        dlg.events.clear();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.events, std::vector<std::string>{"save"});
        EXPECT_FALSE(d.HasEnded());

        kolv::test::TypeInto(s.Backend().ControlWidget(d, kNote), "a"); // a field: back to the default one
        EXPECT_EQ(LookLikeTheDefault(s, d), std::vector<int>{fw::IDOK});
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab); // Tab to Save, the next stop
        ASSERT_EQ(d.GetFocusId(), kSave);
        EXPECT_EQ(LookLikeTheDefault(s, d), std::vector<int>{kSave});
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(d.GetFocusId(), kNote);
        EXPECT_EQ(LookLikeTheDefault(s, d), std::vector<int>{fw::IDOK});
        dlg.events.clear();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(dlg.events, std::vector<std::string>{});
        EXPECT_TRUE(d.HasEnded());
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

// A button that greys or hides itself takes the focus with it; the first
// Tab then goes on along the dialog's order from where it stood, in the
// dialog and on the screen alike, and so does the next (Shift+Tab out of
// the table, which Tab reached on its first cell).
TEST(QtFocus, TabAfterAButtonThatGreysOrHidesItselfGoesOnFromItsPlace)
{
    struct Case {
        const char* name;
        int button;
        std::vector<std::pair<int, int>> tabs; // where each key takes the keyboard
    };
    const Case cases[] = {{"greyed", kOnce, {{Qt::Key_Tab, fw::IDOK}, {Qt::Key_Tab, fw::IDCANCEL}}},
                          {"hidden", kHide, {{Qt::Key_Tab, kTable}, {Qt::Key_Backtab, fw::IDCANCEL}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtSession s;
        FocusDialog dlg;
        s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            LeftClick(s.Backend().ControlWidget(d, c.button));
            ProcessEvents();
            ASSERT_EQ(d.GetFocusId(), 0);
            for (const auto& [key, expected] : c.tabs) {
                PressKeyAsKeyboard(FocusWidget(), key);
                ProcessEvents();
                EXPECT_EQ(d.GetFocusId(), expected);
                QWidget* w = s.Backend().ControlWidget(d, expected);
                EXPECT_TRUE(FocusWidget() == w || (w && w->isAncestorOf(FocusWidget())));
            }
            d.EndDialog(fw::IDCANCEL);
        });
        dlg.DoModal();
    }
}

// Where a picture changed: the box round every pixel that differs by more
// than a tint.
QRect ChangedArea(const QImage& a, const QImage& b)
{
    QRect changed;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < std::min(x.height(), y.height()); ++r)
        for (int c = 0; c < std::min(x.width(), y.width()); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 48)
                changed |= QRect(c, r, 1, 1);
        }
    return changed;
}

// A table reached with Tab shows where the keys go, as a field does: its
// first cell marked on the screen (nothing showed until an arrow moved),
// and the keys typed next go into that cell. Shift+Tab comes back to it on
// the cell it was left on.
TEST(QtFocus, ATableReachedWithTabShowsItsCell)
{
    QtSession s;
    FocusDialog dlg;
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView* table = Table(s, d, kOther);
        d.GotoDlgCtrl(kKind);
        ProcessEvents();
        const QImage without = table->grab().toImage();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(d.GetFocusId(), kOther);
        ASSERT_TRUE(table->hasFocus());
        const QImage with = table->grab().toImage();
        EXPECT_TRUE(with.save(QString::fromStdString(kolv::test::OutputDir() + "/table_reached_with_tab.png")));
        const fw::Grid& grid = *d.GetDlgItem(kOther)->GetGrid();
        EXPECT_EQ(grid.CurrentCol(), 1);
        EXPECT_EQ(grid.CurrentRow(), 1);
        // The mark is on that cell, and the keys go there.
        const QRect cell = table->visualRect(table->model()->index(table->TableRow(1), 1)).translated(table->viewport()->pos());
        const QRect changed = ChangedArea(without, with);
        EXPECT_FALSE(changed.isEmpty()) << "nothing shows where the keys are";
        EXPECT_TRUE(cell.adjusted(-2, -2, 2, 2).contains(changed)) << "the mark is not on the current cell";
        kolv::test::TypeKeys("7");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid.CellText(1, 1), "7");

        // Tab from cell to cell and out after the last one; Shift+Tab
        // comes back to that last cell.
        for (int presses = 0; presses < 12 && d.GetFocusId() == kOther; ++presses) PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(d.GetFocusId(), kNote);
        // Left, the table marks no cell: only the control with the keys shows it.
        const QRect lastCell = table->visualRect(table->model()->index(table->TableRow(4), 2)).translated(table->viewport()->pos());
        const QImage left = table->grab().toImage().copy(lastCell);
        const QRgb mark = table->palette().color(QPalette::Highlight).rgb();
        int marked = 0;
        for (int y = 0; y < left.height(); ++y)
            for (int x = 0; x < left.width(); ++x) marked += left.pixel(x, y) == mark;
        EXPECT_EQ(marked, 0) << "the table marks its cell without the keys";
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backtab);
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), kOther);
        EXPECT_EQ(grid.CurrentCol(), 2);
        EXPECT_EQ(grid.CurrentRow(), 4);
        EXPECT_EQ(table->currentRow(), table->TableRow(4));
        EXPECT_EQ(table->currentColumn(), 2);
        LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

constexpr int kNone = 1401, kLow = 1402, kMedium = 1403, kHigh = 1404, kTop = 1405, kYes = 1406, kNo = 1407;

namespace radios {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kNone, Radio, "None", {10, 10, 60, 10}, Group | Auto | TabStop},
    {kLow, Radio, "Low", {10, 22, 60, 10}, Auto},
    {kMedium, Radio, "Medium", {10, 34, 60, 10}, Auto | Disabled},
    {kHigh, Radio, "High", {10, 46, 60, 10}, Auto | Hidden},
    {kTop, Radio, "Top", {10, 58, 60, 10}, Auto},
    {kYes, Radio, "Yes", {80, 10, 40, 10}, Group | Auto | TabStop},
    {kNo, Radio, "No", {80, 22, 40, 10}, Auto},
    {fw::IDOK, DefButton, "OK", {80, 58, 40, 14}, Group},
};
const fw::DialogTemplate kTemplate{902, "IDD_TEST_RADIOS", "Radios", {0, 0, 130, 80}, {}, kControls};
} // namespace radios

// Two radio groups, one with a greyed and a hidden radio; each choice is
// heard, and the dialog can keep the focus on Low (it refused to leave it).
class RadioDialog : public fw::Dialog {
public:
    RadioDialog();
    bool OnInitDialog() override
    {
        CheckRadioButton(kNone, kTop, kNone);
        CheckRadioButton(kYes, kNo, kYes);
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> events;
    bool keepLow = false;

private:
    static const fw::EventEntry kEvents[];
    void Chose(const char* name) { events.push_back(name); }
    void OnNone() { Chose("None"); }
    void OnLow() { Chose("Low"); }
    void OnTop() { Chose("Top"); }
    void OnKillfocusLow()
    {
        if (!keepLow) return;
        events.push_back("kept Low");
        SetFocus(kLow);
    }
};

using OnRadio = fw::On<RadioDialog>;
const fw::EventEntry RadioDialog::kEvents[] = {
    OnRadio::Command(kNone, &RadioDialog::OnNone),
    OnRadio::Command(kLow, &RadioDialog::OnLow),
    OnRadio::Command(kTop, &RadioDialog::OnTop),
    OnRadio::KillFocus(kLow, &RadioDialog::OnKillfocusLow),
};

RadioDialog::RadioDialog() : fw::Dialog(radios::kTemplate, kEvents) {}

// The arrows choose within the radio group, as on the desktop: the next
// (Down, Right) or previous (Up, Left) radio that can be chosen, round the
// group and not out of it; the dialog hears each as a click and its focus
// goes along, on the screen too. A dialog that keeps the focus on the
// radio it is leaving keeps the choice too.
TEST(QtFocus, TheArrowsChooseWithinARadioGroup)
{
    QtSession s;
    RadioDialog dlg;
    s.OnDialog("IDD_TEST_RADIOS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto chosen = [&] {
            std::vector<int> ids;
            for (int id : {kNone, kLow, kMedium, kHigh, kTop, kYes, kNo}) {
                auto* radio = qobject_cast<QAbstractButton*>(s.Backend().ControlWidget(d, id));
                EXPECT_EQ(radio->isChecked(), d.IsDlgButtonChecked(id) == fw::BST_CHECKED) << id;
                if (d.IsDlgButtonChecked(id) == fw::BST_CHECKED) ids.push_back(id);
            }
            return ids;
        };
        LeftClick(s.Backend().ControlWidget(d, kNone));
        ProcessEvents();
        ASSERT_EQ(d.GetFocusId(), kNone);
        struct Step {
            int key;
            int to;
            const char* heard;
        };
        const Step steps[] = {{Qt::Key_Down, kLow, "Low"}, {Qt::Key_Down, kTop, "Top"}, {Qt::Key_Down, kNone, "None"},
                              {Qt::Key_Up, kTop, "Top"},   {Qt::Key_Left, kLow, "Low"}, {Qt::Key_Right, kTop, "Top"}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.heard);
            dlg.events.clear();
            PressKeyAsKeyboard(FocusWidget(), step.key);
            ProcessEvents();
            EXPECT_EQ(chosen(), (std::vector<int>{step.to, kYes}));
            EXPECT_EQ(dlg.events, std::vector<std::string>{step.heard});
            EXPECT_EQ(d.GetFocusId(), step.to);
            EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, step.to));
        }

        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Left); // to Low
        dlg.keepLow = true;
        dlg.events.clear();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Down);
        ProcessEvents();
        EXPECT_EQ(chosen(), (std::vector<int>{kLow, kYes}));
        EXPECT_EQ(dlg.events, std::vector<std::string>{"kept Low"});
        EXPECT_EQ(d.GetFocusId(), kLow);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kLow));
        d.EndDialog(fw::IDCANCEL);
    });
    dlg.DoModal();
}


// How much of the field is painted in the selection's colour.
int SelectedPixels(QWidget* edit)
{
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QImage shot = edit->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)) == highlight) ++n;
    return n;
}

// A selection the program sets in a field the keyboard is not in stays
// unseen until the keyboard gets there: only the field with the keys
// shows a selected text.
TEST(QtFocus, OnlyTheFieldWithTheKeyboardShowsItsSelection)
{
    QtSession s;
    FocusDialog dlg;
    s.OnDialog("IDD_TEST_FOCUS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        d.GotoDlgCtrl(kLine);
        d.SetDlgItemText(kNote, "0.70");
        d.GetDlgItem(kNote)->SetSel(0, -1);
        ProcessEvents();
        QWidget* note = s.Backend().ControlWidget(d, kNote);
        ASSERT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kLine));
        EXPECT_EQ(SelectedPixels(note), 0) << "a selection shows where the keys are not";
        d.GotoDlgCtrl(kNote);
        ProcessEvents();
        ASSERT_EQ(FocusWidget(), note);
        EXPECT_GT(SelectedPixels(note), 20) << "the field with the keys shows its text selected";
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        ProcessEvents();
        EXPECT_EQ(SelectedPixels(note), 0) << "the selection left behind shows";
        LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

} // namespace
