#pragma once
// The extended table of an ANALYSIS run (dialog 433): one row per layer
// with its elevation, length and type and every check at its level
// (connection, strength, pullout, direct sliding, eccentricity), coloured
// against the required values; static and seismic views, the calculator,
// Excel export and printing. It only reads the design state.

#include "results/tables/CAnalysisExtendedTable.h"

#include <string>

class CAnalysisLayoutTable : public CAnalysisExtendedTable {
public:
    CAnalysisLayoutTable();

    // The column titles 4 to 10 of header row -999 for the design state.
    static std::string ColumnTitle(const CQzApp& app, int col);

protected:
    void DeriveValues(const CQzApp& app) override;
    std::string Title(const CQzApp& app, int col) const override { return ColumnTitle(app, col); }
    void WriteChecks(const CQzApp& app, int i, bool seismic) override;
};
