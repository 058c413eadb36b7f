#pragma once
// Dialog 171: up to two horizontal loads per unit length of wall, each at
// the depth Zh below the soil surface over the distance Lb from the face.

#include "input/common/InputDialog.h"

class CHorizontalLoad : public input::InputDialog {
public:
    explicit CHorizontalLoad(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    // Working values in display units, load #k at k - 1.
    double m_horizZh[2] = {};
    double m_horizLb[2] = {};
    double m_horizPh[2] = {};

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    std::string m_unitZh, m_unitLb, m_unitPh;
};
