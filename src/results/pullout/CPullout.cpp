/*
 * Shows the pullout results of the reinforcement layers as a table and a sketch, in a geosynthetic
 * and a metal form of one dialog. CPulloutScreen does the work for both, and m_metal chooses the
 * columns and the sketch proportions. InitScreen takes the requirement, wall height and layer
 * count from the state, FillGrid builds the headings and writes the rows, and ChangeView rewrites
 * the rows for another view. The view, the highlighted layer and the client size are members that
 * the painting shares with the button, click and mouse handlers.
 */
#include "results/pullout/CPullout.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "notes/NotesWarnings.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

using namespace results::pullout;

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// One class serves both templates, so the ids used by the event table, DoDataExchange and
// InitScreen have to stand in both control lists. The radios 1528, 1529 and 1530 must keep this
// order from the Group button on: the position in the group is the value of m_view, 0 static, 1
// seismic, 2 prevailing.
const fw::ControlTemplate kGeoControls[] = {
    {fw::IDOK, DefButton, "&RETURN", {442, 277, 50, 14}},
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 7, 47, 20}},
    {2391, Button, "CDR NOTE", {117, 7, 52, 14}},
    {1857, PictureButton, "CALCULATOR", {115, 102, 33, 24}},
    {1631, Static, "SPECIFIED SEISMIC PULLOUT", {10, 132, 110, 8}},
    {1841, Static, "FACTOR OF SAFETY, Fs-po =", {0, 141, 127, 8}, Right},
    {1632, Static, "Static", {129, 141, 23, 8}},
    {2027, Button, "Live Load", {116, 152, 42, 12}},
    {2334, Static, "x = 123456789", {297, 148, 66, 8}},
    {2335, Static, "y = 123456789", {297, 158, 66, 8}},
    {2346, Static, "IDD_PULLOUT", {404, 154, 64, 8}},
    {2370, GridControl, "", {7, 170, 485, 97}},
    {-1, Frame, "", {26, 269, 97, 20}},
    {-1, Static, "Click on numeral buttons", {31, 270, 88, 8}, Center},
    {-1, Frame, "", {17, 275, 9, 1}},
    {-1, Frame, "", {17, 267, 1, 9}},
    {1791, Static, "to view Tmax + Tmd", {33, 278, 83, 8}, Center},
    {1792, PictureButton, "NOTE", {130, 270, 25, 20}},
    {2384, PictureButton, "PRINT_TABLE", {161, 270, 12, 10}},
    {2383, PictureButton, "EXCEL", {183, 270, 12, 10}},
    {1528, Radio, "Sta&tic  lengths", {328, 275, 60, 15}, Group | Auto | PushLike},
    {1529, Radio, "Seis&mic lengths", {267, 275, 60, 15}, Auto | PushLike},
    {1530, Radio, "Prevailing lengths", {202, 275, 64, 15}, Auto | PushLike},
    {-1, Frame, "", {196, 1, 297, 16}, Sunken},
};
const fw::DialogTemplate kGeoTemplate{303, "IDD_PULLOUT", "  Pullout and Total Length", {0, 0, 499, 297},
                                      {"Arial", 8}, kGeoControls};

const fw::ControlTemplate kMetalControls[] = {
    {fw::IDOK, DefButton, "&RETURN", {442, 277, 50, 14}},
    {1679, PictureButton, "SOIL1", {7, 6, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 6, 47, 20}},
    {2391, Button, "CDR NOTE", {117, 7, 52, 14}},
    {1857, PictureButton, "CALCULATOR", {115, 101, 33, 24}},
    {1631, Static, "SPECIFIED SEISMIC PULLOUT", {10, 132, 110, 8}},
    {1841, Static, "FACTOR OF SAFETY, Fs-po =", {0, 141, 124, 8}, Right},
    {1632, Static, "Static", {126, 141, 21, 8}},
    {2027, Button, "Live Load", {113, 154, 40, 12}},
    {2334, Static, "x = 123456789", {245, 154, 66, 8}},
    {2335, Static, "y = 123456789", {245, 164, 66, 8}},
    {2346, Static, "IDD_PULLOUT_METAL", {364, 163, 83, 8}},
    {2370, GridControl, "", {7, 173, 485, 96}},
    {-1, Frame, "", {26, 272, 97, 19}},
    {-1, Static, "Click on numeral buttons", {34, 273, 86, 8}, Center},
    {-1, Frame, "", {17, 276, 9, 1}},
    {-1, Frame, "", {17, 268, 1, 9}},
    {1791, Static, "to view Tmax + Tmd", {37, 281, 80, 8}, Center},
    {1792, PictureButton, "NOTE", {127, 272, 25, 20}},
    {2384, PictureButton, "PRINT_TABLE", {157, 272, 12, 10}},
    {2383, PictureButton, "EXCEL", {177, 272, 12, 10}},
    {1528, Radio, "Sta&tic  lengths", {325, 276, 60, 14}, Group | Auto | PushLike},
    {1529, Radio, "Seis&mic lengths", {264, 276, 60, 14}, Auto | PushLike},
    {1530, Radio, "Prevailing lengths", {196, 276, 66, 14}, Auto | PushLike},
    {-1, Frame, "", {196, 0, 295, 16}, Sunken},
};
const fw::DialogTemplate kMetalTemplate{500, "IDD_PULLOUT_METAL", "  Pullout and Total Length", {0, 0, 499, 297},
                                        {"Arial", 8}, kMetalControls};
} // namespace layout

// 2370 is the id of the GridControl in both templates; the two records differ only in their result
// family.
const ResultFrameInfo kGeoInfo{"  Pullout and Total Length", 2370, "Pullout Results", ResultFamily::Internal, false,
                               {}};
const ResultFrameInfo kMetalInfo{"  Pullout and Total Length", 2370, "Pullout Results",
                                 ResultFamily::InternalMetal, false, {}};

// Option 0 gives the live load as included, 1 and 2 give it as excluded, and other values leave
// the heading bare.
std::string TmaxText(const CQzApp& app)
{
    switch (app.m_liveLoadTmaxOption) {
    case 0: return "T max\n(LL included)";
    case 1:
    case 2: return "T max\n(LL excluded)";
    default: return "T max";
    }
}

std::string TmdText(const CQzApp& app)
{
    if (app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020)
        return app.m_facingInertiaInternal == 1 ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia";
    return "T md";
}

} // namespace

using On = fw::On<CPulloutScreen>;
const fw::EventEntry CPulloutScreen::kEvents[] = {
    On::Command(1528, &CPulloutScreen::OnStaticLengths),
    On::Command(1529, &CPulloutScreen::OnSeismicLengths),
    On::Command(1530, &CPulloutScreen::OnPrevailingLengths),
    On::Command(2027, &CPulloutScreen::OnLiveLoad),
    On::Paint(&CPulloutScreen::OnPaint),
    On::MouseMove(&CPulloutScreen::OnMouseMove),
};

CPulloutScreen::CPulloutScreen(const fw::DialogTemplate& t, bool metal)
    : CResultFrame(t, metal ? kMetalInfo : kGeoInfo), m_metal(metal)
{
    AddEvents(kEvents);
}

CPullout::CPullout() : CPulloutScreen(layout::kGeoTemplate, false) {}
CPulloutMetal::CPulloutMetal() : CPulloutScreen(layout::kMetalTemplate, true) {}

void CPulloutScreen::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, 1528, m_view);
    fw::DDX_Text(dx, 1631, m_specifiedCaption);
    fw::DDX_Text(dx, 1632, m_specifiedValue);
    fw::DDX_Text(dx, 1791, m_viewHint);
    fw::DDX_Text(dx, 1841, m_fsLabel);
    fw::DDX_Text(dx, 2334, m_xText);
    fw::DDX_Text(dx, 2335, m_yText);
}

// Prepares the members for the static view. The caption, hint and value are the same as those
// ChangeView sets for view 0, so a change to one belongs in the other too.
void CPulloutScreen::InitScreen()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    m_requiredValue = PulloutRequiredValue(app);
    m_seismicPercent = PulloutSeismicPercent(app);
    GetDlgItem(2391)->ShowWindow(lrfd ? fw::SW_SHOW : fw::SW_HIDE);
    m_fsLabel = lrfd ? "Capacity Demand Ratio, CDR-po =" : "FACTOR OF SAFETY, Fs-po =";
    if (app.m_seismicNotApplicable == 1) GetDlgItem(1792)->EnableWindow(false);
    // Scaled with the same length factor that Transform applies to the embedment, so that both
    // enter the sketch transform in one unit.
    m_sketchWallHeight = PulloutSketchWallHeight(app) * m_factorLength;
    m_hasLiveLoad = PulloutHasLiveLoad(app) ? 1 : 0;
    GetDlgItem(2027)->ShowWindow(m_hasLiveLoad == 1 && app.m_seismicNotApplicable == 0 ? fw::SW_SHOW : fw::SW_HIDE);
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    // Without seismic results the three view buttons are disabled, so the user cannot leave the
    // view the screen opened with.
    for (int id : {1528, 1529, 1530}) GetDlgItem(id)->EnableWindow(app.m_seismicNotApplicable != 1);
    m_specifiedCaption = "SPECIFIED STATIC PULLOUT";
    m_viewHint = "to view Tmax";
    m_specifiedValue = fw::Format("%.2f", m_requiredValue);
}

void CPulloutScreen::FillGrid()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::string len = m_units != 0 ? "[ft]" : "[m]";
    const std::string force = m_units != 0 ? "[lb/ft]" : "[kN/m]";
    BeginGrid(4);
    if (!m_metal) {
        // HeaderSpan takes column, row, number of columns and number of rows, with the header rows
        // counted from 0. Most headings in row 1 span two rows and leave row 3 for the unit; Rc
        // and F* carry no unit and span three.
        HeaderSpan(0, 0, 1, 4);
        HeaderSpan(1, 0, 2, 1);
        HeaderSpan(3, 0, 2, 1);
        HeaderSpan(5, 0, 3, 1);
        HeaderSpan(8, 0, 2, 1);
        HeaderSpan(1, 1, 1, 2);
        HeaderSpan(2, 1, 1, 3);
        for (int c = 3; c <= 9; ++c) HeaderSpan(c, 1, 1, 2);
        HeaderSpan(10, 1, 1, 3);
        Header(0, 0, "LAYER #");
        g.SetProp373(3);
        Header(1, 0, app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                     : app.m_reinforcementKind == REINF_GEOGRID  ? "Geogrid"
                                                                 : "");
        Header(5, 0, "Pullout Length, Le");
        Header(8, 0, "Length");
        // The null entries are the T max and T md columns, whose headings depend on the state and
        // are written after the loop.
        const char* second[] = {"Elevation", "Coverage Ratio, Rc", nullptr, nullptr, "Calculated",
                                "Minimum Prescribed", "Le", "La", "Total Required, L", "F*"};
        for (int c = 1; c <= 10; ++c)
            if (second[c - 1]) Header(c, 1, second[c - 1]);
        Header(3, 1, TmaxText(app));
        Header(4, 1, TmdText(app));
        Header(1, 3, len);
        Header(3, 3, force);
        Header(4, 3, force);
        for (int c = 5; c <= 9; ++c) Header(c, 3, len);
        const int widths[] = {8, 8, 10, 10, 8, 8, 8, 8, 9, 6};
        for (int c = 1; c <= 10; ++c) g.SetColWidth(c, widths[c - 1]);
    } else {
        // The metal table also has ten columns, but the spacing Sh enters as column 3 and moves T
        // max to column 4, while F* is left out. WriteRows and OnGridClick rely on the same shift.
        HeaderSpan(0, 0, 1, 4);
        HeaderSpan(1, 0, 3, 1);
        HeaderSpan(4, 0, 1, 1);
        HeaderSpan(5, 0, 1, 1);
        HeaderSpan(6, 0, 3, 1);
        HeaderSpan(9, 0, 2, 1);
        HeaderSpan(1, 1, 1, 2);
        HeaderSpan(2, 1, 1, 3);
        for (int c = 3; c <= 10; ++c) HeaderSpan(c, 1, 1, 2);
        Header(0, 0, "LAYER #");
        g.SetProp373(3);
        Header(1, 0, app.m_reinforcementKind == REINF_METAL_MAT     ? "Metal Mats"
                     : app.m_reinforcementKind == REINF_METAL_STRIP ? "Metal Strip"
                                                                    : "");
        Header(6, 0, "Pullout Length, Le");
        Header(9, 0, "Length");
        const char* second[] = {"Elevation", "Coverage Ratio, Rc", "Horizontal Spacing, Sh", nullptr, nullptr,
                                "Calculated", "Minimum Prescribed", "Required", "La", "Total Required, L"};
        for (int c = 1; c <= 10; ++c)
            if (second[c - 1]) Header(c, 1, second[c - 1]);
        Header(4, 1, TmaxText(app));
        Header(5, 1, TmdText(app));
        Header(1, 3, len);
        Header(3, 3, len);
        Header(4, 3, force);
        Header(5, 3, force);
        for (int c = 6; c <= 10; ++c) Header(c, 3, len);
        const int widths[] = {7, 7, 9, 10, 10, 8, 8, 8, 8, 8};
        for (int c = 1; c <= 10; ++c) g.SetColWidth(c, widths[c - 1]);
    }
    BeginData(10, 5);
    WriteRows();
    FinishGrid(10, m_layerCount);
}

// The column c runs along the row and has to follow the order of the headings in FillGrid. In the
// geosynthetic form two values and the seven of the inner loop fill columns 1 to 9 and F* lands in
// 10; with metal, Sh takes column 3 and the seven end at column 10.
void CPulloutScreen::WriteRows()
{
    const std::vector<PulloutRow> rows = PulloutRows(theApp(), static_cast<PulloutView>(m_view), m_metal);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PulloutRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        const PulloutLengths& s = r.shown;
        int c = 1;
        Value(c++, row, Fixed(r.elevation));
        Value(c++, row, Fixed(r.rc));
        if (m_metal) Value(c++, row, Fixed(r.sh));
        for (double v : {s.tmax, s.tmd, s.calculatedLe, s.minimumLe, s.le, s.la, s.total}) Value(c++, row, Fixed(v));
        if (!m_metal) Value(c, row, Fixed(r.fStar, "%.3f"));
    }
}

// The headings, spans and widths stay as FillGrid left them; only the row values are worked out
// again. Going from seismic to prevailing therefore leaves the seismic caption and value on the
// screen.
void CPulloutScreen::ChangeView(int view)
{
    // The prevailing view keeps the texts of the view before it.
    if (view == 0) {
        m_specifiedCaption = "SPECIFIED STATIC PULLOUT";
        m_viewHint = "to view Tmax";
        m_specifiedValue = fw::Format("%.2f", m_requiredValue);
    } else if (view == 1) {
        m_specifiedCaption = "SPECIFIED SEISMIC PULLOUT";
        m_viewHint = "to view Tmax + Tmd";
        // The seismic requirement is a percentage of the static one: 2.0 at 75 percent is shown as
        // 1.50. m_requiredValue itself keeps the static value.
        m_specifiedValue = fw::Format("%.2f", m_requiredValue * m_seismicPercent / 100.0);
    }
    // Has to be set before UpdateData(false), which writes the members to the controls and would
    // otherwise put the radio group back to the old view.
    m_view = view;
    UpdateData(false);
    InvalidateRect(SketchArea(), true);
    WriteRows();
}

void CPulloutScreen::OnStaticLengths() { ChangeView(0); }
void CPulloutScreen::OnSeismicLengths() { ChangeView(1); }
void CPulloutScreen::OnPrevailingLengths() { ChangeView(2); }

void CPulloutScreen::OnLiveLoad()
{
    CTmaxTmd note;
    note.DoModal();
}

// The rectangle to repaint when the view or the highlight changes; it reaches from the top edge to
// the right edge of the client area. A client of 1000 by 600 gives left 400 and bottom 334, cut
// from 334.5, in the geosynthetic form.
fw::Rect CPulloutScreen::SketchArea() const
{
    const double left = m_metal ? 0.38 : 0.4, bottom = m_metal ? 0.6 : 0.5575;
    return fw::Rect{static_cast<int>(left * m_clientWidth), 0, m_clientWidth,
                    static_cast<int>(bottom * m_clientHeight)};
}

void CPulloutScreen::OnGridClick(int col, int row)
{
    const int tmaxCol = m_metal ? 4 : 3;
    // A click on the T max heading leaves the highlight as it is, even when the live load note
    // does not apply and nothing opens.
    if (col == tmaxCol && IsHeaderRow(row)) {
        if (m_hasLiveLoad == 1 && theApp().m_seismicNotApplicable == 0) OnLiveLoad();
        return;
    }
    // A click on a layer number picks that layer, grid row 3 being index 2. A click elsewhere sets
    // 100, which lies past the highest possible index 99 and so matches no layer.
    m_highlightLayer = col == 0 && !IsHeaderRow(row) ? row - 1 : 100;
    InvalidateRect(SketchArea(), true);
}

// The mouse read-out turns pixels into coordinates with this transform, so its inputs have to
// agree with the sketch that DrawPulloutSketch puts on the screen for the same form.
SketchTransform CPulloutScreen::Transform() const
{
    return PulloutSketchTransform(m_clientWidth, m_clientHeight, theApp().m_embedment * m_factorLength,
                                  m_sketchWallHeight, m_metal ? 0.5 : 0.48);
}

void CPulloutScreen::OnMouseMove(unsigned, fw::Point point)
{
    // The controls are read into the members first, because UpdateData(false) below writes all of
    // them back and a stale m_view would change the radio group. If the read fails, the read-out
    // keeps its old texts.
    if (!UpdateData(true)) return;
    ReadoutTexts t = PulloutReadout(Transform(), m_clientWidth, m_clientHeight, point.x, point.y, m_units != 0);
    m_xText = std::move(t.x);
    m_yText = std::move(t.y);
    UpdateData(false);
}

void CPulloutScreen::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Rect client = GetClientRect();
    // The size is kept in members because SketchArea and Transform are called between paints and
    // need it there.
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    DrawPulloutSketch(dc, theApp(), m_clientWidth, m_clientHeight, m_view, m_highlightLayer, m_metal,
                      m_factorLength, m_sketchWallHeight);
}
