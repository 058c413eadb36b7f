#pragma once
// What the input dialogs ask of the shell: the repaint of the two project
// windows that draw the wall and the terrain from the design state. The
// shell installs them; without one nothing is repainted.

#include <functional>

namespace input {

struct InputHooks {
    std::function<void()> repaintWallWindow;    // invalidates the whole wall-geometry window
    std::function<void()> repaintTerrainWindow; // invalidates the whole terrain window
};

InputHooks& GetInputHooks();

void RepaintWallWindow();
void RepaintTerrainWindow();

} // namespace input
