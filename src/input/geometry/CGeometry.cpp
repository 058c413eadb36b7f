// Dialog 135: geometry and surcharges of the simple wall.

#include "input/geometry/CGeometry.h"

#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/InputDialogs.h"
#include "input/common/InputHooks.h"
#include "input/common/InputRounding.h"
#include "input/common/SizeChecks.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/GeometrySketch.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesLrfdHelp.h"
#include "state/CQzApp.h"

#include <cmath>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The left half holds the fields; the sketch fills the right half down to
// 0.69 of the height; the option groups run across the bottom.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "Height,  H", {8, 10, 70, 8}},
    {1022, Edit, "", {80, 8, 44, 12}},
    {1226, Static, "", {128, 10, 24, 8}},
    {2402, Static, "Batter,", {160, 10, 62, 8}},
    {1047, Edit, "", {224, 8, 36, 12}},
    {2403, Static, "deg.", {263, 10, 20, 8}},
    {2404, Static, "Backslope,  \u03b2", {8, 26, 70, 8}},
    {1049, Edit, "", {80, 24, 44, 12}},
    {2405, Static, "deg.", {128, 26, 20, 8}},
    {2406, Static, "Backslope rise, S", {160, 26, 62, 8}},
    {1050, Edit, "", {224, 24, 36, 12}},
    {1227, Static, "", {263, 26, 20, 8}},

    {2407, GroupBox, "Wall embedment", {4, 40, 282, 64}},
    {2408, Static, "Click to change wall embedment from its adjoining finished ", {10, 50, 232, 8}},
    {2409, Static, "grade to top of excavated foundation soil ,    E =", {8, 62, 178, 8}, Right},
    {1225, Button, "&E", {236, 70, 22, 14}},
    // Right-aligned as "E =" above it: the sketch writes the design height after "H + E".
    {2410, Static, "Hd = \nDesign height =\n H + E", {58, 72, 90, 28}, Multiline | Right},

    {2411, Static, "Dead load surcharge", {8, 107, 76, 8}},
    {1052, Edit, "", {86, 105, 44, 12}},
    {1787, Static, "", {134, 107, 30, 8}},
    {2412, Static, "Live load surcharge", {8, 123, 76, 8}},
    {1786, Edit, "", {86, 121, 44, 12}},
    {1682, Static, "", {134, 123, 30, 8}},
    {2156, Button, "LS?", {170, 120, 22, 14}},
    {2413, Static, "Live Load Surcharge:", {200, 107, 70, 8}, Hidden},
    {2778, CheckBox, "IGNORED under seismic conditions", {200, 119, 60, 10}, Hidden | Auto},
    {2158, Button, "?", {262, 119, 12, 12}, Hidden},

    {2414, GroupBox, "Concentrated loads", {4, 137, 240, 68}},
    {1053, CheckBox, "Strip  Load,  P v", {10, 149, 110, 10}, Auto},
    {1142, Button, "View / Modify", {170, 147, 60, 13}},
    {1054, CheckBox, "Isolated  Load,  P v '", {10, 163, 110, 10}, Auto},
    {1143, Button, "View / Modify", {170, 161, 60, 13}},
    {1055, CheckBox, "Point  Load,    P v '", {10, 177, 110, 10}, Auto},
    {1144, Button, "View / Modify", {170, 175, 60, 13}},
    {1056, CheckBox, "Horizontal  Load,  P h", {10, 191, 110, 10}, Auto},
    {1145, Button, "View / Modify", {170, 189, 60, 13}},

    {2415, GroupBox, "", {4, 238, 592, 58}},
    {2001, Static, "", {10, 244, 420, 16}, Multiline},
    {1168, Radio, "", {14, 260, 560, 10}, Auto | Group},
    {1169, Radio, "", {14, 271, 560, 10}, Auto},
    {1085, Radio, "", {14, 282, 560, 10}, Auto},

    {2417, Static, "Consider vehicular impact load following FHWA-NHI-10-024 :", {8, 209, 200, 8}},
    {1086, Radio, "None", {10, 221, 34, 10}, Auto | Group},
    {1087, Radio, "Traffic barrier", {46, 221, 60, 10}, Auto},
    {1088, Radio, "Flexible post and beam barrier", {108, 221, 140, 10}, Auto},
    {2508, Button, "?", {210, 207, 12, 12}},
    {2563, Button, "Methodology", {226, 207, 50, 12}},
    {2509, Static, "The NHI methodology considers \"rupture\".  \nShould rupture be considered also at the connection?",
     {300, 216, 200, 18}, Multiline},
    {2565, Radio, "No", {504, 220, 24, 10}, Auto | Group},
    {2564, Radio, "Yes", {530, 220, 26, 10}, Auto},

    {1013, Button, "&Default", {8, 304, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {64, 304, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {120, 304, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {200, 304, 56, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {262, 304, 56, 14}},
    {2346, Static, "IDD_GEOMETRY", {330, 308, 60, 8}},
    {2334, Static, "", {470, 308, 60, 8}},
    {2335, Static, "", {534, 308, 60, 8}},
};
const fw::DialogTemplate kTemplate{135, "IDD_GEOMETRY", " SIMPLE WALL - Geometry / Surcharge", {0, 0, 600, 326},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// The two methods grouped here share the longer live-load wording, the CEmbedment_2020 dialog and
// the absence of note N0001. A method added here changes all three at once.
bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

constexpr int kLoadChecks[] = {1053, 1054, 1055, 1056};
// Same order as the checks array in OnInitDialog, which pairs box and button by index: strip,
// isolated, point, horizontal.
constexpr int kViewButtons[] = {1142, 1143, 1144, 1145};
// Enabled or greyed as one set. The help button 2508 and "Methodology" 2563 are left out, so they
// can be used whether or not a barrier applies.
constexpr int kBarrierControls[] = {1086, 1087, 1088, 2509, 2564, 2565};
// The caption and its three radios, hidden together while m_ncmaActive is 1.
constexpr int kLiveControls[] = {2001, 1168, 1169, 1085};

} // namespace

using On = fw::On<CGeometry>;
// Height, batter and backslope have handlers that check the value as the field is left; rise and
// surcharges share one that only reads and redraws. The "None" barrier radio 1086 has no entry:
// its choice is picked up by the next exchange of the fields.
const fw::EventEntry CGeometry::kEvents[] = {
    On::Defaults(1013, &CGeometry::OnDefault),
    On::KillFocus(1022, &CGeometry::OnKillfocusHeight),
    On::KillFocus(1047, &CGeometry::OnKillfocusBatter),
    On::KillFocus(1049, &CGeometry::OnKillfocusBackslope),
    On::KillFocus(1050, &CGeometry::OnKillfocusOther),
    On::KillFocus(1052, &CGeometry::OnKillfocusOther),
    On::KillFocus(1786, &CGeometry::OnKillfocusOther),
    On::Command(1053, &CGeometry::OnStripLoad),
    On::Command(1054, &CGeometry::OnIsolatedLoad),
    On::Command(1055, &CGeometry::OnPointLoad),
    On::Command(1056, &CGeometry::OnHorizontalLoad),
    On::Opens(1142, &CGeometry::OnViewStripLoad),
    On::Opens(1143, &CGeometry::OnViewIsolatedLoad),
    On::Opens(1144, &CGeometry::OnViewPointLoad),
    On::Opens(1145, &CGeometry::OnViewHorizontalLoad),
    On::Opens(1225, &CGeometry::OnEmbedment),
    On::Command(1168, &CGeometry::OnLiveTmaxAll),
    On::Command(1169, &CGeometry::OnLiveTmaxIgnored),
    On::Command(1085, &CGeometry::OnLiveTmaxNotPullout),
    On::Opens(1087, &CGeometry::OnTrafficBarrier),
    On::Opens(1088, &CGeometry::OnFlexiblePostBarrier),
    On::Command(2508, &CGeometry::OnBarrierNote),
    On::Command(2563, &CGeometry::OnMethodology),
    On::Command(2156, &CGeometry::OnLiveLoadHelp),
    On::Command(2098, &CGeometry::OnTruncate),
    On::Command(1857, &CGeometry::OnCalculator),
    On::Paint(&CGeometry::OnPaint),
    On::MouseMove(&CGeometry::OnMouseMove),
};

// Two kinds of value are loaded. The six numbers are bound to their field, quantity and place in
// the state, and go back through StoreNumbers. The flags and option codes are plain copies, which
// OnOK writes back one by one.
CGeometry::CGeometry(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1022, m_height, Q::Length, &app.m_wallHeight);
    // Batter and backslope are angles and carry Quantity::None, so the unit system does not affect
    // them; OkChecks has to supply their degree sign itself.
    BindNumber(1047, m_batter, Q::None, &app.m_batter);
    BindNumber(1049, m_backslope, Q::None, &app.m_backslope);
    BindNumber(1050, m_rise, Q::Length, &app.m_backslopeRise);
    BindNumber(1052, m_dead, Q::Pressure, &app.m_deadSurcharge);
    BindNumber(1786, m_live, Q::Pressure, &app.m_liveSurcharge);
    // A member copied here needs its matching line in OnOK, or the user's choice is lost when the
    // dialog closes.
    m_strip = app.m_hasStripLoad;
    m_isolated = app.m_hasIsolatedLoad;
    m_point = app.m_hasPointLoad;
    m_horizontal = app.m_hasHorizontalLoad;
    m_livePercent = app.m_livePercent;
    m_liveTmaxOption = app.m_liveLoadTmaxOption;
    m_barrierKind = app.m_barrierKind;
    m_ruptureAtConnection = app.m_barrierRuptureAtConnection;
    m_ignoredSeismic = app.m_liveSurchargeIgnoredSeismic;
    // The order in which Enter steps through the dialog: first the six numbers, then the four load
    // boxes. OnOK asks for this step before it considers closing.
    SetEnterChain({1022, 1047, 1049, 1050, 1052, 1786, 1053, 1054, 1055, 1056});
}

// Unit labels and live-load captions depend on the state, so they are put into members here, ahead
// of the base class call, and DoDataExchange carries them to the controls.
bool CGeometry::OnInitDialog()
{
    const CQzApp& app = theApp();
    using Q = input::Quantity;
    m_unitHeight = m_unitRise = UnitLabel(Q::Length);
    m_unitDead = m_unitLive = UnitLabel(Q::Pressure);
    // The three choices mean the same codes in both branches; only the wording changes with the
    // design method.
    if (IsMethod5Or6(app.m_designMethod)) {
        m_liveCaption = "Live Load, LL, does not affect pullout RESSISTANCE.\n      In computing Tmax,  LL :";
        m_liveAll = "is considered when assessing pullout as well as reinforcement and connection rupture - potentially "
                    "conservative";
        m_liveIgnored = "is ignored when assessing pullout as well as reinforcement and connection rupture - least "
                        "conservative (not AASHTO)";
        m_liveNotPullout = "is considered when assessing reinforcement and connection rupture while ignored in pullout - "
                           "AASHTO 2020";
    } else {
        m_liveCaption = "              Live Load :";
        m_liveAll = "Considered in calculating Tmax for pullout, strength and connection";
        m_liveIgnored = "Ignored in calculating Tmax";
        m_liveNotPullout = "Considered in calculating Tmax for strength and connection; ignored in pullout";
    }
    // All four conditions must hold: the NHI method, analysis mode, simple geometry and traffic
    // impact switched on. In any other mode, for example, the radios and the rupture question are
    // greyed, though OnOK still stores their values.
    const bool barrier = app.m_designMethod == METHOD_FHWA_NHI_10_024 && app.m_mode == MODE_ANALYSIS &&
                         app.m_geometryKind == GEOMETRY_SIMPLE && app.m_considerTrafficImpact == 1;
    for (int id : kBarrierControls) EnableControl(id, barrier);
    for (int id : kLiveControls) ShowControl(id, app.m_ncmaActive != 1);
    const int checks[] = {m_strip, m_isolated, m_point, m_horizontal};
    // A load can be viewed only while its box is ticked; LoadBox keeps the same rule after each
    // click.
    for (int i = 0; i < 4; ++i) EnableControl(kViewButtons[i], checks[i] != 0);
    ShowControl(2156, app.m_designMethod == METHOD_AASHTO_2007 || app.m_designMethod == METHOD_FHWA_NHI_10_024 ||
                          IsMethod5Or6(app.m_designMethod));
    return input::InputDialog::OnInitDialog();
}

// The six numeric edits are not listed because the constructor bound them. What follows covers the
// boxes, radios and texts that have no binding.
void CGeometry::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Check(dx, 1053, m_strip);
    fw::DDX_Check(dx, 1054, m_isolated);
    fw::DDX_Check(dx, 1055, m_point);
    fw::DDX_Check(dx, 1056, m_horizontal);
    // A radio group is named by its first button and the member holds the position from 0. The
    // LIVE_TMAX codes must therefore follow the button order of the template: 1168, 1169, 1085.
    fw::DDX_Radio(dx, 1168, m_liveTmaxOption);
    // The barrier codes follow their buttons in the same way, with "None" first.
    fw::DDX_Radio(dx, 1086, m_barrierKind);
    // The rupture question: "No" (0) stands first in the group.
    fw::DDX_Radio(dx, 2565, m_ruptureAtConnection);
    fw::DDX_Check(dx, 2778, m_ignoredSeismic);
    fw::DDX_Text(dx, 1226, m_unitHeight);
    fw::DDX_Text(dx, 1227, m_unitRise);
    fw::DDX_Text(dx, 1787, m_unitDead);
    fw::DDX_Text(dx, 1682, m_unitLive);
    fw::DDX_Text(dx, 2001, m_liveCaption);
    // Ids 1168, 1169 and 1085 are exchanged a second time here, now for the captions beside the
    // buttons rather than the selection.
    fw::DDX_Text(dx, 1168, m_liveAll);
    fw::DDX_Text(dx, 1169, m_liveIgnored);
    fw::DDX_Text(dx, 1085, m_liveNotPullout);
    fw::DDX_Text(dx, 2334, m_readoutX);
    fw::DDX_Text(dx, 2335, m_readoutY);
}

// Invalidates only the parts drawn from the numbers, so the edits do not flicker on each change.
// It relies on the client size that OnPaint recorded.
void CGeometry::RepaintSketch()
{
    if (m_clientWidth > 0) {
        InvalidateRect(input::GeometrySketchRegion(m_clientWidth, m_clientHeight), true);
        // The design height written beside the fields follows H too.
        InvalidateRect(input::GeometryEmbedmentValueRegion(m_clientWidth, m_clientHeight), true);
    } else {
        // No size has been recorded yet, so no region can be worked out and the whole window is
        // redrawn.
        Invalidate(true);
    }
}

void CGeometry::OnOK()
{
    // A refused value stays as typed, selected, for the user to correct:
    // the fields are not shown again over it.
    if (!UpdateData(true)) return;
    // Enter in a field also arrives here. It first moves along the chain; the checks and the
    // storing run only when there was no step to take and the focus is on the OK button.
    if (!MoveAlongEnterChain() && GetFocusId() == fw::IDOK) {
        const CQzApp& app = theApp();
        int returnToCorrect = 0;
        // Exceeding either friction angle is enough. With 34 degrees retained and 36 reinforced, a
        // backslope of 35 brings the warning; 34 does not, since equality passes.
        if (m_backslope > app.m_phiRetained || m_backslope > app.m_phiReinforced) {
            CBataLessThanPhi warning;
            warning.DoModal();
            // 0 means the user accepts the steep slope and OK may go on. Any other result keeps
            // the dialog open with the focus on the backslope.
            returnToCorrect = warning.m_result;
            GotoDlgCtrl(1049);
        }
        // Runs even if the user chose to go back, so a failed check may still be reported before
        // the dialog returns to the fields.
        if (PassesChecks()) {
            if (returnToCorrect == 0) {
                CQzApp& state = theApp();
                // Must come before the two surcharges are read from the state just below;
                // otherwise the percentage would be worked out from the previous values.
                StoreNumbers();
                // The share of what is stored, so that both unit systems
                // give the same: 5 and 5 kPa are 50 %, while 104.423 and
                // 104.423 lb/ft² give 49.99999.
                const double dead = state.m_deadSurcharge, live = state.m_liveSurcharge;
                // The dead load is compared after applying the pressure factor, so the 0.001 limit
                // applies to the scaled figure. This also keeps 0 / 0 out of the division: with
                // both surcharges 0 the share is set to 100.
                const bool anyDead = dead * FactorOf(input::Quantity::Pressure) > 0.001;
                // The cast drops the fraction: dead 2 and live 1 give 33.33, stored as 33; dead 15
                // and live 5 give 25. Negative surcharges were already refused by OkChecks.
                m_livePercent = anyDead ? static_cast<int>(100.0 * live / (dead + live)) : 100;
                state.m_livePercent = m_livePercent;
                state.m_hasStripLoad = m_strip;
                state.m_hasIsolatedLoad = m_isolated;
                state.m_hasPointLoad = m_point;
                state.m_hasHorizontalLoad = m_horizontal;
                state.m_liveLoadTmaxOption = m_liveTmaxOption;
                state.m_barrierKind = m_barrierKind;
                state.m_barrierRuptureAtConnection = m_ruptureAtConnection;
                state.m_liveSurchargeIgnoredSeismic = m_ignoredSeismic;
                EndDialog(fw::IDOK);
            } else {
                // Nothing has been stored on this path; the state still holds the values from
                // before OK.
                GotoDlgCtrl(1049);
            }
        }
    }
    // After a step along the chain or a refused check the dialog is still open, and the fields are
    // shown again from the members. Once it has ended there is nothing to refresh.
    if (!HasEnded()) UpdateData(false);
    input::RepaintWallWindow();
    input::RepaintTerrainWindow();
}

// The sizes of the table the run shares, then the surcharges and the rise.
// Height, batter and backslope are tested, too, as their edits are left;
// OK tests them again, for a value that came another way (a file,
// TRUNCATE, a field not left).
std::vector<input::OkCheck> CGeometry::OkChecks()
{
    // Shown() takes the members as they are at this moment, so the fields must have been read
    // first. The conditions added further down capture this and look at the members only when they
    // run, so the list must not outlive the dialog.
    std::vector<input::OkCheck> checks = input::SizeChecks(sizes::SimpleWallBounds(), Shown());
    // Named by the number behind the field, in its own unit (the angles in
    // degrees).
    for (input::OkCheck& check : checks) {
        // The bound may be empty, hence the test before its unit is set.
        check.bound = CheckedNumberOf(check.focusId);
        if (check.bound && (check.focusId == 1047 || check.focusId == 1049)) check.bound->unit = "\u00b0";
    }
    // The message names neither surcharge: the keys go to the one below 0.
    checks.push_back({[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1052});
    // Only values below 0 are refused; 0 is the normal entry for no surcharge.
    checks.push_back({[this] { return m_live < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1786});
    // A slope needs a rise: the rise is what the user has left out.
    checks.push_back({[this] { return m_rise < 0.001 && m_backslope > 0.001; }, [](CPolicing& p) { p.SetError672(); },
                      0, 1050});
    return checks;
}

// Puts back the example wall. The fields are read first so that members without a default here,
// such as the rupture answer, keep what the user chose when everything is shown again. The state
// is untouched until OK.
void CGeometry::OnDefault()
{
    UpdateDataQuietly();
    const bool imperial = Imperial();
    // Round figures are chosen for each unit system and are not conversions of each other: 15 ft
    // is 4.572 m, not 4.5 m.
    m_height = imperial ? 15.0 : 4.5;
    m_rise = imperial ? 6.5 : 2.0;
    m_batter = 0.0;
    m_backslope = 20.0;
    m_dead = m_live = 0.0;
    m_strip = m_isolated = m_point = m_horizontal = 0;
    m_liveTmaxOption = LIVE_TMAX_ALL;
    m_barrierKind = BARRIER_NONE;
    UpdateData(false);
    RepaintSketch();
}

// Values are in the units shown, with the flag that says which. The order is height, rise, batter,
// backslope and must match sizes::SimpleWall; it differs from the order on screen.
sizes::SimpleWall CGeometry::Shown() const { return {Imperial(), m_height, m_rise, m_batter, m_backslope}; }

// All fields are read, but only the one just left is checked, so a field the user has not reached
// yet raises no message. The sketch is redrawn only if that check passes.
void CGeometry::CheckOnLeaving(int id)
{
    if (!UpdateData(true)) return;
    if (!PassesChecksOf(id)) return;
    RepaintSketch();
}

void CGeometry::OnKillfocusHeight() { CheckOnLeaving(1022); }
void CGeometry::OnKillfocusBatter() { CheckOnLeaving(1047); }
void CGeometry::OnKillfocusBackslope() { CheckOnLeaving(1049); }

// No range check here: the negative surcharges and the missing rise are left to OkChecks, since a
// slope may well be typed before its rise.
void CGeometry::OnKillfocusOther()
{
    if (!UpdateData(true)) return;
    RepaintSketch();
}

// The class name is looked up as text, so it must match the registered name exactly; the compiler
// will not catch a misspelling.
void CGeometry::OpenLoadDialog(const char* className)
{
    fw::DialogArgs args;
    args.parent = this;
    fw::OpenDialog(className, args);
}

void CGeometry::LoadBox(int checkId, int& member, int viewId, const char* loadDialog)
{
    // The fields are read before the load dialog opens over them; after a
    // refusal the box goes back as it was.
    if (!ReadForCheck(checkId, member)) return;
    // The box toggles before this runs: checked now means it was clear.
    if (IsDlgButtonChecked(checkId) == fw::BST_CHECKED) OpenLoadDialog(loadDialog);
    // The box is asked again after the load dialog has returned, so the button follows its present
    // state. Clearing a box opens nothing and just disables the button.
    EnableControl(viewId, IsDlgButtonChecked(checkId) == fw::BST_CHECKED);
    RepaintSketch();
}

// Each handler pairs a box with its own view button; the pairs must agree with kViewButtons.
void CGeometry::OnStripLoad() { LoadBox(1053, m_strip, 1142, "CStripload"); }
void CGeometry::OnIsolatedLoad() { LoadBox(1054, m_isolated, 1143, "CIsolatedLoad"); }
void CGeometry::OnPointLoad() { LoadBox(1055, m_point, 1144, "CPointLoad"); }
void CGeometry::OnHorizontalLoad() { LoadBox(1056, m_horizontal, 1145, "CHorizontalLoad"); }

// The view handlers open the same dialog as the box does, but neither read the fields nor change
// the tick. The redraw follows because OnPaint also hands the state to the sketch.
void CGeometry::OnViewStripLoad()
{
    OpenLoadDialog("CStripload");
    RepaintSketch();
}
void CGeometry::OnViewIsolatedLoad()
{
    OpenLoadDialog("CIsolatedLoad");
    RepaintSketch();
}
void CGeometry::OnViewPointLoad()
{
    OpenLoadDialog("CPointLoad");
    RepaintSketch();
}
void CGeometry::OnViewHorizontalLoad()
{
    OpenLoadDialog("CHorizontalLoad");
    RepaintSketch();
}

// The fields are read first because the embedment dialog needs the height now typed, which the
// state does not receive until OK.
void CGeometry::OnEmbedment()
{
    if (!UpdateData(true)) return;
    const CQzApp& app = theApp();
    if (IsMethod5Or6(app.m_designMethod)) {
        CEmbedment_2020 dlg;
        dlg.m_height = m_height;
        // Foundation cohesion and unit weight are not fields of this dialog, so they come from the
        // state.
        dlg.m_cohesion = app.m_cFoundation;
        dlg.m_unitWeight = app.m_gammaFoundation;
        dlg.DoModal();
    } else {
        CEmbedment dlg;
        dlg.m_height = m_height;
        dlg.DoModal();
    }
    RepaintSketch();
}

// Keeps what was typed in the edits: the radios re-display the fields.
void CGeometry::LiveOption(int code)
{
    ReadQuietly();
    // Set after the read, so that reading the radio group cannot replace the code just chosen.
    m_liveTmaxOption = code;
    UpdateData(false);
}

void CGeometry::OnLiveTmaxAll() { LiveOption(LIVE_TMAX_ALL); }

void CGeometry::OnLiveTmaxIgnored()
{
    LiveOption(LIVE_TMAX_IGNORED);
    // The note appears after the option has been set and does not undo it. The two newer methods
    // skip it, as their captions already state how each choice stands to AASHTO.
    if (!IsMethod5Or6(theApp().m_designMethod)) ShowMessage([](CPolicing& p) { p.SetNoteN0001(); }, CPolicing::POLICING_NOTE);
}

void CGeometry::OnLiveTmaxNotPullout()
{
    LiveOption(LIVE_TMAX_NOT_PULLOUT);
    if (!IsMethod5Or6(theApp().m_designMethod)) ShowMessage([](CPolicing& p) { p.SetNoteN0001(); }, CPolicing::POLICING_NOTE);
}

void CGeometry::OpenBarrierDialog(int kind)
{
    // If a field is refused, the barrier dialog does not open.
    if (!ReadForRadio(1086, m_barrierKind)) return;
    fw::DialogArgs args;
    args.parent = this;
    args.Set(kArgBarrierKind, kind);
    fw::OpenDialog("CHelpTrafficSurcharge", args);
}

void CGeometry::OnTrafficBarrier() { OpenBarrierDialog(BARRIER_TRAFFIC); }
void CGeometry::OnFlexiblePostBarrier() { OpenBarrierDialog(BARRIER_FLEXIBLE_POST); }

void CGeometry::OnBarrierNote() { ShowMessage([](CPolicing& p) { p.SetNote2014(); }, CPolicing::POLICING_NOTE); }

void CGeometry::OnMethodology()
{
    CMethodology dlg;
    dlg.DoModal();
}

void CGeometry::OnLiveLoadHelp()
{
    CHelpLiveLoad dlg;
    dlg.DoModal();
}

// Shortens the lengths and surcharges in the units shown; batter and backslope stay as typed.
// Nothing is checked or stored here, so the shortened values still go through OkChecks on OK.
void CGeometry::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_height = input::Truncate3(m_height);
    m_rise = input::Truncate3(m_rise);
    m_dead = input::Truncate3(m_dead);
    m_live = input::Truncate3(m_live);
    UpdateData(false);
}

void CGeometry::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

// Draws from the members, not from the edit texts, so a number being typed appears in the sketch
// only after the fields have been read. It also records the client size that RepaintSketch needs.
void CGeometry::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    input::GeometrySketchValues v;
    v.width = size.cx;
    v.height = size.cy;
    v.wallHeight = m_height;
    v.batter = m_batter;
    v.backslope = m_backslope;
    v.backslopeRise = m_rise;
    v.deadSurcharge = m_dead;
    v.liveSurcharge = m_live;
    v.strip = m_strip != 0;
    v.isolated = m_isolated != 0;
    v.point = m_point != 0;
    v.horizontal = m_horizontal != 0;
    v.fLength = FactorOf(input::Quantity::Length);
    v.fForcePerLength = FactorOf(input::Quantity::ForcePerLength);
    v.fForce = FactorOf(input::Quantity::Force);
    v.imperial = Imperial();
    input::DrawGeometrySketch(dc, v, theApp());
}

// Turns the mouse position into wall coordinates. The scale comes from GeometrySketchScale with
// just the client height, wall height and length factor filled in, plus the embedment from the
// state.
void CGeometry::OnMouseMove(unsigned, fw::Point p)
{
    const fw::Size size = GetClientSize();
    const double W = size.cx, Hc = size.cy;
    input::GeometrySketchValues v;
    v.height = size.cy;
    v.wallHeight = m_height;
    v.fLength = FactorOf(input::Quantity::Length);
    const double a = input::GeometrySketchScale(v, theApp().m_embedment);
    std::string x = "X = N/A", y = "Y = N/A";
    // The read-out works only over the sketch area, right of 43 % of the width and above 75 % of
    // the height. Testing the scale first also prevents a division by zero.
    if (a > 0.0 && p.x > 0.43 * W && p.x < W && p.y > 0 && p.y < 0.75 * Hc) {
        const char* unit = Imperial() ? " ft." : " m.";
        // The origin lies at 0.58 of the width and 0.55 of the height. In a 1000 by 600 client
        // area with scale 20, the point (680, 230) gives X = 100 / 20 = 5.00.
        x = "X = " + fw::Format("%.2f", (p.x - 0.58 * W) / a) + unit;
        // Pixels count downwards, so the subtraction is turned round to make Y grow upwards. In
        // the same example, 330 - 230 gives 5.00, while a pointer at 400 gives -3.50.
        y = "Y = " + fw::Format("%.2f", (0.55 * Hc - p.y) / a) + unit;
    }
    // Only the two read-outs change: what is being typed stays as it is.
    m_readoutX = x;
    m_readoutY = y;
    // The members hold the same texts because DoDataExchange writes both read-outs from them;
    // otherwise the next UpdateData(false) would bring back an old position.
    SetDlgItemText(2334, x);
    SetDlgItemText(2335, y);
}
