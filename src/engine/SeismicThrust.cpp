// The seismic thrust of the retained soil: a search over trial plane
// wedges of limited extent, and the closed form of Mononobe-Okabe.

#include "engine/DesignStateFunctions.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

using namespace engine;

namespace {

using Kind = WallKind;

// The geometry the search works on, taken once per search.
struct WedgeGeometry {
    Kind kind = Kind::Simple;
    double Hd = 0.0;      // m, height for the ground (superimposed: with the bench rise)
    double beta = 0.0;    // degrees
    double S = 0.0;       // m
    double omega = 0.0;   // degrees
    double O = 0.0;       // m, offset of the upper tier
    double Ls = 0.0;      // m, slope run
    double LsW = 0.0;     // m, slope run counted only for beta >= 0.001
    double T = 0.0;       // m, set-back of the top of the facing
    double H1p = 0.0;     // m, upper tier height with its embedment
    double abutD = 0.0;   // m
    double tanBeta = 0.0;
};

// The slope whose angle (as AtanD gives it) is `degrees`: AtanD(s) <= degrees
// exactly when s <= SlopeOfAngle(degrees). Beyond the range of the arc
// tangent every slope lies on one side.
double SlopeOfAngle(double degrees)
{
    const double radians = degrees * kDegToRad;
    constexpr double halfPi = 1.5707963267948966;
    if (radians >= halfPi) return std::numeric_limits<double>::infinity();
    if (radians <= -halfPi) return -std::numeric_limits<double>::infinity();
    return std::tan(radians);
}

WedgeGeometry GeometryOf(const CQzApp& app)
{
    WedgeGeometry g;
    g.kind = WallKindOf(app);
    switch (g.kind) {
    case Kind::Simple:
        g.Hd = app.m_wallHeight + app.m_embedment;
        g.beta = app.m_backslope;
        g.S = app.m_backslopeRise;
        g.omega = app.m_batter;
        break;
    case Kind::Abutment:
        g.Hd = app.m_abutH + app.m_embedment;
        break;
    case Kind::Superimposed: {
        const double benchRise = std::min(app.m_superOffset * TanD(app.m_superBackslope2), app.m_superBackslopeRise2);
        g.Hd = app.m_superH1 + app.m_superH2 + app.m_embedment + benchRise;
        g.beta = app.m_superBackslope1;
        g.S = app.m_superBackslopeRise1;
        g.omega = app.m_superBatter;
        g.O = app.m_superOffset;
        break;
    }
    case Kind::Trapezoidal:
        g.Hd = app.m_trapH + app.m_embedment;
        g.beta = app.m_trapBackslope;
        g.S = app.m_trapBackslopeRise;
        g.omega = app.m_trapBatter;
        break;
    case Kind::BackToBack:
        g.Hd = app.m_b2bH + app.m_embedment;
        g.beta = app.m_b2bBackslope;
        g.S = app.m_b2bBackslopeRise;
        g.omega = app.m_b2bBatter;
        break;
    }
    if (g.kind != Kind::Abutment) {
        // S / Hd >= 0.001, written without dividing by a height of 0.
        if (g.S >= 0.001 * g.Hd || g.beta >= 0.0001) {
            g.Ls = g.beta >= 0.0001 ? g.S / TanD(g.beta) : 1e8;
        } else {
            g.Ls = 0.0;
            if (g.kind == Kind::Trapezoidal) g.S = 1e-10;
        }
    }
    g.T = g.Hd * TanD(g.omega);
    g.LsW = g.beta >= 0.001 ? g.Ls : 0.0;
    g.H1p = app.m_superH1 + app.m_embedmentE1 + 0.00001;
    g.abutD = app.m_abutD;
    g.tanBeta = TanD(g.beta);
    return g;
}

double GroundHeight(const WedgeGeometry& g, double x, double& distBeyondSlope)
{
    const double xr = std::max(x - g.T - g.O, 0.0);
    double h;
    if (g.kind == Kind::Abutment && x < g.abutD) {
        h = g.Hd;
    } else if (g.kind == Kind::Superimposed && x <= g.O && g.Hd > g.H1p) {
        h = g.Hd - g.H1p;
    } else if (g.kind == Kind::Superimposed && x > g.O && x <= g.O + g.LsW && g.Hd <= g.H1p) {
        h = g.Hd + xr * g.tanBeta;
    } else if (g.kind == Kind::Superimposed && x > g.O + g.LsW && g.Hd <= g.H1p) {
        h = g.Hd + g.S;
    } else if (x <= g.T + g.O) {
        h = g.Hd;
        distBeyondSlope = 0.0;
    } else if (x <= g.T + g.O + g.Ls) {
        h = g.Hd + xr * g.tanBeta;
        distBeyondSlope = 0.0;
    } else {
        h = g.Hd + g.S;
        distBeyondSlope = x - g.Ls - g.T - g.O;
    }
    return h > 0.0 ? h : 0.0001;
}

double StepHeight(const CQzApp& app)
{
    switch (WallKindOf(app)) {
    case Kind::Simple: return app.m_wallHeight + app.m_embedment;
    case Kind::Abutment: return app.m_abutH + app.m_embedment;
    case Kind::Superimposed: return app.m_superH1 + app.m_superH2 + app.m_embedment;
    case Kind::Trapezoidal: return app.m_trapH + app.m_embedment;
    case Kind::BackToBack: return app.m_b2bH + app.m_embedment;
    }
    return 0.0;
}

// An extent far beyond any wall would make the search run for ever; no
// sensible extent needs more trials than this.
constexpr int kMaxWedgeTrials = 1000000;

} // namespace

double WedgeGroundHeight(const CQzApp& app, double x, double& distBeyondSlope)
{
    return GroundHeight(GeometryOf(app), x, distBeyondSlope);
}

namespace {

// Everything a search reads from the design state besides x.
struct WedgeSetup {
    WedgeGeometry g;
    double step = 0.0;  // m
    double omega = 0.0; // degrees, the batter the thrust takes
    double theta = 0.0, phi = 0.0, gamma = 0.0, delta = 0.0;
    double D = 0.0;     // m, extent of the trial wedges
    int method = 0;
};

WedgeSetup SetupOf(const CQzApp& app, int pass)
{
    WedgeSetup s;
    s.g = GeometryOf(app);
    s.step = 0.01 * StepHeight(app);
    s.method = app.m_designMethod;
    s.omega = (s.method == METHOD_AASHTO_2017 || s.method == METHOD_STIFFNESS_2020) ? 0.0 : s.g.omega;
    if (pass == THRUST_SEISMIC || pass == THRUST_SEISMIC_RECORD) s.theta = AtanD(SeismicCoefficientAm(app));
    s.phi = app.m_phiRetained;
    s.gamma = app.m_gammaRetained;
    s.delta = app.m_runSlopeAngleKa;
    if (UsesUserDelta(app) && app.m_ncmaActive == 0) s.delta = app.m_externalDelta;
    s.D = app.m_moWedgeMaxD;
    return s;
}

// Two setups give the same coefficient at every x. (A not-a-number input
// never compares equal, so such a setup is never reused.)
bool SameSetup(const WedgeSetup& a, const WedgeSetup& b)
{
    const WedgeGeometry& p = a.g;
    const WedgeGeometry& q = b.g;
    return p.kind == q.kind && p.Hd == q.Hd && p.beta == q.beta && p.S == q.S && p.omega == q.omega &&
           p.O == q.O && p.Ls == q.Ls && p.LsW == q.LsW && p.T == q.T && p.H1p == q.H1p && p.abutD == q.abutD &&
           p.tanBeta == q.tanBeta && a.step == b.step && a.omega == b.omega && a.theta == b.theta &&
           a.phi == b.phi && a.gamma == b.gamma && a.delta == b.delta && a.D == b.D && a.method == b.method;
}

WedgeSearchOutcome RunSearch(CQzApp& app, const WedgeSetup& setup, double x, int pass)
{
    WedgeSearchOutcome out;
    const WedgeGeometry& g = setup.g;
    const double step = setup.step;
    const int method = setup.method;
    const double omega = setup.omega;
    const double beta = g.beta;
    const double theta = setup.theta;
    const double phi = setup.phi;
    const double gamma = setup.gamma;
    const double delta = setup.delta;

    double dist = 0.0;
    const double w = GroundHeight(g, x, dist);
    const double e0 = dist;
    const double B = omega > 0.0001 ? w * TanD(omega) : 0.0;
    const double xTop = x + B;
    const double C = GroundHeight(g, xTop, dist);
    const double dh = C - w;

    const double betaP = std::max(beta, 0.00001);
    const double D = setup.D;
    const bool record = pass == THRUST_STATIC_RECORD || pass == THRUST_SEISMIC_RECORD;
    const bool seismicSlots = pass == THRUST_SEISMIC_RECORD;
    const bool method56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;

    // Terms that do not change from trial to trial. The angles of a trial
    // are sums with alpha, taken through the sine and cosine of alpha.
    const double cosOmega = CosD(omega), sinOmega = SinD(omega);
    const double cosTheta = CosD(theta);
    const double cosBetaP = CosD(betaP), sinBetaP = SinD(betaP);
    const double cosThetaPhi = CosD(theta - phi), sinThetaPhi = SinD(theta - phi);
    const double cosPDO = CosD(phi + delta - omega), sinPDO = SinD(phi + delta - omega);
    const double wedgeDenom = gamma * w * w;
    // The two stop rules on the trial angle alpha, as bounds on its slope
    // (atan is monotonic): the angle itself is needed only for a new maximum.
    const double stopSlopeLow = SlopeOfAngle(betaP + 5.0);                 // alpha - beta' <= 5
    const double steepBelow = SlopeOfAngle(phi + delta - omega - 87.0);    // phi + delta - omega - alpha >= 87
    const double steepAbove = SlopeOfAngle(phi + delta - omega + 87.0);    // alpha - (phi + delta - omega) >= 87

    // The critical trial; its angle and the record are taken once, after
    // the search (each new maximum replaces the previous one whole).
    double kMax = 0.0;
    bool found = false;
    double maxSlope = 0.0, maxWidth = 0.0, maxN = 0.0;
    int maxF1 = 0, maxF2 = 0;
    const double cosOmega2 = cosOmega * cosOmega;
    double G = xTop + 0.1;
    if (step <= 0.0) G = D; // a wall without height has no wedges
    while (G < D && out.trials < kMaxWedgeTrials) {
        ++out.trials;
        G += step;
        const double N = GroundHeight(g, G, dist);
        const double e = dist;
        const double width = G - x;
        const double slope = (N - dh) / width;
        int f1 = 0;
        int f2 = 0;
        if (slope <= stopSlopeLow) {
            f1 = 1;
            G = D + 1.0;
        }
        if (slope <= steepBelow || slope >= steepAbove) {
            f2 = 1;
            G = D + 1.0;
        }
        const double cosA = 1.0 / std::sqrt(1.0 + slope * slope);
        const double sinA = slope * cosA;
        const double cosAO = cosA * cosOmega - sinA * sinOmega;      // cos(alpha + omega)
        const double sinAO = sinA * cosOmega + cosA * sinOmega;      // sin(alpha + omega)
        const double sinAB = sinA * cosBetaP - cosA * sinBetaP;      // sin(alpha - beta')
        const double cosAB = cosA * cosBetaP + sinA * sinBetaP;      // cos(alpha - beta')
        const double sinATP = sinA * cosThetaPhi + cosA * sinThetaPhi; // sin(alpha + theta - phi)
        const double cosPDOA = cosPDO * cosA + sinPDO * sinA;        // cos(phi + delta - omega - alpha)
        // Without batter the division by cos² omega = 1 changes nothing.
        const double Z0 = 0.5 * w * w * cosAO;
        const double Z = cosOmega2 == 1.0 ? Z0 : Z0 / cosOmega2;
        const double A1 = Z * (cosAO * cosAB / sinAB + sinAO);
        const double de = e - e0;
        const double A2 = 0.5 * de * de * sinA * sinBetaP / sinAB;
        const double W = (A1 - A2) * gamma;
        const double P = W * sinATP / (cosTheta * cosPDOA);
        const double K = 2.0 * P / wedgeDenom;
        // Not-a-number and infinity never become the maximum.
        if (std::isfinite(K) && K > kMax) {
            kMax = K;
            found = true;
            maxSlope = slope;
            maxWidth = width;
            maxN = N;
            maxF1 = f1;
            maxF2 = f2;
        }
    }
    if (found) {
        const double alpha = AtanD(maxSlope);
        out.criticalAngle = alpha;
        if (record) {
            const int s = seismicSlots ? 1 : 0;
            app.m_moWedgeResult[0 + s] = maxWidth;
            app.m_moWedgeResult[2 + s] = maxN;
            app.m_moWedgeResult[4 + s] = method56 ? w : w / 2.0;
            app.m_moWedgeResult[6 + s] = w;
            app.m_moWedgeResult[8 + s] = xTop;
            app.m_moWedgeFlag[seismicSlots ? 2 : 0] = maxF1;
            app.m_moWedgeFlag[seismicSlots ? 3 : 1] = maxF2;
            app.m_moWedgeExtra[seismicSlots ? 0 : 1] = alpha;
        }
    }
    out.coefficient = kMax;
    out.distBeyondSlope = dist;
    return out;
}

} // namespace

WedgeSearchOutcome ComputeSeismicThrustSearch(CQzApp& app, double x, int pass)
{
    return RunSearch(app, SetupOf(app, pass), x, pass);
}

double ComputeSeismicThrust(CQzApp& app, double x, int pass)
{
    return ComputeSeismicThrustSearch(app, x, pass).coefficient;
}

// The coefficients already searched, per pass, for the setup they were
// searched with. Keys are the bits of x.
struct WedgeCoefficientCache {
    struct Slot {
        bool valid = false;
        WedgeSetup setup;
        std::unordered_map<std::uint64_t, double> values;
    };
    Slot slots[2]; // THRUST_STATIC, THRUST_SEISMIC
};

// A search's results stay cached for the life of the engine; no run asks
// for this many distinct distances, so the cache never grows without end.
constexpr std::size_t kMaxCachedWedges = 200000;

WedgeCoefficientCache* NewWedgeCoefficientCache() { return new WedgeCoefficientCache; }
void DeleteWedgeCoefficientCache(WedgeCoefficientCache* cache) { delete cache; }

double CachedSeismicThrust(WedgeCoefficientCache& cache, CQzApp& app, double x, int pass)
{
    if (pass != THRUST_STATIC && pass != THRUST_SEISMIC) return ComputeSeismicThrust(app, x, pass);
    const WedgeSetup setup = SetupOf(app, pass);
    WedgeCoefficientCache::Slot& slot = cache.slots[pass == THRUST_SEISMIC ? 1 : 0];
    if (!slot.valid || !SameSetup(slot.setup, setup) || slot.values.size() >= kMaxCachedWedges) {
        slot.values.clear();
        slot.setup = setup;
        slot.valid = true;
    }
    std::uint64_t key;
    std::memcpy(&key, &x, sizeof key);
    const auto found = slot.values.find(key);
    if (found != slot.values.end()) return found->second;
    const double k = RunSearch(app, setup, x, pass).coefficient;
    slot.values.emplace(key, k);
    return k;
}

double MononobeOkabeKae(double phi, double theta, double delta, double omega, double i)
{
    const double cosDeltaTerm = CosD(delta - omega + theta);
    double X = DivideOr(SinD(phi + delta) * SinD(phi - theta - i), cosDeltaTerm * CosD(i + omega), 0.0);
    if (X < 0.0) X = 0.0;
    const double root = 1.0 + std::sqrt(X);
    const double cosOmega = CosD(omega);
    const double num = CosD(phi - theta + omega);
    return DivideOr(num * num, CosD(theta) * cosOmega * cosOmega * cosDeltaTerm * root * root, 0.0);
}
