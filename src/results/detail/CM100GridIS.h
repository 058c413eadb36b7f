#pragma once
// Dialog 302: how the Tmax of one layer arises, over the whole wall.

#include "results/detail/CDetailFrame.h"
#include "results/detail/TmaxDetail.h"

#include <string>

class CM100GridIS : public detail::CDetailFrame {
public:
    CM100GridIS();

    // --- set by the opener ---
    int m_layerCount = 0;
    double m_tmax = 0.0; // display units
    std::string m_layerText, m_minimumText, m_actualText;
    // --- set at open ---
    std::string m_typeText, m_ratioLabel, m_viewButtonText;
    int m_viewApprox = 0;

    void DoDataExchange(fw::DataExchange& dx) override;
    detail::TmaxView View() const;

    void OnViewApproximated();
    void OnNoteTmax();

protected:
    void InitScreen() override;

private:
    void OnPaint(fw::DC& dc);
    static const fw::EventEntry kEvents[];
};
