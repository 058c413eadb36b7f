#include "state/StateTerrain.h"

#include "state/Codes.h"

QzTerrainState::QzTerrainState()
{
    constexpr double kBoundaryX[11] = {0, 2, 4, 6, 8, 84, 86, 88, 90, 95, 100};
    double* const xs[kStrata] = {m_stratum1X, m_stratum2X, m_stratum3X, m_stratum4X, m_stratum5X};
    double* const ys[kStrata] = {m_stratum1Y, m_stratum2Y, m_stratum3Y, m_stratum4Y, m_stratum5Y};
    for (int s = 0; s < kStrata; ++s) {
        // Points 1 to 9; written as 0 - 5 s so stratum 1 lies at +0.0 (-5.0 * 0
        // is -0.0, which every new file would carry and show as "-0.00").
        const double flat = 0.0 - 5.0 * s;
        for (int p = 0; p < kBoundaryPoints; ++p) {
            xs[s][p] = kBoundaryX[p];
            ys[s][p] = p < 9 ? flat : flat + 20.0;
        }
    }

    // Rises uniformly from (0, -25) to (100, 0).
    for (int i = 0; i < kPhreaticPoints; ++i) {
        m_waterLineX[i] = 10.0 * i;
        m_waterLineY[i] = 2.5 * i - 25.0;
    }
}
