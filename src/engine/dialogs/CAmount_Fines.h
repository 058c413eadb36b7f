#pragma once
// Dialog 1109 "Amount of Fines": the percentage of fines of the reinforced
// backfill (m_finesPercent) and the sliding resistance factor it gives.

#include "framework/ui/Dialog.h"

#include <string>

// The sliding resistance factor for F % fines: q unrounded, f to use.
struct FinesFactor {
    double q = 1.0;
    double f = 1.0;
};
FinesFactor SlidingResistanceFactorForFines(int percent);

class CAmount_Fines : public fw::Dialog {
public:
    CAmount_Fines();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_percent;
    std::string m_factorText;

private:
    static const fw::EventEntry kEvents[];
    void OnAdjust();
    void OnManual();
    void BuildFactorText();
};
