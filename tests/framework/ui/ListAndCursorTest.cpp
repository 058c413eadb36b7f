// The close-up of a drop-down list, the pointer a mouse-move handler sets,
// and a grid's change reported when the user leaves the grid.

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {10, ComboBox, "", {10, 10, 80, 60}, DropList},
    {11, GridControl, "", {10, 30, 120, 60}},
    {12, Edit, "", {140, 30, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {140, 80, 50, 14}},
};
const fw::DialogTemplate kTemplate{9002, "IDD_LIST_CURSOR", "List", {0, 0, 200, 100}, {}, kControls};
} // namespace layout

class ListDialog : public fw::Dialog {
public:
    ListDialog();
    bool OnInitDialog() override
    {
        GetDlgItem(10)->AddString("2H : 1V");
        GetDlgItem(10)->AddString("3H : 1V");
        GetDlgItem(11)->GetGrid()->SetMaxCols(2);
        GetDlgItem(11)->GetGrid()->SetMaxRows(11);
        GetDlgItem(11)->GetGrid()->SetChangeHandler([this](int c, int r) {
            events.push_back("change " + std::to_string(c) + "," + std::to_string(r));
        });
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> events;

private:
    static const fw::EventEntry kEvents[];
    void OnSelChange() { events.push_back("sel " + std::to_string(GetDlgItem(10)->GetCurSel())); }
    void OnCloseUp() { events.push_back("closeup " + std::to_string(GetDlgItem(10)->GetCurSel())); }
    void OnGridKillFocus() { events.push_back("grid left"); }
    // A cross over the left half, the arrow elsewhere.
    void OnMouseMove(unsigned, fw::Point p)
    {
        SetCursor(p.x < GetClientSize().cx / 2 ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    }
};

using On = fw::On<ListDialog>;
const fw::EventEntry ListDialog::kEvents[] = {
    On::SelChange(10, &ListDialog::OnSelChange),
    On::CloseUp(10, &ListDialog::OnCloseUp),
    On::KillFocus(11, &ListDialog::OnGridKillFocus),
    On::MouseMove(&ListDialog::OnMouseMove),
};
ListDialog::ListDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

TEST(DropDownList, PickSendsSelectionThenCloseUp)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        auto& dlg = static_cast<ListDialog&>(d.Dialog());
        d.PickFromList(10, 1);
        d.CloseUp(10); // opened and closed without a pick
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"sel 1", "closeup 1", "closeup 1"}));
        d.Click(fw::IDOK);
    });
    ListDialog dlg;
    dlg.DoModal();
}

TEST(Cursor, MouseMoveHandlerSetsCrossOrArrow)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        const int w = d.Dialog().GetClientSize().cx;
        EXPECT_EQ(d.Dialog().GetCursor(), fw::CursorShape::Arrow);
        d.MouseMove(w / 4, 5);
        EXPECT_EQ(d.Dialog().GetCursor(), fw::CursorShape::Cross);
        d.MouseMove(3 * w / 4, 5);
        EXPECT_EQ(d.Dialog().GetCursor(), fw::CursorShape::Arrow);
        d.Click(fw::IDOK);
    });
    ListDialog dlg;
    dlg.DoModal();
}

TEST(GridControl, ChangedCellReportsWhenTheFocusLeavesTheGrid)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        auto& dlg = static_cast<ListDialog&>(d.Dialog());
        d.TypeCell(11, 1, 4, "12.5");
        EXPECT_TRUE(dlg.events.empty());
        d.SetFocus(12);
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"change 1,4", "grid left"}));
        d.Click(fw::IDOK);
    });
    ListDialog dlg;
    dlg.DoModal();
}

// A product's weight typed and left with Tab, then 45 typed over a cell
// showing 12.35 (the number 12.3456 under it) and Escape: the cell gets
// back its text and its number, no change is reported, the keys stay on it
// and the dialog stays open with the weight typed before (Escape used to
// close it as Cancel, losing every value typed). A second Escape cancels.
TEST(GridControl, EscapeInACellPutsItBackAndASecondCancels)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        auto& dlg = static_cast<ListDialog&>(d.Dialog());
        fw::Grid& g = *d.Control(11)->GetGrid();
        g.SetCellNumber(2, 3, 12.3456, "12.35");
        d.TypeCell(11, 1, 3, "80");
        d.PressTab();
        d.TypeCell(11, 2, 3, "45");
        d.PressEscape();
        ASSERT_TRUE(d.IsOpen());
        EXPECT_EQ(g.CellText(1, 3), "80");
        EXPECT_EQ(g.CellText(2, 3), "12.35");
        EXPECT_EQ(g.CellNumber(2, 3), 12.3456);
        EXPECT_EQ(std::make_pair(g.CurrentCol(), g.CurrentRow()), std::make_pair(2, 3));
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"change 1,3"}));
        d.PressTab(); // nothing left to report
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"change 1,3"}));
        d.TypeCell(11, 2, 4, "7");
        d.PressEscape();
        d.PressEscape();
        EXPECT_FALSE(d.IsOpen());
    });
    ListDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Products typed into a table and Enter pressed in a cell, as the product
// databases met it: Enter used to reach the dialog's default button and
// close it with everything typed. A table that edits keeps Enter and moves
// down a row.
TEST(GridControl, TableThatEditsKeepsEnterAndMovesDownARow)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        auto& dlg = static_cast<ListDialog&>(d.Dialog());
        const fw::Grid& g = *d.Control(11)->GetGrid();
        d.TypeCell(11, 1, 2, "Ribbed strip 50 x 4");
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"change 1,2"}));
        EXPECT_EQ(std::make_pair(g.CurrentCol(), g.CurrentRow()), std::make_pair(1, 3));
        EXPECT_EQ(d.FocusId(), 11);
        // On the last row Enter stays there.
        d.ClickCell(11, 2, 11);
        d.PressEnter();
        EXPECT_EQ(std::make_pair(g.CurrentCol(), g.CurrentRow()), std::make_pair(2, 11));
        d.Click(fw::IDOK);
    });
    ListDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

// Products typed row after row with Tab, as into a product database: Tab
// used to leave the table after a row's last cell, and the next product's
// name went into the next box of the dialog. Tab goes from a row's last
// cell the user types into to the first of the next row, past the row
// numbers and a column of buttons; Shift+Tab back the same way; Tab after
// the last cell of the table leaves it.
TEST(GridControl, TabGoesFromCellToCellRowAfterRow)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        auto& dlg = static_cast<ListDialog&>(d.Dialog());
        fw::Grid& g = *d.Control(11)->GetGrid();
        g.SetMaxCols(3); // name, a curve button, a number
        g.SetBlockMode(true);
        g.SetCol(2), g.SetRow(1), g.SetCol2(2), g.SetRow2(11);
        g.SetCellType(fw::CellType::Button);
        g.SetBlockMode(false);
        const auto at = [&g] { return std::make_pair(g.CurrentCol(), g.CurrentRow()); };
        d.TypeCell(11, 1, 1, "Ribbed strip 50 x 4");
        d.PressTab();
        EXPECT_EQ(at(), std::make_pair(3, 1));
        d.TypeCell(11, 3, 1, "450");
        d.PressTab();
        EXPECT_EQ(at(), std::make_pair(1, 2));
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"change 1,1", "change 3,1"}));
        d.PressKey(fw::KeyBackTab);
        EXPECT_EQ(at(), std::make_pair(3, 1));
        d.PressKey(fw::KeyBackTab);
        EXPECT_EQ(at(), std::make_pair(1, 1));
        EXPECT_EQ(d.FocusId(), 11);
        // The last cell of the table: Tab goes on to the next control.
        d.ClickCell(11, 3, 11);
        d.PressTab();
        EXPECT_EQ(d.FocusId(), 12);
        d.Click(fw::IDOK);
    });
    ListDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

TEST(GridControl, EnterInATableThatDoesNotEditIsTheDialogs)
{
    S().OnDialog("IDD_LIST_CURSOR", [](Driver& d) {
        fw::Grid& g = *d.Control(11)->GetGrid();
        g.SetBlockMode(true);
        g.SetCol(1), g.SetRow(1), g.SetCol2(2), g.SetRow2(11);
        g.SetLocked(true);
        g.SetBlockMode(false);
        d.ClickCell(11, 1, 1);
        d.SetFocus(11);
        d.PressEnter(); // the default button, OK
    });
    ListDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

} // namespace
