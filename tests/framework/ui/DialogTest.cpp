// A dialog driven as a user drives it: the focus chain of Enter, OK acting
// on the focused control, kill-focus checks, nested messages, paints.

#include "framework/gfx/DC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Document.h"
#include "framework/ui/MessageBox.h"
#include "support/TestMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;
using kolv::test::TestMessage;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Both dialogs in these tests are built from this one table. The initial focus goes to its first
// tab stop, the edit 1022. The check box carries Auto, so a click flips it without a handler.
const fw::ControlTemplate kControls[] = {
    {1022, Edit, "", {60, 10, 40, 12}},
    {1047, Edit, "", {60, 26, 40, 12}},
    {1049, Edit, "", {60, 42, 40, 12}},
    {1053, CheckBox, "Strip  Load,  P v", {10, 60, 80, 10}, Auto},
    {1013, Button, "&Default", {130, 10, 50, 14}},
    {1142, Button, "View / Modify", {130, 30, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 80, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 80, 50, 14}},
    {2346, Static, "IDD_TEST_GEOMETRY", {130, 86, 60, 8}, Hidden},
};
const fw::DialogTemplate kTemplate{135, "IDD_TEST_GEOMETRY", " TEST WALL - Geometry", {0, 0, 200, 100},
                                   {"Arial", 10}, kControls};
} // namespace layout

// The stored values a dialog like the geometry dialog writes on OK.
struct Stored {
    // The opening test expects these defaults back as the texts "4.5" and "20", so changing one
    // here means changing that test.
    double height = 4.5, batter = 0, backslope = 20;
    int strip = 0;
    // Set only by an OK that stored. It tells a dialog that was accepted unchanged from one that
    // was cancelled, since both leave the same numbers.
    bool written = false;
};

class GeometryDialog : public fw::Dialog {
public:
    // Keeps a reference to stored, so the caller's Stored must outlive the dialog.
    explicit GeometryDialog(Stored& stored);

    // The sketch region: the right half of the client area, upper part.
    fw::Rect Sketch() const
    {
        // With the template's 400 x 200 pixel client area this gives {200, 0, 400, 138}. The
        // multiplication comes before the division because 69 / 100 alone is 0 in integers.
        fw::Rect c = GetClientRect();
        return fw::Rect{c.right / 2, 0, c.right, c.bottom * 69 / 100};
    }

    // Runs in both directions: UpdateData(true) fills the members from the controls,
    // UpdateData(false) writes them back. There are no range checks here; the handlers make them
    // after the read.
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 1022, m_height);
        fw::DDX_Text(dx, 1047, m_batter);
        fw::DDX_Text(dx, 1049, m_backslope);
        fw::DDX_Check(dx, 1053, m_strip);
    }

    // Enter walks the chain of edits; only the OK button stores.
    void OnOK() override
    {
        // When a field does not read, nothing below happens: no modified mark, no move of the
        // focus, no store.
        if (!UpdateData(true)) return;
        // Comes before the focus is looked at, so an Enter that only moves along the chain marks
        // the document too.
        m_document.SetModifiedFlag();
        static constexpr int kChain[] = {1022, 1047, 1049, 1053};
        const int focus = GetFocusId();
        for (std::size_t i = 0; i < std::size(kChain); ++i)
            if (kChain[i] == focus) {
                // The remainder closes the chain: from 1053, i is 3 and (3 + 1) % 4 is 0, which
                // leads back to 1022.
                GotoDlgCtrl(kChain[(i + 1) % std::size(kChain)]);
                return;
            }
        // Past the chain, only the focus on OK itself may store. With the focus on any other
        // control the dialog stays as it is.
        if (focus != fw::IDOK) return;
        // A backslope of 40 asks, 35 or the default 20 does not. Any answer but OK leaves the
        // dialog open and m_stored untouched, although the members already hold the new values.
        if (m_backslope > 0.001 && m_backslope > 35) {
            if (TestMessage::Show(672, "The backslope exceeds the friction angle.") != fw::IDOK) return;
        }
        // The values go in by position, so their order must follow the declaration of Stored. The
        // last one sets written.
        m_stored = Stored{m_height, m_batter, m_backslope, m_strip, true};
        EndDialog(fw::IDOK);
    }

    fw::Document m_document;
    std::vector<std::string> m_events; // what the handlers saw, in order
    int m_paints = 0;

private:
    // A static member, so that its initializer can take the addresses of the private handlers.
    static const fw::EventEntry kEvents[];

    void OnKillfocusHeight()
    {
        // Logged before any check, so the tests can count the attempts to leave the field, refused
        // ones included.
        m_events.push_back("kill 1022");
        // Reads all the fields, not just the height. If one does not read, the limit check and the
        // repaint are skipped.
        if (!UpdateData(true)) return;
        // 0.2 is refused, 0.3 passes. The member has already taken the refused value; what
        // protects the stored one is that the focus returns to 1022, so a click on OK never gets
        // as far as storing.
        if (m_height < 0.3) {
            TestMessage::Show(201, "The height must be at least 0.3 m.");
            GotoDlgCtrl(1022);
            return;
        }
        // Reached only with an accepted height; the kill-focus test relies on a refused one
        // leaving the sketch unpainted.
        InvalidateRect(Sketch());
    }
    void OnSetfocusBatter() { m_events.push_back("set 1047"); }
    void OnDefault()
    {
        m_events.push_back("command 1013");
        // Picks up the backslope and the check box as the user left them. Without this read, the
        // UpdateData(false) below would put their older values back on screen.
        UpdateData(true);
        m_height = 4.5;
        m_batter = 0;
        UpdateData(false);
        // OnPaint draws m_height, so the member has to be reset before the repaint.
        InvalidateRect(Sketch());
    }
    void OnViewStripLoad()
    {
        // The handler waits here until the box is answered, and then goes on with the same dialog.
        int answer = fw::AfxMessageBox("Remove the strip load?", fw::MB_YESNO | fw::MB_ICONQUESTION);
        m_events.push_back(answer == fw::IDYES ? "removed" : "kept");
        if (answer == fw::IDYES) {
            // Changes the control only. m_strip follows at the next UpdateData(true), which OnOK
            // makes before it stores.
            CheckDlgButton(1053, fw::BST_UNCHECKED);
            GetDlgItem(1142)->EnableWindow(false);
        }
    }
    void OnPaint(fw::DC& dc)
    {
        ++m_paints;
        // Draws the member, not the text of the field: a height being typed appears only after a
        // read and a repaint.
        dc.TextOut(Sketch().left + 4, 4, "H = " + fw::FormatDouble(m_height));
    }

    Stored& m_stored;
    // Working copies taken from stored in the constructor. Reads and defaults change these alone,
    // so Cancel has nothing to undo.
    double m_height, m_batter, m_backslope;
    int m_strip;
};

using On = fw::On<GeometryDialog>;
// OK is not listed because it arrives through the virtual OnOK.
const fw::EventEntry GeometryDialog::kEvents[] = {
    On::KillFocus(1022, &GeometryDialog::OnKillfocusHeight),
    On::SetFocus(1047, &GeometryDialog::OnSetfocusBatter),
    On::Command(1013, &GeometryDialog::OnDefault),
    On::Command(1142, &GeometryDialog::OnViewStripLoad),
    On::Paint(&GeometryDialog::OnPaint),
};

GeometryDialog::GeometryDialog(Stored& stored)
    : fw::Dialog(layout::kTemplate, kEvents), m_stored(stored), m_height(stored.height), m_batter(stored.batter),
      m_backslope(stored.backslope), m_strip(stored.strip)
{
}

TEST(Dialog, OpensWithTemplateCaptionControlsAndFocusOnFirstTabStop)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    s.OnDialog("IDD_TEST_GEOMETRY", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), " TEST WALL - Geometry");
        EXPECT_EQ(d.Text(1022), "4.5");
        EXPECT_EQ(d.Text(1049), "20");
        EXPECT_EQ(d.FocusId(), 1022);
        EXPECT_FALSE(d.IsVisible(2346));
        // Arial 10: base units 8 x 16, so 200 x 100 dialog units are 400 x 200 pixels.
        EXPECT_EQ(d.Dialog().GetClientRect(), (fw::Rect{0, 0, 400, 200}));
        EXPECT_EQ(d.Dialog().GetControlRect(1022), (fw::Rect{120, 20, 200, 44}));
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_FALSE(stored.written);
    EXPECT_EQ(s.DialogNames(), std::vector<std::string>{"IDD_TEST_GEOMETRY"});
    EXPECT_EQ(s.Record()[0].result, fw::IDCANCEL);
    EXPECT_EQ(dlg.m_paints, 1); // painted once when it opened
}

// Walks 1022, 1047, 1049, 1053 and back to 1022 with nothing stored. The final click gives OK the
// focus first, which is what lets OnOK get past the chain.
TEST(Dialog, EnterMovesAlongTheFocusChainAndOnlyTheOkButtonStores)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        d.Type(1022, "6");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1047);
        EXPECT_TRUE(dlg.m_document.IsModified()); // every Enter marks the project
        d.Type(1047, "2");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1049);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1053);
        d.PressEnter(); // a check box is no button: Enter still sends OK, which wraps round
        EXPECT_EQ(d.FocusId(), 1022);
        EXPECT_FALSE(stored.written);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(stored.written);
    EXPECT_DOUBLE_EQ(stored.height, 6.0);
    EXPECT_DOUBLE_EQ(stored.batter, 2.0);
}

TEST(Dialog, EnterOnAFocusedPushButtonSendsThatButtonsCommand)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.PressEnter(); // OK with the focus on OK: stores
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(stored.written);

    Stored other;
    GeometryDialog dlg2(other);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        d.SetFocus(fw::IDCANCEL);
        d.PressEnter();
    });
    EXPECT_EQ(dlg2.DoModal(), fw::IDCANCEL);
    EXPECT_FALSE(other.written);
}

// The kill-focus check reads 5 and accepts it, then the command sets 4.5. In the reverse order the
// log would be swapped.
TEST(Dialog, ClickMovesTheFocusFirstSoTheKillFocusCheckRunsBeforeTheCommand)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        d.Type(1022, "5");
        d.Click(1013);
        EXPECT_EQ(d.FocusId(), 1013);
        EXPECT_EQ(d.Text(1022), "4.5");
        d.PressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"kill 1022", "command 1013"}));
    EXPECT_TRUE(s.Repainted(dlg, dlg.Sketch()));
}

TEST(Dialog, KillFocusCheckShowsItsMessageOnceAndKeepsTheFocus)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    // The height is refused twice, once for the move to 1047 and once for the click on OK, so this
    // answer has to serve more than one message.
    s.OnMessage(201, [](Driver& d) {
        EXPECT_EQ(d.Text(1757), "Error No.201");
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        d.Type(1022, "0.2");
        // Drops the paint made on opening, which would otherwise make the check for no repaint
        // below fail.
        s.ClearPaints();
        d.SetFocus(1047); // the check sends the focus back
        EXPECT_EQ(d.FocusId(), 1022);
        EXPECT_EQ(s.MessageTexts().size(), 1u);
        // A click on OK is lost the same way: the dialog stays open.
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), 1022);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(s.MessageTexts().size(), 2u);
        EXPECT_FALSE(s.Repainted(dlg, dlg.Sketch()));
        // Escape leaves without the check.
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_FALSE(stored.written);
    // The batter edit never had the focus: no set-focus, and one kill-focus per move.
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"kill 1022", "kill 1022"}));
    EXPECT_EQ(s.DialogNames(),
              (std::vector<std::string>{"IDD_TEST_GEOMETRY", "IDD_TEST_MESSAGE", "IDD_TEST_MESSAGE"}));
    EXPECT_EQ(s.Record()[1].number, 201);
    EXPECT_EQ(s.Record()[1].caption, "Conflict -- before running . . . .");
    EXPECT_EQ(s.Record()[1].text, "The height must be at least 0.3 m.");
}

TEST(Dialog, HandlerGoesOnWithTheAnswerOfANestedMessage)
{
    struct Case {
        int answer;
        const char* event;
        int checkAfter;
        bool viewEnabled;
    };
    for (const Case& c : {Case{fw::IDYES, "removed", fw::BST_UNCHECKED, false}, Case{fw::IDNO, "kept", fw::BST_CHECKED, true}}) {
        SCOPED_TRACE(c.event);
        Session s;
        Stored stored;
        GeometryDialog dlg(stored);
        s.OnMessageBox("Remove the strip load?", c.answer);
        s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
            // The strip starts unchecked. It has to be checked first, or answering Yes would leave
            // no change to see.
            d.Check(1053);
            d.Click(1142);
            EXPECT_EQ(d.IsChecked(1053), c.checkAfter);
            EXPECT_EQ(d.IsEnabled(1142), c.viewEnabled);
            d.SetFocus(fw::IDOK);
            d.PressEnter();
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        // Leaving the height field logs its own kill-focus entry earlier, so only the last entry
        // is compared.
        EXPECT_EQ(dlg.m_events.back(), c.event);
        EXPECT_EQ(stored.strip, c.checkAfter);
        ASSERT_EQ(s.Record().size(), 2u);
        EXPECT_EQ(s.Record()[1].caption, "KOLV - ");
        EXPECT_EQ(s.Record()[1].result, c.answer);
    }
}

TEST(Dialog, OkWaitsForTheAnswerOfANumberedWarning)
{
    for (int answer : {fw::IDOK, fw::IDCANCEL}) {
        Session s;
        Stored stored;
        GeometryDialog dlg(stored);
        s.OnMessage(672, [answer](Driver& d) { answer == fw::IDOK ? d.Click(fw::IDOK) : d.PressEscape(); });
        s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
            d.Type(1049, "40");
            d.Click(fw::IDOK);
            EXPECT_EQ(d.IsOpen(), answer != fw::IDOK);
            // A refused warning leaves the dialog open, and the script must close it for DoModal
            // to return.
            if (d.IsOpen()) d.PressEscape();
        });
        dlg.DoModal();
        EXPECT_EQ(stored.written, answer == fw::IDOK);
    }
}

// A drawing that opens a note while painting: the note must wait until
// the paint is over, and come once.
class NoteOnPaint : public fw::Dialog {
public:
    NoteOnPaint();
    int m_paints = 0;
    // Keeps the note to one: the two later repaints would otherwise each queue another.
    bool m_noteQueued = false;
    std::vector<std::string> m_log;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC&)
    {
        ++m_paints;
        m_log.push_back("paint");
        if (!m_noteQueued) {
            m_noteQueued = true;
            PostAfterPaint([this] {
                // Logs whether the paint was really over when the action ran; the test expects
                // plain "note".
                m_log.push_back(IsPainting() ? "note while painting" : "note");
                TestMessage::Show(4001, "The sketch is not to scale.");
            });
        }
    }
    void OnDefault() { Invalidate(); }
};
using OnNote = fw::On<NoteOnPaint>;
const fw::EventEntry NoteOnPaint::kEvents[] = {
    OnNote::Paint(&NoteOnPaint::OnPaint),
    OnNote::Command(1013, &NoteOnPaint::OnDefault),
};
NoteOnPaint::NoteOnPaint() : fw::Dialog(layout::kTemplate, kEvents) {}

TEST(Dialog, ActionQueuedByAPaintRunsOnceRightAfterIt)
{
    Session s;
    NoteOnPaint dlg;
    s.OnMessage(4001, [](Driver& d) { d.Click(fw::IDOK); });
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        // The note came with the first paint, before the user could act.
        EXPECT_EQ(s.MessageTexts(), std::vector<std::string>{"The sketch is not to scale."});
        d.Click(1013); // repaints
        d.Click(1013);
        d.PressEscape();
    });
    dlg.DoModal();
    // One paint on opening and one for each of the two clicks on 1013.
    EXPECT_EQ(dlg.m_paints, 3);
    EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"paint", "note", "paint", "paint"}));
    EXPECT_EQ(s.DialogNames(), (std::vector<std::string>{"IDD_TEST_GEOMETRY", "IDD_TEST_MESSAGE"}));
}

TEST(Dialog, ModelStateOutsideAModalLoop)
{
    Session s;
    Stored stored;
    GeometryDialog dlg(stored);
    // No controls before the dialog exists, and DoModal of an open dialog refuses.
    EXPECT_EQ(dlg.GetDlgItem(1022), nullptr);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](Driver& d) {
        // The refused second call must not disturb the open dialog: the outer DoModal still
        // returns the 7 given below.
        EXPECT_EQ(dlg.DoModal(), -1);
        d.Dialog().EndDialog(7);
    });
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_FALSE(dlg.IsCreated());
}

} // namespace
