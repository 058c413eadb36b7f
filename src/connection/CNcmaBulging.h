#pragma once
// The block-shear test data of an NCMA facing: the peak (Vu) and service
// (Vu') curves against the weight of blocks, the factor of safety against
// crest toppling and the two targets, with the plot of both curves. OK
// stores them; Cancel stores nothing.

#include "connection/NcmaCurveDialog.h"

class CNcmaBulging : public connection::CNcmaCurveDialog {
public:
    static constexpr int kFsCrest = 1294;
    static constexpr int kFsFailure = 2385;
    static constexpr int kFsService = 2386;
    static constexpr int kDefault = 1013;
    static constexpr int kCalculator = 1857;
    static constexpr int kTip = 2156;

    explicit CNcmaBulging(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnDefault();
    void OnCalculator();
    void OnTip();

    connection::NcmaCurve m_failure, m_service; // display units while open
    double m_fsCrest = 1.5, m_fsFailure = 1.5, m_fsService = 1.0;

protected:
    connection::NcmaCurve& CurveOf(int which) override { return which == 0 ? m_failure : m_service; }
    double* StoredValue(int which, int t, int k) override;
    double* StoredWeight(int which, int t, int k) override;
    std::string ValueName(int which) const override { return which == 0 ? "Vu" : "Vu'"; }
    void DrawPlot(fw::DC& dc, fw::Size client) override;
};
