// The slip-circle kernel alone: statuses, the moments of cut layers, and
// Bishop's factor of safety against an independent computation and against
// a published referee slope.

#include "global/kernel/SlipCircleKernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct Pt {
    double x, y; // kernel frame
};

// A kernel input whose ground follows a polyline (kernel frame, ascending
// x'); the 30 points are the polyline's corners and extra points on its two
// long end segments. Every soil is the same; rows 2 to 7 lie far below.
std::unique_ptr<SlipCircleInput> Slope(const std::vector<Pt>& corners, double c, double phi, double gamma)
{
    auto in = std::make_unique<SlipCircleInput>();
    std::vector<Pt> pts = corners;
    // Pad by halving the first and last segments until there are 30 points.
    bool front = true;
    while (pts.size() < kSlipProfilePoints) {
        if (front) pts.insert(pts.begin() + 1, Pt{(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2});
        else {
            const auto n = pts.size();
            pts.insert(pts.end() - 1, Pt{(pts[n - 2].x + pts[n - 1].x) / 2, (pts[n - 2].y + pts[n - 1].y) / 2});
        }
        front = !front;
    }
    for (int i = 0; i < kSlipProfilePoints; ++i) {
        in->profileX[i] = pts[i].x;
        in->soilTop[0][i] = pts[i].y;
        for (int r = 1; r < kSlipSoilRows; ++r) in->soilTop[r][i] = 500.0;
        in->waterY[i] = 500.0;
    }
    for (int k = 0; k < kSlipSoils; ++k) {
        in->cohesion[k] = c;
        in->phi[k] = phi;
        in->gamma[k] = gamma;
    }
    in->method = kSlipMethodDemo82;
    return in;
}

// The referee slope of the published benchmark in the kernel frame: toe at
// terrain (30, 25), crest (50, 35); x' = 30 - x, y' = 25 - y.
std::unique_ptr<SlipCircleInput> RefereeSlope()
{
    return Slope({{-1000, -10}, {-20, -10}, {0, 0}, {10, 0}, {1000, 0}}, 3.0, 19.6, 20.0);
}

SlipCircleResult EvalAt(SlipCircleInput& in, double cx, double cy)
{
    SlipCircleWork work;
    SlipCircleResult out;
    in.centreX = cx;
    in.centreY = cy;
    SlipCircleKernel::Evaluate(in, work, out);
    return out;
}

// Simplified Bishop written independently, in terrain coordinates (x right,
// y up), for a slope facing left whose circle passes through the toe:
//   1. the arc runs from the toe (xt, yt) to where the lower half of the
//      circle, y = yc - sqrt(R^2 - (x - xc)^2), meets the ground again
//      (bisection on ground - arc);
//   2. n thin slices of width b: W = gamma b (ground - base) at the middle,
//      sin a = (x - xc) / R, the base rising toward the crest;
//   3. F = sum[(c b + W tan phi) / (cos a (1 + tan a tan phi / F))] / sum(W sin a),
//      iterated from F = 1 until it moves by less than 1e-12.
double IndependentBishop(double xt, double yt, double xc, double yc, double c, double phiDeg, double gamma,
                         double (*ground)(double))
{
    const double r = std::hypot(xt - xc, yt - yc);
    auto base = [&](double x) { return yc - std::sqrt(std::max(0.0, r * r - (x - xc) * (x - xc))); };
    // Entry: the arc leaves the ground again before x = xc + r.
    double lo = xt + 1e-6, hi = xc + r;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if (ground(mid) - base(mid) > 0) lo = mid;
        else hi = mid;
    }
    const int n = 20000;
    const double b = (lo - xt) / n;
    const double tanPhi = std::tan(phiDeg * 3.14159265358979 / 180.0);
    double f = 1.0;
    for (int it = 0; it < 200; ++it) {
        double num = 0, den = 0;
        for (int i = 0; i < n; ++i) {
            const double x = xt + (i + 0.5) * b;
            const double w = gamma * b * std::max(0.0, ground(x) - base(x));
            const double sinA = (x - xc) / r;
            const double cosA = std::sqrt(1 - sinA * sinA);
            num += (c * b + w * tanPhi) / (cosA * (1 + sinA / cosA * tanPhi / f));
            den += w * sinA;
        }
        const double next = num / den;
        if (std::fabs(next - f) < 1e-12) return next;
        f = next;
    }
    return f;
}

double RefereeGround(double x)
{
    if (x <= 30) return 25;
    if (x >= 50) return 35;
    return 25 + (x - 30) / 2;
}

// (a) One circle of the referee slope, centre at terrain (36, 48) through
// the toe, against the independent simplified Bishop above: within 1 %.
TEST(SlipCircleKernel, BishopMatchesAnIndependentComputation)
{
    const double expected = IndependentBishop(30, 25, 36, 48, 3.0, 19.6, 20.0, RefereeGround);
    auto in = RefereeSlope();
    const SlipCircleResult out = EvalAt(*in, 30 - 36, 25 - 48);
    EXPECT_EQ(out.status, SLIP_STATUS_VALID);
    EXPECT_NEAR(out.fs, expected, 0.01 * expected) << "independent " << expected;
    // A deeper circle through the same toe.
    const double deeper = IndependentBishop(30, 25, 40, 42, 3.0, 19.6, 20.0, RefereeGround);
    const SlipCircleResult out2 = EvalAt(*in, 30 - 40, 25 - 42);
    EXPECT_EQ(out2.status, SLIP_STATUS_VALID);
    EXPECT_NEAR(out2.fs, deeper, 0.01 * deeper) << "independent " << deeper;
}

// (b) The referee slope (published referee factor 1.00): the least Fs over
// a fine grid of centres x 30..50, y 35..60 (terrain), for circles through
// the toe and exit points up to 4 m in front of it, lies within 2 %.
TEST(SlipCircleKernel, RefereeSlopeMinimumWithinTwoPercent)
{
    auto in = RefereeSlope();
    SlipCircleWork work;
    SlipCircleResult out;
    SlipCircleKernel::Prepare(*in, work);
    double best = 1e9, bestX = 0, bestY = 0, bestExit = 0, bestR = 0;
    for (double exitX = 0.0; exitX <= 4.0; exitX += 0.5) {
        in->exitX = exitX;
        in->exitY = 0.0;
        for (double x = 30.0; x <= 50.0; x += 0.25)
            for (double y = 35.0; y <= 60.0; y += 0.25) {
                SlipCircleKernel::EvaluateCentre(*in, 30 - x, 25 - y, work, out);
                if (out.status == SLIP_STATUS_VALID && out.fs < best) {
                    best = out.fs;
                    bestX = x;
                    bestY = y;
                    bestExit = 30 - exitX;
                    bestR = std::hypot(x - bestExit, y - 25);
                }
            }
    }
    EXPECT_NEAR(best, 1.00, 0.02) << "centre (" << bestX << ", " << bestY << "), radius " << bestR
                                  << ", exit x " << bestExit;
    RecordProperty("minimum", std::to_string(best));
    RecordProperty("centre", std::to_string(bestX) + ", " + std::to_string(bestY));
    RecordProperty("radius", std::to_string(bestR));
}

// A plateau 4.5 m above the toe behind a face from (-1, -4.5) to the toe,
// flat ground in front; sand without cohesion.
std::unique_ptr<SlipCircleInput> Step(double phi = 30.0, double c = 0.0)
{
    return Slope({{-1000, -4.5}, {-1, -4.5}, {0, 0}, {1000, 0}}, c, phi, 18.0);
}

// One layer at y' = -2 whose force line is t from the facing (x' = 0) to
// x' = -5, falling to 0 at x' = -10.
void OneLayer(SlipCircleInput& in, double t)
{
    in.layerCount = 1;
    in.layerY[0] = -2.0;
    in.breakX[0][0] = 0.0;
    in.breakX[1][0] = -5.0;
    in.breakX[2][0] = -10.0;
    in.breakT[0][0] = in.breakT[1][0] = t;
}

// The arc ends leave in the wall frame: an entry at x' = -6.2, y' = -4.5 is
// returned as 6.2, 4.5. The centre (cx, -6) is equidistant from the toe
// and that entry: cx^2 + 36 = (cx + 6.2)^2 + 1.5^2 gives cx = -4.69 / 12.4.
TEST(SlipCircleKernel, ArcEndsInTheWallFrame)
{
    auto in = Step();
    const SlipCircleResult out = EvalAt(*in, -4.69 / 12.4, -6.0);
    EXPECT_EQ(out.status, SLIP_STATUS_VALID);
    EXPECT_NEAR(out.arcX1, 6.2, 1e-4);
    EXPECT_NEAR(out.arcY1, 4.5, 1e-4);
    EXPECT_NEAR(out.arcX2, 0.0, 1e-4);
    EXPECT_NEAR(out.arcY2, 0.0, 1e-4);
    // Degrees: the base at the exit, in front of the centre, rises toward the front.
    EXPECT_LT(out.exitAngle, 0.0);
    EXPECT_GT(out.exitAngle, -90.0);
}

// Circles the kernel rejects, each with Fs 1,000,000 and nothing of an
// earlier circle left in the result.
TEST(SlipCircleKernel, RejectedCirclesKeepNothingOfTheLastOne)
{
    struct Case {
        const char* what;
        double cx, cy, exitX, exitY;
        int status;
    };
    const Case cases[] = {
        // Centre 1 m below the flat front ground: the exit end lies above it.
        {"centre below the exit end", 5.0, 1.0, 0.0, 0.0, SLIP_STATUS_BELOW_EXIT},
        // Centre 2 m above the toe, behind it: the entry on the plateau lies above it.
        {"centre below the entry end", -3.0, -2.0, 0.0, 0.0, SLIP_STATUS_BELOW_ENTRY},
        // Exit 3 m above the front ground, radius 1 m: the circle never reaches the ground.
        {"no ground cut", 5.0, -4.0, 5.0, -3.0, SLIP_STATUS_NO_ARC},
        // Radius 0.
        {"centre at the exit point", 0.0, 0.0, 0.0, 0.0, SLIP_STATUS_NO_ARC},
        // Radius 600 m about a centre 600 m behind: the profile's end at x' = -1000 lies inside.
        {"profile end inside", -600.0, -1.0, 0.0, 0.0, SLIP_STATUS_NO_ARC},
        {"NaN centre", std::numeric_limits<double>::quiet_NaN(), -8.0, 0.0, 0.0, SLIP_STATUS_NO_ARC},
        {"infinite centre", -std::numeric_limits<double>::infinity(), -8.0, 0.0, 0.0, SLIP_STATUS_NO_ARC},
        {"centre at 1e308", -1e308, -1e308, 0.0, 0.0, SLIP_STATUS_NO_ARC},
    };
    auto in = Step();
    OneLayer(*in, 50.0);
    SlipCircleWork work;
    for (const Case& c : cases) {
        SlipCircleResult out;
        // A valid circle first, cutting the layer, in the same result record.
        in->exitX = in->exitY = 0.0;
        in->centreX = -2.0;
        in->centreY = -8.0;
        SlipCircleKernel::Evaluate(*in, work, out);
        ASSERT_EQ(out.status, SLIP_STATUS_VALID) << c.what;
        ASSERT_NE(out.momentAvailable[0], 0.0);
        in->exitX = c.exitX;
        in->exitY = c.exitY;
        in->centreX = c.cx;
        in->centreY = c.cy;
        SlipCircleKernel::Evaluate(*in, work, out);
        EXPECT_EQ(out.status, c.status) << c.what;
        EXPECT_EQ(out.fs, kSlipNoFs) << c.what;
        EXPECT_EQ(out.momentA + out.momentD + out.momentC + out.momentE + out.momentF, 0.0) << c.what;
        EXPECT_EQ(out.exitAngle, 0.0) << c.what;
        EXPECT_EQ(out.arcX1 + out.arcY1 + out.arcX2 + out.arcY2, 0.0) << c.what;
        EXPECT_EQ(out.momentAvailable[0] + out.crossX[0] + out.forceAvailable[0] + out.thetaTangential[0], 0.0)
            << c.what;
    }
}

// One layer at y' = -2 whose force line is 50 kN/m from the facing (x' = 0)
// to x' = -5, then falls to 0 at x' = -10. Circle: centre (-2, -8) through
// the toe, R = sqrt(2^2 + 8^2) = 8.2462. The layer lies dy = 6 below the
// centre; the cut is at x' = -2 - sqrt(68 + 0.01 - 36) = -7.6577, between
// breakpoints 2 and 3: T = 50 + (-7.6577 + 5)(0 - 50)/(-10 + 5) = 23.423.
//   ror 0: horizontal force, M = T dy = 140.54 kN.m/m, theta 0;
//   ror 1: tangent force, M = R T = 193.15 kN.m/m, theta = beta = acos(6 / R).
TEST(SlipCircleKernel, LayerMomentsForHorizontalAndTangentForces)
{
    auto in = Step();
    OneLayer(*in, 50.0);
    const double t = 23.4226, r = std::sqrt(68.0), beta = std::acos(6.0 / r);
    struct Case {
        double ror, moment, theta;
    } cases[] = {{0.0, t * 6.0, 0.0}, {1.0, r * t, beta}};
    for (const Case& c : cases) {
        in->ror = c.ror;
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_VALID);
        EXPECT_NEAR(out.crossX[0], -7.6577, 1e-4);
        EXPECT_EQ(out.crossY[0], -2.0);
        EXPECT_NEAR(out.forceAvailable[0], t, 1e-3);
        EXPECT_NEAR(out.momentAvailable[0], c.moment, 0.02) << "ror " << c.ror;
        EXPECT_NEAR(out.theta[0], c.theta, 1e-6);
        EXPECT_NEAR(out.thetaTangential[0], beta, 1e-6);
        EXPECT_NEAR(out.momentC, c.moment, 0.02);
        // Method 0 adds C / D to the soil's factor A / D.
        EXPECT_NEAR(out.fs, (out.momentA + out.momentC) / out.momentD, 0.006);
    }
}

// Without layers every per-layer output is 0 and so is C; kh = 0 leaves D
// at the static driving moment, a seismic kh raises it.
TEST(SlipCircleKernel, NoLayersAndSeismicCoefficient)
{
    auto in = Step();
    const SlipCircleResult stat = EvalAt(*in, -2.0, -8.0);
    EXPECT_EQ(stat.status, SLIP_STATUS_VALID);
    EXPECT_EQ(stat.momentC, 0.0);
    for (int i = 0; i < kSlipMaxLayers; ++i) ASSERT_EQ(stat.crossX[i] + stat.momentAvailable[i], 0.0);
    in->kh = 0.0;
    EXPECT_EQ(EvalAt(*in, -2.0, -8.0).momentD, stat.momentD);
    in->kh = 0.2;
    const SlipCircleResult quake = EvalAt(*in, -2.0, -8.0);
    EXPECT_GT(quake.momentD, stat.momentD);
    EXPECT_LT(quake.fs, stat.fs);
}

// Statuses of the methods and the sentinels.
TEST(SlipCircleKernel, MethodStatuses)
{
    // Modified method without any layer cut: status 95 and the method-0 factor.
    {
        auto in = Step();
        const double plain = EvalAt(*in, -2.0, -8.0).fs;
        in->method = kSlipMethodDemo82Modified;
        in->soilRF = 1.5;
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_UNREINFORCED);
        EXPECT_DOUBLE_EQ(out.fs, plain);
    }
    // Modified method, a layer cut, soil strong enough alone (c = 200 kPa): 96.
    {
        auto in = Step(30.0, 200.0);
        in->method = kSlipMethodDemo82Modified;
        in->soilRF = 1.0;
        OneLayer(*in, 50.0);
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_NOT_NEEDED);
        EXPECT_EQ(out.fs, kSlipNoFs);
    }
    // Comprehensive Bishop with a tangent force far larger than the soil
    // can hold back (E > A): Fs 0, reported as status 100.
    {
        auto in = Step();
        in->method = kSlipMethodBishop;
        in->ror = 1.0;
        OneLayer(*in, 1e6);
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_NEGATIVE_FS);
        EXPECT_EQ(out.fs, kSlipNoFs);
    }
    // No evaluation allowed (budget 0): status 100, Fs 1,000,000.
    {
        auto in = Step();
        in->evaluationBudget = 0;
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_NEGATIVE_FS);
        EXPECT_EQ(out.fs, kSlipNoFs);
    }
    // Method 0 with no driving moment (weightless soil): status 30, never NaN.
    {
        auto in = Step();
        for (double& g : in->gamma) g = 0.0;
        const SlipCircleResult out = EvalAt(*in, -2.0, -8.0);
        EXPECT_EQ(out.status, SLIP_STATUS_NO_WIDTH);
        EXPECT_EQ(out.fs, kSlipNoFs);
    }
}

// Front slices steeper than the friction allows (m = 1 + tan(phi) tan(alpha) / F
// <= 0 in the last sum): a 0.5 m crust of phi = 45 degrees over soil of 5
// degrees; the circle of centre (-3, -5) fails at F about 0.5 and leaves
// the crust at alpha about -60 degrees, so m = 1 - 1.7 / 0.5 < 0 there:
// status 80 with its factor.
TEST(SlipCircleKernel, NonPositiveMAlphaGivesStatus80)
{
    auto in = Step(5.0);
    in->phi[0] = 45.0;
    for (int i = 0; i < kSlipProfilePoints; ++i) in->soilTop[1][i] = in->soilTop[0][i] + 0.5;
    const SlipCircleResult out = EvalAt(*in, -3.0, -5.0);
    EXPECT_EQ(out.status, SLIP_STATUS_M_ALPHA);
    EXPECT_GT(out.fs, 0.0);
    EXPECT_LT(out.fs, 1.0);
}

// A shallow scoop in front of a 1 m step of sand (phi 40, no cohesion)
// whose factor still moves after 30 sums: status 60, the last iterate kept
// (here beyond 1,000,000, so reported as 1,000,000). The circle of centre
// (3.75, -1) through (4, 0) scoops the flat ground from 3.5 m to 4 m in
// front of the toe.
TEST(SlipCircleKernel, NonConvergingFactorGivesStatus60)
{
    auto in = Slope({{-1000, -1}, {-1, -1}, {0, 0}, {1000, 0}}, 0.0, 40.0, 18.0);
    in->exitX = 4.0;
    const SlipCircleResult out = EvalAt(*in, 3.75, -1.0);
    EXPECT_EQ(out.status, SLIP_STATUS_NOT_CONVERGED);
    EXPECT_EQ(out.fs, kSlipNoFs);
}

// Results depend on nothing but the input: the same circle evaluated
// before and after other circles, in another work area, is bit-identical.
TEST(SlipCircleKernel, NoStateBetweenCalls)
{
    auto in = Step();
    in->waterMode = 1;
    for (int i = 0; i < kSlipProfilePoints; ++i) in->waterY[i] = -3.0; // water standing over the front ground
    SlipCircleWork a, b;
    SlipCircleResult first, again;
    SlipCircleKernel::Prepare(*in, a);
    SlipCircleKernel::EvaluateCentre(*in, -2.0, -8.0, a, first);
    for (double x = -6; x < 2; x += 0.5) SlipCircleKernel::EvaluateCentre(*in, x, -9.0, a, again);
    SlipCircleKernel::EvaluateCentre(*in, -2.0, -8.0, a, again);
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
    SlipCircleKernel::Prepare(*in, b);
    SlipCircleKernel::EvaluateCentre(*in, -2.0, -8.0, b, again);
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
}


// A 6 m block with a vertical face and flat ground in front (c 10 kPa,
// phi 30, gamma 18). Every circle through the toe ends there: the toe lies
// on the circle by construction, whatever sqrt(R^2)^2 rounds to. Centre
// (4, -8), for one: R^2 = 4^2 + 8^2 = 80, and the flat ground in front
// meets the circle again at x' = 4 + sqrt(80 - 64) = 8, which is another
// body under the front ground, not this circle's exit.
TEST(SlipCircleKernel, EveryToeCircleEndsAtTheToe)
{
    auto in = Slope({{-1000, -6}, {-0.0001, -6}, {0, 0}, {1000, 0}}, 10.0, 30.0, 18.0);
    SlipCircleWork work;
    SlipCircleResult out;
    SlipCircleKernel::Prepare(*in, work);
    int valid = 0, pastTheToe = 0;
    for (int i = 0; i <= 48; ++i)
        for (int j = 0; j <= 64; ++j) {
            const double cx = -4.0 + 0.25 * i, cy = -20.0 + 0.25 * j;
            SlipCircleKernel::EvaluateCentre(*in, cx, cy, work, out);
            if (out.fs >= kSlipNoFs) continue;
            ++valid;
            if (std::fabs(out.arcX2) > 1e-9 || std::fabs(out.arcY2) > 1e-9) {
                ++pastTheToe;
                ADD_FAILURE() << "centre (" << cx << ", " << cy << ") ends at (" << out.arcX2 << ", " << out.arcY2
                              << ")";
            }
        }
    EXPECT_GT(valid, 1000);
    EXPECT_EQ(pastTheToe, 0);
    // The circle of the example ends at the toe like its neighbours, with
    // a factor between theirs.
    const double fs = EvalAt(*in, 4.0, -8.0).fs;
    const double above = EvalAt(*in, 4.0, -8.5).fs, below = EvalAt(*in, 4.0, -7.5).fs;
    EXPECT_LE(fs, std::max(above, below));
    EXPECT_GE(fs, std::min(above, below));
}

// The 10 m slope of 2 horizontal to 1 vertical: crest at x' = -20, y' = -10,
// toe at the origin, flat ground in front; c 10 kPa, phi 25, gamma 20.
std::unique_ptr<SlipCircleInput> TwoToOne()
{
    return Slope({{-1000, -10}, {-20, -10}, {0, 0}, {1000, 0}}, 10.0, 25.0, 20.0);
}

enum LoadFamily { Strip, Isolated, Horizontal };

// One load of `family`, q per m of width, on x' in (-far, -near] at the
// level y' = level; every other range of the loads lies out of reach.
void PutLoad(SlipCircleInput& in, LoadFamily family, double q, double near, double far, double level)
{
    if (family == Strip) {
        in.hasStrip = 1;
        in.stripQ[0] = q;
        in.stripA[0] = -near;
        in.stripB[0] = -far;
        in.stripC[0] = in.stripD[0] = -1e6;
        in.stripY[0] = level;
    } else if (family == Isolated) {
        in.hasIsolated = 1;
        in.isoQ[0] = q;
        in.isoA[0] = -near;
        in.isoB[0] = -far;
        in.isoC[0] = in.isoD[0] = -1e6;
        in.isoY[0] = level;
    } else {
        in.hasHorizontal = 1;
        in.horizP[0] = q;
        in.horizA[0] = -near;
        in.horizB[0] = -far;
        in.horizC[0] = in.horizD[0] = -1e6;
        in.horizA[1] = in.horizB[1] = in.horizC[1] = in.horizD[1] = -1e6;
        in.horizY[0] = level;
    }
}

// The 6 m block of the toe circles with a horizontal load of p per m of
// width over the first 0.5 m behind the face (x' -0.5001 to -0.0001),
// 0.5 m down (y' = -5.5).
std::unique_ptr<SlipCircleInput> BlockUnderHorizontalLoad(double p)
{
    auto in = Slope({{-1000, -6}, {-0.0001, -6}, {0, 0}, {1000, 0}}, 10.0, 30.0, 18.0);
    PutLoad(*in, Horizontal, p, 0.0001, 0.5001, -5.5);
    return in;
}

// A 1 m footing on the crest moved in 0.1 m steps from 20 m to 25.5 m
// behind the toe, across the arc's entry (x' = -8 - sqrt(320 - 36) = -24.85)
// of the circle of centre (-8, -16) through the toe. A load q on
// x' in [u, v] adds to the driving moment
//   q * integral of (xc - x) dx over [u, v] = q ((xc - u)^2 - (xc - v)^2) / 2,
// for the part of the footing over the arc. At 21 m to 22 m, for instance,
// 100 kPa add 100 ((-8 + 22)^2 - (-8 + 21)^2) / 2 = 100 (196 - 169) / 2 = 1350.
// Strip and isolated loads alike; the difference of 150 and 50 kPa at the
// same place is 100 kPa's moment, on the same slices. A horizontal load of
// p per m over the same width pushes p * (width over the arc) at its level,
// arm |level - yc|: on the crest, 10 m above the toe, the arm is 6 m.
TEST(SlipCircleKernel, LoadsActOverTheirOwnWidth)
{
    for (LoadFamily family : {Strip, Isolated, Horizontal}) {
        for (int step = 0; step <= 55; ++step) {
            const double near = 20.0 + 0.1 * step, far = near + 1.0; // behind the toe
            SCOPED_TRACE(std::to_string(family) + " from " + std::to_string(near) + " m");
            auto moment = [&](double q) {
                auto in = TwoToOne();
                PutLoad(*in, family, q, near, far, -10.0);
                return EvalAt(*in, -8.0, -16.0);
            };
            const SlipCircleResult heavy = moment(150.0), light = moment(50.0);
            ASSERT_EQ(heavy.status, SLIP_STATUS_VALID);
            const double entry = -heavy.arcX1; // x' of the entry
            const double u = std::max(-far, entry), v = std::min(-near, 0.0);
            const double xc = -8.0;
            double expected = 0.0;
            if (v > u)
                expected = family == Horizontal ? 100.0 * (v - u) * 6.0
                                                : 100.0 * ((xc - u) * (xc - u) - (xc - v) * (xc - v)) / 2.0;
            EXPECT_NEAR(heavy.momentD - light.momentD, expected, 1e-9 * heavy.momentD);
        }
    }

    // Two equal and opposite horizontal ranges of 3 m on the crest add nothing.
    auto in = TwoToOne();
    in->hasHorizontal = 1;
    in->horizA[1] = in->horizB[1] = in->horizC[1] = in->horizD[1] = -1e6;
    in->horizY[0] = -10.0;
    in->horizA[0] = -20.3;
    in->horizB[0] = -23.3;
    in->horizC[0] = -17.1; // reversed, over the top of the slope's face
    in->horizD[0] = -20.1;
    in->horizP[0] = 10.0;
    const double ten = EvalAt(*in, -8.0, -16.0).momentD;
    in->horizP[0] = 20.0;
    EXPECT_NEAR(EvalAt(*in, -8.0, -16.0).momentD, ten, 1e-9 * ten);
}

// A horizontal load pushes only bodies that reach down to its level. The
// 6 m block of the toe circles, a load of 20 kN/m over the first 0.5 m
// behind the face at 0.5 m depth (y' = -5.5). The circle of centre
// (-1, -9) through (0, -5.85) on the face stays above y' = -9 + R = -5.70,
// R^2 = 1 + 3.15^2 = 10.92: no load on it, whatever its size. The circle
// of centre (-1, -8) through the toe reaches the load's level; its driving
// moment grows by the load's moment.
TEST(SlipCircleKernel, HorizontalLoadPushesOnlyBodiesThatReachItsLevel)
{
    auto face = [&](double p) {
        auto in = BlockUnderHorizontalLoad(p);
        in->exitX = -0.0001 * 5.85 / 6.0;
        in->exitY = -5.85;
        return EvalAt(*in, -1.0, -9.0);
    };
    const SlipCircleResult none = face(0.0), light = face(40.0), heavy = face(400.0);
    ASSERT_EQ(none.status, SLIP_STATUS_VALID);
    EXPECT_EQ(light.momentD, heavy.momentD);
    EXPECT_EQ(light.fs, heavy.fs);
    EXPECT_NEAR(light.fs, none.fs, 0.01 * none.fs);

    // Through the toe: the load's 0.5 m act at arm |-5.5 + 8| = 2.5.
    const SlipCircleResult toe40 = EvalAt(*BlockUnderHorizontalLoad(40.0), -1.0, -8.0),
                          toe400 = EvalAt(*BlockUnderHorizontalLoad(400.0), -1.0, -8.0);
    EXPECT_NEAR(toe400.momentD - toe40.momentD, 360.0 * 0.5 * 2.5, 1e-9 * toe400.momentD);
}

// A footing at depth loads only the slices whose base lies at or below its
// level. The 2:1 slope and the toe circle of centre (-8, -16), R^2 = 320:
// a 1 m footing 1 m below the crest (y' = -9) moved in 0.1 m steps from
// 23 m to 25 m behind the toe. The arc lies at y' = -9 where
// (x' + 8)^2 = 320 - (-9 + 16)^2 = 271, behind the centre at
// x' = -8 - sqrt(271) = -24.4621 (its entry on the crest is at -24.85,
// 1 m above that level); in front of that crossing the base lies below the
// footing. So the footing on [-far, -near] loads [u, v] with
// u = max(-far, -24.4621), v = -near, and q adds
//   q * integral of (xc - x) dx over [u, v] = q ((xc - u)^2 - (xc - v)^2) / 2.
// At 23.8 m to 24.8 m, for instance, 150 kPa add
//   150 (271 - (-8 + 23.8)^2) / 2 = 150 (271 - 249.64) / 2 = 1602,
// and 100 kPa (150 less 50) add 1068. A horizontal load of p per m at that
// level pushes p (v - u) at arm |-9 + 16| = 7.
TEST(SlipCircleKernel, FootingAtDepthLoadsOnlyBelowItsLevel)
{
    const double xc = -8.0, crossing = -8.0 - std::sqrt(271.0), level = -9.0;
    for (LoadFamily family : {Strip, Isolated, Horizontal}) {
        for (int step = 0; step <= 20; ++step) {
            const double near = 23.0 + 0.1 * step, far = near + 1.0; // behind the toe
            SCOPED_TRACE(std::to_string(family) + " from " + std::to_string(near) + " m");
            auto moment = [&](double q) {
                auto in = TwoToOne();
                PutLoad(*in, family, q, near, far, level);
                return EvalAt(*in, xc, -16.0);
            };
            const SlipCircleResult heavy = moment(150.0), light = moment(50.0);
            ASSERT_EQ(heavy.status, SLIP_STATUS_VALID);
            const double u = std::max(-far, crossing), v = -near;
            double expected = 0.0;
            if (v > u)
                expected = family == Horizontal ? 100.0 * (v - u) * 7.0
                                                : 100.0 * ((xc - u) * (xc - u) - (xc - v) * (xc - v)) / 2.0;
            EXPECT_NEAR(heavy.momentD - light.momentD, expected, 1e-9 * heavy.momentD);
        }
    }
}

// The 6 m block with a horizontal load of 20 kN/m over the first 0.5 m
// behind the face (40 kN/m per m of width, x' -0.5001 to -0.0001) at
// 0.5 m depth (y' = -5.5). A small circle through the face at the top
// layer, 0.2 m down (x' = -0.0001 * 5.8 / 6 = -0.0000967, y' = -5.8), centre
// (-3, -9): R^2 = 2.9999033^2 + 3.2^2 = 19.23942. It enters the top at
// (x' + 3)^2 = R^2 - 3^2, x' = -3 - 3.19991 = -6.19991, and comes back up
// through the load's level where (x' + 3)^2 = R^2 - 3.5^2 = 6.98942, at
// x' = -3 + 2.64375 = -0.35625; in front of that the body lies above the
// load. The load pushes the 0.14385 m of its width behind that point:
// 40 * 0.14385 * |-5.5 + 9| = 20.139, the difference of 50 and 10 per m
// on the same slices.
TEST(SlipCircleKernel, HorizontalLoadOnATopLayerCircleActsBelowItsLevel)
{
    const double exitX = -0.0001 * 5.8 / 6.0;
    auto top = [&](double p) {
        auto in = BlockUnderHorizontalLoad(p);
        in->exitX = exitX; // on the face
        in->exitY = -5.8;
        return EvalAt(*in, -3.0, -9.0);
    };
    const SlipCircleResult light = top(10.0), heavy = top(50.0);
    ASSERT_EQ(heavy.status, SLIP_STATUS_VALID);
    const double r2 = (exitX + 3.0) * (exitX + 3.0) + 3.2 * 3.2;
    EXPECT_NEAR(-heavy.arcX1, -3.0 - std::sqrt(r2 - 9.0), 1e-4);
    const double below = (-3.0 + std::sqrt(r2 - 3.5 * 3.5)) - (-0.5001);
    EXPECT_NEAR(below, 0.14385, 1e-5);
    EXPECT_NEAR(heavy.momentD - light.momentD, 40.0 * below * 3.5, 1e-9 * heavy.momentD);
}

// The 10 m, 2:1 slope under standing water at y' = -12, 2 m over its crest,
// weighs as the dry slope of the buoyant unit weight 20 - 9.81 = 10.19: the
// water on the arc pushes toward the centre, and the thrusts of the water
// over the two ends of the arc balance the water's weight. Toe circle:
// centre (-8, -16); circle in front of the toe: centre (-6, -22) through
// (4, 0).
TEST(SlipCircleKernel, SubmergedSlopeWeighsAsTheBuoyantDrySlope)
{
    struct Case {
        double cx, cy, exitX;
    } cases[] = {{-8.0, -16.0, 0.0}, {-6.0, -22.0, 4.0}, {-10.0, -18.0, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + ", " + std::to_string(c.cy));
        auto wet = TwoToOne();
        wet->waterMode = 1;
        for (double& y : wet->waterY) y = -12.0;
        wet->exitX = c.exitX;
        auto dry = TwoToOne();
        for (double& g : dry->gamma) g = 20.0 - 9.81;
        dry->exitX = c.exitX;
        const SlipCircleResult a = EvalAt(*wet, c.cx, c.cy), b = EvalAt(*dry, c.cx, c.cy);
        ASSERT_EQ(a.status, SLIP_STATUS_VALID);
        ASSERT_EQ(b.status, SLIP_STATUS_VALID);
        EXPECT_NEAR(a.fs, b.fs, 0.001 * b.fs);
    }
}

} // namespace
