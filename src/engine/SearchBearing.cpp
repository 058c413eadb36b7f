// DESIGN-mode length searches for bearing capacity with eccentricity at the
// base, static and seismic, with the seismic thrust and inertia of the
// reinforced block they use; and the stop of every length search at its
// bound.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ExternalForces.h"
#include "engine/LengthSearch.h"
#include "engine/SeismicInertia.h"
#include "notes/NotesWarnings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr double kThird6 = 0.333333;
// The smallest effective width a bearing trial divides by.
constexpr double kLeastWidth = 0.000001;

// What differs between the trials of the searches on the base.
struct BaseSetup {
    bool water = true;          // the water terms act
    bool seismic = false;       // loads called with the seismic flag
    double lateralDivisor = 1;  // the loads' lateral forces are divided by it
    bool convert56 = false;     // methods 5 and 6: loads turned to their seismic factors
    double gLS = 1, gES = 1, gLSs = 1, gESs = 1;
    double qL = 0, qD = 0;      // kPa
    bool frontCaseC = false;    // the lower block alone while L < b + D (else while L < D)
    bool surchargeInCaseC = false;
    bool clampAbutSurcharge = true;
    // Where the block's end starts counting as beyond the slope: at the run
    // of the slope (the checks, the eccentricity phases, the seismic search),
    // or at the run counted only from a slope of 0.001 degrees (the static
    // bearing phase).
    bool splitWithRunPrime = false;
};

// The free body of the block on the base for a trial length.
struct BaseBody {
    double L = 0, H = 0, b = 0, D = 0, Lp = 0, h = 0, hp = 0;
    double FT = 0, aT = 0, Fq = 0, aq = 0;
    double a = 0, bw = 0, Ua = 0, UK = 0, Ub = 0, uplift = 0;
    double stripT[3] = {}, stripY[3] = {}, isoT[3] = {}, isoY[3] = {};
    double Tp = 0, ap = 0, FL = 0, ML = 0;
    double Fh[2] = {}, ah[2] = {}, Mh = 0;
    double W = 0, Wx = 0, P = 0, Px = 0;
    double Psw = 0, dsw = 0;
};

void BuildBaseBody(CStartEngine& e, const BaseSetup& s, double L, BaseBody& B)
{
    CQzApp& app = e.App();
    const WallKind kind = WallKindOf(app);
    const double H = app.m_runHeight;
    const double tanOmega = TanD(e.m_modelBatter);
    const double tanBeta = TanD(e.m_modelBackslope);
    const double S = e.m_modelBackslopeRise;
    const double runP = e.m_modelBackslopeRun;
    const double X = e.m_modelBackslope >= 0.001 ? runP : 0.0;
    const double U = e.m_upperHeight + e.m_upperEmbedment;
    const bool superimposed = kind == WallKind::Superimposed;
    const double g = app.m_gammaReinforced;
    const double ka = e.m_modelKa;
    B.L = L;
    B.H = H;
    B.b = H * tanOmega;
    B.D = (superimposed && U >= H) ? 0.0 : e.m_upperOffset;
    B.Lp = L - B.b - B.D;
    B.hp = kind == WallKind::Abutment ? app.m_abutHPrime : 0.0;
    B.h = e.GroundHeightAt(L, B.b, B.D, H, 1);

    // Thrusts on the back plane.
    const double q = s.qL + s.qD;
    const double hh = B.hp + B.h;
    B.FT = 0.5 * e.m_modelGamma * hh * hh * ka;
    B.aT = hh / 3.0;
    B.Fq = q * hh * ka;
    B.aq = hh / 2.0;
    if (kind == WallKind::Abutment && app.m_abutD > L) {
        const double t = hh - 2.0 * (app.m_abutD - L);
        B.Fq = q * t * ka;
        if (B.Fq < 0.0001) B.Fq = 0.0;
        B.aq = std::max(t, 0.0) / 2.0;
    } else if (kind == WallKind::BackToBack && 2.0 * L >= app.m_b2bDistanceW) {
        B.FT = B.Fq = 0.00001;
    }
    if (s.water && kind == WallKind::Simple && app.m_waterExists == 1) {
        B.a = app.m_waterHw2;
        B.bw = app.m_waterHw1;
        B.Ua = 0.5 * app.m_gammaWater * B.a * B.a;
        B.UK = B.Ua * ka;
        B.Ub = 0.5 * app.m_gammaWater * B.bw * B.bw;
        B.uplift = app.m_gammaWater * B.a * L;
    }

    // Strip and isolated loads: dead and live on the block, lateral beyond it.
    auto share56 = [&](double dead, double live) {
        const double r = dead / (dead + live + 0.0001);
        return r * DivideOr(s.gESs, s.gES, 1.0) + (1.0 - r) * DivideOr(s.gLSs, s.gLS, 1.0);
    };
    const int seismicFlag = s.seismic ? 1 : 0;
    double stripV[3] = {}, stripIn[3] = {}, stripOut[3] = {}, isoV[3] = {}, isoIn[3] = {}, isoOut[3] = {};
    if (e.m_modelHasStripLoad == 1) {
        for (int j = 0; j < 3; ++j) {
            e.StripLoadContribution(j + 1, 2, B.b, B.D, L, runP, H, seismicFlag, 1);
            stripV[j] = e.m_stripVIn;
            stripIn[j] = e.m_stripBIn;
            stripOut[j] = e.m_stripBOut;
            B.stripT[j] = DivideOr(e.m_stripH, s.lateralDivisor, e.m_stripH);
            if (s.convert56) B.stripT[j] *= share56(app.m_stripPvDead[j], app.m_stripPvLive[j]);
            B.stripY[j] = e.m_stripHArm;
        }
    }
    if (e.m_modelHasIsolatedLoad == 1) {
        for (int j = 0; j < 3; ++j) {
            e.IsolatedLoadContribution(j + 1, 2, B.b, B.D, L, runP, H, seismicFlag, 1);
            isoV[j] = e.m_isoVIn;
            isoIn[j] = e.m_isoBIn;
            isoOut[j] = e.m_isoBOut;
            B.isoT[j] = DivideOr(e.m_isoH, s.lateralDivisor, e.m_isoH);
            if (s.convert56) B.isoT[j] *= share56(app.m_isoPvDead[j], app.m_isoPvLive[j]);
            B.isoY[j] = e.m_isoHArm;
        }
    }
    const double dp = e.m_modelPointD;
    if (e.m_modelHasPointLoad == 1 && L < dp + B.b + B.D) {
        const double zTop = runP <= dp ? H + S : H + dp * tanBeta;
        const PointThrust p = PointLoadAtBase(e.m_modelPointPv, zTop, dp + B.b + B.D - L, ka, e.PointSliceFloorDepth());
        B.Tp = p.force;
        B.ap = p.arm;
        if (s.convert56) B.Tp *= DivideOr(s.gESs, s.gES, 1.0);
    }
    for (int j = 0; j < 3; ++j) {
        B.FL += B.stripT[j] + B.isoT[j];
        B.ML += B.stripT[j] * B.stripY[j] + B.isoT[j] * B.isoY[j];
    }
    B.FL += B.Tp;
    B.ML += B.Tp * B.ap;
    if (kind == WallKind::Abutment) e.ComputeAbutmentFootingEccentricity();
    if (e.m_modelHasHorizontalLoad == 1 || e.m_isAbutment == 1) {
        for (int m = 0; m < 2; ++m) {
            e.HorizontalLoadContribution(m + 1, H, B.b, L, B.D);
            B.Fh[m] = e.m_horizLoadForce;
            if (s.convert56) B.Fh[m] *= DivideOr(s.gESs, s.gES, 1.0);
            B.ah[m] = e.m_horizLoadArm;
        }
        // A load deeper than the wall's height acts below its base.
        B.Mh = HorizontalLoadMoment(e, B.Fh, B.ah, H);
    }

    // Weights and vertical loads with their arms from the toe.
    auto weight = [&](double w, double arm) {
        B.W += w;
        B.Wx += w * arm;
    };
    auto load = [&](double p, double arm) {
        B.P += p;
        B.Px += p * arm;
    };
    const double b = B.b, D = B.D, Lp = B.Lp;
    auto loadsOnBlock = [&] {
        for (int j = 0; j < 3; ++j) {
            load(stripV[j], LoadArmOnBlock(e.m_modelStripD[j], b, D, L, stripIn[j], stripOut[j]));
            load(isoV[j], LoadArmOnBlock(e.m_modelIsoD[j], b, D, L, isoIn[j], isoOut[j]));
        }
    };
    auto lowerBlock = [&](double width) {
        weight(g * (H - U) * width, width / 2.0);
        weight(g * e.m_benchSoilArea, e.m_benchSoilArmX);
        weight(-g * e.m_benchVoidArea, e.m_benchVoidArmX);
    };
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024 && kind == WallKind::Abutment) {
        B.Psw = app.m_abutPvSw * s.gES;
        B.dsw = app.m_abutDSw;
    }
    if (kind == WallKind::Abutment) {
        const double d = app.m_abutD;
        weight(g * Lp * H, b + D + Lp / 2.0);
        if (d <= L) weight(app.m_gammaAbutmentFill * (Lp - d) * B.hp, (Lp + d) / 2.0);
        // Where the footing reaches past the block there is no surcharge on
        // it; its share beyond the block is in the reduced surcharge thrust.
        const double width = s.clampAbutSurcharge ? std::max(Lp - d, 0.0) : Lp - d;
        load(q * width, (Lp + d) / 2.0);
        load(stripV[0] - B.Psw, e.m_modelStripD[0] + b);
        return;
    }
    const double caseCEnd = s.frontCaseC ? b + D : D;
    if (superimposed && L < caseCEnd) {
        lowerBlock(L);
        // A block that ends in front of the upper tier's face carries none of
        // the surcharge (its width L' is negative there).
        if (s.surchargeInCaseC) load(q * std::max(Lp, 0.0), Lp / 2.0);
        return;
    }
    // The geometry kind decides, not a structure kind left from an earlier
    // choice of a special structure.
    if (!superimposed && L <= b) {
        if (e.m_modelBatter >= 0.001) weight(g * L * L / (2.0 * tanOmega), 2.0 * L / 3.0);
        return;
    }
    weight(g * Lp * H, b + D + Lp / 2.0);
    const double splitRun = s.splitWithRunPrime ? X : runP;
    if (b + D < L && L <= b + D + splitRun) {
        weight(g * Lp * Lp * tanBeta / 2.0, b + D + 2.0 * Lp / 3.0);
    } else {
        weight(g * X * S / 2.0, b + D + 2.0 * X / 3.0);
        const double rest = L - X - b - D;
        weight(g * S * rest, b + D + X + rest / 2.0);
    }
    weight(g * b * H / 2.0, D + 2.0 * b / 3.0);
    load(q * Lp, b + D + Lp / 2.0);
    loadsOnBlock();
    if (superimposed && U < H) lowerBlock(D);
}

// Slots 12-31 (or 32-51) of a bearing detail block.
void StoreBodySlots(double* slots, const BaseBody& B, double factor, double pointFactor)
{
    for (int j = 0; j < 3; ++j) {
        slots[j] = B.stripT[j] * factor;
        slots[3 + j] = B.stripY[j];
        slots[6 + j] = B.isoT[j] * factor;
        slots[9 + j] = B.isoY[j];
    }
    slots[12] = B.Tp * pointFactor;
    slots[13] = B.ap;
    slots[14] = B.ah[0];
    slots[15] = B.ah[1];
    slots[16] = B.Fh[0];
    slots[17] = B.Fh[1];
    slots[18] = B.aT;
    slots[19] = B.aq;
}

// The sums of the static bearing balance.
struct Balance {
    double V = 0, MR = 0, MO = 0, e = 0;
};

Balance StaticBalance(const BaseBody& B, double gEH, double gEV, double sd, double cd)
{
    Balance r;
    r.MO = B.uplift * B.L / 2.0 + B.Ua * kThird6 * B.a + B.Fq * cd * (B.hp + B.h) / 2.0 + B.Mh +
           gEH * (B.ML * cd + B.FT * cd * B.aT);
    r.MR = B.Ub * kThird6 * B.bw + B.UK * kThird6 * B.a + B.Fq * sd * B.L + gEH * (B.FT + B.FL) * sd * B.L + B.Px +
           B.Psw * B.dsw + gEV * B.Wx;
    r.V = -B.uplift + B.Fq * sd + gEH * (B.FT + B.FL) * sd + gEV * B.W + B.P + B.Psw;
    r.e = B.L / 2.0 - (r.MR - r.MO) / std::max(r.V, 0.001);
    return r;
}

} // namespace

double CStartEngine::LengthSearchBound() const { return 50.0 * App().m_runHeight; }

void CStartEngine::ShowTerminateNote()
{
    CTerminate note;
    note.DoModal();
}

void CStartEngine::StopSearchAtBound(int search, int level)
{
    if (search >= 0 && search < kSearchKinds && level >= 0 && level < 101) m_lengthUnsatisfiable[search][level] = 1;
    // One note per run: the driver runs its remaining searches after an abort.
    if (m_aborted == 0) ShowTerminateNote();
    m_aborted = 1;
}

void CStartEngine::DesignLengthForBearing(int)
{
    CQzApp& app = App();
    app.m_reqLengthBearingSeismic = 0.0;
    std::fill(m_lengthUnsatisfiable[kSearchBearingStatic], m_lengthUnsatisfiable[kSearchBearingStatic] + 101, 0);
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const double H = app.m_runHeight;
    const double R = lrfd ? app.m_cdrBearing : app.m_fsBearing;
    double E;
    if (lrfd) E = app.m_foundationMaterialLrfd == FOUNDATION_ROCK ? app.m_eLLimitRockLrfd : app.m_eLLimitSoilLrfd;
    else E = app.m_foundationMaterial == FOUNDATION_ROCK ? app.m_eLLimitRock : app.m_eLLimitSoil;
    const double gEH = lrfd ? app.m_lfEhStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gEV = lrfd ? app.m_lfEvBearingStatic : 1.0;
    const double phiB = lrfd ? app.m_rfBearingStatic : 1.0;
    // The bearing factors of the check at the base length: the front-slope
    // factor of methods 5 and 6 belongs to the length tried.
    auto factorsAt = [&](double L) { return FoundationBearingFactors(*this, L); };
    const double sd = SinD(app.m_runSlopeAngleKa), cd = CosD(app.m_runSlopeAngleKa);
    const double bound = LengthSearchBound();
    if (!SearchableHeight(H, bound)) {
        StopSearchAtBound(kSearchBearingStatic, 0);
        return;
    }

    BaseSetup setup;
    setup.qL = m_modelLiveSurcharge;
    setup.qD = m_modelDeadSurcharge;
    setup.gES = gES;
    setup.frontCaseC = true;
    double* slots = app.m_bearingSearchStatic;

    // Phase 1, eccentricity. A trial passes within the limit; the results
    // judge a base strictly inside it.
    StepSearch p1;
    p1.L = H / 1000.0;
    p1.s = H / 10.0;
    BaseBody B1;
    Balance b1;
    auto eccentricity = [&](double L, BaseBody& B, Balance& b) {
        B = BaseBody{};
        BuildBaseBody(*this, setup, L, B);
        b = StaticBalance(B, gEH, gEV, sd, cd);
    };
    while (!p1.done) {
        eccentricity(p1.L, B1, b1);
        p1.Advance(std::fabs(b1.e) <= E * B1.L, std::fabs(b1.e) < E * B1.L);
        StoreBodySlots(slots + 12, B1, 1.0, gEH);
        if (!p1.done && p1.L > bound) {
            StopSearchAtBound(kSearchBearingStatic, 0);
            return;
        }
    }
    p1.L = LengthThatMeets(p1, [&](double L) {
        BaseBody B;
        Balance b;
        eccentricity(L, B, b);
        return std::fabs(b.e) < E * L;
    });
    // The phase's stresses belong to its final length, with the last trial's e.
    double width1 = p1.L - 2.0 * std::fabs(b1.e);
    if (width1 <= 0.0) width1 = kLeastWidth;
    const double q1 = phiB * UltimateBearing(app, factorsAt(p1.L), width1, app.m_qultStatic, false);
    const double sigma1 = (b1.V + B1.uplift - app.m_gammaWater * B1.a * p1.L) / width1;

    // Phase 2, bearing capacity, without water.
    setup.water = false;
    setup.splitWithRunPrime = true;
    StepSearch p2;
    p2.L = H / 100.0;
    p2.s = H / 10.0;
    BaseBody B2;
    Balance b2;
    double q2 = 0.0, sigma2 = 0.0;
    auto bearsAt = [&](double L, BaseBody& B, Balance& b, double& q, double& sigma) {
        B = BaseBody{};
        BuildBaseBody(*this, setup, L, B);
        b = StaticBalance(B, gEH, gEV, sd, cd);
        const double width = B.L - 2.0 * std::fabs(b.e);
        q = std::max(phiB * UltimateBearing(app, factorsAt(L), width, app.m_qultStatic, false), 0.0);
        sigma = DivideOr(b.V, width, 0.0);
        // A base without an effective width, or without a downward stress on
        // it, cannot bear: its ratio is not positive.
        return width > 0.0 && sigma > 0.0 && q / sigma >= R;
    };
    while (!p2.done) {
        const bool passes = bearsAt(p2.L, B2, b2, q2, sigma2);
        p2.Advance(passes, passes);
        if (!p2.done && p2.L > bound) {
            StopSearchAtBound(kSearchBearingStatic, 0);
            return;
        }
        StoreBodySlots(slots + 32, B2, 1.0, gEH);
    }
    p2.L = LengthThatMeets(p2, [&](double L) {
        BaseBody B;
        Balance b;
        double q, sigma;
        return bearsAt(L, B, b, q, sigma);
    });

    const double L1 = std::max(p1.L, 0.0), L2 = std::max(p2.L, 0.0);
    slots[0] = slots[10] = L1;
    slots[1] = slots[11] = L2;
    slots[2] = q1;
    slots[3] = q2;
    slots[4] = sigma1;
    slots[5] = sigma2;
    slots[6] = b1.e;
    slots[7] = b2.e;
    slots[8] = b1.V;
    slots[9] = b2.V;
    const bool bearing = L2 > L1;
    app.m_bearingGoverningStatic = bearing ? "BEARCP" : "ECCENT";
    app.m_reqLengthBearingStatic = bearing ? L2 : L1;
    const BaseBody& G = bearing ? B2 : B1;
    const Balance& gb = bearing ? b2 : b1;
    app.m_bearingSearchStatic2[0] = G.FT * gEH;
    app.m_bearingSearchStatic2[1] = G.Fq;
    app.m_bearingSearchStatic2[2] = gb.V;
    app.m_bearingSearchStatic2[4] = gb.e;
    RefreshMemberValuesFromControls();
}

void CStartEngine::WedgeCoefficients(double x, WedgeMemo* memo, double& kae, double& ka)
{
    if (memo && memo->x == x) {
        kae = memo->kae;
        ka = memo->ka;
        return;
    }
    kae = WedgeCoefficient(x, THRUST_SEISMIC);
    ka = WedgeCoefficient(x, THRUST_STATIC);
    if (memo) *memo = WedgeMemo{x, kae, ka};
}

void CStartEngine::WedgeCacheDeleter::operator()(WedgeCoefficientCache* cache) const
{
    DeleteWedgeCoefficientCache(cache);
}

double CStartEngine::WedgeCoefficient(double x, int pass)
{
    if (!m_wedgeCache) m_wedgeCache.reset(NewWedgeCoefficientCache());
    return CachedSeismicThrust(*m_wedgeCache, App(), x, pass);
}

void CStartEngine::ComputeSeismicThrustAndInertia(double L) { ComputeSeismicThrustAndInertia(L, nullptr); }

void CStartEngine::ComputeSeismicThrustAndInertia(double L, WedgeMemo* memo)
{
    CQzApp& app = App();
    // The check's own thrust and inertia at the trial length.
    const SeismicBaseTerms t = SeismicBaseTermsAt(L, memo, false);
    const double gEQ = LrfdFactor(app, app.m_lfEqExternal);
    app.m_seismicThrustDesign[0] = t.h;
    app.m_seismicThrustDesign[1] = gEQ * t.dP;
    app.m_seismicThrustDesign[2] = t.yIR;
    app.m_seismicThrustDesign[3] = gEQ * t.PIR;
    app.m_seismicThrustDesign[4] = t.hb;
    app.m_kaeExternal = t.kae;
    m_paeDesignSearch = t.dP;
}

void CStartEngine::DesignLengthForBearingSeismic()
{
    CQzApp& app = App();
    std::fill(m_lengthUnsatisfiable[kSearchBearingSeismic], m_lengthUnsatisfiable[kSearchBearingSeismic] + 101, 0);
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool m56 = lrfd && IsMethod5Or6(method);
    const double H = app.m_runHeight;
    const double gLS = lrfd ? app.m_lfLsStatic : 1.0;
    const double gES = lrfd ? app.m_lfEsStatic : 1.0;
    const double gLSe = lrfd ? app.m_lfLsSeismic : 1.0;
    const double gESe = lrfd ? app.m_lfEsSeismic : 1.0;
    const double gEQ = lrfd ? app.m_lfEqExternal : 1.0;
    const double gEHe = (lrfd && !m56) ? app.m_lfEhSeismic : 1.0;
    const double gEVb = lrfd ? app.m_lfEvBearingSeismic : 1.0;
    const double phiB = lrfd ? app.m_rfBearingSeismic : 1.0;
    const double lim = lrfd ? app.m_seismicEoLBearingLrfd : app.m_seismicEoLBearing;
    const double req = lrfd ? app.m_cdrBearing : app.m_fsBearing * app.m_seismicFsBearingPercent / 100.0;
    const double gEHst = lrfd ? app.m_lfEhStatic : 1.0;
    const double sd = SinD(app.m_runSlopeAngleKa), cd = CosD(app.m_runSlopeAngleKa);
    const double bound = LengthSearchBound();
    if (!SearchableHeight(H, bound)) {
        StopSearchAtBound(kSearchBearingSeismic, 0);
        return;
    }

    BaseSetup setup;
    setup.seismic = true;
    setup.lateralDivisor = gEHe;
    setup.convert56 = m56;
    setup.gLS = gLS;
    setup.gES = gES;
    setup.gLSs = gLSe;
    setup.gESs = gESe;
    setup.qL = m_modelLiveSurcharge;
    setup.qD = m_modelDeadSurcharge;
    if (m56) {
        setup.qL = DivideOr(setup.qL, gLS, setup.qL) * gLSe;
        setup.qD = DivideOr(setup.qD, gES, setup.qD) * gESe;
    }
    double* slots = app.m_bearingSearchSeismic;
    WedgeMemo memo;

    // One trial: the free body, its seismic terms and its balance.
    struct Trial {
        BaseBody B;
        Balance b;
        double sigmaNum = 0; // numerator of the Meyerhof stress of methods 3-6
        double FTrecord = 0; // soil thrust for the record
    };
    auto evaluate = [&](double L, bool bearing) {
        Trial t;
        BaseBody& B = t.B;
        setup.frontCaseC = bearing;
        setup.surchargeInCaseC = bearing;
        BuildBaseBody(*this, setup, L, B);
        ComputeSeismicThrustAndInertia(L, &memo);
        const double hT = app.m_seismicThrustDesign[0];
        const double PAE = app.m_seismicThrustDesign[1];
        const double yIR = app.m_seismicThrustDesign[2];
        const double PIR = app.m_seismicThrustDesign[3];
        const double PAEs = m_paeDesignSearch;
        const double hh = B.hp + B.h;
        const double water = B.UK * kThird6 * B.a + B.Ub * kThird6 * B.bw;
        const double front = B.Ua * kThird6 * B.a + B.uplift * L / 2.0;
        Balance& r = t.b;
        if (m56) {
            const double V0 = gEVb * B.W + B.P + (B.FL + B.Fq) * sd - B.uplift;
            const double MR0 = gEVb * B.Wx + B.Px + (B.FL + B.Fq) * sd * L + water;
            const double MO0 = B.ML * cd + B.Mh + B.Fq * cd * hh / 2.0 + front;
            // The static thrust of the third combination is the static
            // check's earth thrust at this length (gamma_EH F_T): the
            // surcharge, the loads beyond the block and the horizontal loads
            // already act in V0, MR0 and MO0 and are counted once. The
            // inertia takes the earthquake factor once, with the thrust.
            const double S3 = gEHst * B.FT;
            const double PIRu = DivideOr(PIR, gEQ, PIR);
            const SeismicBaseCombination g =
                GoverningSeismicBaseCombination(V0, MR0, MO0, PAEs, S3, PIRu, yIR, hh, B.aT, sd, cd, L, gEQ);
            r.V = g.V;
            r.MR = g.Mr;
            r.MO = g.Mo;
            t.FTrecord = B.FT * gEQ;
        } else if (lrfd) {
            r.V = gEVb * B.W + B.P + B.Psw + (B.FT + B.FL) * gEHe * sd + B.Fq * sd + 0.5 * PAE * sd - B.uplift;
            r.MR = gEVb * B.Wx + B.Px + B.Psw * B.dsw + (B.FT + B.FL) * gEHe * sd * L + B.Fq * sd * L +
                   0.5 * PAE * sd * 0.5 * hT + water;
            r.MO = (B.FT * hh / 3.0 + B.ML) * cd * gEHe + B.Mh + B.Fq * cd * hh / 2.0 + PIR * yIR +
                   0.5 * PAE * 0.6 * hT * cd + front;
            t.FTrecord = B.FT * gEHe;
        } else {
            // The vertical part of half the seismic thrust acts at half its height.
            r.V = B.W + B.P + (B.FT + B.Fq + B.FL + 0.5 * PAE) * sd - B.uplift;
            r.MR = B.Wx + B.Px + (B.FT + B.Fq + B.FL) * sd * L + 0.5 * PAE * sd * 0.5 * hT + water;
            r.MO = B.FT * cd * hh / 3.0 + B.Fq * cd * hh / 2.0 + B.ML * cd + B.Mh + 0.5 * PAE * 0.6 * hT * cd +
                   PIR * yIR + front;
            t.FTrecord = B.FT;
        }
        // A base without a downward resultant: the smallest positive force.
        r.e = L / 2.0 - (r.MR - r.MO) / (std::fabs(r.V) > kTinyDivisor ? r.V : 0.001);
        t.sigmaNum = (lrfd && !m56) ? gEVb * B.W + B.P + B.Psw + (B.FT + B.FL + 0.5 * PAE) * gEHe * sd + B.Fq * sd - B.uplift
                          : r.V;
        return t;
    };
    // The bearing factors of the check at the base length: the front-slope
    // factor of methods 5 and 6 belongs to the length tried.
    auto capacity = [&](double L, double width) {
        return phiB * UltimateBearing(app, FoundationBearingFactors(*this, L), width, app.m_qultSeismic, false);
    };

    // Search 1, eccentricity: a trial passes within the limit; the results
    // judge a base strictly inside it.
    StepSearch s1;
    s1.L = H / 1000.0;
    s1.s = H / 10.0;
    Trial t1;
    while (!s1.done) {
        t1 = evaluate(s1.L, false);
        s1.Advance(std::fabs(t1.b.e) <= lim * t1.B.L, std::fabs(t1.b.e) < lim * t1.B.L);
        StoreBodySlots(slots + 12, t1.B, gEHe, gEHe);
        if (!s1.done && s1.L > bound) {
            StopSearchAtBound(kSearchBearingSeismic, 0);
            return;
        }
    }
    s1.L = LengthThatMeets(s1, [&](double L) { return std::fabs(evaluate(L, false).b.e) < lim * L; });
    // The stresses of the search belong to its final length, with the last trial's e.
    const double width1 = s1.L - 2.0 * std::fabs(t1.b.e);
    const double q1 = capacity(s1.L, width1);
    const double sigma1 = DivideOr(m56 ? t1.b.V : t1.sigmaNum, width1, 0.0);

    // Search 2, bearing.
    StepSearch s2;
    s2.L = H / 100.0;
    s2.s = H / 10.0;
    Trial t2;
    double q2 = 0.0, sigma2 = 0.0;
    auto bears = [&](const Trial& t, double& q, double& sigma) {
        double width = t.B.L - 2.0 * std::fabs(t.b.e);
        if (width <= 0.0) width = kLeastWidth;
        q = std::max(capacity(t.B.L, width), 0.0);
        sigma = t.sigmaNum / width;
        // A base without a downward stress cannot bear: its ratio is negative.
        return sigma > 0.0 && q / sigma >= req;
    };
    while (!s2.done) {
        t2 = evaluate(s2.L, true);
        slots[50] = t2.B.aT;
        slots[51] = t2.B.aq;
        const bool passes = bears(t2, q2, sigma2);
        s2.Advance(passes, passes);
        if (!s2.done && s2.L > bound) {
            StopSearchAtBound(kSearchBearingSeismic, 0);
            return;
        }
        StoreBodySlots(slots + 32, t2.B, gEHe, gEHe);
    }
    s2.L = LengthThatMeets(s2, [&](double L) {
        double q, sigma;
        return bears(evaluate(L, true), q, sigma);
    });

    const double Le = std::max(s1.L, 0.0), Lb = std::max(s2.L, 0.0);
    slots[0] = slots[10] = Le;
    slots[1] = slots[11] = Lb;
    slots[2] = q1;
    slots[3] = q2;
    slots[4] = sigma1;
    slots[5] = sigma2;
    slots[6] = t1.b.e;
    slots[7] = t2.b.e;
    slots[8] = t1.b.V;
    slots[9] = t2.b.V;
    const bool bearing = Lb > Le;
    app.m_bearingGoverningSeismic = bearing ? "BEARCP" : "ECCENT";
    app.m_reqLengthBearingSeismic = bearing ? Lb : Le;
    const Trial& g = bearing ? t2 : t1;
    app.m_bearingSearchSeismic2[0] = g.FTrecord;
    app.m_bearingSearchSeismic2[1] = g.B.Fq;
    app.m_bearingSearchSeismic2[2] = g.b.V;
    app.m_bearingSearchSeismic2[3] = g.b.e;
    RefreshMemberValuesFromControls();
}
