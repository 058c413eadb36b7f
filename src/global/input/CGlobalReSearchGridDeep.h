#pragma once
// Dialog 617: the grid of the deep-seated circles with the range of points
// on the level of the toe through which they pass (mode 0, the common
// grid), or the own grid of one deep-seated point (mode 1, the points
// shown but fixed).

#include "global/input/GlobalGridDialog.h"

class CGlobalReSearchGridDeep : public GlobalGridDialog {
public:
    explicit CGlobalReSearchGridDeep(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_gridMode = 0;   // 0 common deep-seated grid, 1 own grid of point p
    int m_pointIndex = 0; // p, 0-based, mode 1
    double m_xpInitial = 0.0, m_xpFinal = 0.0; // display lengths
    double m_ypInitial = 0.0, m_ypFinal = 0.0; // always 0
    int m_np = 4;

    static constexpr int kXpInitial = 1296, kXpFinal = 1297, kYpInitial = 1062, kYpFinal = 1063, kNp = 2132;

protected:
    void Load() override;
    void Store() override;
    std::vector<input::OkCheck> OkChecks() override;
    void TruncateMore() override;
};
