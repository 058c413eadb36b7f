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
#include "framework/qt/WindowCapture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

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

// Each picture drawn once at its natural size, then kept: a picture
// button asks for its face at every paint.
inline fw::qt::BitmapProvider AppPictureProvider()
{
    auto drawn = std::make_shared<std::map<std::string, fw::Bitmap, std::less<>>>();
    return [drawn](std::string_view name) -> fw::Bitmap {
        if (auto it = drawn->find(name); it != drawn->end()) return it->second;
        const fw::Size size = AppPictureSize(name);
        fw::Bitmap bmp = fw::qt::RenderBitmap(size, [&](fw::DC& dc) { DrawAppPicture(name, dc, fw::Rect{0, 0, size.cx, size.cy}); });
        drawn->emplace(std::string(name), bmp);
        return bmp;
    };
}

inline void InstallDesktopHooks(fw::qt::QtBackend& backend)
{
    backend.SetBitmapProvider(AppPictureProvider());
    backend.SetPictureDrawer(&DrawAppPicture);
    backend.SetInputFilter([](fw::qt::Press press) { return CQzWinApp::PreTranslateMessage(SplashInputOf(press)); });
    backend.SetPromptHandler([](fw::FrameWindow& frame, int commandId) {
        if (auto* main = dynamic_cast<CMainFrame*>(&frame)) main->ShowPrompt(commandId);
    });
}
