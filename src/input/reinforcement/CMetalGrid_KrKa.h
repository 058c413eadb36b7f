#pragma once
// How the pullout of metal grids is computed under the LRFD methods 3 and
// 5: rationally, with the factored Tmax of rupture, or following AASHTO.

#include "input/common/InputDialog.h"

class CMetalGrid_KrKa final : public input::InputDialog {
public:
    CMetalGrid_KrKa();
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override { OnOKButton(); }

    int m_choice = 0; // PULLOUT_RATIONAL or PULLOUT_AASHTO_2007_2010

private:
    static const fw::EventEntry kEvents[];
    void OnOKButton();
    void OnDefault();
    void OnPulloutNote();
};
