/*
 * Runs the text report as a user command: it asks for a file, builds and encodes the report,
 * writes it in one go and tells the user when the write fails. The registered handler calls
 * SaveTextReport, which takes its dialog settings from TextReportSaveRequest. The report is built
 * only once a path has been chosen, so a cancelled dialog does no report work.
 */
#include "report/text/TextReportCommand.h"

#include "report/text/TextReport.h"

#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "state/CQzApp.h"

#include <optional>
#include <string>

namespace report::text {

fw::FileDialogRequest TextReportSaveRequest(const CQzApp& app)
{
    fw::FileDialogRequest request;
    request.save = true;
    request.defaultExtension = "txt";
    request.initialPath = fw::ProposedFileName(app.m_projectTitle, "txt");
    request.overwritePrompt = true;
    return request;
}

bool SaveTextReport(const CQzApp& app, int globalStabilityDone, fw::Window* parent)
{
    fw::FileDialogRequest request = TextReportSaveRequest(app);
    request.owner = parent;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    if (!path) return false;

    const std::string bytes = EncodeTextReport(BuildTextReport(app, TextReportScreenOf(app, globalStabilityDone)));
    // Written whole or not at all: an existing file keeps its content when
    // the write fails.
    if (const fw::FileResult written = fw::WriteTextFile(*path, bytes); !written) {
        fw::AfxMessageBox("The text report could not be saved.\n" + written.message, fw::MB_OK | fw::MB_ICONSTOP);
        return false;
    }
    return true;
}

void RegisterTextReport()
{
    fw::RegisterDialog("Save as Text", [](fw::DialogArgs& args) {
        // A cancelled dialog and a failed write both return false, so the caller sees IDCANCEL for
        // either.
        return SaveTextReport(theApp(), args.Int("m_globalSearchDone"), args.parent) ? fw::IDOK : fw::IDCANCEL;
    });
}

} // namespace report::text
