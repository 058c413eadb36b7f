#pragma once
// The design cross-section area Ac of one metal element (the n longitudinal
// bars of a mat, or one strip) after the corrosion losses of its life. The
// state keeps Ac per metal kind and the Ac confirmed last, whatever the kind.

#include "input/common/InputDialog.h"

class CMetalDesignArea final : public input::InputDialog {
public:
    CMetalDesignArea();
    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    double m_ac = 0.0; // display area, mm² or in²

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnGuidelines();
    double* m_kindField = nullptr;
};
