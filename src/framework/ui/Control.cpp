/*
 * Keeps the state of one dialog control and passes changes on. Most setters store the new value
 * and call Changed(), which tells the owning dialog; several return early when nothing differs, so
 * no report is sent. With an owner that is no Dialog, changes are stored but not reported. List
 * items and their data sit in two parallel vectors that must grow and shrink together, with
 * m_curSel moved along.
 */
#include "framework/ui/Control.h"

#include "framework/grid/Grid.h"
#include "framework/ui/Dialog.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace fw {

namespace {
// Compares byte by byte. The casts are needed because tolower is undefined for negative char
// values.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

// Disabled and Hidden are read from the style once. EnableWindow and ShowWindow leave m_style as
// it was, so ask IsWindowEnabled and IsWindowVisible for the present state.
Control::Control(Window& owner, const ControlTemplate& t)
    : m_owner(owner), m_id(t.id), m_kind(t.kind), m_style(t.style), m_rect(t.rect), m_text(t.text),
      m_enabled(!(t.style & st::Disabled)), m_visible(!(t.style & st::Hidden))
{
    // The handlers capture this, which stays valid because a control cannot be copied and owns its
    // grid.
    if (m_kind == ControlKind::GridControl) {
        m_grid = std::make_unique<Grid>();
        // A cell the dialog refuses brings the user back to the table.
        m_grid->SetFocusHandler([this] {
            if (auto* dlg = dynamic_cast<Dialog*>(&m_owner)) dlg->SetFocus(m_id);
        });
        m_grid->SetReportScope([this](const std::function<void()>& report) {
            const auto* dlg = dynamic_cast<const Dialog*>(&m_owner);
            if (!dlg) return report();
            // Lives until report() returns, so what the report shows is shown within this scope.
            LeavingField leaving(*dlg);
            report();
        });
    }
}

Control::~Control() = default;

void Control::Changed()
{
    auto* dlg = dynamic_cast<Dialog*>(&m_owner);
    if (!dlg) return;
    dlg->ControlChanged(*this);
    // A custom control has no widget of its own: the dialog draws it, so
    // it shows a change (shown, hidden, greyed, its text) only once its
    // area is painted again.
    if (m_kind == ControlKind::Custom) Invalidate();
}

void Control::SetWindowText(std::string_view text)
{
    // Dropped before the comparison: writing even the same text again ends the kept number.
    m_number.reset();
    if (m_text == text) return;
    m_text = text;
    Changed();
}

void Control::SetNumber(double value, std::string_view text)
{
    // The text goes first, since SetWindowText clears m_number. During the report it may send,
    // GetNumber() is still empty; if the text is unchanged, no report is sent at all.
    SetWindowText(text);
    m_number = value;
}

void Control::EnableWindow(bool enable)
{
    if (m_enabled == enable) return;
    m_enabled = enable;
    Changed();
}

void Control::ShowWindow(int command)
{
    // Any command other than SW_HIDE shows the control.
    bool show = command != SW_HIDE;
    if (m_visible == show) return;
    m_visible = show;
    Changed();
}

bool Control::CanTakeFocus() const
{
    switch (m_kind) {
    case ControlKind::Static:
    case ControlKind::Frame:
    case ControlKind::Picture:
    case ControlKind::GroupBox:
        return false;
    default:
        return m_visible && m_enabled;
    }
}

bool Control::IsTabStop() const
{
    // NoTabStop wins over TabStop, and both win over the kind. Visibility and enabling are not
    // looked at here; CanTakeFocus() answers for those.
    if (HasStyle(st::NoTabStop)) return false;
    if (HasStyle(st::TabStop)) return true;
    switch (m_kind) {
    case ControlKind::Edit:
        // A field that takes no typing is read where it stands; one whose
        // value may run past its width says TabStop, so that the keys can
        // reach it and scroll through it.
        return !IsReadOnly();
    case ControlKind::Button:
    case ControlKind::DefButton:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::GridControl:
        return true;
    default:
        return false; // radio buttons are tab stops only where the template says so
    }
}

bool Control::IsButton() const
{
    return m_kind == ControlKind::Button || m_kind == ControlKind::DefButton || m_kind == ControlKind::PictureButton;
}

void Control::Invalidate()
{
    // The rectangle is in dialog units and has to be mapped first. An owner that is no dialog is
    // repainted whole.
    if (auto* dlg = dynamic_cast<Dialog*>(&m_owner))
        dlg->InvalidateRect(dlg->MapDialogRect(m_rect));
    else
        m_owner.Invalidate();
}

void Control::SetCheck(int state)
{
    // A state out of range counts as checked here, while DDX_Check turns such a value into
    // unchecked before it calls.
    if (state < BST_UNCHECKED || state > BST_INDETERMINATE) state = BST_CHECKED;
    if (m_check == state) return;
    m_check = state;
    Changed();
}

void Control::LimitText(int maxChars)
{
    // A negative limit becomes 0, no limit. Text already in the control is not cut.
    m_limit = std::max(maxChars, 0);
    Changed();
}

void Control::SetReadOnly(bool readOnly)
{
    unsigned style = readOnly ? (m_style | st::ReadOnly) : (m_style & ~st::ReadOnly);
    if (style == m_style) return;
    m_style = style;
    Changed();
}

void Control::SetSel(int start, int end)
{
    int n = static_cast<int>(m_text.size());
    // Positions are clamped to the text. With "12.5", (0, -1) selects 0 to 4, and (3, 1) becomes
    // the empty selection 3 to 3.
    m_selStart = std::clamp(start, 0, n);
    m_selEnd = end < 0 ? n : std::clamp(end, m_selStart, n);
    ++m_selSerial;
    Changed();
}

int Control::AddString(std::string_view item)
{
    int index = GetCount();
    if (HasStyle(st::Sort)) {
        auto less = [](const std::string& a, std::string_view b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
            });
        };
        // Stops at the first item that is not less, so a new item goes before its equals: "b"
        // added to "a", "B", "c" lands at 1. This relies on the items being in order already;
        // InsertString does not sort.
        index = 0;
        while (index < GetCount() && less(m_items[index], item)) ++index;
    }
    return InsertString(index, item);
}

int Control::InsertString(int index, std::string_view item)
{
    if (index < 0 || index > GetCount()) index = GetCount();
    m_items.insert(m_items.begin() + index, std::string(item));
    m_itemData.insert(m_itemData.begin() + index, 0);
    // Keeps the same item selected: with item 2 selected, an insertion at 2 makes it 3. No
    // selection (-1) stays so, as index is at least 0.
    if (m_curSel >= index) ++m_curSel;
    Changed();
    return index;
}

int Control::DeleteString(int index)
{
    if (index < 0 || index >= GetCount()) return -1;
    m_items.erase(m_items.begin() + index);
    m_itemData.erase(m_itemData.begin() + index);
    // Deleting the selected item leaves none selected, and the control's text is not changed.
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    Changed();
    return GetCount();
}

void Control::ResetContent()
{
    m_items.clear();
    m_itemData.clear();
    m_curSel = -1;
    if (m_kind == ControlKind::ComboBox && !HasStyle(st::DropList)) m_text.clear();
    Changed();
}

std::string Control::GetLBText(int index) const
{
    if (index < 0 || index >= GetCount()) return {};
    return m_items[index];
}

int Control::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount()) {
        // As a list does: a bad index clears the selection and reports failure.
        index = -1;
    }
    m_curSel = index;
    // A combo's text follows its selection, so clearing the selection empties it. Text that
    // matches no item must therefore be written after this call.
    if (m_kind == ControlKind::ComboBox) m_text = index >= 0 ? m_items[index] : std::string();
    Changed();
    return index;
}

int Control::FindStringExact(int startAfter, std::string_view text) const
{
    // The search starts after the given item and wraps round, as a list box's does.
    int n = GetCount();
    int from = startAfter < 0 || startAfter >= n ? -1 : startAfter;
    // With 3 items and a start after 1, the order is 2, 0, 1: the start item comes last. An empty
    // list skips the loop, so there is no division by zero.
    for (int k = 1; k <= n; ++k) {
        int i = (from + k) % n;
        if (EqualNoCase(m_items[i], text)) return i;
    }
    return -1;
}

int Control::FindString(int startAfter, std::string_view prefix) const
{
    int n = GetCount();
    int from = startAfter < 0 || startAfter >= n ? -1 : startAfter;
    for (int k = 1; k <= n; ++k) {
        int i = (from + k) % n;
        std::string_view item = m_items[i];
        // Items shorter than the prefix are passed over; an empty prefix matches the first item
        // looked at.
        if (item.size() >= prefix.size() && EqualNoCase(item.substr(0, prefix.size()), prefix)) return i;
    }
    return -1;
}

int Control::SelectString(int startAfter, std::string_view prefix)
{
    int i = FindString(startAfter, prefix);
    // Without a match the present selection stays.
    if (i >= 0) SetCurSel(i);
    return i;
}

void Control::SetItemData(int index, long data)
{
    // A bad index is ignored, and nothing is reported.
    if (index >= 0 && index < GetCount()) m_itemData[index] = data;
}

long Control::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_itemData[index] : 0;
}

std::string Control::FaceName(ButtonFace face) const
{
    // In the order of ButtonFace, whose value is the index: the name "OK" gives "OKU" for Up and
    // "OKX" for Disabled.
    static constexpr const char* kSuffix[] = {"U", "D", "F", "X"};
    return m_text + kSuffix[static_cast<int>(face)];
}

void Control::SetTextColor(std::optional<Color> c)
{
    // Reported even when the colour is the same, as no comparison is made.
    m_textColor = c;
    Changed();
}

void Control::SetBackgroundColor(std::optional<Color> c)
{
    m_background = c;
    Changed();
}

void Control::SetFont(std::optional<FontSpec> font)
{
    m_font = font;
    Changed();
}

} // namespace fw
