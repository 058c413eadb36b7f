#pragma once
// Dialog 616: the own grid of one exit point (a layer 0-99 or the toe,
// 100), opened from that exit's row of the results to search it again.

#include "global/input/GlobalGridDialog.h"

class CGlobalReSearchGrid : public GlobalGridDialog {
public:
    explicit CGlobalReSearchGrid(fw::Window* parent = nullptr);
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_exitIndex = 0;
    std::string m_title;

protected:
    void Load() override;
    void Store() override;
};
