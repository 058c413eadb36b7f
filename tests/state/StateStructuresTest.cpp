// Defaults of the special structures.

#include "state/StateStructures.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// The field argument may carry an index: ROW(m_trapClusterBottom[1], 1.5) gives the label
// "m_trapClusterBottom[1]" and reads that one slot. This lets arrays with differing slots be
// listed among the scalars.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}

// All four structures are checked in one list, since they are fields of the same area and hold
// their defaults side by side, whichever structure a project uses.
TEST(StateStructuresTest, ScalarDefaults)
{
    // The area is not changed before the check, so the rows see the values left by construction.
    auto area = ConstructOverDirtyMemory<QzStructuresState>();
    const QzStructuresState& s = *area;
    // Some defaults depend on each other and should change together. m_superHTotal 4.5 is the sum
    // of 2.5 and 2.0, and the other three structures start at the same height of 4.5. Three
    // trapezoidal clusters are in use, with bottoms at 3.5, 1.5 and 0.0; the third 0.0 is a real
    // level, while the fourth is an unused slot, so the cluster count tells them apart and a test
    // for zero cannot. m_abutHasVerticalLoad is the only load flag that starts at 1.
    ExpectScalars({
        // Bridge abutment.
        ROW(m_abutH, 4.5),
        ROW(m_abutBatter, 0.0),
        ROW(m_abutBackslope, 0.0),
        ROW(m_abutBackslopeRise, 0.0),
        ROW(m_abutDeadSurcharge, 0.0),
        ROW(m_abutLiveSurcharge, 0.0),
        ROW(m_abutLivePercent, 100),
        ROW(m_abutHasVerticalLoad, 1),
        ROW(m_abutHasIsolatedLoad, 0),
        ROW(m_abutHasPointLoad, 0),
        ROW(m_abutHasHorizontalLoad, 0),
        ROW(m_abutFoundation, 0),
        ROW(m_abutEfLrfd, 0.0),
        ROW(m_abutEfAsd, 0.0),
        ROW(m_abutD, 1.45),
        ROW(m_abutBf, 1.25),
        ROW(m_abutCf, 0.2),
        ROW(m_abutHPrime, 1.5),
        ROW(m_abutT, 0.5),
        ROW(m_abutB, 0.2),
        ROW(m_abutFh, 0.1),
        ROW(m_abutFw, 0.5),
        ROW(m_abutPh, 5.0),
        ROW(m_abutPvSw, 50.0),
        ROW(m_abutDSw, 1.0),
        ROW(m_abutEf, 0.1),
        ROW(m_abutPvDead, 50.0),
        ROW(m_abutPvLive, 50.0),
        ROW(m_abutLoadDistance, 1.0),
        // Superimposed walls.
        ROW(m_superH1, 2.5),
        ROW(m_superH2, 2.0),
        ROW(m_superHTotal, 4.5),
        ROW(m_superBatter, 0.0),
        ROW(m_superBackslope1, 20.0),
        ROW(m_superBackslope2, 0.0),
        ROW(m_superBackslopeRise1, 2.0),
        ROW(m_superBackslopeRise2, 0.0),
        ROW(m_superOffset, 0.5),
        ROW(m_superDeadSurcharge, 0.0),
        ROW(m_superLiveSurcharge, 0.0),
        ROW(m_superLivePercent, 100),
        ROW(m_superHasStripLoad, 0),
        ROW(m_superHasIsolatedLoad, 0),
        ROW(m_superHasPointLoad, 0),
        ROW(m_superHasHorizontalLoad, 0),
        // Trapezoidal walls.
        ROW(m_trapH, 4.5),
        ROW(m_trapBatter, 0.0),
        ROW(m_trapBackslope, 20.0),
        ROW(m_trapBackslopeRise, 2.0),
        ROW(m_trapDeadSurcharge, 0.0),
        ROW(m_trapLiveSurcharge, 0.0),
        ROW(m_trapLivePercent, 100),
        ROW(m_trapHasStripLoad, 0),
        ROW(m_trapHasIsolatedLoad, 0),
        ROW(m_trapHasPointLoad, 0),
        ROW(m_trapHasHorizontalLoad, 0),
        ROW(m_trapClusterCount, 3),
        ROW(m_trapClusterMinLength[0], 0.7),
        ROW(m_trapClusterMinLength[1], 0.55),
        ROW(m_trapClusterMinLength[2], 0.4),
        ROW(m_trapClusterMinLength[3], 0.0),
        ROW(m_trapClusterMinLength[4], 0.0),
        ROW(m_trapClusterBottom[0], 3.5),
        ROW(m_trapClusterBottom[1], 1.5),
        ROW(m_trapClusterBottom[2], 0.0),
        ROW(m_trapClusterBottom[3], 0.0),
        // Back-to-back walls.
        ROW(m_b2bReinfLength, 5.0),
        ROW(m_b2bH, 4.5),
        ROW(m_b2bBatter, 0.0),
        ROW(m_b2bBackslope, 0.0),
        ROW(m_b2bBackslopeRise, 0.0),
        ROW(m_b2bDeadSurcharge, 0.0),
        ROW(m_b2bLiveSurcharge, 0.0),
        ROW(m_b2bLivePercent, 100),
        ROW(m_b2bHasStripLoad, 0),
        ROW(m_b2bHasIsolatedLoad, 0),
        ROW(m_b2bHasPointLoad, 0),
        ROW(m_b2bHasHorizontalLoad, 0),
        ROW(m_b2bDistanceW, 10.0),
        ROW(m_b2bAuxLength, 4.0),
    });
}

#undef ROW

} // namespace
