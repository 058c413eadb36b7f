// Dialog 778: target design values.

#include "results/design/CRequiredDesignV.h"

#include "engine/dialogs/IdealValuesTable.h"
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
// The Group style stands on 1528 and next on 2384, so the two radios form one group and DDX_Radio
// on 1528 maps m_view 0 to static and 1 to seismic. A control placed between them would shift that
// mapping. The blank statics 2241 to 2246, 1841 and 1842 get their words through DoDataExchange,
// so their ids must match there.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Static", {250, 4, 50, 8}, Center},
    {-1, Static, "Seismic", {320, 4, 50, 8}, Center},
    {-1, Static, "......................................................", {240, 12, 140, 8}},
    {1841, Static, "", {20, 22, 220, 8}, Right},
    {2241, Static, "", {250, 22, 50, 8}, Center},
    {2244, Static, "", {320, 22, 50, 8}, Center},
    {1842, Static, "", {20, 33, 220, 8}, Right},
    {2242, Static, "", {250, 33, 50, 8}, Center},
    {2245, Static, "", {320, 33, 50, 8}, Center},
    {-1, Static, "Foundation interface:  Eccentricity, e/L :", {20, 44, 220, 8}, Right},
    {2243, Static, "", {250, 44, 50, 8}, Center},
    {2246, Static, "", {320, 44, 50, 8}, Center},
    {2375, GridControl, "", {8, 58, 404, 160}},
    {1528, Radio, "Sta&tic values", {20, 226, 65, 12}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic values", {92, 226, 65, 12}, Auto},
    {2384, PictureButton, "PRINT_TABLE", {190, 225, 14, 12}, Group | TabStop},
    {2383, PictureButton, "EXCEL", {212, 225, 14, 12}, TabStop},
    {fw::IDOK, DefButton, "&RETURN", {340, 224, 60, 15}},
    {2346, Static, "IDD_REQUIRED_DESIGN_V", {8, 241, 100, 8}},
};
const fw::DialogTemplate kTemplate{778, "IDD_REQUIRED_DESIGN_V", "Target  Design  Values", {0, 0, 420, 250},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// BuildHead sizes its width table by this count and FillRows writes columns 1 to 8 by number, so a
// new column needs changes in both.
constexpr int kColumns = 8;
constexpr int kNumberCell = 13;

} // namespace

using On = fw::On<CRequiredDesignV>;
const fw::EventEntry CRequiredDesignV::kEvents[] = {
    On::Command(1528, &CRequiredDesignV::OnStaticValues), On::Command(1529, &CRequiredDesignV::OnSeismicValues),
    On::Command(2383, &CRequiredDesignV::OnExcel),        On::Command(2384, &CRequiredDesignV::OnPrintTable),
};

CRequiredDesignV::CRequiredDesignV() : fw::Dialog(layout::kTemplate, kEvents)
{
    results::ApplyResultsBackground(*this);
}

// The exchange ties the two radios to m_view and the strings to the statics. The radio handlers
// set m_view themselves and do not rely on a run of this method.
void CRequiredDesignV::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, 1528, m_view);
    fw::DDX_Text(dx, 2241, m_staticBearingText);
    fw::DDX_Text(dx, 2242, m_staticSlidingText);
    fw::DDX_Text(dx, 2243, m_staticEolText);
    fw::DDX_Text(dx, 2244, m_seismicBearingText);
    fw::DDX_Text(dx, 2245, m_seismicSlidingText);
    fw::DDX_Text(dx, 2246, m_seismicEolText);
    fw::DDX_Text(dx, 1841, m_bearingLabel);
    fw::DDX_Text(dx, 1842, m_slidingLabel);
}

// Fills the members first, then the grid, and calls the base class last, so the strings, m_view
// and the table are complete by then. BuildHead reads m_units, and FillRows reads m_layerCount,
// m_layerElevation and m_view, so those must be set before the two calls.
bool CRequiredDesignV::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The grid control must be attached before BuildHead and FillRows, which write through m_grid.
    m_grid.Attach(*GetDlgItem(2375)->GetGrid());
    m_units = app.m_unitSystem;
    m_fLength = UnitFactorsFor(m_units).length;
    // The method decides which set of limits is read: CDR values under LRFD, safety factors
    // otherwise.
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    m_minSliding = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    m_maxEoverL = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    m_minBearing = lrfd ? app.m_cdrBearing : app.m_fsBearing;
    // 100 percent under LRFD makes the seismic bearing and sliding limits equal to the static
    // ones. Otherwise the percentage scales them down or up.
    m_seismicSlidingPercent = lrfd ? 100.0 : app.m_seismicFsSlidingPercent;
    m_seismicBearingPercent = lrfd ? 100.0 : app.m_seismicFsBearingPercent;

    // The flag is a negative one: 0 means seismicity applies. Without seismicity both radios are
    // disabled and m_view stays at the 0 set below, so the table keeps its static values.
    const bool seismic = app.m_seismicNotApplicable == 0;
    GetDlgItem(1528)->EnableWindow(seismic);
    GetDlgItem(1529)->EnableWindow(seismic);

    m_staticBearingText = results::LimitText(m_minBearing, "%.3f");
    m_staticSlidingText = results::LimitText(m_minSliding, "%.3f");
    m_staticEolText = results::LimitText(m_maxEoverL, "%.3f");
    if (seismic) {
        // A static limit of 2.5 with 75 percent, for example, gives 2.5 * 75 / 100 = 1.875.
        m_seismicBearingText = results::LimitText(m_minBearing * m_seismicBearingPercent / 100.0, "%.3f");
        m_seismicSlidingText = results::LimitText(m_minSliding * m_seismicSlidingPercent / 100.0, "%.3f");
        // Eccentricity has a seismic limit of its own and is not a percentage of the static one.
        m_seismicEolText = results::LimitText(lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding, "%.3f");
    } else {
        m_seismicBearingText = m_seismicSlidingText = m_seismicEolText = results::kNotApplicableText;
    }
    // There is no else branch: the members start with the "Fs" wording, which stays for the other
    // methods.
    if (lrfd) {
        m_bearingLabel = "CDR for Bearing Capacity :";
        m_slidingLabel = "Foundation interface:  CDR for Direct Sliding :";
    }

    // A negative count becomes 0 and leaves the table without layer rows. The upper bound guards
    // the array indexes here and in FillRows; m_layerElevation has 100 entries, so kMaxLayers must
    // not exceed that.
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    // Elevations are converted to display units once here, so FillRows prints them as they are.
    // The other columns are ratios and need no factor.
    for (int i = 0; i < m_layerCount; ++i) m_layerElevation[i] = app.m_layoutElevation[i] * m_fLength;
    m_view = 0;
    BuildHead();
    FillRows();
    m_grid.SetProp203(kColumns);
    m_grid.SetProp204(10);
    ideal::FinishTable(m_grid, kColumns, m_layerCount);
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}

// Builds six header rows: group titles in row 1, column titles over rows 2 to 5, and the unit and
// the static or seismic band in row 6. The wording depends on method, facing and reinforcement,
// which stay fixed while the dialog is open, so it is called once.
void CRequiredDesignV::BuildHead()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    // Under this case column 2 is headed "N/A" and column 3 speaks of connection strength instead
    // of break. FillRows tests the same facing and option for column 2, so the two must change
    // together.
    const bool longTermBlocks = app.m_facingType == FACING_MODULAR_BLOCKS && app.m_useConnectionCRultCRcr == 1;
    const int kind = app.m_reinforcementKind;
    // A kind that matches none of the three tests gets the geogrid wording.
    auto byKind = [kind](const char* grid, const char* textile, const char* mats, const char* strips) {
        return std::string(kind == REINF_GEOTEXTILE ? textile : kind == REINF_METAL_MAT ? mats
                                                            : kind == REINF_METAL_STRIP ? strips
                                                                                        : grid);
    };
    using results::SetHeaderCell;
    m_grid.SetColHeaderRows(6);
    m_grid.SetCol(0);
    m_grid.SetRow(-1);
    m_grid.SetProp373(3);
    SetHeaderCell(m_grid, 0, 1, "LAYER #", 1, 6);
    SetHeaderCell(m_grid, 1, 2, "Elevation", 1, 4);
    SetHeaderCell(m_grid, 1, 6, m_units == UNITS_IMPERIAL ? "[ft]" : "[m]");
    SetHeaderCell(m_grid, 2, 1, "C o n n e c t i o n", 3, 1);
    SetHeaderCell(m_grid, 5, 1, "", 4, 1);
    SetHeaderCell(m_grid, 2, 2, longTermBlocks ? "N/A" : "Fs-overall [Pullout Resistance]", 1, 4);
    std::string c3;
    if (longTermBlocks) c3 = lrfd ? "CDR\n[Connection Strength]" : "Fs-overall [Connection Strength]";
    else c3 = lrfd ? "CDR\n[Connection Break]" : "Fs-overall [Connection Break]";
    SetHeaderCell(m_grid, 3, 2, c3, 1, 4);
    SetHeaderCell(m_grid, 4, 2,
                  lrfd ? byKind("CDR\n[Geogrid Strength]", "CDR\n[Geotextile Strength]", "CDR\n[Metal mats Strength]",
                                "CDR\n[Metal strip Strength]")
                       : byKind("Fs-overall [Geogrid Strength]", "Fs-overall [Geotextile Strength]",
                                "Fs-overall [Metal mats Strength]", "Fs-overall [Metal strip Strength]"),
                  1, 4);
    SetHeaderCell(m_grid, 5, 2,
                  lrfd ? byKind("Geogrid Strength\nCDR\n", "Geotextile Strength\nCDR\n", "Metal mats Strength\nCDR\n",
                                "Metal strip Strength\nCDR\n")
                       : byKind("Geogrid Strength Fs\n", "Geotextile Strength Fs\n", "Metal mats Strength Fs\n",
                                "Metal strip Strength Fs\n"),
                  1, 4);
    SetHeaderCell(m_grid, 6, 2, lrfd ? "Pullout Resistance\nCDR" : "Pullout Resistance\nFs", 1, 4);
    SetHeaderCell(m_grid, 7, 2, lrfd ? "Direct Sliding\nCDR\n" : "Direct Sliding\nFs\n", 1, 4);
    SetHeaderCell(m_grid, 8, 2, "Eccentricity e/L\n", 1, 4);
    // This cell covers columns 2 to 8. The two view handlers later replace its text by the same
    // column and row.
    SetHeaderCell(m_grid, 2, 6, "S   T   A   T   I   C", 7, 1);

    const double widths[kColumns] = {9, 9, 9, 8, 8, 10, 9, 9}; // "Resistance" whole on its line
    for (int c = 1; c <= kColumns; ++c) {
        m_grid.SetColWidth(c, widths[c - 1]);
        m_grid.SetCol(c);
        m_grid.SetRow(-1);
        const bool text = c >= 2 && c <= 4;
        m_grid.SetCellType(text ? 1 : kNumberCell);
        // Two decimals for the elevation and three for the ratios, matching the "%.2f" and "%.3f"
        // that FillRows writes. Columns 2 to 4 get another cell type, as they can hold the
        // not-applicable text.
        if (!text) m_grid.SetTypeNumberDecPlaces(c == 1 ? 2 : 3);
    }
    results::SetResultRowColours(m_grid);
}

// Rewrites each layer row from the stored requirements of the current view. Rows 0 to 2 of the
// table R come from ComputeDesignConnection, and rows 3 to 6 from the strength, pullout, sliding
// and eccentricity checks.
void CRequiredDesignV::FillRows()
{
    const CQzApp& app = theApp();
    const bool seismicView = m_view == 1;
    const auto& R = seismicView ? app.m_requiredValueSeismic : app.m_requiredValueStatic;
    const int facing = app.m_facingType;
    const bool wrap = facing == FACING_WRAP_AROUND;
    // Connection pullout is a criterion just for modular blocks with geosynthetics and without the
    // long-term option; elsewhere column 2 shows the not-applicable text whatever is stored.
    const bool pulloutConnection = facing == FACING_MODULAR_BLOCKS && app.m_useConnectionCRultCRcr != 1 &&
                                   !IsMetalReinforcement(app.m_reinforcementKind);
    using results::LimitText;
    using results::SetValueCell;
    const std::string na = results::kNotApplicableText;
    for (int i = 0; i < m_layerCount; ++i) {
        const int row = i + 1;
        SetValueCell(m_grid, 1, row, fw::Format("%.2f", m_layerElevation[i]));
        SetValueCell(m_grid, 2, row, pulloutConnection ? LimitText(R[0][i], "%.3f") : na);
        // A wrap-around facing has no connection, so the facing and not the stored number decides
        // what columns 3 and 4 show.
        SetValueCell(m_grid, 3, row, wrap ? na : LimitText(R[1][i], "%.3f"));
        SetValueCell(m_grid, 4, row, wrap ? na : LimitText(R[2][i], "%.3f"));
        // Row r lands in column r + 2: strength (3) in column 5, up to eccentricity (6) in column
        // 8.
        for (int r = 3; r <= 6; ++r) SetValueCell(m_grid, r + 2, row, LimitText(R[r][i], "%.3f"));
    }
}

// m_view must change before FillRows, which picks its source table by it. The band title is then
// set to match, so that numbers and heading agree.
void CRequiredDesignV::OnStaticValues()
{
    m_view = 0;
    FillRows();
    results::SetHeaderCell(m_grid, 2, 6, "S   T   A   T   I   C");
}

void CRequiredDesignV::OnSeismicValues()
{
    m_view = 1;
    FillRows();
    results::SetHeaderCell(m_grid, 2, 6, "S   E   I   S   M   I   C");
}

// Exports the grid as it stands, so the file holds the view last chosen by the radios.
void CRequiredDesignV::OnExcel() { fw::ExportGridTable(m_grid, theApp().m_dataFolder, theApp().m_projectTitle); }

void CRequiredDesignV::OnPrintTable() { fw::PrintGridTable(m_grid, "Target Design Values", theApp().m_documentPath); }
