// Dialogs 164, 226, 490 and 491: the K/Ka profile with depth and the Ka option.

#include "engine/dialogs/CEarthPressure.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CDeltaCoulomb.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "notes/CNoteDialog.h"

#include <array>
#include <string_view>

namespace {

// The order matters twice: position j is the depth of j metres in the profile arrays, and OnOK
// follows the same order when Enter moves down the column.
constexpr int kValueIds[7] = {2732, 2733, 2734, 2735, 2736, 2737, 2738};
constexpr int kDepthIds[7] = {1157, 1159, 1160, 1161, 1162, 1163, 1164};
constexpr double kMinRatio = 0.5;
// The diagram's horizontal axis also ends at 3.0, so a profile within these limits stays inside
// the plot.
constexpr double kMaxRatio = 3.0;
constexpr fw::Color kDialogGrey = fw::RGB(192, 192, 192);

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;

// The controls of the family; the "Access DEMO 82" button is the last one,
// left out of the geosynthetic dialogs.
constexpr std::size_t kControlCount = 34;
// Builds the control list shared by the four templates, which differ only in the rule text, the ID
// label and whether the last button is kept. The button has to stay last, since the geosynthetic
// templates drop it by taking one element less. A new control goes before it, with kControlCount
// raised to match.
constexpr std::array<fw::ControlTemplate, kControlCount> Controls(std::string_view ruleText, std::string_view label)
{
    // The Ka and Ka·cos(δ−ω) headings lie on the same spot in pairs, 2249 with 2247 and 2250 with
    // 2248. The second of each pair starts hidden, and ShowHeadings decides which one is seen.
    return {{
        {1168, Radio, "Ka (Demo82)", {8, 12, 62, 14}, Group | TabStop | Auto},
        {1169, Radio, "Ka (Coulomb)", {8, 52, 62, 14}, Auto},
        {-1, GroupBox, "", {74, 4, 200, 42}, Group},
        {-1, Static, ruleText, {80, 11, 190, 8}},
        {-1, Static, "\u03c9 \u2264 10 deg.:  Coulomb with \u03b4 = 0 and \u03c9 = 0 is used", {80, 22, 190, 8}},
        {-1, Static, "\u03c9 > 10 deg.:  Coulomb with \u03b4 = 0 and given \u03c9 is used", {80, 33, 190, 8}},
        {-1, GroupBox, "", {74, 50, 200, 18}},
        {-1, Static, "Ka calculation follows Coulomb equation", {80, 56, 190, 8}},
        {-1, Static, "Z", {8, 78, 38, 10}, Center},
        {2249, Static, "K/Ka", {48, 78, 46, 10}, Center},
        {2247, Static, "K/[Ka\u00b7cos(\u03b4\u2212\u03c9)]", {48, 78, 70, 10}, Center | Hidden},
        {2250, Static, "K/Ka", {150, 70, 90, 10}, Center},
        {2248, Static, "K/[Ka\u00b7cos(\u03b4\u2212\u03c9)]", {150, 70, 90, 10}, Center | Hidden},
        {1157, Static, "", {8, 92, 38, 8}, Right},
        {2732, Edit, "", {50, 90, 40, 12}},
        {1159, Static, "", {8, 108, 38, 8}, Right},
        {2733, Edit, "", {50, 106, 40, 12}},
        {1160, Static, "", {8, 124, 38, 8}, Right},
        {2734, Edit, "", {50, 122, 40, 12}},
        {1161, Static, "", {8, 140, 38, 8}, Right},
        {2735, Edit, "", {50, 138, 40, 12}},
        {1162, Static, "", {8, 156, 38, 8}, Right},
        {2736, Edit, "", {50, 154, 40, 12}},
        {1163, Static, "", {8, 172, 38, 8}, Right},
        {2737, Edit, "", {50, 170, 40, 12}},
        {1164, Static, "", {8, 188, 38, 8}, Right},
        {2738, Edit, "", {50, 186, 40, 12}},
        {-1, Static, "and deeper...", {50, 202, 60, 8}},
        {2346, Static, label, {8, 216, 110, 8}},
        {1013, Button, "&Default", {8, 230, 50, 14}},
        {1857, PictureButton, "CALCULATOR", {62, 230, 40, 14}},
        {fw::IDOK, DefButton, "&OK", {170, 230, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {224, 230, 50, 14}},
        {2661, Button, "Access DEMO 82", {106, 230, 60, 14}},
    }};
}

// The four arrays live at namespace scope because the spans in the templates below point into them
// and do not own the controls.
constexpr auto kGeoDesignControls = Controls("Ka calculation follows AASHTO :", "IDD_EARTHPRESSURE (Design)");
constexpr auto kGeoAnalysisControls = Controls("Ka calculation follows AASHTO :", "IDD_EARTHPRESSURE_A");
constexpr auto kGridControls = Controls("Ka calculation follows DEMO 82", "IDD_EARTHPRESSURE_METAL_GRID");
constexpr auto kStripControls = Controls("Ka calculation follows Demo 82", "IDD_EARTHPRESSURE_METAL_STRIP");

constexpr fw::DlgRect kRect{0, 0, 281, 250};
constexpr fw::FontSpec kFont{"MS Sans Serif", 8};
// The span covers the first 33 of the 34 controls, which leaves out "Access DEMO 82".
const fw::DialogTemplate kGeoDesign{164, "IDD_EARTHPRESSURE", "Variation of Earth Pressure Coefficient :   Design",
                                    kRect, kFont,
                                    std::span(kGeoDesignControls.data(), kControlCount - 1)};
const fw::DialogTemplate kGeoAnalysis{226, "IDD_EARTHPRESSURE_A",
                                      "Variation of Earth Pressure Coefficient :   Analysis", kRect, kFont,
                                      std::span(kGeoAnalysisControls.data(), kControlCount - 1)};
const fw::DialogTemplate kGrid{490, "IDD_EARTHPRESSURE_METAL_GRID", "Variation of Earth Pressure Coefficient", kRect,
                               kFont, kGridControls};
const fw::DialogTemplate kStrip{491, "IDD_EARTHPRESSURE_METAL_STRIP", "Variation of Earth Pressure Coefficient",
                                kRect, kFont, kStripControls};
} // namespace layout

// Is called while the base class is being constructed, before m_kind is set, so it takes the kind
// as an argument. The switch has no default case, which lets a compiler warn about a kind that is
// added but not handled; the design template is the fallback.
const fw::DialogTemplate& TemplateOf(EarthPressureKind kind)
{
    switch (kind) {
    case EarthPressureKind::GeosyntheticAnalysis: return layout::kGeoAnalysis;
    case EarthPressureKind::MetalGrid: return layout::kGrid;
    case EarthPressureKind::MetalStrip: return layout::kStrip;
    case EarthPressureKind::GeosyntheticDesign: break;
    }
    return layout::kGeoDesign;
}

// The metal Default profiles are the straight line from the top value to
// the 6 m value, rounded to three decimals.
constexpr double kGeosyntheticDefault[7] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
// One metre lowers the value by (2.5 − 1.2) / 6 = 0.2167, so 1 m has 2.2833, written as 2.283.
constexpr double kMetalGridDefault[7] = {2.5, 2.283, 2.067, 1.85, 1.633, 1.417, 1.2};
// Here the step is (1.7 − 1.2) / 6 = 0.0833, so 1 m has 1.6167, written as 1.617.
constexpr double kMetalStripDefault[7] = {1.7, 1.617, 1.533, 1.45, 1.367, 1.283, 1.2};

constexpr const char* kDepthLabelsSi[7] = {"0.0 m.", "1.0 m.", "2.0 m.", "3.0 m.", "4.0 m.", "5.0 m.", "6.0 m."};
// The depths are the same whole metres converted to feet, not whole feet: 6 m is 19.685 ft, shown
// as 19.7. The profile values therefore keep their meaning when the unit system changes.
constexpr const char* kDepthLabelsImperial[7] = {" 0.0 ft.", " 3.3 ft.", " 6.6 ft.", " 9.8 ft.",
                                                 "13.1 ft.", "16.4 ft.", "19.7 ft."};
// Eleven labels, because the diagram goes down to 10 m while the table stops at 6 m.
constexpr const char* kDiagramDepthsSi[11] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
constexpr const char* kDiagramDepthsImperial[11] = {" 0",   " 3.3", " 6.6", " 9.8", "13.1", "16.4",
                                                    "19.7", "23.0", "26.2", "29.5", "32.8"};

// trunc() of a non-negative pixel measure.
int Trunc(double v) { return fw::ToCoord(v); }

} // namespace

// Returns a pointer to seven static strings that the caller must not free. A unit system other
// than UNITS_IMPERIAL gets the metric labels.
const char* const* EarthPressureDepthLabels(int unitSystem)
{
    return unitSystem == UNITS_IMPERIAL ? kDepthLabelsImperial : kDepthLabelsSi;
}

// Draws in layers, each over the one before: yellow plot area, white grid with black ticks,
// labels, the red K/Ka profile and, if asked for, the blue pullout line with a legend. Positions
// in the plot are built from x0, y0, q and s, so the grid and the curves keep to one scale.
void DrawKKaDiagram(fw::DC& dc, int W, int H, const KKaDiagram& d)
{
    const int x0 = Trunc(0.4206 * W);
    const int y0 = Trunc(d.originYFactor * H);
    // q is the width of half a K/Ka unit and s the height of one metre. Both are cut to whole
    // pixels before they are multiplied, so the grid lines are evenly spaced and the plot may end
    // a few pixels short of its nominal size. With H = 500, s is 21 and the plot is 210 pixels
    // high.
    const int q = Trunc(d.columnFactor * W / 6.0);
    const int s = Trunc(0.42 * H / 10.0);
    // Pens, brush, font and text settings are changed below, and RestoreDC at the end puts them
    // back. An early return added in between would leave them changed for the caller.
    const int saved = dc.SaveDC();

    // The plot: K/Ka 0..3 across (one unit is 2q), depth 0..10 m down.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 255, 0)));
    dc.Rectangle(x0, y0, x0 + 6 * q, y0 + 10 * s);

    const fw::Pen white{fw::PenStyle::Solid, 1, fw::kWhite};
    const fw::Pen black{fw::PenStyle::Solid, 1, fw::kBlack};
    for (int k = 1; k <= 9; ++k) {
        dc.SelectPen(white);
        dc.MoveTo(x0, y0 + k * s);
        dc.LineTo(x0 + 6 * q, y0 + k * s);
        dc.SelectPen(black);
        dc.MoveTo(x0 - 5, y0 + k * s);
        dc.LineTo(x0 + 5, y0 + k * s);
    }

    dc.SelectFont(dc.PointFont(80, "MS Sans Serif"));
    dc.SetTextColor(fw::kBlack);
    // In opaque mode the cell behind each label is filled, so its colour is the dialog's grey and
    // the labels show no visible box.
    dc.SetBkColor(kDialogGrey);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    const char* const* depths = d.unitSystem == UNITS_IMPERIAL ? kDiagramDepthsImperial : kDiagramDepthsSi;
    // Moves each label 35 pixels left of the axis, clear of the 5-pixel tick, and 5 pixels up, so
    // that the text stands beside its line instead of below it.
    for (int k = 0; k <= 10; ++k) dc.TextOut(x0 - 35, y0 + k * s - 5, depths[k]);
    dc.TextOut(x0, y0 + 10 * s + 5, "Z");

    // The columns are half units, so the lines fall at 0.5, 1.0, 1.5, 2.0 and 2.5.
    for (int k = 1; k <= 5; ++k) {
        dc.SelectPen(white);
        dc.MoveTo(x0 + k * q, y0);
        dc.LineTo(x0 + k * q, y0 + 10 * s);
        dc.SelectPen(black);
        dc.MoveTo(x0 + k * q, y0 + 5);
        dc.LineTo(x0 + k * q, y0 - 5);
    }
    const char* ratios[4] = {"0.0", "1.0", "2.0", "3.0"};
    // Whole units are two columns apart, hence the 2 * j * q.
    for (int j = 0; j <= 3; ++j) dc.TextOut(x0 + 2 * j * q - 10, y0 - 17, ratios[j]);

    const fw::Pen red{fw::PenStyle::Solid, 4, fw::RGB(255, 0, 0)};
    dc.SelectPen(red);
    fw::Point profile[8];
    // One unit is 2q pixels: with q = 52, a value of 1.7 lies 176 pixels right of the axis, and
    // 3.0 falls on the right edge at 6q.
    for (int j = 0; j <= 6; ++j) profile[j] = {x0 + Trunc(2 * q * d.values[j]), y0 + j * s};
    // The eighth point carries the 6 m value straight down to 10 m, which is what "and deeper..."
    // says in the table.
    profile[7] = {profile[6].x, y0 + 10 * s};
    dc.Polyline(profile);

    if (d.pulloutLine) {
        const fw::Pen blue{fw::PenStyle::Solid, 4, fw::RGB(0, 0, 255)};
        const int lx0 = Trunc(0.6 * W), lx1 = Trunc(0.7 * W), tx = Trunc(0.72 * W);
        const int ly0 = Trunc(0.84 * H), ly1 = Trunc(0.87 * H);
        dc.SelectPen(red);
        dc.MoveTo(lx0, ly0);
        dc.LineTo(lx1, ly0);
        dc.TextOut(tx, ly0 - 10, "Tmax for Rupture");
        // Blue remains selected after the legend sample, so the pullout profile below is drawn
        // with it too.
        dc.SelectPen(blue);
        dc.MoveTo(lx0, ly1);
        dc.LineTo(lx1, ly1);
        dc.TextOut(tx, ly1 - 10, "Tmax for Pullout");
        // The fixed pullout profile: 1.7 at the top to 1.2 at 6 m, then straight down.
        const fw::Point line[3] = {{x0 + Trunc(2 * q * 1.7), y0},
                                   {x0 + Trunc(2 * q * 1.2) - 1, y0 + 6 * s},
                                   {x0 + Trunc(2 * q * 1.2) - 1, y0 + 10 * s}};
        // Drawn last, so blue covers red where the two meet. Its lower points are moved one pixel
        // left, which sets it slightly apart from a red profile that also ends at 1.2, as the grid
        // default does.
        dc.Polyline(line);
    }
    dc.RestoreDC(saved);
}

// ---- the dialogs

using On = fw::On<CEarthPressure>;
// The seven value fields share one focus handler, which can do without the ID because it reads the
// whole column again.
const fw::EventEntry CEarthPressure::kEvents[] = {
    On::Command(1168, &CEarthPressure::OnDemo82Radio),
    On::Opens(1169, &CEarthPressure::OnCoulombRadio),
    On::Defaults(1013, &CEarthPressure::OnDefault),
    On::Command(1857, &CEarthPressure::OnCalculator),
    On::Command(2661, &CEarthPressure::OnAccessDemo82),
    On::KillFocus(2732, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2733, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2734, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2735, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2736, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2737, &CEarthPressure::OnValueKillFocus),
    On::KillFocus(2738, &CEarthPressure::OnValueKillFocus),
    On::Paint(&CEarthPressure::OnPaint),
};

CEarthPressure::CEarthPressure() : CEarthPressure(EarthPressureKind::GeosyntheticDesign) {}

// Copies the project's profile and Ka option into members, so edits stay in the dialog until OnOK
// writes them back. StoredProfile depends on m_kind, which the initializer list has already set by
// then.
CEarthPressure::CEarthPressure(EarthPressureKind kind) : fw::Dialog(TemplateOf(kind), kEvents), m_kind(kind)
{
    const double* stored = StoredProfile();
    for (int j = 0; j < 7; ++j) m_values[j] = stored[j];
    m_kaOption = theApp().m_kaMethod;
    SetBackgroundColor(kDialogGrey);
    SetTextColor(fw::kBlack);
}

// Returns the project's own array, not a copy: the constructor reads through it and OnOK writes
// through it. Design and analysis of geosynthetics share one array, so a change made in either
// dialog shows up in the other.
double* CEarthPressure::StoredProfile() const
{
    CQzApp& app = theApp();
    switch (m_kind) {
    case EarthPressureKind::MetalGrid: return app.m_krKaMetalGrid;
    case EarthPressureKind::MetalStrip: return app.m_krKaMetalStrip;
    default: return app.m_krKaGeosynthetic;
    }
}

// The tables are constant and shared, so callers copy the seven values out of them.
const double* CEarthPressure::DefaultProfile(EarthPressureKind kind)
{
    switch (kind) {
    case EarthPressureKind::MetalGrid: return kMetalGridDefault;
    case EarthPressureKind::MetalStrip: return kMetalStripDefault;
    default: return kGeosyntheticDefault;
    }
}

void CEarthPressure::DoDataExchange(fw::DataExchange& dx)
{
    for (int j = 0; j < 7; ++j) {
        fw::DDX_Text(dx, kValueIds[j], m_values[j]);
        // Each range check directly follows the exchange of its own field, so that a refusal
        // refers to that field. The limits 0.5 and 3.0 themselves are accepted.
        fw::DDV_MinMaxDouble(dx, m_values[j], kMinRatio, kMaxRatio);
    }
    for (int j = 0; j < 7; ++j) fw::DDX_Text(dx, kDepthIds[j], m_depthLabels[j]);
    // The option is the position of the chosen button in the group that starts at 1168, so
    // KA_DEMO82 and KA_COULOMB have to match the order of the two radios.
    fw::DDX_Radio(dx, 1168, m_kaOption);
    // The caption of the first radio is exchanged as text as well, since OnInitDialog words it by
    // design method.
    fw::DDX_Text(dx, 1168, m_firstRadioCaption);
}

bool CEarthPressure::OnInitDialog()
{
    const CQzApp& app = theApp();
    const char* const* labels = EarthPressureDepthLabels(app.m_unitSystem);
    for (int j = 0; j < 7; ++j) m_depthLabels[j] = labels[j];
    const bool aashto = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    m_firstRadioCaption = aashto ? "Ka (AASHTO)" : "Ka (Demo82)";
    // Needed at opening because the template always starts with the plain K/Ka headings, while the
    // stored option may be Coulomb.
    ShowHeadings();
    // Coulomb's Ka is not allowed under the LRFD methods; a project that
    // already holds it keeps the radio so that the user sees the choice.
    if (IsLrfdMethod(app.m_designMethod) && m_kaOption == KA_DEMO82) GetDlgItem(1169)->EnableWindow(false);
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

// Shows one heading of each overlapping pair and hides the other, going by m_kaOption. Call it
// after each change of the option, or the headings would name the wrong ratio.
void CEarthPressure::ShowHeadings()
{
    const bool coulomb = m_kaOption == KA_COULOMB;
    for (int id : {2247, 2248}) GetDlgItem(id)->ShowWindow(coulomb ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {2249, 2250}) GetDlgItem(id)->ShowWindow(coulomb ? fw::SW_HIDE : fw::SW_SHOW);
}

void CEarthPressure::OnDemo82Radio()
{
    m_kaOption = KA_DEMO82;
    ShowHeadings();
}

void CEarthPressure::OnCoulombRadio()
{
    m_kaOption = KA_COULOMB;
    ShowHeadings();
    // The delta dialog stores m_deltaFacing itself on its own OK.
    CDeltaCoulomb delta;
    // The result is not looked at: cancelling the delta dialog still leaves Coulomb chosen here. A
    // δ accepted there also stays in the project if this dialog is cancelled later.
    delta.DoModal();
}

void CEarthPressure::OnValueKillFocus()
{
    // A value that fails the exchange or its range leaves the diagram as it is.
    if (!UpdateData(true)) return;
    // Only the diagram follows the new values.
    const int W = m_paintWidth, H = m_paintHeight;
    // The area is given as parts of the client size noted by the last OnPaint. It starts at 31% of
    // the width, to the right of the value column, so the edit fields are not redrawn each time
    // the focus moves.
    InvalidateRect(fw::Rect{Trunc(0.31 * W), Trunc(0.1 * H), W, Trunc(0.85 * H)});
}

void CEarthPressure::OnDefault()
{
    UpdateDataQuietly();
    const double* defaults = DefaultProfile(m_kind);
    // Replaces the seven ratios only; the chosen Ka option stays. The defaults go in after the
    // quiet exchange so that it cannot overwrite them, and the repaint then draws the new profile.
    for (int j = 0; j < 7; ++j) m_values[j] = defaults[j];
    UpdateData(false);
    Invalidate();
}

namespace {
// This also catches a project that already held Coulomb when the dialog opened: OnInitDialog
// leaves that radio enabled, but OK is refused until the other Ka is chosen.
bool CoulombRefused(int kaOption) { return IsLrfdMethod(theApp().m_designMethod) && kaOption == KA_COULOMB; }
void TellError1091()
{
    CPolicing msg;
    msg.SetError1091();
    msg.DoModal();
}
} // namespace

// Error 1091 asks for another Ka: the keys go to the chosen "Ka (Coulomb)".
std::vector<fw::FieldCheck> CEarthPressure::Checks()
{
    return {{1169, [this] { return CoulombRefused(m_kaOption); }, TellError1091}};
}

// Serves both the OK button and the Enter key, and tells them apart by the control that has the
// focus. Only a press with the focus on OK goes on to the checks and the saving.
void CEarthPressure::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    for (int j = 0; j < 7; ++j)
        if (focus == kValueIds[j]) {
            // Enter in a value moves along the column; 6 m goes back to 0 m.
            GotoDlgCtrl(kValueIds[(j + 1) % 7]);
            return;
        }
    // Enter on another control, such as a radio, ends here with the dialog still open. Code that
    // calls OnOK itself has to put the focus on the OK button first.
    if (focus != fw::IDOK) return;
    CQzApp& app = theApp();
    // Nothing has been written to the project up to here, so a refused option leaves both the
    // stored profile and the stored Ka method unchanged.
    if (!PassesChecks()) return;
    double* stored = StoredProfile();
    for (int j = 0; j < 7; ++j) stored[j] = m_values[j];
    app.m_kaMethod = m_kaOption;
    EndDialog(fw::IDOK);
}

void CEarthPressure::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A failed start is only reported; the dialog and its values are not affected.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

// Reached from the two metal dialogs only, as the geosynthetic templates have no such button.
void CEarthPressure::OnAccessDemo82() { OpenNoteDocument("FHWA-DEMO-82.pdf"); }

void CEarthPressure::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    // Kept for OnValueKillFocus, which works out the area to redraw from the size that was last
    // painted.
    m_paintWidth = size.cx;
    m_paintHeight = size.cy;
    const CQzApp& app = theApp();
    KKaDiagram d;
    // Draws from the members, so the diagram shows edits that have been read from the fields but
    // not yet saved.
    for (int j = 0; j < 7; ++j) d.values[j] = m_values[j];
    d.unitSystem = app.m_unitSystem;
    // All the conditions must hold together: a metal grid, one of the two named AASHTO methods,
    // simple geometry, the simplified internal method and the 2007-2010 pullout mode. A metal
    // strip never gets the second line, nor does METHOD_STIFFNESS_2020.
    d.pulloutLine = m_kind == EarthPressureKind::MetalGrid &&
                    (app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_AASHTO_2017) &&
                    app.m_geometryKind == GEOMETRY_SIMPLE && app.m_internalMethod == INTERNAL_SIMPLIFIED &&
                    app.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010;
    DrawKKaDiagram(dc, size.cx, size.cy, d);
}
