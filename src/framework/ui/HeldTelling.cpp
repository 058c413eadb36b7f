#include "framework/ui/HeldTelling.h"

#include "framework/core/Text.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>

namespace fw {

class HeldTelling::Holder final : public Backend {
public:
    explicit Holder(Backend& outer) : m_outer(outer) {}

    void RunModal(Dialog& dlg) override
    {
        m_held.push_back({dlg.GetMessageNumber(), dlg.GetMessageNumber() != 0 ? dlg.GetMessageText() : WordsOf(dlg)});
        if (!dlg.HasEnded()) dlg.EndDialog(dlg.GetDefaultAnswer());
    }
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        m_held.push_back({0, request.text});
        return request.DefaultButton();
    }
    std::optional<std::string> ShowFileDialog(const FileDialogRequest&) override { return std::nullopt; }

    void WindowCreated(Window& w) override { m_own.push_back(&w); }
    void WindowDestroyed(Window& w) override
    {
        if (!Own(w)) return m_outer.WindowDestroyed(w);
        std::erase(m_own, &w);
    }
    void WindowChanged(Window& w) override
    {
        if (!Own(w)) m_outer.WindowChanged(w);
    }
    void ControlChanged(Window& w, Control& c) override
    {
        if (!Own(w)) m_outer.ControlChanged(w, c);
    }
    void FocusChanged(Window& w, int id) override
    {
        if (!Own(w)) m_outer.FocusChanged(w, id);
    }
    void WindowActivated(Window& w) override
    {
        if (!Own(w)) m_outer.WindowActivated(w);
    }
    void Invalidated(Window& w) override
    {
        if (!Own(w)) m_outer.Invalidated(w);
    }
    void PaintNow(Window& w) override
    {
        if (!Own(w)) m_outer.PaintNow(w);
    }
    void TimerChanged(Window& w, int id) override
    {
        if (!Own(w)) m_outer.TimerChanged(w, id);
    }
    void MenuChanged(FrameWindow& f) override { m_outer.MenuChanged(f); }
    void BeginWaitCursor() override { m_outer.BeginWaitCursor(); }
    void EndWaitCursor() override { m_outer.EndWaitCursor(); }
    void TasksPosted() override { m_outer.TasksPosted(); }
    bool DrawNamedPicture(std::string_view name, DC& dc, const Rect& rect) override
    {
        return m_outer.DrawNamedPicture(name, dc, rect);
    }
    Size WorkAreaSize() const override { return m_outer.WorkAreaSize(); }

    std::vector<HeldMessage> m_held;

private:
    bool Own(const Window& w) const { return std::ranges::find(m_own, &w) != m_own.end(); }

    // A window without a number (a note) by what it writes.
    static std::string WordsOf(const Dialog& dlg)
    {
        std::string words;
        for (const auto& c : dlg.Controls()) {
            if (c->Kind() != ControlKind::Static || !c->IsWindowVisible()) continue;
            const std::string text = OneLine(c->GetWindowText());
            if (text.empty()) continue;
            words += (words.empty() ? "" : " ") + text;
        }
        return words.empty() ? OneLine(dlg.GetWindowText()) : words;
    }

    Backend& m_outer;
    std::vector<const Window*> m_own; // created while held
};

HeldTelling::HeldTelling() : m_holder(std::make_unique<Holder>(GetBackend())), m_previous(SetBackend(m_holder.get())) {}

HeldTelling::~HeldTelling() { SetBackend(m_previous); }

const std::vector<HeldMessage>& HeldTelling::Held() const { return m_holder->m_held; }

} // namespace fw
