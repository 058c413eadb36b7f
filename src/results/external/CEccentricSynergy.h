#pragma once
// Eccentricity of a given layout (dialog 319), opened from the analysis
// and design layout screens: e/L at the foundation interface and at every
// layer level, static and seismic, their extremes, the note on negative
// eccentricities, overturning along the base, the wall picture and chart.

#include "results/external/CExternalScreen.h"

#include <string>

class CQzApp;

// Whether a level from 0 to n has an e/L beyond its limit that is negative
// (the resultant behind the middle of its length): such an exceedance
// needs the note. Seismic levels count only where seismicity applies.
bool HasNegativeEccentricityBeyondLimit(const CQzApp& app, int n, double staticLimit, double seismicLimit);

class CEccentricSynergy : public CExternalScreen {
public:
    CEccentricSynergy();

    double m_eoLLimitStatic = 0.1667;
    std::string m_staticEoLText, m_seismicEoLText;
    std::string m_largestSeismicEoLText, m_largestStaticEoLText, m_smallestSeismicEoLText, m_smallestStaticEoLText;
    std::string m_negativeEccNote, m_overturningText;

    void OnGridClick(int col, int row) override;

protected:
    void InitExternal() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    double BaseLength() const override;
    void LevelLengths(double (&out)[101]) const override;
    void OpenChosenDetail() override;
    bool PointLoadNoteDue() const override;
    void DrawChart(fw::DC& dc) override;
};
