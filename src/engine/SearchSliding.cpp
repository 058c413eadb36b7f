// DESIGN-mode length searches for direct sliding, static and seismic: for
// the base and the plane of every layer, the shortest length whose sliding
// ratio reaches the required value. A trial evaluates the forces of the
// sliding check with the trial length in place of the layout's length.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ExternalForces.h"
#include "engine/LengthSearch.h"
#include "engine/SeismicInertia.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The ratio must pass the required value by this margin before the step halves.
constexpr double kSlidingMargin = 1.0011;

// The sliding level with the friction of the foundation and of the
// reinforced soil.
struct SlideContext : SlidingContext {
    // Tangents, not angles: the friction terms multiply them straight into a normal force.
    double tf = 0, tr = 0;
};

// Both searches build their context here once, before the first trial, so each trial reads the
// same friction values and wall data.
SlideContext MakeContext(CStartEngine& e)
{
    SlideContext c;
    // The cast assigns only the base part of the struct; tf and tr are the derived part and are
    // filled by the two lines after it.
    static_cast<SlidingContext&>(c) = MakeSlidingContext(e, false);
    c.tf = TanD(e.App().m_phiFoundation);
    c.tr = TanD(e.App().m_phiReinforced);
    return c;
}

// level-geometry, rear-height and earth-thrust for the trial length; both
// thrusts fall to 0.00001 once back-to-back walls meet (2 L >= W).
void TrialGeometryAndThrust(const SlideContext& c, int k, double Hk, double L, double qSum, SlidingLevel& v)
{
    // The level is given both by the wall height above it, Hk, and by its height over the base, H
    // - Hk. The walls count as meeting already at equality: with W = 10 m, a trial of 5 m drops
    // the thrusts and one of 4.99 m keeps them.
    SlidingGeometryAndThrust(c, k, Hk, c.H - Hk, L, qSum,
                             c.kind == WallKind::BackToBack && 2.0 * L >= c.app->m_b2bDistanceW, v);
}


// The members of the detail written at every trial: forces and arms of the loads.
void StoreTrialLoads(QzSlidingSearchDetail& d, const SlidingLevel& v, const double stripF[3], const double isoF[3],
                     double pointF, const double horizF[2])
{
    // Slot k is overwritten by each trial of the level, so after the search it holds the loads of
    // the last trial made there.
    const int k = v.k;
    const LevelLoadResults& r = v.loads;
    for (int j = 0; j < 3; ++j) {
        d.stripForce[j][k] = stripF[j];
        d.stripArm[j][k] = r.stripArm[j];
        d.isoForce[j][k] = isoF[j];
        d.isoArm[j][k] = r.isoArm[j];
    }
    d.pointForce[k] = pointF;
    d.pointArm[k] = r.pointArm;
    for (int m = 0; m < 2; ++m) {
        d.horizArm[m][k] = r.horizArm[m];
        d.horizForce[m][k] = horizF[m];
        d.horizTop[m][k] = r.horizTop[m];
        d.horizBottom[m][k] = r.horizBottom[m];
        d.horizPressureTop[m][k] = r.horizPressureTop[m];
        d.horizPressureBottom[m][k] = r.horizPressureBottom[m];
    }
}

// The members of the detail written when a level's length is stored.
void StoreLevelRecord(QzSlidingSearchDetail& d, const SlidingLevel& v, double soilThrust)
{
    // Takes the level from the trial itself, so the record lands in the slot that the same trial's
    // loads went to.
    const int k = v.k;
    const LevelLoadResults& r = v.loads;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 10; ++i) {
            d.stripSlices[j][k][i] = r.stripSlices[j][i];
            d.isoSlices[j][k][i] = r.isoSlices[j][i];
        }
        d.stripZoneHeight[j][k] = r.stripDepth[j];
        d.isoZoneHeight[j][k] = r.isoDepth[j];
    }
    for (int i = 0; i < 10; ++i) d.pointSlices[k][i] = r.pointSlices[i];
    d.pointZoneHeight[k] = r.pointDepth;
    d.soilThrust[k] = soilThrust;
    d.surchargeThrust[k] = v.Pq;
    d.soilThrustArm[k] = v.PsArm;
    d.surchargeThrustArm[k] = v.PqArm;
}

// The loop limits shared by the static and the seismic search; both must walk the same levels with
// the same bound for their lengths to be comparable.
LevelLoopSetup LoopSetup(const CStartEngine& e, const SlideContext& c)
{
    LevelLoopSetup s;
    s.H = c.H;
    s.n = e.LayerCount();
    s.superimposed = c.kind == WallKind::Superimposed;
    s.tierDepth = c.Ht;
    s.offset = e.m_upperOffset;
    s.bound = e.LengthSearchBound();
    return s;
}

} // namespace

// Hands RunLevelLoop two callbacks: trial computes resistance over driving force at one level and
// length, and store keeps an accepted length with its record. The largest stored length becomes
// the result, unless some level cannot be satisfied.
void CStartEngine::DesignLengthForSliding()
{
    CQzApp& app = App();
    // The seismic lengths are cleared here too, and the seismic search does not clear them itself.
    // Running this search after the seismic one would therefore wipe the seismic result.
    std::fill(app.m_reqLengthSlidingStatic, app.m_reqLengthSlidingStatic + kLevelSlots, 0.0);
    std::fill(app.m_reqLengthSlidingSeismic, app.m_reqLengthSlidingSeismic + kLevelSlots, 0.0);
    std::fill(m_lengthUnsatisfiable[kSearchSlidingStatic], m_lengthUnsatisfiable[kSearchSlidingStatic] + 101, 0);

    const SlideContext c = MakeContext(*this);
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    // Outside LRFD the load factors are 1, so one set of formulas serves both kinds of method.
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEV = app.m_lfEvSlidingStatic;
    const double req = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    const double qDead = DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge);
    ComputeLayerRho();

    double Lreq[101] = {};
    // Carries the latest trial over to store, which receives only k and L. The record is right
    // only if store is called for the trial that ran last.
    SlidingLevel last;
    QzSlidingSearchDetail& detail = app.m_slidingSearchStatic;
    auto trial = [&](int k, double Hk, double L, bool) {
        SlidingLevel v;
        TrialGeometryAndThrust(c, k, Hk, L, m_modelLiveSurcharge + m_modelDeadSurcharge, v);
        // The surcharge thrust is divided by gEH because the whole driving force is multiplied by
        // gEH further down, so the factor cancels for it. With Pq = 30 and gEH = 1.5, 20 enters
        // here and 30 comes out; Ps, in contrast, ends up factored.
        v.PH = DivideOr(v.Pq, gEH, v.Pq) + v.Ps;
        // Needs xb and xo, which the geometry step above has put into v.
        CollectStripAndIsolated(*this, v.loads, v.xb, v.xo, L, Hk, 0);
        for (int j = 0; j < 3; ++j) v.PH += v.loads.stripH[j] + v.loads.isoH[j];
        SlidingPointLoad(c, 1.0, v);
        v.PH += v.loads.pointH;
        SlidingHorizontalLoads(c, v);
        // Only PH acts at the angle delta and is reduced to its horizontal part; the horizontal
        // loads and the water forces enter in full. PH must be complete by now, as its vertical
        // part is used again below.
        double D = v.PH * c.cosDelta + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) + v.U2 - v.U2K - v.U1;
        SlidingVerticalForces(c, qDead, v);

        const double u = app.m_gammaWater * v.hw2 * L;
        // The unfactored sum, used outside LRFD; N is its factored counterpart and is read only
        // under LRFD.
        const double vertical = v.PH * c.sinDelta + v.VW() + v.QD + v.VL;
        const double N = v.PH * c.sinDelta * gEH + v.VW() * gEV + v.VL * DivideOr(gEH, gES, 1.0) + v.QD +
                         AbutmentSelfWeightOf(app, c.kind);
        double R;
        // At the base the block can slide in the foundation soil, with cohesion over the length L,
        // or in the reinforced soil, without cohesion. The weaker of the two governs.
        if (k == 0) {
            double Rf, Rr;
            if (lrfd) {
                const double phiS = app.m_rfSlidingSoilStatic;
                // The resistance factor reduces cohesion and friction but not the uplift term.
                // With no cohesion, N = 500, tf = 0.5, a factor of 0.9 and u = 40, Rf is 225 - 20
                // = 205.
                Rf = (app.m_cFoundation * L + N * c.tf) * phiS - u * c.tf;
                Rr = N * c.tr * phiS - u * c.tr;
            } else {
                Rf = app.m_cFoundation * L + vertical * c.tf - u * c.tf;
                Rr = vertical * c.tr - u * c.tr;
            }
            R = std::min(Rf, Rr);
        } else {
            // Above the base the plane runs along a layer, so one friction value for that layer
            // replaces the two soils and no cohesion is counted.
            const double mu = SlidingLevelFriction(c, k, FrictionSource::DesignSearch);
            R = lrfd ? N * mu * app.m_rfSlidingReinfStatic - u * mu : vertical * mu - u * mu;
        }
        if (lrfd) D *= gEH;
        const double F = CapacityRatio(R, D);

        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * gEH;
            isoF[j] = v.loads.isoH[j] * gEH;
        }
        StoreTrialLoads(detail, v, stripF, isoF, v.loads.pointH * gEH, v.loads.horizForce);
        last = v;
        // The first flag asks for the margin, the other two only for the plain requirement. With
        // req = 1.5 the first needs 1.50165, so a ratio of 1.501 sets the last two flags but not
        // the first.
        return TrialOutcome{F >= kSlidingMargin * req, F >= req, F >= req};
    };
    auto store = [&](int k, double L) {
        Lreq[k] = L;
        app.m_reqLengthSlidingStatic[k] = L;
        // The soil thrust is recorded factored, while the surcharge thrust is taken from v as it
        // stands.
        StoreLevelRecord(detail, last, last.Ps * gEH);
    };
    const LevelLoopResult r = RunLevelLoop(LoopSetup(*this, c), m_runElevation, trial, store);
    // On failure the largest length is not updated and the member values are not refreshed;
    // lengths already stored for other levels stay in place.
    if (!r.complete) {
        StopSearchAtBound(kSearchSlidingStatic, r.unsatisfiedLevel);
        return;
    }
    app.m_slidingSearchStaticScalars[1] = LargestLevelLength(Lreq);
    RefreshMemberValuesFromControls();
}

// Same level loop as the static search, but the ratio comes ready from SeismicSlidingAt, and the
// required value may be reduced by a percentage.
void CStartEngine::DesignLengthForSlidingSeismic()
{
    CQzApp& app = App();
    std::fill(m_lengthUnsatisfiable[kSearchSlidingSeismic], m_lengthUnsatisfiable[kSearchSlidingSeismic] + 101, 0);
    const SlideContext c = MakeContext(*this);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool m56 = lrfd && IsMethod5Or6(method);
    // Methods 5 and 6 leave the seismic earth loads unfactored here; other LRFD methods take their
    // seismic factor.
    const double gEHs = m56 ? 1.0 : (lrfd ? app.m_lfEhSeismic : 1.0);
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;
    const double req = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    const double pct = lrfd ? 100.0 : app.m_seismicFsSlidingPercent;
    // Outside LRFD a required factor of 1.5 at 75 percent becomes 1.125; under LRFD the percentage
    // is 100 and the ratio stays whole.
    const double reqS = pct / 100.0 * req;

    app.m_seismicAmResult = SeismicCoefficientAm(app);

    double Lreq[101] = {};
    SlidingLevel last;
    QzSlidingSearchSeismicDetail& detail = app.m_slidingSearchSeismic;
    // Lives outside the lambda and is passed by address, so a value written in one trial is still
    // there in the next. The memo is shared in the same way, and both must outlive the loop.
    double pointDepthCarried = 0.0;
    WedgeMemo memo;
    SeismicSlidingCall call;
    call.search = true;
    call.pointReach = 1.0;
    call.memo = &memo;
    call.pointDepthCarried = &pointDepthCarried;
    // Each trial is judged by the check's own arithmetic at the trial length.
    auto trial = [&](int k, double Hk, double L, bool) {
        const SeismicSlidingLevel s = SeismicSlidingAt(*this, c, k, Hk, c.H - Hk, L,
                                                       c.kind == WallKind::BackToBack && 2.0 * L >= app.m_b2bDistanceW,
                                                       call);
        const SlidingLevel& v = s.v;
        const double F = s.F;
        if (m56) {
            app.m_slidingSearchSeismicExtra.array[0][k] = s.A;
            app.m_slidingSearchSeismicExtra.array[1][k] = s.dP;
            app.m_slidingSearchSeismicExtra.array[2][k] = s.I;
        }
        app.m_slidingSearchSeismicScalars[2] = reqS;

        // detail-store, the members of every trial
        detail.inertiaHeight[k] = s.hb;
        detail.rearHeight[k] = v.h;
        detail.seismicThrust[k] = s.dP * gEQ;
        detail.inertiaArm[k] = s.yIR;
        detail.inertiaForce[k] = s.PIR * gEQ;
        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * gEHs;
            isoF[j] = v.loads.isoH[j] * gEHs;
        }
        StoreTrialLoads(detail.loads, v, stripF, isoF, v.loads.pointH * gEHs, s.horizConverted);
        // A8 of the record: the combination value A of methods 5 and 6, else the soil thrust.
        last = v;
        // Ps is replaced in the copy only, already factored, so store passes it on without a
        // factor, unlike the static search.
        last.Ps = m56 ? s.A * gEQ : v.Ps * gEHs;
        return TrialOutcome{F >= kSlidingMargin * reqS, F >= reqS, F >= reqS};
    };
    auto store = [&](int k, double L) {
        Lreq[k] = L;
        app.m_reqLengthSlidingSeismic[k] = L;
        StoreLevelRecord(detail.loads, last, last.Ps);
    };
    const LevelLoopResult r = RunLevelLoop(LoopSetup(*this, c), m_runElevation, trial, store);
    // As in the static search, a level without a solution ends the run before the largest length
    // is taken.
    if (!r.complete) {
        StopSearchAtBound(kSearchSlidingSeismic, r.unsatisfiedLevel);
        return;
    }
    app.m_slidingSearchSeismicScalars[1] = LargestLevelLength(Lreq);
    RefreshMemberValuesFromControls();
}
