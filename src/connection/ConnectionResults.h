#pragma once
// Per-layer connection results of geosynthetic walls, computed once from the
// design state by plain functions that the connection screens, their
// extended tables, the report pages and the global search all share.
//
// Forces are in display units (kN/m or lb/ft), elevations in m or ft; the
// ratios are the same in both unit systems. A ratio with nothing to divide
// by is stored as results::kUnboundedRatio, shown "N/A" and never fails.

#include <array>
#include <string>

class CQzApp;

namespace conn {

// One layer's values, static and seismic.
struct ConnectionLayer {
    int type = 1;             // 1 to 5
    double elevation = 0.0;   // display length
    double rc = 0.0;          // coverage ratio of the layer's type
    double crU = 0.0, crS = 0.0; // CRu/CRs (or CRult/CRcr; NCMA: Tcl/Tcs strengths)
    double tcS = 0.0, tcE = 0.0; // available strength, break (failure) criterion
    double tpS = 0.0, tpE = 0.0; // available strength, pullout (service) criterion
    double ta = 0.0;          // Tult / (RFc RFd RFid)
    double ta2 = 0.0;         // Tult / (RFc RFd)
    // Loads shown: static Tmax and To; seismic T1 (static part), T2 (Tmd)
    // and To,e.
    double tmax = 0.0, to = 0.0, t1 = 0.0, t2 = 0.0, toE = 0.0;
    double teqS = 0.0, teqC = 0.0; // seismic loads compared with the long-term strengths
    // Required values, static (the seismic ones are these times p).
    double rb = 0.0, rp = 0.0, rs = 0.0;
    double breakS = 0.0, pullS = 0.0, strS = 0.0;
    double breakE = 0.0, pullE = 0.0, strE = 0.0;
    bool passStatic = true, passSeismic = true;
    // The criteria of the chart: strength, break, pullout.
    bool strengthMetS = true, breakMetS = true, pulloutMetS = true;
    bool strengthMetE = true, breakMetE = true, pulloutMetE = true;
};

struct ConnectionResultSet {
    int n = 0;
    bool lrfd = false;          // CDR values, resistance factors on the strengths
    bool crultCrcr = false;     // CRult/CRcr case: no pullout criterion
    bool ncma = false;
    bool seismicNotApplicable = true;
    bool pulloutTested = false; // modular blocks outside the CRult/CRcr case
    int facing = -1;
    int openedFrom = 0;
    double lengthFactor = 1.0, forceFactor = 1.0;
    double seismicRequiredPercent = 100.0;
    double phiStatic = 1.0, phiSeismic = 1.0;
    double seismicStrengthFactor = 1.0; // V (k): seismic reduction of the connection strength
    bool staticNotAll = false, seismicNotAll = false;
    std::string staticStatement, seismicStatement, seismicStatementTail;
    std::array<ConnectionLayer, 100> layers{};

    double P() const { return seismicRequiredPercent / 100.0; }
};

// Type number 1..5 of a layer from its stored type: 1..4 as given, any
// other value is type 5.
int LayerTypeNumber(int storedType);

// DESIGN run, geogrid or geotextile: the values of the connection screen
// opened from the intermediate-results navigator (openedFrom 1) or the
// design layout screen (openedFrom 2).
void ComputeConnectionDesign(const CQzApp& app, int openedFrom, ConnectionResultSet& out);

// ANALYSIS run, geogrid or geotextile, methods 0 to 4 (and NCMA).
void ComputeConnectionAnalysis(const CQzApp& app, ConnectionResultSet& out);

// The statements of the two lines under the title ("All"/"Not all", and
// " " with "N/A" when the project is static only).
void SetStatementTexts(bool staticNotAll, bool seismicNotAll, bool seismicNotApplicable, std::string& staticStatement,
                       std::string& seismicStatement, std::string& seismicStatementTail);
void SetConnectionStatements(ConnectionResultSet& rs);

} // namespace conn
