#pragma once
// Direct sliding of a given layout (dialog 318), opened from the analysis
// and design layout screens: Fs or CDR at the foundation interface and at
// every layer level, static and seismic, with the wall picture and chart.

#include "results/external/CExternalScreen.h"

#include <string>

class CDirectSlidSynergy : public CExternalScreen {
public:
    CDirectSlidSynergy();

    double m_requiredFs = 1.0;
    double m_seismicRequiredPercent = 100.0;
    std::string m_baseLengthText, m_baseLengthLabel, m_baseLengthUnit;
    std::string m_smallestStaticText, m_smallestSeismicText, m_requiredStaticText, m_requiredSeismicText;
    std::string m_smallestStaticLabel, m_smallestSeismicLabel;

    void OnGridClick(int col, int row) override;
    void OnRequiredFacingResistance();

protected:
    void InitExternal() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    double BaseLength() const override;
    void LevelLengths(double (&out)[101]) const override;
    void OpenChosenDetail() override;
    bool PointLoadNoteDue() const override;
    void DrawChart(fw::DC& dc) override;

private:
    static const fw::EventEntry kEvents[];
};
