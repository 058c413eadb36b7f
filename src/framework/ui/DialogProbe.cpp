#include "framework/ui/DialogProbe.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/ui/UnseenBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "framework/print/PrintService.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fw {

namespace {

int g_readings = 0; // ProbeDialog and WalkDialogs under way

class ProbeBackend;
ProbeBackend* g_probe = nullptr; // the reading under way

// What a control shows as its value: an option, the one chosen in its
// group, or that none is.
std::string ValueShown(const Dialog& dlg, const Control& c)
{
    if (c.Kind() != ControlKind::Radio) return c.GetWindowText();
    for (const Control* option : dlg.RadioGroup(c.GetDlgCtrlID()))
        if (option->GetCheck() == BST_CHECKED) {
            std::string text = OneLine(option->GetWindowText());
            std::erase(text, '&');
            return text;
        }
    return "no option chosen";
}

// Stands in for the backend while dialogs are read: the windows the
// reading creates are shown nowhere, every dialog or message among them
// that is not read takes the answer with which the user goes on, and what
// is told is kept as the last message. What concerns the other windows of
// the program goes on to the backend that shows them.
class ProbeBackend final : public UnseenBackend {
public:
    // `walk` false: only the first dialog that runs its loop is read.
    ProbeBackend(Backend& outer, std::vector<DialogProbe>& out, bool walk, Pressing pressing,
                 std::function<void(Dialog&)> beforeLeaving)
        : UnseenBackend(outer), m_out(out), m_walk(walk), m_pressing(pressing), m_beforeLeaving(std::move(beforeLeaving))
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
        m_lastText = dlg.GetMessageNumber() != 0 ? dlg.GetMessageText() : WordsOf(dlg);
        if (!m_presses.empty()) m_presses.back().Told(m_lastNumber, m_lastText);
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
        if (!m_presses.empty()) m_presses.back().Told(0, request.text);
        return request.DefaultButton();
    }

    // A window on the way that the program does not have: the reading
    // refuses it as a whole, at whatever depth it was opened.
    void NotAvailable(DialogProbe unread) { m_out.push_back(std::move(unread)); }

    // A dialog refused field `id` as the user would meet it (RefuseField, a
    // failed data exchange): kept for the press under way on that dialog.
    void Refused(const Dialog& dlg, int id, const BoundNumber* bound)
    {
        for (auto it = m_presses.rbegin(); it != m_presses.rend(); ++it) {
            if (it->dialog != &dlg) continue;
            if (it->refused) return; // the first stands
            it->refused = true;
            it->control = id;
            if (bound) it->bound = *bound;
            // What it tells comes next; a question told before it (answered
            // to go on) is not its message.
            it->told = false;
            it->awaitingTell = true;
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
        std::optional<BoundNumber> bound;
        bool told = false; // a message, a box
        int number = 0;
        std::string text;
        bool awaitingTell = false; // refused, its message not yet told
        // A message told: the refusal's own, the first after it; without
        // a refusal, the last.
        void Told(int n, const std::string& words)
        {
            if (refused && !awaitingTell) return;
            awaitingTell = false;
            told = true;
            number = n;
            text = words;
        }
    };


    void Walk(Dialog& dlg)
    {
        const std::string_view name = dlg.GetTemplate().name;
        const bool first = std::ranges::find(m_seen, name) == m_seen.end();
        if (!first || m_depth >= kDeepest) return Leave(dlg, std::nullopt);
        m_seen.push_back(name);
        ++m_depth;
        const std::size_t at = Read(dlg, m_via);
        if (m_beforeLeaving && !dlg.HasEnded()) m_beforeLeaving(dlg);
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
        // A field that refuses what it holds as the keys leave it keeps
        // them, and the press is lost; the reading, which mends nothing,
        // then presses with the keys already on the button, so that what
        // the dialog leads to is read whatever that field holds.
        const Control* button = dlg.GetDlgItem(id);
        if (!dlg.InputClick(id) && !dlg.HasEnded() && dlg.GetFocusId() != id && button &&
            button->IsWindowVisible() && button->IsWindowEnabled()) {
            dlg.RestoreFocus(id);
            dlg.InputClick(id);
        }
        Press press = std::move(m_presses.back());
        m_presses.pop_back();
        // A refusal met on the way: the field refused, or, for an OK that
        // told something and kept the dialog open, the field it kept.
        if (!at || dlg.HasEnded()) return;
        if (!press.refused && !(ok && press.told)) return;
        // An OK that names no field keeps the keys on itself: what it
        // refuses is of the dialog as a whole.
        int control = press.refused ? press.control : dlg.GetFocusId();
        if (const Control* kept = dlg.GetDlgItem(control); !press.refused && (!kept || !TakesAValue(*kept))) control = 0;
        DialogProbe& probe = m_out[*at];
        const bool named = std::ranges::any_of(probe.refusals, [&](const FieldRefusal& r) {
            return r.control == control && (r.number == press.number || !press.told);
        });
        if (named) return;
        FieldRefusal r = Describe(dlg, control, press.bound ? &*press.bound : nullptr);
        r.number = press.number;
        r.message = press.text;
        r.listed = false;
        // The dialog's own teller served its OK and may hold what that call
        // held: told again in the words it told.
        if (!press.text.empty()) r.tell = TellText(press.text);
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
        dx.SetProbe([&](int id, const Teller& tell, const BoundNumber* bound) {
            Record(dlg, m_out[at], id, tell, bound);
        });
        dlg.DoDataExchange(dx);
        // Every check of the dialog's own, none hiding another.
        for (const FieldCheck& check : dlg.Checks()) {
            if (!check.fails) continue;
            dx.CountCheck();
            // A question the user goes on past refuses nothing.
            if (check.ask || !check.fails()) continue;
            const Teller tell = check.Teller();
            const std::size_t before = m_out[at].refusals.size();
            if (check.control == 0)
                Record(dlg, m_out[at], 0, tell, check.bound ? &*check.bound : nullptr);
            else if (check.bound)
                DDV_RefuseNumber(dx, check.control, *check.bound, tell);
            else
                DDV_Refuse(dx, check.control, tell);
            if (m_out[at].refusals.size() > before) {
                m_out[at].refusals.back().col = check.col;
                m_out[at].refusals.back().row = check.row;
            }
        }
        m_out[at].checks = dx.ChecksAsked() > 0;
        return at;
    }

    // Whether the user gives a value in `c`: a field or an option.
    static bool TakesAValue(const Control& c)
    {
        switch (c.Kind()) {
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::GridControl:
        case ControlKind::CheckBox:
        case ControlKind::Radio: return true;
        default: return false;
        }
    }

    // A refusal of control `id`, as the user finds it: its label, its
    // text, its unit and the number behind it.
    static FieldRefusal Describe(const Dialog& dlg, int id, const BoundNumber* bound)
    {
        FieldRefusal r;
        r.control = id;
        r.label = LabelOf(dlg, id);
        if (const Control* c = dlg.GetDlgItem(id)) r.value = ValueShown(dlg, *c);
        r.unit = UnitBeside(dlg, id);
        r.bound = bound ? std::optional<BoundNumber>(*bound) : dlg.BoundNumberOf(id);
        if (bound && r.bound->field) r.value = FieldText(*r.bound->field * r.bound->factor);
        r.cell = bound != nullptr;
        return r;
    }

    void Record(Dialog& dlg, DialogProbe& out, int id, const Teller& tell, const BoundNumber* bound)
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

    std::vector<DialogProbe>& m_out;
    const bool m_walk;
    const Pressing m_pressing;
    const std::function<void(Dialog&)> m_beforeLeaving;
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

// A label's text as one line, without a closing ':' or '=' or a blank
// before a comma ("Unit weight ,  γ" reads "Unit weight, γ").
std::string OneLine(const std::string& text)
{
    std::string out = fw::OneLine(text);
    for (std::size_t at = out.find(" ,"); at != std::string::npos; at = out.find(" ,", at)) out.erase(at, 1);
    while (!out.empty() && (out.back() == ' ' || out.back() == ':' || out.back() == '=')) out.pop_back();
    return out;
}

// Whether a text has a letter or a digit: a line of dashes or dots labels nothing.
bool Says(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool Labels(const Control& c)
{
    return c.Kind() == ControlKind::Static && c.IsWindowVisible() && Says(OneLine(c.GetWindowText()));
}

// An option that, chosen, opens the field beside it ("User specified
// value for δ" [edit]) labels it as a text would.
bool IsOption(const Control& c) { return c.Kind() == ControlKind::Radio || c.Kind() == ControlKind::CheckBox; }
bool LabelsItsLine(const Control& c)
{
    return Labels(c) || (IsOption(c) && c.IsWindowVisible() && Says(OneLine(c.GetWindowText())));
}

// What a unit in brackets reads ("kN/m ²", "deg.", "%"), not a formula in
// brackets ("[d - t0 x Z1]").
bool IsUnitText(std::string_view text)
{
    constexpr std::size_t kLongestUnit = 12;
    return !text.empty() && text.size() <= kLongestUnit && text.find(" - ") == std::string_view::npos &&
           text.find(" x ") == std::string_view::npos;
}

// A unit between a text and its field ("[m]") is not what labels it.
bool IsUnitLabel(const Control& c)
{
    const std::string text = OneLine(c.GetWindowText());
    return c.Kind() == ControlKind::Static && text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
           IsUnitText(text.substr(1, text.size() - 2));
}

// Of the controls of `dialog` that `near` takes, the one that reaches
// furthest by `edge`: the one closest to where the search looks from.
template <class Near, class Edge>
const Control* Nearest(const Dialog& dialog, Near near, Edge edge)
{
    const Control* found = nullptr;
    for (const auto& owned : dialog.Controls())
        if (near(*owned) && (!found || edge(owned->DialogRect()) > edge(found->DialogRect()))) found = owned.get();
    return found;
}

int Bottom(const DlgRect& r) { return r.y + r.cy; }

// What the user types or picks a value in.
bool IsField(const Control& c)
{
    switch (c.Kind()) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::GridControl: return c.IsWindowVisible();
    default: return false;
    }
}

constexpr int kSlack = 2; // dialog units

// Whether `r` stands on the line whose middle is `middleY`.
bool OnLine(const DlgRect& r, int middleY) { return r.y - kSlack <= middleY && middleY <= r.y + r.cy + kSlack; }

// A mark that numbers a row of a table ("2", "# 3", "2."), not a label.
bool IsRowMark(std::string_view text)
{
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '#' && c != '.' && c != ' ')
            return false;
    }
    return digit;
}

// A unit written in brackets at the end of a label ("ρ  [deg.]"): the
// label without it, and the unit ("deg."); the text as it stands where
// none is.
struct LabelAndUnit {
    std::string label, unit;
};
LabelAndUnit SplitUnit(const std::string& text)
{
    const std::size_t open = text.rfind('[');
    if (open == std::string::npos || open == 0 || !text.ends_with(']')) return {text, {}};
    const std::string unit = OneLine(text.substr(open + 1, text.size() - open - 2));
    if (!IsUnitText(unit)) return {text, {}};
    return {OneLine(text.substr(0, open)), unit};
}

// The controls of a dialog as the reading of its labels needs them.
class Layout {
public:
    Layout(const Dialog& dialog, const Control& target) : m_dialog(dialog), m_target(target), m_t(target.DialogRect())
    {
    }

    // The text left of the field on its line that labels it: the nearest,
    // with no other field between, unless it stands nearer to a field on
    // its left, which it then follows ("F* = [edit] x tan φ" is of F*). An
    // option labels the field beside it ("User specified value for δ"),
    // never another option.
    const Control* LineLabel() const
    {
        const Control* row = nullptr;
        for (const Control* c : LineTexts(!IsOption(m_target))) {
            // Of two lines beside the field, the one nearer its middle.
            if (row) {
                const DlgRect r = c->DialogRect(), w = row->DialogRect();
                if (r.x + r.cx < w.x + w.cx) continue;
                if (r.x + r.cx == w.x + w.cx && std::abs(Middle(r) - Middle(m_t)) >= std::abs(Middle(w) - Middle(m_t)))
                    continue;
            }
            row = c;
        }
        if (!row || IsMark(OneLine(row->GetWindowText()))) return nullptr;
        const DlgRect r = row->DialogRect();
        int nearestLeft = -1; // the gap to the nearest field left of the text
        for (const Control* f : LineFields()) {
            const DlgRect b = f->DialogRect();
            if (b.x >= r.x + r.cx - kSlack && b.x + b.cx <= m_t.x + kSlack) return nullptr; // between
            if (b.x + b.cx <= r.x + kSlack) {
                const int gap = r.x - (b.x + b.cx);
                if (nearestLeft < 0 || gap < nearestLeft) nearestLeft = gap;
            }
        }
        if (nearestLeft >= 0 && nearestLeft < m_t.x - (r.x + r.cx)) return nullptr;
        return row;
    }

    // What heads the field's row: the text its line starts with, left of
    // every field of the line; nothing where a field comes first.
    const Control* RowHeader() const
    {
        const Control* header = nullptr;
        for (const Control* c : LineTexts(false))
            if (!header || c->DialogRect().x < header->DialogRect().x) header = c;
        if (!header) return nullptr;
        for (const Control* f : LineFields())
            if (f->DialogRect().x < header->DialogRect().x) return nullptr;
        return header;
    }

    // Whether a row header numbers the row ("2", "# 3", "1. Grid A") rather
    // than names what its fields hold.
    static bool IsMark(const std::string& text)
    {
        constexpr std::size_t kLongestMark = 24;
        const std::size_t blank = text.find(' ');
        return IsRowMark(text) || (text.size() <= kLongestMark && IsRowMark(text.substr(0, blank)));
    }

    // Whether the field has others on its line.
    bool InARow() const { return !LineFields().empty(); }

    // A label in pieces made whole: a symbol after the words it follows on
    // its line ("Unit weight ," then "γ"), a line that goes on from the one
    // above it ("--> Static" under "Resistance factor for ... :"); a
    // clause cut from a sentence ",  cf =") without its comma.
    std::string Whole(const Control& label, std::string text) const
    {
        for (const Control* at = &label; IsFragment(text);) {
            if (text.starts_with("-->")) {
                const std::string rest = OneLine(text.substr(3));
                const Control* above = TextAbove(*at);
                return above ? OneLine(above->GetWindowText()) + ", " + rest : rest;
            }
            const Control* left = TextLeftOf(*at);
            if (!left) break;
            text = OneLine(OneLine(left->GetWindowText()) + " " + text);
            at = left;
        }
        while (text.starts_with(",") || text.starts_with(" ")) text.erase(0, 1);
        return text;
    }

    // A label written on several lines ("Design value of internal" over
    // "angle of friction ,  φ"): with the lines of its column just above it
    // that stand beside no field of their own and end no sentence.
    std::string Lines(const Control& label) const
    {
        std::vector<const Control*> lines{&label};
        constexpr int kMostLines = 3;
        while (lines.size() < kMostLines) {
            const DlgRect edge = lines.front()->DialogRect();
            const Control* next = nullptr;
            for (const auto& owned : m_dialog.Controls()) {
                const Control& c = *owned;
                if (!Labels(c) || IsUnitLabel(c) || std::ranges::find(lines, &c) != lines.end()) continue;
                const DlgRect r = c.DialogRect();
                if (std::abs(r.y + r.cy - edge.y) <= kSlack && std::abs(r.x - edge.x) <= kSlack && !HasOwnField(r))
                    next = &c;
            }
            if (!next) break;
            const std::string above = fw::OneLine(next->GetWindowText());
            if (above.ends_with('.') || above.ends_with(':') || above.ends_with('>')) break;
            lines.insert(lines.begin(), next);
        }
        std::string text;
        for (const Control* line : lines) text += (text.empty() ? "" : " ") + fw::OneLine(line->GetWindowText());
        return OneLine(text);
    }

    // The heading of the field's column: the nearest text above over its
    // middle, under the heading of a group of columns where it is one of
    // them ("ρ [deg.]" over "Top" and "6 m").
    LabelAndUnit Heading() const
    {
        const Control* heading = Above(m_t, Middle(m_t, true), true);
        if (!heading) return {};
        LabelAndUnit text = SplitUnit(OneLine(heading->GetWindowText()));
        constexpr std::size_t kSubHeading = 12;
        if (text.label.size() <= kSubHeading)
            if (const Control* group = GroupHeading(heading->DialogRect())) {
                const LabelAndUnit over = SplitUnit(OneLine(group->GetWindowText()));
                text.label = over.label + " " + text.label;
                if (text.unit.empty()) text.unit = over.unit;
            }
        return text;
    }

    // The unit of the field's column: a unit written under its heading,
    // or in the heading.
    std::string ColumnUnit() const
    {
        if (!IsField(m_target)) return {};
        if (const Control* above = Above(m_t, Middle(m_t, true), false)) {
            const std::string text = OneLine(above->GetWindowText());
            if (IsUnitLabel(*above)) return OneLine(text.substr(1, text.size() - 2));
        }
        return Heading().unit;
    }

private:
    static int Middle(const DlgRect& r, bool across = false) { return across ? r.x + r.cx / 2 : r.y + r.cy / 2; }

    static bool IsFragment(const std::string& text)
    {
        constexpr int kSymbol = 2; // characters: "γ", "cf"
        int chars = 0;
        for (const unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1 : 0;
        return text.starts_with(",") || text.starts_with("-->") || chars <= kSymbol;
    }

    // The nearest text left of `c` on its line, with no field between.
    const Control* TextLeftOf(const Control& c) const
    {
        const DlgRect t = c.DialogRect();
        const Control* found = Nearest(
            m_dialog,
            [&](const Control& o) {
                const DlgRect r = o.DialogRect();
                return IsOtherLabel(o, c) && OnLine(r, Middle(t)) && r.x + r.cx <= t.x + kSlack;
            },
            [](const DlgRect& r) { return r.x + r.cx; });
        if (!found) return nullptr;
        const DlgRect r = found->DialogRect();
        for (const auto& owned : m_dialog.Controls()) {
            const DlgRect b = owned->DialogRect();
            if (IsField(*owned) && OnLine(b, Middle(t)) && b.x >= r.x + r.cx - kSlack && b.x + b.cx <= t.x + kSlack)
                return nullptr;
        }
        return found;
    }

    // The text just above `c`, over its start.
    const Control* TextAbove(const Control& c) const
    {
        constexpr int kGap = 8; // dialog units
        const DlgRect t = c.DialogRect();
        return Nearest(
            m_dialog,
            [&](const Control& o) {
                const DlgRect r = o.DialogRect();
                const int gap = t.y - (r.y + r.cy);
                return IsOtherLabel(o, c) && gap >= -kSlack && gap <= kGap && r.x <= t.x + kSlack && r.x + r.cx >= t.x;
            },
            Bottom);
    }

    static bool IsOtherLabel(const Control& o, const Control& c) { return &o != &c && Labels(o) && !IsUnitLabel(o); }

    // The texts left of the field on its line (`options`: and the options).
    std::vector<const Control*> LineTexts(bool options) const
    {
        std::vector<const Control*> texts;
        for (const auto& owned : m_dialog.Controls()) {
            const Control& c = *owned;
            if (&c == &m_target || IsUnitLabel(c) || !(options ? LabelsItsLine(c) : Labels(c))) continue;
            const DlgRect r = c.DialogRect();
            if (OnLine(r, Middle(m_t)) && r.x + r.cx <= m_t.x + kSlack) texts.push_back(&c);
        }
        return texts;
    }

    // The other fields on the field's line.
    std::vector<const Control*> LineFields() const
    {
        std::vector<const Control*> fields;
        for (const auto& owned : m_dialog.Controls()) {
            const Control& c = *owned;
            if (&c != &m_target && IsField(c) && OnLine(c.DialogRect(), Middle(m_t))) fields.push_back(&c);
        }
        return fields;
    }

    // Whether a field other than the target stands on the line of `r`.
    bool HasOwnField(const DlgRect& r) const
    {
        return std::ranges::any_of(m_dialog.Controls(), [&](const auto& owned) {
            const Control& c = *owned;
            const DlgRect f = c.DialogRect();
            return &c != &m_target && IsField(c) && r.y <= Middle(f) && Middle(f) <= r.y + r.cy;
        });
    }

    // The nearest text above `below` over `x` that heads a column: none
    // beside a field of its own, which is a line of the form; `labelsOnly`:
    // passing units over.
    const Control* Above(const DlgRect& below, int x, bool labelsOnly) const
    {
        return Nearest(
            m_dialog,
            [&](const Control& c) {
                const DlgRect r = c.DialogRect();
                return &c != &m_target && (Labels(c) || IsUnitLabel(c)) && !(labelsOnly && IsUnitLabel(c)) &&
                       r.y + r.cy <= below.y + kSlack && x >= r.x && x <= r.x + r.cx && !HasOwnField(r);
            },
            Bottom);
    }

    // A short heading just above a heading, over part of it.
    const Control* GroupHeading(const DlgRect& heading) const
    {
        constexpr int kGap = 8;                // dialog units
        constexpr std::size_t kGroupHeading = 16;
        return Nearest(
            m_dialog,
            [&](const Control& c) {
                const DlgRect r = c.DialogRect();
                const int gap = heading.y - (r.y + r.cy);
                return Labels(c) && !IsUnitLabel(c) && OneLine(c.GetWindowText()).size() <= kGroupHeading &&
                       gap >= -kSlack && gap <= kGap && r.x < heading.x + heading.cx && heading.x < r.x + r.cx;
            },
            Bottom);
    }

    const Dialog& m_dialog;
    const Control& m_target;
    const DlgRect m_t;
};

} // namespace

std::string UnitBeside(const Dialog& dialog, int id)
{
    const Control* target = dialog.GetDlgItem(id);
    if (!target) return {};
    const DlgRect t = target->DialogRect();
    const int middleY = t.y + t.cy / 2;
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
    if (!nearest) return Layout(dialog, *target).ColumnUnit();
    const std::string text = OneLine(nearest->GetWindowText());
    return OneLine(text.substr(1, text.size() - 2)); // "[ % ]" gives "%"
}

namespace {

// The label of control `id` by its own line, row or column alone.
std::string OwnLabel(const Dialog& dialog, int id)
{
    const Control* target = dialog.GetDlgItem(id);
    if (!target) return {};
    const DlgRect t = target->DialogRect();
    const Layout layout(dialog, *target);
    const Control* header = layout.RowHeader();
    const std::string headerText = header ? OneLine(header->GetWindowText()) : std::string();
    const bool numbered = header && Layout::IsMark(headerText);
    if (const Control* row = layout.LineLabel()) {
        std::string label = layout.Whole(*row, SplitUnit(layout.Lines(*row)).label);
        if (numbered && row != header) label += " (row " + headerText + ")";
        return label;
    }
    // An option names itself, but for a group of them: the group box
    // around it names the group, whatever stands above the box.
    if (target->Kind() == ControlKind::Radio) {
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
    if (IsOption(*target) && Says(OneLine(target->GetWindowText()))) {
        std::string own = OneLine(target->GetWindowText());
        std::erase(own, '&');
        return own;
    }
    // A field in a column of a table: by the column's heading, in its row;
    // in a table whose rows are quantities, by the row, in its column
    // ("Width, b (Strip #2)").
    const std::string heading = layout.Heading().label;
    if (numbered) return heading.empty() ? headerText : heading + " (row " + headerText + ")";
    if (header && layout.InARow()) {
        const std::string row = SplitUnit(layout.Lines(*header)).label;
        return heading.empty() ? row : row + " (" + heading + ")";
    }
    return heading;
}

// What heads the block of lines a label stands in: the nearest text above
// it or on its line, left of it ("Considering reinforcement rupture, ..."
// beside "Top layer" and over "Layer underneath"); empty where none does.
std::string BlockHeading(const Dialog& dialog, const Control& label)
{
    const DlgRect l = label.DialogRect();
    const Control* found = Nearest(
        dialog,
        [&](const Control& c) {
            const DlgRect r = c.DialogRect();
            return &c != &label && Labels(c) && !IsUnitLabel(c) && c.IsWindowVisible() && r.x + r.cx <= l.x + kSlack &&
                   r.y <= l.y + kSlack && !IsRowMark(OneLine(c.GetWindowText()));
        },
        Bottom);
    return found ? OneLine(found->GetWindowText()) : std::string();
}

// The static text that labels control `id` on its line, if one does.
const Control* LabelOnLine(const Dialog& dialog, int id, const std::string& label)
{
    const Control* target = dialog.GetDlgItem(id);
    if (!target) return nullptr;
    const DlgRect t = target->DialogRect();
    return Nearest(
        dialog,
        [&](const Control& c) {
            const DlgRect r = c.DialogRect();
            return &c != target && Labels(c) && OnLine(r, t.y + t.cy / 2) && r.x + r.cx <= t.x + kSlack &&
                   SplitUnit(OneLine(c.GetWindowText())).label == label;
        },
        [](const DlgRect& r) { return r.x; });
}

} // namespace

std::string LabelOf(const Dialog& dialog, int id)
{
    std::string label = OwnLabel(dialog, id);
    if (label.empty()) return label;
    // A label two fields share ("Top layer" of the rupture loads and of the
    // pullout loads) names neither: it is read under what heads its block.
    const bool shared = std::ranges::any_of(dialog.Controls(), [&](const auto& owned) {
        const Control& c = *owned;
        return c.GetDlgCtrlID() != id && c.GetDlgCtrlID() > 0 && IsField(c) && OwnLabel(dialog, c.GetDlgCtrlID()) == label;
    });
    if (!shared) return label;
    const Control* own = LabelOnLine(dialog, id, label);
    std::string heading = own ? BlockHeading(dialog, *own) : std::string();
    // By the heading's first clause, which tells the blocks apart.
    heading = heading.substr(0, heading.find(", "));
    if (heading.empty()) return label;
    return heading + ": " + label;
}

namespace {

// What the reading says of a dialog it could not read: that it refuses it
// as a whole, for `why`.
DialogProbe Unread(std::string_view className, std::string why)
{
    DialogProbe probe;
    probe.name = className;
    probe.caption = className;
    probe.checks = true;
    FieldRefusal& all = probe.refusals.emplace_back();
    all.message = why;
    all.listed = false;
    all.tell = TellText(std::move(why));
    return probe;
}

// Opens `className` unseen and reads it (`walk`: with every window it
// leads to), nothing shown, started or written meanwhile.
std::vector<DialogProbe> ReadUnseen(std::string_view className, DialogArgs& args, bool walk, Pressing pressing,
                                    std::function<void(Dialog&)> beforeLeaving = {})
{
    std::vector<DialogProbe> out;
    // A reading that could not read refuses, lest its caller take what it
    // did not read for passed: one reading at a time (whatever a dialog
    // read does, it starts none), and only a dialog the program has.
    if (g_readings > 0 || !IsDialogRegistered(className)) {
        out.push_back(Unread(className, g_readings > 0 ? std::string(NotReadInsideAReading) : NotAvailableText(className)));
        return out;
    }
    StartsNothing nothing;
    ScopedLauncher launcher(nothing);
    FilesLeftAlone noWrites;
    PrintsNothing noPrints;
    ScopedPrintService printer(noPrints);
    ++g_readings;
    ProbeBackend probe(GetBackend(), out, walk, pressing, std::move(beforeLeaving));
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

std::vector<DialogProbe> WalkDialogs(std::string_view className, DialogArgs& args, Pressing pressing,
                                     std::function<void(Dialog&)> beforeLeaving)
{
    return ReadUnseen(className, args, true, pressing, std::move(beforeLeaving));
}

const char* const NotReadInsideAReading = "This dialog was not read: another reading of the dialogs was under way.";

bool ReadingDialogs() { return g_readings > 0; }

void NoteNotAvailable(std::string_view className)
{
    if (g_probe) g_probe->NotAvailable(Unread(className, NotAvailableText(className)));
}

void NoteRefusal(const Dialog& dialog, int control, const BoundNumber* bound)
{
    if (g_probe) g_probe->Refused(dialog, control, bound);
}

namespace {

// An OK or a field's leaving under way, innermost last.
struct Watch {
    const Dialog* dialog = nullptr;
    int listedAt = 0;  // the listed tellings under way as it began
    std::string outside;        // the last message told outside the list, not a question
    bool listedRefusal = false; // a refusal of the list told, which keeps the user there
};
std::vector<Watch> g_watches;
int g_listedTelling = 0;

std::function<void(const std::string&)>& UnlistedHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

} // namespace

std::function<void(const std::string&)> SetUnlistedRefusalHandler(std::function<void(const std::string&)> handler)
{
    return std::exchange(UnlistedHandler(), std::move(handler));
}

RefusalWatch::RefusalWatch(const Dialog& dialog) { g_watches.push_back({&dialog, g_listedTelling, {}}); }

RefusalWatch::~RefusalWatch()
{
    if (!m_ended) Refused(false);
}

void RefusalWatch::Refused(bool kept)
{
    if (m_ended || g_watches.empty()) return;
    m_ended = true;
    Watch watch = std::move(g_watches.back());
    g_watches.pop_back();
    // Kept by a refusal of the list, whatever was told besides (a note on
    // the way): the list's.
    if (!kept || watch.outside.empty() || watch.listedRefusal || !UnlistedHandler()) return;
    if (!watch.dialog->KeepsProjectValues()) return;
    UnlistedHandler()(std::string(watch.dialog->GetTemplate().name) + " (" + OneLine(watch.dialog->GetWindowText()) +
                      ") refused outside its list of checks: " + watch.outside);
}

void NoteTold(std::string_view text, bool question)
{
    if (g_watches.empty()) return;
    Watch& watch = g_watches.back();
    // A question answered to stay keeps the user there as the list would:
    // what was told before it did not.
    if (question) return watch.outside.clear();
    if (g_listedTelling > watch.listedAt)
        watch.listedRefusal = true;
    else
        watch.outside = OneLine(std::string(text));
}

ListedTelling::ListedTelling() { ++g_listedTelling; }
ListedTelling::~ListedTelling() { --g_listedTelling; }

} // namespace fw
