#pragma once
// What the internal stability screens derive when they open or switch the
// view, as plain functions over the design state: the wall height shown,
// the coverage ratio, the prescribed and actual values with their STATUS,
// the seismic strength ratio, the seismic Tmax and Tmd by method and by the
// opening, and the grid rows of each screen. The screens only write these
// rows into their grids; the tests read them without a window.

#include <string>
#include <vector>

class CQzApp;

namespace fw {
struct DialogArgs;
}

namespace internal {

// Display factors a screen took at open.
struct Factors {
    double length = 1.0;         // m -> display length
    double forcePerLength = 1.0; // kN/m -> display line load
};

// One data row as a grid shows it: cells[0] is column 1; status is the
// STATUS check box ("1"/"0") of the DESIGN screens, -1 where there is none.
struct Row {
    std::vector<std::string> cells;
    int status = -1;
    // One cell written in a colour of its own (column colourCol, 0 none):
    // the strain of the stiffness method.
    enum class Colour { Black, DarkGreen, Red };
    int colourCol = 0;
    Colour colour = Colour::Black;
};

// --- per-layer values ---

// Methods 3 to 6 judge a capacity-to-demand ratio, 0 to 2 an Fs-overall.
bool IsCdrMethod(int method);
// The wall height drawn and handed to the detail screen (display length):
// simple wall, abutment, superimposed (with the rise of the upper backslope
// over the offset), trapezoidal, back-to-back.
double WallHeightShown(const CQzApp& app, double factorLength);
// 0-based slot of a reinforcement type number: 1 to 4 their own, any other
// value type 5.
int TypeSlot(int typeNumber);
// Rc of a layer in DESIGN mode (one type: type 1) and in ANALYSIS mode (its
// analysis type, or the per-elevation input when that is chosen).
double DesignRc(const CQzApp& app, int layer);
double AnalysisRc(const CQzApp& app, int layer);
// The prescribed minimum Fs-overall or CDR of a layer, static.
double DesignPrescribed(const CQzApp& app, int layer);
// Percentage of the prescribed value in the seismic view (100 under CDR
// methods).
double SeismicOverallPercent(const CQzApp& app);
// STATUS: the prescribed minimum is at most the actual value, unrounded
// (equality passes). An unbounded actual value passes; an unusable
// prescribed value fails.
bool StrengthPasses(double prescribed, double actual);
// The seismic available strength over the static one of geosynthetics:
// the seismic over the static tension resistance factor under CDR methods,
// else 1. False (and no ratio) when the static factor is zero or a factor
// is not a number.
bool GeosynSeismicStrengthRatio(const CQzApp& app, double& ratio);
// The static actual value: the factored ratio under method 5, else the
// static one.
double ActualStatic(const CQzApp& app, int layer);

// DESIGN screens, seismic view: Tmax, Tmd and the actual value by the
// opening (1 the navigator: minimum pullout length; 2 the design layout:
// the final layout). The extended table always shows the final layout.
double DesignSeismicTmax(const CQzApp& app, int layer, int openedFrom);
double DesignSeismicTmd(const CQzApp& app, int layer, int openedFrom);
double DesignSeismicActual(const CQzApp& app, int layer, int openedFrom);

// ANALYSIS screens, seismic view (kN/m). `withEqFactor` false is the
// extended table's column (method 5 without the EQ load factor, method 6
// the B value).
double AnalysisSeismicTmax(const CQzApp& app, int layer, bool withEqFactor);
double AnalysisSeismicTmd(const CQzApp& app, int layer);
double AnalysisSeismicActual(const CQzApp& app, int layer);

struct ActualChart;
// A layer's ratio as an ANALYSIS chart draws it.
using LayerRatio = double (*)(const CQzApp& app, int layer);
// The chart of the ANALYSIS screens (methods other than stiffness): the
// view's ratios of the first `layers` layers (0 for a layer too short), and
// the requirement the layout screen judges them by, its line under every
// method but 3 and 4.
ActualChart AnalysisActualChart(const CQzApp& app, int width, int height, bool seismic, int layers,
                                LayerRatio staticRatio, LayerRatio seismicRatio);

// The Tmax header text with its live-load line.
std::string TmaxHeader(const std::string& head, int liveLoadTmaxOption);

// --- grid rows ---

// The DESIGN screen of geosynthetics and its extended table: columns 1 to
// 9 and STATUS. `table` takes the extended table's seismic sources.
std::vector<Row> DesignGeosynRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom, bool table);
// The ANALYSIS screen of geosynthetics and its extended table: columns 1
// to 8.
std::vector<Row> AnalysisGeosynRows(const CQzApp& app, const Factors& f, bool seismic, bool table);

// The DESIGN screen of metal reinforcement: columns 1 to 10 and STATUS.
// The actual value it computes (strength over Tmax + Tmd) is "N/A" and
// passes for a zero demand; a zero static resistance factor leaves the
// seismic strength, and so the ratio, "N/A" and failing.
struct MetalValues {
    double strength = 0.0, tmax = 0.0, tmd = 0.0; // display line loads
    double prescribed = 0.0, actual = 0.0;
    bool strengthUsable = true;
};
bool MetalSeismicStrengthRatio(const CQzApp& app, double& ratio);
MetalValues DesignMetalValues(const CQzApp& app, const Factors& f, int layer, bool seismic, int openedFrom);
std::vector<Row> DesignMetalRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom);

// The stiffness method (ANALYSIS, method 6): columns 1 to 11 with the
// strain coloured. Rc by the analysis type (outside 1 to 5: type 5); the
// given maximum strain of types 1 to 5, 0 for any other type number. On the
// screen a strain equal to its maximum is red, on the extended table
// (`table`) green; the table's seismic Tmax is the nominal one without EQ.
double StiffnessEpsMax(const CQzApp& app, int layer);
std::vector<Row> StiffnessRows(const CQzApp& app, const Factors& f, bool seismic, bool table);

// The ANALYSIS screen of metals and its extended table: columns 1 to 10
// (with the Coherent Gravity eccentricity e in column 7) on the screen, 1
// to 9 on the table. The ratio it computes is "N/A" for a zero demand.
std::vector<Row> AnalysisMetalRows(const CQzApp& app, const Factors& f, bool seismic, bool table);
// The extended DESIGN table of metals: columns 1 to 10 and STATUS.
std::vector<Row> DesignMetalTableRows(const CQzApp& app, const Factors& f, bool seismic, int openedFrom);

// The stiffness method's intermediate parameters (columns 1 to 11); the
// unfactored Tmax is the tributary height (m) times the horizontal stress
// at the layer (kPa). `stressFactor` turns kPa into the display pressure.
std::vector<Row> StiffnessParameterRows(const CQzApp& app, const Factors& f, double stressFactor);

// The connection summary of one layer: the title and the six cells (break,
// pullout, strength; specified and actual), by the rules of the design state.
struct ConnectionValues {
    int layerNumber = -1;
    int seismicView = 0;
    double breakActual = 0, breakSpecified = 0, pulloutActual = 0, pulloutSpecified = 0, strengthActual = 0,
           strengthSpecified = 0;
};
struct ConnectionTexts {
    std::string caption, title, valueHeading;
    std::string breakLabel, pulloutLabel, strengthLabel;
    std::string breakSpecified, breakActual, pulloutSpecified, pulloutActual, strengthSpecified, strengthActual;
    bool pulloutRowShown = true, strengthRowShown = true;
};
ConnectionTexts ConnectionSummary(const CQzApp& app, const ConnectionValues& v);

// --- the layer detail ---

// What CM100GridIS takes of one layer: the load already holds Tmd in the
// seismic view, so there is no view flag.
struct LayerDetail {
    int layer = 0;
    int layerCount = 0;
    double tmax = 0.0; // display line load
    std::string layerText, minimumText, actualText;
    double wallHeight = 0.0; // display length
};
LayerDetail DesignGeosynDetail(const CQzApp& app, const Factors& f, int layer, bool seismic, int openedFrom,
                               double wallHeight, bool table);
LayerDetail DesignMetalDetail(const CQzApp& app, const Factors& f, int layer, bool seismic, int openedFrom,
                              double wallHeight);
// The stiffness method's detail: static view only.
LayerDetail StiffnessDetail(const CQzApp& app, const Factors& f, int layer, double wallHeight);
LayerDetail AnalysisMetalDetail(const CQzApp& app, const Factors& f, int layer, bool seismic, double wallHeight);
LayerDetail DesignMetalTableDetail(const CQzApp& app, const Factors& f, int layer, bool seismic, int openedFrom,
                                   double wallHeight);
LayerDetail AnalysisGeosynDetail(const CQzApp& app, const Factors& f, int layer, bool seismic, double wallHeight);
// The members of the detail screen as the registry hands them over.
void PutDetailArgs(const LayerDetail& d, fw::DialogArgs& args);

} // namespace internal
