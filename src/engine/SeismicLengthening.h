#pragma once
// Why the DESIGN seismic pullout lengthening stopped at a layer, as
// CStartEngine::m_seismicLengthCapped keeps it (0: it did not stop).

namespace engine {

inline constexpr int kSeismicAtBound = 1;          // the layer reached the length bound
inline constexpr int kSeismicNothingToGain = 2;    // nothing beyond the failure surface to lengthen
inline constexpr int kSeismicOutOfRepetitions = 3; // the check ran out of repetitions

} // namespace engine
