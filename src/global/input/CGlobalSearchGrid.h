#pragma once
// Dialog 605: the common grid of circle centres of the search
// (m_globalGridX1 ... m_globalGridNy), edited in display lengths.

#include "global/input/GlobalGridDialog.h"

class CGlobalSearchGrid : public GlobalGridDialog {
public:
    explicit CGlobalSearchGrid(fw::Window* parent = nullptr);
    void OnOK() override;
    void OnCancel() override;

    int m_proceed = 1; // 0 after Cancel: the caller does not start the run

protected:
    void Load() override;
    void Store() override;

private:
    static const fw::EventEntry kEvents[];
    void OnCoordinates();
    void OnDocument();
};
