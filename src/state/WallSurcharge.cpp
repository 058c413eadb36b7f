/*
 * Picks the one set of surcharge and load fields that applies to the wall in the project and
 * copies it into a WallSurcharge. The geometry kind is tested first; the structure kind counts
 * only when the geometry is not simple.
 */
#include "state/WallSurcharge.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

WallSurcharge WallSurchargeOf(const CQzApp& a)
{
    WallSurcharge s;
    // A switch is on only when its field is exactly 1. The four switches are neighbouring ints, so
    // two swapped arguments would still compile; keep them in the order strip, isolated, point,
    // horizontal.
    auto set = [&s](double dead, double live, int percent, int strip, int isolated, int point, int horizontal) {
        s.dead = dead;
        s.live = live;
        s.livePercent = percent;
        s.strip = strip == 1;
        s.isolated = isolated == 1;
        s.point = point == 1;
        s.horizontal = horizontal == 1;
    };
    if (a.m_geometryKind == GEOMETRY_SIMPLE) {
        set(a.m_deadSurcharge, a.m_liveSurcharge, a.m_livePercent, a.m_hasStripLoad, a.m_hasIsolatedLoad,
            a.m_hasPointLoad, a.m_hasHorizontalLoad);
        return s;
    }
    switch (a.m_structureKind) {
    // On any other foundation 0 goes in for the strip switch, even while m_abutHasVerticalLoad is
    // still 1.
    case STRUCTURE_BRIDGE_ABUTMENT:
        set(a.m_abutDeadSurcharge, a.m_abutLiveSurcharge, a.m_abutLivePercent,
            a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? a.m_abutHasVerticalLoad : 0, a.m_abutHasIsolatedLoad,
            a.m_abutHasPointLoad, a.m_abutHasHorizontalLoad);
        break;
    case STRUCTURE_SUPERIMPOSED:
        set(a.m_superDeadSurcharge, a.m_superLiveSurcharge, a.m_superLivePercent, a.m_superHasStripLoad,
            a.m_superHasIsolatedLoad, a.m_superHasPointLoad, a.m_superHasHorizontalLoad);
        break;
    case STRUCTURE_TRAPEZOIDAL:
        set(a.m_trapDeadSurcharge, a.m_trapLiveSurcharge, a.m_trapLivePercent, a.m_trapHasStripLoad,
            a.m_trapHasIsolatedLoad, a.m_trapHasPointLoad, a.m_trapHasHorizontalLoad);
        break;
    // Also takes any structure kind not listed above.
    default: // back-to-back walls
        set(a.m_b2bDeadSurcharge, a.m_b2bLiveSurcharge, a.m_b2bLivePercent, a.m_b2bHasStripLoad,
            a.m_b2bHasIsolatedLoad, a.m_b2bHasPointLoad, a.m_b2bHasHorizontalLoad);
        break;
    }
    return s;
}
