// Dialog 1041: hydrostatic water of the simple wall.

#include "input/geometry/CModifyWater.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputHooks.h"
#include "input/common/InputRounding.h"
#include "input/common/SizeChecks.h"
#include "input/geometry/WaterSketch.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The controls sit in the upper left corner and along the bottom, over the sketch.
const fw::ControlTemplate kControls[] = {
    {2567, CheckBox, "Hydrostatic water pressure EXISTS", {8, 8, 140, 10}, Auto},
    {2509, Static, "Heights are measured from leveling pad:", {8, 24, 140, 8}},
    {2510, Static, "hw1 =", {8, 38, 24, 8}},
    {2568, Edit, "", {34, 36, 40, 12}},
    {2570, Static, "", {78, 38, 24, 8}},
    {2511, Static, "hw2 =", {8, 54, 24, 8}},
    {2569, Edit, "", {34, 52, 40, 12}},
    {2571, Static, "", {78, 54, 24, 8}},
    {1395, Button, "Refresh", {106, 44, 40, 14}},
    {1013, Button, "&Default", {8, 236, 50, 14}},
    {2098, PictureButton, "TRUNCATE_W", {64, 236, 60, 14}},
    {2346, Static, "IDD_MODIFY_WATER", {130, 240, 80, 8}},
    {fw::IDOK, DefButton, "&OK", {280, 236, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {336, 236, 50, 14}},
};
const fw::DialogTemplate kTemplate{1041, "IDD_MODIFY_WATER", "Hydrostatic Water Pressure", {0, 0, 394, 256},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// These controls mean something only while water is present, so ShowHeights shows or hides them
// together. OK, Cancel, Default and the truncate button are not in the list and stay visible
// either way.
constexpr int kHeightControls[] = {2509, 2510, 2511, 2568, 2569, 2570, 2571, 1395};

} // namespace

using On = fw::On<CModifyWater>;
const fw::EventEntry CModifyWater::kEvents[] = {
    On::Command(2567, &CModifyWater::OnWaterExists),
    On::KillFocus(2568, &CModifyWater::OnKillfocusHeight),
    On::KillFocus(2569, &CModifyWater::OnKillfocusHeight),
    On::Defaults(1013, &CModifyWater::OnDefault),
    On::Command(2098, &CModifyWater::OnTruncate),
    On::Paint(&CModifyWater::OnPaint),
};

CModifyWater::CModifyWater(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    CQzApp& app = theApp();
    BindNumber(2568, m_hw1, input::Quantity::Length, &app.m_waterHw1);
    BindNumber(2569, m_hw2, input::Quantity::Length, &app.m_waterHw2);
    // The check box is not a bound number, so it is copied from the design state by hand here and
    // written back by hand in OnOK.
    m_waterExists = app.m_waterExists;
    SetEnterChain({2568, 2569});
}

bool CModifyWater::OnInitDialog()
{
    m_unitHw1 = m_unitHw2 = Imperial() ? "[ ft ]" : "[ m ]";
    ShowHeights();
    return input::InputDialog::OnInitDialog();
}

void CModifyWater::ShowHeights()
{
    // Hiding does not clear m_hw1 and m_hw2. The heights come back unchanged when the box is
    // ticked again, and OnOK checks and stores them whether or not they are visible.
    for (int id : kHeightControls) ShowControl(id, m_waterExists != 0);
}

void CModifyWater::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Check(dx, 2567, m_waterExists);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 2570, m_unitHw1);
    fw::DDX_Text(dx, 2571, m_unitHw2);
}

// The table of the water levels the run shares.
std::vector<input::OkCheck> CModifyWater::OkChecks()
{
    const CQzApp& app = theApp();
    // The stored H and E are brought to display units because hw1 and hw2 are held in them. With a
    // factor of 3.28, 5 + 1 becomes 19.68, and the three values can be compared directly.
    const double designHeight = (app.m_wallHeight + app.m_embedment) * FactorOf(input::Quantity::Length);
    return input::SizeChecks(sizes::WaterBounds(), sizes::Water{m_hw1, m_hw2, designHeight});
}

void CModifyWater::OnOK()
{
    // A refused value stays as typed, selected, for the user to correct:
    // the fields are not shown again over it.
    if (!UpdateData(true)) return;
    // The Enter chain is asked first. When it has moved the focus, nothing is checked or stored;
    // otherwise storing still needs the focus on OK and PassesChecks to succeed.
    if (!MoveAlongEnterChain() && GetFocusId() == fw::IDOK) {
        if (PassesChecks()) {
            StoreNumbers();
            theApp().m_waterExists = m_waterExists;
            EndDialog(fw::IDOK);
        }
    }
    // Once EndDialog has been called the controls are not written again. The wall window is
    // repainted in both cases, but not after the early return above.
    if (!HasEnded()) UpdateData(false);
    input::RepaintWallWindow();
}

void CModifyWater::OnWaterExists()
{
    if (!ReadForCheck(2567, m_waterExists)) return;
    ShowHeights();
    Invalidate(true);
}

void CModifyWater::OnKillfocusHeight()
{
    // OnPaint draws from the members, not from the edit controls, so both fields are read before
    // the repaint. A refused entry leaves the sketch as it was.
    if (!UpdateData(true)) return;
    Invalidate(true);
}

void CModifyWater::OnDefault()
{
    // The result is not tested because both heights are overwritten next. The water flag is not
    // reset, and the design state keeps its old heights until OK.
    UpdateDataQuietly();
    m_hw1 = m_hw2 = 0.0;
    UpdateData(false);
    Invalidate(true);
}

void CModifyWater::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_hw1 = input::Truncate3(m_hw1);
    m_hw2 = input::Truncate3(m_hw2);
    UpdateData(false);
}

void CModifyWater::OnPaint(fw::DC& dc)
{
    const fw::Size size = GetClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    input::WaterSketchValues v;
    v.width = size.cx;
    v.height = size.cy;
    v.water = m_waterExists != 0;
    v.hw1 = m_hw1;
    v.hw2 = m_hw2;
    // The heights go over in display units together with this factor, so that DrawWaterSketch can
    // divide it out; the wall itself is read from the design state.
    v.fLength = FactorOf(input::Quantity::Length);
    v.fForcePerLength = FactorOf(input::Quantity::ForcePerLength);
    v.fForce = FactorOf(input::Quantity::Force);
    input::DrawWaterSketch(dc, v, theApp());
}
