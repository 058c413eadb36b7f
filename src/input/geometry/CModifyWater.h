#pragma once
// Dialog 1041 "Hydrostatic Water Pressure": whether water pressure acts on
// the simple wall, and its heights above the levelling pad in front of the
// wall (hw1) and inside it (hw2), over a sketch of the wall and the water.

#include "input/common/InputDialog.h"

#include <string>

class CModifyWater : public input::InputDialog {
public:
    explicit CModifyWater(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    int m_waterExists = 0;
    double m_hw1 = 0, m_hw2 = 0; // display units
    std::string m_unitHw1, m_unitHw2;
    int m_clientWidth = 0, m_clientHeight = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnWaterExists();
    void OnKillfocusHeight();
    void OnDefault();
    void OnTruncate();
    void OnPaint(fw::DC& dc);
    void ShowHeights();
};
