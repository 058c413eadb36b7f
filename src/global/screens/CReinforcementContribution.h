#pragma once
// Dialog 716: what every reinforcement layer contributes to the circle the
// circle display shows: the crossing, the available force, its
// inclination and the layer's moment (or the tangent's inclination with
// Comprehensive Bishop). A row's numeral opens that layer's force line.

#include "global/contribution/ComputeContribution.h"
#include "results/external/CResultFrame.h"

#include <string>

class CReinforcementContribution : public CResultFrame {
public:
    CReinforcementContribution();

    void DoDataExchange(fw::DataExchange& dx) override;
    void OnGridClick(int col, int row) override;

    // Set by the opener, display units.
    int m_exitIndex = 0; // 0..99 layer, 100 toe, 1000 + p deep-seated point p
    double m_radius = 0.0;
    double m_centreX = 0.0, m_centreY = 0.0;
    double m_fs = 0.0;
    int m_seismic = 0;

    const ContributionResult& Result() const { return m_result; }

    static constexpr int kGrid = 2377, kPicture = 1169;

protected:
    void InitScreen() override;
    void FillGrid() override;

private:
    static const fw::EventEntry kEvents[];
    void OnDrawCrossing(fw::DC& dc, const fw::Rect& r);
    void OnHelpInfo();
    bool Crossed(int layer) const;

    ContributionResult m_result;
    int m_layers = 0;
    bool m_bishop = false;
    std::string m_labelFs, m_labelXc, m_labelYc, m_labelR;
};
