#include "input/seismicity/SeismicityShared.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputDialog.h"

namespace seismicity {

void StartCalculatorFor(input::InputDialog&)
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void EnableControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) dlg.EnableControl(id, enable);
}

void ShowControls(input::InputDialog& dlg, std::initializer_list<int> ids, bool show)
{
    for (int id : ids) dlg.ShowControl(id, show);
}

} // namespace seismicity
