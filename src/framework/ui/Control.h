#pragma once
// The state of one control of a dialog: what the user sees and changes.
// Every change made here (by a handler, by data exchange) is reported to
// the backend so that a real widget can follow; a change the user makes
// comes in through the dialog's Input functions before any handler runs.

#include "framework/gfx/Geometry.h"
#include "framework/ui/DialogTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Grid;
class Window;

// The bitmap faces of a picture button.
enum class ButtonFace { Up, Down, Focused, Disabled };

class Control {
public:
    Control(Window& owner, const ControlTemplate& t);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int GetDlgCtrlID() const { return m_id; }
    ControlKind Kind() const { return m_kind; }
    unsigned Style() const { return m_style; }
    bool HasStyle(unsigned flags) const { return (m_style & flags) == flags; }
    const DlgRect& DialogRect() const { return m_rect; }
    Window& Owner() const { return m_owner; }

    // Writing the text by any other means drops the number SetNumber keeps.
    void SetWindowText(std::string_view text);
    const std::string& GetWindowText() const { return m_text; }
    // An edit showing a number rounded: the number its text stands for, kept
    // until anything (the user typing, a handler) writes the text again.
    void SetNumber(double value, std::string_view text);
    std::optional<double> GetNumber() const { return m_number; }
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return m_enabled; }
    void ShowWindow(int command); // SW_HIDE or SW_SHOW
    bool IsWindowVisible() const { return m_visible; }
    // Whether the user can move the focus to it.
    bool CanTakeFocus() const;
    // Whether Tab stops on it: as its template says, else by its kind. A
    // read-only edit is no stop unless its template makes it one.
    bool IsTabStop() const;
    bool IsButton() const; // push, default or picture button
    // Repaints a custom-drawn control.
    void Invalidate();

    // Check boxes and radio buttons: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
    void SetCheck(int state);
    int GetCheck() const { return m_check; }

    // Edits.
    void LimitText(int maxChars); // 0: no limit; applies to what the user types
    int GetLimitText() const { return m_limit; }
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const { return HasStyle(st::ReadOnly); }
    void SetSel(int start, int end); // end -1: to the end of the text
    std::pair<int, int> GetSel() const { return {m_selStart, m_selEnd}; }
    // Counts the SetSel calls: the same selection set again (the text
    // refused twice) is a new one for the widget, whose own selection
    // the user has changed meanwhile.
    int SelectionSerial() const { return m_selSerial; }

    // Combo and list boxes. Indexes count from 0; -1 is "no item".
    int AddString(std::string_view item);
    int InsertString(int index, std::string_view item); // -1 appends
    int DeleteString(int index);                         // returns the count left, -1 for a bad index
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    std::string GetLBText(int index) const;
    const std::vector<std::string>& Items() const { return m_items; }
    int GetCurSel() const { return m_curSel; }
    int SetCurSel(int index); // -1 clears; returns -1 for a bad index
    int FindStringExact(int startAfter, std::string_view text) const; // case-insensitive
    int FindString(int startAfter, std::string_view prefix) const;    // case-insensitive prefix
    int SelectString(int startAfter, std::string_view prefix);
    void SetItemData(int index, long data);
    long GetItemData(int index) const;

    // Pictures and picture buttons: the bitmap resource names.
    std::string PictureName() const { return m_text; }
    std::string FaceName(ButtonFace face) const;

    // Colours of this control, over those of its dialog.
    void SetTextColor(std::optional<Color> c);
    void SetBackgroundColor(std::optional<Color> c);
    std::optional<Color> GetTextColor() const { return m_textColor; }
    std::optional<Color> GetBackgroundColor() const { return m_background; }

    // Font of this control, over the dialog's (the Central European texts).
    void SetFont(std::optional<FontSpec> font);
    const std::optional<FontSpec>& GetFont() const { return m_font; }

    // The grid of a grid control (null for other kinds).
    Grid* GetGrid() const { return m_grid.get(); }

private:
    void Changed();
    Window& m_owner;
    int m_id;
    ControlKind m_kind;
    unsigned m_style;
    DlgRect m_rect;
    std::string m_text;
    std::optional<double> m_number;
    bool m_enabled;
    bool m_visible;
    int m_check = 0;
    int m_limit = 0;
    int m_selStart = 0, m_selEnd = 0;
    int m_selSerial = 0;
    std::vector<std::string> m_items;
    std::vector<long> m_itemData;
    int m_curSel = -1;
    std::optional<Color> m_textColor, m_background;
    std::optional<FontSpec> m_font;
    std::unique_ptr<Grid> m_grid;
};

} // namespace fw
