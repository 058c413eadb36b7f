#pragma once
// Dialog 169: up to three isolated loads, each a footing b x L at the
// distance d from the wall face and a depth below the soil surface,
// carrying a dead and a live force.

#include "input/common/InputDialog.h"

class CIsolatedLoad : public input::InputDialog {
public:
    explicit CIsolatedLoad(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    std::vector<input::OkCheck> OkChecks() override;

    // Working values in display units, load #k at k - 1.
    double m_isoB[3] = {};
    double m_isoL[3] = {};
    double m_isoD[3] = {};
    double m_isoY[3] = {};
    double m_isoPvDead[3] = {};
    double m_isoPvLive[3] = {};

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnLiveLoadHelp();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    std::string m_unit[6];
};
