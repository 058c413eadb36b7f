// The DESIGN driver: the length searches and internal computations, the
// lengths of the layers (in the clusters of a trapezoidal wall), the
// back-to-back cap, the re-check of the designed layout and the tier check
// of superimposed walls. The default interaction values are derived where
// they are read (engine/InteractionValues.h).

#include "manager/run/CStartRun.h"

#include "messages/CPolicingLarge.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TrapezoidalClusters.h"
#include "state/Units.h"
#include "results/design/DesignResults.h"

#include "framework/core/Format.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsTrapezoidal(const CQzApp& app)
{
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_TRAPEZOIDAL;
}

// Once its clusters are set, a trapezoidal wall stands on its bottom layer:
// the external checks at the base take that length, as an ANALYSIS of the
// designed layout does.
void BaseOnBottomLayer(CQzApp& app, int n)
{
    if (n > 0) app.m_layoutUniformLength = app.m_layoutLength[0];
}

// A trapezoidal wall as it is defined: the layers of a cluster share the
// length of its longest one, and no cluster is longer than the one above
// it, so a cluster takes at least the length of the cluster below (what the
// base asks of the bottom cluster reaches up). Layers are only lengthened,
// which keeps every check met; true when a length changed.
bool KeepTrapezoidalClusters(const CQzApp& app, const double* z, double* L, int n)
{
    double Z[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        const int c = TrapezoidalCluster(app, z[i]);
        Z[c] = std::max(Z[c], L[i]);
    }
    Z[1] = std::max(Z[1], Z[2]);
    Z[0] = std::max(Z[0], Z[1]);
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const double Lc = Z[TrapezoidalCluster(app, z[i])];
        if (L[i] != Lc) changed = true;
        L[i] = Lc;
    }
    return changed;
}

} // namespace

void CStartRun::ClearBoundReports()
{
    for (int i = 0; i < 100; ++i) {
        m_pulloutSearchCapped[i] = 0;
        m_pulloutSearchCappedSeismic[i] = 0;
        m_seismicLengthCapped[i] = 0;
        m_cgmInfeasible[i] = 0;
        m_recheckStillShort[i] = 0;
    }
    for (auto& row : m_recheckUnmet) std::fill(std::begin(row), std::end(row), 0);
    m_recheckPasses = 0;
}

void CStartRun::RunDesign()
{
    CQzApp& app = App();
    const bool seismic = app.m_seismicNotApplicable != 1;
    const int n = LayerCount();
    const double H = m_modelHeight;

    app.m_outsideRun = 0;
    // Results of an earlier run no longer describe what the state will hold.
    app.m_resultsAvailable = 0;
    // The run layout is rewritten: it holds DESIGN lengths again only once
    // this run has found them.
    app.m_designRunLengths = 0;
    m_lengthAtHalfDistance = 0;
    ClearBoundReports();

    m_minLengthRatio = app.m_minLNormalized;
    if (app.m_ncmaActive == 1) {
        m_modelLengthOption = LENGTH_UNIFORM;
        m_minLengthRatio = 0.6;
    }

    // Searches and internal computations.
    DesignLengthForBearing(0);
    if (seismic) DesignLengthForBearingSeismic();
    m_enginePhase = 1;
    if (app.m_ncmaActive == 1) ComputeNcmaFacingCapacity();
    DesignLengthForSliding();
    if (seismic) DesignLengthForSlidingSeismic();
    DesignLengthForEccentricity();
    if (seismic) DesignLengthForEccentricitySeismic();
    m_excludeLivePass = 1;
    ComputeInternalStability();
    m_excludeLivePass = 0;
    if (app.m_designMethod == METHOD_AASHTO_2017 && seismic) {
        m_unfactoredModel = 1;
        PrepareWallModel();
        ComputeInternalStability();
        m_unfactoredModel = 0;
        PrepareWallModel();
        ComputeInternalStability();
    } else {
        ComputeInternalStability();
    }
    RunPulloutPasses();
    if (seismic) {
        RunSeismicInternalPasses();
    }
    ApplyTrafficImpactLoads();

    // Lengths from the searches; B is the base length.
    m_requiredLength = 0.0;
    double B = std::max({0.0, app.m_reqLengthBearingStatic, app.m_reqLengthBearingSeismic,
                         app.m_reqLengthSlidingStatic[0], app.m_reqLengthSlidingSeismic[0], app.m_reqLengthEccStatic[0],
                         app.m_reqLengthEccSeismic[0]});
    app.m_layoutUniformLength = B;
    double L[100] = {};
    for (int i = 0; i < n; ++i) {
        L[i] = std::max({0.0, app.m_reqLengthSlidingStatic[i + 1], app.m_reqLengthSlidingSeismic[i + 1],
                         app.m_reqLengthEccStatic[i + 1], app.m_reqLengthEccSeismic[i + 1]});
        const double La = app.m_layerFailureX[i] - app.m_layerFaceX[i];
        L[i] = std::max(L[i], std::max(app.m_pulloutLeRequiredStatic[i], app.m_minLe) + La);
        if (seismic) L[i] = std::max(L[i], std::max(app.m_pulloutLeRequiredSeismic[i], app.m_minLe) + La);
        app.m_layoutLength[i] = L[i];
    }
    if (n > 0) {
        B = std::max(B, L[0]);
        app.m_layoutUniformLength = B;
        L[0] = std::max(L[0], B);
        app.m_layoutLength[0] = L[0];
    }

    // Minimum lengths.
    const double Lmin = H * app.m_minLNormalized;
    const bool backToBack = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    const bool trapezoidal = IsTrapezoidal(app);
    if (m_modelLengthOption == LENGTH_UNIFORM && !backToBack) B = std::max({B, Lmin, app.m_minL});
    for (int i = 0; i < n; ++i) {
        if (trapezoidal) {
            const int c = TrapezoidalCluster(app, m_runElevation[i]);
            L[i] = std::max(L[i], app.m_trapClusterMinLength[c] * H);
            // The clusters take their layers' lengths without L min.
            app.m_layoutLength[i] = L[i];
        } else if (!backToBack) {
            L[i] = std::max(L[i], Lmin);
        }
    }
    for (int i = 0; i < n; ++i) L[i] = std::max(L[i], app.m_minL);
    if (trapezoidal) {
        KeepTrapezoidalClusters(app, m_runElevation, app.m_layoutLength, n);
        BaseOnBottomLayer(app, n);
    } else if (m_modelLengthOption == LENGTH_UNIFORM) {
        for (int i = 0; i < n; ++i) B = std::max(B, L[i]);
        app.m_layoutRefLength = B;
        app.m_layoutUniformLength = B;
        for (int i = 0; i < n; ++i) app.m_layoutLength[i] = B;
    } else {
        for (int i = 0; i < n; ++i) app.m_layoutLength[i] = L[i];
        // The wall stands on its bottom layer, which the minimum lengths
        // may have made longer than the base asked: the base checks take
        // that length, as an ANALYSIS of the designed layout does.
        if (n > 0) app.m_layoutUniformLength = std::max(app.m_layoutUniformLength, app.m_layoutLength[0]);
    }

    // Back-to-back walls: at most half the distance between the walls.
    if (backToBack) {
        const double W = app.m_b2bDistanceW;
        if (2.0 * B < W) {
            m_lengthAtHalfDistance = 0;
        } else {
            m_lengthAtHalfDistance = 1;
            app.m_layoutRefLength = B;
            app.m_layoutUniformLength = B;
            for (int i = 0; i < n; ++i) app.m_layoutLength[i] = B;
        }
        if (W / 2.0 < B) {
            m_lengthCappedAtHalfDistance = 1;
            for (int i = 0; i < n; ++i) app.m_layoutLength[i] = W / 2.0;
            app.m_layoutUniformLength = W / 2.0;
            app.m_bearingBaseLengthStatic = W / 2.0;
            app.m_bearingBaseLengthSeismic = W / 2.0;
            app.m_layoutRefLength = W / 2.0;
        }
    }

    RecheckDesignLayout(B);
    // A search that gave up leaves no lengths the switch to ANALYSIS may take.
    app.m_designRunLengths = m_aborted == 1 ? 0 : 1;

    // Superimposed walls: the lower tier must reach beyond the offset.
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        const double a = app.m_superH2 + app.m_embedment;
        for (int i = 0; i < n; ++i) {
            if (app.m_superOffset > app.m_layoutLength[i] && m_runElevation[i] < a) {
                m_resultsSuppressed = 1;
                CPolicingLarge msg(RunParentWindow());
                msg.SetNote2166(1);
                msg.DoModal();
                break;
            }
        }
    }
}

void CStartRun::RunPulloutPasses()
{
    m_pulloutPassFlag = 1;
    ComputePulloutResistance();
    m_pulloutPassFlag = 0;
    ComputePulloutResistance();
}

void CStartRun::RunSeismicInternalPasses()
{
    m_excludeLivePass = 1;
    ComputeInternalStabilitySeismic();
    m_excludeLivePass = 0;
    ComputeInternalStabilitySeismic();
    m_pulloutPassFlag = 1;
    ComputePulloutResistanceSeismic();
    m_pulloutPassFlag = 0;
    ComputePulloutResistanceSeismic();
}

void CStartRun::RecheckDesignLayout(double B)
{
    CQzApp& app = App();
    const bool seismic = app.m_seismicNotApplicable != 1;
    const bool trapezoidal = IsTrapezoidal(app);
    const int n = LayerCount();
    double before[100] = {};

    m_lengthenAgain = 1;
    m_recheckPasses = 0;
    while (m_lengthenAgain == 1 && m_recheckPasses < m_maxRecheckPasses) {
        ++m_recheckPasses;
        if (m_requiredLength > B && m_modelLengthOption == LENGTH_UNIFORM) {
            app.m_layoutRefLength = m_requiredLength;
            app.m_layoutUniformLength = m_requiredLength;
            for (int i = 0; i < n; ++i) app.m_layoutLength[i] = m_requiredLength;
        }
        for (int i = 0; i < n; ++i) before[i] = app.m_layoutLength[i];
        m_lengthenAgain = 0;
        CheckBearingCapacity(0);
        if (seismic) CheckBearingCapacitySeismic();
        CheckDirectSliding();
        if (seismic) CheckDirectSlidingSeismic();
        CheckEccentricity();
        if (seismic) CheckEccentricitySeismic();
        CheckPullout();
        m_enginePhase = 2;
        if (seismic) {
            m_excludeLivePass = 1;
            ComputeInternalStabilitySeismic();
            m_excludeLivePass = 0;
            ComputeInternalStabilitySeismic();
            CheckPulloutSeismic();
        }
        m_enginePhase = 1;
        // A length-decided check that fails at the combined length (a
        // longer layer can fail what a shorter one passed) lengthens it.
        if (m_aborted == 0 && LengthenWhereChecksFail()) m_lengthenAgain = 1;
        // The seismic pullout lengthens layer by layer: a trapezoidal wall
        // gets its clusters back, and that layout is checked once more.
        if (trapezoidal) {
            if (KeepTrapezoidalClusters(app, m_runElevation, app.m_layoutLength, n)) m_lengthenAgain = 1;
            BaseOnBottomLayer(app, n);
        }
    }
    // Out of passes while a check still asked for more: the layers the last
    // pass lengthened are still short of what they need.
    if (m_lengthenAgain == 1) {
        for (int i = 0; i < n; ++i)
            if (app.m_layoutLength[i] > before[i]) m_recheckStillShort[i] = 1;
    }
}

bool CStartRun::LengthenWhereChecksFail()
{
    CQzApp& app = App();
    const int n = LayerCount();
    const bool trapezoidal = IsTrapezoidal(app);
    const bool backToBack = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    const bool uniform = m_modelLengthOption == LENGTH_UNIFORM && !trapezoidal;
    const double bound = LengthSearchBound();
    // Back-to-back layers keep the cap at half the distance between the
    // walls; the results say why they are no longer.
    const double cap = backToBack ? app.m_b2bDistanceW / 2.0 : bound;

    // The failing checks, as rows of m_recheckUnmet, per level, with the
    // figures they were judged on.
    bool fails[kRecheckKinds][101] = {};
    results::JudgedFigure figures[kRecheckKinds][101];
    auto fail = [&](int kind, int level, const results::JudgedFigure& f) {
        fails[kind][level] = true;
        figures[kind][level] = f;
    };
    auto mark = [&](int kind, int level, const results::LengthVerdict& v) {
        if (!v.staticMet) fail(kind, level, v.staticFigure);
        if (!v.seismicMet) fail(kind + 1, level, v.seismicFigure);
    };
    const results::DesignBaseVerdicts base = results::JudgeDesignBase(app);
    mark(kSearchBearingStatic, 0, base.bearing);
    mark(kSearchSlidingStatic, 0, base.sliding);
    mark(kSearchEccStatic, 0, base.eccentricity);
    for (int i = 0; i < n; ++i) {
        const results::DesignLayerVerdicts layer = results::JudgeDesignLayer(app, i);
        mark(kSearchSlidingStatic, i + 1, layer.sliding);
        mark(kSearchEccStatic, i + 1, layer.eccentricity);
        // The seismic pullout check lengthens its layers itself.
        if (!layer.pullout.staticMet) fail(kRecheckPulloutStatic, i + 1, layer.pullout.staticFigure);
    }
    auto levelFails = [&](int level) {
        for (int kind = 0; kind < kRecheckKinds; ++kind)
            if (fails[kind][level]) return true;
        return false;
    };

    // Each failing level lengthens its own length by 1 %: the base, or the
    // layer at that level; with one uniform length, every layer.
    bool changed = false, beyondBound = false;
    auto grow = [&](double& L) {
        double grown = 1.01 * L;
        if (backToBack) {
            grown = std::min(grown, cap);
        } else if (grown > bound) {
            beyondBound = true;
            return;
        }
        if (grown > L) {
            L = grown;
            changed = true;
        } else if (backToBack) {
            m_lengthCappedAtHalfDistance = 1;
        }
    };
    bool anyFails = false;
    for (int level = 0; level <= n; ++level) anyFails = anyFails || levelFails(level);
    if (!anyFails) return false;
    if (uniform) {
        double L = 0.0;
        for (int i = 0; i < n; ++i) L = std::max(L, app.m_layoutLength[i]);
        grow(L);
        if (changed) {
            m_requiredLength = std::max(m_requiredLength, L);
            app.m_layoutRefLength = L;
            app.m_layoutUniformLength = L;
            for (int i = 0; i < n; ++i) app.m_layoutLength[i] = L;
        }
    } else {
        if (levelFails(0)) {
            if (trapezoidal) {
                if (n > 0) grow(app.m_layoutLength[0]);
            } else {
                grow(app.m_layoutUniformLength);
                if (n > 0) app.m_layoutLength[0] = std::max(app.m_layoutLength[0], app.m_layoutUniformLength);
            }
        }
        for (int i = 0; i < n; ++i)
            if (levelFails(i + 1)) grow(app.m_layoutLength[i]);
        // The base is as long as the bottom layer, as the layout was built
        // (and as an ANALYSIS of it takes it).
        if (n > 0 && !trapezoidal)
            app.m_layoutUniformLength = std::max(app.m_layoutUniformLength, app.m_layoutLength[0]);
    }
    if (beyondBound) {
        // No length within the bound meets them: the run stops as a search
        // that gives up does, naming each check and level.
        for (int kind = 0; kind < kRecheckKinds; ++kind)
            for (int level = 0; level <= n; ++level)
                if (fails[kind][level]) {
                    m_recheckUnmet[kind][level] = 1;
                    m_recheckUnmetValue[kind][level] = figures[kind][level].value;
                    m_recheckUnmetLimit[kind][level] = figures[kind][level].limit;
                }
        if (m_aborted == 0) ShowTerminateNote();
        m_aborted = 1;
        return false;
    }
    return changed;
}

std::string CStartRun::RecheckUnmetText() const
{
    static constexpr const char* kNames[kRecheckKinds] = {
        "static bearing capacity", "seismic bearing capacity", "static direct sliding", "seismic direct sliding",
        "static eccentricity",     "seismic eccentricity",     "static pullout"};
    const CQzApp& app = App();
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    const std::string bound =
        fw::Format("%.1f", LengthSearchBound() * UnitFactorsFor(app.m_unitSystem).length) + (imperial ? " ft" : " m");
    // Each check's figure as its screen shows it: the ratio (Fs, or CDR under
    // the load and resistance factor methods) or e/L, against its limit.
    const char* ratio = IsLrfdMethod(app.m_designMethod) ? "CDR" : "Fs";
    std::string lines;
    for (int kind = 0; kind < kRecheckKinds; ++kind)
        for (int level = 0; level < 101; ++level) {
            if (m_recheckUnmet[kind][level] != 1) continue;
            const bool ecc = kind == kSearchEccStatic || kind == kSearchEccSeismic;
            const std::string figures =
                ecc ? fw::Format("e/L %.3f against %.3f", std::fabs(m_recheckUnmetValue[kind][level]),
                                 m_recheckUnmetLimit[kind][level])
                    : fw::Format("%s %.2f against %.2f", ratio, m_recheckUnmetValue[kind][level],
                                 m_recheckUnmetLimit[kind][level]);
            lines += "No length up to 50 H (" + bound + ") meets the " + kNames[kind] +
                     (level == 0 ? std::string(" at the base") : " of layer " + std::to_string(level)) + ": " +
                     figures + ".\n";
        }
    return lines;
}
