#pragma once
// Eccentricity after a DESIGN run (dialog 275): the lengths that give the
// allowable e/L at the foundation interface and at every layer level,
// static, seismic or the larger of the two, with the wall picture.

#include "results/external/CExternalScreen.h"

#include <string>

class CEccentricity : public CExternalScreen {
public:
    CEccentricity();

    double m_eoLLimitStatic = 0.1667;
    std::string m_staticLengthUnit, m_seismicLengthUnit, m_designLengthUnit, m_hintText;
    std::string m_seismicLengthText, m_designLengthText, m_staticLengthText;
    std::string m_staticEoLText, m_seismicEoLText;

    void OnGridClick(int col, int row) override;
    void OnStaticLengths();
    void OnSeismicLengths();
    void OnMinimumLengths();

    double RequiredLength(int k) const;

protected:
    void InitExternal() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    double BaseLength() const override { return RequiredLength(0); }
    void LevelLengths(double (&out)[101]) const override;
    void OpenChosenDetail() override;
    bool PointLoadNoteDue() const override;

private:
    static const fw::EventEntry kEvents[];
    void ChangeView(int view);
    void WriteTitleAndRows();
};
