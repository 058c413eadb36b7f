#include "app/SubsystemSetup.h"

#include "app/CNevAbout.h"
#include "app/CProjectDescription.h"
#include "app/ManualFiles.h"
#include "app/ProjectWindows.h"
#include "framework/ui/DialogRegistry.h"
#include "input/InputDialogs.h"
#include "input/reinforcement/GeosyntheticDialogs.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "input/reinforcement/MetalDialogs.h"
#include "input/wall/CWalldef.h"
#include "manager/CStart.h"
#include "manager/ManagerDialogs.h"
#include "manager/ManagerHooks.h"
#include "results/tables/ResultTables.h"
#include "state/CQzApp.h"

#include <memory>

void InstallProgramManager()
{
    ProjectWindowFactory factory;
    factory.create = [](fw::Window* parent) -> std::unique_ptr<fw::Window> {
        auto manager = std::make_unique<CStart>(theApp());
        manager->Create(parent);
        return manager;
    };
    factory.publish = [](CQzApp& app, fw::Window* window) { app.m_pProgramManager = dynamic_cast<CStart*>(window); };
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
    SetProjectWindowFactory(ProjectWindowKind::WallGeometry, std::move(factory));
    SetWallHelpOpener([](std::string_view topic) { return OpenHelpTopic(topic); });
}

void RegisterShellDialogs()
{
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
    ManagerHooks& hooks = GetManagerHooks();
    hooks.openHelpTopic = [](std::string_view topic) { return OpenHelpTopic(topic); };
    hooks.openManual = [](std::string_view fileName) { return OpenManual(fileName); };
}

void InstallSubsystems()
{
    InstallProgramManager();
    InstallWallGeometryWindow();
    RegisterShellDialogs();
    RegisterManagerDialogs();
    RegisterInputDialogs();
    RegisterGeosyntheticDialogs();
    RegisterMetalDialogs();
    input::SetReinforcementHelpOpener([](std::string_view topic) { return OpenHelpTopic(topic); });
    RegisterResultTables();
    InstallManagerHooks();
}
