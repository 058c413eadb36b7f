#pragma once
// Load and resistance factors of internal stability: dialog 954 for the
// methods 3 to 5 and dialog 1069 for the Stiffness Method 2020. Each copies
// the factors from the design state and writes them back on OK; no factor
// may be below 0.1.

#include "framework/ui/Dialog.h"

#include <vector>

class CModifyResistFactorsINT : public fw::Dialog {
public:
    CModifyResistFactorsINT();

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnDefaultCgmAashto();
    void OnDefaultCgmAmse();
    void OnLiveLoad();
    void OnLiveLoadWhy();
    void FillDefaults(int set); // 0 Default, 1 Coherent Gravity AASHTO, 2 AMSE

    // EV, EQ, LS, ES, then tension, connectors and pullout (static, combined).
    double m_v[20];
};

class CModifyResistFactorsINT_Stiffness : public fw::Dialog {
public:
    CModifyResistFactorsINT_Stiffness();

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnLiveLoad();
    void OnLiveLoadWhy();
    void OnNote102();

    // EV, gamma_P-EV,sf, EQ, LS, ES, tension (2), phi_sf, phi_fs,
    // connectors (2), pullout (2).
    double m_v[13];
};
