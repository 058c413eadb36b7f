#pragma once
// What the program gives the desktop (Qt) backend before it starts: its
// pictures for picture controls, picture buttons and the toolbar; the
// input filter that lets the splash close on the first key or click,
// also while a modal window runs; and the fly-by prompts of the main
// window's menus and toolbar on the status bar.
//
// Header only, for the program's main and the desktop tests: the
// application library itself does not link the Qt backend.

#include "app/AppPictures.h"
#include "app/CMainFrame.h"
#include "app/CQzWinApp.h"
#include "app/CSplashWnd.h"
#include "framework/qt/QtBackend.h"

// The press as the splash's filter knows it.
inline CSplashWnd::Input SplashInputOf(fw::qt::Press press)
{
    using P = fw::qt::Press;
    using I = CSplashWnd::Input;
    switch (press) {
    case P::Key: return I::KeyDown;
    case P::SysKey: return I::SysKeyDown;
    case P::LeftButton: return I::LButtonDown;
    case P::RightButton: return I::RButtonDown;
    case P::MiddleButton: return I::MButtonDown;
    case P::NcLeftButton: return I::NcLButtonDown;
    case P::NcRightButton: return I::NcRButtonDown;
    case P::NcMiddleButton: return I::NcMButtonDown;
    }
    return I::Other;
}

inline void InstallDesktopHooks(fw::qt::QtBackend& backend)
{
    fw::qt::InstallPictures(backend, &AppPictureSize, &DrawAppPicture);
    backend.SetInputFilter([](fw::qt::Press press) { return CQzWinApp::PreTranslateMessage(SplashInputOf(press)); });
    backend.SetPromptHandler([](fw::FrameWindow& frame, int commandId) {
        if (auto* main = dynamic_cast<CMainFrame*>(&frame)) main->ShowPrompt(commandId);
    });
}
