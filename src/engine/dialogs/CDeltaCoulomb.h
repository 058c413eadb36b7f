#pragma once
// Delta for Coulomb: Internal Stability (dialog 720): the friction angle
// between the reinforced soil and the facing for the Coulomb Ka. It stores
// delta itself on OK, whatever the dialog that opened it does afterwards.

#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

class CDeltaCoulomb : public fw::Dialog {
public:
    CDeltaCoulomb();

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // 2/3 phi rounded half up to three decimals (degrees).
    static double TwoThirdsOf(double phi);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();

    double m_delta;
    std::string m_note2, m_note3;
};
