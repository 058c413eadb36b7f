// Dialog 1031: the bridge abutment under FHWA-NHI-10-024.

#include "structures/CBridgeAbutm_NHI.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"
#include "structures/BridgeAbutmentDrawing.h"
#include "structures/CAbutmGeometry_NHI.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The Group style on 1168 starts the radio pair, so DDX_Radio gives 0 for spread footings and 1
// for piles. Batter, backslope and rise (1047, 1049, 1050) are Disabled: they display the
// project's values but cannot be typed here. The empty statics 1226, 1227 and 2566 get their text
// at run time from OnInitDialog and DoDataExchange.
const fw::ControlTemplate kControls[] = {
    {1168, Radio, " Abutments on\nspread footings", {13, 5, 88, 18}, Auto | Group | Multiline},
    {1169, Radio, " Abutments on\npile foundations", {115, 5, 88, 18}, Auto | Multiline},
    {2401, Static, "G  E  O  M  E  T  R  Y ", {61, 27, 90, 8}},
    {2402, Static, "Height,  H", {7, 40, 34, 8}},
    {1022, Edit, "", {43, 38, 34, 12}},
    {1226, Static, "", {80, 40, 20, 8}},
    {2403, Static, "Backslope,", {115, 40, 40, 8}},
    {1049, Edit, "", {157, 38, 34, 12}, Disabled},
    {2404, Static, "[deg.]", {194, 40, 22, 8}},
    {2405, Static, "Batter,", {7, 62, 34, 8}},
    {1047, Edit, "", {43, 60, 34, 12}, Disabled},
    {2406, Static, "[deg.]", {80, 62, 22, 8}},
    {2407, Static, "Backslope rise, S", {113, 58, 42, 16}, Multiline},
    {1050, Edit, "", {157, 60, 34, 12}, Disabled},
    {1227, Static, "", {194, 62, 20, 8}},

    {2408, GroupBox, "Wall embedment", {7, 81, 200, 93}},
    {2409, Static, "Click to change wall embedment from its ", {12, 91, 148, 8}},
    {2410, Static, "adjoining finished grade to top of excavated", {12, 100, 148, 8}},
    {2411, Static, "foundation soil ,    E =", {12, 110, 74, 8}},
    {1225, Button, "&E", {163, 89, 31, 29}},
    {2412, Static, "Hd = Design height = H + E", {12, 158, 150, 8}},

    {2413, Static, "S  U  R  C  H  A  R  G  E", {40, 196, 120, 8}},
    {2414, GroupBox, "UNIFORMLY   DISTRIBUTED ", {7, 204, 294, 61}},
    {2415, Static, "Dead load surcharge", {12, 236, 75, 8}},
    {1052, Edit, "", {89, 234, 40, 12}},
    {1787, Static, "", {132, 236, 36, 8}},
    {2416, Static, "Live load surcharge", {12, 251, 75, 8}},
    {1786, Edit, "", {89, 249, 40, 12}},
    {1682, Static, "", {132, 251, 36, 8}},
    {2417, Static, "Spread Footing on top of MSE Wall", {213, 216, 84, 18}, Multiline},
    {1680, Button, "View / Modify", {213, 237, 52, 13}},

    {2566, Static, "", {311, 82, 183, 16}, Multiline},
    {2334, Static, "", {324, 214, 70, 8}},
    {2335, Static, "", {324, 225, 70, 8}},

    {1013, Button, "&Default", {7, 279, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {199, 272, 48, 22}},
    {2098, PictureButton, "TRUNCATE", {251, 275, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {386, 279, 52, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {443, 279, 52, 14}},
    {2346, Static, "IDD_BRIDGE_ABUTM_NHI", {387, 266, 100, 8}},
};
const fw::DialogTemplate kTemplate{1031, "IDD_BRIDGE_ABUTM_NHI",
                                   " BRIDGE ABUTMENTS (NHI-10-024) - Geometry / Surcharge", {0, 0, 500, 300},
                                   {"MS Shell Dlg", 8}, kControls};
} // namespace layout

constexpr int kEnterChain[] = {1022, 1052, 1786};

} // namespace

using On = fw::On<CBridgeAbutm_NHI>;
const fw::EventEntry CBridgeAbutm_NHI::kEvents[] = {
    On::Command(1168, &CBridgeAbutm_NHI::OnSpreadFooting),
    On::Command(1169, &CBridgeAbutm_NHI::OnPiles),
    On::Opens(1680, &CBridgeAbutm_NHI::OnGeometry),
    On::KillFocus(1022, &CBridgeAbutm_NHI::OnKillfocusHeight),
    On::KillFocus(1052, &CBridgeAbutm_NHI::OnKillfocusDead),
    On::KillFocus(1786, &CBridgeAbutm_NHI::OnKillfocusLive),
};

CBridgeAbutm_NHI::CBridgeAbutm_NHI(fw::Window* parent)
    : structures::StructureDialog(layout::kTemplate, structures::kAbutmentNhiControls, parent)
{
    AddEvents(kEvents);
    CQzApp& app = theApp();
    using Q = input::Quantity;
    // A binding ties an edit to its member, its quantity and the state field that StoreNumbers
    // fills at OK. The angles carry Q::None because degrees read the same in both unit systems.
    BindNumber(1022, m_height, Q::Length, &app.m_abutH);
    BindNumber(1047, m_batter, Q::None, &app.m_abutBatter);
    BindNumber(1049, m_backslope, Q::None, &app.m_abutBackslope);
    BindNumber(1050, m_rise, Q::Length, &app.m_abutBackslopeRise);
    BindNumber(1052, m_dead, Q::Pressure, &app.m_abutDeadSurcharge);
    BindNumber(1786, m_live, Q::Pressure, &app.m_abutLiveSurcharge);
    // The percentage and the foundation have no bound edit, so they are copied by hand here and
    // written back by hand in OnOK.
    m_livePercent = app.m_abutLivePercent;
    m_foundation = app.m_abutFoundation;
    SetEnterChain(kEnterChain);
}

bool CBridgeAbutm_NHI::OnInitDialog()
{
    structures::StructureDialog::OnInitDialog();
    const std::string length = UnitLabel(input::Quantity::Length);
    SetDlgItemText(1226, length);
    SetDlgItemText(1227, length);
    // Composed once: the radios keep its wording.
    m_soilNote = AbutmentSoilNote(m_foundation == ABUT_ON_PILES);
    // The base class has already initialised the dialog, so this further transfer is what brings
    // the soil note just composed to the screen.
    UpdateData(false);
    return true;
}

void CBridgeAbutm_NHI::DoDataExchange(fw::DataExchange& dx)
{
    structures::StructureDialog::DoDataExchange(dx);
    fw::DDX_Radio(dx, 1168, m_foundation);
    fw::DDX_Text(dx, 2566, m_soilNote);
}

void CBridgeAbutm_NHI::ApplyDefaults()
{
    // Defaults are in display units and are round figures for each system, not conversions: 15 ft
    // is about 4.57 m, while the metric default is 4.5 m. The footing held in the design state is
    // not touched.
    m_height = Imperial() ? 15.0 : 4.5;
    m_batter = m_backslope = m_rise = 0.0;
    m_dead = m_live = 0.0;
    m_foundation = ABUT_ON_SPREAD_FOOTING;
}

double CBridgeAbutm_NHI::DrawingSpan() const { return m_height + EmbedmentShown(); }

void CBridgeAbutm_NHI::Draw(fw::DC& dc, const structures::DrawingFrame&)
{
    const CQzApp& app = theApp();
    // The design state holds lengths in metres (OkChecks multiplies by 3.28084 to get feet), while
    // this dialog's members are already in display units. So the footing's lengths and loads are
    // multiplied by a factor below; m_height, m_dead and m_live are not.
    const double fl = FactorOf(input::Quantity::Length);
    const double fpl = FactorOf(input::Quantity::ForcePerLength);
    structures::AbutmentPicture p;
    p.width = m_clientWidth;
    p.height = m_clientHeight;
    p.imperial = Imperial();
    p.H = m_height;
    p.E = EmbedmentShown();
    p.dead = m_dead;
    p.live = m_live;
    // The loads of the footing dialog are drawn whenever they act.
    p.vertical = true;
    // The limit is tested on the stored value, before fpl is applied, so the horizontal load
    // appears from the same magnitude in both unit systems.
    p.horizontal = app.m_abutPh >= 0.1;
    p.d = app.m_abutD * fl;
    p.bf = app.m_abutBf * fl;
    p.b = app.m_abutB * fl;
    p.t = app.m_abutT * fl;
    p.fh = app.m_abutFh * fl;
    p.fw = app.m_abutFw * fl;
    p.hPrime = app.m_abutHPrime * fl;
    p.e = app.m_abutLoadDistance * fl;
    p.ph = app.m_abutPh * fpl;
    p.pvDead = app.m_abutPvDead * fpl;
    p.pvLive = app.m_abutPvLive * fpl;
    p.front = {app.m_designMethod, app.m_frontSlopeKind, app.m_frontSoilSloping, app.m_frontBenchBs * fl,
               app.m_frontSlopeHs * fl, app.m_frontSlopeAngle};
    p.originX = Shared().originX;
    p.originY = Shared().originY;
    // E stands in the hidden frame beside "foundation soil ,    E =".
    p.eTextX = 86.0 / 500.0;
    // The fractions come from the template: label 2411 starts at 12 and is 74 wide, so it ends at
    // 86 of 500 (0.172), and its top is at 110 of 300 (0.367). Moving that label or resizing the
    // dialog means changing both.
    p.eTextY = 110.0 / 300.0;
    p.eTextDy = 0;
    structures::DrawBridgeAbutment(dc, p);
}

void CBridgeAbutm_NHI::OnSpreadFooting()
{
    // Typed numbers are read first, because UpdateData(false) rewrites the edits from the members.
    // The foundation is set after the read, so that the radio's value cannot replace it.
    ReadQuietly();
    m_foundation = ABUT_ON_SPREAD_FOOTING;
    UpdateData(false);
}

void CBridgeAbutm_NHI::OnPiles()
{
    ReadQuietly();
    ShowMessage([](CPolicing& p) { p.SetNote4002(); });
    // Pile foundations are not covered: back to spread footings.
    m_foundation = ABUT_ON_SPREAD_FOOTING;
    // The click has already moved the radio to piles; this transfer moves it back to agree with
    // m_foundation.
    UpdateData(false);
}

void CBridgeAbutm_NHI::OnGeometry()
{
    if (!UpdateData(true)) return;
    CAbutmGeometry_NHI geometry(this);
    geometry.m_deadSurcharge = m_dead;
    geometry.m_liveSurcharge = m_live;
    geometry.DoModal();
    // The result of DoModal is not looked at: Draw takes the footing from the design state, so a
    // repaint picks up whatever the dialog stored.
    RepaintDrawing();
}

void CBridgeAbutm_NHI::OnKillfocusHeight()
{
    if (!UpdateData(true)) return;
    RepaintDrawing();
}

void CBridgeAbutm_NHI::SurchargeLeft(int id)
{
    if (!UpdateData(true)) return;
    // The result is not used: the drawing is repainted with the entered value either way, and the
    // same check is in the list for OK.
    PassesChecksOf(id);
    RepaintDrawing();
}

void CBridgeAbutm_NHI::OnKillfocusDead() { SurchargeLeft(1052); }
void CBridgeAbutm_NHI::OnKillfocusLive() { SurchargeLeft(1786); }

std::vector<input::OkCheck> CBridgeAbutm_NHI::OkChecks()
{
    // The tests run after this function has returned, so they refer to the program's state and to
    // this dialog and see the values of that moment. The unit system is copied, and it lets one of
    // the two m_abutCf checks apply: below 0.15 m, or below 0.5 ft (about 0.152 m).
    const CQzApp& app = theApp();
    const bool imperial = Imperial();
    // The footing is tested as CAbutmGeometry_NHI stored it.
    return {
        {[&app] { return app.m_abutD < app.m_abutFw; }, [](CPolicing& p) { p.SetError424(); }},
        {[&app, imperial] { return !imperial && app.m_abutCf < 0.15; }, [](CPolicing& p) { p.SetError415(); }},
        {[&app, imperial] { return imperial && app.m_abutCf * 3.28084 < 0.5; }, [](CPolicing& p) { p.SetError416(); }},
        // A negative surcharge, refused as its edit is left and at OK.
        {[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError425(); }, 0, 1052, true},
        {[this] { return m_live < 0.0; }, [](CPolicing& p) { p.SetError425(); }, 0, 1786, true},
    };
}

void CBridgeAbutm_NHI::OnOK()
{
    if (!OkPasses()) return;
    // Live share of the total surcharge in whole percent, cut off rather than rounded: dead 200
    // and live 100 give 33. Without a dead surcharge the share is set to 100, which also avoids
    // dividing 0 by 0.
    m_livePercent = m_dead > 0.001 ? static_cast<int>(100.0 * m_live / (m_dead + m_live)) : 100;
    CQzApp& state = theApp();
    StoreNumbers();
    state.m_abutLivePercent = m_livePercent;
    state.m_abutFoundation = m_foundation;
    EndDialog(fw::IDOK);
}
