#pragma once
// Ideal values for metal mats or grids and metal strips (dialog 577): per
// layer the calculated Fs or CDR on strength and on connection break, and
// the width b or the coverage ratio Rc that would meet the target exactly
// (horizontal spacing unchanged); above it the global efficiency E. Static
// and seismic views, a note, Excel export and printing. Both views read
// the design state again; the dialog writes nothing.

#include "engine/dialogs/IdealValuesTable.h"
#include "notes/CNoteDialog.h"

#include <string>

class CIdealMetals : public ideal::Dialog {
public:
    CIdealMetals();

    bool OnInitDialog() override;

private:
    static const fw::EventEntry kEvents[];
    void OnStaticValues();
    void OnSeismicValues();
    void OnIdealNote();
    void OnPrintTable();

    void BuildGrid();
    void ShowView(bool seismic);
    void SetTargetTexts(double strength, double connection);

    double m_k = 1000.0;  // width: m -> mm, or ft -> inch
    double m_targetStrength = 0, m_targetConnection = 0; // ANALYSIS targets of the view shown
};

// The note on the formulas of the ideal values of metals (dialog 578).
class CIdealNoteMetals final : public CNoteDialog {
public:
    CIdealNoteMetals();
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_line1841, m_line1842, m_line1852, m_line1855;

protected:
    void OnOpen() override;
};
