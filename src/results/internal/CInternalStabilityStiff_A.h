#pragma once
// Internal stability in ANALYSIS mode under the Stiffness Method 2020: the
// limit-state and service-limit Tmax, the strain against the given maximum
// (its colour the check), Tmd and the actual CDR, with the actual-value
// chart and the stiffness method's note, parameters and manual.

#include "results/internal/CInternalScreen.h"

class CInternalStabilityStiff_A : public CInternalScreen {
public:
    CInternalStabilityStiff_A();

    std::vector<internal::Row> Rows(bool seismic) const override;
    void DrawChart(fw::DC& dc) override;

    void OnStiffnessNote();
    void OnIntermediateParameters();
    void OnStiffnessManual();
    void OnStiffnessLargeTable();

protected:
    void InitInternal() override;
    void LayoutGrid() override;
    void ViewHeaders(bool seismic) override;
    std::string SeismicHint() const override { return "N/A"; }
    bool OpensDetail(bool seismic) const override { return !seismic; }
    internal::LayerDetail Detail(int layer, bool seismic) const override;

private:
    static const fw::EventEntry kEvents[];
};
