/*
 * Runs one export as a chain of steps, any of which can end it with false: the note, the choice of
 * a path, then the write.
 */
#include "export/slope/PelroExport.h"

#include "export/slope/CBeforePelro.h"
#include "export/slope/CPelroFile.h"
#include "framework/core/TextFile.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "state/CQzApp.h"

std::string PelroWriteFailedMessage(const std::string& reason)
{
    return "The input file for Pelro could NOT be saved:\n" + reason;
}

bool ExportToPelro(const CQzApp& app, const PelroScreen& screen, fw::Window* parent)
{
    CBeforePelro note(parent);
    if (note.DoModal() != fw::IDOK) return false;

    fw::FileDialogRequest request;
    request.save = true;
    request.filter = "Type Files (*.PLR)|*.PLR|All Files (*.*)|*.*||";
    request.defaultExtension = "PLR";
    request.initialPath = ProposePelroFileName(app.m_documentPath);
    request.overwritePrompt = true;
    request.owner = parent;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    if (!path) return false;

    CPelroFile file(app, screen);
    // Write() returns the complete text before WriteTextFile is entered, so the design state is
    // read before the disk is touched.
    const fw::FileResult written = fw::WriteTextFile(*path, file.Write());
    if (!written) {
        fw::AfxMessageBox(PelroWriteFailedMessage(written.message), fw::MB_OK | fw::MB_ICONWARNING);
        // A cancelled note or file dialog also returns false, which the registered dialog turns
        // into IDCANCEL; the message box is what tells a failure apart.
        return false;
    }
    return true;
}
