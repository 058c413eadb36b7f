/*
 * Plays the user for a window, so that a script can type, click, pick and press keys without a
 * screen. Control actions share one course: check that the window is open, find the control,
 * refuse what a user could not do through ReportFailure, then hand the input to the dialog or grid
 * and flush the paints. Many actions move the focus first; when a handler keeps it elsewhere, the
 * action is dropped without a failure. Since handlers may close the window midway, some actions
 * ask IsOpen again between two steps.
 */
#include "framework/headless/Driver.h"

#include "framework/grid/Grid.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/UiTasks.h"

#include <cstdlib>

namespace fw::headless {

// m_dialog is null for a window that is no dialog. Mouse, timer, size, help and close input still
// work then, while anything aimed at a control fails in Require.
Driver::Driver(HeadlessBackend& backend, fw::Window& window)
    : m_backend(backend), m_window(window), m_dialog(dynamic_cast<fw::Dialog*>(&window))
{
}

fw::Dialog& Driver::Dialog() const
{
    if (!m_dialog) {
        ReportFailure("window \"" + m_window.DebugName() + "\" is not a dialog");
        std::abort(); // a script written for another window: nothing sensible to go on with
    }
    return *m_dialog;
}

// A dialog that has ended counts as closed even while its window still exists.
bool Driver::IsOpen() const { return m_window.IsCreated() && !(m_dialog && m_dialog->HasEnded()); }

bool Driver::Usable(const char* action) const
{
    if (IsOpen()) return true;
    ReportFailure(std::string(action) + ": " + m_window.DebugName() + " is no longer open");
    return false;
}

void Driver::Refused(const char* action, int id, const std::string& why) const
{
    ReportFailure(std::string(action) + " " + std::to_string(id) + " in " + m_window.DebugName() + ": " + why);
}

fw::Control* Driver::Require(int id, const char* action) const
{
    // Reports the failure itself, so callers simply return on null. A non-null result also proves
    // that m_dialog is set, which is why they use it afterwards without a test.
    if (!m_dialog) {
        ReportFailure(std::string(action) + ": " + m_window.DebugName() + " has no controls");
        return nullptr;
    }
    fw::Control* c = m_dialog->GetDlgItem(id);
    if (!c) Refused(action, id, "no such control");
    return c;
}

// Flushing after the input means that repaints it caused are done before the script's next step.
void Driver::After() { m_backend.FlushPaints(); }

namespace {
// Why the user cannot act on the control, or "" when he can.
std::string Unreachable(const fw::Control& c)
{
    if (!c.IsWindowVisible()) return "the control is hidden";
    if (!c.IsWindowEnabled()) return "the control is disabled";
    return {};
}
} // namespace

void Driver::Type(int id, std::string_view text)
{
    if (!Usable("Type")) return;
    fw::Control* c = Require(id, "Type into");
    if (!c) return;
    // why holds the first reason found; each later test runs only while it is empty, so the report
    // names a single cause.
    std::string why = Unreachable(*c);
    if (why.empty() && c->IsReadOnly()) why = "the control is read-only";
    // A drop-down list has no edit field, so only the other combo styles accept typing.
    const bool editable =
        c->Kind() == ControlKind::Edit || (c->Kind() == ControlKind::ComboBox && !c->HasStyle(st::DropList));
    if (why.empty() && !editable) why = "the control takes no typing";
    if (!why.empty()) return Refused("Type into", id, why);
    // The order matters: taking the focus runs handlers that may refuse it or end the dialog, and
    // text is sent only if neither happened. A refusal by InputText itself is a failure.
    if (TakeFocus(id) && IsOpen() && !m_dialog->InputText(id, text)) Refused("Type into", id, "the control takes no typing");
    After();
}

void Driver::Click(int id)
{
    if (!Usable("Click")) return;
    fw::Control* c = Require(id, "Click");
    if (!c) return;
    // Refused returns nothing, so returning its call reports and leaves in one statement.
    if (std::string why = Unreachable(*c); !why.empty()) return Refused("Click", id, why);
    // A click the handlers made lost (the focus kept elsewhere) is what the
    // user would see happen: no failure.
    bool clickable = c->IsButton() || c->Kind() == ControlKind::CheckBox || c->Kind() == ControlKind::Radio ||
                     ((c->Kind() == ControlKind::Static || c->Kind() == ControlKind::Picture) && c->HasStyle(st::Notify));
    if (!clickable) return Refused("Click", id, "the control takes no clicks");
    m_dialog->InputClick(id);
    After();
}

void Driver::DoubleClick(int id)
{
    if (!Usable("DoubleClick")) return;
    fw::Control* c = Require(id, "DoubleClick");
    if (!c) return;
    if (std::string why = Unreachable(*c); !why.empty()) return Refused("DoubleClick", id, why);
    m_dialog->InputDoubleClick(id);
    After();
}

void Driver::Check(int id, bool checked)
{
    if (!Usable("Check")) return;
    fw::Control* c = Require(id, "Check");
    if (!c) return;
    if (c->Kind() != ControlKind::CheckBox && c->Kind() != ControlKind::Radio)
        return Refused("Check", id, "not a check box or radio button");
    // Already in the wanted state: no click is sent and no handler runs. This comes before the
    // check for hidden or disabled controls, which is left to Click.
    if ((c->GetCheck() == BST_CHECKED) == checked) return;
    // A click on a checked radio button would not clear it, so the request is refused.
    if (c->Kind() == ControlKind::Radio && !checked) return Refused("Check", id, "a radio button is cleared by checking another");
    Click(id);
}

void Driver::SelectIndex(int id, int index) { Select(id, index); }

bool Driver::Select(int id, int index)
{
    // False means that the item was refused or the focus stayed elsewhere; PickFromList uses that
    // to decide whether there is a list to close.
    if (!Usable("SelectIndex")) return false;
    fw::Control* c = Require(id, "Select in");
    if (!c) return false;
    std::string why = Unreachable(*c);
    if (why.empty() && c->Kind() != ControlKind::ComboBox && c->Kind() != ControlKind::ListBox)
        why = "not a combo or list box";
    // Valid positions run from 0 to GetCount() - 1, so -1 cannot be used to clear the selection,
    // and an empty list refuses every index.
    if (why.empty() && (index < 0 || index >= c->GetCount()))
        why = "no item " + std::to_string(index) + " of " + std::to_string(c->GetCount());
    if (!why.empty()) {
        Refused("Select in", id, why);
        return false;
    }
    bool selected = TakeFocus(id);
    if (selected && IsOpen() && !m_dialog->InputSelect(id, index)) {
        Refused("Select in", id, "the selection was not taken");
        selected = false;
    }
    After();
    return selected;
}

void Driver::SelectString(int id, std::string_view item)
{
    // Only turns the text into a position; whether the window is open and the control can be
    // reached is checked by Select.
    fw::Control* c = Require(id, "Select in");
    if (!c) return;
    int index = c->FindStringExact(-1, item);
    if (index < 0) return Refused("Select in", id, "no item \"" + std::string(item) + "\"");
    SelectIndex(id, index);
}

// Meant for combo boxes: on a list box the selection would succeed but CloseUp would then report a
// failure.
void Driver::PickFromList(int id, int index)
{
    // A list that could not take the focus never opened: nothing to close.
    if (Select(id, index)) CloseUp(id);
}

void Driver::CloseUp(int id)
{
    if (!Usable("CloseUp")) return;
    fw::Control* c = Require(id, "Close the list of");
    if (!c) return;
    std::string why = Unreachable(*c);
    if (why.empty() && c->Kind() != ControlKind::ComboBox) why = "not a combo box";
    // The list is closed inside the condition, so it happens only when no earlier reason stands
    // against it.
    if (why.empty() && !m_dialog->InputCloseUp(id)) why = "the list could not close";
    if (!why.empty()) Refused("Close the list of", id, why);
    After();
}

void Driver::TypeCell(int id, int col, int row, std::string_view text)
{
    // A table is no window: the document watch spans what it reports here.
    fw::WatchedSpan watched;
    if (!Usable("TypeCell")) return;
    fw::Control* c = Require(id, "Type into a cell of");
    if (!c) return;
    std::string why = Unreachable(*c);
    // This test must precede the next one, which calls through the grid pointer; a control without
    // a grid stops here.
    if (why.empty() && !c->GetGrid()) why = "not a grid";
    if (why.empty() && !c->GetGrid()->TakesText(col, row, text))
        why = "cell (" + std::to_string(col) + ", " + std::to_string(row) + ") cannot be edited";
    if (!why.empty()) return Refused("Type into a cell of", id, why);
    // A cell being left that its table refuses keeps the user: the typing is lost.
    if (TakeFocus(id) && IsOpen()) c->GetGrid()->TypeCell(col, row, text);
    After();
}

void Driver::LeaveCell(int id)
{
    fw::WatchedSpan watched;
    // Unlike the other cell actions, this neither moves the focus nor refuses a hidden or disabled
    // grid.
    if (!Usable("LeaveCell")) return;
    fw::Control* c = Require(id, "Leave a cell of");
    if (!c) return;
    if (!c->GetGrid()) return Refused("Leave a cell of", id, "not a grid");
    c->GetGrid()->LeaveCell();
    After();
}

// An action on a control gives it the focus first, as the window system's
// click does: a field left with a value its dialog refuses keeps the focus,
// and the action is lost (what the user sees happen, no failure).
bool Driver::TakeFocus(int id)
{
    // A control that already has the focus is not focused again, so its focus handling does not
    // run a second time. The dialog pointer is used unchecked: call this only after Require has
    // found the control.
    return m_dialog->GetFocusId() == id || m_dialog->InputFocus(id);
}

void Driver::ClickCell(int id, int col, int row)
{
    fw::WatchedSpan watched;
    if (!Usable("ClickCell")) return;
    fw::Control* c = Require(id, "Click a cell of");
    if (!c) return;
    std::string why = Unreachable(*c);
    if (why.empty() && !c->GetGrid()) why = "not a grid";
    // A null grid is refused here, so the calls below can rely on one. PressButton is tried first,
    // and its false result makes the action a plain click on the cell.
    if (!why.empty()) return Refused("Click a cell of", id, why);
    // On a button cell the click presses its button, as on the screen.
    if (TakeFocus(id) && !c->GetGrid()->PressButton(col, row)) c->GetGrid()->Click(col, row);
    After();
}

void Driver::PressCellButton(int id, int col, int row)
{
    fw::WatchedSpan watched;
    if (!Usable("PressCellButton")) return;
    fw::Control* c = Require(id, "Press a button cell of");
    if (!c) return;
    std::string why = Unreachable(*c);
    if (why.empty() && !c->GetGrid()) why = "not a grid";
    // Stricter than ClickCell: a script that names the wrong cell gets a failure here, where
    // ClickCell would just click it.
    if (why.empty() && c->GetGrid()->StyleAt(col, row).type != fw::CellType::Button)
        why = "cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is no button";
    if (!why.empty()) return Refused("Press a button cell of", id, why);
    if (TakeFocus(id)) c->GetGrid()->PressButton(col, row);
    After();
}

void Driver::SetFocus(int id)
{
    if (!Usable("SetFocus")) return;
    fw::Control* c = Require(id, "Focus");
    if (!c) return;
    std::string why = Unreachable(*c);
    // Separates a control that cannot take the focus at all, which is a failure, from one whose
    // focus a handler turns away.
    if (why.empty() && !c->CanTakeFocus()) why = "the control takes no focus";
    if (why.empty()) m_dialog->InputFocus(id); // a handler keeping the focus is no failure
    else Refused("Focus", id, why);
    After();
}

void Driver::PressEnter()
{
    // On a window that is no dialog the key is dropped silently; a closed window is still
    // reported, because Usable is asked first. The other key actions do the same.
    if (!Usable("PressEnter") || !m_dialog) return;
    m_dialog->InputKey(KeyEnter);
    After();
}

void Driver::PressEscape()
{
    if (!Usable("PressEscape") || !m_dialog) return;
    m_dialog->InputKey(KeyEscape);
    After();
}

void Driver::PressTab()
{
    if (!Usable("PressTab") || !m_dialog) return;
    m_dialog->InputKey(KeyTab);
    After();
}

void Driver::PressKey(int key, unsigned modifiers)
{
    if (!Usable("PressKey") || !m_dialog) return;
    m_dialog->InputKey(key, modifiers);
    After();
}

void Driver::F1()
{
    if (!Usable("F1")) return;
    // Goes to the window and not the dialog, so help also works where the key actions do nothing.
    m_window.InputHelp();
    After();
}

void Driver::Close()
{
    if (!Usable("Close")) return;
    m_window.InputClose();
    After();
}

void Driver::MouseMove(int x, int y, unsigned flags)
{
    if (!Usable("MouseMove")) return;
    m_window.InputMouse(EventKind::MouseMove, flags, Point{x, y});
    After();
}

void Driver::LeftClick(int x, int y, unsigned flags)
{
    if (!Usable("LeftClick")) return;
    // As in Win32 mouse messages, the button's own flag is set while it goes down and absent when
    // it comes up.
    m_window.InputMouse(EventKind::LButtonDown, flags | MK_LBUTTON, Point{x, y});
    // The press alone may close the window; the release is then left out.
    if (IsOpen()) m_window.InputMouse(EventKind::LButtonUp, flags, Point{x, y});
    After();
}

void Driver::RightClick(int x, int y, unsigned flags)
{
    if (!Usable("RightClick")) return;
    m_window.InputMouse(EventKind::RButtonDown, flags | MK_RBUTTON, Point{x, y});
    if (IsOpen()) m_window.InputMouse(EventKind::RButtonUp, flags, Point{x, y});
    After();
}

void Driver::FireTimer(int id)
{
    if (!Usable("FireTimer")) return;
    // Runs the timer's handler at once instead of waiting for its interval. A timer that was not
    // set could not fire for a user either, so that is a failure.
    if (!m_window.HasTimer(id)) {
        ReportFailure("timer " + std::to_string(id) + " of " + m_window.DebugName() + " is not set");
        return;
    }
    m_window.InputTimer(id);
    After();
}

void Driver::RunPostedTasks(bool wait)
{
    // There is no check for an open window, so tasks can also be run after it has closed. The fw::
    // prefix is needed below, as the plain name would find this member function.
    if (wait) fw::WaitForPostedTask();
    fw::RunPostedTasks();
    After();
}

// Each round waits for a posted task, so something must be posted that in the end closes the
// window. If it is already closed, nothing is run.
void Driver::RunPostedTasksUntilClosed()
{
    while (IsOpen()) RunPostedTasks(true);
}

void Driver::Resize(int cx, int cy)
{
    if (!Usable("Resize")) return;
    m_window.InputSize(cx, cy);
    After();
}

std::string Driver::Text(int id) const
{
    // Reading a control does not ask whether the window is open or the control visible. A missing
    // control is reported by Require, and this and the queries below then return a neutral value:
    // "", false, BST_UNCHECKED or -1.
    fw::Control* c = Control(id);
    return c ? c->GetWindowText() : std::string();
}

bool Driver::IsEnabled(int id) const
{
    fw::Control* c = Control(id);
    return c && c->IsWindowEnabled();
}

bool Driver::IsVisible(int id) const
{
    fw::Control* c = Control(id);
    return c && c->IsWindowVisible();
}

int Driver::IsChecked(int id) const
{
    fw::Control* c = Control(id);
    // Returns the BST_ state and not a bool, so compare it with BST_CHECKED.
    return c ? c->GetCheck() : BST_UNCHECKED;
}

int Driver::CurSel(int id) const
{
    fw::Control* c = Control(id);
    return c ? c->GetCurSel() : -1;
}

// Gives 0 for a window that is no dialog and, unlike the queries above, reports no failure.
int Driver::FocusId() const { return m_dialog ? m_dialog->GetFocusId() : 0; }

fw::Control* Driver::Control(int id) const { return Require(id, "Look at"); }

} // namespace fw::headless
