// Dialog 184: embedment and the slope in front of the wall.

#include "input/geometry/CEmbedment.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "messages/CPolicing.h"
#include "messages/HelpTopics.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {2401, Static, "Slope in front of wall", {10, 12, 90, 8}},
    {1235, ComboBox, "", {104, 10, 96, 70}, DropList},
    {2034, Static, "", {10, 34, 150, 8}},
    {1236, Edit, "", {164, 32, 44, 12}},
    {1457, Static, "", {212, 34, 24, 8}},
    {1312, Static, "", {10, 52, 150, 8}},
    {1788, Edit, "", {164, 50, 44, 12}},
    {1456, Static, "", {212, 52, 24, 8}},
    {1841, Frame, "", {10, 68, 226, 1}},
    {2035, Static, "Embedment depth, E1", {10, 76, 150, 8}},
    {1237, Edit, "", {164, 74, 44, 12}},
    {1475, Static, "", {212, 76, 24, 8}},
    {1013, Button, "&Default", {10, 96, 50, 14}},
    {2098, PictureButton, "TRUNCATE", {66, 96, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {130, 96, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {186, 96, 50, 14}},
    {2346, Static, "IDD_EMBEDMENT", {10, 114, 70, 8}},
};
const fw::DialogTemplate kTemplate{184, "IDD_EMBEDMENT", "Wall Embedment / Sloping Toe", {0, 0, 246, 126},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// The list index is exchanged directly with m_frontSlopeKind, so the order of these names has to
// match the values of the front slope codes.
const char* const kSlopeNames[] = {"2H : 1V", "3H : 1V", "3H : 2V", "Horizontal (abutment)", "Horizontal (wall)"};
constexpr int kHsRow[] = {1312, 1788, 1456};
constexpr int kE1Row[] = {1841, 2035, 1237, 1475};

// A range test: it relies on the codes of the three slopes being consecutive, with 2H:1V first and
// 3H:2V last.
bool IsSlope(int kind) { return kind >= FRONT_SLOPE_2H_1V && kind <= FRONT_SLOPE_3H_2V; }

} // namespace

// Each limit is the angle of the slope itself, for example arctan(1/2) = 26.6 degrees for 2H:1V.
// With a friction angle of 30 degrees, 2H:1V passes (30 is not below 26.6) while 3H:2V is reported
// (30 is below 33.7). An angle equal to the limit passes, and level ground is never reported.
bool FrontSlopeSteeperThanPhi(int frontSlopeKind, double phiFoundation)
{
    switch (frontSlopeKind) {
    case FRONT_SLOPE_2H_1V: return phiFoundation < 26.6;
    case FRONT_SLOPE_3H_1V: return phiFoundation < 18.4;
    case FRONT_SLOPE_3H_2V: return phiFoundation < 33.7;
    default: return false;
    }
}

using On = fw::On<CEmbedment>;
const fw::EventEntry CEmbedment::kEvents[] = {
    On::Defaults(1013, &CEmbedment::OnDefault),
    On::Command(2098, &CEmbedment::OnTruncate),
    On::SelChange(1235, &CEmbedment::OnSelchangeFrontSlope),
    On::KillFocus(1236, &CEmbedment::OnKillfocusEmbedment),
    On::Help(&CEmbedment::OnHelpInfo),
};

CEmbedment::CEmbedment(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    BindNumber(1236, m_e, Q::Length, &app.m_embedment, 0.0, 1000000.0);
    BindNumber(1788, m_hs, Q::Length, &app.m_frontSlopeHs, 0.0, 1000000.0);
    BindNumber(1237, m_e1, Q::Length, &app.m_embedmentE1, 0.0, 1000000.0);
    // The slope kind is a list index and not a bound number, so it is copied here by hand and
    // written back by hand in OnOK.
    m_frontSlopeKind = app.m_frontSlopeKind;
}

bool CEmbedment::Superimposed() const
{
    // The structure kind counts for complex geometry alone; with simple geometry its value is
    // ignored.
    const CQzApp& app = theApp();
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED;
}

bool CEmbedment::OnInitDialog()
{
    // The list, captions and units are filled in before the base class call at the end, because
    // nothing in this method sends them to the controls after it.
    fw::Control* list = GetDlgItem(1235);
    for (const char* name : kSlopeNames) list->AddString(name);
    m_unitE = m_unitE1 = UnitLabel(input::Quantity::Length);
    m_captionE = Superimposed() ? "Embedment depth, E2" : "Embedment depth, E";
    for (int id : kE1Row) ShowControl(id, Superimposed());
    ShowRows();
    return input::InputDialog::OnInitDialog();
}

// The Hs row stands for the three slopes only; for level ground its
// caption and unit are emptied too.
void CEmbedment::ShowRows()
{
    // This sets members and visibility. The new caption and unit reach the screen with the next
    // exchange, which is why OnSelchangeFrontSlope calls UpdateData(false) afterwards.
    const bool slope = IsSlope(m_frontSlopeKind);
    for (int id : kHsRow) ShowControl(id, slope);
    m_captionHs = slope ? "Height of slope in front of wall, Hs =" : "";
    m_unitHs = slope ? UnitLabel(input::Quantity::Length) : "";
}

void CEmbedment::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_CBIndex(dx, 1235, m_frontSlopeKind);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 2034, m_captionE);
    fw::DDX_Text(dx, 1312, m_captionHs);
    fw::DDX_Text(dx, 1457, m_unitE);
    fw::DDX_Text(dx, 1456, m_unitHs);
    fw::DDX_Text(dx, 1475, m_unitE1);
}

void CEmbedment::OnOK()
{
    if (!UpdateData(true)) return;
    const int focus = GetFocusId();
    // Enter triggers the default button while the focus is still in a field. Closing is therefore
    // tied to the focus being on OK itself; otherwise the key moves the focus and nothing is
    // stored.
    if (focus != fw::IDOK) {
        // Enter moves along: the list, E, then E1 (superimposed walls), Hs
        // (slopes) or back to the list.
        SetEnterLinks({{1235, 1236}, {1236, Superimposed() ? 1237 : 1788}, {1237, 1235}, {1788, 1235}});
        MoveAlongEnterChain();
        return;
    }
    // The friction angle tested is the stored one, since this dialog does not edit it.
    // CFoundationSoil::OnOK repeats the test with the angle typed there. The warning does not stop
    // the dialog from closing.
    const CQzApp& app = theApp();
    if (app.m_designMethod != METHOD_AASHTO_2017 && app.m_designMethod != METHOD_STIFFNESS_2020 &&
        FrontSlopeSteeperThanPhi(m_frontSlopeKind, app.m_phiFoundation))
        ShowMessage([](CPolicing& p) { p.SetWarning917(); });
    StoreNumbers();
    theApp().m_frontSlopeKind = m_frontSlopeKind;
    EndDialog(fw::IDOK);
}

void CEmbedment::OnDefault()
{
    UpdateDataQuietly();
    // E = H / n gives E as Hd / 7, Hd / 10, Hd / 5, Hd / 10 and Hd / 20.
    int n = 19;
    switch (m_frontSlopeKind) {
    case FRONT_SLOPE_2H_1V: n = 6; break;
    case FRONT_SLOPE_3H_1V: n = 9; break;
    case FRONT_SLOPE_3H_2V: n = 4; break;
    case FRONT_HORIZONTAL_ABUTMENT: n = 9; break;
    default: break;
    }
    double e = 0.0;
    // Formatting and parsing back rounds E to two decimals. With H = 6 m and 2H:1V, n = 6 gives E
    // = 1.00, and Hd = H + E = 7 m, so E is Hd / 7. On level ground in front of a wall, 6 / 19
    // gives 0.32.
    fw::ParseNumber(fw::Format("%.2f", m_height / n), e);
    // An abutment stands at least 0.5 m deep.
    const double least = 0.5 * FactorOf(input::Quantity::Length);
    // The minimum is converted to display units and applied after the rounding: an abutment of 3 m
    // gets 3 / 9 = 0.33, raised to 0.5.
    if (m_frontSlopeKind == FRONT_HORIZONTAL_ABUTMENT && e < least) e = least;
    m_e = e;
    // Hs takes the wall height for level ground as well, where its row is hidden.
    m_hs = m_height;
    m_e1 = 0.0;
    UpdateData(false);
}

void CEmbedment::OnTruncate()
{
    if (!UpdateData(true)) return;
    // These are the dialog's own values in display units; the application state changes in OnOK.
    m_e = input::Truncate3(m_e);
    m_hs = input::Truncate3(m_hs);
    m_e1 = input::Truncate3(m_e1);
    UpdateData(false);
}

void CEmbedment::OnSelchangeFrontSlope()
{
    // The new selection has to be read before ShowRows, which decides by m_frontSlopeKind. When
    // the read is refused, the rows stay as they are.
    if (!UpdateData(true)) return;
    ShowRows();
    UpdateData(false);
}

void CEmbedment::OnKillfocusEmbedment() { UpdateData(true); }

void CEmbedment::OnHelpInfo() { fw::ShowHelpTopic(help::kEmbedment); }
