// Direct sliding of the reinforced mass along its base and along every
// reinforcement layer, static and seismic.

#include "engine/CStartEngine.h"

#include "app/state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ExternalLevel.h"
#include "engine/SeismicInertia.h"

#include <algorithm>
#include <cmath>

using namespace engine;

double CStartEngine::PointSliceFloorDepth() const
{
    const int n = LayerCount();
    const double top = n > 0 ? m_runElevation[n - 1] : 0.0;
    return std::max((App().m_runHeight - top) / 2.0, 0.01);
}

void CStartEngine::ComputeLayerRho()
{
    CQzApp& app = App();
    std::fill(m_layerRho, m_layerRho + 100, 0.0);
    const bool analysis = app.m_mode != MODE_DESIGN;
    const bool singleType =
        app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    const int kind = app.m_reinforcementKind;
    const int n = LayerCount();
    for (int i = 0; i < n; ++i) {
        if (kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE) {
            if (analysis) m_layerRho[i] = app.m_geosynRhoAnl[TypeIndex(app.m_geoLayerTypeAnl[i])];
            else m_layerRho[i] = singleType ? app.m_geosynRho[0] : app.m_geosynRho[TypeIndex(app.m_geoLayerType[i])];
            continue;
        }
        int t;
        if (analysis) t = TypeIndex(app.m_metalLayerTypeAnl[i]);
        else t = singleType ? 0 : TypeIndex(app.m_metalLayerType[i]);
        double top = 0.0, deep = 0.0;
        if (kind == REINF_METAL_STRIP && app.m_steelStripSurface == STEEL_STRIP_RIBBED) {
            top = analysis ? app.m_metalRhoTopRibbedAnl[t] : app.m_metalRhoTopRibbed[t];
            deep = analysis ? app.m_metalRho6mRibbedAnl[t] : app.m_metalRho6mRibbed[t];
        } else if (kind == REINF_METAL_STRIP && app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
            top = analysis ? app.m_metalRhoTopSmoothAnl[t] : app.m_metalRhoTopSmooth[t];
            deep = analysis ? app.m_metalRho6mSmoothAnl[t] : app.m_metalRho6mSmooth[t];
        } else if (kind == REINF_METAL_MAT) {
            top = analysis ? app.m_metalRhoTopMatsAnl[t] : app.m_metalRhoTopMats[t];
            deep = analysis ? app.m_metalRho6mMatsAnl[t] : app.m_metalRho6mMats[t];
        }
        // rho falls linearly from its top value to its value at 6 m depth.
        const double z = m_modelHeight - m_runElevation[i];
        m_layerRho[i] = z < 6.0 ? top - (top - deep) * z / 6.0 : deep;
    }
}

namespace {

// Everything of one level that the static and the seismic check share.
struct SlidingLevel {
    int k = 0;
    double Hk = 0, Lk = 0, zk = 0, xb = 0, xo = 0, Le = 0, h = 0, AN = 0;
    double Ps = 0, Pq = 0, PsArm = 0, PqArm = 0;
    double U2 = 0, U2K = 0, U1 = 0, hw2 = 0;
    LevelLoadResults loads;
    double Fh[2] = {};  // horizontal loads after the depth test
    double PH = 0;      // horizontal sum of the thrusts and lateral load forces
    // Vertical forces on the sliding plane.
    double W0 = 0, W1 = 0, WF = 0, W2 = 0, W3 = 0, WN = 0, WB = 0, QD = 0, VL = 0, WA = 0, WV = 0;
    double VW() const { return W0 + W1 + W2 + W3 + WB + WA + WV; }
    double uplift(double gammaW) const { return gammaW * hw2 * Lk; }
};

struct SlidingContext {
    CStartEngine* e = nullptr;
    CQzApp* app = nullptr;
    WallKind kind = WallKind::Simple;
    bool ncma = false;
    double H = 0, delta = 0, cosDelta = 1, sinDelta = 0;
    double beta = 0, omega = 0, S = 0, XS = 0, xS = 0, tanBeta = 0, tanOmega = 0, fN = 1;
    double hp = 0, Ht = 0, gammaR = 0, gammaT = 0;
};

SlidingContext MakeContext(CStartEngine& e)
{
    SlidingContext c;
    CQzApp& app = e.App();
    c.e = &e;
    c.app = &app;
    c.kind = WallKindOf(app);
    c.ncma = app.m_ncmaActive == 1;
    c.H = app.m_runHeight;
    c.delta = app.m_runSlopeAngleKa;
    if (c.ncma) c.delta = std::max(std::min(app.m_phiRetained, app.m_phiReinforced) - app.m_runBatter, 0.0);
    c.cosDelta = CosD(c.delta);
    c.sinDelta = SinD(c.delta);
    c.beta = e.m_modelBackslope;
    c.omega = e.m_modelBatter;
    c.S = e.m_modelBackslopeRise;
    c.XS = e.m_modelBackslopeRun;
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

// level-geometry, rear-height and earth-thrust; qSum is the surcharge of
// the thrust (kPa).
void LevelGeometryAndThrust(const SlidingContext& c, int k, double qSum, SlidingLevel& v)
{
    CStartEngine& e = *c.e;
    const CQzApp& app = *c.app;
    v.k = k;
    v.zk = k == 0 ? 0.0 : e.m_runElevation[k - 1];
    v.Hk = c.H - v.zk;
    v.Lk = k == 0 ? app.m_layoutUniformLength : app.m_layoutLength[k - 1];
    v.xb = c.tanOmega * v.Hk;
    v.xo = (c.kind == WallKind::Superimposed && v.Hk <= c.Ht) ? 0.0 : e.m_upperOffset;
    v.Le = v.Lk - v.xb - v.xo;
    v.h = e.GroundHeightAt(v.Lk, v.xb, v.xo, v.Hk, 1);
    if (c.ncma) {
        const double Wu = app.m_blockDepthWu;
        const double x1 = v.Lk - Wu;
        v.Le = v.Lk - v.xo - Wu;
        if (v.Le <= 0.0) v.Le = 0.001;
        v.h = e.GroundHeightAt(x1, v.xb, v.xo, v.Hk, 2);
        const double xp = DivideOr(x1, 1.0 - c.tanBeta * c.tanOmega, x1);
        const double hx = e.GroundHeightAt(xp, v.xb, v.xo, v.Hk, 2);
        if (hx - v.Hk > c.S && c.beta > 0.001 && c.S > 0.01) {
            const double a = std::max(hx - v.Hk - c.S, 0.0);
            const double b = hx - v.Hk <= 0.0001 ? 0.0 : xp * a / (hx - v.Hk);
            v.AN = -a * b / 2.0;
        }
    }

    const double ka = e.m_modelKa;
    const double h = v.h;
    v.Ps = 0.5 * c.gammaT * h * h * ka;
    v.PsArm = h / 3.0;
    v.Pq = qSum * h * ka;
    v.PqArm = h / 2.0;
    if (c.kind == WallKind::Simple && app.m_waterExists == 1) {
        v.hw2 = std::max(app.m_waterHw2 - v.zk, 0.0);
        const double hw1 = std::max(app.m_waterHw1 - v.zk, 0.0);
        v.U2 = 0.5 * app.m_gammaWater * v.hw2 * v.hw2;
        v.U2K = v.U2 * ka;
        v.U1 = 0.5 * app.m_gammaWater * hw1 * hw1;
    } else if (c.kind == WallKind::Abutment) {
        const double ha = c.hp + h;
        v.Ps = 0.5 * c.gammaT * ha * ha * ka;
        v.PsArm = ha / 3.0;
        const double d = app.m_abutD;
        if (d <= v.Lk) {
            v.Pq = qSum * ha * ka;
            v.PqArm = ha / 2.0;
        } else {
            const double hq = ha - 2.0 * (d - v.Lk);
            v.Pq = qSum * hq * ka;
            if (v.Pq < 0.0001) v.Pq = 0.0;
            v.PqArm = std::max(hq, 0.0) / 2.0;
        }
    } else if (c.kind == WallKind::BackToBack && e.m_lengthAtHalfDistance == 1) {
        v.Ps = v.Pq = 0.00001;
    }
}

// point-load: the point load behind the block adds a lateral force only.
void LevelPointLoad(const SlidingContext& c, SlidingLevel& v)
{
    CStartEngine& e = *c.e;
    const double xP = e.m_modelPointD;
    if (e.m_modelHasPointLoad != 1 || !(1.005 * v.Lk < xP + v.xb + v.xo)) return;
    const double hP = c.XS <= xP ? v.Hk + c.S : v.Hk + xP * c.tanBeta;
    const double a = xP + v.xb + v.xo - v.Lk;
    const double hLoaded = std::max(hP - 2.0 * a, 0.0);
    PointLoadSlices(v.loads, e.m_modelPointPv, hP, hLoaded, e.m_modelKa, e.PointSliceFloorDepth(),
                    [&](int i) { return 2.0 * a + i * hLoaded / 20.0; });
}

// horizontal-loads: both loads; a load deeper than the level does not act on it.
void LevelHorizontalLoads(const SlidingContext& c, SlidingLevel& v)
{
    CStartEngine& e = *c.e;
    if (c.kind == WallKind::Abutment) e.ComputeAbutmentFootingEccentricity();
    CollectHorizontal(e, v.loads, v.Hk, v.xb, v.Lk, v.xo);
    for (int m = 0; m < 2; ++m)
        v.Fh[m] = v.Hk >= e.m_modelHoriz[m].m_modelHorizZh ? v.loads.horizForce[m] : 0.0;
}

// vertical-forces; qDeadOnBlock is the dead surcharge without its factor (kPa).
void LevelVerticalForces(const SlidingContext& c, double qDeadOnBlock, SlidingLevel& v)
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

// Coverage ratio of layer k (1-based) and the friction coefficient of its plane.
double LevelFriction(const SlidingContext& c, int k)
{
    const CQzApp& app = *c.app;
    const CStartEngine& e = *c.e;
    const int kind = app.m_reinforcementKind;
    const bool geosynthetic = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;
    const bool analysis = app.m_mode != MODE_DESIGN;
    const bool singleType =
        app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    double rc = 1.0;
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
    if (app.m_rcPerElevation == 1) rc = app.m_layerRcInput[k - 1];
    const double tanPhiR = TanD(app.m_phiReinforced);
    return std::min(tanPhiR * (1.0 - rc) + TanD(e.m_layerRho[k - 1]) * rc, tanPhiR);
}

// P_sw of FHWA-NHI-10-024 metal walls on a bridge abutment.
double AbutmentSelfWeight(const SlidingContext& c)
{
    const CQzApp& app = *c.app;
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024 && IsMetalReinforcement(app.m_reinforcementKind) &&
        c.kind == WallKind::Abutment)
        return app.m_abutPvSw;
    return 0.0;
}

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

void CStartEngine::CheckDirectSliding()
{
    CQzApp& app = App();
    for (int k = 0; k < kLevelSlots; ++k) {
        app.m_slidingResistStatic[k] = app.m_slidingDriveStatic[k] = 0.0;
        app.m_slidingResistSeismic[k] = app.m_slidingDriveSeismic[k] = 0.0;
        app.m_slidingFsStatic[k] = app.m_slidingFsSeismic[k] = 0.0;
    }
    const SlidingContext c = MakeContext(*this);
    const int method = app.m_designMethod;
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
        v.PH = DivideOr(v.Pq, gEH, v.Pq) + v.Ps;
        CollectStripAndIsolated(*this, v.loads, v.xb, v.xo, v.Lk, v.Hk, 0);
        for (int j = 0; j < 3; ++j) v.PH += v.loads.stripH[j] + v.loads.isoH[j];
        LevelPointLoad(c, v);
        v.PH += v.loads.pointH;
        LevelHorizontalLoads(c, v);
        if (m_lengthAtHalfDistance == 1) v.PH = 0.0001;
        double Dk = v.PH * c.cosDelta + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) + v.U2 - v.U2K - v.U1;
        LevelVerticalForces(c, DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge), v);

        const double u = v.uplift(app.m_gammaWater);
        const double vertical = v.PH * c.sinDelta + v.VW() + v.QD + v.VL;
        const double N = v.PH * c.sinDelta * gEH + v.VW() * gEV + v.VL * DivideOr(gEH, gES, 1.0) + v.QD +
                         AbutmentSelfWeight(c);
        double R;
        if (k == 0) {
            double Rf, Rr;
            if (c.ncma) {
                const double VN = v.W0 + v.W1 + v.WF + v.W2 + v.W3 + v.WN + v.QD + v.VL + v.WA + v.WV;
                Rf = app.m_cFoundation * v.Lk + VN * tf;
                Rr = VN * tr;
            } else if (lrfd) {
                const double phiS = app.m_rfSlidingSoilStatic;
                Rf = (app.m_cFoundation * v.Lk + N * tf) * phiS - u * tf;
                Rr = N * tr * phiS - u * tr;
            } else {
                Rf = app.m_cFoundation * v.Lk + vertical * tf - u * tf;
                Rr = vertical * tr - u * tr;
            }
            R = std::min(Rf, Rr);
        } else {
            const double mu = LevelFriction(c, k);
            if (c.ncma) {
                R = (v.W0 + v.W1 + v.W2 + v.W3 + v.QD + v.VL + v.WA + v.WV) * mu + app.m_bulgUltCapacity[k - 1];
            } else if (lrfd) {
                R = N * mu * app.m_rfSlidingReinfStatic - u * mu;
            } else {
                R = vertical * mu - u * mu;
            }
        }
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

double CStartEngine::ComputeKaeMononobeOkabe(int level, double H, double h, int store)
{
    CQzApp& app = App();
    const double A = app.m_seismicA;
    const double theta = AtanD(A <= 0.45 ? (1.45 - A) * A : A);
    const double phi = app.m_phiReinforced;
    double delta, omega;
    if (app.m_externalDeltaUserSpecified == 0 || app.m_ncmaActive == 1) {
        delta = 2.0 * phi / 3.0;
        omega = m_modelBatter;
    } else {
        delta = app.m_externalDelta;
        omega = 0.0;
    }
    const double i = m_modelSlopeAngleSeismic;
    const double dK = std::fabs(MononobeOkabeKae(phi, theta, delta, omega, i) - MononobeOkabeKae(phi, 0.0, delta, omega, i));
    if (store == 1 && level >= 0 && level < kLevelSlots)
        app.m_seisInertiaIncrement[level] = (0.8 * h - DivideOr(0.3 * h * h, H, 0.0)) * dK * m_modelGamma * H;
    return dK;
}

void CStartEngine::CheckDirectSlidingSeismic()
{
    CQzApp& app = App();
    const SlidingContext c = MakeContext(*this);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method) && !c.ncma;
    const bool m34 = lrfd && IsMethod3Or4(method);
    const bool m56 = lrfd && IsMethod5Or6(method);
    const double gLS = lrfd ? app.m_lfLsStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gLSs = lrfd ? app.m_lfLsSeismic : 1.0;
    const double gESs = lrfd ? app.m_lfEsSeismic : 1.0;
    double gEHs = lrfd ? app.m_lfEhSeismic : 1.0;
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;
    const double gEVs = app.m_lfEvSlidingSeismic;
    if (m56) gEHs = 1.0;

    // seismic-coefficients
    const double am = SeismicCoefficientAm(app);
    app.m_seismicAmResult = am;
    double kh = ComputeSeismicKh(app);
    if (c.ncma) {
        app.m_seismicAmResult = app.m_seismicA / 2.0;
        app.m_seismicKhExternalResult = app.m_seismicA;
        kh = app.m_seismicA / 2.0;
    }
    const double theta = AtanD(kh);

    double qL = m_modelLiveSurcharge, qD = m_modelDeadSurcharge;
    if (m56) {
        qL = DivideOr(m_modelLiveSurcharge, gLS, m_modelLiveSurcharge) * gLSs;
        qD = DivideOr(m_modelDeadSurcharge, gES, m_modelDeadSurcharge) * gESs;
    }
    const int n = LayerCount();
    const double tf = TanD(app.m_phiFoundation);
    const double tr = TanD(app.m_phiReinforced);
    const double Wu = app.m_blockDepthWu;
    const double ka = m_modelKa;
    // NCMA: the inertia zone of the base rises with the slope from half the height.
    const double hb0 = c.H + DivideOr((c.H / 2.0 - Wu - m_upperOffset) * c.tanBeta, 1.0 - c.tanOmega * c.tanBeta, 0.0);

    for (int k = 0; k <= n; ++k) {
        SlidingLevel v;
        LevelGeometryAndThrust(c, k, qL + qD, v);
        v.PH = DivideOr(v.Pq, gEHs, v.Pq);

        // inertia-zone
        InertiaZone zone;
        const bool superimposed = c.kind == WallKind::Superimposed;
        zone.tier = superimposed ? (v.Hk > c.Ht ? TierOfLevel::Lower : TierOfLevel::Upper) : TierOfLevel::Ordinary;
        zone.ncma = c.ncma;
        zone.Hk = v.Hk;
        zone.xb = v.xb;
        zone.xo = v.xo;
        zone.xS = c.xS;
        zone.S = c.S;
        zone.Ht = c.Ht;
        zone.gammaR = c.gammaR;
        zone.gammaU = app.m_blockUnitWeight;
        zone.Wu = Wu;
        if (c.ncma) {
            // A zone broken at the base is capped at the crest height, as the
            // broken zones of the other walls are.
            zone.hb = k == 0 ? hb0 : hb0 - v.zk;
            zone.broken = k == 0 && c.H + c.S <= hb0;
            if (zone.broken) zone.hb = c.H + c.S;
            zone.w = c.H / 2.0;
        } else {
            const double den = 1.0 - 0.5 * c.tanBeta;
            zone.hb = DivideOr(v.Hk - c.tanBeta * v.xb - c.tanBeta * v.xo, den, v.Hk + c.S);
            if (v.Hk + c.S < zone.hb || den <= kTinyDivisor) {
                zone.hb = v.Hk + c.S;
                zone.broken = true;
            }
            zone.w = zone.hb / 2.0;
        }
        const bool abutSeat = c.kind == WallKind::Abutment && m_modelHasHorizontalLoad == 1;
        if (!abutSeat) {
            zone.benchArea = m_benchSoilArea;
            zone.benchArmY = m_benchSoilArmY;
            zone.voidArea = m_benchVoidArea;
            zone.voidArmY = m_benchVoidArmY;
        }
        ComputeInertiaZone(zone);
        const double hb = zone.hb;
        const double Fab = abutSeat ? m_modelStripDead[0] * kh : 0.0;
        const double PIR = kh * zone.weight;
        const double yIR = ArmOf(kh * zone.moment, PIR);
        const double I = PIR + Fab;

        // seismic-thrust
        double hK = 0.0;
        if (IsMethod5Or6(method)) hK = (v.xb + c.XS < v.Lk) ? v.Hk + c.S : v.Hk + c.tanBeta * (v.Lk - v.xb);
        double KAE = 0.0, dP = 0.0;
        const bool abutIgnored =
            c.kind == WallKind::Abutment && method == METHOD_AASHTO_2017 && app.m_abutmentIgnoredInPae == 1;
        if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL &&
            app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) {
            KAE = ComputeSeismicThrust(app, hb / 2.0, THRUST_SEISMIC);
            const double KA = ComputeSeismicThrust(app, hb / 2.0, THRUST_STATIC);
            dP = 0.5 * c.gammaT * hb * hb * std::fabs(KAE - KA);
        } else if (!c.ncma && app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020 &&
                   app.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
            KAE = ComputeSeismicThrust(app, v.Lk, THRUST_SEISMIC);
            ComputeSeismicThrust(app, v.Lk, THRUST_STATIC);
            const double hT = abutIgnored ? hK + c.hp : hK;
            dP = 0.5 * c.gammaT * hT * hT * KAE;
        } else {
            double deltaK, omegaK, i;
            if (app.m_externalDeltaUserSpecified == 0 || c.ncma) {
                deltaK = c.ncma ? std::min(app.m_phiRetained, app.m_phiReinforced) : m_modelSlopeAngleSeismic;
                omegaK = IsMethod5Or6(method) ? 0.0 : c.omega;
                i = m_modelSlopeAngleSeismic;
            } else {
                deltaK = app.m_externalDelta;
                omegaK = 0.0;
                i = (app.m_kaKaeMethod == KAKAE_COULOMB && app.m_kaSlopeAngleOption == KA_ANGLE_I)
                        ? m_modelSlopeAngleSeismic
                        : c.beta;
            }
            KAE = MononobeOkabeKae(m_modelPhi, theta, deltaK, omegaK, i);
            const double KA = MononobeOkabeKae(m_modelPhi, 0.0, deltaK, omegaK, i);
            const double dK = std::fabs(KAE - KA);
            app.m_dKae = dK;
            app.m_kae = KAE;
            if (IsMethod5Or6(method) && app.m_kaKaeMethod == KAKAE_USER) {
                KAE = app.m_userKae;
                app.m_kae = KAE;
                app.m_kaeZero = app.m_userKa;
            }
            if (c.ncma) {
                const double hz = k == 0 ? v.h : v.h + v.zk;
                dP = (0.8 * v.h - DivideOr(0.3 * v.h * v.h, hz, 0.0)) * dK * c.gammaT * hz;
                ComputeKaeMononobeOkabe(k, c.H, v.Hk, 1);
            } else if (method == METHOD_AASHTO_2017 && c.kind == WallKind::Abutment) {
                const double hT = app.m_abutmentIgnoredInPae == 1 ? hK + c.hp : hK;
                dP = 0.5 * c.gammaT * hT * hT * KAE;
            } else if (method == METHOD_AASHTO_2017) {
                dP = 0.5 * c.gammaT * hb * hb * KAE;
            } else {
                dP = 0.5 * c.gammaT * hb * hb * dK;
            }
        }
        if (c.kind == WallKind::BackToBack && (app.m_b2bDistanceW <= 2.0 * v.Lk || m_lengthAtHalfDistance == 1))
            dP = 0.0;
        v.PH += 0.5 * dP;

        // strip-loads, isolated-loads, seismic-load-shares
        CollectStripAndIsolated(*this, v.loads, v.xb, v.xo, v.Lk, v.Hk, 1);
        if (m56) {
            for (int j = 0; j < 3; ++j) {
                const double rs = app.m_stripPvDead[j] / (app.m_stripPvDead[j] + app.m_stripPvLive[j] + 0.0001);
                const double ri = app.m_isoPvDead[j] / (app.m_isoPvDead[j] + app.m_isoPvLive[j] + 0.0001);
                v.loads.stripH[j] *= (1.0 - rs) * DivideOr(gLSs, gLS, 1.0) + rs * DivideOr(gESs, gES, 1.0);
                v.loads.isoH[j] *= (1.0 - ri) * DivideOr(gLSs, gLS, 1.0) + ri * DivideOr(gESs, gES, 1.0);
            }
        }
        double LH = 0.0;
        for (int j = 0; j < 3; ++j) LH += v.loads.stripH[j] + v.loads.isoH[j];
        LevelPointLoad(c, v);
        if (m56) v.loads.pointH *= DivideOr(gESs, gES, 1.0);
        LH += v.loads.pointH;
        v.PH += LH;
        LevelHorizontalLoads(c, v);
        double horizConverted[2] = {v.loads.horizForce[0], v.loads.horizForce[1]};
        if (m56) {
            for (int m = 0; m < 2; ++m) {
                horizConverted[m] *= DivideOr(gESs, gES, 1.0);
                v.Fh[m] *= DivideOr(gESs, gES, 1.0);
            }
        }

        // soil-thrust-seismic
        if (m56) v.Ps = DivideOr(v.Ps, ka, 0.0) * KAE;
        v.PH += v.Ps;

        // driving-force
        if (m_lengthAtHalfDistance == 1) v.PH = 0.0;
        const double Dk = I + v.PH * c.cosDelta + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) + v.U2 - v.U2K - v.U1;

        // vertical-forces, base-resistance, level-resistance
        LevelVerticalForces(c, DivideOr(qD, gES, qD), v);
        const double u = v.uplift(app.m_gammaWater);
        const double psw = AbutmentSelfWeight(c);
        double N = 0.0;
        if (m34) {
            N = 0.5 * dP * c.sinDelta * gEQ + (v.PH - 0.5 * dP) * c.sinDelta * gEHs + v.VW() * gEVs +
                v.VL * DivideOr(gEHs, gES, 1.0) + v.QD + psw;
        } else if (m56) {
            N = v.VW() * gEVs + DivideOr(v.VL, gES, v.VL) + v.QD;
        }
        const double vertical = v.PH * c.sinDelta + v.VW() + v.QD + v.VL;
        double R, mu;
        if (k == 0) {
            double Rf, Rr;
            if (c.ncma) {
                const double VN = v.W0 + v.W1 + v.WF + v.W2 + v.W3 + v.WN + v.QD + v.VL + v.WA + v.WV;
                Rf = app.m_cFoundation * v.Lk + VN * tf;
                Rr = VN * tr;
            } else if (lrfd) {
                const double phiSs = app.m_rfSlidingSoilSeismic;
                Rf = (app.m_cFoundation * v.Lk + N * tf) * phiSs - u * tf;
                Rr = N * tr * phiSs - u * tr;
            } else {
                Rf = app.m_cFoundation * v.Lk + vertical * tf - u * tf;
                Rr = vertical * tr - u * tr;
            }
            R = std::min(Rf, Rr);
            mu = std::min(tr, tf);
        } else {
            mu = LevelFriction(c, k);
            if (c.ncma) R = (v.W0 + v.W1 + v.W2 + v.W3 + v.QD + v.VL + v.WA + v.WV) * mu + app.m_bulgUltCapacity[k - 1];
            else if (lrfd) R = N * mu * app.m_rfSlidingReinfSeismic - u * mu;
            else R = vertical * mu - u * mu;
        }

        // seismic-ratio
        double F, demand;
        if (m34) {
            const double halfThrust = 0.5 * dP * c.cosDelta;
            demand = (halfThrust + I) * gEQ + (Dk - I - halfThrust) * gEHs;
            F = CapacityRatio(R, demand);
        } else if (m56) {
            const double PsSt = app.m_slidingDetailStatic.array[7][k];
            const double PqSt = app.m_slidingDetailStatic.array[8][k];
            const double A = PsSt + PqSt + LH + DivideOr(v.Fh[0] + v.Fh[1], gEH, 0.0) * c.cosDelta;
            const double B = (Dk - I - 0.5 * dP * c.cosDelta) * gEQ + PqSt * c.cosDelta + LH * c.cosDelta;
            const double shearB = DivideOr(B, c.cosDelta, 0.0) * c.sinDelta * mu + R;
            const double dem[3] = {I / 2.0 + B, B / 2.0 + I, A * c.cosDelta + I};
            const double num[3] = {shearB, shearB, A * c.sinDelta * mu + R};
            int pick = 0;
            F = CapacityRatio(num[0], dem[0]);
            for (int i = 1; i < 3; ++i) {
                const double Fi = CapacityRatio(num[i], dem[i]);
                if (Fi < F) {
                    F = Fi;
                    pick = i;
                }
            }
            demand = dem[pick];
            app.m_slidingDetailSeismicB.array[0][k] = PsSt;
            app.m_slidingDetailSeismicB.array[1][k] = dP;
            app.m_slidingDetailSeismicB.array[2][k] = I - Fab * gEQ;
        } else {
            demand = Dk;
            F = CapacityRatio(R, Dk);
        }
        app.m_slidingResistSeismic[k] = R;
        app.m_slidingDriveSeismic[k] = std::fabs(F) > kTinyDivisor ? R / F : demand;
        app.m_slidingFsSeismic[k] = F;

        // detail-store
        app.m_slidingDetailSeismicA.array[0][k] = hb;
        app.m_slidingDetailSeismicA.array[1][k] = v.h;
        app.m_slidingDetailSeismicA.array[2][k] = dP * gEQ;
        app.m_slidingDetailSeismicA.array[3][k] = yIR;
        app.m_slidingDetailSeismicA.array[4][k] = PIR * gEQ;
        double stripF[3], isoF[3];
        for (int j = 0; j < 3; ++j) {
            stripF[j] = v.loads.stripH[j] * gEHs;
            isoF[j] = v.loads.isoH[j] * gEHs;
        }
        const double soil = m56 ? app.m_slidingDetailStatic.array[7][k] * gEQ : v.Ps * gEHs;
        StoreSlidingDetail(app.m_slidingDetailSeismic, v, soil, horizConverted, v.loads.pointH * gEHs, stripF, isoF);
    }
    RefreshMemberValuesFromControls();
}
