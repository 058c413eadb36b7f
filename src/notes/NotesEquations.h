#pragma once
// Equation sheets of the strength and connection screens, the deviation
// note on sloping backfill, the calculated CDR and the efficiency page.

#include "notes/CNoteDialog.h"

#include <string>

KOLV_PLAIN_NOTE(CFsOverallTult);
KOLV_PLAIN_NOTE(CFsOverallTultA);
KOLV_PLAIN_NOTE(CFsOverallConTult);
KOLV_PLAIN_NOTE(CFsOverallConTultA);
KOLV_PLAIN_NOTE(CFsOverallConNewD);
KOLV_PLAIN_NOTE(CFsOverallConNewA);
KOLV_PLAIN_NOTE(CFsEqutionsMetal);
KOLV_PLAIN_NOTE(CFsConnectionMetal);
KOLV_PLAIN_NOTE(CDeviationStrength);
KOLV_PLAIN_NOTE(CHelpCalcCDR);

// The five variable lines speak of CDR for the methods of codes 3 to 6,
// of Fs otherwise.
class CEfficiency final : public CNoteDialog {
public:
    CEfficiency();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_line1842, m_line1852, m_line2099, m_line2100, m_line2101;

protected:
    void OnOpen() override;
};
