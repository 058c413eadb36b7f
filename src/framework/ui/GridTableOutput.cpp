/*
 * Exports a result grid to a workbook and prints it with a header and footer. Export asks for the
 * path first, so cancelling leaves the sheet untouched; then it saves the scratch copy, writes the
 * workbook and opens it. Printing sets the texts and options on the sheet before PrintSheet uses
 * them.
 */
#include "framework/ui/GridTableOutput.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/core/Text.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"

#include <optional>

namespace fw {

std::string GridExportFailureMessage(const std::string& path, const std::string& reason)
{
    return Format("The workbook\n%s\ncould not be written:\n%s", path.c_str(), reason.c_str());
}

bool ExportGridTable(CSpread_7065& sheet, const std::string& dataFolder, std::string_view title)
{
    FileDialogRequest request;
    request.save = true;
    // The workbook is written in the .xlsx format, so it gets that extension.
    request.defaultExtension = "xlsx";
    request.initialPath = ProposedFileName(title, "xlsx");
    request.overwritePrompt = true;
    const std::optional<std::string> path = GetSaveFileName(request);
    if (!path) return false;

    const std::string scratch = JoinDataPath(dataFolder, kGridScratchFile);
    // The result is discarded because the export goes on without a scratch copy; an empty joined
    // path skips the save.
    if (!scratch.empty()) (void)sheet.SaveToFile(scratch, true);
    sheet.SetProp381(1);
    if (!sheet.ExportToExcel(*path, scratch)) {
        // LastError is read straight after the failed export, before another call on the sheet
        // could replace the reason.
        AfxMessageBox(GridExportFailureMessage(*path, sheet.LastError()), MB_OK | MB_ICONERROR);
        return false;
    }
    const LaunchResult opened = OpenWithAssociatedProgram(*path);
    // Failing to open the workbook only warns: the file has been written, so the result is still
    // true.
    if (!opened.ok()) AfxMessageBox(opened.message, MB_OK | MB_ICONWARNING);
    return true;
}

std::string GridTablePrintHeader(std::string_view title, std::string_view note)
{
    // Title "Loads" with note "Case 2" gives "/cLoads  on  /date  at  /time/nCase 2/n"; without a
    // note, a single "/n" follows the time.
    std::string header = "/c" + std::string(title) + "  on  /date  at  /time";
    if (!note.empty()) header += "/n" + std::string(note);
    return header + "/n";
}

std::string GridTablePrintFooter(const std::string& documentPath) { return "/c" + documentPath; }

bool PrintGridTable(CSpread_7065& sheet, std::string_view title, const std::string& documentPath,
                    std::string_view note)
{
    sheet.SetPrintHeader(GridTablePrintHeader(title, note));
    sheet.SetPrintFooter(GridTablePrintFooter(documentPath));
    sheet.SetProp87(700);
    sheet.SetProp88(10);
    sheet.SetProp214(0);
    sheet.SetProp405(1);
    return sheet.PrintSheet(1);
}

} // namespace fw
