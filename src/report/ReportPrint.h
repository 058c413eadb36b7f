#pragma once
// The printed report as the shell's commands ask for it: Print, Print
// Preview and the command line's direct print. Each builds a report view
// over the design state, asks for the sections, and prints, previews or
// tells the user that nothing was selected.

#include <functional>
#include <string>

struct CQzApp;

namespace report {

// Hides and shows the three project windows around a preview.
struct ProjectWindowsSwitch {
    std::function<void()> hide;
    std::function<void()> show;
};

// Print (preview false, through the printer dialog) or Print Preview.
// False when nothing was printed.
bool PrintReport(CQzApp& app, bool preview, const ProjectWindowsSwitch& windows = {});
// The direct print: the selection dialog, no printer dialog. An empty name
// is the default printer.
bool PrintReportDirect(CQzApp& app, const std::string& printerName);
// Prints the report (after the selection dialog) into a PDF file.
bool PrintReportToPdf(CQzApp& app, const std::string& path);

} // namespace report
