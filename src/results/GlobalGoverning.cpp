/*
 * Scans the stored stability circles for the least factor of safety and returns that circle in
 * print units. The seismic flag first selects one family of arrays; layer exits and the toe are
 * compared next, then the deep-seated points, with the best so far carried in one result.
 */
#include "results/GlobalGoverning.h"

#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace results {

GoverningCircle FindGoverningCircle(const CQzApp& a, bool seismic, int layerCount, double f, GoverningRule rule)
{
    const double* fs = seismic ? a.m_globalFsSeismic : a.m_globalFsStatic;
    const double* xc = seismic ? a.m_globalXcSeismic : a.m_globalXcStatic;
    const double* yc = seismic ? a.m_globalYcSeismic : a.m_globalYcStatic;
    const int* status = seismic ? a.m_globalStatusSeismic : a.m_globalStatusStatic;
    const double* deepFs = seismic ? a.m_deepFsSeismic : a.m_deepFsStatic;
    const double* deepXc = seismic ? a.m_deepXcSeismic : a.m_deepXcStatic;
    const double* deepYc = seismic ? a.m_deepYcSeismic : a.m_deepYcStatic;
    const int* deepStatus = seismic ? a.m_deepStatusSeismic : a.m_deepStatusStatic;

    GoverningCircle g;
    auto take = [&](double value, double x, double y, double px, double py) {
        g.fs = value;
        g.xc = x * f;
        g.yc = y * f;
        g.r = std::hypot(g.xc - px * f, g.yc - py * f);
        g.found = true;
    };
    const bool positive = rule == GoverningRule::PrintedPages;
    // The status-only rule visits every kind of exit point: the status of
    // each entry alone decides, whatever the last search computed.
    if (!positive || a.m_globalDeepSeatedOnly != 1) {
        // Slots 0 to 99 belong to the layers and slot 100 to the toe, so the clamp keeps a layer
        // from being read out of the toe's slot.
        const int n = std::clamp(layerCount, 0, 100);
        auto exit = [&](int e, double px, double py) {
            // The comparison is strict, so of two equal factors the circle visited first stays.
            if (g.fs > fs[e] && (!positive || fs[e] > 0) && status[e] == 0) take(fs[e], xc[e], yc[e], px, py);
        };
        for (int e = 0; e < n; ++e) exit(e, a.m_layerFaceX[e], a.m_layoutElevation[e]);
        exit(100, 0.0, 0.0);
    }
    // The arrays hold 100 points; a stored count outside 0..100 is clamped.
    const int np = std::clamp(a.m_deepNp, 0, 100);
    for (int p = 0; p < np; ++p) {
        if (!(g.fs > deepFs[p] && deepStatus[p] == 0)) continue;
        // A single point has no spacing and would divide by zero. Otherwise the points are evenly
        // spaced: from 2 to 10 with 5 points the step is 2, and p = 3 lies at 8.
        const double xp = np == 1 ? a.m_deepXpInitial
                                  : a.m_deepXpInitial + p * ((a.m_deepXpFinal - a.m_deepXpInitial) / (np - 1));
        take(deepFs[p], deepXc[p], deepYc[p], xp, 0.0);
    }
    return g;
}

} // namespace results
