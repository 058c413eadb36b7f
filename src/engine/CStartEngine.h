#pragma once
// The computation engine of a run: the wall model, the surcharge and
// concentrated loads, and the external stability checks (bearing capacity,
// direct sliding, eccentricity; static and seismic). The program-manager
// window CStart derives from this class, so the operations keep their
// CStart names while the engine builds and runs without any window.
//
// Every operation reads the design state (CQzApp) and the working state
// below and writes its results back into them; nothing is allocated and
// nothing is shown. Units: m, kN/m, kN, kPa, kN/m³; angles in degrees.

#include "engine/EngineWorkingState.h"

#include <memory>

class CQzApp;
struct WedgeCoefficientCache;

// Horizontal load k of the wall model.
struct WallModelHorizontalLoad {
    double m_modelHorizZh = 0.0; // m, depth below the top
    double m_modelHorizLb = 0.0; // m, horizontal distance
    double m_modelHorizPh = 0.0; // kN/m, load times the dead-load factor
};

class CStartEngine : public EngineWorkingState {
public:
    explicit CStartEngine(CQzApp& app);
    virtual ~CStartEngine() = default;
    CStartEngine(const CStartEngine&) = delete;
    CStartEngine& operator=(const CStartEngine&) = delete;

    CQzApp& App() const { return *m_app; }

    // ---- Wall model (the fields of the working state that PrepareWallModel
    // fills besides those EngineWorkingState already holds: m_modelHeight,
    // m_modelBackslope, m_modelBatter, the four load flags and
    // m_modelLengthOption).
    double m_modelBackslopeRise = 0.0;            // m, S
    double m_modelBackslopeRun = 0.0;             // m, S / tan(beta); 1e8 for a level slope that never ends
    double m_modelSlopeAngleEq = 0.0;             // degrees
    double m_modelSlopeAngleSeismic = 0.0;        // degrees
    double m_modelKa = 0.0;
    double m_modelSurcharge = 0.0;                // kPa, factored
    double m_modelLiveSurcharge = 0.0;            // kPa, factored
    double m_modelDeadSurcharge = 0.0;            // kPa, factored
    double m_modelLiveSurchargeUnfactored = 0.0;  // kPa, method 6 only
    double m_modelDeadSurchargeUnfactored = 0.0;  // kPa, method 6 only
    double m_benchOffset = 0.0;                   // m, D
    double m_benchRise = 0.0;                     // m, h
    double m_upperEmbedment = 0.0;                // m, E1 + 0.00001
    double m_benchSoilArea = 0.0;                 // m²
    double m_benchSoilArmX = 0.0;                 // m
    double m_benchSoilArmY = 0.0;                 // m
    double m_benchVoidArea = 0.0;                 // m²
    double m_benchVoidArmX = 0.0;                 // m
    double m_benchVoidArmY = 0.0;                 // m
    double m_modelStripB[3] = {};                 // m
    double m_modelStripD[3] = {};                 // m
    double m_modelStripY[3] = {};                 // m
    double m_modelStripDead[3] = {};              // kN/m, factored
    double m_modelStripLive[3] = {};              // kN/m, factored
    double m_modelIsoB[3] = {};                   // m
    double m_modelIsoL[3] = {};                   // m
    double m_modelIsoD[3] = {};                   // m
    double m_modelIsoY[3] = {};                   // m
    double m_modelIsoDead[3] = {};                // kN, factored
    double m_modelIsoLive[3] = {};                // kN, factored
    double m_modelPointD = 0.0;                   // m
    double m_modelPointPv = 0.0;                  // kN, factored
    WallModelHorizontalLoad m_modelHoriz[2];
    int m_isAbutment = 0;
    double m_abutSoilThrust = 0.0;                // kN/m
    double m_abutSurchargeThrust = 0.0;           // kN/m
    double m_abutSoilThrustArm = 0.0;             // m above the base
    double m_abutSurchargeThrustArm = 0.0;        // m above the base
    double m_abutFootingSoilLoad = 0.0;           // kN/m²
    double m_abutLiveThrust = 0.0;                // kN/m
    double m_abutDeadThrust = 0.0;                // kN/m
    double m_abutLoadAngle = 89.9;                // degrees
    double m_upperOffset = 0.0;                   // m
    double m_upperHeight = 0.0;                   // m
    double m_lowerHeight = 0.0;                   // m
    double m_upperBaseAngle = 89.9;               // degrees
    double m_modelPhi = 0.0;                      // degrees
    double m_modelGamma = 0.0;                    // kN/m³
    double m_footingEccentricity = 0.0;           // m
    double m_footingEccentricityCalc = 0.0;       // m

    // ---- Results of the load operations, rewritten by every call.
    double m_stripVOut = 0.0, m_stripVIn = 0.0, m_stripH = 0.0, m_stripHArm = 0.0;
    double m_stripBIn = 0.0, m_stripBOut = 0.0, m_stripDepthH = 0.0;
    double m_stripSliceH[10] = {};
    double m_isoVOut = 0.0, m_isoVIn = 0.0, m_isoH = 0.0, m_isoHArm = 0.0;
    double m_isoBIn = 0.0, m_isoBOut = 0.0, m_isoDepthH = 0.0;
    double m_isoSliceH[10] = {};
    double m_horizLoadTop = 0.0, m_horizLoadBottom = 0.0;
    double m_horizLoadResultant = 0.0, m_horizLoadArm = 0.0, m_horizLoadForce = 0.0;
    double m_horizLoadPressureTop = 0.0, m_horizLoadPressureBottom = 0.0;
    double m_stripZoneStart = 0.0, m_stripZoneEnd = 0.0;
    double m_isoZoneStart = 0.0, m_isoZoneEnd = 0.0;
    double m_pointZoneStart = 0.0, m_pointZoneEnd = 0.0;

    // ---- Results the checks leave in the working state.
    double m_levelMomentO = 0.01, m_levelMomentR = 0.01, m_levelVertical = 0.01;
    double m_unfactoredMomentO = 0.0, m_unfactoredMomentR = 0.0;
    double m_unfactoredVertical = 0.0, m_unfactoredSigmaV = 0.0;
    double m_seismicKae = 0.0;             // Kae of the last seismic bearing thrust
    double m_seismicThrustIncrement = 0.0; // kN/m, its thrust, unfactored
    double m_layerRho[100] = {};           // degrees, interface friction of layer k at k - 1

    // ---- Wall model and geometry.
    void PrepareWallModel();
    void ComputeAbutmentFootingEccentricity();
    double GroundHeightAt(double x, double b, double D, double y, int mode) const;

    // ---- Loads.
    void StripLoadContribution(int k, int inMode, double b, double D, double L, double run, double H,
                               int seismic, int asStored);
    void IsolatedLoadContribution(int k, int inMode, double b, double D, double L, double run, double H,
                                  int seismic, int asStored);
    void HorizontalLoadContribution(int k, double H, double b, double L, double D);
    void ComputeStripLoadZones(int k, int unused, double z, double H, double b);
    double StripLoadStressAtLayer(int k, double x, double zoneStart, double zoneEnd) const;
    double IsolatedLoadStressAtLayer(int k, double x, double zoneStart, double zoneEnd) const;
    double HorizontalLoadStress(int k, double H, double z, double b, double D) const;

    // ---- Bearing capacity.
    void CheckBearingCapacity(int mode);
    void CheckBearingCapacitySeismic();
    void SeismicBearingThrust(double L);
    // The seismic thrust and inertia at the base for the base length L, as
    // the seismic bearing check takes them; its length search takes the same
    // at each trial length (with its memo of the wedge at H_i / 2, and
    // without writing the check's records).
    struct SeismicBaseTerms {
        double h = 0.0;   // m, height of the thrust (ground height at the block's end)
        double dP = 0.0;  // kN/m, seismic thrust before gamma_EQ
        double PIR = 0.0; // kN/m, inertia before gamma_EQ
        double yIR = 0.0; // m
        double hb = 0.0;  // m, inertia-zone height
        double kae = 0.0;
    };
    struct WedgeMemo;
    SeismicBaseTerms SeismicBaseTermsAt(double L, WedgeMemo* memo, bool record);
    void ComputeBearingMeyerhof2020();
    double SlopeBearingFactorNc() const;
    double SlopeBearingFactorNgamma() const;
    double InterpolateBearingFactor(double footingWidthB) const;

    // ---- Direct sliding and eccentricity.
    void ComputeLayerRho();
    void CheckDirectSliding();
    void CheckDirectSlidingSeismic();
    void CheckEccentricity();
    void CheckEccentricitySeismic();
    double ComputeKaeMononobeOkabe(int level, double H, double h, int store);

    // Number of layers of the run, within 0 to 100.
    int LayerCount() const;
    // The depth a point-load slice takes when its spread depth comes out
    // below 0.01 m: half the height of the wall above the top layer.
    double PointSliceFloorDepth() const;

    // ---- DESIGN-mode length searches.
    // Each finds the reinforcement length a criterion requires and writes it,
    // with the detail of its last trials, into the design state. No trial
    // length passes LengthSearchBound(): a level that cannot be satisfied
    // within it is marked in m_lengthUnsatisfiable, the note "Computations
    // terminated" is shown (once per run) and the run is aborted (m_aborted).
    void DesignLengthForBearing(int unused);
    void DesignLengthForBearingSeismic();
    void ComputeSeismicThrustAndInertia(double L);
    void DesignLengthForSliding();
    void DesignLengthForSlidingSeismic();
    void DesignLengthForEccentricity();
    void DesignLengthForEccentricitySeismic();
    // m, 50 times the design height.
    double LengthSearchBound() const;

    // Searches, as rows of m_lengthUnsatisfiable.
    static constexpr int kSearchBearingStatic = 0;
    static constexpr int kSearchBearingSeismic = 1;
    static constexpr int kSearchSlidingStatic = 2;
    static constexpr int kSearchSlidingSeismic = 3;
    static constexpr int kSearchEccStatic = 4;
    static constexpr int kSearchEccSeismic = 5;
    static constexpr int kSearchKinds = 6;
    // 1 where no length up to the bound satisfies the search at level k
    // (0 the base); every search clears its own row when it starts.
    int m_lengthUnsatisfiable[kSearchKinds][101] = {};
    double m_paeDesignSearch = 0.0; // kN/m, PAE of the last seismic bearing trial, before gEQ

    // The seismic and static wedge coefficients at one distance x from the
    // toe. Within one search the wedge at a fixed distance (H_i / 2 of a
    // level) does not change from trial to trial, so a search keeps it here
    // instead of searching the same wedges again.
    struct WedgeMemo {
        double x = -1.0; // m; negative: nothing kept yet
        double kae = 0.0, ka = 0.0;
    };
    // K_AE and K_A of the wedge search at x, from the memo when it holds x.
    void WedgeCoefficients(double x, WedgeMemo* memo, double& kae, double& ka);
    // The coefficient of a plain wedge search (THRUST_STATIC or
    // THRUST_SEISMIC) at x. The searches try the same lengths level after
    // level and search after search; each distance is searched once for as
    // long as the design state the search reads stays the same.
    double WedgeCoefficient(double x, int pass);
    // Forgets every kept coefficient (the next searches search afresh).
    void ResetWedgeCache() { m_wedgeCache.reset(); }
    void ComputeSeismicThrustAndInertia(double L, WedgeMemo* memo);

protected:
    // Stops a search at the bound: marks the level, shows the note once per
    // run and aborts the run. The window may override how the note shows.
    void StopSearchAtBound(int search, int level);
    virtual void ShowTerminateNote();

public:
    // (end of the length searches)

    // ---- Internal stability, pullout, connection loads and spacing.
    // The drivers steer these passes through the working-state flags:
    // m_excludeLivePass (the pass of the Tmax used for pullout),
    // m_unfactoredModel (the unfactored re-pass of AASHTO 2017-2020),
    // m_internalPassOption (Stiffness Method: 1 rupture, 0 soil failure),
    // m_analysisInternalPass (Coherent Gravity per-level values),
    // m_trafficPass, m_pulloutPassFlag (1: lengths for the global analysis)
    // and m_enginePhase (1 DESIGN main, 2 DESIGN re-check, 3 ANALYSIS).
    double m_layerTmax[100] = {};             // kN/m, Tmax after redistribution
    double m_tmaxTopLayer = 0.0;              // kN/m, traffic pass, before the impact load
    double m_tmaxSecondLayer = 0.0;           // kN/m
    // kN/m, traffic pass: the impact loads added to the Tmax of the top layer
    // and of the layer below (0 where none was added).
    double m_impactAddedTop = 0.0;
    double m_impactAddedSecond = 0.0;
    double m_runFStar[100] = {};              // F* (metal) or C of F* = C tan(phi)
    double m_runAlpha[100] = {};
    int m_layerHasReserve = 0;                // last layer checked carries its load with margin
    // kN/m, optimal-spacing layout: each layer's strength before the tension
    // resistance factor; the internal passes apply the factor to this value,
    // so that it is applied once however often they run.
    double m_layoutStrengthBeforePhiT[100] = {};
    double m_facingStressLevels[101] = {};    // kPa, NCMA stress behind the facing at every level
    // Reports of the bounded searches and guarded layouts (1 = it happened).
    int m_pulloutSearchCapped[100] = {};      // static Le search stopped at its bound
    int m_pulloutSearchCappedSeismic[100] = {};
    int m_seismicLengthCapped[100] = {};      // DESIGN seismic lengthening stopped at its bound
    int m_cgmInfeasible[100] = {};            // Coherent Gravity: e/L of the wall above >= 0.5
    int m_layoutCapped = 0;                   // optimal-spacing layout stopped at 100 layers
    int m_layoutStopped = 0;                  // optimal-spacing layout refused (Error 613)

    // A search for a length stops at this many times the design height,
    // the bound of the external searches.
    static constexpr double kLengthSearchBound = 50.0;
    // The most steps one integration along a layer takes: those of H/100
    // up to the bound of the length searches, each halved up to six times.
    static constexpr long long kMaxIntegrationSteps = (static_cast<long long>(kLengthSearchBound * 100.0) + 1) * 64;

    void ComputeInternalStability();
    void ComputeNcmaFacingStress();
    void ComputeNcmaFacingCapacity();
    void ComputeInteractionParameters();
    void ComputePulloutResistance();
    void CheckPullout();
    void CheckPulloutSeismic();
    void ComputeInternalStabilitySeismic();
    void ComputeNcmaSeismicIncrement();
    void ComputePulloutResistanceSeismic();
    void ComputeConnectionLoads();
    void ApplyTrafficImpactLoads() { ComputeConnectionLoads(); }
    void DesignOptimalSpacingLayout();
    void CheckLayerCapacity(double sigma, double yb, double yt, int i);
    // Length of each layer of the run as the checks read it (m_runLength):
    // the given lengths in ANALYSIS mode, the layout's in DESIGN mode.
    void LoadRunLengths();
    // (end of internal stability)

protected:
    // Each check ends by refreshing the program manager's member values from
    // its controls; the window overrides this, the bare engine has none.
    virtual void RefreshMemberValuesFromControls() {}

private:
    void RunStaticBearing(int mode, bool unfactored);

    struct WedgeCacheDeleter {
        void operator()(WedgeCoefficientCache* cache) const;
    };

    CQzApp* m_app;
    std::unique_ptr<WedgeCoefficientCache, WedgeCacheDeleter> m_wedgeCache;
};
