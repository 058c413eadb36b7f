#pragma once
// Dialog 534: asked by the search once the circles through the face and the
// toe are done. YES opens the common deep-seated grid; m_goDeep is 1 only
// when that grid was accepted.

#include "input/common/InputDialog.h"

class CDeepSeated_YN : public input::InputDialog {
public:
    explicit CDeepSeated_YN(fw::Window* parent = nullptr);

    void OnOK() override;     // YES
    void OnCancel() override; // NO

    int m_goDeep = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnHelpInfo();
};
