/*
 * Supplies the tables for the smallest of the geosynthetic dialogs, with reinforcement columns
 * only. The constructor passes them to the shared dialog, which shows, reads back and checks just
 * what they list. Choosing a product still runs the common CopyToType, so the connection values of
 * the record reach the project although no column shows them.
 */
#include "input/database/CDatabaseGeogridWrap.h"

#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

namespace {

using namespace input::database;
using enum fw::ControlKind;
using namespace fw::st;
using Cell = DatabaseColumn::Cell;

// The dialog is only 354 units wide, so the add-line frame is 44 high and stacks its controls:
// Delete Line at y 210 and the line number below it at y 227. The ids must stay, because the
// shared code addresses the controls by them.
const fw::ControlTemplate kControls[] = {
    {kGrid, GridControl, "", {7, 23, 340, 176}},
    {-1, Static, "File :", {7, 3, 16, 8}},
    {kFileText, Static, "", {25, 3, 328, 16}, Multiline},
    {kArrow, Picture, "790", {10, 200, 17, 15}},
    {kHint, Static, "", {29, 203, 112, 16}, Multiline},
    {kAddLineFrame, Frame, "", {149, 202, 198, 44}},
    {kAddLineText, Static, "To add a line in the table, just fill in your data.\nIf you want to delete a line in your data base -->", {163, 206, 84, 32}, Multiline},
    {kLineNumberLabel, Static, "Line number :", {249, 230, 46, 8}},
    {kLineNumber, Edit, "", {295, 227, 30, 12}},
    {kDeleteLine, Button, "&Delete Line", {284, 210, 51, 12}},
    {kChoose, Button, "&OK", {38, 258, 51, 15}},
    {kPrintTable, PictureButton, "PRINT_TABLE", {101, 258, 12, 10}},
    {kExcel, PictureButton, "EXCEL", {123, 258, 12, 10}},
    {fw::IDCANCEL, DefButton, "&Cancel", {149, 258, 59, 15}},
    {fw::IDOK, Button, "&SAVE  and exit", {213, 258, 64, 15}},
    {input::kDialogIdLabel, Static, "IDD_DATABASE_GEOGRID_WRAP", {21, 235, 116, 8}},
};
const fw::DialogTemplate kTemplate{787, "IDD_DATABASE_GEOGRID_WRAP", "", {0, 0, 354, 280}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// The five columns map to the name and record values 1 to 4; value 0 has no column.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated\nName", .shortName = "the name", .width = 22.0},
    {.title = "Ultimate Strength", .shortName = "T-ult", .width = 8.0, .value = 1, .unitSI = "[kN/m]", .unitImperial = "[lb/ft]"},
    {.title = "Strength Reduction Factor for Durability, RFd", .shortName = "RFd", .width = 8.0, .value = 2},
    {.title = "Strength Reduction Factor for Installation Damage, RFid", .shortName = "RFid", .width = 10.0, .value = 3},
    {.title = "Strength Reduction Factor for Creep, RFc", .shortName = "RFc", .width = 8.0, .value = 4},
};
// Columns 2 to 5, leaving the name in column 1 outside the group.
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}};
// Only values with a column are checked, as the user could not correct a hidden one here.
const DatabaseCheck kChecks[] = {
    {.value = 1, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError229},
    {.value = 2, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError223},
    {.value = 3, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError225},
    {.value = 4, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError226},
};

} // namespace

CDatabaseGeogridWrap::CDatabaseGeogridWrap(fw::Window* parent)
    : CDatabaseGeosynthetic(kTemplate, DatabaseLayout{productdb::Kind::Geosynthetic, kColumns, kGroups, 5, kChecks}, parent)
{
}
