// DESIGN-mode length searches for eccentricity at the base and at every
// level, static and seismic: the shortest block length whose resultant stays
// within the permissible e/L. The block above a level is a rigid body of
// length L from the toe of the facing at that level.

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

// A trial passes the step rule only this far inside the limit.
constexpr double kEccMargin = 0.999;
// The water arms are taken at this factor (six digits), not at 1/3.
constexpr double kThird6 = 0.333333;

// Inputs that stay fixed while the level and trial length change, gathered once per search so the
// trial helpers need just this and an EccTrial. The two pointers do not own anything and must
// outlive the search.
struct EccSearchContext {
    CStartEngine* e = nullptr;
    CQzApp* app = nullptr;
    WallKind kind = WallKind::Simple;
    double H = 0, cosDelta = 1, sinDelta = 0;
    double beta = 0, omega = 0, S = 0, runP = 0, X = 0, tanBeta = 0, tanOmega = 0;
    double hp = 0, U = 0, gammaR = 0, gammaB = 0;
};

// Copies the model values, so the engine's geometry must be up to date before the call; a change
// made later during the search would not reach the trials.
EccSearchContext MakeContext(CStartEngine& e)
{
    EccSearchContext c;
    CQzApp& app = e.App();
    c.e = &e;
    c.app = &app;
    c.kind = WallKindOf(app);
    c.H = app.m_runHeight;
    c.cosDelta = CosD(app.m_runSlopeAngleKa);
    c.sinDelta = SinD(app.m_runSlopeAngleKa);
    c.beta = e.m_modelBackslope;
    c.omega = e.m_modelBatter;
    c.S = e.m_modelBackslopeRise;
    c.runP = e.m_modelBackslopeRun;
    // X is the slope run used for the crest triangle and drops to zero for a backslope under 0.001
    // degrees. The case limits in TrialWeights compare against runP instead, which is not cut off.
    c.X = c.beta >= 0.001 ? c.runP : 0.0;
    c.tanBeta = TanD(c.beta);
    c.tanOmega = TanD(c.omega);
    c.hp = c.kind == WallKind::Abutment ? app.m_abutHPrime : 0.0;
    // Depth from the top to the foot of the upper tier. A level deeper than this lies in the lower
    // tier.
    c.U = e.m_upperHeight + e.m_upperEmbedment;
    c.gammaR = app.m_gammaReinforced;
    c.gammaB = e.m_modelGamma;
    return c;
}

// The forces of one trial before the moment sums.
struct EccTrial {
    // Horizontal arms in here are measured from the toe of the facing at the level. Bk is the
    // width taken by the batter, Dk the setback of the upper tier, and Lp the length of full
    // height behind both.
    int k = 0;
    double Hk = 0, zk = 0, L = 0, Bk = 0, Dk = 0, Lp = 0, h = 0;
    double FT = 0, aT = 0, Fq = 0, aq = 0;
    double a = 0, b = 0, Ua = 0, UK = 0, Ub = 0; // water behind and in front
    LevelLoadResults loads;
    // A copy of the two forces in loads. The seismic search rescales this copy, so sums and
    // records must read Fh and not loads.horizForce.
    double Fh[2] = {};
    // Weights (take EV), vertical loads (strip and isolated), the surcharge on the block.
    double W = 0, Wx = 0, P = 0, Px = 0, Q = 0, Qx = 0;
};

// Back plane, earth and surcharge thrust and water at level k for the trial length.
void TrialThrusts(const EccSearchContext& c, int k, double Hk, double L, double qSum, EccTrial& v)
{
    CStartEngine& e = *c.e;
    // Hk is the depth of the level below the top and c.H - Hk its height above the base: for H =
    // 10 and Hk = 6 the frame gets 6 and 4.
    const LevelFrame f = MakeLevelFrame(e, c.kind, c.tanOmega, c.U, Hk, c.H - Hk, L);
    v.k = k;
    v.Hk = f.Hk;
    v.zk = f.zk;
    v.L = f.L;
    v.Bk = f.xb;
    v.Dk = f.xo;
    v.Lp = f.Le;
    v.h = f.h;
    LevelThrustInput in;
    in.kind = c.kind;
    in.h = v.h;
    in.zk = v.zk;
    in.L = L;
    in.hp = c.hp;
    in.qSum = qSum;
    // Two equal blocks facing each other touch once twice the length reaches the distance between
    // the faces: at a distance of 12 that is from L = 6 on. The test ignores the wall kind, which
    // is passed beside it.
    in.wallsMeet = 2.0 * L >= c.app->m_b2bDistanceW;
    in.clampSurchargeArm = false;
    const LevelThrust t = LevelBackThrust(e, in);
    v.FT = t.soil;
    v.aT = t.soilArm;
    v.Fq = t.surcharge;
    v.aq = t.surchargeArm;
    // The numbering crosses over here: hw2 is the water height behind the block and hw1 the one in
    // front. Uplift and the overturning water moment use a, so swapping the two would change the
    // sign of the water's effect.
    v.a = t.hw2;
    v.b = t.hw1;
    v.Ua = t.waterBehind;
    v.UK = t.waterBehindK;
    v.Ub = t.waterFront;
}

// The point load behind the block: lateral only, never a vertical load.
void TrialPointLoad(const EccSearchContext& c, EccTrial& v)
{
    // Reads the frame values that TrialThrusts puts in v, so it has to run after it. The thrust
    // and its arm come back in v.loads and enter the moment sums unfactored.
    LevelPointLoad(*c.e, v.loads, v.Hk, v.L, v.Bk, v.Dk, 1.0, c.tanBeta, PointSpread::HalfTenths);
}

// Needs the frame from TrialThrusts. The arms stay in v.loads while the forces are also copied to
// v.Fh, where the seismic search can rescale them.
void TrialHorizontalLoads(const EccSearchContext& c, EccTrial& v)
{
    LevelHorizontalLoads(*c.e, c.kind, v.loads, v.Hk, v.Bk, v.L, v.Dk);
    v.Fh[0] = v.loads.horizForce[0];
    v.Fh[1] = v.loads.horizForce[1];
}

// Weights and vertical loads on the block by where it ends (the case table
// of the search); qDead is the dead surcharge without its factor (kPa).
void TrialWeights(const EccSearchContext& c, double qDead, EccTrial& v)
{
    const CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    const double g = c.gammaR;
    const double L = v.L, Bk = v.Bk, Dk = v.Dk, Lp = v.Lp, Hk = v.Hk, X = c.X;
    // Adds force and moment together so the two sums cannot drift apart. A negative weight takes
    // soil out again, as bench does for its void.
    auto weight = [&](double w, double arm) {
        v.W += w;
        v.Wx += w * arm;
    };
    auto load = [&](double p, double arm) {
        v.P += p;
        v.Px += p * arm;
    };
    // Assigns instead of adding, unlike weight and load: a trial has one surcharge strip, and a
    // second call would replace the first.
    auto surcharge = [&](double q, double arm) {
        v.Q = q;
        v.Qx = q * arm;
    };
    const LevelLoadResults& r = v.loads;
    // Strip and isolated loads on the block, at their centres or, when they
    // straddle its end, at the middle of their part on it.
    auto loadsOnBlock = [&](bool depthRule) {
        for (int j = 0; j < 3; ++j) {
            // With the depth rule on, a load founded below the level does not press on the block:
            // one at depth 2 is left out at Hk = 1.5 and counted from Hk = 2 on.
            const bool stripCounts = !depthRule || Hk >= e.m_modelStripY[j];
            const bool isoCounts = !depthRule || Hk >= e.m_modelIsoY[j];
            if (stripCounts)
                load(r.stripVIn[j], LoadArmOnBlock(e.m_modelStripD[j], Bk, Dk, L, r.stripBIn[j], r.stripBOut[j]));
            if (isoCounts) load(r.isoVIn[j], LoadArmOnBlock(e.m_modelIsoD[j], Bk, Dk, L, r.isoBIn[j], r.isoBOut[j]));
        }
    };
    auto bench = [&] {
        weight(g * e.m_benchSoilArea, e.m_benchSoilArmX);
        weight(-g * e.m_benchVoidArea, e.m_benchVoidArmX);
    };
    auto sloped = [&] { // rows 5, 6, 11: the slope rises over the whole block
        // Rectangle, slope triangle and batter triangle. With Bk = 0.5, Dk = 0, Lp = 6, Hk = 5 and
        // tanBeta = 0.2 the areas are 30, 3.6 and 1.25, at arms 3.5, 4.5 and 0.333.
        weight(g * Lp * Hk, Bk + Dk + Lp / 2.0);
        weight(g * Lp * Lp * c.tanBeta / 2.0, Bk + Dk + 2.0 * Lp / 3.0);
        weight(g * Bk * Hk / 2.0, Dk + 2.0 * Bk / 3.0);
        surcharge(qDead * Lp, Bk + Dk + Lp / 2.0);
        loadsOnBlock(false);
    };
    auto crested = [&](bool depthRule) { // rows 7, 8, 10: the block reaches past the crest
        weight(g * Lp * Hk, Bk + Dk + Lp / 2.0);
        weight(g * X * c.S / 2.0, Bk + Dk + 2.0 * X / 3.0);
        // Length of the level top behind the crest. With L = 8, X = 4, Bk = 0.5 and Dk = 0 it is
        // 3.5; for S = 0.8 the triangle then gives an area of 1.6 at 3.167 and the strip behind it
        // 2.8 at 6.25.
        const double rest = L - X - Bk - Dk;
        weight(g * c.S * rest, Bk + Dk + X + rest / 2.0);
        weight(g * Bk * Hk / 2.0, Dk + 2.0 * Bk / 3.0);
        surcharge(qDead * Lp, Bk + Dk + Lp / 2.0);
        loadsOnBlock(depthRule);
    };

    const bool superimposed = c.kind == WallKind::Superimposed;
    // A level exactly at the foot of the upper tier still counts as upper tier, since the
    // comparison is strict.
    const bool lowerTier = superimposed && Hk > c.U;
    // The abutment case is settled first and returns, so neither the slope cases nor the tier
    // cases below apply to it.
    if (c.kind == WallKind::Abutment) {
        const double d = app.m_abutD;
        weight(g * Lp * Hk, Bk + Dk + Lp / 2.0);
        if (d <= L) weight(app.m_gammaAbutmentFill * (Lp - d) * c.hp, (Lp + d) / 2.0);
        // Where the footing reaches past the block there is no surcharge on
        // it; its share beyond the block is in the reduced surcharge thrust.
        surcharge(qDead * std::max(Lp - d, 0.0), Bk + (Lp + d) / 2.0);
        // On an abutment the strip loads enter at their own distance moved back by the batter,
        // with no depth rule and no correction for straddling. Isolated loads add nothing to the
        // vertical sum here.
        for (int j = 0; j < 3; ++j) load(r.stripVIn[j], e.m_modelStripD[j] + Bk);
        return;
    }
    // The block ends in front of the upper tier, so it carries just the lower tier's soil and the
    // bench: for U = 4, Hk = 7 and L = 2 an area of 6 at arm 1. At an upper tier level the sums
    // stay zero, which Resolve has to cope with.
    if (superimposed && L <= Dk) {
        if (lowerTier) {
            weight(g * (Hk - c.U) * L, L / 2.0);
            bench();
        }
        return;
    }
    // The block reaches under or into the upper tier behind its batter. The depth rule for loads
    // is applied to upper tier levels past the crest and switched off for lower tier levels.
    if (superimposed && L > Bk + Dk) {
        if (L <= Bk + Dk + c.runP) sloped();
        else crested(!lowerTier);
        // The slope cases start at Dk, so the lower tier's soil in front of the upper tier, Dk
        // wide and Hk - U high, is still to be added along with the bench.
        if (lowerTier) {
            weight(g * (Hk - c.U) * Dk, Dk / 2.0);
            bench();
        }
        return;
    }
    // The geometry kind decides, not a structure kind left from an earlier
    // choice of a special structure.
    if (!superimposed && L <= Bk) {
        // The block ends inside the batter and is a triangle of height L / tanOmega with its
        // centroid at 2L/3. For L = 0.5 and tanOmega = 0.1 the height is 5 and the area 1.25. The
        // angle check keeps a vertical face from dividing by zero.
        if (c.omega >= 0.001) weight(g * L * L / (2.0 * c.tanOmega), 2.0 * L / 3.0);
        return;
    }
    // The upper limit is the crest: with Bk = 0.5, Dk = 0 and runP = 4 a block of 4 ends on the
    // slope and takes the sloped case, and one of 5 takes the crested case.
    if (L <= Bk + Dk || L > Bk + Dk + c.runP) crested(true);
    else sloped();
}

// P_sw of method 4 with metal reinforcement on a bridge abutment, at its arm.
void AbutmentSelfWeight(const EccSearchContext& c, double& Psw, double& dsw)
{
    const CQzApp& app = *c.app;
    // The callers pass uninitialised variables and use them in the LRFD sums for other wall kinds
    // too, so both must be zeroed before the test.
    Psw = dsw = 0.0;
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024 && IsMetalReinforcement(app.m_reinforcementKind) &&
        c.kind == WallKind::Abutment) {
        Psw = app.m_abutPvSw;
        dsw = app.m_abutDSw;
    }
}

// The sums of a trial and what follows from them.
struct EccBalance {
    // eL is the magnitude that the limits are compared with; signedRatio keeps the side on which
    // the resultant falls and is the value recorded.
    double V = 0, MR = 0, MO = 0, x = 0, eL = 0, signedRatio = 0, momentRatio = 0;
};

// Turns the sums into the distance x of the resultant from the toe and its offset from mid-length.
// With L = 6, V = 300, MR = 1000 and MO = 250, x is 2.5 and the ratio (3 - 2.5) / 6 = 0.083. A
// positive ratio means the resultant lies on the toe side.
EccBalance Resolve(double L, double V, double MR, double MO)
{
    EccBalance b;
    // Uplift can cancel the weight. The small positive floor avoids a division by zero and throws
    // x far out, so that such a trial fails unless MR and MO nearly balance: a difference of -10
    // gives x = -10000. The floored value is also what gets recorded as the vertical force.
    b.V = V <= 0.0 ? 0.001 : V;
    b.MR = MR;
    b.MO = MO;
    b.x = (MR - MO) / b.V;
    b.signedRatio = DivideOr(L / 2.0 - b.x, L, 0.0);
    b.eL = std::fabs(b.signedRatio);
    b.momentRatio = CapacityRatio(MR, MO);
    if (L <= kTinyDivisor) b.eL = kUnboundedRatio; // a block of no length has no admissible resultant
    return b;
}

// The detail members written at every trial.
template <class Detail>
void StoreTrialLoads(Detail& d, int k, const LevelLoadResults& r, const double stripT[3], const double isoT[3],
                     double pointT, const double horizF[2])
{
    // Overwritten by each trial at level k, so these entries show the latest length tried. The
    // caller passes thrusts with their load factors applied, while the arms come straight from the
    // load results.
    for (int j = 0; j < 3; ++j) {
        d.stripThrust[j][k] = stripT[j];
        d.stripArm[j][k] = r.stripArm[j];
        d.isoThrust[j][k] = isoT[j];
        d.isoArm[j][k] = r.isoArm[j];
    }
    d.pointThrust[k] = pointT;
    d.pointArm[k] = r.pointArm;
    for (int m = 0; m < 2; ++m) {
        d.horizArm[m][k] = r.horizArm[m];
        // Taken from the argument because r.horizForce does not carry the seismic rescaling.
        d.horizForce[m][k] = horizF[m];
        d.horizTop[m][k] = r.horizTop[m];
        d.horizBottom[m][k] = r.horizBottom[m];
        d.horizPressTop[m][k] = r.horizPressureTop[m];
        d.horizPressBottom[m][k] = r.horizPressureBottom[m];
    }
}

// The detail members written when a level is recorded.
template <class Detail>
void StoreRecord(Detail& d, const EccTrial& v, const EccBalance& b, double soilThrust)
{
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
    // Passed in by the caller because the searches record different things: the factored static
    // thrust, or under methods 5 and 6 the thrust converted to the seismic coefficient.
    d.soilThrust[k] = soilThrust;
    // Stored without a further factor: the surcharge thrust arrives factored, as the division by
    // the earth pressure factor in the trials shows.
    d.surchargeThrust[k] = v.Fq;
    d.soilThrustArm[k] = v.aT;
    d.surchargeThrustArm[k] = v.aq;
    d.overturning[k] = b.MO;
    d.resisting[k] = b.MR;
    d.resultantX[k] = b.x;
    d.eccRatio[k] = b.signedRatio;
    d.momentRatio[k] = b.momentRatio;
    d.vertical[k] = b.V;
}

// The static and seismic details under one set of names.
template <class Block>
struct EccDetailView;

// The view is initialised with the block alone; the default initialisers then bind the other
// references to its arrays. So b must stay the first member, writes go straight into the block,
// and the view must not outlive it. decltype of the plain member access yields the declared array
// type, which keeps the dimensions.
template <>
struct EccDetailView<QzEccSearchStaticDetail> {
    QzEccSearchStaticDetail& b;
    decltype(b.m_eccStaticStripSlices)& stripSlices = b.m_eccStaticStripSlices;
    decltype(b.m_eccStaticStripZoneHeight)& stripZoneHeight = b.m_eccStaticStripZoneHeight;
    decltype(b.m_eccStaticStripArm)& stripArm = b.m_eccStaticStripArm;
    decltype(b.m_eccStaticStripThrust)& stripThrust = b.m_eccStaticStripThrust;
    decltype(b.m_eccStaticIsoSlices)& isoSlices = b.m_eccStaticIsoSlices;
    decltype(b.m_eccStaticIsoZoneHeight)& isoZoneHeight = b.m_eccStaticIsoZoneHeight;
    decltype(b.m_eccStaticIsoArm)& isoArm = b.m_eccStaticIsoArm;
    decltype(b.m_eccStaticIsoThrust)& isoThrust = b.m_eccStaticIsoThrust;
    decltype(b.m_eccStaticPointSlices)& pointSlices = b.m_eccStaticPointSlices;
    decltype(b.m_eccStaticPointZoneHeight)& pointZoneHeight = b.m_eccStaticPointZoneHeight;
    decltype(b.m_eccStaticPointArm)& pointArm = b.m_eccStaticPointArm;
    decltype(b.m_eccStaticPointThrust)& pointThrust = b.m_eccStaticPointThrust;
    decltype(b.m_eccStaticHorizArm)& horizArm = b.m_eccStaticHorizArm;
    decltype(b.m_eccStaticHorizTop)& horizTop = b.m_eccStaticHorizTop;
    decltype(b.m_eccStaticHorizBottom)& horizBottom = b.m_eccStaticHorizBottom;
    decltype(b.m_eccStaticHorizPressTop)& horizPressTop = b.m_eccStaticHorizPressTop;
    decltype(b.m_eccStaticHorizPressBottom)& horizPressBottom = b.m_eccStaticHorizPressBottom;
    decltype(b.m_eccStaticHorizForce)& horizForce = b.m_eccStaticHorizForce;
    decltype(b.m_eccStaticSoilThrust)& soilThrust = b.m_eccStaticSoilThrust;
    decltype(b.m_eccStaticSurchargeThrust)& surchargeThrust = b.m_eccStaticSurchargeThrust;
    decltype(b.m_eccStaticSoilThrustArm)& soilThrustArm = b.m_eccStaticSoilThrustArm;
    decltype(b.m_eccStaticSurchargeThrustArm)& surchargeThrustArm = b.m_eccStaticSurchargeThrustArm;
    decltype(b.m_eccStaticOverturningMoment)& overturning = b.m_eccStaticOverturningMoment;
    decltype(b.m_eccStaticResistingMoment)& resisting = b.m_eccStaticResistingMoment;
    decltype(b.m_eccStaticResultantX)& resultantX = b.m_eccStaticResultantX;
    decltype(b.m_eccStaticEccRatio)& eccRatio = b.m_eccStaticEccRatio;
    decltype(b.m_eccStaticMomentRatio)& momentRatio = b.m_eccStaticMomentRatio;
    decltype(b.m_eccStaticVerticalForce)& vertical = b.m_eccStaticVerticalForce;
};

// Must offer the same member names as the static view, because StoreTrialLoads and StoreRecord are
// templates that use them for both. A new name used there has to be added to both specialisations.
template <>
struct EccDetailView<QzEccSearchSeismicDetail> {
    QzEccSearchSeismicDetail& b;
    decltype(b.m_eccSeismicStripSlices)& stripSlices = b.m_eccSeismicStripSlices;
    decltype(b.m_eccSeismicStripZoneHeight)& stripZoneHeight = b.m_eccSeismicStripZoneHeight;
    decltype(b.m_eccSeismicStripArm)& stripArm = b.m_eccSeismicStripArm;
    decltype(b.m_eccSeismicStripThrust)& stripThrust = b.m_eccSeismicStripThrust;
    decltype(b.m_eccSeismicIsoSlices)& isoSlices = b.m_eccSeismicIsoSlices;
    decltype(b.m_eccSeismicIsoZoneHeight)& isoZoneHeight = b.m_eccSeismicIsoZoneHeight;
    decltype(b.m_eccSeismicIsoArm)& isoArm = b.m_eccSeismicIsoArm;
    decltype(b.m_eccSeismicIsoThrust)& isoThrust = b.m_eccSeismicIsoThrust;
    decltype(b.m_eccSeismicPointSlices)& pointSlices = b.m_eccSeismicPointSlices;
    decltype(b.m_eccSeismicPointZoneHeight)& pointZoneHeight = b.m_eccSeismicPointZoneHeight;
    decltype(b.m_eccSeismicPointArm)& pointArm = b.m_eccSeismicPointArm;
    decltype(b.m_eccSeismicPointThrust)& pointThrust = b.m_eccSeismicPointThrust;
    decltype(b.m_eccSeismicHorizArm)& horizArm = b.m_eccSeismicHorizArm;
    decltype(b.m_eccSeismicHorizTop)& horizTop = b.m_eccSeismicHorizTop;
    decltype(b.m_eccSeismicHorizBottom)& horizBottom = b.m_eccSeismicHorizBottom;
    decltype(b.m_eccSeismicHorizPressTop)& horizPressTop = b.m_eccSeismicHorizPressTop;
    decltype(b.m_eccSeismicHorizPressBottom)& horizPressBottom = b.m_eccSeismicHorizPressBottom;
    decltype(b.m_eccSeismicHorizForce)& horizForce = b.m_eccSeismicHorizForce;
    decltype(b.m_eccSeismicSoilThrust)& soilThrust = b.m_eccSeismicSoilThrust;
    decltype(b.m_eccSeismicSurchargeThrust)& surchargeThrust = b.m_eccSeismicSurchargeThrust;
    decltype(b.m_eccSeismicSoilThrustArm)& soilThrustArm = b.m_eccSeismicSoilThrustArm;
    decltype(b.m_eccSeismicSurchargeThrustArm)& surchargeThrustArm = b.m_eccSeismicSurchargeThrustArm;
    decltype(b.m_eccSeismicOverturningMoment)& overturning = b.m_eccSeismicOverturningMoment;
    decltype(b.m_eccSeismicResistingMoment)& resisting = b.m_eccSeismicResistingMoment;
    decltype(b.m_eccSeismicResultantX)& resultantX = b.m_eccSeismicResultantX;
    decltype(b.m_eccSeismicEccRatio)& eccRatio = b.m_eccSeismicEccRatio;
    decltype(b.m_eccSeismicMomentRatio)& momentRatio = b.m_eccSeismicMomentRatio;
    decltype(b.m_eccSeismicVerticalForce)& vertical = b.m_eccSeismicVerticalForce;
};

// Shared by both searches so that they walk the same levels under the same length bound. The tier
// depth is the U that TrialWeights uses, which keeps the loop and the weights agreed on where the
// lower tier starts.
LevelLoopSetup LoopSetup(const CStartEngine& e, const EccSearchContext& c)
{
    LevelLoopSetup s;
    s.H = c.H;
    s.n = e.LayerCount();
    s.superimposed = c.kind == WallKind::Superimposed;
    s.tierDepth = c.U;
    s.offset = e.m_upperOffset;
    s.resetHalvingsAtRepeat = true;
    s.bound = e.LengthSearchBound();
    return s;
}

} // namespace

// Supplies RunLevelLoop with a trial function that judges one length at one level and a store
// function that records the result, then keeps the largest level length. Run it before the seismic
// search, which relies on the clearing done here and reads the static soil thrusts.
void CStartEngine::DesignLengthForEccentricity()
{
    CQzApp& app = App();
    // All 101 entries: a layer 100 of an earlier run must not survive a run with fewer layers.
    std::fill(app.m_reqLengthEccStatic, app.m_reqLengthEccStatic + kLevelSlots, 0.0);
    // The seismic lengths are cleared here and not in the seismic search itself, so running that
    // one alone could leave old entries behind.
    std::fill(app.m_reqLengthEccSeismic, app.m_reqLengthEccSeismic + kLevelSlots, 0.0);
    std::fill(m_lengthUnsatisfiable[kSearchEccStatic], m_lengthUnsatisfiable[kSearchEccStatic] + 101, 0);

    const EccSearchContext c = MakeContext(*this);
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEV = lrfd ? app.m_lfEvSlidingStatic : 1.0;
    const double lim = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    // The model value carries the static factor, so 15 with a factor of 1.5 goes to the weights as
    // 10.
    const double qDead = DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge);
    double Psw, dsw;
    AbutmentSelfWeight(c, Psw, dsw);

    double Lreq[101] = {};
    // The link between the two lambdas: trial leaves its forces and balance here and store reads
    // them.
    EccTrial last;
    EccBalance lastBalance;
    EccDetailView<QzEccSearchStaticDetail> detail{app.m_eccSearchStatic};
    // The order matters: TrialThrusts sets the frame the load helpers need, and the strip and
    // isolated loads must be collected before TrialWeights puts their vertical parts on the block.
    auto trial = [&](int k, double Hk, double L, bool) {
        EccTrial v;
        TrialThrusts(c, k, Hk, L, m_modelLiveSurcharge + m_modelDeadSurcharge, v);
        // FSum is kept unfactored because gEH multiplies it at the end. The surcharge thrust
        // already has that factor and the soil thrust does not: with gEH = 1.5 a surcharge thrust
        // of 30 goes in as 20 and comes out as 30 again.
        double FSum = DivideOr(v.Fq, gEH, v.Fq) + v.FT;
        // Only the horizontal component overturns. The vertical component of the inclined thrusts
        // enters later through FSum and sinDelta, where it adds to V and resists at the back of
        // the block, at arm L.
        double MO0 = DivideOr(v.Fq, gEH, v.Fq) * c.cosDelta * v.aq + v.FT * c.cosDelta * v.aT;
        CollectStripAndIsolated(*this, v.loads, v.Bk, v.Dk, L, Hk, 0);
        TrialPointLoad(c, v);
        double stripT[3], isoT[3];
        for (int j = 0; j < 3; ++j) {
            FSum += v.loads.stripH[j] + v.loads.isoH[j];
            MO0 += (v.loads.stripH[j] * v.loads.stripArm[j] + v.loads.isoH[j] * v.loads.isoArm[j]) * c.cosDelta;
            stripT[j] = v.loads.stripH[j] * gEH;
            isoT[j] = v.loads.isoH[j] * gEH;
        }
        FSum += v.loads.pointH;
        MO0 += v.loads.pointH * c.cosDelta * v.loads.pointArm;
        TrialHorizontalLoads(c, v);
        // Only the loads within the block's height push on it, as in sliding.
        MO0 += DivideOr(HorizontalLoadMoment(*this, v.Fh, v.loads.horizArm, Hk), gEH, 0.0);
        StoreTrialLoads(detail, k, v.loads, stripT, isoT, v.loads.pointH * gEH, v.Fh);
        TrialWeights(c, qDead, v);

        const double gw = app.m_gammaWater;
        // The water moments on the resisting side: the front water and the UK part of the water
        // behind. The full Ua moment goes into MO.
        const double water = v.Ub * kThird6 * v.b + v.UK * kThird6 * v.a;
        // A uniform pressure under the whole block set by the water height behind it. It reduces V
        // and overturns about the toe at L / 2.
        const double uplift = gw * v.a * L;
        double V, MR, MO;
        if (lrfd) {
            // Swaps the surcharge factor on the strip and isolated loads for the earth pressure
            // one: factors of 1.5 and 1.25 scale P by 1.2.
            const double gP = DivideOr(gEH, gES, 1.0);
            V = gEV * v.W + gP * v.P + v.Q + Psw + gEH * FSum * c.sinDelta - uplift;
            MR = gEV * v.Wx + gP * v.Px + v.Qx + Psw * dsw + gEH * FSum * c.sinDelta * L + water;
            MO = gEH * MO0 + uplift * L / 2.0 + v.Ua * kThird6 * v.a;
        } else {
            V = v.W + v.P + v.Q + FSum * c.sinDelta - uplift;
            MR = v.Wx + v.Px + v.Qx + FSum * c.sinDelta * L + water;
            MO = MO0 + uplift * L / 2.0 + v.Ua * kThird6 * v.a;
        }
        const EccBalance b = Resolve(L, V, MR, MO);
        last = v;
        lastBalance = b;
        // Three tests of one ratio: against the reduced limit, the limit itself, and strictly
        // below it. For a limit of 0.25 the first threshold is 0.24975, so a ratio of 0.2499 fails
        // the first and meets the other two.
        return TrialOutcome{b.eL <= kEccMargin * lim, b.eL <= lim, b.eL < lim};
    };
    // The length comes from the loop but the forces come from the latest trial. The record is
    // consistent as long as the loop stores a level right after trying the length it accepts.
    auto store = [&](int k, double L) {
        Lreq[k] = L;
        app.m_reqLengthEccStatic[k] = L;
        StoreRecord(detail, last, lastBalance, last.FT * gEH);
    };
    const LevelLoopResult r = RunLevelLoop(LoopSetup(*this, c), m_runElevation, trial, store);
    // A level that finds no length within the bound ends the search here, before the governing
    // length is written and the member values are refreshed.
    if (!r.complete) {
        StopSearchAtBound(kSearchEccStatic, r.unsatisfiedLevel);
        return;
    }
    app.m_eccSearchStaticScalars[1] = LargestLevelLength(Lreq);
    RefreshMemberValuesFromControls();
}

// Follows the static search but adds the inertia of the block and the seismic earth thrust, and
// under methods 5 and 6 judges the worst of three combinations. The static search must have run
// first: it clears the lengths filled here and supplies the static soil thrust copied into the
// extra arrays.
void CStartEngine::DesignLengthForEccentricitySeismic()
{
    CQzApp& app = App();
    std::fill(m_lengthUnsatisfiable[kSearchEccSeismic], m_lengthUnsatisfiable[kSearchEccSeismic] + 101, 0);
    const EccSearchContext c = MakeContext(*this);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool m56 = lrfd && IsMethod5Or6(method);
    const double gLS = lrfd ? app.m_lfLsStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gLSs = lrfd ? app.m_lfLsSeismic : 1.0;
    const double gESs = lrfd ? app.m_lfEsSeismic : 1.0;
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;
    const double gEHs = (lrfd && !m56) ? app.m_lfEhSeismic : 1.0;
    // Read without the LRFD check because it is used in the two LRFD branches alone.
    const double gEVs = app.m_lfEvSlidingSeismic;
    const double gEHst = lrfd ? app.m_lfEhStatic : 1.0;
    const double lim = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    const double limS = lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding;
    double qL = m_modelLiveSurcharge, qD = m_modelDeadSurcharge;
    // The model surcharges carry static factors, which are exchanged for seismic ones: a live
    // surcharge of 17.5 with factors 1.75 and 0.5 becomes 5.
    if (m56) {
        qL = DivideOr(qL, gLS, qL) * gLSs;
        qD = DivideOr(qD, gES, qD) * gESs;
    }
    // Starts from the model value and not from qD, which may already have been turned to the
    // seismic factor.
    const double qDead = DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge);
    const double kh = ComputeSeismicKh(app);
    // The seismic angle comes from the horizontal coefficient alone; kh = 0.1 gives about 5.7
    // degrees.
    const double theta = AtanD(kh);
    const double ka = m_modelKa;
    const double i = m_modelSlopeAngleSeismic;
    double Psw, dsw;
    AbutmentSelfWeight(c, Psw, dsw);
    const bool abutIgnored =
        c.kind == WallKind::Abutment && method == METHOD_AASHTO_2017 && app.m_abutmentIgnoredInPae != 0;
    // Blends the two factor ratios by the dead share of the load. Dead 30 and live 10 give a share
    // of 0.75, so with ratios of 0.667 for dead and 0.286 for live the multiplier is about 0.57.
    // The small term keeps a load of zero from dividing zero by zero.
    auto toSeismic = [&](double dead, double live) {
        const double r = dead / (dead + live + 0.0001);
        return (1.0 - r) * DivideOr(gLSs, gLS, 1.0) + r * DivideOr(gESs, gES, 1.0);
    };

    double Lreq[101] = {};
    EccTrial last;
    EccBalance lastBalance;
    double lastSoil = 0.0;
    QzEccSearchSeismicDetail& block = app.m_eccSearchSeismic;
    // Lives outside the trial because the inertia height, and with it the wedge height, repeats
    // for every length tried at a level.
    WedgeMemo memo;
    EccDetailView<QzEccSearchSeismicDetail> detail{block};
    auto trial = [&](int k, double Hk, double L, bool) {
        EccTrial v;
        TrialThrusts(c, k, Hk, L, qL + qD, v);
        // Starts with the surcharge alone. The soil thrust joins further down, and only when
        // methods 5 and 6 do not handle it in their combinations.
        double FSum = DivideOr(v.Fq, gEHs, v.Fq);
        double MO0 = FSum * c.cosDelta * v.aq;

        // The inertia block depends on the level only.
        const bool superimposed = c.kind == WallKind::Superimposed;
        InertiaZone zone = LevelInertiaZone(*this, superimposed, Hk, v.Bk, v.Dk, c.X, c.S, c.U, c.gammaR, true);
        SlopedZoneHeight(zone, c.tanBeta);
        // The weight, moment and height are read after this call; the zone has to be set up and
        // given its sloped height first.
        ComputeInertiaZone(zone);
        const double H2 = zone.hb;
        const double PIR = kh * zone.weight;
        double MPIR = kh * zone.moment;
        // The dead load on the abutment adds an inertia moment high above the level but is not
        // added to PIR. It therefore raises the arm aPIR, and PIR times aPIR still gives the full
        // moment.
        if (c.kind == WallKind::Abutment && m_modelHasHorizontalLoad == 1)
            MPIR += kh * m_modelStripDead[0] * (Hk + app.m_abutFh + app.m_abutT);
        const double aPIR = ArmOf(MPIR, PIR);

        // Seismic earth thrust.
        double Hh = 0.0;
        // Soil height at the back end of the block. With Hk = 6, S = 0.8, runP = 4, Bk = 0.5 and
        // tanBeta = 0.2, a length of 3.5 gives 6.6 and one of 5 gives 6.8; both formulas meet at
        // the crest.
        if (IsMethod5Or6(method)) Hh = L > v.Bk + c.runP ? Hk + c.S : Hk + (L - v.Bk) * c.tanBeta;
        double KAE = 0.0, PAE = 0.0;
        if (app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL && app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) {
            double KA;
            WedgeCoefficients(H2 / 2.0, &memo, KAE, KA);
            // Takes the increase over the static coefficient, since the static thrust is a
            // separate force.
            PAE = 0.5 * c.gammaB * H2 * H2 * std::fabs(KAE - KA);
        } else if (app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020 &&
                   app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
            KAE = WedgeCoefficient(L, THRUST_SEISMIC);
            const double hT = abutIgnored ? Hh + c.hp : Hh;
            PAE = 0.5 * c.gammaB * hT * hT * KAE;
        } else {
            double delta = i, omegaT = IsMethod5Or6(method) ? 0.0 : c.omega;
            // A friction angle given by the user replaces the slope angle, and the back is then
            // treated as vertical.
            if (UsesUserDelta(app)) {
                delta = app.m_externalDelta;
                omegaT = 0.0;
            }
            KAE = MononobeOkabeKae(m_modelPhi, theta, delta, omegaT, i);
            // The same formula with a zero seismic angle gives the static coefficient.
            // Coefficients of 0.41 and 0.30 leave an increment of 0.11, which the other methods
            // use below.
            const double dK = std::fabs(KAE - MononobeOkabeKae(m_modelPhi, 0.0, delta, omegaT, i));
            // The check's rules: methods 5 and 6 take the whole thrust, with
            // the user's Kae where the user gives it.
            if (IsMethod5Or6(method) && app.m_kaKaeMethod == KAKAE_USER) KAE = app.m_userKae;
            if (IsMethod5Or6(method) && c.kind == WallKind::Abutment) {
                const double hT = app.m_abutmentIgnoredInPae != 0 ? Hh + c.hp : Hh;
                PAE = 0.5 * c.gammaB * hT * hT * KAE;
            } else if (IsMethod5Or6(method)) {
                PAE = 0.5 * c.gammaB * H2 * H2 * KAE;
            } else {
                PAE = 0.5 * c.gammaB * H2 * H2 * dK;
            }
        }
        // Once the two blocks meet there is no soil left between them to push, so the seismic
        // earth thrust goes; the block's own inertia stays.
        if (c.kind == WallKind::BackToBack && 2.0 * L >= app.m_b2bDistanceW) PAE = 0.0;
        // Half the earth thrust at 0.6 of the height together with the full inertia. PAE = 100, H2
        // = 6 and cosDelta = 1 give 180 for the thrust part. Kept apart because the LRFD branches
        // factor it separately.
        const double Mseis = 0.5 * PAE * c.cosDelta * 0.6 * H2 + MPIR;
        MO0 += Mseis;
        block.m_eccSeismicInertiaHeight[k] = H2;
        block.m_eccSeismicBackHeight[k] = v.h;
        block.m_eccSeismicPae[k] = PAE * gEQ;
        block.m_eccSeismicPirArm[k] = aPIR;
        block.m_eccSeismicPir[k] = PIR * gEQ;

        // Loads, turned to the seismic factors under methods 5 and 6.
        CollectStripAndIsolated(*this, v.loads, v.Bk, v.Dk, L, Hk, 1);
        TrialPointLoad(c, v);
        // Has to come before the sums and the stored thrusts, which read the scaled values. Just
        // the horizontal thrusts change here; the vertical parts are adjusted through gP.
        if (m56) {
            for (int j = 0; j < 3; ++j) {
                v.loads.stripH[j] *= toSeismic(app.m_stripPvDead[j], app.m_stripPvLive[j]);
                v.loads.isoH[j] *= toSeismic(app.m_isoPvDead[j], app.m_isoPvLive[j]);
            }
            v.loads.pointH *= DivideOr(gESs, gES, 1.0);
        }
        double stripT[3], isoT[3], loadT = 0.0;
        for (int j = 0; j < 3; ++j) {
            loadT += v.loads.stripH[j] + v.loads.isoH[j];
            MO0 += (v.loads.stripH[j] * v.loads.stripArm[j] + v.loads.isoH[j] * v.loads.isoArm[j]) * c.cosDelta;
            stripT[j] = v.loads.stripH[j] * gEHs;
            isoT[j] = v.loads.isoH[j] * gEHs;
        }
        loadT += v.loads.pointH;
        MO0 += v.loads.pointH * c.cosDelta * v.loads.pointArm;
        FSum += loadT;
        TrialHorizontalLoads(c, v);
        if (m56) {
            v.Fh[0] *= DivideOr(gESs, gES, 1.0);
            v.Fh[1] *= DivideOr(gESs, gES, 1.0);
        }
        MO0 += DivideOr(HorizontalLoadMoment(*this, v.Fh, v.loads.horizArm, Hk), gEHs, 0.0);
        StoreTrialLoads(detail, k, v.loads, stripT, isoT, v.loads.pointH * gEHs, v.Fh);

        // The soil thrust: in the sums, or under methods 5 and 6 only in the combinations.
        const double FT0 = v.FT;
        double soilRecord = v.FT * gEHs;
        if (m56) {
            // Replaces the static coefficient in the thrust by the seismic one for the record: 90
            // at ka = 0.3 becomes 120 at KAE = 0.4 before gEQ.
            soilRecord = DivideOr(v.FT, ka, 0.0) * KAE * gEQ;
        } else {
            FSum += v.FT;
            MO0 += v.FT * c.cosDelta * v.aT;
        }
        TrialWeights(c, qDead, v);

        const double gw = app.m_gammaWater;
        const double uplift = gw * v.a * L;
        const double half = 0.5 * PAE * c.sinDelta;
        double V, MR, MO;
        if (m56) {
            const double gP = DivideOr(gEHs, gES, 1.0);
            const double V0 = gEVs * v.W + gP * v.P + v.Q + gEHs * FSum * c.sinDelta - uplift;
            const double MR0 = gEVs * v.Wx + gP * v.Px + v.Qx + gEHs * FSum * c.sinDelta * L + v.Ub * kThird6 * v.b -
                               uplift * L / 2.0;
            // MO0 already contains Mseis. It is taken out here because each combination adds its
            // own share of thrust and inertia.
            const double MOb = gEHs * (MO0 - Mseis) + v.Ua * kThird6 * v.a - v.UK * kThird6 * v.a;
            // The static thrust of the third combination is the static
            // check's earth thrust at this length, gamma_EH F_T: the
            // surcharge and the loads already act in V0, MR0 and MOb.
            const double Tst = gEHst * FT0;
            // The combinations are the whole seismic thrust with half the inertia, half the thrust
            // with the whole inertia, and the static thrust with the whole inertia. T and share
            // must stay in matching order.
            const double T[3] = {PAE, PAE / 2.0, Tst};
            const double share[3] = {0.5, 1.0, 1.0};
            double Vc[3], MRc[3], MOc[3], r[3];
            for (int j = 0; j < 3; ++j) {
                Vc[j] = V0 + gEHs * T[j] * c.sinDelta;
                MRc[j] = MR0 + gEQ * T[j] * c.sinDelta * L;
                MOc[j] = MOb + gEQ * (T[j] * c.cosDelta * v.aT + share[j] * PIR * aPIR);
                r[j] = CapacityRatio(MRc[j], MOc[j]);
            }
            const double least = std::min({r[0], r[1], r[2]});
            // The combination with the lowest ratio of resisting to overturning moment governs,
            // and its three sums are used together. Ratios of 1.80, 1.50 and 1.90 pick the second;
            // a tie within 0.0001 goes to the earlier one.
            const int pick = std::fabs(r[0] - least) < 0.0001 ? 0 : (std::fabs(r[1] - least) < 0.0001 ? 1 : 2);
            V = Vc[pick];
            MR = MRc[pick];
            MO = MOc[pick];
            // Copied for the record and not used in the balance. It holds what the static search
            // stored for this level.
            app.m_eccSearchSeismicExtra.array[0][k] = app.m_eccSearchStatic.m_eccStaticSoilThrust[k];
            app.m_eccSearchSeismicExtra.array[1][k] = PAE;
            app.m_eccSearchSeismicExtra.array[2][k] = PIR;
        } else if (lrfd) {
            const double gP = DivideOr(gEHs, gES, 1.0);
            V = gEVs * v.W + gP * v.P + v.Q + Psw + gEHs * FSum * c.sinDelta + gEQ * half - uplift;
            MR = gEVs * v.Wx + gP * v.Px + v.Qx + Psw * dsw + gEHs * FSum * c.sinDelta * L + gEQ * half * H2 / 2.0 +
                 v.Ub * kThird6 * v.b + v.UK * kThird6 * v.a;
            // Splits the overturning moment so that the seismic part takes gEQ and the rest the
            // earth pressure factor; applying gEHs to MO0 as a whole would factor Mseis twice.
            MO = gEQ * Mseis + gEHs * (MO0 - Mseis) + uplift * L / 2.0 + v.Ua * kThird6 * v.a;
        } else {
            V = v.W + v.P + v.Q + FSum * c.sinDelta + half - uplift;
            MR = v.Wx + v.Px + v.Qx + FSum * c.sinDelta * L + half * H2 / 2.0 + v.Ub * kThird6 * v.b +
                 v.UK * kThird6 * v.a;
            // MO0 already includes the seismic moment, and without load factors there is no need
            // to split it.
            MO = MO0 + uplift * L / 2.0 + v.Ua * kThird6 * v.a;
        }
        const EccBalance b = Resolve(L, V, MR, MO);
        last = v;
        lastBalance = b;
        // Kept beside the trial because the recorded soil thrust depends on the method and cannot
        // be rebuilt from last.FT by store.
        lastSoil = soilRecord;
        // The repeated pass of a lower tier stops at the static limit; the
        // designed wall is judged against the seismic one.
        return TrialOutcome{b.eL <= kEccMargin * limS, b.eL <= lim, b.eL < limS};
    };
    auto store = [&](int k, double L) {
        Lreq[k] = L;
        app.m_reqLengthEccSeismic[k] = L;
        StoreRecord(detail, last, lastBalance, lastSoil);
    };
    const LevelLoopResult r = RunLevelLoop(LoopSetup(*this, c), m_runElevation, trial, store);
    // As in the static search, a failed level leaves before the governing seismic length is
    // written.
    if (!r.complete) {
        StopSearchAtBound(kSearchEccSeismic, r.unsatisfiedLevel);
        return;
    }
    app.m_eccSearchSeismicScalars[1] = LargestLevelLength(Lreq);
    RefreshMemberValuesFromControls();
}
