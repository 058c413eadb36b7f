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
        // ... read in order of N, as the table shows them.
        {"N 0, 50, 80, 50.00005", {0, 50, 80, 50.00005, kMark}, true, {0, 3, 2}},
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

// A table a file holds out of order is read as its dialog shows and keeps
// it, in order of the first column. The NCMA connection curve of the
// sample, weights 5, 20, 40, 60 kN/m with Tult-conn 21, 29.5, 41, 52.5,
// stored from the last point to the first: at 40.32 kN/m (24 x 0.3 x
// 5.6, the bottom layer) 41 + 0.32 x 11.5 / 20 = 41.184; at 5.76 kN/m
// (24 x 0.3 x 0.8, the top layer) 21 + 0.76 x 8.5 / 15 = 21.4307. Read in
// stored order, every layer below 60 kN/m took the first point's 52.5.
TEST(TestPoints, AreReadInOrderOfTheFirstColumnWhateverTheStoredOrder)
{
    const double weight[5] = {60, 40, 20, 5, kMark};
    const double tult[5] = {52.5, 41, 29.5, 21, 52.5};
    EXPECT_EQ(Held(engine::TestPointsOf(weight, engine::kNcmaPointNotGivenAbove)), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_NEAR(engine::TestCurveAt(weight, tult, 40.32, engine::kNcmaPointNotGivenAbove), 41.184, 1e-9);
    EXPECT_NEAR(engine::TestCurveAt(weight, tult, 5.76, engine::kNcmaPointNotGivenAbove), 21.0 + 0.76 * 8.5 / 15.0, 1e-9);
    // Equal first columns keep their stored order: the curve steps there.
    const double steps[5] = {100, 50, 50, kMark, kMark};
    EXPECT_EQ(Held(engine::TestPointsOf(steps, engine::kConnectionPointNotGivenAbove)), (std::vector<int>{1, 2, 0}));
}

} // namespace
