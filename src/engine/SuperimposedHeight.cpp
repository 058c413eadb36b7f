#include "engine/SuperimposedHeight.h"

#include <cmath>

namespace sizes {

namespace {
// The angle factor of the superimposed walls' dialog and drawing, radians
// per degree.
constexpr double kDegree = 0.017453292519444445;
} // namespace

double SuperimposedS2Star(double s2, double offset, double beta2Deg)
{
    const double a = offset * std::tan(beta2Deg * kDegree);
    return a < s2 ? a : s2;
}

double SuperimposedTotalHeight(double h1, double h2, double s2, double offset, double beta2Deg)
{
    return h1 + h2 + SuperimposedS2Star(s2, offset, beta2Deg);
}

} // namespace sizes
