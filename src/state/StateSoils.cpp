/*
 * Sets up the soil and global-stability state and derives the default delta of external stability
 * from the two friction angles.
 */
#include "state/StateSoils.h"

#include "state/FillSlots.h"

#include <algorithm>
#include <cmath>

double DefaultExternalDelta(double phiReinforced, double phiRetained)
{
    // The factor of the run's check, so that the default never exceeds it.
    constexpr double kTwoThirds = 0.6666666666666666;
    const double most = kTwoThirds * std::min(phiReinforced, phiRetained);
    // Rounds down to hundredths: 31 and 34 degrees give 20.666..., kept as 20.66. The outer min
    // covers a division that lands just above the limit.
    return std::min(most, std::floor(most * 100.0) / 100.0);
}

void QzSoilsState::FollowDefaultExternalDelta()
{
    // Reads both angles, so both must be up to date before the call.
    if (m_externalDeltaFollowsSoils) m_externalDelta = DefaultExternalDelta(m_phiReinforced, m_phiRetained);
}

QzSoilsState::QzSoilsState()
{
    FillSlots(m_rorZoneL, 4.0);

    // Every exit point's own grid starts as the common grid.
    FillSlots(m_globalExitGridCorners[0], -5.0);
    FillSlots(m_globalExitGridCorners[1], 7.5);
    FillSlots(m_globalExitGridCorners[2], 5.0);
    FillSlots(m_globalExitGridCorners[3], 12.5);
    FillSlots(m_globalExitGridNy, 11);
    FillSlots(m_globalExitGridNx, 11);
    FillSlots(m_globalExitOwnGrid, 0);

    // These literals repeat the m_deepGrid initialisers in the header; change both together.
    FillSlots(m_deepPointGridX1, -5.0);
    FillSlots(m_deepPointGridY1, 7.5);
    FillSlots(m_deepPointGridX2, 5.0);
    FillSlots(m_deepPointGridY2, 12.5);
    FillSlots(m_deepPointGridNy, 11);
    FillSlots(m_deepPointGridNx, 11);
    FillSlots(m_deepPointOwnGrid, 0);

    FillSlots(m_quantityUnitCost, std::string("0.00"));
}
