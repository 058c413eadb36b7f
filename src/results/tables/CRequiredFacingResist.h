#pragma once
// The horizontal resistance the facing would have to supply so that direct
// sliding meets its target, at the foundation interface and at every
// layer, static and seismic (dialog 1023). Read-only.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CQzApp;

// Rf_r at level k (0 the foundation interface, k the level of layer k), in
// kN/m: the target times the driving force less the resisting force. A
// negative value means the target is already met.
struct RequiredFacingResistance {
    double targetStatic = 0.0, targetSeismic = 0.0;
    double rfStatic[101] = {}, rfSeismic[101] = {};
    int n = 0;
};
RequiredFacingResistance ComputeRequiredFacingResistance(const CQzApp& app);

class CRequiredFacingResist : public fw::Dialog {
public:
    CRequiredFacingResist();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }

    int m_units = 0;
    double m_fLength = 1.0, m_fStress = 1.0, m_fLineLoad = 1.0, m_fForce = 1.0, m_fUnitWeight = 1.0;

private:
    CSpread_7065 m_sheet;
    std::string m_targetStaticText, m_targetSeismicText;
};
