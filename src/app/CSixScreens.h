#pragma once
// "Resurrection" (dialog 688): the window-retrieval dialog of
// "Retrieve lost window". Each button closes it and leaves its choice.

#include "framework/ui/Dialog.h"

class CSixScreens : public fw::Dialog {
public:
    static constexpr int kNone = 0;
    static constexpr int kProgramManager = 1;
    static constexpr int kWallGeometry = 3;
    static constexpr int kTerrain = 6;

    CSixScreens();
    bool OnInitDialog() override;

    int m_choice = kNone;

private:
    void OnChoose(int id);
    static const fw::EventEntry kEvents[];
};
