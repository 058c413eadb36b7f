#pragma once
// The splash picture shown over the new main window until the user
// presses a key or a mouse button, or for at most 60 seconds. There is at
// most one, and it is shown at most once in a run. Every key and mouse
// press of the program is offered to FilterMessage first: while the splash
// is up, such a press hides it and goes no further.

#include "framework/ui/Window.h"

namespace fw {
class FrameWindow;
}

class CSplashWnd : public fw::Window {
public:
    static constexpr int kTimerId = 1;
    static constexpr unsigned kTimeoutMs = 60000;

    // What the program's input filter reports.
    enum class Input { KeyDown, SysKeyDown, LButtonDown, RButtonDown, MButtonDown, NcLButtonDown, NcRButtonDown,
                       NcMButtonDown, Other };

    CSplashWnd();
    ~CSplashWnd() override;

    // Allows the splash (the command line's splash flag).
    static void EnableSplash(bool enable);
    static bool IsEnabled();
    // Shows it over the frame, when allowed and not shown yet. The frame
    // owns the window object.
    static void ShowSplash(fw::FrameWindow& parent);
    // True when the press was taken to hide the splash.
    static bool FilterMessage(Input input);
    static void HideSplash();
    // The splash window while it is up, else null.
    static CSplashWnd* Current();
    // Tests: a fresh run (allowed, never shown).
    static void ResetForTesting();

private:
    bool Create(fw::Window* parent);
    void OnPaint(fw::DC& dc);
    void OnTimer(int id);
    void OnMouseDown(unsigned flags, fw::Point point);
    static const fw::EventEntry kEvents[];
};
