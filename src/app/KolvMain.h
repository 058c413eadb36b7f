#pragma once
// The program's start for main(): the command line read, the help hook
// installed, CQzWinApp started, the event loop run while the main window
// is up. The backend (Qt for the program) must be installed before.
//
//   fw::qt::DesktopApp desktop(argc, argv);
//   return KolvMain(argc, argv, [&](fw::FrameWindow& f) { return desktop.RunUntilClosed(f); });

#include <functional>

namespace fw {
class FrameWindow;
}

// Runs the event loop until the main window is gone; returns its exit code.
using EventLoop = std::function<int(fw::FrameWindow& mainWindow)>;

// The process exit code: 2019 when the user left on the first screen, 1
// when the start failed, 0 for a start that ends without windows, else
// the event loop's code.
int KolvMain(int argc, char** argv, const EventLoop& runEventLoop);
