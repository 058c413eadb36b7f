#include "framework/ui/Dialog.h"

#include <utility>

#include "framework/grid/Grid.h"

#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FrameWindow.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace fw {

namespace {
BaseUnitsFunction g_measureBaseUnits = nullptr;
}

BaseUnitsFunction SetBaseUnitsFunction(BaseUnitsFunction measure)
{
    BaseUnitsFunction previous = g_measureBaseUnits;
    g_measureBaseUnits = measure;
    return previous;
}

DialogBaseUnits BaseUnitsOf(const FontSpec& font)
{
    if (g_measureBaseUnits) return g_measureBaseUnits(font);
    // 8 points give the classic 6 x 13 pixels; other sizes scale with them.
    int pt = font.pointSize > 0 ? font.pointSize : 8;
    return DialogBaseUnits{(6 * pt + 4) / 8, (13 * pt + 4) / 8};
}

Dialog::Dialog(const DialogTemplate& t, std::span<const EventEntry> events, Window* parent)
    : Window(events, parent), m_template(t)
{
    for (const ControlTemplate& c : t.controls)
        if (c.kind == ControlKind::DefButton) {
            m_defId = c.id;
            break;
        }
}

Dialog::~Dialog() = default;

std::string Dialog::DebugName() const { return std::string(m_template.name); }

void Dialog::BuildControls()
{
    m_controls.clear();
    m_controls.reserve(m_template.controls.size());
    for (const ControlTemplate& c : m_template.controls) m_controls.push_back(std::make_unique<Control>(*this, c));
}

namespace {
// Where the next dialog of that name opens its keys (SetOpeningFocus).
struct OpeningFocus {
    std::string dialog;
    int control = 0;
    int col = 0, row = 0;
};
OpeningFocus g_openingFocus;
} // namespace

void SetOpeningFocus(std::string_view dialog, int controlId, int col, int row)
{
    g_openingFocus = {std::string(dialog), controlId, col, row};
}

void Dialog::TakeOpeningFocus()
{
    if (m_ended || g_openingFocus.dialog.empty()) return;
    if (g_openingFocus.dialog != m_template.name && g_openingFocus.dialog != GetWindowText()) return;
    const OpeningFocus at = g_openingFocus;
    g_openingFocus = {};
    int id = at.control;
    // A radio group takes the keys on its stop: the chosen option, or the
    // first when none is (a code no option shows).
    if (const Control* option = GetDlgItem(id); option && option->Kind() == ControlKind::Radio)
        if (const int stop = RadioGroupStop(id); stop != 0) id = stop;
    const Control* c = GetDlgItem(id);
    if (!c || !c->CanTakeFocus()) return;
    if (Grid* g = c->GetGrid(); g && at.row >= 1) g->SetCurrentCell(at.col, at.row);
    GotoDlgCtrl(id);
}

void Dialog::Open()
{
    BuildControls();
    m_focus = 0;
    m_focusLostAt = 0;
    m_ended = false;
    m_result = -1;
    Rect r = MapDialogRect(DlgRect{0, 0, m_template.rect.cx, m_template.rect.cy});
    bool visible = m_modal || !(m_template.style & ds::Hidden);
    Window::Create(std::string(m_template.caption), Size{r.right, r.bottom}, nullptr, visible);
    if (OnInitDialog() && !m_ended) FocusFirstTabStop();
    TakeOpeningFocus();
    // Nobody clicked the control the dialog opens with: it shows that it
    // has the keyboard, as one reached with Tab does.
    if (!m_ended && m_focus != 0 && !m_focusByKeyboard) {
        m_focusByKeyboard = true;
        ShowTableCell(m_focus);
        GetBackend().FocusChanged(*this, m_focus);
    }
}

namespace {
// The modal dialog whose loop runs innermost: the owner of a dialog
// opened without one, as the window the user opened it from.
Dialog* g_innermostModal = nullptr;
// The dialog whose field is being left (DialogBeingLeft).
const Dialog* g_leaving = nullptr;
} // namespace

const Dialog* DialogBeingLeft() { return g_leaving; }

LeavingField::LeavingField(const Dialog& dialog) : m_outer(std::exchange(g_leaving, &dialog)) {}

LeavingField::~LeavingField() { g_leaving = m_outer; }

int Dialog::DoModal()
{
    if (IsCreated()) return -1;
    // The watch's first copy comes before any of the dialog's own code, so
    // that what its OnInitDialog writes is a change too. A numbered
    // message has its number from its construction.
    std::optional<WatchedSpan> watched;
    if (GetMessageNumber() == 0) watched.emplace();
    const bool ownerChosen = !GetParent();
    if (ownerChosen) SetParent(g_innermostModal ? static_cast<Window*>(g_innermostModal) : GetMainWindow());
    m_modal = true;
    Open();
    // A window that tells (a message, a note, a warning), not one the user
    // enters values in, which an OK may open on its way.
    const bool tells = m_messageNumber != 0 || std::ranges::none_of(m_controls, [](const auto& c) {
        const ControlKind k = c->Kind();
        return c->IsWindowVisible() && (k == ControlKind::Edit || k == ControlKind::ComboBox ||
                                        k == ControlKind::ListBox || k == ControlKind::GridControl);
    });
    if (tells) NoteTold(m_messageText.empty() ? GetWindowText() : m_messageText, HasGoOnAnswer());
    Dialog* const outer = g_innermostModal;
    g_innermostModal = this;
    // Within this dialog no field of the one under it is being left.
    const Dialog* const leaving = std::exchange(g_leaving, nullptr);
    GetBackend().RunModal(*this);
    g_leaving = leaving;
    g_innermostModal = outer;
    if (!m_ended) {
        // A loop that stopped without EndDialog (its window was closed by force).
        m_ended = true;
        m_result = IDCANCEL;
    }
    DestroyWindow();
    m_modal = false;
    if (ownerChosen) SetParent(nullptr); // chosen again at the next DoModal
    watched.reset();
    return m_result;
}

bool Dialog::Create(Window* parent)
{
    if (IsCreated()) return false;
    if (parent) SetParent(parent);
    if (!GetParent()) SetParent(GetMainWindow());
    m_modal = false;
    Open();
    return true;
}

void Dialog::EndDialog(int result)
{
    if (m_tryingOk) {
        m_okWouldEnd = true;
        return;
    }
    m_result = result;
    m_ended = true;
    if (m_modal)
        GetBackend().EndModal(*this);
    else
        ShowWindow(SW_HIDE);
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.HasFailed();
}

bool Dialog::ReadOrTakeBack(const std::function<void(DataExchange& show)>& takeBack)
{
    if (UpdateData(true)) return true;
    DataExchange show(*this, false);
    takeBack(show);
    return false;
}

bool Dialog::ReadForRadio(int firstId, int& choice)
{
    return ReadOrTakeBack([&, held = choice](DataExchange& show) { DDX_Radio(show, firstId, choice = held); });
}

bool Dialog::ReadForCheck(int id, int& check)
{
    return ReadOrTakeBack([&, held = check](DataExchange& show) { DDX_Check(show, id, check = held); });
}

bool Dialog::ReadForList(int id, std::string& choice)
{
    return ReadOrTakeBack([&, held = choice](DataExchange& show) { DDX_CBString(show, id, choice = held); });
}

void Dialog::UpdateDataQuietly()
{
    DataExchange dx(*this, true);
    dx.SetQuiet();
    DoDataExchange(dx);
}

bool Dialog::RefuseField(int id, const std::function<void()>& tell)
{
    const Control* c = GetDlgItem(id);
    if (c && !Reachable(*c)) return false;
    NoteRefusal(*this, id);
    tell();
    if (id != 0) GotoDlgCtrl(id);
    return true;
}

BoundNumber CheckedNumber(double* field, double factor, std::string unit)
{
    return {field, factor, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), std::move(unit),
            {}};
}

bool ChecksNumber(const std::vector<FieldCheck>& checks, const double* field)
{
    return std::ranges::any_of(checks, [field](const FieldCheck& c) { return c.bound && c.bound->field == field; });
}

std::vector<FieldCheck> Dialog::Checks() { return {}; }

void Dialog::KeepOutOfReach(int) {}

namespace {
bool Ask(Dialog& dlg, const FieldCheck& check)
{
    if (!check.fails || !check.fails()) return true;
    ListedTelling listed;
    if (check.ask) {
        const Control* c = dlg.GetDlgItem(check.control);
        if (c && !Reachable(*c)) return true;
        const bool goOn = check.ask();
        if (check.control != 0 && !dlg.HasEnded()) dlg.GotoDlgCtrl(check.control);
        return goOn;
    }
    if (dlg.RefuseField(check.control, check.Teller())) {
        const Control* c = dlg.GetDlgItem(check.control);
        if (check.row > 0 && c && c->GetGrid()) c->GetGrid()->RefuseCell(check.col, check.row);
        return false;
    }
    dlg.KeepOutOfReach(check.control);
    return true;
}
} // namespace

bool Dialog::PassesChecks()
{
    const std::vector<FieldCheck> checks = Checks();
    return PassesChecks(checks, 0, checks.size());
}

bool Dialog::PassesChecks(const std::vector<FieldCheck>& checks, std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < to && k < checks.size(); ++k)
        if (!Ask(*this, checks[k])) return false;
    return true;
}

bool Dialog::PassesChecksOf(int id)
{
    for (const FieldCheck& check : Checks())
        if (check.onLeaving && check.control == id && !Ask(*this, check)) return false;
    return true;
}

bool Dialog::PassesChecksOfCell(const std::vector<FieldCheck>& checks, int id, int col, int row)
{
    for (const FieldCheck& check : checks)
        if (check.onLeaving && check.control == id && check.col == col && check.row == row && !Ask(*this, check))
            return false;
    return true;
}

std::optional<BoundNumber> Dialog::BoundNumberOf(int) const { return std::nullopt; }

bool Dialog::IsDefaultsCommand(int id) const
{
    const EventEntry* e = FindEvent(EventKind::Command, id);
    return e && e->defaults;
}

bool Dialog::OpensWindow(int id) const
{
    const EventEntry* e = FindEvent(EventKind::Command, id);
    if (!e) e = FindEvent(EventKind::CommandRange, id);
    return e && e->opens && !e->defaults;
}

Control* Dialog::GetDlgItem(int id) const
{
    for (const auto& c : m_controls)
        if (c->GetDlgCtrlID() == id) return c.get();
    return nullptr;
}

void Dialog::SetDlgItemText(int id, std::string_view text)
{
    if (Control* c = GetDlgItem(id)) c->SetWindowText(text);
}

std::string Dialog::GetDlgItemText(int id) const
{
    Control* c = GetDlgItem(id);
    return c ? c->GetWindowText() : std::string();
}

void Dialog::CheckDlgButton(int id, int state)
{
    if (Control* c = GetDlgItem(id)) c->SetCheck(state);
}

int Dialog::IsDlgButtonChecked(int id) const
{
    Control* c = GetDlgItem(id);
    return c ? c->GetCheck() : BST_UNCHECKED;
}

void Dialog::CheckRadioButton(int first, int last, int check)
{
    for (const auto& c : m_controls) {
        int id = c->GetDlgCtrlID();
        if (id >= first && id <= last && c->Kind() == ControlKind::Radio) c->SetCheck(id == check ? BST_CHECKED : BST_UNCHECKED);
    }
}

std::vector<Control*> Dialog::RadioGroup(int id) const
{
    std::vector<Control*> group;
    auto it = std::find_if(m_controls.begin(), m_controls.end(), [id](const auto& c) { return c->GetDlgCtrlID() == id; });
    if (it == m_controls.end()) return group;
    while (it != m_controls.begin() && !(*it)->HasStyle(st::Group)) --it;
    for (auto k = it; k != m_controls.end(); ++k) {
        if (k != it && (*k)->HasStyle(st::Group)) break;
        if ((*k)->Kind() == ControlKind::Radio) group.push_back(k->get());
    }
    return group;
}

void Dialog::SetDefID(int id) { m_defId = id; }

int Dialog::GetEnterId() const
{
    // A focused push button is the default one while it has the focus;
    // one that cannot be pressed (its own command disabled or hid it)
    // leaves Enter to the default button.
    const Control* f = m_focus != 0 ? GetDlgItem(m_focus) : nullptr;
    const bool pressable = f && f->IsButton() && f->IsWindowEnabled() && f->IsWindowVisible();
    return pressable ? m_focus : m_defId;
}

void Dialog::SetFocus(int id) { ChangeFocus(id); }

void Dialog::GotoDlgCtrl(int id)
{
    ChangeFocus(id, true);
    // As the desktop's dialog manager does: the next key replaces the text.
    // A greyed field the dialog points at (a refused value it keeps
    // greyed) takes no keys and keeps the focus the dialog gave it.
    Control* c = GetDlgItem(id);
    if (c && c->Kind() == ControlKind::Edit && c->IsWindowEnabled() && (m_focus == id || (m_inFocusChange && m_focusRedirect == id)))
        c->SetSel(0, -1);
}

bool Dialog::ChangeFocus(int id, bool byKeyboard)
{
    Control* to = id != 0 ? GetDlgItem(id) : nullptr;
    if (id != 0 && !to) return false;
    // A table's change handler that takes the focus back to its table
    // refuses the change, as RefuseCell does: whatever was leaving the cell
    // (a click elsewhere whose control already has the keyboard) ends there.
    if (to && to->GetGrid()) to->GetGrid()->RefuseReportedChange();
    if (m_inFocusChange) {
        // A kill-focus handler moves the focus (usually back to its own
        // control): the move under way ends there instead.
        m_focusRedirect = id;
        m_redirectByKeyboard = byKeyboard;
        return false;
    }
    if (id == m_focus) return true;
    const int old = m_focus;
    m_inFocusChange = true;
    m_focusRedirect = -1;
    // Leaving a grid leaves its cell: a changed cell reports its change
    // before the grid's own kill-focus, and a table that sorts its rows
    // sorts them. A table that refuses the change (RefuseCell) keeps the
    // focus, as a field that refuses its value does, and the grid is not
    // left at all.
    if (Control* c = GetDlgItem(old); c && c->GetGrid()) {
        // What leaving a field refuses is the dialog's list's to refuse.
        RefusalWatch watch(*this);
        LeavingField leaving(*this);
        if (!c->GetGrid()->LeaveTable() && m_focusRedirect < 0) {
            m_focusRedirect = old;
            m_redirectByKeyboard = m_focusByKeyboard;
        }
        watch.Refused(m_focusRedirect == old);
    }
    if (old != 0 && m_focusRedirect < 0) {
        RefusalWatch watch(*this);
        LeavingField leaving(*this);
        Dispatch(EventKind::KillFocus, old);
        watch.Refused(m_focusRedirect == old);
    }
    const bool redirected = m_focusRedirect >= 0;
    const int target = redirected ? m_focusRedirect : id;
    m_inFocusChange = false;
    m_focus = target;
    m_focusByKeyboard = redirected ? m_redirectByKeyboard : byKeyboard;
    if (m_focusByKeyboard) ShowTableCell(target);
    if (target != old) {
        if (IsCreated()) GetBackend().FocusChanged(*this, target);
        if (target != 0) Dispatch(EventKind::SetFocus, target);
    } else if (redirected && IsCreated()) {
        // Kept where it was (a refused value): the keyboard, which may have
        // gone on to the control the user chose, comes back with it.
        GetBackend().FocusChanged(*this, target);
    }
    return m_focus == id;
}

void Dialog::ShowTableCell(int id)
{
    // A table the keyboard reaches shows where the keys go, as a field
    // does: the cell it was left on, else its first cell the user types
    // into, else its first data cell that shows.
    Control* c = id != 0 ? GetDlgItem(id) : nullptr;
    Grid* g = c ? c->GetGrid() : nullptr;
    if (!g || (g->CurrentCol() >= 0 && g->CurrentRow() >= 1) || g->MaxRows() < 1) return;
    int first = 0;
    for (int row = 1; row <= g->MaxRows(); ++row)
        for (int col = 1; col <= g->MaxCols(); ++col) {
            if (g->TypesInto(col, row)) {
                g->SetCurrentCell(col, row);
                return;
            }
            if (first == 0 && row == 1 && g->ColWidth(col) > 0) first = col;
        }
    if (first != 0) g->SetCurrentCell(first, 1);
}

void Dialog::RestoreFocus(int id)
{
    if (m_inFocusChange) {
        m_focusRedirect = id;
        m_redirectByKeyboard = true;
        return;
    }
    if (m_focus == id) return;
    m_focus = id;
    m_focusByKeyboard = true;
    if (IsCreated()) GetBackend().FocusChanged(*this, id);
}

void Dialog::FocusFirstTabStop()
{
    // The first input of the dialog; a dialog of buttons alone starts on
    // its default button. Never on another button, where Enter would
    // press that one instead of the default, nor on a field that takes no
    // typing. A radio group is entered on its chosen radio, as Tab enters
    // it: a first key (Space) on another would choose that one.
    const Control* first = nullptr;
    for (const auto& c : m_controls) {
        if (!c->IsTabStop() || !c->CanTakeFocus() || c->IsReadOnly()) continue;
        if (c->Kind() == ControlKind::Radio) {
            if (const int stop = RadioGroupStop(c->GetDlgCtrlID()); stop != 0) {
                SetFocus(stop);
                return;
            }
            continue;
        }
        if (!c->IsButton()) {
            SetFocus(c->GetDlgCtrlID());
            return;
        }
        if (!first) first = c.get();
    }
    if (const Control* def = GetDlgItem(m_defId); def && def->CanTakeFocus())
        SetFocus(m_defId);
    else if (first)
        SetFocus(first->GetDlgCtrlID());
}

namespace {

// Radios in the order the user reads them: row by row from the top, each
// row from the left. A radio belongs to the row of the one above it when
// it stands level with it (its middle within that one's height).
std::vector<Control*> InScreenOrder(std::vector<Control*> radios)
{
    std::stable_sort(radios.begin(), radios.end(), [](const Control* a, const Control* b) { return a->DialogRect().y < b->DialogRect().y; });
    std::vector<Control*> ordered;
    ordered.reserve(radios.size());
    for (std::size_t first = 0; first < radios.size();) {
        const DlgRect& head = radios[first]->DialogRect();
        std::size_t end = first + 1;
        while (end < radios.size()) {
            const DlgRect& r = radios[end]->DialogRect();
            if (r.y + r.cy / 2 >= head.y + std::max(head.cy, 1)) break;
            ++end;
        }
        std::vector<Control*> row(radios.begin() + static_cast<std::ptrdiff_t>(first), radios.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(), [](const Control* a, const Control* b) { return a->DialogRect().x < b->DialogRect().x; });
        ordered.insert(ordered.end(), row.begin(), row.end());
        first = end;
    }
    return ordered;
}

} // namespace

std::vector<Control*> Dialog::RadioGroupOnScreen(int id) const { return InScreenOrder(RadioGroup(id)); }

int Dialog::RadioGroupStop(int id) const
{
    const std::vector<Control*> group = RadioGroupOnScreen(id);
    for (const Control* r : group)
        if (r->GetCheck() == BST_CHECKED && r->CanTakeFocus()) return r->GetDlgCtrlID();
    for (const Control* r : group)
        if (r->CanTakeFocus()) return r->GetDlgCtrlID();
    return 0;
}

int Dialog::NextTabStop(int id, bool forward) const
{
    // The stops in the template's order, each where it stands; a radio
    // group is one stop, where its first radio stands, and the keyboard
    // goes to its chosen radio (the first one when none is chosen).
    struct Stop {
        int at;    // index of the control (of a group's first radio)
        int group; // index of the control that starts a radio group, -1 for other controls
        int id;
    };
    std::vector<Stop> stops;
    const int n = static_cast<int>(m_controls.size());
    int groupStart = 0, lastGroup = -1, from = -1, fromGroup = -1;
    for (int i = 0; i < n; ++i) {
        const Control& c = *m_controls[i];
        if (i == 0 || c.HasStyle(st::Group)) groupStart = i;
        const bool radio = c.Kind() == ControlKind::Radio;
        if (c.GetDlgCtrlID() == id) {
            from = i;
            fromGroup = radio ? groupStart : -1;
        }
        if (radio) {
            if (groupStart == lastGroup) continue;
            lastGroup = groupStart;
            if (const int to = RadioGroupStop(c.GetDlgCtrlID()); to != 0) stops.push_back({i, groupStart, to});
        } else if (c.IsTabStop() && c.CanTakeFocus()) {
            stops.push_back({i, -1, c.GetDlgCtrlID()});
        }
    }
    if (stops.empty()) return 0;
    const int count = static_cast<int>(stops.size());
    // From a radio, on from its group's stop, never to the group again.
    if (fromGroup >= 0)
        for (int k = 0; k < count; ++k)
            if (stops[k].group == fromGroup) return stops[forward ? (k + 1) % count : (k - 1 + count) % count].id;
    if (from < 0) from = forward ? n : -1;
    if (forward) {
        for (const Stop& s : stops)
            if (s.at > from) return s.id;
        return stops.front().id;
    }
    for (int k = count - 1; k >= 0; --k)
        if (stops[k].at < from) return stops[k].id;
    return stops.back().id;
}

Rect Dialog::MapDialogRect(const DlgRect& r) const
{
    DialogBaseUnits u = BaseUnitsOf(m_template.font);
    return Rect{r.x * u.cx / 4, r.y * u.cy / 8, (r.x + r.cx) * u.cx / 4, (r.y + r.cy) * u.cy / 8};
}

Rect Dialog::GetControlRect(int id) const
{
    Control* c = GetDlgItem(id);
    return c ? MapDialogRect(c->DialogRect()) : Rect{};
}

void Dialog::PaintContents(DC& dc)
{
    Window::PaintContents(dc);
    const Rect& u = GetUpdateRect();
    for (const auto& c : m_controls) {
        if (c->Kind() != ControlKind::Custom || !c->IsWindowVisible()) continue;
        Rect r = MapDialogRect(c->DialogRect());
        bool meets = r.left < u.right && u.left < r.right && r.top < u.bottom && u.top < r.bottom;
        if (meets) DrawControl(c->GetDlgCtrlID(), dc, r);
    }
}

bool Dialog::DrawControl(int id, DC& dc, const Rect& rect)
{
    const EventEntry* e = FindEvent(EventKind::DrawItem, id);
    if (!e) return false;
    (this->*e->handler.draw)(dc, rect);
    return true;
}

void Dialog::ControlChanged(Control& c)
{
    // The focused control disabled or hidden (often by its own command):
    // the focus goes with it, so that the keyboard and the dialog agree,
    // and Enter is the default button's.
    if (m_focus != 0 && c.GetDlgCtrlID() == m_focus && (!c.IsWindowEnabled() || !c.IsWindowVisible())) {
        m_focusLostAt = m_focus; // Tab goes on from there
        m_focus = 0;
        m_focusByKeyboard = false;
        if (IsCreated()) GetBackend().FocusChanged(*this, 0);
    }
    if (IsCreated()) GetBackend().ControlChanged(*this, c);
}

void Dialog::SendCommand(int id)
{
    WatchedSpan watched;
    // What an OK refuses is the dialog's list's to refuse.
    std::optional<RefusalWatch> watch;
    if (id == IDOK) watch.emplace(*this);
    if (!Dispatch(EventKind::Command, id) && !Dispatch(EventKind::CommandRange, id)) {
        if (id == IDOK)
            OnOK();
        else if (id == IDCANCEL)
            OnCancel();
    }
    if (watch) watch->Refused(!m_ended && !m_okWouldEnd);
}

bool Dialog::TryOK()
{
    m_tryingOk = true;
    m_okWouldEnd = false;
    InputClick(IDOK);
    m_tryingOk = false;
    return std::exchange(m_okWouldEnd, false);
}

bool Dialog::PrepareInput(int id, Control*& c)
{
    c = GetDlgItem(id);
    return c && IsCreated() && !m_ended && c->IsWindowVisible() && c->IsWindowEnabled();
}

bool Dialog::InputFocus(int id)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c) || !c->CanTakeFocus()) return false;
    return ChangeFocus(id);
}

bool Dialog::InputClick(int id)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c)) return false;
    switch (c->Kind()) {
    case ControlKind::Static:
    case ControlKind::Picture:
        if (!c->HasStyle(st::Notify)) return false;
        SendCommand(id);
        return true;
    case ControlKind::Button:
    case ControlKind::DefButton:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
        break;
    default:
        return false;
    }
    // Cancel leaves at once: nothing the user is leaving behind is checked
    // on the way (a field's kill-focus would refuse the value and keep the
    // dialog open), and the dialog's Cancel stores nothing.
    if (id == IDCANCEL && c->IsButton()) {
        SendCommand(id);
        return true;
    }
    // A Default button replaces what the fields hold, whatever that is: it
    // takes the focus without a check of the field it takes it from (no
    // kill-focus). A table's cell is left as for any other button: a
    // refused cell stays refused until the user mends it or cancels.
    const Control* focused = GetDlgItem(m_focus);
    if (IsDefaultsCommand(id) && c->IsButton() && !(focused && focused->GetGrid())) {
        if (m_focus != id && !m_inFocusChange) {
            m_focus = id;
            m_focusByKeyboard = false;
            if (IsCreated()) GetBackend().FocusChanged(*this, id);
            Dispatch(EventKind::SetFocus, id);
        }
        SendCommand(id);
        return true;
    }
    return Press(*c, false);
}

bool Dialog::Press(Control& c, bool byKeyboard)
{
    // The button takes the focus on the press; a kill-focus handler that
    // keeps the focus elsewhere (it showed a message) makes the press lost.
    const int id = c.GetDlgCtrlID();
    if (!ChangeFocus(id, byKeyboard) || m_ended || !c.IsWindowEnabled() || !c.IsWindowVisible()) return false;
    if (c.Kind() == ControlKind::CheckBox && c.HasStyle(st::Auto)) {
        int next = c.HasStyle(st::TriState) ? (c.GetCheck() + 1) % 3 : (c.GetCheck() ? 0 : 1);
        c.SetCheck(next);
    } else if (c.Kind() == ControlKind::Radio && c.HasStyle(st::Auto)) {
        for (Control* r : RadioGroup(id)) r->SetCheck(r == &c ? BST_CHECKED : BST_UNCHECKED);
    }
    SendCommand(id);
    return true;
}

int Dialog::NextRadio(int id, bool forward) const
{
    // In the order the user sees them, which need not be the template's.
    const std::vector<Control*> group = RadioGroupOnScreen(id);
    const int n = static_cast<int>(group.size());
    const auto at = std::find_if(group.begin(), group.end(), [id](const Control* r) { return r->GetDlgCtrlID() == id; });
    if (at == group.end()) return 0;
    const int start = static_cast<int>(at - group.begin());
    for (int k = 1; k < n; ++k) {
        const Control& r = *group[forward ? (start + k) % n : (start - k + n) % n];
        if (r.CanTakeFocus()) return r.GetDlgCtrlID();
    }
    return 0;
}

bool Dialog::IsCommandChoice(const Control& c) const
{
    return (m_template.style & ds::PushLikeCommands) && c.Kind() == ControlKind::Radio && c.HasStyle(st::PushLike);
}

bool Dialog::InputDoubleClick(int id)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c) || !c->CanTakeFocus()) return false;
    if (!ChangeFocus(id) || m_ended) return false;
    Dispatch(EventKind::DoubleClick, id);
    return true;
}

namespace {
// The first `limit` characters of UTF-8 text.
std::string_view FirstChars(std::string_view text, int limit)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}
} // namespace

bool Dialog::InputText(int id, std::string_view text)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c)) return false;
    bool editable = c->Kind() == ControlKind::Edit || (c->Kind() == ControlKind::ComboBox && !c->HasStyle(st::DropList));
    if (!editable || c->IsReadOnly()) return false;
    if (!ChangeFocus(id) || m_ended) return false;
    // The limit holds what the user can type; the program may set longer texts.
    if (c->GetLimitText() > 0) text = FirstChars(text, c->GetLimitText());
    c->SetWindowText(text);
    Dispatch(EventKind::Change, id);
    return true;
}

bool Dialog::InputSelect(int id, int index)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c)) return false;
    if (c->Kind() != ControlKind::ComboBox && c->Kind() != ControlKind::ListBox) return false;
    if (index < 0 || index >= c->GetCount()) return false;
    if (!ChangeFocus(id) || m_ended) return false;
    c->SetCurSel(index);
    Dispatch(EventKind::SelChange, id);
    return true;
}

bool Dialog::InputCloseUp(int id)
{
    WatchedSpan watched;
    Control* c = nullptr;
    if (!PrepareInput(id, c)) return false;
    if (c->Kind() != ControlKind::ComboBox) return false;
    Dispatch(EventKind::CloseUp, id);
    return true;
}

void Dialog::SendCommandByKey(int id, int key)
{
    const int outer = m_commandKey;
    m_commandKey = key;
    SendCommand(id);
    m_commandKey = outer;
}

FrameWindow* Dialog::KeysFrame() const
{
    if (m_modal) return nullptr;
    FrameWindow* frame = nullptr;
    for (Window* w = GetParent(); w && !frame; w = w->GetParent()) {
        if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal()) return nullptr;
        frame = dynamic_cast<FrameWindow*>(w);
    }
    return frame ? frame : GetMainWindow();
}

bool Dialog::InputFrameAccelerator(int key, unsigned modifiers)
{
    FrameWindow* frame = KeysFrame();
    return frame && frame->InputAccelerator(key, modifiers);
}

bool Dialog::InputKey(int key, unsigned modifiers)
{
    WatchedSpan watched;
    if (!IsCreated() || m_ended) return false;
    if (modifiers & (ModCtrl | ModAlt)) return InputFrameAccelerator(key, modifiers);
    Control* f = GetDlgItem(m_focus);
    Grid* grid = f ? f->GetGrid() : nullptr;
    switch (key) {
    case KeyEnter: {
        if (f && f->Kind() == ControlKind::Edit && f->HasStyle(st::Multiline | st::WantReturn)) {
            f->SetWindowText(f->GetWindowText() + "\r\n");
            Dispatch(EventKind::Change, m_focus);
            return true;
        }
        if (f && IsCommandChoice(*f)) return Press(*f, true);
        // A table that edits moves to its next cell; what was typed stays in it.
        if (grid && grid->InputEnter()) return true;
        const int command = GetEnterId();
        Control* target = GetDlgItem(command);
        if (target && (!target->IsWindowEnabled() || !target->IsWindowVisible())) return false;
        SendCommandByKey(command, key);
        return true;
    }
    case KeyEscape:
        // In a cell being typed into, Escape puts the cell back, as in a
        // spreadsheet; the next Escape is the dialog's Cancel.
        if (grid && grid->CancelEdit()) return true;
        SendCommandByKey(IDCANCEL, key);
        return true;
    case KeyTab:
    case KeyBackTab: {
        // A table that edits moves from cell to cell, row after row; Tab
        // leaves it after its last cell.
        if (grid && grid->InputTab(key == KeyTab)) return true;
        // With no control focused (the focused one greyed or hid itself),
        // from where that control stands in the order.
        int next = NextTabStop(m_focus != 0 ? m_focus : m_focusLostAt, key == KeyTab);
        return next != 0 && ChangeFocus(next, true);
    }
    case KeyDown:
    case KeyRight:
    case KeyUp:
    case KeyLeft: {
        // Within a radio group the arrows choose, as a click would; along
        // a group of commands they only move, or passing one would run it.
        if (!f || f->Kind() != ControlKind::Radio) return false;
        const int next = NextRadio(m_focus, key == KeyDown || key == KeyRight);
        if (next == 0) return false;
        return IsCommandChoice(*f) ? ChangeFocus(next, true) : Press(*GetDlgItem(next), true);
    }
    case KeySpace:
        return grid && InputSpaceInTable(*grid);
    case KeyDelete: {
        // A row's numeral in a table that edits deletes its row when
        // clicked ("Click on numeral to delete"); Space and Enter there are
        // the table's, so Delete is its key.
        if (!grid || !grid->Edits()) return false;
        const int row = grid->CurrentRow();
        if (grid->CurrentCol() != 0 || row < 1 || row > grid->MaxRows()) return false;
        grid->Click(0, row);
        return true;
    }
    case KeyF1:
        InputHelp();
        return true;
    default:
        return false;
    }
}

bool Dialog::InputSpaceInTable(Grid& grid)
{
    // A button cell answers Space as it answers a click, and so does any
    // cell of a result table (a row's numeral, a value shown) but a check
    // box, which the table toggles. In a table the user types into, Space
    // is left to the table: a click on a row's numeral may delete its line.
    const int col = grid.CurrentCol(), row = grid.CurrentRow();
    if (grid.PressButton(col, row)) return true;
    if (grid.IsHeaderNumeral(col, row) && !grid.Edits()) {
        grid.Click(col, row);
        return true;
    }
    if (col < 0 || col > grid.MaxCols() || row < 1 || row > grid.MaxRows() || grid.Edits()) return false;
    if (col > 0 && grid.StyleAt(col, row).type == CellType::CheckBox) return false;
    grid.Click(col, row);
    return true;
}

void Dialog::InputClose()
{
    WatchedSpan watched;
    if (!IsCreated() || m_ended) return;
    if (!Dispatch(EventKind::Close)) SendCommand(IDCANCEL);
}

} // namespace fw
