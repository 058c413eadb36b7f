/*
 * Derives what the metal dialogs show from the reinforcement kind and FS, and opens the dialogs
 * they lead to. The table row and the corrosion note both follow MatsKind, which reads the
 * application state at each call, so no copy of the kind can go stale. The two Fs functions differ
 * in how they reach three decimals.
 */
#include "input/reinforcement/MetalCommon.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputDialog.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CMetalNoteMats.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "state/CQzApp.h"

#include <cmath>

namespace input::metal {

int KindRow() { return MatsKind() ? 0 : 1; }
bool MatsKind() { return theApp().m_reinforcementKind == REINF_METAL_MAT; }

bool FsCut(double fsFactor, double& fs)
{
    if (fsFactor == 0.0) return false;
    // The cast drops the fraction: FS 1.5 gives 666.67, then 666 and 0.666, where FsRounded gives
    // 0.667.
    fs = static_cast<long long>(1000.0 / fsFactor) * 0.001;
    return true;
}

bool FsRounded(double fsFactor, double& fs)
{
    if (fsFactor == 0.0) return false;
    fs = RoundHalfUp3(1.0 / fsFactor);
    return true;
}

std::string FsText(double fs) { return fw::FormatDouble(fs); }

std::string ShownProductName(const std::string& name) { return name == kNotUsed ? "---" : name; }

void ShowCorrosionNote()
{
    if (MatsKind()) {
        CMetalNoteMats note;
        note.DoModal();
    } else {
        CMetalNoteStrip note;
        note.DoModal();
    }
}

void OpenMetalDatabase(std::string_view target) { OpenProductDatabase("CDatabaseMetal", std::string(target), nullptr); }

void OpenByName(std::string_view className)
{
    fw::DialogArgs args;
    fw::OpenDialog(className, args);
}

void StartCalculatorOrSay()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

} // namespace input::metal
