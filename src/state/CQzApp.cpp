#include "state/CQzApp.h"

#include "framework/core/DataFolder.h"

#include <cstddef>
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

// A field back to what a fresh area holds there, element by element for an
// array.
template <class T>
void Fresh(T& field, const T& fresh)
{
    field = fresh;
}
template <class T, std::size_t N>
void Fresh(T (&field)[N], const T (&fresh)[N])
{
    for (std::size_t i = 0; i < N; ++i) Fresh(field[i], fresh[i]);
}

// The named fields of an area that holds more than results back to a
// fresh area's.
template <class Area, class... T>
void FreshFields(Area& area, T Area::*... fields)
{
    const std::unique_ptr<Area> fresh = std::make_unique<Area>();
    (Fresh(area.*fields, (*fresh).*fields), ...);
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

void CQzApp::ClearRunResults()
{
    // The areas of results alone.
    ResetArea<QzInternalResultsState>(*this);
    ResetArea<QzExternalResultsState>(*this);
    ResetArea<QzCheckResultsState>(*this);
    // The results kept beside the input. The run's wall model is left:
    // every run writes it before anything reads it. Of the run's layout,
    // what a run of one mode or reinforcement writes and another does not
    // (the spacing of an equally spaced DESIGN, the heights past its layers).
    using RM = QzRunModelState;
    FreshFields<RM>(*this, &RM::m_layoutSpacing, &RM::m_layoutElevation, &RM::m_layoutGivenLength, &RM::m_hingeHeightUsedDsn, &RM::m_hingeHeightUsedAna, &RM::m_hingeSigmaDsn,
                    &RM::m_hingeSigmaAna, &RM::m_hingeDepthDsn, &RM::m_hingeDepthAna, &RM::m_hingeHeightDsn,
                    &RM::m_hingeHeightAna, &RM::m_kae, &RM::m_kaeZero, &RM::m_dKae, &RM::m_kaInternal,
                    &RM::m_bearingNc, &RM::m_bearingNgamma, &RM::m_bearingNq, &RM::m_levelStripLoadNotIncluded,
                    &RM::m_levelIsolatedLoadNotIncluded, &RM::m_levelPointLoadNotIncluded, &RM::m_kaExternal,
                    &RM::m_kaeExternal, &RM::m_bearingSearchStatic, &RM::m_reqLengthBearingStatic,
                    &RM::m_bearingGoverningStatic, &RM::m_bearingSearchStatic2, &RM::m_bearingSearchSeismic,
                    &RM::m_reqLengthBearingSeismic, &RM::m_bearingGoverningSeismic, &RM::m_bearingSearchSeismic2,
                    &RM::m_seismicThrustDesign, &RM::m_bearingFactorTerms, &RM::m_reqLengthSlidingStatic,
                    &RM::m_slidingSearchStaticScalars, &RM::m_slidingSearchStatic, &RM::m_reqLengthSlidingSeismic,
                    &RM::m_slidingSearchSeismicScalars, &RM::m_slidingSearchSeismic, &RM::m_reqLengthEccStatic,
                    &RM::m_eccSearchStaticScalars, &RM::m_eccSearchStatic, &RM::m_reqLengthEccSeismic,
                    &RM::m_eccSearchSeismicScalars, &RM::m_eccSearchSeismic);
    using T = QzThrustState;
    FreshFields<T>(*this, &T::m_moWedgeResult, &T::m_moWedgeExtra, &T::m_cgmMomentO, &T::m_cgmMomentR,
                   &T::m_cgmVertical, &T::m_cgmBaseMomentO, &T::m_cgmBaseMomentR, &T::m_cgmBaseVertical,
                   &T::m_cgmEccentricity, &T::m_cgmSigmaV, &T::m_cgmLevelForce, &T::m_cgmLevelValue,
                   &T::m_cgmSigmaVOptionB, &T::m_cgmScalarA, &T::m_cgmScalarB, &T::m_bearingDisplayStatic,
                   &T::m_bearingDisplaySeismic, &T::m_stiffPhiLocal, &T::m_stiffPhiAux, &T::m_stiffPhiFb,
                   &T::m_stiffPhiGlobal, &T::m_stiffAux);
    using N = QzNcmaState;
    FreshFields<N>(*this, &N::m_bulgUltCapacity, &N::m_bulgServCapacity, &N::m_bulgBlockWeight,
                   &N::m_facingLateralStress, &N::m_bulgFsUltStatic, &N::m_bulgFsServStatic, &N::m_bulgFsUltSeismic,
                   &N::m_bulgFsServSeismic, &N::m_seisDynIncrement, &N::m_seisStrengthRatio, &N::m_seisTotalLoadA,
                   &N::m_seisTotalLoadB, &N::m_seisInertiaIncrement);
    using L = QzLayerValuesState;
    FreshFields<L>(*this, &L::m_layerTavailable, &L::m_layerRc, &L::m_layerLtds, &L::m_layerSpecCdrStatic,
                   &L::m_layerSh, &L::m_bearingUnfactoredStatic, &L::m_bearingUnfactoredSeismic);
    using Ty = QzTypesState;
    FreshFields<Ty>(*this, &Ty::m_layerCRu, &Ty::m_layerCRs, &Ty::m_layerCRuAnl, &Ty::m_layerCRsAnl);
    using R = QzReinforcementState;
    FreshFields<R>(*this, &R::m_coherentGravityFactor, &R::m_layerFStar);
    using S = QzSoilsState;
    FreshFields<S>(*this, &S::m_seismicAmResult, &S::m_seismicKhExternalResult, &S::m_seismicAExternalResult);
    using W = QzWallState;
    FreshFields<W>(*this, &W::m_barrierTStrength, &W::m_barrierTPullout, &W::m_barrierTConnection,
                   &W::m_barrierCdrStrength, &W::m_barrierCdrConnection, &W::m_barrierCdrPullout,
                   &W::m_barrierPulloutResist);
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
