#pragma once
// The slip-circle kernel: one circular slip surface through an exit point,
// sliced, its driving and resisting moments summed about the centre, and
// its factor of safety iterated by the method of the analysis.
//
// Kernel frame: origin at the toe, x' toward the front of the wall (x' = -X
// of the wall frame), y' downward (y' = -Y). Lengths m, stresses kPa, unit
// weights kN/m3, forces kN/m, moments kN.m/m. Friction angles enter in
// degrees; the exit angle leaves in degrees, every other angle in radians.
//
// Pure functions: the caller owns the input, the result and one work area
// per thread; nothing is static, nothing is allocated per call.

inline constexpr int kSlipProfilePoints = 30;
inline constexpr int kSlipSoilRows = 7;    // soil-top rows; soil k lies below row k
inline constexpr int kSlipSoils = 7;       // reinforced, retained, strata 1 to 5
inline constexpr int kSlipMaxLayers = 100;
inline constexpr int kSlipBreakpoints = 6;
inline constexpr int kSlipMaxBoundaries = 130;
inline constexpr int kSlipMaxSlices = kSlipMaxBoundaries - 2; // 128
inline constexpr int kSlipStripLoads = 3;
inline constexpr int kSlipIsolatedLoads = 3;
inline constexpr int kSlipHorizontalLoads = 2;
inline constexpr int kSlipMaxLoadEdges = 34; // surcharge 2, strips and isolated loads 12 each, horizontal 8
inline constexpr int kSlipMaxLevelCuts = 16; // two per strip, isolated and horizontal load
// A load added to those the arcs are cut for needs room for its edges (a
// strip, isolated or horizontal load has two ranges of two) and for the two
// crossings of its level by the arc.
static_assert(kSlipMaxLoadEdges == 2 + 4 * (kSlipStripLoads + kSlipIsolatedLoads + kSlipHorizontalLoads));
static_assert(kSlipMaxLevelCuts == 2 * (kSlipStripLoads + kSlipIsolatedLoads + kSlipHorizontalLoads));

// An Fs that marks a circle without a factor of safety.
inline constexpr double kSlipNoFs = 1000000.0;

// Methods of the analysis, the codes of the design state's GLOBAL_METHOD_*.
inline constexpr int kSlipMethodDemo82 = 0;         // Fs = (A + C) / D
inline constexpr int kSlipMethodBishop = 1;         // Fs = (A - E) / (D - F)
inline constexpr int kSlipMethodDemo82Modified = 2; // Fs = C / (D - A), soil reduced by soilRF

// Statuses of one evaluated circle.
inline constexpr int SLIP_STATUS_VALID = 0;
inline constexpr int SLIP_STATUS_BUDGET = 10;          // more evaluations than the budget
inline constexpr int SLIP_STATUS_BELOW_ENTRY = 20;     // centre below the entry end
inline constexpr int SLIP_STATUS_TOE_LEVEL = 22;       // rejected by the search before the call
inline constexpr int SLIP_STATUS_BEHIND_TOE = 25;      // rejected by the search before the call
inline constexpr int SLIP_STATUS_NO_WIDTH = 30;        // entry x' = exit x', or no driving moment
inline constexpr int SLIP_STATUS_BELOW_EXIT = 40;      // centre below the exit end
inline constexpr int SLIP_STATUS_NO_ARC = 50;          // does not cut the ground twice, or leaves the profile
inline constexpr int SLIP_STATUS_NOT_CONVERGED = 60;
inline constexpr int SLIP_STATUS_M_ALPHA = 80;         // a slice with m <= 0 in the last sum
inline constexpr int SLIP_STATUS_PARADOX = 85;         // Bishop: A - E < 0 or D - F <= 0
inline constexpr int SLIP_STATUS_UNREINFORCED = 95;    // modified method, no layer cut
inline constexpr int SLIP_STATUS_NOT_NEEDED = 96;      // modified method, D - A <= 0
inline constexpr int SLIP_STATUS_NEGATIVE_FS = 100;

struct SlipCircleInput {
    double ror = 0.0; // 0 horizontal reinforcement force .. 1 tangent to the circle
    double profileX[kSlipProfilePoints] = {};                 // ascending x'
    double soilTop[kSlipSoilRows][kSlipProfilePoints] = {};   // row 0 is the ground surface
    double waterY[kSlipProfilePoints] = {};
    double exitX = 0.0, exitY = 0.0;
    int layerCount = 0; // 0 to 100
    int numCentres = 1; // always 1
    double centreX = 0.0, centreY = 0.0;
    int waterMode = 0;  // 1: the phreatic line acts
    double startX = 0.0, startY = 0.0, startStep = 0.0; // accepted, not used
    int evaluationBudget = 300;
    double cohesion[kSlipSoils] = {}; // kPa
    double phi[kSlipSoils] = {};      // degrees
    double gamma[kSlipSoils] = {};    // kN/m3
    double layerY[kSlipMaxLayers] = {};
    // Available force along layer i: breakpoint b at (breakX[b][i], breakT[b][i]);
    // breakpoint 0 at the facing, each next one further behind the wall.
    double breakX[kSlipBreakpoints][kSlipMaxLayers] = {};
    double breakT[kSlipBreakpoints][kSlipMaxLayers] = {};
    int breakCount = 3; // 3, or 6 for back-to-back walls

    // Loads. A range (from, to] is mid x' in (to, from]; absent ranges lie at -1e6.
    int hasSurcharge = 0;
    double surchargeQ = 0.0, surchargeFrom = 0.0, surchargeTo = 0.0;
    int hasStrip = 0;
    double stripQ[kSlipStripLoads] = {}, stripA[kSlipStripLoads] = {}, stripB[kSlipStripLoads] = {},
           stripC[kSlipStripLoads] = {}, stripD[kSlipStripLoads] = {}, stripY[kSlipStripLoads] = {};
    int hasIsolated = 0;
    double isoQ[kSlipIsolatedLoads] = {}, isoA[kSlipIsolatedLoads] = {}, isoB[kSlipIsolatedLoads] = {},
           isoC[kSlipIsolatedLoads] = {}, isoD[kSlipIsolatedLoads] = {}, isoY[kSlipIsolatedLoads] = {};
    int hasHorizontal = 0;
    double horizP[kSlipHorizontalLoads] = {}, horizA[kSlipHorizontalLoads] = {}, horizB[kSlipHorizontalLoads] = {},
           horizC[kSlipHorizontalLoads] = {}, horizD[kSlipHorizontalLoads] = {}, horizY[kSlipHorizontalLoads] = {};

    double kh = 0.0;  // horizontal seismic coefficient; 0 in a static evaluation
    int method = kSlipMethodDemo82;
    double soilRF = 1.0; // method 2 only
    double wedgeX1 = 0.0, wedgeY1 = 0.0, wedgeX2 = 0.0, wedgeY2 = 0.0;
    double wedgeX3 = 0.0, wedgeY3 = 0.0; // accepted, not used
    int isSuperimposed = 0;
};

struct SlipCircleResult {
    double fs = kSlipNoFs;
    int status = SLIP_STATUS_VALID;
    double exitAngle = 0.0; // degrees
    double momentA = 0.0, momentD = 0.0, momentC = 0.0, momentE = 0.0, momentF = 0.0;
    double crossX[kSlipMaxLayers] = {};
    double crossY[kSlipMaxLayers] = {};
    double forceAvailable[kSlipMaxLayers] = {};
    double theta[kSlipMaxLayers] = {};
    double momentAvailable[kSlipMaxLayers] = {};
    double thetaTangential[kSlipMaxLayers] = {};
    // Arc ends in the wall frame (the kernel coordinates negated).
    double arcX1 = 0.0, arcY1 = 0.0, arcX2 = 0.0, arcY2 = 0.0;
};

// The caller-owned work area of one thread.
struct SlipCircleWork {
    // Prepared from the input by Evaluate.
    double phiRad[kSlipSoils] = {};
    double tanPhi[kSlipSoils] = {};
    double cohesion[kSlipSoils] = {};
    double segmentSlope[kSlipProfilePoints - 1] = {};
    // Where a load acting on the slices starts or ends, ascending x'; the
    // arcs are cut there so that each load acts over its own width.
    double loadEdge[kSlipMaxLoadEdges] = {};
    int loadEdgeCount = 0;
    int evaluations = 0;
    // Where this circle's arc crosses the level of a load at depth within the
    // load's width, ascending x': the load acts on one side of it only.
    double levelCut[kSlipMaxLevelCuts] = {};
    int levelCutCount = 0;

    // The circle.
    double xc = 0.0, yc = 0.0, radius = 0.0;
    double entryX = 0.0, entryY = 0.0, exitEndX = 0.0, exitEndY = 0.0, width = 0.0;
    int entryRow = 0;
    bool noIntersection = false;
    int sliceCount = 0;
    double boundaryX[kSlipMaxBoundaries] = {};
    double boundaryY[kSlipMaxBoundaries] = {};
    double boundaryAngle[kSlipMaxBoundaries] = {};
    double baseY[kSlipMaxSlices] = {};
    double bishopNumerator[kSlipMaxSlices] = {};
    double bishopMTerm[kSlipMaxSlices] = {};
    double exitAlpha = 0.0; // rad
    double driving = 0.0, resistingOms = 0.0;
    double reinforcement = 0.0;
    bool anyLayerCut = false;
    // The cut layers, for term E of the iteration: R T sin(theta), cos and sin of beta.
    int cutCount = 0;
    double cutRTSinTheta[kSlipMaxLayers] = {};
    double cutCosBeta[kSlipMaxLayers] = {};
    double cutSinBeta[kSlipMaxLayers] = {};
};

namespace SlipCircleKernel {

// Evaluates the circle of (in.centreX, in.centreY) through the exit point
// and fills every field of `out`.
void Evaluate(const SlipCircleInput& in, SlipCircleWork& work, SlipCircleResult& out);

// The same for another centre without touching the input: the search
// prepares one input per exit point and evaluates every centre with this.
// Prepare must have been called for this input and work area.
void Prepare(const SlipCircleInput& in, SlipCircleWork& work);
void EvaluateCentre(const SlipCircleInput& in, double centreX, double centreY, SlipCircleWork& work,
                    SlipCircleResult& out);

// The arc of the centre already in `work` (xc, yc): radius, ends and slice
// boundaries. Returns false when the circle leaves no arc to slice; the
// reason is then in `status` (50, 40, 20 or 30).
bool SliceArc(const SlipCircleInput& in, SlipCircleWork& work, int& status);

} // namespace SlipCircleKernel
