#pragma once
// The calculator of the adjusted stiffness J = J(2%) x Rc per unit of wall
// width. It stands alone: nothing comes in from the table that opens it and
// nothing goes back; the engineer copies the result by hand.

#include "input/common/InputDialog.h"

#include <string>

class CCalculator_J : public input::InputDialog {
public:
    static constexpr int IDC_J2 = 2775;
    static constexpr int IDC_RC = 2776;
    static constexpr int IDC_J = 2777;
    static constexpr int IDC_J2_UNIT = 1502;
    static constexpr int IDC_J_UNIT = 1503;
    static constexpr int IDC_CAL_J = 2689;

    CCalculator_J();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    double m_j2 = 1.0, m_rc = 1.0, m_j = 1.0;
    std::string m_j2Unit, m_jUnit;

private:
    static const fw::EventEntry kEvents[];
    void OnCalcJ();
};
