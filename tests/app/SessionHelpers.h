#pragma once
// A started program for session tests: the first screen accepted, the
// main window up, commands sent as the menus send them.

#include "AppTestFixture.h"

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CQzDoc.h"
#include "app/CQzWinApp.h"
#include "app/CommandLine.h"

#include <memory>
#include <string>
#include <vector>

namespace kolv::test {

inline void AcceptFirstScreen()
{
    S().OnDialog("IDD_FIRST_SCREEN", [](fw::headless::Driver& d) { d.Click(1116); });
}

// The identification dialog of File New, left with OK and a designer.
inline void IdentifyNewProject(const std::string& title = "Wall A")
{
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [title](fw::headless::Driver& d) {
        d.Type(1333, title);
        d.Type(1335, "J. Novak");
        d.Click(fw::IDOK);
    });
}

class SessionTest : public AppTest {
protected:
    // Starts the program with these arguments; the first screen is accepted.
    CQzWinApp::StartResult Start(const std::vector<std::string>& args = {})
    {
        AcceptFirstScreen();
        return m_app->InitInstance(CCommandLineInfo::Parse(args));
    }
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    void Command(int id) { Frame().SendCommand(id); }
    bool Enabled(int id) { return Frame().IsCommandEnabled(id); }
    // File Open from the menu, this file chosen in the file dialog.
    void OpenFromMenu(const std::string& path)
    {
        S().OnFileDialog(path);
        Command(ID_FILE_OPEN);
    }
    // File Close of a project whose changes are not kept: No to the
    // question whether to save them, when there are some (the
    // identification typed at New is one).
    void CloseWithoutSaving()
    {
        if (m_app->Document() && m_app->Document()->IsModified())
            S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
        Command(ID_FILE_CLOSE);
    }
    // File Save As under this name, File Close, and the file opened again.
    void SaveCloseAndReopen(const std::string& path)
    {
        S().OnFileDialog(path);
        Command(ID_FILE_SAVE_AS);
        Command(ID_FILE_CLOSE);
        OpenFromMenu(path);
    }

    std::unique_ptr<CQzWinApp> m_app = std::make_unique<CQzWinApp>();
};

} // namespace kolv::test
