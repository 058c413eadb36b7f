// Dialog 171: horizontal loads.

#include "input/loads/CHorizontalLoad.h"

#include "input/common/InputRounding.h"
#include "input/loads/LoadSketches.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

// Index k stands for load k + 1, so load #2 uses edits 1267, 1276 and 1277. Ids are reused between
// dialogs: 1275 is the load Ph of #1 here but the width of load #2 in dialog 169.
constexpr int kZh[2] = {1266, 1267};
constexpr int kLb[2] = {1274, 1276};
constexpr int kPh[2] = {1275, 1277};
constexpr int kNote = 1792;
constexpr int kPicture = 2235;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The unit labels 1597, 1598 and 1602 are empty here because DoDataExchange supplies their text
// for the units in use.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Horizontal load #1", {150, 8, 60, 8}, Center},
    {-1, Static, "Horizontal load #2", {216, 8, 60, 8}, Center},
    {-1, Static, "Depth ,  Zh", {8, 22, 100, 8}},
    {1597, Static, "", {110, 22, 36, 8}},
    {1266, Edit, "", {154, 20, 52, 12}},
    {1267, Edit, "", {220, 20, 52, 12}},
    {-1, Static, "Horizontal distance,    Lb ", {8, 38, 100, 8}},
    {1598, Static, "", {110, 38, 36, 8}},
    {1274, Edit, "", {154, 36, 52, 12}},
    {1276, Edit, "", {220, 36, 52, 12}},
    {-1, Static, "Load ,  P h ", {8, 54, 100, 8}},
    {1602, Static, "", {110, 54, 36, 8}},
    {1275, Edit, "", {154, 52, 52, 12}},
    {1277, Edit, "", {220, 52, 52, 12}},
    {2235, Custom, "", {284, 8, 130, 96}},
    {1792, Button, "NOTE", {8, 76, 40, 14}},
    {2098, PictureButton, "TRUNCATE", {54, 76, 56, 14}},
    {1013, Button, "&Default", {116, 76, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {172, 76, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {228, 76, 50, 14}},
    {2346, Static, "IDD_HORIZONTAL_LOAD", {8, 98, 100, 8}},
};
const fw::DialogTemplate kTemplate{171, "IDD_HORIZONTAL_LOAD", "  Horizontal Load -- P h", {0, 0, 422, 112},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CHorizontalLoad>;
const fw::EventEntry CHorizontalLoad::kEvents[] = {
    On::Defaults(1013, &CHorizontalLoad::OnDefault),
    On::Command(2098, &CHorizontalLoad::OnTruncate),
    On::Command(kNote, &CHorizontalLoad::OnNote),
    On::DrawItem(kPicture, &CHorizontalLoad::OnDrawPicture),
};

CHorizontalLoad::CHorizontalLoad(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    using input::Quantity;
    CQzApp& app = theApp();
    for (int k = 0; k < 2; ++k) {
        BindNumber(kZh[k], m_horizZh[k], Quantity::Length, &app.m_horizZh[k], 0.0, 10000.0);
        // The range of Lb starts at 0.004 while those of Zh and Ph start at 0.0, so a load may sit
        // at the surface or be zero, but its distance may not be zero.
        BindNumber(kLb[k], m_horizLb[k], Quantity::Length, &app.m_horizLb[k], 0.004, 10000.0);
        BindNumber(kPh[k], m_horizPh[k], Quantity::ForcePerLength, &app.m_horizPh[k], 0.0, 1000000.0);
    }
    // Enter runs down one load before the next, Zh, Lb, Ph of #1 and then of #2, although the
    // template lists the edits row by row.
    SetEnterChain({1266, 1274, 1275, 1267, 1276, 1277});
}

bool CHorizontalLoad::OnInitDialog()
{
    // The strings are set before the base class starts up, so that they hold their text when the
    // exchange copies them to the labels.
    m_unitZh = m_unitLb = UnitLabel(input::Quantity::Length);
    m_unitPh = UnitLabel(input::Quantity::ForcePerLength);
    ShowControl(kNote, theApp().m_designMethod != METHOD_NCMA_1997);
    return input::InputDialog::OnInitDialog();
}

void CHorizontalLoad::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, 1597, m_unitZh);
    fw::DDX_Text(dx, 1598, m_unitLb);
    fw::DDX_Text(dx, 1602, m_unitPh);
}

void CHorizontalLoad::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter in an edit also arrives here, since OK is the default button. It then only advances
    // the focus, and nothing is stored until OK itself has the focus.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    StoreNumbers();
    EndDialog(fw::IDOK);
}

// Leaves without StoreNumbers, so edits, defaults and truncations made in the dialog are dropped.
void CHorizontalLoad::OnCancel() { EndDialog(fw::IDCANCEL); }

void CHorizontalLoad::OnDefault()
{
    // No result is tested, unlike in OnTruncate: all six numbers are overwritten below, so a bad
    // entry need not stop the defaults.
    UpdateDataQuietly();
    for (int k = 0; k < 2; ++k) {
        // Round figures for each unit system, not one value converted by a factor.
        m_horizZh[k] = m_horizLb[k] = Imperial() ? 1.5 : 0.5;
        m_horizPh[k] = 0.0;
    }
    UpdateData(false);
}

void CHorizontalLoad::OnTruncate()
{
    // An entry that fails the exchange ends the step here, before a number is changed.
    if (!UpdateData(true)) return;
    for (double* values : {m_horizZh, m_horizLb, m_horizPh})
        for (int k = 0; k < 2; ++k) values[k] = input::Truncate3(values[k]);
    UpdateData(false);
}

void CHorizontalLoad::OnNote() { loads::ShowNote2006(); }

void CHorizontalLoad::OnDrawPicture(fw::DC& dc, const fw::Rect& r)
{
    loads::DrawSketch(dc, r, loads::Sketch::Horizontal);
}
