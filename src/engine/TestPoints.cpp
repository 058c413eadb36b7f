#include "engine/TestPoints.h"

#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

TestPoints TestPointsOf(const double first[5], double notGivenAbove, bool oneAtARepeatedLoad)
{
    TestPoints held;
    for (int k = 0; k < kTestTablePoints; ++k) {
        if (!IsTestPointGiven(k, first[k], notGivenAbove)) continue;
        bool repeatedLater = false;
        for (int j = k + 1; oneAtARepeatedLoad && j < kTestTablePoints && !repeatedLater; ++j)
            repeatedLater = IsTestPointGiven(j, first[j], notGivenAbove) && std::fabs(first[j] - first[k]) <= kSameNormalLoad;
        if (!repeatedLater) held.index[held.count++] = k;
    }
    // In the order of the first column, as every table shows its curve;
    // equal ones in their stored order.
    std::stable_sort(held.index, held.index + held.count, [first](int a, int b) { return first[a] < first[b]; });
    return held;
}

TestPoints FirstTestPoints(int count)
{
    TestPoints held;
    for (int k = 0; k < count && k < kTestTablePoints; ++k) held.index[held.count++] = k;
    return held;
}

double TestCurveAt(const double s[5], const double c[5], const TestPoints& held, double x)
{
    if (held.count == 0) return 0.0;
    const int first = held.index[0];
    if (x < s[first]) return c[first];
    // A segment of no length is passed over: the curve steps there.
    for (int j = 0; j + 1 < held.count; ++j) {
        const int a = held.index[j], b = held.index[j + 1];
        if (s[a] <= x && x < s[b]) return c[a] + (x - s[a]) * DivideOr(c[b] - c[a], s[b] - s[a], 0.0);
    }
    return c[held.index[held.count - 1]];
}

double TestCurveAt(const double s[5], const double c[5], double x, double notGivenAbove)
{
    return TestCurveAt(s, c, TestPointsOf(s, notGivenAbove), x);
}

} // namespace engine
