#pragma once
// The two charts of the internal stability screens, drawn through fw::DC
// from what the screen hands over, so a test records them and the screen
// paints them alike: the prescribed-versus-actual bars of the DESIGN screens
// and the actual-value bars of the ANALYSIS screens. A chart with no layer,
// or with no usable scale, draws its frame and axes only; a value that is
// not a number or stands for "unbounded" draws no bar.

#include <vector>

namespace fw {
class DC;
}

namespace internal {

struct PrescribedChart {
    int width = 0, height = 0;
    bool metal = false;   // the metal screen's positions
    bool seismic = false; // the view drawn
    bool cdr = false;     // methods 3 to 6: "CDR" texts
    bool seismicApplies = false;
    double seismicPercent = 100.0;
    // Per layer: the static prescribed value, the actual static and seismic
    // values, and the static value whose excess colours the bar (the metal
    // screen under methods 5 and 6 colours by strength over Tmax).
    std::vector<double> prescribed, actualStatic, actualSeismic, colourStatic;
};
void DrawPrescribedChart(fw::DC& dc, const PrescribedChart& c);

struct ActualChart {
    int width = 0, height = 0;
    bool stiffness = false; // the stiffness-method screen's positions
    double baseline = 0.48; // y0 as a fraction of the height (the metal screen 0.49)
    bool seismic = false;
    bool cdr = false;
    bool requiredLine = true; // every method but 3 and 4
    double required = 1.5;    // the required value of the view
    std::vector<double> values; // per layer, 0 for a layer too short
};
void DrawActualChart(fw::DC& dc, const ActualChart& c);

} // namespace internal
