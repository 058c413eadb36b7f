#pragma once
// The per-layer values of the DESIGN pullout screens (geosynthetics and
// metals) as plain functions over the design state: what each grid row
// shows in the static, seismic and prevailing views, the specified factor
// and whether a live load acts. The screens only format these.

#include <string>
#include <vector>

struct CQzApp;

namespace results::pullout {

enum class PulloutView { Static = 0, Seismic = 1, Prevailing = 2 };

// One layer's set of lengths and tensions in display units.
struct PulloutLengths {
    double tmax = 0.0;       // kN/m or lb/ft
    double tmd = 0.0;        // 0 in the static set
    double calculatedLe = 0; // m or ft
    double minimumLe = 0;
    double le = 0;           // the larger of calculated and minimum
    double la = 0;           // failure surface minus face
    double total = 0;        // Le + La
};

// One grid row of the DESIGN pullout screens.
struct PulloutRow {
    double elevation = 0.0;  // display length
    double rc = 0.0;         // coverage ratio as stored
    double sh = 0.0;         // horizontal spacing (metals), display length
    double fStar = 0.0;      // F* x tan(phi) (geosynthetics)
    PulloutLengths shown;    // the set the view shows
    bool seismicShown = false; // the seismic set is shown (prevailing: it governs)
};

struct PulloutUnits {
    double length = 1.0;
    double force = 1.0; // kN/m -> lb/ft
};
PulloutUnits PulloutUnitsOf(const CQzApp& app);

// Rc of layer i of a geosynthetic wall: single-type DESIGN layouts take
// type 1; otherwise the layer's type 1..4, any other type takes type 5.
double GeosyntheticRc(const CQzApp& app, int i);

// The static or seismic set of layer i.
PulloutLengths StaticLengths(const CQzApp& app, int i, const PulloutUnits& u);
PulloutLengths SeismicLengths(const CQzApp& app, int i, const PulloutUnits& u);

// The rows of the first `layerCount` layers (clamped to 0..100) for a view.
std::vector<PulloutRow> PulloutRows(const CQzApp& app, PulloutView view, bool metal);

// The specified factor (CDR for LRFD methods, Fs otherwise) and the seismic
// percentage applied to it (100 for LRFD methods).
double PulloutRequiredValue(const CQzApp& app);
double PulloutSeismicPercent(const CQzApp& app);

// True when any live load larger than 0.001 acts on the wall's structure.
bool PulloutHasLiveLoad(const CQzApp& app);

// The sketch's transform of the DESIGN pullout screens: a point X from the
// toe and Y above the base (display lengths) lies at pixel
// (x0 + X s, y0 - Y s). `valid` is false when there is no height to scale
// by (H + E = 0): nothing but the frame is drawn and the read-out shows N/A.
struct SketchTransform {
    double x0 = 0, y0 = 0, scale = 0;
    bool valid = false;
    double PixelX(double X) const { return x0 + X * scale; }
    double PixelY(double Y) const { return y0 - Y * scale; }
    double LengthX(double px) const { return (px - x0) / scale; }
    double LengthY(double py) const { return (y0 - py) / scale; }
};
// The height the sketch scales by, metres: the wall's height; for
// superimposed walls both walls and the rise between them.
double PulloutSketchWallHeight(const CQzApp& app);
// originYShare is 0.48 for geosynthetics and 0.5 for metals and the layout
// screens; the wall with its embedment is drawn heightShare x H tall.
SketchTransform PulloutSketchTransform(int clientWidth, int clientHeight, double embedmentDisplay,
                                       double wallHeightDisplay, double originYShare, double heightShare = 0.2);

// The pointer read-out texts ("X = 1.23 m." / "X = N/A").
struct ReadoutTexts {
    std::string x, y;
};
ReadoutTexts PulloutReadout(const SketchTransform& t, int clientWidth, int clientHeight, int x, int y, bool imperial);

} // namespace results::pullout
