/*
 * Lays out and runs the connection result screens and their extended tables with one class, told
 * apart by a kind and a table flag. The constructor can only choose the template and the frame
 * info; InitScreen then builds m_model, and the texts, button visibility, grid, chart and layer
 * window all read from that model. The view number m_seismicView is the state they share: the
 * radio handlers set it through ChangeView, which rewrites the grid rows and invalidates the
 * chart, and the next paint draws the chart of that view. Nothing here writes results back to the
 * design state.
 */
#include "connection/CConnectionScreen.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "connection/CBulging.h"
#include "notes/NotesEquations.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// The result screens and the extended tables give their grid this same id, and InfoFor hands it to
// the base frame, so the frame needs no case for either layout.
constexpr int kGrid = 2361;

// The result screen: buttons and statements upper left, the chart upper
// right, the grid across the width, the view radios along the bottom.
const fw::ControlTemplate kScreenControls[] = {
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1790, PictureButton, "EQUATION", {62, 7, 47, 20}},
    {2391, Button, "CDR NOTE", {62, 7, 52, 14}}, // where EQUATION stands: never both
    {2271, Button, "Bulging", {62, 7, 47, 20}, Hidden}, // where EQUATION stands, under NCMA
    {1815, Static, "Results", {10, 33, 40, 8}},
    {1612, Static, "STATIC CONNECTION STRENGTH:", {10, 45, 132, 8}},
    {1614, Static, "", {144, 45, 30, 8}},
    {1616, Static, "connections meet design requirements.", {10, 54, 170, 8}},
    {1613, Static, "SEISMIC CONNECTION STRENGTH:", {10, 67, 132, 8}},
    {1615, Static, "", {144, 67, 30, 8}},
    {1634, Static, "", {10, 76, 170, 8}},
    {1843, PictureButton, "LARGE_TABLE", {7, 88, 24, 62}},
    {1841, Static, "<- larger table", {34, 116, 50, 8}},
    {1857, PictureButton, "CALCULATOR", {150, 88, 33, 24}},
    {2038, PictureButton, "IDEAL_ULT", {90, 118, 79, 30}},
    {2059, PictureButton, "IDEAL_METAL", {90, 118, 79, 30}},
    {1999, Frame, "", {190, 5, 294, 148}},
    {1657, Static, "", {300, 143, 170, 8}},
    {kGrid, GridControl, "", {7, 156, 476, 112}},
    {-1, Frame, "", {26, 273, 125, 22}},
    {2419, Static, "", {31, 276, 115, 16}, Center | Multiline},
    {2028, Button, "&Hinge\nHeight", {156, 273, 45, 22}, Multiline},
    {2384, PictureButton, "PRINT_TABLE", {208, 279, 12, 10}},
    {2383, PictureButton, "EXCEL", {228, 279, 12, 10}},
    {1528, Radio, "Sta&tic results", {326, 280, 64, 15}, Group | Auto | PushLike},
    {1529, Radio, "Seis&mic results", {258, 280, 64, 15}, Auto | PushLike},
    {2346, Static, "", {396, 270, 90, 8}},
    {fw::IDOK, DefButton, "&RETURN", {396, 280, 50, 15}},
};

// The metal ANALYSIS screen: its bar chart reaches further left, so the
// buttons stand in a column and the calculator moves to the bottom.
const fw::ControlTemplate kMetalAnalysisControls[] = {
    {1679, PictureButton, "SOIL1", {8, 7, 47, 20}},
    {1790, PictureButton, "EQUATION", {8, 30, 47, 20}},
    {2391, Button, "CDR\nNOTE", {60, 7, 28, 20}, Multiline},
    {1815, Static, "", {10, 33, 1, 1}, Hidden},
    {1612, Static, "STATIC CONNECTION STRENGTH:", {10, 45, 132, 8}},
    {1614, Static, "", {144, 45, 30, 8}},
    {1616, Static, "connections meet design requirements.", {10, 54, 170, 8}},
    {1613, Static, "SEISMIC CONNECTION STRENGTH:", {10, 67, 132, 8}},
    {1615, Static, "", {144, 67, 30, 8}},
    {1634, Static, "", {10, 76, 170, 8}},
    {1843, PictureButton, "LARGE_TABLE", {8, 93, 24, 60}},
    {1841, Static, "<- larger table", {35, 120, 50, 8}},
    {1857, PictureButton, "CALCULATOR", {168, 273, 33, 24}},
    {2038, PictureButton, "IDEAL_ULT", {8, 63, 79, 28}, Hidden},
    {2059, PictureButton, "IDEAL_METAL", {8, 63, 79, 28}},
    {1999, Frame, "", {190, 5, 294, 148}},
    {1657, Static, "", {300, 143, 170, 8}},
    {kGrid, GridControl, "", {7, 156, 476, 112}},
    {-1, Frame, "", {26, 273, 125, 22}},
    {2419, Static, "", {31, 276, 115, 16}, Center | Multiline},
    {2028, Button, "&Hinge\nHeight", {205, 273, 45, 22}, Multiline},
    {2384, PictureButton, "PRINT_TABLE", {254, 266, 12, 10}},
    {2383, PictureButton, "EXCEL", {270, 266, 12, 10}},
    {1528, Radio, "Sta&tic results", {326, 280, 64, 15}, Group | Auto | PushLike},
    {1529, Radio, "Seis&mic results", {258, 280, 64, 15}, Auto | PushLike},
    {2346, Static, "", {396, 270, 90, 8}},
    {fw::IDOK, DefButton, "&RETURN", {396, 280, 50, 15}},
};
// Several kinds share kScreenControls and differ only in dialog id and resource name, so moving a
// control there moves it on each of those screens. Differences between kinds come from InitScreen,
// which shows or hides controls by id.
constexpr fw::DialogTemplate Screen(int id, std::string_view name)
{
    return fw::DialogTemplate{id, name, "  Connection", {0, 0, 490, 300}, {"Arial", 8}, kScreenControls};
}

// Ten units wider and higher than Screen. The control ids are the same as in kScreenControls,
// which lets InitScreen and DoDataExchange treat both layouts alike.
constexpr fw::DialogTemplate MetalAnalysisScreen(int id, std::string_view name)
{
    return fw::DialogTemplate{id, name, "  Connection", {0, 0, 500, 310}, {"Arial", 8}, kMetalAnalysisControls};
}

// The extended table: the grid over the whole window.
const fw::ControlTemplate kTableControls[] = {
    {kGrid, GridControl, "", {7, 7, 476, 261}},
    {-1, Frame, "", {25, 272, 127, 22}},
    {2419, Static, "", {31, 275, 114, 16}, Center | Multiline},
    {1857, PictureButton, "CALCULATOR", {167, 272, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {217, 274, 12, 10}},
    {2383, PictureButton, "EXCEL", {239, 274, 12, 10}},
    {1528, Radio, "Sta&tic results", {326, 281, 60, 15}, Group | Auto | PushLike},
    {1529, Radio, "Seis&mic results", {263, 281, 60, 15}, Auto | PushLike},
    {2346, Static, "", {341, 271, 85, 8}},
    {fw::IDOK, DefButton, "&RETURN", {392, 281, 50, 15}},
};
// The table keeps the ids it shares with the result screens (grid, radios, click hint, print
// buttons) but has no statements, chart frame or note buttons. Code that touches those other ids
// therefore has to test m_table first.
constexpr fw::DialogTemplate Table(int id, std::string_view name)
{
    return fw::DialogTemplate{id, name, "Connection -- Extended Table", {0, 0, 490, 300}, {"Arial", 8}, kTableControls};
}

// Each screen and table under its own resource name.
const fw::DialogTemplate& TemplateFor(conn::ConnectionScreenKind kind, bool table)
{
    using K = conn::ConnectionScreenKind;
    // Function-local statics are built once, on the first call, and live to the end of the
    // program, so the reference returned here stays valid for as long as a screen uses it.
    static const fw::DialogTemplate kDesign = Screen(315, "IDD_CONNECTION_D");
    static const fw::DialogTemplate kDesignTable = Table(316, "IDD_CONNECTION_TABLE");
    static const fw::DialogTemplate kAnalysis = Screen(328, "IDD_CONNECTION_A");
    static const fw::DialogTemplate kAnalysisTable = Table(329, "IDD_CONNECTION_A_TABLE");
    static const fw::DialogTemplate kAnalysis2020 = Screen(1084, "IDD_CONNECTION_A_2020");
    static const fw::DialogTemplate kAnalysisTable2020 = Table(1085, "IDD_CONNECTION_A_TABLE_2020");
    static const fw::DialogTemplate kDesign2020 = Screen(1086, "IDD_CONNECTION_D_2020");
    static const fw::DialogTemplate kMetal = Screen(505, "IDD_CONNECTION_METAL");
    static const fw::DialogTemplate kMetalA = MetalAnalysisScreen(506, "IDD_CONNECTION_METAL_A");
    static const fw::DialogTemplate kMetalTable = Table(507, "IDD_CONNECTION_METAL_TABLE");
    static const fw::DialogTemplate kMetalATable = Table(508, "IDD_CONNECTION_METAL_A_TABLE");
    switch (kind) {
    case K::Design: return table ? kDesignTable : kDesign;
    case K::Analysis: return table ? kAnalysisTable : kAnalysis;
    case K::Analysis2020: return table ? kAnalysisTable2020 : kAnalysis2020;
    case K::Design2020: return kDesign2020;
    case K::Metal: return table ? kMetalTable : kMetal;
    case K::MetalAnalysis: return table ? kMetalATable : kMetalA;
    }
    // Reached only by a kind value outside the cases above; it falls back to the DESIGN result
    // screen so that a valid reference is still returned.
    return kDesign;
}

// Runs in the constructor's initializer list, before a model exists, so it can depend on the kind
// alone. A result screen and its extended table get the same info, since the table flag plays no
// part in it.
ResultFrameInfo InfoFor(conn::ConnectionScreenKind kind)
{
    using K = conn::ConnectionScreenKind;
    ResultFrameInfo info;
    info.gridId = kGrid;
    info.printTitle = "Summary of Connection Results";
    info.family = ResultFamily::Connection;
    // The three analysis kinds have to be listed by hand: a new analysis kind left out here would
    // be handed to the frame as a design screen.
    info.analysisScreen = kind == K::Analysis || kind == K::Analysis2020 || kind == K::MetalAnalysis;
    return info;
}

} // namespace

using On = fw::On<CConnectionScreen>;
// One list serves the tables as well. Entries for controls that a table template lacks, such as
// 2028 or 1790, simply have no control there to fire them.
const fw::EventEntry CConnectionScreen::kEvents[] = {
    On::Command(1528, &CConnectionScreen::OnStaticResults),
    On::Command(1529, &CConnectionScreen::OnSeismicResults),
    On::Command(2028, &CConnectionScreen::OnHingeHeight),
    On::Command(1790, &CConnectionScreen::OnEquationNote),
    On::Command(2271, &CConnectionScreen::OnBulging),
    On::Command(1843, &CConnectionScreen::OnLargerTable),
    On::Paint(&CConnectionScreen::OnPaint),
};

// The model is not built here because it depends on m_openedFrom, which the opener sets after
// construction. Until InitScreen has run, m_model holds nothing but its defaults.
CConnectionScreen::CConnectionScreen(conn::ConnectionScreenKind kind, bool extendedTable)
    : CResultFrame(TemplateFor(kind, extendedTable), InfoFor(kind)), m_kind(kind),
      m_table(extendedTable)
{
    AddEvents(kEvents);
}

// Passing the first radio's id, 1528, covers the pair: 1528 stands for view 0 and 1529 for view 1,
// so their order in the templates must match the meaning of m_seismicView.
void CConnectionScreen::DoDataExchange(fw::DataExchange& dx)
{
    CResultFrame::DoDataExchange(dx);
    fw::DDX_Radio(dx, 1528, m_seismicView);
    fw::DDX_Text(dx, 2419, m_clickHint);
    // The three statements and the axis label have no controls in the table template, so
    // exchanging them there would address ids that do not exist.
    if (!m_table) {
        fw::DDX_Text(dx, 1614, m_staticStatement);
        fw::DDX_Text(dx, 1615, m_seismicStatement);
        fw::DDX_Text(dx, 1634, m_seismicStatementTail);
        fw::DDX_Text(dx, 1657, m_layerAxisLabel);
    }
}

// Fills the members that DoDataExchange writes to the window and sets the visibility of the
// controls from the model's flags. The model has to come first, as each later step reads it.
void CConnectionScreen::InitScreen()
{
    m_model = conn::BuildConnectionScreen(theApp(), m_kind, m_openedFrom, m_table);
    SetWindowText(m_model.caption);
    SetDlgItemText(2346, m_model.resourceName);
    m_clickHint = m_model.clickHint;
    // Looks the control up before using it, so an id missing from the current layout is skipped
    // without harm.
    auto show = [&](int id, bool on) {
        if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(on ? fw::SW_SHOW : fw::SW_HIDE);
    };
    show(2383, m_model.showExcelPrint);
    show(2384, m_model.showExcelPrint);
    // With seismic results not applicable both radios are disabled, and the reset of m_seismicView
    // at the end leaves the screen on its static view.
    for (int id : {1528, 1529})
        if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(!m_model.seismicNotApplicable);
    if (!m_table) {
        show(1790, m_model.showEquation);
        show(2391, m_model.showCdrNote);
        show(1843, m_model.showLargeTable);
        show(1841, m_model.showLargeTable);
        show(2038, m_model.showIdealUlt);
        show(2059, m_model.showIdealMetal);
        show(2028, m_model.showHinge);
        show(1999, !m_model.barChart); // the bar chart draws over a wider area than the status frame
        show(2271, m_model.showBulging);
        // The heading goes with the statements under it.
        for (int id : {1612, 1613, 1614, 1615, 1616, 1634, 1815}) show(id, m_model.statements);
        // These copies reach the window at the next UpdateData(false); changing them alone does
        // not alter what is on the screen.
        m_staticStatement = m_model.staticStatement;
        m_seismicStatement = m_model.seismicStatement;
        m_seismicStatementTail = m_model.seismicStatementTail;
        m_layerAxisLabel = m_model.barChart ? "" : "L  a  y  e  r      N  u  m  b  e  r";
        for (int id : {1612, 1613, 1815})
            if (fw::Control* c = GetDlgItem(id)) c->SetTextColor(fw::RGB(0, 0, 255));
    }
    // Opens on the static view whatever was set before, so an extended table starts on static
    // results even when the screen that opened it was showing seismic ones.
    m_seismicView = 0;
}

void CConnectionScreen::FillGrid() { conn::FillConnectionGrid(Sheet(), m_model.grid, m_seismicView); }

// Sets the view first, since the radio exchange, the rows and the later paint all depend on it.
// UpdateData(false) must follow, because OnPaint reads the radios back into m_seismicView and
// would otherwise return to the old view.
void CConnectionScreen::ChangeView(int view)
{
    m_seismicView = view;
    const fw::Rect client = GetClientRect();
    const double W = client.Width(), H = client.Height();
    // Invalidates just the chart's corner, at the upper right, to spare the other controls a
    // redraw. In a client of 1000 by 600 this is x from 400 to 1000 and y from 0 to 270 for the
    // marker chart, and x from 350 and y to 300 for the wider bar chart.
    InvalidateRect({int((m_model.barChart ? 0.35 : 0.4) * W), 0, int(W), int((m_model.barChart ? 0.5 : 0.45) * H)});
    UpdateData(false);
    conn::WriteConnectionRows(Sheet(), m_model.grid, m_seismicView);
}

void CConnectionScreen::OnStaticResults() { ChangeView(0); }
void CConnectionScreen::OnSeismicResults() { ChangeView(1); }

void CConnectionScreen::OnHingeHeight()
{
    // The metal screens keep the button without an action: a metal wall
    // has no modular-block connection data for the table to show.
    if (m_model.hingeOpensTable) OpenByName("CHingeHeight");
}

void CConnectionScreen::OnBulging()
{
    CBulging bulging(this);
    bulging.DoModal();
}

void CConnectionScreen::OnLargerTable()
{
    // An empty name means the model offers no extended table; the handler then does nothing,
    // independently of whether the button is visible.
    if (m_model.largeTable.empty()) return;
    // The extended table of a DESIGN screen takes the layout screen's code.
    fw::DialogArgs args;
    args.Set("m_openedFrom", 2);
    OpenByName(m_model.largeTable, args);
}

void CConnectionScreen::OnEquationNote()
{
    // The model names the note as text, and the name is matched here to a dialog class. A name
    // outside these four opens nothing, so a new note needs a branch here as well as a name in the
    // model.
    const std::string& n = m_model.equationNote;
    if (n == "CFsOverallConNewD") {
        CFsOverallConNewD note;
        note.DoModal();
    } else if (n == "CFsOverallConTult") {
        CFsOverallConTult note;
        note.DoModal();
    } else if (n == "CFsOverallTultA") {
        CFsOverallTultA note;
        note.DoModal();
    } else if (n == "CFsEqutionsMetal") {
        CFsEqutionsMetal note;
        note.DoModal();
    }
}

// Reacts to the layer number column only; row 0 is the heading and rows 1 to n are the layers. A
// click on row 3 in the seismic view reads details[1][2] and opens the window for layer 3.
void CConnectionScreen::OnGridClick(int col, int row)
{
    // The length of the static list bounds the row in both views, so the static and seismic lists
    // must hold the same number of layers.
    const int n = static_cast<int>(m_model.details[0].size());
    if (col != 0 || row < 1 || row > n) return;
    const conn::LayerDetail& d = m_model.details[m_seismicView == 1 ? 1 : 0][row - 1];
    fw::DialogArgs args;
    args.Set("m_layerNumber", row);
    args.Set("m_seismicView", m_seismicView);
    // The same 0 or 1 goes out under two names, and both must change together if the view coding
    // ever does.
    args.Set("m_seismicConditions", m_seismicView);
    args.Set("m_breakActual", d.breakActual);
    args.Set("m_breakSpecified", d.breakSpecified);
    args.Set("m_pulloutActual", d.pulloutActual);
    args.Set("m_pulloutSpecified", d.pulloutSpecified);
    args.Set("m_strengthActual", d.strengthActual);
    args.Set("m_strengthSpecified", d.strengthSpecified);
    OpenByName("CFs100Connection", args);
}

// Reads the radios before drawing, so the chart follows the button that is pressed in. The client
// size is taken afresh on each paint, which lets the chart scale with the window.
void CConnectionScreen::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Rect client = GetClientRect();
    DrawChart(dc, client.Width(), client.Height());
}

void CConnectionScreen::DrawChart(fw::DC& dc, int w, int h) const
{
    if (m_table) return;
    // A view other than 1 counts as static, which keeps the index within the two charts of the
    // model.
    const int v = m_seismicView == 1 ? 1 : 0;
    if (m_model.barChart) {
        // Works on a copy so that the pixel size is filled in without touching the model; this is
        // what allows the method to be const and to draw at whatever size the caller passes.
        conn::BarChart c = m_model.bars[v];
        c.width = w;
        c.height = h;
        conn::DrawConnectionBarChart(dc, c);
    } else {
        conn::MarkerChart c = m_model.markers[v];
        c.width = w;
        c.height = h;
        conn::DrawConnectionMarkerChart(dc, c);
    }
}
