#pragma once
// Internal stability in DESIGN mode for geogrids and geotextiles: every
// layer's strength against its Tmax (and Tmd in the seismic view), the
// prescribed against the actual Fs-overall or CDR with its STATUS, and the
// prescribed-versus-actual chart.

#include "results/internal/CInternalScreen.h"

class CInternalStability : public CInternalScreen {
public:
    CInternalStability();

    std::string m_seismicFsLabel;
    double m_seismicOverallPercent = 100.0;

    std::vector<internal::Row> Rows(bool seismic) const override;
    void DrawChart(fw::DC& dc) override;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitInternal() override;
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};
