#pragma once
// Dialog 276: the eccentricity check of one level, its moments about the
// toe and the free body with R and its eccentricity.

#include "results/detail/CDetailFrame.h"
#include "results/detail/LevelDetail.h"

#include <string>

class CM100GridEC : public detail::CDetailFrame {
public:
    CM100GridEC();

    std::string m_layerText;
    std::string m_eOverLCaption, m_eOverLText;
    std::string m_resistingMomentText, m_drivingMomentText, m_momentRatioText;
    std::string m_overturningCaption, m_momentUnitText;

    void DoDataExchange(fw::DataExchange& dx) override;
    double MassLengthMetres() const override;
    detail::LevelDetailSet DetailSet() const;

    void OnStatic();
    void OnSeismic();

protected:
    void InitScreen() override;

private:
    void FillMoments();
    void OnPaint(fw::DC& dc);
    static const fw::EventEntry kEvents[];
};
