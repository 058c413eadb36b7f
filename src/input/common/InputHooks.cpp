/*
 * Keeps one program-wide set of repaint callbacks and calls each of them only once it has been
 * installed.
 */
#include "input/common/InputHooks.h"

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

} // namespace input
