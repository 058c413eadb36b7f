#pragma once
// The bulging check of a modular-block facing (NCMA 1997): per layer the
// net shear the stack of blocks carries at the layer's level, the block-shear
// capacities and the two factors of safety against shear, static or seismic;
// and the overturning check of the unreinforced blocks above the top layer.
// Plain functions of the design state: the result screens, reports and the
// search call these and only format what they return.

#include <vector>

class CQzApp;

namespace connection {

inline constexpr int kBulgingStatic = 0;
inline constexpr int kBulgingSeismic = 1;

// One layer (index 0 the lowest), all in SI (m, kN/m).
struct BulgingRow {
    double elevation = 0.0;
    double coverageRatio = 0.0;
    double tmax = 0.0;
    double tmd = 0.0;           // seismic view: the dynamic increment; static view 0
    double connectionForce = 0.0; // To (static) or the seismic total load
    double netShear = 0.0;      // P'a - sum(Fg)
    double blockWeight = 0.0;
    double vu = 0.0;            // block-shear capacity, peak state
    double vuService = 0.0;     // block-shear capacity, service state
    // The two factors Vu / P and Vu' / P. A net shear below 0.0001 kN/m has
    // no factor (shown "N/A", never marked): the factors are then 0 and
    // `hasFactors` is false.
    bool hasFactors = false;
    double fsVu = 0.0;
    double fsVuService = 0.0;
    bool failsVu = false;        // below the target factor of safety
    bool failsVuService = false;
};

struct BulgingResults {
    int view = kBulgingStatic;
    double target = 0.0;                 // m_ncmaFsBulging
    double stressTop = 0.0;              // kPa behind the facing at the top of the wall
    double wallHeight = 0.0;             // m
    std::vector<BulgingRow> rows;        // m_layoutLayerCount rows (0 to 100)
};

// Smallest net shear (kN/m) that gives a factor of safety.
inline constexpr double kBulgingShearFloor = 0.0001;

// The NCMA seismic coefficient: (1.45 - A) A, and A itself above 0.45.
double NcmaSeismicCoefficient(double a);

// Every layer's values for the view (kBulgingStatic or kBulgingSeismic).
BulgingResults ComputeBulging(const CQzApp& app, int view);

// What the overturning check of the unreinforced top takes, in display units.
struct BulgingSrwInput {
    int view = kBulgingStatic;
    double blockWeight = 0.0;     // W of the top layer (force per length)
    bool hasFactors = false;      // the top layer's factors exist
    double fsVu = 0.0;
    double fsVuService = 0.0;
    double stressTop = 0.0;       // pressure at the top of the wall
    double stressTopLayer = 0.0;  // pressure at the top layer
    double height = 0.0;          // unreinforced height h (length)
};
// The top layer's values of a result set, converted to display units
// (nothing to hand over without layers: false).
bool BulgingSrwInputFrom(const CQzApp& app, const BulgingResults& results, BulgingSrwInput& input);

struct BulgingSrwResult {
    double am = 0.0;
    double ka = 0.0;
    double kae = 0.0;
    double deltaK = 0.0;
    double momentResist = 0.0;
    double momentDrive = 0.0;     // before the floor of 0.0001
    double fsot = 0.0;            // M resist / max(M drive, 0.0001)
};
// FSot of the unreinforced blocks about their front edge, in display units.
BulgingSrwResult ComputeBulgingSrw(const CQzApp& app, const BulgingSrwInput& input);

} // namespace connection
