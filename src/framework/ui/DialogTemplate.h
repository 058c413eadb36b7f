#pragma once
// The layout of a dialog as plain constant data: one table at the top of
// each dialog's .cpp, read like a resource script.
//
//   namespace {
//   using enum fw::ControlKind;
//   using namespace fw::st;
//   const fw::ControlTemplate kControls[] = {
//       {1490,     Static,    "",             {8, 7, 236, 66},   Center | Multiline},
//       {2497,     Picture,   "1067",         {70, 91, 115, 13}, Hidden},
//       {fw::IDOK, DefButton, "&OK",          {101, 106, 50, 14}},
//       {1757,     Static,    "",             {7, 112, 89, 8}},
//       {2346,     Static,    "IDD_POLICING", {164, 112, 64, 8}},
//   };
//   const fw::DialogTemplate kTemplate{269, "IDD_POLICING", "Message", {150, 100, 252, 127},
//                                      {"Arial", 10}, kControls};
//   }
//
// Rectangles are in dialog units (x, y, width, height). Controls are
// visible and enabled unless the style says otherwise; the order of the
// table is the tab order and the order of radio groups.

#include <span>
#include <string_view>

namespace fw {

enum class ControlKind : unsigned char {
    Static,        // text; st::Center, st::Right, st::Multiline (wraps)
    Frame,         // a framed or etched rectangle without text
    Picture,       // a bitmap; the text names the bitmap resource
    Edit,          // st::Multiline, st::ReadOnly, st::WantReturn
    Button,        // push button
    DefButton,     // the default push button (Enter sends its command)
    PictureButton, // push button drawn from bitmaps named text + U, D, F, X
    CheckBox,      // st::Auto toggles on a click
    Radio,         // st::Auto checks it and clears the rest of its group
    GroupBox,
    ComboBox,      // editable; with st::DropList a drop-down list only
    ListBox,
    Custom,        // an area the dialog draws itself (DrawItem handler)
    GridControl,   // a spreadsheet grid (fw::Grid)
};

// Control and dialog style flags.
namespace st {
inline constexpr unsigned Hidden = 1u << 0;     // created without the visible style
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned Group = 1u << 2;      // starts a group (radio groups, tab groups)
inline constexpr unsigned TabStop = 1u << 3;    // a tab stop for kinds that are not one by default
inline constexpr unsigned NoTabStop = 1u << 4;  // not a tab stop for kinds that are one by default
inline constexpr unsigned Multiline = 1u << 5;
inline constexpr unsigned ReadOnly = 1u << 6;
inline constexpr unsigned Center = 1u << 7;
inline constexpr unsigned Right = 1u << 8;
inline constexpr unsigned Auto = 1u << 9;       // auto check box / auto radio button
inline constexpr unsigned DropList = 1u << 10;
inline constexpr unsigned Sort = 1u << 11;      // combo and list boxes keep their items sorted
inline constexpr unsigned WantReturn = 1u << 12; // a multi-line edit takes Enter as a new line
inline constexpr unsigned Notify = 1u << 13;    // a static sends a command when clicked
inline constexpr unsigned Border = 1u << 14;
inline constexpr unsigned Sunken = 1u << 15;
inline constexpr unsigned VScroll = 1u << 16;
inline constexpr unsigned HScroll = 1u << 17;
inline constexpr unsigned Number = 1u << 18;    // an edit that takes digits only
inline constexpr unsigned Password = 1u << 19;
inline constexpr unsigned TriState = 1u << 20;  // a check box with a third state
inline constexpr unsigned PushLike = 1u << 21;  // a radio button or check box drawn as a push button
} // namespace st

// Dialog styles.
namespace ds {
inline constexpr unsigned SysMenu = 1u << 0;
inline constexpr unsigned ClientEdge = 1u << 1; // sunken client edge
inline constexpr unsigned CenterOnOwner = 1u << 2;
inline constexpr unsigned Hidden = 1u << 3;     // a modeless dialog created hidden
inline constexpr unsigned Resizable = 1u << 4;
inline constexpr unsigned MinimizeBox = 1u << 5;
inline constexpr unsigned MaximizeBox = 1u << 6;
inline constexpr unsigned Child = 1u << 7;      // embedded in its parent, no frame
// Its push-like radios are commands, as a toolbar's buttons: the arrows move
// the keyboard along a group without choosing; Space or Enter chooses.
inline constexpr unsigned PushLikeCommands = 1u << 8;
} // namespace ds

// A rectangle in dialog units: origin and size.
struct DlgRect {
    int x = 0, y = 0, cx = 0, cy = 0;
    friend constexpr bool operator==(const DlgRect&, const DlgRect&) = default;
};

struct FontSpec {
    std::string_view face = "MS Sans Serif";
    int pointSize = 8;
    int weight = 400;
    bool italic = false;
    int charset = 0; // 238 for the Central European texts
    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::string_view text; // caption; the bitmap name of pictures and picture buttons
    DlgRect rect;
    unsigned style = 0;    // st:: flags
};

struct DialogTemplate {
    int resourceId = 0;
    std::string_view name;   // "IDD_GEOMETRY"
    std::string_view caption;
    DlgRect rect;            // position on the screen and size
    FontSpec font;
    std::span<const ControlTemplate> controls;
    unsigned style = ds::SysMenu; // ds:: flags
};

// Dialog base units of a font in pixels at 96 dpi: the average character
// width and the character height. A dialog unit is a quarter of the first
// across and an eighth of the second down.
struct DialogBaseUnits {
    int cx = 6, cy = 13;
};
DialogBaseUnits BaseUnitsOf(const FontSpec& font);
// A backend that lays dialogs out with the real dialog font installs how
// it measures the base units; null restores the fixed 6 x 13 scale.
// Returns the function it replaces.
using BaseUnitsFunction = DialogBaseUnits (*)(const FontSpec& font);
BaseUnitsFunction SetBaseUnitsFunction(BaseUnitsFunction measure);

} // namespace fw
