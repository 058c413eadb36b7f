#pragma once
// The sizes and angles of a wall, its loads and its water that the input
// dialogs refuse, one table per dialog, shared by the dialog and the run. The
// dialog tests what was typed; the run's input checks test what the design
// state holds (a file written by hand or by an older version, or code that
// set the state), so a run never computes a wall its dialog would not have
// let through. Each bound compares in the units the dialog shows (m or ft,
// by the project's unit system) and fills the dialog's own numbered
// message, which names the size; so both refuse the same values with the
// same words; angles compare in degrees, whatever the units. (A number
// that is not finite is refused before them, by the edits and by the run's
// first input check.)

#include <span>

class CPolicing;
class CQzApp;

namespace sizes {

// The least height of a wall (Error 201): 0.9 ft, which is 0.27432 m, in
// either unit system, so that a wall that runs in one runs in the other.
// (0.3 m under SI refused a wall of 0.9 ft that ran under Imperial; the
// lower bound keeps every file either accepted.) Compared in metres; a
// height read back from its 15 shown digits may fall a few units in the
// last place short of the bound and still is the bound.
inline constexpr double kLeastWallHeightFt = 0.9;
bool WallTooLow(double height, bool imperial);
// A trapezoidal wall is 0.9 to 100 ft (0.27432 to 30.48 m) high in either
// unit system (Error 677), compared in metres as the least wall height is:
// 0.3 to 30 m under SI once refused walls that ran under Imperial.
inline constexpr double kTrapezoidalLeastFt = 0.9;
inline constexpr double kTrapezoidalMostFt = 100.0;
bool TrapezoidalHeightOutside(double height, bool imperial);
// The steepest backslope of a trapezoidal wall for surficial stability,
// degrees (Error 678): Am = A (1.45 - A) for A <= 0.45, else A;
// theta = atan(Am); phi_retained, less theta unless seismicity does not
// apply.
double TrapezoidalBetaMax(double seismicA, double phiRetained, bool seismicNotApplicable);
// A length or horizontal spacing of a layer of the layout tables that is no
// more than zero: the layer does not exist (Errors 162 and 163). A value
// that is not a number has messages of its own (160, 169).
inline bool LayerValueMissing(double value) { return value < 0.0001; }
// The layout tables show their lengths (heights, lengths, horizontal
// spacings) with two decimals, and their checks compare lengths as shown:
// two layers that show one height are at one height, whatever digits lie
// under the two decimals (a value kept from the file, or typed with more).
inline constexpr int kLayerTableDecimals = 2;
// A stored length (m) as the layout tables show it, in the project's units.
double LayerLengthAsShown(const CQzApp& app, double metres);

// One size a dialog refuses, tested on the values of that dialog; the
// message may name a value (a limit, the side of a range).
template <class Values>
struct Bound {
    bool (*refuses)(const Values&);
    void (*message)(CPolicing&, const Values&);
    int control = 0;  // the dialog's edit of the size, which takes the focus; 0: none
    bool onLeaving = false; // the dialog tests it, too, when its edit is left
};

template <class Values>
const Bound<Values>* FirstRefused(std::span<const Bound<Values>> bounds, const Values& values)
{
    for (const Bound<Values>& bound : bounds)
        if (bound.refuses(values)) return &bound;
    return nullptr;
}

// The values each table reads, in display units.
struct SimpleWall {
    bool imperial = false;
    double H = 0.0, S = 0.0;          // height, backslope rise
    double batter = 0.0, beta = 0.0; // degrees
};
struct BackToBack {
    bool imperial = false;
    bool analysis = false; // L is entered, and bounded, in ANALYSIS only
    double H = 0.0, W = 0.0, L = 0.0;
    // The concentrated loads, which must stand within W/2 of the face:
    // whether each kind acts (strip, isolated, point, horizontal), and each
    // load's magnitude (dead + live) and distance from the face.
    int loads[4] = {};
    double stripPv[3] = {}, stripD[3] = {};
    double isoPv[3] = {}, isoD[3] = {};
    double pointD = 0.0;
    double horizPh[2] = {}, horizLb[2] = {};
};
struct Superimposed {
    bool imperial = false;
    double H1 = 0.0, H2 = 0.0, S1 = 0.0, S2 = 0.0, offset = 0.0;
    double batter = 0.0, beta1 = 0.0, beta2 = 0.0; // degrees
};
struct Trapezoidal {
    bool imperial = false;
    double H = 0.0;
    double beta = 0.0, betaMax = 0.0; // degrees; betaMax by TrapezoidalBetaMax
    int clusters = 0;
    double minLength[3] = {}; // ratios to Hd, from the top
    double bottom[3] = {};    // bottom heights, from the top
};
struct AbutmentFooting {
    bool imperial = false;
    double hPrime = 0.0, bf = 0.0, cf = 0.0, t = 0.0, b = 0.0, fh = 0.0, fw = 0.0;
};
// The three strip loads: width, distance from the face, depth, dead and
// live load; and, for what a project holds of them, the form entered
// (contact pressures Qv, else loads Pv) with the pressures, and the
// display factors of kN/m and kPa.
struct StripLoads {
    double b[3] = {}, d[3] = {}, y[3] = {}, pvDead[3] = {}, pvLive[3] = {};
    bool pressure = false;
    double qvDead[3] = {}, qvLive[3] = {};
    double forcePerLength = 1.0, pressureFactor = 1.0;
};
// The three isolated loads: width and distance from the face.
struct IsolatedLoads {
    double b[3] = {}, d[3] = {};
};
// The water levels in front of a simple wall (hw1) and inside it (hw2),
// measured from the leveling pad, and the wall's design height H + E.
struct Water {
    double hw1 = 0.0, hw2 = 0.0, designHeight = 0.0;
};

// The tables, in the order of the dialog's checks.
std::span<const Bound<SimpleWall>> SimpleWallBounds();
std::span<const Bound<BackToBack>> BackToBackBounds();
std::span<const Bound<Superimposed>> SuperimposedBounds();
std::span<const Bound<Trapezoidal>> TrapezoidalBounds();
std::span<const Bound<AbutmentFooting>> AbutmentFootingBounds();
std::span<const Bound<StripLoads>> StripLoadBounds();
std::span<const Bound<IsolatedLoads>> IsolatedLoadBounds();
std::span<const Bound<Water>> WaterBounds();

// The values as the dialog shows them when it opens on this state: in the
// project's units, read back as its edits show them (15 significant
// digits), so a height stored as 0.9 ft in metres reads 0.9 again.
SimpleWall SimpleWallOf(const CQzApp& app);
BackToBack BackToBackOf(const CQzApp& app);
Superimposed SuperimposedOf(const CQzApp& app);
Trapezoidal TrapezoidalOf(const CQzApp& app);
AbutmentFooting AbutmentFootingOf(const CQzApp& app);
StripLoads StripLoadsOf(const CQzApp& app);
IsolatedLoads IsolatedLoadsOf(const CQzApp& app);
Water WaterOf(const CQzApp& app);
// Whether the dialog of the wall itself (the simple wall's, or its
// structure's) would refuse one of the sizes the state holds.
bool WallSizeRefused(const CQzApp& app);
// A stored length in the project's units, as an edit shows it.
double LengthAsShown(const CQzApp& app, double metres);

} // namespace sizes
