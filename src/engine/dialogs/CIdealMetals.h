#pragma once
// Ideal values for metal mats or grids and metal strips (dialog 577): per
// layer the calculated Fs or CDR on strength and on connection break, and
// the width b or the coverage ratio Rc that would meet the target exactly
// (horizontal spacing unchanged); above it the global efficiency E. Static
// and seismic views, a note, Excel export and printing. Both views read
// the design state again; the dialog writes nothing.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"
#include "notes/CNoteDialog.h"

#include <string>

class CIdealMetals : public fw::Dialog {
public:
    CIdealMetals();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }

private:
    static const fw::EventEntry kEvents[];
    void OnStaticValues();
    void OnSeismicValues();
    void OnIdealNote();
    void OnEfficiency();
    void OnExcel();
    void OnPrintTable();

    void BuildGrid();
    void ShowView(bool seismic);
    void SetTargetTexts(double strength, double connection);

    int m_unitSystem = 0;
    double m_fL = 1.0;    // m -> display length
    double m_fF = 1.0;    // kN/m -> display force per length
    double m_k = 1000.0;  // width: m -> mm, or ft -> inch
    double m_elevation[100] = {};
    int m_layerCount = 0;
    double m_S1 = 0, m_S2 = 0, m_S3 = 0, m_S4 = 0;
    double m_targetStrength = 0, m_targetConnection = 0; // ANALYSIS targets of the view shown
    double m_P = 100.0;
    bool m_analysis = false;
    bool m_lrfd = false;
    bool m_wrapAround = false;

    std::string m_textE, m_textE1, m_textE2;
    int m_view = 0; // 0 static, 1 seismic
    std::string m_targetStrengthText, m_targetConnectionText;
    CSpread_7065 m_sheet;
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
