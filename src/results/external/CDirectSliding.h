#pragma once
// Direct sliding after a DESIGN run (dialog 267): the lengths direct
// sliding requires at the foundation interface and at every layer level,
// static, seismic or the larger of the two, with the wall picture.

#include "results/external/CRequiredLengthScreen.h"

#include <string>

class CDirectSliding : public CRequiredLengthScreen {
public:
    CDirectSliding();

    double m_requiredFs = 1.0;
    std::string m_staticLengthUnit, m_seismicLengthUnit, m_designLengthUnit, m_baseLengthUnit;
    std::string m_seismicLengthText, m_staticLengthText, m_requiredStaticText, m_requiredSeismicText;
    std::string m_designLengthText, m_baseLengthLabel, m_baseLengthText;

protected:
    void InitExternal() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string ViewTitle(int view) const override;
    void OnViewChanged() override { SetBaseLine(); }

private:
    void SetBaseLine();
};
