// Eccentricity of the resultant on the base and on every reinforcement
// level, static and seismic.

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

// What stays the same for all levels of one check, read once by MakeContext. The per-level steps
// take it by const reference and write their results to an EccLevel instead.
struct EccContext {
    CStartEngine* e = nullptr;
    CQzApp* app = nullptr;
    WallKind kind = WallKind::Simple;
    bool ncma = false;
    double H = 0, delta = 0, cosDelta = 1, sinDelta = 0;
    double beta = 0, omega = 0, S = 0, run = 0, r = 0, tanBeta = 0, tanOmega = 0, fN = 1;
    double hp = 0, Hup = 0, gammaR = 0, gammaB = 0, Wu = 0;
};

EccContext MakeContext(CStartEngine& e)
{
    EccContext c;
    CQzApp& app = e.App();
    c.e = &e;
    c.app = &app;
    c.kind = WallKindOf(app);
    c.ncma = app.m_ncmaActive == 1;
    c.H = app.m_runHeight;
    c.delta = app.m_runSlopeAngleKa;
    // NCMA takes the smaller friction angle less the batter, not below 0: angles of 28 and 34
    // degrees with a batter of 8 give 20.
    if (c.ncma) c.delta = std::max(std::min(app.m_phiRetained, app.m_phiReinforced) - app.m_runBatter, 0.0);
    c.cosDelta = CosD(c.delta);
    c.sinDelta = SinD(c.delta);
    c.beta = e.m_modelBackslope;
    c.omega = e.m_modelBatter;
    c.S = e.m_modelBackslopeRise;
    c.run = e.m_modelBackslopeRun;
    // r is the run with a flat backslope counted as none; run keeps the model's value, because the
    // tests of where a level ends relative to the crest use it unchanged.
    c.r = c.beta >= 0.001 ? c.run : 0.0;
    c.tanBeta = TanD(c.beta);
    c.tanOmega = TanD(c.omega);
    // Widens the slope triangle for a face that leans back: with tanBeta 0.5 and tanOmega 0.1 the
    // factor is 1 / 0.95 = 1.053. It stays 1 outside NCMA, so the weight formulas can multiply by
    // it without a test.
    c.fN = c.ncma ? DivideOr(1.0, 1.0 - c.tanBeta * c.tanOmega, 1.0) : 1.0;
    c.hp = c.kind == WallKind::Abutment ? app.m_abutHPrime : 0.0;
    c.Hup = e.m_upperHeight + e.m_upperEmbedment;
    c.gammaR = app.m_gammaReinforced;
    c.gammaB = e.m_modelGamma;
    c.Wu = app.m_blockDepthWu;
    return c;
}

// One level of the balance before the moment sums.
struct EccLevel {
    // Level 0 is the base and level k the reinforcement layer k - 1. zk is the height of the level
    // above the base, Hk the wall height above the level, s the setback of the batter over Hk, and
    // B the width of the block left behind s and the tier offset D.
    int k = 0;
    double Hk = 0, zk = 0, L = 0, s = 0, D = 0, B = 0, aN = 0, wuShift = 0, xN = 0;
    double h = 0, Acut = 0, xcut = 0, ycut = 0;
    double F1 = 0, F2 = 0, a1 = 0, a2 = 0;
    double Pw1 = 0, Pw2 = 0, Pw2K = 0, hw1 = 0, hw2 = 0;
    double F = 0, Mt = 0;
    LevelLoadResults loads;
    // Vertical forces: weights (take EV), loads (strip and isolated), the
    // dead surcharge, and the NCMA terms, each with its moment about the front.
    double W = 0, Wx = 0, Vl = 0, Vlx = 0, Q = 0, Qx = 0, Wncma = 0, Wncmax = 0;
    double Wbatter = 0, WbatterX = 0; // the batter triangle, part of W; the NCMA sums leave it out
};

// Has to run first for a level, since the thrust, load and weight steps read what it sets. With H
// = 6, an elevation of 2, tanOmega 0.1, L = 4.2 and no offset: Hk = 4, s = 0.4 and B = 3.8.
void EccGeometry(const EccContext& c, int k, double baseLength, EccLevel& v)
{
    const CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    v.k = k;
    v.zk = k == 0 ? 0.0 : e.m_runElevation[k - 1];
    v.Hk = c.H - v.zk;
    v.L = k == 0 ? baseLength : app.m_layoutLength[k - 1];
    v.s = v.Hk * c.tanOmega;
    // A level inside the upper tier has no bench in front of it, so the offset counts only for
    // levels below that tier.
    v.D = (c.kind == WallKind::Superimposed && v.Hk <= c.Hup) ? 0.0 : e.m_upperOffset;
    v.B = v.L - v.s - v.D;
    if (c.ncma) {
        // For NCMA the width starts behind the facing blocks and the batter is left out of it; the
        // floor keeps a length shorter than the blocks from giving a zero or negative width.
        v.B = v.L - v.D - c.Wu;
        if (v.B <= 0.0) v.B = 0.001;
        // Corrects the arm B / 2 + s + D used for the soil block: with aN added it becomes B / 2 +
        // D + Wu + s / 2, the middle of a block that leans back by s over its height.
        v.aN = c.Wu - v.s / 2.0;
        v.wuShift = c.Wu;
        v.xN = DivideOr(v.L - c.Wu, 1.0 - c.tanBeta * c.tanOmega, v.L - c.Wu);
    }
    v.h = c.ncma ? e.GroundHeightAt(v.L - c.Wu, v.s, v.D, v.Hk, 2) : e.GroundHeightAt(v.L, v.s, v.D, v.Hk, 1);
    if (c.ncma) {
        const double hN = e.GroundHeightAt(v.xN, v.s, v.D, v.Hk, 2);
        // Where the slope line at xN would rise past the crest, the part above the crest is a
        // triangle to take off again, so its area is negative. With xN = 4, a rise of 2 and S =
        // 1.5: ex = 0.5, dx = 1 and Acut = -0.25.
        if (hN - v.Hk > c.S && c.beta > 0.001 && c.S > 0.01) {
            const double ex = std::max(hN - v.Hk - c.S, 0.0);
            const double dx = hN - v.Hk <= 0.0001 ? 0.0 : v.xN * ex / (hN - v.Hk);
            v.Acut = -ex * dx / 2.0;
            v.xcut = c.tanBeta * hN + v.L - c.tanBeta * (0.667 * ex) - 0.333 * dx;
            v.ycut = hN - 0.667 * ex;
        }
    }
}

// SoilThrust with the surcharge qSum (kPa).
void EccSoilThrust(const EccContext& c, double qSum, EccLevel& v)
{
    // Soil and surcharge thrust are kept apart, each with its arm, because the callers treat their
    // load factors differently. Needs h, zk and L from EccGeometry.
    LevelThrustInput in;
    in.kind = c.kind;
    in.h = v.h;
    in.zk = v.zk;
    in.L = v.L;
    in.hp = c.hp;
    in.qSum = qSum;
    in.wallsMeet = c.e->m_lengthAtHalfDistance == 1;
    const LevelThrust t = LevelBackThrust(*c.e, in);
    v.F1 = t.soil;
    v.a1 = t.soilArm;
    v.F2 = t.surcharge;
    v.a2 = t.surchargeArm;
    v.hw2 = t.hw2;
    v.hw1 = t.hw1;
    v.Pw2 = t.waterBehind;
    v.Pw2K = t.waterBehindK;
    v.Pw1 = t.waterFront;
}

void EccPointLoad(const EccContext& c, EccLevel& v)
{
    // Both checks spread the point load through this one call, so a change to its arguments moves
    // the static and the seismic result together.
    LevelPointLoad(*c.e, v.loads, v.Hk, v.L, v.s, v.D, 1.005, c.tanBeta, PointSpread::HalfTenths);
}

// VerticalForces: the configuration of the level decides which weights act.
void EccVerticalForces(const EccContext& c, double qDeadOnBlock, EccLevel& v)
{
    // Adds up weights and their moments about the front for the one configuration that fits the
    // level, and returns as soon as that is done. The strip and isolated loads must already be
    // collected in v.loads, since their vertical parts are read here.
    const CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    const double g = c.gammaR;
    const double L = v.L, s = v.s, D = v.D, B = v.B, Hk = v.Hk, r = c.r;
    auto weight = [&](double w, double x) {
        v.W += w;
        v.Wx += w * x;
    };
    // The batter triangle goes into W like the other weights and is also summed apart, so that the
    // NCMA balance can subtract it.
    auto batter = [&](double w, double x) {
        weight(w, x);
        v.Wbatter += w;
        v.WbatterX += w * x;
    };
    // Kept out of W: only the NCMA balances add Wncma and Wncmax, so the other methods can pass
    // through the same calls without being changed by them.
    auto ncmaTerm = [&](double w, double x) {
        v.Wncma += w;
        v.Wncmax += w * x;
    };
    // Assigns rather than adds, so a configuration may call it once at most; a second call would
    // drop the first strip of surcharge.
    auto surcharge = [&](double width, double x) {
        v.Q = qDeadOnBlock * width;
        v.Qx = v.Q * x;
    };
    // Vertical parts of strip and isolated loads, straddling loads moved to
    // the middle of their part on the block; depth-limited loads act only
    // where the level lies below them.
    auto positionedLoads = [&](bool depthLimited) {
        for (int j = 0; j < 3; ++j) {
            const LevelLoadResults& r0 = v.loads;
            const double xs = LoadArmOnBlock(e.m_modelStripD[j], s, D, L, r0.stripBIn[j], r0.stripBOut[j]);
            const double xi = LoadArmOnBlock(e.m_modelIsoD[j], s, D, L, r0.isoBIn[j], r0.isoBOut[j]);
            // With depthLimited set, a strip load at depth 3 gives nothing to a level with Hk = 2
            // and its full vertical part to one with Hk = 4.
            const double vs = (depthLimited && Hk < e.m_modelStripY[j]) ? 0.0 : r0.stripVIn[j];
            const double vi = (depthLimited && Hk < e.m_modelIsoY[j]) ? 0.0 : r0.isoVIn[j];
            v.Vl += vs + vi;
            v.Vlx += vs * xs + vi * xi;
        }
    };
    const bool superimposed = c.kind == WallKind::Superimposed;
    const bool lowerTier = superimposed && Hk > c.Hup;
    auto common = [&](bool depthLimited) {
        weight(g * B * Hk, B / 2.0 + s + D + v.aN);
        // The triangle is highest at its back edge, so its centroid lies two thirds of s from the
        // front. With g = 20, s = 0.6 and Hk = 6 it weighs 36 and acts at 0.4 + D.
        batter(0.5 * g * s * Hk, 2.0 * s / 3.0 + D);
        surcharge(B, B / 2.0 + s + D + v.wuShift);
        positionedLoads(depthLimited);
        ncmaTerm(app.m_blockUnitWeight * c.Wu * Hk, Hk * c.tanOmega / 2.0 + app.m_blockGu);
    };
    // The lower tier's soil in front of the upper one: a rectangle D wide up to the bench,
    // corrected by the bench soil added and the bench void taken off.
    auto frontAndBench = [&]() {
        weight(g * D * (Hk - c.Hup), D / 2.0);
        weight(g * e.m_benchSoilArea, e.m_benchSoilArmX);
        weight(-g * e.m_benchVoidArea, e.m_benchVoidArmX);
    };

    if (c.kind == WallKind::Abutment) {
        const double d = app.m_abutD;
        weight(g * B * Hk, B / 2.0 + s + D + v.aN);
        // The fill of height hp lies on the block from d to its back, so its middle is (B + d) /
        // 2: with B = 5 and d = 1, a width of 4 acting at 3.
        if (d <= L) {
            weight(app.m_gammaAbutmentFill * c.hp * (B - d), (B + d) / 2.0);
            surcharge(B - d, (B + d) / 2.0);
        }
        // Footing past the block: no surcharge on it (its share beyond the
        // block is in the reduced surcharge thrust).
        for (int j = 0; j < 3; ++j) {
            v.Vl += v.loads.stripVIn[j];
            v.Vlx += v.loads.stripVIn[j] * e.m_modelStripD[j];
        }
        return;
    }
    // The layer ends in front of the upper tier, so just the soil under the bench rests on it. In
    // the upper tier D is 0, so a level there arrives here only without a length and carries
    // nothing.
    if (superimposed && L <= D) {
        if (lowerTier) {
            weight(g * L * (Hk - c.Hup), L / 2.0);
            weight(g * e.m_benchSoilArea, e.m_benchSoilArmX);
            weight(-g * e.m_benchVoidArea, e.m_benchVoidArmX);
        }
        return;
    }
    if (superimposed && L > s + D) {
        // The layer ends under the slope, so the soil above the crest of the face is a triangle of
        // base B. With B = 3, tanBeta 0.25 and g = 20 it weighs 22.5 and acts 2.0 behind s + D.
        if (L <= s + D + c.run) {
            common(false);
            weight(0.5 * g * B * B * c.tanBeta, 2.0 * B / 3.0 + s + D);
        } else {
            // Beyond the crest the slope part becomes the whole triangle r by S, followed by a
            // slab S high over the remaining length. Only levels of the upper tier limit the loads
            // by depth here.
            common(!lowerTier);
            weight(0.5 * g * r * c.S, 2.0 * r / 3.0 + s + D);
            const double beyond = L - r - s - D;
            weight(g * c.S * beyond, beyond / 2.0 + r + s + D);
        }
        if (lowerTier) frontAndBench();
        return;
    }
    // The layer ends inside the batter, so the soil on it is a triangle of base L and height L /
    // tanOmega: L = 0.5, tanOmega 0.1 and g = 20 give 25. The test on omega avoids dividing by
    // zero for a vertical face.
    if (!superimposed && L <= s) {
        const double wb = c.omega >= 0.001 ? 0.5 * g * L * L / c.tanOmega : 0.0;
        batter(wb, 2.0 * L / 3.0);
        return;
    }
    // The same slope triangle as for tiers, with the NCMA terms in it; fN is 1 and wuShift 0 for
    // the other methods, so one formula serves both.
    if (s + D < L && L <= s + D + c.run) {
        common(false);
        weight(0.5 * g * B * B * c.tanBeta * c.fN, 2.0 * B / 3.0 + s + D + v.wuShift);
        return;
    }
    common(true);
    weight(0.5 * g * r * c.S, 2.0 * r / 3.0 + s + D + v.wuShift);
    const double beyond = L - r - s - D;
    weight(g * c.S * beyond, beyond / 2.0 + r + s + D + v.wuShift);
    // Acut is negative, so this takes off the part of the widened slope triangle that stands above
    // the crest. It is 0 where EccGeometry found nothing to cut.
    ncmaTerm(g * v.Acut, v.xcut);
}

// V is the vertical force, Mr the resisting and Mo the overturning moment about the front of the
// level. The branches of each check fill these in their own way and Ratios reads them alike.
struct Balance {
    double V = 0, Mr = 0, Mo = 0;
};

// EccentricityRatio: e/L, xr and Mr/Mo of a balance.
void Ratios(const Balance& b, double L, double& eOverL, double& xr, double& ratio)
{
    // V must not be 0 here, which is why both checks raise it to 0.001 first. With Mr = 600, Mo =
    // 200, V = 200 and L = 5: xr = 2 and e/L = (2.5 - 2) / 5 = 0.1. A resultant behind the middle
    // gives a negative e/L.
    xr = (b.Mr - b.Mo) / b.V;
    // A level without a length has no middle: it counts as failing.
    eOverL = L > kTinyDivisor ? (L / 2.0 - xr) / L : kUnboundedRatio;
    ratio = CapacityRatio(b.Mr, b.Mo);
}

// Stores what the static and seismic checks have in common. The forces come in as arguments,
// already multiplied by the caller's factor, because the factors differ between the checks; the
// horizontal loads are handed over as they stand in v.loads.
void StoreEccLevel(QzLevelDetailBlock<7, 1>& tables, double (*arrays)[101], const EccLevel& v,
                   const double stripF[3], const double isoF[3], double pointF, const double horizF[2])
{
    const int k = v.k;
    const LevelLoadResults& r = v.loads;
    for (int i = 0; i < 10; ++i) {
        // Tables 0-2 take the slices of the strip loads, 3-5 those of the isolated loads and 6
        // those of the point load.
        for (int j = 0; j < 3; ++j) {
            tables.table[j][k][i] = r.stripSlices[j][i];
            tables.table[3 + j][k][i] = r.isoSlices[j][i];
        }
        tables.table[6][k][i] = r.pointSlices[i];
    }
    // A(n) counts rows from 1, so A(6) is arrays[5]. This function fills rows 6, 7 and 10 to 42;
    // the callers write the others by index from 0, and a new row must fit both ways of counting.
    auto A = [&](int n) -> double& { return arrays[n - 1][k]; };
    A(6) = v.a1;
    A(7) = v.a2;
    for (int j = 0; j < 3; ++j) {
        A(10 + j) = r.stripDepth[j];
        A(13 + j) = r.isoDepth[j];
        A(17 + j) = stripF[j];
        A(20 + j) = r.stripArm[j];
        A(23 + j) = isoF[j];
        A(26 + j) = r.isoArm[j];
    }
    A(16) = r.pointDepth;
    A(29) = pointF;
    A(30) = r.pointArm;
    for (int m = 0; m < 2; ++m) {
        A(31 + m) = r.horizArm[m];
        A(33 + m) = horizF[m];
        A(35 + m) = r.horizTop[m];
        A(37 + m) = r.horizBottom[m];
        A(39 + m) = r.horizPressureTop[m];
        A(41 + m) = r.horizPressureBottom[m];
    }
}

} // namespace

// Runs the base and then each layer through geometry, thrust, loads, weights and balance. It has
// to come before CheckEccentricitySeismic, which reads the soil thrust stored here in row 3 of
// m_eccDetailStatic2.
void CStartEngine::CheckEccentricity()
{
    CQzApp& app = App();
    // All 101 entries, as the searches clear theirs: a level 100 of an
    // earlier run must not survive a run with fewer layers.
    for (int k = 0; k < kLevelSlots; ++k) {
        app.m_eccDetailStatic.array[0][k] = 0.0;
        app.m_eccDetailSeismic.array[0][k] = 0.0;
    }
    const EccContext c = MakeContext(*this);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method) && !c.ncma;
    // EH, ES and EV multiply forces in the LRFD balance further down; with EH and ES at 1 for the
    // other methods, the divisions by them change nothing.
    const double EH = IsLrfdMethod(method) ? app.m_lfEhStatic : 1.0;
    const double ES = IsLrfdMethod(method) ? app.m_lfEsStatic : 1.0;
    const double EV = app.m_lfEvSlidingStatic;
    const double baseLength = m_modelLengthOption == LENGTH_UNIFORM ? app.m_layoutRefLength : app.m_layoutUniformLength;
    const double gw = app.m_gammaWater;
    const double pvsw = AbutmentSelfWeightOf(app, c.kind);

    const int n = LayerCount();
    for (int k = 0; k <= n; ++k) {
        EccLevel v;
        EccGeometry(c, k, baseLength, v);
        EccSoilThrust(c, m_modelLiveSurcharge + m_modelDeadSurcharge, v);
        // The balance multiplies all of F and Mt by EH, so the surcharge thrust is divided by EH
        // first and ends up without that factor. With EH = 1.5, a thrust of 30 enters as 20 and
        // leaves as 30.
        v.F = DivideOr(v.F2, EH, v.F2) + v.F1;
        v.Mt = c.cosDelta * (DivideOr(v.F2, EH, v.F2) * v.a2 + v.F1 * v.a1);
        // Fills the strip and isolated loads for this level, vertical parts included, so it must
        // come before EccVerticalForces.
        CollectStripAndIsolated(*this, v.loads, v.s, v.D, v.L, v.Hk, 0);
        for (int j = 0; j < 3; ++j) {
            v.F += v.loads.stripH[j] + v.loads.isoH[j];
            v.Mt += c.cosDelta * (v.loads.stripH[j] * v.loads.stripArm[j] + v.loads.isoH[j] * v.loads.isoArm[j]);
        }
        EccPointLoad(c, v);
        v.F += v.loads.pointH;
        v.Mt += c.cosDelta * v.loads.pointH * v.loads.pointArm;
        LevelHorizontalLoads(*this, c.kind, v.loads, v.Hk, v.s, v.L, v.D);
        // Only the loads within the block's height push on it, as in sliding.
        v.Mt += DivideOr(HorizontalLoadMoment(*this, v.loads.horizForce, v.loads.horizArm, v.Hk), EH, 0.0);
        // Hands over the dead surcharge with ES divided out again. The live surcharge is left out
        // on purpose: it adds to the thrust above but must not count as weight that resists
        // overturning.
        EccVerticalForces(c, DivideOr(m_modelDeadSurcharge, ES, m_modelDeadSurcharge), v);
        // F enters the balances only through its vertical part, so this removes that part from V
        // and Mr while the moment already summed in Mt stays.
        if (m_lengthAtHalfDistance == 1) v.F = 0.0001;

        Balance b;
        const double L = v.L;
        // The NCMA balance swaps the batter triangle for the column of facing blocks and uses no
        // vertical part of the thrust.
        if (c.ncma) {
            b.V = v.W - v.Wbatter + v.Wncma + v.Q + v.Vl;
            b.Mr = v.Wx - v.WbatterX + v.Wncmax + v.Qx + v.Vlx;
            b.Mo = v.Mt;
        } else if (lrfd) {
            // Water under the level lifts it with a uniform pressure, hence its arm of L / 2: gw =
            // 9.81, hw2 = 2 and L = 5 take 98.1 from V and 245.25 from Mr. Water in front and
            // behind is triangular and acts at a third of its height.
            b.V = -gw * v.hw2 * L + v.F * c.sinDelta * EH + EV * v.W + v.Vl * DivideOr(EH, ES, 1.0) + v.Q + pvsw;
            b.Mr = v.Pw1 * 0.333333 * v.hw1 + v.F * c.sinDelta * EH * L + EV * v.Wx + v.Vlx * DivideOr(EH, ES, 1.0) +
                   v.Qx + pvsw * app.m_abutDSw - gw * v.hw2 * L * L / 2.0;
            b.Mo = v.Pw2 * 0.333333 * v.hw2 + EH * v.Mt - v.Pw2K * 0.333333 * v.hw2;
        } else {
            b.V = -gw * v.hw2 * L + v.F * c.sinDelta + v.W + v.Q + v.Vl;
            b.Mr = v.Pw1 * 0.333333 * v.hw1 + v.F * c.sinDelta * L + v.Wx + v.Qx + v.Vlx - gw * v.hw2 * L * L / 2.0;
            b.Mo = v.Pw2 * 0.333333 * v.hw2 + v.Mt - v.Pw2K * 0.333333 * v.hw2;
        }
        // Uplift can outweigh the block; the floor keeps the division in Ratios finite and its
        // sign unchanged.
        if (b.V <= 0.0) b.V = 0.001;
        double eOverL, xr, ratio;
        Ratios(b, L, eOverL, xr, ratio);
        // With the length held to half the distance between the walls, the resultant is put at the
        // middle: W = 10 gives a length of 5 and xr = 2.5. The moments, V and their ratio are
        // still stored as computed.
        if (m_lengthCappedAtHalfDistance == 1) {
            eOverL = 0.0;
            xr = app.m_b2bDistanceW / 4.0;
        }
        app.m_eccEoverLStatic[k] = eOverL;
        double(*A)[101] = app.m_eccDetailStatic2.array;
        A[0][k] = b.Mo;
        A[1][k] = b.Mr;
        A[2][k] = ratio;
        // The soil thrust is stored with EH applied, and the seismic check takes it over in that
        // form. F2 is stored without EH, as it enters the balance.
        A[3][k] = v.F1 * EH;
        A[4][k] = v.F2;
        A[7][k] = xr;
        A[8][k] = b.V;
        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * EH;
            isoF[j] = v.loads.isoH[j] * EH;
        }
        StoreEccLevel(app.m_eccDetailStatic, A, v, stripF, isoF, v.loads.pointH * EH, v.loads.horizForce);
    }
    RefreshMemberValuesFromControls();
}

// Follows the static check level by level and adds the inertia of the block and the seismic earth
// thrust. Three families of methods combine them differently, so the static soil thrust F1 is held
// back until the method is known.
void CStartEngine::CheckEccentricitySeismic()
{
    CQzApp& app = App();
    const EccContext c = MakeContext(*this);
    const int method = app.m_designMethod;
    const bool lrfdFactors = IsLrfdMethod(method);
    const bool m34 = lrfdFactors && !c.ncma && IsMethod3Or4(method);
    const bool m56 = lrfdFactors && !c.ncma && IsMethod5Or6(method);
    double kh = ComputeSeismicKh(app);
    // NCMA works with half of A instead of the computed coefficient: A = 0.2 gives kh = 0.1 and
    // theta = 5.7 degrees.
    if (c.ncma) kh = app.m_seismicA / 2.0;
    const double theta = AtanD(kh);
    const double LSs = lrfdFactors ? app.m_lfLsSeismic : 1.0;
    const double ESs = lrfdFactors ? app.m_lfEsSeismic : 1.0;
    const double EQ = lrfdFactors ? app.m_lfEqExternal : 1.0;
    const double LS = lrfdFactors ? app.m_lfLsStatic : 1.0;
    const double ES = lrfdFactors ? app.m_lfEsStatic : 1.0;
    double EHs = lrfdFactors ? app.m_lfEhSeismic : 1.0;
    const double EVs = app.m_lfEvSlidingSeismic;
    // With EHs at 1 the later divisions and products by it drop out for methods 5 and 6, whose
    // thrusts take EQ in the overturning moments instead.
    if (IsMethod5Or6(method)) EHs = 1.0;
    const double gw = app.m_gammaWater;
    const double pvsw = AbutmentSelfWeightOf(app, c.kind);

    double qLs = m_modelLiveSurcharge, qDs = m_modelDeadSurcharge;
    if (IsMethod5Or6(method)) {
        // Replaces the static load factor inside the surcharge by the seismic one: 17.5 with LS =
        // 1.75 and LSs = 0.5 goes back to 10 and becomes 5.
        qLs = DivideOr(m_modelLiveSurcharge, LS, m_modelLiveSurcharge) * LSs;
        qDs = DivideOr(m_modelDeadSurcharge, ES, m_modelDeadSurcharge) * ESs;
    }
    const double ka = m_modelKa;
    const double H2base = c.H + DivideOr((c.H / 2.0 - c.Wu - m_upperOffset) * c.tanBeta,
                                         1.0 - c.tanOmega * c.tanBeta, 0.0);

    const int n = LayerCount();
    for (int k = 0; k <= n; ++k) {
        EccLevel v;
        EccGeometry(c, k, app.m_layoutUniformLength, v);
        EccSoilThrust(c, qLs + qDs, v);
        // Only the surcharge thrust enters F and Mt here. The soil's own thrust follows after the
        // weights, except for methods 5 and 6, where it belongs to one of the three combinations.
        v.F = DivideOr(v.F2, EHs, v.F2);
        v.Mt = c.cosDelta * DivideOr(v.F2, EHs, v.F2) * v.a2;

        // InertiaZone and InertiaForce.
        const bool superimposed = c.kind == WallKind::Superimposed;
        InertiaZone zone = LevelInertiaZone(*this, superimposed, v.Hk, v.s, v.D, c.r, c.S, c.Hup, c.gammaR, true);
        zone.ncma = c.ncma;
        zone.gammaU = app.m_blockUnitWeight;
        zone.Wu = c.Wu;
        if (c.ncma) {
            // The NCMA zone height is found once for the base and shortened by zk for a layer; the
            // slope can break the zone at the base alone.
            zone.hb = k == 0 ? H2base : H2base - v.zk;
            zone.broken = k == 0 && c.H + c.S <= H2base;
            // A zone broken at the base is capped at the crest height, as the
            // broken zones of the other walls are.
            if (zone.broken) zone.hb = c.H + c.S;
            zone.w = c.H / 2.0;
            if (zone.broken) {
                zone.cutArea = v.Acut;
                zone.cutY = v.ycut;
            }
        } else {
            SlopedZoneHeight(zone, c.tanBeta);
        }
        // Read before ComputeInertiaZone, while H2 is read after it, so a height changed by that
        // call reaches the thrust but not this arm. Keep the order.
        const double H2arm = zone.hb; // the vertical part of PAE acts at half of it
        ComputeInertiaZone(zone);
        const double H2 = zone.hb;
        const double PIR = kh * zone.weight;
        const double MIR = kh * zone.moment;
        const double yIR = ArmOf(MIR, PIR);

        // SeismicEarthThrust.
        double h5 = 0.0;
        // The ground height at the back end of the level: the full rise S once the end is past the
        // crest, else the slope's height there. With Hk = 6, tanBeta 0.25, L = 5 and s = 0.6 it is
        // 7.1.
        if (IsMethod5Or6(method)) h5 = (v.s + c.run < v.L) ? v.Hk + c.S : v.Hk + c.tanBeta * (v.L - v.s);
        double PAE = 0.0;
        double Ht = 0.0;
        if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL &&
            app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) {
            const double kae = ComputeSeismicThrust(app, H2 / 2.0, THRUST_SEISMIC);
            const double k0 = ComputeSeismicThrust(app, H2 / 2.0, THRUST_STATIC);
            // Here PAE is the increment over the static thrust, hence the difference of the two
            // coefficients; the next branch uses the whole Kae instead.
            PAE = 0.5 * c.gammaB * H2 * H2 * std::fabs(kae - k0);
        } else if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020 &&
                   app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
            const double kae = ComputeSeismicThrust(app, v.L, THRUST_SEISMIC);
            ComputeSeismicThrust(app, v.L, THRUST_STATIC);
            // A nonzero m_abutmentIgnoredInPae adds hp to the thrust height and 0 leaves it out,
            // as in the closed-form branch below.
            const bool plusHp =
                method == METHOD_AASHTO_2017 && c.kind == WallKind::Abutment && app.m_abutmentIgnoredInPae != 0;
            const double hT = plusHp ? h5 + c.hp : h5;
            PAE = 0.5 * c.gammaB * hT * hT * kae;
        } else {
            double deltaK, omegaK;
            if (!UsesUserDelta(app) || c.ncma) {
                deltaK = c.ncma ? std::min(app.m_phiRetained, app.m_phiReinforced) : m_modelSlopeAngleSeismic;
                omegaK = IsMethod5Or6(method) ? 0.0 : c.omega;
            } else {
                deltaK = app.m_externalDelta;
                omegaK = 0.0;
            }
            const double be = m_modelSlopeAngleSeismic;
            double kae = MononobeOkabeKae(m_modelPhi, theta, deltaK, omegaK, be);
            const double k0 = MononobeOkabeKae(m_modelPhi, 0.0, deltaK, omegaK, be);
            const double dK = std::fabs(kae - k0);
            if (c.ncma) {
                Ht = k == 0 ? v.h : v.h + v.zk;
                // The increment falls linearly from 0.8 dK gammaB Ht at the top to 0.2 dK gammaB
                // Ht at the base, and this sums it over the top h. At the base h = Ht, and Ht = 6
                // gives 18 dK gammaB, the same as 0.5 dK gammaB Ht squared.
                PAE = (0.8 * v.h - DivideOr(0.3 * v.h * v.h, Ht, 0.0)) * dK * c.gammaB * Ht;
            } else if (IsMethod5Or6(method)) {
                // Methods 5 and 6 take the total Kae, because their combinations count the static
                // soil thrust separately; a user's Kae replaces the computed one before the thrust
                // is formed.
                if (app.m_kaKaeMethod == KAKAE_USER) kae = app.m_userKae;
                PAE = 0.5 * c.gammaB * H2 * H2 * kae;
                if (c.kind == WallKind::Abutment) {
                    const double hT = app.m_abutmentIgnoredInPae == 0 ? h5 : h5 + c.hp;
                    PAE = 0.5 * c.gammaB * hT * hT * kae;
                }
            } else {
                PAE = 0.5 * c.gammaB * H2 * H2 * dK;
            }
        }
        // Walls whose blocks reach each other leave no soil between them to push: with W = 8 and L
        // = 4 the thrust is dropped.
        if (c.kind == WallKind::BackToBack && (app.m_b2bDistanceW <= 2.0 * v.L || m_lengthAtHalfDistance == 1))
            PAE = 0.0;
        // Half of PAE at 0.6 H2. It goes into Mt together with MIR, and the LRFD balances subtract
        // exactly these two again to give them EQ instead of EHs, so all three places must stay in
        // step.
        const double seismicOverturning = 0.6 * H2 * 0.5 * PAE * c.cosDelta;
        if (!c.ncma) {
            v.Mt += seismicOverturning + MIR;
        } else {
            // Centroid above the level of the trapezoid behind PAE. At the base, with h = Ht = 6,
            // it is 10.8 / 3 = 3.6, which is 0.6 of the height.
            const double yN = DivideOr(0.4 * Ht * v.h - 0.1 * v.h * v.h, 0.8 * Ht - 0.3 * v.h, 0.0);
            v.Mt += 0.5 * PAE * c.cosDelta * yN + MIR;
        }

        // Loads with their seismic shares.
        CollectStripAndIsolated(*this, v.loads, v.s, v.D, v.L, v.Hk, 1);
        EccPointLoad(c, v);
        LevelHorizontalLoads(*this, c.kind, v.loads, v.Hk, v.s, v.L, v.D);
        if (IsMethod5Or6(method)) {
            for (int j = 0; j < 3; ++j) {
                // Splits a load into its dead and live shares so each changes to its seismic
                // factor; the 0.0001 avoids 0 / 0 for an unused load. Dead 30 and live 10, with
                // LSs / LS = 0.5 / 1.75 and ESs / ES = 1 / 1.5, give a factor of about 0.57. This
                // must precede the sums of F and Mt.
                const double rs = app.m_stripPvDead[j] / (app.m_stripPvDead[j] + app.m_stripPvLive[j] + 0.0001);
                const double ri = app.m_isoPvDead[j] / (app.m_isoPvDead[j] + app.m_isoPvLive[j] + 0.0001);
                v.loads.stripH[j] *= (1.0 - rs) * DivideOr(LSs, LS, 1.0) + rs * DivideOr(ESs, ES, 1.0);
                v.loads.isoH[j] *= (1.0 - ri) * DivideOr(LSs, LS, 1.0) + ri * DivideOr(ESs, ES, 1.0);
            }
            v.loads.pointH *= DivideOr(ESs, ES, 1.0);
            for (int m = 0; m < 2; ++m) v.loads.horizForce[m] *= DivideOr(ESs, ES, 1.0);
        }
        double lateral = 0.0;
        for (int j = 0; j < 3; ++j) {
            lateral += v.loads.stripH[j] + v.loads.isoH[j];
            v.Mt += c.cosDelta * (v.loads.stripH[j] * v.loads.stripArm[j] + v.loads.isoH[j] * v.loads.isoArm[j]);
        }
        lateral += v.loads.pointH;
        v.F += lateral;
        v.Mt += c.cosDelta * v.loads.pointH * v.loads.pointArm;
        v.Mt += DivideOr(HorizontalLoadMoment(*this, v.loads.horizForce, v.loads.horizArm, v.Hk), EHs, 0.0);

        EccVerticalForces(c, DivideOr(m_modelDeadSurcharge, ES, m_modelDeadSurcharge), v);
        if (m_lengthAtHalfDistance == 1) v.F = 0.0001;
        double F1stored = v.F1 * EHs;
        // For methods 5 and 6 the stored row shows the soil thrust rescaled from Ka to Kae: 60
        // with Ka = 0.3, Kae = 0.45 and EQ = 1 becomes 90. F and Mt do not receive F1 in that
        // case.
        if (IsMethod5Or6(method) && !c.ncma) {
            F1stored = DivideOr(v.F1, ka, 0.0) * app.m_kae * EQ;
        } else {
            v.F += v.F1;
            v.Mt += c.cosDelta * v.F1 * v.a1;
        }

        // SeismicMomentBalance.
        Balance b;
        const double L = v.L;
        const double sd = c.sinDelta, cd = c.cosDelta;
        const double water0 = v.Pw2 * 0.333333 * v.hw2 - v.Pw2K * 0.333333 * v.hw2;
        // Written by CheckEccentricity for the same level, with the static EH already in it.
        const double S4 = app.m_eccDetailStatic2.array[3][k];
        if (c.ncma) {
            b.V = v.W - v.Wbatter + v.Wncma + v.Q + v.Vl;
            b.Mr = v.Wx - v.WbatterX + v.Wncmax + v.Qx + v.Vlx;
            b.Mo = v.Mt;
        } else if (m34) {
            b.V = -gw * v.hw2 * L + v.F * sd * EHs + 0.5 * PAE * sd * EQ + EVs * v.W + v.Vl * DivideOr(EHs, ES, 1.0) +
                  v.Q + pvsw;
            b.Mr = v.Pw1 * 0.333333 * v.hw1 + v.F * sd * EHs * L + 0.5 * PAE * sd * EQ * H2arm / 2.0 + EVs * v.Wx +
                   v.Vlx * DivideOr(EHs, ES, 1.0) + v.Qx + pvsw * app.m_abutDSw - gw * v.hw2 * L * L / 2.0;
            // The seismic moments take EQ and what remains of Mt takes EHs.
            b.Mo = water0 + EQ * (seismicOverturning + MIR) + EHs * (v.Mt - seismicOverturning - MIR);
        } else if (m56) {
            const double V0 = -gw * v.hw2 * L + v.F * sd * EHs + EVs * v.W + v.Vl * DivideOr(EHs, ES, 1.0) + v.Q;
            const double Mr0 = v.Pw1 * 0.333333 * v.hw1 + v.F * sd * EHs * L + EVs * v.Wx +
                               v.Vlx * DivideOr(EHs, ES, 1.0) + v.Qx - gw * v.hw2 * L * L / 2.0;
            const double Mo0 = water0 + EHs * (v.Mt - seismicOverturning - MIR);
            // The static thrust of the third combination is the soil's alone:
            // the surcharge, the loads beyond the block and the horizontal
            // loads already act in V0, Mr0 and Mo0 and are counted once.
            const double T3 = S4;
            // Three combinations: all of PAE with half the inertia, half of PAE with all the
            // inertia, and the static soil thrust with all the inertia. Index i means the same
            // combination in Vc, Mrc and Moc.
            const double Vc[3] = {V0 + PAE * sd * EHs, V0 + 0.5 * PAE * sd * EHs, V0 + T3 * sd * EHs};
            const double Mrc[3] = {Mr0 + PAE * sd * L * EQ, Mr0 + 0.5 * PAE * sd * L * EQ, Mr0 + T3 * sd * L * EQ};
            // PIR yIR written as MIR: the same where there is inertia, 0 where there is none.
            const double Moc[3] = {Mo0 + EQ * (PAE * cd * v.a1 + 0.5 * MIR), Mo0 + EQ * (0.5 * PAE * cd * v.a1 + MIR),
                                   Mo0 + EQ * (T3 * cd * v.a1 + MIR)};
            double r[3];
            for (int i = 0; i < 3; ++i) r[i] = CapacityRatio(Mrc[i], Moc[i]);
            const double m = std::min({r[0], r[1], r[2]});
            // The lowest Mr/Mo governs: 1.80, 1.62 and 1.95 pick the second. Ratios within 0.0001
            // of the lowest count as equal and go to the earlier combination. V, Mr and Mo are
            // then taken together from that one.
            const int pick = std::fabs(r[0] - m) < 0.0001 ? 0 : (std::fabs(r[1] - m) < 0.0001 ? 1 : 2);
            b.V = Vc[pick];
            b.Mr = Mrc[pick];
            b.Mo = Moc[pick];
            app.m_eccDetailSeismicB.array[0][k] = S4;
            app.m_eccDetailSeismicB.array[1][k] = PAE;
            app.m_eccDetailSeismicB.array[2][k] = PIR;
        } else {
            b.V = -gw * v.hw2 * L + v.F * sd + 0.5 * PAE * sd + v.W + v.Q + v.Vl;
            b.Mr = v.Pw1 * 0.333333 * v.hw1 + v.F * sd * L + 0.5 * PAE * sd * H2arm / 2.0 + v.Wx + v.Qx + v.Vlx -
                   gw * v.hw2 * L * L / 2.0;
            b.Mo = water0 + v.Mt;
        }
        if (b.V <= 0.0) b.V = 0.001;
        double eOverL, xr, ratio;
        Ratios(b, L, eOverL, xr, ratio);
        app.m_eccEoverLSeismic[k] = eOverL;
        double(*A)[101] = app.m_eccDetailSeismic2.array;
        A[0][k] = b.Mo;
        A[1][k] = b.Mr;
        A[2][k] = ratio;
        A[3][k] = F1stored;
        A[4][k] = v.F2;
        A[7][k] = xr;
        A[8][k] = b.V;
        // Rows 42-46 hold what the static check does not have, and lie just past the last row
        // StoreEccLevel writes. PAE and PIR take EQ here, while m_eccDetailSeismicB keeps them
        // without it.
        A[42][k] = H2;
        A[43][k] = v.h;
        A[44][k] = PAE * EQ;
        A[45][k] = yIR;
        A[46][k] = PIR * EQ;
        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * EHs;
            isoF[j] = v.loads.isoH[j] * EHs;
        }
        StoreEccLevel(app.m_eccDetailSeismic, A, v, stripF, isoF, v.loads.pointH * EHs, v.loads.horizForce);
    }
    RefreshMemberValuesFromControls();
}
