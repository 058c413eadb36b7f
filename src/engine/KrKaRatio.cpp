#include "engine/KrKaRatio.h"

#include <cmath>

namespace engine {

namespace {
// The 1.7-to-1.2 line at the deeper end of bands 0-1, 1-2, ... 5-6 m.
constexpr double kBandDivisor[6] = {1.7, 1.6166667, 1.5333333, 1.45, 1.3666667, 1.2833333};
} // namespace

double MetalGridKrKaRatio(const double krKa[7], double depth)
{
    if (!(depth > 0.0)) return 1.0;
    if (depth > 6.0) return krKa[6] / 1.2;
    int k = static_cast<int>(std::ceil(depth)) - 1; // k < depth <= k + 1
    if (k < 0) k = 0;
    if (k > 5) k = 5;
    return (krKa[k] - (depth - k) * (krKa[k] - krKa[k + 1])) / kBandDivisor[k];
}

} // namespace engine
