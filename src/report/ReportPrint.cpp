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
    if (windows.hide) windows.hide();
    const fw::PrintResult result = fw::PreviewView(view);
    if (windows.show) windows.show(); // however the preview ended
    return result == fw::PrintResult::Done;
}

bool PrintReportDirect(CQzApp& app, const std::string& printerName)
{
    CQzView view(app);
    if (!view.PrepareReport()) {
        std::cerr << "kolv: nothing selected to print; nothing was printed.\n";
        return false;
    }
    // The print service prints directly to its current printer; a named
    // printer is left to the backend's default choice.
    (void)printerName;
    return fw::PrintView(view, true) == fw::PrintResult::Done;
}

bool PrintReportToPdf(CQzApp& app, const std::string& path)
{
    CQzView view(app);
    if (!view.PrepareReport()) return false;
    return fw::GetPrintService().PrintToPdf(view, path) == fw::PrintResult::Done;
}

} // namespace report
