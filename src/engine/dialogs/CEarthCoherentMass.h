#pragma once
// Earth Pressure Coefficient - Coherent Mass (dialog 1004): the K/Ka
// profile of the Coherent Gravity method for metal reinforcement, from
// K0 = 1 - sin(phi) at the top to Ka at 6 m, worked out from the friction
// angle of the reinforced soil, listed and drawn. It stores nothing.

#include "framework/ui/Dialog.h"

#include <string>

namespace fw {
class DC;
}

class CEarthCoherentMass : public fw::Dialog {
public:
    CEarthCoherentMass();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // K/Ka at Z = 0..6 m for a friction angle in degrees: 1 + sin(phi) at
    // the top, falling linearly to 1.0 at 6 m.
    static void Profile(double phiDegrees, double values[7]);

    double m_values[7] = {};
    std::string m_valueTexts[7];
    std::string m_depthLabels[7];
    std::string m_phiText;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault() {}
    void OnPaint(fw::DC& dc);
};
