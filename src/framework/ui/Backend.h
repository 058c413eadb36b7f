#pragma once
// What shows the models to a user: the Qt backend for the program, the
// headless backend for tests and batch runs. One backend is active at a
// time. The models call it; it reports the user's actions back through the
// models' Input functions.

#include "framework/gfx/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace fw {

class Control;
class DC;
class Dialog;
class FrameWindow;
class Window;
struct FileDialogRequest;
struct MessageBoxRequest;

class Backend {
public:
    virtual ~Backend();

    // Runs the modal loop of a dialog that has been initialised, until
    // EndDialog. Returns at once when the dialog has already ended.
    virtual void RunModal(Dialog& dlg) = 0;
    // EndDialog was called: a running modal loop is to stop.
    virtual void EndModal(Dialog&) {}
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;

    // Model changes a backend mirrors onto its widgets.
    virtual void WindowCreated(Window&) {}
    virtual void WindowDestroyed(Window&) {}
    virtual void WindowChanged(Window&) {} // caption, visibility, colours, size
    virtual void ControlChanged(Window&, Control&) {}
    virtual void FocusChanged(Window&, int /*controlId*/) {}
    // The window is to take the keyboard (SetActiveWindow), once it shows.
    virtual void WindowActivated(Window&) {}
    virtual void Invalidated(Window&) {}
    // UpdateWindow: paint what is pending now.
    virtual void PaintNow(Window&) {}
    virtual void TimerChanged(Window&, int /*id*/) {} // set or killed; ask the window
    virtual void MenuChanged(FrameWindow&) {}
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    // A worker thread queued a task for the user-interface thread
    // (UiTasks.h). Called on the worker's thread: a backend with an event
    // loop wakes it to run RunPostedTasks there.
    virtual void TasksPosted() {}
    // Draws the named picture (what a picture control of that name shows)
    // scaled into `rect`, for a dialog that draws a picture in its own
    // drawing; false where the backend has no picture of that name.
    virtual bool DrawNamedPicture(std::string_view /*name*/, DC& /*dc*/, const Rect& /*rect*/) { return false; }
    // The part of the screen a window may take, in pixels (without the
    // desktop's own bars). A backend without a screen answers that of a
    // common one, so that a window sized to it is sized alike everywhere.
    virtual Size WorkAreaSize() const { return Size{1024, 768}; }
};

// The active backend; a quiet one that gives every dialog and message its
// default answer until another is installed.
Backend& GetBackend();
// Installs a backend (null: the quiet default) and returns the previous one.
Backend* SetBackend(Backend* backend);

} // namespace fw
