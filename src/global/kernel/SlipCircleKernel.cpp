#include "global/kernel/SlipCircleKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kPts = kSlipProfilePoints;
constexpr double kWaterGamma = 9.81;    // kN/m3
constexpr double kDegToRad = 0.01745;   // the kernel's own factor
constexpr double kRadToDeg = 180.0 / 3.141592741;
constexpr double kHalfPi = 1.570796251;
constexpr int kMaxIterations = 30;
constexpr int kMaxRestarts = 16; // doublings of the angular step before a circle is given up

// Level of a row of the profile at x, on segment s (points s and s + 1).
inline double RowAt(const double* row, const double* px, int s, double x)
{
    const double dx = px[s + 1] - px[s];
    if (dx == 0.0) return row[s];
    return row[s] + (x - px[s]) * (row[s + 1] - row[s]) / dx;
}

// Segment that holds x: the last s with px[s] <= x, within 0..28.
inline int SegmentOf(const double* px, double x)
{
    int s = 0;
    while (s < kPts - 2 && px[s + 1] <= x) ++s;
    return s;
}

// The roots of the circle with the line through two points of a row:
// A x^2 - B x + C = 0 with 0.0001 added to the discriminant.
inline void LineRoots(double x1, double y1, double x2, double y2, double xc, double yc, double r2, double& lo,
                      double& hi)
{
    const double dx = x2 - x1;
    const double m = dx == 0.0 ? 0.0 : (y2 - y1) / dx;
    const double b0 = y1 - m * x1 - yc;
    const double a = 1.0 + m * m;
    const double b = 2.0 * xc - 2.0 * m * b0;
    const double c = xc * xc + b0 * b0 - r2;
    const double disc = std::max(0.0, b * b + 0.0001 - 4.0 * a * c);
    const double root = std::sqrt(disc);
    lo = (b - root) / (2.0 * a);
    hi = (b + root) / (2.0 * a);
}

// y' on the circle below the centre at x, the radicand guarded as at the ends.
inline double CircleY(double xc, double yc, double r2, double x)
{
    const double rad = r2 - (x - xc) * (x - xc);
    return rad > 0.0 ? yc + std::sqrt(rad) : yc + 0.00001;
}

// Index (1..7) of the first soil-top row at or below y at x, 8 when every row lies above it.
inline int RowIndexBelow(const SlipCircleInput& in, int s, double x, double y)
{
    for (int k = 0; k < kSlipSoilRows; ++k)
        if (RowAt(in.soilTop[k], in.profileX, s, x) >= y) return k + 1;
    return 8;
}

void ClearResult(SlipCircleResult& out)
{
    out.fs = kSlipNoFs;
    out.status = SLIP_STATUS_VALID;
    out.exitAngle = 0.0;
    out.momentA = out.momentD = out.momentC = out.momentE = out.momentF = 0.0;
    std::memset(out.crossX, 0, sizeof out.crossX);
    std::memset(out.crossY, 0, sizeof out.crossY);
    std::memset(out.forceAvailable, 0, sizeof out.forceAvailable);
    std::memset(out.theta, 0, sizeof out.theta);
    std::memset(out.momentAvailable, 0, sizeof out.momentAvailable);
    std::memset(out.thetaTangential, 0, sizeof out.thetaTangential);
    out.arcX1 = out.arcY1 = out.arcX2 = out.arcY2 = 0.0;
}

// A profile point within rounding of the radius lies on the circle: the
// exit point is on its own circle by construction, and whether sqrt(d2)
// squared comes out a unit in the last place above or below d2 must not
// decide where the arc ends.
inline bool OnCircle(double d2, double r2) { return std::fabs(d2 - r2) <= 1e-9 * r2; }

// Entry and exit of the arc on the ground surface. False: no arc (status 50).
bool FindEnds(const SlipCircleInput& in, SlipCircleWork& w)
{
    const double* px = in.profileX;
    const double* ground = in.soilTop[0];
    const double xc = w.xc, yc = w.yc, r2 = w.radius * w.radius;
    auto inside = [&](int i) {
        const double dx = px[i] - xc, dy = ground[i] - yc;
        return dx * dx + dy * dy;
    };
    int first = -1;
    for (int i = 0; i < kPts; ++i)
        if (const double d2 = inside(i); d2 < r2 && !OnCircle(d2, r2)) {
            first = i;
            break;
        }
    double lo = 0.0, hi = 0.0;
    if (first == 0) return false; // the profile's end behind the wall lies inside the circle
    if (first < 0) {
        // No point inside: the circle may still cut one segment.
        for (int s = 0; s < kPts - 1; ++s) {
            const double slope = w.segmentSlope[s];
            double fx = xc, dist = 0.0;
            if (std::fabs(slope) < 0.0001) {
                dist = std::fabs(RowAt(ground, px, s, xc) - yc);
            } else {
                // Foot of the perpendicular from the centre to the segment's line.
                const double y0 = ground[s] - slope * px[s]; // y = slope x + y0
                fx = (xc + slope * (yc - y0)) / (1.0 + slope * slope);
                const double fy = slope * fx + y0;
                dist = std::sqrt((fx - xc) * (fx - xc) + (fy - yc) * (fy - yc));
            }
            if (dist < w.radius && fx >= px[s] && fx < px[s + 1]) {
                LineRoots(px[s], ground[s], px[s + 1], ground[s + 1], xc, yc, r2, lo, hi);
                w.entryX = lo;
                w.entryY = RowAt(ground, px, s, lo);
                w.exitEndX = hi;
                w.exitEndY = RowAt(ground, px, s, hi);
                return true;
            }
        }
        return false;
    }
    LineRoots(px[first - 1], ground[first - 1], px[first], ground[first], xc, yc, r2, lo, hi);
    w.entryX = lo;
    w.entryY = RowAt(ground, px, first - 1, lo);
    for (int i = first + 1; i < kPts; ++i) {
        const double d2 = inside(i);
        if (OnCircle(d2, r2)) {
            w.exitEndX = px[i];
            w.exitEndY = ground[i];
            return true;
        }
        if (d2 > r2) {
            LineRoots(px[i - 1], ground[i - 1], px[i], ground[i], xc, yc, r2, lo, hi);
            w.exitEndX = hi;
            w.exitEndY = RowAt(ground, px, i - 1, hi);
            return true;
        }
    }
    return false; // the profile's front end lies inside the circle
}

// Where the arc crosses the level of each load at depth that acts, inside
// that load's width: a load acts only where the base lies at or below its
// level, so the slices must change there as they do at its edges.
void LevelCuts(const SlipCircleInput& in, SlipCircleWork& w)
{
    const double* px = in.profileX;
    const double r2 = w.radius * w.radius;
    int n = 0;
    auto add = [&](double level, double a, double b, double c, double d) {
        // The arc is the circle below its centre (y' grows downward): a
        // level at or above the centre meets no part of it.
        const double dy = level - w.yc;
        if (!(dy > 0.0)) return;
        const double rad = r2 - dy * dy;
        if (!(rad > 0.0)) return;
        const double s = std::sqrt(rad);
        for (double x : {w.xc - s, w.xc + s}) {
            if (!(x > w.entryX && x < w.exitEndX)) continue;
            if (!((b < x && x < a) || (d < x && x < c))) continue;
            // A load on the ground meets the arc only at its entry (within
            // rounding): only a level below the ground here needs a cut.
            if (!(level > RowAt(in.soilTop[0], px, SegmentOf(px, x), x))) continue;
            if (std::find(w.levelCut, w.levelCut + n, x) == w.levelCut + n) w.levelCut[n++] = x;
        }
    };
    for (int j = 0; j < kSlipStripLoads; ++j)
        if (in.hasStrip == 1 && in.stripQ[j] != 0.0)
            add(in.stripY[j], in.stripA[j], in.stripB[j], in.stripC[j], in.stripD[j]);
    for (int j = 0; j < kSlipIsolatedLoads; ++j)
        if (in.hasIsolated == 1 && in.isoQ[j] != 0.0)
            add(in.isoY[j], in.isoA[j], in.isoB[j], in.isoC[j], in.isoD[j]);
    for (int j = 0; j < kSlipHorizontalLoads; ++j)
        if (in.hasHorizontal == 1 && in.horizP[j] != 0.0)
            add(in.horizY[j], in.horizA[j], in.horizB[j], in.horizC[j], in.horizD[j]);
    std::sort(w.levelCut, w.levelCut + n);
    w.levelCutCount = n;
}

// When the step from prevX to x passed the next of the ascending cuts
// (before the exit), x moves back to it; `next` walks along the cuts.
inline bool CutAt(const double* cut, int count, int& next, double prevX, double exitX, double& x)
{
    while (next < count && cut[next] <= prevX) ++next;
    if (next < count && x > cut[next] && cut[next] < exitX) {
        x = cut[next];
        return true;
    }
    return false;
}

// The slice boundaries from the entry to the exit with angular step delta.
// False when 129 boundaries do not reach the exit.
bool Boundaries(const SlipCircleInput& in, SlipCircleWork& w, double entryAngle, double delta)
{
    const double* px = in.profileX;
    const double xc = w.xc, yc = w.yc, r = w.radius, r2 = r * r;
    w.boundaryX[0] = w.entryX;
    w.boundaryY[0] = CircleY(xc, yc, r2, w.entryX);
    w.boundaryAngle[0] = entryAngle;
    int seg = SegmentOf(px, w.entryX);
    int row = w.entryRow;
    int edge = 0, level = 0;
    int k = 1;
    // Steps that only replace a boundary do not advance k; they are bounded too.
    for (int steps = 0; k < kSlipMaxBoundaries - 1 && steps < 4 * kSlipMaxBoundaries; ++steps) {
        const double prevX = w.boundaryX[k - 1];
        const double prevAngle = w.boundaryAngle[k - 1];
        double angle = prevAngle - delta;
        if (prevAngle > 0.0 && angle < 0.0) angle = 0.0; // the boundary below the centre
        double x = xc - r * std::sin(angle);
        bool moved = false;
        if (seg < kPts - 1 && x > px[seg + 1] && prevX <= px[seg + 1]) {
            x = px[seg + 1];
            moved = true;
        }
        if (CutAt(w.loadEdge, w.loadEdgeCount, edge, prevX, w.exitEndX, x)) moved = true;
        if (CutAt(w.levelCut, w.levelCutCount, level, prevX, w.exitEndX, x)) moved = true;
        if (x >= w.exitEndX) {
            x = w.exitEndX;
            moved = true;
        }
        double y = CircleY(xc, yc, r2, x);
        if (x != w.exitEndX) {
            const int below = RowIndexBelow(in, seg, x, y);
            if (below != row) {
                // The arc crossed a soil-top row: that crossing is a boundary too.
                const int crossed = below > row ? row : row - 1; // 1-based row
                if (crossed >= 1 && crossed <= kSlipSoilRows && seg < kPts - 1) {
                    const double* top = in.soilTop[crossed - 1];
                    double lo = 0.0, hi = 0.0;
                    LineRoots(px[seg], top[seg], px[seg + 1], top[seg + 1], xc, yc, r2, lo, hi);
                    const double at = below > row ? lo : hi;
                    if (at > prevX && at < x) {
                        x = at;
                        y = CircleY(xc, yc, r2, x);
                        moved = true;
                        row += below > row ? 1 : -1;
                    } else {
                        row = below;
                    }
                } else {
                    row = below;
                }
            }
        }
        if (moved || y == yc + 0.00001) angle = y > yc ? std::atan((xc - x) / (y - yc)) : -kHalfPi;
        if (std::fabs(angle) < 0.00001) angle = 0.0;
        const int at = x == prevX ? k - 1 : k; // the same x replaces the previous boundary
        w.boundaryX[at] = x;
        w.boundaryY[at] = y;
        w.boundaryAngle[at] = angle;
        if (seg < kPts - 2 && x == px[seg + 1]) ++seg;
        if (x == w.exitEndX) {
            w.sliceCount = at;
            return at >= 1;
        }
        k = at + 1;
    }
    return false;
}

} // namespace

namespace SlipCircleKernel {

void Prepare(const SlipCircleInput& in, SlipCircleWork& work)
{
    work.evaluations = 0;
    for (int k = 0; k < kSlipSoils; ++k) {
        work.phiRad[k] = in.phi[k] * kDegToRad;
        work.tanPhi[k] = std::tan(work.phiRad[k]);
        work.cohesion[k] = in.cohesion[k];
    }
    for (int s = 0; s < kPts - 1; ++s) {
        const double dx = in.profileX[s + 1] - in.profileX[s];
        work.segmentSlope[s] = dx == 0.0 ? 0.0 : (in.soilTop[0][s + 1] - in.soilTop[0][s]) / dx;
    }

    // The edges of the loads that act. An edge on a profile point (the
    // surcharge's start at the top of the facing) is a boundary already.
    int n = 0;
    auto add = [&](double x) {
        if (!std::isfinite(x)) return;
        for (int i = 0; i < kPts; ++i)
            if (std::fabs(x - in.profileX[i]) <= 1e-9) return;
        for (int i = 0; i < n; ++i)
            if (work.loadEdge[i] == x) return;
        work.loadEdge[n++] = x;
    };
    if (in.hasSurcharge == 1 && in.surchargeQ != 0.0) {
        add(in.surchargeFrom);
        add(in.surchargeTo);
    }
    for (int j = 0; j < kSlipStripLoads; ++j)
        if (in.hasStrip == 1 && in.stripQ[j] != 0.0)
            for (double x : {in.stripA[j], in.stripB[j], in.stripC[j], in.stripD[j]}) add(x);
    for (int j = 0; j < kSlipIsolatedLoads; ++j)
        if (in.hasIsolated == 1 && in.isoQ[j] != 0.0)
            for (double x : {in.isoA[j], in.isoB[j], in.isoC[j], in.isoD[j]}) add(x);
    for (int j = 0; j < kSlipHorizontalLoads; ++j)
        if (in.hasHorizontal == 1 && in.horizP[j] != 0.0)
            for (double x : {in.horizA[j], in.horizB[j], in.horizC[j], in.horizD[j]}) add(x);
    std::sort(work.loadEdge, work.loadEdge + n);
    work.loadEdgeCount = n;
}

bool SliceArc(const SlipCircleInput& in, SlipCircleWork& w, int& status)
{
    w.noIntersection = false;
    w.sliceCount = 0;
    const double dx = in.exitX - w.xc, dy = in.exitY - w.yc;
    w.radius = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(w.radius) || !(w.radius > 0.0) || !FindEnds(in, w)) {
        w.noIntersection = true;
        status = SLIP_STATUS_NO_ARC;
        return false;
    }
    if (!std::isfinite(w.entryX) || !std::isfinite(w.exitEndX) || !std::isfinite(w.entryY) ||
        !std::isfinite(w.exitEndY)) {
        status = SLIP_STATUS_NO_ARC;
        return false;
    }
    if (w.yc > w.exitEndY) {
        status = SLIP_STATUS_BELOW_EXIT;
        return false;
    }
    if (w.yc > w.entryY) {
        status = SLIP_STATUS_BELOW_ENTRY;
        return false;
    }
    w.width = w.exitEndX - w.entryX;
    if (!(w.width > 0.0)) {
        status = SLIP_STATUS_NO_WIDTH;
        return false;
    }
    // The soil in which the arc starts.
    const int s = SegmentOf(in.profileX, w.entryX);
    w.entryRow = 8;
    for (int k = 0; k < kSlipSoilRows; ++k) {
        const double top = RowAt(in.soilTop[k], in.profileX, s, w.entryX);
        if (top >= w.entryY) {
            w.entryRow = k + 1 + (top == w.entryY ? 1 : 0);
            break;
        }
    }
    const double entryAngle =
        w.entryY - w.yc > 0.0000001 ? std::atan((w.xc - w.entryX) / (w.entryY - w.yc)) : kHalfPi;
    const double exitAngle =
        w.exitEndY - w.yc > 0.0000001 ? std::atan((w.exitEndX - w.xc) / (w.exitEndY - w.yc)) : kHalfPi;
    double delta = (entryAngle + exitAngle) / 50.0;
    if (!(delta > 0.0) || !std::isfinite(delta)) {
        status = SLIP_STATUS_NO_WIDTH;
        return false;
    }
    LevelCuts(in, w);
    for (int attempt = 0; attempt < kMaxRestarts; ++attempt, delta *= 2.0)
        if (Boundaries(in, w, entryAngle, delta)) return true;
    status = SLIP_STATUS_NO_ARC;
    return false;
}

namespace {

// Reinforcement crossings: the per-layer outputs, C and whether any layer is cut.
void CrossLayers(const SlipCircleInput& in, SlipCircleWork& w, SlipCircleResult& out)
{
    const double xc = w.xc, yc = w.yc, r = w.radius, r2 = r * r;
    const int n = std::clamp(in.layerCount, 0, kSlipMaxLayers);
    const int bc = std::clamp(in.breakCount, 1, kSlipBreakpoints);
    w.reinforcement = 0.0;
    w.anyLayerCut = false;
    w.cutCount = 0;
    for (int i = 0; i < n; ++i) {
        const double dy = in.layerY[i] - yc;
        if (r2 < dy * dy) continue;
        const double crossX = xc - std::sqrt(r2 + 0.01 - dy * dy);
        if (!(crossX <= in.breakX[0][i])) continue;
        double t = 0.0;
        if (in.exitY < -0.001 && !w.anyLayerCut) {
            t = in.breakT[0][i]; // the first layer cut above the toe carries its facing force
        } else {
            int k = 0;
            while (k < bc && !(in.breakX[k][i] < crossX)) ++k;
            if (k == 0) t = in.breakT[0][i];
            else if (k == bc) t = in.breakT[bc - 1][i];
            else {
                const double x0 = in.breakX[k - 1][i], x1 = in.breakX[k][i];
                t = in.breakT[k - 1][i] + (crossX - x0) * (in.breakT[k][i] - in.breakT[k - 1][i]) / (x1 - x0);
            }
        }
        const double beta = std::acos(std::clamp(dy / r, -1.0, 1.0));
        const double theta = in.ror * beta;
        const double m = r * t * std::cos(beta - theta);
        w.reinforcement += m;
        w.anyLayerCut = true;
        w.cutRTSinTheta[w.cutCount] = r * t * std::sin(theta);
        w.cutCosBeta[w.cutCount] = std::cos(beta);
        w.cutSinBeta[w.cutCount] = std::sin(beta);
        ++w.cutCount;
        out.crossX[i] = crossX;
        out.crossY[i] = in.layerY[i];
        out.forceAvailable[i] = t;
        out.theta[i] = theta;
        out.momentAvailable[i] = m;
        out.thetaTangential[i] = beta;
    }
}

// Term E of the Comprehensive Bishop method for a trial factor.
double BishopE(const SlipCircleWork& w, double tanPhi1, double f)
{
    double e = 0.0;
    for (int j = 0; j < w.cutCount; ++j)
        e += w.cutRTSinTheta[j] * tanPhi1 / (w.cutCosBeta[j] + w.cutSinBeta[j] * tanPhi1 / f);
    return e;
}

// Water standing over an end of the arc pushes on that end face of the
// body: the moment about the centre of the thrust of the water column
// above the end point (x, yArc); 0 when the water stands below it.
double EndThrust(const SlipCircleInput& in, double x, double yArc, double yc)
{
    const double yw = RowAt(in.waterY, in.profileX, SegmentOf(in.profileX, x), x);
    const double hw = yArc - yw;
    return hw > 0.0 ? (kWaterGamma / 2.0) * hw * hw * (yw + 2.0 * hw / 3.0 - yc) : 0.0;
}

// Slice sums: D, F_OMS and the Bishop terms of every slice, the exit angle.
void SumSlices(const SlipCircleInput& in, SlipCircleWork& w, const double* tanPhi, const double* cohesion)
{
    const double* px = in.profileX;
    const double xc = w.xc, yc = w.yc, r = w.radius, r2 = r * r;
    double d = 0.0, oms = 0.0;
    const double gamma1 = in.gamma[0];
    int seg = SegmentOf(px, w.boundaryX[0]);
    const int count = w.sliceCount;
    double alpha = 0.0;
    for (int k = 0; k < count; ++k) {
        const double b = w.boundaryX[k + 1] - w.boundaryX[k];
        const double xm = w.boundaryX[k] + b / 2.0;
        const double yb = CircleY(xc, yc, r2, xm);
        const double ex = xc - xm, ey = yb - yc;
        const double hyp = std::sqrt(ex * ex + ey * ey);
        const double sinA = ex / hyp, cosA = ey / hyp, tanA = ex / ey;
        if (k == count - 1) alpha = std::atan2(ex, ey);
        w.baseY[k] = yb;

        // Vertical external loads.
        double q = 0.0;
        if (in.hasSurcharge == 1 && in.surchargeTo < xm && xm <= in.surchargeFrom) q += b * in.surchargeQ;
        if (in.hasStrip == 1)
            for (int j = 0; j < kSlipStripLoads; ++j) {
                if (yb < in.stripY[j]) continue;
                if (in.stripB[j] < xm && xm <= in.stripA[j]) q += b * in.stripQ[j];
                if (in.stripD[j] < xm && xm <= in.stripC[j]) q += b * in.stripQ[j];
            }
        if (in.hasIsolated == 1)
            for (int j = 0; j < kSlipIsolatedLoads; ++j) {
                if (yb < in.isoY[j]) continue;
                if (in.isoB[j] < xm && xm <= in.isoA[j]) q += b * in.isoQ[j];
                if (in.isoD[j] < xm && xm <= in.isoC[j]) q += b * in.isoQ[j];
            }
        if (in.isSuperimposed == 1 && in.wedgeX2 <= xm && xm < in.wedgeX1) {
            const double span = std::max(0.001, std::fabs(in.wedgeX1 - in.wedgeX2));
            q -= b * gamma1 * std::fabs(in.wedgeY1 - in.wedgeY2) * (1.0 - std::fabs(in.wedgeX1 - xm) / span);
        }

        // Horizontal loads and their arms about the centre. Like a strip
        // load, a horizontal load reaches a slice only when the slice's
        // base lies at or below its level: a body wholly above it is not pushed.
        double h1 = 0.0, h2 = 0.0, arm1 = 0.0, arm2 = 0.0;
        if (in.hasHorizontal == 1) {
            if (in.horizB[0] < xm && xm <= in.horizA[0]) h1 = b * in.horizP[0];
            if (in.horizB[1] < xm && xm <= in.horizA[1]) h2 = b * in.horizP[1];
            if (in.horizD[0] < xm && xm <= in.horizC[0]) h1 = -b * in.horizP[0];
            if (in.horizD[1] < xm && xm <= in.horizC[1]) h2 = -b * in.horizP[1];
            if (yb < in.horizY[0]) h1 = 0.0;
            if (yb < in.horizY[1]) h2 = 0.0;
            arm1 = std::fabs(in.horizY[0] - yc);
            arm2 = std::fabs(in.horizY[1] - yc);
        }

        // Soil column.
        while (seg < kPts - 2 && px[seg + 1] < xm) ++seg;
        double tops[kSlipSoilRows];
        for (int j = 0; j < kSlipSoilRows; ++j) tops[j] = RowAt(in.soilTop[j], px, seg, xm);
        const double ys = tops[0];
        double wSoil = 0.0, wDry = 0.0;
        int baseSoil = 0;
        for (int j = 0; j < kSlipSoils && tops[j] <= yb; ++j) {
            // A soil whose bottom lies above the base (or on it) counts whole; the
            // one that holds the base down to the base. A base on a row lies in
            // the soil below that row.
            baseSoil = j;
            const bool whole = j + 1 < kSlipSoilRows && tops[j + 1] <= yb;
            const double thick = whole ? tops[j + 1] - tops[j] : yb - tops[j];
            const double g = in.gamma[j];
            wSoil += g * b * thick;
            if (std::fabs(g - kWaterGamma) > 0.0001) wDry += g * b * thick;
            if (!whole) break;
        }

        // Water.
        double u = 0.0, pw = 0.0;
        if (in.waterMode == 1) {
            const double yw = RowAt(in.waterY, px, seg, xm);
            const double dxs = px[seg + 1] - px[seg];
            const double slope = dxs == 0.0 ? 0.0 : (in.waterY[seg + 1] - in.waterY[seg]) / dxs;
            const double sin2psi = slope * slope / (1.0 + slope * slope);
            if (yb > yw) u = kWaterGamma * b * (yb - yw) * (1.0 - sin2psi);
            if (ys > yw) {
                pw = kWaterGamma * b * (ys - yw);
                d += r * sinA * pw;
            }
            if (k == 0) d += EndThrust(in, w.boundaryX[0], CircleY(xc, yc, r2, w.boundaryX[0]), yc);
        }

        const double cb = cohesion[baseSoil] * b;
        const double v = q + wSoil + pw; // standing water carried once
        const double h = yb - ys;
        d += r * ((q + wSoil) * sinA + in.kh * wDry * cosA) - in.kh * wDry * h / 2.0 + h1 * arm1 + h2 * arm2;
        const double tphi = tanPhi[baseSoil];
        oms += r * (cb / cosA + std::max(0.0, (v * cosA - u / cosA) * tphi));
        w.bishopNumerator[k] = std::max(0.0, (r / cosA) * (cb + (v - u) * tphi));
        w.bishopMTerm[k] = tphi * tanA;
    }
    if (in.waterMode == 1 && count > 0)
        d -= EndThrust(in, w.boundaryX[count], CircleY(xc, yc, r2, w.boundaryX[count]), yc);
    w.driving = d;
    w.resistingOms = oms;
    w.exitAlpha = alpha;
}

// Bishop sum of the soil for a trial factor; lastNonPositive gets whether some m <= 0.
double BishopSum(const SlipCircleWork& w, double trial, bool& someNonPositive)
{
    if (std::fabs(trial) < 0.00000001) trial = 0.00000001;
    double a = 0.0;
    someNonPositive = false;
    for (int k = 0; k < w.sliceCount; ++k) {
        const double m = 1.0 + w.bishopMTerm[k] / trial;
        if (m <= 0.0) someNonPositive = true;
        if (m > 0.00001) a += w.bishopNumerator[k] / m;
    }
    return a;
}

} // namespace

void EvaluateCentre(const SlipCircleInput& in, double centreX, double centreY, SlipCircleWork& w,
                    SlipCircleResult& out)
{
    ClearResult(out);
    w.evaluations = 1;
    w.xc = centreX;
    w.yc = centreY;
    if (w.evaluations > in.evaluationBudget) {
        // No evaluation allowed: Fs -1, which is reported as a negative factor.
        out.status = SLIP_STATUS_NEGATIVE_FS;
        return;
    }
    if (!std::isfinite(centreX) || !std::isfinite(centreY) || !std::isfinite(in.exitX) || !std::isfinite(in.exitY)) {
        out.status = SLIP_STATUS_NO_ARC;
        return;
    }
    int status = SLIP_STATUS_VALID;
    if (!SliceArc(in, w, status)) {
        out.status = status;
        return;
    }

    CrossLayers(in, w, out);

    int method = in.method;
    double tanPhi[kSlipSoils], cohesion[kSlipSoils];
    for (int k = 0; k < kSlipSoils; ++k) {
        tanPhi[k] = w.tanPhi[k];
        cohesion[k] = w.cohesion[k];
    }
    if (method == kSlipMethodDemo82Modified) {
        if (!w.anyLayerCut) {
            status = SLIP_STATUS_UNREINFORCED;
            method = kSlipMethodDemo82;
        } else {
            for (int k = 0; k < kSlipSoils; ++k) {
                cohesion[k] /= in.soilRF;
                tanPhi[k] /= in.soilRF;
            }
        }
    }

    SumSlices(in, w, tanPhi, cohesion);
    const double d = w.driving, c = w.reinforcement;

    // Start value.
    double f = 1.0;
    if (method == kSlipMethodDemo82) {
        if (d == 0.0) {
            out.status = SLIP_STATUS_NO_WIDTH; // no driving moment: no factor
            out.momentC = c;
            return;
        }
        f = w.resistingOms / d;
    } else if (method == kSlipMethodBishop) {
        if (w.resistingOms < 0.0 || d <= 0.0) status = SLIP_STATUS_PARADOX;
        f = std::max(0.0, w.resistingOms) / (d <= 0.0 ? 0.000001 : d);
    }

    const double tanPhi1 = tanPhi[0];
    double trial = f, a = 0.0, e = 0.0, fTerm = 0.0;
    bool nonPositive = false, converged = false;
    for (int j = 1; j <= kMaxIterations; ++j) {
        trial = (trial + f) / 2.0;
        a = BishopSum(w, trial, nonPositive);
        if (method == kSlipMethodDemo82) {
            f = a / d;
        } else if (method == kSlipMethodBishop) {
            const double t = std::fabs(trial) < 0.00000001 ? 0.00000001 : trial;
            e = BishopE(w, tanPhi1, t);
            fTerm = c;
            if (a - e < 0.0 || d - fTerm <= 0.0) status = SLIP_STATUS_PARADOX;
            const double den = d - fTerm;
            f = std::max(0.0, a - e) / (den <= 0.0 ? 0.000001 : den);
        } else {
            f = 1.0;
        }
        if (j < kMaxIterations && std::fabs(f - trial) <= 0.005) {
            converged = true;
            break;
        }
    }

    out.momentA = a;
    out.momentD = d;
    out.momentC = c;
    out.momentE = method == kSlipMethodBishop ? e : 0.0;
    out.momentF = method == kSlipMethodBishop ? fTerm : 0.0;
    double fs = f;
    if (converged) {
        if (method == kSlipMethodDemo82Modified) {
            if (d - a <= 0.0) {
                status = SLIP_STATUS_NOT_NEEDED;
                fs = kSlipNoFs;
                nonPositive = false;
            } else {
                fs = c / (d - a);
            }
        }
        if (status != SLIP_STATUS_NOT_NEEDED) {
            if (method == kSlipMethodDemo82) fs += c / d;
            if (nonPositive) status = SLIP_STATUS_M_ALPHA;
        }
    } else if (status == SLIP_STATUS_VALID) {
        status = SLIP_STATUS_NOT_CONVERGED;
    }
    if (fs >= kSlipNoFs) fs = kSlipNoFs;

    out.exitAngle = w.exitAlpha * kRadToDeg;
    out.arcX1 = -w.entryX;
    out.arcY1 = -CircleY(w.xc, w.yc, w.radius * w.radius, w.entryX);
    const double lastX = w.boundaryX[w.sliceCount];
    out.arcX2 = -lastX;
    out.arcY2 = -CircleY(w.xc, w.yc, w.radius * w.radius, lastX);

    const bool finite = std::isfinite(fs) && std::isfinite(out.momentA) && std::isfinite(out.momentD) &&
                        std::isfinite(out.momentC) && std::isfinite(out.momentE) && std::isfinite(out.momentF) &&
                        std::isfinite(out.exitAngle);
    if (!finite) {
        // Absurd input: no factor, nothing undefined kept.
        ClearResult(out);
        out.status = SLIP_STATUS_NEGATIVE_FS;
        return;
    }
    if (fs <= 0.0) {
        out.status = SLIP_STATUS_NEGATIVE_FS;
        out.fs = kSlipNoFs;
        return;
    }
    out.status = status;
    out.fs = fs;
}

void Evaluate(const SlipCircleInput& in, SlipCircleWork& work, SlipCircleResult& out)
{
    Prepare(in, work);
    EvaluateCentre(in, in.centreX, in.centreY, work, out);
}

} // namespace SlipCircleKernel
