/*
 * Shows the layout's pullout results in a dialog given over almost wholly to the grid, for
 * geosynthetics or metals by one shared class. FillGrid lays out the headers once and then calls
 * WriteRows, which fetches the rows for the current view. The two view buttons change the view and
 * call WriteRows again, so headers and column order must suit both views.
 */
#include "results/pullout/CPulloutSynergyTable.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/ResultRules.h"
#include "results/pullout/SynergyRows.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace results::pullout;

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Static stands before seismic in the radio group, which makes the exchanged index 0 and 1, the
// values the two handlers put into m_view. The grid id 2370 is repeated in the frame information
// below.
const fw::ControlTemplate kGeoControls[] = {
    {2370, GridControl, "", {7, 7, 476, 242}},
    {fw::IDOK, DefButton, "&RETURN", {433, 266, 50, 15}},
    {1528, Radio, "Sta&tic  lengths", {317, 266, 70, 15}, Group | Auto | PushLike | Multiline},
    {1529, Radio, "Seis&mic lengths", {241, 266, 70, 15}, Auto | PushLike | Multiline},
    {1857, PictureButton, "CALCULATOR", {82, 259, 33, 24}},
    {2383, PictureButton, "EXCEL", {153, 259, 12, 10}},
    {2384, PictureButton, "PRINT_TABLE", {131, 259, 12, 10}},
    {2346, Static, "IDD_PULLOUT_SYNERGY_TABLE", {213, 252, 130, 8}},
};
const fw::DialogTemplate kGeoTemplate{422, "IDD_PULLOUT_SYNERGY_TABLE", "Pullout -- extended table", {0, 0, 490, 288},
                                      {"Arial", 8}, kGeoControls};
const fw::ControlTemplate kMetalControls[] = {
    {2370, GridControl, "", {7, 7, 476, 242}},
    {fw::IDOK, DefButton, "&RETURN", {433, 264, 50, 14}},
    {1528, Radio, "Sta&tic  lengths", {306, 264, 70, 14}, Group | Auto | PushLike | Multiline},
    {1529, Radio, "Seis&mic lengths", {232, 264, 70, 14}, Auto | PushLike | Multiline},
    {1857, PictureButton, "CALCULATOR", {98, 259, 33, 24}},
    {2383, PictureButton, "EXCEL", {174, 259, 12, 10}},
    {2384, PictureButton, "PRINT_TABLE", {152, 259, 12, 10}},
    {2346, Static, "IDD_PULLOUT_METAL_SYNERGY_TABLE", {321, 251, 159, 8}},
};
const fw::DialogTemplate kMetalTemplate{502, "IDD_PULLOUT_METAL_SYNERGY_TABLE", "Pullout -- extended table",
                                        {0, 0, 490, 285}, {"Arial", 8}, kMetalControls};
} // namespace layout

// The caption stays as the template has it (no method suffix).
const ResultFrameInfo kGeoInfo{{}, 2370, "Pullout Results", ResultFamily::Internal, true, {}};
const ResultFrameInfo kMetalInfo{{}, 2370, "Pullout Results", ResultFamily::InternalMetal, true, {}};

} // namespace

using On = fw::On<CPulloutTableScreen>;
// Only the two view buttons are handled in this table of events.
const fw::EventEntry CPulloutTableScreen::kEvents[] = {
    On::Command(1528, &CPulloutTableScreen::OnStaticLengths),
    On::Command(1529, &CPulloutTableScreen::OnSeismicLengths),
};

// The flag picks the frame information here and later the columns, so it has to agree with the
// template passed in; the two constructors below keep them paired.
CPulloutTableScreen::CPulloutTableScreen(const fw::DialogTemplate& t, bool metal)
    : CResultFrame(t, metal ? kMetalInfo : kGeoInfo), m_metal(metal)
{
    AddEvents(kEvents);
}

CPulloutSynergyTable::CPulloutSynergyTable() : CPulloutTableScreen(layout::kGeoTemplate, false) {}
CPulloutMetalSynergyTable::CPulloutMetalSynergyTable() : CPulloutTableScreen(layout::kMetalTemplate, true) {}

// The view is the only member exchanged; the grid is filled directly by WriteRows.
void CPulloutTableScreen::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, 1528, m_view); }

// Limits the layer count to 0 to 100 before FillGrid passes it to FinishGrid, and locks both view
// buttons when seismic design does not apply.
void CPulloutTableScreen::InitScreen()
{
    const CQzApp& app = theApp();
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    for (int id : {1528, 1529}) GetDlgItem(id)->EnableWindow(app.m_seismicNotApplicable != 1);
}

// Builds the header from units, method, live load option and reinforcement kind, then writes the
// data. The ten columns follow the same order as on the pullout screens, but the number of header
// rows depends on the kind.
void CPulloutTableScreen::FillGrid()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::string len = m_units != 0 ? "[ft]" : "[m]";
    const std::string force = m_units != 0 ? "[lb/ft]" : "[kN/m]";
    const int m = app.m_designMethod;
    const bool m56 = m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020;
    // Metals keep the plain "T max" under every method here; only geosynthetics get the factored
    // title.
    std::string tmax = m56 && !m_metal ? "Factored Tmax" : "T max";
    if (app.m_liveLoadTmaxOption == LIVE_TMAX_ALL)
        tmax += "\n(LL included)";
    else if (app.m_liveLoadTmaxOption == LIVE_TMAX_IGNORED || app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT)
        tmax += "\n(LL excluded)";
    // Both kinds use the same Tmd title, and the note on face inertia appears for the two methods
    // of m56 only.
    const std::string tmd =
        m56 ? (app.m_facingInertiaInternal == 1 ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia")
            : "T md";
    const std::string ratio = IsLrfdMethod(m) ? "Calculated CDR" : "Calculated Fs";
    struct Col {
        std::string title, unit;
        int width;
    };
    std::vector<Col> cols;
    // The units sit in the last header row, counted from 0: row 4 of five for metals, row 3 of
    // four for geosynthetics.
    const int headerRows = m_metal ? 5 : 4;
    const int unitRow = headerRows - 1;
    BeginGrid(headerRows);
    HeaderSpan(0, 0, 1, 4);
    Header(0, 0, "LAYER #");
    g.SetProp373(3);
    if (!m_metal) {
        HeaderSpan(1, 0, 3, 1);
        Header(1, 0, app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                     : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                   : "");
        HeaderSpan(4, 0, 7, 1);
        Header(4, 0, "CALCULATED VALUES");
        cols = {{"Elevation", len, 8}, {"Length", len, 9}, {"Coverage Ratio, Rc", "", 8}, {tmax, force, 10},
                {tmd, force, 10},      {"Le", len, 9},     {"La", len, 9},                {"F*", "", 6},
                {ratio, "", 9},        {"STATUS", "", 4}};
    } else {
        HeaderSpan(1, 0, 4, 1);
        Header(1, 0, app.m_reinforcementKind == REINF_METAL_MAT     ? "Metal Mats"
                     : app.m_reinforcementKind == REINF_METAL_STRIP ? "Metal Strip"
                                                                    : "");
        HeaderSpan(5, 0, 6, 1);
        Header(5, 0, "CALCULATED VALUES");
        cols = {{"Elevation", len, 8}, {"Length", len, 8}, {"Coverage Ratio, Rc", "", 8},
                {"Horizontal Spacing, Sh", len, 9}, {tmax, force, 10}, {tmd, force, 10},
                {"Le", len, 8}, {"La", len, 8}, {ratio, "", 8}, {"STATUS", "", 4}};
    }
    // A title starts in row 1, below the group titles. For geosynthetics it spans rows 1 and 2
    // above a unit, or rows 1 to 3 without one; metals have one row more in each case. The span is
    // worked out from headerRows, so changing that number keeps title and unit apart.
    for (int c = 1; c <= 10; ++c) {
        const Col& col = cols[static_cast<size_t>(c - 1)];
        if (col.unit.empty()) {
            HeaderSpan(c, 1, 1, headerRows - 1);
        } else {
            HeaderSpan(c, 1, 1, headerRows - 2);
            Header(c, unitRow, col.unit);
        }
        Header(c, 1, col.title);
        if (c == 10) g.SetProp373(3);
        g.SetColWidth(c, col.width);
    }
    BeginData(10, 20);
    WriteRows();
    FinishGrid(10, m_layerCount);
}

// Puts new values over the old ones in the same cells. The rows come from ExtendedTableRows, which
// is told both the view and the kind, instead of from the row functions the pullout screens call.
void CPulloutTableScreen::WriteRows()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::vector<SynergyRow> rows = ExtendedTableRows(app, m_view, m_metal);
    for (size_t k = 0; k < rows.size(); ++k) {
        const SynergyRow& r = rows[k];
        const int row = static_cast<int>(k) + 1;
        std::vector<std::string> cells = {Fixed(r.elevation), Fixed(r.length), Fixed(r.rc)};
        // Adding Sh only for metals and F* only for geosynthetics keeps the count at nine for
        // both, as the loop over columns 1 to 9 requires. A new column would have to change that
        // loop, the headers and the status column 10.
        if (m_metal) cells.push_back(Fixed(r.sh));
        for (double v : {r.tmax, r.tmd, r.le, r.la}) cells.push_back(Fixed(v));
        if (!m_metal) cells.push_back(Fixed(r.fStar, "%.3f"));
        // Two decimals for both kinds. A layer whose ratio is not defined gets the fixed text, so
        // its ratio is never formatted.
        cells.push_back(r.ratioDefined ? results::RatioText(r.ratio, "%.2f")
                                       : std::string(results::kNotApplicableText));
        for (int c = 1; c <= 9; ++c) Value(c, row, cells[static_cast<size_t>(c - 1)]);
        // Start and end of the block are the same cell, which confines the settings to this row's
        // status.
        g.SetCol(10);
        g.SetCol2(10);
        g.SetRow(row);
        g.SetRow2(row);
        g.SetTypeHAlign(2);
        // The cell type is chosen before the content because the two cases hold different things:
        // a text in ANALYSIS mode, otherwise "1" or "0" for pass or fail.
        if (app.m_mode == MODE_ANALYSIS) {
            g.SetCellType(1);
            g.SetValue("N/A");
        } else {
            g.SetCellType(10);
            g.SetText(r.passes ? "1" : "0");
        }
    }
}

// The view has to be set before the rows are written, as WriteRows reads it. UpdateData(false)
// then sets the radio buttons from the member, so they agree with the table.
void CPulloutTableScreen::OnStaticLengths()
{
    m_view = 0;
    WriteRows();
    UpdateData(false);
}

// Follows the same order as the static handler. Pressing the button again while this view is shown
// just writes the same cells once more.
void CPulloutTableScreen::OnSeismicLengths()
{
    m_view = 1;
    WriteRows();
    UpdateData(false);
}
