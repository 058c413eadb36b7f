#pragma once
// A dialog of the program on the real widgets, for the tests that look at
// what one dialog shows: opened with the program's pictures, its picture
// kept, its painting recorded.

#include "app/DesktopHooks.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "support/TestEnv.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kolv::test {

template <class T>
void Modal()
{
    T dlg;
    dlg.DoModal();
}

// Shows the dialog `show` opens; `look` sees it on the screen, then it is
// closed and its picture kept as <output>/<file>.png.
inline void Look(const std::string& file, const std::function<void()>& show,
                 const std::function<void(QWidget&, fw::Dialog&)>& look)
{
    QtSession s;
    fw::qt::InstallPictures(s.Backend(), &AppPictureSize, &DrawAppPicture);
    int shown = 0;
    s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
        auto* dlg = dynamic_cast<fw::Dialog*>(model);
        if (!dlg) return;
        ++shown;
        ReadableShot(w, OutputDir() + "/" + file + ".png");
        look(w, *dlg);
        dlg->EndDialog(fw::IDCANCEL);
    });
    show();
    EXPECT_EQ(shown, 1);
}

// The dialog's own painting of its client area, recorded.
inline std::unique_ptr<fw::RecordingDC> Painted(fw::Dialog& dlg)
{
    const fw::Rect client = dlg.GetClientRect();
    fw::RecordingDC::DeviceInfo info;
    info.width = client.right;
    info.height = client.bottom;
    auto dc = std::make_unique<fw::RecordingDC>(info);
    dlg.InvalidateRect(client);
    dlg.PaintOnly(*dc);
    return dc;
}

} // namespace kolv::test
