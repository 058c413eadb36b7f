#pragma once
// What the input dialogs ask of the shell: the repaint of the two project
// windows that draw the wall and the terrain from the design state, and the
// help pages. The shell installs them; without one nothing is repainted and
// F1 says the page is not available.

#include <functional>
#include <string_view>

namespace input {

struct InputHooks {
    std::function<void()> repaintWallWindow;    // invalidates the whole wall-geometry window
    std::function<void()> repaintTerrainWindow; // invalidates the whole terrain window
    std::function<bool(std::string_view topic)> openHelpTopic; // "Embedment.htm"
};

InputHooks& GetInputHooks();

void RepaintWallWindow();
void RepaintTerrainWindow();
// Opens a help page; says so when it could not.
void OpenInputHelp(std::string_view topic);

} // namespace input
