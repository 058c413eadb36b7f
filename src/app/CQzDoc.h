#pragma once
// The project document: one open project, whose data all live in the
// design state (CQzApp). It creates, opens, saves and closes the project,
// owns the three project windows for as long as the project is open, and
// carries the project's commands ("Retrieve lost window", quantities).
// The modified flag is the document's: subsystems set it through
// fw::GetMainWindow()->GetActiveDocument()->SetModifiedFlag().

#include "app/CChildFrame.h"
#include "app/ProjectWindows.h"
#include "framework/ui/Document.h"

#include <string>

class CQzApp;

namespace fw {
class Window;
}

class CQzDoc : public fw::Document {
public:
    // The project windows are created over `mainWindow`.
    CQzDoc(CQzApp& app, fw::Window* mainWindow);
    ~CQzDoc() override;
    CQzDoc(const CQzDoc&) = delete;
    CQzDoc& operator=(const CQzDoc&) = delete;

    // New: the identification dialog, the project windows, the open flag.
    // The caller has reset the design state (CQzWinApp::OnFileNew).
    bool OnNewDocument();
    // Open: the file read into the design state (a refused file is told
    // and changes nothing), then the project windows and the open flag.
    bool OnOpenDocument(const std::string& path);
    // Save to the path; the document path, VUVAZUR.INF and the modified
    // flag follow only a complete write. A failure is told with its
    // reason. A read-only file is not replaced: the user is told and may
    // save under another name (Save As) instead.
    bool OnSaveDocument(const std::string& path);
    // Close: the project windows go, the open and results flags are
    // cleared and the design method goes back to its first code.
    void OnCloseDocument();

    // Save: to the document's file, or through Save As when it has none.
    bool DoFileSave();
    // Save As (path "" asks for one with the file dialog).
    bool DoSave(const std::string& path);
    // The question before a modified project is closed: Yes saves (a
    // failed or cancelled save keeps the project open), No goes on
    // without saving, Cancel keeps it open. True when closing may go on.
    bool SaveModified();
    static std::string SavePromptText(const std::string& title);
    // The question when the file to be saved into is read-only.
    static std::string ReadOnlyPromptText(const std::string& path);
    // The question when the folder of the file cannot be written: the
    // file's name, the folder and the system's reason (errno).
    static std::string UnwritableFolderPromptText(const std::string& path, const std::string& folder, int error);

    // Command 32781: the window-retrieval dialog, then the chosen window
    // built anew from the current design state.
    void OnRetrieveLostWindow();
    // Command 32782.
    void OnQuantities();

    // Around the report's print preview.
    void HideProjectWindows() { m_windows.HideAll(); }
    void ShowProjectWindows() { m_windows.ShowAll(); }
    ProjectWindowSet& Windows() { return m_windows; }
    bool HasProjectWindows() const { return m_windows.IsLive(); }
    // The frame of the document type, off the screen while the project is
    // open; null otherwise.
    CChildFrame* ChildFrame() { return m_childFrame.IsCreated() ? &m_childFrame : nullptr; }

    // The file dialog filter and extension of project files.
    static constexpr const char* kFilter = "KOLV Files (*.ZIRk)|*.ZIRk|All Files (*.*)|*||";
    static constexpr const char* kExtension = "ZIRk";

private:
    void CreateProjectWindows();
    void DestroyProjectWindows();

    CQzApp& m_app;
    fw::Window* m_mainWindow;
    ProjectWindowSet m_windows;
    CChildFrame m_childFrame;
};
