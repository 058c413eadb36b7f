/*
 * Plays the user's part for dialogs, message boxes and file dialogs: each one is matched against
 * the registered scripts, answered from the match or with a default, and entered in the record.
 * Take picks a script and marks it used, so that one-shot scripts left over can be listed and
 * reported when a Session is destroyed. Failures go through ReportFailure to one handler shared by
 * the whole process. Painting runs beside this: FlushPaints looks for windows with pending paints
 * and PaintWindow draws each into a recording device.
 */
#include "framework/headless/HeadlessBackend.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>

namespace fw::headless {

namespace {
// A function-local static is constructed on first use, so a handler can be set even while another
// file's statics are being initialised.
std::function<void(const std::string&)>& FailureHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

// Top of a stack of sessions linked through m_outer.
Session* g_session = nullptr;

// A paint that keeps invalidating its window would never settle.
constexpr int kMaxPaintPasses = 100;
} // namespace

std::function<void(const std::string&)> SetFailureHandler(std::function<void(const std::string&)> handler)
{
    // After the swap the parameter holds the old handler, which is what the caller gets back.
    // Passing an empty function returns failures to the standard error stream.
    std::swap(FailureHandler(), handler);
    return handler;
}

void ReportFailure(const std::string& what)
{
    if (FailureHandler())
        FailureHandler()(what);
    else
        std::fprintf(stderr, "headless: %s\n", what.c_str());
}

HeadlessBackend::HeadlessBackend(Mode mode) : m_mode(mode) {}
HeadlessBackend::~HeadlessBackend() = default;

std::string HeadlessBackend::Script::Describe() const
{
    switch (kind) {
    case ScriptKind::Dialog: return "dialog " + name;
    case ScriptKind::Message: return "message No." + std::to_string(number);
    case ScriptKind::MessageBox: return name.empty() ? std::string("any message box") : "message box \"" + name + "\"";
    case ScriptKind::FileDialog: return "file dialog";
    }
    return {};
}

void HeadlessBackend::OnDialog(std::string resourceName, DialogScript script, Times times)
{
    // The values follow the member order of Script: kind, name, number, run, answer, path, repeat.
    // `used` is left out and starts false. A member added in between shifts the values here and in
    // the other registrations.
    m_scripts.push_back(Script{ScriptKind::Dialog, std::move(resourceName), 0, std::move(script), 0, {}, times == Times::Always});
}

void HeadlessBackend::OnMessage(int number, DialogScript script, Times times)
{
    m_scripts.push_back(Script{ScriptKind::Message, {}, number, std::move(script), 0, {}, times == Times::Always});
}

void HeadlessBackend::OnMessageBox(std::string text, int answer, Times times)
{
    m_scripts.push_back(Script{ScriptKind::MessageBox, std::move(text), 0, {}, answer, {}, times == Times::Always});
}

// An empty text is the wildcard in Take. Registered before a script for a specific text, it is
// found first and answers that box too.
void HeadlessBackend::OnAnyMessageBox(int answer, Times times) { OnMessageBox({}, answer, times); }

void HeadlessBackend::OnFileDialog(std::optional<std::string> path, Times times)
{
    m_scripts.push_back(Script{ScriptKind::FileDialog, {}, 0, {}, 0, std::move(path), times == Times::Always});
}

std::vector<std::string> HeadlessBackend::UnusedScripts() const
{
    std::vector<std::string> unused;
    for (const Script& s : m_scripts)
        if (!s.repeat && !s.used) unused.push_back(s.Describe());
    return unused;
}

// Searches in registration order. Two one-shot scripts for the same dialog serve its first and
// second showing, while a repeating one keeps matching and hides later scripts for the same thing.
// The pointer leads into m_scripts, so it must not be used after another script is registered.
HeadlessBackend::Script* HeadlessBackend::Take(ScriptKind kind, const std::string& name, int number)
{
    for (Script& s : m_scripts) {
        if (s.kind != kind || (s.used && !s.repeat)) continue;
        bool match = false;
        switch (kind) {
        case ScriptKind::Dialog: match = s.name == name; break;
        // Number 0 means the dialog has no message number, so it matches no message script.
        case ScriptKind::Message: match = number != 0 && s.number == number; break;
        case ScriptKind::MessageBox: match = s.name.empty() || s.name == name; break;
        case ScriptKind::FileDialog: match = true; break;
        }
        if (match) {
            s.used = true;
            return &s;
        }
    }
    return nullptr;
}

void HeadlessBackend::Unscripted(const std::string& what)
{
    if (m_mode == Mode::Test && !m_allowUnscripted) ReportFailure("unscripted " + what);
}

std::vector<std::string> HeadlessBackend::MessageTexts() const
{
    std::vector<std::string> texts;
    // A dialog with a message number counts as a message here, and it appears in DialogNames as
    // well.
    for (const Shown& s : m_record)
        if (s.kind == ShownKind::MessageBox || (s.kind == ShownKind::Dialog && s.number != 0)) texts.push_back(s.text);
    return texts;
}

std::vector<std::string> HeadlessBackend::DialogNames() const
{
    std::vector<std::string> names;
    for (const Shown& s : m_record)
        if (s.kind == ShownKind::Dialog) names.push_back(s.name);
    return names;
}

void HeadlessBackend::RunModal(Dialog& dlg)
{
    // An index, not a reference: a dialog shown by the script appends to m_record and may move its
    // entries. Adding the entry before the script runs also keeps the outer dialog ahead of those
    // it opens.
    const std::size_t index = m_record.size();
    Shown shown;
    shown.kind = ShownKind::Dialog;
    shown.name = std::string(dlg.GetTemplate().name);
    shown.resourceId = dlg.GetTemplate().resourceId;
    shown.caption = dlg.GetWindowText();
    shown.number = dlg.GetMessageNumber();
    shown.text = dlg.GetMessageText();
    m_record.push_back(shown);

    FlushPaints(); // the first paint comes before the user can act
    // A dialog that has already ended, for instance during that first paint, uses up no script.
    if (!dlg.HasEnded()) {
        // Scripts by message number first: a numbered message dialog is one
        // template for hundreds of messages.
        Script* script = shown.number != 0 ? Take(ScriptKind::Message, {}, shown.number) : nullptr;
        if (!script) script = Take(ScriptKind::Dialog, shown.name, 0);
        if (script) {
            m_record[index].scripted = true;
            DialogScript run = script->run; // the script may add scripts
            Driver driver(*this, dlg);
            if (run) run(driver);
            if (!dlg.HasEnded()) {
                ReportFailure("dialog " + dlg.DebugName() + " is still open after its script; closed with its default answer");
                dlg.EndDialog(dlg.GetDefaultAnswer());
            }
        } else {
            std::string what = "dialog " + dlg.DebugName() + " \"" + shown.caption + "\"";
            if (shown.number != 0) what += " (message No." + std::to_string(shown.number) + ")";
            Unscripted(what);
            dlg.EndDialog(dlg.GetDefaultAnswer());
        }
    }
    // Filled in last, so a script that looks at the record while its dialog is open still sees
    // result 0.
    m_record[index].result = dlg.GetModalResult();
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request)
{
    Shown shown;
    shown.kind = ShownKind::MessageBox;
    shown.caption = request.caption;
    shown.text = request.text;
    // The default button stands unless a script names a button the box really has; a script's
    // answer that is not among the buttons is reported as a failure.
    int answer = request.DefaultButton();
    if (Script* script = Take(ScriptKind::MessageBox, request.text, 0)) {
        shown.scripted = true;
        std::vector<int> buttons = request.Buttons();
        if (std::find(buttons.begin(), buttons.end(), script->answer) != buttons.end())
            answer = script->answer;
        else
            ReportFailure("message box \"" + request.text + "\" has no button " + std::to_string(script->answer));
    } else {
        Unscripted("message box \"" + request.text + "\"");
    }
    shown.result = answer;
    m_record.push_back(shown);
    return answer;
}

std::optional<std::string> HeadlessBackend::ShowFileDialog(const FileDialogRequest& request)
{
    Shown shown;
    shown.kind = ShownKind::FileDialog;
    shown.name = request.initialPath;
    shown.caption = request.title;
    std::optional<std::string> path;
    if (Script* script = Take(ScriptKind::FileDialog, {}, 0)) {
        shown.scripted = true;
        path = script->path;
    } else {
        Unscripted("file dialog \"" + request.title + "\"");
    }
    shown.text = path.value_or(std::string());
    // The result depends on whether there is a path, not on its text: a scripted empty string is
    // IDOK, while no path, scripted or for lack of a script, is IDCANCEL. Both leave an empty text
    // in the record.
    shown.result = path ? IDOK : IDCANCEL;
    m_record.push_back(shown);
    return path;
}

void HeadlessBackend::PaintWindow(Window& window)
{
    PaintRecord record;
    record.window = window.DebugName();
    record.target = &window;
    record.rects = window.InvalidRects();
    Size size = window.GetClientSize();
    RecordingDC::DeviceInfo info;
    info.width = size.cx;
    info.height = size.cy;
    RecordingDC dc(info);
    // Recorded before the paint runs: what it queues may paint again.
    const std::size_t index = m_paints.size();
    m_paints.push_back(std::move(record));
    window.Paint(dc);
    // Looked up again by index, because paints started meanwhile may have added records and moved
    // this one.
    m_paints[index].texts = dc.Texts();
}

// Each pass paints one window and then searches again from the start, since a paint may invalidate
// other windows or change the list. The limit therefore counts paints in total, not per window. A
// window in the middle of its own paint is passed over, so a nested call does not enter it again.
void HeadlessBackend::FlushPaints()
{
    for (int pass = 0; pass < kMaxPaintPasses; ++pass) {
        Window* next = nullptr;
        // Every created window, whichever backend was active when it was
        // invalidated: a window never holds a stale pending paint.
        for (Window* w : Window::CreatedWindows())
            if (w->IsCreated() && w->IsWindowVisible() && w->NeedsPaint() && !w->IsPainting()) {
                next = w;
                break;
            }
        if (!next) return;
        PaintWindow(*next);
    }
    ReportFailure("painting does not settle: a paint keeps invalidating its window");
}

// Same conditions as in FlushPaints, but for this window alone and for a single paint; what that
// paint invalidates stays pending.
void HeadlessBackend::PaintNow(Window& window)
{
    if (window.IsCreated() && window.IsWindowVisible() && window.NeedsPaint() && !window.IsPainting())
        PaintWindow(window);
}

// One invalid rectangle must contain `rect` entirely. For a `rect` of 0,0,10,10, the halves
// 0,0,5,10 and 5,0,10,10 do not count, even together.
bool HeadlessBackend::Repainted(const Window& window, const Rect& rect) const
{
    for (const PaintRecord& p : m_paints) {
        if (p.target != &window) continue;
        for (const Rect& r : p.rects)
            if (r.left <= rect.left && r.top <= rect.top && r.right >= rect.right && r.bottom >= rect.bottom) return true;
    }
    return false;
}

int HeadlessBackend::PaintCount(const Window& window) const
{
    return static_cast<int>(std::count_if(m_paints.begin(), m_paints.end(), [&](const PaintRecord& p) { return p.target == &window; }));
}

void HeadlessBackend::BeginWaitCursor()
{
    // The depth follows nesting and falls again in EndWaitCursor; the shown count only grows, so a
    // test can tell that a wait cursor appeared after it has gone.
    ++m_waitDepth;
    ++m_waitShown;
}

void HeadlessBackend::EndWaitCursor()
{
    // An end without a begin is ignored, so the depth stays at zero or above.
    if (m_waitDepth > 0) --m_waitDepth;
}

// The base is constructed before SetBackend installs this object; the backend and session it
// displaces are kept for the destructor.
Session::Session(Mode mode) : HeadlessBackend(mode), m_previous(SetBackend(this)), m_outer(g_session)
{
    g_session = this;
}

Session::~Session()
{
    // Reported while this session is still the current one. The lines after it put back the saved
    // backend and session, so nested sessions must end in the reverse order of their creation.
    for (const std::string& s : UnusedScripts()) ReportFailure("the script for " + s + " was never used");
    SetBackend(m_previous);
    g_session = m_outer;
}

Session* Session::Current() { return g_session; }

} // namespace fw::headless
