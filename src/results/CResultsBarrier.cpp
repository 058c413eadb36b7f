// Dialog 1035: barrier impact / flexible post results.

#include "results/CResultsBarrier.h"

#include "engine/dialogs/IdealValuesTable.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "results/ResultRules.h"
#include "results/ResultsGrid.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The ids tie this table to the code: 2352 is the grid attached in OnInitDialog, 2509 and 2510
// receive the notes in DoDataExchange, and 2383 and 2384 are the buttons in kEvents. An id changed
// here must change there too.
const fw::ControlTemplate kControls[] = {
    {2352, GridControl, "", {8, 6, 484, 122}},
    {2509, Static, "", {12, 133, 300, 8}},
    {2510, Static, "", {12, 145, 340, 8}},
    {2384, PictureButton, "PRINT_TABLE", {360, 157, 14, 12}, Group | TabStop},
    {2383, PictureButton, "EXCEL", {382, 157, 14, 12}, TabStop},
    {fw::IDOK, DefButton, "&RETURN", {420, 155, 60, 15}},
    {2346, Static, "IDD_RESULTS_BARRIER", {8, 168, 100, 8}},
};
const fw::DialogTemplate kTemplate{1035, "IDD_RESULTS_BARRIER", " Barrier Impact / Flexible Post -- Results",
                                   {0, 0, 500, 178}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Counts the data columns, numbered from 1; column 0 is the row header. The width list and the
// filling of an absent layer's row both depend on it.
constexpr int kColumns = 9;
constexpr const char* kTitle = "Barrier Impact / Flexible Post -- Results";

} // namespace

using On = fw::On<CResultsBarrier>;
const fw::EventEntry CResultsBarrier::kEvents[] = {
    On::Command(2383, &CResultsBarrier::OnExcel),
    On::Command(2384, &CResultsBarrier::OnPrintTable),
};

CResultsBarrier::CResultsBarrier() : fw::Dialog(layout::kTemplate, kEvents)
{
    results::ApplyResultsBackground(*this);
}

// Only the two notes pass through the exchange; the grid is filled directly by FillRows.
void CResultsBarrier::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2509, m_ruptureNote);
    fw::DDX_Text(dx, 2510, m_creepNote);
}

// The caller must set the three ratio arrays before the dialog opens, because FillRows is called
// only from here. The grid has to be attached and the unit factors set before BuildHead and
// FillRows use them.
bool CResultsBarrier::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_grid.Attach(*GetDlgItem(2352)->GetGrid());
    m_units = app.m_unitSystem;
    const UnitFactors u = UnitFactorsFor(m_units);
    m_fLength = u.length;
    m_fLineLoad = u.forcePerLength;
    BuildHead();
    FillRows();
    ideal::FinishTable(m_grid, kColumns, 2);

    const bool geosynthetic = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    m_ruptureNote = app.m_barrierRuptureAtConnection == 1 ? "NOTE:  Rupture is considered at connection."
                                                          : "NOTE:  Rupture is NOT considered at connection.";
    // Creep matters only for geogrids and geotextiles, so other reinforcement gets an empty note.
    // The rupture note is set for every kind.
    if (!geosynthetic) m_creepNote.clear();
    else if (app.m_impactIncludeRFcr == 1) m_creepNote = "Creep reduction factors, RFcr, INCLUDED for impact load component";
    else m_creepNote = "Creep reduction factors, RFcr, NOT INCLUDED for impact load component";
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

// Builds a head of four rows. Strength, connection and pullout each span two columns, a tension
// with its unit in row 4 and a CDR cell that runs from row 2 through row 4.
void CResultsBarrier::BuildHead()
{
    const CQzApp& app = theApp();
    const bool imperial = m_units == UNITS_IMPERIAL;
    const bool geosynthetic = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    // Follows the same flag as the creep note, so the headings and the note agree. The pullout
    // heading never shows the division.
    const bool perRFc = geosynthetic && app.m_impactIncludeRFcr != 1;
    const std::string force = imperial ? "[lb/ft]" : "[kN/m]";
    using results::SetHeaderCell;
    m_grid.SetColHeaderRows(4);
    m_grid.SetCellType(1);
    SetHeaderCell(m_grid, 0, 1, "", 1, 4);
    SetHeaderCell(m_grid, 1, 1, "", 1, 4);
    SetHeaderCell(m_grid, 2, 1, "Layer Number", 1, 4);
    SetHeaderCell(m_grid, 3, 1, "Elevation", 1, 3);
    SetHeaderCell(m_grid, 3, 4, imperial ? "[ft]" : "[m]");
    SetHeaderCell(m_grid, 4, 1, "Strength", 2, 1);
    SetHeaderCell(m_grid, 6, 1, "Connection", 2, 1);
    SetHeaderCell(m_grid, 8, 1, "Pullout", 2, 1);
    SetHeaderCell(m_grid, 4, 2, perRFc ? "T max + \nT impact / RFc" : "T max + \nT impact", 1, 2);
    SetHeaderCell(m_grid, 6, 2, perRFc ? "T o + \nT impact / RFc" : "T o + \nT impact", 1, 2);
    SetHeaderCell(m_grid, 8, 2, "T max + \nT impact", 1, 2);
    for (int c : {4, 6, 8}) SetHeaderCell(m_grid, c, 4, force);
    for (int c : {5, 7, 9}) SetHeaderCell(m_grid, c, 2, "CDR", 1, 3);

    const double widths[kColumns] = {12, 7, 10, 10, 8, 10, 8, 10, 8};
    // Columns count from 1 but the array from 0, hence c - 1.
    for (int c = 1; c <= kColumns; ++c) m_grid.SetColWidth(c, widths[c - 1]);
    m_grid.SetProp203(kColumns);
    m_grid.SetProp204(2);
    results::SetResultRowColours(m_grid);
}

// Writes one row for each of the two top layers. Here k selects the row and the element of the
// barrier and ratio arrays, where 0 is the top layer, while layer indexes the layout; the two must
// not be swapped.
void CResultsBarrier::FillRows()
{
    const CQzApp& app = theApp();
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    const bool rupture = app.m_barrierRuptureAtConnection == 1;
    const std::string na = results::kNotApplicableText;
    using results::SetValueCell;
    for (int k = 0; k < 2; ++k) {
        const int row = k + 1;
        // The top layer is the last in the layout. With 8 layers the rows take indexes 7 and 6,
        // shown as 8 and 7; with 1 layer the second row gets -1.
        const int layer = n - 1 - k; // index of the layer in the layout
        SetValueCell(m_grid, 1, row, k == 0 ? "Top Layer" : "Layer Below");
        if (layer < 0) {
            // A wall of fewer layers has no such layer: nothing to show.
            for (int c = 2; c <= kColumns; ++c) SetValueCell(m_grid, c, row, na);
            // Skips the lines below, which would index the layout with a negative number. The row
            // label is already written and stays.
            continue;
        }
        SetValueCell(m_grid, 2, row, fw::Format("%d", layer + 1));
        SetValueCell(m_grid, 3, row, fw::Format("%.2f", app.m_layoutElevation[layer] * m_fLength));
        // Tensions are converted by the line-load factor; the ratios have no unit and are shown as
        // handed over.
        SetValueCell(m_grid, 4, row, fw::Format("%.2f", app.m_barrierTStrength[k] * m_fLineLoad));
        SetValueCell(m_grid, 5, row, results::RatioText(m_cdrStrength[k], "%.3f"));
        // Without rupture at the connection both connection cells read as not applicable, whatever
        // values the arrays hold.
        SetValueCell(m_grid, 6, row, rupture ? fw::Format("%.2f", app.m_barrierTConnection[k] * m_fLineLoad) : na);
        SetValueCell(m_grid, 7, row, rupture ? results::RatioText(m_cdrConnection[k], "%.3f") : na);
        SetValueCell(m_grid, 8, row, fw::Format("%.2f", app.m_barrierTPullout[k] * m_fLineLoad));
        SetValueCell(m_grid, 9, row, results::RatioText(m_cdrPullout[k], "%.3f"));
    }
}

// Export and print both take the filled grid, so they follow the display units chosen when the
// dialog opened.
void CResultsBarrier::OnExcel() { fw::ExportGridTable(m_grid, theApp().m_dataFolder, theApp().m_projectTitle); }

void CResultsBarrier::OnPrintTable() { fw::PrintGridTable(m_grid, kTitle, theApp().m_documentPath); }
