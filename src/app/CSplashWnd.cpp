/*
 * Shows a picture window over the frame once and takes it down at the first press, click or timer
 * tick. ShowSplash hands the window to the frame and keeps a plain pointer in g_current, and
 * FilterMessage, OnTimer and OnMouseDown all end in HideSplash. The file-level flags carry the
 * state between these static calls.
 */
#include "app/CSplashWnd.h"

#include "app/AppPictures.h"
#include "framework/ui/FrameWindow.h"

#include <memory>

namespace {
bool g_enabled = true;
bool g_shown = false;
// Not an owner: the frame holds the object, so this is cleared on hiding and again in the
// destructor.
CSplashWnd* g_current = nullptr;
} // namespace

using On = fw::On<CSplashWnd>;
const fw::EventEntry CSplashWnd::kEvents[] = {
    On::Paint(&CSplashWnd::OnPaint),
    On::Timer(&CSplashWnd::OnTimer),
    On::LButtonDown(&CSplashWnd::OnMouseDown),
    On::RButtonDown(&CSplashWnd::OnMouseDown),
};

CSplashWnd::CSplashWnd() : fw::Window(kEvents) {}

CSplashWnd::~CSplashWnd()
{
    // Covers a frame that destroys the splash without HideSplash; the comparison keeps an older
    // object from clearing a newer one's pointer.
    if (g_current == this) g_current = nullptr;
}

void CSplashWnd::EnableSplash(bool enable) { g_enabled = enable; }
bool CSplashWnd::IsEnabled() { return g_enabled; }
CSplashWnd* CSplashWnd::Current() { return g_current; }

void CSplashWnd::ResetForTesting()
{
    HideSplash();
    g_enabled = true;
    g_shown = false;
}

bool CSplashWnd::Create(fw::Window* parent)
{
    const fw::Size size = AppPictureSize(kSplashPicture);
    if (size.cx == 0) return false;
    if (!fw::Window::Create("", size, parent, true)) return false;
    SetTimer(kTimerId, kTimeoutMs);
    return true;
}

void CSplashWnd::ShowSplash(fw::FrameWindow& parent)
{
    if (!g_enabled || g_shown || g_current) return;
    auto splash = std::make_unique<CSplashWnd>();
    if (!splash->Create(&parent)) return; // no picture: no splash, nothing said
    // Set only after creation succeeded, so a failed attempt does not use up the single showing.
    g_shown = true;
    g_current = parent.Adopt(std::move(splash));
    g_current->UpdateWindow();
}

bool CSplashWnd::FilterMessage(Input input)
{
    if (!g_current) return false;
    if (input == Input::Other) return false;
    HideSplash();
    return true;
}

void CSplashWnd::HideSplash()
{
    CSplashWnd* splash = g_current;
    if (!splash) return;
    // Cleared before the window is destroyed, so a nested call finds nothing to hide. The parent
    // is fetched beforehand too, while the splash window still exists.
    g_current = nullptr;
    fw::Window* parent = splash->GetParent();
    // The frame that owns the object lets it go between events.
    splash->DestroyWindow();
    if (parent && parent->IsCreated()) parent->UpdateWindow();
}

void CSplashWnd::OnPaint(fw::DC& dc)
{
    const fw::Size size = AppPictureSize(kSplashPicture);
    DrawAppPicture(kSplashPicture, dc, fw::Rect{0, 0, size.cx, size.cy});
}

void CSplashWnd::OnTimer(int id)
{
    if (id == kTimerId) HideSplash();
}

void CSplashWnd::OnMouseDown(unsigned, fw::Point) { HideSplash(); }
