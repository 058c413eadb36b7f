/*
 * Routes menu commands, accelerator keys and dropped files to their handlers and owns the modeless
 * windows. The user's input runs inside a WatchedSpan, so a change it makes to the active document
 * is noticed when the handler returns. Menu and toolbar changes reach the backend through
 * MenuChanged.
 */
#include "framework/ui/FrameWindow.h"

#include "framework/ui/Backend.h"
#include "framework/ui/DocumentWatch.h"

#include <algorithm>

namespace fw {

namespace {
FrameWindow* g_main = nullptr;
}

FrameWindow* GetMainWindow() { return g_main; }
void SetMainWindow(FrameWindow* frame) { g_main = frame; }

FrameWindow::FrameWindow(std::span<const EventEntry> events) : Window(events) {}

FrameWindow::~FrameWindow()
{
    // The owned windows go first: they may still call back into the frame.
    for (auto& w : m_owned)
        if (w->IsCreated()) w->DestroyWindow();
    m_owned.clear();
    // Cleared last, so that owned windows closing above still find this frame through
    // GetMainWindow.
    if (g_main == this) g_main = nullptr;
}

void FrameWindow::SetMenu(Menu menu)
{
    m_menu = std::move(menu);
    MenuChanged();
}

void FrameWindow::MenuChanged()
{
    // Before the window is created there is nothing to refresh, so menus and toolbars can be set
    // early.
    if (IsCreated()) GetBackend().MenuChanged(*this);
}

bool FrameWindow::IsCommandEnabled(int id) const
{
    // The command table has precedence: a command disabled there stays disabled even if the event
    // table has a handler for it.
    if (m_commands.Contains(id)) return m_commands.IsEnabled(id);
    return FindEvent(EventKind::Command, id) || FindEvent(EventKind::CommandRange, id);
}

bool FrameWindow::IsCommandChecked(int id) const { return m_commands.IsChecked(id); }

void FrameWindow::SendCommand(int id)
{
    WatchedSpan watched;
    if (m_commands.Contains(id)) {
        m_commands.Execute(id);
        return;
    }
    Window::SendCommand(id);
}

bool FrameWindow::InputAccelerator(int key, unsigned modifiers)
{
    WatchedSpan watched;
    std::optional<int> command = m_accelerators.Find(key, modifiers);
    if (!command) return false;
    // A disabled command is not sent, yet the key still counts as taken. SendCommand opens a
    // nested span, which the one above covers.
    if (IsCommandEnabled(*command)) SendCommand(*command);
    return true;
}

void FrameWindow::SetStatusText(std::string text)
{
    m_status = std::move(text);
    NotifyChanged();
}

void FrameWindow::SetToolbar(std::vector<ToolbarButton> buttons)
{
    m_toolbar = std::move(buttons);
    MenuChanged();
}

void FrameWindow::InputDropFiles(const std::vector<std::string>& paths)
{
    WatchedSpan watched;
    if (m_onDropFiles && !paths.empty()) m_onDropFiles(paths);
}

void FrameWindow::PurgeDestroyed()
{
    // Erasing deletes the window objects. One adopted but not yet created goes too, so create it
    // before the next purge.
    m_owned.erase(std::remove_if(m_owned.begin(), m_owned.end(), [](const auto& w) { return !w->IsCreated(); }),
                  m_owned.end());
}

} // namespace fw
