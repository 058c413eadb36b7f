#pragma once
// The run of the program manager: from the options chosen and the design
// state to the results, in DESIGN or ANALYSIS mode. The program-manager
// window CStart derives from this class and calls OnRun from its run
// button, so the run builds and is tested without any window.

#include "engine/CStartEngine.h"

namespace fw {
class Window;
}

class CStartRun : public CStartEngine {
public:
    explicit CStartRun(CQzApp& app);

    // One run: checks, the driver of the mode, the results screen.
    void OnRun();

    // The window over which the run's messages, notes and result screens
    // open (none for a run without a window).
    virtual fw::Window* RunParentWindow() { return nullptr; }
};
