// KOLV: design and analysis of mechanically stabilized earth walls.
//
//   kolv [project.ZIRk]        the desktop program
//   kolv --exit-after-start    starts unattended (every modal window takes
//                              its default answer), shows the main window,
//                              then chooses File > Exit: a start-up check
//                              for scripts and tests

#include "app/AppIds.h"
#include "app/KolvMain.h"
#include "framework/ui/FrameWindow.h"

#include <cstdio>
#include <cstring>
#include <vector>

#ifdef KOLV_WITH_QT
#include "app/DesktopHooks.h"
#include "framework/qt/DesktopApp.h"
#endif

int main(int argc, char** argv)
{
    // The start-up check switch is ours; the rest of the command line goes
    // to the program as given.
    bool exitAfterStart = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--exit-after-start") == 0)
            exitAfterStart = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

#ifdef KOLV_WITH_QT
    fw::qt::DesktopApp desktop(count, args.data());
    InstallDesktopHooks(desktop.Backend());
    if (exitAfterStart) desktop.AnswerModalWindowsByDefault();
    return KolvMain(count, args.data(), [&](fw::FrameWindow& frame) {
        if (exitAfterStart) desktop.PostMenuCommand(frame, ID_APP_EXIT);
        return desktop.RunUntilClosed(frame);
    });
#else
    (void)exitAfterStart;
    std::fprintf(stderr, "KOLV was built without the desktop backend (KOLV_WITH_QT=OFF).\n");
    return 1;
#endif
}
