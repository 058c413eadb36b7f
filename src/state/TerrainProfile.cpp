/*
 * Turns the stored terrain into the profile shown on screens and in reports, and tells whether the
 * strata in use have shear strength. Coordinates, toe and embedment are scaled by one factor
 * before they are compared or added.
 */
#include "state/TerrainProfile.h"

#include "state/CQzApp.h"

#include <algorithm>

double TerrainDatumOffset(double maxVertDistShown) { return maxVertDistShown > 100.0 ? 1000.0 : 100.0; }

bool InFrontOfToe(double x, double toeX, double lengthFactor)
{
    constexpr double kAtToe = 1e-6; // m
    return x < toeX - kAtToe * lengthFactor;
}

double StratumPointRaise(int stratum, double x, double toeX, double embedment, double lengthFactor)
{
    return stratum == 1 && InFrontOfToe(x, toeX, lengthFactor) ? embedment : 0.0;
}

ShownTerrainPoints ShownTerrainProfile(const CQzApp& a, int stratum, double f)
{
    const double* const xs[6] = {a.m_waterLineX, a.m_stratum1X, a.m_stratum2X, a.m_stratum3X, a.m_stratum4X, a.m_stratum5X};
    const double* const ys[6] = {a.m_waterLineY, a.m_stratum1Y, a.m_stratum2Y, a.m_stratum3Y, a.m_stratum4Y, a.m_stratum5Y};
    const int k = std::clamp(stratum, 0, 5);
    // MV is tested after scaling: 50 m keeps the datum at 100, while the same distance in feet,
    // about 164, takes 1000.
    const double datum = TerrainDatumOffset(a.m_globalMaxVertDistMV * f);
    ShownTerrainPoints p;
    for (int i = 0; i < kBoundaryPoints; ++i) {
        p.x[i] = xs[k][i] * f;
        // With the default state and f = 1, stratum 1 at x = 0 shows 0 + 100 + 0.5 = 100.5; at x =
        // 84, behind the toe, it shows 100.
        p.y[i] = ys[k][i] * f + datum + StratumPointRaise(k, p.x[i], a.m_terrainToeX * f, a.m_embedment * f, f);
    }
    return p;
}

namespace {

const double* CohesionOf(const CQzApp& app, int k)
{
    const double* const cohesion[5] = {&app.m_stratum1Cohesion, &app.m_stratum2Cohesion, &app.m_stratum3Cohesion,
                                       &app.m_stratum4Cohesion, &app.m_stratum5Cohesion};
    return cohesion[std::clamp(k, 1, 5) - 1];
}

} // namespace

const double* StratumPhi(const CQzApp& app, int k)
{
    const double* const phi[5] = {&app.m_stratum1Phi, &app.m_stratum2Phi, &app.m_stratum3Phi, &app.m_stratum4Phi,
                                  &app.m_stratum5Phi};
    return phi[std::clamp(k, 1, 5) - 1];
}

int StratumWithoutShearStrength(const CQzApp& app)
{
    int failing = 0;
    for (int k = 1; k <= 5; ++k) {
        if (app.m_terrainLastLayer < k - 1) break;
        // A later match overwrites an earlier one: strata 1 and 3 both failing gives 3.
        if (*CohesionOf(app, k) < 0.001 && *StratumPhi(app, k) < 0.001) failing = k;
    }
    return failing;
}

bool StrataNotEntered(const CQzApp& app)
{
    for (int k = 1; k <= 5; ++k) {
        if (app.m_terrainLastLayer < k - 1) break;
        // Compares with exact zero, so cohesion 0.0005 with phi 0 counts as entered here although
        // it fails the 0.001 limit above.
        if (*CohesionOf(app, k) == 0.0 && *StratumPhi(app, k) == 0.0) return true;
    }
    return false;
}
