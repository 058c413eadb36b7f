#pragma once
// Internal stability, pullout and connection-force results of a run, and
// the reinforcement lengths the run used. Nothing here goes to the project
// file; a run overwrites the slots of its layers and leaves the others.
//
// Per-layer arrays [100]: slot i is layer i + 1 from the bottom.
// Per-level arrays [101]: slot 0 is the base, slot k the level of layer k
// (m_intTmaxNominal and m_intSigmaH are indexed by layer, slot i for
// layer i + 1, in 101 slots).
// Design/Analysis pairs hold what the DESIGN and the ANALYSIS results show.

struct QzInternalResultsState {
    QzInternalResultsState();

    // Internal geometry and static tension.
    double m_intTmaxNominal[101] = {};       // kN/m, unfactored Tmax
    double m_intElevation[100] = {};         // m
    double m_layerFaceX[100] = {};           // m, facing at the layer; origin of La
    double m_layerFailureX[100] = {};        // m, internal failure surface at the layer
    double m_tmaxDesign[100] = {};           // kN/m, with live load
    double m_tmaxAnalysis[100] = {};         // kN/m, with live load
    double m_tmaxPulloutDesign[100] = {};    // kN/m, without distributed live load
    double m_tmaxPulloutAnalysis[100] = {};  // kN/m, without live load
    double m_intRatioStatic[100] = {};
    double m_intFactorB1[100];               // 1.0 each
    double m_intFactorB2[100];               // 1.0 each
    int m_layerTooShort[100] = {};           // flag: too short to develop pullout
    double m_tmaxAnalysisFirstPass[100] = {};  // kN/m, before the Stiffness Method re-run
    double m_stiffDtmax[100] = {};
    double m_stiffSLocal[100] = {};          // kPa
    double m_stiffSGlobal = 0.0;             // kPa
    double m_strainStatic[100] = {};         // percent
    double m_strainSeismic[100] = {};        // percent
    double m_intRatioSeismicPass[100] = {};
    double m_intRatioFactored[100] = {};
    int m_intPassFlagA = 0;
    int m_intPassFlagB = 0;                  // 0, 1, 221 or 222
    double m_tmaxAnalysisCgm[100] = {};      // kN/m
    double m_anaPulloutValueA[100] = {};
    double m_anaPulloutValueB[100];          // 1.0 each
    double m_anaPulloutValueC[100];          // 1.0 each

    // Earth-pressure profile and levels of the internal computation.
    double m_intProfileRatio = 0.0;          // m
    double m_intProfileValue = 0.0;
    double m_kProfileDepth[8] = {};          // m
    double m_kProfileDepth2[8] = {};         // m
    double m_tributaryZ[101] = {};           // m; layer i + 1 spans [i] to [i + 1]
    double m_intLevelValueA[101] = {};
    double m_intLevelValueB[101] = {};
    double m_intLevelValueC[101] = {};       // kPa
    double m_intLevelValueD[101] = {};
    double m_tmaxUnfactoredPass[100] = {};   // kN/m
    double m_intSigmaH[101] = {};            // kPa
    double m_ksii = 0.0;                     // degrees, internal slip plane
    int m_intPassKind = 0;
    double m_intScalarA = 0.0;
    double m_intScalarB = 0.0;

    // Seismic internal results.
    double m_seisIntValueA[100] = {};        // kN/m
    double m_seisIntValueB[100] = {};
    double m_seisIntValueC[100] = {};
    double m_tmaxPulloutAnalysisSeis[100] = {};  // kN/m
    double m_tmdAnalysis[100] = {};          // kN/m
    double m_tmdPulloutAnalysis[100] = {};   // kN/m
    double m_tTotalSeismicA[100] = {};       // kN/m, Tmax + Tmd
    double m_strengthCdrSeismicAnalysis[100] = {};
    double m_tmaxDesignSeis[100] = {};       // kN/m
    double m_spareLayerArray3[100] = {};
    double m_tmaxPulloutDesignSeis[100] = {};  // kN/m
    double m_spareLayerArray4[100] = {};
    double m_tmdDesign[100] = {};            // kN/m
    double m_tmdPulloutDesign[100] = {};     // kN/m
    double m_tTotalSeismicB[100] = {};       // kN/m
    double m_strengthCdrSeismicDesign[100] = {};
    double m_seisIntValueE[100] = {};
    double m_seisIntValueF[100] = {};
    double m_seisIntScalar = 0.0;

    // Pullout and connection forces.
    double m_pulloutLeRequiredStatic[100] = {};   // m
    double m_pulloutFsDesign[100] = {};
    double m_pulloutPrStatic[100] = {};           // kN/m
    double m_pulloutLeRequiredSeismic[100] = {};  // m
    double m_pulloutCheckValue[100] = {};
    double m_connForceDesign[100] = {};           // kN/m, To
    double m_connForceDesignSeis[100] = {};       // kN/m
    double m_connRatioDesign[100] = {};           // To/Tmax
    double m_connForceAnalysis[100] = {};         // kN/m
    double m_connRatioAnalysis[100] = {};         // To/Tmax
    double m_connForceAnalysisSeis[100] = {};     // kN/m

    // Run lengths.
    double m_layoutUniformLength = 0.0;      // m
    double m_layoutLength[100] = {};         // m
    double m_layoutRefLength = 0.0;          // m
};
