// Which points a five-point test table holds, as its dialog shows them, and
// the run's value between them: a blank row (a first column of 0 after the
// first point) is no point, a point not given is passed over, and the
// 2017-2020 normal loads keep one point at a repeated load.

#include "engine/TestPoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Held(const engine::TestPoints& p) { return {p.index, p.index + p.count}; }

constexpr double kMark = 10000001.0;

TEST(TestPoints, AreTheGivenRowsInTheirOrder)
{
    struct Case {
        const char* what;
        double first[5];
        bool oneAtARepeatedLoad;
        std::vector<int> held;
    } cases[] = {
        // The stored defaults of the 2017-2020 normal loads: rows 3 to 5 read 0, blank.
        {"N 0, 50, 0, 0, 0", {0, 50, 0, 0, 0}, true, {0, 1}},
        {"row 1 at 0 is a point", {0, 50, 100, kMark, kMark}, false, {0, 1, 2}},
        {"a negative first column after row 1 is blank", {10, -5, 100, kMark, kMark}, false, {0, 2}},
        {"a point not given between two given ones", {50, kMark, 100, kMark, kMark}, false, {0, 2}},
        {"the bound itself is given", {50, 478800, 478800.5, kMark, kMark}, false, {0, 1}},
        {"row 1 not given", {kMark, 50, 100, kMark, kMark}, false, {1, 2}},
        {"none", {kMark, kMark, kMark, kMark, kMark}, false, {}},
        // One point at a repeated normal load: the later one.
        {"N 0, 50, 50", {0, 50, 50, kMark, kMark}, true, {0, 2}},
        {"N 0, 50, 80, 50.00005", {0, 50, 80, 50.00005, kMark}, true, {0, 2, 3}},
        // The stresses of the other tables keep both: the curve steps there.
        {"Sigma 0, 50, 50", {0, 50, 50, kMark, kMark}, false, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Held(engine::TestPointsOf(c.first, engine::kConnectionPointNotGivenAbove, c.oneAtARepeatedLoad)),
                  c.held)
            << c.what;
}

// The curve between the points held. Sigma 50, -, 100 kPa with CRu 0.6,
// 0.1, 0.9: the point not given is passed over, so at 75 kPa
// 0.6 + 25 x (0.9 - 0.6) / 50 = 0.75, and beyond 100 kPa 0.9. Before, the
// curve ended at the point not given and stayed at 0.6 from 50 kPa on.
// Sigma 50, 100, 0 (row 3 blank): beyond 100 kPa the last point held,
// 0.9, not the blank row's 0.2.
TEST(TestPoints, TheCurveRunsThroughThePointsHeldOnly)
{
    const double gap[5] = {50, kMark, 100, kMark, kMark};
    const double gapRatio[5] = {0.6, 0.1, 0.9, 0.9, 0.9};
    const double blank[5] = {50, 100, 0, 0, 0};
    const double blankRatio[5] = {0.6, 0.9, 0.2, 0.2, 0.2};
    const double none[5] = {kMark, kMark, kMark, kMark, kMark};
    struct Case {
        const double* s;
        const double* c;
        double x, expected;
    } cases[] = {
        {gap, gapRatio, 20.0, 0.6},    {gap, gapRatio, 75.0, 0.75},    {gap, gapRatio, 300.0, 0.9},
        {blank, blankRatio, 75.0, 0.75}, {blank, blankRatio, 300.0, 0.9}, {none, gapRatio, 75.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::TestCurveAt(c.s, c.c, c.x, engine::kConnectionPointNotGivenAbove), c.expected, 1e-12)
            << "x = " << c.x;
}

} // namespace
