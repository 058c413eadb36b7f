#pragma once
// What the extended tables of an ANALYSIS run compute when they open: the
// per-layer values of every check, static and seismic, the required values
// they are judged against, and the pullout rules of the table. Plain
// functions of the design state, so they can be checked without a window.

class CQzApp;

namespace results::tables {

// A pullout ratio of the table. A zero demand (a Tmax of 0) leaves the
// ratio unbounded (the stored marker of results::kUnboundedRatio, shown
// "N/A", not a failure); a zero EV load factor leaves the seismic ratio
// without a meaning (`defined` false, shown "N/A" and counted as not met).
struct PulloutRatio {
    double value = 0.0;
    bool defined = true;
};
struct PulloutPair {
    PulloutRatio staticRatio, seismicRatio;
};

// The pullout of layer i in the extended table: static Cs x R, or Prs / Tc
// in the Coherent Gravity case with live load not in pullout; seismic Cq,
// Prq / (Td + Tq EQ/EV) with live load not in pullout, Prq / (Td + Tc
// EQ/EV) in the Coherent Gravity case, and Cq (R Tq + Td) / (Tq + Td)
// whenever R > 1. R is the layer's metal-grid Kr/Ka ratio.
PulloutPair AnalysisTablePullout(const CQzApp& app, int layer, double krKaRatio, bool stripLiveLoad);

// The metal-grid Kr/Ka ratio of every layer (1.0 unless the AASHTO
// 2017-2020 metal-grid pullout applies), from the layout's elevations.
void AnalysisTableKrKaRatios(const CQzApp& app, double ratio[101]);

// 1 when a strip load with a live part above 0.01 kN/m acts.
bool HasStripLiveLoad(const CQzApp& app);

struct AnalysisTableValues {
    int n = 0;
    double lengthFactor = 1.0;
    double elevation[100] = {}; // display units
    double length[100] = {};    // display units
    int type[100] = {};
    bool stripLive = false;
    double krKa[101] = {};

    // Required values fixed at opening.
    double reqPullout = 0, reqSliding = 0, reqEoL = 0;
    double Ps = 100, Pp = 100, Po = 100; // seismic percentages

    // [0] static, [1] seismic; layer i at index i.
    double connPull[2][100] = {}, connBreak[2][100] = {}, connTavail[2][100] = {};
    double strength[2][100] = {};
    PulloutRatio pullout[2][100] = {};
    double sliding[2][100] = {}, ecc[2][100] = {};
    double strain[100] = {}, strainLimit[100] = {}; // stiffness method, percent
    bool strainDefined[100] = {};                      // the layer has a stiffness
};

// Everything the analysis extended table shows;
// `stiffness` selects the stiffness-method twin's simpler rules.
void DeriveAnalysisTableValues(const CQzApp& app, bool stiffness, AnalysisTableValues& v);

// The strain limit (%) of a geosynthetic type number: slot t - 1 of the
// five types' limits for t = 1..5, 0 for any other number.
double StrainLimitOfType(const CQzApp& app, int type);

} // namespace results::tables
