/*
 * Runs the two dialogs through one screen class, with the metal flag choosing template, columns
 * and formulas. InitScreen sets the controls and the per-layer divisors, FillGrid builds the
 * headers and then has WriteRows fill the data, and a change of view calls WriteRows again without
 * touching the headers. WriteRows also keeps the Le values it prints, and OnPaint gives them to
 * the sketch on the geosynthetic screen, so rows must be written before the paint that shows them.
 * OnPaint in turn stores the client size on which the transform, the mouse readout and the redrawn
 * area depend.
 */
#include "results/pullout/CPulloutSynergy.h"

#include "engine/InternalLoadFactors.h"
#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "notes/NotesWarnings.h"
#include "results/ResultRules.h"
#include "results/pullout/CPullout.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

using namespace results::pullout;

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The ids tie the controls to the event table, the data exchange and InitScreen, so a changed id
// must be changed there too. Radio 1528 opens the group and 1529 follows it: this order makes the
// exchanged index 0 for static and 1 for seismic, the values m_view is tested against.
const fw::ControlTemplate kGeoControls[] = {
    {fw::IDOK, DefButton, "&RETURN", {442, 277, 50, 14}},
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 7, 47, 20}},
    {2391, Button, "CDR NOTE", {116, 7, 52, 14}, Multiline},
    {-1, Frame, "", {199, 1, 294, 16}, Border},
    {2281, Static, "Under AASHTO the length is measured from the rear of the facing units,\nunder NCMA from their front.",
     {4, 28, 221, 15}, Multiline},
    {1654, Static, "", {2, 43, 124, 16}, Right | Multiline},
    {1632, Static, "", {130, 51, 24, 8}},
    {1655, Static, "", {2, 60, 124, 16}, Right | Multiline},
    {1635, Static, "", {130, 68, 24, 8}},
    {1843, PictureButton, "LARGE_TABLE", {7, 100, 24, 68}},
    {1857, PictureButton, "CALCULATOR", {38, 101, 33, 24}},
    {1841, Static, "Click for a\nlarger table", {35, 137, 39, 33}, Center | Multiline},
    {2334, Static, "x = 123456789", {320, 152, 66, 8}},
    {2335, Static, "y = 123456789", {320, 162, 66, 8}},
    {2370, GridControl, "", {7, 174, 485, 96}},
    {-1, Frame, "", {17, 269, 1, 9}},
    {-1, Frame, "", {17, 277, 9, 1}},
    {-1, Frame, "", {26, 272, 97, 20}, Border},
    {-1, Static, "Click on numeral buttons", {34, 274, 86, 8}, Center},
    {1791, Static, "", {37, 282, 80, 8}, Center},
    {1792, PictureButton, "NOTE", {182, 277, 25, 20}},
    {2027, Button, "Live Load", {128, 280, 50, 12}},
    {1528, Radio, "Sta&tic  lengths", {326, 277, 70, 14}, Group | Auto | PushLike | Multiline},
    {1529, Radio, "Seis&mic lengths", {253, 277, 70, 14}, Auto | PushLike | Multiline},
    {2346, Static, "IDD_PULLOUT_SYNERGY", {359, 266, 100, 8}},
};
const fw::DialogTemplate kGeoTemplate{320, "IDD_PULLOUT_SYNERGY", "  Pullout and  total  lengths", {0, 0, 499, 297},
                                      {"Arial", 8}, kGeoControls};

// Shares its ids with the geosynthetic template so that one set of handlers serves both. The
// length note 2281 has no place here, which is why InitScreen touches that control only when the
// screen is not metal.
const fw::ControlTemplate kMetalControls[] = {
    {fw::IDOK, DefButton, "&RETURN", {442, 277, 50, 14}},
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1680, PictureButton, "INTERFACE", {62, 7, 47, 20}},
    {2391, Button, "CDR NOTE", {116, 7, 52, 14}, Multiline},
    {-1, Frame, "", {196, 1, 296, 16}, Border},
    {1654, Static, "", {7, 38, 114, 18}, Right | Multiline},
    {1632, Static, "", {127, 46, 24, 8}},
    {1655, Static, "", {9, 57, 114, 19}, Right | Multiline},
    {1635, Static, "", {127, 65, 24, 8}},
    {1857, PictureButton, "CALCULATOR", {40, 83, 33, 24}},
    {1843, PictureButton, "LARGE_TABLE", {7, 99, 24, 68}},
    {1841, Static, "Click for a\nlarger table", {36, 132, 39, 33}, Center | Multiline},
    {2334, Static, "x = 123456789", {285, 154, 66, 8}},
    {2335, Static, "y = 123456789", {285, 164, 66, 8}},
    {2346, Static, "IDD_PULLOUT_METAL_SYNERGY", {361, 165, 128, 8}},
    {2370, GridControl, "", {7, 174, 485, 96}},
    {-1, Frame, "", {17, 270, 1, 9}},
    {-1, Frame, "", {17, 278, 9, 1}},
    {-1, Frame, "", {26, 273, 97, 19}, Border},
    {-1, Static, "Click on numeral buttons", {31, 274, 87, 8}, Center},
    {1791, Static, "", {35, 282, 82, 8}, Center},
    {1792, PictureButton, "NOTE", {185, 272, 25, 20}},
    {2027, Button, "Live Load", {133, 278, 43, 12}},
    {1528, Radio, "Sta&tic  lengths", {311, 278, 70, 14}, Group | Auto | PushLike | Multiline},
    {1529, Radio, "Seis&mic lengths", {237, 278, 70, 14}, Auto | PushLike | Multiline},
    {2792, Button, "Pullout Diviation", {116, 23, 71, 12}, Hidden},
};
const fw::DialogTemplate kMetalTemplate{501, "IDD_PULLOUT_METAL_SYNERGY", "  Pullout and  total  lengths",
                                        {0, 0, 499, 297}, {"Arial", 8}, kMetalControls};
} // namespace layout

// The number is the id of the grid control in the template. The last string matches the class name
// of the extended table that belongs to this screen.
const ResultFrameInfo kGeoInfo{"Pullout", 2370, "Pullout Results", ResultFamily::Internal, true,
                               "CPulloutSynergyTable"};
const ResultFrameInfo kMetalInfo{"  Pullout and Total Length", 2370, "Pullout Results", ResultFamily::InternalMetal, true,
                                 "CPulloutMetalSynergyTable"};

// True for the two methods whose headers speak of a factored Tmax and of face inertia. This screen
// also hides its larger-table button for them.
bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

// Tells whether live load acts at all, from the uniform surcharge or from a strip. HighlightValue
// and OnPaint both use it to choose the coherent gravity values, so number and bar follow the same
// test.
bool LiveLoadPresent(const CQzApp& app)
{
    // Strip values count only while the strip flag is 1. With live values 0, 5 and 0 the result is
    // true under flag 1 and false under flag 0, whatever the arrays still hold.
    const bool stripLive = app.m_hasStripLoad == 1 && (app.m_stripPvLive[0] > 0.01 || app.m_stripPvLive[1] > 0.01 ||
                                                       app.m_stripPvLive[2] > 0.01);
    // The limit is strict: a surcharge of exactly 0.01 counts as none.
    return app.m_liveSurcharge > 0.01 || stripLive;
}

} // namespace

using On = fw::On<CPulloutSynergyScreen>;
// Grid clicks are not listed because they arrive through the virtual OnGridClick.
const fw::EventEntry CPulloutSynergyScreen::kEvents[] = {
    On::Command(1528, &CPulloutSynergyScreen::OnStaticLengths),
    On::Command(1529, &CPulloutSynergyScreen::OnSeismicLengths),
    On::Command(2027, &CPulloutSynergyScreen::OnLiveLoad),
    On::Paint(&CPulloutSynergyScreen::OnPaint),
    On::MouseMove(&CPulloutSynergyScreen::OnMouseMove),
};

// Every divisor starts at 1.0, so a tension divided by an entry that InitScreen has not set keeps
// its value instead of being divided by zero.
CPulloutSynergyScreen::CPulloutSynergyScreen(const fw::DialogTemplate& t, bool metal)
    : CResultFrame(t, metal ? kMetalInfo : kGeoInfo), m_metal(metal)
{
    AddEvents(kEvents);
    std::fill(std::begin(m_tmaxDivisor), std::end(m_tmaxDivisor), 1.0);
    // Both 100, the default, and 102 lie above the highest layer index, 99, and so mean that no
    // layer is highlighted.
    if (metal) m_highlightLayer = 102;
}

CPulloutSynergy::CPulloutSynergy() : CPulloutSynergyScreen(layout::kGeoTemplate, false) {}
CPulloutMetalSynergy::CPulloutMetalSynergy() : CPulloutSynergyScreen(layout::kMetalTemplate, true) {}

// Exchanges texts and view in both directions. A member changed in code has to be written out with
// UpdateData(false) before the next UpdateData(true), or the old content of the control comes
// back; OnPaint and OnMouseMove both read this way.
void CPulloutSynergyScreen::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1632, m_specifiedStatic);
    fw::DDX_Text(dx, 1635, m_specifiedSeismic);
    fw::DDX_Text(dx, 1654, m_specifiedStaticLabel);
    fw::DDX_Text(dx, 1655, m_specifiedSeismicLabel);
    fw::DDX_Text(dx, 1791, m_viewHint);
    fw::DDX_Text(dx, 2334, m_xText);
    fw::DDX_Text(dx, 2335, m_yText);
    fw::DDX_Radio(dx, 1528, m_view);
}

// Prepares all that depends on the run's method, mode and loads, before any row is written. The
// layer count, the display height and the divisors set here are what the painting and
// HighlightValue later rely on.
void CPulloutSynergyScreen::InitScreen()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool seismic = app.m_seismicNotApplicable == 0;
    m_requiredValue = PulloutRequiredValue(app);
    m_seismicPercent = PulloutSeismicPercent(app);
    if (Method56(app.m_designMethod))
        for (int id : {1843, 1841}) GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
    GetDlgItem(2391)->ShowWindow(lrfd ? fw::SW_SHOW : fw::SW_HIDE);
    // Kept in display length, so Transform and OnPaint pass it on without converting it again.
    m_sketchWallHeight = PulloutSketchWallHeight(app) * m_factorLength;
    m_hasLiveLoad = PulloutHasLiveLoad(app) ? 1 : 0;
    // The button needs both live load and a seismic run. OnGridClick tests the same pair before it
    // opens the note from the Tmax header, and the two should stay alike.
    GetDlgItem(2027)->ShowWindow(m_hasLiveLoad == 1 && seismic ? fw::SW_SHOW : fw::SW_HIDE);
    // The limit of 100 matches the per-layer arrays here and in OnPaint; a larger count would
    // index past their end.
    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    // Without a seismic case neither button can be pressed, so the view stays at its initial 0,
    // static.
    for (int id : {1528, 1529}) GetDlgItem(id)->EnableWindow(seismic);
    if (app.m_mode == MODE_ANALYSIS) GetDlgItem(1792)->ShowWindow(fw::SW_HIDE);
    if (!seismic) GetDlgItem(1792)->EnableWindow(false);
    if (!m_metal) {
        GetDlgItem(2281)->ShowWindow(app.m_ncmaActive != 0 ? fw::SW_SHOW : fw::SW_HIDE);
        // The note stands where a picture of its two lines was: in the
        // dialog's size of letters its first line wraps out of that place.
        GetDlgItem(2281)->SetFont(fw::FontSpec{"Arial", 7});
    }
    m_viewHint = "to view Tmax";
    if (app.m_mode == MODE_DESIGN) {
        m_specifiedStatic = fw::Format("%.2f", m_requiredValue);
        // The seismic requirement is a percentage of the static one: 2.00 with 75 percent shows as
        // 1.50.
        m_specifiedSeismic = seismic ? fw::Format("%.2f", m_requiredValue * m_seismicPercent / 100.0) : "N/A";
        if (m_metal) {
            m_specifiedStaticLabel = lrfd ? "Specified static  \n pullout , CDR-po ="
                                          : "Specified static  \n pullout  factor  of  safety, Fs-po =";
            m_specifiedSeismicLabel = lrfd ? "Specified seismic  \n pullout, CDR-po ="
                                           : "Specified seismic  \n pullout factor of safety, Fs-po =";
        } else {
            m_specifiedStaticLabel = lrfd ? "Specified static  \npullout Capacity Demand Ratio, CDR-po ="
                                          : "Specified static  \n pullout factor of safety, Fs-po =";
            m_specifiedSeismicLabel = lrfd ? "Specified seismic  \npullout Capacity Demand Ratio, CDR-po ="
                                           : "Specified seismic  \n pullout factor of safety, Fs-po =";
        }
    } else {
        // Only DESIGN mode shows specified values; in other modes a blank replaces both the labels
        // and the numbers.
        m_specifiedStatic = m_specifiedSeismic = m_specifiedStaticLabel = m_specifiedSeismicLabel = " ";
    }
    // Entries from the layer count upward keep the 1.0 of the constructor. On the geosynthetic
    // screen each divisor is 1.0.
    for (int i = 0; i < m_layerCount; ++i) m_tmaxDivisor[i] = m_metal ? MetalTmaxDivisor(app, i) : 1.0;
}

// Works the rows out anew from the application state on each call, so they follow m_view at that
// moment.
std::vector<SynergyRow> CPulloutSynergyScreen::Rows() const
{
    return m_metal ? MetalSynergyRows(theApp(), m_view) : GeoSynergyRows(theApp(), m_view);
}

// Uses five header rows: group titles in row 0, column titles from row 1 and units in row 4. Both
// variants have ten data columns, but the metal one has a spacing column in place of F*, which
// moves Tmax from column 4 to column 5.
void CPulloutSynergyScreen::FillGrid()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::string len = m_units != 0 ? "[ft]" : "[m]";
    const std::string force = m_units != 0 ? "[lb/ft]" : "[kN/m]";
    const int m = app.m_designMethod;
    std::string tmax = Method56(m) ? "Factored Tmax" : "T max";
    // Two options share the excluded mark, since in both the live load is left out of the pullout
    // tension; any other value adds no second line.
    if (app.m_liveLoadTmaxOption == LIVE_TMAX_ALL)
        tmax += "\n(LL included)";
    else if (app.m_liveLoadTmaxOption == LIVE_TMAX_IGNORED || app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT)
        tmax += "\n(LL excluded)";
    // The prefix matters only for the two methods of Method56. All others get a plain "T md" on
    // both screens.
    const std::string prefix = m_metal ? "Factored Tmd" : "T md";
    const std::string tmd = Method56(m) ? prefix + (app.m_facingInertiaInternal == 1 ? ", Includes Face Inertia"
                                                                                      : ", Excludes Face Inertia")
                                        : "T md";
    const std::string ratio = IsLrfdMethod(m) ? "Calculated CDR" : "Calculated Fs";
    BeginGrid(5);
    HeaderSpan(0, 0, 1, 4);
    Header(0, 0, "LAYER #");
    g.SetProp373(3);
    struct Col {
        std::string title, unit;
        int width;
    };
    // The order here must match the cells that WriteRows puts together, as header and value meet
    // only by column number. OnGridClick also counts on the position of Tmax.
    std::vector<Col> cols;
    if (!m_metal) {
        HeaderSpan(1, 0, 3, 1);
        Header(1, 0, app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                     : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                   : "");
        HeaderSpan(4, 0, 7, 1);
        Header(4, 0, "CALCULATED VALUES");
        cols = {{"Elevation", len, 8}, {"Length", len, 9}, {"Coverage Ratio, Rc", "", 9}, {tmax, force, 10},
                {tmd, force, 10},      {"Le", len, 9},     {"La", len, 9},                {"F*", "", 6},
                {ratio, "", 9},        {"STATUS", "", 4}};
    } else {
        HeaderSpan(1, 0, 4, 1);
        Header(1, 0, app.m_reinforcementKind == REINF_METAL_MAT     ? "Metal Mats"
                     : app.m_reinforcementKind == REINF_METAL_STRIP ? "Metal Strip"
                                                                    : "");
        HeaderSpan(5, 0, 6, 1);
        Header(5, 0, "CALCULATED VALUES");
        cols = {{"Elevation", len, 8},  {"Length", len, 9}, {"Coverage Ratio, Rc", "", 8},
                {"Horizontal Spacing, Sh", len, 9}, {tmax, force, 10}, {tmd, force, 10},
                {"Le", len, 8},         {"La", len, 8},     {ratio, "", 8},
                {"STATUS", "", 4}};
    }
    // Column 0 holds the layer number, so column c takes entry c - 1. A title without a unit spans
    // rows 1 to 4; one with a unit spans rows 1 to 3 and leaves row 4 for it.
    for (int c = 1; c <= 10; ++c) {
        const Col& col = cols[static_cast<size_t>(c - 1)];
        if (col.unit.empty()) {
            HeaderSpan(c, 1, 1, 4);
        } else {
            HeaderSpan(c, 1, 1, 3);
            Header(c, 4, col.unit);
        }
        Header(c, 1, col.title);
        if (c == 10) g.SetProp373(3);
        g.SetColWidth(c, col.width);
    }
    g.SetProp203(10);
    g.SetProp204(4);
    BeginData(10, 4);
    WriteRows();
    FinishGrid(10, m_layerCount);
}

// Rewrites the data cells for the current view and leaves the headers alone, so it can be called
// again on each change of view.
void CPulloutSynergyScreen::WriteRows()
{
    const CQzApp& app = theApp();
    CSpread_7065& g = Sheet();
    const std::vector<SynergyRow> rows = Rows();
    for (size_t k = 0; k < rows.size(); ++k) {
        const SynergyRow& r = rows[k];
        const int row = static_cast<int>(k) + 1;
        // Remembers the printed Le for the sketch, so the drawing and the table cannot differ on
        // the geosynthetic screen. The array has 100 places, which is the most rows this loop may
        // be given.
        m_leShown[k] = r.le;
        std::vector<std::string> cells = {Fixed(r.elevation), Fixed(r.length), Fixed(r.rc)};
        // Spacing goes in fourth for metals and F* eighth for geosynthetics, so either way nine
        // cells come out, and the loop below may run to 9.
        if (m_metal) cells.push_back(Fixed(r.sh));
        for (double v : {r.tmax, r.tmd, r.le, r.la}) cells.push_back(Fixed(v));
        if (!m_metal) cells.push_back(Fixed(r.fStar, "%.3f"));
        // Metals show three decimals here, while the extended table uses two for both kinds.
        const char* ratioFormat = m_metal ? "%.3f" : "%.2f";
        cells.push_back(r.ratioDefined ? results::RatioText(r.ratio, ratioFormat)
                                       : std::string(results::kNotApplicableText));
        for (int c = 1; c <= 9; ++c) Value(c, row, cells[static_cast<size_t>(c - 1)]);
        // Both corners of the block are put on the same cell, so that alignment and cell type
        // apply to the status cell of this row alone.
        g.SetCol(10);
        g.SetCol2(10);
        g.SetRow(row);
        g.SetRow2(row);
        g.SetTypeHAlign(2);
        // ANALYSIS mode has no specified value to pass or fail, so the status is a text. Otherwise
        // the cell takes "1" for a pass and "0" for a failure.
        if (app.m_mode == MODE_ANALYSIS) {
            g.SetCellType(1);
            g.SetValue("N/A");
        } else {
            g.SetCellType(10);
            g.SetText(r.passes ? "1" : "0");
        }
    }
}

// The view must be set before WriteRows, which picks its rows by it and renews the stored Le.
// Invalidating only marks the area, so the paint that follows finds the new values.
// UpdateData(false) comes last to put the view and the hint into the controls, from which OnPaint
// reads them back.
void CPulloutSynergyScreen::ChangeView(int view)
{
    m_viewHint = view == 0 ? "to view Tmax" : "to view Tmax + Tmd";
    m_view = view;
    InvalidateRect(SketchArea(), true);
    WriteRows();
    Sheet().SetBlockMode(false);
    Sheet().SetProp68(m_layerCount);
    UpdateData(false);
}

void CPulloutSynergyScreen::OnStaticLengths() { ChangeView(0); }
void CPulloutSynergyScreen::OnSeismicLengths() { ChangeView(1); }

// Modal: the screen waits until the note is closed, and nothing is recalculated afterwards.
void CPulloutSynergyScreen::OnLiveLoad()
{
    CTmaxTmd note;
    note.DoModal();
}

// The right 62 percent and upper 60 percent of the client area: a client of 1000 by 500 gives 380
// to 1000 across and 0 to 300 down. Before the first paint the size is 0 and the area is empty.
fw::Rect CPulloutSynergyScreen::SketchArea() const
{
    return fw::Rect{static_cast<int>(0.38 * m_clientWidth), 0, m_clientWidth, static_cast<int>(0.6 * m_clientHeight)};
}

// A click on the Tmax header ends here, with or without the note, and keeps the highlight. A click
// on a layer number highlights that layer, and one anywhere else clears it.
void CPulloutSynergyScreen::OnGridClick(int col, int row)
{
    const int tmaxCol = m_metal ? 5 : 4;
    if (col == tmaxCol && IsHeaderRow(row)) {
        if (m_hasLiveLoad == 1 && theApp().m_seismicNotApplicable == 0) OnLiveLoad();
        return;
    }
    // Data rows count from 1 and layers from 0, so row 3 highlights layer 2.
    m_highlightLayer = col == 0 && !IsHeaderRow(row) ? row - 1 : (m_metal ? 102 : 100);
    InvalidateRect(SketchArea(), true);
}

// Gives the sketch more height for metals in the three listed complex structures. Transform and
// OnPaint both take the share from here; if they differed, the mouse readout would no longer fit
// the drawing.
double CPulloutSynergyScreen::HeightShare() const
{
    const CQzApp& app = theApp();
    const bool tallKinds = app.m_geometryKind == GEOMETRY_COMPLEX &&
                           (app.m_structureKind == STRUCTURE_SUPERIMPOSED ||
                            app.m_structureKind == STRUCTURE_TRAPEZOIDAL || app.m_structureKind == STRUCTURE_BACK_TO_BACK);
    return m_metal && tallKinds ? 0.25 : 0.2;
}

// The origin share of 0.5 must equal the originYShare set in OnPaint. The client size comes from
// the last paint.
SketchTransform CPulloutSynergyScreen::Transform() const
{
    return PulloutSketchTransform(m_clientWidth, m_clientHeight, theApp().m_embedment * m_factorLength,
                                  m_sketchWallHeight, 0.5, HeightShare());
}

// Reads the controls first because the closing UpdateData(false) writes all fields, not just the
// two coordinates. If the reading fails, the old texts stay.
void CPulloutSynergyScreen::OnMouseMove(unsigned, fw::Point point)
{
    if (!UpdateData(true)) return;
    ReadoutTexts t = PulloutReadout(Transform(), m_clientWidth, m_clientHeight, point.x, point.y, m_units != 0);
    m_xText = std::move(t.x);
    m_yText = std::move(t.y);
    UpdateData(false);
}

// Returns the tension as a display force. An index outside the layers, such as the 100 or 102 that
// stand for no highlight, gives 0. The static view returns Tmax alone, the seismic view the sum of
// Tmd and a Tmax term chosen by mode, method and live load option.
double CPulloutSynergyScreen::HighlightValue(int h) const
{
    const CQzApp& app = theApp();
    if (h < 0 || h >= m_layerCount) return 0.0;
    const double F = m_factorForcePerLength, EQ = app.m_lfEqInternal;
    const double EV = engine::InternalEvFactor(app);
    const bool design = app.m_mode == MODE_DESIGN;
    const bool option2 = app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;
    const bool cgm = app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
    // A divisor that is not usable is replaced by 1.0, which leaves the tension undivided.
    const double d = results::IsUsableLimit(m_tmaxDivisor[h]) ? m_tmaxDivisor[h] : 1.0;
    // Trades the EV factor for EQ: a stored 27 with F = 1, EV = 1.35 and EQ = 1 gives 20.
    const double tOption2 = results::QuotientOr(app.m_tmaxPulloutAnalysisSeis[h] * F, EV, 0.0) * EQ;
    if (m_view == 0) {
        if (!m_metal) return app.m_tmaxPulloutAnalysis[h] * F;
        // The coherent gravity value stands in only when method, option and an actual live load
        // all agree; otherwise the common pullout tension is used. Either is divided by d: 30 with
        // F = 1 and d = 1.5 shows 20.
        const bool cgLive = cgm && option2 && LiveLoadPresent(app);
        return (cgLive ? app.m_tmaxAnalysisCgm[h] : app.m_tmaxPulloutAnalysis[h]) * F / d;
    }
    // Seismic: Tmd plus the Tmax term of the case.
    if (design) return (app.m_tmdPulloutDesign[h] + app.m_tmaxPulloutDesignSeis[h]) * F;
    const int m = app.m_designMethod;
    if (!m_metal) {
        // With NCMA active the sum is formed from two arrays of its own, and neither the design
        // method nor the live load option is looked at.
        if (app.m_ncmaActive != 0) return (app.m_seisDynIncrement[h] + app.m_seisIntValueC[h]) * F;
        const double tmd = app.m_tmdPulloutAnalysis[h] * F;
        // Among the geosynthetic cases only this one looks at the live load option.
        if (m == METHOD_AASHTO_2017) return tmd + (option2 ? tOption2 : app.m_tmaxUnfactoredPass[h] * F * EQ);
        if (m == METHOD_STIFFNESS_2020) return tmd + app.m_intTmaxNominal[h] * F * EQ;
        return (app.m_tmdPulloutAnalysis[h] + app.m_tmaxPulloutAnalysisSeis[h]) * F;
    }
    // For metals the live load option is tested before the method, so it decides under every
    // method, unlike in the geosynthetic branch. The first case that fits wins, and its order
    // therefore matters: the coherent gravity case with live load has to precede the plain option.
    double T = 0.0;
    if (option2 && cgm && LiveLoadPresent(app))
        T = app.m_anaPulloutValueA[h] * F;
    else if (option2)
        T = tOption2;
    else if (m == METHOD_AASHTO_2017)
        T = cgm ? app.m_cgmLevelForce[h] * F / d : app.m_tmaxUnfactoredPass[h] * F * EQ / d;
    else if (m == METHOD_STIFFNESS_2020)
        T = app.m_intTmaxNominal[h] * F * EQ;
    else
        T = app.m_tmaxPulloutAnalysisSeis[h] * F;
    // The divisor, where a case uses it, has already been applied to T; Tmd is added undivided.
    return app.m_tmdPulloutAnalysis[h] * F + T;
}

// Takes the client size first, since everything drawn is scaled by it. The sketch comes before the
// plot and the water after both, so that the highlighted tension value written with the water is
// not covered.
void CPulloutSynergyScreen::OnPaint(fw::DC& dc)
{
    UpdateData(true);
    const fw::Rect client = GetClientRect();
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    const CQzApp& app = theApp();
    // The resisting length of the drawing: the table's on the geosynthetic
    // screen; on the metal screen L - La, at least the minimum in DESIGN
    // mode and never negative otherwise, in both views alike.
    double le[100] = {};
    for (int i = 0; i < m_layerCount; ++i) {
        if (!m_metal) {
            le[i] = m_leShown[i];
            continue;
        }
        const double f = m_factorLength;
        // The bracket is La, from the face to the failure surface. With L = 5, face at 0.5 and
        // failure at 3.5 in display units, Le is 5 - 3 = 2; a minimum of 3 raises it to 3 in
        // DESIGN mode. With failure at 6 it would be -0.5, which the other modes show as 0.
        double v = (app.m_layoutLength[i] - (app.m_layerFailureX[i] - app.m_layerFaceX[i])) * f;
        if (app.m_mode == MODE_DESIGN)
            v = std::max(v, app.m_minLe * f);
        else
            v = std::max(v, 0.0);
        le[i] = v;
    }
    PulloutSketchOptions o;
    o.width = m_clientWidth;
    o.height = m_clientHeight;
    o.view = m_view;
    o.highlight = m_highlightLayer;
    o.metal = m_metal;
    o.lengthFactor = m_factorLength;
    o.wallHeightDisplay = m_sketchWallHeight;
    o.originYShare = 0.5;
    o.heightShare = HeightShare();
    // The sketch gets a pointer to this local array, not a copy. It stays valid because both
    // drawing calls that take the options end before this method does.
    o.layoutLe = le;
    o.highlightValue = HighlightValue(m_highlightLayer);
    DrawPulloutSketch(dc, app, o);

    double st[100] = {}, se[100] = {};
    // The same three conditions as in the static part of HighlightValue, so that outside DESIGN
    // mode the static bar and the tension at the arrow belong to the same case.
    const bool cgLive = m_metal && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY &&
                        app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT && LiveLoadPresent(app);
    for (int i = 0; i < m_layerCount; ++i) {
        // DESIGN mode is tested first and takes its own ratios, even when the coherent gravity
        // case applies.
        st[i] = app.m_mode == MODE_DESIGN ? app.m_pulloutFsDesign[i]
                : cgLive                  ? app.m_anaPulloutValueB[i]
                                          : app.m_pulloutCdrStaticAnalysis[i];
        se[i] = app.m_pulloutCdrSeismicAnalysis[i];
    }
    CdrPlotValues v;
    v.layerCount = m_layerCount;
    v.staticRatio = st;
    v.seismicRatio = se;
    // Thresholds are asked for by view number, 0 static and 1 seismic. Both are passed whatever
    // m_view is, because the plot does not follow the view chosen for the table.
    v.required = SynergyThreshold(app, 0);
    v.requiredSeismic = SynergyThreshold(app, 1);
    v.seismic = app.m_seismicNotApplicable == 0;
    v.markers = !m_metal;
    v.cdr = IsLrfdMethod(app.m_designMethod);
    DrawCdrPlot(dc, m_clientWidth, m_clientHeight, v);
    DrawPulloutWater(dc, app, o);
}
