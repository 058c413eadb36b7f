/*
 * Supplies the tables for a geosynthetic dialog with one facing factor and two connection curves.
 * The constructor gives them to the shared dialog, which drives the grid, the point tables and the
 * save from them. Its facing columns use record values from 49 upwards, apart from the values 6 to
 * 8 and 29 to 48 of the other facings, so both sets live side by side in one product record.
 */
#include "input/database/CDatabaseGeogridRevised.h"

#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

namespace {

using namespace input::database;
using enum fw::ControlKind;
using namespace fw::st;
using Cell = DatabaseColumn::Cell;

const fw::ControlTemplate kControls[] = {
    {kGrid, GridControl, "", {7, 23, 455, 176}},
    {-1, Static, "File :", {7, 3, 16, 8}},
    {kFileText, Static, "", {25, 3, 444, 16}, Multiline},
    {kArrow, Picture, "790", {10, 200, 17, 15}},
    {kHint, Static, "", {29, 203, 112, 16}, Multiline},
    {kAddLineFrame, Frame, "", {138, 202, 325, 23}},
    {kAddLineText, Static, "To add a line in the table, just fill in your data.\nIf you want to delete a line in your data base -->", {152, 204, 158, 16}, Multiline},
    {kLineNumberLabel, Static, "Line number :", {312, 212, 46, 8}},
    {kLineNumber, Edit, "", {361, 209, 30, 13}},
    {kDeleteLine, Button, "&Delete Line", {398, 209, 51, 12}},
    {kChoose, Button, "&OK", {71, 232, 51, 15}},
    {kPrintTable, PictureButton, "PRINT_TABLE", {138, 233, 12, 10}},
    {kExcel, PictureButton, "EXCEL", {160, 233, 12, 10}},
    {fw::IDCANCEL, DefButton, "&Cancel", {293, 232, 59, 15}},
    {fw::IDOK, Button, "&SAVE  and exit", {373, 232, 64, 15}},
    {input::kDialogIdLabel, Static, "IDD_DATABASE_GEOGRID_REVISED", {161, 245, 123, 8}},
};
const fw::DialogTemplate kTemplate{907, "IDD_DATABASE_GEOGRID_REVISED", "", {0, 0, 470, 260}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// The facing RFd is value 49, not value 6, and CopyToType puts it into m_connRFdLongTerm. The
// curves follow it without a gap: CRult takes 50 to 54 and 55 to 59, CRcr takes 60 to 64 and 65 to
// 69, which is the end of the 70-value record.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated\nName", .shortName = "the name", .width = 20.0},
    {.title = "Ultimate Strength\n", .shortName = "T-ult", .width = 10.0, .value = 1, .unitSI = "[kN/m]", .unitImperial = "[lb/ft]"},
    {.title = "Strength Reduction Factor for Durability,\nRFd", .shortName = "RFd", .width = 8.0, .value = 2},
    {.title = "Strength Reduction Factor for Installation Damage, RFid", .shortName = "RFid", .width = 10.0, .value = 3},
    {.title = "Strength Reduction Factor for Creep,\nRFc", .shortName = "RFc", .width = 8.0, .value = 4},
    {.title = "Reduction Factor for Durability,\nRFd", .shortName = "RFd in Facia", .width = 8.0, .value = 49},
    {.cell = Cell::Button, .title = "CRult vs. Confinning Stress, Sigma", .width = 7.0, .pointTable = "CCRult", .xFirst = 50, .yFirst = 55, .picture = kPictureCRult},
    {.cell = Cell::Button, .title = "CRcr vs. Confinning Stress, Sigma", .width = 7.0, .pointTable = "CCRcr", .xFirst = 60, .yFirst = 65, .picture = kPictureCRcr},
};
// FACIA spans 3 columns from column 6, so 6 to 8: the factor and the two curve buttons.
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}, {"FACIA", 6, 3}};
// Checks go by record value, not by grid column, so the facing RFd in column 6 is named here as
// 49. It reports through SetError227, the same entry the other facings use for their value 6.
const DatabaseCheck kChecks[] = {
    {.value = 1, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError229},
    {.value = 2, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError223},
    {.value = 3, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError225},
    {.value = 4, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError226},
    {.value = 49, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError227},
};

} // namespace

// The 8 is the number of grid columns and equals the rows of kColumns; a new column needs both
// changed.
CDatabaseGeogridRevised::CDatabaseGeogridRevised(fw::Window* parent)
    : CDatabaseGeosynthetic(kTemplate, DatabaseLayout{productdb::Kind::Geosynthetic, kColumns, kGroups, 8, kChecks}, parent)
{
}
