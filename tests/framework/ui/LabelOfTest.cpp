// What labels a field as the user reads it, for a note that names it.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    // A text, its unit, then the field.
    {-1, Static, "Maximum allowable spacing,  D-max", {10, 12, 150, 8}},
    {-1, Static, "[m]", {162, 12, 20, 8}},
    {101, Edit, "", {184, 10, 40, 12}},
    // A group of options, nothing beside them.
    {-1, GroupBox, "Outer", {4, 30, 240, 60}},
    {-1, GroupBox, "Strength and spacing data", {8, 40, 200, 40}},
    {102, Radio, "Equally spaced", {16, 52, 120, 10}, Group | TabStop | Auto},
    {103, Radio, "Optimal", {16, 64, 120, 10}, Auto},
    {fw::IDOK, DefButton, "&OK", {10, 96, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 96, 50, 14}},
};
const fw::DialogTemplate kTemplate{900, "IDD_TEST_LABELS", "Labels", {0, 0, 250, 116}, {}, kControls};

TEST(LabelOf, PassesOverAUnitAndNamesAnOptionByItsGroup)
{
    fw::headless::Session s;
    std::string spacing, option, unit, noUnit;
    s.OnDialog("IDD_TEST_LABELS", [&](fw::headless::Driver& d) {
        spacing = fw::LabelOf(d.Dialog(), 101);
        unit = fw::UnitBeside(d.Dialog(), 101);
        noUnit = fw::UnitBeside(d.Dialog(), 103);
        option = fw::LabelOf(d.Dialog(), 103);
        d.Click(fw::IDCANCEL);
    });
    fw::Dialog dlg(kTemplate);
    dlg.DoModal();
    EXPECT_EQ(spacing, "Maximum allowable spacing, D-max");
    EXPECT_EQ(option, "Strength and spacing data"); // the innermost box
    // The unit a note writes beside a value of the field.
    EXPECT_EQ(unit, "m");
    EXPECT_EQ(noUnit, "");
}

// Labels as the program's dialogs lay them out, each as a user names the
// field: over two lines, a sentence over the field's line, a table whose
// columns share a heading with their unit, a text that ends the line of
// the field before, a short label under a paragraph.
const fw::ControlTemplate kLayoutControls[] = {
    {-1, Static, "Design value of internal", {7, 24, 100, 8}},
    {-1, Static, "angle of friction ,  \u03c6", {7, 32, 100, 8}},
    {201, Edit, "", {110, 27, 50, 12}},
    {-1, Static, "[deg.]", {164, 29, 40, 8}},
    {-1, Static, "Design cross section area of the steel, defined as the original area minus losses ", {7, 48, 380, 8}},
    {-1, Static, "anticipated during the design life of the wall,    Ac", {7, 58, 250, 8}},
    {-1, Static, "[m\u00b2]", {262, 58, 40, 8}},
    {202, Edit, "", {306, 56, 60, 12}},
    // A table of types.
    {-1, Static, "\u03c1  [deg.]", {90, 78, 50, 8}},
    {-1, Static, "Top", {56, 92, 44, 8}, Center},
    {-1, Static, "6 m", {104, 92, 44, 8}, Center},
    {-1, Static, "\u03b1", {300, 92, 12, 8}},
    {-1, Static, "# 1", {16, 106, 26, 8}},
    {211, Edit, "", {56, 104, 44, 12}},
    {212, Edit, "", {104, 104, 44, 12}},
    {-1, Static, "F* =", {152, 106, 20, 8}},
    {213, Edit, "", {174, 104, 44, 12}},
    {-1, Static, "x  tan \u03c6", {222, 106, 40, 8}},
    {214, Edit, "", {284, 104, 44, 12}},
    // A short label under a paragraph.
    {-1, Static, "(X1,Y1) and (X2,Y2) are corners of the search grid.", {7, 124, 300, 16}},
    {-1, Static, "Y1 =", {195, 144, 22, 8}},
    {215, Edit, "", {219, 142, 55, 12}},
    // Rows numbered, the unit under the heading.
    {-1, Static, "Extent,  L", {105, 160, 50, 8}},
    {-1, Static, "[m]", {105, 169, 50, 8}},
    {-1, Static, "1", {16, 182, 10, 8}},
    {221, Edit, "", {105, 180, 50, 12}},
    {-1, Static, "2", {16, 198, 10, 8}},
    {222, Edit, "", {105, 196, 50, 12}},
    {fw::IDCANCEL, Button, "&Cancel", {10, 216, 50, 14}},
};
const fw::DialogTemplate kLayoutTemplate{901, "IDD_TEST_LAYOUTS", "Layouts", {0, 0, 400, 236}, {}, kLayoutControls};

TEST(LabelOf, NamesEachFieldAsAUserDoesWithTheUnitOfItsLineOrColumn)
{
    struct Case {
        int id;
        const char* label;
        const char* unit;
    };
    const Case cases[] = {
        {201, "Design value of internal angle of friction, \u03c6", "deg."},
        {202,
         "Design cross section area of the steel, defined as the original area minus losses anticipated during the "
         "design life of the wall, Ac",
         "m\u00b2"},
        {211, "\u03c1 Top (row # 1)", "deg."},
        {212, "\u03c1 6 m (row # 1)", "deg."},
        {213, "F* (row # 1)", ""},
        {214, "\u03b1 (row # 1)", ""}, // not the end of F*'s line
        {215, "Y1", ""},
        {222, "Extent, L (row 2)", "m"},
    };
    fw::headless::Session s;
    s.OnDialog("IDD_TEST_LAYOUTS", [&](fw::headless::Driver& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            EXPECT_EQ(fw::LabelOf(d.Dialog(), c.id), c.label);
            EXPECT_EQ(fw::UnitBeside(d.Dialog(), c.id), c.unit);
        }
        d.Click(fw::IDCANCEL);
    });
    fw::Dialog dlg(kLayoutTemplate);
    dlg.DoModal();
}

// Labels in pieces, as the soils, an abutment's footing and the resistance
// factors lay them out: a symbol after its words, a clause after another
// field, a line that goes on from the one above it. Each is named whole,
// never ", cf", "γ" or "--> Static".
const fw::ControlTemplate kPiecesControls[] = {
    {-1, Static, "Unit weight ,", {10, 12, 112, 8}},
    {-1, Static, "\u03b3", {124, 12, 8, 8}},
    {301, Edit, "", {134, 10, 40, 12}},
    {-1, Static, "bf =", {10, 30, 18, 8}},
    {302, Edit, "", {29, 28, 35, 12}},
    {-1, Static, ",    cf =", {70, 30, 32, 8}},
    {303, Edit, "", {104, 28, 35, 12}},
    {-1, Static, "Resistance factor for bearing capacity of shallow foundation :", {10, 46, 240, 8}},
    {-1, Static, "--> Static", {20, 58, 40, 8}},
    {304, Edit, "", {190, 56, 36, 12}},
    {fw::IDCANCEL, Button, "&Cancel", {10, 76, 50, 14}},
};
const fw::DialogTemplate kPiecesTemplate{902, "IDD_TEST_PIECES", "Pieces", {0, 0, 260, 96}, {}, kPiecesControls};

TEST(LabelOf, NamesALabelInPiecesWhole)
{
    const std::pair<int, const char*> cases[] = {
        {301, "Unit weight, \u03b3"},
        {302, "bf"},
        {303, "cf"},
        {304, "Resistance factor for bearing capacity of shallow foundation, Static"},
    };
    fw::headless::Session s;
    s.OnDialog("IDD_TEST_PIECES", [&](fw::headless::Driver& d) {
        for (const auto& [id, label] : cases) EXPECT_EQ(fw::LabelOf(d.Dialog(), id), label) << id;
        d.Click(fw::IDCANCEL);
    });
    fw::Dialog dlg(kPiecesTemplate);
    dlg.DoModal();
}

} // namespace
