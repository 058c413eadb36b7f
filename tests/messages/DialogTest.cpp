// The message dialogs on screen, driven by the scripted user: captions by
// kind, what is shown, and the answers of the continue-or-return variants.

#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicing_1094.h"
#include "messages/CPolicing_NY.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

Session& S()
{
    Session* s = Session::Current();
    if (!s) throw std::logic_error("no headless session");
    return *s;
}

PolicingContext Si()
{
    PolicingContext c;
    c.m_unitSystem = UNITS_SI;
    c.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    c.m_phiReinforced = 34.0;
    c.m_phiRetained = 30.0;
    return c;
}

// The ways a user can leave a dialog with a choice.
enum class Leave { Continue, Return, Escape, CloseBox };

void LeaveBy(Driver& d, Leave how)
{
    switch (how) {
    case Leave::Continue: d.Click(fw::IDOK); break;
    case Leave::Return: d.Click(fw::IDCANCEL); break;
    case Leave::Escape: d.PressEscape(); break;
    case Leave::CloseBox: d.Close(); break;
    }
}

const char* Name(Leave how)
{
    switch (how) {
    case Leave::Continue: return "Continue";
    case Leave::Return: return "Return";
    case Leave::Escape: return "Esc";
    case Leave::CloseBox: return "close box";
    }
    return "";
}

TEST(PolicingDialog, CaptionAndPictureFollowTheKind)
{
    struct Row {
        int kind;
        const char* caption;
        bool picture;
    } rows[] = {
        {0, "Conflict -- before running . . . .", false},
        {14, "Possible Conflict -- before running . . . .", false},
        {50, "  N O T E", false},
        {934, "Conflict -- before running . . . .", true},
        {41, "Conflict -- before running . . . .", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        bool seen = false;
        S().OnMessage(102, [&](Driver& d) {
            seen = true;
            EXPECT_EQ(d.Dialog().GetWindowText(), r.caption);
            EXPECT_EQ(d.IsVisible(2497), r.picture);
            EXPECT_EQ(d.Text(1757), "Error No.102");
            EXPECT_FALSE(d.IsVisible(2346)); // resource names hidden by default
            d.Click(fw::IDOK);
        });
        CPolicing dlg(Si());
        dlg.m_kind = r.kind;
        dlg.SetError102();
        dlg.DoModal();
        EXPECT_TRUE(seen);
    }
}

// A dialog the user types in: an edit that refuses what it is left with,
// a table that refuses a cell as it is left (each a conflict, 102), and
// an OK that refuses too, with a possible conflict (914) and a note (126)
// on the way.
namespace typing {
using enum fw::ControlKind;
constexpr int kEdit = 100, kTable = 200;
const fw::ControlTemplate kControls[] = {
    {kEdit, Edit, "", {10, 10, 50, 12}},
    {kTable, GridControl, "", {10, 30, 120, 60}},
    {fw::IDOK, DefButton, "&OK", {10, 100, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 100, 50, 14}},
};
const fw::DialogTemplate kTemplate{9601, "IDD_TEST_TYPING", " Test table - Typing", {0, 0, 200, 120},
                                   {"Arial", 10}, kControls};

void Tell(int kind, void (CPolicing::*entry)())
{
    CPolicing message(Si());
    message.m_kind = kind;
    (message.*entry)();
    message.DoModal();
}

class TypingDialog : public fw::Dialog {
public:
    TypingDialog();
    // Its refusals are its own: it keeps nothing of a project.
    bool KeepsProjectValues() const override { return false; }
    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        fw::Grid& g = *GetDlgItem(kTable)->GetGrid();
        g.SetMaxCols(1);
        g.SetMaxRows(3);
        g.SetChangeHandler([this](int col, int row) {
            Tell(CPolicing::POLICING_CONFLICT, &CPolicing::SetError102);
            Tell(CPolicing::POLICING_NOTE, &CPolicing::SetNote126);
            GetDlgItem(kTable)->GetGrid()->RefuseCell(col, row);
        });
        return true;
    }
    void OnOK() override
    {
        Tell(CPolicing::POLICING_CONFLICT, &CPolicing::SetError102);
        Tell(CPolicing::POLICING_POSSIBLE_CONFLICT, &CPolicing::SetConflict914);
    }

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusEdit()
    {
        if (GetDlgItemText(kEdit) != "x") return;
        Tell(CPolicing::POLICING_CONFLICT, &CPolicing::SetError102);
        GotoDlgCtrl(kEdit);
    }
};
using On = fw::On<TypingDialog>;
const fw::EventEntry TypingDialog::kEvents[] = {On::KillFocus(kEdit, &TypingDialog::OnKillfocusEdit)};
TypingDialog::TypingDialog() : fw::Dialog(kTemplate, kEvents) {}
} // namespace typing

// A conflict told as the user leaves a field or a cell of a dialog is that
// dialog's refusal, under the dialog's caption (it came under "Conflict --
// before running . . . .", as if a run had stopped); at OK, and for the
// kinds whose caption says more (a possible conflict, a note), the caption
// of its kind.
TEST(PolicingDialog, ARefusalWhileTypingCarriesTheCaptionOfTheDialog)
{
    const std::string own = " Test table - Typing";
    const std::string conflict = "Conflict -- before running . . . .";
    S().AllowUnscripted(true);
    S().OnDialog("IDD_TEST_TYPING", [](Driver& d) {
        d.Type(typing::kEdit, "x");
        d.SetFocus(typing::kTable); // the edit refuses: 102
        EXPECT_EQ(d.FocusId(), typing::kEdit);
        d.Type(typing::kEdit, "");
        d.SetFocus(typing::kTable);
        d.TypeCell(typing::kTable, 1, 2, "x");
        d.LeaveCell(typing::kTable); // the cell refuses: 102 and note 126
        d.PressEscape();
        d.Click(fw::IDOK); // OK refuses: 102 and 914
        d.Click(fw::IDCANCEL);
    });
    typing::TypingDialog dlg;
    dlg.DoModal();
    std::vector<std::pair<int, std::string>> captions;
    for (const fw::headless::Shown& shown : S().Record())
        if (shown.number) captions.emplace_back(shown.number, shown.caption);
    const std::vector<std::pair<int, std::string>> expected = {
        {102, own}, {102, own}, {126, "  N O T E"}, {102, conflict}, {914, "Possible Conflict -- before running . . . ."}};
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(fw::DialogBeingLeft(), nullptr);
    S().AllowUnscripted(false);
}

TEST(PolicingDialog, RecordListsTheMessageByNumberCaptionAndText)
{
    S().OnMessage(167, [](Driver& d) { d.PressEnter(); });
    PolicingContext imperial = Si();
    imperial.m_unitSystem = UNITS_IMPERIAL;
    CPolicing dlg(imperial);
    dlg.m_kind = CPolicing::POLICING_POSSIBLE_CONFLICT;
    dlg.SetError167(2, 3.0, 4.0);
    dlg.DoModal();

    ASSERT_FALSE(S().Record().empty());
    const fw::headless::Shown& shown = S().Record().back();
    EXPECT_EQ(shown.name, "IDD_POLICING");
    EXPECT_EQ(shown.number, 167);
    EXPECT_EQ(shown.caption, "Possible Conflict -- before running . . . .");
    EXPECT_EQ(shown.text, dlg.m_message);
    EXPECT_NE(shown.text.find("between elevations: 9.84 and 13.13ft. )"), std::string::npos);
}

TEST(PolicingDialog, ShowsTheResourceNameWhenAskedTo)
{
    PolicingContext c = Si();
    c.m_hideDialogIds = 0;
    S().OnMessage(1, [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2346));
        EXPECT_EQ(d.Text(2346), "IDD_POLICING");
        EXPECT_EQ(d.Text(1757), "NOTE # N0001");
        d.Close();
    });
    CPolicing dlg(c);
    dlg.m_kind = CPolicing::POLICING_NOTE;
    dlg.SetNoteN0001();
    dlg.DoModal();
}

// Esc and the close box end the dialog as OK does; nothing depends on how.
TEST(PolicingDialog, EveryWayOfClosingEndsIt)
{
    for (Leave how : {Leave::Continue, Leave::Escape, Leave::CloseBox}) {
        SCOPED_TRACE(Name(how));
        S().OnMessage(921, [how](Driver& d) {
            LeaveBy(d, how);
            EXPECT_FALSE(d.IsOpen());
        });
        CPolicing dlg(Si());
        dlg.SetConflict921();
        dlg.DoModal();
    }
}

TEST(PolicingThreeDialog, ReportsTheUsersChoice)
{
    struct Row {
        Leave how;
        int returnToChange;
    } rows[] = {{Leave::Continue, 0}, {Leave::Return, 1}, {Leave::Escape, 1}, {Leave::CloseBox, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.how));
        S().OnMessage(3203, [&](Driver& d) {
            EXPECT_EQ(d.Text(fw::IDOK), "C&ontinue");
            EXPECT_EQ(d.Text(fw::IDCANCEL), "&RETURN to Change");
            EXPECT_EQ(d.Text(1757), "Error No.3203");
            // The two texts read on as one.
            EXPECT_NE(d.Text(1490).find("ß<30.0°"), std::string::npos);
            EXPECT_NE(d.Text(1490).find("Such arbitrary setting will produce"), std::string::npos) << d.Text(1490);
            LeaveBy(d, r.how);
        });
        CPolicingThree dlg(Si());
        dlg.m_kind = CPolicingThree::KIND_WARNING_SUMMARY_BUTTON;
        dlg.m_returnToChange = r.returnToChange ? 0 : 1; // the dialog must set it either way
        dlg.SetError3203(30.052);
        dlg.DoModal();
        EXPECT_EQ(dlg.m_returnToChange, r.returnToChange);
    }
}

TEST(PolicingThreeDialog, CaptionAndPicturesFollowTheKind)
{
    // The kinds with button pictures show the text that flows round them;
    // which pictures it holds is seen on the real widgets (WedgesOnQt).
    struct Row {
        int kind;
        const char* caption;
        bool pictures;
    } rows[] = {
        {0, "  W A R N I N G", false},
        {1, "CONSTRAINTS CANNOT BE IMPOSED", false},
        {3, "Warning:  Devietion from AASHTO", false},
        {6, "Problem.....", false},
        {8, "  W A R N I N G", true},
        {9, "  W A R N I N G", true},
        {10, "Warning:  Devietion from Stiffness Method 2020", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        S().OnMessage(3615, [&](Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), r.caption);
            // The button pictures stand in the text's lines, drawn with it.
            EXPECT_EQ(d.IsVisible(2500), r.pictures);
            EXPECT_EQ(d.IsVisible(1490), !r.pictures);
            d.Click(fw::IDOK);
        });
        CPolicingThree dlg(Si());
        dlg.m_kind = r.kind;
        dlg.SetError3615();
        dlg.DoModal();
    }
}

TEST(Policing1094Dialog, ReportsTheUsersChoice)
{
    struct Row {
        Leave how;
        int returnToCorrect;
    } rows[] = {{Leave::Continue, 0}, {Leave::Return, 1}, {Leave::Escape, 1}, {Leave::CloseBox, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.how));
        S().OnMessage(1094, [&](Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), "Warning");
            EXPECT_EQ(d.Text(fw::IDCANCEL), "&Return to Correct");
            EXPECT_EQ(d.Text(1757), "Error No.1094");
            LeaveBy(d, r.how);
        });
        CPolicing_1094 dlg(Si());
        dlg.m_returnToCorrect = 1 - r.returnToCorrect;
        dlg.SetError1094();
        dlg.DoModal();
        EXPECT_EQ(dlg.m_returnToCorrect, r.returnToCorrect);
    }
}

TEST(PolicingNYDialog, ContinueIsOkAndEveryOtherWayIsCancel)
{
    struct Row {
        Leave how;
        int result;
    } rows[] = {{Leave::Continue, fw::IDOK}, {Leave::Return, fw::IDCANCEL}, {Leave::Escape, fw::IDCANCEL},
                {Leave::CloseBox, fw::IDCANCEL}};
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.how));
        S().OnMessage(4005, [&](Driver& d) {
            EXPECT_EQ(d.Text(fw::IDCANCEL), "&Cancel");
            EXPECT_EQ(d.Text(1490), "\nSeismicity used does not follow NHI-10-024.");
            LeaveBy(d, r.how);
        });
        CPolicing_NY dlg(Si());
        dlg.SetNote4005();
        EXPECT_EQ(dlg.DoModal(), r.result);
    }
}

// A note's texts are one text: where the first ends mid-sentence the
// sentence reads on in the same paragraph.
TEST(PolicingLargeDialog, TheTextsOfANoteReadOnAsOne)
{
    S().OnMessage(2041, [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "   F Y I");
        const std::string text = d.Text(2774);
        EXPECT_EQ(text.rfind("Wrap around facing can stabilize the soil", 0), 0u) << text;
        EXPECT_NE(text.find("the concept of \u2018wrap around\u2019 is likely to be hypothetical.  KOLV does NOT calculate"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(text.ends_with("whichever is smaller, is considered.")) << text;
        d.Click(fw::IDOK);
    });
    CPolicingLarge note(Si());
    note.m_kind = CPolicingLarge::KIND_FYI;
    note.SetNote2041();
    note.DoModal();
}

// Where a part ends without a blank, the next one is not glued to it.
TEST(PolicingLargeDialog, APartEndingWithoutABlankIsKeptApartFromTheNext)
{
    S().OnMessage(2099, [](Driver& d) {
        const std::string text = d.Text(2774);
        EXPECT_NE(text.find("Design Guidance: Geotechnical Earthquake Engineering"), std::string::npos) << text;
        d.Click(fw::IDOK);
    });
    CPolicingLarge note(Si());
    note.m_kind = CPolicingLarge::KIND_FYI;
    note.SetNote2099();
    note.DoModal();
}

// The values brought back, as their fields show numbers: an angle in
// degrees (or "deg." in the caret notation), a length and a unit weight in
// the project's units, a value out of its dialog's range with that range
// (e/L held to 0.49999, not "0.500"), a line each; then the values a run
// stops at, each with its unit, and apart from them those only the global
// search asks for.
TEST(PolicingLargeDialog, Note2008ListsEachValueAsItsFieldShowsIt)
{
    using Unit = CPolicingLarge::Unit;
    const CPolicingLarge::ValueSetBack values[] = {
        {"Batter (dialog \"X\")", -1000.0, 0.0, Unit::Angle, ""},
        {"d = bf + cf (dialog \"Y\")", -1000.0, 1.45, Unit::Length, ""},
        {"the unit weight of water", 62.4, 9.81, Unit::UnitWeight, ""},
        {"c (dialog \"Z\")", -1000.0, 0.0, Unit::Given, "kPa", true, 0.0, 100000.0},
        {"e/L (dialog \"Limit Values\")", 0.6, 0.49999, Unit::Given, "", true, 0.00001, 0.49999},
        {"b (dialog \"Isolated Load\")", -2.0, 0.0001, Unit::Given, "m", true, 0.0001, 100000.0}};
    const CPolicingLarge::ValueRefused refused[] = {
        {"Surcharge (dialog \"W\")", "-3", "No.671: Distributed load should not be negative.", "kPa"},
        {"X1 (dialog \"Search Grid\")", "-5", "No.1201: X1 is left of the toe.", "m", true}};
    const std::string intro = "\nKOLV does not compute with these values of the project as they were stored: no "
                              "dialog shows them so, or would take them.  They now hold what the dialogs show and "
                              "take:\n";
    CPolicingLarge si(Si());
    si.SetNote2008(values, refused);
    EXPECT_EQ(si.m_number, "Note No.2008");
    EXPECT_EQ(si.m_message, intro + "\n    Batter (dialog \"X\"):  -1000\u00b0  -->  0\u00b0"
                                    "\n    d = bf + cf (dialog \"Y\"):  -1000 m  -->  1.45 m"
                                    "\n    the unit weight of water:  62.4 kN/m\u00b3  -->  9.81 kN/m\u00b3"
                                    "\n    c (dialog \"Z\"):  -1000 kPa  -->  0 kPa  (the dialog takes 0 to 100000 kPa)"
                                    "\n    e/L (dialog \"Limit Values\"):  0.6  -->  0.49999  (the dialog takes 0.00001 to "
                                    "0.49999)"
                                    "\n    b (dialog \"Isolated Load\"):  -2 m  -->  0.0001 m  (the dialog takes 0.0001 to "
                                    "100000 m)"
                                    "\n\nTheir dialogs refuse these values of the project, and a run stops at them until "
                                    "each is changed there:\n"
                                    "\n    Surcharge (dialog \"W\"):  -3 kPa  (No.671: Distributed load should not be "
                                    "negative.)"
                                    "\n\nThese values of the project serve the global stability search only; their "
                                    "dialogs refuse them, and the search does not start until each is changed there:\n"
                                    "\n    X1 (dialog \"Search Grid\"):  -5 m  (No.1201: X1 is left of the toe.)"
                                    "\n\nSave the project to keep them.");
    PolicingContext imperialCaret = Si();
    imperialCaret.m_unitSystem = UNITS_IMPERIAL;
    imperialCaret.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    CPolicingLarge imperial(imperialCaret);
    imperial.SetNote2008(values);
    EXPECT_NE(imperial.m_message.find("Batter (dialog \"X\"):  -1000 deg.  -->  0 deg."), std::string::npos);
    EXPECT_NE(imperial.m_message.find("-1000 ft  -->  1.45 ft"), std::string::npos);
    EXPECT_NE(imperial.m_message.find("62.4 lb/ft^3  -->  9.81 lb/ft^3"), std::string::npos);
}

int g_cgmOpened = 0;

TEST(PolicingLargeDialog, TheCgmButtonBelongsToKind1142Only)
{
    g_cgmOpened = 0;
    CPolicingLarge::SetCgmFormulationOpener([] { ++g_cgmOpened; });

    S().OnMessage(1142, [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "   Answer . . .");
        EXPECT_TRUE(d.IsVisible(2734));
        d.Click(2734);
        EXPECT_TRUE(d.IsOpen()); // the note opens over it
        d.Click(fw::IDOK);
    });
    CPolicingLarge answer(Si());
    answer.m_kind = CPolicingLarge::KIND_CGM_ANSWER;
    answer.SetNoteG1142();
    answer.DoModal();
    EXPECT_EQ(g_cgmOpened, 1);

    struct Row {
        int kind;
        const char* caption;
    } rows[] = {{1141, "   N O T E"}, {50, "   N O T E"}, {41, "   F Y I"}, {0, "   Problem . . ."}, {7, "   Problem . . ."}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        S().OnMessage(1141, [&](Driver& d) {
            EXPECT_EQ(d.Dialog().GetWindowText(), r.caption);
            EXPECT_FALSE(d.IsVisible(2734));
            EXPECT_EQ(d.Text(2774).rfind("You opened an existing datafile", 0), 0u);
            d.PressEscape();
        });
        CPolicingLarge note(Si());
        note.m_kind = r.kind;
        note.SetNoteG1141(CPolicingLarge::CgmNote::FileOpened);
        note.DoModal();
    }
    CPolicingLarge::SetCgmFormulationOpener(nullptr);
}

// The dialogs read the unit system and the notation from the design state
// when they are constructed.
TEST(PolicingDialog, ReadsTheDesignStateAtConstruction)
{
    ResetAppForTesting();
    theApp().m_unitSystem = UNITS_IMPERIAL;
    theApp().m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    theApp().m_reinforcementKind = REINF_METAL_MAT;

    CPolicing dlg;
    EXPECT_EQ(dlg.m_imperial, 1);
    dlg.SetError139();
    EXPECT_EQ(dlg.m_message, "Gamma equivalent should not exceed the values of 10 to 635 lb/ft^3\nPlease correct.");
    dlg.SetError103();
    EXPECT_NE(dlg.m_message.find("'Metal Mats' button"), std::string::npos);

    CPolicingThree three;
    three.SetError3545(1.0, 2.0, 3.0);
    EXPECT_NE(three.m_message.find(" [ft] "), std::string::npos);
    ResetAppForTesting();
}

} // namespace
