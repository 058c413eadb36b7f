#pragma once
// The extended tables of the ANALYSIS external screens: the grid of the
// screen on a tall window of its own, with EXCEL and PRINT_TABLE. Clicks
// in their grids do nothing.

#include "results/external/CResultFrame.h"

// Dialog 410 "Direct Sliding -- Extended Table".
class CDirectSlidSynergyTable : public CResultFrame {
public:
    CDirectSlidSynergyTable();
    int m_clientWidth = 0, m_clientHeight = 0;

protected:
    void FillGrid() override;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
};

// Dialog 412 "Eccentricity -- Extended Table"; its buttons are grey too.
class CEccentricSynergyTable : public CResultFrame {
public:
    CEccentricSynergyTable();
    int m_clientWidth = 0, m_clientHeight = 0;

protected:
    void InitScreen() override;
    void FillGrid() override;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
};
