#pragma once
// Stiffness Method 2020 -- Note #102 (dialog 1077): the facing stiffness
// factor Phi_fs from the stiffness of the facing. It keeps E, b, heff and
// S_global in the design state; the computed factor is only shown. E and
// S_global are shown whole, b and heff to three decimals; a field the user
// leaves as it opened keeps its stored number on OK.

#include "framework/ui/Dialog.h"

class CNote102 : public fw::Dialog {
public:
    CNote102();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // Phi_fs = 0.57 (1.5 Sglobal H^4 / (E b^3 heff))^0.15 (any consistent
    // units), rounded half up to three decimals; 0 where the formula has
    // no meaning (a zero or negative E, b, heff or H).
    static double FacingStiffnessFactor(double H, double E, double b, double heff, double sGlobal);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnCalculate();

    double m_lengthFactor = 1.0, m_stressFactor = 1.0;
    double m_E, m_b, m_heff, m_sGlobal, m_phiFs;
};
