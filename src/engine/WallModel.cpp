// The wall model of a run, the abutment footing eccentricity and the
// ground height behind the face.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/ValuesBeyondReach.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// Keeps a pointer to the design state and takes the start values from it, so `app` must outlive
// the engine. The wall model itself is filled later, by PrepareWallModel.
CStartEngine::CStartEngine(CQzApp& app) : m_app(&app)
{
    CopyStartValuesFrom(app);
}

// A negative run count reads as 0 and one above kMaxLayers as kMaxLayers, so a loop over the
// result needs no test of its own.
int CStartEngine::LayerCount() const
{
    return std::clamp(m_runLayerCount, 0, kMaxLayers);
}

namespace {

// Ka = sin²(psi + phi) / [(1 + sqrt(root))² sin(psi - delta) sin²psi] (Coulomb).
double CoulombKa(double psi, double phi, double delta, double root)
{
    const double s = SinD(psi + phi);
    const double r = 1.0 + std::sqrt(std::max(root, 0.0));
    const double sp = SinD(psi);
    // With psi = 90, phi = 30 and no delta or slope, the root term is 0.25, r = 1.5 and s² = 0.75,
    // so Ka = 0.75 / 2.25 = 0.333.
    return DivideOr(s * s, r * r * SinD(psi - delta) * sp * sp, 0.0);
}

// The term under the square root of the Coulomb equation.
double CoulombRoot(double psi, double phi, double delta, double slope)
{
    // Turns negative once the slope is steeper than phi, through sin(phi - slope). The sign is
    // left in the result because the callers record it before they go on with 0.
    return DivideOr(SinD(phi + delta) * SinD(phi - slope), SinD(psi - delta) * SinD(psi + slope), 0.0);
}

// Ka = cos b (cos b - sqrt(root)) / (cos b + sqrt(root)) (Rankine, sloping surface).
double RankineKa(double b, double root)
{
    const double c = CosD(b);
    const double r = std::sqrt(std::max(root, 0.0));
    // Level ground and phi = 30 give root = 0.25 and r = 0.5, so Ka = 0.5 / 1.5 = 0.333, as
    // Coulomb gives without wall friction.
    return DivideOr(c * (c - r), c + r, 0.0);
}

// Negative when the slope exceeds phi. The square root is left to RankineKa so that the caller can
// see and record the sign first.
double RankineRoot(double slope, double phi)
{
    const double cb = CosD(slope);
    const double cp = CosD(phi);
    return cb * cb - cp * cp;
}

} // namespace

// Turns the inputs of whichever wall kind the project holds into one set of m_model members, then
// computes Ka from them. The order of the steps matters: the bench rise enters the height, the
// height enters the equivalent slope, and the Ka step may lower that slope to phi before it is
// copied out. It also writes to the design state: the root term, Ka and the m_run values.
// ComputeAbutmentFootingEccentricity and GroundHeightAt read what it leaves, so it has to run
// before them.
void CStartEngine::PrepareWallModel()
{
    CQzApp& app = App();
    const WallKind kind = WallKindOf(app);
    const int method = app.m_designMethod;

    // 1. Reset and the surcharge factors.
    m_modelLiveSurchargeUnfactored = 0.0;
    m_modelDeadSurchargeUnfactored = 0.0;
    m_modelPhi = app.m_phiRetained;
    m_modelGamma = app.m_gammaRetained;
    m_modelPhiRetained = app.m_phiRetained;
    m_footingEccentricity = 0.0;
    double gLS = LrfdFactor(app, app.m_lfLsStatic);
    double gES = LrfdFactor(app, app.m_lfEsStatic);
    // The surcharges and the strip, isolated, point and horizontal loads below are scaled by these
    // two factors, so this has to come before them.
    if (m_unfactoredModel == 1) gLS = gES = 1.0;
    const double gEH = app.m_lfEhStatic;

    // 2. Bench between superimposed tiers, from its inputs for every kind.
    const double D = app.m_superOffset;
    // The small addition keeps the upper tier's embedment above 0 when the input is 0. The sum is
    // also part of the tier top in GroundHeightAt.
    const double E1 = app.m_embedmentE1 + 0.00001;
    const double t = TanD(app.m_superBackslope2);
    const double S2 = app.m_superBackslopeRise2;
    // Case A: the bench slope reaches its full rise S2 within the offset D and runs level from
    // there. With D = 4 and t = 0.5 the slope can rise 2, so S2 = 1 is case A with hBench = 1,
    // while S2 = 3 is cut to hBench = 2. This is the rise SuperimposedS2Star gives the dialog.
    const bool caseA = S2 <= D * t;
    const double hBench = caseA ? S2 : D * t;
    m_benchOffset = D;
    m_upperEmbedment = E1;
    m_benchRise = hBench;
    m_modelOffset = D;
    m_modelOffsetRise = hBench;
    m_modelE1 = E1;
    m_benchSoilArea = m_benchSoilArmX = m_benchSoilArmY = 0.0;
    m_benchVoidArea = m_benchVoidArmX = m_benchVoidArmY = 0.0;
    // A nearly level bench would divide by a tangent near 0, so its areas and arms keep the zeros
    // set above.
    if (app.m_superBackslope2 >= 0.01) {
        const double Y = app.m_superH2 + app.m_embedment + hBench;
        // The triangle of height E1 under the slope has the base E1 / t: E1 = 0.5 and t = 0.5 give
        // a base of 1 and an area of 0.25.
        const double aTri = E1 * E1 / 2.0 / t;
        if (caseA) {
            const double aRect = (D - hBench / t) * E1;
            const double area = aTri + aRect;
            m_benchSoilArea = area;
            // The arms are divided by this area, so for a negligible one they stay 0.
            if (area > 0.001) {
                m_benchSoilArmX = ((hBench - E1 / 3.0) * aTri + (hBench / t + D) * aRect / 2.0) / area;
                m_benchSoilArmY = (E1 / 2.0 * aRect + E1 / 3.0 * aTri) / area + Y;
            }
            m_benchVoidArea = (hBench - E1) / t * (hBench - E1) * 0.5;
        } else {
            m_benchSoilArea = aTri;
            m_benchSoilArmX = D - (E1 / 3.0) / t;
            m_benchSoilArmY = E1 / 3.0 + Y;
            m_benchVoidArea = (hBench - E1) * (D - E1 / t) * 0.5;
        }
        m_benchVoidArmX = ((hBench - E1) / 3.0) / t;
        m_benchVoidArmY = Y - (hBench - E1) / 3.0;
    }

    // 3. Geometry, surcharges and loads by kind.
    double Hd = 0.0, beta = 0.0, S = 0.0, omega = 0.0, qD = 0.0, qL = 0.0;
    switch (kind) {
    case WallKind::Simple:
        Hd = app.m_wallHeight + app.m_embedment;
        beta = app.m_backslope;
        S = app.m_backslopeRise;
        omega = app.m_batter;
        qD = app.m_deadSurcharge;
        qL = app.m_liveSurcharge;
        m_modelHasStripLoad = app.m_hasStripLoad;
        m_modelHasIsolatedLoad = app.m_hasIsolatedLoad;
        m_modelHasPointLoad = app.m_hasPointLoad;
        m_modelHasHorizontalLoad = app.m_hasHorizontalLoad;
        break;
    // Backslope, rise and batter stay 0 for an abutment, which makes its face vertical and its top
    // level. Its load flags are set further down, with its seat loads.
    case WallKind::Abutment:
        Hd = app.m_abutH + app.m_embedment;
        qD = app.m_abutDeadSurcharge;
        qL = app.m_abutLiveSurcharge;
        break;
    case WallKind::Superimposed:
        Hd = app.m_superH1 + app.m_superH2 + app.m_embedment + hBench;
        beta = app.m_superBackslope1;
        S = app.m_superBackslopeRise1;
        omega = app.m_superBatter;
        qD = app.m_superDeadSurcharge;
        qL = app.m_superLiveSurcharge;
        m_modelHasStripLoad = app.m_superHasStripLoad;
        m_modelHasIsolatedLoad = app.m_superHasIsolatedLoad;
        m_modelHasPointLoad = app.m_superHasPointLoad;
        m_modelHasHorizontalLoad = app.m_superHasHorizontalLoad;
        break;
    case WallKind::Trapezoidal:
        Hd = app.m_trapH + app.m_embedment;
        beta = app.m_trapBackslope;
        S = app.m_trapBackslopeRise;
        omega = app.m_trapBatter;
        qD = app.m_trapDeadSurcharge;
        qL = app.m_trapLiveSurcharge;
        m_modelHasStripLoad = app.m_trapHasStripLoad;
        m_modelHasIsolatedLoad = app.m_trapHasIsolatedLoad;
        m_modelHasPointLoad = app.m_trapHasPointLoad;
        m_modelHasHorizontalLoad = app.m_trapHasHorizontalLoad;
        break;
    case WallKind::BackToBack:
        Hd = app.m_b2bH + app.m_embedment;
        beta = app.m_b2bBackslope;
        S = app.m_b2bBackslopeRise;
        omega = app.m_b2bBatter;
        qD = app.m_b2bDeadSurcharge;
        qL = app.m_b2bLiveSurcharge;
        m_modelHasStripLoad = app.m_b2bHasStripLoad;
        m_modelHasIsolatedLoad = app.m_b2bHasIsolatedLoad;
        m_modelHasPointLoad = app.m_b2bHasPointLoad;
        m_modelHasHorizontalLoad = app.m_b2bHasHorizontalLoad;
        break;
    }

    double run = 0.0;
    double betaEq = 0.0;
    if (kind != WallKind::Abutment) {
        // S / Hd >= 0.001, written without dividing by a height of 0.
        if (S >= 0.001 * Hd || beta >= 0.0001) {
            if (beta >= 0.0001) {
                // Horizontal length of the slope: a rise of 2 at 26.565 degrees runs back 4.
                run = S / TanD(beta);
            } else {
                // A rise entered without an angle has no slope to climb it, so the run is set far
                // beyond any wall. The test against 2 Hd below then fails, and the equivalent
                // slope is the near-zero backslope itself.
                run = 1e8;
                if (kind == WallKind::Simple || kind == WallKind::Superimposed) S = 0.0;
                if (kind == WallKind::Trapezoidal) S = 1e-10;
            }
        } else {
            run = 0.0;
            if (kind == WallKind::Trapezoidal) S = 1e-10;
        }
        // A slope that levels off within twice the height is replaced by the angle that reaches
        // its rise over 2 Hd. For Hd = 6, no batter and a slope of 26.565 degrees, S = 2 runs back
        // 4, within 12, and gives atan(2 / 12) = 9.46 degrees. S = 8 runs back 16, so the slope
        // keeps its own angle.
        if (TanD(omega) * Hd + run <= 2.0 * Hd) {
            betaEq = Hd > 0.0 ? AtanD(S / (2.0 * Hd)) : 0.0;
        } else {
            betaEq = beta;
        }
    }
    m_modelHeight = Hd;
    m_modelBackslope = beta;
    m_modelBackslopeRise = S;
    m_modelBackslopeRun = run;
    m_modelBatter = omega;
    m_modelSlopeAngleEq = betaEq;

    m_modelLiveSurcharge = qL * gLS;
    m_modelDeadSurcharge = qD * gES;
    m_modelSurcharge = m_modelLiveSurcharge + m_modelDeadSurcharge;

    // The loads are copied whether or not the wall carries them; the m_modelHas flags tell which
    // ones count. An abutment replaces these copies below.
    for (int k = 0; k < 3; ++k) {
        m_modelStripB[k] = app.m_stripB[k];
        m_modelStripD[k] = app.m_stripD[k];
        m_modelStripY[k] = app.m_stripY[k];
        m_modelStripDead[k] = app.m_stripPvDead[k] * gES;
        m_modelStripLive[k] = app.m_stripPvLive[k] * gLS;
        m_modelIsoB[k] = app.m_isoB[k];
        m_modelIsoL[k] = app.m_isoL[k];
        m_modelIsoD[k] = app.m_isoD[k];
        m_modelIsoY[k] = app.m_isoY[k];
        m_modelIsoDead[k] = app.m_isoPvDead[k] * gES;
        m_modelIsoLive[k] = app.m_isoPvLive[k] * gLS;
    }
    m_modelPointD = app.m_pointD;
    m_modelPointPv = app.m_pointPv * gES;
    for (int k = 0; k < 2; ++k) {
        m_modelHoriz[k].m_modelHorizZh = app.m_horizZh[k];
        m_modelHoriz[k].m_modelHorizLb = app.m_horizLb[k];
        m_modelHoriz[k].m_modelHorizPh = app.m_horizPh[k] * gES;
    }
    switch (kind) {
    case WallKind::Trapezoidal: m_modelLengthOption = LENGTH_PER_LAYER; break;
    case WallKind::BackToBack: m_modelLengthOption = LENGTH_UNIFORM; break;
    default: m_modelLengthOption = app.m_lengthOption; break;
    }

    // An abutment's seat load is modelled as strip 0 and its horizontal load as horizontal load 0.
    // This must follow the copies above, since it overwrites strip, isolated and point inputs that
    // belong to other wall kinds.
    if (kind == WallKind::Abutment) {
        m_modelHasStripLoad = app.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? app.m_abutHasVerticalLoad : 0;
        m_modelHasIsolatedLoad = 0;
        m_modelHasPointLoad = 0;
        m_modelHasHorizontalLoad = app.m_abutHasHorizontalLoad;
        // Under this method the loads themselves switch the flags on, even where the options are
        // off.
        if (method == METHOD_FHWA_NHI_10_024) {
            if (app.m_abutPvDead >= 0.01 || app.m_abutPvLive > 0.01) m_modelHasStripLoad = 1;
            if (app.m_abutPh >= 0.01) m_modelHasHorizontalLoad = 1;
        }
        m_footingEccentricity = std::max(sizes::AbutmentEfInUse(app), 0.0);

        const double psw = method == METHOD_FHWA_NHI_10_024 ? app.m_abutPvSw : 0.0;
        const double seatDepth = -(app.m_abutFh + app.m_abutT); // above the top of the wall
        m_modelStripB[0] = app.m_abutBf;
        m_modelStripD[0] = app.m_abutLoadDistance;
        m_modelStripY[0] = seatDepth;
        // Dead and live parts go into the dead slot together, already factored, and the live slot
        // is zeroed so that nothing counts twice. With factors of 1.35 and 1.75, a dead load of
        // 100 and a live load of 40 give 135 + 70 = 205.
        m_modelStripDead[0] =
            m_modelHasStripLoad == 1 ? psw * gES + app.m_abutPvLive * gLS + app.m_abutPvDead * gES : 0.0;
        m_modelStripLive[0] = 0.0;
        for (int k = 1; k < 3; ++k) {
            m_modelStripB[k] = m_modelStripD[k] = m_modelStripY[k] = 0.1;
            m_modelStripDead[k] = m_modelStripLive[k] = 0.0;
        }
        for (int k = 0; k < 3; ++k) {
            m_modelIsoB[k] = m_modelIsoL[k] = 0.1;
            m_modelIsoD[k] = k < 2 ? 0.1 : 0.0;
            m_modelIsoY[k] = 0.0;
            m_modelIsoDead[k] = m_modelIsoLive[k] = 0.0;
        }
        m_modelPointD = 0.0;
        m_modelPointPv = 0.0;
        m_modelHoriz[0].m_modelHorizZh = seatDepth;
        m_modelHoriz[0].m_modelHorizLb = app.m_abutD - app.m_abutB - app.m_abutFw / 2.0;
        m_modelHoriz[0].m_modelHorizPh = m_modelHasHorizontalLoad == 1 ? app.m_abutPh * gES : 0.0;
        m_modelHoriz[1] = WallModelHorizontalLoad{};
    }

    // 4. Ka, the record of negative root terms and the thrust angle.
    const double phi = m_modelPhi;
    const bool seismic = app.m_seismicNotApplicable == 0;
    const bool ncma = app.m_ncmaActive == 1;
    double ka = 0.0;
    double deltaFinal = 0.0;
    if (ncma) {
        const double A = app.m_seismicA;
        // The two formulas meet at A = 0.45, where both give 0.45. For A = 0.2 the result is 1.25
        // x 0.2 = 0.25, and theta = atan(0.25) = 14.04 degrees.
        const double am = A > 0.45 ? A : (1.45 - A) * A;
        const double theta = seismic ? AtanD(am) : 0.0;
        double delta = std::min(app.m_phiRetained, app.m_phiReinforced);
        // Delta is not taken below the batter, which keeps psi - delta at 90 degrees or less.
        if (delta < omega) delta = omega;
        const double psi = 90.0 + omega;
        double root = CoulombRoot(psi, phi, delta, m_modelSlopeAngleEq);
        if (root < 0.0) {
            // The slope is lowered in the model itself, so the seismic term below and the values
            // copied to the design state use the lowered angle too.
            if (m_modelSlopeAngleEq > phi) m_modelSlopeAngleEq = phi;
            app.m_kaRootTerm = root;
            root = 0.0;
        }
        if (seismic) {
            // Only the sign of this term is used, and Ka stays the static one. With phi = 30 and
            // theta = 14.04, a slope above 15.96 degrees is recorded although the static term is
            // still positive.
            const double rootSeismic = CoulombRoot(psi, phi - theta, delta, m_modelSlopeAngleEq);
            if (rootSeismic < 0.0) app.m_kaRootTerm = rootSeismic;
        }
        ka = CoulombKa(psi, phi, delta, root);
    } else {
        const double theta = seismic ? AtanD(ComputeSeismicKh(app)) : 0.0;
        // Without a delta of the user's own, a batter of 10 degrees or more takes Coulomb with
        // delta equal to the equivalent slope, and a steeper face takes Rankine. A user's delta
        // takes Coulomb in the last branch.
        if (!UsesUserDelta(app) && omega >= 10.0) {
            const double psi = 90.0 + omega;
            // Holds the slope as it was before the cap at phi, so that the seismic term is tested
            // with the uncapped angle while b carries the capped one into Ka.
            const double bEq = m_modelSlopeAngleEq;
            double root = CoulombRoot(psi, phi, bEq, bEq);
            double b = bEq;
            if (root < 0.0) {
                app.m_kaRootTerm = root;
                if (m_modelSlopeAngleEq > phi) m_modelSlopeAngleEq = phi;
                root = 0.0;
                b = phi;
            }
            if (seismic) {
                const double rootSeismic = CoulombRoot(psi, phi - theta, bEq, bEq);
                if (rootSeismic < 0.0) app.m_kaRootTerm = rootSeismic;
            }
            ka = CoulombKa(psi, phi, b, root);
        } else if (!UsesUserDelta(app)) {
            const double bEq = m_modelSlopeAngleEq;
            double root = RankineRoot(bEq, phi);
            double b = bEq;
            if (root < 0.0) {
                app.m_kaRootTerm = root;
                if (m_modelSlopeAngleEq > phi) m_modelSlopeAngleEq = phi;
                root = 0.0;
                b = phi;
            }
            if (seismic) {
                const double rootSeismic = RankineRoot(bEq, phi - theta);
                if (rootSeismic < 0.0) app.m_kaRootTerm = rootSeismic;
            }
            // For a slope capped at phi the root is 0 and Ka becomes cos(phi), 0.866 for phi = 30.
            ka = RankineKa(b, root);
        } else {
            const double delta = app.m_externalDelta;
            const bool coulomb = app.m_kaKaeMethod == KAKAE_COULOMB;
            const double a = (coulomb && app.m_kaSlopeAngleOption == KA_ANGLE_I) ? m_modelSlopeAngleEq : beta;
            // The batter counts only where all three conditions hold; otherwise the face is taken
            // as vertical, psi = 90.
            const double omegaP =
                (IsMethod5Or6(method) && coulomb && app.m_kaBatterOption == KA_OMEGA_ACTUAL) ? omega : 0.0;
            const double psi = 90.0 + omegaP;
            double root = CoulombRoot(psi, phi, delta, a);
            if (root < 0.0) {
                app.m_kaRootTerm = root;
                root = 0.0;
            }
            if (seismic) app.m_kaRootTerm = CoulombRoot(psi, phi - theta, delta, a);
            // A delta above either friction angle enters Ka as 0: 32 degrees against 34 and 30
            // gives 0.
            deltaFinal = (delta > app.m_phiReinforced || delta > app.m_phiRetained) ? 0.0 : delta;
            ka = CoulombKa(psi, phi, deltaFinal, root);
            // The user's Ka replaces the computed one last, so the root terms are still recorded.
            if (IsMethod5Or6(method) && app.m_kaKaeMethod == KAKAE_USER) ka = app.m_userKa;
        }
    }
    m_modelKa = ka;
    app.m_kaExternal = ka;

    // 5. Bridge abutment: thrusts on the back footing.
    if (kind == WallKind::Abutment) {
        const double hp = app.m_abutHPrime;
        m_isAbutment = 1;
        // Triangular soil pressure over the height hp: hp = 3, a unit weight of 20 and Ka = 1/3
        // give 9 x 10 / 3 = 30. It acts at hp / 3 and the surcharge at hp / 2, both raised by Hd
        // because the footing sits on top of the wall.
        m_abutSoilThrust = hp * hp * (app.m_gammaAbutmentFill * 0.5) * ka;
        m_abutSurchargeThrust = m_modelSurcharge * hp * ka;
        m_abutLiveThrust = app.m_abutLiveSurcharge * std::max(gEH, app.m_lfLsStatic) * hp * ka;
        m_abutDeadThrust = app.m_abutDeadSurcharge * std::max(gEH, app.m_lfEsStatic) * hp * ka;
        m_abutSoilThrustArm = hp / 3.0 + Hd;
        m_abutSurchargeThrustArm = hp / 2.0 + Hd;
        m_abutLoadAngle = app.m_abutD > 0.0 ? AtanD(Hd / app.m_abutD) : 90.0;
        m_abutFootingSoilLoad = app.m_gammaRetained * hp;
        // The soil load is dropped only when the angle is below both limits, the second being
        // where Hd is twice d. With phi = 30, Hd = 6 and d = 4 the angle is 56.31, under 60 and
        // 63.43, so the load is 0; d = 2 gives 71.57 and keeps it.
        if (m_abutLoadAngle < app.m_phiRetained / 2.0 + 45.0 && m_abutLoadAngle < 63.43495)
            m_abutFootingSoilLoad = 0.0;
    } else {
        m_isAbutment = 0;
        m_abutSoilThrust = m_abutSurchargeThrust = 0.0;
        m_abutLiveThrust = m_abutDeadThrust = 0.0;
        m_abutSoilThrustArm = m_abutSurchargeThrustArm = 0.0;
        m_abutFootingSoilLoad = 0.0;
        m_abutLoadAngle = 89.9;
    }

    // 6. Superimposed tiers.
    if (kind == WallKind::Superimposed) {
        // The offset divides in the base angle below, so it is kept above 0 for tiers set flush.
        m_upperOffset = std::max(app.m_superOffset, 0.0001);
        m_upperHeight = app.m_superH1;
        m_lowerHeight = app.m_superH2 + app.m_embedment;
        m_upperBaseAngle = AtanD((m_lowerHeight + hBench - E1) / m_upperOffset);
    } else {
        m_upperOffset = m_upperHeight = m_lowerHeight = 0.0;
        m_upperBaseAngle = 89.9;
    }

    // 7. Copies for the checks, the result screens and the reports.
    m_modelSlopeAngleSeismic = m_modelSlopeAngleEq;
    app.m_runSlopeAngleEq = m_modelSlopeAngleEq;
    app.m_runHeight = Hd;
    app.m_runBackslopeAngle = beta;
    app.m_runBackslopeRise = S;
    app.m_runBackslopeRun = run;
    app.m_runBatter = omega;
    app.m_runSlopeAngleKa =
        (UsesUserDelta(app) && !ncma) ? deltaFinal : m_modelSlopeAngleEq;

    // 8. The stiffness method reads the surcharges without their factors.
    if (method == METHOD_STIFFNESS_2020) {
        // Divides the factors out again. Under the other methods these two members keep the 0 of
        // the reset.
        m_modelLiveSurchargeUnfactored = DivideOr(m_modelLiveSurcharge, gLS, 0.0);
        m_modelDeadSurchargeUnfactored = DivideOr(m_modelDeadSurcharge, gES, 0.0);
    }
}

// Takes moments of the thrusts on the footing and finds where the resultant meets its base. It
// needs Ka, the seat load and the horizontal load PrepareWallModel left in the model. The result
// goes to m_footingEccentricityCalc and leaves m_footingEccentricity, which the model already
// holds, as it is.
void CStartEngine::ComputeAbutmentFootingEccentricity()
{
    const CQzApp& app = App();
    const int method = app.m_designMethod;
    const double gES = LrfdFactor(app, app.m_lfEsStatic);
    const double gLS = LrfdFactor(app, app.m_lfLsStatic);
    const double gEH = LrfdFactor(app, app.m_lfEhStatic);
    m_footingEccentricityCalc = 0.0;
    // The seat load divides the moment below. The replacement is written into the model, so later
    // readers of strip 0 see it too.
    if (m_modelStripDead[0] < 0.0001) m_modelStripDead[0] = 0.0002;
    double ef = 0.0;
    if (app.m_abutFoundation != ABUT_ON_PILES) {
        const double hp = app.m_abutHPrime;
        const double J = (app.m_abutDeadSurcharge * gES + app.m_abutLiveSurcharge * gLS) * hp * m_modelKa;
        const double K = hp * hp * (app.m_gammaAbutmentFill * 0.5) * m_modelKa * gEH;
        const double M = (app.m_abutFh + app.m_abutT) * m_modelHoriz[0].m_modelHorizPh + K * hp / 3.0 + J * hp / 2.0;
        // The seat load's position, moved by M / P. With bf = 3, b = 0.5, fw = 1, M = 49 and P =
        // 49 the position is 2 - 1 = 1 and ef = 1.5 - 1 = 0.5. A resultant off the footing gives
        // an ef just past its half width, 1.5001 here.
        const double xR = (app.m_abutBf - app.m_abutB - app.m_abutFw / 2.0) - M / m_modelStripDead[0];
        ef = xR >= 0.0 ? app.m_abutBf / 2.0 - xR : app.m_abutBf / 2.0 + 0.0001;
    }
    // The seat load is spread with the ef the abutment dialog derives and
    // shows (AbutmentEfInUse): this one, written into the design state,
    // would make the next run, the report and the saved project differ from
    // the first run and from the dialog.
    if (method == METHOD_FHWA_NHI_10_024) ef = app.m_abutEf;
    m_footingEccentricityCalc = ef;
}

// Gives the height of ground above a level y below the top of the wall, at the distance x. The
// branches are tried in order and the later ones rely on the earlier having failed, so they cannot
// be reordered freely.
double CStartEngine::GroundHeightAt(double x, double b, double D, double y, int mode) const
{
    const CQzApp& app = App();
    const WallKind kind = WallKindOf(app);
    const double beta = m_modelBackslope;
    const double S = m_modelBackslopeRise;
    const double run = m_modelBackslopeRun;
    const double tanBeta = TanD(beta);
    const double tanOmega = TanD(m_modelBatter);
    // A nearly level backslope may carry the run of 1e8 set in PrepareWallModel; taking 0 instead
    // keeps points from being placed on that slope.
    const double r = beta >= 0.001 ? run : 0.0;
    const bool mode2 = mode == 2; // any other mode reads as mode 1
    const double u = mode2 ? x - D : std::max(x - b - D, 0.0);
    const double t = run - tanOmega * S;
    const double tierTop = m_upperHeight + m_upperEmbedment;
    const double R = mode2 ? 2.0 * y : r;

    double g;
    if (kind == WallKind::Abutment && x < app.m_abutD) {
        g = y;
    } else if (kind == WallKind::Superimposed && x <= D && y > tierTop) {
        // Below the upper tier's base but in front of its face, only the soil under the bench
        // counts: a tier top of 4.5 and y = 6 leave 1.5.
        g = y - tierTop;
    } else if (kind == WallKind::Superimposed && x > D && x <= D + R && y <= tierTop) {
        g = y + u * tanBeta;
    } else if (kind == WallKind::Superimposed && x > D + R && y <= tierTop) {
        g = y + S;
    } else if (x <= b + D) {
        // Within a battered face the ground is only as high as the face at that distance: b = 1 at
        // 10 degrees gives 5.67. The test on the batter avoids dividing by a tangent of 0.
        g = m_modelBatter < 0.001 ? y : b / tanOmega;
    } else if (!mode2 && x <= b + D + r) {
        // The slope rises from the top of the face over its whole run.
        g = y + u * tanBeta;
    } else if (mode2 && x > D && x <= t + D) {
        g = y + DivideOr(x * tanBeta, 1.0 - tanOmega * tanBeta, 0.0);
    } else {
        g = y + S;
    }
    // The result is above 0 for any input, NaN included, since a NaN fails the comparison.
    return g > 0.0 ? g : 0.0001;
}
