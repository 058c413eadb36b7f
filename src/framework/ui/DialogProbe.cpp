#include "framework/ui/DialogProbe.h"

#include "framework/core/Text.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>

namespace fw {

namespace {

// Stands in for the backend while a dialog is probed: the windows the
// probe creates are shown nowhere, every dialog or message among them takes
// its default answer, and what is told is kept as the last message. What
// concerns the other windows of the program goes on to the backend that
// shows them.
class ProbeBackend final : public Backend {
public:
    ProbeBackend(Backend& outer, DialogProbe& out) : m_outer(outer), m_out(out) {}

    void RunModal(Dialog& dlg) override
    {
        // The dialog probed is the first to run its loop with no other
        // running: a message raised while it opened runs its own first.
        const bool probed = !m_probed && m_depth == 0 && dlg.GetMessageNumber() == 0 && !m_own.empty() &&
                            m_own.front() == &dlg;
        if (probed) {
            m_probed = true;
            ++m_depth;
            Probe(dlg);
            --m_depth;
            if (!dlg.HasEnded()) dlg.EndDialog(IDCANCEL);
            return;
        }
        m_lastNumber = dlg.GetMessageNumber();
        m_lastText = dlg.GetMessageNumber() != 0 ? dlg.GetMessageText() : dlg.GetWindowText();
        if (!dlg.HasEnded()) dlg.EndDialog(dlg.GetDefaultAnswer());
    }
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        m_lastNumber = 0;
        m_lastText = request.text;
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

private:
    bool Own(const Window& w) const { return std::ranges::find(m_own, &w) != m_own.end(); }

    void Probe(Dialog& dlg)
    {
        m_out.opened = true;
        m_out.caption = dlg.GetWindowText();
        DataExchange dx(dlg, true);
        dx.SetProbe([&](int id, const std::function<void()>& tell, const BoundNumber* bound) {
            Record(dlg, id, tell, bound);
        });
        dlg.DoDataExchange(dx);
        dlg.ProbeChecks(dx);
    }

    void Record(Dialog& dlg, int id, const std::function<void()>& tell, const BoundNumber* bound)
    {
        FieldRefusal r;
        r.control = id;
        r.label = LabelOf(dlg, id);
        if (const Control* c = dlg.GetDlgItem(id)) r.value = c->GetWindowText();
        r.bound = bound ? std::optional<BoundNumber>(*bound) : dlg.BoundNumberOf(id);
        if (bound && r.bound->field) r.value = FieldText(*r.bound->field * r.bound->factor);
        r.cell = bound != nullptr;
        // Told here, unseen, for its number and words.
        m_lastNumber = 0;
        m_lastText.clear();
        if (tell) tell();
        r.number = m_lastNumber;
        r.message = m_lastText;
        r.tell = tell;
        m_out.refusals.push_back(std::move(r));
    }

    Backend& m_outer;
    DialogProbe& m_out;
    std::vector<const Window*> m_own; // created during the probe, oldest first
    bool m_probed = false;
    int m_depth = 0;
    int m_lastNumber = 0;
    std::string m_lastText;
};

// A label's text as one line, without a closing ':' or '='.
std::string OneLine(const std::string& text)
{
    std::string out = fw::OneLine(text);
    while (!out.empty() && (out.back() == ' ' || out.back() == ':' || out.back() == '=')) out.pop_back();
    return out;
}

bool Labels(const Control& c)
{
    return c.Kind() == ControlKind::Static && c.IsWindowVisible() && !OneLine(c.GetWindowText()).empty();
}

// An option that, chosen, opens the field beside it ("User specified
// value for δ" [edit]) labels it as a text would.
bool LabelsItsLine(const Control& c)
{
    const bool option = c.Kind() == ControlKind::Radio || c.Kind() == ControlKind::CheckBox;
    return Labels(c) || (option && c.IsWindowVisible() && !OneLine(c.GetWindowText()).empty());
}

// A unit between a text and its field ("[m]") is not what labels it.
bool IsUnitLabel(const Control& c)
{
    const std::string text = OneLine(c.GetWindowText());
    return c.Kind() == ControlKind::Static && text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

// A row label of a table: a number or a short mark ("2", "# 3", "2.").
constexpr std::size_t kShortRowLabel = 4;

} // namespace

std::string LabelOf(const Dialog& dialog, int id)
{
    const Control* target = dialog.GetDlgItem(id);
    if (!target) return {};
    const DlgRect t = target->DialogRect();
    const int middleY = t.y + t.cy / 2;
    const int middleX = t.x + t.cx / 2;
    constexpr int kSlack = 2; // dialog units
    const Control* row = nullptr;
    const Control* heading = nullptr;
    for (const auto& owned : dialog.Controls()) {
        const Control& c = *owned;
        if (&c == target || !LabelsItsLine(c) || IsUnitLabel(c)) continue;
        const DlgRect r = c.DialogRect();
        // Left of it, on its line: the nearest.
        if (r.y - kSlack <= middleY && middleY <= r.y + r.cy + kSlack && r.x + r.cx <= t.x + kSlack) {
            if (!row || r.x + r.cx > row->DialogRect().x + row->DialogRect().cx) row = &c;
        }
        // Above it, over its middle: the nearest.
        if (!Labels(c)) continue;
        if (r.y + r.cy <= t.y + kSlack && r.x <= middleX && middleX <= r.x + r.cx) {
            if (!heading || r.y + r.cy > heading->DialogRect().y + heading->DialogRect().cy) heading = &c;
        }
    }
    // An option with nothing beside it: the group box around it names its
    // group, whatever stands above the box.
    if (!row && target->Kind() == ControlKind::Radio) {
        const Control* box = nullptr;
        for (const auto& owned : dialog.Controls()) {
            const Control& c = *owned;
            if (c.Kind() != ControlKind::GroupBox || OneLine(c.GetWindowText()).empty()) continue;
            const DlgRect r = c.DialogRect();
            const bool around = r.x <= t.x && t.x + t.cx <= r.x + r.cx && r.y <= t.y && t.y + t.cy <= r.y + r.cy;
            if (around && (!box || r.cx * r.cy < box->DialogRect().cx * box->DialogRect().cy)) box = &c;
        }
        if (box) return OneLine(box->GetWindowText());
    }
    const std::string rowText = row ? OneLine(row->GetWindowText()) : std::string();
    if (!rowText.empty() && rowText.size() > kShortRowLabel) return rowText;
    const std::string headingText = heading ? OneLine(heading->GetWindowText()) : std::string();
    if (headingText.empty()) return rowText;
    if (rowText.empty()) return headingText;
    return headingText + " (row " + rowText + ")";
}

DialogProbe ProbeDialog(std::string_view className, DialogArgs& args)
{
    DialogProbe out;
    ProbeBackend probe(GetBackend(), out);
    Backend* previous = SetBackend(&probe);
    OpenDialog(className, args);
    SetBackend(previous);
    return out;
}

} // namespace fw
