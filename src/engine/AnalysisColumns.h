#pragma once
// The per-layer values that the ANALYSIS results screen derives when it
// opens: the NCMA facing check, the pullout, sliding, eccentricity and
// strength columns, the connection results and the barrier impact ratios.
// They are plain functions of the design state so that the screen, the
// printed and text reports and the global stability search read one
// result; each writes its design-state results and the screen's columns.

#include "engine/TestPoints.h"
#include "state/CQzApp.h"

namespace engine {

// The screen's own members that the derivations read, and its columns.
struct AnalysisScreenValues {
    double m_dispLength = 1.0;          // m -> display length
    double m_dispForce = 1.0;           // kN/m -> display force per length
    int m_nLayers = 0;
    double m_dispElevation[100] = {};   // display length
    double m_dispWallHeight = 0.0;      // display length
    double m_batterDeg = 0.0;           // degrees
    double m_strengthStatic[100] = {};
    double m_pulloutFactor[101] = {};
    double m_phiConnStatic = 1.0, m_phiConnSeismic = 1.0;
    double m_phiTensionStatic = 1.0;
    double m_phiConnStaticRel = 1.0, m_phiConnSeismicRel = 1.0;
    int m_liveStripLoad = 0;

    // Columns of the screen, layer i at index i.
    double m_colPulloutStatic[100] = {}, m_colPulloutSeismic[100] = {};
    double m_colSlidingStatic[100] = {}, m_colSlidingSeismic[100] = {};
    double m_colEccStatic[100] = {}, m_colEccSeismic[100] = {};
    double m_colStrengthStatic[100] = {}, m_colStrengthSeismic[100] = {};
    double m_colConnPullStatic[100] = {}, m_colConnBreakStatic[100] = {}, m_colConnStrengthStatic[100] = {};
    double m_colConnPullSeismic[100] = {}, m_colConnBreakSeismic[100] = {}, m_colConnStrengthSeismic[100] = {};
};

// The members the screen sets when it opens, from the design state.
void SetAnalysisScreenMembers(const CQzApp& app, AnalysisScreenValues& s);

// Everything the screen derives when it opens, in its order; returns the
// members and columns. The barrier ratios run under their own conditions.
AnalysisScreenValues DeriveAnalysisScreenValues(CQzApp& app);

// True when the barrier impact ratios apply to the run.
bool BarrierImpactApplies(const CQzApp& app);

void ComputeNcmaFacingFs(CQzApp& app, const AnalysisScreenValues& s);
void ComputeNcmaFacingFsSeismic(CQzApp& app, const AnalysisScreenValues& s);
void ComputePulloutResults(CQzApp& app, AnalysisScreenValues& s);
void LoadSlidingResults(const CQzApp& app, AnalysisScreenValues& s);
void LoadEccentricityResults(const CQzApp& app, AnalysisScreenValues& s);
void LoadStrengthResults(const CQzApp& app, AnalysisScreenValues& s);
void ComputeConnectionResults(CQzApp& app, AnalysisScreenValues& s);
// Rs, the share of the connection's pullout (and long-term) strength kept
// under seismic loading in an ANALYSIS run's connection results.
double ConnectionSeismicReduction(const CQzApp& app);
void ComputeLayerConnectionRatios(CQzApp& app, const AnalysisScreenValues& s);
void FillMetalConnectionRatios(CQzApp& app, const AnalysisScreenValues& s);
void ComputeBarrierImpactRatios(CQzApp& app, const AnalysisScreenValues& s);

} // namespace engine
