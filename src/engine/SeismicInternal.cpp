// Seismic internal stability: the inertia of the active zone, its share
// per layer (Tmd), the seismic loads for pullout and strength, the seismic
// strength ratios, and the NCMA dynamic earth-pressure increment.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/InternalCommon.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Weight of the active zone per unit length of wall, divided by gamma.
double ActiveZoneArea(const CStartEngine& e)
{
    const CQzApp& app = e.App();
    const WallKind kind = WallKindOf(app);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    // Selects the shape of the zone. Codes 12 and 13 matter only for metal reinforcement in
    // superimposed walls, and a code that a wall kind does not handle mostly gives an area of 0.
    const int exitCase = app.m_intPassKind;
    const double H = app.m_runHeight;
    const double Htw = H * TanD(e.m_modelBatter);
    const double S = e.m_modelBackslopeRise;
    // A nearly flat backslope counts as having no run, whatever run the model holds.
    const double run0 = e.m_modelBackslope >= 0.001 ? e.m_modelBackslopeRun : 0.0;
    const double psi = app.m_ksii;
    const double xA = app.m_intScalarA, hB = app.m_intScalarB;
    const double xk = app.m_intProfileRatio, yk = app.m_intProfileValue;
    const double D = e.m_upperOffset;
    const double Hu = e.m_upperHeight + e.m_upperEmbedment;
    const double Hl = e.m_lowerHeight;
    const bool simple = kind == WallKind::Simple || kind == WallKind::Trapezoidal || kind == WallKind::BackToBack;
    // Kept above zero because the plane's width is found by dividing by it.
    const double tanPsi = std::max(TanD(psi), kTinyDivisor);
    if (metal) {
        if (simple) {
            // The metal zone has constant width b above the height yk and tapers to nothing at the
            // toe; b is xk less the face's set-back at yk. With H = 6, yk = 3, xk = 1.8 and no
            // batter, the wall part is 3 * 1.8 + 3 * 1.8 / 2 = 8.1.
            const double b = xk - yk * TanD(e.m_modelBatter);
            if (exitCase == 1) return 0.0;
            if (exitCase == 2) return b * hB + (H - yk) * b + yk * b / 2.0;
            // The part under the backslope is a trapezoid of height S, using the mean of its lower
            // width b and its upper width behind the crest.
            return ((b + xA - Htw - run0) / 2.0) * S + (H - yk) * b + yk * b / 2.0;
        }
        if (kind == WallKind::Abutment)
            return (exitCase == 2 || exitCase == 3) ? (H - yk) * xk + xk * yk / 2.0 : 0.0;
        // Past this angle the area depends on the two tier heights alone; the exit case and the
        // profile values are ignored.
        if (psi > e.m_upperBaseAngle) return 0.225 * (Hl * Hl + Hu * Hu);
        const double tA = DivideOr(H * H, 2.0 * D * Hu, 0.0);
        const double b2 = DivideOr(H - yk, tA, 0.0) + xk;
        // The zone is first measured as if the wall were one full-height block, then the empty
        // space Hu by D in front of the upper tier is taken out.
        const double common2 = (H - yk) * (b2 + xk) / 2.0 + xk * yk / 2.0 - Hu * D;
        const double common12 = (H - yk) * xk + xk * yk / 2.0 - Hu * D;
        // Cases 2 and 3 let the zone widen from xk to b2 towards the top, 12 and 13 keep it at xk.
        // Within each pair the first adds a triangle of height hB and the second a trapezoid of
        // height S.
        switch (exitCase) {
        case 2: return (b2 - D) * hB / 2.0 + common2;
        case 3: return ((xA - D - run0) + (b2 - D)) / 2.0 * S + common2;
        case 12: return (xk - D) * hB / 2.0 + common12;
        case 13: return ((xA - D - run0) + (xk - D)) / 2.0 * S + common12;
        default: return 0.0;
        }
    }
    // Width at the wall top of a plane rising from the toe at psi. For H = 6 and psi = 60 degrees
    // it is about 3.46, which gives a triangle of about 10.4 without batter.
    const double d = H / tanPsi;
    if (simple) {
        if (exitCase == 1) return 0.0;
        if (exitCase == 2) return (H - tanPsi * Htw) * xA / 2.0;
        return (d - run0) * S + (xA - d) / 2.0 * S + S * run0 / 2.0 + (d - Htw) * H / 2.0;
    }
    if (kind == WallKind::Abutment) return (exitCase == 2 || exitCase == 3) ? d * H / 2.0 : 0.0;
    // The space to remove in front of the upper tier is no wider than the offset. With Hl = 4 and
    // tanPsi = 1.732 the plane is 2.31 wide at that height, so an offset of 1.5 governs.
    const double eU = std::min(Hl / tanPsi, D);
    if (exitCase == 2) return (d - D) * hB / 2.0 + d * H / 2.0 - Hu * eU;
    if (exitCase == 3) return ((d - D) + xA - D) * S / 2.0 + d * H / 2.0 - Hu * eU;
    return d * H / 2.0 - Hu * eU;
}

// Design and analysis runs keep their facing type in separate members, so the mode must be checked
// before either is read.
int FacingOfRun(const CQzApp& app) { return app.m_mode == MODE_DESIGN ? app.m_facingType : app.m_facingTypeAnl; }

} // namespace

// Gives each layer its dynamic load and, outside the pullout pass, the total load and strength
// ratio. It reads m_tmaxDesign, so the static loads must be in place first.
void CStartEngine::ComputeNcmaSeismicIncrement()
{
    CQzApp& app = App();
    const int n = LayerCount();
    const double A = app.m_seismicA;
    const double am = SeismicRule145(A);
    // The cosine keeps only the horizontal part of the dynamic earth pressure coefficient.
    const double dKh = ComputeKaeMononobeOkabe(0, 1.0, 1.0, 2) * CosD(2.0 / 3.0 * app.m_phiReinforced - m_modelBatter);
    const double H = app.m_runHeight;
    const bool strengthPass = m_excludeLivePass != 1;
    for (int i = 0; i < n; ++i) {
        // The tributary heights are bounded by n + 1 elevations, so entry n must be filled as
        // well.
        const double h = app.m_tributaryZ[i + 1] - app.m_tributaryZ[i];
        const double z = m_runElevation[i];
        // The share falls linearly with depth, from 0.8 at the top to 0.2 at the base; a layer at
        // mid-height gets 0.5. The second term is the inertia of the facing blocks over the
        // layer's own tributary height.
        const double dF = (0.8 - 0.6 * DivideOr(H - z, H, 0.0)) * dKh * m_modelGamma * H * h +
                          am * h * app.m_blockDepthWu * app.m_blockUnitWeight;
        app.m_seisDynIncrement[i] = dF;
        // The pullout pass needs only the increment; stopping here leaves the totals and ratios of
        // the strength pass untouched.
        if (!strengthPass) continue;
        const double total = app.m_tmaxDesign[i] + dF;
        if (m_enginePhase == 2) app.m_seisTotalLoadB[i] = total;
        else app.m_seisTotalLoadA[i] = total;
        app.m_seisStrengthRatio[i] = CapacityRatio(app.m_layerLtds[i] * app.m_layerRc[i], total) * app.m_intFactorB2[i];
    }
}

// Spreads one inertia force over the layers, then fills either the pullout loads or the strength
// loads and ratios. The pass decides which of the two, and the phase decides whether design or
// analysis members are written.
void CStartEngine::ComputeInternalStabilitySeismic()
{
    CQzApp& app = App();
    const int n = LayerCount();
    // Without layers there is nothing to share the force among, and the division by n below would
    // fail. Earlier results are left as they are.
    if (n < 1) return;
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool ncma = app.m_ncmaActive == 1;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool pulloutPass = m_excludeLivePass == 1;
    const bool recheck = m_enginePhase == 2;

    // 1. Seismic coefficient and factors.
    const double am = ncma ? SeismicRule145(app.m_seismicA) : SeismicCoefficientAm(app);
    const double fEQ = lrfd ? app.m_lfEqInternal : 1.0;
    const double fEV = lrfd ? app.m_lfEvInternal : 1.0;
    const double phiT = TensionFactor(app, false);
    const double phiTs = TensionFactor(app, true);

    // 2. Resistive lengths.
    double Le[100];
    double sumLe = 0.0;
    for (int i = 0; i < n; ++i) {
        // In phase 1 the lengths come from the static pullout requirement, not less than the
        // minimum. Later the layout decides: what reaches past the failure surface, or 0 if the
        // layer ends before it.
        if (m_enginePhase == 1)
            Le[i] = std::max(app.m_pulloutLeRequiredStatic[i], app.m_minLe);
        else
            Le[i] = std::max(app.m_layoutLength[i] - (app.m_layerFailureX[i] - app.m_layerFaceX[i]), 0.0);
        sumLe += Le[i];
    }

    // 3, 4. Inertia of the active zone (and of the facing, 2017-2020).
    double Pi = am * ActiveZoneArea(*this) * app.m_gammaReinforced;
    // A facing of another type adds nothing, since Wf then stays 0.
    if (IsMethod5Or6(method) && app.m_facingInertiaInternal == 1) {
        const double H = app.m_runHeight;
        const int facing = FacingOfRun(app);
        double Wf = 0.0;
        if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS)
            Wf = H * app.m_panelDepthWu * app.m_panelUnitWeight;
        else if (facing == FACING_MODULAR_BLOCKS)
            Wf = H * app.m_blockDepthWu * app.m_blockUnitWeight;
        Pi += am * Wf;
    }
    app.m_seisIntScalar = Pi;

    // 5. NCMA's own increment.
    if (ncma) ComputeNcmaSeismicIncrement();

    // 6, 7. Dynamic increment and the loads of each layer.
    const bool uniformShare = !metal && app.m_seismicSpec == SEISMIC_AASHTO_2017_2020;
    for (int i = 0; i < n; ++i) {
        // Either each layer takes an equal share or a share in proportion to its resistive length.
        // With Pi = 20, 8 layers share 2.5 each, while a layer with 2 of 10 m takes about 4. The
        // 0.0001 avoids a division by zero when no layer reaches past the surface.
        const double tmd = uniformShare ? Pi / n * fEQ : Pi * Le[i] / (sumLe + 0.0001) * fEQ;
        if (pulloutPass) {
            double demand;
            if (method == METHOD_AASHTO_2017) {
                demand = app.m_tmaxUnfactoredPass[i] * fEQ + tmd;
            } else if (method == METHOD_STIFFNESS_2020) {
                // The nominal load is stored as well as used, because the strength branch for this
                // method reads the same member without computing it.
                app.m_intTmaxNominal[i] = (app.m_tributaryZ[i + 1] - app.m_tributaryZ[i]) * app.m_intSigmaH[i];
                demand = app.m_intTmaxNominal[i] * fEQ + tmd;
            } else {
                demand = app.m_tmaxPulloutDesign[i] + tmd;
            }
            if (recheck) {
                app.m_tmdPulloutDesign[i] = tmd;
                app.m_tmaxPulloutDesignSeis[i] = app.m_tmaxPulloutDesign[i];
                app.m_seisIntValueF[i] = demand;
            } else {
                app.m_tmdPulloutAnalysis[i] = tmd;
                app.m_seisIntValueC[i] = app.m_tmaxPulloutDesign[i];
                app.m_tmaxPulloutAnalysisSeis[i] = app.m_tmaxPulloutAnalysis[i];
                app.m_seisIntValueE[i] = demand;
            }
            // The strength ratios below belong to the other pass, so a pullout pass must not reach
            // them.
            continue;
        }
        const double T = app.m_tmaxDesign[i];
        m_layerTmax[i] = app.m_tmaxAnalysis[i];
        const double total = IsMethod5Or6(method) ? (DivideOr(T, fEV, T) + tmd) * fEQ : T + tmd;
        if (recheck) {
            app.m_tmdDesign[i] = tmd;
            app.m_tmaxDesignSeis[i] = T;
            app.m_tTotalSeismicB[i] = total;
        } else {
            app.m_tmdAnalysis[i] = tmd;
            app.m_seisIntValueA[i] = T;
            app.m_seisIntValueB[i] = app.m_tmaxAnalysis[i];
            app.m_tTotalSeismicA[i] = total;
        }

        // Seismic strength ratio.
        const double S = app.m_layerLtds[i] * DivideOr(phiTs, phiT, 1.0);
        double ratio;
        // The increment read here was filled by the call in step 5, which must therefore come
        // before this loop. Both the analysis and the design ratio are set, whatever the phase.
        if (ncma) {
            ratio = CapacityRatio(S * app.m_layerRc[i], DivideOr(app.m_seisDynIncrement[i], app.m_intFactorB2[i], 0.0) + T);
            app.m_strengthCdrSeismicAnalysis[i] = ratio;
            app.m_strengthCdrSeismicDesign[i] = ratio;
            continue;
        }
        const double C = metal ? app.m_layerSpecCdrStatic[i] : app.m_layerRc[i];
        const double B = metal ? 1.0 : app.m_intFactorB2[i];
        // The reduction B applies to the dynamic part of the load only, so it is moved to the
        // demand side: with tmd = 3 and B = 0.75, 4 is added to the static load. For metal B is 1
        // and nothing changes.
        const double tmdOverB = DivideOr(tmd, B, tmd);
        double demand;
        if (method == METHOD_AASHTO_2017) {
            if (!metal) demand = tmdOverB + app.m_tmaxUnfactoredPass[i] * fEQ;
            else if (!recheck && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY)
                demand = DivideOr(m_layerTmax[i], fEV, m_layerTmax[i]) * fEQ + tmd;
            else demand = app.m_tmaxUnfactoredPass[i] * fEQ + tmd;
        } else if (method == METHOD_STIFFNESS_2020) {
            // Metal and other reinforcement differ only in the dynamic term, which is divided by B
            // for the latter.
            demand = metal ? app.m_intTmaxNominal[i] * fEQ + tmd : tmdOverB + app.m_intTmaxNominal[i] * fEQ;
        } else {
            demand = tmdOverB + m_layerTmax[i];
        }
        ratio = CapacityRatio(S * C, demand);
        // The phase picks the member, so a recheck does not overwrite the ratio of the earlier
        // phase.
        if (recheck) app.m_strengthCdrSeismicDesign[i] = ratio;
        else app.m_strengthCdrSeismicAnalysis[i] = ratio;
    }
}
