/*
 * Builds the NCMA database dialog from constant tables and copies a chosen product into the
 * application state. Controls, columns, groups and checks go to the base class through the
 * constructor, and the overridden hooks supply the texts and the copy. Columns, checks and
 * CopyToType all refer to values by position in the 44 values of an item, so they must stay in
 * step with each other and with the record of the file codec. The origin text decides what is
 * possible: without an Ncma type in it there is no hint and no copy.
 */
#include "input/database/CDatabaseNcma.h"

#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

using namespace input::database;
using enum fw::ControlKind;
using namespace fw::st;
using Cell = DatabaseColumn::Cell;

const fw::ControlTemplate kControls[] = {
    {kGrid, GridControl, "", {7, 23, 486, 176}},
    {-1, Static, "File :", {7, 3, 16, 8}},
    {kFileText, Static, "", {25, 3, 471, 16}, Multiline},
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
    {input::kDialogIdLabel, Static, "IDD_DATABASE_NCMA", {161, 241, 109, 8}},
};
const fw::DialogTemplate kTemplate{846, "IDD_DATABASE_NCMA", "Database for NCMA", {0, 0, 500, 250}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Bitmaps 845 to 848: each table against W, the weight of blocks.
const fw::ButtonPicture kPictureUlt{"Tult : W", fw::RGB(255, 255, 0), fw::RGB(128, 0, 0)};
// The escaped character is the three-quarter sign, so this face goes with the "@ 3/4" column.
const fw::ButtonPicture kPictureServ{"T\u00be : W", fw::RGB(255, 255, 255), fw::RGB(0, 0, 128)};
const fw::ButtonPicture kPictureVu{"Vu : W", fw::RGB(0, 0, 0), fw::RGB(0, 255, 255)};
const fw::ButtonPicture kPictureVup{"Vu' : W", fw::RGB(0, 0, 0), fw::RGB(255, 192, 0)};

// The numbers in value, xFirst and yFirst are 0-based positions in the values of an item. Each
// button column covers ten of them, five weights and then five results: the first takes 4 to 8 and
// 9 to 13, the last 34 to 38 and 39 to 43, which ends the record.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated\nName", .shortName = "the name", .width = 20.0},
    {.title = "Ultimate Strength\n", .shortName = "T-ult", .width = 10.0, .value = 0, .unitSI = "[kN/m]", .unitImperial = "[lb/ft]"},
    {.title = "Strength Reduction Factor for Durability,\nRFd", .shortName = "RFd", .width = 8.0, .value = 1},
    {.title = "Strength Reduction Factor for Installation Damage, RFid", .shortName = "RFid", .width = 10.0, .value = 2},
    {.title = "Strength Reduction Factor for Creep,\nRFc", .shortName = "RFc", .width = 8.0, .value = 3},
    {.cell = Cell::Button, .title = "Tultconn vs. Weight of Blocks", .width = 7.0, .pointTable = "CT_ultconn", .xFirst = 4, .yFirst = 9,
     .xName = "weight", .yName = "value", .picture = kPictureUlt},
    {.cell = Cell::Button, .title = "Tconn\n@ 3/4 vs. Weight of Blocks", .width = 7.0, .pointTable = "CT_conn3o4", .xFirst = 14, .yFirst = 19,
     .xName = "weight", .yName = "value", .picture = kPictureServ},
    {.cell = Cell::Button, .title = "Vu\n(Peak) vs. Weight of Blocks", .width = 7.0, .pointTable = "CVuu", .xFirst = 24, .yFirst = 29,
     .xName = "weight", .yName = "value", .picture = kPictureVu},
    {.cell = Cell::Button, .title = "Vu'\n(Service) vs. Weight of Blocks", .width = 7.0, .pointTable = "CVup", .xFirst = 34, .yFirst = 39,
     .xName = "weight", .yName = "value", .picture = kPictureVup},
};
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}, {"FACIA", 6, 4}};
// Here value is the same position the columns use, so 0 is T-ult and 1 to 3 are the reduction
// factors. The factors have no unit, hence the same limit in both unit systems.
const DatabaseCheck kChecks[] = {
    {.value = 0, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError229},
    {.value = 1, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError223},
    {.value = 2, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError225},
    {.value = 3, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError226},
};

} // namespace

// The tables have static storage, so they outlive the dialog whether or not the base keeps
// references to them.
CDatabaseNcma::CDatabaseNcma(fw::Window* parent)
    : CDatabaseDialog(kTemplate, DatabaseLayout{productdb::Kind::Ncma, kColumns, kGroups, 9, kChecks}, parent)
{
}

std::string CDatabaseNcma::Caption() const { return " Database for NCMA"; }

std::string CDatabaseNcma::PrintTitle() const { return "Database for NCMA"; }

std::string CDatabaseNcma::HintFor(const std::string& origin) const
{
    // The number counts from 1, which leaves 0 to mean that the origin names no Ncma type.
    if (const int k = TypeNumber(origin, "Ncma")) return "Click on numeral to replace data\nof reinf. type #" + std::to_string(k);
    return "";
}

bool CDatabaseNcma::CopyToType(int index)
{
    const int k = TypeNumber(m_origin, "Ncma");
    // Nothing has been written yet, so an origin without a type leaves the application state as it
    // was.
    if (!k) return false;
    // Type numbers start at 1 and the arrays at 0: type 2 fills the entries at index 1.
    const int t = k - 1;
    CQzApp& app = theApp();
    // The index must be that of an existing item, since it goes straight into the vector.
    const productdb::Item& item = m_items[static_cast<std::size_t>(index)];
    // Items hold display units, so dividing by this factor gives back SI. With a factor of 68.5,
    // for example, 68500 lb/ft becomes 1000 kN/m.
    const double force = Factors().forcePerLength;
    auto v = [&](int value) { return item.values[static_cast<std::size_t>(value)]; };
    app.m_reinfProductName[t] = item.name;
    // Each of these values goes into two arrays, the plain one and its Anl twin, so that both
    // agree after a choice. The reduction factors have no unit and are copied undivided.
    app.m_geosynTult[t] = app.m_geosynTultAnl[t] = v(0) / force;
    app.m_geosynRFd[t] = app.m_geosynRFdAnl[t] = v(1);
    app.m_geosynRFid[t] = app.m_geosynRFidAnl[t] = v(2);
    app.m_geosynRFc[t] = app.m_geosynRFcAnl[t] = v(3);
    // Point p sits at the first position of its line plus p: for p = 2 the first table gives
    // weight 6 and strength 11, the last one 36 and 41. The block weights are forces per length
    // too, so they are divided as well.
    for (int p = 0; p < 5; ++p) {
        app.m_ncmaUltBlockWeight[t][p] = v(4 + p) / force;
        app.m_ncmaUltConnStrength[t][p] = v(9 + p) / force;
        app.m_ncmaServBlockWeight[t][p] = v(14 + p) / force;
        app.m_ncmaServConnStrength[t][p] = v(19 + p) / force;
        // One set of bulging tables serves the facing, whatever the type.
        app.m_ncmaBulgUltNormalLoad[p] = v(24 + p) / force;
        app.m_ncmaBulgUltShear[p] = v(29 + p) / force;
        app.m_ncmaBulgServNormalLoad[p] = v(34 + p) / force;
        app.m_ncmaBulgServShear[p] = v(39 + p) / force;
    }
    return true;
}
