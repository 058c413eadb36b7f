#pragma once
// The running program around the design state: start-up (the command
// line, the data-folder messages, the settings with the recent-file list,
// the first screen, the main window and its splash), the application's
// commands (New, Open, the recent files, About, Exit) and the one open
// project document. The design state itself is CQzApp (theApp()).

#include "app/CSplashWnd.h"
#include "framework/core/RecentFileList.h"
#include "framework/core/Settings.h"

#include <memory>
#include <string>

struct CCommandLineInfo;
class CMainFrame;
class CQzDoc;

class CQzWinApp {
public:
    enum class StartResult {
        Run,             // the main window is up: run the event loop
        EndNow,          // nothing more to do (embedding, automation, registration, a print switch done)
        ExitFirstScreen, // the user left on the first screen: exit code 2019
        Failed,          // the main window could not be made, or a print switch failed
    };

    CQzWinApp();
    ~CQzWinApp();
    CQzWinApp(const CQzWinApp&) = delete;
    CQzWinApp& operator=(const CQzWinApp&) = delete;

    // Start-up. The backend must be installed: the data-folder messages of
    // the design state's construction are shown here.
    StartResult InitInstance(const CCommandLineInfo& cmdInfo);
    // The process exit code of a start that does not run the event loop.
    static int ExitCodeOf(StartResult result);

    // Offers a key or mouse press to the splash window first; true when
    // it was taken (the press goes no further).
    static bool PreTranslateMessage(CSplashWnd::Input input);

    // --- commands ---
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(std::size_t index);
    // Opens a project (Open, recent files, command line, dropped files).
    // While another project is open it is closed first (with the save
    // question); the same project is not opened twice.
    bool OpenDocumentFile(const std::string& path);
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint(bool preview);
    void OnFilePrintSetup();
    void OnAbout();
    // Exit and the main window's close box: the save question, then the
    // project closes and the main window goes.
    void OnAppExit();
    // Closes the open project; with askToSave the save question may
    // cancel it (false then).
    bool CloseDocument(bool askToSave);

    // Save is enabled while the project's windows exist.
    bool OnUpdateFileSave() const;

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CQzDoc* Document() const { return m_doc.get(); }
    fw::RecentFileList& RecentFiles() { return m_recent; }
    const fw::Settings& Settings() const { return m_settings; }

private:
    void ShowDataFolderMessages();
    void ReadUnitLabelFile();
    void AddToRecentFiles(const std::string& path);
    void SaveSettings();
    void ProjectStateChanged();
    StartResult PrintFromCommandLine(const CCommandLineInfo& cmdInfo);

    fw::Settings m_settings;
    fw::RecentFileList m_recent;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CQzDoc> m_doc;
    int m_untitledCount = 0;
};
