// The scripted user: matching scripts, the record, unscripted dialogs in
// tests and batch runs, and the failures a wrong script must produce.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "support/TestMessage.h"
#include "support/FailureCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Mode;
using fw::headless::Session;
using fw::headless::ShownKind;
using fw::headless::Times;
using kolv::test::FailureCapture;
using kolv::test::TestMessage;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1001, Edit, "", {10, 10, 40, 12}},
    {1002, Edit, "", {10, 26, 40, 12}, Disabled},
    {1003, Edit, "", {10, 42, 40, 12}, Hidden},
    {1004, Edit, "", {10, 58, 40, 12}, ReadOnly},
    {1005, Static, "Label", {60, 10, 40, 8}},
    {fw::IDOK, DefButton, "&OK", {10, 80, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 80, 50, 14}},
};
const fw::DialogTemplate kTemplate{300, "IDD_TEST_PLAIN", "Plain", {0, 0, 150, 100}, {}, kControls};
} // namespace layout

class PlainDialog : public fw::Dialog {
public:
    PlainDialog();
    int m_ticks = 0;
    int m_helps = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnTimer(int id)
    {
        ++m_ticks;
        if (m_ticks == 2) KillTimer(id);
    }
    void OnHelp() { ++m_helps; }
    void OnStart() { SetTimer(5, 100); }
};

using On = fw::On<PlainDialog>;
const fw::EventEntry PlainDialog::kEvents[] = {
    On::Timer(&PlainDialog::OnTimer),
    On::Help(&PlainDialog::OnHelp),
    On::SetFocus(1001, &PlainDialog::OnStart),
};
PlainDialog::PlainDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

TEST(Headless, UnscriptedDialogFailsATestAndTakesItsDefaultAnswer)
{
    FailureCapture failures;
    {
        Session s;
        PlainDialog dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        ASSERT_EQ(s.Record().size(), 1u);
        EXPECT_FALSE(s.Record()[0].scripted);
        EXPECT_EQ(s.Record()[0].result, fw::IDCANCEL);
        // A numbered message is named by its number; its default is OK.
        EXPECT_EQ(TestMessage::Show(102, "Layer 3 is too short."), fw::IDOK);
        EXPECT_EQ(fw::AfxMessageBox("Overwrite?", fw::MB_YESNO | fw::MB_DEFBUTTON2), fw::IDNO);
    }
    ASSERT_EQ(failures.Failures().size(), 3u);
    EXPECT_TRUE(failures.Saw("unscripted dialog IDD_TEST_PLAIN \"Plain\""));
    EXPECT_TRUE(failures.Saw("(message No.102)"));
    EXPECT_TRUE(failures.Saw("unscripted message box \"Overwrite?\""));
}

TEST(Headless, AllowedOrBatchUnscriptedDialogsAreRecordedWithTheirDefaultAnswers)
{
    for (bool batch : {false, true}) {
        FailureCapture failures;
        Session s(batch ? Mode::Batch : Mode::Test);
        if (!batch) s.AllowUnscripted();
        PlainDialog dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(TestMessage::Show(102, "Layer 3 is too short."), fw::IDOK);
        EXPECT_EQ(fw::MessageBox("Save changes?", "KOLV", fw::MB_YESNOCANCEL | fw::MB_ICONQUESTION), fw::IDYES);
        EXPECT_EQ(fw::GetSaveFileName({}), std::nullopt);
        EXPECT_TRUE(failures.Failures().empty());
        ASSERT_EQ(s.Record().size(), 4u);
        const auto& r = s.Record();
        EXPECT_EQ(r[0].name, "IDD_TEST_PLAIN");
        EXPECT_EQ(r[1].kind, ShownKind::Dialog);
        EXPECT_EQ(r[1].number, 102);
        EXPECT_EQ(r[1].text, "Layer 3 is too short.");
        EXPECT_EQ(r[1].result, fw::IDOK);
        EXPECT_EQ(r[2].kind, ShownKind::MessageBox);
        EXPECT_EQ(r[2].caption, "KOLV");
        EXPECT_EQ(r[2].result, fw::IDYES);
        EXPECT_EQ(r[3].kind, ShownKind::FileDialog);
        EXPECT_EQ(r[3].caption, "Save As");
        EXPECT_EQ(r[3].result, fw::IDCANCEL);
    }
}

TEST(Headless, WrongScriptsAreFailures)
{
    FailureCapture failures;
    {
        Session s;
        s.OnDialog("IDD_TEST_PLAIN", [](Driver& d) {
            d.Type(1002, "x"); // disabled
            d.Type(1003, "x"); // hidden
            d.Type(1004, "x"); // read-only
            d.Click(1005);     // a static that does not notify
            d.Type(4711, "x"); // no such control
            d.FireTimer(9);    // not set
            // ...and it leaves the dialog open.
        });
        s.OnMessageBox("Continue?", fw::IDYES); // an OK box has no Yes
        s.OnDialog("IDD_NEVER_SHOWN", [](Driver&) {});
        PlainDialog dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(dlg.GetDlgItem(1004)->GetWindowText(), "");
        EXPECT_EQ(fw::AfxMessageBox("Continue?"), fw::IDOK);
    }
    const std::vector<std::string> expected = {
        "Type into 1002 in IDD_TEST_PLAIN: the control is disabled",
        "Type into 1003 in IDD_TEST_PLAIN: the control is hidden",
        "Type into 1004 in IDD_TEST_PLAIN: the control is read-only",
        "Click 1005 in IDD_TEST_PLAIN: the control takes no clicks",
        "Type into 4711 in IDD_TEST_PLAIN: no such control",
        "timer 9 of IDD_TEST_PLAIN is not set",
        "dialog IDD_TEST_PLAIN is still open after its script; closed with its default answer",
        "message box \"Continue?\" has no button 6",
        "the script for dialog IDD_NEVER_SHOWN was never used",
    };
    EXPECT_EQ(failures.Failures(), expected);
}

TEST(Headless, ScriptsMatchInOrderByNumberBeforeNameAndOnceUnlessRepeated)
{
    Session s;
    std::vector<std::string> seen;
    s.OnDialog("IDD_TEST_MESSAGE", [&](Driver& d) {
        seen.push_back("by name " + d.Text(1757));
        d.Click(fw::IDOK);
    }, Times::Always);
    s.OnMessage(672, [&](Driver& d) {
        seen.push_back("672 first");
        d.PressEscape();
    });
    s.OnMessage(672, [&](Driver& d) {
        seen.push_back("672 second");
        d.PressEnter();
    });
    EXPECT_EQ(TestMessage::Show(201, "a"), fw::IDOK);
    EXPECT_EQ(TestMessage::Show(672, "b"), fw::IDCANCEL);
    EXPECT_EQ(TestMessage::Show(672, "c"), fw::IDOK);
    EXPECT_EQ(TestMessage::Show(672, "d"), fw::IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"by name Error No.201", "672 first", "672 second", "by name Error No.672"}));
    EXPECT_EQ(s.MessageTexts(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Headless, NestedDialogsAreRecordedInTheOrderShown)
{
    Session s;
    PlainDialog dlg;
    s.OnDialog("IDD_TEST_PLAIN", [](Driver& d) {
        TestMessage::Show(1, "inner");
        fw::AfxMessageBox("after");
        d.Click(fw::IDOK);
    });
    s.OnMessage(1, [](Driver& d) { d.Click(fw::IDOK); });
    s.OnAnyMessageBox(fw::IDOK);
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    ASSERT_EQ(s.Record().size(), 3u);
    EXPECT_EQ(s.Record()[0].name, "IDD_TEST_PLAIN");
    EXPECT_EQ(s.Record()[0].result, fw::IDOK); // filled in when it ended, after the nested ones
    EXPECT_EQ(s.Record()[1].text, "inner");
    EXPECT_EQ(s.Record()[2].text, "after");
}

TEST(Headless, TimersHelpAndPaintsAreDrivenByTheScript)
{
    Session s;
    PlainDialog dlg;
    s.OnDialog("IDD_TEST_PLAIN", [&](Driver& d) {
        ASSERT_TRUE(dlg.HasTimer(5)); // set when the first edit got the focus
        EXPECT_EQ(dlg.TimerInterval(5), 100u);
        d.FireTimer(5);
        d.FireTimer(5);
        EXPECT_FALSE(dlg.HasTimer(5));
        d.F1();
        s.ClearPaints();
        dlg.InvalidateRect({10, 10, 50, 30});
        dlg.InvalidateRect({40, 20, 60, 70});
        d.PressTab(); // any action paints what is pending
        ASSERT_EQ(s.Paints().size(), 1u);
        EXPECT_EQ(s.Paints()[0].rects.size(), 2u);
        EXPECT_TRUE(s.Repainted(dlg, {45, 30, 55, 60}));
        EXPECT_FALSE(s.Repainted(dlg, {5, 5, 60, 70}));
        d.PressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_ticks, 2);
    EXPECT_EQ(dlg.m_helps, 1);
}

namespace refusing {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1101, Edit, "", {10, 10, 40, 12}},
    {1102, GridControl, "", {10, 26, 120, 50}},
    {1103, Edit, "", {60, 10, 40, 12}},
    {1104, ComboBox, "", {104, 10, 40, 60}, fw::st::DropList},
    {1105, Button, "&Apply", {70, 80, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 80, 50, 14}},
    {1106, Button, "&Default", {130, 80, 50, 14}},
};
const fw::DialogTemplate kTemplate{301, "IDD_TEST_REFUSING", "Refusing", {0, 0, 190, 100}, {}, kControls};
} // namespace refusing

// A line number that may not be 0, beside a table whose second column is
// a column of buttons.
class RefusingDialog : public fw::Dialog {
public:
    RefusingDialog();
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1102)->GetGrid();
        g.SetMaxCols(2);
        g.SetMaxRows(3);
        g.SetCol(2);
        g.SetRow(1);
        g.SetCellType(fw::CellType::Button);
        g.SetClickHandler([this](int col, int row) { events.push_back("click " + std::to_string(col) + "," + std::to_string(row)); });
        g.SetButtonHandler([this](int col, int row, int) { events.push_back("button " + std::to_string(col) + "," + std::to_string(row)); });
        g.SetChangeHandler([this, &g](int col, int row) {
            events.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
            if (g.CellText(col, row) != "x") return;
            TestMessage::Show(779, "Enter a number.");
            g.RefuseCell(col, row);
        });
        for (const char* item : {"a", "b"}) GetDlgItem(1104)->AddString(item);
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> events;

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusLine()
    {
        if (GetDlgItemText(1101) != "0") return;
        TestMessage::Show(778, "Line 0 does not exist.");
        GotoDlgCtrl(1101);
    }
    void OnChange() { events.push_back("typed " + GetDlgItemText(1103)); }
    void OnDoubleClick() { events.push_back("double click"); }
    void OnFocus() { events.push_back("focus"); }
    void OnSelChange() { events.push_back("selected " + std::to_string(GetDlgItem(1104)->GetCurSel())); }
    void OnCloseUp() { events.push_back("closed up"); }
    void OnApply() { events.push_back("applied"); }
    void OnDefault() { events.push_back("defaults"); }
};
using OnRefusing = fw::On<RefusingDialog>;
const fw::EventEntry RefusingDialog::kEvents[] = {
    OnRefusing::KillFocus(1101, &RefusingDialog::OnKillfocusLine),
    OnRefusing::Change(1103, &RefusingDialog::OnChange),
    OnRefusing::DoubleClick(1103, &RefusingDialog::OnDoubleClick),
    OnRefusing::SetFocus(1103, &RefusingDialog::OnFocus),
    OnRefusing::SelChange(1104, &RefusingDialog::OnSelChange),
    OnRefusing::CloseUp(1104, &RefusingDialog::OnCloseUp),
    OnRefusing::Command(1105, &RefusingDialog::OnApply),
    OnRefusing::Defaults(1106, &RefusingDialog::OnDefault),
};
RefusingDialog::RefusingDialog() : fw::Dialog(refusing::kTemplate, kEvents) {}

// A click into a table takes the focus to it first, as on the screen: out
// of a field whose value is refused the click is lost, after one message;
// out of an accepted one it reaches the cell (and its button).
TEST(Headless, ACellClickLeavesTheFieldFirst)
{
    for (const char* line : {"0", "2"}) {
        SCOPED_TRACE(line);
        Session s;
        s.OnMessage(778, [](Driver& d) { d.Click(fw::IDOK); }, Times::Always);
        RefusingDialog dlg;
        const bool refused = line[0] == '0';
        s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
            d.Type(1101, line);
            d.ClickCell(1102, 1, 2);
            d.PressCellButton(1102, 2, 1);
            EXPECT_EQ(d.FocusId(), refused ? 1101 : 1102);
            EXPECT_EQ(dlg.events, refused ? std::vector<std::string>{} : (std::vector<std::string>{"click 1,2", "click 2,1", "button 2,1"}));
            d.Type(1101, "3");
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(s.MessageTexts(), refused ? std::vector<std::string>(2, "Line 0 does not exist.") : std::vector<std::string>{});
    }
}

// Every action that first moves the focus is lost, as on the screen, when
// the field being left refuses its value: one message, the focus kept,
// nothing else happens and the script goes on. Out of an accepted value
// each action does what it does on the screen (a click on a button cell
// presses the button).
TEST(Headless, AnActionOutOfARefusedFieldIsLostAfterOneMessage)
{
    using Events = std::vector<std::string>;
    const struct {
        const char* name;
        std::function<void(Driver&)> act;
        Events accepted;
    } actions[] = {
        {"Click", [](Driver& d) { d.Click(1105); }, {"applied"}},
        {"DoubleClick", [](Driver& d) { d.DoubleClick(1103); }, {"focus", "double click"}},
        {"Type", [](Driver& d) { d.Type(1103, "7"); }, {"focus", "typed 7"}},
        {"SelectIndex", [](Driver& d) { d.SelectIndex(1104, 1); }, {"selected 1"}},
        {"SelectString", [](Driver& d) { d.SelectString(1104, "b"); }, {"selected 1"}},
        {"PickFromList", [](Driver& d) { d.PickFromList(1104, 1); }, {"selected 1", "closed up"}},
        {"TypeCell", [](Driver& d) { d.TypeCell(1102, 1, 2, "9"); d.LeaveCell(1102); }, {"cell 1,2"}},
        {"ClickCell on a button", [](Driver& d) { d.ClickCell(1102, 2, 1); }, {"click 2,1", "button 2,1"}},
        {"PressCellButton", [](Driver& d) { d.PressCellButton(1102, 2, 1); }, {"click 2,1", "button 2,1"}},
        {"SetFocus", [](Driver& d) { d.SetFocus(1103); }, {"focus"}},
    };
    for (const auto& action : actions) {
        for (const char* line : {"0", "2"}) {
            SCOPED_TRACE(std::string(action.name) + " out of line " + line);
            const bool refused = line[0] == '0';
            FailureCapture failures;
            Session s;
            s.OnMessage(778, [](Driver& d) { d.Click(fw::IDOK); }, Times::Always);
            RefusingDialog dlg;
            s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
                d.Type(1101, line);
                action.act(d);
                EXPECT_EQ(s.MessageTexts().size(), refused ? 1u : 0u);
                if (refused) {
                    EXPECT_EQ(d.FocusId(), 1101);
                    EXPECT_EQ(dlg.events, Events{});
                    EXPECT_EQ(d.Text(1103), "");
                    EXPECT_EQ(d.CurSel(1104), -1);
                    d.Type(1101, "3");
                } else {
                    EXPECT_EQ(dlg.events, action.accepted);
                }
                d.Click(fw::IDOK);
            });
            EXPECT_EQ(dlg.DoModal(), fw::IDOK);
            EXPECT_EQ(failures.Failures(), std::vector<std::string>{});
        }
    }
}

// A Default button replaces what the fields hold: like Cancel, its click
// does not check the field the user leaves for it (line 0, which leaving
// the field refuses), and its command runs; the focus goes to the button.
TEST(Headless, DefaultChecksNothingOfTheFieldItIsClickedFrom)
{
    Session s;
    RefusingDialog dlg;
    s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
        d.Type(1101, "0");
        d.Click(1106);
        EXPECT_EQ(d.FocusId(), 1106);
        EXPECT_EQ(dlg.events, std::vector<std::string>{"defaults"});
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(s.MessageTexts(), std::vector<std::string>{});
}

// Space on a table's button cell acts as a click on it: the click and the
// button are reported. In a result table (nothing to type into) a row's
// numeral answers Space as its click too; in a table the user types into,
// Space on a cell is no click (a click on a numeral may delete its line).
TEST(Headless, SpaceOnAButtonCellOrAResultNumeralActsAsAClick)
{
    Session s;
    RefusingDialog dlg;
    s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
        d.SetFocus(1102);
        fw::Grid& g = *d.Dialog().GetDlgItem(1102)->GetGrid();
        struct Step {
            bool result; // every cell locked: nothing to type into
            int col, row;
            std::vector<std::string> heard;
        };
        const Step steps[] = {{false, 2, 1, {"click 2,1", "button 2,1"}}, {false, 0, 2, {}}, {false, 1, 3, {}},
                              {true, 2, 1, {"click 2,1", "button 2,1"}},  {true, 0, 2, {"click 0,2"}}};
        for (const Step& step : steps) {
            g.SetCol(-1);
            g.SetRow(-1);
            g.SetLocked(step.result);
            dlg.events.clear();
            g.SetCurrentCell(step.col, step.row); // as the arrows move it
            d.PressKey(fw::KeySpace);
            EXPECT_EQ(dlg.events, step.heard) << step.result << ": " << step.col << "," << step.row;
        }
        EXPECT_EQ(g.CellText(1, 3), "");
        d.Close();
    });
    dlg.DoModal();
}

// x typed into a cell, then typing into another cell: the table refuses
// the x with one message and keeps the user on its cell, so the typing is
// lost, as on the screen, and the script goes on. Typing into a button
// cell, which no user can do, is still a failure of the script.
TEST(Headless, TypingOutOfARefusedCellIsLostAfterOneMessage)
{
    FailureCapture failures;
    Session s;
    s.OnMessage(779, [](Driver& d) { d.Click(fw::IDOK); }, Times::Always);
    RefusingDialog dlg;
    s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
        d.TypeCell(1102, 1, 2, "x");
        d.TypeCell(1102, 1, 3, "9");
        const fw::Grid& g = *d.Control(1102)->GetGrid();
        EXPECT_EQ(s.MessageTexts(), std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(d.FocusId(), 1102);
        EXPECT_EQ(g.CellText(1, 3), "");
        EXPECT_EQ(g.CurrentRow(), 2);
        d.TypeCell(1102, 1, 2, "4");
        d.TypeCell(1102, 2, 1, "5");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.events, (std::vector<std::string>{"cell 1,2", "cell 1,2"}));
    EXPECT_EQ(failures.Failures(), std::vector<std::string>{"Type into a cell of 1102 in IDD_TEST_REFUSING: cell (2, 1) cannot be edited"});
}

// x typed into a cell and refused (its handler leaves the x): the cell
// stays refused. Every later way out of it shows the message again and
// keeps the user on the cell with its x, nothing else happening; Escape
// still closes the dialog. A 4 typed over the x is taken and OK closes.
TEST(Headless, ARefusedCellStaysRefusedUntilItHoldsAnAcceptedValue)
{
    using Events = std::vector<std::string>;
    const struct {
        const char* name;
        std::function<void(Driver&)> act;
    } ways[] = {
        {"a click in another cell", [](Driver& d) { d.ClickCell(1102, 1, 3); }},
        {"typing into another cell", [](Driver& d) { d.TypeCell(1102, 1, 3, "9"); }},
        {"a button cell", [](Driver& d) { d.PressCellButton(1102, 2, 1); }},
        {"typing into a field", [](Driver& d) { d.Type(1103, "7"); }},
        {"a pick from a list", [](Driver& d) { d.PickFromList(1104, 1); }},
        {"a button", [](Driver& d) { d.Click(1105); }},
        {"Default", [](Driver& d) { d.Click(1106); }},
        {"OK", [](Driver& d) { d.Click(fw::IDOK); }},
        {"Tab", [](Driver& d) { d.PressTab(); }},
        {"Enter", [](Driver& d) { d.PressEnter(); }},
        {"leaving the cell", [](Driver& d) { d.LeaveCell(1102); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        FailureCapture failures;
        Session s;
        s.OnMessage(779, [](Driver& d) { d.Click(fw::IDOK); }, Times::Always);
        RefusingDialog dlg;
        s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
            const fw::Grid& g = *d.Control(1102)->GetGrid();
            d.TypeCell(1102, 1, 2, "x");
            d.ClickCell(1102, 1, 1);
            way.act(d);
            way.act(d);
            EXPECT_EQ(s.MessageTexts(), std::vector<std::string>(3, "Enter a number."));
            ASSERT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), 1102);
            EXPECT_EQ(g.CurrentRow(), 2);
            EXPECT_EQ(g.CellText(1, 2), "x");
            EXPECT_EQ(g.CellText(1, 3), "");
            EXPECT_EQ(d.Text(1103), "");
            EXPECT_EQ(d.CurSel(1104), -1);
            d.PressEscape(); // the refused cell back as it was, then Cancel
            EXPECT_EQ(g.CellText(1, 2), "");
            d.PressEscape();
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(dlg.events, Events(3, "cell 1,2"));
        EXPECT_EQ(failures.Failures(), std::vector<std::string>{});
    }

    Session s;
    s.OnMessage(779, [](Driver& d) { d.Click(fw::IDOK); }, Times::Always);
    RefusingDialog dlg;
    s.OnDialog("IDD_TEST_REFUSING", [&](Driver& d) {
        d.TypeCell(1102, 1, 2, "x");
        d.Click(fw::IDOK);
        d.TypeCell(1102, 1, 2, "4");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.MessageTexts(), std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(dlg.events, (Events{"cell 1,2", "cell 1,2"}));
}

TEST(Headless, FileDialogAnswersGetTheDefaultExtension)
{
    Session s;
    s.OnFileDialog("/home/user/wall");
    s.OnFileDialog("/home/user/wall.old");
    s.OnFileDialog(std::nullopt);
    fw::FileDialogRequest request;
    request.filter = "Projects (*.ZIRk)|*.ZIRk|All Files (*.*)|*.*||";
    request.defaultExtension = "ZIRk";
    EXPECT_EQ(fw::GetSaveFileName(request), "/home/user/wall.ZIRk");
    EXPECT_EQ(fw::GetOpenFileName(request), "/home/user/wall.old");
    EXPECT_EQ(fw::GetOpenFileName(request), std::nullopt);
    EXPECT_EQ(request.FilterPairs(), (std::vector<std::pair<std::string, std::string>>{
                                         {"Projects (*.ZIRk)", "*.ZIRk"}, {"All Files (*.*)", "*.*"}}));
    EXPECT_EQ(s.Record()[1].caption, "Open");
}

} // namespace
