#pragma once
// NCMA available connection strength: per reinforcement type the ultimate
// curve (Tultconn) and the serviceability curve (Tconn@3/4) against the
// weight of blocks, and the factor of safety against shear (bulging).
// Opening copies the type count of the mode onto the other set; OK stores
// all five types; Cancel stores nothing more.

#include "connection/NcmaCurveDialog.h"

class CNcmaCRuCRs : public connection::CNcmaCurveDialog {
public:
    static constexpr int kFirstType = 1168; // 1168 to 1172
    static constexpr int kKindLabel = 1877;
    static constexpr int kFsBulging = 2279;
    static constexpr int kDefault = 1013;
    static constexpr int kCalculator = 1857;
    static constexpr int kTip = 2156;

    explicit CNcmaCRuCRs(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnType(int id);
    void OnDefault();
    void OnCalculator();
    void OnTip();

    connection::NcmaCurve m_ult[5], m_serv[5]; // display units while open
    double m_fsBulging = 1.5;
    int m_curType = 0;
    int m_lastType = 0;

protected:
    connection::NcmaCurve& CurveOf(int which) override { return CurveOf(which, m_curType); }
    connection::NcmaCurve& CurveOf(int which, int t) override { return which == 0 ? m_ult[t] : m_serv[t]; }
    int LastType() const override { return m_lastType; }
    int ShownType() const override { return m_curType; }
    double* StoredValue(int which, int t, int k) override;
    double* StoredWeight(int which, int t, int k) override;
    std::string ValueName(int which) const override { return which == 0 ? "Tultconn" : "Tconn@3/4"; }
    std::string CurveName(int which, int t) const override
    {
        return CNcmaCurveDialog::CurveName(which, t) + ", type #" + std::to_string(t + 1);
    }
    bool ShowTypeOf(int t) override;
    void DrawPlot(fw::DC& dc, fw::Size client) override;

private:
    void ShowType(int t);
};
