// Dialog 333: back-to-back walls.

#include "structures/CBackToBack.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/SizeChecks.h"
#include "messages/CPolicing.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"
#include "structures/BackToBackDrawing.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Batter, backslope and rise are disabled edits, yet they are bound, drawn and checked like the
// others. The captions of the L row, 1871 and 1229, are replaced in OnInitDialog according to the
// mode.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "G  E  O  M  E  T  R  Y ", {61, 4, 90, 8}},
    {2402, Static, "Height,  H", {7, 16, 34, 8}},
    {1022, Edit, "", {43, 14, 34, 12}},
    {1226, Static, "", {80, 16, 20, 8}},
    {2403, Static, "Backslope,", {105, 16, 38, 8}},
    {1049, Edit, "", {145, 14, 34, 12}, Disabled},
    {2404, Static, "[deg.]", {182, 16, 22, 8}},
    {2405, Static, "Batter,", {7, 32, 34, 8}},
    {1047, Edit, "", {43, 30, 34, 12}, Disabled},
    {2406, Static, "[deg.]", {80, 32, 22, 8}},
    {2407, Static, "Backslope rise,   S", {103, 28, 40, 16}, Multiline},
    {1050, Edit, "", {145, 30, 34, 12}, Disabled},
    {1227, Static, "", {182, 32, 20, 8}},
    {2408, Static, "Distance between walls, W t W", {7, 48, 110, 8}},
    {1836, Edit, "", {145, 46, 34, 12}},
    {1228, Static, "", {182, 48, 20, 8}},
    {1871, Static, "Reinforcement soil ( length= L )", {7, 64, 110, 8}},
    {1295, Edit, "", {145, 62, 34, 12}},
    {1229, Static, "", {182, 64, 20, 8}},
    {1792, PictureButton, "WTW_NOTE", {210, 14, 40, 24}},

    {2409, GroupBox, "Wall embedment", {7, 74, 200, 70}},
    // E is painted at (0.182 w, 0.33 h), right of "E =".
    {2410, Static, "Click to change wall embedment from its", {12, 84, 150, 8}},
    {2411, Static, "adjoining finished grade to top of excavated", {12, 92, 150, 8}},
    {2412, Static, "foundation soil ,    E =", {8, 100, 80, 8}, Right},
    {1225, Button, "&E", {165, 88, 31, 27}},
    {2413, Static, "Hd = Design height = H + E", {12, 130, 150, 8}},

    {2414, GroupBox, "Live Load :", {7, 148, 200, 58}},
    {1168, Radio, "Considered in calculating Tmax for pullout, strength and connection", {13, 157, 190, 16},
     Auto | Group | Multiline},
    {1169, Radio, "Ignored in calculating Tmax", {13, 174, 190, 10}, Auto},
    {1085, Radio, "Considered in calculating Tmax for strength and connection; ignored in pullout",
     {13, 185, 190, 18}, Auto | Multiline},

    {2415, Static, "S  U  R  C  H  A  R  G  E", {50, 210, 110, 8}},
    {2416, GroupBox, "UNIFORMLY   DISTRIBUTED ", {7, 220, 200, 48}},
    {2417, Static, "Dead load surcharge", {12, 234, 75, 8}},
    {1052, Edit, "", {89, 232, 40, 12}},
    {1787, Static, "", {132, 234, 36, 8}},
    {2418, Static, "Live load surcharge", {12, 250, 75, 8}},
    {1786, Edit, "", {89, 248, 40, 12}},
    {1682, Static, "", {132, 250, 36, 8}},
    {2156, Button, "LS?", {172, 247, 22, 14}},
    {2419, GroupBox, "CONCENTRATED", {212, 206, 281, 66}},
    {1053, CheckBox, "Strip  Load,  P v", {218, 217, 110, 10}, Auto},
    {1142, Button, "View / Modify", {334, 216, 52, 12}},
    {1054, CheckBox, "Isolated  Load,  P v '", {218, 230, 110, 10}, Auto},
    {1143, Button, "View / Modify", {334, 229, 52, 12}},
    {1055, CheckBox, "Point  Load,    P v '", {218, 243, 110, 10}, Auto},
    {1144, Button, "View / Modify", {334, 242, 52, 12}},
    {1056, CheckBox, "Horizontal  Load,  P h", {218, 256, 110, 10}, Auto},
    {1145, Button, "View / Modify", {334, 255, 52, 12}},
    {2334, Static, "", {400, 218, 80, 8}},
    {2335, Static, "", {400, 230, 80, 8}},

    {1013, Button, "&Default", {7, 278, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {200, 273, 48, 22}},
    {2098, PictureButton, "TRUNCATE", {252, 274, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {365, 278, 55, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {426, 278, 55, 14}},
    {2346, Static, "IDD_BACKtoBACK", {88, 281, 80, 8}},
};
const fw::DialogTemplate kTemplate{333, "IDD_BACKtoBACK", "  BACK TO BACK  -  Geometry / Surcharge",
                                   {0, 10, 500, 300}, {"Arial", 8}, kControls};
} // namespace layout

// Enter goes through the sizes, then the two surcharges, then the four load check boxes. The
// disabled edits are left out.
constexpr int kEnterChain[] = {1022, 1836, 1295, 1052, 1786, 1053, 1054, 1055, 1056};

} // namespace

using On = fw::On<CBackToBack>;
// These come on top of the events of the base class. The height has its own handler because its
// bounds are tested as soon as the edit is left; the other sizes wait for OK.
const fw::EventEntry CBackToBack::kEvents[] = {
    On::KillFocus(1022, &CBackToBack::OnKillfocusHeight),
    On::KillFocus(1836, &CBackToBack::OnKillfocusOther),
    On::KillFocus(1295, &CBackToBack::OnKillfocusOther),
    On::KillFocus(1052, &CBackToBack::OnKillfocusOther),
    On::KillFocus(1786, &CBackToBack::OnKillfocusOther),
    On::Command(1792, &CBackToBack::OnNotes),
};

// The base class gets the list of controls this dialog shares with the other structure dialogs.
// What is bound here is particular to back-to-back walls and goes to the m_b2b fields of the
// state.
CBackToBack::CBackToBack(fw::Window* parent)
    : structures::StructureDialog(layout::kTemplate, structures::kBackToBackControls, parent)
{
    AddEvents(kEvents);
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1022, m_height, Q::Length, &app.m_b2bH);
    BindNumber(1047, m_batter, Q::None, &app.m_b2bBatter);
    BindNumber(1049, m_backslope, Q::None, &app.m_b2bBackslope);
    BindNumber(1050, m_rise, Q::Length, &app.m_b2bBackslopeRise);
    BindNumber(1836, m_distanceW, Q::Length, &app.m_b2bDistanceW);
    BindNumber(1295, m_lengthL, Q::Length, &app.m_b2bReinfLength);
    BindNumber(1052, m_dead, Q::Pressure, &app.m_b2bDeadSurcharge);
    BindNumber(1786, m_live, Q::Pressure, &app.m_b2bLiveSurcharge);
    // The order is strip, isolated, point, horizontal. OkChecks and OnOK use the same indices 0 to
    // 3, so a change of order has to be made in all three.
    m_loads = {app.m_b2bHasStripLoad, app.m_b2bHasIsolatedLoad, app.m_b2bHasPointLoad, app.m_b2bHasHorizontalLoad};
    SetTruncated({&m_height, &m_dead, &m_live, &m_distanceW, &m_lengthL});
    SetEnterChain(kEnterChain);
}

bool CBackToBack::Analysis() const { return theApp().m_mode == MODE_ANALYSIS; }

bool CBackToBack::OnInitDialog()
{
    const std::string length = UnitLabel(input::Quantity::Length);
    // 1229, the unit of L, is not in this loop because it is blank in DESIGN.
    for (int id : {1226, 1227, 1228}) SetDlgItemText(id, length);
    // L belongs to ANALYSIS; in DESIGN the layout is designed.
    const bool analysis = Analysis();
    // The edit is hidden but stays bound, so m_lengthL still holds a value in DESIGN. OnOK has to
    // allow for that.
    ShowControl(1295, analysis);
    SetDlgItemText(1229, analysis ? length : " ");
    SetDlgItemText(1871, analysis ? "Reinforcement length, L" : " ");
    return structures::StructureDialog::OnInitDialog();
}

void CBackToBack::ApplyDefaults()
{
    // Each unit system has its own round numbers, not conversions: 4.5 m would be about 14.8 ft,
    // not 15. In both, W is twice L (10 = 2 x 5, 32 = 2 x 16), so the reinforcement of the two
    // walls just meets in the middle.
    const bool imperial = Imperial();
    m_height = imperial ? 15.0 : 4.5;
    m_distanceW = imperial ? 32.0 : 10.0;
    m_lengthL = imperial ? 16.0 : 5.0;
    m_batter = m_backslope = m_rise = m_dead = m_live = 0.0;
    m_loads = {};
}

double CBackToBack::DrawingSpan() const { return m_height + EmbedmentShown(); }

// The picture is filled with display units straight from the members, so it shows edits that are
// not stored yet. L is passed in both modes, together with the flag that tells them apart.
void CBackToBack::Draw(fw::DC& dc, const structures::DrawingFrame&)
{
    structures::BackToBackPicture p;
    p.width = m_clientWidth;
    p.height = m_clientHeight;
    p.imperial = Imperial();
    p.analysis = Analysis();
    p.H = m_height;
    p.E = EmbedmentShown();
    p.batter = m_batter;
    p.backslope = m_backslope;
    p.rise = m_rise;
    p.dead = m_dead;
    p.live = m_live;
    p.W = m_distanceW;
    p.L = m_lengthL;
    p.loads = Loads();
    p.front = FrontGroundShown();
    structures::DrawBackToBack(dc, p);
}

void CBackToBack::OnKillfocusHeight()
{
    if (!UpdateData(true)) return;
    // A height out of bounds is reported here and the drawing keeps its last state, so it is not
    // drawn with a refused height.
    if (!PassesChecksOf(1022)) return;
    RepaintDrawing();
}

void CBackToBack::OnKillfocusOther()
{
    if (!UpdateData(true)) return;
    RepaintDrawing();
}

void CBackToBack::OnNotes()
{
    CBackToBackNote note;
    note.DoModal();
}

// The sizes of the table shared with the run (H is tested, too, as its
// edit is left; the loads as the state holds them), then the surcharges
// and the rise.
std::vector<input::OkCheck> CBackToBack::OkChecks()
{
    const CQzApp& app = theApp();
    // Starts from what the state holds and replaces the values this dialog edits with those on the
    // screen. The rest, such as the positions of the loads, has to come from the state because it
    // has no member here.
    sizes::BackToBack shown = sizes::BackToBackOf(app);
    shown.imperial = Imperial();
    shown.analysis = Analysis();
    shown.H = m_height;
    shown.W = m_distanceW;
    shown.L = m_lengthL;
    // Whether a load is present comes from the check boxes, not from the state: a load just
    // unticked is passed as absent although the state still has it until OK.
    for (int k = 0; k < 4; ++k) shown.loads[k] = m_loads[k];
    std::vector<input::OkCheck> checks = input::SizeChecks(sizes::BackToBackBounds(), shown);
    // The message names neither surcharge: the keys go to the one below 0.
    checks.push_back({[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1052});
    // Zero is allowed for both surcharges; only a value below 0 fails.
    checks.push_back({[this] { return m_live < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1786});
    checks.push_back({[this] { return m_rise < 0.0; }, [](CPolicing& p) { p.SetError669(); }, 0, 1050});
    return checks;
}

// A backslope steeper than the retained soil's friction angle first: both
// of the warning's buttons only close it; the dialog stays open.
std::vector<fw::FieldCheck> CBackToBack::Checks()
{
    // Both angles are in degrees. With a friction angle of 30 a backslope of 35 warns, and one of
    // exactly 30 does not.
    std::vector<fw::FieldCheck> checks = {
        {1049, [this] { return theApp().m_phiRetained < m_backslope; }, [] { CBataLessThanPhi().DoModal(); }}};
    // The base version is named in full because a plain call to Checks() would come back to this
    // method without end. Its checks are added after the backslope, which is therefore tested
    // first.
    for (fw::FieldCheck& check : input::InputDialog::Checks()) checks.push_back(std::move(check));
    return checks;
}

void CBackToBack::OnOK()
{
    if (!OkPasses()) return;
    const bool analysis = Analysis();
    // Share of the live load in the uniform surcharge, cut to a whole percent: dead 10 and live 5
    // give 33. Without a dead load it is set to 100, which also avoids dividing 0 by 0 when both
    // are 0.
    m_livePercent = m_dead > 0.001 ? static_cast<int>(m_live * 100.0 / (m_dead + m_live)) : 100;
    CQzApp& state = theApp();
    // L has to be saved before StoreNumbers, which writes every bound number, the hidden one
    // included.
    const double storedL = state.m_b2bReinfLength;
    StoreNumbers();
    // Hidden in DESIGN: L goes back exactly as it came.
    if (!analysis) state.m_b2bReinfLength = storedL;
    // The percentage, the load flags and the Tmax option are not bound numbers, so StoreNumbers
    // leaves them out and they are written one by one.
    state.m_b2bLivePercent = m_livePercent;
    state.m_b2bHasStripLoad = m_loads[0];
    state.m_b2bHasIsolatedLoad = m_loads[1];
    state.m_b2bHasPointLoad = m_loads[2];
    state.m_b2bHasHorizontalLoad = m_loads[3];
    state.m_liveLoadTmaxOption = m_liveTmaxOption;
    EndDialog(fw::IDOK);
}
