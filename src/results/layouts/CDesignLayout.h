#pragma once
// Dialog 316: the designed wall of a DESIGN run. The drawing with its
// minimum-length lines and required-length overlays (LayoutDrawing), the
// status of the three external checks as pictures, a grid with one row per
// designed layer and a check box per internal criterion, and the buttons
// of the detailed screens. It reads the pass marks the DESIGN results
// derivation left in the design state; it computes nothing of its own.

#include "results/layouts/LayoutScreen.h"

#include <string>

class CDesignLayout : public layouts::LayoutScreen {
public:
    CDesignLayout();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Grid() { return m_grid; }

    double m_minSliding = 0.0, m_maxEoverL = 0.0, m_minBearing = 0.0;
    double m_seismicSlidingPercent = 100.0, m_seismicBearingPercent = 100.0;
    int m_globalResultsEnabled = 0;
    std::string m_bearingLabel;

    // Whether each external check is met (the status pictures).
    bool BearingMet() const { return m_bearingMet; }
    bool SlidingMet() const { return m_slidingMet; }
    bool EccentricityMet() const { return m_eccentricityMet; }

private:
    static const fw::EventEntry kEvents[];

    void BuildGrid();
    void OnOverlay(int id);
    void OnStrengs();
    void OnConnecs();
    void OnPulls();
    void OnLargeTable();
    void OnIdealUlt();
    void OnIdealMetal();
    void OnTargetValues();
    void OnSearchOutcome(int completed) override;
    void OnDrawMet(fw::DC& dc, const fw::Rect& rect);
    void OnDrawNotMet(fw::DC& dc, const fw::Rect& rect);

    CSpread_7065 m_grid; // control 2352
    bool m_bearingMet = true, m_slidingMet = true, m_eccentricityMet = true;
};
