#pragma once
// Per-layer connection results of geosynthetic walls under AASHTO 2017-2020
// (method 5) and the Stiffness Method 2020 (method 6): ANALYSIS (the
// connection screen and, as a variant, its extended table) and DESIGN.
// Forces in display units; ratios the same in SI and Imperial. A ratio
// with nothing to divide by is results::kUnboundedRatio ("N/A", passes).

#include <array>
#include <string>

class CQzApp;

namespace conn {

struct Connection2020Layer {
    int type = 1;
    double elevation = 0.0;
    double rc = 0.0, rct = 0.0; // Rc used, and the coverage ratio of the type
    double cru = 0.0, crs = 0.0;
    double tmax = 0.0, to = 0.0, tmd = 0.0, t0 = 0.0;
    double treq = 0.0;          // To / Rc / φs
    double tultCon = 0.0;       // Tref × CRu
    double tac = 0.0;           // Tult × CRu / (RFc × RFdc)
    double tal = 0.0, tser = 0.0, tserE = 0.0;
    // Grid columns of the two views: Tac(req.) (column 6) and Tac(avail.)
    // (column 9); seismic Tmax and Tmd as the seismic rows show them.
    double reqStatic = 0.0, availStatic = 0.0;
    double tmaxSeismic = 0.0, tmdSeismic = 0.0, reqSeismic = 0.0, availSeismic = 0.0;
    // Ratios: connection CDR, pullout (serviceability), reinforcement strength.
    double cdrS = 0.0, pullS = 0.0, strS = 0.0;
    double cdrE = 0.0, pullE = 0.0, strE = 0.0;
    double rp = 0.0; // required serviceability ratio (m_connFsPullout of the type)
    // DESIGN only: the seismic CDR of the set-up (from Dq), behind the statement.
    double cdrEOpening = 0.0;
    bool passStatic = true, passSeismic = true;
    bool cdrMetS = true, pulloutMetS = true, cdrMetE = true, pulloutMetE = true;
};

struct Connection2020ResultSet {
    int n = 0;
    int method = 5;
    bool crultCrcr = false;
    bool seismicNotApplicable = true;
    bool pulloutShown = false; // modular blocks outside the CRult/CRcr case
    int facing = -1;
    double lengthFactor = 1.0, forceFactor = 1.0;
    double phiStatic = 1.0, phiSeismic = 1.0;
    double p = 1.0; // seismic strength factor (B in DESIGN)
    bool staticNotAll = false, seismicNotAll = false;
    std::string staticStatement, seismicStatement, seismicStatementTail;
    std::array<Connection2020Layer, 100> layers{};
};

// ANALYSIS, the connection screen. `extendedTable` gives the extended
// table's variant: p = 1 outside the CRult/CRcr case, and φe on the
// seismic required strength TreqE (and on the method-6 TreqQ).
void ComputeConnectionAnalysis2020(const CQzApp& app, bool extendedTable, Connection2020ResultSet& out);

// DESIGN, method 5 (opened from the intermediate-results navigator).
void ComputeConnectionDesign2020(const CQzApp& app, Connection2020ResultSet& out);

} // namespace conn
