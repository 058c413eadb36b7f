#pragma once
// The governing circle of a global stability condition: the least factor
// of safety among the stored circles through the layer exits, the toe and
// the deep-seated points, with its centre and radius. The printed report
// and the text report both take it from here.

struct CQzApp;

namespace results {

// The minimum's start value, kept when no circle qualifies: the N/A rule's
// marker, so it prints "N/A" (RatioText).
inline constexpr double kNoGoverningFs = 1.0e6;

enum class GoverningRule {
    // The printed pages: an exit needs Fs > 0 and status 0; a deep-seated
    // point status 0 only.
    PrintedPages,
    // Status 0 alone, for every exit kind whatever the deep-seated-only flag.
    StatusOnly,
};

struct GoverningCircle {
    double fs = kNoGoverningFs;
    double xc = 0, yc = 0, r = 0; // lengths times the factor given
    bool found = false;
};

// `seismic` picks the seismic arrays; `lengthFactor` converts m to the
// print unit; `layerCount` the layers whose exits compete.
GoverningCircle FindGoverningCircle(const CQzApp& app, bool seismic, int layerCount, double lengthFactor,
                                    GoverningRule rule = GoverningRule::PrintedPages);

} // namespace results
