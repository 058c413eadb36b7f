#pragma once
// The Kr/Ka ratio by which the pullout of a metal-grid layer is scaled
// under AASHTO 2017-2020 (simple wall, Simplified method, the 2007-2010
// pullout of metal grids). The results screen and the extended table of an
// ANALYSIS run both take it from here.

namespace engine {

// The profile of Kr/Ka (K[0..6] at depths 0..6 m) interpolated at `depth`
// (m below the top of the wall), divided by the value of the line from 1.7
// at 0 m to 1.2 at 6 m taken at the upper end (deeper end) of the 1 m band
// the depth falls in: (K[k] - (z - k)(K[k] - K[k+1])) / d(k) for
// k < z <= k + 1; K[6] / 1.2 below 6 m; 1.0 at or above the top.
double MetalGridKrKaRatio(const double krKa[7], double depth);

} // namespace engine
