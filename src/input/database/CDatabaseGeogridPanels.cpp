/*
 * Supplies the tables for a geosynthetic dialog in which the connection ratio is a plain number
 * cell instead of a curve button. Nothing is computed here: the constructor passes the template
 * and the layout to the shared dialog, which lays out, reads back and checks the grid by them. A
 * value that is to be edited and checked needs a row in kColumns and one in kChecks with the same
 * record index.
 */
#include "input/database/CDatabaseGeogridPanels.h"

#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

namespace {

using namespace input::database;
using enum fw::ControlKind;
using namespace fw::st;
using Cell = DatabaseColumn::Cell;

const fw::ControlTemplate kControls[] = {
    {kGrid, GridControl, "", {7, 24, 486, 176}},
    {-1, Static, "File :", {7, 3, 16, 8}},
    {kFileText, Static, "", {25, 3, 474, 16}, Multiline},
    {kArrow, Picture, "790", {10, 201, 17, 15}},
    {kHint, Static, "", {29, 204, 112, 16}, Multiline},
    {kAddLineFrame, Frame, "", {149, 203, 325, 23}},
    {kAddLineText, Static, "To add a line in the table, just fill in your data.\nIf you want to delete a line in your data base -->", {163, 205, 158, 16}, Multiline},
    {kLineNumberLabel, Static, "Line number :", {323, 213, 46, 8}},
    {kLineNumber, Edit, "", {372, 210, 30, 13}},
    {kDeleteLine, Button, "&Delete Line", {409, 210, 51, 12}},
    {kChoose, Button, "&OK", {71, 233, 51, 15}},
    {kPrintTable, PictureButton, "PRINT_TABLE", {152, 233, 12, 10}},
    {kExcel, PictureButton, "EXCEL", {174, 233, 12, 10}},
    {fw::IDCANCEL, DefButton, "&Cancel", {293, 233, 59, 15}},
    {fw::IDOK, Button, "&SAVE  and exit", {373, 233, 64, 15}},
    {input::kDialogIdLabel, Static, "IDD_DATABASE_GEOGRID_PANELS", {161, 246, 127, 8}},
};
const fw::DialogTemplate kTemplate{908, "IDD_DATABASE_GEOGRID_PANELS", "", {0, 0, 500, 255}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Row n of this table is grid column n, counted from 1, and has nothing to do with the record
// index in .value: CRu is column 8 and also value 8, but the facing RFd is column 6 and value 6
// only because value 5 has no column and value 0 is skipped as well.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated Name", .shortName = "the name", .width = 20.0},
    {.title = "Ultimate Strength", .shortName = "T-ult", .width = 10.0, .value = 1, .unitSI = "[kN/m]", .unitImperial = "[lb/ft]"},
    {.title = "Strength Reduction Factor for Durability, RFd", .shortName = "RFd", .width = 8.0, .value = 2},
    {.title = "Strength Reduction Factor for Installation Damage, RFid", .shortName = "RFid", .width = 10.0, .value = 3},
    {.title = "Strength Reduction Factor for Creep, RFc", .shortName = "RFc", .width = 8.0, .value = 4},
    {.title = "Reduction Factor for Durability, RFd", .shortName = "RFd in Facia", .width = 8.0, .value = 6},
    {.title = "Reduction Factor for Creep, RFc", .shortName = "RFc in Facia", .width = 8.0, .value = 7},
    {.title = "CRu = \nTult-c / Tult", .shortName = "CRu", .width = 8.0, .value = 8},
};
// The FACIA header covers columns 6 to 9, although the last described column is 8; the grid is
// given 9 data columns to match.
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}, {"FACIA", 6, 4}};
// Limits are in display units, so 0.001 for T-ult means kN/m in SI and lb/ft in Imperial. The
// reduction factors are refused below 1.0, since a smaller one would raise the strength; CRu is a
// ratio to T-ult, so its check looks above 1.0.
const DatabaseCheck kChecks[] = {
    {.value = 1, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError229},
    {.value = 2, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError223},
    {.value = 3, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError225},
    {.value = 4, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError226},
    {.value = 6, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError227},
    {.value = 7, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError228},
    {.value = 8, .above = true, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError230},
};

} // namespace

CDatabaseGeogridPanels::CDatabaseGeogridPanels(fw::Window* parent)
    : CDatabaseGeosynthetic(kTemplate, DatabaseLayout{productdb::Kind::Geosynthetic, kColumns, kGroups, 9, kChecks}, parent)
{
}
