#pragma once
// Tables of external-check cases. Every row is a small wall whose values at
// the base were worked by hand; the working stands beside the row. A row
// carries its static and its seismic values; the test of each check runs
// the wall the way an ANALYSIS run does and compares the stored results.
//
// The walls start from the level wall of EngineTest::UseLevelWall with a
// base length of 4 m. Its numbers, used by every working:
//   Hd = 4.5 + 0.5 = 5 m, L = 4 m, gamma = gamma_r = 20 kN/m³, phi 30 behind.
//   Rankine, level: Ka = (1 - sin 30) / (1 + sin 30) = 1/3; delta = 0.
//   Block W1 = 20 * 4 * 5 = 400 kN/m at 2 m (moment 800).
//   Soil thrust F1 = 0.5 * 20 * 5² / 3 = 83.3333 kN/m at 5/3 (moment 138.8889).
//   Foundation phi 30, c = 0: Nq = e^(pi tan 30) tan² 60 = 18.40114,
//   N_gamma = 2 (Nq + 1) tan 30 = 22.40251; q-ult = 0.5 B' 20 N_gamma.
//   Sliding: tan 30 = 0.577350 (foundation), tan 34 = 0.674509 (reinforced).
//   Seismic, A = 0.2: kh = (1.45 - 0.2) 0.2 = 0.25, theta = 14.0362;
//   Mononobe-Okabe with delta = i = omega = 0: Kae = 0.518348, Ka0 = 1/3,
//   dK = 0.185015. Inertia zone hb = 5, w = 2.5: P_IR = 0.25 * 20 * 2.5 * 5
//   = 62.5 at 2.5 (moment 156.25); dP = 0.5 * 20 * 5² dK = 46.2537, half of
//   it at 0.6 h = 3 m (moment 69.3806).

#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kolv::test {

// Values at the base of the wall, as the checks store them.
struct BearingValues {
    double V;     // kN/m, vertical force (m_bearingForces*[4])
    double e;     // m, eccentricity
    double ratio; // q-ult / sigma_v (Fs or CDR)
};
struct SlidingValues {
    double R;     // kN/m, resisting force
    double D;     // kN/m, driving force (seismic: R / ratio)
    double ratio; // Fs or CDR
};
struct EccentricityValues {
    double V;      // kN/m
    double Mr;     // kN m/m, resisting moment about the front
    double Mo;     // kN m/m, overturning moment
    double eOverL; // signed
};

// Within rel of the hand value (relative, with 1 as the smallest scale).
inline void ExpectHand(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

inline void ExpectBearingStatic(const CQzApp& app, const BearingValues& v, double rel)
{
    ExpectHand(app.m_bearingForcesStatic[4], v.V, rel, "V");
    ExpectHand(app.m_bearingEStatic, v.e, rel, "e");
    ExpectHand(app.m_bearingFsStatic, v.ratio, rel, "q-ult / sigma");
}

inline void ExpectBearingSeismic(const CQzApp& app, const BearingValues& v, double rel)
{
    ExpectHand(app.m_bearingForcesSeismic[4], v.V, rel, "V");
    ExpectHand(app.m_bearingESeismic, v.e, rel, "e");
    ExpectHand(app.m_bearingFsSeismic, v.ratio, rel, "q-ult / sigma");
}

inline void ExpectSlidingStatic(const CQzApp& app, const SlidingValues& v, double rel)
{
    ExpectHand(app.m_slidingResistStatic[0], v.R, rel, "R");
    ExpectHand(app.m_slidingDriveStatic[0], v.D, rel, "D");
    ExpectHand(app.m_slidingFsStatic[0], v.ratio, rel, "R / D");
}

inline void ExpectSlidingSeismic(const CQzApp& app, const SlidingValues& v, double rel)
{
    ExpectHand(app.m_slidingResistSeismic[0], v.R, rel, "R");
    ExpectHand(app.m_slidingDriveSeismic[0], v.D, rel, "D");
    ExpectHand(app.m_slidingFsSeismic[0], v.ratio, rel, "R / D");
}

// Arrays 9, 2 and 1 of the detail block (V, Mr, Mo) and e/L at the base.
inline void ExpectEccentricityStatic(const CQzApp& app, const EccentricityValues& v, double rel)
{
    ExpectHand(app.m_eccDetailStatic2.array[8][0], v.V, rel, "V");
    ExpectHand(app.m_eccDetailStatic2.array[1][0], v.Mr, rel, "Mr");
    ExpectHand(app.m_eccDetailStatic2.array[0][0], v.Mo, rel, "Mo");
    ExpectHand(app.m_eccEoverLStatic[0], v.eOverL, rel, "e/L");
}

inline void ExpectEccentricitySeismic(const CQzApp& app, const EccentricityValues& v, double rel)
{
    ExpectHand(app.m_eccDetailSeismic2.array[8][0], v.V, rel, "V");
    ExpectHand(app.m_eccDetailSeismic2.array[1][0], v.Mr, rel, "Mr");
    ExpectHand(app.m_eccDetailSeismic2.array[0][0], v.Mo, rel, "Mo");
    ExpectHand(app.m_eccEoverLSeismic[0], v.eOverL, rel, "e/L");
}

// The hand values carry six or seven digits.
inline constexpr double kHandTolerance = 2e-5;
// The trial-wedge search steps 0.01 Hd; its maximum lies within this of the
// continuous one worked by hand.
inline constexpr double kWedgeTolerance = 1e-4;

} // namespace kolv::test
