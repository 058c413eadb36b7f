/*
 * Small helpers without state of their own: they start the calculator, pass one flag to a group of
 * controls, build texts and run two note dialogs modally, so a note call returns only once its
 * note is closed.
 */
#include "input/seismicity/SeismicityShared.h"

#include "engine/dialogs/CM_O_External.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputDialog.h"
#include "messages/CPolicingLarge.h"
#include "state/Codes.h"

namespace seismicity {

void StartCalculatorFor(input::InputDialog&)
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A failed launch opens no calculator window, so without this box the button would seem dead.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

// One flag goes to the whole list, so controls that need opposite states take two calls.
void EnableControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) dlg.EnableControl(id, enable);
}

void ShowControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool show)
{
    for (int id : ids) dlg.ShowControl(id, show);
}

// The texts are literals: the caller frees nothing, but must test for null before making a
// std::string of the result.
const char* FstarLabel(int reinforcementKind)
{
    switch (reinforcementKind) {
    case REINF_GEOGRID: return "Seismic soil-geogrid friction coefficient ,  F *,  is";
    case REINF_GEOTEXTILE: return "Seismic soil-geotextile friction coefficient ,  F *,  is";
    case REINF_METAL_MAT: return "Seismic soil-metal Mats friction coefficient ,  F *,  is";
    case REINF_METAL_STRIP: return "Seismic soil-metal Strip friction coefficient ,  F *,  is";
    default: return nullptr;
    }
}

std::string EccentricityReminder(double limit)
{
    return fw::Format("( Specified max static eccentricity is %.4f )", limit);
}

void ShowNote2099()
{
    CPolicingLarge note;
    note.m_kind = CPolicingLarge::KIND_FYI;
    note.SetNote2099();
    note.DoModal();
}

void ShowWedgeNote()
{
    CM_O_External wedge;
    wedge.DoModal();
}

} // namespace seismicity
