#pragma once
// The desktop program's start: the Qt application (the platform chosen
// by QT_QPA_PLATFORM: the desktop's, "xcb", or "offscreen" without a
// display) with the Qt backend installed for as long as it lives.
// Includes no Qt, so the program's main can use it.

#include <functional>
#include <memory>

namespace fw {
class FrameWindow;
}

namespace fw::qt {

class QtBackend;

class DesktopApp {
public:
    DesktopApp(int& argc, char** argv);
    ~DesktopApp();
    // The program's names for the desktop: application and maker, and the
    // desktop entry (kolv.desktop) whose icon the window shows.
    static void SetIdentity();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    QtBackend& Backend();
    // Runs `action` once the event loop has started (after the main window appeared).
    void Post(std::function<void()> action);
    // Chooses a command from the frame's menu once the event loop runs, as
    // a user would (nothing happens when the menu lacks it or it is disabled).
    void PostMenuCommand(FrameWindow& frame, int id);
    // Runs the event loop until the frame's window is destroyed (File Exit,
    // the close box); returns 0, or the code given to Quit.
    int RunUntilClosed(FrameWindow& frame);
    void Quit(int code);
    // For unattended start-up checks: every modal dialog ends with its
    // default answer and every message box or file dialog is dismissed as
    // soon as it shows.
    void AnswerModalWindowsByDefault();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fw::qt
