#pragma once
// What a DESIGN run's results derive before any screen shows them: the
// five pass marks of every designed layer, the required value of every
// criterion, the available connection strengths with their ratios, the
// connection stress ratios CRu/CRs, the hinge-height table, and the
// cleared results of an earlier global stability search. The run calls
// DeriveDesignResults once when its computations end; the results dialog,
// the layout screen, the tables, the report and the exports read what it
// leaves in the design state.
//
// Pass marks hold 1 where the layer meets the criterion, 0 where it does
// not. Zero demands and unusable requirements follow results/ResultRules.h.

struct CQzApp;

namespace results {

// The requirement and resistance-factor sets of a DESIGN run, and the
// per-layer values the results dialog keeps as its own members.
struct DesignResultsValues {
    double m_minPullout = 0.0;
    double m_minSliding = 0.0;
    double m_maxEoverL = 0.0;
    double m_seismicSlidingPercent = 100.0;
    double m_seismicPulloutPercent = 100.0;
    double m_seismicOverallPercent = 100.0;
    double m_rfConnStatic = 1.0;
    double m_rfConnSeismic = 1.0;
    double m_rfConnRatioStatic = 1.0;  // m_rfConnStatic / tension factor (0 when that is unusable)
    double m_rfConnRatioSeismic = 1.0;
    int m_layerCount = 0;
    double m_layerElevation[100] = {};     // m
    double m_layerStrengthRatio[100] = {}; // static strength Fs or CDR
};

// The requirement set and resistance factors of the run's method and kind.
void SetDesignRequirements(const CQzApp& app, DesignResultsValues& v);

// The requirement and factor sets, the layers and their static strength
// ratios (reads only; what the results dialog shows as its own members).
DesignResultsValues DesignResultsValuesOf(const CQzApp& app);

// Everything, in the results dialog's order: factors, cleared global
// results, requirements, layers, strength ratios, the pullout, sliding,
// eccentricity and strength checks, then the connection.
DesignResultsValues DeriveDesignResults(CQzApp& app);

// The external checks at the foundation of a designed wall as the design
// layout screen's boxes show them, met or not, without tolerance: bearing
// capacity, direct sliding and e/L at the base, static and, where
// seismicity applies, seismic.
struct DesignFoundationChecks {
    bool bearing = true;
    bool sliding = true;
    bool eccentricity = true;
};
DesignFoundationChecks JudgeDesignFoundation(const CQzApp& app);

// What a check judged: its value (Fs, CDR or e/L, as its screen shows it)
// and the limit it was held against.
struct JudgedFigure {
    double value = 0.0;
    double limit = 0.0;
};
// One check whose verdict a designed wall's lengths decide, static and
// seismic (met wherever seismicity does not apply, with no seismic figure).
struct LengthVerdict {
    bool staticMet = true;
    bool seismicMet = true;
    JudgedFigure staticFigure, seismicFigure;
    bool Met() const { return staticMet && seismicMet; }
};
// The checks at the foundation, as the design layout screen's boxes judge
// them.
struct DesignBaseVerdicts {
    LengthVerdict bearing, sliding, eccentricity;
};
DesignBaseVerdicts JudgeDesignBase(const CQzApp& app);
// The checks of layer i (0-based) at its level: sliding and e/L as the
// layer's marks judge them, pullout as the pullout screens do (no shortfall
// allowed, static and seismic).
struct DesignLayerVerdicts {
    LengthVerdict sliding, eccentricity, pullout;
};
DesignLayerVerdicts JudgeDesignLayer(const CQzApp& app, int i);

// The connection computation alone (stage 1 ratios and hinge table in
// DESIGN mode, then the strengths, ratios, required values and marks).
void ComputeDesignConnection(CQzApp& app, const DesignResultsValues& v);

// The share of the static connection serviceability strength that holds
// under seismic loading in a DESIGN run: the long-term Rs of modular blocks
// with CRult/CRcr data, 1 for panels with them, otherwise the seismic
// pullout percentage.
double DesignConnectionSeismicReduction(const CQzApp& app);

// The five-slot index of a reinforcement type number: 1 to 5 give slots 0
// to 4, any other number type 5.
int TypeSlot(int typeNumber);

// The connection test curve at a normalised stress x: the points the table
// holds (engine::TestPointsOf), (s_k / norm, c_k), in order of s_k.
double ConnectionCurveAt(const double sigma[5], const double value[5], double norm, double x);

// Design height Hd of the hinge table: wall height of the geometry kind
// plus the embedment (m).
double DesignHingeHeightHd(const CQzApp& app);

} // namespace results
