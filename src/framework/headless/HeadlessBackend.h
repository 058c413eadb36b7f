#pragma once
// The backend of tests and batch runs: no window system, a scripted user.
//
// A test registers what the user does in a dialog (by resource name, or by
// message number for the numbered message dialogs) and how message boxes
// and file dialogs are answered; everything shown is recorded in order:
//
//   fw::headless::Session s;                      // installs itself for the test
//   s.OnDialog("IDD_GEOMETRY", [](fw::headless::Driver& d) {
//       d.Type(1022, "abc");
//       d.Click(fw::IDOK);                        // "Enter a number."
//       EXPECT_EQ(d.FocusId(), 1022);
//       d.PressEscape();
//   });
//   s.OnMessageBox("Enter a number.", fw::IDOK);
//   CGeometry dlg;
//   dlg.DoModal();
//
// A dialog still open when its script returns is a failure and is closed
// with its default answer. A dialog or message without a script is a
// failure in test mode (unless allowed) and takes its default answer; in
// batch mode it takes its default answer. Either way it is recorded.
// Nothing ever waits: every modal loop returns when its script is done.

#include "framework/gfx/Geometry.h"
#include "framework/ui/Backend.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw {
class Dialog;
class Window;
} // namespace fw

namespace fw::headless {

class Driver;

enum class Mode { Test, Batch };
enum class Times { Once, Always };
enum class ShownKind { Dialog, MessageBox, FileDialog };

// One entry of the record: a dialog, message box or file dialog shown.
struct Shown {
    ShownKind kind = ShownKind::Dialog;
    std::string name;  // resource name of a dialog; the initial path of a file dialog
    int resourceId = 0;
    std::string caption;
    int number = 0;    // message number of a numbered message dialog
    std::string text;  // message text (message boxes, numbered messages); the path of a file dialog
    int result = 0;    // the dialog's or message box's result; IDOK/IDCANCEL for a file dialog
    bool scripted = false;
};

// One paint of a window: the rectangles that were invalid, and the texts drawn.
struct PaintRecord {
    std::string window;
    const Window* target = nullptr;
    std::vector<Rect> rects;
    std::vector<std::string> texts;
};

using DialogScript = std::function<void(Driver&)>;

// Where failures of scripts go: the test main reports them to the test.
// Without a handler they are written to the standard error stream.
// Returns the handler it replaces.
std::function<void(const std::string&)> SetFailureHandler(std::function<void(const std::string&)> handler);
void ReportFailure(const std::string& what);

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Mode mode = Mode::Batch);
    ~HeadlessBackend() override;
    Mode GetMode() const { return m_mode; }

    // --- scripts; the first unused one that matches is taken ---
    void OnDialog(std::string resourceName, DialogScript script, Times times = Times::Once);
    void OnMessage(int number, DialogScript script, Times times = Times::Once);
    void OnMessageBox(std::string text, int answer, Times times = Times::Once);
    void OnAnyMessageBox(int answer, Times times = Times::Once);
    // The path the user picks, or nothing for Cancel.
    void OnFileDialog(std::optional<std::string> path, Times times = Times::Once);
    // Unscripted dialogs and messages are no failure (test mode).
    void AllowUnscripted(bool allow = true) { m_allowUnscripted = allow; }
    // Descriptions of one-shot scripts not used yet.
    std::vector<std::string> UnusedScripts() const;

    // --- the record ---
    const std::vector<Shown>& Record() const { return m_record; }
    // Texts of the message boxes and numbered messages, in order.
    std::vector<std::string> MessageTexts() const;
    // Resource names of the dialogs, in order.
    std::vector<std::string> DialogNames() const;
    void ClearRecord() { m_record.clear(); }

    // --- painting: after every scripted action the windows with pending
    // paints are painted into recording devices of their client size ---
    void FlushPaints();
    const std::vector<PaintRecord>& Paints() const { return m_paints; }
    void ClearPaints() { m_paints.clear(); }
    // Whether a paint of the window had `rect` invalid (within one of its rectangles).
    bool Repainted(const Window& window, const Rect& rect) const;
    int PaintCount(const Window& window) const;

    int WaitCursorDepth() const { return m_waitDepth; }
    int WaitCursorShown() const { return m_waitShown; }

    // --- Backend ---
    void RunModal(Dialog& dlg) override;
    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    void PaintNow(Window& window) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    enum class ScriptKind { Dialog, Message, MessageBox, FileDialog };
    struct Script {
        ScriptKind kind;
        std::string name;   // resource name, message-box text ("" any)
        int number = 0;
        DialogScript run;
        int answer = 0;
        std::optional<std::string> path;
        bool repeat = false;
        bool used = false;
        std::string Describe() const;
    };
    Script* Take(ScriptKind kind, const std::string& name, int number);
    void Unscripted(const std::string& what);
    void PaintWindow(Window& window);

    Mode m_mode;
    bool m_allowUnscripted = false;
    std::vector<Script> m_scripts;
    std::vector<Shown> m_record;
    std::vector<PaintRecord> m_paints;
    int m_waitDepth = 0;
    int m_waitShown = 0;
};

// A headless backend installed for as long as it lives (test mode by
// default), the previous backend restored afterwards. One-shot scripts
// still unused at its end are failures.
class Session : public HeadlessBackend {
public:
    explicit Session(Mode mode = Mode::Test);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The innermost session alive, or null.
    static Session* Current();

private:
    Backend* m_previous;
    Session* m_outer;
};

} // namespace fw::headless
