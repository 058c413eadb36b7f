#pragma once
// The program started on the Qt backend as its main starts it, for the
// desktop tests of the shell: the caller's scripts answer the first screen.

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/KolvMain.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kolv::test {

// Runs `session` where the event loop would run, then File Exit; returns
// KolvMain's code. `file`, when given, is the project named on the
// command line.
inline int RunKolvOnQt(fw::qt::QtBackend& backend,
                       const std::function<void(CMainFrame& frame, fw::qt::MainWindow& main)>& session,
                       std::string file = {})
{
    char name[] = "kolv";
    char* argv[] = {name, file.empty() ? nullptr : file.data(), nullptr};
    return KolvMain(file.empty() ? 1 : 2, argv, [&](fw::FrameWindow& frame) {
        ProcessEvents();
        auto* main = dynamic_cast<fw::qt::MainWindow*>(backend.WidgetOf(frame));
        auto* mainFrame = dynamic_cast<CMainFrame*>(&frame);
        EXPECT_NE(main, nullptr);
        EXPECT_NE(mainFrame, nullptr);
        if (main && mainFrame) session(*mainFrame, *main);
        if (frame.IsCreated()) frame.SendCommand(ID_APP_EXIT);
        return 0;
    });
}

} // namespace kolv::test
