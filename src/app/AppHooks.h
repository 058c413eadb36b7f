#pragma once
// What the application's commands call in subsystems built apart from the
// shell: the picture-layout viewer, quantities and cost, and the printed
// report. Each subsystem installs its part at start-up; a command
// whose part is missing tells the user so and does nothing else.

#include <functional>
#include <string>

struct AppHooks {
    // "Retrieve bitmaps layout" (CDisplay4Layouts, dialog 677).
    std::function<void()> showLayouts;
    // "Calculate quantities and cost" (CQuantities, dialog 689).
    std::function<void()> showQuantities;
    // Print (preview false) and Print Preview (true) of the report; the
    // report view hides the project windows around its preview through
    // CQzDoc::HideProjectWindows / ShowProjectWindows. False when nothing
    // was printed.
    std::function<bool(bool preview)> printReport;
    // The command line's print switches: prints the open project's report
    // to the default printer (printerName empty) or to the named one.
    std::function<bool(const std::string& printerName)> printReportDirect;
};

AppHooks& GetAppHooks();
