#include "app/CQzDoc.h"

#include "app/AppHooks.h"
#include "app/CProjectDescription.h"
#include "app/CSixScreens.h"
#include "input/common/InputHooks.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Window.h"
#include "framework/ui/MessageBox.h"

#include <cstring>
#include <filesystem>

namespace {

std::string FileTitle(const std::string& path) { return std::filesystem::path(path).filename().string(); }

} // namespace

CQzDoc::CQzDoc(CQzApp& app, fw::Window* mainWindow) : m_app(app), m_mainWindow(mainWindow) {}

CQzDoc::~CQzDoc()
{
    if (m_windows.IsLive()) DestroyProjectWindows();
}

void CQzDoc::CreateProjectWindows()
{
    m_childFrame.CreateFrame(m_mainWindow);
    m_windows.CreateAll(m_app, m_mainWindow);
    // The keyboard starts where the project's work starts: in the program manager.
    if (fw::Window* manager = m_windows.Get(ProjectWindowKind::ProgramManager)) manager->SetActiveWindow();
    // The program manager repaints the drawings of the other two windows
    // when an option changes the wall.
    GetManagerHooks().repaintProjectWindows = [this](bool terrainToo) {
        if (fw::Window* wall = m_windows.Get(ProjectWindowKind::WallGeometry)) wall->Invalidate(true);
        if (fw::Window* terrain = m_windows.Get(ProjectWindowKind::Terrain); terrain && terrainToo)
            terrain->Invalidate(true);
    };
    // The input dialogs repaint them after their OK.
    input::GetInputHooks().repaintWallWindow = [this] {
        if (fw::Window* wall = m_windows.Get(ProjectWindowKind::WallGeometry)) wall->Invalidate(true);
    };
    input::GetInputHooks().repaintTerrainWindow = [this] {
        if (fw::Window* terrain = m_windows.Get(ProjectWindowKind::Terrain)) terrain->Invalidate(true);
    };
}

void CQzDoc::DestroyProjectWindows()
{
    GetManagerHooks().repaintProjectWindows = nullptr;
    input::GetInputHooks().repaintWallWindow = nullptr;
    input::GetInputHooks().repaintTerrainWindow = nullptr;
    m_windows.DestroyAll(m_app);
    m_childFrame.DestroyWindow();
}

bool CQzDoc::OnNewDocument()
{
    // How the identification dialog was left does not matter.
    CProjectDescription identification;
    identification.DoModal();
    CreateProjectWindows();
    m_app.m_documentOpen = 1;
    SetModifiedFlag(false);
    return true;
}

bool CQzDoc::OnOpenDocument(const std::string& path)
{
    const kolv::file::LoadResult result = kolv::file::LoadProject(m_app, path);
    if (!result.ok()) {
        fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONEXCLAMATION);
        return false;
    }
    m_app.m_documentPath = path;
    // The run layout is not in the file: what it holds belongs to an
    // earlier project, never lengths the switch to ANALYSIS may take; the
    // switch says so again for this project.
    m_app.m_designRunLengths = 0;
    m_app.m_noLengthsNoteShown = 0;
    SetPathName(path);
    SetTitle(FileTitle(path));
    CreateProjectWindows();
    m_app.m_documentOpen = 1;
    // The program manager, opening, brought back or held to what their
    // dialogs take values of the file: the project differs from its file,
    // and closing asks to save it.
    const auto* manager = dynamic_cast<const CStart*>(m_windows.Get(ProjectWindowKind::ProgramManager));
    SetModifiedFlag(manager && manager->m_readingChangedProject);
    return true;
}

bool CQzDoc::OnSaveDocument(const std::string& path)
{
    const kolv::file::SaveResult result = kolv::file::SaveProject(m_app, path);
    if (result.readOnly || result.folderNotWritable) {
        // Replacing a read-only file would undo what its owner meant by it,
        // and a folder that takes no file will not take this one: another
        // name, if the user wants one.
        const std::string prompt = result.readOnly ? ReadOnlyPromptText(path)
                                                   : UnwritableFolderPromptText(path, result.folder, result.error);
        if (fw::AfxMessageBox(prompt, fw::MB_YESNO | fw::MB_ICONEXCLAMATION) != fw::IDYES) return false;
        return DoSave({});
    }
    if (!result.ok) {
        fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONEXCLAMATION);
        return false;
    }
    SetPathName(path);
    SetTitle(FileTitle(path));
    SetModifiedFlag(false);
    return true;
}

void CQzDoc::OnCloseDocument()
{
    DestroyProjectWindows();
    m_app.m_documentOpen = 0;
    m_app.m_resultsAvailable = 0;
    m_app.m_designMethod = METHOD_AASHTO_98;
    SetModifiedFlag(false);
}

bool CQzDoc::DoSave(const std::string& path)
{
    std::string target = path;
    if (target.empty()) {
        fw::FileDialogRequest request;
        request.save = true;
        request.filter = kFilter;
        request.defaultExtension = kExtension;
        request.initialPath = GetPathName().empty() ? GetTitle() : GetPathName();
        std::optional<std::string> chosen = fw::GetSaveFileName(request);
        if (!chosen) return false;
        target = *chosen;
    }
    return OnSaveDocument(target);
}

bool CQzDoc::DoFileSave()
{
    // A project that has no file yet is saved as a new one; a file that
    // has gone read-only is told by the save, which offers another name.
    return DoSave(GetPathName());
}

std::string CQzDoc::SavePromptText(const std::string& title) { return fw::Format("Save changes to %s?", title.c_str()); }

std::string CQzDoc::ReadOnlyPromptText(const std::string& path)
{
    return fw::Format("%s\nis read-only: KOLV does not replace it.\n\nSave the project under another name?",
                      path.c_str());
}

std::string CQzDoc::UnwritableFolderPromptText(const std::string& path, const std::string& folder, int error)
{
    return fw::Format("%s cannot be saved: the folder\n%s\ncannot be written (%s).\n\nSave the project under "
                      "another name?",
                      FileTitle(path).c_str(), folder.c_str(), std::strerror(error));
}

bool CQzDoc::SaveModified()
{
    if (!IsModified()) return true;
    switch (fw::AfxMessageBox(SavePromptText(GetTitle()), fw::MB_YESNOCANCEL | fw::MB_ICONEXCLAMATION)) {
    case fw::IDCANCEL: return false;
    case fw::IDYES: return DoFileSave();
    default: return true; // No: close without saving
    }
}

void CQzDoc::OnRetrieveLostWindow()
{
    CSixScreens dlg;
    dlg.DoModal();
    switch (dlg.m_choice) {
    case CSixScreens::kProgramManager: {
        m_windows.Recreate(m_app, ProjectWindowKind::ProgramManager, m_mainWindow);
        // Its reading, as at Open, may hold values to what their dialogs take.
        const auto* manager = dynamic_cast<const CStart*>(m_windows.Get(ProjectWindowKind::ProgramManager));
        if (manager && manager->m_readingChangedProject) SetModifiedFlag(true);
        break;
    }
    case CSixScreens::kWallGeometry: m_windows.Recreate(m_app, ProjectWindowKind::WallGeometry, m_mainWindow); break;
    case CSixScreens::kTerrain: m_windows.Recreate(m_app, ProjectWindowKind::Terrain, m_mainWindow); break;
    default: break;
    }
}

void CQzDoc::OnQuantities()
{
    if (GetAppHooks().showQuantities)
        GetAppHooks().showQuantities();
    else
        fw::AfxMessageBox("Quantities and cost are not available in this version of KOLV.", fw::MB_OK);
}
