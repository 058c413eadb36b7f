// Bearing capacity of the foundation under the reinforced mass, static
// and seismic, and the unfactored computation of the Coherent Gravity
// method.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ExternalForces.h"
#include "engine/SeismicInertia.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The base length of a bearing check.
double BearingBaseLength(const CStartEngine& e, bool seismic)
{
    const CQzApp& app = e.App();
    // In design mode the length comes from the layout, and the length option selects which of its
    // two values applies.
    if (app.m_mode == MODE_DESIGN)
        return e.m_modelLengthOption == LENGTH_UNIFORM ? app.m_layoutRefLength : app.m_layoutUniformLength;
    // Only the static check takes the back-to-back length; the seismic check of such a wall falls
    // through to the first layer's length below.
    if (!seismic && WallKindOf(app) == WallKind::BackToBack) return app.m_b2bReinfLength;
    const bool geosynthetic =
        app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    // Geosynthetic and metal layers keep their lengths in separate arrays; the entry at index 0
    // stands for the base.
    return geosynthetic ? app.m_geoLayerLengthAnl[0] : app.m_metalLayerLengthAnl[0];
}

// What differs between the callers of the free body.
struct BearingSetup {
    bool seismic = false;
    // Below this angle BuildBody sets runP to zero, so no soil on the slope run enters the
    // weights. The seismic check raises it to 0.001.
    double runThreshold = 0.0001; // beta from which the backslope run counts in the weights
    double qL = 0.0, qD = 0.0;    // kPa, surcharges of the thrust and of the block
    double gES = 1.0;             // dead-load factor of the abutment self weight
    // The seismic check passes its earth-pressure factor here and later multiplies the same forces
    // by it, so the two cancel for strip and isolated loads while soil thrust and point load still
    // take the factor.
    double lateralDivisor = 1.0;  // strip and isolated lateral forces are divided by it
    bool convert56 = false;       // seismic methods 5 and 6: loads to their seismic factors
    // Static and seismic factors of live (LS) and dead (ES) loads, read only when convert56 is
    // set.
    double gLS = 1.0, gLSs = 1.0, gESs = 1.0;
};

// The free body of the wall on its base: thrusts, loads, weights with their
// arms from the toe, before any sum.
struct BearingBody {
    double L = 0, H = 0, b = 0, D = 0, beta = 0, S = 0, run = 0, runP = 0, ka = 0;
    double delta = 0, cosDelta = 1, sinDelta = 0;
    // Lr is the width of the block behind the face. xW and xF shift the arms by the facing depth
    // and stay zero outside NCMA. hpp is the ground height h at the back plus the abutment height
    // hp.
    double Lr = 0, xW = 0, xF = 0, h = 0, hp = 0, hpp = 0;
    double F1 = 0, F2 = 0, arm0 = 0, arm1 = 0;
    double U = 0, Ww = 0, Wk = 0, Wf = 0, hw1 = 0, hw2 = 0;
    double stripF[3] = {}, stripY[3] = {}, isoF[3] = {}, isoY[3] = {};
    double Fp = 0, yp = 0;
    double Fh[2] = {}, yh[2] = {};
    double Mh = 0;                          // moment of the horizontal loads that act on the wall
    double sumF = 0, sumFy = 0;             // strip, isolated and point lateral forces; their moments
    double weights = 0, weightsMoment = 0;  // W1 W2 W3 W4 W7 W8 W9
    // Already included in weights, but kept apart as well so that the NCMA sums can subtract it
    // again.
    double W4 = 0, W4Moment = 0;
    double facing = 0, facingMoment = 0;    // W5 W6 (NCMA)
    double loads = 0, loadsMoment = 0;      // strips, isolated loads, Q
    double psw = 0, pswArm = 0;             // abutment self weight, method 4
};

bool WaterActsOn(const CQzApp& app) { return WallKindOf(app) == WallKind::Simple && app.m_waterExists == 1; }

// Fills the body in a fixed order: geometry, thrusts, water, concentrated loads, then weights
// chosen by where the base ends. It calls engine methods that leave their results in shared
// members, and it copies m_modelKa, so any change to Ka must come before it. Earth thrusts and
// weights come out unfactored; the callers apply those factors.
void BuildBody(CStartEngine& e, const BearingSetup& s, double L, BearingBody& body)
{
    CQzApp& app = e.App();
    const WallKind kind = WallKindOf(app);
    const bool ncma = app.m_ncmaActive == 1;
    const int method = app.m_designMethod;
    BearingBody& B = body;
    B.L = L;
    B.H = app.m_runHeight;
    B.b = B.H * TanD(e.m_modelBatter);
    B.D = e.m_upperOffset;
    B.beta = e.m_modelBackslope;
    B.S = e.m_modelBackslopeRise;
    B.run = e.m_modelBackslopeRun;
    B.runP = B.beta >= s.runThreshold ? B.run : 0.0;
    B.hp = kind == WallKind::Abutment ? app.m_abutHPrime : 0.0;

    B.delta = app.m_runSlopeAngleKa;
    // NCMA leans the thrust at the smaller friction angle less the batter, never below zero. With
    // 34 and 30 degrees and a batter of 7, delta is 23.
    if (ncma) B.delta = std::max(std::min(app.m_phiRetained, app.m_phiReinforced) - app.m_runBatter, 0.0);
    B.cosDelta = CosD(B.delta);
    B.sinDelta = SinD(B.delta);
    const double tanOmega = TanD(e.m_modelBatter);
    const double tanBeta = TanD(B.beta);
    // Enlarges the slope triangle because the battered face moves the start of the slope back.
    // With tangents 0.1 and 0.3 it is 1 / 0.97 = 1.031. It stays 1 outside NCMA.
    const double kN = ncma ? DivideOr(1.0, 1.0 - tanOmega * tanBeta, 1.0) : 1.0;
    const double Wu = app.m_blockDepthWu;
    const double gammaR = app.m_gammaReinforced;
    const double H = B.H, b = B.b, D = B.D, S = B.S;

    // Geometry behind the face.
    B.Lr = L - b - D;
    if (ncma) {
        B.Lr = L - D - Wu;
        // Keeps a thin positive block when the facing and the offset use up the whole base; a
        // negative width would give negative weights.
        if (B.Lr <= 0.0) B.Lr = 0.001;
        // The NCMA block leans with the face as a parallelogram, so its centroid lies b / 2 behind
        // its position at the base. The weight arm adds a full b, and the half taken off here
        // leaves that b / 2.
        B.xW = Wu - b / 2.0;
        B.xF = Wu;
    }
    B.h = ncma ? e.GroundHeightAt(L - Wu, b, D, H, 2) : e.GroundHeightAt(L, b, D, H, 1);
    double A6 = 0.0, x6 = 0.0;
    if (ncma) {
        const double L1 = L - Wu;
        // Equals L1 / (1 - tanOmega * tanBeta), the distance stretched for the batter: 3.0 with a
        // product of 0.03 gives 3.093.
        const double x2 = DivideOr(tanOmega * tanBeta * L1, 1.0 - tanOmega * tanBeta, 0.0) + L1;
        const double h2 = e.GroundHeightAt(x2, b, D, H, 2);
        // Where the height at x2 passes the crest, the slope triangle holds a corner of soil that
        // does not exist. A6 is that corner as a negative area. For x2 = 4, a rise of 1.2 and S =
        // 1, t6 is 0.2, w6 is 0.667 and A6 is -0.067.
        if (h2 - H > S && B.beta > 0.001 && S > 0.01) {
            const double t6 = std::max((h2 - H) - S, 0.0);
            const double w6 = h2 - H > 0.0001 ? x2 * t6 / (h2 - H) : 0.0;
            A6 = -t6 * w6 / 2.0;
            x6 = (tanBeta * h2 + L) - tanBeta * 0.667 * t6 - 0.333 * w6;
        }
    }
    B.ka = e.m_modelKa;

    // Earth and surcharge thrusts.
    const double q = s.qL + s.qD;
    const double h = B.h;
    B.hpp = B.hp + h;
    // Soil pressure grows with depth, so its thrust acts at h / 3; the surcharge pressure is
    // uniform and acts at h / 2. With gamma 20, h 6, Ka 0.3 and q 10, F1 is 108 and F2 is 18.
    B.F1 = 0.5 * e.m_modelGamma * h * h * B.ka;
    B.F2 = q * h * B.ka;
    B.arm0 = h / 3.0;
    B.arm1 = h / 2.0;
    if (kind == WallKind::Abutment) {
        B.F1 = 0.5 * e.m_modelGamma * B.hpp * B.hpp * B.ka;
        B.arm0 = B.hpp / 3.0;
        double height = B.hpp;
        // A footing that reaches past the block shortens the height loaded by the surcharge by
        // twice the overhang. With hpp 8, m_abutD 5 and L 4, the height is 6 and the arm 3; the
        // clamp below stops it at zero.
        if (app.m_abutD > L) height = B.hpp - 2.0 * (app.m_abutD - L);
        height = std::max(height, 0.0);
        B.F2 = height * q * B.ka;
        if (app.m_abutD > L && B.F2 < 0.0001) B.F2 = 0.0;
        B.arm1 = height / 2.0;
    } else if (kind == WallKind::BackToBack && 2.0 * L >= app.m_b2bDistanceW) {
        // The two reinforced zones meet or overlap, for example L = 4 on each side with a distance
        // of 7, so no retained soil is left to push. The thrusts keep only a token value.
        B.F1 = B.F2 = 0.00001;
    }
    if (WaterActsOn(app)) {
        B.hw1 = app.m_waterHw1;
        B.hw2 = app.m_waterHw2;
        // U is the uplift under the whole base. Ww and Wf are the triangular water pressures
        // behind and in front, each acting at a third of its own depth. With 9.81, hw2 = 2 and L =
        // 5, U is 98.1 and Ww 19.62.
        B.U = app.m_gammaWater * B.hw2 * L;
        B.Ww = app.m_gammaWater * B.hw2 * B.hw2 / 2.0;
        B.Wk = B.Ww * B.ka;
        B.Wf = app.m_gammaWater * B.hw1 * B.hw1 / 2.0;
    }

    // Concentrated loads.
    const int loadSeismic = s.seismic ? 1 : 0;
    double stripV[3] = {}, stripBIn[3] = {}, stripBOut[3] = {};
    double isoV[3] = {}, isoBIn[3] = {}, isoBOut[3] = {};
    auto share56 = [&](double dead, double live) {
        // r is the dead share of the load; the small term keeps the division defined when both
        // parts are zero. Each share drops its static factor and takes the seismic one. Dead 30
        // and live 10 with gLS 1.75, gLSs 0.5, gES 1.5 and gESs 1.0 give 0.071 + 0.5 = 0.571.
        const double r = dead / (dead + live + 0.0001);
        return (1.0 - r) / s.gLS * s.gLSs + r / s.gES * s.gESs;
    };
    if (e.m_modelHasStripLoad == 1) {
        for (int k = 0; k < 3; ++k) {
            // Loads are numbered from 1 in this call. Each call leaves its result in the m_strip
            // members, so they must be copied before the next load is computed; the isolated loads
            // below work the same way.
            e.StripLoadContribution(k + 1, 2, b, D, L, B.run, H, loadSeismic, 1);
            stripV[k] = e.m_stripVIn;
            B.stripF[k] = DivideOr(e.m_stripH, s.lateralDivisor, e.m_stripH);
            B.stripY[k] = e.m_stripHArm;
            stripBIn[k] = e.m_stripBIn;
            stripBOut[k] = e.m_stripBOut;
            if (s.convert56) B.stripF[k] *= share56(app.m_stripPvDead[k], app.m_stripPvLive[k]);
        }
    }
    if (e.m_modelHasIsolatedLoad == 1) {
        for (int k = 0; k < 3; ++k) {
            e.IsolatedLoadContribution(k + 1, 2, b, D, L, B.run, H, loadSeismic, 1);
            isoV[k] = e.m_isoVIn;
            B.isoF[k] = DivideOr(e.m_isoH, s.lateralDivisor, e.m_isoH);
            B.isoY[k] = e.m_isoHArm;
            isoBIn[k] = e.m_isoBIn;
            isoBOut[k] = e.m_isoBOut;
            if (s.convert56) B.isoF[k] *= share56(app.m_isoPvDead[k], app.m_isoPvLive[k]);
        }
    }
    const double dp = e.m_modelPointD;
    // A point load pushes on the back of the block only when the base ends in front of it. The
    // distance handed on, dp + b + D - L, is therefore positive.
    if (e.m_modelHasPointLoad == 1 && L < dp + b + D) {
        // Level at which the load stands: the crest once the slope run ends at or before it,
        // otherwise the slope surface at distance dp.
        const double hpLoad = B.run <= dp ? H + S : H + tanBeta * dp;
        const PointThrust p = PointLoadAtBase(e.m_modelPointPv, hpLoad, dp + b + D - L, B.ka, e.PointSliceFloorDepth());
        B.Fp = p.force;
        B.yp = p.arm;
        // The point load is converted as dead load only, as are the horizontal loads below;
        // neither has a live share here.
        if (s.convert56) B.Fp *= DivideOr(s.gESs, s.gES, 1.0);
    }
    if (kind == WallKind::Abutment) e.ComputeAbutmentFootingEccentricity();
    if (e.m_modelHasHorizontalLoad == 1 || e.m_isAbutment == 1) {
        for (int k = 0; k < 2; ++k) {
            e.HorizontalLoadContribution(k + 1, H, b, L, D);
            B.Fh[k] = e.m_horizLoadForce;
            B.yh[k] = e.m_horizLoadArm;
            if (s.convert56) B.Fh[k] *= DivideOr(s.gESs, s.gES, 1.0);
        }
        // A load deeper than the wall's height (a level of the Coherent
        // Gravity pass) acts below it.
        B.Mh = HorizontalLoadMoment(e, B.Fh, B.yh, H);
    }

    // Overlapping back-to-back walls: nothing pushes from behind.
    if (e.m_lengthAtHalfDistance == 1) {
        // This must come before the sums below, or the removed forces would still count in sumF
        // and sumFy. The horizontal loads in Mh stay, because they act on the wall itself. The two
        // abutment thrusts are engine members, so clearing them reaches beyond this body.
        B.F1 = B.F2 = 0.0;
        for (int k = 0; k < 3; ++k) B.stripF[k] = B.isoF[k] = 0.0;
        B.Fp = 0.0;
        e.m_abutSoilThrust = e.m_abutSurchargeThrust = 0.0;
    }
    for (int k = 0; k < 3; ++k) {
        B.sumF += B.stripF[k] + B.isoF[k];
        B.sumFy += B.stripF[k] * B.stripY[k] + B.isoF[k] * B.isoY[k];
    }
    B.sumF += B.Fp;
    B.sumFy += B.Fp * B.yp;

    // Weights and vertical loads, by where the base ends.
    enum class Case { A, B, C, G1, G2, F };
    // A and B are abutments with m_abutD within or beyond the base. C ends under the bench of a
    // superimposed wall. G2 ends on the slope, and G1 before it starts or past its crest. F ends
    // within the batter. With b = 0.5, D = 0 and run = 4, L = 6 is G1, L = 3 is G2 and L = 0.4 is
    // F.
    Case c;
    const bool superimposed = kind == WallKind::Superimposed;
    if (kind == WallKind::Abutment) c = app.m_abutD <= L ? Case::A : Case::B;
    else if (superimposed && L < D) c = Case::C;
    else if (superimposed || b < L) c = (L <= b + D || L > b + D + B.run) ? Case::G1 : Case::G2;
    else c = Case::F;
    const bool G = c == Case::G1 || c == Case::G2;
    const double Lr = B.Lr, xW = B.xW, xF = B.xF, runP = B.runP;
    // Force and moment are added together so that they cannot drift apart. Soil goes through
    // weight() and takes the vertical earth factor in the callers' sums; applied loads go through
    // load() and do not.
    auto weight = [&](double w, double arm) {
        B.weights += w;
        B.weightsMoment += w * arm;
    };
    auto load = [&](double v, double arm) {
        B.loads += v;
        B.loadsMoment += v * arm;
    };
    if (G || c == Case::A || c == Case::B) weight(gammaR * Lr * H, Lr / 2.0 + b + D + xW);
    if (c == Case::G1) {
        // Past the crest the soil above the wall is a triangle over the slope run, with its
        // centroid two thirds along, and then a strip of full height S. With b + D = 0.5, runP = 4
        // and L = 6, the strip is 1.5 wide.
        weight(gammaR * runP * S / 2.0, 2.0 * runP / 3.0 + b + D + xF);
        const double beyondCrest = L - runP - b - D;
        weight(beyondCrest * gammaR * S, beyondCrest / 2.0 + runP + b + D + xF);
    } else if (c == Case::G2) {
        // The base ends on the slope, so the triangle is Lr wide and Lr * tanBeta high, heaviest
        // at its back.
        weight(gammaR * Lr * Lr * tanBeta / 2.0 * kN, 2.0 * Lr / 3.0 + b + D + xF);
    } else if (c == Case::A) {
        // The abutment fill covers only the part from m_abutD to Lr, so its arm is the midpoint of
        // those two.
        weight((Lr - app.m_abutD) * app.m_gammaAbutmentFill * B.hp, (Lr + app.m_abutD) / 2.0 + xF);
    }
    if (G) {
        // Soil triangle above the battered face, which the rectangular block of width Lr leaves
        // out.
        B.W4 = gammaR * b * H / 2.0;
        B.W4Moment = B.W4 * (2.0 * b / 3.0 + D);
    } else if (c == Case::F) {
        // The base ends inside the batter, so the soil above it is a triangle only L wide and L /
        // tanOmega high. The threshold avoids dividing by the tangent of a zero batter.
        B.W4 = e.m_modelBatter >= 0.001 ? gammaR * L * L / tanOmega / 2.0 : 0.0;
        B.W4Moment = B.W4 * (2.0 * L / 3.0);
    }
    B.weights += B.W4;
    B.weightsMoment += B.W4Moment;
    if (G || c == Case::A || c == Case::B) {
        // Gathered whatever the method, but only the NCMA sums of the callers use the facing. Its
        // arm follows the lean of the blocks at mid-height.
        const double w5 = app.m_blockUnitWeight * Wu * H;
        B.facing += w5;
        B.facingMoment += w5 * (H * tanOmega / 2.0 + app.m_blockGu);
    }
    if (G || c == Case::A) {
        // A6 is zero or negative, so this takes the missing corner above the crest out of the NCMA
        // totals.
        B.facing += gammaR * A6;
        B.facingMoment += gammaR * A6 * x6;
    }
    const double tierTop = e.m_upperHeight + e.m_upperEmbedment;
    if ((G && superimposed && tierTop < H) || c == Case::C) {
        // Soil between the top of the lower part and the base level, across the offset D, or
        // across L when the base ends within it. The bench soil is added and the bench void taken
        // away.
        const double width = c == Case::C ? L : D;
        weight((H - tierTop) * gammaR * width, width / 2.0);
        weight(gammaR * e.m_benchSoilArea, e.m_benchSoilArmX);
        weight(-gammaR * e.m_benchVoidArea, e.m_benchVoidArmX);
    }
    if (G) {
        load(q * Lr, Lr / 2.0 + b + D + xF);
    } else if (c == Case::A || c == Case::B) {
        // The surcharge on the block behind the footing; where the footing
        // reaches past the block there is none (its share beyond the block
        // is already in F2).
        const double width = std::max(Lr - app.m_abutD, 0.0);
        load(width * q, (Lr + app.m_abutD) / 2.0 + xF);
    }
    // The self weight is taken out of strip 1 below, because the callers add it back on its own
    // arm m_abutDSw. Leaving it in would count it twice.
    const double psw = method == METHOD_FHWA_NHI_10_024 ? app.m_abutPvSw * s.gES : 0.0;
    for (int k = 0; k < 3; ++k) {
        if (G) {
            load(stripV[k], LoadArmOnBlock(e.m_modelStripD[k], b, D, L, stripBIn[k], stripBOut[k]));
            load(isoV[k], LoadArmOnBlock(e.m_modelIsoD[k], b, D, L, isoBIn[k], isoBOut[k]));
        } else if (c == Case::A || c == Case::B) {
            load(k == 0 ? stripV[k] - psw : stripV[k], e.m_modelStripD[k] + b);
        }
    }
    if (c == Case::A || c == Case::B) {
        B.psw = psw;
        B.pswArm = app.m_abutDSw;
    }
}

} // namespace

// Sums the free body into overturning and resisting moments about the toe and a vertical force,
// then compares the pressure on the effective width with the bearing capacity. Both kinds of pass
// write the same static result members, so the later call decides what they hold; the unfactored
// one also saves its sums in the m_unfactored members.
void CStartEngine::RunStaticBearing(int mode, bool unfactored)
{
    CQzApp& app = App();
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool ncma = app.m_ncmaActive == 1;
    // Placeholders on every run; only a mode 1 LRFD run outside NCMA replaces them.
    m_levelMomentO = m_levelMomentR = m_levelVertical = 0.01;

    const double L = BearingBaseLength(*this, false);
    app.m_bearingBaseLengthStatic = L;

    double gEH = 1.0, gES = 1.0, gEV = 1.0, phiB = 1.0;
    if (lrfd) {
        if (unfactored) {
            // The load factors stay at 1 in this pass, but the capacity still takes a resistance
            // factor of 0.65.
            phiB = 0.65;
        } else {
            gEH = app.m_lfEhStatic;
            gES = app.m_lfEsStatic;
            gEV = app.m_lfEvBearingStatic;
            phiB = app.m_rfBearingStatic;
        }
    }
    const FoundationFactors factors = FoundationBearingFactors(*this, L);

    // Under the constrained wedge of methods 5 and 6 the static wedge at the
    // back of the reinforced zone gives Ka (and Ka stays so for the checks
    // that follow). It is searched here, so that the check never takes what
    // an earlier check or project left in m_kaeZero; where no wedge fits
    // within the extent the wall model's Ka stays.
    if (IsMethod5Or6(method) && app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
        app.m_kaeZero = WedgeCoefficient(L, THRUST_STATIC);
        // Must stay ahead of BuildBody, which copies m_modelKa into the body.
        if (app.m_kaeZero > 0.0) m_modelKa = app.m_kaeZero;
    }

    BearingSetup setup;
    setup.qL = m_modelLiveSurcharge;
    setup.qD = m_modelDeadSurcharge;
    setup.gES = gES;
    BearingBody body;
    BuildBody(*this, setup, L, body);
    const BearingBody& B = body;

    double Mo, Mr, V;
    const double cd = B.cosDelta, sd = B.sinDelta;
    if (!ncma) {
        const double psw = method == METHOD_FHWA_NHI_10_024 ? B.psw : 0.0;
        // Only the soil thrust and the strip, isolated and point forces take gEH. Water, surcharge
        // and horizontal loads enter as they stand.
        Mo = B.U * L / 2.0 + B.Ww * 0.333333 * B.hw2 + B.hpp * B.F2 * cd / 2.0 + B.Mh +
             gEH * (B.sumFy * cd + B.hpp * B.F1 * cd / 3.0);
        // The leaning thrusts have a downward part that acts at the back of the base, hence the
        // arm L. The weights alone take gEV.
        Mr = B.Wf * 0.333333 * B.hw1 + B.Wk * 0.333333 * B.hw2 + B.F2 * sd * L + gEH * (B.F1 + B.sumF) * sd * L +
             B.loadsMoment + psw * B.pswArm + gEV * B.weightsMoment;
        V = -B.U + B.F2 * sd + gEH * (B.F1 + B.sumF) * sd + gEV * B.weights + B.loads + psw;
        if (mode == 1 && lrfd) {
            m_levelMomentO = Mo;
            m_levelMomentR = Mr;
            m_levelVertical = V;
        }
    } else {
        // The NCMA sums take no load factors, no water and no downward part of the thrust. The
        // facing blocks stand in place of the soil triangle W4, so W4 is taken out.
        Mo = B.Mh + B.sumFy * cd + B.hpp * B.F2 * cd / 2.0 + B.hpp * B.F1 * cd / 3.0;
        Mr = B.weightsMoment - B.W4Moment + B.facingMoment + B.loadsMoment;
        V = B.weights - B.W4 + B.facing + B.loads;
    }
    if (unfactored && lrfd) {
        m_unfactoredMomentO = Mo;
        m_unfactoredMomentR = Mr;
        m_unfactoredVertical = V;
    }

    // A base without a downward resultant cannot bear at all: the smallest
    // positive force puts the resultant far outside the middle.
    const double Vb = V > 0.001 ? V : 0.001;
    // Distance of the resultant from the middle of the base, positive towards the toe. With L 5,
    // Mr 1500, Mo 400 and V 500, the resultant lies 2.2 from the toe, so e is 0.3, the width 4.4
    // and the pressure 113.6.
    double e = L / 2.0 - (Mr - Mo) / Vb;
    if (m_lengthCappedAtHalfDistance == 1) e = 0.0;
    double width = L - 2.0 * std::fabs(e);
    // The resultant lies at or beyond an edge of the base. The tiny width keeps the division
    // defined and yields a very large pressure, and the flag records the case.
    if (width <= 0.0) {
        m_effectiveWidthWarning = 1;
        width = 0.000001;
    }
    double qult = UltimateBearing(app, factors, width, app.m_qultStatic, true);
    // The stored capacity already includes the resistance factor, so readers must not apply it
    // again.
    if (lrfd && !ncma) qult *= phiB;
    const double sigma = Vb / width;
    if (unfactored && lrfd) m_unfactoredSigmaV = sigma;

    app.m_bearingQultStatic = qult;
    app.m_bearingSigmaVStatic = sigma;
    app.m_bearingEStatic = e;
    app.m_bearingFsStatic = CapacityRatio(qult, sigma);
    app.m_bearingNc = factors.Nc;
    app.m_bearingNgamma = factors.Ngamma;
    // Relies on the order of the method constants; methods above this one leave m_bearingNq as it
    // was. The seismic check follows the same rule.
    if (method <= METHOD_FHWA_NHI_10_024) app.m_bearingNq = factors.Nq;
    // Positions are fixed: arms at 0 and 1, thrusts at 2 and 3, the vertical force at 4, strips
    // and isolated loads in groups of three from 5, then point and horizontal loads from 17. The
    // seismic check of methods 5 and 6 reads entry 2, so the static check must run before it.
    double* f = app.m_bearingForcesStatic;
    f[0] = B.hpp / 3.0;
    f[1] = B.arm1;
    f[2] = B.F1 * gEH;
    f[3] = B.F2;
    f[4] = V;
    for (int k = 0; k < 3; ++k) {
        f[5 + k] = B.stripF[k];
        f[8 + k] = B.stripY[k];
        f[11 + k] = B.isoF[k];
        f[14 + k] = B.isoY[k];
    }
    f[17] = B.Fp * gEH;
    f[18] = B.yp;
    f[19] = B.yh[0];
    f[20] = B.yh[1];
    f[21] = B.Fh[0];
    f[22] = B.Fh[1];
    if (method == METHOD_AASHTO_2002) {
        app.m_bearingUnfactoredStatic[0] = V;
        app.m_bearingUnfactoredStatic[1] = L;
        app.m_bearingUnfactoredStatic[2] = e;
        app.m_bearingUnfactoredStatic[3] = sigma;
    }
    app.m_bearingDisplayStatic = L;
    RefreshMemberValuesFromControls();
}

void CStartEngine::CheckBearingCapacity(int mode)
{
    // With mode 1 an LRFD run also keeps its sums in the m_level members.
    RunStaticBearing(mode, false);
}

void CStartEngine::ComputeBearingMeyerhof2020()
{
    // Mode 0 leaves the m_level members at their 0.01 placeholders.
    RunStaticBearing(0, true);
}

// Builds its own free body, gets the inertia force and the thrust increment from
// SeismicBearingThrust, and sums them by one of four rules: NCMA, methods 3 and 4, methods 5 and
// 6, or the remaining methods. It relies on an earlier static check for the static thrust of
// methods 5 and 6.
void CStartEngine::CheckBearingCapacitySeismic()
{
    CQzApp& app = App();
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool m56 = IsMethod5Or6(method);
    const bool ncma = app.m_ncmaActive == 1;

    const double L = BearingBaseLength(*this, true);
    app.m_bearingBaseLengthSeismic = L;

    const double gLS = LrfdFactor(app, app.m_lfLsStatic);
    const double gES = LrfdFactor(app, app.m_lfEsStatic);
    const double gEQ = LrfdFactor(app, app.m_lfEqExternal);
    double gEHs = LrfdFactor(app, app.m_lfEhSeismic);
    const double gEVs = LrfdFactor(app, app.m_lfEvBearingSeismic);
    const double gLSs = LrfdFactor(app, app.m_lfLsSeismic);
    const double gESs = LrfdFactor(app, app.m_lfEsSeismic);
    const double phiBs = LrfdFactor(app, app.m_rfBearingSeismic);
    // Makes both the division of the lateral loads in BuildBody and the later multiplications
    // neutral; these methods convert each load through convert56 instead.
    if (m56) gEHs = 1.0;

    BearingSetup setup;
    setup.seismic = true;
    setup.runThreshold = 0.001;
    setup.qL = m_modelLiveSurcharge;
    setup.qD = m_modelDeadSurcharge;
    if (m56) {
        // The model's surcharge carries its static factor, which is taken out before the seismic
        // one goes in: 17.5 with 1.75 and 0.5 becomes 5.
        setup.qL = DivideOr(m_modelLiveSurcharge, gLS, m_modelLiveSurcharge) * gLSs;
        setup.qD = DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge) * gESs;
    }
    setup.gES = gES;
    setup.lateralDivisor = gEHs;
    setup.convert56 = m56;
    setup.gLS = gLS;
    setup.gLSs = gLSs;
    setup.gESs = gESs;
    const FoundationFactors factors = FoundationBearingFactors(*this, L);
    BearingBody body;
    BuildBody(*this, setup, L, body);
    BearingBody& B = body;

    // Must run before the reads below, which take its results from shared members. dP is
    // unfactored, while the terms at index 1 and 3 already carry gEQ; PIR divides that factor out
    // again for the combinations of methods 5 and 6.
    SeismicBearingThrust(L);
    const double dP = m_seismicThrustIncrement;
    const double dPf = app.m_bearingFactorTerms[1];
    const double yIR = app.m_bearingFactorTerms[2];
    const double PIRf = app.m_bearingFactorTerms[3];
    const double PIR = DivideOr(PIRf, gEQ, PIRf);

    if (m_lengthAtHalfDistance == 1) m_abutSoilThrust = m_abutSurchargeThrust = 0.0;
    if (m56) B.F1 = DivideOr(B.F1, B.ka, 0.0) * m_seismicKae;

    const double cd = B.cosDelta, sd = B.sinDelta;
    const double h = B.h;
    // The abutment's self weight carries its dead-load factor already (the
    // strip-1 line takes out the same factored weight).
    const double psw = method == METHOD_FHWA_NHI_10_024 ? B.psw : 0.0;
    double Mo, Mr, V, Vsigma;
    if (ncma) {
        Mr = B.weightsMoment - B.W4Moment + B.facingMoment + B.loadsMoment;
        V = B.weights - B.W4 + B.facing + B.loads;
        // Full inertia acts together with half the thrust increment, placed at 0.6 h. An increment
        // of 40 on h = 6 with cd = 1 adds 0.5 * 40 * 3.6 = 72.
        Mo = PIRf * yIR + B.Mh + cd * B.sumFy + 0.5 * dPf * cd * 0.6 * h + B.F2 * cd * h / 2.0 +
             B.F1 * cd * h / 3.0;
        Vsigma = V;
    } else if (IsMethod3Or4(method)) {
        Mr = B.Wf * 0.333333 * B.hw1 + B.Wk * 0.333333 * B.hw2 + 0.5 * dPf * sd * 0.5 * h + B.F2 * sd * L +
             gEHs * (B.F1 + B.sumF) * sd * L + B.loadsMoment + psw * app.m_abutDSw + gEVs * B.weightsMoment;
        Mo = B.U * L / 2.0 + B.Ww * 0.333333 * B.hw2 + 0.5 * dPf * cd * 0.6 * h + PIRf * yIR + B.F2 * cd * h / 2.0 +
             B.Mh + gEHs * (cd * B.sumFy + B.F1 * cd * h / 3.0);
        V = -B.U + 0.5 * dPf * sd + B.F2 * sd + gEHs * (B.F1 + B.sumF) * sd + gEVs * B.weights + psw + B.loads;
        // Here the half increment takes gEHs too. V sets the eccentricity and so the effective
        // width; Vsigma sets only the pressure on that width.
        Vsigma = -B.U + B.F2 * sd + gEHs * (0.5 * dPf + B.F1 + B.sumF) * sd + gEVs * B.weights + psw + B.loads;
    } else if (m56) {
        // Sums of everything except the earth thrust and the inertia. The soil thrust F1 is left
        // out on purpose of the three combinations, each of which adds its own share of thrust.
        const double V0 = -B.U + B.F2 * sd + B.sumF * sd + gEVs * B.weights + B.loads;
        const double Mr0 = B.Wf * 0.333333 * B.hw1 + B.Wk * 0.333333 * B.hw2 + B.F2 * sd * L + B.sumF * sd * L +
                           B.loadsMoment + gEVs * B.weightsMoment;
        const double Mo0 = B.U * L / 2.0 + B.Ww * 0.333333 * B.hw2 + B.F2 * cd * h / 2.0 + B.Mh + cd * B.sumFy;
        const double a0 = WallKindOf(app) == WallKind::Abutment ? (B.hp + h) / 3.0 : h / 3.0;
        // The static thrust of the third combination is the soil's alone (the
        // static check's earth thrust): the surcharge, the loads beyond the
        // block and the horizontal loads already act in V0, Mr0 and Mo0.
        const double S3 = app.m_bearingForcesStatic[2];
        const SeismicBaseCombination g =
            GoverningSeismicBaseCombination(V0, Mr0, Mo0, dP, S3, PIR, yIR, B.hp + h, a0, sd, cd, L, gEQ);
        // From here on the governing combination stands for the check, in the stored results as
        // well.
        V = g.V;
        Mr = g.Mr;
        Mo = g.Mo;
        Vsigma = V;
    } else {
        // No load factors in these sums: thrusts, loads and weights enter at face value, with half
        // the increment as in the other rules.
        Mr = B.Wf * 0.333333 * B.hw1 + B.Wk * 0.333333 * B.hw2 + 0.5 * dPf * sd * 0.5 * h +
             (B.F1 + B.F2 + B.sumF) * sd * L + B.loadsMoment + B.weightsMoment;
        Mo = B.U * L / 2.0 + B.Ww * 0.333333 * B.hw2 + PIRf * yIR + B.Mh + cd * B.sumFy +
             0.5 * dPf * cd * 0.6 * h + B.F2 * cd * h / 2.0 + B.F1 * cd * h / 3.0;
        V = -B.U + (0.5 * dPf + B.F1 + B.F2 + B.sumF) * sd + B.weights + B.loads;
        Vsigma = V;
    }

    const double Vb = V > 0.001 ? V : 0.001;
    const double e = L / 2.0 - (Mr - Mo) / Vb;
    double width = L - 2.0 * std::fabs(e);
    if (width <= 0.0) {
        m_effectiveWidthWarning = 1;
        width = 0.000001;
    }
    double qult = UltimateBearing(app, factors, width, app.m_qultSeismic, true);
    if (lrfd && !ncma) qult *= phiBs;
    const double sigma = std::max(Vsigma, 0.001) / width;

    app.m_bearingQultSeismic = qult;
    app.m_bearingSigmaVSeismic = sigma;
    app.m_bearingESeismic = e;
    app.m_bearingFsSeismic = CapacityRatio(qult, sigma);
    app.m_bearingNc = factors.Nc;
    app.m_bearingNgamma = factors.Ngamma;
    if (method <= METHOD_FHWA_NHI_10_024) app.m_bearingNq = factors.Nq;
    double* f = app.m_bearingForcesSeismic;
    f[0] = h / 3.0;
    f[1] = B.arm1;
    // Entry 2 changes meaning with the method: the factored seismic thrust for methods 5 and 6,
    // the factored static soil thrust for the others.
    f[2] = m56 ? dP * gEQ : B.F1 * gEHs;
    f[3] = B.F2;
    f[4] = V;
    for (int k = 0; k < 3; ++k) {
        // Multiplying by gEHs undoes the division made in BuildBody, so the stored forces match
        // the contributions as received. The point load was never divided and does gain the
        // factor.
        f[5 + k] = B.stripF[k] * gEHs;
        f[8 + k] = B.stripY[k];
        f[11 + k] = B.isoF[k] * gEHs;
        f[14 + k] = B.isoY[k];
    }
    f[17] = B.Fp * gEHs;
    f[18] = B.yp;
    f[19] = B.yh[0];
    f[20] = B.yh[1];
    f[21] = B.Fh[0];
    f[22] = B.Fh[1];
    // m_unfactoredPassMark tells which pass is running: the values are copied at mark 0 under
    // AASHTO 2002 and at mark 2020 under methods 5 and 6.
    if ((method == METHOD_AASHTO_2002 && m_unfactoredPassMark == 0) || (m56 && m_unfactoredPassMark == 2020)) {
        app.m_bearingUnfactoredSeismic[0] = V;
        app.m_bearingUnfactoredSeismic[1] = L;
        app.m_bearingUnfactoredSeismic[2] = e;
        app.m_bearingUnfactoredSeismic[3] = sigma;
    }
    app.m_bearingDisplaySeismic = L;
    RefreshMemberValuesFromControls();
}

void CStartEngine::SeismicBearingThrust(double L)
{
    CQzApp& app = App();
    const SeismicBaseTerms t = SeismicBaseTermsAt(L, nullptr, true);
    const double gEQ = LrfdFactor(app, app.m_lfEqExternal);
    // S6, S7.
    app.m_bearingFactorTerms[0] = t.h;
    // Thrust and inertia are stored with the earthquake factor, but m_seismicThrustIncrement keeps
    // the bare value.
    app.m_bearingFactorTerms[1] = t.dP * gEQ;
    app.m_bearingFactorTerms[2] = t.yIR;
    app.m_bearingFactorTerms[3] = t.PIR * gEQ;
    app.m_bearingFactorTerms[4] = t.hb;
    m_seismicKae = t.kae;
    m_seismicThrustIncrement = t.dP;
}

// Gives the unfactored inertia force, its arm and the seismic thrust for a trial length. With
// record set, the coefficients are also written to the design state; without it, those assignments
// are skipped and wedge results go through the memo, so that many lengths can be tried.
CStartEngine::SeismicBaseTerms CStartEngine::SeismicBaseTermsAt(double L, WedgeMemo* memo, bool record)
{
    CQzApp& app = App();
    const bool search = !record;
    const int method = app.m_designMethod;
    const bool ncma = app.m_ncmaActive == 1;
    const WallKind kind = WallKindOf(app);

    // S1. Coefficients.
    if (record) SeismicCoefficientAm(app);
    double kh = ComputeSeismicKh(app);
    // NCMA replaces the computed coefficient by half of A: 0.2 gives kh = 0.1 and theta = 5.7
    // degrees.
    if (ncma) kh = app.m_seismicA / 2.0;
    const double theta = AtanD(kh);

    // S2. Inertia zone at the base.
    const double H = app.m_runHeight;
    const double beta = m_modelBackslope;
    const double S = m_modelBackslopeRise;
    const double tanBeta = TanD(beta);
    const double tanOmega = TanD(m_modelBatter);
    const double xb = H * tanOmega;
    const double tierTop = m_upperHeight + m_upperEmbedment;
    const bool superimposed = kind == WallKind::Superimposed;
    const double xo = (superimposed && H <= tierTop) ? 0.0 : m_upperOffset;
    const double Wu = app.m_blockDepthWu;
    // Outside NCMA the zone is hb / 2 wide and hb is the ground height at its back, so hb appears
    // on both sides and is solved for. H = 6, tanBeta = 0.3 and no batter or offset give 6 / 0.85
    // = 7.06, which matches 6 + 0.3 * 3.53.
    double hb;
    if (ncma) hb = DivideOr((H / 2.0 - Wu - xo) * tanBeta, 1.0 - tanOmega * tanBeta, 0.0) + H;
    else hb = DivideOr(H - tanBeta * xb - tanBeta * xo, 1.0 - 0.5 * tanBeta, H + S);
    bool broken = false;
    // The slope ends at the crest, so hb cannot pass H + S; with S = 0.5 the 7.06 above becomes
    // 6.5. A slope so steep that the divisor vanishes is treated the same way.
    if (hb > H + S || 1.0 - 0.5 * tanBeta <= kTinyDivisor) {
        hb = H + S;
        broken = true;
    }

    // S3. Inertia force of the zone.
    const bool abutSeat = kind == WallKind::Abutment && m_modelHasHorizontalLoad == 1;
    InertiaZone zone = LevelInertiaZone(*this, superimposed, H, xb, xo, beta >= 0.001 ? m_modelBackslopeRun : 0.0, S,
                                        tierTop, app.m_gammaReinforced, !abutSeat);
    zone.ncma = ncma;
    zone.broken = broken;
    zone.hb = hb;
    zone.w = ncma ? H / 2.0 : hb / 2.0;
    zone.gammaU = app.m_blockUnitWeight;
    zone.Wu = Wu;
    ComputeInertiaZone(zone);
    // Read back after the call, so that the thrust below uses the same height as the inertia zone.
    hb = zone.hb;
    const double PIR = kh * zone.weight;
    const double yIR = ArmOf(kh * zone.moment, PIR);

    // S4. Heights of the thrust.
    const double h = GroundHeightAt(L, H * tanOmega, m_upperOffset, H, 1);
    const double hN = GroundHeightAt(L - Wu, H * tanOmega, m_upperOffset, H, 2);
    double hK = 0.0;
    if (IsMethod5Or6(method))
        hK = (H * tanOmega + m_modelBackslopeRun < L) ? H + S : H + tanBeta * (L - H * tanOmega);
    const double hp = app.m_abutHPrime;
    const bool abutIgnored = kind == WallKind::Abutment && method == METHOD_AASHTO_2017 &&
                             app.m_abutmentIgnoredInPae == 1;

    // S5. The seismic thrust.
    const double gamma = m_modelGamma;
    const double phi = m_modelPhi;
    double kae = 0.0;
    double dP = 0.0;
    const int khOption = app.m_externalKhOption;
    if (!ncma && khOption == EXT_KH_SAME_AS_INTERNAL && app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) {
        double ka0;
        if (search) {
            // A search takes both coefficients through the memo; the branch below computes them
            // with the recording variants and stores them.
            WedgeCoefficients(hb / 2.0, memo, kae, ka0);
        } else {
            kae = ComputeSeismicThrust(app, hb / 2.0, THRUST_SEISMIC_RECORD);
            ka0 = ComputeSeismicThrust(app, hb / 2.0, THRUST_STATIC_RECORD);
            app.m_kae = kae;
            app.m_kaeZero = ka0;
            app.m_dKae = std::fabs(kae - ka0);
        }
        // Only the seismic increase over the static coefficient counts here. With 0.45 and 0.30,
        // gamma 20 and hb 6, dP is 54.
        dP = 0.5 * gamma * hb * hb * std::fabs(kae - ka0);
    } else if (!ncma && (khOption == EXT_KH_SAME_AS_INTERNAL_2020 || khOption == EXT_KH_DISPLACEMENT_2020) &&
               (app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE || app.m_kaKaeMethod == KAKAE_USER)) {
        double ka0 = 0.0;
        if (record) {
            app.m_kaeExternal = MononobeOkabeKae(phi, theta, app.m_externalDelta, 0.0, beta);
            kae = ComputeSeismicThrust(app, L, THRUST_SEISMIC_RECORD);
            ka0 = ComputeSeismicThrust(app, L, THRUST_STATIC_RECORD);
        } else if (app.m_kaKaeMethod != KAKAE_USER) {
            // The static wedge of this rule takes no part in the thrust.
            kae = WedgeCoefficient(L, THRUST_SEISMIC);
        }
        // User coefficients override whatever the wedges gave, in a search as well as in a
        // recorded run.
        if (app.m_kaKaeMethod == KAKAE_USER) {
            kae = app.m_userKae;
            ka0 = app.m_userKa;
        }
        if (record) {
            app.m_kae = kae;
            app.m_kaeZero = ka0;
            app.m_dKae = std::fabs(kae - ka0);
        }
        const double hT = abutIgnored ? hK + hp : hK;
        // Uses the whole Kae, static part included, so ka0 serves only for the recorded values.
        dP = 0.5 * gamma * hT * hT * kae;
    } else {
        double deltaK, omegaK, i;
        const bool userDelta = UsesUserDelta(app) && !ncma;
        if (!userDelta) {
            // NCMA leans the thrust at the smaller friction angle, but the
            // ground behind still rises at the seismic slope angle, as in the
            // NCMA sliding and eccentricity checks: taking i = phi there would
            // leave no root and overstate Kae several times on a level wall.
            deltaK = ncma ? std::min(app.m_phiRetained, app.m_phiReinforced) : m_modelSlopeAngleSeismic;
            i = m_modelSlopeAngleSeismic;
            omegaK = m_modelBatter;
        } else {
            // With a user delta the back is taken as vertical. The slope is the real backslope,
            // except under Coulomb with the angle option set to i.
            deltaK = app.m_externalDelta;
            omegaK = 0.0;
            i = (app.m_kaKaeMethod == KAKAE_COULOMB && app.m_kaSlopeAngleOption == KA_ANGLE_I)
                    ? m_modelSlopeAngleSeismic
                    : beta;
        }
        kae = MononobeOkabeKae(phi, theta, deltaK, omegaK, i);
        // The same formula with theta at zero, so the difference from kae is due to the earthquake
        // alone.
        const double ka0 = MononobeOkabeKae(phi, 0.0, deltaK, omegaK, i);
        if (record) {
            app.m_kaeZero = ka0;
            if (userDelta) app.m_kaeExternal = kae;
        }
        const double dK = std::fabs(kae - ka0);
        // The rule decides both height and coefficient: NCMA takes the increase on hN, AASHTO 2017
        // the whole kae, and the others the increase on hb.
        if (ncma) {
            dP = 0.5 * gamma * hN * hN * dK;
        } else if (method == METHOD_AASHTO_2017 && kind == WallKind::Abutment) {
            const double hT = app.m_abutmentIgnoredInPae == 1 ? hK + hp : hK;
            dP = 0.5 * gamma * hT * hT * kae;
        } else if (method == METHOD_AASHTO_2017) {
            dP = 0.5 * gamma * hb * hb * kae;
        } else {
            dP = 0.5 * gamma * hb * hb * dK;
        }
    }
    // Facing walls whose distance is no more than hb leave no room for a retained wedge, so the
    // thrust vanishes; the inertia force remains.
    if (kind == WallKind::BackToBack && (app.m_b2bDistanceW <= hb || m_lengthAtHalfDistance == 1)) dP = 0.0;

    SeismicBaseTerms t;
    t.h = ncma ? hN : h;
    t.dP = dP;
    t.PIR = PIR;
    t.yIR = yIR;
    t.hb = hb;
    t.kae = kae;
    return t;
}

// Adds three pairings to the common sums: full thrust with half inertia, half thrust with full
// inertia, and static thrust with full inertia. It returns the one with the lowest ratio of
// resisting to overturning moment.
SeismicBaseCombination engine::GoverningSeismicBaseCombination(double V0, double Mr0, double Mo0, double dP,
                                                               double S3, double PIR, double yIR, double fullHeight,
                                                               double shareArm, double sd, double cd, double L,
                                                               double gEQ)
{
    // The inertia takes the earthquake factor once, with the thrust.
    const double Vc[3] = {V0 + dP * sd, V0 + 0.5 * dP * sd, V0 + S3 * sd};
    // The downward part of each thrust acts at the back of the base, hence the arm L.
    const double Mrc[3] = {Mr0 + dP * sd * L * gEQ, Mr0 + 0.5 * dP * sd * L * gEQ, Mr0 + S3 * sd * L * gEQ};
    const double Moc[3] = {Mo0 + (fullHeight * dP * cd / 3.0 + PIR / 2.0 * yIR) * gEQ,
                           Mo0 + (0.5 * dP * cd * shareArm + PIR * yIR) * gEQ,
                           Mo0 + (S3 * cd * shareArm + PIR * yIR) * gEQ};
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = CapacityRatio(Mrc[i], Moc[i]);
    const double m = std::min({r[0], r[1], r[2]});
    // Ratios within 0.0001 of the lowest count as equal and the earlier combination wins. Ratios
    // of 1.80, 1.65 and 1.90 pick index 1.
    const int pick = std::fabs(r[0] - m) < 0.0001 ? 0 : (std::fabs(r[1] - m) < 0.0001 ? 1 : 2);
    // The floor on the vertical force keeps a later division by it defined.
    return {std::max(Vc[pick], 0.001), Mrc[pick], Moc[pick]};
}
