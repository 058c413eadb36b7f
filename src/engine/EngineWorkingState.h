#pragma once
// Working state of the computation engine: the run's layers, the copy of
// the wall model, the flags that steer the engine functions and the flags
// through which they report back. It lives as long as the program manager,
// that is, as long as the open project, so its values carry from one run
// to the next; every run sets what it relies on before reading it.
//
// The start values below are those of a new program manager. Four of them
// come from the design state; CopyStartValuesFrom takes them over.

struct EngineWorkingState {
    // Options as chosen in the program manager (bound to its buttons).
    int m_methodChoice = 0;             // METHOD_* codes, as m_designMethod
    int m_reinforcementChoice = -1;     // REINF_* codes, as m_reinforcementKind
    int m_internalMethodChoice = 0;     // INTERNAL_* codes, as the buttons show it

    // The run's layers; elevation and length of layer k at index k - 1.
    int m_runLayerCount = 1;            // at most 100
    double m_runSpacing = 1.0;          // m, equally spaced layout
    double m_runElevation[100] = {};    // m
    double m_runLength[100] = {};       // m, given lengths (ANALYSIS)

    // Copy of the wall model, rewritten at the start of every run.
    double m_modelHeight = 0.0;         // m, design height H
    double m_modelBackslope = 0.0;      // degrees
    double m_modelBatter = 0.0;         // degrees
    double m_modelPhiRetained = 0.0;    // degrees
    double m_modelOffset = 0.0;         // m
    double m_modelOffsetRise = 0.0;     // m
    double m_modelE1 = 0.0;             // m
    int m_modelHasStripLoad = 0;
    int m_modelHasIsolatedLoad = 0;
    int m_modelHasPointLoad = 0;
    int m_modelHasHorizontalLoad = 0;
    int m_modelLengthOption = 0;        // 0 one uniform length, 1 per-layer lengths

    // Steering flags set by the run and the drivers.
    int m_enginePhase = 1;              // 1 ordinary, 2 DESIGN re-check loop, 3 ANALYSIS seismic internal steps
    int m_excludeLivePass = 0;
    int m_pulloutPassFlag = 0;
    int m_analysisInternalPass = 0;
    int m_internalPassOption = 1;       // 0 one extra internal pass of the stiffness method
    int m_unfactoredModel = 0;
    int m_unfactoredPassMark = 0;       // 2020 during the unfactored bearing pass of methods 5 and 6
    int m_trafficPass = 0;
    int m_stripLiveLoad = 0;
    double m_minLengthRatio = 0.7;      // ratio to H; starts at m_minLNormalized
    double m_requiredLength = 0.0;      // m
    int m_lengthenAgain = 1;
    double m_savedFactors[33] = {};     // load and resistance factors put aside for single passes

    // Reports of the engine and of the checks.
    int m_inputCheckFailed = 0;
    int m_aborted = 0;
    int m_tooManyShortLayers = 0;       // more than 10 consecutive intermediate layers
    int m_resultsSuppressed = 0;
    int m_lengthAtHalfDistance = 0;
    int m_effectiveWidthWarning = 0;    // L - 2e was 0 or less
    int m_lengthCappedAtHalfDistance = 0;
    int m_b2bSeismicLengthened = 0;
    long long m_integrationSteps = 0;   // steps of the pullout integrations so far, a measure of a run's work

    // The start values a new program manager takes from the design state:
    // its three choices and the minimum normalized length.
    template <class DesignState>
    void CopyStartValuesFrom(const DesignState& state)
    {
        m_methodChoice = state.m_designMethod;
        m_reinforcementChoice = state.m_reinforcementKind;
        m_internalMethodChoice = state.m_internalMethod;
        m_minLengthRatio = state.m_minLNormalized;
    }
};
