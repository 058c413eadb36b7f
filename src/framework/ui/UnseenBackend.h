#pragma once
// The base of a backend that stands in for the program's while windows are
// handled unseen (dialogs read, messages held back): the windows created
// meanwhile are its own and shown nowhere; what concerns the program's
// other windows goes on to the backend that shows them.

#include "framework/ui/Backend.h"

#include <string>
#include <vector>

namespace fw {

class UnseenBackend : public Backend {
public:
    explicit UnseenBackend(Backend& outer) : m_outer(outer) {}

    std::optional<std::string> ShowFileDialog(const FileDialogRequest&) override { return std::nullopt; }

    void WindowCreated(Window& w) override { m_own.push_back(&w); }
    void WindowDestroyed(Window& w) override;
    void WindowChanged(Window& w) override;
    void ControlChanged(Window& w, Control& c) override;
    void FocusChanged(Window& w, int id) override;
    void WindowActivated(Window& w) override;
    void Invalidated(Window& w) override;
    void PaintNow(Window& w) override;
    void TimerChanged(Window& w, int id) override;
    void MenuChanged(FrameWindow& f) override { m_outer.MenuChanged(f); }
    void BeginWaitCursor() override { m_outer.BeginWaitCursor(); }
    void EndWaitCursor() override { m_outer.EndWaitCursor(); }
    void TasksPosted() override { m_outer.TasksPosted(); }
    bool DrawNamedPicture(std::string_view name, DC& dc, const Rect& rect) override
    {
        return m_outer.DrawNamedPicture(name, dc, rect);
    }
    Size WorkAreaSize() const override { return m_outer.WorkAreaSize(); }

protected:
    bool Own(const Window& w) const;
    // What a window of its own tells (a warning's note): the texts it
    // shows, in their order; its title where it shows none.
    static std::string WordsOf(const Dialog& dlg);

    Backend& m_outer;
    std::vector<const Window*> m_own; // created while it stands in, oldest first
};

} // namespace fw
