#pragma once
// The main window: menu 128 while no project is open and menu 129 while
// one is, the toolbar, the status bar with its fly-by prompts, the
// accelerators, and the program-wide commands (calculator, picture-layout
// viewer, the reset of the note switches, the manuals and the help). Every
// command of the menus and the toolbar is bound here, with the rule that
// enables it; the project's commands are carried out by CQzWinApp and the
// document.

#include "framework/ui/FrameWindow.h"

#include <string>
#include <string_view>

class CQzWinApp;

class CMainFrame : public fw::FrameWindow {
public:
    static constexpr std::string_view kIdleText = "For Help, press F1";
    static constexpr fw::Size kInitialSize{1024, 768};

    explicit CMainFrame(CQzWinApp& app);
    ~CMainFrame() override;

    // Creates the window with its bars and commands and shows the splash
    // picture over it; false when the window cannot be set up.
    bool OnCreate();

    // The menus of the main frame (no project) and of the document type.
    static fw::Menu BuildMenu128();
    static fw::Menu BuildMenu129();
    // The toolbar, in its order (id 0: a separator).
    static std::vector<fw::ToolbarButton> BuildToolbar();
    // The status-bar prompt of a command (the fly-by text), and its tooltip.
    static std::string GetMessageString(int id);
    static std::string GetToolTip(int id);
    // The fly-by prompt of a command while the pointer is on it; 0 puts
    // the idle text back.
    void ShowPrompt(int id);

    // Menu 128 or 129 and the recent-file list as the project state asks.
    void UpdateForProjectState();

    // --- the frame's own commands ---
    void OnCalculator();
    void OnRetrieveBitmapsLayout();
    void OnShowViewingWindows();
    void OnManual(int id);
    // Every help request (Help Topics, F1, Shift+F1) opens the main topic.
    void WinHelp();
    // F1: while a project is open its child frame answers first (it ends
    // in WinHelp as well); help is given whatever it answers.
    void OnHelp();

private:
    void BindCommands();
    void OnClose();
    static const fw::EventEntry kEvents[];
    CQzWinApp& m_app;
};
