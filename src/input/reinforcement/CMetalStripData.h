#pragma once
// The kind of steel strip and, for ribbed strips, the uniformity
// coefficient Cu = D60 / D10 of the reinforced soil. Both fields serve both
// modes.

#include "input/common/InputDialog.h"

class CMetalStripData final : public input::InputDialog {
public:
    CMetalStripData();
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_kind = 0;     // STEEL_STRIP_SMOOTH, _RIBBED or _BREVICK
    double m_cu = 4.0;  // Cu

private:
    static const fw::EventEntry kEvents[];
    void OnSmooth();
    void OnRibbed();
    void OnBrevick();
    void OnDefault();
    void SelectKind(int kind);
    void ShowCuLine();
};
