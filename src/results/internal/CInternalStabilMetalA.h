#pragma once
// Internal stability in ANALYSIS mode for metal strips and mats: strength,
// Tmax, Tmd and the ratio of every layer (with the Coherent Gravity
// eccentricity), the actual-value chart of the stored ratios, and the
// Coherent Gravity notes.

#include "results/internal/CInternalScreen.h"

class CInternalStabilMetalA : public CInternalScreen {
public:
    CInternalStabilMetalA();
    double m_seismicOverallPercent = 100.0;

    std::vector<internal::Row> Rows(bool seismic) const override;
    void DrawChart(fw::DC& dc) override;

    void OnCgmForm();
    void OnCgmClarification();
    void OnIdealMetalTargets();

protected:
    void InitInternal() override;
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;

private:
    static const fw::EventEntry kEvents[];
};
