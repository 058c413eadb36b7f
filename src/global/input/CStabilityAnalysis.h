#pragma once
// Dialog 748: the method of the global stability analysis (Demo 82
// approach or Comprehensive Bishop), carrying the reduction factor on soil
// strength through unseen.

#include "input/common/InputDialog.h"

class CStabilityAnalysis : public input::InputDialog {
public:
    explicit CStabilityAnalysis(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_method = 1; // GLOBAL_METHOD_*
    double m_rf = 1.3;

private:
    static const fw::EventEntry kEvents[];
    void OnDemo82();
    void OnBishop();
    void OnDefault();
    void OnDocument();
    void OnHelpInfo();
};
