#include "app/KolvMain.h"

#include "app/CMainFrame.h"
#include "app/CQzWinApp.h"
#include "app/CommandLine.h"
#include "app/SubsystemSetup.h"
#include "framework/ui/Window.h"
#include "notes/NotesProgramManager.h"

int KolvMain(int argc, char** argv, const EventLoop& runEventLoop)
{
    // Message dialogs that open notes reach them through this.
    InstallNoteOpeners();
    // The program manager, the shell's dialogs others open, and manuals.
    InstallSubsystems();
    CQzWinApp app;
    const CQzWinApp::StartResult started = app.InitInstance(CCommandLineInfo::Parse(argc, argv));
    if (started != CQzWinApp::StartResult::Run) return CQzWinApp::ExitCodeOf(started);
    const int code = runEventLoop ? runEventLoop(*app.MainFrame()) : 0;
    fw::SetHelpTopicHandler(nullptr);
    return code;
}
