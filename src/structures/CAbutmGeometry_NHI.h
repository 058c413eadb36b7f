#pragma once
// Dialog 1032 " Bridge abutment geometry - NHI-10-024": the spread footing
// of the FHWA-NHI-10-024 abutment with its loads, the self weight Pv-sw at
// d-sw and the eccentricity ef, drawn in the lower right. "?" opens the
// worked example of ef with the abutment dialog's surcharges as shown
// there. OK refuses a value out of bounds (load distance included) and
// writes the footing straight into the design state.

#include "input/common/InputDialog.h"

#include <optional>

class CAbutmGeometry_NHI : public input::InputDialog {
public:
    explicit CAbutmGeometry_NHI(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    // Display units.
    double m_d = 0, m_bf = 0, m_cf = 0, m_hPrime = 0, m_t = 0, m_b = 0, m_fh = 0, m_fw = 0;
    double m_pvDead = 0, m_pvLive = 0, m_ph = 0, m_pvSw = 0, m_dSw = 0, m_ef = 0;
    // The abutment dialog's surcharges as shown, for "?" only.
    std::optional<double> m_deadSurcharge, m_liveSurcharge;
    // The client size of the last paint.
    int m_clientWidth = 0, m_clientHeight = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusSized();
    void OnKillfocusOther();
    void OnDefault();
    void OnTruncate();
    void OnHelpForces();
    void OnPaint(fw::DC& dc);
    void RepaintDrawing();
};
