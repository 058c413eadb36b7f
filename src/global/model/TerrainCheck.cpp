/*
 * Walks the profile points in order, first snapping nearly equal neighbouring rows together and
 * then testing that no lower row lies above the one over it. Snapping comes first so that tiny
 * differences do not count as conflicts. The first conflict found supplies the code, point and
 * message.
 */
#include "global/model/TerrainCheck.h"

#include <cmath>
#include <cstdlib>

namespace {

// A level in units of 0.1 mm, truncated toward zero. Out-of-range levels
// (never a real terrain) are kept apart from every other.
long long Units(double level)
{
    const double u = level * 10000.0;
    // The negated test also catches NaN, which takes the positive limit; casting such values to an
    // integer would be undefined.
    if (!(std::fabs(u) < 9.0e15)) return u < 0.0 ? -9000000000000000LL : 9000000000000000LL;
    return static_cast<long long>(u);
}

const char* const kPairText[4] = {
    "foundation layer #2 is(are) above foundation layer #1.",
    "foundation layer #3 is(are) above foundation layer #2.",
    "foundation layer #4 is(are) above foundation layer #3.",
    "foundation layer #5 is(are) above foundation layer #4.",
};

} // namespace

TerrainConflict CheckTerrainConflict(const double profileX[30], double profileY[8][30])
{
    TerrainConflict c;
    for (int i = 0; i < 30; ++i) {
        long long a[7];
        // Gaps are measured on the levels before snapping, but the copies run downward, so 0,
        // -0.0005 and -0.0010 all become 0.
        for (int k = 0; k < 7; ++k) a[k] = Units(profileY[k][i]);
        // Boundaries closer than 0.9 mm are one boundary.
        for (int k = 0; k < 6; ++k)
            if (std::llabs(a[k] - a[k + 1]) < 9) profileY[k + 1][i] = profileY[k][i];
        // Later points are still snapped after a conflict, but not tested.
        if (c.code != 0) continue;
        const double* y = nullptr;
        if (profileY[1][i] + 0.00001 < profileY[2][i]) {
            c.code = 1;
            y = &profileY[1][i];
        } else {
            for (int k = 2; k <= 5 && c.code == 0; ++k)
                if (profileY[k][i] < profileY[k + 1][i]) {
                    c.code = k + 1;
                    y = &profileY[k][i];
                }
        }
        if (c.code != 0) {
            // Code 3 at point 12 gives 312.
            c.pointId = 100 * c.code + i;
            c.pointX = profileX[i];
            c.pointY = *y;
        }
    }
    if (c.code == 1)
        c.message = "The Foundation Soil is specified within the prism considered as Reinforced Soil zone or its "
                    "surface is above the Retained Soil surface.";
    else if (c.code >= 3)
        c.message = std::string("Point(s) defining the ") + kPairText[c.code - 3];
    if (c.code != 0) {
        c.message += "\n\nPlease correct data in 'TERRAIN'.";
        c.errorNumber = "Error No.200" + std::to_string(c.code);
    }
    return c;
}
