#pragma once
// What the strength and pullout pages share above and in their tables:
// the live-load and internal-method lines, the short-layer warning, the
// resistance factors and the live-load cases.

#include "report/results/ResultPageKit.h"

struct CQzApp;

namespace report::page {

// Which wording a page gives the live-load option LIVE_TMAX_NOT_PULLOUT:
// the strength pages say the live load is included, the pullout pages that
// it is not.
enum class LiveLoadWording { Strength, Pullout };
// The live-load line at x 4000 and the face-inertia text at 7500 on `line`,
// in the text font; nothing (and no font change) for an unknown option.
void LiveLoadLine(ResultPage& p, int line, LiveLoadWording wording);
// Metal kinds only: the internal method at x 8500 on `line`, in the font
// selected now; when a text of the line already reaches there (the title
// ending at `occupiedTo`), it ends at the footer's right edge instead.
void InternalMethodLine(ResultPage& p, int line, int occupiedTo);

// The strength pages' own test: some layer of the layout is shorter than
// its distance from the facing to the failure surface (ANALYSIS only).
bool AnyLayerTooShort(const CQzApp& a, double lengthFactor);
// The two warning lines at x on `line` and `line` + 1.
void ShortLayerWarning(ResultPage& p, int x, int line);

// Resistance factors for reinforcement tension of the kind (static,
// seismic); (1, 1) for methods 0 to 2 and an unchosen kind.
struct ResistanceFactors {
    double phiStatic = 1.0, phiSeismic = 1.0;
    // phiSeismic / phiStatic, NaN (printed "N/A") for a static factor of 0.
    double Ratio() const { return DivideOrNaN(phiSeismic, phiStatic); }
};
ResistanceFactors TensionResistanceFactors(const CQzApp& a);

// The seismic percentage of the strength check: 100 under methods 3 to 6.
double StrengthSeismicPercent(const CQzApp& a);

// Coherent Gravity with metal, the live load kept out of pullout and a live
// surcharge or strip live load above 0.01 on the simple wall's inputs.
bool CoherentGravityLiveLoadCase(const CQzApp& a);

// A stored ratio times a factor: "N/A" for the unbounded marker.
std::string ScaledRatio(const char* fmt, double ratio, double factor);

} // namespace report::page
