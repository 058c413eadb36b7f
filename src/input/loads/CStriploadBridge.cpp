// Dialog 334: vertical loads on the bridge seat.

#include "input/loads/CStriploadBridge.h"

#include "input/common/InputRounding.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

// Only these two edits take input. The distance edit is disabled in the template, as are the edits
// of the abutment geometry.
constexpr int kDead = 1670;
constexpr int kLive = 1671;
constexpr int kLoadDistance = 1678;
constexpr int kNote = 1792;
constexpr int kLs = 2156;
constexpr int kPicture = 2235;
// These seven labels show the same length unit. The ids 1600 and 1601 are missing from the run
// because they carry the unit of the loads.
constexpr int kLengthLabels[] = {1597, 1598, 1599, 1603, 1604, 1605, 1606};
// Kept in metres whatever the display unit, so it may be compared only with a value converted back
// to metres.
constexpr double kMinLoadDistance = 1.0; // m from the back of the wall

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "bf,", {8, 10, 14, 8}},
    {1674, Edit, "", {24, 8, 40, 12}, Disabled},
    {-1, Static, "+ Cf,", {70, 10, 20, 8}},
    {1675, Edit, "", {92, 8, 40, 12}, Disabled},
    {-1, Static, "=  Distance from wall face ,  d ", {8, 28, 140, 8}},
    {1668, Edit, "", {150, 26, 44, 12}, Disabled},
    {1597, Static, "", {198, 28, 24, 8}},
    {-1, Static, "Height of back footing, h'", {8, 44, 140, 8}},
    {1673, Edit, "", {150, 42, 44, 12}, Disabled},
    {1598, Static, "", {198, 44, 24, 8}},
    {-1, Static, " Width of top abutment footing, b", {8, 60, 140, 8}},
    {1667, Edit, "", {150, 58, 44, 12}, Disabled},
    {1599, Static, "", {198, 60, 24, 8}},
    {-1, Static, "Height of side abutment footing, t", {8, 76, 140, 8}},
    {1669, Edit, "", {150, 74, 44, 12}, Disabled},
    {1603, Static, "", {198, 76, 24, 8}},
    {-1, Static, "Height of bridge bearings, fh", {8, 92, 140, 8}},
    {1676, Edit, "", {150, 90, 44, 12}, Disabled},
    {1604, Static, "", {198, 92, 24, 8}},
    {-1, Static, "Width of bridge bearings,  fw", {8, 108, 140, 8}},
    {1677, Edit, "", {150, 106, 44, 12}, Disabled},
    {1605, Static, "", {198, 108, 24, 8}},
    {-1, Static, "Vertical dead load, Pv-d", {8, 128, 140, 8}},
    {1670, Edit, "", {150, 126, 44, 12}},
    {1600, Static, "", {198, 128, 30, 8}},
    {-1, Static, "Vertical live load , Pv-l", {8, 144, 110, 8}},
    {2156, Button, "LS?", {120, 142, 24, 12}},
    {1671, Edit, "", {150, 142, 44, 12}},
    {1601, Static, "", {198, 144, 30, 8}},
    {-1, Static, "Distance from back face of wall", {8, 162, 140, 8}},
    {-1, Static, "( in the middle of bearing plate )", {8, 171, 140, 8}},
    {1678, Edit, "", {150, 162, 44, 12}, Disabled},
    {1606, Static, "", {198, 164, 24, 8}},
    {2235, Custom, "", {236, 8, 160, 170}},
    {1792, Button, "NOTE", {8, 188, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {54, 188, 56, 14}},
    {1013, Button, "&Default", {116, 188, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {290, 188, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {346, 188, 50, 14}},
    {2346, Static, "IDD_STRIP_LOAD_BRIDGE", {8, 208, 100, 8}},
};
const fw::DialogTemplate kTemplate{334, "IDD_STRIP_LOAD_BRIDGE", " Bridge abutment, vertical load  --   P v",
                                   {0, 0, 404, 220}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CStriploadBridge>;
const fw::EventEntry CStriploadBridge::kEvents[] = {
    On::Defaults(1013, &CStriploadBridge::OnDefault),
    On::Command(2098, &CStriploadBridge::OnTruncate),
    On::Command(kNote, &CStriploadBridge::OnNote),
    On::Command(kLs, &CStriploadBridge::OnLiveLoadHelp),
    On::DrawItem(kPicture, &CStriploadBridge::OnDrawPicture),
};

// Fills the working values by hand, as stored value times display factor. The geometry binds its
// own edits to this dialog.
CStriploadBridge::CStriploadBridge(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    using input::Quantity;
    CQzApp& app = theApp();
    m_geometry.Bind(*this);
    // The loads are stored by OnOK, which refuses negative ones.
    m_abutPvDead = app.m_abutPvDead * FactorOf(Quantity::ForcePerLength);
    m_abutPvLive = app.m_abutPvLive * FactorOf(Quantity::ForcePerLength);
    m_abutLoadDistance = app.m_abutLoadDistance * FactorOf(Quantity::Length);
    // No field of the design state is given to these bindings, unlike in the strip and point load
    // dialogs. The conversion above and the storing in OnOK are therefore both done in this class,
    // and a load added here needs both.
    BindNumber(kDead, m_abutPvDead, Quantity::ForcePerLength);
    BindNumber(kLive, m_abutPvLive, Quantity::ForcePerLength);
    BindNumber(kLoadDistance, m_abutLoadDistance, Quantity::Length);
    // The distance edit only shows: Enter passes over it back to Pv-d.
    SetEnterLinks({{kDead, kLive}, {kLive, kLoadDistance}, {kLoadDistance, kDead}, {1013, kDead}});
}

bool CStriploadBridge::OnInitDialog()
{
    const CQzApp& app = theApp();
    // Both unit texts are filled before the base opening, so a transfer made during it can show
    // them.
    m_lengthUnit = UnitLabel(input::Quantity::Length);
    m_loadUnit = UnitLabel(input::Quantity::ForcePerLength);
    ShowControl(kNote, app.m_designMethod != METHOD_NCMA_1997);
    ShowControl(kLs, IsLrfdMethod(app.m_designMethod));
    return input::InputDialog::OnInitDialog();
}

void CStriploadBridge::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // One string serves all seven labels, so the lengths cannot show different units.
    for (int id : kLengthLabels) fw::DDX_Text(dx, id, m_lengthUnit);
    fw::DDX_Text(dx, 1600, m_loadUnit);
    fw::DDX_Text(dx, 1601, m_loadUnit);
}

// Gives the two refusals that OnOK goes through before it stores. The conditions read the members
// when they are run, not when the list is built, so the entries must have been read by then.
std::vector<input::OkCheck> CStriploadBridge::OkChecks()
{
    // Negative loads are refused as in the other load dialogs.
    return {
        {[this] { return !(m_abutPvDead >= 0.0); }, [](CPolicing& p) { p.SetError410(); }, 0, kDead},
        {[this] { return !(m_abutPvLive >= 0.0); }, [](CPolicing& p) { p.SetError410(); }, 0, kLive},
    };
}

// Takes the steps in a fixed order: read, move along the chain, refuse, warn, store. Both loads
// are checked before either is written, so a refusal cannot leave one new and one old load in the
// design state.
void CStriploadBridge::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    // A warning only: the distance is corrected in the abutment dialog,
    // and the loads are stored all the same. The bound is 1 m in either
    // unit ("3.3 ft" rounds it up), taken on the value the field stands
    // for: 1 m shown as 3.28 ft passes.
    CQzApp& app = theApp();
    // Converted plainly, 3.28 ft / 3.28084 would be 0.9997 m and fall below the bound. The stored
    // distance is passed along so that an unchanged field stands for the exact value behind it.
    const double distance =
        fw::StoredValue(m_abutLoadDistance, FactorOf(input::Quantity::Length), app.m_abutLoadDistance);
    if (distance < kMinLoadDistance) ShowMessage([](CPolicing& p) { p.SetError405(); });
    // The loads go back the same way, each with its present stored value, so that rounding in the
    // display need not alter a load nobody edited. The distance is not written back.
    const double f = FactorOf(input::Quantity::ForcePerLength);
    app.m_abutPvDead = fw::StoredValue(m_abutPvDead, f, app.m_abutPvDead);
    app.m_abutPvLive = fw::StoredValue(m_abutPvLive, f, app.m_abutPvLive);
    EndDialog(fw::IDOK);
}

// 50 kN/m in the display unit.
void CStriploadBridge::OnDefault()
{
    UpdateDataQuietly();
    // Both loads get the same value. In Imperial units 50 kN/m is about 3426 lb/ft, and the
    // truncation keeps the long tail of the conversion off the screen.
    m_abutPvDead = m_abutPvLive = input::Truncate3(50.0 * FactorOf(input::Quantity::ForcePerLength));
    UpdateData(false);
}

void CStriploadBridge::OnTruncate()
{
    // A failed read leaves both loads as typed. The distance is left out, since this dialog only
    // shows it.
    if (!UpdateData(true)) return;
    m_abutPvDead = input::Truncate3(m_abutPvDead);
    m_abutPvLive = input::Truncate3(m_abutPvLive);
    UpdateData(false);
}

void CStriploadBridge::OnNote() { loads::ShowNote2006(); }

void CStriploadBridge::OnLiveLoadHelp() { loads::ShowHelpLiveLoad(); }

void CStriploadBridge::OnDrawPicture(fw::DC& dc, const fw::Rect& r)
{
    loads::DrawSketch(dc, r, loads::Sketch::BridgeVertical);
}
