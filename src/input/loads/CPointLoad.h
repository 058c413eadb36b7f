#pragma once
// Dialog 170: one vertical point load on the soil surface at the distance
// d from the wall face.

#include "input/common/InputDialog.h"

class CPointLoad : public input::InputDialog {
public:
    explicit CPointLoad(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    // Working values in display units.
    double m_pointD = 0.0;
    double m_pointPv = 0.0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    std::string m_unitD, m_unitPv;
};
