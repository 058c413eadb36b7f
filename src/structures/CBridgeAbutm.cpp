// Dialog 330: the bridge abutment under the AASHTO methods.

#include "structures/CBridgeAbutm.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"
#include "state/AbutmentEccentricity.h"
#include "structures/BridgeAbutmentDrawing.h"
#include "structures/CAbutmGeometry.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Fields on the left, the drawing in the upper right from 0.46 of the width.
const fw::ControlTemplate kControls[] = {
    {1168, Radio, " Abutments on\nspread footings", {13, 5, 88, 17}, Auto | Group | Multiline},
    {1169, Radio, " Abutments on\npile foundations", {115, 5, 88, 17}, Auto | Multiline},
    {2401, Static, "G  E  O  M  E  T  R  Y ", {61, 24, 90, 8}},
    {2402, Static, "Height,  H", {7, 34, 34, 8}},
    {1022, Edit, "", {43, 32, 34, 12}},
    {1226, Static, "", {80, 34, 20, 8}},
    {2403, Static, "Backslope,", {105, 34, 38, 8}},
    {1049, Edit, "", {145, 32, 34, 12}, Disabled},
    {2404, Static, "[deg.]", {182, 34, 22, 8}},
    {2405, Static, "Batter,", {7, 54, 34, 8}},
    {1047, Edit, "", {43, 52, 34, 12}, Disabled},
    {2406, Static, "[deg.]", {80, 54, 22, 8}},
    {2407, Static, "Backslope rise, S", {103, 50, 40, 16}, Multiline},
    {1050, Edit, "", {145, 52, 34, 12}, Disabled},
    {1227, Static, "", {182, 54, 20, 8}},

    {2408, GroupBox, "Wall embedment", {7, 66, 197, 83}},
    {2409, Static, "Click to change wall embedment from its", {12, 76, 150, 8}},
    {2410, Static, "adjoining finished grade to top of excavated", {12, 86, 150, 8}},
    {2411, Static, "foundation soil ,    E =", {12, 96, 80, 8}},
    {1225, Button, "&E", {165, 76, 31, 27}},
    {2412, Static, "Hd = Design height = H + E", {12, 130, 150, 8}},

    {2413, GroupBox, "Live Load :", {7, 152, 197, 64}},
    {1170, Radio, "Considered in calculating Tmax for pullout, strength and connection", {15, 162, 185, 16},
     Auto | Group | Multiline},
    {1171, Radio, "Ignored in calculating Tmax", {15, 181, 185, 10}, Auto},
    {1085, Radio, "Considered in calculating Tmax for strength and connection; ignored in pullout",
     {15, 193, 185, 18}, Auto | Multiline},

    {2414, Static, "Calculated eccentricity,  ef,\nof foundation bf\n(based on given data) ", {350, 4, 95, 26},
     Right | Multiline},
    {1457, Edit, "", {447, 12, 46, 12}, Disabled},
    {1228, Static, "", {447, 26, 20, 8}},
    {2566, Static, "", {314, 80, 182, 16}, Multiline},
    {1680, Button, "View/Modify\n&Geometry of \n  Abutment", {309, 111, 52, 35}, Multiline},
    {2334, Static, "", {220, 198, 70, 8}},
    {2335, Static, "", {220, 208, 70, 8}},

    {2416, Static, "S  U  R  C  H  A  R  G  E", {40, 221, 120, 8}},
    {2417, GroupBox, "UNIFORMLY   DISTRIBUTED ", {7, 231, 197, 40}},
    {2418, Static, "Dead load surcharge", {12, 245, 75, 8}},
    {1052, Edit, "", {89, 243, 40, 12}},
    {1787, Static, "", {132, 245, 36, 8}},
    {2419, Static, "Live load surcharge", {12, 259, 75, 8}},
    {1786, Edit, "", {89, 257, 40, 12}},
    {1682, Static, "", {132, 259, 36, 8}},
    {2156, Button, "LS?", {170, 255, 22, 14}},

    {2420, GroupBox, "CONCENTRATED", {210, 231, 283, 40}},
    {2421, Static, "Geometrical properties of KOLV abutment and applied forces,\n can be inputed or modified. ----->",
     {214, 240, 120, 26}, Multiline},
    {1142, Button, "View / Modify", {336, 242, 52, 12}},
    {1053, CheckBox, "Vertical load,  P v", {394, 242, 95, 10}, Auto},
    {1145, Button, "View / Modify", {336, 255, 52, 12}},
    {1056, CheckBox, "Horizontal  Load,  P h", {394, 255, 95, 10}, Auto},

    {1013, Button, "&Default", {7, 278, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {200, 273, 48, 22}},
    {2098, PictureButton, "TRUNCATE", {252, 274, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {365, 278, 55, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {426, 278, 55, 14}},
    {2346, Static, "IDD_BRIDGE_ABUTM", {88, 281, 80, 8}},
};
const fw::DialogTemplate kTemplate{330, "IDD_BRIDGE_ABUTM", " BRIDGE ABUTMENTS - Geometry / Surcharge",
                                   {0, 10, 500, 300}, {"Arial", 8}, kControls};
} // namespace layout

// Enter visits the height, the two surcharges and the two loads. Batter, backslope and rise are
// disabled, and the footing has its own dialog.
constexpr int kEnterChain[] = {1022, 1052, 1786, 1053, 1056};

} // namespace

using On = fw::On<CBridgeAbutm>;
// The two foundation buttons have handlers of their own because the choice also decides whether a
// vertical load is possible, and it changes the soil note and ef.
const fw::EventEntry CBridgeAbutm::kEvents[] = {
    On::Command(1168, &CBridgeAbutm::OnSpreadFooting),
    On::Command(1169, &CBridgeAbutm::OnPiles),
    On::Opens(1680, &CBridgeAbutm::OnGeometry),
    On::KillFocus(1022, &CBridgeAbutm::OnKillfocusHeight),
    On::KillFocus(1052, &CBridgeAbutm::OnKillfocusDead),
    On::KillFocus(1786, &CBridgeAbutm::OnKillfocusLive),
};

// Only the height, the slopes and the surcharges are bound here. The footing and its loads stay in
// the design state, where CAbutmGeometry writes them, and the methods below read them from there
// whenever they need them.
CBridgeAbutm::CBridgeAbutm(fw::Window* parent)
    : structures::StructureDialog(layout::kTemplate, structures::kAbutmentControls, parent)
{
    AddEvents(kEvents);
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1022, m_height, Q::Length, &app.m_abutH);
    BindNumber(1047, m_batter, Q::None, &app.m_abutBatter);
    BindNumber(1049, m_backslope, Q::None, &app.m_abutBackslope);
    BindNumber(1050, m_rise, Q::Length, &app.m_abutBackslopeRise);
    BindNumber(1052, m_dead, Q::Pressure, &app.m_abutDeadSurcharge);
    BindNumber(1786, m_live, Q::Pressure, &app.m_abutLiveSurcharge);
    // Shown only: computed here, stored by OnOK.
    BindNumber(1457, m_ef, Q::Length);
    m_livePercent = app.m_abutLivePercent;
    // The base class has four load slots. The vertical load takes the first and the horizontal
    // load the last; the two in between stay 0, as this dialog has no controls for them.
    m_loads = {app.m_abutHasVerticalLoad, 0, 0, app.m_abutHasHorizontalLoad};
    m_foundation = app.m_abutFoundation;
    SetTruncated({&m_height, &m_dead, &m_live});
    SetEnterChain(kEnterChain);
}

bool CBridgeAbutm::OnInitDialog()
{
    // Piles carry no vertical load here. The flag is cleared before the base class sets up the
    // dialog, so that a stored load does not show as ticked.
    if (m_foundation == ABUT_ON_PILES) VerticalLoad() = 0;
    structures::StructureDialog::OnInitDialog();
    const bool piles = m_foundation == ABUT_ON_PILES;
    // The vertical load can be edited only on a spread footing and when it is switched on. Its
    // check box needs just the spread footing.
    EnableControl(1142, !piles && VerticalLoad() != 0);
    EnableControl(1053, !piles);
    const std::string length = UnitLabel(input::Quantity::Length);
    SetDlgItemText(1226, length);
    SetDlgItemText(1227, length);
    SetDlgItemText(1228, length);
    // Runs after the base call, when the surcharges and load flags it uses are in place, and
    // before UpdateData(false), which puts ef and the soil note on the screen. It can open the
    // eccentricity warning before the user has touched anything.
    ComputeEf();
    BuildSoilNote();
    UpdateData(false);
    return true;
}

void CBridgeAbutm::DoDataExchange(fw::DataExchange& dx)
{
    structures::StructureDialog::DoDataExchange(dx);
    // The member is the position in the group that starts at 1168, so the spread footing comes
    // first and piles second, as in the ABUT_ON constants. The live load buttons start a group of
    // their own at 1170.
    fw::DDX_Radio(dx, 1168, m_foundation);
    fw::DDX_Text(dx, 2566, m_soilNote);
}

void CBridgeAbutm::BuildSoilNote() { m_soilNote = AbutmentSoilNote(m_foundation == ABUT_ON_PILES); }

void CBridgeAbutm::ComputeEf()
{
    // The footing sizes come from the state. The foundation, the load flags and the surcharges are
    // then replaced with those on the screen, so ef follows edits that are not stored yet.
    sizes::AbutmentEfInput in = sizes::AbutmentEfInputOf(theApp());
    in.onPiles = m_foundation == ABUT_ON_PILES;
    in.verticalLoad = VerticalLoad() != 0;
    in.horizontalLoad = HorizontalLoad() != 0;
    const double fp = FactorOf(input::Quantity::Pressure);
    // The input is in the units of the state, so the surcharges are converted back from display
    // units, while the result is multiplied by the length factor further down.
    in.deadSurcharge = m_dead / fp;
    in.liveSurcharge = m_live / fp;
    const sizes::AbutmentEf ef = sizes::AbutmentEccentricity(in);
    // The warning only informs: ef is still shown afterwards and nothing is refused. It comes up
    // on each call that finds the eccentricity excessive, so every new call to ComputeEf may open
    // a dialog.
    if (ef.excessive) {
        CWarning19 warning;
        warning.m_ratio = ef.ratio;
        warning.DoModal();
    }
    // m_ef holds the rounded display value, and OnOK stores this one. The state therefore agrees
    // with what the user saw and not with the unrounded result.
    m_ef = sizes::RoundEfForDisplay(ef.ef * FactorOf(input::Quantity::Length));
}

void CBridgeAbutm::AfterAbutmentLoad() { ComputeEf(); }

double CBridgeAbutm::LoadDistance() const
{
    const CQzApp& app = theApp();
    // Taken from the state because the geometry dialog writes the footing there, then converted to
    // display units for the limits. With d = 1.45, b = 0.2 and fw = 0.5 in metres it is 1.45 - 0.2
    // - 0.25 = 1.0.
    return (app.m_abutD - app.m_abutB - app.m_abutFw / 2.0) * FactorOf(input::Quantity::Length);
}

// The vertical loads must stand at least 1.0 m (3.28 ft) from the back of the wall.
bool CBridgeAbutm::LoadTooClose()
{
    // Without a vertical load there is nothing to place, so any footing is accepted.
    if (VerticalLoad() != 1) return false;
    const double e = LoadDistance();
    // Returns true once the message has been shown, so the caller only has to stay open. A
    // distance equal to the limit passes.
    if (!Imperial() && e < 1.0) {
        ShowMessage([](CPolicing& p) { p.SetError422(); });
        return true;
    }
    if (Imperial() && e < 3.28) {
        ShowMessage([](CPolicing& p) { p.SetError423(); });
        return true;
    }
    return false;
}

void CBridgeAbutm::ApplyDefaults()
{
    // The Imperial default is converted from 4.5 m, unlike the round numbers of the back-to-back
    // dialog.
    m_height = 4.5 * FactorOf(input::Quantity::Length);
    m_batter = m_backslope = m_rise = 0.0;
    m_dead = m_live = 0.0;
    // Only the vertical load is on by default, which fits the spread footing set below. The sizes
    // of the footing are in the state and are not reset here.
    m_loads = {1, 0, 0, 0};
    m_foundation = ABUT_ON_SPREAD_FOOTING;
    // ef follows the defaults, so that OK never stores a stale one.
    ComputeEf();
}

double CBridgeAbutm::DrawingSpan() const { return m_height + EmbedmentShown(); }

void CBridgeAbutm::Draw(fw::DC& dc, const structures::DrawingFrame&)
{
    const CQzApp& app = theApp();
    // The height, the embedment and the surcharges are in display units already. What is read from
    // the state has to be scaled first: lengths by one factor, forces per length by the other.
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
    p.vertical = VerticalLoad() != 0;
    p.horizontal = HorizontalLoad() != 0;
    p.piles = m_foundation == ABUT_ON_PILES;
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
    // Filled by position. The bench and the slope height are lengths and are scaled; the slope
    // angle is passed as it is stored.
    p.front = {app.m_designMethod, app.m_frontSlopeKind, app.m_frontSoilSloping, app.m_frontBenchBs * fl,
               app.m_frontSlopeHs * fl, app.m_frontSlopeAngle};
    p.originX = Shared().originX;
    p.originY = Shared().originY;
    structures::DrawBridgeAbutment(dc, p);
}

void CBridgeAbutm::OnSpreadFooting()
{
    // The edits are read before anything changes, because UpdateData(false) below rewrites them
    // all and would drop a number just typed. The foundation is set after the read so that the
    // read cannot overwrite it.
    ReadQuietly();
    m_foundation = ABUT_ON_SPREAD_FOOTING;
    BuildSoilNote();
    ComputeEf();
    UpdateData(false);
    EnableControl(1142, true);
    EnableControl(1053, true);
    RepaintDrawing();
}

void CBridgeAbutm::OnPiles()
{
    ReadQuietly();
    m_foundation = ABUT_ON_PILES;
    BuildSoilNote();
    EnableControl(1142, false);
    EnableControl(1053, false);
    // Must come before ComputeEf, which takes the load flag from here, and before
    // UpdateData(false), which clears the tick. Going back to a spread footing does not bring the
    // load back.
    VerticalLoad() = 0;
    ComputeEf();
    UpdateData(false);
    RepaintDrawing();
}

void CBridgeAbutm::OnGeometry()
{
    if (!UpdateData(true)) return;
    CAbutmGeometry geometry(this);
    // The geometry dialog needs the flag as it is on the screen, which may differ from the one in
    // the state until OK.
    geometry.m_verticalLoad = VerticalLoad();
    // The result is not looked at: on OK that dialog has written the footing into the state
    // itself, and ef is worked out again from there in either case.
    geometry.DoModal();
    ComputeEf();
    UpdateData(false);
    RepaintDrawing();
}

void CBridgeAbutm::OnKillfocusHeight()
{
    if (!UpdateData(true)) return;
    RepaintDrawing();
}

void CBridgeAbutm::SurchargeLeft(int id)
{
    if (!UpdateData(true)) return;
    // The result is ignored on purpose of the flow here: a negative surcharge brings its message,
    // but ef and the drawing are still refreshed, and OkChecks refuses the value again at OK.
    PassesChecksOf(id);
    RepaintDrawing();
    ComputeEf();
    // Needed after ComputeEf, which changes only the member; without it the ef edit would keep the
    // old number.
    UpdateData(false);
}

void CBridgeAbutm::OnKillfocusDead() { SurchargeLeft(1052); }
void CBridgeAbutm::OnKillfocusLive() { SurchargeLeft(1786); }

std::vector<input::OkCheck> CBridgeAbutm::OkChecks()
{
    const double fl = FactorOf(input::Quantity::Length);
    const CQzApp& app = theApp();
    const bool imperial = Imperial();
    const double e = LoadDistance();
    // The checks on the footing read the state, which is metric, so only the Imperial limits need
    // the factor. The limits are not exact conversions: a cf of 0.15 m passes in SI, but is about
    // 0.49 ft and fails the 0.5 of Imperial. The factor, the unit flag and e are captured by value
    // because the locals are gone when the checks run.
    return {
        {[this, imperial, e] { return VerticalLoad() == 1 && !imperial && e < 1.0; }, [](CPolicing& p) { p.SetError422(); }},
        {[this, imperial, e] { return VerticalLoad() == 1 && imperial && e < 3.28; }, [](CPolicing& p) { p.SetError423(); }},
        {[&app] { return app.m_abutD < app.m_abutFw; }, [](CPolicing& p) { p.SetError424(); }},
        {[&app, imperial] { return !imperial && app.m_abutCf < 0.15; }, [](CPolicing& p) { p.SetError415(); }},
        {[&app, imperial, fl] { return imperial && app.m_abutCf * fl < 0.5; }, [](CPolicing& p) { p.SetError416(); }},
        // A negative surcharge, refused as its edit is left and at OK.
        {[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError425(); }, 0, 1052, true},
        {[this] { return m_live < 0.0; }, [](CPolicing& p) { p.SetError425(); }, 0, 1786, true},
    };
}

void CBridgeAbutm::OnOK()
{
    const double fl = FactorOf(input::Quantity::Length);
    // Nothing is written before this point, so a failed check leaves the stored abutment as it
    // was.
    if (!OkPasses()) return;
    // Whole percent of live load in the uniform surcharge, with the fraction dropped: dead 20 and
    // live 10 give 33. With a dead load of 0.001 or less it is 100, so two zeros never lead to a
    // division by 0.
    m_livePercent = m_dead > 0.001 ? static_cast<int>(100.0 * m_live / (m_live + m_dead)) : 100;
    CQzApp& state = theApp();
    StoreNumbers();
    state.m_abutLivePercent = m_livePercent;
    state.m_abutHasVerticalLoad = VerticalLoad();
    // The seat's vertical load is the wall's strip load.
    state.m_hasStripLoad = VerticalLoad();
    state.m_abutHasHorizontalLoad = HorizontalLoad();
    state.m_abutFoundation = m_foundation;
    state.m_liveLoadTmaxOption = m_liveTmaxOption;
    // ef was bound without a field in the state, so StoreNumbers has nowhere to put it. It is
    // converted back and stored here.
    state.m_abutEfLrfd = m_ef / fl;
    // Under AASHTO 2007 the ASD eccentricity is left as it is; under the other methods both fields
    // get the same value.
    if (state.m_designMethod != METHOD_AASHTO_2007) state.m_abutEfAsd = m_ef / fl;
    EndDialog(fw::IDOK);
}

void CBridgeAbutm::OnCancel()
{
    // Picks up the current tick of the vertical load, so that switching the load off is enough to
    // let Cancel through.
    ReadQuietly();
    // Even Cancel is held back here. The geometry dialog only warns about a load too close to the
    // wall and has already written that footing into the state, so leaving this dialog without
    // storing would not undo it.
    if (LoadTooClose()) return;
    EndDialog(fw::IDCANCEL);
}
