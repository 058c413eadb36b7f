// KOLV: design and analysis of mechanically stabilized earth walls.
//
// Starts the desktop program: the main window with its menu, toolbar and
// status bar, shown maximised. The application's own commands are added
// to this shell as they are written.
//
//   kolv                       the desktop program
//   kolv --exit-after-start    starts, shows the main window, then chooses
//                              File > Exit: a start-up check for scripts

#include "framework/ui/FrameWindow.h"
#include "framework/ui/Menu.h"

#include <cstdio>
#include <cstring>

#ifdef KOLV_WITH_QT
#include "framework/qt/DesktopApp.h"
#endif

namespace {

constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Menu 128 as far as the shell carries it: the commands without a handler
// yet show disabled.
fw::Menu MainMenu()
{
    fw::Menu bar;
    fw::Menu& file = bar.AppendPopup("&File");
    file.AppendItem(ID_FILE_NEW, "&New", "Ctrl+N");
    file.AppendItem(ID_FILE_OPEN, "&Open...", "Ctrl+O");
    file.AppendSeparator();
    file.AppendItem(fw::ID_FILE_MRU_FILE1, "Recent File");
    file.AppendSeparator();
    file.AppendItem(ID_APP_EXIT, "E&xit");
    fw::Menu& view = bar.AppendPopup("&View");
    view.AppendItem(ID_VIEW_TOOLBAR, "&Toolbar");
    view.AppendItem(ID_VIEW_STATUS_BAR, "&Status Bar");
    bar.AppendPopup("&Help Options").AppendItem(ID_APP_ABOUT, "&About KOLV...");
    return bar;
}

} // namespace

int main(int argc, char** argv)
{
    bool exitAfterStart = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--exit-after-start") == 0) exitAfterStart = true;

#ifdef KOLV_WITH_QT
    fw::qt::DesktopApp app(argc, argv);
    fw::FrameWindow frame;
    frame.SetMenu(MainMenu());
    frame.SetToolbar({{ID_FILE_NEW, "New", ""}, {ID_FILE_OPEN, "Open", ""}, {0, "", ""}, {ID_APP_ABOUT, "About", ""}, {0, "", ""},
                      {ID_APP_EXIT, "Exit", ""}});
    frame.Commands().Add(ID_APP_EXIT, [&frame] { frame.DestroyWindow(); });
    frame.Create("KOLV", fw::Size{1024, 700});
    fw::SetMainWindow(&frame);
    frame.SetStatusText("For Help, press F1");
    frame.ShowWindow(fw::SW_SHOWMAXIMIZED);
    if (exitAfterStart) app.PostMenuCommand(frame, ID_APP_EXIT);
    const int code = app.RunUntilClosed(frame);
    fw::SetMainWindow(nullptr);
    return code;
#else
    (void)exitAfterStart;
    std::fprintf(stderr, "KOLV was built without the desktop backend (KOLV_WITH_QT=OFF).\n");
    return 1;
#endif
}
