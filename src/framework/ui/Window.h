#pragma once
// A window as a model: caption, client size, visibility, colours, the
// region waiting to be painted, timers, and its event table. A backend
// shows it and reports what the user does through the Input functions;
// the model routes each event to the handler bound in the table.

#include "framework/gfx/Geometry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class DC;

// The mouse pointer shown over a window's client area.
enum class CursorShape : unsigned char { Arrow, Cross };

class Window {
public:
    explicit Window(std::span<const EventEntry> events = {}, Window* parent = nullptr);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- life: a plain window is created and destroyed by its owner ---
    bool Create(std::string caption, Size clientSize, Window* parent = nullptr, bool visible = true);
    void DestroyWindow();
    bool IsCreated() const { return m_created; }
    // Every window created and not yet destroyed, oldest first.
    static const std::vector<Window*>& CreatedWindows();
    Window* GetParent() const { return m_parent; }
    void SetParent(Window* parent) { m_parent = parent; }

    void SetWindowText(std::string caption);
    const std::string& GetWindowText() const { return m_caption; }
    void ShowWindow(int command); // SW_HIDE, SW_SHOW, SW_SHOWMAXIMIZED...
    bool IsWindowVisible() const { return m_visible; }
    // The last show command given (a backend shows SW_SHOWMAXIMIZED maximised).
    int GetShowCommand() const { return m_showCommand; }
    // Gives the window the keyboard, in front of the program's other windows.
    void SetActiveWindow();

    Rect GetClientRect() const { return Rect{0, 0, m_clientSize.cx, m_clientSize.cy}; }
    Size GetClientSize() const { return m_clientSize; }

    // Colours of the background and of the text of static controls; unset
    // means the backend's default.
    void SetBackgroundColor(Color c);
    void SetTextColor(Color c);
    std::optional<Color> GetBackgroundColor() const { return m_background; }
    std::optional<Color> GetTextColor() const { return m_textColor; }

    // The pointer over the client area; a mouse-move handler sets it.
    void SetCursor(CursorShape shape);
    CursorShape GetCursor() const { return m_cursor; }

    // --- painting ---
    // Marks a part of the client area (or all of it) for painting; the
    // backend paints when the current event has been handled.
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect& rect, bool erase = true);
    // Paints what is pending now rather than after the current event.
    void UpdateWindow();
    bool NeedsPaint() const { return !m_invalid.empty(); }
    const std::vector<Rect>& InvalidRects() const { return m_invalid; }
    bool IsPainting() const { return m_painting; }
    // The bounding rectangle of what is being painted (valid in a paint handler).
    const Rect& GetUpdateRect() const { return m_updateRect; }
    // Runs once, right after the paint handler returns: for what must not
    // happen inside a paint, such as a modal note.
    void PostAfterPaint(std::function<void()> action);
    // Called by the backend: runs the paint handler on the pending region,
    // then the actions queued during it. Does nothing when nothing is pending.
    void Paint(DC& dc);
    // The two halves of Paint, for a backend that must leave its own paint
    // event before a queued action may open a modal window.
    void PaintOnly(DC& dc);
    bool HasAfterPaintActions() const { return !m_afterPaint.empty(); }
    void RunAfterPaintActions();

    // --- timers; the backend fires them through InputTimer ---
    int SetTimer(int id, unsigned milliseconds);
    bool KillTimer(int id);
    bool HasTimer(int id) const;
    std::optional<unsigned> TimerInterval(int id) const;

    // --- input from the backend: what the user did; each, and each
    // command, is a span of the document watch (DocumentWatch.h) ---
    virtual void InputMouse(EventKind kind, unsigned flags, Point point);
    // Whether a handler takes mouse events of this kind: one that none
    // takes runs none of the program's code, so it changes nothing.
    bool TakesMouse(EventKind kind) const { return FindEvent(kind) != nullptr; }
    void InputTimer(int id);
    void InputSize(int cx, int cy);
    void InputHelp();
    virtual void InputClose();
    // A command from a menu, an accelerator or a button.
    virtual void SendCommand(int id);

    // The name under which tests and records know the window.
    virtual std::string DebugName() const { return m_caption; }

protected:
    // Adds the table of a further derived class; its entries come first.
    void AddEvents(std::span<const EventEntry> events);
    const EventEntry* FindEvent(EventKind kind, int id = 0) const;
    bool Dispatch(EventKind kind, int id = 0);
    // Default of F1 without a Help handler: the program's help hook.
    virtual void OnHelpDefault();
    // What a paint draws: the Paint handler; a dialog adds its custom controls.
    virtual void PaintContents(DC& dc);
    void SetClientSize(Size size) { m_clientSize = size; }
    void MarkCreated(bool created);
    void NotifyChanged();

private:
    std::vector<std::span<const EventEntry>> m_events;
    Window* m_parent = nullptr;
    bool m_created = false;
    bool m_visible = false;
    int m_showCommand = SW_SHOW;
    bool m_painting = false;
    std::string m_caption;
    Size m_clientSize{};
    std::optional<Color> m_background, m_textColor;
    CursorShape m_cursor = CursorShape::Arrow;
    std::vector<Rect> m_invalid;
    Rect m_updateRect{};
    std::vector<std::function<void()>> m_afterPaint;
    struct TimerEntry {
        int id;
        unsigned ms;
    };
    std::vector<TimerEntry> m_timers;
};

// The program's one way to its help pages. F1 on a window or dialog with a
// Help handler asks for that window's topic, F1 anywhere else for the main
// topic; the Help menu goes the same way. The hook receives the page's file
// name ("Window_terrain.htm") and is true when the page was shown; the
// program installs it once at start-up. Without one, F1 says that help is
// not available.
inline constexpr std::string_view kMainHelpTopic = "KOLV.htm";
void SetHelpTopicHandler(std::function<bool(std::string_view page)> handler);
// A topic's page file: some topics carry the "::/" of a compiled help file
// ("::/Geogrid_Design.htm"), a page in the help folder does not.
std::string_view HelpPageOfTopic(std::string_view topic);
bool ShowHelpTopic(std::string_view topic);

} // namespace fw
