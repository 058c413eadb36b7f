/*
 * Lets the user choose how the pullout of metal grids is calculated and keeps the choice in
 * m_metalGridPulloutMode. The constructor loads the mode, the radio exchange turns it into a
 * button and back, and OnOKButton stores it. Default sets the member and leaves the state alone
 * until OK.
 */
#include "input/reinforcement/CMetalGrid_KrKa.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/MetalCommon.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

namespace {

enum : int { kRational = 3501, kAashto = 3502, kPulloutNote = 3503 };

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The Group flags on the first radio and on Default enclose the two radios. The exchange counts
// positions inside that group, so another radio placed between them would shift the stored values.
const fw::ControlTemplate kControls[] = {
    {-1, GroupBox, "", {8, 4, 300, 40}},
    {-1, Static, "Pullout resistance needs to ensure that factored Tmax can develop.", {16, 12, 284, 8}},
    {-1, Static, "It appears as an irrational approach to use different factored Tmax values for rupture and for pullout.",
     {16, 22, 284, 18}, Multiline},
    {kPulloutNote, Button, "P.O. ?", {262, 50, 46, 14}},
    {kRational, Radio, "Calculate Pullout Rationally", {16, 52, 200, 12}, Group | TabStop | Auto},
    {kAashto, Radio, "", {16, 68, 200, 12}, Auto},
    {input::metal::kIdDefault, Button, "&Default", {8, 90, 50, 14}, Group},
    {fw::IDOK, DefButton, "&OK", {204, 90, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {258, 90, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_METAL_GRID_KR_KA", {8, 108, 110, 8}},
};
const fw::DialogTemplate kTemplate{3500, "IDD_METAL_GRID_KR_KA", "Pullout Calculations Exception", {0, 0, 316, 120}, {},
                                   kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalGrid_KrKa>;
const fw::EventEntry CMetalGrid_KrKa::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalGrid_KrKa::OnDefault),
    On::Command(kPulloutNote, &CMetalGrid_KrKa::OnPulloutNote),
};

CMetalGrid_KrKa::CMetalGrid_KrKa() : input::InputDialog(layout::kTemplate, kEvents)
{
    m_choice = theApp().m_metalGridPulloutMode;
}

bool CMetalGrid_KrKa::OnInitDialog()
{
    // The design method changes the wording alone; either caption stands for the same second
    // choice, stored as 1.
    SetDlgItemText(kAashto, theApp().m_designMethod == METHOD_AASHTO_2017 ? "Calculate Pullout following AASHTO 2017-2020"
                                                                          : "Calculate Pullout following AASHTO 2007-2010");
    return input::InputDialog::OnInitDialog();
}

// No number is bound in this dialog, so the radio pair is the whole exchange and the base version
// is not called.
void CMetalGrid_KrKa::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Radio(dx, kRational, m_choice); }

// OnOK forwards here. Unlike the dialogs with edit boxes there is no test of the focus, so Enter
// on a radio confirms as well.
void CMetalGrid_KrKa::OnOKButton()
{
    if (!UpdateData(true)) return;
    theApp().m_metalGridPulloutMode = m_choice;
    EndDialog(fw::IDOK);
}

void CMetalGrid_KrKa::OnDefault()
{
    // Reads the controls first, then replaces the choice just read; the reverse order would bring
    // the old choice back.
    UpdateDataQuietly();
    m_choice = PULLOUT_RATIONAL;
    UpdateData(false);
}

void CMetalGrid_KrKa::OnPulloutNote()
{
    CHelpPullout note;
    note.DoModal();
}
