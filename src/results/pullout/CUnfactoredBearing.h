#pragma once
// The unfactored applied bearing pressure for settlement calculations,
// sigma-v = R / (L - 2e), as the bearing check of the run stored it, shown
// as a worked equation for the static or the seismic case.

#include "framework/ui/Dialog.h"

#include <string>

struct CQzApp;

// The three texts of the equation (R, L - 2e, sigma-v) for a view.
struct UnfactoredBearingTexts {
    std::string load, width, pressure;
};
UnfactoredBearingTexts UnfactoredBearingTextsFor(const CQzApp& app, int view);

class CUnfactoredBearing : public fw::Dialog {
public:
    CUnfactoredBearing();

    int m_view = 0; // 0 static, any other value seismic; set by the opener
    std::string m_strLoad, m_strWidth, m_strPressure;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
};
