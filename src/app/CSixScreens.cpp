/*
 * A pressed button reaches OnChoose with its control id, which ChoiceOf turns into a choice
 * number. OnChoose keeps that number in m_choice and ends the dialog, so the caller reads the
 * result after the modal loop. Until a button is pressed m_choice stays kNone.
 */
#include "app/CSixScreens.h"

#include "state/CQzApp.h"
#include "framework/ui/Control.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;

// Buttons 2203, 2205 and 2206 stay hidden: their windows are no longer modeless.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Upon clicking a button the window will \"resurrect\"", {10, 8, 200, 10}, Center},
    {1320, Button, "PROGRAM  MANAGER", {10, 26, 200, 18}},
    {2203, Button, "GEOMETRY / SURCHARGE", {10, 48, 200, 18}, Hidden},
    {2204, Button, "WALL\nGEOMETRY", {10, 48, 200, 22}, Multiline},
    {2205, Button, "SOILS and SEISMICITY", {10, 74, 200, 18}, Hidden},
    {2206, Button, "REINFORCEMENT", {10, 74, 200, 18}, Hidden},
    {2207, Button, "TERRAIN", {10, 74, 200, 18}},
    {2346, Static, "IDD_SIX_SCREENS", {10, 100, 80, 8}},
};
const fw::DialogTemplate kTemplate{688, "IDD_SIX_SCREENS", "   Resurrection", {100, 80, 220, 112}, {"Arial", 8},
                                   kControls};

// The numbers must agree with the constants in the class: 2204 gives 3, which is kWallGeometry.
// Hidden buttons keep 2, 4 and 5, hence the gaps.
int ChoiceOf(int id)
{
    switch (id) {
    case 1320: return 1;
    case 2203: return 2;
    case 2204: return 3;
    case 2205: return 4;
    case 2206: return 5;
    case 2207: return 6;
    default: return 0;
    }
}
} // namespace

using On = fw::On<CSixScreens>;
// The second range also covers the hidden buttons, so showing one again needs no new entry.
const fw::EventEntry CSixScreens::kEvents[] = {
    On::CommandRange(1320, 1320, &CSixScreens::OnChoose),
    On::CommandRange(2203, 2207, &CSixScreens::OnChoose),
};

CSixScreens::CSixScreens() : fw::Dialog(kTemplate, kEvents)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::RGB(0, 0, 0));
}

bool CSixScreens::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return true;
}

void CSixScreens::OnChoose(int id)
{
    // Stored before the dialog ends, since the caller looks at it afterwards.
    m_choice = ChoiceOf(id);
    EndDialog(fw::IDOK);
}
