#pragma once
// The extended table of an ANALYSIS run under the stiffness method 2020
// (dialog 1078): the analysis extended table with the reinforcement strain
// against its limit as one more column, and simpler value rules.

#include "results/tables/AnalysisTableValues.h"

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CAnalysisLayoutTable_Stiff : public fw::Dialog {
public:
    CAnalysisLayoutTable_Stiff();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }

    // The column titles 4 to 11 of header row -999 for the design state.
    static std::string ColumnTitle(const CQzApp& app, int col);

private:
    static const fw::EventEntry kEvents[];
    void OnStaticResults();
    void OnSeismicResults();
    void OnCalculator();
    void OnExcel();
    void OnPrintTable();

    void BuildHeader();
    void WriteRows();
    void ApplyNotApplicableRules();

    CSpread_7065 m_sheet;
    int m_view = 0; // 0 static, 1 seismic
    results::tables::AnalysisTableValues m_values;
};
