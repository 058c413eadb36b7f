#include "state/CQzApp.h"

#include "framework/core/DataFolder.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace {

// The record is large: an area's fresh defaults are built on the heap, not
// on the stack. The old values go first, so that the heap-held fields of
// the fresh defaults can reuse the memory they free.
template <class Area>
void ResetArea(Area& area)
{
    std::make_unique<Area>(std::move(area)).reset();
    area = std::move(*std::make_unique<Area>());
}

std::string CurrentFolder()
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

std::unique_ptr<CQzApp> g_app;

} // namespace

CQzApp::CQzApp()
    : CQzApp(fw::XdgEnvironment::FromProcess())
{
}

CQzApp::CQzApp(const fw::XdgEnvironment& environment)
    : m_environment(environment)
{
    SetComputedDefaults();
    m_programFolder = CurrentFolder();
    LocateDataFolder();
}

void CQzApp::ResetToDefaults()
{
    // What belongs to the running program rather than to the project.
    CStart* const programManager = m_pProgramManager;
    CWalldef* const wallGeometryWnd = m_pWallGeometryWnd;
    CTerrain* const terrainWnd = m_pTerrainWnd;
    CDummyGrid* const dummyGrid = m_pDummyGrid;
    std::string programFolder = std::move(m_programFolder);
    std::string updateLabel = std::move(m_updateLabel);
    const int hideDialogIds = m_hideDialogIds;

    ResetArea<QzProjectState>(*this);
    ResetArea<QzStructuresState>(*this);
    ResetArea<QzWallState>(*this);
    ResetArea<QzReinforcementState>(*this);
    ResetArea<QzTypesState>(*this);
    ResetArea<QzLayoutsState>(*this);
    ResetArea<QzTerrainState>(*this);
    ResetArea<QzFacingState>(*this);
    ResetArea<QzSoilsState>(*this);
    ResetArea<QzNcmaState>(*this);
    ResetArea<QzGlobalResultsState>(*this);
    ResetArea<QzRunModelState>(*this);
    ResetArea<QzInternalResultsState>(*this);
    ResetArea<QzExternalResultsState>(*this);
    ResetArea<QzCheckResultsState>(*this);
    ResetArea<QzLayerValuesState>(*this);
    ResetArea<QzThrustState>(*this);
    SetComputedDefaults();

    m_pProgramManager = programManager;
    m_pWallGeometryWnd = wallGeometryWnd;
    m_pTerrainWnd = terrainWnd;
    m_pDummyGrid = dummyGrid;
    m_programFolder = std::move(programFolder);
    m_updateLabel = std::move(updateLabel);
    m_hideDialogIds = hideDialogIds;

    // A new project shows the program's own update label, not "***".
    m_fileUpdateLabel = m_updateLabel;
    LocateDataFolder();
}

// Defaults that depend on the defaults of another area, set once every
// area has its own.
void CQzApp::SetComputedDefaults()
{
    SetDefaultLayouts(m_wallHeight + m_embedment);
}

void CQzApp::LocateDataFolder()
{
    fw::DataFolder folder = fw::MakeDataFolderPath(m_environment);
    m_dataFolder = std::move(folder.path);
    m_dataFolderMessages = std::move(folder.messages);
}

CQzApp& theApp()
{
    if (!g_app) g_app = std::make_unique<CQzApp>();
    return *g_app;
}

void ResetAppForTesting()
{
    g_app.reset();
}
