// Dialog 1063: the AASHTO 2017 question whether to invoke seismicity.

#include "input/seismicity/CSeismicExternal_2020.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "AASHTO (2017),  Section 11.5.4.2   Extreme Event I, No Analysis", {10, 8, 330, 8}},
    {-1, Static,
     "A seismic design need not be made for walls in Seismic Zones 1 to 3, or where the site-adjusted peak ground "
     "acceleration, As, is at most 0.4g, unless:",
     {10, 22, 330, 16}, Multiline},
    {-1, Static, "\u25cf", {18, 42, 8, 8}},
    {-1, Static, "liquefaction or seismically induced slope failure may affect the wall, or", {28, 42, 310, 8}},
    {-1, Static, "\u25cf", {18, 53, 8, 8}},
    {-1, Static, "the wall supports another structure that has to be designed for seismic loading.", {28, 53, 310, 8}},
    {-1, Static,
     "The no-analysis option covers the internal and external seismic stability of the wall only: the overall "
     "stability of a wall within a larger slope is still to be evaluated.  It does not apply to walls that support "
     "bridge piers.",
     {10, 68, 330, 24}, Multiline},
    {fw::IDOK, DefButton, "Invoke seismicity using \"As\"", {10, 102, 160, 14}},
    {2652, Button, "Ignore Sesmicity (No seismic analysis)", {180, 102, 160, 14}},
    {2117, Button, "RETURN", {145, 102, 60, 14}, Hidden},
    {input::kDialogIdLabel, Static, "IDD_SEISMIC_EXTERN_2020", {10, 122, 120, 8}},
};
// The invoking answer sits on IDOK, so both a click on it and Enter arrive in OnOK. RETURN starts
// hidden and takes over when the dialog just informs.
const fw::DialogTemplate kTemplate{1063, "IDD_SEISMIC_EXTERN_2020", "INVOKE \"As\" or NOT", {0, 0, 350, 134},
                                   {"MS Sans Serif", 8}, kControls};

} // namespace

using On = fw::On<CSeismicExternal_2020>;
// The IDOK button needs no entry here, because OnOK is overridden.
const fw::EventEntry CSeismicExternal_2020::kEvents[] = {
    On::Command(2652, &CSeismicExternal_2020::OnIgnore),
    On::Command(2117, &CSeismicExternal_2020::OnReturn),
};

// The working answer starts from the stored flag, so an opener that reads m_invokeAnswer after a
// dialog closed unanswered finds the earlier choice. m_infoOnly is set after construction and
// therefore takes effect in OnInitDialog.
CSeismicExternal_2020::CSeismicExternal_2020(fw::Window* parent)
    : input::InputDialog(kTemplate, kEvents, parent), m_invokeAnswer(theApp().m_seismicInvoke2020)
{
    SetBackgroundColor(fw::kWhite);
}

bool CSeismicExternal_2020::OnInitDialog()
{
    const bool info = m_infoOnly == 1;
    ShowControl(fw::IDOK, !info);
    ShowControl(2652, !info);
    ShowControl(2117, info);
    // With IDOK hidden, the default button has to move to the one that is visible.
    if (info) SetDefID(2117);
    // Asked, a question on the way: either answer goes on, and closed
    // unanswered it leaves the flag as it was.
    else SetGoOnAnswer(fw::IDCANCEL);
    return input::InputDialog::OnInitDialog();
}

void CSeismicExternal_2020::Answer(int invoke)
{
    // Both answers close with IDOK, so the return code does not tell them apart: the opener has to
    // look at m_invokeAnswer or the stored flag. The flag is written before the dialog closes.
    m_invokeAnswer = invoke;
    theApp().m_seismicInvoke2020 = invoke;
    EndDialog(fw::IDOK);
}

// Enter in the information mode acts as RETURN: the answer buttons are hidden.
void CSeismicExternal_2020::OnOK()
{
    if (m_infoOnly == 1) OnReturn();
    else Answer(1);
}

void CSeismicExternal_2020::OnIgnore() { Answer(0); }

// Closes with the same code as an answer but leaves both the flag and m_invokeAnswer alone, so
// reading the rule does not change the project.
void CSeismicExternal_2020::OnReturn() { EndDialog(fw::IDOK); }
