/*
 * Finds the cluster, bottom height and minimum length that apply in a trapezoidal wall, using the
 * clamped cluster count throughout.
 */
#include "state/TrapezoidalClusters.h"

#include "state/CQzApp.h"

#include <algorithm>

int TrapezoidalClusterCount(const CQzApp& app) { return std::clamp(app.m_trapClusterCount, 1, 3); }

int TrapezoidalCluster(const CQzApp& app, double z)
{
    const int last = TrapezoidalClusterCount(app) - 1;
    // Tests the lowest boundary first: with bottoms 3.5 and 1.5, z = 1.0 gives 2 and z = 1.5 gives
    // 1.
    for (int c = last - 1; c >= 0; --c)
        if (z < app.m_trapClusterBottom[c]) return c + 1;
    return 0;
}

double TrapezoidalClusterBottom(const CQzApp& app, int k)
{
    return k < TrapezoidalClusterCount(app) - 1 ? app.m_trapClusterBottom[k] : 0.0;
}

double TrapezoidalClusterMinLength(const CQzApp& app, int k)
{
    return app.m_trapClusterMinLength[std::min(k, TrapezoidalClusterCount(app) - 1)];
}
