// Dialog 1038: the origin of Z for the Kr/Ka and F* distribution.

#include "structures/CBridgeAbut_Kr_Ka_Distrib.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

namespace {
namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {2401, Static, "Kr / Ka  and  F*  distribution with Z is measured where Z=0 at:", {10, 8, 300, 10}},
    {2402, Picture, "1038", {10, 22, 376, 110}},
    {1168, Radio, "Top of reinforced wall (base of footing)", {20, 138, 200, 10}, Auto | Group},
    {1169, Radio, "Top of footing (roadway surface)", {20, 151, 200, 10}, Auto},
    {2507, Button, "?", {236, 140, 20, 16}},
    {1013, Button, "Default", {10, 166, 56, 14}},
    {fw::IDOK, DefButton, "OK", {260, 166, 56, 14}},
    {fw::IDCANCEL, Button, "Cancel", {324, 166, 56, 14}},
    {2346, Static, "IDD_BRIDGE_ABUT_KR_KA_DISTRIB", {76, 170, 150, 8}},
};
const fw::DialogTemplate kTemplate{1038, "IDD_BRIDGE_ABUT_KR_KA_DISTRIB", "Top of Wall is . . . .", {0, 0, 396, 187},
                                   {"Arial", 8}, kControls};
} // namespace layout
} // namespace

using On = fw::On<CBridgeAbut_Kr_Ka_Distrib>;
const fw::EventEntry CBridgeAbut_Kr_Ka_Distrib::kEvents[] = {
    On::Defaults(1013, &CBridgeAbut_Kr_Ka_Distrib::OnDefault),
    On::Command(2507, &CBridgeAbut_Kr_Ka_Distrib::OnHelp),
};

CBridgeAbut_Kr_Ka_Distrib::CBridgeAbut_Kr_Ka_Distrib(fw::Window* parent)
    : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    // The stored choice is read before the dialog opens, so that the first exchange can set the
    // right button.
    m_datum = theApp().m_abutKrKaDatum;
}

void CBridgeAbut_Kr_Ka_Distrib::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The member is the position of the button in the group that starts at 1168: 0 for the base of
    // the footing, 1 for the roadway. The two buttons must keep this order to match the ABUT_Z0
    // constants.
    fw::DDX_Radio(dx, 1168, m_datum);
}

void CBridgeAbut_Kr_Ka_Distrib::OnDefault()
{
    UpdateDataQuietly();
    // The default depends on the design method: under FHWA-NHI-10-024 Z starts at the roadway
    // surface, under any other at the base of the footing. It moves the button only; the state
    // waits for OK.
    m_datum = theApp().m_designMethod == METHOD_FHWA_NHI_10_024 ? ABUT_Z0_ROADWAY : ABUT_Z0_BASE_OF_FOOTING;
    UpdateData(false);
}

void CBridgeAbut_Kr_Ka_Distrib::OnHelp()
{
    CHelpNhi024 note;
    note.DoModal();
}

void CBridgeAbut_Kr_Ka_Distrib::OnOK()
{
    // If the exchange fails, the dialog stays open and the stored datum is unchanged.
    if (!UpdateData(true)) return;
    theApp().m_abutKrKaDatum = m_datum;
    EndDialog(fw::IDOK);
}
