// The internal pass: slip surface, earth-pressure coefficient, horizontal
// stress at the tributary boundaries with every load, Tmax of each layer
// with the ANALYSIS redistribution of too-short layers, the traffic-impact
// loads, the Coherent Gravity and Stiffness Method variants, superimposed
// walls, and the strength and CDR of every layer.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/InternalCommon.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace engine {

// Angle of the critical Coulomb wedge from the horizontal, in degrees, as phi plus a correction
// atan(N / M). For phi = 30 and zero slope, delta and omega, t = 0.577 and ct = 1.732, so N =
// 1.155 - 0.577 = 0.577, M = 1 and the result is 60 degrees, the Rankine 45 + phi/2. A slope equal
// to phi makes t zero and the result falls to phi itself. The clamp at 0 keeps the square root
// real for steeper slopes.
double CoulombSlipAngle(double phi, double slope, double delta, double omega)
{
    const double t = TanD(phi - slope);
    const double ct = DivideOr(1.0, TanD(phi + omega), 1.0 / kTinyDivisor);
    const double a = TanD(delta - omega);
    const double radicand = std::max(t * (t + ct) * (1.0 + a * ct), 0.0);
    const double N = -t + std::sqrt(radicand);
    const double M = 1.0 + a * (t + ct);
    // As M goes to zero the arctangent tends to plus or minus 90 degrees, and the sign of N picks
    // the side.
    if (std::fabs(M) < kTinyDivisor) return phi + (N >= 0.0 ? 90.0 : -90.0);
    return phi + AtanD(N / M);
}

// Coulomb coefficient for a face at alpha degrees from the horizontal; callers pass 90 + omega.
// For phi = 30, alpha = 90 and no delta or slope, the radicand is 0.25, r = 1.5 and ka = 0.75 /
// 2.25 = 0.333, the Rankine value. The result acts along the inclined thrust, so callers multiply
// it by the cosine of delta less omega to get the horizontal part.
double CoulombKaInclined(double phi, double alpha, double delta, double slope)
{
    const double sa = SinD(alpha);
    const double sad = SinD(alpha - delta);
    const double radicand = DivideOr(SinD(phi + delta) * SinD(phi - slope), sad * SinD(alpha + slope), 0.0);
    const double r = 1.0 + std::sqrt(std::max(radicand, 0.0));
    const double s = SinD(phi + alpha);
    return DivideOr(s * s, sa * sa * sad * r * r, 0.0);
}

// Straight-line interpolation in seven values given at depths 0 to 6 m, constant below 6 m. Depth
// 2.5 gives j = 2 and the mean of P[2] and P[3]; depth 2.0 gives j = 1 and lands exactly on P[2].
// A negative depth continues the first segment upwards instead of stopping at P[0].
double ProfileAt(const double P[7], double d)
{
    if (d <= 1.0) return P[0] - d * (P[0] - P[1]);
    if (d > 6.0) return P[6];
    const int j = std::clamp(static_cast<int>(std::ceil(d)) - 1, 1, 5);
    return P[j] - (d - j) * (P[j] - P[j + 1]);
}

// Chooses the seven values ProfileAt reads. When UsesKrKaProfile is false they become ones, which
// leaves the coefficient constant with depth. Under Coherent Gravity the call refreshes
// m_coherentGravityFactor in the application state before reading it, so this function has a side
// effect beyond P.
void FillProfile(CQzApp& app, bool pulloutPass, double P[7])
{
    const int kind = app.m_reinforcementKind;
    const double* src = app.m_krKaGeosynthetic;
    // A straight line from 1.7 at the top to 1.2 at 6 m. It stands in for the project's mat
    // profile in the pullout pass alone, and only under the method, simple geometry and pullout
    // mode tested below.
    static constexpr double kAashto2007Pullout[7] = {1.7, 1.6166666666666667, 1.5333333333333332, 1.45,
                                                     1.3666666666666667, 1.2833333333333332, 1.2};
    if (IsMetalReinforcement(kind)) {
        if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) {
            SetCoherentGravityKProfile(app);
            src = app.m_coherentGravityFactor;
        } else if (kind == REINF_METAL_MAT) {
            const bool fixed = app.m_designMethod == METHOD_AASHTO_2007 && app.m_geometryKind == GEOMETRY_SIMPLE &&
                               app.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010 && pulloutPass;
            src = fixed ? kAashto2007Pullout : app.m_krKaMetalGrid;
        } else {
            src = app.m_krKaMetalStrip;
        }
    }
    for (int j = 0; j < 7; ++j) P[j] = UsesKrKaProfile(app) ? src[j] : 1.0;
}

double TensionFactor(const CQzApp& app, bool seismic)
{
    if (!IsLrfdMethod(app.m_designMethod)) return 1.0;
    switch (app.m_reinforcementKind) {
    case REINF_METAL_MAT: return seismic ? app.m_rfTensionMatsSeismic : app.m_rfTensionMatsStatic;
    case REINF_METAL_STRIP: return seismic ? app.m_rfTensionStripsSeismic : app.m_rfTensionStripsStatic;
    default: return seismic ? app.m_rfTensionGeosynSeismic : app.m_rfTensionGeosynStatic;
    }
}

// Horizontal positions of the wall face and of the slip surface at elevation z, both measured from
// the toe. Their difference is the length inside the active zone, which ComputeInternalStability
// compares with the layer length. The formulas run parallel to those for the boundaries in step 6
// of BuildPassGeometry, so a change to one usually has to be made in the other.
void LayerPositions(const CStartEngine& e, const PassGeometry& g, double z, double& faceX, double& slipX)
{
    (void)e;
    const double tw = TanD(g.omega);
    if (g.superimposed) {
        if (g.metal) {
            faceX = g.zU <= z ? g.D : 0.0;
            if (g.psi >= g.thetaU) {
                // The upper tier restarts its own two-part surface at its toe (D, zU). With tanPsi
                // = 1.6667 the inclined part reaches 0.3 hU exactly at hU / 2, where the vertical
                // part takes over.
                if (g.zU <= z) slipX = z >= g.zU + g.hU / 2.0 ? 0.3 * g.hU + g.D : (z - g.zU) / g.tanPsi + g.D;
                else slipX = z >= g.zU / 2.0 ? 0.3 * g.zU : z / g.tanPsi;
            } else {
                // Above the kink the second term grows from 0 at Yk to Yk / dJ at H. Added to (H -
                // Yk) / dJ it makes H / dJ + ek at the top, the same point step 6 uses for the top
                // boundary.
                slipX = z >= g.Yk ? g.ek + DivideOr(z - g.Yk, g.dJ, 0.0) +
                                        DivideOr(g.Yk, g.dJ, 0.0) * DivideOr(z - g.Yk, g.H - g.Yk, 0.0)
                                  : z / g.tanPsi;
            }
        } else {
            faceX = g.zU <= z ? z * tw + g.D : z * tw;
            slipX = (g.zU <= z && g.psi >= g.thetaU) ? (z - g.zU) / g.tanPsi + g.D : z / g.tanPsi;
        }
        return;
    }
    faceX = z * tw;
    if (g.metal) slipX = z >= g.Yk ? g.ek + (z - g.Yk) * tw : z / g.tanPsi;
    else slipX = z / g.tanPsi;
}

// Gathers the geometry one pass needs, in dependent order: slip angle, exit point and kink,
// tributary boundaries, then positions at boundaries and layers. Needs at least one layer, which
// both callers check first. The result is returned by value and the application state is not
// changed, so a caller can rebuild it at will.
PassGeometry BuildPassGeometry(CStartEngine& e)
{
    CQzApp& app = e.App();
    PassGeometry g;
    g.n = e.LayerCount();
    g.H = e.m_modelHeight;
    g.beta = e.m_modelBackslope;
    g.S = e.m_modelBackslopeRise;
    g.run = e.m_modelBackslopeRun;
    g.omega = e.m_modelBatter;
    g.phi = app.m_phiReinforced;
    g.kind = WallKindOf(app);
    g.metal = IsMetalReinforcement(app.m_reinforcementKind);
    g.superimposed = g.kind == WallKind::Superimposed;
    g.D = e.m_upperOffset;
    const double H = g.H, phi = g.phi, omega = g.omega, beta = g.beta, S = g.S;
    const double tw = TanD(omega), tb = TanD(beta);
    const bool ncma = app.m_ncmaActive == 1;

    // Superimposed walls: the upper tier's base and the spread of its load.
    if (g.superimposed) {
        g.hU = e.m_upperHeight + e.m_upperEmbedment;
        g.zU = e.m_lowerHeight + e.m_benchRise - e.m_upperEmbedment;
        // dJ equals H / u2, the slope of the upper part of the surface. With H = 10, D = 2 and hU
        // = 4, u2 is 1.6, dJ 6.25 and aPrime 80.9 degrees; for phi = 34 lambda is then 0.838. With
        // no offset aPrime is 90 and lambda 1, which puts the kink at half height.
        g.u2 = DivideOr(2.0 * g.D * g.hU, H, 0.0);
        g.aPrime = g.u2 > 0.0 ? AtanD(H / g.u2) : 90.0;
        g.dJ = TanD(g.aPrime);
        g.lambda = DivideOr(g.aPrime - phi, 90.0 - phi, 0.0);
        g.thetaU = e.m_upperBaseAngle;
    }

    // 2. Slip angle.
    double psi;
    if (!g.metal) {
        if (ncma) {
            // Raising delta to at least omega keeps delta - omega from going negative, and capping
            // the slope at phi keeps tan(phi - slope) from doing so. The Ka branch for NCMA uses
            // the same two limits.
            psi = CoulombSlipAngle(phi, std::min(beta, phi), std::max(2.0 * phi / 3.0, omega), omega);
        } else if (app.m_kaMethod == KA_COULOMB) {
            psi = CoulombSlipAngle(phi, 0.0, app.m_deltaFacing, omega);
        } else if (omega < 10.0) {
            // The Rankine plane below a batter of 10 degrees belongs to the
            // default Ka only: NCMA and a user's Coulomb delta keep the plane
            // formula at every batter, as the optimal-spacing profile does.
            psi = 45.0 + phi / 2.0;
        } else {
            // The cap at phi applies to the slope alone; delta keeps the full beta. The equivalent
            // angle, where it applies, replaces both.
            double i = std::min(beta, phi), delta = beta;
            if (app.m_useEquivalentBackslopeI == 1 && IsMethod5Or6(app.m_designMethod) && app.m_batter > 10.0 &&
                beta > 0.0)
                i = delta = e.m_modelSlopeAngleEq;
            psi = CoulombSlipAngle(phi, i, delta, omega);
        }
    } else if (g.superimposed) {
        psi = AtanD(1.6666666666666667);
        if (H / 20.0 < g.D && g.zU * TanD(45.0 - e.m_modelPhiRetained / 2.0) == 0.0) {
            const double a = AtanD(DivideOr(g.u2, H, 0.0));
            psi = AtanD(0.5 / (0.5 * TanD(a) + 0.3));
        }
    } else {
        // The lower part of the surface aims at the point at half height that lies 0.3 H behind
        // the battered face. Without batter the tangent is 0.5 / 0.3 and psi about 59 degrees.
        psi = AtanD(0.5 / (0.5 * tw + 0.3));
    }
    if (g.kind == WallKind::Abutment) psi = std::min(psi, e.m_abutLoadAngle);
    g.psi = psi;
    // The floor keeps the many divisions by tanPsi below finite.
    g.tanPsi = std::max(TanD(psi), kTinyDivisor);

    // 3. Where the slip surface reaches the ground; 4. the kink of metals.
    if (!g.metal) {
        // X0 is the crest, Y0 the start of the backslope and Z0 its end. The line at psi comes out
        // beyond the slope (code 3), on it (2) or before it (1). With H = 6, a slope tangent of
        // 0.364 over a run of 10, no batter and tanPsi = 2, xt is 4.82: past Y0 = 0 but short of
        // Z0 = 10, so u = 6 / 1.636 = 3.67 and v = 1.33, which is also 3.67 x 0.364.
        const double X0 = H * tw, Y0 = X0 + g.D, Z0 = Y0 + g.run;
        const double t = beta < 0.0001 ? H : H + S;
        const double xt = t / g.tanPsi;
        if (Z0 < xt) {
            g.exitCode = 3;
            g.u = (H + S) / g.tanPsi;
            g.v = S;
        } else if (Y0 < xt) {
            g.exitCode = 2;
            g.u = DivideOr(H - tb * Y0, g.tanPsi - tb, 0.0);
            g.v = g.u * g.tanPsi - H;
        } else {
            g.exitCode = 1;
            g.u = X0;
            g.v = 0.0;
        }
        // Here the line climbs to the full height before it gets as far back as the upper tier's
        // face. The exit is then taken at the top of the lower tier, and -1 marks the case.
        if (g.superimposed && H * tw + g.D > t / g.tanPsi) {
            g.exitCode = -1;
            g.u = (H - g.hU) / g.tanPsi;
            g.v = 0.0;
        }
    } else {
        switch (g.kind) {
        case WallKind::Simple:
        case WallKind::Trapezoidal: {
            // va solves v = tb (0.3 (H + v) + v tw): the surface lies 0.3 of the raised height
            // behind the face, while the slope itself does the raising. With H = 6, tb = 0.5 and
            // no batter va = 0.9 / 0.85 = 1.06, and 0.5 x 0.3 x 7.06 gives 1.06 back. If the slope
            // ends lower than that, its rise S is the limit.
            const double va = DivideOr(0.3 * H * tb, 1.0 - 0.3 * tb - tb * tw, 0.0);
            if (S <= va) {
                g.exitCode = 3;
                g.v = S;
            } else {
                g.exitCode = 2;
                g.v = va;
            }
            g.u = 0.3 * (H + g.v) + H * tw + g.v * tw;
            g.Yk = 0.5 * (H + g.v);
            break;
        }
        case WallKind::BackToBack:
            g.exitCode = 3;
            g.v = S;
            g.u = 0.3 * (S + H) + H * tw + S * tw;
            g.Yk = 0.5 * (H + g.v);
            break;
        case WallKind::Abutment: {
            const double hp = app.m_abutHPrime;
            g.exitCode = 3;
            g.v = hp;
            g.u = 0.3 * (H + hp);
            if (app.m_abutD > g.u) {
                g.exitCode = 2;
                g.u = app.m_abutD;
            }
            // When the distance m_abutD exceeds 0.3 (H + hp), this choice of Yk makes ek = Yk /
            // tanPsi come out as m_abutD, so the kink sits directly under the exit point u.
            g.Yk = app.m_abutD > 0.3 * (H + hp) ? g.tanPsi * app.m_abutD : 0.5 * (H + hp);
            break;
        }
        case WallKind::Superimposed:
            // An offset of at most H / 20 lets the two tiers act as one wall of height H, with the
            // surface at 0.3 of the height; codes 12 and 13 tell this case from 2 and 3. As above,
            // va is the rise at which that surface meets the slope, now measured from the offset
            // D.
            if (H / 20.0 >= g.D) {
                const double va = DivideOr((0.3 * H - g.D) * tb, 1.0 - 0.3 * tb, 0.0);
                if (S >= va) {
                    g.exitCode = 12;
                    g.v = va;
                    g.u = 0.3 * (va + H);
                } else {
                    g.exitCode = 13;
                    g.v = S;
                    g.u = 0.3 * (H + S);
                }
            } else {
                // cx is where the surface reaches height H: lambda x 0.3 H is the kink offset for
                // tanPsi = 1.6667 and u2 = H / dJ the run of the upper part. On the slope it leans
                // back by a further vb / dJ.
                const double cx = 0.3 * g.lambda * H + g.u2;
                const double vb = DivideOr((cx - g.D) * tb, 1.0 - DivideOr(tb, g.dJ, 0.0), 0.0);
                if (S < vb) {
                    g.exitCode = 3;
                    g.v = S;
                    g.u = cx;
                } else {
                    g.exitCode = 2;
                    g.v = vb;
                    g.u = cx + DivideOr(vb, g.dJ, 0.0);
                }
            }
            g.Yk = g.lambda * 0.5 * H;
            break;
        }
        g.ek = g.Yk / g.tanPsi;
    }

    // 5. Tributary boundaries.
    const int n = g.n;
    for (int i = 0; i < n; ++i) g.z[i] = e.m_runElevation[i];
    // Layer i owns the band from T[i] to T[i + 1], with layer 0 at the bottom. Layers at 0.4, 1.2
    // and 2.0 in a wall of 2.6 give boundaries 0, 0.8, 1.6 and 2.6, so the bands cover the full
    // height without gap or overlap and n layers need n + 1 slots.
    g.T[0] = 0.0;
    for (int k = 1; k < n; ++k) g.T[k] = (g.z[k - 1] + g.z[k]) / 2.0;
    g.T[n] = H;
    if (g.superimposed) {
        // The boundary above the last layer under the upper tier's base moves onto that base, so
        // the jump in load there falls between two bands and not inside one. The second test keeps
        // T[n] at H.
        int iStar = 0;
        for (int i = 0; i < n; ++i)
            if (g.z[i] < g.zU) iStar = i;
        if (iStar + 1 > 0 && iStar + 1 < n) g.T[iStar + 1] = g.zU;
    }

    // 6. Face and slip-surface positions at the boundaries and the layers.
    g.faceT[0] = g.slipT[0] = 0.0;
    // Boundary 0 is the toe, where face and slip surface coincide at 0. The top boundary has
    // branches of its own because it always belongs to the upper part of the surface.
    for (int k = 1; k <= n; ++k) {
        const double T = g.T[k];
        const bool top = k == n;
        if (g.superimposed) {
            if (top) {
                g.faceT[k] = g.hU > 0.0 ? g.D : 0.0;
                if (g.metal) g.slipT[k] = g.psi >= g.thetaU ? 0.3 * g.hU + g.D : DivideOr(H, g.dJ, 0.0) + g.ek;
                else g.slipT[k] = (g.psi >= g.thetaU && g.hU > 0.0) ? g.hU / g.tanPsi + g.D : H / g.tanPsi;
            } else {
                g.faceT[k] = g.zU <= T ? g.D : 0.0;
                if (!g.metal) {
                    g.slipT[k] = (g.zU <= T && g.psi >= g.thetaU) ? (T - g.zU) / g.tanPsi + g.D : T / g.tanPsi;
                } else if (g.zU <= T && g.psi >= g.thetaU) {
                    g.slipT[k] = T >= g.zU + g.hU / 2.0 ? 0.3 * g.hU + g.D : (T - g.zU) / g.tanPsi + g.D;
                } else if (g.zU <= T) {
                    g.slipT[k] = T >= g.Yk ? g.ek + DivideOr(T - g.Yk, g.dJ, 0.0) +
                                                 DivideOr(g.Yk, g.dJ, 0.0) * DivideOr(T - g.Yk, H - g.Yk, 0.0)
                                           : T / g.tanPsi;
                } else if (g.psi >= g.thetaU) {
                    g.slipT[k] = T >= g.zU / 2.0 ? 0.3 * g.zU : T / g.tanPsi;
                } else {
                    g.slipT[k] = T >= g.Yk ? g.ek + DivideOr(T - g.Yk, g.dJ, 0.0) : T / g.tanPsi;
                }
            }
            continue;
        }
        g.faceT[k] = (top ? H : T) * tw;
        if (g.metal) g.slipT[k] = (top || T >= g.Yk) ? g.ek + ((top ? H : T) - g.Yk) * tw : T / g.tanPsi;
        else g.slipT[k] = (top ? H : T) / g.tanPsi;
    }
    for (int i = 0; i < n; ++i) LayerPositions(e, g, g.z[i], g.faceZ[i], g.slipZ[i]);
    return g;
}

} // namespace engine

namespace {

constexpr double kHandedOn = 0.0001; // Tmax of a layer whose load went to its neighbours

// Everything one concentrated load gives at the boundaries of one pass.
struct LoadAtBoundaries {
    // The value -1 only switches off the band correction; the stresses in s still count at the
    // boundaries.
    int base = -1;             // boundary just below the load's base; -1 none
    double level = 0.0;        // m, elevation of the base
    double s[101] = {};        // kPa, horizontal stress at each boundary
    double deadPart[101] = {}; // kPa, vertical stress split for the Stiffness Method
    double livePart[101] = {};
    double F = 0.0;            // kN/m, band force in band `base`
    double r = 0.0;            // kPa, stress taken out of that band
    double intensity = 0.0;    // kPa, the load's own intensity at its base
    bool beyondSlipAtBase = false;
};

struct PassLoads {
    LoadAtBoundaries horiz[2], strip[3], iso[3];
    double point[101] = {}; // kPa, vertical stress of the point load
};

// T rises with k, so the last hit is the nearest boundary below. A level under the base gives -1,
// and one at or above H gives n, which has no band above it and therefore gets no band force.
int LastBoundaryAtOrBelow(const PassGeometry& g, double level)
{
    int last = -1;
    for (int k = 0; k <= g.n; ++k)
        if (g.T[k] <= level) last = k;
    return last;
}

// The live part of a vertical stress counts by the live-load option.
bool LiveCounts(const CQzApp& app, bool pulloutPass)
{
    if (app.m_liveLoadTmaxOption == LIVE_TMAX_IGNORED) return false;
    if (app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT && pulloutPass) return false;
    return true;
}

// Concentrated loads at every boundary with the coefficients K (Part of the
// internal pass; the NCMA facing stress uses it with its own K).
void ComputePassLoads(CStartEngine& e, const PassGeometry& g, const double K[101], bool pulloutPass,
                      PassLoads& out)
{
    const CQzApp& app = e.App();
    const int n = g.n;
    const double H = g.H;
    const double xTop = H * TanD(g.omega);
    const double tb = TanD(g.beta);

    // The strip load stresses read the live-load option through the
    // pullout flag; during this pass it is the flag of the pullout Tmax.
    const int savedFlag = e.m_pulloutPassFlag;
    // This flag must be put back at the end of the function. An early return added in between
    // would leave later load calls with the wrong live-load choice.
    e.m_pulloutPassFlag = pulloutPass ? 1 : 0;

    double a[3][101], b[3][101], c[3][101], d[3][101], pe[101], pf[101];
    for (int k = 0; k <= n; ++k) {
        for (int j = 1; j <= 3; ++j) {
            // The zones come back in engine members that the next call overwrites, so they are
            // copied at once. One call delivers the strip and the isolated zones of index j
            // together; the point zone is taken from the first call.
            e.ComputeStripLoadZones(j, k, g.T[k], H, xTop);
            a[j - 1][k] = e.m_stripZoneStart;
            b[j - 1][k] = e.m_stripZoneEnd;
            c[j - 1][k] = e.m_isoZoneStart;
            d[j - 1][k] = e.m_isoZoneEnd;
            if (j == 1) {
                pe[k] = e.m_pointZoneStart;
                pf[k] = e.m_pointZoneEnd;
            }
        }
    }

    // Horizontal loads.
    const bool horizActive = e.m_modelHasHorizontalLoad == 1 || e.m_isAbutment == 1;
    for (int h = 0; h < 2; ++h) {
        LoadAtBoundaries& L = out.horiz[h];
        L = LoadAtBoundaries{};
        if (!horizActive) continue;
        const WallModelHorizontalLoad& hl = e.m_modelHoriz[h];
        for (int k = 0; k <= n; ++k) L.s[k] = e.HorizontalLoadStress(h + 1, H, g.T[k], xTop, g.D);
        L.level = H - hl.m_modelHorizZh;
        L.intensity = e.HorizontalLoadStress(h + 1, H, L.level, xTop, g.D);
        if (hl.m_modelHorizPh > 0.001) L.base = LastBoundaryAtOrBelow(g, L.level);
        // The stress of a load stops at its level, inside a band, so averaging the two boundary
        // values would misjudge it. F is the trapezoid from the boundary below up to the load, and
        // r the boundary value that step 15 takes out in exchange. With the load 0.4 m above the
        // boundary and stresses of 4 and 10, F is 0.4 x 7 = 2.8 kN/m.
        if (L.base >= 0 && L.base < n) {
            const int k = L.base;
            L.F = std::fabs(L.level - g.T[k]) *
                  (L.s[k] + e.HorizontalLoadStress(h + 1, H, L.level - 0.001, xTop, g.D)) / 2.0;
            L.r = L.s[k];
        }
    }

    // Strip and isolated loads.
    const bool live = LiveCounts(app, pulloutPass);
    // Strip and isolated loads share this routine; they differ in the source arrays, the stress
    // function and the area, which for a strip is its width per metre of wall. L is reset first,
    // so an inactive load contributes zeros.
    auto vertical = [&](LoadAtBoundaries& L, bool active, bool isStrip, int j) {
        L = LoadAtBoundaries{};
        if (!active) return;
        const double dead = isStrip ? e.m_modelStripDead[j] : e.m_modelIsoDead[j];
        const double liv = isStrip ? e.m_modelStripLive[j] : e.m_modelIsoLive[j];
        const double dist = isStrip ? e.m_modelStripD[j] : e.m_modelIsoD[j];
        const double depth = isStrip ? e.m_modelStripY[j] : e.m_modelIsoY[j];
        const double width = isStrip ? e.m_modelStripB[j] : e.m_modelIsoB[j];
        const double area = isStrip ? width : width * e.m_modelIsoL[j];
        const double pd = isStrip ? app.m_stripPvDead[j] : app.m_isoPvDead[j];
        const double pl = isStrip ? app.m_stripPvLive[j] : app.m_isoPvLive[j];
        // Splits the stress in the ratio of the project's dead and live loads: 30 and 10 turn a
        // stress of 8 into 6 and 2. The floor avoids dividing by zero when both are absent.
        const double share = std::max(pd + pl, 0.001);
        const double* zs = isStrip ? a[j] : c[j];
        const double* ze = isStrip ? b[j] : d[j];
        double dsig[101];
        for (int k = 0; k <= n; ++k) {
            dsig[k] = isStrip ? e.StripLoadStressAtLayer(j + 1, g.slipT[k], zs[k], ze[k])
                              : e.IsolatedLoadStressAtLayer(j + 1, g.slipT[k], zs[k], ze[k]);
            L.s[k] = K[k] * dsig[k];
            if (live) {
                L.deadPart[k] = dsig[k] * pd / share;
                L.livePart[k] = dsig[k] * pl / share;
            } else {
                // With the live load left out, the stress counts as dead in full and livePart
                // stays zero.
                L.deadPart[k] = dsig[k];
            }
        }
        L.level = H + dist * tb - depth;
        L.intensity = DivideOr(dead + liv, area, 0.0);
        if (dead + liv > 0.001) L.base = LastBoundaryAtOrBelow(g, L.level);
        if (L.base < 0) return;
        const int k = L.base;
        L.beyondSlipAtBase = g.slipT[k] <= zs[k];
        const double baseZ = H - depth;
        if ((baseZ >= g.T[k] || k == n) && g.slipT[k] > zs[k] && k < n) {
            // K is interpolated to the height of the load, because F needs it at the load and not
            // at the boundary: a load a quarter of the way up the band takes a quarter of the
            // change in K.
            const double rho = DivideOr(baseZ - g.T[k], g.T[k + 1] - g.T[k], 0.0);
            const double Kb = K[k] + rho * (K[k + 1] - K[k]);
            L.F = std::fabs(baseZ - g.T[k]) * Kb * (L.intensity + dsig[k]) / 2.0;
            L.r = L.s[k];
        }
    };
    for (int j = 0; j < 3; ++j) {
        vertical(out.strip[j], e.m_modelHasStripLoad == 1, true, j);
        vertical(out.iso[j], e.m_modelHasIsolatedLoad == 1, false, j);
    }

    // Point load.
    for (int k = 0; k <= n; ++k) out.point[k] = 0.0;
    if (e.m_modelHasPointLoad == 1) {
        const double P = e.m_modelPointPv;
        for (int k = 0; k <= n; ++k) {
            // A spread that starts beyond the slip surface leaves this boundary at zero, as the
            // load does not reach the active zone there.
            if (pe[k] > g.slipT[k]) continue;
            // A spread narrower than 1 cm would make the quotient below explode. The load is then
            // spread over the square of the depth down to the layer under this boundary.
            if (pf[k] - pe[k] < 0.01) {
                const double zBelow = k >= 1 ? g.z[k - 1] : 0.0;
                const double h = H - zBelow;
                out.point[k] = DivideOr(P, h * h, 0.0);
            } else {
                out.point[k] = DivideOr(P / (pf[k] - pe[k]), 2.0 * (pf[k] - e.m_modelPointD), 0.0);
            }
        }
        // The top value is extrapolated from the two boundaries below. Where
        // the load's zone at the top starts beyond the slip surface but the
        // one below does not, the straight line runs below zero; a load
        // never takes stress away, so the value stops at 0.
        if (n >= 1) out.point[n] = std::max(2.0 * out.point[n] - out.point[n - 1], 0.0);
    }
    e.m_pulloutPassFlag = savedFlag;
}

// Water term at boundary k.
double WaterTerm(const CQzApp& app, const PassGeometry& g, double T, double K)
{
    // The factor 1 - K adds the water pressure and takes K times the water weight out of the soil
    // term, which uses the full unit weight. Below the level Hw1 the outside water pushes back.
    // With H = 6, Hw2 = 3, Hw1 = 1, K = 0.3 and 9.81 kN/m3, the base gets 3 x 9.81 x 0.7 - 9.81 =
    // 10.8 kPa, and T = 2 gets 6.9.
    if (app.m_waterExists != 1 || g.kind != WallKind::Simple) return 0.0;
    const double gw = app.m_gammaWater;
    const double d = g.H - T, d2 = g.H - app.m_waterHw2, d1 = g.H - app.m_waterHw1;
    if (d1 < d) return (d - d2) * gw * (1.0 - K) - gw * (d - d1);
    if (d > d2) return (d - d2) * gw * (1.0 - K);
    return 0.0;
}

// Share a1 of the upper tier's weight at a boundary below its base.
double UpperTierShare(const CStartEngine& e, const PassGeometry& g, double T)
{
    // Two lines descend from the upper tier's toe, at 45 + phi/2 and at phi, and cross this level
    // at g3 and g4. A slip surface in front of g4 sees none of the tier's weight, one behind g3
    // all of it. Between them the share is interpolated: D = 4, phi = 30 and lE = 4 give g3 = 1.69
    // and w = 0.366, so xs = 1 yields about 0.74. At and above the tier's base the share is 1.
    if (!g.superimposed || T >= g.zU) return 1.0;
    const double phi = g.phi, D = g.D, H = g.H;
    const double t45 = TanD(45.0 + phi / 2.0);
    const double g1 = D * TanD(phi), g2 = D * t45;
    const double lE = H - g.hU - T;
    const double g3 = D - lE / t45;
    const double g4 = D - DivideOr(lE, TanD(phi), 0.0);
    const double w = DivideOr(lE - g1, g2 - g1, 0.0);
    double xs;
    if (!g.metal) {
        xs = T / t45;
    } else if (H / 20.0 >= D) {
        xs = T < 0.5 * H ? T / 1.6666666666666667 : 0.3 * H;
    } else if (D > (H - g.hU) * TanD(45.0 - e.m_modelPhiRetained / 2.0)) {
        xs = T < 0.5 * (H - g.hU) ? T / 1.6666666666666667 : 0.3 * (H - g.hU);
    } else {
        xs = T < g.Yk ? DivideOr(T * g.ek, g.Yk, 0.0) : DivideOr(T - g.Yk, DivideOr(H, g.u2, 0.0), 0.0) + g.ek;
    }
    if (g4 >= xs) return 0.0;
    if (xs >= g3) return 1.0;
    if (std::fabs(g3) < 0.0001) return 0.0;
    return w + (1.0 - w) * xs / g3;
}

// Strength, coverage ratio and CDR of every layer (the last step of a pass).
void ComputeLayerStrengths(CStartEngine& e, int n, double phiT, bool pulloutPass, bool unfactoredPass)
{
    // Must run after redistribution and impact loads, because the ratios read m_layerTmax as it
    // stands.
    CQzApp& app = e.App();
    const bool analysis = app.m_mode == MODE_ANALYSIS;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const int row = app.m_reinforcementKind == REINF_METAL_STRIP ? 1 : 0;
    const bool strips = row == 1;
    const int spacing = app.m_spacingOption;
    for (int i = 0; i < n; ++i) {
        const int t = TypeIndex(metal ? (analysis ? app.m_metalLayerTypeAnl[i] : app.m_metalLayerType[i])
                                      : (analysis ? app.m_geoLayerTypeAnl[i] : app.m_geoLayerType[i]));
        // The ones are neutral: metals never touch B1 and B2, and geosynthetics never touch Q and
        // Sh.
        double Rc = 1.0, T = 0.0, Q = 1.0, Sh = 1.0, B1 = 1.0, B2 = 1.0;
        if (metal) {
            if (analysis) {
                const double b = app.m_metalTypeWidthBAnl[row][t];
                Sh = app.m_metalLayerShAnl[i];
                // b is in mm and Sh in m. With b = 50 and Sh = 0.75, Rc is 0.0667; Fy = 450 and Ac
                // = 200 then give T = 0.0667 x 450 x 200 / 50 = 120 per metre of wall. The width
                // cancels out of T, while Rc keeps it.
                Rc = DivideOr(b * 0.001, Sh, 0.0);
                T = DivideOr(Rc * app.m_metalTypeFyAnl[row][t] * app.m_metalTypeAcAnl[row][t], b, 0.0);
            } else if (spacing == SPACING_OPTIMAL_SINGLE) {
                // The layout's strength before phi_t: m_layerLtds already
                // carries phi_t and is rewritten below.
                Rc = app.m_layerRc[i];
                T = e.m_layoutStrengthBeforePhiT[i];
                Q = app.m_layerSpecCdrStatic[i];
                Sh = app.m_layerSh[i];
            } else {
                double b, fy, ac, fs;
                if (spacing == SPACING_EQUAL_SINGLE) {
                    b = strips ? app.m_metalWidthBStrips : app.m_metalWidthBMats;
                    fy = strips ? app.m_metalFyStrips : app.m_metalFyMats;
                    ac = strips ? app.m_metalAcStrips : app.m_metalAcMats;
                    fs = strips ? app.m_metalStrengthFactorStrips : app.m_metalStrengthFactorMats;
                    Sh = strips ? app.m_metalShStrips : app.m_metalShMats;
                } else {
                    b = app.m_metalTypeWidthB[row][t];
                    fy = app.m_metalTypeFy[row][t];
                    ac = app.m_metalTypeAc[row][t];
                    fs = app.m_metalTypeFS[row][t];
                    Sh = app.m_metalLayerSh[i];
                }
                Rc = DivideOr(b * 0.001, Sh, 0.0);
                T = DivideOr(Rc * fy * ac, b, 0.0);
                if (!lrfd) {
                    // The allowable strength includes fs, and Q undoes it when the ratio is formed
                    // from T x Q. A strength of 120 with fs = 0.55 is stored as 66, yet against a
                    // Tmax of 40 the ratio is 120 / 40 = 3, a safety factor on the full strength.
                    T *= fs;
                    Q = DivideOr(1.0, fs, 1.0);
                }
            }
        } else {
            int tt = t;
            if (analysis) {
                Rc = app.m_rcPerElevation == 1 ? app.m_layerRcInput[i] : app.m_geosynRcAnl[t];
                B1 = app.m_geosynRFdAnl[t] * app.m_geosynRFidAnl[t] * app.m_geosynRFcAnl[t];
                B2 = app.m_geosynRFcAnl[t];
                T = DivideOr(app.m_geosynTultAnl[t], B1, 0.0);
            } else {
                // Unless several types are in use, DESIGN takes its values from type index 0
                // whatever the layer's own type says.
                if (spacing != SPACING_MULTIPLE) tt = 0;
                if (spacing == SPACING_OPTIMAL_SINGLE) Rc = app.m_layerRc[i];
                else Rc = app.m_geosynRc[tt];
                B1 = app.m_geosynRFd[tt] * app.m_geosynRFid[tt] * app.m_geosynRFc[tt];
                B2 = app.m_geosynRFc[tt];
                T = DivideOr(app.m_geosynTult[tt], B1, 0.0);
            }
        }
        // phiT enters once, here, so m_layerLtds and m_layerTavailable already contain it.
        // Coverage is not in T for geosynthetics, which is why their ratio multiplies by Rc and
        // that of metals does not.
        T *= phiT;
        app.m_layerRc[i] = Rc;
        app.m_layerLtds[i] = T;
        app.m_layerSpecCdrStatic[i] = Q;
        app.m_layerSh[i] = Sh;
        app.m_layerTavailable[i] = T;
        const double tmax = e.m_layerTmax[i];
        double ratio;
        if (metal) {
            ratio = CapacityRatio(T * Q, tmax);
        } else {
            const double demand = app.m_designMethod == METHOD_AASHTO_2017 ? tmax * app.m_lfEvInternal : tmax;
            ratio = CapacityRatio(T * Rc, demand);
        }
        app.m_intRatioStatic[i] = ratio;
        app.m_intFactorB1[i] = B1;
        app.m_intFactorB2[i] = B2;
        // The pullout pass leaves the two ratios below alone, so those of the strength passes
        // survive it.
        if (!pulloutPass) {
            if (unfactoredPass) app.m_intRatioSeismicPass[i] = ratio;
            // The allowable-stress methods have no EV factor: their factored ratio is the ratio.
            else if (!metal) app.m_intRatioFactored[i] = ratio * (lrfd ? app.m_lfEvInternal : 1.0);
        }
    }
}

// ANALYSIS redistribution of too-short layers on `tmax`.
void RedistributeTooShort(CStartEngine& e, const PassGeometry& g, const int tooShort[100], double tmax[100])
{
    const int n = g.n;
    int run = 0;
    e.m_tooManyShortLayers = 0;
    for (int i = 0; i < n; ++i) {
        // Counts consecutive short layers anywhere in the wall; the eleventh in a row raises the
        // flag, and nothing in the loop clears it again.
        run = tooShort[i] ? run + 1 : 0;
        if (run >= 11) e.m_tooManyShortLayers = 1;
    }
    int chainEnd = -1; // layers 0..chainEnd are all too short (at most ten)
    for (int i = 0; i < n && i <= 9 && tooShort[i]; ++i) chainEnd = i;
    for (int i = 0; i < n; ++i) {
        if (!tooShort[i]) continue;
        // A short run at the bottom has no sound layer beneath, so its load climbs. With Tmax 5, 7
        // and 10 and the lower two short, layer 1 becomes 12 and then layer 2 becomes 22. This
        // works only because the loop goes upwards.
        if (i < n - 1 && i <= chainEnd) {
            tmax[i + 1] += tmax[i];
            tmax[i] = kHandedOn;
        } else if (i < n - 1) {
            int b = -1;
            for (int j = i - 1; j >= 0 && j >= i - 10; --j) {
                if (!tooShort[j]) {
                    b = j;
                    break;
                }
            }
            if (b < 0) continue;
            // The nearer neighbour gets the larger part: 0.6 m up and 0.2 m down send 0.6 / 0.8 =
            // 75 % to the layer below. If the layer above is short as well, it passes its enlarged
            // load on in its own turn.
            const double up = g.z[i + 1] - g.z[i];
            const double down = g.z[i] - g.z[b];
            const double sum = up + down;
            const double toBelow = sum > kTinyDivisor ? up / sum : 0.5;
            tmax[b] += tmax[i] * toBelow;
            tmax[i + 1] += tmax[i] * (1.0 - toBelow);
            tmax[i] = kHandedOn;
        } else {
            // The top layer can only hand its load down. The search skips layers already emptied
            // to kHandedOn and stops at the first that still carries something; with none within
            // nine layers the load stays where it is.
            int target = -1;
            for (int j = i - 1; j >= 0 && j >= i - 9; --j) {
                if (tmax[j] > kHandedOn) {
                    target = j;
                    break;
                }
            }
            if (target < 0) continue;
            for (int j = target + 1; j < i; ++j) tmax[j] = kHandedOn;
            tmax[target] += tmax[i];
            tmax[i] = kHandedOn;
        }
    }
}

} // namespace

// Fetches the layer lengths for the too-short check: the user's in ANALYSIS, by material, and the
// layout's in DESIGN for both materials.
void CStartEngine::LoadRunLengths()
{
    const CQzApp& app = App();
    const int n = LayerCount();
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    for (int i = 0; i < n; ++i) {
        if (app.m_mode == MODE_ANALYSIS) m_runLength[i] = metal ? app.m_metalLayerLengthAnl[i] : app.m_geoLayerLengthAnl[i];
        else m_runLength[i] = app.m_layoutLength[i];
    }
}

// Runs one pass of the internal check; the engine's flags decide which one. m_excludeLivePass
// selects the pullout Tmax arrays, m_unfactoredModel the unfactored ones, and m_trafficPass adds
// impact under its method. Results go to the application state and m_layerTmax, so passes that
// share an array overwrite each other and their order matters. With no layers nothing is written.
void CStartEngine::ComputeInternalStability()
{
    CQzApp& app = App();
    const int n = LayerCount();
    if (n < 1) return;
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool pulloutPass = m_excludeLivePass == 1;
    const bool unfactoredPass = m_unfactoredModel == 1;
    const bool stiffness = method == METHOD_STIFFNESS_2020;
    const bool traffic = m_trafficPass == 1 && method == METHOD_FHWA_NHI_10_024;
    const bool cgm = metal && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;

    // 1. Load factors and the impact loads of the traffic pass.
    double EV = 1.0, ES = 1.0, LS = 1.0;
    double phiT = TensionFactor(app, false);
    if (lrfd) {
        EV = app.m_lfEvInternal;
        ES = app.m_lfEsStatic;
        LS = app.m_lfLsStatic;
    }
    // In this case m_gammaPEVsf is the one factor left on the method's own stress. ES and LS of 1
    // enter its formula as ES / EV and LS / EV.
    if (stiffness && m_internalPassOption == 0) {
        EV = app.m_gammaPEVsf;
        ES = LS = 1.0;
    }
    double impactTop = 0.0, impactSecond = 0.0;
    if (traffic) {
        const int slot = app.m_reinforcementKind == REINF_METAL_MAT ? 1 : app.m_reinforcementKind == REINF_METAL_STRIP ? 2 : 0;
        const double* loads = nullptr;
        if (app.m_barrierKind == BARRIER_TRAFFIC) {
            phiT = app.m_barrierResistFactors[slot];
            loads = app.m_barrierRuptureLoad;
        } else if (app.m_barrierKind == BARRIER_FLEXIBLE_POST) {
            phiT = app.m_flexPostResistFactors[slot];
            loads = app.m_flexPostRuptureLoad;
        } else {
            phiT = 1.0;
        }
        if (loads) {
            // The available strength is divided by the whole B1, creep factor included. Dividing
            // the impact load by the same factor takes creep out of its share of the ratio: 30
            // kN/m with a factor of 2 counts as 15. Metals, and a wall without a second layer, get
            // a divisor of 1.
            auto creep = [&](int layer) {
                if (layer < 0 || app.m_impactIncludeRFcr == 1 || metal) return 1.0;
                return app.m_geosynRFcAnl[TypeIndex(app.m_geoLayerTypeAnl[layer])];
            };
            impactTop = DivideOr(loads[0], creep(n - 1), loads[0]);
            impactSecond = DivideOr(loads[1], creep(n - 2), loads[1]);
        }
    }

    LoadRunLengths();
    PassGeometry g = BuildPassGeometry(*this);
    const double H = g.H;
    app.m_ksii = g.psi;
    app.m_intPassKind = g.exitCode;
    app.m_intScalarA = g.u;
    app.m_intScalarB = g.v;
    app.m_intProfileRatio = metal ? g.ek : 0.0;
    app.m_intProfileValue = metal ? g.Yk : 0.0;
    for (int i = 0; i < n; ++i) {
        app.m_intElevation[i] = g.z[i];
        app.m_layerFaceX[i] = g.faceZ[i];
        app.m_layerFailureX[i] = g.slipZ[i];
    }
    for (int k = 0; k <= n; ++k) {
        app.m_tributaryZ[k] = g.T[k];
        app.m_intLevelValueA[k] = g.faceT[k];
        app.m_intLevelValueB[k] = g.slipT[k];
    }

    // 7. Profile; 8. Ka; 9. coefficient at every boundary.
    double P[7];
    FillProfile(app, pulloutPass, P);
    const double phi = g.phi, omega = g.omega;
    double ka, kah;
    if (app.m_ncmaActive == 1) {
        const double delta = 2.0 * phi / 3.0;
        ka = CoulombKaInclined(phi, 90.0 + omega, delta, std::min(m_modelSlopeAngleEq, phi));
        // With a batter larger than delta the cosine is of zero, so the thrust counts as
        // horizontal and kah equals ka.
        kah = ka * CosD(std::max(delta, omega) - omega);
    } else if (app.m_kaMethod == KA_COULOMB) {
        ka = CoulombKaInclined(phi, 90.0 + omega, app.m_deltaFacing, 0.0);
        kah = ka * CosD(app.m_deltaFacing - omega);
    } else {
        const double alpha = 90.0 + omega;
        // For a batter of zero this expression equals tan2(45 - phi/2). With phi = 34 and 15
        // degrees of batter it gives about 0.192 instead of 0.283.
        if (omega > 10.0) {
            const double sa = SinD(alpha);
            const double s = SinD(phi + alpha);
            const double r = 1.0 + SinD(phi) / sa;
            ka = s * s / (sa * sa * sa * r * r);
        } else {
            const double t = TanD(45.0 - phi / 2.0);
            ka = t * t;
        }
        kah = ka;
    }
    app.m_kaInternal = ka;
    double K[101];
    // In this case depths into the profile start where the slip surface meets the ground, v above
    // the wall top.
    const double depthTop = (cgm && method == METHOD_AASHTO_2017) ? H + g.v : H;
    for (int k = 0; k <= n; ++k) K[k] = kah * ProfileAt(P, depthTop - g.T[k] + RunDepthOffset(app));

    // 10. Uniform surcharge; 11. the sloping fill as a surcharge.
    const double deadQ = stiffness ? m_modelDeadSurchargeUnfactored : m_modelDeadSurcharge;
    const double liveQ = stiffness ? m_modelLiveSurchargeUnfactored : m_modelLiveSurcharge;
    double q = deadQ + (LiveCounts(app, pulloutPass) ? liveQ : 0.0);
    // In the traffic pass the traffic surcharge with its impact factor takes the place of the live
    // surcharge, whatever the live-load option says.
    if (traffic) q = deadQ + app.m_trafficSurcharge * app.m_gammaImpact;
    const double gr = app.m_gammaReinforced;
    double qs;
    {
        // Spreads the fill above the wall top evenly over a width of 0.7 H. With H = 10, a run of
        // 4, a rise of 2 and 20 kN/m3, the width of 7 holds a triangle of 4 and a rectangle of 6,
        // so qs = 20 x 10 / 7 = 28.6 kPa. When the slope is longer than the width, the mean height
        // is half the rise within it.
        const double B = 0.7 * H;
        const double R = g.beta >= 0.001 ? g.run : 0.0;
        const double hs = B > g.run ? g.S : B * TanD(g.beta);
        qs = B > R ? DivideOr(gr * (R * g.S / 2.0 + g.S * (B - R)), B, 0.0) : gr * hs / 2.0;
    }

    // Concentrated loads.
    PassLoads loads;
    ComputePassLoads(*this, g, K, pulloutPass, loads);

    // 12-14. Stress at every boundary.
    double sigma[101];
    double sigmaConc[101];
    double water[101];
    for (int k = 0; k <= n; ++k) {
        const double T = g.T[k];
        water[k] = WaterTerm(app, g, T, K[k]);
        const double a1 = UpperTierShare(*this, g, T);
        double soil = K[k] * gr * (H - T);
        double qsTerm = K[k] * qs * EV;
        // The upper tier's height counts by its share and the fill of the lower tier in full. With
        // H = 10, hU = 4, T = 2 and a share of 0.5 the column is 2 + 4 = 6 m instead of 8. For a
        // share of 1 both forms agree.
        if (a1 < 1.0) {
            soil = a1 * K[k] * gr * g.hU + K[k] * gr * (H - g.hU - T);
            qsTerm = K[k] * qs * a1 * EV;
        }
        const double surch = K[k] * q + qsTerm;
        double stripIso = 0.0;
        for (int j = 0; j < 3; ++j) stripIso += loads.strip[j].s[k] + loads.iso[j].s[k];
        const double horiz = loads.horiz[0].s[k] + loads.horiz[1].s[k];
        sigmaConc[k] = K[k] * loads.point[k] + stripIso + horiz;
        const double abut = EV * K[k] * m_abutFootingSoilLoad;
        sigma[k] = EV * soil + surch + sigmaConc[k] + abut + water[k];
        app.m_intLevelValueC[k] = sigma[k];
        // The factored stress has already gone to m_intLevelValueC. From here sigma holds the
        // unfactored pass's own value, and the Tmax of step 15 is built on that one.
        if (unfactoredPass && app.m_seismicNotApplicable == 0) {
            sigma[k] = DivideOr(surch, EV, surch) + soil + stripIso + horiz + abut + water[k];
            app.m_intLevelValueD[k] = sigma[k];
        }
    }

    // Stiffness Method 2020: its own stress at every boundary.
    double Sv[100];
    for (int i = 0; i < n; ++i) Sv[i] = g.T[i + 1] - g.T[i];
    if (stiffness) {
        double sumJ = 0.0;
        double J[100];
        for (int i = 0; i < n; ++i) {
            J[i] = app.m_geosynJ2[TypeIndex(app.m_geoLayerTypeAnl[i])];
            sumJ += J[i];
        }
        const double sGlobal = DivideOr(sumJ, H, 0.0);
        // An average stiffness of 500 gives 0.16 x 4.95^0.26 = 0.243, so a stiffer wall attracts
        // more load, though far less than in proportion.
        const double phiG = 0.16 * std::pow(std::max(sGlobal, 0.0) / 101.0, 0.26);
        const double t = TanD(45.0 - phi / 2.0);
        const double kav = t * t;
        // A vertical wall with the default Ka has kah equal to kav and a facing batter factor of
        // 1; a smaller kah reduces it.
        const double phiFb = std::pow(std::max(DivideOr(kah, kav, 1.0), 0.0), 0.4);
        const double zb = 0.4 * std::pow(H, 1.2);
        app.m_stiffSGlobal = sGlobal;
        app.m_stiffPhiGlobal = phiG;
        app.m_stiffPhiAux = kav;
        app.m_stiffPhiFb = phiFb;
        app.m_stiffAux = 1.0;
        // The distribution grows linearly from 0.12 at the top to 1 at depth zb. For H = 6, zb is
        // about 3.43 m, and half that depth gives 0.56.
        auto dtmaxAt = [&](double d) { return d > zb ? 1.0 : 0.12 + DivideOr(d, zb, 0.0) * (1.0 - 0.12); };
        double sumLocal = 0.0;
        double svS[100];
        for (int i = 0; i < n; ++i) {
            // p and qd are the depths of the band's upper and lower edge. They are always
            // midpoints between layers, so the boundary moved onto an upper tier's base does not
            // count here. The resulting heights replace Sv at the end of this branch.
            double p, qd;
            if (n == 1) {
                p = 0.0;
                qd = H;
            } else if (i == 0) {
                p = H - (g.z[0] + g.z[1]) / 2.0;
                qd = H;
            } else if (i == n - 1) {
                p = 0.0;
                qd = H - (g.z[n - 1] + g.z[n - 2]) / 2.0;
            } else {
                p = H - (g.z[i + 1] + g.z[i]) / 2.0;
                qd = H - (g.z[i] + g.z[i - 1]) / 2.0;
            }
            svS[i] = qd - p;
            const double dTop = i == n - 1 ? 0.12 : dtmaxAt(p);
            app.m_stiffDtmax[i] = (dTop + dtmaxAt(qd)) / 2.0;
            app.m_stiffSLocal[i] = DivideOr(J[i], svS[i], 0.0);
            sumLocal += app.m_stiffSLocal[i];
        }
        const double sAvg = sumLocal / n;
        // Relative to the average, so layers of equal stiffness and spacing get 1.
        for (int i = 0; i < n; ++i)
            app.m_stiffPhiLocal[i] = std::sqrt(std::max(DivideOr(app.m_stiffSLocal[i], sAvg, 1.0), 0.0));
        // In this method boundary k stands for layer k, and the topmost entry has no layer. That
        // is why step 15 reads a single stress per band here.
        for (int k = 0; k <= n; ++k) {
            const double dt = k < n ? app.m_stiffDtmax[k] : 0.0;
            const double pl = k < n ? app.m_stiffPhiLocal[k] : 0.0;
            double deadParts = 0.0, liveParts = 0.0;
            for (int j = 0; j < 3; ++j) {
                deadParts += loads.strip[j].deadPart[k] + loads.iso[j].deadPart[k];
                liveParts += loads.strip[j].livePart[k] + loads.iso[j].livePart[k];
            }
            // Below the upper tier of a superimposed wall the sloping fill
            // loads the boundary by the tier's share a1, as in the other methods.
            const double a1 = UpperTierShare(*this, g, g.T[k]);
            // The bracketed terms are divided by EV because the sum is multiplied by EV
            // afterwards: the live part, for instance, ends up with LS alone. The undivided soil
            // term receives EV in that same step.
            const double s =
                (gr * dt * H + K[k] * qs * a1 * DivideOr(6.0, H, 0.0)) * kav * phiFb * phiG * pl * app.m_phiFs +
                (ES / EV) * K[k] * m_modelDeadSurchargeUnfactored + K[k] * loads.point[k] / ES +
                (ES / EV) * K[k] * deadParts + (LS / EV) * K[k] * (m_modelLiveSurchargeUnfactored + liveParts) +
                (loads.horiz[0].s[k] + loads.horiz[1].s[k]) / EV + K[k] * m_abutFootingSoilLoad + water[k];
            app.m_intSigmaH[k] = s;
            sigma[k] = EV * s;
            app.m_intLevelValueC[k] = sigma[k];
        }
        for (int i = 0; i < n; ++i) Sv[i] = svS[i];
    } else {
        // Writing neutral values keeps the results of an earlier Stiffness Method run from staying
        // in the state.
        app.m_stiffSGlobal = 1.0;
        app.m_stiffPhiGlobal = 0.0;
        app.m_stiffPhiAux = 0.0;
        app.m_stiffPhiFb = 0.0;
        app.m_stiffAux = 1.0;
        for (int i = 0; i < n; ++i) {
            app.m_stiffDtmax[i] = 0.0;
            app.m_stiffSLocal[i] = 0.0;
            app.m_stiffPhiLocal[i] = 0.0;
        }
    }

    // It builds its own geometry and loads and writes only the facing stresses, so the sigma used
    // for Tmax below is unaffected.
    if (app.m_ncmaActive == 1) ComputeNcmaFacingStress();

    // 15. Tmax of every layer from its band.
    const LoadAtBoundaries* banded[8] = {&loads.horiz[0], &loads.horiz[1], &loads.strip[0], &loads.strip[1],
                                         &loads.strip[2], &loads.iso[0],   &loads.iso[1],   &loads.iso[2]};
    double TM[100];
    // The mean of the two boundary stresses times the band height, corrected for loads that end
    // inside the band. With Sv = 0.8 and stresses 20 and 16 the band gives 14.4; a load with r = 4
    // and F = 2.8 takes out 0.8 x 4 / 2 = 1.6 and adds 2.8, making 15.6. The Stiffness Method has
    // constant stress in a band, so r comes out whole.
    for (int i = 0; i < n; ++i) {
        double sumR = 0.0, sumF = 0.0;
        for (const LoadAtBoundaries* L : banded) {
            if (L->base == i) {
                sumR += L->r;
                sumF += L->F;
            }
        }
        if (stiffness) TM[i] = Sv[i] * (sigma[i] - sumR) + sumF;
        else TM[i] = Sv[i] * (sigma[i] + sigma[i + 1]) / 2.0 - Sv[i] * sumR / 2.0 + sumF;
    }

    // Coherent Gravity: Tmax tied to the Meyerhof stress of the wall above.
    if (cgm && m_analysisInternalPass == 1) {
        auto eccentricityOf = [&](int level, int layer) {
            const double L = app.m_layoutLength[layer];
            // The moments and the vertical force are read from the state at the level above the
            // layer. L = 4.2, V = 500 and a net moment of 900 give 2.1 - 1.8 = 0.3 m. Without
            // vertical force the result is half the base.
            const double V = app.m_cgmVertical[level];
            if (std::fabs(V) < kTinyDivisor) return L / 2.0;
            return L / 2.0 - (app.m_cgmMomentR[level] - app.m_cgmMomentO[level]) / V;
        };
        if (app.m_cgmOption == CGM_OPTION_A) {
            for (int i = 0; i < n; ++i) {
                const double e = eccentricityOf(i + 1, i);
                const double L = app.m_layoutLength[i];
                double r = DivideOr(e, L, 0.5);
                m_cgmInfeasible[i] = 0;
                if (r >= 0.5 || std::fabs(1.0 - 2.0 * r) < 0.0001) {
                    if (r >= 0.5 && std::fabs(1.0 - 2.0 * r) >= 0.0001) {
                        // Beyond the middle of the base the wall above has no
                        // bearing width left: not feasible, flagged like the
                        // other eccentricities that leave no effective width.
                        m_cgmInfeasible[i] = 1;
                        m_effectiveWidthWarning = 1;
                    }
                    // Keeps the divisor at 0.0002, so Tmax becomes very large but stays finite.
                    r = 0.4999;
                }
                // Dividing by 1 - 2e/L turns the stress on the full base into that on the
                // effective width: e = 0.3 and L = 4.2 raise Tmax by a factor of 1.167.
                TM[i] /= (1.0 - 2.0 * r);
                if (i == 0) app.m_cgmScalarA = DivideOr(TM[0], g.T[1] - g.T[0], 0.0);
                app.m_cgmLevelValue[i] = e;
            }
        } else {
            // The bearing routine works from m_runHeight, so the height is lowered to the wall
            // above level k for the call and restored straight after. The restored value must be
            // back before anything else reads it.
            const double runHeight = app.m_runHeight;
            for (int k = 0; k < n; ++k) {
                if (method == METHOD_AASHTO_2017) app.m_runHeight = runHeight - (k >= 1 ? g.z[k - 1] : 0.0);
                ComputeBearingMeyerhof2020();
                app.m_runHeight = runHeight;
                app.m_cgmBaseMomentO[k] = m_unfactoredMomentO;
                app.m_cgmBaseMomentR[k] = m_unfactoredMomentR;
                app.m_cgmBaseVertical[k] = m_unfactoredVertical;
                if (k == 0) app.m_cgmSigmaV[0] = m_unfactoredSigmaV;
            }
            for (int k = 0; k <= n; ++k) {
                const double L = app.m_layoutLength[std::clamp(k - 1, 0, n - 1)];
                const double V = app.m_cgmBaseVertical[k];
                const double e = std::fabs(V) < kTinyDivisor
                                     ? L / 2.0
                                     : L / 2.0 - (app.m_cgmBaseMomentR[k] - app.m_cgmBaseMomentO[k]) / V;
                app.m_cgmEccentricity[k] = e;
                if (k > 0) {
                    // The uniform stress on the effective width: 500 on 4.2 - 0.6 gives 139. When
                    // no width is left, the unbounded value marks the level instead of a division
                    // by zero.
                    const double width = L - 2.0 * std::fabs(e);
                    app.m_cgmSigmaV[k] = width > kTinyDivisor ? V / width : kUnboundedRatio;
                }
            }
            for (int i = 0; i < n; ++i) {
                app.m_cgmLevelForce[i] = (K[i] + K[i + 1]) / 2.0 * app.m_cgmSigmaV[i + 1] * Sv[i];
                if (i == n - 1) app.m_cgmLevelForce[n] = app.m_cgmLevelForce[i];
                CheckBearingCapacity(1);
                app.m_cgmLevelValue[i] = eccentricityOf(i + 1, i);
                // Replaces the band sum of step 15 altogether, whereas the other option scales it.
                TM[i] = app.m_cgmSigmaVOptionB[i + 1] * (K[i] + K[i + 1]) / 2.0 * Sv[i];
            }
            app.m_cgmScalarB = app.m_cgmSigmaVOptionB[1] * K[0];
        }
    }

    for (int i = 0; i < n; ++i) {
        // From here two versions exist. TM keeps the value before redistribution and fills the
        // DESIGN arrays; m_layerTmax may be redistributed and fills the ANALYSIS ones.
        m_layerTmax[i] = TM[i];
        if (unfactoredPass) app.m_tmaxUnfactoredPass[i] = TM[i];
    }

    // 16. Too-short layers; 17. their redistribution in ANALYSIS mode.
    int tooShort[100];
    for (int i = 0; i < n; ++i) {
        const double La = g.slipZ[i] - g.faceZ[i];
        // A layer that ends exactly on the slip surface already counts as too short, since no
        // length is left behind it. In DESIGN the flag is stored but no load moves.
        tooShort[i] = m_runLength[i] - La <= 0.0 ? 1 : 0;
        app.m_layerTooShort[i] = tooShort[i];
    }
    if (app.m_mode == MODE_ANALYSIS) RedistributeTooShort(*this, g, tooShort, m_layerTmax);

    // 18. The Coherent Gravity pullout copy.
    if (app.m_intPassFlagA == 1) {
        // The request flag is cleared below whether or not the copy was made, so it serves one
        // pass.
        if (app.m_intPassFlagB == 1 && app.m_liveSurcharge <= 0.01)
            for (int i = 0; i < n; ++i) app.m_tmaxAnalysisCgm[i] = m_layerTmax[i];
        app.m_intPassFlagA = 0;
    }

    // 19. Traffic impact on the top two layers.
    if (traffic) {
        const int top = n - 1, second = n - 2;
        m_tmaxTopLayer = m_layerTmax[top];
        m_tmaxSecondLayer = second >= 0 ? m_layerTmax[second] : 0.0;
        m_impactAddedTop = m_impactAddedSecond = 0.0;
        // Impact is added after the redistribution, so it stays with the layer it hits. A layer
        // emptied to 0.0001 falls under the limit and receives none.
        if (m_layerTmax[top] > 0.001) {
            m_layerTmax[top] += impactTop;
            TM[top] += impactTop;
            m_impactAddedTop = impactTop;
        }
        if (second >= 0 && m_layerTmax[second] > 0.001) {
            m_layerTmax[second] += impactSecond;
            TM[second] += impactSecond;
            m_impactAddedSecond = impactSecond;
        }
        app.m_barrierTStrength[0] = m_layerTmax[top];
        app.m_barrierTStrength[1] = second >= 0 ? m_layerTmax[second] : 0.0;
    }

    // 20. Storing Tmax.
    for (int i = 0; i < n; ++i) {
        if (pulloutPass) {
            app.m_tmaxPulloutDesign[i] = TM[i];
            app.m_tmaxPulloutAnalysis[i] = m_layerTmax[i];
        } else {
            app.m_tmaxDesign[i] = TM[i];
            app.m_tmaxAnalysis[i] = m_layerTmax[i];
            // Kept apart because later passes overwrite m_tmaxAnalysis.
            if (m_internalPassOption == 0) app.m_tmaxAnalysisFirstPass[i] = m_layerTmax[i];
        }
    }
    for (int i = 0; i < n; ++i) app.m_intTmaxNominal[i] = (g.T[i + 1] - g.T[i]) * app.m_intSigmaH[i];

    // Values at each load's level for the detail drawing.
    for (int j = 0; j < 8; ++j) app.m_kProfileDepth[j] = app.m_kProfileDepth2[j] = 0.0;
    // Same order as banded: two horizontal, three strip, three isolated loads. Both lists are read
    // with one index.
    const int present[8] = {app.m_hasHorizontalLoad, app.m_hasHorizontalLoad, app.m_hasStripLoad, app.m_hasStripLoad,
                            app.m_hasStripLoad,      app.m_hasIsolatedLoad,   app.m_hasIsolatedLoad,
                            app.m_hasIsolatedLoad};
    for (int j = 0; j < 8; ++j) {
        const LoadAtBoundaries& L = *banded[j];
        if (L.base >= 0) {
            const int k = L.base;
            const double sL = k == n ? sigma[k]
                                     : sigma[k] + (sigma[k + 1] - sigma[k]) *
                                                      DivideOr(std::fabs(L.level - g.T[k]), g.T[k + 1] - g.T[k], 0.0);
            app.m_kProfileDepth[j] = sL;
            // The second value is the stress on the far side of the load, where its own intensity
            // is added. Strips and isolated loads whose zone starts beyond the slip surface add
            // nothing, and neither does a load at the wall top.
            const bool jumps = k < n && !(j >= 2 && L.beyondSlipAtBase);
            app.m_kProfileDepth2[j] = sL + (jumps ? L.intensity : 0.0);
        } else if (present[j] == 1 && L.level <= H) {
            // A load without a base boundary, such as one of negligible size, still gets a level
            // value, read off the straight line between the boundaries around it. A level at or
            // below the wall base takes the stress there.
            for (int k = 0; k <= n; ++k) {
                if (g.T[k] >= L.level) {
                    const double sL = k == 0 ? sigma[0]
                                             : sigma[k - 1] + (sigma[k] - sigma[k - 1]) *
                                                                  DivideOr(L.level - g.T[k - 1], g.T[k] - g.T[k - 1], 0.0);
                    app.m_kProfileDepth[j] = app.m_kProfileDepth2[j] = sL;
                    break;
                }
            }
        }
    }

    // 21. Strength and CDR of every layer.
    ComputeLayerStrengths(*this, n, phiT, pulloutPass, unfactoredPass);
}

// Stress on the facing at each boundary, with the NCMA coefficient whatever Ka method the project
// has. It follows the main pass but leaves out EV, the sloping-fill surcharge and the upper tier's
// share, so these values differ from sigma even at the same boundary.
void CStartEngine::ComputeNcmaFacingStress()
{
    CQzApp& app = App();
    const int n = LayerCount();
    if (n < 1) return;
    const bool pulloutPass = m_excludeLivePass == 1;
    const PassGeometry g = BuildPassGeometry(*this);
    const double phi = app.m_phiReinforced, omega = g.omega, H = g.H;
    const double delta = 2.0 * phi / 3.0;
    const double ka = CoulombKaInclined(phi, 90.0 + omega, delta, std::min(m_modelSlopeAngleEq, phi));
    const double kah = ka * CosD(std::max(delta, omega) - omega);
    double K[101];
    double P[7];
    FillProfile(app, pulloutPass, P);
    // The coefficient is rebuilt here because ComputePassLoads multiplies strip and isolated
    // stresses by the K it is given; a K from the main pass would mix two methods.
    for (int k = 0; k <= n; ++k) K[k] = kah * ProfileAt(P, H - g.T[k]);
    const double q = m_modelDeadSurcharge + (LiveCounts(app, pulloutPass) ? m_modelLiveSurcharge : 0.0);
    PassLoads loads;
    ComputePassLoads(*this, g, K, pulloutPass, loads);
    for (int k = 0; k <= n; ++k) {
        double s = K[k] * app.m_gammaReinforced * (H - g.T[k]) + K[k] * q + K[k] * loads.point[k];
        for (int j = 0; j < 3; ++j) s += loads.strip[j].s[k] + loads.iso[j].s[k];
        s += loads.horiz[0].s[k] + loads.horiz[1].s[k] + WaterTerm(app, g, g.T[k], K[k]);
        m_facingStressLevels[k] = s;
        // The design-state array has one slot per layer; the level above the
        // top layer of a 100-layer wall lives only in the engine.
        if (k < kMaxLayers) app.m_facingLateralStress[k] = s;
    }
}
