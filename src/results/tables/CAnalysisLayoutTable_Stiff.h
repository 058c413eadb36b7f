#pragma once
// The extended table of an ANALYSIS run under the stiffness method 2020
// (dialog 1078): the analysis extended table with the reinforcement strain
// against its limit as one more column, and simpler value rules.

#include "results/tables/CAnalysisExtendedTable.h"

#include <string>

class CAnalysisLayoutTable_Stiff : public CAnalysisExtendedTable {
public:
    CAnalysisLayoutTable_Stiff();

    // The column titles 4 to 11 of header row -999 for the design state.
    static std::string ColumnTitle(const CQzApp& app, int col);

protected:
    void DeriveValues(const CQzApp& app) override;
    std::string Title(const CQzApp& app, int col) const override { return ColumnTitle(app, col); }
    void WriteChecks(const CQzApp& app, int i, bool seismic) override;
};
