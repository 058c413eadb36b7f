// What labels a field as the user reads it, for a note that names it.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
