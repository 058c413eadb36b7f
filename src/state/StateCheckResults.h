#pragma once
// Pullout checks of a run, the five design criteria and required values
// that the DESIGN results dialog derives, and the connection results of
// the DESIGN and the ANALYSIS results. Nothing here goes to the project
// file; every slot starts at 0.
//
// Every array has 100 slots, slot i for layer i + 1 from the bottom. One
// field holds a CDR (LRFD methods) or an Fs (ASD methods), whichever the
// method reports.

struct QzCheckResultsState {
    // Pullout checks of a run.
    double m_pulloutCdrStaticAnalysis[100] = {};
    double m_pulloutCdrSeismicAnalysis[100] = {};
    double m_pulloutPrSeismic[100] = {};        // kN/m

    // Design criteria: 1 where the layer meets the criterion, 0 where not.
    int m_designFailConnection[100] = {};
    int m_designFailStrength[100] = {};
    int m_designFailPullout[100] = {};
    int m_designFailSliding[100] = {};
    int m_designFailEccentricity[100] = {};

    // Connection results of the DESIGN results.
    double m_dsnConnTcBreakStatic[100] = {};    // kN/m
    double m_dsnConnTcBreakSeismic[100] = {};   // kN/m
    double m_dsnConnTcPullStatic[100] = {};     // kN/m
    double m_dsnConnTcPullSeismic[100] = {};    // kN/m
    double m_dsnConnTavailStatic[100] = {};     // kN/m
    double m_dsnConnTavailSeismic[100] = {};    // kN/m
    double m_dsnConnCdrBreakStatic[100] = {};
    double m_dsnConnCdrBreakSeismic[100] = {};
    double m_dsnConnCdrPullStatic[100] = {};
    double m_dsnConnCdrPullSeismic[100] = {};
    double m_dsnConnCdrTavailStatic[100] = {};
    double m_dsnConnCdrTavailSeismic[100] = {};

    // Required values per criterion, [row][layer]. Rows: 0 to 2 the three
    // connection criteria, 3 reinforcement strength, 4 pullout, 5 direct
    // sliding, 6 eccentricity e/L.
    double m_requiredValueStatic[7][100] = {};
    double m_requiredValueSeismic[7][100] = {};

    // Summaries and connection results of the ANALYSIS results.
    double m_sumConnCdrPullStatic[100] = {};
    double m_sumConnCdrPullSeismic[100] = {};
    double m_sumConnCdrBreakStatic[100] = {};
    double m_sumConnCdrBreakSeismic[100] = {};
    double m_sumConnCdrStrengthStatic[100] = {};
    double m_sumConnCdrStrengthSeismic[100] = {};
    double m_sumPulloutCdrStatic[100] = {};
    double m_sumPulloutCdrSeismic[100] = {};
    double m_connTcBreakStatic[100] = {};       // kN/m
    double m_connTcBreakSeismic[100] = {};      // kN/m
    double m_connTcPullStatic[100] = {};        // kN/m
    double m_connTcPullSeismic[100] = {};       // kN/m
    double m_connTavailStatic[100] = {};        // kN/m
    double m_connTavailSeismic[100] = {};       // kN/m
    double m_connCdrBreakStatic[100] = {};
    double m_connCdrBreakSeismic[100] = {};
    double m_connCdrPullStatic[100] = {};
    double m_connCdrPullSeismic[100] = {};
    double m_connCdrTavailStatic[100] = {};
    double m_connCdrTavailSeismic[100] = {};
};
