#pragma once
// The confirmation of a change of mode from ANALYSIS to DESIGN (dialog 186):
// "C&hange" sets the new mode and fills the DESIGN set from the ANALYSIS set;
// "&Cancel" keeps the mode that was left and copies nothing.

#include "framework/ui/Dialog.h"

class CWarningAnalysisDesign : public fw::Dialog {
public:
    CWarningAnalysisDesign();
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void CopyAnalysisToDesign();

    int m_cancelled = 0; // 1 after "&Cancel"
};
