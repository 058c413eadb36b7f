// Dialog 335: horizontal load on the bridge seat.

#include "input/loads/CHorizontalLoadBridge.h"

#include "input/common/InputRounding.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"

namespace {

constexpr int kPh = 1672;
constexpr int kNote = 1792;
constexpr int kPicture = 2235;
// These six labels share m_lengthUnit, so their order is free. The load label 1602 is left out
// because it shows force per length.
constexpr int kLengthLabels[] = {1597, 1598, 1599, 1603, 1604, 1605};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The eight geometry edits are Disabled because their values belong to another dialog; 1672 is the
// one edit that takes input.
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
    {1599, Static, "", {198, 44, 24, 8}},
    {-1, Static, " Width of top abutment footing, b", {8, 60, 140, 8}},
    {1667, Edit, "", {150, 58, 44, 12}, Disabled},
    {1598, Static, "", {198, 60, 24, 8}},
    {-1, Static, "Height of side abutment footing, t", {8, 76, 140, 8}},
    {1669, Edit, "", {150, 74, 44, 12}, Disabled},
    {1603, Static, "", {198, 76, 24, 8}},
    {-1, Static, "Height of bridge bearings, fh", {8, 92, 140, 8}},
    {1676, Edit, "", {150, 90, 44, 12}, Disabled},
    {1604, Static, "", {198, 92, 24, 8}},
    {-1, Static, "Width of bridge bearings,  fw", {8, 108, 140, 8}},
    {1677, Edit, "", {150, 106, 44, 12}, Disabled},
    {1605, Static, "", {198, 108, 24, 8}},
    {-1, Static, "Horizontal load, Ph", {8, 128, 140, 8}},
    {1672, Edit, "", {150, 126, 44, 12}},
    {1602, Static, "", {198, 128, 30, 8}},
    {2235, Custom, "", {236, 8, 160, 136}},
    {1792, Button, "NOTE", {8, 152, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {54, 152, 56, 14}},
    {1013, Button, "&Default", {116, 152, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {290, 152, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {346, 152, 50, 14}},
    {2346, Static, "IDD_HORIZ_LOAD_BRIDGE", {8, 172, 100, 8}},
};
// The width follows from the sketch: it starts at 236 and is 160 wide, so it ends at 396, and a
// margin of 8 gives 404. Moving or widening the sketch means changing this size too.
const fw::DialogTemplate kTemplate{335, "IDD_HORIZ_LOAD_BRIDGE", " Bridge abutment, horizontal load  --   P h",
                                   {0, 0, 404, 184}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

// While a run's results are displayed the input is locked.
bool ResultsDisplayed() { return theApp().m_outsideRun == 0; }

// The message is modal, so a caller goes on only after the user has closed it; OnOK relies on this
// to end the dialog afterwards.
void ShowLockedWarning()
{
    CWarning12 warning;
    warning.DoModal();
}

} // namespace

using On = fw::On<CHorizontalLoadBridge>;
const fw::EventEntry CHorizontalLoadBridge::kEvents[] = {
    On::Defaults(1013, &CHorizontalLoadBridge::OnDefault),
    On::Command(2098, &CHorizontalLoadBridge::OnTruncate),
    On::Command(kNote, &CHorizontalLoadBridge::OnNote),
    On::DrawItem(kPicture, &CHorizontalLoadBridge::OnDrawPicture),
};

CHorizontalLoadBridge::CHorizontalLoadBridge(fw::Window* parent)
    : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    m_geometry.Bind(*this);
    // Scaled by hand because the binding below carries no application field. OnOK must convert
    // back with the same ForcePerLength factor.
    m_abutPh = theApp().m_abutPh * FactorOf(input::Quantity::ForcePerLength);
    // The null pointer stands where the other load dialogs pass their application field. This load
    // is written by OnOK alone, which can therefore hold it back while results are displayed.
    BindNumber(kPh, m_abutPh, input::Quantity::ForcePerLength, nullptr, 0.0, 100000.0);
    // Enter in the one load edit keeps the focus there.
    SetEnterChain({kPh});
}

bool CHorizontalLoadBridge::OnInitDialog()
{
    m_lengthUnit = UnitLabel(input::Quantity::Length);
    m_loadUnit = UnitLabel(input::Quantity::ForcePerLength);
    // The NOTE button is shown for each design method except NCMA 1997.
    ShowControl(kNote, theApp().m_designMethod != METHOD_NCMA_1997);
    return input::InputDialog::OnInitDialog();
}

void CHorizontalLoadBridge::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    for (int id : kLengthLabels) fw::DDX_Text(dx, id, m_lengthUnit);
    fw::DDX_Text(dx, 1602, m_loadUnit);
}

void CHorizontalLoadBridge::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter in the load edit is used up here, so the lock test and the store below are reached
    // only with the focus on OK.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    // The lock is tested just before the store. The dialog still ends with IDOK although the load
    // was not written, so a caller must not take IDOK as proof of a new value.
    if (ResultsDisplayed()) {
        ShowLockedWarning();
        EndDialog(fw::IDOK);
        return;
    }
    // A reference, so the conversion gets the load held so far as its third argument before the
    // result replaces it.
    double& ph = theApp().m_abutPh;
    ph = fw::StoredValue(m_abutPh, FactorOf(input::Quantity::ForcePerLength), ph);
    EndDialog(fw::IDOK);
}

// 5 kN/m in the display unit.
void CHorizontalLoadBridge::OnDefault()
{
    UpdateDataQuietly();
    // With results displayed the default is refused, but the dialog stays open, whereas OnOK
    // closes it after the same warning.
    if (ResultsDisplayed()) {
        ShowLockedWarning();
        return;
    }
    // Converted by the factor, so the default is the same physical load in both unit systems; the
    // other two load dialogs use separate round numbers instead.
    m_abutPh = 5.0 * FactorOf(input::Quantity::ForcePerLength);
    UpdateData(false);
}

void CHorizontalLoadBridge::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_abutPh = input::Truncate3(m_abutPh);
    // Shortens only the shown geometry. OnOK writes back nothing but the load, so the abutment
    // dimensions in the application state keep their full precision. No lock test is needed here
    // for the same reason: this step does not reach the state.
    m_geometry.Truncate();
    UpdateData(false);
}

void CHorizontalLoadBridge::OnNote() { loads::ShowNote2006(); }

void CHorizontalLoadBridge::OnDrawPicture(fw::DC& dc, const fw::Rect& r)
{
    loads::DrawSketch(dc, r, loads::Sketch::BridgeHorizontal);
}
