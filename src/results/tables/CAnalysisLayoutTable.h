#pragma once
// The extended table of an ANALYSIS run (dialog 433): one row per layer
// with its elevation, length and type and every check at its level
// (connection, strength, pullout, direct sliding, eccentricity), coloured
// against the required values; static and seismic views, the calculator,
// Excel export and printing. It only reads the design state.

#include "results/tables/AnalysisTableValues.h"

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CAnalysisLayoutTable : public fw::Dialog {
public:
    CAnalysisLayoutTable();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }
    int View() const { return m_view; }

    // The column titles 4 to 10 of header row -999 for the design state.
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
