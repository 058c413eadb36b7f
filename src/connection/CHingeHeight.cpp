/*
 * Shows the per-layer hinge height results as a read-only grid that can be exported or printed.
 * HingeTableRow turns one layer of the CQzApp state into eight finished texts, choosing the fields
 * by mode, method and units. OnInitDialog builds the headings, units and colours and then writes
 * one such row per layer. Export and print work from the filled grid, so the dialog must be
 * initialized before either is used.
 */
#include "connection/CHingeHeight.h"

#include "connection/PointTable.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Controls 2001 and 2014 are the two explanatory notes; OnInitDialog shows each only when its
// condition holds.
const fw::ControlTemplate kControls[] = {
    {CHingeHeight::kGrid, GridControl, "", {7, 7, 414, 213}},
    {2001, Static, "NOTE:  The calculated Hh is extremely large (possibly infinity) and therefore, cannot\n"
                   "              fit into the size assigned to this column.  Hence, it is not presented.",
     {7, 223, 278, 16}, Multiline},
    {2014, Static, "NOTE:  Hinge height concept is ignored.", {8, 245, 278, 8}},
    {input::kDialogIdLabel, Static, "IDD_HINGE_HEIGHT", {329, 244, 79, 8}},
    {CHingeHeight::kPrint, PictureButton, "PRINT_TABLE", {303, 256, 12, 10}},
    {CHingeHeight::kExcel, PictureButton, "EXCEL", {325, 256, 12, 10}},
    {fw::IDOK, DefButton, "&RETURN", {349, 256, 45, 15}},
};
const fw::DialogTemplate kTemplate{547, "IDD_HINGE_HEIGHT", "  Hinge Height", {0, 0, 428, 279}, {"Arial", 8},
                                   kControls};

using On = fw::On<CHingeHeight>;
const fw::EventEntry kEvents[] = {
    On::Command(CHingeHeight::kExcel, &CHingeHeight::OnExcel),
    On::Command(CHingeHeight::kPrint, &CHingeHeight::OnPrintTable),
};

// True when modular blocks, judged by the facing of the current mode, use CRult/CRcr connection
// data. It only changes the column titles.
bool BlocksWithCRultCRcr(const CQzApp& app)
{
    const int facing = app.m_mode == MODE_DESIGN ? app.m_facingType : app.m_facingTypeAnl;
    return app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS;
}

// A batter of 0.001 or less counts as vertical. The hinge height then grows without bound, so a
// number would mean nothing.
bool HingeNotApplicable(const CQzApp& app) { return app.m_runBatter <= 0.001 || app.m_ignoreHingeHeight == 1; }

} // namespace

HingeRow HingeTableRow(const CQzApp& app, int i)
{
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    const bool design = app.m_mode == MODE_DESIGN;
    const bool ncma = app.m_ncmaActive == 1;
    // Row of the per-type CRu and CRs tables. Layer types count from 1, so type 3 gives row 2; a
    // type outside 1 to 4 falls to the last row, 4. Under single-type spacing in DESIGN the layer
    // types aren't consulted and row 0 is used.
    int r = 0;
    if (!(design && (app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE))) {
        const int t = design ? app.m_geoLayerType[i] : app.m_geoLayerTypeAnl[i];
        r = (t >= 1 && t <= 4) ? t - 1 : 4;
    }
    // Only v[0] to v[6] are filled. The eighth text is worked out separately below, and the
    // formatting loop stops before v[7].
    double v[8];
    v[0] = app.m_layoutElevation[i] * f.length;
    if (design) {
        v[1] = app.m_hingeDepthDsn[i] * f.length;
        v[2] = app.m_hingeHeightDsn[i] * f.length;
        v[3] = app.m_hingeHeightUsedDsn[i] * f.length;
        v[4] = app.m_hingeSigmaDsn[i] * f.pressure;
        v[5] = app.m_layerCRu[r][i];
        v[6] = app.m_layerCRs[r][i];
    } else {
        v[1] = app.m_hingeDepthAna[i] * f.length;
        v[2] = app.m_hingeHeightAna[i] * f.length;
        v[3] = app.m_hingeHeightUsedAna[i] * f.length;
        // Under NCMA the column holds the weight of the stacked blocks: stress times block depth
        // gives force per length, so the force factor applies instead of the pressure factor. Both
        // inputs must still be in stored units, or the conversion would count twice.
        v[4] = ncma ? app.m_hingeSigmaAna[i] * app.m_blockDepthWu * f.forcePerLength : app.m_hingeSigmaAna[i] * f.pressure;
        // NCMA connection values are strengths in force per length and need converting; otherwise
        // they are plain ratios and the factor is 1.
        v[5] = app.m_layerCRuAnl[r][i] * (ncma ? f.forcePerLength : 1.0);
        v[6] = app.m_layerCRsAnl[r][i] * (ncma ? f.forcePerLength : 1.0);
    }
    HingeRow row;
    for (int c = 0; c < 7; ++c) row.cells[c] = fw::Format("%.2f", v[c]);
    // The first match wins: NCMA takes 100, CRult/CRcr data its own percentage, and the rest the
    // pullout percentage of the mode.
    const int percent = ncma                              ? 100
                        : app.m_useConnectionCRultCRcr == 1 ? app.m_connSeismicRsPercent
                        : design                          ? app.m_connSeismicPulloutPercent
                                                          : app.m_connSeismicPulloutPercentAnl;
    // The seismic value is the static one reduced by the percentage: a CRs of 0.60 at 80 percent
    // shows 0.48. It comes from the unrounded v[6], not from the two-decimal text.
    row.cells[7] = app.m_seismicNotApplicable == 1 ? "N/A" : fw::Format("%.2f", v[6] * percent / 100.0);
    const int method = app.m_designMethod;
    // These cases show no seismic value, so this must follow the calculation above and replace its
    // result.
    if (ncma || method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020 ||
        app.m_facingType == FACING_FULL_HEIGHT_PRECAST || app.m_facingType == FACING_SEGMENTAL_PANELS)
        row.cells[7] = "N/A";
    // Only the hinge height itself is blanked. The height used for the stress, in the next cell,
    // still shows its number.
    if (HingeNotApplicable(app)) row.cells[2] = "N/A";
    return row;
}

CHingeHeight::CHingeHeight(fw::Window* parent) : input::InputDialog(kTemplate, kEvents, parent) {}

bool CHingeHeight::OnInitDialog()
{
    const CQzApp& app = theApp();
    ShowControl(2001, app.m_runBatter <= 0.001);
    ShowControl(2014, app.m_ignoreHingeHeight == 1);
    fw::Control* c = GetDlgItem(kGrid);
    // Without a grid the table is skipped, yet the dialog still opens with its notes and buttons.
    if (c && c->GetGrid()) {
        m_grid.Attach(*c->GetGrid());
        CSpread_7065& g = m_grid;
        const bool ncma = app.m_ncmaActive == 1;
        const bool imperial = Imperial();
        // The six header rows run from -1000 to -995. "LAYER #" spans all six, while the other
        // titles span five and leave row -995 free for the units.
        g.SetColHeaderRows(6);
        g.AddCellSpan(0, -1000, 1, 6);
        for (int col = 1; col <= 8; ++col) g.AddCellSpan(col, -1000, 1, 5);
        g.SetTypeHAlign(2);
        g.SetCol(0);
        g.SetRow(-1000);
        g.SetProp373(3);
        g.SetText("LAYER #");
        std::string titles[8] = {"Elevation",
                                 "Depth from top, Hd-Zi",
                                 "Hinge Height, Hh",
                                 "Height used to calculate Sigma, min[ Hh, (Hd-Zi) ]",
                                 ncma ? "Average Weight of Stacked Blocks" : "Average Confining Stress, Sigma",
                                 "CRu",
                                 "CRs static",
                                 "CRs seismic"};
        // The NCMA titles are set after these, so they win when both conditions hold.
        if (BlocksWithCRultCRcr(app)) {
            const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
            titles[5] = m56 ? "CRu" : "CRult";
            titles[6] = "CRcr static";
            titles[7] = "CRcr seismic";
        }
        if (ncma) {
            titles[5] = "Available Connection Strength, Tcl-failure criterion";
            titles[6] = "Available Connection Strength, Tcs-service criterion";
            titles[7] = "N/A";
        }
        const std::string len = imperial ? "[ft]" : "[m]";
        const std::string force = imperial ? "[lb/ft]" : "[kN/m]";
        // The variant decides whether the square is written with a caret or as a superscript
        // character.
        const bool caret = app.m_unitLabelVariant == 1;
        const std::string stress = imperial ? (caret ? "[lb/ft^2]" : "[lb/ft \u00b2]") : (caret ? "[kN/m^2]" : "[kN/m \u00b2]");
        const std::string units[8] = {len, len, len, len, ncma ? force : stress, ncma ? force : " ", ncma ? force : " ", " "};
        for (int col = 1; col <= 8; ++col) {
            g.SetCol(col);
            g.SetRow(-1000);
            g.SetText(titles[col - 1]);
            g.SetRow(-995);
            g.SetText(units[col - 1]);
        }
        const double widths[8] = {7, 8, 8, 12, 9, 8, 9, 9};
        for (int col = 1; col <= 8; ++col) g.SetColWidth(col, widths[col - 1]);
        g.SetProp203(8);
        g.SetProp204(15);
        // Row -1 addresses whole columns, so the number format reaches every data row without a
        // loop.
        g.SetRow(-1);
        for (int col = 1; col <= 8; ++col) {
            g.SetCol(col);
            g.SetCol2(col);
            g.SetCellType(13);
            g.SetTypeNumberDecPlaces(2);
        }
        g.SetBlockMode(true);
        g.SetOddEvenRowColor(fw::RGB(206, 255, 255), fw::kBlack, fw::RGB(255, 255, 185), fw::kBlack);
        g.SetBlockMode(false);
        // The count is held to 0 to 100, which keeps a negative or oversized value from running
        // the loop past the 100 rows formatted below.
        const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
        for (int i = 0; i < n; ++i) {
            const HingeRow row = HingeTableRow(app, i);
            // Grid rows and columns start at 1 and the arrays at 0: layer 0 goes to row 1, and
            // cells[0] to column 1.
            for (int col = 1; col <= 8; ++col) connection::WriteCell(g, col, i + 1, row.cells[col - 1]);
        }
        g.SetCol(1);
        g.SetCol2(8);
        g.SetRow(1);
        g.SetRow2(100);
        g.SetBlockMode(true);
        g.SetProp12(true);
        g.SetProp64(true);
        g.SetProp97(true);
        g.SetBlockMode(false);
        g.SetProp68(n);
    }
    return input::InputDialog::OnInitDialog();
}

// The text depends on the state at the time of printing, and an empty string means there is no
// note.
std::string CHingeHeight::PrintNote() const
{
    return theApp().m_ignoreHingeHeight == 1 ? "Important note:  Hinge height concept is ignored." : "";
}

// What goes out is the grid's content, so numbers carry the two decimals and "N/A" marks shown on
// screen.
void CHingeHeight::OnExcel() { fw::ExportGridTable(m_grid, theApp().m_dataFolder, theApp().m_projectTitle); }

void CHingeHeight::OnPrintTable()
{
    fw::PrintGridTable(m_grid, "Summary of Analysis Layout Results", theApp().m_documentPath, PrintNote());
}
