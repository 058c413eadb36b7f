#include "input/common/InputHooks.h"

#include "framework/ui/MessageBox.h"

#include <string>

namespace input {

InputHooks& GetInputHooks()
{
    static InputHooks hooks;
    return hooks;
}

void RepaintWallWindow()
{
    if (GetInputHooks().repaintWallWindow) GetInputHooks().repaintWallWindow();
}

void RepaintTerrainWindow()
{
    if (GetInputHooks().repaintTerrainWindow) GetInputHooks().repaintTerrainWindow();
}

void OpenInputHelp(std::string_view topic)
{
    const auto& open = GetInputHooks().openHelpTopic;
    if (open && open(topic)) return;
    if (!open) fw::AfxMessageBox("The help page " + std::string(topic) + " is not available.", fw::MB_OK | fw::MB_ICONINFORMATION);
}

} // namespace input
