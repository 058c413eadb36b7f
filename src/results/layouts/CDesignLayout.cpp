// Dialog 316: the design layout of a DESIGN run.

#include "results/layouts/CDesignLayout.h"

#include "results/design/DesignResults.h"
#include "results/layouts/LayoutCommands.h"
#include "results/layouts/LayoutGrid.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Ids tie this table to kEvents, OnInitDialog and the overlay box arrays, so a renumbered control
// must change in all of them. Some controls share one rectangle on purpose: 2038 and 2059, and the
// pairs 2109/2110, 2111/2112 and 2113/2114. OnInitDialog shows at most one of each.
const fw::ControlTemplate kControls[] = {
    {1623, PictureButton, "BEARS", {6, 6, 40, 18}, TabStop},
    {1617, PictureButton, "SLIDS", {50, 6, 40, 18}},
    {1622, PictureButton, "ECCENTS", {94, 6, 40, 18}},
    {1636, PictureButton, "STRENGS", {138, 6, 40, 18}},
    {1637, PictureButton, "CONNECS", {182, 6, 40, 18}},
    {1621, PictureButton, "PULLS", {226, 6, 40, 18}},
    {-1, Static, "Bearing Capacity", {4, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Direct sliding", {48, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Eccentricity", {92, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Strength", {136, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Connection", {180, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Pullout", {224, 26, 44, 16}, Center | Multiline},
    {1679, PictureButton, "SOIL1", {6, 46, 40, 18}},
    {1681, PictureButton, "LOAD_FACT", {50, 46, 40, 18}},
    {2391, Button, "CDR NOTE", {94, 46, 40, 18}},
    {1843, PictureButton, "LARGE_TABLE", {138, 46, 40, 18}},
    {2038, PictureButton, "IDEAL_ULT", {182, 46, 40, 18}},
    {2059, PictureButton, "IDEAL_METAL", {182, 46, 40, 18}},
    {2039, PictureButton, "IDEAL_AVAIL", {226, 46, 40, 18}, Hidden},
    {1562, PictureButton, "COMPOUND", {6, 68, 40, 18}},
    {1990, PictureButton, "COMPOUND_RESULTS", {50, 68, 40, 18}},
    {2025, PictureButton, "DEVIATION", {94, 68, 40, 18}},
    {2026, PictureButton, "DEVIATION", {138, 68, 40, 18}},
    {1872, Static, "Back-to-back", {132, 87, 52, 8}, Center},
    {2305, PictureButton, "CALL_PAINT", {182, 68, 40, 18}},
    {2306, PictureButton, "CALL_DXF", {226, 68, 40, 18}},
    {2345, Button, "Export to Pelro", {6, 96, 62, 14}},
    {2267, Button, "Target Design &Values", {72, 96, 80, 14}},
    {2224, Button, "&Live Load and Seismicity", {156, 96, 110, 14}},
    // Status of the external checks: a ticked box when met, an empty one when not.
    {1841, Static, "", {6, 115, 196, 8}},
    {2109, Custom, "604", {206, 114, 12, 10}},
    {2110, Custom, "605", {206, 114, 12, 10}, Hidden},
    {-1, Static, "Direct sliding at the foundation interface :", {6, 126, 196, 8}},
    {2111, Custom, "604", {206, 125, 12, 10}},
    {2112, Custom, "605", {206, 125, 12, 10}, Hidden},
    {-1, Static, "Eccentricity at the foundation interface :", {6, 137, 196, 8}},
    {2113, Custom, "604", {206, 136, 12, 10}},
    {2114, Custom, "605", {206, 136, 12, 10}, Hidden},
    // Overlays of the required lengths: seismic box left, static box right.
    {-1, Static, "Superimpose min. length for:", {6, 150, 104, 8}},
    {2469, Static, "Seismic / Static", {114, 150, 64, 8}},
    {2468, CheckBox, "", {6, 160, 10, 10}, Auto | Group | TabStop},
    {2465, CheckBox, "Bearing Capacity", {17, 160, 72, 10}, Auto},
    {2470, CheckBox, "", {92, 160, 10, 10}, Auto},
    {2466, CheckBox, "Direct Sliding", {103, 160, 62, 10}, Auto},
    {2471, CheckBox, "", {168, 160, 10, 10}, Auto},
    {2425, CheckBox, "Eccentricity", {179, 160, 56, 10}, Auto},
    {2472, CheckBox, "", {238, 160, 10, 10}, Auto},
    {2467, CheckBox, "Pullout", {249, 160, 40, 10}, Auto},
    {2334, Static, "x = 123456789", {380, 190, 70, 8}},
    {2335, Static, "y = 123456789", {456, 190, 70, 8}},
    {fw::IDOK, DefButton, "&RETURN", {540, 187, 52, 14}, Group},
    {2352, GridControl, "", {4, 205, 591, 114}},
    {2346, Static, "IDD_DESIGN_LAYOUT", {6, 324, 90, 8}},
};
const fw::DialogTemplate kTemplate{316, "IDD_DESIGN_LAYOUT", "  Design  layout", {0, 0, 599, 335},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

// Overlay check boxes: static and seismic box of each row.
constexpr int kStaticBoxes[4] = {2465, 2466, 2425, 2467};
// Both arrays and the superimpose flags in m_draw share one index, in the order bearing, sliding,
// eccentricity, pullout. Boxes 2425 and 2471, for instance, are both index 2. Reordering one array
// alone would switch the wrong overlay.
constexpr int kSeismicBoxes[4] = {2468, 2470, 2471, 2472};

// Any kind other than the three named ones falls to the metal strip caption.
const char* StrengthHead(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "Geogrid Strength";
    case REINF_GEOTEXTILE: return "Geotextile Strength";
    case REINF_METAL_MAT: return "Metal Mats Strength";
    default: return "Metal Strip Strength";
    }
}

// The pictures of the status: a box, ticked when the check is met.
void DrawStatusBox(fw::DC& dc, const fw::Rect& r, bool met)
{
    // The box is a square taken from the shorter side and set at the top left of the rectangle.
    // For 18 by 16 pixels the side is 15, and the tick runs through the offsets (3,7), (6,11) and
    // (12,3).
    const int side = std::min(r.right - r.left, r.bottom - r.top) - 1;
    const int left = r.left, top = r.top;
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::StockWhite());
    dc.Rectangle(left, top, left + side, top + side);
    if (met) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, fw::RGB(0, 0, 0)});
        // One MoveTo serves both strokes: the second LineTo goes on from where the first ended.
        dc.MoveTo(left + side / 5, top + side / 2);
        dc.LineTo(left + side * 2 / 5, top + side * 3 / 4);
        dc.LineTo(left + side * 4 / 5, top + side / 5);
    }
}

} // namespace

using On = fw::On<CDesignLayout>;
// The three ranges together cover the eight overlay boxes and leave out 2469, which is only their
// caption. The range form hands the control id to OnOverlay, which needs it to find the row. The
// draw entries bind each picture id to one fixed state, so showing or hiding a control is what
// changes the status on screen.
const fw::EventEntry CDesignLayout::kEvents[] = {
    On::CommandRange(2425, 2425, &CDesignLayout::OnOverlay),
    On::CommandRange(2465, 2468, &CDesignLayout::OnOverlay),
    On::CommandRange(2470, 2472, &CDesignLayout::OnOverlay),
    On::Command(1636, &CDesignLayout::OnStrengs),
    On::Command(1637, &CDesignLayout::OnConnecs),
    On::Command(1621, &CDesignLayout::OnPulls),
    On::Command(1843, &CDesignLayout::OnLargeTable),
    On::Command(2038, &CDesignLayout::OnIdealUlt),
    On::Command(2059, &CDesignLayout::OnIdealMetal),
    On::Command(2267, &CDesignLayout::OnTargetValues),
    On::DrawItem(2109, &CDesignLayout::OnDrawMet),
    On::DrawItem(2111, &CDesignLayout::OnDrawMet),
    On::DrawItem(2113, &CDesignLayout::OnDrawMet),
    On::DrawItem(2110, &CDesignLayout::OnDrawNotMet),
    On::DrawItem(2112, &CDesignLayout::OnDrawNotMet),
    On::DrawItem(2114, &CDesignLayout::OnDrawNotMet),
};

CDesignLayout::CDesignLayout() : layouts::LayoutScreen(layout::kTemplate, layouts::Screen::Design)
{
    AddEvents(kEvents);
    m_yReadoutId = 2335;
}

// Only texts pass through here. The overlay boxes are not exchanged: their state is kept in m_draw
// and flipped by OnOverlay.
void CDesignLayout::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1841, m_bearingLabel);
    fw::DDX_Text(dx, 2334, m_xText);
    fw::DDX_Text(dx, 2335, m_yText);
}

// The order matters: the base call comes before any control is touched, the grid is attached
// before BuildGrid writes to it, and m_bearingLabel is set before the closing UpdateData(false)
// sends it to control 1841.
bool CDesignLayout::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    const CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool method56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    const bool seismicApplies = app.m_seismicNotApplicable != 1;

    // The attachment is skipped when the control is absent or carries no grid, so neither pointer
    // is dereferenced while null.
    if (fw::Control* c = GetDlgItem(2352); c && c->GetGrid()) m_grid.Attach(*c->GetGrid());
    SetWindowText("Design Layout" + MethodSuffix());
    ReadLayout();

    // LRFD methods judge by CDR limits and take the seismic percentages as a flat 100. The other
    // methods use safety factors with the percentages stored in the application state.
    if (lrfd) {
        m_minSliding = app.m_cdrSliding;
        m_maxEoverL = app.m_eLLimitLayersLrfd;
        m_minBearing = app.m_cdrBearing;
        m_seismicSlidingPercent = m_seismicBearingPercent = 100.0;
    } else {
        m_minSliding = app.m_fsSliding;
        m_maxEoverL = app.m_eLLimitLayers;
        m_minBearing = app.m_fsBearing;
        m_seismicSlidingPercent = app.m_seismicFsSlidingPercent;
        m_seismicBearingPercent = app.m_seismicFsBearingPercent;
    }

    ShowControl(1843, !method56);
    // Without seismic results the caption and the whole seismic column of boxes disappear, which
    // leaves the static box of each criterion.
    for (int id : {2469, 2468, 2470, 2471, 2472}) ShowControl(id, seismicApplies);
    ShowControl(1681, lrfd);
    ShowControl(2391, lrfd);
    m_bearingLabel = lrfd ? "Bearing capacity based on length of bottom layer, CDR :"
                          : "Bearing capacity based on length of bottom layer,  Fs :";
    // The two buttons occupy the same place. The metal flag keeps them from showing together, and
    // for the 2017 and 2020 methods both stay hidden.
    ShowControl(2038, !metal && !method56);
    ShowControl(2059, metal && !method56);
    ShowControl(2039, false);
    const bool b2b = layouts::IsBackToBackLayout(app);
    ShowControl(2026, b2b);
    ShowControl(1872, b2b);
    // A wrap-around facing has no connection to examine, in line with the "N / A" that BuildGrid
    // writes in the connection column.
    EnableControl(1637, app.m_facingType != FACING_WRAP_AROUND);
    // Only the value 1 counts as a finished search. OnSearchOutcome later updates the same flag
    // and button, so the two places must agree.
    m_globalResultsEnabled = m_globalSearchDone == 1 ? 1 : 0;
    EnableControl(1990, m_globalResultsEnabled == 1);
    ShowControl(2224, seismicApplies && WallCarriesLiveLoad());

    // External checks at the foundation interface, without tolerance.
    const results::DesignFoundationChecks met = results::JudgeDesignFoundation(app);
    // The verdicts are kept in members for the public accessors and also choose the picture of
    // each pair. If bearing is not met, 2109 is hidden and 2110 shows the empty box.
    m_bearingMet = met.bearing;
    m_slidingMet = met.sliding;
    m_eccentricityMet = met.eccentricity;
    ShowControl(2109, m_bearingMet);
    ShowControl(2110, !m_bearingMet);
    ShowControl(2111, m_slidingMet);
    ShowControl(2112, !m_slidingMet);
    ShowControl(2113, m_eccentricityMet);
    ShowControl(2114, !m_eccentricityMet);

    BuildGrid();
    ShowControl(2346, app.m_hideDialogIds != 1);
    // This has to follow the choice of label above, because it copies the members to the controls.
    UpdateData(false);
    return true;
}

// Fills the sheet through its current cell: column and row are set first, then the text or type
// goes there. Columns 1 to 3 describe the layer and columns 4 to 8 hold its five checks. The pass
// marks are read from the application state, and the failures are counted into m_draw along the
// way.
void CDesignLayout::BuildGrid()
{
    const CQzApp& app = theApp();
    const int kind = app.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    const int n = m_draw.layerCount;
    using namespace layouts::grid;
    CSpread_7065& sheet = m_grid;

    sheet.SetColHeaderRows(4);
    sheet.SetCellType(1);
    // The arguments are column, row, columns covered and rows covered. The "#" cell takes all four
    // header rows, the title covers columns 1 to 3 and the status heading columns 4 to 8.
    // Elevation and Length span only header rows 2 and 3, which leaves row 4 free for their unit.
    sheet.AddCellSpan(0, HeaderRow(1), 1, 4);
    sheet.AddCellSpan(1, HeaderRow(1), 3, 1);
    sheet.AddCellSpan(4, HeaderRow(1), 5, 1);
    sheet.AddCellSpan(1, HeaderRow(2), 1, 2);
    sheet.AddCellSpan(2, HeaderRow(2), 1, 2);
    for (int c = 3; c <= 8; ++c) sheet.AddCellSpan(c, HeaderRow(2), 1, 3);
    const std::string unit = app.m_unitSystem == UNITS_IMPERIAL ? "[ft]" : "[m]";
    const std::string heads[9] = {"#",         "Elevation",       "Length",
                                  "Type",      "Connection Strength", StrengthHead(kind),
                                  "Pullout Resistance", " Direct  Sliding ", "Eccentricity"};
    // Block mode is switched off so that the text goes to the single cell just selected, not to a
    // range.
    auto header = [&](int col, int k, const std::string& text) {
        sheet.SetBlockMode(false);
        sheet.SetCol(col);
        sheet.SetRow(HeaderRow(k));
        sheet.SetText(text);
    };
    header(0, 1, heads[0]);
    header(1, 1, layouts::grid::KindTitle(kind));
    header(4, 1, "S  T  A  T  U  S      O  F :");
    for (int c = 1; c <= 8; ++c) header(c, 2, heads[c]);
    header(1, 4, unit);
    header(2, 4, unit);
    const double widths[8] = {8, 8, 5, 10, 10, 10, 10, 10}; // "Connection" and "Eccentricity" whole on a line
    // The widths array starts at 0 but the columns at 1, hence c - 1. Column 0 is not resized
    // here.
    for (int c = 1; c <= 8; ++c) sheet.SetColWidth(c, widths[c - 1]);

    sheet.SetProp203(8);
    sheet.SetBlockMode(true);
    SetRowColours(sheet);
    const bool wrap = app.m_facingType == FACING_WRAP_AROUND;
    // Reset before the loop, since the count is added to and a second build would otherwise carry
    // on from the first.
    m_draw.failedCheckCount = 0;
    // Layer index i is zero-based while data rows start at 1, so layer 0 stands in row 1.
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        PlainCell(sheet, 1, row, fw::Format("%.2f", m_draw.layerElevation[i]));
        PlainCell(sheet, 2, row, fw::Format("%.2f", app.m_layoutLength[i] * m_fLength));
        // A type number is printed only when the spacing option allows several types. It comes
        // from the metal or the geosynthetic array, according to the reinforcement kind.
        if (app.m_spacingOption == SPACING_MULTIPLE)
            PlainCell(sheet, 3, row, fw::Format("%d", metal ? app.m_metalLayerType[i] : app.m_geoLayerType[i]));
        else
            PlainCell(sheet, 3, row, "N/A");
        // The order must match the headings of columns 4 to 8: connection, strength, pullout,
        // sliding, eccentricity. Despite "Fail" in the names, 1 means the check passed and 0 that
        // it failed.
        const int marks[5] = {app.m_designFailConnection[i], app.m_designFailStrength[i], app.m_designFailPullout[i],
                              app.m_designFailSliding[i], app.m_designFailEccentricity[i]};
        for (int k = 0; k < 5; ++k) {
            const int col = 4 + k;
            if (marks[k] == 0) ++m_draw.failedCheckCount;
            // The block is narrowed to one cell, with equal start and end, so that the alignment
            // and type set next reach no neighbouring cell.
            sheet.SetBlockMode(true);
            sheet.SetCol(col);
            sheet.SetRow(row);
            sheet.SetCol2(col);
            sheet.SetRow2(row);
            sheet.SetTypeHAlign(2);
            // The connection cell of a wrap-around facing becomes plain text. The other cells are
            // of type 10, a check box, where the text "1" ticks it and "0" leaves it empty.
            if (k == 0 && wrap) {
                sheet.SetCellType(1);
                sheet.SetText("N / A");
            } else {
                sheet.SetCellType(10);
                sheet.SetText(marks[k] == 1 ? "1" : "0");
            }
        }
    }
    CloseBlocks(sheet, 8, n);
}

// The search flag is copied to the application state before the base call ends the dialog, so the
// outcome outlives this screen.
void CDesignLayout::OnOK()
{
    CQzApp& app = theApp();
    app.m_globalRunDone = m_globalSearchDone;
    app.m_outsideRun = 1;
    UpdateData(false);
    fw::Dialog::OnOK();
}

// Works in two passes: the first flips the flag of the clicked box, the second locks or frees the
// other criteria. Only one criterion can thus be superimposed at a time, though its static and
// seismic boxes may both be on. Flags are flipped, not read from the control, so each click must
// arrive here exactly once to keep box and flag alike.
void CDesignLayout::OnOverlay(int id)
{
    for (int k = 0; k < 4; ++k) {
        if (id == kStaticBoxes[k]) m_draw.superimposeStatic[k] = m_draw.superimposeStatic[k] == 1 ? 0 : 1;
        if (id == kSeismicBoxes[k]) m_draw.superimposeSeismic[k] = m_draw.superimposeSeismic[k] == 1 ? 0 : 1;
        if (id == kSeismicBoxes[k] && m_draw.superimposeSeismic[k] == 1 && k == layouts::kOverlayPullout)
            m_draw.note127Shown = 0; // switched on again: its note may show once more
    }
    for (int k = 0; k < 4; ++k) {
        if (id != kStaticBoxes[k] && id != kSeismicBoxes[k]) continue;
        // The other rows are freed only when both flags of this row are off. With 2466 and 2470
        // both ticked, clearing 2466 still leaves the other six boxes disabled until 2470 is
        // cleared too.
        const bool rowOn = m_draw.superimposeStatic[k] == 1 || m_draw.superimposeSeismic[k] == 1;
        for (int other = 0; other < 4; ++other) {
            if (other == k) continue;
            EnableControl(kStaticBoxes[other], !rowOn);
            EnableControl(kSeismicBoxes[other], !rowOn);
        }
    }
    UpdateData(false);
    // Requested after the flags have changed, so that the repaint shows the new overlay state.
    InvalidateFraction(0.4, 0.0, 1.0, 0.6);
}

// The screen is chosen by class name, and m_openedFrom is handed over as 2, the value OnConnecs
// also passes.
void CDesignLayout::OnStrengs()
{
    layouts::OpenByName(IsMetalReinforcement(theApp().m_reinforcementKind) ? "CInternalStabilMetal" : "CInternalStability",
                        this, {{"m_openedFrom", 2}});
}

// Metal is tested first and so outranks the method: a metal wall under AASHTO 2017 opens
// CConnectionMetal, not CConnection_D_2020.
void CDesignLayout::OnConnecs()
{
    const CQzApp& app = theApp();
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const char* cls = metal ? "CConnectionMetal" : app.m_designMethod == METHOD_AASHTO_2017 ? "CConnection_D_2020" : "CConnection";
    layouts::OpenByName(cls, this, {{"m_openedFrom", 2}});
}

// Unlike the strength and connection screens, this one is opened without an m_openedFrom value.
void CDesignLayout::OnPulls()
{
    layouts::OpenByName(IsMetalReinforcement(theApp().m_reinforcementKind) ? "CPulloutMetalSynergy" : "CPulloutSynergy",
                        this);
}

void CDesignLayout::OnLargeTable() { layouts::OpenByName("CDesignLayoutTable", this); }

// The dialog is built directly instead of by name. Its parent and note variant must be set before
// DoModal, which returns only once the dialog is closed.
void CDesignLayout::OnIdealUlt()
{
    CIdealPlastics ideal;
    ideal.SetParent(this);
    ideal.m_noteVariant = 0;
    ideal.DoModal();
}

void CDesignLayout::OnIdealMetal()
{
    CIdealMetals ideal;
    ideal.SetParent(this);
    ideal.DoModal();
}

void CDesignLayout::OnTargetValues() { layouts::OpenByName("CRequiredDesignV", this); }

// Any value other than 1 counts as not completed: it clears the done flag and disables the results
// button 1990, even if an earlier search had enabled it. OnOK later stores the flag that
// SetSearchDone keeps.
void CDesignLayout::OnSearchOutcome(int completed)
{
    SetSearchDone(completed == 1);
    m_globalResultsEnabled = completed == 1 ? 1 : 0;
    EnableControl(1990, completed == 1);
}

// The state is fixed by the handler and not looked up, since OnInitDialog has already shown the
// one picture that applies.
void CDesignLayout::OnDrawMet(fw::DC& dc, const fw::Rect& rect) { DrawStatusBox(dc, rect, true); }
void CDesignLayout::OnDrawNotMet(fw::DC& dc, const fw::Rect& rect) { DrawStatusBox(dc, rect, false); }
