// The per-level forces shared by the external checks and the length searches.

#include "engine/ExternalForces.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The set-back grows with the height above the level, and Le is what remains of L behind it and
// the offset. With tanOmega 0.1, Hk 5 m, xo 1 m and L 6 m, xb is 0.5 m and Le 4.5 m. Le isn't
// clamped, so a short trial length can bring it to zero or below, and callers must expect that.
LevelFrame MakeLevelFrame(const CStartEngine& e, WallKind kind, double tanOmega, double Ht, double Hk, double zk,
                          double L)
{
    LevelFrame f;
    f.Hk = Hk;
    f.zk = zk;
    f.L = L;
    f.xb = tanOmega * Hk;
    f.xo = (kind == WallKind::Superimposed && Hk <= Ht) ? 0.0 : e.m_upperOffset;
    f.Le = L - f.xb - f.xo;
    f.h = e.GroundHeightAt(L, f.xb, f.xo, Hk, 1);
    return f;
}

// The thrusts of a plain back plane of height h are filled in first; the kind of wall then adds
// water or replaces some of the values. What a kind doesn't touch keeps the plain value or the
// zero of LevelThrust.
LevelThrust LevelBackThrust(const CStartEngine& e, const LevelThrustInput& in)
{
    const CQzApp& app = e.App();
    const double ka = e.m_modelKa;
    const double gamma = e.m_modelGamma;
    const double h = in.h;
    LevelThrust t;
    // Pressure grows linearly with depth, hence the arm at a third of h: gamma 20, h 6 m and Ka
    // 0.3 give 108 kN/m acting 2 m above the level.
    t.soil = 0.5 * gamma * h * h * ka;
    t.soilArm = h / 3.0;
    t.surcharge = in.qSum * h * ka;
    t.surchargeArm = h / 2.0;
    if (in.kind == WallKind::Simple && app.m_waterExists == 1) {
        // Both heads stop at zero because they are squared below, and a negative head would
        // otherwise come out as a positive water force.
        t.hw2 = std::max(app.m_waterHw2 - in.zk, 0.0);
        t.hw1 = std::max(app.m_waterHw1 - in.zk, 0.0);
        t.waterBehind = 0.5 * app.m_gammaWater * t.hw2 * t.hw2;
        t.waterBehindK = t.waterBehind * ka;
        t.waterFront = 0.5 * app.m_gammaWater * t.hw1 * t.hw1;
    } else if (in.kind == WallKind::Abutment) {
        // The abutment's back plane rises h' above the ground height, so the plain soil thrust and
        // its arm are replaced by those over ha.
        const double ha = in.hp + h;
        t.soil = 0.5 * gamma * ha * ha * ka;
        t.soilArm = ha / 3.0;
        const double d = app.m_abutD;
        if (d <= in.L) {
            t.surcharge = in.qSum * ha * ka;
            t.surchargeArm = ha / 2.0;
        } else {
            // The footing reaches past the block: the surcharge pushes only
            // over the height below its spread.
            const double hq = ha - 2.0 * (d - in.L);
            // The spread drops two down for one along: with ha 8 m, d 7 m and L 6 m, hq is 6 m. A
            // footing far past the block makes hq negative; the next test turns that negative
            // thrust into zero, and the arm is held at zero only if the caller asks.
            t.surcharge = in.qSum * hq * ka;
            if (t.surcharge < 0.0001) t.surcharge = 0.0;
            t.surchargeArm = (in.clampSurchargeArm ? std::max(hq, 0.0) : hq) / 2.0;
        }
    } else if (in.kind == WallKind::BackToBack && in.wallsMeet) {
        // Only the forces are replaced; the arms keep their h / 3 and h / 2.
        t.soil = t.surcharge = 0.00001;
    }
    return t;
}

// Nothing is added to r unless the load lies beyond reach * L. With a reach of 1 or more this also
// keeps the distance a below positive.
void LevelPointLoad(const CStartEngine& e, LevelLoadResults& r, double Hk, double L, double xb, double xo,
                    double reach, double tanBeta, PointSpread spread)
{
    const double xP = e.m_modelPointD;
    if (e.m_modelHasPointLoad != 1 || !(reach * L < xP + xb + xo)) return;
    // The load stands at crest height once it is at or past the end of the slope, otherwise on the
    // slope itself: Hk 6 m, tanBeta 0.5 and xP 3 m give 7.5 m.
    const double hP = e.m_modelBackslopeRun <= xP ? Hk + e.m_modelBackslopeRise : Hk + xP * tanBeta;
    const double a = xP + xb + xo - L;
    // The spread meets the back plane 2a below the load, so only the height under that point is
    // loaded; with hP 8 m and a 1.5 m that is 5 m. A load too far back leaves zero.
    const double hLoaded = std::max(hP - 2.0 * a, 0.0);
    // The two formulas are equal on paper but round in a different order, so merging them could
    // change the last digits of a caller's results.
    if (spread == PointSpread::Twentieths)
        PointLoadSlices(r, e.m_modelPointPv, hP, hLoaded, e.m_modelKa, e.PointSliceFloorDepth(),
                        [&](int i) { return 2.0 * a + i * hLoaded / 20.0; });
    else
        PointLoadSlices(r, e.m_modelPointPv, hP, hLoaded, e.m_modelKa, e.PointSliceFloorDepth(),
                        [&](int i) { return (hLoaded / 10.0) * i / 2.0 + 2.0 * a; });
}

void LevelHorizontalLoads(CStartEngine& e, WallKind kind, LevelLoadResults& r, double Hk, double xb, double L,
                          double xo)
{
    if (kind == WallKind::Abutment) e.ComputeAbutmentFootingEccentricity();
    CollectHorizontal(e, r, Hk, xb, L, xo);
}

double AbutmentSelfWeightOf(const CQzApp& app, WallKind kind)
{
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024 && IsMetalReinforcement(app.m_reinforcementKind) &&
        kind == WallKind::Abutment)
        return app.m_abutPvSw;
    return 0.0;
}

// ---- Sliding.

SlidingContext MakeSlidingContext(CStartEngine& e, bool withNcma)
{
    SlidingContext c;
    CQzApp& app = e.App();
    c.e = &e;
    c.app = &app;
    c.kind = WallKindOf(app);
    c.ncma = withNcma && app.m_ncmaActive == 1;
    c.H = app.m_runHeight;
    c.delta = app.m_runSlopeAngleKa;
    // NCMA takes the smaller friction angle less the batter, never below zero: 30 and 34 degrees
    // with a batter of 8 give 22.
    if (c.ncma) c.delta = std::max(std::min(app.m_phiRetained, app.m_phiReinforced) - app.m_runBatter, 0.0);
    c.cosDelta = CosD(c.delta);
    c.sinDelta = SinD(c.delta);
    c.beta = e.m_modelBackslope;
    c.omega = e.m_modelBatter;
    c.S = e.m_modelBackslopeRise;
    c.XS = e.m_modelBackslopeRun;
    // xS drops the slope's run for a practically level backslope, while XS keeps it for the crest
    // position in SlidingVerticalForces.
    c.xS = c.beta >= 0.001 ? c.XS : 0.0;
    c.tanBeta = TanD(c.beta);
    c.tanOmega = TanD(c.omega);
    c.fN = c.ncma ? DivideOr(1.0, 1.0 - c.tanBeta * c.tanOmega, 1.0) : 1.0;
    c.hp = c.kind == WallKind::Abutment ? app.m_abutHPrime : 0.0;
    c.Ht = e.m_upperHeight + e.m_upperEmbedment;
    c.gammaR = app.m_gammaReinforced;
    c.gammaT = e.m_modelGamma;
    return c;
}

// Call this before the other sliding steps, which read the heights, length and set-backs it stores
// in v. Start each level with a fresh SlidingLevel: AN is written only when the NCMA slope breaks,
// so an old value would stay.
void SlidingGeometryAndThrust(const SlidingContext& c, int k, double Hk, double zk, double L, double qSum,
                              bool wallsMeet, SlidingLevel& v)
{
    CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    const LevelFrame f = MakeLevelFrame(e, c.kind, c.tanOmega, c.Ht, Hk, zk, L);
    v.k = k;
    v.zk = f.zk;
    v.Hk = f.Hk;
    v.Lk = f.L;
    v.xb = f.xb;
    v.xo = f.xo;
    v.Le = f.Le;
    v.h = f.h;
    if (c.ncma) {
        const double Wu = app.m_blockDepthWu;
        const double x1 = v.Lk - Wu;
        v.Le = v.Lk - v.xo - Wu;
        // A tiny positive length stands in when facing and offset use up the whole layer, so that
        // the weights built on Le don't turn negative.
        if (v.Le <= 0.0) v.Le = 0.001;
        v.h = e.GroundHeightAt(x1, v.xb, v.xo, v.Hk, 2);
        const double xp = DivideOr(x1, 1.0 - c.tanBeta * c.tanOmega, x1);
        const double hx = e.GroundHeightAt(xp, v.xb, v.xo, v.Hk, 2);
        // AN takes away the triangle by which the extended slope would overshoot the crest. For xp
        // 6 m, a rise of 3 m and S 2 m, a is 1 m, b is 2 m by similar triangles, and AN is -1 m².
        if (hx - v.Hk > c.S && c.beta > 0.001 && c.S > 0.01) {
            const double a = std::max(hx - v.Hk - c.S, 0.0);
            const double b = hx - v.Hk <= 0.0001 ? 0.0 : xp * a / (hx - v.Hk);
            v.AN = -a * b / 2.0;
        }
    }

    // Filled only after the NCMA branch, so that the thrust acts on the height that branch may
    // have replaced.
    LevelThrustInput in;
    in.kind = c.kind;
    in.h = v.h;
    in.zk = v.zk;
    in.L = v.Lk;
    in.hp = c.hp;
    in.qSum = qSum;
    in.wallsMeet = wallsMeet;
    const LevelThrust t = LevelBackThrust(e, in);
    v.Ps = t.soil;
    v.PsArm = t.soilArm;
    v.Pq = t.surcharge;
    v.PqArm = t.surchargeArm;
    v.hw2 = t.hw2;
    v.U2 = t.waterBehind;
    v.U2K = t.waterBehindK;
    v.U1 = t.waterFront;
}

void SlidingPointLoad(const SlidingContext& c, double reach, SlidingLevel& v)
{
    LevelPointLoad(*c.e, v.loads, v.Hk, v.Lk, v.xb, v.xo, reach, c.tanBeta, PointSpread::Twentieths);
}

void SlidingHorizontalLoads(const SlidingContext& c, SlidingLevel& v)
{
    CStartEngine& e = *c.e;
    LevelHorizontalLoads(e, c.kind, v.loads, v.Hk, v.xb, v.Lk, v.xo);
    // Fh holds the forces after the depth test, while v.loads keeps them as collected; a load at 4
    // m doesn't act on a level with Hk 3 m.
    for (int m = 0; m < 2; ++m)
        v.Fh[m] = HorizontalLoadActsOn(e, m, v.Hk) ? v.loads.horizForce[m] : 0.0;
}

// Needs the geometry in v and the strip and isolated shares in v.loads. Each branch writes only
// the forces that exist for its shape and relies on the others still being zero.
void SlidingVerticalForces(const SlidingContext& c, double qDeadOnBlock, SlidingLevel& v)
{
    const CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    const double g = c.gammaR;
    const double Lk = v.Lk, xb = v.xb, xo = v.xo, Le = v.Le, Hk = v.Hk;
    const bool superimposed = c.kind == WallKind::Superimposed;
    const bool lowerTier = superimposed && Hk > c.Ht;
    const double W0full = g * (Hk - c.Ht) * xo;
    const double W1 = g * Le * Hk;
    const double WF = app.m_blockUnitWeight * app.m_blockDepthWu * Hk;
    // Three shapes cover the soil on the slope: this triangle up to the crest, the wedge for a
    // block that ends before the crest, and W3 for the full rise S behind it.
    const double triangle = g * c.xS * c.S / 2.0;
    const double wedge = g * Le * Le * c.tanBeta / 2.0;
    const double W3 = g * (Lk - c.xS - xb - xo) * c.S;
    const double WN = g * v.AN;
    const double WB = g * xb * Hk / 2.0;
    const double QD = qDeadOnBlock * Le;
    double VLs = 0.0, VLi = 0.0;
    for (int j = 0; j < 3; ++j) {
        VLs += v.loads.stripVIn[j];
        VLi += v.loads.isoVIn[j];
    }
    const double WA = g * e.m_benchSoilArea;
    // Stored as a negative weight, so that the plain sum in VW() deducts the void.
    const double WV = -g * e.m_benchVoidArea;
    const double crestEnd = xb + xo + c.XS;

    if (c.kind == WallKind::Abutment) {
        const double d = app.m_abutD;
        v.W1 = W1;
        v.WF = WF;
        v.VL = VLs;
        if (d <= Lk) {
            v.W2 = (Le - d) * app.m_gammaAbutmentFill * c.hp;
            v.WN = WN;
            v.QD = qDeadOnBlock * (Le - d);
        }
        // With the footing past the block there is no surcharge on it; its
        // share beyond the block is in the reduced surcharge thrust.
        return;
    }
    // The block ends under the offset, so it carries no upper-tier soil and the lower tier's
    // weight is taken over Lk instead of xo.
    if (superimposed && Lk <= xo) {
        if (lowerTier) {
            v.W0 = g * (Hk - c.Ht) * Lk;
            v.WA = WA;
            v.WV = WV;
        }
        return;
    }
    if (superimposed && Lk > xb + xo) {
        v.W1 = W1;
        v.WF = WF;
        v.WB = WB;
        v.QD = QD;
        v.VL = VLs + VLi;
        if (Lk <= crestEnd) {
            v.W2 = wedge;
        } else {
            v.W2 = triangle;
            v.W3 = W3;
            v.WN = WN;
        }
        if (lowerTier) {
            v.W0 = W0full;
            v.WA = WA;
            v.WV = WV;
        }
        return;
    }
    if (!superimposed && xb >= Lk) {
        // The block ends inside the batter triangle, leaving a smaller one of base Lk and height
        // Lk / tanOmega: g 20, Lk 1 m and tanOmega 0.2 give 50 kN/m. A nearly vertical face gives
        // zero instead of a division by zero.
        v.WB = c.omega >= 0.001 ? g * Lk * Lk / (2.0 * c.tanOmega) : 0.0;
        return;
    }
    v.W1 = W1;
    v.WF = WF;
    v.WB = WB;
    v.QD = QD;
    v.VL = VLs + VLi;
    if (Lk <= xb + xo || Lk > crestEnd) {
        v.W2 = triangle;
        v.W3 = W3;
        v.WN = WN;
    } else {
        v.W2 = c.fN * wedge;
    }
}

double SlidingLevelFriction(const SlidingContext& c, int k, FrictionSource source)
{
    const CQzApp& app = *c.app;
    const CStartEngine& e = *c.e;
    const int kind = app.m_reinforcementKind;
    const bool geosynthetic = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;
    const bool analysis = source == FrictionSource::Run && app.m_mode != MODE_DESIGN;
    const bool singleType =
        app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    double rc = 1.0;
    // Layouts with a single type read the first entry or the single metal spacing and ignore the
    // per-layer codes. Widths are in mm, so a 50 mm strip every 0.75 m gives rc 0.067; a zero
    // spacing counts as full coverage.
    if (!analysis && singleType) {
        if (geosynthetic) rc = std::min(app.m_geosynRc[0], 1.0);
        else if (kind == REINF_METAL_MAT) rc = DivideOr(app.m_metalWidthBMats * 0.001, app.m_metalShMats, 1.0);
        else rc = DivideOr(app.m_metalWidthBStrips * 0.001, app.m_metalShStrips, 1.0);
    } else {
        const int t = TypeIndex(geosynthetic ? (analysis ? app.m_geoLayerTypeAnl[k - 1] : app.m_geoLayerType[k - 1])
                                             : (analysis ? app.m_metalLayerTypeAnl[k - 1] : app.m_metalLayerType[k - 1]));
        const double sh = analysis ? app.m_metalLayerShAnl[k - 1] : app.m_metalLayerSh[k - 1];
        if (geosynthetic) {
            rc = std::min(analysis ? app.m_geosynRcAnl[t] : app.m_geosynRc[t], 1.0);
        } else if (kind == REINF_METAL_MAT || kind == REINF_METAL_STRIP) {
            const int row = kind == REINF_METAL_MAT ? 0 : 1;
            const double b = analysis ? app.m_metalTypeWidthBAnl[row][t] : app.m_metalTypeWidthB[row][t];
            rc = DivideOr(b * 0.001, sh, 1.0);
        }
    }
    // Comes last so that the user's value replaces any computed ratio; a length search never sees
    // it.
    if (source == FrictionSource::Run && app.m_rcPerElevation == 1) rc = app.m_layerRcInput[k - 1];
    const double tanPhiR = TanD(app.m_phiReinforced);
    // Soil and interface friction are averaged by coverage and capped at the soil's own: with
    // tangents 0.6 and 0.4 and rc 0.5 the result is 0.5, while an interface of 0.7 would give 0.65
    // and is cut to 0.6.
    return std::min(tanPhiR * (1.0 - rc) + TanD(e.m_layerRho[k - 1]) * rc, tanPhiR);
}

// ---- Seismic inertia.

InertiaZone LevelInertiaZone(const CStartEngine& e, bool superimposed, double Hk, double xb, double xo, double xS,
                             double S, double Ht, double gammaR, bool withBench)
{
    InertiaZone zone;
    // A level exactly at Ht belongs to the upper tier, as in MakeLevelFrame, so tier and offset
    // agree.
    zone.tier = superimposed ? (Hk > Ht ? TierOfLevel::Lower : TierOfLevel::Upper) : TierOfLevel::Ordinary;
    zone.Hk = Hk;
    zone.xb = xb;
    zone.xo = xo;
    zone.xS = xS;
    zone.S = S;
    zone.Ht = Ht;
    zone.gammaR = gammaR;
    if (withBench) {
        zone.benchArea = e.m_benchSoilArea;
        zone.benchArmY = e.m_benchSoilArmY;
        zone.voidArea = e.m_benchVoidArea;
        zone.voidArmY = e.m_benchVoidArmY;
    }
    return zone;
}

void SlopedZoneHeight(InertiaZone& z, double tanBeta)
{
    const double den = 1.0 - 0.5 * tanBeta;
    // Solves hb = Hk + tanBeta * (hb / 2 - xb - xo) for hb. With Hk 6 m, tanBeta 0.4 and no
    // set-backs, hb is 7.5 m and the width 3.75 m; a rise S of 1 m caps hb at 7 m.
    z.hb = DivideOr(z.Hk - tanBeta * z.xb - tanBeta * z.xo, den, z.Hk + z.S);
    // The test on den also catches slopes with tanBeta of 2 or more, where the equation has no
    // usable positive solution.
    if (z.Hk + z.S < z.hb || den <= kTinyDivisor) {
        z.hb = z.Hk + z.S;
        z.broken = true;
    }
    z.w = z.hb / 2.0;
}

// ---- Bearing capacity.

FoundationFactors FoundationBearingFactors(const CStartEngine& e, double slopeWidth)
{
    const CQzApp& app = e.App();
    FoundationFactors f;
    f.gammaPrime = app.m_gammaFoundation;
    if (app.m_foundationWaterOption == FOUNDATION_WATER_AT_BASE) f.gammaPrime -= app.m_gammaWater;
    double phiStar = app.m_phiFoundation;
    f.cStar = app.m_cFoundation;
    // Local shear takes two thirds of the cohesion and of the tangent, not of the angle: 30
    // degrees becomes about 21.
    if (app.m_bearingShearMode == BEARING_LOCAL_SHEAR) {
        f.cStar = 2.0 * app.m_cFoundation / 3.0;
        phiStar = AtanD(2.0 / 3.0 * TanD(app.m_phiFoundation));
    }
    const double tanPhi = TanD(phiStar);
    const double tq = TanD(45.0 + phiStar / 2.0);
    f.Nq = std::exp(kBearingPi * tanPhi) * tq * tq;
    // At zero friction the quotient would be 0 / 0, so its limit, pi + 2 or about 5.14, is used.
    f.Nc = app.m_phiFoundation >= 0.0001 ? (f.Nq - 1.0) / tanPhi : kBearingPi + 2.0;
    f.Ngamma = 2.0 * (f.Nq + 1.0) * tanPhi;
    if (IsMethod5Or6(app.m_designMethod)) {
        if (app.m_frontSoilSloping == 1) {
            const double r = e.InterpolateBearingFactor(slopeWidth);
            f.Nc *= r;
            f.Ngamma *= r;
        }
    } else {
        // Dividing by 5.14 turns the returned value into a ratio: 5.14 leaves Nc as it is, and 4.0
        // scales it by 0.78.
        f.Nc = f.Nc / 5.14 * e.SlopeBearingFactorNc();
        f.Ngamma *= e.SlopeBearingFactorNgamma();
    }
    return f;
}

double UltimateBearing(const CQzApp& app, const FoundationFactors& f, double width, double qultGiven,
                       bool withEmbedment)
{
    // A given capacity bypasses the factors, the width and the embedment term altogether.
    if (app.m_foundationWaterOption == FOUNDATION_QULT_GIVEN) return qultGiven;
    double q = 0.5 * width * f.gammaPrime * f.Ngamma + f.cStar * f.Nc;
    if (withEmbedment && app.m_ncmaActive == 1) q += f.gammaPrime * app.m_embedment * f.Nq;
    return q;
}

// Sums ten slices from the top of the loaded height down. With zTop 8 m and u 1 m, hz is 6 m, and
// slice 5 has a spread width of 3.5 m.
PointThrust PointLoadAtBase(double P, double zTop, double u, double ka, double floorDepth)
{
    PointThrust p;
    const double hz = std::max(zTop - 2.0 * u, 0.0);
    double moment = 0.0;
    for (int i = 0; i < 10; ++i) {
        // A load right behind the block would spread over no width at all:
        // as at the levels, a slice narrower than 0.01 m takes the floor.
        double width = hz / 10.0 * i / 2.0 + 2.0 * u;
        if (width < 0.01) width = floorDepth;
        const double sigma = DivideOr(P, width * zTop, 0.0);
        const double slice = hz / 10.0 * sigma * ka;
        p.force += slice;
        // Each slice's arm is taken to its upper edge: with hz 5 m, slice 3 acts 3.5 m above the
        // base.
        moment += (1.0 - i / 10.0) * hz * slice;
    }
    p.arm = p.force > 0.00001 ? moment / p.force : 0.0;
    return p;
}

} // namespace engine
