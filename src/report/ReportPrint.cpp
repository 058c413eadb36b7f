/*
 * Runs the report as a dialog print, a preview, a direct print or a PDF. Each entry point builds
 * its own view and must get through PrepareReport before anything is output; a refusal there ends
 * the call with false. Otherwise the result is true only when the print service reports Done.
 */
#include "report/ReportPrint.h"

#include "framework/print/PrintService.h"
#include "report/CQzView.h"

#include <iostream>

namespace report {

bool PrintReport(CQzApp& app, bool preview, const ProjectWindowsSwitch& windows)
{
    CQzView view(app);
    if (!view.PrepareReport()) return false;
    if (!preview) return fw::PrintView(view, false) == fw::PrintResult::Done;
    // Both callbacks may be empty, as they are by default, and calling an empty std::function
    // would throw.
    if (windows.hide) windows.hide();
    const fw::PrintResult result = fw::PreviewView(view);
    if (windows.show) windows.show(); // however the preview ended
    return result == fw::PrintResult::Done;
}

bool PrintReportDirect(CQzApp& app, const std::string& printerName)
{
    // A printer the command line names but nobody has: said before the
    // selection is asked for.
    fw::PrintService& service = fw::GetPrintService();
    if (!service.SelectPrinter(printerName)) {
        std::cerr << "kolv: " << service.LastError() << " Nothing was printed.\n";
        return false;
    }
    CQzView view(app);
    if (!view.PrepareReport()) {
        std::cerr << "kolv: nothing selected to print; nothing was printed.\n";
        return false;
    }
    return fw::PrintView(view, true) == fw::PrintResult::Done;
}

bool PrintReportToPdf(CQzApp& app, const std::string& path)
{
    CQzView view(app);
    if (!view.PrepareReport()) return false;
    return fw::GetPrintService().PrintToPdf(view, path) == fw::PrintResult::Done;
}

} // namespace report
