#pragma once
// Available connection strength under AASHTO 2017-2020 and the stiffness
// method: per type up to five test points (normal load N, Tult-conn), from
// which the dialog derives Sigma = N / Wu, CRu = Tult-conn / T-lot and
// CRcr = CRu / RFc (non-decreasing). OK writes the raw points, the CRult
// table and the CRcr ratios at its Sigma points, and writes nothing while a
// check refuses it.

#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>

namespace fw {
class DC;
}

class CGeogridCRultCRcr_2020 : public input::InputDialog {
public:
    static constexpr int kGrid = 2362;
    static constexpr int kFirstType = 1168;
    static constexpr int kDefault = 1013;

    explicit CGeogridCRultCRcr_2020(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnType(int id);
    void OnDefault();
    void OnNotation();
    void OnTip();
    void OnCalculator();
    void OnPaint(fw::DC& dc);
    void OnGridChange();
    void OnGridClick(int col, int row);

    void RecomputeRatios();

    int m_selectedType = 0;
    int m_lastTypeIndex = 0;
    double m_lengthFactor = 1.0, m_stressFactor = 1.0, m_forceFactor = 1.0;
    double m_normalLoad[5][6] = {};
    double m_tultConn[5][5] = {};
    double m_sigma[5][5] = {};
    double m_crU[5][5] = {};
    double m_crCr[5][5] = {};

private:
    void ShowType(int t);
    void FillGrid(int t, double notGivenAbove);
    void BlankDuplicateRows(int t);
    void ReadShownType(bool duplicateRule);
    void ShowTexts();
    void Redraw();
    void DrawUpper(fw::DC& dc);
    void DrawLower(fw::DC& dc);

    CSpread_7065 m_grid;
    int m_clientWidth = 0, m_clientHeight = 0;
};
