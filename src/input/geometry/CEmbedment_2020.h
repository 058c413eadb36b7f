#pragma once
// Dialog 1068 "Wall Embedment / Sloping Toe" of the methods 5 and 6: level
// ground or a sloping toe (bench bs, slope of height Hs and angle s), the
// embedment E (and E1 of superimposed walls), and the stability number Ns
// of the slope. The opener gives the wall height (display units) and the
// foundation's cohesion and unit weight (SI).

#include "input/common/InputDialog.h"

#include <string>

class CEmbedment_2020 : public input::InputDialog {
public:
    explicit CEmbedment_2020(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    double m_height = 0;     // display units
    double m_cohesion = 0;   // kPa
    double m_unitWeight = 0; // kN/m³

    double m_e = 0, m_hs = 0, m_bs = 0, m_s = 0, m_e1 = 0; // display units, s in degrees
    int m_frontSoilSloping = 0;
    std::string m_captionE, m_unitE, m_unitHs, m_unitBs, m_unitE1, m_unitS = "deg.";
    std::string m_ns, m_bottomLength, m_bOverH, m_bOverB;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnSoilHorizontal();
    void OnSoilSloping();
    void OnKillfocusSlopeHeight();
    void OnDrawSloping(fw::DC& dc, const fw::Rect& r);
    void OnDrawLevel(fw::DC& dc, const fw::Rect& r);
    void OnDrawBearing(fw::DC& dc, const fw::Rect& r);
    void ShowRows();
    void ComputeNs();
    bool Superimposed() const;
};
