#pragma once
// What an ANALYSIS run's results derive before the results screen shows
// them, and the summary of the wall and its loads in display units that the
// screen, the text report and the slope-program export take.
//
// DeriveAnalysisResults is called by the run once its computations end: it
// runs the engine's per-layer derivations (pullout, sliding, eccentricity,
// strength, connection, NCMA facing, barrier impact) and the strain of the
// stiffness method, all written into the design state. BuildAnalysisSummary
// only reads the design state, so any later reader gets the same summary
// without a screen.

#include "engine/AnalysisColumns.h"

struct CQzApp;

namespace results {

struct AnalysisSummary {
    // Display units of the moment the summary was taken.
    int m_units = 0;
    double m_fLength = 1.0, m_fStress = 1.0, m_fLineLoad = 1.0, m_fForce = 1.0;
    double m_fUnitWeight = 1.0, m_fMm = 1.0, m_fMpa = 1.0, m_fArea = 1.0;

    // Layers: elevations and given (ANALYSIS) lengths in display length.
    int m_layerCount = 0;
    double m_layerElevation[100] = {};
    double m_layerLength[100] = {};

    // Stiffness-method data of every layer and whether its strain has a
    // value (phi_sf x J2 not 0); a strain without one is stored as 0 and
    // shown "N/A".
    int m_layerTypeStiff[100] = {};
    double m_layerJ2[100] = {};     // kN/m
    double m_layerEpsMax[100] = {}; // percent
    bool m_strainDefined[100] = {};

    // Requirement set of the method.
    double m_minPullout = 0.0, m_minSliding = 0.0, m_maxEoverL = 0.0, m_minBearing = 0.0;
    double m_seismicSlidingPercent = 100.0, m_seismicBearingPercent = 100.0;
    double m_seismicPulloutPercent = 100.0, m_seismicOverallPercent = 100.0;
    // Resistance-factor set (1 for the allowable-stress methods).
    double m_rfConnStatic = 1.0, m_rfConnSeismic = 1.0, m_rfTension = 1.0;
    double m_rfConnRatioStatic = 1.0, m_rfConnRatioSeismic = 1.0;
    double m_liveLoadFactor = 1.0;

    // Notes the screen raises once: the seismic trial-wedge search stopped
    // at m_moWedgeDistance (display length); loads that some levels leave
    // out of the maximum tension.
    int m_moWedgeNotePending = 0;
    double m_moWedgeDistance = 0.0;
    int m_isolatedNotePending = 0, m_stripNotePending = 0, m_pointNotePending = 0;
    int m_stripLiveActive = 0;

    // Wall and loads in display units.
    double m_drawH = 0.0, m_drawBatter = 0.0, m_drawBackslope = 0.0, m_drawBackslopeRise = 0.0;
    double m_drawDeadSurcharge = 0.0, m_drawLiveSurcharge = 0.0, m_drawPointD = 0.0;
    int m_drawHasStrip = 0, m_drawHasIsolated = 0, m_drawHasPoint = 0, m_drawHasHorizontal = 0;
    double m_drawIsoP[3] = {}, m_drawIsoD[3] = {}, m_drawIsoB[3] = {};
    double m_drawStripP[3] = {}, m_drawStripD[3] = {}, m_drawStripB[3] = {};
    double m_drawHorizP[2] = {}, m_drawHorizLb[2] = {}, m_drawHorizZh[2] = {};
    double m_drawSuperOffset = 0.0, m_drawSuperRise = 0.0, m_drawE1 = 0.0, m_drawSpacing = 0.0;
    // In metres: the longest layer and the front slope.
    double m_maxLength = 0.0, m_frontSlopeH = 0.0, m_frontSlopeExtent = 1.0;
};

struct AnalysisResults {
    engine::AnalysisScreenValues columns;
    AnalysisSummary summary;
};

// Everything the run derives for its results screen, in the screen's order;
// writes the design state.
AnalysisResults DeriveAnalysisResults(CQzApp& app);

// The strain of the stiffness method for every layer (percent), static and
// seismic, into m_strainStatic and m_strainSeismic; 0 under another method.
void ComputeStiffnessStrain(CQzApp& app);

// The summary of the current design state (reads only).
AnalysisSummary BuildAnalysisSummary(const CQzApp& app);

// The screen's columns as the derivation left them in the design state
// (reads only): what a screen, report or export shows without deriving
// again. A criterion that does not apply (the connection pullout of metal
// layers) reads as the unbounded ratio and is shown "N/A"; without a
// connection (wrap-around facing) the connection columns are 0.
engine::AnalysisScreenValues AnalysisColumnsOf(const CQzApp& app);

} // namespace results
