// Dialog 148: strip loads.

#include "input/loads/CStripload.h"

#include "engine/StripLoadForms.h"
#include "input/common/InputRounding.h"
#include "input/common/SizeChecks.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesLrfdHelp.h"
#include "state/CQzApp.h"

namespace {

// Edits of strips #1, #2, #3.
constexpr int kB[3] = {1263, 1269, 1275};
constexpr int kD[3] = {1264, 1270, 1276};
// The depths stand outside the run of the other ids. Strip #1 has 1263 to 1268 for b, d and the
// four loads, and each further strip adds 6, but y adds only 1 from 1294.
constexpr int kY[3] = {1294, 1295, 1296};
constexpr int kPvd[3] = {1265, 1271, 1277};
constexpr int kPvl[3] = {1266, 1272, 1278};
constexpr int kQvd[3] = {1267, 1273, 1279};
constexpr int kQvl[3] = {1268, 1274, 1280};
// First radio of its group: the mode is exchanged through this id alone, and both radio handlers
// pass it when they read the entries.
constexpr int kRadioFooting = 1168;
constexpr int kRadioPressure = 1169;
constexpr int kPictureFooting = 2235;
constexpr int kPicturePressure = 2236;
constexpr int kNote = 1792;
constexpr int kLsLoad = 2156;
constexpr int kLsPressure = 2157;
// Unit labels of b, d, y, Pv-d, Pv-l, Qv-d, Qv-l.
constexpr int kUnitLabels[7] = {1597, 1598, 1599, 1600, 1601, 1602, 1603};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The two radios follow each other, and the group box after them carries Group, which ends their
// group; a control put between them would disturb the mode's index. The two pictures share one
// rectangle, the second starts hidden, and ShowMode swaps them.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Strip #1", {200, 8, 44, 8}, Center},
    {-1, Static, "Strip #2", {250, 8, 44, 8}, Center},
    {-1, Static, "Strip #3", {300, 8, 44, 8}, Center},
    {-1, Static, " Width ,  b", {8, 22, 110, 8}},
    {1597, Static, "", {150, 22, 46, 8}},
    {1263, Edit, "", {200, 20, 44, 12}},
    {1269, Edit, "", {250, 20, 44, 12}},
    {1275, Edit, "", {300, 20, 44, 12}},
    {-1, Static, "Distance from wall face ,  d", {8, 38, 140, 8}},
    {1598, Static, "", {150, 38, 46, 8}},
    {1264, Edit, "", {200, 36, 44, 12}},
    {1270, Edit, "", {250, 36, 44, 12}},
    {1276, Edit, "", {300, 36, 44, 12}},
    {-1, Static, "Depth below soil surface,  y", {8, 54, 140, 8}},
    {1599, Static, "", {150, 54, 46, 8}},
    {1294, Edit, "", {200, 52, 44, 12}},
    {1295, Edit, "", {250, 52, 44, 12}},
    {1296, Edit, "", {300, 52, 44, 12}},
    {1168, Radio, "Load applied to footing", {10, 76, 120, 10}, Group | Auto | TabStop},
    {1169, Radio, "Uniform contact pressure", {10, 132, 120, 10}, Auto},
    {-1, GroupBox, "", {4, 70, 346, 56}, Group},
    {-1, Static, "Dead load ,  Pv-d", {10, 92, 110, 8}},
    {1600, Static, "", {150, 92, 46, 8}},
    {1265, Edit, "", {200, 90, 44, 12}},
    {1271, Edit, "", {250, 90, 44, 12}},
    {1277, Edit, "", {300, 90, 44, 12}},
    {-1, Static, "Live load ,  Pv-l", {10, 108, 100, 8}},
    {2156, Button, "LS?", {120, 106, 24, 12}},
    {1601, Static, "", {150, 108, 46, 8}},
    {1266, Edit, "", {200, 106, 44, 12}},
    {1272, Edit, "", {250, 106, 44, 12}},
    {1278, Edit, "", {300, 106, 44, 12}},
    {-1, GroupBox, "", {4, 126, 346, 56}},
    {-1, Static, "Dead load ,  Qv-d = Pv-d / b", {10, 148, 130, 8}},
    {1602, Static, "", {150, 148, 46, 8}},
    {1267, Edit, "", {200, 146, 44, 12}},
    {1273, Edit, "", {250, 146, 44, 12}},
    {1279, Edit, "", {300, 146, 44, 12}},
    {-1, Static, "Live load ,    Qv-l  = Pv-l / b", {10, 164, 110, 8}},
    {2157, Button, "LS?", {120, 162, 24, 12}},
    {1603, Static, "", {150, 164, 46, 8}},
    {1268, Edit, "", {200, 162, 44, 12}},
    {1274, Edit, "", {250, 162, 44, 12}},
    {1280, Edit, "", {300, 162, 44, 12}},
    {2235, Custom, "", {358, 8, 150, 174}},
    {2236, Custom, "", {358, 8, 150, 174}, Hidden},
    {2233, Button, "' Live '  strip load ?", {8, 190, 92, 14}},
    {2158, Button, "?", {104, 190, 16, 14}},
    {1792, Button, "NOTE", {126, 190, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {172, 190, 56, 14}},
    {1013, Button, "&Default", {234, 190, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {346, 190, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {402, 190, 50, 14}},
    {2346, Static, "IDD_STRIP_LOAD", {8, 210, 100, 8}},
};
const fw::DialogTemplate kTemplate{148, "IDD_STRIP_LOAD", "  Strip Load   --   P v", {0, 0, 516, 222},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CStripload>;
// Only the edits that take part in Qv = Pv / b report the loss of focus. Nothing is derived from d
// and y, so they have no entry here. Both LS? buttons open the same help.
const fw::EventEntry CStripload::kEvents[] = {
    On::KillFocus(kB[0], &CStripload::OnKillfocusB1),
    On::KillFocus(kB[1], &CStripload::OnKillfocusB2),
    On::KillFocus(kB[2], &CStripload::OnKillfocusB3),
    On::KillFocus(kPvd[0], &CStripload::OnKillfocusPvd1),
    On::KillFocus(kPvd[1], &CStripload::OnKillfocusPvd2),
    On::KillFocus(kPvd[2], &CStripload::OnKillfocusPvd3),
    On::KillFocus(kPvl[0], &CStripload::OnKillfocusPvl1),
    On::KillFocus(kPvl[1], &CStripload::OnKillfocusPvl2),
    On::KillFocus(kPvl[2], &CStripload::OnKillfocusPvl3),
    On::KillFocus(kQvd[0], &CStripload::OnKillfocusQvd1),
    On::KillFocus(kQvd[1], &CStripload::OnKillfocusQvd2),
    On::KillFocus(kQvd[2], &CStripload::OnKillfocusQvd3),
    On::KillFocus(kQvl[0], &CStripload::OnKillfocusQvl1),
    On::KillFocus(kQvl[1], &CStripload::OnKillfocusQvl2),
    On::KillFocus(kQvl[2], &CStripload::OnKillfocusQvl3),
    On::Command(kRadioFooting, &CStripload::OnFooting),
    On::Command(kRadioPressure, &CStripload::OnPressure),
    On::Defaults(1013, &CStripload::OnDefault),
    On::Command(2098, &CStripload::OnTruncate),
    On::Command(kNote, &CStripload::OnNote),
    On::Command(2233, &CStripload::OnLiveStripLoad),
    On::Command(kLsLoad, &CStripload::OnLiveLoadHelp),
    On::Command(kLsPressure, &CStripload::OnLiveLoadHelp),
    On::Command(2158, &CStripload::OnSeismicLiveLoad),
    On::DrawItem(kPictureFooting, &CStripload::OnDrawFooting),
    On::DrawItem(kPicturePressure, &CStripload::OnDrawPressure),
};

// Copies the state of the three strips into working values and lays out the path that Enter takes.
// The numbers are bound to their fields in the design state, so StoreNumbers can write them back.
CStripload::CStripload(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    using input::Quantity;
    CQzApp& app = theApp();
    for (int k = 0; k < 3; ++k) {
        BindNumber(kB[k], m_stripB[k], Quantity::Length, &app.m_stripB[k]);
        BindNumber(kD[k], m_stripD[k], Quantity::Length, &app.m_stripD[k]);
        BindNumber(kY[k], m_stripY[k], Quantity::Length, &app.m_stripY[k]);
    }
    for (int k = 0; k < 3; ++k) {
        BindNumber(kPvd[k], m_stripPvDead[k], Quantity::ForcePerLength, &app.m_stripPvDead[k]);
        BindNumber(kPvl[k], m_stripPvLive[k], Quantity::ForcePerLength, &app.m_stripPvLive[k]);
    }
    for (int k = 0; k < 3; ++k) {
        BindNumber(kQvd[k], m_stripQvDead[k], Quantity::Pressure, &app.m_stripQvDead[k]);
        BindNumber(kQvl[k], m_stripQvLive[k], Quantity::Pressure, &app.m_stripQvLive[k]);
    }
    // These two are not bound as numbers, so OnOK has to write them back itself. No method here
    // changes m_stripLiveIgnoredSeismic; it passes through the dialog as it came.
    m_stripLoadMode = app.m_stripLoadMode;
    m_stripLiveIgnoredSeismic = app.m_stripLiveIgnoredSeismic;

    // Strip by strip; the disabled form of the loads is passed over, so
    // one chain serves both modes.
    std::vector<input::EnterLink> links;
    // Eight ids give seven links per strip, the last one leading to the width of the next strip.
    // For k = 2 the index (2 + 1) % 3 is 0, so Enter on Qv-l of strip #3 returns to b of strip #1.
    for (int k = 0; k < 3; ++k) {
        const int chain[] = {kB[k], kD[k], kY[k], kPvd[k], kPvl[k], kQvd[k], kQvl[k], kB[(k + 1) % 3]};
        for (int i = 0; i + 1 < 8; ++i) links.push_back({chain[i], chain[i + 1]});
    }
    // Enter on a radio goes to the first load of the form that the radio stands for.
    links.push_back({kRadioFooting, kPvd[0]});
    links.push_back({kRadioPressure, kQvd[0]});
    SetEnterLinks(std::move(links));
}

// Opens the dialog in the mode the project holds: labels, pictures and greying first, then the
// base opening, then the derived form of the loads. The result of the base opening is kept and
// returned at the end.
bool CStripload::OnInitDialog()
{
    using input::Quantity;
    const CQzApp& app = theApp();
    const Quantity units[7] = {Quantity::Length,         Quantity::Length,   Quantity::Length,  Quantity::ForcePerLength,
                               Quantity::ForcePerLength, Quantity::Pressure, Quantity::Pressure};
    // The order of the units has to match that of kUnitLabels, since DoDataExchange pairs the two
    // by index.
    for (int i = 0; i < 7; ++i) m_unit[i] = UnitLabel(units[i]);
    ShowMode();
    ShowControl(kNote, app.m_designMethod != METHOD_NCMA_1997);
    ShowControl(kLsLoad, IsLrfdMethod(app.m_designMethod));
    ShowControl(kLsPressure, IsLrfdMethod(app.m_designMethod));
    const bool shown = input::InputDialog::OnInitDialog();
    // The form not entered shows what follows from the one entered, what
    // the run takes, whatever the project held there.
    sizes::StripLoadForms v;
    // The flag tells the derivation which form was entered. Both forms are handed over, and the
    // derivation works on this copy, so the working values are not touched until it has succeeded.
    v.pressure = m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    for (int k = 0; k < 3; ++k) {
        v.b[k] = m_stripB[k];
        v.pvDead[k] = m_stripPvDead[k];
        v.pvLive[k] = m_stripPvLive[k];
        v.qvDead[k] = m_stripQvDead[k];
        v.qvLive[k] = m_stripQvLive[k];
    }
    // If nothing can be derived, the dialog keeps showing what the project holds. Otherwise all
    // four loads of each strip are passed on as shown at opening, and the transfer below brings
    // them to the screen.
    if (sizes::DeriveStripLoadForms(v)) {
        for (int k = 0; k < 3; ++k) {
            ShowDerivedAtOpening(kPvd[k], v.pvDead[k]);
            ShowDerivedAtOpening(kPvl[k], v.pvLive[k]);
            ShowDerivedAtOpening(kQvd[k], v.qvDead[k]);
            ShowDerivedAtOpening(kQvl[k], v.qvLive[k]);
        }
        UpdateData(false);
    }
    return shown;
}

void CStripload::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Radio(dx, kRadioFooting, m_stripLoadMode);
    for (int i = 0; i < 7; ++i) fw::DDX_Text(dx, kUnitLabels[i], m_unit[i]);
}

// Matches the picture and the greying to m_stripLoadMode. Exactly one form of the loads can be
// edited at a time, and the LeaveLoad and LeavePressure handlers rely on that. It has to run after
// each change of the mode, as in OnInitDialog and in both radio handlers.
void CStripload::ShowMode()
{
    const bool pressure = m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    ShowControl(kPictureFooting, !pressure);
    ShowControl(kPicturePressure, pressure);
    for (int k = 0; k < 3; ++k) {
        EnableControl(kPvd[k], !pressure);
        EnableControl(kPvl[k], !pressure);
        EnableControl(kQvd[k], pressure);
        EnableControl(kQvl[k], pressure);
    }
}

// Loads per metre and pressures share the display units (m x kPa = kN/m,
// ft x lb/ft² = lb/ft), so no factor enters. A width of zero or less is
// refused on leaving the width and on OK, and until then the derived
// values keep what they show. A derived value whose sources the user has
// not touched keeps what it showed as the dialog opened, derived then as
// the project's opening and the run derive it (sizes::DerivedStripLoad):
// Imperial factors are rounded, so 685.19 lb/ft / 3.28084 ft is not the
// 208.846 lb/ft² that 10 kPa shows, and an untouched OK stores nothing new.
void CStripload::LeaveWidth(int k)
{
    // The width is read before it is checked, since the check and the derivation both use the
    // working value. A refused width ends the method before anything is derived from it.
    if (!UpdateData(true)) return;
    if (!PassesChecksOf(kB[k])) return;
    const double b = m_stripB[k];
    const bool pressure = m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    // The mode decides which form follows the new width. With b = 2 m, an entered pressure of 10
    // kPa gives Pv = 20 kN/m, while an entered load of 10 kN/m gives Qv = 5 kPa. The ids in braces
    // are the edits the result depends on, by which SetDerived can tell whether the user touched a
    // source.
    if (pressure) {
        SetDerived(kPvd[k], sizes::StripLoadFrom(true, b, m_stripQvDead[k]), {kB[k], kQvd[k]});
        SetDerived(kPvl[k], sizes::StripLoadFrom(true, b, m_stripQvLive[k]), {kB[k], kQvl[k]});
    } else {
        SetDerived(kQvd[k], sizes::StripLoadFrom(false, b, m_stripPvDead[k]), {kB[k], kPvd[k]});
        SetDerived(kQvl[k], sizes::StripLoadFrom(false, b, m_stripPvLive[k]), {kB[k], kPvl[k]});
    }
    UpdateData(false);
}

// Carries one typed load of strip k over to its contact pressure, dead or live. It does not ask
// for the mode: in pressure mode the Pv edits are greyed, and without that, leaving one would
// overwrite the pressure the user entered.
void CStripload::LeaveLoad(int k, bool dead)
{
    if (!UpdateData(true)) return;
    const double b = m_stripB[k];
    // Without a positive width there is nothing to divide by. The pressure then keeps its value,
    // and no message appears here, so the user can fill in the load before the width.
    if (b > 0.0) {
        if (dead)
            SetDerived(kQvd[k], sizes::StripLoadFrom(false, b, m_stripPvDead[k]), {kB[k], kPvd[k]});
        else
            SetDerived(kQvl[k], sizes::StripLoadFrom(false, b, m_stripPvLive[k]), {kB[k], kPvl[k]});
    }
    UpdateData(false);
}

// The mirror of LeaveLoad: one typed pressure times the width gives the load on the footing. A
// product would exist for b = 0 too, but it would replace the shown load by zero, so the same
// guard holds.
void CStripload::LeavePressure(int k, bool dead)
{
    if (!UpdateData(true)) return;
    const double b = m_stripB[k];
    if (b > 0.0) {
        if (dead)
            SetDerived(kPvd[k], sizes::StripLoadFrom(true, b, m_stripQvDead[k]), {kB[k], kQvd[k]});
        else
            SetDerived(kPvl[k], sizes::StripLoadFrom(true, b, m_stripQvLive[k]), {kB[k], kQvl[k]});
    }
    UpdateData(false);
}

// The event table calls handlers without arguments, so each of the 15 edits has its own, which
// only fixes the strip index and whether the load is dead or live.
void CStripload::OnKillfocusB1() { LeaveWidth(0); }
void CStripload::OnKillfocusB2() { LeaveWidth(1); }
void CStripload::OnKillfocusB3() { LeaveWidth(2); }
void CStripload::OnKillfocusPvd1() { LeaveLoad(0, true); }
void CStripload::OnKillfocusPvd2() { LeaveLoad(1, true); }
void CStripload::OnKillfocusPvd3() { LeaveLoad(2, true); }
void CStripload::OnKillfocusPvl1() { LeaveLoad(0, false); }
void CStripload::OnKillfocusPvl2() { LeaveLoad(1, false); }
void CStripload::OnKillfocusPvl3() { LeaveLoad(2, false); }
void CStripload::OnKillfocusQvd1() { LeavePressure(0, true); }
void CStripload::OnKillfocusQvd2() { LeavePressure(1, true); }
void CStripload::OnKillfocusQvd3() { LeavePressure(2, true); }
void CStripload::OnKillfocusQvl1() { LeavePressure(0, false); }
void CStripload::OnKillfocusQvl2() { LeavePressure(1, false); }
void CStripload::OnKillfocusQvl3() { LeavePressure(2, false); }

// The radios keep what was typed: the entries are read quietly before
// the working values are shown again.
void CStripload::OnFooting()
{
    // The read has to come before the new mode is set, because the exchange also covers
    // m_stripLoadMode. If the entries cannot be read, neither mode nor greying changes here.
    if (!ReadForRadio(kRadioFooting, m_stripLoadMode)) return;
    m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
    // Nothing is recalculated on a change of mode: both forms were kept in step while typing, so
    // the other form simply becomes the one that can be edited.
    UpdateData(false);
    ShowMode();
}

void CStripload::OnPressure()
{
    // The id is that of the first radio here as well, since it names the group and not the button
    // pressed.
    if (!ReadForRadio(kRadioFooting, m_stripLoadMode)) return;
    m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    UpdateData(false);
    ShowMode();
}

// Stores the dialog in the design state, but only when the focus stands on OK. Enter in an edit
// ends at the chain step, so the checks of the whole table do not stop a user who is still filling
// it in.
void CStripload::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    CQzApp& app = theApp();
    // Nothing reaches the design state before this point, so a refused entry leaves the project as
    // it was. Numbers and mode belong together: the mode says which of the two stored forms was
    // entered.
    StoreNumbers();
    app.m_stripLoadMode = m_stripLoadMode;
    app.m_stripLiveIgnoredSeismic = m_stripLiveIgnoredSeismic;
    EndDialog(fw::IDOK);
}

// The table of the strip sizes the run shares, each refusal naming its
// strip. Entered as contact pressures, the loads are refused in the
// pressure typed: Pv, derived from it, is greyed. A derived form that no
// project holds is refused in the form entered it follows from.
std::vector<input::OkCheck> CStripload::OkChecks()
{
    // The checks get a copy of what is shown, taken when OnOK asks for them, which is after the
    // entries have been read.
    sizes::StripLoads shown;
    for (int k = 0; k < 3; ++k) {
        shown.b[k] = m_stripB[k];
        shown.d[k] = m_stripD[k];
        shown.y[k] = m_stripY[k];
        shown.pvDead[k] = m_stripPvDead[k];
        shown.pvLive[k] = m_stripPvLive[k];
        shown.qvDead[k] = m_stripQvDead[k];
        shown.qvLive[k] = m_stripQvLive[k];
    }
    shown.pressure = m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    // The loads are in display units, so the two factors go along for bounds that depend on the
    // unit.
    shown.forcePerLength = Factors().forcePerLength;
    shown.pressureFactor = Factors().pressure;
    std::vector<input::OkCheck> checks = input::SizeChecks(sizes::StripLoadBounds(), shown);
    for (input::OkCheck& check : checks) {
        // With pressures entered, a refusal of Pv-d of strip #1 (1265) moves to Qv-d (1267), and
        // Pv-l (1266) to Qv-l (1268). The ids are all different, so an id once moved matches none
        // of the later tests.
        if (m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE)
            for (int k = 0; k < 3; ++k) {
                if (check.focusId == kPvd[k]) check.focusId = kQvd[k];
                if (check.focusId == kPvl[k]) check.focusId = kQvl[k];
            }
        // Looked up after the move, so that the bound number belongs to the edit that gets the
        // focus.
        check.bound = CheckedNumberOf(check.focusId);
    }
    return checks;
}

void CStripload::OnCancel() { EndDialog(fw::IDCANCEL); }

// Fills both forms for all three strips, but only strip #1 gets a load, a dead one. The mode is
// left alone, so the greying need not change, and nothing is stored until OK.
void CStripload::OnDefault()
{
    UpdateDataQuietly();
    const bool imperial = Imperial();
    for (int k = 0; k < 3; ++k) {
        m_stripB[k] = imperial ? 3.0 : 1.0;
        m_stripD[k] = imperial ? 3.0 : 1.0;
        m_stripY[k] = 0.0;
        m_stripPvLive[k] = 0.0;
        m_stripQvLive[k] = 0.0;
    }
    // Round Imperial numbers, not conversions of the SI ones.
    m_stripPvDead[0] = imperial ? 68.5 : 10.0;
    m_stripQvDead[0] = imperial ? 20.0 : 10.0;
    m_stripPvDead[1] = m_stripPvDead[2] = 0.0;
    m_stripQvDead[1] = m_stripQvDead[2] = 0.0;
    UpdateData(false);
}

void CStripload::OnTruncate()
{
    if (!UpdateData(true)) return;
    // The seven arrays are reached through pointers to their first elements, so one loop covers
    // all 21 numbers, greyed ones included. An array added to the dialog has to be added to this
    // list.
    for (double* values : {m_stripB, m_stripD, m_stripY, m_stripPvDead, m_stripPvLive, m_stripQvDead, m_stripQvLive})
        for (int k = 0; k < 3; ++k) values[k] = input::Truncate3(values[k]);
    UpdateData(false);
}

void CStripload::OnNote() { loads::ShowNote2006(); }

void CStripload::OnLiveStripLoad()
{
    CLiveStripLoad note;
    note.DoModal();
}

void CStripload::OnLiveLoadHelp() { loads::ShowHelpLiveLoad(); }

void CStripload::OnSeismicLiveLoad()
{
    // The text has to be chosen before DoModal, which returns only when the note is closed.
    CWarningGeneric warning;
    warning.SetLiveLoadNote();
    warning.DoModal();
}

void CStripload::OnDrawFooting(fw::DC& dc, const fw::Rect& r) { loads::DrawSketch(dc, r, loads::Sketch::StripFooting); }

// Each picture control has its own handler, so drawing needs no look at the mode; ShowMode decides
// which of the two is visible.
void CStripload::OnDrawPressure(fw::DC& dc, const fw::Rect& r)
{
    loads::DrawSketch(dc, r, loads::Sketch::StripPressure);
}
