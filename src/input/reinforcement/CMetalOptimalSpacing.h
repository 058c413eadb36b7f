#pragma once
// The layout limits of the optimal-spacing design of one metal type: D1,
// Sv, and the least and greatest horizontal spacing between which the
// design varies Sh.

#include "input/common/InputDialog.h"

class CMetalOptimalSpacing final : public input::InputDialog {
public:
    CMetalOptimalSpacing();
    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    double m_d1 = 0, m_sv = 0, m_shMin = 0, m_shMax = 0; // display length
    double m_designHeight = 0;                           // Hd, display length

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    bool m_mats = false;
};
