#pragma once
// Eccentricity after a DESIGN run (dialog 275): the lengths that give the
// allowable e/L at the foundation interface and at every layer level,
// static, seismic or the larger of the two, with the wall picture.

#include "results/external/CRequiredLengthScreen.h"

#include <string>

class CEccentricity : public CRequiredLengthScreen {
public:
    CEccentricity();

    double m_eoLLimitStatic = 0.1667;
    std::string m_staticLengthUnit, m_seismicLengthUnit, m_designLengthUnit;
    std::string m_seismicLengthText, m_designLengthText, m_staticLengthText;
    std::string m_staticEoLText, m_seismicEoLText;

protected:
    void InitExternal() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string ViewTitle(int view) const override;
};
