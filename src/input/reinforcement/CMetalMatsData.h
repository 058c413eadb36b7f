#pragma once
// The grid data of metal mat types 1 to 5: the thickness t of the
// transverse bars and their spacing St, from which the interaction
// parameters of grids follow. One pair of arrays for both modes.

#include "input/common/InputDialog.h"

class CMetalMatsData final : public input::InputDialog {
public:
    CMetalMatsData();
    bool OnInitDialog() override;
    void OnOK() override;
    // t and St of the rows in use (Errors No.256 and No.257).
    std::vector<input::OkCheck> OkChecks() override;

    double m_thickness[5] = {};  // t, mm or in
    double m_barSpacing[5] = {}; // St, mm or in
    int m_lastType = 0;          // index of the last row in use

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
};
