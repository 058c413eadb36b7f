/*
 * Wires the subsystems together at start-up by filling shared tables of callbacks: the project
 * window factories, the dialog registry, the application's hooks and the program manager's hooks.
 * InstallSubsystems runs all of it in one call. The lambdas written here do their work later, when
 * a window is built, a dialog is opened or a report is printed. They get the design state at that
 * moment, as an argument or from theApp(), and capture none of it.
 */
#include "app/SubsystemSetup.h"

#include "app/CNevAbout.h"
#include "app/ReachedDialogRegistrations.h"
#include "app/CProjectDescription.h"
#include "app/ManualFiles.h"
#include "app/ProjectWindows.h"
#include "app/AppHooks.h"
#include "app/CQzDoc.h"
#include "framework/ui/FrameWindow.h"
#include "connection/ConnectionDialogs.h"
#include "connection/ConnectionFactorForms.h"
#include "connection/ConnectionScreens.h"
#include "export/ExportDialogs.h"
#include "framework/ui/DialogRegistry.h"
#include "global/GlobalDialogs.h"
#include "global/input/GlobalInputDialogs.h"
#include "global/results/GlobalResultsDialogs.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/screens/GlobalScreens.h"
#include "input/database/DatabaseDialogs.h"
#include "input/InputDialogs.h"
#include "input/seismicity/SeismicityDialogs.h"
#include "input/reinforcement/GeosyntheticDialogs.h"
#include "input/reinforcement/MetalDialogs.h"
#include "input/wall/CWalldef.h"
#include "input/interaction/InteractionDialogs.h"
#include "input/terrain/CTerrain.h"
#include "input/terrain/TerrainDialogs.h"
#include "input/layout/LayoutEditors.h"
#include "input/loads/LoadDialogs.h"
#include "manager/CStart.h"
#include "manager/ManagerDialogs.h"
#include "manager/ManagerHooks.h"
#include "report/CPrintSelect.h"
#include "report/ReportPrint.h"
#include "report/ReportRenderers.h"
#include "report/text/TextReportCommand.h"
#include "results/ResultsDialogs.h"
#include "results/layouts/LayoutCommands.h"
#include "results/layouts/LayoutScreens.h"
#include "results/external/ExternalScreens.h"
#include "results/bearing/BearingScreens.h"
#include "results/internal/InternalScreens.h"
#include "results/pullout/PulloutScreens.h"
#include "results/tables/ResultTables.h"
#include "state/CQzApp.h"
#include "structures/StructureDialogs.h"

#include <memory>

void InstallProgramManager()
{
    ProjectWindowFactory factory;
    factory.create = [](fw::Window* parent) -> std::unique_ptr<fw::Window> {
        auto manager = std::make_unique<CStart>(theApp());
        manager->Create(parent);
        return manager;
    };
    // A dynamic_cast of null gives null, so this one function both stores the pointer and clears
    // it: ProjectWindowSet passes nullptr before it destroys the window.
    factory.publish = [](CQzApp& app, fw::Window* window) { app.m_pProgramManager = dynamic_cast<CStart*>(window); };
    // Of the three project windows only this one sets reopen, so Recreate keeps the CStart object
    // and its state. A window that is no CStart gives false.
    factory.reopen = [](fw::Window& window, fw::Window* parent) {
        auto* manager = dynamic_cast<CStart*>(&window);
        return manager && manager->Reopen(parent);
    };
    SetProjectWindowFactory(ProjectWindowKind::ProgramManager, std::move(factory));
}

void InstallWallGeometryWindow()
{
    ProjectWindowFactory factory;
    factory.create = [](fw::Window* parent) -> std::unique_ptr<fw::Window> {
        auto wall = std::make_unique<CWalldef>(theApp());
        wall->Create(parent);
        return wall;
    };
    factory.publish = [](CQzApp& app, fw::Window* window) { app.m_pWallGeometryWnd = dynamic_cast<CWalldef*>(window); };
    // With reopen unset, Recreate deletes the CWalldef and builds another. Whatever has to survive
    // that must be kept outside the window object.
    SetProjectWindowFactory(ProjectWindowKind::WallGeometry, std::move(factory));
}

void InstallTerrainWindow()
{
    ProjectWindowFactory factory;
    factory.create = [](fw::Window* parent) -> std::unique_ptr<fw::Window> {
        auto terrain = std::make_unique<CTerrain>();
        terrain->Create(parent);
        return terrain;
    };
    factory.publish = [](CQzApp& app, fw::Window* window) { app.m_pTerrainWnd = dynamic_cast<CTerrain*>(window); };
    // The terrain window is also replaced by a new object on Recreate, as reopen is unset here
    // too.
    SetProjectWindowFactory(ProjectWindowKind::Terrain, std::move(factory));
}

void RegisterShellDialogs()
{
    // The dialog is a local of the lambda, so each opening starts with a fresh object. The
    // opener's arguments are ignored, and the result of DoModal is passed back.
    fw::RegisterDialog("CProjectDescription", [](fw::DialogArgs&) {
        CProjectDescription dlg;
        return dlg.DoModal();
    });
    fw::RegisterDialog("CNevAbout", [](fw::DialogArgs&) {
        CNevAbout dlg;
        return dlg.DoModal();
    });
}

void InstallManagerHooks()
{
    // Bound by reference: the assignment has to reach the shared hooks, not a copy of them.
    ManagerHooks& hooks = GetManagerHooks();
    hooks.openManual = [](std::string_view fileName) { return OpenManual(fileName); };
}

void InstallSubsystems()
{
    InstallProgramManager();
    InstallWallGeometryWindow();
    RegisterShellDialogs();
    RegisterManagerDialogs();
    RegisterInputDialogs();
    RegisterInteractionDialogs();
    RegisterResultTables();
    // Its place among the dialog registrations has no effect on the windows: CreateAll follows the
    // enum, not the order in which factories were stored.
    InstallTerrainWindow();
    RegisterTerrainDialogs();
    RegisterGlobalDialogs();
    RegisterGlobalInputDialogs();
    RegisterGlobalScreens();
    RegisterGlobalResultsDialogs();
    RegisterGlobalDrawings();
    RegisterLoadDialogs();
    RegisterDatabaseDialogs();
    RegisterResultsDialogs();
    RegisterLayoutScreens();
    RegisterSeismicityDialogs();
    RegisterGeosyntheticDialogs();
    RegisterMetalDialogs();
    RegisterLayoutEditors();
    RegisterExternalScreens();
    RegisterConnectionDialogs();
    RegisterConnectionFactorForms();
    RegisterConnectionScreens();
    RegisterBearingAndDetailScreens();
    RegisterInternalScreens();
    RegisterPulloutScreens();
    RegisterStructureDialogs();
    // The dialog is looked up by name when the hook runs, not here, so its class may be registered
    // further down.
    GetAppHooks().showQuantities = [] { fw::OpenDialog("CQuantities"); };
    RegisterExportDialogs();
    // The main window is asked for at the time of the call, because KolvMain installs the
    // subsystems before it starts the application.
    GetAppHooks().showLayouts = [] { fw::OpenDialog("CDisplay4Layouts", fw::GetMainWindow()); };
    InstallManagerHooks();
    InstallReport();
    RegisterReachedDialogs();
    // The global search refuses a value only it uses that its dialog would
    // refuse, as the program manager's reading of the dialogs found it.
    layouts::SetSearchInputRefusal([] {
        // Null while no program manager is published, for example after
        // ProjectWindowSet::DestroyAll. The search is then not refused.
        CStart* manager = theApp().m_pProgramManager;
        return manager && manager->RefuseGlobalSearch();
    });
}

void InstallReport()
{
    report::InstallReportRenderers();
    report::RegisterPrintSelection();
    report::text::RegisterTextReport();
    GetAppHooks().printReport = [](bool preview) {
        CQzDoc* doc = nullptr;
        // Without a main window, or with an active document that is no CQzDoc, doc stays null. The
        // report is still printed, with a switch whose hide and show were not set here.
        if (fw::FrameWindow* main = fw::GetMainWindow()) doc = dynamic_cast<CQzDoc*>(main->GetActiveDocument());
        report::ProjectWindowsSwitch windows;
        if (doc) {
            // Both lambdas hold a bare pointer to the document, so they may be called only while
            // it is open. The document is looked up anew for each report for the same reason.
            windows.hide = [doc] { doc->HideProjectWindows(); };
            windows.show = [doc] { doc->ShowProjectWindows(); };
        }
        return report::PrintReport(theApp(), preview, windows);
    };
    // This route takes a printer name and hands over no window switch, so nothing here asks the
    // document to hide its project windows.
    GetAppHooks().printReportDirect = [](const std::string& printerName) {
        return report::PrintReportDirect(theApp(), printerName);
    };
}
