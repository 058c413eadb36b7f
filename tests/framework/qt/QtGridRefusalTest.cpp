// A table that refuses what was typed into a cell, on the real widgets:
// whichever way its change handler refuses (RefuseCell alone, or a
// message and the focus given back to the table), and however the user
// leaves the cell, the dialog's focus and the keyboard stay together on
// the refused cell, and the next key replaces what it holds.

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "support/TestMessage.h"

#include <QAbstractItemView>
#include <QComboBox>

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

constexpr int kTable = 1400, kNote = 1401, kKind = 1402, kShow = 1403;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kTable, GridControl, "", {5, 5, 150, 70}},
    {kNote, Edit, "", {165, 6, 45, 12}},
    {kKind, ComboBox, "", {165, 22, 45, 60}, DropList},
    {kShow, CheckBox, "Show", {165, 40, 45, 10}, Auto},
    {fw::IDOK, DefButton, "&OK", {165, 60, 40, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {210, 60, 40, 14}},
};
const fw::DialogTemplate kTemplate{902, "IDD_TEST_REFUSAL", "Refusal", {0, 0, 260, 82}, {}, kControls};
} // namespace layout

// How the change handler refuses a cell that holds no number.
enum class Refuses { WithRefuseCell, WithSetFocus };

// A table of four elevations that takes numbers only.
class NumberTable : public fw::Dialog {
public:
    explicit NumberTable(Refuses how) : fw::Dialog(layout::kTemplate), m_how(how) {}
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(kTable)->GetGrid();
        g.SetMaxCols(1);
        g.SetMaxRows(4);
        g.SetColWidth(1, 10);
        for (int r = 1; r <= 4; ++r) g.SetCellText(1, r, std::to_string(10 * r));
        g.SetChangeHandler([this, &g](int col, int row) {
            if (g.CellText(col, row).find_first_not_of("0123456789.") == std::string::npos) return;
            kolv::test::TestMessage::Show(778, "Enter a number.");
            if (m_how == Refuses::WithRefuseCell)
                g.RefuseCell(col, row);
            else
                SetFocus(kTable);
        });
        for (const char* item : {"Kind 1", "Kind 2"}) GetDlgItem(kKind)->AddString(item);
        return fw::Dialog::OnInitDialog();
    }

private:
    Refuses m_how;
};

// The table of the dialog just opened, with x typed into the cell of row 2;
// null for none.
fw::qt::GridView* XTypedIntoRow2(QtSession& s, fw::Dialog& d)
{
    ProcessEvents();
    auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, kTable));
    if (!table) return nullptr;
    ClickTableCell(*table, 2, 1);
    TypeKeys("x");
    return table;
}

// The ways the user leaves the cell the keys are in.
enum class Move { ClickCell, ClickField, ClickList, ClickCheck, ClickOk, Enter, Tab, Down, Up, PageDown };
const std::pair<Move, const char*> kMoves[] = {{Move::ClickCell, "a click into another cell"},
                                               {Move::Down, "Down"},
                                               {Move::Up, "Up"},
                                               {Move::PageDown, "Page Down"},
                                               {Move::ClickField, "a click into a field"},
                                               {Move::ClickList, "a click on a drop-down list"},
                                               {Move::ClickCheck, "a click on a check box"},
                                               {Move::ClickOk, "a click on OK"},
                                               {Move::Enter, "Enter"},
                                               {Move::Tab, "Tab"}};

void LeaveTheCell(Move move, QtSession& s, fw::Dialog& d, fw::qt::GridView& table)
{
    switch (move) {
    case Move::ClickCell: ClickTableCell(table, 3, 1); break;
    case Move::ClickField: LeftClick(s.Backend().ControlWidget(d, kNote)); break;
    case Move::ClickList: LeftClick(s.Backend().ControlWidget(d, kKind)); break;
    case Move::ClickCheck: LeftClick(s.Backend().ControlWidget(d, kShow)); break;
    case Move::ClickOk: LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); break;
    case Move::Enter: PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return); break;
    case Move::Tab: PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab); break;
    case Move::Down: PressKeyAsKeyboard(FocusWidget(), Qt::Key_Down); break;
    case Move::Up: PressKeyAsKeyboard(FocusWidget(), Qt::Key_Up); break;
    case Move::PageDown: PressKeyAsKeyboard(FocusWidget(), Qt::Key_PageDown); break;
    }
    ProcessEvents();
}

// The dialog and the keyboard both on the refused cell of row 2.
void ExpectOnTheRefusedCell(const fw::Dialog& d, fw::qt::GridView& table)
{
    EXPECT_EQ(d.GetFocusId(), kTable);
    QWidget* keys = FocusWidget();
    EXPECT_TRUE(keys == &table || table.isAncestorOf(keys));
    EXPECT_EQ(table.Model().CurrentRow(), 2);
    EXPECT_EQ(table.currentRow(), table.TableRow(2));
}

// x typed into the cell of row 2 and the user moves on: one message, and
// the dialog and the keyboard both on that cell (an arrow key or Page Down
// used to leave the keys, and the mark, on the cell Qt moved to, where the
// next key was lost to the refused cell). 5 then replaces the x
// (Enter hands it in): the field, the check box and the list keep theirs,
// the drop-down list did not open and OK did not close the dialog.
TEST(QtGridRefusal, TheDialogAndTheKeyboardStayOnTheRefusedCell)
{
    const std::pair<Refuses, const char*> ways[] = {{Refuses::WithRefuseCell, "RefuseCell alone"},
                                                    {Refuses::WithSetFocus, "a message and the focus back"}};
    for (const auto& [how, way] : ways) {
        for (const auto& [move, name] : kMoves) {
            SCOPED_TRACE(std::string(way) + ", " + name);
            QtSession s;
            NumberTable dlg(how);
            s.OnMessage(778, [&](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
            s.OnDialog("IDD_TEST_REFUSAL", [&, move = move](QWidget&, fw::Dialog& d) {
                fw::qt::GridView* table = XTypedIntoRow2(s, d);
                ASSERT_NE(table, nullptr);
                const fw::Grid& grid = table->Model();
                auto* list = qobject_cast<QComboBox*>(s.Backend().ControlWidget(d, kKind));
                LeaveTheCell(move, s, d, *table);
                const bool opened = list->view()->isVisible();
                if (opened) list->hidePopup();
                ProcessEvents();
                ASSERT_FALSE(d.HasEnded());
                EXPECT_FALSE(opened);
                ExpectOnTheRefusedCell(d, *table);

                TypeKeys("5");
                PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
                ProcessEvents();
                const std::vector<std::string> rows = {grid.CellText(1, 1), grid.CellText(1, 2), grid.CellText(1, 3)};
                EXPECT_EQ(rows, (std::vector<std::string>{"10", "5", "30"}));
                EXPECT_EQ(d.GetDlgItemText(kNote), "");
                EXPECT_EQ(d.IsDlgButtonChecked(kShow), fw::BST_UNCHECKED);
                EXPECT_EQ(d.GetDlgItem(kKind)->GetCurSel(), -1);
                d.EndDialog(fw::IDCANCEL);
            });
            EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
            EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_TEST_REFUSAL", "message 778"}));
        }
    }
}

// The refused cell stays refused: after the first refusal (a click into
// another cell), each way out of the cell the user tries next, twice,
// shows the message again and leaves the dialog and the keyboard on the
// refused cell with its x; Escape still closes the dialog. A table whose
// handler refuses with RefuseCell alone and leaves the text, as this one.
TEST(QtGridRefusal, TheRefusedCellStaysRefusedUntilItHoldsANumber)
{
    for (const auto& [move, name] : kMoves) {
        SCOPED_TRACE(name);
        QtSession s;
        NumberTable dlg(Refuses::WithRefuseCell);
        for (int message = 0; message < 3; ++message)
            s.OnMessage(778, [&](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
        s.OnDialog("IDD_TEST_REFUSAL", [&, move = move](QWidget&, fw::Dialog& d) {
            fw::qt::GridView* table = XTypedIntoRow2(s, d);
            ASSERT_NE(table, nullptr);
            const fw::Grid& grid = table->Model();
            ClickTableCell(*table, 4, 1);
            ProcessEvents();
            auto* list = qobject_cast<QComboBox*>(s.Backend().ControlWidget(d, kKind));
            bool opened = false;
            for (int again = 0; again < 2; ++again) {
                LeaveTheCell(move, s, d, *table);
                if (list->view()->isVisible()) {
                    opened = true;
                    list->hidePopup();
                    ProcessEvents();
                }
                ASSERT_FALSE(d.HasEnded());
            }
            EXPECT_FALSE(opened);
            ExpectOnTheRefusedCell(d, *table);
            const std::vector<std::string> rows = {grid.CellText(1, 1), grid.CellText(1, 2), grid.CellText(1, 3)};
            EXPECT_EQ(rows, (std::vector<std::string>{"10", "x", "30"}));
            EXPECT_EQ(d.IsDlgButtonChecked(kShow), fw::BST_UNCHECKED);
            // Escape puts the refused cell back; the second cancels.
            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
            ProcessEvents();
            ASSERT_FALSE(d.HasEnded());
            EXPECT_NE(grid.CellText(1, 2), "x");
            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
            ProcessEvents();
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_TEST_REFUSAL", "message 778", "message 778", "message 778"}));
    }
}

} // namespace
