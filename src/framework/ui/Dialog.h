#pragma once
// A dialog built from its template (DialogTemplate.h), with its handlers in
// an event table (Events.h). Focus is part of the model: SetFocus fires the
// kill-focus handler of the control left and the set-focus handler of the
// control reached, as a user moving the focus would.
//
// Enter sends the command of the focused push button, or else of the
// default button (IDOK), with the focus where it is, so that OnOK can ask
// GetFocusId(); a table that edits keeps Enter (Grid::InputEnter) and Tab
// (Grid::InputTab); on a table's button cell, and on any cell of a result
// table (a row's numeral), Space acts as a click. On a row's numeral of a
// table that edits, Delete acts as a click: there a click deletes the row,
// and Space and Enter are the table's. Escape in a cell being typed into
// puts the cell back (Grid::CancelEdit); else Escape and the close box send
// IDCANCEL. A click on a
// button first moves the focus to it; the click is lost when a kill-focus
// handler keeps the focus elsewhere. Cancel is the exception: its click (and its mnemonic) leaves
// the focus where it is and sends IDCANCEL at once, so no field's check
// stands between the user and leaving. A key with Ctrl or Alt in a modeless dialog goes to the
// accelerators of the frame that owns it, and a backend opens the frame's
// menus from it (F10, Alt, Alt+letter). The arrow keys on a radio button
// choose the next (Down, Right) or previous (Up, Left) radio of its group
// in the order they stand on the screen, as a click on it would. Tab
// reaches every radio group once, on its chosen radio, and a dialog whose
// first stop is a group opens there. A read-only edit is no Tab stop
// unless its template makes it one. A table the keyboard
// reaches marks the cell the keys go to (the one it was left on, else its
// first).

#include "framework/ui/DialogTemplate.h"
#include "framework/ui/Teller.h"
#include "framework/ui/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Control;
class DataExchange;
class Dialog;
class FrameWindow;
class Grid;

// A number of the design state that an edit shows, with the range the
// dialog takes it in, as the dialog shows it.
struct BoundNumber {
    double* field = nullptr;        // the stored number
    double factor = 1.0;            // stored x factor = shown
    double least = 0.0, most = 0.0; // as shown
    std::string unit;               // "kPa", "ft"; empty for an angle or a ratio
    // What the dialog shows in place of a number outside its range, where
    // it shows another (a table's default); nothing: the number itself.
    std::optional<double> shownOutside;
    // A number above this, as shown, the dialog shows as an empty cell
    // (the mark of a point not given, the value of such a point); nothing:
    // none.
    std::optional<double> emptyAbove{};
    // Whether it shows the number `shown` as an empty cell.
    bool ShowsEmpty(double shown) const { return emptyAbove && shown > *emptyAbove; }
};

// The number of the design state a check refuses where its control shows
// many (a cell of a table, a row of loads): named by its own name, with
// every number in its range, so that a reading names it and holds nothing.
BoundNumber CheckedNumber(double* field, double factor = 1.0, std::string unit = {});

// One thing a dialog refuses of what its fields hold, asked the same way
// wherever it is asked: by the dialog's OK (every check, in order, up to
// the first that refuses), as the user leaves its field (the checks of that
// field marked `onLeaving`), and by the unseen reading of the dialogs at
// Open and at a run (every check, none hiding another). A dialog lists
// them all in Checks(), so that nothing it refuses is seen by one and not
// by the others.
struct FieldCheck {
    // The field refused, where the keys go; 0: the dialog as a whole.
    int control = 0;
    // On the members, as the fields were last read.
    std::function<bool()> fails;
    // Tells the refusal as the dialog does. It holds nothing of the dialog
    // (fw::Teller), so that a reading can tell it again after the dialog
    // has closed.
    fw::Teller tell;
    // Or makes that teller as the check fails, with what the message says
    // then (a message worded from the fields), where making it costs more
    // than the check. It may read the dialog; what it makes may not.
    std::function<fw::Teller()> makeTell{};
    // The teller of a failed check.
    fw::Teller Teller() const
    {
        if (makeTell) return makeTell();
        return tell;
    }
    // The number of the design state refused, with its range, where the
    // control shows many (a cell of a table); nothing: the control's own
    // (Dialog::BoundNumberOf).
    std::optional<BoundNumber> bound{};
    // Asked, too, as the user leaves the field.
    bool onLeaving = false;
    // The cell of the control's table refused, where the keys go (Grid::
    // RefuseCell); row 0: the control itself.
    int col = 0, row = 0;
    // A question on the way, not a refusal: when the check fails it is
    // asked, the keys go to the field, and the answer says whether the
    // user goes on (to the next check) or stays to change it. A reading
    // answers as the user goes on, and names nothing.
    std::function<bool()> ask{};
};

// Whether one of `checks` already names the number `field` (one held to
// what its dialog shows, which is not named again).
bool ChecksNumber(const std::vector<FieldCheck>& checks, const double* field);

// The keys go to control `controlId` of the next dialog that opens whose
// resource name or title is `dialog`, if the user can reach it there: a
// message that named a field opens its dialog at it. Once; an empty name
// withdraws it. A table's keys go to its cell (col, row) when row is 1 or more.
void SetOpeningFocus(std::string_view dialog, int controlId, int col = 0, int row = 0);

// The dialog whose field the user is leaving, while its kill-focus
// handler or its table's change handler runs (the innermost such); none
// outside, and none inside a modal dialog opened on the way. What is told
// then is told as the user types in that dialog.
const Dialog* DialogBeingLeft();
// For the framework: the user leaves a field of `dialog` for as long as
// this lives.
class LeavingField {
public:
    explicit LeavingField(const Dialog& dialog);
    ~LeavingField();
    LeavingField(const LeavingField&) = delete;
    LeavingField& operator=(const LeavingField&) = delete;

private:
    const Dialog* m_outer;
};

class Dialog : public Window {
public:
    explicit Dialog(const DialogTemplate& t, std::span<const EventEntry> events = {}, Window* parent = nullptr);
    ~Dialog() override;

    // Shows the dialog modally through the backend; returns the value given
    // to EndDialog, or -1 when the dialog is already open.
    int DoModal();
    // Creates the dialog modeless (shown unless its template says hidden).
    bool Create(Window* parent = nullptr);
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }
    bool HasEnded() const { return m_ended; }
    int GetModalResult() const { return m_result; }

    const DialogTemplate& GetTemplate() const { return m_template; }
    std::string DebugName() const override;

    // --- overridables ---
    virtual bool OnInitDialog(); // exchanges data into the controls; true: focus the first input (or the default button)
    virtual void OnOK();         // UpdateData(true), then EndDialog(IDOK) if that succeeded
    virtual void OnCancel();     // EndDialog(IDCANCEL)
    virtual void DoDataExchange(DataExchange& dx);
    bool UpdateData(bool saveAndValidate = true);
    // For the handler of a choice the user has just made (a radio, a check
    // box, a drop-down list) that reads the fields first, as every choice
    // that greys or hides a field must: UpdateData(true), and after a
    // refusal the choice goes back to what `choice` held and shows so, for
    // the handler goes no further.
    bool ReadForRadio(int firstId, int& choice);
    bool ReadForCheck(int id, int& check);
    bool ReadForList(int id, std::string& choice);
    // Reads the fields as UpdateData(true) does, but quietly: a value that
    // does not read is neither told nor stops the others, and the focus
    // stays. What a Default button does first, so that the fields it does
    // not set keep what the user typed and those it sets take its values,
    // whatever they held.
    void UpdateDataQuietly();
    // A check of the dialog's own found what control `id` holds wrong. The
    // rule of the data exchange holds: a control the user can reach is
    // refused (`tell` shows the message, the keyboard goes to the control)
    // and the answer is true; one out of reach is not refused, the answer
    // is false, and its member is to keep the value it had. (A dialog
    // without the control refuses as one that can reach it.)
    bool RefuseField(int id, const std::function<void()>& tell);
    // Whether `id` is bound as a Default button's command (On::Defaults).
    bool IsDefaultsCommand(int id) const;
    // Whether the dialog keeps values of the project. One that keeps none
    // (a product database, whose checks are its file's; an export, whose
    // OK tells a write that failed) is read by no reading of the project,
    // so what it refuses is its own: never reported as outside its list.
    virtual bool KeepsProjectValues() const { return true; }
    // Whether `id` leads the user to a window of the program's input
    // (On::Opens): the only commands a reading of the dialogs sends. A
    // dialog whose buttons choose (the kind of a structure) answers for
    // them.
    virtual bool OpensWindow(int id) const;

    // --- what the dialog refuses ---
    // Every check of the dialog's own (FieldCheck), in the order its OK
    // asks them. None by default: the ranges of its data exchange are all.
    virtual std::vector<FieldCheck> Checks();
    // As OK asks them: each check in order; the first that fails on a
    // field the user can reach is refused (told, the keys go there) and the
    // answer is false. A field out of reach is not refused: it keeps what
    // it held (KeepOutOfReach).
    bool PassesChecks();
    // The same over checks `from` to `to` of `checks` (a part of the list,
    // for an OK that asks a question between two of its checks).
    bool PassesChecks(const std::vector<FieldCheck>& checks, std::size_t from, std::size_t to);
    // As leaving field `id` asks them: its checks marked `onLeaving`.
    bool PassesChecksOf(int id);
    // As leaving cell (col, row) of table `id` asks them: the checks of
    // `checks` marked `onLeaving` at that cell, in order.
    bool PassesChecksOfCell(const std::vector<FieldCheck>& checks, int id, int col, int row);
    // A check failed on field `id`, which the user cannot reach: what the
    // program put there stays. Nothing by default.
    virtual void KeepOutOfReach(int id);
    // The number of the design state that edit `id` shows, when the dialog
    // binds it to one with a range; nothing otherwise.
    virtual std::optional<BoundNumber> BoundNumberOf(int id) const;

    // --- controls ---
    Control* GetDlgItem(int id) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    // Checks `check` and clears the other radio buttons from first to last.
    void CheckRadioButton(int first, int last, int check);
    // The radio buttons of the group that begins at (or holds) `id`, in
    // template order; the group ends before the next control that starts one.
    std::vector<Control*> RadioGroup(int id) const;
    // The same radios in the order the user reads them on the screen (row
    // by row, each from the left): the order of the arrow keys.
    std::vector<Control*> RadioGroupOnScreen(int id) const;
    // The radio of that group the Tab key reaches: the chosen one, or the
    // first on the screen when none is chosen; 0 when none can take the focus.
    int RadioGroupStop(int id) const;
    int GetDefID() const { return m_defId; }
    void SetDefID(int id);
    // The button Enter presses now: the focused push button while it has
    // the focus, otherwise the default button. It is the one that looks
    // like the default.
    int GetEnterId() const;

    // --- focus ---
    int GetFocusId() const { return m_focus; }
    // Moves the focus, firing the kill-focus handler of the control left
    // and then the set-focus handler of the new one. Called from a
    // kill-focus handler, it redirects the move under way instead.
    // A control that is disabled or hidden while it has the focus loses
    // it: the dialog then has none (0), as on the desktop.
    void SetFocus(int id);
    // The dialog sends the keyboard to a control, as Tab does: an edit
    // reached so has its whole text selected, and the control shows that
    // it has the keyboard.
    void GotoDlgCtrl(int id);
    // Puts the focus back on a control without firing handlers: the
    // framework's own return to a control that failed its data exchange.
    void RestoreFocus(int id);
    // Whether the focus was last moved as the keyboard moves it (Tab, the
    // arrow keys, GotoDlgCtrl, a refused value sent back, the dialog's
    // opening focus), not by a click: the control then shows its focus cue.
    bool FocusFromKeyboard() const { return m_focusByKeyboard; }
    // The next (or previous) control the Tab key reaches from `id`: the
    // tab stops of the template, and every radio group as one stop, whether
    // its template marks a radio as a stop or not.
    int NextTabStop(int id, bool forward = true) const;

    // Control rectangles in pixels of the client area.
    Rect MapDialogRect(const DlgRect& r) const;
    Rect GetControlRect(int id) const;

    // Draws one custom control into `rect` of the given DC (a backend that
    // paints it as a widget of its own); Paint draws them with the dialog.
    bool DrawControl(int id, DC& dc, const Rect& rect);

    // --- numbered messages: what records and scripts match them by. A
    // message has its number from its construction: the document watch
    // tells it apart before it opens ---
    void SetMessageNumber(int number) { m_messageNumber = number; }
    int GetMessageNumber() const { return m_messageNumber; }
    void SetMessageText(std::string text) { m_messageText = std::move(text); }
    const std::string& GetMessageText() const { return m_messageText; }
    // The answer a batch run gives when nobody answers (IDCANCEL unless set).
    void SetDefaultAnswer(int result) { m_defaultAnswer = result; }
    int GetDefaultAnswer() const { return m_defaultAnswer; }
    // For a question on the way (continue or correct, go on or cancel): the
    // answer with which the user goes on to what follows, which a reading
    // of the dialogs gives; the default answer unless set.
    void SetGoOnAnswer(int result) { m_goOnAnswer = result; }
    int GetGoOnAnswer() const { return m_goOnAnswer >= 0 ? m_goOnAnswer : m_defaultAnswer; }
    bool HasGoOnAnswer() const { return m_goOnAnswer >= 0; }

    // --- input from the backend: what the user did, each a span of the
    // document watch (DocumentWatch.h). Each returns false
    // when the user could not have done it (no such control, hidden,
    // disabled, the wrong kind) or when a handler kept the focus away.
    bool InputFocus(int id);
    bool InputClick(int id);
    // Presses OK as the user does (the keys leave the field they are in
    // first), but an OK that would end the dialog leaves it open: answers
    // whether it would have ended. For the test that drives one OK over
    // many values, each in a field of its own.
    bool TryOK();
    bool InputDoubleClick(int id);
    bool InputText(int id, std::string_view text);
    bool InputSelect(int id, int index);
    // The drop-down list of a combo box closed (after a pick, or without one).
    bool InputCloseUp(int id);
    // A key with its modifiers (ModShift, ModCtrl, ModAlt).
    bool InputKey(int key, unsigned modifiers = 0);
    // The frame whose accelerators and menus the keys of a modeless dialog
    // reach; null for a modal dialog, or a window one owns, which keeps
    // the user in it until it ends.
    FrameWindow* KeysFrame() const;
    void InputClose() override;
    void SendCommand(int id) override;

    // Called by Control when its state changed.
    void ControlChanged(Control& c);

protected:
    // The key that sent the command being handled (KeyEnter, KeyEscape);
    // 0 when a click, the close box or the program sent it.
    int CommandKey() const { return m_commandKey; }
    void PaintContents(DC& dc) override;

private:
    void BuildControls();
    void Open();
    void Close();
    void FocusFirstTabStop();
    void TakeOpeningFocus();
    bool ChangeFocus(int id, bool byKeyboard = false);
    void ShowTableCell(int id);
    bool Press(Control& c, bool byKeyboard);
    int NextRadio(int id, bool forward) const;
    bool IsCommandChoice(const Control& c) const;
    bool PrepareInput(int id, Control*& c);
    void SendCommandByKey(int id, int key);
    bool InputFrameAccelerator(int key, unsigned modifiers);
    bool InputSpaceInTable(Grid& grid);
    // UpdateData(true); after a refusal `takeBack` puts the choice back as
    // it was and shows it.
    bool ReadOrTakeBack(const std::function<void(DataExchange& show)>& takeBack);

    const DialogTemplate& m_template;
    std::vector<std::unique_ptr<Control>> m_controls;
    int m_defId = IDOK;
    int m_focus = 0;
    int m_focusLostAt = 0; // the control that took the focus with it (disabled or hidden)
    bool m_inFocusChange = false;
    int m_focusRedirect = 0;
    bool m_redirectByKeyboard = false;
    bool m_focusByKeyboard = false;
    int m_commandKey = 0;
    bool m_modal = false;
    bool m_ended = false;
    bool m_tryingOk = false, m_okWouldEnd = false; // TryOK under way; its OK ended
    int m_result = -1;
    int m_messageNumber = 0;
    std::string m_messageText;
    int m_defaultAnswer = IDCANCEL;
    int m_goOnAnswer = -1;
};

} // namespace fw
