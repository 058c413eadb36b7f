#pragma once
// Internal stability in DESIGN mode for metal strips and mats: strength
// over Tmax (+ Tmd) against the prescribed minimum of every layer, with
// STATUS and the prescribed-versus-actual chart in the metal positions.

#include "results/internal/CInternalScreen.h"

class CInternalStabilMetal : public CInternalScreen {
public:
    CInternalStabilMetal();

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
