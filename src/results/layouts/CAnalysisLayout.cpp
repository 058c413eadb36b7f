// Dialog 321: results of an ANALYSIS run.

#include "results/layouts/CAnalysisLayout.h"

#include "results/ConnectionRequirements.h"

#include "results/layouts/LayoutCommands.h"
#include "results/layouts/LayoutGrid.h"
#include "engine/AnalysisColumns.h"
#include "results/AnalysisResults.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "notes/CNoteDialog.h"

#include <algorithm>
#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The IDs tie this table to kEvents, DoDataExchange and the ShowControl calls, so a changed ID
// must be changed there too. Two pairs share one rectangle, the grids 2352 and 2363 and the
// buttons 2038 and 2059, and OnInitDialog decides which of each pair is visible. Radio 1529 must
// directly follow 1528: the group begins at 1528 and ends at the Group style of the RETURN button,
// and the position in it is the view number.
const fw::ControlTemplate kControls[] = {
    // Result screens, with their labels under them.
    {1623, PictureButton, "BEARS", {6, 6, 40, 18}, TabStop},
    {1617, PictureButton, "SLIDS", {50, 6, 40, 18}},
    {1622, PictureButton, "ECCENTS", {94, 6, 40, 18}},
    {1636, PictureButton, "STRENGS", {138, 6, 40, 18}},
    {1637, PictureButton, "CONNECS", {182, 6, 40, 18}},
    {1621, PictureButton, "PULLS", {226, 6, 40, 18}},
    {-1, Static, "Bearing Capacity", {4, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Direct sliding", {48, 26, 44, 16}, Center | Multiline},
    {2335, Static, "", {92, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Strength", {136, 26, 44, 16}, Center | Multiline},
    {2336, Static, "", {180, 26, 44, 16}, Center | Multiline},
    {-1, Static, "Pullout", {224, 26, 44, 16}, Center | Multiline},
    // Summaries and tools.
    {1679, PictureButton, "SOIL1", {6, 46, 40, 18}},
    {1681, PictureButton, "LOAD_FACT", {50, 46, 40, 18}},
    {2391, Button, "CDR NOTE", {94, 46, 40, 18}},
    {1857, PictureButton, "CALCULATOR", {138, 46, 40, 18}},
    {1843, PictureButton, "LARGE_TABLE", {182, 46, 40, 18}},
    {2293, PictureButton, "MODIF_REINF", {226, 46, 40, 18}},
    // Global stability, deviations, ideal values.
    {1562, PictureButton, "COMPOUND", {6, 68, 40, 18}},
    {1990, PictureButton, "COMPOUND_RESULTS", {50, 68, 40, 18}, Disabled},
    {2025, PictureButton, "DEVIATION", {94, 68, 40, 18}},
    {2026, PictureButton, "DEVIATION", {138, 68, 40, 18}},
    {1872, Static, "Back-to-back", {132, 87, 52, 8}, Center},
    {2038, PictureButton, "IDEAL_ULT", {182, 68, 40, 18}},
    {2059, PictureButton, "IDEAL_METAL", {182, 68, 40, 18}},
    {2039, PictureButton, "IDEAL_AVAIL", {226, 68, 40, 18}, Hidden},
    // Exports.
    {2305, PictureButton, "CALL_PAINT", {6, 98, 40, 18}},
    {2306, PictureButton, "CALL_DXF", {50, 98, 40, 18}},
    {2345, Button, "Export to Pelro", {94, 98, 62, 18}},
    {2157, Button, "Save as Text", {160, 98, 52, 18}},
    {2172, Button, "Save as Bitmap", {216, 98, 56, 18}},
    {2224, Button, "Live Load\nand Seismicity", {6, 120, 62, 20}, Multiline},
    {2545, PictureButton, "BARRIER", {72, 120, 40, 20}},
    {1930, Static, "Flexible Barrier / Post", {114, 122, 50, 16}, Multiline},
    {2697, Button, "Implementation of Stiffness Method in KOLV", {166, 120, 106, 20}, Multiline},
    // Overall results: the drawing writes the values beside these labels.
    {1841, Static, "", {3, 154, 89, 8}},
    {1652, Static, "1.2345", {96, 154, 30, 8}, Hidden},
    {1842, Static, "", {3, 165, 139, 8}},
    {2108, Static, "1.2345", {144, 165, 30, 8}, Hidden},
    {-1, Static, "e/L =", {183, 165, 20, 8}},
    {1635, Static, "9.9999", {204, 165, 30, 8}, Hidden},
    {-1, Static, "(Based on length of bottom layer)", {6, 174, 130, 8}},
    {1528, Radio, "Sta&tic results", {6, 188, 64, 10}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic results", {74, 188, 68, 10}, Auto},
    {2334, Static, "x = 123456789", {380, 188, 70, 8}},
    {2337, Static, "y = 123456789", {456, 188, 70, 8}},
    {fw::IDOK, DefButton, "&RETURN", {540, 185, 52, 14}, Group},
    {-1, Frame, "", {4, 201, 591, 1}},
    {2352, GridControl, "", {4, 205, 591, 114}},
    {2363, GridControl, "", {4, 205, 591, 114}, Hidden},
    {2346, Static, "IDD_ANALYSIS_LAYOUT", {6, 324, 90, 8}},
};
const fw::DialogTemplate kTemplate{321, "IDD_ANALYSIS_LAYOUT", "  Results of analysis", {0, 0, 599, 335},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

// By kind: geogrid, geotextile, metal mats, metal strip.
const char* ByKind(int kind, const char* geogrid, const char* geotextile, const char* mats, const char* strip)
{
    // The default branch takes the metal strip and also any kind not listed, so a new
    // reinforcement kind would get the strip texts until it has its own case.
    switch (kind) {
    case REINF_GEOGRID: return geogrid;
    case REINF_GEOTEXTILE: return geotextile;
    case REINF_METAL_MAT: return mats;
    default: return strip;
    }
}

} // namespace

using layouts::grid::Rule;

using On = fw::On<CAnalysisLayout>;
// Each ID must match a control in kControls. The two radio buttons end up in ShowView, and the
// other entries open a further screen, tool or document. Buttons such as 1623 and 1617 have no
// entry in this table.
const fw::EventEntry CAnalysisLayout::kEvents[] = {
    On::Command(1528, &CAnalysisLayout::OnStaticResults),
    On::Command(1529, &CAnalysisLayout::OnSeismicResults),
    On::Command(1636, &CAnalysisLayout::OnStrengs),
    On::Command(1637, &CAnalysisLayout::OnConnecs),
    On::Command(1621, &CAnalysisLayout::OnPulls),
    On::Command(1843, &CAnalysisLayout::OnLargeTable),
    On::Command(1857, &CAnalysisLayout::OnCalculator),
    On::Command(2038, &CAnalysisLayout::OnIdealUlt),
    On::Command(2059, &CAnalysisLayout::OnIdealMetal),
    On::Command(2157, &CAnalysisLayout::OnSaveAsText),
    On::Command(2172, &CAnalysisLayout::OnSaveAsBitmap),
    On::Command(2293, &CAnalysisLayout::OnModifyReinforcement),
    On::Command(2545, &CAnalysisLayout::OnBarrier),
    On::Command(2697, &CAnalysisLayout::OnStiffnessDocument),
};

// The base class receives the template and the screen kind, which marks this as the analysis
// variant. The y readout is label 2337, the same control that DoDataExchange fills from m_yText,
// so the two IDs have to stay equal.
CAnalysisLayout::CAnalysisLayout() : layouts::LayoutScreen(layout::kTemplate, layouts::Screen::Analysis)
{
    AddEvents(kEvents);
    m_yReadoutId = 2337;
}

// Members and controls are matched here for both directions of UpdateData, so a member changed in
// code appears on the screen only after UpdateData(false). The radio pair maps to m_draw.view by
// position: 0 is static, 1 is seismic.
void CAnalysisLayout::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, 1528, m_draw.view);
    fw::DDX_Text(dx, 1652, m_bearingText);
    fw::DDX_Text(dx, 2108, m_slidingText);
    fw::DDX_Text(dx, 1635, m_eolText);
    fw::DDX_Text(dx, 2335, m_eccButtonLabel);
    fw::DDX_Text(dx, 2336, m_connButtonLabel);
    fw::DDX_Text(dx, 1841, m_bearingLabel);
    fw::DDX_Text(dx, 1842, m_slidingLabel);
    fw::DDX_Text(dx, 2334, m_xText);
    fw::DDX_Text(dx, 2337, m_yText);
}

// Prepares the whole screen in a fixed order. The grids are attached before anything is written to
// them, the summary limits and ReadColumns come before FillRows, which reads both, and
// UpdateData(false) comes last because the label and result texts are set along the way.
bool CAnalysisLayout::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const int kind = app.m_reinforcementKind;
    const bool lrfd = IsLrfdMethod(method);
    const bool metal = IsMetalReinforcement(kind);
    const bool method56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;

    // Both grids are attached whatever the method, since both are built and filled further down. A
    // control that is absent or carries no grid is skipped here.
    if (fw::Control* c = GetDlgItem(2352); c && c->GetGrid()) m_grid.Attach(*c->GetGrid());
    if (fw::Control* c = GetDlgItem(2363); c && c->GetGrid()) m_gridStiffness.Attach(*c->GetGrid());

    SetWindowText("Results of Analysis" + MethodSuffix());
    // The two conditions are exact opposites, so one grid is shown and the other hidden in the
    // rectangle they share.
    ShowControl(2363, method == METHOD_STIFFNESS_2020);
    ShowControl(2352, method != METHOD_STIFFNESS_2020);
    ReadLayout();

    // What the run derived before the screen opened; the screen formats it.
    const results::AnalysisSummary summary = results::BuildAnalysisSummary(app);
    // This note is modal and comes up during initialisation, so the user has to close it before
    // the rest of the screen is prepared.
    if (summary.m_moWedgeNotePending == 1) {
        CPolicing msg(this);
        msg.SetNote2010(summary.m_moWedgeDistance);
        msg.DoModal();
    }

    // The barrier button and its caption need all five conditions together: analysis mode, simple
    // geometry, this one design method, traffic impact considered and a barrier chosen. They are
    // switched as a pair so that the caption never stands without its button.
    const bool barrier = app.m_mode == MODE_ANALYSIS && app.m_geometryKind == GEOMETRY_SIMPLE &&
                         method == METHOD_FHWA_NHI_10_024 && app.m_considerTrafficImpact == 1 &&
                         app.m_barrierKind != BARRIER_NONE;
    ShowControl(2545, barrier);
    ShowControl(1930, barrier);

    // The limits are kept as members because ShowView calls FillRows again long after this local
    // summary is gone. Some of them are copied a second time into m_draw, which holds its own set
    // for the drawing.
    m_stripLiveActive = summary.m_stripLiveActive;
    m_minPullout = summary.m_minPullout;
    m_minSliding = summary.m_minSliding;
    m_maxEoverL = summary.m_maxEoverL;
    m_minBearing = summary.m_minBearing;
    m_seismicSlidingPercent = summary.m_seismicSlidingPercent;
    m_seismicBearingPercent = summary.m_seismicBearingPercent;
    m_seismicPulloutPercent = summary.m_seismicPulloutPercent;
    m_seismicOverallPercent = summary.m_seismicOverallPercent;
    m_draw.isolatedNotePending = summary.m_isolatedNotePending;
    m_draw.stripNotePending = summary.m_stripNotePending;
    m_draw.pointNotePending = summary.m_pointNotePending;
    // The loop covers the full 100 entries rather than the layers in use. The flag is stored as 1
    // or 0 because FillRows compares it with 1 before it shows a strain.
    for (int i = 0; i < 100; ++i) {
        m_strainDefined[i] = summary.m_strainDefined[i] ? 1 : 0;
        m_layerEpsMax[i] = summary.m_layerEpsMax[i];
    }
    m_draw.minBearing = m_minBearing;
    m_draw.minSliding = m_minSliding;
    m_draw.maxEoverL = m_maxEoverL;
    m_draw.seismicBearingPercent = m_seismicBearingPercent;
    m_draw.seismicSlidingPercent = m_seismicSlidingPercent;

    ShowControl(1681, lrfd);
    ShowControl(2391, lrfd);
    m_bearingLabel = lrfd ? "Bearing capacity :  CDR =" : "Bearing capacity :  Fs =";
    m_slidingLabel = lrfd ? "Foundation interface:  CDR-direct sliding =" : "Foundation interface:  Fs-direct sliding =";
    // The text export needs two things, a method other than the two newest ones tested in method56
    // and an inactive NCMA setting. The bitmap export depends on the method alone.
    ShowControl(2157, !method56 && app.m_ncmaActive == 0);
    ShowControl(2172, !method56);
    // These two buttons lie on the same spot. The metal flag lets at most one of them through, and
    // under the two methods of method56 neither is shown.
    ShowControl(2038, !metal && !method56);
    ShowControl(2059, metal && !method56);
    ShowControl(2039, false);
    // With a wrap-around facing the connection screen cannot be opened, in step with
    // MarkNotApplicable, which blanks the three connection columns for the same facing.
    EnableControl(1637, app.m_facingTypeAnl != FACING_WRAP_AROUND);
    ShowControl(2697, method == METHOD_STIFFNESS_2020);
    EnableControl(1990, false);
    const bool b2b = layouts::IsBackToBackLayout(app);
    ShowControl(2026, b2b);
    ShowControl(1872, b2b);
    // A value of 1 means there are no seismic results, and both radio buttons are then disabled,
    // which leaves no way to switch views through them.
    EnableControl(1528, app.m_seismicNotApplicable != 1);
    EnableControl(1529, app.m_seismicNotApplicable != 1);

    // The screen starts with the static figures, matching the static rows written below. Index 0
    // is the entry used for the overall sliding and eccentricity results. The decimals differ by
    // quantity: 1.5236 reads 1.524 for sliding and 1.52 for bearing, and an e/L of 0.08236 reads
    // 0.0824.
    m_slidingText = fw::Format("%.3f", app.m_slidingFsStatic[0]);
    m_eolText = fw::Format("%.4f", app.m_eccEoverLStatic[0]);
    m_bearingText = fw::Format("%.2f", app.m_bearingFsStatic);

    ReadColumns();

    // For each grid the order matters: MarkNotApplicable replaces cells that FillRows has just
    // written, so running it earlier would let the numbers come back. The last columns 10 and 11
    // must agree with the value of L in BuildHead and FillRows.
    BuildHead(m_grid, false);
    FillRows(m_grid, false, false);
    MarkNotApplicable(m_grid, false);
    CloseBlocks(m_grid, 10);
    BuildHead(m_gridStiffness, true);
    FillRows(m_gridStiffness, true, false);
    MarkNotApplicable(m_gridStiffness, true);
    CloseBlocks(m_gridStiffness, 11);

    ShowControl(2224, app.m_seismicNotApplicable == 0 && WallCarriesLiveLoad());
    m_eccButtonLabel = app.m_ncmaActive == 1 ? "Eccentricity/\nOverturning" : "Eccentricity";
    m_connButtonLabel = app.m_ncmaActive == 1 ? "Connection/Bulging" : "Connection";
    ShowControl(2346, app.m_hideDialogIds != 1);
    UpdateData(false);
    return true;
}

// Takes one copy of the fourteen result columns, static and seismic side by side, so that a change
// of view only selects another array and does not have to ask for the results again. The bound of
// 100 is the array size, not the number of layers.
void CAnalysisLayout::ReadColumns()
{
    const engine::AnalysisScreenValues s = results::AnalysisColumnsOf(theApp());
    for (int i = 0; i < 100; ++i) {
        m_pulloutStatic[i] = s.m_colPulloutStatic[i];
        m_pulloutSeismic[i] = s.m_colPulloutSeismic[i];
        m_slidingStatic[i] = s.m_colSlidingStatic[i];
        m_slidingSeismic[i] = s.m_colSlidingSeismic[i];
        m_eccStatic[i] = s.m_colEccStatic[i];
        m_eccSeismic[i] = s.m_colEccSeismic[i];
        m_strengthStatic[i] = s.m_colStrengthStatic[i];
        m_strengthSeismic[i] = s.m_colStrengthSeismic[i];
        m_connPulloutStatic[i] = s.m_colConnPullStatic[i];
        m_connPulloutSeismic[i] = s.m_colConnPullSeismic[i];
        m_connBreakStatic[i] = s.m_colConnBreakStatic[i];
        m_connBreakSeismic[i] = s.m_colConnBreakSeismic[i];
        m_connStrengthStatic[i] = s.m_colConnStrengthStatic[i];
        m_connStrengthSeismic[i] = s.m_colConnStrengthSeismic[i];
    }
}

// The search flag is handed to the application before it is cleared; the other way round, the
// application would receive 0 every time. The base OnOK comes last because it closes the dialog.
void CAnalysisLayout::OnOK()
{
    CQzApp& app = theApp();
    app.m_outsideRun = 1;
    app.m_globalRunDone = m_globalSearchDone;
    m_globalSearchDone = 0;
    fw::Dialog::OnOK();
}

// ---- the table

void CAnalysisLayout::BuildHead(CSpread_7065& sheet, bool stiffness)
{
    const CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const int kind = app.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    const bool ncma = app.m_ncmaActive == 1;
    // Modular blocks with this connection option have no separate pullout criterion, so column 4
    // is headed "N / A". MarkNotApplicable tests the same option and facing to mark the cells
    // below, and the two tests need to be changed together.
    const bool blocksWithCr = app.m_useConnectionCRultCRcr == 1 && app.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    // The stiffness table has one column more, the strain in column 8. Pullout, sliding and
    // eccentricity therefore move from columns 8, 9 and 10 to 9, 10 and 11, here as well as in
    // FillRows and MarkNotApplicable.
    const int L = stiffness ? 11 : 10;
    using namespace layouts::grid;

    // One extra entry lets the index be the column number itself; entry 0 stays empty.
    std::vector<std::string> heads(L + 1);
    heads[1] = "Elevation";
    heads[2] = "Length";
    heads[3] = "Type";
    if (stiffness) {
        heads[4] = blocksWithCr ? "N / A" : "CDR\n(pullout criterion)";
        heads[5] = "CDR\n(connection Strength)";
        heads[6] = ByKind(kind, "CDR\n(geogrid strength)", "CDR\n(geotextile strength)", "CDR\n( N / A )", "CDR\n( N / A )");
        heads[7] = ByKind(kind, "Geogrid Strength,\nCDR", "Geotextile Strength,\nCDR", "Metal Mats Strength, CDR",
                          "Metal Strip Strength, CDR");
        heads[8] = "Reinforcemet\nStrain\n%";
        heads[9] = "Pullout\nresistance,\nCDR";
        heads[10] = "Direct sliding,\nCDR";
        heads[11] = "Eccentricity, e/L";
    } else {
        // Column 6 where the case table gives the base texts.
        auto base6 = [&]() -> std::string {
            if (method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024)
                return ByKind(kind, "CDR\n(Geogrid Strength)", "CDR\n(Geotextile Strength)", "CDR (Metal Mats Strength)",
                              "CDR (Metal Strip Strength)");
            if (method == METHOD_AASHTO_2017) return "N / A";
            return ByKind(kind, "Fs-overall (Geogrid Strength)", "Fs-overall (Geotextile Strength)",
                          "Fs-overall (Metal Mats Strength)", "Fs-overall (Metal Strip Strength)");
        };
        // The order of the tests sets the priority. NCMA comes first and so overrides the modular
        // block case, which is why MarkNotApplicable also asks for m_ncmaActive to be 0 before it
        // marks column 4 for such blocks.
        if (ncma) {
            heads[4] = "Fs-overall (service criterion)";
            heads[5] = "Fs-overall (failure criterion)";
            heads[6] = kind == REINF_GEOTEXTILE ? "Fs-overall (geotextile strength)" : "Fs-overall (geogrid strength)";
        } else if (blocksWithCr) {
            heads[4] = "N / A";
            heads[5] = IsLrfdMethod(method) ? "CDR (connection Strength)" : "Fs-overall (connection Strength)";
            heads[6] = base6();
        } else if (method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024) {
            heads[4] = "CDR\n(pullout criterion)";
            heads[5] = "CDR\n(break criterion)";
            heads[6] = ByKind(kind, "CDR\n(geogrid strength)", "CDR\n(geotextile strength)", "CDR\n(Metal Mat strength)",
                              "CDR\n(Metal Strip strength)");
        } else if (method == METHOD_AASHTO_2017) {
            heads[4] = "N / A";
            heads[5] = metal ? "CDR\n(break criterion)" : "CDR";
            heads[6] = metal ? ByKind(kind, "", "", "CDR\n(Metal Mat strength)", "CDR\n(Metal Strip strength)") : "N / A";
        } else {
            heads[4] = "Fs-overall (pullout criterion)";
            heads[5] = "Fs-overall (break criterion)";
            // The CDR methods have been dealt with in earlier branches, so base6 can only return
            // its "Fs-overall" texts at this point.
            heads[6] = metal ? base6()
                             : (kind == REINF_GEOTEXTILE ? "Fs-overall (geotextile strength)" : "Fs-overall (geogrid strength)");
        }
        // This is a range test on the method constants and relies on their numeric order. A new
        // method numbered between these two would get the CDR headings without further change.
        const bool lrfdHeads = method >= METHOD_AASHTO_2007 && method <= METHOD_AASHTO_2017;
        if (lrfdHeads) {
            heads[7] = ByKind(kind, "Geogrid Strength,\nCDR", "Geotextile Strength,\nCDR", "Metal Mats Strength, CDR",
                              "Metal Strip Strength, CDR");
            heads[8] = "Pullout\nresistance,\nCDR";
            heads[9] = "Direct sliding,\nCDR";
        } else {
            heads[7] = ByKind(kind, "Geogrid Strength, Fs", "Geotextile Strength, Fs", "Metal Mats Strength, Fs",
                              "Metal Strip Strength, Fs");
            heads[8] = "Pullout resistance, Fs";
            heads[9] = "Direct sliding, Fs";
        }
        heads[10] = "Eccentricity, e/L";
    }

    // One width for each column from 1 to L: ten for the standard table, eleven for the stiffness
    // table. The stiffness columns are slightly narrower, so the totals stay close, 87 against 86.
    static const double kWidths[] = {9, 9, 5, 9, 9, 9, 9, 9, 9, 9};
    static const double kWidthsStiff[] = {9, 8, 5, 8, 8, 8, 8, 9, 8, 8, 8};
    const char* unit = app.m_unitSystem == UNITS_IMPERIAL ? "[ft]" : "[m]";
    layouts::grid::TableHead head;
    head.lastCol = L;
    head.kindTitle = layouts::grid::KindTitle(kind);
    head.unit = unit;
    head.heads = heads;
    head.widths.assign(stiffness ? std::begin(kWidthsStiff) : std::begin(kWidths),
                       stiffness ? std::end(kWidthsStiff) : std::end(kWidths));
    BuildAnalysisHead(sheet, head);
}

// Writes one row per layer and picks the static or the seismic arrays by the flag. ValueCell
// receives the value together with its requirement and a rule, so each cell is judged where it is
// written. All columns are filled without regard to the facing; MarkNotApplicable has to follow
// and replace those that do not apply.
void CAnalysisLayout::FillRows(CSpread_7065& sheet, bool stiffness, bool seismic)
{
    const CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const int kind = app.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    const bool lrfd = IsLrfdMethod(method);
    const int L = stiffness ? 11 : 10;
    const int n = m_draw.layerCount;
    using namespace layouts::grid;
    using results::ConnectionCriterion;
    // The connection ratios as the connection screens judge them.
    auto ConnectionCell = [&](CSpread_7065& s, int col, int row, double value, ConnectionCriterion criterion) {
        // The requirement depends on the criterion and the view, and it brings its own colour
        // rule. Rule A becomes Rule::Three and every other rule becomes Rule::Two, so a further
        // colour rule would need its own mapping here.
        const results::Requirement r = results::AnalysisConnectionRequirement(app, criterion, seismic);
        ValueCell(s, col, row, value, r.value, r.rule == results::ColourRule::A ? Rule::Three : Rule::Two, "%.2f");
    };

    sheet.SetProp203(L);
    sheet.SetProp204(5);
    sheet.SetBlockMode(true);
    SetRowColours(sheet);

    for (int i = 0; i < n; ++i) {
        // Layers count from 0 and table rows from 1, so layer 0 stands in row 1.
        const int row = i + 1;
        PlainCell(sheet, 1, row, fw::Format("%.2f", m_draw.layerElevation[i]));
        // The length is converted with m_fLength here, while the elevation above is written as
        // m_draw holds it. Applying the factor to both would scale the elevation as well.
        PlainCell(sheet, 2, row, fw::Format("%.2f", app.m_layoutLength[i] * m_fLength));
        // Metal and geosynthetic layers keep their type numbers in separate arrays, so the kind
        // has to decide which one is read.
        PlainCell(sheet, 3, row, fw::Format("%d", metal ? app.m_metalLayerTypeAnl[i] : app.m_geoLayerTypeAnl[i]));

        // Seismic strength: under the Coherent Gravity method with metal the
        // capacity over the static plus dynamic force of the level.
        double strengthSeismic = m_strengthSeismic[i];
        bool strengthMeaningless = false;
        if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY && metal) {
            const bool mats = kind == REINF_METAL_MAT;
            const double rfSeis = mats ? app.m_rfTensionMatsSeismic : app.m_rfTensionStripsSeismic;
            const double rfStat = mats ? app.m_rfTensionMatsStatic : app.m_rfTensionStripsStatic;
            // With a strength of 40, a seismic factor of 1.0, a static factor of 0.75 and forces
            // of 20 and 10, the capacity is 40 * 1.0 / 0.75 = 53.33, the demand is 30, and the
            // cell reads 1.778.
            const double demand = app.m_cgmLevelForce[i] + app.m_tmdAnalysis[i];
            // Without a static factor the value has no meaning (not met);
            // a zero demand leaves it unbounded.
            const bool factorUsable = results::IsUsableLimit(rfStat);
            // The flag is raised in the seismic view only. The static view shows m_strengthStatic,
            // which does not use this quotient, so an unusable factor must not blank it.
            strengthMeaningless = seismic && !factorUsable;
            if (factorUsable) strengthSeismic = results::RatioOrUnbounded(app.m_layerLtds[i] * rfSeis / rfStat, demand);
        }
        const double strength = seismic ? strengthSeismic : m_strengthStatic[i];
        const double strengthReq = results::AnalysisStrengthRequirement(app, seismic);
        const double pullout = seismic ? m_pulloutSeismic[i] : m_pulloutStatic[i];
        // The seismic requirement is a percentage of the static one. A minimum of 1.5 at 75
        // percent gives 1.5 * 75 / 100 = 1.125. Sliding is handled in the same way below.
        const double pulloutReq = seismic ? m_minPullout * m_seismicPulloutPercent / 100.0 : m_minPullout;
        const double sliding = seismic ? m_slidingSeismic[i] : m_slidingStatic[i];
        const double slidingReq = seismic ? m_minSliding * m_seismicSlidingPercent / 100.0 : m_minSliding;
        const double ecc = seismic ? m_eccSeismic[i] : m_eccStatic[i];
        // Eccentricity has an upper limit, unlike the ratios around it, and therefore its own
        // rule. The seismic limit is not a percentage of the static one but a separate setting,
        // chosen by whether the method is an LRFD one.
        const double eccLimit = seismic ? (lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding) : m_maxEoverL;
        const double connPull = seismic ? m_connPulloutSeismic[i] : m_connPulloutStatic[i];
        const double connBreak = seismic ? m_connBreakSeismic[i] : m_connBreakStatic[i];
        const double connStrength = seismic ? m_connStrengthSeismic[i] : m_connStrengthStatic[i];

        if (stiffness) {
            ConnectionCell(sheet, 4, row, connPull, ConnectionCriterion::Pullout);
            ConnectionCell(sheet, 5, row, connStrength, ConnectionCriterion::Strength);
            // Column 6 is not applicable in this table in either view; the reinforcement strength
            // is given in column 7.
            NotApplicableCell(sheet, 6, row);
            if (strengthMeaningless)
                NotMetCell(sheet, 7, row);
            else
                ValueCell(sheet, 7, row, strength, app.m_reqCdrStrength, Rule::Three, "%.3f");
            // Strain against the maximum strain of the layer's type; without
            // a stiffness the strain has no value.
            if (seismic)
                NotApplicableCell(sheet, 8, row);
            else if (m_strainDefined[i] != 1)
                NotMetCell(sheet, 8, row);
            else
                ValueCell(sheet, 8, row, app.m_strainStatic[i], m_layerEpsMax[i], Rule::Strain, "%.3f");
            ValueCell(sheet, 9, row, pullout, pulloutReq, Rule::Two, "%.3f");
            ValueCell(sheet, 10, row, sliding, slidingReq, Rule::Two, "%.3f");
            ValueCell(sheet, 11, row, ecc, eccLimit, Rule::Eccentricity, "%.4f");
            // The row is complete for the stiffness table. Without this jump the standard layout
            // below would overwrite columns 4 to 10 with values meant for other headings.
            continue;
        }

        ConnectionCell(sheet, 4, row, connPull, ConnectionCriterion::Pullout);
        const bool m5 = method == METHOD_AASHTO_2017;
        // For METHOD_AASHTO_2017 without metal there is a single connection ratio. It takes the
        // place of the break ratio in column 5, and column 6 becomes not applicable, as the
        // headings "CDR" and "N / A" in BuildHead say.
        ConnectionCell(sheet, 5, row, m5 && !metal ? connStrength : connBreak, ConnectionCriterion::Break);
        if (m5 && !metal)
            NotApplicableCell(sheet, 6, row);
        else
            ConnectionCell(sheet, 6, row, connStrength, ConnectionCriterion::Strength);
        if (strengthMeaningless)
            NotMetCell(sheet, 7, row);
        else
            ValueCell(sheet, 7, row, strength, strengthReq, Rule::Three, "%.3f");
        ValueCell(sheet, 8, row, pullout, pulloutReq, Rule::Two, "%.3f");
        ValueCell(sheet, 9, row, sliding, slidingReq, Rule::Two, "%.3f");
        ValueCell(sheet, 10, row, ecc, eccLimit, Rule::Eccentricity, "%.4f");
    }
}

// Replaces cells that have no meaning for the facing or the geometry. It has to run after each
// FillRows, because FillRows writes numbers into these cells again. The conditions are
// independent, and a cell may be marked more than once without harm.
void CAnalysisLayout::MarkNotApplicable(CSpread_7065& sheet, bool stiffness)
{
    const CQzApp& app = theApp();
    const int n = m_draw.layerCount;
    using namespace layouts::grid;
    const int facing = app.m_facingTypeAnl;
    // Twice the reinforcement length is compared with the distance W. With a length of 6 and W of
    // 10, 12 exceeds 10 and the sliding column is marked; with a length of 5 the two are equal and
    // the column keeps its values.
    const bool b2bOverlap = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK &&
                            2.0 * app.m_b2bReinfLength > app.m_b2bDistanceW;
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        if (facing == FACING_WRAP_AROUND)
            for (int c = 4; c <= 6; ++c) NotApplicableCell(sheet, c, row);
        // These facings lose only column 4, the pullout criterion, whereas the wrap-around facing
        // above loses columns 4 to 6.
        if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) NotApplicableCell(sheet, 4, row);
        if (b2bOverlap) NotApplicableCell(sheet, stiffness ? 10 : 9, row);
        if (app.m_ncmaActive == 0 && app.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS)
            NotApplicableCell(sheet, 4, row);
    }
}

void CAnalysisLayout::CloseBlocks(CSpread_7065& sheet, int lastCol)
{
    // The qualified name is needed because the member function has the same name and would hide
    // the one in the grid namespace.
    layouts::grid::CloseBlocks(sheet, lastCol, m_draw.layerCount);
}

// Switches between static (0) and seismic (1) results. The view is stored first, since the final
// UpdateData(false) sets the radio buttons from it and an old value would move the selection back.
// The headings do not depend on the view, so only the rows are written again, and only in the grid
// that the method shows.
void CAnalysisLayout::ShowView(int view)
{
    const CQzApp& app = theApp();
    m_draw.view = view;
    const bool seismic = view == 1;
    m_slidingText = fw::Format("%.3f", seismic ? app.m_slidingFsSeismic[0] : app.m_slidingFsStatic[0]);
    m_eolText = fw::Format("%.4f", seismic ? app.m_eccEoverLSeismic[0] : app.m_eccEoverLStatic[0]);
    m_bearingText = fw::Format("%.2f", seismic ? app.m_bearingFsSeismic : app.m_bearingFsStatic);
    const bool stiffness = app.m_designMethod == METHOD_STIFFNESS_2020;
    CSpread_7065& sheet = stiffness ? m_gridStiffness : m_grid;
    // Filling and marking are done within one block, so the marks are already in place when block
    // mode is switched off.
    sheet.SetBlockMode(true);
    FillRows(sheet, stiffness, seismic);
    MarkNotApplicable(sheet, stiffness);
    sheet.SetBlockMode(false);
    // The template hides the labels that hold these three texts and the drawing writes the values
    // instead, so this part of the dialog has to be painted again for the new figures to appear.
    InvalidateFraction(0.014, 0.4408, 0.474, 0.5263);
    UpdateData(false);
}

void CAnalysisLayout::OnStaticResults() { ShowView(0); }
void CAnalysisLayout::OnSeismicResults() { ShowView(1); }

// ---- commands

void CAnalysisLayout::OnStrengs()
{
    // The layer warning comes before the screen opens. Metal is tested before the method, so metal
    // reinforcement gets the metal screen even under the stiffness method.
    const CQzApp& app = theApp();
    layouts::ShortLayerWarning(app, m_draw.layerCount, this);
    if (IsMetalReinforcement(app.m_reinforcementKind))
        layouts::OpenByName("CInternalStabilMetalA", this);
    else if (app.m_designMethod == METHOD_STIFFNESS_2020)
        layouts::OpenByName("CInternalStabilityStiff_A", this);
    else
        layouts::OpenByName("CInternalStabilityA", this);
}

void CAnalysisLayout::OnConnecs()
{
    const CQzApp& app = theApp();
    layouts::ShortLayerWarning(app, m_draw.layerCount, this);
    const int method = app.m_designMethod;
    // Here too metal takes precedence over the method. Unlike the strength command,
    // METHOD_AASHTO_2017 shares its screen with the stiffness method.
    if (IsMetalReinforcement(app.m_reinforcementKind))
        layouts::OpenByName("CConnectionMetalA", this);
    else if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020)
        layouts::OpenByName("CConnectionsA_2020", this);
    else
        layouts::OpenByName("CConnectionsA", this);
}

void CAnalysisLayout::OnPulls()
{
    const CQzApp& app = theApp();
    layouts::ShortLayerWarning(app, m_draw.layerCount, this);
    // Only the reinforcement kind decides here; the design method plays no part.
    layouts::OpenByName(IsMetalReinforcement(app.m_reinforcementKind) ? "CPulloutMetalSynergy" : "CPulloutSynergy", this);
}

void CAnalysisLayout::OnLargeTable()
{
    layouts::OpenByName(theApp().m_designMethod == METHOD_STIFFNESS_2020 ? "CAnalysisLayoutTable_Stiff"
                                                                        : "CAnalysisLayoutTable",
                        this);
}

void CAnalysisLayout::OnCalculator()
{
    // As the main window's calculator: a missing one is said, not ignored.
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CAnalysisLayout::OnIdealUlt()
{
    // The targets are asked for first, and cancelling them ends the command before the ideal
    // values are opened. No values are passed from one dialog to the other here. The note variant
    // has to be set before DoModal.
    CIdealFsAnalysis targets;
    targets.SetParent(this);
    targets.DoModal();
    if (targets.m_cancelled == 1) return;
    CIdealPlastics ideal;
    ideal.SetParent(this);
    ideal.m_noteVariant = 0;
    ideal.DoModal();
}

void CAnalysisLayout::OnIdealMetal()
{
    // Follows the same two steps as OnIdealUlt, with the metal dialog as the second one and no
    // note variant to set.
    CIdealFsAnalysis targets;
    targets.SetParent(this);
    targets.DoModal();
    if (targets.m_cancelled == 1) return;
    CIdealMetals ideal;
    ideal.SetParent(this);
    ideal.DoModal();
}

void CAnalysisLayout::OnSaveAsText()
{
    // The search flag goes along as an argument because it is still held by this screen; the
    // application receives it only when the screen closes.
    layouts::OpenByName("Save as Text", this, {{"m_globalSearchDone", m_globalSearchDone}});
}

void CAnalysisLayout::OnSaveAsBitmap() { layouts::OpenByName("CSaveAsBitmap", this); }

// Opens the editor for the reinforcement kind and then closes this screen, whatever was done in
// the editor. It calls the base OnOK directly and not the override above, so m_outsideRun is left
// untouched and the search flag is not cleared.
void CAnalysisLayout::OnModifyReinforcement()
{
    layouts::OpenByName(IsMetalReinforcement(theApp().m_reinforcementKind) ? "CHeightAndStrengthMetalA"
                                                                           : "CHeightAndStrengthA",
                        this);
    m_keepResults = 0;
    // Every way out hands the search flag to the design state.
    theApp().m_globalRunDone = m_globalSearchDone;
    fw::Dialog::OnOK();
}

void CAnalysisLayout::OnBarrier()
{
    // The computation must come before OpenByName, because the six ratios are read from the
    // application and not from the local s. The screen members are set first, as s is an input to
    // the ratio step. Strength, connection and pullout each hand over entries 0 and 1 under
    // separate argument names.
    CQzApp& app = theApp();
    engine::AnalysisScreenValues s;
    engine::SetAnalysisScreenMembers(app, s);
    engine::ComputeBarrierImpactRatios(app, s);
    layouts::OpenByName("CResultsBarrier", this,
                        {{"m_cdrStrength0", app.m_barrierCdrStrength[0]},
                         {"m_cdrStrength1", app.m_barrierCdrStrength[1]},
                         {"m_cdrConnection0", app.m_barrierCdrConnection[0]},
                         {"m_cdrConnection1", app.m_barrierCdrConnection[1]},
                         {"m_cdrPullout0", app.m_barrierCdrPullout[0]},
                         {"m_cdrPullout1", app.m_barrierCdrPullout[1]}});
}

void CAnalysisLayout::OnStiffnessDocument() { OpenNoteDocument("Implementation of Stiffness Method in KOLV.pdf"); }

// Only an outcome of 1 counts as a finished search. It enables the results button 1990, which is
// disabled when the screen opens; any other outcome records the search as not done and leaves the
// button as it is.
void CAnalysisLayout::OnSearchOutcome(int completed)
{
    SetSearchDone(completed == 1);
    if (completed == 1) EnableControl(1990, true);
}
