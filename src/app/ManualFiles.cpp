#include "app/ManualFiles.h"

#include "app/AppIds.h"
#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/ui/MessageBox.h"

#include <filesystem>
#include <system_error>

namespace {

struct Installed {
    bool set = false;
    std::string doc, help;
};

Installed& InstalledOverride()
{
    static Installed installed;
    return installed;
}

// <prefix> of the running program: the folder above the one holding it.
std::filesystem::path InstallPrefix()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().parent_path();
}

std::string InstalledDocFolder()
{
    if (InstalledOverride().set) return InstalledOverride().doc;
    const auto prefix = InstallPrefix();
    return prefix.empty() ? std::string() : (prefix / "share/doc/kolv").string();
}

std::string InstalledHelpFolder()
{
    if (InstalledOverride().set) return InstalledOverride().help;
    const auto prefix = InstallPrefix();
    return prefix.empty() ? std::string() : (prefix / "share/kolv/help").string();
}

std::string FindIn(const std::vector<std::string>& folders, std::string_view name)
{
    // A bare file name only: nothing from a menu may climb out of the folders.
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        const std::string path = (std::filesystem::path(folder) / std::string(name)).string();
        if (fw::FileExists(path)) return path;
    }
    return {};
}

} // namespace

void SetInstalledFolders(std::string docFolder, std::string helpFolder)
{
    Installed& o = InstalledOverride();
    o.set = !docFolder.empty() || !helpFolder.empty();
    o.doc = std::move(docFolder);
    o.help = std::move(helpFolder);
}

std::vector<std::string> ManualFolders() { return {InstalledDocFolder(), theApp().m_programFolder}; }

std::vector<std::string> HelpFolders()
{
    const std::string& program = theApp().m_programFolder;
    return {InstalledHelpFolder(), program.empty() ? std::string() : program + "/help"};
}

std::string FindManual(std::string_view fileName) { return FindIn(ManualFolders(), fileName); }
std::string FindHelpTopic(std::string_view topic) { return FindIn(HelpFolders(), topic); }

std::string ManualMissingMessage(std::string_view fileName)
{
    const std::string name(fileName);
    return fw::Format("KOLV could NOT locate a PDF viewer (xdg-open, the desktop's document opener) \n"
                      "or '%s' does not exist in the documentation folder or in the same directory as KOLV.",
                      name.c_str());
}

std::string HelpMissingMessage(std::string_view topic)
{
    const std::string name(topic);
    return fw::Format("KOLV could NOT show its help: the page '%s' does not exist in the help folder of KOLV, \n"
                      "or no program to open it (xdg-open) is installed.",
                      name.c_str());
}

bool OpenManual(std::string_view fileName)
{
    const std::string path = FindManual(fileName);
    if (!path.empty() && fw::OpenWithAssociatedProgram(path).ok()) return true;
    fw::AfxMessageBox(ManualMissingMessage(fileName), fw::MB_OK);
    return false;
}

bool OpenHelpTopic(std::string_view topic)
{
    const std::string path = FindHelpTopic(topic);
    if (!path.empty() && fw::OpenWithAssociatedProgram(path).ok()) return true;
    fw::AfxMessageBox(HelpMissingMessage(topic), fw::MB_OK | fw::MB_ICONINFORMATION);
    return false;
}

std::string_view ManualOfCommand(int id)
{
    switch (id) {
    case ID_MANUAL_DEMO_82: return "FHWA-DEMO-82.pdf";
    case ID_MANUAL_00_043: return "FHWA-NHI-00-043.pdf";
    case ID_MANUAL_00_044: return "FHWA-NHI-00-044.pdf";
    case ID_MANUAL_09_087: return "FHWA-NHI-09-087.pdf";
    case ID_MANUAL_10_024: return "FHWA-NHI-10-024.pdf";
    case ID_MANUAL_10_025: return "FHWA-NHI-10-025.pdf";
    case ID_MANUAL_17_004: return "FHWA-HIF-17-004.pdf";
    default: return {};
    }
}
