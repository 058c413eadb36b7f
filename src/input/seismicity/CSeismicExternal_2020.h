#pragma once
// Dialog 1063: under AASHTO 2017-2020, whether a seismic analysis is to be
// made at all (the "No Analysis" rule for As at most 0.4g), or, with
// m_infoOnly 1, only the rule with a RETURN button. The answer buttons
// write m_seismicInvoke2020 at once.

#include "input/common/InputDialog.h"

class CSeismicExternal_2020 : public input::InputDialog {
public:
    explicit CSeismicExternal_2020(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    int m_infoOnly = 0;
    int m_invokeAnswer = 1; // 1 invoke seismicity using As, 0 no seismic analysis

private:
    static const fw::EventEntry kEvents[];
    void OnIgnore();
    void OnReturn();
    void Answer(int invoke);
};
