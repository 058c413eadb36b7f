#pragma once
// What the program manager asks of the shell: the manuals (looked up where
// the program installed them) and the repaint of the two other project
// windows. The shell installs them at start-up; without one the manual says
// it is not available, and nothing is repainted.

#include <functional>
#include <string_view>

struct ManagerHooks {
    // Opens a PDF manual ("Working with KOLV.pdf"); false when it could not.
    std::function<bool(std::string_view fileName)> openManual;
    // Invalidates the wall-geometry window, and the terrain window too
    // when `terrainToo` is set (both paint from the design state).
    std::function<void(bool terrainToo)> repaintProjectWindows;
};

ManagerHooks& GetManagerHooks();
