#pragma once
// The scripted user's hands on one window: what a user can do to a dialog,
// each action checked as a user would be limited (no typing into a hidden,
// disabled or read-only control), and pending paints run after each one.
// An action the user could not have done is a failure of the script.
//
// An action on a control gives it the focus first, as a click or a key on
// the screen does (Click, DoubleClick, Type, SelectIndex, SelectString,
// PickFromList, TypeCell, ClickCell, PressCellButton, SetFocus). When the
// control being left keeps the focus (a value its dialog refuses, after the
// one message that says why), or a table keeps the user on the cell he
// leaves for another (a value it refuses), the action is lost, as on the
// screen: nothing typed, selected, opened or clicked, and no failure of
// the script.
//
// Each action means what the same action means on the screen (the Qt
// backend), with these differences:
// - PressKey with ModAlt goes to the frame's accelerators only: no
//   Alt+letter mnemonic presses a button here (Click it), and an Alt+letter
//   that no control answers, which types nothing on the screen, does
//   nothing here either.
// - SetFocus puts the focus on a push button without pressing it; on the
//   screen only Tab does that (a click on a button presses it).
// - Type replaces the whole text at once; on the screen each key is one
//   change of the text.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>

namespace fw {
class Control;
class Dialog;
class Window;
} // namespace fw

namespace fw::headless {

class HeadlessBackend;

class Driver {
public:
    Driver(HeadlessBackend& backend, Window& window);

    fw::Dialog& Dialog() const; // the window as a dialog (a failure when it is not one)
    fw::Window& Window() const { return m_window; }
    bool IsOpen() const;        // created and not ended

    // --- controls of a dialog ---
    // Moves the focus to the edit (or editable combo) and replaces its text.
    void Type(int id, std::string_view text);
    void Click(int id);          // buttons, check boxes, radio buttons, notifying statics
    void DoubleClick(int id);
    // Clicks a check box or radio button when its state is not the wanted one.
    void Check(int id, bool checked = true);
    void SelectIndex(int id, int index);
    // Selects the item with this text (a failure when there is none).
    void SelectString(int id, std::string_view item);
    // Opens the drop-down list of a combo box, picks an item and closes
    // the list: the selection change, then the close-up.
    void PickFromList(int id, int index);
    // Opens and closes the drop-down list without a pick.
    void CloseUp(int id);
    // Grid controls: types into a cell (the change is reported when the
    // cell is left), leaves the cell being edited, clicks a cell (on a
    // button cell the click presses its button, as on the screen).
    void TypeCell(int id, int col, int row, std::string_view text);
    void LeaveCell(int id);
    void ClickCell(int id, int col, int row);
    // Presses the button of a button cell (the focus to the table, the
    // click on the cell, then the button).
    void PressCellButton(int id, int col, int row);
    void SetFocus(int id);
    void PressEnter();
    void PressEscape();
    void PressTab();
    // Any key with its modifiers (fw::ModCtrl...), as a keyboard sends it.
    void PressKey(int key, unsigned modifiers = 0);
    void F1();
    void Close();                // the close box

    // --- the window ---
    void MouseMove(int x, int y, unsigned flags = 0);
    void LeftClick(int x, int y, unsigned flags = 0); // button down and up
    void RightClick(int x, int y, unsigned flags = 0);
    void FireTimer(int id);      // a failure when the timer is not set
    // Runs what worker threads posted to the user-interface thread; with
    // `wait`, first waits until something is posted.
    void RunPostedTasks(bool wait = true);
    // Runs posted tasks until the dialog has ended.
    void RunPostedTasksUntilClosed();
    void Resize(int cx, int cy);

    // --- what the user sees ---
    std::string Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    int IsChecked(int id) const;
    int CurSel(int id) const;
    int FocusId() const;
    fw::Control* Control(int id) const; // null (and a failure) when there is none

private:
    bool Usable(const char* action) const;
    bool TakeFocus(int id);
    bool Select(int id, int index); // SelectIndex; false when nothing was selected

    fw::Control* Require(int id, const char* action) const;
    void Refused(const char* action, int id, const std::string& why) const;
    void After();

    HeadlessBackend& m_backend;
    fw::Window& m_window;
    fw::Dialog* m_dialog;
};

} // namespace fw::headless
