/*
 * Opens documents in outside programs and turns a failure into a message box. A help page is first
 * searched for in the help folders and then started, a web address is started without a search,
 * and a manual goes through the notes' document opener.
 */
#include "app/ManualFiles.h"

#include "app/AppIds.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/core/ProgramFiles.h"
#include "framework/ui/MessageBox.h"
#include "notes/CNoteDialog.h"

std::string HelpMissingMessage(std::string_view topic)
{
    // The view need not end in a zero byte, which "%s" relies on, hence the copy.
    const std::string name(topic);
    return fw::Format("KOLV could NOT show its help: the page '%s' is in none of the folders where KOLV looks "
                      "for its help pages:\n%s",
                      name.c_str(), fw::FolderLines(fw::HelpFolders()).c_str());
}

bool OpenManual(std::string_view fileName) { return OpenNoteDocument(fileName); }

bool OpenHelpTopic(std::string_view topic)
{
    const std::string path = fw::FindHelpPage(topic);
    // An empty path means the page was not found, told apart from a viewer that failed to start
    // below.
    if (path.empty()) {
        fw::AfxMessageBox(HelpMissingMessage(topic), fw::MB_OK | fw::MB_ICONINFORMATION);
        return false;
    }
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(path);
    if (result.ok()) return true;
    fw::AfxMessageBox("KOLV could NOT show its help. \n" + result.message, fw::MB_OK | fw::MB_ICONWARNING);
    return false;
}

bool OpenWebPage(std::string_view url)
{
    const fw::LaunchResult result = fw::OpenWithAssociatedProgram(url);
    if (result.ok()) return true;
    fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
    return false;
}

std::string_view ManualOfCommand(int id)
{
    // The names are literals, so the returned view stays valid for the whole run.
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
