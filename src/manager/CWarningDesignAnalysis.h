#pragma once
// The confirmation of a change of mode from DESIGN to ANALYSIS (dialog 185):
// "C&hange" sets the new mode and fills the ANALYSIS set from the DESIGN set and the layout of the last run;
// "&Cancel" keeps the mode that was left and copies nothing.

#include "framework/ui/Dialog.h"

class CWarningDesignAnalysis : public fw::Dialog {
public:
    CWarningDesignAnalysis();
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void CopyDesignToAnalysis();

    int m_cancelled = 0; // 1 after "&Cancel"
};
