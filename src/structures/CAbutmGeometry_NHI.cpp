// Dialog 1032: the footing of the FHWA-NHI-10-024 abutment and its loads.

#include "structures/CAbutmGeometry_NHI.h"

#include "engine/dialogs/CNHI_HelpForces.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "messages/CPolicing.h"
#include "structures/AbutmentFooting.h"
#include "state/CQzApp.h"
#include "structures/BridgeAbutmentDrawing.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The statics with empty text receive their unit in OnInitDialog, since it depends on the unit
// system. Edit 1668 is disabled because d is the sum of bf and cf and is not typed.
const fw::ControlTemplate kControls[] = {
    {2401, Static, "bf =", {10, 9, 18, 8}},
    {1674, Edit, "", {29, 7, 35, 12}},
    {2402, Static, ",    cf =", {70, 9, 32, 8}},
    {1675, Edit, "", {104, 7, 35, 12}},
    {1597, Static, "", {146, 9, 18, 8}},
    {2403, Static, "bf + cf =  Distance from back face of wall,  d ", {10, 30, 147, 8}},
    {1668, Edit, "", {159, 28, 34, 12}, Disabled},
    {2404, Static, "Height of back footing, h'", {10, 55, 130, 8}},
    {1664, Edit, "", {144, 53, 35, 12}},
    {1598, Static, "", {182, 55, 18, 8}},
    {2405, Static, " Width of top abutment footing, b", {10, 69, 130, 8}},
    {1667, Edit, "", {144, 67, 35, 12}},
    {1599, Static, "", {182, 69, 18, 8}},
    {2406, Static, "Height of side abutment footing, t", {10, 83, 130, 8}},
    {1669, Edit, "", {144, 81, 35, 12}},
    {1603, Static, "", {182, 83, 18, 8}},
    {2407, Static, "Height of bridge bearings, fh", {10, 100, 130, 8}},
    {1676, Edit, "", {144, 98, 35, 12}},
    {1604, Static, "", {182, 100, 18, 8}},
    {2408, Static, " Width of bridge bearings,  fw", {10, 114, 130, 8}},
    {1677, Edit, "", {144, 112, 35, 12}},
    {1605, Static, "", {182, 114, 18, 8}},
    {2409, Static, "Vertical dead load, Pv-d", {10, 136, 130, 8}},
    {1670, Edit, "", {144, 134, 35, 12}},
    {1600, Static, "", {182, 136, 24, 8}},
    {2410, Static, "Vertical live load , Pv-l", {10, 149, 130, 8}},
    {1671, Edit, "", {144, 147, 35, 12}},
    {1601, Static, "", {182, 149, 24, 8}},
    {2411, Static, "Horizontal load, Ph", {10, 165, 130, 8}},
    {1672, Edit, "", {144, 163, 35, 12}},
    {1602, Static, "", {182, 165, 24, 8}},
    {2412, Static, "Resultant of self weight of\nfooting and soil above it, Pv-sw", {10, 188, 130, 18}, Multiline},
    {2532, Edit, "", {144, 192, 35, 12}},
    {1608, Static, "", {182, 194, 24, 8}},
    {2413, Static, "Horizontal distance of \nresultant Pv-sw from back \nof face of wall, d-sw", {10, 215, 130, 26},
     Multiline},
    {2533, Edit, "", {144, 222, 35, 12}},
    {1606, Static, "", {182, 224, 18, 8}},
    {2414, Static,
     "Considering all loads including lateral earth pressure on the \nback of the footing and the relevant LRFD "
     "factors, the eccentricity of the footing, ef",
     {10, 243, 132, 48}, Multiline},
    {2535, Button, "?", {154, 251, 17, 14}},
    {2534, Edit, "", {144, 268, 35, 12}},
    {1607, Static, "", {182, 270, 18, 8}},
    {2415, Picture, "1030", {208, 1, 143, 123}},
    {1013, Button, "&Default", {7, 298, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {157, 293, 48, 20}},
    {fw::IDOK, DefButton, "&OK", {236, 298, 52, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {295, 298, 52, 14}},
    {2346, Static, "IDD_ABUTM_GEOMETRY_NHI", {239, 286, 100, 8}},
};
const fw::DialogTemplate kTemplate{1032, "IDD_ABUTM_GEOMETRY_NHI", " Bridge abutment geometry - NHI-10-024",
                                   {0, 0, 352, 319}, {"MS Shell Dlg", 8}, kControls};
} // namespace layout

// Edits in the order Enter visits them. 1668 is left out because it is disabled. A new edit has to
// be added here as well as to the template and the bindings.
constexpr int kEnterChain[] = {1674, 1675, 1664, 1667, 1669, 1676, 1677, 1670, 1671, 1672, 2532, 2533, 2534};
// Statics that show a unit, split by quantity: these take the length unit, the next list the force
// per length. A unit static missing from both lists stays blank.
constexpr int kLengthLabels[] = {1597, 1598, 1599, 1603, 1604, 1605, 1606, 1607};
constexpr int kForceLabels[] = {1600, 1601, 1602, 1608};

// Defaults in display units: SI, Imperial (round feet and pounds).
struct Default {
    // A pointer to member lets OnDefault fill all the fields in one loop instead of an assignment
    // for each.
    double CAbutmGeometry_NHI::*member;
    double si, imperial;
};
// Values are in display units and are assigned without a factor. They sit close to the load
// distance limit of OkChecks: SI gives 1.45 - 0.2 - 0.5/2 = 1.0 against 1.0, Imperial 4.75 - 0.6 -
// 1.6/2 = 3.35 against 3.28. A larger b or fw here would make the defaults fail at OK.
constexpr Default kDefaults[] = {
    {&CAbutmGeometry_NHI::m_d, 1.45, 4.75},     {&CAbutmGeometry_NHI::m_bf, 1.25, 4.1},
    {&CAbutmGeometry_NHI::m_cf, 0.2, 0.6},      {&CAbutmGeometry_NHI::m_hPrime, 1.5, 5.0},
    {&CAbutmGeometry_NHI::m_b, 0.2, 0.6},       {&CAbutmGeometry_NHI::m_t, 0.5, 1.6},
    {&CAbutmGeometry_NHI::m_fh, 0.1, 0.3},      {&CAbutmGeometry_NHI::m_fw, 0.5, 1.6},
    {&CAbutmGeometry_NHI::m_pvDead, 50, 3450},  {&CAbutmGeometry_NHI::m_pvLive, 50, 3450},
    {&CAbutmGeometry_NHI::m_ph, 5, 350},        {&CAbutmGeometry_NHI::m_pvSw, 50, 3450},
    {&CAbutmGeometry_NHI::m_dSw, 1.0, 3.5},     {&CAbutmGeometry_NHI::m_ef, 0, 0},
};

} // namespace

using On = fw::On<CAbutmGeometry_NHI>;
// The first ten edits sum d again when they are left. The last three, Pv-sw, d-sw and ef, have no
// part in d and only refresh the text and the drawing.
const fw::EventEntry CAbutmGeometry_NHI::kEvents[] = {
    On::KillFocus(1674, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1675, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1664, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1667, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1669, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1676, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1677, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1670, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1671, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(1672, &CAbutmGeometry_NHI::OnKillfocusSized),
    On::KillFocus(2532, &CAbutmGeometry_NHI::OnKillfocusOther),
    On::KillFocus(2533, &CAbutmGeometry_NHI::OnKillfocusOther),
    On::KillFocus(2534, &CAbutmGeometry_NHI::OnKillfocusOther),
    On::Defaults(1013, &CAbutmGeometry_NHI::OnDefault),
    On::Command(2098, &CAbutmGeometry_NHI::OnTruncate),
    On::Command(2535, &CAbutmGeometry_NHI::OnHelpForces),
    On::Paint(&CAbutmGeometry_NHI::OnPaint),
};

// Each binding ties an edit to a member in display units, a quantity that gives the conversion,
// and the field of the design state behind it. The handlers work on the members alone; the state
// is written in OnOK.
CAbutmGeometry_NHI::CAbutmGeometry_NHI(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    // The sizes go by position: bf, cf, d, h', b, t, fh, fw. FootingChecks in OkChecks takes
    // another order and no d, so neither list can be copied from the other.
    structures::BindFootingGeometry(*this, {m_bf, m_cf, m_d, m_hPrime, m_b, m_t, m_fh, m_fw});
    BindNumber(1670, m_pvDead, Q::ForcePerLength, &app.m_abutPvDead);
    BindNumber(1671, m_pvLive, Q::ForcePerLength, &app.m_abutPvLive);
    BindNumber(1672, m_ph, Q::ForcePerLength, &app.m_abutPh);
    BindNumber(2532, m_pvSw, Q::ForcePerLength, &app.m_abutPvSw);
    BindNumber(2533, m_dSw, Q::Length, &app.m_abutDSw);
    BindNumber(2534, m_ef, Q::Length, &app.m_abutEf);
    SetEnterChain(kEnterChain);
}

bool CAbutmGeometry_NHI::OnInitDialog()
{
    for (int id : kLengthLabels) SetDlgItemText(id, UnitLabel(input::Quantity::Length));
    for (int id : kForceLabels) SetDlgItemText(id, UnitLabel(input::Quantity::ForcePerLength));
    // The base call comes before d is worked out, so that the sum of bf and cf is what the edit
    // shows in the end.
    input::InputDialog::OnInitDialog();
    const CQzApp& app = theApp();
    // d always shows bf + cf, whatever was stored.
    m_d = (app.m_abutBf + app.m_abutCf) * FactorOf(input::Quantity::Length);
    UpdateData(false);
    return true;
}

void CAbutmGeometry_NHI::RepaintDrawing()
{
    // The size is 0 until the first paint, and then the whole client area is redrawn. Afterwards
    // only the part right of and below 0.4 of each side is: a client of 700 by 600 is redrawn from
    // (280, 240), which spares most of the edits on the left.
    if (m_clientWidth > 0)
        InvalidateRect({static_cast<int>(0.4 * m_clientWidth), static_cast<int>(0.4 * m_clientHeight), m_clientWidth,
                        m_clientHeight},
                       true);
    else
        Invalidate(true);
}

void CAbutmGeometry_NHI::OnKillfocusSized()
{
    // When the edits cannot be read, d and the drawing stay as they were.
    if (!UpdateData(true)) return;
    // d follows its parts at once, whichever of the ten edits was left, because OkChecks and OnOK
    // take the load distance from m_d and not from bf and cf.
    m_d = m_bf + m_cf;
    UpdateData(false);
    RepaintDrawing();
}

void CAbutmGeometry_NHI::OnKillfocusOther()
{
    if (!UpdateData(true)) return;
    UpdateData(false);
    RepaintDrawing();
}

void CAbutmGeometry_NHI::OnDefault()
{
    UpdateDataQuietly();
    // Only the members change here. The design state keeps its old footing until OK, so Cancel
    // after Default loses nothing.
    for (const Default& d : kDefaults) this->*d.member = Imperial() ? d.imperial : d.si;
    UpdateData(false);
    RepaintDrawing();
}

void CAbutmGeometry_NHI::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_bf = input::Truncate3(m_bf);
    m_cf = input::Truncate3(m_cf);
    // d is summed again from the truncated parts rather than truncated itself, so that the three
    // numbers shown still add up.
    m_d = m_bf + m_cf;
    for (double* v : {&m_hPrime, &m_t, &m_b, &m_fh, &m_fw, &m_pvDead, &m_pvLive, &m_ph, &m_pvSw, &m_dSw, &m_ef})
        *v = input::Truncate3(*v);
    UpdateData(false);
}

void CAbutmGeometry_NHI::OnHelpForces()
{
    // Reads the edits first, so that the example starts from what is on the screen and not from
    // the last values stored.
    if (!UpdateData(true)) return;
    CNHI_HelpForces example;
    example.m_d = m_d;
    example.m_bf = m_bf;
    example.m_cf = m_cf;
    example.m_hPrime = m_hPrime;
    example.m_t = m_t;
    example.m_b = m_b;
    example.m_fh = m_fh;
    example.m_fw = m_fw;
    example.m_pvDead = m_pvDead;
    example.m_pvLive = m_pvLive;
    example.m_ph = m_ph;
    example.m_pvSw = m_pvSw;
    example.m_dSw = m_dSw;
    example.m_ef = m_ef;
    // The surcharges have no edit in this dialog; they come from whoever opened it. They are
    // optional, and an unset one is passed on unset.
    example.m_deadSurcharge = m_deadSurcharge;
    example.m_liveSurcharge = m_liveSurcharge;
    // Nothing is copied back after the example closes, so whatever is changed in it leaves this
    // footing as it was.
    example.DoModal();
}

void CAbutmGeometry_NHI::OnPaint(fw::DC& dc)
{
    // The size is kept in members because RepaintDrawing needs it between paints to work out its
    // rectangle.
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    structures::NhiFootingPicture p;
    p.width = size.cx;
    p.height = size.cy;
    p.d = m_d, p.bf = m_bf, p.cf = m_cf, p.hPrime = m_hPrime, p.t = m_t, p.b = m_b, p.fh = m_fh, p.fw = m_fw;
    p.pvDead = m_pvDead, p.pvLive = m_pvLive, p.ph = m_ph, p.pvSw = m_pvSw, p.dSw = m_dSw, p.ef = m_ef;
    // Ph is passed twice: as shown, and divided by the factor, which gives it in the units of the
    // design state.
    p.phSI = m_ph / FactorOf(input::Quantity::ForcePerLength);
    structures::DrawNhiFooting(dc, p);
}

// The sizes of the footing, in the table the run shares; here a load too
// close to the wall is refused as well.
std::vector<input::OkCheck> CAbutmGeometry_NHI::OkChecks()
{
    const bool si = !Imperial();
    std::vector<input::OkCheck> checks = structures::FootingChecks({m_hPrime, m_bf, m_cf, m_t, m_b, m_fh, m_fw}, si);
    // Distance from the back of the wall to the middle of the bearing plate. With d = 1.45, b =
    // 0.2 and fw = 0.5 it is 1.0, which passes because the test is strict; b = 0.25 gives 0.95 and
    // is refused. It is a function, so it uses the members as they are when the check runs.
    const auto e = [this] { return m_d - m_b - m_fw / 2.0; };
    // The limit is in display units, so each unit system has its own check and message, and at
    // most one of the two can fail.
    checks.push_back({[e, si] { return si && e() < 1.0; }, [](CPolicing& p) { p.SetError422(); }});
    checks.push_back({[e, si] { return !si && e() < 3.28; }, [](CPolicing& p) { p.SetError423(); }});
    return checks;
}

void CAbutmGeometry_NHI::OnOK()
{
    if (!UpdateData(true)) return;
    const double e = m_d - m_b - m_fw / 2.0;
    // Enter in an edit also arrives here. It then moves along the chain, and the dialog goes on to
    // store only when the focus is on the OK button itself.
    if (MoveAlongEnterChain() || GetFocusId() != fw::IDOK) return;
    // The checks come before StoreNumbers, so a refused value leaves the design state untouched.
    if (!PassesChecks()) return;
    StoreNumbers();
    // The load distance has no edit and so no binding. It is stored by hand and divided by the
    // length factor, as the state does not hold display units.
    theApp().m_abutLoadDistance = e / FactorOf(input::Quantity::Length);
    EndDialog(fw::IDOK);
}
