#pragma once
// Dialog 246 "Soil properties": unit weight and friction angle of the
// reinforced and the retained soil, the equivalent homogeneous foundation
// soil for bearing capacity and direct sliding, the bearing option and the
// failure mode. CFoundSoilBridge, the bridge-abutment twin, adds the soil
// above the reinforcement retained by the spread footing.

#include "input/common/InputDialog.h"
#include "state/Codes.h"

#include <string>

class CFoundationSoil : public input::InputDialog {
public:
    explicit CFoundationSoil(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Error No.130 first (a foundation soil without friction or cohesion),
    // then the unit weights (Errors No.131 to No.143), each on its field.
    std::vector<input::OkCheck> OkChecks() override;

    // Display units; the two cohesions of the fills are always 0.
    double m_gammaReinforced = 0, m_phiReinforced = 0, m_gammaRetained = 0, m_phiRetained = 0;
    double m_gammaFoundation = 0, m_phiFoundation = 0, m_cFoundation = 0;
    double m_cohesionReinforced = 0, m_cohesionRetained = 0;
    double m_gammaFill = 0, m_phiFill = 0; // the twin only
    int m_waterOption = 1, m_shearMode = 0; // codes of the design state
    std::string m_unitGammaReinforced, m_unitGammaRetained, m_unitGammaFoundation, m_unitGammaFill;
    std::string m_unitCohesionReinforced, m_unitCohesionRetained, m_unitCohesionFoundation;
    // The four labels that follow the language.
    std::string m_labelUnitWeight, m_labelPhi, m_labelCohesion, m_labelSample;

protected:
    CFoundationSoil(const fw::DialogTemplate& t, bool bridge, fw::Window* parent);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnQultGiven();
    void OnSpecifyK();
    void OnEmbedment();
    void OnKillfocusGammaFoundation();
    void OnKillfocusPhiReinforced();
    bool UnitWeightOutside(double gamma) const;
    const bool m_bridge;
};

class CFoundSoilBridge : public CFoundationSoil {
public:
    explicit CFoundSoilBridge(fw::Window* parent = nullptr);
};
