/*
 * Keeps the state of a window and routes input to the handlers in its event tables. Changes are
 * stored in the model first and then reported to the backend, mostly only while the window is
 * created. Painting is deferred: invalid rectangles collect until the backend calls Paint, which
 * hands their bounding box to the paint handler and then runs the actions queued for afterwards.
 * Input functions look up a handler, and help and closing fall back to a default when none is
 * bound.
 */
#include "framework/ui/Window.h"

#include "framework/ui/DialogRegistry.h"

#include "framework/ui/Backend.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>
#include <utility>

namespace fw {

namespace {
std::function<bool(std::string_view)>& HelpTopicHandler()
{
    static std::function<bool(std::string_view)> handler;
    return handler;
}
// Built on first use, so the list is ready whichever source file's static initialisation asks for
// it first.
std::vector<Window*>& Created()
{
    static std::vector<Window*> windows;
    return windows;
}
} // namespace

const std::vector<Window*>& Window::CreatedWindows() { return Created(); }

void SetHelpTopicHandler(std::function<bool(std::string_view)> handler) { HelpTopicHandler() = std::move(handler); }

std::string_view HelpPageOfTopic(std::string_view topic)
{
    constexpr std::string_view kCompiledPrefix = "::/";
    if (topic.starts_with(kCompiledPrefix)) topic.remove_prefix(kCompiledPrefix.size());
    return topic;
}

bool ShowHelpTopic(std::string_view topic)
{
    const std::string_view page = HelpPageOfTopic(topic);
    // An installed handler's answer is final: when it returns false, no message box follows.
    if (HelpTopicHandler()) return HelpTopicHandler()(page);
    AfxMessageBox("The help page " + std::string(page) + " is not available.", MB_OK | MB_ICONINFORMATION);
    return false;
}

Window::Window(std::span<const EventEntry> events, Window* parent) : m_parent(parent)
{
    if (!events.empty()) m_events.push_back(events);
}

Window::~Window()
{
    // Only the registration is undone here. No Destroy event is sent, since the derived part that
    // would handle it is already gone.
    if (m_created) MarkCreated(false);
}

bool Window::Create(std::string caption, Size clientSize, Window* parent, bool visible)
{
    if (m_created) return false;
    // A null parent keeps the one given to the constructor or SetParent.
    if (parent) m_parent = parent;
    m_caption = std::move(caption);
    m_clientSize = clientSize;
    m_visible = visible;
    // Comes after the fields are set, so the backend is told of a window with its caption and
    // size, and before Invalidate, which ignores a window not yet created.
    MarkCreated(true);
    Invalidate();
    return true;
}

void Window::DestroyWindow()
{
    if (!m_created) return;
    // The handler runs while the window still counts as created and has its timers; the pending
    // state is dropped only afterwards.
    Dispatch(EventKind::Destroy);
    m_invalid.clear();
    m_afterPaint.clear();
    m_timers.clear();
    m_visible = false;
    MarkCreated(false);
}

void Window::MarkCreated(bool created)
{
    m_created = created;
    // The list is updated before the backend is told, so CreatedWindows already reflects the
    // change during the notification.
    auto& all = Created();
    if (created) {
        all.push_back(this);
        NoteWindowCreated(*this);
        GetBackend().WindowCreated(*this);
    } else {
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
        GetBackend().WindowDestroyed(*this);
    }
}

void Window::NotifyChanged()
{
    if (m_created) GetBackend().WindowChanged(*this);
}

void Window::SetWindowText(std::string caption)
{
    m_caption = std::move(caption);
    NotifyChanged();
}

void Window::ShowWindow(int command)
{
    bool show = command != SW_HIDE;
    // Hiding does not compare or store its command, so GetShowCommand keeps the last one that
    // showed the window. A visible window under SW_SHOW ignores another SW_SHOW but lets
    // SW_SHOWMAXIMIZED through.
    const bool sameCommand = command == m_showCommand || !show;
    if (show == m_visible && sameCommand) return;
    const bool wasVisible = m_visible;
    m_visible = show;
    if (show) m_showCommand = command;
    NotifyChanged();
    if (show && !wasVisible) Invalidate();
}

void Window::SetActiveWindow()
{
    if (m_created) GetBackend().WindowActivated(*this);
}

void Window::SetBackgroundColor(Color c)
{
    m_background = c;
    NotifyChanged();
    Invalidate();
}

void Window::SetTextColor(Color c)
{
    m_textColor = c;
    NotifyChanged();
    Invalidate();
}

void Window::SetCursor(CursorShape shape)
{
    if (m_cursor == shape) return;
    m_cursor = shape;
    NotifyChanged();
}

void Window::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void Window::InvalidateRect(const Rect& rect, bool /*erase*/)
{
    // Before creation and after destruction there is nothing to paint.
    if (!m_created) return;
    // Clipped to the client area: in a window of 100 by 50, the rectangle (-10, 40, 30, 80)
    // becomes (0, 40, 30, 50). One lying wholly outside is dropped without telling the backend.
    Rect r{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, m_clientSize.cx),
           std::min(rect.bottom, m_clientSize.cy)};
    if (r.IsEmpty()) return;
    m_invalid.push_back(r);
    GetBackend().Invalidated(*this);
}

void Window::UpdateWindow()
{
    if (m_created && NeedsPaint()) GetBackend().PaintNow(*this);
}

void Window::PostAfterPaint(std::function<void()> action) { m_afterPaint.push_back(std::move(action)); }

void Window::Paint(DC& dc)
{
    // Tested here as well as in PaintOnly: otherwise a nested call would run the queued actions in
    // the middle of the outer paint.
    if (m_invalid.empty() || m_painting) return;
    PaintOnly(dc);
    RunAfterPaintActions();
}

void Window::PaintOnly(DC& dc)
{
    if (m_invalid.empty() || m_painting) return;
    // Grows one box around all pending parts: (0, 0, 10, 10) and (20, 5, 30, 40) give (0, 0, 30,
    // 40).
    Rect u = m_invalid.front();
    for (const Rect& r : m_invalid) {
        u.left = std::min(u.left, r.left);
        u.top = std::min(u.top, r.top);
        u.right = std::max(u.right, r.right);
        u.bottom = std::max(u.bottom, r.bottom);
    }
    // Cleared before the handler runs, so a part invalidated during the paint stays pending for
    // the next one.
    m_invalid.clear();
    m_updateRect = u;
    m_painting = true;
    PaintContents(dc);
    m_painting = false;
}

void Window::RunAfterPaintActions()
{
    // What the paint queued runs now, once; what that queues waits for the next paint.
    std::vector<std::function<void()>> actions;
    actions.swap(m_afterPaint);
    for (auto& action : actions) action();
}

void Window::PaintContents(DC& dc)
{
    if (const EventEntry* e = FindEvent(EventKind::Paint)) (this->*e->handler.paint)(dc);
}

int Window::SetTimer(int id, unsigned milliseconds)
{
    // Setting a known id changes its interval and adds no second timer.
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const TimerEntry& t) { return t.id == id; });
    if (it != m_timers.end())
        it->ms = milliseconds;
    else
        m_timers.push_back({id, milliseconds});
    // Only the id is passed on; TimerInterval gives the interval, or nothing once KillTimer has
    // erased the entry.
    GetBackend().TimerChanged(*this, id);
    return id;
}

bool Window::KillTimer(int id)
{
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const TimerEntry& t) { return t.id == id; });
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    GetBackend().TimerChanged(*this, id);
    return true;
}

bool Window::HasTimer(int id) const { return TimerInterval(id).has_value(); }

std::optional<unsigned> Window::TimerInterval(int id) const
{
    for (const TimerEntry& t : m_timers)
        if (t.id == id) return t.ms;
    return std::nullopt;
}

void Window::AddEvents(std::span<const EventEntry> events)
{
    // Tables are searched from the front, so the one added last overrides earlier ones for the
    // same event.
    if (!events.empty()) m_events.insert(m_events.begin(), events);
}

const EventEntry* Window::FindEvent(EventKind kind, int id) const
{
    for (const auto& table : m_events)
        for (const EventEntry& e : table)
            if (e.Matches(kind, id)) return &e;
    return nullptr;
}

bool Window::Dispatch(EventKind kind, int id)
{
    const EventEntry* e = FindEvent(kind, id);
    if (!e) return false;
    // These two kinds of handler take the id. Paint, mouse and size handlers need other arguments
    // and are called where those are at hand.
    if (kind == EventKind::CommandRange || kind == EventKind::Timer)
        (this->*e->handler.withId)(id);
    else
        (this->*e->handler.plain)();
    return true;
}

void Window::InputMouse(EventKind kind, unsigned flags, Point point)
{
    const EventEntry* e = FindEvent(kind);
    if (!e) return; // nothing runs, nothing to compare
    // A local object, so the span lasts until the handler has returned; the other input functions
    // do the same.
    WatchedSpan watched;
    (this->*e->handler.mouse)(flags, point);
}

void Window::InputTimer(int id)
{
    WatchedSpan watched;
    // A tick that arrives after KillTimer is ignored.
    if (!HasTimer(id)) return;
    if (const EventEntry* e = FindEvent(EventKind::Timer)) (this->*e->handler.withId)(id);
}

void Window::InputSize(int cx, int cy)
{
    WatchedSpan watched;
    // Stored before the handler runs, so it sees the new size. The closing Invalidate then covers
    // the whole new area, handler or not.
    m_clientSize = Size{cx, cy};
    NotifyChanged();
    if (const EventEntry* e = FindEvent(EventKind::Size)) (this->*e->handler.size)(cx, cy);
    Invalidate();
}

void Window::InputHelp()
{
    WatchedSpan watched;
    if (!Dispatch(EventKind::Help)) OnHelpDefault();
}

void Window::OnHelpDefault()
{
    ShowHelpTopic(kMainHelpTopic);
}

void Window::InputClose()
{
    WatchedSpan watched;
    // A bound Close handler replaces the default, so the window stays unless that handler destroys
    // it.
    if (!Dispatch(EventKind::Close)) DestroyWindow();
}

void Window::SendCommand(int id)
{
    WatchedSpan watched;
    // A handler for the exact command wins; a range handler is tried only when there is none, and
    // is given the id. A command that neither takes is dropped.
    if (!Dispatch(EventKind::Command, id)) Dispatch(EventKind::CommandRange, id);
}

} // namespace fw
