#pragma once
// Dialog 618: the Fs field of one deep-seated point, as that of an exit
// point, with a chart of the smallest Fs of every deep-seated point and of
// the toe below it.

#include "global/drawings/CGlobalFsField.h"

#include <vector>

struct CQzApp;

// The field of deep-seated point p over its own grid when it has one, else
// the common deep-seated grid; extremes found.
FsFieldData ReadDeepFsField(const CQzApp& app, int p, int seismic);

// Smallest Fs of each deep-seated point and of the toe, each row read over
// its own grid; 1000 where no value lies between 0.0001 and 500. F is the
// largest of them (−1.5 with none), the height of the tallest bar.
struct DeepChart {
    std::vector<double> minima;
    double toe = 1000.0;
    double top = -1.5;
};
DeepChart DeepChartMinima(const CQzApp& app, int seismic);
void DrawDeepChart(fw::DC& dc, const DeepChart& chart, int shownPoint);

class CGlobalFsFieldDeep : public CGlobalFsField {
public:
    CGlobalFsFieldDeep();

    int m_deepPoint = 0;

    static constexpr int kDeepTitle = 2133;

protected:
    void LoadField() override;
    void DrawBelow(fw::DC& dc, fw::Size client) override;
};
