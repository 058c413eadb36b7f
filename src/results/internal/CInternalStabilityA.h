#pragma once
// Internal stability in ANALYSIS mode for geogrids and geotextiles (every
// method but the stiffness method): the actual Fs-overall or CDR of every
// layer, static or seismic, with the actual-value chart.

#include "results/internal/CInternalScreen.h"

class CInternalStabilityA : public CInternalScreen {
public:
    CInternalStabilityA();
    double m_seismicOverallPercent = 100.0;

    std::vector<internal::Row> Rows(bool seismic) const override;
    void DrawChart(fw::DC& dc) override;

protected:
    void InitInternal() override;
    void LayoutGrid() override;
    void ViewHeaders(bool seismic) override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};
