#pragma once
// Per-layer connection results of metal walls (mats or strips): connection
// break and reinforcement strength at the connection, static and seismic,
// DESIGN and ANALYSIS, for the connection screens and (as a variant) their
// extended tables. Forces in display units; ratios unit-free; a ratio with
// a zero force is results::kUnboundedRatio ("N/A", never failing).

#include <array>
#include <string>

class CQzApp;

namespace conn {

struct MetalConnectionLayer {
    int type = 1;
    double elevation = 0.0, rc = 0.0, sh = 0.0, cru = 0.0;
    double tmax = 0.0, to = 0.0;   // static row (its Tmd is 0)
    double toSeismic = 0.0;        // the force behind the seismic ratios
    // The seismic row as shown (may differ from toSeismic).
    double tmaxShown = 0.0, tmdShown = 0.0, toShown = 0.0;
    double tacS = 0.0, tacE = 0.0, tavailS = 0.0, tavailE = 0.0;
    double requiredS = 0.0, requiredE = 0.0; // DESIGN only
    double breakS = 0.0, strS = 0.0, breakE = 0.0, strE = 0.0;
    bool passStatic = true, passSeismic = true;
};

struct MetalConnectionResultSet {
    int n = 0;
    int method = 0;
    bool lrfd = false;
    bool analysis = false;
    bool seismicNotApplicable = true;
    double lengthFactor = 1.0, forceFactor = 1.0;
    double seismicPercent = 100.0;
    double loadFactorEV = 1.0, loadFactorEQ = 1.0;
    double phiTension = 1.0, phiConnStatic = 1.0, phiConnSeismic = 1.0;
    bool staticNotAll = false, seismicNotAll = false;
    std::string staticStatement, seismicStatement, seismicStatementTail;
    std::array<MetalConnectionLayer, 100> layers{};
};

// DESIGN. `extendedTable`: the extended table's rules (every method
// multiplies by the specified value R; To-seismic = Ttotal,B × To/Tmax).
void ComputeMetalConnectionDesign(const CQzApp& app, int openedFrom, bool extendedTable,
                                  MetalConnectionResultSet& out);

// ANALYSIS: the run's stored strengths and static ratios, the seismic
// ratios against To-seismic. `extendedTable`: method 5 takes no Coherent
// Gravity branch for To-seismic.
void ComputeMetalConnectionAnalysis(const CQzApp& app, bool extendedTable, MetalConnectionResultSet& out);

} // namespace conn
