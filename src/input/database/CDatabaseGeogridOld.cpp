/*
 * Describes one geosynthetic database dialog purely as data: controls, grid columns, header groups
 * and save checks. The constructor hands the template and a DatabaseLayout of spans over these
 * tables to the shared dialog, which does the work from them. The tables are tied together by
 * numbers: groups count grid columns from 1, while columns and checks name 0-based record values,
 * the same indices that CDatabaseGeosynthetic::CopyToType reads.
 */
#include "input/database/CDatabaseGeogridOld.h"

#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

namespace {

using namespace input::database;
using enum fw::ControlKind;
using namespace fw::st;
using Cell = DatabaseColumn::Cell;

// The shared dialog knows its controls by these ids, so a control may move but must keep its id.
// The button captioned OK is kChoose; fw::IDOK belongs to SAVE and exit.
const fw::ControlTemplate kControls[] = {
    {kGrid, GridControl, "", {7, 23, 506, 176}},
    {-1, Static, "File :", {7, 3, 16, 8}},
    {kFileText, Static, "", {25, 3, 491, 16}, Multiline},
    {kArrow, Picture, "790", {10, 200, 17, 15}},
    {kHint, Static, "", {29, 203, 112, 16}, Multiline},
    {kAddLineFrame, Frame, "", {149, 202, 325, 23}},
    {kAddLineText, Static, "To add a line in the table, just fill in your data.\nIf you want to delete a line in your data base -->", {163, 204, 158, 16}, Multiline},
    {kLineNumberLabel, Static, "Line number :", {323, 212, 46, 8}},
    {kLineNumber, Edit, "", {372, 209, 30, 13}},
    {kDeleteLine, Button, "&Delete Line", {409, 209, 51, 12}},
    {kChoose, Button, "&OK", {71, 228, 51, 15}},
    {kPrintTable, PictureButton, "PRINT_TABLE", {149, 228, 12, 10}},
    {kExcel, PictureButton, "EXCEL", {171, 228, 12, 10}},
    {fw::IDCANCEL, DefButton, "&Cancel", {293, 228, 59, 15}},
    {fw::IDOK, Button, "&SAVE  and exit", {373, 228, 64, 15}},
    {input::kDialogIdLabel, Static, "IDD_DATABASE_GEOGRID_OLD", {161, 241, 109, 8}},
};
const fw::DialogTemplate kTemplate{906, "IDD_DATABASE_GEOGRID_OLD", "", {0, 0, 520, 250}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Values 0 and 5 have no column, yet choosing a product copies them too. Each curve button stands
// for ten values, five abscissas and five ordinates: CRu has 29 to 33 and 34 to 38, CRs has 39 to
// 43 and 44 to 48.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated\nName", .shortName = "the name", .width = 24.0},
    {.title = "Ultimate Strength\n", .shortName = "T-ult", .width = 8.0, .value = 1, .unitSI = "[kN/m]", .unitImperial = "[lb/ft]"},
    {.title = "Strength Reduction Factor for Durability,\nRFd", .shortName = "RFd", .width = 8.0, .value = 2},
    {.title = "Strength Reduction Factor for Installation Damage, RFid", .shortName = "RFid", .width = 10.0, .value = 3},
    {.title = "Strength Reduction Factor for Creep,\nRFc", .shortName = "RFc", .width = 8.0, .value = 4},
    {.title = "Reduction Factor for Durability,\nRFd", .shortName = "RFd in Facia", .width = 8.0, .value = 6},
    {.title = "Reduction Factor for Creep,\nRFc", .shortName = "RFc in Facia", .width = 8.0, .value = 7},
    {.cell = Cell::Button, .title = "CRu vs. Confinning Stress, Sigma", .width = 9.0, .pointTable = "CCRu", .xFirst = 29, .yFirst = 34, .picture = kPictureCRu},
    {.cell = Cell::Button, .title = "CRs vs. Confinning Stress, Sigma", .width = 9.0, .pointTable = "CCRs", .xFirst = 39, .yFirst = 44, .picture = kPictureCRs},
};
// FACIA starts at column 6 and spans 4, so it covers columns 6 to 9: two factors and two curve
// buttons. Inserting a column earlier means shifting these numbers.
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}, {"FACIA", 6, 4}};
const DatabaseCheck kChecks[] = {
    {.value = 1, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError229},
    {.value = 2, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError223},
    {.value = 3, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError225},
    {.value = 4, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError226},
    {.value = 6, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError227},
    {.value = 7, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError228},
};

} // namespace

CDatabaseGeogridOld::CDatabaseGeogridOld(fw::Window* parent)
    : CDatabaseGeosynthetic(kTemplate, DatabaseLayout{productdb::Kind::Geosynthetic, kColumns, kGroups, 9, kChecks}, parent)
{
}
