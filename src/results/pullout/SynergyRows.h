#pragma once
// The per-layer values of the layout pullout screens (geosynthetics and
// metals): what each grid row shows in the static and the seismic view,
// with La, Le, F*, the calculated CDR or Fs and the pass mark, and the
// Kr/Ka divisor of metal grids. Plain functions over the design state.

#include <vector>

struct CQzApp;

namespace results::pullout {

struct SynergyRow {
    double elevation = 0, length = 0, rc = 0, sh = 0; // display lengths; Rc as stored
    double tmax = 0, tmd = 0;                         // display force per length
    double le = 0, la = 0;                            // display lengths
    double fStar = 0;                                 // geosynthetics: F* x tan(phi)
    double ratio = 0;     // calculated CDR or Fs; kUnboundedRatio for a zero demand
    bool ratioDefined = true; // false: nothing to judge by (a zero divisor or factor): "N/A", not met
    bool passes = false;
};

// The Kr/Ka divisor of layer i's Tmax (metal mats under AASHTO 2017-2020,
// simple wall, Simplified method, pullout per AASHTO 2007-2010), else 1.
double MetalTmaxDivisor(const CQzApp& app, int i);

// The threshold of a view: the specified value, scaled by the seismic
// percentage in the seismic view.
double SynergyThreshold(const CQzApp& app, int view);

std::vector<SynergyRow> GeoSynergyRows(const CQzApp& app, int view);
std::vector<SynergyRow> MetalSynergyRows(const CQzApp& app, int view);

// The rows of the extended pullout tables: the run's stored ratios as they
// stand (no divisor); the metal table's seismic Tmax of methods 5 and 6
// without the earthquake load factor.
std::vector<SynergyRow> ExtendedTableRows(const CQzApp& app, int view, bool metal);

} // namespace results::pullout
