#pragma once
// Dialog 148: up to three strip loads behind the wall, entered as loads on
// a footing (Pv) or as contact pressures (Qv = Pv / b); the dialog keeps
// both forms consistent while the user types and stores both.

#include "input/common/InputDialog.h"

class CStripload : public input::InputDialog {
public:
    explicit CStripload(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    std::vector<input::OkCheck> OkChecks() override;

    // Working values in display units, strip #k at k - 1.
    double m_stripB[3] = {};
    double m_stripD[3] = {};
    double m_stripY[3] = {};
    double m_stripPvDead[3] = {};
    double m_stripPvLive[3] = {};
    double m_stripQvDead[3] = {};
    double m_stripQvLive[3] = {};
    int m_stripLoadMode = 0;
    int m_stripLiveIgnoredSeismic = 0;

private:
    static const fw::EventEntry kEvents[];
    void ShowMode();
    void LeaveWidth(int k);
    void LeaveLoad(int k, bool dead);
    void LeavePressure(int k, bool dead);
    void OnKillfocusB1();
    void OnKillfocusB2();
    void OnKillfocusB3();
    void OnKillfocusPvd1();
    void OnKillfocusPvd2();
    void OnKillfocusPvd3();
    void OnKillfocusPvl1();
    void OnKillfocusPvl2();
    void OnKillfocusPvl3();
    void OnKillfocusQvd1();
    void OnKillfocusQvd2();
    void OnKillfocusQvd3();
    void OnKillfocusQvl1();
    void OnKillfocusQvl2();
    void OnKillfocusQvl3();
    void OnFooting();
    void OnPressure();
    void OnDefault();
    void OnTruncate();
    void OnNote();
    void OnLiveStripLoad();
    void OnLiveLoadHelp();
    void OnSeismicLiveLoad();
    void OnDrawFooting(fw::DC& dc, const fw::Rect& r);
    void OnDrawPressure(fw::DC& dc, const fw::Rect& r);

    std::string m_unit[7];
};
