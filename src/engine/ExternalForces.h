#pragma once
// The forces on the reinforced block above a level (or above the base) that
// the external checks and the DESIGN-mode length searches both take: the
// frame of the level, the thrusts on its back plane and the water, the point
// and horizontal loads, the arms of the vertical loads on the block, the
// inertia zone, and the bearing capacity of the foundation. A check calls
// them with the layout's length, a search with its trial length.
//
// Units: m, kN/m, kPa, kN/m³; angles in degrees.

#include "engine/CStartEngine.h"
#include "engine/EngineKinds.h"
#include "engine/ExternalLevel.h"
#include "engine/SeismicInertia.h"

namespace engine {

// ---- The level.

// Where the block above a level stands: the level at depth zk below the top
// carries the height Hk; the face sets back xb over it and the upper tier of
// superimposed walls sits xo further back. Both Hk and zk are given, since
// the checks and the searches each derive one from the other their own way.
struct LevelFrame {
    double Hk = 0.0; // m, height of the wall above the level
    double zk = 0.0; // m, depth of the level below the top
    double L = 0.0;  // m, length of the block
    double xb = 0.0; // m, batter set-back over the level
    double xo = 0.0; // m, offset of the upper tier (0 within the upper tier)
    double Le = 0.0; // m, length of the block behind the set-backs
    double h = 0.0;  // m, height of the ground above the level at the block's end
};

// tanOmega is the tangent of the batter, Ht the depth of the upper tier's
// base (height with embedment).
LevelFrame MakeLevelFrame(const CStartEngine& e, WallKind kind, double tanOmega, double Ht, double Hk, double zk,
                          double L);

// The earth and surcharge thrusts on the back plane of the block and the
// water pressures behind and in front of it.
struct LevelThrust {
    double soil = 0.0, soilArm = 0.0;           // kN/m, m above the level
    double surcharge = 0.0, surchargeArm = 0.0; // kN/m, m above the level
    double hw2 = 0.0, hw1 = 0.0;                // m, water behind and in front above the level
    double waterBehind = 0.0;                   // kN/m, 0.5 gamma_w hw2²
    double waterBehindK = 0.0;                  // kN/m, its share already in the soil thrust (times Ka)
    double waterFront = 0.0;                    // kN/m, 0.5 gamma_w hw1²
};

struct LevelThrustInput {
    WallKind kind = WallKind::Simple;
    double h = 0.0;          // m, ground height above the level at the block's end
    double zk = 0.0;         // m, depth of the level (water heights are counted from the base)
    double L = 0.0;          // m, block length
    double hp = 0.0;         // m, abutment h' (0 for other walls)
    double qSum = 0.0;       // kPa, surcharge of the thrust
    bool wallsMeet = false;  // back-to-back walls that meet: both thrusts fall to 0.00001
    bool clampSurchargeArm = true; // the abutment's reduced surcharge arm is never below 0
};

LevelThrust LevelBackThrust(const CStartEngine& e, const LevelThrustInput& in);

// How a level's point-load slices take their spread depths.
enum class PointSpread {
    Twentieths, // 2a + i h / 20
    HalfTenths, // (h / 10) i / 2 + 2a
};

// The point load behind the block at a level: acts while reach L is short of
// the load (xP + xb + xo); its slices go into r (lateral only).
void LevelPointLoad(const CStartEngine& e, LevelLoadResults& r, double Hk, double L, double xb, double xo,
                    double reach, double tanBeta, PointSpread spread);

// The horizontal loads of the level into r; the abutment's footing
// eccentricity is brought up to date first.
void LevelHorizontalLoads(CStartEngine& e, WallKind kind, LevelLoadResults& r, double Hk, double xb, double L,
                          double xo);

// Whether horizontal load m (0 or 1) acts on the block above a level of
// height Hk: a load deeper than the level (zh > Hk) pushes on the soil below
// the level, not on the block above it.
inline bool HorizontalLoadActsOn(const CStartEngine& e, int m, double Hk)
{
    return Hk >= e.m_modelHoriz[m].m_modelHorizZh;
}

// The moment of the horizontal loads that act on the block above a level,
// about the level (kN m/m): force times arm of each that acts.
inline double HorizontalLoadMoment(const CStartEngine& e, const double force[2], const double arm[2], double Hk)
{
    double moment = 0.0;
    for (int m = 0; m < 2; ++m)
        if (HorizontalLoadActsOn(e, m, Hk)) moment += force[m] * arm[m];
    return moment;
}

// The arm from the toe of a strip or isolated load at d behind the face on a
// block of length L set back by b + D: its centre, or the middle of its part
// on the block where it straddles the block's end.
inline double LoadArmOnBlock(double d, double b, double D, double L, double bIn, double bOut)
{
    double x = d + b + D;
    if ((x > L && bIn > 0.0001) || (x < L && bOut > 0.0001)) x = L - bIn / 2.0;
    return x;
}

// P_sw of FHWA-NHI-10-024 metal walls on a bridge abutment (kN/m), else 0.
double AbutmentSelfWeightOf(const CQzApp& app, WallKind kind);

// ---- Sliding at a level.

// What the sliding check and the sliding search share at a level.
struct SlidingContext {
    CStartEngine* e = nullptr;
    CQzApp* app = nullptr;
    WallKind kind = WallKind::Simple;
    bool ncma = false;
    double H = 0, delta = 0, cosDelta = 1, sinDelta = 0;
    double beta = 0, omega = 0, S = 0, XS = 0, xS = 0, tanBeta = 0, tanOmega = 0, fN = 1;
    double hp = 0, Ht = 0, gammaR = 0, gammaT = 0;
};

// The searches leave out the NCMA terms (withNcma false).
SlidingContext MakeSlidingContext(CStartEngine& e, bool withNcma);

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
};

// Geometry, rear height and earth thrust of level k for the block length L;
// qSum is the surcharge of the thrust (kPa).
void SlidingGeometryAndThrust(const SlidingContext& c, int k, double Hk, double zk, double L, double qSum,
                              bool wallsMeet, SlidingLevel& v);

// The point load behind the block (lateral only), with the reach factor of
// the caller on the block length.
void SlidingPointLoad(const SlidingContext& c, double reach, SlidingLevel& v);

// Both horizontal loads; a load deeper than the level does not act on it.
void SlidingHorizontalLoads(const SlidingContext& c, SlidingLevel& v);

// The vertical forces on the sliding plane; qDeadOnBlock is the dead
// surcharge without its factor (kPa).
void SlidingVerticalForces(const SlidingContext& c, double qDeadOnBlock, SlidingLevel& v);

// Where the coverage ratio of a layer comes from: the run's mode with the
// per-elevation Rc input (the checks), or the DESIGN layout's types alone
// (the searches).
enum class FrictionSource { Run, DesignSearch };

// The friction coefficient of the plane of layer k (1-based), from its
// coverage ratio.
double SlidingLevelFriction(const SlidingContext& c, int k, FrictionSource source);

// How a caller evaluates seismic sliding at a level: the check with the
// layout's length, a length search with its trial length. Both judge the
// level by the same arithmetic; only what they record and how they reach the
// wedge coefficients differ.
struct SeismicSlidingCall {
    bool search = false;             // a length search (cached wedges, DESIGN friction)
    double pointReach = 1.005;       // reach factor of the point load on the block length
    CStartEngine::WedgeMemo* memo = nullptr; // the search's wedge at H_i / 2
    double* pointDepthCarried = nullptr;     // the search's carried point-load depth
};

// The seismic sliding ratio at level k (0 the base) for the block length L
// and what its record needs.
struct SeismicSlidingLevel {
    SlidingLevel v;                 // the level with its seismic forces
    double F = 0.0;                 // the ratio
    double R = 0.0, demand = 0.0;   // kN/m, resistance and the governing driving force
    double A = 0.0;                 // kN/m, the static thrusts of the third combination (methods 5, 6)
    double staticSoil = 0.0;        // kN/m, gamma_EH P_s of the static check at L (methods 5, 6)
    double dP = 0.0;                // kN/m, seismic thrust before gamma_EQ
    double I = 0.0, Fab = 0.0;      // kN/m, inertia with the seat's share, the seat's share
    double PIR = 0.0, yIR = 0.0;    // kN/m, m
    double hb = 0.0;                // m, inertia-zone height
    double LH = 0.0;                // kN/m, lateral forces of the loads
    double horizConverted[2] = {};  // kN/m, the horizontal loads as recorded
};

SeismicSlidingLevel SeismicSlidingAt(CStartEngine& e, const SlidingContext& c, int k, double Hk, double zk, double L,
                                     bool wallsMeet, const SeismicSlidingCall& call);

// The governing one of the three seismic bearing combinations of methods 5
// and 6 (the whole seismic thrust dP with half the inertia, half of it with
// the whole inertia, the static thrust S3 with the whole inertia), added to
// what the static parts give (V0, Mr0, Mo0). fullHeight is the height whose
// third is the whole thrust's arm, shareArm the arm of the other two, PIR
// the inertia before gamma_EQ and yIR its arm. The check and its length
// search both judge a base with it.
struct SeismicBaseCombination {
    double V = 0.0, Mr = 0.0, Mo = 0.0;
};
SeismicBaseCombination GoverningSeismicBaseCombination(double V0, double Mr0, double Mo0, double dP, double S3,
                                                       double PIR, double yIR, double fullHeight, double shareArm,
                                                       double sd, double cd, double L, double gEQ);

// ---- Seismic inertia.

// The inertia zone of the reinforced soil above a level, but for its height
// and width: tier, geometry, unit weight and (with withBench) the bench of
// superimposed walls.
InertiaZone LevelInertiaZone(const CStartEngine& e, bool superimposed, double Hk, double xb, double xo, double xS,
                             double S, double Ht, double gammaR, bool withBench);

// The zone's height where the backslope meets the width of half the height,
// capped at the crest (broken); the width is half that height.
void SlopedZoneHeight(InertiaZone& z, double tanBeta);

// ---- Bearing capacity of the foundation.

struct FoundationFactors {
    double gammaPrime = 0.0; // kN/m³
    double cStar = 0.0;      // kPa
    double Nq = 0.0, Nc = 0.0, Ngamma = 0.0;
};

// Nc, Nq and N_gamma (Meyerhof) with the reductions for a slope in front of
// the wall; methods 5 and 6 take the front-slope factor at slopeWidth (m).
FoundationFactors FoundationBearingFactors(const CStartEngine& e, double slopeWidth);

// q-ult of the foundation for an effective width, before any resistance
// factor; withEmbedment adds the NCMA embedment term.
double UltimateBearing(const CQzApp& app, const FoundationFactors& f, double width, double qultGiven,
                       bool withEmbedment);

// The lateral force of the point load on the back of the block at the base
// and its arm; a slice spread over less than 0.01 m takes floorDepth (m),
// CStartEngine::PointSliceFloorDepth as at the levels.
struct PointThrust {
    double force = 0.0; // kN/m
    double arm = 0.0;   // m
};
PointThrust PointLoadAtBase(double P, double zTop, double u, double ka, double floorDepth);

} // namespace engine
