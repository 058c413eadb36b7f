// Dialog 408: the design extended table.

#include "results/tables/CDesignLayoutTable.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Units.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// There are no view buttons, because the design flags shown here come in one set rather than a
// static and a seismic one.
const fw::ControlTemplate kControls[] = {
    {2352, GridControl, "", {7, 7, 356, 243}},
    {2383, PictureButton, "EXCEL", {150, 258, 12, 10}, Group},
    {2384, PictureButton, "PRINT_TABLE", {172, 258, 12, 10}},
    {2346, Static, "IDD_DESIGN_LAYOUT_TABLE", {7, 262, 100, 8}},
    {fw::IDOK, DefButton, "&RETURN", {304, 255, 59, 16}},
};
const fw::DialogTemplate kTemplate{408, "IDD_DESIGN_LAYOUT_TABLE", "Design Layout -- Extended Table",
                                   {300, 50, 371, 277}, {"Arial", 8}, kControls};
} // namespace layout

using namespace results::tables;

constexpr int kCols = 8;
// Cell type codes handed to the grid's SetCellType: the first for text cells, the second for tick
// boxes.
constexpr long kEditCell = 1;
constexpr long kCheckBoxCell = 10;

// An unknown kind gives an empty heading rather than a bare " Strength".
std::string StrengthHeading(int kind)
{
    const std::string name = KindName(kind);
    return name.empty() ? "" : name + " Strength";
}

} // namespace

using On = fw::On<CDesignLayoutTable>;
// The ids must match the picture buttons in kControls, or a click finds no handler.
const fw::EventEntry CDesignLayoutTable::kEvents[] = {
    On::Command(2383, &CDesignLayoutTable::OnExcel),
    On::Command(2384, &CDesignLayoutTable::OnPrintTable),
};

CDesignLayoutTable::CDesignLayoutTable() : fw::Dialog(layout::kTemplate, kEvents) { SetGreyLook(*this); }

// Builds the header, then writes a row per layer from the stored design flags. Nothing is judged
// again here, so the table shows what the state held when the dialog opened.
bool CDesignLayoutTable::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The sheet has to be attached to the grid control before any other call on m_sheet.
    m_sheet.Attach(*GetDlgItem(2352)->GetGrid());
    // Stored lengths are shown unchanged in metric units and multiplied by kFactorLength in
    // imperial ones. The unit texts in the header follow the same setting.
    const double fLength = app.m_unitSystem == UNITS_IMPERIAL ? kFactorLength : 1.0;
    // Bounds the row loop whatever the stored count: -1 gives no rows and 120 gives 100.
    const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);

    m_sheet.SetColHeaderRows(4);
    m_sheet.AddCellSpan(1, HeaderRow(0), 3, 1);
    m_sheet.AddCellSpan(4, HeaderRow(0), 5, 1);
    m_sheet.AddCellSpan(0, HeaderRow(0), 1, 4);
    // Elevation and length span only two rows, which leaves header row 3 free for their units. The
    // remaining titles have no unit and span all three rows under the group headings.
    for (int c = 1; c <= 2; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 2);
    for (int c = 3; c <= kCols; ++c) m_sheet.AddCellSpan(c, HeaderRow(1), 1, 3);
    m_sheet.SetCellType(kEditCell);

    m_sheet.SetCol(0);
    m_sheet.SetRow(HeaderRow(0));
    m_sheet.SetProp373(3);
    PutHeader(m_sheet, 0, HeaderRow(0), "#");
    PutHeader(m_sheet, 1, HeaderRow(0), SpacedKindName(app.m_reinforcementKind));
    PutHeader(m_sheet, 4, HeaderRow(0), "S  T  A  T  U  S      O  F :");
    // The fifth title is left empty because the loop below puts the heading for the reinforcement
    // kind there.
    const char* titles[] = {"Elevation", "Length", "Type", "Connection Strength", "", "Pullout Resistance",
                            "Direct Sliding", "Eccentricity"};
    for (int c = 1; c <= kCols; ++c)
        PutHeader(m_sheet, c, HeaderRow(1), c == 5 ? StrengthHeading(app.m_reinforcementKind) : titles[c - 1]);
    PutHeader(m_sheet, 1, HeaderRow(3), LengthUnit(app.m_unitSystem));
    PutHeader(m_sheet, 2, HeaderRow(3), LengthUnit(app.m_unitSystem));
    const double widths[kCols] = {8, 8, 5, 10, 8, 10, 7, 10}; // headings whole on their lines
    for (int c = 1; c <= kCols; ++c) m_sheet.SetColWidth(c, widths[c - 1]);

    m_sheet.SetProp203(kCols);
    m_sheet.SetProp204(20);
    m_sheet.SetBlockMode(true);
    SetRowColors(m_sheet);

    // With a single reinforcement type the layers do not differ, so the type column reads "N/A"
    // instead of a number.
    const bool singleType = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    const bool wrapAround = app.m_facingType == FACING_WRAP_AROUND;
    // Block mode is on, so both corners of the block are set to the same cell. Otherwise the next
    // write could reach a larger block left over from before.
    auto select = [&](int col, int row) {
        m_sheet.SetRow(row);
        m_sheet.SetRow2(row);
        m_sheet.SetCol(col);
        m_sheet.SetCol2(col);
        m_sheet.SetTypeHAlign(2);
    };
    // Only a flag of exactly 1 ticks the box; 0 or any other number leaves it clear. The cell type
    // is set before the text, which the box then takes as its state.
    auto checkBox = [&](int col, int row, int flag) {
        select(col, row);
        m_sheet.SetCellType(kCheckBoxCell);
        m_sheet.SetText(flag == 1 ? "1" : "0");
    };
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        select(1, row);
        m_sheet.SetValue(fw::Format("%.2f", app.m_layoutElevation[i] * fLength));
        select(2, row);
        m_sheet.SetValue(fw::Format("%.2f", app.m_layoutLength[i] * fLength));
        select(3, row);
        // Metal and geosynthetic layers keep their type numbers in separate arrays, so the
        // reinforcement kind decides which is read.
        m_sheet.SetValue(singleType ? std::string("N/A")
                                    : fw::Format("%d", metal ? app.m_metalLayerType[i] : app.m_geoLayerType[i]));
        // A wrap-around facing has no connection check. Its cell is made a text cell so that the
        // words show instead of a box.
        if (wrapAround) {
            select(4, row);
            m_sheet.SetCellType(kEditCell);
            m_sheet.SetText("N / A");
        } else {
            checkBox(4, row, app.m_designFailConnection[i]);
        }
        checkBox(5, row, app.m_designFailStrength[i]);
        checkBox(6, row, app.m_designFailPullout[i]);
        checkBox(7, row, app.m_designFailSliding[i]);
        checkBox(8, row, app.m_designFailEccentricity[i]);
    }
    FinishRows(m_sheet, kCols, n);
    HideDialogIdIfAsked(*this, app);
    // The base class runs last, once the grid is complete, and its result is passed on.
    return fw::Dialog::OnInitDialog();
}

void CDesignLayoutTable::OnExcel() { fw::ExportGridTable(m_sheet, theApp().m_dataFolder, theApp().m_projectTitle); }

void CDesignLayoutTable::OnPrintTable()
{
    fw::PrintGridTable(m_sheet, "Summary of Design Layout Results", theApp().m_documentPath);
}
