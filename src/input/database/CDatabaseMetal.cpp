/*
 * Implements the metal product database, which serves both mats and strips from one record of five
 * shown values. The tables at the top describe the grid and the save checks to the shared dialog;
 * the overrides add captions, hints, the area unit and the copy into the project. A chosen product
 * goes either to a numbered type or to the single mat or strip, depending on m_origin. The facing
 * name matters throughout: with "Wrap Around", CRu is not applicable and is neither shown as a
 * number nor copied.
 */
#include "input/database/CDatabaseMetal.h"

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
    {input::kDialogIdLabel, Static, "IDD_DATABASE_METAL", {161, 241, 109, 8}},
};
const fw::DialogTemplate kTemplate{800, "IDD_DATABASE_METAL", "Database for METALICS", {0, 0, 500, 250}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Must stay the 1-based position of CRu in kColumns, because NotApplicable and through it
// CopyToType rely on it.
constexpr int kCRuColumn = 6;

// Record values start at 0 with Fy, so column n shows value n - 2: Ac is column 5 and value 3. Ac
// has no unit text here because UnitRowText builds it.
const DatabaseColumn kColumns[] = {
    {.cell = Cell::Name, .title = "Designated\nName", .shortName = "the name", .width = 20.0},
    {.title = "Yield Strength, Fy", .shortName = "Fy", .width = 10.0, .value = 0, .unitSI = "[MPa]", .unitImperial = "[ksi]"},
    {.title = "Gross Width, b", .shortName = "b", .width = 8.0, .value = 1, .unitSI = "[mm]", .unitImperial = "[inch]"},
    {.title = "Strength Reduction Factor, FS", .shortName = "FS", .width = 8.0, .value = 2},
    {.title = "Cross-Section Area corrected for Corrosion Loss, Ac", .shortName = "Ac", .width = 10.0, .value = 3},
    {.title = "CRu = Fyc / Fy", .shortName = "CRu", .width = 10.0, .value = 4},
};
// Reinforcement covers columns 2 to 5 and FACIA only column 6, the CRu column.
const DatabaseGroup kGroups[] = {{"Reinforcement", 2, 4}, {"FACIA", 6, 1}};
// Limits in SI and in the Imperial display units.
const DatabaseCheck kChecks[] = {
    {.value = 1, .limitSI = 10.0, .limitImperial = 0.3937, .entry = &CPolicing::SetError241},
    {.value = 0, .limitSI = 100.0, .limitImperial = 14.5032, .entry = &CPolicing::SetError242},
    {.value = 2, .limitSI = 0.05, .limitImperial = 0.05, .entry = &CPolicing::SetError243},
    {.value = 2, .above = true, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError244},
    {.value = 3, .limitSI = 10.0, .limitImperial = 0.0155, .entry = &CPolicing::SetError245},
    {.value = 4, .limitSI = 0.001, .limitImperial = 0.001, .entry = &CPolicing::SetError246},
    {.value = 4, .above = true, .limitSI = 1.0, .limitImperial = 1.0, .entry = &CPolicing::SetError247},
};

} // namespace

CDatabaseMetal::CDatabaseMetal(fw::Window* parent)
    : CDatabaseDialog(kTemplate, DatabaseLayout{productdb::Kind::Metal, kColumns, kGroups, 6, kChecks}, parent)
{
}

std::string CDatabaseMetal::Caption() const
{
    const int kind = theApp().m_reinforcementKind;
    return kind == REINF_METAL_MAT ? " Database for METAL MATS" : kind == REINF_METAL_STRIP ? " Database for METAL STRIPS" : "";
}

// The caption of this dialog leaves out the facing, so the printed title adds it.
std::string CDatabaseMetal::PrintTitle() const { return Caption() + "  with  " + theApp().m_facingDatabaseName; }

bool CDatabaseMetal::NotApplicable(int col) const
{
    // The comparison is with the exact text of the facing name; a changed spelling there would
    // bring the CRu column back.
    return col == kCRuColumn && theApp().m_facingDatabaseName == "Wrap Around";
}

std::string CDatabaseMetal::UnitRowText(const DatabaseColumn& column) const
{
    // Picked by record value, not by column. Gives "inch^2" or "mm^2" when the caret notation is
    // on, otherwise the superscript sign after a space.
    if (column.value == 3) // the area, in the notation of the unit labels
        return std::string(Imperial() ? "inch" : "mm") + (Caret() ? "^2" : " \u00b2");
    return CDatabaseDialog::UnitRowText(column);
}

std::string CDatabaseMetal::HintFor(const std::string& origin) const
{
    // Numbered types are tried first; the two Opt texts carry no number and are compared whole.
    if (const int k = TypeNumber(origin, "Mats")) return "Click on numeral to replace data\nof Metal Mats type #" + std::to_string(k);
    if (const int k = TypeNumber(origin, "Strips"))
        return "Click on numeral to replace data\nof Metal Strips type #" + std::to_string(k);
    if (origin == "OptMat") return "Click on numeral to replace data\nof single Metal Mat";
    if (origin == "OptStrip") return "Click on numeral to replace data\nof single Metal Strip";
    return "";
}

bool CDatabaseMetal::CopyToType(int index)
{
    CQzApp& app = theApp();
    const productdb::Item& item = m_items[static_cast<std::size_t>(index)];
    // Items hold display units, so each dimensioned value is divided by its own factor: strength,
    // small length and area. FS and CRu are pure ratios.
    const double fy = item.values[0] / Factors().steelStrength;
    const double b = item.values[1] / Factors().smallLength;
    const double fs = item.values[2];
    const double ac = item.values[3] / Factors().area;
    const double cru = item.values[4];
    // When CRu does not apply, the value already in the project is kept instead of being
    // overwritten from the record.
    const bool copyCRu = !NotApplicable(kCRuColumn);
    // row selects mats (0) or strips (1) in the two-dimensional arrays and stays -1 when neither
    // prefix matches. "Strips2" gives 0 for the first test, then k = 2, so row = 1 and t = 1.
    int row = -1, k = TypeNumber(m_origin, "Mats");
    if (k) row = 0;
    else if ((k = TypeNumber(m_origin, "Strips"))) row = 1;
    if (row >= 0) {
        const int t = k - 1;
        // The product name and CRu are indexed by type alone, so mats and strips of the same
        // number share them, while Fy, b, FS and Ac are kept per row.
        app.m_reinfProductName[t] = item.name;
        app.m_metalTypeFy[row][t] = app.m_metalTypeFyAnl[row][t] = fy;
        app.m_metalTypeWidthB[row][t] = app.m_metalTypeWidthBAnl[row][t] = b;
        app.m_metalTypeFS[row][t] = fs;
        app.m_metalTypeAc[row][t] = app.m_metalTypeAcAnl[row][t] = ac;
        if (copyCRu) app.m_metalConnCRu[t] = app.m_metalConnCRuAnl[t] = cru;
        return true;
    }
    // The single mat and single strip have their own scalar fields rather than a slot in the type
    // arrays.
    if (m_origin == "OptMat") {
        app.m_metalFyMats = fy;
        app.m_metalWidthBMats = b;
        app.m_metalStrengthFactorMats = fs;
        app.m_metalAcMats = ac;
    } else if (m_origin == "OptStrip") {
        app.m_metalFyStrips = fy;
        app.m_metalWidthBStrips = b;
        app.m_metalStrengthFactorStrips = fs;
        app.m_metalAcStrips = ac;
    } else {
        // Nothing in the project has been written at this point, so a false result leaves it as it
        // was.
        return false;
    }
    // Name and CRu have no separate field for the single mat or strip; they go into slot 0, the
    // one type 1 uses as well.
    app.m_reinfProductName[0] = item.name;
    if (copyCRu) app.m_metalConnCRu[0] = app.m_metalConnCRuAnl[0] = cru;
    return true;
}
