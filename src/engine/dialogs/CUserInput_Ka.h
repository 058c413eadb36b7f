#pragma once
// Options for Ka/Kae in AASHTO 2017-2020 (dialog 1095): the Coulomb
// equation with its slope-angle and batter sub-options, Coulomb's
// constrained wedge, or Ka and Kae typed by the user. The dialog edits a
// copy of the five fields and writes them back only on OK.

#include "framework/ui/Dialog.h"

class CUserInput_Ka : public fw::Dialog {
public:
    CUserInput_Ka();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_method;         // KAKAE_COULOMB, KAKAE_CONSTRAINED_WEDGE, KAKAE_USER
    int m_batterOption;   // KA_OMEGA_ZERO, KA_OMEGA_ACTUAL
    int m_slopeOption;    // KA_ANGLE_I, KA_ANGLE_BETA
    double m_userKa;
    double m_userKae;

private:
    static const fw::EventEntry kEvents[];
    void ApplyMethodPattern();
    void OnCoulomb();
    void OnConstrainedWedge();
    void OnUserValues();
    void OnDefault();
    void OnWhatIsI();
    void OnWhatIsOmega();
    void OnWhyWedge();
    void OnWhyUser();
};
