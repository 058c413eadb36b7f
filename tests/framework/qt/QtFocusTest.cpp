// Where the keyboard goes, on the real widgets with clicks and keys as the
// window system delivers them: to the control the user clicks, also out of
// a cell being edited (whose value stays, and whose table is left as a
// table is left); back to a field only where the dialog refuses its value;
// and an Alt+letter that no control answers types nothing.

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "support/TestMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <string>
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
              kKind = 1308, kOther = 1309, kSave = 1310;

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
    {kSave, Button, "&Save", {165, 110, 30, 14}},
    {fw::IDOK, DefButton, "RETURN", {200, 110, 30, 14}}, // no O mnemonic, as the input dialogs' RETURN
    {fw::IDCANCEL, Button, "&Cancel", {235, 110, 30, 14}},
};
const fw::DialogTemplate kTemplate{901, "IDD_TEST_FOCUS", "Focus", {0, 0, 270, 130}, {}, kControls};
} // namespace layout

// Two small tables of values, every control kind the user can click into,
// and a line number that, where given, must lie between 1 and 9.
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
};

using On = fw::On<FocusDialog>;
const fw::EventEntry FocusDialog::kEvents[] = {
    On::KillFocus(kTable, &FocusDialog::OnKillfocusTable),
    On::KillFocus(kLine, &FocusDialog::OnKillfocusLine),
    On::Command(kSave, &FocusDialog::OnSave),
};

FocusDialog::FocusDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

fw::qt::GridView* Table(QtSession& s, fw::Dialog& d, int id) { return dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, id)); }

// The walk in the database and layer tables: 56 typed into a cell
// without Enter, one click into another control, 2 typed. The click
// handed 56 in, but the focus went back to the table, and the 2 opened a
// new editor in the same cell: the 56 was lost and the clicked control
// never had the keys. Each kind of control the user can click into.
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
            EXPECT_EQ(dlg.events, std::vector<std::string>{"left the table"});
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

} // namespace
