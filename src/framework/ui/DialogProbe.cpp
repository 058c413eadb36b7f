#include "framework/ui/DialogProbe.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "framework/print/PrintService.h"

#include <algorithm>

namespace fw {

namespace {

int g_readings = 0; // ProbeDialog and WalkDialogs under way

class ProbeBackend;
ProbeBackend* g_probe = nullptr; // the reading under way

// Stands in for the backend while dialogs are read: the windows the
// reading creates are shown nowhere, every dialog or message among them
// that is not read takes the answer with which the user goes on, and what
// is told is kept as the last message. What concerns the other windows of
// the program goes on to the backend that shows them.
class ProbeBackend final : public Backend {
public:
    // `walk` false: only the first dialog that runs its loop is read.
    ProbeBackend(Backend& outer, std::vector<DialogProbe>& out, bool walk, Pressing pressing)
        : m_outer(outer), m_out(out), m_walk(walk), m_pressing(pressing)
    {
    }

    void RunModal(Dialog& dlg) override
    {
        const bool readable = dlg.GetMessageNumber() == 0 && !dlg.HasEnded() && m_telling == 0;
        if (readable && m_walk) return Walk(dlg);
        // The dialog probed is the first to run its loop with no other
        // running: a message raised while it opened runs its own first.
        const bool probed = readable && !m_probed && m_depth == 0 && !m_own.empty() && m_own.front() == &dlg;
        if (probed) {
            m_probed = true;
            ++m_depth;
            Read(dlg, 0);
            --m_depth;
            if (!dlg.HasEnded()) dlg.EndDialog(IDCANCEL);
            return;
        }
        m_lastNumber = dlg.GetMessageNumber();
        m_lastText = dlg.GetMessageNumber() != 0 ? dlg.GetMessageText() : dlg.GetWindowText();
        if (!m_presses.empty()) {
            m_presses.back().told = true;
            m_presses.back().number = m_lastNumber;
            m_presses.back().text = m_lastText;
        }
        // A question on the way is answered as the user goes on: its button
        // is pressed, so that what follows the answer follows.
        if (dlg.HasGoOnAnswer() && !dlg.HasEnded()) {
            const Control* answer = dlg.GetDlgItem(dlg.GetGoOnAnswer());
            if (answer && answer->IsWindowVisible() && answer->IsWindowEnabled()) dlg.InputClick(answer->GetDlgCtrlID());
        }
        if (!dlg.HasEnded()) dlg.EndDialog(dlg.GetGoOnAnswer());
    }
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        m_lastNumber = 0;
        m_lastText = request.text;
        if (!m_presses.empty()) {
            m_presses.back().told = true;
            m_presses.back().number = 0;
            m_presses.back().text = request.text;
        }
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

    // A dialog refused field `id` as the user would meet it (RefuseField, a
    // failed data exchange): kept for the press under way on that dialog.
    void Refused(const Dialog& dlg, int id, const std::function<void()>& tell, const BoundNumber* bound)
    {
        for (auto it = m_presses.rbegin(); it != m_presses.rend(); ++it) {
            if (it->dialog != &dlg) continue;
            if (it->refused) return; // the first stands
            it->refused = true;
            it->control = id;
            it->tell = tell;
            if (bound) it->bound = *bound;
            return;
        }
    }

private:
    // Far deeper than any chain of windows the user can open one from another.
    static constexpr int kDeepest = 16;

    // A button the reading presses on a dialog it read: what the dialog
    // refused or told meanwhile.
    struct Press {
        const Dialog* dialog = nullptr;
        bool refused = false; // RefuseField, a failed data exchange
        int control = 0;
        std::function<void()> tell;
        std::optional<BoundNumber> bound;
        bool told = false; // a message, a box
        int number = 0;
        std::string text;
    };

    bool Own(const Window& w) const { return std::ranges::find(m_own, &w) != m_own.end(); }

    void Walk(Dialog& dlg)
    {
        const std::string_view name = dlg.GetTemplate().name;
        const bool first = std::ranges::find(m_seen, name) == m_seen.end();
        if (!first || m_depth >= kDeepest) return Leave(dlg, std::nullopt);
        m_seen.push_back(name);
        ++m_depth;
        const std::size_t at = Read(dlg, m_via);
        PressButtons(dlg, at);
        Leave(dlg, at);
        --m_depth;
    }

    // What leads the user on to further windows, as it stands when the
    // dialog has opened: the buttons and the chosen options the dialog
    // says open one (Dialog::OpensWindow).
    static std::vector<int> Openers(const Dialog& dlg, bool everything)
    {
        std::vector<int> ids;
        for (const auto& owned : dlg.Controls()) {
            const Control& c = *owned;
            const int id = c.GetDlgCtrlID();
            if (id <= 0 || id == IDOK || id == IDCANCEL || !c.IsWindowVisible() || !c.IsWindowEnabled()) continue;
            if (c.Kind() == ControlKind::Radio && c.GetCheck() != BST_CHECKED) continue;
            if (!c.IsButton() && c.Kind() != ControlKind::Radio) continue;
            if (dlg.OpensWindow(id) || (everything && !dlg.IsDefaultsCommand(id))) ids.push_back(id);
        }
        return ids;
    }

    void PressButtons(Dialog& dlg, std::size_t at)
    {
        const int via = m_via;
        for (int id : Openers(dlg, m_pressing == Pressing::Everything)) {
            if (dlg.HasEnded()) break;
            if (m_depth == 1) m_via = id;
            PressAndWatch(dlg, id, at, false);
        }
        m_via = via;
    }

    // As the user leaves it untouched: OK, or Cancel where OK keeps it
    // open. What OK refuses that the dialog's checks did not name is named
    // all the same (`at`: the dialog was read there).
    void Leave(Dialog& dlg, std::optional<std::size_t> at)
    {
        if (dlg.HasEnded()) return;
        const Control* ok = dlg.GetDlgItem(IDOK);
        if (ok && ok->IsWindowVisible() && ok->IsWindowEnabled()) PressAndWatch(dlg, IDOK, at, true);
        if (!dlg.HasEnded()) dlg.EndDialog(IDCANCEL);
    }

    void PressAndWatch(Dialog& dlg, int id, std::optional<std::size_t> at, bool ok)
    {
        m_presses.emplace_back().dialog = &dlg;
        dlg.InputClick(id);
        Press press = std::move(m_presses.back());
        m_presses.pop_back();
        // A refusal met on the way: the field refused, or, for an OK that
        // told something and kept the dialog open, the field it kept.
        if (!at || dlg.HasEnded()) return;
        if (!press.refused && !(ok && press.told)) return;
        const int control = press.refused ? press.control : dlg.GetFocusId();
        DialogProbe& probe = m_out[*at];
        const bool named = std::ranges::any_of(probe.refusals, [&](const FieldRefusal& r) {
            return r.control == control && (r.number == press.number || !press.told);
        });
        if (named) return;
        FieldRefusal r = Describe(dlg, control, press.bound ? &*press.bound : nullptr);
        r.number = press.number;
        r.message = press.text;
        r.listed = false;
        if (press.tell) {
            r.tell = press.tell;
        } else {
            r.tell = [text = press.text] { AfxMessageBox(text, MB_ICONWARNING); };
        }
        probe.refusals.push_back(std::move(r));
    }

    std::size_t Read(Dialog& dlg, int via)
    {
        m_out.push_back({});
        const std::size_t at = m_out.size() - 1;
        m_out[at].opened = true;
        m_out[at].name = dlg.GetTemplate().name;
        m_out[at].caption = dlg.GetWindowText();
        m_out[at].via = via;
        m_out[at].openedAs = OpeningOf(dlg);
        DataExchange dx(dlg, true);
        dx.SetProbe([&](int id, const std::function<void()>& tell, const BoundNumber* bound) {
            Record(dlg, m_out[at], id, tell, bound);
        });
        dlg.DoDataExchange(dx);
        // Every check of the dialog's own, none hiding another.
        for (const FieldCheck& check : dlg.Checks()) {
            if (!check.fails) continue;
            dx.CountCheck();
            if (!check.fails()) continue;
            const std::function<void()> tell = check.Teller();
            if (check.control == 0)
                Record(dlg, m_out[at], 0, tell, check.bound ? &*check.bound : nullptr);
            else if (check.bound)
                DDV_RefuseNumber(dx, check.control, *check.bound, tell);
            else
                DDV_Refuse(dx, check.control, tell);
        }
        m_out[at].checks = dx.ChecksAsked() > 0;
        return at;
    }

    // A refusal of control `id`, as the user finds it: its label, its
    // text, its unit and the number behind it.
    static FieldRefusal Describe(const Dialog& dlg, int id, const BoundNumber* bound)
    {
        FieldRefusal r;
        r.control = id;
        r.label = LabelOf(dlg, id);
        if (const Control* c = dlg.GetDlgItem(id)) r.value = c->GetWindowText();
        r.unit = UnitBeside(dlg, id);
        r.bound = bound ? std::optional<BoundNumber>(*bound) : dlg.BoundNumberOf(id);
        if (bound && r.bound->field) r.value = FieldText(*r.bound->field * r.bound->factor);
        r.cell = bound != nullptr;
        return r;
    }

    void Record(Dialog& dlg, DialogProbe& out, int id, const std::function<void()>& tell, const BoundNumber* bound)
    {
        FieldRefusal r = Describe(dlg, id, bound);
        // Told here, unseen, for its number and words; whatever it shows is
        // a message, never a dialog to read.
        m_lastNumber = 0;
        m_lastText.clear();
        ++m_telling;
        if (tell) tell();
        --m_telling;
        r.number = m_lastNumber;
        r.message = m_lastText;
        r.tell = tell;
        out.refusals.push_back(std::move(r));
    }

    Backend& m_outer;
    std::vector<DialogProbe>& m_out;
    const bool m_walk;
    const Pressing m_pressing;
    std::vector<const Window*> m_own; // created during the reading, oldest first
    std::vector<std::string_view> m_seen; // resource names read (a walk)
    std::vector<Press> m_presses; // the presses under way, innermost last
    bool m_probed = false;
    int m_depth = 0;
    int m_via = 0;
    int m_telling = 0;
    int m_lastNumber = 0;
    std::string m_lastText;
};

// Starts nothing: a reading of the dialogs presses buttons that would
// start a program (the calculator, a manual, a help page).
class StartsNothing final : public ProcessLauncher {
public:
    std::string FindProgram(std::string_view) const override { return {}; }
    LaunchResult Start(std::string_view, const std::vector<std::string>&) override { return NotStarted(); }
    LaunchResult StartOpener(std::string_view, const std::vector<std::string>&, LateFailure) override
    {
        return NotStarted();
    }

private:
    static LaunchResult NotStarted() { return {LaunchStatus::ProgramNotFound, "", 0}; }
};

// Prints nothing: a reading of the dialogs presses no button that prints,
// and whatever asks for a print meanwhile is cancelled.
class PrintsNothing final : public PrintService {
public:
    bool DoPreparePrinting(PrintInfo&) override { return false; }
    PrintResult Print(PrintableView&, bool) override { return PrintResult::Cancelled; }
    PrintResult Preview(PrintableView&) override { return PrintResult::Cancelled; }
    PrintResult PrintToPdf(PrintableView&, const std::string&) override { return PrintResult::Cancelled; }
    bool PrintSetup() override { return false; }
    bool SelectPrinter(const std::string&) override { return false; }
    std::string LastError() const override { return {}; }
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

std::string UnitBeside(const Dialog& dialog, int id)
{
    const Control* target = dialog.GetDlgItem(id);
    if (!target) return {};
    const DlgRect t = target->DialogRect();
    const int middleY = t.y + t.cy / 2;
    constexpr int kSlack = 2; // dialog units
    const Control* nearest = nullptr;
    int nearestGap = 0;
    for (const auto& owned : dialog.Controls()) {
        const Control& c = *owned;
        if (&c == target || !IsUnitLabel(c) || !c.IsWindowVisible()) continue;
        const DlgRect r = c.DialogRect();
        if (middleY < r.y - kSlack || middleY > r.y + r.cy + kSlack) continue;
        const int gap = r.x >= t.x + t.cx ? r.x - (t.x + t.cx) : t.x - (r.x + r.cx);
        if (!nearest || gap < nearestGap) {
            nearest = &c;
            nearestGap = gap;
        }
    }
    if (!nearest) return {};
    const std::string text = OneLine(nearest->GetWindowText());
    return OneLine(text.substr(1, text.size() - 2)); // "[ % ]" gives "%"
}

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

namespace {

// Opens `className` unseen and reads it (`walk`: with every window it
// leads to), nothing shown, started or written meanwhile.
std::vector<DialogProbe> ReadUnseen(std::string_view className, DialogArgs& args, bool walk, Pressing pressing)
{
    std::vector<DialogProbe> out;
    // One reading at a time: whatever a dialog read does, it starts none.
    if (g_readings > 0) return out;
    StartsNothing nothing;
    ScopedLauncher launcher(nothing);
    FilesLeftAlone noWrites;
    PrintsNothing noPrints;
    ScopedPrintService printer(noPrints);
    ++g_readings;
    ProbeBackend probe(GetBackend(), out, walk, pressing);
    g_probe = &probe;
    Backend* previous = SetBackend(&probe);
    OpenDialog(className, args);
    SetBackend(previous);
    g_probe = nullptr;
    --g_readings;
    return out;
}

} // namespace

DialogProbe ProbeDialog(std::string_view className, DialogArgs& args)
{
    std::vector<DialogProbe> out = ReadUnseen(className, args, false, Pressing::Openers);
    return out.empty() ? DialogProbe{} : std::move(out.front());
}

std::vector<DialogProbe> WalkDialogs(std::string_view className, DialogArgs& args, Pressing pressing)
{
    return ReadUnseen(className, args, true, pressing);
}

bool ReadingDialogs() { return g_readings > 0; }

void NoteRefusal(const Dialog& dialog, int control, const std::function<void()>& tell, const BoundNumber* bound)
{
    if (g_probe) g_probe->Refused(dialog, control, tell, bound);
}

} // namespace fw
