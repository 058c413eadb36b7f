#pragma once
// Dialog 772: the deep-seated circles of a run made as a deep-seated
// analysis only, in the deep table of the combined screen.

#include "global/results/GlobalResultsScreen.h"

class CGlobalResultsDeep final : public GlobalResultsScreen {
public:
    CGlobalResultsDeep();

    void FindGoverningCircles() override;

protected:
    void InitScreen() override;

private:
    static const fw::EventEntry kEvents[];
    void OnExcelCommand() { OnExcelDeep(); }
    void OnPrintCommand() { OnPrintDeep(); }
};
