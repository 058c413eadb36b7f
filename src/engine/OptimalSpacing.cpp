// The optimal-spacing DESIGN layout: the horizontal stress profile over the
// height of the wall, then the layers placed against it (geosynthetics:
// the largest vertical spacing each layer carries; metal: equal vertical
// spacing with the horizontal spacing each layer carries).

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/InternalCommon.h"
#include "messages/CPolicing.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The wall height is cut into 100 slices, so there are 101 nodes counting toe and top. For a wall
// of 8 m each slice is 0.08 m, which is also how finely the layout can look up stress.
constexpr int kSlices = 100;

struct StressProfile {
    // These rise from the toe (0) to the top (H). In a superimposed wall one inner node is moved
    // onto the base of the upper tier, so the spacing is not strictly even.
    double y[kSlices + 1] = {};     // m, elevations
    double mid[kSlices] = {};       // m, mid-slice elevations
    double sigma[kSlices + 1] = {}; // kPa, stress the reinforcement carries
};

// Builds the profile; false when the method and the reinforcement cannot
// go together (NCMA with metal), after telling the user.
bool BuildStressProfile(CStartEngine& e, StressProfile& p)
{
    // The steps build on each other: the plane angle and break point give the failure surface, the
    // surface decides which loads and how much of the upper tier count at each node, and Ka turns
    // the vertical stress into the stress carried.
    CQzApp& app = e.App();
    const WallKind kind = WallKindOf(app);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool ncma = app.m_ncmaActive == 1;
    const bool superimposed = kind == WallKind::Superimposed;
    const double H = e.m_modelHeight;
    const double beta = e.m_modelBackslope, S = e.m_modelBackslopeRise;
    // A backslope flatter than 0.001 degrees gets no run, so step 7 then takes the branch for a
    // slope ending within the averaging length.
    const double X = beta >= 0.001 ? e.m_modelBackslopeRun : 0.0;
    const double omega = e.m_modelBatter;
    const double B = H * TanD(omega);
    const double theta = omega + 90.0;
    const double phi = app.m_phiReinforced;
    const double gr = app.m_gammaReinforced, gw = app.m_gammaWater;
    const double q = e.m_modelSurcharge;
    const double D = e.m_upperOffset;
    // U counts the buried part of the upper tier too, and yu below is the elevation of that tier's
    // base.
    const double U = e.m_upperHeight + e.m_upperEmbedment;
    const double yu = e.m_lowerHeight + e.m_benchRise - e.m_upperEmbedment;
    const double psiU = e.m_upperBaseAngle;

    if (ncma && metal) {
        app.m_ksii = 0.0;
        CPolicing dlg;
        dlg.SetError613NcmaMetal();
        dlg.DoModal();
        return false;
    }

    // 1. Inclination of the failure plane.
    double psi;
    if (ncma) {
        // The backslope is held at phi at most. The wall friction is two thirds of phi until the
        // batter exceeds it: with phi = 34 it is 22.7 degrees for any flatter batter.
        psi = CoulombSlipAngle(phi, std::min(beta, phi), std::max(2.0 * phi / 3.0, omega), omega);
    } else if (!metal && app.m_kaMethod == KA_DEMO82) {
        psi = omega < 10.0 ? 45.0 + phi / 2.0 : CoulombSlipAngle(phi, std::min(beta, phi), beta, omega);
    } else if (!metal) {
        psi = CoulombSlipAngle(phi, 0.0, app.m_deltaFacing, omega);
    } else if (superimposed) {
        // The tier offset is turned into an equivalent batter. With H = 10, U = 4 and D = 2,
        // tan(ws) = 16 / 100 = 0.16 and tan(psi) = 0.5 / 0.38 = 1.32, about 52.8 degrees. An
        // offset up to H/20 is ignored and keeps the slope of 5/3.
        const double ws = AtanD(DivideOr(2.0 * U * D, H * H, 0.0));
        psi = D <= H / 20.0 ? AtanD(5.0 / 3.0) : AtanD(0.5 / (0.5 * TanD(ws) + 0.3));
    } else {
        // For a vertical face this gives tan(psi) = 5/3, so the plane is 0.3 H behind the face at
        // mid-height.
        psi = AtanD(0.5 / (0.5 * TanD(omega) + 0.3));
    }
    if (!ncma && kind == WallKind::Abutment) psi = std::min(psi, e.m_abutLoadAngle);
    app.m_ksii = psi;
    // Floored because tp is a divisor from here on, and a flat plane would otherwise divide by
    // zero.
    const double tp = std::max(TanD(psi), kTinyDivisor);

    // 2. Break point of the bilinear surface.
    double hb = 0.0, tb = 1.0, cs = 0.0;
    if (metal) {
        if (superimposed) {
            // With H = 10, U = 4, D = 2 and phi = 34, cs = 1.6, thb = 80.9 degrees and hb = 0.5 *
            // 46.9 / 56 * 10 = 4.19 m. Without an offset thb is 90 and the break sits at H/2.
            cs = DivideOr(2.0 * U * D, H, 0.0);
            const double thb = cs > 0.0 ? AtanD(H / cs) : 90.0;
            hb = 0.5 * DivideOr(thb - phi, 90.0 - phi, 0.0) * H;
            tb = TanD(thb);
        } else if (kind == WallKind::Abutment) {
            const double hp = app.m_abutHPrime, d = app.m_abutD;
            hb = d <= 0.3 * (H + hp) ? 0.5 * (H + hp) : d * tp;
        } else if (kind == WallKind::BackToBack) {
            hb = (H + S) / 2.0;
        } else {
            const double t = TanD(beta);
            // The break is at half the height at which the surface meets the backslope, a rise
            // that cannot exceed S. With H = 6, a 10 degree slope and no batter the rise is 0.317
            // / 0.947 = 0.335 m, so hb = 3.17 m.
            hb = (H + std::min(S, DivideOr(0.3 * H * t, 1.0 - 0.3 * t - t * TanD(omega), S))) / 2.0;
        }
    }
    const double xb = hb / tp;

    // 3. Elevations.
    for (int i = 0; i <= kSlices; ++i) p.y[i] = i * H / kSlices;
    for (int i = 0; i < kSlices; ++i) p.mid[i] = (i + 0.5) * H / kSlices;
    if (superimposed) {
        // Finds the node nearest to yu and moves it there, so that the tests against yu below have
        // a node exactly on the tier base. With H = 8 and yu = 4.03, s is 49 and node 50 moves
        // from 4.00 to 4.03. The nodes stay in ascending order, and the toe and top nodes are not
        // moved.
        int s = -1;
        for (int i = 0; i < kSlices; ++i)
            if (p.mid[i] < yu) s = i;
        if (s + 1 < kSlices && s + 1 > 0) p.y[s + 1] = yu;
    }

    // 4. The failure surface.
    double xfs[kSlices + 1] = {};
    // The toe node keeps x = 0.
    for (int i = 1; i < kSlices; ++i) {
        const double y = p.y[i];
        if (!metal) {
            // When the plane is at least as steep as psiU, the upper tier gets a surface of its
            // own, starting at its toe, a distance D behind the lower one.
            xfs[i] = (superimposed && y >= yu && psi >= psiU) ? (y - yu) / tp + D : y / tp;
        } else if (!superimposed) {
            // Above the break the surface runs parallel to the face. With H = 10, no batter and a
            // slope of 5/3 it stays at x = 3 m.
            xfs[i] = y < hb ? y / tp : xb + (y - hb) * TanD(omega);
        } else if (y >= yu && psi <= psiU) {
            xfs[i] = y < hb ? y / tp : DivideOr(y - hb, tb, 0.0) + (y - hb) * DivideOr(hb / tb, H - hb, 0.0) + xb;
        } else if (y >= yu) {
            xfs[i] = y < yu + U / 2.0 ? (y - yu) / tp + D : 0.3 * U + D;
        } else if (psi < psiU) {
            xfs[i] = y < hb ? y / tp : DivideOr(y - hb, tb, 0.0) + xb;
        } else {
            xfs[i] = y < yu / 2.0 ? y / tp : 0.3 * yu;
        }
    }
    if (!metal) xfs[kSlices] = (superimposed && psi > psiU && U > 0.0) ? U / tp + D : H / tp;
    else if (!superimposed) xfs[kSlices] = xb + (H - hb) * TanD(omega);
    else xfs[kSlices] = psi <= psiU ? DivideOr(H, tb, 0.0) + xb : 0.3 * U + D;

    // 5. Internal Ka; 6. the K/Ka profile.
    double kaI, kaU;
    if (ncma) {
        const double delta = 2.0 * phi / 3.0;
        kaI = CoulombKaInclined(phi, theta, delta, std::min(beta, phi));
        // The stress uses only the horizontal part of the inclined thrust, while m_kaInternal
        // receives the coefficient before this projection.
        kaU = kaI * CosD(std::max(delta, omega) - omega);
    } else if (app.m_kaMethod == KA_COULOMB) {
        kaI = CoulombKaInclined(phi, theta, app.m_deltaFacing, 0.0);
        kaU = kaI * CosD(app.m_deltaFacing - omega);
    } else if (theta <= 100.0) {
        // For phi = 34 this is tan(28) squared, 0.283. The formula in the next branch gives the
        // same value at theta = 90 and adds the effect of the batter.
        const double t = TanD(45.0 - phi / 2.0);
        kaI = kaU = t * t;
    } else {
        const double st = SinD(theta), s = SinD(phi + theta), r = 1.0 + SinD(phi) / st;
        kaI = kaU = s * s / (st * st * st * r * r);
    }
    app.m_kaInternal = kaI;
    double P[7];
    FillProfile(app, false, P);

    // 7. Backslope surcharge.
    double qs = 0.0;
    // The backslope becomes an even surcharge, averaged over 0.7 H. With H = 10, a run of 4, a
    // rise of 2 and 20 kN/m3, it is (3 * 2 + 2 * 4 / 2) * 20 / 7 = 28.6 kPa. NCMA skips it because
    // its Ka already includes the slope angle.
    if (!ncma) {
        const double a = 0.7 * H;
        const double hs = e.m_modelBackslopeRun < a ? S : a * TanD(beta);
        qs = a <= X ? (a * hs / 2.0) * gr / std::max(a, kTinyDivisor)
                    : DivideOr(((a - X) * S + S * X / 2.0) * gr, a, 0.0);
    }

    // 8, 9. Share of the upper tier and the stress at every elevation.
    const double t45 = TanD(45.0 + phi / 2.0);
    for (int i = 0; i < kSlices; ++i) {
        const double y = p.y[i];
        const double K = kaU * ProfileAt(P, (H - y) + RunDepthOffset(app));
        const double x = xfs[i];
        // f is the share of the upper tier's weight felt at this node. It stays 1 for other walls
        // and above the tier base.
        double f = 1.0;
        if (superimposed && y <= yu) {
            // The share depends on where the failure surface xf lies between x2 (no influence) and
            // x1 (full influence). With phi = 30, D = 2, yu = 3, y = 1 and geosynthetics, hl = 2,
            // x1 = 0.845, r = 0.366 and xf = 0.577, so f = 0.366 + 0.634 * 0.683 = 0.80. Far
            // enough down x1 turns negative and f is 1.
            const double a1 = D * TanD(phi), a2 = D * t45, hl = yu - y;
            const double x1 = D - hl / t45, x2 = D - DivideOr(hl, TanD(phi), 0.0);
            const double r = DivideOr(hl - a1, a2 - a1, 0.0);
            double xf;
            if (!metal) xf = y / t45;
            else if (D > H / 20.0 && D <= yu * TanD(45.0 - phi / 2.0))
                xf = y >= hb ? DivideOr(y - hb, DivideOr(H, cs, 0.0), 0.0) + xb : DivideOr(y * xb, hb, 0.0);
            else if (D > H / 20.0) xf = y >= yu / 2.0 ? 0.3 * yu : y / (5.0 / 3.0);
            else xf = y >= H / 2.0 ? 0.3 * H : y / (5.0 / 3.0);
            if (xf <= x2) f = 0.0;
            else if (xf >= x1) f = 1.0;
            else f = std::fabs(x1) < 0.0001 ? 0.0 : r + (1.0 - r) * xf / x1;
        }
        double loads = 0.0;
        for (int j = 1; j <= 3; ++j) {
            // The call leaves its zones in members of the engine, which the tests below read at
            // once, so it has to run again for each load and node.
            e.ComputeStripLoadZones(j, i, y, H, B);
            const int k = j - 1;
            // A load counts only if its zone begins at or before the failure surface and is no
            // narrower than the load itself. It is then spread evenly over the zone.
            if (e.m_modelHasStripLoad == 1 && e.m_stripZoneStart <= x &&
                e.m_stripZoneStart + e.m_modelStripB[k] <= e.m_stripZoneEnd)
                loads += DivideOr(e.m_modelStripDead[k] + e.m_modelStripLive[k], e.m_stripZoneEnd - e.m_stripZoneStart, 0.0);
            if (e.m_modelHasIsolatedLoad == 1 && e.m_isoZoneStart <= x &&
                e.m_isoZoneStart + e.m_modelIsoB[k] <= e.m_isoZoneEnd)
                loads += DivideOr(DivideOr(e.m_modelIsoDead[k] + e.m_modelIsoLive[k], e.m_isoZoneEnd - e.m_isoZoneStart, 0.0),
                                  2.0 * (e.m_isoZoneEnd - e.m_modelIsoD[k]) + e.m_modelIsoL[k], 0.0);
            // There is a single point load, so it is added on the first pass only and not three
            // times.
            if (j == 1 && e.m_modelHasPointLoad == 1 && e.m_pointZoneStart <= x) {
                const double w = e.m_pointZoneEnd - e.m_pointZoneStart;
                if (w >= 0.01) {
                    loads += DivideOr(e.m_modelPointPv / w, 2.0 * (e.m_pointZoneEnd - e.m_modelPointD), 0.0);
                } else {
                    // A zone that has not spread yet: the load over the
                    // square of the height above the slice below.
                    const double h = H - (i >= 1 ? p.mid[i - 1] : 0.0);
                    loads += DivideOr(e.m_modelPointPv, h * h, 0.0);
                }
            }
        }
        if (kind == WallKind::Abutment) e.ComputeAbutmentFootingEccentricity();
        const double horiz = e.HorizontalLoadStress(1, H, y, B, D) + e.HorizontalLoadStress(2, H, y, B, D);
        double water = 0.0;
        if (kind == WallKind::Simple && app.m_waterExists == 1) {
            // These are depths below the top. The soil term uses the full unit weight, so water at
            // hw2 adds its pressure less the K-fold relief of the soil: with K = 0.3, 2 m below
            // hw2 and 10 kN/m3 that is 14 kPa. Below hw1 the water on the other side is
            // subtracted.
            const double zy = H - y, zw2 = H - app.m_waterHw2, zw1 = H - app.m_waterHw1;
            if (zy > zw1) water = (1.0 - K) * (zy - zw2) * gw - (zy - zw1) * gw;
            else if (zy > zw2) water = (1.0 - K) * (zy - zw2) * gw;
        }
        // With a reduced share only f * U of the upper tier's height weighs on the node, while the
        // surcharge q always acts in full. With H = 10, U = 4, y = 2 and f = 0, the soil height is
        // 4 m instead of 8.
        const double soil = f >= 1.0 ? K * gr * (H - y) + K * (qs + q) : K * gr * (U * f + (H - U - y)) + K * (qs * f + q);
        p.sigma[i] = soil + K * loads + horiz + water;
    }
    p.sigma[kSlices] = 0.0;
    return true;
}

} // namespace

// Compares the pull on a strip of wall from yb to yt with the strength of the reinforcement,
// leaves the verdict in m_layerHasReserve and writes the results of layer i. The geosynthetic
// search calls it repeatedly for one layer, so the last trial checked is what stays stored, even
// if it failed.
void CStartEngine::CheckLayerCapacity(double sigma, double yb, double yt, int i)
{
    CQzApp& app = App();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    double T = (yt - yb) * sigma;
    // Keeps the ratios below finite when the strip has no height or no stress.
    if (T < 1e-12) T = 0.00001;
    double R, Ta, F, Sh = 1.0;
    if (!metal) {
        R = app.m_geosynRc[0];
        Ta = DivideOr(app.m_geosynTult[0], app.m_geosynRFd[0] * app.m_geosynRFid[0] * app.m_geosynRFc[0], 0.0);
        F = lrfd ? 1.0 : app.m_geosynFs[0];
        m_layerHasReserve = Ta * R / T > F ? 1 : 0;
    } else {
        const bool strips = app.m_reinforcementKind == REINF_METAL_STRIP;
        const double b = strips ? app.m_metalWidthBStrips : app.m_metalWidthBMats;
        const double fy = strips ? app.m_metalFyStrips : app.m_metalFyMats;
        const double ac = strips ? app.m_metalAcStrips : app.m_metalAcMats;
        const double fs = strips ? app.m_metalStrengthFactorStrips : app.m_metalStrengthFactorMats;
        const double shMin = strips ? app.m_metalShMinStrips : app.m_metalShMinMats;
        const double shMax = strips ? app.m_metalShMaxStrips : app.m_metalShMaxMats;
        const double bm = b * 0.001;
        // Strength per unit of width of the steel; the coverage ratio R then spreads it over the
        // horizontal spacing.
        Ta = DivideOr(fy * ac, b, 0.0);
        F = lrfd ? 1.0 : DivideOr(1.0, fs, 1.0);
        R = DivideOr(bm, shMin, 0.0);
        // Judged at the closest horizontal spacing, where the coverage is greatest. If this fails,
        // no wider spacing can pass.
        m_layerHasReserve = Ta * R / T > F ? 1 : 0;
        // Horizontal spacings are whole multiples of shMin. The small addition keeps an shMax that
        // is an exact multiple from being cut one short by rounding.
        const int N = shMin > 0.0 ? static_cast<int>((shMax + 0.00001) / shMin) : 0;
        // Starts from the widest multiple and falls back to the one before the first failure. With
        // shMin = 0.25, shMax = 1.0, F = 1.8 and a ratio of 6 at the first multiple, the ratios
        // are 6, 3, 2 and 1.5, so the third is kept and Sh = 0.75. If the first already fails, it
        // is still used.
        int count = N >= 1 ? N : 1;
        for (int ih = 1; ih <= N; ++ih) {
            const double rho = Ta * (bm / (ih * shMin)) / T;
            if (rho < F) {
                count = ih == 1 ? 1 : ih - 1;
                break;
            }
        }
        Sh = count * shMin;
        R = DivideOr(bm, Sh, 0.0);
        // For metal the stored strength already includes coverage and safety factor; for
        // geosynthetics it includes neither.
        Ta = Ta * R / F;
    }
    if (app.m_designMethod == METHOD_STIFFNESS_2020) Ta *= app.m_rfTensionGeosynSeismic;
    // The verdict is already set here, so an index outside the arrays only skips the storing.
    if (i < 0 || i >= kMaxLayers) return;
    // Must be stored before the tension factor is applied on the next line.
    m_layoutStrengthBeforePhiT[i] = Ta;
    Ta *= TensionFactor(app, false);
    app.m_layerRc[i] = R;
    app.m_layerLtds[i] = Ta;
    app.m_layerSpecCdrStatic[i] = F;
    app.m_layerSh[i] = Sh;
}

// Places the layers from the bottom up in z, then copies them to both the run and the layout
// arrays. m_layoutCapped tells that the layer limit cut the layout short, m_layoutStopped that no
// layout was made.
void CStartEngine::DesignOptimalSpacingLayout()
{
    CQzApp& app = App();
    m_layoutCapped = 0;
    m_layoutStopped = 0;
    StressProfile p;
    if (!BuildStressProfile(*this, p)) {
        // The layout cannot go on without a failure plane: the run stops.
        m_layoutStopped = 1;
        m_aborted = 1;
        return;
    }
    const double H = m_modelHeight;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    double z[kMaxLayers + 1] = {};
    int n = 0;

    if (!metal) {
        const double dMin = app.m_optimalSpacingDmin, dMax = app.m_optimalSpacingDmax;
        // j is the layer being sized, k the cursor in the profile and kb the node at the layer's
        // lower edge. S is the spacing on trial, and sBack is what to take off it when it fails.
        int j = 0, k = -1, kb = 0;
        double S = dMin, sBack = 0.0, yb = 0.0;
        bool stop = false;
        z[0] = app.m_optimalSpacingD1;
        // Each pass either grows the spacing by dMin (up to dMax) or closes a
        // layer; a guard against spacings of zero keeps it finite.
        for (long guard = 0; !stop && guard < 1000000; ++guard) {
            bool found = false;
            while (!found) {
                ++k;
                if (k > kSlices) break;
                if (j == 0) {
                    found = z[0] < 0.001 || z[0] <= p.y[k];
                    kb = 0;
                    yb = 0.0;
                } else if (z[j] <= p.y[k]) {
                    found = true;
                    kb = k;
                    yb = (z[j] + z[j - 1]) / 2.0;
                }
            }
            if (!found) {
                if (j >= 1) z[j] = z[j - 1] + S;
                break;
            }
            // The trial spacing is also the height the layer has to carry, measured up from yb.
            // The stress is the mean of the nodes at its two edges.
            double yt = yb + S;
            int kt = 0;
            for (int s = 0; s <= kSlices; ++s)
                if (p.y[s] <= yt) kt = s;
            const double sigma = (p.sigma[kt] + p.sigma[kb]) / 2.0;
            if (yt >= H) {
                yt = H;
                m_layerHasReserve = 0;
                stop = true;
            }
            // S is a sum of many dMin, so the margin lets a spacing equal to dMax through despite
            // rounding. With steps of 0.1 and dMax = 0.6, 0.6 is still checked and 0.7 counts as
            // failed.
            if (S >= dMax + 0.004) m_layerHasReserve = 0;
            else CheckLayerCapacity(sigma, yb, yt, j);
            const bool closes = m_layerHasReserve == 0 || yt >= H - 0.0001;
            if (closes && j + 1 >= kMaxLayers) {
                // The arrays hold 100 layers: the layout ends here.
                m_layoutCapped = 1;
                stop = true;
                break;
            }
            if (m_layerHasReserve == 0) {
                ++j;
                // Returns to the last spacing that passed: a failure at 0.7 with sBack = 0.1 puts
                // the next layer 0.6 higher. If dMin itself fails, sBack is still 0 and dMin is
                // used all the same.
                z[j] = z[j - 1] + S - sBack;
                sBack = 0.0;
                if (yt >= H - 0.0001) stop = true;
                S = dMin;
                // Steps the cursor back so that the search for the new layer starts at the same
                // node.
                --k;
            } else {
                if (yt >= H - 0.0001) {
                    ++j;
                    z[j] = z[j - 1] + S - sBack;
                    stop = true;
                }
                sBack = dMin;
                S += dMin;
            }
        }
        // A layer at the very top is lowered by dMin. That can put it on the layer below: with
        // dMin = 0.2 and H = 6, layers at 5.8 and 6.0 both end at 5.8, and the next line drops
        // one.
        for (int m = 0; m <= j; ++m)
            if (z[m] >= H - 0.01) z[m] -= dMin;
        if (j >= 1 && std::fabs(z[j] - z[j - 1]) < 0.001) --j;
        if (j >= 1 && z[j] > app.m_runHeight) --j;
        n = j + 1;
    } else {
        const bool strips = app.m_reinforcementKind == REINF_METAL_STRIP;
        const double d1 = strips ? app.m_metalD1Strips : app.m_metalD1Mats;
        const double sv = strips ? app.m_metalSvStrips : app.m_metalSvMats;
        // With H = 6, d1 = 0.375 and sv = 0.75, 5.625 / 0.75 = 7.5 is cut to 7, giving 8 layers
        // with the top one at 5.625. Without a vertical spacing there is a single layer.
        long count = sv > 0.0 ? static_cast<long>((H - d1) / sv) + 1 : 1;
        if (count > kMaxLayers) {
            m_layoutCapped = 1;
            count = kMaxLayers;
        }
        n = static_cast<int>(std::max(count, 1L));
        for (int i = 0; i < n; ++i) z[i] = d1 + i * sv;
        int slice[kMaxLayers];
        for (int i = 0; i < n; ++i) slice[i] = -1;
        int ptr = 0;
        // Slices and layers both rise, so one pass is enough. Each layer keeps the last slice
        // whose middle lies below it; a layer that gets none uses slice 0.
        for (int s = 0; s < kSlices && ptr < n; ++s) {
            if (p.mid[s] >= z[ptr]) ++ptr;
            else slice[ptr] = s;
        }
        for (int i = 0; i < n; ++i) {
            const int s = slice[i] < 0 ? 0 : slice[i];
            double yb, yt;
            if (i == 0) {
                yb = 0.0;
                // A single layer carries everything up to the top.
                yt = n > 1 ? (z[0] + z[1]) / 2.0 : H;
            } else {
                // Neighbours meet halfway between them and the top layer reaches to H, so the
                // strips cover the whole height without gap or overlap.
                yb = (z[i] + z[i - 1]) / 2.0;
                yt = i < n - 1 ? (z[i] + z[i + 1]) / 2.0 : H;
            }
            const double sigma = (i == 0 && z[0] < 0.001) ? p.sigma[0] : p.sigma[s];
            CheckLayerCapacity(sigma, yb, yt, i);
        }
    }

    n = std::clamp(n, 1, kMaxLayers);
    m_runLayerCount = n;
    app.m_layoutLayerCount = n;
    for (int i = 0; i < n; ++i) {
        m_runElevation[i] = z[i];
        app.m_layoutElevation[i] = z[i];
    }
    // The last layer may have been placed as the search ended, without a check of its own, so its
    // coverage ratio is written here.
    if (!metal) app.m_layerRc[n - 1] = app.m_geosynRc[0];
}
