#pragma once
// The desktop backend: every window model becomes a Qt widget (a dialog a
// QDialog with its controls, the frame a QMainWindow, a plain window a
// drawn widget), and what the user does goes back through the models'
// Input functions. Needs a QApplication; install it with ScopedQtBackend.

#include "framework/gfx/DC.h"
#include "framework/ui/Backend.h"
#include "framework/ui/DialogTemplate.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class QChar;
class QDialog;
class QObject;
class QTimer;
class QWidget;

namespace fw {
class Dialog;
class FrameWindow;
class PrintService;
} // namespace fw

namespace fw::qt {

class Surface;

// The bitmap of a resource name (picture controls, picture-button faces,
// toolbar buttons); a null bitmap when the program has none.
using BitmapProvider = std::function<Bitmap(std::string_view name)>;

// A key or mouse press as the program's input filter sees it: a plain key,
// a key with Alt (or F10), a mouse button in a window's client area, or
// on its frame.
enum class Press { Key, SysKey, LeftButton, RightButton, MiddleButton, NcLeftButton, NcRightButton, NcMiddleButton };
// Offered every press before any window sees it, in modal loops too;
// true when the filter took it (the press then goes no further).
using InputFilter = std::function<bool(Press press)>;
// The pointer rests on a menu item or toolbar button of the main window
// with this command (0: on none any more); for the fly-by prompt.
using PromptHandler = std::function<void(FrameWindow& frame, int commandId)>;

class InputFilterObject;
class KeyboardWatch;

class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // --- Backend ---
    void RunModal(Dialog& dlg) override;
    void EndModal(Dialog& dlg) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    void WindowCreated(Window& w) override;
    void WindowDestroyed(Window& w) override;
    void WindowChanged(Window& w) override;
    void ControlChanged(Window& w, Control& c) override;
    void FocusChanged(Window& w, int controlId) override;
    void WindowActivated(Window& w) override;
    void Invalidated(Window& w) override;
    void PaintNow(Window& w) override;
    void TimerChanged(Window& w, int id) override;
    void MenuChanged(FrameWindow& frame) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void TasksPosted() override;
    Size WorkAreaSize() const override;

    // --- for the program, captures and tests ---
    // The widget that shows a window (null when it has none).
    QWidget* WidgetOf(const Window& w) const;
    // The widget of a dialog's control (null when it has none: custom areas are drawn by the dialog).
    QWidget* ControlWidget(const Dialog& dlg, int id) const;
    // Called once each time a modal dialog, message box or file dialog has
    // been shown and its loop runs; `model` is null for message boxes and
    // file dialogs. Tests act as the user from here.
    using ShowHook = std::function<void(QWidget& widget, Window* model)>;
    void SetShowHook(ShowHook hook) { m_showHook = std::move(hook); }
    void SetBitmapProvider(BitmapProvider provider) { m_bitmaps = std::move(provider); }
    Bitmap FindBitmap(std::string_view name) const;
    // Pictures drawn as code at the size a button shows them, so that their
    // lines and letters are laid out for that size; false for an unknown name.
    using PictureDrawer = std::function<bool(std::string_view name, DC& dc, const Rect& rect)>;
    void SetPictureDrawer(PictureDrawer drawer);
    // The picture drawn at that size; a null bitmap when the drawer does not know it.
    Bitmap DrawPicture(std::string_view name, Size size) const;
    bool DrawNamedPicture(std::string_view name, DC& dc, const Rect& rect) override;
    // The drawer itself (null when none), for a check that records what a face shows.
    const PictureDrawer& GetPictureDrawer() const { return m_drawer; }
    // Whether the program gave any pictures at all, and whether it has this one.
    bool HasPictures() const { return m_bitmaps || m_drawer; }
    bool HasPicture(std::string_view name) const;
    // Null: no filter.
    void SetInputFilter(InputFilter filter);
    void SetPromptHandler(PromptHandler handler) { m_prompt = std::move(handler); }
    // Called by the main window when the pointer moves onto a command or off it.
    void ShowPrompt(FrameWindow& frame, int commandId);

    // --- used by the widgets ---
    // Runs a user action on a window model, then brings its widgets up to
    // date. Focus changes that Qt reports while a window's own action runs
    // (a handler showing a message) are not the user's and are ignored;
    // the keyboard goes where the model's focus is only when the action
    // moved that focus.
    void Deliver(Window& w, const std::function<void()>& action);
    bool IsBusy(const Window& w) const;
    bool IsSettingFocus() const { return m_settingFocus > 0; }
    // Whether invalidations are the backend's own (a paint covering an exposed area).
    bool SuppressInvalidate() const { return m_suppressInvalidate > 0; }
    struct Suppress {
        explicit Suppress(int& counter) : c(counter) { ++c; }
        ~Suppress() { --c; }
        int& c;
    };
    int& SuppressCounter() { return m_suppressInvalidate; }
    void AnnounceShown(QWidget& widget, Window* model);
    // Runs a dialog of Qt's own (a message box, the file and printer
    // dialogs, the print preview and set-up) modally, announced as shown;
    // the window that had the keyboard before takes it again
    // (ReturnKeyboard). Returns the dialog's result.
    int ExecDialog(QDialog& dialog);
    // Once the modal window `leaving` has closed: the keyboard goes where
    // KeyboardHome says, and `previous` (the window that had it before
    // the modal window), where the program hid it meanwhile, takes it
    // again when the program shows it, unless the user has gone on
    // elsewhere by then.
    void ReturnKeyboard(QWidget* previous, QWidget* leaving);
    // The keyboard goes to a window (activated, the control its model
    // focuses taking the keys) or, while a modal window holds the user,
    // to that modal window; null: nowhere new.
    void GiveKeyboard(QWidget* window);
    // Where the keyboard goes once `leaving` has closed or hidden: to
    // `preferred` (the window that had it before), as far as a running
    // modal window lets it, else to that modal window, else to the
    // nearest shown owner of `leaving`, else to the main window.
    QWidget* KeyboardHome(QWidget* preferred, QWidget* leaving) const;
    // The last window that had (or was given) the keyboard, popups aside.
    QWidget* KeyboardWindow() const;
    // The main window's widget, null before it exists.
    QWidget* MainWidget() const;
    // F10, Alt or Alt+letter in the main window or a modeless window of
    // it opens the main window's menu with that mnemonic (a null one: the
    // first menu); false where there is no such menu or window.
    bool OpenFrameMenu(QWidget& from, QChar mnemonic);

private:
    Surface* SurfaceOf(const Window& w) const;
    Surface* SurfaceOfWidget(const QWidget* widget) const;
    void SchedulePurge();
    void SyncFocus(Window& w);
    // The windows in the middle of a user's action shown as their models
    // now hold them: a message opened by the action is read over them.
    void SyncBusyWindows();

    std::map<const Window*, Surface*> m_surfaces;
    std::map<std::pair<const Window*, int>, QTimer*> m_timers;
    std::map<const Window*, int> m_busy;
    std::set<const Window*> m_focusMoved; // the program moved the focus while busy
    std::unique_ptr<QObject> m_context; // parent of timers, receiver of queued calls
    std::function<void(const std::string&)> m_previousLateReport;
    ShowHook m_showHook;
    BitmapProvider m_bitmaps;
    PictureDrawer m_drawer;
    mutable std::map<std::pair<std::string, std::pair<int, int>>, Bitmap> m_drawn; // by name and size
    PromptHandler m_prompt;
    std::unique_ptr<InputFilterObject> m_inputFilter;
    std::unique_ptr<KeyboardWatch> m_keyboard;
    int m_settingFocus = 0;
    int m_suppressInvalidate = 0;
    bool m_purgePending = false;
    // The folder of the last file chosen in a file dialog: the next dialog
    // that names no folder of its own starts there.
    std::string m_lastFileFolder;
    friend class Surface;
    friend class DialogWidget;
    friend class KeyboardWatch;
};

// Hands the backend the program's pictures drawn as code: each picture
// drawn once at its natural size `size(name)` for picture controls and
// toolbars, then kept (a picture button asks for its face at every paint),
// and drawn at a button's own size for picture buttons.
void InstallPictures(QtBackend& backend, std::function<Size(std::string_view name)> size, QtBackend::PictureDrawer draw);

// Installs a Qt backend for as long as it lives: the backend, the dialog
// base units measured with the real dialog fonts, and the Qt print
// service; restores what was there before.
class ScopedQtBackend {
public:
    ScopedQtBackend();
    ~ScopedQtBackend();
    ScopedQtBackend(const ScopedQtBackend&) = delete;
    ScopedQtBackend& operator=(const ScopedQtBackend&) = delete;
    QtBackend& Backend() { return *m_backend; }

private:
    std::unique_ptr<QtBackend> m_backend;
    std::unique_ptr<PrintService> m_print;
    fw::Backend* m_previousBackend;
    PrintService* m_previousPrint;
    BaseUnitsFunction m_previousUnits;
};

} // namespace fw::qt
