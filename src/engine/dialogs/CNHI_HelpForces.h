#pragma once
// Dialog 1033 " Calculating  ef": a worked example of the eccentricity ef
// of a bridge abutment's spread footing with the current static load
// factors. The opener hands over its values in display units; the example
// stores nothing.

#include "framework/ui/Dialog.h"

#include <optional>
#include <string>

// The example's numbers (display units).
struct NhiFootingExample {
    double Ka = 0, F1 = 0, F2 = 0, V1 = 0, V2 = 0, V3 = 0, H1 = 0, R = 0, ef = 0;
};

class CNHI_HelpForces : public fw::Dialog {
public:
    CNHI_HelpForces();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // Handed over by the opener, in its display units.
    double m_d = 0, m_bf = 0, m_cf = 0, m_hPrime = 0, m_t = 0, m_b = 0, m_fh = 0, m_fw = 0;
    double m_pvDead = 0, m_pvLive = 0, m_ph = 0, m_pvSw = 0, m_dSw = 0, m_ef = 0;
    // The surcharges as the abutment dialog shows them before its OK; when
    // not handed over, the stored ones.
    std::optional<double> m_deadSurcharge, m_liveSurcharge;

    // The example with the design state's soil and factors.
    NhiFootingExample Compute() const;

    std::string m_text[9]; // Ka, F1, F2, V1, V2, V3, H1, R, ef
};
