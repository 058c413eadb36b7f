// Direct sliding of the reinforced mass along its base and along every
// reinforcement layer, static and seismic.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ExternalForces.h"
#include "engine/InteractionValues.h"
#include "engine/SeismicInertia.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// Half the gap between the highest layer and the top of the wall, which relies on the elevations
// being stored bottom up. With height 6 and the top layer at 5.4 it gives 0.3. Without layers it
// is half the wall height, and the floor of 0.01 keeps the result above zero.
double CStartEngine::PointSliceFloorDepth() const
{
    const int n = LayerCount();
    const double top = n > 0 ? m_runElevation[n - 1] : 0.0;
    return std::max((App().m_runHeight - top) / 2.0, 0.01);
}

// Clears all 100 slots first, so that slots above the current layer count keep nothing from an
// earlier, longer layout. CheckDirectSliding calls this before it goes through the levels.
void CStartEngine::ComputeLayerRho()
{
    CQzApp& app = App();
    std::fill(m_layerRho, m_layerRho + 100, 0.0);
    const bool analysis = app.m_mode != MODE_DESIGN;
    // With a single-type spacing option a design reads entry 0 of the tables for every layer.
    // Analysis ignores the option and looks up the type of each layer.
    const bool singleType =
        app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    const int kind = app.m_reinforcementKind;
    const int n = LayerCount();
    const engine::InteractionValues v = engine::InteractionValuesInForce(app, analysis);
    for (int i = 0; i < n; ++i) {
        if (kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE) {
            if (analysis) m_layerRho[i] = v.geosynRho[TypeIndex(app.m_geoLayerTypeAnl[i])];
            else m_layerRho[i] = singleType ? v.geosynRho[0] : v.geosynRho[TypeIndex(app.m_geoLayerType[i])];
            continue;
        }
        int t;
        if (analysis) t = TypeIndex(app.m_metalLayerTypeAnl[i]);
        else t = singleType ? 0 : TypeIndex(app.m_metalLayerType[i]);
        // A kind or strip surface that matches no branch below leaves both values at 0, and rho
        // with them.
        double top = 0.0, deep = 0.0;
        if (kind == REINF_METAL_STRIP && app.m_steelStripSurface == STEEL_STRIP_RIBBED) {
            top = v.rhoTopRibbed[t];
            deep = v.rho6mRibbed[t];
        } else if (kind == REINF_METAL_STRIP && app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
            top = v.rhoTopSmooth[t];
            deep = v.rho6mSmooth[t];
        } else if (kind == REINF_METAL_MAT) {
            top = v.rhoTopMats[t];
            deep = v.rho6mMats[t];
        }
        // rho falls linearly from its top value to its value at 6 m depth.
        const double z = m_modelHeight - m_runElevation[i];
        // With 2.0 at the top and 0.8 at depth, a layer at z = 3 gets 2.0 - 1.2 * 3 / 6 = 1.4. The
        // two branches meet at z = 6, so rho has no jump there.
        m_layerRho[i] = z < 6.0 ? top - (top - deep) * z / 6.0 : deep;
    }
}

namespace {

// The level of layer k (0 the base) with the layout's length.
void LevelGeometryAndThrust(const SlidingContext& c, int k, double qSum, SlidingLevel& v)
{
    const CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    // Level k lies on layer k - 1, because level 0 is the base. Indexing the layer arrays with k
    // itself would read the next layer up.
    const double zk = k == 0 ? 0.0 : e.m_runElevation[k - 1];
    const double Lk = k == 0 ? app.m_layoutUniformLength : app.m_layoutLength[k - 1];
    SlidingGeometryAndThrust(c, k, c.H - zk, zk, Lk, qSum,
                             c.kind == WallKind::BackToBack && e.m_lengthAtHalfDistance == 1, v);
}


// The resistance to sliding at level k (0 the base) of a level whose
// vertical force is `vertical` (factored: N), with the pore pressure u:
// along the base the lesser of foundation and reinforced soil, along a
// layer the friction mu of the reinforcement. phiBase and phiLayer are the
// resistance factors of the case (static or seismic).
double LevelResistance(const SlidingContext& c, const SlidingLevel& v, int k, double N, double vertical, double u,
                       double tf, double tr, double mu, double phiBase, double phiLayer)
{
    const CQzApp& app = *c.app;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    if (k == 0) {
        double Rf, Rr;
        if (c.ncma) {
            // The NCMA sum is built here from the parts of the level, without load factors. N,
            // vertical, u and the resistance factors passed in play no part in it.
            const double VN = v.W0 + v.W1 + v.WF + v.W2 + v.W3 + v.WN + v.QD + v.VL + v.WA + v.WV;
            Rf = app.m_cFoundation * v.Lk + VN * tf;
            Rr = VN * tr;
        } else if (lrfd) {
            // The resistance factor covers cohesion and friction, but the pore pressure term is
            // subtracted in full. With 10 of cohesion, N = 200, tf = 0.5, a factor of 0.9 and u =
            // 20 this gives 110 * 0.9 - 10 = 89.
            Rf = (app.m_cFoundation * v.Lk + N * tf) * phiBase - u * tf;
            Rr = N * tr * phiBase - u * tr;
        } else {
            Rf = app.m_cFoundation * v.Lk + vertical * tf - u * tf;
            Rr = vertical * tr - u * tr;
        }
        // Cohesion enters only the foundation side, so the reinforced soil can govern even where
        // its friction angle is the larger.
        return std::min(Rf, Rr);
    }
    // An NCMA layer adds the capacity stored for layer k - 1 to its friction. This return also
    // keeps NCMA out of the LRFD line below.
    if (c.ncma) return (v.W0 + v.W1 + v.W2 + v.W3 + v.QD + v.VL + v.WA + v.WV) * mu + app.m_bulgUltCapacity[k - 1];
    if (lrfd) return N * mu * phiLayer - u * mu;
    return vertical * mu - u * mu;
}

// Copies one level into slot k of the block. Tables 0 to 2 take the strip slices, 3 to 5 the
// isolated ones and 6 the point load. The forces passed as arguments are stored as they come, so
// the caller applies any load factors first, while depths, arms and pressures are taken from the
// level itself.
void StoreSlidingDetail(QzLevelDetailBlock<7, 37>& block, const SlidingLevel& v, double soilThrust,
                        double horizForce[2], double pointF, const double stripF[3], const double isoF[3])
{
    const int k = v.k;
    const LevelLoadResults& r = v.loads;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 3; ++j) {
            block.table[j][k][i] = r.stripSlices[j][i];
            block.table[3 + j][k][i] = r.isoSlices[j][i];
        }
        block.table[6][k][i] = r.pointSlices[i];
    }
    // Numbers the arrays from 1, so A(8) is array[7]. The calls below fill A(1) to A(37) once
    // each, and a new entry needs a wider block.
    auto A = [&](int n) -> double& { return block.array[n - 1][k]; };
    for (int j = 0; j < 3; ++j) {
        A(1 + j) = r.stripDepth[j];
        A(4 + j) = r.isoDepth[j];
        A(26 + j) = isoF[j];
        A(29 + j) = r.isoArm[j];
        A(32 + j) = stripF[j];
        A(35 + j) = r.stripArm[j];
    }
    A(7) = r.pointDepth;
    A(8) = soilThrust;
    A(9) = v.Pq;
    A(10) = v.PsArm;
    A(11) = v.PqArm;
    for (int m = 0; m < 2; ++m) {
        A(12 + m) = r.horizArm[m];
        A(14 + m) = horizForce[m];
        A(16 + m) = r.horizTop[m];
        A(18 + m) = r.horizBottom[m];
        A(20 + m) = r.horizPressureTop[m];
        A(22 + m) = r.horizPressureBottom[m];
    }
    A(24) = pointF;
    A(25) = r.pointArm;
}

} // namespace

// Static check of the base and each layer: gather the thrusts and loads of the level, form driving
// force and resistance, then store both with their ratio and the detail. Everything is summed
// without the earth pressure factor and factored at the end.
void CStartEngine::CheckDirectSliding()
{
    CQzApp& app = App();
    // The seismic results are cleared here too, so CheckDirectSlidingSeismic has to run after this
    // method or its results are lost.
    for (int k = 0; k < kLevelSlots; ++k) {
        app.m_slidingResistStatic[k] = app.m_slidingDriveStatic[k] = 0.0;
        app.m_slidingResistSeismic[k] = app.m_slidingDriveSeismic[k] = 0.0;
        app.m_slidingFsStatic[k] = app.m_slidingFsSeismic[k] = 0.0;
    }
    const SlidingContext c = MakeSlidingContext(*this, true);
    const int method = app.m_designMethod;
    // NCMA switches LRFD off, which leaves gEH and gES at 1. gEV is read without this test because
    // it enters only N, and LevelResistance uses N in its LRFD branches alone.
    const bool lrfd = IsLrfdMethod(method) && !c.ncma;
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEV = app.m_lfEvSlidingStatic;
    ComputeLayerRho();

    const int n = LayerCount();
    const double tf = TanD(app.m_phiFoundation);
    const double tr = TanD(app.m_phiReinforced);
    for (int k = 0; k <= n; ++k) {
        SlidingLevel v;
        LevelGeometryAndThrust(c, k, m_modelLiveSurcharge + m_modelDeadSurcharge, v);
        // gEH is taken out of the surcharge thrust here because the whole driving force is
        // multiplied by it further down. A Pq of 15 under a factor of 1.5 goes in as 10 and comes
        // out as 15; without the division it would be factored twice.
        v.PH = DivideOr(v.Pq, gEH, v.Pq) + v.Ps;
        CollectStripAndIsolated(*this, v.loads, v.xb, v.xo, v.Lk, v.Hk, 0);
        for (int j = 0; j < 3; ++j) v.PH += v.loads.stripH[j] + v.loads.isoH[j];
        SlidingPointLoad(c, 1.005, v);
        v.PH += v.loads.pointH;
        SlidingHorizontalLoads(c, v);
        // Replaces the whole sum collected so far, strip, isolated and point loads included. The
        // terms that the next line adds beside PH still drive the level.
        if (m_lengthAtHalfDistance == 1) v.PH = 0.0001;
        double Dk = v.PH * c.cosDelta + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) + v.U2 - v.U2K - v.U1;
        SlidingVerticalForces(c, DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge), v);

        const double u = app.m_gammaWater * v.hw2 * v.Lk;
        // Two vertical sums are kept. This one has no load factors and serves the methods outside
        // LRFD; N weighs each part with its own factor. LevelResistance picks the one that fits
        // the method.
        const double vertical = v.PH * c.sinDelta + v.VW() + v.QD + v.VL;
        const double N = v.PH * c.sinDelta * gEH + v.VW() * gEV + v.VL * DivideOr(gEH, gES, 1.0) + v.QD +
                         AbutmentSelfWeightOf(app, c.kind);
        // The base takes no mu here, since LevelResistance works with tf and tr at level 0.
        const double mu = k == 0 ? 0.0 : SlidingLevelFriction(c, k, FrictionSource::Run);
        const double R = LevelResistance(c, v, k, N, vertical, u, tf, tr, mu, app.m_rfSlidingSoilStatic,
                                         app.m_rfSlidingReinfStatic);
        // Applied once to the complete force, after the parts that already carried gEH were
        // divided by it.
        if (lrfd) Dk *= gEH;
        app.m_slidingResistStatic[k] = R;
        app.m_slidingDriveStatic[k] = Dk;
        app.m_slidingFsStatic[k] = CapacityRatio(R, Dk);

        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * gEH;
            isoF[j] = v.loads.isoH[j] * gEH;
        }
        StoreSlidingDetail(app.m_slidingDetailStatic, v, v.Ps * gEH, v.loads.horizForce, v.loads.pointH * gEH, stripF,
                           isoF);
    }
    RefreshMemberValuesFromControls();
}

// Returns the seismic increment, the absolute difference between the coefficient at theta and the
// one at zero theta, not the full coefficient. With store set to 1 it also writes the thrust
// increment of the level; SeismicSlidingAt calls it for that alone and drops the result.
double CStartEngine::ComputeKaeMononobeOkabe(int level, double H, double h, int store)
{
    CQzApp& app = App();
    const double A = app.m_seismicA;
    // For A = 0.2 the tangent is 1.25 * 0.2 = 0.25, so theta is about 14 degrees. At A = 0.45 the
    // bracket equals 1, so both branches agree at the limit.
    const double theta = AtanD(A <= 0.45 ? (1.45 - A) * A : A);
    const double phi = app.m_phiReinforced;
    double delta, omega;
    if (!UsesUserDelta(app) || app.m_ncmaActive == 1) {
        delta = 2.0 * phi / 3.0;
        omega = m_modelBatter;
    } else {
        delta = app.m_externalDelta;
        omega = 0.0;
    }
    const double i = m_modelSlopeAngleSeismic;
    const double dK = std::fabs(MononobeOkabeKae(phi, theta, delta, omega, i) - MononobeOkabeKae(phi, 0.0, delta, omega, i));
    // At h = H the bracket is 0.5 H, giving the triangle 0.5 * dK * gamma * H * H. At h = H / 2 it
    // is 0.4 H - 0.075 H = 0.325 H. A level outside the slots is not stored, but the coefficient
    // is still returned.
    if (store == 1 && level >= 0 && level < kLevelSlots)
        app.m_seisInertiaIncrement[level] = (0.8 * h - DivideOr(0.3 * h * h, H, 0.0)) * dK * m_modelGamma * H;
    return dK;
}

// Evaluates one level for any trial length L and hands everything back in the result, leaving the
// per-level sliding arrays to the caller. In a search the wedge coefficients come from the
// engine's own lookups, and the coefficients shown for the run are not overwritten.
SeismicSlidingLevel engine::SeismicSlidingAt(CStartEngine& e, const SlidingContext& c, int k, double Hk, double zk,
                                             double L, bool wallsMeet, const SeismicSlidingCall& call)
{
    CQzApp& app = *c.app;
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method) && !c.ncma;
    const bool m34 = lrfd && IsMethod3Or4(method);
    const bool m56 = lrfd && IsMethod5Or6(method);
    const double gLS = lrfd ? app.m_lfLsStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gLSs = lrfd ? app.m_lfLsSeismic : 1.0;
    const double gESs = lrfd ? app.m_lfEsSeismic : 1.0;
    const double gEHs = m56 ? 1.0 : (lrfd ? app.m_lfEhSeismic : 1.0);
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;
    const double gEVs = app.m_lfEvSlidingSeismic;

    // seismic-coefficients
    double kh = ComputeSeismicKh(app);
    // NCMA replaces the computed coefficient by half of A, so A = 0.2 gives kh = 0.1 and theta of
    // about 5.7 degrees.
    if (c.ncma) kh = app.m_seismicA / 2.0;
    const double theta = AtanD(kh);

    double qL = e.m_modelLiveSurcharge, qD = e.m_modelDeadSurcharge;
    // The model surcharges carry their static load factors, so methods 5 and 6 exchange these for
    // the seismic ones. A live surcharge of 21 with factors 1.75 and 0.5 becomes 12 and then 6.
    if (m56) {
        qL = DivideOr(e.m_modelLiveSurcharge, gLS, e.m_modelLiveSurcharge) * gLSs;
        qD = DivideOr(e.m_modelDeadSurcharge, gES, e.m_modelDeadSurcharge) * gESs;
    }
    const double Wu = app.m_blockDepthWu;
    const double ka = e.m_modelKa;

    SeismicSlidingLevel out;
    SlidingLevel& v = out.v;
    SlidingGeometryAndThrust(c, k, Hk, zk, L, qL + qD, wallsMeet, v);
    v.PH = DivideOr(v.Pq, gEHs, v.Pq);

    // inertia-zone
    const bool superimposed = c.kind == WallKind::Superimposed;
    const bool abutSeat = c.kind == WallKind::Abutment && e.m_modelHasHorizontalLoad == 1;
    InertiaZone zone = LevelInertiaZone(e, superimposed, v.Hk, v.xb, v.xo, c.xS, c.S, c.Ht, c.gammaR, !abutSeat);
    zone.ncma = c.ncma;
    zone.gammaU = app.m_blockUnitWeight;
    zone.Wu = Wu;
    if (c.ncma) {
        // NCMA: the inertia zone of the base rises with the slope from half
        // the height; a zone broken at the base is capped at the crest
        // height, as the broken zones of the other walls are.
        const double hb0 =
            c.H + DivideOr((c.H / 2.0 - Wu - e.m_upperOffset) * c.tanBeta, 1.0 - c.tanOmega * c.tanBeta, 0.0);
        // Above the base the zone height is that of the base less the elevation of the level, and
        // broken stays false, so the cap below concerns the base alone.
        zone.hb = k == 0 ? hb0 : hb0 - v.zk;
        zone.broken = k == 0 && c.H + c.S <= hb0;
        if (zone.broken) zone.hb = c.H + c.S;
        zone.w = c.H / 2.0;
    } else {
        SlopedZoneHeight(zone, c.tanBeta);
    }
    // The height and the broken flag must be settled before this call; height, weight and moment
    // are read from the zone after it.
    ComputeInertiaZone(zone);
    const double hb = zone.hb;
    const double Fab = abutSeat ? e.m_modelStripDead[0] * kh : 0.0;
    const double PIR = kh * zone.weight;
    const double yIR = ArmOf(kh * zone.moment, PIR);
    const double I = PIR + Fab;

    // seismic-thrust
    double hK = 0.0;
    // Where the mass reaches past the crest the full rise of the slope is added, otherwise only
    // the part up to its back. With Hk = 6, tanBeta = 0.5, Lk = 4.2 and xb = 0.2 the height is 6 +
    // 0.5 * 4 = 8.
    if (IsMethod5Or6(method)) hK = (v.xb + c.XS < v.Lk) ? v.Hk + c.S : v.Hk + c.tanBeta * (v.Lk - v.xb);
    double KAE = 0.0, dP = 0.0;
    const bool abutIgnored =
        c.kind == WallKind::Abutment && method == METHOD_AASHTO_2017 && app.m_abutmentIgnoredInPae == 1;
    if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL && app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) {
        double KA;
        if (call.search) {
            e.WedgeCoefficients(hb / 2.0, call.memo, KAE, KA);
        } else {
            KAE = ComputeSeismicThrust(app, hb / 2.0, THRUST_SEISMIC);
            KA = ComputeSeismicThrust(app, hb / 2.0, THRUST_STATIC);
        }
        // Only the difference of the coefficients counts, since the static thrust joins PH
        // separately. With unit weight 20, hb = 6 and coefficients 0.45 and 0.30 this gives 0.5 *
        // 20 * 36 * 0.15 = 54.
        dP = 0.5 * c.gammaT * hb * hb * std::fabs(KAE - KA);
    } else if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020 &&
               app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
        // The static wedge of this rule takes no part in the thrust.
        if (call.search) {
            KAE = e.WedgeCoefficient(v.Lk, THRUST_SEISMIC);
        } else {
            KAE = ComputeSeismicThrust(app, v.Lk, THRUST_SEISMIC);
            ComputeSeismicThrust(app, v.Lk, THRUST_STATIC);
        }
        const double hT = abutIgnored ? hK + c.hp : hK;
        dP = 0.5 * c.gammaT * hT * hT * KAE;
    } else {
        double deltaK, omegaK, i;
        if (!UsesUserDelta(app) || c.ncma) {
            deltaK = c.ncma ? std::min(app.m_phiRetained, app.m_phiReinforced) : e.m_modelSlopeAngleSeismic;
            omegaK = IsMethod5Or6(method) ? 0.0 : c.omega;
            i = e.m_modelSlopeAngleSeismic;
        } else {
            deltaK = app.m_externalDelta;
            omegaK = 0.0;
            i = (app.m_kaKaeMethod == KAKAE_COULOMB && app.m_kaSlopeAngleOption == KA_ANGLE_I)
                    ? e.m_modelSlopeAngleSeismic
                    : c.beta;
        }
        KAE = MononobeOkabeKae(e.m_modelPhi, theta, deltaK, omegaK, i);
        const double KA = MononobeOkabeKae(e.m_modelPhi, 0.0, deltaK, omegaK, i);
        const double dK = std::fabs(KAE - KA);
        // Trial lengths of a search must not replace the coefficients stored for the run.
        if (!call.search) {
            app.m_dKae = dK;
            app.m_kae = KAE;
        }
        if (IsMethod5Or6(method) && app.m_kaKaeMethod == KAKAE_USER) {
            KAE = app.m_userKae;
            if (!call.search) {
                app.m_kae = KAE;
                app.m_kaeZero = app.m_userKa;
            }
        }
        if (c.ncma) {
            // Adds the elevation of the level back, so the formula sees the full height. With h =
            // 3 on a layer at 2, hz is 5 and the bracket 2.4 - 0.54 = 1.86.
            const double hz = k == 0 ? v.h : v.h + v.zk;
            dP = (0.8 * v.h - DivideOr(0.3 * v.h * v.h, hz, 0.0)) * dK * c.gammaT * hz;
            if (!call.search) e.ComputeKaeMononobeOkabe(k, c.H, v.Hk, 1);
        } else if (method == METHOD_AASHTO_2017 && c.kind == WallKind::Abutment) {
            const double hT = app.m_abutmentIgnoredInPae == 1 ? hK + c.hp : hK;
            dP = 0.5 * c.gammaT * hT * hT * KAE;
        } else if (method == METHOD_AASHTO_2017) {
            // This method takes the whole KAE as its thrust coefficient, whereas the last branch
            // takes only the increment dK over the static state.
            dP = 0.5 * c.gammaT * hb * hb * KAE;
        } else {
            dP = 0.5 * c.gammaT * hb * hb * dK;
        }
    }
    // Back-to-back walls no more than two lengths apart get no seismic thrust: with Lk = 4 a
    // distance of 7 drops it and one of 9 keeps it.
    if (c.kind == WallKind::BackToBack && (app.m_b2bDistanceW <= 2.0 * v.Lk || e.m_lengthAtHalfDistance == 1))
        dP = 0.0;
    // Only half of dP enters PH. The sums for N and the demands further down subtract this same
    // half to factor it apart from the rest, so the 0.5 must be changed in all of them together.
    v.PH += 0.5 * dP;

    // strip-loads, isolated-loads, seismic-load-shares
    CollectStripAndIsolated(e, v.loads, v.xb, v.xo, v.Lk, v.Hk, 1);
    if (m56) {
        for (int j = 0; j < 3; ++j) {
            // The dead share of the load; the small addend avoids 0 / 0 for a strip that carries
            // nothing.
            const double rs = app.m_stripPvDead[j] / (app.m_stripPvDead[j] + app.m_stripPvLive[j] + 0.0001);
            const double ri = app.m_isoPvDead[j] / (app.m_isoPvDead[j] + app.m_isoPvLive[j] + 0.0001);
            // Swaps the static factors for the seismic ones in proportion to the shares. With
            // three quarters dead, live factors 1.75 and 0.5 and dead factors 1.5 and 1.0, the
            // force is scaled by 0.25 * 0.286 + 0.75 * 0.667 = 0.57.
            v.loads.stripH[j] *= (1.0 - rs) * DivideOr(gLSs, gLS, 1.0) + rs * DivideOr(gESs, gES, 1.0);
            v.loads.isoH[j] *= (1.0 - ri) * DivideOr(gLSs, gLS, 1.0) + ri * DivideOr(gESs, gES, 1.0);
        }
    }
    double LH = 0.0;
    for (int j = 0; j < 3; ++j) LH += v.loads.stripH[j] + v.loads.isoH[j];
    SlidingPointLoad(c, call.pointReach, v);
    // A null pointer means that the caller wants no depth carried from one trial to the next.
    if (call.pointDepthCarried && e.m_modelHasPointLoad == 1) {
        // The loaded height of the point load carries over trials in which it
        // does not act.
        if (v.loads.pointH > 0.0 || v.loads.pointDepth > 0.0) *call.pointDepthCarried = v.loads.pointDepth;
        else v.loads.pointDepth = *call.pointDepthCarried;
    }
    if (m56) v.loads.pointH *= DivideOr(gESs, gES, 1.0);
    LH += v.loads.pointH;
    v.PH += LH;
    SlidingHorizontalLoads(c, v);
    // The copy is rescaled below for the stored detail, while horizForce in the level stays as it
    // was computed.
    out.horizConverted[0] = v.loads.horizForce[0];
    out.horizConverted[1] = v.loads.horizForce[1];
    if (m56) {
        for (int m = 0; m < 2; ++m) {
            out.horizConverted[m] *= DivideOr(gESs, gES, 1.0);
            v.Fh[m] *= DivideOr(gESs, gES, 1.0);
        }
    }

    // soil-thrust-seismic
    if (m56) v.Ps = DivideOr(v.Ps, ka, 0.0) * KAE;
    // Added only now, so that methods 5 and 6 bring in the thrust already converted from ka to
    // KAE: 60 at 0.3 becomes 90 at 0.45.
    v.PH += v.Ps;

    // driving-force
    if (e.m_lengthAtHalfDistance == 1) v.PH = 0.0;
    const double Dk = I + v.PH * c.cosDelta + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) + v.U2 - v.U2K - v.U1;

    // vertical-forces: the dead surcharge on the block without its factor.
    // Dividing the seismic surcharge of methods 5 and 6 by the static factor
    // once more gives less than the static surcharge without its factor; the
    // lesser of the two resists, the stricter reading.
    const double qDeadStatic = DivideOr(e.m_modelDeadSurcharge, gES, e.m_modelDeadSurcharge);
    SlidingVerticalForces(c, std::min(DivideOr(qD, gES, qD), qDeadStatic), v);

    // base-resistance, level-resistance
    const double u = app.m_gammaWater * v.hw2 * v.Lk;
    const double tf = TanD(app.m_phiFoundation);
    const double tr = TanD(app.m_phiReinforced);
    double N = 0.0;
    if (m34) {
        N = 0.5 * dP * c.sinDelta * gEQ + (v.PH - 0.5 * dP) * c.sinDelta * gEHs + v.VW() * gEVs +
            v.VL * DivideOr(gEHs, gES, 1.0) + v.QD + AbutmentSelfWeightOf(app, c.kind);
    } else if (m56) {
        // The vertical part of the inclined thrust is left out here, because each of the three
        // combinations below adds its own share, times mu, to R.
        N = v.VW() * gEVs + DivideOr(v.VL, gES, v.VL) + v.QD;
    }
    const double vertical = v.PH * c.sinDelta + v.VW() + v.QD + v.VL;
    // Unlike the static check the base needs a mu here, for those added shares; the lesser
    // friction matches the lesser resistance.
    const double mu = k == 0 ? std::min(tr, tf)
                             : SlidingLevelFriction(c, k, call.search ? FrictionSource::DesignSearch : FrictionSource::Run);
    const double R = LevelResistance(c, v, k, N, vertical, u, tf, tr, mu, app.m_rfSlidingSoilSeismic,
                                     app.m_rfSlidingReinfSeismic);

    // seismic-ratio
    double F, demand;
    // Half thrust and inertia take the earthquake factor, the remainder the earth pressure factor.
    // With 20, 30 and Dk = 130 under factors 1.0 and 1.5 the demand is 50 + 80 * 1.5 = 170.
    if (m34) {
        const double halfThrust = 0.5 * dP * c.cosDelta;
        demand = (halfThrust + I) * gEQ + (Dk - I - halfThrust) * gEHs;
        F = CapacityRatio(R, demand);
    } else if (m56) {
        // The third combination takes the static check's thrusts at this
        // length: gamma_EH P_s and P_q under the static surcharges.
        SlidingLevel st;
        SlidingGeometryAndThrust(c, k, Hk, zk, L, e.m_modelLiveSurcharge + e.m_modelDeadSurcharge, wallsMeet, st);
        out.staticSoil = st.Ps * gEH;
        const double A = out.staticSoil + st.Pq + LH + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) * c.cosDelta;
        // The driving force already holds the surcharge thrust and the
        // lateral forces of the loads: they are counted once.
        const double B = (Dk - I - 0.5 * dP * c.cosDelta) * gEQ;
        // The inertia is an earthquake load as the seismic thrust in B is:
        // it takes the earthquake factor once, as in bearing and eccentricity.
        const double Ieq = I * gEQ;
        // B is already the component along the base, so dividing by the cosine restores the
        // inclined force before its vertical part is taken. B = 50 at 20 degrees presses down with
        // 18.2, and a mu of 0.5 adds 9.1 to R.
        const double shearB = DivideOr(B, c.cosDelta, 0.0) * c.sinDelta * mu + R;
        // Half the inertia with the full thrust, half the thrust with the full inertia, and the
        // static thrust with the full inertia. For Ieq = 40 and B = 60 the first two demands are
        // 80 and 70.
        const double dem[3] = {Ieq / 2.0 + B, B / 2.0 + Ieq, A * c.cosDelta + Ieq};
        const double num[3] = {shearB, shearB, A * c.sinDelta * mu + R};
        int pick = 0;
        // The lowest ratio governs, and pick keeps the demand paired with it. On a tie the earlier
        // combination stays.
        F = CapacityRatio(num[0], dem[0]);
        for (int i = 1; i < 3; ++i) {
            const double Fi = CapacityRatio(num[i], dem[i]);
            if (Fi < F) {
                F = Fi;
                pick = i;
            }
        }
        demand = dem[pick];
        out.A = A;
    } else {
        demand = Dk;
        F = CapacityRatio(R, Dk);
    }
    out.F = F;
    out.R = R;
    out.demand = demand;
    out.dP = dP;
    out.I = I;
    out.Fab = Fab;
    out.PIR = PIR;
    out.yIR = yIR;
    out.hb = hb;
    out.LH = LH;
    return out;
}

// Seismic counterpart of CheckDirectSliding, with SeismicSlidingAt doing the work for each level
// of the layout. It does not call ComputeLayerRho, so the layer values left by the static check
// stand.
void CStartEngine::CheckDirectSlidingSeismic()
{
    CQzApp& app = App();
    const SlidingContext c = MakeSlidingContext(*this, true);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method) && !c.ncma;
    const bool m56 = lrfd && IsMethod5Or6(method);
    const double gEHs = m56 ? 1.0 : (lrfd ? app.m_lfEhSeismic : 1.0);
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;

    app.m_seismicAmResult = SeismicCoefficientAm(app);
    const int n = LayerCount();
    SeismicSlidingCall call;
    for (int k = 0; k <= n; ++k) {
        const double zk = k == 0 ? 0.0 : m_runElevation[k - 1];
        const double Lk = k == 0 ? app.m_layoutUniformLength : app.m_layoutLength[k - 1];
        const SeismicSlidingLevel s = SeismicSlidingAt(*this, c, k, c.H - zk, zk, Lk,
                                                       c.kind == WallKind::BackToBack && m_lengthAtHalfDistance == 1,
                                                       call);
        const SlidingLevel& v = s.v;
        const double F = s.F;
        if (m56) {
            app.m_slidingDetailSeismicB.array[0][k] = s.staticSoil;
            app.m_slidingDetailSeismicB.array[1][k] = s.dP;
            app.m_slidingDetailSeismicB.array[2][k] = s.I - s.Fab * gEQ;
        }
        app.m_slidingResistSeismic[k] = s.R;
        // Worked back from the ratio, so that resistance over drive always reproduces the stored
        // F, even where the governing combination added friction to R. With R = 200 and F = 209 /
        // 80 = 2.61 the drive is stored as 76.6. An F near zero cannot be divided by, so the
        // demand is stored then.
        app.m_slidingDriveSeismic[k] = std::fabs(F) > kTinyDivisor ? s.R / F : s.demand;
        app.m_slidingFsSeismic[k] = F;

        // detail-store
        app.m_slidingDetailSeismicA.array[0][k] = s.hb;
        app.m_slidingDetailSeismicA.array[1][k] = v.h;
        app.m_slidingDetailSeismicA.array[2][k] = s.dP * gEQ;
        app.m_slidingDetailSeismicA.array[3][k] = s.yIR;
        app.m_slidingDetailSeismicA.array[4][k] = s.PIR * gEQ;
        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * gEHs;
            isoF[j] = v.loads.isoH[j] * gEHs;
        }
        double horiz[2] = {s.horizConverted[0], s.horizConverted[1]};
        // Methods 5 and 6 report the static soil thrust of their third combination, the others the
        // thrust of the level itself.
        const double soil = m56 ? s.staticSoil * gEQ : v.Ps * gEHs;
        StoreSlidingDetail(app.m_slidingDetailSeismic, v, soil, horiz, v.loads.pointH * gEHs, stripF, isoF);
    }
    // For NCMA the coefficient stored before the loop gives way to half of A, the kh that the
    // levels were computed with.
    if (c.ncma) {
        app.m_seismicAmResult = app.m_seismicA / 2.0;
        app.m_seismicKhExternalResult = app.m_seismicA;
    }
    RefreshMemberValuesFromControls();
}
