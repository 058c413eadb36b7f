#pragma once
// What the two extended tables of an ANALYSIS run share (the ordinary one
// and that of the stiffness method 2020): the header rows, the layer's
// elevation, length and type, the columns a facing or a back-to-back wall
// makes "N/A", the static and seismic views, the calculator, Excel export
// and printing. Each table writes its own check columns.

#include "results/tables/AnalysisTableValues.h"

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CAnalysisExtendedTable : public fw::Dialog {
public:
    // The grid control, the number of columns and their widths, and the
    // column of direct sliding.
    struct Columns {
        int gridId;
        int count;
        const double* widths;
        int slidingCol;
    };

    CAnalysisExtendedTable(const fw::DialogTemplate& t, const Columns& columns);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }
    int View() const { return m_view; }

protected:
    // The table's values once derived, and the title of column col (4..).
    virtual void DeriveValues(const CQzApp& app) = 0;
    virtual std::string Title(const CQzApp& app, int col) const = 0;
    // Columns 4 on of layer i (grid row i + 1) in the current view.
    virtual void WriteChecks(const CQzApp& app, int i, bool seismic) = 0;

    CSpread_7065 m_sheet;
    int m_view = 0; // 0 static, 1 seismic
    results::tables::AnalysisTableValues m_values;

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

    Columns m_columns;
};
