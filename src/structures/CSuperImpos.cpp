// Dialog 331: superimposed walls.

#include "structures/CSuperImpos.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/SizeChecks.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"
#include "structures/SuperimposedDrawing.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Batter (1047) and total height (1024) are Disabled; the total comes from ComputeTotal. The text
// of 2266 is a sample that the data exchange replaces with m_s2StarLabel. Check boxes 1053 to 1056
// stand in the order of m_loads[0] to m_loads[3]: strip, isolated, point, horizontal.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "G  E  O  M  E  T  R  Y ", {61, 2, 90, 8}},
    {2402, Static, "Height,  H1", {7, 14, 40, 8}},
    {1822, Edit, "", {48, 12, 34, 12}},
    {1226, Static, "", {85, 14, 16, 8}},
    {2403, Static, "Backslope1,", {104, 14, 42, 8}},
    {1049, Edit, "", {148, 12, 30, 12}},
    {2404, Static, "[deg.]", {181, 14, 22, 8}},
    {2405, Static, "Batter,", {7, 28, 40, 8}},
    {1047, Edit, "", {48, 26, 34, 12}, Disabled},
    {2406, Static, "[deg.]", {85, 28, 21, 8}},
    {2407, Static, "Backslope rise, S1", {108, 24, 39, 16}, Multiline},
    {1050, Edit, "", {148, 26, 30, 12}},
    {1227, Static, "", {181, 28, 16, 8}},
    {2408, Static, "Height,  H2", {7, 42, 40, 8}},
    {1023, Edit, "", {48, 40, 34, 12}},
    {1228, Static, "", {85, 42, 16, 8}},
    {2409, Static, "Backslope2,", {104, 42, 42, 8}},
    {1051, Edit, "", {148, 40, 30, 12}},
    {2410, Static, "[deg.]", {181, 42, 22, 8}},
    {2411, Static, "Offset of upper\nsegment from lower", {7, 54, 62, 24}, Multiline},
    {1823, Edit, "", {70, 58, 24, 12}},
    {1230, Static, "", {95, 60, 13, 8}},
    {2412, Static, "Backslope rise, S2", {109, 54, 37, 16}, Multiline},
    {1057, Edit, "", {148, 55, 30, 12}},
    {1231, Static, "", {181, 57, 16, 8}},
    {2413, Static, "H = Total height = H1 + H2 + S2 *=", {7, 81, 122, 8}},
    {1024, Edit, "", {130, 79, 34, 12}, Disabled},
    {1229, Static, "", {167, 81, 16, 8}},
    {2266, Static, "(S2* = 123.45 ft.)", {130, 91, 76, 8}},

    {2414, GroupBox, "Wall embedment", {7, 99, 200, 59}},
    {2415, Static, "Click to change wall embedment from its", {12, 108, 150, 8}},
    {2416, Static, "adjoining finished grade to top of excavated", {12, 116, 150, 8}},
    // E2 and E1 are painted at (0.18 w, 0.405 h) and (0.28 w, 0.405 h), the lines sitting below the group's title.
    {2418, Static, "foundation soil ,   E2=", {10, 124, 74, 8}, Right},
    {2419, Static, "E1=", {108, 124, 24, 8}, Right},
    {1225, Button, "E1, E2", {165, 106, 34, 22}},
    {2420, Static, "Hd = Design height = H + E2", {12, 143, 150, 8}},

    {2421, GroupBox, "Live Load :", {7, 162, 200, 50}},
    {1168, Radio, "Considered in calculating Tmax for pullout, strength and connection", {13, 170, 190, 16},
     Auto | Group | Multiline},
    {1169, Radio, "Ignored in calculating Tmax", {13, 186, 190, 9}, Auto},
    {1085, Radio, "Considered in calculating Tmax for strength and connection; ignored in pullout",
     {13, 195, 190, 16}, Auto | Multiline},

    {2422, Static, "S  U  R  C  H  A  R  G  E", {50, 216, 110, 8}},
    {2423, GroupBox, "UNIFORMLY   DISTRIBUTED ", {7, 234, 200, 46}},
    {2424, Static, "Dead load surcharge", {12, 250, 75, 8}},
    {1052, Edit, "", {89, 248, 40, 12}},
    {1787, Static, "", {132, 250, 36, 8}},
    {2425, Static, "Live load surcharge", {12, 264, 75, 8}},
    {1786, Edit, "", {89, 262, 40, 12}},
    {1682, Static, "", {132, 264, 36, 8}},
    {2156, Button, "LS?", {172, 261, 22, 14}},
    {2426, GroupBox, "CONCENTRATED", {212, 214, 256, 66}},
    {1053, CheckBox, "Strip  Load,  P v", {218, 225, 110, 10}, Auto},
    {1142, Button, "View / Modify", {334, 224, 52, 12}},
    {1054, CheckBox, "Isolated  Load,  P v '", {218, 238, 110, 10}, Auto},
    {1143, Button, "View / Modify", {334, 237, 52, 12}},
    {1055, CheckBox, "Point  Load,    P v '", {218, 251, 110, 10}, Auto},
    {1144, Button, "View / Modify", {334, 250, 52, 12}},
    {1056, CheckBox, "Horizontal  Load,  P h", {218, 264, 110, 10}, Auto},
    {1145, Button, "View / Modify", {334, 263, 52, 12}},
    {2334, Static, "", {394, 226, 70, 8}},
    {2335, Static, "", {394, 238, 70, 8}},

    {1013, Button, "&Default", {7, 286, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {200, 283, 48, 20}},
    {2098, PictureButton, "TRUNCATE", {252, 283, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {350, 286, 55, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {411, 286, 55, 14}},
    {2346, Static, "IDD_SUPER_IMPOS", {80, 289, 80, 8}},
};
// The painted E values depend on this size: 0.18 of 475 is 85.5, just right of the "E2=" label
// ending at 84; 0.28 of 475 is 133, just right of "E1=" ending at 132; 0.405 of 306 is about 124,
// the top of both labels.
const fw::DialogTemplate kTemplate{331, "IDD_SUPER_IMPOS", "  SUPER  IMPOSED  WALL -  Geometry / Surcharge",
                                   {0, 0, 475, 306}, {"Arial", 8}, kControls};
} // namespace layout

// Runs through the lower wall, the upper wall, the surcharges and the load boxes; the two disabled
// edits are left out.
constexpr int kEnterChain[] = {1822, 1049, 1050, 1023, 1051, 1823, 1057, 1052, 1786, 1053, 1054, 1055, 1056};

} // namespace

using On = fw::On<CSuperImpos>;
// The seven geometry edits share a handler that recomputes the total height. The surcharges do not
// enter that total, so their handler just reads and repaints.
const fw::EventEntry CSuperImpos::kEvents[] = {
    On::KillFocus(1822, &CSuperImpos::OnKillfocusGeometry), On::KillFocus(1023, &CSuperImpos::OnKillfocusGeometry),
    On::KillFocus(1049, &CSuperImpos::OnKillfocusGeometry), On::KillFocus(1051, &CSuperImpos::OnKillfocusGeometry),
    On::KillFocus(1050, &CSuperImpos::OnKillfocusGeometry), On::KillFocus(1057, &CSuperImpos::OnKillfocusGeometry),
    On::KillFocus(1823, &CSuperImpos::OnKillfocusGeometry), On::KillFocus(1052, &CSuperImpos::OnKillfocusSurcharge),
    On::KillFocus(1786, &CSuperImpos::OnKillfocusSurcharge),
};

CSuperImpos::CSuperImpos(fw::Window* parent)
    : structures::StructureDialog(layout::kTemplate, structures::kSuperimposedControls, parent)
{
    AddEvents(kEvents);
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1822, m_h1, Q::Length, &app.m_superH1);
    BindNumber(1047, m_batter, Q::None, &app.m_superBatter);
    BindNumber(1049, m_beta1, Q::None, &app.m_superBackslope1);
    BindNumber(1050, m_s1, Q::Length, &app.m_superBackslopeRise1);
    BindNumber(1023, m_h2, Q::Length, &app.m_superH2);
    BindNumber(1051, m_beta2, Q::None, &app.m_superBackslope2);
    BindNumber(1823, m_offset, Q::Length, &app.m_superOffset);
    BindNumber(1057, m_s2, Q::Length, &app.m_superBackslopeRise2);
    // Bound although it cannot be typed, so that StoreNumbers saves the total along with the
    // numbers it is derived from.
    BindNumber(1024, m_total, Q::Length, &app.m_superHTotal);
    BindNumber(1052, m_dead, Q::Pressure, &app.m_superDeadSurcharge);
    BindNumber(1786, m_live, Q::Pressure, &app.m_superLiveSurcharge);
    m_livePercent = app.m_superLivePercent;
    m_loads = {app.m_superHasStripLoad, app.m_superHasIsolatedLoad, app.m_superHasPointLoad,
               app.m_superHasHorizontalLoad};
    // Lengths and surcharges are registered for truncation; the batter and the two backslope
    // angles are not.
    SetTruncated({&m_h1, &m_h2, &m_total, &m_s1, &m_s2, &m_offset, &m_dead, &m_live});
    SetEnterChain(kEnterChain);
}

bool CSuperImpos::OnInitDialog()
{
    const std::string length = UnitLabel(input::Quantity::Length);
    for (int id : {1226, 1227, 1228, 1229, 1230, 1231}) SetDlgItemText(id, length);
    // E1 is kept in the design state, not in a member of its own, so its opening value is saved
    // here for OnCancel to put back.
    m_openingE1 = theApp().m_embedmentE1;
    structures::StructureDialog::OnInitDialog();
    // Has to follow the base class's initialisation, so that the total is worked out from the
    // numbers the dialog opens with; the transfer after it shows the total and the S2* label.
    ComputeTotal();
    UpdateData(false);
    return true;
}

void CSuperImpos::DoDataExchange(fw::DataExchange& dx)
{
    structures::StructureDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 2266, m_s2StarLabel);
}

void CSuperImpos::ComputeTotal()
{
    // One call yields S2*, the total and the label, so the three cannot drift apart. The lower
    // wall's backslope and rise are not among the inputs. The results stay in the members until
    // the caller runs UpdateData(false).
    const structures::SuperimposedHeights r =
        structures::SuperimposedTotal(m_h1, m_h2, m_s2, m_offset, m_beta2, Imperial());
    m_s2Star = r.s2Star;
    m_total = r.total;
    m_s2StarLabel = r.label;
}

void CSuperImpos::ApplyDefaults()
{
    const bool imperial = Imperial();
    m_h1 = imperial ? 8.0 : 2.5;
    m_h2 = imperial ? 6.5 : 2.0;
    // The rise must not be zero here, because the default lower backslope of 20 degrees with S1 =
    // 0 would be refused by the last check of OkChecks. The upper wall starts level, so its rise
    // can be 0.
    m_s1 = imperial ? 6.5 : 2.0;
    m_batter = 0.0;
    m_beta1 = 20.0;
    m_beta2 = 0.0;
    m_s2 = 0.0;
    m_offset = 0.5; // 0.5 ft under Imperial units too
    m_dead = m_live = 0.0;
    m_loads = {};
    // Comes last, since S2*, the total and the label depend on the heights, rise, offset and angle
    // set above.
    ComputeTotal();
}

// Uses the computed S2*, not the entered S2, and adds the embedment so that the part below grade
// fits the drawing as well.
double CSuperImpos::DrawingSpan() const { return m_h1 + m_h2 + m_s2Star + EmbedmentShown(); }

void CSuperImpos::Draw(fw::DC& dc, const structures::DrawingFrame&)
{
    structures::SuperimposedPicture p;
    p.width = m_clientWidth;
    p.height = m_clientHeight;
    p.imperial = Imperial();
    p.H1 = m_h1;
    p.H2 = m_h2;
    p.S1 = m_s1;
    p.S2 = m_s2;
    p.D = m_offset;
    p.beta1 = m_beta1;
    p.beta2 = m_beta2;
    p.batter = m_batter;
    p.s2Star = m_s2Star;
    p.total = m_total;
    p.dead = m_dead;
    p.live = m_live;
    p.E2 = EmbedmentShown();
    // E1 comes straight from the design state and needs the length factor; the dialog's own
    // members are in display units already.
    p.E1 = theApp().m_embedmentE1 * FactorOf(input::Quantity::Length);
    p.loads = Loads();
    p.front = FrontGroundShown();
    structures::DrawSuperimposed(dc, p);
}

void CSuperImpos::OnKillfocusGeometry()
{
    if (!UpdateData(true)) return;
    // Order matters: the edits are read, the total is derived from them, the result is written
    // back, and then the picture is drawn from it. If the read fails, the old total and drawing
    // stay.
    ComputeTotal();
    UpdateData(false);
    RepaintDrawing();
}

void CSuperImpos::OnKillfocusSurcharge()
{
    if (!UpdateData(true)) return;
    RepaintDrawing();
}

// The sizes and angles of the table shared with the run, on what the
// fields hold: each wall at least as high as a simple wall may be, then
// (after the bench) the angles, the backslope rises and the offset; then
// the surcharges and the rise.
std::vector<input::OkCheck> CSuperImpos::OkChecks()
{
    // Brought to display units once, so that it can be compared with m_s2Star, which is worked out
    // from the fields.
    const double e1 = theApp().m_embedmentE1 * FactorOf(input::Quantity::Length);
    // Filled by position: after the unit system come seven lengths and angles of the same type
    // plus the last backslope, so swapping two would still compile and test the wrong field.
    const sizes::Superimposed shown{Imperial(), m_h1, m_h2, m_s1, m_s2, m_offset, m_batter, m_beta1, m_beta2};
    const std::span<const sizes::Bound<sizes::Superimposed>> sizeBounds = sizes::SuperimposedBounds();
    // The first two entries of the shared table must stay the two wall heights, because the table
    // is split by position here to place the bench check between the heights and the rest.
    std::vector<input::OkCheck> checks = input::SizeChecks(sizeBounds.first(2), shown);
    // E1 may equal S2* but not exceed it: with S2* = 1.0, an E1 of 1.0 passes and 1.2 is refused.
    checks.push_back({[this, e1] { return e1 > m_s2Star; }, [](CPolicing& p) { p.SetError400(); }});
    for (input::OkCheck& check : input::SizeChecks(sizeBounds.subspan(2), shown)) checks.push_back(std::move(check));
    // The message names neither surcharge: the keys go to the one below 0.
    checks.push_back({[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1052});
    // Unlike the surcharge checks of CBridgeAbutm_NHI, these two do not carry the final true that
    // has a check run as the edit is left; OnKillfocusSurcharge runs no checks either, so a
    // negative value is refused at OK.
    checks.push_back({[this] { return m_live < 0.0; }, [](CPolicing& p) { p.SetError671(); }, 0, 1786});
    // A slope needs a rise: the lower wall's rise is what is left out.
    checks.push_back({[this] { return m_s1 < 0.001 && m_beta1 > 0.001; }, [](CPolicing& p) { p.SetError672(); }, 0,
                      1050});
    return checks;
}

void CSuperImpos::OnOK()
{
    if (!OkPasses()) return;
    // Live share in whole percent, truncated: dead 100 and live 200 give 66. A dead surcharge of
    // 0.001 or less gives 100 without dividing.
    m_livePercent = m_dead > 0.001 ? static_cast<int>(100.0 * m_live / (m_dead + m_live)) : 100;
    CQzApp& state = theApp();
    StoreNumbers();
    state.m_superLivePercent = m_livePercent;
    // The load switches, the percentage and the Tmax option are not bound numbers, so StoreNumbers
    // leaves them out and they are stored one by one. The indices must match the order in which
    // the constructor filled m_loads.
    state.m_superHasStripLoad = m_loads[0];
    state.m_superHasIsolatedLoad = m_loads[1];
    state.m_superHasPointLoad = m_loads[2];
    state.m_superHasHorizontalLoad = m_loads[3];
    state.m_liveLoadTmaxOption = m_liveTmaxOption;
    EndDialog(fw::IDOK);
}

void CSuperImpos::OnCancel()
{
    ReadQuietly();
    // E1 changed through "E1, E2" is taken back; E2 and the loads stay.
    theApp().m_embedmentE1 = m_openingE1;
    EndDialog(fw::IDCANCEL);
}
