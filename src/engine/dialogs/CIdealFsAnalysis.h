#pragma once
// The target factors of the ideal values of an ANALYSIS run (dialog 576):
// reinforcement strength and connection break, static and seismic.

#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

class CIdealFsAnalysis : public fw::Dialog {
public:
    CIdealFsAnalysis();

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;
    void OnCancel() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_cancelled = 0; // 1 after Cancel: the caller opens no ideal values

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();

    double m_connStatic;
    double m_strengthStatic;
    double m_connSeismic;
    double m_strengthSeismic;
    std::string m_explanation, m_strengthLabel, m_connLabel;
};
